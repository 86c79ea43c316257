// Canvas items without a widget: relative numbers and pairs, state words,
// splitting, clamping, the option rows of the types, the hit tests of the
// types, and the hit index against a walk of every item.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/optiondb.h"
#include "graphics/canvasgrid.h"
#include "graphics/canvasitem.h"
#include "graphics/canvastypes.h"

namespace brennic {
namespace canvas {
namespace {

// Exercises the canvas arithmetic, words and items with no widget behind them, so items are made
// with a null widget and driven through option texts, as a script would do it. Early tests cover
// number and word parsing, the middle ones set options and read back values, saved text and hit
// results. The last test indexes 400 items in a grid and compares it with a plain search from the
// top. The option database is shared state, filled before the first lookup.
TEST(CanvasNumbers, RelativeValuesAndTheCasesThatChangeNothing) {
    InitializeOptionList();
    // Gives the word canvasTestStep the number 4. Alone it sets the value to 4, but after + or *
    // it is not looked up and 7 stays.
    UpdateDatabase("canvasTestStep", "4", PRIORITY_INTERACTIVE);
    struct Case {
        float start;
        const char* text;
        float expected;
    };
    // A leading operator works on the current value, so --5 subtracts minus five and turns 7 into
    // 12. The remainder uses whole numbers: %0.9 becomes a division by 0 and changes nothing.
    // INT_MIN % -1 overflows in C++, so that row must give 0 without dividing.
    const Case cases[] = {
        {7, "10", 10},       {7, "+5", 12},         {7, "-5", 2},          {7, "--5", 12},
        {7, "*2", 14},       {7, "/2", 3.5f},       {10, "%3", 1},         {-7, "%3", -1},
        {7, "%0", 7},        {7, "%0.9", 7},        {7, "/0", 7},          {7, "", 7},
        {7, "abc", 7},       {7, ".5", 0},          {7, "+canvasTestStep", 7},
        {7, "canvasTestStep", 4}, {7, "*canvasTestStep", 7}, {-2147483648.0f, "%-1", 0}, {-1e30f, "%-1", -1e30f},
        {1e30f, "%-1", 0},
    };
    for (const Case& c : cases) {
        float v = c.start;
        GetNewValue(v, c.text);
        EXPECT_FLOAT_EQ(v, c.expected) << c.start << " " << c.text;
    }
    float v = 3;
    EXPECT_FLOAT_EQ(GetNewValue(v, nullptr), 3);
}

TEST(CanvasNumbers, PairsAndOneWordForBoth) {
    float x = 100, y = 50;
    // One word serves both: x becomes 100 + 10 = 110 and y takes that result, not 50 + 10 = 60.
    GetValueList("+10", x, y);
    EXPECT_FLOAT_EQ(x, 110);
    EXPECT_FLOAT_EQ(y, 110);
    x = 100, y = 50;
    GetValueList("+10,-5", x, y);
    EXPECT_FLOAT_EQ(x, 110);
    EXPECT_FLOAT_EQ(y, 45);
    // Three numbers are no pair and an empty text holds none, so both calls leave x and y as they
    // were.
    GetValueList("1,2,3", x, y);
    EXPECT_FLOAT_EQ(x, 110);
    GetValueList("", x, y);
    EXPECT_FLOAT_EQ(y, 45);
}

TEST(CanvasWords, StatesSplittingAndClamps) {
    EXPECT_EQ(GetItemState("normal,active"), 3);
    // Case is ignored, and unknown or empty words add no bit: hidden and disabled together make
    // 12.
    EXPECT_EQ(GetItemState("HIDDEN,bogus,,disabled"), 12);
    EXPECT_EQ(GetItemState(""), 0);
    // Bit 0x10 has no name, so it is dropped here and gives an empty text when alone.
    EXPECT_EQ(GetItemStateName(0x1f), "normal,active,disabled,hidden");
    EXPECT_EQ(GetItemStateName(0x10), "");
    EXPECT_EQ(SplitWords(",a,,b,", ","), (std::vector<std::string>{"a", "b"}));
    // The second argument is a set of separator characters, not one string, and runs of them yield
    // no empty words.
    EXPECT_EQ(SplitWords("0=1,2:=:3=4", "=:"), (std::vector<std::string>{"0", "1,2", "3", "4"}));
    // Converting a double beyond the int range is undefined in C++, so values are held to the
    // limits first and NaN becomes 0. Ordinary values are cut toward zero, so -3.9 gives -3.
    EXPECT_EQ(ClampToInt(1e20), INT_MAX);
    EXPECT_EQ(ClampToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(ClampToInt(NAN), 0);
    EXPECT_EQ(ClampToInt(-3.9), -3);
    EXPECT_EQ(ClampToWindow(1e9), 16000);
    EXPECT_EQ(GetItemType("RECTANGLE"), ITEM_RECTANGLE);
    // Type names ignore case but must be complete, since a prefix finds no type.
    EXPECT_EQ(GetItemType("rect"), -1);
    EXPECT_EQ(GetItemType(nullptr), -1);
    EXPECT_STREQ(GetItemTypeName(ITEM_IMAGE), "image");
    EXPECT_STREQ(GetItemTypeName(10), "unknown");
    EXPECT_EQ(GetDepth("rgb"), 1);
    EXPECT_EQ(GetDepth("mono"), 3);
    EXPECT_EQ(GetDepth(nullptr), 3);
}

TEST(CanvasItems, TagsAndTheirMatches) {
    APoint p(nullptr);
    EXPECT_FALSE(p.HasTag("a"));
    EXPECT_EQ(p.SetValue("tag", "a,b"), 3);
    // Setting the option appends to the tags instead of replacing them, and duplicates are kept,
    // so the list becomes a b b.
    EXPECT_EQ(p.SetValue("tag", "b"), 3);
    EXPECT_STREQ(p.GetValue("tag"), "a b b");
    // One matching word of the list is enough, and case counts.
    EXPECT_TRUE(p.HasTag("x,b"));
    EXPECT_FALSE(p.HasTag("B"));
    EXPECT_FALSE(p.HasTag(nullptr));
    // Only commas split tags. This text stays one tag despite its space, and the list quotes it
    // with braces.
    EXPECT_EQ(p.SetValue("tag", "{odd} text"), 3);
    EXPECT_STREQ(p.GetValue("tag"), "a b b {{odd} text}");
}

TEST(CanvasItems, OptionResultsOfTheTypes) {
    Circle c(nullptr);
    // The results tell the cases apart: 0 for a null value, 4 for an option the item does not
    // know, 3 for a value taken, and 1 for a vertex list with an odd count of numbers.
    EXPECT_EQ(c.SetValue("radius", nullptr), 0);
    EXPECT_EQ(c.SetValue("nosuch", "1"), 4);
    EXPECT_EQ(c.GetValue("nosuch"), nullptr);
    EXPECT_EQ(c.SetValue("RADIUS", "12.5"), 3);
    EXPECT_STREQ(c.GetValue("radius"), "12.500000");
    EXPECT_STREQ(c.GetValue("transform"), "");
    Line l(nullptr);
    EXPECT_EQ(l.SetValue("vertexlist", "1,2,3"), 1);
    EXPECT_EQ(l.SetValue("vertex", "0=1,1:1"), 3);
    EXPECT_STREQ(l.GetValue("from"), "20.000000,20.000000");
    // An index far beyond the points is accepted but must neither add a point nor write outside
    // them, so the count stays 3.
    EXPECT_EQ(l.SetValue("vertex", "99999999999999=5,6"), 3);
    EXPECT_EQ(l.GetPointsInContainer(), 3);
    // A huge float reads back whole.
    EXPECT_EQ(l.SetValue("x", "1e38"), 3);
    EXPECT_EQ(std::string(l.GetValue("x")), "99999996802856924650656260769173209088.000000");
    Curve k(nullptr);
    EXPECT_EQ(k.GetPointsInContainer(), 4);
    // The window point 22,22 is canvas point 20,20, where the curve starts, and even there the hit
    // test answers 0.
    EXPECT_EQ(k.IsInside(Point(22, 22)), 0);
}

// The one-line text forms, written as they are and never used as formats.
std::string Saved(Item& item) {
    FILE* file = std::tmpfile();
    item.SaveItem(file);
    // C requires a reposition between writing and reading the same stream; it also brings the
    // reading back to the first byte.
    std::rewind(file);
    std::string text;
    // The character is held as an int so that EOF stays distinct from byte values.
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

TEST(CanvasItems, TextForms) {
    Arc a(nullptr);
    a.SetName("arc7");
    EXPECT_EQ(Saved(a), "arc7 create arc -origin 0.000000,0.000000 -x 50.000000 -y 50.000000 -extent 75.000000,75.000000 "
                        "-from 0.000000 -to 75.000000 -color yellow -fillcolor white -linestyle solid -linewidth 0\n");
    Line l(nullptr);
    // Used as a format, this name would make %s read and %n write through arguments that were not
    // passed.
    l.SetName("line%s%n");
    EXPECT_EQ(Saved(l), "line%s%n create line -origin 0.000000,0.000000 -from 20.000000,20.000000 -to 75.000000,75.000000 "
                        "-color black -fillcolor white -linestyle solid -linewidth 0\n");
    Picture p(nullptr);
    p.SetName("image1");
    EXPECT_EQ(Saved(p), "image1 create picture -x 0.000000 -y 0.000000 -w 150.000000 -h 150.000000 -file  -depth mono "
                        "-flip 0 -mirror 0 -from 0.000000,0.000000 -to 0.000000,0.000000\n");
    Curve c(nullptr);
    c.SetName("curve0");
    EXPECT_EQ(Saved(c), "curve0 create curve -origin 0.000000,0.000000 -vertex 20.000000,20.000000,20.000000,150.000000,"
                        "150.000000,150.000000,190.000000,190.000000 -color black -rotation 0.000000 -fillcolor white "
                        "-linestyle solid -linewidth 0\n");
}

// A window point of canvas coordinates (an item without a widget has its
// client area at 2, 2).
Point At(double x, double y) { return Point(static_cast<float>(x + 2), static_cast<float>(y + 2)); }

TEST(CanvasItems, HitTestsAsSpecifiedForEachType) {
    Circle c(nullptr);
    // At scale 1 the drawn radius is 40 * sqrt(2), about 56.57, around 100,100. So 56 pixels to
    // the right is a hit and 57 is not.
    EXPECT_TRUE(c.IsInside(At(156, 100)));
    EXPECT_FALSE(c.IsInside(At(157, 100)));
    c.SetValue("scale", "2,2");
    EXPECT_NEAR(c.DrawnRadius(), 40 * std::sqrt(8.0), 1e-3);
    // Scale 0 shrinks the radius to 0, which leaves the centre as a hit and its neighbour as a
    // miss.
    c.SetValue("scale", "0");
    EXPECT_TRUE(c.IsInside(At(100, 100)));
    EXPECT_FALSE(c.IsInside(At(101, 100)));

    Line h(nullptr);
    h.SetValue("vertexlist", "20,20,75,20");
    EXPECT_TRUE(h.IsInside(At(40, 20)));
    // The line ends at x = 75, yet 100,20 is a hit, because the test holds beyond the end points.
    EXPECT_TRUE(h.IsInside(At(100, 20)));
    EXPECT_FALSE(h.IsInside(At(40, 21)));
    EXPECT_TRUE(h.Intersects(nullptr));

    Rectangle r(nullptr);
    r.SetValue("origin", "10,10");
    EXPECT_TRUE(r.IsInside(At(30, 30)));
    // The right edge counts as inside: 130 is a hit, 131 is not.
    EXPECT_TRUE(r.IsInside(At(130, 80)));
    EXPECT_FALSE(r.IsInside(At(131, 80)));

    APoint p(nullptr);
    EXPECT_TRUE(p.IsInside(At(20, 20)));
    EXPECT_FALSE(p.IsInside(At(20, 21)));

    // The corner test: a box whose corner lies in the other's box.
    Rectangle a(nullptr), b(nullptr);
    // The box of a spans 20 to 120 across and 20 to 70 down, so the corner 110,60 lies in it and
    // 200,200 does not.
    b.SetValue("vertexlist", "110,60");
    EXPECT_TRUE(a.Intersects(&b));
    b.SetValue("vertexlist", "200,200");
    EXPECT_FALSE(a.Intersects(&b));
}

// Items of every kind at random places; the index must give, at every
// point it covers, the topmost item whose hit test holds, as a walk of all
// items from the top does.
TEST(CanvasGrid, AgreesWithAWalkOfEveryItem) {
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 random(7);
    auto number = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    std::vector<std::unique_ptr<Item>> items;
    for (int i = 0; i < 400; ++i) {
        std::unique_ptr<Item> item;
        // Places run from -40 to 240, past the indexed area of -2 to 201, so some items hang over
        // its edges or lie outside.
        std::string place = std::to_string(number(-40, 240)) + "," + std::to_string(number(-40, 240));
        switch (i % 6) {
        case 0:
            item = std::make_unique<Circle>(nullptr);
            item->SetValue("origin", place.c_str());
            item->SetValue("radius", std::to_string(number(0, 30)).c_str());
            break;
        case 1:
            item = std::make_unique<Rectangle>(nullptr);
            item->SetValue("vertexlist", place.c_str());
            // Width may be negative and either side may be 0, so degenerate boxes are compared
            // too.
            item->SetValue("extent", (std::to_string(number(-5, 60)) + "," + std::to_string(number(0, 60))).c_str());
            break;
        case 2:
            item = std::make_unique<Line>(nullptr);
            item->SetValue("vertexlist", (place + "," + std::to_string(number(-40, 240)) + "," +
                                          std::to_string(number(-40, 240)))
                                             .c_str());
            break;
        case 3:
            item = std::make_unique<Triangle>(nullptr);
            item->SetValue("origin", place.c_str());
            item->SetValue("scale", "0.2");
            break;
        case 4:
            item = std::make_unique<APoint>(nullptr);
            item->SetValue("vertexlist", place.c_str());
            break;
        default:
            item = std::make_unique<Curve>(nullptr);
            break;
        }
        // Keys rise with the position in the vector, so its last item is the topmost. The backward
        // walks over the vector and over a cell rely on this shared order.
        item->SetStackKey(static_cast<uint64_t>(i + 1));
        items.push_back(std::move(item));
    }
    // A vertical and a horizontal line, which the slope form cannot take.
    items[2]->SetValue("vertexlist", "50,0,50,90");
    items[8]->SetValue("vertexlist", "0,70,10,70");

    HitGrid grid;
    grid.Reset(-2, -2, 204, 204);
    for (auto& item : items) grid.Insert(item->StackKey(), item.get(), item->GetHitShape());
    // One item moved after it was indexed.
    items[1]->SetValue("vertexlist", "150,150");
    // Inserting under a key already present must replace the old entry, or the single Remove for
    // each key below would leave one behind.
    grid.Insert(items[1]->StackKey(), items[1].get(), items[1]->GetHitShape());

    int checked = 0;
    for (int y = -2; y < 202; ++y) {
        for (int x = -2; x < 202; ++x) {
            Point p = At(x, y);
            Item* walked = nullptr;
            for (auto it = items.rbegin(); it != items.rend() && !walked; ++it)
                if ((*it)->IsInside(p)) walked = it->get();
            Item* indexed = nullptr;
            // A cell only narrows the candidates; IsInside still decides, so extra items in a cell
            // do no harm but a missing one does.
            const auto* cell = grid.At(x, y);
            ASSERT_NE(cell, nullptr);
            for (auto it = cell->rbegin(); it != cell->rend() && !indexed; ++it)
                if (static_cast<Item*>(it->data)->IsInside(p)) indexed = static_cast<Item*>(it->data);
            ASSERT_EQ(walked, indexed) << x << "," << y;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 204 * 204);
    EXPECT_EQ(grid.At(-3, 0), nullptr);
    // The area starts at -2 and is 204 wide, so 201 is the last column covered and 202 answers
    // null.
    EXPECT_EQ(grid.At(202, 0), nullptr);
    for (auto& item : items) grid.Remove(item->StackKey());
    EXPECT_EQ(grid.Entries(), 0u);
    // Inside the area an emptied cell is still a list, not null.
    EXPECT_TRUE(grid.At(50, 50)->empty());
}

}  // namespace
}  // namespace canvas
}  // namespace brennic
