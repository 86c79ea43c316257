// The package's file browser: the hidden-files flag and its own load.
#include "filebrowser.h"

#include <FL/Fl_File_Icon.H>

#include <cctype>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#endif

namespace brennic::fltkx {

std::vector<std::string> DriveRoots() {
    std::vector<std::string> roots;
#ifdef _WIN32
    DWORD drives = GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        if (drives & (1u << i)) {
            char root[4] = {static_cast<char>('A' + i), ':', '/', '\0'};
            roots.emplace_back(root);
        }
    }
#else
    roots.emplace_back("/");
#endif
    return roots;
}

FileBrowser::FileBrowser(int x, int y, int w, int h, const char* label) : ::Fl_File_Browser(x, y, w, h, label) {}

int FileBrowser::show_hidden(const char* name) const { return (name && name[0] != '.') || showHidden_ ? 1 : 0; }

int FileBrowser::load(const char* directory, Fl_File_Sort_F* sort) {
    clear();
    // An owned copy: the caller's text may go as soon as this returns (and
    // may be this browser's own directory(), for a reload).
    std::string given(directory ? directory : "");
    directory_.swap(given);

    if (directory_.empty()) {
        Fl_File_Icon* icon = Fl_File_Icon::find("any", Fl_File_Icon::DEVICE);
        if (!icon) icon = Fl_File_Icon::find("any", Fl_File_Icon::DIRECTORY);
        std::vector<std::string> roots = DriveRoots();
        for (const std::string& root : roots) add(root.c_str(), icon);
        return static_cast<int>(roots.size());
    }

    // A drive root is written with a slash; any other name gets a final one.
    std::string folder = directory_;
    size_t len = folder.size();
    if (len == 3 && isalpha(static_cast<unsigned char>(folder[0])) && folder[1] == ':' &&
        (folder[2] == '/' || folder[2] == '\\'))
        folder[2] = '/';
    else if (folder[len - 1] != '/' && folder[len - 1] != '\\')
        folder += '/';

    dirent** files = nullptr;
    int num = fl_filename_list(folder.c_str(), &files, sort);
    if (num <= 0) {
        // An empty list is allocated all the same.
        if (num == 0) fl_filename_free_list(&files, 0);
        return 0;
    }

    int dirs = 0;
    std::string full;
    for (int i = 0; i < num; ++i) {
        const char* name = files[i]->d_name;
        // The listing names directories with a final "/", itself as "./".
        if (strcmp(name, ".") == 0 || strcmp(name, "./") == 0) continue;
        full = directory_;
        full += '/';
        full += name;
        Fl_File_Icon* icon = Fl_File_Icon::find(full.c_str(), Fl_File_Icon::ANY);
        size_t n = strlen(name);
        if (n > 0 && name[n - 1] == '/') {
            ++dirs;
            insert(dirs, name, icon);
        } else if (filetype() == FILES && fl_filename_match(name, filter() ? filter() : "*") && show_hidden(name)) {
            add(name, icon);
        }
    }
    fl_filename_free_list(&files, num);
    return num;
}

}  // namespace brennic::fltkx
