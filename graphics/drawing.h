// The Drawing widget: a box that shows a turtle picture. Its one option of
// its own, value, is a turtle program; the picture is drawn around the
// centre of the client area. It is the plainest owner of a Turtle and the
// model the other owners follow.
#pragma once
#include <tcl.h>

#include "core/bases.h"
#include "core/commands.h"
#include "graphics/turtle.h"

namespace brennic {

// The FLTK side: a box holding a turtle whose bounds are the client area
// centred on the turtle's origin.
class Fl_Drawing : public BoxBase {
public:
    Fl_Drawing(WidgetBase* owner, int x, int y, int w, int h, const char* label = nullptr);

    // The box, label and image, then the picture at the client centre,
    // clipped to the client area.
    void draw() override;
    // The bounds follow the new client size; recorded items stay.
    void resize(int x, int y, int w, int h) override;
    // A disabled drawing shows its pen colours inactive.
    void Enable(int on) override;

    // Stores the program and runs it on top of the earlier runs.
    void SetDrawing(const char* program);
    const char* GetDrawing() const { return turtle_.GetDrawing(); }
    Turtle& GetTurtle() { return turtle_; }

private:
    void SetTurtleBounds();
    Turtle turtle_{0, 0};
};

// The widget object: class "Drawing", height 100, an empty label and the
// option table {"value"}.
class DrawingWidget : public WidgetBase {
public:
    DrawingWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    int Create(int argc, const char* argv[]) override;
    int SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) override;
    const char* GetTableOption(const OptionTable& table, int entry, const char* name) override;
    int InitializeValue(const char* name, const char* value) override;
    const char* GetCurrentValue(const char* name) override;

    // The FLTK side, none before Create.
    Fl_Drawing* FltkDrawing() const { return static_cast<Fl_Drawing*>(GetWidget()); }

private:
    int SetValue(const char* value);
    const char* Value() const;
    OptionString value_{""};
};

// The widget command of a drawing: configure and cget.
int DrawingWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);

}  // namespace brennic
