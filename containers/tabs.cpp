// Layout of the tab containers and the Tabs command.
#include "containers/tabs.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/brennic.h"
#include "core/widget.h"

namespace brennic {

namespace {

// Turns option words into layout flags, applies them to page rectangles and tab widths, and serves
// the Tabs command on top of that. Tabs::draw() fits the pages before the base group draws them.
// Tabs::tab_positions() lets the base compute plain tabs and then reshapes them with
// ApplyTabsLayout; TabAt uses the same positions, so the mouse hits what is laid out. The tab
// found by handle() is kept in hovered_, which draw_tab reads to paint the highlight.
const char* const fill_method_names[] = {
    "none", "center,centered", "horizontal,x", "vertical,y", "left", "right", "top", "bottom", "fill,both,fit", "",
};
// Parallel to fill_method_names: the row found there indexes this table, so both must keep the
// same order. The empty name ends the name table only and has no flag here.
const unsigned fill_methods[] = {FILL_NONE,  FILL_CENTER, FILL_HORIZONTAL, FILL_VERTICAL, FILL_LEFT,
                                 FILL_RIGHT, FILL_TOP,    FILL_BOTTOM,     FILL_FIT};

const char* const tab_layout_options[] = {"none", "equal", "fill", "center", ""};
// Also matched by row with the names above it.
const int tab_layout_flags[] = {TABS_NONE, TABS_EQUAL, TABS_FILL, TABS_CENTER};

// Calls f with every comma-separated word of the text.
template <class F> void ForEachWord(const char* text, F f) {
    if (!text) return;
    std::string word;
    for (const char* c = text;; ++c) {
        // The closing null ends a word just as a comma does, so the last word is not lost. Empty
        // words are skipped: "a,,b" gives a and b. Blanks are not trimmed and stay part of the
        // word.
        if (*c == ',' || !*c) {
            if (!word.empty()) f(word.c_str());
            word.clear();
            if (!*c) break;
        } else {
            word += *c;
        }
    }
}

}  // namespace

// ---- Names ----------------------------------------------------------------------

unsigned FillMethod(const char* names) {
    unsigned flags = 0;
    ForEachWord(names, [&](const char* word) {
        int row = FindOption(word, fill_method_names);
        // "none" is row 0 and adds 0, so here it clears nothing: "left,none" still gives
        // FILL_LEFT.
        if (row >= 0) flags |= fill_methods[row];
    });
    return flags;
}

std::string FillMethodName(unsigned flags) {
    std::string names;
    // Starts at row 1, because the flag of row 0 is 0 and could never test as set. Flags 9 (1 + 8)
    // give "center,left".
    for (size_t row = 1; *fill_method_names[row]; ++row) {
        if (!(flags & fill_methods[row])) continue;
        if (!names.empty()) names += ',';
        names += FirstName(fill_method_names[row]);
    }
    return names.empty() ? FirstName(fill_method_names[0]) : names;
}

int GetTabsLayout(const char* names) {
    int flags = 0;
    ForEachWord(names, [&](const char* word) {
        int row = FindOption(word, tab_layout_options);
        // Unlike in FillMethod, "none" wipes the words before it: "equal,none,fill" leaves only
        // TABS_FILL.
        if (row == 0)
            flags = 0;
        else if (row > 0)
            flags |= tab_layout_flags[row];
    });
    return flags;
}

std::string TabsLayoutName(int flags) {
    std::string names;
    for (size_t row = 1; *tab_layout_options[row]; ++row) {
        if (!(flags & tab_layout_flags[row])) continue;
        if (!names.empty()) names += ',';
        names += tab_layout_options[row];
    }
    return names.empty() ? std::string("none") : names;
}

// The length test is needed because the comparison looks at three characters only and would accept
// "newer". A null text counts as old.
int GetTabStyle(const char* text) { return (text && strlen(text) == 3 && Tcl_UtfNcasecmp(text, "new", 3) == 0) ? 0 : 1; }
const char* GetTabStyleName(int type) { return type ? "old" : "new"; }

// ---- Rectangles -------------------------------------------------------------------

LayoutRect AdjustRect(unsigned flags, LayoutRect child, LayoutRect area) {
    LayoutRect r = child;
    if (flags & FILL_CENTER) {
        // A child larger than the area starts at the area's edge instead of before it. A child 100
        // wide in an area at x = 10, 300 wide, goes to 10 + 100 = 110.
        r.x = area.x + std::max(0, (area.w - child.w) / 2);
        r.y = area.y + std::max(0, (area.h - child.h) / 2);
    }
    // The stretches come before the right and bottom alignment, which subtract the final r.w and
    // r.h. The same child aligned right goes to 10 + 300 - 100 = 210.
    if (flags & FILL_HORIZONTAL) r.w = area.w;
    if (flags & FILL_VERTICAL) r.h = area.h;
    if (flags & FILL_LEFT) r.x = area.x;
    if (flags & FILL_RIGHT) r.x = area.x + area.w - r.w;
    if (flags & FILL_TOP) r.y = area.y;
    if (flags & FILL_BOTTOM) r.y = area.y + area.h - r.h;
    // Overrides all that the other flags did.
    if (flags & FILL_FIT) r = area;
    return r;
}

LayoutRect AdjustTabRect(unsigned flags, bool tabsBelow, int strip, LayoutRect child, LayoutRect area) {
    LayoutRect r = AdjustRect(flags, child, area);
    if (tabsBelow) {
        if (r.y != area.y) r.y = area.y;
    } else if (r.y == area.y) {
        // Only y moves and the height stays, so the caller must already have taken the strip off
        // the area's height. Tabs::draw() does: an area 220 high is passed as 200, and a fitted
        // page then runs from 20 to 220.
        r.y = area.y + strip;
    }
    return r;
}

void ApplyTabsLayout(int flags, int W, int n, int widest, int* p, int* wp) {
    if (n <= 0) return;
    bool center = flags & TABS_CENTER;
    if (flags & TABS_EQUAL) {
        int tab = widest;
        // Tabs as wide as the widest label are kept while they fit, unless they must fill the
        // strip. Four tabs with a widest label of 90 need 360; in a strip of 300 each gets 75.
        if (static_cast<long>(n) * tab > W || (flags & TABS_FILL)) tab = roundit(static_cast<double>(W) / n);
        p[0] = 0;
        for (int i = 0; i < n; ++i) {
            wp[i] = tab;
            p[i + 1] = p[i] + tab;
        }
        if (flags & TABS_FILL) {
            // Rounding up may leave the last tab less than nothing.
            wp[n - 1] = std::max(0, W - p[n - 1]);
            p[n] = p[n - 1] + wp[n - 1];
        }
    } else if (flags & TABS_FILL) {
        // Without TABS_EQUAL only the last tab changes. If it starts at 130 in a strip of 300, it
        // becomes 170 wide and p[n] is 300. Nothing is left to centre, hence the return.
        wp[n - 1] = std::max(0, W - p[n - 1]);
        p[n] = p[n - 1] + wp[n - 1];
        return;
    }
    if (!center) return;
    long sum = 0;
    for (int i = 0; i < n; ++i) sum += wp[i];
    // Equal tabs that also fill the strip end here too, since their widths add up to at least W.
    if (sum >= W) return;
    // Half the free room goes in front: three tabs of 60 in 300 leave 120, so with p[0] at 0 the
    // edges become 60, 120, 180 and 240. The later edges are rebuilt from the widths, so each tab
    // starts where the one before it ends.
    p[0] += static_cast<int>((W - sum) / 2);
    for (int i = 0; i < n; ++i) p[i + 1] = p[i] + wp[i];
}

// ---- Layout mix-ins -----------------------------------------------------------------

void WidgetLayout::AdjustChild(Fl_Widget* child, int x, int y, int w, int h) {
    LayoutRect now{child->x(), child->y(), child->w(), child->h()};
    LayoutRect r = AdjustRect(fill_, now, LayoutRect{x, y, w, h});
    if (!(r == now)) child->resize(r.x, r.y, r.w, r.h);
}

int WidgetLayout::ComputeLayout(Fl_Widget* const* children, int count, int x, int y, int w, int h) {
    for (int i = 0; i < count; ++i) AdjustChild(children[i], x, y, w, h);
    return count;
}

int TabWidgetLayout::ComputeLayout(Fl_Widget* const* children, int count, int x, int y, int w, int h) {
    for (int i = 0; i < count; ++i) {
        Fl_Widget* child = children[i];
        LayoutRect now{child->x(), child->y(), child->w(), child->h()};
        LayoutRect r = AdjustTabRect(AutoLayout(), below_, kStrip, now, LayoutRect{x, y, w, h});
        // The layout runs on every draw with auto layout on, so a page that is already in place is
        // not resized again.
        if (!(r == now)) child->resize(r.x, r.y, r.w, r.h);
    }
    return count;
}

// ---- Tabs ---------------------------------------------------------------------------

Tabs::Tabs(int x, int y, int w, int h, const char* label) : fltkx::TabGroup(x, y, w, h, label) {}

void Tabs::draw() {
    // With no fill flags the pages stay where they were put.
    if (AutoLayout()) {
        Fl_Boxtype b = box();
        ComputeLayout(array(), children(), x() + Fl::box_dx(b), y() + Fl::box_dy(b), w() - Fl::box_dw(b),
                      h() - Fl::box_dh(b) - kStrip);
    }
    fltkx::TabGroup::draw();
}

int Tabs::tab_positions(int* p, int* wp) {
    // The base fills p and wp first, as the rules below rework its plain layout. They move tabs
    // but never change which one is selected, so its answer is returned as it is.
    int selected = fltkx::TabGroup::tab_positions(p, wp);
    int n = children();
    if (n == 0 || !(layout_ & (TABS_EQUAL | TABS_FILL | TABS_CENTER))) return selected;
    int widest = 0;
    if (layout_ & TABS_EQUAL) {
        for (int i = 0; i < n; ++i) {
            // Zeroed because measuring reads the width as a wrapping limit; 0 sets none.
            int lw = 0, lh = 0;
            child(i)->measure_label(lw, lh);
            widest = std::max(widest, lw);
        }
    }
    ApplyTabsLayout(layout_, w(), n, widest, p, wp);
    if (layout_ & TABS_EQUAL) tabWidth_ = wp[0];
    return selected;
}

int Tabs::TabAt(int ex, int ey) {
    int n = children();
    int H = tab_height();
    if (n == 0 || H == 0) return -1;
    // The sign of H tells the side: positive for a strip on top, negative for one at the bottom.
    // With y = 100, h = 220 and H = -20 the strip covers 300 to 319.
    int top = H > 0 ? y() : y() + h() + H;
    if (ey < top || ey >= top + std::abs(H)) return -1;
    // One more entry than tabs, because p also holds the right edge of the last one. A point on a
    // shared edge belongs to the tab on its right.
    std::vector<int> p(static_cast<size_t>(n) + 1), wp(static_cast<size_t>(n) + 1);
    tab_positions(p.data(), wp.data());
    for (int i = 0; i < n; ++i)
        if (ex >= x() + p[static_cast<size_t>(i)] && ex < x() + p[static_cast<size_t>(i) + 1]) return i;
    return -1;
}

void Tabs::draw_tab(int x1, int x2, int W, int H, Fl_Widget* o, int place) {
    fltkx::TabGroup::draw_tab(x1, x2, W, H, o, place);
    // The index may be out of date, as pages can go between two mouse moves, so it is checked
    // against the current count before child() is called.
    if (hovered_ < 0 || hovered_ >= children() || child(hovered_) != o || H == 0) return;
    // The tab under the mouse: lighter than its plain look.
    Fl_Color c = place == fltkx::TAB_SELECTED ? fl_lighter(fl_lighter(o->selection_color()))
                                               : fl_lighter(selection_color());
    int th = std::abs(H);
    int ty = H > 0 ? y() : y() + h() - th;
    fl_push_clip(x1, ty, W, th);
    // A group without a box has box type 0; the thin raised box then keeps the highlight visible
    // as a tab.
    draw_box(box() ? box() : FL_THIN_UP_BOX, x1, ty, W, th, c);
    o->draw_label(x1, ty, W, th, FL_ALIGN_CENTER);
    fl_pop_clip();
}

int Tabs::handle(int event) {
    // The mouse may come in right over a tab.
    if (event == FL_MOVE || event == FL_ENTER) {
        int hit = TabAt(Fl::event_x(), Fl::event_y());
        // The strip is redrawn only when the tab under the mouse changes, not on every move. A
        // point off the tabs gives -1, which ends the highlight.
        if (hit != hovered_) {
            hovered_ = hit;
            damage_strip();
        }
    }
    return fltkx::TabGroup::handle(event);
}

// ---- Pages ------------------------------------------------------------------------

std::string ListTabs(Fl_Group& g) {
    std::string labels;
    for (int i = 0; i < g.children(); ++i) {
        // The blank depends on the position and not on the label, so an empty label still leaves
        // its mark: "A", "" and "C" give two blanks between A and C.
        if (i) labels += ' ';
        labels += LabelOf(g.child(i));
    }
    return labels;
}

std::string PagePath(WidgetBase* owner, Fl_Widget* page) {
    if (!owner || !page) return "";
    // The page is looked up by address in the owner's widget list; one that is not registered
    // there gives an empty path.
    WidgetBase* w = FindWidgetByAddress(owner->GetWidgetList(), page);
    return w ? w->GetName() : "";
}

// ---- The Tabs command -----------------------------------------------------------

namespace {

using Rows = TabRows<TabsSide>;

// The rows follow the order of TabOptionEntry and must be kept in step with it. Rows with a null
// setter hold values worked out from the pages.
const KindOption<TabsSide> tabs_options[] = {
    {kTabActiveNames, "1", Rows::Active, Rows::ReadActive},
    {kTabCountNames, "", nullptr, Rows::ReadCount},
    {kTabAutoNames, "1", Rows::Auto, Rows::ReadAuto},
    {kTabListNames, "", nullptr, Rows::ReadList},
    {kTabActiveLabelNames, "", nullptr, Rows::ReadActiveLabel},
    {kTabBelowNames, "1", Rows::SetBelow, Rows::ReadTabsBelow},
    {kTabStyleNames, "new", [](TabsSide& t, const char* v) { t.type(static_cast<uchar>(GetTabStyle(v))); },
     [](TabsSide& t, DynamicString&) { return GetTabStyleName(t.type()); }},
    {kTabLayoutNames, "none", [](TabsSide& t, const char* v) { t.TabsLayout(v); },
     [](TabsSide& t, DynamicString& r) { return Answer(r, t.TabsLayout()); }},
    {kTabActiveNameNames, "", nullptr, Rows::ReadActiveName},
    {""},
};

const CommandEntry tabs_commands[] = {
    configure_row,
    cget_row,
    {"which,whichtab,haslabel", WhichTabCommand<TabsSide>, 1},
    {"tablabel,getlabel,label", TabLabelCommand<TabsSide>, 1},
};

}  // namespace

TabsWidget::TabsWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : TabsKind(interp, registry, path, TabsWidgetCommand, tabs_options) {
    SetClass("Tabs");
}

int TabsWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    // The row count is passed along because tabs_commands, unlike the option table, has no closing
    // empty row.
    return DispatchWidgetCommand(clientData, interp, argc, argv, tabs_commands, TableSize(tabs_commands));
}

int TabsCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<TabsWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
