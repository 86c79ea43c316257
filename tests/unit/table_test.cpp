// Pure logic of the table: size words, element indexes, the running sums
// that find the rows and columns in view, style merging, and sizes set from
// option texts.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "lists/table.h"
#include "lists/tablekit.h"

namespace brennic {
namespace {

// Checks the table's arithmetic in layers: option texts are split into words, words become sizes,
// and a TableAxis adds sizes up to find the line at an offset. The table widgets then apply styles
// and sizes to rows and columns. They are constructed but never shown, since the results are read
// through their accessors.
TEST(TableWords, SplitAtCommasKeepsEmptyWords) {
    EXPECT_TRUE(SplitAtCommas("").empty());
    EXPECT_TRUE(SplitAtCommas(nullptr).empty());
    EXPECT_EQ(SplitAtCommas("50%"), std::vector<std::string>{"50%"});
    // Empty words keep their place, so later words still reach the right column. A comma at the
    // end gives one more empty word, while empty text gives none.
    EXPECT_EQ(SplitAtCommas("3,,9,"), (std::vector<std::string>{"3", "", "9", ""}));
}

TEST(TableWords, CellSizes) {
    struct Case {
        // Percentages are cut, not rounded: 25.5% of 300 is 76.5 and gives 76. A negative
        // percentage gives 0, but a plain negative number is kept.
        const char* word;
        int inner;
        int size;
    } cases[] = {
        {"50%", 300, 150},  {"25.5%", 300, 76}, {"50%%", 300, 150}, {"x%", 300, 0},    {"-10%", 300, 0},
        {"1e300%", 300, 1000000000},            {"nan%", 300, 0},   {"40", 300, 40},   {"40px", 300, 40},
        {"", 300, 0},       {"-5", 300, -5},    {"99999999999", 300, INT_MAX},        {"50%", 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CellSize(c.word, c.inner), c.size) << c.word;
}

TEST(TableWords, IndexesAndListings) {
    EXPECT_EQ(CellIndex(2, 3), "2,3");
    EXPECT_EQ(CellIndex(FLV_HEADER, 3), "Header,3");
    EXPECT_EQ(CellIndex(2, FLV_FOOTER), "2,Footer");
    EXPECT_EQ(CellIndex(FLV_HEADER, FLV_FOOTER), "Header,Footer");
    EXPECT_EQ(NumberList({}), "");
    EXPECT_EQ(NumberList({1, -2, 30}), "1 -2 30");
}

TEST(TableAxis, RunningSumsFindLines) {
    TableAxis axis;
    axis.count(4, 10);
    axis.size(1, 0);   // a line of no size is never found
    axis.size(2, 25);
    axis.size(9, 50);  // outside: ignored
    axis.size(3, -4);  // held to 0
    // The sizes are now 10, 0, 25 and 0, so the lines start at 0, 10, 10 and 35.
    EXPECT_EQ(axis.total(), 35);
    EXPECT_EQ(axis.start(2), 10);
    EXPECT_EQ(axis.start(99), 35);
    struct Case {
        int64_t at;
        int line;
    } cases[] = {{-1, -1}, {0, 0}, {9, 0}, {10, 2}, {34, 2}, {35, -1}};
    for (const Case& c : cases) EXPECT_EQ(axis.line_at(c.at), c.line) << c.at;
    // Sizes change: the sums follow.
    axis.size(0, 100);
    EXPECT_EQ(axis.line_at(50), 0);
    EXPECT_EQ(axis.line_at(105), 2);
}

TEST(TableAxis, CountsAreHeldAndNewLinesResizable) {
    TableAxis axis;
    axis.count(-3, 20);
    EXPECT_EQ(axis.count(), 0);
    EXPECT_EQ(axis.line_at(0), -1);
    axis.count(INT_MAX, 1);
    EXPECT_EQ(axis.count(), TableAxis::MAX_LINES);
    EXPECT_EQ(axis.total(), TableAxis::MAX_LINES);
    // With every line one unit high, offset and index are the same number.
    EXPECT_EQ(axis.line_at(TableAxis::MAX_LINES - 1), TableAxis::MAX_LINES - 1);
    axis.count(3, 5);
    axis.resizable(1, false);
    // Index 7 lies outside the three lines and is ignored.
    axis.resizable(7, false);
    EXPECT_TRUE(axis.resizable(0));
    EXPECT_FALSE(axis.resizable(1));
    EXPECT_FALSE(axis.resizable(-1));
    axis.count(5, 5);
    EXPECT_TRUE(axis.resizable(4));
}

TEST(TableStyles, MergeTakesOnlyDefinedAttributes) {
    Flv_Table table(0, 0, 320, 240);
    table.rows(3);
    table.cols(3);
    table.global_style.background.set(FL_WHITE);
    table.global_style.foreground.set(FL_BLACK);
    table.row_style(1).background.set(FL_YELLOW);
    table.col_style(2).foreground.set(FL_RED);
    table.cell_style(1, 2).font_size.set(20);
    table.header_style().background.set(FL_GRAY);
    Flv_Style s;
    // Row 1 gives the yellow, column 2 the red and the cell its font size, each over the global
    // style.
    table.get_style(s, 1, 2);
    EXPECT_EQ(s.background.get(), FL_YELLOW);
    EXPECT_EQ(s.foreground.get(), FL_RED);
    EXPECT_EQ(s.font_size.get(), 20);
    EXPECT_FALSE(s.width.defined());
    table.get_style(s, 0, 0);
    EXPECT_EQ(s.background.get(), FL_WHITE);
    // The same style object is filled again, so the 20 from the cell before must not linger.
    EXPECT_FALSE(s.font_size.defined());
    table.get_style(s, FLV_HEADER, 2);
    EXPECT_EQ(s.background.get(), FL_GRAY);
    EXPECT_EQ(s.foreground.get(), FL_RED);
    table.row_style(1).background.clear();
    table.get_style(s, 1, 0);
    // Once cleared, the row's attribute counts as undefined and the global white shows through
    // again.
    EXPECT_EQ(s.background.get(), FL_WHITE);
}

TEST(TableSizes, OptionTextsSetLines) {
    // 320 by 240 with the scroll bar and the frame: 300 by 220 inside.
    TableGrid table(0, 0, 320, 240);
    // The expected width uses the bar's actual width, so the later checks do not depend on one
    // setting.
    ASSERT_EQ(table.WidgetWidth(), 320 - table.scrollbar_width() - 4);
    const int inner = table.WidgetWidth();
    table.SetColumnWidths("");  // no columns yet: nothing to share among
    table.cols(4);
    table.SetColumnWidths("");
    EXPECT_EQ(std::string(table.GetColumnWidths()), NumberList(std::vector<int>(4, inner / 4)));
    table.SetColumnWidths("10,20");
    EXPECT_EQ(table.col_width(0), 10);
    EXPECT_EQ(table.col_width(1), 20);
    // Columns beyond the end of the list keep the width they had.
    EXPECT_EQ(table.col_width(2), inner / 4);
    table.SetColumnsResizable("0,1,0");
    // Column 1 is switched on by the list, and column 3, which the list does not reach, stays
    // resizable. An empty text switches all four off.
    EXPECT_STREQ(table.GetColumnsResizable(), "1 3");
    table.SetColumnsResizable("");
    EXPECT_STREQ(table.GetColumnsResizable(), "");
    table.rows(2);
    table.SetRowHeights("50%");
    EXPECT_EQ(table.row_height(0), table.WidgetHeight() / 2);
    TableGrid tiny(0, 0, 5, 5);
    // Bar and frame take more than 5 pixels, so the width is held to 0 and does not go negative.
    EXPECT_EQ(tiny.WidgetWidth(), 0);
}

}  // namespace
}  // namespace brennic
