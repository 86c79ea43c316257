// The hit index of a canvas.
#include "graphics/canvasgrid.h"

#include <algorithm>
#include <cmath>

namespace brennic {
namespace canvas {

// Keeps two records of the same entries in step: each cell's vector, sorted by key, and for each
// key the list of cells that hold it. Insert turns a shape into cell numbers through CellsOf, puts
// the key in each cell through AddToCell and stores the list, which Remove reads to find the
// entries again. At answers for a point from one cell, and Collect merges the cells a box reaches.
// Reset drops all entries, so items have to be inserted again after it. Cell counts round up: a
// width of 100 with cells of 16 gives 7 columns.
void HitGrid::Reset(int left, int top, int width, int height, int cell) {
    left_ = left;
    top_ = top;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    cell_ = std::max(cell, 1);
    columns_ = (width_ + cell_ - 1) / cell_;
    rows_ = (height_ + cell_ - 1) / cell_;
    cells_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), {});
    cellsOf_.clear();
}

void HitGrid::Clear() { Reset(left_, top_, width_, height_, cell_); }

// The right and bottom edges are excluded. The sums are made in double, so a large offset plus a
// large size cannot overflow an int.
bool HitGrid::Covers(double x, double y) const {
    return x >= left_ && y >= top_ && x < static_cast<double>(left_) + width_ && y < static_cast<double>(top_) + height_;
}

const std::vector<HitGrid::Entry>* HitGrid::At(double x, double y) const {
    if (!Covers(x, y)) return nullptr;
    // Covers has ruled out negative offsets, so truncation is the same as rounding down; the
    // clamps below keep a rounded quotient within the last column and row.
    int c = static_cast<int>((x - left_) / cell_), r = static_cast<int>((y - top_) / cell_);
    c = std::min(c, columns_ - 1);
    r = std::min(r, rows_ - 1);
    return &cells_[static_cast<size_t>(r) * static_cast<size_t>(columns_) + static_cast<size_t>(c)];
}

void HitGrid::Collect(double left, double top, double right, double bottom, std::vector<Entry>& out) const {
    out.clear();
    if (columns_ <= 0 || rows_ <= 0) return;
    HitShape box;
    box.kind = HitShape::BOX;
    // The box takes the same path as an inserted shape, margin included, so entries that are
    // merely near it can come back too.
    box.box = Bounds::Box(left, top, right, bottom);
    std::vector<int> cells;
    CellsOf(box, cells);
    for (int c : cells) {
        const std::vector<Entry>& v = cells_[static_cast<size_t>(c)];
        out.insert(out.end(), v.begin(), v.end());
    }
    // An item spanning several cells was gathered once per cell. Sorting by key brings its copies
    // together, which std::unique needs, and gives stacking order.
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    out.erase(std::unique(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.key == b.key; }),
              out.end());
}

void HitGrid::AddToCell(int cell, uint64_t key, void* data) {
    std::vector<Entry>& v = cells_[static_cast<size_t>(cell)];
    // New items come on top: appending is the common case.
    if (v.empty() || v.back().key < key) {
        v.push_back({key, data});
        return;
    }
    // A key below the last one goes to its sorted place, because Remove finds entries by binary
    // search.
    auto at = std::lower_bound(v.begin(), v.end(), key, [](const Entry& e, uint64_t k) { return e.key < k; });
    if (at != v.end() && at->key == key)
        at->data = data;
    else
        v.insert(at, {key, data});
}

void HitGrid::CellsOf(const HitShape& shape, std::vector<int>& out) const {
    out.clear();
    if (columns_ <= 0 || rows_ <= 0) return;
    // Cell column or row of a coordinate, held to the grid (a margin of one
    // unit keeps points on an edge in).
    auto column = [this](double x) {
        double c = std::floor((x - left_) / cell_);
        return static_cast<int>(std::max(0.0, std::min(c, static_cast<double>(columns_ - 1))));
    };
    auto row = [this](double y) {
        double r = std::floor((y - top_) / cell_);
        return static_cast<int>(std::max(0.0, std::min(r, static_cast<double>(rows_ - 1))));
    };
    const double L = left_, T = top_, R = static_cast<double>(left_) + width_, B = static_cast<double>(top_) + height_;
    auto addRange = [&](int c, int r0, int r1) {
        for (int r = r0; r <= r1; ++r) out.push_back(r * columns_ + c);
    };
    if (shape.kind == HitShape::BOX) {
        const Bounds& b = shape.box;
        if (b.everywhere) {
            for (int c = 0; c < columns_; ++c) addRange(c, 0, rows_ - 1);
            return;
        }
        // Tested before the clamping below, which would otherwise put a box outside the grid into
        // its edge cells.
        if (b.Empty() || b.right < L - 1 || b.left > R || b.bottom < T - 1 || b.top > B) return;
        // With left_ 0 and cells of 16, a box from x 4 to 15 takes columns 0 and 1, since 15 + 1
        // falls in the second.
        int c0 = column(b.left - 1), c1 = column(b.right + 1), r0 = row(b.top - 1), r1 = row(b.bottom + 1);
        for (int c = c0; c <= c1; ++c) addRange(c, r0, r1);
        return;
    }
    if (shape.kind != HitShape::LINE) return;
    const double dx = shape.x1 - shape.x0, dy = shape.y1 - shape.y0;
    if (std::fabs(dx) <= 1e-6) {
        // A vertical line: one column (a horizontal one is handled below).
        if (shape.x0 < L - 1 || shape.x0 > R) return;
        int c0 = column(shape.x0 - 1), c1 = column(shape.x0 + 1);
        for (int c = c0; c <= c1; ++c) addRange(c, 0, rows_ - 1);
        return;
    }
    // Every column: the line's y over the column's x range, one unit wider.
    const double m = dy / dx, b = shape.y0 - m * shape.x0;
    for (int c = 0; c < columns_; ++c) {
        // For left_ 0 and cells of 16, column 0 is tested from x -1 to 17.
        double xa = L + static_cast<double>(c) * cell_ - 1, xb = xa + cell_ + 2;
        double ya = m * xa + b, yb = m * xb + b;
        double lo = std::min(ya, yb) - 1, hi = std::max(ya, yb) + 1;
        if (hi < T || lo > B) continue;
        addRange(c, row(lo), row(hi));
    }
}

void HitGrid::Insert(uint64_t key, void* data, const HitShape& shape) {
    // Dropping the old cells first is what makes inserting a known key a move. A shape that
    // reaches no cell then leaves the key unrecorded.
    Remove(key);
    std::vector<int> cells;
    CellsOf(shape, cells);
    if (cells.empty()) return;
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    for (int c : cells) AddToCell(c, key, data);
    cellsOf_[key] = std::move(cells);
}

void HitGrid::Remove(uint64_t key) {
    auto found = cellsOf_.find(key);
    if (found == cellsOf_.end()) return;
    for (int c : found->second) {
        std::vector<Entry>& v = cells_[static_cast<size_t>(c)];
        auto at = std::lower_bound(v.begin(), v.end(), key, [](const Entry& e, uint64_t k) { return e.key < k; });
        if (at != v.end() && at->key == key) v.erase(at);
    }
    cellsOf_.erase(found);
}

}  // namespace canvas
}  // namespace brennic
