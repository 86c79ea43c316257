// DynamicString (words, sub-lists, operators, results) and OptionString.
#include <gtest/gtest.h>

#include <string>

#include "core/dstrings.h"
#include "tests/unit/tclenv.h"

namespace brennic {
namespace {

// The elements of a Tcl list, through the interpreter.
std::string Index(const char* list, const char* indices) {
    Tcl_Interp* interp = test::Interp();
    Tcl_Obj* cmd = Tcl_NewListObj(0, nullptr);
    Tcl_IncrRefCount(cmd);
    Tcl_ListObjAppendElement(nullptr, cmd, Tcl_NewStringObj("lindex", -1));
    Tcl_ListObjAppendElement(nullptr, cmd, Tcl_NewStringObj(list, -1));
    Tcl_ListObjAppendElement(nullptr, cmd, Tcl_NewStringObj(indices, -1));
    int rc = Tcl_EvalObjEx(interp, cmd, 0);
    Tcl_DecrRefCount(cmd);
    return rc == TCL_OK ? Tcl_GetStringResult(interp) : std::string("ERROR");
}

TEST(DynamicString, AddBuildsWordsWithoutQuoting) {
    DynamicString s;
    s.Add("%s", "a");
    s.Add("%s", "b c");
    EXPECT_STREQ(s, "a b c");
    DynamicString t;
    t.Add("%s", "a");
    t.Add("%s", "b");
    EXPECT_STREQ(t, "a b");
    DynamicString raw;
    raw.AddString("100%");
    raw.AddString("%d");
    EXPECT_STREQ(raw, "100% %d");
}

TEST(DynamicString, PlusEqualsAppendsToOneValue) {
    DynamicString s;
    s += "a";
    s += "b";
    EXPECT_STREQ(s, "ab");
    s = "x";
    s += 'c';
    s += static_cast<unsigned char>('d');
    s += -3;
    s += 4u;
    s += -5L;
    s += 6UL;
    EXPECT_STREQ(s, "xcd-34-56");
    s += static_cast<const char*>(nullptr);
    EXPECT_STREQ(s, "xcd-34-56");
}

TEST(DynamicString, PlusAppendsToTheObjectItself) {
    DynamicString s("v");
    DynamicString& r = s + 'x' + 12 + "yz";
    EXPECT_EQ(&r, &s);
    EXPECT_STREQ(s, "vx12yz");
}

TEST(DynamicString, SubListElementsAreQuoted) {
    DynamicString s;
    s.Add("%s", "a");
    EXPECT_EQ(++s, 1);
    s += "b c";
    s += 7;
    EXPECT_EQ(s.Depth(), 1);
    ASSERT_EQ(s.SetResult(test::Interp()), TCL_OK);
    std::string result = Tcl_GetStringResult(test::Interp());
    EXPECT_EQ(result, "a {{b c} 7}");
    EXPECT_EQ(Index(result.c_str(), "1 0"), "b c");
    EXPECT_EQ(s.Depth(), 0);
    EXPECT_STREQ(s, "");
}

TEST(DynamicString, NestedSubListsCloseOnResult) {
    DynamicString s("a");
    s.BeginSubList();
    s.AppendString("b");
    s++;
    s.AppendString("c d");
    s.AppendString(nullptr);
    EXPECT_EQ(s.Depth(), 2);
    Tcl_SetResult(test::Interp(), const_cast<char*>("pre:"), TCL_STATIC);
    s.AppendResult(test::Interp());
    std::string result = Tcl_GetStringResult(test::Interp());
    EXPECT_EQ(result, "pre:a {b {{c d} {}}}");
    EXPECT_EQ(Index(result.substr(4).c_str(), "1 1 0"), "c d");
    EXPECT_EQ(Index(result.substr(4).c_str(), "1 1 1"), "");
    // AppendResult leaves the text in place.
    EXPECT_STREQ(s, "a {b {{c d} {}}}");
}

TEST(DynamicString, EndSubListStopsAtDepthZero) {
    DynamicString s("x");
    EXPECT_EQ(s.EndSubList(), 0);
    EXPECT_EQ(--s, 0);
    EXPECT_STREQ(s, "x");
}

TEST(DynamicString, ElementsAtAnyDepth) {
    DynamicString s;
    s.AppendElement("%s %s", "a", "b");
    s.AppendElementString("c");
    s.AppendElementString(nullptr);
    EXPECT_STREQ(s, "{a b} c {}");
    // Inside a sub-list, Add and AddString give elements.
    DynamicString t("w");
    ++t;
    t.Add("%s", "p q");
    t.AddString("r");
    t.EndSubList();
    EXPECT_STREQ(t, "w {{p q} r}");
}

TEST(DynamicString, SetClearAndAssign) {
    DynamicString s("old");
    s.Set("%d-%s", 5, "x");
    EXPECT_STREQ(s, "5-x");
    s = "fresh";
    EXPECT_TRUE(s == "fresh");
    EXPECT_TRUE(s != "fres");
    std::string same("fresh");
    EXPECT_TRUE(same.c_str() == s);
    s = static_cast<const char*>(s);  // its own text
    EXPECT_STREQ(s, "fresh");
    ++s;
    s.Clear();
    EXPECT_STREQ(s, "");
    EXPECT_EQ(s.Depth(), 1);  // Clear keeps the depth
}

TEST(DynamicString, ConstructorsAndConversions) {
    Tcl_SetResult(test::Interp(), const_cast<char*>("from result"), TCL_STATIC);
    DynamicString taken(test::Interp());
    EXPECT_STREQ(taken, "from result");
    EXPECT_STREQ(Tcl_GetStringResult(test::Interp()), "");
    DynamicString text("100% raw");
    EXPECT_STREQ(text, "100% raw");
    DynamicString copy(text);
    EXPECT_STREQ(copy, "100% raw");
    DynamicString assigned;
    ++assigned;
    assigned = copy;
    EXPECT_EQ(assigned.Depth(), 0);
    EXPECT_EQ(static_cast<int>(assigned), 8);
    EXPECT_EQ(Tcl_DStringLength(static_cast<Tcl_DString*>(assigned)), 8);
    EXPECT_TRUE(text.Contains("% r"));
    EXPECT_FALSE(text.Contains("x"));
}

TEST(DynamicString, LongFormattedTextsAreWhole) {
    std::string big(5000, 'z');
    DynamicString s;
    s.Append("%s", big.c_str());
    s.Add("%s!", big.c_str());
    EXPECT_EQ(s.Length(), 10002);
    EXPECT_EQ(std::string(s).substr(5000, 2), " z");
    s.Set("<%s>", big.c_str());
    EXPECT_EQ(s.Length(), 5002);
    ++s;
    s.Append("%s", big.c_str());
    s.SetResult(test::Interp());
    EXPECT_EQ(Index(Tcl_GetStringResult(test::Interp()), "1"), big);
}

TEST(FormatText, GrowsPastTheBuffer) {
    std::string big(3000, 'q');
    EXPECT_EQ(FormatText("%s%d", big.c_str(), 7), big + "7");
    EXPECT_EQ(FormatText(nullptr), "");
}

// ---- OptionString ---------------------------------------------------------

TEST(OptionString, AssignmentsAlwaysGiveAText) {
    OptionString s;
    EXPECT_STREQ(s, "");
    EXPECT_FALSE(static_cast<bool>(s));
    s = "abc";
    EXPECT_STREQ(s.GetValue(), "abc");
    EXPECT_TRUE(static_cast<bool>(s));
    s = static_cast<const char*>(nullptr);
    EXPECT_STREQ(s, "");
    s = 1;
    EXPECT_STREQ(s, "1");
    s = -42;
    EXPECT_STREQ(s, "-42");
    OptionString other("copy me");
    s = other;
    EXPECT_STREQ(s, "copy me");
    EXPECT_TRUE(s == other);
    s = static_cast<const char*>(s);  // its own text
    EXPECT_STREQ(s, "copy me");
    OptionString copied(s);
    EXPECT_TRUE(copied == "copy me");
    EXPECT_TRUE(copied != "copy");
    OptionString none(nullptr);
    EXPECT_STREQ(none, "");
    // Texts compare as texts on either side.
    std::string same("copy me");
    EXPECT_TRUE(same.c_str() == copied);
    EXPECT_FALSE(same.c_str() != copied);
}

TEST(OptionString, AppendAddsACommaEvenToAnEmptyValue) {
    OptionString s;
    s += "b";
    EXPECT_STREQ(s, ",b");
    s += "c";
    EXPECT_STREQ(s, ",b,c");
    OptionString t("a");
    t += nullptr;
    EXPECT_STREQ(t, "a,");
}

TEST(OptionString, SetIsNeverCut) {
    std::string big(1000, 'k');
    OptionString s;
    s.Set("%s/%d", big.c_str(), 9);
    EXPECT_EQ(std::string(s), big + "/9");
    s.Set("%s", "100%");
    EXPECT_STREQ(s, "100%");
}

TEST(OptionString, IntValue) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"12", 12}, {"-7", -7}, {"x", 0}, {"", 0}, {"3px", 3}, {"99999999999", 2147483647}};
    for (const Case& c : cases) EXPECT_EQ(static_cast<int>(OptionString(c.text)), c.value) << c.text;
}

}  // namespace
}  // namespace brennic
