// Event bindings: records, lists, the walk over the bind tags, the %-codes
// of binding scripts, and the Bind and BindTags commands.
#include "events/bind.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/commands.h"
#include "core/debug.h"
#include "core/keysym.h"
#include "core/keywords.h"
#include "core/listutil.h"
#include "core/message.h"
#include "core/stores.h"
#include "core/widget.h"
#include "core/widgetpath.h"
#include "events/event.h"

namespace brennic {

// ---- The %-codes of binding scripts ----------------------------------------

namespace {

using CodeFunction = void (*)(const Event& e, std::string& out, bool quoted);

// Numbers need no quoting, so the functions that write them leave the flag unnamed; those that
// write free text, such as a path or typed characters, hand it on to AppendWord.
void SerialCode(const Event& e, std::string& out, bool) { AppendUnsigned(out, e.Serial()); }
void PercentCode(const Event&, std::string& out, bool) { out += '%'; }

void AsciiCode(const Event& e, std::string& out, bool quoted) {
    int key = e.Key();
    if (key >= 32 && key <= 126) {
        char c = static_cast<char>(key);
        AppendWord(out, std::string_view(&c, 1), quoted);
    } else if ((key >= 0 && key <= 31) || key == 127) {
        out += "Ctrl-";
        AppendNumber(out, key + 65);
    } else {
        out += "unknown";
    }
}

void KeySymCode(const Event& e, std::string& out, bool quoted) {
    AppendKeyWord(out, KeySymbol(e.Key(), e.KeyboardState()), quoted);
}
void KeyCode(const Event& e, std::string& out, bool) { AppendUnsigned(out, static_cast<unsigned>(e.Key())); }

void ParentCode(const Event& e, std::string& out, bool quoted) {
    WidgetBase* w = e.GetWidget();
    WidgetBase* parent = w ? FindParent(w->GetWidgetList(), w->GetName()) : nullptr;
    AppendWord(out, parent ? parent->GetName() : "", quoted);
}

void TypeCode(const Event& e, std::string& out, bool quoted) { AppendWord(out, FirstName(e.GetName()), quoted); }

void UserDataCode(const Event& e, std::string& out, bool quoted) {
    const char* data = e.GetUserData();
    AppendWord(out, data ? data : "No Data", quoted);
}

void PathCode(const Event& e, std::string& out, bool quoted) {
    WidgetBase* w = e.GetWidget();
    AppendWord(out, w ? w->GetName() : "", quoted);
}

void RootXCode(const Event& e, std::string& out, bool) { AppendNumber(out, e.XRoot()); }
void RootYCode(const Event& e, std::string& out, bool) { AppendNumber(out, e.YRoot()); }
void XCode(const Event& e, std::string& out, bool) { AppendNumber(out, e.X()); }
void YCode(const Event& e, std::string& out, bool) { AppendNumber(out, e.Y()); }

void ButtonCode(const Event& e, std::string& out, bool) {
    int b = e.Button();
    out += (b >= 1 && b <= 3) ? static_cast<char>('0' + b) : '0';
}

void TextLengthCode(const Event& e, std::string& out, bool) { AppendNumber(out, e.GetTextLen()); }
void TextCode(const Event& e, std::string& out, bool quoted) {
    // The length comes from the event, so the text needs no end mark and may hold null bytes.
    AppendWord(out, std::string_view(e.GetText(), static_cast<size_t>(e.GetTextLen())), quoted);
}
void ZeroCode(const Event&, std::string& out, bool) { out += '0'; }
void ClicksCode(const Event& e, std::string& out, bool) { AppendNumber(out, e.Clicks()); }

// The cases are FLTK's own event numbers. Mouse events give the button state and key events the
// keyboard state; other events give "unknown".
void StateCode(const Event& e, std::string& out, bool) {
    switch (e.FltkEvent()) {
    case 1:   // push
    case 2:   // release
    case 5:   // drag
    case 11:  // move
        AppendHex(out, static_cast<unsigned long>(e.ButtonState()));
        break;
    case 8:   // key down
    case 9:   // key up
    case 12:  // shortcut
        AppendHex(out, static_cast<unsigned long>(e.KeyboardState()));
        break;
    default:
        out += "unknown";
        break;
    }
}

void TimeCode(const Event& e, std::string& out, bool) { AppendNumber(out, e.Time()); }

struct EventCodeRow {
    char code;
    CodeFunction append;
};

// A new code needs only a row here, with a character below 128 to fit the index. Some functions
// serve two codes, as KeyCode does for N and k.
const EventCodeRow event_codes[] = {
    {'#', SerialCode},    {'%', PercentCode},    {'A', AsciiCode},      {'K', KeySymCode},
    {'N', KeyCode},       {'k', KeyCode},        {'R', ParentCode},     {'T', TypeCode},
    {'U', UserDataCode},  {'W', PathCode},       {'w', PathCode},       {'X', RootXCode},
    {'Y', RootYCode},     {'x', XCode},          {'y', YCode},          {'b', ButtonCode},
    {'c', TextLengthCode}, {'d', TextCode},      {'h', ZeroCode},       {'v', ZeroCode},
    {'n', ClicksCode},    {'s', StateCode},      {'t', TimeCode},
};

// The table is spread once, on the first call, into an array indexed by the character, with null
// where there is no row. The cast matters where char is signed: a byte over 127 would otherwise
// become a negative index.
CodeFunction EventCodeFor(char c) {
    static const struct Index {
        CodeFunction f[128] = {};
        Index() {
            for (const EventCodeRow& row : event_codes) f[static_cast<unsigned char>(row.code)] = row.append;
        }
    } index;
    unsigned char u = static_cast<unsigned char>(c);
    return u < 128 ? index.f[u] : nullptr;
}

// The replacement of one token of a binding script: a code of the table, or
// the current value of the widget's option of a longer name.
bool ResolveEventToken(const ScriptPiece& p, Event* e, std::string& out) {
    if (p.name.empty() || !e) return false;
    // One character is only ever a code, so an unknown one is not tried as an option. With X() at
    // 12 the token x appends 12, while a name such as background asks the widget for that option.
    if (p.name.size() == 1) {
        CodeFunction f = EventCodeFor(p.name[0]);
        if (!f) return false;
        f(*e, out, p.quoted);
        return true;
    }
    WidgetBase* w = e->GetWidget();
    const char* value = w ? w->GetWidgetOption(p.name.c_str(), 1) : nullptr;
    if (!value) return false;
    AppendWord(out, value, p.quoted);
    return true;
}

}  // namespace

// ---- Binding scripts and records -------------------------------------------

BindingScript::BindingScript(const char* script) : template_(script ? script : "", kEventTerminators) {}

BindingScript::~BindingScript() {
    if (lastResult_) Tcl_DecrRefCount(lastResult_);
}

// The creator of a script gives up its first reference here without a Retain of its own, as
// EventHandler does. The object may be gone on return.
void BindingScript::Release() {
    if (--refs_ == 0) delete this;
}

void BindingScript::Expand(Event* event, std::string& out) const {
    template_.Expand(out, [event](const ScriptPiece& p, std::string& o) { return ResolveEventToken(p, event, o); });
}

// Runs the script at global level and answers its Tcl code. The script may delete its own binding
// or the interpreter, so this object and the script object are held by references and the
// interpreter by Tcl_Preserve until the run is over. The interpreter's result and error state are
// saved and put back, so an event that arrives in the middle of a command doesn't disturb that
// command.
int BindingScript::Evaluate(Tcl_Interp* interp, Event* event) {
    if (!interp) return TCL_OK;
    Retain();
    // A script whose substitutions came out as last time runs its compiled
    // form again; a text seen for the first time is evaluated directly,
    // since compiling it would cost more than running it once.
    bool compiled = true;
    Tcl_Obj* script;
    if (template_.HasTokens()) {
        buffer_.clear();
        Expand(event, buffer_);
        // Asked before Get, so that the answer is about the text of the earlier run.
        compiled = object_.Holds(buffer_);
        script = object_.Get(buffer_);
    } else {
        script = object_.Get(template_.Text());
    }
    // A nested evaluation of this same script may replace the object.
    Tcl_IncrRefCount(script);
    Tcl_Preserve(interp);
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    // break and continue mean something to the walk, also for an event that
    // comes straight from the event loop.
    Tcl_AllowExceptions(interp);
    int length = 0;
    const char* text = compiled ? nullptr : Tcl_GetStringFromObj(script, &length);
    int code = compiled ? Tcl_EvalObjEx(interp, script, TCL_EVAL_GLOBAL)
                        : Tcl_EvalEx(interp, text, length, TCL_EVAL_GLOBAL);
    // The result must be taken before the state is restored, which puts the old one back.
    SetLastResult(interp);
    Tcl_RestoreInterpState(interp, saved);
    Tcl_Release(interp);
    Tcl_DecrRefCount(script);
    // This may delete the object, so nothing after it touches a member; code is a local.
    Release();
    return code;
}

// The text belongs to lastResult_ and is good only until the next evaluation or the end of this
// object.
const char* BindingScript::GetLastResult() const { return lastResult_ ? Tcl_GetString(lastResult_) : ""; }

void BindingScript::SetLastResult(Tcl_Interp* interp) {
    if (!interp) return;
    Tcl_Obj* result = Tcl_GetObjResult(interp);
    // Taken before the old one is given up: both can be the same object, which could otherwise be
    // freed in between.
    Tcl_IncrRefCount(result);
    if (lastResult_) Tcl_DecrRefCount(lastResult_);
    lastResult_ = result;
}

EventHandler::EventHandler(const char* name, const char* script)
    : name_(name ? name : ""), script_(new BindingScript(script)) {}

EventHandler::~EventHandler() { script_->Release(); }

void EventHandler::SetScript(const char* script) {
    // Built before the release, as script may point into the text of the old one.
    BindingScript* replacement = new BindingScript(script);
    script_->Release();
    script_ = replacement;
}

int EventHandler::Evaluate(Tcl_Interp* interp, Event* event) {
    // The script may delete this record: only its body is used.
    BindingScript* body = script_;
    return body->Evaluate(interp, event);
}

std::string EventHandler::ExpandScript(Event* event) const {
    std::string out;
    script_->Expand(event, out);
    return out;
}

void EventHandler::ExpandEventScript(Event* event, const char* text, std::string& out) {
    ExpandScriptText(text, kEventTerminators, out,
                     [event](const ScriptPiece& p, std::string& o) { return ResolveEventToken(p, event, o); });
}

// ---- The stores of an interpreter -------------------------------------------

namespace {

// One per interpreter, hung on it as associated data. global serves the tag "all"; tags serves
// names that were not a live widget's path when they were bound.
struct BindingStores {
    explicit BindingStores(Tcl_Interp* i) : interp(i) {}
    Tcl_Interp* interp;
    BindingList global;
    HashList<BindingList> tags;
};

const char* const kStoresKey = "brennic::bindings";
std::vector<BindingStores*> liveStores;
bool storesClosed = false;
// The latest interpreter asked for and its stores.
Tcl_Interp* cachedInterp = nullptr;
BindingStores* cachedStores = nullptr;

// Tcl calls this when the associated data is removed or the interpreter goes. The store leaves
// liveStores and the cache before it is freed; a cache left standing could also match a later
// interpreter at the same address.
void StoresDeleted(ClientData clientData, Tcl_Interp*) {
    auto* stores = static_cast<BindingStores*>(clientData);
    for (size_t i = 0; i < liveStores.size(); ++i) {
        if (liveStores[i] == stores) {
            liveStores.erase(liveStores.begin() + static_cast<long>(i));
            break;
        }
    }
    if (cachedStores == stores) {
        cachedStores = nullptr;
        cachedInterp = nullptr;
    }
    delete stores;
}

// Can be null even with create: once the stores are closed or the interpreter is being deleted, no
// new one is made. A miss is not cached, so a later call with create still gets through.
BindingStores* StoresOf(Tcl_Interp* interp, bool create) {
    if (!interp) return nullptr;
    if (interp == cachedInterp) return cachedStores;
    auto* stores = static_cast<BindingStores*>(Tcl_GetAssocData(interp, kStoresKey, nullptr));
    if (!stores && create && !storesClosed && !Tcl_InterpDeleted(interp)) {
        stores = new BindingStores(interp);
        Tcl_SetAssocData(interp, kStoresKey, StoresDeleted, stores);
        liveStores.push_back(stores);
    }
    if (stores) {
        cachedInterp = interp;
        cachedStores = stores;
    }
    return stores;
}

// Moves every handler of `from` into `to`, where the key is not taken yet;
// `from` is left empty.
void MoveHandlers(BindingList* from, BindingList* to) {
    for (;;) {
        // The search starts over each turn, since the entry it stood on has been deleted. Each
        // turn removes one entry, so the loop ends.
        Tcl_HashSearch search;
        Tcl_HashEntry* entry = Tcl_FirstHashEntry(from->GetTable(), &search);
        if (!entry) break;
        // A copy, because the key's memory goes with the entry deleted below.
        std::string key = from->Key(entry);
        EventHandler* handler = from->Content(entry);
        from->DeleteEntry(entry, 0);
        if (to->FindKey(key.c_str()))
            delete handler;
        else
            to->Add(key.c_str(), handler);
    }
}

}  // namespace

void InitBindingStores() { storesClosed = false; }

void DeleteBindingStores() {
    // Closed first, so that nothing called during the deletion can make a new store.
    storesClosed = true;
    // A copy is walked, because each deletion calls StoresDeleted, which erases from liveStores.
    std::vector<BindingStores*> stores(liveStores);
    for (BindingStores* s : stores) {
        // A dying interpreter deletes its stores itself.
        if (!Tcl_InterpDeleted(s->interp)) Tcl_DeleteAssocData(s->interp, kStoresKey);
    }
}

BindingList* NewEventBindings() { return new BindingList(1); }
void DeleteEventBindings(BindingList* bindings) { delete bindings; }

BindingList* GetGlobalBindings(Tcl_Interp* interp, bool create) {
    BindingStores* stores = StoresOf(interp, create);
    return stores ? &stores->global : nullptr;
}

BindingList* GetUserBindings(Tcl_Interp* interp, const char* tag, bool create) {
    BindingStores* stores = StoresOf(interp, create);
    if (!stores || !tag) return nullptr;
    BindingList* list = stores->tags.FindKey(tag);
    if (!list && create) {
        list = new BindingList(1);
        stores->tags.Add(tag, list);
    }
    return list;
}

// A path can be bound before its widget exists; the binding then waits in tags under that path.
// Binding .b early puts a list under ".b"; the first call here once the widget .b lives moves the
// handlers to the widget's own list and removes the entry. A handler the widget already has for
// the same event stays. With create false, a widget without a list gives null.
BindingList* GetOwnBindings(WidgetBase* widget, bool create) {
    if (!widget || widget->IsDestroyed()) return nullptr;
    BindingStores* stores = StoresOf(widget->GetInterp(), false);
    if (stores && stores->tags.GetItemsInContainer() > 0) {
        if (Tcl_HashEntry* entry = stores->tags.FindEntry(widget->GetName())) {
            BindingList* early = stores->tags.Content(entry);
            stores->tags.DeleteEntry(entry, 0);
            if (BindingList* own = widget->GetEventBindings()) MoveHandlers(early, own);
            delete early;
        }
    }
    if (!create && !widget->HasEventBindings()) return nullptr;
    return widget->GetEventBindings();
}

// Picks the one list a tag stands for, in this order: the widget's own path, its parent's path
// when the widget is no container, a list bound under the tag, then the global list. The first two
// answer null when that widget has no bindings and don't go on to the global list.
BindingList* GetBindings(const char* tag, WidgetBase* widget) {
    BindingStores* stores = StoresOf(widget ? widget->GetInterp() : nullptr, false);
    BindingList* global = stores ? &stores->global : nullptr;
    if (!tag || !widget) return global;
    const char* path = widget->GetName();
    if (!*path) return global;
    if (strcmp(tag, path) == 0) return GetOwnBindings(widget, false);
    if (!widget->IsContainer()) {
        WidgetBase* parent = widget->GetParent();
        if (parent && !parent->IsDestroyed() && strcmp(tag, parent->GetName()) == 0)
            return GetOwnBindings(parent, false);
    }
    if (stores && stores->tags.GetItemsInContainer() > 0) {
        if (BindingList* list = stores->tags.FindKey(tag)) return list;
    }
    return global;
}

// Splits names at commas and colons and answers the handler of the first piece that has one: for
// "a,b:c" it tries a, then b, then c. Empty pieces are passed over.
EventHandler* FindHandler(BindingList* list, const char* names) {
    if (!list || !names || list->GetItemsInContainer() == 0) return nullptr;
    char small[160];
    std::string large;
    size_t n = strlen(names);
    char* text;
    // The pieces are cut in place by writing end marks, so a copy is needed; up to 159 characters
    // fit on the stack without an allocation.
    if (n < sizeof small) {
        memcpy(small, names, n + 1);
        text = small;
    } else {
        large.assign(names, n);
        text = &large[0];
    }
    for (char* p = text;;) {
        char* q = p;
        while (*q && *q != ',' && *q != ':') ++q;
        char end = *q;
        *q = '\0';
        if (q > p) {
            if (EventHandler* h = list->FindKey(p)) return h;
        }
        if (!end) break;
        p = q + 1;
    }
    return nullptr;
}

// ---- The walk over the bind tags ---------------------------------------------

int WidgetBase::HandleEvent(Event* e) {
    if (!e || IsDestroyed()) return 0;
    Tcl_Interp* interp = GetInterp();
    if (!interp || Tcl_InterpDeleted(interp)) return 0;
    // A script can destroy this widget, so the guard is asked before every step, ahead of the next
    // use of the tags.
    Dispatch guard(this);
    int result = 0;
    // The tags are read afresh at every step: a script may replace them.
    for (int i = 0; guard.Alive(); ++i) {
        String* tag = GetBindTags()->GetEntry(i);
        if (!tag) break;
        EventHandler* handler = FindHandler(GetBindings(*tag, this), e->GetName());
        if (!handler) continue;
        BindingScript* script = handler->Script();
        // The script may delete its handler, so the handler is not used after this. The body is
        // held because its last result is still needed for the error message.
        script->Retain();
        int code = script->Evaluate(interp, e);
        bool stop = false;
        switch (code) {
        case TCL_OK:
        case TCL_CONTINUE:
            result = 1;
            break;
        case TCL_BREAK:
            result = 1;
            stop = true;
            break;
        case TCL_ERROR:
            Debug("%s: Event handler for %s failed : %s", GetName(), e->GetName(), script->GetLastResult());
            result = 1;
            stop = true;
            break;
        default:
            // Another code becomes the result and the walk goes on, so a later handler can still
            // replace it.
            result = code;
            break;
        }
        script->Release();
        if (stop) break;
    }
    return result;
}

// ---- Listing and changing lists -------------------------------------------------

int ListBindings(Tcl_Interp* interp, BindingList* list) {
    Tcl_Obj* result = Tcl_NewListObj(0, nullptr);
    if (list) {
        for (HashListIterator<EventHandler> it(list); it; ++it) {
            EventHandler* h = it.Current();
            if (!h) continue;
            Tcl_Obj* pair[2] = {Tcl_NewStringObj(h->GetName(), -1), Tcl_NewStringObj(h->GetScript(), -1)};
            Tcl_ListObjAppendElement(nullptr, result, Tcl_NewListObj(2, pair));
        }
    }
    Tcl_SetObjResult(interp, result);
    return TCL_OK;
}

void DeleteBinding(const char* event, BindingList* list) {
    if (list && event) list->Delete(event, 1);
}

void AppendBinding(const char* event, const char* text, BindingList* list) {
    if (!list || !event) return;
    if (EventHandler* h = list->FindKey(event)) {
        std::string script = h->GetScript();
        // The texts are joined with nothing between them, so the added part must bring its own
        // separator: "puts a" and ";puts b" make "puts a;puts b".
        script += text ? text : "";
        h->SetScript(script.c_str());
    } else {
        list->Add(event, new EventHandler(event, text));
    }
}

void ReplaceBinding(const char* event, const char* script, BindingList* list) {
    if (!list || !event) return;
    // A script may replace its own binding: the record goes here, but Evaluate still holds the
    // body that is running.
    list->Delete(event, 1);
    list->Add(event, new EventHandler(event, script));
}

void DeleteEventBinding(WidgetBase* widget, const char* event) { DeleteBinding(event, GetOwnBindings(widget, false)); }
void AppendEventBinding(WidgetBase* widget, const char* event, const char* text) {
    AppendBinding(event, text, GetOwnBindings(widget, true));
}
void ReplaceEventBinding(WidgetBase* widget, const char* event, const char* script) {
    ReplaceBinding(event, script, GetOwnBindings(widget, true));
}
void DeleteEventGlobalBinding(Tcl_Interp* interp, const char* event) {
    DeleteBinding(event, GetGlobalBindings(interp, false));
}
void AppendEventGlobalBinding(Tcl_Interp* interp, const char* event, const char* text) {
    AppendBinding(event, text, GetGlobalBindings(interp, true));
}
void ReplaceEventGlobalBinding(Tcl_Interp* interp, const char* event, const char* script) {
    ReplaceBinding(event, script, GetGlobalBindings(interp, true));
}

// ---- The commands ----------------------------------------------------------------

namespace {

// clientData is the table of widgets by path. A destroyed widget counts as absent, so BindCommand
// takes its path for a plain tag.
WidgetBase* LiveWidget(ClientData clientData, const char* path) {
    auto* registry = static_cast<HashList<WidgetBase>*>(clientData);
    WidgetBase* w = registry ? registry->FindKey(path) : nullptr;
    return (w && !w->IsDestroyed()) ? w : nullptr;
}

}  // namespace

// With a tag alone the bindings are listed; an event name after it deletes that binding, and a
// script after that sets it, or adds to it when the script begins with "+". An empty script is
// installed as such and doesn't delete.
int BindCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 2) return ErrorMessage(interp, MSG_NO_WIDGET_OR_CLASS, argv[0]);
    const char* tag = argv[1];
    bool change = argc > 2;
    // The lists the command changes; the first one is the one it lists.
    std::vector<BindingList*> lists;
    if (TextEqualsNoCase(tag, "all")) {
        lists.push_back(GetGlobalBindings(interp, change));
    } else if (WidgetBase* widget = LiveWidget(clientData, tag)) {
        lists.push_back(GetOwnBindings(widget, change));
        // A change on a container, deletion included, is also made on each live widget among its
        // children.
        if (change && widget->IsContainer()) {
            for (const std::string& child : widget->GetChildren())
                if (WidgetBase* w = LiveWidget(clientData, child.c_str())) lists.push_back(GetOwnBindings(w, true));
        }
    } else {
        lists.push_back(GetUserBindings(interp, tag, change));
    }
    if (!change) return ListBindings(interp, lists.front());
    const char* event = argv[2];
    for (BindingList* list : lists) {
        if (argc == 3)
            DeleteBinding(event, list);
        else if (argv[3][0] == '+')
            AppendBinding(event, argv[3] + 1, list);
        else
            ReplaceBinding(event, argv[3], list);
    }
    return TCL_OK;
}

int BindTagsCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 2) return ErrorMessage(interp, MSG_NO_WINDOW_PATH, argv[0]);
    WidgetBase* widget = LiveWidget(clientData, argv[1]);
    if (!widget) return ErrorMessage(interp, MSG_WINDOW_NOT_FOUND, argv[0], argv[1]);
    StringTable<String>* tags = widget->GetBindTags();
    if (argc == 2) {
        Tcl_Obj* inner = Tcl_NewListObj(0, nullptr);
        for (int i = 0; i < tags->GetItemsInContainer(); ++i)
            if (String* t = tags->GetEntry(i)) Tcl_ListObjAppendElement(nullptr, inner, Tcl_NewStringObj(*t, -1));
        // The tags come as the one element of an outer list: a and b give {a b}, braces included.
        Tcl_SetObjResult(interp, Tcl_NewListObj(1, &inner));
        return TCL_OK;
    }
    char* words = Split(argv[2], " \t\n\r");
    // HandleEvent reads the tags by index at every step, so a walk in progress carries on in the
    // new list from its next index.
    tags->Clear();
    for (int i = 0; const char* word = ListIndex(words, i); ++i) tags->AddString(word);
    free(words);
    Tcl_ResetResult(interp);
    return TCL_OK;
}

}  // namespace brennic
