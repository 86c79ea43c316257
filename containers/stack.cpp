// The Stack command.
#include "containers/stack.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdlib>

#include "core/widgetpath.h"

namespace brennic {

// Lays out the visible children of an FLTK group along one axis, shifted by a stored position, and
// ties that position to a Tcl widget. Places are worked out anew in draw(), so a new spacing only
// has to be stored. When the bar moves, BarCallback first runs the group's own scrollbar_callback,
// which stores the position, and then Report, which hands it to the script side. The position
// option takes the same two steps itself. Report stays silent until AfterBuild has run.
StackGroup::StackGroup(int x, int y, int w, int h, const char* label) : Fl_Group(x, y, w, h, label) {
    // The group is current: the bar joins it.
    bar_ = new Fl_Scrollbar(x + w + Fl::box_dx(box()) - Fl::box_dw(box()) - barWidth_, y + Fl::box_dy(box()),
                            barWidth_, std::max(0, h - Fl::box_dh(box())));
    bar_->type(FL_VERT_FILL_SLIDER);
    // AfterBuild later puts BarCallback in this place and keeps this one to be called from there.
    bar_->callback(scrollbar_callback, this);
    // Closes the group, so that widgets created afterwards do not become children of the stack.
    end();
}

void StackGroup::ScrollbarPosition(int p) {
    // The group keeps its own copy, because draw() offsets the children by position_ and not by
    // the bar's value.
    position_ = p;
    bar_->value(p, w(), p, total_size());
}

void StackGroup::get_client_area(int& X, int& Y, int& W, int& H) const {
    X = x() + Fl::box_dx(box());
    Y = y() + Fl::box_dy(box());
    W = w() - Fl::box_dw(box());
    H = h() - Fl::box_dh(box());
}

int StackGroup::total_size() const {
    int total = 0;
    for (int i = 0; i < children(); ++i) {
        const Fl_Widget* c = child(i);
        // The bar is a child of the group as well, so it is left out by its pointer. Children 30
        // and 40 high give 70; spacing_ is not counted.
        if (c == bar_ || !c->visible()) continue;
        total += vertical_ ? c->h() : c->w();
    }
    return total;
}

bool StackGroup::is_inside(const Fl_Widget* c) const {
    int X, Y, W, H;
    get_client_area(X, Y, W, H);
    // Both edges are inclusive: with Y = 10 and H = 100 a child from 10 to 110 is inside, and one
    // pixel more puts it outside.
    if (vertical_) return c->y() >= Y && c->y() + c->h() <= Y + H;
    return c->x() >= X && c->x() + c->w() <= X + W;
}

void StackGroup::scrollbar_callback(Fl_Widget* bar, void* stack) {
    static_cast<StackGroup*>(stack)->ScrollbarPosition(static_cast<int>(static_cast<Fl_Scrollbar*>(bar)->value()));
}

void StackGroup::resize(int X, int Y, int W, int H) {
    // This comes first: it sets the size that get_client_area reads, and it may move and scale the
    // bar like any other child. The bar is then put back along its edge.
    Fl_Group::resize(X, Y, W, H);
    int cx, cy, cw, ch;
    get_client_area(cx, cy, cw, ch);
    if (vertical_)
        bar_->resize(cx + cw - 10, cy, 10, std::max(0, ch));
    else
        bar_->resize(cx, cy + ch - 10, std::max(0, cw), 10);
}

void StackGroup::draw() {
    int p = position_;
    int cx, cy, cw, ch;
    get_client_area(cx, cy, cw, ch);
    int total = total_size();
    int n = children();
    bar_->bounds(1, n);
    bar_->linesize(n ? total / n : 16);
    draw_box();
    // The clip covers the whole client area, bar included, because Fl_Group::draw() below draws
    // the bar under it too. Only the children give up the bar's strip.
    fl_push_clip(cx, cy, std::max(0, cw), std::max(0, ch));
    if (bar_->visible()) {
        if (vertical_)
            cw -= barWidth_;
        else
            ch -= barWidth_;
    }
    cw = std::max(0, cw);
    ch = std::max(0, ch);
    // Resizing runs no script; the count is read again at every step.
    for (int i = 0; i < children(); ++i) {
        Fl_Widget* c = child(i);
        if (c == bar_ || !c->visible()) continue;
        if (vertical_) {
            // The offset is added for each child while cy stays unshifted. With heights 30 and 40,
            // spacing 5 and p = 0, the children start at cy and cy + 35.
            c->resize(cx, cy + p, cw, c->h());
            cy += c->h() + spacing_;
        } else {
            c->resize(cx + p, cy, c->w(), ch);
            cx += c->w() + spacing_;
        }
        if (is_inside(c)) c->redraw();
    }
    // Runs after the loop, so the children are drawn at their new places.
    Fl_Group::draw();
    fl_pop_clip();
}

// ---- The widget object ------------------------------------------------------------

namespace {

using SS = StackSide;

// Null when the wrapper has no widget; the cast keeps it null, and callers must test for it.
StackWidget* OwnerOf(SS& s) { return static_cast<StackWidget*>(s.GetWidget()); }

const KindOption<StackSide> stack_options[] = {
    {"position,value", "0",
     [](SS& s, const char* t) {
         s.ScrollbarPosition(SetNewValue(s.ScrollbarPosition(), t));
         if (StackWidget* w = OwnerOf(s)) w->Report();
     },
     [](SS& s, DynamicString& r) { return r.Set("%d", s.ScrollbarPosition()); }},
    {"step", "1.0", [](SS& s, const char* t) { s.Scrollbar()->linesize(atoi(t)); },
     [](SS& s, DynamicString& r) { return r.Set("%d", s.Scrollbar()->linesize()); }},
    {"orientation,orient,o", "vertical", [](SS& s, const char* t) { s.Vertical(GetOrientation(t)); },
     [](SS& s, DynamicString&) { return s.Vertical() ? "vertical" : "horizontal"; }},
    {"spacing", "0", [](SS& s, const char* t) { s.Spacing(atoi(t)); },
     [](SS& s, DynamicString& r) { return r.Set("%d", s.Spacing()); }},
    {""},
};

}  // namespace

StackWidget::StackWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : ContainerKind(interp, registry, path, StandardWidgetCommand, stack_options, false) {
    minWidth = minHeight = 1;
    SetContainer(1);
    width = 200;
    height = 200;
    SetLabel("%s", "");
    SetClass("Stack");
}

void StackWidget::AfterBuild(StackSide& stack) {
    Fl_Scrollbar* bar = stack.Scrollbar();
    // The group's own callback and its data are saved before they are replaced; without them a bar
    // move would no longer reach position_.
    barCallback_ = bar->callback();
    barData_ = bar->user_data();
    bar->callback(BarCallback, this);
    stack.callback(StackCallback, this);
    stack.when(FL_WHEN_NOT_CHANGED);
    // Set last, so that Report answers only once the callbacks are in place.
    built_ = true;
}

void StackWidget::Report() {
    // Until Create is done the position is only taken; the report's own
    // write of the variable comes back through its trace and stops here.
    if (!built_ || reporting_ || IsDestroyed()) return;
    Dispatch guard(this);
    // Raised before Callback, since the write of the variable can lead back into this method
    // through the position option.
    reporting_ = true;
    Callback(nullptr);
    reporting_ = false;
}

void StackWidget::BarCallback(Fl_Widget* bar, void* data) {
    auto* widget = static_cast<StackWidget*>(data);
    if (widget->IsDestroyed()) return;
    Dispatch guard(widget);
    // The stored callback goes first, so the script sees the new position. Report follows only if
    // the widget is still alive after it.
    if (widget->barCallback_) widget->barCallback_(bar, widget->barData_);
    if (guard.Alive()) widget->Report();
}

void StackWidget::StackCallback(Fl_Widget*, void* data) { static_cast<StackWidget*>(data)->Report(); }

int StackCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<StackWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
