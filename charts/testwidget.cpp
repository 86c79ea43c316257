// The TestWidget command.
#include "charts/testwidget.h"

#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "charts/xyengine.h"
#include "core/keywords.h"
#include "events/values.h"
#include "widgets/textdisplay.h"

namespace brennic {

// Draws a plot page with axes, ticks, labels and a title, and keeps a grid of floats that is
// filled from a Tcl array. The options write into the plot's frame or resize the grid, and
// DrawAxes reads the frame on each draw. Create first lets the base build the widget and then
// calls SyncVariable, which turns element names such as "3,12" into a row and a column and stores
// their values. Reading the array can run Tcl traces, so the widget is checked again after each
// read.
std::string TickText(double value, const std::string& format) {
    char number[64];
    // Seventeen significant digits carry a double through text without loss, and the longest such
    // text fits well within 64 bytes.
    snprintf(number, sizeof number, "%.17g", value);
    std::string out;
    FormatValue(number, "float", format.c_str(), out);
    return out;
}

// Accepts two whole numbers, each with an optional sign, joined by one comma and nothing else:
// "3,12" gives 3 and 12, while "3, 12", "3," and "3,4,5" fail. After a failure row and column may
// already be changed, as "3;4" sets row to 3, so use them only on true.
bool GridPosition(const char* name, int& row, int& column) {
    if (!name) return false;
    auto integer = [](const char*& p, int& out) {
        const char* start = p;
        if (*p == '-' || *p == '+') ++p;
        // A sign alone is no number; at least one digit must follow it.
        if (*p < '0' || *p > '9') return false;
        while (*p >= '0' && *p <= '9') ++p;
        out = IntegerValue(std::string(start, p).c_str());
        return true;
    };
    const char* p = name;
    // The order matters: each test moves p on, and the next one starts where it stopped.
    if (!integer(p, row) || *p++ != ',' || !integer(p, column)) return false;
    return *p == '\0';
}

// ---- The FLTK side --------------------------------------------------------------

TestPlot::TestPlot(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : BoxBase(owner, x, y, w, h, label) {
    frame.title = label ? label : "";
}

void TestPlot::SetLabelText(const char* text) {
    // DrawAxes paints the title from the frame, so the text is kept there; null counts as empty.
    frame.title = text ? text : "";
    redraw();
}

// Holds each count between 0 and kMostCells. An equal size keeps the values, but any real change
// sets all cells to 0, since the old ones would land in other places under a new column count.
void TestPlot::GridSize(int rows, int columns) {
    auto held = [](int n) { return n < 0 ? 0 : n > kMostCells ? kMostCells : n; };
    rows = held(rows);
    columns = held(columns);
    if (rows == rows_ && columns == columns_) return;
    rows_ = rows;
    columns_ = columns;
    // Widened before multiplying, so the product is not computed in int. 55 rows of 51 columns
    // make 2805 cells.
    grid_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(columns_), 0.0f);
}

void TestPlot::SetValue(int row, int column, float value) {
    // Positions outside the grid are dropped, so array elements beyond it do no harm to the other
    // cells.
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return;
    // Cells lie row by row: with 51 columns, row 2, column 3 is at 2 * 51 + 3 = 105.
    grid_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)] = value;
}

float TestPlot::Value(int row, int column) const {
    // Outside the grid the answer is 0, the same as for a cell never set.
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return 0;
    return grid_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)];
}

void TestPlot::draw() {
    BoxBase::draw();
    DrawAxes();
}

// Works in window pixels from the page rectangle, with B as its bottom edge. As y grows downwards
// in FLTK, the heights of the y axis are subtracted from B. The background is filled first, since
// it would cover anything drawn before it.
void TestPlot::DrawAxes() {
    const int PX = PageXOrigin(), PY = PageYOrigin(), PW = PageWidth(), PH = PageHeight();
    // Whole-number division gives at least ten ticks, not exactly ten: a width of 305 has steps of
    // 30 and ten ticks, the last at 300, while a width of 19 has steps of 1 and nineteen.
    const int dx = PW / 10, dy = PH / 10, B = PY + PH;
    Fl_Color black = GetColor("black");
    fl_color(frame.plotBackground);
    fl_rectf(PX, PY - 4, PW + 4, PH + 4);
    fl_color(black);
    // This one font serves the tick texts, both axis labels and the title; nothing below changes
    // it.
    fl_font(frame.titleFont, frame.titleSize);

    // The axis runs 20 pixels past the page on both sides, and the next two lines form the
    // arrowhead at its right end.
    fl_line(PX - 20, B, PX + PW + 20, B);
    fl_line(PX + PW + 10, B - 2, PX + PW + 20, B);
    fl_line(PX + PW + 10, B + 2, PX + PW + 20, B);
    // A page narrower than ten pixels has a tick step of 0: no ticks.
    for (int i = dx; dx > 0 && i <= PW; i += dx) {
        fl_line(PX + i, B, PX + i, B + 5);
        if (frame.grid) {
            fl_color(frame.gridColor);
            fl_line(PX + i, B, PX + i, PY);
            // Back to black, as the tick text and the next tick mark use the current colour.
            fl_color(black);
        }
        std::string text = TickText(TickValue(i, frame.xMinimum, PW * frame.xScale), frame.xFormat);
        int tw = 0, th = 0;
        MeasureText(text.c_str(), tw, th);
        fl_draw(text.c_str(), PX + i - tw / 2, B + th + 6);
    }
    if (!frame.xLabel.empty()) {
        int tw = 0, th = 0;
        MeasureText(frame.xLabel.c_str(), tw, th);
        // One line below the tick texts: with a text height of 12 those have their baseline at B +
        // 18 and the label at B + 32.
        fl_draw(frame.xLabel.c_str(), PX + (PW - tw) / 2, B + 2 * th + 8);
    }

    fl_line(PX, PY - 20, PX, B + 20);
    fl_line(PX, PY - 20, PX - 2, PY - 10);
    fl_line(PX, PY - 20, PX + 2, PY - 10);
    for (int j = dy; dy > 0 && j <= PH; j += dy) {
        fl_line(PX - 5, B - j, PX, B - j);
        if (frame.grid) {
            fl_color(frame.gridColor);
            fl_line(PX, B - j, PX + PW, B - j);
            fl_color(black);
        }
        std::string text = TickText(TickValue(j, frame.yMinimum, PH * frame.yScale), frame.yFormat);
        int tw = 0, th = 0;
        MeasureText(text.c_str(), tw, th);
        // Right-aligned so that the text ends 6 pixels left of the axis, just clear of the 5-pixel
        // tick. Half the height is added because fl_draw takes the baseline.
        fl_draw(text.c_str(), PX - (tw + 6), B - j + th / 2);
    }
    if (!frame.yLabel.empty()) {
        // One character (not one byte) under the other.
        const char* text = frame.yLabel.c_str();
        const char* end = text + frame.yLabel.size();
        int n = 0;
        // The label is not empty here and fl_utf8len1 answers at least 1, so the loop ends and n
        // is at least 1, which the division by n below needs.
        for (const char* p = text; p < end; p += fl_utf8len1(*p)) ++n;
        int tw = 0, th = 0;
        MeasureText(text, tw, th);
        int cw = tw / n;
        // Centres the column of characters on the page height; the last th turns the top into a
        // baseline. With a height of 300, th 12 and six characters this is PY + 114 + 12.
        int y = PY + (PH - th * n) / 2 + th;
        for (const char* p = text; p < end;) {
            int len = fl_utf8len1(*p);
            // A character cut off at the end of the text is shortened to the bytes left, so
            // nothing past the string is read.
            if (p + len > end) len = static_cast<int>(end - p);
            std::string one(p, static_cast<size_t>(len));
            int c = 0, ch = 0;
            MeasureText(one.c_str(), c, ch);
            // Each character is centred in the average width cw, so narrow and wide ones share one
            // middle line.
            fl_draw(one.c_str(), ClientX() + 10 + (cw - c) / 2, y);
            y += th;
            p += len;
        }
    }
    int tw = 0, th = 0;
    MeasureText(frame.title.c_str(), tw, th);
    fl_draw(frame.title.c_str(), PX + (PW - tw) / 2, PY - 20);
}

// ---- The widget object ----------------------------------------------------------

namespace {

using Side = TestPlot;

// The index of "value" in test_options, counted from 0. ApplyAtCreation reads the stored text by
// it, so it must follow when rows are added or moved above.
enum { kValueRow = 16 };

// The pointer belongs to the string in the frame and is good only until that string changes.
const char* Text(const std::string& s) { return s.c_str(); }

// Most setters only store into the frame. "rows" and "cols" each pass the other count as it
// stands, so setting them one after the other resizes the grid twice and clears it each time the
// size changes.
const KindOption<Side> test_options[] = {
    {"textfont", "helv", [](Side& s, const char* t) { s.frame.titleFont = GetFont(t); },
     [](Side& s, DynamicString&) { return GetFontName(s.frame.titleFont); }},
    {"textsize", "10", [](Side& s, const char* t) { s.frame.titleSize = IntegerValue(t); },
     [](Side& s, DynamicString& r) { return r.Set("%d", s.frame.titleSize); }},
    {"textbackground", "clear", [](Side& s, const char* t) { s.frame.titleBackground = GetColor(t); },
     [](Side& s, DynamicString&) { return GetColorName(s.frame.titleBackground); }},
    {"textcolor", "black", [](Side& s, const char* t) { s.frame.titleForeground = GetColor(t); },
     [](Side& s, DynamicString&) { return GetColorName(s.frame.titleForeground); }},
    {"xlabel", "X Axis", [](Side& s, const char* t) { s.frame.xLabel = t; },
     [](Side& s, DynamicString&) { return Text(s.frame.xLabel); }},
    {"ylabel", "Y Axis", [](Side& s, const char* t) { s.frame.yLabel = t; },
     [](Side& s, DynamicString&) { return Text(s.frame.yLabel); }},
    {"xformat", "%6.1f", [](Side& s, const char* t) { s.frame.xFormat = t; },
     [](Side& s, DynamicString&) { return Text(s.frame.xFormat); }},
    {"yformat", "%6.1f", [](Side& s, const char* t) { s.frame.yFormat = t; },
     [](Side& s, DynamicString&) { return Text(s.frame.yFormat); }},
    {"valuegradient,vg", "false", [](Side& s, const char* t) { s.frame.valueGradient = BoolValue(t); },
     [](Side& s, DynamicString&) { return BooleanName(s.frame.valueGradient); }},
    {"contours", "20", [](Side& s, const char* t) { s.frame.contours = IntegerValue(t); },
     [](Side& s, DynamicString& r) { return r.Set("%d", s.frame.contours); }},
    {"plotbackground", "white", [](Side& s, const char* t) { s.frame.plotBackground = GetColor(t); },
     [](Side& s, DynamicString&) { return GetColorName(s.frame.plotBackground); }},
    {"grid", "false", [](Side& s, const char* t) { s.frame.grid = BoolValue(t); },
     [](Side& s, DynamicString&) { return BooleanName(s.frame.grid); }},
    {"gridcolor", "gray80", [](Side& s, const char* t) { s.frame.gridColor = GetColor(t); },
     [](Side& s, DynamicString&) { return GetColorName(s.frame.gridColor); }},
    {"neutral,neutralcolor", "black", [](Side& s, const char* t) { s.frame.neutral = GetColor(t); },
     [](Side& s, DynamicString&) { return GetColorName(s.frame.neutral); }},
    {"cold,coldcolor", "blue", [](Side& s, const char* t) { s.frame.cold = GetColor(t); },
     [](Side& s, DynamicString&) { return GetColorName(s.frame.cold); }},
    {"warm,warmcolor", "red", [](Side& s, const char* t) { s.frame.warm = GetColor(t); },
     [](Side& s, DynamicString&) { return GetColorName(s.frame.warm); }},
    {"value", "false", [](Side& s, const char* t) { s.frame.value = BoolValue(t); },
     [](Side& s, DynamicString&) { return BooleanName(s.frame.value); }},
    {"autolabel", "false", [](Side& s, const char* t) { s.frame.autoLabel = BoolValue(t); },
     [](Side& s, DynamicString&) { return BooleanName(s.frame.autoLabel); }},
    {"autolabelformat", "%g", [](Side& s, const char* t) { s.frame.autoLabelFormat = t; },
     [](Side& s, DynamicString&) { return Text(s.frame.autoLabelFormat); }},
    {"linestyle", "normal", [](Side& s, const char* t) { s.frame.lineStyle = GetLineStyle(t); },
     [](Side& s, DynamicString&) { return GetLineStyleName(s.frame.lineStyle); }},
    {"rows", "55", [](Side& s, const char* t) { s.GridSize(IntegerValue(t), s.Columns()); },
     [](Side& s, DynamicString& r) { return r.Set("%d", s.Rows()); }},
    {"cols,columns", "51", [](Side& s, const char* t) { s.GridSize(s.Rows(), IntegerValue(t)); },
     [](Side& s, DynamicString& r) { return r.Set("%d", s.Columns()); }},
    {""},
};

}  // namespace

TestWidget::TestWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetKind(interp, registry, path, StandardWidgetCommand, test_options) {
    width = 400;
    height = 400;
    alignment = GetAlignment("top,inside");
    relief = FL_DOWN_BOX;
    SetClass("Test");
}

void TestWidget::ApplyAtCreation(TestPlot& plot) {
    // The base goes first, so that the number read below has the last word on the flag.
    WidgetKind::ApplyAtCreation(plot);
    // At creation the value flag is read as a number.
    plot.frame.value = IntegerValue(StoredText(kValueRow));
}

// The array is read only once the base has made the widget, because SyncVariable needs the plot.
int TestWidget::Create(int argc, const char* argv[]) {
    if (!WidgetKind::Create(argc, argv)) return 0;
    // A copy of the name, since reading the array can run scripts while the name is still in use.
    std::string variable(GetVariable());
    SyncVariable("value", variable.c_str());
    // Checked again, as a trace run during the sync may have destroyed the widget; then creation
    // counts as failed.
    return GetWidget() != nullptr && !IsDestroyed();
}

// Fills the grid from the elements of a global array. Answers 0 without a plot, with an empty
// option or variable name, or when the names can't be listed. Otherwise it answers 1, even when no
// element fits: Tcl gives an empty list for a name that is no array. The option is only checked
// for being there.
int TestWidget::SyncVariable(const char* option, const char* variable) {
    TestPlot* plot = Fltk();
    if (!plot || !option || !*option || !variable || !*variable || IsDestroyed()) return 0;
    Tcl_Interp* interp = GetInterp();
    Dispatch guard(this);
    // The names come from the array itself, never from a script built
    // around the variable's name.
    Tcl_Obj* words[] = {Tcl_NewStringObj("array", -1), Tcl_NewStringObj("names", -1), Tcl_NewStringObj(variable, -1)};
    // Keeps the caller's result and error state apart from the command run here.
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    // New objects start with no references; they must be held while the command runs and released
    // after it.
    for (Tcl_Obj* w : words) Tcl_IncrRefCount(w);
    int code = Tcl_EvalObjv(interp, 3, words, TCL_EVAL_GLOBAL);
    for (Tcl_Obj* w : words) Tcl_DecrRefCount(w);
    Tcl_Obj* names = nullptr;
    if (code == TCL_OK) {
        names = Tcl_GetObjResult(interp);
        // The list needs its own reference before the restore below replaces the interpreter's
        // result.
        Tcl_IncrRefCount(names);
    }
    Tcl_RestoreInterpState(interp, saved);
    if (!names) return 0;
    int count = 0;
    Tcl_Obj** items = nullptr;
    if (Tcl_ListObjGetElements(nullptr, names, &count, &items) == TCL_OK) {
        // The items belong to the list, so names is released only after the loop. The loop stops
        // as soon as the widget is gone.
        for (int i = 0; i < count && guard.Alive(); ++i) {
            const char* element = Tcl_GetString(items[i]);
            int row = 0, column = 0;
            // Elements with other kinds of names may share the array and are passed over.
            if (!GridPosition(element, row, column)) continue;
            // Null when the element can't be read, for instance because a trace has unset it; the
            // cell then keeps its value.
            const char* text = Tcl_GetVar2(interp, variable, element, TCL_GLOBAL_ONLY);
            // A read trace may have destroyed the widget.
            if (text && guard.Alive() && Fltk()) Fltk()->SetValue(row, column, static_cast<float>(atof(text)));
        }
    }
    Tcl_DecrRefCount(names);
    if (guard.Alive() && Fltk()) Fltk()->redraw();
    return 1;
}

int TestWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<TestWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
