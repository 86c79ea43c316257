// The value vocabulary: the one place where the texts that scripts give for
// visual properties (colours, fonts, font styles, alignments, reliefs,
// cursors, line styles, menu flags, pack and button types) become the
// numbers FLTK takes, and where numbers become names again.
//
// Names are matched whole and ignoring case against any alias of a keyword
// row, English or French; names given back are the first alias of the row
// in the application's current language (font names and menu entry kinds
// stay English). Unknown names give a default value and unknown values a
// fixed text; nothing here reports a Tcl error.
//
// Texts returned by the Get...Name functions live in storage of the
// function (or are table entries and messages): each stays valid until the
// next call of the same function, and must not be freed.
#pragma once
#include <tcl.h>

#include <FL/Enumerations.H>

namespace brennic {

// ---- Colours --------------------------------------------------------------
// A colour text, tried in this order: a system colour name ("systemwindow",
// read anew at every call); a named colour ("aliceblue"); a standard colour
// name or the word "inactive" or "selection" of either language ("rouge",
// "gris", "choix"), which give FLTK's own indices; numbers: "r,g,b" or one
// number n for the grey n,n,n, each component clamped to 0..255. Anything
// else is black. Every colour but the named indices is an entry of FLTK's
// colour cube (56..255).
Fl_Color GetColor(const char* text);
// The name of a colour: the standard colour names, "inactive" (8) and
// "selection" (15), else the named colour nearest by the sum of absolute
// component differences (the first of equally near rows).
const char* GetColorName(Fl_Color color);
// GetColor without the system colour names, also giving the components.
Fl_Color ParseColorName(const char* text, int& red, int& green, int& blue);
// The numeric forms alone: "r,g,b", or one number for a grey; 0,0,0 for
// anything else. Components are clamped to 0..255.
void ParseTheColor(const char* text, int& red, int& green, int& blue);
// ParseTheColor, then the cube entry of the components.
Fl_Color ParseColor(const char* text, int& red, int& green, int& blue);
// The row of the named colour (whole name, ignoring case, first row wins)
// with its components, or -1 with the components untouched.
int LookupColor(const char* name, int& red, int& green, int& blue);
// The named colour nearest (Euclidean) to the components, which are clamped
// to 0..255 and then overwritten with that row's colour. Ties keep the
// earlier row.
const char* LookupAColorName(int& red, int& green, int& blue);
// The cube entry of three components: 56 + (B x 5 + R) x 8 + G, with red and
// blue scaled by 5/256 and green by 8/256, truncated.
Fl_Color CubeValue(int red, int green, int blue);
// The cube entry of a system colour's current value; black for a name that
// is no system colour.
Fl_Color GetWindowsColor(const char* name);
bool IsWindowsColorName(const char* name);
// The components of a system colour; false for a name that is none.
bool GetWindowsColorComponents(const char* name, int& red, int& green, int& blue);

// ---- Fonts ----------------------------------------------------------------
// "family,option,...": the family's font number (helvetica 0, courier 4,
// times 8, symbol 12, system 13, dingbats 15) plus the row of every further
// word of the font options (normal 0, bold 1, italic 2, underline 3). An
// unknown family gives 0; a sum that names no built-in font gives the
// family's plain face.
Fl_Font GetFont(const char* text);
// "times,bold" and its kin for 0..15 (English), else "unknown font".
const char* GetFontName(Fl_Font font);
// The label type of a font style name; 1 (no label) for an unknown one.
Fl_Labeltype GetFontStyle(const char* name);
const char* GetFontStyleName(Fl_Labeltype type);

// ---- Alignments -----------------------------------------------------------
// The alignment words separated by "," ORed together; unknown words add nothing.
Fl_Align GetAlignment(const char* text);
// The name of a single alignment value; "unknown justification" for others.
const char* GetAlignmentName(Fl_Align align);

// ---- Reliefs --------------------------------------------------------------
// The box type of a relief name; "default" and "invisible" give the current
// scheme's window and invisible box types. An unknown name gives 0 and
// writes "Relief name "..." is not known!" to the debug output (without
// running idle work, so the caller's widget is still there afterwards).
Fl_Boxtype GetRelief(const char* name);
// The first relief row with that box type, else "default" or "invisible"
// for the scheme's box types, else "unknown relief".
const char* GetReliefName(Fl_Boxtype box);
// The frame twin of a filled box type and back; other types unchanged.
Fl_Boxtype FrameFromBox(Fl_Boxtype box);
Fl_Boxtype BoxFromFrame(Fl_Boxtype box);

// ---- Cursors --------------------------------------------------------------
Fl_Cursor GetCursor(const char* name);
const char* GetCursorName(Fl_Cursor cursor);

// ---- Line styles ----------------------------------------------------------
// The line style words separated by "," ORed together ("dash,cap_round").
int GetLineStyle(const char* text);
// The dash name, then the cap and join names the style carries, joined by
// "," so that GetLineStyle reads them back.
const char* GetLineStyleName(int style);

// ---- Menu flags -----------------------------------------------------------
// The flag bit of a menu flag name; 0 for an unknown one.
int GetMenuEntryFlag(const char* name);
// The names of the flags set, as one braced Tcl sub-list ("{inactive value}",
// "{}" for none).
const char* GetMenuItemFlagNames(int flags);
// "cascade", "toggle", "radio" or "command", then "separator", "value",
// "inactive" and "invisible" for the bits set (English).
const char* GetMenuEntryTypeName(int flags);

// ---- Pack and button types ------------------------------------------------
int GetPackType(const char* name);      // 1 horizontal, 0 vertical; 1 when unknown
const char* GetPackTypeName(int type);  // "horizontal" for 1, else "vertical"
int GetButtonType(const char* name);    // 0, 1 or 102 (FL_RADIO_BUTTON); 0 when unknown
const char* GetButtonTypeName(int type);  // "unknown" for other types
int GetButtonState(const char* name);   // "disabled" 0, "enabled" 1; 0 when unknown
const char* GetButtonStateName(int state);

// The size FLTK's current font needs for the text, without wrapping, with
// "@" symbols interpreted.
void MeasureText(const char* text, int& width, int& height);

// ---- Listings for Help ----------------------------------------------------
// Each appends its names, one blank apart, to the interpreter result.
void ListColors(Tcl_Interp* interp);         // the named colours, inactive, selection
void ListFontNames(Tcl_Interp* interp);      // the six families
void ListFontOptions(Tcl_Interp* interp);
void ListFontStyles(Tcl_Interp* interp);
void ListAlignments(Tcl_Interp* interp);
void ListReliefs(Tcl_Interp* interp);        // default, invisible, the relief rows
void ListCursors(Tcl_Interp* interp);
void ListMenuEntryFlags(Tcl_Interp* interp);
void ListLineStyles(Tcl_Interp* interp);
void ListWindowsColors(Tcl_Interp* interp);  // {system name, colour name} pairs

// ---- Process-wide set-up --------------------------------------------------
// The name buffers of the Get...Name functions. Created on the package's
// first load and deleted after its last; the functions work (with storage of
// their own) before and after that too.
void InitializeStaticBuffers();
void DeleteStaticBuffers();
// Installs FLTK's extra label types (shadow, engraved, embossed) and box
// types (shadow, rounded, rounded shadow, rounded flat, round, diamond,
// oval and their frame and down twins) and records their numbers. Runs
// once per process; InitializeStaticBuffers calls it.
void InstallExtraTypes();

}  // namespace brennic
