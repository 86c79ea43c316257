// Helpers of the photo tests: pictures made in memory, pixels as triples, and
// read-back of what a photo draws into an offscreen drawable.
#pragma once
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "images/photo.h"
#include "tests/unit/imagetest.h"

namespace brennic::phototest {

using Pixel = imgfile::test::Pixel;

inline Pixel P(const Rgb& c) { return {c.red, c.green, c.blue}; }
inline Pixel At(const Fl_Photo& photo, int x, int y) { return P(photo.GetPixel(x, y)); }

// A distinct colour for every pixel of a picture up to 256 x 256.
inline Rgb Mark(int x, int y) { return Rgb(static_cast<unsigned char>(x), static_cast<unsigned char>(y), 200); }

// Installs a w x h picture made without a file, pixel (x, y) = colour(x, y).
template <class F>
void Paint(Fl_Photo& photo, int w, int h, F colour) {
    unsigned char* buffer = Fl_Photo::NewBuffer(w, h);
    ASSERT_TRUE(buffer);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgb c = colour(x, y);
            unsigned char* p = buffer + (static_cast<size_t>(y) * w + x) * 3;
            p[0] = c.red;
            p[1] = c.green;
            p[2] = c.blue;
        }
    photo.SetGeneratedImage(buffer, w, h);
    ASSERT_EQ(photo.GetWidth(), w);
}

inline void PaintMarks(Fl_Photo& photo, int w, int h) { Paint(photo, w, h, Mark); }

// The pixel (x, y) of a w-wide RGB block.
inline Pixel BlockAt(const unsigned char* block, int w, int x, int y) {
    const unsigned char* p = block + (static_cast<size_t>(y) * w + x) * 3;
    return {p[0], p[1], p[2]};
}

// Every pixel of the photo, row after row.
inline std::vector<Pixel> All(const Fl_Photo& photo) {
    std::vector<Pixel> pixels;
    for (int y = 0; y < photo.GetHeight(); ++y)
        for (int x = 0; x < photo.GetWidth(); ++x) pixels.push_back(At(photo, x, y));
    return pixels;
}

// A display of 24 bits or more for drawing tests (FLTK's display is opened
// on the first call); false without one.
inline bool DisplayAvailable() {
    static int state = -1;
    if (state < 0) {
        if (!fl_display) {
            Display* d = XOpenDisplay(nullptr);
            if (d) fl_open_display(d);
        }
        state = fl_display && DefaultDepth(fl_display, DefaultScreen(fl_display)) >= 24;
    }
    return state == 1;
}

// The colour an offscreen drawable is cleared to before a draw.
const Pixel kBackground = {1, 2, 3};

// What `draw` draws into a w x h offscreen drawable.
class Drawn {
public:
    template <class F>
    Drawn(int w, int h, F draw) : w_(w), h_(h), pixels_(static_cast<size_t>(w) * h * 3) {
        Fl_Offscreen id = fl_create_offscreen(w, h);
        fl_begin_offscreen(id);
        fl_color(kBackground[0], kBackground[1], kBackground[2]);
        fl_rectf(0, 0, w, h);
        draw();
        fl_read_image(pixels_.data(), 0, 0, w, h);
        fl_end_offscreen();
        fl_delete_offscreen(id);
    }
    Pixel At(int x, int y) const { return BlockAt(pixels_.data(), w_, x, y); }
    int Width() const { return w_; }
    int Height() const { return h_; }
    // Whether nothing was drawn.
    bool Blank() const {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                if (At(x, y) != kBackground) return false;
        return true;
    }

private:
    int w_, h_;
    std::vector<unsigned char> pixels_;
};

}  // namespace brennic::phototest

#define REQUIRE_DISPLAY()                                                          \
    do {                                                                           \
        if (!::brennic::phototest::DisplayAvailable()) GTEST_SKIP() << "no 24-bit display"; \
    } while (0)
