// The extra values every widget of the package carries beside FLTK's own:
// ten extra colours (two of them the highlight colours), inner margins, an
// internal border width, a highlight thickness, an underline flag, a wrap
// length, a text type and the widget's name.
//
// FLTK's classes stay as the toolkit ships them, so the values live in a
// mix-in: the package's widget classes (the wrapper template, the top-level
// window, the package's own toolkit classes) derive from both an FLTK class
// and WidgetExtensions. Extensions() finds the mix-in of any FLTK widget;
// stock widgets (a dialog's buttons, a browser's scroll bars) have none, and
// readers then use the defaults below.
//
// This file is shared with the cursor editor: it uses FLTK only, never Tcl.
#pragma once
#include <FL/Enumerations.H>

class Fl_Widget;

namespace brennic {

class WidgetExtensions {
public:
    static constexpr int kExtraColors = 10;
    // Index of the highlight colours among the extra colours.
    static constexpr int kHighlightForeground = 8;
    static constexpr int kHighlightBackground = 9;

    WidgetExtensions();
    virtual ~WidgetExtensions();
    // The name is owned: a copy would free it twice.
    WidgetExtensions(const WidgetExtensions&) = delete;
    WidgetExtensions& operator=(const WidgetExtensions&) = delete;

    // Virtual so that a widget kind may keep a value elsewhere (a panel keeps
    // its padding in its page holder). Setters store, getters answer.
    virtual Fl_Color highlight_foreground() const;
    virtual void highlight_foreground(Fl_Color c);
    virtual Fl_Color highlight_background() const;
    virtual void highlight_background(Fl_Color c);
    virtual void padx(int v);
    virtual int padx() const;
    virtual void pady(int v);
    virtual int pady() const;
    virtual int internal_border_width() const;
    virtual void internal_border_width(int v);
    virtual void underline(int v);
    virtual int underline() const;
    virtual void highlight_thickness(int v);
    virtual int highlight_thickness() const;
    virtual void wrap_length(int v);
    virtual int wrap_length() const;
    // The name, "" when none is set.
    virtual const char* widget_name() const;
    // Stores a copy of the name (none clears it). The name may point into the
    // current one: the copy is made before the old one is released.
    virtual void widget_name(const char* name);

    // Extra colour 0..9; FL_BLACK for any other index.
    Fl_Color extracolor(int index) const;
    // Sets extra colour 0..9; any other index is ignored.
    void extracolor(int index, Fl_Color c);
    // Red, green, yellow, blue, magenta, cyan, dark yellow, white, then the
    // selection colour (highlight foreground) and the second background
    // colour (highlight background).
    void reset_extra_colors();
    static int number_of_extra_colors() { return kExtraColors; }

    uchar texttype() const { return texttype_; }
    void texttype(uchar t) { texttype_ = t; }

private:
    Fl_Color colors_[kExtraColors];
    int padx_ = 0;
    int pady_ = 0;
    int border_width_ = 0;
    int highlight_thickness_ = 1;
    int underline_ = 0;
    char* widget_name_ = nullptr;
    uchar texttype_ = 0;
    int wrap_length_ = 0;
};

// The extensions of an FLTK widget, or none for a stock widget (and for none).
WidgetExtensions* Extensions(Fl_Widget* widget);
const WidgetExtensions* Extensions(const Fl_Widget* widget);

}  // namespace brennic
