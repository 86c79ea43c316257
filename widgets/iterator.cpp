// The Iterator command: stepping, runs, the indicator and the widget command.
#include "widgets/iterator.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "core/brennic.h"
#include "core/debug.h"
#include "core/keywords.h"
#include "events/values.h"

namespace brennic {

namespace {

constexpr Fl_Color kPushedColor = FL_RED;

IteratorWidget* OwnerOf(Fl_Iterator& it) { return dynamic_cast<IteratorWidget*>(it.GetWidget()); }

// The own options: texts are stored until the FLTK widget exists, then
// applied in this order at creation (so the list comes before the rate, and
// autorepeat after the rate decides) and at once on configure. The standard
// table is walked first, so the aliases "f" (image) and "size" (fontsize)
// of two rows never reach them.
const KindOption<Fl_Iterator> iterator_options[] = {
    {"value,v", "",
     [](Fl_Iterator& it, const char* t) {
         if (IteratorWidget* o = OwnerOf(it)) o->SelectValue(t);
     },
     [](Fl_Iterator& it, DynamicString& r) -> const char* {
         IteratorWidget* o = OwnerOf(it);
         if (!o || !o->List() || it.Length() == 0) return "";
         return r.Set("%s", o->List()->Element(it.Current()));
     }},
    {"forward,f", "true", [](Fl_Iterator& it, const char* t) { it.Forward(BoolValue(t)); },
     [](Fl_Iterator& it, DynamicString&) { return BooleanName(it.Forward()); }},
    {"increment,inc,stride,i", "1", [](Fl_Iterator& it, const char* t) { it.Increment(IntegerValue(t)); },
     [](Fl_Iterator& it, DynamicString& r) { return r.Set("%d", it.Increment()); }},
    {"first,base,min,start", "0", [](Fl_Iterator& it, const char* t) { it.Start(IntegerValue(t)); },
     [](Fl_Iterator& it, DynamicString& r) { return r.Set("%d", it.Start()); }},
    {"list", "",
     [](Fl_Iterator& it, const char* t) {
         if (IteratorWidget* o = OwnerOf(it)) o->SetList(t);
     }},
    // Only stored: the length is the list's.
    {"length,size,count", "", nullptr,
     [](Fl_Iterator& it, DynamicString& r) { return r.Set("%d", it.Length()); }},
    {"rate", "0", [](Fl_Iterator& it, const char* t) { it.Rate(IntegerValue(t)); },
     [](Fl_Iterator& it, DynamicString& r) { return r.Set("%d", it.Rate()); }},
    {"type", "invariant", [](Fl_Iterator& it, const char* t) { it.type(static_cast<uchar>(GetButtonType(t))); },
     [](Fl_Iterator& it, DynamicString&) { return GetButtonTypeName(it.type()); }},
    {"indicator", "true", [](Fl_Iterator& it, const char* t) { it.Indicator(BoolValue(t)); },
     [](Fl_Iterator& it, DynamicString&) { return BooleanName(it.Indicator()); }},
    {"autorepeat,auto,repeat", "false", [](Fl_Iterator& it, const char* t) { it.AutoRepeat(BoolValue(t)); },
     [](Fl_Iterator& it, DynamicString&) { return BooleanName(it.AutoRepeat()); }},
    {"autostop,stop", "false", [](Fl_Iterator& it, const char* t) { it.AutoStop(BoolValue(t)); },
     [](Fl_Iterator& it, DynamicString&) { return BooleanName(it.AutoStop()); }},
    {"autogroup,group,ag", "false", [](Fl_Iterator& it, const char* t) { it.AutoGroup(BoolValue(t)); },
     [](Fl_Iterator& it, DynamicString&) { return BooleanName(it.AutoGroup()); }},
    {""},
};

// Runs `words` at global level with the interpreter's result kept; the
// status, and the command's result in `result`.
int EvalKeepingResult(Tcl_Interp* interp, std::initializer_list<Tcl_Obj*> words, std::string* result = nullptr) {
    std::vector<Tcl_Obj*> objv(words);
    for (Tcl_Obj* o : objv) Tcl_IncrRefCount(o);
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    int rc = Tcl_EvalObjv(interp, static_cast<int>(objv.size()), objv.data(), TCL_EVAL_GLOBAL);
    if (result) *result = rc == TCL_OK ? Tcl_GetStringResult(interp) : "";
    Tcl_RestoreInterpState(interp, saved);
    for (Tcl_Obj* o : objv) Tcl_DecrRefCount(o);
    return rc;
}

Tcl_Obj* Word(const char* text) { return Tcl_NewStringObj(text, -1); }

}  // namespace

// ---- The FLTK side ----------------------------------------------------------

Fl_Iterator::Fl_Iterator(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : RepeatButtonSide(owner, x, y, w, h, label) {
    Fl::watch_widget_pointer(lockedGroup_);
}

Fl_Iterator::~Fl_Iterator() {
    // A running iterator that goes lets its siblings go with it.
    if (lockedGroup_) LockSiblings(false);
    Fl::release_widget_pointer(lockedGroup_);
}

IteratorWidget* Fl_Iterator::Owner() const { return dynamic_cast<IteratorWidget*>(GetWidget()); }

int Fl_Iterator::Normal(long long i) const {
    if (length_ <= 0) return 0;
    if (i >= 0 && i < length_) return static_cast<int>(i);
    return static_cast<int>(((i % length_) + length_) % length_);
}

void Fl_Iterator::Length(int n) {
    length_ = n < 0 ? 0 : n;
    if (current_ < 0 || current_ >= length_) current_ = 0;
}

void Fl_Iterator::Current(int n) {
    if (n >= 0 && n < length_) current_ = n;
}

void Fl_Iterator::Rate(int n) {
    rate_ = n < 0 ? 0 : n;
    AutoRepeat(n != 0);
}

void Fl_Iterator::AutoRepeat(int v) {
    autorepeat_ = v;
    type(v ? 1 : 0);
}

void Fl_Iterator::AutoGroup(int v) {
    if (autogroup_ && !v && lockedGroup_) LockSiblings(false);
    autogroup_ = v;
    On(On());
}

void Fl_Iterator::On(int v) {
    on_ = v;
    if (!v) {
        if (IteratorWidget* owner = Owner()) owner->CancelStep();
        RestoreLook();
    }
    if (autogroup_) LockSiblings(v != 0);
}

int Fl_Iterator::toggle() {
    On(!On());
    return On();
}

int Fl_Iterator::Next() {
    long long next = static_cast<long long>(current_) + increment_;
    if (next < length_) {
        current_ = Normal(next);
    } else if (autorepeat_ && autostop_ && on_) {
        On(0);
    } else {
        // The wrap goes to first, held inside the list.
        current_ = length_ <= 0 ? 0 : (first_ < 0 ? 0 : (first_ >= length_ ? length_ - 1 : first_));
    }
    return current_;
}

int Fl_Iterator::Prev() {
    long long previous = static_cast<long long>(current_) - increment_;
    if (previous >= 0) {
        current_ = Normal(previous);
    } else if (autorepeat_ && autostop_ && on_) {
        On(0);
    } else {
        current_ = Normal(static_cast<long long>(length_) - increment_);
    }
    return current_;
}

void Fl_Iterator::LockSiblings(bool lock) {
    Fl_Group* group = lock ? parent() : (lockedGroup_ ? lockedGroup_->as_group() : parent());
    if (!group) return;
    // Activating a sibling may run its bindings, which may change the group
    // or destroy widgets: the siblings are taken first and checked one by one.
    std::vector<Fl_Widget*> siblings;
    for (int i = 0; i < group->children(); ++i) {
        Fl_Widget* c = group->child(i);
        if (c != this && c->callback() == IteratorCallback) siblings.push_back(c);
    }
    lockedGroup_ = lock ? group : nullptr;
    Fl_Widget_Tracker groupAlive(group);
    for (Fl_Widget* c : siblings) {
        if (groupAlive.deleted() || group->find(c) >= group->children()) continue;
        if (lock)
            c->deactivate();
        else
            c->activate();
        if (!groupAlive.deleted()) c->redraw();
    }
}

void Fl_Iterator::SaveLook() {
    if (lookSaved_) return;
    savedBox_ = box();
    savedColor_ = color();
    lookSaved_ = true;
}

void Fl_Iterator::RestoreLook() {
    if (!lookSaved_) return;
    lookSaved_ = false;
    if (box() == pushedBox_) box(savedBox_);
    if (color() == pushedColor_) color(savedColor_);
    redraw();
}

void Fl_Iterator::draw() {
    RepeatButtonSide::draw();
    if (!autorepeat_ || !indicator_) return;
    WidgetTreeGuard lock;
    Fl_Color c = selection_color();
    if (on_) c = (type() == 0 || (current_ & 1)) ? fl_lighter(c) : fl_darker(c);
    fl_color(c);
    fl_pie(x() + 8, y() + ((h() - 8) >> 1), 8, 8, 0, 360);
}

int Fl_Iterator::handle(int event) {
    if (event == FL_PUSH) {
        if (Fl::event_state(FL_CTRL)) forward_ = !forward_;
        // Locking or letting go of the siblings may run their bindings.
        Fl_Widget_Tracker self(this);
        if (on_) {
            On(0);
        } else {
            SaveLook();
            pushedBox_ = down_box() ? down_box() : fl_down(box());
            pushedColor_ = kPushedColor;
            box(pushedBox_);
            color(pushedColor_);
            redraw();
            Fl::flush();
            if (autorepeat_) On(1);
        }
        if (self.deleted()) return 1;
    } else if (event == FL_RELEASE && !on_ && lookSaved_) {
        RestoreLook();
        Fl::flush();
    }
    return RepeatButtonSide::handle(event);
}

void IteratorCallback(Fl_Widget* widget, void* data) {
    auto* it = dynamic_cast<Fl_Iterator*>(widget);
    IteratorWidget* owner = it ? dynamic_cast<IteratorWidget*>(it->GetWidget()) : nullptr;
    if (!owner) owner = static_cast<IteratorWidget*>(data);
    if (!owner || owner->IsDestroyed()) return;
    owner->Step();
}

// ---- The widget object ------------------------------------------------------

IteratorWidget::IteratorWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetKind(interp, registry, path, IteratorWidgetCommand, iterator_options) {
    relief = GetRelief("raised");
    DefaultBehaviour(1);
    SetClass("Button,RepeatButton,Iterator");
    if (IsDestroyed()) return;
    // Red unless the create command's options choose another.
    selectionColor = FL_RED;
}

IteratorWidget::~IteratorWidget() {
    // A pending step would name a command that is gone, or a new widget of
    // the same path.
    if (!Tcl_InterpDeleted(GetInterp())) CancelStep();
    afterId_.clear();
    delete list_;
    list_ = nullptr;
}

int IteratorWidget::Create(int argc, const char* argv[]) {
    if (!WidgetKind::Create(argc, argv)) return 0;
    Fl_Iterator* it = Fltk();
    if (!it || IsDestroyed()) return 0;
    it->callback(IteratorCallback, this);
    if (it->visible()) it->redraw();
    return 1;
}

void IteratorWidget::SetList(const char* text) {
    Fl_Iterator* it = Fltk();
    if (!text || !*text) {
        delete list_;
        list_ = nullptr;
    } else {
        list_ = RenewList(this, list_, text, "list");
    }
    if (it) it->Length(list_ ? list_->Length() : 0);
}

void IteratorWidget::SelectValue(const char* text) {
    Fl_Iterator* it = Fltk();
    if (!it || !list_ || !text) return;
    // Writing the variable with the current element comes back here: the
    // index stays, also when the element appears earlier in the list.
    if (it->Length() > 0 && strcmp(list_->Element(it->Current()), text) == 0) return;
    int index = list_->Index(text, 0);
    if (index >= 0)
        it->Current(index);
    else
        Debug("%s : Element %s not found in list variable %s", GetName(), text, list_->Name());
}

int IteratorWidget::Step() {
    Fl_Iterator* it = Fltk();
    if (!it) return 0;
    int index = it->Forward() ? it->Next() : it->Prev();
    UpdateWidget();
    return index;
}

void IteratorWidget::UpdateWidget() {
    if (IsDestroyed()) return;
    Dispatch guard(this);
    Callback(nullptr);
    if (!guard.Alive()) return;
    Fl_Iterator* it = Fltk();
    if (!it || !it->AutoRepeat() || !it->On()) return;
    ScheduleStep(it->Forward() != 0);
    if (!guard.Alive() || !(it = Fltk())) return;
    if (it->Indicator() && it->type() != 0) it->redraw();
}

bool IteratorWidget::StepPending() {
    if (afterId_.empty()) return false;
    // A step that has run (or is running now) is no longer listed.
    if (EvalKeepingResult(GetInterp(), {Word("::after"), Word("info"), Word(afterId_.c_str())}) == TCL_OK)
        return true;
    afterId_.clear();
    return false;
}

void IteratorWidget::CancelStep() {
    if (afterId_.empty()) return;
    std::string id;
    id.swap(afterId_);
    EvalKeepingResult(GetInterp(), {Word("::after"), Word("cancel"), Word(id.c_str())});
}

void IteratorWidget::ScheduleStep(bool forward) {
    Fl_Iterator* it = Fltk();
    if (!it || StepPending()) return;
    // The widget's command by its full name, as one word; at least a
    // millisecond, so that a run always goes back to the event loop.
    std::string command = CommandName(GetName());
    if (command.compare(0, 2, "::") != 0) command.insert(0, "::");
    Tcl_Obj* step[2] = {Word(command.c_str()), Word(forward ? "next" : "back")};
    int ms = it->Rate() < 1 ? 1 : it->Rate();
    std::string id;
    if (EvalKeepingResult(GetInterp(), {Word("::after"), Tcl_NewIntObj(ms), Tcl_NewListObj(2, step)}, &id) == TCL_OK)
        afterId_ = id;
}

// ---- The widget command -------------------------------------------------------

namespace {

IteratorWidget* Self(ClientData clientData) { return static_cast<IteratorWidget*>(clientData); }

// The answer of every row but configure and cget: the current index, or the
// one reached before the callback when a script destroyed the widget.
int Answer(Tcl_Interp* interp, IteratorWidget* self, WidgetBase::Dispatch& guard, int before) {
    Fl_Iterator* it = guard.Alive() ? self->Fltk() : nullptr;
    return Return(interp, "%d", it ? it->Current() : before);
}

int StepCommand(ClientData clientData, Tcl_Interp* interp, int, const char*[]) {
    IteratorWidget* self = Self(clientData);
    WidgetBase::Dispatch guard(self);
    int index = self->Step();
    return Answer(interp, self, guard, index);
}

int StopCommand(ClientData clientData, Tcl_Interp* interp, int, const char*[]) {
    IteratorWidget* self = Self(clientData);
    WidgetBase::Dispatch guard(self);
    Fl_Iterator* it = self->Fltk();
    if (it && it->AutoRepeat()) {
        it->On(0);
        it->redraw();
    }
    return Answer(interp, self, guard, it ? it->Current() : 0);
}

int StartCommand(ClientData clientData, Tcl_Interp* interp, int, const char*[]) {
    IteratorWidget* self = Self(clientData);
    WidgetBase::Dispatch guard(self);
    Fl_Iterator* it = self->Fltk();
    int index = it ? it->Current() : 0;
    if (it && it->AutoRepeat()) {
        it->On(1);
        index = self->Step();
    }
    return Answer(interp, self, guard, index);
}

int PositionCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    IteratorWidget* self = Self(clientData);
    WidgetBase::Dispatch guard(self);
    Fl_Iterator* it = self->Fltk();
    if (it && argc > 2) it->Current(IntegerValue(argv[2]));
    return Answer(interp, self, guard, it ? it->Current() : 0);
}

int CurrentCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    IteratorWidget* self = Self(clientData);
    WidgetBase::Dispatch guard(self);
    Fl_Iterator* it = self->Fltk();
    int index = it ? it->Current() : 0;
    if (it && argc > 2) {
        it->Current(IntegerValue(argv[2]));
        index = it->Current();
        self->UpdateWidget();
    }
    return Answer(interp, self, guard, index);
}

const CommandEntry iterator_commands[] = {
    configure_row,
    cget_row,
    {"next,forward,+:prochain,suivant,avance", StepCommand, 1},
    // Steps in the current direction as next does; it does not turn round.
    {"previous,back,-:precedant,arriere", StepCommand, 1},
    {"stop:arret", StopCommand, 1},
    {"start:demarre", StartCommand, 1},
    {"position", PositionCommand, 1},
    {"current", CurrentCommand, 1},
};

}  // namespace

int IteratorWidgetCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchWidgetCommand(clientData, interp, argc, argv, iterator_commands, TableSize(iterator_commands));
}

int IteratorCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<IteratorWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
