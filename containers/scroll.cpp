// The Scroll command.
#include "containers/scroll.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/debug.h"
#include "core/keywords.h"
#include "core/listutil.h"
#include "core/message.h"
#include "core/widgetpath.h"
#include "core/wrapops.h"

namespace brennic {

// ---- The scrolling group ----------------------------------------------------------

ScrollGroup::ScrollGroup(int X, int Y, int W, int H, const char* label)
    : Fl_Group(X, Y, W, H, label),
      hbar_(X, Y + H - 10, std::max(0, W - 10), 10),
      vbar_(X + W - 10, Y, 10, std::max(0, H - 10)) {
    // Both bits of the enum are on, so either bar shows only when the children overflow on its
    // axis. AfterBuild later saves the two callbacks set below and calls them first, so they stay
    // the code that moves the children.
    type(BOTH);
    hbar_.type(FL_HORIZONTAL);
    hbar_.callback(hscrollbar_cb);
    vbar_.callback(scrollbar_cb);
    // The Fl_Group constructor made this the current group, which is how the two bar members
    // joined it. Closing it here keeps widgets created afterwards from landing in it by accident.
    end();
}

// Each bar's thickness is its cross dimension; the lengths are set when draw places the bars.
void ScrollGroup::BarThickness(int n) {
    n = std::max(0, n);
    vbar_.w(n);
    hbar_.h(n);
}

void ScrollGroup::fix_scrollbar_order() {
    // add() moves a widget that is already a child to the end, so the order becomes the pages' own
    // children, then hbar_, then vbar_. With the bars last they get mouse events before a child
    // lying beneath them. Testing vbar_ alone is enough, since the two are moved together.
    if (children() && child(children() - 1) != &vbar_) {
        add(hbar_);
        add(vbar_);
    }
}

// Gives the area left for children: the inside of the box less the visible bars. The vertical
// bar's alignment holds the side of both bars. With no box, a 200 x 200 group and two visible bars
// of 10 leave 190 x 190, starting 10 further right and down for "left,top".
void ScrollGroup::bbox(int& X, int& Y, int& W, int& H) {
    X = x() + Fl::box_dx(box());
    Y = y() + Fl::box_dy(box());
    W = w() - Fl::box_dw(box());
    H = h() - Fl::box_dh(box());
    if (vbar_.visible()) {
        W -= vbar_.w();
        if (vbar_.align() & FL_ALIGN_LEFT) X += vbar_.w();
    }
    if (hbar_.visible()) {
        H -= hbar_.h();
        if (vbar_.align() & FL_ALIGN_TOP) Y += hbar_.h();
    }
}

// Also serves as the callback of fl_scroll, which passes the strips uncovered by a scroll, so it
// must be able to repaint any rectangle on its own.
void ScrollGroup::draw_clip(void* v, int X, int Y, int W, int H) {
    auto* s = static_cast<ScrollGroup*>(v);
    fl_push_clip(X, Y, W, H);
    if (s->box()) {
        fl_color(s->color());
        fl_rectf(X, Y, W, H);
    }
    // R and B grow to the rightmost and lowest child edge; what lies beyond them is painted in the
    // group's colour below.
    int R = X, B = Y;
    // The count is read again at every step: a child's drawing may run a
    // script that destroys children.
    for (int i = 0; i < s->children(); ++i) {
        Fl_Widget* o = s->child(i);
        if (s->IsBar(o)) continue;
        s->draw_child(*o);
        // The pointer is compared with the slot before it is used again, because o may have been
        // deleted while it drew.
        if (i >= s->children() || s->child(i) != o) continue;
        s->draw_outside_label(*o);
        R = std::max(R, o->x() + o->w());
        B = std::max(B, o->y() + o->h());
    }
    // The right strip reaches down only to B, as the next block fills the full width below. With X
    // 0, W 190 and the widest child ending at 150, it is 40 wide.
    if (R < X + W && B > Y) {
        fl_color(s->color());
        fl_rectf(R, Y, X + W - R, B - Y);
    }
    if (B < Y + H) {
        fl_color(s->color());
        fl_rectf(X, B, W, Y + H - B);
    }
    fl_pop_clip();
}

void ScrollGroup::draw() {
    fix_scrollbar_order();
    int X, Y, W, H;
    bbox(X, Y, W, H);
    // A local copy, raised to FL_DAMAGE_ALL further down when a bar appears or goes. By then the
    // children are drawn, so the raised value affects only the bars.
    uchar d = damage();
    if (d & FL_DAMAGE_ALL) {
        draw_box(box(), x(), y(), w(), h(), color());
        draw_clip(this, X, Y, W, H);
    } else {
        // The old positions are those of the last draw, so several moves between two draws become
        // one shift. Going from 0 to 30 shifts the pixels up by 30 and has draw_clip paint the 30
        // rows uncovered at the bottom.
        if (d & FL_DAMAGE_SCROLL) fl_scroll(X, Y, W, H, oldx_ - xposition_, oldy_ - yposition_, draw_clip, this);
        if (d & FL_DAMAGE_CHILD) {
            fl_push_clip(X, Y, W, H);
            for (int i = 0; i < children(); ++i)
                if (!IsBar(child(i))) update_child(*child(i));
            fl_pop_clip();
        }
    }

    // The children's bounding box.
    int l = X, r = X, t = Y, b = Y;
    for (int i = 0; i < children(); ++i) {
        Fl_Widget* o = child(i);
        if (IsBar(o)) continue;
        l = std::min(l, o->x());
        t = std::min(t, o->y());
        r = std::max(r, o->x() + o->w());
        b = std::max(b, o->y() + o->h());
    }

    // Which bars are needed, from the box without bars.
    X = x() + Fl::box_dx(box());
    Y = y() + Fl::box_dy(box());
    W = w() - Fl::box_dw(box());
    H = h() - Fl::box_dh(box());
    bool left = vbar_.align() & FL_ALIGN_LEFT;
    bool top = vbar_.align() & FL_ALIGN_TOP;
    bool vneeded = false, hneeded = false;
    // Taking room for one bar can make the other necessary, so this may run twice. In a 200 x 200
    // area with bars of 10, a child 205 wide and 195 high needs no vertical bar at first; the
    // horizontal one cuts the height to 190, and the second test then adds the vertical one.
    auto needV = [&]() {
        if ((type() & VERTICAL) && ((type() & ALWAYS_ON) || t < Y || b > Y + H)) {
            vneeded = true;
            W -= vbar_.w();
            if (left) X += vbar_.w();
        }
    };
    needV();
    if ((type() & HORIZONTAL) && ((type() & ALWAYS_ON) || l < X || r > X + W)) {
        hneeded = true;
        H -= hbar_.h();
        if (top) Y += hbar_.h();
        if (!vneeded) needV();
    }
    // Bars thicker than the group would leave a negative size for the bars and the fills below.
    W = std::max(0, W);
    H = std::max(0, H);

    if (vneeded) {
        if (!vbar_.visible()) {
            vbar_.set_visible();
            d = FL_DAMAGE_ALL;
        }
    } else if (vbar_.visible()) {
        vbar_.clear_visible();
        // W already includes the freed strip, so with X 0, W 200 and a bar of 10 on the right this
        // repaints 190 to 200, where the bar's last image still stands.
        draw_clip(this, left ? X : X + W - vbar_.w(), Y, vbar_.w(), H);
        d = FL_DAMAGE_ALL;
    }
    if (hneeded) {
        if (!hbar_.visible()) {
            hbar_.set_visible();
            d = FL_DAMAGE_ALL;
        }
    } else if (hbar_.visible()) {
        hbar_.clear_visible();
        draw_clip(this, X, top ? Y : Y + H - hbar_.h(), W, hbar_.h());
        d = FL_DAMAGE_ALL;
    }

    vbar_.resize(left ? X - vbar_.w() : X + W, Y, vbar_.w(), H);
    // The position is derived again from where the children really are, which also takes in
    // children moved or resized by other code. With Y 0, H 200 and children from -50 to 250, it
    // becomes 50 out of a total of 300.
    oldy_ = yposition_ = Y - t;
    vbar_.value(oldy_, H, 0, b - t);
    hbar_.resize(X, top ? Y - hbar_.h() : Y + H, W, hbar_.h());
    oldx_ = xposition_ = X - l;
    hbar_.value(oldx_, W, 0, r - l);

    if (d & FL_DAMAGE_ALL) {
        draw_child(vbar_);
        draw_child(hbar_);
        // Neither bar covers the square where they meet, so it is filled here.
        if (vbar_.visible() && hbar_.visible()) {
            fl_color(color());
            fl_rectf(vbar_.x(), hbar_.y(), vbar_.w(), hbar_.h());
        }
    } else {
        update_child(vbar_);
        update_child(hbar_);
    }
}

int ScrollGroup::handle(int event) {
    fix_scrollbar_order();
    return Fl_Group::handle(event);
}

void ScrollGroup::resize(int X, int Y, int W, int H) {
    // The offsets must be taken before Fl_Widget::resize changes x() and y().
    int dx = X - x(), dy = Y - y();
    fix_scrollbar_order();
    if (dx || dy)
        for (int i = 0; i < children(); ++i) {
            Fl_Widget* o = child(i);
            if (!IsBar(o)) o->position(o->x() + dx, o->y() + dy);
        }
    // Bypasses Fl_Group::resize, which would scale the children with the group. They keep their
    // size and scroll offset, and the bars are placed at the next draw.
    Fl_Widget::resize(X, Y, W, H);
}

// Children move against the position: going from 0 to 30 moves them up by 30. No range is checked
// here; the next draw computes both positions again from the children.
void ScrollGroup::position(int X, int Y) {
    if (X == xposition_ && Y == yposition_) return;
    int dx = xposition_ - X, dy = yposition_ - Y;
    xposition_ = X;
    yposition_ = Y;
    for (int i = 0; i < children(); ++i) {
        Fl_Widget* o = child(i);
        if (!IsBar(o)) o->position(o->x() + dx, o->y() + dy);
    }
    damage(FL_DAMAGE_SCROLL);
}

void ScrollGroup::hscrollbar_cb(Fl_Widget* bar, void*) {
    // The cast relies on the bars being direct children of the group.
    auto* s = static_cast<ScrollGroup*>(bar->parent());
    s->position(static_cast<int>(static_cast<Fl_Scrollbar*>(bar)->value()), s->yposition());
}

void ScrollGroup::scrollbar_cb(Fl_Widget* bar, void*) {
    auto* s = static_cast<ScrollGroup*>(bar->parent());
    s->position(s->xposition(), static_cast<int>(static_cast<Fl_Scrollbar*>(bar)->value()));
}

// ---- Names --------------------------------------------------------------------------

namespace {

// The order is tied to the case numbers in GetScrollbarAlign.
const char* const scrollbar_positions[] = {"top", "bottom", "right", "left", ""};
const char* const scrollbar_configurations[] = {"horizontal",      "vertical",      "both", "always_horizontal",
                                                "always_vertical", "always_both",   "none", ""};
// Entry i is the type() value for name i of scrollbar_configurations, so both tables must keep the
// same order. "always_vertical" is entry 4 and gives 6, VERTICAL plus ALWAYS_ON.
const int scrollbar_aligns[] = {1, 2, 3, 5, 6, 7, 0};

}  // namespace

int GetScrollbarAlign(const char* text) {
    int bits = 0;
    char* words = Split(text, ",");
    // Words act from left to right, so a later one wins: "top,bottom" ends with the top bit clear.
    // Unknown words change nothing.
    for (int i = 0; words && i < ListLength(words); ++i) {
        switch (FindOption(ListIndex(words, i), scrollbar_positions)) {
        case 0:
            bits |= FL_ALIGN_TOP;
            break;
        case 1:
            bits &= ~FL_ALIGN_TOP;
            break;
        case 2:
            bits &= ~FL_ALIGN_LEFT;
            break;
        case 3:
            bits |= FL_ALIGN_LEFT;
            break;
        default:
            break;
        }
    }
    free(words);
    return bits;
}

const char* GetScrollbarAlignName(int align) {
    static const char* const names[] = {"right,bottom", "right,top", "left,bottom", "left,top"};
    // Left counts 2 and top 1, so left with bottom picks entry 2.
    return names[((align & FL_ALIGN_LEFT) ? 2 : 0) + ((align & FL_ALIGN_TOP) ? 1 : 0)];
}

int GetScrollbarType(const char* name) {
    int i = FindOption(name ? name : "", scrollbar_configurations);
    return i < 0 ? ScrollGroup::BOTH : scrollbar_aligns[i];
}

const char* GetScrollbarTypeName(int type) {
    for (int i = 0; *scrollbar_configurations[i]; ++i)
        if (scrollbar_aligns[i] == type) return scrollbar_configurations[i];
    return "unknown";
}

bool ParseScrollPosition(const char* text, int oldX, int oldY, int& x, int& y) {
    // Blanks separate too: the variable holds "x y".
    char* words = Split(text, ", \t");
    int n = ListLength(words);
    bool taken = n == 1 || n == 2;
    if (taken) {
        x = SetNewValue(oldX, ListIndex(words, 0));
        // With a single word n - 1 is 0, so "40" sets both x and y to 40.
        y = SetNewValue(oldY, ListIndex(words, n - 1));
    }
    free(words);
    return taken;
}

// ---- The widget object ------------------------------------------------------------

namespace {

using SS = ScrollSide;

ScrollWidget* OwnerOf(SS& s) { return static_cast<ScrollWidget*>(s.GetWidget()); }

// The x and y positions given at creation are only stored.
void ScrollTo(SS& s, int x, int y) {
    ScrollWidget* w = OwnerOf(s);
    // Built() turns true at the end of AfterBuild; until then nothing moves and no script runs.
    if (!w || !w->Built()) return;
    s.position(x, y);
    w->Notify();
}

// Each row holds names, default, setter and getter. The step rows use atoi, so "2.7" is stored as
// 2.
const KindOption<ScrollSide> scroll_options[] = {
    {"configuration", "right,bottom", [](SS& s, const char* t) { s.VerticalBar().align(static_cast<Fl_Align>(GetScrollbarAlign(t))); },
     [](SS& s, DynamicString&) { return GetScrollbarAlignName(s.VerticalBar().align()); }},
    {"scrollbars", "both", [](SS& s, const char* t) { s.type(static_cast<uchar>(GetScrollbarType(t))); },
     [](SS& s, DynamicString&) { return GetScrollbarTypeName(s.type()); }},
    {"xposition", "0", [](SS& s, const char* t) { ScrollTo(s, SetNewValue(s.xposition(), t), s.yposition()); },
     [](SS& s, DynamicString& r) { return r.Set("%d", s.xposition()); }},
    {"yposition", "0", [](SS& s, const char* t) { ScrollTo(s, s.xposition(), SetNewValue(s.yposition(), t)); },
     [](SS& s, DynamicString& r) { return r.Set("%d", s.yposition()); }},
    {"position,value", "0,0",
     [](SS& s, const char* t) {
         int x, y;
         // x and y have no value unless parsing succeeds. This option moves the children without
         // calling Notify, unlike xposition and yposition.
         if (ParseScrollPosition(t, s.xposition(), s.yposition(), x, y)) s.position(x, y);
     },
     [](SS& s, DynamicString& r) { return r.Set("%d,%d", s.xposition(), s.yposition()); }},
    {"xstep", "1.0", [](SS& s, const char* t) { s.HorizontalBar().linesize(atoi(t)); },
     [](SS& s, DynamicString& r) { return r.Set("%d", s.HorizontalBar().linesize()); }},
    {"ystep", "1.0", [](SS& s, const char* t) { s.VerticalBar().linesize(atoi(t)); },
     [](SS& s, DynamicString& r) { return r.Set("%d", s.VerticalBar().linesize()); }},
    {"scrollbarwidth", "10", [](SS& s, const char* t) { s.BarThickness(atoi(t)); }, nullptr},
    {""},
};

}  // namespace

ScrollWidget::ScrollWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : ContainerKind(interp, registry, path, StandardWidgetCommand, scroll_options, false) {
    SetContainer(1);
    SetLabel("%s", "");
    width = 200;
    height = 200;
    minWidth = minHeight = 1;
    resizable = "";
    SetClass("Scroll");
}

void ScrollWidget::AfterBuild(ScrollSide& scroll) {
    // Callback and data are saved before being replaced, since the next call overwrites both.
    // Without the saved pair a bar would notify but scroll nothing.
    hCallback_ = scroll.HorizontalBar().callback();
    hData_ = scroll.HorizontalBar().user_data();
    scroll.HorizontalBar().callback(HCallback, this);
    vCallback_ = scroll.VerticalBar().callback();
    vData_ = scroll.VerticalBar().user_data();
    scroll.VerticalBar().callback(VCallback, this);
    scroll.callback(ScrollCallback, this);
    scroll.when(FL_WHEN_NOT_CHANGED);
    built_ = true;
}

void ScrollWidget::BarMoved(Fl_Widget* bar, Fl_Callback* previous, void* data) {
    if (IsDestroyed()) return;
    Dispatch guard(this);
    // The group's own callback goes first, so Notify reads the positions after the move.
    if (previous) previous(bar, data);
    if (guard.Alive()) Notify();
}

void ScrollWidget::HCallback(Fl_Widget* bar, void* widget) {
    auto* w = static_cast<ScrollWidget*>(widget);
    w->BarMoved(bar, w->hCallback_, w->hData_);
}

void ScrollWidget::VCallback(Fl_Widget* bar, void* widget) {
    auto* w = static_cast<ScrollWidget*>(widget);
    w->BarMoved(bar, w->vCallback_, w->vData_);
}

void ScrollWidget::ScrollCallback(Fl_Widget*, void* widget) { static_cast<ScrollWidget*>(widget)->Notify(); }

void ScrollWidget::Notify() {
    ScrollSide* s = Fltk();
    if (!s || IsDestroyed()) return;
    Dispatch guard(this);
    // Copied up front so that the children, the variable and the text all get the same pair.
    int x = s->xposition(), y = s->yposition();
    for (int i = 0; i < s->children(); ++i) {
        Fl_Widget* c = s->child(i);
        if (s->IsBar(c)) continue;
        if (auto* ops = dynamic_cast<WrapperOps*>(c)) ops->SetScrollPosition(x, y);
    }
    std::string name(GetVariable());
    if (!name.empty()) {
        // Two ints of at most 11 characters, a blank and the final null need 24 bytes.
        char text[32];
        snprintf(text, sizeof text, "%d %d", x, y);
        // Setting the variable can run Tcl traces that destroy the widget, so it must still be
        // alive before its name is used in the message or its script is run.
        if (!Tcl_SetVar(GetInterp(), name.c_str(), text, TCL_GLOBAL_ONLY) && guard.Alive())
            Debug("%s", FormatMessage(MSG_CANT_SET_VARIABLE, GetName(), name.c_str()).c_str());
    }
    if (guard.Alive()) ScriptCallback();
}

int ScrollCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<ScrollWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
