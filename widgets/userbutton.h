// The UserButton command: a push button whose face carries a turtle
// picture (graphics/turtle.h), drawn with its origin at the centre of the
// face. Fl_User_Button is also the base of buttons that narrow their face:
// the client functions are virtual, and the picture follows them.
#pragma once
#include <tcl.h>

#include "core/commands.h"
#include "core/wrapper.h"
#include "fltk-additions/button.h"
#include "graphics/turtle.h"
#include "widgets/widgetkind.h"

namespace brennic {

class Fl_User_Button : public Button {
public:
    Fl_User_Button(int x, int y, int w, int h, const char* label = nullptr);

    void draw() override;
    void resize(int x, int y, int w, int h) override;
    // The face inside the box.
    virtual int ClientX();
    virtual int ClientY();
    virtual int ClientWidth();
    virtual int ClientHeight();

    // Stores the program and draws it afresh: each program replaces the
    // picture of the one before.
    void SetDrawing(const char* program);
    const char* GetDrawing() const { return turtle_.GetDrawing(); }
    // The picture's pens grey while the button is inactive.
    void EnableTurtle(int on) { turtle_.Enable(on); }
    Turtle& GetTurtle() { return turtle_; }

protected:
    // The turtle's bounds: the face, centred on the turtle's origin.
    void SetTurtleBounds();

private:
    Turtle turtle_{0, 0};
};

// The wrapper over it; the face is the wrapper's client area (box, border
// width and padding), and the state option reaches the picture too.
class UserButtonSide : public WidgetWrapper<Fl_User_Button> {
public:
    using WidgetWrapper::WidgetWrapper;
    void Enable(int on) override;
    // A frame box leaves the face unpainted: without an image behind it the
    // face is filled first, so that a new picture never shows the old one.
    void draw() override;
};

// The widget object: class "UserButton", 100 high, a raised frame, an
// empty label, shrink-wrapping to its image.
class UserButtonWidget : public WidgetKind<UserButtonSide> {
public:
    UserButtonWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    int Create(int argc, const char* argv[]) override;
};

}  // namespace brennic
