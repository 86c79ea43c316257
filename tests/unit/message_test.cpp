// Message table lookups, languages and message formatting.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/message.h"
#include "tests/unit/tclenv.h"

namespace brennic {
namespace {

// The language name is matched without regard to case, as "FRENCH" shows. Ids 0 and 58 are the two
// ends of the table, so a text inserted or dropped in between shifts what 58 returns and fails
// here.
TEST(Messages, LookupByLanguageAndId) {
    EXPECT_STREQ(GetMessageForLanguage("english", MSG_COMMAND_NOT_SUPPORTED), "Command %s is not supported!");
    EXPECT_STREQ(GetMessageForLanguage("FRENCH", MSG_COMMAND_NOT_SUPPORTED), "La commande %s n'existe pas!");
    EXPECT_STREQ(GetMessageForLanguage("english", 0), "%s: Insufficient arguments for the %s function!");
    EXPECT_STREQ(GetMessageForLanguage("english", 58), "%s: Widget %s already exists!");
    EXPECT_STREQ(GetMessageForLanguage("french", 52), "vrais");
    EXPECT_STREQ(GetMessageForLanguage("french", 21), "faux");
}

// The language is judged before the id: "german" with 99 is wrong on both counts and reports the
// language. 59 is the first id past the end, and a shortened name such as "engl" is not accepted.
TEST(Messages, OutOfRangeAndUnknownLanguage) {
    EXPECT_STREQ(GetMessageForLanguage("english", -1), "unknown message");
    EXPECT_STREQ(GetMessageForLanguage("english", 59), "unknown message");
    EXPECT_STREQ(GetMessageForLanguage("german", 4), "unknown language");
    EXPECT_STREQ(GetMessageForLanguage("engl", 4), "unknown language");
    EXPECT_STREQ(GetMessageForLanguage(nullptr, 4), "unknown language");
    EXPECT_STREQ(GetMessageForLanguage("german", 99), "unknown language");
}

TEST(Messages, FrenchTextsKeepTheirOddCharacters) {
    // A grave accent (U+0060) between "l" and "évènement", not an apostrophe.
    EXPECT_STREQ(GetMessageForLanguage("french", MSG_NO_EVENT_NAME), "%s: Le nom de l`évènement est manquante!");
    // Two blanks before "existe".
    EXPECT_STREQ(GetMessageForLanguage("french", MSG_WIDGET_EXISTS), "%s: La fenêtre %s  existe déja!");
    EXPECT_STREQ(GetMessageForLanguage("french", MSG_RELIEF_UNKNOWN), "La relief \"%s\" est inconnue!");
}

// The loop runs to MSG_COUNT, so a new id is covered without touching this test. A new language
// has to be added to the inner list by hand.
TEST(Messages, EveryIdHasATextInEveryLanguage) {
    for (int id = 0; id < MSG_COUNT; ++id) {
        for (const char* language : {"english", "french"}) {
            const char* text = GetMessageForLanguage(language, id);
            // A null text must end the test here, because Tcl_NumUtfChars below would read through
            // the pointer.
            ASSERT_NE(text, nullptr);
            EXPECT_STRNE(text, "unknown message") << language << " " << id;
            // The length -1 makes Tcl count up to the terminating null byte, so this demands a
            // text of at least one character.
            EXPECT_TRUE(Tcl_NumUtfChars(text, -1) > 0) << language << " " << id;
        }
    }
}

// GetAppMessage takes no language and uses the current one. A test that switches it must switch it
// back, or this one depends on the order of the tests.
TEST(Messages, CurrentLanguageDefaultsToEnglish) {
    EXPECT_STREQ(GetAppMessage(MSG_VALID_OPTIONS), "%s: Valid options include : ");
    EXPECT_STREQ(GetAppMessage(MSG_COUNT), "unknown message");
}

TEST(Messages, FormatTakesTheTextsLiterally) {
    EXPECT_EQ(FormatMessage(MSG_OPTION_NOT_SUPPORTED, "Button", "-bogus"), "Button: Option -bogus is not supported!");
    // The arguments hold conversions themselves. Formatting the finished text a second time would
    // take "%d" and "%n" for real ones and read arguments that were not passed.
    EXPECT_EQ(FormatMessage(MSG_OPTION_NOT_SUPPORTED, "a%sb", "%d%n"), "a%sb: Option %d%n is not supported!");
    EXPECT_EQ(FormatMessage(MSG_NO_WINDOW_PATH, "Button"), "Button: No window path specified!");
    // Arguments left out and arguments given as null both come out as empty text, which leaves the
    // two blanks before "function".
    EXPECT_EQ(FormatMessage(MSG_INSUFFICIENT_ARGUMENTS), ": Insufficient arguments for the  function!");
    EXPECT_EQ(FormatMessage(MSG_INSUFFICIENT_ARGUMENTS, nullptr, nullptr), ": Insufficient arguments for the  function!");
    // The result has to grow with its arguments; a fixed buffer shorter than the name would cut
    // off the end of the sentence.
    std::string longName(2000, 'w');
    EXPECT_EQ(FormatMessage(MSG_COMMAND_NOT_SUPPORTED, longName.c_str()),
              "Command " + longName + " is not supported!");
}

TEST(Languages, Table) {
    EXPECT_EQ(GetLanguageCount(), 2);
    EXPECT_EQ(GetLanguageIndex("english"), 0);
    EXPECT_EQ(GetLanguageIndex("French"), 1);
    EXPECT_EQ(GetLanguageIndex("fr"), -1);
    EXPECT_EQ(GetLanguageIndex("frenchy"), -1);
    EXPECT_EQ(GetLanguageIndex(nullptr), -1);
    EXPECT_TRUE(IsLanguageSupported("ENGLISH"));
    EXPECT_FALSE(IsLanguageSupported("German"));
    EXPECT_EQ(ApplicationLanguageOffset("french"), 1);
    // An unknown name gives -1 as an index but 0 as an offset, so the offset falls back to English
    // and can be used without a check.
    EXPECT_EQ(ApplicationLanguageOffset("klingon"), 0);
    EXPECT_EQ(ApplicationLanguageOffset(), 0);
}

TEST(Languages, ListingAppends) {
    Tcl_Interp* interp = test::Interp();
    // TCL_VOLATILE makes Tcl copy the text, so the literal behind the cast is neither written to
    // nor freed.
    Tcl_SetResult(interp, const_cast<char*>("x:"), TCL_VOLATILE);
    ListLanguageNames(interp);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "x:english french");
    // The interpreter is shared by the whole test program, so the result is cleared for whichever
    // test comes next.
    Tcl_ResetResult(interp);
}

TEST(Version, Items) {
    EXPECT_STREQ(GetVersionInformation("name"), "Default Sting Library for the Toolkit extension");
    EXPECT_STREQ(GetVersionInformation("version"), "1.00");
    EXPECT_STREQ(GetVersionInformation("comment"), "Supports english and french languages");
    EXPECT_STREQ(GetVersionInformation("target"), "Fltk 0.1");
    EXPECT_STREQ(GetVersionInformation("date"), "Thu Nov 20 08:59:52 AM EST 2008");
    EXPECT_GT(strlen(GetVersionInformation("author")), 0u);
    EXPECT_GT(strlen(GetVersionInformation("copyright")), 0u);
    // An unknown item and a null one get the same fixed text, not a null pointer.
    EXPECT_STREQ(GetVersionInformation("size"), "unknown version item");
    EXPECT_STREQ(GetVersionInformation(nullptr), "unknown version item");
}

}  // namespace
}  // namespace brennic
