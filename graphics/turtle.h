// The turtle: a small picture interpreter with a memory of what it drew.
//
// A Turtle evaluates turtle programs (the language is in turtlecmd.cpp),
// records every element it draws as a display item in turtle coordinates,
// and draws the recorded items on request inside an FLTK draw, at any
// offset. Evaluating never draws; drawing never evaluates.
//
// Turtle coordinates are integer pixels, y growing downward. The heading is
// in degrees: 0 points up (toward smaller y), it grows clockwise and stays
// in [0, 360).
//
// An owner (a drawing widget, a button face, a plot overlay) embeds one
// Turtle by value and uses it like this:
//
//   Turtle turtle{0, 0};
//   turtle.SetBounds(TRect(-(cw >> 1), -(ch >> 1), cw, ch));   // client size
//   turtle.SetDrawing(text);  turtle.Eval(text);               // per program
//   turtle.Draw(TPoint(cx + (cw >> 1), cy + (ch >> 1)));        // in draw()
//
// Runs accumulate: every Eval continues from the display list and state the
// earlier runs left, so a program meant to replace the picture starts with
// "cs".
//
// The class needs no interpreter: problems in a program become lines of the
// package's debug output, never errors. Runaway programs are bounded: nested
// repetition stops at kMaxNesting levels, one evaluation runs at most
// kWorkLimit command words, the display list holds at most kMaxItems items
// and the state stack kMaxStates states; numbers that are not finite read as
// 0 and coordinates are held to +-kCoordinateLimit.
#pragma once
#include <FL/Enumerations.H>

#include <memory>
#include <string>
#include <vector>

#include "core/command.h"
#include "graphics/geometry.h"
#include "images/photo.h"

namespace brennic {

class Turtle;

// Numbers of turtle programs, read as atof and atoi read them (a text that
// is no number is 0, none too), except that NaN and infinity read as 0 and
// values are held to the type's range instead of overflowing.
double TurtleNumber(const char* text);
float TurtleFloat(const char* text);
int TurtleInt(const char* text);
// A coordinate, size or radius held to +-Turtle::kCoordinateLimit,
// truncated toward zero (NaN gives 0).
int TurtleCoordinate(double v);
float TurtleRadius(float v);

// A list of owned elements used as a stack: Push appends, Pop takes the last
// one off and hands it to the caller (none when empty). Indexes count from
// the bottom, the oldest element.
template <class T> class VectorStack {
public:
    void Push(std::unique_ptr<T> item) { items_.push_back(std::move(item)); }
    std::unique_ptr<T> Pop() {
        if (items_.empty()) return nullptr;
        std::unique_ptr<T> top = std::move(items_.back());
        items_.pop_back();
        return top;
    }
    int GetItemsInContainer() const { return static_cast<int>(items_.size()); }
    T* GetEntry(int i) const {
        return i >= 0 && i < GetItemsInContainer() ? items_[static_cast<size_t>(i)].get() : nullptr;
    }
    void Flush() { items_.clear(); }

private:
    std::vector<std::unique_ptr<T>> items_;
};

// A program variable: name and value, both owned copies (none is stored as
// the empty text).
class Variable {
public:
    Variable(const char* name, const char* value) : name_(name ? name : ""), value_(value ? value : "") {}
    const char* Name() const { return name_.c_str(); }
    const char* Value() const { return value_.c_str(); }
    // The name compared with a text, case-sensitively.
    bool operator==(const char* text) const { return text && name_ == text; }
    // Replaces the value.
    Variable& operator=(const char* value) {
        value_ = value ? value : "";
        return *this;
    }

private:
    std::string name_;
    std::string value_;
};

// Everything Push saves and Pop restores. A state is a plain value: copying
// it copies its tag and its variables.
struct TurtleState {
    int x = 0;
    int y = 0;
    float heading = 0.0f;
    int penDown = 1;
    Fl_Color penColor = 0;
    Fl_Color fillColor = 0;
    Fl_Font font = 0;
    int fontSize = 10;
    int lineWidth = 1;
    int lineStyle = 0;
    int fill = 0;
    int shown = 1;
    Fl_Align alignment = 0;
    int boundsOn = 0;
    TRect bounds;
    std::string tag;
    std::vector<Variable> variables;
};

// The root of the display list. Every item remembers the turtle position,
// pen colour and pen when it was made, and carries a tag text: its type
// name, the turtle's tag (when there is one) and its number in the list,
// comma-separated ("line,roof,5").
class DisplayItem {
public:
    enum ItemType { TEXT = 0, LINE = 1, CIRCLE = 2, ARC = 3, RECTANGLE = 4, IMAGE = 5, POINT = 6 };
    // The type names, indexed by item type.
    static const char* const type_names[7];

    // Origin, colour and tag from the turtle's current state.
    DisplayItem(Turtle* owner, ItemType type, int width, int style);
    virtual ~DisplayItem() = default;
    DisplayItem(const DisplayItem&) = delete;
    DisplayItem& operator=(const DisplayItem&) = delete;

    // Draws the item at offset + its coordinates (inside an FLTK draw).
    virtual void Draw(TPoint offset) = 0;
    // One debug line: "Item %s at %d,%d with tags %s".
    virtual void DisplayData() const;

    // Whether the pattern selects the item: no pattern, an item without tag
    // and "all" (any case) always do; otherwise a comma-separated piece of
    // the pattern must occur in the tag (case-sensitive). An empty pattern
    // selects nothing.
    int HasTag(const char* pattern) const;
    // The same with the pattern already split (a multi-string list).
    int HasTagPieces(const char* pieces) const;
    // Appends a comma and the formatted text to the tag.
    void AddTag(const char* format, ...) BRENNIC_PRINTF(2, 3);
    const char* TagList() const { return tag_.c_str(); }

    void Hide() { visible_ = 0; }
    void Show() { visible_ = 1; }
    int IsVisible() const { return visible_; }
    TPoint GetOrigin() const { return origin_; }
    void SetOrigin(TPoint p) { origin_ = p; }
    ItemType GetItemType() const { return type_; }
    Turtle* GetWidget() const { return owner_; }
    Fl_Color GetPenColor() const { return color_; }
    int GetWidth() const { return width_; }
    int GetStyle() const { return style_; }

protected:
    Turtle* owner_;
    ItemType type_;
    int visible_ = 1;
    TPoint origin_;
    Fl_Color color_;
    int width_;
    int style_;
    std::string tag_;
};

class TextItem : public DisplayItem {
public:
    // The text as given (quotes already trimmed by the caller).
    TextItem(Turtle* owner, const char* text);
    void Draw(TPoint offset) override;
    // The size of the text in the item's font, "@" drawn literally.
    void Extent(int& w, int& h) const;
    const char* GetText() const { return text_.c_str(); }
    Fl_Font GetFont() const { return font_; }
    int GetFontSize() const { return fontSize_; }
    Fl_Color GetFillColor() const { return fillColor_; }
    Fl_Align GetAlignment() const { return alignment_; }

private:
    Fl_Font font_;
    int fontSize_;
    Fl_Color fillColor_;
    std::string text_;
    Fl_Align alignment_;
};

class LineItem : public DisplayItem {
public:
    // From the turtle's position to the end, with the turtle's line width
    // and style as the line's own pen.
    LineItem(Turtle* owner, TPoint start, TPoint end);
    void Draw(TPoint offset) override;
    // "Line from %d,%d to %d,%d with tags %s".
    void DisplayData() const override;
    TPoint GetEnd() const { return end_; }
    int GetLineStyle() const { return lineStyle_; }
    int GetLineWidth() const { return lineWidth_; }

private:
    TPoint end_;
    int lineStyle_;
    int lineWidth_;
};

class CircleItem : public DisplayItem {
public:
    CircleItem(Turtle* owner, float radius);
    void Draw(TPoint offset) override;
    float GetRadius() const { return radius_; }
    int IsFilled() const { return fill_; }
    Fl_Color GetFillColor() const { return fillColor_; }

private:
    float radius_;
    int fill_;
    Fl_Color fillColor_;
};

class ArcItem : public DisplayItem {
public:
    // The angles are FLTK's: degrees counter-clockwise from three o'clock.
    ArcItem(Turtle* owner, float radius, float start, float end);
    void Draw(TPoint offset) override;
    float GetRadius() const { return radius_; }
    float GetStart() const { return start_; }
    float GetEnd() const { return end_; }
    int IsFilled() const { return fill_; }
    Fl_Color GetFillColor() const { return fillColor_; }

private:
    float radius_;
    int fill_;
    float start_;
    float end_;
    Fl_Color fillColor_;
};

class RectItem : public DisplayItem {
public:
    // The top-left corner at the turtle.
    RectItem(Turtle* owner, int w, int h);
    void Draw(TPoint offset) override;
    TPoint GetSize() const { return size_; }
    int IsFilled() const { return fill_; }
    Fl_Color GetFillColor() const { return fillColor_; }

private:
    TPoint size_;
    int fill_;
    Fl_Color fillColor_;
};

class ImageItem : public DisplayItem {
public:
    // Loads the file (an image that cannot be read leaves the item empty:
    // it draws nothing).
    ImageItem(Turtle* owner, const char* file);
    void Draw(TPoint offset) override;
    Fl_Photo& GetPhoto() { return photo_; }

private:
    Fl_Photo photo_;
};

class PointItem : public DisplayItem {
public:
    explicit PointItem(Turtle* owner);
    void Draw(TPoint offset) override;
};

class Turtle : public TurtleState {
public:
    static constexpr int kMaxNesting = 64;            // repeat and random levels
    static constexpr long kWorkLimit = 1000000;       // command words per Eval
    static constexpr int kMaxItems = 200000;          // display items
    static constexpr int kMaxStates = 10000;          // pushed states
    static constexpr int kCoordinateLimit = 1000000;  // |x|, |y|, sizes, radii
    static constexpr int kMaxPenWidth = 1000;         // line widths: 0 .. this
    static constexpr int kMaxFontSize = 1000;         // font sizes: 1 .. this

    // Position and home (x, y), heading 0, bounds off, trace off, enabled,
    // then Reset.
    Turtle(int x = 0, int y = 0);
    ~Turtle();
    Turtle(const Turtle&) = delete;
    Turtle& operator=(const Turtle&) = delete;

    // ---- What owners use ------------------------------------------------
    // Stores the bounds and turns wrapping on; nothing recorded moves.
    void SetBounds(const TRect& r);
    // Home and the current position become the point.
    void SetOrigin(TPoint p);
    // Stores the program text (it is not evaluated).
    void SetDrawing(const char* program);
    const char* GetDrawing() const { return program_.c_str(); }
    // Evaluates a program on top of the earlier runs; always 0.
    int Eval(const char* program);
    // Draws the visible items in list order at offset + their coordinates,
    // then, when the turtle is shown, the red cross at offset + home +
    // position; leaves FLTK's default line style.
    void Draw(TPoint offset);
    void Enable(int flag) { enabled_ = flag; }
    int IsEnabled() const { return enabled_; }

    // ---- State --------------------------------------------------------------
    TPoint GetHome() const { return home_; }
    int ItemCount() const { return static_cast<int>(items_.size()); }
    DisplayItem* GetItem(int i) const {
        return i >= 0 && i < ItemCount() ? items_[static_cast<size_t>(i)].get() : nullptr;
    }
    int StackDepth() const { return stack_.GetItemsInContainer(); }
    const TurtleState* StackEntry(int i) const { return stack_.GetEntry(i); }
    int IsTracing() const { return trace_; }
    void SetTrace(int flag) { trace_ = flag; }
    // The seed of the generator behind the random command (process-wide).
    static void SeedRandom(unsigned seed);

    // ---- Operations of the language -----------------------------------------
    // Pen down, black pen, clear fill, shown, solid, width 1, no fill,
    // alignment 0, helvetica 10, no tag; the display list and the stack are
    // emptied. Position, heading, home, bounds, variables, trace and enabled
    // stay.
    void Reset();
    // Empties the display list, goes home with heading 0 and the pen down,
    // then Reset.
    void Cs();
    void Push();
    void Pop();
    // Wraps the position into the bounds while they are on.
    void CheckLocation();
    // Current state first, then the pushed states from the bottom; none.
    Variable* FindVariable(const char* name);
    void AddVariable(const char* name, const char* value);
    // Takes the variable out of the current state's list (one that only a
    // pushed state holds stays).
    void DeleteVariable(Variable* v);

    void Fw(const char* distance);
    void Bk(const char* distance);
    void Pl(const char* distance, const char* angle);
    void Rt(const char* angle);
    void Lt(const char* angle);
    void SetH(const char* text);
    void SetPos(const char* x, const char* y);
    void SetX(const char* text);
    void SetY(const char* text);
    void Home();
    // The drawline command: a line to the target whatever the pen.
    void Dl(const char* x, const char* y);

    // Item makers. Each appends to the display list (all but DrawLine and
    // Text only with the pen down).
    void DrawLine(int x0, int y0, int x1, int y1);
    void Circle(const char* radius);
    void Ar(const char* radius, const char* start, const char* end);
    void Rc(const char* w, const char* h);
    void Text(const char* text);
    void Image(const char* file);
    void Pt();

    void HideItems(const char* pattern);
    void ShowItems(const char* pattern);
    void DeleteItems(const char* pattern);
    void ListItems(const char* pattern);
    void ShowHelp();

    // Positions for setx, sety, setpos and drawline: the position keywords
    // of the bounds, alone or with an operator tail, or a value relative to
    // the current coordinate.
    int SetXPosition(const char* text);
    int SetYPosition(const char* text);

    // Runs the body count times with this turtle; Rd replaces every "%n"
    // word by a random number from 0 to n and runs the result. Both return 0.
    int Repeat(int count, const char* body);
    int Rd(const char* program);

    // The heading kept in [0, 360).
    static float ClampH(float h);
    // fl_color and fl_line_style of the pen, the colour through TurtleColor.
    void SelectObject(const TPen& pen) const;
    // The colour, or its inactive variant while the turtle is disabled.
    Fl_Color TurtleColor(Fl_Color c) const;

    // Comment mode (the comment command toggles it).
    int InComment() const { return comment_; }
    void ToggleComment() { comment_ = !comment_; }

private:
    // The parsed form of a program text: its words, and the command each
    // word names literally (-1 for none).
    struct Program {
        std::string source;
        char* list = nullptr;  // the words, a multi-string list
        std::vector<const char*> words;
        std::vector<signed char> rows;
        Program() = default;
        Program(const Program&) = delete;
        Program& operator=(const Program&) = delete;
        ~Program();
    };
    struct Frame;
    static std::unique_ptr<Program> Parse(const char* text);
    // One evaluation of a parsed program (the loop of Eval).
    void Run(const Program& program);
    // Word i of the frame's program after variable substitution; a missing
    // word writes the parameter message and reads as "".
    const char* Parm(const Frame& frame, int i);
    // Whether another level of nesting may run (writes the limit message).
    bool EnterNesting();
    // Appends a made item (nothing past the item limit) and numbers its tag.
    void Append(std::unique_ptr<DisplayItem> item);
    template <class Visit> void ForMatching(const char* pattern, Visit visit);

    TPoint home_;
    std::vector<std::unique_ptr<DisplayItem>> items_;
    VectorStack<TurtleState> stack_;
    std::string program_;
    int comment_ = 0;
    int trace_ = 0;
    int enabled_ = 1;

    // Evaluation in progress (one per turtle at a time).
    bool evaluating_ = false;
    int depth_ = 0;
    long work_ = 0;
    bool stopped_ = false;
    bool nestingReported_ = false;
    bool itemsReported_ = false;
    bool statesReported_ = false;
    std::unique_ptr<Program> cache_;  // the last top-level program, parsed
};

}  // namespace brennic
