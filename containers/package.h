// The Package command: a container that lines its visible children up
// along one axis with a gap between them and margins around them, may
// stretch one or all of them (the fill method), and wraps itself round its
// content along that axis.
//
//   Package path ?-orientation horizontal|vertical? ?-pad n? ?-fill method?
//           ?-limit n? ?-xmargin n? ?-ymargin n? ?-spacing n?
//
// A child's new size can change the package's size and so the space the
// fill methods share out: each draw repeats the layout until it stops
// changing, at most FLTKPAINT passes (4 when unset).
#pragma once
#include <tcl.h>

#include <string>
#include <vector>

#include "containers/containerkind.h"
#include "containers/frame.h"
#include "core/bases.h"
#include "core/commands.h"

namespace brennic {

// Fill methods.
enum { FILL_NONE, FILL_PAD, FILL_EQUAL, FILL_FIRST, FILL_LAST };

// The index of a fill method name ("none", "pad", "equal", "left,top",
// "right,bottom"), 0 when none; the name of an index, the empty text for 5
// and none outside 0..5.
int GetFillMode(const char* text);
const char* GetFillModeName(int index);

// The most layout-and-draw passes of one draw for the text of FLTKPAINT
// (none: 4; 0, a negative value or no number: 1), held to 100.
int PaintPasses(const char* text);

// The layout without FLTK.
struct PackChild {
    int x, y, w, h;
    bool visible;
};
struct PackFrame {
    int x, y, w, h;          // the package now
    int horizontal;          // the axis
    int fill, limit, spacing;
    int fixedWidth, fixedHeight;
    int xinset, yinset;      // box dx + margin, box dy + margin
    int xinsets, yinsets;    // box dw + 2 margins, box dh + 2 margins
};
// A visible child's size along the axis; `after` children follow it of the
// `count`; `used` is the space the children before it took.
int ComputeChildDimension(int fill, int after, int count, int avail, int total, int size, int used, int limit);
// Places the children (hidden ones keep their geometry) and gives the
// package's new size; answers whether the size along the axis changed.
// No child gets a negative size.
bool PackLayout(const PackFrame& frame, std::vector<PackChild>& children, int& W, int& H);

class Fl_Package : public GroupBase {
public:
    Fl_Package(WidgetBase* owner, int x, int y, int w, int h, const char* label);

    void draw() override;
    void resize(int x, int y, int w, int h) override;

    int FillMethod() const { return fill_; }
    void FillMethod(int v) { fill_ = v; }
    int FixedWidth() const { return fixedWidth_; }
    void FixedWidth(int v) { fixedWidth_ = v; }
    int FixedHeight() const { return fixedHeight_; }
    void FixedHeight(int v) { fixedHeight_ = v; }
    int Spacing() const { return spacing_; }
    void Spacing(int v) { spacing_ = v; }
    int XMargin() const { return xmargin_; }
    void XMargin(int v) { xmargin_ = v; }
    int YMargin() const { return ymargin_; }
    void YMargin(int v) { ymargin_ = v; }
    int Limit() const { return limit_; }
    void Limit(int v) { limit_ = v; }
    const char* Name() const { return name_.c_str(); }
    void Name(const char* v) { name_ = v ? v : ""; }
    int PackageType() const { return type(); }
    // The package then wraps along its new axis (its fixed size there goes).
    void PackageType(int t);
    // Spacing and both margins.
    void SetSpacing(int n) { spacing_ = xmargin_ = ymargin_ = n; }

    int XInset() const;
    int YInset() const;
    int XInsets() const;
    int YInsets() const;

    // One layout: places the children, then wraps the package; whether the
    // size along the axis changed.
    int Layout();

private:
    int fill_ = FILL_NONE;
    int fixedWidth_ = 0;
    int fixedHeight_ = 0;
    int spacing_ = 0;
    int xmargin_ = 0;
    int ymargin_ = 0;
    int limit_ = 100;
    std::string name_;
};

class PackWidget : public ContainerKind<Fl_Package> {
public:
    PackWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);

protected:
    void BeforeBuild() override;
    void AfterBuild(Fl_Package& pack) override;

private:
    int fixedWidth_ = 0;
    int fixedHeight_ = 0;
};

}  // namespace brennic
