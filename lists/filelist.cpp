// The FileList command.
#include "lists/filelist.h"

#include <FL/Fl_File_Icon.H>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "events/values.h"

namespace brennic {

// ---- Directory names ---------------------------------------------------------

std::string CurrentDirectory() {
    // Doubles the buffer as long as getcwd reports it too small, up to 2 MiB. Any other error, or
    // a path too long even for that, gives an empty string.
    std::vector<char> buffer(1024);
    while (!getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE || buffer.size() > (1u << 20)) return "";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

namespace {
bool IsSeparator(char c) { return c == '/' || c == '\\'; }
}  // namespace

// A lone "/" does not count, since it is the root and not a name with a separator behind it:
// "sub/" is true, "/" is false.
bool HasTrailingSlash(const char* text) {
    if (!text) return false;
    size_t n = strlen(text);
    return n >= 2 && IsSeparator(text[n - 1]);
}

// Cuts at the last "/", and looks for a backslash only when there is none: "/a/b" gives "/a" and
// "/a" gives "/". A path without any separator is its own parent.
std::string ParentDirectory(const std::string& path) {
    if (path.empty()) return "/";
    size_t slash = path.rfind('/');
    if (slash != std::string::npos) return slash == 0 ? "/" : path.substr(0, slash);
    size_t backslash = path.rfind('\\');
    if (backslash == std::string::npos) return path;
    std::string parent = path.substr(0, backslash);
    if (parent.empty()) return "\\";
    // Keeps a drive's root a root: the parent of "C:\x" is "C:\", as "C:" alone would mean the
    // current directory of that drive.
    if (parent.size() == 2 && parent.find(':') != std::string::npos) parent += '\\';
    return parent;
}

// Works on the text alone and does not look at the disk. It answers false only for ".", and out is
// then left untouched; callers take that as nothing to change.
bool ResolveDirectory(const std::string& current, const char* name, const std::string& cwd, std::string& out) {
    std::string copy(name ? name : "");
    // Every trailing separator goes ("sub//" is "sub"), a lone root stays.
    while (copy.size() >= 2 && IsSeparator(copy.back())) copy.pop_back();
    // An empty or null name means the working directory, not the directory shown.
    if (copy.empty()) {
        out = cwd;
    } else if (IsSeparator(copy[0])) {
        // A name that starts with a separator is absolute and replaces the current directory.
        out = copy;
    } else if (size_t colon = copy.find(':'); colon != std::string::npos) {
        // A name with a colon is taken as it is only when "/" follows the first colon, as in
        // "C:/tmp". Otherwise the current directory is kept, and the answer is still true.
        out = (colon + 1 < copy.size() && copy[colon + 1] == '/') ? copy : current;
    } else if (copy == "..") {
        out = ParentDirectory(current);
    } else if (copy == ".") {
        return false;
    } else {
        out = current;
        // Adds a separator only where one is needed: "/" and "usr" give "/usr", "/home" and "a"
        // give "/home/a".
        if (out.empty() || !IsSeparator(out.back())) out += '/';
        out += copy;
    }
    return true;
}

namespace {

// FileListType compares with row 1, so the directories row must stay second.
const char* const file_list_types[] = {"files,file,f", "directories,dir,d", ""};
const char* const sort_names[] = {"alpha", "alphacase", "numericcase,alphanum,alphanumeric", "numeric,default", ""};
// One function for each row of sort_names, in the same order; SortType uses the row it finds as
// the index here.
Fl_File_Sort_F* const sort_functions[] = {fl_alphasort, fl_casealphasort, fl_casenumericsort, fl_numericsort};

}  // namespace

// Only the directories row selects directories. A null, empty or unknown name gives files.
int FileListType(const char* name) {
    return FindOption(name ? name : "", file_list_types) == 1 ? Fl_File_Browser::DIRECTORIES : Fl_File_Browser::FILES;
}

// An unknown name gives the numeric sort, the same as the "default" alias, so the result is never
// null.
Fl_File_Sort_F* SortType(const char* name) {
    int row = FindOption(name ? name : "", sort_names);
    return row < 0 ? fl_numericsort : sort_functions[row];
}

// ---- The FLTK side ---------------------------------------------------------------

FileList::FileList(WidgetBase* owner, int x, int y, int w, int h, const char* label)
    : WidgetWrapper<fltkx::FileBrowser>(owner, x, y, w, h, label), directory_(CurrentDirectory()) {
    // Several entries can be selected at once; CurrentEntry and OpenSelectedDirectory use the
    // first of them.
    type(FL_MULTI_BROWSER);
    // The pattern comes from a member, so its text lives on after the constructor.
    filter(filter_.c_str());
}

// Names the Fl_Browser method because this override has the same name. The data argument is
// ignored, and a null text adds an empty line.
int FileList::add(const char* text, void*) {
    Fl_Browser::add(text ? text : "", nullptr);
    return 1;
}

void FileList::SetFilter(const char* text) {
    filter_ = text ? text : "";
    // Scripts may separate patterns with commas: "*.cpp,*.h" becomes "*.cpp|*.h" here and
    // "{*.cpp|*.h}" below.
    std::replace(filter_.begin(), filter_.end(), ',', '|');
    // FLTK's matcher takes "|" as "or" only inside braces: outside them
    // everything after the first "|" would be ignored.
    if (filter_.find('|') != std::string::npos) filter_ = "{" + filter_ + "}";
    filter(filter_.c_str());
}

// Records the directory at once but reads it only after EnableLoading, so options set during
// creation do not each cause a listing. The name is resolved against the directory shown, so "sub"
// goes down one level.
int FileList::load_directory(const char* path, Fl_File_Sort_F* sort) {
    std::string next;
    if (!ResolveDirectory(directory_, path, CurrentDirectory(), next)) return 1;
    directory_ = next;
    // Before loading is enabled, recording the directory counts as success.
    if (!loading_) return 1;
    return load(directory_.c_str(), sort ? sort : fl_numericsort);
}

// ---- Options -------------------------------------------------------------------

namespace {

// The enumerators follow the rows of filelist_options one for one, because they serve as row
// numbers: DIRECTORY is 6, the row of the directory option. A row added to one must be added at
// the same place in the other.
enum FileListEntry {
    SIZE, VALUE, TEXTCOLOR, TEXTFONT, TEXTSIZE, SELECTION, DIRECTORY, TYPE, FILTER, SORT, ICONSIZE, UNIQUE, HIDDEN
};

// The first selected entry, else the directory; one list element.
const char* CurrentEntry(FileList& f, DynamicString& r) {
    // Browser lines are counted from 1, so size() itself is a valid line.
    for (int i = 1; i <= f.size(); ++i)
        if (f.selected(i)) return r.AppendElementString(ItemText(f, i));
    return r.AppendElementString(f.Directory().c_str());
}

// Rows without a setter report state: size is the line count, while value and selection share
// CurrentEntry. iconsize is clamped to 0 to 255 before the cast to uchar, where 256 would wrap to
// 0. The directory setter goes through load_directory, so it accepts relative names and "..".
const KindOption<FileList> filelist_options[] = {
    {"size,items", "0", nullptr, [](FileList& f, DynamicString& r) { return r.Set("%d", f.size()); }},
    {"value", "", nullptr, CurrentEntry},
    {"textcolor,tc", "black", [](FileList& f, const char* t) { f.textcolor(GetColor(t)); },
     [](FileList& f, DynamicString&) { return GetColorName(f.textcolor()); }},
    {"textfont,tf", "helv,italic", [](FileList& f, const char* t) { f.textfont(GetFont(t)); },
     [](FileList& f, DynamicString&) { return GetFontName(f.textfont()); }},
    {"textsize,ts", "12", [](FileList& f, const char* t) { f.textsize(std::clamp(IntegerValue(t), 1, 255)); },
     [](FileList& f, DynamicString& r) { return r.Set("%d", f.textsize()); }},
    {"selection", "", nullptr, CurrentEntry},
    // The default, the working directory, is set by the widget.
    {"directory,dir,d", "", [](FileList& f, const char* t) { f.load_directory(t, f.SortType()); },
     [](FileList& f, DynamicString&) { return f.Directory().c_str(); }},
    {"type,listtype,t", "files", [](FileList& f, const char* t) { f.filetype(FileListType(t)); }},
    {"filter", "*", [](FileList& f, const char* t) { f.SetFilter(t); }},
    {"sorttype,sort,s", "default", [](FileList& f, const char* t) { f.SortType(SortType(t)); }},
    {"iconsize,icon", "20",
     [](FileList& f, const char* t) { f.iconsize(static_cast<uchar>(std::clamp(IntegerValue(t), 0, 255))); }},
    {"unique,single", "0", [](FileList& f, const char* t) { f.unique = BoolValue(t); },
     [](FileList& f, DynamicString&) { return BooleanName(f.unique); }},
    {"hiddenfiles,hf", "false", [](FileList& f, const char* t) { f.show_hidden_files(BoolValue(t)); },
     [](FileList& f, DynamicString&) { return BooleanName(f.show_hidden_files()); }},
    {""},
};

// ---- Subcommands ---------------------------------------------------------------

FileList* Side(ClientData cd) { return ListWidget<FileListWidget>(cd)->Fltk(); }

int AddCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return Error(interp, "%s : No data for function!", argv[0]);
    if (FileList* f = Side(cd)) {
        // The texts become plain lines at the end of the list; no file of that name is needed.
        for (int i = 2; i < argc; ++i) f->add(argv[i], nullptr);
        f->redraw();
    }
    return TCL_OK;
}

int ClearCommand(ClientData cd, Tcl_Interp*, int, const char*[]) {
    if (FileList* f = Side(cd)) f->clear();
    return TCL_OK;
}

// data position ?value?: the entry's icon; with a value it becomes the
// first of FLTK's file icons. Positions outside the list answer nothing.
int DataCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (argc < 3) return NeedPosition(interp, argv);
    FileList* f = Side(cd);
    int position = IntegerValue(argv[2]);
    // The position is checked before data() is called with it; outside the list the command
    // succeeds with no result set.
    if (!f || !ValidItem(*f, position)) return TCL_OK;
    if (argc > 3) f->data(position, Fl_File_Icon::first());
    return Return(interp, "%p", f->data(position));
}

// Lists the given path directly and not through load_directory, so the path is not resolved
// against the directory shown and the directory option keeps its value.
int LoadCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    if (RefusedInSafeInterp(interp)) return ErrorMessage(interp, MSG_NOT_IN_SAFE_INTERP, argv[1]);
    if (argc < 3)
        return Error(interp, "%s : At least a directory path name is needed for the %s function!", argv[0], argv[1]);
    FileList* f = Side(cd);
    if (!f) return TCL_OK;
    // A sort name given here is used for this one load; the sorttype option is not changed.
    Fl_File_Sort_F* sort = argc > 3 ? SortType(argv[3]) : f->SortType();
    // A result of 0 from load is reported as failure; otherwise the path itself becomes the
    // command's result.
    if (f->load(argv[2], sort) == 0) return Error(interp, "%s : Unable to load path %s!", argv[0], argv[2]);
    Tcl_SetObjResult(interp, Tcl_NewStringObj(argv[2], -1));
    return TCL_OK;
}

const CommandEntry filelist_commands[] = {
    configure_row,
    cget_row,
    {"add:ajouter", AddCommand, 1},
    {"clear:vider", ClearCommand, 1},
    {"contains,search", ListContainsCommand<FileListWidget>, 1},
    {"contents", ListContentsCommand<FileListWidget>, 1},
    {"count,length:nombre", ListCountCommand<FileListWidget>, 1},
    {"data", DataCommand, 1},
    {"find", ListFindCommand<FileListWidget>, 1},
    {"load:charger", LoadCommand, 0},
    {"text,replace:texte,remplacer", ListTextCommand<FileListWidget>, 1},
};

int FileListWidgetCommand(ClientData cd, Tcl_Interp* interp, int argc, const char* argv[]) {
    return DispatchWidgetCommand(cd, interp, argc, argv, filelist_commands, TableSize(filelist_commands));
}

}  // namespace

// ---- The widget object -----------------------------------------------------------

FileListWidget::FileListWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path)
    : ListKind(interp, registry, path, FileListWidgetCommand, filelist_options) {
    width = 200;
    height = 200;
    // The working directory is known only at run time, so it replaces the empty default of the
    // table, picked by its row number.
    SetKindOption(DIRECTORY, CurrentDirectory().c_str());
    SetClass("File_Browser,Browser");
}

// The base class creates the widget and applies the options first. When that fails there is no
// list to fill, and 0 is passed on.
int FileListWidget::Create(int argc, const char* argv[]) {
    if (!ListKind::Create(argc, argv)) return 0;
    // Every option is in place (directory, type, filter, sort, hidden
    // files): the directory is listed once.
    FileList* f = Fltk();
    // From here on, setting the directory option reads the new directory at once.
    f->EnableLoading();
    f->load(f->Directory().c_str(), f->SortType());
    return 1;
}

// Opens a selected directory before the script runs, so the script finds the new listing and
// directory.
int FileListWidget::ScriptCallback() {
    if (IsDestroyed()) return TCL_OK;
    Dispatch guard(this);
    OpenSelectedDirectory();
    // Opening the directory runs option and Tcl code that can destroy the widget; the base class
    // must not be called on it then.
    if (!guard.Alive()) return TCL_OK;
    return ListKind::ScriptCallback();
}

// Acts on the first selected entry, and only when it names a directory. The directory option is
// set first and the process follows; a plain file returns early with nothing changed.
void FileListWidget::OpenSelectedDirectory() {
    FileList* f = Fltk();
    if (!f) return;
    int selected = 0;
    // The second condition ends the loop at the first selected line; 0 means that none is
    // selected.
    for (int i = 1; i <= f->size() && !selected; ++i)
        if (f->selected(i)) selected = i;
    if (!selected) return;
    std::string entry(ItemText(*f, selected));
    std::string target;
    // The entry is resolved only to test it: in "/home", the entry "a/" gives "/home/a". An entry
    // "." resolves to false and ends here as well.
    if (!ResolveDirectory(f->Directory(), entry.c_str(), CurrentDirectory(), target) ||
        !fl_filename_isdir(target.c_str()))
        return;
    // Setting the option may destroy the widget, so both it and its FLTK side are checked again
    // before use.
    Dispatch guard(this);
    // Passes the entry and not the resolved target, because the option's setter resolves it
    // against the same directory and arrives at the same path.
    SetWidgetOption(QualifiedOptionName("directory").c_str(), entry.c_str());
    if (!guard.Alive() || !Fltk()) return;
    // The process follows the list, so that relative names stay in step.
    Tcl_Interp* interp = GetInterp();
    // The command is built as separate words, so a directory name with spaces, brackets or dollar
    // signs reaches cd as one argument and is not parsed as script.
    Tcl_Obj* words[2] = {Tcl_NewStringObj("cd", -1), Tcl_NewStringObj(Fltk()->Directory().c_str(), -1)};
    // New objects start with no reference; holding one keeps the words valid through the call and
    // until they are released below.
    for (Tcl_Obj* w : words) Tcl_IncrRefCount(w);
    // This list is not what is evaluated; it only gives the text for the failure message.
    Tcl_Obj* script = Tcl_NewListObj(2, words);
    Tcl_IncrRefCount(script);
    // The result of cd, or its error, must not replace what the interpreter held before; the state
    // is put back after the call.
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    // A failing cd is only printed. The list stays in the new directory and the widget's own
    // script still runs.
    if (Tcl_EvalObjv(interp, 2, words, TCL_EVAL_GLOBAL) != TCL_OK) {
        fprintf(stdout, "%s:%d %s Script %s failed : %s\n", "ScriptCallback", 282, GetName(), Tcl_GetString(script),
                Tcl_GetStringResult(interp));
        fflush(stdout);
    }
    Tcl_RestoreInterpState(interp, saved);
    Tcl_DecrRefCount(script);
    for (Tcl_Obj* w : words) Tcl_DecrRefCount(w);
}

int FileListCommand(ClientData clientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    // A file list reads directories and changes the working directory.
    if (RefusedInSafeInterp(interp)) return ErrorMessage(interp, MSG_NOT_IN_SAFE_INTERP, argv[0]);
    return CreateKind<FileListWidget>(clientData, interp, argc, argv);
}

}  // namespace brennic
