// Dithering of RGB lines to a standard palette by serpentine error
// diffusion, one line behind, and the smoothing that doubles a picture.
#pragma once
#include <vector>

#include "images/bmp.h"

namespace brennic::imgfile {

// The state of one picture's diffusion. Lines hold 4 bytes per pixel (red,
// green, blue, unused).
struct DitherState {
    int width = 0;
    int bits = 0;
    ColorEstimator estimator = nullptr;
    PaletteEntry* palette = nullptr;  // standard map of 2^bits entries (marked block)
    std::vector<int> current[3];      // intensities and accumulated errors
    std::vector<int> next[3];
    bool primed = false;
    int lines = 0;  // lines handed over so far
};

// Null for bits without an estimator (only 1, 2, 3, 4 and 8 have one).
DitherState* NewDitherState(int width, int bits);
void DeleteDitherState(DitherState* state);

// Hands a line to the diffusion. The first call only primes it and returns
// false; each later call dithers the previous line into indices (width
// ints) and returns true.
bool color_error_diffusion(DitherState* state, const uint8_t* line, int* indices);
// The indices of the last line handed over, from the estimator alone.
bool FinishDiffusion(DitherState* state, int* indices);

// Two rows of full width (4 bytes per pixel) from two half-width lines:
// the first row doubles `previous` horizontally, the second averages it
// with `next`.
void smooth_double(const uint8_t* previous, const uint8_t* next, int halfWidth, uint8_t* row1, uint8_t* row2);

// Channel c (0 red, 1 green, 2 blue) of a line as intensities 0..255.
void get_intensity_list(const uint8_t* line, int width, int channel, int* out);
// A brightness factor and a noise level applied to a value (both 0 for the
// picture writers, which leaves the value as it is).
int adjusted_value(int value, float brightness, float noise);
int range(int value, int low, int high);

}  // namespace brennic::imgfile
