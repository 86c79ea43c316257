// The numbered message table in every supported language, the language
// table, and the version record of the message library.
#pragma once
#include <tcl.h>

#include <string>

namespace brennic {

// Message ids, by position in every language's table.
enum MessageId {
    MSG_INSUFFICIENT_ARGUMENTS = 0,
    MSG_ARGUMENTS = 1,
    MSG_BUTTON_NOT_SUPPORTED = 2,
    MSG_BUTTON_STATE_NOT_SUPPORTED = 3,
    MSG_COMMAND_NOT_SUPPORTED = 4,
    MSG_INVALID_FORMAT = 5,
    MSG_KEYBOARD_STATE_NOT_SUPPORTED = 6,
    MSG_MENU_TYPE_UNKNOWN = 7,
    MSG_OPTION_NOT_SUPPORTED = 8,
    MSG_OPTION_SPECIFICATION = 9,
    MSG_TOPLEVEL_PERIOD = 10,
    MSG_PRIORITY_NOT_SUPPORTED = 11,
    MSG_RELIEF_UNKNOWN = 12,
    MSG_RETURN_CODE_NOT_SUPPORTED = 13,
    MSG_WINDOW_NOT_FOUND = 14,
    MSG_CANT_READ_VARIABLE = 15,
    MSG_CANT_SET_VARIABLE = 16,
    MSG_COMMAND_EXISTS = 17,
    MSG_CONSTRUCT_FAILED = 18,
    MSG_WORD_DEFAULT = 19,
    MSG_CANT_OPEN_OUTPUT = 20,
    MSG_WORD_FALSE = 21,
    MSG_FILE_NOT_FOUND = 22,
    MSG_VALID_FUNCTIONS = 23,
    MSG_FUNCTION_REQUIRED = 24,
    MSG_WORD_INACTIVE = 25,
    MSG_STATE_NOT_SUPPORTED = 26,
    MSG_WORD_INVISIBLE = 27,
    MSG_ITEM_NOT_FOUND = 28,
    MSG_ITEM_NAME_REQUIRED = 29,
    MSG_LANGUAGE_NOT_SUPPORTED = 30,
    MSG_OPTION_ADD_ARGUMENTS = 31,
    MSG_OPTION_GET_ARGUMENTS = 32,
    MSG_NOT_TOPLEVEL = 33,
    MSG_CLASS_NAME_REQUIRED = 34,
    MSG_NO_EVENT_NAME = 35,
    MSG_NO_FILE_NAME = 36,
    MSG_GROUP_NAME_REQUIRED = 37,
    MSG_CANT_LOAD = 38,
    MSG_NO_STUBS = 39,
    MSG_NO_WIDGET_OR_CLASS = 40,
    MSG_VALID_OPTIONS = 41,
    MSG_OPTION_NEEDS_VALUE = 42,
    MSG_NO_WINDOW_PATH = 43,
    MSG_NO_WINDOW_FOR_FUNCTION = 44,
    MSG_CANT_PROVIDE = 45,
    MSG_NOT_IN_SAFE_INTERP = 46,
    MSG_AVAILABLE_SCHEMES = 47,
    MSG_SCRIPT_ERROR = 48,
    MSG_WORD_SELECTION = 49,
    MSG_TRACE_SCRIPT_FAILED = 50,
    MSG_TRACE_SCRIPT_MISSING = 51,
    MSG_WORD_TRUE = 52,
    MSG_UNKNOWN_JUSTIFICATION = 53,
    MSG_UNKNOWN_CURSOR = 54,
    MSG_UNKNOWN_FONT = 55,
    MSG_UNKNOWN_FONT_STYLE = 56,
    MSG_UNKNOWN_RELIEF = 57,
    MSG_WIDGET_EXISTS = 58,
    MSG_COUNT = 59
};

// Message `id` in the application's current language.
const char* GetAppMessage(int id);
// Message `id` in the named language; "unknown language" for a language
// that is not supported, "unknown message" for an id outside 0..58.
const char* GetMessageForLanguage(const char* language, int id);
// Message `id` of the current language with each "%s" replaced by the next
// of the two texts (none counts as empty) and "%%" by "%". The texts are
// never read as formats, and the result is never cut.
std::string FormatMessage(int id, const char* first = "", const char* second = "");

// Position of the name in the language table ("english", "french"), whole
// word and ignoring case; -1 when absent.
int GetLanguageIndex(const char* name);
int GetLanguageCount();
int IsLanguageSupported(const char* name);
// Language index of the name, or of the application's language when the
// name is none; 0 when that is no supported language.
int ApplicationLanguageOffset(const char* name = nullptr);
// Appends the language names to the interpreter result, one blank apart.
void ListLanguageNames(Tcl_Interp* interp);

// An item of the message library's version record ("name", "version",
// "author", "copyright", "comment", "target", "date");
// "unknown version item" for any other key.
const char* GetVersionInformation(const char* key);

}  // namespace brennic
