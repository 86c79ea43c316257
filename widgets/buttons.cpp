// The button commands: one row each, its FLTK side and its class list.
#include "widgets/buttons.h"

#include "widgets/button.h"

namespace brennic {

// Creates six button kinds from one pair of templates and takes care of the timer of a repeat
// button that is destroyed while held. Each command picks an FLTK side and a class list;
// CreateButton passes the matching MakeButton to CreateWidget, which gets the registry from the
// client data.
RepeatButtonSide::~RepeatButtonSide() {
    // Marked inactive first, so that deactivate only removes the timer and
    // sends no event to a widget that is going.
    set_flag(INACTIVE);
    Fl_Repeat_Button::deactivate();
}

namespace {

// These are named arrays because a string literal cannot be a template argument.
constexpr char plain_classes[] = "Button";
constexpr char check_classes[] = "Button,CheckButton";
constexpr char led_classes[] = "Button,LEDButton";
constexpr char light_classes[] = "Button,LightButton";
constexpr char repeat_classes[] = "Button,RepeatButton";
constexpr char return_classes[] = "Button,ReturnButton";

// The class list is a template parameter, so each instance is a plain function that needs no
// captured state.
template <class W, const char* Classes>
WidgetBase* MakeButton(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path) {
    return new ButtonWidget<W>(interp, registry, path, ButtonWidgetCommand, Classes);
}

template <class W, const char* Classes>
int CreateButton(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    // MakeButton must be instantiated with the same side and class list as this function.
    return CreateWidget(static_cast<HashList<WidgetBase>*>(clientData), interp, argc, argv, MakeButton<W, Classes>);
}

}  // namespace

int ButtonCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateButton<PlainButtonSide, plain_classes>(cd, interp, argc, argv);
}
int CheckButtonCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateButton<CheckButtonSide, check_classes>(cd, interp, argc, argv);
}
int LedButtonCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateButton<LedButtonSide, led_classes>(cd, interp, argc, argv);
}
int LightButtonCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateButton<LightButtonSide, light_classes>(cd, interp, argc, argv);
}
// RepeatButtonSide is a class of its own rather than a bare wrapper, so that its destructor can
// stop the timer.
int RepeatButtonCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateButton<RepeatButtonSide, repeat_classes>(cd, interp, argc, argv);
}
int ReturnButtonCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateButton<ReturnButtonSide, return_classes>(cd, interp, argc, argv);
}

}  // namespace brennic
