// The Menu command: the menu widget, its entry table, the rebuild of FLTK's
// item array and the menu's subcommands.
#include "lists/menu.h"

#include <FL/Fl.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Button.H>

#include <cstdint>
#include <cstring>

#include "core/debug.h"
#include "core/keywords.h"
#include "core/message.h"
#include "core/optionproto.h"
#include "core/wrapper.h"
#include "events/values.h"
#include "lists/menuentry.h"

namespace brennic {

namespace {

// Entries are kept by number in entries_, while order_ holds the same numbers in display order.
// Subcommands look an entry up by number and change it, and additions and removals end in
// UpdateMenu, which builds a new FLTK item array from both. Each record in that array carries its
// entry number instead of a pointer, and MenuEntryCallback turns the number back into an entry
// when the user picks an item. Configuring an entry or running its script can remove the entry or
// the whole menu, so such calls are bracketed by Tcl_Preserve or a dispatch guard and followed by
// fresh checks.
const char* const menu_types[] = {"menu", "button", "menubar", ""};
// Create switches on the row found in menu_types, so both lists must keep the same order.
enum { TYPE_MENU, TYPE_BUTTON, TYPE_MENUBAR };

const char* const listitem_options[] = {"all", "index", "items", ""};
enum { LIST_ALL, LIST_INDEX, LIST_ITEMS };

// The client data was stored as a WidgetBase pointer, so it must be cast back to that type before
// going down to MenuWidget.
MenuWidget* MenuOf(ClientData clientData) { return static_cast<MenuWidget*>(static_cast<WidgetBase*>(clientData)); }

// The entry named by argv[2] (leading integer), or none with the message.
MenuEntry* FindMenuEntry(MenuWidget* menu, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc <= 2) {
        Error(interp, "%s: An index value is required for the %s function!", argv[0], argv[1]);
        return nullptr;
    }
    int number = IntegerValue(argv[2]);
    if (number < 0 || number > menu->NextNumber()) {
        Error(interp, "%s: Index %s does not exist!", argv[0], argv[2]);
        return nullptr;
    }
    // A number inside the range can still be unused, for example after its entry was deleted; that
    // gives "not found" instead of "does not exist".
    MenuEntry* entry = menu->GetMenuItem(number);
    if (!entry) Error(interp, "%s: Index %s not found!", argv[0], argv[2]);
    return entry;
}

// The description of one entry, from the record FLTK shows.
void DescribeEntry(MenuWidget* menu, MenuEntry* entry, DynamicString& out) {
    Fl_Menu_Item empty;
    memset(&empty, 0, sizeof empty);
    const Fl_Menu_Item* record = menu->GetMenuTableEntry(entry->Number());
    // Terminators get no record of their own in UpdateMenu, and no records exist before the first
    // rebuild. The zeroed record stands in for both, and its null text is printed as "Null".
    if (!record || entry->IsTerminator()) record = &empty;
    std::string flags(GetMenuItemFlagNames(record->flags));
    std::string style(GetFontStyleName(static_cast<Fl_Labeltype>(record->labeltype_)));
    std::string font(GetFontName(record->labelfont_));
    out.AppendElement("%s: Label \"%s\" Shortcut %lu Flags %s Style %s Font %s Size %d Color %s", entry->GetName(),
                      record->text ? record->text : "Null", static_cast<unsigned long>(record->shortcut_),
                      flags.c_str(), style.c_str(), font.c_str(), static_cast<int>(record->labelsize_),
                      GetColorName(record->labelcolor_));
}

// These subcommands are accepted so that scripts using them keep running; they change nothing and
// leave an empty result.
int IgnoredCommand(ClientData, Tcl_Interp* interp, int, const char**) {
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// Makes an entry of a type, configures it from `first` on and adds it
// (before the entry numbered `before`, or at the end).
int AddItem(MenuWidget* menu, Tcl_Interp* interp, int argc, const char* argv[], const char* typeWord, int first,
            int before) {
    const CommandEntry* row = FindEntry(typeWord, MenuItemTypes(), ITEM_TYPE_COUNT);
    if (!row) return ErrorMessage(interp, MSG_COMMAND_NOT_SUPPORTED, typeWord);
    // The distance from the table start is the type number, so the rows of MenuItemTypes() must
    // follow the order of the ITEM_ constants.
    const int type = static_cast<int>(row - MenuItemTypes());
    if (type == ITEM_SEPARATOR) {
        // A separator is a divider flag on an existing entry, so it gets no number and the result
        // stays empty. In an empty menu it has no effect.
        if (MenuEntry* last = menu->LastEntry()) {
            last->SetFlag(FL_MENU_DIVIDER, true);
            menu->UpdateMenu();
        }
        Tcl_ResetResult(interp);
        return TCL_OK;
    }
    // Until Add below, the menu does not know this entry, so an early return has to retire it
    // here.
    auto* entry = new MenuEntry(menu, interp, MenuItemTypeFlags(type), -1);
    if (type != ITEM_TERMINATOR) {
        // These defaults are set before Configure runs, so options given by the caller can still
        // replace them.
        if (type == ITEM_SPACER) {
            entry->SetValue("label", "");
            entry->SetValue("width", "8");
        }
        // Configure reads its options from word 3.
        std::vector<const char*> words(argv, argv + argc);
        // For add, first is 3 and nothing is erased. For insert it is 4, which drops the position:
        // "m insert TYPE 2 -label X" becomes "m insert TYPE -label X".
        words.erase(words.begin() + 3, words.begin() + first);
        // The ending null is not counted in the argument count passed to Configure, as usual for
        // an argv array.
        words.push_back(nullptr);
        // The entry may be retired during Configure. Preserving it keeps its memory valid for the
        // IsRetired check that follows.
        Tcl_Preserve(entry);
        int status = entry->Configure(interp, static_cast<int>(words.size()) - 1, words.data());
        bool gone = entry->IsRetired();
        // Configure can succeed while the entry or the menu has gone away. Nothing is added then,
        // and the status is still TCL_OK.
        if (status != TCL_OK || gone || menu->IsDestroyed()) {
            MenuEntry::Retire(entry);
            Tcl_Release(entry);
            return status != TCL_OK ? TCL_ERROR : TCL_OK;
        }
        Tcl_Release(entry);
    }
    // The name is copied before the entry is handed to the menu, so the result does not depend on
    // the entry after the rebuild.
    std::string name(entry->GetName());
    menu->Add(entry, before);
    Tcl_SetObjResult(interp, Tcl_NewStringObj(name.c_str(), -1));
    return TCL_OK;
}

int AddCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc <= 2) return ListCommands(interp, argv[1], MenuItemTypes(), ITEM_TYPE_COUNT);
    return AddItem(MenuOf(clientData), interp, argc, argv, argv[2], 3, -1);
}

int InsertCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    MenuWidget* menu = MenuOf(clientData);
    if (argc <= 2) return ListCommands(interp, argv[1], MenuItemTypes(), ITEM_TYPE_COUNT);
    if (argc == 3) return Error(interp, "%s An index value is required for the %s function!", argv[0], argv[1]);
    int number = IntegerValue(argv[3]);
    // The position is the number of an existing entry, not an offset into the menu. AddItem puts
    // the new entry in front of it.
    if (!menu->GetMenuItem(number)) return Error(interp, "%s: Menu item %d does not exist!", argv[0], number);
    return AddItem(menu, interp, argc, argv, argv[2], 4, number);
}

int DeleteCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    MenuWidget* menu = MenuOf(clientData);
    MenuEntry* entry = FindMenuEntry(menu, interp, argc, argv);
    if (!entry) return TCL_ERROR;
    menu->Delete(entry->Number(), 1);
    Tcl_ResetResult(interp);
    return TCL_OK;
}

int GetEntryCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    MenuEntry* entry = FindMenuEntry(MenuOf(clientData), interp, argc, argv);
    if (!entry) return TCL_ERROR;
    return entry->CGet(interp, argc, argv);
}

int SetEntryCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    MenuEntry* entry = FindMenuEntry(MenuOf(clientData), interp, argc, argv);
    if (!entry) return TCL_ERROR;
    // Configure may lead to the entry being deleted; the preserve delays freeing it until the call
    // has returned.
    Tcl_Preserve(entry);
    int status = entry->Configure(interp, argc, argv);
    Tcl_Release(entry);
    return status;
}

int InvokeCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    MenuEntry* entry = FindMenuEntry(MenuOf(clientData), interp, argc, argv);
    if (!entry) return TCL_ERROR;
    return entry->Evaluate();
}

int IndexCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    MenuWidget* menu = MenuOf(clientData);
    if (argc <= 2) return Error(interp, "%s: Label text is required for the %s function!", argv[0], argv[1]);
    // The list is built aside and becomes the result only when every label was found, so a failed
    // call returns no partial list.
    Tcl_Obj* numbers = Tcl_NewListObj(0, nullptr);
    for (int i = 2; i < argc; ++i) {
        MenuEntry* found = nullptr;
        // The search follows the display order, so of several entries with a matching label the
        // topmost one is reported.
        for (int number : menu->Order()) {
            MenuEntry* entry = menu->GetMenuItem(number);
            if (entry && MenuLabelMatches(entry->GetLabelText(), argv[i])) {
                found = entry;
                break;
            }
        }
        if (!found) {
            // The new list has no other owner yet, so this releases it before the error return.
            Tcl_DecrRefCount(numbers);
            return Error(interp, "%s: An item with the text %s is not part of this menu!", argv[0], argv[i]);
        }
        Tcl_ListObjAppendElement(interp, numbers, Tcl_NewIntObj(found->Number()));
    }
    Tcl_SetObjResult(interp, numbers);
    return TCL_OK;
}

int ListItemsCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    MenuWidget* menu = MenuOf(clientData);
    if (argc <= 2) return ListOptions(interp, argv[0], listitem_options);
    // The leading dash is optional: "-all" and "all" select the same listing.
    const char* word = argv[2][0] == '-' ? argv[2] + 1 : argv[2];
    DynamicString out;
    switch (FindOption(word, listitem_options)) {
    case LIST_ALL:
        for (int number : menu->Order())
            if (MenuEntry* entry = menu->GetMenuItem(number)) DescribeEntry(menu, entry, out);
        break;
    case LIST_INDEX:
        if (argc < 4) return Error(interp, "%s: At least one index is required for the %s option!", argv[0], argv[2]);
        for (int i = 3; i < argc; ++i) {
            int number = IntegerValue(argv[i]);
            MenuEntry* entry = menu->GetMenuItem(number);
            // One unknown index ends the whole command, and the descriptions gathered so far are
            // dropped.
            if (!entry) return Error(interp, "%s: Index %d does not exist!", argv[0], number);
            DescribeEntry(menu, entry, out);
        }
        break;
    case LIST_ITEMS:
        for (int number : menu->Order())
            if (MenuEntry* entry = menu->GetMenuItem(number)) out.AddString(entry->GetName());
        break;
    default:
        return ErrorMessage(interp, MSG_COMMAND_NOT_SUPPORTED, word);
    }
    return out.SetResult(interp);
}

int TypeCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    MenuWidget* menu = MenuOf(clientData);
    if (argc <= 2) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj(menu->MenuType(), -1));
        return TCL_OK;
    }
    MenuEntry* entry = menu->GetMenuItem(IntegerValue(argv[2]));
    if (!entry) return Error(interp, "%s: Menu item %s does not exist!", argv[0], argv[2]);
    const Fl_Menu_Item* record = menu->GetMenuTableEntry(entry->Number());
    // The record FLTK shows is preferred. The entry's own flags are used when there is no such
    // record, as before the widget exists, and a terminator counts as having no flags.
    int flags = entry->IsTerminator() ? 0 : (record ? record->flags : entry->Record().flags);
    Tcl_SetObjResult(interp, Tcl_NewStringObj(GetMenuEntryTypeName(flags), -1));
    return TCL_OK;
}

// The first column lists the accepted spellings of a subcommand, separated by commas; all
// spellings in a row run the same function.
const CommandEntry menu_commands[] = {
    {"configure,set", WidgetBase::ConfigureCommand, 1},
    {"cget,get", WidgetBase::CGetCommand, 1},
    {"activate", IgnoredCommand, 1},
    {"add", AddCommand, 1},
    {"clone", IgnoredCommand, 1},
    {"delete", DeleteCommand, 1},
    {"getentry,entrycget,itemcget,itemget,entryget", GetEntryCommand, 1},
    {"setentry,entryconfigure,itemconfigure,itemset,entryset", SetEntryCommand, 1},
    {"index", IndexCommand, 1},
    {"insert", InsertCommand, 1},
    {"invoke", InvokeCommand, 1},
    {"listitems", ListItemsCommand, 1},
    {"post", IgnoredCommand, 1},
    {"postcascade", IgnoredCommand, 1},
    {"type", TypeCommand, 1},
    {"unpost", IgnoredCommand, 1},
    {"yposition", IgnoredCommand, 1},
};

int MenuWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchWidgetCommand(clientData, interp, argc, argv, menu_commands, TableSize(menu_commands));
}

}  // namespace

// ---- The widget -----------------------------------------------------------------

MenuWidget::MenuWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetBase(interp, registry, path, MenuWidgetCommand) {
    // These are starting values; Create runs Configure before it builds the widget, so options
    // given there can replace them. The width starts as the parent's, when there is a parent.
    values_[DISABLEDFOREGROUND] = "gray";
    values_[TAKEFOCUS] = GetAppMessage(MSG_WORD_FALSE);
    values_[TYPE] = "menubar";
    x = 0;
    y = 0;
    height = 30;
    if (WidgetBase* parent = GetParent()) width = parent->width;
    // The table is registered with its names array, which SetTableOption and GetTableOption
    // compare by address to recognise the menu's own options.
    GetOptionList()->Add(new OptionTable(menu_options));
    SetClass("Menu");
}

MenuWidget::~MenuWidget() {
    std::map<int, MenuEntry*> entries;
    // The map is emptied before entries are retired, so a lookup made during the retirement finds
    // nothing instead of a half-removed entry.
    entries.swap(entries_);
    order_.clear();
    for (auto& e : entries) MenuEntry::Retire(e.second);
}

// Gives null while there is no FLTK widget, which is how UpdateMenu knows that there is nothing to
// rebuild yet.
Fl_Menu_* MenuWidget::Menu() const { return dynamic_cast<Fl_Menu_*>(GetWidget()); }

int MenuWidget::Create(int argc, const char* argv[]) {
    // Options are read first because the type option decides which FLTK class is built, and the
    // geometry and label are passed to its constructor.
    if (Configure(GetInterp(), argc, argv) != TCL_OK) return 0;
    switch (FindOption(values_[TYPE].c_str(), menu_types)) {
    case TYPE_MENU:
        new WidgetWrapper<Fl_Choice>(this, x, y, width, height, GetLabel());
        break;
    case TYPE_BUTTON:
        new WidgetWrapper<Fl_Menu_Button>(this, x, y, width, height, GetLabel());
        break;
    case TYPE_MENUBAR:
        new WidgetWrapper<Fl_Menu_Bar>(this, x, y, width, height, GetLabel());
        break;
    default:
        Debug("%s", FormatMessage(MSG_MENU_TYPE_UNKNOWN, values_[TYPE].c_str()).c_str());
        return 0;
    }
    // The wrappers above are created with this object as owner and not stored here, so success is
    // judged by whether the widget can now be reached.
    Fl_Widget* w = GetWidget();
    if (!w || IsDestroyed()) return 0;
    if (w->visible()) w->redraw();
    return 1;
}

int MenuWidget::SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) {
    if (table.names != menu_options) return WidgetBase::SetTableOption(table, entry, name, value);
    // An empty value leaves the old one in place and returns 0. A stored value returns 3 and a row
    // outside the table 4; InitializeValue uses the same codes.
    if (!value || !*value) return 0;
    if (entry < 0 || entry >= OPTION_COUNT) return 4;
    values_[entry] = value;
    return 3;
}

const char* MenuWidget::GetTableOption(const OptionTable& table, int entry, const char* name) {
    if (table.names != menu_options) return WidgetBase::GetTableOption(table, entry, name);
    return (entry >= 0 && entry < OPTION_COUNT) ? values_[entry].c_str() : nullptr;
}

int MenuWidget::InitializeValue(const char* name, const char* value) {
    if (!value || !*value) return 0;
    // The row in menu_options is also the index into values_, so the option table and the option
    // constants must stay in step.
    int entry = FindOptionEntry(name, menu_options);
    if (entry < 0) return 4;
    values_[entry] = value;
    return 3;
}

const char* MenuWidget::GetCurrentValue(const char* name) {
    int entry = FindOptionEntry(name, menu_options);
    return entry < 0 ? nullptr : values_[entry].c_str();
}

std::string MenuWidget::StandardValue(const char* name) {
    const char* value = GetCurrentStandardValue(name);
    return value ? value : "";
}

MenuEntry* MenuWidget::GetMenuItem(int number) const {
    auto it = entries_.find(number);
    return it == entries_.end() ? nullptr : it->second;
}

MenuEntry* MenuWidget::LastEntry() const { return order_.empty() ? nullptr : GetMenuItem(order_.back()); }

Fl_Menu_Item* MenuWidget::GetMenuTableEntry(int number) const {
    // There is no array before the first rebuild with a live widget, so callers must be ready for
    // null.
    return array_ ? array_->RecordOf(number) : nullptr;
}

void MenuWidget::Add(MenuEntry* entry, int before) {
    const int number = entry->Number();
    // Keeps nextNumber_ above the numbers added so far: adding entry 7 while it is 3 raises it to
    // 8. Deleting an entry does not lower it.
    if (number >= nextNumber_) nextNumber_ = number + 1;
    if (MenuEntry* old = GetMenuItem(number)) {
        // A different entry under the same number is removed first, from order_ as well, so that
        // the number is not listed twice.
        if (old != entry) Delete(number, 1);
    }
    entries_[number] = entry;
    // With order {1, 4, 2} and before 2, entry 5 gives {1, 4, 5, 2}. A number that is not in the
    // list leaves the position at the end.
    auto at = order_.end();
    if (before >= 0) {
        for (auto it = order_.begin(); it != order_.end(); ++it)
            if (*it == before) at = it;
    }
    order_.insert(at, number);
    UpdateMenu();
}

int MenuWidget::Delete(int number, int destroy) {
    auto it = entries_.find(number);
    if (it == entries_.end()) return 0;
    MenuEntry* entry = it->second;
    entries_.erase(it);
    for (auto o = order_.begin(); o != order_.end(); ++o) {
        if (*o == number) {
            order_.erase(o);
            break;
        }
    }
    // The menu is rebuilt before the entry is retired, so the array FLTK now shows no longer has a
    // record for it. With destroy 0 the entry is left to the caller.
    UpdateMenu();
    if (destroy) MenuEntry::Retire(entry);
    return 1;
}

void MenuWidget::RetireArrays() {
    // While a menu is open FLTK's menu windows point into the arrays shown
    // so far; they go once no menu holds the pointer grab.
    if (!Fl::grab()) retired_.clear();
}

void MenuWidget::UpdateMenu() {
    Fl_Menu_* widget = Menu();
    // Changes made before the widget exists stay in entries_ and order_ and are shown by the first
    // rebuild after that.
    if (!widget || IsDestroyed()) return;
    // A new array is built each time instead of changing the shown one, because an open menu may
    // still be reading it.
    auto array = std::make_shared<MenuItemArray>();
    for (int number : order_) {
        MenuEntry* entry = GetMenuItem(number);
        if (!entry) continue;
        // A terminator closes the current submenu and adds no numbered record, so positions in the
        // array can differ from positions in order_.
        if (entry->IsTerminator()) {
            array->Close();
            continue;
        }
        const Fl_Menu_Item& own = entry->Record();
        Fl_Menu_Item& record = array->Add(number, entry->GetLabelText(), own.flags);
        record.shortcut_ = own.shortcut_;
        record.callback_ = MenuEntryCallback;
        // The number travels in the pointer-sized user data. If an old array reports a pick of a
        // deleted entry, the lookup finds nothing, where a stored pointer would dangle.
        record.user_data_ = reinterpret_cast<void*>(static_cast<intptr_t>(number));
        record.labeltype_ = own.labeltype_;
        record.labelfont_ = own.labelfont_;
        record.labelsize_ = own.labelsize_;
        record.labelcolor_ = own.labelcolor_;
    }
    array->Finish();
    // An option menu keeps showing the item it showed.
    const int chosen = widget->value();
    // FLTK keeps this pointer without copying the records, so the array must live as long as the
    // widget shows it. The call also resets the widget's value, which is why that was read
    // beforehand.
    widget->menu(array->Records());
    // The last record is left out of the range: with a Count() of 4, positions 0 to 2 are
    // restored.
    if (chosen >= 0 && chosen < array->Count() - 1) widget->value(chosen);
    // Older arrays are cleared before the current one joins them, so the array just replaced
    // survives at least until the next rebuild.
    RetireArrays();
    if (array_) retired_.push_back(array_);
    array_ = array;
    widget->redraw();
}

void MenuWidget::SyncValuesAndVariables() {
    // Works on a copy because syncing an entry may change the menu and with it order_. Each number
    // is looked up again for the same reason.
    std::vector<int> numbers(order_);
    for (int number : numbers) {
        if (IsDestroyed()) return;
        if (MenuEntry* entry = GetMenuItem(number)) entry->SyncValueAndVariable();
    }
}

void MenuEntryCallback(Fl_Widget* w, void* data) {
    // FLTK passes just the widget; its wrapper leads back to the menu object. A widget without a
    // wrapper or with another kind of owner is ignored.
    auto* ops = dynamic_cast<WrapperOps*>(w);
    auto* menu = ops ? dynamic_cast<MenuWidget*>(ops->GetOwner()) : nullptr;
    if (!menu || menu->IsDestroyed()) return;
    const int number = static_cast<int>(reinterpret_cast<intptr_t>(data));
    WidgetBase::Dispatch guard(menu);
    // A pick can change more than one item, as with radio items, so all entries are synced before
    // the script runs and can read their variables.
    menu->SyncValuesAndVariables();
    // Syncing may destroy the menu; from here on it must not be touched unless the guard still
    // reports it alive.
    if (!guard.Alive()) return;
    // The entry is looked up only now, since syncing may have deleted it.
    MenuEntry* entry = menu->GetMenuItem(number);
    if (!entry) return;
    // The script may delete its own entry, whose name is still needed for the error message below.
    Tcl_Preserve(entry);
    // Fetched before the script runs, because the menu may be gone afterwards.
    Tcl_Interp* interp = menu->GetInterp();
    // FLTK has no use for a Tcl status, so a script error is reported through Debug instead of
    // being returned.
    if (entry->Evaluate() != TCL_OK)
        Debug("%s", FormatMessage(MSG_SCRIPT_ERROR, entry->GetName(), Tcl_GetStringResult(interp)).c_str());
    Tcl_Release(entry);
}

int MenuCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateWidget(static_cast<HashList<WidgetBase>*>(clientData), interp, argc, argv,
                        [](Tcl_Interp* i, HashList<WidgetBase>* r, const char* path) -> WidgetBase* {
                            return new MenuWidget(i, r, path);
                        });
}

}  // namespace brennic
