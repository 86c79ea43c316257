// The %-substitution shared by the three kinds of script the package runs for
// a widget: binding scripts (events), command scripts (callbacks) and trace
// scripts (variable writes).
//
// A script is read as words. Words are separated by blanks, tabs, line ends,
// apostrophes and grave accents outside double quotes; a double quote groups
// up to the next one, and a backslash makes the next character plain. Of the
// words, only these change:
//   - a word that begins with "%": it is cut at the first of the terminator
//     characters (tried in the order given, the first one that occurs in the
//     word cuts it); the head before the cut is the token that the caller may
//     replace, the tail stays;
//   - a double-quoted group that holds a blank: the text between its quotes is
//     read again by these rules, its tokens marked as quoted.
// A group that holds a blank without beginning with a double quote (x"a b")
// is copied as it is. Every character outside the replaced tokens is copied
// exactly, so quoting, backslashes and spacing of the script are kept.
//
// Replacements are values, and values are never script: AppendWord writes a
// value as one word of Tcl text (backslash before every character Tcl would
// read specially), so a path, a label with blanks or a pasted "[exec ...]"
// stays one plain word, bare or inside double quotes.
#pragma once
#include <tcl.h>

#include <string>
#include <string_view>
#include <vector>

namespace brennic {

// Terminators of the tokens of binding and trace scripts, and of command
// scripts (where a comma does not end a token).
extern const char* const kEventTerminators;    // ",{}[];"
extern const char* const kCommandTerminators;  // "{}[];"

// One piece of a parsed script.
struct ScriptPiece {
    bool token = false;   // a %-token that may be replaced; otherwise text to copy
    bool quoted = false;  // inside a double-quoted group
    size_t begin = 0;     // position and length in the script text
    size_t length = 0;
    std::string name;     // a token's text after its "%" ("" for a lone "%")
};

// The pieces of a script, in order; together they cover the whole text.
void ParseScript(std::string_view script, const char* terminators, std::vector<ScriptPiece>& pieces);

// Appends a value as one word: Tcl's special characters get a backslash
// (blank, tab, line end, ; $ [ ] { } " \ and a leading #). An empty value is
// {} outside double quotes and nothing inside them.
void AppendWord(std::string& out, std::string_view value, bool quoted);
// The same for a key name made by KeySymbol, whose own backslashes are kept.
void AppendKeyWord(std::string& out, std::string_view name, bool quoted);
// Appends a number in decimal.
void AppendNumber(std::string& out, long long value);
void AppendUnsigned(std::string& out, unsigned long long value);
void AppendHex(std::string& out, unsigned long value);

// A script parsed once: its pieces, ready to expand again and again.
class ScriptTemplate {
public:
    ScriptTemplate() = default;
    ScriptTemplate(const char* script, const char* terminators) { Set(script, terminators); }
    void Set(const char* script, const char* terminators);
    const std::string& Text() const { return text_; }
    // Whether any piece is a token (otherwise the expansion is the text).
    bool HasTokens() const { return tokens_ > 0; }
    const std::vector<ScriptPiece>& Pieces() const { return pieces_; }

    // Appends the expansion to `out`. For each token, `resolve(piece, out)`
    // appends the replacement and answers true, or answers false to keep the
    // token as written.
    template <class Resolve> void Expand(std::string& out, Resolve&& resolve) const {
        for (const ScriptPiece& p : pieces_) {
            if (p.token && resolve(p, out)) continue;
            out.append(text_, p.begin, p.length);
        }
    }

private:
    std::string text_;
    std::vector<ScriptPiece> pieces_;
    int tokens_ = 0;
};

// Expands a script in one pass (parse, then Expand).
template <class Resolve>
void ExpandScriptText(const char* script, const char* terminators, std::string& out, Resolve&& resolve) {
    ScriptTemplate t(script, terminators);
    t.Expand(out, resolve);
}

// Holds the Tcl object of the latest text given to it: the same text again
// gives the same object, which keeps the compiled form Tcl gave it.
class ScriptObject {
public:
    ScriptObject() = default;
    ~ScriptObject();
    ScriptObject(const ScriptObject&) = delete;
    ScriptObject& operator=(const ScriptObject&) = delete;
    // The object of the text; it lives at least until the next call (the
    // caller takes a reference of its own to keep it longer).
    Tcl_Obj* Get(std::string_view text);
    // Whether the object kept now is that of the text.
    bool Holds(std::string_view text) const;

private:
    Tcl_Obj* object_ = nullptr;
};

}  // namespace brennic
