// The Choice command and Fl_Chooser.
#include "lists/choice.h"

#include <FL/Fl_Group.H>

#include <cstdlib>
#include <cstring>

#include "core/callback.h"
#include "core/widget.h"
#include "events/values.h"
#include "widgets/input.h"

namespace brennic {

// ---- Fl_Chooser --------------------------------------------------------------

Fl_Chooser::Fl_Chooser(int x, int y, int w, int h, const char* label) : Fl_Choice(x, y, w, h, label) {}

// This body runs before items_ and labels_ are destroyed, and the Fl_Choice part goes last of all.
// Without the call, that part would still point at freed items.
Fl_Chooser::~Fl_Chooser() {
    // FLTK lets go of the items before they go.
    menu(nullptr);
}

// The style arguments are both input and output: fields that the element lacks keep their values.
// "Mild:red:helv:14" has four words, so colour, font and size change and type stays.
char* Fl_Chooser::ParseChoice(const char* element, Fl_Color& color, Fl_Font& font, int& size, int& type) {
    char* words = Split(element ? element : "", ":");
    if (!words) return nullptr;
    int count = ListLength(words);
    if (count >= 2 && count <= 5) {
        // Word 0 is the label, so the style fields start at index 1.
        color = GetColor(ListIndex(words, 1));
        if (count >= 3) font = GetFont(ListIndex(words, 2));
        if (count >= 4) size = IntegerValue(ListIndex(words, 3));
        if (count >= 5) type = IntegerValue(ListIndex(words, 4));
    }
    return words;
}

void Fl_Chooser::InitMenuItem(Fl_Menu_Item* item, const char* text, void* owner, Fl_Color color, Fl_Font font,
                              int size, int type) {
    // Clears the fields not set below as well, since the item may hold anything before.
    memset(item, 0, sizeof *item);
    // Only the pointer is stored. The text must live as long as the item, which is why BuildMenu
    // keeps its own copies in labels_.
    item->text = text;
    item->shortcut_ = 0;
    item->callback_ = ChooserCallback;
    item->user_data_ = owner;
    item->flags = 0;
    item->labeltype_ = static_cast<uchar>(type);
    item->labelfont_ = font;
    item->labelsize_ = static_cast<Fl_Fontsize>(size);
    item->labelcolor_ = color;
}

// Builds the new items and texts in local vectors and puts them in place only when complete, so
// the chooser never shows a half-built menu.
void Fl_Chooser::BuildMenu(Tcl_List* list, WidgetBase* owner) {
    const int count = list ? list->Length() : 0;
    if (count <= 0) return;
    // The running style starts from the chooser's own label and is carried from item to item: a
    // colour given by the second element also holds for the third, unless that one gives its own.
    Fl_Color color = labelcolor();
    Fl_Font font = labelfont();
    int size = labelsize() & 255;
    int type = labeltype();
    // One more than the list has, for the record that ends the menu.
    std::vector<Fl_Menu_Item> items(static_cast<size_t>(count) + 1);
    std::vector<std::string> labels;
    labels.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const char* element = list->Element(i);
        // Only the change of style is wanted here; the words themselves are released at once.
        free(ParseChoice(element, color, font, size, type));
        // Reserved: the texts never move while the items point into them.
        labels.emplace_back(element);
        InitMenuItem(&items[static_cast<size_t>(i)], labels.back().c_str(), owner, color, font, size, type);
    }
    // FLTK finds the end of a menu by an item with null text.
    memset(&items[static_cast<size_t>(count)], 0, sizeof(Fl_Menu_Item));
    // The new items are in place before the old ones go.
    menu(items.data());
    // Swapping vectors leaves their elements where they are, so the address just given to menu()
    // and the text pointers in the items stay valid. Copying instead would leave them pointing
    // into the locals. The old items and texts are released when the function ends.
    items_.swap(items);
    labels_.swap(labels);
    redraw();
}

// The pointer leads into labels_ and holds until the next BuildMenu that has elements.
const char* Fl_Chooser::value() const {
    int i = Fl_Choice::value();
    return (i >= 0 && i < Length()) ? labels_[static_cast<size_t>(i)].c_str() : "";
}

void Fl_Chooser::value(const char* text) {
    if (!text) text = "";
    const size_t length = strlen(text);
    for (int i = 0; i < Length(); ++i) {
        // Only the first length characters are compared, so "Small" also selects "Smaller" when
        // that comes first in the list.
        if (strncmp(labels_[static_cast<size_t>(i)].c_str(), text, length) == 0) {
            SelectIndex(i);
            return;
        }
    }
}

// Fl_Choice::value runs no callback, so a selection made here doesn't reach the script as a user's
// choice does.
void Fl_Chooser::SelectIndex(int n) {
    if (n >= 0 && n < Length()) Fl_Choice::value(n);
}

void Fl_Chooser::ConfigureMenu() {
    // Length() counts the texts, one fewer than items_ holds, so the closing record is left alone.
    for (int i = 0; i < Length(); ++i) {
        Fl_Menu_Item& item = items_[static_cast<size_t>(i)];
        item.labeltype_ = labeltype();
        item.labelfont_ = labelfont();
        item.labelsize_ = labelsize();
        item.labelcolor_ = labelcolor();
    }
}

// The style is copied before each drawing, so a changed label font or colour shows without
// building the menu again. It takes the place of the style BuildMenu gave the items.
void Fl_Chooser::draw() {
    ConfigureMenu();
    Fl_Choice::draw();
}

void ChooserCallback(Fl_Widget* w, void*) {
    // The search begins with the chooser itself, which may be its own wrapper, and goes outwards
    // through the parents.
    for (Fl_Widget* p = w; p; p = p->parent()) {
        if (auto* ops = dynamic_cast<WrapperOps*>(p)) {
            WidgetBase* owner = ops->GetOwner();
            if (owner && !owner->IsDestroyed()) WidgetCallback(w, owner);
            // The nearest wrapper decides. If its owner is gone or being destroyed, nothing runs
            // and no outer wrapper is tried.
            return;
        }
    }
}

// ---- The Choice command -----------------------------------------------------------

namespace {

// Null when the chooser has no owner or one of another class; the "list" option then does nothing.
ChooserWidget* OwnerOf(ChooserSide& side) { return dynamic_cast<ChooserWidget*>(side.GetOwner()); }

// The length can only be read and the list only set. The index reads -1 while nothing is selected.
const KindOption<ChooserSide> choice_options[] = {
    {"value", "", [](ChooserSide& c, const char* t) { c.value(t); },
     [](ChooserSide& c, DynamicString& r) {
         r = c.value();
         return r.GetText();
     }},
    {"list", "", [](ChooserSide& c, const char* t) {
         // Goes through the widget object because that one owns the Tcl list; the chooser only
         // gets items built from it.
         if (ChooserWidget* owner = OwnerOf(c)) owner->LoadItemList(t);
     }},
    {"length", "", nullptr, [](ChooserSide& c, DynamicString& r) { return r.Set("%d", c.Length()); }},
    {"index", "0", [](ChooserSide& c, const char* t) { c.SelectIndex(IntegerValue(t)); },
     [](ChooserSide& c, DynamicString& r) { return r.Set("%d", c.Index()); }},
    {"textcolor", "black", [](ChooserSide& c, const char* t) { c.textcolor(GetColor(t)); },
     [](ChooserSide& c, DynamicString&) { return GetColorName(c.textcolor()); }},
    {"textfont", "helv", [](ChooserSide& c, const char* t) { c.textfont(GetFont(t)); },
     [](ChooserSide& c, DynamicString&) { return GetFontName(c.textfont()); }},
    {"textsize", "10", [](ChooserSide& c, const char* t) { c.textsize(IntegerValue(t)); },
     [](ChooserSide& c, DynamicString& r) { return r.Set("%d", c.textsize()); }},
    {""},
};

}  // namespace

ChooserWidget::ChooserWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetKind(interp, registry, path, StandardWidgetCommand, choice_options) {
    width = 200;
    SetLabel("%s", "");
    SetClass("Choice");
}

// The list belongs to this object; deleting null is harmless when none was ever set.
ChooserWidget::~ChooserWidget() { delete list_; }

void ChooserWidget::LoadItemList(const char* text) {
    // The old list is handed in and the answer takes its place, so list_ must not be used through
    // an earlier copy of the pointer.
    list_ = RenewList(this, list_, text, "list");
    // Without an FLTK side the list is kept but no menu is built.
    if (ChooserSide* chooser = Fltk()) chooser->BuildMenu(list_, this);
}

int ChoiceCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<ChooserWidget>(cd, interp, argc, argv);
}

}  // namespace brennic
