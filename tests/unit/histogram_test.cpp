// The histogram kind, made through its procedure (no script command
// creates one): the fit options are stored only and statistics answers
// nothing, while points behave as in the XY plot.
#include <gtest/gtest.h>

#include <FL/Fl_Window.H>

#include "charts/histogram.h"
#include "tests/unit/testkinds.h"

namespace brennic {
namespace {

TEST(Histogram, NoFitButThePointsOfThePlot) {
    test::PackageInterp pkg;
    Tcl_CreateCommand(pkg.interp(), "TestHistogram", HistogramCommand, pkg.registry(), nullptr);
    ASSERT_EQ(pkg.Eval("TestWindow main; TestHistogram main.h -fit true"), "main.h");
    EXPECT_EQ(pkg.Eval("main.h cget -fit -class -plottitle -width"), " Histogram main.h 400");
    EXPECT_EQ(pkg.Eval("main.h add -x 1 -y 2; main.h add -x 0 -y 1 -tag z"), "2");
    EXPECT_EQ(pkg.Eval("main.h statistics"), "");
    EXPECT_EQ(pkg.Eval("main.h list z"), "{0 1 0 black}");
    auto* plot = dynamic_cast<Fl_Histogram*>(pkg.Find("main.h")->GetWidget());
    ASSERT_NE(plot, nullptr);
    EXPECT_FALSE(plot->HasFit());
    EXPECT_EQ(plot->fit, 0);
}

}  // namespace
}  // namespace brennic
