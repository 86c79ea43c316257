// Widget paths: the check of a new path, parent and address lookups, and the
// numeric helpers shared by many widgets.
#include "core/widgetpath.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/brennic.h"
#include "core/command.h"
#include "core/commands.h"
#include "core/containers.h"
#include "core/debug.h"
#include "core/message.h"
#include "core/optiondb.h"
#include "core/widget.h"

namespace brennic {

namespace {

// Checks whether a new widget path can be used, looks up parents and FLTK addresses in a widget
// registry, and does integer arithmetic for geometry values. The overloads that take a registry
// wrap it in a temporary RegistryLookup and forward to the WidgetLookup versions, where the work
// is done. The path check is not a pure test: for a two-component path it may run Toplevel and
// pending idle work, so widget pointers fetched before that have to be looked up again. The
// numeric code computes in 64 bits and narrows to int at the end.
const char* const toplevel_command = "Toplevel";

// Holds a 64-bit value to the int range.
int Clamp(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// The leading decimal number of a text, held to the int range; 0 when there
// is none.
int ReadNumber(const char* text) {
    errno = 0;
    long long v = strtoll(text, nullptr, 10);
    // strtoll stops at the first non-digit and saturates on overflow, so "120px" gives 120 and a
    // digit run too long for 64 bits still ends at INT_MAX.
    return Clamp(v);
}

// The components of a path, cut at every ".".
std::vector<std::string> Components(const char* path) {
    // A path with n dots always gives n + 1 parts, empty ones included: "a..b" gives "a", "", "b"
    // and "a." gives "a", "". ValidWidgetName relies on the empty parts to reject such paths.
    std::vector<std::string> parts;
    const char* start = path;
    for (;;) {
        const char* dot = strchr(start, '.');
        if (!dot) {
            parts.emplace_back(start);
            return parts;
        }
        parts.emplace_back(start, static_cast<size_t>(dot - start));
        start = dot + 1;
    }
}

// The operators of relative values.
struct Operator {
    char symbol;
    // False when the value cannot be computed (the old value then stays).
    bool (*apply)(long long old, long long operand, long long& result);
};

// The old value is an int and ReadNumber holds its number to the int range, so even INT_MIN *
// INT_MIN, which is 2^62, fits the 64-bit result; SetNewValue clamps afterwards.
bool Add(long long a, long long b, long long& r) { return r = a + b, true; }
bool Subtract(long long a, long long b, long long& r) { return r = a - b, true; }
bool Multiply(long long a, long long b, long long& r) { return r = a * b, true; }
bool Divide(long long a, long long b, long long& r) {
    // INT_MIN / -1 would be 2147483648, one more than an int holds; it is refused, so the old
    // value stays instead of being clamped.
    if (b == 0 || (a == INT_MIN && b == -1)) return false;
    return r = a / b, true;
}
bool Remainder(long long a, long long b, long long& r) {
    // Refuses the same operands as Divide, although the remainder of INT_MIN by -1 would be 0. The
    // sign follows the old value: -7 % 2 gives -1.
    if (b == 0 || (a == INT_MIN && b == -1)) return false;
    return r = a % b, true;
}
bool And(long long a, long long b, long long& r) { return r = a & b, true; }
bool Or(long long a, long long b, long long& r) { return r = a | b, true; }

const Operator operators[] = {
    {'+', Add}, {'-', Subtract}, {'*', Multiply}, {'/', Divide}, {'%', Remainder}, {'&', And}, {'|', Or},
};

const Operator* FindOperator(char c) {
    for (const Operator& op : operators)
        if (op.symbol == c) return &op;
    return nullptr;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// ---- The package's registry ---------------------------------------------

WidgetBase* RegistryLookup::Find(const char* path) const { return FindWidget(registry_, path); }

bool RegistryLookup::IsContainer(const WidgetBase* widget) const { return widget && widget->IsContainer(); }

const Fl_Widget* RegistryLookup::FltkWidget(const WidgetBase* widget) const {
    return widget ? widget->GetWidget() : nullptr;
}

void RegistryLookup::Walk(const std::function<bool(const char* path, WidgetBase* widget)>& visit) const {
    if (!registry_) return;
    // The iterator is local to the call, which gives each walk its own position in the registry.
    for (HashListIterator<WidgetBase> it(registry_); it; ++it) {
        if (visit(it.Key(), it.Current())) return;
    }
}

// ---- Checking a new path ------------------------------------------------

int CommandExists(Tcl_Interp* interp, const char* name) {
    if (!interp || !name) return 0;
    // Without TCL_LEAVE_ERR_MSG in the flags, a failed lookup writes no error into the
    // interpreter's result.
    return Tcl_FindCommand(interp, name, nullptr, TCL_GLOBAL_ONLY) != nullptr;
}

int IsToplevelWord(const char* word) {
    const CommandEntry* row = FindEntry(word, TopLevelCommands(), TopLevelCommandCount());
    return row && strcmp(row->names, toplevel_command) == 0;
}

int CreateTopLevel(Tcl_Interp* interp, const char* name) {
    // The package's own command, resolved from the global namespace: a proc
    // of the same name in the caller's namespace is not seen.
    std::string command = CommandName(toplevel_command);
    // The name is handed over as a word of its own rather than pasted into a script.
    if (EvalWords(interp, {command.c_str(), name}) != TCL_OK) return 0;
    return EvalWords(interp, {"update", "idletasks"}) == TCL_OK;
}

int ValidWidgetName(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* word, const char* path) {
    return ValidWidgetName(interp, RegistryLookup(registry), word, path);
}

int ValidWidgetName(Tcl_Interp* interp, const WidgetLookup& widgets, const char* word, const char* path) {
    if (!word) word = "";
    if (!path || !*path) return ErrorMessage(interp, MSG_NO_WINDOW_PATH, word);
    if (widgets.Find(path)) return ErrorMessage(interp, MSG_WIDGET_EXISTS, word, path);
    std::string command = CommandName(path);
    if (CommandExists(interp, command.c_str())) return ErrorMessage(interp, MSG_COMMAND_EXISTS, word, path);
    // Has to come before the component loop: ".a" splits into "" and "a" and would otherwise be
    // reported as a window that was not found.
    if (path[0] == '.') return ErrorMessage(interp, MSG_TOPLEVEL_PERIOD, word);

    std::vector<std::string> parts = Components(path);
    std::string prefix;
    // All components are checked before any window is made, so "main." fails here and does not
    // leave a new "main" behind. For "a..b" the message names "a.", the path up to the empty part.
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) prefix += '.';
        prefix += parts[i];
        if (parts[i].empty()) return ErrorMessage(interp, MSG_WINDOW_NOT_FOUND, word, prefix.c_str());
    }
    if (parts.size() == 1) {
        if (IsToplevelWord(word)) return 0;
        return Error(interp, "%s : This widget must have a parent!", word);
    }

    prefix.clear();
    // The last component is the new widget itself and is left out: for "main.frame.ok" this visits
    // "main", then "main.frame".
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        if (i) prefix += '.';
        prefix += parts[i];
        WidgetBase* widget = widgets.Find(prefix.c_str());
        // Only a direct child of a top-level window gets its window made: "main.ok" creates a
        // missing "main", while "main.frame.ok" fails with "main" not found.
        if (!widget && i == 0 && parts.size() == 2) {
            if (!CreateTopLevel(interp, prefix.c_str())) return 1;
            // Idle work may have destroyed the new window again.
            widget = widgets.Find(prefix.c_str());
        }
        if (!widget) return ErrorMessage(interp, MSG_WINDOW_NOT_FOUND, word, prefix.c_str());
        if (!widgets.IsContainer(widget)) return ErrorMessage(interp, MSG_NOT_TOPLEVEL, word, prefix.c_str());
        // A container whose FLTK side is no group (a canvas) holds no widgets.
        Fl_Widget* fltk = const_cast<Fl_Widget*>(widgets.FltkWidget(widget));
        // A container whose FLTK widget does not exist yet passes, since there is nothing to ask.
        if (fltk && !fltk->as_group()) return ErrorMessage(interp, MSG_NOT_TOPLEVEL, word, prefix.c_str());
    }
    return 0;
}

// ---- Lookups ------------------------------------------------------------

WidgetBase* FindParent(HashList<WidgetBase>* registry, const char* path) {
    return FindParent(RegistryLookup(registry), path);
}

WidgetBase* FindParent(const WidgetLookup& widgets, const char* path) {
    if (!path) return nullptr;
    std::string prefix = path;
    for (;;) {
        // For "main.label.ok" this tries "main.label" and, if that is registered but no container,
        // "main". A path without a dot has no parent.
        size_t dot = prefix.rfind('.');
        if (dot == std::string::npos) return nullptr;
        prefix.resize(dot);
        WidgetBase* widget = widgets.Find(prefix.c_str());
        if (!widget) return nullptr;
        if (widgets.IsContainer(widget)) return widget;
    }
}

WidgetBase* FindWidgetByAddress(HashList<WidgetBase>* registry, const void* address) {
    return FindWidgetByAddress(RegistryLookup(registry), address);
}

WidgetBase* FindWidgetByAddress(const WidgetLookup& widgets, const void* address) {
    // Needed because widgets without an FLTK widget yield a null pointer, which a null address
    // would match.
    if (!address) return nullptr;
    WidgetBase* found = nullptr;
    widgets.Walk([&](const char*, WidgetBase* widget) {
        if (static_cast<const void*>(widgets.FltkWidget(widget)) != address) return false;
        found = widget;
        return true;
    });
    return found;
}

const char* WidgetName(HashList<WidgetBase>* registry, const void* address) {
    return WidgetName(RegistryLookup(registry), address);
}

const char* WidgetName(const WidgetLookup& widgets, const void* address) {
    const char* name = "Unknown";
    if (!address) return name;
    widgets.Walk([&](const char* path, WidgetBase* widget) {
        if (static_cast<const void*>(widgets.FltkWidget(widget)) != address) return false;
        // Keeps the pointer the walk supplied; the text is not copied.
        name = path;
        return true;
    });
    return name;
}

// ---- Numbers ------------------------------------------------------------

int SetNewValue(int old, const char* text) {
    if (!text || !*text) return old;
    // A leading "-" is an operator, not a sign: with an old value of 10, "-5" gives 5 and "--5"
    // gives 15.
    if (IsDigit(text[0])) return ReadNumber(text);
    const Operator* op = FindOperator(text[0]);
    long long operand;
    if (op && (IsDigit(text[1]) || text[1] == '-')) {
        operand = ReadNumber(text + 1);
    } else {
        // The whole text names a value of the option database; a key that is
        // absent leaves the value as it is, even one that holds -1 is there.
        if (!GetOptionString(text)) return old;
        // The key includes the operator character, so "+gap" looks up "+gap" and then adds what it
        // finds to the old value.
        operand = GetOptionInt(text);
        if (!op) return static_cast<int>(operand);
    }
    long long result;
    if (!op->apply(old, operand, result)) return old;
    return Clamp(result);
}

int ComputeDimensions(Fl_Group* group, int& width, int& height) {
    if (!group || group->children() == 0) return 0;
    // The smallest left and top edges are added again as the right and bottom margins: one child
    // at x 10 with width 50 has its right edge at 60 and gives a width of 70. If no child is
    // visible, the group's own size remains as the starting result, still subject to the limits
    // below.
    long long minX = group->w(), minY = group->h();
    long long maxRight = 0, maxBottom = 0;
    for (int i = 0; i < group->children(); ++i) {
        const Fl_Widget* child = group->child(i);
        if (!child || !child->visible()) continue;
        if (child->x() < minX) minX = child->x();
        if (child->y() < minY) minY = child->y();
        long long right = static_cast<long long>(child->x()) + child->w();
        long long bottom = static_cast<long long>(child->y()) + child->h();
        if (right > maxRight) maxRight = right;
        if (bottom > maxBottom) maxBottom = bottom;
    }
    long long w = minX + maxRight, h = minY + maxBottom;
    w = std::min<long long>(w, Fl::w());
    h = std::min<long long>(h, Fl::h());
    // The lower limit is applied last, so the result is at least 1 whatever the screen size
    // reports.
    width = Clamp(std::max<long long>(w, 1));
    height = Clamp(std::max<long long>(h, 1));
    return width != group->w() || height != group->h();
}

int roundit(double x) {
    // NaN fails both range comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(x)) return 0;
    double r = std::round(x);  // halves away from zero
    // The range is tested while the value is still a double, because converting an out-of-range
    // double to int is undefined.
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

int CheckScrollLimits(int delta, int image, int client, int offset) {
    long long moved = static_cast<long long>(offset) + delta;
    long long room = static_cast<long long>(client) - image;
    // With an image of 300 and a client of 200, room is -100: from offset -90 a delta of -20
    // reaches -110 and is refused, leaving -90 rather than stopping at -100. When both sizes are
    // equal, only offset 0 is inside.
    bool inside = room < 0 ? (moved >= room && moved <= 0) : (moved >= 0 && moved <= room);
    return inside ? static_cast<int>(moved) : offset;
}

}  // namespace brennic
