// The widget object: construction, attaching the FLTK widget, classes and
// bind tags, children, display updates and destruction.
#include "core/widget.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/applicat.h"
#include "core/brennic.h"
#include "core/message.h"
#include "core/optionproto.h"
#include "core/stdoptions.h"
#include "core/widgetlink.h"
#include "core/stores.h"
#include "core/widgetpath.h"
#include "core/wrapops.h"
#include "fltk-additions/extensions.h"

namespace brennic {

namespace {

// Dispatches in progress, and the destroyed objects whose memory waits for
// the outermost one to return.
int dispatchDepth = 0;
std::vector<WidgetBase*> pendingFree;

void FreePending() {
    while (!pendingFree.empty()) {
        std::vector<WidgetBase*> batch;
        batch.swap(pendingFree);
        for (WidgetBase* w : batch) delete w;
    }
}

// Calls `f` with each non-empty comma-separated piece of `list`.
template <class F> void ForEachPiece(const char* list, F f) {
    std::string_view rest(list ? list : "");
    while (!rest.empty()) {
        size_t comma = rest.find(',');
        std::string_view piece = rest.substr(0, comma);
        if (!piece.empty()) f(piece);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
}

}  // namespace

// ---- Construction -------------------------------------------------------

WidgetBase::WidgetBase(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path, CommandProc proc)
    : WidgetConfiguration(), interp_(interp), widgetList_(registry), valueName_(""), bindTags_(10),
      optionTables_(4, 4, 1) {
    parent_ = FindParent(registry, path);
    this->path = path;
    state = "normal";
    noComplain = 0;
    Register();
    token_ = Tcl_CreateCommand(interp, CommandName(path), proc, this, WidgetDeleteProc);
    optionTables_.Add(new OptionTable(widget_options));
    GetDefaultWidgetValues(x, y, width, height);
}

WidgetBase::~WidgetBase() {
    // A widget deleted directly (not through Destroy) is torn down here.
    if (!tornDown_) {
        destroyed_ = true;
        Teardown();
    }
}

void WidgetBase::Register() {
    if (widgetList_) widgetList_->Add(path, this);
}

void WidgetBase::UnRegister() {
    if (widgetList_ && FindWidget(widgetList_, path) == this) widgetList_->Delete(path, 0);
}

void WidgetBase::WidgetDeleteProc(ClientData object) {
    auto* w = static_cast<WidgetBase*>(object);
    if (!w) return;
    w->token_ = nullptr;
    if (w->destroyed_) return;
    // Removing the command by hand leaves the widget; a dying interpreter
    // takes its widgets with it, so that no event evaluates in it later.
    if (w->commandDeleted_ || Tcl_InterpDeleted(w->interp_)) Destroy(w);
}

// ---- Destruction --------------------------------------------------------

WidgetBase::Dispatch::Dispatch(WidgetBase* widget) : widget_(widget) { ++dispatchDepth; }

WidgetBase::Dispatch::~Dispatch() {
    if (--dispatchDepth == 0) FreePending();
}

int WidgetBase::DispatchDepth() { return dispatchDepth; }

void WidgetBase::CatchUp() {
    // Inside a dispatch nothing runs: the damage is drawn by the next pump.
    // (Drawing the whole window for every widget added or removed made
    // building a window quadratic in its size.)
    if (dispatchDepth == 0) Fl::check();
}

void WidgetBase::Destroy(WidgetBase* widget) {
    if (!widget || widget->destroyed_) return;
    widget->destroyed_ = true;
    widget->Teardown();
    if (dispatchDepth > 0)
        pendingFree.push_back(widget);
    else
        delete widget;
}

void WidgetBase::DestroyChildren() {
    std::vector<std::string> paths = GetChildren();
    int saved = ExitInProgress();
    SetExitInProgress(1);
    for (const std::string& p : paths) {
        WidgetBase* child = FindWidget(widgetList_, p.c_str());
        if (!child || child->destroyed_) continue;
        child->UnRegister();
        Destroy(child);
    }
    SetExitInProgress(saved);
}

void WidgetBase::ReleaseFltkWidget() {
    Fl_Widget* w = widget_;
    if (!w) return;
    widget_ = nullptr;
    if (ops_) ops_->ReleaseOwner();
    ops_ = nullptr;
    // Inside a dispatch FLTK may still be using the widget: it goes after
    // the current event, as FLTK's own deferred deletion does it.
    if (dispatchDepth > 0)
        Fl::delete_widget(w);
    else
        delete w;
}

void WidgetBase::Teardown() {
    tornDown_ = true;
    destroyed_ = true;
    if (traceOn_) CancelTrace();
    if (stateTraceOn_) CancelStateTrace();

    // A parent that finished its own teardown no longer holds this widget
    // (it was never attached to it).
    WidgetBase* parent = parent_;
    if (parent && parent->teardownDone_) parent = nullptr;

    if (container_) DestroyChildren();
    children_.clear();
    childPaths_.clear();
    childHoles_ = 0;
    bindTags_.Clear();

    bool quiet = Tcl_InterpDeleted(interp_) || ExitInProgress();
    if (parent) parent->DeleteChild(path);
    if (widget_) {
        // No window keeps a pointer to this widget as its resizable child.
        for (Fl_Group* g = widget_->parent(); g; g = g->parent())
            if (g->resizable() == widget_) g->resizable(nullptr);
        if (Fl_Group* g = widget_->parent()) {
            g->remove(widget_);
            if (!quiet) g->redraw();
        }
    }
    ReleaseFltkWidget();
    UnRegister();
    if (token_) {
        Tcl_Command token = token_;
        token_ = nullptr;
        Tcl_DeleteCommandFromToken(interp_, token);
    }
    if (bindings_) {
        DeleteEventBindings(bindings_);
        bindings_ = nullptr;
    }
    optionTables_.Flush(1);
    teardownDone_ = true;
    if (!quiet) CatchUp();
}

// ---- The FLTK widget ----------------------------------------------------

void WidgetBase::InitializeWidget(Fl_Widget* w) {
    if (!w) return;
    SetWidget(w);
    InitializeFltkWidget(w);
    const char* target = resizable;
    if (*target && IsWindowType()) {
        if (Fl_Widget* t = GetWidgetFromPath(target)) SetResizableChild(t);
    }
}

void WidgetBase::SetWidget(Fl_Widget* w) {
    widget_ = w;
    ops_ = w ? dynamic_cast<WrapperOps*>(w) : nullptr;
    // A script run while the options were configured may have destroyed the
    // parent: this widget then joins no group and its creation fails.
    if (parent_ && parent_->destroyed_) {
        parent_ = nullptr;
        orphaned_ = true;
    }
    if (parent_ && w) parent_->AddChild(path, w);
}

void WidgetBase::InitializeFltkWidget(Fl_Widget* w) {
    if (!w) return;
    WrapperOps* ops = (w == widget_) ? ops_ : dynamic_cast<WrapperOps*>(w);
    if (ops) {
        ops->SetLabelText(label);
    } else if (Fl_Window* window = w->as_window()) {
        window->copy_label(label);
    } else {
        w->copy_label(label);
    }
    w->align(static_cast<Fl_Align>(alignment));
    w->labelfont(static_cast<Fl_Font>(font));
    w->labelcolor(static_cast<Fl_Color>(foreground));
    w->color(static_cast<Fl_Color>(background));
    w->labelsize(fontSize);
    w->selection_color(static_cast<Fl_Color>(selectionColor));
    // FLTK keeps only a pointer: the FLTK side holds its own copy.
    const char* tip = GetToolTip();
    if (ops)
        ops->SetToolTip(tip);
    else
        w->copy_tooltip(*tip ? tip : nullptr);
    w->labeltype(static_cast<Fl_Labeltype>(fontStyle));
    w->box(static_cast<Fl_Boxtype>(relief));
    // The data text stays in the record: FLTK's user data belongs to the callback.
    if (FindOptionEntry(state, widget_state_table) == 1)
        w->activate();
    else
        w->deactivate();
    if (WidgetExtensions* ext = Extensions(w)) ext->widget_name(path);
    if (ops) {
        ops->SetPadX(padX);
        ops->SetPadY(padY);
        ops->SetUnderline(underline);
        ops->SetHighlightColor(static_cast<Fl_Color>(highlightColor));
        ops->SetHighlightBackground(static_cast<Fl_Color>(highlightBackground));
        ops->SetHighlightThickness(highlightThickness);
        ops->SetBorderWidth(borderWidth);
    } else if (WidgetExtensions* ext = Extensions(w)) {
        ext->padx(padX);
        ext->pady(padY);
        ext->underline(underline);
        ext->highlight_foreground(static_cast<Fl_Color>(highlightColor));
        ext->highlight_background(static_cast<Fl_Color>(highlightBackground));
        ext->highlight_thickness(highlightThickness);
        ext->internal_border_width(borderWidth);
    }
    // The image, its switches and a visible setting made before creation.
    if (ops) ApplyStoredImageOptions(*this);
}

Fl_Widget* WidgetBase::GetWidgetFromPath(const char* p) const {
    WidgetBase* w = FindWidget(widgetList_, p);
    return (w && !w->destroyed_) ? w->widget_ : nullptr;
}

bool WidgetBase::IsWindowType() const { return widget_ && widget_->type() >= FL_WINDOW; }

bool WidgetBase::Valid() const { return (IsWindowType() || parent_) && widget_; }

bool WidgetBase::SetResizableChild(Fl_Widget* target) {
    Fl_Group* g = widget_ ? widget_->as_group() : nullptr;
    if (!g) return false;
    if (target && !g->contains(target)) return false;
    g->resizable(target);
    return true;
}

void WidgetBase::UpdateWidgetDisplay() {
    if (!widget_) return;
    switch (updateFlags & (UPDATE_POSITION | UPDATE_SIZE)) {
    case UPDATE_POSITION:
        widget_->position(x, y);
        break;
    case UPDATE_SIZE:
        widget_->size(width, height);
        break;
    case UPDATE_POSITION | UPDATE_SIZE:
        widget_->resize(x, y, width, height);
        break;
    default:
        break;
    }
    widget_->redraw();
    if (updateFlags && parent_ && parent_->widget_) {
        Fl_Align align = widget_->align();
        bool inside = align == 0 || (align & FL_ALIGN_INSIDE);
        if (!(updateFlags == UPDATE_LABEL && inside)) parent_->widget_->redraw();
    }
}

int WidgetBase::XScroll() const { return ops_ ? ops_->XScroll() : 0; }
int WidgetBase::YScroll() const { return ops_ ? ops_->YScroll() : 0; }

// ---- Children -----------------------------------------------------------

void WidgetBase::AddChild(const char* p, Fl_Widget* w) {
    if (!p || !*p || !childPaths_.emplace(p, children_.size()).second) return;
    children_.emplace_back(p);
    Fl_Group* g = widget_ ? widget_->as_group() : nullptr;
    if (!g || !w) return;
    g->add(w);
    Fl_Widget* shown = g->parent() ? static_cast<Fl_Widget*>(g->parent()) : g;
    if (shown->visible()) {
        shown->redraw();
        CatchUp();
    }
}

void WidgetBase::DeleteChild(const char* p) {
    auto found = p ? childPaths_.find(p) : childPaths_.end();
    if (found == childPaths_.end()) return;
    children_[found->second].clear();
    childPaths_.erase(found);
    if (++childHoles_ <= 16 || childHoles_ * 2 <= children_.size()) return;
    size_t kept = 0;
    for (std::string& child : children_) {
        if (child.empty()) continue;
        childPaths_[child] = kept;
        if (&children_[kept] != &child) children_[kept] = std::move(child);
        ++kept;
    }
    children_.resize(kept);
    childHoles_ = 0;
}

std::vector<std::string> WidgetBase::GetChildren() const {
    std::vector<std::string> paths;
    paths.reserve(childPaths_.size());
    for (const std::string& child : children_)
        if (!child.empty()) paths.push_back(child);
    return paths;
}

// ---- Classes and bind tags ----------------------------------------------

void WidgetBase::SetClass(const char* list) {
    UpdateClass(list);
    // A class met while the defaults are applied only renames the classes.
    if (!inDefaults_) SetDefaults();
}

void WidgetBase::UpdateClass(const char* list) {
    std::string classes(list ? list : "");
    classList = classes.c_str();
    bindTags_.Clear();
    bindTags_.AddString(path);
    if (!container_ && parent_ && !parent_->destroyed_) bindTags_.AddString(parent_->GetName());
    ForEachPiece(classes.c_str(), [this](std::string_view piece) { bindTags_.AddString(std::string(piece).c_str()); });
    bindTags_.AddString("all");
}

bool WidgetBase::IsClass(const char* names) const {
    if (!names) return false;
    bool found = false;
    ForEachPiece(classList, [&](std::string_view piece) {
        if (!found && AliasMatches(names, std::string(piece).c_str(), false)) found = true;
    });
    return found;
}

void WidgetBase::AddClass(const char* name) {
    if (!name || !*name || IsClass(name)) return;
    std::string classes(classList);
    if (!classes.empty()) classes += ',';
    classes += name;
    UpdateClass(classes.c_str());
}

void WidgetBase::RemoveClass(const char* name) {
    if (!name) return;
    std::string kept;
    bool removed = false;
    ForEachPiece(classList, [&](std::string_view piece) {
        if (!removed && piece == name) {
            removed = true;
            return;
        }
        if (!kept.empty()) kept += ',';
        kept += piece;
    });
    if (removed) UpdateClass(kept.c_str());
}

// ---- Bindings -----------------------------------------------------------

HashList<EventHandler>* WidgetBase::GetEventBindings() {
    if (!bindings_ && !destroyed_) bindings_ = NewEventBindings();
    return bindings_;
}

// ---- Base virtual operations --------------------------------------------

int WidgetBase::InitializeValue(const char* name, const char* value) {
    printf("%s:%d %s = %s\n", "InitializeValue", 92, name ? name : "(null)", value ? value : "(null)");
    fflush(stdout);
    return 0;
}

const char* WidgetBase::GetCurrentValue(const char*) { return "Unknown"; }

// ---- The common road of widget commands ---------------------------------

WidgetBase* FindWidget(HashList<WidgetBase>* registry, const char* path) {
    if (!registry || !path) return nullptr;
    return registry->Find("%s", path);
}

int DestroyWidget(HashList<WidgetBase>* registry, const char* path) {
    WidgetBase* w = FindWidget(registry, path);
    if (!w) return 0;
    WidgetBase::Destroy(w);
    return 1;
}

int RunCreate(WidgetBase* widget, Tcl_Interp* interp, int argc, const char* argv[]) {
    // The command line, not the object, names the widget in the message:
    // the object may be gone by then.
    const char* word = argc > 0 ? argv[0] : "";
    const char* path = argc > 1 ? argv[1] : "";
    WidgetBase::Dispatch guard(widget);
    int ok = 0;
    if (widget && guard.Alive()) {
        widget->creating_ = true;
        ok = widget->Create(argc, argv);
        widget->creating_ = false;
    }
    if (ok && guard.Alive() && widget->GetWidget() && !widget->IsOrphaned()) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj(path, -1));
        return TCL_OK;
    }
    WidgetBase::Destroy(widget);
    return ErrorMessage(interp, MSG_CONSTRUCT_FAILED, word, path);
}

int CreateWidget(HashList<WidgetBase>* registry, Tcl_Interp* interp, int argc, const char* argv[],
                 WidgetFactory make, bool checkPath) {
    if (argc < 2) return ErrorMessage(interp, MSG_NO_WINDOW_PATH, argc > 0 ? argv[0] : "");
    if (checkPath && ValidWidgetName(interp, registry, argv[0], argv[1])) return TCL_ERROR;
    // Scripts that run while the object is built (variable traces, debug
    // output) may destroy it; its memory stays until Create has returned.
    WidgetBase::Dispatch guard(nullptr);
    WidgetBase* widget = make(interp, registry, argv[1]);
    return RunCreate(widget, interp, argc, argv);
}

int DispatchWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[],
                          const CommandEntry* table, int count) {
    WidgetBase::Dispatch guard(static_cast<WidgetBase*>(clientData));
    return DispatchSubcommand(table, count, clientData, interp, argc, argv);
}

// ---- Links for code that knows the widget only by pointer ---------------

Tcl_Interp* GetWidgetInterp(WidgetBase* widget) { return widget ? widget->GetInterp() : nullptr; }

int SetWidgetOption(WidgetBase* widget, const char* option, const char* value) {
    return widget ? widget->SetWidgetOption(option, value) : 0;
}

// ---- Stand-ins until the event bindings and variable traces are built ----
// Each is replaced at link time by the real definition of its own file.

__attribute__((weak)) int WidgetBase::HandleEvent(Event*) { return 0; }
__attribute__((weak)) void WidgetBase::Callback(void*) {}
__attribute__((weak)) void WidgetBase::VariableCallback(const char*) {}
__attribute__((weak)) int WidgetBase::ScriptCallback() { return TCL_OK; }
__attribute__((weak)) int WidgetBase::SetVariable(const char* name) {
    variable = name;
    return 0;
}
__attribute__((weak)) int WidgetBase::SetStateVariable(const char* name) {
    stateVariable = name;
    return 0;
}
__attribute__((weak)) int WidgetBase::SyncVariable(const char*, const char*) { return 0; }
__attribute__((weak)) int WidgetBase::BeginTrace() { return 1; }
__attribute__((weak)) void WidgetBase::CancelTrace() { traceOn_ = 0; }
__attribute__((weak)) int WidgetBase::BeginStateTrace() { return 1; }
__attribute__((weak)) void WidgetBase::CancelStateTrace() { stateTraceOn_ = 0; }
__attribute__((weak)) void WidgetBase::SetValueName(const char* name, const char* index) {
    if (index)
        valueName_ = (std::string(name ? name : "") + "(" + index + ")").c_str();
    else
        valueName_ = name;
}
__attribute__((weak)) HashList<EventHandler>* NewEventBindings() { return nullptr; }
__attribute__((weak)) void DeleteEventBindings(HashList<EventHandler>*) {}

}  // namespace brennic

namespace brennic {

// A load's registry goes with its interpreter once no widget is left in it.
void ReleaseRegistry(HashList<WidgetBase>* registry) {
    if (registry && registry->GetItemsInContainer() == 0) delete registry;
}

}  // namespace brennic
