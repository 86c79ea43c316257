// The CheckList command.
#include "lists/checklist.h"

#include <FL/fl_draw.H>

#include <algorithm>

#include "events/values.h"

namespace brennic {

// ---- The FLTK side -------------------------------------------------------------

CheckList::CheckList(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : WidgetWrapper<Fl_Check_Browser>(owner, x, y, w, h, label) {
    // FLTK's check browser never calls back by itself: a click that
    // checks or unchecks an item reaches the variable and the script.
    when(FL_WHEN_RELEASE);
}

// Null text becomes an empty item. The base class is named because this add hides the ones of
// Fl_Check_Browser.
int CheckList::add(const char* text, void*) { return Fl_Check_Browser::add(text ? text : ""); }

// Called by the browser for each item it shows. All distances follow from the text size, so the
// box and the mark grow with the font.
void CheckList::item_draw(void* item, int x, int y, int, int) const {
    const auto* i = static_cast<const cb_item*>(item);
    const int s = std::clamp(static_cast<int>(textsize()), 0, 255);
    fl_draw_box(FL_DOWN_BOX, x + 2, y + 1, s - 2, s - 2, i->checked ? selection_color() : color());
    if (i->checked) {
        fl_color(FL_BLACK);
        // With text size 12: d = 6, t = 2, u = 4, and the mark starts at x + 4, y + 4. It goes
        // down to x + 6, y + 6 and up to x + 9, y + 3, inside the box of 10 by 10 at x + 2, y + 1.
        const int d = s - 6;
        const int t = d / 3;
        const int u = d - t;
        const int x0 = x + 4;
        const int y0 = y + 1 + (u - 2 + s) / 2 - t - 2;
        // The same two strokes drawn three times, each one pixel lower, make the mark three pixels
        // thick.
        for (int k = 0; k < 3; ++k) {
            fl_line(x0, y0 + k, x0 + t, y0 + k + t);
            fl_line(x0 + t, y0 + k + t, x0 + d - 1, y0 + k + t - u + 1);
        }
    }
    // Font and colour are set again here, as the mark may have left black as the current colour.
    // The text starts 8 pixels plus the text size from x, with its baseline at y + s - 1.
    fl_font(textfont(), s);
    fl_color(textcolor());
    fl_draw(i->text ? i->text : "", x + s + 8, y + s - 1);
}

// ---- Options -------------------------------------------------------------------

namespace {

// Keeps the size usable for drawing: 0 becomes 1 and 300 becomes 255.
int FontSize(const char* text) { return std::clamp(IntegerValue(text), 1, 255); }

// Each row has its names, a text, a setter and a getter. The size has no setter and can only be
// read; the list has no getter. The lambdas capture nothing outside the getters' inner tests, so
// all state comes through c and r.
const KindOption<CheckList> checklist_options[] = {
    {"size,items", "0", nullptr, [](CheckList& c, DynamicString& r) { return r.Set("%d", c.nitems()); }},
    {"value", "",
     [](CheckList& c, const char* t) {
         // Setting replaces the whole selection: at most one item, the first that contains the
         // text, ends up checked. Empty text or text found nowhere leaves everything unchecked.
         // Reading, in contrast, can answer several texts.
         c.check_none();
         if (*t) {
             int first = FirstItemContaining(c, t);
             if (first) c.set_checked(first);
         }
     },
     [](CheckList& c, DynamicString& r) { return SelectedTexts(c, r, [&c](int i) { return c.checked(i) != 0; }); }},
    {"textcolor,tc", "black", [](CheckList& c, const char* t) { c.textcolor(GetColor(t)); },
     [](CheckList& c, DynamicString&) { return GetColorName(c.textcolor()); }},
    {"textfont,tf", "helv,italic", [](CheckList& c, const char* t) { c.textfont(GetFont(t)); },
     [](CheckList& c, DynamicString&) { return GetFontName(c.textfont()); }},
    {"textsize,ts", "12", [](CheckList& c, const char* t) { c.textsize(FontSize(t)); },
     [](CheckList& c, DynamicString& r) { return r.Set("%d", c.textsize()); }},
    {"selection,checked", "",
     [](CheckList& c, const char* t) {
         // Adds a check and leaves the others, unlike "value". A number that is no item is
         // ignored.
         int n = IntegerValue(t);
         if (ValidItem(c, n)) c.checked(n, 1);
     },
     [](CheckList& c, DynamicString& r) { return SelectedNumbers(c, r, [&c](int i) { return c.checked(i) != 0; }); }},
    {"list", "",
     [](CheckList& c, const char* t) {
         // The old items must go first, since add puts new ones at the end.
         c.clear();
         c.AddItems(c.GetOwner(), t, "list");
     }},
    {""},
};

// ---- Subcommands ---------------------------------------------------------------

CheckList* Side(ClientData cd) { return ListWidget<CheckListWidget>(cd)->Fltk(); }

// The items start at argv[2], after the widget and the subcommand; each argument becomes one
// unchecked item.
int AddCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return Error(interp, "%s : No data for function!", argv[0]);
    if (CheckList* c = Side(cd)) {
        for (int i = 2; i < argc; ++i) c->add(argv[i], nullptr);
        // One redraw after the loop covers all the new items.
        c->redraw();
    }
    return TCL_OK;
}

// Without an FLTK side there is nothing to clear, and the command still succeeds.
int ClearCommand(ClientData cd, Tcl_Interp*, int, const char*[]) {
    if (CheckList* c = Side(cd)) c->clear();
    return TCL_OK;
}

// Takes away the checks only; the items stay.
int UncheckCommand(ClientData cd, Tcl_Interp*, int, const char*[]) {
    if (CheckList* c = Side(cd)) c->check_none();
    return TCL_OK;
}

// A missing position is an error, but one outside the items is passed over with TCL_OK. The other
// checks are kept.
int CheckCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return NeedPosition(interp, argv);
    CheckList* c = Side(cd);
    int position = IntegerValue(argv[2]);
    if (c && ValidItem(*c, position)) c->set_checked(position);
    return TCL_OK;
}

int CheckedCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return NeedPosition(interp, argv);
    CheckList* c = Side(cd);
    int position = IntegerValue(argv[2]);
    // The order of the tests matters: the position is validated before the browser is asked. A
    // position that is no item answers 0, like an unchecked one.
    return Return(interp, "%d", c && ValidItem(*c, position) && c->checked(position) ? 1 : 0);
}

// The handlers here change or read the checks; the List templates do the work on texts and counts.
// The length is passed along by TableSize, so this table needs no empty last row, unlike the
// options.
const CommandEntry checklist_commands[] = {
    configure_row,
    cget_row,
    {"add:ajouter", AddCommand, 1},
    {"clear:vider", ClearCommand, 1},
    {"contains,search", ListContainsCommand<CheckListWidget>, 1},
    {"contents", ListContentsCommand<CheckListWidget>, 1},
    {"count,length:nombre", ListCountCommand<CheckListWidget>, 1},
    {"deselect,uncheck", UncheckCommand, 1},
    {"find", ListFindCommand<CheckListWidget>, 1},
    {"select,check", CheckCommand, 1},
    {"selected,checked", CheckedCommand, 1},
    {"text,replace:texte,remplacer", ListTextCommand<CheckListWidget>, 1},
};

int CheckListWidgetCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchWidgetCommand(cd, interp, argc, argv, checklist_commands, TableSize(checklist_commands));
}

}  // namespace

// ---- The widget object -----------------------------------------------------------

CheckListWidget::CheckListWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : ListKind(interp, registry, path, CheckListWidgetCommand, checklist_options) {
    // An inherited field, so it is set in the body, after the base constructor has run.
    height = 150;
    SetClass("Check_Browser,Browser");
}

int CheckListCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<CheckListWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
