// The Thermometer command.
#include "charts/thermometer.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/keywords.h"
#include "events/values.h"
#include "widgets/valuators.h"

namespace brennic {

namespace {

// Converts temperatures between text, Celsius and screen rows, and draws and drives the instrument
// built on them. The valuator's value, minimum, maximum and step stay in Celsius; the chosen scale
// matters only where text is read through GetValue and where numbers are shown through
// CelsiusToScale. Drawing and event handling both refresh the layout first, because ticks, liquid,
// bulb test and row-to-value conversion share its coordinates. The option table links the Tcl
// command to the setters, and creation applies its rows in a set order because the value depends
// on the limits and those on the scale.
const char* const scale_names[] = {"celcius,centigrade,c", "fahrenheit,f", "kelvin,k,absolute", "gladstone,g", ""};
// The row numbers are the cases of the switch in GetTableOption, so a new format goes after the
// existing ones. FindOption gets no count; the empty string ends the list.
const char* const format_names[] = {"integer,i", "float,f", "general,g", ""};

// FLTK's red: the tick and labels of the current value.
constexpr Fl_Color kCurrentTick = 88;

}  // namespace

// The matched row number is returned as the scale itself, so scale_names must keep the order of
// TemperatureScale. A null name falls back to Celsius just as an unknown one does.
int GetScale(const char* name) {
    int row = name ? FindOption(name, scale_names) : -1;
    return row < 0 ? kCelsius : row;
}

// The text lives in one static string that the next call overwrites, so a caller that needs two
// names, or needs one for longer, must copy it. The range test comes before the array is indexed.
const char* GetScaleName(int scale) {
    static std::string name;
    name = FirstName(scale_names[(scale >= kCelsius && scale <= kGladstone) ? scale : kCelsius]);
    return name.c_str();
}

int GetTemperatureFormat(const char* name) {
    int row = name ? FindOption(name, format_names) : -1;
    return row < 0 ? 0 : row;
}

// For example, 20 degrees Celsius gives 68 Fahrenheit, 293.15 Kelvin and 70 gladstone.
// ScaleToCelsius must stay the exact inverse, or a value written in a scale would read back
// changed.
float CelsiusToScale(float c, int scale) {
    switch (scale) {
        case kFahrenheit:
            return c * 9.0f / 5.0f + 32.0f;
        case kKelvin:
            return c + 273.15f;
        case kGladstone:
            return c + 50.0f;
        default:
            return c;
    }
}

float ScaleToCelsius(float v, int scale) {
    switch (scale) {
        case kFahrenheit:
            return (v - 32.0f) * 5.0f / 9.0f;
        case kKelvin:
            return v - 273.15f;
        case kGladstone:
            return v - 50.0f;
        default:
            return v;
    }
}

// ---- The FLTK side --------------------------------------------------------------

Thermometer::Thermometer(int x, int y, int w, int h, const char* label)
    : Fl_Valuator(x, y, w, h, label),
      liquid_(GetColor("silver")),
      ticks_(GetColor("black")),
      warm_(GetColor("orangered3")),
      cold_(GetColor("blue")) {}

// The suffix is cut off before the number is parsed and overrides the current scale for this text
// only. "50f" becomes (50 - 32) * 5 / 9 = 10 Celsius whatever the widget shows, while a plain "50"
// follows scale_. This also means that the f of a text like "122.0f" is a unit, not a C++ float
// suffix.
float Thermometer::GetValue(const char* text) const {
    std::string number(text ? text : "");
    int scale = scale_;
    if (!number.empty()) {
        switch (number.back()) {
            case 'c':
            case 'C':
                scale = kCelsius;
                number.pop_back();
                break;
            case 'f':
            case 'F':
                scale = kFahrenheit;
                number.pop_back();
                break;
            case 'g':
            case 'G':
                scale = kGladstone;
                number.pop_back();
                break;
            case 'k':
            case 'K':
                scale = kKelvin;
                number.pop_back();
                break;
            default:
                break;
        }
    }
    // "inf" and "nan" read as numbers; the scale would then hold no place
    // for the value.
    double v = FiniteNumber(number.c_str());
    // A finite double can still be too large for a float, so the result is tested again after the
    // conversion and becomes 0 Celsius.
    float celsius = ScaleToCelsius(static_cast<float>(v), scale);
    return std::isfinite(celsius) ? celsius : 0.0f;
}

// The clamp uses the limits in force at this moment, so minimum and maximum have to be set before
// the value.
void Thermometer::Value(const char* text) { value(clamp(GetValue(text))); }

float Thermometer::Value(int scale) const {
    return CelsiusToScale(static_cast<float>(value()), scale < 0 ? scale_ : scale);
}

float Thermometer::LiquidLength(float c) const {
    float r = range();
    // Written as a negated comparison so that a NaN range is caught along with an empty or
    // reversed one; the same form below turns a NaN position into 0. With limits of -50 and 50, 25
    // degrees stands at 0.75.
    if (!(r > 1e-10f)) return 0;
    float l = (c - static_cast<float>(minimum())) / r;
    if (!(l > 0)) return 0;
    return l > 1 ? 1 : l;
}

int Thermometer::Round(float v) { return TruncatedInt(static_cast<double>(v * 10.0f / 10.0f)); }

// All offsets are fixed pixels from the box, so only the scale's height follows the widget's size.
// A 60 x 500 box at the origin puts the scale at rows 23 to 461, 438 pixels high, and the bulb's
// centre at 30, 477. The scale ends 16 rows above that centre, so the scale and the bulb of radius
// 8 never share a row.
void Thermometer::ComputeLayout() {
    bulbX_ = x() + w() / 2;
    tubeLeft_ = bulbX_ - 2;
    tubeRight_ = bulbX_ + 2;
    tubeTop_ = y() + 15;
    tubeBottom_ = y() + h() - 31;
    bulbY_ = tubeBottom_ + 8;
    scaleTop_ = tubeTop_ + 8;
    scaleBottom_ = tubeBottom_ - 8;
}

int Thermometer::InsideBulb(int px, int py) const {
    int dx = bulbX_ - px, dy = bulbY_ - py;
    // 64 is the square of the radius of 8 that draw uses for the bulb's outline; change both
    // together.
    return dx * dx + dy * dy <= 64;
}

// Rows grow downward and temperatures upward, so the distance is taken from scaleBottom_. With the
// scale at rows 23 to 461 and limits of -50 and 50, row 242 gives -50 + 219 * 100 / 438 = 0. Rows
// outside the scale are extrapolated, not held to the limits.
float Thermometer::ValueAt(int row) const {
    int height = scaleBottom_ - scaleTop_;
    if (height <= 0) return static_cast<float>(value());
    return static_cast<float>(minimum()) + static_cast<float>(scaleBottom_ - row) * range() / static_cast<float>(height);
}

void Thermometer::DrawTicks() {
    float step = static_cast<float>(this->step());
    float r = range();
    float min = static_cast<float>(minimum());
    float current = static_cast<float>(value());
    // The walk goes down from the maximum by the step: without a positive
    // step it would never reach the minimum, so only the top tick is drawn.
    bool walks = step > 0 && std::isfinite(step);
    // d is the distance in pixels between two ticks. For limits 100 degrees apart, a step of 1 and
    // a scale 438 pixels high it is 4.38. It stays a float and is added up in row, so the
    // fractions are not lost from tick to tick; only the drawn row is truncated.
    float d = (walks && r > 0) ? static_cast<float>(scaleBottom_ - scaleTop_) * step / r : 0;
    float perStep = walks ? d / step : 0;
    // perStep is pixels per degree. Only e == 1, above 2 pixels, brings out the shortest ticks,
    // because the branches for multiples of 10 and 5 are tested before count % e.
    int e = perStep > 2 ? 1 : perStep > 0.5f ? 5 : 10;
    int t = walks ? TruncatedInt(static_cast<double>(current / step)) : TruncatedInt(current);
    float g = static_cast<float>(maximum());
    float row = static_cast<float>(scaleTop_);
    for (int count = 0; g >= min && count < kMostTicks; ++count) {
        bool here = g == static_cast<float>(t);
        Fl_Color tick = here ? kCurrentTick : ticks_;
        int y = TruncatedInt(row);
        // Ticks are counted from the maximum, so each tenth one from the top gets labels, whether
        // or not its temperature is a round number.
        if (count % 10 == 0) {
            fl_color(tick);
            fl_line(tubeLeft_ - 4, y, tubeRight_ + 4, y);
            Fl_Color label;
            if (colorScale_) {
                // The weight belongs to the first colour, so the top of the scale is fully warm_
                // and the bottom fully cold_.
                label = fl_color_average(warm_, cold_, LiquidLength(g));
                if (here) label = fl_lighter(label);
            } else {
                label = here ? kCurrentTick : labelcolor();
            }
            fl_color(label);
            char text[32];
            snprintf(text, sizeof text, "%g", static_cast<double>(Round(CelsiusToScale(g, scale_))));
            int tw = 0, th = 0;
            fl_measure(text, tw, th);
            fl_draw(text, tubeLeft_ - tw - 5, y + th / 2 - 2);
            snprintf(text, sizeof text, "%g", static_cast<double>(Round(g)));
            // fl_measure takes a nonzero width as a limit to wrap at, so the width left from the
            // first label must be cleared before the second is measured.
            tw = 0;
            th = 0;
            fl_measure(text, tw, th);
            fl_draw(text, tubeLeft_ + 12, y + th / 2 - 2);
        } else if (count % 5 == 0) {
            fl_color(tick);
            fl_line(tubeLeft_ - 3, y, tubeRight_ + 3, y);
        } else if (count % e == 0) {
            fl_color(tick);
            fl_line(tubeLeft_ - 2, y, tubeRight_ + 2, y);
        }
        if (!walks) break;
        g -= step;
        row += d;
    }
}

void Thermometer::draw() {
    draw_box();
    ComputeLayout();
    fl_color(labelcolor());
    fl_line_style(FL_SOLID);
    fl_font(labelfont(), 8);
    // The ticks run across the tube and are drawn first; the glass and its background painted next
    // cover their middle and leave the ends on both sides.
    DrawTicks();

    fl_color(active_r() && Fl::focus() == this ? GetColor("light_gray") : GetColor("dark_gray"));
    fl_arc(bulbX_ - 8, bulbY_ - 8, 16, 16, 0, 360);
    fl_line(tubeLeft_, tubeTop_, tubeLeft_, tubeBottom_);
    fl_line(tubeRight_, tubeTop_, tubeRight_, tubeBottom_);
    fl_arc(bulbX_ - 2, tubeTop_ - 2, 4, 4, 0, 360);

    fl_color(color());
    if (tubeBottom_ > tubeTop_) fl_rectf(tubeLeft_ + 1, tubeTop_, 3, tubeBottom_ - tubeTop_);

    Fl_Color c = liquid_;
    // Four discs, each one pixel further in and a shade lighter, make the bulb look round. The
    // loop leaves c at the lightest shade, which the column below starts from.
    for (int i = 0; i < 4; ++i) {
        if (i) c = fl_lighter(c);
        fl_color(c);
        fl_pie(bulbX_ - 7 + i, bulbY_ - 7 + i, 14 - 2 * i, 14 - 2 * i, 0, 360);
    }
    int height = scaleBottom_ - scaleTop_;
    // The length is measured on the scale, not the whole tube, so that the column's top meets the
    // ticks. At length 0 the liquid still fills the part from scaleBottom_ down into the bulb.
    int len = height > 0 ? static_cast<int>(LiquidLength(static_cast<float>(value())) * static_cast<float>(height)) : 0;
    fl_color(c);
    fl_line(tubeLeft_ + 1, scaleBottom_ - len + 1, tubeLeft_ + 1, tubeBottom_ + 2);
    fl_color(fl_lighter(c));
    fl_line(tubeLeft_ + 2, scaleBottom_ - len, tubeLeft_ + 2, tubeBottom_ + 3);
    fl_color(liquid_);
    fl_line(tubeLeft_ + 3, scaleBottom_ - len + 1, tubeLeft_ + 3, tubeBottom_ + 2);

    fl_font(labelfont() | FL_BOLD, 12);
    fl_color(labelcolor());
    // The letters head the two label columns: the chosen scale on the left, Celsius on the right.
    // The cast to unsigned char is needed because toupper is undefined for negative characters.
    char letter[2] = {static_cast<char>(toupper(static_cast<unsigned char>(*GetScaleName(scale_)))), 0};
    int lw = 0, lh = 0;
    fl_measure(letter, lw, lh);
    fl_draw(letter, x() + 8, y() + lh + 2);
    fl_draw("C", x() + w() - lw - 6, y() + lh + 2);
    draw_label();
}

// The layout is computed here too, since an event can arrive after a resize and before the next
// draw. A push on the scale or bulb starts a gesture, drags move the value without a callback, and
// the release calls back once if the value differs from pressValue_. Only the row counts for the
// scale, so a press beside the tube works as well.
int Thermometer::handle(int event) {
    ComputeLayout();
    int ex = Fl::event_x(), ey = Fl::event_y();
    bool onScale = ey >= scaleTop_ && ey <= scaleBottom_;
    bool bulb = InsideBulb(ex, ey) != 0;
    int used = 0;
    switch (event) {
        case FL_PUSH:
            if (onScale || bulb) {
                pressed_ = 1;
                pressValue_ = value();
                // FLTK sends the drag and release events to the widget that accepted the push, so
                // the push must be reported as used.
                used = 1;
            }
            break;
        case FL_RELEASE: {
            // A release anywhere ends the gesture: a pressed flag left set
            // would let later pointer moves change the value.
            bool wasPressed = pressed_ != 0;
            pressed_ = 0;
            if (onScale || bulb) {
                float v = ValueAt(ey);
                if (bulb) {
                    double s = step();
                    // A click on the bulb is relative to the present value, unlike one on the
                    // scale: with a step of 1, button 1 takes 20 to 21 and other buttons take it
                    // to 19. The clamp stops it at the limits.
                    v = static_cast<float>(clamp(value() + (Fl::event_button() == 1 ? s : -s)));
                }
                value(v);
                redraw();
                used = 1;
            }
            // The comparison has to come after the release has set its own value, or a bulb click,
            // which changes the value only here, would not call back.
            if (wasPressed && value() != pressValue_) do_callback();
            break;
        }
        case FL_DRAG:
        case FL_MOVE:
            if (pressed_ && (onScale || bulb)) {
                value(ValueAt(ey));
                redraw();
                used = 1;
            }
            break;
        default:
            break;
    }
    int r = Fl_Widget::handle(event);
    return used || r;
}

// ---- The widget object ----------------------------------------------------------

namespace {

using Side = ThermometerSide;

// These are row numbers in thermometer_options and must follow any reordering there. Row 4, the
// orientation, needs no name because no code refers to it.
enum { kValue = 0, kStep = 1, kMin = 2, kMax = 3, kFormat = 5, kScale = 6 };

const char* Celsius(DynamicString& r, double v) { return r.Set("%g", v); }

// Each row holds the names, the default text, the function that applies a text and the one that
// reads the setting back. The default limits carry the Fahrenheit suffix, so GetValue turns them
// into -50 and 50 Celsius whatever the scale is. The row with the empty name ends the loop in
// ApplyAtCreation.
const KindOption<Side> thermometer_options[] = {
    {"value,v:valeur", "0", [](Side& s, const char* t) { s.Value(t); }, nullptr},  // read: GetTableOption
    {"step", "1", [](Side& s, const char* t) { s.step(FiniteNumber(t)); },
     [](Side& s, DynamicString& r) { return r.Set("%g", s.step()); }},
    {"min", "-58.0f", [](Side& s, const char* t) { s.minimum(s.GetValue(t)); },
     [](Side& s, DynamicString& r) { return Celsius(r, s.minimum()); }},
    {"max", "122.0f", [](Side& s, const char* t) { s.maximum(s.GetValue(t)); },
     [](Side& s, DynamicString& r) { return Celsius(r, s.maximum()); }},
    {"orientation", "vertical"},
    // One option under eight names: configured, the text names the value
    // format; read, the value in the scale its name names (GetTableOption).
    {"celcius,fahrenheit,kelvin,gladstone,c,f,k,g", "float"},
    {"scale:echelle", "fahrenheit", [](Side& s, const char* t) { s.Scale(GetScale(t)); },
     [](Side& s, DynamicString&) { return GetScaleName(s.Scale()); }},
    {"liquid,liquidcolor,lc", "silver", [](Side& s, const char* t) { s.Liquid(GetColor(t)); },
     [](Side& s, DynamicString&) { return GetColorName(s.Liquid()); }},
    {"tickcolor,ticks,marks,tc", "gold", [](Side& s, const char* t) { s.Marks(GetColor(t)); },
     [](Side& s, DynamicString&) { return GetColorName(s.Marks()); }},
    {"colorscale,cs", "true", [](Side& s, const char* t) { s.ColorScale(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.ColorScale()); }},
    {"warm,hot:chaud", "orangered3", [](Side& s, const char* t) { s.Warm(GetColor(t)); },
     [](Side& s, DynamicString&) { return GetColorName(s.Warm()); }},
    {"cold:froid", "blue", [](Side& s, const char* t) { s.Cold(GetColor(t)); },
     [](Side& s, DynamicString&) { return GetColorName(s.Cold()); }},
    {""},
};

}  // namespace

ThermometerWidget::ThermometerWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetKind(interp, registry, path, StandardWidgetCommand, thermometer_options) {
    width = 60;
    height = 500;
    SetLabel("%s", "");
    SetClass("Thermometer");
}

void ThermometerWidget::ApplyAtCreation(ThermometerSide& side) {
    // The limits and the value are read in the scale, and the value is held
    // to the limits: those go first, in this order, then the looks.
    for (int entry : {kStep, kScale, kMin, kMax, kValue}) ApplyRow(side, entry);
    // The orientation and format rows lie before kScale and are passed over; they have no function
    // to apply.
    for (int entry = kScale + 1; thermometer_options[entry].names[0]; ++entry) ApplyRow(side, entry);
}

// Only the value and the format row need this override, because their answer depends on the stored
// format or on the name used to ask. Entry numbers mean something only within this widget's own
// table, so a different table goes to the base class, as does a read before the FLTK side exists.
const char* ThermometerWidget::GetTableOption(const OptionTable& table, int entry, const char* name) {
    Side* side = Fltk();
    if (table.names != OptionNames() || !side || (entry != kValue && entry != kFormat))
        return WidgetKind::GetTableOption(table, entry, name);
    DynamicString& r = ResultBuffer();
    r.Clear();
    // The name asked for picks the scale: at 20 Celsius, reading "k" gives 293.15 and reading "f"
    // gives 68. The scale shown by the widget is left alone.
    if (entry == kFormat) return r.Set("%g", static_cast<double>(side->Value(GetScale(OptionName(name)))));
    float v = side->Value(-1);
    // The format is kept only as the option's text and is looked up at each read. At 20 Celsius on
    // the Fahrenheit scale, "float" gives 68.0 and "integer" gives 68; an unknown name counts as
    // integer.
    switch (GetTemperatureFormat(StoredText(kFormat))) {
        case 1:
            return r.Set("%.1f", static_cast<double>(v));
        case 2:
            return r.Set("%g", static_cast<double>(v));
        default:
            return r.Set("%d", TruncatedInt(static_cast<double>(v)));
    }
}

int ThermometerCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<ThermometerWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
