// Cursor shapes made of mask rows.
#include "cursorshape.h"

#include <FL/Fl.H>
#include <FL/Fl_Image.H>
#include <FL/Fl_Window.H>

#include <cstring>

namespace brennic {

namespace {

// Turns rows of mask bits into a 32 x 32 RGBA picture and installs it as a window's cursor. Both
// forms of shape store the two colours first and then call Build, which looks those colours up and
// paints the drawn cells. The pixel bytes and the image over them belong to the shape and are
// replaced together through Release. ShowCursorShape only reads the finished picture and the
// clamped hot spot.
int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

CursorShape::CursorShape() = default;

CursorShape::CursorShape(int hotX, int hotY, const unsigned short* andMask, const unsigned short* xorMask,
                         Fl_Color outline, Fl_Color fill) {
    shape(hotX, hotY, andMask, xorMask, outline, fill);
}

CursorShape::CursorShape(int hotX, int hotY, const unsigned int* andMask, const unsigned int* xorMask,
                         Fl_Color outline, Fl_Color fill) {
    shape(hotX, hotY, andMask, xorMask, outline, fill);
}

// image_ and pixels_ stay null through their member initialisers, so two shapes never delete the
// same picture. The copy cannot be shown until shape() is called on it.
CursorShape::CursorShape(const CursorShape& other)
    : outline_(other.outline_), fill_(other.fill_), hotX_(other.hotX_), hotY_(other.hotY_) {}

CursorShape& CursorShape::operator=(const CursorShape& other) {
    // Without this test, assigning a shape to itself would throw its picture away.
    if (this != &other) {
        Release();
        outline_ = other.outline_;
        fill_ = other.fill_;
        hotX_ = other.hotX_;
        hotY_ = other.hotY_;
    }
    return *this;
}

CursorShape::~CursorShape() { Release(); }

void CursorShape::Release() {
    // The image goes before the bytes, because Fl_RGB_Image refers to the caller's array without
    // copying or freeing it.
    delete image_;
    image_ = nullptr;
    delete[] pixels_;
    pixels_ = nullptr;
}

void CursorShape::shape(int hotX, int hotY, const unsigned int* andMask, const unsigned int* xorMask,
                        Fl_Color outline, Fl_Color fill) {
    color(outline, fill);
    Build(hotX, hotY, andMask, xorMask, kSize, 32);
}

void CursorShape::shape(int hotX, int hotY, const unsigned short* andMask, const unsigned short* xorMask,
                        Fl_Color outline, Fl_Color fill) {
    color(outline, fill);
    unsigned int andRows[16], xorRows[16];
    for (int i = 0; i < 16; ++i) {
        // Without an AND mask each row is all ones, hence fully transparent.
        andRows[i] = andMask ? andMask[i] : 0xFFFFu;
        xorRows[i] = xorMask ? xorMask[i] : 0u;
    }
    Build(hotX, hotY, andRows, xorRows, 16, 16);
}

void CursorShape::color(Fl_Color outline, Fl_Color fill) {
    outline_ = outline;
    fill_ = fill;
}

int CursorShape::shownHotX() const { return Clamp(hotX_, 0, kSize - 1); }
int CursorShape::shownHotY() const { return Clamp(hotY_, 0, kSize - 1); }

void CursorShape::Build(int hotX, int hotY, const unsigned int* andRows, const unsigned int* xorRows, int rows,
                        int bits) {
    Release();
    hotX_ = hotX;
    hotY_ = hotY;
    unsigned char colors[2][3];
    Fl::get_color(outline_, colors[0][0], colors[0][1], colors[0][2]);
    Fl::get_color(fill_, colors[1][0], colors[1][1], colors[1][2]);
    pixels_ = new unsigned char[kSize * kSize * 4];
    // Everything outside the rows given is transparent.
    memset(pixels_, 0, kSize * kSize * 4);
    for (int row = 0; row < rows && row < kSize; ++row) {
        unsigned int a = andRows ? andRows[row] : ~0u;
        unsigned int x = xorRows ? xorRows[row] : 0u;
        for (int col = 0; col < bits && col < kSize; ++col) {
            // The highest bit is the leftmost column: with 16 bits, column 0 tests bit 15 and
            // column 15 tests bit 0.
            unsigned int bit = 1u << (bits - 1 - col);
            if (a & bit) continue;
            const unsigned char* c = colors[(x & bit) ? 1 : 0];
            // Four bytes per cell, row by row: row 2, column 3 starts at (2 * 32 + 3) * 4 = 268.
            unsigned char* p = pixels_ + (row * kSize + col) * 4;
            p[0] = c[0];
            p[1] = c[1];
            p[2] = c[2];
            p[3] = 255;
        }
    }
    image_ = new Fl_RGB_Image(pixels_, kSize, kSize, 4);
}

bool ShowCursorShape(const CursorShape* shape) {
    if (!shape || !shape->handle()) return false;
    Fl_Window* window = Fl::first_window();
    if (!window || !window->shown()) return false;
    window->cursor(shape->handle(), shape->shownHotX(), shape->shownHotY());
    return true;
}

}  // namespace brennic
