// The Menu command: a menu bar, a menu button or an option menu (by its
// type option, read once at creation) whose items are MenuEntry objects
// added one by one from the script.
//
// Entries are numbered when they are made and keep their number (and so
// their name and command) for life; numbers are never given twice. The
// menu keeps the entries in display order; `insert` puts a new entry before
// the one it names. After every change the item array is built afresh from
// the entries in that order and handed to FLTK; an array that FLTK may
// still show (a menu is open) is kept until the menu has closed.
#pragma once
#include <FL/Fl_Menu_.H>

#include <map>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/widget.h"
#include "lists/menukit.h"

namespace brennic {

class MenuEntry;

class MenuWidget : public WidgetBase {
public:
    MenuWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    ~MenuWidget() override;

    int Create(int argc, const char* argv[]) override;
    int InitializeValue(const char* name, const char* value) override;
    const char* GetCurrentValue(const char* name) override;
    int SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) override;
    const char* GetTableOption(const OptionTable& table, int entry, const char* name) override;

    // The FLTK menu, none before Create and after destruction.
    Fl_Menu_* Menu() const;

    // A new entry goes at the end, or before the entry numbered `before`.
    void Add(MenuEntry* entry, int before = -1);
    // Takes the entry of that number out and rebuilds; retires it too when
    // `destroy` is set. 0 when there is no such entry.
    int Delete(int number, int destroy);
    // Rebuilds FLTK's item array from the entries.
    void UpdateMenu();

    MenuEntry* GetMenuItem(int number) const;
    // The entry's record in the array FLTK shows now (where FLTK keeps the
    // check and radio states the user left), or none.
    Fl_Menu_Item* GetMenuTableEntry(int number) const;
    void SyncValuesAndVariables();
    int GetItemsInContainer() const { return static_cast<int>(entries_.size()); }
    // The number the next entry gets.
    int NextNumber() const { return nextNumber_; }
    // The numbers in display order.
    const std::vector<int>& Order() const { return order_; }
    // The entry shown last, none for an empty menu.
    MenuEntry* LastEntry() const;
    // A copy of a standard option's current text (entry defaults).
    std::string StandardValue(const char* name);
    const char* MenuType() const { return values_[TYPE].c_str(); }

    enum Option { DISABLEDFOREGROUND, TAKEFOCUS, POSTCOMMAND, TYPE, OPTION_COUNT };

private:
    void RetireArrays();

    std::string values_[OPTION_COUNT];
    std::map<int, MenuEntry*> entries_;
    std::vector<int> order_;
    int nextNumber_ = 0;
    MenuArrayPtr array_;               // the array FLTK shows
    std::vector<MenuArrayPtr> retired_;  // earlier arrays an open menu may show
};

// The FLTK callback of every entry's record: the number in the record's data.
void MenuEntryCallback(Fl_Widget* w, void* number);

}  // namespace brennic
