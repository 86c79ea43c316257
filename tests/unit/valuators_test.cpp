// The valuator kinds' own logic: the vocabularies, the number readers, the
// spinner's format check, the knob (limits, pointer maths, scale and cursor
// as drawn) and the scale bar (line counting, handles grabbed and dragged).
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Input.H>
#include <FL/fl_draw.H>

#include <cfloat>
#include <climits>
#include <string>
#include <cmath>

#include "fltk-additions/knob.h"
#include "tests/unit/drawtest.h"
#include "widgets/scalebar.h"
#include "widgets/spinner.h"
#include "widgets/valuators.h"

namespace brennic {
namespace {

using drawtest::MapColor;
using drawtest::Picture;

// ---- Vocabularies -------------------------------------------------------------

TEST(ValuatorWords, SliderTypesFromOrientationAndStyle) {
    struct Case {
        const char* orientation;
        const char* style;
        int type;
    } cases[] = {
        {"vertical", "normal", 0}, {"horizontal", "normal", 1}, {"vertical", "filled", 2},
        {"HORIZONTAL", "Filled", 3}, {"vertical", "nice", 4}, {"horizontal", "nice", 5},
        {"horizontal", "bogus", 1}, {"diagonal", "nice", 0}, {nullptr, nullptr, 0}, {"horizontal", "", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetSliderStyle(c.orientation, c.style), c.type) << (c.orientation ? c.orientation : "null");
    const char* orientations[] = {"vertical", "horizontal", "vertical", "horizontal", "vertical", "horizontal"};
    const char* styles[] = {"normal", "normal", "filled", "filled", "nice", "nice"};
    for (int t = 0; t < 6; ++t) {
        EXPECT_STREQ(GetSliderOrientationName(t), orientations[t]);
        EXPECT_STREQ(GetSliderStyleName(t), styles[t]);
    }
    for (int t : {-1, 6, 255}) {
        EXPECT_STREQ(GetSliderOrientationName(t), "unknown");
        EXPECT_STREQ(GetSliderStyleName(t), "unknown");
    }
}

TEST(ValuatorWords, FormatsCounterAndDialStyles) {
    EXPECT_EQ(GetFormat("i"), FORMAT_INTEGER);
    EXPECT_EQ(GetFormat("F"), FORMAT_FLOAT);
    EXPECT_EQ(GetFormat("any"), FORMAT_GENERAL);
    EXPECT_EQ(GetFormat("hex"), FORMAT_INTEGER);
    EXPECT_STREQ(GetFormatName(1), "float,f");
    EXPECT_STREQ(GetFormatName(3), "unknown");
    EXPECT_EQ(GetCounterStyle("s"), FL_SIMPLE_COUNTER);
    EXPECT_EQ(GetCounterStyle("basic"), FL_SIMPLE_COUNTER);
    EXPECT_EQ(GetCounterStyle("fast"), FL_NORMAL_COUNTER);
    EXPECT_EQ(GetCounterStyle(nullptr), FL_NORMAL_COUNTER);
    EXPECT_STREQ(GetCounterStyleName(1), "simple");
    EXPECT_STREQ(GetCounterStyleName(7), "normal");
    EXPECT_EQ(GetDialStyle("LINE"), 1);
    EXPECT_EQ(GetDialStyle("filled"), 2);
    EXPECT_EQ(GetDialStyle("pie"), 0);
    EXPECT_STREQ(GetDialStyleName(2), "filled");
    EXPECT_STREQ(GetDialStyleName(3), "unknown");
}

TEST(ValuatorWords, KnobStylesLaterWordsWin) {
    struct Case {
        const char* text;
        int type;
        const char* name;
    } cases[] = {
        {"dot,linear", 0, "dot,linear"},
        {"line,log,2", 6, "line,logarithmic,2"},
        {"3", 0, "dot,linear"},
        {"log", 1, "dot,logarithmic,1"},
        {"3,logarithmic", 3, "dot,logarithmic,3"},
        {"LINE,log,3,linear", 4, "line,linear"},
        {"line,normal,log,2,1", 1, "dot,logarithmic,1"},
        {"bogus,,line,", 4, "line,linear"},
        {"", 0, "dot,linear"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetKnobStyle(c.text), c.type) << c.text;
        EXPECT_STREQ(GetKnobStyleName(GetKnobStyle(c.text)), c.name) << c.text;
    }
    EXPECT_STREQ(GetKnobStyleName(8), "unknown");
    EXPECT_STREQ(GetKnobStyleName(-1), "unknown");
}

TEST(ValuatorNumbers, ReadersHoldTheirRanges) {
    EXPECT_EQ(FiniteNumber("2.5x"), 2.5);
    for (const char* t : {"inf", "-Infinity", "nan", "1e999", "", "abc"}) EXPECT_EQ(FiniteNumber(t), 0.0) << t;
    EXPECT_EQ(IntegerValue("10.7"), 10);
    EXPECT_EQ(IntegerValue("99999999999"), INT_MAX);
    EXPECT_EQ(IntegerValue("-99999999999"), INT_MIN);
    EXPECT_EQ(ShortValue("40000"), SHRT_MAX);
    EXPECT_EQ(ShortValue("-40000"), SHRT_MIN);
    EXPECT_EQ(TruncatedInt(-2.9), -2);
    EXPECT_EQ(TruncatedInt(1e300), INT_MAX);
    EXPECT_EQ(TruncatedInt(-1e300), INT_MIN);
    EXPECT_EQ(TruncatedInt(std::nan("")), 0);
}

// ---- The spinner's formats ------------------------------------------------------

void Count(Fl_Widget*, void* n) { ++*static_cast<int*>(n); }

TEST(SpinnerFormat, OnlyOneDoubleConversionPasses) {
    for (const char* f : {"%0.2f", "%g", "%e", "%+08.3f", "%-#10.4G", "%a", "%.f", "[%5.1f%%]", "%% %f %%", "x%Fy"})
        EXPECT_TRUE(IsDoubleFormat(f)) << f;
    for (const char* f : {"", "plain", "%", "%d", "%s", "%n", "%f%f", "%.*f", "%*f", "%lf", "%Lf", "%100f",
                          "%.100f", "%f%", "%%", "%1$f", "%hhf"})
        EXPECT_FALSE(IsDoubleFormat(f)) << f;
    EXPECT_FALSE(IsDoubleFormat(nullptr));
}

TEST(SpinnerFormat, TheFieldNeverOutgrowsItsBuffers) {
    SpinnerSide s(nullptr, 0, 0, 100, 20, nullptr);
    auto* field = dynamic_cast<Fl_Input*>(s.child(0));
    ASSERT_NE(field, nullptr);
    s.range(-1e300, 1e300);
    s.Format("%f");
    s.SetValue(2.5);
    EXPECT_STREQ(field->value(), "2.500000");
    // 301 digits would overrun FLTK's 255 bytes: the field shows "%g",
    // while the script's text is whole.
    s.SetValue(1e300);
    EXPECT_STREQ(field->value(), "1e+300");
    EXPECT_EQ(s.Print(s.value()).size(), 308u);
    // A format longer than the field's format buffer, its conversion last.
    std::string longFormat = std::string(126, 'x') + "%5.2f";
    s.Format(longFormat.c_str());
    s.SetValue(3);
    EXPECT_STREQ(field->value(), "3");
    EXPECT_EQ(s.Print(3), std::string(126, 'x') + " 3.00");
    // A format that prints no single double is never used.
    s.Format("%s%n");
    EXPECT_STREQ(s.Format(), "%0.2f");
    EXPECT_STREQ(field->value(), "3.00");
}

TEST(SpinnerFormat, ArrowsAndFieldStepWrapAndClamp) {
    SpinnerSide s(nullptr, 0, 0, 100, 20, nullptr);
    auto* field = dynamic_cast<Fl_Input*>(s.child(0));
    ASSERT_NE(field, nullptr);
    int calls = 0;
    s.callback(Count, &calls);
    s.range(0, 2);
    s.SetStep(1);
    s.SetValue(1);
    Fl_Widget* up = s.child(1);
    Fl_Widget* down = s.child(2);
    up->do_callback();
    EXPECT_EQ(s.value(), 2);
    up->do_callback();
    EXPECT_EQ(s.value(), 0);
    down->do_callback();
    EXPECT_EQ(s.value(), 2);
    EXPECT_STREQ(field->value(), "2.00");
    for (auto [typed, value] : {std::pair{"1.5", 1.5}, {"-3", 0.0}, {"7", 2.0}, {"nan", 2.0}}) {
        field->value(typed);
        field->do_callback();
        EXPECT_EQ(s.value(), value) << typed;
    }
    EXPECT_EQ(calls, 7);
    // Scale: 0 and numbers that are not finite count as 1; single precision.
    s.Scale(0);
    EXPECT_EQ(s.Scale(), 1);
    s.Scale(1000);
    EXPECT_EQ(s.ToScaled(2500), 2.5);
    EXPECT_EQ(s.FromScaled(2.5), 2500);
    EXPECT_EQ(s.ToScaled(1e300), static_cast<double>(FLT_MAX));
}

// ---- The knob -------------------------------------------------------------------

class TestKnob : public fltkx::Knob {
public:
    using Knob::Knob;
    void Paint() {
        clear_damage(FL_DAMAGE_ALL);
        draw();
        clear_damage();
    }
    int Scale(int side) { return draw_scale(0, 0, side); }
};

int Event(fltkx::Knob& k, int event, int x, int y) {
    Fl::e_x = x;
    Fl::e_y = y;
    return k.handle(event);
}

TEST(Knob, DefaultsAndLimits) {
    fltkx::Knob k(0, 0, 50, 50);
    EXPECT_EQ(k.type(), fltkx::Knob::DOT_LIN);
    EXPECT_EQ(k.scaleticks(), 10);
    EXPECT_EQ(k.angle1(), 35);
    EXPECT_EQ(k.angle2(), 325);
    EXPECT_FLOAT_EQ(k.cursor_size(), 0.3f);
    k.scaleticks(50);
    EXPECT_EQ(k.scaleticks(), 31);
    k.scaleticks(-4);
    EXPECT_EQ(k.scaleticks(), 0);
    k.cursor(1);
    EXPECT_FLOAT_EQ(k.cursor_size(), 0.05f);
    k.cursor(250);
    EXPECT_FLOAT_EQ(k.cursor_size(), 1.0f);
}

TEST(Knob, PointerMapsAnglesOntoTheRangeAndClamps) {
    fltkx::Knob k(0, 0, 100, 100);
    k.angles(45, 315);
    k.bounds(0, 1);
    k.step(0.001);
    // Straight up (dial angle 180) is half way; left (90) a quarter of 270.
    EXPECT_NEAR(k.value_at(0, -10), 0.5, 1e-4);
    EXPECT_NEAR(k.value_at(-10, 0), 45.0 / 270, 1e-4);
    // Straight down lies outside the sweep: the nearer end.
    k.value(0.1);
    EXPECT_EQ(k.value_at(-1, 10), 0.0);
    k.value(0.9);
    EXPECT_EQ(k.value_at(1, 10), 1.0);
    // The centre itself keeps the value.
    EXPECT_EQ(k.value_at(0, 0), 0.9);
    // Reversed angles turn the other way.
    k.angles(315, 45);
    k.value(0.5);
    EXPECT_NEAR(k.value_at(-10, 0), 1 - 45.0 / 270, 1e-4);
    // A range or a sweep of no width divides by nothing.
    k.bounds(0.5, 0.5);
    EXPECT_TRUE(std::isfinite(k.value_at(-10, 0)));
    EXPECT_EQ(k.value_angle(), 315);
    k.bounds(0, 1);
    k.angles(90, 90);
    for (int dx : {-10, 10}) EXPECT_TRUE(std::isfinite(k.value_at(dx, 3)));
    // Far outside the range the angle stays finite and unwraps in one step.
    k.angles(45, 315);
    k.value(1e300);
    EXPECT_TRUE(std::isfinite(k.value_at(-10, 0)));
}

TEST(Knob, EventsDragTheValueAndIgnoreTheCentre) {
    fltkx::Knob k(0, 0, 100, 100);
    k.angles(45, 315);
    k.bounds(0, 1);
    k.step(0.001);
    // The centre for the events is (50, 50).
    EXPECT_EQ(Event(k, FL_PUSH, 50, 20), 1);
    EXPECT_NEAR(k.value(), 0.5, 1e-3);
    EXPECT_EQ(Event(k, FL_DRAG, 50, 50), 1);
    EXPECT_NEAR(k.value(), 0.5, 1e-3);
    Event(k, FL_DRAG, 50, 95);
    Event(k, FL_DRAG, 20, 50);
    EXPECT_NEAR(k.value(), 45.0 / 270, 1e-3);
    EXPECT_EQ(Event(k, FL_RELEASE, 20, 50), 1);
    EXPECT_EQ(Event(k, FL_MOVE, 20, 50), 0);
}

TEST(Knob, ScaleTicksLinearAndLogarithmic) {
    fl_open_display();
    TestKnob k(0, 0, 100, 100);
    int lines = 0;
    Picture(100, 100, [&] { lines = k.Scale(100); });
    EXPECT_EQ(lines, 11);
    k.scaleticks(0);
    Picture(100, 100, [&] { lines = k.Scale(100); });
    EXPECT_EQ(lines, 0);
    // One decade: 1 to 10; more: 1, 2, 4, 6, 8, 10 in the first and 2, 4,
    // 6, 8, 10 in each further one.
    for (auto [type, count] : {std::pair{1, 10}, {2, 11}, {7, 16}}) {
        k.type(type);
        Picture(100, 100, [&] { lines = k.Scale(100); });
        EXPECT_EQ(lines, count) << type;
    }
}

TEST(Knob, CursorFollowsTheValueInTheSelectionColour) {
    fl_open_display();
    TestKnob k(0, 0, 100, 100);
    k.angles(45, 315);
    k.bounds(0, 1);
    k.color(FL_GRAY);
    k.selection_color(FL_RED);
    k.cursor(30);
    // Half way the dot stands straight up, rad = 40 from the centre less
    // size (6) and 2.
    k.value(0.5);
    Picture up(100, 100, [&] { k.Paint(); });
    EXPECT_EQ(up.Pixel(50, 50 - 32), MapColor(FL_RED));
    EXPECT_NE(up.Pixel(50, 50 + 32), MapColor(FL_RED));
    k.value(0);
    Picture start(100, 100, [&] { k.Paint(); });
    EXPECT_NE(start.Pixel(50, 50 - 32), MapColor(FL_RED));
    // A knob too small for its top draws no knob parts and does not fail.
    TestKnob tiny(0, 0, 8, 8);
    Picture(10, 10, [&] { tiny.Paint(); });
}

// ---- The scale bar ---------------------------------------------------------------

int Event(Fl_Scalebar& s, int event, int x, int y) {
    Fl::e_x = x;
    Fl::e_y = y;
    return s.handle(event);
}

TEST(Scalebar, ScrollValueAddsLinesForThreeThicknesses) {
    Fl_Scalebar s(0, 0, 200, 20);
    s.type(FL_HOR_SLIDER);
    s.scrollvalue(40, 20, 0, 100);
    EXPECT_EQ(s.extra_lines(), 60);
    EXPECT_EQ(s.slider_size_i(), 20);
    EXPECT_FLOAT_EQ(s.slider_size(), 0.5f);
    EXPECT_EQ(s.minimum(), 0);
    EXPECT_EQ(s.maximum(), 80);
    EXPECT_EQ(s.value(), 40);
    // A bar between three and five thicknesses long adds no lines.
    for (int w : {60, 80, 100}) {
        Fl_Scalebar b(0, 0, w, 20);
        b.type(FL_HOR_SLIDER);
        b.scrollvalue(10, 10, 0, 100);
        EXPECT_EQ(b.extra_lines(), 0) << w;
        EXPECT_FLOAT_EQ(b.slider_size(), 0.1f);
    }
    // A slider beyond the last line grows the range; a vertical bar counts
    // along its height.
    Fl_Scalebar v(0, 0, 20, 200);
    v.type(FL_VERT_SLIDER);
    v.scrollvalue(95, 20, 0, 100);
    EXPECT_EQ(v.extra_lines(), 60);
    EXPECT_EQ(v.maximum(), 95);
    EXPECT_EQ(v.value(), 95);
}

TEST(Scalebar, HandlesStretchTheSliderAndCallBack) {
    Fl_Scalebar s(0, 0, 200, 20);
    s.type(FL_HOR_SLIDER);
    int calls = 0;
    s.callback(Count, &calls);
    s.scrollvalue(40, 20, 0, 100);
    // The track is 20..180; the slider 80 pixels from 60.
    Event(s, FL_PUSH, 65, 10);
    EXPECT_EQ(s.state(), Fl_Scalebar::FIRST_HANDLE);
    EXPECT_EQ(calls, 0);
    Event(s, FL_DRAG, 75, 10);
    EXPECT_EQ(s.value(), 50);
    EXPECT_EQ(s.slider_size_i(), 10);
    EXPECT_FLOAT_EQ(s.slider_size(), 70.0f / 160);
    EXPECT_EQ(calls, 1);
    // Past the far end the size stops at 0; back before the first line the
    // position stops at 0.
    Event(s, FL_DRAG, 199, 10);
    EXPECT_EQ(s.slider_size_i(), 0);
    EXPECT_EQ(s.value(), 60);
    Event(s, FL_DRAG, 0, 10);
    EXPECT_EQ(s.value(), 0);
    EXPECT_EQ(s.slider_size_i(), 60);
    Event(s, FL_RELEASE, 0, 10);
    EXPECT_EQ(s.state(), Fl_Scalebar::NOTHING);

    // The second handle: the near end stays, the far end stops at the last line.
    s.scrollvalue(40, 20, 0, 100);
    Event(s, FL_PUSH, 135, 10);
    EXPECT_EQ(s.state(), Fl_Scalebar::SECOND_HANDLE);
    Event(s, FL_DRAG, 125, 10);
    EXPECT_EQ(s.value(), 40);
    EXPECT_EQ(s.slider_size_i(), 10);
    Event(s, FL_DRAG, 199, 10);
    EXPECT_EQ(s.value(), 40);
    EXPECT_EQ(s.slider_size_i(), 60);
    Event(s, FL_RELEASE, 199, 10);

    // The middle of the slider and the arrows are the scroll bar's own.
    s.scrollvalue(40, 20, 0, 100);
    Event(s, FL_PUSH, 100, 10);
    EXPECT_EQ(s.state(), Fl_Scalebar::SCROLLING);
    Event(s, FL_RELEASE, 100, 10);
    Event(s, FL_PUSH, 5, 10);
    EXPECT_EQ(s.state(), Fl_Scalebar::FIRST_ARROW);
    Event(s, FL_RELEASE, 5, 10);
    Event(s, FL_PUSH, 195, 10);
    EXPECT_EQ(s.state(), Fl_Scalebar::SECOND_ARROW);
    Event(s, FL_RELEASE, 195, 10);
}

TEST(Scalebar, ShortSlidersAndShortBarsHaveNoHandles) {
    // A slider shorter than 2.5 thicknesses scrolls wherever it is pressed.
    Fl_Scalebar s(0, 0, 400, 20);
    s.type(FL_HOR_SLIDER);
    s.scrollvalue(0, 1, 0, 1000);
    s.slider_size(0.1);
    // The slider covers 36 of the 360 track pixels from 20.
    for (int x : {21, 40, 54}) {
        Event(s, FL_PUSH, x, 10);
        EXPECT_EQ(s.state(), Fl_Scalebar::SCROLLING) << x;
        Event(s, FL_RELEASE, x, 10);
    }
    // A bar no longer than its thickness: no track to divide by.
    Fl_Scalebar t(0, 0, 20, 20);
    t.type(FL_HOR_SLIDER);
    t.scrollvalue(0, 1, 0, 10);
    for (int x : {0, 10, 19}) {
        Event(t, FL_PUSH, x, 10);
        Event(t, FL_DRAG, x + 5, 10);
        Event(t, FL_RELEASE, x + 5, 10);
    }
    EXPECT_EQ(t.state(), Fl_Scalebar::NOTHING);
}

class TestScalebar : public Fl_Scalebar {
public:
    using Fl_Scalebar::Fl_Scalebar;
    void Paint(uchar damage = FL_DAMAGE_ALL) {
        clear_damage(damage);
        draw();
        clear_damage();
    }
};

TEST(Scalebar, DrawsArrowsSliderAndPressedHandles) {
    fl_open_display();
    TestScalebar s(0, 0, 200, 20);
    s.type(FL_HOR_SLIDER);
    s.box(FL_FLAT_BOX);
    s.color(FL_WHITE);
    s.labelcolor(FL_RED);
    s.scrollvalue(40, 20, 0, 100);
    Picture idle(200, 20, [&] { s.Paint(); });
    // The arrows in the label colour, left and right.
    EXPECT_GT(idle.Count(MapColor(FL_RED), 0, 0, 20, 20), 0);
    EXPECT_GT(idle.Count(MapColor(FL_RED), 180, 0, 20, 20), 0);
    // Pressing the first handle draws it sunken; the second stays.
    Fl::e_x = 65;
    Fl::e_y = 10;
    s.handle(FL_PUSH);
    Picture pressed(200, 20, [&] { s.Paint(); });
    EXPECT_GT(pressed.Differences(idle, 62, 2, 16, 16), 0);
    EXPECT_EQ(pressed.Differences(idle, 122, 2, 16, 16), 0);
    s.handle(FL_RELEASE);
    // Partial redraws, a vertical bar, the nice and filled types and bars
    // too short for arrows all draw.
    Picture(200, 20, [&] { s.Paint(FL_DAMAGE_EXPOSE); });
    for (int type : {FL_VERT_SLIDER, FL_VERT_NICE_SLIDER, FL_VERT_FILL_SLIDER}) {
        TestScalebar v(0, 0, 20, 200);
        v.type(static_cast<uchar>(type));
        v.scrollvalue(10, 30, 0, 100);
        Picture(20, 200, [&] { v.Paint(); v.Paint(FL_DAMAGE_EXPOSE); });
    }
    for (int type : {FL_HOR_NICE_SLIDER, FL_HOR_FILL_SLIDER}) {
        TestScalebar t(0, 0, 40, 20);
        t.type(static_cast<uchar>(type));
        t.bounds(10, 0);
        Picture(40, 20, [&] { t.Paint(); });
    }
}

TEST(Scalebar, VerticalHandlesWorkAlongY) {
    Fl_Scalebar s(0, 0, 20, 200);
    s.type(FL_VERT_SLIDER);
    int calls = 0;
    s.callback(Count, &calls);
    s.scrollvalue(40, 20, 0, 100);
    Event(s, FL_PUSH, 10, 65);
    EXPECT_EQ(s.state(), Fl_Scalebar::FIRST_HANDLE);
    Event(s, FL_DRAG, 10, 75);
    EXPECT_EQ(s.value(), 50);
    EXPECT_EQ(s.slider_size_i(), 10);
    EXPECT_EQ(calls, 1);
    Event(s, FL_RELEASE, 10, 75);
}

}  // namespace
}  // namespace brennic
