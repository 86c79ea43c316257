// What the list widgets share: the number, column-width and scroll-bar
// vocabulary of their options, the bounded line reader of their load
// subcommands and the marked-up line formats of the list box, the item
// subcommands whose meaning is the same for every browser list, and
// ListKind<F>, the widget object of a list kind.
//
// A list kind's value is built from its items (the selected or checked
// texts, the current entry). When the widget writes that value into its
// variable, the variable's write trace offers the text straight back as the
// value option; ListKind<F> ignores that echo, so a selection of several
// items is not replaced by a search for their joined texts.
#pragma once
#include <FL/Fl_Browser.H>
#include <FL/Fl_Check_Browser.H>
#include <tcl.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/brennic.h"
#include "core/debug.h"
#include "core/message.h"
#include "widgets/widgetkind.h"

namespace brennic {

// ---- Vocabulary ------------------------------------------------------------

// The column widths of a text of comma-separated decimal widths, followed
// by the ending 0; a text without words gives two zeros.
std::vector<int> GetColumnWidths(const char* text);

// FLTK's scroll-bar mode for a name of the scroll-bar table ("none,n",
// "horizontal,h", "vertical,v", "both,b", "alwayshorizontal,ah",
// "alwaysvertical,av", "alwaysboth,ab"), whole and ignoring case; any other
// name gives both.
int GetScrollbarUsage(const char* name);

// ---- Files -----------------------------------------------------------------

// The most a load subcommand reads of one file; the rest is left unread.
constexpr size_t kMaxLoadBytes = 16u << 20;

// Calls `each` with the lines of a text file in order. A line longer than
// `maxPiece` bytes (its line end included when kept) continues as further
// pieces; with `keepLineEnd` every line that had one ends with "\n". A
// final line without a line end still counts, an empty end of file does
// not. Reading stops after kMaxLoadBytes. False when the file cannot be
// opened or is no regular file (a pipe or a device could block or never
// end).
bool ReadFileLines(const char* name, size_t maxPiece, bool keepLineEnd,
                   const std::function<void(const std::string& line)>& each);

// The list box's marked-up line formats: a script line whose first
// non-blank character is "#" gets the directive colour "@C136" when the word
// after it (blanks skipped, up to white space or "(") begins one of the
// directive words include, if, endif, ifdef, ifndef, define, undef (the
// empty word too), else the italic code "@i"; other lines are unchanged.
std::string FormatScriptLine(const std::string& line);
std::string FormatItalicLine(const std::string& line);
// Whether a word begins one of the directive words (the empty word does).
bool IsDirectiveWord(const std::string& word);
// The line formats by syntax name, whole and ignoring case: "none" 0,
// "script" 1, "italic" 2; any other name 0.
int GetSyntaxType(const char* name);
std::string FormatLine(int syntax, const std::string& line);

// ---- Items of the browser lists ------------------------------------------

// The items of a browser list, numbered from 1.
inline int ItemCount(Fl_Browser& b) { return b.size(); }
inline int ItemCount(Fl_Check_Browser& b) { return b.nitems(); }
inline const char* ItemText(Fl_Browser& b, int i) {
    const char* t = (i >= 1 && i <= b.size()) ? b.text(i) : nullptr;
    return t ? t : "";
}
inline const char* ItemText(Fl_Check_Browser& b, int i) {
    const char* t = (i >= 1 && i <= b.nitems()) ? b.text(i) : nullptr;
    return t ? t : "";
}
inline bool ValidItem(Fl_Browser& b, int i) { return i >= 1 && i <= b.size(); }
inline bool ValidItem(Fl_Check_Browser& b, int i) { return i >= 1 && i <= b.nitems(); }

// The first item whose text contains the text, 0 when none.
template <class B> int FirstItemContaining(B& b, const char* text) {
    int n = ItemCount(b);
    for (int i = 1; i <= n; ++i)
        if (strstr(ItemText(b, i), text)) return i;
    return 0;
}

// One item text in the contents listing: "{ text }", or the text as a
// properly quoted list element when braces or backslashes in it would
// break that form.
void AppendContentsItem(DynamicString& out, const char* text);

// ---- The widget object of a list kind ----------------------------------------

template <class F> class ListKind : public VariableEcho<WidgetKind<F>> {
public:
    ListKind(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path, CommandProc proc,
             const KindOption<F>* rows)
        : VariableEcho<WidgetKind<F>>(interp, registry, path, proc, rows) {}
};

// ---- Item subcommands shared by the browser lists ------------------------
// K is the widget object (client data); K::Fltk() its FLTK side.

template <class K> K* ListWidget(ClientData clientData) {
    return static_cast<K*>(static_cast<WidgetBase*>(clientData));
}
// The item list the subcommands work on: K::Fltk() of the widget object;
// a kind whose list is a part of a compound specialises Items.
template <class K> struct ListAccess {
    static auto* Items(ClientData clientData) { return ListWidget<K>(clientData)->Fltk(); }
};

// "%s : A string is needed for the %s function!" and its kin.
int NeedString(Tcl_Interp* interp, const char* argv[]);
int NeedTarget(Tcl_Interp* interp, const char* argv[]);
int NeedPosition(Tcl_Interp* interp, const char* argv[]);

// contains text: the numbers of the items whose text contains it.
template <class K> int ListContainsCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return NeedString(interp, argv);
    auto* list = ListAccess<K>::Items(cd);
    if (!list) return TCL_OK;
    DynamicString out;
    int n = ItemCount(*list);
    for (int i = 1; i <= n; ++i)
        if (strstr(ItemText(*list, i), argv[2])) out.Add("%d", i);
    return out.SetResult(interp);
}

// find text: the numbers of the items whose text equals it.
template <class K> int ListFindCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return NeedTarget(interp, argv);
    auto* list = ListAccess<K>::Items(cd);
    if (!list) return TCL_OK;
    DynamicString out;
    int n = ItemCount(*list);
    for (int i = 1; i <= n; ++i)
        if (strcmp(ItemText(*list, i), argv[2]) == 0) out.Add("%d", i);
    return out.SetResult(interp);
}

// contents: every item text, "{ text }" each, one blank apart.
template <class K> int ListContentsCommand(ClientData cd, Tcl_Interp* interp, int, const char*[]) {
    auto* list = ListAccess<K>::Items(cd);
    if (!list) return TCL_OK;
    DynamicString out;
    int n = ItemCount(*list);
    for (int i = 1; i <= n; ++i) AppendContentsItem(out, ItemText(*list, i));
    return out.SetResult(interp);
}

// count: the number of items.
template <class K> int ListCountCommand(ClientData cd, Tcl_Interp* interp, int, const char*[]) {
    auto* list = ListAccess<K>::Items(cd);
    return Return(interp, "%d", list ? ItemCount(*list) : 0);
}

// text position: the item's text (the empty text outside the list).
template <class K> int ListTextCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return NeedPosition(interp, argv);
    auto* list = ListAccess<K>::Items(cd);
    if (!list) return TCL_OK;
    Tcl_SetObjResult(interp, Tcl_NewStringObj(ItemText(*list, IntegerValue(argv[2])), -1));
    return TCL_OK;
}

// The items' texts and numbers as option values: `selected(i)` decides.
template <class B, class Pred> const char* SelectedTexts(B& b, DynamicString& out, Pred selected) {
    int n = ItemCount(b);
    for (int i = 1; i <= n; ++i)
        if (selected(i)) out.AppendElementString(ItemText(b, i));
    return out;
}
template <class B, class Pred> const char* SelectedNumbers(B& b, DynamicString& out, Pred selected) {
    int n = ItemCount(b);
    for (int i = 1; i <= n; ++i)
        if (selected(i)) out.Add("%d", i);
    return out;
}

// The refusal of a file-reading row in a safe interpreter (message 46).
inline bool RefusedInSafeInterp(Tcl_Interp* interp) { return IsSafeMode() || Tcl_IsSafe(interp); }

}  // namespace brennic
