// The Adjuster command.
#include "widgets/adjuster.h"

namespace brennic {

namespace {

// value and the range read back as numbers; step answers its text.
const KindOption<AdjusterSide> adjuster_options[] = {
    {"value", "0", [](AdjusterSide& a, const char* t) { a.value(NumberValue(t)); },
     [](AdjusterSide& a, DynamicString& r) { return r.Set("%g", a.value()); }},
    {"step", "0", [](AdjusterSide& a, const char* t) { a.step(NumberValue(t)); }},
    {"min", "0", [](AdjusterSide& a, const char* t) { a.minimum(NumberValue(t)); },
     [](AdjusterSide& a, DynamicString& r) { return r.Set("%g", a.minimum()); }},
    {"max", "100", [](AdjusterSide& a, const char* t) { a.maximum(NumberValue(t)); },
     [](AdjusterSide& a, DynamicString& r) { return r.Set("%g", a.maximum()); }},
    {"orientation", "horizontal", [](AdjusterSide& a, const char* t) { a.type(static_cast<uchar>(GetOrientation(t))); },
     [](AdjusterSide& a, DynamicString&) { return GetOrientationName(a.type() & 0xff); }},
    {""},
};

}  // namespace

// The option table goes to WidgetKind together with StandardWidgetCommand. Each row holds a name,
// a default text, a setter and, except for step, a getter. Numbers are read back with "%g", which
// keeps six significant digits: 1234567 answers 1.23457e+06.
AdjusterWidget::AdjusterWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetKind(interp, registry, path, StandardWidgetCommand, adjuster_options) {
    // The text is passed as an argument of a "%s" format, which gives an empty label.
    SetLabel("%s", "");
    SetClass("Adjuster");
}

// The widget type is the only thing chosen here; clientData and the arguments pass to CreateKind
// as they came.
int AdjusterCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<AdjusterWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
