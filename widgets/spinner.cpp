// The Spinner command.
#include "widgets/spinner.h"

#include <FL/Fl_Input.H>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "widgets/valuators.h"
#include "widgets/widgetkind.h"

namespace brennic {

namespace {

constexpr const char* kDefaultFormat = "%0.2f";
constexpr const char* kFallbackFormat = "%g";
// FLTK prints the field into a buffer of 255 bytes.
constexpr int kFieldLimit = 250;

// Reads up to two digits; false when a third follows.
bool SkipDigits(const char*& p) {
    int n = 0;
    while (*p >= '0' && *p <= '9') {
        if (++n > 2) return false;
        ++p;
    }
    return true;
}

// Every format handed to these was accepted by IsDoubleFormat (or is one of
// the constants above): one double argument, a bounded width and precision.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
int PrintedLength(const char* format, double v) { return snprintf(nullptr, 0, format, v); }
std::string PrintDouble(const char* format, double v) {
    int n = snprintf(nullptr, 0, format, v);
    if (n < 0) return std::string();
    std::string out(static_cast<size_t>(n) + 1, '\0');
    snprintf(&out[0], out.size(), format, v);
    out.resize(static_cast<size_t>(n));
    return out;
}
#pragma GCC diagnostic pop

}  // namespace

bool IsDoubleFormat(const char* format) {
    if (!format) return false;
    int conversions = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p && strchr("-+ #0", *p)) ++p;
        if (!SkipDigits(p)) return false;
        if (*p == '.') {
            ++p;
            if (!SkipDigits(p)) return false;
        }
        if (!*p || !strchr("fFeEgGaA", *p)) return false;
        ++conversions;
    }
    return conversions == 1;
}

SpinnerSide::SpinnerSide(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : WidgetWrapper<Fl_Spinner>(owner, x, y, w, h, label) {
    // The field is the first part, the up and down arrows the next two.
    for (int i = 0; i < children() && i < 3; ++i) child(i)->callback(PartCallback, this);
    Fl_Spinner::format(field_);
    Show();
}

void SpinnerSide::Format(const char* text) {
    format_ = IsDoubleFormat(text) ? text : kDefaultFormat;
    Show();
}

std::string SpinnerSide::Print(double v) const { return PrintDouble(format_.c_str(), v); }

const char* SpinnerSide::FieldFormat(double v) const {
    // A format longer than the field's format buffer would be cut, perhaps
    // inside its conversion.
    if (format_.size() >= sizeof field_) return kFallbackFormat;
    int n = PrintedLength(format_.c_str(), v);
    return n >= 0 && n < kFieldLimit ? format_.c_str() : kFallbackFormat;
}

void SpinnerSide::Show() {
    snprintf(field_, sizeof field_, "%s", FieldFormat(value()));
    Fl_Spinner::value(value());
}

void SpinnerSide::SetValue(double v) {
    snprintf(field_, sizeof field_, "%s", FieldFormat(v));
    Fl_Spinner::value(v);
}

void SpinnerSide::SetStep(double v) {
    snprintf(field_, sizeof field_, "%s", FieldFormat(value()));
    Fl_Spinner::step(v);
}

void SpinnerSide::Scale(double s) { scale_ = (s == 0 || !std::isfinite(s)) ? 1.0 : s; }

double SpinnerSide::ToScaled(double v) const {
    double scaled = v / scale_;
    if (std::isnan(scaled)) return 0;
    if (scaled > FLT_MAX) scaled = FLT_MAX;
    if (scaled < -FLT_MAX) scaled = -FLT_MAX;
    return static_cast<float>(scaled);
}

double SpinnerSide::FromScaled(double v) const {
    if (v > FLT_MAX) v = FLT_MAX;
    if (v < -FLT_MAX) v = -FLT_MAX;
    return static_cast<float>(v) * scale_;
}

void SpinnerSide::PartCallback(Fl_Widget* part, void* data) {
    auto* s = static_cast<SpinnerSide*>(data);
    double v = s->value();
    if (part == s->child(0)) {
        // A number typed into the field, held to the range; a text that is
        // no number leaves the value.
        auto* field = dynamic_cast<Fl_Input*>(part);
        double typed = field ? atof(field->value()) : v;
        if (std::isnan(typed)) {
            s->Show();
        } else if (typed < s->minimum()) {
            s->SetValue(s->minimum());
        } else if (typed > s->maximum()) {
            s->SetValue(s->maximum());
        } else {
            s->SetValue(typed);
        }
    } else if (part == s->child(1)) {
        // Up past the maximum wraps to the minimum; down past the minimum
        // to the maximum.
        double up = v + s->step();
        s->SetValue(up > s->maximum() ? s->minimum() : up);
    } else {
        double down = v - s->step();
        s->SetValue(down < s->minimum() ? s->maximum() : down);
    }
    s->set_changed();
    s->do_callback();
}

namespace {

enum { SPINNER_VALUE, SPINNER_STEP, SPINNER_MIN, SPINNER_MAX };

const char* ReadScaled(SpinnerSide& s, DynamicString& r, double v) {
    return r.Set("%s", s.Print(s.FromScaled(v)).c_str());
}

// The four numbers of the spinner from their stored texts, in the scale.
void ApplyScaled(SpinnerSide& s) {
    s.SetValue(s.ToScaled(FiniteNumber(OwnerText(s, SPINNER_VALUE))));
    s.SetStep(s.ToScaled(FiniteNumber(OwnerText(s, SPINNER_STEP))));
    s.minimum(s.ToScaled(FiniteNumber(OwnerText(s, SPINNER_MIN))));
    s.maximum(s.ToScaled(FiniteNumber(OwnerText(s, SPINNER_MAX))));
}

const KindOption<SpinnerSide> spinner_options[] = {
    {"value", "0", [](SpinnerSide& s, const char* t) { s.SetValue(s.ToScaled(FiniteNumber(t))); },
     [](SpinnerSide& s, DynamicString& r) { return ReadScaled(s, r, s.value()); }},
    {"step", "1", [](SpinnerSide& s, const char* t) { s.SetStep(s.ToScaled(FiniteNumber(t))); },
     [](SpinnerSide& s, DynamicString& r) { return ReadScaled(s, r, s.step()); }},
    {"min", "0", [](SpinnerSide& s, const char* t) { s.minimum(s.ToScaled(FiniteNumber(t))); },
     [](SpinnerSide& s, DynamicString& r) { return ReadScaled(s, r, s.minimum()); }},
    {"max", "100", [](SpinnerSide& s, const char* t) { s.maximum(s.ToScaled(FiniteNumber(t))); },
     [](SpinnerSide& s, DynamicString& r) { return ReadScaled(s, r, s.maximum()); }},
    {"format", kDefaultFormat, [](SpinnerSide& s, const char* t) { s.Format(t); },
     [](SpinnerSide& s, DynamicString& r) { return r.Set("%s", s.Format()); }},
    {"textcolor", "black", [](SpinnerSide& s, const char* t) { s.textcolor(GetColor(t)); },
     [](SpinnerSide& s, DynamicString&) { return GetColorName(s.textcolor()); }},
    {"textfont", "helv", [](SpinnerSide& s, const char* t) { s.textfont(GetFont(t)); },
     [](SpinnerSide& s, DynamicString&) { return GetFontName(static_cast<Fl_Font>(s.textfont() & 0xff)); }},
    {"textsize", "10",
     [](SpinnerSide& s, const char* t) {
         int size = IntegerValue(t);
         s.textsize(static_cast<Fl_Fontsize>(size < 0 ? 0 : size));
     },
     [](SpinnerSide& s, DynamicString& r) { return r.Set("%d", static_cast<int>(s.textsize()) & 0xff); }},
    // The scale changes how the stored numbers reach the spinner.
    {"scale", "1.0",
     [](SpinnerSide& s, const char* t) {
         s.Scale(FiniteNumber(t));
         ApplyScaled(s);
     },
     [](SpinnerSide& s, DynamicString& r) { return r.Set("%s", s.Print(s.Scale()).c_str()); }},
    {""},
};

class SpinnerWidget : public WidgetKind<SpinnerSide> {
public:
    SpinnerWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
        : WidgetKind(interp, registry, path, StandardWidgetCommand, spinner_options) {
        SetLabel("%s", "");
        SetClass("Spinner");
    }
};

}  // namespace

int SpinnerCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<SpinnerWidget>(cd, interp, argc, argv);
}

}  // namespace brennic
