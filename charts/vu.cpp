// The Vu command.
#include "charts/vu.h"

#include <FL/fl_draw.H>

#include <cmath>

#include "charts/chart.h"
#include "core/brennic.h"
#include "events/values.h"
#include "widgets/valuators.h"

namespace brennic {

namespace {

// Turns a value into a count of lit segments plus a part of the next one, and paints them as a
// coloured bar along or up the client area. The setters keep the value, limits and flags and
// report whether something changed; Value may also widen the limits while autoscaling is on. Each
// draw computes the level afresh from that state, so no derived level can go stale. Setting a
// limit rewrites the autoscale flag, which makes the order of those calls matter.
constexpr int kSegments = 10;
// Ranges below this show no level.
constexpr double kSmallestRange = 1e-6;

}  // namespace

// With limits 0 and 100, a value of 37 gives level 3 and fraction 0.7: segments 0 to 2 are full
// and segment 3 is partly drawn. Level 10 means all ten are full, and level -1 means that nothing
// is drawn.
VuLevel ComputeVuLevel(double value, double minimum, double range, int logScale) {
    VuLevel none{-1, 0};
    // The negated test also rejects a NaN range, and a reversed range fails it because it is
    // negative.
    if (!(range >= kSmallestRange) || !std::isfinite(range)) return none;
    double level;
    // The logarithm of the range is the divisor, and it is zero at 1 and negative below, so such
    // ranges use the linear formula even with logScale set. On a range of 100, a value of 10 gives
    // 1 / 2 * 10 = level 5.
    if (logScale && range > 1) {
        if (!(value > 0)) return none;
        level = std::log10(value) / std::log10(range) * kSegments;
    } else {
        level = (value - minimum) / range * kSegments;
    }
    // NaN would slip through both comparisons below, and converting it or a number too large for
    // an int is undefined, so the test and the limits must come before the cast.
    if (std::isnan(level)) return none;
    if (level < -1) level = -1;
    if (level > kSegments) level = kSegments;
    VuLevel r{static_cast<int>(level), 0};
    double segment = range / kSegments;
    double f = ((value - minimum) - r.level * segment) / segment;
    r.fraction = std::isnan(f) ? 0 : f < 0 ? 0 : f > 1 ? 1 : f;
    return r;
}

float VuNumber(const char* text) { return static_cast<float>(ChartValue(FiniteNumber(text))); }

// ---- The FLTK side --------------------------------------------------------------

Fl_Vu_Meter::Fl_Vu_Meter(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : BoxBase(owner, x, y, w, h, label), orientation_(GetOrientation("horizontal")) {}

// Autoscaling only widens the limits: 120 on a meter of 0 to 100 moves the maximum to 120, and
// later smaller values do not bring it back. A repeated value still counts as a change when it
// moves a limit.
int Fl_Vu_Meter::Value(float v) {
    int changed = v != value_;
    value_ = v;
    if (autoscale_) {
        if (v > maximum_) {
            maximum_ = v;
            changed = 1;
        }
        if (v < minimum_) {
            minimum_ = v;
            changed = 1;
        }
    }
    return changed;
}

// An explicit limit switches autoscaling off, unless Range() is 0 afterwards, in which case it is
// switched on. A caller who wants both limits and autoscaling must call AutoScale after Max and
// Min.
int Fl_Vu_Meter::Max(float v) {
    int changed = v != maximum_;
    maximum_ = v;
    autoscale_ = Range() == 0 ? 1 : 0;
    return changed;
}

int Fl_Vu_Meter::Min(float v) {
    int changed = v != minimum_;
    minimum_ = v;
    autoscale_ = Range() == 0 ? 1 : 0;
    return changed;
}

int Fl_Vu_Meter::Orientation(int o) {
    int changed = o != orientation_;
    orientation_ = o;
    return changed;
}

int Fl_Vu_Meter::LogScale(int flag) {
    int changed = flag != logScale_;
    logScale_ = flag;
    return changed;
}

int Fl_Vu_Meter::AutoScale(int flag) {
    int changed = flag != autoscale_;
    autoscale_ = flag;
    return changed;
}

// An orientation other than horizontal is drawn as vertical.
int Fl_Vu_Meter::IsHorizontal() const { return orientation_ == GetOrientation("horizontal"); }

Fl_Color Fl_Vu_Meter::ColorLevel(int i) {
    // The colours are looked up once, on the first call, and kept for all meters. Segments 0 to 4
    // are green, 5 to 7 yellow, 8 and 9 red.
    static const Fl_Color green = GetColor("green"), yellow = GetColor("yellow"), red = GetColor("red");
    return i < 5 ? green : i < 8 ? yellow : red;
}

void Fl_Vu_Meter::draw() {
    WidgetTreeGuard lock;
    BoxBase::draw();
    VuLevel at = ComputeVuLevel(value_, minimum_, Range(), logScale_);
    // The box is already painted here, so a meter without a level shows as an empty box.
    if (at.level < 0) return;
    int cx = ClientX(), cy = ClientY(), cw = ClientWidth(), ch = ClientHeight();
    // In a very small widget the segment sizes become zero or negative; both helpers then draw
    // nothing.
    auto filled = [](int x, int y, int w, int h) {
        if (w > 0 && h > 0) fl_rectf(x, y, w, h);
    };
    auto outline = [](int x, int y, int w, int h) {
        if (w > 0 && h > 0) fl_rect(x, y, w, h);
    };
    if (IsHorizontal()) {
        // A client width of 200 gives segments 20 apart, 18 wide and 10 thick, with the thickness
        // cut to the height less 4. The division drops the remainder, so up to 9 pixels at the end
        // stay unused.
        int seg = cw / kSegments;
        int thickness = seg / 2;
        if (thickness > ch - 4) thickness = ch - 4;
        int x = cx + 2, y = cy + (ch - thickness) / 2;
        for (int i = 0; i < kSegments; ++i, x += seg) {
            fl_color(ColorLevel(i));
            if (i < at.level)
                filled(x, y, seg - 2, thickness);
            else if (i == at.level)
                outline(x, y, static_cast<int>((seg - 2) * at.fraction), thickness);
        }
    } else {
        int seg = ch / kSegments;
        int thickness = seg / 2;
        if (thickness > cw - 4) thickness = cw - 4;
        // The vertical bar starts at the bottom and bottom moves up by one segment each turn, so
        // the partial segment grows upward from its lower edge.
        int x = cx + (cw - thickness) / 2, bottom = cy + ch - 2;
        for (int i = 0; i < kSegments; ++i, bottom -= seg) {
            fl_color(ColorLevel(i));
            if (i < at.level)
                filled(x, bottom - seg, thickness, seg - 2);
            else if (i == at.level)
                outline(x, bottom - static_cast<int>(seg * at.fraction) - 2, thickness,
                        static_cast<int>((seg - 2) * at.fraction));
        }
    }
}

// ---- The widget object ----------------------------------------------------------

namespace {

using Side = Fl_Vu_Meter;

const char* Level(DynamicString& r, float v) { return r.Set("%.2f", double(v)); }

// The autoscale row stands after both limits: applied in this order, its text has the last word
// over the flag that Max and Min rewrite.
const KindOption<Side> vu_options[] = {
    {"value", "0.0", [](Side& m, const char* t) { m.Value(VuNumber(t)); },
     [](Side& m, DynamicString& r) { return Level(r, m.Value()); }},
    {"orientation,orient,o", "horizontal", [](Side& m, const char* t) { m.Orientation(GetOrientation(t)); },
     [](Side& m, DynamicString&) { return GetOrientationName(m.Orientation()); }},
    {"maximum,max", "100.0", [](Side& m, const char* t) { m.Max(VuNumber(t)); },
     [](Side& m, DynamicString& r) { return Level(r, m.Max()); }},
    {"minimum,min", "0.0", [](Side& m, const char* t) { m.Min(VuNumber(t)); },
     [](Side& m, DynamicString& r) { return Level(r, m.Min()); }},
    {"logscale,log", "false", [](Side& m, const char* t) { m.LogScale(BoolValue(t)); },
     [](Side& m, DynamicString&) { return BooleanName(m.LogScale()); }},
    {"autoscale,auto", "true", [](Side& m, const char* t) { m.AutoScale(BoolValue(t)); },
     [](Side& m, DynamicString&) { return BooleanName(m.AutoScale()); }},
    {""},
};

}  // namespace

VuWidget::VuWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetKind(interp, registry, path, StandardWidgetCommand, vu_options) {
    background = static_cast<int>(GetColor("black"));
    width = 200;
    SetLabel("%s", "");
    SetClass("Vu");
}

int VuCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<VuWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
