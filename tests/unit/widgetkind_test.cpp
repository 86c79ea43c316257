// The widget kinds' shared vocabulary and the LED button's geometry.
#include <gtest/gtest.h>

#include <cstring>

#include "widgets/ledbutton.h"
#include "widgets/widgetkind.h"

namespace brennic {
namespace {

// Table-driven checks of plain functions: the parsers for orientation and number texts, the name
// tables built from option rows, and the LED layout arithmetic. No widget or interpreter is
// created. Both parsers accept null and treat it like an empty text.
TEST(Orientation, HorizontalOnlyByItsName) {
    struct Case {
        const char* text;
        int type;
    };
    const Case cases[] = {{"horizontal", 1}, {"HORIZONTAL", 1}, {"vertical", 0}, {"horiz", 0},
                          {"h", 0},          {"", 0},           {nullptr, 0}};
    for (const Case& c : cases) EXPECT_EQ(GetOrientation(c.text), c.type) << (c.text ? c.text : "(none)");
    EXPECT_STREQ(GetOrientationName(1), "horizontal");
    // The name does not depend on the type being exactly 1; 7 gives the same answer.
    EXPECT_STREQ(GetOrientationName(7), "horizontal");
    EXPECT_STREQ(GetOrientationName(0), "vertical");
}

TEST(NumberValue, TheLeadingNumberOrZero) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {{"2.5", 2.5}, {"0.50", 0.5}, {"12abc", 12}, {"abc", 0}, {"", 0},
                          {" -3e2", -300}, {"0x10", 16}, {nullptr, 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(NumberValue(c.text), c.value) << (c.text ? c.text : "(none)");
}

TEST(KindOptionNames, OneTablePerRowTableEndedByAnEmptyName) {
    static const KindOption<int> rows[] = {{"value:valeur", "0"}, {"min", "0"}, {""}};
    static const KindOption<int> others[] = {{"max", "1"}, {""}};
    // The rows arrive as void*, so the cast must name the type they were declared with. The walk
    // stops at the empty name without collecting it, yet the finished table still ends with one.
    auto collect = [](const void* table, std::vector<const char*>& names) {
        for (auto* row = static_cast<const KindOption<int>*>(table); *row->names; ++row) names.push_back(row->names);
    };
    KeywordTable a = KindOptionNames(rows, collect);
    // Compares addresses: a second call for the same rows returns the same table.
    EXPECT_EQ(KindOptionNames(rows, collect), a);
    ASSERT_STREQ(a[0], "value:valeur");
    EXPECT_STREQ(a[1], "min");
    EXPECT_STREQ(a[2], "");
    KeywordTable b = KindOptionNames(others, collect);
    EXPECT_NE(a, b);
    EXPECT_EQ(FindOption("VALEUR", a), 0);
    EXPECT_EQ(FindOption("max", b), 0);
}

TEST(LedButtonLayout, FromTheHeight) {
    // 60 x 20: the LED of diameter 8 at (x + 5, y + 6), the label from x + 17 over 43.
    LedButton::Geometry g = LedButton::Layout(100, 50, 60, 20);
    EXPECT_EQ(g.d, 3);
    EXPECT_EQ(g.size, 20);
    EXPECT_EQ(g.left, 105);
    EXPECT_EQ(g.top, 56);
    EXPECT_EQ(g.diam, 8);
    // The label starts at 100 + 20 - 3 = 117 and is 43 wide, so it ends at 160, the right edge of
    // the widget.
    EXPECT_EQ(100 + g.size - g.d, 117);
    EXPECT_EQ(60 + g.d - g.size, 43);
    // A narrow widget: the width bounds the LED.
    g = LedButton::Layout(0, 0, 16, 30);
    // Size follows the width 16, not the height 30, and no room is left for the LED.
    EXPECT_EQ(g.size, 16);
    EXPECT_EQ(g.diam, 0);
}

}  // namespace
}  // namespace brennic
