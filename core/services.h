// The service commands of the binding core: widget queries (Parent, Mouse,
// WhoIs), placement and redrawing (Center, Update), the event pump's control
// (CheckEvents), Destroy, Screen, Version, Script, Dummy, Exit and the
// placeholders Call, Info and Library. The procedures are declared in
// core/commands.h; the colour commands live in core/colors.cpp and Help in
// core/help.cpp.
#pragma once
#include <string>

class Fl_Widget;

namespace brennic {

// Where a widget is on the screen: a top-level window's own position, else
// its window's screen position plus the widget's position in that window.
void ScreenPosition(const Fl_Widget* widget, int& x, int& y);

// The identity of an FLTK object as the window commands print it: its
// address in lower-case hexadecimal, full width, without "0x" (WhoIs reads
// it back). "0" for none.
std::string AddressText(const void* address);

}  // namespace brennic
