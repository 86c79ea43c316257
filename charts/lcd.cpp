// The Lcd command.
#include "charts/lcd.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "events/values.h"

namespace brennic {

namespace {

// The segments in drawing order: a b c d e f g, then the centre bars h i j
// and the diagonals k l m n.
enum Segment { kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM, kN, kSegments };
// Indexed by Segment, so both orders must match. Bit 0x80 is skipped: a to g fill the low seven
// bits from 0x40 down, h to n start at 0x100. Digit 4 is 0x33, that is 0x20, 0x10, 0x2 and 0x1:
// the bars b, c, f and g.
const int segment_bits[kSegments] = {0x40, 0x20, 0x10, 0x8, 0x4, 0x2, 0x1,
                                     0x100, 0x200, 0x400, 0x800, 0x1000, 0x2000, 0x4000};

// Indexed by the digit's value. The 1 is 0x600, the two centre bars i and j, not the right-hand
// bars b and c.
const int digit_patterns[10] = {0x7e, 0x600, 0x6d, 0x79, 0x33, 0x5b, 0x5f, 0x70, 0x7f, 0x7b};

// A character's place here is its index in alpha_patterns, so a new character needs its pattern at
// the same place. The terminating zero counts in sizeof and pairs with the last pattern, the
// bottom bar for characters not listed.
const char alpha_order[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ-";
const int alpha_patterns[] = {0x77, 0x7f, 0x4e, 0x7e, 0x4f, 0x47, 0x5f, 0x37, 0x600, 0xe, 0x5006, 0xe, 0x1806, 0x4836,
                              0x7e, 0x67, 0x7e, 0x4067, 0x5b, 0x640, 0x3e, 0x22, 0x6036, 0x7800, 0x1c00, 0x3048,
                              0x1, 0x8};
static_assert(sizeof alpha_patterns / sizeof alpha_patterns[0] == sizeof alpha_order, "one more for the rest");

// Halves rounded down, also for negative numbers.
int FloorHalf(int v) { return v >= 0 ? v / 2 : -((1 - v) / 2); }

// A colour dimmed for an inactive widget: each component c becomes c / 4 + 64.
Fl_Color Dimmed(Fl_Color c) {
    unsigned char r, g, b;
    Fl::get_color(c, r, g, b);
    // A component shifted by two is at most 63, so setting bit 0x40 is the same as adding 64. Pure
    // red (255, 0, 0) becomes (127, 64, 64).
    return fl_rgb_color(static_cast<unsigned char>((r >> 2) | 0x40), static_cast<unsigned char>((g >> 2) | 0x40),
                        static_cast<unsigned char>((b >> 2) | 0x40));
}

}  // namespace

// ---- The FLTK side --------------------------------------------------------------

SevenSeg::SevenSeg(int x, int y, int w, int h, const char* label)
    : Fl_Widget(x, y, w, h, label), gridColor_(fl_gray_ramp(7)) {
    // The larger quotient wins: at 140 by 40, a is 10 and b is 2, so bars start 10 pixels thick.
    int a = (w - 8) / 13, b = (h - 8) / 13;
    barWidth_ = a > b ? a : b;
    if (barWidth_ <= 0) barWidth_ = 1;
    // The base constructor stores the size without calling resize, so the cells have to be worked
    // out here.
    SevenSeg::resize(x, y, w, h);
}

// Derives the cells from the size, less a margin of 4 pixels on each side. A cell is about half as
// wide as it is high: 140 by 40 leaves 132 by 32, so 132 / 16 gives 8 cells of 16 pixels. A count
// set through Positions is lost at the next resize.
void SevenSeg::resize(int x, int y, int w, int h) {
    Fl_Widget::resize(x, y, w, h);
    int W = w - 8, H = h - 8;
    positions_ = digitWidth_ = 0;
    // H above 8 also keeps the divisor H / 2 from being zero. A smaller widget keeps zero cells,
    // and draw then stops after the grid.
    if (H > 8 && W > 4) {
        positions_ = W / (H / 2);
        digitWidth_ = positions_ > 0 ? W / positions_ : 0;
    }
}

int SevenSeg::value(const char* text) {
    // Comparing a std::string with a null pointer is undefined, so null becomes the empty text
    // first.
    if (!text) text = "";
    if (text_ == text) return 0;
    text_ = text;
    return 1;
}

int SevenSeg::foreground(Fl_Color c) {
    if (c == foreground_) return 0;
    foreground_ = c;
    return 1;
}

int SevenSeg::dp(int flag) {
    if (flag == dp_) return 0;
    dp_ = flag;
    return 1;
}

int SevenSeg::bar_width(int width) {
    int changed = width != barWidth_;
    barWidth_ = width < 2 ? 2 : width;
    return changed;
}

// Changes the count but not digitWidth_, so more cells run on beyond the right edge instead of
// getting narrower.
int SevenSeg::Positions(int count) {
    // A count below none shows nothing, as none does.
    if (count < 0) count = 0;
    if (count == positions_) return 0;
    positions_ = count;
    return 1;
}

int SevenSeg::grid(int flag) {
    if (flag == grid_) return 0;
    grid_ = flag;
    return 1;
}

int SevenSeg::grid_color(Fl_Color c) {
    if (c == gridColor_) return 0;
    gridColor_ = c;
    return 1;
}

int SevenSeg::Pattern(unsigned char c) {
    if (isdigit(c)) return digit_patterns[c - '0'];
    if (c == '.') return 0;
    // toupper folds the case before the search: 'a' finds index 0 and pattern 0x77, '-' finds
    // index 26 and the middle bar 0x1. A space is not in the list and shows the bottom bar.
    const char* at = c ? strchr(alpha_order, toupper(c)) : nullptr;
    return alpha_patterns[at ? at - alpha_order : sizeof alpha_order - 1];
}

int SevenSeg::CharacterCount() const {
    int n = 0;
    for (const char* p = text_.c_str(); *p; ++n) {
        int len = fl_utf8len1(*p);
        // A step of at least one byte keeps the loop moving. draw steps through the text in the
        // same way, and the two must agree or the alignment would be off.
        p += len > 0 ? len : 1;
    }
    return n;
}

// The result is negative when the text is longer than the row, and draw then skips the characters
// before cell 0. Right alignment so keeps the end of the text and left alignment its beginning.
// Centred, 6 characters in 3 cells start at -2, which drops two in front and one behind. Left wins
// if both flags are set.
int SevenSeg::FirstPosition() const {
    int n = CharacterCount();
    if (IsLeft()) return 0;
    if (IsRight()) return positions_ - n;
    return FloorHalf(positions_ - n);
}

void SevenSeg::draw() {
    int first = FirstPosition();
    draw_box();
    int dx = Fl::box_dx(box()), dy = Fl::box_dy(box()), dw = Fl::box_dw(box()), dh = Fl::box_dh(box());
    // Grid lines lie 4 pixels apart and come before the characters, so the bars cover them.
    if (grid_) {
        fl_color(gridColor_);
        for (int k = 4; k < h() - dh; k += 4) fl_line(x() + dx, y() + dy + k, x() + dx + w() - dw, y() + dy + k);
        for (int k = 4; k < w() - dw; k += 4) fl_line(x() + dx + k, y() + dy, x() + dx + k, y() + dy + h() - dh);
    }
    if (positions_ <= 0 || digitWidth_ <= 0) return;
    fl_color(active_r() ? foreground_ : Dimmed(foreground_));
    // Set after the colour, because on Windows FLTK's line style is tied to the colour current at
    // the time.
    fl_line_style(FL_SOLID | FL_CAP_ROUND, barWidth_);
    // Cells of a count set by hand may lie outside the widget: never draw there.
    fl_push_clip(x(), y(), w(), h());
    int i = 0;
    for (const char* p = text_.c_str(); *p; ++i) {
        int len = fl_utf8len1(*p);
        if (len <= 0) len = 1;
        int position = first + i;
        // A character of several bytes is one that has no pattern.
        if (position >= 0 && position < positions_) DrawCharacter(position, len == 1 ? *p : 0x80);
        p += len;
    }
    fl_pop_clip();
    // The line style is shared drawing state; left thick, it would carry over to whatever is drawn
    // next.
    fl_line_style(FL_SOLID, 1);
}

void SevenSeg::DrawCharacter(int position, unsigned char c) {
    long left = long(x()) + 4 + long(position) * digitWidth_;
    // A large count set by hand can place a cell far to the right. Giving up here, before
    // narrowing to int, leaves room for sums such as X + W.
    if (left > INT_MAX / 2) return;
    int X = int(left), Y = y() + 4, W = digitWidth_, H = h() - 8;
    int b = barWidth_;
    // Cuts the round line ends at the cell's edge, so thick bars do not spill into the neighbours.
    fl_push_clip(X, Y, W, H);
    // L and R end the horizontal bars, Xm is the centre line, U1 to U2 the upper half and D1 to D2
    // the lower. For a 16 by 32 cell at 0, 0 with bars of 2: L 5, R 11, Xm 7, U 4 to 15, D 18 to
    // 29.
    int L = X + 2 * b + 1, R = X + W - 2 * b - 1;
    int Xm = X + FloorHalf(W - b);
    int U1 = Y + 3 * b / 2 + 1, U2 = U1 + H / 2 - 2 * b - 1;
    int D1 = Y + (H + b) / 2 + 1, D2 = D1 + H / 2 - 2 * b - 1;
    int pattern = Pattern(c);
    if (c == '.') {
        // Two strokes side by side make a square dot: with H 32 and b 2 they lie 27 and 29 below
        // Y. The loop ends because the bar width is at least 1.
        for (int t = Y + H - 2 * b - 1; t < Y + H - 1; t += b) fl_line(Xm, t, Xm + 2 * b, t);
    } else {
        for (int s = 0; s < kSegments; ++s) {
            if (!(pattern & segment_bits[s])) continue;
            switch (s) {
                case kA: fl_line(L, Y + b, R, Y + b); break;
                case kB: fl_line(X + W - b, U1, X + W - b, U2); break;
                case kC: fl_line(X + W - b, D1, X + W - b, D2); break;
                case kD: fl_line(L, Y + H - b, R, Y + H - b); break;
                case kE: fl_line(X + b, D1, X + b, D2); break;
                case kF: fl_line(X + b, U1, X + b, U2); break;
                case kG: fl_line(L, Y + (H - b / 2) / 2, R, Y + (H - b / 2) / 2); break;
                // h and i share one stroke, the upper centre bar.
                case kH:
                case kI: fl_line(Xm, U1, Xm, U2); break;
                case kJ: fl_line(Xm, D1, Xm, D2); break;
                case kK: fl_line(L, Y + b, Xm, Y + H / 2 - b - 1); break;
                case kL: fl_line(X + W - b, Y + 2 * b, Xm + 1, Y + H / 2 - 1); break;
                case kM: fl_line(Xm, D1, X + b, Y + H - 2 * b - 1); break;
                case kN: fl_line(Xm, D1, R, Y + H - b); break;
                default: break;
            }
        }
    }
    fl_pop_clip();
}

// ---- The widget object ----------------------------------------------------------

namespace {

using Side = LcdSide;
// The index of the "characters" row in lcd_options, counted from 0. Moving or inserting rows above
// it means changing this number.
enum { kCharactersRow = 4 };

// Each row holds the option's names, its default text, a setter and a getter; the empty name ends
// the table.
const KindOption<Side> lcd_options[] = {
    {"value,text", "", [](Side& s, const char* t) { s.value(t); },
     [](Side& s, DynamicString&) { return s.value(); }},
    {"lcdcolor,ledcolor,lc", "black", [](Side& s, const char* t) { s.foreground(GetColor(t)); },
     [](Side& s, DynamicString&) { return GetColorName(s.foreground()); }},
    {"decimalpoint,dp", "none", [](Side& s, const char* t) { s.dp(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.dp()); }},
    {"barwidth,bw", "2", [](Side& s, const char* t) { s.bar_width(atoi(t)); },
     [](Side& s, DynamicString& r) { return r.Set("%d", s.bar_width()); }},
    // Applied on configure only (SetTableOption): at creation the count
    // follows the size.
    {"characters", "auto", nullptr, [](Side& s, DynamicString& r) { return r.Set("%d", s.Positions()); }},
    {"grid,g", "true", [](Side& s, const char* t) { s.grid(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.grid()); }},
    {"grid_color,gridcolor,gc", "gray80", [](Side& s, const char* t) { s.grid_color(GetColor(t)); },
     [](Side& s, DynamicString&) { return GetColorName(s.grid_color()); }},
    {""},
};

}  // namespace

LcdWidget::LcdWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetKind(interp, registry, path, StandardWidgetCommand, lcd_options) {
    width = 140;
    height = 40;
    SetClass("Lcd,SevenSeg");
}

int LcdWidget::SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) {
    int r = WidgetKind::SetTableOption(table, entry, name, value);
    // Row numbers repeat between tables, so the table is compared as well as the entry. The base
    // class handles the option first, and its result is returned whatever happens here.
    if (table.names == OptionNames() && entry == kCharactersRow && value) {
        if (SevenSeg* lcd = Fltk()) {
            if (lcd->Positions(atoi(value))) lcd->redraw();
        }
    }
    return r;
}

int LcdCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<LcdWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
