// The Listbox command.
#include "lists/listbox.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "events/values.h"

namespace brennic {

// ---- The FLTK side -------------------------------------------------------------

BrowserList::BrowserList(int x, int y, int w, int h, const char* label) : Fl_Multi_Browser(x, y, w, h, label) {}

// Fl_Browser does not free the data pointers of its lines, so they are released here, while the
// base class still holds the lines.
BrowserList::~BrowserList() { ClearItems(); }

Browser::Browser(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : WidgetWrapper<BrowserList>(owner, x, y, w, h, label) {}

int BrowserList::add(const char* text, void*) {
    // The caller's pointer is dropped on purpose: item data is later passed to free, so nothing
    // but copies made by CopyText may be stored.
    AddItem(text, nullptr);
    return 1;
}

// The item owns its copy of the data; the caller keeps its own strings. Null text becomes an empty
// line.
void BrowserList::AddItem(const char* text, const char* data) { Fl_Browser::add(text ? text : "", CopyText(data)); }

void BrowserList::InsertItem(int position, const char* text, const char* data) {
    // No range check is needed, since Fl_Browser::insert puts the line at the start for a position
    // below 1 and at the end for one past the last.
    Fl_Browser::insert(position, text ? text : "", CopyText(data));
}

void BrowserList::RemoveItem(int position) {
    if (position < 1 || position > size()) return;
    // The data goes first, because its pointer can no longer be reached once the line is removed.
    free(Fl_Browser::data(position));
    Fl_Browser::remove(position);
}

void BrowserList::ClearItems() {
    // Items without data hold null, which free accepts. The loop must run before clear, which
    // drops the lines and the pointers in them.
    for (int i = 1; i <= size(); ++i) free(Fl_Browser::data(i));
    Fl_Browser::clear();
}

const char* BrowserList::ItemData(int position) {
    // Null means either a position outside the list or an item without data. A pointer returned
    // below still belongs to the list and is good until the item is removed or its data replaced.
    if (position < 1 || position > size()) return nullptr;
    return static_cast<const char*>(Fl_Browser::data(position));
}

void BrowserList::SetItemData(int position, const char* data) {
    if (position < 1 || position > size()) return;
    // The old copy is freed before the new one is made, so data must not be the pointer that
    // ItemData gave for this same item.
    free(Fl_Browser::data(position));
    Fl_Browser::data(position, CopyText(data));
}

void BrowserList::SetColumnWidths(const char* text) {
    // column_widths keeps the pointer and copies nothing. The browser is first turned to the new
    // array, and the old one, swapped into next, is freed when the method returns, after its last
    // use.
    std::vector<int> next = GetColumnWidths(text);
    column_widths(next.data());
    // The swap keeps the new array where the browser points.
    widths_.swap(next);
}

bool BrowserList::load_file(const char* file, const char* syntax) {
    // The list is emptied before the file is opened, so a failed load leaves it empty.
    ClearItems();
    if (!syntax) {
        // One item per line, without its line end.
        return ReadFileLines(file, 1023, false, [this](const std::string& line) { AddItem(line.c_str(), nullptr); });
    }
    // The syntax is resolved once, and every line then goes through FormatLine with that type
    // before it is added.
    int type = GetSyntaxType(syntax);
    return ReadFileLines(file, 255, true,
                         [this, type](const std::string& line) { AddItem(FormatLine(type, line).c_str(), nullptr); });
}

void BrowserList::ScrollAfterAdd() {
    // autoscroll is a threshold here, not just a switch: with 3, a list of 3 items stays where it
    // is, and a fourth brings the last line to the bottom.
    if (size() > autoscroll) bottomline(size());
}

void BrowserList::ScrollAfterRemove() {
    // In contrast to adding, the value serves as a plain switch here, and a list resting at its
    // top is left there. LabeledListboxPart overrides this with its own rule.
    if (autoscroll != 0 && position() != 0) bottomline(size());
}

// ---- Options -------------------------------------------------------------------

namespace {

// The order must match the rows of listbox_options: StoredText(AUTOSCROLL) and
// StoredText(SEPARATOR) use these numbers to find the stored option texts.
enum ListboxEntry {
    COLUMNCHAR, COLUMNWIDTHS, FORMATCHAR, SIZE, TOPLINE, VALUE, TEXTCOLOR, TEXTFONT, TEXTSIZE, AUTOSCROLL,
    SELECTION, SEPARATOR, SCROLLBARS, LIST, UNIQUE
};

// Font sizes the browser can lay out.
int FontSize(const char* text) { return std::clamp(IntegerValue(text), 1, 1024); }

// A row gives the names, the default, the setter and the getter. "size" and "topline" have a null
// setter, and "separator" is stored text alone, used when items are split.
const KindOption<Browser> listbox_options[] = {
    {"columnchar,cc", "\t", [](Browser& b, const char* t) { b.column_char(t[0]); },
     [](Browser& b, DynamicString& r) -> const char* {
         // A column character of 0, which an empty option text produces, is not appended, so the
         // option reads back as empty.
         if (b.column_char()) r += b.column_char();
         return r;
     }},
    {"columnwidths,cw", "", [](Browser& b, const char* t) { b.SetColumnWidths(t); },
     [](Browser& b, DynamicString& r) -> const char* {
         // The walk ends at the 0 that closes the widths array.
         for (const int* w = b.ColumnWidths().data(); *w; ++w) r.AppendElement("%d", *w);
         return r;
     }},
    {"formatchar,fc", "@", [](Browser& b, const char* t) { b.format_char(t[0]); }},
    {"size,items", "0", nullptr, [](Browser& b, DynamicString& r) { return r.Set("%d", b.size()); }},
    {"topline,tl", "1", nullptr, [](Browser& b, DynamicString& r) { return r.Set("%d", b.topline()); }},
    {"value", "0",
     [](Browser& b, const char* t) {
         // The old selection goes even when the new text is empty or matches nothing. Unlike the
         // labelled list, which selects every match, just the first item containing the text is
         // selected; 0 stands for no match, as lines count from 1.
         b.deselect();
         if (*t) {
             int first = FirstItemContaining(b, t);
             if (first) b.select(first, 1);
         }
     },
     [](Browser& b, DynamicString& r) { return SelectedTexts(b, r, [&b](int i) { return b.selected(i) != 0; }); }},
    {"textcolor,tc", "black", [](Browser& b, const char* t) { b.textcolor(GetColor(t)); },
     [](Browser& b, DynamicString&) { return GetColorName(b.textcolor()); }},
    {"textfont,tf", "helv", [](Browser& b, const char* t) { b.textfont(GetFont(t)); },
     [](Browser& b, DynamicString&) { return GetFontName(b.textfont()); }},
    {"textsize,ts", "12", [](Browser& b, const char* t) { b.textsize(FontSize(t)); },
     [](Browser& b, DynamicString& r) { return r.Set("%d", b.textsize()); }},
    {"autoscroll,as", "1", [](Browser& b, const char* t) { b.autoscroll = IntegerValue(t); },
     [](Browser& b, DynamicString& r) { return r.Set("%d", b.autoscroll); }},
    {"selection", "",
     [](Browser& b, const char* t) {
         // The item joins the selection already there, and a number outside the list changes
         // nothing.
         int n = IntegerValue(t);
         if (ValidItem(b, n)) b.select(n, 1);
     },
     [](Browser& b, DynamicString& r) { return SelectedNumbers(b, r, [&b](int i) { return b.selected(i) != 0; }); }},
    {"separator", "="},
    {"scrollbars,sb", "both", [](Browser& b, const char* t) { b.has_scrollbar(static_cast<uchar>(GetScrollbarUsage(t))); }},
    {"list", "",
     [](Browser& b, const char* t) {
         // Setting the option replaces the items; ClearItems also frees their data, which
         // Fl_Browser::clear alone would leak.
         b.ClearItems();
         b.AddItems(b.GetOwner(), t, "list");
     }},
    {"unique,single", "0", [](Browser& b, const char* t) { b.unique = BoolValue(t); },
     [](Browser& b, DynamicString&) { return BooleanName(b.unique); }},
    {""},
};

// ---- Subcommands ---------------------------------------------------------------

BrowserListOwner* Owner(ClientData cd) { return dynamic_cast<BrowserListOwner*>(static_cast<WidgetBase*>(cd)); }
BrowserList* ListOf(ClientData cd) {
    // Owner casts sideways from WidgetBase to BrowserListOwner, so these subcommands serve both
    // the list box and the labelled one. The cast gives null for a widget without that base.
    BrowserListOwner* owner = Owner(cd);
    return owner ? owner->Items() : nullptr;
}

int AddCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return Error(interp, "%s : No data for function!", argv[0]);
    BrowserListOwner* w = Owner(cd);
    BrowserList* b = w ? w->Items() : nullptr;
    if (!b) return TCL_OK;
    // The separators are copied once and serve for all the arguments of this call.
    std::string separators(w->Separator());
    for (int i = 2; i < argc; ++i) {
        // With the default separator "=", the argument Paris=75 gives an item Paris with the data
        // 75. An argument that splits into no words adds nothing. AddItem copies what it is given,
        // so the words can be freed straight away.
        char* words = Split(argv[i], separators.c_str());
        if (ListLength(words) > 0) b->AddItem(ListIndex(words, 0), ListIndex(words, 1));
        free(words);
    }
    // Scrolling once after the loop is enough, since it depends on nothing but the final size.
    b->ScrollAfterAdd();
    return TCL_OK;
}

int ClearCommand(ClientData cd, Tcl_Interp*, int, const char*[]) {
    if (BrowserList* b = ListOf(cd)) b->ClearItems();
    return TCL_OK;
}

int DataCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return NeedPosition(interp, argv);
    BrowserListOwner* w = Owner(cd);
    BrowserList* b = w ? w->Items() : nullptr;
    if (!b) return TCL_OK;
    std::string separators(w->Separator());
    DynamicString out;
    for (int i = 2; i < argc; ++i) {
        char* words = Split(argv[i], separators.c_str());
        // The number of words chooses the action: "3" reads the data of item 3, while "3=red"
        // stores red there. Both forms may be mixed in one call, and only the reads add to the
        // result.
        int n = ListLength(words);
        int position = n > 0 ? IntegerValue(ListIndex(words, 0)) : 0;
        if (n == 1) {
            // Items without data add nothing.
            if (const char* data = b->ItemData(position)) out.AddString(data);
        } else if (n >= 2) {
            b->SetItemData(position, ListIndex(words, 1));
        }
        free(words);
    }
    return out.SetResult(interp);
}

int DeleteCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return NeedString(interp, argv);
    if (BrowserList* b = ListOf(cd)) {
        // The item is found by its whole text, case included, and the loop stops at the first
        // match, so later duplicates stay. No match is not an error.
        for (int i = 1; i <= b->size(); ++i) {
            if (strcmp(ItemText(*b, i), argv[2]) == 0) {
                b->RemoveItem(i);
                break;
            }
        }
    }
    return TCL_OK;
}

int DeselectCommand(ClientData cd, Tcl_Interp*, int, const char*[]) {
    if (BrowserList* b = ListOf(cd)) b->deselect();
    return TCL_OK;
}

// hide and show: each position inside the list.
template <bool Show> int VisibilityCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return NeedPosition(interp, argv);
    if (BrowserList* b = ListOf(cd)) {
        for (int i = 2; i < argc; ++i) {
            int position = IntegerValue(argv[i]);
            // A position outside the list is passed over, and the arguments after it are still
            // handled.
            if (!ValidItem(*b, position)) continue;
            // Show is a template constant, so the one function gives the command table both its
            // hide and its show entry.
            if (Show)
                b->show(position);
            else
                b->hide(position);
        }
    }
    return TCL_OK;
}

int InsertCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 4)
        return Error(interp, "%s : At least a position and data are needed for the %s function!", argv[0], argv[1]);
    // The separator plays no part here: a text such as Paris=75 stays whole, and the data comes
    // from the optional fifth word.
    if (BrowserList* b = ListOf(cd)) b->InsertItem(IntegerValue(argv[2]), argv[3], argc > 4 ? argv[4] : nullptr);
    return TCL_OK;
}

int LoadCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    // The refusal comes first, before the arguments are counted or the file is opened.
    if (RefusedInSafeInterp(interp)) return ErrorMessage(interp, MSG_NOT_IN_SAFE_INTERP, argv[1]);
    if (argc < 3) return Error(interp, "%s : At least a file name is needed for the %s function!", argv[0], argv[1]);
    BrowserListOwner* w = Owner(cd);
    BrowserList* b = w ? w->Items() : nullptr;
    // The syntax word counts only where the owner loads marked-up text. LabeledListboxWidget
    // answers false, so there the word is ignored and the file is read as plain lines.
    const char* syntax = argc > 3 && w && w->LoadsMarkedUp() ? argv[3] : nullptr;
    // A widget that has no list yet is not an error; only a failed read is reported.
    if (b && !b->load_file(argv[2], syntax))
        return Error(interp, "%s : Unable to open file %s!", argv[0], argv[2]);
    return TCL_OK;
}

int MoveCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 4) return Error(interp, "%s : At least 2 positions are needed for the %s function!", argv[0], argv[1]);
    if (BrowserList* b = ListOf(cd)) {
        int to = IntegerValue(argv[2]);
        int from = IntegerValue(argv[3]);
        if (ValidItem(*b, from) && ValidItem(*b, to)) b->move(to, from);
    }
    return TCL_OK;
}

int PositionCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    BrowserList* b = ListOf(cd);
    if (!b) return TCL_OK;
    // This is the scroll offset in pixels, not a line number; ScrollCommand works with lines.
    if (argc < 3) return Return(interp, "%d", b->position());
    // A negative offset is raised to 0, the top of the list.
    b->position(std::max(0, IntegerValue(argv[2])));
    return TCL_OK;
}

int RemoveCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return NeedPosition(interp, argv);
    if (BrowserList* b = ListOf(cd)) {
        for (int i = 2; i < argc; ++i) b->RemoveItem(IntegerValue(argv[i]));
        b->ScrollAfterRemove();
    }
    return TCL_OK;
}

int SelectCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return NeedPosition(interp, argv);
    if (BrowserList* b = ListOf(cd)) {
        int position = IntegerValue(argv[2]);
        // The optional fourth word is the new state: 0 deselects the item, and without the word it
        // is selected. Other selected items are left as they are.
        if (ValidItem(*b, position)) b->select(position, argc > 3 ? IntegerValue(argv[3]) : 1);
    }
    return TCL_OK;
}

int SelectedCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return NeedPosition(interp, argv);
    BrowserList* b = ListOf(cd);
    int position = IntegerValue(argv[2]);
    // The order of the tests matters: a missing list or a position outside it answers 0 before the
    // browser is asked about the line.
    return Return(interp, "%d", b && ValidItem(*b, position) && b->selected(position) ? 1 : 0);
}

// The order is fixed: ScrollCommand takes index 0 as top, 1 as middle and 2 as bottom. The closing
// empty text is not counted in the 3 it passes.
const char* const scroll_places[] = {"top", "middle", "bottom", ""};

int ScrollCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 4) return Error(interp, "%s : A name and position is needed for the %s function!", argv[0], argv[1]);
    if (argv[2][0] != '-') return Error(interp, "%s : Error in command format at %s", argv[0], argv[2]);
    // The hyphen checked above is skipped, so "-middle" is looked up as "middle" and gives 1.
    int place = FindTextEntry(argv[2] + 1, scroll_places, 3);
    if (place < 0) return Error(interp, "%s : Scroll position %s is not supported!", argv[0], argv[2]);
    BrowserList* b = ListOf(cd);
    if (!b) return TCL_OK;
    int line = IntegerValue(argv[3]);
    if (place == 0)
        b->topline(line);
    else if (place == 1)
        b->middleline(line);
    else
        b->bottomline(line);
    return TCL_OK;
}

int TextCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    // Without a new text the command reads, through the template shared with other lists; with one
    // it replaces the text and leaves the item's data alone.
    if (argc < 4) return ListTextCommand<BrowserListOwner>(cd, interp, argc, argv);
    if (BrowserList* b = ListOf(cd)) {
        int position = IntegerValue(argv[2]);
        if (ValidItem(*b, position)) b->text(position, argv[3]);
    }
    return TCL_OK;
}

int VisibleCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return NeedPosition(interp, argv);
    BrowserList* b = ListOf(cd);
    int position = IntegerValue(argv[2]);
    // Visible means not hidden by the hide subcommand; an item merely scrolled out of view still
    // answers 1.
    return Return(interp, "%d", b && ValidItem(*b, position) && b->visible(position) ? 1 : 0);
}

// Commas separate synonyms, and the names after the colon are the French ones. LabeledListbox
// copies this table and looks for the exact text "add:ajouter", so a change to that row must be
// made there too.
const CommandEntry listbox_commands[] = {
    configure_row,
    cget_row,
    {"add:ajouter", AddCommand, 1},
    {"clear:vider", ClearCommand, 1},
    {"contains,search", ListContainsCommand<BrowserListOwner>, 1},
    {"contents", ListContentsCommand<BrowserListOwner>, 1},
    {"count,length:nombre", ListCountCommand<BrowserListOwner>, 1},
    {"data:contenu", DataCommand, 1},
    {"delete", DeleteCommand, 1},
    {"deselect", DeselectCommand, 1},
    {"find", ListFindCommand<BrowserListOwner>, 1},
    {"hide:cacher,suprimer", VisibilityCommand<false>, 1},
    {"insert:inserer", InsertCommand, 1},
    {"load:charger", LoadCommand, 0},
    {"move:deplacer", MoveCommand, 1},
    {"position", PositionCommand, 1},
    {"remove,delete:enlever", RemoveCommand, 1},
    {"select", SelectCommand, 1},
    {"selected", SelectedCommand, 1},
    {"scroll", ScrollCommand, 1},
    {"show:afficher", VisibilityCommand<true>, 1},
    {"text,replace:texte,remplacer", TextCommand, 1},
    {"visible", VisibleCommand, 1},
};

int ListboxWidgetCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchWidgetCommand(cd, interp, argc, argv, listbox_commands, TableSize(listbox_commands));
}

}  // namespace

// Makes the lookup of ListOf, which is local to this file, available to the list templates used in
// the table above.
BrowserList* ListAccess<BrowserListOwner>::Items(ClientData cd) { return ListOf(cd); }

std::vector<CommandEntry> BrowserListCommands() {
    // The caller gets its own vector and may alter the rows without touching this table.
    return std::vector<CommandEntry>(listbox_commands, listbox_commands + TableSize(listbox_commands));
}

// ---- The widget object -----------------------------------------------------------

ListboxWidget::ListboxWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : ListKind(interp, registry, path, ListboxWidgetCommand, listbox_options) {
    height = 150;
    background = static_cast<int>(GetColor("white"));
    SetClass("List_Browser,Browser");
}

int ListboxWidget::Create(int argc, const char* argv[]) {
    // The base class must succeed first, since the next step needs the FLTK widget. A later
    // configure goes through the option row instead, where the text is read as a number and can
    // set a threshold such as 5.
    if (!ListKind::Create(argc, argv)) return 0;
    // At creation the autoscroll text is a truth value.
    Fltk()->autoscroll = BoolValue(StoredText(AUTOSCROLL));
    return 1;
}

const char* ListboxWidget::Separator() const { return StoredText(SEPARATOR); }

int ListboxCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<ListboxWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
