// Top-level windows: the Toplevel command, TopLevelWidget and TopLevelWindow.
#include "events/toplevel.h"
#include "events/fltkscheme.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <cstdlib>
#include <string>

#include "core/applicat.h"
#include "core/brennic.h"
#include "core/debug.h"
#include "core/keywords.h"
#include "core/message.h"
#include "core/optionproto.h"
#include "core/stores.h"
#include "core/widgetpath.h"
#include "events/event.h"
#include "events/values.h"
#include "images/photo.h"

namespace brennic {

// ---- The host window of plug-in mode ------------------------------------------

namespace {

// 0 means no host. TopLevelWindow::show reads it each time, so a window shown before SetRootWindow
// was called gets its owner only at its next show.
unsigned long rootWindow = 0;

// An X error handler takes no user data, so the result passes through this variable.
// WithoutXErrors resets it on entry, so a nested call would lose the error of the outer one.
int trappedXError = 0;
int TrapXError(Display*, XErrorEvent*) {
    trappedXError = 1;
    return 0;
}

// Runs X calls with errors caught instead of reported; true when none came.
template <class F> bool WithoutXErrors(F f) {
    // X errors arrive asynchronously. This first sync brings in those of earlier requests while
    // the previous handler is still installed, so they are not blamed on f.
    XSync(fl_display, False);
    trappedXError = 0;
    XErrorHandler previous = XSetErrorHandler(TrapXError);
    f();
    // Waits for the errors of f itself. Without it they could arrive after the previous handler is
    // back, and the result would be true by mistake.
    XSync(fl_display, False);
    XSetErrorHandler(previous);
    return !trappedXError;
}

// The top-level window of the host's window: the one the window manager
// manages (it carries WM_STATE), or the last one below the root.
Window HostTopLevel(Window w) {
    Atom wmState = XInternAtom(fl_display, "WM_STATE", False);
    // The walk goes up one parent per round. The limit bounds the number of server round trips,
    // and after 64 rounds the window reached so far is the answer.
    for (int depth = 0; depth < 64; ++depth) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        // A length of 0 asks only whether the property exists: type stays None when it does not.
        // Xlib can hand back a buffer even for no data, so it is freed.
        if (XGetWindowProperty(fl_display, w, wmState, 0, 0, False, AnyPropertyType, &type, &format, &items, &after,
                               &data) == Success) {
            if (data) XFree(data);
            if (type != None) break;
        }
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        // The child list is not used, but XQueryTree allocates it and the caller has to free it.
        if (!XQueryTree(fl_display, w, &root, &parent, &children, &count)) break;
        if (children) XFree(children);
        // With the root as parent, w is already the last window below it and is kept as the
        // answer.
        if (!parent || parent == root) break;
        w = parent;
    }
    return w;
}

// Makes a shown window transient for the host, unless FLTK made it
// transient for one of its own windows already.
void OwnByHost(Fl_Window* window, unsigned long host) {
    // The X id is 0 until the window has been shown, so this has an effect only after show.
    Window xid = fl_xid(window);
    if (!xid || !host) return;
    Window current = 0;
    if (XGetTransientForHint(fl_display, xid, &current) && current) return;
    Window owner = 0;
    // The host's window can vanish between any two requests, so both the search and the hint run
    // with errors caught. An owner found while an error came in is not used.
    if (WithoutXErrors([&] { owner = HostTopLevel(static_cast<Window>(host)); }) && owner)
        WithoutXErrors([&] { XSetTransientForHint(fl_display, xid, owner); });
}

}  // namespace

void SetRootWindow(unsigned long handle) { rootWindow = handle; }
unsigned long GetRootWindow() { return rootWindow; }

// ---- Background placement ---------------------------------------------------------

bool LeavesUncovered(int x, int y, int iw, int ih, int cx, int cy, int cw, int ch) {
    // The image must reach all four edges of the client area. At (2, 2), 100 x 100 covers a client
    // area of 100 x 100 there, as equal edges count as covered; at a client width of 120, 102 <
    // 122 and the answer is true.
    return x + iw < cx + cw || y + ih < cy + ch || x > cx || y > cy;
}

// A client area of 316 x 236 at (2, 2) and an image of 100 x 50 give x = 2 + 108 = 110 and y = 2 +
// 93 = 95, with fill set. An image larger than the area gets a position left of or above it: a
// width of 400 gives x = 2 - 42 = -40.
BackgroundPlacement CentreBackground(int cx, int cy, int cw, int ch, int iw, int ih) {
    int x = cx + (cw - iw) / 2;
    int y = cy + (ch - ih) / 2;
    return {x, y, LeavesUncovered(x, y, iw, ih, cx, cy, cw, ch)};
}

// The background picture of a window and its copy tiled to the client area.
class TopLevelWindow::Background {
public:
    bool Load(const char* name) {
        picture_.SetFileName(name);
        // Cleared before the load, so that even a failed load leaves no tiled copy of the former
        // picture in use.
        tiledValid_ = false;
        return picture_.LoadAnImage(nullptr, 1) != 0;
    }
    int Width() const { return picture_.GetWidth(); }
    int Height() const { return picture_.GetHeight(); }
    // The tiled copy for a client area of that size, rebuilt when the size
    // or the picture changed; false when there is nothing to draw.
    bool Tile(int w, int h) {
        if (tiledValid_ && tiled_.GetWidth() == w && tiled_.GetHeight() == h) return true;
        unsigned char* pixels = picture_.TileImage(w, h);
        if (!pixels) return false;
        tiled_.SetImage(pixels, w, h);
        // The copy counts only when tiled_ reports this very buffer as its data; otherwise nothing
        // is drawn and the next call tiles again.
        tiledValid_ = tiled_.GetData() == pixels;
        return tiledValid_;
    }
    void Draw(int x, int y) { picture_.Draw(x, y, 0); }
    void DrawTiled(int x, int y) { tiled_.Draw(x, y, 0); }

private:
    Fl_Photo picture_;
    Fl_Photo tiled_;
    bool tiledValid_ = false;
};

// ---- The window ------------------------------------------------------------------------

namespace {

// A width up to that of the screen passes unchanged: on a screen 1920 wide, 320 stays 320 and 2500
// becomes 1920.
int ScreenWidth(int w) { return w > Fl::w() ? Fl::w() : w; }
int ScreenHeight(int h) { return h > Fl::h() ? Fl::h() : h; }

}  // namespace

// A window never becomes the child of a group that happens to be open.
MyRootWindow::MyRootWindow(int w, int h, const char* label)
    : Fl_Double_Window((Fl_Group::current(nullptr), w), h, label) {}

// The comma expression clears the current group before the base constructor runs, which would
// otherwise add the new window to that group.
MyRootWindow::MyRootWindow(int x, int y, int w, int h, const char* label)
    : Fl_Double_Window((Fl_Group::current(nullptr), x), y, w, h, label) {}

TopLevelWindow::TopLevelWindow(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : MyRootWindow(x, y, ScreenWidth(w), ScreenHeight(h), label), WrapperOps(owner), background_(new Background) {
    // Constructing a group opens it for new widgets; closing it here keeps widgets made later from
    // landing in this window unasked.
    end();
    callback(TopLevelWindowCallback, this);
    // Scheme changes reach every window, shown or not.
    fltkx::RegisterWindow(this);
    // Attaching comes last because the owner can call the window's operations from here on, and
    // those such as SetImage need background_.
    if (owner) owner->InitializeWidget(this);
}

TopLevelWindow::~TopLevelWindow() {
    // A queued DeliverResizeLater holds a bare pointer to this window and would run on freed
    // memory. Cancelling does nothing when none is queued.
    Tcl_CancelIdleCall(DeliverResizeLater, this);
    fltkx::UnregisterWindow(this);
    delete background_;
}

const char* TopLevelWindow::GetName() const {
    WidgetBase* owner = GetOwner();
    return owner ? owner->GetName() : "";
}

// The window may be null, as when configure runs before Create made one. A count rather than a
// flag lets requests nest.
TopLevelWindow::PackageRequest::PackageRequest(TopLevelWindow* window) : window_(window), tracker_(window) {
    if (window_) ++window_->packageRequests_;
}

TopLevelWindow::PackageRequest::~PackageRequest() {
    // Configuring can destroy the window while the request is held; the tracker then keeps the
    // count of a deleted window from being touched.
    if (window_ && !tracker_.deleted()) --window_->packageRequests_;
}

namespace {

// The close request of a window whose bindings have run: the widget goes
// (unless a binding destroyed it already), and the process ends when that
// was the interpreter's last widget.
void CloseWindow(WidgetBase* owner, bool alive) {
    // Both are fetched before Destroy, after which the owner is not used again.
    Tcl_Interp* interp = owner->GetInterp();
    HashList<WidgetBase>* registry = owner->GetWidgetList();
    if (alive) WidgetBase::Destroy(owner);
    if (!interp || Tcl_InterpDeleted(interp)) return;
    // The mere existence of the variable keeps the process running, whatever its value, even 0.
    bool stay = Tcl_IsSafe(interp) || Tcl_GetVar(interp, "FltkNoAutomaticExit", TCL_GLOBAL_ONLY) != nullptr;
    if (!stay && registry && registry->GetItemsInContainer() == 0) Tcl_Exit(0);
}

}  // namespace

// Bindings run first, on an event record built from FLTK's current event, and FLTK's own handling
// follows if the window is still there. DeliverResize sends its notice this way too, as
// FL_NO_EVENT.
int TopLevelWindow::handle(int event) {
    WidgetBase* owner = GetOwner();
    if (!owner || owner->IsDestroyed()) return Fl_Double_Window::handle(event);
    WidgetBase::Dispatch guard(owner);
    // The guard watches the widget object and the tracker the FLTK window, since a binding can end
    // either one.
    Fl_Widget_Tracker self(this);
    Event record(owner, Fl::event_x(), Fl::event_y(), Fl::event_x_root(), Fl::event_y_root());
    record.Configure(event);
    int used = owner->HandleEvent(&record);
    // FL_CLOSE stops here and is not passed on to FLTK's handler; CloseWindow is told whether the
    // bindings left the widget alive.
    if (event == FL_CLOSE) {
        CloseWindow(owner, guard.Alive());
        return used;
    }
    // A binding destroyed the window: FLTK must not see it any more.
    if (self.deleted() || !guard.Alive() || GetOwner() != owner) return used;
    return Fl_Double_Window::handle(event) ? 1 : used;
}

void TopLevelWindowCallback(Fl_Widget* window, void*) {
    // Sends FLTK's close request through handle, so that it takes the same path through the
    // bindings as other events.
    if (window) window->handle(FL_CLOSE);
}

void TopLevelWindow::resize(int X, int Y, int W, int H) {
    W = ScreenWidth(W);
    H = ScreenHeight(H);
    // For a window at (50, 80), a request for (0, 30) gives (50, 30). Outside a request, 0 is a
    // real position and is kept.
    if (packageRequests_ > 0) {
        if (X == 0) X = x();
        if (Y == 0) Y = y();
    }
    // Compared after the limits and kept positions are applied, and before the base class stores
    // the new values. Asking for the present geometry thus sends no event.
    bool changed = X != x() || Y != y() || W != w() || H != h();
    Fl_Double_Window::resize(X, Y, W, H);
    if (changed) DeliverResize();
}

// The resize event goes to the bindings once per change: never from inside a
// draw (it waits for the idle loop), and not again while one is delivered.
void TopLevelWindow::DeliverResize() {
    // A binding that resizes the window during delivery changes its size but starts no second
    // event, which prevents endless recursion.
    if (delivering_) return;
    if (drawing_) {
        // Several resizes during one draw share a single idle call.
        if (!resizePending_) {
            resizePending_ = true;
            Tcl_DoWhenIdle(DeliverResizeLater, this);
        }
        return;
    }
    // The bindings run by handle may delete the window, after which delivering_ must not be
    // written.
    Fl_Widget_Tracker self(this);
    delivering_ = true;
    handle(FL_NO_EVENT);
    if (!self.deleted()) delivering_ = false;
}

void TopLevelWindow::DeliverResizeLater(ClientData clientData) {
    auto* window = static_cast<TopLevelWindow*>(clientData);
    // Reset before delivering, so that a draw started by the bindings can queue a new call.
    window->resizePending_ = false;
    window->DeliverResize();
}

int TopLevelWindow::ComputeWindowSize(int& width, int& height) { return ComputeDimensions(this, width, height); }

int TopLevelWindow::UpdateWindowSize() {
    // Starts from the present size, which stays in force when ComputeWindowSize answers 0. A new
    // size goes through resize, with its screen limit and its event.
    int width = w(), height = h();
    if (!ComputeWindowSize(width, height)) return 0;
    size(width, height);
    return 1;
}

// The sizes a draw asks for are applied around it, never while the window's
// back buffer is in use.
void TopLevelWindow::FitToContents() {
    if (autoSize_) UpdateWindowSize();
    // A picture without a width or height is ignored, as it would shrink the window to nothing.
    if (shrinkWrap_ && imageLoaded_ && background_->Width() > 0 && background_->Height() > 0)
        size(background_->Width(), background_->Height());
}

void TopLevelWindow::flush() {
    WidgetTreeGuard lock;
    // Raised before the fitting, so that the resize it causes is reported from the idle loop. It
    // is a count because draw raises it again inside flush: a plain flag would be cleared when
    // draw returns, while flush is still at work.
    ++drawing_;
    FitToContents();
    Fl_Double_Window::flush();
    // Fits once more now that the buffer is done with, still under the count, so this resize is
    // reported later as well.
    if (autoSize_) UpdateWindowSize();
    --drawing_;
}

void TopLevelWindow::draw() {
    WidgetTreeGuard lock;
    ++drawing_;
    // The picture goes down before FLTK draws the window's box and children, so the children
    // appear on top of it.
    DrawBackground();
    Fl_Double_Window::draw();
    --drawing_;
}

void TopLevelWindow::DrawBackground() {
    if (!imageLoaded_) return;
    int cx = ClientX(), cy = ClientY(), cw = ClientWidth(), ch = ClientHeight();
    // A border at least half the window's size leaves no client area to draw in.
    if (cw <= 0 || ch <= 0) return;
    auto drawAt = [&](int x, int y, int iw, int ih, bool tiled) {
        // With a picture loaded the box is its frame form, which leaves the inside unpainted so
        // that the picture survives the base class's draw. Where the picture leaves gaps, the
        // filled form is set just long enough to paint them.
        if (LeavesUncovered(x, y, iw, ih, cx, cy, cw, ch)) {
            box(BoxFromFrame(box()));
            draw_box();
            box(FrameFromBox(box()));
        }
        if (tiled)
            background_->DrawTiled(x, y);
        else
            background_->Draw(x, y);
    };
    if (tile_) {
        // The copy is exactly as large as the client area, so no filling is needed.
        if (background_->Tile(cw, ch)) drawAt(cx, cy, cw, ch, true);
    } else if (shrinkWrap_) {
        // With a border of 2, a picture 100 wide makes the window 100 and the client area 96 wide.
        // Drawn from x = 2 the picture ends at 102, past the area's edge at 98.
        drawAt(cx, cy, background_->Width(), background_->Height(), false);
    } else {
        BackgroundPlacement p = CentreBackground(cx, cy, cw, ch, background_->Width(), background_->Height());
        drawAt(p.x, p.y, background_->Width(), background_->Height(), false);
    }
}

void TopLevelWindow::show() {
    // Showing a window delivers events, and a binding may delete it before show returns.
    Fl_Widget_Tracker self(this);
    Fl_Double_Window::show();
    if (self.deleted()) return;
    // FLTK's show gives the window its own background: the scheme's comes back.
    fltkx::ApplySchemeToWindow(this);
    // Runs after showing because the hint needs an X window. Windows inside a parent are left out.
    if (!parent() && GetRootWindow() && shown()) OwnByHost(this, GetRootWindow());
}

void TopLevelWindow::SetImage(const char* name, int) {
    imageName_ = name ? name : "";
    if (!name || !*name) {
        imageLoaded_ = 0;
        return;
    }
    WidgetBase* owner = GetOwner();
    Tcl_Interp* interp = owner ? owner->GetInterp() : nullptr;
    // A safe interpreter reads no files.
    bool safe = IsSafeMode() || (interp && Tcl_IsSafe(interp));
    // In a safe interpreter the picture is not touched at all, and the request ends like a failed
    // load.
    imageLoaded_ = !safe && background_->Load(name);
    if (imageLoaded_) {
        box(FrameFromBox(box()));
    } else {
        box(BoxFromFrame(box()));
        DebugIdleHold hold;
        Debug("Failed to load image file %s", name);
    }
    redraw();
}

// Derives the box from imageLoaded_ again: the frame form with a picture, so that it stays
// visible, and the filled form without one.
void TopLevelWindow::UpdateBoxTwin() { box(imageLoaded_ ? FrameFromBox(box()) : BoxFromFrame(box())); }

// Tiling, shrink wrapping and fitting to the children each want their own say over the size.
// Turning tiling on turns the other two off; turning it off does not bring them back.
void TopLevelWindow::SetTile(int flag) {
    tile_ = flag;
    if (flag) {
        shrinkWrap_ = 0;
        autoSize_ = 0;
    }
    UpdateBoxTwin();
}

void TopLevelWindow::SetShrinkWrap(int flag) {
    shrinkWrap_ = flag;
    if (flag) {
        tile_ = 0;
        autoSize_ = 0;
    }
    UpdateBoxTwin();
}

void TopLevelWindow::SetPadding(int x, int y) {
    SetPadX(x);
    SetPadY(y);
}

void TopLevelWindow::SetModal(int flag) {
    // FLTK's setters add a flag without removing the opposite one, so that one is cleared first.
    // Zero selects FLTK's non-modal state, which differs from having neither flag.
    if (flag) {
        clear_flag(NON_MODAL);
        set_modal();
    } else {
        clear_flag(MODAL);
        set_non_modal();
    }
}

void TopLevelWindow::SetCursor(Fl_Cursor shape) { cursor(shape, FL_BLACK, FL_WHITE); }

void TopLevelWindow::SetWidgetVisible(int flag) {
    if (flag)
        show();
    else
        hide();
}

void TopLevelWindow::SetToolTip(const char* text) {
    // FLTK keeps only the pointer given to tooltip, so the text has to live in the window. Empty
    // or null text removes the tip.
    toolTip_ = text ? text : "";
    tooltip(toolTip_.empty() ? nullptr : toolTip_.c_str());
}

void TopLevelWindow::Enable(int flag) {
    if (flag)
        activate();
    else
        deactivate();
}

// ---- The widget --------------------------------------------------------------------

namespace {

// configure is a request of the package: a zero position keeps the window
// where it is.
int ToplevelConfigure(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    auto* widget = static_cast<TopLevelWidget*>(clientData);
    // Must exist before Configure runs, because the resize calls made there look at the count.
    TopLevelWindow::PackageRequest request(widget->Window());
    return widget->Configure(interp, argc, argv);
}

const CommandEntry toplevel_commands[] = {
    {"configure,set,write:inscrire", ToplevelConfigure, 1},
    {"cget,get,read:lire", WidgetBase::CGetCommand, 1},
};

}  // namespace

int ToplevelWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchWidgetCommand(clientData, interp, argc, argv, toplevel_commands, TableSize(toplevel_commands));
}

TopLevelWidget::TopLevelWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* p)
    : WidgetBase(interp, registry, p, ToplevelWidgetCommand) {
    // Defaults, in place before Create runs Configure, so that options given on the command line
    // replace them.
    width = 320;
    height = 240;
    x = 2;
    y = 2;
    minWidth = 40;
    minHeight = 30;
    resizable = "";
    // The first window of an interpreter, and "root", carry the application's name.
    if (std::string(p) == "root" || (registry && registry->GetItemsInContainer() == 1)) {
        std::string name(GetApplicationString("name"));
        std::string version(GetApplicationString("version"));
        SetLabel("%s %s", name.c_str(), version.c_str());
    } else {
        // The path goes in as an argument, not as the format, so a percent sign in it stays plain
        // text.
        SetLabel("%s", p);
    }
    SetContainer(1);
    // SetTableOption and GetTableOption recognise this table by the address of its names, so the
    // same array has to be given here.
    GetOptionList()->Add(new OptionTable(root_widget_options));
    SetClass("Toplevel");
}

TopLevelWindow* TopLevelWidget::Window() const {
    Fl_Widget* w = GetWidget();
    // Gives null as well when the attached widget is of another class.
    return w ? dynamic_cast<TopLevelWindow*>(w) : nullptr;
}

void TopLevelWidget::InitializeWidget(Fl_Widget* w) {
    if (!w) return;
    WidgetBase::InitializeWidget(w);
    // The minimum comes from the widget's fields; the maximum of 0 sets no upper limit.
    if (Fl_Window* window = w->as_window()) window->size_range(minWidth, minHeight, 0, 0, 0, 0, 0);
}

int TopLevelWidget::Create(int argc, const char* argv[]) {
    // No window exists yet, so the options of the root table are only stored in the fields; the
    // steps below apply them to the window.
    if (Configure(GetInterp(), argc, argv) != TCL_OK) return 0;
    Dispatch guard(this);
    if (!guard.Alive()) return 0;
    auto* window = new TopLevelWindow(this, x, y, width, height, GetLabel());
    Fl_Widget_Tracker tracker(window);
    // Showing the window (iconic) runs its bindings, which may destroy it.
    auto alive = [&] { return guard.Alive() && !tracker.deleted() && GetWidget() == window; };
    if (!alive()) return 0;
    if (fullscreen) {
        // The place to return to has to be noted before fullscreen moves the window.
        savedX = window->x();
        savedY = window->y();
        window->fullscreen();
    }
    if (iconic && alive()) window->iconize();
    if (hidden && alive()) window->hide();
    if (!alive()) return 0;
    window->SetModal(modal);
    window->border(border);
    // When both options are set, shrink wrapping wins: SetShrinkWrap comes later and clears the
    // tiling set here.
    window->SetTile(tile);
    window->SetPadding(padX, padY);
    // The image options may have reached the window while it was attached.
    if (window->ImageName() != image.GetValue()) window->SetImage(image, IMAGE_DEFAULT);
    window->SetShrinkWrap(shrinkWrap);
    bool standardSize = width == 320 && height == 240 && !shrinkWrap && !*resizable;
    // Must follow SetTile and SetShrinkWrap, which both can clear the window's flag. A window of
    // 320 x 240 without shrinkWrap or resizable gets the option's value; one of 400 x 240 gets 0.
    window->SetAutoSize(standardSize ? autosize : 0);
    window->align(FL_ALIGN_LEFT);
    if (*resizable) {
        window->resizable(window);
        autosize = 0;
    }
    return alive();
}

// ---- Table 25 ---------------------------------------------------------------------

namespace {

// These are the row numbers FindOptionEntry gives for root_widget_options, so the order here must
// match that table.
enum RootOption { ROOT_FULLSCREEN, ROOT_ICONIC, ROOT_HIDDEN, ROOT_MODAL, ROOT_TILE, ROOT_AUTOSIZE, ROOT_BORDER };

}  // namespace

// Answers 0 for a null value, 3 when the option was taken and 4 for a row it does not know. The
// field is stored even without a window, for Create to apply.
int TopLevelWidget::SetRootOption(int entry, const char* value) {
    if (!value) return 0;
    int flag = BoolValue(value);
    TopLevelWindow* window = Window();
    switch (entry) {
    case ROOT_FULLSCREEN:
        fullscreen = flag;
        if (!window) break;
        if (flag) {
            savedX = window->x();
            savedY = window->y();
            window->fullscreen();
        } else {
            // Returns to the position noted on entering fullscreen, with the size taken from the
            // widget's width and height.
            window->fullscreen_off(savedX, savedY, width, height);
        }
        break;
    case ROOT_ICONIC:
        iconic = flag;
        if (!window) break;
        if (flag)
            window->iconize();
        else
            window->show();
        break;
    case ROOT_HIDDEN:
        hidden = flag;
        if (!window) break;
        if (flag)
            window->hide();
        else
            window->show();
        break;
    case ROOT_MODAL:
        modal = flag;
        if (window) window->SetModal(flag);
        break;
    case ROOT_TILE:
        tile = flag;
        if (window) window->SetTile(flag);
        break;
    case ROOT_AUTOSIZE:
        autosize = flag;
        if (window) window->SetAutoSize(flag);
        break;
    case ROOT_BORDER:
        // Read as a number, unlike the other rows; text that does not start with one gives 0.
        border = atoi(value);
        if (window) window->border(border);
        break;
    default:
        return 4;
    }
    return 3;
}

// Iconic, hidden and modal are read back from the window when there is one, because they can
// change without the option being set. The text lives in the shared result buffer, which the next
// call clears.
const char* TopLevelWidget::GetRootOption(int entry) {
    TopLevelWindow* window = Window();
    DynamicString& result = ResultBuffer();
    result.Clear();
    int flag = 0;
    switch (entry) {
    case ROOT_FULLSCREEN:
        flag = fullscreen;
        break;
    case ROOT_ICONIC:
        // An iconised window still has its X window but is not visible, whereas a hidden one has
        // none; this keeps the two states apart.
        if (window) iconic = window->shown() && !window->visible();
        flag = iconic;
        break;
    case ROOT_HIDDEN:
        if (window) hidden = !window->shown();
        flag = hidden;
        break;
    case ROOT_MODAL:
        if (window) modal = window->modal() ? 1 : 0;
        flag = modal;
        break;
    case ROOT_TILE:
        flag = tile;
        break;
    case ROOT_AUTOSIZE:
        flag = window ? window->IsAutoSize() : autosize;
        break;
    case ROOT_BORDER:
        result.Set("%d", border);
        return result;
    default:
        return nullptr;
    }
    result.AppendString(BooleanName(flag));
    return result;
}

int TopLevelWidget::InitializeValue(const char* name, const char* value) {
    if (!value) return 0;
    int entry = FindOptionEntry(name, root_widget_options);
    if (entry < 0) return 4;
    return SetRootOption(entry, value);
}

const char* TopLevelWidget::GetCurrentValue(const char* name) {
    int entry = FindOptionEntry(name, root_widget_options);
    return entry < 0 ? nullptr : GetRootOption(entry);
}

int TopLevelWidget::SetTableOption(const OptionTable& table, int entry, const char* name, const char* value) {
    // Rows of the root table are handled here, and those of other tables go to the base class.
    if (table.names == root_widget_options) return SetRootOption(entry, value);
    return WidgetBase::SetTableOption(table, entry, name, value);
}

const char* TopLevelWidget::GetTableOption(const OptionTable& table, int entry, const char* name) {
    if (table.names == root_widget_options) return GetRootOption(entry);
    return WidgetBase::GetTableOption(table, entry, name);
}

// ---- The command ----------------------------------------------------------------------

int ToplevelCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateWidget(static_cast<HashList<WidgetBase>*>(clientData), interp, argc, argv,
                        [](Tcl_Interp* i, HashList<WidgetBase>* r, const char* p) -> WidgetBase* {
                            // CreateWidget calls this to make the object once it has the path; the
                            // registry it receives is the command's client data.
                            return new TopLevelWidget(i, r, p);
                        });
}

}  // namespace brennic
