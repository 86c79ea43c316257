// The arithmetic of the XY plots: ranges and scales, pixels, tick steps,
// the fit and its band, value names, automatic labels and script formats.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "charts/xyengine.h"
#include "core/dstrings.h"

namespace brennic {
namespace {

// Drives the plot engine without a window: a test sets an area, adds points or fixed ranges, and
// compares the pixels, steps, texts or labels it gets back. Engine shortens this to a constructor
// and a Point call. Scaling and fit are not kept up to date by adding points, so the tests call
// ComputeScaling and then ComputeCorrelation again after each change. The last tests cover label
// scripts and symbol names, which need no engine.
struct Engine : XYPlotEngine {
    // The default size leaves a page 200 pixels wide, on which the step and position numbers below
    // rest.
    Engine(int w = 320, int h = 400) { SetArea(0, 0, w, h); }
    // The new point is handed to the engine, and no test deletes it.
    void Point(double x, double y, double z = 0) { Add(new DataPoint(x, y, z, FL_BLACK, nullptr, 0)); }
};

TEST(XYPlotEngine, OnePointSitsAtTheBottomLeft) {
    Engine e;
    e.Point(3, 4);
    e.ComputeScaling(false);
    EXPECT_EQ(e.Range(XYPlotEngine::X_AXIS).scale, 0);
    EXPECT_EQ(e.Xord(3), e.PageXOrigin());
    // Pixel rows grow downwards, so origin plus height is the bottom edge. A single point has no
    // span, and its scale of 0 puts it at the minimum of both axes.
    EXPECT_EQ(e.Yord(4), e.PageYOrigin() + e.PageHeight());
}

TEST(XYPlotEngine, FixedRangesAndTicks) {
    Engine e;  // page 200 wide
    e.SetXRange("0,10");
    // 200 pixels divided by a grid factor of 11 is 18.18, cut to 18.
    EXPECT_EQ(e.XStep(), 18);
    const AxisRange& r = e.Range(XYPlotEngine::X_AXIS);
    // The range 0 to 10 covers 200 pixels, 20 per unit, so the first tick at pixel 18 stands for
    // 18 / 20 = 0.9.
    EXPECT_EQ(FormatNumber(e.xFormat.c_str(), TickValue(e.XStep(), r.minimum, e.PageWidth() * r.scale), 253),
              "   0.9");
    EXPECT_EQ(e.Xord(5), e.PageXOrigin() + 100);
    // A span below 1e-6 has no scale; three words change nothing.
    e.SetXRange("5,5");
    EXPECT_EQ(e.Range(XYPlotEngine::X_AXIS).scale, 0);
    e.SetXRange("1,2,3");
    // The minimum is still the 5 of the previous call, which shows that the three-word text was
    // dropped as a whole.
    EXPECT_EQ(e.Range(XYPlotEngine::X_AXIS).minimum, 5);
    e.SetXRange("");
    EXPECT_EQ(e.Range(XYPlotEngine::X_AXIS).automatic, 1);
    // Far values and infinities stay inside an int.
    e.SetXRange("0,1e-3");
    // With this tiny range 1e300 lies far beyond any int, so the position has to be limited before
    // it is converted; NAN falls back to the page origin.
    EXPECT_GT(e.Xord(1e300), 0);
    EXPECT_EQ(e.Xord(NAN), e.PageXOrigin());
}

TEST(XYPlotEngine, GridFactorsNeverStallTheTicks) {
    Engine e;
    struct Case {
        const char* text;
        // Zero, negative and NaN factors give step 0. 200 / 1000 = 0.2 is raised to 1 pixel, and
        // 200 / 0.1 = 2000 is held to the page width of 200.
        int step;
    } cases[] = {{"0", 0}, {"-3", 0}, {"nan", 0}, {"1000", 1}, {"0.1", 200}, {"11", 18}};
    for (const Case& c : cases) {
        e.SetGridFactors(c.text);
        EXPECT_EQ(e.XStep(), c.step) << c.text;
    }
    e.SetGridFactors("4,6");
    EXPECT_EQ(e.XGridFactor(), 4);
    EXPECT_EQ(e.YGridFactor(), 6);
    e.SetGridFactors("1,2,3");
    EXPECT_EQ(e.XGridFactor(), 4);
}

TEST(XYPlotEngine, FitOfPointsOnALineHasNoBand) {
    Engine e;
    e.Point(0, 1);
    e.Point(1, 3);
    e.Point(2, 5);
    e.ComputeScaling(true);
    e.ComputeCorrelation();
    // The points lie on y = 2x + 1 with no residue, so the band has zero width.
    EXPECT_EQ(e.ModelText(), "Model : Y = 2 X + 1");
    EXPECT_EQ(e.CorrelationText(), "Correlation :   1.00");
    EXPECT_NEAR(e.BandHalfWidth(1), 0, 1e-9);
    // The line predicts 7 at x = 3, so a y of 6 leaves residues and the band opens.
    e.Point(3, 6);
    e.ComputeScaling(true);
    e.ComputeCorrelation();
    EXPECT_GT(e.BandHalfWidth(1.5), 0);
}

TEST(XYPlotEngine, DegenerateFits) {
    Engine e;
    e.ComputeScaling(true);
    e.ComputeCorrelation();
    EXPECT_EQ(e.slope, 0);
    EXPECT_FALSE(e.HasBand());
    // Two points give a line but no band; equal x give the mean of y.
    e.Point(0, 0);
    e.Point(2, 4);
    e.ComputeScaling(true);
    e.ComputeCorrelation();
    EXPECT_DOUBLE_EQ(e.slope, 2);
    // The spread around the line is divided by n - 2, which is 0 for two points.
    EXPECT_FALSE(e.HasBand());
    // Without this the earlier points (0,0) and (2,4) would give the x values a spread, and the
    // fit would have a slope.
    e.Clear();
    e.Point(1, 2);
    e.Point(1, 6);
    e.Point(1, 7);
    e.ComputeScaling(true);
    e.ComputeCorrelation();
    EXPECT_EQ(e.slope, 0);
    // Equal x values leave the slope undefined, so it is set to 0 and the intercept is the mean,
    // (2 + 6 + 7) / 3 = 5.
    EXPECT_DOUBLE_EQ(e.intercept, 5);
    EXPECT_EQ(e.ModelText(), "Model : Y = 0 X + 5");
}

TEST(XYPlotEngine, ValueNamesAddOrUpdatePoints) {
    Engine e;
    double x, y;
    Fl_Color c;
    std::string label;
    EXPECT_FALSE(XYPlotEngine::ExtractPointProperties("a", x, y, c, label));
    EXPECT_FALSE(XYPlotEngine::ExtractPointProperties("a(1)", x, y, c, label));
    // Both brackets are present but in the wrong order, so finding them is not enough.
    EXPECT_FALSE(XYPlotEngine::ExtractPointProperties("a)1,2(", x, y, c, label));
    EXPECT_EQ(e.SetValue("v(1.5,2,red,A)", "7"), 1);
    EXPECT_EQ(e.SetValue("v(1.5,2,red,A)", "9"), 1);
    EXPECT_EQ(e.SetValue("v(1.5,2,blue,B)", "1"), 1);
    EXPECT_EQ(e.SetValue("v", "1"), 0);
    DynamicString out;
    e.ListPoints(out, nullptr);
    // The second call found the first point and changed its value from 7 to 9; the third, at the
    // same place with another colour and label, added a point. The call without coordinates added
    // none.
    EXPECT_STREQ(out, "{1.5 2 9 red} {1.5 2 1 blue}");
}

TEST(XYPlotEngine, AutomaticLabelsThroughTheScriptsFormat) {
    Engine e;
    e.Point(1, 1, 2.5);
    e.autoLabelFormat = "%n%s%d %5.2f%%";
    e.SetAutoLabel(1);
    // "%n" and the conversions after "%s" stay as plain text, and "%%" becomes a single percent
    // sign.
    EXPECT_STREQ(e.Points().GetEntry(0)->Label(), "%n2.5%d %5.2f%");
    // Only the first conversion is filled, and only with the number.
    // A long result is cut to its buffer.
    e.autoLabelFormat = std::string(400, 'x') + "%g";
    e.SetValue("v(2,2)", "1");
    // 255 characters plus the terminator fill a buffer of 256.
    EXPECT_EQ(std::string(e.Points().GetEntry(1)->Label()).size(), 255u);
}

TEST(XYPlotEngine, ClosestAmongTheQueried) {
    Engine e;
    // Fixed ranges give both axes a scale, so that Xord and Yord can turn the value 9 into a pixel
    // near the second point.
    e.SetXRange("0,10");
    e.SetYRange("0,10");
    e.Point(0, 0);
    e.Point(10, 10);
    e.Points().GetEntry(1)->SetTags("far");
    EXPECT_EQ(e.ClosestPoint(e.Xord(9), e.Yord(9), nullptr), e.Points().GetEntry(1));
    e.Points().GetEntry(0)->SetTags("near");
    // The tag narrows the candidates first: the point at (0,0) wins although the other is nearer.
    // A tag that no point carries gives null.
    EXPECT_EQ(e.ClosestPoint(e.Xord(9), e.Yord(9), "near"), e.Points().GetEntry(0));
    EXPECT_EQ(e.ClosestPoint(0, 0, "none"), nullptr);
}

TEST(XYPlotEngine, LabelScriptsKeepTheirLines) {
    // "%a" and "%v" are replaced by the axis letter and the value; "%.1f" and the line break pass
    // through for the script.
    EXPECT_EQ(XYPlotEngine::ExpandLabelScript(XYPlotEngine::Y_AXIS, 2.5, "set a %a\nformat %.1f %v"),
              "set a Y\nformat %.1f 2.5");
}

TEST(Symbols, NamesAndFallback) {
    EXPECT_EQ(GetSymbol("dot"), 0);
    EXPECT_EQ(GetSymbol("+"), 2);
    // Names match regardless of case, and an unknown name falls back to 0, the symbol of "dot".
    EXPECT_EQ(GetSymbol("BLOB"), 6);
    EXPECT_EQ(GetSymbol("star"), 0);
}

}  // namespace
}  // namespace brennic
