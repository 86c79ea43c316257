// The menus' item array and label rules.
#include "lists/menukit.h"

#include <FL/Enumerations.H>
#include <tcl.h>

#include <cstring>

#include "core/keywords.h"
#include "events/values.h"

namespace brennic {

// Builds the flat record array that FLTK walks as a menu: Add appends an item's record, while
// Close and Finish append all-zero records whose null text ends a level. numbers_ grows in step
// with records_, so a record found by index leads back to its item. Labels sit in a deque because
// appending there leaves earlier strings in place and the text pointers stay good. The records sit
// in a vector, so the reference from Add holds only until the next append. The free functions are
// text and flag rules without shared state.
Fl_Menu_Item& MenuItemArray::Add(int number, const char* label, int flags) {
    labels_.emplace_back(label ? label : "");
    Fl_Menu_Item record;
    memset(&record, 0, sizeof record);
    record.text = labels_.back().c_str();
    record.flags = flags & ~(kMenuTerminator | FL_SUBMENU_POINTER);
    if (record.flags & FL_SUBMENU) ++open_;
    records_.push_back(record);
    numbers_.push_back(number);
    return records_.back();
}

void MenuItemArray::Close() {
    if (finished_ || open_ == 0) return;
    --open_;
    Fl_Menu_Item record;
    memset(&record, 0, sizeof record);
    records_.push_back(record);
    numbers_.push_back(-1);
}

void MenuItemArray::Finish() {
    if (finished_) return;
    while (open_ > 0) Close();
    // One more null-text record ends the top level: with one sub-menu still open, two records are
    // appended here in all.
    Fl_Menu_Item record;
    memset(&record, 0, sizeof record);
    records_.push_back(record);
    numbers_.push_back(-1);
    finished_ = true;
}

Fl_Menu_Item* MenuItemArray::RecordOf(int number) {
    if (number < 0) return nullptr;
    for (size_t i = 0; i < numbers_.size(); ++i)
        if (numbers_[i] == number) return &records_[i];
    return nullptr;
}

int MenuItemArray::NumberAt(const Fl_Menu_Item* record) const {
    if (records_.empty() || record < records_.data() || record >= records_.data() + records_.size()) return -1;
    return numbers_[static_cast<size_t>(record - records_.data())];
}

std::string PadMenuLabel(const char* text, int width) {
    std::string label(text ? text : "");
    int length = 0;
    // Tcl_UtfNext steps by whole characters, so a two-byte letter counts once. "&Open" at width 6
    // counts 4 and gains two spaces.
    for (const char* p = label.c_str(); *p; p = Tcl_UtfNext(p))
        if (*p != '&') ++length;
    // U+00A0, the no-break space, in UTF-8.
    for (int i = length; i < width; ++i) label += "\xC2\xA0";
    return label;
}

int MenuLabelShortcut(const char* label) {
    if (!label) return 0;
    for (const char* p = label; *p; ++p) {
        if (*p != '&') continue;
        if (p[1] == '&') {
            ++p;
            continue;
        }
        if (!p[1]) return 0;
        Tcl_UniChar c = 0;
        Tcl_UtfToUniChar(p + 1, &c);
        return FL_ALT + static_cast<int>(c);
    }
    return 0;
}

bool MenuLabelMatches(const char* label, const char* text) {
    if (!label) return true;
    if (!text) text = "";
    size_t position = 0;
    const size_t length = strlen(text);
    for (const char* p = label; *p; ++p) {
        if (*p == '&') continue;
        // The label "&Open" matches the text "Open file", but the label "Open file" does not match
        // the text "Open".
        if (position >= length || text[position] != *p) return false;
        ++position;
    }
    return true;
}

std::vector<std::string> MenuWords(const char* text, char separator) {
    std::vector<std::string> words;
    std::string all(text ? text : "");
    size_t start = 0;
    while (start <= all.size()) {
        size_t end = all.find(separator, start);
        if (end == std::string::npos) end = all.size();
        if (end > start) words.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

int ApplyMenuFlagSettings(const char* settings, int flags, std::vector<std::string>* bad) {
    for (const std::string& setting : MenuWords(settings, ',')) {
        std::vector<std::string> words = MenuWords(setting.c_str(), '=');
        // Empty words are dropped, so "a=" gives one word and "a=b=c" three; both go to bad and
        // leave the flags alone.
        if (words.size() != 2) {
            if (bad) bad->push_back(setting);
            continue;
        }
        int bit = GetMenuEntryFlag(words[0].c_str()) & ~FL_SUBMENU_POINTER;
        if (BoolValue(words[1].c_str()))
            flags |= bit;
        else
            flags &= ~bit;
    }
    return flags;
}

}  // namespace brennic
