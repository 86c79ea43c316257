// The @@ command: the location of an instrumented script, recorded by the
// calls the script tracer puts in front of its lines. One location for the
// whole process.
#include <cstddef>
#include <cstring>
#include <string>

#include "core/command.h"
#include "core/commands.h"
#include "tools/shared/scriptcode.h"

namespace brennic {

namespace {

// The file part keeps at most this many bytes, cut before a whole character.
constexpr std::size_t kMaxFileBytes = 255;

std::string locationFile = "Null";
int locationLine = -1;
bool lineRecorded = false;

std::string FilePart(const char* text, std::size_t length) {
    if (length > kMaxFileBytes) {
        length = kMaxFileBytes;
        // Do not end inside a UTF-8 sequence.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    }
    return std::string(text, length);
}

}  // namespace

// @@ ?location?: "file:line" records both (an empty file part keeps the file),
// a location without ":" the line only. The file is the text before the last
// ":", so that procedure names holding "::" stay whole. Further words are
// ignored. Without a location: "file:line" once a line was recorded.
int ScriptLocationCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 2) {
        if (lineRecorded) return Return(interp, "%s:%d", locationFile.c_str(), locationLine);
        Tcl_ResetResult(interp);
        return TCL_OK;
    }
    const char* location = argv[1];
    const char* colon = strrchr(location, ':');
    const char* number = location;
    if (colon) {
        if (colon > location) locationFile = FilePart(location, static_cast<std::size_t>(colon - location));
        number = colon + 1;
    }
    scriptcode::ReadNumber(number, &locationLine);
    lineRecorded = true;
    return TCL_OK;
}

}  // namespace brennic
