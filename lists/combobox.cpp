// The Combobox command.
#include "lists/combobox.h"

#include <algorithm>

#include "core/widgetpath.h"
#include "events/values.h"

namespace brennic {

// ---- The FLTK side -------------------------------------------------------------

ACombo::ACombo(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : ComboList(owner, x, y, w, h, label) {}

// ---- Options -------------------------------------------------------------------

namespace {

// Each row gives the option names, a default, a setter and, where present, a getter; the row with
// the empty name ends the table. length has no setter because it is computed from the item count.
// textsize is clamped to 1 to 255, so a text read as 0 gives 1.
const KindOption<ACombo> combobox_options[] = {
    {"value", "", [](ACombo& c, const char* t) { c.value(t); },
     [](ACombo& c, DynamicString&) { return c.value(); }},
    {"color", "black", [](ACombo& c, const char* t) { c.textcolor(GetColor(t)); },
     [](ACombo& c, DynamicString&) { return GetColorName(c.textcolor()); }},
    {"textfont", "helv", [](ACombo& c, const char* t) { c.textfont(GetFont(t)); },
     [](ACombo& c, DynamicString&) { return GetFontName(c.textfont()); }},
    {"textsize", "10", [](ACombo& c, const char* t) { c.textsize(std::clamp(IntegerValue(t), 1, 255)); },
     [](ACombo& c, DynamicString& r) { return r.Set("%d", c.textsize()); }},
    {"length", "0", nullptr, [](ACombo& c, DynamicString& r) { return r.Set("%d", c.items().count()); }},
    {"title", "", [](ACombo& c, const char* t) { c.list_title(t); }},
    {"displayheight", "6", [](ACombo& c, const char* t) { c.display_rows(IntegerValue(t)); },
     [](ACombo& c, DynamicString& r) { return r.Set("%d", c.display_rows()); }},
    {"list", "",
     [](ACombo& c, const char* t) {
         // Without this the new texts would be appended to the old ones. It also resets the
         // current index and empties the field.
         c.clear();
         c.AddItems(c.GetOwner(), t, "list");
     }},
    {""},
};

// ---- Subcommands ---------------------------------------------------------------

ACombo* Side(ClientData cd) { return ListWidget<ComboboxWidget>(cd)->Fltk(); }

// Hands back the result of Error, so a handler can return this call directly when its texts are
// missing.
int NoData(Tcl_Interp* interp, const char* argv[]) {
    return Error(interp, "%s : No data for %s function!", argv[0], argv[1]);
}

int AddCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return NoData(interp, argv);
    if (ACombo* c = Side(cd)) {
        // argv[0] and argv[1] are the widget and the subcommand, so the texts start at 2. They go
        // to the end of the list, which leaves the current index as it is.
        for (int i = 2; i < argc; ++i) c->add(argv[i], nullptr);
        c->redraw();
    }
    return TCL_OK;
}

int ClearCommand(ClientData cd, Tcl_Interp*, int, const char*[]) {
    // Side can give null; the command then does nothing and still succeeds, as in the other
    // handlers here.
    if (ACombo* c = Side(cd)) {
        c->clear();
        c->redraw();
    }
    return TCL_OK;
}

int DeleteCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return ErrorMessage(interp, MSG_INSUFFICIENT_ARGUMENTS, argv[0], argv[1]);
    if (ACombo* c = Side(cd)) {
        // Each index applies to the list as the earlier removals left it: with a, b, c, "delete 0
        // 1" removes a and then c. An index outside the list is ignored.
        for (int i = 2; i < argc; ++i) c->items().remove(IntegerValue(argv[i]));
        // Removing the current item leaves none current, and the field must then be emptied.
        c->ShowCurrent();
        c->redraw();
    }
    return TCL_OK;
}

// insert index text ?text ...?: the texts in order before the item at the
// index, or at the end for "end".
int InsertCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 4) return NoData(interp, argv);
    ACombo* c = Side(cd);
    if (!c) return TCL_OK;
    if (strcasecmp(argv[2], "end") == 0) {
        for (int i = 3; i < argc; ++i) c->add(argv[i], nullptr);
    } else {
        // insert clamps too, but the start must be in range before it is counted up. From -5, two
        // texts would otherwise go in at -5 and -4, both taken as 0, and end up in reverse order.
        int index = std::clamp(SetNewValue(0, argv[2]), 0, c->items().count());
        // Stepping the index puts each text behind the one before it: x and y inserted at 1 land
        // at 1 and 2.
        for (int i = 3; i < argc; ++i) c->items().insert(index++, argv[i], 0);
    }
    c->redraw();
    return TCL_OK;
}

int LoadCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    // Refused before the arguments are looked at, because the subcommand reads a file named by the
    // script.
    if (RefusedInSafeInterp(interp)) return ErrorMessage(interp, MSG_NOT_IN_SAFE_INTERP, argv[1]);
    if (argc < 3) return ErrorMessage(interp, MSG_NO_FILE_NAME, argv[0], argv[1]);
    ACombo* c = Side(cd);
    // The items are appended to those already there. With no widget side nothing is read and the
    // command succeeds.
    if (c && !c->load_file(argv[2])) return ErrorMessage(interp, MSG_FILE_NOT_FOUND, argv[0], argv[2]);
    if (c) c->redraw();
    return TCL_OK;
}

int ReplaceCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 4) return ErrorMessage(interp, MSG_INSUFFICIENT_ARGUMENTS, argv[0], argv[1]);
    if (ACombo* c = Side(cd)) {
        // An index outside the list changes nothing. The item keeps its value and its place.
        c->items().change(SetNewValue(0, argv[2]), argv[3]);
        // The field holds its own copy of the text, so it must be refreshed in case the replaced
        // item is the current one.
        c->ShowCurrent();
        c->redraw();
    }
    return TCL_OK;
}

int SelectionCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    ACombo* c = Side(cd);
    if (!c) return TCL_OK;
    // Without an index the answer is the current one, -1 when no item is current.
    if (argc < 3) return Return(interp, "%d", c->items().index());
    // An index outside the list leaves the current item alone, so a selection cannot be cleared
    // with -1. The field is refreshed either way, which drops text typed but not entered.
    c->items().index(IntegerValue(argv[2]));
    c->ShowCurrent();
    c->redraw();
    return TCL_OK;
}

int SortCommand(ClientData cd, Tcl_Interp*, int, const char*[]) {
    if (ACombo* c = Side(cd)) {
        // The same item stays current under its new index, so the field's text needs no refresh.
        c->items().sort();
        c->redraw();
    }
    return TCL_OK;
}

// Every handler has the same signature so that it fits this table; those that need no arguments
// leave the parameters unnamed.
const CommandEntry combobox_commands[] = {
    configure_row,
    cget_row,
    {"add:ajouter", AddCommand, 1},
    {"clear,empty:vider", ClearCommand, 1},
    {"delete:enlever", DeleteCommand, 1},
    {"insert", InsertCommand, 1},
    {"load", LoadCommand, 0},
    {"replace:remplacer", ReplaceCommand, 1},
    {"selection", SelectionCommand, 1},
    {"sort", SortCommand, 1},
};

int ComboboxWidgetCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchWidgetCommand(cd, interp, argc, argv, combobox_commands, TableSize(combobox_commands));
}

}  // namespace

// ---- The widget object -----------------------------------------------------------

ComboboxWidget::ComboboxWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : ListKind(interp, registry, path, ComboboxWidgetCommand, combobox_options) {
    SetClass("AComboBox");
}

int ComboboxCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<ComboboxWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
