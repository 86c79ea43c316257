// Callbacks, command scripts and variable traces.
#include "core/callback.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>

#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>

#include "core/debug.h"
#include "core/keysym.h"
#include "core/listutil.h"
#include "core/message.h"
#include "core/optionproto.h"
#include "core/stdoptions.h"
#include "core/substitution.h"
#include "core/widget.h"
#include "core/wrapops.h"
#include "events/event.h"

namespace brennic {

namespace {

// ---- Evaluation ---------------------------------------------------------------

// The objects of recently run command scripts: a script run again keeps the
// compiled form Tcl gave it. A few entries, replaced in turn.
struct CachedScript {
    // Part of the cache key, because the compiled form depends on the interpreter. Here it is
    // compared by address and not dereferenced.
    Tcl_Interp* interp = nullptr;
    std::string text;
    // Null marks a slot not yet filled; otherwise the slot holds one reference of its own.
    Tcl_Obj* object = nullptr;
};
constexpr int kCachedScripts = 8;
// Made once and kept to the end of the process: the objects stay Tcl's to
// free, never a static destructor's.
CachedScript* const scriptCache = new CachedScript[kCachedScripts];
// A hit does not move this index, so the ninth distinct script replaces slot 0 even if that one
// ran a moment ago.
int nextCacheSlot = 0;

// The returned object is borrowed from the cache. The caller must take its own reference before
// running anything, since a nested script may replace the slot.
Tcl_Obj* ScriptObjectFor(Tcl_Interp* interp, const char* script) {
    size_t length = strlen(script);
    for (int i = 0; i < kCachedScripts; ++i) {
        const CachedScript& c = scriptCache[i];
        // The sizes are compared first, which keeps memcmp inside both texts.
        if (c.object && c.interp == interp && c.text.size() == length && memcmp(c.text.data(), script, length) == 0)
            return c.object;
    }
    CachedScript& slot = scriptCache[nextCacheSlot];
    nextCacheSlot = (nextCacheSlot + 1) % kCachedScripts;
    // This gives up the cache's reference alone. A script that is still running from this object
    // survives through the reference EvaluateCommand took.
    if (slot.object) Tcl_DecrRefCount(slot.object);
    slot.interp = interp;
    slot.text.assign(script, length);
    slot.object = Tcl_NewStringObj(script, static_cast<int>(length));
    // A new object starts with no references. Without this one, the caller's later decrement would
    // free it while the slot still points to it.
    Tcl_IncrRefCount(slot.object);
    return slot.object;
}

// The parser's message for a script that is not complete.
std::string ParseError(Tcl_Interp* interp, const char* script) {
    // Parses one command after another until one fails. For "set a 1; set b {" the first pass
    // steps over "set a 1;" and the second yields the message about the open brace.
    const char* p = script;
    int left = static_cast<int>(strlen(script));
    while (left > 0) {
        Tcl_Parse parse;
        // The message is left in the interpreter's result, so the caller must have saved that
        // result beforehand. After a failed parse there is nothing to free.
        if (Tcl_ParseCommand(interp, p, left, 0, &parse) != TCL_OK) return Tcl_GetStringResult(interp);
        const char* next = parse.commandStart + parse.commandSize;
        Tcl_FreeParse(&parse);
        // A parse that does not advance would otherwise loop forever.
        if (next <= p) break;
        left -= static_cast<int>(next - p);
        p = next;
    }
    // Reached when no single command gives an error of its own.
    return "incomplete script";
}

// ---- Command-script substitution ------------------------------------------------

using CommandCode = void (*)(WidgetBase* w, std::string& out, bool quoted);

void CommandPercent(WidgetBase*, std::string& out, bool) { out += '%'; }
void CommandKeySym(WidgetBase*, std::string& out, bool quoted) {
    AppendKeyWord(out, KeySymbol(Fl::event_key(), CompactKeyboardState(Fl::event_state())), quoted);
}
void CommandPath(WidgetBase* w, std::string& out, bool quoted) { AppendWord(out, w->GetName(), quoted); }
// The event codes read FLTK's current event while the script text is being expanded, so the
// numbers are fixed before the script starts.
void CommandRootX(WidgetBase*, std::string& out, bool) { AppendNumber(out, Fl::event_x_root()); }
void CommandRootY(WidgetBase*, std::string& out, bool) { AppendNumber(out, Fl::event_y_root()); }
void CommandX(WidgetBase*, std::string& out, bool) { AppendNumber(out, Fl::event_x()); }
void CommandY(WidgetBase*, std::string& out, bool) { AppendNumber(out, Fl::event_y()); }
void CommandButton(WidgetBase*, std::string& out, bool) { AppendNumber(out, Fl::event_button()); }
void CommandKey(WidgetBase*, std::string& out, bool) { AppendNumber(out, Fl::event_key()); }

struct CommandCodeRow {
    char code;
    CommandCode append;
};
// Case matters here: X and Y are screen positions while x and y are relative to the window, and K
// is the key's symbol while k is its number. W and w are the same.
const CommandCodeRow command_codes[] = {
    {'%', CommandPercent}, {'K', CommandKeySym}, {'W', CommandPath}, {'w', CommandPath}, {'X', CommandRootX},
    {'Y', CommandRootY},   {'x', CommandX},      {'y', CommandY},    {'b', CommandButton}, {'k', CommandKey},
};

// A name of one character is looked up in the table, a longer one is read as an option of the
// widget. False tells the expansion that there is no value for the token.
bool ResolveCommandToken(const ScriptPiece& p, WidgetBase* w, std::string& out) {
    if (p.name.size() == 1) {
        for (const CommandCodeRow& row : command_codes) {
            if (row.code == p.name[0]) {
                row.append(w, out, p.quoted);
                return true;
            }
        }
        // An unknown single character is not tried as an option name.
        return false;
    }
    const char* value = w->GetWidgetOption(p.name.c_str(), 1);
    if (!value) return false;
    AppendWord(out, value, p.quoted);
    return true;
}

// ---- Trace scripts -------------------------------------------------------------

struct TraceContext {
    // The three texts are borrowed for the length of one expansion. ExpandTraceCommand turns null
    // into "", so the resolver needs no null checks.
    const char* path;
    const char* variable;
    const char* reason;
};

bool ResolveTraceToken(const ScriptPiece& p, const TraceContext& c, std::string& out) {
    // Keeps the switch below from judging a token without a first character.
    if (p.name.empty()) return false;
    switch (p.name[0]) {
    case '%':
        out += p.name;
        return true;
    case 'W':
    case 'w':
        AppendWord(out, c.path, p.quoted);
        return true;
    case 'N':
    case 'n':
        AppendWord(out, c.variable, p.quoted);
        return true;
    case 'R':
    case 'r':
        AppendWord(out, c.reason, p.quoted);
        return true;
    default:
        return false;
    }
}

// The text a failing trace gives back to Tcl, which copies it at once.
std::string traceResult;

// Runs a trace script; 1 when it could not be run (traceResult then holds
// message 50), else 0.
int ProcessTraceCommand(WidgetBase* widget, const char* variable, int flags, const char* script) {
    // The text is expanded in full before it runs, so the widget's path is not needed again
    // afterwards.
    std::string reason = GetTraceFlagNames(flags);
    std::string text = ExpandTraceCommand(widget->GetName(), variable, reason.c_str(), script);
    // An empty script counts as success and leaves the global `reason` untouched.
    if (text.empty()) return 0;
    // An error raised inside the script is absorbed by catch and counts as success. A script that
    // cannot be parsed does end up below.
    if (EvaluateCommand(widget->GetInterp(), text.c_str()) == TCL_OK) return 0;
    // Kept outside the function because the trace procedure returns a bare pointer to this text.
    traceResult = FormatMessage(MSG_TRACE_SCRIPT_FAILED, variable);
    return 1;
}

// ---- Trace records ------------------------------------------------------------

constexpr int kTraceFlags = TCL_TRACE_WRITES | TCL_TRACE_UNSETS;

// One established trace: its widget, the name it was set on (the option may
// change meanwhile) and a serial that tells a record from its successor.
struct TraceRecord {
    WidgetBase* widget;
    Tcl_Interp* interp;
    std::string name;
    uint64_t serial;
};
// Incremented before use, so the first record gets serial 1.
uint64_t traceSerial = 0;

// The value and the state traces of each widget (kept to the end of the
// process, like the traces themselves).
enum TraceKind { VALUE_TRACE, STATE_TRACE };
using TraceMap = std::unordered_map<const WidgetBase*, TraceRecord*>;
// Indexed by TraceKind; each map holds at most one record per widget.
TraceMap* const traces = new TraceMap[2];

char* TraceProc(ClientData clientData, Tcl_Interp* interp, const char* name1, const char* name2, int flags);
char* StateTraceProc(ClientData clientData, Tcl_Interp* interp, const char* name1, const char* name2, int flags);
// The order must follow TraceKind. The same procedure has to be named when a trace is set and when
// it is removed.
Tcl_VarTraceProc* const trace_procs[2] = {TraceProc, StateTraceProc};

TraceRecord* CurrentRecord(TraceKind kind, const WidgetBase* widget) {
    auto it = traces[kind].find(widget);
    return it == traces[kind].end() ? nullptr : it->second;
}

// CancelRecord does not reset this flag; RunTrace does so itself after cancelling.
void SetTraceFlag(TraceKind kind, WidgetBase* widget, int on) {
    if (kind == VALUE_TRACE)
        widget->SetTraceState(on);
    else
        widget->SetStateTraceState(on);
}

// Removes the widget's trace of that kind from its variable.
void CancelRecord(TraceKind kind, WidgetBase* widget) {
    auto it = traces[kind].find(widget);
    if (it == traces[kind].end()) return;
    TraceRecord* record = it->second;
    traces[kind].erase(it);
    // Tcl finds the trace by name, procedure and client data, so these must equal what BeginRecord
    // passed. If they differed, the trace would stay behind with a pointer to the deleted record.
    Tcl_UntraceVar(record->interp, record->name.c_str(), kTraceFlags | TCL_GLOBAL_ONLY, trace_procs[kind], record);
    delete record;
}

int BeginRecord(TraceKind kind, WidgetBase* widget, const char* name) {
    // The old trace goes first, so a widget has no two traces of one kind, even when the new name
    // is empty or cannot be traced.
    CancelRecord(kind, widget);
    // No variable, no trace: an empty name would trace the variable "".
    if (!name || !*name) return TCL_OK;
    // The record must exist before the trace is set, since Tcl hands its address back to the trace
    // procedure.
    auto* record = new TraceRecord{widget, widget->GetInterp(), name, ++traceSerial};
    int rc = Tcl_TraceVar(record->interp, name, kTraceFlags | TCL_GLOBAL_ONLY, trace_procs[kind], record);
    if (rc != TCL_OK) {
        // Tcl did not take the trace, so nothing else refers to the record.
        delete record;
        if (kind == VALUE_TRACE)
            Debug("%s:%d Can't establish trace on variable %s", "BeginTrace", 2326, name);
        else
            Debug("%s:%d Can't establish trace on state variable %s", "BeginStateTrace", 2370, name);
        return rc;
    }
    // Entered after success alone: a record found in the map has a trace in Tcl behind it.
    traces[kind][widget] = record;
    SetTraceFlag(kind, widget, 1);
    return TCL_OK;
}

// The common steps of both trace procedures. `apply` sets the written value
// on the widget.
template <class Apply>
char* RunTrace(TraceKind kind, ClientData clientData, Tcl_Interp* interp, const char* name1, const char* name2,
               int flags, Apply apply) {
    // A write passes through these steps: run the script, read the variable again, apply its value
    // to the widget. Script and apply may both destroy the widget, hence the repeated
    // guard.Alive() tests.
    auto* record = static_cast<TraceRecord*>(clientData);
    WidgetBase* widget = record->widget;
    if (flags & (TCL_TRACE_DESTROYED | TCL_INTERP_DESTROYED)) {
        // Tcl drops the trace itself.
        if (CurrentRecord(kind, widget) == record) {
            // Done just for the record still in force; an outdated one must not remove its
            // successor's entry or flag.
            traces[kind].erase(widget);
            SetTraceFlag(kind, widget, 0);
        }
        // This is the last call for this trace, so the record is freed here and not through
        // CancelRecord.
        delete record;
        return nullptr;
    }
    // An element of a traced array was unset: the trace stays.
    if (flags & TCL_TRACE_UNSETS) return nullptr;
    if (widget->IsDestroyed()) return nullptr;
    // The script may destroy the widget or move its trace: nothing of the
    // record is read after it.
    uint64_t serial = record->serial;
    WidgetBase::Dispatch guard(widget);
    // Copies, because the script may change these very options while it runs.
    std::string variable = kind == VALUE_TRACE ? widget->GetVariable() : widget->GetStateVariable();
    std::string script = kind == VALUE_TRACE ? widget->GetVariableCommand() : widget->GetStateVariableCommand();
    if (ProcessTraceCommand(widget, variable.c_str(), flags, script.c_str())) {
        // The script may have set a new trace before failing. Serials are compared and not
        // addresses, because a new record can be allocated where the old one was.
        TraceRecord* current = guard.Alive() ? CurrentRecord(kind, widget) : nullptr;
        if (current && current->serial == serial) {
            CancelRecord(kind, widget);
            SetTraceFlag(kind, widget, 0);
        }
        // A text returned from a write trace makes Tcl report the write as failed, with this text
        // as the reason.
        return const_cast<char*>(traceResult.c_str());
    }
    if (!guard.Alive()) return nullptr;
    // While the value is applied, the widget carries the name as Tcl reported it, such as "a(k)"
    // for an array element. The option's own name is put back below.
    widget->SetValueName(name1, name2);
    // Read after the script, so a value the script has changed is the one that reaches the widget.
    // Null means the script unset the variable, and the widget then keeps its value.
    const char* written = Tcl_GetVar2(interp, name1, name2, flags & (TCL_GLOBAL_ONLY | TCL_NAMESPACE_ONLY));
    if (written) {
        // Copied because setting the option may write the variable again and replace Tcl's text.
        std::string value(written);
        apply(widget, value);
    }
    if (guard.Alive()) widget->SetValueName(variable.c_str(), nullptr);
    return nullptr;
}

char* TraceProc(ClientData clientData, Tcl_Interp* interp, const char* name1, const char* name2, int flags) {
    return RunTrace(VALUE_TRACE, clientData, interp, name1, name2, flags, [](WidgetBase* w, const std::string& v) {
        w->SetWidgetOption(w->QualifiedOptionName("value").c_str(), v.c_str());
    });
}

char* StateTraceProc(ClientData clientData, Tcl_Interp* interp, const char* name1, const char* name2, int flags) {
    return RunTrace(STATE_TRACE, clientData, interp, name1, name2, flags, [](WidgetBase* w, const std::string& v) {
        int active = GetWidgetState(v.c_str());
        // With invertstate on, a variable that says active makes the widget inactive, the same
        // reversal as in SyncVariable.
        if (w->GetStateMode()) active = !active;
        w->SetWidgetOption(w->QualifiedOptionName("state").c_str(), GetWidgetStateName(active));
    });
}

// The failure goes to the debug output alone; callers carry on.
void ReportSetFailure(WidgetBase* widget, const char* variable) {
    Debug("%s", FormatMessage(MSG_CANT_SET_VARIABLE, widget->GetName(), variable).c_str());
}

}  // namespace

// ---- Evaluation of command scripts -------------------------------------------------

int EvaluateCommand(Tcl_Interp* interp, const char* script, std::string* error) {
    // In this case `error` is left as it was.
    if (!interp || Tcl_InterpDeleted(interp)) return TCL_ERROR;
    if (!script) script = "";
    // The script may delete the interpreter. This keeps its memory valid until the release, which
    // must come after the state is restored.
    Tcl_Preserve(interp);
    // Taken before ParseError or the script can overwrite the result. The saved state must be
    // restored exactly once, so both branches run on to the end.
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    int code;
    if (!Tcl_CommandComplete(script)) {
        code = TCL_ERROR;
        std::string message = ParseError(interp, script);
        if (error) *error = message;
    } else {
        // The leading "::" names the global catch. Evaluated at global level, the word "reason"
        // becomes a global variable.
        Tcl_Obj* words[3] = {Tcl_NewStringObj("::catch", -1), ScriptObjectFor(interp, script),
                             Tcl_NewStringObj("reason", -1)};
        // Holds the cached script as well, so a nested call that reuses its slot cannot free it
        // during the run.
        for (Tcl_Obj* w : words) Tcl_IncrRefCount(w);
        code = Tcl_EvalObjv(interp, 3, words, TCL_EVAL_GLOBAL);
        // Copied now, because restoring the state replaces the result.
        if (code != TCL_OK && error) *error = Tcl_GetStringResult(interp);
        for (Tcl_Obj* w : words) Tcl_DecrRefCount(w);
    }
    Tcl_RestoreInterpState(interp, saved);
    Tcl_Release(interp);
    return code;
}

void ExpandCommandScript(WidgetBase* widget, const char* script, std::string& out) {
    if (!widget || !script) return;
    ExpandScriptText(script, kCommandTerminators, out,
                     [widget](const ScriptPiece& p, std::string& o) { return ResolveCommandToken(p, widget, o); });
}

std::string ExpandCommand(WidgetBase* widget, const char* script) {
    std::string out;
    ExpandCommandScript(widget, script, out);
    return out;
}

int EvaluateWidgetCommand(WidgetBase* widget, std::string* error) {
    if (!widget || widget->IsDestroyed()) return TCL_OK;
    WidgetBase::Dispatch guard(widget);
    // Copied, as the option may change while the text is expanded or run.
    std::string script(widget->GetCommand());
    std::string text;
    ExpandCommandScript(widget, script.c_str(), text);
    // The interpreter is fetched before the script starts, and nothing of the widget is read after
    // it.
    return EvaluateCommand(widget->GetInterp(), text.c_str(), error);
}

std::string GetTraceFlagNames(int flags) {
    struct FlagName {
        int flag;
        const char* name;
    };
    static const FlagName names[] = {
        {TCL_TRACE_READS, "read"}, {TCL_TRACE_WRITES, "write"}, {TCL_TRACE_ARRAY, "array"}, {TCL_TRACE_UNSETS, "unset"}};
    std::string reason;
    // No break on a match, so the last one wins: write and unset together give "unset".
    for (const FlagName& n : names)
        if (flags & n.flag) reason = n.name;
    // A global write gives "write global"; with no access flag the text is "global" without a
    // leading blank.
    if (flags & TCL_GLOBAL_ONLY) {
        if (!reason.empty()) reason += ' ';
        reason += "global";
    }
    return reason;
}

std::string ExpandTraceCommand(const char* path, const char* variable, const char* reason, const char* script) {
    TraceContext context{path ? path : "", variable ? variable : "", reason ? reason : ""};
    std::string out;
    ExpandScriptText(script ? script : "", kEventTerminators, out,
                     [&context](const ScriptPiece& p, std::string& o) { return ResolveTraceToken(p, context, o); });
    return out;
}

// ---- The FLTK callback ----------------------------------------------------------

void WidgetCallback(Fl_Widget* w, void* data) {
    // The back pointer of the FLTK side wins: FLTK's user data is not
    // trusted to still be the widget object.
    WidgetBase* owner = nullptr;
    // When the FLTK side has a back pointer, even a null owner is final: `data` is not consulted
    // then.
    if (WrapperOps* ops = w ? dynamic_cast<WrapperOps*>(w) : nullptr)
        owner = ops->GetOwner();
    else
        owner = static_cast<WidgetBase*>(data);
    if (!owner || owner->IsDestroyed()) return;
    WidgetBase::Dispatch guard(owner);
    owner->Callback(nullptr);
}

void WidgetBase::Callback(void*) {
    Dispatch guard(this);
    // The variable is set first, so the command script already sees the new value.
    VariableCallback("value");
    // Setting the variable fires its traces, whose scripts may have destroyed the widget.
    if (!guard.Alive()) return;
    ScriptCallback();
}

void WidgetBase::VariableCallback(const char* option) {
    if (IsDestroyed() || !*GetVariable()) return;
    Dispatch guard(this);
    const char* current = GetWidgetOption(QualifiedOptionName(option).c_str());
    if (!current || !guard.Alive()) return;
    // Value and name are copied because the traces fired by Tcl_SetVar may change both on the
    // widget.
    std::string value(current);
    std::string name(GetVariable());
    // Null means Tcl refused the write. The report needs the widget's path, hence the second
    // condition.
    if (!Tcl_SetVar(interp_, name.c_str(), value.c_str(), TCL_GLOBAL_ONLY) && guard.Alive())
        ReportSetFailure(this, name.c_str());
}

int WidgetBase::ScriptCallback() {
    if (IsDestroyed()) return TCL_OK;
    Dispatch guard(this);
    std::string error;
    int code = EvaluateWidgetCommand(this, &error);
    if (code != TCL_OK) Debug("%s", FormatMessage(MSG_SCRIPT_ERROR, GetName(), error.c_str()).c_str());
    return code;
}

// ---- Variables -------------------------------------------------------------------

int WidgetBase::SetVariable(const char* name) {
    variable = name;
    // SyncVariable may run scripts that change the option again, so it works on a copy of the
    // name.
    std::string copy(GetVariable());
    return SyncVariable(QualifiedOptionName("value").c_str(), copy.c_str());
}

int WidgetBase::SetStateVariable(const char* name) {
    stateVariable = name;
    std::string copy(GetStateVariable());
    return SyncVariable(QualifiedOptionName("state").c_str(), copy.c_str());
}

// An existing variable wins and its value goes to the widget; a missing one is created from the
// widget's value. Returns 1 when the widget was set, 0 when there was nothing to do or the widget
// was destroyed on the way.
int WidgetBase::SyncVariable(const char* option, const char* name) {
    if (!name || !*name || !option || IsDestroyed()) return 0;
    Dispatch guard(this);
    // A state variable holds the inverted state while invertstate is on.
    bool invert = TextEqualsNoCase(OptionName(option), "state") && GetStateMode();
    std::string value;
    if (const char* current = Tcl_GetVar(interp_, name, TCL_GLOBAL_ONLY)) {
        value = current;
    } else {
        const char* mine = GetWidgetOption(option, 1);
        value = mine ? mine : "";
        // Inverted for the variable here and turned back below. An active widget writes the
        // inactive name to the variable and is then set to active again.
        if (invert) value = GetWidgetStateName(!GetWidgetState(value.c_str()));
        if (!Tcl_SetVar(interp_, name, value.c_str(), TCL_GLOBAL_ONLY) && guard.Alive()) ReportSetFailure(this, name);
        // Creating the variable may fire traces, and their scripts may destroy the widget.
        if (!guard.Alive()) return 0;
    }
    if (invert) value = GetWidgetStateName(!GetWidgetState(value.c_str()));
    SetWidgetOption(option, value.c_str());
    return 1;
}

// "a" with index "k" gives "a(k)"; a null index gives the plain name, and a null name counts as
// empty.
void WidgetBase::SetValueName(const char* name, const char* index) {
    std::string text(name ? name : "");
    if (index) {
        text += '(';
        text += index;
        text += ')';
    }
    valueName_ = text.c_str();
}

// ---- Traces ------------------------------------------------------------------------

int WidgetBase::BeginTrace() { return BeginRecord(VALUE_TRACE, this, GetVariable()); }

// Does nothing to Tcl when no trace is set, so it may be called at any time.
void WidgetBase::CancelTrace() {
    CancelRecord(VALUE_TRACE, this);
    traceOn_ = 0;
}

int WidgetBase::BeginStateTrace() { return BeginRecord(STATE_TRACE, this, GetStateVariable()); }

void WidgetBase::CancelStateTrace() {
    CancelRecord(STATE_TRACE, this);
    stateTraceOn_ = 0;
}

}  // namespace brennic
