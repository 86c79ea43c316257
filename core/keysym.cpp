// The key-symbol table and the key names built from it.
#include "core/keysym.h"

#include <cstdio>
#include <cstring>

#include "core/command.h"
#include "core/dstrings.h"
#include "core/keywords.h"

namespace brennic {

namespace {

// Turns a key code and keyboard state into display text, and a key name back into a code. Both
// directions scan one constant table, where the first matching row wins; codes 0 to 255 are
// treated as characters instead and shifted through small parallel strings. The text is put
// together piece by piece in one static buffer, so a caller must use or copy a result before
// asking for the next, and two threads must not build names at once.
struct KeySymbolRow {
    const char* name;
    int code;             // FLTK key code
    const char* keypad;   // text under shift or num lock, or none
};

const KeySymbolRow key_symbols[] = {
    {"BackSpace", 0xff08, nullptr},
    {"Tab", 0xff09, nullptr},
    {"Enter", 0xff0d, nullptr},
    {"Pause", 0xff13, nullptr},
    {"Scroll_Lock", 0xff14, nullptr},
    {"Escape", 0xff1b, nullptr},
    {"Home", 0xff50, nullptr},
    {"Left", 0xff51, nullptr},
    {"KP_Left", 0xffb4, "4"},
    {"Up", 0xff52, nullptr},
    {"KP_Up", 0xffb8, "8"},
    {"Right", 0xff53, nullptr},
    {"KP_Right", 0xffb6, "6"},
    {"Down", 0xff54, nullptr},
    {"KP_Down", 0xffb2, "2"},
    {"Page_Up", 0xff55, nullptr},
    {"Page_Down", 0xff56, nullptr},
    {"End", 0xff57, nullptr},
    {"Print", 0xff61, nullptr},
    {"Insert", 0xff63, nullptr},
    {"Menu", 0xff67, nullptr},
    {"Num_Lock", 0xff7f, nullptr},
    {"KP_0", 0xff80, "0"},
    {"KP_1", 0xff81, "1"},
    {"KP_2", 0xff82, "2"},
    {"KP_3", 0xff83, "3"},
    {"KP_4", 0xff84, "4"},
    {"KP_5", 0xff85, "5"},
    {"KP_6", 0xff86, "6"},
    {"KP_7", 0xff87, "7"},
    {"KP_8", 0xff88, "8"},
    {"KP_9", 0xff89, "9"},
    {"KP_Enter", 0xff8d, nullptr},
    {"KP_+", 0xffab, nullptr},
    {"KP_-", 0xffad, nullptr},
    {"KP_*", 0xffaa, nullptr},
    {"KP_/", 0xffaf, nullptr},
    {"KP_Del", 0xffae, "."},
    {"KP_Ins", 0xffb0, "0"},
    {"KP_Home", 0xffb7, "7"},
    {"KP_End", 0xffb1, "1"},
    {"KP_Pg_Up", 0xffb9, "9"},
    {"KP_Pg_Dn", 0xffb3, "3"},
    {"KP_Blank", 0xffb5, "5"},
    {"F0", 0xffbd, nullptr},
    {"F1", 0xffbe, nullptr},
    {"F2", 0xffbf, nullptr},
    {"F3", 0xffc0, nullptr},
    {"F4", 0xffc1, nullptr},
    {"F5", 0xffc2, nullptr},
    {"F6", 0xffc3, nullptr},
    {"F7", 0xffc4, nullptr},
    {"F8", 0xffc5, nullptr},
    {"F9", 0xffc6, nullptr},
    {"F10", 0xffc7, nullptr},
    {"F11", 0xffc8, nullptr},
    {"F12", 0xffc9, nullptr},
    {"F13", 0xffca, nullptr},
    {"F14", 0xffcb, nullptr},
    {"F15", 0xffcc, nullptr},
    {"F16", 0xffcd, nullptr},
    {"F17", 0xffce, nullptr},
    {"F18", 0xffcf, nullptr},
    {"Shift_L", 0xffe1, nullptr},
    {"Shift_R", 0xffe2, nullptr},
    {"Control_L", 0xffe3, nullptr},
    {"Control_R", 0xffe4, nullptr},
    {"Caps_Lock", 0xffe5, nullptr},
    {"Meta_L", 0xffe7, nullptr},
    {"Meta_R", 0xffe8, nullptr},
    {"Alt_L", 0xffe9, nullptr},
    {"Alt_R", 0xffea, nullptr},
    {"Delete", 0xffff, nullptr},
};
static_assert(TableSize(key_symbols) == 73, "key-symbol table");

// Punctuation and its shifted partner.
const char shift_from[] = "`-=\\[];'/.,";
// Paired with shift_from by position, so both strings must keep the same length and order: '/' at
// index 8 becomes '?' at index 8.
const char shift_to[] = "~_+|{}:\"?><";
// Digits 0 to 9 under shift.
const char shifted_digits[] = ")!@#$%^&*(";

char symbol[48];

// The count in used stays at most 47, which leaves room for the terminator. Longer text is cut:
// with 45 bytes used, a 5-byte text adds only 2.
void AppendText(size_t& used, const char* text) {
    size_t n = strlen(text);
    if (used + n >= sizeof symbol) n = sizeof symbol - 1 - used;
    memcpy(symbol + used, text, n);
    used += n;
    symbol[used] = '\0';
}

void AppendModifiers(size_t& used, int state) {
    if (state & KEYSTATE_CONTROL) AppendText(used, "Ctrl-");
    if (state & KEYSTATE_ALT) AppendText(used, "Alt-");
    if (state & KEYSTATE_META) AppendText(used, "Meta-");
}

// Writes from the start of the buffer, so prefixes that KeySymbol has already appended are
// dropped. A negative code is printed in its unsigned hex form, and the last word follows the
// current language.
const char* UndefinedKey(int key) {
    snprintf(symbol, sizeof symbol, "Key %x %s", static_cast<unsigned>(key),
             FirstName("undefined:nondefinit").c_str());
    return symbol;
}

}  // namespace

const char* KeySymbol(int key, int state) {
    size_t used = 0;
    symbol[0] = '\0';
    // Any bit in the second byte sends the code to the table, so 0x100 is looked up there, found
    // in no row and reported as undefined.
    if (key & 0xff00) {
        AppendModifiers(used, state);
        for (const KeySymbolRow& row : key_symbols) {
            if (row.code != key) continue;
            bool keypad = row.keypad && (state & (KEYSTATE_SHIFT | KEYSTATE_NUM_LOCK));
            AppendText(used, keypad ? row.keypad : row.name);
            return symbol;
        }
        return UndefinedKey(key);
    }
    // Only the codes 0 to 255 are characters.
    if (key < 0 || key > 0xff) return UndefinedKey(key);
    int c = key;
    bool shift = state & KEYSTATE_SHIFT;
    // Digits heed shift alone, while letters and the punctuation pairs also heed caps lock.
    bool upper = state & (KEYSTATE_SHIFT | KEYSTATE_CAPS_LOCK);
    if (c >= 'a' && c <= 'z') {
        if (upper) c = c - 'a' + 'A';
    } else if (c >= 'A' && c <= 'Z') {
        // already upper case
    } else if (c >= '0' && c <= '9') {
        if (shift) c = shifted_digits[c - '0'];
    } else if (upper && c) {
        // strchr would also match the terminator of shift_from, so code 0 is kept out of this
        // search.
        if (const char* at = strchr(shift_from, c)) c = shift_to[at - shift_from];
    }
    AppendModifiers(used, state);
    // Tested after shifting, so the character shown decides: '[' under control and shift gives
    // Ctrl-\{.
    if (c == '"' || c == '[' || c == '\\' || c == '{') AppendText(used, "\\");
    // A code above 127 is a Latin-1 character: written as UTF-8.
    char text[3] = {0, 0, 0};
    if (c < 0x80) {
        text[0] = static_cast<char>(c);
    } else {
        // Two bytes are enough for codes up to 0xff: 0xe9 gives 0xc3 0xa9.
        text[0] = static_cast<char>(0xc0 | (c >> 6));
        text[1] = static_cast<char>(0x80 | (c & 0x3f));
    }
    AppendText(used, text);
    return symbol;
}

void ListKeySymbols(Tcl_Interp* interp) {
    DynamicString text;
    for (const KeySymbolRow& row : key_symbols) text.AddString(row.name);
    text.AppendResult(interp);
}

// Table names win over characters and are compared with case. Otherwise only the first character
// counts: KP_Left gives 0xffb4, a gives 97, and Ctrl-a, which is no row, gives 67, the code of C.
int KeyValue(const char* name) {
    if (!name) return 0;
    for (const KeySymbolRow& row : key_symbols)
        if (strcmp(row.name, name) == 0) return row.code;
    if (!*name) return 0;
    Tcl_UniChar c = 0;
    Tcl_UtfToUniChar(name, &c);
    return c;
}

}  // namespace brennic
