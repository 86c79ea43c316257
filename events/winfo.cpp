// Winfo (geometry and structure of widgets) and Windows (listings of the
// registered widgets).
#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include <cstring>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/containers.h"
#include "core/dstrings.h"
#include "core/keywords.h"
#include "core/listutil.h"
#include "core/message.h"
#include "core/services.h"
#include "core/widget.h"
#include "core/widgetpath.h"
#include "events/wincmds.h"

namespace brennic {

namespace {

// The client data of both commands must be the widget registry itself: the cast is unchecked, so
// registering a command with other data would go unnoticed here.
HashList<WidgetBase>* Registry(ClientData clientData) { return static_cast<HashList<WidgetBase>*>(clientData); }

// The rows of keyword table 33.
enum {
    // The order must follow the table's rows, because the row number from FindOption goes straight
    // into the switch of AppendValue. A row added to only one of the two shifts every function
    // after it. WINFO_LOCATION has no case of its own and is served by the default branch.
    WINFO_EXISTS,
    WINFO_GEOMETRY,
    WINFO_X,
    WINFO_Y,
    WINFO_HEIGHT,
    WINFO_WIDTH,
    WINFO_ID,
    WINFO_CHILDCOUNT,
    WINFO_ROOT,
    WINFO_CHILDREN,
    WINFO_CLASS,
    WINFO_PARENT,
    WINFO_CHILDLIST,
    WINFO_LOCATION
};

// The rows of keyword table 32.
enum { WINDOWS_LIST, WINDOWS_COUNT, WINDOWS_TOPLEVELS, WINDOWS_ROOTTITLES, WINDOWS_CLASS, WINDOWS_GROUP };

// Geometry of a widget: its FLTK widget's, or the configured values while it
// has none.
struct Geometry {
    int x, y, w, h;
};
// FLTK counts x and y from the enclosing window, and from the screen only for a top-level window,
// so nested widgets need the location function for screen coordinates.
Geometry GetGeometry(WidgetBase* w) {
    if (Fl_Widget* f = w->GetWidget()) return {f->x(), f->y(), f->w(), f->h()};
    return {w->x, w->y, w->width, w->height};
}

// The FLTK group of a container, none for any other widget.
Fl_Group* ContainerGroup(WidgetBase* w) {
    Fl_Widget* f = w->GetWidget();
    // Null also stands for a container whose FLTK widget is not there yet; the callers treat that
    // as having no children.
    return (f && w->IsContainer()) ? f->as_group() : nullptr;
}

// One function's value for one widget, appended inside the path's sub-list.
void AppendValue(DynamicString& out, int function, HashList<WidgetBase>* registry, WidgetBase* w) {
    Fl_Widget* f = w->GetWidget();
    Geometry g = GetGeometry(w);
    switch (function) {
    case WINFO_EXISTS:
        // An unregistered path has already failed in WinfoCommand, so false here means a
        // registered widget that has no FLTK widget.
        out.AppendElementString(BooleanName(f != nullptr));
        break;
    case WINFO_GEOMETRY:
        out.AppendElement("%dx%d+%d+%d", g.w, g.h, g.x, g.y);
        break;
    case WINFO_X:
        out.AppendElement("%d", g.x);
        break;
    case WINFO_Y:
        out.AppendElement("%d", g.y);
        break;
    case WINFO_HEIGHT:
        out.AppendElement("%d", g.h);
        break;
    case WINFO_WIDTH:
        out.AppendElement("%d", g.w);
        break;
    case WINFO_ID:
        out.AppendElementString(AddressText(f).c_str());
        break;
    case WINFO_CHILDCOUNT: {
        Fl_Group* group = ContainerGroup(w);
        // This counts the children of the FLTK group, whereas the children function lists the
        // names kept by the wrapper. The two can differ when FLTK holds widgets the wrapper did
        // not register as children.
        out.AppendElement("%d", group ? group->children() : 0);
        break;
    }
    case WINFO_ROOT:
        if (WidgetBase* root = FindParent(registry, w->GetName())) out.AppendElementString(root->GetName());
        break;
    case WINFO_CHILDREN: {
        out.BeginSubList();
        if (w->IsContainer()) {
            for (const std::string& child : w->GetChildren()) out.AppendElementString(child.c_str());
        }
        out.EndSubList();
        break;
    }
    case WINFO_CLASS:
        out.AppendElementString(w->GetClass());
        break;
    case WINFO_PARENT:
        // A widget without a parent adds nothing, which leaves its path alone in the sub-list.
        // Otherwise the parent's name, its FLTK address and the address of the widget's actual
        // FLTK parent are given, so a group put between the two shows up as differing addresses.
        if (WidgetBase* parent = w->GetParent()) {
            out.BeginSubList();
            out.AppendElementString(parent->GetName());
            out.AppendElementString(AddressText(parent->GetWidget()).c_str());
            out.AppendElementString(AddressText(f ? f->parent() : nullptr).c_str());
            out.EndSubList();
        }
        break;
    case WINFO_CHILDLIST: {
        out.BeginSubList();
        if (Fl_Group* group = ContainerGroup(w))
            for (int i = 0; i < group->children(); ++i) out.AppendElementString(AddressText(group->child(i)).c_str());
        out.EndSubList();
        break;
    }
    default: {  // location on the screen
        // The configured or FLTK position is the fallback, kept when there is no FLTK widget to
        // ask.
        int sx = g.x, sy = g.y;
        if (f) ScreenPosition(f, sx, sy);
        out.AppendElement("%d %d %d %d", sx, sy, g.w, g.h);
        break;
    }
    }
}

// The comma-separated pieces of a text, empty ones left out.
std::vector<std::string> Pieces(const char* text) {
    std::vector<std::string> pieces;
    std::string rest(text ? text : "");
    size_t start = 0;
    // For "a,,b" the commas are at 1 and 2: "a" is stored, the empty piece at 2 is skipped, then
    // the end (4) serves as the last comma and "b" is stored. Start becomes 5, past the size,
    // which ends the loop.
    while (start <= rest.size()) {
        size_t comma = rest.find(',', start);
        if (comma == std::string::npos) comma = rest.size();
        if (comma > start) pieces.push_back(rest.substr(start, comma - start));
        start = comma + 1;
    }
    return pieces;
}

// Pieces are case-sensitive substrings in any order, and all must occur. No pieces match every
// path, so the list function without an argument names all widgets.
bool ContainsAll(const char* path, const std::vector<std::string>& pieces) {
    for (const std::string& piece : pieces)
        if (!strstr(path, piece.c_str())) return false;
    return true;
}

// Whether a radio button's group option names the group.
bool InGroup(WidgetBase* w, const char* group) {
    // The option may name several groups, as in "a,b", and each is compared whole. The group asked
    // for is not split, so one containing a comma never matches.
    const char* value = w->GetWidgetOption("group", 1);
    for (const std::string& piece : Pieces(value))
        if (TextEqualsNoCase(piece.c_str(), group)) return true;
    return false;
}

}  // namespace

int WinfoCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 2) return ListFunctions(interp, argv[0], TABLE_WINFO_FUNCTIONS);
    int function = FindOption(argv[1], TABLE_WINFO_FUNCTIONS);
    if (function < 0) return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[0], argv[1]);
    if (argc < 3) return ErrorMessage(interp, MSG_NO_WINDOW_PATH, argv[0]);
    HashList<WidgetBase>* registry = Registry(clientData);
    DynamicString answer;
    for (int i = 2; i < argc; ++i) {
        WidgetBase* w = FindWidget(registry, argv[i]);
        if (!w) {
            // One unknown path fails the whole command: the values gathered so far are dropped
            // with the local answer, and the message starts from an empty result.
            Tcl_ResetResult(interp);
            return ErrorMessage(interp, MSG_WINDOW_NOT_FOUND, argv[0], argv[i]);
        }
        // Each path gets its own sub-list, headed by the path as typed: widths 100 and 50 for .a
        // and .b give {.a 100} {.b 50}.
        answer.BeginSubList();
        answer.AppendElementString(argv[i]);
        AppendValue(answer, function, registry, w);
        answer.EndSubList();
    }
    return answer.AppendResult(interp);
}

int WindowsCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 2) return ListFunctions(interp, argv[0], TABLE_WINDOWS_FUNCTIONS);
    int function = FindOption(argv[1], TABLE_WINDOWS_FUNCTIONS);
    if (function < 0) return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[0], argv[1]);
    const char* argument = argc > 2 ? argv[2] : nullptr;
    // The class and group branches of the loop below use the argument without testing it, so its
    // absence has to be caught here.
    if (function == WINDOWS_CLASS && !argument) return ErrorMessage(interp, MSG_CLASS_NAME_REQUIRED, argv[0]);
    if (function == WINDOWS_GROUP && !argument) return ErrorMessage(interp, MSG_GROUP_NAME_REQUIRED, argv[0]);
    HashList<WidgetBase>* registry = Registry(clientData);
    DynamicString answer;
    if (function == WINDOWS_COUNT) {
        answer.Set("%d", registry ? registry->GetItemsInContainer() : 0);
        return answer.SetResult(interp);
    }
    // Split once before the walk; only the list function uses the pieces, and a missing argument
    // gives none.
    std::vector<std::string> pieces = Pieces(argument);
    for (HashListIterator<WidgetBase> it(registry); it; ++it) {
        WidgetBase* w = it.Current();
        const char* path = it.Key();
        if (!w || !path) continue;
        switch (function) {
        case WINDOWS_LIST:
            if (ContainsAll(path, pieces)) answer.AddString(path);
            break;
        case WINDOWS_TOPLEVELS:
            if (w->IsWindowType()) answer.AddString(path);
            break;
        case WINDOWS_ROOTTITLES:
            if (w->IsWindowType()) {
                const char* title = w->GetWidget()->label();
                answer.AddString(title ? title : "");
            }
            break;
        case WINDOWS_CLASS:
            if (w->IsClass(argument)) answer.AddString(path);
            break;
        default:
            // The class test comes first, so the group option is asked of radio buttons only.
            if (w->IsClass("RadioButton") && InGroup(w, argument)) answer.AddString(path);
            break;
        }
    }
    return answer.SetResult(interp);
}

}  // namespace brennic
