// The Selector command.
#include "lists/selector.h"

#include <FL/Fl.H>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/callback.h"
#include "events/values.h"
#include "widgets/textdisplay.h"
#include "widgets/valuators.h"

namespace brennic {

// ---- The FLTK side ------------------------------------------------------------------

Fl_Selector::Fl_Selector(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : GroupBase(owner, x, y, w, h, label) {
    // Half the height sets the width of both buttons. At w 200 and h 20, f is 10: each button is
    // 12 wide, the box starts at 12 with width 176, and the right button starts at 188. The max
    // with 0 keeps a narrow, tall selector from giving the box a negative width.
    const int f = h / 2;
    // begin() makes this group the current one, so the three widgets created next become its
    // children and are deleted with it. The group that was current before is put back afterwards,
    // so that widgets made later do not land in the wrong parent.
    Fl_Group* saved = Fl_Group::current();
    begin();
    box_ = new Fl_Box(x + f + 2, y, std::max(0, w - 2 * f - 4), h);
    up_ = new SelectorButton(x, y, f + 2, h);
    down_ = new SelectorButton(x + w - f - 2, y, f + 2, h);
    end();
    Fl_Group::current(saved);
    SetSymbol(UP, "@-22<");
    SetSymbol(DOWN, "@-22>");
    // The standard options reached the group while it was attached: the
    // label attributes belong to the box.
    box_->labelfont(labelfont());
    box_->labelsize(labelsize());
    box_->labelcolor(labelcolor());
    box_->labeltype(labeltype());
    box_->align(FL_ALIGN_CENTER);
    box_->color(FL_WHITE);
    box_->box(FL_FLAT_BOX);
    up_->callback(sb_cb, this);
    down_->callback(sb_cb, this);
    // Value and minimum both start at 1, so this first call leaves the down button inactive and
    // the up button active.
    RollOver(0);
    update();
}

void Fl_Selector::value(double v) {
    value_ = v;
    update();
}

void Fl_Selector::format(const char* text) {
    format_ = text ? text : "";
    update();
}

std::string Fl_Selector::Formatted(double v) const {
    char number[64];
    // Seventeen significant digits are enough to carry any double through text unchanged, so
    // rounding is left to the display format. The longest such number is far shorter than the 64
    // bytes.
    snprintf(number, sizeof number, "%.17g", v);
    std::string out;
    FormatValue(number, "float", format_.c_str(), out);
    return out;
}

void Fl_Selector::update() {
    display_ = Formatted(value_);
    // The box keeps a copy of its own.
    if (box_) {
        box_->copy_label(display_.c_str());
        box_->redraw();
    }
}

void Fl_Selector::SetSymbol(Selector which, const char* text) {
    Fl_Button* button = Button(which);
    // The text is kept here for GetSymbol, with null stored as an empty text. The button gets a
    // copy, so a later change of the stored string cannot leave its label dangling.
    symbols_[which == UP ? 0 : 1] = text ? text : "";
    if (button) {
        button->copy_label(symbols_[which == UP ? 0 : 1].c_str());
        button->redraw();
    }
}

const char* Fl_Selector::GetSymbol(Selector which) const { return symbols_[which == UP ? 0 : 1].c_str(); }

namespace {

void Activate(Fl_Widget* w, bool on) {
    if (on && !w->active())
        w->activate();
    else if (!on && w->active())
        w->deactivate();
}

}  // namespace

void Fl_Selector::RollOver(int on) {
    // With roll-over neither end stops the stepping, so both buttons stay usable. Without it, the
    // button that would lead past the end where the value stands is switched off. The comparisons
    // are exact, which works after a step because Step assigns the bound itself when it stops
    // there.
    rollOver_ = on;
    if (on) {
        Activate(up_, true);
        Activate(down_, true);
    } else if (value_ == minimum_) {
        Activate(down_, false);
        Activate(up_, true);
    } else if (value_ == maximum_) {
        Activate(down_, true);
        Activate(up_, false);
    } else {
        Activate(up_, true);
        Activate(down_, true);
    }
}

void Fl_Selector::TextRelief(Fl_Boxtype b) {
    box_->box(b);
    box_->redraw();
}

Fl_Boxtype Fl_Selector::TextRelief() const { return box_->box(); }

void Fl_Selector::Scale(const char* text) {
    // scale_ is never left at zero, which the division in ToScaledValue relies on. A text such as
    // 1e-50 is not zero as a double but becomes 0 as a float, so the test is made on the float.
    double s = FiniteNumber(text);
    // A scale no float can hold divides like no scale at all.
    float f = static_cast<float>(s);
    scale_ = (f == 0.0f || !std::isfinite(f)) ? 1.0f : f;
}

float Fl_Selector::ToScaledValue(const char* text) const {
    // Divides from script units into box units: with scale 2, the text 10 gives 5, and
    // FromScaledValue turns 5 back into 10. A quotient that is not finite as a float becomes 0.
    float v = static_cast<float>(FiniteNumber(text) / scale_);
    return std::isfinite(v) ? v : 0.0f;
}

double Fl_Selector::FromScaledValue(double v) const { return static_cast<double>(static_cast<float>(v) * scale_); }

void Fl_Selector::Step(bool up) {
    if (up) {
        // The sum is kept only when it is strictly below the maximum. With maximum 10, step 3 and
        // value 8 it is 11: roll-over continues at the minimum, otherwise the value stops at 10
        // and the up button goes inactive. Stepping down mirrors this at the minimum.
        double a = value_ + step_;
        if (a < maximum_) {
            Activate(down_, true);
            value_ = a;
        } else if (rollOver_) {
            value_ = minimum_;
        } else {
            value_ = maximum_;
            Activate(up_, false);
        }
    } else {
        double d = value_ - step_;
        if (d > minimum_) {
            Activate(up_, true);
            value_ = d;
        } else if (rollOver_) {
            value_ = maximum_;
        } else {
            value_ = minimum_;
            Activate(down_, false);
        }
    }
    update();
}

void Fl_Selector::sb_cb(Fl_Widget* button, void* data) {
    auto* self = static_cast<Fl_Selector*>(data);
    if (!self) return;
    // The step comes before the callback, so the script already finds the new value. Both buttons
    // share this function, and the pointer comparison tells which one was pressed.
    self->Step(button == self->up_);
    // The script may destroy the selector: nothing of it is touched after.
    self->do_callback();
}

void Fl_Selector::resize(int x, int y, int w, int h) {
    // Fl_Group's own layout moves children in proportion, so the explicit placement has to come
    // after it. The button width follows the height alone: h 24 gives two buttons 14 wide,
    // whatever the width.
    GroupBase::resize(x, y, w, h);
    const int f = h / 2;
    box_->resize(x + f, y, std::max(0, w - 2 * f + 4), h);
    up_->resize(x, y, f + 2, h);
    down_->resize(x + w - f - 2, y, f + 2, h);
}

// These overrides pass the attributes to the box, because the box draws the number. While the base
// constructor runs, virtual calls do not reach them, which is why the constructor copies the label
// attributes itself.
void Fl_Selector::SetJustification(Fl_Align a) { box_->align(a); }
void Fl_Selector::SetLabelFont(Fl_Font f) { box_->labelfont(f); }
void Fl_Selector::SetLabelColor(Fl_Color c) { box_->labelcolor(c); }
void Fl_Selector::SetLabelSize(int s) { box_->labelsize(s); }
void Fl_Selector::SetBackgroundColor(Fl_Color c) { box_->color(c); }
void Fl_Selector::SetFontStyle(Fl_Labeltype t) { box_->labeltype(t); }

// ---- Options ---------------------------------------------------------------------------

namespace {

using Side = Fl_Selector;

// The names are row numbers of selector_options, used to fetch stored texts. Both lists must keep
// the same order.
enum Entry { VALUE, STEP, MIN, MAX, FORMAT, SCALE, UPSYMBOL, DOWNSYMBOL, ROLLOVER, TEXTRELIEF };

const char* Scaled(Side& s, double v, DynamicString& r) {
    r.AppendString(s.Formatted(s.FromScaledValue(v)).c_str());
    return r;
}

const KindOption<Side> selector_options[] = {
    {"value", "0", [](Side& s, const char* t) { s.value(s.ToScaledValue(t)); },
     [](Side& s, DynamicString& r) { return Scaled(s, s.value(), r); }},
    {"step", "1", [](Side& s, const char* t) { s.step(s.ToScaledValue(t)); },
     [](Side& s, DynamicString& r) { return Scaled(s, s.step(), r); }},
    {"min", "0", [](Side& s, const char* t) { s.minimum(s.ToScaledValue(t)); },
     [](Side& s, DynamicString& r) { return Scaled(s, s.minimum(), r); }},
    {"max", "100", [](Side& s, const char* t) { s.maximum(s.ToScaledValue(t)); },
     [](Side& s, DynamicString& r) { return Scaled(s, s.maximum(), r); }},
    {"format", "%0.2f", [](Side& s, const char* t) { s.format(t); }},
    {"scale", "1.0",
     [](Side& s, const char* t) {
         // The new scale must be in place before the stored texts are converted again. Otherwise
         // value, step and bounds would stay in the units of the old scale.
         s.Scale(t);
         if (auto* owner = dynamic_cast<SelectorWidget*>(s.GetOwner())) owner->ChangeScaledValues(s);
     },
     [](Side& s, DynamicString& r) {
         r.AppendString(s.Formatted(s.Scale()).c_str());
         return static_cast<const char*>(r);
     }},
    {"upsymbol", "@-22<", [](Side& s, const char* t) { s.SetSymbol(Fl_Selector::UP, t); },
     [](Side& s, DynamicString&) { return s.GetSymbol(Fl_Selector::UP); }},
    {"downsymbol", "@-22>", [](Side& s, const char* t) { s.SetSymbol(Fl_Selector::DOWN, t); },
     [](Side& s, DynamicString&) { return s.GetSymbol(Fl_Selector::DOWN); }},
    {"rollover", "0", [](Side& s, const char* t) { s.RollOver(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.RollOver()); }},
    {"textrelief", "flat", [](Side& s, const char* t) { s.TextRelief(GetRelief(t)); },
     [](Side& s, DynamicString&) { return GetReliefName(s.TextRelief()); }},
    {""},
};

}  // namespace

// ---- The widget object --------------------------------------------------------------------

SelectorWidget::SelectorWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : VariableEcho(interp, registry, path, StandardWidgetCommand, selector_options) {
    SetLabel("%s", "");
    SetClass("Selector");
}

void SelectorWidget::ChangeScaledValues(Fl_Selector& s) {
    // Converting from the stored texts needs no knowledge of the old scale and piles up no
    // rounding. A value text of 10 is 2.5 at scale 4 and exactly 5 after a change to scale 2.
    s.value(s.ToScaledValue(StoredText(VALUE)));
    s.step(s.ToScaledValue(StoredText(STEP)));
    s.minimum(s.ToScaledValue(StoredText(MIN)));
    s.maximum(s.ToScaledValue(StoredText(MAX)));
}

const char* SelectorWidget::GetFormat() const { return StoredText(FORMAT); }

int SelectorCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<SelectorWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
