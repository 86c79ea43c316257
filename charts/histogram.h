// The histogram: a second plot kind on the XY plot's engine, with the same
// points, options and subcommands, drawn without the least-squares fit.
// Its create procedure is not in the package's command table: only code
// that registers HistogramCommand itself can make one.
#pragma once
#include <tcl.h>

#include "charts/xyplot.h"

namespace brennic {

// The plot drawing without a fit: the options fit, fitcolor and
// fitlinestyle are stored only and read back as the empty text, and the
// statistics subcommand answers nothing.
class Fl_Histogram : public Fl_XYPlotBase {
public:
    using Fl_XYPlotBase::Fl_XYPlotBase;
};

// Class "Histogram".
class HistogramWidget : public PlotWidget {
public:
    HistogramWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
};

// Histogram path ?-option value ...?; client data: the widget registry.
int HistogramCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);

}  // namespace brennic
