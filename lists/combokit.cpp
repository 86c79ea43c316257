// The package's combo box and its item list.
#include "lists/combokit.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/fl_draw.H>
#include <strings.h>

#include <algorithm>

namespace brennic {

// ---- Items -------------------------------------------------------------------

void ComboItems::add(const char* text, long value) { items_.emplace_back(text, value); }

// Returns nothing about the place used: an index out of range is moved to the nearest end instead
// of being refused.
void ComboItems::insert(int index, const char* text, long value) {
    index = std::clamp(index, 0, count());
    items_.insert(items_.begin() + index, ComboItem(text, value));
    // An item inserted at or before the current one pushes it down: with 2 current, inserting at 2
    // makes it 3. With none current, -1 is below any clamped index and stays.
    if (index_ >= index) ++index_;
}

// Keeps index_ on the same item: with 3 current, removing 1 makes it 2. Removing 3 itself gives
// -1.
void ComboItems::remove(int index) {
    if (index < 0 || index >= count()) return;
    items_.erase(items_.begin() + index);
    if (index_ == index)
        index_ = -1;
    else if (index_ > index)
        --index_;
}

// Replaces only the text; the list is not sorted again, and a field showing the item is refreshed
// by the caller.
void ComboItems::change(int index, const char* text) {
    if (index >= 0 && index < count()) items_[static_cast<size_t>(index)].item(text);
}

// Searches from the front, so of "Red" and "red" the earlier one is found for "RED" and the later
// one cannot be reached by its text.
int ComboItems::find(const char* text) const {
    if (!text) return -1;
    for (int i = 0; i < count(); ++i)
        if (strcasecmp(items_[static_cast<size_t>(i)].item(), text) == 0) return i;
    return -1;
}

// Moves only the index. The field does not follow until ShowCurrent is called, so callers do both.
void ComboItems::index(int i) {
    if (i >= 0 && i < count()) index_ = i;
}

// With index_ at -1 the range check in item answers null, which callers take as none current.
const ComboItem* ComboItems::current() const { return item(index_); }

// The pointer leads into the vector, so it must not be kept across an add, insert, remove, sort or
// clear.
const ComboItem* ComboItems::item(int i) const {
    return (i >= 0 && i < count()) ? &items_[static_cast<size_t>(i)] : nullptr;
}

// Tags the current item before sorting, since its text may occur more than once and could not
// identify it afterwards. With b, A, a and b current, the order becomes A, a, b and the index goes
// from 0 to 2.
void ComboItems::sort() {
    std::vector<std::pair<ComboItem, bool>> tagged;
    tagged.reserve(items_.size());
    for (int i = 0; i < count(); ++i) tagged.emplace_back(items_[static_cast<size_t>(i)], i == index_);
    // A stable sort keeps items with equal text and equal value in their former order.
    std::stable_sort(tagged.begin(), tagged.end(), [](const auto& a, const auto& b) {
        int c = strcasecmp(a.first.item(), b.first.item());
        return c != 0 ? c < 0 : a.first.value() < b.first.value();
    });
    items_.clear();
    index_ = -1;
    for (size_t i = 0; i < tagged.size(); ++i) {
        items_.push_back(tagged[i].first);
        if (tagged[i].second) index_ = static_cast<int>(i);
    }
}

void ComboItems::clear() {
    items_.clear();
    index_ = -1;
}

// ---- The widget ----------------------------------------------------------------

namespace {

// A menu label shows its text as it is: "@" and "&" are menu codes.
std::string PlainLabel(const char* text) {
    // Doubling a code character makes the menu draw it once: "a&b" becomes "a&&b".
    std::string label;
    for (const char* p = text; *p; ++p) {
        if (*p == '@' || *p == '&') label += *p;
        label += *p;
    }
    return label;
}

}  // namespace

ComboBox::ComboBox(int x, int y, int w, int h, const char* label) : Fl_Group(x, y, w, h, label) {
    // The Fl_Group constructor has made this the open group, so the new field becomes its child
    // and is deleted with it. The width is held at 0 or more for a box narrower than its button.
    input_ = new Fl_Input(x, y, std::max(0, w - ButtonWidth()), h);
    input_->box(FL_DOWN_BOX);
    input_->callback(FieldCallback, this);
    // Enter then fires the callback even when the text was not changed.
    input_->when(FL_WHEN_ENTER_KEY_ALWAYS);
    // Closes the group; widgets created later would otherwise become children of the combo box.
    end();
}

// The height held between 12 and 20: 8 gives 12, 16 gives 16, 30 gives 20.
int ComboBox::ButtonWidth() const { return std::min(std::max(h(), 12), 20); }

void ComboBox::ShowCurrent() {
    const ComboItem* item = list_.current();
    input_->value(item ? item->item() : "");
}

int ComboBox::DropDown() {
    int n = list_.count();
    if (n == 0) return 0;
    std::vector<std::string> labels;
    // The menu keeps pointers into these strings, so the vector must not grow and move them. There
    // is room for every item and the title.
    labels.reserve(static_cast<size_t>(n) + 1);
    // Two more than the items: one for the title and one left zeroed, whose null label ends the
    // menu.
    std::vector<Fl_Menu_Item> menu(static_cast<size_t>(n) + 2);
    size_t first = 0;
    if (!title_.empty()) {
        labels.push_back(PlainLabel(title_.c_str()));
        menu[0].label(labels.back().c_str());
        // The title is inactive so that it cannot be chosen, with a line drawn below it.
        menu[0].flags = FL_MENU_INACTIVE | FL_MENU_DIVIDER;
        first = 1;
    }
    for (int i = 0; i < n; ++i) {
        labels.push_back(PlainLabel(list_.item(i)->item()));
        menu[first + static_cast<size_t>(i)].label(labels.back().c_str());
    }
    // The current item is where the menu opens.
    const Fl_Menu_Item* picked = list_.index() >= 0 ? &menu[first + static_cast<size_t>(list_.index())] : nullptr;
    // The menu runs its own event loop, in which this widget may be deleted; no member may be
    // touched before that is checked.
    Fl_Widget_Tracker self(this);
    const Fl_Menu_Item* chosen = menu[0].pulldown(x(), y() + h(), w(), 0, picked);
    if (self.deleted() || !chosen) return 0;
    // Counted from the first item, not the title: with a title, menu[3] is item 2.
    int index = static_cast<int>(chosen - &menu[first]);
    // The list may have become shorter while the menu was open.
    if (index < 0 || index >= list_.count()) return 0;
    list_.index(index);
    ShowCurrent();
    redraw();
    // Comes last, with the index and field already updated for the callback to read, and no member
    // is used after it.
    do_callback();
    return 1;
}

// Runs on Enter in the field. A text that matches no item stays in the field, the current item
// does not change and the combo box's callback is not fired.
void ComboBox::FieldCallback(Fl_Widget*, void* data) {
    auto* combo = static_cast<ComboBox*>(data);
    int found = combo->list_.find(combo->input_->value());
    if (found < 0) return;
    combo->list_.index(found);
    // Replaces the typed text with the item's own spelling: "red" becomes "Red".
    combo->ShowCurrent();
    combo->do_callback();
}

void ComboBox::draw() {
    // When only the child is damaged the box is not repainted, as it would cover the field. The
    // button is painted in both cases.
    if (damage() & ~FL_DAMAGE_CHILD) {
        draw_box();
        draw_child(*input_);
    } else {
        update_child(*input_);
    }
    int bw = ButtonWidth();
    int bx = x() + w() - bw;
    fl_draw_box(FL_UP_BOX, bx, y(), bw, h(), FL_BACKGROUND_COLOR);
    fl_draw_symbol("@2>", bx + 3, y() + 3, bw - 6, h() - 6, active_r() ? labelcolor() : fl_inactive(labelcolor()));
}

int ComboBox::handle(int event) {
    int bx = x() + w() - ButtonWidth();
    // The button is not a child widget, so a push on it is taken here before the group passes
    // events to the field. It counts as handled even when nothing is chosen.
    if (event == FL_PUSH && Fl::event_x() >= bx && Fl::event_inside(this)) {
        DropDown();
        return 1;
    }
    return Fl_Group::handle(event);
}

void ComboBox::resize(int x, int y, int w, int h) {
    // Fl_Group::resize would scale the field in proportion. Bypassing it lets the next line place
    // the field so that the button keeps its own width.
    Fl_Widget::resize(x, y, w, h);
    input_->resize(x, y, std::max(0, w - ButtonWidth()), h);
}

}  // namespace brennic
