// The hit index of a canvas: a grid of square cells over the canvas area,
// each cell holding the items whose hit shape reaches into it, ordered by
// their stacking number. The item under a point is then looked for among
// the few items of one cell, from the top down, instead of among all items.
//
// The grid covers one rectangle of canvas coordinates (the widget's area);
// a point outside it is not covered and the caller falls back to a walk of
// all items. A shape is clipped to the rectangle: a box by its edges, an
// infinite line by the cells it crosses.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "graphics/canvasitem.h"

namespace brennic {
namespace canvas {

class HitGrid {
public:
    // Empties the grid and makes it cover left..left+width-1 by
    // top..top+height-1 with cells of `cell` units.
    void Reset(int left, int top, int width, int height, int cell = 16);
    // Whether the point lies in the covered rectangle.
    bool Covers(double x, double y) const;
    // Adds (or moves) an entry: its key is its stacking number (a larger key
    // lies above a smaller one).
    void Insert(uint64_t key, void* data, const HitShape& shape);
    void Remove(uint64_t key);
    void Clear();
    // The entries of the cell under a covered point, lowest key first; none
    // for a point outside.
    struct Entry {
        uint64_t key;
        void* data;
    };
    const std::vector<Entry>* At(double x, double y) const;
    // The entries of every cell a box reaches, each once, lowest key first.
    void Collect(double left, double top, double right, double bottom, std::vector<Entry>& out) const;
    size_t Entries() const { return cellsOf_.size(); }

private:
    void AddToCell(int cell, uint64_t key, void* data);
    void CellsOf(const HitShape& shape, std::vector<int>& out) const;

    int left_ = 0, top_ = 0, width_ = 0, height_ = 0, cell_ = 16, columns_ = 0, rows_ = 0;
    std::vector<std::vector<Entry>> cells_;
    std::unordered_map<uint64_t, std::vector<int>> cellsOf_;
};

}  // namespace canvas
}  // namespace brennic
