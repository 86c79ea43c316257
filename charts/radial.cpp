// The spoke plot of the RadialPlot command.
#include "charts/radial.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/brennic.h"
#include "core/debug.h"
#include "core/keywords.h"
#include "core/listutil.h"
#include "events/values.h"

namespace brennic {

namespace {

constexpr double kDegree = 0.017453277777777776;  // pi taken as 3.14159, over 180
constexpr int kMaxWidth = 6;

int Width(int w) { return w < 0 ? 0 : w > kMaxWidth ? kMaxWidth : w; }

}  // namespace

// ---- Points --------------------------------------------------------------------

RadialDataPoint::RadialDataPoint(double v, double a, const char* c, const char* style, const char* vis,
                                 const char* hc, const char* width)
    : value(v), maximum(v), minimum(v), sum(v), sumSquares(v * v), angle(a), lineStyle(GetLineStyle(style)),
      lineWidth(Width(IntegerValue(width))), visible(BoolValue(vis)), colour(GetColor(c)),
      highlightColour(GetColor(hc)) {}

double RadialDataPoint::Mean() const { return count < 2 ? value : sum / count; }

double RadialDataPoint::StdDev() const {
    if (count < 2) return 0;
    double m = sum / count;
    double v = sumSquares / count - m * m;
    return v > 0 ? std::sqrt(v) : 0;
}

void RadialDataPoint::Update(double v) {
    previous = value;
    value = v;
    if (v < minimum) minimum = v;
    if (v > maximum) maximum = v;
    sum += v;
    sumSquares += v * v;
    ++count;
}

int RadialDataPoint::Visible(int flag) {
    int changed = (visible != 0) != (flag != 0);
    visible = flag;
    return changed;
}

int RadialDataPoint::Select(int flag) {
    int changed = (selected != 0) != (flag != 0);
    selected = flag;
    return changed;
}

int RadialDataPoint::Highlight(int flag) {
    int changed = (highlight != 0) != (flag != 0);
    highlight = flag;
    return changed;
}

int RadialDataPoint::HasTag(const char* text) const {
    if (!text || tag.empty() || TextEqualsNoCase(text, "all")) return 1;
    std::string pieces(text);
    size_t start = 0;
    while (start <= pieces.size()) {
        size_t end = pieces.find(',', start);
        if (end == std::string::npos) end = pieces.size();
        std::string piece = pieces.substr(start, end - start);
        if (!piece.empty() && tag.find(piece) != std::string::npos) return 1;
        start = end + 1;
    }
    return 0;
}

bool RadialDataPoint::operator!=(const RadialDataPoint& o) const {
    return value != o.value || lineStyle != o.lineStyle || colour != o.colour || visible != o.visible;
}

int SpokeLength(double value, double minimum, double range, int radius, bool logScale) {
    double length;
    if (range > 1e-6) {
        if (logScale && range > 1) {
            if (!(value > 0)) return 0;
            length = std::log10(value) / std::log10(range) * radius;
        } else {
            length = (value - minimum) / range * radius;
        }
    } else {
        length = value < radius ? value : radius;
    }
    if (!std::isfinite(length) || length < 0 || length > radius) return 0;
    return static_cast<int>(length);
}

void RadialRange::Take(const std::vector<double>& values, bool sticky) {
    double lo = 1e13, hi = -1e13;
    for (double v : values) {
        if (v < lo) lo = v;
        if (v > hi) hi = v;
    }
    if (sticky) {
        if (lo < minimum) minimum = lo;
        if (hi > maximum) maximum = hi;
    } else {
        minimum = lo;
        maximum = hi;
    }
}

// ---- The widget ----------------------------------------------------------------

Fl_Radial::Fl_Radial(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : BoxBase(owner, x, y, w, h, label), gridColour_(GetColor("Gray80")), gridBackground_(GetColor("black")),
      gridLineColour_(GetColor("Gray80")) {
    Layout();
}

void Fl_Radial::Layout() {
    int cx = ClientX(), cy = ClientY(), cw = ClientWidth(), ch = ClientHeight();
    origin_ = TPoint(cx + cw / 2, cy + ch / 2);
    turtle_.SetBounds(TRect(-cw / 2, -ch / 2, cw, ch));
}

void Fl_Radial::resize(int x, int y, int w, int h) {
    Fl_Box::resize(x, y, w, h);
    Layout();
}

#define RADIAL_SETTER(Name, field, type) \
    int Fl_Radial::Name(type v) {          \
        if (field == v) return 0;          \
        field = v;                         \
        return 1;                          \
    }
RADIAL_SETTER(Grid, grid_, int)
RADIAL_SETTER(AutoAngle, autoAngle_, int)
RADIAL_SETTER(GridColor, gridColour_, Fl_Color)
RADIAL_SETTER(GridBackground, gridBackground_, Fl_Color)
RADIAL_SETTER(GridLines, gridLines_, int)
RADIAL_SETTER(GridRadii, gridRadii_, int)
RADIAL_SETTER(GridLineColor, gridLineColour_, Fl_Color)
RADIAL_SETTER(Sticky, sticky_, int)
#undef RADIAL_SETTER

int Fl_Radial::AutoScale(int flag) {
    autoScale_ = flag;
    return 0;
}

int Fl_Radial::LogScale(int flag) {
    int changed = logScale_ != flag;
    logScale_ = flag;
    autoScale_ = !flag;
    return changed;
}

void Fl_Radial::SetMin(double v) {
    range_.minimum = v;
    BoundsSet();
}

void Fl_Radial::SetMax(double v) {
    range_.maximum = v;
    BoundsSet();
}

void Fl_Radial::BoundsSet() {
    autoScale_ = range_.minimum == 0 && range_.maximum == 0 && !logScale_;
    // Bounds of 0 and 0 ask for the data's range: a sticky range starts
    // from the points, not from 0.
    if (autoScale_) fresh_ = true;
    redraw();
}

int Fl_Radial::LineWidth(int w) {
    if (w < 0 || w > kMaxWidth) return 0;
    lineWidth_ = w;
    for (auto& p : points_) p->lineWidth = w;
    return 1;
}

void Fl_Radial::SetDrawing(const char* program) {
    turtle_.SetDrawing(program);
    {
        WidgetTreeGuard lock;
        turtle_.Eval(program);
    }
    redraw();
}

void Fl_Radial::Add(std::unique_ptr<RadialDataPoint> p) {
    points_.push_back(std::move(p));
    redraw();
    do_callback();
}

void Fl_Radial::Clear() {
    points_.clear();
    redraw();
    do_callback();
}

int Fl_Radial::DeleteMatching(const char* tags) {
    int removed = 0;
    for (size_t i = 0; i < points_.size();) {
        if (points_[i]->HasTag(tags)) {
            points_.erase(points_.begin() + static_cast<long>(i));
            ++removed;
            redraw();
            Fl_Widget_Tracker self(this);
            do_callback();
            if (self.deleted()) return removed;
        } else {
            ++i;
        }
    }
    return removed != 0;
}

int Fl_Radial::Replace(std::unique_ptr<RadialDataPoint> p) {
    RadialDataPoint* found = p->tag.empty() ? Find(p->angle) : Find(p->tag.c_str());
    if (!found) {
        Add(std::move(p));
        return 1;
    }
    if (!(*found != *p)) return 0;
    found->Update(p->value);
    found->lineStyle = p->lineStyle;
    found->colour = p->colour;
    found->visible = p->visible;
    redraw();
    do_callback();
    return 1;
}

RadialDataPoint* Fl_Radial::Find(double angle) const {
    for (auto& p : points_)
        if (p->angle == angle) return p.get();
    return nullptr;
}

RadialDataPoint* Fl_Radial::Find(const char* tags) const {
    for (auto& p : points_)
        if (p->HasTag(tags)) return p.get();
    return nullptr;
}

RadialDataPoint* Fl_Radial::Selected() const {
    for (auto& p : points_)
        if (p->visible && p->selected) return p.get();
    return nullptr;
}

RadialDataPoint* Fl_Radial::Highlighted() const {
    for (auto& p : points_)
        if (p->visible && p->highlight) return p.get();
    return nullptr;
}

double Fl_Radial::GetSelectedValue() const {
    for (auto& p : points_)
        if (p->selected) return p->value;
    return 0;
}

void Fl_Radial::ClearSelected() {
    for (auto& p : points_) p->selected = 0;
}

void Fl_Radial::ComputeRange() {
    if (autoScale_) {
        std::vector<double> values;
        for (auto& p : points_) values.push_back(p->value);
        range_.Take(values, sticky_ != 0 && !fresh_);
        fresh_ = false;
    }
    double sum = 0, squares = 0;
    for (auto& p : points_) {
        sum += p->value;
        squares += p->value * p->value;
    }
    int n = Count();
    total_ = sum;
    mean_ = n ? sum / n : 0;
    variance_ = n ? squares / n - mean_ * mean_ : 0;
}

void Fl_Radial::Circle(int r, bool filled) {
    if (r <= 0) return;
    if (filled)
        fl_pie(origin_.x - r, origin_.y - r, 2 * r, 2 * r, 0, 360);
    else
        fl_arc(origin_.x - r, origin_.y - r, 2 * r, 2 * r, 0, 360);
}

void Fl_Radial::DrawSpoke(double angle, int length, int width, int style, Fl_Color colour) {
    double a = (angle - 90) * kDegree;
    int ex = static_cast<int>(origin_.x + length * std::cos(a));
    int ey = static_cast<int>(origin_.y + length * std::sin(a));
    if (width > 1 && (width & 1)) {
        // Wide spokes: from the full width inward, each narrower line
        // nearer the spoke's own colour.
        for (int w = width, k = 0; k < width / 2 + 1; ++k, w -= width / 2) {
            if (w < 1) w = 1;
            float weight = static_cast<float>(1.0 - static_cast<double>(w) / width + 0.5);
            weight = std::clamp(weight, 0.0f, 1.0f);
            fl_color(fl_color_average(colour, gridBackground_, weight));
            fl_line_style(style, w);
            fl_line(origin_.x, origin_.y, ex, ey);
        }
    } else {
        fl_color(colour);
        fl_line_style(style, width);
        fl_line(origin_.x, origin_.y, ex, ey);
    }
}

void Fl_Radial::DrawPoint(const RadialDataPoint& p, double angle, int length, bool faded) {
    Fl_Color c = p.highlight ? p.highlightColour : p.selected ? selection_color() : p.colour;
    if (faded) c = fl_darker(c);
    DrawSpoke(angle, length, p.lineWidth, p.lineStyle, c);
}

void Fl_Radial::DrawRange() {
    char top[64], bottom[64];
    snprintf(top, sizeof top, "%.1f", range_.maximum);
    snprintf(bottom, sizeof bottom, "%.1f", range_.minimum);
    int tw, th, bw, bh;
    fl_font(labelfont(), labelsize());
    MeasureText(top, tw, th);
    MeasureText(bottom, bw, bh);
    int w = std::max(tw, bw), X = x() + 5, Y = y() + 5;
    fl_color(fl_contrast(FL_BLACK, color()));
    fl_draw(top, X, Y, w, th, FL_ALIGN_CENTER);
    fl_line(X, Y + th + 1, X + w, Y + th + 1);
    if (range_.minimum != range_.maximum) fl_draw(bottom, X, Y + th + 3, w, bh, FL_ALIGN_CENTER);
}

void Fl_Radial::DrawGridBackground(int r) {
    if (lineWidth_ == 5) {
        fl_color(GetColor("brass"));
        Circle(r + 5, true);
    } else if (lineWidth_ == 0) {
        fl_color(GetColor("copper"));
        Circle(r, false);
        Circle(r + 5, false);
    }
    fl_color(gridBackground_);
    Circle(r, true);
}

void Fl_Radial::DrawGridLines(int r) {
    fl_color(gridLineColour_);
    Circle(r / 4, false);
    Circle(r / 2, false);
    Circle(3 * r / 4, false);
    Circle(r, false);
    for (int i = 0; i < gridRadii_; ++i) DrawSpoke(i * (360.0 / gridRadii_), r, 0, FL_SOLID, gridLineColour_);
}

void Fl_Radial::draw() {
    WidgetTreeGuard lock;
    Fl_Box::draw();
    Layout();
    int r = Radius();
    if (!points_.empty()) {
        ComputeRange();
        DrawRange();
    }
    if (r > 0) {
        if (grid_) DrawGridBackground(r);
        if (gridLines_) DrawGridLines(r);
        double span = range_.maximum - range_.minimum;
        if (span < 0) span = 0;
        const double step = points_.empty() ? 0 : 360.0 / static_cast<double>(points_.size());
        for (size_t i = 0; i < points_.size(); ++i) {
            RadialDataPoint& p = *points_[i];
            if (autoAngle_) p.angle = static_cast<double>(i) * step;
            if (!p.visible) continue;
            if (fadeValue_ && p.value < p.previous)
                DrawPoint(p, p.angle, SpokeLength(p.previous, range_.minimum, span, r, logScale_), true);
            DrawPoint(p, p.angle, SpokeLength(p.value, range_.minimum, span, r, logScale_), false);
        }
    } else if (autoAngle_ && !points_.empty()) {
        for (size_t i = 0; i < points_.size(); ++i) points_[i]->angle = static_cast<double>(i) * (360.0 / points_.size());
    }
    fl_line_style(0);
    turtle_.Draw(origin_);
}

double Fl_Radial::MouseAngle(int mx, int my) const {
    return std::atan2(-(mx - origin_.x), my - origin_.y) * 57.295827908797776 + 180;
}

void Fl_Radial::HighlightAt(int mx, int my) {
    if (points_.empty()) return;
    double a = MouseAngle(mx, my), near = 180.0 / static_cast<double>(points_.size());
    for (auto& p : points_) {
        if (!p->visible) continue;
        // Angles a turn apart are the same direction.
        double d = std::fmod(std::fabs(p->angle - a), 360.0);
        if (d > 180) d = 360 - d;
        if (d < near) {
            if (p->Highlight(1)) highlightChanged_ = 1;
        } else {
            p->Highlight(0);
        }
    }
}

void Fl_Radial::SelectionCallback() {
    if (!onSelect) return;
    if (motionSelection_) {
        if (!highlightChanged_) return;
        highlightChanged_ = 0;
    }
    onSelect();
}

int Fl_Radial::handle(int event) {
    Fl_Widget_Tracker self(this);
    switch (event) {
        case FL_PUSH:
            selectionButton_ = Fl::event_button();
            if (selectionButton_ == FL_LEFT_MOUSE) {
                RadialDataPoint* h = Highlighted();
                if (h && !h->selected) {
                    ClearSelected();
                    h->selected = 1;
                    redraw();
                    SelectionCallback();
                }
            } else if (selectionButton_ == FL_MIDDLE_MOUSE) {
                for (auto& p : points_) Debug("Angle %f", p->angle);
                SelectionCallback();
            } else if (selectionButton_ == FL_RIGHT_MOUSE) {
                SelectionCallback();
            } else {
                Debug("Unsupported button %d!", selectionButton_);
            }
            break;
        case FL_LEAVE:
            for (auto& p : points_) p->highlight = 0;
            break;
        case FL_MOVE:
            if (!points_.empty()) {
                HighlightAt(Fl::event_x(), Fl::event_y());
                if (motionSelection_) {
                    selectionButton_ = -1;
                    SelectionCallback();
                }
            }
            break;
        default:
            break;
    }
    if (self.deleted()) return 1;
    int used = Fl_Box::handle(event);
    // Moves reach the widget only when it asks for them.
    if (event == FL_ENTER || event == FL_MOVE || event == FL_PUSH) return 1;
    return used;
}

}  // namespace brennic
