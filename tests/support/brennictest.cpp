// Test-only package: lets scripts drive FLTK windows as a user would (events
// with coordinates, buttons, keys and text) and read back their pixels.
//
//   brennictest::windows                 -> {{label x y w h shown} ...}
//   brennictest::event name ?-window w? ?-x n? ?-y n? ?-button n? ?-key code?
//                      ?-text t? ?-state bits? ?-clicks n?   -> FLTK's answer (0/1)
//   brennictest::pixel window x y        -> {r g b}
//   brennictest::flush                   -> processes pending FLTK work
//   brennictest::during ms script        -> runs the script (at global level)
//                                           from an FLTK timeout, so that it
//                                           fires inside FLTK's own loop of a
//                                           modal dialog, where Tcl timers wait
//   brennictest::setcolor r g b          -> sets the colour chooser of the
//                                           modal window (0..255 each)
//   brennictest::labels ?window?         -> the labels of the window's visible
//                                           widgets, depth first
//   brennictest::warp x y                -> moves the pointer to a screen position
// A window is named by its label or by its position in FLTK's window list.
#include <FL/Fl.H>
#include <FL/Fl_Color_Chooser.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <tcl.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct EventName {
    const char* name;
    int event;
};
const EventName events[] = {
    {"push", FL_PUSH},         {"release", FL_RELEASE},   {"enter", FL_ENTER},     {"leave", FL_LEAVE},
    {"drag", FL_DRAG},         {"focus", FL_FOCUS},       {"unfocus", FL_UNFOCUS}, {"keydown", FL_KEYDOWN},
    {"keyup", FL_KEYUP},       {"close", FL_CLOSE},       {"move", FL_MOVE},       {"shortcut", FL_SHORTCUT},
    {"mousewheel", FL_MOUSEWHEEL}, {"show", FL_SHOW},     {"hide", FL_HIDE},
};

// A name that is a number to its last character is a position counted from 0, so "2" is the third
// window while "2a" is compared with labels. A window labelled "3" is therefore reached by
// position and not by that label. An empty name is compared as a label. Returns null when nothing
// matches.
Fl_Window* FindWindow(const char* name) {
    char* end = nullptr;
    long index = strtol(name, &end, 10);
    bool numeric = *name && end && !*end;
    long i = 0;
    for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w), ++i) {
        if (numeric ? i == index : (w->label() && strcmp(w->label(), name) == 0)) return w;
    }
    return nullptr;
}

// Lists windows in the order FindWindow counts them, so an item's index here can serve as a window
// name until the list changes. A window without a label gets an empty string, which keeps six
// fields per item.
int WindowsCmd(ClientData, Tcl_Interp* interp, int, const char**) {
    Tcl_Obj* list = Tcl_NewListObj(0, nullptr);
    for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w)) {
        Tcl_Obj* item[6] = {Tcl_NewStringObj(w->label() ? w->label() : "", -1), Tcl_NewIntObj(w->x()),
                            Tcl_NewIntObj(w->y()), Tcl_NewIntObj(w->w()), Tcl_NewIntObj(w->h()),
                            Tcl_NewIntObj(w->shown() ? 1 : 0)};
        Tcl_ListObjAppendElement(interp, list, Tcl_NewListObj(6, item));
    }
    Tcl_SetObjResult(interp, list);
    return TCL_OK;
}

// Writes the options into FLTK's global event state, then delivers the event through Fl::handle as
// if it came from the display. Position, key, state and clicks that are not given keep the values
// left by earlier events; text starts empty on each call.
int EventCmd(ClientData, Tcl_Interp* interp, int argc, const char** argv) {
    // The command name, the event name and whole option pairs make an even count, for example 4
    // with one option.
    if (argc < 2 || argc % 2) {
        Tcl_SetResult(interp, (char*)"usage: brennictest::event name ?-option value ...?", TCL_STATIC);
        return TCL_ERROR;
    }
    int event = -1;
    for (const EventName& e : events)
        if (strcmp(e.name, argv[1]) == 0) event = e.event;
    if (event < 0) {
        Tcl_AppendResult(interp, "unknown event \"", argv[1], "\"", (char*)nullptr);
        return TCL_ERROR;
    }
    // Used when no -window is given; null if FLTK has no window, which the check after the loop
    // reports.
    Fl_Window* window = Fl::first_window();
    std::string text;
    for (int i = 2; i < argc; i += 2) {
        const char* option = argv[i];
        const char* value = argv[i + 1];
        int n = atoi(value);
        if (!strcmp(option, "-window")) {
            window = FindWindow(value);
        } else if (!strcmp(option, "-x")) {
            Fl::e_x = n;
        } else if (!strcmp(option, "-y")) {
            Fl::e_y = n;
        } else if (!strcmp(option, "-button")) {
            Fl::e_keysym = FL_Button + n;
            // Replaces the button bits and leaves modifiers alone. Options apply in order, so a
            // later -state overwrites these bits, while -button after -state keeps its modifiers.
            // Button 0 clears them all, as FL_BUTTON(0) would set a bit outside the button mask.
            Fl::e_state = (Fl::e_state & ~FL_BUTTONS) | (n ? FL_BUTTON(n) : 0);
        } else if (!strcmp(option, "-key")) {
            // Base 0 accepts hexadecimal as well as decimal, so 0xff0d and 65293 name the same
            // key.
            Fl::e_keysym = static_cast<int>(strtol(value, nullptr, 0));
        } else if (!strcmp(option, "-text")) {
            text = value;
        } else if (!strcmp(option, "-state")) {
            Fl::e_state = static_cast<int>(strtol(value, nullptr, 0));
        } else if (!strcmp(option, "-clicks")) {
            Fl::e_clicks = n;
        } else {
            Tcl_AppendResult(interp, "unknown option \"", option, "\"", (char*)nullptr);
            return TCL_ERROR;
        }
    }
    if (!window) {
        Tcl_SetResult(interp, (char*)"no such window", TCL_STATIC);
        return TCL_ERROR;
    }
    // Worked out after the loop so that the order of -window, -x and -y does not matter. A window
    // at 100 with -x 10 gives 110.
    Fl::e_x_root = window->x() + Fl::e_x;
    Fl::e_y_root = window->y() + Fl::e_y;
    // FLTK is handed a pointer into the local string, valid until this function returns. It is
    // cleared right after delivery so that no later handler reads freed text.
    Fl::e_text = const_cast<char*>(text.c_str());
    Fl::e_length = static_cast<int>(text.size());
    int used = Fl::handle(event, window);
    Fl::e_text = nullptr;
    Fl::e_length = 0;
    Tcl_SetObjResult(interp, Tcl_NewIntObj(used));
    return TCL_OK;
}

int PixelCmd(ClientData, Tcl_Interp* interp, int argc, const char** argv) {
    if (argc != 4) {
        Tcl_SetResult(interp, (char*)"usage: brennictest::pixel window x y", TCL_STATIC);
        return TCL_ERROR;
    }
    Fl_Window* window = FindWindow(argv[1]);
    if (!window || !window->shown()) {
        Tcl_SetResult(interp, (char*)"no such window", TCL_STATIC);
        return TCL_ERROR;
    }
    // Pending redraws must be drawn by FLTK and then processed by the X server before the pixel is
    // read, or the old contents would come back.
    Fl::flush();
    XSync(fl_display, False);
    XImage* image = XGetImage(fl_display, fl_xid(window), atoi(argv[2]), atoi(argv[3]), 1, 1, AllPlanes, ZPixmap);
    if (!image) {
        Tcl_SetResult(interp, (char*)"cannot read the window", TCL_STATIC);
        return TCL_ERROR;
    }
    // Copied out before the image is destroyed. The shifts expect red in bits 16 to 23, green in 8
    // to 15 and blue in 0 to 7, so 0x336699 gives 51 102 153.
    unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    Tcl_Obj* rgb[3] = {Tcl_NewIntObj(static_cast<int>((p >> 16) & 0xff)), Tcl_NewIntObj(static_cast<int>((p >> 8) & 0xff)),
                       Tcl_NewIntObj(static_cast<int>(p & 0xff))};
    Tcl_SetObjResult(interp, Tcl_NewListObj(3, rgb));
    return TCL_OK;
}

// Draws pending damage first, then lets FLTK handle waiting events without blocking for new ones.
int FlushCmd(ClientData, Tcl_Interp*, int, const char**) {
    Fl::flush();
    Fl::check();
    return TCL_OK;
}

// Owns one reference to the script and one hold on the interpreter, both taken in DuringCmd and
// given back in RunLater.
struct Later {
    Tcl_Interp* interp;
    Tcl_Obj* script;
};

// Exists so that a timeout can be set purely to wake FLTK's wait.
void Nothing(void*) {}

void RunLater(void* data) {
    auto* later = static_cast<Later*>(data);
    // The command that runs the modal loop keeps its result.
    Tcl_InterpState saved = Tcl_SaveInterpState(later->interp, TCL_OK);
    int rc = Tcl_EvalObjEx(later->interp, later->script, TCL_EVAL_GLOBAL);
    // No Tcl caller is waiting for this script, so its errors go to the background error handler.
    if (rc != TCL_OK) Tcl_BackgroundException(later->interp, rc);
    Tcl_RestoreInterpState(later->interp, saved);
    Tcl_DecrRefCount(later->script);
    // The interpreter is released after its last use, since this may be what finally frees it if
    // the script deleted it.
    Tcl_Release(later->interp);
    delete later;
    // FLTK's wait goes on waiting for an event after a timeout; a modal loop
    // that the script has ended must get to test its condition again.
    Fl::add_timeout(0.05, Nothing);
}

// Schedules the script and returns at once; 250 ms becomes a timeout of 0.25 seconds.
int DuringCmd(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    int ms = 0;
    if (objc != 3 || Tcl_GetIntFromObj(interp, objv[1], &ms) != TCL_OK) {
        Tcl_SetResult(interp, (char*)"usage: brennictest::during ms script", TCL_STATIC);
        return TCL_ERROR;
    }
    auto* later = new Later{interp, objv[2]};
    // The script outlives this call, so it needs its own reference; Tcl may otherwise free the
    // argument once the command returns.
    Tcl_IncrRefCount(later->script);
    Tcl_Preserve(interp);
    Fl::add_timeout(ms / 1000.0, RunLater, later);
    return TCL_OK;
}

// Searches depth first and returns the first chooser, or null. A null group ends the loop
// immediately, which lets plain widgets, whose as_group() is null, be passed straight into the
// recursion.
Fl_Color_Chooser* FindChooser(Fl_Group* group) {
    for (int i = 0; group && i < group->children(); ++i) {
        Fl_Widget* child = group->child(i);
        if (auto* chooser = dynamic_cast<Fl_Color_Chooser*>(child)) return chooser;
        if (Fl_Color_Chooser* inner = FindChooser(child->as_group())) return inner;
    }
    return nullptr;
}

// Prefers the modal window, where a colour dialog would be. A wrong argument count leaves the
// chooser null and gives the same error as a missing one. Components are scaled to 0..1, so 51
// becomes 0.2.
int SetColorCmd(ClientData, Tcl_Interp* interp, int argc, const char** argv) {
    Fl_Window* window = Fl::modal() ? Fl::modal() : Fl::first_window();
    Fl_Color_Chooser* chooser = argc == 4 ? FindChooser(window) : nullptr;
    if (!chooser) {
        Tcl_SetResult(interp, (char*)"no colour chooser", TCL_STATIC);
        return TCL_ERROR;
    }
    chooser->rgb(atoi(argv[1]) / 255.0, atoi(argv[2]) / 255.0, atoi(argv[3]) / 255.0);
    return TCL_OK;
}

// Adds a parent's label before those of its children. A hidden child is skipped together with
// everything inside it, even widgets that are themselves marked visible.
void AddLabels(Tcl_Interp* interp, Tcl_Obj* list, Fl_Group* group) {
    for (int i = 0; group && i < group->children(); ++i) {
        Fl_Widget* child = group->child(i);
        if (!child->visible()) continue;
        if (child->label()) Tcl_ListObjAppendElement(interp, list, Tcl_NewStringObj(child->label(), -1));
        AddLabels(interp, list, child->as_group());
    }
}

// The window's own label is not in the list, because the walk starts with its children.
int LabelsCmd(ClientData, Tcl_Interp* interp, int argc, const char** argv) {
    Fl_Window* window = argc > 1 ? FindWindow(argv[1]) : Fl::first_window();
    if (!window) {
        Tcl_SetResult(interp, (char*)"no such window", TCL_STATIC);
        return TCL_ERROR;
    }
    Tcl_Obj* list = Tcl_NewListObj(0, nullptr);
    AddLabels(interp, list, window);
    Tcl_SetObjResult(interp, list);
    return TCL_OK;
}

int WarpCmd(ClientData, Tcl_Interp* interp, int argc, const char** argv) {
    if (argc != 3) {
        Tcl_SetResult(interp, (char*)"usage: brennictest::warp x y", TCL_STATIC);
        return TCL_ERROR;
    }
    // The display may not be open yet if no window has been shown, and the X calls below need it.
    fl_open_display();
    // With no source window the move is unconditional, and the root window as destination makes
    // the coordinates absolute.
    XWarpPointer(fl_display, None, RootWindow(fl_display, fl_screen), 0, 0, 0, 0, atoi(argv[1]), atoi(argv[2]));
    XSync(fl_display, False);
    return TCL_OK;
}

}  // namespace

// Found by name when Tcl loads the library, hence C linkage and default visibility. The stubs must
// be set up before any other Tcl call.
extern "C" __attribute__((visibility("default"))) int Brennictest_Init(Tcl_Interp* interp) {
    if (!Tcl_InitStubs(interp, "8.6", 0)) return TCL_ERROR;
    Tcl_CreateCommand(interp, "brennictest::windows", WindowsCmd, nullptr, nullptr);
    Tcl_CreateCommand(interp, "brennictest::event", EventCmd, nullptr, nullptr);
    Tcl_CreateCommand(interp, "brennictest::pixel", PixelCmd, nullptr, nullptr);
    Tcl_CreateCommand(interp, "brennictest::flush", FlushCmd, nullptr, nullptr);
    // Registered as an object command, unlike the others, because it keeps the script object
    // itself until the timeout fires.
    Tcl_CreateObjCommand(interp, "brennictest::during", DuringCmd, nullptr, nullptr);
    Tcl_CreateCommand(interp, "brennictest::setcolor", SetColorCmd, nullptr, nullptr);
    Tcl_CreateCommand(interp, "brennictest::labels", LabelsCmd, nullptr, nullptr);
    Tcl_CreateCommand(interp, "brennictest::warp", WarpCmd, nullptr, nullptr);
    return Tcl_PkgProvide(interp, "brennictest", "1.0");
}
