// The Input command.
#include "widgets/input.h"

#include <FL/Fl.H>
#include <FL/fl_utf8.h>

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/brennic.h"
#include "core/message.h"
#include "core/widgetpath.h"
#include "events/values.h"

namespace brennic {

namespace {

// Names and FLTK types of the input formats, in table order.
const char* const input_formats[] = {"single-line,single,normal,simple", "float,f", "integer,int,i",
                                     "multi-line,multi", "secret,password,hidden", ""};
// This table runs in step with input_formats: the row found for a name picks the type, so "hidden"
// in row 4 gives FL_SECRET_INPUT. A new format goes at the same row in both, before the empty name
// that closes the first and has no type here.
const int input_format_types[] = {FL_NORMAL_INPUT, FL_FLOAT_INPUT, FL_INT_INPUT, FL_MULTILINE_INPUT,
                                  FL_SECRET_INPUT};

// The format of an input keeps the wrap setting, which FLTK holds in the
// same type bits.
void SetInputFormat(InputBox& input, const char* text) {
    // For example, choosing "multi-line" on a wrapping input gives 4 | 16 = 20, so the order of
    // the format and wrap options does not matter.
    input.type(static_cast<uchar>(GetInputType(text) | (input.type() & FL_INPUT_WRAP)));
    // The callback conditions depend on the format, so they are set again with each change of it.
    input.when(InputWhen(input.type()));
}

const char* InputText(Fl_Input_& input, DynamicString& out) {
    out = input.value();
    return out;
}

// Read back: the text, the text style, the text length (not the maximum),
// the format, mark, cursor and wrapping.
const KindOption<InputBox> input_options[] = {
    {"value", "", [](InputBox& i, const char* t) { i.value(t); }, [](InputBox& i, DynamicString& r) {
         return InputText(i, r);
     }},
    {"textcolor,color", "black", [](InputBox& i, const char* t) { i.textcolor(GetColor(t)); },
     [](InputBox& i, DynamicString&) { return GetColorName(i.textcolor()); }},
    {"textfont", "helv", [](InputBox& i, const char* t) { i.textfont(GetFont(t)); },
     [](InputBox& i, DynamicString&) { return GetFontName(i.textfont()); }},
    {"textsize", "12", [](InputBox& i, const char* t) { i.textsize(IntegerValue(t)); },
     [](InputBox& i, DynamicString& r) { return r.Set("%d", i.textsize()); }},
    {"length", "", [](InputBox& i, const char* t) {
         // An empty text leaves FLTK's own maximum in place instead of turning into a number.
         if (*t) i.maximum_size(IntegerValue(t));
     },
     [](InputBox& i, DynamicString& r) { return r.Set("%d", i.size()); }},
    {"format,f", "single-line", SetInputFormat,
     [](InputBox& i, DynamicString&) { return GetInputTypeName(InputFormatOf(i.type())); }},
    {"mark", "0", [](InputBox& i, const char* t) { i.mark(IntegerValue(t)); },
     [](InputBox& i, DynamicString& r) { return r.Set("%d", i.mark()); }},
    {"position", "0", nullptr, [](InputBox& i, DynamicString& r) { return r.Set("%d", i.position()); }},
    {"wrap,w", "false", [](InputBox& i, const char* t) { i.wrap(BoolValue(t)); },
     [](InputBox& i, DynamicString&) { return BooleanName(i.wrap()); }},
    {""},
};

// ---- Subcommands -------------------------------------------------------------

// The FLTK input of a widget command's client data, none before Create.
Fl_Input_* InputOf(ClientData clientData) {
    auto* widget = static_cast<WidgetBase*>(clientData);
    // The cast gives null for a null widget too, so callers have a single pointer to test.
    return widget ? dynamic_cast<Fl_Input_*>(widget->GetWidget()) : nullptr;
}

// Common ending of the editing subcommands: the input is redrawn and the result left empty. The
// input must not be null, so callers return before this when there is none.
int Finish(Tcl_Interp* interp, Fl_Input_* input) {
    input->redraw();
    Tcl_ResetResult(interp);
    return TCL_OK;
}

int InsertCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    Fl_Input_* input = InputOf(cd);
    // The missing word is reported even when there is no input yet; a complete command without an
    // input succeeds and does nothing.
    if (argc < 3) return Error(interp, "%s : No data for %s function!", argv[0], argv[1]);
    if (!input) return TCL_OK;
    // FLTK replaces the selection, if there is one, and leaves the cursor after the new text.
    input->insert(argv[2]);
    return Finish(interp, input);
}

int CutCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc > 4) return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], argv[4]);
    Fl_Input_* input = InputOf(cd);
    if (!input) return TCL_OK;
    // Without numbers the selection goes. One number deletes that many bytes from the cursor,
    // forwards if positive and backwards if negative, and two numbers delete the text between
    // those positions.
    if (argc == 2)
        input->cut();
    else if (argc == 3)
        input->cut(SetNewValue(0, argv[2]));
    else
        input->cut(SetNewValue(0, argv[2]), SetNewValue(0, argv[3]));
    return Finish(interp, input);
}

int CopyCommand(ClientData cd, Tcl_Interp* interp, int, const char*[]) {
    // The 1 selects the clipboard rather than the selection buffer. The text does not change, so
    // no redraw is needed.
    if (Fl_Input_* input = InputOf(cd)) input->copy(1);
    Tcl_ResetResult(interp);
    return TCL_OK;
}

int MarkCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc > 3) return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], argv[3]);
    Fl_Input_* input = InputOf(cd);
    if (!input) return Return(interp, "%d", 0);
    if (argc == 3) {
        // FLTK holds the mark inside the text, and the answer is read back from the input: a mark
        // set past the end of a ten-byte text is answered as 10.
        input->mark(SetNewValue(input->mark(), argv[2]));
        input->redraw();
    }
    return Return(interp, "%d", input->mark());
}

int LoadCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    // Reading files is refused in a safe interpreter.
    if (IsSafeMode() || Tcl_IsSafe(interp)) return ErrorMessage(interp, MSG_NOT_IN_SAFE_INTERP, argv[1]);
    if (argc < 3) return Error(interp, "%s : A file name is required for the %s function!", argv[0], argv[1]);
    Fl_Input_* input = InputOf(cd);
    if (!input) return TCL_OK;
    // The input takes no more than its maximum size: the rest of a longer
    // file (or an endless one) is never read.
    // (FLTK counts the maximum in characters.)
    const int held = fl_utf_nb_char(reinterpret_cast<const unsigned char*>(input->value()), input->size());
    const int selected = abs(input->position() - input->mark());
    // Inserting replaces the selection, so its length counts as free. With a maximum of 100 and 40
    // ASCII characters held, 10 of them selected, the room is 100 - 40 + 10 = 70.
    int room = input->maximum_size() - held + selected;
    // The room is negative when the maximum was lowered below the text already held. With 0 the
    // file is still checked and opened, but nothing is read.
    if (!LoadInputFile(interp, input, argv[2], room < 0 ? 0 : room))
        return Error(interp, "%s : File %s not found!", argv[0], argv[2]);
    return Finish(interp, input);
}

int PositionCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc > 4) return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], argv[4]);
    Fl_Input_* input = InputOf(cd);
    if (!input) return Return(interp, "%d", 0);
    // Both old values are taken first, as the bases for the new ones. A single number moves the
    // mark along with the cursor and so drops the selection; two numbers set the cursor and the
    // mark.
    int position = input->position(), mark = input->mark();
    if (argc == 3)
        input->position(SetNewValue(position, argv[2]));
    else if (argc == 4)
        input->position(SetNewValue(position, argv[2]), SetNewValue(mark, argv[3]));
    if (argc > 2) input->redraw();
    return Return(interp, "%d", input->position());
}

int ReplaceCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 5) return ErrorMessage(interp, MSG_INVALID_FORMAT, argv[0], argv[1]);
    Fl_Input_* input = InputOf(cd);
    if (!input) return TCL_OK;
    int position = input->position();
    // Both ends are worked out from the same old cursor position, and FLTK takes them in either
    // order.
    input->replace(SetNewValue(position, argv[2]), SetNewValue(position, argv[3]), argv[4]);
    return Finish(interp, input);
}

int UndoCommand(ClientData cd, Tcl_Interp* interp, int, const char*[]) {
    Fl_Input_* input = InputOf(cd);
    int done = input ? input->undo() : 0;
    if (input) input->redraw();
    return Return(interp, "%d", done ? 1 : 0);
}

int CopyCutsCommand(ClientData cd, Tcl_Interp* interp, int, const char*[]) {
    Fl_Input_* input = InputOf(cd);
    // This copies the text of the latest adjoining cuts to the clipboard, since cutting alone does
    // not put it there.
    return Return(interp, "%d", input ? input->copy_cuts() : 0);
}

// Reading a file touches the file system: the row is refused in safe mode.
const CommandEntry input_commands[] = {
    configure_row,
    cget_row,
    {"insert", InsertCommand, 1},
    {"cut", CutCommand, 1},
    {"copy", CopyCommand, 1},
    {"mark", MarkCommand, 1},
    {"load", LoadCommand, 0},
    {"position", PositionCommand, 1},
    {"replace", ReplaceCommand, 1},
    {"undo", UndoCommand, 1},
    {"copycuts", CopyCutsCommand, 1},
};

int InputWidgetCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchWidgetCommand(cd, interp, argc, argv, input_commands, TableSize(input_commands));
}

}  // namespace

int GetInputType(const char* name) {
    int row = FindOption(name ? name : "", input_formats);
    // A negative row means that no name matched.
    return row < 0 ? FL_NORMAL_INPUT : input_format_types[row];
}

const char* GetInputTypeName(int type) {
    // The returned pointer refers to this shared string, so it holds only until the next call that
    // finds a name.
    static std::string name;
    // The types set the row count, which leaves out the closing empty name. The type must come
    // without its wrap bit: 20, a wrapping multi-line input, matches no row.
    for (size_t row = 0; row < sizeof input_format_types / sizeof input_format_types[0]; ++row) {
        if (input_format_types[row] != type) continue;
        name = FirstName(input_formats[row]);
        return name.c_str();
    }
    return "unknown";
}

Fl_When InputWhen(int type) {
    // For a text input, release means losing the focus. Testing the bit keeps a wrapping
    // multi-line input, 20, on the same branch as a plain one, 4.
    return (type & FL_MULTILINE_INPUT) ? FL_WHEN_RELEASE : static_cast<Fl_When>(FL_WHEN_ENTER_KEY | FL_WHEN_RELEASE);
}

bool LoadInputFile(Tcl_Interp* interp, Fl_Input_* input, const char* name, int limit) {
    // Only a plain file: a device or a pipe could block or never end.
    Tcl_Obj* path = Tcl_NewStringObj(name, -1);
    // Tcl's file calls may take and drop references of their own, so one is held until the last
    // use of the path.
    Tcl_IncrRefCount(path);
    Tcl_StatBuf* info = Tcl_AllocStatBuf();
    // The mode is looked at only after the call succeeded, as the buffer is not filled otherwise.
    const bool plain = Tcl_FSStat(path, info) == 0 && S_ISREG(Tcl_GetModeFromStat(info));
    ckfree(reinterpret_cast<char*>(info));
    // Without an interpreter Tcl leaves no message of its own, and the caller words the error.
    Tcl_Channel channel = plain ? Tcl_FSOpenFileChannel(nullptr, path, "r", 0) : nullptr;
    Tcl_DecrRefCount(path);
    if (!channel) return false;
    Tcl_Obj* text = Tcl_NewObj();
    Tcl_IncrRefCount(text);
    // Pieces of at most 1023 bytes, each inserted at the cursor.
    const int piece = 1023;
    // For ASCII text and a limit of 2500, the pieces are 1023, 1023 and 454. Each insertion leaves
    // the cursor at its end, so the pieces join in file order.
    while (limit > 0) {
        Tcl_SetObjLength(text, 0);
        int want = limit < piece ? limit : piece;
        // End of file and a read error both stop here; what was inserted stays and the function
        // still returns true.
        if (Tcl_ReadChars(channel, text, want, 0) <= 0) break;
        int length = 0;
        const char* bytes = Tcl_GetStringFromObj(text, &length);
        // The input cuts what it cannot take.
        input->insert(bytes, length);
        limit -= length;
    }
    Tcl_DecrRefCount(text);
    Tcl_Close(interp, channel);
    Tcl_ResetResult(interp);
    return true;
}

int InputBox::handle(int event) {
    if (event == FL_KEYDOWN && Fl::event_key() == FL_Enter) {
        // The callback may run a script that destroys this input, so no member may be touched
        // afterwards until the tracker has been asked.
        Fl_Widget_Tracker self(this);
        do_callback();
        if (self.deleted() || !GetOwner()) return 1;
    }
    // FLTK clears the changed flag after a callback, so the normal key handling does not report
    // the same text again.
    return WidgetWrapper<Fl_Input>::handle(event);
}

void InputCallback(Fl_Widget* w, void* owner) {
    auto* input = dynamic_cast<Fl_Input_*>(w);
    // The Enter key calls this directly in every format, so this test is what keeps an unchanged
    // text silent.
    if (!input || !input->changed()) return;
    // The selection is dropped before the widget's callback, since a script run there may destroy
    // the input.
    input->mark(input->position());
    WidgetCallback(w, owner);
}

InputWidget::InputWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : WidgetKind(interp, registry, path, InputWidgetCommand, input_options) {
    SetClass("Input");
}

int InputWidget::Create(int argc, const char* argv[]) {
    // On failure the FLTK input is not touched, as it may not exist.
    if (!WidgetKind::Create(argc, argv)) return 0;
    InputBox* input = Fltk();
    input->when(InputWhen(input->type()));
    // The widget object travels as the callback's data and reaches InputCallback as its owner.
    // This waits until here because the constructor has no FLTK input to set it on.
    input->callback(InputCallback, this);
    return 1;
}

int InputCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return CreateKind<InputWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
