// The Wizard command.
#include "containers/wizard.h"

#include <FL/Fl.H>

#include "core/brennic.h"
#include "core/widget.h"
#include "fltk-additions/extensions.h"

namespace brennic {

Wizard::Wizard(int x, int y, int w, int h, const char* label) : ::Fl_Wizard(x, y, w, h, label) { end(); }

void Wizard::draw() {
    if (AutoLayout()) {
        Fl_Boxtype b = box();
        WidgetExtensions* ext = Extensions(this);
        int px = ext ? ext->padx() : 0;
        int py = ext ? ext->pady() : 0;
        ComputeLayout(array(), children(), x() + Fl::box_dx(b) + px, y() + Fl::box_dy(b) + py,
                      w() - Fl::box_dw(b) - 2 * px, h() - Fl::box_dh(b) - 2 * py);
    }
    // FLTK keeps its wizard's drawing to itself: the same steps here.
    Fl_Widget* page = value();
    if (damage() & FL_DAMAGE_ALL) {
        draw_box(box(), x(), y(), w(), h(), page ? page->color() : color());
        if (page) draw_child(*page);
    } else if (page) {
        update_child(*page);
    }
}

namespace {

using Rows = TabRows<WizardSide>;

// The active page is shown by SetTableOption, which fires the callback once
// the row has been stored; the tab options of the notebooks are kept but
// read as nothing.
const KindOption<WizardSide> wizard_options[] = {
    {kTabActiveNames, "1", nullptr, Rows::ReadActive},
    {kTabCountNames, "", nullptr, Rows::ReadCount},
    {kTabAutoNames, "1", Rows::Auto,
     [](WizardSide& w, DynamicString&) { return BooleanName(w.AutoLayout() != 0); }},
    {kTabListNames, "", nullptr, Rows::ReadList},
    {kTabActiveLabelNames, "", nullptr, Rows::ReadActiveLabel},
    {kTabBelowNames, "1", nullptr, Rows::Empty},
    {kTabStyleNames, "new", nullptr, Rows::Empty},
    {kTabLayoutNames, "none", nullptr, Rows::Empty},
    {kTabActiveNameNames, "", nullptr, Rows::ReadActiveName},
    {""},
};

// next and previous: step, fire the callback, answer the page shown.
template <void (Fl_Wizard::*Step)()>
int StepCommand(ClientData clientData, Tcl_Interp* interp, int, const char*[]) {
    auto* widget = static_cast<WizardWidget*>(static_cast<WidgetBase*>(clientData));
    WizardSide* wizard = widget->Fltk();
    if (!wizard) return TCL_OK;
    (wizard->*Step)();
    // The callback's script may destroy the wizard: then there is no page.
    if (!widget->FireCallback()) return TCL_OK;
    wizard = widget->Fltk();
    if (!wizard) return TCL_OK;
    Tcl_SetObjResult(interp, Tcl_NewIntObj(ShownChild(*wizard)));
    return TCL_OK;
}

const CommandEntry wizard_commands[] = {
    configure_row,
    cget_row,
    {"next:prochaine", StepCommand<&Fl_Wizard::next>, 1},
    {"previous,prev,last:precedente", StepCommand<&Fl_Wizard::prev>, 1},
};

}  // namespace

WizardWidget::WizardWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : TabsKind(interp, registry, path, WizardWidgetCommand, wizard_options) {
    SetClass("Wizard");
}

int WizardWidget::SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) {
    int r = TabsKind::SetTableOption(table, entry, name, value);
    if (r != 3 || table.names != OptionNames() || entry != TAB_ACTIVE) return r;
    WizardSide* wizard = Fltk();
    if (wizard && SetShownChild(*wizard, GetName(), atoi(StoredText(TAB_ACTIVE)))) FireCallback();
    return r;
}

bool WizardWidget::FireCallback() { return FireCallbackOnce(this, firing_); }

int WizardWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchWidgetCommand(clientData, interp, argc, argv, wizard_commands, TableSize(wizard_commands));
}

int WizardCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<WizardWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
