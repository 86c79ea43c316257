// Command lookup by unique abbreviation, dispatch with the safe-mode check,
// function listings, and the two result functions every command uses.
#include "core/command.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/brennic.h"
#include "core/dstrings.h"
#include "core/keywords.h"
#include "core/message.h"

namespace brennic {

namespace {

bool IsAscii(const char* s, size_t n) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative and pass as
    // ASCII.
    for (size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(s[i]) >= 0x80) return false;
    return true;
}

// Compares the alias [alias, alias+len) with the word.
bool AliasEquals(const char* alias, size_t len, const char* word, size_t wlen, bool prefix) {
    if (IsAscii(word, wlen) && IsAscii(alias, len)) {
        // As a prefix the word may be shorter than the alias but not longer: "but" fits "button",
        // "buttons" does not.
        if (prefix ? len < wlen : len != wlen) return false;
        return strncasecmp(alias, word, wlen) == 0;
    }
    // Outside ASCII, upper and lower case may differ in byte length, so lengths are counted in
    // characters.
    int wchars = Tcl_NumUtfChars(word, static_cast<int>(wlen));
    int achars = Tcl_NumUtfChars(alias, static_cast<int>(len));
    if (prefix ? achars < wchars : achars != wchars) return false;
    // The alias ends at a separator and not at a zero byte, so it is copied to get a terminated
    // text.
    std::string a(alias, len);
    return Tcl_UtfNcasecmp(a.c_str(), word, static_cast<unsigned long>(wchars)) == 0;
}

}  // namespace

// Tries the aliases, separated by "," or ":", from left to right. With prefix set, an empty word
// matches the first one.
bool AliasMatches(const char* names, const char* word, bool prefix) {
    if (!names || !word) return false;
    size_t wlen = strlen(word);
    const char* p = names;
    for (;;) {
        size_t len = strcspn(p, ",:");
        if (AliasEquals(p, len, word, wlen, prefix)) return true;
        if (!p[len]) return false;
        p += len + 1;
    }
}

const char* GetCommandName(const char* word) {
    if (!word) return nullptr;
    const char* sep = strstr(word, "::");
    // Cuts after the first "::", so "a::b::c" gives "b::c". The result points into the word and
    // lives as long as it does.
    return sep ? sep + 2 : word;
}

// The first matching row wins, so the table's order decides between names with the same beginning.
const CommandEntry* FindEntry(const char* word, const CommandEntry* table, int count) {
    const char* name = GetCommandName(word);
    if (!name) return nullptr;
    for (int i = 0; i < count; ++i) {
        const char* names = table[i].names;
        // A "*" row accepts whatever reaches it, which leaves rows behind it without effect.
        if (names[0] == '*' && names[1] == '\0') return &table[i];
        if (AliasMatches(names, name, true)) return &table[i];
    }
    return nullptr;
}

int IsCommand(const char* word, const CommandEntry* table, int count) {
    return FindEntry(word, table, count) != nullptr;
}

namespace {

// Runs the row found for `word`, or reports why it cannot run.
int RunEntry(const CommandEntry* row, const char* word, ClientData clientData, Tcl_Interp* interp, int argc,
             const char* argv[]) {
    if (!row) return ErrorMessage(interp, MSG_COMMAND_NOT_SUPPORTED, word);
    // Checked before the handler is called, so a refused command has no effect beyond the message.
    if (IsSafeMode() && !row->safe) return ErrorMessage(interp, MSG_NOT_IN_SAFE_INTERP, word);
    return row->proc(clientData, interp, argc, argv);
}

// The top-level row of every command name as it is created, for the common
// case of a command invoked by its own name. Each name maps to the row that
// FindEntry selects for it, so the answer is the same as the table walk's.
const CommandEntry* FindTopLevelEntry(const char* word) {
    // Built at the first call and then kept. The keys point into the table's own names, which must
    // therefore stay in place.
    static const std::unordered_map<std::string_view, const CommandEntry*> exact = [] {
        std::unordered_map<std::string_view, const CommandEntry*> rows;
        for (int i = 0; i < TopLevelCommandCount(); ++i) {
            const char* name = TopLevelCommands()[i].names;
            // The value is not always the row itself: if "TextBox" stands before "Text", the word
            // "Text" selects "TextBox" here just as in the walk.
            rows.emplace(name, FindEntry(name, TopLevelCommands(), TopLevelCommandCount()));
        }
        return rows;
    }();
    // This lookup is exact, including case. Abbreviations, other spellings and single aliases of a
    // row with several miss it and take the table walk. The word must not be null.
    auto it = exact.find(GetCommandName(word));
    return it != exact.end() ? it->second : FindEntry(word, TopLevelCommands(), TopLevelCommandCount());
}

}  // namespace

int ExecuteCommand(const char* word, const CommandEntry* table, int count, ClientData clientData,
                   Tcl_Interp* interp, int argc, const char* argv[]) {
    return RunEntry(FindEntry(word, table, count), word, clientData, interp, argc, argv);
}

int ListCommands(Tcl_Interp* interp, const char* name, const CommandEntry* table, int count) {
    DynamicString text;
    text.AddString(FormatMessage(MSG_VALID_FUNCTIONS, name).c_str());
    // Shows one name per row, leaving out its further aliases.
    for (int i = 0; i < count; ++i) text.AddString(FirstName(table[i].names).c_str());
    return text.AppendResult(interp);
}

int DispatchSubcommand(const CommandEntry* table, int count, ClientData clientData, Tcl_Interp* interp,
                       int argc, const char* argv[]) {
    // Without a subcommand the answer is the list of valid ones.
    if (argc < 2) return ListCommands(interp, argv[0], table, count);
    // The arguments are passed on unshifted: the handler still finds the command in argv[0] and
    // the subcommand in argv[1].
    return ExecuteCommand(argv[1], table, count, clientData, interp, argc, argv);
}

int Fltk_Command(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return RunEntry(FindTopLevelEntry(argv[0]), argv[0], clientData, interp, argc, argv);
}

int IsFltkCommand(const char* word) { return IsCommand(word, TopLevelCommands(), TopLevelCommandCount()); }

int ListFltkCommands(Tcl_Interp* interp) {
    return ListCommands(interp, "Fltk", TopLevelCommands(), TopLevelCommandCount());
}

// Appends to the result, followed by a blank, so several messages can gather there. The returned
// TCL_ERROR lets a command report and leave in one statement.
int Error(Tcl_Interp* interp, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatTextV(format, args);
    va_end(args);
    Tcl_AppendResult(interp, text.c_str(), " ", (char*)nullptr);
    return TCL_ERROR;
}

int Return(Tcl_Interp* interp, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatTextV(format, args);
    va_end(args);
    // Replaces whatever the result held, unlike Error.
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text.data(), static_cast<int>(text.size())));
    return TCL_OK;
}

// Works like Error, with the text taken from the message table by its number.
int ErrorMessage(Tcl_Interp* interp, int id, const char* a, const char* b) {
    Tcl_AppendResult(interp, FormatMessage(id, a, b).c_str(), " ", (char*)nullptr);
    return TCL_ERROR;
}

}  // namespace brennic
