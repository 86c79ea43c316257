// The Iterator command: a stepping button. A repeat button that walks an
// index through a list (given literally or held in a global variable) by an
// increment, forwards or backwards, wrapping at the ends or stopping there.
// Every step sets the widget's variable to the current element and runs its
// command script.
//
// With autorepeat a click (or start) begins a run: every step schedules the
// next one through the interpreter's after timer, rate milliseconds later;
// a second click, stop, or an end with autostop ends it. Ctrl+click turns
// the direction round. While a run is on, a small circle at the left blinks
// from step to step, and with autogroup the sibling iterators of the same
// group are inactive.
//
// Indices are absolute, always 0 .. length - 1 (0 without a list); `first`
// is the index a forward step wraps to.
#pragma once
#include <tcl.h>

#include <FL/Fl_Group.H>

#include <string>

#include "core/commands.h"
#include "core/listutil.h"
#include "widgets/buttons.h"
#include "widgets/widgetkind.h"

namespace brennic {

class IteratorWidget;

// The FLTK side: the stepping state and the run's look.
class Fl_Iterator : public RepeatButtonSide {
public:
    Fl_Iterator(WidgetBase* owner, int x, int y, int w, int h, const char* label);
    ~Fl_Iterator() override;

    int Forward() const { return forward_; }
    void Forward(int v) { forward_ = v; }
    int Length() const { return length_; }
    // A negative length counts as 0; an index beyond the new length goes
    // back to 0.
    void Length(int n);
    int Current() const { return current_; }
    // Only 0 <= n < length is taken.
    void Current(int n);
    int Increment() const { return increment_; }
    void Increment(int v) { increment_ = v; }
    int Start() const { return first_; }
    void Start(int v) { first_ = v; }
    int Rate() const { return rate_; }
    // A negative rate counts as 0; autorepeat follows (on unless n is 0).
    void Rate(int n);
    int Indicator() const { return indicator_; }
    void Indicator(int v) { indicator_ = v; }
    int AutoRepeat() const { return autorepeat_; }
    // Also the FLTK type: 1 with autorepeat, else 0.
    void AutoRepeat(int v);
    int AutoStop() const { return autostop_; }
    void AutoStop(int v) { autostop_ = v; }
    int AutoGroup() const { return autogroup_; }
    // Siblings locked by a run are let go when autogroup goes off.
    void AutoGroup(int v);
    int On() const { return on_; }
    // Starts (1) or ends (0) a run. Ending one cancels its pending step and
    // gives the button back its look; with autogroup the sibling iterators
    // are locked (or let go) with it.
    void On(int v);
    int toggle();

    // One step forwards or backwards; the new index. At an end the index
    // wraps (forwards to first, backwards to length - increment), or with
    // autorepeat, autostop and a run on, the run ends and the index stays.
    int Next();
    int Prev();

    void draw() override;
    int handle(int event) override;

private:
    // The index held to 0 .. length - 1.
    int Normal(long long i) const;
    void LockSiblings(bool lock);
    void SaveLook();
    void RestoreLook();
    IteratorWidget* Owner() const;

    int forward_ = 1;
    int length_ = 0;
    int current_ = 0;
    int increment_ = 1;
    int first_ = 0;
    int rate_ = 0;
    int on_ = 0;
    int indicator_ = 1;
    int autorepeat_ = 0;
    int autostop_ = 0;
    int autogroup_ = 0;
    // The group whose other iterators this run locked (cleared by FLTK if
    // the group goes first).
    Fl_Widget* lockedGroup_ = nullptr;
    // The look before a push, given back at the release or the run's end
    // (a box or colour configured meanwhile is kept), and the pushed look.
    bool lookSaved_ = false;
    Fl_Boxtype savedBox_ = FL_UP_BOX;
    Fl_Color savedColor_ = FL_GRAY;
    Fl_Boxtype pushedBox_ = FL_DOWN_BOX;
    Fl_Color pushedColor_ = FL_RED;
};

// The FLTK callback of every iterator (also the mark by which iterators of
// one group know each other): one step, then UpdateWidget.
void IteratorCallback(Fl_Widget* widget, void* data);

class IteratorWidget : public WidgetKind<Fl_Iterator> {
public:
    IteratorWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    ~IteratorWidget() override;

    int Create(int argc, const char* argv[]) override;

    // One step in the current direction and UpdateWidget; the index the
    // step reached.
    int Step();
    // The widget's Callback (variable and command script); then, within a
    // run, the next step is scheduled (unless one is pending already).
    void UpdateWidget();
    // Cancels the pending step of a run, if any.
    void CancelStep();
    // Whether a step of a run is scheduled and has not run yet.
    bool StepPending();

    // The list option's text applied: a list bound to this widget's "list"
    // option (none for an empty text), then the length.
    void SetList(const char* text);
    // A value given after creation: the index of that element.
    void SelectValue(const char* text);
    Tcl_List* List() const { return list_; }

private:
    void ScheduleStep(bool forward);

    Tcl_List* list_ = nullptr;
    std::string afterId_;
};

// The widget command of every iterator.
int IteratorWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);

}  // namespace brennic
