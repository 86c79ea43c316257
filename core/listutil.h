// Multi-string lists, literal and watched Tcl lists, and the base of the
// list-like widgets.
//
// A multi-string list is one malloc'ed block holding its elements one after
// the other, each ended by a zero byte, the list ended by an empty element:
// "a", "b" is stored as a \0 b \0 \0. An empty element therefore cannot be
// stored: it ends the list. Functions that return a new list allocate it
// (release it with free); those that take a `char* list` and return a new
// one release their argument (on an allocation failure they give the old
// list back unchanged instead).
#pragma once
#include <tcl.h>

#include "core/dstrings.h"

namespace brennic {

class WidgetBase;

// ---- Multi-string lists ---------------------------------------------------

// Splits the text at any of the separator characters, with quotes: a double
// quote, apostrophe or grave accent opens a quoted part that the same
// character closes; separators inside are kept. A double quote that opens or
// closes stays in the element, an apostrophe or grave accent that does is
// dropped, and a quote character that changes nothing (one kind inside
// another) is kept. A backslash makes the next character plain (the
// backslash is dropped). Runs of separators count as one; leading ones are
// skipped. None for none or when memory runs out.
char* Split(const char* text, const char* separators);
// Number of elements (0 for none).
int ListLength(const char* list);
// Element i, none past the end or for a negative index or no list.
const char* ListIndex(const char* list, int i);
// Bytes of all elements with their terminators (not the list's own).
int TotalLength(const char* list);
// A new list with the text added at the end / first. An empty text (or none)
// cannot be an element: the list is given back as it was.
char* ListAppend(char* list, const char* text);
char* ListPrepend(char* list, const char* text);
// A new list with element i replaced by the text; with an empty text (or
// none) element i is taken out. An index outside the list changes nothing.
char* ListReplace(char* list, int i, const char* text);
// A new text: the elements with the separator between them (the empty text
// for an empty list or none). Releases the list.
char* Join(char* list, char separator);
// Index of the first element that begins with the text (ignoring case unless
// exact is nonzero), -1 when none.
int ListMatches(const char* list, const char* text, int exact);
// Index of the first element that contains the text (case-sensitive), -1.
int ListContains(const char* list, const char* text);
// Index of the first element equal to the text (ignoring case unless exact
// is nonzero), -1 when none.
int ListSearch(const char* list, const char* text, int exact);

// ---- Texts ----------------------------------------------------------------

// Removes the characters from both ends, in place; returns the text.
char* Trim(char* text, const char* characters);
// The position after the leading run of the characters.
const char* Skip(const char* text, const char* characters);
// Index of the first of n texts equal to the word ignoring case, -1 when none.
// (Command tables have their own FindEntry in core/command.h.)
int FindTextEntry(const char* word, const char* const* texts, int n);
// Whether two texts are equal ignoring case (UTF-8 aware); with `prefix`,
// whether `word` is a prefix of `text`. False when either is none.
bool TextEqualsNoCase(const char* text, const char* word, bool prefix = false);
// Turns a literal option value into a Tcl list, in place: every comma and
// line feed becomes a blank, except inside double quotes or braces where a
// comma (or line feed) right after a backslash stays (with its backslash).
// Returns the text.
char* string2list(char* text);

// ---- Tcl_List -------------------------------------------------------------

// The items of a list-valued option: given literally, or as the name of a
// global variable that the list watches. Writing the variable re-reads it and
// tells the owning widget to apply its option again; unsetting it turns the
// list into a literal one that keeps its last items. The list object is held
// with a Tcl reference.
class Tcl_List {
public:
    // A global variable of that name is watched; any other text is the list.
    Tcl_List(Tcl_Interp* interp, const char* text);
    // The same with the widget's interpreter; a watched list sets the
    // widget's option `optionName` to the variable name when it changes.
    Tcl_List(WidgetBase* widget, const char* text, const char* optionName);
    ~Tcl_List();
    Tcl_List(const Tcl_List&) = delete;
    Tcl_List& operator=(const Tcl_List&) = delete;

    // Reads the watched variable: nonzero when it exists (its value becomes
    // the list; a missing variable leaves no list). A literal list is kept
    // as it is and 0 is returned.
    int SetListElements();
    // Element count, 0 without a list or when it is not a valid list.
    int Length();
    // Element i, the empty text when there is none.
    const char* Element(int i);
    // Index of the first element equal to the text (ignoring case when
    // nocase is nonzero), -1 when none.
    int Index(const char* text, int nocase);
    // The watched variable's name, or the empty text.
    const char* Name() const { return varName ? varName : ""; }
    // Replaces the name (none clears it); a running trace moves to the new
    // name.
    void Name(const char* text);
    // Watching exactly this (non-empty) variable name.
    int IsThisList(const char* text) const;
    WidgetBase* Notify() const { return notify; }
    const char* OptionName() const { return optionName; }
    Tcl_Interp* GetInterp() const { return interp; }
    // The list object (none for no list); the list holds a reference.
    Tcl_Obj* GetObject() const { return list; }
    int IsTraced() const { return traced; }

    void StartListTrace();
    void CancelListTrace();
    // Sets the widget's option to the variable name (nothing without one).
    void NotifyWidget();

private:
    static char* ListTraceProc(ClientData clientData, Tcl_Interp* interp, const char* name1, const char* name2,
                               int flags);
    void SetObject(Tcl_Obj* obj);
    void Init(const char* text);

    Tcl_Interp* interp;
    Tcl_Obj* list = nullptr;
    int length = 0;
    char* varName = nullptr;
    WidgetBase* notify = nullptr;
    OptionString optionName;
    int traced = 0;
};

// The list unchanged when it watches this very name; otherwise deletes it
// (when there is one) and makes a new Tcl_List(widget, text, optionName).
Tcl_List* RenewList(WidgetBase* widget, Tcl_List* list, const char* text, const char* optionName);

// ---- List-like widgets ----------------------------------------------------

// Base of the widgets whose items come from a list option.
class ListOption {
public:
    ListOption() = default;
    virtual ~ListOption();
    ListOption(const ListOption&) = delete;
    ListOption& operator=(const ListOption&) = delete;

    // The widget's own insertion of one item.
    virtual int add(const char* text, void* data) = 0;

    // A new literal or watched list without notification, then its items.
    int AddItems(Tcl_Interp* interp, const char* text);
    // The list renewed for the widget and option (see RenewList), then its
    // items.
    int AddItems(WidgetBase* widget, const char* text, const char* optionName);
    // add(element, none) for every element in order; the element count. The
    // widget's earlier items stay.
    int AddItemsToWidget(Tcl_List* items);
    Tcl_List* GetList() const { return list; }

protected:
    Tcl_List* list = nullptr;
};

}  // namespace brennic
