// Widget paths and a few numeric helpers that many widgets share.
//
// A path is a list of components joined by "." whose first component names
// a top-level window: main.frame.ok. Components are cut literally at every
// ".", with no quoting, so the check of a new path and the lookup of its
// parent always agree on what the prefixes are.
#pragma once
#include <tcl.h>

#include <functional>

class Fl_Group;
class Fl_Widget;

namespace brennic {

class WidgetBase;
template <class T> class HashList;

// What the path functions need to know of a widget registry. The package's
// registry (a HashList<WidgetBase> keyed by path) is seen through
// RegistryLookup; tests may give a registry of their own.
class WidgetLookup {
public:
    virtual ~WidgetLookup() = default;
    // The widget registered under exactly this path, or none.
    virtual WidgetBase* Find(const char* path) const = 0;
    virtual bool IsContainer(const WidgetBase* widget) const = 0;
    // The FLTK widget of a registered widget (none before it is made).
    virtual const Fl_Widget* FltkWidget(const WidgetBase* widget) const = 0;
    // Calls `visit` with the path and object of every registered widget until
    // it answers true. Each walk has a cursor of its own, so a walk may run
    // inside another one.
    virtual void Walk(const std::function<bool(const char* path, WidgetBase* widget)>& visit) const = 0;
};

// The package's registry. It relies on the widget object for FindWidget
// (core/widget.h), WidgetBase::IsContainer() and WidgetBase::GetWidget().
class RegistryLookup : public WidgetLookup {
public:
    explicit RegistryLookup(HashList<WidgetBase>* registry) : registry_(registry) {}
    WidgetBase* Find(const char* path) const override;
    bool IsContainer(const WidgetBase* widget) const override;
    const Fl_Widget* FltkWidget(const WidgetBase* widget) const override;
    void Walk(const std::function<bool(const char* path, WidgetBase* widget)>& visit) const override;

private:
    HashList<WidgetBase>* registry_;
};

// The check every widget-creating command makes on a new path, in this order:
// none or empty (message 43), already registered (58), a Tcl command of the
// name the widget command would get (17), a leading "." (10), an empty
// component (14 with the path up to it), one component for any command but
// Toplevel ("%s : This widget must have a parent!"), and each proper prefix
// registered (14) and a container (33). A missing first component of a
// two-component path is made with Toplevel first. `word` is the creating
// command's word as invoked; it names the command in the messages. Returns 0
// when the widget may be made now, else nonzero with the messages appended to
// the result.
int ValidWidgetName(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* word, const char* path);
int ValidWidgetName(Tcl_Interp* interp, const WidgetLookup& widgets, const char* word, const char* path);

// Whether a Tcl command of exactly that name exists; the name is looked up
// as it is (from the global namespace), never matched as a pattern or
// evaluated, and the result is left alone.
int CommandExists(Tcl_Interp* interp, const char* name);
// Whether `word` names the Toplevel command: its namespace qualifier dropped,
// it selects the Toplevel row of the command table, as dispatch would.
int IsToplevelWord(const char* word);
// Calls the package's Toplevel command with the name as its one argument,
// then runs pending idle work. True on success; otherwise the result holds
// the error.
int CreateTopLevel(Tcl_Interp* interp, const char* name);

// The nearest registered container above the path: the path is cut at its
// last "." again and again; a non-container is passed over, an unregistered
// prefix ends the search with none.
WidgetBase* FindParent(HashList<WidgetBase>* registry, const char* path);
WidgetBase* FindParent(const WidgetLookup& widgets, const char* path);

// The registered widget whose FLTK widget is at `address`, and its path
// ("Unknown" when there is none). Addresses are only compared, never used,
// so any number a script gives is safe; none matches nothing.
WidgetBase* FindWidgetByAddress(HashList<WidgetBase>* registry, const void* address);
WidgetBase* FindWidgetByAddress(const WidgetLookup& widgets, const void* address);
const char* WidgetName(HashList<WidgetBase>* registry, const void* address);
const char* WidgetName(const WidgetLookup& widgets, const void* address);

// A geometry value that may be relative to the old one:
//   "120"        absolute (a text beginning with a digit);
//   "+20" "-5"   the old value combined with the number after the operator,
//                for + - * / % & | when the second character is a digit or
//                "-" ("*-1" negates);
//   "+gap"       the same with the option database's integer of the whole
//                text as the number ("+gap" is the key);
//   "gap"        the option database's integer for the text.
// The old value stays when the text is none or empty, when the database has
// no such key, for a zero divisor and for a quotient that does not fit.
// Results are held to the int range.
int SetNewValue(int old, const char* text);

// The shrink-wrap size of a group from its visible children (children's
// smallest x/y plus their largest right/bottom edge, the group's own size
// being the first smallest values), at least 1 and at most the screen size.
// Returns 1 when it differs from the group's size; a group without children
// leaves the outputs untouched and returns 0.
int ComputeDimensions(Fl_Group* group, int& width, int& height);

// The nearest integer, halves away from zero (2.5 gives 3, -2.5 gives -3);
// held to the int range.
int roundit(double x);

// The image offset after moving it by `delta` inside the client area: an
// image larger than the client may move over [client - image, 0], a smaller
// one over [0, client - image]. A move that leaves the range is refused (the
// old offset is returned).
int CheckScrollLimits(int delta, int image, int client, int offset);

}  // namespace brennic
