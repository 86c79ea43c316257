// The GelTabs command: the tinted pieces, the strip and its events.
#include "containers/geltabs.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/brennic.h"
#include "core/widget.h"

namespace brennic {

// ---- Blends -----------------------------------------------------------------------

namespace {

constexpr float kToUnit = 1.0f / 255.0f;

// The limits are applied before the cast, which is undefined for a float outside the byte range.
// The fraction is dropped: 0.5 becomes 127.
unsigned char ToByte(float v) {
    float b = v * 255.0f;
    return static_cast<unsigned char>(b < 0 ? 0 : b > 255 ? 255 : b);
}

void rgb2hsv(float r, float g, float b, float& h, float& s, float& v) {
    float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    float d = mx - mn;
    v = mx;
    s = mx > 0 ? d / mx : 0;
    if (d <= 0) {
        h = 0;
    } else if (mx == r) {
        // fmod keeps the sign, so a red leaning to blue is negative until the last line adds 360:
        // (1, 0, 0.5) gives -30 and then 330.
        h = 60.0f * std::fmod((g - b) / d, 6.0f);
    } else if (mx == g) {
        h = 60.0f * ((b - r) / d + 2.0f);
    } else {
        h = 60.0f * ((r - g) / d + 4.0f);
    }
    if (h < 0) h += 360.0f;
}

// c is the span between the largest and smallest component, x the second part and m the lift added
// to all three. Hue 210 with s and v at 1 gives hp 3.5 and x 0.5, so the result is (0, 0.5, 1).
void hsv2rgb(float h, float s, float v, float& r, float& g, float& b) {
    float c = v * s;
    float hp = std::fmod(h, 360.0f) / 60.0f;
    float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
    float m = v - c;
    float rr = 0, gg = 0, bb = 0;
    if (hp < 1) {
        rr = c, gg = x;
    } else if (hp < 2) {
        rr = x, gg = c;
    } else if (hp < 3) {
        gg = c, bb = x;
    } else if (hp < 4) {
        gg = x, bb = c;
    } else if (hp < 5) {
        rr = x, bb = c;
    } else {
        rr = c, bb = x;
    }
    r = rr + m, g = gg + m, b = bb + m;
}

}  // namespace

// x weighs the entry and 1 - x the tint, but they are joined as a root of squares. At 0.5, entry
// 200 and tint 100 give 111, not the mean of 150.
void blend_by_quadratic(unsigned char* entry, unsigned char* tint, float x) {
    for (int k = 0; k < 3; ++k) {
        double a = x * entry[k], b = (1 - x) * tint[k];
        double v = std::sqrt(a * a + b * b);
        entry[k] = static_cast<unsigned char>(v > 255 ? 255 : v);
    }
}

// The entry keeps its hue and takes saturation and value from the tint; the weight plays no part.
void blend_by_hue(unsigned char* entry, unsigned char* tint, float) {
    float eh, es, ev, th, ts, tv;
    rgb2hsv(entry[0] * kToUnit, entry[1] * kToUnit, entry[2] * kToUnit, eh, es, ev);
    rgb2hsv(tint[0] * kToUnit, tint[1] * kToUnit, tint[2] * kToUnit, th, ts, tv);
    float r, g, b;
    hsv2rgb(eh, ts, tv, r, g, b);
    entry[0] = ToByte(r), entry[1] = ToByte(g), entry[2] = ToByte(b);
}

// The tint is shifted by the difference in average brightness. Tint (100, 150, 200), average 150,
// on a grey entry of 200 becomes (150, 200, 250); on 250 the blue would reach 300 and is held at
// 255. Both averages are taken before the loop overwrites the entry.
void blend_by_luminance(unsigned char* entry, unsigned char* tint, float) {
    int le = (entry[0] + entry[1] + entry[2]) / 3;
    int lt = (tint[0] + tint[1] + tint[2]) / 3;
    for (int k = 0; k < 3; ++k) entry[k] = static_cast<unsigned char>(std::clamp(le + tint[k] - lt, 0, 255));
}

ColorPixmap::ColorPixmap(const char* const* xpm, Fl_Color colour, float weight, int method)
    : fltkx::BlendPixmap(xpm) {
    switch (method) {
    case QUADRATIC:
        blend_function(blend_by_quadratic);
        break;
    case HUE:
        blend_function(blend_by_hue);
        break;
    case LUMINANCE:
        blend_function(blend_by_luminance);
        break;
    default:
        break;
    }
    fltkx::BlendPixmap::color_average(colour, weight);
}

// ---- Pieces -----------------------------------------------------------------------

namespace {

// The grey of each row of a tab, top to bottom; the first and last rows are
// the outline.
const char* const gel_rows[kGelStripHeight] = {
    "5A5A5A", "FAFAFA", "F9F9F9", "F4F4F4", "EDEDED", "E3E3E3", "D7D7D7", "CFCFCF", "C8C8C8", "C2C2C2", "BFBFBF",
    "C1C1C1", "C5C5C5", "CACACA", "D2D2D2", "DCDCDC", "E4E4E4", "EAEAEA", "EBEBEB", "EDEDED", "5A5A5A",
};

// The pointers refer to text held in lines, so lines must not change once they are filled. Moving
// a PieceData keeps them valid, because the vector's storage moves along; a copy would still point
// into the original's strings.
struct PieceData {
    std::vector<std::string> lines;
    std::vector<const char*> pointers;
};

// The XPM lines of a piece: key ' ' transparent, '#' the outline, 'S' the
// separator, 'a' onwards the greys of rows 1 to 19.
PieceData MakePiece(GelPiece piece) {
    PieceData d;
    // 5 wide, 21 high, 22 colours, 1 character per pixel. The colours are the three below plus the
    // greys of 19 rows, so a change to the row count has to be made here too.
    d.lines.push_back("5 21 22 1");
    d.lines.push_back("  c None");
    d.lines.push_back("# c #5A5A5A");
    d.lines.push_back("S c #8C8C8C");
    // The keys run from 'a' for row 1 to 's' for row 19; the separator's capital 'S' is a
    // different key.
    for (int r = 1; r < kGelStripHeight - 1; ++r)
        d.lines.push_back(std::string(1, static_cast<char>('a' + r - 1)) + " c #" + gel_rows[r]);
    for (int r = 0; r < kGelStripHeight; ++r) {
        bool edge = r == 0 || r == kGelStripHeight - 1;
        char g = edge ? '#' : static_cast<char>('a' + r - 1);
        std::string row(5, g);
        // Edge rows are tested first, so the corner branches apply to rows 1 and 19. An end piece
        // has two clear pixels in an edge row and one in the next, which rounds the corner.
        bool corner = r <= 1 || r >= kGelStripHeight - 2;
        switch (piece) {
        case GEL_LEFT_END:
            if (edge)
                row = "  ###";
            else if (corner)
                row = std::string(" #") + std::string(3, g);
            else
                row[0] = '#';
            break;
        case GEL_RIGHT_END:
            if (edge)
                row = "###  ";
            else if (corner)
                row = std::string(3, g) + "# ";
            else
                row[4] = '#';
            break;
        case GEL_SEPARATOR:
            if (!edge) row[4] = 'S';
            break;
        case GEL_MIDDLE:
            break;
        }
        d.lines.push_back(row);
    }
    // Collected after the last push_back, because a growing vector relocates its strings, and
    // short ones may hold their text inside the object.
    for (const std::string& line : d.lines) d.pointers.push_back(line.c_str());
    d.pointers.push_back(nullptr);
    return d;
}

}  // namespace

const char* const* GelPieceData(GelPiece piece) {
    // Built once, on the first call, and kept until the program ends, so the pointers handed out
    // stay valid. The order has to match the values of GelPiece, which is the index.
    static const PieceData pieces[4] = {MakePiece(GEL_LEFT_END), MakePiece(GEL_MIDDLE), MakePiece(GEL_RIGHT_END),
                                        MakePiece(GEL_SEPARATOR)};
    return pieces[piece].pointers.data();
}

// ---- Strip geometry -----------------------------------------------------------------

GelStrip GelStripArea(int y, int h, const std::vector<std::pair<int, int>>& children) {
    // H shrinks to the gap above the highest child and bottom grows to the lowest edge. The larger
    // gap gets the strip, a tie goes to the top. With y 0 and h 200, a page from 40 to 200 gives H
    // 21 and Y 10; one from 0 to 160 gives H -21 and Y 168.
    int H = h;
    int bottom = y;
    for (const auto& [top, low] : children) {
        if (top < y + H) H = top - y;
        if (low > bottom) bottom = low;
    }
    int room = y + h - bottom;
    GelStrip s{};
    if (room > H)
        s.H = room > 0 ? -kGelStripHeight : 0;
    else
        s.H = H > 0 ? kGelStripHeight : 0;
    s.Y = s.H < 0 ? y + h - 32 : y + 10;
    return s;
}

int GelPositions(int x, int w, const std::vector<int>& labelWidths, std::vector<int>& p, std::vector<int>& wp) {
    size_t n = labelWidths.size();
    // One more entry than tabs, so p[i] and p[i + 1] bound tab i. Labels of 40 and 60 in a width
    // of 300 from x 0 make tabs of 60 and 80, with p at 80, 140 and 220. A strip too wide for the
    // group starts at x and runs off the right.
    p.assign(n + 1, 0);
    wp.assign(n + 1, 0);
    int total = 0;
    for (size_t i = 0; i < n; ++i) {
        wp[i] = labelWidths[i] + 20;
        total += wp[i];
    }
    p[0] = w < total ? x : x + w / 2 - total / 2;
    for (size_t i = 0; i < n; ++i) p[i + 1] = p[i] + wp[i];
    return total;
}

// ---- Fl_Gel_Tabs ----------------------------------------------------------------------

Fl_Gel_Tabs::Fl_Gel_Tabs(int x, int y, int w, int h, const char* label) : fltkx::TabGroup(x, y, w, h, label) {}

GelStrip Fl_Gel_Tabs::Strip() {
    std::vector<std::pair<int, int>> pages;
    for (int i = 0; i < children(); ++i) pages.emplace_back(child(i)->y(), child(i)->y() + child(i)->h());
    return GelStripArea(y(), h(), pages);
}

int Fl_Gel_Tabs::Positions(std::vector<int>& p, std::vector<int>& wp) {
    std::vector<int> widths;
    // 0 is also returned when no child is visible, so draw asks value() before it paints a tab as
    // selected.
    int selected = 0;
    for (int i = 0; i < children(); ++i) {
        int lw = 0, lh = 0;
        child(i)->measure_label(lw, lh);
        widths.push_back(lw);
        if (child(i)->visible()) selected = i;
    }
    GelPositions(x(), w(), widths, p, wp);
    return selected;
}

Fl_Widget* Fl_Gel_Tabs::which(int ex, int ey) {
    GelStrip s = Strip();
    if (ey < s.Y || ey > s.Y + kGelStripHeight || ex < x()) return nullptr;
    std::vector<int> p, wp;
    Positions(p, wp);
    // Left of a centred strip is no tab either.
    if (children() == 0 || ex < p[0]) return nullptr;
    // The test is strict, so a position exactly on a boundary belongs to the tab that starts
    // there.
    for (int i = 0; i < children(); ++i)
        if (ex < p[static_cast<size_t>(i) + 1]) return child(i);
    return nullptr;
}

void Fl_Gel_Tabs::DrawTabBox(int tx, int ty, int tw, int th, bool selected, bool first, bool last) {
    Fl_Color tint = selected ? selection_color() : color();
    const float weight = 0.66f;
    ColorPixmap left(GelPieceData(GEL_LEFT_END), tint, weight, ColorPixmap::LUMINANCE);
    ColorPixmap middle(GelPieceData(GEL_MIDDLE), tint, weight, ColorPixmap::LUMINANCE);
    ColorPixmap right(GelPieceData(GEL_RIGHT_END), tint, weight, ColorPixmap::LUMINANCE);
    ColorPixmap separator(GelPieceData(GEL_SEPARATOR), tint, weight, ColorPixmap::LUMINANCE);
    int slice = middle.w(), rightW = right.w();
    // A slice of 0 would keep the loop below from advancing.
    if (slice <= 0) return;
    if (first) {
        left.draw(tx, ty);
    } else {
        middle.draw(tx, ty);
        middle.draw(tx + slice, ty);
    }
    // The slices need not divide the width evenly; the clip cuts the last one where the closing
    // piece begins, so nothing shows through its clear corner.
    fl_push_clip(tx, ty, std::max(0, tw - rightW), th);
    for (int sx = tx + left.w(); sx <= tx + tw - rightW; sx += slice) middle.draw(sx, ty);
    fl_pop_clip();
    (last ? right : separator).draw(tx + tw - rightW, ty);
}

void Fl_Gel_Tabs::DrawTab(int i, const std::vector<int>& p, const std::vector<int>& wp, int Y, bool selected) {
    size_t k = static_cast<size_t>(i);
    Fl_Widget* o = child(i);
    DrawTabBox(p[k], Y, wp[k], kGelStripHeight, selected, i == 0, i == children() - 1);
    o->draw_label(p[k], Y + 1, wp[k], kGelStripHeight, FL_ALIGN_CENTER);
    if (Fl::focus() == this && o->visible()) {
        if (i == 0)
            draw_focus(box(), p[k] + 4, Y, wp[k] - 6, kGelStripHeight);
        else
            draw_focus(box(), p[k], Y, wp[k] - 2, kGelStripHeight);
    }
}

void Fl_Gel_Tabs::draw() {
    Fl_Widget* v = value();
    GelStrip s = Strip();
    if (damage() & FL_DAMAGE_ALL) {
        // The box leaves out the strip's height, but a strip at the top starts 10 down and so
        // overlaps the box by 10. The tabs are painted afterwards, on top.
        draw_box(box(), x(), s.H >= 0 ? y() + s.H : y(), w(), h() - std::abs(s.H), v ? v->color() : color());
        if (v) draw_child(*v);
    } else if (v) {
        update_child(*v);
    }
    if (!(damage() & (FL_DAMAGE_ALL | FL_DAMAGE_SCROLL)) || children() == 0) return;
    std::vector<int> p, wp;
    int selected = Positions(p, wp);
    fl_push_clip(x(), y(), w(), h());
    // Drawn from both ends towards the selected tab, which comes last so that nothing painted for
    // its neighbours covers it.
    for (int i = 0; i < selected; ++i) DrawTab(i, p, wp, s.Y, false);
    for (int i = children() - 1; i > selected; --i) DrawTab(i, p, wp, s.Y, false);
    if (v) DrawTab(selected, p, wp, s.Y, true);
    fl_pop_clip();
}

int Fl_Gel_Tabs::handle(int event) {
    switch (event) {
    case FL_PUSH: {
        GelStrip s = Strip();
        // A push on the page side of the strip belongs to the children. Others fall through and
        // are taken, and which() decides whether a tab is hit.
        if (s.H >= 0 ? Fl::event_y() > s.Y + kGelStripHeight : Fl::event_y() < s.Y) return Fl_Group::handle(event);
    }
        [[fallthrough]];
    case FL_DRAG:
        push(which(Fl::event_x(), Fl::event_y()));
        return 1;
    case FL_RELEASE: {
        push(nullptr);
        Fl_Widget* o = which(Fl::event_x(), Fl::event_y());
        // The callback's script may destroy the group.
        Fl_Widget_Tracker self(this);
        if (o && value(o)) {
            set_changed();
            do_callback();
            if (self.deleted()) return 1;
        }
        if (Fl::visible_focus() && Fl::focus() != this) Fl::focus(this);
        return 1;
    }
    case FL_FOCUS:
    case FL_UNFOCUS:
        if (Fl::visible_focus() &&
            (Fl::event() == FL_RELEASE || Fl::event() == FL_SHORTCUT || Fl::event() == FL_KEYBOARD)) {
            damage(FL_DAMAGE_SCROLL, x(), Strip().Y, w(), kGelStripHeight);
            return 1;
        }
        return Fl_Group::handle(event);
    case FL_KEYBOARD: {
        int n = children();
        // Ends as the index of the first visible child, or n if there is none: Left then takes the
        // last tab, while Right declines the key.
        int shown = 0;
        while (shown < n && !child(shown)->visible()) ++shown;
        switch (Fl::event_key()) {
        case FL_Left:
            if (n == 0 || child(0)->visible()) return 0;
            value(child(shown == n ? n - 1 : shown - 1));
            set_changed();
            do_callback();
            return 1;
        case FL_Right:
            if (n == 0 || child(n - 1)->visible() || shown == n) return 0;
            value(child(shown + 1));
            set_changed();
            do_callback();
            return 1;
        case FL_Up:
        case FL_Down: {
            bool below = Strip().H < 0;
            // The key must point from the strip to the page: Down with the strip on top, Up with
            // it at the bottom. The opposite key is declined.
            if ((Fl::event_key() == FL_Up) != below) return 0;
            redraw();
            return Fl_Group::handle(FL_FOCUS);
        }
        default:
            return Fl_Group::handle(event);
        }
    }
    default:
        return Fl_Group::handle(event);
    }
}

// ---- GelTabs ----------------------------------------------------------------------------

GelTabs::GelTabs(int x, int y, int w, int h, const char* label) : Fl_Gel_Tabs(x, y, w, h, label) {}

void GelTabs::draw() {
    // The pages are placed first because the base draw works out the strip's side from their
    // positions.
    if (AutoLayout()) {
        Fl_Boxtype b = box();
        ComputeLayout(array(), children(), x() + Fl::box_dx(b), y() + Fl::box_dy(b) + (TabsBelowChildren() ? 0 : 10),
                      w() - Fl::box_dw(b), h() - Fl::box_dh(b) - 30);
    }
    Fl_Gel_Tabs::draw();
}

// ---- The GelTabs command ---------------------------------------------------------------

namespace {

using Rows = TabRows<GelTabsSide>;

// The strip has one look and one layout: the tab style and tab layout are
// kept but read as nothing.
const KindOption<GelTabsSide> geltabs_options[] = {
    {kTabActiveNames, "1", Rows::Active, Rows::ReadActive},
    {kTabCountNames, "", nullptr, Rows::ReadCount},
    {kTabAutoNames, "1", Rows::Auto, Rows::ReadAuto},
    {kTabListNames, "", nullptr, Rows::ReadList},
    {kTabActiveLabelNames, "", nullptr, Rows::ReadActiveLabel},
    {kTabBelowNames, "1", Rows::SetBelow, Rows::ReadTabsBelow},
    {kTabStyleNames, "new", nullptr, Rows::Empty},
    {kTabLayoutNames, "none", nullptr, Rows::Empty},
    {kTabActiveNameNames, "", nullptr, Rows::ReadActiveName},
    {""},
};

const CommandEntry geltabs_commands[] = {
    configure_row,
    cget_row,
    {"which,whichtab,haslabel", WhichTabCommand<GelTabsSide>, 1},
    {"tablabel,getlabel,label", TabLabelCommand<GelTabsSide>, 1},
};

}  // namespace

GelTabsWidget::GelTabsWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : TabsKind(interp, registry, path, GelTabsWidgetCommand, geltabs_options) {
    SetClass("GelTabs,Tabs");
}

int GelTabsWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    // The command table has no closing empty entry like the option table, so its size is passed
    // along.
    return DispatchWidgetCommand(clientData, interp, argc, argv, geltabs_commands, TableSize(geltabs_commands));
}

int GelTabsCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<GelTabsWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
