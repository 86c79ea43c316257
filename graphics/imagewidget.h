// The Image widget: a box that shows one photo, changes it in place through
// its subcommands (brighten, fade, filter, rotate, transpose, magnify,
// gradient, background, pixels, reload), lets the user drag a large picture
// with a chosen mouse button and draws a list of overlay shapes on top.
//
// Coordinates: overlay shapes live in window coordinates (as the mouse
// reports them); closest compares its points with them unchanged. The
// location subcommands answer image coordinates measured from the drawn
// picture's origin.
//
// The size options (imagewidth, imageheight, imagedepth) never change the
// geometry of pixels the photo holds: they are the size the raw reader
// uses for the next load, applied to the photo directly only while it holds
// no pixels; cget answers the photo's real size.
#pragma once
#include <tcl.h>

#include <memory>
#include <vector>

#include "core/bases.h"
#include "core/commands.h"
#include "graphics/overlay.h"
#include "widgets/widgetkind.h"

namespace brennic {

class Fl_Photo;

class ImageBox : public BoxBase {
public:
    ImageBox(WidgetBase* owner, int x, int y, int w, int h, const char* label = nullptr);

    // The box and photo, then the shapes in list order, clipped to the part
    // of the picture on the screen (the client area without a picture).
    void draw() override;
    // Dragging with the drag button (no multiple click) while the picture
    // may move; every event then reaches the wrapper and the bindings.
    int handle(int event) override;
    // The photo's scales follow the new size.
    void resize(int x, int y, int w, int h) override;
    // Loads through the standard image options use the requested raw size.
    void SetImage(const char* name, int kind) override;

    // The shown photo (made when needed).
    Fl_Photo* Photo() { return GetImage(IMAGE_DEFAULT); }
    // Loads the file with the requested raw size; on failure the photo's
    // earlier geometry stays with its earlier pixels. 1 on success.
    int LoadFile(const char* name);
    // The raw size and depth for the next load (applied at once while the
    // photo holds no pixels). A depth other than 1 or 3 is ignored.
    void RequestWidth(int w);
    void RequestHeight(int h);
    void RequestDepth(int d);

    // 0 to 3 kept, any other value 0 (no dragging).
    void DragButton(int b) { dragButton_ = (b >= 0 && b <= 3) ? b : 0; }
    int DragButton() const { return dragButton_; }
    int CanDragImage();

    // Where the photo is drawn (window coordinates), natural size.
    void ImageOrigin(long& x, long& y);

    // Shapes.
    std::vector<std::unique_ptr<DrawFunction>>& Shapes() { return shapes_; }
    DrawFunction* Find(const char* name);
    // The shapes of that name; all of them for none.
    void Delete(const char* name);
    void Add(DrawFunction* shape) { shapes_.emplace_back(shape); }

private:
    struct Geometry {
        int w, h, d;
    };
    Geometry Save();
    void ApplyRequest(Fl_Photo* photo);
    void Restore(Fl_Photo* photo, const Geometry& g);

    std::vector<std::unique_ptr<DrawFunction>> shapes_;
    int startX_ = 0;
    int startY_ = 0;
    int dragging_ = 0;
    int dragButton_ = 1;
    Geometry request_{0, 0, 3};
};

class ImageWidget : public WidgetKind<ImageBox> {
public:
    ImageWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    int Create(int argc, const char* argv[]) override;
    int ReadsImageFile(const char* name) override;
    ImageBox* Box() const { return Fltk(); }
};

int ImageWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);

}  // namespace brennic
