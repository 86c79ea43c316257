// LedButton drawing.
#include "widgets/ledbutton.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>

namespace brennic {

namespace {

unsigned char Clamp(int v) { return static_cast<unsigned char>(std::min(255, std::max(0, v))); }

// The body of the LED, outside in: the offset of each layer when the light
// is on and when it is off, the layer's inset from the LED's corner, how
// much smaller than the diameter it is, and whether it is an arc.
struct Layer {
    int on, off, inset, shrink;
    bool arc;
};
const Layer body_layers[] = {
    {-90, -210, 0, 0, false}, {-60, -190, 1, 2, false}, {-20, -150, 1, 3, false},
    {0, -130, 3, 5, false},   {160, -30, 3, 5, true},
};

}  // namespace

LedButton::LedButton(int x, int y, int w, int h, const char* label)
    : ReadOnlyButton<Fl_Light_Button>(x, y, w, h, label) {
    box(FL_NO_BOX);
    down_box(FL_ROUND_DOWN_BOX);
    selection_color(FL_RED);
}

void LedButton::modulate(int offset, unsigned char r, unsigned char g, unsigned char b) {
    fl_color(Clamp(r + offset), Clamp(g + offset), Clamp(b + offset));
}

LedButton::Geometry LedButton::Layout(int x, int y, int w, int h) {
    Geometry g;
    g.d = h / 6;
    g.size = std::min(w, h);
    g.left = x + g.d + 2;
    g.top = y + g.d + 3;
    g.diam = g.size - 2 * g.d - 6;
    return g;
}

void LedButton::draw() {
    // The frame of the pressed button is the down form of its own box (the
    // down-relief option names the LED's down box, which may be none).
    if (box() != FL_NO_BOX) draw_box(Fl::pushed() == this ? fl_down(box()) : box(), color());
    Geometry g = Layout(x(), y(), w(), h());
    if (g.diam > 0) {
        unsigned char red, green, blue;
        Fl::get_color(parent() ? parent()->color() : color(), red, green, blue);
        modulate(-90, red, green, blue);
        fl_pie(g.left - 1, g.top - 1, g.diam + 2, g.diam + 2, 0, 360);

        Fl::get_color(selection_color(), red, green, blue);
        bool lit = value() != 0;
        for (const Layer& layer : body_layers) {
            modulate(lit ? layer.on : layer.off, red, green, blue);
            int size = g.diam - layer.shrink;
            if (size <= 0) continue;
            if (layer.arc)
                fl_arc(g.left + layer.inset, g.top + layer.inset, size, size, 250, 350);
            else
                fl_pie(g.left + layer.inset, g.top + layer.inset, size, size, 0, 360);
        }

        modulate(lit ? 250 : 100, red, green, blue);
        int spotX = static_cast<int>(g.left + g.diam / 2 - g.diam * 0.3 / 2);
        int spotY = static_cast<int>(g.top + g.diam / 2 - g.diam * 0.3 / 2);
        int spot = static_cast<int>(g.diam * 0.45 / 2);
        if (spot > 0) fl_pie(spotX, spotY, spot, spot, 0, 360);

        fl_color(FL_BLACK);
        fl_arc(g.left, g.top, g.diam + 1, g.diam + 1, 0, 360);
    }
    draw_label(x() + g.size - g.d, y(), w() + g.d - g.size, h(), align());
}

}  // namespace brennic
