// The Skins scheme: the inside of the common box types is copied from one
// generated picture as large as the screen, the skin image, when the box
// colour is the scheme's primary colour; other boxes are filled with their
// colour. The image is generated with the gradient generator (type 15 makes
// a speckled texture here) when the scheme is made and after every option.
//
// Also PixMap, the block of pixels the skins, gradient and image schemes
// fill and draw.
#pragma once
#include <FL/Enumerations.H>

#include <cstddef>

#include "core/dstrings.h"
#include "events/gradient.h"
#include "events/scheme.h"
#include "images/rgb.h"

namespace brennic {

// A block of width x height pixels of one byte (grey) or three (red, green,
// blue), rows from the top. A side of 0 or less, a block over a gigabyte or
// one that cannot be allocated gives an empty block (no pixels, width and
// height 0). Every
// coordinate is taken modulo the size, so the block repeats in every
// direction.
class PixMap {
public:
    // A depth of 1 gives grey pixels, any other depth three bytes. The
    // pixels are not initialised.
    PixMap(int w, int h, int depth);
    ~PixMap();
    PixMap(const PixMap&) = delete;
    PixMap& operator=(const PixMap&) = delete;

    // The pixel at (x mod width, y mod height); none for an empty block.
    unsigned char* Location(int x, int y);
    const unsigned char* Location(int x, int y) const;
    // At depth 3 the three components; at depth 1 (r + g + b) / 3.
    void SetPixel(int x, int y, Rgb colour);
    // Copies n pixels of row y from column x on into dst (depth bytes each),
    // the row repeating as often as needed; gives n (0 for an empty block or
    // n <= 0).
    int GetPixels(int x, int y, unsigned char* dst, int n) const;
    // Every pixel the colour (its grey at depth 1).
    void Fill(Rgb colour);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Depth() const { return depth_; }
    long long Pixels() const { return static_cast<long long>(width_) * height_; }
    bool IsEmpty() const { return data_ == nullptr; }
    // Bytes of one row.
    size_t RowBytes() const { return static_cast<size_t>(width_) * depth_; }
    // The data, rows from the top, for fl_draw_image.
    operator unsigned char*() const { return data_; }

private:
    unsigned char* data_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int depth_ = 3;
};

// The skin types: the gradient types with row 15 "texture" in place of
// "edge". The modes: row 0 "widget", row 1 "window".
extern const char* const skin_types[];
extern const char* const skin_modes[];
enum SkinMode { SKIN_MODE_WIDGET = 0, SKIN_MODE_WINDOW = 1 };

// Options (after the base options): "borderwidth,bd" ("2", also the frame
// border width), "primary,p" (the background text, which it also replaces),
// "secondary,s" ("white"), "type,t" ("down"), "scatter" ("false"),
// "perturbation,thump,p" ("0"; "p" is the primary colour, the first row
// that has it), "mode" ("widget"). After each, the rendition is set again
// from all seven and the skin image is built again.
class SkinsScheme : public TexturedScheme {
public:
    explicit SkinsScheme(const char* name = "Skins");
    // Frees the skin image when it is this scheme's.
    ~SkinsScheme() override;

    // The row of the type text, 2 when it names none.
    int GetSkinsType() const;
    // The row of the mode text, 0 when it names none.
    int GetMode() const;

private:
    void ApplyRendition() override;
    OptionString* OwnText(int row) override;

    OptionString mode_;
    unsigned long imageSerial_ = 0;  // the skin image this scheme built last
};

// The state the skin boxes draw with (separate from the gradient's).
struct SkinsRendition {
    Fl_Color primary;
    Fl_Color secondary;
    int borderWidth;
    int type;
    int scatter;
    double perturbation;
    int mode;
};
const SkinsRendition& GetSkinsRendition();
// The border width is held to 0..127, an unknown type becomes 2, an
// unknown mode 0 and a perturbation that is no finite number 0.
void SetSkinsRendition(Fl_Color primary, Fl_Color secondary, int borderWidth, int type, int scatter,
                       double perturbation, int mode);

// Replaces the skin image by a new one of the size of the main screen,
// generated with the rendition (none when it cannot be made). Every build
// has a serial number of its own.
void BuildImage();
unsigned long SkinImageSerial();
// The skin image, none when there is none.
const PixMap* SkinImage();
// Frees the skin image when it is the one of that build.
void ReleaseSkinImage(unsigned long serial);

// Fills the image with base, then paints width x height / 10 specks of
// spot, each up to 4 x 4 pixels, at random places (wrapping at the edges).
void texture(PixMap& image, Rgb base, Rgb spot);

namespace skins {
// The skin generator: the field of the type in the rendition's colours
// written into the image from its first pixel (x and y are not used); type
// 14 is marble and 15 texture.
void draw_gradient(PixMap& image, int x, int y, int w, int h, int type);
// The inside of a box (the rectangle inset by the rendition border width):
// rows of the skin image when the colour is the primary colour, at the
// inside's own place in "window" mode or from the image's top left corner
// in "widget" mode; else, or without a skin image, the colour.
void draw_the_box(int x, int y, int w, int h, Fl_Color colour);
}  // namespace skins

}  // namespace brennic
