// The turtle: geometry records, movement and heading arithmetic, wrapping,
// every command of the language, variables, comments, repetition, tags and
// the display list, hostile programs, and what the items draw (read back
// from an offscreen drawable).
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <chrono>
#include <string>
#include <vector>

#include "core/keywords.h"
#include "events/values.h"
#include "graphics/geometry.h"
#include "graphics/turtle.h"
#include "tests/unit/phototest.h"

namespace brennic {
namespace {

using phototest::Drawn;
using phototest::kBackground;
using Pixel = phototest::Pixel;

// Runs a program and gives back the debug lines it wrote.
std::string Eval(Turtle& t, const char* program) {
    testing::internal::CaptureStderr();
    t.Eval(program);
    return testing::internal::GetCapturedStderr();
}

// A fresh turtle at the origin after one program; its debug lines in `out`.
struct Ran {
    explicit Ran(const char* program, TRect* bounds = nullptr) {
        if (bounds) t.SetBounds(*bounds);
        out = Eval(t, program);
    }
    Turtle t;
    std::string out;
};

Pixel RgbOf(Fl_Color c) {
    unsigned char r, g, b;
    Fl::get_color(c, r, g, b);
    return {r, g, b};
}

// ---- Geometry records -----------------------------------------------------

TEST(Geometry, PointFromText) {
    struct Case {
        const char* text;
        int x, y;
    } cases[] = {
        {"3,4", 3, 4}, {"7", 7, 7}, {"1,2,3", 0, 0}, {"", 0, 0}, {",,5,,6", 5, 6}, {"a,9", 0, 9},
        {"99999999999,-99999999999", 2147483647, -2147483647 - 1},
    };
    for (const Case& c : cases) {
        TPoint p(c.text);
        EXPECT_EQ(p.x, c.x) << c.text;
        EXPECT_EQ(p.y, c.y) << c.text;
    }
    TPoint a(1, 2);
    a += TPoint(10, 20);
    EXPECT_EQ(a, TPoint(11, 22));
    a -= TPoint(1, 1);
    EXPECT_EQ(a, TPoint(10, 21));
    EXPECT_EQ(TPoint(), TPoint(0, 0));
}

TEST(Geometry, RectangleEdgesAndSize) {
    TRect r(10, 20, 30, 40);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right, 40);
    EXPECT_EQ(r.bottom, 60);
    EXPECT_EQ(r.Width(), 30);
    EXPECT_EQ(r.Height(), 40);
    EXPECT_EQ(TRect(TPoint(10, 20), TSize(30, 40)), r);
    TRect zero;
    EXPECT_EQ(zero.top + zero.left + zero.right + zero.bottom, 0);
    TPen pen(FL_RED, 3, FL_DASH);
    EXPECT_EQ(pen.color, FL_RED);
    EXPECT_EQ(pen.width, 3);
    EXPECT_EQ(pen.style, FL_DASH);
}

// ---- State --------------------------------------------------------------------

TEST(TurtleState, ConstructionAndReset) {
    Turtle t(5, -3);
    EXPECT_EQ(t.x, 5);
    EXPECT_EQ(t.y, -3);
    EXPECT_EQ(t.GetHome(), TPoint(5, -3));
    EXPECT_EQ(t.heading, 0.0f);
    EXPECT_EQ(t.penDown, 1);
    EXPECT_EQ(t.penColor, GetColor("black"));
    EXPECT_EQ(t.penColor, 56u);
    EXPECT_EQ(t.fillColor, GetColor("clear"));
    EXPECT_EQ(t.fillColor, 255u);  // "clear" is white, not transparent
    EXPECT_EQ(t.font, GetFont("helv"));
    EXPECT_EQ(t.fontSize, 10);
    EXPECT_EQ(t.lineWidth, 1);
    EXPECT_EQ(t.lineStyle, GetLineStyle("solid"));
    EXPECT_EQ(t.fill, 0);
    EXPECT_EQ(t.shown, 1);
    EXPECT_EQ(t.alignment, 0u);
    EXPECT_EQ(t.boundsOn, 0);
    EXPECT_EQ(t.tag, "");
    EXPECT_TRUE(t.variables.empty());
    EXPECT_STREQ(t.GetDrawing(), "");
    EXPECT_EQ(t.IsEnabled(), 1);
    EXPECT_EQ(t.IsTracing(), 0);

    // Reset keeps position, heading, bounds and variables.
    t.SetBounds(TRect(-10, -10, 20, 20));
    Eval(t, "pu pc red bg blue th 4 ls dash fl 1 ht al top fs 20 tg roof rt 30 fd 2 v 1 ps");
    EXPECT_EQ(t.StackDepth(), 1);
    int x = t.x, y = t.y;
    t.Reset();
    EXPECT_EQ(t.penDown, 1);
    EXPECT_EQ(t.penColor, 56u);
    EXPECT_EQ(t.fillColor, 255u);
    EXPECT_EQ(t.lineWidth, 1);
    EXPECT_EQ(t.lineStyle, 0);
    EXPECT_EQ(t.fill, 0);
    EXPECT_EQ(t.shown, 1);
    EXPECT_EQ(t.alignment, 0u);
    EXPECT_EQ(t.fontSize, 10);
    EXPECT_EQ(t.tag, "");
    EXPECT_EQ(t.StackDepth(), 0);
    EXPECT_EQ(t.ItemCount(), 0);
    EXPECT_EQ(t.x, x);
    EXPECT_EQ(t.y, y);
    EXPECT_FLOAT_EQ(t.heading, 30.0f);
    EXPECT_EQ(t.boundsOn, 1);
    ASSERT_NE(t.FindVariable("v"), nullptr);
}

TEST(TurtleState, CopiesAreDeep) {
    TurtleState a;
    a.variables.emplace_back("v", "1");
    a.tag = "t";
    TurtleState b = a;
    b.variables[0] = "2";
    EXPECT_STREQ(a.variables[0].Value(), "1");
    TurtleState& same = a;
    a = same;  // assigning a state to itself keeps it
    EXPECT_STREQ(a.variables[0].Value(), "1");
    EXPECT_EQ(a.tag, "t");
}

TEST(TurtleOwner, InterfaceOfOwners) {
    Turtle t;
    t.SetDrawing("fd 10");
    EXPECT_STREQ(t.GetDrawing(), "fd 10");
    EXPECT_EQ(t.ItemCount(), 0);  // storing does not evaluate
    EXPECT_EQ(t.Eval(t.GetDrawing()), 0);
    EXPECT_EQ(t.Eval("fd 10"), 0);  // runs accumulate
    EXPECT_EQ(t.ItemCount(), 2);
    EXPECT_EQ(t.y, -20);
    EXPECT_EQ(t.Eval(nullptr), 0);
    t.SetOrigin(TPoint(3, 4));
    EXPECT_EQ(t.GetHome(), TPoint(3, 4));
    EXPECT_EQ(t.x, 3);
    EXPECT_EQ(t.y, 4);
    t.SetBounds(TRect(0, 0, 10, 10));
    EXPECT_EQ(t.boundsOn, 1);
    EXPECT_EQ(t.ItemCount(), 2);  // nothing recorded moves
    t.Enable(0);
    EXPECT_EQ(t.IsEnabled(), 0);
    EXPECT_EQ(t.TurtleColor(FL_BLACK), fl_inactive(FL_BLACK));
    t.Enable(1);
    EXPECT_EQ(t.TurtleColor(FL_BLACK), FL_BLACK);
}

// ---- Headings and movement --------------------------------------------------

TEST(TurtleHeading, TurnsAndSeth) {
    struct Case {
        const char* program;
        float heading;
    } cases[] = {
        {"lt 400", 320}, {"rt 370", 10}, {"rt 720", 0}, {"lt 90", 270},
        {"seth 450", 90}, {"rt 100 seth *2", 200}, {"seth north", 0}, {"rt 10 seth -30", 340},
        {"rt 10 seth +5", 15}, {"rt 100 seth /4", 25}, {"rt 100 seth %30", 10}, {"rt 100 seth &7", 4},
        {"rt 100 seth |1", 101}, {"rt 100 seth ^3", 103}, {"rt 100 seth !3", 100}, {"rt 100 seth +x", 100},
        // A turn by a hair to the left comes out as 360 in float steps: 0.
        {"rt -0.000001", 0},
        // No division by zero: the heading stays.
        {"rt 100 seth %0", 100}, {"rt 100 seth /0", 100}, {"rt 100 seth %0.5", 100},
        // Numbers that are no finite value read as 0.
        {"rt 100 rt inf", 100}, {"rt 100 rt nan", 100}, {"rt 100 seth nan", 100}, {"rt 100 lt -inf", 100},
    };
    for (const Case& c : cases) {
        Ran r(c.program);
        EXPECT_FLOAT_EQ(r.t.heading, c.heading) << c.program;
    }
    // Enormous turns still leave a heading in range.
    for (const char* program : {"rt 3e38", "lt 1e300", "rt 1e400", "seth 99999999999999", "rt 5 seth *1e30"}) {
        Ran r(program);
        EXPECT_GE(r.t.heading, 0.0f) << program;
        EXPECT_LT(r.t.heading, 360.0f) << program;
    }
    EXPECT_FLOAT_EQ(Turtle::ClampH(-400), 320);
    EXPECT_FLOAT_EQ(Turtle::ClampH(359.5f), 359.5f);
}

TEST(TurtleMove, ForwardBackwardPolar) {
    struct Case {
        const char* program;
        int x, y;
    } cases[] = {
        {"fd 10", 0, -10},           {"rt 45 fd 10", 7, -7},   {"rt 90 fd 10.9", 10, 0},
        {"rt 30 fd 100", 49, -86},   {"rt 180 fd 5", 0, 5},    {"lt 90 fd 5", -5, 0},
        {"bk 10", 0, 10},            {"rt 90 bk 2.5", -2, 0},  {"bk 0.0000001", 0, 0},
        {"FD 10", 0, -10},           {"+ 10", 0, -10},         {"- 10", 0, 10},
        {"fd 10 = 0 0", 0, 0},       {"forward 3 backward 1", 0, -2},
        {"pl 10 0", 10, 0},          {"pl 10 180", -10, 0},    {"pl 0 45", 0, 0},
        {"fd abc", 0, 0},            {"rt 30 fd 10 hm", 0, 0}, {"fd 10 home", 0, 0},
        // Huge and non-finite distances: held coordinates, no undefined conversions.
        {"fd 1e10", 0, -1000000},    {"fd 1e30", 0, -1000000}, {"bk 1e38", 0, 1000000},
        {"fd -1e400", 0, 1000000},   {"fd inf", 0, 0},         {"fd nan", 0, 0},
        {"pl 1e12 0", 1000000, 0},   {"rt 45 fd 1e9", 1000000, -1000000},
    };
    for (const Case& c : cases) {
        Ran r(c.program);
        EXPECT_EQ(r.t.x, c.x) << c.program;
        EXPECT_EQ(r.t.y, c.y) << c.program;
    }
    // A polar move makes no item and keeps the heading.
    Ran polar("rt 20 pl 10 90");
    EXPECT_EQ(polar.t.ItemCount(), 0);
    EXPECT_FLOAT_EQ(polar.t.heading, 20);
    EXPECT_EQ(polar.t.x, 0);
    EXPECT_EQ(polar.t.y, 10);
}

TEST(TurtleMove, LinesOnlyWithThePenDown) {
    Ran r("fd 10 pu fd 10 pd rt 90 fd 5 pu dl 0 0");
    ASSERT_EQ(r.t.ItemCount(), 3);  // drawline draws whatever the pen
    auto* first = dynamic_cast<LineItem*>(r.t.GetItem(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetOrigin(), TPoint(0, 0));
    EXPECT_EQ(first->GetEnd(), TPoint(0, -10));
    auto* second = dynamic_cast<LineItem*>(r.t.GetItem(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetOrigin(), TPoint(0, -20));
    EXPECT_EQ(second->GetEnd(), TPoint(5, -20));
    auto* third = dynamic_cast<LineItem*>(r.t.GetItem(2));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->GetEnd(), TPoint(0, 0));
    EXPECT_EQ(r.t.x, 0);
    EXPECT_EQ(r.t.y, 0);
    // The line carries the pen of the moment.
    Ran pen("th 3 ls dash pc red fd 4");
    auto* line = dynamic_cast<LineItem*>(pen.t.GetItem(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetLineWidth(), 3);
    EXPECT_EQ(line->GetLineStyle(), GetLineStyle("dash"));
    EXPECT_EQ(line->GetPenColor(), GetColor("red"));
}

// ---- Bounds and wrapping -------------------------------------------------------

TEST(TurtleBounds, WrapAfterForwardBackSetposAndText) {
    TRect box(-50, -50, 100, 100);
    struct Case {
        const char* program;
        int x, y;
    } cases[] = {
        {"lt 90 fd 60", 40, 0},     {"rt 90 fd 170", -30, 0},  {"rt 90 fd 50", 50, 0},
        {"fd 60", 0, 40},           {"bk 170", 0, -30},        {"= 30 0 = +40 0", -30, 0},
        // setx, sety, drawline, polar and home never wrap.
        {"sx -60", -60, 0},          {"sy 170", 0, 170},         {"dl 0 -80", 0, -80},
        {"pl 70 0", 70, 0},
        // An axis of no size does not wrap.
        {"bd 0 0 fd 10", 0, -10},    {"bd 0 20 lt 90 fd 60", -60, 0}, {"bd 20 0 fd 60 rt 90 fd 30", 10, -60},
        // Wrapping is 64-bit: far positions stay exact and in range.
        {"fd 999999", 0, 1},
    };
    for (const Case& c : cases) {
        Ran r(c.program, &box);
        EXPECT_EQ(r.t.x, c.x) << c.program;
        EXPECT_EQ(r.t.y, c.y) << c.program;
    }
    // Without bounds nothing wraps.
    Ran free("lt 90 fd 60");
    EXPECT_EQ(free.t.x, -60);
    // The line keeps its unwrapped end.
    Ran line("lt 90 fd 60", &box);
    auto* item = dynamic_cast<LineItem*>(line.t.GetItem(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetEnd(), TPoint(-60, 0));
    // bd takes its corner from the position and turns wrapping on.
    Ran bd("= 10 20 bd 30 40");
    EXPECT_EQ(bd.t.boundsOn, 1);
    EXPECT_EQ(bd.t.bounds, TRect(10, 20, 30, 40));
}

TEST(TurtleBounds, PositionKeywordsAndRelativeValues) {
    TRect box(-50, -40, 100, 80);
    struct Case {
        const char* program;
        int x, y;
    } cases[] = {
        {"sx left+10", -40, 0},   {"sx l", -50, 0},        {"sx RIGHT", 50, 0},   {"sx right-5", 45, 0},
        {"sx center", 0, 0},      {"sx c", 0, 0},          {"sx centered*2", 0, 0}, {"sy top", 0, -40},
        {"sy t+1", 0, -39},       {"sy bottom", 0, 40},    {"sy b", 0, 40},       {"sy center", 0, 0},
        {"sx 25", 25, 0},         {"sx 25 sx -10", 15, 0}, {"sx 25 sx +5", 30, 0}, {"sx 3 sx *4", 12, 0},
        {"sx 25 sx /5", 5, 0},    {"sx 25 sx %7", 4, 0},   {"sx 6 sx &3", 2, 0},  {"sx 6 sx |1", 7, 0},
        {"sx top", 0, 0},         {"sy left", 0, 0},       {"sx 7 sx foo", 7, 0},  // unknown names change nothing
        {"= right bottom", 50, 40}, {"= l+1 t+1", -49, -39},
        // No division by zero, no overflow.
        {"sx 9 sx /0", 9, 0},     {"sx left%0", -50, 0},   {"sy 7 = 5 %0", 5, 7}, {"sx 9 sx *99999999999", 1000000, 0},
        {"sx 99999999999", 1000000, 0}, {"sy -99999999999", 0, -1000000},
    };
    for (const Case& c : cases) {
        Ran r(c.program, &box);
        EXPECT_EQ(r.t.x, c.x) << c.program;
        EXPECT_EQ(r.t.y, c.y) << c.program;
    }
    // Keywords give 0 while no bounds are set: left+10 is 10.
    Ran plain("sx left+10");
    EXPECT_EQ(plain.t.x, 10);
    // With a zero divisor the keyword's value stays.
    Ran dl("sy 5 dl 0 t/0", &box);
    EXPECT_EQ(dl.t.y, -40);
}

// ---- Words, variables and the evaluation loop -----------------------------------

TEST(TurtleLanguage, WordsAndQuotes) {
    struct Case {
        const char* program;
        int items;
        int y;
    } cases[] = {
        {"fd 10 '' fd 20", 1, -10},                 // an empty word ends the program
        {"fd\t10\t\tfd  5", 2, -15},                // blanks and tabs separate
        {"rp 4 'fd 10 rt 90'", 4, 0},
        {"rp 4 `fd 10 rt 90`", 4, 0},
        {"rp 4 \"fd 10 rt 90\"", 0, 0},             // stays one word: a variable name
        {"rp 2 'fd 1 rp 2 \\'fd 10\\''", 6, -42},  // nested bodies protect their quotes
        {"fd 10\nrt 90 fd 5", 1, -10},              // "10\nrt" is one word: no turn
    };
    for (const Case& c : cases) {
        Ran r(c.program);
        EXPECT_EQ(r.t.ItemCount(), c.items) << c.program;
        EXPECT_EQ(r.t.y, c.y) << c.program;
    }
    Ran newline("fd 10\nrt 90");
    EXPECT_FLOAT_EQ(newline.t.heading, 0);
}

TEST(TurtleLanguage, VariablesAndSubstitution) {
    Ran d("d 50 fd d");
    EXPECT_EQ(d.t.y, -50);
    Ran go("go fd go 20");  // a variable holding a command word acts as it
    EXPECT_EQ(go.t.y, -20);
    Ran x("x 5");  // x is setx: no variable can be named like an alias
    EXPECT_EQ(x.t.x, 5);
    EXPECT_TRUE(x.t.variables.empty());
    // cl swallows fd; 10 becomes a variable with an empty value.
    Ran cl("fd 3 cl fd 10");
    EXPECT_EQ(cl.t.ItemCount(), 0);
    ASSERT_NE(cl.t.FindVariable("10"), nullptr);
    EXPECT_STREQ(cl.t.FindVariable("10")->Value(), "");
    // The last word creates a variable when it is new and deletes it otherwise.
    Ran create("v");
    ASSERT_NE(create.t.FindVariable("v"), nullptr);
    Eval(create.t, "v");
    EXPECT_EQ(create.t.FindVariable("v"), nullptr);
    // Replacing a value; names are case-sensitive.
    Ran replace("v 1 v 2 V 3");
    EXPECT_STREQ(replace.t.FindVariable("v")->Value(), "2");
    EXPECT_STREQ(replace.t.FindVariable("V")->Value(), "3");
    // Variables survive between runs and are searched in pushed states too.
    Ran stack("a 5 ps a");
    EXPECT_EQ(stack.t.variables.size(), 0u);
    ASSERT_NE(stack.t.FindVariable("a"), nullptr);
    Eval(stack.t, "fd a");
    EXPECT_EQ(stack.t.y, -5);
    // Pop brings the pushed variables back.
    Ran pop("a 1 ps a 2 b 3 pp");
    EXPECT_STREQ(pop.t.FindVariable("a")->Value(), "1");
    EXPECT_EQ(pop.t.FindVariable("b"), nullptr);
}

TEST(TurtleLanguage, MissingParametersAndTrace) {
    Ran fd("fd 5 fd");
    EXPECT_EQ(fd.out, "Turtle::Parm - Parameter 1 for command fd is missing!\n");
    ASSERT_EQ(fd.t.ItemCount(), 2);  // the zero-length line
    auto* line = dynamic_cast<LineItem*>(fd.t.GetItem(1));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetOrigin(), line->GetEnd());
    Ran ar("ar 5");
    EXPECT_EQ(ar.out,
              "Turtle::Parm - Parameter 2 for command ar is missing!\n"
              "Turtle::Parm - Parameter 3 for command ar is missing!\n");
    Ran tr("rt 90 tr 1 fd 10 tr 0 fd 1");
    EXPECT_EQ(tr.out,
              "Processing fd at (0,0) direction  90.00\n"
              "Processing tr at (10,0) direction  90.00\n");
    // The trace line holds a word of any length.
    std::string longWord = "tr on " + std::string(5000, 'q');
    Ran big(longWord.c_str());
    EXPECT_EQ(big.out, "Processing " + std::string(5000, 'q') + " at (0,0) direction   0.00\n");
}

TEST(TurtleLanguage, CommentsToggle) {
    struct Case {
        const char* program;
        int items;
    } cases[] = {
        {"# not run # fd 10", 1}, {"/* fd 10", 0}, {"// fd 1 */ fd 2 rem fd 3", 1},
        {"rem rp 2 'fd 1' # fd 1 ps pp", 1},  // words skipped one at a time
    };
    for (const Case& c : cases) {
        Ran r(c.program);
        EXPECT_EQ(r.t.ItemCount(), c.items) << c.program;
        EXPECT_EQ(r.t.InComment(), 0) << c.program;  // cleared at the end of a run
    }
    Ran open("/* fd 10");
    Eval(open.t, "fd 5");
    EXPECT_EQ(open.t.ItemCount(), 1);
}

TEST(TurtleLanguage, RepeatAndRandom) {
    Ran square("rp 4 'fd 10 rt 90'");
    EXPECT_EQ(square.out, "Repeat 4 String fd 10 rt 90\n");
    EXPECT_EQ(square.t.x, 0);
    EXPECT_EQ(square.t.y, 0);
    EXPECT_FLOAT_EQ(square.t.heading, 0);
    for (const char* program : {"rp 0 'fd 1'", "rp -3 'fd 1'", "rp 2 ''"}) {
        Ran r(program);
        EXPECT_EQ(r.t.ItemCount(), 0) << program;
        EXPECT_NE(r.out.find("Repeat "), std::string::npos) << program;
    }
    // A repeat body may replace or delete the variable it came from.
    Ran replace("b 'fd 1 b q' rp 2 b");
    EXPECT_EQ(replace.t.ItemCount(), 2);
    Ran popped("ps b 'pp fd 1' rp 3 b");
    EXPECT_EQ(popped.t.ItemCount(), 3);
    EXPECT_NE(popped.out.find("Turtle::Pop - nothing to pop!"), std::string::npos);
    // A long body is written whole.
    std::string body = "rp 1 '" + std::string(1000, 'x') + " fd 1'";
    Ran longBody(body.c_str());
    EXPECT_NE(longBody.out.find("Repeat 1 String " + std::string(1000, 'x') + " fd 1\n"), std::string::npos);

    Turtle::SeedRandom(1);
    for (int k = 0; k < 50; ++k) {
        Ran r("rd 'fd %10 rt %0'");
        EXPECT_LE(r.t.y, 0);
        EXPECT_GE(r.t.y, -10);
        EXPECT_FLOAT_EQ(r.t.heading, 0);
    }
    // Every value from 0 to n comes up.
    std::vector<int> seen(4, 0);
    Turtle t;
    for (int k = 0; k < 400; ++k) {
        t.SetOrigin(TPoint(0, 0));
        Eval(t, "rd 'fd %3'");
        ASSERT_GE(-t.y, 0);
        ASSERT_LE(-t.y, 3);
        ++seen[static_cast<size_t>(-t.y)];
    }
    for (int v : seen) EXPECT_GT(v, 0);
}

TEST(TurtleLanguage, HelpListsEveryRow) {
    Ran r("hl");
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < r.out.size()) {
        size_t end = r.out.find('\n', at);
        lines.push_back(r.out.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_EQ(lines.size(), 44u);
    EXPECT_EQ(lines[0], "bk:backward:-");
    EXPECT_EQ(lines[11], "sp:setpos:location:=");
    EXPECT_EQ(lines[26], "//:/*:*/:#:rem");
    EXPECT_EQ(lines[43], "pl:polar:polarlocation");
    // Every alias of every row is that command, in any case.
    Ran help("?");
    EXPECT_EQ(help.out.size(), r.out.size());
}

// Every command once, by one of its aliases, with the state it changes.
TEST(TurtleLanguage, EveryCommand) {
    Turtle t;
    auto run = [&t](const char* program) { return Eval(t, program); };
    run("penup");
    EXPECT_EQ(t.penDown, 0);
    run("pendown");
    EXPECT_EQ(t.penDown, 1);
    run("hideturtle");
    EXPECT_EQ(t.shown, 0);
    run("showturtle");
    EXPECT_EQ(t.shown, 1);
    run("rightturn 10 leftturn 4");
    EXPECT_FLOAT_EQ(t.heading, 6);
    run("h 0 setbg red background blue");
    EXPECT_EQ(t.fillColor, GetColor("blue"));
    run("setpc red");
    EXPECT_EQ(t.penColor, GetColor("red"));
    run("foreground black");
    EXPECT_EQ(t.penColor, 56u);
    run("location 3 4");
    EXPECT_EQ(TPoint(t.x, t.y), TPoint(3, 4));
    run("setx 1 sety 2");
    EXPECT_EQ(TPoint(t.x, t.y), TPoint(1, 2));
    run("font courier,bold");
    EXPECT_EQ(t.font, GetFont("courier,bold"));
    run("thickness 4");
    EXPECT_EQ(t.lineWidth, 4);
    run("thickness 99999999999");
    EXPECT_EQ(t.lineWidth, Turtle::kMaxPenWidth);
    run("th -3");
    EXPECT_EQ(t.lineWidth, 0);
    run("style dot");
    EXPECT_EQ(t.lineStyle, GetLineStyle("dot"));
    run("fontsize 14");
    EXPECT_EQ(t.fontSize, 14);
    run("fs 100000000");
    EXPECT_EQ(t.fontSize, Turtle::kMaxFontSize);
    run("fill yes");
    EXPECT_EQ(t.fill, 1);
    run("fill no");
    EXPECT_EQ(t.fill, 0);
    run("justify left");
    EXPECT_EQ(t.alignment, GetAlignment("inside") | GetAlignment("left"));
    run("trace 1");
    EXPECT_EQ(t.IsTracing(), 1);
    run("trace 0 taglist roof");
    EXPECT_EQ(t.tag, "roof");
    run("bounds 10 20");
    EXPECT_EQ(t.bounds, TRect(1, 2, 10, 20));
    run("clear");
    EXPECT_EQ(t.tag, "");
    run("push pop");
    EXPECT_EQ(t.StackDepth(), 0);
    EXPECT_EQ(run("pop"), "Turtle::Pop - nothing to pop!\n");
    run("( fd 5 )");
    EXPECT_EQ(TPoint(t.x, t.y), TPoint(0, 0));  // the position returns
    EXPECT_EQ(t.ItemCount(), 1);                // the display list stays
    run("erase ! circle 5 arc 5 0 90 rectangle 4 3 point listitems all");
    ASSERT_EQ(t.ItemCount(), 4);
    EXPECT_EQ(t.GetItem(0)->GetItemType(), DisplayItem::CIRCLE);
    EXPECT_EQ(t.GetItem(1)->GetItemType(), DisplayItem::ARC);
    EXPECT_EQ(t.GetItem(2)->GetItemType(), DisplayItem::RECTANGLE);
    EXPECT_EQ(t.GetItem(3)->GetItemType(), DisplayItem::POINT);
    run("hide all");
    EXPECT_EQ(t.GetItem(0)->IsVisible(), 0);
    run("show circle");
    EXPECT_EQ(t.GetItem(0)->IsVisible(), 1);
    EXPECT_EQ(t.GetItem(1)->IsVisible(), 0);
    run("delete arc");
    EXPECT_EQ(t.ItemCount(), 3);
    run("clearscreen x");
    EXPECT_EQ(t.ItemCount(), 0);
    run("drawline 3 3 random 'fd %0' polarlocation 2 0 repeat 1 'fd 1'");
    EXPECT_EQ(TPoint(t.x, t.y), TPoint(5, 2));
    EXPECT_EQ(t.ItemCount(), 3);  // the drawn line, fd 0 and fd 1
}

TEST(TurtleShapes, ItemsTakeThePenAndFillOfTheMoment) {
    Ran r("th 3 ls dash pc red bg blue fl 1 cr 7.5 ar 6 10 80 rc 4 -5 fl 0 pt pu cr 1 rc 1 1 pt ar 1 1 1");
    ASSERT_EQ(r.t.ItemCount(), 4);  // nothing with the pen up
    auto* circle = dynamic_cast<CircleItem*>(r.t.GetItem(0));
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->GetRadius(), 7.5f);
    EXPECT_EQ(circle->IsFilled(), 1);
    EXPECT_EQ(circle->GetFillColor(), GetColor("blue"));
    EXPECT_EQ(circle->GetPenColor(), GetColor("red"));
    EXPECT_EQ(circle->GetWidth(), 3);
    EXPECT_EQ(circle->GetStyle(), GetLineStyle("dash"));
    auto* arc = dynamic_cast<ArcItem*>(r.t.GetItem(1));
    ASSERT_NE(arc, nullptr);
    EXPECT_FLOAT_EQ(arc->GetStart(), 10);
    EXPECT_FLOAT_EQ(arc->GetEnd(), 80);
    auto* rect = dynamic_cast<RectItem*>(r.t.GetItem(2));
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->GetSize(), TPoint(4, -5));
    EXPECT_EQ(rect->GetOrigin(), TPoint(0, 0));
    EXPECT_EQ(r.t.GetItem(3)->GetWidth(), 1);  // points use a thin pen
    // Huge shapes are held to the coordinate range.
    Ran big("cr 1e30 rc 99999999999 5");
    EXPECT_FLOAT_EQ(dynamic_cast<CircleItem*>(big.t.GetItem(0))->GetRadius(), 1e6f);
    EXPECT_EQ(dynamic_cast<RectItem*>(big.t.GetItem(1))->GetSize(), TPoint(1000000, 5));
}

// ---- Tags and the display list --------------------------------------------

TEST(TurtleTags, NumbersAndTurtleTags) {
    Ran r("fd 10 tg roof fd 10 cr 5");
    ASSERT_EQ(r.t.ItemCount(), 3);
    EXPECT_STREQ(r.t.GetItem(0)->TagList(), "line,1");
    EXPECT_STREQ(r.t.GetItem(1)->TagList(), "line,roof,2");
    EXPECT_STREQ(r.t.GetItem(2)->TagList(), "circle,roof,3");
    // Numbers count the list after the append: they repeat after a deletion.
    Eval(r.t, "di 1 pt");
    ASSERT_EQ(r.t.ItemCount(), 3);
    EXPECT_STREQ(r.t.GetItem(0)->TagList(), "line,roof,2");
    EXPECT_STREQ(r.t.GetItem(2)->TagList(), "point,roof,3");
    // A long turtle tag is kept whole.
    std::string program = "tg " + std::string(2000, 't') + " pt";
    Ran big(program.c_str());
    EXPECT_EQ(std::string(big.t.GetItem(0)->TagList()), "point," + std::string(2000, 't') + ",1");
}

TEST(TurtleTags, Matching) {
    Ran r("rp 12 'fd 1' cr 1");
    ASSERT_EQ(r.t.ItemCount(), 13);
    struct Case {
        const char* pattern;
        int matches;
    } cases[] = {
        {"1", 5},  // line,1 line,10 line,11 line,12 circle,13
        {"all", 13}, {"ALL", 13}, {"", 0}, {"circle", 1}, {"line", 12}, {"ircl,3", 2},
        {"Line", 0}, {",,", 0}, {"ine,13", 13}, {"circle,line,5", 13},
    };
    for (const Case& c : cases) {
        int n = 0;
        for (int i = 0; i < r.t.ItemCount(); ++i) n += r.t.GetItem(i)->HasTag(c.pattern);
        EXPECT_EQ(n, c.matches) << c.pattern;
    }
    EXPECT_EQ(r.t.GetItem(0)->HasTag(nullptr), 1);
    // The walks use the same matching: hide, show, delete (the walk goes on
    // after a deleted item) and list.
    Eval(r.t, "hi 1");
    int hidden = 0;
    for (int i = 0; i < r.t.ItemCount(); ++i) hidden += !r.t.GetItem(i)->IsVisible();
    EXPECT_EQ(hidden, 5);
    Eval(r.t, "si all di 1");
    EXPECT_EQ(r.t.ItemCount(), 8);
    std::string listed = Eval(r.t, "li 2");
    EXPECT_EQ(listed, "Line from 0,-1 to 0,-2 with tags line,2\n");
    Ran items("= 3 4 cr 2 tg x rc 1 1");
    EXPECT_EQ(Eval(items.t, "li all"), "Item circle at 3,4 with tags circle,1\nItem rectangle at 3,4 with tags rectangle,x,2\n");
}

// ---- Text ---------------------------------------------------------------

TEST(TurtleText, TrimsMeasuresAndAdvances) {
    REQUIRE_DISPLAY();
    fl_font(FL_HELVETICA, 10);
    int w = 0, h = 0;
    fl_measure("hello", w, h, 0);
    ASSERT_GT(w, 0);
    Ran r("tx '\"\"hello\"'");
    ASSERT_EQ(r.t.ItemCount(), 1);
    auto* text = dynamic_cast<TextItem*>(r.t.GetItem(0));
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->GetText(), "hello");
    EXPECT_EQ(text->GetOrigin(), TPoint(0, 0));
    EXPECT_EQ(TPoint(r.t.x, r.t.y), TPoint(w, h));  // advanced by the extent
    // Text is made whatever the pen; trimming works on a copy.
    Ran q("q '\"x\"' pu tx q");
    EXPECT_EQ(q.t.ItemCount(), 1);
    EXPECT_STREQ(q.t.FindVariable("q")->Value(), "\"x\"");
    // "@" is a plain character: measured as drawn.
    int aw = 0, ah = 0;
    fl_measure("@->", aw, ah, 0);
    Ran at("tx @->");
    EXPECT_EQ(at.t.x, aw);
    // The advance wraps.
    TRect box(-5, -5, 10, 10);
    Ran wrap("tx hello", &box);
    EXPECT_GE(wrap.t.x, -5);
    EXPECT_LE(wrap.t.x, 5);
}

TEST(TurtleText, AlignmentPlacesTheTextInTheBounds) {
    REQUIRE_DISPLAY();
    fl_font(FL_HELVETICA, 10);
    int w = 0, h = 0;
    fl_measure("hi", w, h, 0);
    int descent = fl_descent();
    TRect box(-50, -40, 100, 80);
    struct Case {
        const char* program;
        int x, y;
    } cases[] = {
        {"al center tx hi", -50 + ((100 - w) >> 1), -40 + ((80 - h) >> 1) + h - descent},
        {"al left tx hi", -50, -40 + ((80 - h) >> 1) + h - descent},
        {"al right tx hi", 50 - w, -40 + ((80 - h) >> 1) + h - descent},
        {"al top tx hi", -50 + ((100 - w) >> 1), -40 + h},
        {"al bottom tx hi", -50 + ((100 - w) >> 1), 40 - descent},
        {"sx 7 sy 9 al cliped,wrapped tx hi", 7, 9},
        {"sx 7 al cliped tx hi", 7, -40 + ((80 - h) >> 1) + h - descent},
    };
    for (const Case& c : cases) {
        Ran r(c.program, &box);
        ASSERT_EQ(r.t.ItemCount(), 1) << c.program;
        EXPECT_EQ(r.t.GetItem(0)->GetOrigin(), TPoint(c.x, c.y)) << c.program;
    }
    // Without bounds the alignment changes nothing.
    Ran plain("sx 3 al center tx hi");
    EXPECT_EQ(plain.t.GetItem(0)->GetOrigin(), TPoint(3, 0));
}

// ---- Images -------------------------------------------------------------

TEST(TurtleImage, LoadedOnlyWithThePenDownAndAName) {
    std::string program = "im " + imgfile::test::Fixture("rgb.png") + " pu im " +
                          imgfile::test::Fixture("rgb.png") + " pd im no-such-file.png";
    Ran r(program.c_str());
    ASSERT_EQ(r.t.ItemCount(), 2);
    auto* loaded = dynamic_cast<ImageItem*>(r.t.GetItem(0));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->GetPhoto().HasImage());
    auto* missing = dynamic_cast<ImageItem*>(r.t.GetItem(1));
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->GetPhoto().HasImage());  // recorded, draws nothing
    // An empty name makes nothing (an empty word would end the program: the
    // name comes from a variable).
    Eval(r.t, "n");
    Eval(r.t, "im n");
    EXPECT_EQ(r.t.ItemCount(), 2);
}

// ---- Hostile programs ------------------------------------------------------

TEST(TurtleLimits, RunawayProgramsEnd) {
    auto start = std::chrono::steady_clock::now();
    // Endless nesting through a variable, directly and through random.
    for (const char* program : {"b 'rp 2 b' rp 1 b", "b 'rd b' rd b", "b 'rp 1 c' c 'rd b' rp 1 b"}) {
        Ran r(program);
        EXPECT_NE(r.out.find("nested repeat and random levels"), std::string::npos) << program;
    }
    // A huge count stops at the work limit; the display list at its limit.
    Ran many("rp 99999999999 'fd 1'");
    EXPECT_NE(many.out.find("command words evaluated"), std::string::npos);
    EXPECT_NE(many.out.find("no more items are recorded"), std::string::npos);
    EXPECT_EQ(many.t.ItemCount(), Turtle::kMaxItems);
    // Pushing without end stops at the state limit.
    Ran pushes("rp 20000 ps");
    EXPECT_EQ(pushes.t.StackDepth(), Turtle::kMaxStates);
    EXPECT_NE(pushes.out.find("states pushed"), std::string::npos);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 60.0);
    // A later run starts with a fresh budget.
    Eval(many.t, "cs fd 1");
    EXPECT_EQ(many.t.ItemCount(), 1);
}

TEST(TurtleLimits, StrangeWordsDoNoHarm) {
    for (const char* program :
         {"'", "'fd 10", "\"", "\\", "fd \\", "rp 2 'fd 1", "`", "%", "rd ''", "rd '%99999999999'",
          "rd '%-5 %abc'", "bk 1e38", "bk -3.4e38", "th 2000000000 cr 5", "li", "di", "tg", "im",
          "= - -", "sx ++++", "seth", "seth -", "rp 99999999999 ''", "al nonsense", "ft nonsense",
          "ls nonsense", "pc nonsense", "bd 99999999999 99999999999 fd 99999999999"}) {
        Turtle t;
        Eval(t, program);
        EXPECT_GE(t.heading, 0.0f) << program;
        EXPECT_LE(t.x, Turtle::kCoordinateLimit) << program;
        EXPECT_GE(t.x, -Turtle::kCoordinateLimit) << program;
    }
}

// ---- Drawing ---------------------------------------------------------------

class TurtleDrawing : public ::testing::Test {
protected:
    void SetUp() override { REQUIRE_DISPLAY(); }
    // The turtle drawn at the centre of a 100 x 100 drawable.
    static Drawn Picture(Turtle& t) {
        return Drawn(100, 100, [&t] { t.Draw(TPoint(50, 50)); });
    }
    static Pixel Black() { return RgbOf(GetColor("black")); }
};

TEST_F(TurtleDrawing, LinesAndTheCross) {
    Ran r("fd 20");
    Drawn d = Picture(r.t);
    EXPECT_EQ(d.At(50, 45), Black());
    EXPECT_EQ(d.At(50, 35), Black());
    EXPECT_EQ(d.At(52, 40), kBackground);
    // The red cross at the turtle, 4 pixels each way.
    Pixel red = RgbOf(FL_RED);
    EXPECT_EQ(d.At(47, 30), red);
    EXPECT_EQ(d.At(53, 30), red);
    EXPECT_EQ(d.At(50, 27), red);
    EXPECT_EQ(d.At(50, 33), red);  // over the line
    EXPECT_EQ(d.At(44, 30), kBackground);
    // Hidden turtle, hidden items.
    Eval(r.t, "ht hi all");
    EXPECT_TRUE(Picture(r.t).Blank());
    Eval(r.t, "si all");
    EXPECT_EQ(Picture(r.t).At(50, 45), Black());
}

TEST_F(TurtleDrawing, CirclesRingsAndFills) {
    // Width 0 draws nothing; width 3 draws three rings from radius
    // trunc(radius + 1) down.
    Ran none("ht th 0 cr 10");
    EXPECT_TRUE(Picture(none.t).Blank());
    Ran rings("ht th 3 cr 10");
    Drawn d = Picture(rings.t);
    EXPECT_EQ(d.At(50, 50), kBackground);
    EXPECT_NE(d.At(50 + 10, 50), kBackground);
    EXPECT_EQ(d.At(50 + 16, 50), kBackground);
    Ran filled("ht fl 1 bg red cr 10");
    Drawn f = Picture(filled.t);
    EXPECT_EQ(f.At(50, 50), RgbOf(GetColor("red")));
    // A huge pen width is held: the draw ends at once.
    Ran wide("ht th 2000000000 cr 5");
    auto start = std::chrono::steady_clock::now();
    Picture(wide.t);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 10.0);
}

TEST_F(TurtleDrawing, RectanglesArcsPointsAndText) {
    Ran rect("ht fl 1 bg blue rc 20 10");
    Drawn d = Picture(rect.t);
    EXPECT_EQ(d.At(50, 50), Black());  // the outline at the turtle
    EXPECT_EQ(d.At(60, 55), RgbOf(GetColor("blue")));
    EXPECT_EQ(d.At(71, 55), kBackground);
    Ran arc("ht fl 1 bg green ar 20 0 90");
    Drawn a = Picture(arc.t);
    EXPECT_EQ(a.At(58, 42), RgbOf(GetColor("green")));  // upper right quarter
    EXPECT_EQ(a.At(42, 58), kBackground);
    Ran pt("ht pt");
    Drawn p = Picture(pt.t);
    EXPECT_EQ(p.At(50, 50), Black());
    Ran text("ht bg yellow tx WWW");
    Drawn t = Picture(text.t);
    EXPECT_EQ(t.At(51, 38), RgbOf(GetColor("yellow")));  // the background box above the origin
    Ran clear("ht tx WWW");
    Drawn c = Picture(clear.t);
    EXPECT_EQ(c.At(51, 38), kBackground);  // no box for a clear fill
}

TEST_F(TurtleDrawing, DisabledTurtleGreysPensOnly) {
    Ran r("bg yellow fd 20 tx WWW");
    r.t.Enable(0);
    Drawn d = Picture(r.t);
    EXPECT_EQ(d.At(50, 45), RgbOf(fl_inactive(GetColor("black"))));
    EXPECT_NE(d.At(50, 45), Black());
    // The text background keeps its colour.
    int w = 0, h = 0;
    fl_font(FL_HELVETICA, 10);
    fl_measure("WWW", w, h, 0);
    EXPECT_EQ(d.At(51, 30 - h + 1), RgbOf(GetColor("yellow")));
}

TEST_F(TurtleDrawing, LongLinesKeepTheirSlope) {
    // A line whose end lies far outside any window still crosses it at the
    // right place.
    Ran r("ht rt 45 fd 1e9");
    Drawn d = Picture(r.t);
    EXPECT_EQ(d.At(60, 40), Black());
    EXPECT_EQ(d.At(80, 20), Black());
    Ran h("ht rt 90 fd 99999");
    EXPECT_EQ(Picture(h.t).At(90, 50), Black());
}

}  // namespace
}  // namespace brennic
