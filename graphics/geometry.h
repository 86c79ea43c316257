// The small value records of the drawing code: an integer point, size and
// rectangle, and a pen. They own nothing and are copied freely.
#pragma once
#include <FL/Enumerations.H>

namespace brennic {

struct TPoint {
    int x = 0;
    int y = 0;

    TPoint() = default;
    TPoint(int x, int y) : x(x), y(y) {}
    // "x,y": the text split on "," by the list splitter (leading commas
    // skipped, a run of commas is one separator). Two elements give (x, y),
    // one element v gives (v, v), any other count (0, 0). Numbers are read
    // as atoi reads them (a text that is no number is 0), held to the int
    // range.
    explicit TPoint(const char* text);

    TPoint& operator+=(const TPoint& p) {
        x += p.x;
        y += p.y;
        return *this;
    }
    TPoint& operator-=(const TPoint& p) {
        x -= p.x;
        y -= p.y;
        return *this;
    }
    bool operator==(const TPoint& p) const { return x == p.x && y == p.y; }
    bool operator!=(const TPoint& p) const { return !(*this == p); }
};

inline TPoint operator+(TPoint a, const TPoint& b) { return a += b; }
inline TPoint operator-(TPoint a, const TPoint& b) { return a -= b; }

struct TSize {
    int w = 0;
    int h = 0;

    TSize() = default;
    TSize(int w, int h) : w(w), h(h) {}
};

// Stored as its four edges, in this order.
struct TRect {
    int top = 0;
    int left = 0;
    int right = 0;
    int bottom = 0;

    TRect() = default;
    // left x, top y, right x + w, bottom y + h.
    TRect(int x, int y, int w, int h) : top(y), left(x), right(x + w), bottom(y + h) {}
    TRect(TPoint p, TSize s) : TRect(p.x, p.y, s.w, s.h) {}

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const TRect& r) const {
        return top == r.top && left == r.left && right == r.right && bottom == r.bottom;
    }
};

// A pen: colour, line width and an FLTK line style (as GetLineStyle gives).
struct TPen {
    Fl_Color color;
    int width;
    int style;

    TPen(Fl_Color color, int width, int style) : color(color), width(width), style(style) {}
};

}  // namespace brennic
