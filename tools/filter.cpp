// filter: copies a script from stdin to stdout without its comment lines and
// without surplus blanks, tabs and empty lines; checks the bracket balance on
// the way.
#include <cstdio>

#include "tools/shared/cmdline.h"
#include "tools/shared/levels.h"

namespace brennic {
namespace {

enum { OPT_BRACKETS, OPT_VERBOSE, OPT_COUNT };
const char kLetters[] = "bv";
const char kUsageTail[] = " -b state -v state\n";

// The stream state: the previous character written or kept back, whether
// that character was escaped by a backslash, whether the next one will be
// (an odd run of backslashes) and whether we are inside double quotes.
struct Filter {
    Levels levels;
    bool brackets = true;
    bool ok = true;
    int previous = 0;
    bool previousEscaped = false;
    bool escapeNext = false;
    bool quoted = false;

    void Write(int c) {
        if (ok && std::putc(c, stdout) == EOF) ok = false;
        previousEscaped = escapeNext;
        escapeNext = c == '\\' && !escapeNext;
        previous = c;
    }

    // Drops a comment up to and with its line feed; a line feed after an odd
    // run of backslashes continues it. Its line feeds are counted, its
    // brackets are not. Answers false when the input ends inside it.
    bool SkipComment() {
        bool escaped = false;
        int c;
        while ((c = std::getc(stdin)) != EOF) {
            if (c == '\n') {
                if (brackets) levels.CountLine();
                if (!escaped) {
                    previous = '\n';
                    previousEscaped = false;
                    escapeNext = false;
                    return true;
                }
            }
            escaped = c == '\\' && !escaped;
        }
        return false;
    }

    void Step(int c) {
        if (brackets) levels.CheckLevels(c);
        const bool afterPlain = !previousEscaped;
        switch (c) {
        case ' ':
        case '\t':
            if (!quoted && ((previous == c && afterPlain) || previous == '\n')) return;
            Write(c);
            return;
        case '\n':
            if (previous == '\n' && afterPlain) return;
            Write(c);
            return;
        case '"':
            if (!escapeNext) quoted = !quoted;
            Write(c);
            return;
        case '#':
            if (!quoted && afterPlain && (previous == '\n' || previous == ';')) {
                if (!SkipComment()) std::fputs("Unexpected end of input while skipping a comment!", stderr);
                return;
            }
            Write(c);
            return;
        default:
            Write(c);
        }
    }
};

int Run(int argc, char* argv[]) {
    const char* program = argv[0] ? argv[0] : "filter";
    const char* values[OPT_COUNT] = {};
    if (!ReadOptionPairs(argc, argv, kLetters, values, kUsageTail, true)) return -1;
    const bool verbose = values[OPT_VERBOSE] ? boolvalue(values[OPT_VERBOSE]) : false;

    Filter filter;
    filter.brackets = values[OPT_BRACKETS] ? boolvalue(values[OPT_BRACKETS]) : true;
    int c;
    while ((c = std::getc(stdin)) != EOF) filter.Step(c);
    if (InputFailed(program)) return -1;
    if (!FinishOutput(program) || !filter.ok) return -1;

    int problems = 0;
    if (verbose) {
        if (filter.brackets) problems = filter.levels.DisplayLevels(stderr);
        std::fprintf(stderr, "Lines %d\n", filter.levels.LineCount());
    }
    return filter.brackets && verbose ? problems : 0;
}

}  // namespace
}  // namespace brennic

int main(int argc, char* argv[]) { return brennic::Run(argc, argv); }
