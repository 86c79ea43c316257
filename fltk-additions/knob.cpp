// The package's knob: events, shading, scale and cursor.
#include "knob.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>

#include "dial.h"

namespace brennic::fltkx {

namespace {

// Draws a rotary valuator and turns pointer positions into values. Push and drag pass through
// value_at, which inverts the linear mapping of value_angle, and the result is rounded and clamped
// before handle_drag takes it. draw paints the shadow, scale and rim only on full damage, but the
// cap, its highlights and the cursor every time, so the cap wipes out the old cursor.
constexpr double kPi = 3.14159;
constexpr double kSweep = 5.2359833;   // 300 degrees
constexpr double kStart = 1.0471967;   // 60 degrees
constexpr int kTickLength = 6;

// A small knob leaves no room for some discs: a side of 15 gives the cap a size of -5, which is
// skipped.
void Pie(int x, int y, int size, double a1, double a2) {
    if (size > 0) fl_pie(x, y, size, size, a1, a2);
}

}  // namespace

Knob::Knob(int x, int y, int w, int h, const char* label) : ::Fl_Valuator(x, y, w, h, label) {}

void Knob::cursor(int percent) {
    float size = static_cast<float>(percent) / 100.0f;
    cursorSize_ = std::min(1.0f, std::max(0.05f, size));
    // This bit is not full damage, so only the cap and cursor are repainted. scaleticks needs
    // FL_DAMAGE_ALL because the scale is drawn only then.
    if (visible()) damage(FL_DAMAGE_CHILD);
}

void Knob::scaleticks(int n) {
    scaleTicks_ = std::min(31, std::max(0, n));
    if (visible()) damage(FL_DAMAGE_ALL);
}

void Knob::shadow(int offset, unsigned char r, unsigned char g, unsigned char b) {
    auto move = [offset](unsigned char c) {
        // The sum is an int, so it is clamped before narrowing: 250 + 30 gives 255 instead of
        // wrapping to 24.
        return static_cast<unsigned char>(std::min(255, std::max(0, c + offset)));
    };
    fl_color(move(r), move(g), move(b));
}

double Knob::value_angle() const {
    double range = maximum() - minimum();
    if (range == 0) return angle1_;
    double angle = (angle2_ - angle1_) * (value() - minimum()) / range + angle1_;
    return std::isfinite(angle) ? angle : angle1_;
}

double Knob::value_at(int mx, int my) const {
    if (mx == 0 && my == 0) return value();
    double angle = 270 - std::atan2(static_cast<double>(-my), mx) * 180 / kPi;
    // Keeps a drag past the end from jumping to the other one. With angles 45 to 315 and the
    // cursor at 50, a pointer at 354 becomes -6 and gives the minimum, where 354 itself would give
    // the maximum.
    angle = UnwrapAngle(angle, value_angle());
    double a1 = angle1_, a2 = angle2_;
    if (a1 < a2) {
        if (angle <= a1) return minimum();
        if (angle >= a2) return maximum();
    } else {
        // Also a range of no width: every angle lies at one of its ends.
        if (angle >= a1) return minimum();
        if (angle <= a2) return maximum();
    }
    return minimum() + (maximum() - minimum()) * (angle - a1) / (a2 - a1);
}

int Knob::handle(int event) {
    switch (event) {
        case FL_PUSH:
            // Remembers the value before it jumps to the pointer; handle_release compares against
            // it.
            handle_push();
            [[fallthrough]];
        case FL_DRAG: {
            int mx = Fl::event_x() - (x() + (w() - 20) / 2 + 10);
            int my = Fl::event_y() - (y() + (h() - 20) / 2 + 10);
            // The exact centre has no direction, so the value stays. handle_drag may run the
            // callback, and nothing of the knob is read after it.
            if (mx || my) handle_drag(clamp(round(value_at(mx, my))));
            return 1;
        }
        case FL_RELEASE:
            handle_release();
            return 1;
        default:
            return 0;
    }
}

void Knob::draw() {
    draw_label();
    fl_push_clip(x(), y(), w(), h());
    int side = std::min(w(), h());
    int ox = w() > h() ? x() + (w() - h()) / 2 : x();
    int oy = h() > w() ? y() + (h() - w()) / 2 : y();
    unsigned char r, g, b;
    Fl::get_color(color(), r, g, b);
    if (damage() & FL_DAMAGE_ALL) {
        draw_box();
        unsigned char pr, pg, pb;
        Fl::get_color(parent() ? parent()->color() : FL_GRAY, pr, pg, pb);
        shadow(-60, pr, pg, pb);
        Pie(ox + 9, oy + 9, side - 12, 0, 360);
        draw_scale(ox, oy, side);
        struct Sector {
            int offset;
            double a1, a2;
        };
        // Angles run counterclockwise from the right, so the light falls from the upper left.
        // Order matters: the -25 sector lies over the -15 one and leaves ten degrees of it at
        // either end.
        static const Sector rim[] = {{7, 40, 50},    {7, 260, 270},  {15, 50, 70},  {15, 230, 260},
                                     {25, 70, 80},   {25, 220, 230}, {30, 80, 220}, {-7, 30, 40},
                                     {-7, 270, 280}, {-15, 280, 400}, {-25, 290, 390}};
        for (const Sector& s : rim) {
            shadow(s.offset, r, g, b);
            Pie(ox + 6, oy + 6, side - 12, s.a1, s.a2);
        }
        if (side - 11 > 0) {
            fl_color(FL_BLACK);
            fl_arc(ox + 6, oy + 6, side - 11, side - 11, 0, 360);
        }
    }
    fl_color(color());
    Pie(ox + 10, oy + 10, side - 20, 0, 360);
    struct Highlight {
        int offset;
        double a1, a2;
    };
    // Each brighter, narrower sector must follow the wider one it lies on; the pairs face each
    // other across the cap.
    static const Highlight top[] = {{10, 110, 150}, {10, 290, 330}, {17, 120, 140},
                                    {17, 300, 320}, {25, 127, 133}, {25, 307, 313}};
    for (const Highlight& h : top) {
        shadow(h.offset, r, g, b);
        Pie(ox + 10, oy + 10, side - 20, h.a1, h.a2);
    }
    draw_cursor(ox, oy, side);
    fl_pop_clip();
}

int Knob::draw_scale(int ox, int oy, int side) {
    float r = static_cast<float>(side / 2);
    int cx = ox + side / 2, cy = oy + side / 2;
    int lines = 0;
    // One tick: black, then white one pixel to the right and one pixel down
    // or up. `mirror` draws it mirrored in x.
    auto tick = [&](double a, bool mirror, bool down) {
        float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
        float dx = mirror ? -c : c;
        int x1 = static_cast<int>(cx + r * dx), y1 = static_cast<int>(cy - r * s);
        int x2 = static_cast<int>(cx + (r - kTickLength) * dx), y2 = static_cast<int>(cy - (r - kTickLength) * s);
        fl_color(FL_BLACK);
        fl_line(x1, y1, x2, y2);
        int dy = down ? 1 : -1;
        fl_color(FL_WHITE);
        fl_line(x1 + 1, y1 + dy, x2 + 1, y2 + dy);
        ++lines;
    };
    int decades = type_ & 3;
    if (decades == 0) {
        if (scaleTicks_ <= 0) return 0;
        for (int i = 0; i <= scaleTicks_; ++i) {
            // n ticks make n + 1 lines: with 10 they stand 30 degrees apart, from -60 to 240.
            double a = i * (kSweep / scaleTicks_) - kStart;
            float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
            tick(a, false, s * c >= 0);
        }
        return lines;
    }
    double step = kSweep / decades;
    for (int i = 0; i < decades; ++i) {
        // Later decades start at 2, because their 1 falls on the 10 of the decade before. One
        // decade draws 10 lines, two draw 6 + 5 = 11.
        for (int j = i == 0 ? 1 : 2; j <= 10; j += (j == 1 || decades == 1) ? 1 : 2) {
            double a = step * std::log10(static_cast<double>(j)) + i * step - kStart;
            float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
            // A logarithmic scale is not symmetrical, so it is mirrored to run clockwise from the
            // lower left. The mirror flips the sign of the cosine, hence the reversed test for the
            // white line.
            tick(a, true, s * c < 0);
        }
    }
    return lines;
}

void Knob::draw_cursor(int ox, int oy, int side) {
    double rad = (side - 20) / 2.0;
    if (rad <= 0) return;
    double size = cursorSize_ * rad / 2.0;
    fl_push_matrix();
    fl_scale(1.0, 1.0);
    fl_translate(ox + side / 2, oy + side / 2);
    fl_rotate(-value_angle());
    // Transformations apply to the vertices in reverse order: the cursor is moved straight down,
    // then turned clockwise by the value's angle. With rad 40 and size 5 its centre lies at 33, so
    // its outer edge stays 2 pixels inside the cap.
    fl_translate(0, rad - size - 2.0);
    if (type_ & LINE_LIN) {
        fl_color(selection_color());
        fl_begin_polygon();
        fl_vertex(-1.5, -size);
        fl_vertex(-1.5, size);
        fl_vertex(1.5, size);
        fl_vertex(1.5, -size);
        fl_end_polygon();
        fl_color(FL_BLACK);
        fl_begin_loop();
        fl_vertex(-1.5, -size);
        fl_vertex(-1.5, size);
        fl_vertex(1.5, size);
        fl_vertex(1.5, -size);
        fl_end_loop();
    } else {
        fl_color(selection_color());
        fl_begin_polygon();
        fl_circle(0.0, 0.0, size);
        fl_end_polygon();
        fl_color(FL_BLACK);
        fl_begin_loop();
        fl_circle(0.0, 0.0, size);
        fl_end_loop();
    }
    fl_pop_matrix();
}

}  // namespace brennic::fltkx
