// The Image scheme: a picture from a file in the inside of every box.
#include "events/imagescheme.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <string>

#include "core/debug.h"
#include "core/keywords.h"
#include "events/fltkscheme.h"
#include "events/gradient.h"
#include "events/skins.h"
#include "images/photo.h"

namespace brennic {

// Fills box interiors with a repeating picture and keeps the settings that the drawing uses.
// ImageScheme installs ImageInside and ImageBorder as box functions, and these draw from one
// process-wide rendition and photo, not from the scheme object. Options pass through Set, which
// stores the value and then loads the picture again; SetImageRendition takes over border width and
// mode only after a successful load. draw_image composes the visible part of a box in a buffer and
// falls back to the box colour when it has no picture or no buffer.
const char* const image_modes[] = {"widget", "window", ""};

namespace {

ImageRendition rendition = {0, IMAGE_MODE_WIDGET, 0, 0};
// Result of the latest load; a failed load clears it, so an earlier picture is no longer drawn.
bool pictureLoaded = false;

// The box functions' inside and border width.
void ImageInside(int x, int y, int w, int h, Fl_Color colour) { imagescheme::draw_image(x, y, w, h, colour); }
int ImageBorder() { return rendition.borderWidth; }

}  // namespace

const ImageRendition& GetImageRendition() { return rendition; }

void SetImageInsets(int x, int y) {
    rendition.xInset = x;
    rendition.yInset = y;
}

void SetImageBorderWidth(int width) { rendition.borderWidth = std::max(0, std::min(127, width)); }

Fl_Photo& SchemePicture() {
    // Built at the first call and kept until the process ends, so it stays when a scheme is
    // replaced.
    static Fl_Photo picture(nullptr, 1, 0);
    return picture;
}

bool HasSchemePicture() {
    const Fl_Photo& picture = SchemePicture();
    return pictureLoaded && picture.HasImage() && picture.GetWidth() > 0 && picture.GetHeight() > 0 &&
           picture.DataBytes() > 0;
}

int SetImageRendition(const char* path, int border, int mode) {
    // The text may be the photo's own file name, which the load replaces.
    std::string name = path ? path : "";
    Fl_Photo& picture = SchemePicture();
    pictureLoaded = picture.LoadAnImage(name.c_str(), 1) && picture.GetWidth() > 0 && picture.GetHeight() > 0;
    if (!pictureLoaded) {
        Debug("%s:%s:%d Failed to load image file %s", "backgrnd", "SetImageRendition", __LINE__, name.c_str());
        return 0;
    }
    SetImageBorderWidth(border);
    rendition.mode = mode == IMAGE_MODE_WINDOW ? IMAGE_MODE_WINDOW : IMAGE_MODE_WIDGET;
    return 1;
}

namespace imagescheme {

void draw_image(int x, int y, int w, int h, Fl_Color colour) {
    if (w <= 0 || h <= 0) {
        // Written from inside a draw: no idle script may run under it.
        DebugIdleHold hold;
        Debug("%s:%s:%d Invalid image dimensions (%d,%d) %d x %d", "backgrnd", "draw_image", __LINE__, x, y, w, h);
        return;
    }
    if (!HasSchemePicture()) {
        FillBoxColor(x, y, w, h, colour);
        return;
    }
    int vx, vy, vw, vh;
    // Only the bounding box of the visible part is composed; it is empty when the box lies wholly
    // outside the clip.
    fl_clip_box(x, y, w, h, vx, vy, vw, vh);
    if (vw <= 0 || vh <= 0) return;
    PixMap part(vw, vh, 3);
    if (part.IsEmpty()) {
        FillBoxColor(vx, vy, vw, vh, colour);
        return;
    }
    const Fl_Photo& picture = SchemePicture();
    const bool window = rendition.mode == IMAGE_MODE_WINDOW;
    // With x 100, vx 130 and an x inset of 5, widget mode starts at picture column 35 and window
    // mode at 135, before wrapping. The wide type keeps these sums from overflowing int.
    const long long left = (window ? static_cast<long long>(vx) : static_cast<long long>(vx) - x) + rendition.xInset;
    const long long top = (window ? static_cast<long long>(vy) : static_cast<long long>(vy) - y) + rendition.yInset;
    const int column = WrapCoordinate(left, picture.GetWidth());
    const Rgb fill(colour);
    for (int i = 0; i < vh; ++i) {
        unsigned char* row = part.Location(0, i);
        // A row that does not come back complete is painted in the box colour over its full width.
        if (picture.GetPixels(column, WrapCoordinate(top + i, picture.GetHeight()), row, vw) != vw)
            for (int c = 0; c < vw; ++c) part.SetPixel(c, i, fill);
    }
    fl_draw_image(part, vx, vy, vw, vh, 3, 0);
}

}  // namespace imagescheme

// ---- The scheme -----------------------------------------------------------

namespace {

const char* const image_options[] = {
    "borderwidth,bd", "f,file,filename,name,image", "mode,imagemode,m", "x_inset,x", "y_inset,y", "",
};
// The values are the row numbers FindOption gives for image_options, so both must keep the same
// order.
enum { OPT_BORDER_WIDTH, OPT_FILE, OPT_MODE, OPT_X_INSET, OPT_Y_INSET };

}  // namespace

ImageScheme::ImageScheme(const char* name)
    : ColorScheme(name), borderWidth_("2"), fileName_(""), mode_("widget") {
    SetImageInsets(0, 0);
    InstallSchemeBoxes<ImageInside, ImageBorder>(1);
    // A load sets the mode only when it succeeds, so the starting mode is written directly.
    rendition.mode = GetMode();
    SetImageBorderWidth(GetBorderWidth());
    Reload();
    SetFrameBorderWidth(GetBorderWidth());
    AddOptionTable(image_options);
}

void ImageScheme::Reload() { SetImageRendition(fileName_, GetBorderWidth(), GetMode()); }

// Gives 1 without a name, 4 for an unknown one, 0 without a value and 3 when set; SetSchemeOption
// takes only 3 as success and otherwise tries the next table.
int ImageScheme::Set(const char* name, const char* value) {
    if (!name) return 1;
    int row = FindOption(name, image_options);
    if (row < 0) return 4;
    if (!value) return 0;
    switch (row) {
    case OPT_BORDER_WIDTH:
        // The text is kept as given: "200" reads back as "200" while the width in use is held to
        // 127.
        borderWidth_ = value;
        SetImageBorderWidth(GetBorderWidth());
        SetFrameBorderWidth(GetBorderWidth());
        break;
    case OPT_FILE:
        fileName_ = value;
        break;
    case OPT_MODE:
        mode_ = value;
        break;
    case OPT_X_INSET:
        rendition.xInset = IntegerValue(value);
        break;
    case OPT_Y_INSET:
        rendition.yInset = IntegerValue(value);
        break;
    }
    Reload();
    return 3;
}

const char* ImageScheme::Get(const char* name) {
    switch (name ? FindOption(name, image_options) : -1) {
    case OPT_BORDER_WIDTH:
        return borderWidth_;
    case OPT_FILE:
        return fileName_;
    case OPT_MODE:
        return mode_;
    case OPT_X_INSET:
        return Result(std::to_string(rendition.xInset).c_str());
    case OPT_Y_INSET:
        return Result(std::to_string(rendition.yInset).c_str());
    default:
        return nullptr;
    }
}

bool ImageScheme::ReadsFiles(const char* name, const char* value) const {
    // "name" reaches the base table first; an empty file name reads nothing.
    return name && !IsBaseSchemeOption(name) && FindOption(name, image_options) == OPT_FILE && value && *value;
}

int ImageScheme::GetBorderWidth() const { return BorderWidthValue(borderWidth_); }

int ImageScheme::GetMode() const {
    int row = FindOption(mode_, image_modes);
    return row < 0 ? IMAGE_MODE_WIDGET : row;
}

}  // namespace brennic
