// The package's own scheme machinery over FLTK: the scheme name and the
// FLTK_SCHEME environment variable, the striped background of the plastic
// scheme, the box types the schemes install, the frame border width, and
// the frame drawing helpers of the group widget.
//
// FLTK's own Fl::scheme() and Fl::reload_scheme() know other names and put
// back FLTK's standard boxes; the package never calls them and keeps the
// state here instead. Where stock FLTK code selects a scheme by itself
// (Fl_Window::show(argc, argv), the "-scheme" toolkit option), the caller
// runs RestoreAfterStockScheme() afterwards.
#pragma once
#include <FL/Fl.H>

class Fl_Window;
class Fl_Image;

namespace brennic {
namespace fltkx {

// ---- Scheme names ---------------------------------------------------------
// True for the names of the default scheme: "none", "base" and "normal"
// (whole, ignoring case).
bool IsDefaultSchemeName(const char* name);
// Selects a scheme by name (the value of FLTK_SCHEME when the name is none):
// an empty or default name selects the default scheme. Sets FLTK_SCHEME to
// the name as given (empty for the default scheme), then reloads. Gives
// ReloadScheme()'s result.
int SelectScheme(const char* name);
// Applies the current scheme: reads the system colours again (keeping the
// colours the schemes set), rebuilds the plastic background or installs the
// plastic boxes for "plastic" and "modern", drops the background for any
// other name, and gives every window its label type, alignment and
// background image. Gives 1.
int ReloadScheme();
// The selected name as given, or none for the default scheme.
const char* SchemeName();
// The background image of the windows, or none.
Fl_Image* SchemeBackground();

// ---- Windows --------------------------------------------------------------
// Top-level windows register while they exist, shown or not, so that the
// background image is never deleted under one of them.
void RegisterWindow(Fl_Window* window);
void UnregisterWindow(Fl_Window* window);
// Gives one window the scheme's label type, alignment and background image
// (FLTK's show() resets them: call this after it).
void ApplySchemeToWindow(Fl_Window* window);

// ---- Box table ------------------------------------------------------------
// Sets a box type's drawing function and insets (each clamped to 0..255)
// and records the entry, so that it can be applied again after stock FLTK
// code has reset the box table.
void SetBoxType(Fl_Boxtype type, Fl_Box_Draw_F* draw, int dx, int dy, int dw, int dh);
// Copies the drawing function and insets of one box type to another.
void CopyBoxType(Fl_Boxtype to, Fl_Boxtype from);
// The plastic boxes in place of the up and down boxes and frames (thin and
// round ones included).
void InstallPlasticBoxes();
// Applies every recorded entry again.
void ReapplyBoxTypes();

// ---- Colours --------------------------------------------------------------
enum SchemeColor { SCHEME_FOREGROUND, SCHEME_BACKGROUND, SCHEME_BACKGROUND2 };
// Sets FLTK's foreground, background or second background colour and keeps
// it, so that reading the system colours again does not undo it.
void SetSchemeColor(SchemeColor which, int red, int green, int blue);

// ---- Stock FLTK -----------------------------------------------------------
// After stock FLTK code that may have selected FLTK's own scheme: the
// recorded boxes, the package's FLTK_SCHEME text, the scheme colours and the
// windows' backgrounds come back, and FLTK's scheme name is cleared.
void RestoreAfterStockScheme();
// Takes every "-scheme name" pair (any abbreviation down to "-s", one or two
// leading dashes) out of an argument vector (argv[0] is kept) and selects the
// last name given. Returns the number of words removed; argc is updated and
// argv[argc] set to none.
int TakeSchemeArguments(int& argc, char** argv);

}  // namespace fltkx

// ---- Frame border width ---------------------------------------------------
// Sets the insets of the up box and the down box to w, w, 2w, 2w (w clamped
// to 0..127) and keeps w; the drawing functions stay.
void SetFrameBorderWidth(int width);
int GetFrameBorderWidth();
// Sets dx = dy = d and dw = dh = dd of one box type (0..255 each).
void SetBorderInsets(int boxtype, int d, int dd);

// ---- Frame drawing for the group widget's label gap -----------------------
// Draws a frame of grey-ramp letters ('A' black .. 'X' white; four letters a
// ring: top, left, bottom, right) leaving out one side: 0 top, 1 left,
// 2 bottom, 3 right. Drawing stops at the end of the letters or at a letter
// outside 'A'..'X'.
void draw_frame_partial(int side, const char* letters, int x, int y, int w, int h);
// Draws for each letter the horizontal line from x to gap_left - 1 and from
// gap_right to x + w - 1 at height y, then steps x by 1, w by -2 and y one
// pixel down (upward 0) or up.
void draw_horizontal_line_segments(const char* letters, int x, int gap_left, int gap_right, int y, int w,
                                   int upward);

}  // namespace brennic
