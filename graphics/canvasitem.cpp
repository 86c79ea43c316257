// The canvas item model: common options, numbers, states, tags, defaults,
// coordinates, hit tests and item events.
#include "graphics/canvasitem.h"

#include <FL/Fl_Widget.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "core/applicat.h"
#include "core/message.h"
#include "core/optiondb.h"
#include "core/widget.h"
#include "events/bind.h"
#include "events/event.h"
#include "events/values.h"

namespace brennic {
namespace canvas {

namespace {

// Implements what canvas items have in common: option values and their defaults, hit tests, tags,
// script bindings and drawing style. Configure hands each option and its text to SetValue, where
// many numbers pass through GetNewValue and so can be replaced or adjusted relative to the present
// value. CGet goes the other way through GetValue, whose answers share one text buffer per item.
// Colours and line styles are stored once per state and chosen only when drawing. The name tables
// end in an empty string, and their order has to match the codes that index them.
const char* const item_type_names[] = {"circle", "triangle", "quadrangle", "line", "image",
                                       "arc",    "rectangle", "text",      "point", "curve", ""};

// The position of a name is its bit number in the state mask: "disabled" is at position 2 and
// stands for the value 4.
const char* const item_state_names[] = {"normal", "active", "disabled", "hidden", ""};

// Each value is the position of its name in common_options, because SetValue and GetValue switch
// on the index FindOption returns: "color" is at position 4, as is OPT_COLOR. A new option has to
// go into both lists at the same place.
enum CommonOption {
    OPT_ORIGIN,
    OPT_ROTATE,
    OPT_SCALE,
    OPT_TRANSLATE,
    OPT_COLOR,
    OPT_FILLCOLOR,
    OPT_LINESTYLE,
    OPT_LINEWIDTH,
    OPT_TAG,
    OPT_ACTIVEFILLCOLOR,
    OPT_DISABLEDFILLCOLOR,
    OPT_ACTIVECOLOR,
    OPT_DISABLEDCOLOR,
    OPT_ACTIVELINESTYLE,
    OPT_DISABLEDLINESTYLE,
    OPT_STATE,
    OPT_TRANSFORM,
    OPT_X,
    OPT_Y,
    OPT_VERTEX,
    OPT_VERTEXLIST,
    OPT_EXTENT,
    OPT_WIDTH,
    OPT_HEIGHT
};

const char* const common_options[] = {
    "origin",           "rotate",          "scale",          "translate",     "color",
    "fillcolor",        "linestyle",       "linewidth",      "tag",           "activefillcolor",
    "disabledfillcolor", "activecolor",    "disabledcolor",  "activelinestyle", "disabledlinestyle",
    "state",            "transform",       "x",              "y",             "vertex",
    "vertexlist",       "extent",          "w,width",        "h,height",      ""};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A float truncated to a 64-bit integer, held to its range (NaN gives 0).
long long TruncateWide(double v) {
    if (std::isnan(v)) return 0;
    // The limits lie just inside the 64-bit range, as converting a double outside it is undefined.
    if (v >= 9.2e18) return LLONG_MAX;
    if (v <= -9.2e18) return LLONG_MIN;
    return static_cast<long long>(v);
}

// A decimal index as strtol reads it, held to the int range.
int IndexValue(const char* text) {
    errno = 0;
    // Text without leading digits gives 0, and strtol itself holds larger numbers to the range of
    // long. The tests below matter where long is wider than int.
    long v = std::strtol(text, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

std::string FormatFloat(double v) {
    char buffer[64];
    // snprintf returns the length the whole text needs even when the buffer is too small, and the
    // larger string below is sized from that.
    int n = std::snprintf(buffer, sizeof buffer, "%f", v);
    if (n >= 0 && static_cast<size_t>(n) < sizeof buffer) return buffer;
    // A float's "%f" needs at most 48 characters, but never cut it.
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(&big[0], big.size(), "%f", v);
    big.resize(static_cast<size_t>(n));
    return big;
}

std::string TclList(const std::vector<std::string>& words) {
    Tcl_DString list;
    Tcl_DStringInit(&list);
    // Tcl quotes a word where needed, so a tag with a space in it stays one element of the list.
    for (const std::string& w : words) Tcl_DStringAppendElement(&list, w.c_str());
    // Copied before the free below, which releases the text the DString holds.
    std::string out(Tcl_DStringValue(&list), static_cast<size_t>(Tcl_DStringLength(&list)));
    Tcl_DStringFree(&list);
    return out;
}

}  // namespace

// ---- Free functions -------------------------------------------------------------

Bounds Bounds::Box(double l, double t, double r, double b) {
    // The corners may come in any order: Box(10, 5, 2, 8) gives left 2, top 5, right 10, bottom 8.
    Bounds out;
    out.left = std::min(l, r);
    out.right = std::max(l, r);
    out.top = std::min(t, b);
    out.bottom = std::max(t, b);
    // With a NaN, std::min and std::max depend on the order of their arguments, so a partly valid
    // box is not kept.
    if (std::isnan(l) || std::isnan(r) || std::isnan(t) || std::isnan(b)) out = Bounds();
    return out;
}

Bounds Bounds::All() {
    Bounds out;
    out.everywhere = true;
    return out;
}

// Equal edges are not empty: a box from 3 to 3 still holds that line. The negated comparison makes
// NaN edges count as empty.
bool Bounds::Empty() const { return !everywhere && !(left <= right && top <= bottom); }

Bounds& Bounds::Grow(double d) {
    // An empty box has to stay empty: one with left 1 and right 0 would turn into 0 to 1 when
    // grown by 1.
    if (!Empty() && !everywhere) {
        left -= d;
        top -= d;
        right += d;
        bottom += d;
    }
    return *this;
}

// Gives the smallest box around both, gap included: 0 to 4 joined with 10 to 12 gives 0 to 12. An
// empty box adds nothing, and a box that is everywhere absorbs the other.
Bounds& Bounds::Join(const Bounds& other) {
    if (other.everywhere || everywhere) {
        everywhere = true;
    } else if (Empty()) {
        *this = other;
    } else if (!other.Empty()) {
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
    return *this;
}

// The result is the code that GetItemTypeName turns back into a word; a null word gives -1.
int GetItemType(const char* word) {
    if (!word) return -1;
    return FindOption(word, item_type_names);
}

const char* GetItemTypeName(int code) {
    if (code < 0 || code > ITEM_CURVE) return "unknown";
    return item_type_names[code];
}

// Combines the comma-separated names into a mask: "active,disabled" gives 2 + 4 = 6. Unknown names
// are skipped, and a null or empty text gives 0, which is not the bit of "normal".
int GetItemState(const char* text) {
    int state = 0;
    for (const std::string& word : SplitWords(text, ",")) {
        int i = FindOption(word.c_str(), item_state_names);
        if (i >= 0) state |= 1 << i;
    }
    return state;
}

// Names come out in table order, not in the order they were set, and a mask of 0 gives an empty
// text.
std::string GetItemStateName(int state) {
    std::string out;
    for (int i = 0; i < 4; ++i) {
        if (!(state & (1 << i))) continue;
        if (!out.empty()) out += ',';
        out += item_state_names[i];
    }
    return out;
}

// A run of separators counts as one, so there are no empty words: ",a,,b" split at commas gives
// "a" and "b". Null text gives an empty list.
std::vector<std::string> SplitWords(const char* text, const char* separators) {
    std::vector<std::string> words;
    if (!text) return words;
    const char* p = text;
    // The test for the end has to come before strchr in the skipping loop, because strchr also
    // finds the terminating zero of the separators and would carry the loop past the end of the
    // text.
    while (*p) {
        while (*p && std::strchr(separators, *p)) ++p;
        if (!*p) break;
        const char* start = p;
        while (*p && !std::strchr(separators, *p)) ++p;
        words.emplace_back(start, static_cast<size_t>(p - start));
    }
    return words;
}

int ClampToInt(double v) {
    if (std::isnan(v)) return 0;
    // The range is tested first because converting a double outside it to int is undefined.
    if (v >= 2147483647.0) return INT_MAX;
    if (v <= -2147483648.0) return INT_MIN;
    return static_cast<int>(v);
}

int ClampToWindow(double v) {
    // X11 keeps coordinates in 16 bits; FLTK adds offsets of its own.
    const double limit = 16000.0;
    // NaN fails both comparisons below, so it needs a case of its own.
    if (std::isnan(v)) return 0;
    if (v > limit) return static_cast<int>(limit);
    if (v < -limit) return static_cast<int>(-limit);
    return static_cast<int>(v);
}

// Changes the value in place and returns it. A text starting with a digit replaces the value, and
// an operator followed by a number adjusts it: from 10, "7" gives 7, "*3" gives 30 and "-5" gives
// 5. A leading minus is thus a subtraction, not a sign.
float GetNewValue(float& value, const char* text) {
    // An empty text holds no number and no operator.
    if (!text || !*text) return value;
    if (IsDigit(text[0])) {
        value = static_cast<float>(std::atof(text));
        return value;
    }
    double operand;
    // A minus after the operator is the operand's sign: from 10, "+-4" gives 6.
    if (IsDigit(text[1]) || text[1] == '-') {
        operand = std::atof(text + 1);
    } else {
        operand = GetOptionFloat(text);
        // An operand of 0 from this lookup leaves the value alone, before any operator is applied.
        if (operand == 0.0) return value;
    }
    switch (text[0]) {
    case '+':
        value = static_cast<float>(value + operand);
        break;
    case '-':
        value = static_cast<float>(value - operand);
        break;
    case '*':
        value = static_cast<float>(value * operand);
        break;
    case '/':
        // No quotient by 0: the value stays.
        if (operand != 0.0) value = static_cast<float>(value / operand);
        break;
    case '%': {
        // The remainder is taken on whole numbers: 17.9 with "%5" becomes 17 % 5 = 2.
        long long a = TruncateWide(value), b = TruncateWide(operand);
        // No remainder by 0, and none that overflows.
        if (b == 0 || (a == LLONG_MIN && b == -1)) break;
        value = static_cast<float>(a % b);
        break;
    }
    default:
        // The first character is neither a digit nor an operator, so the whole text is looked up
        // and replaces the value.
        value = static_cast<float>(GetOptionFloat(text));
        break;
    }
    return value;
}

// Updates x and y in place and returns them as a point. With one word, y takes the new x rather
// than being adjusted itself: (2, 8) with "+3" becomes (5, 5). With two words each is adjusted on
// its own: "+3,+1" gives (5, 9). Any other number of words changes nothing.
Point GetValueList(const char* text, float& x, float& y) {
    std::vector<std::string> words = SplitWords(text, ",");
    if (words.size() == 1) {
        GetNewValue(x, words[0].c_str());
        y = x;
    } else if (words.size() == 2) {
        GetNewValue(x, words[0].c_str());
        GetNewValue(y, words[1].c_str());
    }
    return Point(x, y);
}

KeywordTable CommonItemOptions() { return common_options; }

// ---- Item ---------------------------------------------------------------------------

namespace {

// The colour of a default's text. The literal defaults are the same for
// every item: they are turned into colours once.
Fl_Color DefaultColor(const std::string& text, const char* literal) {
    // A text that differs from the literal is converted on each call, so only the few built-in
    // names enter the static map.
    if (text != literal) return GetColor(text.c_str());
    static std::unordered_map<std::string, Fl_Color> literals;
    auto found = literals.find(text);
    if (found != literals.end()) return found->second;
    Fl_Color c = GetColor(literal);
    literals.emplace(text, c);
    return c;
}

int DefaultLineStyle(const std::string& text) {
    static const int solid = GetLineStyle("solid");
    return text == "solid" ? solid : GetLineStyle(text.c_str());
}

}  // namespace

Item::Item(int type, WidgetBase* owner, const char* name) : type_(type), name_(name ? name : ""), owner_(owner) {
    // GetDefaultOption builds its keys from the type, name and owner, which the initializer list
    // has set by now.
    rotation_ = static_cast<float>(std::atof(GetDefaultOption("rotation", "0.0").c_str()));
    color_ = DefaultColor(GetDefaultOption("color", "black"), "black");
    fillColor_ = DefaultColor(GetDefaultOption("fillcolor", "white"), "white");
    // The database key is "activelinecolor", while Configure and CGet know this colour as
    // "activecolor".
    activeColor_ = DefaultColor(GetDefaultOption("activelinecolor", "red"), "red");
    disabledColor_ = DefaultColor(GetDefaultOption("disabledcolor", "gray"), "gray");
    activeFillColor_ = DefaultColor(GetDefaultOption("activefillcolor", "white"), "white");
    disabledFillColor_ = DefaultColor(GetDefaultOption("disabledfillcolor", "gray"), "gray");
    lineStyle_ = DefaultLineStyle(GetDefaultOption("linestyle", "solid"));
    activeLineStyle_ = DefaultLineStyle(GetDefaultOption("activelinestyle", "solid"));
    disabledLineStyle_ = DefaultLineStyle(GetDefaultOption("disabledlinestyle", "solid"));
    lineWidth_ = std::atoi(GetDefaultOption("linewidth", "0").c_str());
}

Item::~Item() {
    // The list exists only if GetBindings was once called with true.
    if (bindings_) DeleteEventBindings(bindings_);
}

std::string Item::GetDefaultOption(const char* option, const char* literal) const {
    // An empty database holds no key: the common case costs nothing.
    HashList<OptionEntry>* database = GetOptionDatabase();
    if (!database || database->GetItemsInContainer() == 0) return literal;
    const std::string S = GetApplicationString("separator");
    const std::string A = GetApplicationString("name");
    const std::string T = GetItemTypeName(type_);
    const std::string N = name_;
    const std::string P = owner_ ? owner_->GetName() : "";
    const std::string base = "CanvasItem";
    // Ordered so that a later match replaces an earlier one. With "." as separator and "app" as
    // application name, a value for "CanvasItem.circle.color" wins over "CanvasItem.app.color",
    // and one given with the owner's name wins over both. Reordering the list changes which
    // default applies.
    const std::string prefixes[7] = {
        base, base + S + A, base + S + T, base + S + A + S + T, base + S + T + S + N, base + S + P,
        base + S + A + S + P,
    };
    std::string found = literal;
    for (const std::string& prefix : prefixes) {
        for (const std::string& alias : SplitWords(option, ",:")) {
            // The key is looked up as one name: a key holding the database's
            // own alias separators cannot be asked for.
            std::string key = prefix + S + alias;
            if (key.find_first_of(",:") != std::string::npos) continue;
            if (const char* value = GetOptionString(key.c_str())) {
                found = value;
                // Leaves the loop over aliases only: the first alias found wins within a prefix,
                // and the later prefixes are still tried.
                break;
            }
        }
    }
    return found;
}

// ---- Geometry -----------------------------------------------------------------------

float Item::Length(Point p) { return std::sqrt(p.x * p.x + p.y * p.y); }

// The left edge of the drawing area in window coordinates. Without a widget just the border
// remains, and the width and height below become 0.
int Item::ClientX() const {
    Fl_Widget* w = owner_ ? owner_->GetWidget() : nullptr;
    return w ? w->x() + border_ : border_;
}

int Item::ClientY() const {
    Fl_Widget* w = owner_ ? owner_->GetWidget() : nullptr;
    return w ? w->y() + border_ : border_;
}

int Item::ClientWidth() const {
    Fl_Widget* w = owner_ ? owner_->GetWidget() : nullptr;
    // The border is taken off on both sides, so a widget narrower than two borders gives a
    // negative width.
    return w ? w->w() - 2 * border_ : 0;
}

int Item::ClientHeight() const {
    Fl_Widget* w = owner_ ? owner_->GetWidget() : nullptr;
    return w ? w->h() - 2 * border_ : 0;
}

// The box starts at the first vertex and spans extent_, all edges included. A negative extent
// holds no point.
int Item::IsInside(Point windowPoint) {
    Point c = CanvasLocation(windowPoint);
    float rx = c.x - static_cast<float>(X(0)), ry = c.y - static_cast<float>(Y(0));
    return rx >= 0 && rx <= extent_.x && ry >= 0 && ry <= extent_.y;
}

// The hit index offers an item only in the cells its shape reaches, so the shape has to contain
// each point the hit test accepts. This one uses the same vertex and extent as IsInside.
HitShape Item::GetHitShape() {
    HitShape s;
    // Written as a negated test so that a NaN extent is turned away along with a negative one.
    if (!(extent_.x >= 0 && extent_.y >= 0)) return s;
    s.kind = HitShape::BOX;
    s.box = Bounds::Box(X(0), Y(0), static_cast<double>(X(0)) + extent_.x, static_cast<double>(Y(0)) + extent_.y);
    if (s.box.Empty()) s.kind = HitShape::NONE;
    return s;
}

// Nothing is known here about where an item paints, so it claims everything: it lands in every
// cell of a grid, and joining its bounds makes a repaint area unlimited.
Bounds Item::PaintBounds() { return Bounds::All(); }

int Item::Intersects(Item* other) {
    if (!other) return 0;
    // Tests this item's four corners against the other's box, edges included, so a corner that
    // just touches counts. The sums are 64-bit because a position plus a size can leave the int
    // range.
    long long l = other->X(0), t = other->Y(0);
    long long r = l + other->Width(), b = t + other->Height();
    long long x0 = X(0), y0 = Y(0), x1 = x0 + Width(), y1 = y0 + Height();
    auto in = [&](long long x, long long y) { return l <= x && x <= r && t <= y && y <= b; };
    return in(x0, y0) || in(x1, y0) || in(x1, y1) || in(x0, y1);
}

// Accepts a point whose distance to the farthest vertex is at most the shortest side. In a square
// of side 10 the centre lies about 7.07 from each corner and is accepted.
int Item::IsInsidePolygon(Point windowPoint, int n) {
    if (n <= 0) return 0;
    Point c = CanvasLocation(windowPoint);
    float farthest = 0;
    float shortest = INFINITY;
    for (int i = 0; i < n; ++i) {
        // The remainder joins the last vertex to the first, so the closing side is measured too.
        Point a = Location(i), b = Location((i + 1) % n);
        shortest = std::min(shortest, Length(b - a));
        farthest = std::max(farthest, Length(c - a));
    }
    return farthest <= shortest;
}

float Item::FindBoundingBox(int n) {
    int maxX = 0, maxY = 0;
    for (int i = 0; i < n; ++i) {
        maxX = std::max(maxX, X(i));
        maxY = std::max(maxY, Y(i));
    }
    // Starting from the maxima lets any vertex lower the minimum, whatever its sign.
    int minX = maxX, minY = maxY;
    for (int i = 0; i < n; ++i) {
        minX = std::min(minX, X(i));
        minY = std::min(minY, Y(i));
    }
    // Subtracted in double, since the difference of two ints can overflow. The size is stored in
    // extent_ for the other methods, and only the height is returned.
    extent_ = Point(static_cast<float>(static_cast<double>(maxX) - minX),
                    static_cast<float>(static_cast<double>(maxY) - minY));
    return extent_.y;
}

// ---- Tags, bindings, events ------------------------------------------------------------

HashList<EventHandler>* Item::GetBindings(bool create) {
    // The list is made when a binding is first stored, so an item without one costs nothing. A
    // caller passing false has to accept null.
    if (!bindings_ && create) bindings_ = NewEventBindings();
    return bindings_;
}

int Item::GetBindingsInContainer() const { return bindings_ ? bindings_->GetItemsInContainer() : 0; }

// One matching word is enough: "a,b" holds for an item tagged only "b". An item without tags
// matches nothing.
bool Item::HasTag(const char* words) const {
    if (!words || tags_.empty()) return false;
    for (const std::string& word : SplitWords(words, ","))
        if (std::find(tags_.begin(), tags_.end(), word) != tags_.end()) return true;
    return false;
}

// True means that a handler for the event's name was found and run; the outcome of its script is
// not reported.
bool Item::HandleEvent(Event* event) {
    if (!event || !bindings_) return false;
    EventHandler* handler = FindHandler(bindings_, event->GetName());
    if (!handler) return false;
    // Set before the handler runs, since the handler is evaluated with this event. The pointer
    // leads into the item's own name.
    event->SetUserData(name_.c_str());
    WidgetBase* widget = event->GetWidget();
    Tcl_Interp* interp = widget ? widget->GetInterp() : nullptr;
    // The script may delete this item and its bindings: nothing of either is
    // touched after it (the canvas frees removed items later).
    handler->Evaluate(interp, event);
    return true;
}

// ---- Drawing style ----------------------------------------------------------------------

Fl_Color Item::StateFillColor() const {
    // Active is tested before disabled, so an item with both states shows its active look. The
    // line colour and the line style follow the same order.
    if (IsActive()) return activeFillColor_;
    if (IsDisabled()) return disabledFillColor_;
    return fillColor_;
}

Fl_Color Item::StateLineColor() const {
    if (IsActive()) return activeColor_;
    if (IsDisabled()) return disabledColor_;
    return color_;
}

// A width of -1 means the item's own line width. A fill of 1 selects the fill colour, any other
// value the line colour.
void Item::SelectDrawingStyle(int fill, int width) {
    int w = width == -1 ? lineWidth_ : width;
    // No line wider than any canvas: X11 refuses absurd widths.
    w = std::max(0, std::min(w, 1000));
    int style = IsActive() ? activeLineStyle_ : IsDisabled() ? disabledLineStyle_ : lineStyle_;
    fl_line_style(style, w);
    fl_color(fill == 1 ? StateFillColor() : StateLineColor());
}

// FLTK keeps the line style for whatever is drawn next, so it has to be put back after an item has
// used its own. The colour is not restored.
void Item::RestoreDefaultStyle() { fl_line_style(0, 0); }

// ---- Options ---------------------------------------------------------------------------------

const char* Item::Answer(const std::string& text) {
    // The item owns the text, and the returned pointer holds only until the next answer of the
    // same item.
    value_ = text;
    return value_.c_str();
}

const char* Item::AnswerFloat(double v) { return Answer(FormatFloat(v)); }

// Each number has six decimals: 1.5 and 2 give "1.500000 2.000000".
const char* Item::AnswerPair(double a, double b) { return Answer(FormatFloat(a) + " " + FormatFloat(b)); }

const char* Item::AnswerVertices() {
    std::vector<std::string> words;
    words.reserve(vertices_.size());
    // Each vertex is one list element with a comma inside, such as "1.000000,2.000000".
    for (const Point& p : vertices_) words.push_back(FormatFloat(p.x) + "," + FormatFloat(p.y));
    return Answer(TclList(words));
}

// Takes pairs of index and coordinates: "0=5,6:1=+2,+3" sets vertex 0 and moves vertex 1. An index
// that is not in use appends a vertex at the end whatever its number, so "7=5,5" on three vertices
// makes the one at index 3.
int Item::SetVertex(const char* value) {
    std::vector<std::string> words = SplitWords(value, "=:");
    if (words.size() % 2) return 3;
    // Taken once, so vertices appended by this call are not addressed by its later pairs: on an
    // empty item "0=1,1:0=2,2" adds two vertices.
    const int before = GetPointsInContainer();
    for (size_t k = 0; k + 1 < words.size(); k += 2) {
        int index = IndexValue(words[k].c_str());
        if (index >= 0 && index < before) {
            Point p = Get(index);
            GetValueList(words[k + 1].c_str(), p.x, p.y);
            Set(index, p);
        } else {
            // A new vertex starts from 0, so a relative "+5" gives 5.
            float x = 0, y = 0;
            GetValueList(words[k + 1].c_str(), x, y);
            Add(x, y);
        }
    }
    return 3;
}

int Item::SetVertexList(const char* value) {
    std::vector<std::string> words = SplitWords(value, ",");
    // An odd number of coordinates is refused before any vertex changes, and Configure turns the 1
    // into an error.
    if (words.size() % 2) return 1;
    const int before = GetPointsInContainer();
    for (size_t k = 0; k + 1 < words.size(); k += 2) {
        // Words 0 and 1 belong to vertex 0, words 2 and 3 to vertex 1: "0,0,10,5" gives (0, 0) and
        // (10, 5). Vertices past the end of the list keep their place.
        int index = static_cast<int>(k / 2);
        if (index < before) {
            Point p = Get(index);
            GetNewValue(p.x, words[k].c_str());
            GetNewValue(p.y, words[k + 1].c_str());
            Set(index, p);
        } else {
            float x = 0, y = 0;
            GetNewValue(x, words[k].c_str());
            GetNewValue(y, words[k + 1].c_str());
            Add(x, y);
        }
    }
    return 3;
}

// Returns 3 for an option it took, 4 for an unknown name, 0 for a null value and 1 for a refused
// vertex list. Configure reports 1 and 4 as errors and goes on after the others.
int Item::SetValue(const char* name, const char* value) {
    if (!value) return 0;
    switch (FindOption(name, common_options)) {
    case OPT_ORIGIN:
    // Both names set the same field, so the later one given wins unless its text is relative.
    case OPT_TRANSLATE:
        GetValueList(value, origin_.x, origin_.y);
        return 3;
    case OPT_ROTATE:
        GetNewValue(rotation_, value);
        return 3;
    case OPT_SCALE:
        GetValueList(value, xScale_, yScale_);
        return 3;
    case OPT_COLOR:
        color_ = GetColor(value);
        return 3;
    case OPT_FILLCOLOR:
        fillColor_ = GetColor(value);
        return 3;
    case OPT_LINESTYLE:
        lineStyle_ = GetLineStyle(value);
        return 3;
    case OPT_LINEWIDTH:
        // Read as a plain whole number without operators. Its range is held only when drawing, in
        // SelectDrawingStyle.
        lineWidth_ = std::atoi(value);
        return 3;
    case OPT_TAG:
        // Tags add up: a second -tag keeps the earlier ones, and a repeated word is stored again.
        for (std::string& word : SplitWords(value, ",")) tags_.push_back(std::move(word));
        return 3;
    case OPT_ACTIVEFILLCOLOR:
        activeFillColor_ = GetColor(value);
        return 3;
    case OPT_DISABLEDFILLCOLOR:
        disabledFillColor_ = GetColor(value);
        return 3;
    case OPT_ACTIVECOLOR:
        activeColor_ = GetColor(value);
        return 3;
    case OPT_DISABLEDCOLOR:
        disabledColor_ = GetColor(value);
        return 3;
    case OPT_ACTIVELINESTYLE:
        activeLineStyle_ = GetLineStyle(value);
        return 3;
    case OPT_DISABLEDLINESTYLE:
        disabledLineStyle_ = GetLineStyle(value);
        return 3;
    case OPT_STATE:
        // Replaces the whole mask, so a state that is not named is switched off.
        state_ = GetItemState(value);
        return 3;
    case OPT_TRANSFORM:
        // Accepted without storing anything; reading it back gives an empty text.
        return 3;
    case OPT_X:
        // Without a first vertex the value is dropped, yet the option still counts as taken.
        if (HasPoint(0)) GetNewValue(vertices_[0].x, value);
        return 3;
    case OPT_Y:
        if (HasPoint(0)) GetNewValue(vertices_[0].y, value);
        return 3;
    case OPT_VERTEX:
        return SetVertex(value);
    case OPT_VERTEXLIST:
        return SetVertexList(value);
    case OPT_EXTENT:
        GetValueList(value, extent_.x, extent_.y);
        return 3;
    case OPT_WIDTH:
        GetNewValue(extent_.x, value);
        return 3;
    case OPT_HEIGHT:
        GetNewValue(extent_.y, value);
        return 3;
    default:
        return 4;
    }
}

// Null means that the name is unknown, which CGet reports as an error. Any other answer lies in
// the item's shared buffer.
const char* Item::GetValue(const char* name) {
    switch (FindOption(name, common_options)) {
    case OPT_ORIGIN:
    case OPT_TRANSLATE:
        return AnswerPair(origin_.x, origin_.y);
    case OPT_ROTATE:
        return AnswerFloat(rotation_);
    case OPT_SCALE:
        return AnswerPair(xScale_, yScale_);
    case OPT_COLOR:
        return Answer(GetColorName(color_));
    case OPT_FILLCOLOR:
        return Answer(GetColorName(fillColor_));
    case OPT_LINESTYLE:
        return Answer(GetLineStyleName(lineStyle_));
    case OPT_LINEWIDTH:
        return Answer(std::to_string(lineWidth_));
    case OPT_TAG:
        return Answer(TclList(tags_));
    case OPT_ACTIVEFILLCOLOR:
        return Answer(GetColorName(activeFillColor_));
    case OPT_DISABLEDFILLCOLOR:
        return Answer(GetColorName(disabledFillColor_));
    case OPT_ACTIVECOLOR:
        return Answer(GetColorName(activeColor_));
    case OPT_DISABLEDCOLOR:
        return Answer(GetColorName(disabledColor_));
    case OPT_ACTIVELINESTYLE:
        return Answer(GetLineStyleName(activeLineStyle_));
    case OPT_DISABLEDLINESTYLE:
        return Answer(GetLineStyleName(disabledLineStyle_));
    case OPT_STATE:
        return Answer(GetItemStateName(state_));
    case OPT_TRANSFORM:
        // Empty rather than null, so that the option still counts as known.
        return Answer("");
    case OPT_X:
        return AnswerFloat(GetX(0));
    case OPT_Y:
        return AnswerFloat(GetY(0));
    case OPT_VERTEX:
    case OPT_VERTEXLIST:
        return AnswerVertices();
    case OPT_EXTENT:
        return AnswerPair(extent_.x, extent_.y);
    case OPT_WIDTH:
        return AnswerFloat(extent_.x);
    case OPT_HEIGHT:
        return AnswerFloat(extent_.y);
    default:
        return nullptr;
    }
}

int Item::ListOptions(Tcl_Interp* interp) {
    VectorList<OptionTable> tables(2, 2, 1);
    tables.Add(new OptionTable(common_options));
    // The second table is listed only for an item that has options of its own.
    if (KeywordTable own = OwnOptions()) tables.Add(new OptionTable(own));
    return ListOptionTables(interp, name_.c_str(), &tables);
}

// The words are pairs of option and value, and no words at all asks for the list of options. Pairs
// are applied one at a time, so an error leaves the earlier ones in force: "-linewidth 5 -bogus 1"
// fails with the line width already 5.
int Item::Configure(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc <= 0) return ListOptions(interp);
    for (int i = 0; i < argc; i += 2) {
        const char* word = argv[i];
        if (i + 1 >= argc) return ErrorMessage(interp, MSG_OPTION_NEEDS_VALUE, name_.c_str(), word);
        if (word[0] != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, name_.c_str(), word);
        int r = SetValue(word + 1, argv[i + 1]);
        if (r == 1 || r == 4) return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, name_.c_str(), word);
    }
    return TCL_OK;
}

int Item::CGet(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc <= 0) return ListOptions(interp);
    // Gathered apart and handed over at the end, so a failing option leaves none of the earlier
    // values in the result.
    std::string joined;
    for (int i = 0; i < argc; ++i) {
        const char* word = argv[i];
        if (word[0] != '-') return ErrorMessage(interp, MSG_INVALID_FORMAT, name_.c_str(), word);
        const char* value = GetValue(word + 1);
        if (!value) return ErrorMessage(interp, MSG_OPTION_NOT_SUPPORTED, name_.c_str(), word);
        // The value buffer is shared by every read: copy before the next.
        if (i) joined += ' ';
        joined += value;
    }
    // The argument list is variadic, so its end has to be a null of pointer type.
    Tcl_AppendResult(interp, joined.c_str(), static_cast<char*>(nullptr));
    return TCL_OK;
}

}  // namespace canvas
}  // namespace brennic
