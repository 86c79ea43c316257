// Key names as event substitutions show them (%K), and the key-symbol table
// behind them.
#pragma once
#include <tcl.h>

namespace brennic {

// Compact keyboard-state bits of an event record.
enum KeyboardStateBits {
    KEYSTATE_SHIFT = 0x01,
    KEYSTATE_CAPS_LOCK = 0x02,
    KEYSTATE_CONTROL = 0x04,
    KEYSTATE_ALT = 0x08,
    KEYSTATE_NUM_LOCK = 0x10,
    KEYSTATE_META = 0x20,
    KEYSTATE_SCROLL_LOCK = 0x40
};

// The name of a key under a keyboard state: "Ctrl-", "Alt-" and "Meta-"
// prefixes, then the key-symbol name (or its keypad text under shift or
// num lock) for function and keypad keys, or the character (shifted, and
// with a backslash before " [ \ {) for the codes 0 to 255. Any other code
// gives "Key <hex code> undefined". The text lives in one static buffer of
// 48 bytes that the next call overwrites.
const char* KeySymbol(int key, int state);
// Appends the names of the key-symbol table, in order, one blank apart.
void ListKeySymbols(Tcl_Interp* interp);
// The key code of the row named exactly `name`, else the code of its first
// character (0 for none or an empty text).
int KeyValue(const char* name);

}  // namespace brennic
