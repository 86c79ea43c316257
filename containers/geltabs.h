// The GelTabs command: a notebook whose tab strip is a glossy bar, every tab
// assembled from small grey pieces tinted with the widget's colour (the
// selected tab with its selection colour) each time it is drawn.
//
// Fl_Gel_Tabs is the group with its own strip: 21 pixels high, its top 10
// pixels below the widget's top (strip on top) or 32 pixels above its
// bottom (strip below), half over the edge of the box; the tabs are as wide
// as their labels plus 20 and centred when they fit. ColorPixmap is a pixmap
// tinted by one of three blends. The strip geometry and the blends are free
// functions as well, for the tests.
#pragma once
#include <tcl.h>

#include <vector>

#include "containers/tabs.h"
#include "fltk-additions/pixmap.h"

namespace brennic {

// ---- Tinted pieces --------------------------------------------------------------

// The blends: the entry's three bytes are rewritten from the tint's.
// Quadratic: each channel sqrt((x e)^2 + ((1 - x) t)^2), truncated.
void blend_by_quadratic(unsigned char* entry, unsigned char* tint, float x);
// Hue: the entry's hue with the tint's saturation and value.
void blend_by_hue(unsigned char* entry, unsigned char* tint, float x);
// Luminance: the tint's hue at the entry's brightness, L(e) + t - L(t) per
// channel with L the mean of the three, held to 0..255; x is not used.
void blend_by_luminance(unsigned char* entry, unsigned char* tint, float x);

class ColorPixmap : public fltkx::BlendPixmap {
public:
    enum BlendMethod { QUADRATIC = 1, HUE = 2, LUMINANCE = 3 };
    // Any other method blends as the pixmap does by default.
    ColorPixmap(const char* const* xpm, Fl_Color colour, float weight, int method);
};

// The four 5 x 21 pieces: the left end of the first tab, the middle slice,
// the right end of the last tab, the separator that ends every other tab.
enum GelPiece { GEL_LEFT_END, GEL_MIDDLE, GEL_RIGHT_END, GEL_SEPARATOR };
const char* const* GelPieceData(GelPiece piece);

// ---- Strip geometry ---------------------------------------------------------------

struct GelStrip {
    int H;  // 21 on top, -21 below, 0 without room
    int Y;  // the strip's top
};
inline constexpr int kGelStripHeight = 21;
// The strip of a widget at y, h high, over children given as {top, bottom}.
GelStrip GelStripArea(int y, int h, const std::vector<std::pair<int, int>>& children);
// The tab edges p[0..n] (window coordinates) and widths wp[0..n-1] of
// labels of the given widths in a widget at x, w wide; answers the total.
int GelPositions(int x, int w, const std::vector<int>& labelWidths, std::vector<int>& p, std::vector<int>& wp);

// ---- The FLTK sides -----------------------------------------------------------------

class Fl_Gel_Tabs : public fltkx::TabGroup {
public:
    Fl_Gel_Tabs(int x, int y, int w, int h, const char* label = nullptr);
    int handle(int event) override;
    // The page whose tab holds the point (window coordinates), or none.
    Fl_Widget* which(int ex, int ey);
    GelStrip Strip();

protected:
    void draw() override;

private:
    // The tab edges and widths; answers the index of the last visible page.
    int Positions(std::vector<int>& p, std::vector<int>& wp);
    void DrawTab(int i, const std::vector<int>& p, const std::vector<int>& wp, int Y, bool selected);
    void DrawTabBox(int x, int y, int w, int h, bool selected, bool first, bool last);
};

class GelTabs : public Fl_Gel_Tabs, public TabWidgetLayout {
public:
    GelTabs(int x, int y, int w, int h, const char* label = nullptr);

protected:
    void draw() override;
};

using GelTabsSide = WidgetWrapper<GelTabs>;

// The widget object: class "GelTabs,Tabs".
class GelTabsWidget : public TabsKind<GelTabsSide> {
public:
    GelTabsWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
};

int GelTabsWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);

}  // namespace brennic
