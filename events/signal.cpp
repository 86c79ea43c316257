// The Signal command: synthetic events for a widget's bindings.
#include "events/signal.h"

#include <cstdio>
#include <cstdlib>

#include "core/keywords.h"
#include "core/message.h"
#include "core/optionproto.h"
#include "core/widget.h"
#include "events/event.h"

namespace brennic {

namespace {

// The compact keyboard bit of each row of table 15.
const int keyboard_state_bits[] = {1, 4, 8, 2, 16, 64};

// Sets one field of the record from an option's value; TCL_OK, or an error
// with its message in the result.
using SignalSetter = int (*)(Event& e, const char* value, Tcl_Interp* interp, const char* word);

// The coordinate setters use atoi, so a text that is no number gives 0 instead of an error.
int SetX(Event& e, const char* value, Tcl_Interp*, const char*) {
    e.SetX(atoi(value));
    return TCL_OK;
}
int SetY(Event& e, const char* value, Tcl_Interp*, const char*) {
    e.SetY(atoi(value));
    return TCL_OK;
}
int SetRootX(Event& e, const char* value, Tcl_Interp*, const char*) {
    e.SetXRoot(atoi(value));
    return TCL_OK;
}
int SetRootY(Event& e, const char* value, Tcl_Interp*, const char*) {
    e.SetYRoot(atoi(value));
    return TCL_OK;
}
// Rows count from 0 and buttons from 1, so the first name of the table gives button 1.
int SetButton(Event& e, const char* value, Tcl_Interp* interp, const char* word) {
    int row = FindOptionEntry(value, button_names);
    if (row < 0) return ErrorMessage(interp, MSG_BUTTON_NOT_SUPPORTED, word, value);
    e.SetButton(row + 1);
    return TCL_OK;
}
int SetButtonState(Event& e, const char* value, Tcl_Interp* interp, const char* word) {
    int row = FindOptionEntry(value, button_states);
    if (row < 0) return ErrorMessage(interp, MSG_BUTTON_STATE_NOT_SUPPORTED, word, value);
    e.SetCompactButtonState(row + 1);
    return TCL_OK;
}
int SetKey(Event& e, const char* value, Tcl_Interp*, const char*) {
    unsigned key = 0;
    // Takes hexadecimal with or without a prefix: "ff0d" and "0xff0d" both give 65293. Unreadable
    // text leaves the key as it was and is no error.
    if (sscanf(value, "%x", &key) == 1) e.SetKey(static_cast<int>(key));
    return TCL_OK;
}
int SetKeyState(Event& e, const char* value, Tcl_Interp* interp, const char* word) {
    int row = FindOptionEntry(value, keyboard_states);
    // The bit table is indexed by the row, so a keyword row beyond its end is refused like an
    // unknown name.
    if (row < 0 || row >= TableSize(keyboard_state_bits))
        return ErrorMessage(interp, MSG_KEYBOARD_STATE_NOT_SUPPORTED, word, value);
    // Bits add up over repeated options: rows 0 and 1 give 1 | 4 = 5.
    e.SetCompactKeyboardState(e.KeyboardState() | keyboard_state_bits[row]);
    return TCL_OK;
}
// Fills the last slot, so that its option is recognised and its value dropped.
int Ignore(Event&, const char*, Tcl_Interp*, const char*) { return TCL_OK; }

// In the order of keyword table 26.
const SignalSetter signal_setters[] = {SetX, SetY, SetRootX, SetRootY, SetButton, SetButtonState,
                                       SetKey, SetKeyState, Ignore};

}  // namespace

// A null or already destroyed widget answers 0 without building an event; a null name is sent as
// an empty one.
int SendEvent(WidgetBase* widget, const char* name) {
    if (!widget || widget->IsDestroyed()) return 0;
    // Must outlive HandleEvent: a binding may destroy the widget while it is still being used
    // here.
    WidgetBase::Dispatch guard(widget);
    Event e(widget, 0, 0, 0, 0, nullptr);
    e.SetStaticName(name ? name : "");
    return widget->HandleEvent(&e);
}

int SignalCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 2) return ErrorMessage(interp, MSG_NO_WINDOW_PATH, argv[0]);
    auto* registry = static_cast<HashList<WidgetBase>*>(clientData);
    // A missing registry is reported in the same way as an unknown path.
    WidgetBase* widget = registry ? registry->FindKey(argv[1]) : nullptr;
    if (!widget || widget->IsDestroyed()) return ErrorMessage(interp, MSG_WINDOW_NOT_FOUND, argv[0], argv[1]);
    if (argc < 3) return ErrorMessage(interp, MSG_NO_EVENT_NAME, argv[0]);
    WidgetBase::Dispatch guard(widget);
    // The name lives as long as the command's words.
    Event e(widget, 0, 0, 0, 0, nullptr);
    e.SetStaticName(argv[2]);
    // Words are taken in pairs from argv[3]. With argc 6, argv[3] and argv[4] form a pair and
    // argv[5] fails for want of a value.
    for (int i = 3; i < argc; i += 2) {
        const char* word = argv[i];
        if (word[0] != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], word);
        if (i + 1 >= argc) return ErrorMessage(interp, MSG_OPTION_NEEDS_VALUE, argv[0], word);
        int row = FindOptionEntry(word + 1, signal_options);
        // The second test keeps a keyword row without a setter from indexing past the function
        // table.
        if (row < 0 || row >= TableSize(signal_setters)) continue;
        // An error returns before HandleEvent, so bindings do not see a partly filled event.
        if (signal_setters[row](e, argv[i + 1], interp, argv[0]) != TCL_OK) return TCL_ERROR;
    }
    widget->HandleEvent(&e);
    // Bindings run scripts that may leave text in the interpreter's result; it is cleared after
    // delivery so none of it becomes this command's answer.
    Tcl_ResetResult(interp);
    return TCL_OK;
}

}  // namespace brennic
