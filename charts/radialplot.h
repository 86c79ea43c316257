// The RadialPlot command: a spoke plot (charts/radial.h) whose points are
// added, changed, coloured, hidden, selected and queried by their tags or
// angles, with a highlight command, a script with %-codes, run when the
// user highlights or selects a spoke.
#pragma once
#include <tcl.h>

#include <string>

#include "charts/radial.h"
#include "core/commands.h"
#include "widgets/widgetkind.h"

namespace brennic {

// Class list "RadialPlot,Drawing", 200 x 200, yellow selection, no label.
class RadialWidget : public WidgetKind<Fl_Radial> {
public:
    RadialWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    int Create(int argc, const char* argv[]) override;

    // The highlight command with the codes of a point replaced: %% %w %a %b
    // %t %v (either case); values are inserted as plain words, never as
    // script.
    std::string ExpandTheScript(const RadialDataPoint& point, const char* script);
    // Evaluates the highlight command for the first highlighted visible
    // point (nothing without one); errors stay inside.
    void EvaluateHighlightCommand();
    bool HasHighlightCommand() const;
    // A new point with the defaults of the plot and the options of words
    // 2 on; none, with the message in the result, when one is wrong.
    std::unique_ptr<RadialDataPoint> ParsePointDescription(Tcl_Interp* interp, int argc, const char* argv[]);
};

int RadialWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);

}  // namespace brennic
