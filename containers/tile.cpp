// The Tile command.
#include "containers/tile.h"

#include <FL/Fl.H>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/keywords.h"
#include "core/listutil.h"
#include "core/widgetpath.h"

namespace brennic {

namespace {

// Turns the auto text into axis bits, computes a grid over plain rectangles and applies it to the
// children of an FLTK tile. The work waits for drawing: draw compares the number of children with
// lastCount_ and, when they differ and a bit is set, PlaceChildren copies the geometries, has
// TilePlace update them and resizes the children that changed. resize disturbs lastCount_ so that
// the next draw places again.
const char* const layout_options[] = {"x", "y", "both", "none", ""};

}  // namespace

int rounded(int a, int b) {
    if (b == 0) return 0;
    return roundit(static_cast<float>(static_cast<double>(a) / b));
}

int GetLayout(const char* text) {
    int bits = 0;
    char* words = Split(text, ",");
    for (int i = 0; words && i < ListLength(words); ++i) {
        switch (FindOption(ListIndex(words, i), layout_options)) {
        case 0:
            bits |= TILE_AUTO_X;
            break;
        case 1:
            bits |= TILE_AUTO_Y;
            break;
        case 2:
            bits |= TILE_AUTO_X | TILE_AUTO_Y;
            break;
        case 3:
            // Wipes the words before it but not those after: "x,none,y" runs through 1, 0 and 2,
            // and so ends as y alone.
            bits = 0;
            break;
        default:
            break;
        }
    }
    free(words);
    return bits;
}

void TilePlace(std::vector<GridRect>& children, int tileX, int tileY, int xo, int yo, int wo, int ho, int rows,
               int cols, int bits) {
    rows = std::max(1, rows);
    cols = std::max(1, cols);
    // A box wider than the tile leaves no room: cells of 0.
    int cw = std::max(0, rounded(wo, cols));
    // A height of 200 over 7 rows gives 28.57, so ch is 29 and row 2 starts 58 below yo.
    int ch = std::max(0, rounded(ho, rows));
    int row = 0, col = 0, sx = 0, sy = 0;
    for (GridRect& c : children) {
        // A child found elsewhere keeps its geometry, yet it still uses up a cell and adds its
        // size to sx and sy.
        if (c.x == tileX && c.y == tileY) {
            GridRect placed;
            placed.x = xo + ((bits & TILE_AUTO_X) ? col * cw : sx);
            placed.y = yo + ((bits & TILE_AUTO_Y) ? row * ch : sy);
            placed.w = (bits & TILE_AUTO_X) ? cw : c.w;
            placed.h = (bits & TILE_AUTO_Y) ? ch : c.h;
            c = placed;
        }
        // c may have just been given its cell size, so the offsets grow by the size it has now,
        // not the one it came with.
        sx += c.w;
        sy += c.h;
        row = (row + 1) % rows;
        if (row == 0) {
            // With 2 rows and 2 cols the (row, col) order is 0,0 then 1,0 then 0,1 then 1,1; a
            // fifth child wraps round to 0,0 again.
            col = (col + 1) % cols;
            sx = col * cw;
            sy = 0;
        }
    }
}

Tile::Tile(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : WidgetWrapper<Fl_Tile>(owner, x, y, w, h, label) {}

void Tile::Rows(int n) { rows_ = std::max(1, n); }
void Tile::Cols(int n) { cols_ = std::max(1, n); }

int Tile::Auto(const char* text) {
    bits_ = GetLayout(text);
    return bits_;
}

int Tile::xo() const { return x() + Fl::box_dx(box()); }
int Tile::yo() const { return y() + Fl::box_dy(box()); }
int Tile::wo() const { return w() - Fl::box_dw(box()); }
int Tile::ho() const { return h() - Fl::box_dh(box()); }

void Tile::PlaceChildren() {
    std::vector<GridRect> places;
    for (int i = 0; i < children(); ++i) {
        Fl_Widget* c = child(i);
        places.push_back({c->x(), c->y(), c->w(), c->h()});
    }
    TilePlace(places, x(), y(), xo(), yo(), wo(), ho(), rows_, cols_, bits_);
    for (size_t i = 0; i < places.size() && static_cast<int>(i) < children(); ++i) {
        Fl_Widget* c = child(static_cast<int>(i));
        const GridRect& p = places[i];
        // Children whose geometry came back unchanged get no resize call.
        if (c->x() != p.x || c->y() != p.y || c->w() != p.w || c->h() != p.h) c->resize(p.x, p.y, p.w, p.h);
    }
}

void Tile::draw() {
    if (children() != lastCount_) {
        lastCount_ = children();
        if (bits_) PlaceChildren();
    }
    WidgetWrapper<Fl_Tile>::draw();
    for (int i = 0; i < children(); ++i)
        if (child(i)->visible()) child(i)->redraw();
}

void Tile::resize(int X, int Y, int W, int H) {
    // With the same children as before, the count now differs from children(), which makes the
    // next draw place them: 3 becomes 2. It stops at 0, which still differs for a tile that has
    // children.
    if (lastCount_ != 0) --lastCount_;
    WidgetWrapper<Fl_Tile>::resize(X, Y, W, H);
}

// ---- The widget object ------------------------------------------------------------

namespace {

// Text without a leading number reads as 0 through atoi, which Rows and Cols then raise to 1.
const KindOption<Tile> tile_options[] = {
    {"rows,r", "7", [](Tile& t, const char* v) { t.Rows(atoi(v)); },
     [](Tile& t, DynamicString& r) { return r.Set("%d", t.Rows()); }},
    {"cols,c", "2", [](Tile& t, const char* v) { t.Cols(atoi(v)); },
     [](Tile& t, DynamicString& r) { return r.Set("%d", t.Cols()); }},
    {"auto", "both", [](Tile& t, const char* v) { t.Auto(v); }, nullptr},
    {""},
};

}  // namespace

TileWidget::TileWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : ContainerKind(interp, registry, path, StandardWidgetCommand, tile_options, false) {
    resizable = 1;
    minWidth = minHeight = 1;
    SetContainer(1);
    width = 200;
    height = 200;
    SetLabel("%s", "");
    SetClass("Tile");
}

int TileCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<TileWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
