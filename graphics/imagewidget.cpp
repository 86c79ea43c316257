// The Image command, its widgets and their 26 subcommands.
#include "graphics/imagewidget.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/brennic.h"
#include "core/listutil.h"
#include "core/message.h"
#include "core/widgetpath.h"
#include "events/values.h"
#include "images/photo.h"

namespace brennic {

// ---- FLTK side ------------------------------------------------------------------

ImageBox::ImageBox(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : BoxBase(owner, x, y, w, h, label) {}

// Taken before ApplyRequest writes over the photo's numbers, so that Restore can put them back
// when the load fails. Without a photo it answers 0 x 0 with depth 3.
ImageBox::Geometry ImageBox::Save() {
    Fl_Photo* p = Photo();
    return p ? Geometry{p->GetWidth(), p->GetHeight(), p->GetDepth()} : Geometry{0, 0, 3};
}

// A load starts from the geometry the options asked for. request_ is kept apart from the photo's
// own numbers, which describe the pixels it holds now, so a later load begins again from the
// request and not from the size of the picture before it.
void ImageBox::ApplyRequest(Fl_Photo* photo) {
    photo->SetWidth(request_.w);
    photo->SetHeight(request_.h);
    photo->SetDepth(request_.d);
}

// The counterpart of ApplyRequest after a failed load. When the photo holds no pixels the
// requested numbers stay in it, ready for the next attempt.
void ImageBox::Restore(Fl_Photo* photo, const Geometry& g) {
    // The earlier pixels stayed: so does the geometry they have.
    if (!photo->GetData()) return;
    photo->SetWidth(g.w);
    photo->SetHeight(g.h);
    photo->SetDepth(g.d);
}

// The request is remembered in either case, but the photo takes it at once only while it has no
// pixels: a new width on a loaded buffer would no longer describe it. With a picture 200 wide,
// RequestWidth(50) leaves GetWidth at 200 and the 50 counts from the next LoadFile or SetImage on.
void ImageBox::RequestWidth(int w) {
    request_.w = w;
    Fl_Photo* p = Photo();
    if (p && !p->GetData()) p->SetWidth(w);
}

void ImageBox::RequestHeight(int h) {
    request_.h = h;
    Fl_Photo* p = Photo();
    if (p && !p->GetData()) p->SetHeight(h);
}

// A depth other than 1 or 3 is dropped without an error and the earlier request stays. An accepted
// one follows the same rule as the width.
void ImageBox::RequestDepth(int d) {
    if (d != 1 && d != 3) return;
    request_.d = d;
    Fl_Photo* p = Photo();
    if (p && !p->GetData()) p->SetDepth(d);
}

// Returns 0 both when there is no photo and when the load fails. The geometry is saved, then the
// request applied, then the file read: saving after ApplyRequest would keep the requested numbers
// instead of the old ones.
int ImageBox::LoadFile(const char* name) {
    Fl_Photo* photo = Photo();
    if (!photo) return 0;
    // A copy, because name may point into text that changes during the load, such as the owner's
    // image name or the photo's file name. A null name is read as an empty one.
    const std::string given(name ? name : "");
    Geometry saved = Save();
    ApplyRequest(photo);
    int ok = photo->LoadAnImage(given.c_str(), 1);
    if (!ok) Restore(photo, saved);
    return ok;
}

// Does for the option path what LoadFile does for a direct load. The request has to be in the
// photo before BoxBase::SetImage reads the picture, and the geometry saved is that of the image of
// this kind, which need not be the one Photo() gives.
void ImageBox::SetImage(const char* name, int kind) {
    Fl_Photo* photo = OwnImage(kind, true);
    if (!photo) return;
    Geometry saved{photo->GetWidth(), photo->GetHeight(), photo->GetDepth()};
    ApplyRequest(photo);
    BoxBase::SetImage(name, kind);
    // The base call hands no result back here, so the photo itself is asked whether it has an
    // image.
    if (!photo->HasImage()) Restore(photo, saved);
}

// Dragging works by changing the image offset, so it is limited to the plain mode in which that
// offset places the picture. The option centered starts as 1, so a new widget does not drag until
// it is switched off.
int ImageBox::CanDragImage() { return !IsCentered() && !IsTiled() && !IsShrinkWrapped() && !IsScaledImage(); }

// Gives the window position of the picture's top left corner, which may lie outside the client
// area. With a client area at x 10 and 200 wide, a centred picture 300 wide starts at 10 + (200 -
// 300) / 2 = -40. Without a photo the size counts as 0 x 0. The sums are made in long so that
// large offsets do not overflow an int first.
void ImageBox::ImageOrigin(long& x, long& y) {
    Fl_Photo* p = Photo();
    long iw = p ? p->GetWidth() : 0, ih = p ? p->GetHeight() : 0;
    if (IsCentered()) {
        x = ClientX() + (ClientWidth() - iw) / 2;
        y = ClientY() + (ClientHeight() - ih) / 2;
    } else {
        x = static_cast<long>(ClientX()) + ImageX();
        y = static_cast<long>(ClientY()) + ImageY();
    }
}

void ImageBox::draw() {
    // Held to the end of the method, so the shape list is walked under it as well as the base
    // drawing.
    WidgetTreeGuard lock;
    BoxBase::draw();
    int cx = ClientX(), cy = ClientY(), cw = ClientWidth(), ch = ClientHeight();
    if (cw <= 0 || ch <= 0) return;
    Fl_Photo* photo = ShownImage(IMAGE_DEFAULT);
    int x = cx, y = cy, w = cw, h = ch;
    // With a picture at its natural size the shapes stay on the part of it
    // that is on the screen.
    if (photo && photo->HasImage() && !IsTiled() && !IsShrinkWrapped() && !IsScaledImage()) {
        // The clip is the overlap of client area and picture. With a client area from 0 to 200, a
        // picture at 150 and 100 wide gives left 150, right 200 and so a width of 50. Dragged out
        // to 250 it gives 200 - 250 = -50, which is held at 0: the clip is then empty and no shape
        // shows.
        long ix, iy;
        ImageOrigin(ix, iy);
        long left = std::max<long>(cx, ix), top = std::max<long>(cy, iy);
        long right = std::min<long>(static_cast<long>(cx) + cw, ix + photo->GetWidth());
        long bottom = std::min<long>(static_cast<long>(cy) + ch, iy + photo->GetHeight());
        x = static_cast<int>(left);
        y = static_cast<int>(top);
        w = static_cast<int>(std::max<long>(0, right - left));
        h = static_cast<int>(std::max<long>(0, bottom - top));
    }
    fl_push_clip(x, y, w, h);
    // The shapes come after the base drawing and so lie on top of the picture, later ones over
    // earlier ones.
    for (auto& shape : shapes_) shape->Draw();
    // The line style is global drawing state in FLTK: without this reset the style of the last
    // shape would carry over to whatever is drawn next.
    fl_line_style(0);
    fl_pop_clip();
}

int ImageBox::handle(int event) {
    // A dragButton_ of 0 turns dragging off, and a push that belongs to a double click goes
    // straight to the base class.
    if (CanDragImage() && dragButton_ && Fl::event_button() == dragButton_ && Fl::event_clicks() == 0) {
        int ex = Fl::event_x(), ey = Fl::event_y();
        switch (event) {
        case FL_PUSH: {
            dragging_ = 1;
            startX_ = ex;
            startY_ = ey;
            // The push is taken so that FLTK sends the drag and release here.
            int r = BoxBase::handle(event);
            return r ? r : 1;
        }
        // The flag is tested because a drag can arrive whose push did not start one here, for
        // instance when the mode was changed in between.
        case FL_DRAG:
            if (dragging_) {
                // Each step moves the picture by the distance from the last point, which then
                // becomes the new start. A push at 100 followed by drags to 110 and 125 gives 10
                // and 15, together 25. If startX_ stayed at 100 the second step would add 25 to
                // the first 10.
                ImageDeltaX(ex - startX_);
                ImageDeltaY(ey - startY_);
                startX_ = ex;
                startY_ = ey;
                redraw();
            }
            break;
        case FL_RELEASE:
            if (dragging_) {
                // The pointer may have moved since the last drag event, so the release adds the
                // remaining distance before the drag ends.
                ImageDeltaX(ex - startX_);
                ImageDeltaY(ey - startY_);
                dragging_ = 0;
                redraw();
            }
            break;
        default:
            break;
        }
    }
    // Drags and releases reach the base class too, after the picture has moved, so its own
    // handling of these events is kept.
    return BoxBase::handle(event);
}

// The scale factors follow the outer size of the box, read back after the base class has resized
// it. A box 300 wide with a picture 150 wide gives 2.0. A picture dimension of 0 gives 1.0, which
// avoids a division by zero.
void ImageBox::resize(int x, int y, int w, int h) {
    BoxBase::resize(x, y, w, h);
    if (Fl_Photo* p = ShownImage(IMAGE_DEFAULT)) {
        p->HorizontalScale(p->GetWidth() ? static_cast<float>(this->w()) / p->GetWidth() : 1.0f);
        p->VerticalScale(p->GetHeight() ? static_cast<float>(this->h()) / p->GetHeight() : 1.0f);
    }
}

// An exact, case-sensitive match; of shapes with the same name the first in drawing order is
// found, and a null name finds none. The box keeps ownership, so the pointer must not be used
// after the shape is deleted.
DrawFunction* ImageBox::Find(const char* name) {
    for (auto& shape : shapes_)
        if (name && strcmp(shape->GetName(), name) == 0) return shape.get();
    return nullptr;
}

// A null name removes all shapes, any other name each shape that bears it, and an unknown name
// changes nothing. The name must not be the text of one of the shapes itself, since shapes are
// destroyed while the comparison still runs; the callers pass command words.
void ImageBox::Delete(const char* name) {
    if (!name) {
        shapes_.clear();
        return;
    }
    shapes_.erase(std::remove_if(shapes_.begin(), shapes_.end(),
                                 [name](const std::unique_ptr<DrawFunction>& s) { return strcmp(s->GetName(), name) == 0; }),
                  shapes_.end());
}

// ---- Options --------------------------------------------------------------------

namespace {

// These are the row numbers of image_options: Create reads StoredText(O_X) and the like by
// position. A row added to the table needs its entry here at the same place, or each later option
// would be read from the wrong row.
enum ImageOption { O_FLIP, O_MIRROR, O_MONO, O_WIDTH, O_HEIGHT, O_DEPTH, O_X, O_Y, O_CENTERED, O_NODISABLED, O_DRAG, O_VALUE };

const char* Flag(DynamicString&, int v) { return BooleanName(v); }
// The offset that centres a picture of `size` in `room`.
long Centre(int room, int size) { return (static_cast<long>(room) - size) / 2; }
// An image offset, held where window coordinates plus a picture's size
// still fit an int.
int Offset(const char* text) {
    // 1 << 29 is 536870912, a quarter of the range of an int. A text beyond it is held at the
    // limit with its sign kept and is not an error.
    const int limit = 1 << 29;
    int v = IntegerValue(text);
    return v > limit ? limit : v < -limit ? -limit : v;
}

// Each row holds the option's names, its default text, a setter and a getter. The functions use
// Photo() directly, so they need a box that has its photo; what was given before the box exists is
// kept as text, and Create applies it by hand.
const KindOption<ImageBox> image_options[] = {
    {"flip,invert:inverse", "0", [](ImageBox& b, const char* t) { b.Photo()->SetFlip(BoolValue(t)); },
     [](ImageBox& b, DynamicString& r) { return Flag(r, b.Photo()->IsFlip()); }},
    {"mirror:mirroir", "0", [](ImageBox& b, const char* t) { b.Photo()->SetMirror(BoolValue(t)); },
     [](ImageBox& b, DynamicString& r) { return Flag(r, b.Photo()->IsMirror()); }},
    {"monochrome,mono,greyscale,grayscale,gray,gray", "0",
     [](ImageBox& b, const char* t) { b.Photo()->SetMono(BoolValue(t)); },
     [](ImageBox& b, DynamicString& r) { return Flag(r, b.Photo()->IsMono()); }},
    {"imagewidth,iw", "0", [](ImageBox& b, const char* t) { b.RequestWidth(SetNewValue(b.Photo()->GetWidth(), t)); },
     [](ImageBox& b, DynamicString& r) { return r.Set("%d", b.Photo()->GetWidth()); }},
    {"imageheight,ih", "0",
     [](ImageBox& b, const char* t) { b.RequestHeight(SetNewValue(b.Photo()->GetHeight(), t)); },
     [](ImageBox& b, DynamicString& r) { return r.Set("%d", b.Photo()->GetHeight()); }},
    {"imagedepth,depth", "3", [](ImageBox& b, const char* t) { b.RequestDepth(SetNewValue(b.Photo()->GetDepth(), t)); },
     [](ImageBox& b, DynamicString& r) { return r.Set("%d", b.Photo()->GetDepth()); }},
    {"imagex,ix", "0", [](ImageBox& b, const char* t) { b.ImageX(Offset(t)); },
     [](ImageBox& b, DynamicString& r) {
         // A centred picture reports where it is, not the stored offset: a box 200 wide and a
         // picture 300 wide give -50. The stored value is untouched and shows again once centered
         // is off. Centre returns long, which makes the whole expression long, as %ld needs.
         return r.Set("%ld", b.IsCentered() ? Centre(b.w(), b.Photo()->GetWidth()) : b.ImageX());
     }},
    {"imagey,iy", "0", [](ImageBox& b, const char* t) { b.ImageY(Offset(t)); },
     [](ImageBox& b, DynamicString& r) {
         return r.Set("%ld", b.IsCentered() ? Centre(b.h(), b.Photo()->GetHeight()) : b.ImageY());
     }},
    {"centered,center:centre", "1", [](ImageBox& b, const char* t) { b.SetCentered(BoolValue(t)); },
     [](ImageBox& b, DynamicString& r) { return Flag(r, b.IsCentered()); }},
    {"nodisabledimage", "0", [](ImageBox& b, const char* t) { b.SetNoDisabled(BoolValue(t)); },
     [](ImageBox& b, DynamicString& r) { return Flag(r, b.IsNoDisabled()); }},
    {"dragging,dragbutton,db", "1", [](ImageBox& b, const char* t) { b.DragButton(IntegerValue(t)); },
     [](ImageBox& b, DynamicString& r) { return r.Set("%d", b.DragButton()); }},
    {"value", "",
     [](ImageBox& b, const char* t) {
         // This option keeps no picture name on the FLTK side. It passes the text to the widget's
         // file option and reads it back through GetImage, so both options speak of the same
         // picture.
         if (WidgetBase* owner = b.GetWidget()) owner->SetWidgetOption("file", t);
     },
     [](ImageBox& b, DynamicString& r) {
         WidgetBase* owner = b.GetWidget();
         return r.Set("%s", owner ? owner->GetImage() : "");
     }},
    {""},
};

}  // namespace

ImageWidget::ImageWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetKind(interp, registry, path, ImageWidgetCommand, image_options) {
    // The general defaults come first and are then overwritten with those of an image. All of this
    // happens before Create runs Configure, so options given in the command still win.
    GetDefaultWidgetValues(x, y, width, height);
    width = 200;
    height = 200;
    relief = GetRelief("raisedframe");
    minWidth = 1;
    minHeight = 1;
    SetClass("Image");
}

// The value option ends up setting file, so it has to be reported as one that reads a file as
// well. Any other option is judged by the base class.
int ImageWidget::ReadsImageFile(const char* name) {
    return WidgetBase::ReadsImageFile(name) || FindOptionEntry(OptionName(name), OptionNames()) == O_VALUE;
}

// Configure runs first, while there is no box, and its values wait in the widget. The box is then
// built and the stored values are copied into it one by one. A result of 0 means that the options
// were refused or that the widget did not survive its creation.
int ImageWidget::Create(int argc, const char* argv[]) {
    if (Configure(GetInterp(), argc, argv) != TCL_OK) return 0;
    new ImageBox(this, x, y, width, height, GetLabel());
    // The box is fetched through the widget and not kept from new, because attaching it can run a
    // script that destroys the widget.
    ImageBox* box = Box();
    if (!box || IsDestroyed()) return 0;
    Fl_Photo* photo = box->Photo();
    photo->SetFlip(BoolValue(StoredText(O_FLIP)));
    photo->SetMirror(BoolValue(StoredText(O_MIRROR)));
    photo->SetMono(BoolValue(StoredText(O_MONO)));
    // The three requests must be set before the LoadFile below, which copies them into the photo.
    // Set later, they would find pixels in place and wait for another load.
    box->RequestWidth(IntegerValue(StoredText(O_WIDTH)));
    box->RequestHeight(IntegerValue(StoredText(O_HEIGHT)));
    box->RequestDepth(IntegerValue(StoredText(O_DEPTH)));
    box->ImageX(Offset(StoredText(O_X)));
    box->ImageY(Offset(StoredText(O_Y)));
    box->SetShrinkWrap(shrinkWrap);
    box->SetScaleImage(scaleImage);
    box->SetKeepAspect(keepAspect);
    box->SetCentered(BoolValue(StoredText(O_CENTERED)));
    box->SetNoDisabled(BoolValue(StoredText(O_NODISABLED)));
    // The raw size is known only now: the file is read again with it.
    if (*GetImage()) box->LoadFile(GetImage());
    box->DragButton(IntegerValue(StoredText(O_DRAG)));
    box->SetBorderWidth(borderWidth);
    // value is used only when no file was given, so file wins when both are present. The text is
    // copied because setting an option may change the storage it comes from.
    if (!*GetImage() && *StoredText(O_VALUE)) {
        const std::string value(StoredText(O_VALUE));
        SetWidgetOption("file", value.c_str());
    }
    // Setting the file option goes through the widget again, so widget and box are checked once
    // more instead of relying on the pointer fetched earlier.
    if (IsDestroyed() || !Box()) return 0;
    if (Box()->visible()) Box()->redraw();
    return GetWidget() != nullptr;
}

// ---- Subcommands -------------------------------------------------------------------

namespace {

// What a subcommand works on. The pointers are borrowed and are looked up afresh for each command.
struct Target {
    ImageWidget* widget;
    ImageBox* box;
    Fl_Photo* photo;
};

// The widget's FLTK side and photo; false (with nothing set) before Create.
bool Resolve(ClientData cd, Target& t) {
    // The client data is a WidgetBase pointer passed as void, so it is cast back to that type
    // first and then down to ImageWidget. A direct cast from void could give a wrong address if
    // the base were not at the start of the object.
    t.widget = static_cast<ImageWidget*>(static_cast<WidgetBase*>(cd));
    t.box = t.widget ? t.widget->Box() : nullptr;
    t.photo = t.box ? t.box->Photo() : nullptr;
    return t.photo != nullptr;
}

// Opens a subcommand by declaring box and photo, and needs a parameter called clientData. Before
// the box exists it leaves the function with TCL_OK and no result. Its place therefore matters:
// argument errors tested above it are reported even without a box, those tested below it are not.
// The casts to void quiet warnings where one of the two is not used.
#define IMAGE_TARGET                                          \
    Target t;                                                 \
    if (!Resolve(clientData, t)) return TCL_OK;               \
    ImageBox& box = *t.box;                                   \
    Fl_Photo& photo = *t.photo;                               \
    (void)box;                                                \
    (void)photo

// The parts start at 0, so a name that ParseColorName leaves them unset for gives black and no
// error.
Rgb Str2Rgb(const char* text) {
    int r = 0, g = 0, b = 0;
    ParseColorName(text, r, g, b);
    return Rgb(static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b));
}

// A factor text as a finite number (percent / 100); false for inf and nan.
bool Factor(const char* text, float& f) {
    // "50" becomes 0.5, and a text without a number is read by atof as 0 and accepted. The limit
    // of 1e30 keeps the value within the range of a float before the cast. On failure f is left as
    // it was.
    double v = atof(text) / 100.0;
    if (!std::isfinite(v) || std::fabs(v) > 1e30) return false;
    f = static_cast<float>(v);
    return true;
}

// "x,y" with exactly two elements.
bool Location(const char* text, int& x, int& y) {
    // "3,4" gives 3 and 4; "3" and "3,4,5" are refused and leave x and y unchanged. The list is a
    // heap block that is freed here on both outcomes, so its elements have to be read before that.
    char* list = Split(text, ",");
    if (!list) return false;
    bool ok = ListLength(list) == 2;
    if (ok) {
        x = IntegerValue(ListIndex(list, 0));
        y = IntegerValue(ListIndex(list, 1));
    }
    free(list);
    return ok;
}

// Lets a keyword be shortened, in any case: "W" and "wid" match "width", while "widths" is longer
// than the word and does not. An empty value has no letter to differ and matches too.
bool LeadingPartOf(const char* value, const char* word) {
    size_t n = strlen(value);
    return n <= strlen(word) && strncasecmp(value, word, n) == 0;
}

int TooLarge(Tcl_Interp* interp, const char* name, const char* what) {
    return Error(interp, "%s : The %s image would be too large!", name, what);
}

int Background(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 4)
        return Error(interp, "%s : A color for the background and the background pixel color are required!", argv[0]);
    IMAGE_TARGET;
    if (!photo.HasImage()) return Error(interp, "%s : No image to color!", argv[0]);
    // The result is tested before SetImage, so a recolouring that can not be made returns before
    // the picture is replaced.
    unsigned char* pixels = photo.ColorBackground(Str2Rgb(argv[2]), Str2Rgb(argv[3]));
    if (!pixels) return TooLarge(interp, argv[0], "recoloured");
    photo.SetImage(pixels, photo.GetWidth(), photo.GetHeight());
    box.redraw();
    return TCL_OK;
}

// brighten/dim and fadein/fadeout: the sign follows the exact word typed.
int Lighten(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[], const char* positive, bool fade) {
    if (argc < 3) return Error(interp, "%s : A brightness factor must be specified!", argv[0]);
    float f = 0;
    if (!Factor(argv[2], f)) return Error(interp, "%s : The factor %s is not a finite number!", argv[0], argv[2]);
    // Only the exact word passed as positive keeps the sign. "dim 20" therefore hands 0.2 to
    // BrightenImage and "brighten 20" hands it -0.2; a minus typed by the user turns this round
    // again.
    if (strcmp(argv[1], positive) != 0) f = -f;
    IMAGE_TARGET;
    // A photo call that reports failure causes no redraw, but the command still ends with TCL_OK.
    if (fade ? photo.FadeImage(f) : photo.BrightenImage(f)) box.redraw();
    return TCL_OK;
}

int Brighten(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return Lighten(cd, interp, argc, argv, "dim", false);
}

int Fade(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return Lighten(cd, interp, argc, argv, "fadein", true);
}

int GetColorCmd(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return Error(interp, "%s: No image locations specified!", argv[0]);
    IMAGE_TARGET;
    // Reading pixels without a picture gives an empty result, while setpixel treats the same case
    // as an error.
    if (!photo.HasImage()) return TCL_OK;
    Tcl_Obj* result = Tcl_NewListObj(0, nullptr);
    // This reference belongs to the function. Dropping it on the error path frees the list with
    // the elements added so far; on success the interpreter takes its own reference before this
    // one is dropped.
    Tcl_IncrRefCount(result);
    for (int i = 2; i < argc; ++i) {
        int x = 0, y = 0;
        unsigned char r = 0, g = 0, b = 0;
        bool located = Location(argv[i], x, y);
        if (!located || !photo.GetPixelColor(x, y, r, g, b)) {
            // No partial list after an error.
            Tcl_DecrRefCount(result);
            if (!located) return Error(interp, "%s: Invalid command format at %s", argv[0], argv[i]);
            return Error(interp, "%s: Invalid image location at %s", argv[0], argv[i]);
        }
        // The three numbers form one element, so each location gives one entry: a single red pixel
        // comes back as {255 0 0}.
        std::string rgb = FormatText("%d %d %d", r, g, b);
        Tcl_ListObjAppendElement(nullptr, result, Tcl_NewStringObj(rgb.c_str(), -1));
    }
    Tcl_SetObjResult(interp, result);
    Tcl_DecrRefCount(result);
    return TCL_OK;
}

int SetColorCmd(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return Error(interp, "%s: A location and a color is required!", argv[0]);
    IMAGE_TARGET;
    if (!photo.HasImage()) return Error(interp, "%s: No image in the widget!", argv[0]);
    int code = TCL_OK;
    // Locations and colours come in pairs and are applied as they are read, until the first error.
    // With "1,1 red 2,2" the first pixel is set and then the missing colour of 2,2 is reported.
    for (int i = 2; i < argc && code == TCL_OK; i += 2) {
        int x = 0, y = 0;
        if (i + 1 >= argc) {
            code = Error(interp, "%s: No color specified for location %s", argv[0], argv[i]);
        } else if (!Location(argv[i], x, y)) {
            code = Error(interp, "%s: error in location format at %s", argv[0], argv[i]);
        } else {
            int r = 0, g = 0, b = 0;
            ParseColorName(argv[i + 1], r, g, b);
            if (!photo.SetPixelColor(x, y, static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                                     static_cast<unsigned char>(b)))
                code = Error(interp, "%s: Invalid location at %s", argv[0], argv[i]);
        }
    }
    // Pixels of the pairs before an error changed too.
    box.redraw();
    return code;
}

// The positions in this list are the case numbers of the switch in SaveCmd, so a new option goes
// at the end, before the empty text that closes the list.
const char* const save_options[] = {"file,f:fichier", "depth", ""};

int SaveCmd(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    // One complete option needs four words: widget, save, option and value. With fewer, the
    // options are listed, also when the single word given is a valid option.
    if (argc <= 3) return ListOptions(interp, argv[0], save_options);
    std::string file;
    int depth = 8;
    for (int i = 2; i < argc; i += 2) {
        const char* word = argv[i];
        if (i + 1 >= argc) return ErrorMessage(interp, MSG_OPTION_NEEDS_VALUE, argv[0], word);
        if (word[0] != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], word);
        switch (FindOption(word + 1, save_options)) {
        case 0: file = argv[i + 1]; break;
        case 1: depth = IntegerValue(argv[i + 1]); break;
        default: return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[0], word);
        }
    }
    IMAGE_TARGET;
    // Without -file, or with an empty one, the name the photo has is used.
    if (file.empty()) file = photo.GetFileName();
    // The photo writes no file.
    if (photo.SaveImage(file.c_str(), depth)) return Return(interp, "%s", file.c_str());
    return Error(interp, "%s: Failed to save image to file %s", argv[0], file.c_str());
}

int Mark(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    // A missing or unknown kind is answered with the list of kinds, and this happens before the
    // widget is looked at.
    if (argc < 3 || FindOption(argv[2], draw_kinds) < 0) return ListFunctions(interp, argv[0], draw_kinds);
    IMAGE_TARGET;
    auto shape = std::make_unique<DrawFunction>(argv[2]);
    // The shape is given the words from its kind on, so the kind stands where a command name
    // would. If its options are refused the unique_ptr deletes it, and the box never sees a
    // half-configured shape.
    if (shape->Configure(interp, argc - 2, argv + 2) != TCL_OK) return TCL_ERROR;
    // The name is copied while the shape is still owned here. After release the box owns it and
    // decides how long it lives.
    std::string name(shape->GetName());
    box.Add(shape.release());
    box.redraw();
    return Return(interp, "%s", name.c_str());
}

int Clear(ClientData clientData, Tcl_Interp*, int argc, const char* argv[]) {
    IMAGE_TARGET;
    // Without names all shapes go. With names, those that match no shape are passed over without
    // an error.
    if (argc <= 2)
        box.Delete(nullptr);
    else
        for (int i = 2; i < argc; ++i) box.Delete(argv[i]);
    box.redraw();
    return TCL_OK;
}

int Closest(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return Error(interp, "%s : No location specified for the %s function!", argv[0], argv[1]);
    IMAGE_TARGET;
    DynamicString names;
    for (int i = 2; i < argc; ++i) {
        // The point is read leniently: "5" means (5, 5), and a text with three or more elements
        // means (0, 0), so a badly written location is not reported.
        TPoint p(argv[i]);
        // A shape counts only when it is nearer than 1e10. The comparison is strict, so of two
        // shapes at the same distance the earlier one in the list is named.
        double best = 1e10;
        DrawFunction* nearest = nullptr;
        for (auto& shape : box.Shapes()) {
            double d = shape->DistanceTo(p);
            if (d < best) {
                best = d;
                nearest = shape.get();
            }
        }
        // A location for which no shape qualifies adds no name, so the result can hold fewer names
        // than there were locations.
        if (!nearest) continue;
        names.AppendString(nearest->GetName());
        if (i + 1 < argc) names.AppendString(" ");
    }
    return names.SetResult(interp);
}

// The names come in the order in which the shapes are drawn, each followed by a space, the last
// one included.
int Listing(ClientData clientData, Tcl_Interp* interp, int, const char*[]) {
    IMAGE_TARGET;
    DynamicString names;
    for (auto& shape : box.Shapes()) {
        names.AppendString(shape->GetName());
        names.AppendString(" ");
    }
    return names.SetResult(interp);
}

int ListTags(ClientData clientData, Tcl_Interp* interp, int, const char*[]) {
    IMAGE_TARGET;
    Tcl_Obj* result = Tcl_NewListObj(0, nullptr);
    for (auto& shape : box.Shapes()) {
        // Each shape gives a list of two elements, its name and its tag text. The new objects have
        // no reference of their own: the inner list takes them over, and the outer list takes over
        // the inner one.
        Tcl_Obj* pair[2] = {Tcl_NewStringObj(shape->GetName(), -1), Tcl_NewStringObj(shape->GetTagList(), -1)};
        Tcl_ListObjAppendElement(nullptr, result, Tcl_NewListObj(2, pair));
    }
    // The loop has no error exit, so the fresh list can go to the interpreter directly, without
    // the extra reference that getpixel holds.
    Tcl_SetObjResult(interp, result);
    return TCL_OK;
}

int Gradient(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    int colours = argc - 2;
    // Two colours give a plain gradient and four a radial one. Three are refused, and words after
    // the fourth colour are ignored.
    if (colours < 2) return Error(interp, "%s : At least 2 colors must be specified!", argv[0]);
    if (colours == 3) return Error(interp, "%s : 4 colors must be specified for a radial gradient!", argv[0]);
    IMAGE_TARGET;
    int w = box.w(), h = box.h();
    unsigned char* pixels =
        colours == 2 ? photo.Gradient(Str2Rgb(argv[2]), Str2Rgb(argv[3]), w, h)
                     : photo.Gradient(Str2Rgb(argv[2]), Str2Rgb(argv[3]), Str2Rgb(argv[4]), Str2Rgb(argv[5]), w, h);
    if (!pixels) return Error(interp, "%s : A gradient of %d x %d can not be made!", argv[0], w, h);
    // The picture counts as loaded, without a file to reload.
    photo.SetGeneratedImage(pixels, w, h);
    // Gradient pixels are colour, but an earlier picture or the imagedepth option may have left
    // the depth at 1, so it is set for the new buffer. The offsets below go to 0 because those of
    // a dragged picture would shift one made to the size of the box.
    photo.SetDepth(3);
    box.ImageX(0);
    box.ImageY(0);
    box.redraw();
    return TCL_OK;
}

int Hide(ClientData clientData, Tcl_Interp*, int argc, const char* argv[], bool show) {
    IMAGE_TARGET;
    for (auto& shape : box.Shapes()) {
        // Without tags every shape is hit; with tags one match is enough and the search stops
        // there. Shapes that are not hit keep their state, so hiding by one tag does not show the
        // others.
        bool hit = argc <= 2;
        for (int i = 2; i < argc && !hit; ++i) hit = shape->HasTag(argv[i]);
        if (!hit) continue;
        if (show)
            shape->Show();
        else
            shape->Hide();
    }
    box.redraw();
    return TCL_OK;
}

int HideCmd(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) { return Hide(cd, interp, argc, argv, false); }
int ShowCmd(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) { return Hide(cd, interp, argc, argv, true); }

// Leaves its own error message when it returns null, so the callers just return TCL_ERROR. The
// shape stays owned by the box.
DrawFunction* NamedShape(Tcl_Interp* interp, ImageBox& box, int argc, const char* argv[]) {
    if (argc < 3) {
        Error(interp, "%s : The name of an item must be specified!", argv[0]);
        return nullptr;
    }
    DrawFunction* shape = box.Find(argv[2]);
    if (!shape) Error(interp, "%s : Item %s does not exist!", argv[0], argv[2]);
    return shape;
}

int Query(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    IMAGE_TARGET;
    DrawFunction* shape = NamedShape(interp, box, argc, argv);
    // Passing the words from the item name on puts that name where a command name would stand and
    // the options right after it, as ItemConfigure does too.
    return shape ? shape->CGet(interp, argc - 2, argv + 2) : TCL_ERROR;
}

int ItemConfigure(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    IMAGE_TARGET;
    DrawFunction* shape = NamedShape(interp, box, argc, argv);
    if (!shape) return TCL_ERROR;
    int code = shape->Configure(interp, argc - 2, argv + 2);
    if (code == TCL_OK) box.redraw();
    return code;
}

// The image point under window point (x, y); false outside the picture
// (its right and bottom edge included).
void ImagePoint(ImageBox& box, Fl_Photo& photo, int x, int y, long& gx, long& gy) {
    // Works from window to image coordinates by subtracting the picture's position. With the box
    // at x 10 and 200 wide and a centred picture 100 wide, window x 70 gives 70 - 10 - 50 = 10.
    // The numbers are not limited here and can be negative; ImageLocation and AxisLocation do the
    // bounds test.
    int iw = photo.GetWidth(), ih = photo.GetHeight();
    if (box.IsCentered()) {
        gx = static_cast<long>(x) - box.x() - (static_cast<long>(box.w()) - iw) / 2;
        gy = static_cast<long>(y) - box.y() - (static_cast<long>(box.h()) - ih) / 2;
    } else {
        gx = static_cast<long>(x) - box.ClientX() - static_cast<long>(box.ImageX());
        gy = static_cast<long>(y) - box.ClientY() - static_cast<long>(box.ImageY());
    }
}

int ImageLocation(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 4) return Error(interp, "%s : No window location specified!", argv[0]);
    IMAGE_TARGET;
    long gx = 0, gy = 0;
    ImagePoint(box, photo, IntegerValue(argv[2]), IntegerValue(argv[3]), gx, gy);
    // A location outside the picture is not an error: the command succeeds with an empty result,
    // which is what a script can test for.
    if (gx < 0 || gy < 0 || gx > photo.GetWidth() || gy > photo.GetHeight()) return TCL_OK;
    return Return(interp, "%ld %ld", gx, gy);
}

int AxisLocation(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[], bool horizontal) {
    if (argc < 3) return Error(interp, "%s : No window location specified!", argv[0]);
    IMAGE_TARGET;
    long gx = 0, gy = 0;
    int v = IntegerValue(argv[2]);
    // The one number stands in for both coordinates, because each axis is computed on its own and
    // only the one asked for is used afterwards.
    ImagePoint(box, photo, v, v, gx, gy);
    long g = horizontal ? gx : gy;
    if (g < 0 || g > (horizontal ? photo.GetWidth() : photo.GetHeight())) return TCL_OK;
    return Return(interp, "%ld", g);
}

int ImageXLocation(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return AxisLocation(cd, interp, argc, argv, true);
}
int ImageYLocation(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return AxisLocation(cd, interp, argc, argv, false);
}

// The order matches the case numbers in Magnify.
const char* const magnify_options[] = {"x", "y", "width,w", "height,h", "area,a", ""};

int Magnify(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    IMAGE_TARGET;
    // The window starts as the whole picture, so an option left out keeps its full extent. The
    // picture's size is needed for the tests in the loop, which is why the widget is looked up
    // before the arguments are read.
    const int pw = photo.GetWidth(), ph = photo.GetHeight();
    const int cw = box.ClientWidth(), ch = box.ClientHeight();
    int x = 0, y = 0, w = pw, h = ph;
    for (int i = 2; i < argc; i += 2) {
        const char* word = argv[i];
        if (i + 1 >= argc) return Error(interp, "%s : Option %s requires a value!", argv[0], word);
        if (word[0] != '-') return Error(interp, "%s : Invalid command line format at %s!", argv[0], word);
        const char* value = argv[i + 1];
        switch (FindOption(word + 1, magnify_options)) {
        case 0:
            // The word x stands for the part of the picture that begins at the left edge of the
            // client area: a picture moved to -40 gives an inset of 40. One moved to the right
            // gives a negative inset and is refused.
            x = strcasecmp(value, "x") == 0 ? -box.ImageX() : IntegerValue(value);
            if (x < 0 || x >= pw) return Error(interp, "%s : The value of %s is invalid for the x inset!", argv[0], value);
            break;
        case 1:
            y = strcasecmp(value, "y") == 0 ? -box.ImageY() : IntegerValue(value);
            if (y < 0 || y >= ph) return Error(interp, "%s : The value of %s is invalid for the y inset!", argv[0], value);
            break;
        case 2:
            w = LeadingPartOf(value, "width") ? cw : IntegerValue(value);
            if (w < 1 || w > pw) return Error(interp, "%s : The value of %s must be between 1 and %d!", argv[0], word, pw);
            break;
        case 3:
            h = LeadingPartOf(value, "height") ? ch : IntegerValue(value);
            if (h < 1 || h > ph) return Error(interp, "%s : The value of %s must be between 1 and %d!", argv[0], word, ph);
            break;
        case 4:
            if (!LeadingPartOf(value, "client")) return Error(interp, "%s : Window area %s is not supported!", argv[0], value);
            x = std::abs(box.ImageX());
            y = std::abs(box.ImageY());
            // The client area may be larger than the picture, so the window is cut to the
            // picture's size. The other options report a value that is too large instead.
            w = std::min(cw, pw);
            h = std::min(ch, ph);
            break;
        default:
            return Error(interp, "%s : Option %s is not supported!", argv[0], word);
        }
    }
    if (!photo.HasImage()) return Error(interp, "%s : No image to magnify!", argv[0]);
    // A client area too small for anything leaves an empty window.
    if (w < 1) return Error(interp, "%s : The value of %s must be between 1 and %d!", argv[0], "-width", pw);
    if (h < 1) return Error(interp, "%s : The value of %s must be between 1 and %d!", argv[0], "-height", ph);
    // Inset and size are each in range by now, but their sum need not be: in a picture 200 wide,
    // an inset of 150 with a width of 100 ends at 250. This can be tested only after the loop,
    // since the options come in any order.
    if (static_cast<long>(x) + w > pw || static_cast<long>(y) + h > ph)
        return Error(interp, "%s : Window specification (%d,%d) - %d x %d is outside the image dimensions of %d x %d!",
                     argv[0], x, y, w, h, pw, ph);
    if (!photo.MagnifyImage(x, y, w, h)) return TooLarge(interp, argv[0], "magnified");
    // A window wider than the client area is centred over it, a smaller one starts at 0. With a
    // client width of 200, a window of 300 gives -50, while one of 100 would give 50 and is put at
    // 0.
    int ix = (cw - w) >> 1, iy = (ch - h) >> 1;
    box.ImageX(ix > 0 ? 0 : ix);
    box.ImageY(iy > 0 ? 0 : iy);
    box.redraw();
    return Return(interp, "%d,%d - %d x %d", x, y, w, h);
}

int Rotate(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return Error(interp, "%s : No window location specified!", argv[0]);
    double angle = atof(argv[2]);
    if (!std::isfinite(angle) || std::fabs(angle) > 1e30)
        return Error(interp, "%s : The angle %s is not a finite number!", argv[0], argv[2]);
    IMAGE_TARGET;
    // RotateImage gives no result that is used here, so success is read from the pixel pointer: a
    // rotated picture has a new buffer. The old pointer is only compared and must not be read
    // after the call. Without a picture there is nothing to compare and no error is raised.
    const unsigned char* before = photo.GetData();
    bool had = photo.HasImage();
    photo.RotateImage(static_cast<float>(angle), 1.0f, 1.0f);
    if (had && photo.GetData() == before) return TooLarge(interp, argv[0], "rotated");
    box.redraw();
    return Return(interp, "%s", argv[2]);
}

// The order matches the case numbers in Filter.
const char* const filter_options[] = {"name,filter,n", "weights,w", "noise", ""};
// The position of a name is the number handed to FilterImage, so the order must agree with the
// photo's filters. Names within one entry share a number: "Blur" and "Mean" both give 0.
const char* const filter_names[] = {"Average,Smooth,Blur,Mean", "Horizontal", "Sharpen", "Vertical", "Edge", "Diagonal",
                                    "Unity", "Box", "Cross", "Brighten", "User", ""};

int Filter(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc == 2) return ListOptions(interp, argv[1], filter_options);
    std::string name;
    int index = -1;
    std::vector<float> weights;
    float noise = 0;
    for (int i = 2; i < argc; i += 2) {
        const char* word = argv[i];
        if (word[0] != '-') return Error(interp, "%s : Invalid command format at %s!", argv[0], word);
        int option = FindOption(word + 1, filter_options);
        // The missing value is tested after the option has been looked up, so that "-name" alone
        // can answer with the filter names. The other words get the plain message.
        if (i + 1 >= argc) {
            std::string text;
            if (option == 0) {
                text = "Valid filter names include: ";
                for (int r = 0; *filter_names[r]; ++r) text += std::string(" ") + filter_names[r];
            } else {
                text = std::string(argv[0]) + " Option " + word + " requires a value!";
            }
            return Error(interp, "%s", text.c_str());
        }
        const char* value = argv[i + 1];
        switch (option) {
        case 0:
            index = FindOption(value, filter_names);
            if (index < 0) return Error(interp, "%s : Filter %s is not supported!", argv[0], value);
            name = value;
            break;
        case 1: {
            std::vector<float> read;
            char* list = Split(value, ",");
            bool ok = list != nullptr;
            // The split list is a row of texts laid end to end, each closed by a zero byte, and an
            // empty text marks its end. Adding strlen + 1 therefore steps to the next weight.
            for (const char* p = list; ok && *p; p += strlen(p) + 1) {
                double v = atof(p);
                ok = std::isfinite(v) && std::fabs(v) < 1e30;
                read.push_back(static_cast<float>(v));
            }
            free(list);
            // Exactly nine finite weights are needed. The list is freed before this test, so the
            // error return does not leak it.
            if (!ok || read.size() != 9) return Error(interp, "%s : Invalid format for weight list %s!", argv[0], value);
            weights = read;
            break;
        }
        case 2: {
            double v = atof(value) / 100.0;
            if (!std::isfinite(v) || std::fabs(v) > 1e30)
                return Error(interp, "%s : The factor %s is not a finite number!", argv[0], value);
            noise = static_cast<float>(v);
            break;
        }
        default:
            return Error(interp, "%s : Option %s is not supported!", argv[0], word);
        }
    }
    // index is still -1 when -name was never given; an unknown name has already returned from the
    // loop.
    if (index < 0) return Error(interp, "%s : A name must be supplied for the filter!", argv[0]);
    IMAGE_TARGET;
    // FilterImage reports success with 0, the reverse of the other photo calls here. A null
    // pointer tells it that no weights were given.
    if (photo.FilterImage(index, weights.empty() ? nullptr : weights.data(), noise) != 0)
        return Error(interp, "%s : Filter %s can not be applied!", argv[0], name.c_str());
    box.redraw();
    return Return(interp, "%s", name.c_str());
}

int Reload(ClientData clientData, Tcl_Interp* interp, int, const char* argv[]) {
    IMAGE_TARGET;
    // Reloading reads a file by name, which a safe interpreter may not do.
    if (IsSafeMode() || Tcl_IsSafe(interp)) return ErrorMessage(interp, MSG_NOT_IN_SAFE_INTERP, argv[1]);
    // Copied because the load can replace the photo's own file name, while the text is still
    // needed for the message and the result.
    const std::string name(photo.GetFileName());
    if (name.empty()) return Error(interp, "%s : No file name to reload!", argv[0]);
    if (!box.LoadFile(name.c_str())) {
        // A failed load has put the earlier geometry back if there were pixels, and the box is
        // drawn again in that state. The image offsets are reset only after a load that worked.
        box.redraw();
        return Error(interp, "%s : Failed to reload image file %s!", argv[0], name.c_str());
    }
    box.ImageX(0);
    box.ImageY(0);
    box.redraw();
    return Return(interp, "%s", name.c_str());
}

int Transpose(ClientData clientData, Tcl_Interp* interp, int, const char* argv[]) {
    IMAGE_TARGET;
    if (!photo.TransposeImage()) return Error(interp, "%s : No image to transpose!", argv[0]);
    box.redraw();
    return TCL_OK;
}

#undef IMAGE_TARGET

// Names in one row share a handler. Where the word makes a difference the handler looks at argv[1]
// itself, as Lighten does to tell brighten from dim.
const CommandEntry image_commands[] = {
    {"background", Background, 1},
    {"brighten,dim", Brighten, 1},
    configure_row,
    cget_row,
    {"getpixel", GetColorCmd, 1},
    {"setpixel", SetColorCmd, 1},
    {"save", SaveCmd, 1},
    {"add,draw,mark", Mark, 1},
    {"clear,delete", Clear, 1},
    {"closest", Closest, 1},
    {"fadein,fadeout", Fade, 1},
    {"list,listitems", Listing, 1},
    {"listtags", ListTags, 1},
    {"gradient", Gradient, 1},
    {"hide", HideCmd, 1},
    {"itemcget,query", Query, 1},
    {"itemconfigure,itemconfig", ItemConfigure, 1},
    {"location", ImageLocation, 1},
    {"magnify", Magnify, 1},
    {"x,xlocation", ImageXLocation, 1},
    {"y,ylocation", ImageYLocation, 1},
    {"rotate", Rotate, 1},
    {"filter", Filter, 1},
    {"reload,undo", Reload, 1},
    {"transpose", Transpose, 1},
    {"show", ShowCmd, 1},
};

}  // namespace

int ImageWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchWidgetCommand(clientData, interp, argc, argv, image_commands, TableSize(image_commands));
}

int ImageCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<ImageWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
