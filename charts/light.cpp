// The Light command.
#include "charts/light.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include "core/keywords.h"
#include "events/values.h"

namespace brennic {

namespace {

// In the order of Light::Shape: the row found by FindOption is stored as shape_ and switched on in
// draw. The empty string ends the list.
const char* const shape_names[] = {"round", "square", "diamond", "bulb", ""};
// In the order of Light::Intensity, for the same reason.
const char* const intensity_names[] = {"bright", "normal", "dim", ""};

// The shortest wait between blink steps: a rate of 0 or less would step
// the light as fast as the event loop turns.
constexpr double kShortestBlink = 0.01;

}  // namespace

// ---- The FLTK side --------------------------------------------------------------

Light::Light(int x, int y, int w, int h, const char* label)
    : Fl_Box(x, y, w, h, label), drawn_(GetColor("red")), outline_(GetColor("black")), light_(GetColor("red")) {}

// A pending timeout holds a bare pointer to this light, and FLTK would call it after the object is
// gone.
Light::~Light() { Fl::remove_timeout(BlinkTimeout, this); }

// A null or unknown name gives -1 and keeps the old shape; otherwise the row number itself becomes
// the shape.
int Light::SetShape(const char* name) {
    int row = name ? FindOption(name, shape_names) : -1;
    if (row >= 0) shape_ = row;
    return row;
}

const char* Light::ShapeName() const { return shape_ >= 0 && shape_ <= kBulb ? shape_names[shape_] : "unknown"; }

int Light::SetIntensity(const char* name) {
    int row = name ? FindOption(name, intensity_names) : -1;
    if (row >= 0) intensity_ = row;
    return row;
}

const char* Light::IntensityName() const {
    return intensity_ >= 0 && intensity_ <= kDim ? intensity_names[intensity_] : "unknown";
}

// A true flag steps at once and starts the timer chain. A false one stores the flag only: a
// timeout already pending still takes one last step, then sets no other.
void Light::Blink(int flag) {
    blink_ = flag;
    if (blink_) BlinkLight();
}

// FLTK timeouts take a plain function and a pointer, so this static function leads back to the
// object.
void Light::BlinkTimeout(void* light) { static_cast<Light*>(light)->BlinkLight(); }

// The phase flips at each step, so the intensity swings between two neighbours. From normal with
// phase 1 it goes dim, normal, dim; from bright it goes normal, bright, normal. From dim the first
// step changes nothing, then it goes normal, dim. The steps overwrite intensity_, so reading the
// option back during blinking gives the current step.
void Light::BlinkLight() {
    int p = phase_;
    phase_ = -phase_;
    bool set = p > 0;
    switch (intensity_) {
        case kBright:
            intensity_ = set ? kNormal : kBright;
            break;
        case kNormal:
            intensity_ = set ? kDim : kBright;
            break;
        case kDim:
            intensity_ = set ? kDim : kNormal;
            break;
        default:
            break;
    }
    redraw();
    // One chain of steps per light: a step asked for while one is pending
    // takes its place instead of starting a second chain.
    Fl::remove_timeout(BlinkTimeout, this);
    // An FLTK timeout fires once, so each step has to ask for the next. A changed rate counts from
    // the next step on, and the chain ends when the light is off or no longer blinking.
    if (blink_ && on_) Fl::add_timeout(rate_ > kShortestBlink ? rate_ : kShortestBlink, BlinkTimeout, this);
}

void Light::draw() {
    Fl_Box::draw();
    // Starts from light_ at each draw; shading the previous drawn_ again would darken or lighten
    // the lamp a little more every time.
    drawn_ = light_;
    outline_ = labelcolor();
    // The on state and the intensity add up: off and dim darkens twice, off and bright darkens and
    // then lightens.
    if (!on_) drawn_ = fl_darker(drawn_);
    if (intensity_ == kBright) drawn_ = fl_lighter(drawn_);
    if (intensity_ == kDim) drawn_ = fl_darker(drawn_);
    Fl_Color saved = fl_color();
    int X = x() + 4, Y = y() + 4, W = w() - 8, H = h() - 8;
    // A widget of 8 pixels or less in either direction has no room inside the margin and shows
    // only its box.
    if (W > 0 && H > 0) {
        switch (shape_) {
            // Rings from the outside in, each a pixel further in than the last, with the lightest
            // colour filling the middle.
            case kRound:
                fl_color(outline_);
                fl_arc(X, Y, W, H, 0, 360);
                fl_color(fl_darker(drawn_));
                fl_arc(X + 1, Y + 1, W - 2, H - 2, 0, 360);
                fl_color(drawn_);
                fl_arc(X + 2, Y + 2, W - 4, H - 4, 0, 360);
                fl_color(fl_lighter(drawn_));
                fl_pie(X + 2, Y + 2, W - 5, H - 5, 0, 360);
                break;
            case kSquare:
                fl_color(fl_darker(drawn_));
                fl_rect(X + 1, Y + 1, W - 2, H - 2);
                fl_color(drawn_);
                fl_rect(X + 2, Y + 2, W - 4, H - 4);
                fl_color(fl_lighter(drawn_));
                fl_rectf(X + 3, Y + 3, W - 6, H - 6);
                fl_color(outline_);
                fl_rect(X, Y, W, H);
                break;
            case kDiamond: {
                // A square on its corner: the light's colour inside, the
                // outline around it.
                int cx = X + W / 2, cy = Y + H / 2;
                // The inner diamond has its corners a quarter of the way in: with W and H 12 the
                // outer one spans 0 to 12 and the inner one 3 to 9. The outline comes last so that
                // the fills do not cover it.
                fl_color(drawn_);
                fl_polygon(cx, Y, X + W, cy, cx, Y + H, X, cy);
                fl_color(fl_lighter(drawn_));
                fl_polygon(cx, Y + H / 4, X + W - W / 4, cy, cx, Y + H - H / 4, X + W / 4, cy);
                fl_color(outline_);
                fl_loop(cx, Y, X + W, cy, cx, Y + H, X, cy);
                break;
            }
            case kBulb: {
                // A round glass over a base in the outline colour.
                int base = H / 4 > 1 ? H / 4 : 1;
                // The glass takes what the base leaves: an H of 32 gives a base of 8 and a glass
                // of 24.
                int glass = H - base;
                fl_color(drawn_);
                fl_pie(X, Y, W, glass, 0, 360);
                fl_color(fl_lighter(drawn_));
                fl_pie(X + W / 4, Y + glass / 4, W / 3, glass / 3, 0, 360);
                fl_color(outline_);
                fl_arc(X, Y, W, glass, 0, 360);
                // The base is the middle third. Taking two thirds from W, instead of using W / 3,
                // gives it the remainder and keeps it centred: for W 14 it starts at 4 and is 6
                // wide.
                fl_rectf(X + W / 3, Y + glass, W - 2 * (W / 3), base);
                break;
            }
            default:
                break;
        }
    }
    fl_color(saved);
}

// ---- The widget object ----------------------------------------------------------

namespace {

using Side = LightSide;

// Most setters here just store. Turning blink on also takes a step, and an unknown shape or
// intensity is ignored, so the old one stays. The rate reads back with one decimal, so 0.01 shows
// as 0.0 though the full value is kept.
const KindOption<Side> light_options[] = {
    {"value,on,lit", "on", [](Side& s, const char* t) { s.On(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.On()); }},
    {"shape", "round", [](Side& s, const char* t) { s.SetShape(t); },
     [](Side& s, DynamicString&) { return s.ShapeName(); }},
    {"blink", "false", [](Side& s, const char* t) { s.Blink(BoolValue(t)); },
     [](Side& s, DynamicString&) { return BooleanName(s.Blink()); }},
    {"intensity,brightness", "normal", [](Side& s, const char* t) { s.SetIntensity(t); },
     [](Side& s, DynamicString&) { return s.IntensityName(); }},
    {"blinkrate,rate", "1.0", [](Side& s, const char* t) { s.Rate(NumberValue(t)); },
     [](Side& s, DynamicString& r) { return r.Set("%.1f", s.Rate()); }},
    {"light,lightcolor", "red", [](Side& s, const char* t) { s.LightColor(GetColor(t)); },
     [](Side& s, DynamicString&) { return GetColorName(s.LightColor()); }},
    {""},
};

}  // namespace

LightWidget::LightWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetKind(interp, registry, path, StandardWidgetCommand, light_options) {
    width = 20;
    SetLabel("%s", "");
    SetClass("Light");
}

int LightCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<LightWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
