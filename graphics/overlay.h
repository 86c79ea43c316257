// Overlay shapes: one mark drawn on top of a widget (a line, circle, arc,
// rectangle, text, point list, one of six point markers or a turtle
// drawing), configured from option-value words, reported back as text and
// drawn with FLTK's primitives. The Image widget keeps an ordered list of
// them.
//
// Shapes are drawn at the window coordinates they were configured with:
// their Mapping is the identity (except that a negative coordinate comes
// out one closer to zero, as the rounding of the transform gives).
//
// The kind is kept as the word the shape was made with ("rect", "+",
// "Line") and looked up in the kinds table at every draw. Names are the kind
// word, ":" and one process-wide counter that every constructed shape
// advances, also one whose configuration then fails.
#pragma once
#include <FL/Enumerations.H>
#include <tcl.h>

#include <memory>
#include <string>
#include <vector>

#include "core/keywords.h"
#include "graphics/geometry.h"

namespace brennic {

class Turtle;

// The point transform of a shape: (p + offset) x scale, rounded half up and
// truncated toward zero.
struct Mapping {
    TPoint offset;
    double xscale = 1.0;
    double yscale = 1.0;
    TPoint Forward(TPoint p) const;
};

// The kinds of shape (the row is the kind) and the 27 parameter names.
extern const char* const draw_kinds[];
extern const char* const draw_parameters[];
enum DrawKind {
    KIND_LINE, KIND_CIRCLE, KIND_ARC, KIND_RECTANGLE, KIND_TEXT, KIND_POLYLINE, KIND_POLYGON, KIND_BEZIER,
    KIND_PLUS, KIND_CROSS, KIND_POSITION, KIND_BOX, KIND_LOW, KIND_HIGH, KIND_DRAWING
};

// Pure helpers of the shape parameters (exposed for the unit tests).
// The points of a "x,y,x,y..." text: pairs by atoi; an odd last number is
// replaced by the point (0, 0); fewer than two numbers give none.
std::vector<TPoint> ParsePoints(const char* text);
// Every element of a ","-separated text made only of digits sets the size
// (the last one wins); `size` is left alone when none does.
void FontSizeFromText(const char* text, int& size);
// Whether any ","-separated word of `wanted` equals one of `tags` (case
// counts); an empty `tags` matches nothing.
bool TagsMatch(const char* tags, const char* wanted);

class DrawFunction {
public:
    // A shape of the kind word with the default parameters; takes the
    // counter's value for its name and advances the counter. Kind row
    // "drawing" (any spelling of it) gets a turtle.
    explicit DrawFunction(const char* kind);
    ~DrawFunction();
    DrawFunction(const DrawFunction&) = delete;
    DrawFunction& operator=(const DrawFunction&) = delete;

    // argv[0] names the shape in messages; option-value pairs follow. With
    // at most two words the parameter names are listed (TCL_OK). Pairs
    // before an error stay applied.
    int Configure(Tcl_Interp* interp, int argc, const char* const* argv);
    // argv[0] the shape name, then option words; the values are appended
    // to the interpreter result, one blank apart.
    int CGet(Tcl_Interp* interp, int argc, const char* const* argv);
    // Draws the shape inside an FLTK draw.
    void Draw();

    const char* GetName() const { return name_.c_str(); }
    const char* GetKind() const { return kind_.c_str(); }
    const char* GetTagList() const { return tags_.c_str(); }
    // Null matches every shape.
    bool HasTag(const char* tags) const { return !tags || TagsMatch(tags_.c_str(), tags); }
    double DistanceTo(TPoint p) const;
    void Hide() { state_ = 0; }
    void Show() { state_ = 1; }
    int IsVisible() const { return state_; }
    TPoint At() const { return at_; }
    const std::vector<TPoint>& Points() const { return points_; }
    int GetWidth() const { return width_; }
    int GetSize() const { return size_; }
    int GetFontSize() const { return fontSize_; }
    bool IsDirty() const { return dirty_ != 0; }
    Turtle* GetTurtle() const { return turtle_.get(); }

    // The process-wide counter behind the names.
    static int Counter();

private:
    struct Pen {
        Fl_Color color;
        int width;
        int style;
    };
    int Apply(int row, const char* value);
    void Value(int row, std::string& out) const;
    static void Select(const Pen& pen);
    void Circle(const Pen& pen, TPoint c, int r) const;
    void Marker(int kind, const Pen& pen, TPoint c, int s) const;
    void Glyph(int kind, TPoint c) const;
    void PointList(int kind, const Pen& pen, const std::vector<TPoint>& points) const;
    void Text(TPoint at) const;

    std::string kind_;
    std::string name_;
    int state_ = 1;
    int blink_ = 0;
    double start_ = 0.0;
    double end_ = 360.0;
    TRect bbox_;
    TPoint at_;
    TPoint to_;
    std::vector<TPoint> points_;
    int width_ = 1;
    int fill_ = 0;
    int rounded_ = 0;
    Fl_Color color_;
    Fl_Color fillColor_;
    Fl_Color foreground_;
    Fl_Color background_;
    Fl_Color borderColor_;
    int borderWidth_ = 0;
    Fl_Font font_;
    int fontSize_ = 10;
    int size_ = 4;
    std::string text_;
    Mapping mapping_;
    std::string tags_;
    int penStyle_;
    std::string data_;
    std::unique_ptr<Turtle> turtle_;
    int dirty_ = 0;
    int alignment_ = 0;
};

}  // namespace brennic
