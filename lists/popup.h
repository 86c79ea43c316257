// The Popup command: a pop-up menu object that is no widget (no registry
// entry, bind tags or standard options). Its Tcl command is named exactly
// by its path; the script fills it with items, configures them and shows
// the menu with `popup`, which answers the picked item's number.
//
// The pop-up lives until its command is deleted; it is freed with
// Tcl_EventuallyFree, so that a pick whose script deletes the pop-up (or
// a script run while the menu is shown) finds it still in memory and stops.
// The item array that FLTK shows owns its texts and stays alive until the
// menu has closed, whatever the scripts do meanwhile.
#pragma once
#include <FL/Fl_Menu_Item.H>
#include <tcl.h>

#include <memory>
#include <string>
#include <vector>

#include "core/containers.h"
#include "core/dstrings.h"
#include "lists/menukit.h"

namespace brennic {

class WidgetBase;

// One item of a pop-up: its type and its option texts.
class MenuItem {
public:
    enum Option {
        TITLE, FOREGROUND, FONT, FONTSIZE, COMMAND, VARIABLE, FONTSTYLE, ON, OFF, VALUE, VISIBLE, ENABLED, FLAGS,
        DATA, OPTION_COUNT
    };
    explicit MenuItem(const char* type);

    // The type's row of the item types, -1 for a word that is none.
    static int FindType(const char* word);
    int Type() const { return type_; }
    const char* TypeText() const { return typeText_.c_str(); }
    // Record flags of the type (0 for a terminator, whose record is empty).
    int TypeFlags() const;
    bool IsTerminator() const;

    // configure / cget with the options from argv[3] on.
    int Configure(Tcl_Interp* interp, int argc, const char* argv[]);
    int CGet(Tcl_Interp* interp, int argc, const char* argv[]);
    // 0 stored, 1 not an item option.
    int InitializeValue(const char* option, const char* value);
    const char* CurrentValue(const char* option) const;
    const std::string& Text(Option o) const { return values_[o]; }
    void Set(Option o, const std::string& text) { values_[o] = text; }
    // The on text for a set value, the off text otherwise.
    const std::string& Value(bool set) const { return set ? values_[ON] : values_[OFF]; }
    // The flag words of the flags option ORed ("separator" 0x80, "horizontal" 0x100).
    static int GetFlags(const char* words);

private:
    int type_;
    std::string typeText_;
    std::vector<std::string> values_;
};

class PopupWidget {
public:
    enum Option { X, Y, LABEL, FOREGROUND, FONT, FONTSIZE, FONTSTYLE, DATA, OPTION_COUNT };

    PopupWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    PopupWidget(const PopupWidget&) = delete;
    PopupWidget& operator=(const PopupWidget&) = delete;

    // Creates the Tcl command named by the path.
    void CreateCommand();
    const char* GetName() const { return name_.c_str(); }
    Tcl_Interp* GetInterp() const { return interp_; }
    bool IsDeleted() const { return deleted_; }

    int Configure(Tcl_Interp* interp, int argc, const char* argv[], int first);
    int CGet(Tcl_Interp* interp, int argc, const char* argv[]);
    int Add(MenuItem* item);
    MenuItem* Find(int number) const;
    MenuItem* Find(const char* text) const;
    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& Text(Option o) const { return values_[o]; }

    // The record of an item in the current array (built first when needed).
    Fl_Menu_Item* GetMenu(int number);
    // Shows the menu and waits; the picked number or -1.
    int DisplayMenu();
    // Appends the description of an item as one sub-list.
    void DisplayTable(DynamicString& out, int number);
    // The items' array is built again before it is next used.
    void MarkChanged() { changed_ = true; }
    // Frees a pop-up whose command was never made.
    static void Discard(PopupWidget* popup);
    bool HasParentWindow(const char* name) const;
    // Runs an item's script; its status.
    int Evaluate(const char* script, int number);

    static int PopupCmd(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);

private:
    ~PopupWidget();
    static void Free(char* popup);
    static void DeleteProc(ClientData clientData);
    // Items with a variable take its value (or set it); may run traces.
    void SyncItemsFromVariables();
    // Builds the current array from the items; runs no script.
    void BuildEntryTable();
    void BuildEntry(MenuItemArray& array, int number, MenuItem* item);
    // After a pick: the value bit, the script, then the variables.
    void CallBack(int number);
    void ManageRadioStates();

    Tcl_Interp* interp_;
    HashList<WidgetBase>* registry_;
    std::string name_;
    std::string values_[OPTION_COUNT];
    std::vector<std::unique_ptr<MenuItem>> items_;
    MenuArrayPtr array_;
    bool changed_ = true;
    bool deleted_ = false;
    Tcl_Command token_ = nullptr;
};

}  // namespace brennic
