// The Table command: a grid of cells whose texts come from a Tcl array, the
// element of the widget's variable indexed "row,column" (a header row or
// column written "Header", a footer "Footer"), read when the cell is drawn.
// The widget sets the numbers of rows and columns, their sizes (pixels, or
// a percentage of the table's inner size), which of them the user may
// resize, the table's features and its cell styles.
#pragma once
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/dstrings.h"
#include "core/wrapper.h"
#include "lists/tablekit.h"
#include "widgets/widgetkind.h"

namespace brennic {

// ---- Pure helpers -----------------------------------------------------------------

// The words of a text separated by "," (empty words kept); none for an
// empty text.
std::vector<std::string> SplitAtCommas(const char* text);
// One size word: with "%" (the last one counts) the number before it as a
// percentage of `inner`, truncated; else the word's leading integer.
int CellSize(const char* word, int inner);
// The element index of a cell: "2,3", "Header,3", "2,Footer".
std::string CellIndex(int row, int column);
// The list-quoted listing "%d" of each value.
std::string NumberList(const std::vector<int>& values);

// ---- The FLTK side ----------------------------------------------------------------

// The virtual table with the sizes and flags set from option texts.
class TableGrid : public Flv_Table {
public:
    TableGrid(int x, int y, int w, int h, const char* label = nullptr);

    // The widths (heights) of the columns (rows): an empty text shares the
    // inner size equally, one word sets every line, several set the lines
    // in order.
    void SetColumnWidths(const char* text);
    const char* GetColumnWidths();
    void SetRowHeights(const char* text);
    const char* GetRowHeights();
    // Which lines the user may resize: an empty text none, one word every
    // line, several the lines in order.
    void SetColumnsResizable(const char* text);
    const char* GetColumnsResizable();
    void SetRowsResizable(const char* text);
    const char* GetRowsResizable();
    int ColumnWidth(const char* word) const { return CellSize(word, WidgetWidth()); }
    int RowHeight(const char* word) const { return CellSize(word, WidgetHeight()); }
    // The inner size: the widget's less the scroll bar and the frame (0 at
    // the least).
    int WidgetWidth() const;
    int WidgetHeight() const;

    // Creation done: from now on a count of 0 is taken as 1.
    bool configured = false;

protected:
    DynamicString result_;
};

class TableWindow : public WidgetWrapper<TableGrid> {
public:
    TableWindow(WidgetBase* owner, int x, int y, int w, int h, const char* label);
    void draw() override;
    // The cell's text: the element of the widget's variable, a blank when
    // there is no variable or no such element.
    const char* GetCellValue(int row, int column);
    // The element of the global array for a cell, none when it is not set.
    const char* GetArrayElement(const char* array, int row, int column);

protected:
    void draw_cell(int offset, int& x, int& y, int& w, int& h, int row, int column) override;
};

class TableWidget : public WidgetKind<TableWindow> {
public:
    TableWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    int Create(int argc, const char* argv[]) override;
    // The array is read when cells are drawn: no trace, nothing written.
    int SetVariable(const char* name) override;
    void VariableCallback(const char* option) override;
};

}  // namespace brennic
