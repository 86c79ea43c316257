// The window system's colours by role, as Win32 numbers them (15 button
// face, 5 window, 8 window text, ...). On this platform each role is an
// entry of FLTK's current colour map, read at every call, so the colours
// follow Fl::background(), Fl::foreground() and the X resources that FLTK
// loads.
#pragma once

namespace brennic {

// The current colour of a role, packed as 0x00BBGGRR (red in the low byte);
// black for a role that is not known.
unsigned long GetSysColor(int index);

}  // namespace brennic
