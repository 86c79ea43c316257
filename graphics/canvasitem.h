// Canvas items: what the ten item types share. An item has a type code, a
// name, state bits, its geometry (origin, extent, vertices, rotation,
// scale), the colours and line styles of its normal, active and disabled
// states, a line width, tags and bindings; it answers the 24 options every
// type has, reads numbers absolute or relative to the current value, takes
// its defaults from the option database, maps its vertices to the canvas and
// the window, tests hits, and runs its binding of an event.
//
// Three frames: item coordinates (the stored vertices), canvas coordinates
// (a vertex times the scale plus the origin) and window coordinates (canvas
// coordinates plus the canvas widget's position and a border of 2).
//
// Besides the hit test itself every item tells the canvas where a hit can
// hold (HitShape) and where its drawing can paint (PaintBounds), both in
// canvas coordinates, so that the canvas looks at the items near the
// pointer and repaints only the part of the widget an item covered.
#pragma once
#include <tcl.h>

#include <FL/Enumerations.H>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/containers.h"
#include "core/keywords.h"

namespace brennic {

class Event;
class EventHandler;
class WidgetBase;

namespace canvas {

struct Point {
    float x = 0;
    float y = 0;
    Point() = default;
    Point(float x, float y) : x(x), y(y) {}
    Point operator+(const Point& p) const { return Point(x + p.x, y + p.y); }
    Point operator-(const Point& p) const { return Point(x - p.x, y - p.y); }
    Point operator*(const Point& p) const { return Point(x * p.x, y * p.y); }
};

// Four ints built from (x, y, width, height); the edges are inside.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    Rect() = default;
    Rect(int x, int y, int w, int h) : left(x), top(y), right(x + w), bottom(y + h) {}
    bool Contains(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
};

// A box of canvas coordinates, edges included; empty when nothing is in it.
struct Bounds {
    double left = 0, top = 0, right = -1, bottom = -1;
    bool everywhere = false;  // no box can be given: anywhere
    static Bounds Box(double l, double t, double r, double b);
    static Bounds All();
    bool Empty() const;
    Bounds& Grow(double d);
    Bounds& Join(const Bounds& other);
};

// Where the hit test of an item can hold, in canvas coordinates: nowhere, a
// box, or the infinite line through two points.
struct HitShape {
    enum Kind { NONE, BOX, LINE } kind = NONE;
    Bounds box;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Type codes (their order is the type-name table's).
enum ItemType {
    ITEM_CIRCLE = 0,
    ITEM_TRIANGLE = 1,
    ITEM_QUADRANGLE = 2,
    ITEM_LINE = 3,
    ITEM_IMAGE = 4,
    ITEM_ARC = 5,
    ITEM_RECTANGLE = 6,
    ITEM_TEXT = 7,
    ITEM_POINT = 8,
    ITEM_CURVE = 9
};

// State bits.
enum ItemState {
    STATE_NORMAL = 0x01,
    STATE_ACTIVE = 0x02,
    STATE_DISABLED = 0x04,
    STATE_HIDDEN = 0x08,
    STATE_REDRAW = 0x10
};

// The row of a type word (whole alias, ignoring case), or -1 (none too).
int GetItemType(const char* word);
// The name of a type code, "unknown" outside the table.
const char* GetItemTypeName(int code);
// The bits of a state text: words split at ",", unknown words add nothing.
int GetItemState(const char* text);
// The names of the normal, active, disabled and hidden bits joined by ",".
std::string GetItemStateName(int state);

// Reads a number into `value`: a leading digit sets it; "+", "-", "*", "/"
// and "%" act on it with the rest of the text; any other text is an option
// database key whose value (when it is not 0) becomes the operand or, after
// another first character, the value. Empty text, a remainder by an operand
// that truncates to 0 and a division by 0 leave the value as it was; the
// result is never NaN from an operation. Returns the value.
float GetNewValue(float& value, const char* text);
// A pair "a,b" (each read with the current coordinate as its base) or one
// word for both; any other count leaves both unchanged.
Point GetValueList(const char* text, float& x, float& y);
// Words of a text split at any of the separators; runs of separators and
// leading ones count as one.
std::vector<std::string> SplitWords(const char* text, const char* separators);
// A float held to the int range (NaN gives 0), truncated toward zero.
int ClampToInt(double v);
// A window coordinate held to what X11 can draw.
int ClampToWindow(double v);

// The keyword table of the common options.
KeywordTable CommonItemOptions();

class Item {
public:
    // The defaults are read while the name is still empty (the type's
    // constructor sets its name afterwards).
    Item(int type, WidgetBase* owner, const char* name = nullptr);
    virtual ~Item();
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    // ---- Virtual operations -----------------------------------------------
    virtual void DrawItem() = 0;
    // The box test: the window point less vertex 0 inside the (unscaled) extent.
    virtual int IsInside(Point windowPoint);
    virtual void SaveItem(FILE*) {}
    virtual void PrintItem(void*) {}
    // 3 handled, 4 not an option of the item, 1 bad value, 0 no value.
    virtual int SetValue(const char* name, const char* value);
    // The value's text, or none when the name is no option of the item.
    virtual const char* GetValue(const char* name);
    // Whether a corner of this item's box lies in the other's box.
    virtual int Intersects(Item* other);
    // Where IsInside can hold (the box test's box by default).
    virtual HitShape GetHitShape();
    // Where DrawItem can paint, in canvas coordinates (anywhere by default).
    virtual Bounds PaintBounds();
    // The item's own option table, none when it has none.
    virtual KeywordTable OwnOptions() const { return nullptr; }

    // ---- Options ------------------------------------------------------------
    // The words after the item name: pairs of "-option value"; none lists
    // the options. Messages name the item and the word as given.
    int Configure(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);
    int CGet(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);
    int ListOptions(Tcl_Interp* interp);

    // ---- Coordinates --------------------------------------------------------
    float X(Point p) const { return p.x * xScale_ + origin_.x; }
    float Y(Point p) const { return p.y * yScale_ + origin_.y; }
    int X(int i) const { return ClampToInt(X(Get(i))); }
    int Y(int i) const { return ClampToInt(Y(Get(i))); }
    Point Location(Point p) const { return Point(X(p), Y(p)); }
    Point Location(int i) const { return Location(Get(i)); }
    int WindowX(int i) const { return ClampToWindow(static_cast<double>(X(i)) + ClientX()); }
    int WindowY(int i) const { return ClampToWindow(static_cast<double>(Y(i)) + ClientY()); }
    float WindowX(Point p) const { return p.x + static_cast<float>(ClientX()); }
    float WindowY(Point p) const { return p.y + static_cast<float>(ClientY()); }
    Point WindowLocation(Point p) const { return Point(WindowX(p), WindowY(p)); }
    float CanvasX(Point p) const { return p.x - static_cast<float>(ClientX()); }
    float CanvasY(Point p) const { return p.y - static_cast<float>(ClientY()); }
    Point CanvasLocation(Point p) const { return Point(CanvasX(p), CanvasY(p)); }
    static float Length(Point p);
    int Width() const { return ClampToInt(extent_.x); }
    int Height() const { return ClampToInt(extent_.y); }
    // The canvas widget's position plus the border, and its size less twice
    // the border (0 without a widget).
    int ClientX() const;
    int ClientY() const;
    int ClientWidth() const;
    int ClientHeight() const;

    // ---- Vertices -------------------------------------------------------------
    void Add(Point p) { vertices_.push_back(p); }
    void Add(float x, float y) { vertices_.push_back(Point(x, y)); }
    Point Get(int i) const { return HasPoint(i) ? vertices_[static_cast<size_t>(i)] : Point(); }
    float GetX(int i) const { return Get(i).x; }
    float GetY(int i) const { return Get(i).y; }
    bool HasPoint(int i) const { return i >= 0 && static_cast<size_t>(i) < vertices_.size(); }
    void Set(int i, Point p) {
        if (HasPoint(i)) vertices_[static_cast<size_t>(i)] = p;
    }
    void SetX(int i, float v) {
        if (HasPoint(i)) vertices_[static_cast<size_t>(i)].x = v;
    }
    void SetY(int i, float v) {
        if (HasPoint(i)) vertices_[static_cast<size_t>(i)].y = v;
    }
    int GetPointsInContainer() const { return static_cast<int>(vertices_.size()); }
    void SetOrigin(Point p) { origin_ = p; }
    Point GetOrigin() const { return origin_; }
    Point GetExtent() const { return extent_; }
    void SetExtent(Point p) { extent_ = p; }
    Point GetScale() const { return Point(xScale_, yScale_); }
    float GetRotation() const { return rotation_; }

    // ---- Plain accessors --------------------------------------------------------
    const char* GetName() const { return name_.c_str(); }
    operator const char*() const { return name_.c_str(); }
    bool operator==(const char* text) const { return text && name_ == text; }
    void SetName(const std::string& name) { name_ = name; }
    int GetType() const { return type_; }
    // The canvas's stacking number of the item (larger lies above).
    uint64_t StackKey() const { return stackKey_; }
    void SetStackKey(uint64_t key) { stackKey_ = key; }
    WidgetBase* GetWidget() const { return owner_; }
    // The binding table, made on first use when `create`.
    HashList<EventHandler>* GetBindings(bool create = false);
    int GetBindingsInContainer() const;
    int GetTagsInContainer() const { return static_cast<int>(tags_.size()); }
    // Whether any word of the ","-separated text equals one of the tags
    // (case counts); none is false.
    bool HasTag(const char* words) const;

    // ---- States -------------------------------------------------------------------
    int GetState() const { return state_; }
    void ActivateItem() { state_ |= STATE_ACTIVE | STATE_REDRAW; }
    void DeactivateItem() { state_ = (state_ & ~STATE_ACTIVE) | STATE_REDRAW; }
    void DisableItem() { state_ |= STATE_DISABLED | STATE_REDRAW; }
    void EnableItem() { state_ = (state_ & ~STATE_DISABLED) | STATE_REDRAW; }
    void HideItem() { state_ |= STATE_HIDDEN; }
    void ShowItem() { state_ = (state_ & ~STATE_HIDDEN) | STATE_REDRAW; }
    void InvalidateItem() { state_ |= STATE_REDRAW; }
    void ClearRedraw() { state_ &= ~STATE_REDRAW; }
    bool NeedsRedraw() const { return state_ & STATE_REDRAW; }
    bool IsHidden() const { return state_ & STATE_HIDDEN; }
    bool IsVisible() const { return !IsHidden(); }
    bool IsDisabled() const { return state_ & STATE_DISABLED; }
    bool IsActive() const { return (state_ & STATE_ACTIVE) && !(state_ & (STATE_HIDDEN | STATE_DISABLED)); }
    bool IsNormal() const {
        return (state_ & STATE_NORMAL) && !(state_ & (STATE_ACTIVE | STATE_HIDDEN | STATE_DISABLED));
    }

    // ---- Drawing helpers ------------------------------------------------------------
    // Colour (fill or line), style and width of the state; width -1 is the
    // item's own.
    void SelectDrawingStyle(int fill, int width);
    static void RestoreDefaultStyle();
    Fl_Color StateFillColor() const;
    Fl_Color StateLineColor() const;
    int GetLineWidth() const { return lineWidth_; }

    // ---- Hit helpers --------------------------------------------------------------
    // The point no farther from any of the first n vertices than the
    // shortest edge of the n-gon is long.
    int IsInsidePolygon(Point windowPoint, int n);
    // The extent becomes the size of the box of the first n vertices; the height.
    float FindBoundingBox(int n);

    // ---- Events -----------------------------------------------------------------------
    // Runs the binding of the event's first bound name with %U the item's
    // name; true when a binding ran. Errors in the script are not reported.
    bool HandleEvent(Event* event);

    // The option-database default of an option (aliases split at "," and
    // ":"), or the literal: the last found of seven keys under "CanvasItem".
    std::string GetDefaultOption(const char* option, const char* literal) const;

protected:
    // The value buffer: the text is copied, never used as a format.
    const char* Answer(const std::string& text);
    const char* AnswerFloat(double v);
    const char* AnswerPair(double a, double b);
    // The vertex list as "x,y" elements of a Tcl list.
    const char* AnswerVertices();
    std::string value_;

    Point origin_;
    Point extent_;
    float rotation_ = 0;
    float xScale_ = 1, yScale_ = 1;
    Fl_Color color_ = FL_BLACK;
    Fl_Color fillColor_ = FL_WHITE;
    Fl_Color activeColor_ = FL_RED;
    Fl_Color disabledColor_ = FL_GRAY;
    Fl_Color activeFillColor_ = FL_WHITE;
    Fl_Color disabledFillColor_ = FL_GRAY;
    int lineStyle_ = 0, activeLineStyle_ = 0, disabledLineStyle_ = 0;
    int lineWidth_ = 0;

private:
    int SetVertex(const char* value);
    int SetVertexList(const char* value);

    int type_;
    std::string name_;
    int state_ = STATE_NORMAL | STATE_REDRAW;
    std::vector<Point> vertices_;
    std::vector<std::string> tags_;
    HashList<EventHandler>* bindings_ = nullptr;
    WidgetBase* owner_;
    int border_ = 2;
    uint64_t stackKey_ = 0;
};

}  // namespace canvas
}  // namespace brennic
