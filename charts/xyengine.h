// The arithmetic of the XY plots, apart from any drawing: the points, the
// axis ranges and scales, the page inside the widget and the mapping of
// values to pixels, tick steps and values, the least-squares fit and its
// band, points given by value names ("array(x,y,colour,label)"), automatic
// labels and the texts formatted with the script's formats.
//
// The page is the widget's rectangle less fixed margins of 60 pixels left
// and right and 40 pixels top and bottom; SetArea gives the widget's
// rectangle. An automatic axis takes its range from the points at every
// ComputeScaling; a fixed one keeps the range SetRange gave it. A range
// narrower than 1e-6 has scale 0: every point then lies on the page's left
// or bottom edge.
//
// Formats given by scripts are never handed to printf: FormatNumber fills
// one conversion of them with the number (widgets/textdisplay.h) and cuts
// the text to its buffer size.
#pragma once
#include <FL/Enumerations.H>

#include <string>
#include <vector>

#include "charts/datapoints.h"

namespace brennic {

class DynamicString;

// The symbol of a name: "point,dot" 0, "cross,x" 1, "plus,+" 2, "circle" 3,
// "triangle" 4, "square" 5, "blob" 6; 0 for any other name.
int GetSymbol(const char* name);

// minimum + t / c when c > 1e-6, else 0.
double TickValue(int t, double minimum, double pixelsPerUnit);

// A number formatted with a script's format (one conversion filled, the
// rest copied), cut to size - 1 bytes at a character boundary.
std::string FormatNumber(const char* format, double value, int size);

struct AxisRange {
    double minimum = 1e10;
    double maximum = -1e10;
    double scale = 0;
    int automatic = 1;
};

class XYPlotEngine {
public:
    enum Axis { X_AXIS, Y_AXIS, Z_AXIS };
    static constexpr int kXMargin = 60;
    static constexpr int kYMargin = 40;
    static constexpr int kTickLabelSize = 253;
    static constexpr int kLabelSize = 256;

    XYPlotEngine();

    // ---- Page -----------------------------------------------------------
    void SetArea(int x, int y, int w, int h);
    int PageXOrigin() const { return x_ + kXMargin; }
    int PageYOrigin() const { return y_ + kYMargin; }
    int PageWidth() const { return w_ - 2 * kXMargin; }
    int PageHeight() const { return h_ - 2 * kYMargin; }

    // ---- Ranges ---------------------------------------------------------
    // No word or one word: automatic; two: fixed from the numbers; more:
    // nothing changes.
    void SetRange(Axis axis, const char* text);
    void SetXRange(const char* t) { SetRange(X_AXIS, t); }
    void SetYRange(const char* t) { SetRange(Y_AXIS, t); }
    void SetZRange(const char* t) { SetRange(Z_AXIS, t); }
    const AxisRange& Range(Axis axis) const { return ranges_[axis]; }
    // One word: both factors; two: each non-empty word its factor.
    void SetGridFactors(const char* text);
    double XGridFactor() const { return xGrid_; }
    double YGridFactor() const { return yGrid_; }
    // The pixels between ticks; 0 (no ticks) for a factor that is not a
    // positive finite number, at least 1 otherwise.
    int XStep() const { return Step(PageWidth(), xGrid_); }
    int YStep() const { return Step(PageHeight(), yGrid_); }

    // The ranges of the automatic axes from every point (visible or not);
    // with `fit` also the means and variances.
    void ComputeScaling(bool fit);

    // ---- Pixels ---------------------------------------------------------
    int Xord(double v) const;
    int Yord(double v) const;
    double Distance(const DataPoint& p, double x, double y) const;

    // ---- Points ---------------------------------------------------------
    PointStore& Points() { return points_; }
    const PointStore& Points() const { return points_; }
    int Count() const { return points_.GetItemsInContainer(); }
    void Add(DataPoint* p) { points_.Add(p); }
    void Clear() { points_.Flush(); }
    // Applies a change to every point the tag query selects (none: all).
    template <class F> void ForTagged(const char* tags, F change) {
        for (int i = 0; DataPoint* p = points_.GetEntry(i); ++i)
            if (p->HasTag(tags)) change(*p);
    }
    DataPoint* FindPoint(double x, double y, const char* label) const;
    // The selected point nearest to the pixel (x, y); the first of equally
    // near ones; none when the query selects none.
    DataPoint* ClosestPoint(int x, int y, const char* tags) const;
    // One element "%g %g %g %s" (x, y, z, colour name) per selected point.
    void ListPoints(DynamicString& out, const char* tags) const;

    // Reads "name(x,y?,colour?,label?)": at least x and y; false otherwise.
    static bool ExtractPointProperties(const char* name, double& x, double& y, Fl_Color& colour,
                                       std::string& label);
    // The point a value name gives takes the value as z (a new point when
    // none has its x, y and label); 1 when a point changed or came.
    int SetValue(const char* name, const char* value);
    void SetAutoLabel(int on);
    int GetAutoLabel() const { return autoLabel_; }

    // ---- Fit --------------------------------------------------------------
    // Slope, intercept and correlation from the means and variances of the
    // last ComputeScaling(true). Two points with spread in x give a line; a
    // correlation needs spread in y too. Without a line the slope and
    // correlation are 0 and the intercept is the mean of y.
    void ComputeCorrelation();
    double YPrime(double x) const { return x * slope + intercept; }
    // The half widths of the band around the line at x (0 when no band can
    // be had: fewer than three points or no spread in x). The spread is
    // that of the points about the line.
    double BandHalfWidth(double x) const;
    bool HasBand() const;
    // "Model : Y = %g X %s %g".
    std::string ModelText() const;
    std::string CorrelationText() const;

    // ---- Settings ---------------------------------------------------------
    Fl_Font textFont;
    int textSize = 10;
    Fl_Color textForeground, textBackground;
    Fl_Color plotBackground, gridColour;
    std::string xTitle = "X Axis", yTitle = "Y Axis";
    std::string xFormat = "%6.1f", yFormat = "%6.1f";
    std::string title;
    int valueGradient = 0;
    int line = 0;
    unsigned int defaultLineStyle = 0;
    int grid = 0;
    std::string autoLabelFormat = "%g";
    std::string xLabelCommand, yLabelCommand;
    int zeroX = 0, zeroY = 0;
    unsigned int zeroLineStyle;
    Fl_Color zeroLineColour;

    // Fit results and settings.
    int fit = 0;
    Fl_Color fitColour;
    unsigned int fitLineStyle;
    double meanX = 0, meanY = 0, varX = 0, varY = 0;
    double correlation = 0, intercept = 0, slope = 0, sumXX = 0, residual = 0;

    // %a (the axis letter) and %v (the value) of a label command.
    static std::string ExpandLabelScript(int axis, double value, const char* command);

private:
    static int Step(int pixels, double factor);
    int Pixel(double v, const AxisRange& r, int size) const;

    PointStore points_;
    AxisRange ranges_[3];
    double xGrid_ = 11.0, yGrid_ = 11.0;
    int autoLabel_ = 0;
    int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
};

}  // namespace brennic
