// The histogram kind.
#include "charts/histogram.h"

namespace brennic {

// Makes the histogram widget by giving the shared plot widget a class name and a factory for
// Fl_Histogram, which PlotWidget takes in place of a drawing class of its own.
HistogramWidget::HistogramWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : PlotWidget(interp, registry, path, "Histogram",
                 [](WidgetBase* o, int x, int y, int w, int h, const char* l) -> Fl_XYPlotBase* {
                     return new Fl_Histogram(o, x, y, w, h, l);
                 }) {}

int HistogramCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<HistogramWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
