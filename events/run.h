// The script loader: the Run and Include commands (one procedure, declared
// in core/commands.h), which evaluate a plain or an encoded script file and
// hand "--" parameters to it through argv and argc; and the whole-file
// reading that the script tracer shares.
#pragma once
#include <string>

namespace brennic {

// The name with "." and the extension appended when the name holds no "."
// anywhere ("demo" gives "demo.fltk"; "../demo" and "a.tcl" stay as they are).
std::string MakeFileName(const char* name, const char* extension);

// Outcome of reading a whole file.
enum class FileReadStatus {
    Ok,
    NotFound,   // missing, unreadable, or not a regular file (a directory, a FIFO, a device)
    Empty,      // a regular file of no bytes
    TooLarge,   // longer than a Tcl script can be, or no memory for it
    ShortRead,  // fewer bytes came than the file's size announced
};

// Reads the bytes of a regular file as they are (no line-end translation),
// at most the size the file had when it was opened. Opening never waits, so
// a FIFO without a writer is refused at once. `size` (when given) receives
// the size of a regular file, 0 otherwise.
FileReadStatus ReadScriptFile(const char* path, std::string& data, long long* size = nullptr);

}  // namespace brennic
