// Debug output: one filtered channel for traces and non-fatal problems,
// written to the standard error channel of the latest package load.
#pragma once
#include <tcl.h>

#include <initializer_list>

#include "core/command.h"

namespace brennic {

void Debug(const char* format, ...) BRENNIC_PRINTF(1, 2);
// The raw form: the text is written as it is.
void DebugString(const char* message);
int ShouldShowMessage(const char* message);
int PatternMatch(const char* message, const char* pattern);
void DisplayArgList(const char* title, int argc, const char* argv[]);

// Evaluates the words as one command at global level: each word is passed as
// it is, never parsed as script. The command's status.
int EvalWords(Tcl_Interp* interp, std::initializer_list<const char*> words);

// Debug output runs pending idle work after each message. Code that must not
// see scripts run under it (a destructor, a teardown) holds this meanwhile;
// the output itself still appears.
void HoldDebugIdle();
void ReleaseDebugIdle();
struct DebugIdleHold {
    DebugIdleHold() { HoldDebugIdle(); }
    ~DebugIdleHold() { ReleaseDebugIdle(); }
    DebugIdleHold(const DebugIdleHold&) = delete;
    DebugIdleHold& operator=(const DebugIdleHold&) = delete;
};

}  // namespace brennic
