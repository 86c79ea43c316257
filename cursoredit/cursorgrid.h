// The cursor editor's picture: 32 x 32 cells and a hot spot, the masks the
// cursor files hold, the region operations of the grid's pop-up menu and
// the text of a cursor file. Plain C++: the editor's window draws it.
//
// Cell values: 0 clear, 1 fill, 2 outline; a loaded file whose row has both
// mask bits set for a cell leaves -1 there (drawn as outline).
#pragma once
#include <cstdio>
#include <string>

namespace brennic {

class CursorGrid {
public:
    static constexpr int kSize = 32;
    // Pixels per cell on the editor's grid.
    static constexpr int kCell = 8;

    enum Region { kFill = 1, kInvert = 2, kClear = 3 };

    CursorGrid();

    static bool OnGrid(int x, int y) { return x >= 0 && x < kSize && y >= 0 && y < kSize; }
    // The cell under a pixel `offset` pixels from the grid's origin; -1 for
    // pixels left of or above the origin.
    static int CellOf(int offset) { return offset < 0 ? -1 : offset / kCell; }

    int At(int x, int y) const { return OnGrid(x, y) ? cells_[x][y] : 0; }
    void Set(int x, int y, int value) {
        if (OnGrid(x, y)) cells_[x][y] = static_cast<signed char>(value);
    }
    int HotX() const { return hotX_; }
    int HotY() const { return hotY_; }
    // Moves the hot spot; positions off the grid are held to its edges.
    void SetHot(int x, int y);

    // Every cell 0.
    void Clear();
    // Every 1 becomes 2 and every 2 becomes 1.
    void Invert();
    // The operation of the pop-up menu on the run of cells around (cx, cy):
    // fill turns the clear cells into the clicked cell's value, invert turns
    // the clicked cell's colour into the other one, clear clears it.
    void Apply(Region operation, int cx, int cy);

    // The row's mask for a cell value: bit 31 - x is set when cell (x, y)
    // holds the value.
    unsigned int Mask(int y, int value) const;

    // The status-line hint for the mouse over a cell.
    const char* Hint(int cx, int cy) const;

    // The text of a cursor file for the cursor `name` in these colours.
    std::string FileText(const std::string& name, unsigned int outline, unsigned int fill) const;
    // Reads a cursor file: every cell starts as outline and the file's
    // masks clear or fill it; a short file leaves the rest so. The file's
    // colours are answered in `outline` and `fill` when they are given.
    void Load(FILE* file, unsigned int* outline = nullptr, unsigned int* fill = nullptr);

private:
    // Gives the cells of row y around column cx holding `from` the value
    // `to`, the clicked column's cell first.
    void ScanRow(int y, int cx, int from, int to);

    signed char cells_[kSize][kSize];
    int hotX_ = 0;
    int hotY_ = 0;
};

// The cursor's name in a file name: its base name without the extension.
std::string CursorNameOf(const std::string& path);

}  // namespace brennic
