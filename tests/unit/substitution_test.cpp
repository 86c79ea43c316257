// The %-script parser and the quoting of substituted values: which words are
// tokens, where a token ends, what is copied as it is, and that every value
// stays one plain word when Tcl reads the result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/substitution.h"
#include "tests/unit/tclenv.h"

namespace brennic::test {
namespace {

// The tokens of a script as "name" (or "name:q" inside double quotes).
std::vector<std::string> Tokens(const char* script, const char* terminators = kEventTerminators) {
    std::vector<ScriptPiece> pieces;
    ParseScript(script, terminators, pieces);
    std::vector<std::string> names;
    // ParseScript also delivers pieces that are not tokens, so the loop filters on the flag.
    for (const ScriptPiece& p : pieces)
        if (p.token) names.push_back(p.name + (p.quoted ? ":q" : ""));
    return names;
}

// Every token replaced by "<name>".
std::string Mark(const char* script, const char* terminators = kEventTerminators) {
    std::string out;
    // The callback writes only the replacement; ExpandScriptText copies the text between tokens
    // itself. The marked result therefore shows both where a token ended and what was copied.
    ExpandScriptText(script, terminators, out, [](const ScriptPiece& p, std::string& o) {
        o += "<" + p.name + ">";
        return true;
    });
    return out;
}

// The words Tcl reads from a text.
std::vector<std::string> TclWords(const std::string& text) {
    Tcl_Interp* interp = Interp();
    std::vector<std::string> words;
    // Putting list in front lets Tcl's own parser split the text. The evaluation is real: a
    // bracketed value left unescaped would run as a command.
    Tcl_Obj* list = Tcl_NewStringObj(("list " + text).c_str(), -1);
    // This reference keeps the script object alive through the evaluation and is given back at the
    // end.
    Tcl_IncrRefCount(list);
    if (Tcl_EvalObjEx(interp, list, 0) == TCL_OK) {
        int n = 0;
        Tcl_Obj** items = nullptr;
        Tcl_ListObjGetElements(interp, Tcl_GetObjResult(interp), &n, &items);
        // The items belong to the interpreter's result, so they are copied before another
        // evaluation can replace it.
        for (int i = 0; i < n; ++i) words.emplace_back(Tcl_GetString(items[i]));
    } else {
        // A script Tcl rejects becomes one marked word, so the caller's comparison fails and shows
        // Tcl's message.
        words.emplace_back(std::string("ERROR: ") + Tcl_GetStringResult(interp));
    }
    Tcl_DecrRefCount(list);
    return words;
}

TEST(ScriptParser, OnlyWordsThatBeginWithAPercentAreTokens) {
    // a%W begins with a letter and {%x} with a brace, so neither is a token. A lone percent sign
    // is one, with an empty name.
    EXPECT_EQ(Tokens("puts %W a%W {%x} %x"), (std::vector<std::string>{"W", "x"}));
    EXPECT_EQ(Tokens("%"), (std::vector<std::string>{""}));
    EXPECT_EQ(Tokens(""), std::vector<std::string>{});
}

TEST(ScriptParser, TheFirstTerminatorOfTheListThatOccursCutsTheWord) {
    // What follows the cut is copied without another search, so with the event terminators %x,%y
    // gives the single token x.
    struct Case {
        const char* script;
        const char* terminators;
        const char* marked;
    } cases[] = {
        {"puts %W;", kEventTerminators, "puts <W>;"},
        {"%x,%y", kEventTerminators, "<x>,%y"},
        // A comma is tried before the semicolon, wherever it stands.
        {"%x;%y,z", kEventTerminators, "<x;%y>,z"},
        {"[list %x]", kEventTerminators, "[list <x>]"},
        {"%a{b}", kEventTerminators, "<a>{b}"},
        // Command scripts: a comma belongs to the token.
        {"%x,%y", kCommandTerminators, "<x,%y>"},
        {"%x,%y]", kCommandTerminators, "<x,%y>]"},
    };
    for (const Case& c : cases) EXPECT_EQ(Mark(c.script, c.terminators), c.marked) << c.script;
}

TEST(ScriptParser, EverythingButTheTokensIsCopiedExactly) {
    // A newline separates words as a blank does, so the text with %W, a newline and puts %x holds
    // two tokens. A word that begins with a backslash is not one.
    struct Case {
        const char* script;
        const char* marked;
    } cases[] = {
        {"a   b\\nc  %W", "a   b\\nc  <W>"},
        {"set x \"a\\\"b\" ; # %W", "set x \"a\\\"b\" ; # <W>"},
        {"puts 'don''t'  %W", "puts 'don''t'  <W>"},
        {"'' %W '' %x", "'' <W> '' <x>"},
        {"puts {a  b}\n\t%W\n", "puts {a  b}\n\t<W>\n"},
        {"%W\nputs %x", "<W>\nputs <x>"},
        {"\\%W %W", "\\%W <W>"},
    };
    for (const Case& c : cases) EXPECT_EQ(Mark(c.script), c.marked) << c.script;
}

TEST(ScriptParser, DoubleQuotedGroupsWithBlanksAreReadInside) {
    EXPECT_EQ(Tokens("puts \"%W is here\" %x"), (std::vector<std::string>{"W:q", "x"}));
    EXPECT_EQ(Mark("puts \"%W is here\""), "puts \"<W> is here\"");
    // Without a blank the word begins with a quote, not a percent sign.
    EXPECT_EQ(Mark("puts \"%W\""), "puts \"%W\"");
    // The escaped quote does not close the group, so %W still lies inside it and is found.
    EXPECT_EQ(Mark("puts \"a \\\" %W\""), "puts \"a \\\" <W>\"");
}

TEST(ScriptParser, GroupsThatGiveTheSameWordBackAreCopiedNotReadAgain) {
    // Each of these once read itself again without end.
    for (const char* script : {"-opt=\"a b\" %W", "x\"%W y\" %W", "\"unclosed %W", "\"\"\" %W", "%W\"a b\""}) {
        std::string marked = Mark(script);
        EXPECT_FALSE(marked.empty()) << script;
    }
    EXPECT_EQ(Mark("-opt=\"a b\" %W"), "-opt=\"a b\" <W>");
    EXPECT_EQ(Mark("x\"%W y\" %W"), "x\"%W y\" <W>");
    EXPECT_EQ(Mark("\"unclosed %W"), "\"unclosed <W>");
    // This word does begin with a percent sign, yet the quoted group attached to it keeps all of
    // it literal.
    EXPECT_EQ(Mark("%W\"a b\""), "%W\"a b\"");
    // A parser that went one call deeper for each quote would nest 500 levels here. Only getting
    // through counts, so the result is not compared.
    std::string deep(500, '"');
    deep += "%W x";
    EXPECT_NO_FATAL_FAILURE(Mark(deep.c_str()));
}

TEST(ScriptParser, LongWordsAreNeverCut) {
    std::string name(5000, 'n');
    std::string script = "puts %" + name + ";";
    EXPECT_EQ(Tokens(script.c_str()), std::vector<std::string>{name});
    EXPECT_EQ(Mark(script.c_str()), "puts <" + name + ">;");
}

TEST(WordQuoting, ValuesStayOneWordBareAndInsideQuotes) {
    const char* values[] = {
        "plain",
        "main.b",
        "Hello World",
        "[exec rm -rf /]",
        "$env(HOME)",
        "a;b",
        "{unbalanced",
        "close}",
        "\"quoted\"",
        "back\\slash",
        "line\nbreak\ttab\rcr",
        "#comment",
        "a#b",
        "é ü",
    };
    for (const char* v : values) {
        std::string bare;
        AppendWord(bare, v, false);
        // Reading the word back must give the value exactly, so neither splitting nor substitution
        // may have touched it.
        EXPECT_EQ(TclWords(bare), std::vector<std::string>{v}) << bare;
        // Inside quotes the caller supplies both quote marks, and AppendWord with true adds only
        // what stands between them.
        std::string quoted = "\"x ";
        AppendWord(quoted, v, true);
        quoted += " y\"";
        EXPECT_EQ(TclWords(quoted), std::vector<std::string>{std::string("x ") + v + " y"}) << quoted;
    }
}

TEST(WordQuoting, ALeadingHashCannotStartAComment) {
    std::string out;
    AppendWord(out, "#x", false);
    EXPECT_EQ(out, "\\#x");
    Tcl_Interp* interp = Interp();
    // The word is tried as an argument and then as the first word of a line. A bare #x there would
    // be a comment and the script would succeed, so the error is the wanted outcome: Tcl looked
    // for a command of that name.
    ASSERT_EQ(Tcl_Eval(interp, ("set ::hash [list " + out + "]\n" + out + "\n").c_str()), TCL_ERROR);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "invalid command name \"#x\"");
}

TEST(WordQuoting, PlainValuesComeOutUnchangedAndEmptyOnesAsEmptyWords) {
    std::string out;
    AppendWord(out, "main.frame.ok", false);
    out += ' ';
    AppendWord(out, "-12", false);
    EXPECT_EQ(out, "main.frame.ok -12");
    std::string empty;
    AppendWord(empty, "", false);
    // Without the braces an empty value would vanish and the later arguments would move up one
    // place. Inside quotes nothing is needed, as the quotes already hold the word.
    EXPECT_EQ(empty, "{}");
    std::string inside;
    AppendWord(inside, "", true);
    EXPECT_EQ(inside, "");
}

TEST(WordQuoting, KeyNamesKeepTheirOwnBackslashes) {
    struct Case {
        const char* name;
        const char* word;
    } cases[] = {{"\\{", "\\{"}, {"\\\"", "\\\""}, {"\\\\", "\\\\"}, {"\\[", "\\["},
                 {"}", "\\}"},   {"$", "\\$"},     {"Ctrl-a", "Ctrl-a"}, {" ", "\\ "}};
    for (const Case& c : cases) {
        std::string out;
        AppendKeyWord(out, c.name, false);
        EXPECT_EQ(out, c.word) << c.name;
        // Only the number of words is compared, because Tcl drops the backslash on reading: \{
        // comes back as { and no longer equals the name.
        EXPECT_EQ(TclWords(out).size(), 1u) << out;
    }
}

TEST(ScriptObject, TheSameTextKeepsItsObject) {
    ScriptObject holder;
    Tcl_Obj* first = holder.Get("set x 1");
    // Tcl keeps the compiled form of a script in its object, so the same pointer means no second
    // compilation.
    EXPECT_EQ(holder.Get("set x 1"), first);
    Tcl_Obj* second = holder.Get("set x 2");
    // The new object is checked by its text, not against the first pointer, since the holder may
    // have released the old object and its address may be used again.
    EXPECT_STREQ(Tcl_GetString(second), "set x 2");
}

}  // namespace
}  // namespace brennic::test
