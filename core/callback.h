// Callbacks, command scripts and variable traces: how a widget talks back to
// the script.
//
// FLTK's callback of a widget (WidgetCallback) sets the Tcl variable of the
// widget's `variable` option to its value, then runs its `command` script.
// In the other direction the widget keeps write traces on the variables of
// its `variable` and `statevariable` options: writing such a variable first
// runs the `variablecommand` (`statevariablecommand`) script, then sets the
// widget's value (state).
//
// Every script runs at global level as `catch script reason`, built from
// objects (never by pasting texts), with the interpreter's result put back
// afterwards: script errors end up in the global variable `reason`. Variables
// are always global names. Substituted values are quoted as one word each
// (core/substitution.h).
//
// Command scripts know %% %K %W %w %X %Y %x %y %b %k (from FLTK's current
// event) and %<option> (the widget's current value of that option; the token
// stays as written when there is none). Trace scripts know %W %N %R and their
// lower-case forms and %%: the character after "%" decides, the rest of the
// token is dropped; other tokens stay as written.
#pragma once
#include <tcl.h>

#include <string>

class Fl_Widget;

namespace brennic {

class WidgetBase;

// The FLTK callback of every widget. The widget object is taken from the
// FLTK widget's back pointer when it has one, else from `owner`.
void WidgetCallback(Fl_Widget* w, void* owner);

// Runs `catch script reason` at global level, the interpreter's result and
// error state kept. A script that cannot be parsed (an open brace or
// quote) is not run: the answer is TCL_ERROR and `error`, when given,
// receives the parser's message. Otherwise the answer of catch (TCL_OK).
int EvaluateCommand(Tcl_Interp* interp, const char* script, std::string* error = nullptr);

// The widget's command script with its %-codes replaced.
std::string ExpandCommand(WidgetBase* widget, const char* script);
// Appends that expansion to `out`.
void ExpandCommandScript(WidgetBase* widget, const char* script, std::string& out);
// Expands and runs the widget's command script (an empty one too).
int EvaluateWidgetCommand(WidgetBase* widget, std::string* error = nullptr);

// The reason text of trace flags: "read", "write", "array" or "unset" (the
// later replacing the earlier in this order), then " global" when the access
// was global-only.
std::string GetTraceFlagNames(int flags);
// A trace script with its %-codes replaced.
std::string ExpandTraceCommand(const char* path, const char* variable, const char* reason, const char* script);

}  // namespace brennic
