// DynamicString and OptionString.
#include "core/dstrings.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace brennic {

// Measures first, then writes: vsnprintf returns the length the whole text needs, so a first pass
// into the stack buffer either finishes the job or tells how large the string must be. A text of
// 1023 characters still fits with its terminator; one of 1024 takes the second pass, into 1025
// bytes.
std::string FormatTextV(const char* format, va_list args) {
    if (!format) return std::string();
    char small[1024];
    va_list copy;
    // A pass over a va_list uses it up, so the first one works on a copy and leaves args intact
    // for the second.
    va_copy(copy, args);
    int n = vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0) return std::string();
    if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
    std::string big(static_cast<size_t>(n) + 1, '\0');
    vsnprintf(&big[0], big.size(), format, args);
    // Drops the extra byte that was there only for vsnprintf's terminator.
    big.resize(static_cast<size_t>(n));
    return big;
}

std::string FormatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatTextV(format, args);
    va_end(args);
    return text;
}

// ---- DynamicString ------------------------------------------------------

// The state Tcl_DStringInit gives, set without calling Tcl, so that a string
// that is never filled needs no interpreter library (static instances).
void DynamicString::Init() {
    // The string points into the object itself, so a bytewise copy would point into the other
    // object; copying has to go through the copy constructor or assignment.
    ds.string = ds.staticSpace;
    ds.length = 0;
    ds.spaceAvl = TCL_DSTRING_STATIC_SIZE;
    ds.staticSpace[0] = '\0';
}

DynamicString::DynamicString() { Init(); }

DynamicString::DynamicString(Tcl_Interp* interp) {
    Init();
    // Tcl frees what the string held before it takes the result over, so Init must have run first.
    if (interp) Tcl_DStringGetResult(interp, &ds);
}

DynamicString::DynamicString(const char* text) {
    Init();
    if (text && *text) Tcl_DStringAppend(&ds, text, -1);
}

DynamicString::DynamicString(const DynamicString& other) {
    Init();
    if (other.Length()) Tcl_DStringAppend(&ds, other.GetText(), other.Length());
}

DynamicString& DynamicString::operator=(const DynamicString& other) {
    if (this == &other) return *this;
    Clear();
    if (other.Length()) Tcl_DStringAppend(&ds, other.GetText(), other.Length());
    depth = 0;
    return *this;
}

DynamicString::~DynamicString() {
    // Only text that outgrew the built-in space is on the heap. Testing for that here also keeps
    // Tcl uncalled for a string that was never filled.
    if (ds.string != ds.staticSpace) Tcl_DStringFree(&ds);
}

void DynamicString::Clear() {
    if (ds.string != ds.staticSpace) Tcl_DStringFree(&ds);
    Init();
}

void DynamicString::Put(const std::string& text) {
    // An empty text still counts inside a sub-list, where it becomes the element {}; at depth 0 it
    // adds nothing.
    if (depth > 0)
        Tcl_DStringAppendElement(&ds, text.c_str());
    else if (!text.empty())
        Tcl_DStringAppend(&ds, text.data(), static_cast<int>(text.size()));
}

const char* DynamicString::Append(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Put(FormatTextV(format, args));
    va_end(args);
    return GetText();
}

const char* DynamicString::AppendElement(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatTextV(format, args);
    va_end(args);
    Tcl_DStringAppendElement(&ds, text.c_str());
    return GetText();
}

const char* DynamicString::AppendElementString(const char* text) {
    Tcl_DStringAppendElement(&ds, text ? text : "");
    return GetText();
}

const char* DynamicString::Add(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatTextV(format, args);
    va_end(args);
    // The blank depends on what is already there, not on the new text: "a" followed by an empty
    // value gives "a " with a trailing blank.
    if (depth == 0 && Length() > 0) Tcl_DStringAppend(&ds, " ", 1);
    Put(text);
    return GetText();
}

const char* DynamicString::AddString(const char* text) {
    if (depth > 0) return AppendElementString(text);
    if (Length() > 0) Tcl_DStringAppend(&ds, " ", 1);
    if (text && *text) Tcl_DStringAppend(&ds, text, -1);
    return GetText();
}

const char* DynamicString::AppendString(const char* text) {
    if (depth > 0)
        Tcl_DStringAppendElement(&ds, text ? text : "");
    else if (text && *text)
        Tcl_DStringAppend(&ds, text, -1);
    return text;
}

const char* DynamicString::Set(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Formatted before Clear, so the arguments may point into this string's own text.
    std::string text = FormatTextV(format, args);
    va_end(args);
    Clear();
    Put(text);
    return GetText();
}

DynamicString& DynamicString::operator+=(char c) {
    // Goes through Put, so inside a sub-list each character added this way is an element of its
    // own.
    Put(std::string(1, c));
    return *this;
}

DynamicString& DynamicString::operator+=(unsigned char c) {
    Put(std::string(1, static_cast<char>(c)));
    return *this;
}

DynamicString& DynamicString::operator+=(int n) {
    Put(std::to_string(n));
    return *this;
}

DynamicString& DynamicString::operator+=(unsigned int n) {
    Put(std::to_string(n));
    return *this;
}

DynamicString& DynamicString::operator+=(long n) {
    Put(std::to_string(n));
    return *this;
}

DynamicString& DynamicString::operator+=(unsigned long n) {
    Put(std::to_string(n));
    return *this;
}

DynamicString& DynamicString::operator+=(const char* text) {
    AppendString(text);
    return *this;
}

DynamicString& DynamicString::operator=(const char* text) {
    // The text may be this string's own: keep a copy across Clear.
    std::string copy(text ? text : "");
    bool none = text == nullptr;
    Clear();
    AppendString(none ? nullptr : copy.c_str());
    return *this;
}

int DynamicString::BeginSubList() {
    // Tcl puts a blank before the brace where one is needed. From "x", this step, then the values
    // "a b" and "c", then EndSubList give "x {{a b} c}".
    Tcl_DStringStartSublist(&ds);
    return ++depth;
}

int DynamicString::EndSubList() {
    // A surplus call adds no brace, which keeps the closing braces matched to the opening ones.
    if (depth > 0) {
        Tcl_DStringEndSublist(&ds);
        --depth;
    }
    return depth;
}

void DynamicString::CloseSubLists() {
    while (depth > 0) EndSubList();
}

int DynamicString::SetResult(Tcl_Interp* interp) {
    // Done before the interpreter is checked, so the sub-lists are closed even when there is none;
    // the text then stays in this string.
    CloseSubLists();
    if (!interp) return TCL_OK;
    Tcl_DStringResult(interp, &ds);
    Init();
    return TCL_OK;
}

int DynamicString::AppendResult(Tcl_Interp* interp) {
    CloseSubLists();
    // Unlike SetResult, this copies the text and leaves it here. The cast matters because the
    // argument list is variadic and must end in a null of pointer type.
    if (interp) Tcl_AppendResult(interp, GetText(), static_cast<char*>(nullptr));
    return TCL_OK;
}

// A null pointer equals no string, not even an empty one.
bool DynamicString::operator==(const char* text) const { return text && strcmp(GetText(), text) == 0; }

// The empty text occurs in every string; a null pointer in none.
int DynamicString::Contains(const char* text) const { return text && strstr(GetText(), text) != nullptr; }

// ---- OptionString -------------------------------------------------------

char* CopyText(const char* text) {
    if (!text) return nullptr;
    size_t n = strlen(text) + 1;
    char* copy = static_cast<char*>(malloc(n));
    if (!copy) abort();
    memcpy(copy, text, n);
    return copy;
}

char* CopyTextOrEmpty(const char* text) { return CopyText(text ? text : ""); }

// Every path that sets the text goes through CopyTextOrEmpty, so it is never null; the comparisons
// and conversions rely on that and don't check.
OptionString::OptionString(const char* value) : text(CopyTextOrEmpty(value)) {}

OptionString::OptionString(const OptionString& other) : text(CopyTextOrEmpty(other.text)) {}

OptionString::~OptionString() { free(text); }

// Copies first: the new value may be the old one's own text.
void OptionString::Replace(const char* value) {
    char* copy = CopyTextOrEmpty(value);
    free(text);
    text = copy;
}

OptionString& OptionString::operator=(const char* value) {
    Replace(value);
    return *this;
}

OptionString& OptionString::operator=(const OptionString& other) {
    if (this != &other) Replace(other.text);
    return *this;
}

OptionString& OptionString::operator=(int value) {
    Replace(std::to_string(value).c_str());
    return *this;
}

const char* OptionString::Set(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string value = FormatTextV(format, args);
    va_end(args);
    Replace(value.c_str());
    return text;
}

OptionString& OptionString::operator+=(const char* more) {
    // The old value is itself an argument here, which works because Set builds the complete new
    // text before Replace frees the old one. "a" plus "b" gives "a,b".
    Set("%s,%s", text, more ? more : "");
    return *this;
}

int IntegerValue(const char* text) {
    if (!text) return 0;
    // Where long is wider than int, the two checks below do the limiting: "3000000000" gives
    // 2147483647. Where both have the same size, strtol already stops at the limits. "12abc" gives
    // 12.
    long value = strtol(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int OptionString::IntValue() const { return IntegerValue(text); }

bool OptionString::operator==(const OptionString& other) const { return strcmp(text, other.text) == 0; }

bool OptionString::operator==(const char* other) const { return other && strcmp(text, other) == 0; }

}  // namespace brennic
