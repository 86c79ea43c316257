// The Gradient scheme, the colour-field generator and its random functions,
// and the box set the gradient, skins and image schemes share.
#include "events/gradient.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <list>
#include <memory>
#include <new>

#include "core/keywords.h"
#include "events/fltkscheme.h"
#include "events/skins.h"
#include "events/values.h"
#include "tools/shared/random15.h"

namespace brennic {

// ---- Random numbers -------------------------------------------------------

namespace {

// The reciprocal of the largest draw, so multiplying a draw by it gives a value from 0 to 1 with
// both ends possible.
constexpr double max_random = 1.0 / Random15::kMax;

// R: a fresh random number from 0 to 1.
double R() { return RandomNumber() * max_random; }

double Square(double v) { return v * v; }

}  // namespace

int RandomNumber() { return SharedRandom().Next(); }

void SeedRandomNumbers(unsigned seed) { SharedRandom() = Random15(seed); }

int rnd(int n) {
    if (n < 0) return -rnd(-n);
    return static_cast<int>(RandomNumber() * max_random * n + 0.5);
}

double thump(int value, double max, double perturbation) {
    if (perturbation == 0.0) return value;
    double v = value + max * perturbation * (0.5 - R());
    if (!(v > 0.0)) return 0.0;  // NaN included
    return v < max ? v : max;
}

// Each component lands between its two ends whichever is larger: from 200 to 50, rnd(-150) gives 0
// to -150, so the result is 50 to 200.
Rgb walk_towards(Rgb from, Rgb to) {
    auto step = [](unsigned char a, unsigned char b) {
        int v = a + rnd(b - a);
        return static_cast<unsigned char>(std::max(0, std::min(255, v)));
    };
    // One component after the other, as the random numbers are drawn.
    unsigned char r = step(from.red, to.red);
    // Separate statements fix the order of the draws; as arguments of one call they could be
    // evaluated in any order, and the same seed could give different colours.
    unsigned char g = step(from.green, to.green);
    unsigned char b = step(from.blue, to.blue);
    return Rgb(r, g, b);
}

// For a 100 x 350 image the quotient is 3 and the bias 2, so marble() moves along x on every third
// direction that involves x.
int compute_x_bias(int w, int h) {
    if (w <= 0) return 0;
    int q = h / w;
    return q != 0 ? q - 1 : 0;
}

int compute_y_bias(int w, int h) {
    if (h <= 0) return 0;
    int q = w / h;
    return q != 0 ? q - 1 : 0;
}

void marble(PixMap& image, Rgb base, Rgb vein) {
    if (image.IsEmpty()) return;
    image.Fill(base);
    const int w = image.Width(), h = image.Height();
    // Directions 0..7: east, south-east, south, south-west, west, north-west,
    // north, north-east (east is a growing column, south a growing row).
    static const int dxs[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    static const int dys[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    const int xBias = compute_x_bias(w, h), yBias = compute_y_bias(w, h);
    // The counters start full, so on a biased axis the first moves are only counted.
    int xCount = xBias, yCount = yBias;
    // A biased axis moves when its counter has run down, and the counter
    // starts again.
    auto move = [](int& position, int delta, int& counter, int bias) {
        // A direction that does not involve this axis leaves its counter alone.
        if (delta == 0) return;
        if (counter != 0) {
            --counter;
        } else {
            position += delta;
            counter = bias;
        }
    };
    int x = rnd(w), y = 0;
    // The product is formed in double so that a large image does not overflow int. A 10 x 10 image
    // gets 75 steps, but fewer veined pixels wherever the walk crosses itself.
    const long long steps = static_cast<long long>(static_cast<double>(w) * h * 0.75);
    for (long long s = 0; s < steps; ++s) {
        image.SetPixel(x, y, vein);
        // rnd(7) reaches all eight directions, but east (0) and north-east (7) come up half as
        // often as the others, so the walk tends to drift left and slightly down.
        int direction = rnd(7);
        move(x, dxs[direction], xCount, xBias);
        move(y, dys[direction], yCount, yBias);
        // A step moves at most one pixel on an axis, so putting the position on the opposite edge
        // is a complete wrap.
        if (x < 0) x = w - 1;
        else if (x >= w) x = 0;
        if (y < 0) y = h - 1;
        else if (y >= h) y = 0;
    }
}

// ---- Colour fields --------------------------------------------------------

const char* const gradient_types[] = {
    "diagonal", "slope",   "linear,x,down", "atmosphere,up", "y,right", "left",   "random", "convex",
    "concave",  "inside",  "outside",       "mound",         "pothole", "walk",   "marble", "edge",
    "",
};

// The difference is signed, so blending works downward too: 200 to 100 at 0.5 gives 200 - 50 =
// 150. A factor outside 0 to 1 runs past an end colour, and the limits are tested before the cast
// because converting an out-of-range double to int is undefined.
Rgb BlendColor(Rgb c1, Rgb c2, double f) {
    if (!std::isfinite(f)) f = 0.0;
    auto mix = [f](int a, int b) {
        double v = a + std::trunc((b - a) * f);
        return static_cast<unsigned char>(v <= 0.0 ? 0 : v >= 255.0 ? 255 : static_cast<int>(v));
    };
    return Rgb(mix(c1.red, c2.red), mix(c1.green, c2.green), mix(c1.blue, c2.blue));
}

// The factor is not clamped here; BlendColor() deals with values outside 0 to 1. Each T() call
// draws its own random number when p is not 0, so two uses of the same distance can differ. For
// the diagonal type in a 30 x 40 field, d is 50 and the pixel at column 15, row 20 gives 25 / 50 =
// 0.5.
double GradientFactor(int type, int j, int i, int w, int h, double p) {
    const double d = std::sqrt(static_cast<double>(w) * w + static_cast<double>(h) * h);
    const int hw = w >> 1, hh = h >> 1;
    auto T = [p](int v, double m) { return thump(v, m, p); };
    switch (type) {
    case GRADIENT_DIAGONAL:
        return std::sqrt(Square(T(j, d)) + Square(T(i, d))) / d;
    case GRADIENT_SLOPE:
        return std::sqrt(Square(T(w - j, d)) + Square(T(h - i, d))) / d;
    case GRADIENT_DOWN:
        // Row 0 gives 1, so the second colour is at the top and the field runs down towards the
        // first.
        return T(h - i, h) / h;
    case GRADIENT_UP:
        return T(i, h) / h;
    case GRADIENT_RIGHT:
        return T(w - j, w) / w;
    case GRADIENT_LEFT:
        return T(j, w) / w;
    case GRADIENT_RANDOM:
        return R();
    case GRADIENT_CONVEX:
        // A field one pixel high has hh = 0, and the test avoids dividing by it. In a field 5
        // high, hh is 2 and the factors from top to bottom are 1, 0.5, 0, 0.5, 1.
        return hh == 0 ? 1.0 : T(std::abs(hh - i), hh) / hh;
    case GRADIENT_CONCAVE:
        return hh == 0 ? 0.0 : 1.0 - T(std::abs(hh - i), hh) / hh;
    case GRADIENT_INSIDE:
    case GRADIENT_OUTSIDE: {
        // The distances to the nearer edge of each axis.
        int dx = T(w - j - 1, w) > T(j, w) ? j : w - j - 1;
        int dy = T(h - i - 1, h) > T(i, h) ? i : h - i - 1;
        // Corners give 0 and the centre nearly 1. In a 100 x 100 field, column 50, row 50 has dx =
        // dy = 49 and d is about 141.4, so f is about 0.98; the middle of an edge, with one
        // distance 0, gives about 0.69.
        double f = 2.0 * std::sqrt(Square(T(dx, w)) + Square(T(dy, h))) / d;
        return type == GRADIENT_INSIDE ? f : 1.0 - f;
    }
    case GRADIENT_MOUND:
        return 2.0 * std::sqrt(Square(T(std::abs(j - hw), hw)) + Square(T(std::abs(i - hh), hh))) / d;
    case GRADIENT_POTHOLE:
        // The limit passed to T() is d, not hw and hh as in the mound, so the same perturbation
        // swings wider here.
        return 1.0 - 2.0 * std::sqrt(Square(T(std::abs(j - hw), d)) + Square(T(std::abs(i - hh), d))) / d;
    case GRADIENT_EDGE:
        // The fade depends on pixels, not on the field's size: 1 on the left and top edges, about
        // 0.37 eight pixels in and 0.05 at 24. Perturbation has no effect on it.
        return std::exp(-std::min(std::min(j, w - j), std::min(i, h - i)) / 8.0);
    default:
        return T(h - i, h) / h;
    }
}

// The size test also protects GradientFactor(), which divides by the field's width and height.
void FillGradient(PixMap& out, int fieldWidth, int fieldHeight, int left, int top, const GradientStyle& style) {
    if (out.IsEmpty() || fieldWidth <= 0 || fieldHeight <= 0) return;
    if (style.type == GRADIENT_MARBLE) {
        marble(out, style.c1, style.c2);
        return;
    }
    // Without the texture flag the edge type goes on to the per-pixel loop and its fade.
    if (style.type == GRADIENT_EDGE && style.texture) {
        texture(out, style.c1, style.c2);
        return;
    }
    for (int r = 0; r < out.Height(); ++r) {
        // Factors use positions in the whole field, so a part matches the full picture: with top =
        // 150 in a field 200 high, the first row of a "down" field gets 50 / 200 = 0.25. Types
        // using random numbers draw new ones on each call.
        const int i = top + r;
        for (int c = 0; c < out.Width(); ++c) {
            const int j = left + c;
            Rgb pixel;
            if (style.type == GRADIENT_WALK) {
                pixel = walk_towards(style.c1, style.c2);
            } else {
                double f = GradientFactor(style.type, j, i, fieldWidth, fieldHeight, style.perturbation);
                // R is at most 1, so scattering pulls pixels towards the first colour. The walk
                // type ignores both scatter and perturbation.
                if (style.scatter) f *= R();
                pixel = BlendColor(style.c1, style.c2, f);
            }
            out.SetPixel(c, r, pixel);
        }
    }
}

// ---- Helpers of the three schemes -----------------------------------------

void FillBoxColor(int x, int y, int w, int h, Fl_Color colour) {
    if (w <= 0 || h <= 0) return;
    Fl::set_box_color(colour);
    fl_rectf(x, y, w, h);
}

int BorderWidthValue(const OptionString& text) { return std::max(0, std::min(127, text.IntValue())); }

double RatioValue(const OptionString& text) {
    double v = atof(text);
    // atof() also accepts words such as "inf" and "nan", which this turns into 0.
    return std::isfinite(v) ? v : 0.0;
}

int WrapCoordinate(long long value, int m) {
    if (m <= 0) return 0;
    // The % operator keeps the sign of the left operand: -3 % 10 is -3, and adding 10 gives 7.
    long long r = value % m;
    return static_cast<int>(r < 0 ? r + m : r);
}

// ---- Standard frames and the shared box set -------------------------------

namespace {

// FLTK's frames as the package found them: captured while it loads, before
// any scheme has replaced an entry of the box table (Plastic replaces the
// up and down frames).
struct CapturedFrames {
    Fl_Box_Draw_F* frames[FRAME_COUNT];
    CapturedFrames() {
        // FLTK enters its shadow drawing functions only on this call, so it has to come before the
        // table is read.
        fl_define_FL_SHADOW_BOX();
        // The order must be that of SchemeFrame, since StandardFrame() uses the enum value as the
        // index.
        const Fl_Boxtype types[FRAME_COUNT] = {FL_UP_FRAME,       FL_DOWN_FRAME,     FL_THIN_UP_FRAME,
                                               FL_THIN_DOWN_FRAME, FL_ENGRAVED_FRAME, FL_EMBOSSED_FRAME,
                                               FL_BORDER_FRAME,   _FL_SHADOW_FRAME};
        for (int i = 0; i < FRAME_COUNT; ++i) frames[i] = Fl::get_boxtype(types[i]);
    }
};

// The capture happens on the first call, so it also works if another static initializer asks for a
// frame before framesAtLoad is set up.
const CapturedFrames& Frames() {
    static const CapturedFrames frames;
    return frames;
}

// Taken when the library is loaded.
[[maybe_unused]] const CapturedFrames& framesAtLoad = Frames();

// Stands in for a missing frame, so FramedSchemeBox() can call StandardFrame()'s result without a
// null test.
void NoFrame(int, int, int, int, Fl_Color) {}

}  // namespace

Fl_Box_Draw_F* StandardFrame(SchemeFrame frame) {
    Fl_Box_Draw_F* f = frame >= 0 && frame < FRAME_COUNT ? Frames().frames[frame] : nullptr;
    return f ? f : NoFrame;
}

void InstallSchemeBoxTable(Fl_Box_Draw_F* const framed[FRAME_COUNT], Fl_Box_Draw_F* flat, int flatInset) {
    struct Row {
        Fl_Boxtype type;
        SchemeFrame frame;
        int d, dd;
    };
    static const Row rows[] = {
        {FL_UP_BOX, FRAME_UP, 3, 6},
        {FL_DOWN_BOX, FRAME_DOWN, 3, 6},
        {FL_THIN_UP_BOX, FRAME_THIN_UP, 2, 4},
        {FL_THIN_DOWN_BOX, FRAME_THIN_DOWN, 2, 4},
        {FL_BORDER_BOX, FRAME_BORDER, 1, 2},
        {FL_EMBOSSED_BOX, FRAME_EMBOSSED, 2, 4},
        {FL_ENGRAVED_BOX, FRAME_ENGRAVED, 2, 4},
        {_FL_SHADOW_BOX, FRAME_SHADOW, 1, 2},
    };
    // The frame is looked up by the row's enum value, so the rows need not follow SchemeFrame
    // order. The size inset is twice the offset because it covers both sides.
    for (const Row& row : rows) fltkx::SetBoxType(row.type, framed[row.frame], row.d, row.d, row.dd, row.dd);
    fltkx::SetBoxType(FL_FLAT_BOX, flat, flatInset, flatInset, 2 * flatInset, 2 * flatInset);
}

// ---- The rendition --------------------------------------------------------

namespace {

GradientRendition& Rendition() {
    static GradientRendition rendition = {GetColor("gray"), GetColor("white"), 2, GRADIENT_DOWN, 0, 0.1};
    return rendition;
}

// Fields kept for drawing again: one per size and style, the least recently
// used going first when the total passes the budget.
constexpr size_t kCachedFieldBytes = 8u << 20;   // the largest field kept
// Room for about four of the largest fields. At three bytes a pixel, a 1920 x 1080 field takes
// 6,220,800 bytes and is kept, while 2560 x 1440 takes 11,059,200 and is drawn in parts.
constexpr size_t kFieldCacheBytes = 32u << 20;   // all fields kept

struct CachedField {
    int w, h;
    GradientStyle style;
    std::unique_ptr<PixMap> field;
};
// The front is the most recently used entry. fieldCacheBytes must stay equal to the summed row
// bytes times height of all entries, so both change together.
std::list<CachedField> fieldCache;
size_t fieldCacheBytes = 0;

// Every member of GradientStyle has to be compared; one left out would let a field of another
// style be drawn. Exact comparison of the perturbation works because it is copied unchanged from
// the rendition.
bool SameStyle(const GradientStyle& a, const GradientStyle& b) {
    return a.c1 == b.c1 && a.c2 == b.c2 && a.type == b.type && a.scatter == b.scatter &&
           a.perturbation == b.perturbation && a.texture == b.texture;
}

void ClearFieldCache() {
    fieldCache.clear();
    fieldCacheBytes = 0;
}

// The cache owns the returned field, and the pointer holds only until the next Field() or
// ClearFieldCache() call. Keeping fields also keeps random patterns steady from one redraw to the
// next. None is returned when memory runs out.
const PixMap* Field(int w, int h, const GradientStyle& style) {
    for (auto it = fieldCache.begin(); it != fieldCache.end(); ++it) {
        if (it->w == w && it->h == h && SameStyle(it->style, style)) {
            // Moves the list node to the front without copying the field.
            fieldCache.splice(fieldCache.begin(), fieldCache, it);
            return fieldCache.front().field.get();
        }
    }
    std::unique_ptr<PixMap> field(new (std::nothrow) PixMap(w, h, 3));
    if (!field || field->IsEmpty()) return nullptr;
    FillGradient(*field, w, h, 0, 0, style);
    size_t bytes = field->RowBytes() * static_cast<size_t>(h);
    while (!fieldCache.empty() && fieldCacheBytes + bytes > kFieldCacheBytes) {
        const PixMap& last = *fieldCache.back().field;
        fieldCacheBytes -= last.RowBytes() * static_cast<size_t>(last.Height());
        fieldCache.pop_back();
    }
    fieldCache.push_front(CachedField{w, h, style, std::move(field)});
    fieldCacheBytes += bytes;
    return fieldCache.front().field.get();
}

GradientStyle CurrentStyle(int type) {
    const GradientRendition& r = Rendition();
    GradientStyle style;
    style.c1 = Rgb(r.primary);
    style.c2 = Rgb(r.secondary);
    style.type = type >= 0 && type < GRADIENT_TYPE_COUNT ? type : GRADIENT_DOWN;
    style.scatter = r.scatter;
    style.perturbation = r.perturbation;
    return style;
}

// The box functions' inside and border width.
void GradientInside(int x, int y, int w, int h, Fl_Color colour) {
    if (w <= 0 || h <= 0) return;
    // The comparison is of Fl_Color values, so the same shade written as another value, such as an
    // index against an RGB colour, is filled flat.
    if (colour == Rendition().primary)
        gradient::draw_gradient(x, y, w, h, Rendition().type);
    else
        FillBoxColor(x, y, w, h, colour);
}
int GradientBorder() { return Rendition().borderWidth; }

}  // namespace

const GradientRendition& GetGradientRendition() { return Rendition(); }

void SetGradientRendition(Fl_Color primary, Fl_Color secondary, int borderWidth, int type, int scatter,
                          double perturbation) {
    GradientRendition& r = Rendition();
    r.primary = primary;
    r.secondary = secondary;
    r.borderWidth = std::max(0, std::min(127, borderWidth));
    r.type = type >= 0 && type < GRADIENT_TYPE_COUNT ? type : GRADIENT_DOWN;
    // Reduced to 0 or 1 so that equal settings compare equal in SameStyle().
    r.scatter = scatter ? 1 : 0;
    r.perturbation = std::isfinite(perturbation) ? perturbation : 0.0;
    // Frees fields made for the former settings, and makes random patterns come out anew even when
    // nothing changed.
    ClearFieldCache();
}

namespace gradient {

void draw_gradient(int x, int y, int w, int h, int type) {
    if (w <= 0 || h <= 0) return;
    int vx, vy, vw, vh;
    fl_clip_box(x, y, w, h, vx, vy, vw, vh);
    if (vw <= 0 || vh <= 0) return;
    const GradientStyle style = CurrentStyle(type);
    // Widened before multiplying, so a huge box cannot overflow int and pass as small.
    if (static_cast<size_t>(w) * static_cast<size_t>(h) * 3 <= kCachedFieldBytes) {
        if (const PixMap* field = Field(w, h, style)) {
            // Starts at the first visible pixel and steps by the full field's row length: a box at
            // x = 10 clipped from 60 starts at column 50.
            fl_draw_image(field->Location(vx - x, vy - y), vx, vy, vw, vh, 3, static_cast<int>(field->RowBytes()));
            return;
        }
    }
    // Too large to keep: the visible part alone.
    PixMap part(vw, vh, 3);
    if (part.IsEmpty()) {
        FillBoxColor(vx, vy, vw, vh, Rendition().primary);
        return;
    }
    FillGradient(part, w, h, vx - x, vy - y, style);
    fl_draw_image(part, vx, vy, vw, vh, 3, 0);
}

// Takes the whole box and insets it itself, unlike GradientInside(), whose rectangle is already
// inset. With border 2, a 100 x 30 box leaves 96 x 26.
void draw_the_box(int x, int y, int w, int h, Fl_Color colour, int type) {
    const int b = Rendition().borderWidth;
    x += b;
    y += b;
    w -= 2 * b;
    h -= 2 * b;
    if (w <= 0 || h <= 0) return;
    if (colour == Rendition().primary)
        draw_gradient(x, y, w, h, type);
    else
        FillBoxColor(x, y, w, h, colour);
}

}  // namespace gradient

// ---- The scheme -----------------------------------------------------------

namespace {

// The first six rows must match the order of the pointers in TexturedScheme::Text().
const char* const gradient_options[] = {
    "borderwidth,bd", "primary,p", "secondary,s,color", "type,t", "scatter", "perturbation,thump,ratio", "",
};

}  // namespace

// ApplyRendition() is pure virtual here and cannot be called from this constructor, so the derived
// constructor does it.
TexturedScheme::TexturedScheme(const char* name, KeywordTable options)
    : ColorScheme(name), options_(options), borderWidth_("2"), primary_(GetBackgroundColorName()),
      secondary_("white"), type_("down"), scatter_("false"), perturbation_("0") {}

OptionString* TexturedScheme::Text(int row) {
    OptionString* shared[] = {&borderWidth_, &primary_, &secondary_, &type_, &scatter_, &perturbation_};
    constexpr int count = static_cast<int>(sizeof shared / sizeof shared[0]);
    if (row < 0) return nullptr;
    // OwnText() gets the full row number, so a derived scheme's first own row is 6.
    return row < count ? shared[row] : OwnText(row);
}

// Gives 1 for no name, 4 for a name not in the table, 0 for a known name without a value, and 3
// once the text is stored.
int TexturedScheme::Set(const char* name, const char* value) {
    if (!name) return 1;
    OptionString* text = Text(FindOption(name, options_));
    if (!text) return 4;
    if (!value) return 0;
    *text = value;
    // Passes the clamped number rather than the text, so "200" sets a frame border of 127.
    if (text == &borderWidth_) SetFrameBorderWidth(GetBorderWidth());
    if (text == &primary_) SetBackgroundColorName(value);
    ApplyRendition();
    return 3;
}

const char* TexturedScheme::Get(const char* name) {
    OptionString* text = name ? Text(FindOption(name, options_)) : nullptr;
    return text ? text->GetValue() : nullptr;
}

int TexturedScheme::GetBorderWidth() const { return BorderWidthValue(borderWidth_); }
Fl_Color TexturedScheme::GetPrimaryColor() const { return GetColor(primary_); }
Fl_Color TexturedScheme::GetSecondaryColor() const { return GetColor(secondary_); }
int TexturedScheme::IsScattered() const { return BoolValue(scatter_); }
double TexturedScheme::GetRatio() const { return RatioValue(perturbation_); }

GradientScheme::GradientScheme(const char* name) : TexturedScheme(name, gradient_options) {
    // The installed functions read the rendition each time they draw, so later option changes need
    // no new installation.
    InstallSchemeBoxes<GradientInside, GradientBorder>(0);
    ApplyRendition();
    // Has to follow the box installation, which sets the up and down insets to 3, 3, 6, 6; the
    // starting width of 2 turns them into 2, 2, 4, 4.
    SetFrameBorderWidth(GetBorderWidth());
    AddOptionTable(gradient_options);
}

void GradientScheme::ApplyRendition() {
    SetGradientRendition(GetPrimaryColor(), GetSecondaryColor(), GetBorderWidth(), GetGradientType(), IsScattered(),
                         GetRatio());
}

int GradientScheme::GetGradientType() const {
    // The row found is the type itself, so gradient_types must stay in GradientType order: "left"
    // is row 5, GRADIENT_LEFT.
    int row = FindOption(TypeText(), gradient_types);
    return row < 0 ? GRADIENT_DOWN : row;
}



}  // namespace brennic
