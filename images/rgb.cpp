// Colour values: construction and wrapping arithmetic.
#include "images/rgb.h"

#include <FL/Fl.H>

#include <cmath>

namespace brennic {

namespace {

// Keeps the low byte, so 300 becomes 44 and -1 becomes 255.
unsigned char Wrap(int value) { return static_cast<unsigned char>(value & 0xFF); }

// trunc(c * f) modulo 256, computed without an out-of-range conversion.
unsigned char Scale(unsigned char c, double factor) {
    double product = std::trunc(c * factor);
    if (!std::isfinite(product)) return 0;
    // The reduction comes before the cast because a double outside the range of int has no defined
    // conversion. fmod keeps the sign of its first operand, hence the correction below: 10 * -1
    // gives -10, then 246.
    double reduced = std::fmod(product, 256.0);
    if (reduced < 0) reduced += 256.0;
    return static_cast<unsigned char>(static_cast<int>(reduced) & 0xFF);
}

}  // namespace

Rgb::Rgb(int grey) : red(Wrap(grey)), green(Wrap(grey)), blue(Wrap(grey)) {}

Rgb::Rgb(Fl_Color colour) { Fl::get_color(colour, red, green, blue); }

int Rgb::operator==(const Rgb& other) const { return red == other.red && green == other.green && blue == other.blue; }

Rgb Rgb::operator+(const Rgb& other) const {
    // The bytes are promoted to int before the addition, so 200 + 100 reaches Wrap as 300 and
    // comes out as 44.
    return Rgb(Wrap(red + other.red), Wrap(green + other.green), Wrap(blue + other.blue));
}

Rgb Rgb::operator-(const Rgb& other) const {
    return Rgb(Wrap(red - other.red), Wrap(green - other.green), Wrap(blue - other.blue));
}

Rgb Rgb::operator*(double factor) const { return Rgb(Scale(red, factor), Scale(green, factor), Scale(blue, factor)); }

}  // namespace brennic
