// The Bundle command: FLTK's own packing group. The children are stacked
// along one axis by FLTK's packing with a gap between them; the bundle also
// keeps a fill method and a limit, which it reports back but FLTK's packing
// does not use.
//
//   Bundle path ?-orientation horizontal|vertical? ?-pad n? ?-fill method? ?-limit n?
#pragma once
#include <tcl.h>

#include <FL/Fl_Pack.H>

#include "containers/containerkind.h"
#include "core/commands.h"
#include "core/wrapper.h"

namespace brennic {

// FLTK's packing group with the fill method and the limit it stores.
class Fl_Bundle : public Fl_Pack {
public:
    Fl_Bundle(int x, int y, int w, int h, const char* label = nullptr);

    void draw() override;
    void resize(int x, int y, int w, int h) override;

    int fill_method() const { return fillMethod_; }
    void fill_method(int v) { fillMethod_ = v; }
    int limit() const { return limit_; }
    void limit(int v) { limit_ = v; }

private:
    int fillMethod_ = 0;
    int limit_ = 0;
};

using BundleSide = WidgetWrapper<Fl_Bundle>;

// "none", "pad", "equal", "left", "right": the index of a name (0 when
// none) and the name of an index (the empty text for 5, none outside 0..5).
int GetBundleFillMode(const char* text);
const char* GetBundleFillModeName(int index);

class BundleWidget : public ContainerKind<BundleSide> {
public:
    BundleWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
};

}  // namespace brennic
