// Bracket checker of the script tools.
#include "tools/shared/levels.h"

#include <climits>
#include <cstring>
#include <strings.h>

namespace brennic {

namespace {

// Checks bracket balance in text that arrives one character at a time. CheckLevels turns a bracket
// into its position in this string, AdjustLevels updates the record of that pair, and
// DisplayLevels reports what is left. Half the position selects the record and an even position
// opens, so the order here is tied to records_. The pairs are independent of each other: "([)]"
// counts as balanced.
const char brackets[] = "{}[]()";

const char* const _bool_names[] = {"false", "no", "off", "0"};

// Counters stop at the largest int instead of wrapping on huge inputs.
void Increment(int& n) {
    if (n < INT_MAX) ++n;
}

}  // namespace

void Levels::CheckLevels(int c) {
    if (c == '\n') {
        CountLine();
        return;
    }
    // strchr also finds the terminating zero, which is no bracket.
    if (c == 0) return;
    const char* found = std::strchr(brackets, c);
    if (found) AdjustLevels(static_cast<int>(found - brackets));
}

void Levels::AdjustLevels(int position) {
    if (position < 0 || position >= 6) return;
    Record& r = records_[position / 2];
    // Lines start at 1, so a nonzero closeLine means an unexpected close was already seen; the
    // first one is kept.
    if (r.closeLine) return;
    const bool opening = position % 2 == 0;
    if (r.depth > 0) {
        if (opening) Increment(r.depth);
        else --r.depth;
    } else if (opening) {
        r.openLine = line_;
        r.depth = 1;
    } else {
        r.closeLine = line_;
    }
}

void Levels::CountLine() { Increment(line_); }

int Levels::DisplayLevels(std::FILE* out) const {
    int lines = 0;
    for (int i = 0; i < 3; ++i) {
        const Record& r = records_[i];
        if (r.closeLine) {
            std::fprintf(out, "Unexpected close %c at line %d\n", brackets[2 * i + 1], r.closeLine);
            ++lines;
        } else if (r.depth != 0) {
            std::fprintf(out, "Unclosed %c originates at line %d\n", brackets[2 * i], r.openLine);
            ++lines;
        }
    }
    return lines;
}

int boolvalue(const char* text) {
    for (const char* name : _bool_names) {
        if (strcasecmp(text, name) == 0) return 0;
    }
    return 1;
}

}  // namespace brennic
