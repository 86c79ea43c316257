// The Choice command and Fl_Chooser, the drop-down choice whose items come
// from a Tcl list (literal, or the name of a global variable kept in step).
// Each element "label:color:font:size:type" is one item: the whole element
// is the item's text, the fields after the label style the items from that
// one on. The labelled choice uses the same class.
#pragma once
#include <FL/Fl_Choice.H>
#include <FL/Fl_Menu_Item.H>

#include <string>
#include <vector>

#include "core/commands.h"
#include "core/listutil.h"
#include "core/wrapper.h"
#include "widgets/widgetkind.h"

namespace brennic {

class Fl_Chooser : public Fl_Choice {
public:
    Fl_Chooser(int x, int y, int w, int h, const char* label = nullptr);
    ~Fl_Chooser() override;
    Fl_Chooser(const Fl_Chooser&) = delete;
    Fl_Chooser& operator=(const Fl_Chooser&) = delete;

    // Replaces every item by the list's elements; a list without elements
    // changes nothing. Choosing an item runs the Callback of the widget
    // object that the chooser belongs to.
    void BuildMenu(Tcl_List* list, WidgetBase* owner);
    // The number of items.
    int Length() const { return static_cast<int>(labels_.size()); }
    // The text of the selected item; "" when there is none.
    const char* value() const;
    // Selects the first item whose text begins with the text (case counts;
    // the empty text selects the first item); none leaves the selection.
    void value(const char* text);
    // Selects item n (from 0); an index outside the items changes nothing.
    void SelectIndex(int n);
    // The index of the selected item, -1 for none.
    int Index() const { return Fl_Choice::value(); }

    // The style fields of an element update the running style, by the
    // number of its ":"-separated words (2: colour; 3: and font; 4: and
    // size; 5: and label type; 1 or 6 and more: nothing). Answers the words
    // (release with free), none when the element cannot be split.
    static char* ParseChoice(const char* element, Fl_Color& color, Fl_Font& font, int& size, int& type);
    // Fills one item: the text, no shortcut, the chooser callback and the
    // owner as data, no flags, the label type, font, size and colour.
    static void InitMenuItem(Fl_Menu_Item* item, const char* text, void* owner, Fl_Color color, Fl_Font font,
                             int size, int type);
    // Gives every item the chooser's own label type, font, size and colour.
    void ConfigureMenu();

protected:
    void draw() override;

private:
    std::vector<Fl_Menu_Item> items_;  // the items and the record that ends them
    std::vector<std::string> labels_;  // the item texts the items point into
};

// The callback of every chooser item: the widget object is found through
// the chooser's widget tree (its own wrapper, or the compound holding it),
// never through data a destroyed object may have left behind.
void ChooserCallback(Fl_Widget* w, void* data);

using ChooserSide = WidgetWrapper<Fl_Chooser>;

// Class "Choice", 200 wide with an empty label.
class ChooserWidget : public WidgetKind<ChooserSide> {
public:
    ChooserWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    ~ChooserWidget() override;
    // The list of the text renewed (the same one for the name of the
    // variable it watches), then the items built from it.
    void LoadItemList(const char* text);

private:
    Tcl_List* list_ = nullptr;
};

}  // namespace brennic
