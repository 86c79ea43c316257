// PixMap and the Skins scheme: the skin image, its texture, and the boxes
// that copy their inside out of it.
#include "events/skins.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/keywords.h"
#include "events/fltkscheme.h"
#include "events/gradient.h"
#include "events/values.h"

namespace brennic {

// ---- PixMap ---------------------------------------------------------------

namespace {
// The largest block made: far beyond any screen, and below what the
// allocator is asked for in one piece.
constexpr size_t max_pixmap_bytes = size_t(1) << 30;
}  // namespace

// Any depth other than 1 becomes 3. A bad size, a block over the limit or a failed allocation
// returns early without setting the sizes, so callers must test IsEmpty instead of expecting an
// exception. The pixels are not initialised; fill them before reading.
PixMap::PixMap(int w, int h, int depth) : depth_(depth == 1 ? 1 : 3) {
    if (w <= 0 || h <= 0) return;
    // Widening each factor first keeps the product out of int arithmetic. With a 64-bit size_t
    // even two INT_MAX sides times 3 fit, so the limit test sees the true size.
    size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * static_cast<size_t>(depth_);
    if (bytes > max_pixmap_bytes) return;
    data_ = new (std::nothrow) unsigned char[bytes];
    if (!data_) return;
    width_ = w;
    height_ = h;
}

PixMap::~PixMap() { delete[] data_; }

// Coordinates wrap, so the image acts as an endless tile. In a 100 pixel wide image of depth 3,
// (2, 1) lies at byte (1 * 100 + 2) * 3 = 306. An empty image gives null.
unsigned char* PixMap::Location(int x, int y) {
    if (!data_) return nullptr;
    size_t column = static_cast<size_t>(WrapCoordinate(x, width_));
    size_t row = static_cast<size_t>(WrapCoordinate(y, height_));
    return data_ + (row * static_cast<size_t>(width_) + column) * static_cast<size_t>(depth_);
}

const unsigned char* PixMap::Location(int x, int y) const { return const_cast<PixMap*>(this)->Location(x, y); }

void PixMap::SetPixel(int x, int y, Rgb colour) {
    unsigned char* p = Location(x, y);
    if (!p) return;
    // One-byte pixels keep the plain mean of the channels: pure red becomes 255 / 3 = 85.
    if (depth_ == 1) {
        *p = static_cast<unsigned char>((colour.red + colour.green + colour.blue) / 3);
    } else {
        p[0] = colour.red;
        p[1] = colour.green;
        p[2] = colour.blue;
    }
}

// Copies n pixels of one row in runs, starting again at column 0 at the right edge: width 100, x
// 90 and n 25 copy 10 pixels, then 15. An n beyond the width repeats the row. dst must hold n
// times the depth in bytes.
int PixMap::GetPixels(int x, int y, unsigned char* dst, int n) const {
    if (!data_ || !dst || n <= 0) return 0;
    const unsigned char* row = Location(0, y);
    int column = WrapCoordinate(x, width_);
    int left = n;
    while (left > 0) {
        int count = std::min(left, width_ - column);
        size_t bytes = static_cast<size_t>(count) * static_cast<size_t>(depth_);
        memcpy(dst, row + static_cast<size_t>(column) * static_cast<size_t>(depth_), bytes);
        dst += bytes;
        left -= count;
        column = 0;
    }
    return n;
}

void PixMap::Fill(Rgb colour) {
    if (!data_) return;
    const size_t pixels = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    if (depth_ == 1) {
        memset(data_, (colour.red + colour.green + colour.blue) / 3, pixels);
        return;
    }
    unsigned char* p = data_;
    for (size_t i = 0; i < pixels; ++i, p += 3) {
        p[0] = colour.red;
        p[1] = colour.green;
        p[2] = colour.blue;
    }
}

// ---- Texture --------------------------------------------------------------

void texture(PixMap& image, Rgb base, Rgb spot) {
    if (image.IsEmpty()) return;
    image.Fill(base);
    const int w = image.Width(), h = image.Height();
    // One spot for every ten pixels; an image of fewer than ten keeps the plain base colour.
    const long long spots = image.Pixels() / 10;
    for (long long s = 0; s < spots; ++s) {
        // The random numbers in this order: a, b, c, d, the row, the column.
        int a = rnd(2);
        // The second rnd(2) is drawn only when the first is not above 1, so the count of random
        // numbers used can differ between spots. Rearranging the calls changes the pattern.
        int b = rnd(2) > 1 ? 1 : rnd(2);
        int c = rnd(2);
        int d = rnd(2) > 1 ? 1 : rnd(2);
        int y0 = rnd(h);
        int x0 = rnd(w);
        // The spot covers rows -c to d-1 and columns -a to b-1 around its centre: all four at 1
        // make a 2 by 2 block, while a and b both 0 draw nothing. SetPixel wraps, so spots on an
        // edge continue on the opposite side.
        for (int dy = -c; dy < d; ++dy)
            for (int dx = -a; dx < b; ++dx) image.SetPixel(x0 + dx, y0 + dy, spot);
    }
}

// ---- Rendition and skin image ---------------------------------------------

const char* const skin_types[] = {
    "diagonal", "slope",   "linear,x,down", "atmosphere,up", "y,right", "left",   "random", "convex",
    "concave",  "inside",  "outside",       "mound",         "pothole", "walk",   "marble", "texture",
    "",
};

// The row number is used directly as the mode, so the order must match the SKIN_MODE constants.
const char* const skin_modes[] = {"widget", "window", ""};

namespace {

// A function static is built on first use, so the colour lookups do not run during static
// initialisation.
SkinsRendition& Rendition() {
    static SkinsRendition rendition = {GetColor("gray"), GetColor("white"), 2, GRADIENT_MARBLE, 0, 0.1,
                                       SKIN_MODE_WIDGET};
    return rendition;
}

PixMap* skinImage = nullptr;
// Names the current build of the image, so that a scheme can tell whether the image is still its
// own.
unsigned long skinImageSerial = 0;

GradientStyle SkinStyle(int type) {
    const SkinsRendition& r = Rendition();
    GradientStyle style;
    style.c1 = Rgb(r.primary);
    style.c2 = Rgb(r.secondary);
    style.type = type >= 0 && type < GRADIENT_TYPE_COUNT ? type : GRADIENT_DOWN;
    style.scatter = r.scatter;
    style.perturbation = r.perturbation;
    style.texture = 1;
    return style;
}

// Draws the visible part of the w x h inside at (x, y) from the skin image,
// whose pixel (sx, sy) goes to the inside's top left corner.
void CopyFromSkin(const PixMap& image, int x, int y, int w, int h, long long sx, long long sy) {
    int vx, vy, vw, vh;
    fl_clip_box(x, y, w, h, vx, vy, vw, vh);
    if (vw <= 0 || vh <= 0) return;
    // Skips what the clip cut off: an inside at x 10 that is visible from 30, with sx 0, starts at
    // image column 20.
    const int column = WrapCoordinate(sx + (vx - x), image.Width());
    const int row = WrapCoordinate(sy + (vy - y), image.Height());
    // The row length is passed because the next row starts a full image width further on, not vw
    // pixels.
    if (column + vw <= image.Width() && row + vh <= image.Height()) {
        // One piece of the image: drawn from its own rows.
        fl_draw_image(image.Location(column, row), vx, vy, vw, vh, 3, static_cast<int>(image.RowBytes()));
        return;
    }
    // The piece crosses the right or bottom edge, so it is assembled in a temporary image, where
    // GetPixels wraps both columns and rows.
    PixMap part(vw, vh, 3);
    if (part.IsEmpty()) {
        FillBoxColor(vx, vy, vw, vh, Rendition().primary);
        return;
    }
    for (int i = 0; i < vh; ++i) image.GetPixels(column, row + i, part.Location(0, i), vw);
    fl_draw_image(part, vx, vy, vw, vh, 3, 0);
}

// The box functions' inside and border width.
void SkinInside(int x, int y, int w, int h, Fl_Color colour) {
    // Only boxes in the primary colour show the skin; any other colour is filled flat.
    if (w <= 0 || h <= 0) return;
    const SkinsRendition& r = Rendition();
    // Without an image (the scheme is gone) the colour fills the box.
    if (colour != r.primary || !skinImage || skinImage->IsEmpty()) {
        FillBoxColor(x, y, w, h, colour);
        return;
    }
    // Window mode uses the box's own position as the image position, so neighbouring boxes show
    // adjoining parts of one picture. Widget mode starts each box at the image's top left corner.
    if (r.mode == SKIN_MODE_WINDOW)
        CopyFromSkin(*skinImage, x, y, w, h, x, y);
    else
        CopyFromSkin(*skinImage, x, y, w, h, 0, 0);
}
int SkinBorder() { return Rendition().borderWidth; }

}  // namespace

const SkinsRendition& GetSkinsRendition() { return Rendition(); }

// Stores only values the drawing code can use: a border of 200 becomes 127, an unknown type
// GRADIENT_DOWN and a perturbation that is not finite 0. The image is not redrawn; BuildImage must
// follow for new colours or a new type to show.
void SetSkinsRendition(Fl_Color primary, Fl_Color secondary, int borderWidth, int type, int scatter,
                       double perturbation, int mode) {
    SkinsRendition& r = Rendition();
    r.primary = primary;
    r.secondary = secondary;
    r.borderWidth = std::max(0, std::min(127, borderWidth));
    r.type = type >= 0 && type < GRADIENT_TYPE_COUNT ? type : GRADIENT_DOWN;
    r.scatter = scatter ? 1 : 0;
    r.perturbation = std::isfinite(perturbation) ? perturbation : 0.0;
    r.mode = mode == SKIN_MODE_WINDOW ? SKIN_MODE_WINDOW : SKIN_MODE_WIDGET;
}

void BuildImage() {
    // The old image goes first, so two screen-sized blocks are never held at once. If the new one
    // cannot be made, skinImage stays null and boxes are filled flat.
    delete skinImage;
    skinImage = nullptr;
    // Counts even when the allocation fails, so an earlier owner's serial no longer matches.
    ++skinImageSerial;
    int x, y, w, h;
    // The image has the size of screen 0; boxes reaching beyond it see it repeated.
    Fl::screen_xywh(x, y, w, h, 0);
    PixMap* image = new (std::nothrow) PixMap(w, h, 3);
    if (image && image->IsEmpty()) {
        delete image;
        image = nullptr;
    }
    if (image) skins::draw_gradient(*image, 0, 0, image->Width(), image->Height(), Rendition().type);
    skinImage = image;
}

unsigned long SkinImageSerial() { return skinImageSerial; }

const PixMap* SkinImage() { return skinImage; }

// Frees the image only for the owner of the latest build. If a new scheme has built image 6 before
// the old one, holding 5, is destroyed, the new image survives.
void ReleaseSkinImage(unsigned long serial) {
    if (serial != skinImageSerial) return;
    delete skinImage;
    skinImage = nullptr;
}

namespace skins {

// The position arguments are ignored. Colours, scatter and perturbation come from the rendition,
// which must be set beforehand.
void draw_gradient(PixMap& image, int, int, int w, int h, int type) {
    FillGradient(image, w, h, 0, 0, SkinStyle(type));
}

// Insets the box on all sides: with border 2 a width of 100 leaves 96, starting at x + 2. A box
// too small for its border gets no inside, since SkinInside rejects sizes of 0 or less.
void draw_the_box(int x, int y, int w, int h, Fl_Color colour) {
    const int b = Rendition().borderWidth;
    SkinInside(x + b, y + b, w - 2 * b, h - 2 * b, colour);
}

}  // namespace skins

// ---- The scheme -----------------------------------------------------------

namespace {

const char* const skins_options[] = {
    "borderwidth,bd", "primary,p", "secondary,s", "type,t", "scatter", "perturbation,thump,p", "mode", "",
};
// The shared six come first.
enum { OPT_MODE = 6 };

}  // namespace

SkinsScheme::SkinsScheme(const char* name)
    : TexturedScheme(name, skins_options), mode_("widget") {
    InstallSchemeBoxes<SkinInside, SkinBorder>(0);
    // The rendition must be set before BuildImage, which reads its colours and type from there.
    SetSkinsRendition(GetPrimaryColor(), GetSecondaryColor(), GetBorderWidth(), GetSkinsType(), IsScattered(),
                      GetRatio(), GetMode());
    SetFrameBorderWidth(GetBorderWidth());
    BuildImage();
    imageSerial_ = SkinImageSerial();
    AddOptionTable(skins_options);
}

// The image may already belong to a newer scheme, so it is released by serial and not deleted
// outright.
SkinsScheme::~SkinsScheme() { ReleaseSkinImage(imageSerial_); }

void SkinsScheme::ApplyRendition() {
    SetSkinsRendition(GetPrimaryColor(), GetSecondaryColor(), GetBorderWidth(), GetSkinsType(), IsScattered(),
                      GetRatio(), GetMode());
    BuildImage();
    // BuildImage has raised the serial; without taking it again the destructor would not free the
    // image.
    imageSerial_ = SkinImageSerial();
}

// Only "mode" is stored in this class; null means that the row has no text here.
OptionString* SkinsScheme::OwnText(int row) { return row == OPT_MODE ? &mode_ : nullptr; }

// The row of the name is the gradient type: "linear", "x" and "down" all give 2. Unknown text
// falls back to GRADIENT_DOWN.
int SkinsScheme::GetSkinsType() const {
    int row = FindOption(TypeText(), skin_types);
    return row < 0 ? GRADIENT_DOWN : row;
}

int SkinsScheme::GetMode() const {
    int row = FindOption(mode_, skin_modes);
    return row < 0 ? SKIN_MODE_WIDGET : row;
}

}  // namespace brennic
