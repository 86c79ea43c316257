// The ImageButton command: a button drawn as an image, the up image (the
// standard image option) while it is not pressed and the down image while
// it is, with a frame drawn over the picture. The FLTK side keeps its own
// pressed state, value and enabled flag and does toggle and radio itself;
// it answers events without the wrapper's handling, so bindings and the
// default highlight do not apply to it.
#pragma once
#include <tcl.h>

#include "core/commands.h"
#include "core/wrapper.h"
#include "fltk-additions/button.h"
#include "widgets/widgetkind.h"

namespace brennic {

class Fl_ImageButton : public WidgetWrapper<Button> {
public:
    Fl_ImageButton(WidgetBase* owner, int x, int y, int w, int h, const char* label = nullptr);

    void draw() override;
    int handle(int event) override;
    // The enabled flag, the FLTK widget's active state and the greyed image.
    // Besides the standard state words, the button's own "enabled" (as the
    // owner's state text) switches it on.
    void Enable(int on) override;
    // The standard image option names the up image, pressed or not.
    void SetImage(const char* name, int kind) override;

    int value() const { return value_; }
    void value(int v) { value_ = v ? 1 : 0; }
    Fl_Boxtype down_box() const { return downBox_; }
    void down_box(Fl_Boxtype b) { downBox_ = b; }
    int IsPressed() const { return pressed_; }
    int IsEnabled() const { return enabled_; }
    int Frames() const { return frames_; }
    void Frames(int n) { frames_ = n; }
    Fl_Boxtype ImageRelief() const { return imageRelief_; }
    void ImageRelief(Fl_Boxtype b) { imageRelief_ = b; }

    // Grey drawing and the sizes of headerless raw files, for the up and the
    // down image. A size of 0 or less keeps the files' own; a new size reads
    // the loaded files again.
    void SetMono(int on);
    void SetRawSize(int width, int height, int depth);
    // Stores the pressed state, turns the value by the type, fires the callback.
    void SetPressedState(int pressed);

private:
    void ReloadImages();
    int pressed_ = 0;
    int enabled_ = 1;
    int value_ = 0;
    Fl_Boxtype downBox_ = FL_DOWN_FRAME;
    int frames_ = 1;
    Fl_Boxtype imageRelief_ = FL_NO_BOX;
};

// The widget object: class list "Button,ImageButton". Its callback writes
// the variable on press and release and runs the script on release only.
class ImageButtonWidget : public WidgetKind<Fl_ImageButton> {
public:
    ImageButtonWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    int Create(int argc, const char* argv[]) override;
    void Callback(void* data) override;
};

}  // namespace brennic
