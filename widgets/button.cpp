// The button family's widget command and create commands.
#include "widgets/button.h"

#include <FL/Enumerations.H>

#include "core/brennic.h"
#include "core/widget.h"
#include "events/values.h"

namespace brennic {

namespace {

// Creates the round and diamond buttons and supplies the configure and cget subcommands for button
// widgets. Both create commands hand CreateWidget a small factory that builds the same
// RoundButtonWidget type; they differ in the class list and in the relief given to the diamond
// one. Each new widget receives ButtonWidgetCommand, which dispatches its subcommands through this
// table.
const CommandEntry button_commands[] = {
    {"configure,set,write:inscrire", WidgetBase::ConfigureCommand, 1},
    {"cget,get,read:lire", WidgetBase::CGetCommand, 1},
};

// The cast is unchecked: clientData must be the widget registry.
HashList<WidgetBase>* Registry(ClientData clientData) { return static_cast<HashList<WidgetBase>*>(clientData); }

}  // namespace

int ButtonWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    // The table has no end row, so its size is passed along.
    return DispatchWidgetCommand(clientData, interp, argc, argv, button_commands, TableSize(button_commands));
}

int RoundButtonCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateWidget(Registry(clientData), interp, argc, argv,
                        [](Tcl_Interp* i, HashList<WidgetBase>* r, const char* path) -> WidgetBase* {
                            return new RoundButtonWidget(i, r, path, ButtonWidgetCommand, "Button,RoundButton");
                        });
}

// The round button with the diamond down box.
int DiamondButtonCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateWidget(Registry(clientData), interp, argc, argv,
                        [](Tcl_Interp* i, HashList<WidgetBase>* r, const char* path) -> WidgetBase* {
                            // FLTK defines this box name as a macro that calls a function to set
                            // up the diamond boxes, so it is evaluated when a button is made.
                            return new RoundButtonWidget(i, r, path, ButtonWidgetCommand, "Button,DiamondButton",
                                                         GetReliefName(static_cast<Fl_Boxtype>(FL_DIAMOND_DOWN_BOX)));
                        });
}

}  // namespace brennic
