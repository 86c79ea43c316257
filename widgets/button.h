// The button family: the widget kinds built on ButtonWidget<W>, their
// common widget command, and the create commands (declared with the
// top-level commands in core/commands.h).
#pragma once
#include <tcl.h>

#include <FL/Fl_Round_Button.H>

#include "core/bases.h"
#include "core/commands.h"
#include "core/wrapper.h"
#include "fltk-additions/button.h"

namespace brennic {

using RoundButtonWidget = ButtonWidget<WidgetWrapper<ReadOnlyButton<Fl_Round_Button>>>;

// The widget command of every button: configure and cget.
int ButtonWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);

}  // namespace brennic
