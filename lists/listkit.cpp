// The shared vocabulary, line reader and item subcommands of the list widgets.
#include "lists/listkit.h"

#include <FL/Fl_Browser_.H>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/listutil.h"

namespace brennic {

namespace {

// Option words become FLTK modes or format numbers by their row in a table, so a name table and
// the values beside it must keep the same order. Files reach the caller through a callback, one
// bounded piece at a time, and FormatLine can then put a browser format code in front of a piece.
// The remaining functions build the contents listing and the argument errors for the subcommand
// templates in the header.
const char* const scrollbar_names[] = {
    "none,n", "horizontal,h", "vertical,v", "both,b", "alwayshorizontal,ah", "alwaysvertical,av", "alwaysboth,ab", "",
};
const int scrollbar_modes[] = {
    0,
    Fl_Browser_::HORIZONTAL,
    Fl_Browser_::VERTICAL,
    Fl_Browser_::BOTH,
    Fl_Browser_::HORIZONTAL_ALWAYS,
    Fl_Browser_::VERTICAL_ALWAYS,
    Fl_Browser_::BOTH_ALWAYS,
};

const char* const syntax_names[] = {"none", "script", "italic", ""};

const char* const directive_words[] = {"include", "if", "endif", "ifdef", "ifndef", "define", "undef"};

bool IsLineBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

std::vector<int> GetColumnWidths(const char* text) {
    std::vector<int> widths;
    char* words = Split(text ? text : "", ",");
    int n = ListLength(words);
    for (int i = 0; i < n; ++i) widths.push_back(IntegerValue(ListIndex(words, i)));
    free(words);
    // "100,50" gives {100, 50, 0}. An empty text gets this extra 0 first, so the result holds a
    // width as well as the ending 0.
    if (widths.empty()) widths.push_back(0);
    widths.push_back(0);
    return widths;
}

int GetScrollbarUsage(const char* name) {
    int row = FindOption(name ? name : "", scrollbar_names);
    return row < 0 ? Fl_Browser_::BOTH : scrollbar_modes[row];
}

bool ReadFileLines(const char* name, size_t maxPiece, bool keepLineEnd,
                   const std::function<void(const std::string& line)>& each) {
    if (!name || !*name || maxPiece == 0) return false;
    struct stat info;
    if (stat(name, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    FILE* file = fopen(name, "r");
    if (!file) return false;
    std::string piece;
    size_t total = 0;
    // A line that just filled a piece: its line end alone makes no item
    // when line ends are dropped.
    bool filled = false;
    int c;
    while (total < kMaxLoadBytes && (c = getc(file)) != EOF) {
        ++total;
        if (c == '\n') {
            if (keepLineEnd) piece += '\n';
            // With maxPiece 4 and line ends dropped, "abcd\n" gives just "abcd": the full piece
            // was already handed over and its line end adds nothing. A truly blank line has filled
            // false and still gives an empty item.
            if (!piece.empty() || !filled) each(piece);
            piece.clear();
            filled = false;
            continue;
        }
        piece += static_cast<char>(c);
        filled = false;
        if (piece.size() >= maxPiece) {
            each(piece);
            piece.clear();
            filled = true;
        }
    }
    // This also hands over the part of a line that was cut off by the kMaxLoadBytes limit.
    if (!piece.empty()) each(piece);
    fclose(file);
    return true;
}

bool IsDirectiveWord(const std::string& word) {
    // The typed word is the prefix: "inc" matches include, but "includes" does not.
    for (const char* d : directive_words)
        if (strncmp(d, word.c_str(), word.size()) == 0 && word.size() <= strlen(d)) return true;
    return false;
}

std::string FormatScriptLine(const std::string& line) {
    size_t i = line.find_first_not_of(' ');
    if (i == std::string::npos || line[i] != '#') return line;
    size_t start = i + 1;
    while (start < line.size() && line[start] == ' ') ++start;
    size_t end = start;
    while (end < line.size() && !IsLineBlank(line[end]) && line[end] != '(') ++end;
    // For "  # if(x)" i is 2, start 4 and end 6, so the word is "if" and the result "@C136  #
    // if(x)". The code goes before the leading blanks because the browser reads format codes at
    // the start of a line.
    return (IsDirectiveWord(line.substr(start, end - start)) ? "@C136" : "@i") + line;
}

std::string FormatItalicLine(const std::string& line) { return "@i" + line; }

int GetSyntaxType(const char* name) {
    int row = FindOption(name ? name : "", syntax_names);
    return row < 0 ? 0 : row;
}

std::string FormatLine(int syntax, const std::string& line) {
    // The case numbers are the rows of syntax_names, so a new name needs its case here at the same
    // position.
    switch (syntax) {
    case 1:
        return FormatScriptLine(line);
    case 2:
        return FormatItalicLine(line);
    default:
        return line;
    }
}

void AppendContentsItem(DynamicString& out, const char* text) {
    // Tcl puts the blank before a quoted element itself.
    if (strpbrk(text, "{}\\")) {
        out.AppendElementString(text);
        return;
    }
    // The items "a" and "b" give "{ a } { b }". A text such as "a{b" took the quoted path above
    // and has no padding blanks.
    if (out.Length() > 0) out.AppendString(" ");
    out.AppendString("{ ");
    out.AppendString(text);
    out.AppendString(" }");
}

int NeedString(Tcl_Interp* interp, const char* argv[]) {
    return Error(interp, "%s : A string is needed for the %s function!", argv[0], argv[1]);
}
int NeedTarget(Tcl_Interp* interp, const char* argv[]) {
    return Error(interp, "%s : A target string must be specified for the %s function!", argv[0], argv[1]);
}
int NeedPosition(Tcl_Interp* interp, const char* argv[]) {
    return Error(interp, "%s : At least a position is needed for the %s function!", argv[0], argv[1]);
}

}  // namespace brennic
