// The Vu command: a level meter of ten segments (five green, three yellow,
// two red), horizontal filling from the left or vertical filling from the
// bottom, linear or logarithmic, whose range can follow the values.
#pragma once
#include "core/bases.h"
#include "core/commands.h"
#include "widgets/widgetkind.h"

namespace brennic {

// Where a value stands on a meter: the segment at its level (0 to 9; -1 lights
// none, 10 all ten) and the part of that segment it reaches (0 to 1). The
// level is ((value - minimum) / range) * 10, or on a logarithmic meter
// log10(value) / log10(range) * 10, truncated toward 0; the fraction is
// always reckoned linearly. A range below 1e-6 shows nothing (level -1); a
// logarithmic meter lights none for a value of 0 or below and reckons the
// level linearly for a range of 1 or less, where no logarithmic scale exists.
struct VuLevel {
    int level;
    double fraction;
};
VuLevel ComputeVuLevel(double value, double minimum, double range, int logScale);

// A float as the meter keeps it: held to the float range, 0 for a text that
// is no number.
float VuNumber(const char* text);

// The FLTK side, also the meter part of the spike chart (made there without
// an owner).
class Fl_Vu_Meter : public BoxBase {
public:
    Fl_Vu_Meter(WidgetBase* owner, int x, int y, int w, int h, const char* label = nullptr);

    // The setters answer nonzero when a stored value changed.
    // With autoscale on, the range grows to take the value.
    int Value(float v);
    // The maximum or minimum; autoscale goes on when the range becomes 0,
    // off otherwise.
    int Max(float v);
    int Min(float v);
    int Orientation(int o);
    int LogScale(int flag);
    int AutoScale(int flag);
    float Value() const { return value_; }
    float Max() const { return maximum_; }
    float Min() const { return minimum_; }
    // maximum - minimum, reckoned in double (it can pass the float range).
    double Range() const { return double(maximum_) - double(minimum_); }
    int Orientation() const { return orientation_; }
    int LogScale() const { return logScale_; }
    int AutoScale() const { return autoscale_; }
    int IsHorizontal() const;

    // The colour of segment i.
    static Fl_Color ColorLevel(int i);

protected:
    void draw() override;

private:
    float value_ = 0;
    float maximum_ = -1e13f;
    float minimum_ = 1e13f;
    int orientation_;
    int logScale_ = 0;
    int autoscale_ = 1;
};

// Class "Vu", width 200, a black background, an empty label.
class VuWidget : public WidgetKind<Fl_Vu_Meter> {
public:
    VuWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
};

}  // namespace brennic
