// The UserButton command.
#include "widgets/userbutton.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include "core/brennic.h"
#include "core/widget.h"
#include "events/values.h"
#include "images/photo.h"

namespace brennic {

// ---- FLTK side ------------------------------------------------------------------

Fl_User_Button::Fl_User_Button(int x, int y, int w, int h, const char* label) : Button(x, y, w, h, label) {
    // During construction the virtual client functions resolve to this class, so a derived class's
    // narrower face counts only from the next resize or SetDrawing.
    SetTurtleBounds();
}

int Fl_User_Button::ClientX() { return x() + Fl::box_dx(box()); }
int Fl_User_Button::ClientY() { return y() + Fl::box_dy(box()); }
// FLTK's box_dw is the total of the left and right borders, whereas box_dx is the left one alone;
// the same holds for height.
int Fl_User_Button::ClientWidth() { return w() - Fl::box_dw(box()); }
int Fl_User_Button::ClientHeight() { return h() - Fl::box_dh(box()); }

void Fl_User_Button::SetTurtleBounds() {
    int cw = ClientWidth(), ch = ClientHeight();
    // The origin lies at the halved size, rounded down: a face 101 wide runs from -50 with width
    // 101. draw halves the same way, so bounds and picture stay aligned.
    turtle_.SetBounds(TRect(-(cw >> 1), -(ch >> 1), cw, ch));
}

void Fl_User_Button::draw() {
    Button::draw();
    int cx = ClientX(), cy = ClientY(), cw = ClientWidth(), ch = ClientHeight();
    // The picture stays on the face.
    if (cw <= 0 || ch <= 0) return;
    // Lines that run past the face are cut off here. The early return stands before the push, so
    // each push meets its pop.
    fl_push_clip(cx, cy, cw, ch);
    turtle_.Draw(TPoint(cx + (cw >> 1), cy + (ch >> 1)));
    fl_pop_clip();
}

void Fl_User_Button::resize(int x, int y, int w, int h) {
    Fl_Widget::resize(x, y, w, h);
    // Must follow the resize, since the bounds are computed from the new width and height.
    SetTurtleBounds();
}

void Fl_User_Button::SetDrawing(const char* program) {
    turtle_.SetDrawing(program);
    {
        // No FLTK events (and so no deferred deletion of this widget) while
        // the turtle walks its lists.
        WidgetTreeGuard lock;
        // Clears the former picture before the new program runs; otherwise the new strokes would
        // be added to the old ones.
        turtle_.Cs();
        // The box may have changed since the last resize.
        SetTurtleBounds();
        // Runs after the bounds are set, so the program works with the current face.
        turtle_.Eval(program);
    }
    redraw();
}

void UserButtonSide::draw() {
    Fl_Photo* image = ShownImage(IMAGE_DEFAULT);
    Fl_Boxtype filled = BoxFromFrame(box());
    // BoxFromFrame gives a different box type only when the box is a frame. The fill comes before
    // the wrapper's draw, which would otherwise have its label and picture painted over.
    if (filled != box() && !(image && image->HasImage())) draw_box(filled, color());
    WidgetWrapper::draw();
}

// The turtle keeps an enabled state of its own, so both must be told, and the redraw shows the
// changed pens.
void UserButtonSide::Enable(int on) {
    WidgetWrapper::Enable(on);
    EnableTurtle(on);
    redraw();
}

// ---- Options ----------------------------------------------------------------------

namespace {

using Side = UserButtonSide;

// These are row numbers in userbutton_options and must keep the order of that table.
enum Entry { DRAWING, VALUE, TYPE, DOWNRELIEF, ONVALUE, OFFVALUE, SHORTCUT };

// The cast is unchecked: the owner of this side must be a UserButtonWidget. Without an owner the
// answer is an empty text.
const char* Stored(Side& b, int entry) {
    auto* owner = static_cast<UserButtonWidget*>(b.GetOwner());
    return owner ? owner->StoredText(entry) : "";
}

const KindOption<Side> userbutton_options[] = {
    {"drawing", "", [](Side& b, const char* t) { b.SetDrawing(t); },
     [](Side& b, DynamicString& r) { return r.AppendString(b.GetDrawing()); }},
    {"value", "0",
     [](Side& b, const char* t) {
         // The value is set as a boolean but read back as the on or off text. With onvalue "open",
         // setting value to 1 makes cget answer "open"; the word "open" is not compared with
         // onvalue when setting.
         if (BoolValue(t))
             b.set();
         else
             b.clear();
     },
     [](Side& b, DynamicString& r) { return r.AppendString(Stored(b, b.value() ? ONVALUE : OFFVALUE)); }},
    {"type", "invariant", [](Side& b, const char* t) { b.type(static_cast<uchar>(GetButtonType(t))); }},
    {"downrelief", "none", [](Side& b, const char* t) { b.down_box(GetRelief(t)); },
     [](Side& b, DynamicString& r) { return r.AppendString(GetReliefName(b.down_box())); }},
    {"onvalue", "1"},
    {"offvalue", "0"},
    {"shortcut", ""},
    {""},
};

}  // namespace

// ---- Widget object --------------------------------------------------------------------

UserButtonWidget::UserButtonWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetKind(interp, registry, path, StandardWidgetCommand, userbutton_options) {
    height = 100;
    relief = GetRelief("raisedframe");
    shrinkWrap = 1;
    SetLabel("%s", "");
    SetClass("UserButton");
}

int UserButtonWidget::Create(int argc, const char* argv[]) {
    if (!WidgetKind::Create(argc, argv)) return 0;
    // The state reached the FLTK widget while it was attached, before the
    // picture could hear of it.
    if (UserButtonSide* button = Fltk()) button->EnableTurtle(button->active());
    // Fltk() is tested for null even after the base has succeeded, and the answer is 0 when no
    // FLTK widget is there.
    return GetWidget() != nullptr;
}

int UserButtonCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<UserButtonWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
