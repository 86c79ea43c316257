// MenuEntry: one item of a Menu widget, with options of its own, a Tcl
// command of its own ("<menu path>:<number>"), a Tcl variable it can be tied
// to and a command script run when the user picks it (or `invoke` runs it).
//
// An entry keeps the texts of its 28 options and its own FLTK record
// (flags, shortcut, label font, size, type and colour); the menu copies the
// record into the item array it gives FLTK at every rebuild.
//
// Lifetime: an entry belongs to its menu. Deleting it (the menu's delete,
// the entry's command renamed away, the menu's destruction) retires it at
// once (command and variable trace go) and frees it with Tcl_EventuallyFree,
// so that code running the entry's own script, which holds it with
// Tcl_Preserve, can still look at it afterwards. Every caller that runs a
// script checks IsRetired() (and the menu's state) when it returns.
#pragma once
#include <FL/Fl_Menu_Item.H>
#include <tcl.h>

#include <string>
#include <vector>

#include "core/command.h"

namespace brennic {

class MenuWidget;

class MenuEntry {
public:
    // The entry options, in the order of keyword table 18.
    enum Option {
        ACTIVEBACKGROUND, ACTIVEFOREGROUND, ACCELERATOR, BACKGROUND, BITMAP, CLASS, COLUMNBREAK, COMMAND, FONT,
        FONTSTYLE, FONTSIZE, FOREGROUND, HIDEMARGIN, IMAGE, INDICATORON, LABEL, MENU, OFFVALUE, ONVALUE, OPTION,
        SELECTCOLOR, SELECTIMAGE, STATE, TYPE, UNDERLINE, VALUE, VARIABLE, WIDTH, OPTION_COUNT
    };

    // A new entry of the menu with the item flags of its type and the given
    // number: defaults from the menu's current options, the class and the
    // option database, the record, then its Tcl command.
    MenuEntry(MenuWidget* menu, Tcl_Interp* interp, int flags, int number);
    MenuEntry(const MenuEntry&) = delete;
    MenuEntry& operator=(const MenuEntry&) = delete;

    // Takes the entry out of service (command, trace) and frees it once no
    // caller holds it. A second call does nothing.
    static void Retire(MenuEntry* entry);
    bool IsRetired() const { return retired_; }

    // configure / cget with the options from argv[3] on (argv[2] is the
    // entry number or the item type).
    int Configure(Tcl_Interp* interp, int argc, const char* argv[]);
    int CGet(Tcl_Interp* interp, int argc, const char* argv[]);
    // One option: 0 for no value, 4 for a name that is no entry option,
    // else stored and applied, 3.
    int SetValue(const char* option, const char* value);
    // The stored text, or none for a name that is no entry option.
    const char* GetValue(const char* option) const;

    // Runs the command script, %-expanded, at global level: its status and
    // result (TCL_OK and the empty result for no script).
    int Evaluate();
    // The value bit from the menu's item array, then the variable and the
    // value option from the bit.
    void SyncValueAndVariable();

    const char* GetName() const { return name_.c_str(); }
    const char* GetId() const { return id_.c_str(); }
    int Number() const { return number_; }
    MenuWidget* GetMenu() const { return menu_; }
    const char* GetVariable() const { return values_[VARIABLE].c_str(); }
    const char* GetClass() const { return values_[CLASS].c_str(); }
    const char* GetLabelText() const { return values_[LABEL].c_str(); }
    bool IsTerminator() const { return (record_.flags & 0x1000) != 0; }
    // The entry's own record (its label is the label option).
    const Fl_Menu_Item& Record() const { return record_; }
    void SetFlag(int bit, bool on);

    // "RadioButton", "Invisible", "CheckButton", "Separator" or "Command".
    static const char* TypeName(int flags);
    // The widget command of an entry: "<entry> configure|cget ...".
    static int EntryCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);

private:
    ~MenuEntry();
    static void Free(char* entry);
    static void DeleteProc(ClientData clientData);
    static char* TraceProc(ClientData clientData, Tcl_Interp* interp, const char* name1, const char* name2,
                           int flags);

    void SetClass(const char* text);
    void ApplyDatabase();
    void SetLabel(const char* text, bool detectShortcut);
    void TieVariable(const char* name);
    void Untie();
    // Tells the menu's item array of a new value bit (no rebuild).
    void ReflectValue();

    Fl_Menu_Item record_;
    std::vector<std::string> values_;
    std::string name_;
    std::string id_;
    int number_ = 0;
    Tcl_Interp* interp_;
    MenuWidget* menu_;
    Tcl_Command token_ = nullptr;
    std::string traced_;         // the variable the trace is on, "" for none
    bool retired_ = false;
    bool inDefaults_ = false;
};

// The item types of the menu's add and insert.
enum MenuItemType {
    ITEM_CASCADE, ITEM_CHECKBUTTON, ITEM_COMMAND, ITEM_RADIOBUTTON, ITEM_SEPARATOR, ITEM_SPACER, ITEM_TERMINATOR,
    ITEM_INVISIBLE, ITEM_TYPE_COUNT
};
// The rows (for the abbreviation lookup and the listing) and the flags of each.
const CommandEntry* MenuItemTypes();
int MenuItemTypeFlags(int type);

}  // namespace brennic
