// The labelled widget commands.
#include "widgets/labeled.h"

#include <cstdio>
#include <cstring>

#include "core/callback.h"
#include "events/values.h"
#include "widgets/input.h"
#include "widgets/textdisplay.h"
#include "widgets/valuators.h"

namespace brennic {


// ---- Fl_LabeledChoice ---------------------------------------------------------------

Fl_LabeledChoice::Fl_LabeledChoice(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : Fl_LabeledWidget(owner, x, y, w, h, label) {
    // This is the one compound here whose constructor asks for the vertical layout itself; the
    // flag stands before Create() makes the chooser.
    IsVertical(1);
    SetRatio(0.1);
}

void Fl_LabeledChoice::Create() {
    chooser_ = MakeValuePart<Fl_Chooser>();
    // The qualified name is needed: the Create() without arguments declared in this class hides
    // the base overload that takes the value part. The part is kept in a typed pointer as well,
    // through which the accessors reach it.
    Fl_LabeledWidget::Create(chooser_);
}

// The selection is read live from the chooser; the stored text answers only as long as Create()
// has not made one.
const char* Fl_LabeledChoice::value() { return chooser_ ? chooser_->value() : Fl_LabeledWidget::value(); }

// ---- Fl_LabeledCounter ------------------------------------------------------------------

Fl_LabeledCounter::Fl_LabeledCounter(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : Fl_LabeledWidget(owner, x, y, w, h, label) {}

void Fl_LabeledCounter::Create() {
    counter_ = MakeValuePart<MyClass<Fl_Counter>>();
    Fl_LabeledWidget::Create(counter_);
}

const char* Fl_LabeledCounter::value() {
    // Each read rewrites the stored text from the live counter with six decimals, so 2.5 reads
    // back as "2.500000". The width of 3 in the format never pads, since even 0 already gives
    // eight characters.
    if (counter_) valueText_.Set("%03f", counter_->value());
    return valueText_;
}

// The text is stored first, so that it can be read back even before the counter exists. Once there
// is a counter its number wins: the next value() overwrites what was stored here.
void Fl_LabeledCounter::value(const char* text) {
    valueText_ = text;
    // FLTK takes the number as given: it is not held to the minimum and maximum, and no callback
    // runs.
    if (counter_) counter_->value(NumberValue(text));
}

// Returns 1 only when the colour really changed, and 0 for the same colour or without a counter,
// so that the caller can tell whether anything happened.
int Fl_LabeledCounter::TextColor(Fl_Color c) {
    if (!counter_ || counter_->textcolor() == c) return 0;
    counter_->textcolor(c);
    return 1;
}
Fl_Color Fl_LabeledCounter::TextColor() { return counter_ ? counter_->textcolor() : FL_BLACK; }
void Fl_LabeledCounter::TextSize(unsigned char s) {
    if (counter_) counter_->textsize(s);
}
unsigned char Fl_LabeledCounter::TextSize() {
    // FLTK keeps the size in a wider type; the cast fits it to the interface's unsigned char, so
    // only sizes up to 255 come back unchanged. 10 is the answer before Create().
    return static_cast<unsigned char>(counter_ ? counter_->textsize() : 10);
}
void Fl_LabeledCounter::TextFont(Fl_Font f) {
    if (counter_) counter_->textfont(f);
}
Fl_Font Fl_LabeledCounter::TextFont() { return counter_ ? counter_->textfont() : FL_HELVETICA; }

// Like the other setters here, this drops the value when there is no counter yet; nothing is
// remembered for later, so Create() has to come first.
void Fl_LabeledCounter::SetStep(const char* text) {
    if (counter_) counter_->step(NumberValue(text));
}
void Fl_LabeledCounter::SetMin(const char* text) {
    if (counter_) counter_->minimum(NumberValue(text));
}
void Fl_LabeledCounter::SetMax(const char* text) {
    if (counter_) counter_->maximum(NumberValue(text));
}
void Fl_LabeledCounter::SetFastStep(const char* text) {
    // lstep is the increment of the outer, fast arrows. A simple counter has no such arrows, so
    // the value takes effect only in the normal style.
    if (counter_) counter_->lstep(NumberValue(text));
}
void Fl_LabeledCounter::SetStyle(const char* text) {
    if (counter_) counter_->type(static_cast<uchar>(GetCounterStyle(text)));
}
double Fl_LabeledCounter::GetMin() const { return counter_ ? counter_->minimum() : 0; }
double Fl_LabeledCounter::GetMax() const { return counter_ ? counter_->maximum() : 0; }
const char* Fl_LabeledCounter::GetStyle() const {
    return GetCounterStyleName(counter_ ? counter_->type() : FL_NORMAL_COUNTER);
}

// ---- Fl_LabeledInput ------------------------------------------------------------------------

Fl_LabeledInput::Fl_LabeledInput(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : Fl_LabeledWidget(owner, x, y, w, h, label) {}

void Fl_LabeledInput::Create() {
    input_ = MakeValuePart<MyClass<Fl_Input>>();
    Fl_LabeledWidget::Create(input_);
}

// Reading goes to the input itself and so includes what the user has typed, which valueText_ does
// not follow. The pointer is into FLTK's own buffer and should be used before the text can change
// again.
const char* Fl_LabeledInput::value() { return input_ ? input_->value() : Fl_LabeledWidget::value(); }
void Fl_LabeledInput::value(const char* text) {
    valueText_ = text;
    if (input_) input_->value(valueText_);
}

int Fl_LabeledInput::TextColor(Fl_Color c) {
    if (!input_ || input_->textcolor() == c) return 0;
    input_->textcolor(c);
    return 1;
}
Fl_Color Fl_LabeledInput::TextColor() { return input_ ? input_->textcolor() : FL_BLACK; }
void Fl_LabeledInput::TextSize(unsigned char s) {
    if (input_) input_->textsize(s);
}
unsigned char Fl_LabeledInput::TextSize() { return static_cast<unsigned char>(input_ ? input_->textsize() : 10); }
void Fl_LabeledInput::TextFont(Fl_Font f) {
    if (input_) input_->textfont(f);
}
Fl_Font Fl_LabeledInput::TextFont() { return input_ ? input_->textfont() : FL_HELVETICA; }

void Fl_LabeledInput::InputLength(int n) {
    if (input_) input_->maximum_size(n);
}
// Fl_Input counts bytes, not characters: a UTF-8 "né" gives 3.
int Fl_LabeledInput::InputLength() const { return input_ ? input_->size() : 0; }
void Fl_LabeledInput::InputType(const char* text) {
    // An Fl_Input type holds the format and the wrap flag in one number. The current wrap bit is
    // carried over, because setting the bare format would switch wrapping off.
    if (input_) input_->type(static_cast<uchar>(GetInputType(text) | (input_->type() & FL_INPUT_WRAP)));
}
const char* Fl_LabeledInput::InputType() const {
    // The type may carry the wrap flag too, so it is reduced to the format before its name is
    // looked up.
    return GetInputTypeName(input_ ? InputFormatOf(input_->type()) : FL_NORMAL_INPUT);
}

// ---- Fl_LabeledText ---------------------------------------------------------------------------

Fl_LabeledText::Fl_LabeledText(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : Fl_LabeledWidget(owner, x, y, w, h, label) {}

void Fl_LabeledText::Create() {
    box_ = MakeValuePart<MyClass<Fl_Box>>();
    Fl_LabeledWidget::Create(box_);
}

void Fl_LabeledText::value(const char* text) {
    // Null counts as the empty text; strcmp below could not take it.
    if (!text) text = "";
    if (!box_) {
        valueText_ = text;
        return;
    }
    // The text is kept even when it shows already, so that it reads back.
    const char* shown = box_->label() ? box_->label() : "nothing";
    // Compared before copy_label, which may free the old label; shown must not be used after that
    // call.
    const bool same = strcmp(shown, text) == 0;
    valueText_ = text;
    if (same) return;
    // The box keeps a copy of its own.
    box_->copy_label(valueText_);
    // Reached only when the label has changed, so setting the same text again costs no redraw.
    box_->redraw();
}

// ---- Fl_RollerInput ----------------------------------------------------------------------------

Fl_RollerInput::Fl_RollerInput(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : Fl_LabeledWidget(owner, x, y, w, h, label) {
    SetRatio(0.7);
}

void Fl_RollerInput::Create() {
    roller_ = MakeValuePart<MyClass<Fl_Roller>>();
    // The direction is taken from the compound once, at the moment the roller is made.
    roller_->type(IsVertical() ? FL_VERTICAL : FL_HORIZONTAL);
    Fl_LabeledWidget::Create(roller_);
}

// With a roller, every call refills valueText_ from the roller's position, so the pointer from an
// earlier call should not be kept across another one.
const char* Fl_RollerInput::value() {
    if (!roller_) return valueText_;
    // The format is the script's text: it formats the number through the
    // checked formatter, never through printf itself.
    char number[64];
    // 17 significant digits carry a double without loss: 0.1 becomes 0.10000000000000001, and how
    // much of that is shown is left to format_. The longest result, with sign and exponent, is 24
    // characters and fits the buffer easily.
    snprintf(number, sizeof number, "%.17g", roller_->value());
    std::string text;
    FormatValue(number, "float", format_, text);
    valueText_ = text.c_str();
    return valueText_;
}

// With a roller the given text does not last: DisplayValue calls value(), which replaces it with
// the formatted number. Without one the text stays as it was given.
void Fl_RollerInput::value(const char* text) {
    valueText_ = text;
    if (!roller_) return;
    // Moving the roller from code runs no FLTK callback, so the caption has to be refreshed
    // explicitly afterwards. The number is not clamped to the range either.
    roller_->value(NumberValue(text));
    DisplayValue();
}

// Joins the two paths by which the value changes: value(text) from the script's side and
// RollerinCallback from the user's.
void Fl_RollerInput::DisplayValue() {
    // value() refills the value text that the label then copies.
    std::string shown(value());
    SetLabelText(shown.c_str());
}

double Fl_RollerInput::step() const { return roller_ ? roller_->step() : 0; }
// The step and the limits live in the roller alone. Before Create() these setters do nothing and
// the getters give 0.
void Fl_RollerInput::step(double v) {
    if (roller_) roller_->step(v);
}
double Fl_RollerInput::minimum() const { return roller_ ? roller_->minimum() : 0; }
void Fl_RollerInput::minimum(double v) {
    if (roller_) roller_->minimum(v);
}
double Fl_RollerInput::maximum() const { return roller_ ? roller_->maximum() : 0; }
void Fl_RollerInput::maximum(double v) {
    if (roller_) roller_->maximum(v);
}

void RollerinCallback(Fl_Widget*, void* owner) {
    auto* widget = static_cast<WidgetBase*>(owner);
    // Nothing may be touched, and no script run, for a widget that is already marked as destroyed.
    if (!widget || widget->IsDestroyed()) return;
    // The cast also gives null when there is no FLTK widget; the caption is then skipped, but the
    // widget's Callback still runs.
    if (auto* roller = dynamic_cast<Fl_RollerInput*>(widget->GetWidget())) {
        roller->DisplayValue();
        roller->redraw();
    }
    // Runs last, so that the script finds the caption already up to date, and nothing here uses
    // the widget after the script has run.
    WidgetCallback(nullptr, widget);
}

// ---- Own options ---------------------------------------------------------------------------------

namespace {

// Each row gives the name, the default, the setter and, where the live value is to be read, a
// getter. The row with an empty name closes the table, so new options go before it.
const KindOption<Fl_LabeledChoice> labeled_choice_options[] = {
    {"list", "", [](Fl_LabeledChoice& w, const char* t) {
         // The list belongs to the widget object, not to the compound, hence the way through the
         // owner.
         if (auto* owner = dynamic_cast<LabeledChoiceWidget*>(w.GetOwner())) owner->LoadItemList(t);
     }},
    {"length", "", nullptr, [](Fl_LabeledChoice& w, DynamicString& r) {
         // The null setter leaves this option without any effect on the chooser; the number read
         // is its current item count.
         return r.Set("%d", w.Chooser() ? w.Chooser()->Length() : 0);
     }},
    {"index", "0", [](Fl_LabeledChoice& w, const char* t) {
         if (w.Chooser()) w.Chooser()->SelectIndex(IntegerValue(t));
     },
     [](Fl_LabeledChoice& w, DynamicString& r) { return r.Set("%d", w.Chooser() ? w.Chooser()->Index() : -1); }},
    {""},
};

// min and max are read from the counter with two decimals, padded to six characters: 5 comes back
// as "  5.00" with two leading blanks, 100 as "100.00".
const KindOption<Fl_LabeledCounter> labeled_counter_options[] = {
    {"step", "0", [](Fl_LabeledCounter& w, const char* t) { w.SetStep(t); }},
    {"min", "0", [](Fl_LabeledCounter& w, const char* t) { w.SetMin(t); },
     [](Fl_LabeledCounter& w, DynamicString& r) { return r.Set("%6.2f", w.GetMin()); }},
    {"max", "100", [](Fl_LabeledCounter& w, const char* t) { w.SetMax(t); },
     [](Fl_LabeledCounter& w, DynamicString& r) { return r.Set("%6.2f", w.GetMax()); }},
    {"faststep", "10", [](Fl_LabeledCounter& w, const char* t) { w.SetFastStep(t); }},
    {"counterstyle", "simple", [](Fl_LabeledCounter& w, const char* t) { w.SetStyle(t); },
     [](Fl_LabeledCounter& w, DynamicString&) { return w.GetStyle(); }},
    {""},
};

// An empty length leaves the maximum as it is, on configure as at creation.
const KindOption<Fl_LabeledInput> labeled_input_options[] = {
    {"length", "", [](Fl_LabeledInput& w, const char* t) {
         if (*t) w.InputLength(IntegerValue(t));
     },
     [](Fl_LabeledInput& w, DynamicString& r) { return r.Set("%d", w.InputLength()); }},
    {"format,f", "normal", [](Fl_LabeledInput& w, const char* t) { w.InputType(t); },
     [](Fl_LabeledInput& w, DynamicString&) { return w.InputType(); }},
    {""},
};

// The text passed in is ignored, because format and conversion only make sense together;
// ShowFormatted reads both from the stored options, so the new text must be stored before this is
// called.
void ShowLabeledText(Fl_LabeledText& w, const char*) {
    if (auto* owner = dynamic_cast<LabeledTextWidget*>(w.GetOwner())) owner->ShowFormatted();
}
// The order of the rows matters: ShowFormatted fetches the format as stored text 0 and the
// conversion as stored text 1.
const KindOption<Fl_LabeledText> labeled_text_options[] = {
    {"format", "%s", ShowLabeledText},
    {"conversion", "string", ShowLabeledText},
    {""},
};

// Numbers are read back with %g, that is with six significant digits: a max of 1234567 reads as
// 1.23457e+06. Setting the format only stores it; the caption uses it from the next DisplayValue
// on.
const KindOption<Fl_RollerInput> roller_input_options[] = {
    {"step", "1", [](Fl_RollerInput& w, const char* t) { w.step(NumberValue(t)); },
     [](Fl_RollerInput& w, DynamicString& r) { return r.Set("%g", w.step()); }},
    {"min", "0", [](Fl_RollerInput& w, const char* t) { w.minimum(NumberValue(t)); },
     [](Fl_RollerInput& w, DynamicString& r) { return r.Set("%g", w.minimum()); }},
    {"max", "100", [](Fl_RollerInput& w, const char* t) { w.maximum(NumberValue(t)); },
     [](Fl_RollerInput& w, DynamicString& r) { return r.Set("%g", w.maximum()); }},
    {"format,textformat", "%g", [](Fl_RollerInput& w, const char* t) { w.SetFormat(t); },
     [](Fl_RollerInput& w, DynamicString&) { return w.GetFormat(); }},
    {""},
};

}  // namespace

// ---- Widget objects -------------------------------------------------------------------------------

LabeledChoiceWidget::LabeledChoiceWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : LabeledKind(interp, registry, path, StandardWidgetCommand, labeled_choice_options) {
    width = 200;
    SetClass("LabeledChoice,Choice");
}

// The widget object owns the list; deleting null is harmless when none was ever loaded.
LabeledChoiceWidget::~LabeledChoiceWidget() { delete list_; }

void LabeledChoiceWidget::LoadItemList(const char* text) {
    if (!text || !*text) return;
    // The old list goes in and the result takes its place, so no copy of the earlier pointer may
    // be used from here on. The menu is therefore rebuilt from the new list right below.
    list_ = RenewList(this, list_, text, "list");
    Fl_LabeledChoice* w = Fltk();
    if (w && w->Chooser()) {
        w->Chooser()->BuildMenu(list_, this);
        w->redraw();
    }
}

void LabeledChoiceWidget::Attach(Fl_LabeledChoice& w) {
    w.SetCallback(WidgetCallback, this, FL_WHEN_RELEASE | FL_WHEN_ENTER_KEY);
}

LabeledCounterWidget::LabeledCounterWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : LabeledKind(interp, registry, path, StandardWidgetCommand, labeled_counter_options) {
    width = 200;
    SetClass("LabeledCounter");
}

void LabeledCounterWidget::Attach(Fl_LabeledCounter& w) { w.SetCallback(WidgetCallback, this, 0); }

LabeledInputWidget::LabeledInputWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : LabeledKind(interp, registry, path, StandardWidgetCommand, labeled_input_options) {
    width = 200;
    SetClass("LabeledInput,Input");
}

void LabeledInputWidget::Attach(Fl_LabeledInput& w) {
    // For a text input this means the callback comes when the field is left or Enter is pressed
    // after a change, not at every keystroke.
    w.SetCallback(WidgetCallback, this, FL_WHEN_RELEASE | FL_WHEN_ENTER_KEY);
}

LabeledTextWidget::LabeledTextWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : LabeledKind(interp, registry, path, StandardWidgetCommand, labeled_text_options) {
    width = 200;
    SetClass("LabeledText,LabeledValue");
}

void LabeledTextWidget::ShowFormatted() {
    Fl_LabeledText* w = Fltk();
    if (!w) return;
    char buffer[256];
    // A conversion outside the table shows the value as it is.
    snprintf(buffer, sizeof buffer, "%s", BaseOption(BASE_VALUE));
    // The buffer serves as the prepared fallback and as the room for the result, and holds at most
    // 255 characters. It is local, so the result must be taken over within this call; value() does
    // so by storing the text and copying the label.
    w->value(format_result(BaseOption(BASE_VALUE), StoredText(1), StoredText(0), buffer, sizeof buffer));
}

RollerInputWidget::RollerInputWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : LabeledKind(interp, registry, path, StandardWidgetCommand, roller_input_options) {
    width = 200;
    // Unlike the other four, the roller starts with an order and an alignment of its own.
    // BaseOption writes through a format, so the text is passed as an argument to "%s".
    BaseOption(BASE_ORDER, "%s", "value,label");
    alignment = GetAlignment("right,inside");
    SetClass("RollerInput,Input");
}

void RollerInputWidget::Attach(Fl_RollerInput& w) {
    // RollerinCallback stands in for the plain WidgetCallback, which it calls itself once the
    // caption is refreshed.
    w.SetCallback(RollerinCallback, this, 0);
}

// ---- Create commands -------------------------------------------------------------------------------

int LabeledChoiceCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    // The five create commands differ only in the widget class they hand to CreateKind.
    return CreateKind<LabeledChoiceWidget>(cd, interp, argc, argv);
}
int LabeledCounterCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<LabeledCounterWidget>(cd, interp, argc, argv);
}
int LabeledInputCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<LabeledInputWidget>(cd, interp, argc, argv);
}
int LabeledTextCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<LabeledTextWidget>(cd, interp, argc, argv);
}
int RollerInputCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<RollerInputWidget>(cd, interp, argc, argv);
}

}  // namespace brennic
