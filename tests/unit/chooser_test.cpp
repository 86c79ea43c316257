// The chooser's items: texts, the running style of the elements' fields,
// selection by prefix and index, and lists without elements.
#include <gtest/gtest.h>

#include <FL/Fl_Menu_Item.H>

#include "core/listutil.h"
#include "events/values.h"
#include "lists/choice.h"
#include "tests/unit/tclenv.h"

namespace brennic {
namespace {

TEST(Chooser, ItemsTakeTheRunningStyle) {
    Tcl_List list(test::Interp(), "plain a:red b c:blue:courier:14:2 d:a:b:c:d:e");
    Fl_Chooser chooser(0, 0, 100, 20);
    chooser.labelcolor(FL_BLACK);
    chooser.BuildMenu(&list, nullptr);
    ASSERT_EQ(chooser.Length(), 5);
    const Fl_Menu_Item* items = chooser.menu();
    EXPECT_STREQ(items[0].text, "plain");
    EXPECT_EQ(items[0].labelcolor_, FL_BLACK);
    EXPECT_EQ(items[1].labelcolor_, GetColor("red"));
    // A field holds for the elements after it until one sets it again.
    EXPECT_EQ(items[2].labelcolor_, GetColor("red"));
    EXPECT_EQ(items[3].labelcolor_, GetColor("blue"));
    EXPECT_EQ(items[3].labelfont_, FL_COURIER);
    EXPECT_EQ(items[3].labelsize_, 14);
    EXPECT_EQ(items[3].labeltype_, 2);
    // Six fields or more change nothing.
    EXPECT_STREQ(items[4].text, "d:a:b:c:d:e");
    EXPECT_EQ(items[4].labelcolor_, GetColor("blue"));
    EXPECT_EQ(items[5].text, nullptr);
    EXPECT_EQ(items[0].callback_, ChooserCallback);
    // Every draw gives the items the chooser's own style.
    chooser.ConfigureMenu();
    EXPECT_EQ(items[3].labelcolor_, FL_BLACK);
    EXPECT_EQ(items[3].labelfont_, chooser.labelfont());
}

TEST(Chooser, SelectionAndEmptyLists) {
    Fl_Chooser chooser(0, 0, 100, 20);
    EXPECT_STREQ(chooser.value(), "");
    chooser.value("x");
    chooser.SelectIndex(3);
    EXPECT_EQ(chooser.Index(), -1);
    Tcl_List list(test::Interp(), "red:red blue:blue:courier bluer");
    chooser.BuildMenu(&list, nullptr);
    EXPECT_STREQ(chooser.value(), "red:red");
    chooser.value("blue");
    EXPECT_EQ(chooser.Index(), 1);
    chooser.value("bluer");
    EXPECT_EQ(chooser.Index(), 2);
    chooser.value("Blue");
    EXPECT_EQ(chooser.Index(), 2);
    chooser.value("");
    EXPECT_EQ(chooser.Index(), 0);
    for (int bad : {-1, 3, 1000}) {
        chooser.SelectIndex(bad);
        EXPECT_EQ(chooser.Index(), 0);
    }
    // An empty list leaves the items; a new list replaces them.
    Tcl_List empty(test::Interp(), "");
    chooser.BuildMenu(&empty, nullptr);
    EXPECT_EQ(chooser.Length(), 3);
    Tcl_List other(test::Interp(), "one");
    chooser.BuildMenu(&other, nullptr);
    EXPECT_EQ(chooser.Length(), 1);
    EXPECT_STREQ(chooser.value(), "one");
}

}  // namespace
}  // namespace brennic
