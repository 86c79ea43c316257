// The package's scheme machinery over FLTK: scheme names, FLTK_SCHEME, the
// plastic background tile, recorded box types, scheme colours, the frame
// border width and the partial frames of the group widget.
#include "events/fltkscheme.h"

#include <FL/Fl.H>
#include <FL/Fl_Pixmap.H>
#include <FL/Fl_Tiled_Image.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <tcl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/command.h"

namespace brennic {
namespace fltkx {

namespace {

// The scheme names this machinery knows: row 0 is the default scheme.
const char* const scheme_names[] = {"none,base,normal", "plastic", "modern", ""};
enum { SCHEME_DEFAULT, SCHEME_PLASTIC, SCHEME_MODERN };

int SchemeRow(const char* name) {
    for (int i = 0; scheme_names[i][0]; ++i)
        if (AliasMatches(scheme_names[i], name, false)) return i;
    return -1;
}

// The selected scheme: its name as given, none for the default scheme.
bool hasName = false;
std::string schemeName;
// The environment assignment, bounded to 1023 characters.
char environmentText[1024];

// The background tile: 1600 x 200 pixels, three colours, rows of one
// character each running ".", "o", "O", "o" from the top. The colour lines
// are rewritten in place when the plastic scheme reloads, so they live in
// writable storage.
constexpr int tile_width = 1600;
constexpr int tile_height = 200;
char tileHeader[] = "1600 200 3 1";
char tileColors[3][16] = {"O c #F0F0F0", "o c #E0E0E0", ". c #D8D8D8"};
std::vector<const char*> tileData;
std::string tileRows[3];
Fl_Pixmap* tile = nullptr;
Fl_Image* background = nullptr;

Fl_Pixmap* Tile() {
    if (tile) return tile;
    const char pattern[] = {'.', 'o', 'O', 'o'};
    tileRows[0].assign(tile_width, '.');
    tileRows[1].assign(tile_width, 'o');
    tileRows[2].assign(tile_width, 'O');
    tileData.push_back(tileHeader);
    for (char* line : tileColors) tileData.push_back(line);
    for (int row = 0; row < tile_height; ++row) {
        char c = pattern[row % 4];
        tileData.push_back(tileRows[c == '.' ? 0 : c == 'o' ? 1 : 2].c_str());
    }
    tile = new Fl_Pixmap(tileData.data());
    return tile;
}

// The tile's greys from FLTK's background grey (colour 49).
void RecolorTile() {
    unsigned char r, g, b;
    Fl::get_color(FL_GRAY, r, g, b);
    auto scale = [](int c, int numerator) { return std::min(255, c * numerator / 224); };
    snprintf(tileColors[0], sizeof tileColors[0], "O c #%02x%02x%02x", scale(r, 240), scale(g, 240), scale(b, 240));
    snprintf(tileColors[1], sizeof tileColors[1], "o c #%02x%02x%02x", r, g, b);
    snprintf(tileColors[2], sizeof tileColors[2], ". c #%02x%02x%02x", scale(r, 216), scale(g, 216), scale(b, 216));
    Tile()->uncache();
}

// The windows that register themselves (top-level windows, shown or not).
std::vector<Fl_Window*> registeredWindows;

// Every window that may hold the background: FLTK's shown windows and the
// registered ones, each once.
std::vector<Fl_Window*> AllWindows() {
    std::vector<Fl_Window*> windows(registeredWindows);
    for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w))
        if (std::find(windows.begin(), windows.end(), w) == windows.end()) windows.push_back(w);
    return windows;
}

void ApplyToAllWindows() {
    for (Fl_Window* w : AllWindows()) ApplySchemeToWindow(w);
}

// The box entries the package has set.
struct BoxEntry {
    Fl_Box_Draw_F* draw;
    unsigned char dx, dy, dw, dh;
};
std::map<int, BoxEntry> boxEntries;

unsigned char Byte(int value) { return static_cast<unsigned char>(std::max(0, std::min(255, value))); }

// The colours the schemes have set, with the order in which they were set:
// FLTK's second background also changes the foreground (for contrast), so
// they are applied again in the same order.
struct ColorOverride {
    bool set = false;
    unsigned long stamp = 0;
    unsigned char red = 0, green = 0, blue = 0;
};
ColorOverride colorOverrides[3];
unsigned long colorStamp = 0;

void PushColor(SchemeColor which, const ColorOverride& c) {
    switch (which) {
    case SCHEME_FOREGROUND:
        Fl::foreground(c.red, c.green, c.blue);
        break;
    case SCHEME_BACKGROUND:
        Fl::background(c.red, c.green, c.blue);
        break;
    case SCHEME_BACKGROUND2:
        Fl::background2(c.red, c.green, c.blue);
        break;
    }
}

void ReapplySchemeColors() {
    int order[3] = {0, 1, 2};
    std::sort(order, order + 3, [](int a, int b) { return colorOverrides[a].stamp < colorOverrides[b].stamp; });
    for (int i : order)
        if (colorOverrides[i].set) PushColor(static_cast<SchemeColor>(i), colorOverrides[i]);
}

void PutEnvironment() { Tcl_PutEnv(environmentText); }

}  // namespace

bool IsDefaultSchemeName(const char* name) { return name && SchemeRow(name) == SCHEME_DEFAULT; }

int SelectScheme(const char* name) {
    // Copy first: the name may be the current one, or point into the
    // environment that is about to change.
    std::string chosen;
    bool given = false;
    if (name) {
        chosen = name;
        given = true;
    } else if (const char* value = getenv("FLTK_SCHEME")) {
        chosen = value;
        given = true;
    }
    hasName = given && !chosen.empty() && !IsDefaultSchemeName(chosen.c_str());
    schemeName = hasName ? chosen : std::string();
    snprintf(environmentText, sizeof environmentText, "FLTK_SCHEME=%s", schemeName.c_str());
    PutEnvironment();
    return ReloadScheme();
}

int ReloadScheme() {
    Fl::get_system_colors();
    ReapplySchemeColors();
    Fl_Image* dropped = nullptr;
    if (hasName) {
        switch (SchemeRow(schemeName.c_str())) {
        case SCHEME_PLASTIC:
            RecolorTile();
            if (!background) background = new Fl_Tiled_Image(Tile(), Fl::w(), Fl::h());
            InstallPlasticBoxes();
            break;
        case SCHEME_MODERN:
            InstallPlasticBoxes();
            break;
        default:
            dropped = background;
            background = nullptr;
            break;
        }
    }
    // Every window lets go of a dropped background before it is deleted.
    ApplyToAllWindows();
    delete dropped;
    return 1;
}

const char* SchemeName() { return hasName ? schemeName.c_str() : nullptr; }

Fl_Image* SchemeBackground() { return background; }

void RegisterWindow(Fl_Window* window) {
    if (window && std::find(registeredWindows.begin(), registeredWindows.end(), window) == registeredWindows.end())
        registeredWindows.push_back(window);
}

void UnregisterWindow(Fl_Window* window) {
    registeredWindows.erase(std::remove(registeredWindows.begin(), registeredWindows.end(), window),
                            registeredWindows.end());
}

void ApplySchemeToWindow(Fl_Window* window) {
    if (!window) return;
    window->labeltype(background ? FL_NORMAL_LABEL : FL_NO_LABEL);
    window->align(FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
    window->image(background);
    window->redraw();
}

void SetBoxType(Fl_Boxtype type, Fl_Box_Draw_F* draw, int dx, int dy, int dw, int dh) {
    if (type < 0 || type > 255 || !draw) return;
    BoxEntry entry{draw, Byte(dx), Byte(dy), Byte(dw), Byte(dh)};
    boxEntries[type] = entry;
    Fl::set_boxtype(type, entry.draw, entry.dx, entry.dy, entry.dw, entry.dh);
}

void CopyBoxType(Fl_Boxtype to, Fl_Boxtype from) {
    SetBoxType(to, Fl::get_boxtype(from), Fl::box_dx(from), Fl::box_dy(from), Fl::box_dw(from), Fl::box_dh(from));
}

void InstallPlasticBoxes() {
    struct Copy {
        Fl_Boxtype to;
        int from;  // offset from the plastic up box
    };
    Fl_Boxtype plastic = fl_define_FL_PLASTIC_UP_BOX();
    const Copy copies[] = {
        {FL_UP_FRAME, 2},     {FL_THIN_UP_FRAME, 2},   {FL_DOWN_FRAME, 3},   {FL_THIN_DOWN_FRAME, 3},
        {FL_UP_BOX, 0},       {FL_THIN_UP_BOX, 0},     {_FL_ROUND_UP_BOX, 0}, {FL_DOWN_BOX, 1},
        {FL_THIN_DOWN_BOX, 1}, {_FL_ROUND_DOWN_BOX, 1},
    };
    for (const Copy& c : copies) CopyBoxType(c.to, static_cast<Fl_Boxtype>(plastic + c.from));
}

void ReapplyBoxTypes() {
    for (const auto& [type, e] : boxEntries)
        Fl::set_boxtype(static_cast<Fl_Boxtype>(type), e.draw, e.dx, e.dy, e.dw, e.dh);
}

void SetSchemeColor(SchemeColor which, int red, int green, int blue) {
    ColorOverride& c = colorOverrides[which];
    c.set = true;
    c.stamp = ++colorStamp;
    c.red = Byte(red);
    c.green = Byte(green);
    c.blue = Byte(blue);
    PushColor(which, c);
}

void RestoreAfterStockScheme() {
    if (Fl::scheme_) {
        free(const_cast<char*>(Fl::scheme_));
        Fl::scheme_ = nullptr;
    }
    ReapplyBoxTypes();
    ReapplySchemeColors();
    if (environmentText[0]) PutEnvironment();
    ApplyToAllWindows();
}

int TakeSchemeArguments(int& argc, char** argv) {
    auto isSchemeOption = [](const char* word) {
        if (!word || word[0] != '-') return false;
        const char* s = word + 1;
        if (*s == '-') ++s;
        size_t n = strlen(s);
        return n > 0 && n <= 6 && strncasecmp(s, "scheme", n) == 0;
    };
    const char* chosen = nullptr;
    int kept = argc > 0 ? 1 : 0;
    int removed = 0;
    for (int i = kept; i < argc; ++i) {
        if (isSchemeOption(argv[i]) && i + 1 < argc) {
            chosen = argv[i + 1];
            ++i;
            removed += 2;
            continue;
        }
        argv[kept++] = argv[i];
    }
    std::string name = chosen ? chosen : "";
    argc = kept;
    argv[argc] = nullptr;
    if (chosen) SelectScheme(name.c_str());
    return removed;
}

}  // namespace fltkx

namespace {
int frameBorderWidth = 2;
}

void SetBorderInsets(int boxtype, int d, int dd) {
    if (boxtype < 0 || boxtype > 255) return;
    Fl_Boxtype type = static_cast<Fl_Boxtype>(boxtype);
    fltkx::SetBoxType(type, Fl::get_boxtype(type), d, d, dd, dd);
}

void SetFrameBorderWidth(int width) {
    int w = std::max(0, std::min(127, width));
    frameBorderWidth = w;
    SetBorderInsets(FL_UP_BOX, w, 2 * w);
    SetBorderInsets(FL_DOWN_BOX, w, 2 * w);
}

int GetFrameBorderWidth() { return frameBorderWidth; }

namespace {

// Sets the drawing colour of a grey-ramp letter; false for a letter outside
// the ramp (or the end of the letters).
bool RampColor(char letter) {
    if (letter < 'A' || letter > 'X') return false;
    Fl_Color c = fl_gray_ramp(letter - 'A');
    fl_color(Fl::draw_box_active() ? c : fl_inactive(c));
    return true;
}

}  // namespace

void draw_frame_partial(int side, const char* letters, int x, int y, int w, int h) {
    if (!letters) return;
    const char* s = letters;
    while (w > 0 && h > 0) {
        // Top.
        if (!RampColor(*s)) return;
        ++s;
        if (side != 0) fl_xyline(x, y, x + w - 1);
        // Left.
        if (h - 2 < 0 || w - 2 < 0 || !RampColor(*s)) return;
        ++s;
        if (side != 1) fl_yxline(x, y + h - 1, y + 1);
        // Bottom.
        if (h - 2 < 0 || w - 2 < 0 || !RampColor(*s)) return;
        ++s;
        if (side != 2) fl_xyline(x + 1, y + h - 1, x + w - 1);
        // Right.
        if (!RampColor(*s)) return;
        ++s;
        if (side != 3) fl_yxline(x + w - 1, y + h - 1, y + 1);
        ++x;
        ++y;
        w -= 2;
        h -= 2;
    }
}

void draw_horizontal_line_segments(const char* letters, int x, int gap_left, int gap_right, int y, int w,
                                   int upward) {
    if (!letters) return;
    for (const char* s = letters; RampColor(*s); ++s) {
        if (gap_left - 1 >= x) fl_xyline(x, y, gap_left - 1);
        if (x + w - 1 >= gap_right) fl_xyline(gap_right, y, x + w - 1);
        ++x;
        w -= 2;
        y += upward ? -1 : 1;
    }
}

}  // namespace brennic
