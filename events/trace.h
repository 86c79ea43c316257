// Script tracing: a call of the location command @@ put in front of the
// first word of script lines, for procedures already defined (Trace, which
// defines them again) and for script files (TraceFile, which keeps each
// previous version as "<file>.bak"). Both commands are declared in
// core/commands.h.
#pragma once
#include <string>

namespace brennic {

// Whether the word is one of the Tcl commands that get a location call,
// whole and ignoring case.
bool IsTracedTclCommand(const char* word);

// The instrumented copy of a script text, which it takes over. The first
// location call records `name` with its line ("name:line", as one word);
// later ones record the line only. A line gets a call when its first word
// names a Tcl command of the list above, a command of this package, or a
// procedure that an earlier line of the text defines ("proc" at line start).
// Command names are compared whole and without their namespace qualifiers,
// procedure names exactly as the text defines them. Comments are copied as
// they are. The text is handled by length, so zero bytes are kept.
std::string scan_tcl_script(const char* name, std::string text);

}  // namespace brennic
