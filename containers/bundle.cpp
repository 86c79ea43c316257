// The Bundle command.
#include "containers/bundle.h"

#include <FL/Fl.H>

#include <cstdlib>

#include "core/keywords.h"
#include "core/widgetpath.h"
#include "events/values.h"

namespace brennic {

namespace {

// Implements a packing container that a Tcl script creates and configures. Creation runs the
// option step, builds the FLTK side, then applies the rows of the option table to it in order.
// Layout happens inside Fl_Pack::draw, so the children take their packed places when the bundle is
// drawn.
const char* const bundle_fill_methods[] = {"none", "pad", "equal", "left", "right", ""};

}  // namespace

int GetBundleFillMode(const char* text) {
    // Null is looked up as empty text, and a negative result falls back to 0, so a rejected name
    // reads back as "none".
    int i = FindOption(text ? text : "", bundle_fill_methods);
    return i < 0 ? 0 : i;
}

const char* GetBundleFillModeName(int index) {
    // Index 5 is the closing empty entry, so it yields "" while 6 or -1 yields null.
    return (index >= 0 && index <= 5) ? bundle_fill_methods[index] : nullptr;
}

Fl_Bundle::Fl_Bundle(int x, int y, int w, int h, const char* label) : Fl_Pack(x, y, w, h, label) {}

void Fl_Bundle::draw() {
    if (!visible()) return;
    Fl_Widget_Tracker self(this);
    Fl_Pack::draw();
    // A child's drawing may run a script that destroys children: each one
    // is looked up again.
    for (int i = 0; i < children() && !self.deleted(); ++i) {
        Fl_Widget* c = child(i);
        if (c->visible() && !c->as_window()) c->draw();
    }
    // The tracker outlives the widget; without this test the base draw would run on a deleted
    // object.
    if (self.deleted()) return;
    Fl_Pack::draw();
}

void Fl_Bundle::resize(int X, int Y, int W, int H) { Fl_Group::resize(X, Y, W, H); }

// ---- The widget object ------------------------------------------------------------

namespace {

using BS = BundleSide;

// The row with the empty name ends the loop in ContainerKind::Create, so it must stay last.
const KindOption<BundleSide> bundle_options[] = {
    {"orientation,orient,o", "horizontal", [](BS& b, const char* t) { b.type(static_cast<uchar>(GetPackType(t))); },
     [](BS& b, DynamicString&) { return GetPackTypeName(b.type()); }},
    {"pad,padding,spacing", "0", [](BS& b, const char* t) { b.spacing(SetNewValue(b.spacing(), t)); },
     [](BS& b, DynamicString& r) { return r.Set("%d", b.spacing()); }},
    {"fill", "none", [](BS& b, const char* t) { b.fill_method(GetBundleFillMode(t)); },
     [](BS& b, DynamicString&) { return GetBundleFillModeName(b.fill_method()); }},
    {"limit", "0", [](BS& b, const char* t) { b.limit(atoi(t)); },
     [](BS& b, DynamicString& r) { return r.Set("%d", b.limit()); }},
    {""},
};

}  // namespace

// The final false means no reporting: NoCallback stays installed after creation. The defaults set
// here precede Create's option step.
BundleWidget::BundleWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : ContainerKind(interp, registry, path, StandardWidgetCommand, bundle_options, false) {
    resizable = 1;
    minWidth = 30;
    minHeight = 10;
    SetContainer(1);
    relief = GetRelief("none");
    SetGeometry(10, 10, 100, 20);
    SetLabel("%s", "");
    SetClass("Bundle");
}

int BundleCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<BundleWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
