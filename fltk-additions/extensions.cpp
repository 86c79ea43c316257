// The widget extensions mix-in.
#include "extensions.h"

#include <FL/Fl_Widget.H>

#include <cstdlib>
#include <cstring>

namespace brennic {

namespace {

// Stores the extra values of a widget and finds them again from a plain FLTK widget pointer. The
// constructor fills the colour array from this table, and the highlight accessors work on slots 8
// and 9 of the same array, so extracolor(8, c) also changes what highlight_foreground() answers
// here. The name is the one value held on the heap.
const Fl_Color default_extra_colors[WidgetExtensions::kExtraColors] = {
    FL_RED, FL_GREEN, FL_YELLOW, FL_BLUE, FL_MAGENTA, FL_CYAN, FL_DARK_YELLOW, FL_WHITE,
    FL_SELECTION_COLOR,   // highlight foreground
    FL_BACKGROUND2_COLOR  // highlight background
};

bool ValidIndex(int index) { return index >= 0 && index < WidgetExtensions::kExtraColors; }

}  // namespace

WidgetExtensions::WidgetExtensions() { reset_extra_colors(); }

// The name comes from strdup, so it is released with free, which accepts null.
WidgetExtensions::~WidgetExtensions() { free(widget_name_); }

Fl_Color WidgetExtensions::highlight_foreground() const { return colors_[kHighlightForeground]; }
void WidgetExtensions::highlight_foreground(Fl_Color c) { colors_[kHighlightForeground] = c; }
Fl_Color WidgetExtensions::highlight_background() const { return colors_[kHighlightBackground]; }
void WidgetExtensions::highlight_background(Fl_Color c) { colors_[kHighlightBackground] = c; }
void WidgetExtensions::padx(int v) { padx_ = v; }
int WidgetExtensions::padx() const { return padx_; }
void WidgetExtensions::pady(int v) { pady_ = v; }
int WidgetExtensions::pady() const { return pady_; }
int WidgetExtensions::internal_border_width() const { return border_width_; }
void WidgetExtensions::internal_border_width(int v) { border_width_ = v; }
void WidgetExtensions::underline(int v) { underline_ = v; }
int WidgetExtensions::underline() const { return underline_; }
void WidgetExtensions::highlight_thickness(int v) { highlight_thickness_ = v; }
int WidgetExtensions::highlight_thickness() const { return highlight_thickness_; }
void WidgetExtensions::wrap_length(int v) { wrap_length_ = v; }
int WidgetExtensions::wrap_length() const { return wrap_length_; }

// The pointer stays good only until the name is set again or the object goes.
const char* WidgetExtensions::widget_name() const { return widget_name_ ? widget_name_ : ""; }

void WidgetExtensions::widget_name(const char* name) {
    // strdup answers null when memory runs out, which clears the name just as a null argument
    // does.
    char* copy = name ? strdup(name) : nullptr;
    free(widget_name_);
    widget_name_ = copy;
}

Fl_Color WidgetExtensions::extracolor(int index) const { return ValidIndex(index) ? colors_[index] : FL_BLACK; }

void WidgetExtensions::extracolor(int index, Fl_Color c) {
    if (ValidIndex(index)) colors_[index] = c;
}

void WidgetExtensions::reset_extra_colors() {
    for (int i = 0; i < kExtraColors; ++i) colors_[i] = default_extra_colors[i];
}

// WidgetExtensions is not derived from Fl_Widget, so only a run-time cast can cross from one base
// to the other. It gives null for a null widget.
WidgetExtensions* Extensions(Fl_Widget* widget) { return dynamic_cast<WidgetExtensions*>(widget); }

const WidgetExtensions* Extensions(const Fl_Widget* widget) {
    return dynamic_cast<const WidgetExtensions*>(widget);
}

}  // namespace brennic
