// The menus' plain logic: label padding, shortcuts, label search, flag
// settings, and the item array (owned labels, sub-menus closed exactly,
// records traced back to their items).
#include <gtest/gtest.h>

#include <FL/Enumerations.H>

#include <string>
#include <vector>

#include "lists/menukit.h"

namespace brennic {
namespace {

const std::string nbsp = "\xC2\xA0";

TEST(MenuKit, PadLabelCountsCharactersButAmpersands) {
    EXPECT_EQ(PadMenuLabel("Open", 6), "Open" + nbsp + nbsp);
    EXPECT_EQ(PadMenuLabel("&Open", 6), "&Open" + nbsp + nbsp);
    EXPECT_EQ(PadMenuLabel("Open", 4), "Open");
    EXPECT_EQ(PadMenuLabel("Open", -3), "Open");
    EXPECT_EQ(PadMenuLabel(nullptr, 2), nbsp + nbsp);
    // "é" is one character of two bytes.
    EXPECT_EQ(PadMenuLabel("\xC3\xA9", 2), "\xC3\xA9" + nbsp);
    // Padding counts as characters: a later width pads only past it.
    EXPECT_EQ(PadMenuLabel(PadMenuLabel("ab", 4).c_str(), 3), PadMenuLabel("ab", 4));
}

TEST(MenuKit, ShortcutFromTheFirstLoneAmpersand) {
    struct Case {
        const char* label;
        int shortcut;
    } cases[] = {
        {"&Bold", FL_ALT + 'B'}, {"Sa&ve", FL_ALT + 'v'}, {"a&&b", 0}, {"a&&b&c", FL_ALT + 'c'},
        {"end&", 0},            {"", 0},                  {nullptr, 0}, {"&\xC3\xA9t\xC3\xA9", FL_ALT + 0xE9},
    };
    for (const Case& c : cases) EXPECT_EQ(MenuLabelShortcut(c.label), c.shortcut) << (c.label ? c.label : "(none)");
}

TEST(MenuKit, LabelMatchesSkipsAmpersandsAndAllowsLongerText) {
    EXPECT_TRUE(MenuLabelMatches("&Open", "Open file"));
    EXPECT_TRUE(MenuLabelMatches("&Open", "Open"));
    EXPECT_FALSE(MenuLabelMatches("&Open", "Ope"));
    EXPECT_FALSE(MenuLabelMatches("Open", "open"));
    EXPECT_TRUE(MenuLabelMatches("&&", "anything"));
    EXPECT_TRUE(MenuLabelMatches("", ""));
    EXPECT_FALSE(MenuLabelMatches("x", nullptr));
}

TEST(MenuKit, WordsDropEmptyOnes) {
    EXPECT_EQ(MenuWords("a,,b,", ','), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(MenuWords("", ','), std::vector<std::string>{});
    EXPECT_EQ(MenuWords(nullptr, '='), std::vector<std::string>{});
    EXPECT_EQ(MenuWords("x=y", '='), (std::vector<std::string>{"x", "y"}));
}

TEST(MenuKit, FlagSettings) {
    std::vector<std::string> bad;
    int flags = ApplyMenuFlagSettings("divider=yes,inactive=1", 0, &bad);
    EXPECT_EQ(flags, FL_MENU_DIVIDER | FL_MENU_INACTIVE);
    EXPECT_TRUE(bad.empty());
    flags = ApplyMenuFlagSettings("divider=no,value=true,bogus=1", flags, &bad);
    EXPECT_EQ(flags, FL_MENU_INACTIVE | FL_MENU_VALUE);
    // Not two words: reported, nothing changed.
    flags = ApplyMenuFlagSettings("divider,radio=1=2,=1,value=", flags, &bad);
    EXPECT_EQ(flags, FL_MENU_INACTIVE | FL_MENU_VALUE);
    EXPECT_EQ(bad, (std::vector<std::string>{"divider", "radio=1=2", "=1", "value="}));
    // The sub-menu pointer is never set, nor cleared from elsewhere.
    EXPECT_EQ(ApplyMenuFlagSettings("sub-menu pointer=1", 0, nullptr), 0);
}

TEST(MenuKit, ArrayOwnsLabelsAndClosesSubMenusExactly) {
    MenuItemArray array;
    std::string label = "File";
    array.Add(7, label.c_str(), FL_SUBMENU | kMenuTerminator | FL_SUBMENU_POINTER);
    label = "changed";
    array.Add(8, "Open", 0);
    array.Close();  // closes File
    array.Close();  // closes nothing: not added
    array.Add(9, "Quit", FL_SUBMENU);
    array.Finish();  // closes Quit's sub-menu and ends the menu
    ASSERT_EQ(array.Count(), 6);
    Fl_Menu_Item* r = array.Records();
    EXPECT_STREQ(r[0].text, "File");
    EXPECT_EQ(r[0].flags, FL_SUBMENU);
    EXPECT_EQ(r[2].text, nullptr);
    EXPECT_STREQ(r[3].text, "Quit");
    EXPECT_EQ(r[4].text, nullptr);
    EXPECT_EQ(r[5].text, nullptr);
    EXPECT_EQ(array.RecordOf(8), &r[1]);
    EXPECT_EQ(array.RecordOf(11), nullptr);
    EXPECT_EQ(array.NumberAt(&r[3]), 9);
    EXPECT_EQ(array.NumberAt(&r[2]), -1);
    EXPECT_EQ(array.NumberAt(nullptr), -1);
}

}  // namespace
}  // namespace brennic
