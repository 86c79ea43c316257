// The ImageButton command.
#include "widgets/imagebutton.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <cstdlib>
#include <string>

#include "core/brennic.h"
#include "core/stdoptions.h"
#include "core/widget.h"
#include "events/values.h"
#include "images/photo.h"

namespace brennic {

// ---- FLTK side ------------------------------------------------------------------

Fl_ImageButton::Fl_ImageButton(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : WidgetWrapper<Button>(owner, x, y, w, h, label) {}

void Fl_ImageButton::draw() {
    // Has to come before the base class draws, because the default image is the one chosen for the
    // current state.
    SetDefaultImage(pressed_ ? IMAGE_DOWN : IMAGE_UP);
    WidgetWrapper<Button>::draw();
    // Drawn last, so it lies over what the base class drew. The initial reliefs are frames, which
    // leave the inside visible; a filled box type would paint over the image.
    draw_box(pressed_ ? downBox_ : box(), x(), y(), this->w(), this->h(), color());
}

int Fl_ImageButton::handle(int event) {
    // Calls Fl_Widget directly and so passes over the handling of Button: pressing and releasing
    // are tracked here alone, through SetPressedState.
    int result = Fl_Widget::handle(event);
    // A disabled or hidden button does not claim the push, and its state stays as it is.
    if (!enabled_ || !visible()) return result;
    WidgetBase* owner = GetOwner();
    if (!owner) return result;
    // The callback's scripts may destroy the button.
    WidgetBase::Dispatch guard(owner);
    // Two lifetimes are watched: this tracker follows the FLTK widget, the guard its owner.
    Fl_Widget_Tracker self(this);
    if (event == FL_PUSH || event == FL_RELEASE) {
        // Both halves of a click come through here, so the callback runs twice per click;
        // ImageButtonWidget::Callback tells them apart by the pressed state.
        SetPressedState(event == FL_PUSH);
        result = 1;
    }
    // After the callback no member may be touched until both are known to be alive, and redraw
    // would touch them. The event counts as handled either way.
    if (self.deleted() || !guard.Alive()) return 1;
    if (result) redraw();
    return result;
}

// The value changes on the press only. A toggle at 0 goes to 1 on the push, stays 1 on the release
// and returns to 0 on the next push. A radio button is set but not cleared by its own press, and
// other types leave the value alone.
void Fl_ImageButton::SetPressedState(int pressed) {
    pressed_ = pressed;
    switch (type() & 0xff) {
    case FL_TOGGLE_BUTTON:
        if (pressed) value_ = !value_;
        break;
    case FL_RADIO_BUTTON:
        if (pressed && !value_) value_ = 1;
        break;
    default:
        break;
    }
    // Comes last: the scripts must find the new state, and the button may be gone when this
    // returns.
    do_callback();
}

// A request to switch off is checked against the owner's state option, and if that gives button
// state 1 the button is enabled after all. Without an owner the request stands. All steps below
// use the value settled here.
void Fl_ImageButton::Enable(int on) {
    if (!on)
        if (WidgetBase* owner = GetOwner()) on = GetButtonState(owner->state) == 1;
    enabled_ = on ? 1 : 0;
    // A button switched off while held lets go without a callback.
    if (!on) pressed_ = 0;
    WidgetWrapper<Button>::Enable(on);
    // Images are asked for with false and may be null, so switching the state touches only those
    // that exist.
    for (int kind : {IMAGE_UP, IMAGE_DOWN})
        if (Fl_Photo* image = OwnImage(kind, false)) image->SetDisabled(!on);
    redraw();
}

// IMAGE_DEFAULT is taken as the up image, since draw points the default at one or the other. The
// new image then gets the button's enabled state, because Enable reached only the images present
// when it ran.
void Fl_ImageButton::SetImage(const char* name, int kind) {
    WidgetWrapper<Button>::SetImage(name, kind == IMAGE_DEFAULT ? IMAGE_UP : kind);
    if (Fl_Photo* image = OwnImage(kind == IMAGE_DEFAULT ? IMAGE_UP : kind, false)) image->SetDisabled(!enabled_);
}

void Fl_ImageButton::SetMono(int on) {
    // Asked with true, OwnImage is used without a null test, so the setting goes to both images
    // whether or not they have a file.
    for (int kind : {IMAGE_UP, IMAGE_DOWN}) OwnImage(kind, true)->SetMono(on);
}

// A size of 0 or less leaves that measure as it is. With 64, 0, 3 on images of width 32 and depth
// 3, only the width is set. One change in either image is enough to reload both, and no change
// avoids the reload.
void Fl_ImageButton::SetRawSize(int width, int height, int depth) {
    bool changed = false;
    for (int kind : {IMAGE_UP, IMAGE_DOWN}) {
        Fl_Photo* image = OwnImage(kind, true);
        if (width > 0 && image->GetWidth() != width) image->SetWidth(width), changed = true;
        if (height > 0 && image->GetHeight() != height) image->SetHeight(height), changed = true;
        if (depth > 0 && image->GetDepth() != depth) image->SetDepth(depth), changed = true;
    }
    if (changed) ReloadImages();
}

void Fl_ImageButton::ReloadImages() {
    for (int kind : {IMAGE_UP, IMAGE_DOWN}) {
        Fl_Photo* image = OwnImage(kind, false);
        // An image with no file name has nothing to load again.
        if (!image || !*image->GetFileName()) continue;
        // The name is copied because SetImage works on the very image that holds it.
        std::string name(image->GetFileName());
        SetImage(name.c_str(), kind);
    }
}

// ---- Options ----------------------------------------------------------------------

namespace {

using Side = Fl_ImageButton;

// Row numbers of imagebutton_options, used by Stored to fetch an option's text. They must follow
// the order of the table's first ten rows; the rows after those need no number here.
enum Entry { DOWNIMAGE, ONVALUE, OFFVALUE, DOWNRELIEF, VALUE, TYPE, MONO, WIDTH, HEIGHT, DEPTH };

// The cast is unchecked and relies on the owner being an ImageButtonWidget; a null owner stays
// null, which Stored tests for.
ImageButtonWidget* OwnerOf(Side& b) { return static_cast<ImageButtonWidget*>(b.GetOwner()); }
const char* Stored(Side& b, int entry) {
    ImageButtonWidget* owner = OwnerOf(b);
    return owner ? owner->StoredText(entry) : "";
}
Fl_Photo* Current(Side& b) { return b.GetImage(IMAGE_DEFAULT); }

// The class is removed as well as added, so a button that changes from radio to another type does
// not keep "RadioButton".
void ApplyType(Side& b, const char* t) {
    int type = GetButtonType(t);
    b.type(static_cast<uchar>(type));
    if (WidgetBase* owner = b.GetOwner()) {
        if (type == FL_RADIO_BUTTON)
            owner->AddClass("RadioButton");
        else
            owner->RemoveClass("RadioButton");
    }
}

// The raw sizes are read again as a whole, whichever of them changed.
void ApplyRawSize(Side& b, const char*) {
    // Text that is no number reads as 0, which SetRawSize takes as "leave it".
    b.SetRawSize(atoi(Stored(b, WIDTH)), atoi(Stored(b, HEIGHT)), atoi(Stored(b, DEPTH)));
}

// The onvalue and offvalue rows have no functions: their texts are only stored, and reading value
// picks one of them. With onvalue "yes" a button that is on answers "yes", though value itself is
// set with a boolean.
const KindOption<Side> imagebutton_options[] = {
    {"downimage,down", "", [](Side& b, const char* t) { b.SetImage(t, IMAGE_DOWN); },
     [](Side& b, DynamicString& r) {
         // Asked with false, so that reading the option does not call for an image; without one
         // the answer is empty.
         Fl_Photo* down = b.OwnImage(IMAGE_DOWN, false);
         return r.AppendString(down ? down->GetFileName() : "");
     }},
    {"onvalue,on", "1"},
    {"offvalue,off", "0"},
    {"downrelief", "sunkenframe", [](Side& b, const char* t) { b.down_box(GetRelief(t)); },
     [](Side& b, DynamicString& r) { return r.AppendString(GetReliefName(b.down_box())); }},
    {"value:valeur", "0", [](Side& b, const char* t) { b.value(BoolValue(t)); },
     [](Side& b, DynamicString& r) { return r.AppendString(Stored(b, b.value() ? ONVALUE : OFFVALUE)); }},
    {"type", "toggle", ApplyType, [](Side& b, DynamicString&) { return GetButtonTypeName(b.type() & 0xff); }},
    {"monochrome,mono,greyscale,grayscale", "0", [](Side& b, const char* t) { b.SetMono(BoolValue(t)); },
     [](Side& b, DynamicString&) { return BooleanName(Current(b)->IsMono()); }},
    {"imagewidth,iw", "0", ApplyRawSize, [](Side& b, DynamicString& r) { return r.Set("%d", Current(b)->GetWidth()); }},
    {"imageheight,ih", "0", ApplyRawSize,
     [](Side& b, DynamicString& r) { return r.Set("%d", Current(b)->GetHeight()); }},
    {"imagedepth", "3", ApplyRawSize, [](Side& b, DynamicString& r) { return r.Set("%d", Current(b)->GetDepth()); }},
    {"imagex,ix", "0",
     [](Side& b, const char* t) {
         // An explicit position and centering exclude each other, so giving either coordinate
         // switches centering off.
         b.SetCentered(0);
         b.ImageX(atoi(t));
     },
     [](Side& b, DynamicString& r) { return r.Set("%d", b.ImageX()); }},
    {"imagey,iy", "0",
     [](Side& b, const char* t) {
         b.SetCentered(0);
         b.ImageY(atoi(t));
     },
     [](Side& b, DynamicString& r) { return r.Set("%d", b.ImageY()); }},
    {"centered,center:centre", "0", [](Side& b, const char* t) { b.SetCentered(BoolValue(t)); },
     [](Side& b, DynamicString&) { return BooleanName(b.IsCentered()); }},
    {"frames", "1", [](Side& b, const char* t) { b.Frames(atoi(t)); },
     [](Side& b, DynamicString& r) { return r.Set("%d", b.Frames()); }},
    {"imagerelief", "none", [](Side& b, const char* t) { b.ImageRelief(FrameFromBox(GetRelief(t))); },
     [](Side& b, DynamicString& r) { return r.AppendString(GetReliefName(b.ImageRelief())); }},
    {""},
};

}  // namespace

// ---- Widget object --------------------------------------------------------------------

ImageButtonWidget::ImageButtonWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetKind(interp, registry, path, StandardWidgetCommand, imagebutton_options) {
    minWidth = 1;
    minHeight = 1;
    // The counterpart of the initial downrelief, "sunkenframe": the button appears raised until it
    // is pressed.
    relief = GetRelief("raisedframe");
    shrinkWrap = 1;
    SetLabel("%s", "");
    SetClass("Button,ImageButton");
}

int ImageButtonWidget::Create(int argc, const char* argv[]) {
    if (!WidgetKind::Create(argc, argv)) return 0;
    // The standard state option reached the FLTK widget while it was
    // attached; the button's own flag and images follow it.
    if (Fl_ImageButton* button = Fltk()) button->Enable(GetWidgetState(state));
    // The widget is looked up again, so the answer is 0 if it no longer exists at this point.
    return GetWidget() != nullptr;
}

// Runs on the press and on the release. The variable is updated both times, but the script runs
// only on the release, when IsPressed is false.
void ImageButtonWidget::Callback(void*) {
    Dispatch guard(this);
    VariableCallback("value");
    // Updating the variable may run scripts that destroy this object, so the guard is asked before
    // any member is used again.
    if (!guard.Alive()) return;
    Fl_ImageButton* button = Fltk();
    if (!button || button->IsPressed()) return;
    ScriptCallback();
}

int ImageButtonCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<ImageButtonWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
