// The FLTK side of a widget: WidgetWrapper<T> is the FLTK class T with the
// widget extensions, a pointer back to its WidgetBase (the owner), up to four
// images, the image switches, scrolling and resizing state, and the
// operations (WrapperOps) through which the standard options reach it.
//
// It puts every draw under the widget-tree lock, draws the widget's image
// under or over T's own drawing (the owner's imageorder), hands every FLTK
// event to T first and then to the owner's bindings, and applies the default
// highlight behaviour when neither used the event.
//
// Images by kind: 0 up (the normal image), 1 down, 2 a further kind, 3 the
// tiled picture, 4 whichever kind SetDefaultImage chose. Reading kinds 1 to
// 4 falls back to the up image while their own is not loaded; SetImage always
// names the kind's own photo. Photos are made when first needed.
//
// Padding and the internal border width are kept in one place, the widget
// extensions, which the client area reads.
//
// The members are defined in core/wrapper_impl.h and instantiated once, for
// every FLTK class the package wraps, in core/wrappers.cpp: a new kind over
// a new FLTK class adds its line there.
#pragma once
#include <FL/Fl_Widget.H>

#include "core/dstrings.h"
#include "core/wrapops.h"
#include "fltk-additions/extensions.h"

namespace brennic {

class WidgetBase;

// Whether a widget shows the highlight colours of its default behaviour:
// reading its colours back then answers the configured ones.
class HighlightMark {
public:
    bool IsHighlighted() const { return highlighted_; }

protected:
    bool highlighted_ = false;
};
// The mark of any FLTK widget (false for one that has none).
bool IsHighlighted(const Fl_Widget* widget);

template <class T>
class WidgetWrapper : public T, public WidgetExtensions, public WrapperOps, public HighlightMark {
public:
    // T(x, y, w, h, label), then the scheme's window box; last the owner
    // attaches the widget (InitializeWidget), which copies its configuration.
    WidgetWrapper(WidgetBase* owner, int x, int y, int w, int h, const char* label);
    ~WidgetWrapper() override;
    WidgetWrapper(const WidgetWrapper&) = delete;
    WidgetWrapper& operator=(const WidgetWrapper&) = delete;

    // ---- FLTK -----------------------------------------------------------
    void draw() override;
    int handle(int event) override;
    void resize(int x, int y, int w, int h) override;

    // The owner, none once it is destroyed.
    WidgetBase* GetWidget() const { return GetOwner(); }
    Fl_Widget* Widget() override { return this; }

    // ---- Images ---------------------------------------------------------
    Fl_Photo* GetImage(int kind) override;
    void SetDefaultImage(int kind) override;
    int GetDefaultImage() const { return defaultImage_; }
    int ImageLoaded(int kind) override;
    void SetImage(const char* name, int kind) override;
    // The photo drawn for a kind (with the fallback to the up image), and a
    // kind's own photo; none when it was never made.
    Fl_Photo* ShownImage(int kind);
    Fl_Photo* OwnImage(int kind, bool make);

    // ---- Switches -------------------------------------------------------
    void SetTile(int flag) override;
    int IsTiled() override { return tile_; }
    void SetCentered(int flag) override;
    int IsCentered() override { return centered_; }
    void SetShrinkWrap(int flag) override;
    int IsShrinkWrapped() override;
    void SetScaleImage(int flag) override;
    int IsScaledImage() override;
    void SetKeepAspect(int flag) override;
    int IsKeepAspect() override;
    void SetTransposed(int flag) override;
    int IsTransposed() override;
    void SetNoDisabled(int flag) override;
    int IsNoDisabled() override;

    // ---- Geometry -------------------------------------------------------
    int IsResizable() override { return resizable_; }
    void SetResizable(int flag) override { resizable_ = flag; }
    void SetSizeRange(int flag, int minW, int minH, int maxW, int maxH) override;
    void SetScrollPosition(int x, int y) override {
        scrollX_ = x;
        scrollY_ = y;
    }
    int XScroll() override { return scrollX_; }
    int YScroll() override { return scrollY_; }
    int ClientX() override;
    int ClientY() override;
    int ClientWidth() override;
    int ClientHeight() override;
    int ImageX() override { return imageX_; }
    void ImageX(int x) override { imageX_ = x; }
    int ImageDeltaX(int d) override;
    int ImageY() override { return imageY_; }
    void ImageY(int y) override { imageY_ = y; }
    int ImageDeltaY(int d) override;

    // ---- Margins and border (kept in the widget extensions) --------------
    void SetPadding(int x, int y) override;
    void SetPadX(int x) override;
    void SetPadY(int y) override;
    int GetPadX() override { return this->padx(); }
    int GetPadY() override { return this->pady(); }
    void SetBorderWidth(int width) override;

    // ---- Plain forwarding -------------------------------------------------
    void SetCommand(const char*) override {}
    // The data text stays in the owner's record: FLTK's user data belongs
    // to the callback.
    void SetData(const char*) override {}
    void SetHighlightColor(Fl_Color c) override { this->highlight_foreground(c); }
    void SetHighlightBackground(Fl_Color c) override { this->highlight_background(c); }
    void SetHighlightThickness(int v) override { this->highlight_thickness(v); }
    void SetWrapLength(int v) override { this->wrap_length(v); }
    void SetCursor(Fl_Cursor) override {}
    void SetUnderline(int v) override { this->underline(v); }
    // FLTK keeps a copy of its own.
    void SetLabelText(const char* text) override { this->copy_label(text); }
    void SetJustification(Fl_Align a) override { this->align(a); }
    void SetLabelFont(Fl_Font f) override { this->labelfont(f); }
    void SetLabelColor(Fl_Color c) override { this->labelcolor(c); }
    void SetLabelSize(int s) override { this->labelsize(s); }
    void SetBackgroundColor(Fl_Color c) override { this->color(c); }
    void SetFontStyle(Fl_Labeltype t) override { this->labeltype(t); }
    void SetRelief(Fl_Boxtype b) override { this->box(b); }
    void SetSelectionColor(Fl_Color c) override { this->selection_color(c); }
    // FLTK keeps only the pointer: it gets the wrapper's own copy.
    void SetToolTip(const char* text) override;
    void Enable(int flag) override;
    void SetWidgetVisible(int flag) override;

protected:
    // The image steps of draw, for kinds that draw themselves.
    void draw_loaded_image();
    void draw_an_image(Fl_Photo* image, int x, int y);
    // The highlight colours on enter, focus and leave; 1 when applied.
    int handle_default_behaviour(int event);
    // T's own drawing (box and label for a plain Fl_Widget).
    void draw_widget();

private:
    Fl_Photo* images_[4] = {nullptr, nullptr, nullptr, nullptr};
    int tile_ = 0;
    int centered_ = 0;
    int resizable_ = 1;
    int imageX_ = 0;
    int imageY_ = 0;
    int scrollX_ = 0;
    int scrollY_ = 0;
    int defaultImage_ = IMAGE_UP;
    // The tiled copy is made again when the client size or the image changes.
    bool tileStale_ = true;
    OptionString toolTip_;
};

}  // namespace brennic
