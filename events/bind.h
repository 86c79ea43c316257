// Event bindings: the binding record, the binding lists (the global "all"
// list, the named tag lists and every widget's own list), the Bind and
// BindTags commands, and the walk over a widget's bind tags that runs the
// scripts of one event.
//
// The global list and the tag lists belong to one interpreter: every
// interpreter that loads the package has its own, so bindings made in one
// never run in another. Widgets keep their own list (WidgetBase).
//
// A binding script is parsed once when it is set; each event then only fills
// in the %-codes (see core/substitution.h) and the evaluation reuses Tcl's
// compiled form as long as the expanded text stays the same. Scripts run at
// global level, with the interpreter's result and error state put back
// afterwards.
//
// A script may change or delete its own binding, change the bind tags or
// destroy its widget: the record's script body stays alive while it runs,
// and the walk never keeps a tag or list across a script.
#pragma once
#include <tcl.h>

#include <string>

#include "core/containers.h"
#include "core/substitution.h"

namespace brennic {

class Event;
class WidgetBase;

// The script side of one binding: the script, its parsed form, the Tcl object
// of its latest expansion and the result of its latest evaluation. It is
// shared by reference count, so that it outlives a binding deleted while its
// script runs.
class BindingScript {
public:
    explicit BindingScript(const char* script);
    BindingScript(const BindingScript&) = delete;
    BindingScript& operator=(const BindingScript&) = delete;

    void Retain() { ++refs_; }
    void Release();

    const char* GetScript() const { return template_.Text().c_str(); }
    // The expansion for an event.
    void Expand(Event* event, std::string& out) const;
    // Expands and evaluates at global level; the interpreter's state is put
    // back afterwards. Returns the completion code.
    int Evaluate(Tcl_Interp* interp, Event* event);
    // The result (or error message) of the latest evaluation; "" before.
    const char* GetLastResult() const;
    void SetLastResult(Tcl_Interp* interp);

private:
    ~BindingScript();

    int refs_ = 1;
    ScriptTemplate template_;
    std::string buffer_;
    ScriptObject object_;
    Tcl_Obj* lastResult_ = nullptr;
};

// One binding: the event name it was bound under and its script.
class EventHandler {
public:
    EventHandler(const char* name, const char* script);
    virtual ~EventHandler();
    EventHandler(const EventHandler&) = delete;
    EventHandler& operator=(const EventHandler&) = delete;

    operator const char*() const { return name_.c_str(); }
    const char* GetName() const { return name_.c_str(); }
    const char* GetScript() const { return script_->GetScript(); }
    // Replaces the script (none is the empty script). A running evaluation
    // keeps the script it started with.
    void SetScript(const char* script);
    const char* GetLastResult() const { return script_->GetLastResult(); }
    void SetLastResult(Tcl_Interp* interp) { script_->SetLastResult(interp); }
    // The script body; Retain it to keep it across a script run.
    BindingScript* Script() const { return script_; }

    // Expands and evaluates the script for the event; the completion code.
    int Evaluate(Tcl_Interp* interp, Event* event);
    // The script with its %-codes replaced for the event.
    std::string ExpandScript(Event* event) const;
    // Appends the expansion of any text for an event.
    static void ExpandEventScript(Event* event, const char* text, std::string& out);

private:
    std::string name_;
    BindingScript* script_;
};

using BindingList = HashList<EventHandler>;

// The stores of an interpreter: made on first use (create), none after they
// were deleted. The package's start-up has nothing to make: see stores.h.
BindingList* GetGlobalBindings(Tcl_Interp* interp, bool create = false);
// The list of a named tag, or none.
BindingList* GetUserBindings(Tcl_Interp* interp, const char* tag, bool create = false);
// The list one bind tag of a widget stands for: the widget's own list for
// its path, its parent's own list for the parent's path (a widget that is no
// container), a named tag's list, else the global list. None when the list
// it stands for does not exist yet.
BindingList* GetBindings(const char* tag, WidgetBase* widget);
// A widget's own list, made when `create`. Bindings made under the widget's
// path before the widget existed become its own here.
BindingList* GetOwnBindings(WidgetBase* widget, bool create);
// The handler of the first of the event's names (split at "," and ":") that
// the list holds, or none. Names are compared exactly.
EventHandler* FindHandler(BindingList* list, const char* eventNames);

// Sets the result to one {event script} sub-list per handler ("" for none).
int ListBindings(Tcl_Interp* interp, BindingList* list);
// The three changes of a list; a null list changes nothing.
void DeleteBinding(const char* event, BindingList* list);
void AppendBinding(const char* event, const char* text, BindingList* list);
void ReplaceBinding(const char* event, const char* script, BindingList* list);

// The same on a widget's own list and on the global list.
void DeleteEventBinding(WidgetBase* widget, const char* event);
void AppendEventBinding(WidgetBase* widget, const char* event, const char* text);
void ReplaceEventBinding(WidgetBase* widget, const char* event, const char* script);
void DeleteEventGlobalBinding(Tcl_Interp* interp, const char* event);
void AppendEventGlobalBinding(Tcl_Interp* interp, const char* event, const char* text);
void ReplaceEventGlobalBinding(Tcl_Interp* interp, const char* event, const char* script);

// Bind tag ?event? ?script?  and  BindTags path ?tags?  are declared with the
// top-level commands (core/commands.h).

}  // namespace brennic
