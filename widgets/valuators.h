// The valuator kinds (sliders, scroll bars, rollers, counters, dials, knobs,
// scale bars, spinners): their small vocabularies and the number readers
// they share.
//
// Every vocabulary matches its words whole and ignoring case; a word outside
// a table takes the fallback each function names, never an error.
#pragma once
#include "core/dstrings.h"
#include "events/values.h"
#include "widgets/widgetkind.h"

namespace brennic {

// ---- Numbers ------------------------------------------------------------------

// The number at the start of an option text, as NumberValue reads it; a text
// without one, and one that reads as infinite or not a number, gives 0.
double FiniteNumber(const char* text);
// The same held to the range of a short (rotation angles).
short ShortValue(const char* text);
// A value truncated towards zero, held to the range of an int; 0 for a value
// that is not a number.
int TruncatedInt(double value);

// ---- Slider types -------------------------------------------------------------

// The FLTK slider type of an orientation and a style: vertical 0, 2, 4 and
// horizontal 1, 3, 5 for the styles normal, filled and nice. A style outside
// the table counts as normal; an orientation outside the table gives 0.
int GetSliderStyle(const char* orientation, const char* style);
// "vertical" for 0, 2, 4; "horizontal" for 1, 3, 5; else "unknown".
const char* GetSliderOrientationName(int type);
// "normal" for 0 and 1, "filled" for 2 and 3, "nice" for 4 and 5; else "unknown".
const char* GetSliderStyleName(int type);

// ---- Value formats ------------------------------------------------------------

enum ValueFormat { FORMAT_INTEGER, FORMAT_FLOAT, FORMAT_GENERAL };
// The row of "integer,int,i", "float,f", "general,any"; integer otherwise.
int GetFormat(const char* text);
// The whole row text for 0 to 2, else "unknown".
const char* GetFormatName(int format);

// ---- Counter styles -----------------------------------------------------------

// 1 (FLTK's simple counter) for "simple,basic,single,s", 0 (normal) otherwise.
int GetCounterStyle(const char* text);
// "simple" for 1, "normal" for anything else.
const char* GetCounterStyleName(int type);

// ---- Dial and knob styles -----------------------------------------------------

// "normal" 0, "line" 1, "filled" 2; 0 for any other word.
int GetDialStyle(const char* text);
// The name for 0 to 2, else "unknown".
const char* GetDialStyleName(int type);
// The knob type of a comma-separated list of style words: "normal,dot" and
// "line" choose the cursor, "linear" and "log,logarithmic" the scale, "1",
// "2", "3" the decades of a logarithmic scale; later words override earlier
// ones and other words are ignored. Dot, linear and one decade by default.
// The type: line cursor 4, plus the decades for a logarithmic scale.
int GetKnobStyle(const char* text);
// "dot,linear" ... "line,logarithmic,3" for the types 0 to 7, else "unknown".
const char* GetKnobStyleName(int type);

// ---- Rows shared by the slider kinds ------------------------------------------

// The stored text of a row of the kind that owns an FLTK side; "" once the
// owner is gone.
template <class F> const char* OwnerText(F& widget, int entry) {
    auto* kind = dynamic_cast<WidgetKind<F>*>(widget.GetWidget());
    return kind ? kind->StoredText(entry) : "";
}

// The rows of FLTK's slider options over a slider side F. The type comes
// from the stored orientation and style texts together, the rows
// `OrientationRow` and `StyleRow` of the kind's table.
template <class F, int OrientationRow, int StyleRow> struct SliderRows {
    static void Step(F& s, const char* t) { s.step(FiniteNumber(t)); }
    static const char* ReadStep(F& s, DynamicString& r) { return r.Set("%g", s.step()); }
    static void Min(F& s, const char* t) { s.minimum(FiniteNumber(t)); }
    static const char* ReadMin(F& s, DynamicString& r) { return r.Set("%g", s.minimum()); }
    static void Max(F& s, const char* t) { s.maximum(FiniteNumber(t)); }
    static const char* ReadMax(F& s, DynamicString& r) { return r.Set("%g", s.maximum()); }
    static void Type(F& s, const char*) {
        s.type(static_cast<uchar>(GetSliderStyle(OwnerText(s, OrientationRow), OwnerText(s, StyleRow))));
    }
    static const char* ReadOrientation(F& s, DynamicString&) { return GetSliderOrientationName(s.type() & 0xff); }
    static const char* ReadStyle(F& s, DynamicString&) { return GetSliderStyleName(s.type() & 0xff); }
    // FLTK holds the fraction to 0..1.
    static void Size(F& s, const char* t) { s.slider_size(FiniteNumber(t)); }
    static const char* ReadSize(F& s, DynamicString& r) { return r.Set("%g", s.slider_size()); }
    static void Relief(F& s, const char* t) { s.slider(GetRelief(t)); }
    static const char* ReadRelief(F& s, DynamicString&) { return GetReliefName(s.slider()); }
};

}  // namespace brennic
