// The Chart command: a strip chart over FLTK's chart (bar, line, filled,
// horizontal bar, pie, special pie and spike styles) that keeps running
// statistics of every value it is given, highlights every n-th value and
// shows a label template whose %-words follow the chart's option values.
//
// The pieces the spike chart shares: the chart-style vocabulary, the
// options of the data subcommands (add, insert, replace) and the data
// subcommands themselves, run over any FLTK side that is a ChartData.
#pragma once
#include <FL/Fl_Chart.H>

#include <string>
#include <vector>

#include "core/commands.h"
#include "core/wrapper.h"
#include "widgets/widgetkind.h"

namespace brennic {

// ---- Vocabulary ------------------------------------------------------------------

// The FLTK chart type of a style name (whole, any case); 0 (bar) for any
// other name.
int GetChartStyle(const char* name);
// The first style of an FLTK chart type, or "unknown".
const char* GetChartStyleName(int type);

// A value as the FLTK chart can keep it: it stores floats, so a value is held
// to the float range; a value that is not a number counts as 0.
double ChartValue(double value);

// ---- Statistics ------------------------------------------------------------------

// The running statistics of every value a chart was given. The minimum and
// maximum start at 0, so they always include 0. The local mean and mean
// square follow a window of the chart's maximum size: the plain mean of the
// first values, then an exponential average of weight 1/size.
class ChartStatistics {
public:
    // Takes a value; `window` is the chart's maximum size (0: none).
    // Answers whether the range (maximum - minimum) changed.
    bool Add(double x, int window);
    void Clear() { *this = ChartStatistics(); }

    double Count() const { return count_; }
    double Mean() const;
    // Zero for fewer than three values.
    double Variance() const;
    double Stdev() const;
    double LocalMean(int window) const;
    double LocalVariance(int window) const;
    double LocalStdev(int window) const;
    double Max() const { return maximum_; }
    double Min() const { return minimum_; }
    double Range() const { return range_; }

private:
    double maximum_ = 0;
    double minimum_ = 0;
    double range_ = 0;
    double total_ = 0;
    double squares_ = 0;
    double localMean_ = 0;
    double localSquares_ = 0;
    double count_ = 0;
};

// ---- Data subcommands ------------------------------------------------------------

// An FLTK side that takes chart points (positions count from 1, as FLTK's
// chart counts them; a position outside the chart changes no point).
class ChartData {
public:
    virtual ~ChartData() = default;
    virtual void AddPoint(double value, const char* label, Fl_Color colour) = 0;
    virtual void InsertPoint(int position, double value, const char* label, Fl_Color colour) = 0;
    virtual void ReplacePoint(int position, double value, const char* label, Fl_Color colour) = 0;
    virtual void ClearPoints() = 0;
    virtual void SetBounds(double lower, double upper) = 0;
    virtual void GetBounds(double& lower, double& upper) = 0;
};

// The options of one add, insert or replace.
struct ChartOptions {
    std::vector<double> values;
    bool hasLabel = false;
    std::string label;
    Fl_Color colour = 0;
    int position = 0;
};
// Reads the -option value pairs from argv[2]; TCL_ERROR with the message in
// the result for a word without "-", a missing value or an unknown option.
int GetChartOptions(Tcl_Interp* interp, int argc, const char* argv[], ChartOptions& options);

enum ChartOperation { CHART_ADD, CHART_CLEAR, CHART_INSERT, CHART_REPLACE, CHART_BOUNDS };
// One data subcommand on the widget's chart. `find` answers the widget's
// ChartData, none once the FLTK widget is gone: it is asked again before
// every value, since the chart's command script runs after each one and may
// destroy the widget.
int RunChartOperation(WidgetBase* widget, ChartData* (*find)(WidgetBase*), ChartOperation operation,
                      Tcl_Interp* interp, int argc, const char* argv[]);
// The subcommand procedure of an operation over a widget kind W whose Fltk()
// is a ChartData (client data: the widget).
template <class W, ChartOperation Operation>
int ChartDataCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    auto find = [](WidgetBase* w) -> ChartData* { return static_cast<W*>(w)->Fltk(); };
    return RunChartOperation(static_cast<WidgetBase*>(clientData), find, Operation, interp, argc, argv);
}
// The widget command of a chart kind W: configure, cget and the data
// subcommands add, clear, insert, replace and bounds.
template <class W> int ChartWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    static const CommandEntry rows[] = {
        configure_row,
        cget_row,
        {"add", ChartDataCommand<W, CHART_ADD>, 1},
        {"clear", ChartDataCommand<W, CHART_CLEAR>, 1},
        {"insert", ChartDataCommand<W, CHART_INSERT>, 1},
        {"replace", ChartDataCommand<W, CHART_REPLACE>, 1},
        {"bounds", ChartDataCommand<W, CHART_BOUNDS>, 1},
    };
    return DispatchWidgetCommand(clientData, interp, argc, argv, rows, TableSize(rows));
}

// ---- The FLTK side -----------------------------------------------------------------

class MyChart : public WidgetWrapper<Fl_Chart>, public ChartData {
public:
    MyChart(WidgetBase* owner, int x, int y, int w, int h, const char* label = nullptr);

    // A highlighted value (every n-th, counting every value the statistics
    // took) gets the selection colour and, without a label, its "%0.2f".
    void AddPoint(double value, const char* label, Fl_Color colour) override;
    void InsertPoint(int position, double value, const char* label, Fl_Color colour) override;
    void ReplacePoint(int position, double value, const char* label, Fl_Color colour) override;
    // Empties the chart and its statistics.
    void ClearPoints() override;
    void SetBounds(double lower, double upper) override { bounds(lower, upper); }
    void GetBounds(double& lower, double& upper) override { bounds(&lower, &upper); }

    // Sets the FLTK type; every style but the pies also sets the highlight
    // interval to 10.
    void ChartType(int type);
    // 0 means no limit; a negative size counts as 0.
    void MaxSize(int n);
    int AutoScale() const { return autoscale_; }
    void AutoScale(int flag) { autoscale_ = flag ? 1 : 0; }
    int HighlightInterval() const { return interval_; }
    void HighlightInterval(int n) { interval_ = n; }
    const ChartStatistics& Statistics() const { return statistics_; }
    int Window() const { return maxsize(); }

    // The text becomes the label template.
    void SetLabelText(const char* text) override;
    // The template with its %-words replaced by the owner's option values
    // becomes the FLTK label and the owner's label text.
    void UpdateLabel();

private:
    // The statistics take the value; the bounds follow a new range when
    // autoscale is on; then the label, and last the command script.
    void UpdateRange(double x);

    ChartStatistics statistics_;
    int autoscale_ = 0;
    int interval_ = 0;
    std::string template_;
};

// ---- The widget object -------------------------------------------------------------

// Class "Chart", 200 by 100, an empty label; its callback runs the command
// script only.
class ChartWidget : public WidgetKind<MyChart> {
public:
    ChartWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    int Create(int argc, const char* argv[]) override;
    int SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) override;
};

}  // namespace brennic
