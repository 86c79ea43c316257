// The Table command.
#include "lists/table.h"

#include <FL/fl_draw.H>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/command.h"
#include "core/keywords.h"
#include "core/message.h"
#include "events/values.h"
#include "lists/features.h"

namespace brennic {

// ---- Pure helpers -----------------------------------------------------------------

std::vector<std::string> SplitAtCommas(const char* text) {
    // Empty fields are kept, so each word's position still matches its row or column: "10,,30"
    // gives three words, the middle one empty. Null or empty text gives no words at all, which
    // SetSizes and SetFlags treat as a case of its own.
    std::vector<std::string> words;
    if (!text || !*text) return words;
    const char* start = text;
    for (const char* p = text;; ++p) {
        if (*p == ',' || !*p) {
            words.emplace_back(start, static_cast<size_t>(p - start));
            if (!*p) break;
            start = p + 1;
        }
    }
    return words;
}

int CellSize(const char* word, int inner) {
    if (!word) return 0;
    // A word with a percent sign is a share of the inner size, and what follows the last sign is
    // ignored: "25%" of 300 gives 75. A word without one is a plain integer and does not depend on
    // the inner size. Fractions of a pixel are cut off.
    const char* percent = strrchr(word, '%');
    if (!percent) return IntegerValue(word);
    std::string number(word, static_cast<size_t>(percent - word));
    double share = strtod(number.c_str(), nullptr) / 100.0 * inner;
    // Held to what an int holds: never an undefined conversion.
    if (std::isnan(share) || share <= 0) return 0;
    if (share >= 1e9) return 1000000000;
    return static_cast<int>(share);
}

std::string CellIndex(int row, int column) {
    // Builds the array index a script must use, such as "2,3" or "Header,0". Tcl compares indices
    // as exact text, so there is no blank after the comma and the capitals in Header and Footer
    // matter.
    auto part = [](int n) {
        return n == FLV_HEADER ? std::string("Header") : n == FLV_FOOTER ? std::string("Footer") : std::to_string(n);
    };
    return part(row) + "," + part(column);
}

std::string NumberList(const std::vector<int>& values) {
    std::string out;
    for (int v : values) {
        if (!out.empty()) out += ' ';
        out += std::to_string(v);
    }
    return out;
}

// ---- TableGrid --------------------------------------------------------------------

TableGrid::TableGrid(int x, int y, int w, int h, const char* label) : Flv_Table(x, y, w, h, label) {}

int TableGrid::WidgetWidth() const {
    // The room left for cells once a scrollbar and 4 pixels are taken off: a width of 320 with a
    // 16-pixel scrollbar leaves 300. A table smaller than that counts as 0, so shares and
    // percentages are never worked out from a negative size.
    int inner = w() - scrollbar_width() - 4;
    return inner < 0 ? 0 : inner;
}

int TableGrid::WidgetHeight() const {
    int inner = h() - scrollbar_width() - 4;
    return inner < 0 ? 0 : inner;
}

namespace {

// Rows and columns through one set of steps.
struct Axis {
    // Chooses the direction for every method here, so that SetSizes, SetFlags and the two list
    // functions are written once for rows and columns.
    bool columns;
    int Count(const TableGrid& t) const { return columns ? t.cols() : t.rows(); }
    int Inner(const TableGrid& t) const { return columns ? t.WidgetWidth() : t.WidgetHeight(); }
    int Word(const TableGrid& t, const char* w) const { return columns ? t.ColumnWidth(w) : t.RowHeight(w); }
    int Size(const TableGrid& t, int i) const { return columns ? t.col_width(i) : t.row_height(i); }
    // The index comes first here, while the table's own setters take the value first. Both are
    // plain integers, so swapping them by mistake would still compile.
    void Size(TableGrid& t, int i, int v) const {
        if (columns)
            t.col_width(v, i);
        else
            t.row_height(v, i);
    }
    bool Resizable(const TableGrid& t, int i) const { return columns ? t.col_resizable(i) : t.row_resizable(i); }
    void Resizable(TableGrid& t, int i, bool f) const {
        if (columns)
            t.col_resizable(f, i);
        else
            t.row_resizable(f, i);
    }
};
constexpr Axis kColumns{true};
constexpr Axis kRows{false};

void SetSizes(TableGrid& t, const Axis& a, const char* text) {
    const int count = a.Count(t);
    // No lines: nothing to share the inner size among.
    if (count <= 0) return;
    // The number of words picks the rule: none shares the inner size equally, one applies to every
    // line, and several are dealt out in order. With several words, lines past the last word keep
    // their size and words past the last line are ignored.
    std::vector<std::string> words = SplitAtCommas(text);
    if (words.empty()) {
        // Integer division drops the remainder: five columns in 302 pixels get 60 each and 2
        // pixels stay unused. The early return above keeps the count from being zero here.
        int share = a.Inner(t) / count;
        for (int i = 0; i < count; ++i) a.Size(t, i, share);
    } else if (words.size() == 1) {
        int size = a.Word(t, words[0].c_str());
        for (int i = 0; i < count; ++i) a.Size(t, i, size);
    } else {
        for (int i = 0; i < count && static_cast<size_t>(i) < words.size(); ++i)
            a.Size(t, i, a.Word(t, words[static_cast<size_t>(i)].c_str()));
    }
}

void SetFlags(TableGrid& t, const Axis& a, const char* text) {
    const int count = a.Count(t);
    std::vector<std::string> words = SplitAtCommas(text);
    if (words.size() > 1) {
        // Lines past the words keep their flags.
        for (int i = 0; i < count && static_cast<size_t>(i) < words.size(); ++i)
            a.Resizable(t, i, BoolValue(words[static_cast<size_t>(i)].c_str()) != 0);
        return;
    }
    // One word sets all lines alike. Empty text gives no word and therefore switches the flag off
    // for every line, unlike in SetSizes, where empty text means equal shares.
    bool flag = words.size() == 1 && BoolValue(words[0].c_str());
    for (int i = 0; i < count; ++i) a.Resizable(t, i, flag);
}

const char* Sizes(TableGrid& t, const Axis& a, DynamicString& out) {
    // The sizes are read back from the table, not from the option text, so percentages and equal
    // shares come out as pixels. The returned pointer belongs to out and holds only until out
    // changes.
    std::vector<int> sizes;
    for (int i = 0; i < a.Count(t); ++i) sizes.push_back(a.Size(t, i));
    out = NumberList(sizes).c_str();
    return out.GetText();
}

const char* ResizableLines(TableGrid& t, const Axis& a, DynamicString& out) {
    std::vector<int> lines;
    for (int i = 0; i < a.Count(t); ++i)
        if (a.Resizable(t, i)) lines.push_back(i);
    out = NumberList(lines).c_str();
    return out.GetText();
}

}  // namespace

void TableGrid::SetColumnWidths(const char* text) { SetSizes(*this, kColumns, text); }
void TableGrid::SetRowHeights(const char* text) { SetSizes(*this, kRows, text); }
void TableGrid::SetColumnsResizable(const char* text) { SetFlags(*this, kColumns, text); }
void TableGrid::SetRowsResizable(const char* text) { SetFlags(*this, kRows, text); }
// The four getters answer through the same result_, so a text must be used or copied before the
// next getter is called.
const char* TableGrid::GetColumnWidths() { return Sizes(*this, kColumns, result_); }
const char* TableGrid::GetRowHeights() { return Sizes(*this, kRows, result_); }
const char* TableGrid::GetColumnsResizable() { return ResizableLines(*this, kColumns, result_); }
const char* TableGrid::GetRowsResizable() { return ResizableLines(*this, kRows, result_); }

// ---- TableWindow ------------------------------------------------------------------

TableWindow::TableWindow(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : WidgetWrapper<TableGrid>(owner, x, y, w, h, label) {}

void TableWindow::draw() {
    WidgetBase* owner = GetWidget();
    if (!owner || owner->IsDestroyed()) return;
    // Reading an element may run its traces: they must not disturb the
    // result of the script that is running, and a table (or its window)
    // they destroy goes only after this draw.
    WidgetBase::Dispatch guard(owner);
    Tcl_Interp* interp = owner->GetInterp();
    // The state is saved before any cell is read and restored after the last one. The guard was
    // declared earlier and so is released later, which means the owner still exists when the
    // interpreter state is put back.
    Tcl_InterpState state = Tcl_SaveInterpState(interp, TCL_OK);
    WidgetWrapper<TableGrid>::draw();
    Tcl_RestoreInterpState(interp, state);
}

const char* TableWindow::GetArrayElement(const char* array, int row, int column) {
    WidgetBase* owner = GetWidget();
    // Null comes back for a missing owner, an empty array name or an element that does not exist;
    // GetCellValue turns it into a blank. The lookup is global because a draw can happen while a
    // procedure runs, whose local variables must not be picked up. No flag asks Tcl for an error
    // message, so missing elements are simply skipped.
    if (!owner || !array || !*array) return nullptr;
    // The array name and the index go to Tcl as two parts: neither is
    // parsed, and no length is too long.
    return Tcl_GetVar2(owner->GetInterp(), array, CellIndex(row, column).c_str(), TCL_GLOBAL_ONLY);
}

const char* TableWindow::GetCellValue(int row, int column) {
    WidgetBase* owner = GetWidget();
    const char* array = owner ? owner->GetVariable() : "";
    // The name is copied for the length of the read, because a read trace may run a script that
    // changes the widget's variable while Tcl is still using the name.
    const char* value = *array ? GetArrayElement(std::string(array).c_str(), row, column) : nullptr;
    result_ = value ? value : " ";
    return result_.GetText();
}

void TableWindow::draw_cell(int offset, int& x, int& y, int& w, int& h, int row, int column) {
    // The cell's box is drawn first, and the coordinates are passed by reference, so the text is
    // placed in whatever rectangle this call leaves. The offset is then subtracted from x when the
    // text is drawn.
    TableGrid::draw_cell(offset, x, y, w, h, row, column);
    Flv_Style style;
    get_style(style, row, column);
    // The merged style may leave the alignment undefined, in which case the text goes to the left.
    // Clipping is added below in either case, so long texts stay inside their cell.
    Fl_Align align = style.align.defined() ? style.align.get() : FL_ALIGN_LEFT;
    // Drawing the cell's box set the font and colour; a trace run by the
    // read may draw elsewhere, so they are set again after it.
    Fl_Font font = fl_font();
    Fl_Fontsize size = fl_size();
    Fl_Color color = fl_color();
    // Reading the element may run scripts, so the text is copied and the owner is looked up again
    // afterwards. The pointers taken before the read must not be relied on.
    std::string text(GetCellValue(row, column));
    WidgetBase* owner = GetWidget();
    if (!owner || owner->IsDestroyed()) {
        // A trace has destroyed the table. The flag records that this draw is to be given up, and
        // returning here leaves the cell without its text.
        abandon_draw_ = true;
        return;
    }
    fl_font(font, size);
    fl_color(color);
    // Cell texts are data: "@" is drawn as it is, never as a symbol.
    fl_draw(text.c_str(), x - offset, y, w, h, static_cast<Fl_Align>(align | FL_ALIGN_CLIP), nullptr, 0);
}

// ---- Styles -----------------------------------------------------------------------

namespace {

const char* const style_options[] = {
    "background,bg", "foreground,fg", "relief", "align,alignment,justify", "font", "fontsize", "fontstyle",
    "locked",        "width,w",       "height,h", "resizeable",          "border_color", "border_spacing",
    "padx",          "pady",          "value",  "",
};

// These are the row numbers of style_options, as FindOption returns them. A new option must be
// added at the same place in both lists, or words would set the wrong attribute.
enum StyleRow {
    S_BACKGROUND, S_FOREGROUND, S_RELIEF, S_ALIGN, S_FONT, S_FONTSIZE, S_FONTSTYLE, S_LOCKED, S_WIDTH,
    S_HEIGHT, S_RESIZABLE, S_BORDER_COLOR, S_BORDER_SPACING, S_PADX, S_PADY, S_VALUE,
};

void SetStyleValue(Flv_Style& s, int row, const char* v) {
    // An empty value takes the attribute out of this style instead of setting it to zero or a
    // default. It then counts as undefined, and StyleValueText answers an empty text for it.
    const bool clear = !*v;
    // One generic lambda serves the attributes of different types. The value is converted before
    // the lambda is entered, so the conversion functions are also called with an empty text, and
    // the result is then dropped.
    auto put = [clear](auto& attribute, auto value) {
        if (clear)
            attribute.clear();
        else
            attribute.set(value);
    };
    switch (row) {
        case S_BACKGROUND: put(s.background, GetColor(v)); break;
        case S_FOREGROUND: put(s.foreground, GetColor(v)); break;
        case S_RELIEF: put(s.frame, GetRelief(v)); break;
        case S_ALIGN: put(s.align, GetAlignment(v)); break;
        case S_FONT: put(s.font, GetFont(v)); break;
        case S_FONTSIZE: put(s.font_size, IntegerValue(v)); break;
        case S_LOCKED: put(s.locked, BoolValue(v) != 0); break;
        case S_WIDTH: put(s.width, IntegerValue(v)); break;
        case S_HEIGHT: put(s.height, IntegerValue(v)); break;
        case S_RESIZABLE: put(s.resizable, BoolValue(v) != 0); break;
        case S_BORDER_COLOR: put(s.border_color, GetColor(v)); break;
        case S_BORDER_SPACING: put(s.border_spacing, IntegerValue(v)); break;
        case S_PADX: put(s.x_margin, IntegerValue(v)); break;
        case S_PADY: put(s.y_margin, IntegerValue(v)); break;
        default: break;  // fontstyle and value set nothing
    }
}

// The text of an attribute; empty when it is not defined.
std::string StyleValueText(const Flv_Style& s, int row) {
    auto number = [](const StyleValue<int>& a) { return a.defined() ? std::to_string(a.get()) : std::string(); };
    // The name is looked up even for an undefined attribute, since arguments are evaluated before
    // the call. The defined flag then discards it, and a null name also gives an empty text.
    auto named = [](bool defined, const char* name) { return defined && name ? std::string(name) : std::string(); };
    switch (row) {
        case S_BACKGROUND: return named(s.background.defined(), GetColorName(s.background.get()));
        case S_FOREGROUND: return named(s.foreground.defined(), GetColorName(s.foreground.get()));
        case S_RELIEF: return named(s.frame.defined(), GetReliefName(s.frame.get()));
        case S_ALIGN: return named(s.align.defined(), GetAlignmentName(s.align.get()));
        case S_FONT: return named(s.font.defined(), GetFontName(s.font.get()));
        case S_FONTSIZE: return number(s.font_size);
        case S_LOCKED: return named(s.locked.defined(), BooleanName(s.locked.get()));
        case S_WIDTH: return number(s.width);
        case S_HEIGHT: return number(s.height);
        case S_RESIZABLE: return named(s.resizable.defined(), BooleanName(s.resizable.get()));
        case S_BORDER_COLOR: return named(s.border_color.defined(), GetColorName(s.border_color.get()));
        case S_BORDER_SPACING: return number(s.border_spacing);
        case S_PADX: return number(s.x_margin);
        case S_PADY: return number(s.y_margin);
        default: return std::string();
    }
}

// setstyle on one style: the words are "-option value" pairs (a word that
// does not begin with "-" is passed over with the one after it). All are
// checked before any is set.
int SetStyle(Tcl_Interp* interp, const char* scope, Flv_Style& style, int argc, const char* argv[]) {
    // Settings are collected first and applied only after the loop. With "-bg red -nosuch 1" the
    // second option fails and the background keeps its old value. The value pointers refer to
    // argv, which outlives this call.
    std::vector<std::pair<int, const char*>> settings;
    for (int i = 0; i < argc; i += 2) {
        const char* word = argv[i];
        if (word[0] != '-') continue;
        // An option as the last word has no value to take, so this is checked before argv[i + 1]
        // is read.
        if (i + 1 >= argc) return ErrorMessage(interp, MSG_OPTION_NEEDS_VALUE, scope, word);
        int row = FindOption(word + 1, style_options);
        if (row < 0) return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, scope, word);
        settings.emplace_back(row, argv[i + 1]);
    }
    for (auto& s : settings) SetStyleValue(style, s.first, s.second);
    return TCL_OK;
}

// getstyle on one style: the text of each "-option" word (empty for one
// not defined or not known); one option answers its text, several a list.
int GetStyle(Tcl_Interp* interp, const Flv_Style& style, int argc, const char* argv[]) {
    std::vector<std::string> texts;
    for (int i = 0; i < argc; ++i) {
        // Unlike SetStyle this goes on one word at a time, as there are no values to step over. An
        // unknown option adds an empty text instead of an error, so the answers stay in line with
        // the options asked for.
        if (argv[i][0] != '-') continue;
        int row = FindOption(argv[i] + 1, style_options);
        texts.push_back(row < 0 ? std::string() : StyleValueText(style, row));
    }
    // A single text is returned plain, without list quoting. Any other number becomes a list, so a
    // call whose words contain no option answers an empty list.
    if (texts.size() == 1) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj(texts[0].c_str(), -1));
        return TCL_OK;
    }
    Tcl_Obj* list = Tcl_NewListObj(0, nullptr);
    for (auto& t : texts) Tcl_ListObjAppendElement(interp, list, Tcl_NewStringObj(t.c_str(), -1));
    Tcl_SetObjResult(interp, list);
    return TCL_OK;
}

// A scope's words after the function and scope words: its own leading
// words (row and column numbers), then the options.
struct StyleCall {
    TableWidget* widget;
    bool set;
    const char* function;
    const char* scope;
    int argc;  // the words after the scope word
    const char** argv;
};

int RunStyle(Tcl_Interp* interp, const StyleCall& call, Flv_Style* style, int skip) {
    // skip is the number of leading words the scope has used up: none for global, header and
    // footer, one for a row or column, two for a cell. What remains are the options, and when
    // nothing remains the option names are listed.
    int argc = call.argc - skip;
    const char** argv = call.argv + skip;
    if (argc <= 0) return ListOptions(interp, call.function, style_options);
    if (call.set) {
        int code = SetStyle(interp, call.scope, *style, argc, argv);
        // The table is redrawn whether or not SetStyle succeeded; after a failure the style is
        // unchanged. The pointer is fetched afresh and tested before use.
        if (TableWindow* t = call.widget->Fltk()) t->redraw();
        return code;
    }
    return GetStyle(interp, *style, argc, argv);
}

// The row or column number of a word: a number, "header" or "footer".
bool LineNumber(const char* word, int& line) {
    if (TextEqualsNoCase(word, "header")) {
        line = FLV_HEADER;
        return true;
    }
    if (TextEqualsNoCase(word, "footer")) {
        line = FLV_FOOTER;
        return true;
    }
    char* end = nullptr;
    // The whole word must be a number: "3" is taken, while "3x" and an empty word are refused. A
    // number too large for a long is held at the limit by strtol, and the range is checked before
    // the narrowing to int. The lower bound is the footer's code, so whether the line exists in
    // this table is left to the caller.
    long n = strtol(word, &end, 10);
    if (end == word || *end || n < FLV_FOOTER || n > TableAxis::MAX_LINES) return false;
    line = static_cast<int>(n);
    return true;
}

int GlobalScope(Tcl_Interp* interp, const StyleCall& c, TableWindow& t) {
    return RunStyle(interp, c, &t.global_style, 0);
}
int HeaderScope(Tcl_Interp* interp, const StyleCall& c, TableWindow& t) {
    return RunStyle(interp, c, &t.header_style(), 0);
}
int FooterScope(Tcl_Interp* interp, const StyleCall& c, TableWindow& t) {
    return RunStyle(interp, c, &t.footer_style(), 0);
}

// A row or a column by its number (or "header", "footer"), then options.
template <bool Columns> int LineScope(Tcl_Interp* interp, const StyleCall& c, TableWindow& t) {
    const char* what = Columns ? "column" : "row";
    int line;
    // The number must be there before argv[0] is read. In the next test the order counts as well:
    // line is set only when LineNumber succeeds, and the || keeps the validity check from using it
    // otherwise.
    if (c.argc < 1) return Error(interp, "%s : A %s must be specified!", c.function, what);
    if (!LineNumber(c.argv[0], line) || !(Columns ? t.valid_col(line) : t.valid_row(line)))
        return Error(interp, "%s : %s %s is outside the table!", c.function, Columns ? "Column" : "Row", c.argv[0]);
    // The style passed on is the table's own, so setstyle changes it in place. The one word
    // skipped is the row or column number.
    return RunStyle(interp, c, Columns ? &t.col_style(line) : &t.row_style(line), 1);
}

int CellScope(Tcl_Interp* interp, const StyleCall& c, TableWindow& t) {
    if (c.argc <= 2) return Error(interp, "%s : A cell location must be specified!", c.function);
    int r, col;
    // Both words are parsed before either number is checked, because r and col have no value until
    // LineNumber has succeeded for them.
    if (!LineNumber(c.argv[0], r) || !LineNumber(c.argv[1], col) || !t.valid_row(r) || !t.valid_col(col))
        return Error(interp, "%s : Cell %s,%s is outside the table!", c.function, c.argv[0], c.argv[1]);
    // setstyle keeps the cell's own style; getstyle answers what applies.
    if (c.set) return RunStyle(interp, c, &t.cell_style(r, col), 2);
    // The merged style is a local copy, filled with what applies to the cell. It may only be read
    // from: a value set in it would be lost on return.
    Flv_Style merged;
    t.get_style(merged, r, col);
    return RunStyle(interp, c, &merged, 2);
}

struct ScopeRow {
    int (*proc)(Tcl_Interp*, const StyleCall&, TableWindow&);
};

// The scope table as command rows (listed and matched by abbreviation);
// the procedures beside it, row for row.
int NoProc(ClientData, Tcl_Interp*, int, const char**) { return TCL_OK; }
const CommandEntry style_scopes[] = {
    {"global", NoProc, 1}, {"row", NoProc, 1},    {"column,col", NoProc, 1},
    {"header", NoProc, 1}, {"footer", NoProc, 1}, {"cell", NoProc, 1},
};
// The position in this table must match style_scopes exactly, since StyleCommand finds the
// procedure by row number. The assertion below compares only the lengths and would not notice two
// rows swapped.
const ScopeRow scope_procs[] = {
    {GlobalScope}, {LineScope<false>}, {LineScope<true>}, {HeaderScope}, {FooterScope}, {CellScope},
};
static_assert(TableSize(style_scopes) == TableSize(scope_procs), "one procedure per scope");

template <bool Set> int StyleCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    // The cast goes through WidgetBase because the client data is taken to be a WidgetBase
    // pointer. A void pointer carries no type, so going straight to the derived class could give a
    // wrong address.
    auto* widget = static_cast<TableWidget*>(static_cast<WidgetBase*>(clientData));
    // Too few words, or a scope word that matches nothing, both lead to the list of scopes.
    if (argc <= 2) return ListCommands(interp, argv[0], style_scopes, TableSize(style_scopes));
    const CommandEntry* scope = FindEntry(argv[2], style_scopes, TableSize(style_scopes));
    if (!scope) return ListCommands(interp, argv[0], style_scopes, TableSize(style_scopes));
    TableWindow* table = widget->Fltk();
    if (!table) return TCL_OK;
    // The words are the path, the function, the scope and then the rest, hence the 3. For
    // "setstyle row 2 -bg red" the rest starts at 2 and argc is 3. The call only borrows argv and
    // must not outlive this function.
    StyleCall call{widget, Set, argv[1], argv[2], argc - 3, argv + 3};
    // FindEntry answers a pointer into style_scopes, so subtracting the start of the table gives
    // the row number of the procedure.
    return scope_procs[scope - style_scopes].proc(interp, call, *table);
}

int BindCommand(ClientData, Tcl_Interp*, int, const char**) { return TCL_OK; }

// The getstyle and setstyle rows use one template, and its argument decides whether the scope
// functions write the table's styles or only read them.
const CommandEntry table_commands[] = {
    configure_row,
    cget_row,
    {"getstyle", StyleCommand<false>, 1},
    {"setstyle", StyleCommand<true>, 1},
    {"bind", BindCommand, 1},
};

int TableWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchWidgetCommand(clientData, interp, argc, argv, table_commands, TableSize(table_commands));
}

// ---- Options ----------------------------------------------------------------------

enum { O_COLUMNS, O_WIDTHS, O_COLS_RESIZABLE, O_FEATURES, O_ROWS, O_HEIGHTS, O_ROWS_RESIZABLE, O_VALUE };

// Null when the owner is not a TableWidget, so callers test the result before they ask for stored
// texts.
TableWidget* OwnerOf(TableWindow& t) { return dynamic_cast<TableWidget*>(t.GetOwner()); }

// The names of the features set, in table order: a name that stands for
// several bits only when all of them are set, so that the answer given back
// to configure sets the same features.
std::string FeatureNames(unsigned int bits) {
    std::string names;
    // Only the names in front of "row_ends" are listed, and row 0 is left out as well. The limit
    // is looked up by name, so rows added before it are included without a change here.
    const int rowEnds = FindOption("row_ends", table_features);
    for (int i = 1; i < rowEnds; ++i) {
        unsigned int mine = table_feature_bits[i];
        // A name without bits must be skipped explicitly, since no bits at all would pass the
        // second test for every table. That test wants the full set: a name for two bits is left
        // out when only one of them is on.
        if (!mine || (bits & mine) != mine) continue;
        if (!names.empty()) names += ' ';
        names += FirstName(table_features[i]);
    }
    return names;
}

// A count's text: its leading integer; once created, 0 (or less) is 1.
int CountOf(const TableWindow& t, const char* text) {
    // Negative numbers first become 0. While the table is being created 0 is allowed to stand, and
    // after that it becomes 1, so "-3" gives 0 at creation and 1 in a later configure.
    int n = IntegerValue(text);
    if (n < 0) n = 0;
    return n == 0 && t.configured ? 1 : n;
}

const KindOption<TableWindow> table_options[] = {
    {"columns,cols", "5",
     [](TableWindow& t, const char* v) {
         t.cols(CountOf(t, v));
         // The widths are worked out again from the stored text, because equal shares depend on
         // the count: going from five columns to four in 400 pixels changes each from 80 to 100.
         // O_WIDTHS is the option's row in this table, so the enum and the rows must keep the same
         // order.
         if (TableWidget* w = OwnerOf(t)) t.SetColumnWidths(w->StoredText(O_WIDTHS));
     },
     [](TableWindow& t, DynamicString& r) { return r.Set("%d", t.cols()); }},
    {"column_width,column_widths,col_width,col_widths,cw", "",
     [](TableWindow& t, const char* v) { t.SetColumnWidths(v); },
     [](TableWindow& t, DynamicString& r) {
         r = t.GetColumnWidths();
         return r.GetText();
     }},
    {"columns_resizable,cols_resizable", "1", [](TableWindow& t, const char* v) { t.SetColumnsResizable(v); },
     [](TableWindow& t, DynamicString& r) {
         r = t.GetColumnsResizable();
         return r.GetText();
     }},
    {"feature,features", "dividers,row_header,column_header",
     [](TableWindow& t, const char* v) {
         // What cget answers (names one blank apart) is taken back as well.
         std::string words(v);
         // Blanks, tabs and newlines become commas, so "dividers row_header" is read as
         // "dividers,row_header". The work is done on a copy because the option text itself is
         // const.
         for (char& ch : words)
             if (ch == ' ' || ch == '\t' || ch == '\n') ch = ',';
         t.feature(GetFeatures(words.c_str()));
     },
     [](TableWindow& t, DynamicString& r) {
         r = FeatureNames(t.feature()).c_str();
         return r.GetText();
     }},
    {"rows", "5",
     [](TableWindow& t, const char* v) {
         t.rows(CountOf(t, v));
         // As with the columns, the new count has to be set before the stored heights are applied,
         // since SetSizes walks over the lines the table has at that moment.
         if (TableWidget* w = OwnerOf(t)) t.SetRowHeights(w->StoredText(O_HEIGHTS));
     },
     [](TableWindow& t, DynamicString& r) { return r.Set("%d", t.rows()); }},
    {"row_height,row_heights,rh", "", [](TableWindow& t, const char* v) { t.SetRowHeights(v); },
     [](TableWindow& t, DynamicString& r) {
         r = t.GetRowHeights();
         return r.GetText();
     }},
    {"rows_resizable", "1", [](TableWindow& t, const char* v) { t.SetRowsResizable(v); },
     [](TableWindow& t, DynamicString& r) {
         r = t.GetRowsResizable();
         return r.GetText();
     }},
    {"value", "", nullptr, [](TableWindow&, DynamicString& r) {
         r = "";
         return r.GetText();
     }},
    {""},
};

// The table never runs its command: it only notes why it was called.
void TableCallback(Fl_Widget* w, void*) { (void)static_cast<Flv_Table*>(w)->why_event(); }

}  // namespace

// ---- The widget object ------------------------------------------------------------

TableWidget::TableWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetKind(interp, registry, path, TableWidgetCommand, table_options) {
    width = 320;
    height = 240;
    SetClass("Table");
}

int TableWidget::Create(int argc, const char* argv[]) {
    // The FLTK table is fetched only after the base has created the widget. A failure there, or a
    // table that is absent afterwards, makes the whole creation answer 0.
    if (!WidgetKind::Create(argc, argv)) return 0;
    TableWindow* table = Fltk();
    if (!table) return 0;
    table->callback(TableCallback, this);
    // Set only after the base's creation has finished. From here on CountOf raises a count of 0 to
    // 1.
    table->configured = true;
    return 1;
}

int TableWidget::SetVariable(const char* name) {
    // Only the array's name is kept. The cells are read from it at each draw, so a redraw is all
    // that is needed to show another array.
    variable = name;
    if (TableWindow* t = Fltk()) t->redraw();
    return 0;
}

void TableWidget::VariableCallback(const char*) {
    // No cell text is cached, so the changed element is not looked at: the redraw reads the array
    // again. Without an FLTK table there is nothing to do.
    if (TableWindow* t = Fltk()) t->redraw();
}

int TableCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<TableWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
