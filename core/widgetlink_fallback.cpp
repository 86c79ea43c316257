// Fallbacks for a build without the widget object: the widget object
// supplies the real definitions, which take precedence at link time.
#include "core/widgetlink.h"

namespace brennic {

__attribute__((weak)) Tcl_Interp* GetWidgetInterp(WidgetBase*) { return nullptr; }

__attribute__((weak)) int SetWidgetOption(WidgetBase*, const char*, const char*) { return TCL_ERROR; }

}  // namespace brennic
