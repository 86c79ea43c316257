// Text types of the package: DynamicString, the growable text in which
// commands build their results (plain words or proper Tcl lists with nested
// sub-lists), and OptionString, the owned text that holds one option value.
//
// Formatting functions never cut their text: a formatted text longer than
// the usual buffer is formatted again into a buffer of its own size. Every
// formatting function carries BRENNIC_PRINTF, so a text that comes from a
// script or a file goes through "%s" or through the raw forms
// (AddString, AppendString, AppendElementString, operator=).
#pragma once
#include <tcl.h>

#include <cstdarg>
#include <string>

#include "core/command.h"

namespace brennic {

// printf-style formatting into a text of any length; the empty text when the
// format is none or invalid.
// An owned copy of the text, made with malloc (released with free); none
// stays none. Running out of memory ends the process.
char* CopyText(const char* text);
// The same, none becoming the empty text.
char* CopyTextOrEmpty(const char* text);

std::string FormatText(const char* format, ...) BRENNIC_PRINTF(1, 2);
std::string FormatTextV(const char* format, va_list args) BRENNIC_PRINTF(1, 0);

// A growable text over a Tcl dynamic string.
//
// At depth 0 appended values are raw text; after BeginSubList (or ++) they
// become list elements with Tcl's quoting, inside a braced sub-list that
// EndSubList (or --) closes. Add separates values with one blank.
class DynamicString {
public:
    DynamicString();
    // Takes the interpreter's result over, leaving the result empty.
    explicit DynamicString(Tcl_Interp* interp);
    // The text, unchanged (not used as a format).
    explicit DynamicString(const char* text);
    DynamicString(const DynamicString& other);
    // Replaces the text by a copy of the other's; the depth becomes 0.
    DynamicString& operator=(const DynamicString& other);
    virtual ~DynamicString();

    // Formats; at depth 0 appends the result raw, inside a sub-list as one
    // element. Returns the whole text.
    const char* Append(const char* format, ...) BRENNIC_PRINTF(2, 3);
    // Formats and appends as one list element at any depth.
    const char* AppendElement(const char* format, ...) BRENNIC_PRINTF(2, 3);
    // The raw form of AppendElement (none gives an empty element).
    const char* AppendElementString(const char* text);
    // Formats; a blank first when the text is not empty, then Append. Inside a
    // sub-list the value is one element (Tcl separates elements itself).
    const char* Add(const char* format, ...) BRENNIC_PRINTF(2, 3);
    // The raw form of Add.
    const char* AddString(const char* text);
    // Inside a sub-list one element (empty for none); at depth 0 the raw text
    // (nothing for none). Returns the argument.
    const char* AppendString(const char* text);
    // Clear, then Append.
    const char* Set(const char* format, ...) BRENNIC_PRINTF(2, 3);

    // Append of the formatted value ("%c", "%d", "%u", "%ld", "%lu"), or
    // AppendString of a text.
    DynamicString& operator+=(char c);
    DynamicString& operator+=(unsigned char c);
    DynamicString& operator+=(int n);
    DynamicString& operator+=(unsigned int n);
    DynamicString& operator+=(long n);
    DynamicString& operator+=(unsigned long n);
    DynamicString& operator+=(const char* text);
    // The same, appending to this object and returning it (no copy is made).
    DynamicString& operator+(char c) { return *this += c; }
    DynamicString& operator+(unsigned char c) { return *this += c; }
    DynamicString& operator+(int n) { return *this += n; }
    DynamicString& operator+(unsigned int n) { return *this += n; }
    DynamicString& operator+(long n) { return *this += n; }
    DynamicString& operator+(unsigned long n) { return *this += n; }
    DynamicString& operator+(const char* text) { return *this += text; }
    // Clear, then AppendString.
    DynamicString& operator=(const char* text);

    // Sub-lists; each returns the depth after the step.
    int BeginSubList();
    int EndSubList();  // nothing at depth 0
    int operator++() { return BeginSubList(); }
    int operator++(int) { return BeginSubList(); }
    int operator--() { return EndSubList(); }
    int operator--(int) { return EndSubList(); }
    int Depth() const { return depth; }

    // Empties the text; the depth is not changed.
    void Clear();
    // Closes every open sub-list, then moves the text into the interpreter's
    // result (the string is left empty). TCL_OK.
    int SetResult(Tcl_Interp* interp);
    // Closes every open sub-list, then appends the text to the result. TCL_OK.
    int AppendResult(Tcl_Interp* interp);

    const char* GetText() const { return Tcl_DStringValue(&ds); }
    int Length() const { return Tcl_DStringLength(&ds); }
    operator const char*() const { return GetText(); }
    operator char*() { return Tcl_DStringValue(&ds); }
    explicit operator int() const { return Length(); }
    explicit operator Tcl_DString*() { return &ds; }

    bool operator==(const char* text) const;
    bool operator!=(const char* text) const { return !(*this == text); }
    // Whether the text occurs in it.
    int Contains(const char* text) const;

private:
    void Init();
    void Put(const std::string& text);  // Append of a formatted text
    void CloseSubLists();

    Tcl_DString ds;
    int depth = 0;
};

// The decimal integer at the start of a text (leading blanks, an optional
// sign, digits up to the first other character, as atoi reads it), held to
// the range of an int; 0 without digits.
int IntegerValue(const char* text);

// The owned, replaceable text of one option value. It always holds a text,
// possibly empty; it never uses Tcl, so static instances are safe.
class OptionString {
public:
    OptionString(const char* text = "");
    OptionString(const OptionString& other);
    virtual ~OptionString();

    // A copy of the text; none becomes the empty text.
    OptionString& operator=(const char* text);
    OptionString& operator=(const OptionString& other);
    // The number's decimal text ("1").
    OptionString& operator=(int value);
    // Formats printf-style (never cut) and replaces the value.
    const char* Set(const char* format, ...) BRENNIC_PRINTF(2, 3);
    // Old value, ",", text (a leading comma when the old value is empty).
    OptionString& operator+=(const char* text);

    const char* GetValue() const { return text; }
    operator const char*() const { return text; }
    // Not empty.
    explicit operator bool() const { return text[0] != '\0'; }
    // The leading decimal number, 0 when there is none (held to the int range).
    explicit operator int() const { return IntValue(); }
    int IntValue() const;

    bool operator==(const OptionString& other) const;
    bool operator!=(const OptionString& other) const { return !(*this == other); }
    bool operator==(const char* other) const;
    bool operator!=(const char* other) const { return !(*this == other); }

private:
    void Replace(const char* value);

    char* text;
};

// The comparisons with the text on the left compare texts, not pointers.
inline bool operator==(const char* text, const DynamicString& s) { return s == text; }
inline bool operator!=(const char* text, const DynamicString& s) { return s != text; }
inline bool operator==(const char* text, const OptionString& s) { return s == text; }
inline bool operator!=(const char* text, const OptionString& s) { return s != text; }

}  // namespace brennic
