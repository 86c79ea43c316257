// Synthetic events: the Signal command builds an event record of the
// script's own making and hands it to a widget's bindings, as if it had come
// from the window system. FLTK never sees it.
//
//   Signal path event ?-option value ...?
//
// Options (keyword table 26): -x, -y, -sx/-screenx, -sy/-screeny (integers),
// -button left|middle|right (table 3), -buttonstate up|down (table 5), -key
// (hexadecimal key code), -keystate shift|control|alt|caps|num|scroll (table
// 15, each one OR-ed in), -type (accepted and ignored); an unknown option is
// skipped with its value. The event name is taken literally: a binding
// answers it when the name, split at "," and ":", holds the binding's name.
// The command answers TCL_OK with an empty result once the event is
// delivered, whatever the bindings did.
#pragma once
#include <tcl.h>

#include "core/commands.h"

namespace brennic {

class WidgetBase;

// Delivers an event of that name (nothing else set) to the widget's
// bindings, the widget held alive meanwhile; the walk's answer (0: no
// binding ran). The Destroy command sends "<Destroy>" this way.
int SendEvent(WidgetBase* widget, const char* name);

}  // namespace brennic
