// The Light command: an indicator lamp, round, square, diamond or bulb
// shaped, on or off, bright, normal or dim, that can blink at a rate.
#pragma once
#include <FL/Fl_Box.H>

#include "core/commands.h"
#include "core/wrapper.h"
#include "widgets/widgetkind.h"

namespace brennic {

// The FLTK side; this class uses FLTK only, never Tcl.
class Light : public Fl_Box {
public:
    enum Shape { kRound, kSquare, kDiamond, kBulb };
    enum Intensity { kBright, kNormal, kDim };

    Light(int x, int y, int w, int h, const char* label = nullptr);
    ~Light() override;

    // The row whose name matches (whole, any case), or -1 and the shape
    // unchanged.
    int SetShape(const char* name);
    const char* ShapeName() const;
    int SetIntensity(const char* name);
    const char* IntensityName() const;
    int IntensityValue() const { return intensity_; }
    void On(int flag) { on_ = flag; }
    int On() const { return on_; }
    void Rate(double seconds) { rate_ = seconds; }
    double Rate() const { return rate_; }
    void LightColor(Fl_Color c) { light_ = c; }
    Fl_Color LightColor() const { return light_; }
    int Blink() const { return blink_; }
    // Stores the flag; a true one takes a blink step at once.
    void Blink(int flag);
    // One blink step: the intensity moves by the phase, the light is
    // redrawn, and while blinking and on the next step is due after the rate.
    void BlinkLight();

protected:
    void draw() override;

private:
    static void BlinkTimeout(void* light);

    int shape_ = kRound;
    int intensity_ = kNormal;
    int blink_ = 0;
    Fl_Color drawn_;
    Fl_Color outline_;
    int on_ = 1;
    int phase_ = 1;
    double rate_ = 1.0;
    Fl_Color light_;
};

using LightSide = WidgetWrapper<Light>;

// Class "Light", width 20, an empty label.
class LightWidget : public WidgetKind<LightSide> {
public:
    LightWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
};

}  // namespace brennic
