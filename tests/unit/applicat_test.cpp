// Application settings and widget defaults as the rest of the code reads them.
#include <gtest/gtest.h>

#include <string>

#include "core/applicat.h"
#include "tests/unit/tclenv.h"

namespace brennic {
namespace {

TEST(GetApplicationString, AnyAliasWholeWordIgnoringCase) {
    struct Case {
        const char* name;
        const char* value;
    } cases[] = {
        {"name", "Molvane"},  {"NOM", "Molvane"},      {"version", "1.0"},   {"édition", "1.0"},
        {"separator", "."},   {"compatibilité", "false"}, {"lang", "english"}, {"langue", "english"},
        {"comment", ""},      {"nam", "Unknown"},      {"", "Unknown"},      {nullptr, "Unknown"},
    };
    for (const Case& c : cases) EXPECT_STREQ(GetApplicationString(c.name), c.value) << (c.name ? c.name : "none");
    EXPECT_EQ(std::string(GetApplicationString("copyright")).rfind("Copyright (c) ", 0), 0u);
}

// The variables start at -1, a value no default has, so an output left unwritten would fail.
TEST(Defaults, StartValues) {
    int x = -1, y = -1, w = -1, h = -1;
    GetDefaultWidgetValues(x, y, w, h);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 20);
    EXPECT_EQ(GetDefaultFontSize(), 12);
}

// Long and short names both work and case is ignored, but the partial name "wid" gives an empty
// text, as does null.
TEST(Defaults, ValueTexts) {
    EXPECT_STREQ(GetDefaultValue("fs"), "12");
    EXPECT_STREQ(GetDefaultValue("Width"), "100");
    EXPECT_STREQ(GetDefaultValue("h"), "20");
    EXPECT_STREQ(GetDefaultValue("wid"), "");
    EXPECT_STREQ(GetDefaultValue(nullptr), "");
}

// A value that is not a number is accepted and stored as 0: "ten" makes x "0" while the command
// still returns TCL_OK.
TEST(Defaults, ConfigureThroughTheCommand) {
    Tcl_Interp* interp = test::Interp();
    const char* set[] = {"Defaults", "configure", "-x", "ten", "-fs", "14", nullptr};
    ASSERT_EQ(DefaultsCommand(nullptr, interp, 6, set), TCL_OK);
    EXPECT_STREQ(GetDefaultValue("x"), "0");
    EXPECT_EQ(GetDefaultFontSize(), 14);
    // The defaults are shared by the whole process, so they are put back for tests such as
    // StartValues, which expects 10 and 12. The count of 6 leaves out the closing null.
    const char* reset[] = {"Defaults", "configure", "-x", "10", "-fs", "12", nullptr};
    ASSERT_EQ(DefaultsCommand(nullptr, interp, 6, reset), TCL_OK);
    EXPECT_EQ(GetDefaultFontSize(), 12);
}

}  // namespace
}  // namespace brennic
