// Helpers of the tests of the package's own toolkit classes: what a drawing
// puts into an offscreen drawable, read back as RGB pixels, and FLTK's
// colour map entries as RGB.
#pragma once
#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <array>
#include <cstdlib>
#include <vector>

namespace brennic::drawtest {

using Rgb = std::array<int, 3>;

inline Rgb MapColor(Fl_Color c) {
    unsigned char r, g, b;
    Fl::get_color(c, r, g, b);
    return {r, g, b};
}

// The pixels of what `draw` draws into a w x h offscreen drawable that is
// cleared to `background` first.
class Picture {
public:
    template <class Draw>
    Picture(int w, int h, Draw draw, Fl_Color background = FL_BLACK)
        : w_(w), h_(h), pixels_(static_cast<size_t>(w * h * 3)) {
        fl_open_display();
        Fl_Offscreen id = fl_create_offscreen(w, h);
        fl_begin_offscreen(id);
        fl_color(background);
        fl_rectf(0, 0, w, h);
        draw();
        fl_read_image(pixels_.data(), 0, 0, w, h);
        fl_end_offscreen();
        fl_delete_offscreen(id);
    }
    Rgb Pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return {-1, -1, -1};
        size_t i = static_cast<size_t>((y * w_ + x) * 3);
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }
    // Pixels of the colour inside the rectangle (clipped to the picture).
    int Count(const Rgb& colour, int x, int y, int w, int h) const {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                if (Pixel(i, j) == colour) ++n;
        return n;
    }
    // Pixels that differ from the other picture inside the rectangle.
    int Differences(const Picture& other, int x, int y, int w, int h) const {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                if (Pixel(i, j) != other.Pixel(i, j)) ++n;
        return n;
    }
    int w() const { return w_; }
    int h() const { return h_; }

private:
    int w_, h_;
    std::vector<unsigned char> pixels_;
};

}  // namespace brennic::drawtest
