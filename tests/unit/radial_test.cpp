// The spoke plot's points and arithmetic: running statistics, tag
// matching, spoke lengths (also on a log scale and for empty ranges) and
// the sticky range.
#include <gtest/gtest.h>

#include <cmath>

#include "charts/radial.h"

namespace brennic {
namespace {

// Feeds values one at a time into a spoke's data point and checks its running figures, then its
// tags, the pixel length of a spoke and the range shared by several values. The helper fixes the
// strings, so that a test varies the value alone; the constructor already counts that value as the
// first sample.
RadialDataPoint Point(double v) { return RadialDataPoint(v, 0, "red", "solid", "true", "white", "0"); }

TEST(RadialDataPoint, RunningStatistics) {
    RadialDataPoint p = Point(2);
    EXPECT_EQ(p.StdDev(), 0);
    EXPECT_EQ(p.Mean(), 2);
    p.Update(4);
    // The deviation divides by n: 2 and 4 lie 1 from their mean 3, so sqrt((1 + 1) / 2) = 1.
    EXPECT_DOUBLE_EQ(p.StdDev(), 1);
    p.Update(6);
    EXPECT_EQ(p.Count(), 3);
    EXPECT_DOUBLE_EQ(p.Mean(), 4);
    EXPECT_EQ(p.Min(), 2);
    EXPECT_EQ(p.Max(), 6);
    EXPECT_NEAR(p.StdDev(), 1.633, 1e-3);
    // Holds the value before the latest one.
    EXPECT_EQ(p.previous, 4);
}

TEST(RadialDataPoint, WidthsAreHeldAndTagsAreSubstrings) {
    EXPECT_EQ(RadialDataPoint(0, 0, "red", "solid", "1", "white", "9").lineWidth, 6);
    EXPECT_EQ(RadialDataPoint(0, 0, "red", "solid", "1", "white", "-2").lineWidth, 0);
    RadialDataPoint p = Point(1);
    // A point without a tag of its own matches.
    EXPECT_EQ(p.HasTag("anything"), 1);
    p.SetTag("xbetay");
    // The listed word is sought inside the point's tag: "beta" occurs in "xbetay".
    EXPECT_EQ(p.HasTag("alpha,beta"), 1);
    EXPECT_EQ(p.HasTag("ALL"), 1);
    EXPECT_EQ(p.HasTag("gamma"), 0);
    EXPECT_EQ(p.HasTag(","), 0);
}

TEST(SpokeLength, LinearLogAndEmptyRanges) {
    struct Case {
        double value, minimum, range;
        bool log;
        int expected;
    } cases[] = {
        {50, 0, 100, false, 50},  {120, 0, 100, false, 0}, {-5, 0, 100, false, 0},
        {10, 0, 0, false, 10},    {500, 5, 0, false, 100}, {10, 0, 100, true, 50},
        {0, 0, 100, true, 0},     {-1, 0, 100, true, 0},   {0.5, 0, 1, true, 50},
        {NAN, 0, 100, false, 0},
    };
    // On the log scale 10 of 100 gives log 10 / log 100 = 0.5, hence 50.
    for (const Case& c : cases)
        EXPECT_EQ(SpokeLength(c.value, c.minimum, c.range, 100, c.log), c.expected)
            << c.value << " " << c.range << " " << c.log;
}

TEST(RadialRange, StickyOnlyWidens) {
    RadialRange r;
    r.Take({3, 5}, true);
    r.Take({5}, true);
    EXPECT_EQ(r.minimum, 3);
    EXPECT_EQ(r.maximum, 5);
    r.Take({5}, false);
    EXPECT_EQ(r.minimum, 5);
}

}  // namespace
}  // namespace brennic
