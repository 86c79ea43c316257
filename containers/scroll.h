// The Scroll command: a container whose children may be larger than what
// it shows; two scroll bars, shown when needed or always, move them. Every
// scroll made with a bar or the xposition and yposition options tells the
// children the new position, sets the variable to "x y" and runs the
// command script.
//
//   Scroll path ?-configuration left|right,top|bottom? ?-scrollbars kind?
//          ?-xposition n? ?-yposition n? ?-position x,y? ?-xstep n? ?-ystep n?
//          ?-scrollbarwidth n?
#pragma once
#include <tcl.h>

#include <FL/Fl_Group.H>
#include <FL/Fl_Scrollbar.H>

#include "containers/containerkind.h"
#include "core/commands.h"
#include "core/wrapper.h"

namespace brennic {

// The scrolling group: FLTK's scrolling group with scroll bars whose
// thickness can be set and a virtual position.
class ScrollGroup : public Fl_Group {
public:
    // A scroll bar whose width and height are set directly.
    class Bar : public Fl_Scrollbar {
    public:
        Bar(int x, int y, int w, int h) : Fl_Scrollbar(x, y, w, h) {}
        int w() const { return Fl_Widget::w(); }
        int h() const { return Fl_Widget::h(); }
        void w(int v) { Fl_Widget::w(v); }
        void h(int v) { Fl_Widget::h(v); }
    };

    // Bits of type().
    enum { HORIZONTAL = 1, VERTICAL = 2, ALWAYS_ON = 4, BOTH = 3 };

    ScrollGroup(int x, int y, int w, int h, const char* label = nullptr);

    void draw() override;
    int handle(int event) override;
    void resize(int x, int y, int w, int h) override;
    // Moves the children so that (x, y) of their area is at the top left.
    virtual void position(int x, int y);

    int xposition() const { return xposition_; }
    int yposition() const { return yposition_; }
    Bar& VerticalBar() { return vbar_; }
    Bar& HorizontalBar() { return hbar_; }
    // Both bars this thick (never below 0).
    void BarThickness(int n);
    // Whether the child is one of the two bars.
    bool IsBar(const Fl_Widget* w) const { return w == &vbar_ || w == &hbar_; }

    static void hscrollbar_cb(Fl_Widget* bar, void*);
    static void scrollbar_cb(Fl_Widget* bar, void*);

private:
    void fix_scrollbar_order();
    void bbox(int& X, int& Y, int& W, int& H);
    static void draw_clip(void* group, int X, int Y, int W, int H);

    int xposition_ = 0;
    int yposition_ = 0;
    int oldx_ = 0;
    int oldy_ = 0;
    // Made while the group is current: they join it, horizontal first.
    Bar hbar_;
    Bar vbar_;
};

using ScrollSide = WidgetWrapper<ScrollGroup>;

// The alignment bits of a comma-separated list of "top", "bottom", "left",
// "right" (top sets FL_ALIGN_TOP, bottom clears it, left sets FL_ALIGN_LEFT,
// right clears it), from 0.
int GetScrollbarAlign(const char* text);
// "left" or "right", ",", then "top" or "bottom".
const char* GetScrollbarAlignName(int align);
// The type of a configuration name; 3 (both) for any other text.
int GetScrollbarType(const char* name);
// The configuration name of a type, "unknown" for any other value.
const char* GetScrollbarTypeName(int type);
// The position option's words: a list of one or two numbers separated by
// commas or blanks, each possibly relative; false (nothing changes) for any
// other count.
bool ParseScrollPosition(const char* text, int oldX, int oldY, int& x, int& y);

class ScrollWidget : public ContainerKind<ScrollSide> {
public:
    ScrollWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);

    // The scroll notification: the children, the variable, the script.
    void Notify();
    bool Built() const { return built_; }

protected:
    void AfterBuild(ScrollSide& scroll) override;

private:
    static void HCallback(Fl_Widget* bar, void* widget);
    static void VCallback(Fl_Widget* bar, void* widget);
    static void ScrollCallback(Fl_Widget* scroll, void* widget);
    void BarMoved(Fl_Widget* bar, Fl_Callback* previous, void* data);

    Fl_Callback* hCallback_ = nullptr;
    void* hData_ = nullptr;
    Fl_Callback* vCallback_ = nullptr;
    void* vData_ = nullptr;
    bool built_ = false;
};

}  // namespace brennic
