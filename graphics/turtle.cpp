// The turtle engine: state, movement arithmetic, the display items and
// their drawing. The language that drives it is in turtlecmd.cpp.
//
// The movement results depend on the exact float steps (a right turn of 30
// and fd 100 from the origin end at 49,-86): angles are converted to radians
// in single precision and the products are rounded to float where noted.
// This file must be compiled without fast-math and without contraction of
// multiply-adds.
#include "graphics/turtle.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/debug.h"
#include "core/listutil.h"
#include "events/values.h"

namespace brennic {

namespace {

// The degrees-to-radians factor of the turtle: the float 0.017453277
// (slightly below pi / 180). Products with it are rounded to float.
const float kToRadians = 0.017453277f;

inline float Radians(float degrees) { return static_cast<float>(degrees * kToRadians); }

// Colours the engine names, looked up once.
Fl_Color Black() {
    static const Fl_Color c = GetColor("black");
    return c;
}
Fl_Color Clear() {
    static const Fl_Color c = GetColor("clear");
    return c;
}
Fl_Color Red() {
    static const Fl_Color c = GetColor("red");
    return c;
}

// ---- Drawing within X11's 16-bit coordinates -----------------------------
// FLTK's X11 driver hands coordinates to the server as 16-bit numbers. Lines
// are clipped beforehand to a square well inside that range (a window is far
// smaller), so a line that leaves the window keeps its slope; arcs, pies and
// points that do not fit are left out (the server could only draw them
// wrapped round).

constexpr double kLineBox = 16384.0;
constexpr long long kShortMin = -32768, kShortMax = 32767;

inline bool FitsShort(long long v) { return v >= kShortMin && v <= kShortMax; }

void Line(long long x0, long long y0, long long x1, long long y1) {
    auto inside = [](long long v) { return v >= -kLineBox && v <= kLineBox; };
    if (inside(x0) && inside(y0) && inside(x1) && inside(y1)) {
        fl_line(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1));
        return;
    }
    // Liang-Barsky against the square.
    double ax = static_cast<double>(x0), ay = static_cast<double>(y0);
    double dx = static_cast<double>(x1) - ax, dy = static_cast<double>(y1) - ay;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax + kLineBox, kLineBox - ax, ay + kLineBox, kLineBox - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0.0) {
            if (t > t1) return;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return;
            if (t < t1) t1 = t;
        }
    }
    fl_line(static_cast<int>(std::lround(ax + t0 * dx)), static_cast<int>(std::lround(ay + t0 * dy)),
            static_cast<int>(std::lround(ax + t1 * dx)), static_cast<int>(std::lround(ay + t1 * dy)));
}

bool BoxFits(long long x, long long y, long long w, long long h) {
    return FitsShort(x) && FitsShort(y) && FitsShort(x + w) && FitsShort(y + h);
}

void Arc(long long x, long long y, long long w, long long h, double a1, double a2) {
    if (w > 0 && h > 0 && BoxFits(x, y, w, h))
        fl_arc(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h), a1, a2);
}

void Pie(long long x, long long y, long long w, long long h, double a1, double a2) {
    if (w > 0 && h > 0 && BoxFits(x, y, w, h))
        fl_pie(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h), a1, a2);
}

// A float of the number, held to the float range.
float ToFloat(double v) {
    if (std::isnan(v)) return 0.0f;
    if (v > FLT_MAX) return FLT_MAX;
    if (v < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(v);
}

}  // namespace

// ---- Numbers --------------------------------------------------------------

double TurtleNumber(const char* text) {
    if (!text) return 0.0;
    errno = 0;
    double v = strtod(text, nullptr);
    if (std::isnan(v)) return 0.0;
    // A literal infinity reads as 0; a number too large for a double is
    // held to the float range like any other large number.
    if (std::isinf(v)) return errno == ERANGE ? (v > 0 ? FLT_MAX : -FLT_MAX) : 0.0;
    return v;
}

float TurtleFloat(const char* text) { return ToFloat(TurtleNumber(text)); }

int TurtleInt(const char* text) {
    if (!text) return 0;
    errno = 0;
    long long v = strtoll(text, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

int TurtleCoordinate(double v) {
    if (std::isnan(v)) return 0;
    const double limit = Turtle::kCoordinateLimit;
    if (v > limit) return Turtle::kCoordinateLimit;
    if (v < -limit) return -Turtle::kCoordinateLimit;
    return static_cast<int>(v);  // truncation toward zero
}

float TurtleRadius(float v) {
    if (std::isnan(v)) return 0.0f;
    const float limit = static_cast<float>(Turtle::kCoordinateLimit);
    return v > limit ? limit : (v < -limit ? -limit : v);
}

// ---- Display items --------------------------------------------------------

const char* const DisplayItem::type_names[7] = {"text", "line", "circle", "arc", "rectangle", "image", "point"};

DisplayItem::DisplayItem(Turtle* owner, ItemType type, int width, int style)
    : owner_(owner), type_(type), origin_(owner->x, owner->y), color_(owner->penColor), width_(width),
      style_(style), tag_(type_names[type]) {
    if (!owner->tag.empty()) {
        tag_ += ',';
        tag_ += owner->tag;
    }
}

void DisplayItem::DisplayData() const {
    Debug("Item %s at %d,%d with tags %s", type_names[type_], origin_.x, origin_.y, tag_.c_str());
}

int DisplayItem::HasTag(const char* pattern) const {
    if (!pattern || tag_.empty() || TextEqualsNoCase(pattern, "all")) return 1;
    char* pieces = Split(pattern, ",");
    int found = HasTagPieces(pieces);
    free(pieces);
    return found;
}

int DisplayItem::HasTagPieces(const char* pieces) const {
    if (!pieces) return 0;
    for (const char* p = pieces; *p; p += strlen(p) + 1)
        if (strstr(tag_.c_str(), p)) return 1;
    return 0;
}

void DisplayItem::AddTag(const char* format, ...) {
    va_list args, copy;
    va_start(args, format);
    va_copy(copy, args);
    char small[64];
    int n = vsnprintf(small, sizeof small, format, args);
    if (n >= 0) {
        if (!tag_.empty()) tag_ += ',';
        if (n < static_cast<int>(sizeof small)) {
            tag_.append(small, static_cast<size_t>(n));
        } else {
            size_t at = tag_.size();
            tag_.resize(at + static_cast<size_t>(n) + 1);
            vsnprintf(&tag_[at], static_cast<size_t>(n) + 1, format, copy);
            tag_.resize(at + static_cast<size_t>(n));
        }
    }
    va_end(copy);
    va_end(args);
}

TextItem::TextItem(Turtle* owner, const char* text)
    : DisplayItem(owner, TEXT, 1, 0), font_(owner->font), fontSize_(owner->fontSize),
      fillColor_(owner->fillColor), text_(text ? text : ""), alignment_(owner->alignment) {}

void TextItem::Extent(int& w, int& h) const {
    // Text is measured while a program runs, outside any draw.
    fl_open_display();
    fl_font(font_, fontSize_);
    // A width other than 0 would be a wrap width. Symbols stay off: the
    // text is drawn with "@" as a plain character.
    w = 0;
    h = 0;
    fl_measure(text_.c_str(), w, h, 0);
}

void TextItem::Draw(TPoint offset) {
    TPoint p = offset + origin_;
    fl_font(font_, fontSize_);
    int w = 0, h = 0;
    fl_measure(text_.c_str(), w, h, 0);
    if (fillColor_ != Clear()) {
        fl_color(fillColor_);
        fl_rectf(p.x, p.y - h, w, h);
    }
    fl_color(owner_->TurtleColor(color_));
    fl_draw(text_.c_str(), p.x, p.y - 2);
}

LineItem::LineItem(Turtle* owner, TPoint start, TPoint end)
    : DisplayItem(owner, LINE, 1, 0), end_(end), lineStyle_(owner->lineStyle), lineWidth_(owner->lineWidth) {
    origin_ = start;
}

void LineItem::Draw(TPoint offset) {
    owner_->SelectObject(TPen(color_, lineWidth_, lineStyle_));
    Line(static_cast<long long>(offset.x) + origin_.x, static_cast<long long>(offset.y) + origin_.y,
         static_cast<long long>(offset.x) + end_.x, static_cast<long long>(offset.y) + end_.y);
}

void LineItem::DisplayData() const {
    Debug("Line from %d,%d to %d,%d with tags %s", origin_.x, origin_.y, end_.x, end_.y, tag_.c_str());
}

CircleItem::CircleItem(Turtle* owner, float radius)
    : DisplayItem(owner, CIRCLE, owner->lineWidth, owner->lineStyle), radius_(TurtleRadius(radius)),
      fill_(owner->fill), fillColor_(owner->fillColor) {}

void CircleItem::Draw(TPoint offset) {
    long long px = static_cast<long long>(offset.x) + origin_.x;
    long long py = static_cast<long long>(offset.y) + origin_.y;
    int n = width_;
    float grown = radius_ + static_cast<float>(n > 2 ? (n >> 1) : 0);
    long long r = static_cast<long long>(grown);
    if (fill_) {
        owner_->SelectObject(TPen(color_, width_, style_));
        Arc(px - r, py - r, 2 * r, 2 * r, 0.0, 360.0);
        owner_->SelectObject(TPen(fillColor_, width_, style_));
        Pie(px - r + 1, py - r + 1, 2 * r - 2, 2 * r - 2, 0.0, 360.0);
        return;
    }
    owner_->SelectObject(TPen(color_, width_, style_));
    // One ring per unit of pen width, each 1 smaller; rings of no size draw
    // nothing, so the walk ends there.
    for (int k = 0; k < n && r > 0; ++k, --r) Arc(px - r, py - r, 2 * r, 2 * r, 0.0, 360.0);
}

ArcItem::ArcItem(Turtle* owner, float radius, float start, float end)
    : DisplayItem(owner, ARC, owner->lineWidth, owner->lineStyle), radius_(TurtleRadius(radius)),
      fill_(owner->fill), start_(TurtleRadius(start)), end_(TurtleRadius(end)), fillColor_(owner->fillColor) {}

void ArcItem::Draw(TPoint offset) {
    int px = offset.x + origin_.x;
    int py = offset.y + origin_.y;
    long long left = static_cast<long long>(static_cast<float>(px) - radius_);
    long long top = static_cast<long long>(static_cast<float>(py) - radius_);
    long long d = 2 * static_cast<long long>(radius_);
    if (fill_) {
        owner_->SelectObject(TPen(fillColor_, width_, style_));
        Pie(left, top, d - 1, d - 1, start_, end_);
    } else {
        owner_->SelectObject(TPen(color_, width_, style_));
        Arc(left, top, d, d, start_, end_);
    }
}

RectItem::RectItem(Turtle* owner, int w, int h)
    : DisplayItem(owner, RECTANGLE, owner->lineWidth, owner->lineStyle),
      size_(TurtleCoordinate(w), TurtleCoordinate(h)), fill_(owner->fill), fillColor_(owner->fillColor) {}

void RectItem::Draw(TPoint offset) {
    TPoint p = offset + origin_;
    owner_->SelectObject(TPen(color_, width_, style_));
    fl_rect(p.x, p.y, size_.x, size_.y);
    if (fill_) {
        owner_->SelectObject(TPen(fillColor_, width_, style_));
        fl_rectf(p.x + 1, p.y + 1, size_.x - 2, size_.y - 2);
    }
}

ImageItem::ImageItem(Turtle* owner, const char* file)
    : DisplayItem(owner, IMAGE, owner->lineWidth, owner->lineStyle), photo_(nullptr, 1, 0) {
    photo_.LoadAnImage(file, 1);
}

void ImageItem::Draw(TPoint offset) {
    TPoint p = offset + origin_;
    if (photo_.HasImage() && FitsShort(p.x) && FitsShort(p.y)) photo_.Draw(p.x, p.y, 0);
}

PointItem::PointItem(Turtle* owner) : DisplayItem(owner, POINT, 1, 0) {}

void PointItem::Draw(TPoint offset) {
    TPoint p = offset + origin_;
    owner_->SelectObject(TPen(color_, 1, 0));
    if (FitsShort(p.x) && FitsShort(p.y)) fl_point(p.x, p.y);
}

// ---- The turtle -----------------------------------------------------------

Turtle::Turtle(int x0, int y0) : home_(x0, y0) {
    x = x0;
    y = y0;
    heading = 0.0f;
    boundsOn = 0;
    Reset();
}

Turtle::~Turtle() = default;

void Turtle::SetBounds(const TRect& r) {
    bounds = r;
    boundsOn = 1;
}

void Turtle::SetOrigin(TPoint p) {
    home_ = p;
    x = p.x;
    y = p.y;
}

void Turtle::SetDrawing(const char* program) { program_ = program ? program : ""; }

void Turtle::Reset() {
    static const Fl_Font helvetica = GetFont("helv");
    static const int solid = GetLineStyle("solid");
    penDown = 1;
    penColor = Black();
    fillColor = Clear();
    shown = 1;
    lineStyle = solid;
    lineWidth = 1;
    fill = 0;
    alignment = 0;
    font = helvetica;
    fontSize = 10;
    tag.clear();
    items_.clear();
    stack_.Flush();
}

void Turtle::Cs() {
    items_.clear();
    x = home_.x;
    y = home_.y;
    heading = 0.0f;
    penDown = 1;
    Reset();
}

void Turtle::Push() {
    if (stack_.GetItemsInContainer() >= kMaxStates) {
        if (!statesReported_) Debug("Turtle::Push - more than %d states pushed, the state is not saved", kMaxStates);
        statesReported_ = true;
        return;
    }
    stack_.Push(std::make_unique<TurtleState>(static_cast<const TurtleState&>(*this)));
}

void Turtle::Pop() {
    std::unique_ptr<TurtleState> top = stack_.Pop();
    if (!top) {
        Debug("Turtle::Pop - nothing to pop!");
        return;
    }
    static_cast<TurtleState&>(*this) = std::move(*top);
}

void Turtle::CheckLocation() {
    if (!boundsOn) return;
    // 64-bit arithmetic; an axis of no size does not wrap.
    long long left = bounds.left, right = bounds.right, top = bounds.top, bottom = bounds.bottom;
    long long W = right - left, H = bottom - top;
    long long px = x, py = y;
    if (W > 0) {
        if (px < left) px = right - (left - px) % W;
        if (px > right) px = left + (px - right) % W;
    }
    if (H > 0) {
        if (py < top) py = bottom - (top - py) % H;
        if (py > bottom) py = top + (py - bottom) % H;
    }
    x = static_cast<int>(px);
    y = static_cast<int>(py);
}

Variable* Turtle::FindVariable(const char* name) {
    if (!name) return nullptr;
    for (Variable& v : variables)
        if (v == name) return &v;
    for (int i = 0; i < stack_.GetItemsInContainer(); ++i)
        for (Variable& v : stack_.GetEntry(i)->variables)
            if (v == name) return &v;
    return nullptr;
}

void Turtle::AddVariable(const char* name, const char* value) { variables.emplace_back(name, value); }

void Turtle::DeleteVariable(Variable* v) {
    for (auto it = variables.begin(); it != variables.end(); ++it) {
        if (&*it == v) {
            variables.erase(it);
            return;
        }
    }
}

float Turtle::ClampH(float h) {
    if (!std::isfinite(h)) return 0.0f;
    float turns = std::trunc(h / 360.0f);
    float r = h - turns * 360.0f;
    if (r < 0.0f) r += 360.0f;
    // -0.000001 comes out as 360.0 in float arithmetic: that is 0.
    if (r >= 360.0f) r = 0.0f;
    if (!(r >= 0.0f && r < 360.0f)) {
        // Headings too large for the float steps above.
        double m = std::fmod(static_cast<double>(h), 360.0);
        if (m < 0.0) m += 360.0;
        r = static_cast<float>(m);
        if (!(r >= 0.0f && r < 360.0f)) r = 0.0f;
    }
    return r;
}

void Turtle::Fw(const char* distance) {
    float d = TurtleFloat(distance);
    double tx, ty;
    if (heading == 0.0f) {
        tx = x;
        ty = static_cast<float>(y) - d;
    } else if (heading == 180.0f) {
        tx = x;
        ty = static_cast<float>(y) + d;
    } else if (heading == 90.0f) {
        tx = static_cast<float>(x) + d;
        ty = y;
    } else if (heading == 270.0f) {
        tx = static_cast<float>(x) - d;
        ty = y;
    } else {
        double a = Radians(heading);
        tx = x + std::sin(a) * d;
        ty = y - std::cos(a) * d;
    }
    int nx = TurtleCoordinate(tx), ny = TurtleCoordinate(ty);
    // Forward draws only with the pen down (the drawline command always does).
    if (penDown) DrawLine(x, y, nx, ny);
    x = nx;
    y = ny;
    CheckLocation();
}

void Turtle::Bk(const char* distance) {
    // The negated distance goes through its "%f" text, with its rounding to
    // six decimals; a float's "%f" text is at most 47 characters.
    char text[64];
    snprintf(text, sizeof text, "%f", static_cast<double>(-TurtleFloat(distance)));
    Fw(text);
}

void Turtle::Pl(const char* distance, const char* angle) {
    double r = Radians(TurtleFloat(angle));
    float d = TurtleFloat(distance);
    float dx = ToFloat(std::cos(r) * d);
    float dy = ToFloat(std::sin(r) * d);
    x = TurtleCoordinate(static_cast<double>(x) + std::trunc(dx));
    y = TurtleCoordinate(static_cast<double>(y) + std::trunc(dy));
}

void Turtle::Rt(const char* angle) { heading = ClampH(ToFloat(static_cast<double>(heading) + TurtleNumber(angle))); }

void Turtle::Lt(const char* angle) { heading = ClampH(ToFloat(static_cast<double>(heading) - TurtleNumber(angle))); }

void Turtle::SetPos(const char* px, const char* py) {
    x = SetXPosition(px);
    y = SetYPosition(py);
    CheckLocation();
}

void Turtle::SetX(const char* text) { x = SetXPosition(text); }

void Turtle::SetY(const char* text) { y = SetYPosition(text); }

void Turtle::Home() {
    x = home_.x;
    y = home_.y;
    heading = 0.0f;
}

void Turtle::Dl(const char* px, const char* py) {
    int nx = SetXPosition(px);
    int ny = SetYPosition(py);
    DrawLine(x, y, nx, ny);
    x = nx;
    y = ny;
}

void Turtle::Append(std::unique_ptr<DisplayItem> item) {
    if (items_.size() >= static_cast<size_t>(kMaxItems)) {
        if (!itemsReported_)
            Debug("Turtle - the display list holds %d items, no more items are recorded", kMaxItems);
        itemsReported_ = true;
        return;
    }
    items_.push_back(std::move(item));
    items_.back()->AddTag("%d", static_cast<int>(items_.size()));
}

void Turtle::DrawLine(int x0, int y0, int x1, int y1) {
    Append(std::make_unique<LineItem>(this, TPoint(x0, y0), TPoint(x1, y1)));
}

void Turtle::Circle(const char* radius) {
    if (penDown) Append(std::make_unique<CircleItem>(this, TurtleFloat(radius)));
}

void Turtle::Ar(const char* radius, const char* start, const char* end) {
    if (penDown)
        Append(std::make_unique<ArcItem>(this, TurtleFloat(radius), TurtleFloat(start), TurtleFloat(end)));
}

void Turtle::Rc(const char* w, const char* h) {
    if (penDown) Append(std::make_unique<RectItem>(this, TurtleInt(w), TurtleInt(h)));
}

void Turtle::Image(const char* file) {
    if (!penDown || !file || !*file) return;
    // Past the item limit the file is not even read (Append reports it).
    if (items_.size() >= static_cast<size_t>(kMaxItems)) {
        Append(nullptr);
        return;
    }
    Append(std::make_unique<ImageItem>(this, file));
}

void Turtle::Pt() {
    if (penDown) Append(std::make_unique<PointItem>(this));
}

void Turtle::Text(const char* text) {
    // The quotes come off a copy: the text may be a variable's value.
    std::string shown(text ? text : "");
    size_t first = shown.find_first_not_of('"');
    if (first == std::string::npos) {
        shown.clear();
    } else {
        shown.erase(shown.find_last_not_of('"') + 1);
        shown.erase(0, first);
    }
    auto item = std::make_unique<TextItem>(this, shown.c_str());
    int w = 0, h = 0;
    item->Extent(w, h);
    if (alignment && boundsOn) {
        long long left = bounds.left, right = bounds.right, top = bounds.top, bottom = bounds.bottom;
        long long W = right - left, H = bottom - top;
        long long descent = fl_descent();
        long long nx = x, ny = y;
        if (!(alignment & 64)) nx = left + ((W - w) >> 1);
        if (!(alignment & 128)) ny = top + ((H - h) >> 1) + h - descent;
        if (alignment & 4) nx = left;
        if (alignment & 8) nx = right - w;
        if (alignment & 1) ny = top + h;
        if (alignment & 2) ny = bottom - descent;
        x = TurtleCoordinate(static_cast<double>(nx));
        y = TurtleCoordinate(static_cast<double>(ny));
        item->SetOrigin(TPoint(x, y));
    }
    Append(std::move(item));
    x = TurtleCoordinate(static_cast<double>(x) + w);
    y = TurtleCoordinate(static_cast<double>(y) + h);
    CheckLocation();
}

template <class Visit> void Turtle::ForMatching(const char* pattern, Visit visit) {
    bool all = !pattern || TextEqualsNoCase(pattern, "all");
    char* pieces = all ? nullptr : Split(pattern, ",");
    // Indexes, not iterators: a debug line of the visit may run script.
    for (size_t i = 0; i < items_.size(); ++i) {
        DisplayItem* item = items_[i].get();
        if (all || !*item->TagList() || item->HasTagPieces(pieces)) visit(item);
    }
    free(pieces);
}

void Turtle::HideItems(const char* pattern) {
    ForMatching(pattern, [](DisplayItem* item) { item->Hide(); });
}

void Turtle::ShowItems(const char* pattern) {
    ForMatching(pattern, [](DisplayItem* item) { item->Show(); });
}

void Turtle::ListItems(const char* pattern) {
    // The pattern may be a variable's value: the walk keeps its own copy.
    std::string copy(pattern ? pattern : "");
    ForMatching(pattern ? copy.c_str() : nullptr, [](DisplayItem* item) { item->DisplayData(); });
}

void Turtle::DeleteItems(const char* pattern) {
    bool all = !pattern || TextEqualsNoCase(pattern, "all");
    char* pieces = all ? nullptr : Split(pattern, ",");
    size_t kept = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        DisplayItem* item = items_[i].get();
        bool gone = all || !*item->TagList() || item->HasTagPieces(pieces);
        if (!gone) {
            if (kept != i) items_[kept] = std::move(items_[i]);
            ++kept;
        }
    }
    items_.resize(kept);
    free(pieces);
}

Fl_Color Turtle::TurtleColor(Fl_Color c) const { return enabled_ ? c : fl_inactive(c); }

void Turtle::SelectObject(const TPen& pen) const {
    fl_color(TurtleColor(pen.color));
    int width = pen.width < 0 ? 0 : (pen.width > kMaxPenWidth ? kMaxPenWidth : pen.width);
    fl_line_style(pen.style, width, nullptr);
}

void Turtle::Draw(TPoint offset) {
    for (const auto& item : items_)
        if (item->IsVisible()) item->Draw(offset);
    if (shown) {
        SelectObject(TPen(Red(), 1, 0));
        long long ox = static_cast<long long>(offset.x) + home_.x + x;
        long long oy = static_cast<long long>(offset.y) + home_.y + y;
        Line(ox - 4, oy, ox + 4, oy);
        Line(ox, oy - 4, ox, oy + 4);
    }
    fl_line_style(0, 0, nullptr);
}

}  // namespace brennic
