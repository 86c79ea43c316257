// The package's buttons: FLTK's button classes with a read-only flag.
//
// FLTK's Fl_Button cannot gain a field, so the flag lives in a template over
// the button class: ReadOnlyButton<Fl_Round_Button> is a round button that,
// while the flag is set, refuses every event with 0 and changes nothing (no
// value, look or callback). A stock subclass that takes some events itself
// before it hands the rest to Fl_Button keeps taking those: a repeat button
// still repeats on push and drag, a return button still fires on Enter.
// Because enter and leave answer 0, the wrapper's default highlight still
// runs for a read-only button.
//
// Button is the package's plain button; the package's own button classes
// (LED, user and image buttons) derive from it.
//
// This file is shared with the cursor editor: it uses FLTK only, never Tcl.
#pragma once
#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Repeat_Button.H>
#include <FL/Fl_Return_Button.H>

namespace brennic {

// The events a stock button class handles itself, ahead of Fl_Button.
template <class T> struct OwnButtonEvents {
    static bool Takes(int) { return false; }
};
template <> struct OwnButtonEvents<Fl_Repeat_Button> {
    static bool Takes(int event) {
        switch (event) {
        case FL_PUSH:
        case FL_DRAG:
        case FL_RELEASE:
        case FL_HIDE:
        case FL_DEACTIVATE:
            return true;
        default:
            return false;
        }
    }
};
template <> struct OwnButtonEvents<Fl_Return_Button> {
    static bool Takes(int event) {
        return event == FL_SHORTCUT && (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter);
    }
};

template <class T> class ReadOnlyButton : public T {
public:
    ReadOnlyButton(int x, int y, int w, int h, const char* label = nullptr) : T(x, y, w, h, label) {}

    // Any int, kept as given; non-zero means read-only. Nothing is redrawn.
    void ReadOnly(int flag) { readOnly_ = flag; }
    int ReadOnly() const { return readOnly_; }

    // A read-only button ignores the user. The release of a press that was
    // under way when the flag was set still goes through once, so that the
    // button does not stay down.
    int handle(int event) override {
        if (readOnly_ && !OwnButtonEvents<T>::Takes(event) && !(event == FL_RELEASE && pressing_)) return 0;
        int used = T::handle(event);
        // Deleted widgets are freed only after the event: the flag may be set.
        if (event == FL_PUSH) pressing_ = used != 0;
        if (event == FL_RELEASE) pressing_ = false;
        return used;
    }

private:
    int readOnly_ = 0;
    bool pressing_ = false;
};

using Button = ReadOnlyButton<Fl_Button>;

}  // namespace brennic
