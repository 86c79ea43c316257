// Wm: title, state and geometry of a top-level window. A window that is not
// on the screen (never shown, withdrawn or iconified) is left alone.
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include <cstdlib>

#include "core/commands.h"
#include "core/containers.h"
#include "core/keywords.h"
#include "core/listutil.h"
#include "core/message.h"
#include "core/widget.h"
#include "core/wrapops.h"
#include "events/toplevel.h"
#include "events/wincmds.h"

namespace brennic {

namespace {

// The rows of keyword table 34.
enum {
    WM_TITLE,
    WM_ICONNAME,
    WM_MAXSIZE,
    WM_MINSIZE,
    WM_DEICONIZE,
    WM_WITHDRAW,
    WM_GEOMETRY,
    WM_POSITION,
    WM_UPDATE
};

// The numbers of a value split at the separators, when there are exactly
// `count` of them.
bool SplitNumbers(const char* value, const char* separators, int count, int* numbers) {
    char* parts = Split(value, separators);
    bool ok = ListLength(parts) == count;
    for (int i = 0; ok && i < count; ++i) numbers[i] = atoi(ListIndex(parts, i));
    free(parts);
    return ok;
}

// Moves or sizes a window on the package's behalf (a zero coordinate then
// keeps the current one).
void Reshape(Fl_Window* window, int x, int y, int w, int h) {
    if (auto* top = dynamic_cast<TopLevelWindow*>(window)) {
        TopLevelWindow::PackageRequest request(top);
        top->resize(x, y, w, h);
    } else {
        window->resize(x, y, w, h);
    }
}

}  // namespace

int WmCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 2) return ListFunctions(interp, argv[0], TABLE_WM_FUNCTIONS);
    const char* function = argv[1];
    if (argc < 3) return ErrorMessage(interp, MSG_NO_WINDOW_FOR_FUNCTION, argv[0], function);
    const char* path = argv[2];
    const char* value = argc > 3 ? argv[3] : nullptr;
    WidgetBase* w = FindWidget(static_cast<HashList<WidgetBase>*>(clientData), path);
    if (!w) return ErrorMessage(interp, MSG_WINDOW_NOT_FOUND, argv[0], path);
    Fl_Widget* fltk = w->GetWidget();
    // A window still being made is not on the screen.
    if (!fltk) return TCL_OK;
    if (!w->IsWindowType()) return ErrorMessage(interp, MSG_NOT_TOPLEVEL, argv[0], path);
    Fl_Window* window = fltk->as_window();
    if (!window->shown() || !window->visible()) return TCL_OK;

    int numbers[4];
    switch (FindOption(function, TABLE_WM_FUNCTIONS)) {
    case WM_TITLE:
        // The label option answers the new title too; FLTK gets its own copy.
        w->SetLabel("%s", value ? value : "");
        if (WrapperOps* ops = w->GetOps())
            ops->SetLabelText(value ? w->GetLabel() : nullptr);
        else
            window->copy_label(value ? w->GetLabel() : nullptr);
        break;
    case WM_ICONNAME:
    case WM_MAXSIZE:
    case WM_MINSIZE:
        break;
    case WM_DEICONIZE:
        window->show();
        break;
    case WM_WITHDRAW:
        window->hide();
        break;
    case WM_GEOMETRY:
        if (!SplitNumbers(value, "x+", 4, numbers))
            return Error(interp, "%s: Error in format of geometry request %s!", argv[0], value ? value : "");
        Reshape(window, numbers[2], numbers[3], numbers[0], numbers[1]);
        window->redraw();
        break;
    case WM_POSITION:
        if (!SplitNumbers(value, ",", 2, numbers))
            return Error(interp, "%s: Error in format of position request %s!", argv[0], value ? value : "");
        Reshape(window, numbers[0], numbers[1], window->w(), window->h());
        window->redraw();
        break;
    case WM_UPDATE:
        window->redraw();
        break;
    default:
        return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[0], function);
    }
    return TCL_OK;
}

}  // namespace brennic
