// Multi-string lists, Tcl_List and ListOption.
#include "core/listutil.h"
#include "core/dstrings.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/widgetlink.h"

namespace brennic {

// ---- Multi-string lists ---------------------------------------------------

namespace {

// Handles lists in two forms and feeds them to widgets. A multi-string list is one malloc block of
// zero-terminated texts closed by one more zero; the functions that change one may free the old
// block, so the caller must go on with the returned pointer. Tcl_List holds a Tcl object taken
// from a global variable or from literal text; for a variable, a trace reloads the items on each
// write and then sets the widget's option again. ListOption owns such a list and hands its
// elements, one at a time, to add.
bool IsQuote(char c) { return c == '"' || c == '\'' || c == '`'; }

// The byte length of a list's elements with their terminators.
size_t ListBytes(const char* list) {
    if (!list) return 0;
    const char* p = list;
    while (*p) p += strlen(p) + 1;
    // The closing zero is not counted: the elements a and bb take 2 + 3 = 5 bytes.
    return static_cast<size_t>(p - list);
}

char* NewList(size_t bytes) { return static_cast<char*>(malloc(bytes + 1)); }

}  // namespace

char* Split(const char* text, const char* separators) {
    if (!text) return nullptr;
    if (!separators) separators = "";
    // strchr also finds a string's terminator, so the zero test keeps the skipping loops from
    // running past the end of the text.
    auto isSeparator = [separators](char c) { return c != '\0' && strchr(separators, c) != nullptr; };
    const char* p = text;
    while (isSeparator(*p)) ++p;
    // Each input byte yields at most one output byte; the 2 more are the zeros written at the end.
    char* list = static_cast<char*>(malloc(strlen(p) + 2));
    if (!list) return nullptr;
    char* out = list;
    char quote = 0;
    while (*p) {
        char c = *p++;
        if (IsQuote(c)) {
            // Opens or closes a quoted stretch, in which separators are plain characters. Double
            // quotes stay in the element, the other two kinds are dropped: with comma and blank as
            // separators, a, 'b c' gives the elements a and b c.
            if (!quote || quote == c) {
                quote = quote ? 0 : c;
                if (c == '"') *out++ = c;
            } else {
                *out++ = c;  // another kind of quote inside: plain
            }
        } else if (c == '\\') {
            if (!*p) break;
            *out++ = *p++;
        } else if (!quote && isSeparator(c)) {
            *out++ = '\0';
            while (isSeparator(*p)) ++p;
        } else {
            *out++ = c;
        }
    }
    // The first zero ends the last element, the second the list; for an empty text the two make an
    // empty list.
    out[0] = '\0';
    out[1] = '\0';
    return list;
}

int ListLength(const char* list) {
    if (!list) return 0;
    int n = 0;
    for (const char* p = list; *p; p += strlen(p) + 1) ++n;
    return n;
}

// The result points into the list itself, so it is good only until the list is changed or freed.
const char* ListIndex(const char* list, int i) {
    if (!list || i < 0) return nullptr;
    for (const char* p = list; *p; p += strlen(p) + 1)
        if (i-- == 0) return p;
    return nullptr;
}

int TotalLength(const char* list) { return static_cast<int>(ListBytes(list)); }

char* ListAppend(char* list, const char* text) {
    // An empty element would read as the end of the list, so an empty text adds nothing.
    if (!text || !*text) {
        if (list) return list;
        char* empty = NewList(1);
        if (empty) empty[0] = empty[1] = '\0';
        return empty;
    }
    size_t old = ListBytes(list);
    size_t n = strlen(text) + 1;
    char* result = NewList(old + n);
    if (!result) return list;
    if (old) memcpy(result, list, old);
    memcpy(result + old, text, n);
    result[old + n] = '\0';
    // Freed after the copying, so text may point into the old list. When the allocation fails, the
    // old list is returned intact.
    free(list);
    return result;
}

char* ListPrepend(char* list, const char* text) {
    if (!text || !*text) return ListAppend(list, text);
    size_t old = ListBytes(list);
    size_t n = strlen(text) + 1;
    char* result = NewList(old + n);
    if (!result) return list;
    memcpy(result, text, n);
    if (old) memcpy(result + n, list, old);
    result[old + n] = '\0';
    free(list);
    return result;
}

// An empty or null text removes the element. Replacing bb by xyz in a, bb, c: before = 2,
// oldLength = 3, after = 2 and n = 4, so 8 bytes and the closing zero.
char* ListReplace(char* list, int i, const char* text) {
    const char* at = ListIndex(list, i);
    if (!at) return list;
    size_t before = static_cast<size_t>(at - list);
    size_t oldLength = strlen(at) + 1;
    size_t after = ListBytes(list) - before - oldLength;
    size_t n = text && *text ? strlen(text) + 1 : 0;
    char* result = NewList(before + n + after);
    if (!result) return list;
    memcpy(result, list, before);
    if (n) memcpy(result + before, text, n);
    memcpy(result + before + n, at + oldLength, after);
    result[before + n + after] = '\0';
    free(list);
    return result;
}

char* Join(char* list, char separator) {
    // Every element but the first is preceded by the separator in place of
    // its predecessor's terminator, so TotalLength bytes hold the text and
    // its terminator; one more byte covers the empty list.
    char* text = static_cast<char*>(malloc(ListBytes(list) + 1));
    // The list is consumed in this case too, so the caller must not free it again.
    if (!text) {
        free(list);
        return nullptr;
    }
    char* out = text;
    for (const char* p = list; p && *p; p += strlen(p) + 1) {
        if (out != text) *out++ = separator;
        size_t n = strlen(p);
        memcpy(out, p, n);
        out += n;
    }
    *out = '\0';
    free(list);
    return text;
}

bool TextEqualsNoCase(const char* text, const char* word, bool prefix) {
    if (!text || !word) return false;
    size_t tlen = strlen(text);
    size_t wlen = strlen(word);
    bool ascii = true;
    for (const char* p = text; *p && ascii; ++p) ascii = static_cast<unsigned char>(*p) < 0x80;
    for (const char* p = word; *p && ascii; ++p) ascii = static_cast<unsigned char>(*p) < 0x80;
    // Plain ASCII can be compared by bytes. Otherwise characters are counted, as the two cases of
    // a letter may differ in UTF-8 length.
    if (ascii) {
        if (prefix ? tlen < wlen : tlen != wlen) return false;
        return strncasecmp(text, word, wlen) == 0;
    }
    int tchars = Tcl_NumUtfChars(text, static_cast<int>(tlen));
    int wchars = Tcl_NumUtfChars(word, static_cast<int>(wlen));
    if (prefix ? tchars < wchars : tchars != wchars) return false;
    return Tcl_UtfNcasecmp(text, word, static_cast<unsigned long>(wchars)) == 0;
}

int ListMatches(const char* list, const char* text, int exact) {
    if (!list || !text) return -1;
    size_t n = strlen(text);
    int i = 0;
    for (const char* p = list; *p; p += strlen(p) + 1, ++i) {
        // Both modes compare only the beginning of an element, and exact makes case count: Foobar
        // matches Foo in both, foo only without exact.
        if (exact ? strncmp(p, text, n) == 0 : TextEqualsNoCase(p, text, true)) return i;
    }
    return -1;
}

int ListContains(const char* list, const char* text) {
    if (!list || !text) return -1;
    int i = 0;
    for (const char* p = list; *p; p += strlen(p) + 1, ++i)
        if (strstr(p, text)) return i;
    return -1;
}

int ListSearch(const char* list, const char* text, int exact) {
    if (!list || !text) return -1;
    int i = 0;
    for (const char* p = list; *p; p += strlen(p) + 1, ++i) {
        if (exact ? strcmp(p, text) == 0 : TextEqualsNoCase(p, text)) return i;
    }
    return -1;
}

// ---- Texts ----------------------------------------------------------------

char* Trim(char* text, const char* characters) {
    if (!text || !characters) return text;
    size_t n = strlen(text);
    while (n > 0 && strchr(characters, text[n - 1])) --n;
    text[n] = '\0';
    size_t lead = strspn(text, characters);
    // The 1 more moves the terminator: for two blanks, ab and a blank, n is 4, lead is 2, and 3
    // bytes move.
    if (lead) memmove(text, text + lead, n - lead + 1);
    return text;
}

const char* Skip(const char* text, const char* characters) {
    if (!text || !characters) return text;
    return text + strspn(text, characters);
}

int FindTextEntry(const char* word, const char* const* texts, int n) {
    if (!word || !texts) return -1;
    for (int i = 0; i < n; ++i)
        if (TextEqualsNoCase(texts[i], word)) return i;
    return -1;
}

// Changes commas and line ends to blanks in place, so that a,b reads as a Tcl list of two
// elements. One is kept only inside quotes or braces and directly after a backslash, as in {a\,b}.
char* string2list(char* text) {
    if (!text) return text;
    bool inside = false;
    char previous = '\0';
    for (char* p = text; *p; ++p) {
        char c = *p;
        if (c == '"')
            inside = !inside;
        else if (c == '{')
            inside = true;
        else if (c == '}')
            inside = false;
        else if ((c == ',' || c == '\n') && !(inside && previous == '\\'))
            *p = ' ';
        previous = c;
    }
    return text;
}

// ---- Tcl_List -------------------------------------------------------------

namespace {
// Tcl removes a trace only when the flags match those it was set with, so both calls share this
// value.
constexpr int TRACE_FLAGS = TCL_GLOBAL_ONLY | TCL_TRACE_WRITES | TCL_TRACE_UNSETS;
}  // namespace

Tcl_List::Tcl_List(Tcl_Interp* interp, const char* text) : interp(interp) { Init(text); }

Tcl_List::Tcl_List(WidgetBase* widget, const char* text, const char* option)
    : interp(GetWidgetInterp(widget)), notify(widget), optionName(option) {
    Init(text);
    // Literal text has no variable to watch, so no widget is remembered.
    if (!varName) notify = nullptr;
}

void Tcl_List::Init(const char* text) {
    if (!text) text = "";
    // An empty text names no variable.
    varName = *text ? CopyText(text) : nullptr;
    if (!varName || !SetListElements()) {
        // A text that names no readable variable is taken as the list itself. The copy changes
        // hands here, so it is freed once, and varName stays null, which marks a literal list.
        char* literal = varName ? varName : CopyText(text);
        varName = nullptr;
        if (literal) {
            string2list(literal);
            SetObject(Tcl_NewStringObj(literal, -1));
            free(literal);
        }
        length = Length();
    }
    StartListTrace();
}

Tcl_List::~Tcl_List() {
    // Must precede the free: untracing needs the name, and a trace left behind would call back
    // with a deleted list.
    CancelListTrace();
    free(varName);
    SetObject(nullptr);
}

void Tcl_List::SetObject(Tcl_Obj* obj) {
    // Counted up first, so that setting the object already held cannot free it.
    if (obj) Tcl_IncrRefCount(obj);
    if (list) Tcl_DecrRefCount(list);
    list = obj;
}

int Tcl_List::SetListElements() {
    if (!varName) return 0;
    Tcl_Obj* value = interp ? Tcl_GetVar2Ex(interp, varName, nullptr, TCL_GLOBAL_ONLY) : nullptr;
    // An unset variable gives a null object, so the list becomes empty with length 0.
    SetObject(value);
    length = Length();
    return value != nullptr;
}

int Tcl_List::Length() {
    int n = 0;
    // Text that is not a well-formed list counts as empty; the null interpreter keeps Tcl from
    // leaving an error message.
    if (!list || Tcl_ListObjLength(nullptr, list, &n) != TCL_OK) n = 0;
    length = n;
    return n;
}

const char* Tcl_List::Element(int i) {
    if (!list || i < 0) return "";
    Tcl_Obj* element = nullptr;
    if (Tcl_ListObjIndex(nullptr, list, i, &element) != TCL_OK || !element) return "";
    return Tcl_GetString(element);
}

int Tcl_List::Index(const char* text, int nocase) {
    if (!list || !text) return -1;
    int count = 0;
    Tcl_Obj** elements = nullptr;
    if (Tcl_ListObjGetElements(nullptr, list, &count, &elements) != TCL_OK) return -1;
    for (int i = 0; i < count; ++i) {
        const char* element = Tcl_GetString(elements[i]);
        if (nocase ? TextEqualsNoCase(element, text) : strcmp(element, text) == 0) return i;
    }
    return -1;
}

void Tcl_List::Name(const char* text) {
    bool wasTraced = traced;
    // The trace is removed under the old name before that name is freed. The items are not
    // reloaded from the new variable here.
    CancelListTrace();
    free(varName);
    varName = CopyText(text);
    if (wasTraced) StartListTrace();
}

int Tcl_List::IsThisList(const char* text) const {
    return varName && *varName && text && strcmp(varName, text) == 0;
}

void Tcl_List::StartListTrace() {
    if (!varName || !interp || traced) return;
    if (Tcl_TraceVar2(interp, varName, nullptr, TRACE_FLAGS, ListTraceProc, this) == TCL_OK) traced = 1;
}

void Tcl_List::CancelListTrace() {
    if (!traced) return;
    traced = 0;
    if (varName && interp) Tcl_UntraceVar2(interp, varName, nullptr, TRACE_FLAGS, ListTraceProc, this);
}

void Tcl_List::NotifyWidget() {
    if (!varName || !notify) return;
    // The widget may renew (and so delete) this list while it applies the
    // option: hand it copies.
    std::string name(varName);
    std::string option(optionName.GetValue());
    SetWidgetOption(notify, option.c_str(), name.c_str());
}

char* Tcl_List::ListTraceProc(ClientData clientData, Tcl_Interp*, const char*, const char*, int flags) {
    auto* self = static_cast<Tcl_List*>(clientData);
    if (flags & TCL_TRACE_UNSETS) {
        // Tcl has already removed a destroyed trace (unset variable or
        // deleted interpreter); the list keeps its last items.
        if (flags & (TCL_TRACE_DESTROYED | TCL_INTERP_DESTROYED))
            self->traced = 0;
        else
            self->CancelListTrace();
        free(self->varName);
        self->varName = nullptr;
        return nullptr;
    }
    self->SetListElements();
    // Comes last because the widget may delete this list; nothing may touch self afterwards.
    if (self->notify) self->NotifyWidget();
    return nullptr;
}

Tcl_List* RenewList(WidgetBase* widget, Tcl_List* list, const char* text, const char* optionName) {
    // For the same variable the list and its trace are kept, so a widget that sets the option
    // again from a notification does not delete the list that is calling it. A literal is rebuilt
    // each time.
    if (list && list->IsThisList(text)) return list;
    delete list;
    return new Tcl_List(widget, text, optionName);
}

// ---- ListOption -----------------------------------------------------------

ListOption::~ListOption() { delete list; }

int ListOption::AddItems(Tcl_Interp* interp, const char* text) {
    delete list;
    // Cleared in case the constructor throws; the destructor would otherwise delete the old list
    // twice.
    list = nullptr;
    list = new Tcl_List(interp, text);
    return AddItemsToWidget(list);
}

int ListOption::AddItems(WidgetBase* widget, const char* text, const char* optionName) {
    list = RenewList(widget, list, text, optionName);
    return AddItemsToWidget(list);
}

int ListOption::AddItemsToWidget(Tcl_List* items) {
    if (!items || !items->GetObject()) return 0;
    // Hold the object itself: an item's insertion may run scripts that set
    // the variable (replacing the list's object) or renew the list. Each
    // element is copied before it is handed on.
    Tcl_Obj* obj = items->GetObject();
    Tcl_IncrRefCount(obj);
    int count = 0;
    if (Tcl_ListObjLength(nullptr, obj, &count) != TCL_OK) count = 0;
    int added = 0;
    std::string text;
    // The counter is both the index and the result, so a break reports how many elements were
    // handed on.
    for (; added < count; ++added) {
        Tcl_Obj* element = nullptr;
        if (Tcl_ListObjIndex(nullptr, obj, added, &element) != TCL_OK || !element) break;
        text = Tcl_GetString(element);
        add(text.c_str(), nullptr);
    }
    Tcl_DecrRefCount(obj);
    return added;
}

}  // namespace brennic
