// The containers' layout arithmetic: the frame grid and its weights, the
// tile's first placement, the packing and its fill methods, and the names
// and position texts of the scroll area.
#include <gtest/gtest.h>

#include <vector>

#include "containers/frame.h"
#include "containers/package.h"
#include "containers/scroll.h"
#include "containers/tile.h"

namespace brennic {
namespace {

// An empty vector means that no weights apply. That is the answer when the switch is off, the text
// is empty or has too many numbers, a weight is negative, the sum is 0 or there are no cells.
TEST(FrameGrid, WeightsMustFitAndSumAboveZero) {
    EXPECT_TRUE(ChildWeights("1,3", 2, false).empty());
    EXPECT_TRUE(ChildWeights("", 2, true).empty());
    EXPECT_TRUE(ChildWeights("1,2,3", 2, true).empty());
    EXPECT_TRUE(ChildWeights("0,0", 2, true).empty());
    EXPECT_TRUE(ChildWeights("1,-1", 2, true).empty());
    EXPECT_TRUE(ChildWeights("1", 0, true).empty());
    // The doubled comma counts as one separator. Each weight is divided by the sum of 4, giving
    // 0.25 and 0.75.
    std::vector<float> w = ChildWeights("1,,3", 2, true);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_FLOAT_EQ(w[0], 0.25f);
    EXPECT_FLOAT_EQ(w[1], 0.75f);
}

TEST(FrameGrid, CellsFromTheSpaceGapsAndCounts) {
    FrameGrid g;
    g.cols = 2;
    g.Compute(196, 100, "", "", true);
    EXPECT_EQ(g.cellWidth, 98);
    g.cols = 3;
    g.xpad = 5;
    // Two gaps of 5 lie between three columns: (196 - 10) / 3 = 62.
    g.Compute(196, 100, "", "", true);
    EXPECT_EQ(g.cellWidth, 62);
    // Counts below 1 count as 1; no room gives cells of 0, never negative.
    g.rows = 0;
    g.cols = -4;
    g.xpad = 50;
    // With a single column and row no gap is taken off, so the height stays 10 while the negative
    // width becomes 0.
    g.Compute(-20, 10, "", "", true);
    EXPECT_EQ(g.rows, 1);
    EXPECT_EQ(g.cols, 1);
    EXPECT_EQ(g.cellWidth, 0);
    EXPECT_EQ(g.cellHeight, 10);
}

TEST(FrameGrid, PlacesByColumnsOrRowsAndClipsToWhatIsLeft) {
    FrameGrid g;
    g.rows = 2;
    g.cols = 3;
    g.Compute(200, 100, "", "", true);
    // Children run down the columns first, so child 1 is in the second row and child 4 in the
    // third column. That column starts at 2 * 67 = 134, and its width is cut to the 66 that are
    // left of 200.
    std::vector<GridRect> p = g.Place(7, 0, 0, 200, 100);
    ASSERT_EQ(p.size(), 6u);  // children beyond rows x cols keep their place
    EXPECT_EQ(p[1].y, 50);
    EXPECT_EQ(p[4].x, 134);
    EXPECT_EQ(p[4].w, 66);
    // Now the children run along the rows: child 2 is in the third column and child 3 opens the
    // second row.
    g.rowOrder = false;
    p = g.Place(5, 0, 0, 200, 100);
    EXPECT_EQ(p[2].x, 134);
    EXPECT_EQ(p[2].w, 67);
    EXPECT_EQ(p[3].y, 50);
    // Weighted columns.
    g.rowOrder = true;
    g.rows = 1;
    g.cols = 2;
    g.xpad = 0;
    // The weights share out 196 as 49 and 147, so the second column starts at 2 + 49 = 51.
    g.Compute(196, 40, "1,3", "", true);
    p = g.Place(2, 2, 2, 196, 40);
    EXPECT_EQ(p[0].w, 49);
    EXPECT_EQ(p[1].x, 51);
    EXPECT_EQ(p[1].w, 147);
}

TEST(Tile, RoundedAndLayoutWords) {
    // The quotient is rounded with halves going away from zero: 3.5 gives 4, -3.5 gives -4 and
    // 49.5 gives 50. A divisor of 0 gives 0.
    EXPECT_EQ(rounded(7, 2), 4);
    EXPECT_EQ(rounded(-7, 2), -4);
    EXPECT_EQ(rounded(100, 3), 33);
    EXPECT_EQ(rounded(99, 2), 50);
    EXPECT_EQ(rounded(5, 0), 0);
    EXPECT_EQ(GetLayout("both"), 3);
    // Words are taken in turn, x adding 1 and y adding 2. "none" clears what came before it, so
    // the order matters; unknown words add nothing.
    EXPECT_EQ(GetLayout("none,x"), 1);
    EXPECT_EQ(GetLayout("x,none"), 0);
    EXPECT_EQ(GetLayout("y,what"), 2);
    EXPECT_EQ(GetLayout(""), 0);
    EXPECT_EQ(GetLayout(nullptr), 0);
}

TEST(Tile, PlacesOnlyChildrenAtTheOriginAndWraps) {
    std::vector<GridRect> c(5, GridRect{0, 0, 10, 10});
    c[2] = {70, 70, 5, 5};
    // Four cells of 98 start at 2 and 100 in each direction. The child that has moved still uses
    // up its turn, which is why child 3 lands in the fourth cell.
    TilePlace(c, 0, 0, 2, 2, 196, 196, 2, 2, TILE_AUTO_X | TILE_AUTO_Y);
    EXPECT_EQ(c[0].x, 2);
    EXPECT_EQ(c[1].y, 100);
    EXPECT_EQ(c[2].x, 70);  // moved away: stays
    EXPECT_EQ(c[3].x, 100);
    EXPECT_EQ(c[3].y, 100);
    EXPECT_EQ(c[4].x, 2);  // wraps to the first cell
    EXPECT_EQ(c[4].y, 2);
    EXPECT_EQ(c[4].w, 98);
    // A box larger than the tile: no negative cells.
    std::vector<GridRect> d(1, GridRect{0, 0, 10, 10});
    TilePlace(d, 0, 0, 4, 4, -8, -8, 0, 0, 3);
    EXPECT_EQ(d[0].w, 0);
    EXPECT_EQ(d[0].h, 0);
}

TEST(Package, ChildDimensionsNeverNegative) {
    EXPECT_EQ(ComputeChildDimension(FILL_NONE, 0, 3, 100, 50, 30, 0, 100), 30);
    // An equal share of 150 / 3 = 50 is raised to the minimum of 100.
    EXPECT_EQ(ComputeChildDimension(FILL_EQUAL, 0, 3, 150, 50, 30, 0, 100), 100);
    EXPECT_EQ(ComputeChildDimension(FILL_EQUAL, 0, 3, 312, 50, 30, 0, 0), 104);
    // The child at index 2 takes what the others leave: 300 - 100 + 30 = 230. The child at index 1
    // keeps its 30.
    EXPECT_EQ(ComputeChildDimension(FILL_FIRST, 2, 3, 300, 100, 30, 0, 0), 230);
    EXPECT_EQ(ComputeChildDimension(FILL_FIRST, 1, 3, 300, 100, 30, 0, 0), 30);
    // 10 - 100 + 30 is below zero, and a negative minimum does not let it through.
    EXPECT_EQ(ComputeChildDimension(FILL_FIRST, 2, 3, 10, 100, 30, 0, -500), 0);
    EXPECT_EQ(ComputeChildDimension(FILL_LAST, 0, 2, 300, 70, 40, 30, 0), 270);
    EXPECT_EQ(ComputeChildDimension(FILL_LAST, 0, 2, 20, 70, 40, 30, 100), 100);
    EXPECT_EQ(ComputeChildDimension(FILL_LAST, 0, 2, 20, 70, 40, 30, -500), 0);
}

TEST(Package, LayoutGrowsWithGapsOnEveryPass) {
    PackFrame f{0, 0, 150, 20, 1, FILL_EQUAL, 100, 6, 0, 0, 0, 0, 0, 0};
    std::vector<PackChild> c(3, PackChild{0, 0, 20, 20, true});
    int W, H;
    // The share of 50 is raised to 100, so the width is 3 * 100 + 2 * 6 = 312 and the third child
    // starts at 2 * 106 = 212. True reports that the size changed.
    EXPECT_TRUE(PackLayout(f, c, W, H));
    EXPECT_EQ(W, 312);
    EXPECT_EQ(c[2].x, 212);
    f.w = W;
    // The shares now come from 312, gaps included: 3 * 104 + 12 = 324.
    EXPECT_TRUE(PackLayout(f, c, W, H));
    EXPECT_EQ(W, 324);
    // Without the gap it settles.
    f.spacing = 0;
    f.w = 300;
    EXPECT_FALSE(PackLayout(f, c, W, H));
    EXPECT_EQ(W, 300);
    std::vector<PackChild> none;
    EXPECT_FALSE(PackLayout(f, none, W, H));
}

TEST(Package, PassesAndFillNames) {
    // Null gives the default of 4; otherwise the number is held between 1 and 100, and text that
    // is no number counts as 1.
    EXPECT_EQ(PaintPasses(nullptr), 4);
    EXPECT_EQ(PaintPasses("1"), 1);
    EXPECT_EQ(PaintPasses("0"), 1);
    EXPECT_EQ(PaintPasses("-3"), 1);
    EXPECT_EQ(PaintPasses("abc"), 1);
    EXPECT_EQ(PaintPasses("7"), 7);
    EXPECT_EQ(PaintPasses("100000000"), 100);
    EXPECT_EQ(GetFillMode("top"), FILL_FIRST);
    EXPECT_EQ(GetFillMode("RIGHT,bottom"), FILL_LAST);
    EXPECT_EQ(GetFillMode("sideways"), FILL_NONE);
    EXPECT_STREQ(GetFillModeName(3), "left,top");
    // Number 5 reaches the empty entry that closes the names, and 6 gives a null pointer, which a
    // caller has to expect.
    EXPECT_STREQ(GetFillModeName(5), "");
    EXPECT_EQ(GetFillModeName(6), nullptr);
}

TEST(Scroll, SidesTypesAndPositions) {
    EXPECT_EQ(GetScrollbarAlign("left,top"), FL_ALIGN_LEFT | FL_ALIGN_TOP);
    // Later words override earlier ones: bottom takes back top, and left stays.
    EXPECT_EQ(GetScrollbarAlign("top,bottom,left"), FL_ALIGN_LEFT);
    EXPECT_EQ(GetScrollbarAlign("what"), 0);
    // A side whose bit is not set is still named, as right or bottom.
    EXPECT_STREQ(GetScrollbarAlignName(FL_ALIGN_LEFT), "left,bottom");
    EXPECT_STREQ(GetScrollbarAlignName(FL_ALIGN_TOP), "right,top");
    EXPECT_EQ(GetScrollbarType("always_both"), 7);
    EXPECT_EQ(GetScrollbarType("none"), 0);
    EXPECT_EQ(GetScrollbarType("sideways"), 3);
    EXPECT_STREQ(GetScrollbarTypeName(6), "always_vertical");
    EXPECT_STREQ(GetScrollbarTypeName(4), "unknown");
    int x = 0, y = 0;
    // A single number is used for both directions.
    EXPECT_TRUE(ParseScrollPosition("5", 1, 2, x, y));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 5);
    EXPECT_TRUE(ParseScrollPosition("12 34", 1, 2, x, y));
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 34);
    // A sign makes the number relative to the current position of 1, 2, giving 1 + 10 = 11 and 2 -
    // 1 = 1.
    EXPECT_TRUE(ParseScrollPosition("+10,-1", 1, 2, x, y));
    EXPECT_EQ(x, 11);
    EXPECT_EQ(y, 1);
    EXPECT_FALSE(ParseScrollPosition("1,2,3", 1, 2, x, y));
    EXPECT_FALSE(ParseScrollPosition("", 1, 2, x, y));
}

}  // namespace
}  // namespace brennic
