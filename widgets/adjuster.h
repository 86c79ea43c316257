// The Adjuster command: FLTK's adjuster, with value, step, range and
// orientation options.
#pragma once
#include <FL/Fl_Adjuster.H>

#include "core/commands.h"
#include "core/wrapper.h"
#include "widgets/widgetkind.h"

namespace brennic {

using AdjusterSide = WidgetWrapper<Fl_Adjuster>;

// Class "Adjuster", an empty label; options value, step, min, max and
// orientation.
class AdjusterWidget : public WidgetKind<AdjusterSide> {
public:
    AdjusterWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
};

}  // namespace brennic
