// The package's pixmap: FLTK's pixmap whose colour averaging goes through a
// blend function of the caller's choice (the tinted pixmaps of the gel tabs
// supply their own).
//
// color_average(c, weight) blends every colour of the pixmap's colour map
// with c: weight 1 keeps the pixmap's colours, 0 replaces them by c. It works
// on a private copy of the XPM data held in the object, so the caller's data
// is never written. The member is virtual: calls through an Fl_Image or
// Fl_Pixmap pointer blend the same way. copy() (and so FLTK's inactive())
// still answers a stock pixmap of the current data, which blends as FLTK
// does.
//
// This file is shared with the cursor editor: it uses FLTK only, never Tcl.
#pragma once
#include <FL/Enumerations.H>
#include <FL/Fl_Pixmap.H>

#include <string>
#include <vector>

namespace brennic::fltkx {

// Blends one colour: rgb (three bytes, changed in place) with `colour`
// (three bytes), `weight` being rgb's share.
using BlendFunction = void (*)(unsigned char* rgb, unsigned char* colour, float weight);

// The default blend: rgb[k] = trunc(rgb[k] * weight + colour[k] * (1 - weight)),
// computed in float.
void blend_colors(unsigned char* rgb, unsigned char* colour, float weight);

class BlendPixmap : public ::Fl_Pixmap {
public:
    explicit BlendPixmap(char* const* data) : ::Fl_Pixmap(data) {}
    explicit BlendPixmap(uchar* const* data) : ::Fl_Pixmap(data) {}
    explicit BlendPixmap(const char* const* data) : ::Fl_Pixmap(data) {}
    explicit BlendPixmap(const uchar* const* data) : ::Fl_Pixmap(data) {}
    ~BlendPixmap() override;
    BlendPixmap(const BlendPixmap&) = delete;
    BlendPixmap& operator=(const BlendPixmap&) = delete;

    // None restores blend_colors.
    void blend_function(BlendFunction fn) { blend_ = fn; }
    BlendFunction blend_function() const { return blend_ ? blend_ : blend_colors; }

    // Blends the colour map with c. The weight is held to 0..1 (a weight
    // that is not a number counts as 1). FLTK's compact maps are blended in
    // place; XPM colour lines whose colour parses are rewritten as
    // "<key> c #RRGGBB" with the whole key kept; "None" and colours that do
    // not parse stay.
    void color_average(Fl_Color c, float weight) override;

    // The data lines as they are now (for tests and callers that write the
    // pixmap out): line i with its explicit length.
    std::string line(int i) const;

private:
    // Makes the data the object's own copy (once).
    void TakeCopy();

    BlendFunction blend_ = nullptr;
    std::vector<std::string> lines_;
    std::vector<const char*> pointers_;
};

}  // namespace brennic::fltkx
