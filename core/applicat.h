// The Application and Defaults commands: the process-wide texts that
// describe the running application (name, version, copyright, comment,
// data, pattern separator, compatibility flag, language) and the geometry
// and font size that new widgets start with.
#pragma once
#include <tcl.h>

#include "core/commands.h"

namespace brennic {

// Application configure|set|write|inscrire ?-option value ...?
// Application cget|get|read|lire ?-option ...?
// (ApplicationCommand is declared with the top-level commands.)

// The setting with an option name equal to `name` (any alias, either
// language, whole word, ignoring case: "name", "nom", "language", "lang"),
// or "Unknown". The text stays valid until the setting is changed.
const char* GetApplicationString(const char* name);

// Defaults configure|set|write|inscrire ?-option value ...?
// Defaults cget|get|read|lire ?-option ...?
// (DefaultsCommand is declared with the top-level commands.)

// The current x, y, width and height defaults of new widgets.
void GetDefaultWidgetValues(int& x, int& y, int& width, int& height);
// The default font size of new widgets.
int GetDefaultFontSize();
// The named default ("height", "h", "width", "w", "x", "y", "fontsize",
// "fs") in decimal, or the empty text. The text stays valid until the next
// call.
const char* GetDefaultValue(const char* name);

}  // namespace brennic
