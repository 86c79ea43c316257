// The linear valuators: Slider, ValueSlider, Scrollbar, Roller and Counter,
// their vocabularies and the number readers of the valuator kinds.
#include <FL/Fl_Counter.H>
#include <FL/Fl_Roller.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/Fl_Slider.H>
#include <FL/Fl_Value_Slider.H>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/commands.h"
#include "core/keywords.h"
#include "core/wrapper.h"
#include "widgets/valuators.h"

namespace brennic {

// ---- Numbers ------------------------------------------------------------------

double FiniteNumber(const char* text) {
    // Infinity and NaN both become 0, not the nearest finite number, so the option setters that
    // use this hand FLTK finite values.
    double v = NumberValue(text);
    return std::isfinite(v) ? v : 0.0;
}

// Out-of-range numbers stop at the limit: 40000 gives 32767. The comparison is made on the int,
// before the cast could change the value.
short ShortValue(const char* text) {
    int v = IntegerValue(text);
    if (v > SHRT_MAX) return SHRT_MAX;
    if (v < SHRT_MIN) return SHRT_MIN;
    return static_cast<short>(v);
}

// Converting NaN or a double outside int's range is undefined in C++, so those cases are answered
// before the cast. In range the fraction is dropped towards zero: 2.7 gives 2 and -2.7 gives -2.
int TruncatedInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

// ---- Vocabularies ---------------------------------------------------------------

namespace {

// The row order is part of the arithmetic in GetSliderStyle and GetSliderStyleName: the row number
// times two is FLTK's slider type for the vertical form. Moving a row changes which slider is
// drawn.
const char* const slider_styles[] = {"normal", "filled", "nice", ""};
// GetFormat returns the row number itself as the format, so the rows must stay in the order of the
// FORMAT_ constants.
const char* const value_formats[] = {"integer,int,i", "float,f", "general,any", ""};
// GetCounterStyle compares with the first row alone; the second lists words that give the same
// result as an unknown one.
const char* const counter_styles[] = {"simple,basic,single,s", "normal,double,fast", ""};

// The row of "simple" in counter_styles; it has to move with that row.
enum { COUNTER_SIMPLE_ROW };

}  // namespace

// FLTK numbers its linear sliders in pairs, vertical even and horizontal odd, for normal, fill and
// nice in turn. Row 2 (nice) with a nonzero orientation gives 2 * 2 + 1 = 5, FL_HOR_NICE_SLIDER.
// An unknown or null orientation gives 0 whatever the style, while an unknown style counts as
// normal and keeps the orientation.
int GetSliderStyle(const char* orientation, const char* style) {
    int o = FindOption(orientation ? orientation : "", orientations);
    if (o < 0) return 0;
    int s = FindOption(style ? style : "", slider_styles);
    if (s < 0) s = 0;
    return s * 2 + (GetOrientation(orientation) ? 1 : 0);
}

// The low bit is the orientation, the reverse of GetSliderStyle. Types outside the six it can
// produce have no name here.
const char* GetSliderOrientationName(int type) {
    if (type < 0 || type > 5) return "unknown";
    return GetOrientationName(type & 1);
}

const char* GetSliderStyleName(int type) {
    if (type < 0 || type > 5) return "unknown";
    // Halving drops the orientation bit: 4 and 5 both lead to row 2, "nice". The range check above
    // keeps the index inside the table.
    return slider_styles[type / 2];
}

// Null and unknown words fall back to integer, so a mistyped format is not reported from here.
int GetFormat(const char* text) {
    int f = FindOption(text ? text : "", value_formats);
    return f < 0 ? FORMAT_INTEGER : f;
}

const char* GetFormatName(int format) {
    // The check guards the table index that follows.
    if (format < FORMAT_INTEGER || format > FORMAT_GENERAL) return "unknown";
    return value_formats[format];
}

// Null, unknown words and the second row all end as the normal counter.
int GetCounterStyle(const char* text) {
    return FindOption(text ? text : "", counter_styles) == COUNTER_SIMPLE_ROW ? FL_SIMPLE_COUNTER : FL_NORMAL_COUNTER;
}

// Any type other than the simple one reads back as "normal", which matches the fallback in
// GetCounterStyle.
const char* GetCounterStyleName(int type) { return type == FL_SIMPLE_COUNTER ? "simple" : "normal"; }

// ---- The kinds ------------------------------------------------------------------

namespace {

// Rows shared by several kinds: the value read back with "%g", the text
// attributes of a side with textcolor, textfont and textsize.
template <class F> void Value(F& s, const char* t) { s.value(FiniteNumber(t)); }
// "%g" keeps six significant digits, so 1234567 reads back as 1.23457e+06; the widget still holds
// the full value.
template <class F> const char* ReadValue(F& s, DynamicString& r) { return r.Set("%g", s.value()); }
template <class F> void TextColor(F& s, const char* t) { s.textcolor(GetColor(t)); }
// Answers the name of the colour now in the widget, not the text the option was given.
template <class F> const char* ReadTextColor(F& s, DynamicString&) { return GetColorName(s.textcolor()); }
template <class F> void TextFont(F& s, const char* t) { s.textfont(GetFont(t)); }
template <class F> const char* ReadTextFont(F& s, DynamicString&) { return GetFontName(s.textfont()); }
// A negative size counts as 0.
template <class F> void TextSize(F& s, const char* t) {
    int size = IntegerValue(t);
    s.textsize(static_cast<Fl_Fontsize>(size < 0 ? 0 : size));
}
// The cast makes the argument the int that "%d" expects.
template <class F> const char* ReadTextSize(F& s, DynamicString& r) { return r.Set("%d", static_cast<int>(s.textsize())); }

// ---- Slider ----

using SliderSide = WidgetWrapper<Fl_Slider>;
using SliderRow = SliderRows<SliderSide, 4, 5>;
// The position of "format" in slider_options, counted from 0. Inserting or removing a row above it
// requires changing this number, or ReadSliderValue will read another option's text.
enum { SLIDER_FORMAT_ROW = 8 };

// The value in the format the format row names; integers truncate.
const char* ReadSliderValue(SliderSide& s, DynamicString& r) {
    // The format is looked up from its stored text at each read. Its row therefore needs no
    // setter, and a new format shows at the next read without touching the value. A value of 2.75
    // reads as 2, 2.750000 or 2.75 in the integer, float and general formats.
    switch (GetFormat(OwnerText(s, SLIDER_FORMAT_ROW))) {
        case FORMAT_FLOAT: return r.Set("%f", s.value());
        case FORMAT_GENERAL: return r.Set("%g", s.value());
        default: return r.Set("%d", TruncatedInt(s.value()));
    }
}

// The standard table takes "size" for the font size first: the knob's
// fraction is reached as slidersize, as on the scale bar.
const KindOption<SliderSide> slider_options[] = {
    {"value", "0", Value<SliderSide>, ReadSliderValue},
    {"step", "5", SliderRow::Step, SliderRow::ReadStep},
    {"min", "0", SliderRow::Min, SliderRow::ReadMin},
    {"max", "100", SliderRow::Max, SliderRow::ReadMax},
    {"orientation,o", "horizontal", SliderRow::Type, SliderRow::ReadOrientation},
    {"sliderstyle", "nice", SliderRow::Type, SliderRow::ReadStyle},
    {"size,slidersize", "0.08", SliderRow::Size, SliderRow::ReadSize},
    {"sliderrelief", "none", SliderRow::Relief, SliderRow::ReadRelief},
    {"format", "integer"},
    {""},
};

// Joins the FLTK slider to slider_options; the work on options is done by the table's functions,
// and this class adds just the starting values.
class SliderWidget : public WidgetKind<SliderSide> {
public:
    SliderWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
        : WidgetKind(interp, registry, path, StandardWidgetCommand, slider_options) {
        width = 200;
        SetLabel("%s", "");
        SetClass("Slider");
    }
};

// ---- ValueSlider ----

using ValueSliderSide = WidgetWrapper<Fl_Value_Slider>;
using ValueSliderRow = SliderRows<ValueSliderSide, 4, 5>;

// Unlike the plain slider there is no format row: the value reads back with "%g". The "color" row
// here sets the colour of the number's text.
const KindOption<ValueSliderSide> value_slider_options[] = {
    {"value", "0", Value<ValueSliderSide>, ReadValue<ValueSliderSide>},
    {"step", "0", ValueSliderRow::Step, ValueSliderRow::ReadStep},
    {"min", "0", ValueSliderRow::Min, ValueSliderRow::ReadMin},
    {"max", "100", ValueSliderRow::Max, ValueSliderRow::ReadMax},
    {"orientation", "horizontal", ValueSliderRow::Type, ValueSliderRow::ReadOrientation},
    {"sliderstyle", "normal", ValueSliderRow::Type, ValueSliderRow::ReadStyle},
    {"size,slidersize", "0.08", ValueSliderRow::Size, ValueSliderRow::ReadSize},
    {"sliderrelief", "none", ValueSliderRow::Relief, ValueSliderRow::ReadRelief},
    {"color", "black", TextColor<ValueSliderSide>, ReadTextColor<ValueSliderSide>},
    {"textfont", "helv", TextFont<ValueSliderSide>, ReadTextFont<ValueSliderSide>},
    {"textsize", "8", TextSize<ValueSliderSide>, ReadTextSize<ValueSliderSide>},
    {""},
};

// Same pattern as SliderWidget, with the table that also covers the text attributes.
class ValueSliderWidget : public WidgetKind<ValueSliderSide> {
public:
    ValueSliderWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
        : WidgetKind(interp, registry, path, StandardWidgetCommand, value_slider_options) {
        width = 200;
        SetLabel("%s", "");
        SetClass("Value_Slider");
    }
};

// ---- Scrollbar ----

using ScrollbarSide = WidgetWrapper<Fl_Scrollbar>;
using ScrollbarRow = SliderRows<ScrollbarSide, 4, 5>;

// FLTK's scroll bar takes its position as an int: the value goes to the
// valuator whole, and reads back truncated.
void ScrollbarValue(ScrollbarSide& s, const char* t) { s.Fl_Slider::value(FiniteNumber(t)); }
// Goes to Fl_Slider for the stored double, then truncates: a value set as 12.7 reads back as 12
// though the slider keeps 12.7. Numbers too large for an int read as its limit.
const char* ReadScrollbarValue(ScrollbarSide& s, DynamicString& r) {
    return r.Set("%d", TruncatedInt(s.Fl_Slider::value()));
}

// The value row uses the two functions above because the shared Value and ReadValue would go
// through the scroll bar's own int position.
const KindOption<ScrollbarSide> scrollbar_options[] = {
    {"value", "0", ScrollbarValue, ReadScrollbarValue},
    {"step", "0", ScrollbarRow::Step, ScrollbarRow::ReadStep},
    {"min", "0", ScrollbarRow::Min, ScrollbarRow::ReadMin},
    {"max", "100", ScrollbarRow::Max, ScrollbarRow::ReadMax},
    {"orientation", "horizontal", ScrollbarRow::Type, ScrollbarRow::ReadOrientation},
    {"sliderstyle", "normal", ScrollbarRow::Type, ScrollbarRow::ReadStyle},
    {"size,slidersize", "0.08", ScrollbarRow::Size, ScrollbarRow::ReadSize},
    {"sliderrelief", "none", ScrollbarRow::Relief, ScrollbarRow::ReadRelief},
    {""},
};

// The plain FLTK scroll bar, without the end handles and added lines of the scale bar.
class ScrollbarWidget : public WidgetKind<ScrollbarSide> {
public:
    ScrollbarWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
        : WidgetKind(interp, registry, path, StandardWidgetCommand, scrollbar_options) {
        width = 200;
        SetLabel("%s", "");
        SetClass("Scrollbar");
    }
};

// ---- Roller ----

using RollerSide = WidgetWrapper<Fl_Roller>;
using RollerRow = SliderRows<RollerSide, 4, 4>;

// A roller has no style, so orientation is written straight into type() and not combined with a
// style as in GetSliderStyle. There are no size or relief rows either, as a roller has no knob.
const KindOption<RollerSide> roller_options[] = {
    {"value", "0", Value<RollerSide>, ReadValue<RollerSide>},
    {"step", "1", RollerRow::Step, RollerRow::ReadStep},
    {"min", "0", RollerRow::Min, RollerRow::ReadMin},
    {"max", "100", RollerRow::Max, RollerRow::ReadMax},
    {"orientation,o", "horizontal",
     [](RollerSide& s, const char* t) { s.type(static_cast<uchar>(GetOrientation(t))); },
     [](RollerSide& s, DynamicString&) { return GetOrientationName(s.type() & 0xff); }},
    {""},
};

// Sets no width of its own, unlike the slider kinds, so the width from the base class stands.
class RollerWidget : public WidgetKind<RollerSide> {
public:
    RollerWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
        : WidgetKind(interp, registry, path, StandardWidgetCommand, roller_options) {
        SetLabel("%s", "");
        SetClass("Roller");
    }
};

// ---- Counter ----

using CounterSide = WidgetWrapper<Fl_Counter>;
using CounterRow = SliderRows<CounterSide, 5, 5>;

// The two steps answer their texts as given.
const KindOption<CounterSide> counter_options[] = {
    {"value", "0", Value<CounterSide>, ReadValue<CounterSide>},
    {"step,s", "0", [](CounterSide& s, const char* t) { s.step(FiniteNumber(t)); }},
    {"min", "0", CounterRow::Min, CounterRow::ReadMin},
    {"max", "100", CounterRow::Max, CounterRow::ReadMax},
    {"faststep,fs,largestep,ls", "10", [](CounterSide& s, const char* t) { s.lstep(FiniteNumber(t)); }},
    {"counterstyle,cs", "normal", [](CounterSide& s, const char* t) { s.type(static_cast<uchar>(GetCounterStyle(t))); },
     [](CounterSide& s, DynamicString&) { return GetCounterStyleName(s.type() & 0xff); }},
    {"textfont", "helvetica", TextFont<CounterSide>, ReadTextFont<CounterSide>},
    {"textsize", "10", TextSize<CounterSide>, ReadTextSize<CounterSide>},
    {"textcolor", "black", TextColor<CounterSide>, ReadTextColor<CounterSide>},
    {""},
};

// Like the roller, it keeps the base class's width. Its two steps go to step() and lstep(), the
// small and the large arrows' amounts in FLTK.
class CounterWidget : public WidgetKind<CounterSide> {
public:
    CounterWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
        : WidgetKind(interp, registry, path, StandardWidgetCommand, counter_options) {
        SetLabel("%s", "");
        SetClass("Counter");
    }
};

}  // namespace

// This command and the four after it differ just in the class they give CreateKind, whose result
// they return unchanged. A new valuator kind needs its own table, class and such a function.
int SliderCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<SliderWidget>(cd, interp, argc, argv);
}
int ValueSliderCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<ValueSliderWidget>(cd, interp, argc, argv);
}
int ScrollbarCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<ScrollbarWidget>(cd, interp, argc, argv);
}
int RollerCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<RollerWidget>(cd, interp, argc, argv);
}
int CounterCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<CounterWidget>(cd, interp, argc, argv);
}

}  // namespace brennic
