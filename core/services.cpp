// The service commands of the binding core.
#include "core/services.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/brennic.h"
#include "core/commands.h"
#include "core/containers.h"
#include "core/debug.h"
#include "core/dstrings.h"
#include "core/keywords.h"
#include "core/listutil.h"
#include "core/message.h"
#include "core/widget.h"
#include "core/widgetpath.h"
#include "events/signal.h"

namespace brennic {

namespace {

// Carries out Tcl commands that query, place, redraw and destroy registered widgets, beside some
// that concern the event loop, the screen or the interpreter. The commands that work on widgets
// get the registry as their client data, look a path up there and act on the FLTK widget behind
// it, which can still be absent. Lists of answers are gathered in a local DynamicString and reach
// the interpreter at the end, so a failing word leaves its error message instead of half a list.
// The one piece of state held here is the list of widgets whose "<Destroy>" bindings are running.
HashList<WidgetBase>* Registry(ClientData clientData) { return static_cast<HashList<WidgetBase>*>(clientData); }

// The registered widget of a path that has its FLTK widget (a widget is
// registered before its Create makes the FLTK side).
WidgetBase* WidgetWithFltk(HashList<WidgetBase>* registry, const char* path, Fl_Widget*& fltk) {
    // Both the returned widget and fltk are null on failure, whether the path is unknown or the
    // FLTK side is not made yet, so callers need to test the return value only.
    WidgetBase* w = FindWidget(registry, path);
    fltk = w ? w->GetWidget() : nullptr;
    return fltk ? w : nullptr;
}

// ---- Center -----------------------------------------------------------------

const char* const center_options[] = {"width,w", "height,h", ""};
// These are the row numbers FindOption gives for center_options, so the two lists must keep the
// same order.
enum { CENTER_WIDTH, CENTER_HEIGHT };

// ---- Destroy ----------------------------------------------------------------

// Widgets whose "<Destroy>" bindings are running: a Destroy of one of them
// from those bindings leaves it to the Destroy that is already at work.
std::vector<const WidgetBase*> beingDestroyed;

// Compares addresses and reads nothing through them.
bool BeingDestroyed(const WidgetBase* w) {
    return std::find(beingDestroyed.begin(), beingDestroyed.end(), w) != beingDestroyed.end();
}

// ---- Dummy ------------------------------------------------------------------

enum { DUMMY_NAME, DUMMY_ARGS, DUMMY_RETURN, DUMMY_VALUE, DUMMY_REST };

// Writes one line per array element with puts, so the text goes to standard output and the
// command's own result stays empty. The elements come in no particular order.
const char* const version_script = "foreach item [array names Fltk] { puts \"$item $Fltk($item)\" }";

}  // namespace

void ScreenPosition(const Fl_Widget* widget, int& x, int& y) {
    // A null widget gives 0, 0. The offsets of an ordinary widget count from its enclosing window:
    // at 10, 20 in a window whose screen position is 100, 200 it is at 110, 220.
    x = y = 0;
    if (!widget) return;
    // as_window() is not const in FLTK, hence the cast; nothing is changed through it.
    if (const Fl_Window* self = const_cast<Fl_Widget*>(widget)->as_window()) {
        x = const_cast<Fl_Window*>(self)->x_root();
        y = const_cast<Fl_Window*>(self)->y_root();
        return;
    }
    x = widget->x();
    y = widget->y();
    if (Fl_Window* window = widget->window()) {
        x += window->x_root();
        y += window->y_root();
    }
}

std::string AddressText(const void* address) {
    // Two hexadecimal digits per byte and the final zero: 17 characters for an 8-byte pointer. The
    // format does not pad, so leading zeros are left out.
    char text[2 * sizeof(uintptr_t) + 1];
    snprintf(text, sizeof text, "%" PRIxPTR, reinterpret_cast<uintptr_t>(address));
    return text;
}

int CenterCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 2) return Error(interp, "%s : No path specified!", argv[0]);
    Fl_Widget* fltk = nullptr;
    if (!WidgetWithFltk(Registry(clientData), argv[1], fltk))
        return Error(interp, "%s: Widget %s does not exist!", argv[0], argv[1]);
    // The options replace these sizes in the calculation and do not resize the widget. With a
    // screen width of 1920 and -width 400, x becomes (1920 - 400) / 2 = 760.
    int width = fltk->w();
    int height = fltk->h();
    for (int i = 2; i < argc; i += 2) {
        const char* word = argv[i];
        if (word[0] != '-') return Error(interp, "%s : Error in command line format at %s", argv[0], word);
        if (i + 1 >= argc) return Error(interp, "%s : Option %s requires a value!", argv[0], word);
        switch (FindOption(word + 1, center_options)) {
        case CENTER_WIDTH:
            width = atoi(argv[i + 1]);
            break;
        case CENTER_HEIGHT:
            height = atoi(argv[i + 1]);
            break;
        default:
            return Error(interp, "%s : Option %s is not supported!", argv[0], word);
        }
    }
    // The scripts run by the moves above may have destroyed the widget.
    if (!WidgetWithFltk(Registry(clientData), argv[1], fltk))
        return Error(interp, "%s: Widget %s does not exist!", argv[0], argv[1]);
    int x = (Fl::w() - width) / 2;
    int y = (Fl::h() - height) / 2;
    fltk->position(x, y);
    fltk->redraw();
    Tcl_SetObjResult(interp, Tcl_NewStringObj(argv[1], -1));
    return TCL_OK;
}

int CheckEventsCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    // Events are handled before any option is read, so callbacks have run even when a later word
    // turns out to be wrong.
    int pending = Fl::check();
    DynamicString text;
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        if (word[0] != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], word);
        switch (FindOption(word + 1, TABLE_CHECK_OPTIONS)) {
        case 0:
            text.AddString(GetAppMessage(pending ? MSG_WORD_TRUE : MSG_WORD_FALSE));
            break;
        case 1:
            // The value is optional: a next word starting with "-" is taken as the next option,
            // and the delay is then just reported. The increment inside atoi skips the value that
            // was used.
            if (i + 1 < argc && argv[i + 1][0] != '-') {
                // A timer of 0 ms, re-armed at every run, would keep the
                // event loop from ever waiting.
                SetEventLoopDelay(std::max(1, atoi(argv[++i])));
            }
            text.Add("%d", GetEventLoopDelay());
            break;
        default:
            return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[0], word);
        }
    }
    return text.SetResult(interp);
}

// Each registered path gets its "<Destroy>" bindings, then goes. The
// bindings may destroy the widget themselves, or its parent, or call Destroy
// on it again: the widget's memory stays valid until they have returned,
// and it is destroyed only when they left it alive.
int DestroyCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 2) return ErrorMessage(interp, MSG_NO_WINDOW_PATH, argv[0]);
    HashList<WidgetBase>* registry = Registry(clientData);
    DynamicString destroyed;
    for (int i = 1; i < argc; ++i) {
        const char* path = argv[i];
        WidgetBase* w = FindWidget(registry, path);
        // Unknown and already destroyed paths are passed over without an error and are missing
        // from the result.
        if (!w || w->IsDestroyed() || BeingDestroyed(w)) continue;
        bool alive;
        {
            WidgetBase::Dispatch guard(w);
            beingDestroyed.push_back(w);
            // Sets the interpreter's result and error state aside, so that whatever the binding
            // scripts leave there does not reach the caller of Destroy.
            Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
            SendEvent(w, "<Destroy>");
            Tcl_RestoreInterpState(interp, saved);
            // Must be done before the next path: an address left in the list would make
            // BeingDestroyed refuse a later widget that is created at the same place.
            beingDestroyed.erase(std::find(beingDestroyed.begin(), beingDestroyed.end(), w));
            // Has to be asked while the guard still exists; the destruction itself waits until the
            // guard's block has ended.
            alive = guard.Alive();
        }
        if (alive) WidgetBase::Destroy(w);
        // A widget destroyed by its own bindings is listed as well.
        destroyed.AddString(path);
    }
    return destroyed.SetResult(interp);
}

int DummyCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    // Without "--" the listing starts at the first word after the command name. With "--" as word
    // 3 of 6 words in all (0 to 5), it starts at 4 and shows two.
    int listFrom = 1;
    bool listArgs = false;
    int status = TCL_OK;
    const char* value = "";
    for (int i = 1; i < argc; i += 2) {
        const char* word = argv[i];
        if (word[0] != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], word);
        int option = FindOption(word + 1, TABLE_DUMMY_OPTIONS);
        if (option == DUMMY_REST) {
            // "--": the words after it are the arguments.
            listFrom = i + 1;
            break;
        }
        if (i + 1 >= argc) return ErrorMessage(interp, MSG_OPTION_NEEDS_VALUE, argv[0], word);
        const char* v = argv[i + 1];
        switch (option) {
        case DUMMY_ARGS:
            listArgs = BoolValue(v) != 0;
            break;
        case DUMMY_RETURN: {
            int code = FindOption(v, TABLE_RETURN_CODES);
            if (code < 0) return ErrorMessage(interp, MSG_RETURN_CODE_NOT_SUPPORTED, argv[0], v);
            // The row found in the table of return codes is the index into return_code_status, so
            // both must keep the same order.
            status = return_code_status[code];
            break;
        }
        case DUMMY_VALUE:
            value = v;
            break;
        default:  // the name, and options of no row, are passed over
            break;
        }
    }
    // Listing the arguments takes precedence: a value or return code given as well has no effect,
    // and the status is TCL_OK.
    if (listArgs) {
        DisplayArgList(GetAppMessage(MSG_ARGUMENTS), argc - listFrom, argv + listFrom);
        Tcl_ResetResult(interp);
        return TCL_OK;
    }
    Tcl_SetObjResult(interp, Tcl_NewStringObj(value, -1));
    return status;
}

// Refused in a safe interpreter by its row of the command table.
int ExitCommand(ClientData, Tcl_Interp*, int, const char*[]) {
    Tcl_Exit(0);
    return TCL_OK;
}

int MouseCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    HashList<WidgetBase>* registry = Registry(clientData);
    if (!registry || registry->GetItemsInContainer() == 0)
        return Error(interp, "%s : No widgets currently exist!", argv[0]);
    int mx = 0, my = 0;
    Fl::get_mouse(mx, my);
    int sx = 0, sy = 0;
    if (argc < 2) {
        Fl_Widget* below = Fl::belowmouse();
        if (!below)
            return Error(interp, "%s : No widget is below the mouse at screen location %d,%d", argv[0], mx, my);
        ScreenPosition(below, sx, sy);
        return Return(interp, "%s : %d,%d", WidgetName(registry, below), mx - sx, my - sy);
    }
    const char* path = argv[1];
    WidgetBase* w = FindWidget(registry, path);
    if (!w) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj(path, -1));
        return TCL_OK;
    }
    Fl_Widget* fltk = w->GetWidget();
    if (!fltk) return Error(interp, "%s : Widget %s does not exist!", argv[0], path);
    ScreenPosition(fltk, sx, sy);
    int dx = mx - sx, dy = my - sy;
    // The far edges are outside: for a width of 100, dx may run from 0 to 99.
    if (dx < 0 || dy < 0 || dx >= fltk->w() || dy >= fltk->h())
        return Error(interp, "%s : Mouse position is not inside %s!", argv[0], path);
    // Makes FLTK treat this widget as the one below the mouse, which is also what the form without
    // a path reads.
    Fl::belowmouse(fltk);
    Tcl_SetObjResult(interp, Tcl_NewStringObj(path, -1));
    return TCL_OK;
}

int ParentCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    HashList<WidgetBase>* registry = Registry(clientData);
    DynamicString parents;
    for (int i = 1; i < argc; ++i) {
        const char* path = argv[i];
        std::string parent;
        // Kept apart from the text because an empty parent is a valid answer: the unregistered
        // path ".a" has the parent "".
        bool found = false;
        if (WidgetBase* w = FindWidget(registry, path)) {
            // A registered widget is answered from its parent link, and without one it is an error
            // even if its path holds a dot. An unregistered path is cut at its last dot, so
            // "a.b.c" gives "a.b".
            if (WidgetBase* p = w->GetParent()) {
                parent = p->GetName();
                found = true;
            }
        } else if (const char* dot = strrchr(path, '.')) {
            parent.assign(path, static_cast<size_t>(dot - path));
            found = true;
        }
        if (!found) {
            Tcl_ResetResult(interp);
            return Error(interp, "%s : Widget %s has no parent!", argv[0], path);
        }
        parents.AddString(parent.c_str());
    }
    return parents.SetResult(interp);
}

int ScreenCommand(ClientData, Tcl_Interp* interp, int, const char*[]) {
    return Return(interp, "%d %d %d %d", Fl::x(), Fl::y(), Fl::w(), Fl::h());
}

// The application's own procedure call runs the script: call RunScript
// file source {}, or call RunScript file {exec molvane} ?&?.
int ScriptCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 2) return Error(interp, "%s : Command requires the name of a script!", argv[0]);
    // With two or more words the first is the flag and the second the script name; words after
    // those are ignored.
    const char* name = argc > 2 ? argv[2] : argv[1];
    std::string file = name;
    // "demo" becomes "demo.tcl", while "demo.txt" stays as it is.
    if (!strchr(name, '.')) file += ".tcl";
    if (argc == 2) return EvalWords(interp, {"call", "RunScript", file.c_str(), "source", ""});
    const char* flag = argv[1];
    if (TextEqualsNoCase("-background", flag, true))
        return EvalWords(interp, {"call", "RunScript", file.c_str(), "exec molvane", "&"});
    // A flag other than -background is not refused; the script is then run without "&".
    return EvalWords(interp, {"call", "RunScript", file.c_str(), "exec molvane"});
}

int UpdateCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    HashList<WidgetBase>* registry = Registry(clientData);
    if (argc < 2) {
        // redraw() marks a widget, and the drawing follows when FLTK next flushes. Widgets without
        // an FLTK side are skipped.
        for (HashListIterator<WidgetBase> it(registry); it; ++it)
            if (WidgetBase* w = it.Current())
                if (Fl_Widget* fltk = w->GetWidget()) fltk->redraw();
        Tcl_ResetResult(interp);
        return TCL_OK;
    }
    DynamicString updated;
    for (int i = 1; i < argc; ++i) {
        Fl_Widget* fltk = nullptr;
        if (!WidgetWithFltk(registry, argv[i], fltk))
            return Error(interp, "%s: Widget %s does not exist!", argv[0], argv[i]);
        // The paths are worked on one by one, so those before an unknown path stay marked although
        // the command fails.
        fltk->damage(FL_DAMAGE_ALL);
        updated.AddString(argv[i]);
    }
    return updated.SetResult(interp);
}

// At global level, so that the Fltk array is seen from inside a procedure
// and no variable of the caller is touched.
int VersionCommand(ClientData, Tcl_Interp* interp, int, const char*[]) {
    return Tcl_EvalEx(interp, version_script, -1, TCL_EVAL_GLOBAL);
}

// Addresses are compared with the registered widgets' FLTK widgets only;
// nothing is read at an address a script gives.
int WhoIsCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    HashList<WidgetBase>* registry = Registry(clientData);
    for (int i = 1; i < argc; ++i) {
        void* address = nullptr;
        WidgetBase* w = nullptr;
        // A word that does not parse as a pointer leaves w null and is reported as not found; the
        // loop goes on with the next word.
        if (sscanf(argv[i], "%p", &address) == 1) w = FindWidgetByAddress(registry, address);
        Fl_Widget* fltk = w ? w->GetWidget() : nullptr;
        if (fltk) {
            Debug("%s Class %s Address %p (%d,%d) %d x %d", w->GetName(), w->GetClass(), static_cast<void*>(fltk),
                  fltk->x(), fltk->y(), fltk->w(), fltk->h());
        } else {
            Debug("%s : Address %s not found!", argv[0], argv[i]);
        }
    }
    Tcl_ResetResult(interp);
    return TCL_OK;
}

int CallCommand(ClientData, Tcl_Interp* interp, int, const char* argv[]) {
    return Error(interp, "%s : Command not implemented!", argv[0]);
}

int InfoCommand(ClientData, Tcl_Interp* interp, int, const char* argv[]) {
    return Error(interp, "%s : Command not implemented!", argv[0]);
}

int LibraryCommand(ClientData, Tcl_Interp* interp, int, const char* argv[]) {
    return Error(interp, "%s : Command not implemented!", argv[0]);
}

}  // namespace brennic
