// Cursor shapes made of mask rows, as the cursor files of the cursor editor
// describe them, and showing one in the package's windows.
//
// A shape is 32 rows of 32 bits (or 16 of 16) of an AND and an XOR mask;
// bit 31 (15) of a row is column 0. A cell with AND 0 belongs to the drawing:
// XOR 0 is the outline, XOR 1 the fill. AND 1 is transparent (with XOR 1 the
// cell would invert the screen, which X cannot do: it stays transparent).
// The shape becomes a 32 x 32 RGBA picture in the outline and fill colours,
// which FLTK installs as the window's cursor. The hot spot is kept as given
// and held to the picture when the cursor is shown.
//
// This file is shared with the cursor editor: it uses FLTK only, never Tcl.
#pragma once
#include <FL/Enumerations.H>

class Fl_RGB_Image;

namespace brennic {

class CursorShape {
public:
    static constexpr int kSize = 32;

    // No picture; outline black (56), fill white (255).
    CursorShape();
    CursorShape(int hotX, int hotY, const unsigned short* andMask, const unsigned short* xorMask, Fl_Color outline,
                Fl_Color fill);
    CursorShape(int hotX, int hotY, const unsigned int* andMask, const unsigned int* xorMask, Fl_Color outline,
                Fl_Color fill);
    // A copy takes the colours and the hot spot, never the picture.
    CursorShape(const CursorShape& other);
    CursorShape& operator=(const CursorShape& other);
    ~CursorShape();

    // Builds a new picture from the rows (the old one goes) and stores the colours.
    void shape(int hotX, int hotY, const unsigned int* andMask, const unsigned int* xorMask, Fl_Color outline,
               Fl_Color fill);
    void shape(int hotX, int hotY, const unsigned short* andMask, const unsigned short* xorMask, Fl_Color outline,
               Fl_Color fill);
    // Stores the colours; the picture keeps the colours it was built with.
    void color(Fl_Color outline, Fl_Color fill);
    Fl_Color outlineColor() const { return outline_; }
    void outlineColor(Fl_Color c) { outline_ = c; }
    Fl_Color fillColor() const { return fill_; }
    void fillColor(Fl_Color c) { fill_ = c; }

    // The picture, none before the first shape.
    const Fl_RGB_Image* handle() const { return image_; }
    // The hot spot as given, and as the window system takes it (0..31).
    int hotX() const { return hotX_; }
    int hotY() const { return hotY_; }
    int shownHotX() const;
    int shownHotY() const;
    // The RGBA bytes of the picture (kSize x kSize x 4), none before the first shape.
    const unsigned char* pixels() const { return pixels_; }

private:
    void Build(int hotX, int hotY, const unsigned int* andRows, const unsigned int* xorRows, int rows, int bits);
    void Release();

    Fl_Color outline_ = FL_BLACK;
    Fl_Color fill_ = FL_WHITE;
    int hotX_ = 0;
    int hotY_ = 0;
    unsigned char* pixels_ = nullptr;
    Fl_RGB_Image* image_ = nullptr;
};

// Makes the shape the cursor of FLTK's first window; nothing without a
// shown window or without a picture. True when a window took it.
bool ShowCursorShape(const CursorShape* shape);

}  // namespace brennic
