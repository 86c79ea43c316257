// The package's dial: face, ticks, percentage and pointer.
#include "dial.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <climits>
#include <cmath>
#include <cstdio>

namespace brennic::fltkx {

namespace {

constexpr double kDegToRad = 0.017453277777777776;  // 3.14159 / 180
constexpr double kTickStep = 22.5;
constexpr Fl_Color kRingColor = 45;
constexpr Fl_Color kGrooveColor = 52;
constexpr Fl_Color kTrailColor = 47;

// An angle more than two turns away from angle1 is drawn the same modulo a
// turn, kept beyond a full turn on its side: the pointer stands where it
// would, the filled sector stays full, and the arc functions get angles
// that fit their integer units.
double DrawnAngle(double angle, double a1) {
    double d = angle - a1;
    if (std::fabs(d) <= 720) return angle;
    return a1 + std::fmod(d, 360.0) + std::copysign(360.0, d);
}

}  // namespace

Dial::Dial(int x, int y, int w, int h, const char* label) : ::Fl_Dial(x, y, w, h, label) {
    box(FL_OVAL_BOX);
    selection_color(static_cast<Fl_Color>(8));
    angles(45, 315);
}

double Dial::value_angle() const {
    double a1 = angle1();
    double range = maximum() - minimum();
    if (range == 0) return a1;
    double angle = (angle2() - a1) * (value() - minimum()) / range + a1;
    return std::isfinite(angle) ? angle : a1;
}

int Dial::percent() const {
    double p = value() * 100 + 0.5;
    if (std::isnan(p)) return 0;
    if (p >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (p <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(std::trunc(p));
}

double DialPointerAngle(int dx, int dy) { return 270 - std::atan2(static_cast<double>(-dy), dx) * 180 / M_PI; }

double UnwrapAngle(double a, double o) {
    // The same as adding or taking whole turns while a lies more than half a
    // turn away, in one step however far apart they are.
    double d = std::fmod(a - o, 360.0);
    if (d < -180) d += 360;
    if (d > 180) d -= 360;
    return o + d;
}

double Dial::value_at_angle(double a) const {
    a = UnwrapAngle(a, value_angle());
    double a1 = angle1(), a2 = angle2();
    if (a1 < a2 ? a <= a1 : a >= a1) return minimum();
    if (a1 < a2 ? a >= a2 : a <= a2) return maximum();
    return minimum() + (maximum() - minimum()) * (a - a1) / (a2 - a1);
}

int Dial::handle(int event) { return handle(event, x(), y(), w(), h()); }

int Dial::handle(int event, int X, int Y, int W, int H) {
    switch (event) {
    case FL_PUSH:
        handle_push();
        [[fallthrough]];
    case FL_DRAG: {
        int dx = Fl::event_x() - X - W / 2;
        int dy = Fl::event_y() - Y - H / 2;
        if (!dx && !dy) return 1;
        double v = value_at_angle(DialPointerAngle(dx, dy));
        // The callback may run in here and destroy the dial: nothing of it
        // is touched afterwards.
        handle_drag(clamp(round(v)));
        return 1;
    }
    case FL_ENTER:
    case FL_LEAVE:
        return 1;
    case FL_RELEASE:
        handle_release();
        return 1;
    default:
        return 0;
    }
}

void Dial::draw() {
    draw(x(), y(), w(), h());
    draw_label();
}

void Dial::draw(int X, int Y, int W, int H) {
    Fl_Boxtype b = box();
    int a1 = angle1();
    if (damage() & FL_DAMAGE_ALL) {
        draw_box(b, X, Y, W, H, color());
        DialFace(angle1(), angle2(), X + Fl::box_dx(b), Y + Fl::box_dy(b), W - Fl::box_dw(b), H - Fl::box_dh(b),
                 color());
    }
    X += Fl::box_dx(b);
    Y += Fl::box_dy(b);
    W -= Fl::box_dw(b);
    H -= Fl::box_dh(b);
    double angle = DrawnAngle(value_angle(), a1);

    if ((type() & 0xff) == FL_FILL_DIAL) {
        // Round boxes of the newer kinds get a black outline one pixel out.
        bool outline = b > _FL_ROUND_UP_BOX && Fl::box_dx(b) != 0;
        if (outline) {
            X -= 1;
            Y -= 1;
            W += 2;
            H += 2;
        }
        fl_color(color());
        fl_pie(X, Y, W - 1, H - 1, 270 - a1, angle > a1 ? 630 - angle : -90 - angle);
        fl_color(selection_color());
        fl_pie(X, Y, W - 1, H - 1, 270 - angle, 270 - a1);
        if (outline) {
            fl_color(FL_BLACK);
            fl_arc(X, Y, W, H, 0, 360);
        }
        return;
    }

    if (!(damage() & FL_DAMAGE_ALL)) DialFace(angle1(), angle2(), X, Y, W, H, color());

    // The percentage, centred on the extent of three digits.
    char text[16];
    snprintf(text, sizeof text, "%d%%", percent());
    fl_font(labelfont(), labelsize());
    int tw = 0, th = 0;
    fl_measure("000", tw, th);
    fl_color(FL_BLACK);
    fl_draw(text, X + W / 2 - tw / 2, Y + H / 2 - th / 2, tw, th, FL_ALIGN_INSIDE);

    // The pointer: filled in the label colour, outlined in black.
    fl_push_matrix();
    fl_translate(X + W / 2 - .5, Y + H / 2 - .5);
    fl_scale(W - 1, H - 1);
    fl_rotate(45 - angle);
    for (int pass = 0; pass < 2; ++pass) {
        fl_color(pass == 0 ? labelcolor() : FL_BLACK);
        if (pass == 0)
            fl_begin_polygon();
        else
            fl_begin_loop();
        if (type() & 0xff) {
            fl_vertex(0.0, 0.0);
            fl_vertex(-0.04, 0.0);
            fl_vertex(-0.25, 0.25);
            fl_vertex(0.0, 0.04);
        } else {
            fl_circle(-0.20, 0.20, 0.07);
        }
        if (pass == 0)
            fl_end_polygon();
        else
            fl_end_loop();
    }
    fl_pop_matrix();

    // The dot pointer trails three arcs once it is clear of the start.
    if ((type() & 0xff) == FL_NORMAL_DIAL && angle - a1 > 15) {
        fl_color(kTrailColor);
        for (int i = 0; i < 3; ++i) {
            int aw = W - 38 - 2 * i, ah = H - 38 - 2 * i;
            if (aw <= 0 || ah <= 0) break;
            fl_arc(X + 19 + i, Y + 19 + i, aw, ah, a1 + 180, 285 - angle);
        }
    }
}

void ComputePositions(int i, double angle, double r, int& x1, int& y1, int& x2, int& y2) {
    double t = angle * kDegToRad;
    double c = std::cos(t), s = std::sin(t);
    x1 = static_cast<int>(std::trunc(r * c + 0.5));
    y1 = static_cast<int>(std::trunc(r * s + 0.5));
    double inner = r - ((i % 2) ? 3 : 6);
    x2 = static_cast<int>(std::trunc(inner * c + 0.5));
    y2 = static_cast<int>(std::trunc(inner * s + 0.5));
}

void DrawLines(int x1, int y1, int x2, int y2) { fl_line(x1, y1, x2, y2); }

namespace {

// Calls tick(i, m) for every tick; answers the count. The angles are
// shorts, so the walk is bounded.
template <class Tick> int WalkTicks(short a1, short a2, Tick tick) {
    double m = std::trunc(a1 / kTickStep) * kTickStep;
    double end = (std::trunc(a2 / kTickStep) + 1) * kTickStep;
    int i = 0;
    for (; m < end || (i % 2); m += kTickStep, ++i) tick(i, m);
    return i;
}

}  // namespace

int DialTickCount(short a1, short a2) {
    return WalkTicks(a1, a2, [](int, double) {});
}

int DialFace(short a1, short a2, int x, int y, int w, int h, Fl_Color c) {
    fl_color(c);
    fl_pie(x + 1, y + 1, w - 2, h - 2, 0, 360);
    fl_color(kRingColor);
    fl_arc(x + 2, y + 2, w - 4, h - 4, 0, 360);
    fl_arc(x + 4, y + 4, w - 8, h - 8, 0, 360);
    fl_color(kGrooveColor);
    fl_arc(x + 3, y + 3, w - 6, h - 6, 0, 360);
    int cx = x + w / 2, cy = y + h / 2;
    double r = (w - 10) / 2.0;
    fl_color(kRingColor);
    return WalkTicks(a1, a2, [&](int i, double m) {
        int x1, y1, x2, y2;
        ComputePositions(i, m + 90, r, x1, y1, x2, y2);
        DrawLines(cx + x1, cy + y1, cx + x2, cy + y2);
    });
}

}  // namespace brennic::fltkx
