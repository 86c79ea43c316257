// Multi-string lists, text helpers, string2list, Tcl_List and ListOption.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/listutil.h"
#include "tests/unit/tclenv.h"
#include "tests/unit/testkinds.h"

namespace brennic {
namespace {

using Words = std::vector<std::string>;

Words Elements(const char* list) {
    Words words;
    // ListIndex returns null past the last element, which ends the loop. A null list therefore
    // gives no words at all.
    for (int i = 0; const char* w = ListIndex(list, i); ++i) words.emplace_back(w);
    return words;
}

// Splits and releases the list.
Words SplitWords(const char* text, const char* separators) {
    // The words are copied into strings before the list is freed, so the result does not depend on
    // its memory.
    char* list = Split(text, separators);
    Words words = Elements(list);
    free(list);
    return words;
}

// A list built from words.
char* Make(const Words& words) {
    char* list = nullptr;
    // Each append returns the list to go on with, and the first one starts from null. The older
    // pointer must not be used again. An empty word would be left out, since ListAppend ignores
    // it.
    for (const std::string& w : words) list = ListAppend(list, w.c_str());
    return list;
}

// An error comes back as text starting with "ERROR: ", so a comparison with the expected result
// shows Tcl's message. Callers that ignore the return value do not notice a failed script.
std::string Eval(const char* script) {
    int rc = Tcl_Eval(test::Interp(), script);
    return rc == TCL_OK ? Tcl_GetStringResult(test::Interp()) : std::string("ERROR: ") + Tcl_GetStringResult(test::Interp());
}

// ---- Split ----------------------------------------------------------------

TEST(Split, Cases) {
    // Each character of separators separates by itself, and a run of them counts as one. Single
    // quotes and backquotes group words and are removed; double quotes group but stay in the word.
    // A backslash makes the next character plain and is dropped, also at the very end of the text.
    struct Case {
        const char* text;
        const char* separators;
        Words words;
    } cases[] = {
        {"a,b,,c", ",", {"a", "b", "c"}},
        {"x 'a b' y", " ", {"x", "a b", "y"}},
        {"x \"a b\" y", " ", {"x", "\"a b\"", "y"}},
        {"x `a b` y", " ", {"x", "a b", "y"}},
        // A quote of another kind inside a quoted part is plain text.
        {"puts \"it's\"", " ", {"puts", "\"it's\""}},
        {"'say \"hi\" now' x", " ", {"say \"hi\" now", "x"}},
        {"\"a `b` c\"", " ", {"\"a `b` c\""}},
        // An empty element ends the list.
        {"a,'',b", ",", {"a"}},
        {"  lead   trail  ", " ", {"lead", "trail"}},
        {"a\\,b,c", ",", {"a,b", "c"}},
        {"a\\\\b", ",", {"a\\b"}},
        {"q\\'x' y", " ", {"q'x y"}},
        {"end\\", ",", {"end"}},
        {"configure,set:inscrire", ",:", {"configure", "set", "inscrire"}},
        {"", ",", {}},
        {",,,", ",", {}},
        {"unclosed 'a b", " ", {"unclosed", "a b"}},
        {"a b", nullptr, {"a b"}},
    };
    // In the row with the escaped quote, the first quote is plain text and the second one opens a
    // quoted part that never closes. The blank is then inside it, so the result is the single word
    // "q'x y". Null separators leave the text in one piece.
    for (const Case& c : cases) EXPECT_EQ(SplitWords(c.text, c.separators), c.words) << c.text;
    EXPECT_EQ(Split(nullptr, ","), nullptr);
}

TEST(Split, LongTexts) {
    std::string text;
    // This builds 3890 bytes of text, enough to make the list grow many times. The comma after the
    // last word must not produce a 501st element.
    for (int i = 0; i < 500; ++i) text += "word" + std::to_string(i) + ",";
    Words words = SplitWords(text.c_str(), ",");
    // The test has to stop on a wrong count, because words[499] below would otherwise read past
    // the end.
    ASSERT_EQ(words.size(), 500u);
    EXPECT_EQ(words[499], "word499");
}

// ---- Lists ----------------------------------------------------------------

TEST(List, LengthIndexAndTotal) {
    // Each element ends with a zero byte, and one more zero ends the list. The total of 5 is 2 for
    // "a" and 3 for "bc", their own zeros included but not the closing one.
    static const char list[] = "a\0bc\0\0";
    EXPECT_EQ(ListLength(list), 2);
    EXPECT_STREQ(ListIndex(list, 1), "bc");
    EXPECT_EQ(ListIndex(list, 2), nullptr);
    EXPECT_EQ(ListIndex(list, -1), nullptr);
    EXPECT_EQ(TotalLength(list), 5);
    EXPECT_EQ(ListLength(nullptr), 0);
    EXPECT_EQ(ListIndex(nullptr, 0), nullptr);
    EXPECT_EQ(TotalLength(nullptr), 0);
    // An empty string is a valid list without elements, because its first byte is already the end
    // mark.
    EXPECT_EQ(ListLength(""), 0);
}

TEST(List, AppendPrependReplace) {
    char* list = ListAppend(nullptr, "one");
    EXPECT_EQ(Elements(list), Words({"one"}));
    list = ListAppend(list, "two");
    list = ListPrepend(list, "zero");
    EXPECT_EQ(Elements(list), Words({"zero", "one", "two"}));
    // The new text is longer than the old one, so the elements behind it have to move. The
    // replacements below cover a shorter text at the front and a much longer one at the end.
    list = ListReplace(list, 1, "ONE!");
    EXPECT_EQ(Elements(list), Words({"zero", "ONE!", "two"}));
    list = ListReplace(list, 0, "0");
    list = ListReplace(list, 2, "a much longer last element");
    EXPECT_EQ(Elements(list), Words({"0", "ONE!", "a much longer last element"}));
    // Outside the list nothing changes.
    list = ListReplace(list, 3, "x");
    // Index 3 equals the length and is already outside, so replacing there does not append.
    list = ListReplace(list, -1, "x");
    EXPECT_EQ(ListLength(list), 3);
    // An empty text cannot be an element.
    list = ListAppend(list, "");
    // In this layout an empty element would look like the end mark, and at the front it would hide
    // the whole list.
    list = ListPrepend(list, "");
    list = ListAppend(list, nullptr);
    EXPECT_EQ(ListLength(list), 3);
    // Replacing an element with an empty text removes it, so the list shrinks from three to two.
    list = ListReplace(list, 1, "");
    EXPECT_EQ(Elements(list), Words({"0", "a much longer last element"}));
    EXPECT_EQ(ListReplace(nullptr, 0, "x"), nullptr);
    free(list);
    char* prepended = ListPrepend(nullptr, "p");
    EXPECT_EQ(Elements(prepended), Words({"p"}));
    free(prepended);
}

TEST(List, Join) {
    // No pointer to the list is kept here, so it must not be needed after the call. The joined
    // text belongs to the caller.
    char* text = Join(Make({"a", "b"}), '|');
    EXPECT_STREQ(text, "a|b");
    free(text);
    text = Join(Make({"only"}), ',');
    EXPECT_STREQ(text, "only");
    free(text);
    text = Join(Split("", ","), ',');
    EXPECT_STREQ(text, "");
    free(text);
    // Even a null list gives an allocated empty text, so the caller can use and free the result
    // without a check.
    text = Join(nullptr, ',');
    EXPECT_STREQ(text, "");
    free(text);
}

TEST(List, MatchesContainsSearch) {
    char* list = Make({"Apple", "banana", "été"});
    // ListMatches compares the start of each element and ignores case. The last argument is the
    // index to start from, but the result still counts from the front of the list: "ban" searched
    // from 1 gives 1.
    EXPECT_EQ(ListMatches(list, "app", 0), 0);
    EXPECT_EQ(ListMatches(list, "app", 1), -1);
    EXPECT_EQ(ListMatches(list, "ban", 1), 1);
    // Ignoring case has to work on whole UTF-8 characters here; changing single ASCII bytes would
    // not match the accented letter.
    EXPECT_EQ(ListMatches(list, "ÉT", 0), 2);
    EXPECT_EQ(ListMatches(list, "Apples", 0), -1);
    // An empty prefix matches the first element looked at, whereas a null one matches nothing.
    EXPECT_EQ(ListMatches(list, "", 0), 0);
    // ListContains looks anywhere inside an element and respects case, so "nan" is found in
    // "banana" but "NAN" is not. ListSearch, below, wants the whole element and ignores case.
    EXPECT_EQ(ListContains(list, "nan"), 1);
    EXPECT_EQ(ListContains(list, "NAN"), -1);
    EXPECT_EQ(ListSearch(list, "APPLE", 0), 0);
    EXPECT_EQ(ListSearch(list, "APPLE", 1), -1);
    EXPECT_EQ(ListSearch(list, "Appl", 0), -1);
    EXPECT_EQ(ListSearch(list, "ÉTÉ", 0), 2);
    EXPECT_EQ(ListSearch(nullptr, "x", 0), -1);
    EXPECT_EQ(ListMatches(list, nullptr, 0), -1);
    free(list);
}

// ---- Texts ----------------------------------------------------------------

TEST(Trim, Cases) {
    struct Case {
        const char* text;
        const char* characters;
        const char* result;
    } cases[] = {
        {"a\n", " \t\n", "a"},   {"  \t ", " \t", ""},       {"", " ", ""},
        {"xxaxx", "x", "a"},     {"  a b  ", " ", "a b"},    {"abc", "", "abc"},
        {"\t\tword", "\t", "word"},
    };
    for (const Case& c : cases) {
        // Trim takes a writable text, so each literal is copied first. Characters are removed from
        // both ends only, which keeps the blank in "a b", and an empty set removes nothing.
        std::string buffer(c.text);
        EXPECT_STREQ(Trim(&buffer[0], c.characters), c.result) << c.text;
    }
    EXPECT_EQ(Trim(nullptr, " "), nullptr);
}

TEST(Skip, LeadingRun) {
    EXPECT_STREQ(Skip("  ab ", " "), "ab ");
    EXPECT_STREQ(Skip("ab", " "), "ab");
    // When every character is skipped the result is an empty text, not null. Null comes back only
    // for null input.
    EXPECT_STREQ(Skip("...", "."), "");
    EXPECT_EQ(Skip(nullptr, " "), nullptr);
}

TEST(FindTextEntry, WholeWordsIgnoringCase) {
    const char* const texts[] = {"red", "Green", "été"};
    EXPECT_EQ(FindTextEntry("GREEN", texts, 3), 1);
    EXPECT_EQ(FindTextEntry("gre", texts, 3), -1);
    EXPECT_EQ(FindTextEntry("ÉTÉ", texts, 3), 2);
    // The count alone limits the search: with 0 the array is not looked at, even though its first
    // entry would match.
    EXPECT_EQ(FindTextEntry("red", texts, 0), -1);
    EXPECT_EQ(FindTextEntry(nullptr, texts, 3), -1);
}

TEST(String2List, CommasAndLineFeeds) {
    struct Case {
        const char* text;
        const char* result;
    } cases[] = {
        {"a,b,c", "a b c"},
        {"a\nb", "a b"},
        {"\"x\\,y\",z", "\"x\\,y\" z"},  // escaped inside quotes: stays, with its backslash
        {"\"x,y\"", "\"x y\""},          // not escaped: a blank
        {"{p\\,q},r", "{p\\,q} r"},
        {"{p\\\nq}", "{p\\\nq}"},
        {"a\\,b", "a\\ b"},  // outside: every comma
        {"", ""},
    };
    for (const Case& c : cases) {
        // The text is changed in place, so each literal needs a writable copy.
        std::string buffer(c.text);
        EXPECT_STREQ(string2list(&buffer[0]), c.result) << c.text;
    }
}

// ---- Tcl_List -------------------------------------------------------------

class TclListTest : public ::testing::Test {
protected:
    // A variable left over from one test would change the next, because a text that names a global
    // variable is watched instead of being read as a list. The lists declared in a test body are
    // already destroyed when this runs.
    void TearDown() override { Eval("foreach v [info globals tl_*] {unset $v}"); }
};

TEST_F(TclListTest, LiteralText) {
    Tcl_List list(test::Interp(), "a,b,c");
    EXPECT_EQ(list.Length(), 3);
    EXPECT_STREQ(list.Element(1), "b");
    // An index outside the list gives an empty text and not null, so callers can use the result
    // directly.
    EXPECT_STREQ(list.Element(3), "");
    EXPECT_STREQ(list.Element(-1), "");
    EXPECT_STREQ(list.Name(), "");
    // A literal list has no name, so it does not recognise even the very text it was made from.
    // RenewList relies on this below.
    EXPECT_FALSE(list.IsThisList("a,b,c"));
    EXPECT_FALSE(list.IsTraced());
    // The literal object is held.
    ASSERT_NE(list.GetObject(), nullptr);
    // The list must be the only holder: a higher count would leak the object, and without a
    // reference of its own the list could lose it.
    EXPECT_EQ(list.GetObject()->refCount, 1);

    // Commas and line feeds both separate, while the braces keep "a b" together, which gives three
    // elements.
    Tcl_List braced(test::Interp(), "{a b},c\nd");
    EXPECT_EQ(braced.Length(), 3);
    EXPECT_STREQ(braced.Element(0), "a b");
    EXPECT_STREQ(braced.Element(2), "d");

    Tcl_List empty(test::Interp(), "");
    EXPECT_EQ(empty.Length(), 0);
    Tcl_List none(test::Interp(), nullptr);
    EXPECT_EQ(none.Length(), 0);
    // The open brace makes this an invalid Tcl list. It counts as empty and raises no error.
    Tcl_List bad(test::Interp(), "{a");
    EXPECT_EQ(bad.Length(), 0);
    EXPECT_STREQ(bad.Element(0), "");
}

TEST_F(TclListTest, WatchedVariableFollowsWrites) {
    Eval("set tl_items {x y}");
    Tcl_List list(test::Interp(), "tl_items");
    EXPECT_EQ(list.Length(), 2);
    EXPECT_STREQ(list.Name(), "tl_items");
    EXPECT_TRUE(list.IsThisList("tl_items"));
    EXPECT_FALSE(list.IsThisList("tl_other"));
    EXPECT_TRUE(list.IsTraced());
    EXPECT_GE(list.GetObject()->refCount, 2);  // the variable's and the list's
    // The write trace runs as part of this command, so the new elements are there as soon as it
    // returns.
    Eval("set tl_items {x y z}");
    EXPECT_EQ(list.Length(), 3);
    EXPECT_STREQ(list.Element(2), "z");
    // The variable now holds text with an unmatched brace. The list turns empty and does not keep
    // the three elements it had before.
    Eval("set tl_items \"\\{not a list\"");
    EXPECT_EQ(list.Length(), 0);
    EXPECT_STREQ(list.Element(0), "");
}

TEST_F(TclListTest, UnsetKeepsTheLastItems) {
    Eval("set tl_items {p q r}");
    Tcl_List list(test::Interp(), "tl_items");
    // The value is computed at run time, not taken from the script text. Once the variable is
    // gone, its elements can be read only because the list holds a reference.
    Eval("set tl_items [list p q [string repeat r 40]]");
    Eval("unset tl_items");
    EXPECT_STREQ(list.Name(), "");
    EXPECT_FALSE(list.IsTraced());
    ASSERT_EQ(list.Length(), 3);
    EXPECT_EQ(std::string(list.Element(2)), std::string(40, 'r'));
    EXPECT_EQ(list.GetObject()->refCount, 1);  // only the list holds it now
    // A literal list from now on.
    Eval("set tl_items {1 2 3 4 5}");
    // Unsetting a variable also removes its traces in Tcl, and the list does not set a new one. A
    // later variable of the same name is therefore not picked up.
    EXPECT_EQ(list.Length(), 3);
    // With no variable left to read, the call returns 0 and the three kept elements stay.
    EXPECT_EQ(list.SetListElements(), 0);
    EXPECT_EQ(list.Length(), 3);
}

TEST_F(TclListTest, IndexComparesExactlyOrIgnoringCase) {
    Tcl_List list(test::Interp(), "Apple banana");
    // The second argument chooses the comparison: 0 is exact, 1 ignores case.
    EXPECT_EQ(list.Index("apple", 0), -1);
    EXPECT_EQ(list.Index("apple", 1), 0);
    EXPECT_EQ(list.Index("banana", 0), 1);
    EXPECT_EQ(list.Index("cherry", 1), -1);
    EXPECT_EQ(list.Index(nullptr, 1), -1);
}

TEST_F(TclListTest, OnlyGlobalVariablesAreWatched) {
    // The command runs while the procedure is active, so a plain lookup would find tl_local. It
    // would then give two traced elements, that is 2 * 10 + 1 = 21.
    Eval("proc tl_proc {} { set tl_local {a b}; return [tl_make tl_local] }");
    // A variable of the calling procedure is no global: the name is the list.
    Tcl_CreateCommand(
        test::Interp(), "tl_make",
        [](ClientData, Tcl_Interp* interp, int, const char* argv[]) {
            Tcl_List list(interp, argv[1]);
            // Length and trace flag are packed into one number: 10 means one element and no trace.
            Tcl_SetObjResult(interp, Tcl_NewIntObj(list.Length() * 10 + list.IsTraced()));
            return TCL_OK;
        },
        nullptr, nullptr);
    EXPECT_EQ(Eval("tl_proc"), "10");
    // Renaming to an empty name deletes both commands, so later tests do not find them.
    Eval("rename tl_proc {}; rename tl_make {}");
}

TEST_F(TclListTest, RenamingMovesTheTrace) {
    Eval("set tl_a {1}; set tl_b {1 2}");
    Tcl_List list(test::Interp(), "tl_a");
    // Giving a new name must also drop the trace on the old variable. Otherwise the write to tl_a
    // further down would replace the elements, and the length would be 4 instead of 3.
    list.Name("tl_b");
    EXPECT_TRUE(list.IsTraced());
    EXPECT_TRUE(list.IsThisList("tl_b"));
    Eval("set tl_b {1 2 3}");
    EXPECT_EQ(list.Length(), 3);
    Eval("set tl_a {9 9 9 9}");
    EXPECT_EQ(list.Length(), 3);
}

TEST_F(TclListTest, DestructorRemovesTheTrace) {
    Eval("set tl_items {a}");
    // The list is created with new so that it can be destroyed while the variable still exists;
    // the writes after that would set off a forgotten trace.
    auto* list = new Tcl_List(test::Interp(), "tl_items");
    EXPECT_TRUE(list->IsTraced());
    delete list;
    // A trace left behind would run on the deleted list.
    EXPECT_EQ(Eval("set tl_items {b c}"), "b c");
    // The list reacts to unset as well as to writes, so both have to be tried after the deletion.
    EXPECT_EQ(Eval("unset tl_items"), "");
}

// A watched list tells its widget; the widget's option names the variable.
TEST(TclListWidget, WritingTheVariableSetsTheWidgetsOption) {
    test::PackageInterp pkg;
    ASSERT_NE(pkg.registry(), nullptr);
    ASSERT_EQ(pkg.Eval("TestWindow tlw"), "tlw");
    ASSERT_EQ(pkg.Eval("TestBox tlw.box"), "tlw.box");
    auto* box = static_cast<test::TestWidget*>(pkg.Find("tlw.box"));
    ASSERT_NE(box, nullptr);
    pkg.Eval("set ::tl_watch {a b}");
    // With null as the old list, RenewList simply creates one. The caller owns the result and
    // deletes it.
    Tcl_List* list = RenewList(box, nullptr, "tl_watch", "value");
    EXPECT_EQ(list->Notify(), box);
    EXPECT_STREQ(list->OptionName(), "value");
    // Creating the list does not touch the option; only a later write to the variable does.
    EXPECT_EQ(box->value, "0");
    pkg.Eval("set ::tl_watch {a b c}");
    // The option receives the name of the variable, not its contents.
    EXPECT_EQ(box->value, "tl_watch");
    EXPECT_EQ(list->Length(), 3);
    // Setting the value back makes any further notification visible.
    box->value = "0";
    pkg.Eval("unset ::tl_watch");
    EXPECT_EQ(box->value, "0");  // no name to give after an unset
    EXPECT_EQ(list->Length(), 3);
    delete list;
    // RenewList keeps a list that watches the same name, and only that.
    pkg.Eval("set ::tl_watch {a b}");
    list = RenewList(box, nullptr, "tl_watch", "value");
    EXPECT_EQ(RenewList(box, list, "tl_watch", "value"), list);
    // A different text replaces the list, so the pointer passed in must not be used after this
    // call. Only the returned one is valid.
    Tcl_List* literal = RenewList(box, list, "x,y,z", "value");
    ASSERT_NE(literal, nullptr);
    EXPECT_FALSE(literal->IsTraced());
    box->value = "0";
    pkg.Eval("set ::tl_watch {a b c d}");  // the old list and its trace are gone
    EXPECT_EQ(box->value, "0");
    EXPECT_EQ(literal->Length(), 3);
    // Even the same literal text leads to a new list, so it is "again", not "literal", that has to
    // be deleted.
    Tcl_List* again = RenewList(box, literal, "x,y,z", "value");  // a literal is never "this list"
    EXPECT_EQ(again->Length(), 3);
    delete again;
    // A literal list has nobody to tell.
    Tcl_List fixed(box, "p,q", "value");
    EXPECT_EQ(fixed.Notify(), nullptr);
    EXPECT_EQ(fixed.Length(), 2);
}

// ---- ListOption -----------------------------------------------------------

class Collector : public ListOption {
public:
    // AddItems hands over the elements one at a time through this method. The text is copied, so
    // the collected items outlive the list they came from.
    int add(const char* text, void* data) override {
        EXPECT_EQ(data, nullptr);
        items.emplace_back(text);
        return 1;
    }
    Words items;
};

TEST_F(TclListTest, ListOptionAddsEveryElement) {
    Collector c;
    EXPECT_EQ(c.AddItems(test::Interp(), "a,b"), 2);
    EXPECT_EQ(c.items, Words({"a", "b"}));
    Eval("set tl_items {x {y z}}");
    // The result counts only the elements added by this call: 2, although the collector now holds
    // four.
    EXPECT_EQ(c.AddItems(test::Interp(), "tl_items"), 2);
    EXPECT_EQ(c.items, Words({"a", "b", "x", "y z"}));  // earlier items stay
    ASSERT_NE(c.GetList(), nullptr);
    EXPECT_TRUE(c.GetList()->IsThisList("tl_items"));
    Tcl_List* kept = c.GetList();
    // The cast selects the overload that takes a widget. The name is unchanged, so the list
    // already held is kept instead of being rebuilt.
    EXPECT_EQ(c.AddItems(static_cast<WidgetBase*>(nullptr), "tl_items", "items"), 2);
    EXPECT_EQ(c.GetList(), kept);
    // Without a widget nothing is added, and the count is 0.
    EXPECT_EQ(c.AddItemsToWidget(nullptr), 0);
}

}  // namespace
}  // namespace brennic
