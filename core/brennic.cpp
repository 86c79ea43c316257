// Package entry points, process-wide state, the event pump and tear-down.
#include "core/brennic.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Icon.H>
#include <FL/Fl_Widget.H>
#include <FL/fl_ask.H>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/containers.h"
#include "core/debug.h"
#include "core/message.h"
#include "core/optiondb.h"
#include "core/stores.h"
#include "events/values.h"
#include "core/widget.h"

namespace brennic {

namespace {

// Loads the package into a Tcl interpreter, keeps FLTK running from a Tcl timer and undoes the
// load at the end. Fltk_Init runs LoadPackage, which gives each load its own registry and wrapper,
// while the settings and stores here are shared by the whole process. CheckEvents then re-arms
// itself for that wrapper until the load is forgotten. A load ends either through InterpDeleted or
// through FltkDeleteProc at exit; whichever runs first cancels the other, calls ForgetLoader and
// deletes the wrapper.
const char* const module_name = "Fltk_Init";
const char* const BuildNumber = "8";

// Process-wide state, shared by every interpreter that loads the package.
Tcl_Interp* masterInterp = nullptr;
int safeMode = 0;
// Milliseconds between two runs of CheckEvents; 20 allows at most about 50 a second.
int eventLoopDelay = 20;
int exitInProgress = 0;
int widgetTreeLock = 0;
std::string nameSpaceName;
std::string windowIdent;
// Backs the pointer that CommandName returns, so each call overwrites the text of the one before.
std::string commandName;

// The live loads, oldest first. The process-wide stores exist while any is live.
std::vector<WidgetListWrapper*> loaders;

void InitStores() {
    InitBindingStores();
    InitOptionDatabase();
    InitNameBuffers();
    InitColorSchemes();
}

void DeleteStores() {
    DeleteBindingStores();
    DeleteOptionDatabase();
    DeleteNameBuffers();
    DeleteColorSchemes();
}

// Forgets one load: its timer, and the stores when it was the last one. The
// debug output moves to the latest load still alive.
void ForgetLoader(WidgetListWrapper* wrapper) {
    // The timer carries the wrapper as its client data and both callers delete the wrapper
    // afterwards, so a timer left pending would run CheckEvents on freed memory.
    Tcl_DeleteTimerHandler(static_cast<Tcl_TimerToken>(*wrapper));
    loaders.erase(std::remove(loaders.begin(), loaders.end(), wrapper), loaders.end());
    Tcl_Interp* interp = *wrapper;
    ForgetOptionInterp(interp);
    // The wrapper has left the list by now, so back() is another load. The output moves only if it
    // was going to the interpreter that ends.
    if (masterInterp == interp) masterInterp = loaders.empty() ? nullptr : static_cast<Tcl_Interp*>(*loaders.back());
    if (loaders.empty()) DeleteStores();
    ReleaseRegistry(*wrapper);
}

// The interpreter of a load is being deleted (interp delete, or Tk's main
// loop ending before exit): the exit handler must not touch it later.
void InterpDeleted(ClientData clientData, Tcl_Interp*) {
    auto* wrapper = static_cast<WidgetListWrapper*>(clientData);
    // Tcl finds the handler by procedure and client data together, so both must match the pair
    // given to Tcl_CreateExitHandler. The package's commands need no removal here, as Tcl deletes
    // them with the interpreter.
    Tcl_DeleteExitHandler(FltkDeleteProc, wrapper);
    ForgetLoader(wrapper);
    delete wrapper;
}

const char* GlobalElement(Tcl_Interp* interp, const char* array, const char* element) {
    return Tcl_GetVar2(interp, array, element, TCL_GLOBAL_ONLY);
}

std::string ToolkitVersion() {
    int v = Fl::api_version();
    char text[32];
    // FLTK packs its version as major * 10000 + minor * 100 + patch: 10308 becomes "1.3.8".
    snprintf(text, sizeof text, "%d.%d.%d", v / 10000, v / 100 % 100, v % 100);
    return text;
}

// The cast to unsigned char matters because the ctype functions are undefined for negative values
// other than EOF. Empty text passes, having no character that fails.
bool AllOf(const char* text, int (*digit)(int)) {
    for (const char* p = text; *p; ++p)
        if (!digit(static_cast<unsigned char>(*p))) return false;
    return true;
}

}  // namespace

Tcl_Interp* MasterInterp() { return masterInterp; }
int IsSafeMode() { return safeMode; }
void SetEventLoopDelay(int ms) { eventLoopDelay = ms; }
int GetEventLoopDelay() { return eventLoopDelay; }
int ExitInProgress() { return exitInProgress; }
void SetExitInProgress(int flag) { exitInProgress = flag; }

// The lock is a flag, not a count; nesting works because each caller hands back what it received.
// An outer lock gets 0 and an inner one 1, so the inner unlock restores 1 and the tree stays
// locked until the outer one restores 0.
int LockWidgetTree() {
    int previous = widgetTreeLock;
    widgetTreeLock = 1;
    return previous;
}
void UnlockWidgetTree(int previous) { widgetTreeLock = previous; }
int WidgetTreeLocked() { return widgetTreeLock; }

int InPlugin() { return !windowIdent.empty(); }
const char* PluginWindowPath() { return windowIdent.c_str(); }
const char* NameSpaceName() { return nameSpaceName.c_str(); }

// With the namespace "ui", "Button" becomes "ui::Button". Creating and deleting the commands both
// go through here, so the names match as long as the namespace stays the same.
const char* CommandName(const char* name) {
    if (nameSpaceName.empty()) {
        commandName = name;
    } else {
        commandName = nameSpaceName;
        commandName += "::";
        commandName += name;
    }
    return commandName.c_str();
}

int is_decimal_value(const char* text) { return AllOf(text, isdigit); }
int is_hex_value(const char* text) { return AllOf(text, isxdigit); }

// Answers 0 on success and 1 when no window handle could be found. Digits alone are read as
// decimal, so "1234" is 1234, while "12ab" and "0x12ab" both give 4779. Anything else, such as
// ".top", is taken for a Tk window path. Empty text counts as decimal, yields 0 and so fails.
int ReparentWindow(Tcl_Interp* interp, const char* identifier) {
    unsigned long handle = 0;
    const char* hex = identifier;
    if ((hex[0] == '0') && (hex[1] == 'x' || hex[1] == 'X') && hex[2]) hex += 2;
    if (is_decimal_value(identifier)) {
        handle = strtoul(identifier, nullptr, 10);
    } else if (is_hex_value(hex)) {
        handle = strtoul(hex, nullptr, 16);
    } else {
        // Passing ready-made words keeps Tcl from substituting or splitting the identifier. The
        // references are held across the call, as Tcl_EvalObjv requires, and dropped right after
        // it.
        Tcl_Obj* words[3] = {Tcl_NewStringObj("winfo", -1), Tcl_NewStringObj("id", -1),
                             Tcl_NewStringObj(identifier, -1)};
        for (Tcl_Obj* w : words) Tcl_IncrRefCount(w);
        int rc = Tcl_EvalObjv(interp, 3, words, TCL_EVAL_GLOBAL);
        for (Tcl_Obj* w : words) Tcl_DecrRefCount(w);
        if (rc != TCL_OK) {
            Debug("Failed to get window identifier from %s : %s", identifier, Tcl_GetStringResult(interp));
        } else {
            // Tk reports window ids in hexadecimal with a 0x prefix, which strtoul accepts in base
            // 16.
            handle = strtoul(Tcl_GetStringResult(interp), nullptr, 16);
        }
    }
    if (!handle) return 1;
    SetRootWindow(handle);
    return 0;
}

void CheckEvents(ClientData clientData) {
    auto* wrapper = static_cast<WidgetListWrapper*>(clientData);
    if (!WidgetTreeLocked()) Fl::check();
    // A Tcl timer fires once, so each run creates the next one, even while the tree is locked and
    // FLTK was skipped. The new token must be stored, since ForgetLoader cancels by it.
    wrapper->SetTimerToken(Tcl_CreateTimerHandler(GetEventLoopDelay(), CheckEvents, wrapper));
}

void FltkDeleteProc(ClientData clientData) {
    auto* wrapper = static_cast<WidgetListWrapper*>(clientData);
    Tcl_Interp* interp = *wrapper;
    exitInProgress = 1;
    // Without this, deleting the interpreter later would call InterpDeleted with a wrapper already
    // freed below.
    Tcl_DontCallWhenDeleted(interp, InterpDeleted, wrapper);
    ForgetLoader(wrapper);
    const CommandEntry* table = TopLevelCommands();
    for (int i = 0; i < TopLevelCommandCount(); ++i) Tcl_DeleteCommand(interp, CommandName(table[i].names));
    delete wrapper;
}

}  // namespace brennic

using namespace brennic;

extern "C" int Fltk_SafeInit(Tcl_Interp* interp) {
    // Set before the load so that code running during it already sees safe mode.
    safeMode = 1;
    return Fltk_Init(interp);
}

namespace {

int LoadPackage(Tcl_Interp* interp) {
    masterInterp = interp;
    Fl_File_Icon::load_system_icons();
    // Without a stub table no Tcl call is possible; Tcl_InitStubs has left its own message.
    if (!Tcl_InitStubs(interp, "8.1", 0)) return TCL_ERROR;
    if (!Tcl_PkgRequire(interp, "Tk", "8.0", 0))
        return ErrorMessage(interp, MSG_CANT_LOAD, module_name, "Tk");
    if (Tcl_PkgProvide(interp, "Fltk", "1.0") != TCL_OK) return ErrorMessage(interp, MSG_CANT_PROVIDE, module_name);

    // Read before the commands are created below, because CommandName builds their names from it.
    if (const char* ns = GlobalElement(interp, "Fltk", "FltkNameSpaceName")) nameSpaceName = ns;
    // An explicit WindowId wins over the embed_args entry. The latter only shows that the package
    // is embedded, so the main window "." is used and ReparentWindow asks Tk for its id.
    if (const char* id = GlobalElement(interp, "Fltk", "WindowId")) {
        windowIdent = id;
    } else if (GlobalElement(interp, "embed_args", "src")) {
        windowIdent = ".";
    }
    if (InPlugin() && ReparentWindow(interp, windowIdent.c_str()))
        return Error(interp, "Failed to get window identifier! : %s\n", Tcl_GetStringResult(interp));

    std::string version = ToolkitVersion();
    Tcl_SetVar2(interp, "Fltk", "ToolkitVersion", version.c_str(), TCL_GLOBAL_ONLY);
    Tcl_SetVar2(interp, "Fltk", "ToolkitName", "Fast Light Tool Kit", TCL_GLOBAL_ONLY);
    Tcl_SetVar2(interp, "Fltk", "Copyright", "Copyright (c) 2026 the brennic developers", TCL_GLOBAL_ONLY);
    Tcl_SetVar2(interp, "Fltk", "PackageName", "Fltk", TCL_GLOBAL_ONLY);
    Tcl_SetVar2(interp, "Fltk", "BuildDate", BRENNIC_BUILD_DATE, TCL_GLOBAL_ONLY);
    Tcl_SetVar2(interp, "Fltk", "BuildNumber", BuildNumber, TCL_GLOBAL_ONLY);
    Tcl_SetVar2(interp, "Fltk", "BuildHost", BRENNIC_BUILD_HOST, TCL_GLOBAL_ONLY);

    // The error returns all lie above, so a failed load leaves no store, timer or handler behind.
    // The test must come before push_back, while the list still holds only the earlier loads.
    if (loaders.empty()) InitStores();

    auto* registry = new HashList<WidgetBase>();
    auto* wrapper = new WidgetListWrapper(interp, registry);
    loaders.push_back(wrapper);
    wrapper->SetTimerToken(Tcl_CreateTimerHandler(GetEventLoopDelay(), CheckEvents, wrapper));
    Tcl_CreateExitHandler(FltkDeleteProc, wrapper);
    Tcl_CallWhenDeleted(interp, InterpDeleted, wrapper);

    const CommandEntry* table = TopLevelCommands();
    // The registry travels as client data to every command. No delete procedure is given, since
    // ForgetLoader releases the registry once for the whole load.
    for (int i = 0; i < TopLevelCommandCount(); ++i)
        Tcl_CreateCommand(interp, CommandName(table[i].names), Fltk_Command, registry, nullptr);

    fl_message_font(GetFont("helv"), 12);
    fl_message_icon()->box(GetRelief("sunken"));
    fl_message_icon()->color(GetColor("clear"));

    Fl::visual(FL_DOUBLE | FL_INDEX);
    Tcl_SetVar2(interp, "Fltk", "DoubleBuffering", "1", TCL_GLOBAL_ONLY);

    const char* interactive = Tcl_GetVar(interp, "tcl_interactive", TCL_GLOBAL_ONLY);
    if (interactive && strcmp(interactive, "1") == 0)
        Debug("%s %s.%s-%s %s Built %s", "Fltk", "1.0", "101.0", BuildNumber, "Double Buffered", BRENNIC_BUILD_DATE);
    return TCL_OK;
}

}  // namespace

extern "C" int Fltk_Init(Tcl_Interp* interp) {
    int rc = LoadPackage(interp);
    // Debug output of a load goes to its interpreter; a failed load leaves
    // nothing that would move the output away when that interpreter is
    // deleted, so it goes back to the latest live load now.
    if (rc != TCL_OK && masterInterp == interp)
        masterInterp = loaders.empty() ? nullptr : static_cast<Tcl_Interp*>(*loaders.back());
    return rc;
}
