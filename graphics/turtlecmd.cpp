// The turtle command language: words, the command table, variables,
// comments, repetition and random numbers, and the position and heading
// expressions of the commands.
//
// A program is a flat list of words split at blanks and tabs (single quotes
// and backquotes group and are dropped, double quotes group and stay, a
// backslash makes the next character plain). Each command word takes a
// fixed number of parameter words; a word that is no command assigns a
// variable. A word that names a variable stands for its value, command
// words included. Nothing in a program is an error: problems become debug
// lines.
//
// A program is parsed once: its words, and the command each word names
// literally, are kept; only words that may be variables are looked up again
// while it runs. The last top-level program is kept parsed, so an owner that
// runs the same text on every draw does not split it again.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "core/debug.h"
#include "core/keywords.h"
#include "core/listutil.h"
#include "core/widgetpath.h"
#include "events/values.h"
#include "graphics/turtle.h"
#include "tools/shared/random15.h"

namespace brennic {

Turtle::Program::~Program() { free(list); }

struct Turtle::Frame {
    const Program* program;
    int command;  // index of the current command word
};

namespace {

using Params = const char* const*;

struct TurtleCommand {
    const char* names;  // aliases separated by ":"
    int params;
    void (*run)(Turtle& t, Params p);
};

int Clamped(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The command table: the row number is the command.
const TurtleCommand turtle_commands[] = {
    {"bk:backward:-", 1, [](Turtle& t, Params p) { t.Bk(p[0]); }},
    {"fd:forward:+", 1, [](Turtle& t, Params p) { t.Fw(p[0]); }},
    {"cs:clear:erase", 0, [](Turtle& t, Params) { t.Cs(); }},
    {"pu:penup", 0, [](Turtle& t, Params) { t.penDown = 0; }},
    {"pd:pendown", 0, [](Turtle& t, Params) { t.penDown = 1; }},
    {"st:showturtle", 0, [](Turtle& t, Params) { t.shown = 1; }},
    {"ht:hideturtle", 0, [](Turtle& t, Params) { t.shown = 0; }},
    {"rt:rightturn", 1, [](Turtle& t, Params p) { t.Rt(p[0]); }},
    {"lt:leftturn", 1, [](Turtle& t, Params p) { t.Lt(p[0]); }},
    {"bg:setbg:background", 1, [](Turtle& t, Params p) { t.fillColor = GetColor(p[0]); }},
    {"pc:setpc:foreground", 1, [](Turtle& t, Params p) { t.penColor = GetColor(p[0]); }},
    {"sp:setpos:location:=", 2, [](Turtle& t, Params p) { t.SetPos(p[0], p[1]); }},
    {"sh:h:seth", 1, [](Turtle& t, Params p) { t.SetH(p[0]); }},
    {"sx:x:setx", 1, [](Turtle& t, Params p) { t.SetX(p[0]); }},
    {"sy:y:sety", 1, [](Turtle& t, Params p) { t.SetY(p[0]); }},
    {"hm:home:!", 0, [](Turtle& t, Params) { t.Home(); }},
    {"ft:font", 1, [](Turtle& t, Params p) { t.font = GetFont(p[0]); }},
    {"tx:text:write", 1, [](Turtle& t, Params p) { t.Text(p[0]); }},
    {"th:thickness", 1,
     [](Turtle& t, Params p) { t.lineWidth = Clamped(TurtleInt(p[0]), 0, Turtle::kMaxPenWidth); }},
    {"ls:style", 1, [](Turtle& t, Params p) { t.lineStyle = GetLineStyle(p[0]); }},
    {"rp:repeat", 2, [](Turtle& t, Params p) { t.Repeat(TurtleInt(p[0]), p[1]); }},
    {"cr:circle", 1, [](Turtle& t, Params p) { t.Circle(p[0]); }},
    {"li:list:listitems", 1, [](Turtle& t, Params p) { t.ListItems(p[0]); }},
    {"dl:drawline", 2, [](Turtle& t, Params p) { t.Dl(p[0], p[1]); }},
    {"fs:fontsize", 1,
     [](Turtle& t, Params p) { t.fontSize = Clamped(TurtleInt(p[0]), 1, Turtle::kMaxFontSize); }},
    {"hl:help:?", 0, [](Turtle& t, Params) { t.ShowHelp(); }},
    {"//:/*:*/:#:rem", 0, [](Turtle& t, Params) { t.ToggleComment(); }},
    {"fl:fill", 1, [](Turtle& t, Params p) { t.fill = BoolValue(p[0]); }},
    {"ar:arc", 3, [](Turtle& t, Params p) { t.Ar(p[0], p[1], p[2]); }},
    {"rc:rect:rectangle", 2, [](Turtle& t, Params p) { t.Rc(p[0], p[1]); }},
    {"ps:push:(", 0, [](Turtle& t, Params) { t.Push(); }},
    {"pp:pop:)", 0, [](Turtle& t, Params) { t.Pop(); }},
    {"al:align:justify", 1,
     [](Turtle& t, Params p) { t.alignment = GetAlignment("inside") | GetAlignment(p[0]); }},
    {"im:image:picture", 1, [](Turtle& t, Params p) { t.Image(p[0]); }},
    {"bd:bounds", 2,
     [](Turtle& t, Params p) {
         t.SetBounds(TRect(t.x, t.y, TurtleCoordinate(TurtleInt(p[0])), TurtleCoordinate(TurtleInt(p[1]))));
     }},
    {"tr:trace", 1, [](Turtle& t, Params p) { t.SetTrace(BoolValue(p[0])); }},
    {"tg:tag:tags:taglist", 1, [](Turtle& t, Params p) { t.tag = p[0]; }},
    {"hi:hideitem:hide", 1, [](Turtle& t, Params p) { t.HideItems(p[0]); }},
    {"si:showitem:show", 1, [](Turtle& t, Params p) { t.ShowItems(p[0]); }},
    {"di:deleteitem:delete", 1, [](Turtle& t, Params p) { t.DeleteItems(p[0]); }},
    {"cl:clearscreen", 1, [](Turtle& t, Params) { t.Cs(); }},
    {"pt:point", 0, [](Turtle& t, Params) { t.Pt(); }},
    {"rd:random", 1, [](Turtle& t, Params p) { t.Rd(p[0]); }},
    {"pl:polar:polarlocation", 2, [](Turtle& t, Params p) { t.Pl(p[0], p[1]); }},
};
constexpr int kCommandCount = TableSize(turtle_commands);
constexpr int kCommentRow = 26;
constexpr int kMaxParams = 3;
static_assert(kCommandCount == 44, "the turtle language has 44 commands");

// The aliases by their first character (lower case), in table order, for
// the common case of a plain ASCII word.
struct AliasIndex {
    std::vector<std::pair<std::string, int>> byFirst[128];
    AliasIndex() {
        for (int row = 0; row < kCommandCount; ++row) {
            const char* p = turtle_commands[row].names;
            for (;;) {
                size_t len = strcspn(p, ",:");
                if (len) {
                    std::string alias(p, len);
                    for (char& c : alias) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
                    byFirst[static_cast<unsigned char>(alias[0]) & 127].emplace_back(alias, row);
                }
                if (!p[len]) break;
                p += len + 1;
            }
        }
    }
};

const AliasIndex& Aliases() {
    static const AliasIndex index;
    return index;
}

// The row whose aliases hold the whole word (any case), -1 for none.
int FindTurtleCommand(const char* word) {
    if (!word || !*word) return -1;
    bool ascii = true;
    for (const char* p = word; *p; ++p)
        if (static_cast<unsigned char>(*p) >= 0x80) ascii = false;
    if (!ascii) {
        // Case folding beyond ASCII: the package's alias matcher.
        for (int row = 0; row < kCommandCount; ++row)
            if (AliasMatches(turtle_commands[row].names, word, false)) return row;
        return -1;
    }
    int first = tolower(static_cast<unsigned char>(word[0]));
    for (const auto& entry : Aliases().byFirst[first & 127])
        if (strcasecmp(entry.first.c_str(), word) == 0) return entry.second;
    return -1;
}

// The generator behind the random command (0 .. 32767): the package's one
// 15-bit generator.
Random15& Generator() { return SharedRandom(); }

// The position keywords of the bounds.
const char* const x_keywords[] = {"left,l", "right,r", "center,c,centered", ""};
const char* const y_keywords[] = {"top,t", "bottom,b", "center,c,centered", ""};
const char* const position_operators = "+-*/%&|";

// Rule of setx/sety/setpos/drawline for one coordinate.
int Position(const char* text, int current, const char* const* keywords, int low, int high) {
    if (!text) text = "";
    const char* op = strpbrk(text, position_operators);
    int entry;
    if (op) {
        char* pieces = Split(text, position_operators);
        const char* first = ListIndex(pieces, 0);
        entry = first ? FindOption(first, keywords) : -1;
        free(pieces);
    } else {
        entry = FindOption(text, keywords);
    }
    if (entry >= 0) {
        long long lo = low, hi = high;
        long long value = entry == 0 ? lo : (entry == 1 ? hi : (hi - lo) / 2 + lo);
        int edge = TurtleCoordinate(static_cast<double>(value));
        return op ? TurtleCoordinate(SetNewValue(edge, op)) : edge;
    }
    return TurtleCoordinate(SetNewValue(current, text));
}

// A 32-bit integer part of a number (held to the range).
long long IntegerPart(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<long long>(v);
}

}  // namespace

void Turtle::SeedRandom(unsigned seed) { Generator() = Random15(seed); }

int Turtle::SetXPosition(const char* text) { return Position(text, x, x_keywords, bounds.left, bounds.right); }

int Turtle::SetYPosition(const char* text) { return Position(text, y, y_keywords, bounds.top, bounds.bottom); }

void Turtle::SetH(const char* text) {
    if (!text) return;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    double h;
    if (digit(text[0])) {
        h = TurtleNumber(text);
    } else if (text[0] && digit(text[1])) {
        double v = TurtleNumber(text + 1);
        long long hi = IntegerPart(heading), vi = IntegerPart(v);
        switch (text[0]) {
        case '+':
            h = heading + v;
            break;
        case '-':
            h = heading - v;
            break;
        case '*':
            h = heading * v;
            break;
        case '/':
            if (v == 0.0) return;  // no division by zero: the heading stays
            h = heading / v;
            break;
        case '%':
            if (vi == 0) return;
            h = static_cast<double>(hi % vi);
            break;
        case '&':
            h = static_cast<double>(static_cast<int>(hi) & static_cast<int>(vi));
            break;
        case '|':
            h = static_cast<double>(static_cast<int>(hi) | static_cast<int>(vi));
            break;
        case '^':
            h = static_cast<double>(static_cast<int>(hi) ^ static_cast<int>(vi));
            break;
        default:
            return;
        }
    } else {
        return;
    }
    double held = h > 3.0e38 ? 3.0e38 : (h < -3.0e38 ? -3.0e38 : h);
    heading = ClampH(static_cast<float>(held));
}

std::unique_ptr<Turtle::Program> Turtle::Parse(const char* text) {
    auto program = std::make_unique<Program>();
    program->source = text ? text : "";
    program->list = Split(program->source.c_str(), " \t");
    for (const char* p = program->list; p && *p; p += strlen(p) + 1) {
        program->words.push_back(p);
        program->rows.push_back(static_cast<signed char>(FindTurtleCommand(p)));
    }
    return program;
}

const char* Turtle::Parm(const Frame& frame, int i) {
    const std::vector<const char*>& words = frame.program->words;
    if (i < 0 || i >= static_cast<int>(words.size())) {
        Debug("Turtle::Parm - Parameter %d for command %s is missing!", i - frame.command,
              words[static_cast<size_t>(frame.command)]);
        return "";
    }
    const char* word = words[static_cast<size_t>(i)];
    if (Variable* v = FindVariable(word)) return v->Value();
    return word;
}

void Turtle::Run(const Program& program) {
    Frame frame{&program, 0};
    const int n = static_cast<int>(program.words.size());
    comment_ = 0;
    int i = 0;
    while (i < n && !stopped_) {
        if (++work_ > kWorkLimit) {
            Debug("Turtle::Eval - more than %ld command words evaluated, the rest of the program is skipped",
                  kWorkLimit);
            stopped_ = true;
            break;
        }
        const char* word = program.words[static_cast<size_t>(i)];
        frame.command = i;
        if (trace_) Debug("Processing %s at (%d,%d) direction %6.2f", word, x, y, static_cast<double>(heading));
        // A word naming a command literally can be no variable (an
        // assignment to it would run the command instead).
        int row = program.rows[static_cast<size_t>(i)];
        if (row < 0) {
            if (Variable* v = FindVariable(word)) row = FindTurtleCommand(v->Value());
        }
        ++i;
        if (comment_ && row != kCommentRow) continue;
        if (row >= 0) {
            const TurtleCommand& command = turtle_commands[row];
            const char* params[kMaxParams] = {"", "", ""};
            for (int k = 0; k < command.params; ++k) params[k] = Parm(frame, i + k);
            i += command.params;
            command.run(*this, params);
            continue;
        }
        // An assignment: the word itself names the variable, the next word
        // (as written) is its value.
        const char* value = i < n ? program.words[static_cast<size_t>(i)] : nullptr;
        if (Variable* v = FindVariable(word)) {
            if (value)
                *v = value;
            else
                DeleteVariable(v);
        } else {
            AddVariable(word, value ? value : "");
        }
        ++i;
    }
    comment_ = 0;
}

int Turtle::Eval(const char* program) {
    if (evaluating_) {
        // Only a script run by a debug line can get here; the turtle is in
        // the middle of a program and keeps to it.
        Debug("Turtle::Eval - a program is running on this turtle, the new one is skipped");
        return 0;
    }
    if (!program) program = "";
    evaluating_ = true;
    // Debug lines of the program run no idle scripts: those may destroy the
    // owner while the turtle is walking its lists.
    DebugIdleHold hold;
    depth_ = 0;
    work_ = 0;
    stopped_ = false;
    nestingReported_ = itemsReported_ = statesReported_ = false;
    if (!cache_ || cache_->source != program) cache_ = Parse(program);
    Run(*cache_);
    evaluating_ = false;
    return 0;
}

bool Turtle::EnterNesting() {
    if (depth_ < kMaxNesting) return true;
    if (!nestingReported_)
        Debug("Turtle::Repeat - more than %d nested repeat and random levels, the body is skipped", kMaxNesting);
    nestingReported_ = true;
    return false;
}

int Turtle::Repeat(int count, const char* body) {
    if (!body) body = "";
    Debug("Repeat %d String %s", count, body);
    if (!*body || count < 1 || stopped_ || !EnterNesting()) return 0;
    // The body is parsed from a copy: running it may replace or delete the
    // variable whose value it is.
    std::unique_ptr<Program> parsed = Parse(body);
    ++depth_;
    for (int k = 0; k < count && !stopped_; ++k) Run(*parsed);
    --depth_;
    return 0;
}

int Turtle::Rd(const char* program) {
    if (!program || stopped_ || !EnterNesting()) return 0;
    char* words = Split(program, " ");
    std::string text;
    for (const char* p = words; p && *p; p += strlen(p) + 1) {
        if (!text.empty()) text += ' ';
        if (*p == '%') {
            long long n = TurtleInt(p + 1);
            long long v = 0;
            if (n != 0) v = static_cast<long long>(Generator().Next() * (1.0 / 32767.0) * static_cast<double>(n) + 0.5);
            text += std::to_string(v);
        } else {
            text += p;
        }
    }
    free(words);
    std::unique_ptr<Program> parsed = Parse(text.c_str());
    ++depth_;
    Run(*parsed);
    --depth_;
    return 0;
}

void Turtle::ShowHelp() {
    for (const TurtleCommand& command : turtle_commands) Debug("%s", command.names);
}

}  // namespace brennic
