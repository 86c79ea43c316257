// The Frame and Group commands: containers that place their children in a
// grid of rows and columns each time they draw.
//
//   Frame path ?-option value ...?
//   Group path ?-option value ...?
//
// Children fill the grid in child order, a column at a time (order true) or
// a row at a time. Cells are equal, or weighted by the xscale and yscale
// lists. A Group draws as an engraved frame broken where its label sits;
// when collapsable, a release on the label folds it to a thin strip and
// opens it again, and each change reports through the variable ("true" or
// "false") and the command script.
#pragma once
#include <tcl.h>

#include <string>
#include <vector>

#include "containers/containerkind.h"
#include "core/bases.h"
#include "core/commands.h"

namespace brennic {

// The grid of a frame, without FLTK: cell sizes from the space inside the
// margins, the counts, the gaps and the optional weights, and the places of
// the children.
struct GridRect {
    int x, y, w, h;
};

// The normalised weights of a comma-separated list of n numbers; none when
// there are no children, the text is empty, the count differs from n or
// the numbers do not sum to more than 0.
std::vector<float> ChildWeights(const char* text, int n, bool haveChildren);

struct FrameGrid {
    int rows = 1;
    int cols = 1;
    int xpad = 0;
    int ypad = 0;
    bool rowOrder = true;
    float availableWidth = 0;
    float availableHeight = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    std::vector<float> colWeights;
    std::vector<float> rowWeights;

    // The cell sizes for the space inside the margins; counts below 1 count
    // as 1, a negative size as 0.
    void Compute(int innerWidth, int innerHeight, const char* xscale, const char* yscale, bool haveChildren);
    int Col(int i) const;
    int Row(int i) const;
    int ChildWidth(int i) const;
    int ChildHeight(int i) const;
    // The places of the first children (at most rows x cols of n) from the
    // origin; a child is clipped to the width (row order) or the height
    // (column order) the earlier columns or rows left.
    std::vector<GridRect> Place(int n, int x0, int y0, int innerWidth, int innerHeight) const;
};

// The FLTK side of a frame.
class AutoFrame : public GroupBase {
public:
    AutoFrame(WidgetBase* owner, int x, int y, int w, int h, const char* label);

    void draw() override;
    void resize(int x, int y, int w, int h) override;

    // Frame: borders and gaps (no layout yet); Group: the gaps only.
    virtual void SetSpacing(int n);
    virtual void SetMargins(int x, int y);
    virtual void SetInternalPadding(int x, int y);
    virtual void ComputeLayout(int rows, int cols);
    virtual void OpenGroup(int);
    virtual void CloseGroup(int);

    int XBorder() const { return xborder_; }
    int YBorder() const { return yborder_; }
    int XPad() const { return grid_.xpad; }
    int YPad() const { return grid_.ypad; }
    int Rows() const { return grid_.rows; }
    int Cols() const { return grid_.cols; }
    // Each setter lays the grid out again.
    void XBorder(int v);
    void YBorder(int v);
    void XPad(int v);
    void YPad(int v);
    void Rows(int n);
    void Cols(int n);

    int Auto() const { return auto_; }
    void Auto(int v) { auto_ = v; }
    int CanCollapse() const { return collapsable_; }
    void CanCollapse(int v) { collapsable_ = v; }
    int RowOrder() const { return grid_.rowOrder; }
    void RowOrder(int v) { grid_.rowOrder = v != 0; }
    int IsOpen() const { return open_; }
    // A change is stored and, when collapsable, reported (the callback).
    void IsOpen(int v);
    int HeightChange() const { return heightChange_; }
    const char* XScaling() const { return xscale_.c_str(); }
    const char* YScaling() const { return yscale_.c_str(); }
    void XScaling(const char* text) { xscale_ = text ? text : ""; }
    void YScaling(const char* text) { yscale_ = text ? text : ""; }

    int XInset() const;
    int YInset() const;
    int XInsets() const;
    int YInsets() const;
    const FrameGrid& Grid() const { return grid_; }

    // Closed: open it; open and collapsable: close it.
    void Roll(int);
    // Places the children in their cells (when auto is on).
    void LayoutChildren();

protected:
    int xborder_ = 10;
    int yborder_ = 10;

private:
    FrameGrid grid_;
    int auto_ = 0;
    int open_ = 1;
    int collapsable_ = 0;
    int changePending_ = 0;
    int openHeight_;
    int previousHeight_;
    int heightChange_ = 0;
    Fl_Widget* savedResizable_;
    std::string xscale_;
    std::string yscale_;
};

// A frame drawn as a group box with its label on the frame line.
class MyGroup : public AutoFrame {
public:
    MyGroup(WidgetBase* owner, int x, int y, int w, int h, const char* label);

    void draw() override;
    int handle(int event) override;
    void SetSpacing(int n) override;
    void LayoutWindow(int rows, int cols) { ComputeLayout(rows, cols); }
    // Whether the last event lies on the label button of the last draw.
    bool IsInButton() const;

private:
    void DrawGroupLabel(int X, int Y, int W, int H);

    int buttonX_ = 0;
    int labelY_ = 0;
    int labelWidth_ = 0;
    int labelHeight_ = 0;
    Fl_Color labelColor_;
};

// The widget object of both commands.
class AutoFrameWidget : public ContainerKind<AutoFrame> {
public:
    AutoFrameWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path, bool group);

protected:
    void Build() override;

private:
    bool group_;
};

}  // namespace brennic
