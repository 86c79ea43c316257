// The Input command: FLTK's text input with its text style, maximum length,
// input format, mark and wrapping options, and subcommands that edit the
// text through the cursor, the selection and the clipboard.
#pragma once
#include <FL/Fl_Input.H>
#include <tcl.h>

#include <string>

#include "core/commands.h"
#include "core/wrapper.h"
#include "widgets/widgetkind.h"

namespace brennic {


// ---- Input formats ---------------------------------------------------------

// The FLTK input type of a format name ("single-line", "float", "integer",
// "multi-line", "secret" and their aliases, any case); 0 for other names.
int GetInputType(const char* name);
// The first name of the format of an input type; "unknown" for other types.
const char* GetInputTypeName(int type);
// The format bits of an FLTK input type (without the read-only and wrap bits).
inline int InputFormatOf(int type) { return type & FL_INPUT_TYPE; }

// The callback conditions of an input of that type: on release alone for a
// multi-line input, on release and the Enter key otherwise.
Fl_When InputWhen(int type);

// Inserts the text of a plain file at the input's cursor. At most `limit`
// characters are read (the input cannot take more). False when the name is
// no plain file or it cannot be opened; the interpreter's result is
// untouched.
bool LoadInputFile(Tcl_Interp* interp, Fl_Input_* input, const char* name, int limit);

// ---- The widget ------------------------------------------------------------

// The input's FLTK side: the main Enter key first fires the callback (so
// that a multi-line input reports its text before the new line goes in).
class InputBox : public WidgetWrapper<Fl_Input> {
public:
    InputBox(WidgetBase* owner, int x, int y, int w, int h, const char* label)
        : WidgetWrapper<Fl_Input>(owner, x, y, w, h, label) {}
    int handle(int event) override;
};

// Class "Input"; the standard label.
class InputWidget : public WidgetKind<InputBox> {
public:
    InputWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    int Create(int argc, const char* argv[]) override;
};

// The FLTK callback of an input: nothing while the text is unchanged; else
// the selection collapses to the cursor and the widget's Callback runs.
void InputCallback(Fl_Widget* w, void* owner);

}  // namespace brennic
