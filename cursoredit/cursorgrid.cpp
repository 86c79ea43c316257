/*
 * Keeps a 32 x 32 picture in memory and turns it to and from the text of a cursor file. Editing
 * goes through Set, Invert and Apply, which change cells_ in place. FileText asks Mask for two
 * words per row, one marking the 0 cells and one the 1 cells; Load undoes this by starting from 2
 * and subtracting for the bits it finds. The two must agree line for line, because Load finds its
 * place by counting lines and not by reading the names in them.
 */
#include "cursoredit/cursorgrid.h"

#include <cstdlib>
#include <cstring>

namespace brennic {

namespace {

// One line of the file, at most 255 characters of it (the rest of a longer
// line is passed over); false at the end of the file.
bool ReadLine(FILE* file, std::string& line) {
    line.clear();
    bool any = false;
    int c;
    while ((c = fgetc(file)) != EOF) {
        any = true;
        if (c == '\n') break;
        if (line.size() < 255) line += static_cast<char>(c);
    }
    return any;
}

// The number after the n-th "=" of the line; `fallback` without one.
long NumberAfterEquals(const std::string& line, int n, long fallback) {
    size_t from = 0;
    size_t at = std::string::npos;
    // Each turn looks behind the sign found before it, so at ends on the n-th one: in "int a_hotX
    // = 3, a_hotY = 5;" n = 1 gives 3 and n = 2 gives 5.
    for (int i = 0; i < n; ++i) {
        at = line.find('=', from);
        if (at == std::string::npos) return fallback;
        from = at + 1;
    }
    return strtol(line.c_str() + at + 1, nullptr, 10);
}

int Clamp(long v) { return v < 0 ? 0 : v >= CursorGrid::kSize ? CursorGrid::kSize - 1 : static_cast<int>(v); }

}  // namespace

CursorGrid::CursorGrid() { Clear(); }

void CursorGrid::SetHot(int x, int y) {
    hotX_ = Clamp(x);
    hotY_ = Clamp(y);
}

void CursorGrid::Clear() { memset(cells_, 0, sizeof cells_); }

void CursorGrid::Invert() {
    for (auto& column : cells_)
        for (signed char& cell : column) {
            if (cell == 1)
                cell = 2;
            else if (cell == 2)
                cell = 1;
        }
}

void CursorGrid::ScanRow(int y, int cx, int from, int to) {
    Set(cx, y, to);
    // At answers 0 off the grid, so with from == 0 the comparison alone would run on past the
    // edge; the bounds test ends the walk.
    for (int x = cx - 1; x >= 0 && At(x, y) == from; --x) Set(x, y, to);
    for (int x = cx + 1; x < kSize && At(x, y) == from; ++x) Set(x, y, to);
}

// Not a full flood fill: the walk goes up and down the clicked column and spreads sideways from
// there, so cells reached only round a corner stay as they are.
void CursorGrid::Apply(Region operation, int cx, int cy) {
    if (!OnGrid(cx, cy)) return;
    int clicked = At(cx, cy);
    int from, to;
    switch (operation) {
        case kFill:
            from = 0;
            to = clicked;
            break;
        case kInvert:
            if (clicked != 1 && clicked != 2) return;
            from = clicked;
            to = clicked == 1 ? 2 : 1;
            break;
        case kClear:
            from = clicked;
            to = 0;
            break;
        default:
            return;
    }
    // Nothing would change, and the walk would only retrace the same cells.
    if (from == to) return;
    // In a fill the clicked cell holds to and not from, so its row is walked without testing it
    // first.
    ScanRow(cy, cx, from, to);
    for (int y = cy - 1; y >= 0 && At(cx, y) == from; --y) ScanRow(y, cx, from, to);
    for (int y = cy + 1; y < kSize && At(cx, y) == from; ++y) ScanRow(y, cx, from, to);
}

unsigned int CursorGrid::Mask(int y, int value) const {
    unsigned int mask = 0;
    // Column 0 lands in the top bit: a row with only cells 0 and 31 holding the value gives
    // 0x80000001. A cell at -1 matches neither 0 nor 1, so it is saved as outline.
    for (int x = 0; x < kSize; ++x)
        if (At(x, y) == value) mask |= 1u << (31 - x);
    return mask;
}

const char* CursorGrid::Hint(int cx, int cy) const {
    if (!OnGrid(cx, cy)) return "";
    if (cx == hotX_ && cy == hotY_) return "Use SHIFT LEFT BUTTON to set a new hot spot";
    switch (At(cx, cy)) {
        case 0:
            return "Left click to set fill, center click to set outline";
        case 1:
        case 2:
            return "Right click to clear";
        default:
            return "";
    }
}

std::string CursorGrid::FileText(const std::string& name, unsigned int outline, unsigned int fill) const {
    std::string text = "/* Cursor format V 1.0 */\n";
    char line[64];
    text += "Fl_Color " + name + "_outline = " + std::to_string(outline) + ";\n";
    text += "Fl_Color " + name + "_fill = " + std::to_string(fill) + ";\n";
    static const char* const masks[2] = {"_and", "_xor"};
    for (int m = 0; m < 2; ++m) {
        text += "unsigned int " + name + masks[m] + "[32] = {\n";
        for (int y = 0; y < kSize; ++y) {
            snprintf(line, sizeof line, "    0x%08x,\n", Mask(y, m));
            text += line;
        }
        text += "};\n";
    }
    text += "int " + name + "_hotX = " + std::to_string(hotX_) + ", " + name + "_hotY = " + std::to_string(hotY_) +
            ";\n";
    return text;
}

void CursorGrid::Load(FILE* file, unsigned int* outline, unsigned int* fill) {
    memset(cells_, 2, sizeof cells_);
    if (!file) return;
    std::string line;
    if (!ReadLine(file, line)) return;
    unsigned int* colours[2] = {outline, fill};
    for (unsigned int* colour : colours) {
        if (!ReadLine(file, line)) return;
        if (colour) *colour = static_cast<unsigned int>(NumberAfterEquals(line, 1, static_cast<long>(*colour)));
    }
    if (!ReadLine(file, line)) return;
    for (int m = 0; m < 2; ++m) {
        // Between the masks stand the closing brace of the first and the heading of the second;
        // both are passed over.
        if (m == 1 && !(ReadLine(file, line) && ReadLine(file, line))) return;
        // From the starting 2, a bit in the first mask takes the cell to 0, one in the second to
        // 1, and both to -1.
        int weight = m == 0 ? 2 : 1;
        for (int y = 0; y < kSize; ++y) {
            if (!ReadLine(file, line)) return;
            unsigned int row;
            if (sscanf(line.c_str(), " 0x%x", &row) != 1) continue;
            for (int x = 0; x < kSize; ++x)
                if (row & (1u << (31 - x))) cells_[x][y] = static_cast<signed char>(cells_[x][y] - weight);
        }
    }
    if (!ReadLine(file, line) || !ReadLine(file, line)) return;
    hotX_ = Clamp(NumberAfterEquals(line, 1, hotX_));
    hotY_ = Clamp(NumberAfterEquals(line, 2, hotY_));
}

std::string CursorNameOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    // The dot is looked for in the base name alone: "a.d/cross" gives cross, and "x/my.cur.ptr"
    // gives my.cur.
    size_t dot = base.find_last_of('.');
    if (dot != std::string::npos) base.resize(dot);
    return base;
}

}  // namespace brennic
