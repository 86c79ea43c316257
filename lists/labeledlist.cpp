// The LabeledListbox command.
#include "lists/labeledlist.h"

#include <FL/Fl.H>

#include <algorithm>
#include <cstring>

#include "core/callback.h"
#include "events/values.h"

namespace brennic {

// ---- The compound ------------------------------------------------------------------

void LabeledListboxPart::ScrollAfterRemove() {
    // The size is compared with the flag as a number: with 1, at least two items must remain, and
    // with 0, a single one is enough. position() is the scroll offset in pixels, so a list still
    // at its top stays there.
    if (size() > autoscroll && position() != 0) bottomline(size());
}

Fl_LabeledListbox::Fl_LabeledListbox(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : Fl_LabeledTextPart(owner, x, y, w, h, label) {
    // The same orientation and ratio are given again as option texts in the LabeledListboxWidget
    // constructor; keep the two places in step.
    IsVertical(1);
    SetRatio(0.1);
}

void Fl_LabeledListbox::value(const char* text) {
    if (!part_) {
        Fl_LabeledWidget::value(text);
        return;
    }
    // Deselecting first makes the new value replace the selection instead of adding to it.
    part_->deselect();
    // This return is needed because strstr finds an empty text in every string, so the loop below
    // would select the whole list.
    if (!text || !*text) return;
    // Browser lines count from 1 to size(). The search is case-sensitive: "an" selects both banana
    // and orange.
    for (int i = 1; i <= part_->size(); ++i)
        if (strstr(ItemText(*part_, i), text)) part_->select(i, 1);
}

const char* Fl_LabeledListbox::value() {
    if (!part_) return Fl_LabeledWidget::value();
    // The first selected item is the topmost one, whatever order the user selected them in.
    for (int i = 1; i <= part_->size(); ++i)
        if (part_->selected(i)) return ItemText(*part_, i);
    return "";
}

// ---- Own options ----------------------------------------------------------------------

namespace {

using Side = Fl_LabeledListbox;

// The entries follow the order of the rows in labeled_listbox_options, because Separator() looks
// its text up by this number. A row inserted or moved there must be inserted or moved here too.
enum Entry { SEPARATOR, AUTOSCROLL, COLUMNCHAR, COLUMNWIDTHS, FORMATCHAR, SIZE, TOPLINE, SELECTION, SCROLLBARS, LIST };

// The rows act on the list, which exists once the base options built it.
template <class Apply> void OnList(Side& w, Apply apply) {
    if (Listbox* list = w.List()) apply(*list);
}

// "separator" has neither setter nor getter: its text is merely stored and read through
// Separator() when items are added or their data is handled.
const KindOption<Side> labeled_listbox_options[] = {
    {"separator", "="},
    {"autoscroll,as", "1", [](Side& w, const char* t) { OnList(w, [t](Listbox& l) { l.autoscroll = BoolValue(t); }); }},
    {"columnchar,cc", "\t", [](Side& w, const char* t) { OnList(w, [t](Listbox& l) { l.column_char(t[0]); }); },
     [](Side& w, DynamicString& r) -> const char* {
         // An empty option text sets the character to 0; it is left out here, so the option reads
         // back as empty.
         if (w.List() && w.List()->column_char()) r += w.List()->column_char();
         return r;
     }},
    {"columnwidths,cw", "", [](Side& w, const char* t) { OnList(w, [t](Listbox& l) { l.SetColumnWidths(t); }); },
     [](Side& w, DynamicString& r) -> const char* {
         // The widths have no separate count: the array ends with a 0, where the browser stops as
         // well.
         if (w.List())
             for (const int* c = w.List()->ColumnWidths().data(); *c; ++c) r.AppendElement("%d", *c);
         return r;
     }},
    {"formatchar,fc", "@", [](Side& w, const char* t) { OnList(w, [t](Listbox& l) { l.format_char(t[0]); }); }},
    {"size,items", "0", nullptr,
     [](Side& w, DynamicString& r) { return r.Set("%d", w.List() ? w.List()->size() : 0); }},
    {"topline,tl", "1", nullptr,
     [](Side& w, DynamicString& r) { return r.Set("%d", w.List() ? w.List()->topline() : 1); }},
    {"selection", "",
     [](Side& w, const char* t) {
         // This adds to the selection, as nothing is deselected first. Numbers outside the list
         // are ignored.
         OnList(w, [t](Listbox& l) {
             int n = IntegerValue(t);
             if (ValidItem(l, n)) l.select(n, 1);
         });
     },
     [](Side& w, DynamicString& r) -> const char* {
         if (Listbox* l = w.List()) SelectedNumbers(*l, r, [l](int i) { return l->selected(i) != 0; });
         return r;
     }},
    {"scrollbars,sb", "both",
     [](Side& w, const char* t) {
         OnList(w, [t](Listbox& l) { l.has_scrollbar(static_cast<uchar>(GetScrollbarUsage(t))); });
     }},
    {"list", "",
     [](Side& w, const char* t) {
         // Capturing w by reference is fine because OnList calls the function at once and does not
         // keep it.
         OnList(w, [&w, t](Listbox& l) {
             l.ClearItems();
             l.AddItems(w.GetOwner(), t, "list");
         });
     }},
    {""},
};

const std::vector<CommandEntry>& LabeledListboxCommands() {
    // The list box's rows, with the add row's own French name.
    static const std::vector<CommandEntry> rows = [] {
        // The rows are copied before one is renamed, so the list box keeps its own names. The
        // rename depends on the exact text "add:ajouter" in the listbox.cpp table; if that text
        // changes, the row passes through unrenamed.
        std::vector<CommandEntry> r = BrowserListCommands();
        for (CommandEntry& row : r)
            if (strcmp(row.names, "add:ajouter") == 0) row.names = "add:ajoute";
        return r;
    }();
    return rows;
}

int LabeledListboxWidgetCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    const std::vector<CommandEntry>& rows = LabeledListboxCommands();
    // These subcommands find their list through BrowserListOwner, which is why the widget class
    // derives from it. The static vector is not changed once built, so the row pointer stays
    // valid.
    return DispatchWidgetCommand(cd, interp, argc, argv, rows.data(), static_cast<int>(rows.size()));
}

}  // namespace

// ---- The widget object ------------------------------------------------------------------

LabeledListboxWidget::LabeledListboxWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : VariableEcho(interp, registry, path, LabeledListboxWidgetCommand, labeled_listbox_options) {
    width = 200;
    height = 200;
    alignment = GetAlignment("centered");
    BaseOption(BASE_TEXTBACKGROUND, "%s", "white");
    BaseOption(BASE_ORIENTATION, "%s", "vertical");
    BaseOption(BASE_RATIO, "%s", "0.1");
    SetClass("LabeledListbox,Listbox");
}

BrowserList* LabeledListboxWidget::Items() {
    Fl_LabeledListbox* w = Fltk();
    // Null until the compound has made its list; the shared subcommands then do nothing or answer
    // an empty or zero result.
    return w ? w->List() : nullptr;
}

const char* LabeledListboxWidget::Separator() const { return StoredText(SEPARATOR); }

void LabeledListboxWidget::Attach(Fl_LabeledListbox& w) {
    w.SetCallback(WidgetCallback, this, FL_WHEN_RELEASE | FL_WHEN_ENTER_KEY);
}

int LabeledListboxCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<LabeledListboxWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
