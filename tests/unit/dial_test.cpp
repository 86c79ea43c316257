// The package's dial: defaults, the value/angle maths, the face and pointer
// as drawn (read back from an offscreen drawable), and pointer events.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <chrono>
#include <climits>
#include <cmath>
#include <limits>

#include "fltk-additions/dial.h"
#include "tests/unit/drawtest.h"

namespace brennic::fltkx {
namespace {

using drawtest::MapColor;
using drawtest::Picture;
using drawtest::Rgb;

// A dial whose drawing the test can call.
class TestDial : public Dial {
public:
    using Dial::Dial;
    // Draws with the damage given (all by default), as FLTK's flush would.
    void Paint(uchar damage = FL_DAMAGE_ALL) {
        clear_damage(damage);
        draw();
        clear_damage();
    }
};

// The inner box of a dial (its box less the box insets).
struct Inner {
    explicit Inner(const Dial& d)
        : x(d.x() + Fl::box_dx(d.box())), y(d.y() + Fl::box_dy(d.box())), w(d.w() - Fl::box_dw(d.box())),
          h(d.h() - Fl::box_dh(d.box())) {}
    int x, y, w, h;
    int cx() const { return x + w / 2; }
    int cy() const { return y + h / 2; }
};

int Press(Dial& d, int event, int x, int y) {
    Fl::e_x = x;
    Fl::e_y = y;
    return d.handle(event);
}

TEST(Dial, StartsWithItsOwnLook) {
    Dial d(0, 0, 100, 100);
    EXPECT_EQ(d.box(), FL_OVAL_BOX);
    EXPECT_EQ(d.selection_color(), 8u);
    EXPECT_EQ(d.angle1(), 45);
    EXPECT_EQ(d.angle2(), 315);
    EXPECT_EQ(d.type(), FL_NORMAL_DIAL);
    d.angles(10, 20);
    EXPECT_EQ(d.angle1(), 10);
    EXPECT_EQ(d.angle2(), 20);
}

TEST(Dial, ValueAngleStaysFiniteForEveryRange) {
    Dial d(0, 0, 100, 100);
    d.bounds(0, 1);
    d.value(0.5);
    EXPECT_DOUBLE_EQ(d.value_angle(), 180);
    d.value(0);
    EXPECT_DOUBLE_EQ(d.value_angle(), 45);
    // An empty range, and values with no finite angle, stand at angle1.
    d.bounds(3, 3);
    d.value(3);
    EXPECT_DOUBLE_EQ(d.value_angle(), 45);
    d.bounds(0, 1);
    d.value(std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(d.value_angle(), 45);
    d.value(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(d.value_angle(), 45);
}

TEST(Dial, PercentageRoundsHalfUpAndStaysInAnInt) {
    struct Case {
        double min, max, value;
        int percent;
    } cases[] = {
        {0, 1, 0.5, 50},       {0, 100, 50, 5000},         {0, 1, 0.004, 0},
        {0, 1, 1, 100},        {0, 1, -0.3, -29},          {0, 1, 1e12, INT_MAX},
        {0, 1, -1e12, INT_MIN}, {0, 1, std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        Dial d(0, 0, 100, 100);
        d.bounds(c.min, c.max);
        d.value(c.value);
        EXPECT_EQ(d.percent(), c.percent) << c.value;
    }
}

TEST(Dial, TicksComeInEvenNumbers) {
    struct Case {
        short a1, a2;
        int ticks;
    } cases[] = {{45, 315, 14}, {0, 360, 18}, {0, 0, 2}, {-45, 45, 6}, {315, 45, 0}, {0, 22, 2}};
    for (const Case& c : cases) EXPECT_EQ(DialTickCount(c.a1, c.a2), c.ticks) << c.a1 << " " << c.a2;
}

TEST(Dial, TickPositionsAlternateLongAndShort) {
    int x1, y1, x2, y2;
    // Dial angle 0 (screen 90) points straight down.
    ComputePositions(0, 90, 20, x1, y1, x2, y2);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(y1, 20);
    EXPECT_EQ(x2, 0);
    EXPECT_EQ(y2, 14);
    ComputePositions(1, 90, 20, x1, y1, x2, y2);
    EXPECT_EQ(y2, 17);
    // Dial angle 90 (screen 180) points left.
    ComputePositions(2, 180, 20, x1, y1, x2, y2);
    EXPECT_EQ(x1, -19);  // trunc(-20 + 0.5)
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(x2, -13);
}

TEST(Dial, UnwrapTakesOneStepHoweverFarTheAnglesLie) {
    EXPECT_DOUBLE_EQ(UnwrapAngle(10, 400), 370);
    EXPECT_DOUBLE_EQ(UnwrapAngle(360, 45), 0);
    EXPECT_DOUBLE_EQ(UnwrapAngle(90, 315), 450);
    double far = 2.7e14;
    auto start = std::chrono::steady_clock::now();
    double a = UnwrapAngle(180, far);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_LE(std::fabs(a - far), 180);
}

TEST(Dial, PointerEventsMapTheAngleOntoTheRange) {
    Dial d(0, 0, 100, 100);
    d.bounds(0, 1);
    d.value(0);
    int callbacks = 0;
    d.callback([](Fl_Widget*, void* n) { ++*static_cast<int*>(n); }, &callbacks);
    // Straight up is half way, right is 225 of 270 degrees.
    EXPECT_EQ(Press(d, FL_PUSH, 50, 10), 1);
    EXPECT_DOUBLE_EQ(d.value(), 0.5);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Press(d, FL_DRAG, 90, 50), 1);
    EXPECT_DOUBLE_EQ(d.value(), 225.0 / 270);
    // Past the end the value holds at the maximum, and the angle is
    // unwrapped near the current one: left of a full dial is beyond it.
    Press(d, FL_DRAG, 50, 90);
    EXPECT_DOUBLE_EQ(d.value(), 1);
    Press(d, FL_DRAG, 10, 50);
    EXPECT_DOUBLE_EQ(d.value(), 1);
    // Exactly over the centre the event is taken and nothing changes.
    int before = callbacks;
    EXPECT_EQ(Press(d, FL_DRAG, 50, 50), 1);
    EXPECT_DOUBLE_EQ(d.value(), 1);
    EXPECT_EQ(callbacks, before);
    EXPECT_EQ(Press(d, FL_RELEASE, 50, 50), 1);
    EXPECT_EQ(d.handle(FL_ENTER), 1);
    EXPECT_EQ(d.handle(FL_LEAVE), 1);
    EXPECT_EQ(d.handle(FL_KEYBOARD), 0);
}

TEST(Dial, RoundsThenClamps) {
    Dial d(0, 0, 100, 100);
    d.bounds(0, 1);
    d.step(0.1);
    d.value(0.5);
    Press(d, FL_PUSH, 90, 50);
    EXPECT_DOUBLE_EQ(d.value(), 0.8);
    d.bounds(0, 0.5);
    Press(d, FL_DRAG, 90, 51);
    EXPECT_DOUBLE_EQ(d.value(), 0.5);
}

TEST(Dial, ReversedAnglesRunCounterClockwise) {
    Dial d(0, 0, 100, 100);
    d.bounds(0, 1);
    d.angles(315, 45);
    d.value(0);
    Press(d, FL_PUSH, 90, 50);
    EXPECT_NEAR(d.value(), 45.0 / 270, 1e-12);
    // At and beyond angle1, away from angle2: the minimum.
    Press(d, FL_DRAG, 50, 90);
    EXPECT_DOUBLE_EQ(d.value(), 0);
    Press(d, FL_DRAG, 50, 10);
    EXPECT_DOUBLE_EQ(d.value(), 0.5);
    Press(d, FL_DRAG, 10, 50);
    EXPECT_NEAR(d.value(), 225.0 / 270, 1e-12);
    // More than half a turn from the current angle counts the other way
    // round: from the minimum at 315, left (90) lies beyond 315 + 180.
    d.value(0);
    Press(d, FL_DRAG, 10, 50);
    EXPECT_DOUBLE_EQ(d.value(), 0);
}

TEST(Dial, DegenerateRangesAndHugeValuesNeverHang) {
    struct Case {
        double min, max, value;
    } cases[] = {
        {0, 0, 0},
        {5, 5, 5},
        {0, 1, 1e12},
        {0, 1, -1e300},
        {0, 1, std::numeric_limits<double>::infinity()},
        {0, 1, std::numeric_limits<double>::quiet_NaN()},
    };
    for (const Case& c : cases) {
        Dial d(0, 0, 100, 100);
        d.bounds(c.min, c.max);
        d.value(c.value);
        auto start = std::chrono::steady_clock::now();
        Press(d, FL_PUSH, 50, 10);
        Press(d, FL_DRAG, 90, 50);
        Press(d, FL_RELEASE, 90, 50);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200)) << c.value;
        if (c.min == c.max)
            EXPECT_DOUBLE_EQ(d.value(), c.min);
        else
            EXPECT_TRUE(d.value() >= 0 && d.value() <= 1) << c.value << " gave " << d.value();
        // Drawing such a dial neither hangs nor faults.
        TestDial t(0, 0, 100, 100);
        t.bounds(c.min, c.max);
        t.value(c.value);
        Picture p(100, 100, [&] { t.Paint(); });
    }
}

// ---- Drawing ----------------------------------------------------------------

class DialDrawing : public ::testing::Test {
protected:
    DialDrawing() : dial(0, 0, 200, 200), inner(dial) {
        dial.bounds(0, 1);
        dial.color(FL_WHITE);
        dial.labelcolor(FL_RED);
        dial.selection_color(FL_GREEN);
    }
    Picture Draw(double value, uchar damage = FL_DAMAGE_ALL) {
        dial.value(value);
        return Picture(200, 200, [&] { dial.Paint(damage); });
    }
    // Pixels of the colour in the square of side 2k+1 around (x, y).
    static int Near(const Picture& p, Fl_Color c, int x, int y, int k = 1) {
        return p.Count(MapColor(c), x - k, y - k, 2 * k + 1, 2 * k + 1);
    }
    // The rectangle of the centre text.
    void TextBox(int& x, int& y, int& w, int& h) {
        fl_open_display();
        fl_font(dial.labelfont(), dial.labelsize());
        w = h = 0;
        fl_measure("000", w, h);
        x = inner.cx() - w / 2 - 4;
        y = inner.cy() - h / 2;
        w += 8;
    }
    TestDial dial;
    Inner inner;
};

TEST_F(DialDrawing, FaceHasRingsAndTicks) {
    Picture p = Draw(0.5);
    // The rings at the top: colour 45, 52, 45 two to four pixels in.
    EXPECT_GT(p.Count(MapColor(45), inner.cx() - 1, inner.y + 2, 3, 1), 0);
    EXPECT_GT(p.Count(MapColor(52), inner.cx() - 1, inner.y + 3, 3, 1), 0);
    EXPECT_GT(p.Count(MapColor(45), inner.cx() - 1, inner.y + 4, 3, 1), 0);
    // Tick 6 stands straight up (dial angle 180) and is a long one, tick 2
    // straight left (90): six pixels from the outer radius inwards.
    int r = (inner.w - 10) / 2;
    EXPECT_EQ(p.Pixel(inner.cx(), inner.cy() - r + 3), MapColor(45));
    EXPECT_EQ(p.Pixel(inner.cx() - r + 3, inner.cy()), MapColor(45));
    // Between two ticks the face shows its colour.
    double t = (22.5 / 2 + 180 + 90) * M_PI / 180;
    EXPECT_EQ(p.Pixel(inner.cx() + static_cast<int>((r - 3) * std::cos(t)),
                      inner.cy() + static_cast<int>((r - 3) * std::sin(t))),
              MapColor(FL_WHITE));
}

TEST_F(DialDrawing, ShowsThePercentageInBlack) {
    int x, y, w, h;
    TextBox(x, y, w, h);
    Picture half = Draw(0.5);
    Picture none = Draw(0);
    EXPECT_GT(half.Count(MapColor(FL_BLACK), x, y, w, h), 0);
    // "50%" and "0%" differ.
    EXPECT_GT(half.Differences(none, x, y, w, h), 0);
}

TEST_F(DialDrawing, DotPointerInTheLabelColourWithATrail) {
    double s = dial.w() - 1;
    double cx = inner.x + inner.w / 2 - 0.5, cy = inner.y + inner.h / 2 - 0.5;
    // At the minimum the dot stands at dial angle 45 (down and left).
    Picture none = Draw(0);
    EXPECT_GT(Near(none, FL_RED, static_cast<int>(cx - 0.2 * s), static_cast<int>(cy + 0.2 * s)), 0);
    // Half way it points up.
    Picture half = Draw(0.5);
    EXPECT_GT(Near(half, FL_RED, static_cast<int>(cx), static_cast<int>(cy - 0.2828 * s)), 0);
    // The trail: three arcs in colour 47 inside the ticks, from the start
    // to 15 degrees short of the pointer; none at the minimum.
    int leftX = inner.x + 19, midY = inner.y + 19 + (inner.h - 38) / 2;
    EXPECT_GT(Near(half, 47, leftX + 1, midY, 2), 0);
    EXPECT_EQ(Near(none, 47, leftX + 1, midY, 2), 0);
    // Not yet 15 degrees from the start: no trail.
    Picture close = Draw(15.0 / 270);
    Picture past = Draw(40.0 / 270);
    int trail = close.Count(MapColor(47), 0, 0, 200, 200);
    EXPECT_EQ(trail, 0);
    EXPECT_GT(past.Count(MapColor(47), 0, 0, 200, 200), 0);
}

TEST_F(DialDrawing, LinePointerFilledAndOutlined) {
    dial.type(FL_LINE_DIAL);
    double s = dial.w() - 1;
    double cx = inner.x + inner.w / 2 - 0.5, cy = inner.y + inner.h / 2 - 0.5;
    Picture none = Draw(0);
    // Along the pointer, down and left of the centre.
    EXPECT_GT(Near(none, FL_RED, static_cast<int>(cx - 0.08 * s), static_cast<int>(cy + 0.08 * s), 2), 0);
    EXPECT_GT(none.Count(MapColor(FL_BLACK), static_cast<int>(cx - 0.26 * s), static_cast<int>(cy),
                         static_cast<int>(0.26 * s), static_cast<int>(0.26 * s)),
              0);
    // No trail for the line pointer.
    EXPECT_EQ(Draw(0.5).Count(MapColor(47), 0, 0, 200, 200), 0);
}

TEST_F(DialDrawing, FilledDialDrawsTwoPiesAndNothingElse) {
    dial.type(FL_FILL_DIAL);
    dial.color(FL_BLUE);
    Picture half = Draw(0.5);
    // From angle1 to the value (through the left) in the selection colour,
    // the rest in the widget colour.
    EXPECT_EQ(half.Pixel(inner.cx() - 50, inner.cy()), MapColor(FL_GREEN));
    EXPECT_EQ(half.Pixel(inner.cx() + 50, inner.cy()), MapColor(FL_BLUE));
    EXPECT_EQ(half.Pixel(inner.cx() - 50, inner.cy() + 30), MapColor(FL_GREEN));
    EXPECT_EQ(half.Pixel(inner.cx() + 50, inner.cy() - 30), MapColor(FL_BLUE));
    // No text, no pointer, no ticks.
    int x, y, w, h;
    TextBox(x, y, w, h);
    EXPECT_EQ(half.Count(MapColor(FL_BLACK), x, y, w, h), 0);
    EXPECT_EQ(half.Count(MapColor(FL_RED), 0, 0, 200, 200), 0);
    EXPECT_EQ(half.Count(MapColor(45), inner.x + 20, inner.y + 20, inner.w - 40, inner.h - 40), 0);
}

TEST_F(DialDrawing, FilledRoundBoxesGetABlackOutline) {
    dial.type(FL_FILL_DIAL);
    dial.color(FL_BLUE);
    // Box types above the round up box with an inset: an outline one pixel
    // outside the inner box; the round up box itself has none.
    struct Case {
        Fl_Boxtype box;
        bool outline;
    } cases[] = {{FL_OVAL_BOX, true}, {FL_ROUND_DOWN_BOX, true}, {FL_ROUND_UP_BOX, false}, {FL_FLAT_BOX, false}};
    for (const Case& c : cases) {
        dial.box(c.box);
        Inner in(dial);
        Picture p = Draw(0.5);
        EXPECT_EQ(Near(p, FL_BLACK, in.cx(), in.y - 1) > 0, c.outline) << c.box;
    }
}

TEST_F(DialDrawing, PartialDamageRedrawsTheFace) {
    // The box is not drawn again, the face is.
    Picture p = Draw(0.5, FL_DAMAGE_EXPOSE);
    EXPECT_EQ(p.Pixel(inner.cx() + 30, inner.cy() + 30), MapColor(FL_WHITE));
    EXPECT_EQ(p.Pixel(inner.cx(), inner.cy() - (inner.w - 10) / 2 + 3), MapColor(45));
    EXPECT_EQ(p.Pixel(1, 1), MapColor(FL_BLACK));
}

TEST(Dial, SmallDialsDrawWithoutTheirTrail) {
    // Under 42 pixels the trailing arcs would have no size.
    TestDial d(0, 0, 30, 30);
    d.bounds(0, 1);
    d.value(0.9);
    Picture p(30, 30, [&] { d.Paint(); });
    EXPECT_EQ(p.Count(MapColor(47), 0, 0, 30, 30), 0);
}

}  // namespace
}  // namespace brennic::fltkx
