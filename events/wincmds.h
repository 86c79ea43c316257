// The window commands: Show and Hide map and unmap widgets, Focus moves the
// keyboard focus, Wm talks to the window manager about a top-level window,
// Winfo reports geometry and structure, Windows lists the registered
// widgets. The procedures are declared in core/commands.h.
//
//   Show ?toolkit options? ?-x n? ?-y n? ?-width n? ?-height n? ?-center b? path ...
//   Hide path ...
//   Focus ?path?
//   Wm function path ?value?        (keyword table 34)
//   Winfo function path ?path ...?  (keyword table 33)
//   Windows function ?argument?     (keyword table 32)
//
// Show hands FLTK's own toolkit options (-display, -geometry, -title, -fg,
// -bg, -bg2, -name, -iconic, -dnd, -kbd, -nodnd, -nokbd, -notooltips,
// -tooltips, -scheme) to the first window it shows; its own options hold for
// every window named after them. Each window shown is redrawn once more a
// quarter of a second later (Update).
#pragma once

namespace brennic {

// The toolkit options of a Show command line, as FLTK's window show reads
// them: the row of the word ("-" and an alias), or -1; `takesValue` tells
// whether the row consumes the next word.
int ToolkitOption(const char* word, bool& takesValue);

}  // namespace brennic
