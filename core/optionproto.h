// The option protocol: how configure and cget find an option among a
// widget's tables, qualified option names, and the fast lookup that the walk
// and every widget kind use instead of parsing option names themselves.
//
// The walk of a configure pair, in short: the name (the word without "-")
// is tested with IsMyOption once; its plain part (OptionName) is looked up
// in each table's index; the first table that has it is asked: the standard
// table through its row (SetStandardOption), later tables through the
// kind's SetTableOption with the entry number. The first answer 3 ends it.
#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/keywords.h"

namespace brennic {

class WidgetBase;

// The entries of the standard option table (keyword table 29), in order.
enum StandardOptionEntry {
    OPT_X, OPT_Y, OPT_WIDTH, OPT_HEIGHT, OPT_BORDERWIDTH, OPT_TEXT, OPT_RELIEF, OPT_BACKGROUND, OPT_IMAGE,
    OPT_COMMAND, OPT_FONT, OPT_FONTSTYLE, OPT_FONTSIZE, OPT_JUSTIFY, OPT_FOREGROUND, OPT_CLASS, OPT_DATA,
    OPT_VARIABLE, OPT_VARIABLECOMMAND, OPT_SELECTIONCOLOR, OPT_CURSOR, OPT_HIGHLIGHTCOLOR,
    OPT_HIGHLIGHTBACKGROUND, OPT_HIGHLIGHTTHICKNESS, OPT_UNDERLINE, OPT_WRAPLENGTH, OPT_PADX, OPT_PADY,
    OPT_ANCHOR, OPT_RESIZABLE, OPT_LIMITS, OPT_SHRINKWRAP, OPT_STATE, OPT_STATEVARIABLE,
    OPT_STATEVARIABLECOMMAND, OPT_INVERTSTATE, OPT_TOOLTIP, OPT_SILENT, OPT_QUALIFIEDNAMES,
    OPT_DEFAULTBEHAVIOUR, OPT_VISIBLE, OPT_DAMAGE, OPT_SCALEIMAGE, OPT_ASPECTRATIO, OPT_TRANSPOSE,
    OPT_IMAGEORDER, STANDARD_OPTION_COUNT
};

// One row of the standard options: how the option is set (3 handled) and
// read back (a text in the widget's result buffer or its own storage).
struct StandardOption {
    int (*set)(WidgetBase& widget, const char* value);
    const char* (*get)(WidgetBase& widget);
};
// The 46 rows, in the order of keyword table 29 (core/stdoptions.cpp).
const StandardOption* StandardOptions();

// The whole-name, case-insensitive lookup of a keyword table, built once per
// table: the same answer as FindOption (the first entry with an alias equal
// to the word, accented letters included), without walking the aliases.
class OptionIndex {
public:
    explicit OptionIndex(KeywordTable table);
    int Find(const char* word) const;
    int Find(std::string_view word) const;
    // Entries before the terminating empty one.
    int Count() const { return count_; }
    // The aliases of an entry in table order, English then French.
    const std::vector<std::string_view>& Aliases(int entry) const { return aliases_[entry]; }
    // The first alias of an entry.
    std::string_view FirstAlias(int entry) const;

private:
    std::deque<std::string> folded_;  // the keys' storage
    std::unordered_map<std::string_view, int> map_;
    std::vector<std::vector<std::string_view>> aliases_;
    size_t longest_ = 0;
    int count_ = 0;
};

// The index of a keyword table (made on first use, kept for the process).
const OptionIndex& IndexOf(KeywordTable table);
// IndexOf(table).Find(word): the entry, or -1.
int FindOptionEntry(const char* word, KeywordTable table);

// The text after the last "." of an option name, or the name itself.
const char* OptionName(const char* name);

// The first word of a list-quoted text, for a value substituted into a script.
std::string QuoteWord(const char* text);

}  // namespace brennic
