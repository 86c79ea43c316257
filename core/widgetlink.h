// The two services of the widget object that the list and string code needs
// without depending on the widget classes: a widget's interpreter and the
// setting of one of its options. The widget object defines them.
#pragma once
#include <tcl.h>

namespace brennic {

class WidgetBase;

// The interpreter of the widget, none for none.
Tcl_Interp* GetWidgetInterp(WidgetBase* widget);
// Sets one option of the widget as configure would; the widget's answer.
int SetWidgetOption(WidgetBase* widget, const char* option, const char* value);

}  // namespace brennic
