// The colour value of the pixel code: one pixel of every RGB buffer.
#pragma once
#include <FL/Enumerations.H>

namespace brennic {

// Three bytes, red, green, blue, and nothing else: an RGB buffer of n pixels
// can be read and written as n consecutive values. The arithmetic wraps
// modulo 256 and never saturates.
struct Rgb {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;

    Rgb() = default;
    Rgb(unsigned char r, unsigned char g, unsigned char b) : red(r), green(g), blue(b) {}
    // All three components from the low byte of the value.
    Rgb(int grey);
    // The components FLTK gives for the colour (map index or 0xRRGGBB00).
    Rgb(Fl_Color colour);
    Rgb(const Rgb&) = default;
    Rgb& operator=(const Rgb&) = default;

    int operator==(const Rgb& other) const;
    int operator!=(const Rgb& other) const { return !(*this == other); }
    Rgb operator+(const Rgb& other) const;
    Rgb operator-(const Rgb& other) const;
    // Each component times the factor, truncated toward zero and reduced
    // modulo 256 (a negative product wraps); a non-finite product gives 0.
    Rgb operator*(double factor) const;
};

static_assert(sizeof(Rgb) == 3 && alignof(Rgb) == 1, "an Rgb is one pixel of an RGB buffer");

}  // namespace brennic
