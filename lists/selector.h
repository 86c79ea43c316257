// The Selector command: a number shown in a flat text box between two
// repeat buttons, the left one stepping the value up and the right one
// stepping it down, between a minimum and a maximum, optionally rolling
// over from one end to the other. Scripts give the numbers in their own
// units; the scale divides them into the units the box shows, and the
// format shows them (through the package's checked formatter: the format
// is never handed to printf).
#pragma once
#include <tcl.h>

#include <FL/Fl_Box.H>
#include <FL/Fl_Repeat_Button.H>

#include <string>

#include "core/bases.h"
#include "core/commands.h"
#include "widgets/widgetkind.h"

namespace brennic {

// A repeat button whose pending repeat goes with it: FLTK's own leaves its
// timeout behind when it is deleted while held down.
class SelectorButton : public Fl_Repeat_Button {
public:
    using Fl_Repeat_Button::Fl_Repeat_Button;
    ~SelectorButton() override { Fl_Repeat_Button::deactivate(); }
};

class Fl_Selector : public GroupBase {
public:
    enum Selector { UP = 0, DOWN = 1 };

    Fl_Selector(WidgetBase* owner, int x, int y, int w, int h, const char* label = nullptr);

    void value(double v);
    double value() const { return value_; }
    void step(double v) { step_ = v; }
    double step() const { return step_; }
    void minimum(double v) { minimum_ = v; }
    double minimum() const { return minimum_; }
    void maximum(double v) { maximum_ = v; }
    double maximum() const { return maximum_; }
    // The display format; the box is brought up to date.
    void format(const char* text);
    const char* format() const { return format_.c_str(); }
    // A number formatted with the display format.
    std::string Formatted(double v) const;
    // Shows the value formatted in the box.
    void update();
    const char* DisplayText() const { return display_.c_str(); }

    void SetSymbol(Selector which, const char* text);
    const char* GetSymbol(Selector which) const;
    // Sets the flag and the buttons' active states.
    void RollOver(int on);
    int RollOver() const { return rollOver_; }
    void TextRelief(Fl_Boxtype b);
    Fl_Boxtype TextRelief() const;

    // The scale between the script's numbers and the shown ones: 0, and a
    // text that is no finite number, count as 1.
    void Scale(const char* text);
    float Scale() const { return scale_; }
    // The script's number in the box's units, and back (single precision).
    float ToScaledValue(const char* text) const;
    double FromScaledValue(double v) const;

    Fl_Box* Display() const { return box_; }
    Fl_Button* Button(Selector which) const { return which == UP ? up_ : down_; }

    void resize(int x, int y, int w, int h) override;
    void SetJustification(Fl_Align a) override;
    void SetLabelFont(Fl_Font f) override;
    void SetLabelColor(Fl_Color c) override;
    void SetLabelSize(int s) override;
    void SetBackgroundColor(Fl_Color c) override;
    void SetFontStyle(Fl_Labeltype t) override;

    // The buttons' callback: a step up or down, then the selector's own.
    static void sb_cb(Fl_Widget* button, void* selector);

private:
    void Step(bool up);

    double value_ = 1.0, minimum_ = 1.0, maximum_ = 100.0, step_ = 1.0;
    std::string format_ = "%.0f";
    std::string display_;
    std::string symbols_[2];
    Fl_Box* box_ = nullptr;
    SelectorButton* up_ = nullptr;
    SelectorButton* down_ = nullptr;
    int rollOver_ = 0;
    float scale_ = 1.0f;
};

// The widget object: class "Selector", an empty label.
class SelectorWidget : public VariableEcho<WidgetKind<Fl_Selector>> {
public:
    SelectorWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    // Value, step, minimum and maximum again from their stored texts.
    void ChangeScaledValues(Fl_Selector& s);
    const char* GetFormat() const;
};

}  // namespace brennic
