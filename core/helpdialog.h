// The help dialog of the HelpDialog command: a window with an HTML view of
// a document, the links of which it follows, with back, forward and close
// buttons. One dialog serves the whole process; it is kept when closed and
// shown again by the next request.
#pragma once

namespace brennic {

// Loads the HTML file into the process's help dialog (made on first use)
// and shows the dialog; returns at once. A file that cannot be read shows
// the view's own error page.
void ShowHelpDialog(const char* path);

}  // namespace brennic
