// The standard dialogs: message boxes, questions, text input, the file,
// directory and colour choosers, and the help dialog. The command
// procedures are declared in core/commands.h; here is what they share.
#pragma once
#include <string>

namespace brennic {

// The file chooser's pattern of a filter text: the patterns separated by
// commas and blanks joined with "|" ("*.c, *.h" gives "*.c|*.h"). The
// chooser takes alternatives only inside braces, so two or more patterns
// are braced ("{*.c|*.h}"); no pattern gives "*".
std::string FilePattern(const char* filter);

}  // namespace brennic
