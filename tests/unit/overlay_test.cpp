// Overlay shapes and hit regions: the point, font and tag parsers, the
// mapping's rounding, shape parameters applied in order, and the region hit
// tests at their edges and far from the origin.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "graphics/overlay.h"
#include "graphics/region.h"
#include "graphics/turtle.h"

namespace brennic {
namespace {

// Turns the parsed points into plain pairs, which GoogleTest can compare and print in a failure.
std::vector<std::pair<int, int>> Pairs(const char* text) {
    std::vector<std::pair<int, int>> out;
    for (const TPoint& p : ParsePoints(text)) out.emplace_back(p.x, p.y);
    return out;
}

TEST(OverlayParsers, PointsPadAnOddCountAndNeedTwoNumbers) {
    using V = std::vector<std::pair<int, int>>;
    // The 3 has no partner, so its whole pair becomes 0,0 and the 3 itself is lost. A single
    // number gives no point at all.
    EXPECT_EQ(Pairs("1,2,3"), (V{{1, 2}, {0, 0}}));
    EXPECT_EQ(Pairs("1,2,3,4"), (V{{1, 2}, {3, 4}}));
    EXPECT_EQ(Pairs("7"), V{});
    EXPECT_EQ(Pairs(""), V{});
    // Numbers beyond the range of an int stop at its limits and do not wrap round.
    EXPECT_EQ(Pairs("99999999999,-99999999999"), (V{{INT_MAX, INT_MIN}}));
}

// The last word made of digits alone sets the size: "12,helv,9" gives 9. Neither "1x" nor "-3"
// qualifies, so the size stays at 10.
TEST(OverlayParsers, FontSizeFromDigitOnlyWords) {
    struct Case {
        const char* text;
        int size;
    } cases[] = {{"times,bold,14", 14}, {"12,helv,9", 9}, {"helv,1x", 10}, {"", 10}, {"helv,-3", 10}};
    for (const Case& c : cases) {
        // The size is passed by reference and left alone when no word fits, so the caller has to
        // set its default first.
        int size = 10;
        FontSizeFromText(c.text, size);
        EXPECT_EQ(size, c.size) << c.text;
    }
}

// One word common to both lists is enough, here "big". Part of a word or a different case does not
// count, and an empty list matches nothing here.
TEST(OverlayParsers, TagsMatchWholeWordsWithCase) {
    EXPECT_TRUE(TagsMatch("red,big", "small,big"));
    EXPECT_FALSE(TagsMatch("red,big", "Big"));
    EXPECT_FALSE(TagsMatch("red,big", "bi"));
    EXPECT_FALSE(TagsMatch("", "red"));
}

// The results are those of adding a half and cutting toward zero: 5 becomes 5.5 and then 5, while
// -3 becomes -2.5 and then -2.
TEST(OverlayMapping, NegativeCoordinatesComeOutOneCloser) {
    Mapping m;
    EXPECT_EQ(m.Forward(TPoint(-3, 5)), TPoint(-2, 5));
    EXPECT_EQ(m.Forward(TPoint(4, -1)), TPoint(4, 0));
    EXPECT_EQ(m.Forward(TPoint(INT_MAX, INT_MIN)), TPoint(INT_MAX, INT_MIN + 1));
}

TEST(OverlayShape, DefaultsNamesAndTurtles) {
    // The counter is shared by all shapes and earlier tests may have raised it, so names are
    // checked against its value at this moment.
    int before = DrawFunction::Counter();
    DrawFunction plus("+");
    DrawFunction drawing("Drawing");
    DrawFunction line("line");
    EXPECT_EQ(std::string(plus.GetName()), "+:" + std::to_string(before));
    EXPECT_EQ(DrawFunction::Counter(), before + 3);
    EXPECT_EQ(plus.GetWidth(), 1);
    EXPECT_EQ(plus.GetSize(), 4);
    EXPECT_NE(drawing.GetTurtle(), nullptr);
    EXPECT_EQ(line.GetTurtle(), nullptr);
}

// A width given before the pen style is lost and stays 1; given after it, the 3 holds. Sorting the
// parameters or applying them in another order would change the result.
TEST(OverlayShape, ParametersApplyInOrderAndMarkDirty) {
    DrawFunction a("line");
    // The first word is the shape's type, as in a Tcl command, so the options start at index 1 and
    // the count of 5 includes that word.
    const char* widthFirst[] = {"line", "-width", "3", "-penstyle", "dot"};
    ASSERT_EQ(a.Configure(nullptr, 5, widthFirst), TCL_OK);
    EXPECT_EQ(a.GetWidth(), 1);
    const char* styleFirst[] = {"line", "-penstyle", "dot", "-width", "3"};
    ASSERT_EQ(a.Configure(nullptr, 5, styleFirst), TCL_OK);
    EXPECT_EQ(a.GetWidth(), 3);
    // Width and pen style do not mark the shape dirty; the position and font set next do.
    EXPECT_FALSE(a.IsDirty());
    const char* move[] = {"line", "-x", "5", "-font", "courier,20"};
    ASSERT_EQ(a.Configure(nullptr, 5, move), TCL_OK);
    EXPECT_TRUE(a.IsDirty());
    EXPECT_EQ(a.At(), TPoint(5, 0));
    EXPECT_EQ(a.GetFontSize(), 20);
}

TEST(OverlayShape, DistanceIsToTheUnmappedPoint) {
    DrawFunction s("circle");
    const char* at[] = {"circle", "-at", "-3,4"};
    ASSERT_EQ(s.Configure(nullptr, 3, at), TCL_OK);
    // The raw position -3,4 lies exactly 5 from the origin. The mapped one would be -2,4, at about
    // 4.47.
    EXPECT_DOUBLE_EQ(s.DistanceTo(TPoint(0, 0)), 5.0);
}

// Boxes and circles draw on the same counter, so the circle's number follows the box's and does
// not start a series of its own.
TEST(Regions, NamesFromOneCounter) {
    int before = TheRegion::Counter();
    BoxRegion box;
    CircleRegion circle;
    EXPECT_EQ(std::string(box.GetName()), "box" + std::to_string(before));
    EXPECT_EQ(std::string(circle.GetName()), "circle" + std::to_string(before + 1));
    EXPECT_STREQ(GetTypeName(2), "mask");
    EXPECT_STREQ(GetTypeName(7), "unknown");
}

// The far edges belong to the region: a box from 10 with width 5 still holds 15 but not 16. A
// circle takes its width as the radius, so 3,4 is on the rim, as 9 + 16 = 25.
TEST(Regions, EdgesAndRimsAreInside) {
    BoxRegion box;
    EXPECT_TRUE(box.IsInside(0, 0));
    EXPECT_TRUE(box.IsInside(0, 1));
    EXPECT_FALSE(box.IsInside(1, 0));
    box.x = 10, box.y = 10, box.width = 5, box.height = 5;
    EXPECT_TRUE(box.IsInside(15, 15));
    EXPECT_FALSE(box.IsInside(15, 16));
    CircleRegion circle;
    circle.width = 5;
    EXPECT_TRUE(circle.IsInside(3, 4));
    EXPECT_TRUE(circle.IsInside(5, 0));
    EXPECT_FALSE(circle.IsInside(4, 4));
}

// The square of 50000 is 2500000000, more than a 32-bit int holds, so the sums need a wider type.
// 30000,30000 gives 1800000000 and is inside; 40000,40000 gives 3200000000 and is outside.
TEST(Regions, FarPointsAndLargeRadiiDoNotOverflow) {
    CircleRegion circle;
    circle.width = 50000;
    EXPECT_TRUE(circle.IsInside(30000, 30000));
    EXPECT_FALSE(circle.IsInside(40000, 40000));
    circle.width = INT_MAX;
    EXPECT_TRUE(circle.IsInside(INT_MAX, 0));
    EXPECT_FALSE(circle.IsInside(INT_MAX, INT_MAX));
    circle.x = INT_MIN;
    // The distance from INT_MIN to INT_MAX does not fit in an int either, so the subtraction
    // itself has to be done in the wider type.
    EXPECT_FALSE(circle.IsInside(INT_MAX, 0));
    BoxRegion box;
    // The right edge is INT_MIN + INT_MAX = -1, which is why -1 is the last column inside.
    box.x = INT_MIN, box.width = INT_MAX, box.height = INT_MAX;
    EXPECT_FALSE(box.IsInside(INT_MAX, 0));
    EXPECT_TRUE(box.IsInside(-1, 0));
}

TEST(Regions, OnlyPointerEventsAreHitTested) {
    for (int e : {FL_PUSH, FL_RELEASE, FL_DRAG, FL_MOVE, FL_ENTER, FL_LEAVE, FL_MOUSEWHEEL, FL_DND_ENTER,
                  FL_DND_DRAG, FL_DND_LEAVE, FL_DND_RELEASE})
        EXPECT_TRUE(IsPointerEvent(e)) << e;
    for (int e : {FL_FOCUS, FL_UNFOCUS, FL_KEYBOARD, FL_KEYUP, FL_SHORTCUT, FL_CLOSE, FL_SHOW, FL_HIDE, FL_PASTE})
        EXPECT_FALSE(IsPointerEvent(e)) << e;
}

}  // namespace
}  // namespace brennic
