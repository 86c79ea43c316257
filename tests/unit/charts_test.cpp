// The charts' own arithmetic: the running statistics (empty, few values,
// the window, rounding near equal values, values at the float limit), the
// chart-style vocabulary and the value held to what a chart stores, and
// the level meter's level and fraction (linear, logarithmic, empty and
// degenerate ranges, values that are not numbers).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "charts/chart.h"
#include "charts/vu.h"

namespace brennic {
namespace {

TEST(ChartStatistics, NoValuesAnswerZeroEverywhere) {
    ChartStatistics s;
    for (int window : {0, 1, 3, 60}) {
        EXPECT_EQ(s.Mean(), 0);
        EXPECT_EQ(s.Variance(), 0);
        EXPECT_EQ(s.Stdev(), 0);
        EXPECT_EQ(s.LocalMean(window), 0);
        EXPECT_EQ(s.LocalVariance(window), 0);
        EXPECT_EQ(s.LocalStdev(window), 0);
    }
    EXPECT_EQ(s.Count(), 0);
}

TEST(ChartStatistics, MeanVarianceAndTheRangeThatIncludesZero) {
    ChartStatistics s;
    EXPECT_TRUE(s.Add(5, 0));
    EXPECT_TRUE(s.Add(7, 0));
    EXPECT_FALSE(s.Add(6, 0));  // inside the range already
    EXPECT_EQ(s.Min(), 0);
    EXPECT_EQ(s.Max(), 7);
    EXPECT_EQ(s.Mean(), 6);
    s.Clear();
    for (double v : {1, 2, 3, 4}) s.Add(v, 0);
    EXPECT_DOUBLE_EQ(s.Variance(), 1.25);
    EXPECT_NEAR(s.Stdev(), 1.118, 1e-3);
    // Without a window the local statistics are the plain ones.
    EXPECT_EQ(s.LocalMean(0), s.Mean());
    EXPECT_EQ(s.LocalVariance(0), s.Variance());
    // Two values have no variance.
    ChartStatistics two;
    two.Add(5, 0);
    two.Add(7, 0);
    EXPECT_EQ(two.Variance(), 0);
    EXPECT_EQ(two.Stdev(), 0);
}

TEST(ChartStatistics, WindowMeanIsPlainThenExponential) {
    ChartStatistics s;
    const double expected[] = {3, 4.5, 6, 8};
    const double values[] = {3, 6, 9, 12};
    for (int i = 0; i < 4; ++i) {
        s.Add(values[i], 3);
        EXPECT_DOUBLE_EQ(s.LocalMean(3), expected[i]) << i;
    }
    EXPECT_GE(s.LocalVariance(3), 0);
}

TEST(ChartStatistics, EqualValuesNeverGiveANegativeVariance) {
    // E[x^2] - mean^2 rounds below zero for such values; the square root
    // must not become NaN.
    ChartStatistics s;
    for (int i = 0; i < 1000; ++i) s.Add(0.1 + 1e8, 3);
    for (double v : {s.Variance(), s.Stdev(), s.LocalVariance(3), s.LocalStdev(3)}) {
        EXPECT_FALSE(std::isnan(v));
        EXPECT_GE(v, 0);
    }
}

TEST(ChartStatistics, ValuesAtTheFloatLimitStayFinite) {
    ChartStatistics s;
    for (double v : {1e300, -1e300, std::numeric_limits<double>::infinity(), std::nan("")})
        s.Add(ChartValue(v), 60);
    for (double v : {s.Mean(), s.Variance(), s.Stdev(), s.LocalMean(60), s.LocalVariance(60), s.Max(), s.Min()})
        EXPECT_TRUE(std::isfinite(v)) << v;
    EXPECT_EQ(s.Max(), FLT_MAX);
    EXPECT_EQ(s.Min(), -FLT_MAX);
}

TEST(ChartWords, StylesAndTheirTypes) {
    const struct {
        const char* name;
        int type;
    } rows[] = {{"bar", 0}, {"LINE", 2}, {"filled", 3}, {"horbar", 1}, {"pie", 5}, {"specialpie", 6}, {"spike", 4}};
    for (const auto& r : rows) {
        EXPECT_EQ(GetChartStyle(r.name), r.type) << r.name;
        EXPECT_STRCASEEQ(GetChartStyleName(r.type), r.name);
    }
    for (const char* other : {"", "lin", "bogus", "bar,line"}) EXPECT_EQ(GetChartStyle(other), 0) << other;
    EXPECT_EQ(GetChartStyle(nullptr), 0);
    EXPECT_STREQ(GetChartStyleName(7), "unknown");
    EXPECT_EQ(ChartValue(2.5), 2.5);
    EXPECT_EQ(ChartValue(std::nan("")), 0);
    EXPECT_EQ(ChartValue(-1e39), -FLT_MAX);
}

TEST(VuLevel, LinearLevelsAndFractions) {
    const struct {
        double value, minimum, range;
        int level;
        double fraction;
    } rows[] = {
        {0, 0, 100, 0, 0},       // nothing filled
        {55, 0, 100, 5, 0.5},    // five filled, half of the sixth
        {150, 0, 150, 10, 0},    // all ten
        {200, 0, 100, 10, 1},    // past the maximum: held to ten
        {-10, 0, 100, -1, 0},    // below the minimum: none
        {-1e30, 0, 100, -1, 0},  // far below: no overflow
        {15, 10, 10, 5, 0},
    };
    for (const auto& r : rows) {
        VuLevel l = ComputeVuLevel(r.value, r.minimum, r.range, 0);
        EXPECT_EQ(l.level, r.level) << r.value;
        EXPECT_NEAR(l.fraction, r.fraction, 1e-9) << r.value;
    }
}

TEST(VuLevel, EmptyRangesAndValuesThatAreNoNumbers) {
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    for (double range : {0.0, 1e-7, -2e13, nan, inf}) EXPECT_EQ(ComputeVuLevel(5, 0, range, 0).level, -1) << range;
    for (double value : {nan, inf, -inf}) {
        VuLevel l = ComputeVuLevel(value, 0, 100, 0);
        EXPECT_GE(l.level, -1);
        EXPECT_LE(l.level, 10);
        EXPECT_GE(l.fraction, 0);
        EXPECT_LE(l.fraction, 1);
    }
}

TEST(VuLevel, LogarithmicScale) {
    EXPECT_EQ(ComputeVuLevel(10, 0, 100, 1).level, 5);
    EXPECT_EQ(ComputeVuLevel(100, 0, 100, 1).level, 10);
    // No logarithm for 0 or below: nothing lit.
    for (double v : {0.0, -5.0}) EXPECT_EQ(ComputeVuLevel(v, 0, 100, 1).level, -1) << v;
    // A range of 1 or less has no logarithmic scale: reckoned linearly.
    EXPECT_EQ(ComputeVuLevel(0.5, 0, 1, 1).level, 5);
    EXPECT_EQ(ComputeVuLevel(0.05, 0, 0.1, 1).level, 5);
    // The fraction stays within the segment although it is reckoned linearly.
    VuLevel l = ComputeVuLevel(2, 0, 100, 1);
    EXPECT_GE(l.fraction, 0);
    EXPECT_LE(l.fraction, 1);
}

TEST(VuLevel, NumbersHeldToTheFloatRange) {
    EXPECT_EQ(VuNumber("2.5"), 2.5f);
    EXPECT_EQ(VuNumber("1e300"), FLT_MAX);
    EXPECT_EQ(VuNumber("-1e300"), -FLT_MAX);
    for (const char* t : {"nan", "inf", "abc", ""}) EXPECT_EQ(VuNumber(t), 0.0f) << t;
}

}  // namespace
}  // namespace brennic
