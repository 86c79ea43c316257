// Show, Hide and Focus.
#include "events/wincmds.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/brennic.h"
#include "core/commands.h"
#include "core/containers.h"
#include "core/dstrings.h"
#include "core/keywords.h"
#include "core/message.h"
#include "core/widget.h"
#include "core/widgetpath.h"
#include "events/fltkscheme.h"

namespace brennic {

namespace {

HashList<WidgetBase>* Registry(ClientData clientData) { return static_cast<HashList<WidgetBase>*>(clientData); }

struct ToolkitRow {
    const char* names;
    bool value;
};
const ToolkitRow toolkit_options[] = {
    {"display,di", true},  {"title", true},       {"fg", true},      {"bg", true},
    {"geometry,g", true},  {"bg2", true},         {"name,na", true}, {"iconic", false},
    {"dnd,dn", false},     {"kbd,k", false},      {"nodnd,nod", false}, {"nokbd,nok", false},
    {"notooltips,not", false}, {"tooltips,to", false}, {"scheme", true},
};

// Show's own options; each takes a value.
const char* const show_options[] = {"x", "y", "width,w", "height,h", "center,centre,centered,c", ""};
enum { SHOW_X, SHOW_Y, SHOW_WIDTH, SHOW_HEIGHT, SHOW_CENTER };

// FLTK keeps pointers into the vector given to a window's show (the colour
// texts it reads again at every later show, the title, the class name): the
// texts it gets live as long as the process.
char* Lasting(const char* text) {
    static std::set<std::string> texts;
    return const_cast<char*>(texts.insert(text).first->c_str());
}

// The window's own placement rules of Show.
struct Placement {
    int x = -1;
    int y = -1;
    int width = -1;
    int height = -1;
    bool centre = false;
};

void PlaceWindow(const Placement& p, Fl_Window* window, int& X, int& Y, int& W, int& H) {
    int sw = Fl::w(), sh = Fl::h();
    W = p.width == -1 ? window->w() : p.width;
    H = p.height == -1 ? window->h() : p.height;
    if (W < 0 || W > sw) W = sw;
    if (H < 0 || H > sh) H = sh;
    X = p.x;
    Y = p.y;
    if (p.centre) {
        if (X == -1) X = (sw - W) / 2;
        if (Y == -1) Y = (sh - H) / 2;
    } else {
        if (X == -1) X = window->x() + W > sw ? 0 : window->x();
        if (Y == -1) Y = window->y() + H > sh ? 0 : window->y();
    }
    X = std::max(0, X);
    Y = std::max(0, Y);
}

// Redraws the window a quarter of a second later, through the Update
// command under its own name, the path passed as one word. A window
// destroyed meanwhile is no background error.
void UpdateLater(Tcl_Interp* interp, const char* path) {
    Tcl_Obj* update[2] = {Tcl_NewStringObj(CommandName("Update"), -1), Tcl_NewStringObj(path, -1)};
    Tcl_Obj* caught[2] = {Tcl_NewStringObj("catch", -1), Tcl_NewListObj(2, update)};
    Tcl_Obj* words[3] = {Tcl_NewStringObj("after", -1), Tcl_NewIntObj(250), Tcl_NewListObj(2, caught)};
    for (Tcl_Obj* w : words) Tcl_IncrRefCount(w);
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    Tcl_EvalObjv(interp, 3, words, TCL_EVAL_GLOBAL);
    Tcl_RestoreInterpState(interp, saved);
    for (Tcl_Obj* w : words) Tcl_DecrRefCount(w);
}

// Shows one window: the toolkit vector goes to FLTK only when it holds
// options (FLTK reads them at its first such show only).
void ShowWindow(Fl_Window* window, int& toolArgc, std::vector<char*>& toolArgv, bool& schemeTaken) {
    if (!schemeTaken) {
        schemeTaken = true;
        fltkx::TakeSchemeArguments(toolArgc, toolArgv.data());
    }
    if (toolArgc > 1) {
        window->show(toolArgc, toolArgv.data());
        fltkx::RestoreAfterStockScheme();
    } else {
        window->show();
    }
}

}  // namespace

int ToolkitOption(const char* word, bool& takesValue) {
    takesValue = false;
    if (!word || word[0] != '-' || !word[1]) return -1;
    for (int i = 0; i < TableSize(toolkit_options); ++i) {
        if (AliasMatches(toolkit_options[i].names, word + 1, false)) {
            takesValue = toolkit_options[i].value;
            return i;
        }
    }
    return -1;
}

int ShowCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 2) return ErrorMessage(interp, MSG_NO_WINDOW_PATH, argv[0]);
    HashList<WidgetBase>* registry = Registry(clientData);

    // The toolkit options come out first, behind the command name.
    std::vector<char*> toolArgv{Lasting(argv[0])};
    std::vector<bool> taken(static_cast<size_t>(argc), false);
    for (int i = 1; i < argc; ++i) {
        bool value = false;
        if (ToolkitOption(argv[i], value) < 0) continue;
        taken[static_cast<size_t>(i)] = true;
        toolArgv.push_back(Lasting(argv[i]));
        if (value && i + 1 < argc) {
            taken[static_cast<size_t>(++i)] = true;
            toolArgv.push_back(Lasting(argv[i]));
        }
    }
    int toolArgc = static_cast<int>(toolArgv.size());
    toolArgv.push_back(nullptr);
    bool schemeTaken = false;

    Placement place;
    DynamicString shown;
    for (int i = 1; i < argc; ++i) {
        if (taken[static_cast<size_t>(i)]) continue;
        const char* word = argv[i];
        if (word[0] == '-') {
            int option = FindOption(word + 1, show_options);
            if (option < 0) continue;
            if (i + 1 >= argc) return Error(interp, "%s : Option %s requires a value!", argv[0], word);
            const char* value = argv[++i];
            switch (option) {
            case SHOW_X:
                place.x = atoi(value);
                place.centre = false;
                break;
            case SHOW_Y:
                place.y = atoi(value);
                place.centre = false;
                break;
            case SHOW_WIDTH:
                place.width = atoi(value);
                break;
            case SHOW_HEIGHT:
                place.height = atoi(value);
                break;
            default:
                place.centre = BoolValue(value) != 0;
                break;
            }
            continue;
        }
        WidgetBase* w = FindWidget(registry, word);
        Fl_Widget* fltk = w ? w->GetWidget() : nullptr;
        if (!fltk) continue;
        WidgetBase::Dispatch guard(w);
        Fl_Widget_Tracker tracker(fltk);
        if (w->IsWindowType()) {
            Fl_Window* window = fltk->as_window();
            window->end();
            int X, Y, W, H;
            PlaceWindow(place, window, X, Y, W, H);
            ShowWindow(window, toolArgc, toolArgv, schemeTaken);
            if (tracker.deleted() || !guard.Alive()) continue;
            // FLTK's show gives the window FLTK's own background: the
            // scheme's comes back.
            fltkx::ApplySchemeToWindow(window);
            // Taken as it is: a window placed at 0 goes to 0.
            window->resize(X, Y, W, H);
            if (tracker.deleted() || !guard.Alive()) continue;
            UpdateLater(interp, word);
        } else {
            if (w->IsContainer())
                if (Fl_Group* g = fltk->as_group()) g->end();
            fltk->show();
        }
        shown.AddString(word);
    }
    Tcl_AppendResult(interp, shown.GetText(), static_cast<char*>(nullptr));
    return TCL_OK;
}

int HideCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 2) return ErrorMessage(interp, MSG_NO_WINDOW_PATH, argv[0]);
    HashList<WidgetBase>* registry = Registry(clientData);
    DynamicString hidden;
    for (int i = 1; i < argc; ++i) {
        WidgetBase* w = FindWidget(registry, argv[i]);
        Fl_Widget* fltk = w ? w->GetWidget() : nullptr;
        if (!fltk) continue;
        // A window's hide unmaps it; a widget's only clears its visibility.
        fltk->hide();
        hidden.AddString(argv[i]);
    }
    Tcl_AppendResult(interp, hidden.GetText(), static_cast<char*>(nullptr));
    return TCL_OK;
}

int FocusCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    HashList<WidgetBase>* registry = Registry(clientData);
    if (argc < 2) {
        Fl_Widget* focus = Fl::focus();
        printf("focus %p\n", static_cast<void*>(focus));
        fflush(stdout);
        if (WidgetBase* w = FindWidgetByAddress(registry, focus))
            Tcl_SetObjResult(interp, Tcl_NewStringObj(w->GetName(), -1));
        return TCL_OK;
    }
    WidgetBase* w = FindWidget(registry, argv[1]);
    Fl_Widget* fltk = w ? w->GetWidget() : nullptr;
    if (!fltk) return ErrorMessage(interp, MSG_WINDOW_NOT_FOUND, argv[0], argv[1]);
    Fl::focus(fltk);
    fltk->redraw();
    Tcl_SetObjResult(interp, Tcl_NewStringObj(argv[1], -1));
    return TCL_OK;
}

}  // namespace brennic
