// Command-table lookup: prefixes, aliases, "*" rows, namespaces.
#include <gtest/gtest.h>

#include "core/command.h"

namespace brennic {
namespace {

// Looks words up in two small command tables and identifies the row found by its handler pointer.
// The handlers are not called; they only have to be different functions. The remaining tests check
// the two helpers for namespace qualifiers and alias lists.
int One(ClientData, Tcl_Interp*, int, const char**) { return 1; }
int Two(ClientData, Tcl_Interp*, int, const char**) { return 2; }
int Any(ClientData, Tcl_Interp*, int, const char**) { return 3; }

// Order matters: configure precedes cget, and the * row stands last because it takes words that no
// row before it matched.
const CommandEntry table[] = {
    {"configure,set,write:inscrire", One, 0},
    {"cget,get,read:lire", Two, 1},
    {"*", Any, 1},
};
const CommandEntry plain[] = {
    {"Bundle", One, 1},
    {"Button", Two, 1},
    {"allumé", Any, 1},
};

// The letter c fits both configure and cget, so the first row wins; cg fits only the second. An
// empty word is a prefix of the first name.
TEST(FindEntry, PrefixesAndAliasesInTableOrder) {
    struct Case {
        const char* word;
        const CommandEntry* table;
        CommandProc proc;
    } cases[] = {
        {"c", table, One},       {"cg", table, Two},   {"INSCR", table, One}, {"lire", table, Two},
        {"wr", table, One},      {"zzz", table, Any},  {"", table, One},      {"Bu", plain, One},
        {"butt", plain, Two},    {"ALLUMÉ", plain, Any}, {"ui::Button", plain, Two},
    };
    for (const Case& c : cases) {
        const CommandEntry* row = FindEntry(c.word, c.table, 3);
        ASSERT_NE(row, nullptr) << c.word;
        EXPECT_EQ(row->proc, c.proc) << c.word;
    }
}

TEST(FindEntry, NoMatch) {
    EXPECT_EQ(FindEntry("Buttons", plain, 3), nullptr);
    // Only the first qualifier is dropped, leaving y::Button, which no row has.
    EXPECT_EQ(FindEntry("x::y::Button", plain, 3), nullptr);
    EXPECT_EQ(FindEntry(nullptr, plain, 3), nullptr);
}

TEST(GetCommandName, DropsUpToTheFirstQualifier) {
    EXPECT_STREQ(GetCommandName("ui::Button"), "Button");
    EXPECT_STREQ(GetCommandName("::Button"), "Button");
    EXPECT_STREQ(GetCommandName("a::b::c"), "b::c");
    EXPECT_STREQ(GetCommandName("Button"), "Button");
    EXPECT_EQ(GetCommandName(nullptr), nullptr);
}

TEST(AliasMatches, WholeAndPrefix) {
    EXPECT_TRUE(AliasMatches("on:allume,allumé", "allumé", false));
    EXPECT_FALSE(AliasMatches("configure,set", "conf", false));
    EXPECT_TRUE(AliasMatches("configure,set", "conf", true));
    // The word must be a prefix of an alias, not the reverse: settle is longer than set.
    EXPECT_FALSE(AliasMatches("configure,set", "settle", true));
}

}  // namespace
}  // namespace brennic
