// The Package command.
#include "containers/package.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/keywords.h"
#include "core/widgetpath.h"
#include "events/values.h"

namespace brennic {

namespace {

// The order follows FILL_NONE to FILL_LAST: the position in this table is the number kept as the
// fill method, which ComputeChildDimension() switches on.
const char* const fill_methods[] = {"none", "pad", "equal", "left,top", "right,bottom", ""};

}  // namespace

// An unknown name is no error: it gives FILL_NONE, so the children keep their own sizes. The
// second search ignores case, and its length of one more than the name takes in the terminator, so
// "equalx" does not pass there for "equal".
int GetFillMode(const char* text) {
    if (!text) return 0;
    int i = FindOption(text, fill_methods);
    // The whole name that cget answers is taken back too.
    for (int j = 0; i < 0 && *fill_methods[j]; ++j)
        if (Tcl_UtfNcasecmp(text, fill_methods[j], strlen(fill_methods[j]) + 1) == 0) i = j;
    return i < 0 ? 0 : i;
}

const char* GetFillModeName(int index) { return (index >= 0 && index <= 5) ? fill_methods[index] : nullptr; }

int PaintPasses(const char* text) {
    if (!text) return 4;
    int n = atoi(text);
    return std::min(100, std::max(1, n));
}

int ComputeChildDimension(int fill, int after, int count, int avail, int total, int size, int used, int limit) {
    int result = size;
    switch (fill) {
    case FILL_EQUAL:
        // With 360 pixels for 3 children each gets 120; with 250 the share is 83 and a limit of
        // 100 wins, so the children then need more than the space given.
        result = std::max(limit, roundit(static_cast<double>(avail) / std::max(1, count)));
        break;
    case FILL_FIRST:
        if (after == count - 1) {
            int surplus = avail - total;
            // Growth is taken as it comes, while shrinking stops at the limit. With avail 300 and
            // a limit of 100, a first child of 120 becomes 170 when the total is 250, and 100 when
            // it is 350, since 120 - 50 lies under the limit.
            result = surplus > 0 ? size + surplus : std::max(limit, size + surplus);
        }
        break;
    case FILL_LAST:
        // The last child takes what is left: avail 300 and used 180 give 120, but with used 240 a
        // limit of 100 wins over the remaining 60.
        if (after == 0) result = std::max(limit, avail - used);
        break;
    default:
        break;
    }
    return std::max(0, result);
}

// One walk along the axis: each visible child is put at pos, which then moves on by its size and
// the spacing. Two children 40 and 60 wide with spacing 5, no insets and no fill land at offsets 0
// and 45 and give a W of 105.
bool PackLayout(const PackFrame& f, std::vector<PackChild>& children, int& W, int& H) {
    W = f.w;
    H = f.h;
    int count = static_cast<int>(children.size());
    if (!count) return false;
    int widest = 0, tallest = 0, sumW = 0, sumH = 0;
    for (const PackChild& c : children) {
        widest = std::max(widest, c.w);
        tallest = std::max(tallest, c.h);
        sumW += c.w;
        sumH += c.h;
    }
    int neededW = f.fixedWidth ? f.fixedWidth : widest;
    int neededH = f.fixedHeight ? f.fixedHeight : tallest;
    bool changed;
    if (f.horizontal) {
        W = sumW + f.spacing * (count - 1) + f.xinsets;
        H = neededH;
        // A fixed height is the outer one, so the children get it less the insets; a height taken
        // from the tallest child is the inner one and gains the insets at the end. With yinsets 4,
        // a fixed 40 gives children of 36, and a tallest child of 30 gives a package of 34.
        int ch = std::max(0, f.fixedHeight ? H - f.yinsets : H);
        int avail = f.w - f.xinsets;
        int start = f.x + f.xinset, pos = start, end = pos;
        for (int i = 0; i < count; ++i) {
            PackChild& c = children[static_cast<size_t>(i)];
            int after = count - 1 - i;
            if (!c.visible) continue;
            int size = ComputeChildDimension(f.fill, after, count, avail, W, c.w, end - f.x, f.limit);
            c = {pos, f.y + f.yinset, size, ch, true};
            pos += c.w;
            if (after) pos += f.spacing;
            end = std::max(end, pos);
        }
        W = f.fixedWidth ? f.fixedWidth : end - start + f.xinsets;
        H = f.fixedHeight ? f.fixedHeight : H + f.yinsets;
        // The size across the axis is left out: draw() repeats its layout on this answer, and the
        // fill methods share out only the space along the axis.
        changed = W != f.w;
    } else {
        W = neededW;
        H = sumH + f.spacing * (count - 1) + f.yinsets;
        int cw = std::max(0, f.fixedWidth ? W - f.xinsets : W);
        int avail = f.h - f.yinsets;
        int start = f.y + f.yinset, pos = start, end = pos;
        for (int i = 0; i < count; ++i) {
            PackChild& c = children[static_cast<size_t>(i)];
            int after = count - 1 - i;
            if (!c.visible) continue;
            int size = ComputeChildDimension(f.fill, after, count, avail, H, c.h, end - f.y, f.limit);
            c = {f.x + f.xinset, pos, cw, size, true};
            pos += c.h;
            end = std::max(end, pos);
            if (after) pos += f.spacing;
        }
        H = f.fixedHeight ? f.fixedHeight : end - start + f.yinsets;
        W = f.fixedWidth ? f.fixedWidth : W + f.xinsets;
        changed = H != f.h;
    }
    // Nothing is ever sized below 0.
    W = std::max(0, W);
    H = std::max(0, H);
    return changed;
}

// ---- Fl_Package -------------------------------------------------------------------

Fl_Package::Fl_Package(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : GroupBase(owner, x, y, w, h, label) {
    // Without a resizable child Fl_Group does not stretch the children along with the package;
    // their sizes come from Layout().
    resizable(nullptr);
}

int Fl_Package::XInset() const { return Fl::box_dx(box()) + xmargin_; }
int Fl_Package::YInset() const { return Fl::box_dy(box()) + ymargin_; }
int Fl_Package::XInsets() const { return Fl::box_dw(box()) + 2 * xmargin_; }
int Fl_Package::YInsets() const { return Fl::box_dh(box()) + 2 * ymargin_; }

void Fl_Package::PackageType(int t) {
    // A fixed size along the axis would win over the content both in PackLayout() and in resize(),
    // so it has to go. The one across stays, and turning the axis back does not restore what was
    // cleared.
    type(static_cast<uchar>(t));
    if (t)
        fixedWidth_ = 0;
    else
        fixedHeight_ = 0;
}

void Fl_Package::resize(int X, int Y, int W, int H) {
    // 0 means not fixed. A fixed size overrides whatever the caller asks for, so a parent cannot
    // stretch the package in that direction.
    if (fixedHeight_) H = fixedHeight_;
    if (fixedWidth_) W = fixedWidth_;
    GroupBase::resize(X, Y, W, H);
}

int Fl_Package::Layout() {
    int n = children();
    if (!n) return 0;
    std::vector<PackChild> places;
    places.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Fl_Widget* c = child(i);
        places.push_back({c->x(), c->y(), c->w(), c->h(), c->visible() != 0});
    }
    // The values go in by position and must keep the order of the fields of PackFrame.
    PackFrame f{x(), y(), w(), h(), type(), fill_, limit_, spacing_, fixedWidth_, fixedHeight_,
                XInset(), YInset(), XInsets(), YInsets()};
    int W, H;
    bool changed = PackLayout(f, places, W, H);
    // Resizing runs no script, but the count is read again at every step.
    for (int i = 0; i < n && i < children(); ++i) {
        Fl_Widget* c = child(i);
        const PackChild& p = places[static_cast<size_t>(i)];
        if (!p.visible) continue;
        if (c->x() != p.x || c->y() != p.y || c->w() != p.w || c->h() != p.h) c->resize(p.x, p.y, p.w, p.h);
    }
    // The top left corner stays where it is; the package wraps towards the right and the bottom.
    if (W != w() || H != h()) resize(x(), y(), W, H);
    return changed;
}

void Fl_Package::draw() {
    int passes = PaintPasses(getenv("FLTKPAINT"));
    Fl_Widget_Tracker self(this);
    if (visible()) {
        Layout();
        int pass = 0;
        // The first layout is already done, and none follows the last pass: 4 passes mean at most
        // 4 layouts and 4 drawings.
        do {
            fl_color(color());
            draw_box();
            // A child's drawing may run a script that destroys children:
            // each one is looked up again.
            for (int i = 0; i < children() && !self.deleted(); ++i) {
                Fl_Widget* c = child(i);
                // A child that is a window is left out, because FLTK draws windows on their own.
                if (c->visible() && !c->as_window()) c->draw();
            }
            if (self.deleted()) return;
        } while (++pass < passes && Layout());
    }
    damage(FL_DAMAGE_CHILD);
    GroupBase::draw();
}

// ---- The widget object ------------------------------------------------------------

namespace {

using FP = Fl_Package;

const KindOption<Fl_Package> pack_options[] = {
    {"orientation,orient,o", "horizontal", [](FP& p, const char* t) { p.PackageType(GetPackType(t)); },
     [](FP& p, DynamicString&) { return GetPackTypeName(p.PackageType()); }},
    {"pad,padding", "0", [](FP& p, const char* t) { p.Spacing(SetNewValue(p.Spacing(), t)); },
     [](FP& p, DynamicString& r) { return r.Set("%d", p.Spacing()); }},
    {"fill", "none", [](FP& p, const char* t) { p.FillMethod(GetFillMode(t)); },
     [](FP& p, DynamicString&) { return GetFillModeName(p.FillMethod()); }},
    {"limit", "100", [](FP& p, const char* t) { p.Limit(atoi(t)); },
     [](FP& p, DynamicString& r) { return r.Set("%d", p.Limit()); }},
    {"xmargin,xm", "0", [](FP& p, const char* t) { p.XMargin(atoi(t)); },
     [](FP& p, DynamicString& r) { return r.Set("%d", p.XMargin()); }},
    {"ymargin,ym", "0", [](FP& p, const char* t) { p.YMargin(atoi(t)); },
     [](FP& p, DynamicString& r) { return r.Set("%d", p.YMargin()); }},
    // An empty text sets nothing.
    {"spacing", "",
     [](FP& p, const char* t) {
         // This writes the same fields as pad, xmargin and ymargin, so the later setting wins: 5
         // here and then an xmargin of 2 leave the gap and ymargin at 5.
         if (*t) p.SetSpacing(atoi(t));
     },
     nullptr},
    {""},
};

}  // namespace

PackWidget::PackWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : ContainerKind(interp, registry, path, StandardWidgetCommand, pack_options, false) {
    resizable = 1;
    minWidth = 30;
    minHeight = 10;
    SetContainer(1);
    relief = GetRelief("none");
    // 0 stands for a size not given; BeforeBuild() tells by it which sizes are fixed.
    width = height = 0;
    SetLabel("%s", "");
    SetClass("Package");
}

void PackWidget::BeforeBuild() {
    // The sizes must be noted before the defaults replace the zeros. A width of 200 with no height
    // is kept as fixed 200 and 0, while the widget is built 200 by 20.
    fixedWidth_ = width;
    fixedHeight_ = height;
    if (!width) width = 100;
    if (!height) height = 20;
}

void PackWidget::AfterBuild(Fl_Package& pack) {
    // The orientation row cleared the fixed size along the axis: it is set
    // first, then cleared again by the axis.
    pack.FixedWidth(fixedWidth_);
    pack.FixedHeight(fixedHeight_);
    // For a horizontal package given as 200 by 40 this drops the 200 and keeps the 40.
    pack.PackageType(pack.PackageType());
    pack.Name(GetName());
}

int PackageCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<PackWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
