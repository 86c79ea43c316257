// The SpikeChart command: a chart (spike style by default) side by side
// with a vertical 15-pixel level meter that shows the latest value. The
// meter's minimum and maximum are also the chart's bounds, so both share one
// scale; the order puts the meter on the right (chart first) or the left.
#pragma once
#include <FL/Fl_Chart.H>

#include <string>

#include "charts/chart.h"
#include "charts/vu.h"
#include "core/bases.h"
#include "core/commands.h"
#include "widgets/widgetkind.h"

namespace brennic {

class Fl_SpikeChart : public GroupBase, public ChartData {
public:
    // The group shows no label of its own: the label goes to the chart.
    Fl_SpikeChart(WidgetBase* owner, int x, int y, int w, int h, const char* label = nullptr);

    // The first comma-separated word: "chart,c" 0, "vu,v" 1; any other 0.
    void SetOrder(const char* text);
    int GetOrder() const { return order_; }
    // The rectangles of both parts from the client area, then the parts
    // moved into them.
    void ComputeLayout();
    void Layout();

    // A value added to the chart and shown on the meter.
    void value(float v) { AddPoint(v, nullptr, 0); }
    float value() const { return meter_->Value(); }

    // Points: the meter shows added values; insert and replace change the
    // chart only.
    void AddPoint(double value, const char* label, Fl_Color colour) override;
    void InsertPoint(int position, double value, const char* label, Fl_Color colour) override;
    void ReplacePoint(int position, double value, const char* label, Fl_Color colour) override;
    void ClearPoints() override;
    // The meter's range and the chart's bounds together.
    void SetBounds(double lower, double upper) override;
    void GetBounds(double& lower, double& upper) override;

    // Settings; each answers nonzero when something changed.
    int AutoScale(int flag) { return meter_->AutoScale(flag); }
    int Max(float v);
    int Min(float v);
    int ChartStyle(int type);
    // A negative size counts as 0 (no limit).
    int MaxSize(int n);
    int TextColor(Fl_Color c);
    // Held to at least 1.
    int TextSize(int n);
    int TextFont(Fl_Font f);
    int AutoSize(int flag);

    Fl_Chart& Chart() { return *chart_; }
    Fl_Vu_Meter& Meter() { return *meter_; }

    // The label and its look belong to the chart.
    void SetLabelText(const char* text) override;
    void SetLabelFont(Fl_Font f) override;
    void SetLabelColor(Fl_Color c) override;
    void SetLabelSize(int s) override;
    void SetJustification(Fl_Align a) override;

    void draw() override;
    void resize(int x, int y, int w, int h) override;

private:
    Fl_Chart* chart_ = nullptr;
    Fl_Vu_Meter* meter_ = nullptr;
    std::string labelText_;
    int chartRect_[4] = {0, 0, 0, 0};
    int meterRect_[4] = {0, 0, 0, 0};
    int order_ = 0;
    int layout_ = 0;
};

// Classes "SpikeChart,Vu,Chart", 215 by 100, relief flat, label size 10,
// the label at the bottom inside the chart.
class SpikeChartWidget : public WidgetKind<Fl_SpikeChart> {
public:
    SpikeChartWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    int SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) override;
};

}  // namespace brennic
