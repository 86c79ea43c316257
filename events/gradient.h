// The Gradient scheme: the inside of every common box whose colour is the
// scheme's primary colour shows a colour field running from the primary to
// the secondary colour, of one of 16 gradient types, optionally perturbed
// ("thump") and scattered with random numbers.
//
// This file is also the home of what the Skins and Image schemes share with
// it: the generator of colour fields, its random functions, the gradient
// type names, and the set of box functions (FLTK's standard frames with a
// scheme-painted inside) that all three install.
//
// Colours are blended in signed integers and clamped to 0..255, so a field
// never wraps through black: c1 + (c2 - c1) x f.
#pragma once
#include <FL/Enumerations.H>
#include <FL/Fl.H>

#include "core/dstrings.h"
#include "events/scheme.h"
#include "images/rgb.h"

namespace brennic {

class PixMap;

// ---- Random numbers -------------------------------------------------------
// The package's shared 15-bit source: 0 .. 32767.
int RandomNumber();
// Starts the shared source again from a seed.
void SeedRandomNumbers(unsigned seed);
// A random integer from 0 to n inclusive: the integer part of
// R x n + 0.5 with R = RandomNumber() / 32767, so 0 and n come up half as
// often as the others. A negative n gives -rnd(-n).
int rnd(int n);
// value when perturbation is 0; otherwise value + max x perturbation x
// (0.5 - R), held to 0 .. max.
double thump(int value, double max, double perturbation);
// from + a random step of 0 up to (to - from) in each component.
Rgb walk_towards(Rgb from, Rgb to);
// h / w - 1 when h / w is not 0, else 0 (integer division; 0 for w <= 0);
// and w / h - 1 likewise.
int compute_x_bias(int w, int h);
int compute_y_bias(int w, int h);
// Fills the image with base, then paints a random walk of vein over
// three quarters of its pixels' count of steps. The walk starts in the top
// row and wraps at the edges; along the axis of the shorter side of an
// image at least twice as long as wide it moves once every (bias + 1) times
// the drawn direction involves that axis. An empty image stays empty.
void marble(PixMap& image, Rgb base, Rgb vein);

// ---- Colour fields --------------------------------------------------------
// The gradient types; a row number is a type.
extern const char* const gradient_types[];
enum GradientType {
    GRADIENT_DIAGONAL = 0,
    GRADIENT_SLOPE = 1,
    GRADIENT_DOWN = 2,
    GRADIENT_UP = 3,
    GRADIENT_RIGHT = 4,
    GRADIENT_LEFT = 5,
    GRADIENT_RANDOM = 6,
    GRADIENT_CONVEX = 7,
    GRADIENT_CONCAVE = 8,
    GRADIENT_INSIDE = 9,
    GRADIENT_OUTSIDE = 10,
    GRADIENT_MOUND = 11,
    GRADIENT_POTHOLE = 12,
    GRADIENT_WALK = 13,
    GRADIENT_MARBLE = 14,
    GRADIENT_EDGE = 15,  // the skin texture in the Skins scheme
    GRADIENT_TYPE_COUNT = 16
};

// What a field is made of.
struct GradientStyle {
    Rgb c1;                     // f = 0
    Rgb c2;                     // f = 1
    int type = GRADIENT_DOWN;
    int scatter = 0;            // f is multiplied by a fresh R
    double perturbation = 0.0;
    int texture = 0;            // type 15 paints the skin texture, not the edge fade
};

// c1 + trunc((c2 - c1) x f) in each component, held to 0..255; a factor
// that is no number counts as 0.
Rgb BlendColor(Rgb c1, Rgb c2, double f);
// The factor f of a factor type (not walk or marble) at column j, row i of
// a w x h field (w, h > 0).
double GradientFactor(int type, int j, int i, int w, int h, double perturbation);
// Writes pixel (c, r) of `out` as pixel (left + c, top + r) of a
// fieldWidth x fieldHeight field of the style. Marble and texture paint the
// whole of `out` as a picture of its own.
void FillGradient(PixMap& out, int fieldWidth, int fieldHeight, int left, int top, const GradientStyle& style);

// ---- The scheme -----------------------------------------------------------
// Options (after the base options): "borderwidth,bd" ("2", also the frame
// border width), "primary,p" (the background text, which it also replaces),
// "secondary,s,color" ("white"), "type,t" ("down"), "scatter" ("false"),
// "perturbation,thump,ratio" ("0"). After each, the process-wide rendition
// is set again from all six; it and the boxes outlive the scheme.
//
// The gradient and skins schemes share these six options, the first rows of
// their keyword tables in this order, through TexturedScheme.
class TexturedScheme : public ColorScheme {
public:
    // A text of the scheme's own options: a border width also becomes the
    // frame border width, a primary colour the background text; then the
    // rendition is set again.
    int Set(const char* name, const char* value) override;
    const char* Get(const char* name) override;

    // The border width held to 0..127.
    int GetBorderWidth() const;
    Fl_Color GetPrimaryColor() const;
    Fl_Color GetSecondaryColor() const;
    int IsScattered() const;
    // The perturbation text as a number; 0 when it is none or not finite.
    double GetRatio() const;

protected:
    TexturedScheme(const char* name, KeywordTable options);
    const char* TypeText() const { return type_; }
    // The text of a row after the shared six; none by default.
    virtual OptionString* OwnText(int) { return nullptr; }
    virtual void ApplyRendition() = 0;

private:
    OptionString* Text(int row);

    KeywordTable options_;
    OptionString borderWidth_;
    OptionString primary_;
    OptionString secondary_;
    OptionString type_;
    OptionString scatter_;
    OptionString perturbation_;
};

class GradientScheme : public TexturedScheme {
public:
    explicit GradientScheme(const char* name = "Gradient");

    // The row of the type text; 2 when it names none.
    int GetGradientType() const;

private:
    void ApplyRendition() override;
};

// The state the gradient boxes draw with.
struct GradientRendition {
    Fl_Color primary;
    Fl_Color secondary;
    int borderWidth;
    int type;
    int scatter;
    double perturbation;
};
const GradientRendition& GetGradientRendition();
// The border width is held to 0..127, an unknown type becomes 2 and a
// perturbation that is no finite number 0. Drops the cached fields.
void SetGradientRendition(Fl_Color primary, Fl_Color secondary, int borderWidth, int type, int scatter,
                          double perturbation);

namespace gradient {
// The field of the type in the rendition's colours, drawn at x, y (only the
// part inside the clip). Fields up to a few megabytes are kept per size and
// style and drawn again from there; larger ones are made for the visible
// part alone. Nothing for w or h <= 0.
void draw_gradient(int x, int y, int w, int h, int type);
// The inside of a box (the rectangle inset by the rendition border width):
// the field when the colour is the primary colour, else the colour.
void draw_the_box(int x, int y, int w, int h, Fl_Color colour, int type);
}  // namespace gradient

// ---- The box set of the gradient, skins and image schemes -----------------
// FLTK's standard frames, as they were when the package loaded.
enum SchemeFrame {
    FRAME_UP,
    FRAME_DOWN,
    FRAME_THIN_UP,
    FRAME_THIN_DOWN,
    FRAME_ENGRAVED,
    FRAME_EMBOSSED,
    FRAME_BORDER,
    FRAME_SHADOW,
    FRAME_COUNT
};
Fl_Box_Draw_F* StandardFrame(SchemeFrame frame);

// Paints the inside of a box: the rectangle given is already inset.
using BoxInside = void (*)(int x, int y, int w, int h, Fl_Color colour);
// The border width the inside is inset by.
using BoxBorder = int (*)();

template <BoxInside Inside, BoxBorder Border, SchemeFrame Frame>
void FramedSchemeBox(int x, int y, int w, int h, Fl_Color colour) {
    StandardFrame(Frame)(x, y, w, h, colour);
    int b = Border();
    Inside(x + b, y + b, w - 2 * b, h - 2 * b, colour);
}

template <BoxInside Inside>
void FlatSchemeBox(int x, int y, int w, int h, Fl_Color colour) {
    Inside(x, y, w, h, colour);
}

// Installs the box functions, one per frame in SchemeFrame order, and the
// flat box: up and down boxes with insets 3,3,6,6, the thin, engraved and
// embossed boxes 2,2,4,4, the border and shadow boxes 1,1,2,2 and the flat
// box flatInset, flatInset, 2 x flatInset, 2 x flatInset.
void InstallSchemeBoxTable(Fl_Box_Draw_F* const framed[FRAME_COUNT], Fl_Box_Draw_F* flat, int flatInset);

template <BoxInside Inside, BoxBorder Border>
void InstallSchemeBoxes(int flatInset) {
    Fl_Box_Draw_F* const framed[FRAME_COUNT] = {
        FramedSchemeBox<Inside, Border, FRAME_UP>,       FramedSchemeBox<Inside, Border, FRAME_DOWN>,
        FramedSchemeBox<Inside, Border, FRAME_THIN_UP>,  FramedSchemeBox<Inside, Border, FRAME_THIN_DOWN>,
        FramedSchemeBox<Inside, Border, FRAME_ENGRAVED>, FramedSchemeBox<Inside, Border, FRAME_EMBOSSED>,
        FramedSchemeBox<Inside, Border, FRAME_BORDER>,   FramedSchemeBox<Inside, Border, FRAME_SHADOW>,
    };
    InstallSchemeBoxTable(framed, FlatSchemeBox<Inside>, flatInset);
}

// Helpers of the three schemes: the box colour over the rectangle (greyed
// for an inactive widget), and a border width text held to 0..127.
void FillBoxColor(int x, int y, int w, int h, Fl_Color colour);
int BorderWidthValue(const OptionString& text);
// A perturbation text as a number; 0 when it is none or not finite.
double RatioValue(const OptionString& text);
// The true modulo: 0 .. m - 1 for m > 0.
int WrapCoordinate(long long value, int m);

}  // namespace brennic
