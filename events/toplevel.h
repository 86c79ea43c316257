// Top-level windows: the Toplevel command, its widget object (TopLevelWidget)
// and its FLTK side (TopLevelWindow, a double-buffered window).
//
//   Toplevel path ?-option value ...?
//   path configure|cget ?-option ...?
//
// A window takes the standard options and those of keyword table 25
// (fullscreen, iconic, hidden, modal, tile, autosize, border). It is created
// hidden, at the configured position, 320 x 240 unless told otherwise, never
// larger than the screen; one made at the default size fits itself to its
// children at every draw until its autosize option is turned off.
//
// The window hands every FLTK event to its widget's bindings before FLTK
// sees it. Closing it (the window manager's request, or an Escape that no
// widget takes) runs the "<Destroy>,<Close>" bindings, destroys the widget
// and, when no widget is left in the interpreter, ends the process, unless
// the global variable FltkNoAutomaticExit exists or the interpreter is safe.
//
// In plug-in mode every window without a parent is made transient for the
// host window (its top-level window), unless FLTK made it transient for one
// of its own windows.
#pragma once
#include <tcl.h>

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>

#include <string>

#include "core/commands.h"
#include "core/widget.h"
#include "core/wrapops.h"
#include "fltk-additions/extensions.h"

namespace brennic {

// The package's double-buffered window with the widget extensions.
class MyRootWindow : public Fl_Double_Window, public WidgetExtensions {
public:
    MyRootWindow(int w, int h, const char* label);
    MyRootWindow(int x, int y, int w, int h, const char* label);
};

// Where a background image of iw x ih goes for an image placed at (x, y),
// and whether the box must be filled first because the image leaves part of
// the client area uncovered.
struct BackgroundPlacement {
    int x;
    int y;
    bool fill;
};
// The centred placement in a client area.
BackgroundPlacement CentreBackground(int cx, int cy, int cw, int ch, int iw, int ih);
// Whether an image at (x, y) leaves part of the client area uncovered.
bool LeavesUncovered(int x, int y, int iw, int ih, int cx, int cy, int cw, int ch);

class TopLevelWindow : public MyRootWindow, public WrapperOps {
public:
    // The width and height are held to the screen's work area.
    TopLevelWindow(WidgetBase* owner, int x, int y, int w, int h, const char* label);
    ~TopLevelWindow() override;

    WidgetBase* GetWidget() const { return GetOwner(); }
    // The owner's path ("" without owner).
    const char* GetName() const;

    // FLTK.
    int handle(int event) override;
    void resize(int x, int y, int w, int h) override;
    void draw() override;
    void flush() override;
    void show() override;

    // The window's operations.
    Fl_Widget* Widget() override { return this; }
    void SetImage(const char* name, int kind) override;
    void SetBorderWidth(int width) override { borderWidth_ = width; }
    void SetPadding(int x, int y) override;
    void SetPadX(int x) override { padx(x); }
    void SetPadY(int y) override { pady(y); }
    void SetCommand(const char*) override {}
    void SetData(const char* data) override { data_ = data ? data : ""; }
    void SetHighlightColor(Fl_Color color) override { highlight_foreground(color); }
    void SetHighlightBackground(Fl_Color color) override { highlight_background(color); }
    void SetHighlightThickness(int thickness) override { highlight_thickness(thickness); }
    void SetWrapLength(int length) override { wrap_length(length); }
    void SetCursor(Fl_Cursor cursor) override;
    void SetSizeRange(int, int, int, int, int) override {}
    void SetUnderline(int flag) override { underline(flag); }
    void SetWidgetVisible(int flag) override;
    void SetLabelText(const char* text) override { copy_label(text); }
    void SetJustification(Fl_Align align) override { this->align(align); }
    void SetLabelFont(Fl_Font font) override { labelfont(font); }
    void SetLabelColor(Fl_Color color) override { labelcolor(color); }
    void SetLabelSize(int size) override { labelsize(size); }
    void SetBackgroundColor(Fl_Color color) override { this->color(color); }
    void SetFontStyle(Fl_Labeltype type) override { labeltype(type); }
    void SetRelief(Fl_Boxtype type) override { box(type); }
    void SetSelectionColor(Fl_Color color) override { selection_color(color); }
    void SetToolTip(const char* text) override;
    void Enable(int flag) override;

    int ImageLoaded(int) override { return imageLoaded_; }
    void SetTile(int flag) override;
    int IsTiled() override { return tile_; }
    void SetShrinkWrap(int flag) override;
    int IsShrinkWrapped() override { return shrinkWrap_; }
    // Modal or not: FLTK's own calls only ever add their flag, so that a
    // window once modal would stay so.
    void SetModal(int flag);
    int IsAutoSize() const { return autoSize_; }
    void SetAutoSize(int flag) { autoSize_ = flag; }
    int ClientX() override { return borderWidth_; }
    int ClientY() override { return borderWidth_; }
    int ClientWidth() override { return w() - 2 * borderWidth_; }
    int ClientHeight() override { return h() - 2 * borderWidth_; }
    int GetBorderWidth() const { return borderWidth_; }
    // The name the last SetImage was given.
    const std::string& ImageName() const { return imageName_; }
    const char* GetData() const { return data_.c_str(); }

    // The size that fits the children; UpdateWindowSize applies it and
    // answers whether it changed.
    int ComputeWindowSize(int& w, int& h);
    int UpdateWindowSize();

    // Held while the package itself moves or sizes the window (configure,
    // the window commands): then a zero x or y keeps the current one.
    // Positions the window system reports are taken as they come.
    class PackageRequest {
    public:
        explicit PackageRequest(TopLevelWindow* window);
        ~PackageRequest();
        PackageRequest(const PackageRequest&) = delete;
        PackageRequest& operator=(const PackageRequest&) = delete;

    private:
        TopLevelWindow* window_;
        Fl_Widget_Tracker tracker_;
    };

private:
    void DeliverResize();
    static void DeliverResizeLater(ClientData clientData);
    void FitToContents();
    void DrawBackground();
    void UpdateBoxTwin();

    class Background;
    Background* background_;
    int borderWidth_ = 2;
    int tile_ = 0;
    int shrinkWrap_ = 0;
    int autoSize_ = 1;
    int imageLoaded_ = 0;
    std::string imageName_;
    std::string toolTip_;
    std::string data_;
    int packageRequests_ = 0;
    int drawing_ = 0;           // inside flush: a resize is reported afterwards
    bool delivering_ = false;   // a resize event is being delivered
    bool resizePending_ = false;
};

// The FLTK callback of every window: the close request.
void TopLevelWindowCallback(Fl_Widget* window, void* data);

class TopLevelWidget : public WidgetBase {
public:
    TopLevelWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    int Create(int argc, const char* argv[]) override;
    void InitializeWidget(Fl_Widget* w) override;
    int InitializeValue(const char* name, const char* value) override;
    const char* GetCurrentValue(const char* name) override;
    int SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) override;
    const char* GetTableOption(const OptionTable& table, int entry, const char* name) override;

    // The window, none before Create made it or after it is gone.
    TopLevelWindow* Window() const;

    // The fields of table 25, stored whether or not the window exists.
    int savedX = 0;
    int savedY = 0;
    int fullscreen = 0;
    int iconic = 0;
    int hidden = 0;
    int modal = 0;
    int tile = 0;
    int autosize = 1;
    int border = 1;

private:
    int SetRootOption(int entry, const char* value);
    const char* GetRootOption(int entry);
};

// The widget command of a window.
int ToplevelWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);

// The host window of plug-in mode (an X window id), 0 outside it. Defined
// here; SetRootWindow is declared with the stores (core/stores.h).
unsigned long GetRootWindow();

}  // namespace brennic
