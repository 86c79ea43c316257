// The package's file browser: FLTK's file browser that can hide or show
// files whose names begin with ".", and that lists the drive roots for an
// empty directory name.
//
// FLTK's load is not virtual: this class's load hides it, so every caller
// must hold a FileBrowser (not an Fl_File_Browser) to get the filter.
// Directories are always listed, first and in listing order, whatever the
// filter pattern or the hidden-files flag; files only in FILES mode, when
// they match the pattern and the flag lets them through. Each line's data is
// its icon.
//
// This file is shared with the cursor editor: it uses FLTK only, never Tcl.
#pragma once
#include <FL/Fl_File_Browser.H>
#include <FL/filename.H>

#include <string>
#include <vector>

namespace brennic::fltkx {

// The roots of the file system, each with a final "/": the drive letters on
// Windows ("C:/"), the single root "/" elsewhere.
std::vector<std::string> DriveRoots();

class FileBrowser : public ::Fl_File_Browser {
public:
    // Hidden files not shown.
    FileBrowser(int x, int y, int w, int h, const char* label = nullptr);

    int show_hidden_files() const { return showHidden_; }
    // Takes effect at the next load.
    void show_hidden_files(int flag) { showHidden_ = flag; }
    // 1 when the name does not begin with "." or hidden files are shown.
    int show_hidden(const char* name) const;

    // Lists a directory (the drive roots when it is empty or none); answers
    // the number of directory entries read ("." and ".." included), or of
    // roots listed; 0 when the directory cannot be read.
    int load(const char* directory, Fl_File_Sort_F* sort = fl_numericsort);
    // The directory of the last load, as it was given.
    const char* directory() const { return directory_.c_str(); }

private:
    int showHidden_ = 0;
    std::string directory_;
};

}  // namespace brennic::fltkx
