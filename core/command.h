// Command tables and dispatch: every command and subcommand of the package is
// found by one lookup over a static table of rows.
#pragma once
#include <tcl.h>

#define BRENNIC_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))

namespace brennic {

// The signature of every command procedure of the package.
using CommandProc = int (*)(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);

// One row of a command table. `names` holds the aliases: English names
// separated by ",", optionally ":" and French names ("configure,set:inscrire"),
// or the single text "*" that matches anything.
struct CommandEntry {
    const char* names;
    CommandProc proc;
    int safe;  // 0: refused while the process is in safe mode
};

// Number of rows of a static table.
template <typename T, int N> constexpr int TableSize(const T (&)[N]) { return N; }

// The text after the first "::" of a word, or the word itself.
const char* GetCommandName(const char* word);
// First row, in table order, with an alias of which `word` is a case-insensitive prefix.
const CommandEntry* FindEntry(const char* word, const CommandEntry* table, int count);
int IsCommand(const char* word, const CommandEntry* table, int count);
int ExecuteCommand(const char* word, const CommandEntry* table, int count, ClientData clientData,
                   Tcl_Interp* interp, int argc, const char* argv[]);
// Appends "<name>: Valid functions include :  a b ..." to the result.
int ListCommands(Tcl_Interp* interp, const char* name, const CommandEntry* table, int count);
// The subcommand pattern: list the table without an argument, else dispatch on argv[1].
int DispatchSubcommand(const CommandEntry* table, int count, ClientData clientData, Tcl_Interp* interp,
                       int argc, const char* argv[]);

// The top-level table of the package's 121 commands.
const CommandEntry* TopLevelCommands();
int TopLevelCommandCount();
int Fltk_Command(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);
int IsFltkCommand(const char* word);
int ListFltkCommands(Tcl_Interp* interp);

// Appends the formatted message and one space to the result; returns TCL_ERROR.
int Error(Tcl_Interp* interp, const char* format, ...) BRENNIC_PRINTF(2, 3);
// Replaces the result by the formatted text; returns TCL_OK.
int Return(Tcl_Interp* interp, const char* format, ...) BRENNIC_PRINTF(2, 3);
// Error with message `id` of the message table, formatted with up to two texts.
int ErrorMessage(Tcl_Interp* interp, int id, const char* a = "", const char* b = "");

}  // namespace brennic

namespace brennic {
// Whether `word` matches one alias of a names text ("a,b:c,d"): the whole
// alias, or (with `prefix`) its first characters, ignoring case. Accented
// letters compare through Tcl's UTF-8 case folding.
bool AliasMatches(const char* names, const char* word, bool prefix);
}  // namespace brennic
