// The Wizard command: a container that shows one page at a time, stepped
// with its next and previous subcommands, the pages fitted into the client
// area less the widget's padding when auto layout is on.
#pragma once
#include <tcl.h>

#include <FL/Fl_Wizard.H>

#include "containers/containerkind.h"
#include "containers/tabs.h"

namespace brennic {

// FLTK's wizard with the fill-flag layout.
class Wizard : public ::Fl_Wizard, public WidgetLayout {
public:
    Wizard(int x, int y, int w, int h, const char* label = nullptr);

protected:
    void draw() override;
};

using WizardSide = WidgetWrapper<Wizard>;

// The widget object: class "Wizard", the options of the tab containers. A
// new page shown by configure fires the wizard's callback, as next and
// previous do.
class WizardWidget : public TabsKind<WizardSide> {
public:
    WizardWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    int SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) override;
    // Runs the callback (variable, then script) unless it is running already.
    // False when the widget went meanwhile.
    bool FireCallback();

private:
    bool firing_ = false;
};

int WizardWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);

}  // namespace brennic
