// The package's dial: FLTK's rotary valuator with a face of its own. Around
// the pointer it draws a grooved face with a tick every 22.5 degrees, the
// value as a percentage in the centre and, for the dot pointer, a short arc
// trailing behind the pointer.
//
// Angles are degrees clockwise from straight down (0 down, 90 left, 180 up,
// 270 right); the value runs from angle1 (the minimum) to angle2 (the
// maximum), which may be reversed. Types, read from the low byte: 0 dot
// pointer, 1 line pointer, 2 filled sector.
//
// FLTK's dial keeps its drawing and event code behind non-virtual members,
// so this class declares its own draw(X, Y, W, H) and handle(e, X, Y, W, H):
// the names hide the stock ones, and the virtual draw() and handle(int)
// reach only these.
//
// This file is shared with the cursor editor: it uses FLTK only, never Tcl.
#pragma once
#include <FL/Enumerations.H>
#include <FL/Fl_Dial.H>

namespace brennic::fltkx {

class Dial : public ::Fl_Dial {
public:
    // Oval box, selection colour 8, angles 45 and 315, dot pointer.
    Dial(int x, int y, int w, int h, const char* label = nullptr);

    int handle(int event) override;
    // The events on a dial occupying (X, Y, W, H): push and drag move the
    // value to the pointer's angle, release ends the change, enter and
    // leave are taken.
    int handle(int event, int X, int Y, int W, int H);

    // The angle of the current value. A range of zero width, or a value
    // whose angle is not finite, gives angle1.
    double value_angle() const;
    // The value for the pointer at dial angle `a` (unwrapped to within half
    // a turn of the current value's angle), before rounding and clamping.
    double value_at_angle(double a) const;
    // The percentage shown in the centre: value * 100 rounded half up,
    // held to the range of an int.
    int percent() const;

protected:
    void draw() override;
    void draw(int X, int Y, int W, int H);
};

// The dial's angle for a pointer at (dx, dy) from the centre, y down:
// 270 minus the mathematical angle of (dx, -dy), in degrees.
double DialPointerAngle(int dx, int dy);
// `a` moved by whole turns to within 180 degrees of `o` (to o - 180 when it
// lies exactly half a turn below).
double UnwrapAngle(double a, double o);

// The face: a pie in `c` with rings in colours 45, 52 and 45, and the ticks
// from a1 to a2 in colour 45. Answers the number of ticks drawn.
int DialFace(short a1, short a2, int x, int y, int w, int h, Fl_Color c);
// The dial angles of the ticks from a1 to a2: every 22.5 degrees, always an
// even number of them.
int DialTickCount(short a1, short a2);
// Tick i at `angle` (in screen degrees, 0 right, 90 down) on radius r:
// the outer point (x1, y1) and the inner one at r - 6 for even ticks, r - 3
// for odd ones, relative to the centre.
void ComputePositions(int i, double angle, double r, int& x1, int& y1, int& x2, int& y2);
// A line from (x1, y1) to (x2, y2) in the current colour.
void DrawLines(int x1, int y1, int x2, int y2);

}  // namespace brennic::fltkx
