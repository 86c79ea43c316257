// The SpikeChart command.
#include "charts/spikechart.h"

#include <cstring>

#include "core/keywords.h"
#include "events/values.h"
#include "widgets/valuators.h"

namespace brennic {

namespace {

// Keeps a chart and a level meter side by side in one group and feeds both from the same values. A
// value set by configure passes SetTableOption, value() and AddPoint, which moves the meter first
// and then adds the chart point. The meter holds the shared range, so changes to minimum or
// maximum go through it and are copied to the chart's bounds. Changing the order only marks the
// layout as stale, and the next draw moves the parts; a resize moves them at once.
const char* const order_names[] = {"chart,c", "vu,v", ""};

// The meter's width and the margins around both parts.
constexpr int kMeterWidth = 15;
// Counted twice in each direction. With a client width of 215 the chart gets 215 - 15 - 4 = 196
// pixels.
constexpr int kMargin = 2;

// Keeps part sizes from going below zero when the client area is smaller than the meter and
// margins.
int NotNegative(int n) { return n < 0 ? 0 : n; }

}  // namespace

// ---- The FLTK side --------------------------------------------------------------

Fl_SpikeChart::Fl_SpikeChart(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : GroupBase(owner, x, y, w, h, label) {
    // The owner gave its label to the group while attaching it.
    labelText_ = this->label() ? this->label() : (label ? label : "");
    // Cleared only after the text is held in labelText_, since the chart draws the label and the
    // group would otherwise show it too.
    this->label(nullptr);
    // The rectangles must be known before the parts are built, as their constructors take them.
    ComputeLayout();
    // An FLTK group becomes the current group while it is constructed, and new widgets join the
    // current group by themselves. Ending that here leaves the explicit add() calls in charge and
    // keeps later widgets out of this group.
    Fl_Group::current(nullptr);
    chart_ = new Fl_Chart(chartRect_[0], chartRect_[1], chartRect_[2], chartRect_[3]);
    // From here the group owns the chart, and likewise the meter below, and deletes them with
    // itself.
    add(chart_);
    meter_ = new Fl_Vu_Meter(nullptr, meterRect_[0], meterRect_[1], meterRect_[2], meterRect_[3]);
    add(meter_);
    chart_->copy_label(labelText_.c_str());
    chart_->align(align());
    chart_->labelfont(labelfont());
    chart_->labelsize(labelsize());
    chart_->labelcolor(labelcolor());
    meter_->Orientation(GetOrientation("vertical"));
    meter_->color(GetColor("black"));
}

// Only the text before the first comma is looked up: "vu,chart" becomes "vu" and gives 1. Without
// a comma the whole text is used. Null, or a word that finds no positive row, gives 0. Nothing
// moves until draw sees layout_.
void Fl_SpikeChart::SetOrder(const char* text) {
    std::string first(text ? text : "");
    first = first.substr(0, first.find(','));
    int row = FindOption(first.c_str(), order_names);
    order_ = row > 0 ? row : 0;
    layout_ = 1;
}

// First places both parts relative to the client area, then adds its origin and the margin. With a
// client width of 215 and order 0 the chart starts at 2 and is 196 wide, and the meter runs from
// 198 to 213. With order 1 the meter starts at 2 and the chart at 17. Clears layout_, so a caller
// must follow with Layout to move the parts.
void Fl_SpikeChart::ComputeLayout() {
    int cx = ClientX(), cy = ClientY(), cw = ClientWidth(), ch = ClientHeight();
    int chartW = NotNegative(cw - kMeterWidth - 2 * kMargin), height = NotNegative(ch - 2 * kMargin);
    if (order_ == 0) {
        chartRect_[0] = 0;
        meterRect_[0] = chartW;
    } else {
        meterRect_[0] = 0;
        chartRect_[0] = kMeterWidth;
    }
    chartRect_[0] += cx + kMargin;
    meterRect_[0] += cx + kMargin;
    chartRect_[1] = meterRect_[1] = cy + kMargin;
    chartRect_[2] = chartW;
    meterRect_[2] = kMeterWidth;
    chartRect_[3] = meterRect_[3] = height;
    layout_ = 0;
}

void Fl_SpikeChart::Layout() {
    if (chart_) chart_->resize(chartRect_[0], chartRect_[1], chartRect_[2], chartRect_[3]);
    if (meter_) meter_->resize(meterRect_[0], meterRect_[1], meterRect_[2], meterRect_[3]);
}

// The new order is applied before the base draws, so the parts are painted in their new places.
void Fl_SpikeChart::draw() {
    if (layout_) {
        ComputeLayout();
        Layout();
    }
    GroupBase::draw();
}

void Fl_SpikeChart::resize(int x, int y, int w, int h) {
    // The base goes first because ComputeLayout reads the client area of the new size. Placing the
    // parts afterwards keeps the meter at its fixed width, whatever the group did to its children.
    GroupBase::resize(x, y, w, h);
    ComputeLayout();
    Layout();
}

// The meter takes the value before the chart does, so that the bounds copied below are the range
// the meter holds after this value. The meter works in float, while the chart keeps the double.
void Fl_SpikeChart::AddPoint(double value, const char* label, Fl_Color colour) {
    value = ChartValue(value);
    int changed = meter_->Value(static_cast<float>(value));
    chart_->add(value, label, colour);
    if (changed) {
        chart_->bounds(meter_->Min(), meter_->Max());
        meter_->redraw();
    }
}

// Positions count from 1, and size + 1 appends: with three points 1 to 4 are taken. Others are
// ignored without an error.
void Fl_SpikeChart::InsertPoint(int position, double value, const char* label, Fl_Color colour) {
    if (position >= 1 && position <= chart_->size() + 1) chart_->insert(position, ChartValue(value), label, colour);
}

// Unlike an insert, the position must name an existing point: with three points 1 to 3.
void Fl_SpikeChart::ReplacePoint(int position, double value, const char* label, Fl_Color colour) {
    if (position >= 1 && position <= chart_->size()) chart_->replace(position, ChartValue(value), label, colour);
}

void Fl_SpikeChart::ClearPoints() {
    chart_->clear();
    // An empty chart puts the meter at the bottom of its range, which need not be 0.
    meter_->Value(meter_->Min());
    meter_->redraw();
}

void Fl_SpikeChart::SetBounds(double lower, double upper) {
    float a = static_cast<float>(ChartValue(lower)), b = static_cast<float>(ChartValue(upper));
    int changed = meter_->Min(a);
    // The |= makes sure the upper end is set even when the lower one has already reported a
    // change.
    changed |= meter_->Max(b);
    chart_->bounds(a, b);
    if (changed) meter_->redraw();
}

void Fl_SpikeChart::GetBounds(double& lower, double& upper) {
    lower = meter_->Min();
    upper = meter_->Max();
}

// The other end of the range is read back from the meter, so the chart gets a complete pair. An
// unchanged value leaves the chart's bounds alone.
int Fl_SpikeChart::Max(float v) {
    int changed = meter_->Max(v);
    if (changed) chart_->bounds(meter_->Min(), v);
    return changed;
}

int Fl_SpikeChart::Min(float v) {
    int changed = meter_->Min(v);
    if (changed) chart_->bounds(v, meter_->Max());
    return changed;
}

int Fl_SpikeChart::ChartStyle(int type) {
    if (chart_->type() == type) return 0;
    chart_->type(static_cast<uchar>(type));
    return 1;
}

int Fl_SpikeChart::MaxSize(int n) {
    // Held before the comparison, so -5 on a chart whose size is already 0 reports no change.
    n = NotNegative(n);
    if (chart_->maxsize() == n) return 0;
    chart_->maxsize(n);
    return 1;
}

int Fl_SpikeChart::TextColor(Fl_Color c) {
    if (chart_->textcolor() == c) return 0;
    chart_->textcolor(c);
    return 1;
}

int Fl_SpikeChart::TextSize(int n) {
    if (n < 1) n = 1;
    if (chart_->textsize() == n) return 0;
    chart_->textsize(n);
    return 1;
}

int Fl_SpikeChart::TextFont(Fl_Font f) {
    if (chart_->textfont() == f) return 0;
    chart_->textfont(f);
    return 1;
}

int Fl_SpikeChart::AutoSize(int flag) {
    // Brought to 0 or 1 first, so that 2 equals a stored 1 in the comparison.
    flag = flag ? 1 : 0;
    if (chart_->autosize() == flag) return 0;
    chart_->autosize(static_cast<uchar>(flag));
    return 1;
}

// The base is not called, which keeps the group's own label empty. The chart makes its own copy of
// the text.
void Fl_SpikeChart::SetLabelText(const char* text) {
    labelText_ = text ? text : "";
    if (chart_) chart_->copy_label(labelText_.c_str());
    redraw();
}

// Unlike the text, the look is given to the group as well as to the chart. The same holds for
// colour, size and justification.
void Fl_SpikeChart::SetLabelFont(Fl_Font f) {
    GroupBase::SetLabelFont(f);
    if (chart_) chart_->labelfont(f);
}

void Fl_SpikeChart::SetLabelColor(Fl_Color c) {
    GroupBase::SetLabelColor(c);
    if (chart_) chart_->labelcolor(c);
}

void Fl_SpikeChart::SetLabelSize(int s) {
    GroupBase::SetLabelSize(s);
    if (chart_) chart_->labelsize(s);
}

void Fl_SpikeChart::SetJustification(Fl_Align a) {
    GroupBase::SetJustification(a);
    if (chart_) chart_->align(a);
}

// ---- The widget object ----------------------------------------------------------

namespace {

using Side = Fl_SpikeChart;
// The index of "value" in spike_options, which SetTableOption compares with. It must follow when
// rows are moved.
enum { kValueRow = 0 };

// Two decimals: 50 reads "50.00". The text lives in r, so it lasts only as long as r keeps it.
const char* Level(DynamicString& r, float v) { return r.Set("%.2f", double(v)); }

// Each row has its names, default text, setter and getter. The rows with a null setter, "value"
// and "size", have nothing to apply from here.
const KindOption<Side> spike_options[] = {
    // Applied on configure only (SetTableOption): each value is a new point.
    {"value", "0", nullptr, [](Side& s, DynamicString& r) { return Level(r, s.value()); }},
    {"order", "chart,vu", [](Side& s, const char* t) { s.SetOrder(t); },
     [](Side& s, DynamicString& r) { return r.Set("%s", FirstName(order_names[s.GetOrder()]).c_str()); }},
    {"autoscale,auto", "true", [](Side& s, const char* t) { s.AutoScale(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.Meter().AutoScale()); }},
    {"maximum,max", "100", [](Side& s, const char* t) { s.Max(VuNumber(t)); },
     [](Side& s, DynamicString& r) { return Level(r, s.Meter().Max()); }},
    {"minimum,min", "0", [](Side& s, const char* t) { s.Min(VuNumber(t)); },
     [](Side& s, DynamicString& r) { return Level(r, s.Meter().Min()); }},
    {"chartstyle", "spike", [](Side& s, const char* t) { s.ChartStyle(GetChartStyle(t)); },
     [](Side& s, DynamicString&) { return GetChartStyleName(s.Chart().type()); }},
    {"maxsize", "60", [](Side& s, const char* t) { s.MaxSize(IntegerValue(t)); },
     [](Side& s, DynamicString& r) { return r.Set("%d", s.Chart().maxsize()); }},
    {"size", "", nullptr, [](Side& s, DynamicString& r) { return r.Set("%d", s.Chart().size()); }},
    {"textcolor", "black", [](Side& s, const char* t) { s.TextColor(GetColor(t)); },
     [](Side& s, DynamicString&) { return GetColorName(s.Chart().textcolor()); }},
    {"textsize", "10", [](Side& s, const char* t) { s.TextSize(IntegerValue(t)); },
     [](Side& s, DynamicString& r) { return r.Set("%d", static_cast<int>(s.Chart().textsize())); }},
    {"textfont", "helv", [](Side& s, const char* t) { s.TextFont(GetFont(t)); },
     [](Side& s, DynamicString&) { return GetFontName(s.Chart().textfont()); }},
    {"autosize", "false", [](Side& s, const char* t) { s.AutoSize(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.Chart().autosize()); }},
    {""},
};


}  // namespace

SpikeChartWidget::SpikeChartWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetKind(interp, registry, path, ChartWidgetCommand<SpikeChartWidget>, spike_options) {
    width = 215;
    height = 100;
    relief = GetRelief("flat");
    fontSize = 10;
    alignment = static_cast<int>(GetAlignment("bottom,inside"));
    SetClass("SpikeChart,Vu,Chart");
}

// The base handles the option first and its result is returned unchanged. The table is compared
// too, because entry 0 of another table is a different option. Each configure of "value" adds a
// point, even when the number equals the last one.
int SpikeChartWidget::SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) {
    int r = WidgetKind::SetTableOption(table, entry, name, value);
    if (table.names == OptionNames() && entry == kValueRow && value && !IsDestroyed()) {
        if (Fl_SpikeChart* chart = Fltk()) {
            chart->value(VuNumber(value));
            chart->redraw();
        }
    }
    return r;
}

int SpikeChartCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<SpikeChartWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
