// Pure logic behind the service commands, the dialogs and the window
// commands: file-chooser patterns, the table widget's features, Show's
// toolkit options and the identities printed for FLTK objects.
#include <gtest/gtest.h>

#include <FL/filename.H>

#include <cstdio>
#include <string>

#include "core/dialogs.h"
#include "core/services.h"
#include "events/wincmds.h"
#include "lists/features.h"
#include "tests/unit/tclenv.h"

namespace brennic {
namespace {

// Feeds literal inputs to text and number functions and compares exact outputs; the tests build no
// widget. Several walk a local table of cases and stream the input into the failure message. The
// feature listing works through the Tcl result of the interpreter from test::Interp(), so that
// test puts a known text there first and resets it at the end.
TEST(FilePattern, PatternsJoinedAndBracedForTheChooser) {
    struct Case {
        const char* filter;
        // Two or more patterns are joined with | inside braces, a single one stays bare, and a
        // filter that holds none gives *, which matches every name.
        const char* pattern;
    } cases[] = {
        {"*.gif, *.png", "{*.gif|*.png}"},
        {"*.c,*.h *.cpp", "{*.c|*.h|*.cpp}"},
        {"*.txt", "*.txt"},
        {"  *.txt  ", "*.txt"},
        {"", "*"},
        {", ,", "*"},
        {nullptr, "*"},
    };
    // Null is a valid filter, but a null char pointer must not be streamed, so the message shows a
    // word in its place.
    for (const Case& c : cases) EXPECT_EQ(FilePattern(c.filter), c.pattern) << (c.filter ? c.filter : "(none)");
}

TEST(FilePattern, TheChooserMatchesEveryAlternative) {
    std::string pattern = FilePattern("*.gif, *.png");
    EXPECT_TRUE(fl_filename_match("a.png", pattern.c_str()));
    EXPECT_TRUE(fl_filename_match("a.gif", pattern.c_str()));
    EXPECT_FALSE(fl_filename_match("a.txt", pattern.c_str()));
}

TEST(FilePattern, LongListsAreKeptWhole) {
    std::string filter;
    std::string expected = "{";
    // The 200 patterns come to 1490 characters before bars and braces. The separator left after
    // the last one must not add an empty alternative.
    for (int i = 0; i < 200; ++i) {
        std::string p = "*.ext" + std::to_string(i);
        filter += p + ", ";
        expected += (i ? "|" : "") + p;
    }
    expected += "}";
    EXPECT_EQ(FilePattern(filter.c_str()), expected);
}

TEST(Features, EighteenRowsListedByFirstAlias) {
    Tcl_Interp* interp = test::Interp();
    // The listing has to follow this text directly, which shows that ListFeatures appends to the
    // result instead of replacing it.
    Tcl_SetResult(interp, const_cast<char*>("kept:"), TCL_VOLATILE);
    ListFeatures(interp);
    EXPECT_STREQ(Tcl_GetStringResult(interp),
                 "kept:none row_header row_footer row_divider column_header column_footer column_divider "
                 "multi_select row_select persist_select full_resize dividers headers footers row_ends "
                 "column_ends row_all column_all");
    Tcl_ResetResult(interp);
}

TEST(Features, WordsToBitsAndBack) {
    EXPECT_EQ(GetFeatures("dividers,row_header,column_header"), 0x24u | 0x1u | 0x8u);
    // Case is ignored, and unknown or empty words add no bits: 0x24 | 0x12 is 0x36.
    EXPECT_EQ(GetFeatures("GRID,bogus,,footer"), 0x24u | 0x12u);
    EXPECT_EQ(GetFeatures(""), 0u);
    EXPECT_EQ(GetFeatures(nullptr), 0u);
    // Names are not a strict inverse of bits: 0x1 alone lists both row_header and headers.
    EXPECT_STREQ(GetFeatureNames(0x1), "row_header headers");
    EXPECT_STREQ(GetFeatureNames(0x24), "row_divider column_divider dividers");
    EXPECT_STREQ(GetFeatureNames(0), "");
}

TEST(ToolkitOption, RowsAndValues) {
    struct Case {
        const char* word;
        int row;
        bool value;
    } cases[] = {
        {"-display", 0, true}, {"-di", 0, true},       {"-title", 1, true},  {"-fg", 2, true},
        {"-BG", 3, true},      {"-g", 4, true},        {"-bg2", 5, true},    {"-na", 6, true},
        {"-iconic", 7, false}, {"-dn", 8, false},      {"-k", 9, false},     {"-nod", 10, false},
        {"-nok", 11, false},   {"-not", 12, false},    {"-to", 13, false},   {"-scheme", 14, true},
        {"-x", -1, false},     {"-geom", -1, false},   {"title", -1, false}, {"-", -1, false},
        {"", -1, false},
    };
    for (const Case& c : cases) {
        // Starting from the opposite value catches a call that leaves the flag untouched, also for
        // the words that give -1.
        bool value = !c.value;
        EXPECT_EQ(ToolkitOption(c.word, value), c.row) << c.word;
        EXPECT_EQ(value, c.value) << c.word;
    }
}

TEST(AddressText, FullWidthHexThatPercentPReadsBack) {
    int object = 0;
    std::string text = AddressText(&object);
    // The allowed set has no x, so a 0x prefix fails here, as do capital digits.
    EXPECT_EQ(text.find_first_not_of("0123456789abcdef"), std::string::npos) << text;
    void* back = nullptr;
    ASSERT_EQ(sscanf(text.c_str(), "%p", &back), 1);
    // An address cut to its lower half would come back different whenever the upper half is not
    // zero.
    EXPECT_EQ(back, static_cast<void*>(&object));
    EXPECT_EQ(AddressText(nullptr), "0");
}

}  // namespace
}  // namespace brennic
