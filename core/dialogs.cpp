// The standard dialogs. All but the help dialog are modal: the command
// returns when the dialog is closed, FLTK running its own event loop
// meanwhile. Texts from the script are shown as they are: they only ever
// reach FLTK's printf-like dialog functions through "%s", and FLTK keeps
// the title and button texts by pointer, so those are copies owned here.
#include "core/dialogs.h"

#include <FL/Fl.H>
#include <FL/Fl_Color_Chooser.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/fl_ask.H>

#include <cstdlib>
#include <string>

#include "core/brennic.h"
#include "core/commands.h"
#include "core/helpdialog.h"
#include "core/keywords.h"
#include "core/listutil.h"
#include "core/message.h"

namespace brennic {

namespace {

// Texts FLTK's dialogs point to after the command has returned.
struct DialogTexts {
    std::string title;
    std::string button0;
    std::string button1;
};
DialogTexts& Kept() {
    static DialogTexts texts;
    return texts;
}

// The result of a chooser: the chosen text, or nothing when cancelled.
int ChosenText(Tcl_Interp* interp, const char* text) {
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text ? text : "", -1));
    return TCL_OK;
}

// The option words of the two choosers: pairs of "-name value", checked in
// order; the last value of an option wins.
enum { OPT_TITLE, OPT_FILTER, OPT_DEFAULT, OPT_RELATIVE };
struct ChooserOption {
    const char* names;
    int option;
};
const ChooserOption file_name_options[] = {
    {"prompt,p,title,t", OPT_TITLE},
    {"filter,f,extensions,ext,e", OPT_FILTER},
    {"default,d", OPT_DEFAULT},
};
const ChooserOption path_options[] = {
    {"prompt,p", OPT_TITLE},
    {"default,d", OPT_DEFAULT},
    {"relative,r", OPT_RELATIVE},
};

struct ChooserSettings {
    std::string title;
    std::string filter;
    std::string defaultName;
    bool hasDefault = false;
    bool relative = false;
};

template <int N>
int ReadChooserOptions(Tcl_Interp* interp, int argc, const char* argv[], const ChooserOption (&table)[N],
                       ChooserSettings& settings) {
    for (int i = 1; i < argc; i += 2) {
        const char* word = argv[i];
        if (word[0] != '-') return Error(interp, "%s : Error in command format at %s", argv[0], word);
        if (i + 1 >= argc) return Error(interp, "%s : Option %s requires a value!", argv[0], word);
        const char* value = argv[i + 1];
        const ChooserOption* row = nullptr;
        for (const ChooserOption& r : table)
            if (AliasMatches(r.names, word + 1, false)) {
                row = &r;
                break;
            }
        if (!row) return Error(interp, "%s : Option %s is not supported!", argv[0], word);
        switch (row->option) {
        case OPT_TITLE:
            settings.title = value;
            break;
        case OPT_FILTER:
            settings.filter = value;
            break;
        case OPT_DEFAULT:
            settings.defaultName = value;
            settings.hasDefault = true;
            break;
        default:
            settings.relative = BoolValue(value) != 0;
            break;
        }
    }
    return TCL_OK;
}

// Text input through one of FLTK's two input boxes.
using InputBox = const char* (*)(const char* label, const char* deflt, ...);

int AskForText(Tcl_Interp* interp, int argc, const char* argv[], InputBox box) {
    if (argc < 2) return Error(interp, "%s : No prompt specified!", argv[0]);
    const char* deflt = argc > 2 ? argv[2] : nullptr;
    return ChosenText(interp, box("%s", deflt, argv[1]));
}

}  // namespace

std::string FilePattern(const char* filter) {
    char* patterns = Split(filter, ", ");
    int count = ListLength(patterns);
    std::string joined;
    for (int i = 0; i < count; ++i) {
        if (i) joined += '|';
        joined += ListIndex(patterns, i);
    }
    free(patterns);
    if (count == 0) return "*";
    if (count == 1) return joined;
    return "{" + joined + "}";
}

int AlertCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 2) return Error(interp, "%s : No message specified for alert!", argv[0]);
    fl_alert("%s", argv[1]);
    Tcl_ResetResult(interp);
    return TCL_OK;
}

int MessageCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 2) return Error(interp, "%s : No message specified!", argv[0]);
    fl_message("%s", argv[1]);
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// Yes succeeds; no fails with nothing in the result.
int AskCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 2) return Error(interp, "%s : No question specified!", argv[0]);
    int yes = fl_choice("%s", fl_no, fl_yes, nullptr, argv[1]);
    Tcl_ResetResult(interp);
    return yes == 1 ? TCL_OK : TCL_ERROR;
}

int ChooseCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 4) return Error(interp, "%s : No choices given!", argv[0]);
    DialogTexts& kept = Kept();
    kept.button0 = argv[2];
    kept.button1 = argv[3];
    int chosen = fl_choice("%s", kept.button0.c_str(), kept.button1.c_str(), nullptr, argv[1]);
    return Return(interp, "%d", chosen == 1 ? 1 : 0);
}

int GetInputCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return AskForText(interp, argc, argv, fl_input);
}

int GetPasswordCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return AskForText(interp, argc, argv, fl_password);
}

int GetFileNameCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    ChooserSettings settings;
    settings.title = "Get File Name...";
    if (ReadChooserOptions(interp, argc, argv, file_name_options, settings) != TCL_OK) return TCL_ERROR;
    DialogTexts& kept = Kept();
    kept.title = settings.title;
    std::string pattern = settings.filter.empty() ? std::string("*") : FilePattern(settings.filter.c_str());
    const char* chosen = fl_file_chooser(kept.title.c_str(), pattern.c_str(),
                                         settings.hasDefault ? settings.defaultName.c_str() : nullptr, 0);
    return ChosenText(interp, chosen);
}

int GetDirectoryNameCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    ChooserSettings settings;
    settings.title = "Get Directory Path...";
    if (ReadChooserOptions(interp, argc, argv, path_options, settings) != TCL_OK) return TCL_ERROR;
    DialogTexts& kept = Kept();
    kept.title = settings.title;
    const char* chosen = fl_dir_chooser(kept.title.c_str(), settings.defaultName.c_str(), settings.relative ? 1 : 0);
    return ChosenText(interp, chosen);
}

int ChooseColorCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 2) return Error(interp, "%s : No label specified for the window!", argv[0]);
    DialogTexts& kept = Kept();
    kept.title = argv[1];
    uchar red = 128, green = 128, blue = 128;
    if (!fl_color_chooser(kept.title.c_str(), red, green, blue)) return TCL_OK;
    return Return(interp, "%d,%d,%d", red, green, blue);
}

// Not modal: the dialog stays up (and is kept for the next call) while the
// command returns. It reads files, so a safe interpreter may not use it.
int HelpDialogCommand(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (IsSafeMode()) return ErrorMessage(interp, MSG_NOT_IN_SAFE_INTERP, argv[0]);
    if (argc < 2) return Error(interp, "%s : A path to the help text is required!", argv[0]);
    ShowHelpDialog(argv[1]);
    return TCL_OK;
}

}  // namespace brennic
