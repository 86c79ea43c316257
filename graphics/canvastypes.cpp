// The ten canvas item types.
#include "graphics/canvastypes.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/keywords.h"
#include "core/widget.h"
#include "events/values.h"

namespace brennic {
namespace canvas {

namespace {

// Builds, draws, hit-tests, configures and writes out the shapes, text and images of a canvas.
// MakeItem picks a row of the create table, constructs the item, whose constructor adds its
// starting vertices, and then names it. From there virtual calls drive the item: DrawItem paints
// in window coordinates (WindowX, WindowY), while hit tests and bounds use canvas coordinates (X,
// Y) and have to follow whatever DrawItem paints. SetValue and GetValue look a name up in the
// type's own keyword list and hand the rest to Item. SaveItem prints the item's state as one line.
const char* const fill_options[] = {"fill", ""};
// The position of a word in these lists is the case number used in the matching SetValue and
// GetValue, so reordering or inserting words means renumbering both switches. The empty string
// ends a list.
const char* const circle_options[] = {"radius", "fill", ""};
const char* const arc_options[] = {"fill", "from", "to", ""};
const char* const line_options[] = {"from", "to", "x1", "y1", "x2", "y2", ""};
const char* const picture_options[] = {"file,f", "colormode", "flip", "mirror", "center", ""};
const char* const text_options[] = {"text", "textfont", "textsize", "textextent", ""};
const char* const depth_names[] = {"mono", "rgb", ""};

// Frame of every drawing: the matrix and the state's line style around it.
class DrawingFrame {
public:
    // The matrix is pushed before the style is chosen, and the destructor undoes both in reverse.
    // Because the destructor does the undoing, DrawItem can return early once the frame exists and
    // FLTK's matrix stack, which has a fixed depth, still balances.
    explicit DrawingFrame(Item& item) {
        fl_push_matrix();
        item.SelectDrawingStyle(0, -1);
    }
    ~DrawingFrame() {
        Item::RestoreDefaultStyle();
        fl_pop_matrix();
    }
};

// A size held to what a window can show.
int ClampSize(double v) { return std::max(-16000, std::min(ClampToWindow(v), 16000)); }

// A font size FLTK and the X server can make.
int UsableFontSize(int size) { return std::max(1, std::min(size, 1000)); }

// Takes the colour apart into red, green and blue and fills with those. Empty or negative sizes
// draw nothing, so callers need not test them first.
void FillRect(int x, int y, int w, int h, Fl_Color c) {
    if (w <= 0 || h <= 0) return;
    uchar r, g, b;
    Fl::get_color(c, r, g, b);
    fl_rectf(x, y, w, h, r, g, b);
}

// The lines of the text forms: colour and style names, copied (the value
// vocabulary answers in one shared buffer).
std::string ColorText(Fl_Color c) { return GetColorName(c); }
// SaveItem passes two colours and a style to a single fprintf. With the shared buffer itself, the
// later lookup would overwrite the earlier one; these temporary strings keep their own text until
// the fprintf call has returned.
std::string StyleText(int style) { return GetLineStyleName(style); }

}  // namespace

int GetDepth(const char* word) { return FindOption(word ? word : "", depth_names) == 1 ? 1 : 3; }

const char* GetDepthName(int depth) { return depth == 1 ? "rgb" : "mono"; }

// ---- Circle --------------------------------------------------------------------------

Circle::Circle(WidgetBase* owner) : Item(ITEM_CIRCLE, owner) {
    // Vertex 0 is the centre. The starting place is set through the origin rather than through the
    // vertex, which stays at 0,0.
    Add(0, 0);
    origin_ = Point(100, 100);
    fillColor_ = GetColor("red");
}

KeywordTable Circle::OwnOptions() const { return circle_options; }

// A scale shorter than 1e-6 counts as zero and gives radius 0. With a scale of length 2, the
// starting radius of 40 is drawn as 80. A NaN scale passes the test and yields NaN, which the
// callers filter with their own comparisons.
double Circle::DrawnRadius() const {
    float L = Length(GetScale());
    return L < 1e-6f ? 0.0 : static_cast<double>(radius_) * L;
}

// Paints the outline first and then, for a filled circle, concentric circles one unit apart. The
// cost grows with the number of rings, so the radii are limited to those that can reach the
// widget.
void Circle::DrawItem() {
    if (IsHidden()) return;
    DrawingFrame frame(*this);
    const double R = DrawnRadius();
    const int cx = WindowX(0), cy = WindowY(0);
    // Only the circles that can cross the canvas are drawn: the nearest and
    // the farthest distance from the centre to the widget bound them.
    Fl_Widget* w = GetWidget() ? GetWidget()->GetWidget() : nullptr;
    // Without a widget these values let the whole circle through, since R is then its own upper
    // limit.
    double nearest = 0, farthest = R;
    if (w) {
        // The distance is 0 on an axis where the centre lies within the widget. For a widget
        // covering 0 to 200 both ways and a centre at -30,100, dx is 30 and dy is 0, so nearest is
        // 30; the farthest corner is 230 across and 100 down, about 250.8 away.
        double dx = std::max({static_cast<double>(w->x()) - cx, 0.0, static_cast<double>(cx) - (w->x() + w->w())});
        double dy = std::max({static_cast<double>(w->y()) - cy, 0.0, static_cast<double>(cy) - (w->y() + w->h())});
        nearest = std::sqrt(dx * dx + dy * dy);
        double fx = std::max(std::abs(static_cast<double>(cx) - w->x()), std::abs(static_cast<double>(cx) - (w->x() + w->w())));
        double fy = std::max(std::abs(static_cast<double>(cy) - w->y()), std::abs(static_cast<double>(cy) - (w->y() + w->h())));
        farthest = std::sqrt(fx * fx + fy * fy);
    }
    // Line thickness can carry a circle into view although its radius falls just outside the
    // limits, so both limits are widened by this much.
    const double margin = GetLineWidth() + 3.0;
    // A NaN radius fails both comparisons, so no outline is drawn for it.
    if (R <= farthest + margin && R >= nearest - margin) {
        fl_begin_line();
        fl_circle(cx, cy, R);
        fl_end_line();
    }
    if (!fill_) return;
    // Changes the style inside the frame, after the outline has used the first one; the frame's
    // destructor restores the default for both.
    SelectDrawingStyle(1, 3);
    // With the centre inside the widget, R at 40 and the far corner well beyond it, first is 1 and
    // last is 39, so rings 1 to 38 are drawn. With nearest at 30 and a margin of 4, the rings
    // start at 26 instead, skipping those that cannot be seen.
    double first = std::max(1.0, std::floor(nearest - margin));
    double last = std::min(R - 1, farthest + margin);
    for (double f = first; f < last; f += 1) {
        fl_begin_line();
        fl_circle(cx, cy, f);
        fl_end_line();
    }
}

// Compares squared distances, which avoids a square root, and counts the rim as inside. With a
// drawn radius of 40, a point 24 across and 32 down gives 576 + 1024 = 1600, exactly 40 squared,
// and is a hit. An unfilled circle is hit across its whole disc too.
int Circle::IsInside(Point windowPoint) {
    Point c = CanvasLocation(windowPoint);
    double dx = c.x - X(0), dy = c.y - Y(0), R = DrawnRadius();
    return dx * dx + dy * dy <= R * R;
}

// The box is the square around the disc that IsInside accepts. The negated comparison rejects NaN
// as well as negative radii, for which the shape is returned as constructed.
HitShape Circle::GetHitShape() {
    HitShape s;
    double R = DrawnRadius();
    if (!(R >= 0)) return s;
    s.kind = HitShape::BOX;
    s.box = Bounds::Box(X(0) - R, Y(0) - R, X(0) + R, Y(0) + R);
    return s;
}

// Same square as the hit box, widened because the stroke reaches beyond the radius.
Bounds Circle::PaintBounds() {
    double R = DrawnRadius();
    if (!(R >= 0)) return Bounds();
    return Bounds::Box(X(0) - R, Y(0) - R, X(0) + R, Y(0) + R).Grow(GetLineWidth() + 4.0);
}

// Returns 0 for a null value and 3 once an option of its own has been taken; other names return
// whatever Item answers. A radius that is not a number becomes 0 through atof.
int Circle::SetValue(const char* name, const char* value) {
    if (!value) return 0;
    switch (FindOption(name, circle_options)) {
    case 0:
        radius_ = static_cast<float>(std::atof(value));
        return 3;
    case 1:
        fill_ = BoolValue(value);
        return 3;
    default:
        return Item::SetValue(name, value);
    }
}

const char* Circle::GetValue(const char* name) {
    value_.clear();
    switch (FindOption(name, circle_options)) {
    case 0:
        return AnswerFloat(radius_);
    case 1:
        return Answer(std::to_string(fill_));
    default:
        return Item::GetValue(name);
    }
}

void Circle::SaveItem(FILE* file) {
    std::fprintf(file,
                 "%s create %s -origin %f,%f -scale %f,%f -x %f -y %f -radius %f -color %s -fillcolor %s "
                 "-linestyle %s -linewidth %d\n",
                 GetName(), "circle", origin_.x, origin_.y, xScale_, yScale_, GetX(0), GetY(0), radius_,
                 ColorText(color_).c_str(), ColorText(fillColor_).c_str(), StyleText(lineStyle_).c_str(), lineWidth_);
}

// ---- Triangle and quadrangle -------------------------------------------------------------

Polygon::Polygon(int type, WidgetBase* owner, int corners) : Item(type, owner), corners_(corners) {}

KeywordTable Polygon::OwnOptions() const { return fill_options; }

// Uses the first corners_ vertices and draws nothing when there are fewer, so no missing vertex is
// read. The frame already exists at that return and cleans up by itself.
void Polygon::DrawItem() {
    if (IsHidden()) return;
    DrawingFrame frame(*this);
    if (GetPointsInContainer() < corners_) return;
    // Filled or not, the shape takes the line colour.
    if (corners_ == 3) {
        // The unfilled form uses fl_loop, which joins the last vertex back to the first.
        if (fill_)
            fl_polygon(WindowX(0), WindowY(0), WindowX(1), WindowY(1), WindowX(2), WindowY(2));
        else
            fl_loop(WindowX(0), WindowY(0), WindowX(1), WindowY(1), WindowX(2), WindowY(2));
    } else {
        if (fill_)
            fl_polygon(WindowX(0), WindowY(0), WindowX(1), WindowY(1), WindowX(2), WindowY(2), WindowX(3), WindowY(3));
        else
            fl_loop(WindowX(0), WindowY(0), WindowX(1), WindowY(1), WindowX(2), WindowY(2), WindowX(3), WindowY(3));
    }
}

int Polygon::IsInside(Point windowPoint) { return IsInsidePolygon(windowPoint, corners_); }

// Takes the shortest edge as half the side of a square centred on vertex 0. The starting triangle,
// untransformed, has edges of about 152.6, 160 and 152.6, so the box runs 152.6 to each side of
// 100,20. The modulo makes the last edge run back to vertex 0; leaving it out would miss an edge.
HitShape Polygon::GetHitShape() {
    // A hit lies within the shortest edge of every vertex, vertex 0 included.
    HitShape s;
    double shortest = INFINITY;
    for (int i = 0; i < corners_; ++i) shortest = std::min<double>(shortest, Length(Location((i + 1) % corners_) - Location(i)));
    // An edge of NaN length never replaces the running minimum. If no edge gave a finite length,
    // shortest is still infinite and the shape is returned as constructed.
    if (!(shortest >= 0) || std::isinf(shortest)) return s;
    Point c = Location(0);
    s.kind = HitShape::BOX;
    s.box = Bounds::Box(c.x - shortest, c.y - shortest, c.x + shortest, c.y + shortest);
    return s;
}

// Grows a box from single-point boxes, one per corner, then widens it for the stroke, which
// straddles the edges and so reaches outside the vertices.
Bounds Polygon::PaintBounds() {
    Bounds b;
    for (int i = 0; i < corners_; ++i) b.Join(Bounds::Box(X(i), Y(i), X(i), Y(i)));
    return b.Grow(GetLineWidth() + 3.0);
}

int Polygon::SetValue(const char* name, const char* value) {
    if (!value) return 0;
    if (FindOption(name, fill_options) == 0) {
        fill_ = BoolValue(value);
        return 3;
    }
    return Item::SetValue(name, value);
}

const char* Polygon::GetValue(const char* name) {
    value_.clear();
    if (FindOption(name, fill_options) == 0) return Answer(std::to_string(fill_));
    return Item::GetValue(name);
}

// The number of vertices added here has to equal the corner count given to Polygon, as DrawItem
// refuses to draw with fewer. Quadrangle follows the same rule with four.
Triangle::Triangle(WidgetBase* owner) : Polygon(ITEM_TRIANGLE, owner, 3) {
    Add(100, 20);
    Add(20, 150);
    Add(180, 150);
}

void Triangle::SaveItem(FILE* file) {
    std::fprintf(file,
                 "%s create %s -origin %f,%f -vertex %f,%f,%f,%f,%f,%f -color %s -fillcolor %s -linestyle %s "
                 "-linewidth %d\n",
                 GetName(), "triangle", origin_.x, origin_.y, GetX(0), GetY(0), GetX(1), GetY(1), GetX(2), GetY(2),
                 ColorText(color_).c_str(), ColorText(fillColor_).c_str(), StyleText(lineStyle_).c_str(), lineWidth_);
}

Quadrangle::Quadrangle(WidgetBase* owner) : Polygon(ITEM_QUADRANGLE, owner, 4) {
    Add(20, 20);
    Add(150, 50);
    Add(120, 80);
    Add(10, 140);
}

void Quadrangle::SaveItem(FILE* file) {
    std::fprintf(file,
                 "%s create %s -origin %f,%f -vertex %f,%f,%f,%f,%f,%f,%f,%f -color %s -fillcolor %s -linestyle %s "
                 "-linewidth %d\n",
                 GetName(), "quadrangle", origin_.x, origin_.y, GetX(0), GetY(0), GetX(1), GetY(1), GetX(2), GetY(2),
                 GetX(3), GetY(3), ColorText(color_).c_str(), ColorText(fillColor_).c_str(), StyleText(lineStyle_).c_str(), lineWidth_);
}

// ---- Rectangle ----------------------------------------------------------------------------

Rectangle::Rectangle(WidgetBase* owner) : Item(ITEM_RECTANGLE, owner) {
    // Vertex 0 is the top left corner and the extent supplies width and height, so moving the
    // vertex leaves the size alone.
    Add(20, 20);
    extent_ = Point(100, 50);
}

KeywordTable Rectangle::OwnOptions() const { return fill_options; }

void Rectangle::DrawItem() {
    if (IsHidden()) return;
    DrawingFrame frame(*this);
    // The drawn size is the extent mapped like a point.
    Point size = Location(GetExtent());
    int w = ClampSize(size.x), h = ClampSize(size.y);
    // The filled form uses the state's fill colour, whereas the outline uses the style chosen by
    // the frame. FillRect checks the size itself; fl_rect gets its check here.
    if (fill_)
        FillRect(WindowX(0), WindowY(0), w, h, StateFillColor());
    else if (w > 0 && h > 0)
        fl_rect(WindowX(0), WindowY(0), w, h);
}

// Goes through the same mapping and clamping as DrawItem. If one of them changes, the other must
// too, or the bounds stop covering what is painted.
Bounds Rectangle::PaintBounds() {
    Point size = Location(GetExtent());
    double w = ClampSize(size.x), h = ClampSize(size.y);
    return Bounds::Box(X(0), Y(0), X(0) + w, Y(0) + h).Grow(GetLineWidth() + 3.0);
}

int Rectangle::SetValue(const char* name, const char* value) {
    if (!value) return 0;
    if (FindOption(name, fill_options) == 0) {
        fill_ = BoolValue(value);
        return 3;
    }
    return Item::SetValue(name, value);
}

const char* Rectangle::GetValue(const char* name) {
    value_.clear();
    if (FindOption(name, fill_options) == 0) return Answer(std::to_string(fill_));
    return Item::GetValue(name);
}

void Rectangle::SaveItem(FILE* file) {
    std::fprintf(file,
                 "%s create %s -origin %f,%f -x %f -y %f -extent %f,%f -color %s -fillcolor %s -linestyle %s "
                 "-linewidth %d\n",
                 GetName(), "rectangle", origin_.x, origin_.y, GetX(0), GetY(0), extent_.x, extent_.y,
                 ColorText(color_).c_str(), ColorText(fillColor_).c_str(), StyleText(lineStyle_).c_str(), lineWidth_);
}

// ---- Arc ------------------------------------------------------------------------------------

Arc::Arc(WidgetBase* owner) : Item(ITEM_ARC, owner) {
    Add(50, 50);
    extent_ = Point(75, 75);
    color_ = GetColor("yellow");
}

KeywordTable Arc::OwnOptions() const { return arc_options; }

void Arc::DrawItem() {
    if (IsHidden()) return;
    DrawingFrame frame(*this);
    if (GetPointsInContainer() < 1) return;
    Point size = Location(GetExtent());
    int w = ClampSize(size.x), h = ClampSize(size.y);
    // Rejects empty boxes and angles that are infinite or NaN before FLTK sees them. FLTK measures
    // the angles in degrees, counter-clockwise from three o'clock, so the starting 0 to 75 runs
    // from the right side almost to the top.
    if (w <= 0 || h <= 0 || !std::isfinite(from_) || !std::isfinite(to_)) return;
    if (fill_)
        fl_pie(WindowX(0), WindowY(0), w, h, from_, to_);
    else
        fl_arc(WindowX(0), WindowY(0), w, h, from_, to_);
}

// Covers the whole ellipse whatever the angles are, so a change of from or to does not alter the
// bounds.
Bounds Arc::PaintBounds() {
    Point size = Location(GetExtent());
    double w = ClampSize(size.x), h = ClampSize(size.y);
    return Bounds::Box(X(0), Y(0), X(0) + w, Y(0) + h).Grow(GetLineWidth() + 3.0);
}

int Arc::SetValue(const char* name, const char* value) {
    if (!value) return 0;
    switch (FindOption(name, arc_options)) {
    case 0:
        fill_ = BoolValue(value);
        return 3;
    case 1:
        GetNewValue(from_, value);
        return 3;
    case 2:
        GetNewValue(to_, value);
        return 3;
    default:
        return Item::SetValue(name, value);
    }
}

const char* Arc::GetValue(const char* name) {
    value_.clear();
    switch (FindOption(name, arc_options)) {
    case 0:
        return Answer(std::to_string(fill_));
    case 1:
        return AnswerFloat(from_);
    case 2:
        return AnswerFloat(to_);
    default:
        return Item::GetValue(name);
    }
}

void Arc::SaveItem(FILE* file) {
    std::fprintf(file,
                 "%s create %s -origin %f,%f -x %f -y %f -extent %f,%f -from %f -to %f -color %s -fillcolor %s "
                 "-linestyle %s -linewidth %d\n",
                 GetName(), "arc", origin_.x, origin_.y, GetX(0), GetY(0), extent_.x, extent_.y, from_, to_,
                 ColorText(color_).c_str(), ColorText(fillColor_).c_str(), StyleText(lineStyle_).c_str(), lineWidth_);
}

// ---- Line ------------------------------------------------------------------------------------

Line::Line(WidgetBase* owner) : Item(ITEM_LINE, owner) {
    Add(20, 20);
    Add(75, 75);
}

KeywordTable Line::OwnOptions() const { return line_options; }

void Line::DrawItem() {
    if (IsHidden()) return;
    DrawingFrame frame(*this);
    if (GetPointsInContainer() < 2) return;
    fl_line(WindowX(0), WindowY(0), WindowX(1), WindowY(1));
}

// Tests the point against the line through both vertices with a tolerance of 1e-6. From 20,20 to
// 75,75 the slope m is 1 and b is 0, so 30,30 leaves a remainder of 0 and hits, while 30,31 leaves
// 1 and misses.
int Line::IsInside(Point windowPoint) {
    Point c = CanvasLocation(windowPoint);
    double dx = static_cast<double>(X(1)) - X(0), dy = static_cast<double>(Y(1)) - Y(0);
    // Has to come before the slope is computed, because m divides by dx.
    if (std::fabs(dx) <= 1e-6) return std::fabs(c.x - X(0)) < 1e-6;
    if (std::fabs(dy) <= 1e-6) return std::fabs(c.y - Y(0)) < 1e-6;
    double m = dy / dx, b = Y(0) - m * X(0);
    return std::fabs(c.y - m * c.x - b) < 1e-6;
}

int Line::Intersects(Item*) { return 1; }

// Describes the line by two points rather than a box: IsInside does not stop at the vertices, so a
// box around them would leave out points it accepts.
HitShape Line::GetHitShape() {
    HitShape s;
    s.kind = HitShape::LINE;
    s.x0 = X(0);
    s.y0 = Y(0);
    s.x1 = X(1);
    s.y1 = Y(1);
    return s;
}

Bounds Line::PaintBounds() {
    return Bounds::Box(X(0), Y(0), X(1), Y(1)).Grow(GetLineWidth() + 3.0);
}

// Reads a vertex, changes one or both of its coordinates in a local copy and stores it back, so
// setting x1 alone keeps y1.
int Line::SetValue(const char* name, const char* value) {
    if (!value) return 0;
    int entry = FindOption(name, line_options);
    if (entry < 0) return Item::SetValue(name, value);
    // Entries from, x1 and y1 (0, 2, 3) belong to vertex 0, and to, x2 and y2 (1, 4, 5) to vertex
    // 1. For y2 the entry is 5, which picks vertex 1 here and the default branch below, changing
    // p.y.
    int vertex = (entry == 1 || entry >= 4) ? 1 : 0;
    // With the vertex absent nothing is stored, yet the option still counts as handled.
    if (!HasPoint(vertex)) return 3;
    Point p = Get(vertex);
    switch (entry) {
    case 0:
    case 1:
        GetValueList(value, p.x, p.y);
        break;
    case 2:
    case 4:
        GetNewValue(p.x, value);
        break;
    default:
        GetNewValue(p.y, value);
        break;
    }
    Set(vertex, p);
    return 3;
}

const char* Line::GetValue(const char* name) {
    value_.clear();
    int entry = FindOption(name, line_options);
    if (entry < 0) return Item::GetValue(name);
    int vertex = (entry == 1 || entry >= 4) ? 1 : 0;
    Point p = Get(vertex);
    switch (entry) {
    case 0:
    case 1: {
        // A float's "%f" takes at most 47 characters.
        char buffer[128];
        // Two numbers of 47 characters, the comma and the closing null come to 96, which fits the
        // buffer.
        std::snprintf(buffer, sizeof buffer, "%f,%f", p.x, p.y);
        return Answer(buffer);
    }
    case 2:
    case 4:
        return AnswerFloat(p.x);
    default:
        return AnswerFloat(p.y);
    }
}

void Line::SaveItem(FILE* file) {
    std::fprintf(file,
                 "%s create %s -origin %f,%f -from %f,%f -to %f,%f -color %s -fillcolor %s -linestyle %s -linewidth %d\n",
                 GetName(), "line", origin_.x, origin_.y, GetX(0), GetY(0), GetX(1), GetY(1), ColorText(color_).c_str(),
                 ColorText(fillColor_).c_str(), StyleText(lineStyle_).c_str(), lineWidth_);
}

// ---- Picture ------------------------------------------------------------------------------------

Picture::Picture(WidgetBase* owner) : Item(ITEM_IMAGE, owner) {
    Add(0, 0);
    extent_ = Point(150, 150);
}

KeywordTable Picture::OwnOptions() const { return picture_options; }

// A null name reloads the photo's current file. Success may also move the item, since centring
// needs the size of the loaded image.
int Picture::LoadAnImage(const char* name) {
    // The name asked for, copied: a failed load empties the photo's own.
    std::string asked = name ? name : photo_.GetFileName();
    if (photo_.LoadAnImage(asked.c_str(), 1)) {
        if (center_) {
            // Half the spare room goes on each side: a client width of 400 and an image 100 wide
            // give 150. An image wider than the client area gives a negative origin, so its middle
            // stays in view.
            origin_ = Point(static_cast<float>((ClientWidth() - photo_.GetWidth()) / 2),
                            static_cast<float>((ClientHeight() - photo_.GetHeight()) / 2));
        }
        return 0;
    }
    // The message needs the owner's interpreter. An item without an owner still reports TCL_ERROR,
    // just without text.
    if (WidgetBase* owner = GetWidget())
        Error(owner->GetInterp(), "Image file %s not found!", asked.c_str());
    return TCL_ERROR;
}

// A loaded image is painted directly, with no line style or matrix frame. Until there is one, a
// filled box with the item's name in it stands in its place.
void Picture::DrawItem() {
    if (IsHidden()) return;
    if (photo_.HasImage()) {
        photo_.Draw(WindowX(0), WindowY(0), 0);
        return;
    }
    DrawingFrame frame(*this);
    int x = WindowX(0), y = WindowY(0), w = ClampSize(Width()), h = ClampSize(Height());
    FillRect(x, y, w, h, StateFillColor());
    fl_color(56);
    fl_font(FL_HELVETICA, 12);
    // Estimates the label at 12 units per character instead of measuring it. For the name "image0"
    // in a box 150 by 150, that is 72 wide, so the text starts 39 from the left and its baseline
    // lies 69 down. PaintBounds relies on the same estimate.
    int length = static_cast<int>(std::strlen(GetName()));
    fl_draw(GetName(), x + (w - 12 * length) / 2, y + (h - 12) / 2);
}

Bounds Picture::PaintBounds() {
    if (photo_.HasImage())
        return Bounds::Box(X(0), Y(0), static_cast<double>(X(0)) + photo_.GetWidth(),
                           static_cast<double>(Y(0)) + photo_.GetHeight());
    double w = ClampSize(Width()), h = ClampSize(Height());
    double length = 12.0 * static_cast<double>(std::strlen(GetName()));
    Bounds box = Bounds::Box(X(0), Y(0), X(0) + w, Y(0) + h);
    // Truncating matches the integer division in DrawItem. A name of 20 characters is taken as 240
    // wide in a box of 150, so it starts at -45 and the joined box ends at 207, past both sides.
    // The 16 above and 8 below leave room around the baseline.
    double tx = X(0) + std::trunc((w - length) / 2), ty = Y(0) + std::trunc((h - 12) / 2);
    box.Join(Bounds::Box(tx, ty - 16, tx + length + 12, ty + 8));
    return box.Grow(GetLineWidth() + 3.0);
}

int Picture::SetValue(const char* name, const char* value) {
    if (!value) return 0;
    switch (FindOption(name, picture_options)) {
    case 0:
        photo_.SetFileName(value);
        break;
    case 1:
        photo_.SetDepth(GetDepth(value));
        break;
    case 2:
        photo_.SetFlip(BoolValue(value));
        break;
    case 3:
        photo_.SetMirror(BoolValue(value));
        break;
    // Stores the flag; the origin is recomputed in LoadAnImage, at the next successful load.
    case 4:
        center_ = BoolValue(value);
        break;
    default:
        return Item::SetValue(name, value);
    }
    // Runs after the setters above, so the load sees the new settings. A failed load returns 1
    // instead of 3, although the setting itself has already been passed to the photo.
    if (photo_.IsDirty() && LoadAnImage(nullptr) != 0) return 1;
    return 3;
}

const char* Picture::GetValue(const char* name) {
    value_.clear();
    switch (FindOption(name, picture_options)) {
    case 0:
        return Answer(photo_.GetFileName());
    case 1:
        return Answer(GetDepthName(photo_.GetDepth()));
    case 2:
        return Answer(BooleanName(photo_.IsFlip()));
    case 3:
        return Answer(BooleanName(photo_.IsMirror()));
    case 4:
        return Answer(BooleanName(center_));
    default:
        return Item::GetValue(name);
    }
}

void Picture::SaveItem(FILE* file) {
    std::fprintf(file, "%s create %s -x %f -y %f -w %f -h %f -file %s -depth %s -flip %d -mirror %d -from %f,%f -to %f,%f\n",
                 GetName(), "picture", origin_.x, origin_.y, extent_.x, extent_.y, photo_.GetFileName(),
                 GetDepthName(photo_.GetDepth()), photo_.IsFlip(), photo_.IsMirror(), from_.x, from_.y, to_.x, to_.y);
}

// ---- Text -------------------------------------------------------------------------------------------

Text::Text(WidgetBase* owner) : Item(ITEM_TEXT, owner), font_(GetFont("helv")) {
    Add(20, 20);
    // Measures the default text, so that extent_ holds a real size from construction on.
    SetText(nullptr);
}

KeywordTable Text::OwnOptions() const { return text_options; }

void Text::SetText(const char* text) {
    if (text) text_ = text;
    // Measuring needs the display, even before any window is shown.
    fl_open_display();
    // Has to precede fl_measure, which uses the current font. The limited size is not stored: a
    // size_ of 5000 is measured and drawn at 1000 but reads back as 5000.
    fl_font(font_, UsableFontSize(size_));
    // A width of 0 on entry tells fl_measure not to wrap lines, so this must be set and not left
    // undefined.
    int w = 0, h = 0;
    fl_measure(text_.c_str(), w, h, 1);
    extent_ = Point(static_cast<float>(w), static_cast<float>(h));
}

void Text::DrawItem() {
    if (IsHidden()) return;
    DrawingFrame frame(*this);
    if (text_.empty()) return;
    fl_font(font_, UsableFontSize(size_));
    // FLTK places text by its baseline, so the measured height is added to the top edge: a top of
    // 20 and a height of 12 put the baseline at 32.
    fl_draw(text_.c_str(), WindowX(0), ClampToWindow(static_cast<double>(WindowY(0)) + Height()));
}

// Accepts the measured rectangle with its edges included. The extent is used as it stands, not
// mapped through Location as Rectangle does, so DrawItem's font and the last SetText call decide
// the area.
int Text::IsInside(Point windowPoint) {
    Point c = CanvasLocation(windowPoint);
    float rx = c.x - static_cast<float>(X(0)), ry = c.y - static_cast<float>(Y(0));
    return rx >= 0 && rx <= GetExtent().x && ry >= 0 && ry <= GetExtent().y;
}

// With the baseline on the bottom edge, descenders hang below the measured box. Growing by the
// font size covers them: size 10 with line width 1 adds 14 on each side.
Bounds Text::PaintBounds() {
    double size = UsableFontSize(size_);
    return Bounds::Box(X(0), Y(0), static_cast<double>(X(0)) + Width(), static_cast<double>(Y(0)) + Height())
        .Grow(size + GetLineWidth() + 3.0);
}

// Text, font and size all change the measured extent, so these branches meet at one SetText call
// that keeps the text and measures again. Without it, hit tests would use the old size.
int Text::SetValue(const char* name, const char* value) {
    if (!value) return 0;
    switch (FindOption(name, text_options)) {
    case 0:
        text_ = value;
        break;
    case 1:
        font_ = GetFont(value);
        break;
    case 2:
        size_ = std::atoi(value);
        break;
    // The extent is derived from the text, so a value given for it is ignored and the measured one
    // remains.
    case 3:
        break;
    default:
        return Item::SetValue(name, value);
    }
    SetText(nullptr);
    return 3;
}

const char* Text::GetValue(const char* name) {
    value_.clear();
    switch (FindOption(name, text_options)) {
    case 0:
        return Answer(text_);
    case 1:
        return Answer(GetFontName(font_));
    case 2:
        return Answer(std::to_string(size_));
    case 3:
        return Answer(std::to_string(Width()) + " " + std::to_string(Height()));
    default:
        return Item::GetValue(name);
    }
}

void Text::SaveItem(FILE* file) {
    std::fprintf(file, "%s create %s -origin %f,%f -x %f -y %f -text %s -color %s\n", GetName(), "text", origin_.x,
                 origin_.y, GetX(0), GetY(0), text_.c_str(), ColorText(color_).c_str());
}

// ---- Point ------------------------------------------------------------------------------------------

APoint::APoint(WidgetBase* owner) : Item(ITEM_POINT, owner) { Add(20, 20); }

void APoint::DrawItem() {
    if (IsHidden()) return;
    DrawingFrame frame(*this);
    if (GetPointsInContainer() < 1) return;
    fl_point(WindowX(0), WindowY(0));
}

// Demands exact equality, with no tolerance. The casts bring both sides to float, so that extra
// precision on one side cannot spoil a match.
int APoint::IsInside(Point windowPoint) {
    Point c = CanvasLocation(windowPoint);
    return c.x == static_cast<float>(X(0)) && c.y == static_cast<float>(Y(0));
}

// A box of zero size, in line with the single location that IsInside accepts.
HitShape APoint::GetHitShape() {
    HitShape s;
    s.kind = HitShape::BOX;
    s.box = Bounds::Box(X(0), Y(0), X(0), Y(0));
    return s;
}

// Widened from a single location, since a region without area could not cover the painted dot.
Bounds APoint::PaintBounds() { return Bounds::Box(X(0), Y(0), X(0), Y(0)).Grow(GetLineWidth() + 3.0); }

void APoint::SaveItem(FILE* file) {
    std::fprintf(file,
                 "%s create %s -origin %f,%f -x %f -y %f -scale %f,%f -color %s -fillcolor %s -linestyle %s -linewidth %d\n",
                 GetName(), "point", origin_.x, origin_.y, GetX(0), GetY(0), xScale_, yScale_, ColorText(color_).c_str(),
                 ColorText(fillColor_).c_str(), StyleText(lineStyle_).c_str(), lineWidth_);
}

// ---- Curve ------------------------------------------------------------------------------------------

Curve::Curve(WidgetBase* owner) : Item(ITEM_CURVE, owner) {
    Add(20, 20);
    Add(20, 150);
    Add(150, 150);
    Add(190, 190);
}

// Sets up its own matrix instead of using DrawingFrame, so a return added after the push would
// have to restore the style and pop the matrix itself.
void Curve::DrawItem() {
    if (IsHidden()) return;
    // A transformation FLTK cannot carry out draws nothing.
    Point scale = GetScale(), origin = GetOrigin();
    // Rejects NaN, infinities and magnitudes above 100000. The return comes before the push, which
    // keeps the matrix stack balanced.
    for (float v : {scale.x, scale.y, origin.x, origin.y, GetRotation()})
        if (!std::isfinite(v) || std::fabs(v) > 1e5f) return;
    fl_push_matrix();
    // FLTK applies the latest matrix call to a point first, so points are translated, then
    // rotated, then scaled. Swapping these calls changes where the curve lands.
    fl_scale(scale.x, scale.y);
    fl_rotate(GetRotation());
    fl_translate(origin.x, origin.y);
    SelectDrawingStyle(0, -1);
    if (GetPointsInContainer() >= 4) {
        // fl_curve just adds points to the current path, so it has to stand between the begin and
        // end calls to be drawn.
        fl_begin_line();
        fl_curve(WindowX(0), WindowY(0), WindowX(1), WindowY(1), WindowX(2), WindowY(2), WindowX(3), WindowY(3));
        fl_end_line();
    }
    RestoreDefaultStyle();
    fl_pop_matrix();
}

void Curve::SaveItem(FILE* file) {
    std::fprintf(file,
                 "%s create %s -origin %f,%f -vertex %f,%f,%f,%f,%f,%f,%f,%f -color %s -rotation %f -fillcolor %s "
                 "-linestyle %s -linewidth %d\n",
                 GetName(), "curve", origin_.x, origin_.y, GetX(0), GetY(0), GetX(1), GetY(1), GetX(2), GetY(2),
                 GetX(3), GetY(3), ColorText(color_).c_str(), rotation_, ColorText(fillColor_).c_str(), StyleText(lineStyle_).c_str(),
                 lineWidth_);
}

// ---- The create table -----------------------------------------------------------------------------------

namespace {

struct CreateRow {
    // The type's word, handed out by CreateTypeWord.
    const char* word;
    // Start of generated names, which may be shorter than the word: a rectangle is named from
    // "rect".
    const char* prefix;
    Item* (*make)(WidgetBase* owner);
};

// The row number indexes both this table and name_counters, so a new row needs a larger counter
// array as well. Inserting a row in the middle shifts the numbers of those after it.
const CreateRow create_rows[] = {
    {"circle", "circle", [](WidgetBase* o) -> Item* { return new Circle(o); }},
    {"rectangle", "rect", [](WidgetBase* o) -> Item* { return new Rectangle(o); }},
    {"triangle", "tri", [](WidgetBase* o) -> Item* { return new Triangle(o); }},
    {"quadrangle", "quad", [](WidgetBase* o) -> Item* { return new Quadrangle(o); }},
    {"arc", "arc", [](WidgetBase* o) -> Item* { return new Arc(o); }},
    {"line", "line", [](WidgetBase* o) -> Item* { return new Line(o); }},
    {"image", "image", [](WidgetBase* o) -> Item* { return new Picture(o); }},
    {"text", "text", [](WidgetBase* o) -> Item* { return new Text(o); }},
    {"point", "point", [](WidgetBase* o) -> Item* { return new APoint(o); }},
    {"curve", "curve", [](WidgetBase* o) -> Item* { return new Curve(o); }},
};

// One name counter per type for the whole process, never reset.
long long name_counters[10];

}  // namespace

int CreateTypeCount() { return static_cast<int>(sizeof create_rows / sizeof create_rows[0]); }

// A row outside the table gives an empty string rather than null, so the result can be printed or
// compared directly.
const char* CreateTypeWord(int row) { return row >= 0 && row < CreateTypeCount() ? create_rows[row].word : ""; }

// Returns null for a row outside the table. The counter is read and then advanced, after
// construction has succeeded, so the first two circles are circle0 and circle1 while the first
// rectangle is rect0.
Item* MakeItem(int row, WidgetBase* owner) {
    if (row < 0 || row >= CreateTypeCount()) return nullptr;
    Item* item = create_rows[row].make(owner);
    item->SetName(std::string(create_rows[row].prefix) + std::to_string(name_counters[row]++));
    return item;
}

}  // namespace canvas
}  // namespace brennic
