// User cursors: the cursor-file reader on files written here (the editor's
// 72-line layout, and short, long and malformed files), the built-in
// targets, the registry, copies that never own masks, and the cursor shape
// built from mask rows.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "events/usercursor.h"
#include "fltk-additions/cursorshape.h"

namespace brennic {
namespace {

// A cursor file as the cursor editor saves it.
std::string EditorFile(const std::string& name, unsigned outline, unsigned fill, const unsigned* andRows,
                       const unsigned* xorRows, int hotX, int hotY) {
    // The result has 72 lines: the comment, two colours, the AND declaration, 32 rows and a
    // closing brace, then the XOR declaration, 32 rows and a brace, and the hot spot line. Tests
    // that cut or patch the text rely on this order.
    std::ostringstream out;
    // A row takes 16 characters (four spaces, "0x", eight digits, comma, newline) and the final
    // null, so 32 bytes hold it.
    char row[32];
    out << "/* Cursor format V 1.0 */\n";
    out << "Fl_Color " << name << "_outline = " << outline << ";\n";
    out << "Fl_Color " << name << "_fill = " << fill << ";\n";
    out << "unsigned int " << name << "_and[32] = {\n";
    for (int i = 0; i < 32; ++i) {
        snprintf(row, sizeof row, "    0x%08x,\n", andRows[i]);
        out << row;
    }
    out << "};\n";
    out << "unsigned int " << name << "_xor[32] = {\n";
    for (int i = 0; i < 32; ++i) {
        snprintf(row, sizeof row, "    0x%08x,\n", xorRows[i]);
        out << row;
    }
    out << "};\n";
    out << "int " << name << "_hotX = " << hotX << ", " << name << "_hotY = " << hotY << ";\n";
    return out.str();
}

// Returns the full path for the reader. A second write under the same name replaces the first
// file.
std::string Write(const std::string& file, const std::string& text) {
    std::string path = ::testing::TempDir() + file;
    // Binary mode keeps each "\n" a single byte. The unnamed stream is destroyed at the end of
    // this statement, so the file is flushed and closed before a reader opens it.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Every AND row clears a different bit, so a table read one row off is noticed. Row 3 has AND
// 0xFFFFFFF7 and XOR 0x00000008; row 2 has AND 0xFFFFFFFB and XOR 0, as even XOR rows are empty.
struct Masks {
    unsigned andRows[32], xorRows[32];
    Masks() {
        for (int i = 0; i < 32; ++i) {
            andRows[i] = 0xFFFFFFFFu ^ (1u << (i % 32));
            xorRows[i] = i % 2 ? (1u << (i % 32)) : 0u;
        }
    }
};

class UserCursorTest : public ::testing::Test {
protected:
    // The registry outlives a single test, so it is emptied here and the next test counts from 0.
    // It deals with cursors from LoadUserCursor; those from LoadCursorFile belong to the test,
    // which deletes them itself.
    void TearDown() override { DeleteUserCursors(); }
};

TEST_F(UserCursorTest, ReadsTheEditorsFile) {
    Masks m;
    std::string text = EditorFile("arrow", 88, 95, m.andRows, m.xorRows, 3, 7);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 72);
    UserCursor* c = LoadCursorFile(Write("arrow.cur", text).c_str());
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->Name(), "arrow");
    EXPECT_EQ(c->Outline(), 88u);
    EXPECT_EQ(c->Fill(), 95u);
    EXPECT_EQ(c->HotX(), 3);
    EXPECT_EQ(c->HotY(), 7);
    EXPECT_TRUE(c->OwnsMasks());
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(c->AndMask()[i], m.andRows[i]) << i;
        EXPECT_EQ(c->XorMask()[i], m.xorRows[i]) << i;
    }
    delete c;
}

TEST_F(UserCursorTest, NameEndsAtItsFirstUnderscore) {
    Masks m;
    // The table is declared as "big_arrow_and[32]", and the name is what stands before the first
    // underscore, not what stands before "_and".
    UserCursor* c = LoadCursorFile(Write("big.cur", EditorFile("big_arrow", 56, 255, m.andRows, m.xorRows, 0, 0)).c_str());
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->Name(), "big");
    delete c;
}

TEST_F(UserCursorTest, FirstLineWithoutVersion) {
    Masks m;
    std::string text = EditorFile("plain", 88, 95, m.andRows, m.xorRows, 1, 2);
    // Without "V" on line 1 the colours keep their start values and line 2
    // is taken as the declaration of the AND table.
    text.replace(0, text.find('\n'), "/* cursor */");
    // Removes both colour lines, from just after the first newline up to the first "unsigned". The
    // newline is at 12 and "unsigned" at 68, so 68 - 12 - 1 = 55 characters go.
    text.erase(text.find('\n') + 1, text.find("unsigned") - text.find('\n') - 1);
    UserCursor* c = LoadCursorFile(Write("nov.cur", text).c_str());
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->Name(), "plain");
    EXPECT_EQ(c->Outline(), static_cast<Fl_Color>(FL_BLACK));
    EXPECT_EQ(c->Fill(), static_cast<Fl_Color>(FL_WHITE));
    // A row from inside the table shows that the reader did not slip by a line when the colours
    // were left out.
    EXPECT_EQ(c->AndMask()[5], m.andRows[5]);
    EXPECT_EQ(c->HotY(), 2);
    delete c;
}

TEST_F(UserCursorTest, ShortAndMalformedFiles) {
    Masks m;
    std::string whole = EditorFile("part", 88, 95, m.andRows, m.xorRows, 4, 5);
    // Cut after three AND rows: the rest stays transparent, the hot spot 0.
    size_t cut = 0;
    // Seven lines are the four before the table (comment, two colours, declaration) and three
    // rows. Each turn moves the cut to the start of the next line, so the text ends with a whole
    // row.
    for (int line = 0; line < 7; ++line) cut = whole.find('\n', cut) + 1;
    UserCursor* c = LoadCursorFile(Write("short.cur", whole.substr(0, cut)).c_str());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->AndMask()[2], m.andRows[2]);
    EXPECT_EQ(c->AndMask()[3], 0xFFFFFFFFu);
    // The full file has 0x00000002 in this row, so 0 can only be the start value.
    EXPECT_EQ(c->XorMask()[1], 0u);
    EXPECT_EQ(c->HotX(), 0);
    EXPECT_EQ(c->HotY(), 0);
    delete c;

    // Ends before the declaration, or a declaration without a third word.
    EXPECT_EQ(LoadCursorFile(Write("v.cur", "/* V */\nFl_Color x = 1;\n").c_str()), nullptr);
    EXPECT_EQ(LoadCursorFile(Write("empty.cur", "").c_str()), nullptr);
    // The colour lines are passed over although they name no colour; it is the missing name after
    // "unsigned int" that makes the load fail.
    EXPECT_EQ(LoadCursorFile(Write("twowords.cur", "/* V */\na = 1\nb = 2\nunsigned int\n").c_str()), nullptr);
    EXPECT_EQ(LoadCursorFile("/no/such/cursor/file"), nullptr);

    // Lines without "=" or without a number keep the start values.
    std::string bad = whole;
    // 27 is the length of the text searched for, so exactly that declaration is replaced and its
    // newline stays.
    bad.replace(bad.find("Fl_Color part_outline = 88;"), 27, "Fl_Color part_outline 88;");
    // The first match is AND row 0, whose spaces and number take 14 characters. The row keeps its
    // line, so the rows below it keep their places.
    bad.replace(bad.find("    0x"), 14, "    nothing  ,");
    // The numbers 4 and 5 are still in the line, but without "=" they are not taken as the hot
    // spot.
    bad.replace(bad.find("int part_hotX"), std::string::npos, "int part_hotX 4 part_hotY 5;\n");
    c = LoadCursorFile(Write("bad.cur", bad).c_str());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Outline(), static_cast<Fl_Color>(FL_BLACK));
    EXPECT_EQ(c->Fill(), 95u);
    EXPECT_EQ(c->AndMask()[0], 0xFFFFFFFFu);
    // The unreadable row used up its own slot: row 1 still lands in row 1.
    EXPECT_EQ(c->AndMask()[1], m.andRows[1]);
    EXPECT_EQ(c->HotX(), 0);
    EXPECT_EQ(c->HotY(), 0);
    delete c;
}

TEST_F(UserCursorTest, LongLinesAreCutNotSplit) {
    Masks m;
    std::string text = EditorFile("long", 88, 95, m.andRows, m.xorRows, 9, 9);
    text.insert(text.find('\n'), std::string(1000, 'x'));
    UserCursor* c = LoadCursorFile(Write("long.cur", text).c_str());
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->Name(), "long");
    EXPECT_EQ(c->Outline(), 88u);
    EXPECT_EQ(c->HotX(), 9);
    delete c;
}

TEST_F(UserCursorTest, HotSpotOutsideIsKeptAndHeldWhenShown) {
    Masks m;
    UserCursor* c = LoadCursorFile(Write("hot.cur", EditorFile("hot", 56, 255, m.andRows, m.xorRows, 40, -3)).c_str());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->HotX(), 40);
    EXPECT_EQ(c->HotY(), -3);
    // The shape remembers the hot spot as given and limits only the shown one to 0..31: 40 becomes
    // 31 and -3 becomes 0.
    CursorShape shape(c->HotX(), c->HotY(), c->AndMask(), c->XorMask(), c->Outline(), c->Fill());
    EXPECT_EQ(shape.hotX(), 40);
    EXPECT_EQ(shape.shownHotX(), 31);
    EXPECT_EQ(shape.shownHotY(), 0);
    delete c;
}

TEST_F(UserCursorTest, BuiltInsAndTheRegistry) {
    const UserCursor* t3 = BuiltInCursor("TARGET3");
    ASSERT_NE(t3, nullptr);
    EXPECT_STREQ(t3->Name(), "target3");
    EXPECT_EQ(t3->Outline(), static_cast<Fl_Color>(FL_RED));
    EXPECT_EQ(t3->Fill(), static_cast<Fl_Color>(FL_WHITE));
    EXPECT_EQ(t3->HotX(), 15);
    // The highest bit is column 0 and a 0 bit is drawn. Columns 2 to 13 and 17 to 29 are drawn,
    // and column 15 stands alone between gaps at 14 and 16, under the hot spot's x.
    EXPECT_EQ(t3->AndMask()[15], 0xC0028003u);
    EXPECT_EQ(t3->AndMask()[14], 0xF76FEEEFu);
    EXPECT_EQ(t3->XorMask()[15], 0u);
    EXPECT_EQ(BuiltInCursor("target5"), nullptr);

    UserCursor* a = LoadUserCursor("target2");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(UserCursorCount(), 1);
    // A registered built-in shares the masks and owns nothing.
    EXPECT_FALSE(a->OwnsMasks());
    EXPECT_EQ(a->AndMask(), BuiltInCursor("target2")->AndMask());
    // Asking again, in any case of letters, gives the registered object and adds no entry.
    EXPECT_EQ(LoadUserCursor("TARGET2"), a);
    EXPECT_EQ(UserCursorCount(), 1);

    Masks m;
    std::string path = Write("reg.cur", EditorFile("reg", 56, 255, m.andRows, m.xorRows, 0, 0));
    UserCursor* r = LoadUserCursor(path.c_str());
    ASSERT_NE(r, nullptr);
    // Loading the same path twice also yields one entry, so callers may hold the same pointer.
    EXPECT_EQ(LoadUserCursor(path.c_str()), r);
    EXPECT_EQ(UserCursorCount(), 2);
    EXPECT_EQ(GetUserCursor("REG"), r);
    EXPECT_EQ(UserCursorAt(0), a);

    // An unknown name returns 0 and leaves no user cursor current.
    EXPECT_EQ(SetUserCursor("nosuch", "", ""), 0);
    EXPECT_EQ(CurrentUserCursor(), nullptr);
    EXPECT_EQ(SetUserCursor("Reg", "red", ""), 1);
    EXPECT_EQ(CurrentUserCursor(), r);
    EXPECT_EQ(CurrentCursor(), -1);
    // Deleting the current cursor also clears the current pointer. From here on r must not be
    // used.
    EXPECT_EQ(DeleteUserCursor("reg"), 1);
    EXPECT_EQ(CurrentUserCursor(), nullptr);
    EXPECT_EQ(DeleteUserCursor("reg"), 0);
    EXPECT_EQ(UserCursorCount(), 1);
}

TEST_F(UserCursorTest, CopiesNeverOwnMasks) {
    unsigned rows[32] = {};
    auto* original = new UserCursor("orig", rows, rows, 1, 2, FL_RED, FL_BLUE, true);
    // The copy points at the original's masks but has a name buffer of its own. The masks must
    // therefore outlive the copy, which is why it is deleted first.
    auto* copy = new UserCursor(*original);
    EXPECT_FALSE(copy->OwnsMasks());
    EXPECT_EQ(copy->AndMask(), original->AndMask());
    EXPECT_STREQ(copy->Name(), "orig");
    EXPECT_NE(copy->Name(), original->Name());
    delete copy;  // frees nothing of the original's
    EXPECT_EQ(original->AndMask()[0], 0u);
    delete original;
    // A null name reads as an empty string, and null masks give transparent rows instead of a null
    // table.
    UserCursor unnamed(nullptr, nullptr, nullptr, 0, 0, FL_BLACK, FL_WHITE, true);
    EXPECT_STREQ(unnamed.Name(), "");
    EXPECT_EQ(unnamed.AndMask()[31], 0xFFFFFFFFu);
}

// ---- The shape -------------------------------------------------------------

TEST(CursorShapeTest, MaskBitsBecomeColouredPixels) {
    unsigned andRows[32], xorRows[32];
    for (int i = 0; i < 32; ++i) {
        andRows[i] = 0xFFFFFFFFu;
        xorRows[i] = 0;
    }
    andRows[0] = 0x3FFFFFFFu;  // columns 0 and 1 drawn
    xorRows[0] = 0x40000000u;  // column 1 is fill
    andRows[1] = 0xFFFFFFFEu;  // column 31 drawn
    xorRows[1] = 0x00000001u;  // and it would invert: stays as fill
    xorRows[2] = 0x80000000u;  // AND 1, XOR 1: transparent
    CursorShape shape(3, 4, andRows, xorRows, FL_RED, FL_BLUE);
    const unsigned char* p = shape.pixels();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(shape.handle(), nullptr);
    // Four bytes a pixel, red first and alpha last, 32 pixels a row: (31, 1) starts at byte 252. p
    // is captured by reference, so once p is set to another shape's pixels the same lambda reads
    // those.
    auto at = [&](int x, int y) { return p + (y * 32 + x) * 4; };
    EXPECT_EQ(at(0, 0)[0], 255);  // outline red
    EXPECT_EQ(at(0, 0)[2], 0);
    EXPECT_EQ(at(0, 0)[3], 255);
    EXPECT_EQ(at(1, 0)[2], 255);  // fill blue
    EXPECT_EQ(at(1, 0)[0], 0);
    EXPECT_EQ(at(2, 0)[3], 0);    // transparent
    EXPECT_EQ(at(31, 1)[3], 255);
    EXPECT_EQ(at(0, 2)[3], 0);
    EXPECT_EQ(shape.outlineColor(), static_cast<Fl_Color>(FL_RED));

    // A copy takes colours and hot spot, no picture.
    CursorShape copy(shape);
    EXPECT_EQ(copy.handle(), nullptr);
    EXPECT_EQ(copy.fillColor(), static_cast<Fl_Color>(FL_BLUE));
    EXPECT_EQ(copy.hotY(), 4);
    // Built empty first, so that the next line runs the assignment and not the copy constructor.
    CursorShape assigned;
    assigned = shape;
    EXPECT_EQ(assigned.handle(), nullptr);

    // The 16-row form fills the top-left corner.
    unsigned short a16[16], x16[16];
    for (int i = 0; i < 16; ++i) {
        // Only the top bit is clear, so column 0 is drawn and columns 1 to 15 are not. Row 15 is
        // the last one filled; row 16 stays transparent.
        a16[i] = 0x7FFF;
        x16[i] = 0;
    }
    CursorShape small(0, 0, a16, x16, FL_BLACK, FL_WHITE);
    p = small.pixels();
    EXPECT_EQ(at(0, 15)[3], 255);
    EXPECT_EQ(at(1, 15)[3], 0);
    EXPECT_EQ(at(0, 16)[3], 0);
}

TEST(CursorShapeTest, ShownOnlyInAShownWindow) {
    // A shape without a picture is refused just like a null pointer, before any window exists.
    CursorShape none;
    EXPECT_FALSE(ShowCursorShape(&none));
    EXPECT_FALSE(ShowCursorShape(nullptr));
    unsigned rows[32] = {};
    CursorShape shape(40, 40, rows, rows, FL_BLACK, FL_WHITE);
    Fl_Window window(50, 50);
    window.end();
    // The shape has its picture now, but the window has not been shown, so there is still nowhere
    // to show it.
    EXPECT_FALSE(ShowCursorShape(&shape));
    window.show();
    // Lets FLTK handle the pending window events before the cursor is set.
    Fl::check();
    EXPECT_TRUE(ShowCursorShape(&shape));
    // Gives the same object new colours and a new hot spot while it is in use; it must remain
    // showable afterwards.
    shape.shape(1, 1, rows, rows, FL_RED, FL_RED);
    EXPECT_TRUE(ShowCursorShape(&shape));
    window.hide();
    Fl::check();
}

}  // namespace
}  // namespace brennic
