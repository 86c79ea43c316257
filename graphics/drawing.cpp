// The Drawing widget and its commands.
#include "graphics/drawing.h"

#include <FL/fl_draw.H>

#include "core/applicat.h"
#include "core/brennic.h"
#include "core/optionproto.h"
#include "core/widget.h"

namespace brennic {

namespace {

const char* const drawing_options[] = {"value", ""};

const CommandEntry drawing_commands[] = {
    {"configure,set,write:inscrire", WidgetBase::ConfigureCommand, 1},
    {"cget,get,read:lire", WidgetBase::CGetCommand, 1},
};

}  // namespace

// ---- FLTK side --------------------------------------------------------------

Fl_Drawing::Fl_Drawing(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : BoxBase(owner, x, y, w, h, label) {
    SetTurtleBounds();
    // The state option reached the box while it was attached, before this
    // class could hear of it: a drawing made disabled is greyed from the
    // start.
    turtle_.Enable(active());
}

void Fl_Drawing::SetTurtleBounds() {
    int cw = ClientWidth(), ch = ClientHeight();
    turtle_.SetBounds(TRect(-(cw >> 1), -(ch >> 1), cw, ch));
}

void Fl_Drawing::draw() {
    WidgetTreeGuard lock;
    BoxBase::draw();
    int cx = ClientX(), cy = ClientY(), cw = ClientWidth(), ch = ClientHeight();
    // The picture stays inside the client area: a long line or a large
    // circle does not paint over the frame or the neighbours.
    if (cw <= 0 || ch <= 0) return;
    fl_push_clip(cx, cy, cw, ch);
    turtle_.Draw(TPoint(cx + (cw >> 1), cy + (ch >> 1)));
    fl_pop_clip();
}

void Fl_Drawing::resize(int x, int y, int w, int h) {
    BoxBase::resize(x, y, w, h);
    SetTurtleBounds();
}

void Fl_Drawing::Enable(int on) {
    BoxBase::Enable(on);
    turtle_.Enable(on);
    redraw();
}

void Fl_Drawing::SetDrawing(const char* program) {
    turtle_.SetDrawing(program);
    {
        // No FLTK events (and so no deferred deletion of this widget) while
        // the turtle walks its lists.
        WidgetTreeGuard lock;
        turtle_.Eval(program);
    }
    redraw();
}

// ---- Widget object ------------------------------------------------------------

DrawingWidget::DrawingWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetBase(interp, registry, path, DrawingWidgetCommand) {
    GetDefaultWidgetValues(x, y, width, height);
    height = 100;
    SetLabel("%s", "");
    GetOptionList()->Add(new OptionTable(drawing_options));
    SetClass("Drawing");
}

int DrawingWidget::Create(int argc, const char* argv[]) {
    if (Configure(GetInterp(), argc, argv) != TCL_OK) return 0;
    // Attaching the box applies the stored image options too.
    new Fl_Drawing(this, x, y, width, height, GetLabel());
    // A script run while the box was attached may have destroyed the widget.
    Fl_Drawing* drawing = FltkDrawing();
    if (!drawing || IsDestroyed()) return 0;
    drawing->SetDrawing(value_);
    if (drawing->visible()) drawing->redraw();
    return GetWidget() != nullptr;
}

int DrawingWidget::SetValue(const char* value) {
    if (!value) return 0;
    value_ = value;
    if (Fl_Drawing* drawing = FltkDrawing()) drawing->SetDrawing(value_);
    return 3;
}

const char* DrawingWidget::Value() const {
    Fl_Drawing* drawing = FltkDrawing();
    return drawing ? drawing->GetDrawing() : static_cast<const char*>(value_);
}

int DrawingWidget::SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) {
    if (table.names != drawing_options) return WidgetBase::SetTableOption(table, entry, name, value);
    return SetValue(value);
}

const char* DrawingWidget::GetTableOption(const OptionTable& table, int entry, const char* name) {
    if (table.names != drawing_options) return WidgetBase::GetTableOption(table, entry, name);
    return Value();
}

int DrawingWidget::InitializeValue(const char* name, const char* value) {
    if (!value) return 0;
    if (FindOptionEntry(name, drawing_options) < 0) return 4;
    return SetValue(value);
}

const char* DrawingWidget::GetCurrentValue(const char* name) {
    if (FindOptionEntry(name, drawing_options) < 0) return nullptr;
    return Value();
}

// ---- Commands -----------------------------------------------------------------

int DrawingWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchWidgetCommand(clientData, interp, argc, argv, drawing_commands, TableSize(drawing_commands));
}

int DrawingCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateWidget(static_cast<HashList<WidgetBase>*>(clientData), interp, argc, argv,
                        [](Tcl_Interp* i, HashList<WidgetBase>* r, const char* path) -> WidgetBase* {
                            return new DrawingWidget(i, r, path);
                        });
}

}  // namespace brennic
