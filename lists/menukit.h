// What the menu widget and the pop-up menu share: the item array that FLTK
// draws, built so that it owns everything FLTK points into, and the plain
// text rules of menu labels (padding, "&" shortcuts, label search) and of
// flag settings.
//
// An item array is built afresh after every change and handed to FLTK as
// one block; it keeps its own copy of every label, so that changing or
// deleting an item never leaves FLTK with a pointer into freed text. Each
// record remembers which item (by number) filled it: callbacks find their
// item through that number, never through a pointer that an item's deletion
// could leave dangling.
#pragma once
#include <FL/Fl_Menu_Item.H>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace brennic {

// The mark of a terminator entry in an item's own flags (no FLTK flag).
constexpr int kMenuTerminator = 0x1000;

class MenuItemArray {
public:
    // Appends the record of an item (its label copied and owned here) and
    // answers it; the record's callback, data and styles are the caller's
    // to fill. FL_SUBMENU in the flags opens a sub-menu; the terminator
    // mark and the sub-menu pointer bit are never copied.
    Fl_Menu_Item& Add(int number, const char* label, int flags);
    // Appends the empty record that closes the innermost open sub-menu; a
    // record that would close nothing is not added (it would end the whole
    // menu and hide the items after it).
    void Close();
    // Closes every sub-menu still open and ends the menu (once).
    void Finish();

    Fl_Menu_Item* Records() { return records_.empty() ? nullptr : records_.data(); }
    int Count() const { return static_cast<int>(records_.size()); }
    // The record an item filled, or none.
    Fl_Menu_Item* RecordOf(int number);
    // The item number of a record of this array, -1 for a closing record or
    // a pointer outside the array.
    int NumberAt(const Fl_Menu_Item* record) const;

private:
    std::vector<Fl_Menu_Item> records_;
    std::vector<int> numbers_;       // per record: its item, -1 for closers
    std::deque<std::string> labels_;  // the texts the records point into
    int open_ = 0;                    // sub-menus not closed yet
    bool finished_ = false;
};
using MenuArrayPtr = std::shared_ptr<MenuItemArray>;

// The label padded to `width` characters ("&" not counted) with no-break
// spaces (U+00A0); a label at least that long stays as it is.
std::string PadMenuLabel(const char* text, int width);

// The shortcut of a label: FL_ALT plus the code of the character after its
// first "&" ("&&" is a plain ampersand and is passed over); 0 when there is
// none, or when the "&" ends the label.
int MenuLabelShortcut(const char* label);

// Whether a label matches a searched text: with every "&" of the label
// skipped, each remaining label character equals the text's character at
// the same position; the text may be longer, and a label that has no
// characters left matches anything.
bool MenuLabelMatches(const char* label, const char* text);

// The non-empty words of a text between separator characters
// ("a,,b," gives a and b).
std::vector<std::string> MenuWords(const char* text, char separator);

// Applies flag settings "name=boolean,..." to the flags: each setting's bit
// (GetMenuEntryFlag) is set for a true boolean and cleared otherwise. The
// sub-menu pointer bit is never taken (FLTK would read an item's data as a
// pointer). Settings that are not two words separated by "=" are appended
// to `bad`.
int ApplyMenuFlagSettings(const char* settings, int flags, std::vector<std::string>* bad);

}  // namespace brennic
