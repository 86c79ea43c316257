// Keyword tables: option, subcommand and value names with their English
// and French synonyms, the lookups over them and the listings built from
// them.
//
// A table entry holds English synonyms separated by ",", then optionally
// ":" and French synonyms ("configure,set,write:inscrire"); a table is an
// array of entries ended by an empty text. Input matches any synonym of any
// language, whole and ignoring case; listings show the first synonym of the
// current language.
#pragma once
#include <tcl.h>

#include <string>

namespace brennic {

class OptionTable;
template <class T> class VectorList;

using KeywordTable = const char* const*;

// The numbered tables.
enum KeywordTableId {
    TABLE_ALIGNMENT_NAMES = 0,
    TABLE_ANCHOR_NAMES = 1,
    TABLE_APPLICATION_OPTIONS = 2,
    TABLE_BUTTON_NAMES = 3,
    TABLE_BUTTON_OPTIONS = 4,
    TABLE_BUTTON_STATES = 5,
    TABLE_BUTTON_TYPES = 6,
    TABLE_CHECK_OPTIONS = 7,
    TABLE_COLOR_SCHEME_NAMES = 8,
    TABLE_CURSOR_NAMES = 9,
    TABLE_DEFAULT_COLOR_SCHEME_COLORS = 10,
    TABLE_DUMMY_OPTIONS = 11,
    TABLE_FONT_OPTIONS = 12,
    TABLE_FONT_STYLES = 13,
    TABLE_HELP_OPTIONS = 14,
    TABLE_KEYBOARD_STATES = 15,
    TABLE_LINE_STYLE_NAMES = 16,
    TABLE_MENU_ITEM_FLAG_NAMES = 17,
    TABLE_MENU_ENTRY_OPTION = 18,
    TABLE_MENU_ITEM_STATE_TABLE = 19,
    TABLE_MENU_OPTIONS = 20,
    TABLE_ORIENTATIONS = 21,
    TABLE_PACK_ORIENTATION_NAMES = 22,
    TABLE_RELIEF_NAMES = 23,
    TABLE_RETURN_CODES = 24,
    TABLE_ROOT_WIDGET_OPTIONS = 25,
    TABLE_SIGNAL_OPTIONS = 26,
    TABLE_STANDARD_COLORS = 27,
    TABLE_TRUE_VALUES = 28,
    TABLE_WIDGET_OPTIONS = 29,
    TABLE_WIDGET_STATE_TABLE = 30,
    TABLE_WINDOWS_COLOR_NAMES = 31,
    TABLE_WINDOWS_FUNCTIONS = 32,
    TABLE_WINFO_FUNCTIONS = 33,
    TABLE_WM_FUNCTIONS = 34,
    TABLE_COUNT = 35
};

extern const char* const alignment_names[];
extern const char* const anchor_names[];
extern const char* const application_options[];
extern const char* const button_names[];
extern const char* const button_options[];
extern const char* const button_states[];
extern const char* const button_types[];
extern const char* const check_options[];
extern const char* const color_scheme_names[];
extern const char* const cursor_names[];
extern const char* const default_color_scheme_colors[];
extern const char* const dummy_options[];
extern const char* const font_options[];
extern const char* const font_styles[];
extern const char* const help_options[];
extern const char* const keyboard_states[];
extern const char* const line_style_names[];
extern const char* const menu_item_flag_names[];
extern const char* const menu_entry_option[];
extern const char* const menu_item_state_table[];
extern const char* const menu_options[];
extern const char* const orientations[];
extern const char* const pack_orientation_names[];
extern const char* const relief_names[];
extern const char* const return_codes[];
extern const char* const root_widget_options[];
extern const char* const signal_options[];
extern const char* const standard_colors[];
extern const char* const true_values[];
extern const char* const widget_options[];
extern const char* const widget_state_table[];
extern const char* const windows_color_names[];
extern const char* const windows_functions[];
extern const char* const winfo_functions[];
extern const char* const wm_functions[];

// The Tcl status of each row of `return_codes`: TCL_OK, TCL_ERROR,
// TCL_CONTINUE, TCL_BREAK.
extern const int return_code_status[];

// The boolean names: row 0 the true words, row 1 the false words.
extern const char* const boolean_names[];

// Table n, or none for n outside 0..34.
KeywordTable GetTable(int n);
// Entries of table n counted with the terminating empty entry; 0 for n outside 0..34.
int GetTableLength(int n);
// Entry j of table n; the empty text when n or j is out of range.
const char* GetTableEntry(int n, int j);

// Index of the first entry with a synonym equal to the word (whole word,
// ignoring case, accented letters included); -1 when none.
int FindOption(const char* word, KeywordTable table);
// The same on numbered table n; -1 when the table does not exist.
int FindOption(const char* word, int n);

// 1 when the word is one of the true values (table 28), else 0 (none included).
int BoolValue(const char* word);
// Whether the word is any boolean name, true or false.
int IsBooleanName(const char* word);
// "true" or "false" in the current language.
const char* BooleanName(int flag);
// Appends the display names of every entry of table 28, the terminating
// empty entry included ("true yes on 1 ").
void ListBooleanValues(Tcl_Interp* interp);

// Display name of an entry: its first synonym in the current language, or
// in the given language (0 English, 1 French); the first alternative when
// the entry has no part for that language.
std::string FirstName(const char* entry);
std::string FirstName(const char* entry, int language);

// Append "<name>: Valid options include : " and "-<display name>" of every
// entry, one blank before each; TCL_OK (nothing appended for a numbered
// table that does not exist).
int ListOptions(Tcl_Interp* interp, const char* name, KeywordTable table);
int ListOptions(Tcl_Interp* interp, const char* name, int n);
// The same with "<name>: Valid functions include : " and the bare names.
int ListFunctions(Tcl_Interp* interp, const char* name, KeywordTable table);
int ListFunctions(Tcl_Interp* interp, const char* name, int n);
// Appends "<name>: Valid options include : " and "-<display name> " for
// every entry of every table of the list, in order; TCL_OK.
int ListOptionTables(Tcl_Interp* interp, const char* name, VectorList<OptionTable>* tables);

}  // namespace brennic
