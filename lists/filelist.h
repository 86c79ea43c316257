// The FileList command: the entries of one directory in the package's file
// browser, directories first, with file-type icons. Opening a directory
// entry makes the list show that directory and makes it the process's
// working directory.
#pragma once
#include <FL/filename.H>

#include <string>

#include "core/commands.h"
#include "core/listutil.h"
#include "core/wrapper.h"
#include "fltk-additions/filebrowser.h"
#include "lists/listkit.h"

namespace brennic {

// ---- Directory names ---------------------------------------------------------

// The process's working directory, the empty text when it cannot be read.
std::string CurrentDirectory();
// At least two characters, the last one "/" or a backslash.
bool HasTrailingSlash(const char* text);
// The parent of a path: cut at its last "/" ("/" when nothing is left), or
// else at its last backslash (a backslash when nothing is left, a drive
// such as D: gets its backslash back); a path with neither stays; an empty
// path gives the root "/".
std::string ParentDirectory(const std::string& path);
// The directory a file list shows after its directory option is set to
// `name` while it shows `current` (Algorithms of the directory option):
// trailing separators are dropped; the empty name is `cwd`; an absolute
// name or a drive path with "/" is taken as it is, another drive path keeps
// `current`; ".." the parent; any other name is joined to `current`. False
// for ".", which changes nothing.
bool ResolveDirectory(const std::string& current, const char* name, const std::string& cwd, std::string& out);

// The browser type and sort function of a name, whole and ignoring case:
// "files,file,f" 0, "directories,dir,d" 1, else 0; "alpha", "alphacase",
// "numericcase,alphanum,alphanumeric", "numeric,default", else numeric.
int FileListType(const char* name);
Fl_File_Sort_F* SortType(const char* name);

// ---- The FLTK side ---------------------------------------------------------------

class FileList : public WidgetWrapper<fltkx::FileBrowser>, public ListOption {
public:
    // A multiple-selection browser showing the working directory.
    FileList(WidgetBase* owner, int x, int y, int w, int h, const char* label);
    using Fl_Browser::visible;
    using Fl_Widget::visible;

    // ListOption: an entry at the end without an icon.
    int add(const char* text, void* data) override;

    const std::string& Directory() const { return directory_; }
    Fl_File_Sort_F* SortType() const { return sort_; }
    void SortType(Fl_File_Sort_F* sort) { sort_ = sort; }
    // Every "," becomes "|" and a pattern with alternatives is braced
    // ("*.c,*.h" is "{*.c|*.h}"); the browser keeps a pointer to the copy.
    void SetFilter(const char* text);
    const std::string& Filter() const { return filter_; }
    // Changes the directory by a name (ResolveDirectory) and, once loading
    // is on, lists it: the number of names read, 0 when it cannot be read;
    // 1 for ".".
    int load_directory(const char* path, Fl_File_Sort_F* sort);
    // Off while the widget is being made, so that it is listed once, with
    // every option in place.
    void EnableLoading() { loading_ = true; }

    int unique = 0;

private:
    std::string directory_;
    Fl_File_Sort_F* sort_ = fl_numericsort;
    std::string filter_{"*"};
    bool loading_ = false;
};

class FileListWidget : public ListKind<FileList> {
public:
    FileListWidget(Tcl_Interp* interp, HashList<WidgetBase>* registry, const char* path);
    int Create(int argc, const char* argv[]) override;
    // Opens a selected directory entry, then runs the command script.
    int ScriptCallback() override;

protected:
    bool UniqueMode() override { return Fltk() && Fltk()->unique; }

private:
    void OpenSelectedDirectory();
};

}  // namespace brennic
