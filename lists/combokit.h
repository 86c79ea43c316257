// The package's combo box: an editable text field with a drop-down list of
// items. ComboItems is the item list (plain logic: texts with a long value
// each and a current index counted from 0); ComboBox is the FLTK widget
// that shows the current item in its field and opens the list from its
// button.
//
// The field can be edited; Enter makes the first item whose text equals
// the field's text (ignoring case) the current one and fires the callback,
// as choosing an item from the list does.
#pragma once
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>

#include <string>
#include <vector>

namespace brennic {

class ComboItem {
public:
    ComboItem(const char* text, long value) : text_(text ? text : ""), value_(value) {}
    // The item's own copy of its text.
    const char* item() const { return text_.c_str(); }
    void item(const char* text) { text_ = text ? text : ""; }
    long value() const { return value_; }

private:
    std::string text_;
    long value_;
};

class ComboItems {
public:
    void add(const char* text, long value);
    // Before the item at `index`; an index below 0 counts as 0, one past
    // the end as the end. The current item stays current.
    void insert(int index, const char* text, long value);
    // Nothing outside the list. Removing the current item leaves none
    // current; the current item after it stays current.
    void remove(int index);
    // Nothing outside the list.
    void change(int index, const char* text);
    // The first item whose text equals the text ignoring case, -1 when none.
    int find(const char* text) const;
    // The current index, -1 when no item is current.
    int index() const { return index_; }
    // An index outside the list is ignored.
    void index(int i);
    int count() const { return static_cast<int>(items_.size()); }
    // The current item, none when no item is current.
    const ComboItem* current() const;
    // Item i, none outside the list.
    const ComboItem* item(int i) const;
    // By text ignoring case, then by value; the current item stays current.
    void sort();
    void clear();

private:
    std::vector<ComboItem> items_;
    int index_ = -1;
};

class ComboBox : public Fl_Group {
public:
    ComboBox(int x, int y, int w, int h, const char* label = nullptr);

    ComboItems& items() { return list_; }
    const ComboItems& items() const { return list_; }
    // The title shown above the drop-down list (a copy is kept).
    void list_title(const char* text) { title_ = text ? text : ""; }
    const char* list_title() const { return title_.c_str(); }
    // The rows scripts ask the drop-down list to show (at least 1). The
    // list is an FLTK menu of every item, which scrolls by itself when it
    // is taller than the screen.
    void display_rows(int rows) { rows_ = rows < 1 ? 1 : rows; }
    int display_rows() const { return rows_; }
    Fl_Input& input() { return *input_; }
    const Fl_Input& input() const { return *input_; }

    // Puts the current item's text (or nothing) into the field.
    void ShowCurrent();
    // Opens the drop-down list under the field; a chosen item becomes the
    // current one, and the callback runs. Answers whether one was chosen.
    int DropDown();

    void draw() override;
    int handle(int event) override;
    void resize(int x, int y, int w, int h) override;

private:
    int ButtonWidth() const;
    static void FieldCallback(Fl_Widget* field, void* combo);

    ComboItems list_;
    Fl_Input* input_;
    std::string title_;
    int rows_ = 6;
};

}  // namespace brennic
