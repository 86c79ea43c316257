// The package's file browser: the hidden-files flag, directories first, the
// filter, the drive roots, and the icons as item data, on folders the tests
// make.
#include <gtest/gtest.h>

#include <FL/Fl_File_Icon.H>
#include <FL/Fl_Group.H>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "fltk-additions/filebrowser.h"

namespace brennic::fltkx {
namespace {

namespace fs = std::filesystem;

// Fixture that gives each test a new folder with two directories and four files; one directory and
// two files have names starting with a dot. Together with "./" and "../" that makes eight entries,
// the count load is expected to return.
class FileBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X's, so the pattern has to be a writable
        // array and not a string literal.
        char pattern[] = "/tmp/brennic-filebrowser-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        for (const char* dir : {".config", "sub"}) fs::create_directory(folder_ / dir);
        for (const char* file : {".profile", ".notes.txt", "a.txt", "b.c"}) std::ofstream(folder_ / file) << "x\n";
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The browser's lines in order.
    static std::vector<std::string> Lines(const FileBrowser& b) {
        std::vector<std::string> lines;
        // FLTK browsers number their lines from 1, so the last valid line is size() itself.
        for (int i = 1; i <= b.size(); ++i) lines.emplace_back(b.text(i));
        return lines;
    }
    std::string Folder() const { return folder_.string(); }

    fs::path folder_;
};

TEST_F(FileBrowserTest, StartsWithHiddenFilesOff) {
    // FLTK groups make themselves current while they are constructed; the browser has to undo
    // that, or widgets made after it would become its children.
    Fl_Group* before = Fl_Group::current();
    FileBrowser b(0, 0, 200, 200);
    EXPECT_EQ(Fl_Group::current(), before);
    EXPECT_EQ(b.show_hidden_files(), 0);
    EXPECT_EQ(b.show_hidden("a.txt"), 1);
    EXPECT_EQ(b.show_hidden(".profile"), 0);
    b.show_hidden_files(1);
    EXPECT_EQ(b.show_hidden_files(), 1);
    EXPECT_EQ(b.show_hidden(".profile"), 1);
}

TEST_F(FileBrowserTest, DirectoriesComeFirstWhateverTheFlagOrPattern) {
    // The flag and the pattern act on files alone: ".config/" is listed with the flag at 0, and
    // both directories survive "*.none", which matches no file.
    struct Case {
        int hidden;
        const char* pattern;
        std::vector<std::string> lines;
    } cases[] = {
        {0, "*", {"../", ".config/", "sub/", "a.txt", "b.c"}},
        {1, "*", {"../", ".config/", "sub/", ".notes.txt", ".profile", "a.txt", "b.c"}},
        {1, "*.txt", {"../", ".config/", "sub/", ".notes.txt", "a.txt"}},
        {0, "*.txt", {"../", ".config/", "sub/", "a.txt"}},
        {0, "*.none", {"../", ".config/", "sub/"}},
    };
    for (const Case& c : cases) {
        FileBrowser b(0, 0, 200, 200);
        b.show_hidden_files(c.hidden);
        b.filter(c.pattern);
        // Every entry read counts, "./" and the hidden ones included.
        EXPECT_EQ(b.load(Folder().c_str()), 8) << c.pattern;
        EXPECT_EQ(Lines(b), c.lines) << c.hidden << " " << c.pattern;
    }
}

TEST_F(FileBrowserTest, DirectoriesModeListsOnlyDirectories) {
    FileBrowser b(0, 0, 200, 200);
    b.filetype(FileBrowser::DIRECTORIES);
    b.show_hidden_files(1);
    // The files are still read and counted, so the result stays 8 while three lines are listed.
    EXPECT_EQ(b.load(Folder().c_str()), 8);
    EXPECT_EQ(Lines(b), (std::vector<std::string>{"../", ".config/", "sub/"}));
}

TEST_F(FileBrowserTest, TrailingSlashAndOwnedDirectory) {
    FileBrowser b(0, 0, 200, 200);
    // The name lives in a local string that is overwritten after the load; a browser that kept the
    // pointer would then report a row of x's.
    std::string name = Folder() + "/";
    EXPECT_EQ(b.load(name.c_str()), 8);
    std::vector<std::string> withSlash = Lines(b);
    // The name is kept as given, in a copy of the browser's own.
    name.assign(name.size(), 'x');
    EXPECT_EQ(b.directory(), Folder() + "/");
    EXPECT_EQ(b.load(Folder().c_str()), 8);
    EXPECT_EQ(Lines(b), withSlash);
    EXPECT_EQ(b.directory(), Folder());
    // A reload of the browser's own directory.
    EXPECT_EQ(b.load(b.directory()), 8);
    // directory() handed load the browser's own string, so the name must still be readable while
    // it is being replaced.
    EXPECT_EQ(Lines(b), withSlash);
    EXPECT_EQ(b.directory(), Folder());
}

TEST_F(FileBrowserTest, MissingAndEmptyFolders) {
    FileBrowser b(0, 0, 200, 200);
    // Fills the browser first, so that the size of 0 below shows a failed load dropping the old
    // lines.
    b.load(Folder().c_str());
    EXPECT_EQ(b.load((Folder() + "/none").c_str()), 0);
    EXPECT_EQ(b.size(), 0);
    // An empty folder still has its "./" and "../".
    fs::path empty = folder_ / "sub";
    EXPECT_EQ(b.load(empty.c_str()), 2);
    EXPECT_EQ(Lines(b), (std::vector<std::string>{"../"}));
    // A name far longer than any path buffer is kept whole and simply not
    // found.
    std::string longName = Folder() + "/" + std::string(5000, 'n');
    EXPECT_EQ(b.load(longName.c_str()), 0);
    EXPECT_EQ(b.directory(), longName);
    EXPECT_EQ(b.size(), 0);
}

TEST_F(FileBrowserTest, EmptyNameListsTheDriveRoots) {
    FileBrowser b(0, 0, 200, 200);
    std::vector<std::string> roots = DriveRoots();
    ASSERT_FALSE(roots.empty());
    for (const std::string& root : roots) EXPECT_EQ(root.back(), '/');
    EXPECT_EQ(b.load(""), static_cast<int>(roots.size()));
    EXPECT_EQ(Lines(b), roots);
    // A null name is taken like the empty one.
    EXPECT_EQ(b.load(nullptr), static_cast<int>(roots.size()));
#ifndef _WIN32
    EXPECT_EQ(roots, std::vector<std::string>{"/"});
#endif
}

TEST_F(FileBrowserTest, EachLineCarriesItsIcon) {
    // Icons are found by pattern among the icons made so far.
    Fl_File_Icon* text = new Fl_File_Icon("*.txt", Fl_File_Icon::PLAIN);
    // "*" matches any name, but the type limits this icon to directories, which is why "b.c" ends
    // up with a null one.
    Fl_File_Icon* folder = new Fl_File_Icon("*", Fl_File_Icon::DIRECTORY);
    FileBrowser b(0, 0, 200, 200);
    b.load(Folder().c_str());
    std::vector<std::string> lines = Lines(b);
    for (int i = 1; i <= b.size(); ++i) {
        std::string line = b.text(i);
        if (line == "a.txt") EXPECT_EQ(b.data(i), text);
        if (line == "sub/") EXPECT_EQ(b.data(i), folder);
        if (line == "b.c") EXPECT_EQ(b.data(i), nullptr);
    }
    // Deleting an icon takes it out of FLTK's global list, so that later lookups don't find it.
    delete text;
    delete folder;
}

}  // namespace
}  // namespace brennic::fltkx
