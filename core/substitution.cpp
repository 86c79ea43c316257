// Parsing of %-scripts and the quoting of substituted values.
#include "core/substitution.h"

#include <charconv>
#include <cstring>

namespace brennic {

// A token stops at one of these characters. The sets differ only in the comma: "%x,10" yields the
// token "%x" with the first set, but stays one token with the second.
const char* const kEventTerminators = ",{}[];";
const char* const kCommandTerminators = "{}[];";

namespace {

// Double-quoted groups inside groups are read again; the depth is bounded
// anyway, each level being shorter than the one above.
constexpr int kMaxDepth = 64;

// Quote and backtick end a word like blanks do, but only IsBlank characters make a double-quoted
// group worth reading again.
bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\'' || c == '`';
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Cuts a script into text and token pieces that follow one another without gaps, so writing them
// out in order gives back the whole script. Pieces hold offsets into the parsed text, which must
// be kept alongside them.
class Parser {
public:
    Parser(std::string_view text, const char* terminators, std::vector<ScriptPiece>& pieces)
        : s_(text), terminators_(terminators ? terminators : ""), pieces_(pieces) {}

    // Scans word by word and emits text lazily: `literal` trails behind until a token, a group or
    // the end flushes it. For "a %x b" in double quotes the outer call emits the opening quote,
    // the inner call reads a %x b with `quoted` set, and the closing quote follows as text,
    // leaving three pieces.
    void Range(size_t begin, size_t end, bool quoted, int depth) {
        size_t literal = begin;  // start of the text not yet given to a piece
        size_t i = begin;
        while (i < end) {
            if (IsSeparator(s_[i])) {
                ++i;
                continue;
            }
            size_t word = i;
            bool blank = false;  // a blank inside a double-quoted group
            while (i < end && !IsSeparator(s_[i])) {
                char c = s_[i];
                if (c == '\\') {
                    // Steps over the escaped character too, so an escaped quote opens no group and
                    // an escaped blank does not end the word; a lone backslash at the end counts
                    // as one.
                    i += (i + 1 < end) ? 2 : 1;
                } else if (c == '"') {
                    for (++i; i < end && s_[i] != '"'; ++i) {
                        if (s_[i] == '\\' && i + 1 < end) {
                            ++i;
                        } else if (IsBlank(s_[i])) {
                            blank = true;
                        }
                    }
                    if (i < end) ++i;
                } else {
                    ++i;
                }
            }
            size_t wordEnd = i;
            if (blank) {
                // Only a group that begins the word is read again: any other
                // one would give the same word back.
                if (s_[word] == '"' && depth < kMaxDepth) {
                    // At least one leading quote is stripped, so the inner range is always
                    // shorter. The blank found inside stops both loops before the range becomes
                    // empty.
                    size_t inner = word;
                    while (inner < wordEnd && s_[inner] == '"') ++inner;
                    size_t innerEnd = wordEnd;
                    while (innerEnd > inner && s_[innerEnd - 1] == '"') --innerEnd;
                    Literal(literal, inner);
                    Range(inner, innerEnd, true, depth + 1);
                    literal = innerEnd;
                }
            } else if (s_[word] == '%') {
                size_t cut = wordEnd;
                std::string_view w = s_.substr(word, wordEnd - word);
                // Terminators are tried in list order, not by position in the word. They must not
                // include '%', or the name length below would wrap.
                for (const char* t = terminators_; *t; ++t) {
                    size_t at = w.find(*t);
                    if (at != std::string_view::npos) {
                        cut = word + at;
                        break;
                    }
                }
                Literal(literal, word);
                ScriptPiece p;
                p.token = true;
                p.quoted = quoted;
                p.begin = word;
                p.length = cut - word;
                p.name.assign(s_.data() + word + 1, cut - word - 1);
                pieces_.push_back(std::move(p));
                // What follows the cut stays text and is not searched for another token, as with
                // ",10" in "%x,10".
                literal = cut;
            }
        }
        Literal(literal, end);
    }

private:
    void Literal(size_t from, size_t to) {
        if (to <= from) return;
        // Adjacent text joins the piece before it.
        if (!pieces_.empty() && !pieces_.back().token && pieces_.back().begin + pieces_.back().length == from) {
            // Joining keeps neighbouring text in one piece even when it was flushed by different
            // recursion levels.
            pieces_.back().length += to - from;
            return;
        }
        ScriptPiece p;
        p.begin = from;
        p.length = to - from;
        pieces_.push_back(std::move(p));
    }

    std::string_view s_;
    const char* terminators_;
    std::vector<ScriptPiece>& pieces_;
};

// The escaped form of one character, or none when it stays as it is.
const char* Escape(char c) {
    switch (c) {
    case ' ': return "\\ ";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\f': return "\\f";
    case '\v': return "\\v";
    case ';': return "\\;";
    case '$': return "\\$";
    case '[': return "\\[";
    case ']': return "\\]";
    case '{': return "\\{";
    case '}': return "\\}";
    case '"': return "\\\"";
    case '\\': return "\\\\";
    default: return nullptr;
    }
}

// Copies unescaped stretches in one go. With `keepBackslashes` a backslash and its following
// character pass unchanged, so existing escapes are not doubled; a final lone backslash is still
// escaped.
void AppendEscaped(std::string& out, std::string_view value, bool keepBackslashes) {
    size_t i = 0;
    if (!value.empty() && value[0] == '#') {
        // Tcl takes a leading # as a comment where a command is expected; elsewhere in the value
        // it needs no escape.
        out += "\\#";
        i = 1;
    }
    size_t run = i;  // start of characters copied as they are
    for (; i < value.size(); ++i) {
        char c = value[i];
        if (keepBackslashes && c == '\\' && i + 1 < value.size()) {
            ++i;
            continue;
        }
        if (const char* e = Escape(c)) {
            out.append(value.data() + run, i - run);
            out += e;
            run = i + 1;
        }
    }
    out.append(value.data() + run, value.size() - run);
}

}  // namespace

void ParseScript(std::string_view script, const char* terminators, std::vector<ScriptPiece>& pieces) {
    pieces.clear();
    Parser(script, terminators, pieces).Range(0, script.size(), false, 0);
}

// An empty value needs {} to remain a word of its own. Inside double quotes the braces would show
// up as two literal characters, so nothing is added.
void AppendWord(std::string& out, std::string_view value, bool quoted) {
    if (value.empty()) {
        if (!quoted) out += "{}";
        return;
    }
    AppendEscaped(out, value, false);
}

void AppendKeyWord(std::string& out, std::string_view name, bool quoted) {
    if (name.empty()) {
        if (!quoted) out += "{}";
        return;
    }
    AppendEscaped(out, name, true);
}

void AppendNumber(std::string& out, long long value) {
    char buffer[24];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the length comes from the returned end pointer.
    out.append(buffer, static_cast<size_t>(r.ptr - buffer));
}

void AppendUnsigned(std::string& out, unsigned long long value) {
    char buffer[24];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, static_cast<size_t>(r.ptr - buffer));
}

// Writes lower-case digits without a 0x prefix.
void AppendHex(std::string& out, unsigned long value) {
    char buffer[24];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
    out.append(buffer, static_cast<size_t>(r.ptr - buffer));
}

// A null script counts as empty. Pieces are parsed from the stored text, so text, pieces and token
// count must change together.
void ScriptTemplate::Set(const char* script, const char* terminators) {
    text_ = script ? script : "";
    ParseScript(text_, terminators, pieces_);
    tokens_ = 0;
    for (const ScriptPiece& p : pieces_)
        if (p.token) ++tokens_;
}

ScriptObject::~ScriptObject() {
    if (object_) Tcl_DecrRefCount(object_);
}

bool ScriptObject::Holds(std::string_view text) const {
    if (!object_) return false;
    int length = 0;
    const char* old = Tcl_GetStringFromObj(object_, &length);
    // Comparing lengths first and then bytes also handles values with embedded zeros.
    return static_cast<size_t>(length) == text.size() && memcmp(old, text.data(), text.size()) == 0;
}

// Reusing the object while the text is unchanged lets Tcl keep the compiled form cached in it. The
// reference belongs to this holder: a caller that needs the object beyond the next change of text
// or the holder's destruction must take its own.
Tcl_Obj* ScriptObject::Get(std::string_view text) {
    if (object_) {
        if (Holds(text)) return object_;
        Tcl_DecrRefCount(object_);
    }
    object_ = Tcl_NewStringObj(text.data(), static_cast<int>(text.size()));
    // A new Tcl object starts with a count of zero; this reference is the one the destructor or
    // the next change of text releases.
    Tcl_IncrRefCount(object_);
    return object_;
}

}  // namespace brennic
