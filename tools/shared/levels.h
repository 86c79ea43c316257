// Bracket checker of the script tools: counts lines and watches the balance
// of "{}", "[]" and "()" while a script streams through, then reports.
#pragma once
#include <cstdio>

namespace brennic {

class Levels {
public:
    // One record per bracket pair.
    struct Record {
        int openLine = 0;   // line of the opening bracket that left depth 0
        int depth = 0;
        int closeLine = 0;  // line of an unexpected closing bracket; freezes the record
    };

    // A line feed counts a line; a bracket goes to AdjustLevels; every other
    // byte is ignored.
    void CheckLevels(int c);
    // `position` is the bracket's index in "{}[]()": even ones open.
    void AdjustLevels(int position);
    // Counts a line without looking at brackets.
    void CountLine();
    // Writes one line for each unbalanced pair; answers the number written.
    int DisplayLevels(std::FILE* out = stderr) const;
    int LineCount() const { return line_; }
    const Record& Pair(int index) const { return records_[index]; }

private:
    int line_ = 1;
    Record records_[3];
};

// 0 for "false", "no", "off" and "0" in any case, 1 for any other text.
int boolvalue(const char* text);

}  // namespace brennic
