// The TestWidget command: a plotting frame for a grid of values. It draws
// a page with a coloured plot area, an x and a y axis with arrow heads, ten
// ticks per axis with formatted tick values, optional grid lines, the axis
// titles (the y title one character under the other) and a title above the
// plot. The values come from an array variable whose elements are named
// "row,column"; they are loaded into the widget's grid when the widget is
// made or the variable is named. The grid itself is kept, not drawn.
#pragma once
#include <string>
#include <vector>

#include "core/bases.h"
#include "core/commands.h"
#include "widgets/widgetkind.h"

namespace brennic {

// The settings of the frame, as the options set them.
struct PlotFrame {
    std::string title;
    Fl_Font titleFont = FL_HELVETICA;
    int titleSize = 10;
    Fl_Color titleForeground = FL_BLACK;
    Fl_Color titleBackground = FL_BLACK;
    Fl_Color plotBackground = FL_WHITE;
    std::string xLabel = "X Axis";
    std::string yLabel = "Y Axis";
    std::string xFormat = "%6.1f";
    std::string yFormat = "%6.1f";
    int grid = 0;
    Fl_Color gridColor = FL_GRAY;
    int valueGradient = 0;
    int contours = 20;
    int lineStyle = 0;
    int autoLabel = 0;
    std::string autoLabelFormat = "%g";
    Fl_Color neutral = FL_BLACK;
    Fl_Color cold = FL_BLUE;
    Fl_Color warm = FL_RED;
    int value = 0;
    // Each axis: the tick values run from the minimum at the scale.
    double xMinimum = 0, xScale = 0;
    double yMinimum = 0, yScale = 0;
};

// A tick value's text through a user's format (never handed to printf).
std::string TickText(double value, const std::string& format);
// The row and column of an element name "row,column" (two decimal
// integers, nothing else); false for any other name.
bool GridPosition(const char* name, int& row, int& column);

// The FLTK side: the frame drawn over a box.
class TestPlot : public BoxBase {
public:
    // The most rows and the most columns the grid holds.
    static constexpr int kMostCells = 4096;

    TestPlot(WidgetBase* owner, int x, int y, int w, int h, const char* label);

    PlotFrame frame;
    // The label option configured after creation sets the title.
    void SetLabelText(const char* text) override;

    // The grid's size, each held to 0 .. kMostCells; a new size empties it.
    void GridSize(int rows, int columns);
    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    // Stores a value; positions outside the grid are ignored.
    void SetValue(int row, int column, float value);
    float Value(int row, int column) const;

    // The page inside the client area.
    int PageXOrigin() { return ClientX() + 60; }
    int PageYOrigin() { return ClientY() + 40; }
    int PageWidth() { return ClientWidth() - 120; }
    int PageHeight() { return ClientHeight() - 80; }

protected:
    void draw() override;

private:
    void DrawAxes();

    int rows_ = 0;
    int columns_ = 0;
    std::vector<float> grid_;
};

// Class "Test", 400 x 400, alignment top and inside, relief sunken.
class TestWidget : public WidgetKind<TestPlot> {
public:
    TestWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    int Create(int argc, const char* argv[]) override;
    // Loads the grid from the elements of the array variable.
    int SyncVariable(const char* option, const char* variable) override;

protected:
    void ApplyAtCreation(TestPlot& plot) override;
};

}  // namespace brennic
