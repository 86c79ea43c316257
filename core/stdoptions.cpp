// The standard options: one row per entry of keyword table 29, each with
// the rule that stores and pushes the value and the rule that reads it back.
// Where the FLTK widget holds the value (geometry, colours, fonts, state),
// reading it also writes it back into the record, so that changes made by
// FLTK or the user show.
#include "core/stdoptions.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/brennic.h"
#include "core/debug.h"
#include "core/message.h"
#include "core/optionproto.h"
#include "core/widget.h"
#include "core/widgetpath.h"
#include "core/wrapops.h"
#include "core/wrapper.h"
#include "events/usercursor.h"
#include "events/values.h"

namespace brennic {

// Turns the text of a standard option into a field of the widget's record and a call on its
// wrapper, and turns the field back into text. The walk takes a row of the table at the end by its
// entry number. A setter typically stores first, then pushes the value if the widget has
// operations, and answers 3; given earlier, the value waits in the record, and
// ApplyStoredImageOptions later pushes the image and visibility ones. Position and size go through
// one routine that also understands words such as "right-10". Changes that need more work
// afterwards are noted in updateFlags.
const char* const xalign[] = {"left,l", "right,r", "center,c,centered", ""};
// The rows must match those of xalign: 0 is the near edge, 1 the far edge and 2 the centre, since
// SetGeometryValue uses the same formulas for both axes.
const char* const yalign[] = {"top,t", "bottom,b", "center,c,centered", ""};
// One row suffices here and in halign: the word stands for the parent's whole inner size on that
// axis.
const char* const walign[] = {"width,w", ""};
const char* const halign[] = {"height,h", ""};
// Any of these ends a keyword and starts the arithmetic after it. As "-" is among them, a geometry
// keyword cannot contain a hyphen.
const char* const operators = "+-*/%&|";

namespace {

// The geometry is computed in long long so that sums of int values cannot overflow on the way; the
// result is then held to the int range.
int ClampInt(long long v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v); }

// ---- Geometry ---------------------------------------------------------------

enum Axis { AXIS_X, AXIS_Y, AXIS_WIDTH, AXIS_HEIGHT };

// The parent's box as the keywords see it: its x, y, width, height and
// border; a window's children use window coordinates, so a window parent
// has its origin at 0, 0.
struct ParentBox {
    // Wider than the int fields they come from, so that the formulas in SetGeometryValue are
    // computed in long long.
    long long x, y, w, h, border;
};

// Answers false without a parent or with a destroyed one; a keyword then leaves the current value
// as its starting point.
bool GetParentBox(WidgetBase& widget, ParentBox& box) {
    WidgetBase* parent = widget.GetParent();
    if (!parent || parent->IsDestroyed()) return false;
    box = {parent->x, parent->y, parent->width, parent->height, parent->borderWidth};
    // FLTK's own numbers replace the recorded ones when the parent has its FLTK widget, because
    // the user may have resized it. The border is always the recorded one.
    if (Fl_Widget* p = parent->GetWidget()) {
        box.x = p->x();
        box.y = p->y();
        box.w = p->w();
        box.h = p->h();
        if (p->as_window()) box.x = box.y = 0;
    }
    return true;
}

int SetGeometryValue(WidgetBase& widget, const char* value, Axis axis) {
    // Indexed by Axis, as is the list of fields below, so the three must keep the same order.
    static const KeywordTable tables[] = {xalign, yalign, walign, halign};
    int* field[] = {&widget.x, &widget.y, &widget.width, &widget.height};
    int& current = *field[axis];
    if (!value) return current;
    const char* tail = contains(value, operators);
    // With an operator in the text, the word next to it is looked up; without one, the whole text
    // must be a keyword. A plain number matches no row and gives -1.
    int key = tail ? FindKeyword(value, tables[axis]) : FindOptionEntry(value, tables[axis]);
    int result = current;
    if (key >= 0) {
        ParentBox p;
        if (GetParentBox(widget, p)) {
            // The size used is the recorded one at this moment, so "right" and "center" depend on
            // whether the width or height was configured before the position.
            long long own = (axis == AXIS_X) ? widget.width : widget.height;
            long long origin = (axis == AXIS_X) ? p.x : p.y;
            long long extent = (axis == AXIS_X || axis == AXIS_WIDTH) ? p.w : p.h;
            long long v = 0;
            if (axis == AXIS_WIDTH || axis == AXIS_HEIGHT) {
                // A parent 400 wide with a border of 2 gives 396.
                v = extent - 2 * p.border;
            } else if (key == 0) {  // left, top
                v = origin + p.border;
            } else if (key == 1) {  // right, bottom
                // For a parent at 0 with width 400 and border 2 and a widget 100 wide: 0 + 400 -
                // 100 - 2 = 298.
                v = origin + extent - own - p.border;
            } else {  // center
                // The border plays no part here: with the same numbers, 400 / 2 + 0 - 100 / 2 =
                // 150.
                v = extent / 2 + origin - own / 2;
            }
            result = ClampInt(v);
        }
        if (!tail) return current = result;
    }
    // After a keyword the rest is applied to the computed place: "right-10" passes 298 and "-10".
    // Without a keyword the whole text is applied to the current value.
    return current = SetNewValue(result, key >= 0 ? tail : value);
}

// ---- Small helpers ------------------------------------------------------------

const char* Decimal(WidgetBase& w, int v) { return w.ResultBuffer().Set("%d", v); }

// Splits a text at every ",", keeping empty pieces.
int SplitCommas(const char* text, std::string_view* pieces, int most) {
    // The pieces are views into the caller's text and live no longer than it does. A null or empty
    // text counts as one empty piece.
    std::string_view rest(text ? text : "");
    int n = 0;
    for (;;) {
        size_t comma = rest.find(',');
        // Pieces beyond the array are counted but not stored, so the answer can exceed most and
        // callers can tell that there were too many.
        if (n < most) pieces[n] = rest.substr(0, comma);
        ++n;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return n;
}

// May be null, so callers test it; the value then stays in the record alone.
WrapperOps* Ops(WidgetBase& w) { return w.GetOps(); }
// The wrapper's operations, none for a window (which only stores some values).
WrapperOps* WrapperOnly(WidgetBase& w) { return w.IsWindowType() ? nullptr : w.GetOps(); }

// ---- The rows -------------------------------------------------------------------

int SetX(WidgetBase& w, const char* value) {
    // The position rows do not touch the FLTK widget; they store the number and raise a flag for
    // whoever applies the changes. The size rows work the same way with UPDATE_SIZE.
    SetXLocation(w, value);
    w.updateFlags |= UPDATE_POSITION;
    return 3;
}
const char* GetX(WidgetBase& w) {
    // The place FLTK holds wins over the record and is copied into it, so later relative changes
    // start from what is on the screen.
    if (Fl_Widget* f = w.GetWidget()) w.x = f->x();
    return Decimal(w, w.x);
}
int SetY(WidgetBase& w, const char* value) {
    SetYLocation(w, value);
    w.updateFlags |= UPDATE_POSITION;
    return 3;
}
const char* GetY(WidgetBase& w) {
    if (Fl_Widget* f = w.GetWidget()) w.y = f->y();
    return Decimal(w, w.y);
}
int SetW(WidgetBase& w, const char* value) {
    SetWidth(w, value);
    w.updateFlags |= UPDATE_SIZE;
    return 3;
}
const char* GetW(WidgetBase& w) {
    if (Fl_Widget* f = w.GetWidget()) w.width = f->w();
    return Decimal(w, w.width);
}
int SetH(WidgetBase& w, const char* value) {
    SetHeight(w, value);
    w.updateFlags |= UPDATE_SIZE;
    return 3;
}
const char* GetH(WidgetBase& w) {
    if (Fl_Widget* f = w.GetWidget()) w.height = f->h();
    return Decimal(w, w.height);
}

int SetBorder(WidgetBase& w, const char* value) {
    // SetNewValue is given the present border too, unlike the rows that read a plain number with
    // atoi.
    w.borderWidth = SetNewValue(w.borderWidth, value);
    if (WrapperOps* ops = Ops(w)) ops->SetBorderWidth(w.borderWidth);
    return 3;
}
const char* GetBorder(WidgetBase& w) { return Decimal(w, w.borderWidth); }

int SetText(WidgetBase& w, const char* value) {
    // SetLabel takes a format, so the text goes in as an argument; a "%" in a label would
    // otherwise be read as a conversion.
    w.SetLabel("%s", value);
    if (WrapperOps* ops = Ops(w)) ops->SetLabelText(w.GetLabel());
    w.updateFlags |= UPDATE_LABEL;
    return 3;
}
const char* GetText(WidgetBase& w) { return w.GetLabel(); }

int SetReliefOption(WidgetBase& w, const char* value) {
    w.relief = GetRelief(value);
    if (WrapperOps* ops = Ops(w)) ops->SetRelief(static_cast<Fl_Boxtype>(w.relief));
    return 3;
}
const char* GetReliefOption(WidgetBase& w) {
    // For this row the record follows the box type FLTK holds, so cget shows a relief changed
    // elsewhere.
    if (Fl_Widget* f = w.GetWidget()) w.relief = f->box();
    return GetReliefName(static_cast<Fl_Boxtype>(w.relief));
}

int SetBackground(WidgetBase& w, const char* value) {
    w.background = static_cast<int>(GetColor(value));
    if (WrapperOps* ops = Ops(w)) ops->SetBackgroundColor(static_cast<Fl_Color>(w.background));
    return 3;
}
// While the default behaviour shows its highlight, the configured colours
// are the answer (and stay what leaving the widget restores).
const char* GetBackground(WidgetBase& w) {
    Fl_Widget* f = w.GetWidget();
    if (f && !IsHighlighted(f)) w.background = static_cast<int>(f->color());
    return GetColorName(static_cast<Fl_Color>(w.background));
}

int SetImageOption(WidgetBase& w, const char* value) {
    w.image = value;
    // The photo reads no file in a safe interpreter.
    if (WrapperOps* ops = Ops(w)) ops->SetImage(w.GetImage(), IMAGE_DEFAULT);
    return 3;
}
const char* GetImageOption(WidgetBase& w) { return w.GetImage(); }

int SetCommandOption(WidgetBase& w, const char* value) {
    // Stored only: the command is not pushed to the wrapper.
    w.command = value;
    return 3;
}
const char* GetCommandOption(WidgetBase& w) { return w.GetCommand(); }

int SetFontOption(WidgetBase& w, const char* value) {
    w.font = static_cast<int>(GetFont(value));
    if (WrapperOps* ops = Ops(w)) ops->SetLabelFont(static_cast<Fl_Font>(w.font));
    w.updateFlags |= UPDATE_LABEL;
    return 3;
}
const char* GetFontOption(WidgetBase& w) {
    if (Fl_Widget* f = w.GetWidget()) w.font = static_cast<int>(f->labelfont());
    return GetFontName(static_cast<Fl_Font>(w.font));
}

int SetFontStyleOption(WidgetBase& w, const char* value) {
    w.fontStyle = static_cast<int>(GetFontStyle(value));
    if (WrapperOps* ops = Ops(w)) ops->SetFontStyle(static_cast<Fl_Labeltype>(w.fontStyle));
    w.updateFlags |= UPDATE_LABEL;
    return 3;
}
const char* GetFontStyleOption(WidgetBase& w) {
    if (Fl_Widget* f = w.GetWidget()) w.fontStyle = static_cast<int>(f->labeltype());
    return GetFontStyleName(static_cast<Fl_Labeltype>(w.fontStyle));
}

int SetFontSize(WidgetBase& w, const char* value) {
    w.fontSize = SetNewValue(w.fontSize, value);
    if (WrapperOps* ops = Ops(w)) ops->SetLabelSize(w.fontSize);
    w.updateFlags |= UPDATE_LABEL;
    return 3;
}
const char* GetFontSize(WidgetBase& w) {
    if (Fl_Widget* f = w.GetWidget()) w.fontSize = f->labelsize();
    return Decimal(w, w.fontSize);
}

int SetJustify(WidgetBase& w, const char* value) {
    w.alignment = static_cast<int>(GetAlignment(value));
    if (WrapperOps* ops = Ops(w)) ops->SetJustification(static_cast<Fl_Align>(w.alignment));
    w.updateFlags |= UPDATE_ALIGNMENT;
    return 3;
}
// Reads the anchor row as well: anchor and justify share one alignment field, so cget of either
// shows whichever was set last.
const char* GetJustify(WidgetBase& w) {
    if (Fl_Widget* f = w.GetWidget()) w.alignment = static_cast<int>(f->align());
    return GetAlignmentName(static_cast<Fl_Align>(w.alignment));
}

int SetForeground(WidgetBase& w, const char* value) {
    w.foreground = static_cast<int>(GetColor(value));
    if (WrapperOps* ops = Ops(w)) ops->SetLabelColor(static_cast<Fl_Color>(w.foreground));
    w.updateFlags |= UPDATE_LABEL;
    return 3;
}
const char* GetForeground(WidgetBase& w) {
    Fl_Widget* f = w.GetWidget();
    if (f && !IsHighlighted(f)) w.foreground = static_cast<int>(f->labelcolor());
    return GetColorName(static_cast<Fl_Color>(w.foreground));
}

int SetClassOption(WidgetBase& w, const char* value) {
    w.SetClass(value);
    return 3;
}
const char* GetClassOption(WidgetBase& w) { return w.GetClass(); }

// The data text is never handed to FLTK's user data: that belongs to the
// callback, which finds its widget through it.
int SetDataOption(WidgetBase& w, const char* value) {
    w.data = value;
    if (WrapperOps* ops = Ops(w)) ops->SetData(w.GetData());
    return 3;
}
const char* GetDataOption(WidgetBase& w) { return w.GetData(); }

int SetVariableOption(WidgetBase& w, const char* value) {
    // The old trace has to go while the record still holds the old variable name; the new one
    // starts only if SetVariable accepts the value.
    if (w.TraceState()) w.CancelTrace();
    if (w.SetVariable(value)) w.BeginTrace();
    return 3;
}
const char* GetVariableOption(WidgetBase& w) { return w.GetVariable(); }

// No trace is put on a variable without a name.
int SetVariableCommand(WidgetBase& w, const char* value) {
    int wasOn = w.TraceState();
    if (wasOn) w.CancelTrace();
    w.variableCommand = value;
    // A trace that was on is started again even when the new command is empty, so clearing the
    // command does not disconnect the variable. A first command starts one only if a variable is
    // named.
    if ((wasOn || *value) && *w.GetVariable()) w.BeginTrace();
    return 3;
}
const char* GetVariableCommand(WidgetBase& w) { return w.GetVariableCommand(); }

int SetSelection(WidgetBase& w, const char* value) {
    w.selectionColor = static_cast<int>(GetColor(value));
    if (WrapperOps* ops = Ops(w)) ops->SetSelectionColor(static_cast<Fl_Color>(w.selectionColor));
    return 3;
}
const char* GetSelection(WidgetBase& w) {
    if (Fl_Widget* f = w.GetWidget()) w.selectionColor = static_cast<int>(f->selection_color());
    return GetColorName(static_cast<Fl_Color>(w.selectionColor));
}

// "shape,foreground,background": a user cursor of that name first, else
// FLTK's named cursor, set at once (whether or not the FLTK widget exists)
// and only when it differs from the one set last.
int SetCursorOption(WidgetBase& w, const char* value) {
    std::string_view pieces[3];
    // "arrow,red" gives the shape arrow, foreground red and background white. Pieces after the
    // third are ignored.
    int n = SplitCommas(value, pieces, 3);
    // An empty shape keeps the recorded one, so ",red" changes the colour of the present shape.
    // Missing colours do not keep the old ones: they fall back to black and white.
    std::string shape = pieces[0].empty() ? std::string(w.cursorShape) : std::string(pieces[0]);
    std::string fg = n > 1 ? std::string(pieces[1]) : std::string("black");
    std::string bg = n > 2 ? std::string(pieces[2]) : std::string("white");
    if (!SetUserCursor(shape.c_str(), fg.c_str(), bg.c_str())) {
        int cursor = static_cast<int>(GetCursor(shape.c_str()));
        if (cursor != CurrentCursor()) {
            fl_cursor(static_cast<Fl_Cursor>(cursor), GetColor(fg.c_str()), GetColor(bg.c_str()));
            SetCurrentCursor(cursor);
        }
    }
    // Recorded whichever way the cursor was set, since cget puts its answer together from these
    // three fields.
    w.cursorShape = shape.c_str();
    w.cursorForeground = fg.c_str();
    w.cursorBackground = bg.c_str();
    return 3;
}
const char* GetCursorOption(WidgetBase& w) {
    return w.ResultBuffer().Set("%s,%s,%s", w.cursorShape.GetValue(), w.cursorForeground.GetValue(),
                                w.cursorBackground.GetValue());
}

int SetHighlight(WidgetBase& w, const char* value) {
    w.highlightColor = static_cast<int>(GetColor(value));
    if (WrapperOps* ops = Ops(w)) ops->SetHighlightColor(static_cast<Fl_Color>(w.highlightColor));
    return 3;
}
const char* GetHighlight(WidgetBase& w) { return GetColorName(static_cast<Fl_Color>(w.highlightColor)); }

int SetHighlightBack(WidgetBase& w, const char* value) {
    w.highlightBackground = static_cast<int>(GetColor(value));
    if (WrapperOps* ops = Ops(w)) ops->SetHighlightBackground(static_cast<Fl_Color>(w.highlightBackground));
    return 3;
}
const char* GetHighlightBack(WidgetBase& w) { return GetColorName(static_cast<Fl_Color>(w.highlightBackground)); }

int SetThickness(WidgetBase& w, const char* value) {
    // A plain number that replaces the old one; text that is no number gives 0. The wrap length
    // and padding rows below do the same.
    w.highlightThickness = atoi(value);
    if (WrapperOps* ops = Ops(w)) ops->SetHighlightThickness(w.highlightThickness);
    return 3;
}
const char* GetThickness(WidgetBase& w) { return Decimal(w, w.highlightThickness); }

int SetUnderlineOption(WidgetBase& w, const char* value) {
    w.underline = BoolValue(value);
    if (WrapperOps* ops = Ops(w)) ops->SetUnderline(w.underline);
    return 3;
}
const char* GetUnderlineOption(WidgetBase& w) { return BooleanName(w.underline); }

int SetWrap(WidgetBase& w, const char* value) {
    w.wrapLength = atoi(value);
    if (WrapperOps* ops = Ops(w)) ops->SetWrapLength(w.wrapLength);
    return 3;
}
const char* GetWrap(WidgetBase& w) { return Decimal(w, w.wrapLength); }

int SetPadXOption(WidgetBase& w, const char* value) {
    w.padX = atoi(value);
    if (WrapperOps* ops = Ops(w)) ops->SetPadX(w.padX);
    return 3;
}
const char* GetPadXOption(WidgetBase& w) { return Decimal(w, w.padX); }

int SetPadYOption(WidgetBase& w, const char* value) {
    w.padY = atoi(value);
    if (WrapperOps* ops = Ops(w)) ops->SetPadY(w.padY);
    return 3;
}
const char* GetPadYOption(WidgetBase& w) { return Decimal(w, w.padY); }

// The label alignment of each anchor (keyword table 1).
const char* const anchor_alignments[] = {
    "top,inside",    "top,right,inside",   "right,inside", "bottom,right,inside",
    "bottom,inside", "bottom,left,inside", "left,inside",  "top,left,inside",
};

int SetAnchor(WidgetBase& w, const char* value) {
    int row = FindOptionEntry(value, anchor_names);
    // The row number of the anchor name picks the alignment at the same place. An unknown name
    // keeps the present alignment, which is still pushed again, and the bound keeps a longer name
    // table from reading past the array.
    if (row >= 0 && row < static_cast<int>(sizeof anchor_alignments / sizeof *anchor_alignments))
        w.alignment = static_cast<int>(GetAlignment(anchor_alignments[row]));
    if (WrapperOps* ops = Ops(w)) ops->SetJustification(static_cast<Fl_Align>(w.alignment));
    w.updateFlags |= UPDATE_ALIGNMENT;
    return 3;
}

// Makes the window's resizable child the registered widget of the path
// (none: the children's extent becomes the minimum size).
void ApplyResizable(WidgetBase& w) {
    // Does nothing for a widget whose FLTK side is absent or is not a window.
    Fl_Window* window = w.GetWidget() ? w.GetWidget()->as_window() : nullptr;
    if (!window) return;
    const char* path = w.resizable;
    Fl_Widget* target = *path ? w.GetWidgetFromPath(path) : nullptr;
    // Only the window itself or a widget inside it can be its resizable child.
    if (target && w.SetResizableChild(target)) {
        // Zero means that no minimum was configured, so 30 by 20 is used to keep the window from
        // shrinking to nothing. Maximums of 0 tell FLTK that there is no upper limit.
        if (w.minHeight == 0) w.minHeight = 20;
        if (w.minWidth == 0) w.minWidth = 30;
        window->size_range(w.minWidth, w.minHeight, 0, 0);
        return;
    }
    // The window's own size is what ComputeDimensions starts from before it works out the extent.
    int width = window->w(), height = window->h();
    ComputeDimensions(window, width, height);
    // The order matters: the old minimum becomes the maximum before the extent overwrites it. With
    // a minimum width of 200 and an extent of 150, the range becomes 150 to 200.
    w.maxWidth = w.minWidth;
    w.maxHeight = w.minHeight;
    w.minWidth = width;
    w.minHeight = height;
    // A maximum below the minimum would be no range at all.
    if (w.maxWidth && w.maxWidth < w.minWidth) w.maxWidth = w.minWidth;
    if (w.maxHeight && w.maxHeight < w.minHeight) w.maxHeight = w.minHeight;
    window->size_range(w.minWidth, w.minHeight, w.maxWidth, w.maxHeight);
    w.SetResizableChild(nullptr);
}

int SetResizableOption(WidgetBase& w, const char* value) {
    // A true word stores the widget's own path, which makes the window itself the resizable child;
    // a false word stores an empty path. Other text is taken as the path of a child.
    if (IsBooleanName(value))
        w.resizable = BoolValue(value) ? w.GetName() : "";
    else
        w.resizable = value;
    // Before the FLTK widget exists the path is just kept.
    if (w.GetWidget() && w.IsWindowType()) ApplyResizable(w);
    return 3;
}
const char* GetResizableOption(WidgetBase& w) { return w.resizable; }

int SetLimits(WidgetBase& w, const char* value) {
    std::string_view pieces[4];
    int n = SplitCommas(value, pieces, 4);
    // atoi needs a terminated text, which a view into the middle of the value is not, hence the
    // copy.
    auto number = [](std::string_view s) { return atoi(std::string(s).c_str()); };
    // Two numbers set the minimum and leave the maximum alone; four set both. Any other count
    // stores nothing, so "200,100,400" changes no limit.
    if (n == 2 || n == 4) {
        w.minWidth = number(pieces[0]);
        w.minHeight = number(pieces[1]);
        if (w.minWidth || w.minHeight) w.resizable = 1;
        if (n == 4) {
            w.maxWidth = number(pieces[2]);
            w.maxHeight = number(pieces[3]);
        }
    }
    // Works for windows only; other widgets just keep the numbers in their record.
    if (n >= 2 && w.IsWindowType())
        if (WrapperOps* ops = Ops(w))
            ops->SetSizeRange(w.resizable.IntValue(), w.minWidth, w.minHeight, w.maxWidth, w.maxHeight);
    return 3;
}
const char* GetLimits(WidgetBase& w) {
    return w.ResultBuffer().Set("%d,%d,%d,%d", w.minWidth, w.minHeight, w.maxWidth, w.maxHeight);
}

int SetShrinkWrapOption(WidgetBase& w, const char* value) {
    w.shrinkWrap = BoolValue(value);
    if (WrapperOps* ops = Ops(w)) ops->SetShrinkWrap(w.shrinkWrap);
    return 3;
}
const char* GetShrinkWrapOption(WidgetBase& w) { return BooleanName(w.shrinkWrap); }

int SetState(WidgetBase& w, const char* value) {
    w.state = value;
    // The record keeps the word as it was given, while the wrapper gets 1 or 0 from
    // GetWidgetState.
    if (WrapperOps* ops = Ops(w)) ops->Enable(GetWidgetState(value));
    return 3;
}
const char* GetState(WidgetBase& w) {
    Fl_Widget* f = w.GetWidget();
    // Without an FLTK widget the answer is the active name, and the recorded word is left
    // untouched so that a state configured early is not lost by reading it.
    const char* name = GetWidgetStateName(f ? f->active() : 1);
    if (f) w.state = name;
    return name;
}

int SetStateVariableOption(WidgetBase& w, const char* value) {
    // Same order as for the variable option: the old trace ends before the name changes, and the
    // new one needs an accepted name.
    if (w.StateTraceState()) w.CancelStateTrace();
    if (w.SetStateVariable(value)) w.BeginStateTrace();
    return 3;
}
const char* GetStateVariableOption(WidgetBase& w) { return w.GetStateVariable(); }

int SetStateVariableCommand(WidgetBase& w, const char* value) {
    int wasOn = w.StateTraceState();
    if (wasOn) w.CancelStateTrace();
    w.stateVariableCommand = value;
    // Follows the rule of SetVariableCommand, on the state variable's own trace.
    if ((wasOn || *value) && *w.GetStateVariable()) w.BeginStateTrace();
    return 3;
}
const char* GetStateVariableCommand(WidgetBase& w) { return w.GetStateVariableCommand(); }

// Each true setting turns the state over once more.
int SetInvertState(WidgetBase& w, const char* value) {
    int flag = BoolValue(value);
    w.SetStateMode(flag);
    // active() is the widget's own flag, not that of the groups around it. A false setting changes
    // the recorded mode and leaves the state as it is.
    if (flag && w.GetWidget())
        if (WrapperOps* ops = Ops(w)) ops->Enable(!w.GetWidget()->active());
    return 3;
}
const char* GetInvertState(WidgetBase& w) { return BooleanName(w.GetStateMode()); }

// FLTK shows the tooltip as cget answers it, substituted, from a copy of
// its own.
int SetToolTipOption(WidgetBase& w, const char* value) {
    w.SetToolTip(value);
    if (WrapperOps* ops = Ops(w)) ops->SetToolTip(w.GetToolTip());
    return 3;
}
const char* GetToolTipOption(WidgetBase& w) { return w.GetToolTip(); }

int SetSilent(WidgetBase& w, const char* value) {
    w.SetNoComplain(BoolValue(value));
    return 3;
}
const char* GetSilent(WidgetBase& w) { return BooleanName(w.NoComplain()); }

int SetQualified(WidgetBase& w, const char* value) {
    w.SetQualifiedNames(BoolValue(value));
    return 3;
}
const char* GetQualified(WidgetBase& w) { return BooleanName(w.QualifiedNames()); }

int SetBehaviour(WidgetBase& w, const char* value) {
    // With an argument DefaultBehaviour sets the flag; without one, as in the reader below, it
    // returns it.
    w.DefaultBehaviour(BoolValue(value));
    return 3;
}
const char* GetBehaviour(WidgetBase& w) { return BooleanName(w.DefaultBehaviour()); }

// Given before the FLTK widget exists, the flag waits for it.
int SetVisible(WidgetBase& w, const char* value) {
    int flag = BoolValue(value);
    if (WrapperOps* ops = Ops(w))
        ops->SetWidgetVisible(flag);
    else
        w.pendingVisible = flag;
    return 3;
}
const char* GetVisible(WidgetBase& w) {
    Fl_Widget* f = w.GetWidget();
    // A pending value of -1 means that none was given, and it reads as visible like any value but
    // 0.
    return BooleanName(f ? f->visible() != 0 : w.pendingVisible != 0);
}

int SetDamage(WidgetBase& w, const char* value) {
    // Acts at once and is not recorded, so damage given before the FLTK widget exists has no
    // effect later. An unknown name gives a mask of 0.
    if (Fl_Widget* f = w.GetWidget()) f->damage(static_cast<uchar>(damage_mask(value)));
    return 3;
}
const char* GetDamage(WidgetBase& w) {
    Fl_Widget* f = w.GetWidget();
    return f ? damage_mask_name(f->damage()) : "";
}

int SetScale(WidgetBase& w, const char* value) {
    w.scaleImage = BoolValue(value);
    // A window has no wrapper for this and keeps the flag in its record only; the aspect and
    // transpose rows do the same.
    if (WrapperOps* ops = WrapperOnly(w)) ops->SetScaleImage(w.scaleImage);
    return 3;
}
const char* GetScale(WidgetBase& w) {
    WrapperOps* ops = WrapperOnly(w);
    // The wrapper's answer is preferred to the recorded flag, which serves windows and widgets not
    // yet made.
    return BooleanName(ops ? ops->IsScaledImage() : w.scaleImage);
}

int SetAspect(WidgetBase& w, const char* value) {
    w.keepAspect = BoolValue(value);
    if (WrapperOps* ops = WrapperOnly(w)) ops->SetKeepAspect(w.keepAspect);
    return 3;
}
const char* GetAspect(WidgetBase& w) {
    WrapperOps* ops = WrapperOnly(w);
    return BooleanName(ops ? ops->IsKeepAspect() : w.keepAspect);
}

int SetTranspose(WidgetBase& w, const char* value) {
    w.transpose = BoolValue(value);
    if (WrapperOps* ops = WrapperOnly(w)) ops->SetTransposed(w.transpose);
    return 3;
}
const char* GetTranspose(WidgetBase& w) {
    WrapperOps* ops = WrapperOnly(w);
    return BooleanName(ops ? ops->IsTransposed() : w.transpose);
}

int SetImageOrder(WidgetBase& w, const char* value) {
    // Stored only; no operation of the wrapper is called for it.
    w.imageOrder = BoolValue(value);
    return 3;
}
const char* GetImageOrder(WidgetBase& w) { return BooleanName(w.imageOrder); }

// The position is the meaning: a row is found by its StandardOptionEntry number, so a new option
// needs its row, enum entry and keyword at the same place. A row missing at the end still compiles
// and leaves null pointers there.
const StandardOption standard_rows[STANDARD_OPTION_COUNT] = {
    /* x */ {SetX, GetX},
    /* y */ {SetY, GetY},
    /* width */ {SetW, GetW},
    /* height */ {SetH, GetH},
    /* borderwidth */ {SetBorder, GetBorder},
    /* text */ {SetText, GetText},
    /* relief */ {SetReliefOption, GetReliefOption},
    /* background */ {SetBackground, GetBackground},
    /* image */ {SetImageOption, GetImageOption},
    /* command */ {SetCommandOption, GetCommandOption},
    /* font */ {SetFontOption, GetFontOption},
    /* fontstyle */ {SetFontStyleOption, GetFontStyleOption},
    /* fontsize */ {SetFontSize, GetFontSize},
    /* justify */ {SetJustify, GetJustify},
    /* foreground */ {SetForeground, GetForeground},
    /* class */ {SetClassOption, GetClassOption},
    /* data */ {SetDataOption, GetDataOption},
    /* variable */ {SetVariableOption, GetVariableOption},
    /* variablecommand */ {SetVariableCommand, GetVariableCommand},
    /* selectioncolor */ {SetSelection, GetSelection},
    /* cursor */ {SetCursorOption, GetCursorOption},
    /* highlightcolor */ {SetHighlight, GetHighlight},
    /* highlightbackground */ {SetHighlightBack, GetHighlightBack},
    /* highlightthickness */ {SetThickness, GetThickness},
    /* underline */ {SetUnderlineOption, GetUnderlineOption},
    /* wraplength */ {SetWrap, GetWrap},
    /* padx */ {SetPadXOption, GetPadXOption},
    /* pady */ {SetPadYOption, GetPadYOption},
    /* anchor */ {SetAnchor, GetJustify},
    /* resizable */ {SetResizableOption, GetResizableOption},
    /* limits */ {SetLimits, GetLimits},
    /* shrinkwrap */ {SetShrinkWrapOption, GetShrinkWrapOption},
    /* state */ {SetState, GetState},
    /* statevariable */ {SetStateVariableOption, GetStateVariableOption},
    /* statevariablecommand */ {SetStateVariableCommand, GetStateVariableCommand},
    /* invertstate */ {SetInvertState, GetInvertState},
    /* tooltip */ {SetToolTipOption, GetToolTipOption},
    /* silent */ {SetSilent, GetSilent},
    /* qualifiednames */ {SetQualified, GetQualified},
    /* defaultbehaviour */ {SetBehaviour, GetBehaviour},
    /* visible */ {SetVisible, GetVisible},
    /* damage */ {SetDamage, GetDamage},
    /* scaleimage */ {SetScale, GetScale},
    /* aspectratio */ {SetAspect, GetAspect},
    /* transpose */ {SetTranspose, GetTranspose},
    /* imageorder */ {SetImageOrder, GetImageOrder},
};

// ---- Damage names --------------------------------------------------------------

struct DamageName {
    // Alternatives separated by commas; the first is the one printed by damage_mask_name.
    const char* names;
    unsigned bit;
};
// The order decides which row damage_mask tries first and the order of the names in
// damage_mask_name's answer.
const DamageName damage_mask_names[] = {
    {"child,children", FL_DAMAGE_CHILD},
    {"expose,exposed,exposure,shown", FL_DAMAGE_EXPOSE},
    {"scroll,scrolled", FL_DAMAGE_SCROLL},
    {"overlay", FL_DAMAGE_OVERLAY},
    {"all", FL_DAMAGE_ALL},
};

}  // namespace

const StandardOption* StandardOptions() { return standard_rows; }

int SetXLocation(WidgetBase& widget, const char* value) { return SetGeometryValue(widget, value, AXIS_X); }
int SetYLocation(WidgetBase& widget, const char* value) { return SetGeometryValue(widget, value, AXIS_Y); }
int SetWidth(WidgetBase& widget, const char* value) { return SetGeometryValue(widget, value, AXIS_WIDTH); }
int SetHeight(WidgetBase& widget, const char* value) { return SetGeometryValue(widget, value, AXIS_HEIGHT); }

// Row 1 of the table is the active state. Everything else counts as 0, unknown words included, so
// a misspelt state disables rather than enables.
int GetWidgetState(const char* text) { return FindOptionEntry(text, widget_state_table) == 1 ? 1 : 0; }

const char* GetWidgetStateName(int active) {
    // The names of both rows in both languages, made once.
    static std::string names[2][2];
    // The texts are filled once and never changed again, so the pointers returned stay valid for
    // the life of the process.
    static bool made = false;
    if (!made) {
        for (int language = 0; language < 2; ++language)
            for (int row = 0; row < 2; ++row) names[language][row] = FirstName(widget_state_table[row], language);
        made = true;
    }
    // Chosen at each call, so a change of the application's language shows in the next answer. An
    // offset other than 1 uses the first language.
    int language = ApplicationLanguageOffset() == 1 ? 1 : 0;
    // The active name is row 1, the same row GetWidgetState turns into 1, so a state that was read
    // can be set again.
    return names[language][active ? 1 : 0].c_str();
}

unsigned damage_mask(const char* name) {
    if (!name) return 0;
    // The first row with a matching alias wins, and one name gives one bit; names cannot be
    // combined. Null and unknown names give 0.
    for (const DamageName& d : damage_mask_names)
        if (AliasMatches(d.names, name, false)) return d.bit;
    return 0;
}

const char* damage_mask_name(unsigned bits) {
    static std::string damage_mask_name_buf;
    // The buffer is shared by all calls, so an answer holds only until the next one and must be
    // copied to be kept.
    damage_mask_name_buf.clear();
    for (const DamageName& d : damage_mask_names) {
        // The bits of a row must all be set for its name to appear.
        if ((bits & d.bit) != d.bit) continue;
        std::string_view first(d.names);
        // The first alias: "expose" from "expose,exposed,exposure,shown". A list without a comma,
        // such as "overlay", is taken whole.
        first = first.substr(0, first.find(','));
        // Keeps the answer within 255 characters by leaving out whole names rather than cutting
        // one.
        if (damage_mask_name_buf.size() + first.size() > 255) break;
        damage_mask_name_buf.append(first.data(), first.size());
    }
    return damage_mask_name_buf.c_str();
}

const char* contains(const char* text, const char* set) {
    if (!text || !set) return nullptr;
    // The result points into the text itself and runs to its end: "right-10" gives "-10". Null
    // means that no character of the set occurs.
    const char* p = strpbrk(text, set);
    return p;
}

int FindKeyword(const char* text, KeywordTable table) {
    if (!text) return -1;
    // Operators in front are skipped and the word ends at the next one: "right-10" looks up
    // "right". For "+5" the word is "5", which is no keyword, so the caller treats the text as
    // arithmetic.
    const char* start = text + strspn(text, operators);
    size_t length = strcspn(start, operators);
    // A text made of operators alone has no word to look up.
    if (length == 0) return -1;
    return IndexOf(table).Find(std::string_view(start, length));
}

void ApplyStoredImageOptions(WidgetBase& w) {
    WrapperOps* ops = w.GetOps();
    if (!ops) return;
    // The widget is being made: no script runs under its debug output.
    DebugIdleHold hold;
    bool window = w.IsWindowType();
    // An empty image name is not pushed, so a widget without an image is left alone.
    if (*w.GetImage()) ops->SetImage(w.GetImage(), IMAGE_DEFAULT);
    if (w.shrinkWrap) ops->SetShrinkWrap(1);
    if (!window) {
        if (w.scaleImage) ops->SetScaleImage(1);
        // Aspect and transpose are pushed even when 0, so the wrapper always takes the recorded
        // value; shrink-wrap and scaling are pushed only when switched on.
        ops->SetKeepAspect(w.keepAspect);
        ops->SetTransposed(w.transpose);
    }
    if (w.pendingVisible >= 0) {
        ops->SetWidgetVisible(w.pendingVisible);
        // Back to none waiting, so that a later call does not show or hide the widget again.
        w.pendingVisible = -1;
    }
}

}  // namespace brennic
