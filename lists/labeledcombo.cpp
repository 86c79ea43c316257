// The LabeledCombobox command.
#include "lists/labeledcombo.h"

#include <algorithm>
#include <cstring>

#include "core/callback.h"
#include "events/values.h"

namespace brennic {

// ---- The value part ---------------------------------------------------------------

void MyCombo::insert(int index, const char* text) {
    // The upper bound is the count itself, not the last index, so appending stays possible: with 3
    // items, 7 becomes 3 and the text goes to the end, while -2 becomes 0.
    items().insert(std::clamp(index, 0, items().count()), text, 0);
    // The four editing methods of this class go straight to items(), so they call ShowCurrent
    // themselves afterwards; a new one that edits items() should do the same.
    ShowCurrent();
}

void MyCombo::remove(int index) {
    // The items behind the index move down by one, which matters to a caller that removes several
    // in a row.
    items().remove(index);
    ShowCurrent();
}

void MyCombo::replace(int index, const char* text) {
    items().change(index, text);
    ShowCurrent();
}

void MyCombo::sort() {
    items().sort();
    ShowCurrent();
}

const char* MyCombo::text(int index) const {
    // The null test lets callers hand the result to strstr or strcmp without a check of their own;
    // an index outside the list therefore looks like an item with empty text.
    const ComboItem* item = items().item(index);
    return item ? item->item() : "";
}

// ---- The compound -------------------------------------------------------------------

Fl_LabeledCombobox::Fl_LabeledCombobox(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : Fl_LabeledTextPart(owner, x, y, w, h, label) {
    IsVertical(1);
    SetRatio(0.1);
}

void Fl_LabeledCombobox::value(const char* text) {
    // Until Create has made the part, the base class takes the text, null included. The part gets
    // the empty text in place of null.
    if (part_)
        part_->value(text ? text : "");
    else
        Fl_LabeledWidget::value(text);
}

const char* Fl_LabeledCombobox::value() { return part_ ? part_->value() : Fl_LabeledWidget::value(); }

int Fl_LabeledCombobox::TextBackground(Fl_Color c) {
    // The answer tells whether the colour changed: 0 when there is no part yet or the colour is
    // already set. Nothing is redrawn here.
    if (!part_ || part_->input().color() == c) return 0;
    part_->input().color(c);
    return 1;
}
// Before Create there is no field to ask, so gray stands in for the colour, as FL_NO_BOX does for
// the box in TextRelief.
Fl_Color Fl_LabeledCombobox::TextBackground() { return part_ ? part_->input().color() : FL_GRAY; }
int Fl_LabeledCombobox::TextRelief(Fl_Boxtype b) {
    if (!part_ || part_->input().box() == b) return 0;
    part_->input().box(b);
    return 1;
}
Fl_Boxtype Fl_LabeledCombobox::TextRelief() { return part_ ? part_->input().box() : FL_NO_BOX; }

// ---- Own options --------------------------------------------------------------------

namespace {

using Side = Fl_LabeledCombobox;

// A row holds the names, the default text, the setter and the getter. The null setter of "length"
// leaves that option with a getter alone, and the getter answers 0 while there is no combo box.
const KindOption<Side> labeled_combobox_options[] = {
    {"list", "",
     [](Side& w, const char* t) {
         if (MyCombo* c = w.Combo()) {
             // Clearing first makes the option replace the items instead of adding to them.
             c->clear();
             c->AddItems(w.GetOwner(), t, "list");
         }
     }},
    {"length,count", "", nullptr,
     [](Side& w, DynamicString& r) { return r.Set("%d", w.Combo() ? w.Combo()->size() : 0); }},
    {""},
};

// ---- Subcommands ----------------------------------------------------------------------

MyCombo* ComboOf(ClientData cd) {
    // A void pointer may be cast back only to the type it was made from, here WidgetBase; the
    // second cast then goes down to the derived class. Casting directly would skip that
    // adjustment.
    auto* widget = static_cast<LabeledComboboxWidget*>(static_cast<WidgetBase*>(cd));
    Fl_LabeledCombobox* w = widget->Fltk();
    // Null can come from either step: no FLTK widget, or a compound whose Create has not run. The
    // subcommands that call this therefore test the result before using it.
    return w ? w->Combo() : nullptr;
}

// The number of items, after the list was changed.
int Changed(Tcl_Interp* interp, MyCombo* c) {
    if (c) c->redraw();
    return Return(interp, "%d", c ? c->size() : 0);
}

// The indices of the items a test picks, each "%d".
template <class Pick> int Indices(Tcl_Interp* interp, MyCombo* c, Pick pick) {
    DynamicString out;
    // The test of c stands in the loop condition, so a missing combo box gives an empty result and
    // no error. For the items red, green, red and a search for red, the indices are 0 and 2.
    for (int i = 0; c && i < c->size(); ++i)
        if (pick(c->text(i))) out.Add("%d", i);
    return out.SetResult(interp);
}

int AddCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return Error(interp, "%s : No data for function!", argv[0]);
    MyCombo* c = ComboOf(cd);
    // argv[0] is the widget and argv[1] the subcommand, so the data starts at 2. Each further
    // argument becomes an item of its own, added without a value.
    for (int i = 2; c && i < argc; ++i) c->add(argv[i], nullptr);
    return Changed(interp, c);
}

int ClearCommand(ClientData cd, Tcl_Interp* interp, int, const char*[]) {
    MyCombo* c = ComboOf(cd);
    if (c) c->clear();
    return Changed(interp, c);
}

int ContainsCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return NeedString(interp, argv);
    // The match is case-sensitive and may lie anywhere in the item. An empty search text is found
    // in every item, so it returns all the indices; FindCommand compares whole texts instead.
    return Indices(interp, ComboOf(cd), [argv](const char* t) { return strstr(t, argv[2]) != nullptr; });
}

int ContentsCommand(ClientData cd, Tcl_Interp* interp, int, const char*[]) {
    MyCombo* c = ComboOf(cd);
    DynamicString out;
    for (int i = 0; c && i < c->size(); ++i) AppendContentsItem(out, c->text(i));
    return out.SetResult(interp);
}

int CountCommand(ClientData cd, Tcl_Interp* interp, int, const char*[]) {
    MyCombo* c = ComboOf(cd);
    return Return(interp, "%d", c ? c->size() : 0);
}

int DeleteCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return ErrorMessage(interp, MSG_INSUFFICIENT_ARGUMENTS, argv[0], argv[1]);
    MyCombo* c = ComboOf(cd);
    // The indices are applied one after the other to the shrinking list. With a, b, c, d, deleting
    // 1 2 removes b and then d, since d has moved to index 2; deleting 2 1 removes c and b.
    // Scripts that mean the original numbers must list the highest first.
    for (int i = 2; c && i < argc; ++i) c->remove(IntegerValue(argv[i]));
    return Changed(interp, c);
}

int InsertCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    // Four words are the minimum: the widget, the subcommand, the position and the text.
    if (argc < 4)
        return Error(interp, "%s : At least a position and data are needed for the %s function!", argv[0], argv[1]);
    if (MyCombo* c = ComboOf(cd)) {
        c->insert(IntegerValue(argv[2]), argv[3]);
        // The redraw is asked for here because this command does not end in Changed; it leaves the
        // result without a count, as replace and sort do.
        c->redraw();
    }
    return TCL_OK;
}

int ReplaceCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 4) return ErrorMessage(interp, MSG_INSUFFICIENT_ARGUMENTS, argv[0], argv[1]);
    if (MyCombo* c = ComboOf(cd)) {
        c->replace(IntegerValue(argv[2]), argv[3]);
        c->redraw();
    }
    return TCL_OK;
}

int FindCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return NeedTarget(interp, argv);
    // strcmp answers 0 for equal texts, so only items equal to the argument in full, case
    // included, are picked.
    return Indices(interp, ComboOf(cd), [argv](const char* t) { return strcmp(t, argv[2]) == 0; });
}

int LoadCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    // This refusal comes before the argument count is looked at and before the file is touched, so
    // a safe interpreter gets the same answer whatever it passes.
    if (RefusedInSafeInterp(interp)) return ErrorMessage(interp, MSG_NOT_IN_SAFE_INTERP, argv[1]);
    if (argc < 3) return ErrorMessage(interp, MSG_NO_FILE_NAME, argv[0], argv[1]);
    MyCombo* c = ComboOf(cd);
    // Only a failed read is an error. Without a combo box nothing is loaded and the command
    // answers a count of 0.
    if (c && !c->load_file(argv[2])) return ErrorMessage(interp, MSG_FILE_NOT_FOUND, argv[0], argv[2]);
    return Changed(interp, c);
}

int SortCommand(ClientData cd, Tcl_Interp*, int, const char*[]) {
    if (MyCombo* c = ComboOf(cd)) {
        c->sort();
        c->redraw();
    }
    return TCL_OK;
}

int DataCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return NeedTarget(interp, argv);
    return TCL_OK;
}

const CommandEntry labeled_combobox_commands[] = {
    configure_row,
    cget_row,
    {"add:ajoute", AddCommand, 1},
    {"clear:vider", ClearCommand, 1},
    {"contains,search", ContainsCommand, 1},
    {"contents,list", ContentsCommand, 1},
    {"count,length:nombre", CountCommand, 1},
    {"delete", DeleteCommand, 1},
    {"insert", InsertCommand, 1},
    {"replace", ReplaceCommand, 1},
    {"find", FindCommand, 1},
    {"load", LoadCommand, 0},
    {"sort", SortCommand, 1},
    {"data", DataCommand, 1},
};

int LabeledComboboxWidgetCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    // The row count comes from the array itself, so a row added to the table needs no change here.
    return DispatchWidgetCommand(cd, interp, argc, argv, labeled_combobox_commands,
                                 TableSize(labeled_combobox_commands));
}

}  // namespace

// ---- The widget object ------------------------------------------------------------------

LabeledComboboxWidget::LabeledComboboxWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : VariableEcho(interp, registry, path, LabeledComboboxWidgetCommand, labeled_combobox_options) {
    width = 200;
    SetClass("LabeledCombobox,Combobox");
}

void LabeledComboboxWidget::Attach(Fl_LabeledCombobox& w) {
    // The callback is requested for release and for Enter; FL_WHEN_CHANGED is left out, so that
    // typing alone does not request it. The widget object travels along as the callback's data.
    w.SetCallback(WidgetCallback, this, FL_WHEN_RELEASE | FL_WHEN_ENTER_KEY);
}

int LabeledComboboxCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<LabeledComboboxWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
