// Fl_Photo operations that copy or rebuild the pixels: row access, tiling,
// magnify, transpose, rotate, gradients, background colouring, brighten,
// fade and the 3 x 3 filters.
//
// Each operation reads the picture as one width x height block of RGB pixels
// (Pixels: the buffer itself, or a bounded copy when the size fields and the
// buffer disagree) and works on it with plain pointer loops.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "images/photo.h"
#include "tools/shared/random15.h"

namespace brennic {

namespace {

// The filter table: 9 weights row by row, then the divisor. The divisor is a
// stored value, not always the sum (Edge sums to 0, Brighten to 4.8).
struct FilterTable {
    float rows[Fl_Photo::kFilterCount][10];
};

const FilterTable kStartFilters = {{
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 9},                          // Average, Smooth, Blur, Mean
    {0, -1, 0, 0, 2, 0, 0, -1, 0, 1},                        // Horizontal
    {-1, -1, -1, -1, 9, -1, -1, -1, -1, 1},                  // Sharpen
    {0, 0, 0, -1, 2, -1, 0, 0, 0, 1},                        // Vertical
    {0, -1, 0, -1, 4, -1, 0, -1, 0, 1},                      // Edge
    {-1, 0, -1, 0, 4, 0, -1, 0, -1, 1},                      // Diagonal
    {0, 0, 0, 0, 1, 0, 0, 0, 0, 1},                          // Unity
    {1, 1, 1, 1, 0, 1, 1, 1, 1, 8},                          // Box
    {1, 0, 1, 0, -1, 0, 1, 0, 1, 3},                         // Cross
    {0.2f, 0.5f, 0.2f, 0.5f, 2, 0.5f, 0.2f, 0.5f, 0.2f, 4},  // Brighten
    {0, 0, 0, 0, 1, 0, 0, 0, 0, 1},                          // User
}};

// Written by filter calls with explicit weights; process-wide.
FilterTable builtin_filter = kStartFilters;

// The scale of the filter noise: one step of the 15-bit generator.
constexpr double max_random = 1.0 / 32767.0;

// The filter noise draws from the package's one 15-bit generator.
Random15& Noise() { return SharedRandom(); }

// A float clamped to 0..255 and truncated; NaN gives 0.
inline unsigned char ClampByte(float v) {
    return v > 0.0f ? (v < 255.0f ? static_cast<unsigned char>(v) : 255) : 0;
}

// Rgb * factor; weights in 0..1 need no reduction modulo 256.
inline Rgb Weighted(const Rgb& c, double f) {
    if (f >= 0.0 && f <= 1.0)
        return Rgb(static_cast<unsigned char>(c.red * f), static_cast<unsigned char>(c.green * f),
                   static_cast<unsigned char>(c.blue * f));
    return c * f;
}

inline void Put(unsigned char* p, const Rgb& c) {
    p[0] = c.red;
    p[1] = c.green;
    p[2] = c.blue;
}

// |v mod n| with the remainder taking the sign of the dividend.
inline int Fold(int64_t v, int n) { return static_cast<int>(std::llabs(v % n)); }

// The pieces of n pixels from `column` on in a row of `width` pixels that
// repeats to the right: piece(column, first, count) for each, `first` being
// the index of the piece's first pixel among the n.
template <class F>
void Pieces(int width, int column, int64_t n, F piece) {
    for (int64_t done = 0; done < n; column = 0) {
        int64_t count = std::min<int64_t>(n - done, width - column);
        piece(column, done, count);
        done += count;
    }
}

// Copies n pixels of such a row to dst.
void CopyAround(unsigned char* dst, const unsigned char* row, int width, int column, int64_t n) {
    Pieces(width, column, n, [&](int c, int64_t first, int64_t count) {
        memcpy(dst + first * 3, row + static_cast<size_t>(c) * 3, static_cast<size_t>(count) * 3);
    });
}

}  // namespace

const float* Fl_Photo::FilterRow(int index) {
    if (index < 0 || index >= kFilterCount) return nullptr;
    return builtin_filter.rows[index];
}

void Fl_Photo::ResetFilterTable() { builtin_filter = kStartFilters; }

void Fl_Photo::SeedFilterNoise(unsigned seed) { Noise() = Random15(seed); }

// ---------------------------------------------------------------------------
// Rows and single pixels.

int Fl_Photo::GetPixels(int x, int y, unsigned char* dst, int n) const {
    if (!dst || n <= 0 || !HasPixels()) return 0;
    int column = Fold(x, width);
    int row = Fold(y, height);
    if (Whole()) {
        CopyAround(dst, data + static_cast<size_t>(row) * width * 3, width, column, n);
        return n;
    }
    for (int k = 0; k < n; ++k, dst += 3) {
        Put(dst, GetPixel(column, row));
        if (++column == width) column = 0;
    }
    return n;
}

int Fl_Photo::SetPixels(int x, int y, const unsigned char* src, int n) {
    if (!src || n <= 0 || !HasPixels()) return 0;
    int column = Fold(x, width);
    int row = Fold(y, height);
    if (Whole()) {
        unsigned char* line = data + static_cast<size_t>(row) * width * 3;
        Pieces(width, column, n, [&](int c, int64_t first, int64_t count) {
            memcpy(line + static_cast<size_t>(c) * 3, src + first * 3, static_cast<size_t>(count) * 3);
        });
        DropCopies();
        return n;
    }
    for (int k = 0; k < n; ++k, src += 3) {
        SetPixelColor(column, row, src[0], src[1], src[2]);
        if (++column == width) column = 0;
    }
    DropCopies();
    return n;
}

void Fl_Photo::SetPixel(int x, int y, Rgb colour) {
    if (!HasPixels()) return;
    SetPixelColor(Fold(x, width), Fold(y, height), colour.red, colour.green, colour.blue);
}

unsigned char* Fl_Photo::ExtractSubImage(int x, int y, int w, int h) const {
    if (!HasPixels()) return nullptr;
    unsigned char* out = NewBuffer(w, h);
    if (!out) return nullptr;
    Scratch scratch;
    const unsigned char* src = Pixels(scratch);
    if (!src) {
        free(out);
        return nullptr;
    }
    // Inside the picture a fold changes nothing, so every point folds.
    std::vector<int> columns(static_cast<size_t>(w));
    for (int c = 0; c < w; ++c) columns[c] = Fold(static_cast<int64_t>(x) + c, width);
    unsigned char* o = out;
    for (int r = 0; r < h; ++r) {
        const unsigned char* line = src + static_cast<size_t>(Fold(static_cast<int64_t>(y) + r, height)) * width * 3;
        for (int c = 0; c < w; ++c, o += 3) memcpy(o, line + static_cast<size_t>(columns[c]) * 3, 3);
    }
    return out;
}

// ---------------------------------------------------------------------------
// Geometry.

unsigned char* Fl_Photo::MagnifyImage(int x, int y, int w, int h) {
    if (!HasPixels() || w <= 0 || h <= 0 || x < 0 || y < 0) return nullptr;
    if (static_cast<int64_t>(x) + w > width || static_cast<int64_t>(y) + h > height) return nullptr;
    if (static_cast<int64_t>(w) * 2 > INT32_MAX || static_cast<int64_t>(h) * 2 > INT32_MAX) return nullptr;
    const int W = 2 * w, H = 2 * h;
    if (!BufferBytes(W, H)) return nullptr;
    Scratch scratch;
    const unsigned char* src = Pixels(scratch);
    if (!src) return nullptr;
    unsigned char* out = NewBuffer(W, H);
    if (!out) return nullptr;
    const size_t line = static_cast<size_t>(W) * 3;
    for (int r = 0; r < h; ++r) {
        unsigned char* o = out + static_cast<size_t>(2 * r) * line;
        const unsigned char* p = src + (static_cast<size_t>(y + r) * width + x) * 3;
        for (int c = 0; c < w; ++c, p += 3, o += 6) {
            memcpy(o, p, 3);
            memcpy(o + 3, p, 3);
        }
        memcpy(out + static_cast<size_t>(2 * r + 1) * line, out + static_cast<size_t>(2 * r) * line, line);
    }
    SetImage(out, W, H);
    return out;
}

unsigned char* Fl_Photo::TransposeImage() {
    Scratch scratch;
    const unsigned char* src = Pixels(scratch);
    if (!src) return nullptr;
    const int W = width, H = height;
    unsigned char* out = NewBuffer(H, W);
    if (!out) return nullptr;
    // New pixel (column j, row i) is old pixel (column W - 1 - i, row j).
    unsigned char* o = out;
    for (int i = 0; i < W; ++i) {
        const unsigned char* p = src + static_cast<size_t>(W - 1 - i) * 3;
        for (int j = 0; j < H; ++j, o += 3, p += static_cast<size_t>(W) * 3) memcpy(o, p, 3);
    }
    SetImage(out, H, W);
    transposed = !transposed;
    return out;
}

void Fl_Photo::RotateImage(float degrees, float xscale, float yscale) {
    if (!HasPixels() || !std::isfinite(degrees) || !std::isfinite(xscale) || !std::isfinite(yscale)) return;
    // The angle within one turn; positive degrees turn clockwise on the
    // screen, so they become a negative angle.
    float a = std::fabs(degrees);
    a = a - std::trunc(a / 360.0f) * 360.0f;
    float angle = degrees > 0 ? -a : a;

    const int W0 = width, H0 = height;
    int tw, th;
    const float turn = std::fabs(angle);
    if (W0 == H0 && rotation != 0.0f) {
        tw = W0;
        th = H0;
    } else if (turn == 90.0f || turn == 270.0f) {
        tw = H0;
        th = W0;
    } else if (turn == 180.0f) {
        tw = W0;
        th = H0;
    } else {
        double side = std::sqrt(static_cast<double>(W0) * W0 + static_cast<double>(H0) * H0) + 0.5;
        if (side > INT32_MAX) return;
        tw = th = static_cast<int>(side);
    }
    if (!BufferBytes(tw, th)) return;
    Scratch scratch;
    const unsigned char* src = Pixels(scratch);
    if (!src) return;
    unsigned char* out = NewBuffer(tw, th);
    if (!out) return;

    angle = static_cast<float>(angle * 0.0174532925);
    const double ca = std::cos(static_cast<double>(angle));
    const double sa = std::sin(static_cast<double>(angle));
    // Every target pixel takes the source pixel under its centre: the
    // centre's offset from the target's middle, turned and scaled, from the
    // source's middle. Centres fall half-way between pixel edges, so the
    // rounding of the turn never moves a right-angle turn by a pixel.
    const double cx = tw / 2.0, cy = th / 2.0;
    const float sx = W0 / 2.0f, sy = H0 / 2.0f;
    const float right = static_cast<float>(W0), bottom = static_cast<float>(H0);
    static const unsigned char outside[3] = {160, 0, 0};
    constexpr double kFar = 1e30;
    unsigned char* o = out;
    for (int r = 0; r < th; ++r) {
        const double j = r + 0.5 - cy;
        for (int c = 0; c < tw; ++c, o += 3) {
            const double i = c + 0.5 - cx;
            const double dx = (ca * i - sa * j) * xscale;
            const double dy = (sa * i + ca * j) * yscale;
            // Beyond any float the point is far outside the picture.
            const bool near = std::fabs(dx) < kFar && std::fabs(dy) < kFar;
            const float fx = near ? static_cast<float>(dx) + sx : -1.0f;
            const float fy = near ? static_cast<float>(dy) + sy : -1.0f;
            if (fx >= 0.0f && fx < right && fy >= 0.0f && fy < bottom) {
                const int X = static_cast<int>(fx), Y = static_cast<int>(fy);
                memcpy(o, src + (static_cast<size_t>(Y) * W0 + X) * 3, 3);
            } else {
                memcpy(o, outside, 3);
            }
        }
    }
    SetImage(out, tw, th);
    SetRotation(angle);
}

unsigned char* Fl_Photo::TileImage(int w, int h) const {
    if (w <= 0 || h <= 0 || !HasPixels()) return nullptr;
    if (!BufferBytes(w, h)) return nullptr;
    Scratch scratch;
    const unsigned char* src = Pixels(scratch);
    if (!src) return nullptr;
    unsigned char* out = NewBuffer(w, h);
    if (!out) return nullptr;
    const int nx = w / width, ny = h / height;
    int ox = nx > 0 ? (w - nx * width) >> 1 : 0;
    int oy = ny > 0 ? (h - ny * height) >> 1 : 0;
    if (ox < 0) ox = 0;
    if (oy < 0) oy = 0;
    // Target (column j, row i) is source ((width + j - ox) mod width,
    // (height + i - oy) mod height); rows repeat every `height` rows.
    const int firstColumn = static_cast<int>((static_cast<int64_t>(width) - ox) % width);
    const size_t line = static_cast<size_t>(w) * 3;
    for (int i = 0; i < h; ++i) {
        unsigned char* row = out + static_cast<size_t>(i) * line;
        if (i >= height) {
            memcpy(row, row - static_cast<size_t>(height) * line, line);
            continue;
        }
        const int sy = static_cast<int>((static_cast<int64_t>(height) + i - oy) % height);
        CopyAround(row, src + static_cast<size_t>(sy) * width * 3, width, firstColumn, w);
    }
    return out;
}

// ---------------------------------------------------------------------------
// Colours.

unsigned char* Fl_Photo::Gradient(Rgb c1, Rgb c2, int w, int h) const {
    unsigned char* out = NewBuffer(w, h);
    if (!out) return nullptr;
    unsigned char* o = out;
    for (int i = 0; i < h; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(h);
        const Rgb p = Weighted(c1, t) + Weighted(c2, 1.0f - t);
        for (int j = 0; j < w; ++j, o += 3) Put(o, p);
    }
    return out;
}

unsigned char* Fl_Photo::Gradient(Rgb c1, Rgb c2, Rgb c3, Rgb c4, int w, int h) const {
    unsigned char* out = NewBuffer(w, h);
    if (!out) return nullptr;
    unsigned char* o = out;
    const double bottom = h + 1.0, right = w + 1.0;
    for (int i = 0; i < h; ++i) {
        const double up = i, down = i - bottom;
        for (int j = 0; j < w; ++j, o += 3) {
            const double left = j, across = j - right;
            const double L1 = std::sqrt(down * down + left * left);      // (h + 1, 0)
            const double L2 = std::sqrt(up * up + left * left);          // (0, 0)
            const double L3 = std::sqrt(down * down + across * across);  // (h + 1, w + 1)
            const double L4 = std::sqrt(up * up + across * across);      // (0, w + 1)
            const double S = L1 + L2 + L3 + L4;
            Put(o, ((Weighted(c1, L1 / S) + Weighted(c2, L2 / S)) + Weighted(c3, L3 / S)) + Weighted(c4, L4 / S));
        }
    }
    return out;
}

unsigned char* Fl_Photo::ColorBackground(Rgb newColour, Rgb matchColour) const {
    Scratch scratch;
    const unsigned char* src = Pixels(scratch);
    if (!src) return nullptr;
    unsigned char* out = NewBuffer(width, height);
    if (!out) return nullptr;
    const size_t n = static_cast<size_t>(width) * height * 3;
    for (size_t k = 0; k < n; k += 3) {
        if (src[k] == matchColour.red && src[k + 1] == matchColour.green && src[k + 2] == matchColour.blue)
            Put(out + k, newColour);
        else
            memcpy(out + k, src + k, 3);
    }
    return out;
}

unsigned char* Fl_Photo::BrightenImage(float f) {
    Scratch scratch;
    const unsigned char* src = Pixels(scratch);
    if (!src) return nullptr;
    unsigned char* out = NewBuffer(width, height);
    if (!out) return nullptr;
    float k[256];
    for (int m = 0; m < 256; ++m) k[m] = static_cast<float>(m) * f;
    const size_t n = static_cast<size_t>(width) * height * 3;
    for (size_t p = 0; p < n; p += 3) {
        const float shift = k[(src[p] + src[p + 1] + src[p + 2]) / 3];
        out[p] = ClampByte(src[p] - shift);
        out[p + 1] = ClampByte(src[p + 1] - shift);
        out[p + 2] = ClampByte(src[p + 2] - shift);
    }
    SetImage(out, width, height);
    return out;
}

unsigned char* Fl_Photo::FadeImage(float f) {
    Scratch scratch;
    const unsigned char* src = Pixels(scratch);
    if (!src) return nullptr;
    unsigned char* out = NewBuffer(width, height);
    if (!out) return nullptr;
    const float factor = f + 1.0f;
    unsigned char table[256];
    for (int c = 0; c < 256; ++c) table[c] = ClampByte(static_cast<float>(c) * factor);
    const size_t n = static_cast<size_t>(width) * height * 3;
    for (size_t p = 0; p < n; ++p) out[p] = table[src[p]];
    SetImage(out, width, height);
    return out;
}

int Fl_Photo::FilterImage(int index, const float* weights, float noise) {
    if (!HasPixels() || index < 0 || index >= kFilterCount) return -1;
    float* row = builtin_filter.rows[index];
    if (weights) {
        row[9] = 0.0f;
        for (int k = 0; k < 9; ++k) {
            row[k] = weights[k];
            row[9] += weights[k];
        }
    }
    const float divisor = row[9];
    if (!std::isfinite(divisor) || std::fabs(divisor) < 1e-6f) return -1;
    Scratch scratch;
    const unsigned char* src = Pixels(scratch);
    if (!src) return -1;
    const int W = width, H = height;
    unsigned char* out = NewBuffer(W, H);
    if (!out) return -1;

    // The border keeps its pixels; the copy covers it, and every inner pixel
    // is written again below.
    memcpy(out, src, static_cast<size_t>(W) * H * 3);
    const float inverse = 1.0f / divisor;
    const double noiseScale = noise * max_random;
    float base[9];
    for (int k = 0; k < 9; ++k) base[k] = row[k] * inverse;
    Random15& random = Noise();
    const size_t line = static_cast<size_t>(W) * 3;
    for (int y = 1; y < H - 1; ++y) {
        for (int x = 1; x < W - 1; ++x) {
            float red = 0.0f, green = 0.0f, blue = 0.0f;
            const unsigned char* corner = src + (static_cast<size_t>(y - 1) * W + (x - 1)) * 3;
            for (int dy = 0; dy < 3; ++dy) {
                const unsigned char* p = corner + dy * line;
                for (int dx = 0; dx < 3; ++dx, p += 3) {
                    const int r = random.Next();
                    const float weight = base[dy * 3 + dx] + static_cast<float>((0.5 - r) * noiseScale);
                    red += p[0] * weight;
                    green += p[1] * weight;
                    blue += p[2] * weight;
                }
            }
            unsigned char* o = out + (static_cast<size_t>(y) * W + x) * 3;
            o[0] = ClampByte(red);
            o[1] = ClampByte(green);
            o[2] = ClampByte(blue);
        }
    }
    SetImage(out, W, H);
    return 0;
}

}  // namespace brennic
