// The package's tab group: layout, hit test, the two tab looks and events.
#include "tabs.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <cstdlib>
#include <vector>

namespace brennic::fltkx {

namespace {

constexpr int kExtraSpace = 10;  // label width to tab width, squeezed width
constexpr int kOldGap = 2;       // between old-style tabs
constexpr int kSlope = 5;        // of old-style tabs

// The tab edges and widths of a group, sized for its children every time.
struct TabLayout {
    // Both vectors hold one entry more than there are children, because tab_positions also writes
    // the right end of the last tab to p[n].
    explicit TabLayout(TabGroup& group)
        : p(static_cast<size_t>(group.children()) + 1, 0), wp(static_cast<size_t>(group.children()) + 1, 0) {
        selected = group.tab_positions(p.data(), wp.data());
    }
    std::vector<int> p, wp;
    int selected;
};

}  // namespace

TabGroup::TabGroup(int x, int y, int w, int h, const char* label) : ::Fl_Group(x, y, w, h, label) {
    box(FL_THIN_UP_BOX);
    end();
}

// More than a getter: it repairs the children's visibility so that one page shows. draw() calls it
// first, so the layout measured afterwards finds that page as the selected one.
Fl_Widget* TabGroup::value() {
    Fl_Widget* v = nullptr;
    int n = children();
    for (int i = 0; i < n; ++i) {
        Fl_Widget* o = child(i);
        if (v)
            o->hide();
        else if (o->visible())
            v = o;
    }
    if (!v && n > 0) {
        v = child(n - 1);
        v->show();
    }
    return v;
}

int TabGroup::value(Fl_Widget* page) {
    if (!page || find(page) >= children()) return 0;
    int changed = 0;
    for (int i = 0; i < children(); ++i) {
        Fl_Widget* o = child(i);
        if (o == page) {
            if (!o->visible()) changed = 1;
            o->show();
        } else {
            o->hide();
        }
    }
    return changed;
}

// find() compares addresses only, so a page deleted since the press is not touched here, just no
// longer reported.
Fl_Widget* TabGroup::push() const { return (push_ && find(push_) < children()) ? push_ : nullptr; }

int TabGroup::push(Fl_Widget* page) {
    Fl_Widget* old = push();
    if (push_ == page) return 0;
    // The selected tab looks the same pushed or not, so sliding between it and empty space needs
    // no redraw. A tab of a hidden page does change its edges.
    if ((old && !old->visible()) || (page && !page->visible())) redraw();
    push_ = page;
    return 1;
}

// Lays the tabs out at their natural widths and squeezes them only when they exceed w(). In a
// group 100 wide, three boxed tabs with labels of 40 get widths of 50 and edges 0, 50, 100, 150;
// packing from the right turns these into 0, 40, 50, 100. With the first page selected the last
// loop makes them 0, 50, 90, 100: tab 0 shows in full, the others only in part.
int TabGroup::tab_positions(int* p, int* wp) {
    int n = children();
    int selected = 0;
    int gap = (type() & 0xff) ? kOldGap : 0;
    p[0] = 0;
    for (int i = 0; i < n; ++i) {
        Fl_Widget* o = child(i);
        if (o->visible()) selected = i;
        int wt = 0, ht = 0;
        o->measure_label(wt, ht);
        wp[i] = wt + kExtraSpace;
        p[i + 1] = p[i] + wp[i] + gap;
    }
    if (p[n] <= w()) return selected;
    // Too wide: pack the tabs against the right edge (the last one too, so
    // that its tab stays inside the group), then hold every left edge at 10
    // pixels a tab, then let the tabs right of the selected one follow their
    // neighbours.
    int r = w();
    p[n] = r;
    for (int i = n - 1; i >= 0; --i) {
        int l = r - wp[i];
        if (p[i + 1] < l) l = p[i + 1];
        if (p[i] <= l) break;
        p[i] = l;
        r -= kExtraSpace;
    }
    for (int i = 0; i < n; ++i) {
        if (p[i] >= kExtraSpace * i) break;
        // In a group 60 wide the same three tabs would start at -10, 0 and 10. They move to 0, 10
        // and 20, and each width is cut to 29 to end inside the group.
        p[i] = kExtraSpace * i;
        int most = w() - kExtraSpace * (n - i) - 1 - p[i];
        if (wp[i] > most) wp[i] = most;
    }
    // Runs downwards because each step reads the left neighbour's edge, which must still be the
    // packed one. Edges up to the selected tab stay as they are.
    for (int i = n; i > selected; --i) p[i] = p[i - 1] + wp[i - 1];
    return selected;
}

// Compares the room above the highest child with the room below the lowest and puts the strip
// where there is more. Take a thin box (inset 1, 2 in all) at y 0, 100 high: a page at y 20, 79
// high, leaves 19 above and 0 below, so 19; a page at y 1 of the same height gives -19. Hidden
// children count too, so switching pages does not move the strip.
int TabGroup::tab_height() {
    int dy = Fl::box_dy(box()), dh = Fl::box_dh(box());
    int H = h() - dh;
    int bottom = y() + dh;
    for (int i = 0; i < children(); ++i) {
        Fl_Widget* o = child(i);
        if (o->y() < y() + dy + H) H = o->y() - (y() + dy);
        if (o->y() + o->h() > bottom) bottom = o->y() + o->h();
    }
    int H2 = y() + dy + h() - dh - bottom;
    if (H < H2) return H2 > 0 ? -H2 : 0;
    return H >= 0 ? H : 0;
}

Fl_Widget* TabGroup::which(int ex, int ey) {
    int H = tab_height();
    if (H < 0) {
        if (ey > y() + h() || ey < y() + h() + H) return nullptr;
    } else {
        if (ey > y() + H || ey < y()) return nullptr;
    }
    if (ex < x()) return nullptr;
    TabLayout tabs(*this);
    for (int i = 0; i < children(); ++i)
        if (ex < x() + tabs.p[static_cast<size_t>(i) + 1]) return child(i);
    return nullptr;
}

void TabGroup::draw_tab(int x1, int x2, int W, int H, Fl_Widget* o, int place) {
    if (type() & 0xff)
        draw_old_tab(x1, x2, W, H, o, place);
    else
        draw_new_tab(x1, x2, W, H, o, place);
}

void TabGroup::draw() {
    Fl_Widget* v = value();
    int H = tab_height();
    if (damage() & FL_DAMAGE_ALL) {
        draw_box(box(), x(), y() + (H >= 0 ? H : 0), w(), h() - std::abs(H), v ? v->color() : color());
        if (v) draw_child(*v);
    } else if (v) {
        update_child(*v);
    }
    if (damage() & (FL_DAMAGE_SCROLL | FL_DAMAGE_ALL)) {
        TabLayout tabs(*this);
        const std::vector<int>& p = tabs.p;
        const std::vector<int>& wp = tabs.wp;
        int n = children();
        int selected = tabs.selected;
        draw_box(FL_FLAT_BOX, x(), H >= 0 ? y() : y() + h() + H, w(), std::abs(H), color());
        auto tab = [&](int i, int place) {
            size_t k = static_cast<size_t>(i);
            draw_tab(x() + p[k], x() + p[k + 1], wp[k], H, child(i), place);
        };
        // Painting goes from both ends towards the selected tab, which comes last, so a squeezed
        // tab is covered by its neighbour on the selected side.
        for (int i = 0; i < selected; ++i) tab(i, TAB_LEFT);
        for (int i = n - 1; i > selected; --i) tab(i, TAB_RIGHT);
        if (v) tab(selected, TAB_SELECTED);
    }
}

void TabGroup::draw_new_tab(int x1, int x2, int W, int H, Fl_Widget* o, int place) {
    Fl_Boxtype bt = box() ? box() : FL_THIN_UP_BOX;
    // Right of the selected tab it is the left part that gets covered. With edges 0, 50, 90, 100
    // the last tab is drawn from 50 to 100, and the tab painted next covers it up to 90. Left tabs
    // keep x1, and the clip cuts off their right part.
    if (place == TAB_RIGHT && x2 < x1 + W) x1 = x2 - W;
    Fl_Color c = selection_color();
    if (place == TAB_SELECTED) {
        c = o->selection_color();
        if (c == selection_color()) c = fl_lighter(c);
    }
    int ty = H >= 0 ? y() : y() + h() + H;
    int th = std::abs(H);
    fl_push_clip(x1, ty, x2 - x1, th);
    draw_box(bt, x1, ty, W, th, c);
    o->draw_label(x1, ty, W, th, FL_ALIGN_CENTER);
    if (Fl::focus() == this && o->visible()) draw_focus(bt, x1, ty, W, th);
    fl_pop_clip();
}

void TabGroup::draw_old_tab(int x1, int x2, int W, int H, Fl_Widget* o, int place) {
    if (x2 < x1 + W) {
        if (place == TAB_LEFT) {
            if (x1 + W < x2 + kSlope)
                x2 = x1 + W;
            else
                x2 += kSlope;
        } else {
            if (x1 + W < x2 + kSlope)
                x1 = x2 - W;
            else
                x1 -= kSlope;
        }
    }
    int sel = (place == TAB_SELECTED);
    bool pushed = o == push() && !sel;
    Fl_Color light = pushed ? FL_DARK3 : FL_LIGHT3;
    Fl_Color dark = pushed ? FL_LIGHT3 : FL_DARK3;
    int right = x() + w() - 1;
    fl_color(o->color());
    if (H >= 0) {
        int base = y() + H;
        // The selected tab is filled one pixel past the base line, so no line separates it from
        // its page; the line is drawn only to its left and right.
        fl_polygon(x1, base + sel, x1 + kSlope, y(), x2, y(), x2 + kSlope, base + sel);
        fl_color(light);
        fl_line(x1, base, x1 + kSlope, y(), x2, y());
        if (sel) {
            if (x1 > x()) fl_xyline(x(), base, x1);
            if (x2 + kSlope < right) fl_xyline(x2 + kSlope, base, right);
        }
        fl_color(dark);
        fl_line(x2, y(), x2 + kSlope, base);
    } else {
        int base = y() + h() + H;
        int edge = y() + h();
        fl_polygon(x1, base - sel, x1 + kSlope, edge, x2, edge, x2 + kSlope, base - sel);
        fl_color(dark);
        fl_line(x1 + kSlope, edge - 1, x2, edge - 1, x2 + kSlope, base);
        if (sel) {
            if (x1 > x()) fl_xyline(x(), base, x1);
            if (x2 + kSlope < right) fl_xyline(x2 + kSlope, base, right);
        }
        fl_color(light);
        fl_line(x1, base, x1 + kSlope, edge - 1);
    }
    // A width cut to 10 or less leaves no room for a label. Left tabs anchor the label at x1, the
    // others at their right end, which is the part that stays in sight.
    if (W > kExtraSpace) {
        int lx = (place == TAB_LEFT ? x1 : x2 - W) + kExtraSpace;
        int th = std::abs(H);
        o->draw_label(lx, y() + (H < 0 ? h() + H - 2 : 0), W - kExtraSpace, th + 3, FL_ALIGN_CENTER);
        if (Fl::focus() == this && o->visible())
            draw_focus(FL_FLAT_BOX, lx, H < 0 ? y() + h() + H + 1 : y() + 3, W - kExtraSpace, th - 3);
    }
}

void TabGroup::damage_strip() {
    int H = tab_height();
    int dy = Fl::box_dy(box());
    if (H >= 0)
        damage(FL_DAMAGE_SCROLL, x(), y(), w(), H + dy);
    else
        damage(FL_DAMAGE_SCROLL, x(), y() + h() - (dy - H), w(), dy - H);
}

int TabGroup::handle(int event) {
    switch (event) {
    case FL_PUSH: {
        int H = tab_height();
        if (H >= 0) {
            if (Fl::event_y() > y() + H) return Fl_Group::handle(event);
        } else {
            if (Fl::event_y() < y() + h() + H) return Fl_Group::handle(event);
        }
    }
        [[fallthrough]];
    case FL_DRAG:
    case FL_RELEASE: {
        Fl_Widget* o = which(Fl::event_x(), Fl::event_y());
        if (event != FL_RELEASE) {
            // Selection waits for the release. Dragging moves the pushed look from tab to tab, and
            // off the tabs the page is null, so a release there selects nothing.
            push(o);
            return 1;
        }
        push(nullptr);
        // The callback's script may destroy the group.
        Fl_Widget_Tracker self(this);
        if (o && value(o)) {
            do_callback();
            if (self.deleted()) return 1;
        }
        if (Fl::visible_focus() && Fl::focus() != this) {
            Fl::focus(this);
            damage_strip();
        }
        return 1;
    }
    case FL_FOCUS:
    case FL_UNFOCUS:
        if (!Fl::visible_focus()) return Fl_Group::handle(event);
        // Fl::event() is the event that led to the focus change. After a click on a tab or a key
        // the strip itself takes the focus; otherwise the group's own handling decides.
        if (Fl::event() == FL_RELEASE || Fl::event() == FL_SHORTCUT || Fl::event() == FL_KEYBOARD) {
            damage_strip();
            return 1;
        }
        return Fl_Group::handle(event);
    case FL_KEYBOARD: {
        int n = children();
        switch (Fl::event_key()) {
        case FL_Left: {
            if (n == 0 || child(0)->visible()) return 0;
            int i = 1;
            while (i < n && !child(i)->visible()) ++i;
            value(child(i - 1));
            do_callback();
            return 1;
        }
        case FL_Right: {
            if (n == 0 || child(n - 1)->visible()) return 0;
            int i = 0;
            while (i < n && !child(i)->visible()) ++i;
            // With no page visible there is nothing to step from. Past this test i + 1 is a child,
            // since the last page was found hidden above.
            if (i == n) return 0;
            value(child(i + 1));
            do_callback();
            return 1;
        }
        case FL_Down:
            redraw();
            return Fl_Group::handle(FL_FOCUS);
        default:
            return Fl_Group::handle(event);
        }
    }
    default:
        return Fl_Group::handle(event);
    }
}

}  // namespace brennic::fltkx
