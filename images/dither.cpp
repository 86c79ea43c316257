// Serpentine error diffusion to a standard palette and picture doubling.
#include "images/dither.h"

namespace brennic::imgfile {

namespace {

// floor(v / 16), also for negative errors.
int Sixteenths(int v) { return v >= 0 ? v >> 4 : -((-v + 15) >> 4); }

int PaletteComponent(const PaletteEntry& e, int channel) {
    return channel == 0 ? e.red : channel == 1 ? e.green : e.blue;
}

// A small reproducible generator for the noise of adjusted_value.
unsigned noise_seed = 1;
// One step of a linear congruential generator on the shared noise_seed, giving 0 to 32767. The
// seed starts at a fixed value, so the order of calls decides which noise a value gets.
int NextNoise() {
    noise_seed = noise_seed * 1103515245u + 12345u;
    return static_cast<int>((noise_seed >> 16) & 0x7FFF);
}

}  // namespace

int range(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

// The noise term reaches half of noise to either side of zero. The cast drops the fraction: 100
// with brightness 0.25 gives 125.
int adjusted_value(int value, float brightness, float noise) {
    float v = value + value * brightness;
    if (noise != 0) v += noise * (NextNoise() / 32767.0f - 0.5f);
    return static_cast<int>(v);
}

void get_intensity_list(const uint8_t* line, int width, int channel, int* out) {
    for (int x = 0; x < width; ++x) out[x] = range(adjusted_value(line[4 * x + channel], 0, 0), 0, 255);
}

DitherState* NewDitherState(int width, int bits) {
    ColorEstimator estimator = display_color_estimator(bits);
    // Both refusals come before the palette is allocated, so there is nothing to free yet.
    if (!estimator || width <= 0) return nullptr;
    PaletteEntry* palette = initialize_FS_color_map(1 << bits);
    if (!palette) return nullptr;
    auto* state = new DitherState;
    state->width = width;
    state->bits = bits;
    state->estimator = estimator;
    state->palette = palette;
    for (int c = 0; c < 3; ++c) {
        state->current[c].assign(width, 0);
        state->next[c].assign(width, 0);
    }
    return state;
}

void DeleteDitherState(DitherState* state) {
    if (!state) return;
    vfree(state->palette);
    delete state;
}

// Errors travel along the line through current and downwards through next, so next must hold the
// new line's intensities before the previous one is dithered.
bool color_error_diffusion(DitherState* s, const uint8_t* line, int* indices) {
    const int w = s->width;
    if (!s->primed) {
        for (int c = 0; c < 3; ++c) get_intensity_list(line, w, c, s->current[c].data());
        s->primed = true;
        s->lines = 1;
        return false;
    }
    for (int c = 0; c < 3; ++c) get_intensity_list(line, w, c, s->next[c].data());
    // lines is 1 for the first dithered line, which runs left to right; the direction then
    // alternates.
    const bool left_to_right = s->lines % 2 == 1;
    const int step = left_to_right ? 1 : -1;
    for (int i = 0; i < w; ++i) {
        const int x = left_to_right ? i : w - 1 - i;
        const int forward = x + step, back = x - step;
        const bool has_forward = forward >= 0 && forward < w, has_back = back >= 0 && back < w;
        int clamped[3];
        // Accumulated errors can leave 0..255. The error is measured from the clamped value, so
        // the excess is not passed on.
        for (int c = 0; c < 3; ++c) clamped[c] = range(s->current[c][x], 0, 255);
        const int index = s->estimator(clamped[0], clamped[1], clamped[2]);
        indices[x] = index;
        for (int c = 0; c < 3; ++c) {
            const int e = clamped[c] - PaletteComponent(s->palette[index], c);
            const int before = has_back ? Sixteenths(3 * e) : 0;
            if (has_forward) {
                const int ahead = Sixteenths(7 * e), below = Sixteenths(5 * e);
                s->current[c][forward] += ahead;
                s->next[c][x] += below;
                // The remainder absorbs the rounding: e = 100 gives 43 ahead, 31 below, 18 behind
                // and 8 here.
                s->next[c][forward] += e - ahead - below - before;
            } else {
                // With no pixel ahead, everything but the share behind goes straight down: 100 -
                // 18 = 82.
                s->next[c][x] += e - before;
            }
            if (has_back) s->next[c][back] += before;
        }
    }
    // The old current buffer needs no clearing, because the next call overwrites it with fresh
    // intensities.
    for (int c = 0; c < 3; ++c) s->current[c].swap(s->next[c]);
    ++s->lines;
    return true;
}

// The errors received from the line above still count, but none are spread. Clearing primed makes
// a second call return false and lets the state start another picture.
bool FinishDiffusion(DitherState* s, int* indices) {
    if (!s->primed) return false;
    for (int x = 0; x < s->width; ++x)
        indices[x] = s->estimator(range(s->current[0][x], 0, 255), range(s->current[1][x], 0, 255),
                                  range(s->current[2][x], 0, 255));
    s->primed = false;
    return true;
}

void smooth_double(const uint8_t* p, const uint8_t* n, int half, uint8_t* row1, uint8_t* row2) {
    for (int j = 0; j < half; ++j) {
        // The last column has no right neighbour and averages with itself, which repeats it.
        const int k = j + 1 < half ? j + 1 : j;
        for (int c = 0; c < 4; ++c) {
            const int a = p[4 * j + c], b = p[4 * k + c], an = n[4 * j + c], bn = n[4 * k + c];
            row1[8 * j + c] = static_cast<uint8_t>(a);
            row1[8 * j + 4 + c] = static_cast<uint8_t>((a + b) / 2);
            row2[8 * j + c] = static_cast<uint8_t>((a + an) / 2);
            row2[8 * j + 4 + c] = static_cast<uint8_t>((a + an + b + bn) / 4);
        }
    }
}

}  // namespace brennic::imgfile
