// The table widget's feature names and bits.
#include "lists/features.h"

#include <string>

#include "core/dstrings.h"
#include "core/keywords.h"

namespace brennic {

// The position of a name is its row in table_feature_bits, so both tables must change together.
// Commas separate aliases of one row, and the empty text ends the table for FindOption.
const char* const table_features[] = {
    "none",
    "row_header",
    "row_footer",
    "row_divider",
    "column_header",
    "column_footer",
    "column_divider",
    "multi_select",
    "row_select",
    "persist_select",
    "full_resize",
    "dividers,grid,gridlines",
    "headers,header",
    "footers,footer",
    "row_ends",
    "column_ends",
    "row_all",
    "column_all",
    "",
};

// From row 11 on, each entry combines earlier bits: dividers is 0x4 | 0x20 = 0x24, headers 0x1 |
// 0x8 = 0x9, and row_all 0x1 | 0x2 | 0x4 = 0x7.
const unsigned int table_feature_bits[] = {
    0x0,   0x1,   0x2,  0x4,  0x8,  0x10, 0x20, 0x40, 0x80,
    0x100, 0x200, 0x24, 0x9,  0x12, 0x3,  0x18, 0x7,  0x38,
};

static_assert(sizeof table_features / sizeof table_features[0] == TABLE_FEATURE_COUNT + 1,
              "one name per feature row and the ending text");
static_assert(sizeof table_feature_bits / sizeof table_feature_bits[0] == TABLE_FEATURE_COUNT,
              "one bit set per feature row");

namespace {
// Rows listed by GetFeatureNames: those before row_ends, without none.
constexpr int FIRST_LISTED_ROW = 1;
// The listing stops before this row, so it must stay the index of row_ends when rows are added.
constexpr int ROW_ENDS = 14;
}  // namespace

void ListFeatures(Tcl_Interp* interp) {
    DynamicString text;
    for (int i = 0; i < TABLE_FEATURE_COUNT; ++i) text.AddString(FirstName(table_features[i]).c_str());
    text.AppendResult(interp);
}

unsigned int GetFeatures(const char* text) {
    unsigned int bits = 0;
    std::string rest(text ? text : "");
    size_t start = 0;
    // At most one pass begins at the very end, for an empty text or after a trailing comma; its
    // word is empty and is skipped.
    while (start <= rest.size()) {
        size_t comma = rest.find(',', start);
        if (comma == std::string::npos) comma = rest.size();
        std::string word = rest.substr(start, comma - start);
        int row = word.empty() ? -1 : FindOption(word.c_str(), table_features);
        if (row >= 0) bits |= table_feature_bits[row];
        start = comma + 1;
    }
    return bits;
}

// A row is listed when it shares any bit, not all of them: 0x1 yields both row_header and headers.
// The text lives in one static string that each call overwrites.
const char* GetFeatureNames(unsigned int bits) {
    static std::string names;
    names.clear();
    for (int i = FIRST_LISTED_ROW; i < ROW_ENDS; ++i) {
        if (!(table_feature_bits[i] & bits)) continue;
        if (!names.empty()) names += ' ';
        names += FirstName(table_features[i]);
    }
    return names.c_str();
}

}  // namespace brennic
