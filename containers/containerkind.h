// The widget object shared by the container kinds: a WidgetKind whose
// creation can be shaped between the option step and the FLTK side (a kind
// that sizes itself from the options it was given), that may build its FLTK
// side as a subclass, and that may leave the FLTK callback out (containers
// that report nothing).
//
// Every row is applied once after the FLTK side exists, in table order, as
// WidgetKind does; the FLTK callback is installed only after that, so a row
// that makes the widget report (a group collapsed at creation) runs no
// script.
#pragma once
#include <tcl.h>

#include <FL/Fl_Widget.H>

#include "core/callback.h"
#include "widgets/widgetkind.h"

namespace brennic {

// An FLTK callback that does nothing (FLTK's default one queues the widget).
inline void NoCallback(Fl_Widget*, void*) {}

// Runs the FLTK widget's callback (variable, then script) unless it is
// running already: the callback writes the variable, whose trace sets the
// value again, and that second setting runs nothing more. False when the
// widget went meanwhile.
inline bool FireCallbackOnce(WidgetBase* owner, bool& firing) {
    Fl_Widget* w = owner ? owner->GetWidget() : nullptr;
    if (!w || owner->IsDestroyed()) return false;
    if (firing) return true;
    WidgetBase::Dispatch guard(owner);
    firing = true;
    w->do_callback();
    if (!guard.Alive()) return false;
    firing = false;
    return true;
}

template <class F> class ContainerKind : public WidgetKind<F> {
public:
    using Option = KindOption<F>;

    ContainerKind(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path, CommandProc proc,
                  const Option* rows, bool reports)
        : WidgetKind<F>(interp, registry, path, proc, rows), rows_(rows), reports_(reports) {}

    int Create(int argc, const char* argv[]) override {
        if (this->Configure(this->GetInterp(), argc, argv) != TCL_OK) return 0;
        BeforeBuild();
        Build();
        // A script run while the widget joined its parent may have destroyed it.
        F* widget = this->Fltk();
        if (!widget || this->IsDestroyed()) return 0;
        widget->callback(NoCallback);
        for (int i = 0; *rows_[i].names; ++i)
            if (rows_[i].apply) rows_[i].apply(*widget, this->StoredText(i));
        AfterBuild(*widget);
        if (reports_)
            widget->callback(WidgetCallback, this);
        if (widget->visible()) widget->redraw();
        return this->GetWidget() != nullptr;
    }

protected:
    // Between the option step and the FLTK side: the geometry may change.
    virtual void BeforeBuild() {}
    // The FLTK side; it attaches itself to this object.
    virtual void Build() { new F(this, this->x, this->y, this->width, this->height, this->GetLabel()); }
    // After every row was applied.
    virtual void AfterBuild(F&) {}

private:
    const Option* rows_;
    bool reports_;
};

}  // namespace brennic
