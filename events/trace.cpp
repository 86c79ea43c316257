// Script tracing: the scanner that puts location calls into a script text,
// and the Trace and TraceFile commands built on it.
#include "events/trace.h"

#include <strings.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/brennic.h"
#include "core/command.h"
#include "core/commands.h"
#include "core/dstrings.h"
#include "core/message.h"
#include "events/run.h"

namespace brennic {

namespace {

// The Tcl commands whose lines get a location call ("proc" is not one).
const char* const tcl_commands[] = {
    "after", "append", "array", "auto_execok", "auto_import", "auto_load", "auto_load_index", "auto_qualify",
    "binary", "break", "case", "catch", "cd", "clock", "close", "concat", "call", "continue", "encoding", "eof",
    "error", "eval", "exec", "exit", "expr", "fblocked", "fconfigure", "fcopy", "file", "fileevent", "flush",
    "for", "foreach", "format", "gets", "glob", "global", "history", "if", "incr", "info", "interp", "join",
    "lappend", "lindex", "linsert", "list", "llength", "load", "lrange", "lreplace", "lsearch", "lsort",
    "namespace", "open", "package", "pid", "puts", "pwd", "read", "regexp", "regsub", "rename", "return", "scan",
    "seek", "set", "socket", "source", "split", "string", "subst", "switch", "tclLog", "tell", "time", "trace",
    "unknown", "unset", "update", "uplevel", "upvar", "variable", "vwait", "while",
};
static_assert(TableSize(tcl_commands) == 85, "the tracer knows 85 Tcl commands");

// A line feed is not a blank here, so the scanner's skipping of blanks stops at the end of a line
// and the line gets counted.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// White space as the C library sees it: blank, tab, line feed, vertical tab,
// form feed, carriage return.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// A closing brace does not end a word. A "}" at the start of a line is therefore that line's first
// word, and the "else" in "} else {" gets no location call.
bool EndsWord(char c) { return IsSpace(c) || c == '{' || c == '['; }

// The name after its last "::" (the name itself without one).
const char* BareName(const char* word) {
    const char* bare = word;
    // The search resumes behind the two colons just found, so the last qualifier wins: "::ns::set"
    // gives "ns::set" first and then "set".
    for (const char* p = strstr(word, "::"); p; p = strstr(p + 2, "::")) bare = p + 2;
    return bare;
}

bool IsPackageCommand(const char* name) {
    const CommandEntry* table = TopLevelCommands();
    for (int i = 0; i < TopLevelCommandCount(); ++i) {
        // An entry whose names are "*" is passed over, so it cannot turn a word into a package
        // command.
        if (strcmp(table[i].names, "*") != 0 && AliasMatches(table[i].names, name, false)) return true;
    }
    return false;
}

// The word as one element of a Tcl list.
std::string Quoted(const char* word) {
    // Tcl_Merge adds the braces or backslashes that keep the word whole. Its buffer belongs to the
    // caller and must go back through Tcl_Free, hence the copy into a string first.
    const char* words[] = {word};
    char* merged = Tcl_Merge(1, words);
    std::string quoted(merged);
    Tcl_Free(merged);
    return quoted;
}

bool IsTraced(const std::string& word, const std::vector<std::string>& procedures) {
    const char* bare = BareName(word.c_str());
    if (IsTracedTclCommand(bare) || IsPackageCommand(bare)) return true;
    for (const std::string& p : procedures)
        if (p == word) return true;
    return false;
}

}  // namespace

bool IsTracedTclCommand(const char* word) {
    for (const char* name : tcl_commands)
        if (strcasecmp(name, word) == 0) return true;
    return false;
}

// One pass moves the index i over the text and copies it to the output, inserting calls on the
// way. With @@ as the location command and "f" as the name, "set a 1", line feed, "puts $a"
// becomes "@@ f:1;set a 1", line feed, "@@ 2;puts $a". No line feed is added or dropped, so line
// numbers stay the same.
std::string scan_tcl_script(const char* name, std::string text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4 + 64);
    const std::string location = Quoted(CommandName("@@"));
    std::vector<std::string> procedures;  // defined so far in this text
    long long line = 0;
    // Stays true until the first word of the line has been taken. Blanks, braces and brackets
    // leave it set, so in "{ set a 1" the word "set" still counts as first.
    bool lineStart = true;
    bool firstCall = true;
    const std::size_t n = text.size();
    std::size_t i = 0;
    for (;;) {
        while (i < n && IsBlank(text[i])) out += text[i++];
        // A "#" that begins any word, not just the first one, sends the rest of the line out
        // unchanged. The line feed itself is left for the branch below, which counts it.
        if (i < n && text[i] == '#') {
            std::size_t end = text.find('\n', i);
            if (end == std::string::npos) end = n;
            out.append(text, i, end - i);
            i = end;
        }
        // The blanks or the comment may have used up the text, so this test has to come before
        // text[i] is read again.
        if (i >= n) break;
        if (text[i] == '\n') {
            out += text[i++];
            ++line;
            lineStart = true;
            continue;
        }
        std::size_t end = i;
        while (end < n && !EndsWord(text[end])) ++end;
        // The character ends a word without there being one, such as "{", "[" or a carriage
        // return. Copying it singly moves the scan on; without this step the loop would stand
        // still.
        if (end == i) {
            out += text[i++];
            continue;
        }
        const std::string word = text.substr(i, end - i);
        i = end;
        if (!lineStart) {
            out += word;
            continue;
        }
        lineStart = false;
        if (IsTraced(word, procedures)) {
            // The counter holds the line feeds passed so far, so the first line has 0 and is
            // reported as 1.
            const std::string number = std::to_string(line + 1);
            out += location;
            out += ' ';
            out += firstCall ? Quoted((std::string(name ? name : "") + ":" + number).c_str()) : number;
            // The semicolon ends the location call, so the original command follows as a command
            // of its own on the same line.
            out += ';';
            out += word;
            firstCall = false;
            continue;
        }
        out += word;
        if (word == "proc") {
            // The name is looked up ahead of i. If one follows on the same line, it is recorded
            // and copied here behind a single blank, and i moves past it. If none follows, as in
            // "proc {a b}", i stays put and the main loop copies the rest.
            std::size_t start = i;
            while (start < n && IsBlank(text[start])) ++start;
            std::size_t stop = start;
            while (stop < n && !EndsWord(text[stop])) ++stop;
            if (stop > start) {
                procedures.push_back(text.substr(start, stop - start));
                out += ' ';
                out += procedures.back();
                i = stop;
            }
        }
    }
    return out;
}

namespace {

// The new object has a reference count of zero, so whoever receives it, EvalHere or a list, takes
// charge of it.
Tcl_Obj* Word(const char* text) { return Tcl_NewStringObj(text, -1); }
Tcl_Obj* Word(const std::string& text) { return Tcl_NewStringObj(text.data(), static_cast<int>(text.size())); }

// Evaluates one command of words at the caller's level: no word is parsed.
int EvalHere(Tcl_Interp* interp, std::initializer_list<Tcl_Obj*> words) {
    std::vector<Tcl_Obj*> objv(words);
    // Fresh words start at zero references. Counting them before the call keeps them alive during
    // the evaluation, and the matching decrement frees those that nobody else holds.
    for (Tcl_Obj* o : objv) Tcl_IncrRefCount(o);
    const int rc = Tcl_EvalObjv(interp, static_cast<int>(objv.size()), objv.data(), 0);
    for (Tcl_Obj* o : objv) Tcl_DecrRefCount(o);
    return rc;
}

std::string ResultText(Tcl_Interp* interp) { return Tcl_GetStringResult(interp); }

// Given a procedure and its argument names, answers its argument list with
// the default values, as proc takes it. It runs in the caller's namespace,
// so that the procedure name means what it means there.
const char* const kArgumentsWithDefaults =
    "::set r {}\n"
    "::foreach a $argl {\n"
    "    ::if {[::info default $p $a d]} {::lappend r [::list $a $d]} else {::lappend r [::list $a]}\n"
    "}\n"
    "::return $r";

// Builds the three-part function that apply expects: parameters, body and namespace.
Tcl_Obj* ArgumentsLambda(Tcl_Interp* interp) {
    Tcl_Obj* parts[] = {Word("p argl"), Word(kArgumentsWithDefaults), Word(Tcl_GetCurrentNamespace(interp)->fullName)};
    return Tcl_NewListObj(3, parts);
}

// Reads the body and the arguments first and evaluates proc last, so a failure in an earlier step
// leaves the procedure as it was.
int TraceProcedure(Tcl_Interp* interp, const char* command, const char* name) {
    if (EvalHere(interp, {Word("::info"), Word("body"), Word(name)}) != TCL_OK)
        return Error(interp, "%s : Failed to get procedure %s because : %s", command, name, ResultText(interp).c_str());
    // An owned copy: the next evaluation replaces the result.
    int length = 0;
    const char* bodyText = Tcl_GetStringFromObj(Tcl_GetObjResult(interp), &length);
    std::string body(bodyText, static_cast<std::size_t>(length));

    if (EvalHere(interp, {Word("::info"), Word("args"), Word(name)}) != TCL_OK)
        return Error(interp, "%s : Failed to get argument list to %s because : %s", command, name,
                     ResultText(interp).c_str());
    Tcl_Obj* names = Tcl_GetObjResult(interp);
    // The names are the interpreter's result, which the next evaluation replaces, so a reference
    // is held across it.
    Tcl_IncrRefCount(names);
    // For a procedure defined with {a {b 2}}, "info args" gives only "a b"; this call turns that
    // back into "a {b 2}".
    int rc = EvalHere(interp, {Word("::apply"), ArgumentsLambda(interp), Word(name), names});
    Tcl_DecrRefCount(names);
    if (rc != TCL_OK)
        return Error(interp, "%s : Failed to get argument list to %s because : %s", command, name,
                     ResultText(interp).c_str());
    Tcl_Obj* arguments = Tcl_GetObjResult(interp);
    Tcl_IncrRefCount(arguments);

    // The line feed and the blank are added after the scan, so the recorded numbers count from the
    // body's own first line.
    const std::string traced = "\n" + scan_tcl_script(name, std::move(body)) + " ";
    rc = EvalHere(interp, {Word("::proc"), Word(name), arguments, Word(traced)});
    Tcl_DecrRefCount(arguments);
    if (rc != TCL_OK)
        return Error(interp, "%s : Failed to update %s because : %s", command, name, ResultText(interp).c_str());
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// The whole file is read and scanned in memory before anything on disk changes, so a read error
// leaves both the file and its backup alone.
int TraceFile(Tcl_Interp* interp, const char* command, const char* file) {
    std::string text;
    long long size = 0;
    switch (ReadScriptFile(file, text, &size)) {
    case FileReadStatus::Ok: break;
    case FileReadStatus::NotFound: return Error(interp, "%s : File %s not found!", command, file);
    case FileReadStatus::Empty: return Error(interp, "%s : File %s has no data!", command, file);
    case FileReadStatus::TooLarge:
        return Error(interp, "%s : Failed to allocate %ld bytes for file %s!", command, static_cast<long>(size), file);
    case FileReadStatus::ShortRead:
        return Error(interp, "%s : Failed to read %ld bytes from file %s!", command, static_cast<long>(size), file);
    }
    const std::string traced = scan_tcl_script(file, std::move(text));

    // The previous text moves to the backup; every step is checked, so that
    // it is never lost, and a failed write puts it back in place.
    const std::string backup = std::string(file) + ".bak";
    // No backup yet is the normal case on a first run, hence the exception for ENOENT. The old
    // backup goes first because C does not define what rename does when the target exists.
    if (std::remove(backup.c_str()) != 0 && errno != ENOENT)
        return Error(interp, "%s : Failed to remove file %s!", command, backup.c_str());
    if (std::rename(file, backup.c_str()) != 0)
        return Error(interp, "%s : Failed to rename file %s to %s!", command, file, backup.c_str());
    // Binary mode writes the line ends exactly as they are in the scanned text.
    FILE* out = std::fopen(file, "wb");
    if (!out) {
        std::rename(backup.c_str(), file);
        return Error(interp, "%s : Failed to open file %s for output!", command, file);
    }
    bool written = std::fwrite(traced.data(), 1, traced.size(), out) == traced.size();
    // fclose stands first so that the file is closed even after a short write. Its result matters
    // too, since buffered data may fail to reach the disk only then.
    written = std::fclose(out) == 0 && written;
    if (!written) {
        std::rename(backup.c_str(), file);
        return Error(interp, "%s : Failed to write %ld bytes to file %s!", command, static_cast<long>(traced.size()),
                     file);
    }
    return TCL_OK;
}

}  // namespace

int TraceCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 2) return Error(interp, "%s : No procedure names specified!", argv[0]);
    // The first failure ends the command; procedures named before it stay traced.
    for (int i = 1; i < argc; ++i)
        if (TraceProcedure(interp, argv[0], argv[i]) != TCL_OK) return TCL_ERROR;
    Tcl_ResetResult(interp);
    return TCL_OK;
}

int TraceFileCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    // It reads, moves and writes files: refused before any is touched.
    if (IsSafeMode() || Tcl_IsSafe(interp)) return ErrorMessage(interp, MSG_NOT_IN_SAFE_INTERP, argv[0]);
    if (argc < 2) return Error(interp, "%s : No file names specified!", argv[0]);
    DynamicString names;
    for (int i = 1; i < argc; ++i) {
        // Files handled before a failing one keep their new text, but their names are not
        // returned.
        if (TraceFile(interp, argv[0], argv[i]) != TCL_OK) return TCL_ERROR;
        names.AddString(argv[i]);
    }
    return names.SetResult(interp);
}

}  // namespace brennic
