// molvane: a Tk windowing shell whose interpreter loads the Fltk package
// before it runs a script or reads commands.
//
// Its own options, recognised anywhere after the program name and removed
// before Tk sees the command line:
//   -n ?namespace?  create the package's commands in a namespace ("Fltk" when
//                   no word follows or the next word begins with "-")
//   -r window-id    attach the package's windows to a host window
//   -v              print the version and stop
// A word is one of them when it begins with "-" and its second character, in
// either case, is n, r or v; the rest of the word does not matter.
#include <tcl.h>
#include <tk.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#ifndef BRENNIC_BUILD_DATE
#define BRENNIC_BUILD_DATE __DATE__ " " __TIME__
#endif

namespace brennic {

namespace {

const char* const PackageName = "Fltk";
const char* const PackageVersion = "1.0";
const char* const ToolkitRelease = "101.0";
const char* const BuildNumber = "8";
const char* const Notice = "Copyright (c) 2026 the brennic developers";

// Values taken from the command line. Strings grow with their values, so an
// identifier or namespace of any length is kept whole.
std::string windowIdentifier;
std::string nameSpace;

// The option letter of a word ('n', 'r' or 'v'), or 0 when the word is not
// one of the shell's options.
char ShellOption(const char* word) {
    if (word[0] != '-' || word[1] == '\0') return 0;
    char letter = static_cast<char>(tolower(static_cast<unsigned char>(word[1])));
    return (letter == 'n' || letter == 'r' || letter == 'v') ? letter : 0;
}

// Scans argv[1..argc-1] for the shell's options, records their values and
// marks every word they consume. Ends the program for -v and for -r without
// a value.
void ShellScanOptions(int argc, char* argv[], std::vector<bool>& consumed) {
    for (int i = 1; i < argc; ++i) {
        switch (ShellOption(argv[i])) {
        case 'n':
            consumed[i] = true;
            if (i + 1 < argc && argv[i + 1][0] != '-') {
                nameSpace = argv[++i];
                consumed[i] = true;
            } else {
                nameSpace = PackageName;
            }
            break;
        case 'r':
            consumed[i] = true;
            if (i + 1 >= argc) {
                printf("%s : No window identifier provided to the -u option!\n", PackageName);
                fflush(stdout);
                exit(-1);
            }
            windowIdentifier = argv[++i];
            consumed[i] = true;
            break;
        case 'v':
            printf("%s for Tcl/Tk Version %s.%s-%s %s\n", PackageName, PackageVersion, ToolkitRelease, BuildNumber,
                   BRENNIC_BUILD_DATE);
            printf("%s\n", Notice);
            fflush(stdout);
            exit(-1);
        default:
            break;
        }
    }
}

// Removes the consumed words from argv, keeping the others in order; returns
// the new argument count. argv[count] becomes NULL.
int RemoveConsumed(int argc, char* argv[], const std::vector<bool>& consumed) {
    int kept = 0;
    for (int i = 0; i < argc; ++i)
        if (!consumed[i]) argv[kept++] = argv[i];
    argv[kept] = nullptr;
    return kept;
}

void SetFltkElement(Tcl_Interp* interp, const char* element, const char* value) {
    Tcl_SetVar2(interp, "Fltk", element, value, TCL_GLOBAL_ONLY);
}

// Application initialisation, called by Tk's main program.
int ShellAppInit(Tcl_Interp* interp) {
    if (Tcl_Init(interp) == TCL_ERROR) return TCL_ERROR;
    if (Tk_Init(interp) == TCL_ERROR) return TCL_ERROR;
    Tcl_StaticPackage(interp, "Tk", Tk_Init, Tk_SafeInit);

    Tcl_SetVar(interp, "tcl_rcFileName", "~/.wishrc", TCL_GLOBAL_ONLY);
    SetFltkElement(interp, "Interpreter", "molvane");
    if (!windowIdentifier.empty()) SetFltkElement(interp, "WindowId", windowIdentifier.c_str());
    if (!nameSpace.empty()) SetFltkElement(interp, "FltkNameSpaceName", nameSpace.c_str());
    SetFltkElement(interp, "Tk", "1");

    // With a host window the main Tk window stays on the screen under our
    // title; otherwise it is hidden and only the script's own windows show.
    std::string script;
    if (!windowIdentifier.empty()) {
        script = "wm title . \"Molvane ";
        script += PackageVersion;
        script += "\"; package require Fltk ";
    } else {
        script = "wm withdraw . ; package require Fltk ";
    }
    script += PackageVersion;

    if (Tcl_Eval(interp, script.c_str()) != TCL_OK) {
        fprintf(stderr, "Failed to initialize the FLTK extension package because : %s\n",
                Tcl_GetStringResult(interp));
        return TCL_ERROR;
    }
    return TCL_OK;
}

}  // namespace

int ShellMain(int argc, char* argv[]) {
    Tcl_FindExecutable(argv[0]);
    std::vector<bool> consumed(static_cast<size_t>(argc), false);
    ShellScanOptions(argc, argv, consumed);
    argc = RemoveConsumed(argc, argv, consumed);
    Tk_MainEx(argc, argv, ShellAppInit, Tcl_CreateInterp());
    return 0;
}

}  // namespace brennic

int main(int argc, char* argv[]) { return brennic::ShellMain(argc, argv); }
