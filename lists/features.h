// The feature names of the table widget: which headers, footers, dividers
// and selection modes a table shows. The Help command lists them, and the
// table widget's feature option reads and writes them.
#pragma once
#include <tcl.h>

namespace brennic {

// The keyword table of the 18 feature names (ended by ""), and the feature
// bits of each row.
extern const char* const table_features[];
extern const unsigned int table_feature_bits[];
constexpr int TABLE_FEATURE_COUNT = 18;

// Appends the first alias of every feature row, in the current language and
// in table order, one blank apart, to the interpreter result (what is there
// already stays).
void ListFeatures(Tcl_Interp* interp);

// The bits of the words of a text separated by ","; each word is matched
// whole and ignoring case, unknown words add nothing, an empty text gives 0.
unsigned int GetFeatures(const char* text);

// The first aliases of the rows from row_header to headers/footers (rows 1
// to 13) sharing a bit with the value, one blank apart, in table order. The
// text stays valid until the next call.
const char* GetFeatureNames(unsigned int bits);

}  // namespace brennic
