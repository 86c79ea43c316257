// The Image scheme: the inside of every common box shows a piece of one
// picture loaded from an image file, anchored to each box ("widget" mode)
// or laid under the whole window ("window" mode), whatever the box colour.
// While no picture is loaded the boxes are filled with their colour.
//
// The picture is an Fl_Photo of the process; it is loaded again after every
// option. A file that cannot be loaded leaves no picture and writes a debug
// line; the option still succeeds. In a safe interpreter the file option is
// refused (ReadsFiles), as every other file the package would read.
#pragma once
#include <FL/Enumerations.H>

#include "core/dstrings.h"
#include "events/scheme.h"

namespace brennic {

class Fl_Photo;

// The modes: row 0 "widget", row 1 "window".
extern const char* const image_modes[];
enum ImageMode { IMAGE_MODE_WIDGET = 0, IMAGE_MODE_WINDOW = 1 };

// Options (after the base options, so "-name" names the scheme):
// "borderwidth,bd" ("2": the rendition border width and the frame border
// width at once), "f,file,filename,name,image" (""), "mode,imagemode,m"
// ("widget"; it takes effect with the next successful load), "x_inset,x"
// and "y_inset,y" (0, read back as numbers).
class ImageScheme : public ColorScheme {
public:
    explicit ImageScheme(const char* name = "Image");
    int Set(const char* name, const char* value) override;
    const char* Get(const char* name) override;
    bool ReadsFiles(const char* name, const char* value) const override;

    // The border width held to 0..127.
    int GetBorderWidth() const;
    const char* GetFileName() const { return fileName_; }
    // The row of the mode text, 0 when it names none.
    int GetMode() const;

private:
    void Reload();

    OptionString borderWidth_;
    OptionString fileName_;
    OptionString mode_;
};

// The state the image boxes draw with.
struct ImageRendition {
    int borderWidth;
    int mode;
    int xInset;
    int yInset;
};
const ImageRendition& GetImageRendition();
void SetImageInsets(int x, int y);
void SetImageBorderWidth(int width);  // held to 0..127

// The picture of the process (made on first use, with no file).
Fl_Photo& SchemePicture();
// Whether a picture of a positive size is loaded.
bool HasSchemePicture();
// Loads the picture from the file (one frame). On success the rendition
// takes the border width and the mode; gives 1. On failure there is no
// picture any more, border width and mode stay, and the debug output gets
// "backgrnd:SetImageRendition:<line> Failed to load image file <path>";
// gives 0.
int SetImageRendition(const char* path, int border, int mode);

namespace imagescheme {
// Fills the rectangle from the picture (only the part inside the clip):
// row i shows the picture from column x + x inset, row y + i + y inset in
// "window" mode, from column x inset, row i + y inset in "widget" mode, the
// picture repeating in both directions; without a picture the colour. For
// w or h <= 0 it writes "backgrnd:draw_image:<line> Invalid image dimensions
// (x,y) w x h" to the debug output (no idle work runs under a draw) and
// draws nothing.
void draw_image(int x, int y, int w, int h, Fl_Color colour);
}  // namespace imagescheme

}  // namespace brennic
