// The Chart command.
#include "charts/chart.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/callback.h"
#include "core/keywords.h"
#include "core/listutil.h"
#include "events/values.h"
#include "widgets/valuators.h"

namespace brennic {

namespace {

// Row i here names the FLTK type in row i of chart_style_types, so the two tables must be extended
// together. The closing empty string marks the end for FindOption and has no type of its own.
const char* const chart_styles[] = {"bar", "line", "filled", "horbar", "pie", "specialpie", "spike", ""};
const int chart_style_types[] = {FL_BAR_CHART,  FL_LINE_CHART,       FL_FILL_CHART, FL_HORBAR_CHART,
                                 FL_PIE_CHART, FL_SPECIALPIE_CHART, FL_SPIKE_CHART};
// Counts the styles without the closing empty entry; the lookups below use it as the limit of both
// tables.
constexpr int kStyles = 7;

const char* const chart_data_options[] = {"values", "position", "color", "label", ""};
// The values are row numbers in chart_data_options, because GetChartOptions switches on the row
// that FindOption answers. Both must keep the same order.
enum { DATA_VALUES, DATA_POSITION, DATA_COLOR, DATA_LABEL };

// The window statistics need a window of at least this many values.
constexpr int kLocalVarianceWindow = 3;

}  // namespace

// ---- Vocabulary ------------------------------------------------------------------

int GetChartStyle(const char* name) {
    // A null name is looked up as an empty one. The upper limit on the row keeps the closing
    // entry, row 7, from reading past the seven types.
    int row = FindOption(name ? name : "", chart_styles);
    return row >= 0 && row < kStyles ? chart_style_types[row] : FL_BAR_CHART;
}

const char* GetChartStyleName(int type) {
    for (int i = 0; i < kStyles; ++i)
        if (chart_style_types[i] == type) return chart_styles[i];
    return "unknown";
}

double ChartValue(double value) {
    // This test comes first because a NaN compares false with everything and would pass both
    // limits below. Infinities are caught by those limits: 1e39 and +infinity both become FLT_MAX.
    if (std::isnan(value)) return 0;
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return value;
}

// ---- Statistics ------------------------------------------------------------------

bool ChartStatistics::Add(double x, int window) {
    // The extremes start at 0, so the values 5, 8, 3 give the ranges 5, 8, 8 and the answers true,
    // true, false. A first value of 0 also answers false.
    if (x < minimum_) minimum_ = x;
    if (x > maximum_) maximum_ = x;
    bool changed = maximum_ - minimum_ != range_;
    if (changed) range_ = maximum_ - minimum_;
    if (window > 0) {
        // Here c is the number of values before x. With a window of 3, the values 3, 6, 9 give the
        // plain means 3, 4.5, 6; a fourth value 12 gives (2 * 6 + 12) / 3 = 8, whereas the true
        // mean of the last three would be 9. No past values need to be stored for this.
        double m = window, c = count_;
        if (c < m) {
            localMean_ = (localMean_ * c + x) / (c + 1);
            localSquares_ = (localSquares_ * c + x * x) / (c + 1);
        } else {
            localMean_ = ((m - 1) * localMean_ + x) / m;
            localSquares_ = ((m - 1) * localSquares_ + x * x) / m;
        }
    }
    total_ += x;
    squares_ += x * x;
    // Raised only after the local averages, which weigh the old mean by the count without x.
    count_ += 1;
    return changed;
}

double ChartStatistics::Mean() const { return count_ > 0 ? total_ / count_ : 0; }

// The mean of the squares less the square of the mean, dividing by the count and not by count - 1.
// For 2, 4, 6 that is 56 / 3 - 16, about 2.67.
double ChartStatistics::Variance() const {
    if (!(count_ > 2)) return 0;
    double mean = Mean();
    // Rounding may leave a tiny negative difference for equal values.
    double v = squares_ / count_ - mean * mean;
    return v > 0 ? v : 0;
}

double ChartStatistics::Stdev() const { return count_ > 2 ? std::sqrt(Variance()) : 0; }

double ChartStatistics::LocalMean(int window) const { return window != 0 ? localMean_ : Mean(); }

double ChartStatistics::LocalVariance(int window) const {
    // A window below three, which includes 0 for no limit, falls back to the variance of all
    // values.
    if (window < kLocalVarianceWindow) return Variance();
    double v = localSquares_ - localMean_ * localMean_;
    return v > 0 ? v : 0;
}

double ChartStatistics::LocalStdev(int window) const { return count_ > 2 ? std::sqrt(LocalVariance(window)) : 0; }

// ---- Data subcommands ------------------------------------------------------------

int GetChartOptions(Tcl_Interp* interp, int argc, const char* argv[], ChartOptions& options) {
    // Words 0 and 1 are the widget and the subcommand, so the pairs start at 2. On an error the
    // options read so far stay in the structure, and the caller must not use them.
    for (int i = 2; i < argc; i += 2) {
        const char* word = argv[i];
        if (word[0] != '-') return Error(interp, "%s : Error in command format at %s", argv[0], word);
        if (i + 1 >= argc)
            return Error(interp, "%s : Option %s for function %s requires a value!", argv[0], word, argv[1]);
        const char* value = argv[i + 1];
        switch (FindOption(word + 1, chart_data_options)) {
        case DATA_VALUES: {
            // Values separated by commas; a part that is no number is 0.
            char* parts = Split(value, ",");
            // A repeated -values replaces the earlier list instead of extending it.
            options.values.clear();
            for (int n = 0; const char* part = ListIndex(parts, n); ++n)
                options.values.push_back(ChartValue(FiniteNumber(part)));
            free(parts);
            break;
        }
        case DATA_POSITION:
            options.position = IntegerValue(value);
            break;
        case DATA_COLOR:
            options.colour = GetColor(value);
            break;
        case DATA_LABEL:
            // The flag tells an empty label from none at all: AddPoint writes the number on a
            // highlighted value only when no label was given.
            options.hasLabel = true;
            options.label = value;
            break;
        default:
            return Error(interp, "%s : Option %s is not supported for the %s function!", argv[0], word, argv[1]);
        }
    }
    return TCL_OK;
}

// Clear and bounds finish inside the switch; add, insert and replace only have their word count
// checked there and share the option parsing below it. The chart is reached through the data
// lambda, which asks the guard before it touches the widget, so a chart that is gone makes the
// operation do nothing and still answer TCL_OK.
int RunChartOperation(WidgetBase* widget, ChartData* (*find)(WidgetBase*), ChartOperation operation,
                      Tcl_Interp* interp, int argc, const char* argv[]) {
    if (!widget) return TCL_OK;
    WidgetBase::Dispatch guard(widget);
    auto data = [&]() -> ChartData* { return guard.Alive() ? find(widget) : nullptr; };
    switch (operation) {
    case CHART_CLEAR:
        if (ChartData* d = data()) d->ClearPoints();
        Tcl_ResetResult(interp);
        return TCL_OK;
    case CHART_BOUNDS: {
        ChartData* d = data();
        // Without further words this is a query, answered as "0 0" when there is no chart.
        if (argc <= 2) {
            double lower = 0, upper = 0;
            if (d) d->GetBounds(lower, upper);
            return Return(interp, "%g %g", lower, upper);
        }
        if (argc == 3) return Error(interp, "%s : Both a lower and upper bound must be supplied!", argv[0]);
        if (d) d->SetBounds(FiniteNumber(argv[2]), FiniteNumber(argv[3]));
        Tcl_ResetResult(interp);
        return TCL_OK;
    }
    case CHART_ADD:
        if (argc <= 3) return ListOptions(interp, argv[1], chart_data_options);
        break;
    case CHART_INSERT:
    case CHART_REPLACE:
        // Two option pairs after the widget and subcommand make six words. Only the number is
        // checked: "-position 1 -color red" passes, but leaves the value list empty and so changes
        // nothing.
        if (argc <= 5)
            return Error(interp, "%s : A position and value must be supplied for the %s function!", argv[0], argv[1]);
        break;
    }
    ChartOptions options;
    // The whole command line is parsed before the chart is touched, so a bad option at its end
    // leaves the points as they were.
    if (GetChartOptions(interp, argc, argv, options) != TCL_OK) return TCL_ERROR;
    const char* label = options.hasLabel ? options.label.c_str() : nullptr;
    if (operation == CHART_REPLACE) {
        // A replace uses the first value only; further values in the list are ignored.
        if (!options.values.empty())
            if (ChartData* d = data()) d->ReplacePoint(options.position, options.values[0], label, options.colour);
    } else {
        // The command script runs after every value and may destroy the
        // widget: the chart is looked up again each time.
        for (double v : options.values) {
            ChartData* d = data();
            if (!d) break;
            if (operation == CHART_ADD)
                d->AddPoint(v, label, options.colour);
            else
                d->InsertPoint(options.position, v, label, options.colour);
        }
    }
    // Drops anything the command script left in the interpreter, so that it does not become the
    // answer of the subcommand.
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// ---- The FLTK side -----------------------------------------------------------------

namespace {

// The chart's callback runs the owner's command script only (none when the
// command option is empty).
void ChartCallback(Fl_Widget* w, void*) {
    // The cast holds only while this callback is installed on MyChart widgets.
    WidgetBase* owner = static_cast<MyChart*>(w)->GetOwner();
    if (owner && *owner->GetCommand()) owner->ScriptCallback();
}

}  // namespace

MyChart::MyChart(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : WidgetWrapper<Fl_Chart>(owner, x, y, w, h, label) {
    // The label given at construction becomes the template, so it may hold %-words too; a missing
    // label gives an empty template.
    std::string text(this->label() ? this->label() : "");
    SetLabelText(text.c_str());
}

void MyChart::AddPoint(double value, const char* label, Fl_Color colour) {
    value = ChartValue(value);
    std::string text;
    // The count does not yet include this value, hence the + 1: with an interval of 10 and nine
    // values taken, the tenth is highlighted. An interval of 0 highlights nothing.
    if (interval_ != 0 && std::fmod(statistics_.Count() + 1, double(interval_)) == 0) {
        if (label) {
            text = label;
        } else {
            char number[64];
            snprintf(number, sizeof number, "%0.2f", value);
            text = number;
        }
        // The string is declared outside this block so that the pointer is still valid in the add
        // call below.
        label = text.c_str();
        colour = selection_color();
    }
    add(value, label, colour);
    UpdateRange(value);
}

void MyChart::InsertPoint(int position, double value, const char* label, Fl_Color colour) {
    value = ChartValue(value);
    // One position past the end is allowed and appends: a chart of three points takes positions 1
    // to 4, while ReplacePoint takes 1 to 3.
    if (position >= 1 && position <= size() + 1) insert(position, value, label, colour);
    // Runs for a refused position as well, so the value still enters the statistics and the
    // command script still runs.
    UpdateRange(value);
}

void MyChart::ReplacePoint(int position, double value, const char* label, Fl_Color colour) {
    value = ChartValue(value);
    if (position >= 1 && position <= size()) replace(position, value, label, colour);
    UpdateRange(value);
}

void MyChart::ClearPoints() {
    clear();
    // Cleared before the label is rebuilt, so that words such as %count or %mean show the emptied
    // state. The bounds are not reset here.
    statistics_.Clear();
    UpdateLabel();
    // Last: the script may destroy the chart.
    do_callback();
}

void MyChart::UpdateRange(double x) {
    // The statistics call must stay on the left of the &&: with autoscale off it would otherwise
    // be skipped and the value lost to the statistics.
    if (statistics_.Add(x, Window()) && autoscale_) {
        double r = statistics_.Range();
        // Leaves a tenth of the range free at both ends: a minimum of 0 and a maximum of 50 give
        // the bounds -5 and 55. Bounds set by hand last until the range next changes.
        bounds(statistics_.Min() - 0.1 * r, statistics_.Max() + 0.1 * r);
    }
    UpdateLabel();
    // Last: the script may destroy the chart.
    do_callback();
}

void MyChart::ChartType(int t) {
    type(static_cast<uchar>(t));
    // Overwrites an interval chosen earlier: after a highlight interval of 5, changing to the line
    // style makes it 10, while changing to a pie keeps 5.
    if (t != FL_PIE_CHART && t != FL_SPECIALPIE_CHART) interval_ = 10;
}

void MyChart::MaxSize(int n) { maxsize(n < 0 ? 0 : n); }

void MyChart::SetLabelText(const char* text) {
    template_ = text ? text : "";
    UpdateLabel();
}

// Only a % at the start of a word counts. After three values "n %count" becomes "n 3 ", "%%done"
// becomes "%done", and "100%" stays as it is.
void MyChart::UpdateLabel() {
    WidgetBase* owner = GetOwner();
    if (!owner) {
        // The base class is named explicitly because a plain call would reach this class's
        // override, which stores the text as the template and calls UpdateLabel again without end.
        WidgetWrapper<Fl_Chart>::SetLabelText(template_.c_str());
        return;
    }
    // Every piece is followed by one blank; a %-word that no option table
    // answers is left out.
    std::string expanded;
    char* words = Split(template_.c_str(), " ");
    for (int i = 0; const char* word = ListIndex(words, i); ++i) {
        if (word[0] != '%') {
            expanded += word;
        } else if (word[1] == '%') {
            expanded += word + 1;
        } else {
            const char* value = owner->GetWidgetOption(word + 1, 1);
            if (!value) continue;
            expanded += value;
        }
        expanded += ' ';
    }
    free(words);
    WidgetWrapper<Fl_Chart>::SetLabelText(expanded.c_str());
    // Passed through "%s" because the expanded text may itself contain a % that must not be read
    // as a format.
    owner->SetLabel("%s", expanded.c_str());
    redraw();
}

// ---- The widget object -------------------------------------------------------------

namespace {

using Side = MyChart;
// The row of the chartstyle entry in chart_options, counted from 0. Create reads the stored style
// through it, so it must change when a row is put before that entry.
enum { kStyleRow = 1 };

const char* Statistic(DynamicString& r, double v) { return r.Set("%0.3f", v); }

// Rows with a null setter are figures the chart computes, such as size or mean, and offer a getter
// only. The names are also the words a label template can show, and the empty row closes the
// table.
const KindOption<Side> chart_options[] = {
    {"autosize", "1", [](Side& c, const char* t) { c.autosize(static_cast<uchar>(BoolValue(t))); },
     [](Side& c, DynamicString& r) { return r.Set("%d", c.autosize() ? 1 : 0); }},
    {"chartstyle,cs,type", "line", [](Side& c, const char* t) { c.ChartType(GetChartStyle(t)); },
     [](Side& c, DynamicString&) { return GetChartStyleName(c.type()); }},
    {"maxsize", "0", [](Side& c, const char* t) { c.MaxSize(IntegerValue(t)); },
     [](Side& c, DynamicString& r) { return r.Set("%d", c.maxsize()); }},
    {"size", "", nullptr, [](Side& c, DynamicString& r) { return r.Set("%d", c.size()); }},
    {"autoscale", "0", [](Side& c, const char* t) { c.AutoScale(BoolValue(t)); },
     [](Side& c, DynamicString&) { return BooleanName(c.AutoScale()); }},
    {"mean,average,avg", "", nullptr, [](Side& c, DynamicString& r) { return Statistic(r, c.Statistics().Mean()); }},
    {"variance,var", "", nullptr, [](Side& c, DynamicString& r) { return Statistic(r, c.Statistics().Variance()); }},
    {"localmean", "", nullptr,
     [](Side& c, DynamicString& r) { return Statistic(r, c.Statistics().LocalMean(c.Window())); }},
    {"stdev", "", nullptr, [](Side& c, DynamicString& r) { return Statistic(r, c.Statistics().Stdev()); }},
    {"count", "", nullptr,
     [](Side& c, DynamicString& r) { return r.Set("%lu", static_cast<unsigned long>(c.Statistics().Count())); }},
    {"maximum,max", "", nullptr, [](Side& c, DynamicString& r) { return Statistic(r, c.Statistics().Max()); }},
    {"minimum,min", "", nullptr, [](Side& c, DynamicString& r) { return Statistic(r, c.Statistics().Min()); }},
    {"localvariance,localvar", "", nullptr,
     [](Side& c, DynamicString& r) { return Statistic(r, c.Statistics().LocalVariance(c.Window())); }},
    {"localstdev", "", nullptr,
     [](Side& c, DynamicString& r) { return Statistic(r, c.Statistics().LocalStdev(c.Window())); }},
    {"highlightinterval", "0", [](Side& c, const char* t) { c.HighlightInterval(IntegerValue(t)); },
     [](Side& c, DynamicString& r) { return r.Set("%d", c.HighlightInterval()); }},
    {""},
};


}  // namespace

ChartWidget::ChartWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetKind(interp, registry, path, ChartWidgetCommand<ChartWidget>, chart_options) {
    width = 200;
    height = 100;
    SetLabel("%s", "");
    SetClass("Chart");
}

int ChartWidget::Create(int argc, const char* argv[]) {
    if (!WidgetKind::Create(argc, argv)) return 0;
    MyChart* chart = Fltk();
    // Success from the base class is not taken as proof that the chart still exists; both are
    // checked before the first use.
    if (!chart || IsDestroyed()) return 0;
    // The style goes last, so that it decides the highlight interval.
    chart->ChartType(GetChartStyle(StoredText(kStyleRow)));
    chart->callback(ChartCallback);
    // Expanded again because the style, and with it the highlight interval, has just been set and
    // the template may show either.
    chart->UpdateLabel();
    if (chart->visible()) chart->redraw();
    return 1;
}

int ChartWidget::SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) {
    // The base class stores the option first, so that the label rebuilt below shows the new value.
    // Its answer is returned unchanged, whether or not the label was rebuilt.
    int r = WidgetKind::SetTableOption(table, entry, name, value);
    // The label template may show the option that changed.
    if (table.names == OptionNames() && value && !IsDestroyed())
        if (MyChart* chart = Fltk()) chart->UpdateLabel();
    return r;
}

int ChartCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<ChartWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
