// Debug output and its filter (on/off, variable, limit, pattern, exclusion,
// file copy), and the Debug command that sets them.
#include "core/debug.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/brennic.h"
#include "core/commands.h"
#include "core/keywords.h"
#include "core/message.h"

namespace brennic {

namespace {

struct DebugFilter {
    int on = 1;
    std::string pattern;
    std::string exclude;
    std::string file;
    std::string variable;
    int limit = 0;
    int counter = 0;
};
DebugFilter filter;

const char* const debug_options[] = {
    "file,f", "state,s", "pattern,p", "limit,count,l", "variable,v", "exclude,e,x", "",
};
enum { OPT_FILE, OPT_STATE, OPT_PATTERN, OPT_LIMIT, OPT_VARIABLE, OPT_EXCLUDE };

int idleHolds = 0;

// The global error variables of an interpreter, put back after a script of
// ours failed: the interpreter state alone does not hold their values.
class ErrorVariables {
public:
    explicit ErrorVariables(Tcl_Interp* interp) : interp_(interp) {
        for (int i = 0; i < 2; ++i) {
            values_[i] = Tcl_GetVar2Ex(interp, names_[i], nullptr, TCL_GLOBAL_ONLY);
            if (values_[i]) Tcl_IncrRefCount(values_[i]);
        }
    }
    ~ErrorVariables() {
        for (Tcl_Obj* v : values_)
            if (v) Tcl_DecrRefCount(v);
    }
    ErrorVariables(const ErrorVariables&) = delete;
    ErrorVariables& operator=(const ErrorVariables&) = delete;
    void Restore() {
        for (int i = 0; i < 2; ++i) {
            if (values_[i])
                Tcl_SetVar2Ex(interp_, names_[i], nullptr, values_[i], TCL_GLOBAL_ONLY);
            else
                Tcl_UnsetVar(interp_, names_[i], TCL_GLOBAL_ONLY);
        }
    }

private:
    Tcl_Interp* interp_;
    const char* const names_[2] = {"errorInfo", "errorCode"};
    Tcl_Obj* values_[2] = {nullptr, nullptr};
};

// Writes one line to the interpreter's standard error channel, the message
// passed as one word, then lets idle work run unless that is unsafe now. The
// result, errorInfo and errorCode are as they were before.
void WriteToInterp(Tcl_Interp* interp, const char* message) {
    Tcl_Preserve(interp);
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    ErrorVariables errors(interp);
    // A safe interpreter has no standard error channel of its own: its
    // messages go to the process's.
    int rc = TCL_OK;
    if (Tcl_IsSafe(interp)) {
        fprintf(stderr, "%s\n", message);
    } else {
        rc = EvalWords(interp, {"puts", "stderr", message});
    }
    // Idle scripts may destroy the widget that is reporting from its draw or
    // destructor: run them only outside those.
    if (!idleHolds && !WidgetTreeLocked() && !ExitInProgress() && !Tcl_InterpDeleted(interp)) {
        if (EvalWords(interp, {"update", "idletasks"}) != TCL_OK) rc = TCL_ERROR;
    }
    if (rc != TCL_OK && !Tcl_InterpDeleted(interp)) errors.Restore();
    Tcl_RestoreInterpState(interp, saved);
    Tcl_Release(interp);
}

// The boolean of the filter's global variable; a missing one is false.
int VariableState(Tcl_Interp* interp) {
    if (!interp || Tcl_InterpDeleted(interp)) return 0;
    // A read trace on the variable runs script: the result is kept.
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    int on = BoolValue(Tcl_GetVar(interp, filter.variable.c_str(), TCL_GLOBAL_ONLY));
    Tcl_RestoreInterpState(interp, saved);
    return on;
}

// Parts of a pattern are cut literally at "&": quote characters have no
// meaning there, so patterns may hold apostrophes ("n'existe").
bool ContainsAll(const char* message, const std::string& parts) {
    size_t start = 0;
    while (start <= parts.size()) {
        size_t end = parts.find('&', start);
        if (end == std::string::npos) end = parts.size();
        if (end > start && !strstr(message, parts.substr(start, end - start).c_str())) return false;
        start = end + 1;
    }
    return true;
}

// A decimal integer held to the int range; 0 for a text that is none.
int DecimalValue(const char* text) {
    errno = 0;
    long long v = strtoll(text, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

int EvalWords(Tcl_Interp* interp, std::initializer_list<const char*> words) {
    std::vector<Tcl_Obj*> objv;
    objv.reserve(words.size());
    for (const char* w : words) {
        Tcl_Obj* o = Tcl_NewStringObj(w ? w : "", -1);
        Tcl_IncrRefCount(o);
        objv.push_back(o);
    }
    int rc = Tcl_EvalObjv(interp, static_cast<int>(objv.size()), objv.data(), TCL_EVAL_GLOBAL);
    for (Tcl_Obj* o : objv) Tcl_DecrRefCount(o);
    return rc;
}

int PatternMatch(const char* message, const char* pattern) {
    if (!pattern || !*pattern) return 1;
    return ContainsAll(message ? message : "", pattern) ? 1 : 0;
}

int ShouldShowMessage(const char* message) {
    if (!message) message = "";
    // The counter stops at the limit, so it never wraps round.
    if (filter.limit) {
        if (filter.counter >= filter.limit) return 0;
        ++filter.counter;
    }
    if (!PatternMatch(message, filter.pattern.c_str())) return 0;
    if (!filter.exclude.empty() && PatternMatch(message, filter.exclude.c_str())) return 0;
    if (!filter.file.empty()) {
        if (FILE* f = fopen(filter.file.c_str(), "a")) {
            fprintf(f, "%s\n", message);
            fclose(f);
        }
    }
    return 1;
}

void HoldDebugIdle() { ++idleHolds; }
void ReleaseDebugIdle() {
    if (idleHolds > 0) --idleHolds;
}

void DebugString(const char* message) {
    if (!message) message = "";
    Tcl_Interp* interp = MasterInterp();
    if (!filter.variable.empty()) filter.on = VariableState(interp);
    if (!filter.on || !ShouldShowMessage(message)) return;
    if (interp && !Tcl_InterpDeleted(interp)) {
        WriteToInterp(interp, message);
    } else {
        fprintf(stderr, "%s\n", message);
    }
}

void Debug(const char* format, ...) {
    if (!filter.on && filter.variable.empty()) return;
    va_list args, copy;
    va_start(args, format);
    va_copy(copy, args);
    char small[256];
    int n = vsnprintf(small, sizeof small, format, args);
    std::string text;
    if (n >= static_cast<int>(sizeof small)) {
        text.resize(static_cast<size_t>(n) + 1);
        vsnprintf(&text[0], text.size(), format, copy);
        text.resize(static_cast<size_t>(n));
    } else if (n >= 0) {
        text.assign(small, static_cast<size_t>(n));
    }
    va_end(copy);
    va_end(args);
    DebugString(text.c_str());
}

void DisplayArgList(const char* title, int argc, const char* argv[]) {
    Debug("%s...", title);
    for (int i = 0; i < argc; ++i) {
        if (argv[i][0] == '-' && i + 1 < argc) {
            Debug("%d : %s %s", i, argv[i], argv[i + 1]);
            ++i;
        } else {
            Debug("%d : %s", i, argv[i]);
        }
    }
}

int DebugCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    for (int i = 1; i < argc; i += 2) {
        const char* word = argv[i];
        if (word[0] != '-') return Error(interp, "%s : Error in command line format at %s", argv[0], word);
        if (i + 1 >= argc) return Error(interp, "%s : Option %s requires a value!", argv[0], word);
        const char* value = argv[i + 1];
        switch (FindOption(word + 1, debug_options)) {
        case OPT_FILE:
            if (IsSafeMode() && *value) return ErrorMessage(interp, MSG_NOT_IN_SAFE_INTERP, word);
            filter.file = value;
            if (!filter.file.empty()) {
                if (FILE* f = fopen(value, "w")) fclose(f);
                filter.counter = 0;
            }
            break;
        case OPT_STATE:
            filter.on = BoolValue(value);
            if (filter.on) filter.counter = 0;
            break;
        case OPT_PATTERN:
            filter.pattern = value;
            break;
        case OPT_LIMIT:
            filter.limit = DecimalValue(value);
            filter.counter = 0;
            break;
        case OPT_VARIABLE:
            filter.variable = value;
            if (!filter.variable.empty()) filter.counter = 0;
            break;
        case OPT_EXCLUDE:
            filter.exclude = value;
            if (!filter.exclude.empty()) filter.counter = 0;
            break;
        default:
            return ListOptions(interp, argv[0], debug_options);
        }
    }
    // The report holds four texts of any length: it is built, not formatted.
    std::string report = "-state ";
    report += BooleanName(filter.on);
    report += " -pattern \"" + filter.pattern + "\" -exclude \"" + filter.exclude + "\" -file \"" + filter.file +
              "\" -limit " + std::to_string(filter.limit) + " -variable \"" + filter.variable + "\"";
    Tcl_SetObjResult(interp, Tcl_NewStringObj(report.c_str(), -1));
    return TCL_OK;
}

}  // namespace brennic
