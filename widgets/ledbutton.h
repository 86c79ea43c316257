// LedButton: a light button drawn as a lit LED, its label to the right of it.
//
// It is the package's light button (with the read-only flag) with no box of
// its own, the round down box and FLTK's red as the colour of the light.
// The LED's geometry comes from the height: d = h/6, the LED of diameter
// min(w, h) - 2d - 6 at (x + d + 2, y + d + 3), the label from x + size - d.
// This file uses FLTK only, never Tcl.
#pragma once
#include <FL/Fl_Light_Button.H>

#include "fltk-additions/button.h"

namespace brennic {

class LedButton : public ReadOnlyButton<Fl_Light_Button> {
public:
    LedButton(int x, int y, int w, int h, const char* label = nullptr);

    // Makes the colour (r, g, b) shifted by `offset`, each channel held to
    // 0..255, the current drawing colour.
    static void modulate(int offset, unsigned char r, unsigned char g, unsigned char b);

    // The LED's place and size for a widget of that geometry; the diameter
    // may be 0 or less for a very small widget (then no LED is drawn).
    struct Geometry {
        int d, size, left, top, diam;
    };
    static Geometry Layout(int x, int y, int w, int h);

protected:
    void draw() override;
};

}  // namespace brennic
