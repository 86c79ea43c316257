// The ProgressBar command.
#include "charts/progressbar.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <cmath>
#include <cstdio>

#include "events/values.h"

namespace brennic {

namespace {

// The widget's own value of pi, and degrees to radians with it.
constexpr double kPi = 3.14159;
// Used in both directions by the phase option, so a phase given in degrees reads back in degrees
// while phase_ holds radians.
constexpr double kRadiansPerDegree = kPi / 180;

// The row number becomes method_, which blend_factor compares with kSine and kCosine, so the order
// must match those constants. A name after the comma is a second spelling.
const char* const methods[] = {"linear,l", "sine,s", "cosine,c", ""};

}  // namespace

// ---- The FLTK side --------------------------------------------------------------

ProgressBar::ProgressBar(int x, int y, int w, int h, const char* label) : Fl_Box(x, y, w, h, label) {}

// A value outside the range is dropped and the old one kept; NaN fails both comparisons and is
// dropped too. To move to a value beyond the present limit, raise the limit first: with a limit of
// 100, 150 has no effect.
void ProgressBar::Value(float v) {
    if (v >= minimum_ && v <= limit_) value_ = v;
}

int ProgressBar::Method(const char* name) {
    int row = name ? FindOption(name, methods) : -1;
    if (row >= 0) method_ = row;
    return row;
}

const char* ProgressBar::Method() const { return method_ >= 0 && method_ <= 2 ? methods[method_] : "unknown"; }

float ProgressBar::blend_factor(float i, float n) const {
    float t = n != 0 ? i / n : 0;
    switch (method_) {
        case kSine:
            return std::fabs(std::sin(static_cast<float>(2 * period_ * kPi * t + phase_)));
        case kCosine:
            return std::fabs(std::cos(static_cast<float>(2 * period_ * kPi * t + phase_)));
        default:
            return t;
    }
}

void ProgressBar::draw_gradient(int X, int Y, int W, int H) {
    fl_draw_box(FL_UP_FRAME, X, Y, W, H, color());
    // The frame is drawn first, then its thickness is taken off so that the colour lines stay
    // inside it.
    X += Fl::box_dx(FL_UP_FRAME);
    Y += Fl::box_dy(FL_UP_FRAME);
    W -= Fl::box_dw(FL_UP_FRAME);
    H -= Fl::box_dh(FL_UP_FRAME);
    // fl_color_average expects a weight from 0 to 1, where 1 is all primary_ and 0 all secondary_.
    auto weight = [](float f) { return f < 0 ? 0.0f : f > 1 ? 1.0f : f; };
    if (orientation_) {
        for (int i = 0; i <= W; ++i) {
            // Divides by the full widget width, not the bar's, so a place keeps its colour while
            // the bar grows. In a widget 200 wide, step 50 is a quarter primary under the linear
            // method at any value.
            fl_color(fl_color_average(primary_, secondary_, weight(blend_factor(float(i), float(w())))));
            fl_line(X + i, Y, X + i, Y + H);
        }
    } else {
        // Runs from the bottom up, the way a vertical bar fills.
        for (int i = 0; i <= H; ++i) {
            fl_color(fl_color_average(primary_, secondary_, weight(blend_factor(float(i), float(h())))));
            fl_line(X, Y + H - i, X + W, Y + H - i);
        }
    }
}

// The part of the range that the value covers, not held to 0 to 1: a value of 80 over a minimum of
// 0 and a range of 50 gives 1.6. An empty, reversed, NaN or infinite range gives 0.
float ProgressBar::Fraction() const {
    float range = Range();
    if (!(range > 0) || !std::isfinite(range)) return 0;
    float f = (value_ - minimum_) / range;
    return std::isfinite(f) ? f : 0;
}

// The size of the sliding block is the number of pixels per unit of the range, with 8 as the
// fallback when that is 3 or less. A length of 200 over a range of 100 gives 2, so 8; over a range
// of 20 it gives 10.
int ProgressBar::Block() const {
    float range = Range();
    double length = orientation_ ? w() : h();
    double a = range > 0 ? std::trunc(length / range) : 0;
    if (!(a > 3) || !std::isfinite(a)) return 8;
    // A tiny range would make the block wider than the widget.
    return int(a > length ? length : a);
}

void ProgressBar::draw() {
    int X = x(), Y = y(), W = w(), H = h();
    float f = Fraction();
    int a = Block();
    int half = a / 2;
    draw_box();
    // A value left outside a changed range is drawn from its fraction, but
    // never past the widget's own rectangle.
    float shown = f > 1 ? 1 : f;
    // Draws nothing until the fraction reaches one pixel of the width, 0.005 at 200 wide. Testing
    // W first avoids a division by zero.
    if (W > 0 && f >= 1.0f / W) {
        // The sliding block can reach past either end of the bar, and the clip cuts it there.
        fl_push_clip(X, Y, W, H);
        if (gradient_) {
            if (orientation_) {
                draw_gradient(X, Y, int(W * shown), H);
            } else {
                // The y axis points down, so a bar of length l that grows from the bottom starts
                // at Y + H - l.
                int l = int(H * shown);
                draw_gradient(X, Y + H - l, W, l);
            }
        } else if (orientation_) {
            int l = int(W * shown);
            if (filled_) {
                fl_draw_box(FL_UP_BOX, X, Y, l, H, selection_color());
            } else {
                // Centres the block on the end of the bar: with W 200, a 8 and half the range, l
                // is 100 and the block covers 96 to 104. At the full range it would cover 196 to
                // 204, and the next line moves it back to 192.
                int left = X + l - a + half;
                if (left + a > X + W) left = X + W - a;
                fl_draw_box(FL_UP_BOX, left, Y, a, H, selection_color());
            }
        } else {
            // The vertical block is centred on the level too: for H 40, a 8 and half the range it
            // covers 16 to 24. At the ends it is cut by the clip, not moved.
            int l = int(H * shown);
            if (filled_)
                fl_draw_box(FL_UP_BOX, X, Y + H - l, W, l, selection_color());
            else
                fl_draw_box(FL_UP_BOX, X, Y + H - l - half, W, a, selection_color());
        }
        fl_pop_clip();
    }
    fl_font(FL_HELVETICA, H < 12 ? H : 12);
    // Uses f and not shown, so a value left beyond the range can read 160%. The number is cut, not
    // rounded: a fraction of 0.999 reads 99%.
    if (percent_) {
        // Held to what an int can show, for a value far outside the range.
        double percent = std::trunc(f * 100.0f);
        // Converting a double beyond the range of int is undefined, so the limits come before the
        // cast.
        if (percent > 2e9) percent = 2e9;
        if (percent < -2e9) percent = -2e9;
        // The longest text is "-2000000000%", 12 characters and the terminator.
        char text[16];
        snprintf(text, sizeof text, "%d%%", int(percent));
        fl_color(labelcolor());
        fl_draw(text, X, Y, W, H, FL_ALIGN_CENTER, nullptr, 1);
    }
    draw_label();
}

// ---- The widget object ----------------------------------------------------------

namespace {

using Side = ProgressBarSide;

// Formats into the caller's string. %g keeps six significant digits, so 1234567 reads back as
// 1.23457e+06.
const char* Number(DynamicString& r, double v) { return r.Set("%g", v); }

// Passes an option on to the owning widget under its standard name. The indicator colour arrives
// this way as the selection colour that draw uses. Without an owner nothing happens.
void SetStandard(Side& s, const char* option, const char* text) {
    if (WidgetBase* owner = s.GetWidget()) owner->SetWidgetOption(option, text);
}

// The trough and indicator rows have no getter, because their colours are kept by the standard
// options and not here.
const KindOption<Side> progress_options[] = {
    {"value,v", "0", [](Side& s, const char* t) { s.Value(float(NumberValue(t))); },
     [](Side& s, DynamicString& r) { return Number(r, s.Value()); }},
    {"limit,maximum,max", "100.0", [](Side& s, const char* t) { s.Max(float(NumberValue(t))); },
     [](Side& s, DynamicString& r) { return Number(r, s.Max()); }},
    {"troughcolor,tc", "gray", [](Side& s, const char* t) { SetStandard(s, "background", t); }},
    {"indicator,indicatorcolor,ic", "green", [](Side& s, const char* t) { SetStandard(s, "selectioncolor", t); }},
    {"percent", "true", [](Side& s, const char* t) { s.Percent(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.Percent()); }},
    {"gradient,g", "false", [](Side& s, const char* t) { s.Gradient(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.Gradient()); }},
    {"primary,p", "red", [](Side& s, const char* t) { s.Primary(GetColor(t)); },
     [](Side& s, DynamicString&) { return GetColorName(s.Primary()); }},
    {"secondary,s", "blue", [](Side& s, const char* t) { s.Secondary(GetColor(t)); },
     [](Side& s, DynamicString&) { return GetColorName(s.Secondary()); }},
    {"orientation,o", "horizontal", [](Side& s, const char* t) { s.Orientation(GetOrientation(t)); },
     [](Side& s, DynamicString&) { return GetOrientationName(s.Orientation()); }},
    {"minimum,min", "0.0", [](Side& s, const char* t) { s.Min(float(NumberValue(t))); },
     [](Side& s, DynamicString& r) { return Number(r, s.Min()); }},
    {"filled,fill,f", "1", [](Side& s, const char* t) { s.Filled(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.Filled()); }},
    {"method,m", "linear", [](Side& s, const char* t) { s.Method(t); },
     [](Side& s, DynamicString&) { return s.Method(); }},
    {"phase,ph", "0", [](Side& s, const char* t) { s.Phase(float(NumberValue(t) * kRadiansPerDegree)); },
     [](Side& s, DynamicString& r) { return r.Set("%.1f", s.Phase() / kRadiansPerDegree); }},
    {"period,pd", "0.5", [](Side& s, const char* t) { s.Period(float(NumberValue(t))); },
     [](Side& s, DynamicString& r) { return r.Set("%.2f", double(s.Period())); }},
    {""},
};

}  // namespace

ProgressBarWidget::ProgressBarWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetKind(interp, registry, path, StandardWidgetCommand, progress_options) {
    width = 200;
    SetLabel("%s", "");
    SetClass("ProgressBar");
}

int ProgressBarWidget::Create(int argc, const char* argv[]) {
    // Sunken unless the command line gives a relief.
    InitializeStandardValue("relief", "sunken");
    // Runs after the default is set, so that a relief in argv can still replace it.
    return WidgetKind::Create(argc, argv);
}

int ProgressBarCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<ProgressBarWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
