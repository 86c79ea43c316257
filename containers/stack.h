// The Stack command: a container that stacks its visible children one after
// another along one axis (top to bottom by default), stretches them across
// the other axis, and offsets them by a position that its own scroll bar
// and the position option set. Each change of the position through the bar
// or the option sets the variable to the position and runs the command
// script.
//
//   Stack path ?-position n? ?-step n? ?-orientation vertical|horizontal? ?-spacing n?
#pragma once
#include <tcl.h>

#include <FL/Fl_Group.H>
#include <FL/Fl_Scrollbar.H>

#include "containers/containerkind.h"
#include "core/commands.h"
#include "core/wrapper.h"

namespace brennic {

class StackGroup : public Fl_Group {
public:
    StackGroup(int x, int y, int w, int h, const char* label = nullptr);

    void draw() override;
    void resize(int x, int y, int w, int h) override;

    int ScrollbarPosition() const { return position_; }
    // The position, and the bar's value over the children's total size.
    void ScrollbarPosition(int p);
    int ScrollbarWidth() const { return barWidth_; }
    void ScrollbarWidth(int n) { barWidth_ = n; }
    int Spacing() const { return spacing_; }
    void Spacing(int n) { spacing_ = n; }
    int Vertical() const { return vertical_; }
    // o: the orientation value, 1 for horizontal.
    void Vertical(int o) { vertical_ = o == 0 ? 1 : 0; }
    Fl_Scrollbar* Scrollbar() { return bar_; }

    void get_client_area(int& X, int& Y, int& W, int& H) const;
    // The heights (vertical) or widths of the visible children but the bar.
    int total_size() const;
    // Whether the child lies inside the client area along the axis.
    bool is_inside(const Fl_Widget* child) const;

    static void scrollbar_callback(Fl_Widget* bar, void* stack);

private:
    int vertical_ = 1;
    int spacing_ = 0;
    int position_ = 0;
    int barWidth_ = 10;
    Fl_Scrollbar* bar_;
};

using StackSide = WidgetWrapper<StackGroup>;

class StackWidget : public ContainerKind<StackSide> {
public:
    StackWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);

    // The variable and the command script, once per change (a write of the
    // variable made by the report itself does not report again).
    void Report();

protected:
    void AfterBuild(StackSide& stack) override;

private:
    static void BarCallback(Fl_Widget* bar, void* widget);
    static void StackCallback(Fl_Widget* stack, void* widget);

    Fl_Callback* barCallback_ = nullptr;
    void* barData_ = nullptr;
    bool built_ = false;
    bool reporting_ = false;
};

}  // namespace brennic
