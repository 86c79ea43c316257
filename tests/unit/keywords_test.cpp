// Keyword tables: lookups, booleans, display names and listings in both
// languages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/commands.h"
#include "core/containers.h"
#include "core/keywords.h"
#include "core/message.h"
#include "tests/unit/tclenv.h"

namespace brennic {
namespace {

// Switches the application language for the life of the object.
class Language {
public:
    // The object needs a name where it is used: an unnamed one would be destroyed at the end of
    // its statement and the language would switch straight back.
    explicit Language(const char* name) { Set(name); }
    // This goes back to English, not to the language that was set before, so these objects cannot
    // be nested. It also runs when a failed ASSERT leaves the test early.
    ~Language() { Set("english"); }

private:
    // The switch goes through the Application command, as a script would do it. The count of 4
    // leaves out the closing null pointer.
    static void Set(const char* name) {
        const char* argv[] = {"Application", "configure", "-language", name, nullptr};
        Tcl_Interp* interp = test::Interp();
        EXPECT_EQ(ApplicationCommand(nullptr, interp, 4, argv), TCL_OK) << Tcl_GetStringResult(interp);
        // The interpreter is shared, so its result is emptied for whatever appends to it next.
        Tcl_ResetResult(interp);
    }
};

// The text a listing function appends to an empty result.
template <typename F> std::string Listing(F list) {
    Tcl_Interp* interp = test::Interp();
    Tcl_ResetResult(interp);
    list(interp);
    // The text is copied before the reset, because the result string belongs to the interpreter
    // and does not outlive it.
    std::string text = Tcl_GetStringResult(interp);
    Tcl_ResetResult(interp);
    return text;
}

TEST(Tables, LengthsCountTheTerminator) {
    // One length for each table number, with the closing empty entry included: table 28 has 5, so
    // its words are rows 0 to 3 and row 4 is the terminator.
    const int lengths[TABLE_COUNT] = {9,  9,  9,  4,  9, 3,  4,  3,  2,  14, 15, 6, 5,  12, 17, 7, 12, 10,
                                      29, 5, 5, 3,  3, 39, 5,  8,  10, 10, 5,  47, 3, 15, 7,  15, 10};
    for (int n = 0; n < TABLE_COUNT; ++n) {
        EXPECT_EQ(GetTableLength(n), lengths[n]) << n;
        // ASSERT, since the next lines read through the pointer.
        ASSERT_NE(GetTable(n), nullptr);
        EXPECT_STREQ(GetTable(n)[lengths[n] - 1], "") << n;
        // An empty entry further up would look like the end of the table and hide the rows after
        // it.
        for (int j = 0; j < lengths[n] - 1; ++j) EXPECT_STRNE(GetTable(n)[j], "") << n << " " << j;
    }
    EXPECT_EQ(GetTable(TABLE_RELIEF_NAMES), relief_names);
}

TEST(Tables, OutOfRange) {
    EXPECT_EQ(GetTable(-1), nullptr);
    // There are 35 tables, so 35 is the first number past the last one.
    EXPECT_EQ(GetTable(35), nullptr);
    EXPECT_EQ(GetTableLength(35), 0);
    EXPECT_EQ(GetTableLength(-1), 0);
    // Row 4 is the terminator itself and row 5 lies past it; both read as the empty text, so a
    // caller never gets a null pointer.
    EXPECT_STREQ(GetTableEntry(28, 4), "");
    EXPECT_STREQ(GetTableEntry(28, 5), "");
    EXPECT_STREQ(GetTableEntry(28, -1), "");
    EXPECT_STREQ(GetTableEntry(35, 0), "");
    EXPECT_STREQ(GetTableEntry(-1, 0), "");
    EXPECT_STREQ(GetTableEntry(28, 2), "on:allume,allumé");
    EXPECT_STREQ(GetTableEntry(2, 7), "language,lang:langue");
}

// A word matches a whole name in any language part of an entry, and the result is the row, or -1
// if nothing matches. Case is ignored for accented letters too. Null, empty words and table
// numbers out of range find nothing.
TEST(FindOption, WholeWordsAnyLanguageIgnoringCase) {
    struct Case {
        const char* word;
        int table;
        int row;
    } cases[] = {
        {"conf", TABLE_APPLICATION_OPTIONS, -1},   // no abbreviations
        {"lang", TABLE_APPLICATION_OPTIONS, 7},
        {"LANGUE", TABLE_APPLICATION_OPTIONS, 7},
        {"édition", TABLE_APPLICATION_OPTIONS, 1},
        {"ÉDITION", TABLE_APPLICATION_OPTIONS, 1},
        {"edition", TABLE_APPLICATION_OPTIONS, 1},
        {"surlevé", TABLE_RELIEF_NAMES, 2},
        {"ridge", TABLE_RELIEF_NAMES, 12},
        {"user8", TABLE_RELIEF_NAMES, 37},
        {"ns", TABLE_CURSOR_NAMES, 8},
        {"bg", TABLE_WIDGET_OPTIONS, 7},
        {"imageorder", TABLE_WIDGET_OPTIONS, 45},
        {"error", TABLE_RETURN_CODES, 1},
        {"interruption", TABLE_RETURN_CODES, 3},
        {"", TABLE_WIDGET_OPTIONS, -1},
        {nullptr, TABLE_WIDGET_OPTIONS, -1},
        {"x", 35, -1},
        {"x", -1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindOption(c.word, c.table), c.row) << (c.word ? c.word : "(none)") << " in " << c.table;
    // The single dash is a real entry in this table, so it must be found while the double dash is
    // not.
    EXPECT_EQ(FindOption("--", dummy_options), -1);
    EXPECT_EQ(FindOption("-", dummy_options), 4);
    EXPECT_EQ(FindOption("anything", static_cast<KeywordTable>(nullptr)), -1);
}

TEST(FindOption, FirstEntryWins) {
    // "b" is a synonym in row 0 and the main name in row 1, and row 0 wins. "c" is found in the
    // second language of row 1 before its own row 2 is reached.
    const char* const table[] = {"a,b", "b:c", "c", ""};
    EXPECT_EQ(FindOption("b", table), 0);
    EXPECT_EQ(FindOption("c", table), 1);
    EXPECT_EQ(FindOption("C", table), 1);
}

TEST(ReturnCodes, Status) {
    // The row found is used directly as the index into the status array, so both must keep the
    // same order. A word that is not in the table would give the index -1.
    EXPECT_EQ(return_code_status[FindOption("ok", TABLE_RETURN_CODES)], TCL_OK);
    EXPECT_EQ(return_code_status[FindOption("erreur", TABLE_RETURN_CODES)], TCL_ERROR);
    EXPECT_EQ(return_code_status[FindOption("continue", TABLE_RETURN_CODES)], TCL_CONTINUE);
    EXPECT_EQ(return_code_status[FindOption("break", TABLE_RETURN_CODES)], TCL_BREAK);
}

TEST(Booleans, Values) {
    // The second column is what BoolValue returns and the third what IsBooleanName returns. The
    // two can differ: "allumé" has the value 1 without counting as a name, and "y" is a name with
    // the value 0.
    struct Case {
        const char* word;
        int value;
        int name;
    } cases[] = {
        {"true", 1, 1},  {"On", 1, 1},    {"allumé", 1, 0}, {"ALLUME", 1, 0}, {"1", 1, 1},
        {"oui", 1, 1},   {"vrais", 1, 1}, {"y", 0, 1},      {"si", 0, 1},     {"da", 0, 1},
        {"false", 0, 1}, {"off", 0, 1},   {"nyet", 0, 1},   {"0", 0, 1},      {"maybe", 0, 0},
        {"", 0, 0},      {"tru", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoolValue(c.word), c.value) << c.word;
        EXPECT_EQ(IsBooleanName(c.word), c.name) << c.word;
    }
    // Null is checked apart from the cases because they print the word when they fail.
    EXPECT_EQ(BoolValue(nullptr), 0);
    EXPECT_EQ(IsBooleanName(nullptr), 0);
}

TEST(Booleans, NamesFollowTheLanguage) {
    // Any value other than 0 takes the name for true.
    EXPECT_STREQ(BooleanName(7), "true");
    EXPECT_STREQ(BooleanName(0), "false");
    EXPECT_EQ(Listing(ListBooleanValues), "true yes on 1 ");
    // The English checks have to come before this line; the language stays French to the end of
    // the test.
    Language french("french");
    EXPECT_STREQ(BooleanName(1), "vrais");
    EXPECT_STREQ(BooleanName(0), "faux");
    EXPECT_EQ(Listing(ListBooleanValues), "vrais oui allume 1 ");
}

// A colon separates the languages and a comma the synonyms. The result is the first synonym of the
// wanted language, so "raised:surleve,surlevé" gives "surleve" for language 1. An entry with one
// language, such as "italic", gives that name for both.
TEST(FirstName, ExplicitLanguage) {
    struct Case {
        const char* entry;
        const char* english;
        const char* french;
    } cases[] = {
        {"configure,set,write:inscrire", "configure", "inscrire"},
        {"raised:surleve,surlevé", "raised", "surleve"},
        {"italic", "italic", "italic"},
        {"gray,grey:gris", "gray", "gris"},
        {"true,yes,1,y,on:vrais,oui:si:da", "true", "vrais"},
        {"sub-menu pointer", "sub-menu pointer", "sub-menu pointer"},
        {"-", "-", "-"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstName(c.entry, 0), c.english) << c.entry;
        EXPECT_EQ(FirstName(c.entry, 1), c.french) << c.entry;
    }
    EXPECT_EQ(FirstName("a:b:c", 2), "c");
    // Language 5 does not exist in the entry, so the first language is used.
    EXPECT_EQ(FirstName("a,x:b", 5), "a");
    EXPECT_EQ(FirstName(nullptr), "");
}

TEST(FirstName, CurrentLanguage) {
    EXPECT_EQ(FirstName("configure,set,write:inscrire"), "configure");
    EXPECT_EQ(FirstName("undefined:nondefinit"), "undefined");
    // The language name itself is accepted in capitals.
    Language french("FRENCH");
    EXPECT_EQ(FirstName("configure,set,write:inscrire"), "inscrire");
    EXPECT_EQ(FirstName("raised:surleve,surlevé"), "surleve");
    EXPECT_EQ(FirstName("italic"), "italic");
}

TEST(Listings, OptionsAndFunctions) {
    // Options are listed with a leading dash and functions without one, each by its first name in
    // the current language.
    EXPECT_EQ(Listing([](Tcl_Interp* i) { ListOptions(i, "Application", TABLE_APPLICATION_OPTIONS); }),
              "Application: Valid options include :  -name -version -copyright -comment -data -separator "
              "-compatibility -language");
    EXPECT_EQ(Listing([](Tcl_Interp* i) { ListFunctions(i, "Wm", wm_functions); }),
              "Wm: Valid functions include :  title iconname maxsize minsize deiconize withdraw geometry "
              "position update");
    // A table number out of range adds nothing, not even the heading.
    EXPECT_EQ(Listing([](Tcl_Interp* i) { ListOptions(i, "x", 35); }), "");
    EXPECT_EQ(Listing([](Tcl_Interp* i) { ListFunctions(i, "x", -1); }), "");
    // The name is never read as a format.
    EXPECT_EQ(Listing([](Tcl_Interp* i) { ListFunctions(i, "%s%n", TABLE_ORIENTATIONS); }),
              "%s%n: Valid functions include :  vertical horizontal");
}

TEST(Listings, AppendToTheResult) {
    Tcl_Interp* interp = test::Interp();
    // TCL_VOLATILE makes Tcl take its own copy of the text; the cast is there because the
    // parameter is not const.
    Tcl_SetResult(interp, const_cast<char*>("before"), TCL_VOLATILE);
    // The result is left as it is here, so the heading follows "before" directly.
    EXPECT_EQ(ListFunctions(interp, "W", TABLE_ORIENTATIONS), TCL_OK);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "beforeW: Valid functions include :  vertical horizontal");
    Tcl_ResetResult(interp);
}

TEST(Listings, French) {
    Language french("french");
    EXPECT_EQ(Listing([](Tcl_Interp* i) { ListOptions(i, "Application", TABLE_APPLICATION_OPTIONS); }),
              "Application: Le jeu des options est :  -nom -edition -copyright -commentaire -donnees "
              "-separation -compatibilite -langue");
    EXPECT_EQ(Listing([](Tcl_Interp* i) { ListFunctions(i, "Windows", TABLE_WINDOWS_FUNCTIONS); }),
              "Windows: Le jeu des fonctions est :  liste nombre principales titres class group");
}

TEST(Listings, OptionTables) {
    const char* const own[] = {"fullscreen:pleinecran", "iconic:icone", ""};
    const char* const empty[] = {""};
    VectorList<OptionTable> tables(4, 4, 1);
    // Starting at row 7 leaves just the last two functions, position and update.
    tables.Add(new OptionTable(wm_functions + 7));
    // A table with no names adds nothing and does not stop the listing: the names of the next
    // table still follow.
    tables.Add(new OptionTable(empty));
    tables.Add(new OptionTable(own));
    const std::string english = "W: Valid options include : -position -update -fullscreen -iconic ";
    EXPECT_EQ(Listing([&](Tcl_Interp* i) { ListOptionTables(i, "W", &tables); }), english);
    // Without a list just the heading is written.
    EXPECT_EQ(Listing([](Tcl_Interp* i) { ListOptionTables(i, "W", nullptr); }), "W: Valid options include : ");
    Language french("french");
    EXPECT_EQ(Listing([&](Tcl_Interp* i) { ListOptionTables(i, "W", &tables); }),
              "W: Le jeu des options est : -position -update -pleinecran -icone ");
}

}  // namespace
}  // namespace brennic
