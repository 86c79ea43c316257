// The labelled widgets: a caption beside (or above) one value widget.
//   LabeledChoice   a drop-down choice of items (Fl_Chooser)
//   LabeledCounter  a counter
//   LabeledInput    a one-line text input
//   LabeledText     a text shown formatted
//   RollerInput     a roller whose formatted value is the caption
// Each is a LabeledKind over its compound (widgets/compound.h), 200 wide.
#pragma once
#include <FL/Fl_Box.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Roller.H>

#include "core/commands.h"
#include "core/listutil.h"
#include "lists/choice.h"
#include "widgets/compound.h"

namespace brennic {

// ---- Compounds -------------------------------------------------------------------

class Fl_LabeledChoice : public Fl_LabeledWidget {
public:
    Fl_LabeledChoice(WidgetBase* owner, int x, int y, int w, int h, const char* label = nullptr);
    void Create() override;
    // The selected item's text; setting it only stores the text.
    const char* value() override;
    using Fl_LabeledWidget::value;
    Fl_Chooser* Chooser() const { return chooser_; }

private:
    Fl_Chooser* chooser_ = nullptr;
};

class Fl_LabeledCounter : public Fl_LabeledWidget {
public:
    Fl_LabeledCounter(WidgetBase* owner, int x, int y, int w, int h, const char* label = nullptr);
    void Create() override;
    // The counter's value as "%f"; setting it sets the counter.
    const char* value() override;
    void value(const char* text) override;
    int TextColor(Fl_Color color) override;
    Fl_Color TextColor() override;
    void TextSize(unsigned char size) override;
    unsigned char TextSize() override;
    void TextFont(Fl_Font font) override;
    Fl_Font TextFont() override;
    void SetStep(const char* text);
    void SetMin(const char* text);
    void SetMax(const char* text);
    void SetFastStep(const char* text);
    void SetStyle(const char* text);
    double GetMin() const;
    double GetMax() const;
    const char* GetStyle() const;

private:
    MyClass<Fl_Counter>* counter_ = nullptr;
};

class Fl_LabeledInput : public Fl_LabeledWidget {
public:
    Fl_LabeledInput(WidgetBase* owner, int x, int y, int w, int h, const char* label = nullptr);
    void Create() override;
    const char* value() override;
    void value(const char* text) override;
    int TextColor(Fl_Color color) override;
    Fl_Color TextColor() override;
    void TextSize(unsigned char size) override;
    unsigned char TextSize() override;
    void TextFont(Fl_Font font) override;
    Fl_Font TextFont() override;
    // The maximum size; the current text length.
    void InputLength(int n);
    int InputLength() const;
    void InputType(const char* text);
    const char* InputType() const;

private:
    MyClass<Fl_Input>* input_ = nullptr;
};

class Fl_LabeledText : public Fl_LabeledWidget {
public:
    Fl_LabeledText(WidgetBase* owner, int x, int y, int w, int h, const char* label = nullptr);
    void Create() override;
    // A text that differs from the shown one (a box without label shows
    // "nothing") is stored and shown.
    void value(const char* text) override;
    using Fl_LabeledWidget::value;

private:
    MyClass<Fl_Box>* box_ = nullptr;
};

class Fl_RollerInput : public Fl_LabeledWidget {
public:
    Fl_RollerInput(WidgetBase* owner, int x, int y, int w, int h, const char* label = nullptr);
    void Create() override;
    // The roller's value formatted with the format; setting it moves the
    // roller and shows the value as the caption.
    const char* value() override;
    void value(const char* text) override;
    void DisplayValue();
    double step() const;
    void step(double v);
    double minimum() const;
    void minimum(double v);
    double maximum() const;
    void maximum(double v);
    const char* GetFormat() const { return format_; }
    void SetFormat(const char* text) { format_ = text; }

private:
    MyClass<Fl_Roller>* roller_ = nullptr;
    OptionString format_{"%g"};
};

// ---- Widget objects -------------------------------------------------------------------

class LabeledChoiceWidget : public LabeledKind<Fl_LabeledChoice> {
public:
    LabeledChoiceWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    ~LabeledChoiceWidget() override;
    // Nothing for an empty text (the items stay); else the list renewed and
    // the items built from it.
    void LoadItemList(const char* text);

protected:
    void Attach(Fl_LabeledChoice& w) override;

private:
    Tcl_List* list_ = nullptr;
};

class LabeledCounterWidget : public LabeledKind<Fl_LabeledCounter> {
public:
    LabeledCounterWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);

protected:
    void Attach(Fl_LabeledCounter& w) override;
};

class LabeledInputWidget : public LabeledKind<Fl_LabeledInput> {
public:
    LabeledInputWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);

protected:
    void Attach(Fl_LabeledInput& w) override;
};

class LabeledTextWidget : public LabeledKind<Fl_LabeledText> {
public:
    LabeledTextWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    // Shows the base value formatted with the stored conversion and format.
    void ShowFormatted();

protected:
    // The format and conversion are not applied at creation.
    void CreateOwn(Fl_LabeledText&) override {}
};

class RollerInputWidget : public LabeledKind<Fl_RollerInput> {
public:
    RollerInputWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);

protected:
    void Attach(Fl_RollerInput& w) override;
};

// The roller's callback: the caption follows the value, then the widget's
// Callback runs.
void RollerinCallback(Fl_Widget* roller, void* owner);

}  // namespace brennic
