// The Thermometer command: a vertical glass tube with a bulb whose liquid
// column shows a temperature. The value is held in degrees Celsius and shown
// and read in one of four scales (Celsius, Fahrenheit, Kelvin, gladstone);
// the tick labels show the chosen scale on the left and Celsius on the
// right. The user sets the temperature with the mouse: dragging on the
// scale, or clicking the bulb to step it up (button 1) or down.
#pragma once
#include <FL/Fl_Valuator.H>

#include "core/commands.h"
#include "core/wrapper.h"
#include "widgets/widgetkind.h"

namespace brennic {

// The scales, by row of their name table.
enum TemperatureScale { kCelsius = 0, kFahrenheit = 1, kKelvin = 2, kGladstone = 3 };
// The row of "celcius,centigrade,c", "fahrenheit,f", "kelvin,k,absolute",
// "gladstone,g" that the name matches (whole, any case); 0 when none.
int GetScale(const char* name);
// The first name of a scale's row; a number outside 0..3 names Celsius.
const char* GetScaleName(int scale);
// The value formats: 0 "integer,i", 1 "float,f", 2 "general,g"; 0 for a
// name that is none of them.
int GetTemperatureFormat(const char* name);
// Degrees Celsius in a scale and back (a scale outside 0..3 is Celsius).
float CelsiusToScale(float celsius, int scale);
float ScaleToCelsius(float value, int scale);

// The FLTK side; this class uses FLTK only, never Tcl. Value, minimum,
// maximum and step are the valuator's, in degrees Celsius.
class Thermometer : public Fl_Valuator {
public:
    Thermometer(int x, int y, int w, int h, const char* label = nullptr);

    int handle(int event) override;

    // The text's number in Celsius: a last character c, f, k or g (any
    // case) names the scale it is read in, any other the current scale. A
    // text without a number (or none, or one that is not finite) reads 0
    // in that scale.
    float GetValue(const char* text) const;
    // Sets the value to GetValue of the text, held to minimum .. maximum.
    void Value(const char* text);
    // The value in a scale (-1: the current one).
    float Value(int scale) const;

    float range() const { return static_cast<float>(maximum() - minimum()); }
    // Where a temperature stands along the scale, 0 .. 1; 0 for a range of
    // 1e-10 or less.
    float LiquidLength(float celsius) const;
    // A tick label's number: truncated toward zero.
    static int Round(float v);

    // A number outside 0..3 sets Celsius.
    void Scale(int scale) { scale_ = (scale >= kCelsius && scale <= kGladstone) ? scale : kCelsius; }
    int Scale() const { return scale_; }
    void Liquid(Fl_Color c) { liquid_ = c; }
    Fl_Color Liquid() const { return liquid_; }
    void Marks(Fl_Color c) { ticks_ = c; }
    Fl_Color Marks() const { return ticks_; }
    void Warm(Fl_Color c) { warm_ = c; }
    Fl_Color Warm() const { return warm_; }
    void Cold(Fl_Color c) { cold_ = c; }
    Fl_Color Cold() const { return cold_; }
    void ColorScale(int flag) { colorScale_ = flag; }
    int ColorScale() const { return colorScale_; }
    int Pressed() const { return pressed_; }

    // The layout of the current box.
    void ComputeLayout();
    int InsideBulb(int px, int py) const;
    int ScaleTop() const { return scaleTop_; }
    int ScaleBottom() const { return scaleBottom_; }
    int BulbX() const { return bulbX_; }
    int BulbY() const { return bulbY_; }
    // The temperature at a row of the scale (the layout computed); the
    // current value when the scale has no height.
    float ValueAt(int row) const;
    // Most ticks a draw walks: a tiny step would otherwise draw millions of
    // ticks on the same rows.
    static constexpr int kMostTicks = 10000;

protected:
    void draw() override;

private:
    void DrawTicks();

    Fl_Color liquid_;
    Fl_Color ticks_;
    int scale_ = kCelsius;
    Fl_Color warm_;
    Fl_Color cold_;
    int colorScale_ = 0;
    int pressed_ = 0;
    // The value when the button went down, to tell whether a gesture
    // changed it.
    double pressValue_ = 0;
    int bulbX_ = 0, bulbY_ = 0;
    int tubeLeft_ = 0, tubeRight_ = 0, tubeTop_ = 0, tubeBottom_ = 0;
    int scaleTop_ = 0, scaleBottom_ = 0;
};

using ThermometerSide = WidgetWrapper<Thermometer>;

// Class "Thermometer", 60 x 500, an empty label.
class ThermometerWidget : public WidgetKind<ThermometerSide> {
public:
    ThermometerWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    const char* GetTableOption(const OptionTable& table, int entry, const char* name) override;

protected:
    void ApplyAtCreation(ThermometerSide& side) override;
};

}  // namespace brennic
