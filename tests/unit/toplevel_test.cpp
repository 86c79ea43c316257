// Where a window's background image goes, and when the box must be filled
// behind it.
#include <gtest/gtest.h>

#include "events/toplevel.h"

namespace brennic::test {
namespace {

TEST(BackgroundPlacement, CentredImagesAndTheFilledBox) {
    struct Case {
        int cw, ch, iw, ih;
        int x, y;
        bool fill;
    } cases[] = {
        {100, 80, 100, 80, 2, 2, false},   // covers exactly
        {100, 80, 40, 20, 32, 32, true},   // smaller: centred, box filled
        {100, 80, 200, 160, -48, -38, false},  // larger: centred, covers
        {100, 80, 101, 20, 2, 32, true},   // an odd difference truncates toward zero
        {100, 80, 200, 40, -48, 22, true},
    };
    for (const Case& c : cases) {
        BackgroundPlacement p = CentreBackground(2, 2, c.cw, c.ch, c.iw, c.ih);
        EXPECT_EQ(p.x, c.x) << c.iw << "x" << c.ih;
        EXPECT_EQ(p.y, c.y) << c.iw << "x" << c.ih;
        EXPECT_EQ(p.fill, c.fill) << c.iw << "x" << c.ih;
    }
}

TEST(BackgroundPlacement, AnImageOffTheClientOriginLeavesPartUncovered) {
    EXPECT_FALSE(LeavesUncovered(0, 0, 10, 10, 0, 0, 10, 10));
    EXPECT_TRUE(LeavesUncovered(1, 0, 10, 10, 0, 0, 10, 10));
    EXPECT_TRUE(LeavesUncovered(0, 1, 20, 20, 0, 0, 10, 10));
    EXPECT_TRUE(LeavesUncovered(0, 0, 9, 10, 0, 0, 10, 10));
    EXPECT_TRUE(LeavesUncovered(0, 0, 10, 9, 0, 0, 10, 10));
}

}  // namespace
}  // namespace brennic::test
