// Start-up state: the widget-tree lock, command names, identifier forms and
// result functions that must neither overrun nor read data as formats.
#include <gtest/gtest.h>

#include <string>

#include "core/brennic.h"
#include "tests/unit/tclenv.h"

namespace brennic {
namespace {

// Calls small start-up helpers directly: a scoped lock, character tests on identifiers, and
// functions that leave text in a Tcl result.
TEST(WidgetTreeLock, NestedDrawsKeepTheOuterLock) {
    ASSERT_FALSE(WidgetTreeLocked());
    {
        WidgetTreeGuard outer;
        {
            WidgetTreeGuard inner;
            EXPECT_TRUE(WidgetTreeLocked());
        }
        // The inner guard has ended, and its destructor must leave the outer lock in force.
        EXPECT_TRUE(WidgetTreeLocked());
    }
    EXPECT_FALSE(WidgetTreeLocked());
}

TEST(Identifiers, DecimalAndHexForms) {
    EXPECT_TRUE(is_decimal_value("1234"));
    // Empty text passes, as it holds no character that is not a digit.
    EXPECT_TRUE(is_decimal_value(""));
    EXPECT_FALSE(is_decimal_value("1a2b"));
    EXPECT_TRUE(is_hex_value("1a2B"));
    EXPECT_FALSE(is_hex_value(".top"));
}

TEST(Results, LongTextsAreKeptWholeAndDataIsNoFormat) {
    Tcl_Interp* interp = test::Interp();
    std::string word(600, 'x');
    word += "%s%n";
    Tcl_ResetResult(interp);
    EXPECT_EQ(Error(interp, "%s", word.c_str()), TCL_ERROR);
    // A second error is added after the first, each followed by a space, while Return below
    // replaces the whole result.
    EXPECT_EQ(Error(interp, "%s", "second"), TCL_ERROR);
    EXPECT_EQ(std::string(Tcl_GetStringResult(interp)), word + " second ");
    EXPECT_EQ(Return(interp, "%s", word.c_str()), TCL_OK);
    EXPECT_EQ(std::string(Tcl_GetStringResult(interp)), word);
    Tcl_ResetResult(interp);
}

TEST(CommandName, BareWithoutNamespace) {
    EXPECT_STREQ(CommandName("Button"), "Button");
}

}  // namespace
}  // namespace brennic
