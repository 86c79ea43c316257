// Overlay shapes: parameters, their text forms and drawing.
#include "graphics/overlay.h"

#include <FL/fl_draw.H>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/command.h"
#include "core/dstrings.h"
#include "core/listutil.h"
#include "core/message.h"
#include "events/values.h"
#include "graphics/turtle.h"

namespace brennic {

// The row a spelling is found in is compared with the KIND_ constants, so the order here must stay
// in step with them. Commas separate the spellings of one kind: "rect" and "rectangle" both find
// the same row.
const char* const draw_kinds[] = {"line",     "circle", "arc",        "rectangle,rect", "text",
                                  "polyline", "polygon", "bezier",    "plus,+",         "cross,x",
                                  "position,o", "box,square", "low,l", "high,h",        "drawing",
                                  ""};

// Row order must match enum Parameter below, because the row found for an option is passed
// straight to Apply and Value as the case to run.
const char* const draw_parameters[] = {
    "at,from,origin,center", "to", "color", "fill,filled", "width,w", "size,radius,r", "fillcolor",
    "foreground,fg", "background,bg", "font", "points", "start,begin", "end", "bbox", "rounded", "text", "name",
    "tag,tags", "borderwidth,bd", "bordercolor,bc", "state,active,enabled,visible", "penstyle", "blink", "x", "y",
    "data", "alignment,align,justify", ""};

namespace {

// A new parameter needs its entry at the same position in draw_parameters and a case in both Apply
// and Value. Inserting it in only one of the two lists shifts the meaning of every later option.
enum Parameter {
    P_AT, P_TO, P_COLOR, P_FILL, P_WIDTH, P_SIZE, P_FILLCOLOR, P_FOREGROUND, P_BACKGROUND, P_FONT, P_POINTS,
    P_START, P_END, P_BBOX, P_ROUNDED, P_TEXT, P_NAME, P_TAGS, P_BORDERWIDTH, P_BORDERCOLOR, P_STATE,
    P_PENSTYLE, P_BLINK, P_X, P_Y, P_DATA, P_ALIGNMENT
};

// Shared by shapes of every kind and only counted up here, so the number in a generated name is
// not given out again when a shape is deleted.
int counter = 0;

// The elements of a text split on "," by the package's list splitter.
std::vector<std::string> Words(const char* text) {
    std::vector<std::string> words;
    // The list comes back as strings laid end to end, closed by an empty one, in a block the
    // caller has to free. The words are copied out before that, and a null text is split as an
    // empty one.
    char* list = Split(text ? text : "", ",");
    if (!list) return words;
    for (const char* p = list; *p; p += strlen(p) + 1) words.emplace_back(p);
    free(list);
    return words;
}

// True for an empty string as well, but Words stops at the first empty element and so never hands
// one in. A sign or a decimal point makes the word fail.
bool AllDigits(const std::string& s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Text that does not start with a number gives 0, as null does.
double RealValue(const char* text) { return text ? atof(text) : 0.0; }

// "%g " of a number, "%d " of an integer, the boolean name and a blank.
std::string Number(double v) { return FormatText("%g ", v); }
std::string Integer(int v) { return FormatText("%d ", v); }
std::string Boolean(int v) { return std::string(BooleanName(v)) + " "; }

// X11 draws with 16-bit coordinates: points far outside are held inside.
int Screen(long v) { return v < -30000 ? -30000 : v > 30000 ? 30000 : static_cast<int>(v); }

}  // namespace

// ---- Pure helpers -------------------------------------------------------------

std::vector<TPoint> ParsePoints(const char* text) {
    // Fewer than two words give an empty list, which Draw takes as nothing to draw.
    std::vector<TPoint> points;
    std::vector<std::string> words = Words(text);
    if (words.size() < 2) return points;
    // Words are taken in pairs, and a last word without a partner becomes the point 0,0. So
    // "1,2,3" gives (1,2) and (0,0).
    for (size_t i = 0; i < words.size(); i += 2) {
        if (i + 1 < words.size())
            points.emplace_back(IntegerValue(words[i].c_str()), IntegerValue(words[i + 1].c_str()));
        else
            points.emplace_back(0, 0);
    }
    return points;
}

// The last word made only of digits wins, and without one size keeps its value. "helv,12" sets 12,
// while "helv" alone leaves the earlier size standing.
void FontSizeFromText(const char* text, int& size) {
    for (const std::string& w : Words(text))
        if (AllDigits(w)) size = IntegerValue(w.c_str());
}

// One word in common is enough, compared exactly and with case. A shape without tags matches
// nothing, whatever is wanted.
bool TagsMatch(const char* tags, const char* wanted) {
    if (!tags || !*tags || !wanted) return false;
    std::vector<std::string> mine = Words(tags);
    for (const std::string& w : Words(wanted))
        for (const std::string& t : mine)
            if (w == t) return true;
    return false;
}

TPoint Mapping::Forward(TPoint p) const {
    // The offset is added before scaling, so it counts in unscaled units. With x 10, offset 3 and
    // scale 2 the sum is 26.5, which is cut to 26; the added half rounds positive results to the
    // nearest pixel.
    double x = (static_cast<double>(p.x) + offset.x) * xscale + 0.5;
    double y = (static_cast<double>(p.y) + offset.y) * yscale + 0.5;
    // Converting a double outside the int range is undefined in C++, so the value is held at the
    // limits before the cast.
    auto hold = [](double v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(std::trunc(v)); };
    return TPoint(hold(x), hold(y));
}

// ---- The shape ----------------------------------------------------------------

int DrawFunction::Counter() { return counter; }

DrawFunction::DrawFunction(const char* kind)
    : kind_(kind ? kind : ""),
      color_(GetColor("black")),
      fillColor_(GetColor("black")),
      foreground_(GetColor("black")),
      background_(GetColor("clear")),
      borderColor_(GetColor("clear")),
      font_(GetFont("helv")),
      penStyle_(GetLineStyle("dash")) {
    // The kind is kept as the caller spelled it, so the first shape made as "rect" is named
    // "rect:0". The counter moves on for every kind, not separately for each.
    name_ = kind_ + ":" + std::to_string(counter++);
    // Every spelling of the drawing kind gets its turtle.
    if (FindOption(kind_.c_str(), draw_kinds) == KIND_DRAWING) turtle_ = std::make_unique<Turtle>(0, 0);
}

DrawFunction::~DrawFunction() = default;

// Returns 1 when the row has a case and 0 otherwise. The value must not be null, since several
// cases copy it into a string or scan it. Cases that set dirty_ make the next Draw of a drawing
// shape run its data again; the other settings are simply read at the next Draw.
int DrawFunction::Apply(int row, const char* value) {
    switch (row) {
    case P_AT: at_ = TPoint(value); dirty_ = 1; break;
    case P_TO: to_ = TPoint(value); break;
    case P_COLOR: color_ = GetColor(value); break;
    case P_FILL: fill_ = BoolValue(value); break;
    case P_WIDTH: width_ = IntegerValue(value); break;
    case P_SIZE: size_ = IntegerValue(value); break;
    case P_FILLCOLOR: fillColor_ = GetColor(value); break;
    case P_FOREGROUND: foreground_ = GetColor(value); break;
    case P_BACKGROUND: background_ = GetColor(value); break;
    case P_FONT:
        // The same text carries both size and font, so it is read twice. A font given without a
        // size keeps the current fontSize_.
        FontSizeFromText(value, fontSize_);
        font_ = GetFont(value);
        break;
    case P_POINTS: points_ = ParsePoints(value); break;
    case P_START: start_ = RealValue(value); break;
    case P_END: end_ = RealValue(value); break;
    case P_BBOX: {
        int l = 0, t = 0, r = 0, b = 0;
        // One number that can be read is enough to replace the whole box, with the rest set to 0:
        // "5 6" gives 5 6 0 0. Text without a leading number leaves the old box alone.
        if (sscanf(value, "%d%d%d%d", &l, &t, &r, &b) >= 1) {
            bbox_.left = l;
            bbox_.top = t;
            bbox_.right = r;
            bbox_.bottom = b;
        }
        break;
    }
    case P_ROUNDED: rounded_ = BoolValue(value); break;
    case P_TEXT: text_ = value; break;
    // Accepted without an error, but the name given by the constructor stays.
    case P_NAME: break;
    case P_TAGS: tags_ = value; break;
    case P_BORDERWIDTH: borderWidth_ = IntegerValue(value); break;
    case P_BORDERCOLOR: borderColor_ = GetColor(value); break;
    case P_STATE: state_ = BoolValue(value); break;
    case P_PENSTYLE:
        penStyle_ = GetLineStyle(value);
        // Any style but solid forces the width to 1, so option order matters: a width given after
        // the pen style holds, one given before it is lost.
        if (penStyle_ != GetLineStyle("solid")) width_ = 1;
        break;
    case P_BLINK: blink_ = BoolValue(value); break;
    // The x and y options change one half of the same point that "at" sets as a whole.
    case P_X: at_.x = IntegerValue(value); dirty_ = 1; break;
    case P_Y: at_.y = IntegerValue(value); dirty_ = 1; break;
    case P_DATA: data_ = value; dirty_ = 1; break;
    case P_ALIGNMENT: alignment_ = GetAlignment(value); dirty_ = 1; break;
    default: return 0;
    }
    return 1;
}

// Replaces whatever out held, and an unknown row leaves it empty. Most numeric forms end in a
// blank, so a width of 3 reads "3 ", but x and y come without one.
void DrawFunction::Value(int row, std::string& out) const {
    switch (row) {
    case P_AT: out = FormatText("%d %d ", at_.x, at_.y); break;
    case P_TO: out = FormatText("%d %d ", to_.x, to_.y); break;
    case P_COLOR: out = GetColorName(color_); break;
    case P_FILL: out = Boolean(fill_); break;
    case P_WIDTH: out = Integer(width_); break;
    case P_SIZE: out = Integer(size_); break;
    case P_FILLCOLOR: out = GetColorName(fillColor_); break;
    case P_FOREGROUND: out = GetColorName(foreground_); break;
    case P_BACKGROUND: out = GetColorName(background_); break;
    case P_FONT: out = GetFontName(font_); break;
    case P_POINTS: {
        // One element: the count, then the pairs as a sub-list.
        Tcl_Obj* pairs = Tcl_NewListObj(0, nullptr);
        for (const TPoint& p : points_) {
            Tcl_Obj* xy[2] = {Tcl_NewIntObj(p.x), Tcl_NewIntObj(p.y)};
            Tcl_ListObjAppendElement(nullptr, pairs, Tcl_NewListObj(2, xy));
        }
        // For the points (1,2) and (3,4) the inner list is 2 {{1 2} {3 4}}. Wrapping it in a list
        // of one element adds the outer braces, so the result still counts as a single element
        // when it is joined to other values.
        Tcl_Obj* both[2] = {Tcl_NewIntObj(static_cast<int>(points_.size())), pairs};
        Tcl_Obj* value = Tcl_NewListObj(2, both);
        Tcl_Obj* element = Tcl_NewListObj(1, &value);
        // New Tcl objects start with no references, so one is taken here and dropped below to free
        // the whole nested list. The string belongs to the object and has to be copied into out
        // before the release.
        Tcl_IncrRefCount(element);
        out = Tcl_GetString(element);
        Tcl_DecrRefCount(element);
        break;
    }
    case P_START: out = Number(start_); break;
    case P_END: out = Number(end_); break;
    case P_BBOX: out = FormatText("%d %d %d %d ", bbox_.left, bbox_.top, bbox_.right, bbox_.bottom); break;
    case P_ROUNDED: out = Boolean(rounded_); break;
    case P_TEXT: out = text_; break;
    case P_NAME: out = name_; break;
    case P_TAGS: out = tags_; break;
    case P_BORDERWIDTH: out = Integer(borderWidth_); break;
    case P_BORDERCOLOR: out = GetColorName(borderColor_); break;
    case P_STATE: out = Boolean(state_); break;
    case P_PENSTYLE: out = Integer(penStyle_); break;
    case P_BLINK: out = Boolean(blink_); break;
    case P_X: out = FormatText("%d", at_.x); break;
    case P_Y: out = FormatText("%d", at_.y); break;
    case P_DATA: out = data_; break;
    case P_ALIGNMENT: out = GetAlignmentName(static_cast<Fl_Align>(alignment_)); break;
    default: out.clear(); break;
    }
}

// argv[0] only serves the messages; the option pairs start at argv[1]. Pairs are applied as they
// are read, so when a later one fails the earlier ones stay in force.
int DrawFunction::Configure(Tcl_Interp* interp, int argc, const char* const* argv) {
    if (argc <= 2) return ListOptions(interp, argv[0], draw_parameters);
    for (int i = 1; i < argc; i += 2) {
        const char* word = argv[i];
        // Tested before the dash, so a last word without a value is reported as such even when it
        // is not an option at all.
        if (i + 1 >= argc) return ErrorMessage(interp, MSG_OPTION_NEEDS_VALUE, argv[0], word);
        if (word[0] != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], word);
        int row = FindOption(word + 1, draw_parameters);
        if (row < 0) return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, argv[0], word);
        Apply(row, argv[i + 1]);
    }
    return TCL_OK;
}

// Takes any number of options and collects their values in the order asked. One bad word ends the
// call with an error in place of the values gathered so far.
int DrawFunction::CGet(Tcl_Interp* interp, int argc, const char* const* argv) {
    if (argc <= 1) return ListOptions(interp, argv[0], draw_parameters);
    DynamicString values;
    std::string value;
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        if (word[0] != '-') return Error(interp, "%s : Error in command format at %s!", argv[0], word);
        int row = FindOption(word + 1, draw_parameters);
        if (row < 0) return Error(interp, "%s : Option %s is not supported!", argv[0], word);
        Value(row, value);
        values.AddString(value.c_str());
    }
    return values.AppendResult(interp);
}

double DrawFunction::DistanceTo(TPoint p) const {
    // Measured to the unmapped at_ point for every kind, so a line's far end or a circle's radius
    // does not count. From (13,14) to a shape at (10,10) it is 5. The operands become doubles
    // first, so the subtraction cannot overflow an int.
    return std::hypot(static_cast<double>(p.x) - at_.x, static_cast<double>(p.y) - at_.y);
}

// ---- Drawing ----------------------------------------------------------------------

void DrawFunction::Select(const Pen& pen) {
    // FLTK wants the colour set before the line style, as on some platforms setting the colour
    // afterwards loses the style.
    fl_color(pen.color);
    fl_line_style(pen.style, pen.width < 0 ? 0 : pen.width > 1000 ? 1000 : pen.width, nullptr);
}

void DrawFunction::Circle(const Pen& pen, TPoint c, int r) const {
    Select(pen);
    // Leaves after the pen is selected, so the caller's pen is current even when no circle is
    // drawn.
    if (r <= 0) return;
    // X11 draws arcs with 16-bit sizes: a larger circle shows as one whose
    // visible part is the same around a centre on the screen.
    const long radius = r > 16000 ? 16000 : r;
    const long cx = Screen(c.x), cy = Screen(c.y);
    // The integer form of fl_arc takes the enclosing box, not the centre: centre (50,40) with
    // radius 10 becomes a 20 by 20 box at (40,30).
    fl_arc(static_cast<int>(cx - radius), static_cast<int>(cy - radius), static_cast<int>(2 * radius),
           static_cast<int>(2 * radius), 0.0, 360.0);
    // A radius of 1 has no inside, as the pie would shrink to size 0.
    if (!fill_ || radius <= 1) return;
    // The inside in the fill colour, one pie of radius r - 1.
    Select(Pen{fillColor_, 1, 0});
    const long f = radius - 1;
    fl_pie(static_cast<int>(cx - f), static_cast<int>(cy - f), static_cast<int>(2 * f), static_cast<int>(2 * f), 0.0,
           360.0);
}

// s is the reach from the centre, so a box of size 5 has sides of 10. Each line end passes through
// Screen on its own, which means a marker far off the window can lose its proportions.
void DrawFunction::Marker(int kind, const Pen& pen, TPoint c, int s) const {
    long x = c.x, y = c.y;
    auto line = [](long x0, long y0, long x1, long y1) { fl_line(Screen(x0), Screen(y0), Screen(x1), Screen(y1)); };
    auto cross = [&](long d) {
        line(x - d, y - d, x + d, y + d);
        line(x - d, y + d, x + d, y - d);
    };
    switch (kind) {
    case KIND_PLUS:
        Select(pen);
        line(x - s, y, x + s, y);
        line(x, y - s, x, y + s);
        break;
    case KIND_CROSS:
        Select(pen);
        cross(s);
        break;
    case KIND_POSITION:
        Circle(pen, c, s);
        break;
    case KIND_BOX:
        Select(pen);
        line(x - s, y - s, x + s, y - s);
        line(x + s, y - s, x + s, y + s);
        line(x + s, y + s, x - s, y + s);
        line(x - s, y + s, x - s, y - s);
        break;
    case KIND_LOW:
    case KIND_HIGH:
        Glyph(kind, c);
        Circle(pen, c, s);
        // Glyph chooses its own pens and Circle may end on the fill colour, so the pen has to be
        // selected again before the cross.
        Select(pen);
        // The cosine is about 0.92, so a size of 10 gives 9.2, cut to 9 pixels along each axis.
        cross(static_cast<long>(std::trunc(s * cos(0.39269875))));
        break;
    default:
        break;
    }
}

// The letter has a fixed size and sits 8 to 24 pixels above the point, whatever the marker's size.
// It takes color_ rather than the caller's pen, so the border pass draws it in the same colour as
// the main pass.
void DrawFunction::Glyph(int kind, TPoint c) const {
    long x = c.x, y = c.y;
    auto line = [](long x0, long y0, long x1, long y1) { fl_line(Screen(x0), Screen(y0), Screen(x1), Screen(y1)); };
    if (kind == KIND_LOW) {
        Select(Pen{color_, 4, 0});
        line(x - 4, y - 22, x - 4, y - 10);
        // The heavy stems are done; the thinner pen draws the remaining strokes and serifs.
        Select(Pen{color_, 2, 0});
        line(x - 8, y - 8, x + 8, y - 8);
        line(x - 8, y - 24, x, y - 24);
        line(x + 8, y - 8, x + 8, y - 13);
        line(x + 8, y - 13, x + 6, y - 10);
    } else {
        Select(Pen{color_, 4, 0});
        line(x - 6, y - 22, x - 6, y - 10);
        line(x + 6, y - 22, x + 6, y - 10);
        Select(Pen{color_, 2, 0});
        line(x - 6, y - 16, x + 6, y - 16);
        line(x - 10, y - 24, x - 2, y - 24);
        line(x + 2, y - 24, x + 10, y - 24);
        line(x - 10, y - 8, x - 2, y - 8);
        line(x + 2, y - 8, x + 10, y - 8);
    }
}

void DrawFunction::PointList(int kind, const Pen& pen, const std::vector<TPoint>& p) const {
    Select(pen);
    if (kind == KIND_POLYLINE) {
        if (p.size() < 2) return;
        fl_begin_line();
        for (const TPoint& q : p) fl_vertex(Screen(q.x), Screen(q.y));
        fl_end_line();
    } else if (kind == KIND_POLYGON) {
        if (p.size() < 2) return;
        // The area is filled with the pen's colour whether or not fill_ is set, and no outline is
        // drawn.
        fl_begin_complex_polygon();
        for (const TPoint& q : p) fl_vertex(Screen(q.x), Screen(q.y));
        fl_end_complex_polygon();
    } else if (kind == KIND_BEZIER) {
        // A curve needs four control points: it runs from the first to the fourth, pulled towards
        // the two between. Points after the fourth are ignored.
        if (p.size() < 4) return;
        fl_begin_line();
        fl_curve(Screen(p[0].x), Screen(p[0].y), Screen(p[1].x), Screen(p[1].y), Screen(p[2].x), Screen(p[2].y),
                 Screen(p[3].x), Screen(p[3].y));
        fl_end_line();
    }
}

void DrawFunction::Text(TPoint at) const {
    if (text_.empty()) return;
    // The font must be current before fl_measure, which measures with it.
    fl_font(font_, fontSize_ < 1 ? 1 : fontSize_ > 1000 ? 1000 : fontSize_);
    // A width of 0 going in tells fl_measure not to wrap; both values then come back as the size
    // of the text.
    int w = 0, h = 0;
    fl_measure(text_.c_str(), w, h, 1);
    if (background_ != GetColor("clear")) {
        fl_color(background_);
        // fl_draw puts the baseline at at.y, so the background reaches upwards from there: text 14
        // high at y 50 gets a box from 36 to 50.
        fl_rectf(Screen(at.x), Screen(static_cast<long>(at.y) - h), w, h);
    }
    fl_color(foreground_);
    fl_draw(text_.c_str(), Screen(at.x), Screen(at.y));
}

void DrawFunction::Draw() {
    TPoint at = mapping_.Forward(at_);
    // The border is the same outline drawn first with a wider pen, so borderWidth_ shows on each
    // side once the main pen covers the middle. Width 3 with border 2 gives 7.
    const long borderPen = 2L * borderWidth_ + width_;
    const Pen border{borderColor_, static_cast<int>(borderPen < 0 ? 0 : borderPen > 1000 ? 1000 : borderPen), penStyle_};
    const Pen main{color_, width_, penStyle_};
    // Returning here needs no reset of the line style, since no pen has been selected yet.
    if (!state_) return;
    const bool bordered = borderWidth_ != 0;
    int kind = FindOption(kind_.c_str(), draw_kinds);
    switch (kind) {
    case KIND_LINE: {
        TPoint to = mapping_.Forward(to_);
        // Border first, then main on top; a null entry stands for the border pass when there is
        // none.
        for (const Pen* pen : {bordered ? &border : nullptr, &main}) {
            if (!pen) continue;
            Select(*pen);
            fl_line(Screen(at.x), Screen(at.y), Screen(to.x), Screen(to.y));
        }
        break;
    }
    case KIND_CIRCLE:
        if (bordered) Circle(border, at, size_);
        Circle(main, at, size_);
        break;
    case KIND_ARC:
        for (const Pen* pen : {bordered ? &border : nullptr, &main}) {
            if (!pen) continue;
            Select(*pen);
            fl_begin_line();
            // The floating-point form of fl_arc takes centre and radius and adds points to the
            // open path, hence the begin and end around it. Only the centre is mapped: size_ is
            // used in pixels, unscaled.
            fl_arc(static_cast<double>(Screen(at.x)), static_cast<double>(Screen(at.y)),
                   static_cast<double>(Screen(size_)), start_, end_);
            fl_end_line();
        }
        break;
    case KIND_RECTANGLE: {
        // The second point gives the width and height.
        TPoint to = mapping_.Forward(to_);
        Select(main);
        // A width or height of zero or less draws nothing.
        if (to.x <= 0 || to.y <= 0) break;
        int w = Screen(to.x), h = Screen(to.y);
        if (fill_)
            fl_rectf(Screen(at.x), Screen(at.y), w, h);
        else
            fl_rect(Screen(at.x), Screen(at.y), w, h);
        break;
    }
    case KIND_TEXT:
        Text(at);
        break;
    case KIND_POLYLINE:
    case KIND_POLYGON:
    case KIND_BEZIER: {
        if (points_.empty()) break;
        // Mapped into a copy, so points_ keeps its unscaled values and repeated drawing does not
        // add up the scale.
        std::vector<TPoint> mapped;
        mapped.reserve(points_.size());
        for (const TPoint& p : points_) mapped.push_back(mapping_.Forward(p));
        if (bordered) PointList(kind, border, mapped);
        PointList(kind, main, mapped);
        break;
    }
    case KIND_PLUS:
    case KIND_CROSS:
    case KIND_POSITION:
    case KIND_BOX:
    case KIND_LOW:
    case KIND_HIGH: {
        // The border marker also reaches further out, so the border shows at the line ends too:
        // size 5 with border 2 is drawn at 7.
        long bs = static_cast<long>(size_) + borderWidth_;
        if (bordered) Marker(kind, border, at, static_cast<int>(bs > INT_MAX ? INT_MAX : bs < INT_MIN ? INT_MIN : bs));
        Marker(kind, main, at, size_);
        break;
    }
    case KIND_DRAWING:
        if (!turtle_) break;
        // The data runs only after a change that set dirty_; other redraws reuse what the turtle
        // already holds.
        if (dirty_) {
            // A fresh run: the earlier picture goes and the turtle starts home.
            turtle_->Cs();
            turtle_->Eval(data_.c_str());
            dirty_ = 0;
        }
        turtle_->Draw(at);
        break;
    default:
        break;
    }
    // FLTK keeps the line style between calls, so the default is put back or whatever is drawn
    // next would inherit this shape's pen.
    fl_line_style(0);
}

}  // namespace brennic
