// The XYPlot command: a scatter plot of points with x, y and a value z,
// drawn with symbols, optional joining segments, labels, a grid, zero lines,
// an optional least-squares line with its band and model text, and a
// turtle drawing over the page. Points come from the add subcommand, from
// the value option and from the elements of the array named by the
// variable option, whose element names carry the coordinates
// ("x,y?,colour?,label?").
//
// Fl_XYPlotBase draws the page (axes, ticks, titles, zero lines, points,
// overlay) over the arithmetic of XYPlotEngine; Fl_XYPlot adds the fit.
// The histogram (charts/histogram.h) is a second kind on the same base.
#pragma once
#include <tcl.h>

#include <string>

#include "charts/xyengine.h"
#include "core/bases.h"
#include "core/commands.h"
#include "graphics/turtle.h"
#include "widgets/widgetkind.h"

namespace brennic {

class Fl_XYPlotBase : public BoxBase, public XYPlotEngine {
public:
    Fl_XYPlotBase(WidgetBase* owner, int x, int y, int w, int h, const char* label = nullptr);

    void draw() override;
    void resize(int x, int y, int w, int h) override;
    // The label is also the plot title.
    void SetLabelText(const char* text) override;

    // Stores the turtle program and runs it.
    void SetDrawing(const char* program);
    const char* GetDrawing() const { return turtle_.GetDrawing(); }
    void SetGrid(int on) {
        grid = on;
        redraw();
    }
    // Whether the kind draws a least-squares fit.
    virtual bool HasFit() const { return false; }

protected:
    // Box and label, scaling, axes, zero lines.
    void DrawBackground();
    void DrawAxes();
    void DrawZeroLines();
    // The points in store order.
    virtual void DrawGraph();
    void Plot(DataPoint& p);
    void DrawSymbol(int x, int y, int symbol);
    void DrawPointLabel(const DataPoint& p, int x, int y);
    void DrawDrawing();
    // A tick label: the axis's label command evaluated (its result, cut to
    // the buffer) or the axis's format applied to the value.
    std::string TickLabel(int axis, double value);
    void SetBounds();

    Turtle turtle_{0, 0};
    int previousX_ = -1, previousY_ = -1, previousSymbol_ = -1;
    bool firstOfPass_ = true;
    // Cleared when a label command destroyed the widget mid-draw.
    bool drawing_ = true;
};

class Fl_XYPlot : public Fl_XYPlotBase {
public:
    using Fl_XYPlotBase::Fl_XYPlotBase;
    void draw() override;
    bool HasFit() const override { return true; }

protected:
    void DrawFit();
    void DrawBounds();
    void DisplayModel();
};

// The widget object of the plot kinds: 400 x 400, centred label, sunken;
// the option table of 35 rows and the 17 subcommands. The kind gives its
// class list and the maker of its FLTK side.
class PlotWidget : public WidgetKind<Fl_XYPlotBase> {
public:
    using Maker = Fl_XYPlotBase* (*)(WidgetBase* owner, int x, int y, int w, int h, const char* label);
    PlotWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path, const char* classList,
               Maker make);
    int Create(int argc, const char* argv[]) override;
    int SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) override;
    const char* GetTableOption(const OptionTable& table, int entry, const char* name) override;
    // Loads the points of the array the variable names.
    int SyncVariable(const char* option, const char* variable) override;

private:
    Maker make_;
};

class XYPlotWidget : public PlotWidget {
public:
    XYPlotWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
};

// The widget command shared by the plot kinds.
int PlotWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);

}  // namespace brennic
