// The binding-side object of one widget. Every widget command derives a
// class from WidgetBase: the object registers itself under its path, owns the
// Tcl command of that path, keeps its classes, bind tags, option tables,
// bindings and children, and owns the FLTK widget that its Create makes.
//
// A widget kind, in short:
//
//   class FooWidget : public WidgetBase {
//   public:
//       FooWidget(Tcl_Interp* i, HashList<WidgetBase>* r, const char* path)
//           : WidgetBase(i, r, path, FooCommand) {
//           SetLabel("%s", path);                       // defaults first
//           GetOptionList()->Add(new OptionTable(foo_options));
//           SetClass("Foo");                            // tags, scheme, database
//       }
//       int Create(int argc, const char* argv[]) override {
//           if (Configure(GetInterp(), argc, argv) != TCL_OK) return 0;
//           new WidgetWrapper<Fl_Foo>(this, x, y, width, height, GetLabel());
//           return GetWidget() != nullptr;
//       }
//       int SetTableOption(const OptionTable&, int entry, const char* name, const char* value) override;
//       const char* GetTableOption(const OptionTable&, int entry, const char* name) override;
//   };
//   int FooCommand(ClientData cd, Tcl_Interp* i, int argc, const char* argv[]) {
//       return DispatchWidgetCommand(cd, i, argc, argv, foo_commands, TableSize(foo_commands));
//   }
//   // the creating command:
//   return CreateWidget(registry, interp, argc, argv,
//       [](Tcl_Interp* i, HashList<WidgetBase>* r, const char* p) -> WidgetBase* { return new FooWidget(i, r, p); });
//
// Destruction is WidgetBase::Destroy (never a bare delete while scripts may
// be running): everything is released at once, the object's memory only
// when the outermost dispatch returns. Every dispatcher (an FLTK handle, a
// callback, a binding walk, a trace, a widget command) holds a
// WidgetBase::Dispatch and stops as soon as Alive() turns false. An FLTK
// side's handle, in short:
//
//   WidgetBase* owner = GetOwner();
//   if (!owner) return 0;
//   WidgetBase::Dispatch guard(owner);
//   Fl_Widget_Tracker self(this);
//   int r = T::handle(event);                  // may run the callback
//   if (self.deleted() || !guard.Alive()) return 1;
//   Event e(owner, Fl::event_x(), Fl::event_y(), Fl::event_x_root(), Fl::event_y_root());
//   e.Configure(event);
//   int used = owner->HandleEvent(&e);         // may run bindings
//   if (self.deleted() || !guard.Alive()) return 1;
//
// A destroyed widget's FLTK widget is hidden and taken out of its group at
// once; inside a dispatch it is deleted by FLTK after the current event.
#pragma once
#include <tcl.h>

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "core/command.h"
#include "core/containers.h"
#include "core/dstrings.h"
#include "core/keywords.h"
#include "core/wconfig.h"

class Fl_Widget;

namespace brennic {

class Event;
class EventHandler;
class WrapperOps;

class WidgetBase : public WidgetConfiguration {
public:
    WidgetBase(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path, CommandProc proc);
    ~WidgetBase() override;

    // ---- Virtual operations ---------------------------------------------
    // Configures the options of the command line (from word 2) and makes the
    // FLTK widget; non-zero when the FLTK widget exists.
    virtual int Create(int argc, const char* argv[]) = 0;
    // Attaches a new FLTK widget: SetWidget, InitializeFltkWidget, then the
    // window's resizable child. Called by the FLTK side's constructor.
    virtual void InitializeWidget(Fl_Widget* w);
    // Class list and bind tags, then the scheme's and the database's defaults.
    virtual void SetClass(const char* classList);
    // The bindings of the event's tags (the event bindings).
    virtual int HandleEvent(Event* e);
    // One option of a table after the first: 3 handled, 4 not in the
    // subclass's tables, 0 for a null value. The base writes a trace line.
    virtual int InitializeValue(const char* name, const char* value);
    // Whether setting the option (its name without "-") reads an image file:
    // the standard image option, and any option of a kind that loads one.
    // A safe interpreter is refused such an option with a non-empty value.
    virtual int ReadsImageFile(const char* name);
    // The current value of an option of a later table, or none when the name
    // is not the subclass's. The base answers "Unknown": a subclass never
    // hands names that are not its own to it.
    virtual const char* GetCurrentValue(const char* name);
    // The forms the option walk calls, with the table and the entry already
    // found (the name is an alias of that entry). A table made with its own
    // set and get functions uses them; otherwise these call InitializeValue
    // and GetCurrentValue. A kind overrides these to switch on the entry.
    virtual int SetTableOption(const OptionTable& table, int entry, const char* name, const char* value);
    virtual const char* GetTableOption(const OptionTable& table, int entry, const char* name);
    // Callbacks and variables.
    virtual void Callback(void* data);
    virtual void VariableCallback(const char* option);
    virtual int ScriptCallback();
    virtual int SetVariable(const char* name);
    virtual int SetStateVariable(const char* name);
    virtual int SyncVariable(const char* option, const char* variable);

    // ---- Registry and command -------------------------------------------
    void Register();
    void UnRegister();
    // The Tcl delete procedure of every widget command.
    static void WidgetDeleteProc(ClientData object);
    Tcl_Command GetCommandToken() const { return token_; }

    // ---- Destruction ----------------------------------------------------
    // Destroys a widget (and its children): traces, children, FLTK widget,
    // registry entry, Tcl command, bindings and option tables go at once; the
    // object itself once no dispatch is running. A second call does nothing.
    static void Destroy(WidgetBase* widget);
    bool IsDestroyed() const { return destroyed_; }
    // The parent was destroyed before this widget could join it.
    bool IsOrphaned() const { return orphaned_; }
    // Keeps every destroyed widget's memory valid while it lives.
    class Dispatch {
    public:
        explicit Dispatch(WidgetBase* widget);
        ~Dispatch();
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;
        bool Alive() const { return widget_ && !widget_->destroyed_; }

    private:
        WidgetBase* widget_;
    };
    // Dispatches running now (0 at the outermost level).
    static int DispatchDepth();
    // Lets the screen catch up: Fl::check() at the outermost level, else a
    // flush that draws but runs no scripts.
    static void CatchUp();

    // ---- The FLTK widget ------------------------------------------------
    void SetWidget(Fl_Widget* w);
    Fl_Widget* GetWidget() const { return widget_; }
    // The operations of the FLTK side, or none without FLTK widget.
    WrapperOps* GetOps() const { return ops_; }
    void InitializeFltkWidget(Fl_Widget* w);
    Fl_Widget* GetWidgetFromPath(const char* path) const;
    bool IsWindowType() const;
    bool Valid() const;
    // Makes `target` (none: no child) the resizable child of this window's
    // FLTK widget; only the window itself or a widget inside it is taken.
    bool SetResizableChild(Fl_Widget* target);
    // After a configure: moves, resizes and redraws by updateFlags.
    void UpdateWidgetDisplay();
    int XScroll() const;
    int YScroll() const;

    // ---- Children -------------------------------------------------------
    void AddChild(const char* path, Fl_Widget* w);
    void DeleteChild(const char* path);

    // ---- Classes and bind tags ------------------------------------------
    void UpdateClass(const char* classList);
    bool IsClass(const char* names) const;
    void AddClass(const char* name);
    void RemoveClass(const char* name);

    // ---- Accessors ------------------------------------------------------
    Tcl_Interp* GetInterp() const { return interp_; }
    HashList<WidgetBase>* GetWidgetList() const { return widgetList_; }
    WidgetBase* GetParent() const { return parent_; }
    void SetParent(WidgetBase* parent) { parent_ = parent; }
    // The paths of the children, in the order they joined.
    std::vector<std::string> GetChildren() const;
    StringTable<String>* GetBindTags() { return &bindTags_; }
    // The widget's own bindings; the table is made on first use.
    HashList<EventHandler>* GetEventBindings();
    bool HasEventBindings() const { return bindings_ != nullptr; }
    VectorList<OptionTable>* GetOptionList() { return &optionTables_; }
    const char* GetResult() const { return result_; }
    DynamicString& ResultBuffer() { return result_; }
    int IsContainer() const { return container_; }
    void SetContainer(int flag) { container_ = flag; }
    int DefaultBehaviour() const { return defaultBehaviour_; }
    void DefaultBehaviour(int flag) { defaultBehaviour_ = flag; }
    int QualifiedNames() const { return qualifiedNames_; }
    void SetQualifiedNames(int flag) { qualifiedNames_ = flag; }
    int GetStateMode() const { return invertState_; }
    void SetStateMode(int flag) { invertState_ = flag; }
    int IsCommandDeleted() const { return commandDeleted_; }
    void SetCommandDeleted(int flag) { commandDeleted_ = flag; }
    int TraceState() const { return traceOn_; }
    int StateTraceState() const { return stateTraceOn_; }
    void SetTraceState(int flag) { traceOn_ = flag; }
    void SetStateTraceState(int flag) { stateTraceOn_ = flag; }

    // ---- Variable traces (the callbacks' side) ---------------------------
    int BeginTrace();
    void CancelTrace();
    int BeginStateTrace();
    void CancelStateTrace();
    void SetValueName(const char* name, const char* index);
    const char* GetValueName() const { return valueName_; }

    // ---- Option protocol ------------------------------------------------
    // The configure and cget subcommands; word 0 is the command word, word 1
    // the subcommand, the options start at word 2.
    int Configure(Tcl_Interp* interp, int argc, const char* argv[]);
    int CGet(Tcl_Interp* interp, int argc, const char* argv[]);
    // The same as command procedures whose client data is the widget.
    static int ConfigureCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);
    static int CGetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]);
    // One option by walking the tables: 3 taken; else 1, or 0 with nocomplain.
    int SetWidgetOption(const char* name, const char* value);
    // The current value text of one option, or none. It stays valid until
    // the next query. With `force` the prefix test is skipped.
    const char* GetWidgetOption(const char* name, int force = 0);
    bool IsMyOption(const char* name);
    // "classes.name" while qualified names are on, else the name.
    std::string QualifiedOptionName(const char* name) const;
    // The scheme's colours, then the option database's values.
    void SetDefaults();
    void SetDefaultValues(const char* format, ...) BRENNIC_PRINTF(2, 3);
    void ProcessOptionTable(const char* pattern, KeywordTable names);
    // "#" substitution of a database value; `quote` list-quotes the widget's
    // texts (for a value that is a script).
    void ExpandOptionString(const char* text, std::string& out, bool quote = false);
    // The standard options (the first table): by name, or by entry.
    int InitializeStandardValue(const char* name, const char* value);
    const char* GetCurrentStandardValue(const char* name);
    int SetStandardOption(int entry, const char* value);
    const char* GetStandardOption(int entry);

private:
    void Teardown();
    void DestroyChildren();
    void ReleaseFltkWidget();

    Tcl_Interp* interp_;
    HashList<WidgetBase>* widgetList_;
    int container_ = 0;
    int commandDeleted_ = 0;
    WidgetBase* parent_ = nullptr;
    HashList<EventHandler>* bindings_ = nullptr;
    int traceOn_ = 0;
    int stateTraceOn_ = 0;
    int invertState_ = 0;
    OptionString valueName_;
    int qualifiedNames_ = 0;
    int defaultBehaviour_ = 0;
    Fl_Widget* widget_ = nullptr;
    WrapperOps* ops_ = nullptr;
    // The children's paths in the order they joined, and each path's place
    // there. A child that leaves leaves an empty hole, so that destroying
    // many children costs the same for each; the holes go once they
    // outnumber the children.
    std::vector<std::string> children_;
    std::unordered_map<std::string, size_t> childPaths_;
    size_t childHoles_ = 0;
    StringTable<String> bindTags_;
    VectorList<OptionTable> optionTables_;
    DynamicString result_;
    Tcl_Command token_ = nullptr;
    bool destroyed_ = false;     // Destroy has run (or is running)
    bool tornDown_ = false;      // everything but the memory is released
    bool teardownDone_ = false;  // Teardown has finished
    bool orphaned_ = false;      // the parent went while this widget was made
    bool inDefaults_ = false;    // SetDefaults is running
    bool creating_ = false;      // Create is running
    friend int RunCreate(WidgetBase*, Tcl_Interp*, int, const char*[]);
};

// The common road of every widget-creating command: message 43 without a
// path, the path checks (ValidWidgetName) unless `checkPath` is false, the
// object from `make`, its Create; the result is the path, or on failure the
// object is destroyed and message 18 follows Create's messages.
using WidgetFactory = WidgetBase* (*)(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
int CreateWidget(HashList<WidgetBase>* registry, Tcl_Interp* interp, int argc, const char* argv[],
                 WidgetFactory make, bool checkPath = true);
// Create on a constructed object and the result: the path or message 18.
int RunCreate(WidgetBase* widget, Tcl_Interp* interp, int argc, const char* argv[]);

// The widget command pattern: the subcommand table of the kind, dispatched
// on argv[1] with the widget held alive (client data: the widget).
int DispatchWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[],
                          const CommandEntry* table, int count);

// The registered widget of a path, or none.
WidgetBase* FindWidget(HashList<WidgetBase>* registry, const char* path);
// Destroys the registered widget of a path; 0 when there is none.
int DestroyWidget(HashList<WidgetBase>* registry, const char* path);

// The event bindings table of a widget, made and freed by the bindings.
HashList<EventHandler>* NewEventBindings();
void DeleteEventBindings(HashList<EventHandler>* bindings);

}  // namespace brennic
