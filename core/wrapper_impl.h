// The members of WidgetWrapper<T>. Included by core/wrappers.cpp, which
// instantiates the template for every FLTK class the package wraps; a file
// that needs an instantiation of its own (a test) may include it too.
#pragma once
#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Tooltip.H>
#include <FL/Fl_Widget.H>
#include <FL/fl_draw.H>

#include <string>
#include <type_traits>

#include "core/brennic.h"
#include "core/debug.h"
#include "core/widget.h"
#include "core/widgetpath.h"
#include "core/wrapper.h"
#include "events/event.h"
#include "events/scheme.h"
#include "events/values.h"
#include "images/photo.h"

namespace brennic {

namespace wrapper_detail {

// A new FLTK widget joins no group by itself: the owner adds it to its parent.
inline int NoCurrentGroup(int x) {
    // This runs while the first constructor argument is evaluated, so the current group is already
    // cleared when T's constructor starts. FLTK adds a new widget to the current group during
    // construction. The x value passes through unchanged.
    Fl_Group::current(nullptr);
    return x;
}

inline int SchemeWindowBox() {
    ColorScheme* scheme = GetCurrentScheme();
    return scheme ? scheme->GetWindowBoxType() : FL_FLAT_BOX;
}

// Turns a kind into an index that is always valid for images_. With default image 2, kind 4 gives
// slot 2; kinds -1 and 7 both give slot 0.
inline int KindSlot(int kind, int defaultImage) {
    if (kind == IMAGE_DEFAULT) kind = defaultImage;
    return (kind >= IMAGE_UP && kind <= IMAGE_TILE) ? kind : IMAGE_UP;
}

}  // namespace wrapper_detail

template <class T>
WidgetWrapper<T>::WidgetWrapper(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : T(wrapper_detail::NoCurrentGroup(x), y, w, h, label), WrapperOps(owner), toolTip_("") {
    // Fl_Group's constructor makes the new group current. Ending it here keeps widgets built later
    // from becoming its children by accident.
    if (Fl_Group* g = this->as_group()) g->end();
    this->box(static_cast<Fl_Boxtype>(wrapper_detail::SchemeWindowBox()));
    if (owner) owner->InitializeWidget(this);
}

template <class T> WidgetWrapper<T>::~WidgetWrapper() {
    // FLTK must not show a tooltip from the copy that goes now.
    this->tooltip(nullptr);
    // The wrapper owns the photos that OwnImage made, so pointers handed out by GetImage,
    // ShownImage or OwnImage must not be deleted by callers or used after this point.
    for (Fl_Photo*& image : images_) {
        delete image;
        image = nullptr;
    }
}

// ---- Images ---------------------------------------------------------------

template <class T> Fl_Photo* WidgetWrapper<T>::OwnImage(int kind, bool make) {
    // IMAGE_DEFAULT resolves to the chosen kind, but nothing falls back to the up image here. With
    // make false this is a pure query that may return null; with make true an empty photo fills
    // the slot, so a non-null result does not mean that a picture is loaded.
    int slot = wrapper_detail::KindSlot(kind, defaultImage_);
    if (!images_[slot] && make) images_[slot] = new Fl_Photo(nullptr, 1, 0);
    return images_[slot];
}

template <class T> Fl_Photo* WidgetWrapper<T>::ShownImage(int kind) {
    int slot = wrapper_detail::KindSlot(kind, defaultImage_);
    // With a down photo that exists but holds no picture, asking for kind 1 returns the up photo.
    // That one is returned without any check, so callers must expect null or a photo for which
    // HasImage is false.
    if (slot != IMAGE_UP && images_[slot] && images_[slot]->HasImage()) return images_[slot];
    return images_[IMAGE_UP];
}

template <class T> Fl_Photo* WidgetWrapper<T>::GetImage(int kind) {
    // Makes sure the caller gets a photo: if neither the requested kind nor the up image can
    // answer, an empty up photo is made and returned, even when the down kind was asked for.
    if (!ShownImage(kind)) OwnImage(IMAGE_UP, true);
    return ShownImage(kind);
}

template <class T> void WidgetWrapper<T>::SetDefaultImage(int kind) {
    // IMAGE_DEFAULT is refused along with values out of range, since the default cannot refer to
    // itself; the earlier choice then stays.
    if (kind >= IMAGE_UP && kind <= IMAGE_TILE) defaultImage_ = kind;
}

template <class T> int WidgetWrapper<T>::ImageLoaded(int kind) {
    // Looks at the kind's own slot without making a photo, so a down image that merely falls back
    // to the up image counts as not loaded.
    Fl_Photo* image = OwnImage(kind, false);
    return image && image->HasImage();
}

template <class T> void WidgetWrapper<T>::SetImage(const char* name, int kind) {
    // No script runs in here: the debug output holds its idle work back.
    DebugIdleHold hold;
    // The name may be the photo's own, which a failed load empties.
    const std::string given(name ? name : "");
    name = given.c_str();
    // The size of the picture on display is taken before the load, because the photo about to be
    // loaded may be the same object. It counts as 0 by 0 when there is no photo yet.
    Fl_Photo* shown = ShownImage(IMAGE_DEFAULT);
    int oldW = shown ? shown->GetWidth() : 0;
    int oldH = shown ? shown->GetHeight() : 0;
    Fl_Photo* image = OwnImage(kind, true);
    if (!image) return;
    image->SetFileName(name);
    tileStale_ = true;
    // An empty name ends here, after the photo's file name has been set and the tiled copy marked
    // for rebuilding, but without a load or a failure message.
    if (!*name) return;
    // The photo refuses files in a safe interpreter.
    if (image->LoadAnImage(nullptr, 1)) {
        WidgetBase* owner = GetOwner();
        if (owner) {
            // A photo made or loaded just now has not seen the owner's switches yet; SetScaleImage
            // and SetKeepAspect reach only the photo that was on display when they were called.
            image->ScaleImageToWindow(owner->scaleImage);
            if (image->KeepAspectRatio() != owner->keepAspect) image->KeepAspectRatio(owner->keepAspect);
        }
        shown = ShownImage(IMAGE_DEFAULT);
        // The offsets belong to a picture of a given size. Replacing a 100 by 80 image with
        // another 100 by 80 keeps them, while a 200 by 80 one starts again at 0, 0. Loading a kind
        // that is not on display normally leaves both sizes equal.
        if (shown && (shown->GetWidth() != oldW || shown->GetHeight() != oldH)) {
            ImageX(0);
            ImageY(0);
        }
        return;
    }
    WidgetBase* owner = GetOwner();
    Debug("%s:%d Failed to load image %s for widget %s (%p)!", "SetImage", 393, name,
          owner ? owner->GetName() : "", static_cast<void*>(static_cast<Fl_Widget*>(this)));
}

// ---- Switches -------------------------------------------------------------

template <class T> void WidgetWrapper<T>::SetTile(int flag) {
    tile_ = flag;
    // Tiling and centring exclude each other, and the last one switched on wins. Switching one off
    // leaves the other as it is.
    if (flag) centered_ = 0;
}

template <class T> void WidgetWrapper<T>::SetCentered(int flag) {
    centered_ = flag;
    if (flag) tile_ = 0;
}

template <class T> void WidgetWrapper<T>::SetShrinkWrap(int flag) {
    if (WidgetBase* owner = GetOwner()) owner->shrinkWrap = flag;
    // Shrink-wrapping and scaling also exclude each other, and each setter clears the other. The
    // mutual calls end after one step because the inner call passes 0, which skips this branch.
    if (flag) SetScaleImage(0);
}

template <class T> int WidgetWrapper<T>::IsShrinkWrapped() {
    WidgetBase* owner = GetOwner();
    return owner ? owner->shrinkWrap : 0;
}

template <class T> void WidgetWrapper<T>::SetScaleImage(int flag) {
    if (WidgetBase* owner = GetOwner()) owner->scaleImage = flag;
    if (flag) SetShrinkWrap(0);
    if (Fl_Photo* image = ShownImage(IMAGE_DEFAULT)) image->ScaleImageToWindow(flag);
}

template <class T> int WidgetWrapper<T>::IsScaledImage() {
    WidgetBase* owner = GetOwner();
    return owner ? owner->scaleImage : 0;
}

template <class T> void WidgetWrapper<T>::SetKeepAspect(int flag) {
    if (WidgetBase* owner = GetOwner()) owner->keepAspect = flag;
    if (Fl_Photo* image = ShownImage(IMAGE_DEFAULT)) image->KeepAspectRatio(flag);
}

template <class T> int WidgetWrapper<T>::IsKeepAspect() {
    WidgetBase* owner = GetOwner();
    return owner ? owner->keepAspect : 0;
}

template <class T> void WidgetWrapper<T>::SetTransposed(int flag) {
    if (WidgetBase* owner = GetOwner()) owner->transpose = flag;
}

template <class T> int WidgetWrapper<T>::IsTransposed() {
    WidgetBase* owner = GetOwner();
    return owner ? owner->transpose : 0;
}

template <class T> void WidgetWrapper<T>::SetNoDisabled(int flag) {
    // The setting is stored in the photo itself, so an empty up photo is made to hold it if there
    // is none. The flag is inverted on the way in, and IsNoDisabled inverts it back.
    if (!ShownImage(IMAGE_DEFAULT)) OwnImage(IMAGE_UP, true);
    if (Fl_Photo* image = ShownImage(IMAGE_DEFAULT)) image->SetHasDisabledImage(!flag);
}

template <class T> int WidgetWrapper<T>::IsNoDisabled() {
    Fl_Photo* image = ShownImage(IMAGE_DEFAULT);
    return image ? !image->HasDisabledImage() : 1;
}

// ---- Geometry -------------------------------------------------------------

template <class T> void WidgetWrapper<T>::SetSizeRange(int flag, int, int, int, int) { resizable_ = flag; }

template <class T> int WidgetWrapper<T>::ClientX() {
    return this->x() + Fl::box_dx(this->box()) + this->internal_border_width() + this->padx();
}

template <class T> int WidgetWrapper<T>::ClientY() {
    return this->y() + Fl::box_dy(this->box()) + this->internal_border_width() + this->pady();
}

template <class T> int WidgetWrapper<T>::ClientWidth() {
    // Fl::box_dw already covers both sides of the box, while border and padding are counted per
    // side and so doubled. A width of 100 with box_dw 4, border 1 and padx 3 leaves 100 - 4 - 2 -
    // 6 = 88. The result can be zero or negative, which callers must check.
    return this->w() - Fl::box_dw(this->box()) - 2 * this->internal_border_width() - 2 * this->padx();
}

template <class T> int WidgetWrapper<T>::ClientHeight() {
    return this->h() - Fl::box_dh(this->box()) - 2 * this->internal_border_width() - 2 * this->pady();
}

template <class T> int WidgetWrapper<T>::ImageDeltaX(int d) {
    Fl_Photo* image = ShownImage(IMAGE_DEFAULT);
    // The result replaces the stored offset, so successive calls accumulate; the next plain draw
    // adds it to the client origin. Without a photo the image width passed is 0.
    imageX_ = CheckScrollLimits(d, image ? image->GetWidth() : 0, ClientWidth(), imageX_);
    return imageX_;
}

template <class T> int WidgetWrapper<T>::ImageDeltaY(int d) {
    Fl_Photo* image = ShownImage(IMAGE_DEFAULT);
    imageY_ = CheckScrollLimits(d, image ? image->GetHeight() : 0, ClientHeight(), imageY_);
    return imageY_;
}

template <class T> void WidgetWrapper<T>::resize(int x, int y, int w, int h) {
    // Unchanged geometry returns before the layout pass below. That pass calls T::handle directly,
    // so the owner's bindings do not see the FL_NO_EVENT.
    if (x == this->x() && y == this->y() && w == this->w() && h == this->h()) return;
    // A widget that is not resizable still moves: asked to go from 50 by 20 to 80 by 40 at a new
    // position, it takes the position and stays 50 by 20.
    if (resizable_)
        T::resize(x, y, w, h);
    else
        T::resize(x, y, this->w(), this->h());
    // The package's own classes lay themselves out again on this pass.
    T::handle(FL_NO_EVENT);
}

// ---- Margins and border -----------------------------------------------------

template <class T> void WidgetWrapper<T>::SetPadding(int x, int y) {
    SetPadX(x);
    SetPadY(y);
}

template <class T> void WidgetWrapper<T>::SetPadX(int x) { this->padx(x); }
template <class T> void WidgetWrapper<T>::SetPadY(int y) { this->pady(y); }
template <class T> void WidgetWrapper<T>::SetBorderWidth(int width) { this->internal_border_width(width); }

// ---- Forwarding -------------------------------------------------------------

template <class T> void WidgetWrapper<T>::SetToolTip(const char* text) {
    // The copy is stored before its pointer is taken, because FLTK must point at the new text.
    // Empty text becomes null, which in FLTK means no tooltip of its own, so a parent's tooltip
    // can show instead.
    toolTip_ = text;
    const char* copy = toolTip_;
    this->tooltip(*copy ? copy : nullptr);
}

template <class T> void WidgetWrapper<T>::Enable(int flag) {
    if (flag)
        this->activate();
    else
        this->deactivate();
}

template <class T> void WidgetWrapper<T>::SetWidgetVisible(int flag) {
    if (flag)
        this->show();
    else
        this->hide();
}

// ---- Drawing ----------------------------------------------------------------

template <class T> void WidgetWrapper<T>::draw_widget() {
    // Fl_Widget::draw is pure virtual, so a wrapper over the plain class has no base drawing to
    // call and the box and label are drawn here. The choice is made at compile time for each T.
    if constexpr (std::is_same_v<T, Fl_Widget>) {
        this->draw_box();
        this->draw_label();
    } else {
        T::draw();
    }
}

template <class T> void WidgetWrapper<T>::draw() {
    // A group draws its children inside its own draw: each keeps the lock
    // of the draw around it.
    WidgetTreeGuard lock;
    WidgetBase* owner = GetOwner();
    // A non-zero imageOrder puts the image over T's drawing; otherwise T draws on top. Once the
    // owner is gone the image step returns at once and only T's drawing remains.
    if (owner && owner->imageOrder) {
        draw_widget();
        draw_loaded_image();
    } else {
        draw_loaded_image();
        draw_widget();
    }
}

template <class T> void WidgetWrapper<T>::draw_loaded_image() {
    // The default kind falls back to the up image for drawing too.
    WidgetBase* owner = GetOwner();
    Fl_Photo* image = ShownImage(IMAGE_DEFAULT);
    if (!owner || !image || !image->HasImage()) return;
    int cx = ClientX(), cy = ClientY(), cw = ClientWidth(), ch = ClientHeight();
    // A border or padding larger than the widget leaves nothing to draw in.
    if (cw <= 0 || ch <= 0) return;
    // The clip keeps oversized or offset images off the border and padding. It must be matched by
    // the pop at the end, so a new early return belongs above this line.
    fl_push_clip(cx, cy, cw, ch);
    if (tile_) {
        Fl_Photo* tiled = OwnImage(IMAGE_TILE, true);
        // The copies are written into the tile photo, so it must not also be the source they are
        // read from.
        if (tiled && tiled != image) {
            // The copy is made to fit the client area exactly, so a change from 200 by 100 to 210
            // by 100 rebuilds it. If TileImage returns null, a stale copy stays marked: it is not
            // drawn now, and the next draw tries again.
            if (tileStale_ || tiled->GetWidth() != cw || tiled->GetHeight() != ch) {
                if (unsigned char* copies = image->TileImage(cw, ch)) {
                    tiled->SetImage(copies, cw, ch);
                    tileStale_ = false;
                }
            }
            if (!tileStale_) draw_an_image(tiled, cx, cy);
        }
    } else if (owner->shrinkWrap) {
        // The widget itself takes the image's size, so a 64 by 48 picture makes it 64 by 48.
        // Calling T::resize directly bypasses this class's resize, and with it the resizable_ flag
        // and the layout pass.
        T::resize(this->x(), this->y(), image->GetWidth(), image->GetHeight());
        draw_an_image(image, ClientX(), ClientY());
    } else if (owner->scaleImage) {
        draw_an_image(image, cx, cy);
    } else if (centered_) {
        // A 60 wide image in a 100 wide client area starts 20 in. A 140 wide one starts at -20,
        // and the clip cuts both sides equally.
        draw_an_image(image, cx + (cw - image->GetWidth()) / 2, cy + (ch - image->GetHeight()) / 2);
    } else {
        draw_an_image(image, cx + imageX_, cy + imageY_);
    }
    fl_pop_clip();
}

template <class T> void WidgetWrapper<T>::draw_an_image(Fl_Photo* image, int x, int y) {
    WidgetBase* owner = GetOwner();
    int cx = ClientX(), cy = ClientY(), cw = ClientWidth(), ch = ClientHeight();
    bool stretched = owner && (owner->shrinkWrap || owner->scaleImage);
    // With a client area from 10 to 110, an image at x 30 and 60 wide ends at 90 and leaves both
    // sides open. Shrink-wrapped and scaled images skip this test.
    if (!stretched &&
        (x + image->GetWidth() < cx + cw || y + image->GetHeight() < cy + ch || cx < x || cy < y)) {
        // The image leaves part of the client area open: the filled twin of
        // the box goes behind it. The widget keeps its own box type.
        Fl_Boxtype saved = this->box();
        // draw_box reads the widget's current box type, hence the brief swap. The client geometry
        // was computed above, so the swap cannot shift the image.
        this->box(BoxFromFrame(saved));
        this->draw_box();
        this->box(saved);
    }
    image->Draw(x, y, cw, ch, 0);
}

// ---- Events -----------------------------------------------------------------

template <class T> int WidgetWrapper<T>::handle(int event) {
    WidgetBase* owner = GetOwner();
    // Without an owner not even T sees the event, and 0 reports it as unused.
    if (!owner) return 0;
    // The owner's memory stays while this runs, and the FLTK widget is
    // checked after every script: either may be destroyed by one.
    WidgetBase::Dispatch guard(owner);
    Fl_Widget_Tracker self(this);
    int r = T::handle(event);
    // If T's callback destroyed either side, no member may be touched from here on. Returning 1
    // reports the event as used.
    if (self.deleted() || !guard.Alive()) return 1;
    Event record(owner, Fl::event_x(), Fl::event_y(), Fl::event_x_root(), Fl::event_y_root());
    record.Configure(event);
    int used = owner->HandleEvent(&record);
    if (self.deleted() || !guard.Alive()) return 1;
    if (used) return 1;
    // The highlight is only a last resort: a non-zero result from T or from a binding keeps the
    // colours as they are.
    if (owner->DefaultBehaviour()) return r ? r : handle_default_behaviour(event);
    return r;
}

template <class T> int WidgetWrapper<T>::handle_default_behaviour(int event) {
    WidgetBase* owner = GetOwner();
    if (!owner) return 0;
    // The colours are read from the owner at each event rather than saved on the widget, so a
    // changed option shows at the next transition.
    auto highlight = [this, owner]() {
        highlighted_ = true;
        this->labelcolor(static_cast<Fl_Color>(owner->highlightColor));
        this->color(static_cast<Fl_Color>(owner->highlightBackground));
        this->redraw();
        return 1;
    };
    auto plain = [this, owner]() {
        highlighted_ = false;
        this->color(static_cast<Fl_Color>(owner->background));
        this->labelcolor(static_cast<Fl_Color>(owner->foreground));
        this->redraw();
        return 1;
    };
    switch (event) {
    case FL_ENTER:
        // Only the widget that FLTK records as directly under the mouse lights up, so a group does
        // not do so while one of its children holds that place.
        return Fl::belowmouse() == this ? highlight() : 0;
    case FL_FOCUS:
        // Focus uses lighter shades of the highlight colours to differ from mere hovering. On
        // losing focus the widget returns to the hover colours if the mouse is still over it, and
        // to the plain ones otherwise.
        highlighted_ = true;
        this->labelcolor(fl_lighter(static_cast<Fl_Color>(owner->highlightColor)));
        this->color(fl_lighter(static_cast<Fl_Color>(owner->highlightBackground)));
        this->redraw();
        return 1;
    case FL_UNFOCUS:
        return Fl::belowmouse() == this ? highlight() : plain();
    case FL_LEAVE:
        return plain();
    default:
        return 0;
    }
}

}  // namespace brennic
