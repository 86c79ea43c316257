// The cursor editor's picture, its region operations and its file format,
// which the package's cursor reader must take as the editor writes it.
#include "cursoredit/cursorgrid.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "events/usercursor.h"

namespace brennic {
namespace {

// Rows of a grid drawn as text: '.' clear, 'f' fill, 'o' outline; rows not
// given stay clear.
CursorGrid Draw(const std::vector<std::string>& rows) {
    CursorGrid g;
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            g.Set(static_cast<int>(x), static_cast<int>(y), rows[y][x] == 'f' ? 1 : rows[y][x] == 'o' ? 2 : 0);
    return g;
}

std::string Row(const CursorGrid& g, int y, int width) {
    std::string s;
    // A cell with both mask bits set reads as -1, which cannot serve as an index, so it is shown
    // as 'o' too. Tests that care about the difference call At directly.
    for (int x = 0; x < width; ++x) s += ".fo"[g.At(x, y) < 0 ? 2 : g.At(x, y)];
    return s;
}

std::vector<std::string> Lines(const std::string& text) {
    // getline drops the line ends, and a newline at the very end adds no empty line, so the line
    // counts below are exact.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(CursorGrid, PixelsMapToCellsOnlyInsideTheGrid) {
    // A cell is 8 pixels wide: 7 falls in cell 0, 255 in cell 31, and 256 would be cell 32, off
    // the grid.
    EXPECT_EQ(CursorGrid::CellOf(0), 0);
    EXPECT_EQ(CursorGrid::CellOf(7), 0);
    EXPECT_EQ(CursorGrid::CellOf(255), 31);
    // The last pixel of the 257-pixel grid, and pixels left of it, touch no cell.
    EXPECT_FALSE(CursorGrid::OnGrid(CursorGrid::CellOf(256), 0));
    // Plain integer division rounds toward zero and would put pixels -1 to -7 into cell 0, so
    // CellOf has to treat negative pixels apart.
    EXPECT_FALSE(CursorGrid::OnGrid(CursorGrid::CellOf(-1), 0));
    EXPECT_FALSE(CursorGrid::OnGrid(CursorGrid::CellOf(-7), 0));
}

TEST(CursorGrid, ClearAndInvert) {
    CursorGrid g = Draw({"fo.f"});
    g.Invert();
    EXPECT_EQ(Row(g, 0, 4), "of.o");
    g.Clear();
    EXPECT_EQ(Row(g, 0, 4), "....");
}

TEST(CursorGrid, RegionOperations) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        CursorGrid::Region op;
        int cx, cy;
        std::vector<std::string> expected;
    };
    // In the fill case the click is on the 'f' of row 1. That row fills to both sides; upward the
    // 'o' above stops it at once. In row 2 it spreads left as far as the 'o' in column 0, and row
    // 3 fills completely.
    const Case cases[] = {
        {"fill spreads over the clicked run and up and down the column",
         {"..o.", "..f.", "o...", "...."}, CursorGrid::kFill, 2, 1,
         {"..o.", "ffff", "offf", "ffff"}},
        {"invert turns an outline run into fill and stops at other colours",
         {"ooof", "o...", "o..."}, CursorGrid::kInvert, 0, 0,
         {"ffff", "f...", "f..."}},
        {"clear removes the run of the clicked colour",
         {".ff.", ".ff.", "..f."}, CursorGrid::kClear, 2, 0,
         {"....", "....", "...."}},
        {"invert of a clear cell changes nothing",
         {"....", "f..."}, CursorGrid::kInvert, 1, 0,
         {"....", "f..."}},
    };
    for (const Case& c : cases) {
        CursorGrid g = Draw(c.rows);
        g.Apply(c.op, c.cx, c.cy);
        // The regions work on the whole 32 by 32 grid, but only the drawn rows and their first
        // four columns are compared.
        for (size_t y = 0; y < c.expected.size(); ++y)
            EXPECT_EQ(Row(g, static_cast<int>(y), 4), c.expected[y]) << c.what << ", row " << y;
    }
}

TEST(CursorGrid, FillReachesTheEdges) {
    CursorGrid g;
    // One fill cell in the top right corner of an otherwise clear grid must reach every cell, so
    // each row's mask has all 32 bits set.
    g.Set(31, 0, 1);
    g.Apply(CursorGrid::kFill, 31, 0);
    for (int y = 0; y < CursorGrid::kSize; ++y) EXPECT_EQ(g.Mask(y, 1), 0xFFFFFFFFu) << y;
}

TEST(CursorGrid, Hints) {
    CursorGrid g = Draw({".fo"});
    g.SetHot(0, 1);
    // The hot spot's cell is clear as well, and its own hint goes before the one for clear cells.
    EXPECT_STREQ(g.Hint(0, 1), "Use SHIFT LEFT BUTTON to set a new hot spot");
    EXPECT_STREQ(g.Hint(0, 0), "Left click to set fill, center click to set outline");
    EXPECT_STREQ(g.Hint(1, 0), "Right click to clear");
    EXPECT_STREQ(g.Hint(2, 0), "Right click to clear");
    EXPECT_STREQ(g.Hint(32, 0), "");
}

TEST(CursorGrid, FileTextOfACursorNamedCross) {
    CursorGrid g = Draw({"fo.."});
    g.SetHot(15, 15);
    std::vector<std::string> lines = Lines(g.FileText(CursorNameOf("/tmp/dir.d/cross.ptr"), 56, 255));
    // One comment line, two colours, two arrays of 34 lines each (opening, 32 rows, closing) and
    // the hot spot line make 72.
    ASSERT_EQ(lines.size(), 72u);
    EXPECT_EQ(lines[0], "/* Cursor format V 1.0 */");
    EXPECT_EQ(lines[1], "Fl_Color cross_outline = 56;");
    EXPECT_EQ(lines[2], "Fl_Color cross_fill = 255;");
    EXPECT_EQ(lines[3], "unsigned int cross_and[32] = {");
    // The leftmost cell is the highest bit. The and mask has a bit for each clear cell, so "fo.."
    // loses its top two bits. The xor mask has one for each fill cell, here just the first, and an
    // outline cell has neither.
    EXPECT_EQ(lines[4], "    0x3fffffff,");
    EXPECT_EQ(lines[5], "    0xffffffff,");
    EXPECT_EQ(lines[36], "};");
    EXPECT_EQ(lines[37], "unsigned int cross_xor[32] = {");
    EXPECT_EQ(lines[38], "    0x80000000,");
    EXPECT_EQ(lines[39], "    0x00000000,");
    EXPECT_EQ(lines[70], "};");
    EXPECT_EQ(lines[71], "int cross_hotX = 15, cross_hotY = 15;");
}

class CursorFile : public ::testing::Test {
protected:
    // The process id in the name keeps test runs at the same time from writing to each other's
    // file.
    void SetUp() override { snprintf(path_, sizeof path_, "/tmp/cursorgrid_test_%d.ptr", static_cast<int>(getpid())); }
    void TearDown() override { remove(path_); }
    void Write(const std::string& text) {
        FILE* f = fopen(path_, "wb");
        // ASSERT_NE leaves the function with a plain return, so this helper must return void.
        ASSERT_NE(f, nullptr);
        fwrite(text.data(), 1, text.size(), f);
        fclose(f);
    }
    CursorGrid Read(unsigned int* outline = nullptr, unsigned int* fill = nullptr) {
        CursorGrid g;
        FILE* f = fopen(path_, "rb");
        g.Load(f, outline, fill);
        if (f) fclose(f);
        return g;
    }
    char path_[64];
};

TEST_F(CursorFile, SavedGridLoadsBackWithItsHotSpotAndColours) {
    CursorGrid g = Draw({"fo.f", ".ooo", "", "ffff"});
    g.SetHot(3, 2);
    Write(g.FileText("arrow", 88, 63));
    unsigned int outline = 0, fill = 0;
    CursorGrid back = Read(&outline, &fill);
    // Comparing all 32 columns also checks that cells to the right of the drawn ones, and the
    // empty third row, come back clear.
    for (int y = 0; y < 4; ++y) EXPECT_EQ(Row(back, y, 32), Row(g, y, 32)) << y;
    EXPECT_EQ(back.HotX(), 3);
    EXPECT_EQ(back.HotY(), 2);
    EXPECT_EQ(outline, 88u);
    EXPECT_EQ(fill, 63u);
}

TEST_F(CursorFile, ThePackageReadsWhatTheEditorWrites) {
    CursorGrid g;
    g.Set(0, 0, 1);
    g.Set(1, 0, 2);
    g.SetHot(15, 15);
    Write(g.FileText("cross", 56, 255));
    // The caller owns the cursor and deletes it at the end. Its name comes out as "cross", the
    // name passed to FileText, although the file on disk is called differently.
    UserCursor* cursor = LoadCursorFile(path_);
    ASSERT_NE(cursor, nullptr);
    EXPECT_STREQ(cursor->Name(), "cross");
    EXPECT_EQ(cursor->HotX(), 15);
    EXPECT_EQ(cursor->HotY(), 15);
    EXPECT_EQ(cursor->AndMask()[0], 0x3FFFFFFFu);
    EXPECT_EQ(cursor->XorMask()[0], 0x80000000u);
    EXPECT_EQ(cursor->AndMask()[1], 0xFFFFFFFFu);
    delete cursor;
}

TEST_F(CursorFile, ShortLongAndOddFiles) {
    // A short file leaves the cells it does not reach as outline.
    Write("/* Cursor format V 1.0 */\nFl_Color a_outline = 1;\n");
    // Outline is the colour with neither mask bit set, which is what a cell has when no row was
    // read for it.
    EXPECT_EQ(Row(Read(), 0, 4), "oooo");
    // Both bits set give -1; an overlong line is read in part; a hot spot
    // off the grid is held to its edge.
    std::string text = CursorGrid().FileText("a", 56, 255);
    std::vector<std::string> lines = Lines(text);
    lines[4] = "    0x80000000," + std::string(1000, ' ');
    lines[38] = "    0x80000000,";
    lines[71] = "int a_hotX = 99, a_hotY = -4;";
    std::string edited;
    for (const std::string& l : lines) edited += l + "\n";
    Write(edited);
    CursorGrid g = Read();
    EXPECT_EQ(g.At(0, 0), -1);
    EXPECT_EQ(g.At(1, 0), 2);
    EXPECT_EQ(g.At(0, 1), 0);
    EXPECT_EQ(g.HotX(), 31);
    EXPECT_EQ(g.HotY(), 0);
}

TEST(CursorGrid, CursorNames) {
    EXPECT_EQ(CursorNameOf("/a/b/cross.ptr"), "cross");
    EXPECT_EQ(CursorNameOf("plain"), "plain");
    // Only the part after the last dot is taken off, so a dot within the name stays.
    EXPECT_EQ(CursorNameOf("x.y.ptr"), "x.y");
}

}  // namespace
}  // namespace brennic
