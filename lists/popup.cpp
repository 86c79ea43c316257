// The Popup command: pop-up menu objects and their items.
#include "lists/popup.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include <cstring>

#include "core/debug.h"
#include "core/dstrings.h"
#include "core/keywords.h"
#include "core/message.h"
#include "core/optionproto.h"
#include "core/substitution.h"
#include "core/widget.h"
#include "core/widgetpath.h"
#include "events/values.h"

namespace brennic {

namespace {

// Implements pop-up menu objects: PopupCommand makes a PopupWidget with its own Tcl command, and
// PopupCmd passes that command's subcommands to the functions in popup_commands. Options of the
// pop-up and its items are kept as text, which BuildEntryTable turns into FLTK records. Showing a
// menu has a fixed order: variables into item values, build, FLTK's own event loop, then CallBack
// for the pick, which runs the script and writes the states back. Scripts and variable traces can
// change or delete the pop-up on the way, so the code tests deleted_ and works on held copies.
const char* const popup_options[] = {
    "x", "y", "label,title,text", "foreground,fg,color", "font", "fontsize", "fontstyle", "data", "",
};

// The row of an option is also the index of its text in an item's values_, the same index that
// TITLE, FONT and the other constants name. Rows and constants must therefore keep the same order;
// popup_options has the same tie to the pop-up's values_.
const char* const item_options[] = {
    "title,label,text", "foreground,fg,color", "font", "fontsize", "command", "variable", "fontstyle",
    "on,onvalue", "off,offvalue", "value", "visible", "enabled", "flags,options", "data", "",
};

// FindType answers the row in this table as the item's type, so the enumeration and
// item_type_flags below must follow the same order.
const char* const item_types[] = {"command", "radio,radiobutton", "check,checkbutton", "terminator",
                                  "submenu,cascade", ""};
enum { TYPE_COMMAND, TYPE_RADIO, TYPE_CHECK, TYPE_TERMINATOR, TYPE_SUBMENU };
// A check item is a toggle: it is no member of any radio group.
const int item_type_flags[] = {0, FL_MENU_RADIO, FL_MENU_TOGGLE, 0, FL_SUBMENU};

// Row n here stands for bit n of item_flag_bits; a new word needs its bit at the same position.
const char* const item_flag_words[] = {"separator,divider,line", "horizontal", ""};
const int item_flag_bits[] = {FL_MENU_DIVIDER, FL_MENU_HORIZONTAL};

// The options of a command line, in pairs from `first`, into the texts of
// a table: 42, 5 or 8 for a bad pair (the pairs before it stay set).
// `itemOrder` checks the hyphen before the value, as the items do.
int ConfigurePairs(Tcl_Interp* interp, int argc, const char* argv[], int first, KeywordTable table,
                   std::string* values, bool itemOrder) {
    for (int i = first; i < argc; i += 2) {
        const char* word = argv[i];
        const bool hyphen = word[0] == '-';
        // The order decides which error a lone last word without a hyphen gives: an item reports
        // the invalid format, the pop-up the lacking value.
        if (itemOrder && !hyphen) return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], word);
        if (i + 1 >= argc) return ErrorMessage(interp, MSG_OPTION_NEEDS_VALUE, argv[0], word);
        if (!hyphen) return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], word);
        int row = FindOptionEntry(word + 1, table);
        if (row < 0) return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[0], word);
        // The text is stored as it comes. Numbers, colours and fonts are converted from it later,
        // when records are built or the menu is shown, so a bad colour name is not reported here.
        values[row] = argv[i + 1];
    }
    return TCL_OK;
}

// The texts of the options named from `first`, each followed by a blank.
int CGetWords(Tcl_Interp* interp, int argc, const char* argv[], int first, KeywordTable table,
              const std::string* values) {
    std::string out;
    for (int i = first; i < argc; ++i) {
        const char* word = argv[i];
        if (word[0] != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], word);
        int row = FindOptionEntry(word + 1, table);
        if (row < 0) return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[0], word);
        out += values[row];
        out += ' ';
    }
    // The result is set only once every option has been found, so an unknown name late in the line
    // yields the error and none of the texts gathered before it.
    Tcl_SetObjResult(interp, Tcl_NewStringObj(out.c_str(), static_cast<int>(out.size())));
    return TCL_OK;
}

PopupWidget* PopupOf(ClientData clientData) { return static_cast<PopupWidget*>(clientData); }

}  // namespace

// ---- Items ------------------------------------------------------------------------

MenuItem::MenuItem(const char* type) : type_(FindType(type)), typeText_(type ? type : ""), values_(OPTION_COUNT) {
    // Until a title is configured the item is labelled with the type word as it was typed, so "add
    // radio" shows "radio".
    values_[TITLE] = typeText_;
    values_[FOREGROUND] = "black";
    values_[FONT] = "helv";
    values_[FONTSIZE] = "10";
    values_[FONTSTYLE] = "normal";
    values_[ON] = "1";
    values_[OFF] = "0";
    // An item counts as set when its value text equals its on text, so with "0" against "1" a new
    // item starts unset.
    values_[VALUE] = "0";
    values_[VISIBLE] = "true";
    values_[ENABLED] = "true";
}

int MenuItem::FindType(const char* word) { return word ? FindOption(word, item_types) : -1; }
// The type is -1 for an unknown word, which must not index the table.
int MenuItem::TypeFlags() const { return type_ >= 0 ? item_type_flags[type_] : 0; }
bool MenuItem::IsTerminator() const { return type_ == TYPE_TERMINATOR; }

int MenuItem::Configure(Tcl_Interp* interp, int argc, const char* argv[]) {
    // Options start at argv[3] both for "add type ..." and for "itemconfigure number ...", so one
    // method serves both commands.
    if (argc <= 3) return ListOptions(interp, argv[0], item_options);
    return ConfigurePairs(interp, argc, argv, 3, item_options, values_.data(), true);
}

int MenuItem::CGet(Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc <= 3) return ListOptions(interp, argv[0], item_options);
    return CGetWords(interp, argc, argv, 3, item_options, values_.data());
}

int MenuItem::InitializeValue(const char* option, const char* value) {
    int row = option ? FindOptionEntry(option, item_options) : -1;
    // An unknown option answers 1 and stores nothing; there is no interpreter here to take a
    // message.
    if (row < 0) return 1;
    values_[static_cast<size_t>(row)] = value ? value : "";
    return 0;
}

const char* MenuItem::CurrentValue(const char* option) const {
    int row = option ? FindOptionEntry(option, item_options) : -1;
    return row < 0 ? nullptr : values_[static_cast<size_t>(row)].c_str();
}

int MenuItem::GetFlags(const char* words) {
    int flags = 0;
    for (const std::string& word : MenuWords(words, ',')) {
        int row = FindOption(word.c_str(), item_flag_words);
        // Unknown words are skipped without an error: "separator,foo" gives just the divider bit.
        if (row >= 0) flags |= item_flag_bits[row];
    }
    return flags;
}

// ---- The pop-up -------------------------------------------------------------------

PopupWidget::PopupWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : interp_(interp), registry_(registry), name_(path) {
    // The label is left empty, and DisplayMenu then shows the menu without a title.
    values_[X] = "100";
    values_[Y] = "100";
    values_[FOREGROUND] = "black";
    values_[FONT] = "helvetica";
    values_[FONTSIZE] = "10";
    values_[FONTSTYLE] = "normal";
}

PopupWidget::~PopupWidget() = default;

void PopupWidget::Free(char* popup) { delete reinterpret_cast<PopupWidget*>(popup); }

// For a pop-up that has no Tcl command yet, and so no DeleteProc that would free it.
void PopupWidget::Discard(PopupWidget* popup) { Tcl_EventuallyFree(popup, Free); }

// From here on the command owns the pop-up: deleting or replacing the command runs DeleteProc,
// which frees the object.
void PopupWidget::CreateCommand() { token_ = Tcl_CreateCommand(interp_, name_.c_str(), PopupCmd, this, DeleteProc); }

void PopupWidget::DeleteProc(ClientData clientData) {
    PopupWidget* popup = PopupOf(clientData);
    popup->token_ = nullptr;
    // Set before the free is requested, because PopupCmd may still hold the object with
    // Tcl_Preserve. A script picked from the menu can delete its own pop-up; the object then stays
    // readable until the release, and the loops and display steps stop on this flag.
    popup->deleted_ = true;
    if (!Tcl_InterpDeleted(popup->interp_)) Debug("Delete %s", popup->name_.c_str());
    Tcl_EventuallyFree(popup, Free);
}

int PopupWidget::Configure(Tcl_Interp* interp, int argc, const char* argv[], int first) {
    int status = ConfigurePairs(interp, argc, argv, first, popup_options, values_, false);
    // Marked even after a failure, since the pairs before the bad one are already stored.
    changed_ = true;
    return status;
}

int PopupWidget::CGet(Tcl_Interp* interp, int argc, const char* argv[]) {
    return CGetWords(interp, argc, argv, 2, popup_options, values_);
}

// Takes ownership of the item. The answer is the new count, one more than the item's own number:
// the first item has number 0 and Add answers 1.
int PopupWidget::Add(MenuItem* item) {
    items_.emplace_back(item);
    changed_ = true;
    return Count();
}

MenuItem* PopupWidget::Find(int number) const {
    // Items are held by pointer, so a result stays good while items_ grows, for instance when a
    // trace adds an item in the middle of a walk.
    return (number >= 0 && number < Count()) ? items_[static_cast<size_t>(number)].get() : nullptr;
}

MenuItem* PopupWidget::Find(const char* text) const { return Find(IntegerValue(text)); }

// Brings item values in line with their variables before a display. An existing variable wins; a
// missing one is created from the item's value, and later items tied to it then read that. With
// two radio items whose on values are "a" and "b" sharing a variable that holds "b", both get the
// value "b", and only the second equals its on text.
void PopupWidget::SyncItemsFromVariables() {
    // Setting a variable runs its traces, which may add items: the walk
    // goes by position and stops when the pop-up is deleted.
    for (int i = 0; i < Count() && !deleted_; ++i) {
        MenuItem* item = Find(i);
        // A copy, because reading or setting the variable can run a trace that reconfigures this
        // very item and changes the option's text.
        std::string variable(item->Text(MenuItem::VARIABLE));
        if (variable.empty() || item->IsTerminator()) continue;
        if (const char* value = Tcl_GetVar(interp_, variable.c_str(), TCL_GLOBAL_ONLY)) {
            item->Set(MenuItem::VALUE, value);
        } else {
            std::string text(item->Text(MenuItem::VALUE));
            Tcl_SetVar(interp_, variable.c_str(), text.c_str(), TCL_GLOBAL_ONLY);
        }
    }
}

void PopupWidget::BuildEntry(MenuItemArray& array, int number, MenuItem* item) {
    if (item->IsTerminator()) {
        // A terminator leaves no record under its own number, so RecordOf answers null for it;
        // callers have to allow for that.
        array.Close();
        return;
    }
    const std::string& title = item->Text(MenuItem::TITLE);
    // The fallback serves the display alone: the option stays empty, and the shortcut below is
    // taken from the title, so it is 0.
    const char* label = title.empty() ? "Item" : title.c_str();
    int flags = item->TypeFlags() | MenuItem::GetFlags(item->Text(MenuItem::FLAGS).c_str());
    if (!BoolValue(item->Text(MenuItem::VISIBLE).c_str())) flags |= FL_MENU_INVISIBLE;
    if (!BoolValue(item->Text(MenuItem::ENABLED).c_str())) flags |= FL_MENU_INACTIVE;
    Fl_Menu_Item& record = array.Add(number, label, flags);
    record.shortcut_ = MenuLabelShortcut(title.c_str());
    record.labeltype_ = GetFontStyle(item->Text(MenuItem::FONTSTYLE).c_str());
    record.labelcolor_ = GetColor(item->Text(MenuItem::FOREGROUND).c_str());
    record.labelfont_ = GetFont(item->Text(MenuItem::FONT).c_str());
    record.labelsize_ = IntegerValue(item->Text(MenuItem::FONTSIZE).c_str());
    // The comparison is between texts, not numbers: with on set to "1", a value of "01" leaves the
    // item unset.
    if (item->Text(MenuItem::VALUE) == item->Text(MenuItem::ON)) {
        // A set radio item clears the others of its group.
        if (record.flags & FL_MENU_RADIO)
            record.setonly();
        else
            record.set();
    } else {
        record.clear();
    }
}

void PopupWidget::BuildEntryTable() {
    auto array = std::make_shared<MenuItemArray>();
    // The position in items_ becomes the record's number, the same one that Find and the Tcl item
    // commands use, so a picked record can be taken back to its item.
    for (int i = 0; i < Count(); ++i) BuildEntry(*array, i, Find(i));
    array->Finish();
    // An array FLTK shows now stays with the display that holds it.
    array_ = array;
    changed_ = false;
}

// Rebuilds only when something changed since the last build. A rebuild replaces array_, so a
// record pointer must not be kept across later calls unless the caller also holds the array.
Fl_Menu_Item* PopupWidget::GetMenu(int number) {
    if (!array_ || changed_) BuildEntryTable();
    return array_->RecordOf(number);
}

namespace {
// Shown on the screen: visible, and its window mapped.
bool IsOnScreen(Fl_Widget* w) {
    // visible_r also asks the parents, so a widget inside a hidden group does not count as shown.
    if (!w || !w->visible_r()) return false;
    // A widget that is itself a window is asked directly, a plain widget through its top-level
    // window.
    Fl_Window* window = w->as_window() ? w->as_window() : w->top_window();
    return window && window->shown();
}
}  // namespace

// Looks up the part of the name before the first blank. If that is a widget, it alone decides,
// even when other windows are on the screen; otherwise one live container on the screen is enough.
bool PopupWidget::HasParentWindow(const char* name) const {
    if (!registry_ || registry_->GetItemsInContainer() == 0) return false;
    std::string head(name ? name : "");
    head = head.substr(0, head.find(' '));
    if (WidgetBase* w = FindWidget(registry_, head.c_str())) return IsOnScreen(w->GetWidget());
    for (HashListIterator<WidgetBase> it(registry_); it; ++it) {
        WidgetBase* w = it.Current();
        if (w && !w->IsDestroyed() && w->IsContainer() && IsOnScreen(w->GetWidget())) return true;
    }
    return false;
}

int PopupWidget::Evaluate(const char* script, int number) {
    MenuItem* item = Find(number);
    std::string text;
    if (!item) {
        // Without an item there is nothing to expand the codes from, so the script runs as
        // written.
        text = script ? script : "";
    } else {
        Fl_Menu_Item* record = array_ ? array_->RecordOf(number) : nullptr;
        // Read from the built array rather than the item's value text: CallBack has already
        // changed the bit there, so %v gives the state after the pick.
        const bool set = record && (record->flags & FL_MENU_VALUE);
        ExpandScriptText(script ? script : "", kCommandTerminators, text,
                         [&](const ScriptPiece& p, std::string& out) {
                             if (p.name.empty()) return false;
                             switch (p.name[0]) {
                             case '%': out += p.name; return true;
                             // Case matters: %D is the data option of the pop-up, %d that of the
                             // item.
                             case 'D': AppendWord(out, values_[DATA], p.quoted); return true;
                             case 'W':
                             case 'w': AppendWord(out, name_, p.quoted); return true;
                             case 'd': AppendWord(out, item->Text(MenuItem::DATA), p.quoted); return true;
                             case 'i': AppendNumber(out, number); return true;
                             case 'l': AppendWord(out, item->Text(MenuItem::TITLE), p.quoted); return true;
                             case 't': AppendWord(out, item->TypeText(), p.quoted); return true;
                             case 'v': AppendWord(out, item->Value(set), p.quoted); return true;
                             case 'x': AppendWord(out, values_[X], p.quoted); return true;
                             case 'y': AppendWord(out, values_[Y], p.quoted); return true;
                             default: return false;
                             }
                         });
    }
    // The expanded text is local and no member is used after the call, so the script may
    // reconfigure the item or delete the pop-up while it runs.
    return Tcl_EvalEx(interp_, text.c_str(), static_cast<int>(text.size()), TCL_EVAL_GLOBAL);
}

// Carries the value bits of the built array back after a pick. All items are visited, not just the
// picked one, because setting a radio item also clears its neighbours.
void PopupWidget::ManageRadioStates() {
    // Holding the array keeps its records alive if a trace run by Tcl_SetVar causes a rebuild
    // during the walk.
    MenuArrayPtr shown = array_;
    for (int i = 0; i < Count() && !deleted_; ++i) {
        MenuItem* item = Find(i);
        Fl_Menu_Item* record = shown ? shown->RecordOf(i) : nullptr;
        // Terminators have no record, nor do items that a trace added after this array was built.
        if (!record) continue;
        std::string value(item->Value((record->flags & FL_MENU_VALUE) != 0));
        const std::string& variable = item->Text(MenuItem::VARIABLE);
        if (variable.empty()) {
            // Items without a variable keep their own value in step, so that
            // the next build shows what the user left (radio neighbours too).
            item->Set(MenuItem::VALUE, value);
        } else {
            std::string name(variable);
            Tcl_SetVar(interp_, name.c_str(), value.c_str(), TCL_GLOBAL_ONLY);
        }
    }
}

// Acts on a pick in three steps: the value bit, the command script, then the states into items and
// variables. FLTK's popup and pulldown calls only answer the picked item and leave its bits alone,
// so the change is made here. Since the variables come last, %v already shows the new state while
// the script runs, but a tied variable still has its earlier value.
void PopupWidget::CallBack(int number) {
    MenuItem* item = Find(number);
    Fl_Menu_Item* record = array_ ? array_->RecordOf(number) : nullptr;
    if (!item || !record) return;
    // Check items toggle, radio items set themselves alone in their group;
    // other items keep their value.
    if (record->flags & FL_MENU_RADIO)
        record->setonly();
    else if (record->flags & FL_MENU_TOGGLE)
        record->flags ^= FL_MENU_VALUE;
    // A copy, since the script may configure a new command for its own item.
    std::string script(item->Text(MenuItem::COMMAND));
    // A failing script is only logged: the states are still written back and DisplayMenu still
    // answers the picked number.
    if (!script.empty() && Evaluate(script.c_str(), number) != TCL_OK)
        Debug("Failed to evaluate command for item %d : %s", number, Tcl_GetStringResult(interp_));
    if (!deleted_) ManageRadioStates();
}

int PopupWidget::DisplayMenu() {
    // Has to come before the build, which sets the value bits from the item values. The traces it
    // runs can delete the pop-up, hence the test that follows.
    SyncItemsFromVariables();
    if (deleted_) return -1;
    // Built afresh at every display, because the values just taken from variables do not set
    // changed_.
    BuildEntryTable();
    // FLTK reads these records while its event loop runs, and scripts run from that loop may
    // replace array_; this second owner keeps them alive until the pick is handled.
    MenuArrayPtr shown = array_;
    const int x = IntegerValue(values_[X].c_str());
    const int y = IntegerValue(values_[Y].c_str());
    const Fl_Menu_Item* picked = nullptr;
    if (!values_[LABEL].empty()) {
        // The title record points into this copy, so configuring a new label while the menu is up
        // does not pull the text away.
        std::string title(values_[LABEL]);
        Fl_Menu_Item record;
        memset(&record, 0, sizeof record);
        record.text = title.c_str();
        record.labelcolor_ = GetColor(values_[FOREGROUND].c_str());
        record.labelfont_ = GetFont(values_[FONT].c_str());
        record.labelsize_ = IntegerValue(values_[FONTSIZE].c_str());
        record.labeltype_ = GetFontStyle(values_[FONTSTYLE].c_str());
        // The titled menu uses pulldown because it takes the title as a record with colour, font,
        // size and style, whereas popup takes only a plain string.
        picked = shown->Records()->pulldown(x, y, 100, 0, nullptr, nullptr, &record, 0);
    } else {
        picked = shown->Records()->popup(x, y, nullptr, nullptr, nullptr);
    }
    // Nothing was picked, or the pop-up was deleted while the menu was up; the test of deleted_ is
    // possible because PopupCmd still holds the object.
    if (deleted_ || !picked) return -1;
    // Asked of the array that was shown, since the picked pointer lies in that block and a newer
    // array would answer -1.
    const int number = shown->NumberAt(picked);
    if (number < 0 || !Find(number)) return -1;
    // The pick's states belong to the array just shown.
    array_ = shown;
    // Lets a "list" from the picked item's script read this array, with the bits of the pick,
    // instead of building a new one. The next display rebuilds anyway.
    changed_ = false;
    CallBack(number);
    return number;
}

void PopupWidget::DisplayTable(DynamicString& out, int number) {
    MenuItem* item = Find(number);
    Fl_Menu_Item* record = GetMenu(number);
    if (!item) return;
    Fl_Menu_Item empty;
    memset(&empty, 0, sizeof empty);
    // A terminator has no record, so it is listed from an all-zero one, with the label "None".
    if (!record) record = &empty;
    out.BeginSubList();
    out.AppendElement("item %d", number);
    out.AppendElement("label %s", record->text ? record->text : "None");
    out.AppendElement("color %s", GetColorName(record->labelcolor_));
    out.AppendElement("font %s", GetFontName(record->labelfont_));
    out.AppendElement("fontsize %d", static_cast<int>(record->labelsize_));
    out.AppendElement("flags %s", GetMenuItemFlagNames(record->flags));
    out.EndSubList();
}

// ---- Subcommands ----------------------------------------------------------------------

namespace {

int ConfigureCmd(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc <= 2) return ListOptions(interp, argv[0], popup_options);
    return PopupOf(cd)->Configure(interp, argc, argv, 2);
}

int CGetCmd(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc <= 2) return ListOptions(interp, argv[0], popup_options);
    return PopupOf(cd)->CGet(interp, argc, argv);
}

int AddCmd(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    PopupWidget* popup = PopupOf(cd);
    if (argc <= 2) return Error(interp, "%s : A type name is required!", argv[0]);
    if (MenuItem::FindType(argv[2]) < 0) return Error(interp, "%s : Item type %s is not supported!", argv[0], argv[2]);
    // Owned here until everything has succeeded: a bad option frees the item and leaves the pop-up
    // without it.
    auto item = std::make_unique<MenuItem>(argv[2]);
    // The item copies the pop-up's styles as they are now, before its own options are applied so
    // that those win. Configuring the pop-up later does not change items already added.
    item->Set(MenuItem::FOREGROUND, popup->Text(PopupWidget::FOREGROUND));
    item->Set(MenuItem::FONT, popup->Text(PopupWidget::FONT));
    item->Set(MenuItem::FONTSIZE, popup->Text(PopupWidget::FONTSIZE));
    item->Set(MenuItem::FONTSTYLE, popup->Text(PopupWidget::FONTSTYLE));
    if (argc > 3 && item->Configure(interp, argc, argv) != TCL_OK) return TCL_ERROR;
    return Return(interp, "%d", popup->Add(item.release()));
}

int ItemCmd(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[], bool set) {
    PopupWidget* popup = PopupOf(cd);
    if (argc <= 2) return Error(interp, "%s : An item identifier must be specified!", argv[0]);
    // Comes before the lookup, so a number without an item also gets the option list rather than
    // an error.
    if (argc == 3) return ListOptions(interp, argv[0], item_options);
    MenuItem* item = popup->Find(argv[2]);
    if (!item) return Error(interp, "%s : Item %s does not exist!", argv[0], argv[2]);
    if (!set) return item->CGet(interp, argc, argv);
    int status = item->Configure(interp, argc, argv);
    // Needed after an error too, as earlier pairs may have been stored; the item itself cannot
    // mark its pop-up.
    popup->MarkChanged();
    return status;
}

int ItemCGetCmd(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return ItemCmd(cd, interp, argc, argv, false);
}
int ItemConfigureCmd(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return ItemCmd(cd, interp, argc, argv, true);
}

int ListCmd(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    PopupWidget* popup = PopupOf(cd);
    DynamicString out;
    if (argc <= 2) {
        for (int i = 0; i < popup->Count(); ++i) popup->DisplayTable(out, i);
    } else {
        for (int i = 2; i < argc; ++i) {
            int number = IntegerValue(argv[i]);
            // Numbers without an item are passed over silently: "list 0 9" on a menu of two items
            // lists item 0 alone.
            if (popup->Find(number)) popup->DisplayTable(out, number);
        }
    }
    return out.AppendResult(interp);
}

int PopupMenuCmd(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    PopupWidget* popup = PopupOf(cd);
    if (!popup->HasParentWindow(popup->GetName())) return Error(interp, "%s : No parent window for popup!", argv[0]);
    if (popup->Count() == 0) return Error(interp, "%s : This menu has no items!", argv[0]);
    // Options given here are stored for good, so "popup -x 50" also places later displays. They
    // are kept even when the grab test below ends the command.
    if (argc > 2 && popup->Configure(interp, argc, argv, 2) != TCL_OK) return TCL_ERROR;
    // A menu shown already (a script run from inside its loop) is not shown twice.
    if (Fl::grab()) {
        Tcl_ResetResult(interp);
        return TCL_OK;
    }
    int picked = popup->DisplayMenu();
    if (picked < 0) {
        // The empty result tells a dismissed menu from a pick of item 0, and it clears anything a
        // trace or script left there.
        Tcl_ResetResult(interp);
        return TCL_OK;
    }
    // Replaces the result of the item's script with the item number. Only the local value is used,
    // because the script may have deleted the pop-up.
    return Return(interp, "%d", picked);
}

const CommandEntry popup_commands[] = {
    {"configure,set,config", ConfigureCmd, 1},
    {"get,cget", CGetCmd, 1},
    {"add", AddCmd, 1},
    {"itemcget,itemget,getitem", ItemCGetCmd, 1},
    {"itemconfig,itemconfigure,setitem", ItemConfigureCmd, 1},
    {"list", ListCmd, 1},
    {"popup", PopupMenuCmd, 1},
};

}  // namespace

int PopupWidget::PopupCmd(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    PopupWidget* popup = PopupOf(clientData);
    if (popup->deleted_) return TCL_OK;
    // The popup subcommand can run scripts that delete this command. The hold puts off the free
    // until Tcl_Release, after which only the local status may be used.
    Tcl_Preserve(popup);
    int status = DispatchSubcommand(popup_commands, TableSize(popup_commands), clientData, interp, argc, argv);
    Tcl_Release(popup);
    return status;
}

int PopupCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    auto* registry = static_cast<HashList<WidgetBase>*>(clientData);
    if (argc <= 1) return ErrorMessage(interp, MSG_NO_WINDOW_PATH, argv[0]);
    if (ValidWidgetName(interp, registry, argv[0], argv[1]) != TCL_OK) return TCL_ERROR;
    auto* popup = new PopupWidget(interp, registry, argv[1]);
    // Options are checked before the command exists, so a bad one leaves no half-made command
    // behind.
    if (popup->Configure(interp, argc, argv, 2) != TCL_OK) {
        PopupWidget::Discard(popup);
        return TCL_ERROR;
    }
    popup->CreateCommand();
    Tcl_SetObjResult(interp, Tcl_NewStringObj(argv[1], -1));
    return TCL_OK;
}

}  // namespace brennic
