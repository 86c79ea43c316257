// Key names of event substitutions.
#include <gtest/gtest.h>

#include <string>

#include "core/keysym.h"
#include "tests/unit/tclenv.h"

namespace brennic {
namespace {

// The state bits add up: 0x01 is shift, 0x02 caps lock, 0x04 Ctrl, 0x08 Alt, 0x10 num lock and
// 0x20 Meta. Shift is used up by the character and never named, as in "Ctrl-A". Characters special
// to Tcl, such as the bracket and the quote, come back with a backslash.
TEST(KeySymbol, Cases) {
    struct Case {
        int key;
        int state;
        const char* name;
    } cases[] = {
        {0xffb4, 0x10, "4"},             // KP_Left under num lock
        {0xffb4, 0, "KP_Left"},
        {0xffb4, 0x01, "4"},             // shift also picks the keypad text
        {0xff84, 0, "KP_4"},
        {0xff8d, 0x10, "KP_Enter"},      // no keypad text
        {'a', 0x04 | 0x01, "Ctrl-A"},
        {'a', 0, "a"},
        {'a', 0x02, "A"},
        {'[', 0, "\\["},
        {'[', 0x01, "\\{"},
        {'{', 0, "\\{"},
        {'\\', 0, "\\\\"},
        {'\'', 0x01, "\\\""},
        {'"', 0, "\\\""},
        {'1', 0x01, "!"},
        {'0', 0x01, ")"},
        {'1', 0x02, "1"},                // caps lock leaves digits alone
        {'-', 0x02, "_"},                // ... but shifts punctuation
        {'`', 0x01, "~"},
        {',', 0x01, "<"},
        {'x', 0x04 | 0x08 | 0x20, "Ctrl-Alt-Meta-x"},
        {0xff0d, 0x08, "Alt-Enter"},
        {0xffff, 0x04, "Ctrl-Delete"},
        {0xffbd, 0, "F0"},
        {0xffcf, 0, "F18"},
        {0xff00, 0x04, "Key ff00 undefined"},   // modifier prefix not kept
        {0x10000, 0, "Key 10000 undefined"},    // above 0xff without 0xff00 bits
        {0xe9, 0, "\xc3\xa9"},                  // Latin-1 code as UTF-8
    };
    // Each name is compared before the next call, which overwrites it.
    for (const Case& c : cases) EXPECT_STREQ(KeySymbol(c.key, c.state), c.name) << std::hex << c.key;
}

TEST(KeySymbol, NegativeCodeStaysInsideTheBuffer) {
    // The code prints as unsigned, eight hex digits, and even with seven state bits set no
    // modifier prefix is added.
    EXPECT_STREQ(KeySymbol(-1, 0x7f), "Key ffffffff undefined");
}

TEST(KeySymbol, BufferIsShared) {
    // Both calls return the same address, so a caller that needs a name for longer must copy it.
    const char* first = KeySymbol('a', 0);
    const char* second = KeySymbol('b', 0);
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "b");
}

TEST(KeyValue, NamesThenFirstCharacter) {
    EXPECT_EQ(KeyValue("KP_Left"), 0xffb4);
    EXPECT_EQ(KeyValue("Delete"), 0xffff);
    EXPECT_EQ(KeyValue("delete"), 'd');   // names are case-sensitive
    EXPECT_EQ(KeyValue("q"), 'q');
    // The first character is decoded from UTF-8; its first byte alone would be 0xc3.
    EXPECT_EQ(KeyValue("é"), 0xe9);
    EXPECT_EQ(KeyValue(""), 0);
    EXPECT_EQ(KeyValue(nullptr), 0);
}

TEST(ListKeySymbols, AllNamesInOrder) {
    Tcl_Interp* interp = test::Interp();
    Tcl_ResetResult(interp);
    ListKeySymbols(interp);
    std::string text = Tcl_GetStringResult(interp);
    Tcl_ResetResult(interp);
    EXPECT_EQ(text.rfind("BackSpace Tab Enter Pause ", 0), 0u);
    EXPECT_NE(text.find(" KP_Left Up KP_Up "), std::string::npos);
    EXPECT_NE(text.find(" F0 F1 F2 "), std::string::npos);
    // The last name ends the text, with no blank after it.
    EXPECT_EQ(text.substr(text.size() - 12), "Alt_R Delete");
    // Counting starts at 1 because 72 blanks separate 73 names.
    int words = 1;
    for (char c : text) words += c == ' ';
    EXPECT_EQ(words, 73);
}

}  // namespace
}  // namespace brennic
