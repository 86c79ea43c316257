// The package's rotary knob: a shaded knob with a drop shadow, a rim, a tick
// scale (linear, or logarithmic over one to three decades) and a dot or line
// cursor.
//
// Angles are degrees clockwise from straight down, as for the dial: the
// value runs from angle1 (the minimum) to angle2 (the maximum); when angle1
// is the larger the knob turns the other way.
//
// This file uses FLTK only, never Tcl.
#pragma once
#include <FL/Enumerations.H>
#include <FL/Fl_Valuator.H>

namespace brennic::fltkx {

class Knob : public ::Fl_Valuator {
public:
    // Types: bit value 4 a line cursor (else a dot), the low two bits the
    // decades of a logarithmic scale (0: linear).
    enum { DOT_LIN = 0, DOT_LOG_1 = 1, DOT_LOG_2 = 2, DOT_LOG_3 = 3, LINE_LIN = 4, LINE_LOG_1 = 5, LINE_LOG_2 = 6,
           LINE_LOG_3 = 7 };

    // Dot cursor, linear scale, cursor 0.3 of the radius, 10 tick
    // intervals, angles 35 and 325.
    Knob(int x, int y, int w, int h, const char* label = nullptr);

    int handle(int event) override;

    int type() const { return type_; }
    // No redraw.
    void type(int t) { type_ = t; }
    // The cursor's size in percent of the radius, held to 5..100.
    void cursor(int percent);
    double cursor_size() const { return cursorSize_; }
    // The number of intervals of the linear scale, held to 0..31.
    void scaleticks(int n);
    int scaleticks() const { return scaleTicks_; }
    short angle1() const { return angle1_; }
    void angle1(short a) { angle1_ = a; }
    short angle2() const { return angle2_; }
    void angle2(short a) { angle2_ = a; }
    void angles(short a1, short a2) {
        angle1_ = a1;
        angle2_ = a2;
    }

    // The angle of the current value; angle1 when the range has no width or
    // the angle is not finite.
    double value_angle() const;
    // The value for a pointer at (mx, my) from the knob's centre, y down,
    // before rounding and clamping; the current value at the centre itself.
    double value_at(int mx, int my) const;
    // The drawing colour: r, g, b each moved by `offset` and held to 0..255.
    static void shadow(int offset, unsigned char r, unsigned char g, unsigned char b);

protected:
    void draw() override;
    // The ticks of the scale in the square (ox, oy, side); the number of
    // tick lines drawn.
    int draw_scale(int ox, int oy, int side);
    void draw_cursor(int ox, int oy, int side);

private:
    int type_ = DOT_LIN;
    float cursorSize_ = 0.3f;
    int scaleTicks_ = 10;
    short angle1_ = 35;
    short angle2_ = 325;
};

}  // namespace brennic::fltkx
