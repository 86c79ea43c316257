// The itembind subcommand of a canvas: bindings of one item, of every item,
// or of the items that have or lack a tag.
//
//   path itembind all event ?script?
//   path itembind withtag tag event ?script?
//   path itembind withouttag tag event ?script?
//   path itembind name ?event ?script??
//
// No script deletes the event's binding, "+text" appends to it (no
// separator), any other script replaces it; a name alone lists the item's
// bindings. A script may change or delete its own binding while it runs:
// the running body is kept alive by the binding records.
#include "events/bind.h"
#include "graphics/canvas.h"

namespace brennic {

namespace {

using canvas::Item;

Fl_Canvas* CanvasOf(ClientData cd) {
    auto* w = static_cast<CanvasWidget*>(static_cast<WidgetBase*>(cd));
    return w && !w->IsDestroyed() ? w->FltkCanvas() : nullptr;
}

// One change of one item's bindings.
void ManageBinding(Item* item, const char* event, const char* script) {
    if (!script) {
        DeleteBinding(event, item->GetBindings(false));
    } else if (script[0] == '+') {
        AppendBinding(event, script + 1, item->GetBindings(true));
    } else {
        ReplaceBinding(event, script, item->GetBindings(true));
    }
}

int EventMissing(Tcl_Interp* interp, const char* path) {
    return Error(interp, "%s: An event binding must be specified!", path);
}

int AllRow(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 4) return EventMissing(interp, argv[0]);
    const char* script = argc > 4 ? argv[4] : nullptr;
    if (Fl_Canvas* c = CanvasOf(cd)) c->ForEach([&](Item* item) { ManageBinding(item, argv[3], script); });
    return TCL_OK;
}

int TagRows(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[], bool with) {
    if (argc < 4) return Error(interp, "%s: A tag must be specified!", argv[0]);
    if (argc < 5) return EventMissing(interp, argv[0]);
    const char* script = argc > 5 ? argv[5] : nullptr;
    if (Fl_Canvas* c = CanvasOf(cd))
        c->ForEach([&](Item* item) {
            if (item->HasTag(argv[3]) == with) ManageBinding(item, argv[4], script);
        });
    return TCL_OK;
}

int WithTagRow(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return TagRows(cd, interp, argc, argv, true);
}

int WithoutTagRow(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return TagRows(cd, interp, argc, argv, false);
}

int ItemRow(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    Fl_Canvas* c = CanvasOf(cd);
    Item* item = c ? c->Find(argv[2]) : nullptr;
    if (!item) return Error(interp, "%s: Canvas item %s does not exist!", argv[0], argv[2]);
    if (argc < 4) return ListBindings(interp, item->GetBindings(false));
    ManageBinding(item, argv[3], argc > 4 ? argv[4] : nullptr);
    return TCL_OK;
}

const CommandEntry itembind_rows[] = {
    {"all:tous", AllRow, 1},
    {"withtag:etiquette", WithTagRow, 1},
    {"withouttag:sansetiquette", WithoutTagRow, 1},
    {"*", ItemRow, 1},
};

}  // namespace

// Words: path itembind selector ...; the selector is word 2.
int CanvasItemBindCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return ListCommands(interp, argv[0], itembind_rows, TableSize(itembind_rows));
    return ExecuteCommand(argv[2], itembind_rows, TableSize(itembind_rows), clientData, interp, argc, argv);
}

}  // namespace brennic
