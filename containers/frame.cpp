// The Frame and Group commands.
#include "containers/frame.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdlib>

#include "core/keywords.h"
#include "core/listutil.h"
#include "core/widgetpath.h"
#include "events/fltkscheme.h"
#include "events/values.h"

namespace brennic {

// ---- The grid ---------------------------------------------------------------

std::vector<float> ChildWeights(const char* text, int n, bool haveChildren) {
    // An empty result means equal cells: ChildWidth and ChildHeight fall back to cellWidth and
    // cellHeight when their index is past the end of the weights.
    std::vector<float> weights;
    if (!haveChildren || !text || !*text || n < 1) return weights;
    char* list = Split(text, ",");
    if (!list) return weights;
    // A list of the wrong length is refused as a whole. "1,3" for two columns gives 0.25 and 0.75;
    // for three columns it gives no weights.
    if (ListLength(list) == n) {
        float sum = 0;
        for (int i = 0; i < n; ++i) {
            weights.push_back(static_cast<float>(atof(ListIndex(list, i))));
            sum += weights.back();
        }
        // Keeps the division away from a sum of zero. A negative entry survives when the sum is
        // positive: "3,-1" becomes 1.5 and -0.5, and the size methods raise a negative product to
        // 0.
        if (sum > 0)
            for (float& w : weights) w /= sum;
        else
            weights.clear();
    }
    free(list);
    return weights;
}

// The gaps come off before the space is shared. An inner width of 200 with 3 columns and xpad 10
// leaves 180, so a cell is 60 wide; weights are fractions of the same 180.
void FrameGrid::Compute(int innerWidth, int innerHeight, const char* xscale, const char* yscale, bool haveChildren) {
    // Raised to 1 first, because both counts are divisors below and a count of 0 would add a gap
    // instead of removing one.
    rows = std::max(1, rows);
    cols = std::max(1, cols);
    availableWidth = static_cast<float>(innerWidth - (cols - 1) * xpad);
    availableHeight = static_cast<float>(innerHeight - (rows - 1) * ypad);
    cellWidth = std::max(0, roundit(availableWidth / cols));
    cellHeight = std::max(0, roundit(availableHeight / rows));
    colWeights = ChildWeights(xscale, cols, haveChildren);
    rowWeights = ChildWeights(yscale, rows, haveChildren);
}

// With 3 rows and 2 columns, child 4 is in column 1, row 1 when rowOrder is true, and in column 0,
// row 2 when it is false.
int FrameGrid::Col(int i) const { return rowOrder ? i / std::max(1, rows) : i % std::max(1, cols); }
int FrameGrid::Row(int i) const { return rowOrder ? i % std::max(1, rows) : i / std::max(1, cols); }

int FrameGrid::ChildWidth(int i) const {
    size_t c = static_cast<size_t>(Col(i));
    if (c >= colWeights.size()) return cellWidth;
    return std::max(0, roundit(colWeights[c] * availableWidth));
}

int FrameGrid::ChildHeight(int i) const {
    size_t r = static_cast<size_t>(Row(i));
    if (r >= rowWeights.size()) return cellHeight;
    return std::max(0, roundit(rowWeights[r] * availableHeight));
}

std::vector<GridRect> FrameGrid::Place(int n, int x0, int y0, int innerWidth, int innerHeight) const {
    std::vector<GridRect> places;
    // j counts children across both loops and ends them at n. Children beyond the last cell get no
    // rectangle, so LayoutChildren leaves them where they are.
    int j = 0;
    if (rowOrder) {
        int dx = 0, widthLeft = innerWidth;
        for (int c = 0; c < cols && j < n; ++c) {
            int dy = 0, cw = 0;
            for (int r = 0; r < rows && j < n; ++r, ++j) {
                // Clipping to widthLeft keeps widths rounded up in earlier columns from pushing
                // the last one past the inner edge; a negative rest gives width 0.
                cw = std::max(0, std::min(ChildWidth(j), widthLeft));
                int ch = ChildHeight(j);
                places.push_back({x0 + dx, y0 + dy, cw, ch});
                dy += ch + ypad;
            }
            // cw still holds the width from the last row of this column. It stands for the whole
            // column, because the children in it share one Col and one widthLeft.
            dx += cw + xpad;
            widthLeft -= cw + xpad;
        }
    } else {
        int dy = 0, heightLeft = innerHeight;
        for (int r = 0; r < rows && j < n; ++r) {
            int dx = 0, ch = 0;
            for (int c = 0; c < cols && j < n; ++c, ++j) {
                int cw = ChildWidth(j);
                ch = std::max(0, std::min(ChildHeight(j), heightLeft));
                places.push_back({x0 + dx, y0 + dy, cw, ch});
                dx += cw + xpad;
            }
            dy += ch + ypad;
            heightLeft -= ch + ypad;
        }
    }
    return places;
}

// ---- AutoFrame ------------------------------------------------------------------

AutoFrame::AutoFrame(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : GroupBase(owner, x, y, w, h, label), openHeight_(h), previousHeight_(h) {
    ComputeLayout(1, 1);
    // savedResizable_ has no initialiser of its own; setting it here gives OpenGroup a defined
    // pointer even if no CloseGroup came before.
    savedResizable_ = resizable();
}

// XInset and YInset are offsets from the top left corner, XInsets and YInsets the totals of both
// sides. With a box of no border thickness and xborder_ 10, the offset is 10 and the total 20.
int AutoFrame::XInset() const { return Fl::box_dx(box()) + xborder_; }
int AutoFrame::YInset() const { return Fl::box_dy(box()) + yborder_; }
int AutoFrame::XInsets() const { return Fl::box_dw(box()) + 2 * xborder_; }
int AutoFrame::YInsets() const { return Fl::box_dh(box()) + 2 * yborder_; }

// Works out sizes without moving a child; LayoutChildren does the moving. The border and gap
// setters pass the current counts back in to refresh the sizes.
void AutoFrame::ComputeLayout(int rows, int cols) {
    grid_.rows = rows;
    grid_.cols = cols;
    grid_.Compute(w() - XInsets(), h() - YInsets(), xscale_.c_str(), yscale_.c_str(), children() > 0);
}

void AutoFrame::XBorder(int v) {
    xborder_ = v;
    ComputeLayout(grid_.rows, grid_.cols);
}
void AutoFrame::YBorder(int v) {
    yborder_ = v;
    ComputeLayout(grid_.rows, grid_.cols);
}
void AutoFrame::XPad(int v) {
    grid_.xpad = v;
    ComputeLayout(grid_.rows, grid_.cols);
}
void AutoFrame::YPad(int v) {
    grid_.ypad = v;
    ComputeLayout(grid_.rows, grid_.cols);
}
void AutoFrame::Rows(int n) { ComputeLayout(std::max(1, n), grid_.cols); }
void AutoFrame::Cols(int n) { ComputeLayout(grid_.rows, std::max(1, n)); }

void AutoFrame::SetSpacing(int n) { xborder_ = yborder_ = grid_.xpad = grid_.ypad = n; }

void AutoFrame::SetMargins(int x, int y) {
    XBorder(x);
    YBorder(y);
}

void AutoFrame::SetInternalPadding(int x, int y) {
    XPad(x);
    YPad(y);
}

void AutoFrame::IsOpen(int v) {
    if (v == open_) return;
    open_ = v;
    // Comes after open_ holds the new value, so a script run by the callback reads the new state.
    if (collapsable_) do_callback();
}

void AutoFrame::Roll(int) {
    if (!open_)
        OpenGroup(0);
    else if (collapsable_)
        CloseGroup(0);
}

void AutoFrame::CloseGroup(int) {
    previousHeight_ = openHeight_ = h();
    for (int i = 0; i < children(); ++i) child(i)->hide();
    savedResizable_ = resizable();
    // Must be set before resize, which consumes the flag to record the height change and repaint
    // the parent.
    changePending_ = 1;
    // With yborder_ 20 and a box of no border thickness the insets are 40 and the strip is 30
    // high. Small borders would give a negative height, hence the floor of 0.
    resize(x(), y(), w(), std::max(0, YInsets() - 10));
    resizable(savedResizable_ ? this : nullptr);
    IsOpen(0);
}

void AutoFrame::OpenGroup(int) {
    changePending_ = 1;
    previousHeight_ = h();
    resize(x(), y(), w(), openHeight_);
    // The child that was the resizable one may have gone while closed.
    Fl_Widget* saved = savedResizable_;
    // find returns children() for a widget that is not a child. It compares addresses, so a
    // pointer to a deleted child is not followed.
    if (saved && saved != this && find(saved) >= children()) saved = nullptr;
    resizable(saved);
    for (int i = 0; i < children(); ++i) child(i)->show();
    IsOpen(1);
}

void AutoFrame::resize(int X, int Y, int W, int H) {
    GroupBase::resize(X, Y, W, H);
    ComputeLayout(grid_.rows, grid_.cols);
    if (changePending_) {
        // Folding from 160 to 30 gives -130, opening again gives 130; ordinary resizes leave the
        // last value alone. The parent is repainted because the area given up by folding lies
        // outside the group's new bounds.
        heightChange_ = h() - previousHeight_;
        if (Fl_Group* p = parent()) {
            p->damage(FL_DAMAGE_ALL);
            p->redraw();
        }
        changePending_ = 0;
    }
}

void AutoFrame::LayoutChildren() {
    if (!auto_ || !children()) return;
    // Repeated here because the child count may have changed, and the weight and order setters
    // store their value without computing anything.
    ComputeLayout(grid_.rows, grid_.cols);
    std::vector<GridRect> places =
        grid_.Place(children(), x() + XInset(), y() + YInset(), w() - XInsets(), h() - YInsets());
    // Resizing runs no script, but the count is read again at every step.
    for (size_t i = 0; i < places.size() && static_cast<int>(i) < children(); ++i) {
        Fl_Widget* c = child(static_cast<int>(i));
        const GridRect& p = places[i];
        if (c->x() != p.x || c->y() != p.y || c->w() != p.w || c->h() != p.h) c->resize(p.x, p.y, p.w, p.h);
    }
}

void AutoFrame::draw() {
    LayoutChildren();
    if (damage()) GroupBase::draw();
}

// ---- MyGroup --------------------------------------------------------------------

MyGroup::MyGroup(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : AutoFrame(owner, x, y, w, h, label), labelColor_(labelcolor()) {}

void MyGroup::SetSpacing(int n) {
    // The borders are left alone because the frame line and the label position are derived from
    // them.
    XPad(n);
    YPad(n);
}

void MyGroup::draw() {
    AutoFrame::draw();
    if (!(align() & FL_ALIGN_INSIDE)) return;
    if (damage() & ~FL_DAMAGE_CHILD) {
        draw_box();
        DrawGroupLabel(x() + XInset() / 2, y() + YInset() / 2, w() - XInset(), h() - YInset());
    }
    draw_children();
}

void MyGroup::DrawGroupLabel(int X, int Y, int W, int H) {
    fl_font(labelfont(), labelsize());
    int lw = 0, lh = 0;
    const char* text = label() ? label() : "";
    MeasureText(text, lw, lh);
    Fl_Align a = align();
    // Left wins if both side flags are set. Centred with X 10, W 180 and a label 40 wide, buttonX_
    // is 78, the text runs from 80 to 120 and the gap in the line ends at 121.
    if (a & FL_ALIGN_LEFT)
        buttonX_ = X + xborder_ - 2;
    else if (a & FL_ALIGN_RIGHT)
        buttonX_ = X + W - xborder_ - lw - 2;
    else
        buttonX_ = X + W / 2 - lw / 2 - 2;
    int gapEnd = buttonX_ + lw + 3;
    int side;
    if (a & FL_ALIGN_BOTTOM) {
        // labelY_ is the lower edge of the area IsInButton tests, not the text baseline, which the
        // last line puts at labelY_ - lh / 2 + 1.
        labelY_ = Y + H + lh / 2 + 2;
        draw_horizontal_line_segments("WH", X, buttonX_, gapEnd, Y + H - 1, W, 1);
        side = 2;
    } else {
        labelY_ = Y + YInset() / 2;
        draw_horizontal_line_segments("HW", X, buttonX_, gapEnd, Y, W, 0);
        side = 0;
    }
    draw_frame_partial(side, "HHWWWWHH", X, Y, W, H);
    labelWidth_ = lw;
    labelHeight_ = lh;
    fl_color(labelColor_);
    fl_draw(text, buttonX_ + 2, labelY_ - lh / 2 + 1);
}

bool MyGroup::IsInButton() const {
    int ex = Fl::event_x(), ey = Fl::event_y();
    return buttonX_ <= ex && ex <= buttonX_ + labelWidth_ && labelY_ - labelHeight_ <= ey && ey <= labelY_;
}

int MyGroup::handle(int event) {
    Fl_Widget_Tracker self(this);
    int r = AutoFrame::handle(event);
    WidgetBase* owner = GetOwner();
    if (self.deleted() || !owner || owner->IsDestroyed()) return 1;
    if (!CanCollapse()) return r;
    switch (event) {
    case FL_PUSH:
        // Taking the push makes the release come here.
        return (r || IsInButton()) ? 1 : 0;
    case FL_RELEASE:
        if (!IsInButton()) return r;
        // The report may destroy the group: nothing of it is used after.
        Roll(0);
        return 1;
    case FL_MOVE:
    case FL_ENTER:
    case FL_LEAVE: {
        Fl_Color wanted = (event != FL_LEAVE && IsInButton()) ? selection_color() : labelcolor();
        if (wanted != labelColor_) {
            labelColor_ = wanted;
            // Painted by the next draw, on the drawing surface FLTK makes current.
            damage(FL_DAMAGE_ALL);
        }
        // FLTK sends FL_MOVE and FL_LEAVE to a widget that accepted FL_ENTER, so the highlight
        // depends on this 1.
        return (event == FL_ENTER) ? 1 : r;
    }
    default:
        return r;
    }
}

// ---- The widget object ------------------------------------------------------------

namespace {

int Count(const char* text) { return atoi(text); }

using AF = AutoFrame;

const char* ReadInt(DynamicString& out, int v) { return out.Set("%d", v); }

const KindOption<AutoFrame> autoframe_options[] = {
    {"rows,r", "7", [](AF& f, const char* t) { f.Rows(Count(t)); },
     [](AF& f, DynamicString& r) { return ReadInt(r, f.Rows()); }},
    {"cols,c", "2", [](AF& f, const char* t) { f.Cols(Count(t)); },
     [](AF& f, DynamicString& r) { return ReadInt(r, f.Cols()); }},
    {"xborder,xb", "0", [](AF& f, const char* t) { f.XBorder(atoi(t)); },
     [](AF& f, DynamicString& r) { return ReadInt(r, f.XBorder()); }},
    {"yborder,yb", "0", [](AF& f, const char* t) { f.YBorder(atoi(t)); },
     [](AF& f, DynamicString& r) { return ReadInt(r, f.YBorder()); }},
    {"auto,layout", "true", [](AF& f, const char* t) { f.Auto(BoolValue(t)); },
     [](AF& f, DynamicString&) { return BooleanName(f.Auto()); }},
    {"collapsable", "false", [](AF& f, const char* t) { f.CanCollapse(BoolValue(t)); },
     [](AF& f, DynamicString&) { return BooleanName(f.CanCollapse()); }},
    {"open,value", "true",
     [](AF& f, const char* t) {
         if (!f.CanCollapse()) return;
         int wanted = BoolValue(t);
         // The state is compared first because a second CloseGroup would store the folded height
         // as openHeight_, and the height to restore would be lost.
         if (wanted && !f.IsOpen())
             f.OpenGroup(0);
         else if (!wanted && f.IsOpen())
             f.CloseGroup(0);
     },
     [](AF& f, DynamicString&) { return BooleanName(f.IsOpen()); }},
    {"order,row_order,ro", "true", [](AF& f, const char* t) { f.RowOrder(BoolValue(t)); },
     [](AF& f, DynamicString&) { return BooleanName(f.RowOrder()); }},
    // An empty text sets nothing (the default: borders and gaps stay).
    {"spacing,pad", "",
     [](AF& f, const char* t) {
         if (*t) f.SetSpacing(atoi(t));
     },
     [](AF& f, DynamicString& r) { return r.Set("%d %d %d %d", f.XBorder(), f.YBorder(), f.XPad(), f.YPad()); }},
    {"change", "", nullptr, [](AF& f, DynamicString& r) { return ReadInt(r, f.HeightChange()); }},
    {"xpad,xp", "0", [](AF& f, const char* t) { f.XPad(atoi(t)); },
     [](AF& f, DynamicString& r) { return ReadInt(r, f.XPad()); }},
    {"ypad,yp", "0", [](AF& f, const char* t) { f.YPad(atoi(t)); },
     [](AF& f, DynamicString& r) { return ReadInt(r, f.YPad()); }},
    {"xscale,xs", "", [](AF& f, const char* t) { f.XScaling(t); },
     [](AF& f, DynamicString&) { return f.XScaling(); }},
    {"yscale,ys", "", [](AF& f, const char* t) { f.YScaling(t); },
     [](AF& f, DynamicString&) { return f.YScaling(); }},
    {""},
};

// Positions in the table above, counted from 0 with rows first. Adding or moving an entry before
// these two means changing the numbers too.
enum { XBORDER_ENTRY = 2, YBORDER_ENTRY = 3 };

}  // namespace

AutoFrameWidget::AutoFrameWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path, bool group)
    : ContainerKind(interp, registry, path, StandardWidgetCommand, autoframe_options, true), group_(group) {
    resizable = path;
    minWidth = minHeight = 1;
    SetContainer(1);
    width = 200;
    height = 160;
    SetLabel("%s", "");
    if (group) {
        // MyGroup::draw checks the inside flag before it draws the frame line and label; without
        // it a Group would lack both.
        alignment = GetAlignment("top,left,inside");
        SetKindOption(XBORDER_ENTRY, "20");
        SetKindOption(YBORDER_ENTRY, "20");
        SetClass("Group");
    } else {
        SetClass("Frame,Group");
    }
}

void AutoFrameWidget::Build() {
    if (group_)
        new MyGroup(this, x, y, width, height, GetLabel());
    else
        new AutoFrame(this, x, y, width, height, GetLabel());
}

int FrameCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    // Both commands create the same widget class; the flag passed by the lambda decides what Build
    // makes. clientData must be the widget registry.
    return CreateWidget(static_cast<HashList<WidgetBase>*>(clientData), interp, argc, argv,
                        [](Tcl_Interp* i, HashList<WidgetBase>* r, const char* path) -> WidgetBase* {
                            return new AutoFrameWidget(i, r, path, false);
                        });
}

int GroupCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateWidget(static_cast<HashList<WidgetBase>*>(clientData), interp, argc, argv,
                        [](Tcl_Interp* i, HashList<WidgetBase>* r, const char* path) -> WidgetBase* {
                            return new AutoFrameWidget(i, r, path, true);
                        });
}

}  // namespace brennic
