// The list widgets' plain logic: option numbers, column widths, scroll-bar
// names, the bounded line reader and the marked-up line formats, the file
// list's directory names, and the combo box's item list.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "lists/combokit.h"
#include "lists/filelist.h"
#include "lists/listkit.h"

namespace brennic {
namespace {

using Lines = std::vector<std::string>;

// Reading stops at the first character that cannot continue the number, so "1.9" gives 1 and "
// -3x" gives -3. A text without digits, an empty one and a null one all give 0. Values out of
// range stop at INT_MAX or INT_MIN instead of wrapping.
TEST(ListKit, IntegerValueReadsLikeTheStandardConversion) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {"12", 12}, {"  -3x", -3}, {"+7", 7}, {"yes", 0}, {"", 0}, {nullptr, 0},
        {"1.9", 1}, {"99999999999999", INT_MAX}, {"-99999999999999", INT_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(IntegerValue(c.text), c.value) << (c.text ? c.text : "(none)");
}

// The closing zero marks the end of the widths. Empty fields are dropped, so ",,7," leaves only 7
// and the end mark. Empty or null input still yields one width of 0 before the mark, hence two
// zeros.
TEST(ListKit, ColumnWidthsEndWithZero) {
    EXPECT_EQ(GetColumnWidths("100,50"), (std::vector<int>{100, 50, 0}));
    EXPECT_EQ(GetColumnWidths(",,7,"), (std::vector<int>{7, 0}));
    EXPECT_EQ(GetColumnWidths(""), (std::vector<int>{0, 0}));
    EXPECT_EQ(GetColumnWidths(nullptr), (std::vector<int>{0, 0}));
}

TEST(ListKit, ScrollbarNames) {
    // The modes combine as bits: 1 horizontal, 2 vertical, 4 always shown. "ah" is 4 + 1 = 5 and
    // "AlwaysVertical" is 4 + 2 = 6. Case is ignored, and an unknown, empty or null name falls
    // back to 3, both bars as needed.
    struct Case {
        const char* name;
        int mode;
    } cases[] = {
        {"none", 0}, {"N", 0}, {"horizontal", 1}, {"v", 2}, {"both", 3}, {"ah", 5},
        {"AlwaysVertical", 6}, {"ab", 7}, {"bogus", 3}, {"", 3}, {nullptr, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(GetScrollbarUsage(c.name), c.mode) << (c.name ? c.name : "(none)");
}

TEST(ListKit, DirectiveWordsAndScriptLines) {
    // Shortened forms such as "i" and "inc" count as directives, and so does the empty word. The
    // match is case-sensitive and a longer word fails, as "includes" and "Include" show below.
    for (const char* w : {"", "i", "inc", "include", "if", "endif", "ifdef", "ifndef", "def", "define", "undef"})
        EXPECT_TRUE(IsDirectiveWord(w)) << w;
    for (const char* w : {"includes", "note", "x", "Include"}) EXPECT_FALSE(IsDirectiveWord(w)) << w;
    // The format code goes in front of the whole line, which keeps its leading blanks and its line
    // end. Blanks may also stand between # and the word, and the word ends at a character such as
    // "(". A lone # has an empty word, so it is formatted as a directive and not as a note.
    struct Case {
        const char* line;
        const char* formatted;
    } cases[] = {
        {"#include x\n", "@C136#include x\n"},
        {"  #ifdef(X)\n", "@C136  #ifdef(X)\n"},
        {"#  define Y", "@C136#  define Y"},
        {"# note\n", "@i# note\n"},
        {"#\n", "@C136#\n"},
        {"x = 1\n", "x = 1\n"},
        {"\t#include x", "\t#include x"},  // only blanks are skipped
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatScriptLine(c.line), c.formatted) << c.line;
    EXPECT_EQ(FormatLine(GetSyntaxType("ITALIC"), "x"), "@ix");
    // "none" and unknown type names leave the line as it is, even when it starts with #. Only
    // FormatScriptLine looks at the text itself.
    EXPECT_EQ(FormatLine(GetSyntaxType("none"), "#if"), "#if");
    EXPECT_EQ(FormatLine(GetSyntaxType("other"), "#if"), "#if");
}

TEST(ListKit, ContentsItems) {
    DynamicString out;
    // Plain items are wrapped as "{ a }", with a blank on each side that becomes part of the
    // element. Items holding braces or a backslash are quoted so that they read back unchanged:
    // "x}y" is written as x\}y.
    for (const char* t : {"a", "b c", "x}y", "{ z }", "q\\"}) AppendContentsItem(out, t);
    EXPECT_STREQ(out, "{ a } { b c } x\\}y {{ z }} q\\\\");
    int count = 0;
    const char** items = nullptr;
    // Splitting with Tcl's own parser proves that the quoting is a valid list. The array is set
    // only on TCL_OK, so the test must stop here on failure.
    ASSERT_EQ(Tcl_SplitList(nullptr, out, &count, &items), TCL_OK);
    EXPECT_EQ(count, 5);
    EXPECT_STREQ(items[2], "x}y");
    // Tcl_SplitList puts the pointers and the strings in one block, so a single Tcl_Free releases
    // both.
    Tcl_Free(reinterpret_cast<char*>(items));
}

class LineReader : public ::testing::Test {
protected:
    void SetUp() override {
        // This must be a writable array, because mkstemp replaces the six X characters with the
        // name it picked.
        char name[] = "/tmp/lists_testXXXXXX";
        int fd = mkstemp(name);
        // A failure here skips the test body, but TearDown still runs. path_ is then empty, and
        // unlink finds nothing to remove.
        ASSERT_GE(fd, 0);
        close(fd);
        path_ = name;
    }
    void TearDown() override { unlink(path_.c_str()); }
    void Write(const std::string& text) {
        // Mode "wb" empties the file first, so a second Write in the same test replaces the
        // earlier text. It also keeps line ends byte for byte, which the piece sizes depend on.
        FILE* f = fopen(path_.c_str(), "wb");
        fwrite(text.data(), 1, text.size(), f);
        fclose(f);
    }
    Lines Read(size_t piece, bool keep) {
        Lines lines;
        // EXPECT is needed because the ASSERT macros cannot be used in a function that returns a
        // value. After a failed read the caller still gets the lines collected so far.
        EXPECT_TRUE(ReadFileLines(path_.c_str(), piece, keep, [&](const std::string& l) { lines.push_back(l); }));
        return lines;
    }
    std::string path_;
};

TEST_F(LineReader, LineEndsKeptOrDropped) {
    Write("one\ntwo\n\nlast");
    // The blank line counts as a line of its own. "last" has no line end in the file, and none is
    // added when line ends are kept.
    EXPECT_EQ(Read(1023, false), (Lines{"one", "two", "", "last"}));
    EXPECT_EQ(Read(1023, true), (Lines{"one\n", "two\n", "\n", "last"}));
    Write("");
    // An empty file is read successfully but yields no lines, not one empty line.
    EXPECT_EQ(Read(10, true), Lines{});
}

TEST_F(LineReader, LongLinesContinueWithoutLosingCharacters) {
    // Pieces of at most 4 bytes, the kept line end counted.
    Write("abcdefghij\nabc\nabcd\n");
    // The eleven bytes of the first line split into 4 + 4 + 3. "abc" and its line end fill a piece
    // exactly, while "abcd" leaves no room, so its line end arrives as a piece of its own.
    EXPECT_EQ(Read(4, true), (Lines{"abcd", "efgh", "ij\n", "abc\n", "abcd", "\n"}));
    // With line ends dropped, the one left over after "abcd" must not show up as an extra empty
    // line.
    EXPECT_EQ(Read(4, false), (Lines{"abcd", "efgh", "ij", "abc", "abcd"}));
}

TEST(ListKitFiles, OnlyRegularFilesAreRead) {
    auto none = [](const std::string&) {};
    EXPECT_FALSE(ReadFileLines("/no/such/file", 10, true, none));
    EXPECT_FALSE(ReadFileLines("/tmp", 10, true, none));
    // /dev/zero opens and reads without error but never ends, so the kind of file has to be
    // checked before any reading starts.
    EXPECT_FALSE(ReadFileLines("/dev/zero", 10, true, none));
    EXPECT_FALSE(ReadFileLines("", 10, true, none));
    EXPECT_FALSE(ReadFileLines(nullptr, 10, true, none));
}

// ---- Directory names ---------------------------------------------------------

TEST(FileListNames, ParentDirectory) {
    // The cut is made at the last slash or backslash. A root keeps its separator, so "D:\a" gives
    // "D:\" and each root is its own parent. A name without a separator comes back as it is, and
    // an empty path gives "/".
    struct Case {
        const char* path;
        const char* parent;
    } cases[] = {
        {"/home/a/b", "/home/a"}, {"/home", "/"}, {"/", "/"}, {"D:\\a\\b", "D:\\a"}, {"D:\\a", "D:\\"},
        {"D:\\", "D:\\"},         {"\\x", "\\"},  {"plain", "plain"}, {"", "/"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParentDirectory(c.path), c.parent) << c.path;
}

TEST(FileListNames, ResolveDirectory) {
    // An empty or null name selects the fallback passed as third argument, here "/cwd". Trailing
    // slashes are stripped, two of them in "deep//", and joining to "/" does not double the slash.
    // Absolute names such as "/abs/" replace the current directory.
    struct Case {
        const char* current;
        const char* name;
        const char* result;  // none: nothing changes
    } cases[] = {
        {"D:\\a\\b", "..", "D:\\a"},
        {"D:\\a", "..", "D:\\"},
        {"D:\\a", "sub/", "D:\\a/sub"},
        {"/x", "D:/temp/", "D:/temp"},
        {"/x", "D:\\temp", "/x"},
        {"/x", "", "/cwd"},
        {"/x", nullptr, "/cwd"},
        {"/x", "/abs/", "/abs"},
        {"/x", "\\\\server", "\\\\server"},
        {"/x", "deep//", "/x/deep"},
        {"/", "usr", "/usr"},
        {"/x", "/", "/"},
        {"/x", ".", nullptr},
    };
    for (const Case& c : cases) {
        // No row expects this text, so a call that reports a change without writing a result fails
        // the comparison below.
        std::string out = "unchanged";
        bool changed = ResolveDirectory(c.current, c.name, "/cwd", out);
        EXPECT_EQ(changed, c.result != nullptr) << c.current << " " << (c.name ? c.name : "(none)");
        if (c.result) EXPECT_EQ(out, c.result) << c.current << " " << (c.name ? c.name : "(none)");
    }
    EXPECT_TRUE(HasTrailingSlash("a/"));
    EXPECT_TRUE(HasTrailingSlash("a\\"));
    // The slash of the root is the whole path and does not count as trailing. Stripping it would
    // leave an empty name.
    EXPECT_FALSE(HasTrailingSlash("/"));
    EXPECT_FALSE(HasTrailingSlash(nullptr));
}

TEST(FileListNames, TypesSortsAndWorkingDirectory) {
    EXPECT_EQ(FileListType("Directories"), Fl_File_Browser::DIRECTORIES);
    EXPECT_EQ(FileListType("d"), Fl_File_Browser::DIRECTORIES);
    EXPECT_EQ(FileListType("f"), Fl_File_Browser::FILES);
    EXPECT_EQ(FileListType("other"), Fl_File_Browser::FILES);
    EXPECT_EQ(SortType("alpha"), fl_alphasort);
    // Despite its name, "AlphaCase" selects the FLTK sort that ignores case, and "alpha" the one
    // that respects it. Unknown names get the numeric sort.
    EXPECT_EQ(SortType("AlphaCase"), fl_casealphasort);
    EXPECT_EQ(SortType("alphanumeric"), fl_casenumericsort);
    EXPECT_EQ(SortType("default"), fl_numericsort);
    EXPECT_EQ(SortType("bogus"), fl_numericsort);
    char buffer[4096];
    ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
    EXPECT_EQ(CurrentDirectory(), buffer);
}

// ---- Combo items ---------------------------------------------------------------

Lines Texts(const ComboItems& items) {
    Lines out;
    for (int i = 0; i < items.count(); ++i) out.push_back(items.item(i)->item());
    return out;
}

TEST(ComboItemsTest, AddInsertRemoveChange) {
    ComboItems items;
    EXPECT_EQ(items.current(), nullptr);
    EXPECT_EQ(items.index(), -1);
    items.add("a", 0);
    items.add("b", 0);
    items.insert(0, "w", 0);
    // Positions outside the list are clamped: -3 inserts at the front and 99 at the end.
    items.insert(-3, "first", 0);
    items.insert(99, "last", 0);
    EXPECT_EQ(Texts(items), (Lines{"first", "w", "a", "b", "last"}));
    items.remove(0);
    items.remove(0);
    // Unlike insert, remove and change ignore a position outside the list. After the two removals
    // above the list is "a", "b", "last", so change(1) reaches "b".
    items.remove(7);
    items.remove(-1);
    items.change(1, "B");
    items.change(5, "none");
    EXPECT_EQ(Texts(items), (Lines{"a", "B", "last"}));
    EXPECT_EQ(items.item(3), nullptr);
    EXPECT_EQ(items.find("b"), 1);
    EXPECT_EQ(items.find("LAST"), 2);
    EXPECT_EQ(items.find("x"), -1);
    EXPECT_EQ(items.find(nullptr), -1);
}

TEST(ComboItemsTest, TheCurrentItemStaysCurrent) {
    ComboItems items;
    for (const char* t : {"c", "a", "b"}) items.add(t, 0);
    // Selecting a position past the end selects nothing.
    items.index(9);
    EXPECT_EQ(items.index(), -1);
    items.index(1);
    // The selection follows the item, not the position: inserting ahead of "a" moves its index
    // from 1 to 2.
    items.insert(0, "d", 0);
    EXPECT_EQ(items.index(), 2);
    EXPECT_STREQ(items.current()->item(), "a");
    items.sort();
    EXPECT_EQ(Texts(items), (Lines{"a", "b", "c", "d"}));
    EXPECT_STREQ(items.current()->item(), "a");
    items.remove(3);
    EXPECT_EQ(items.index(), 0);
    // This selects "c". Removing "a" ahead of it shifts its index to 1, so remove(1) then takes
    // out the current item itself. No neighbour is selected in its place.
    items.index(2);
    items.remove(0);
    EXPECT_STREQ(items.current()->item(), "c");
    items.remove(1);
    EXPECT_EQ(items.current(), nullptr);
    items.index(0);
    items.clear();
    EXPECT_EQ(items.index(), -1);
    EXPECT_EQ(items.count(), 0);
}

TEST(ComboItemsTest, SortIgnoresCaseThenOrdersByValue) {
    ComboItems items;
    items.add("pear", 0);
    // The two spellings are equal when case is ignored, so the values decide: "apple" with 1 comes
    // before "Apple" with 2, although it was added later.
    items.add("Apple", 2);
    items.add("apple", 1);
    items.add("Banana", 0);
    items.sort();
    EXPECT_EQ(Texts(items), (Lines{"apple", "Apple", "Banana", "pear"}));
}

}  // namespace
}  // namespace brennic
