// The Spinner command: FLTK's numeric entry field with up and down arrows,
// in units of the script's own. The FLTK spinner holds every number divided
// by the scale (through single precision); cget multiplies by the scale and
// prints with the spinner's format, which is also the format of the field.
#pragma once
#include <FL/Fl_Spinner.H>

#include <string>

#include "core/commands.h"
#include "core/wrapper.h"

namespace brennic {

// Whether a format prints exactly one double: any text, "%%" for a percent
// sign, and one conversion of f, F, e, E, g, G, a or A with flags from
// "-+ #0", a width of at most two digits and a precision of at most two
// digits. Nothing else is ever handed to a printf function.
bool IsDoubleFormat(const char* format);

// The FLTK side. The field shows the value through a format buffer of its
// own: the script's format when it prints one double and both the format
// and its text fit their buffers, else "%g". The arrows and the field are handled here, as
// FLTK does it, so that a number is never printed with a format that does
// not suit it.
class SpinnerSide : public WidgetWrapper<Fl_Spinner> {
public:
    SpinnerSide(WidgetBase* owner, int x, int y, int w, int h, const char* label);

    // The format of the field and of the numbers cget answers: the text when
    // IsDoubleFormat takes it, else the default "%0.2f".
    void Format(const char* text);
    const char* Format() const { return format_.c_str(); }
    // A number printed with Format (the text grows as needed).
    std::string Print(double v) const;
    // The format the field shows `v` with.
    const char* FieldFormat(double v) const;

    // FLTK's value and step, which print the field anew.
    void SetValue(double v);
    void SetStep(double v);

    // The scale between the script's numbers and the spinner's; 0 and
    // numbers that are not finite count as 1.
    void Scale(double s);
    double Scale() const { return scale_; }
    // A script number for the spinner: divided by the scale, through single
    // precision (held to the range of a float).
    double ToScaled(double v) const;
    // A spinner number for the script: through single precision, times the scale.
    double FromScaled(double v) const;

private:
    // The field printed with the format chosen for the current value.
    void Show();
    // The callback of the field and of both arrows.
    static void PartCallback(Fl_Widget* part, void* data);

    std::string format_ = "%0.2f";
    // What FLTK prints the field with; it keeps only this pointer.
    char field_[128] = "%g";
    double scale_ = 1.0;
};

}  // namespace brennic
