// The Tile command: FLTK's tile container (children side by side whose
// shared borders the user drags) that first places its children in a grid.
//
//   Tile path ?-rows n? ?-cols n? ?-auto x|y|both|none,...?
//
// Whenever the number of children changed (or the tile was resized), every
// child still at the tile's own origin goes into a cell of a rows x cols
// grid, column after column; the auto option says along which axes the cell
// sizes the child and places it on the grid (else the child keeps its size
// and follows the one before it). Children moved elsewhere keep their place.
//
// Tile and TilePlace are usable by other containers (the panel).
#pragma once
#include <tcl.h>

#include <FL/Fl_Tile.H>

#include <vector>

#include "containers/containerkind.h"
#include "containers/frame.h"
#include "core/commands.h"
#include "core/wrapper.h"

namespace brennic {

// a / b rounded to the nearest integer, halves away from zero; 0 for b = 0.
int rounded(int a, int b);

// Bits of the auto option: 1 along x, 2 along y.
enum { TILE_AUTO_X = 1, TILE_AUTO_Y = 2 };
// The bits of a list of words "x", "y", "both", "none" separated by commas,
// applied left to right from 0; other words change nothing.
int GetLayout(const char* text);

// The grid placement without FLTK. `children` holds each child's geometry
// and is updated; a child is placed only when it sits at (tileX, tileY).
// The client area is (xo, yo, wo, ho); rows and cols count at least 1.
void TilePlace(std::vector<GridRect>& children, int tileX, int tileY, int xo, int yo, int wo, int ho, int rows,
               int cols, int bits);

class Tile : public WidgetWrapper<Fl_Tile> {
public:
    Tile(WidgetBase* owner, int x, int y, int w, int h, const char* label);

    void draw() override;
    void resize(int x, int y, int w, int h) override;

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    // Below 1 counts as 1.
    void Rows(int n);
    void Cols(int n);
    // Stores GetLayout(text) and answers it.
    int Auto(const char* text);
    int Auto() const { return bits_ != 0; }
    int AutoX() const { return bits_ & TILE_AUTO_X; }
    int AutoY() const { return bits_ & TILE_AUTO_Y; }

    int xo() const;
    int yo() const;
    int wo() const;
    int ho() const;
    // Places the children still at the origin in the grid.
    void PlaceChildren();

private:
    int rows_ = 7;
    int cols_ = 2;
    int bits_ = TILE_AUTO_X | TILE_AUTO_Y;
    int lastCount_ = 0;
};

class TileWidget : public ContainerKind<Tile> {
public:
    TileWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
};

}  // namespace brennic
