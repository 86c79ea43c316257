// The ProgressBar command: a horizontal or vertical bar showing where a
// value stands between a minimum and a limit, filled up to the value or as
// a marker one block wide, in one colour or as a colour ramp whose blend
// follows a linear, sine or cosine curve, with the percentage in the middle.
#pragma once
#include <FL/Fl_Box.H>

#include "core/commands.h"
#include "core/wrapper.h"
#include "widgets/widgetkind.h"

namespace brennic {

// The FLTK side; this class uses FLTK only, never Tcl.
class ProgressBar : public Fl_Box {
public:
    enum Method { kLinear = 0, kSine = 1, kCosine = 2 };

    ProgressBar(int x, int y, int w, int h, const char* label = nullptr);

    float Value() const { return value_; }
    // Taken only when it lies within minimum .. limit.
    void Value(float v);
    float Max() const { return limit_; }
    void Max(float v) { limit_ = v; }
    float Min() const { return minimum_; }
    void Min(float v) { minimum_ = v; }
    float Range() const { return limit_ - minimum_; }
    // Radians.
    float Phase() const { return phase_; }
    void Phase(float v) { phase_ = v; }
    // Blend cycles over the bar's whole length.
    float Period() const { return period_; }
    void Period(float v) { period_ = v; }
    int Percent() const { return percent_; }
    void Percent(int v) { percent_ = v; }
    int Filled() const { return filled_; }
    void Filled(int v) { filled_ = v; }
    int Gradient() const { return gradient_; }
    void Gradient(int v) { gradient_ = v; }
    // 1 horizontal, 0 vertical.
    int Orientation() const { return orientation_; }
    void Orientation(int v) { orientation_ = v; }
    Fl_Color Primary() const { return primary_; }
    void Primary(Fl_Color c) { primary_ = c; }
    Fl_Color Secondary() const { return secondary_; }
    void Secondary(Fl_Color c) { secondary_ = c; }
    // The method with the name as an alias: its index, or -1 (and the method
    // unchanged) when there is none.
    int Method(const char* name);
    // The method's whole entry, for example "linear,l".
    const char* Method() const;

    // The weight of the primary colour at i of n.
    float blend_factor(float i, float n) const;
    // The colour ramp in the rectangle, inside an up frame.
    void draw_gradient(int X, int Y, int W, int H);

    // The fraction of the range the value stands at; 0 for an empty or
    // reversed range.
    float Fraction() const;
    // The block size of the marker along the bar.
    int Block() const;

protected:
    void draw() override;

private:
    float value_ = 0;
    float limit_ = 100.0f;
    float minimum_ = 0;
    float phase_ = 0;
    float period_ = 0.5f;
    int percent_ = 1;
    int filled_ = 1;
    Fl_Color primary_ = FL_RED;
    Fl_Color secondary_ = FL_BLUE;
    int gradient_ = 0;
    int orientation_ = 0;
    int method_ = kLinear;
};

using ProgressBarSide = WidgetWrapper<ProgressBar>;

// Class "ProgressBar", width 200, an empty label, relief sunken; no callback.
class ProgressBarWidget : public WidgetKind<ProgressBarSide> {
public:
    ProgressBarWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    int Create(int argc, const char* argv[]) override;
};

}  // namespace brennic
