// Package start-up, the event pump, process-wide state and tear-down.
#pragma once
#include <tcl.h>

#include "core/command.h"

namespace brennic {

class WidgetBase;
template <class T> class HashList;

// Interpreter of the latest live package load (none when every loader is gone).
Tcl_Interp* MasterInterp();
int IsSafeMode();
void SetEventLoopDelay(int ms);
int GetEventLoopDelay();
int ExitInProgress();
void SetExitInProgress(int flag);

// The widget-tree lock keeps the event pump out of a draw in progress. A draw
// takes it with LockWidgetTree and gives back the previous value afterwards,
// so that nested draws keep their parent's lock (see WidgetTreeGuard).
int LockWidgetTree();
void UnlockWidgetTree(int previous = 0);
int WidgetTreeLocked();
struct WidgetTreeGuard {
    int previous = LockWidgetTree();
    ~WidgetTreeGuard() { UnlockWidgetTree(previous); }
};

int InPlugin();
const char* PluginWindowPath();
const char* NameSpaceName();
// "%s::%s" of the namespace and the name when a namespace is set, else the
// name. The text stays valid until the next call.
const char* CommandName(const char* name);

int is_decimal_value(const char* text);
int is_hex_value(const char* text);
int ReparentWindow(Tcl_Interp* interp, const char* identifier);

// One per successful load: the interpreter, its widget registry and its timer.
class WidgetListWrapper {
public:
    WidgetListWrapper(Tcl_Interp* interp, HashList<WidgetBase>* list) : interp_(interp), list_(list) {}
    operator Tcl_Interp*() const { return interp_; }
    operator HashList<WidgetBase>*() const { return list_; }
    operator Tcl_TimerToken() const { return timer_; }
    void SetTimerToken(Tcl_TimerToken token) { timer_ = token; }

private:
    Tcl_Interp* interp_;
    HashList<WidgetBase>* list_;
    Tcl_TimerToken timer_ = nullptr;
};

void CheckEvents(ClientData clientData);
void FltkDeleteProc(ClientData clientData);

}  // namespace brennic

extern "C" {
__attribute__((visibility("default"))) int Fltk_Init(Tcl_Interp* interp);
__attribute__((visibility("default"))) int Fltk_SafeInit(Tcl_Interp* interp);
}
