// The arithmetic of the XY plots.
#include "charts/xyengine.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/dstrings.h"
#include "core/keywords.h"
#include "core/listutil.h"
#include "events/values.h"
#include "widgets/textdisplay.h"
#include "widgets/valuators.h"

namespace brennic {

namespace {

// A row's number is the symbol number that GetSymbol answers and DrawSymbol switches on, so the
// rows must keep their order. The empty name ends the table.
const char* const symbol_names[] = {"point,dot", "cross,x", "plus,+", "circle", "triangle", "square", "blob", ""};

// The words of a text split at commas (quotes group, as Split reads them).
std::vector<std::string> CommaWords(const char* text) {
    // The words are copied into strings, so the result no longer depends on the list, which is
    // freed before the return.
    std::vector<std::string> words;
    char* list = Split(text ? text : "", ",");
    for (int i = 0; const char* w = ListIndex(list, i); ++i) words.emplace_back(w);
    free(list);
    return words;
}

// Pixels are held well inside the range of an int.
constexpr double kPixelLimit = 1e6;

}  // namespace

int GetSymbol(const char* name) {
    int row = name ? FindOption(name, symbol_names) : -1;
    return row < 0 ? 0 : row;
}

// c is in pixels per unit: a range of 0 to 10 on 280 pixels gives c = 28, so the tick at pixel 56
// stands for 2. The test also keeps a range of scale 0 from causing a division by 0.
double TickValue(int t, double minimum, double c) { return c > 1e-6 ? minimum + t / c : 0; }

std::string FormatNumber(const char* format, double value, int size) {
    char number[64];
    // Seventeen significant digits let the text be read back as the same double before the
    // script's format rounds it.
    snprintf(number, sizeof number, "%.17g", value);
    // A size of 0 or less still gets one byte, so the terminator set next has a place.
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 1));
    buffer[0] = '\0';
    format_result(number, "float", format ? format : "", buffer.data(), static_cast<int>(buffer.size()));
    return buffer.data();
}

// Sets the fields that have no default in the class, since their values come from lookups by name.
XYPlotEngine::XYPlotEngine()
    : textFont(GetFont("helv")), textForeground(GetColor("black")), textBackground(GetColor("clear")),
      plotBackground(GetColor("white")), gridColour(GetColor("gray80")),
      zeroLineStyle(static_cast<unsigned>(GetLineStyle("dash"))), zeroLineColour(GetColor("black")),
      fitColour(GetColor("orange")), fitLineStyle(static_cast<unsigned>(GetLineStyle("dash"))) {}

void XYPlotEngine::SetArea(int x, int y, int w, int h) {
    x_ = x;
    y_ = y;
    w_ = w;
    h_ = h;
}

void XYPlotEngine::SetRange(Axis axis, const char* text) {
    std::vector<std::string> words = CommaWords(text);
    AxisRange& r = ranges_[axis];
    if (words.size() <= 1) {
        // Only the flag changes here; the old limits and scale stay readable until the next
        // ComputeScaling.
        r.automatic = 1;
    } else if (words.size() == 2) {
        r.automatic = 0;
        r.minimum = FiniteNumber(words[0].c_str());
        r.maximum = FiniteNumber(words[1].c_str());
        double span = r.maximum - r.minimum;
        // The scale is the part of the page one unit takes: "0,50" gives 1 / 50 = 0.02. Equal or
        // reversed limits fall under the same test and get scale 0.
        r.scale = span < 1e-6 ? 0 : 1 / span;
    }
}

void XYPlotEngine::SetGridFactors(const char* text) {
    std::vector<std::string> words = CommaWords(text);
    if (words.size() == 1) {
        xGrid_ = yGrid_ = FiniteNumber(words[0].c_str());
    } else if (words.size() == 2) {
        // An empty word leaves its factor as it was, so one axis can be changed alone.
        if (!words[0].empty()) xGrid_ = FiniteNumber(words[0].c_str());
        if (!words[1].empty()) yGrid_ = FiniteNumber(words[1].c_str());
    }
}

int XYPlotEngine::Step(int pixels, double factor) {
    if (!(factor > 0) || !std::isfinite(factor) || pixels <= 0) return 0;
    // 280 pixels and factor 11 give 25.95, cut to 25. Factor 0.5 would give 560.5 and is held to
    // 280, one tick at the far end; factor 1000 gives 0.78 and is raised to 1, so a tick loop
    // moves on.
    double step = pixels / factor + 0.5;
    if (step > pixels) return pixels;
    return step < 1 ? 1 : static_cast<int>(step);
}

void XYPlotEngine::ComputeScaling(bool withFit) {
    for (AxisRange& r : ranges_) {
        if (!r.automatic) continue;
        // The limits start crossed so that the first point can replace both. With no points they
        // stay crossed, and the negative span below gives scale 0.
        r.minimum = 1e10;
        r.maximum = -1e10;
    }
    points_.ForEach([this](const DataPoint& p) {
        const double v[3] = {p.X(), p.Y(), p.Z()};
        for (int a = 0; a < 3; ++a) {
            AxisRange& r = ranges_[a];
            if (!r.automatic) continue;
            if (v[a] < r.minimum) r.minimum = v[a];
            if (v[a] > r.maximum) r.maximum = v[a];
        }
    });
    for (AxisRange& r : ranges_) {
        if (!r.automatic) continue;
        double span = r.maximum - r.minimum;
        r.scale = span < 1e-6 ? 0 : 1 / span;
    }
    // Cleared before the early return, so figures of an earlier fit do not outlive a call without
    // one or an emptied plot.
    meanX = meanY = varX = varY = 0;
    int n = Count();
    if (!withFit || n == 0) return;
    double sx = 0, sy = 0, sxx = 0, syy = 0;
    points_.ForEach([&](const DataPoint& p) {
        sx += p.X();
        sy += p.Y();
        sxx += p.X() * p.X();
        syy += p.Y() * p.Y();
    });
    meanX = sx / n;
    meanY = sy / n;
    // Mean of the squares less the square of the mean, divided by n and not n - 1: x values 0, 1
    // and 2 give 5/3 - 1 = 0.667.
    varX = sxx / n - meanX * meanX;
    varY = syy / n - meanY * meanY;
    // Rounding may leave a tiny negative variance for equal values.
    if (varX < 0) varX = 0;
    if (varY < 0) varY = 0;
}

int XYPlotEngine::Pixel(double v, const AxisRange& r, int size) const {
    // The 0.5 rounds to the nearest pixel: 5 in a range of 0 to 10 on 280 pixels gives 140.5, cut
    // to 140.
    double d = (v - r.minimum) * r.scale * size + 0.5;
    // Infinity and NaN become 0 and the limits are applied before the cast, because converting a
    // double outside the range of int is undefined.
    if (!std::isfinite(d)) d = 0;
    if (d > kPixelLimit) d = kPixelLimit;
    if (d < -kPixelLimit) d = -kPixelLimit;
    return static_cast<int>(d);
}

int XYPlotEngine::Xord(double v) const { return PageXOrigin() + Pixel(v, ranges_[X_AXIS], PageWidth()); }

int XYPlotEngine::Yord(double v) const {
    // Pixels count downward while values grow upward, so the offset is taken from the bottom: 2.5
    // in a range of 0 to 10 on 320 pixels lies 80 above the bottom, 240 below the top.
    return PageYOrigin() + PageHeight() - Pixel(v, ranges_[Y_AXIS], PageHeight());
}

double XYPlotEngine::Distance(const DataPoint& p, double x, double y) const {
    double dx = Xord(p.X()) - x, dy = Yord(p.Y()) - y;
    return std::sqrt(dx * dx + dy * dy);
}

DataPoint* XYPlotEngine::FindPoint(double x, double y, const char* label) const {
    for (int i = 0; DataPoint* p = points_.GetEntry(i); ++i) {
        // The coordinates are matched within 1e-6 rather than exactly. An empty or null label
        // accepts any point there, and the first stored one wins.
        if (std::fabs(x - p->X()) >= 1e-6 || std::fabs(y - p->Y()) >= 1e-6) continue;
        if (label && *label && strcmp(label, p->Label()) != 0) continue;
        return p;
    }
    return nullptr;
}

DataPoint* XYPlotEngine::ClosestPoint(int x, int y, const char* tags) const {
    DataPoint* best = nullptr;
    // Larger than the distance between any two int pixel positions, so the first selected point
    // replaces it.
    double nearest = 1e10;
    for (int i = 0; DataPoint* p = points_.GetEntry(i); ++i) {
        if (!p->HasTag(tags)) continue;
        double d = Distance(*p, x, y);
        if (d < nearest) {
            nearest = d;
            best = p;
        }
    }
    return best;
}

void XYPlotEngine::ListPoints(DynamicString& out, const char* tags) const {
    points_.ForEach([&](const DataPoint& p) {
        if (p.HasTag(tags)) out.AppendElement("%g %g %g %s", p.X(), p.Y(), p.Z(), GetColorName(p.colour));
    });
}

bool XYPlotEngine::ExtractPointProperties(const char* name, double& x, double& y, Fl_Color& colour,
                                          std::string& label) {
    if (!name) return false;
    // The first opening and the last closing parenthesis are taken, so a label may hold
    // parentheses of its own.
    const char* open = strchr(name, '(');
    const char* close = strrchr(name, ')');
    if (!open || !close || close < open) return false;
    std::string inside(open + 1, static_cast<size_t>(close - open - 1));
    std::vector<std::string> words = CommaWords(inside.c_str());
    if (words.size() < 2) return false;
    x = FiniteNumber(words[0].c_str());
    y = FiniteNumber(words[1].c_str());
    colour = words.size() > 2 ? GetColor(words[2].c_str()) : GetColor("black");
    label = words.size() > 3 ? words[3] : "";
    return true;
}

int XYPlotEngine::SetValue(const char* name, const char* value) {
    double x, y;
    Fl_Color colour;
    std::string label;
    if (!ExtractPointProperties(name, x, y, colour, label)) return 0;
    double z = FiniteNumber(value);
    if (autoLabel_ && label.empty()) label = FormatNumber(autoLabelFormat.c_str(), z, kLabelSize);
    if (DataPoint* p = FindPoint(x, y, label.c_str())) {
        // A point that is found keeps its colour and line style; the colour in the name counts
        // only for a new point.
        p->Z(z);
        if (!label.empty()) p->SetLabel(label.c_str());
    } else {
        Add(new DataPoint(x, y, z, colour, label.c_str(), defaultLineStyle));
    }
    return 1;
}

// Only points with an empty label get one. Labels already there stay, also when the setting goes
// off.
void XYPlotEngine::SetAutoLabel(int on) {
    autoLabel_ = on;
    if (!on) return;
    for (int i = 0; DataPoint* p = points_.GetEntry(i); ++i)
        if (!*p->Label()) p->SetLabel(FormatNumber(autoLabelFormat.c_str(), p->Z(), kLabelSize).c_str());
}

void XYPlotEngine::ComputeCorrelation() {
    int n = Count();
    correlation = slope = sumXX = residual = 0;
    intercept = meanY;
    // Fewer than two points or nearly equal x values would make the division by varX meaningless;
    // the values set above then stand.
    if (n < 2 || varX < 1e-6) return;
    double sxy = 0;
    points_.ForEach([&](const DataPoint& p) {
        double dx = p.X() - meanX, dy = p.Y() - meanY;
        sumXX += dx * dx;
        sxy += dx * dy;
    });
    // For (0,1), (1,3) and (2,5): sxy = 4, varX = 0.667, so the slope is 4 / 3 / 0.667 = 2 and the
    // intercept 3 - 1 * 2 = 1.
    slope = sxy / n / varX;
    intercept = meanY - meanX * slope;
    if (varY >= 1e-6) correlation = sxy / n / (std::sqrt(varX) * std::sqrt(varY));
    // A second pass, because YPrime needs the slope and intercept just found.
    points_.ForEach([&](const DataPoint& p) {
        double e = p.Y() - YPrime(p.X());
        residual += e * e;
    });
}

// These conditions keep both divisors of BandHalfWidth, n - 2 and sumXX, above 0.
bool XYPlotEngine::HasBand() const { return Count() > 2 && varX > 1e-6 && sumXX > 0; }

double XYPlotEngine::BandHalfWidth(double x) const {
    if (!HasBand()) return 0;
    int n = Count();
    double s2 = residual / (n - 2);
    double d = x - meanX;
    // Four points with residual 2 give s2 = 1; at the mean of x, h is 1/4 and the half width 0.5.
    // It grows with the distance from the mean.
    double h = (1.0 / n + d * d / sumXX) * s2;
    return h > 0 ? std::sqrt(h) : 0;
}

std::string XYPlotEngine::ModelText() const {
    // The sign is written apart from the number, so an intercept of -2 reads "- 2" and not "+ -2".
    return FormatText("Model : Y = %g X %s %g", slope, intercept < 0 ? "-" : "+", std::fabs(intercept));
}

std::string XYPlotEngine::CorrelationText() const { return FormatText("Correlation : %6.2f", correlation); }

std::string XYPlotEngine::ExpandLabelScript(int axis, double value, const char* command) {
    std::string out;
    if (!command) return out;
    const char* p = command;
    while (*p) {
        if (strchr(" \t\n", *p)) {
            out += *p++;
            continue;
        }
        const char* start = p;
        while (*p && !strchr(" \t\n", *p)) ++p;
        std::string word(start, static_cast<size_t>(p - start));
        // Only a whole word is replaced: with value 2.5, "show %v" becomes "show 2.5", but "[%v]"
        // stays as it is. Blanks are copied unchanged.
        if (word == "%a")
            out += axis == X_AXIS ? "X" : "Y";
        else if (word == "%v")
            out += FormatText("%g", value);
        else
            out += word;
    }
    return out;
}

}  // namespace brennic
