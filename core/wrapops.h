// The operations through which option values reach an FLTK widget, whatever
// FLTK class it is. Every FLTK side of a widget implements them: the
// WidgetWrapper<T> template over each FLTK class, and the top-level window.
// WidgetBase keeps a WrapperOps pointer next to its Fl_Widget pointer and
// calls these by name; it never casts an Fl_Widget to a wrapper type.
#pragma once
#include <FL/Enumerations.H>

class Fl_Widget;

namespace brennic {

class WidgetBase;
class Fl_Photo;

// The image kinds of a wrapper.
enum imageType {
    IMAGE_UP = 0,       // the normal image
    IMAGE_DOWN = 1,     // the pressed image
    IMAGE_OTHER = 2,    // a further kind
    IMAGE_TILE = 3,     // the tiled picture
    IMAGE_DEFAULT = 4   // whichever kind SetDefaultImage chose
};

class WrapperOps {
public:
    explicit WrapperOps(WidgetBase* owner) : owner_(owner) {}
    WrapperOps(const WrapperOps&) = delete;
    WrapperOps& operator=(const WrapperOps&) = delete;
    virtual ~WrapperOps() = default;

    // The widget object this FLTK widget belongs to; none once the object
    // has been destroyed (events then reach no bindings).
    WidgetBase* GetOwner() const { return owner_; }
    void ReleaseOwner() { owner_ = nullptr; }

    // The FLTK widget itself.
    virtual Fl_Widget* Widget() = 0;

    // Operations every FLTK side has (windows included).
    virtual void SetImage(const char* name, int kind) = 0;
    virtual void SetBorderWidth(int width) = 0;
    virtual void SetPadding(int x, int y) = 0;
    virtual void SetPadX(int x) = 0;
    virtual void SetPadY(int y) = 0;
    virtual void SetCommand(const char* script) = 0;
    virtual void SetData(const char* data) = 0;
    virtual void SetHighlightColor(Fl_Color color) = 0;
    virtual void SetHighlightBackground(Fl_Color color) = 0;
    virtual void SetHighlightThickness(int thickness) = 0;
    virtual void SetWrapLength(int length) = 0;
    virtual void SetCursor(Fl_Cursor cursor) = 0;
    virtual void SetSizeRange(int resizable, int minW, int minH, int maxW, int maxH) = 0;
    virtual void SetUnderline(int flag) = 0;
    virtual void SetWidgetVisible(int flag) = 0;
    virtual void SetLabelText(const char* text) = 0;
    virtual void SetJustification(Fl_Align align) = 0;
    virtual void SetLabelFont(Fl_Font font) = 0;
    virtual void SetLabelColor(Fl_Color color) = 0;
    virtual void SetLabelSize(int size) = 0;
    virtual void SetBackgroundColor(Fl_Color color) = 0;
    virtual void SetFontStyle(Fl_Labeltype type) = 0;
    virtual void SetRelief(Fl_Boxtype box) = 0;
    virtual void SetSelectionColor(Fl_Color color) = 0;
    virtual void SetToolTip(const char* text) = 0;
    virtual void Enable(int flag) = 0;

    // Operations of the widget wrappers. A top-level window has no image
    // kinds, scaling, aspect, transposition, scrolling or padding queries:
    // these defaults answer for it (stored-only options, scroll 0).
    virtual Fl_Photo* GetImage(int kind) { return (void)kind, nullptr; }
    Fl_Photo* GetTileImage() { return GetImage(IMAGE_TILE); }
    Fl_Photo* GetUpImage() { return GetImage(IMAGE_UP); }
    Fl_Photo* GetDownImage() { return GetImage(IMAGE_DOWN); }
    virtual void SetDefaultImage(int kind) { (void)kind; }
    virtual int ImageLoaded(int kind) { return (void)kind, 0; }
    virtual void SetScrollPosition(int x, int y) { (void)x, (void)y; }
    virtual int XScroll() { return 0; }
    virtual int YScroll() { return 0; }
    virtual int IsResizable() { return 1; }
    virtual void SetResizable(int flag) { (void)flag; }
    virtual int GetPadX() { return 0; }
    virtual int GetPadY() { return 0; }
    virtual void SetTile(int flag) { (void)flag; }
    virtual int IsTiled() { return 0; }
    virtual void SetShrinkWrap(int flag) { (void)flag; }
    virtual int IsShrinkWrapped() { return 0; }
    virtual void SetScaleImage(int flag) { (void)flag; }
    virtual int IsScaledImage() { return 0; }
    virtual void SetKeepAspect(int flag) { (void)flag; }
    virtual int IsKeepAspect() { return 0; }
    virtual void SetTransposed(int flag) { (void)flag; }
    virtual int IsTransposed() { return 0; }
    virtual int IsCentered() { return 0; }
    virtual void SetCentered(int flag) { (void)flag; }
    virtual int ClientX() { return 0; }
    virtual int ClientY() { return 0; }
    virtual int ClientWidth() { return 0; }
    virtual int ClientHeight() { return 0; }
    virtual int ImageX() { return 0; }
    virtual void ImageX(int x) { (void)x; }
    virtual int ImageDeltaX(int d) { return (void)d, 0; }
    virtual int ImageY() { return 0; }
    virtual void ImageY(int y) { (void)y; }
    virtual int ImageDeltaY(int d) { return (void)d, 0; }
    virtual void SetNoDisabled(int flag) { (void)flag; }
    virtual int IsNoDisabled() { return 0; }

private:
    WidgetBase* owner_;
};

}  // namespace brennic
