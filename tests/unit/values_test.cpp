// The value vocabulary: colour, font, style, alignment, relief, cursor, line
// style, menu flag and type names both ways, the named-colour table, the
// system colours and the listings.
#include <gtest/gtest.h>

#include <FL/Fl.H>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/keywords.h"
#include "events/colornames.h"
#include "events/values.h"
#include "tests/unit/tclenv.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// The font libraries keep their caches until the process ends.
#define BRENNIC_FONT_CACHES_KEPT __lsan::ScopedDisabler fontCachesKept
#else
#define BRENNIC_FONT_CACHES_KEPT
#endif

namespace brennic {
namespace {

// Runs a package command procedure in the shared interpreter.
int Invoke(CommandProc proc, std::vector<const char*> words) {
    // The terminating null follows Tcl's argv convention. It is left out of the count, so
    // {"Debug", "-file", path} arrives as argc 3 with argv[3] null.
    words.push_back(nullptr);
    return proc(nullptr, test::Interp(), static_cast<int>(words.size()) - 1, words.data());
}

// Switches the application language for the life of the object.
struct Language {
    // The command's return code is dropped, so a language that is refused shows up only in the
    // checks that follow.
    explicit Language(const char* language) { Invoke(ApplicationCommand, {"Application", "configure", "-language", language}); }
    // Goes back to English rather than to the language before, so nested objects would not restore
    // the outer one. Being a destructor, it also runs when an ASSERT leaves the test early, which
    // keeps French out of later tests that share the interpreter.
    ~Language() { Invoke(ApplicationCommand, {"Application", "configure", "-language", "english"}); }
};

// The copy into a std::string stays valid after the interpreter's result is reset or overwritten.
std::string Result() { return Tcl_GetStringResult(test::Interp()); }

// Splits on white space only and knows nothing of Tcl braces, so it suits listings whose names are
// single words.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Names, single numbers and comma triples go through the same entry point. Letter case, blanks
// around numbers and empty fields between commas make no difference, and text that cannot be read
// gives black, 56.
TEST(Colors, TextsBecomeCubeEntries) {
    struct Case {
        const char* text;
        Fl_Color color;
    };
    // The cube index is 56 + (blue * 5 + red) * 8 + green, with red and blue in steps 0 to 4 and
    // green in 0 to 7. For "123" red and blue are 123 * 5 / 256 = 2 and green is 123 * 8 / 256 =
    // 3, giving 155. A single number is used for the three components.
    const Case cases[] = {
        {"red", 88},          {"RED", 88},          {"Red", 88},            {"255,0,0", 88},
        {"0,0,255", 216},     {"0,255,0", 63},      {"0,0,0", 56},          {"255,255,255", 255},
        {"255", 255},         {"128", 156},         {"100", 107},           {"123", 56 + (2 * 5 + 2) * 8 + 3},
        {"gray", 205},        {"coral", 91},        {"AliceBlue", 255},     {" 255 , 0 , 0", 88},
        {",,255,,0,,0", 88},  {"1,2", 56},          {"1,2,3,4", 56},        {"", 56},
        {"#ff0000", 56},      {"nosuchcolour", 56}, {"12abc,0,0", 56},
        // Out-of-range components are clamped, not wrapped into another colour.
        {"300,0,0", 88},      {"-300", 56},         {"-5,-5,255", 216},     {"99999999999999999999,0,0", 88},
        {"0,0,-99999999999999999999", 56},
    };
    for (const Case& c : cases) EXPECT_EQ(GetColor(c.text), c.color) << c.text;
    EXPECT_EQ(GetColor(nullptr), 56u);
}

TEST(Colors, CubeFormula) {
    EXPECT_EQ(CubeValue(0, 0, 0), 56u);
    EXPECT_EQ(CubeValue(255, 255, 255), 255u);
    EXPECT_EQ(CubeValue(255, 0, 0), FL_RED);
    EXPECT_EQ(CubeValue(0, 0, 255), FL_BLUE);
    EXPECT_EQ(CubeValue(0, 255, 0), FL_GREEN);
    // Truncation, not the nearest entry: 100 is 1.95 red and blue steps.
    EXPECT_EQ(CubeValue(100, 100, 100), 107u);
    // Components are clamped before the steps are computed: 300 and 1000 count as 255 and -1 as 0.
    EXPECT_EQ(CubeValue(300, -1, 1000), CubeValue(255, 0, 255));
    // Sweeps red up while green goes down, to show that results stay inside the cube, 56 to 255,
    // and never reach the lower indices, which hold other colours.
    for (int v = 0; v < 256; ++v) {
        Fl_Color c = CubeValue(v, 255 - v, v / 2);
        EXPECT_GE(c, 56u);
        EXPECT_LE(c, 255u);
    }
}

TEST(Colors, NamesOfTheStandardIndicesFollowTheLanguage) {
    EXPECT_STREQ(GetColorName(56), "black");
    EXPECT_STREQ(GetColorName(88), "red");
    EXPECT_STREQ(GetColorName(49), "gray");
    EXPECT_STREQ(GetColorName(255), "white");
    EXPECT_STREQ(GetColorName(8), "inactive");
    EXPECT_STREQ(GetColorName(15), "selection");
    // Lives to the end of the test, so the checks below see French words. Index 8 reads "inactive"
    // in both languages.
    Language french("french");
    EXPECT_STREQ(GetColorName(56), "noir");
    EXPECT_STREQ(GetColorName(88), "rouge");
    EXPECT_STREQ(GetColorName(49), "gris");
    EXPECT_STREQ(GetColorName(15), "choix");
    EXPECT_STREQ(GetColorName(8), "inactive");
}

TEST(Colors, NamesGivenBackReadBackInEitherLanguage) {
    // "gray" stays the named colour; the other words name FLTK's indices.
    const std::map<std::string, Fl_Color> words = {
        {"noir", 56}, {"rouge", 88}, {"gris", 49},        {"blanc", 255},    {"bleupale", 223},
        {"choix", 15}, {"selection", 15}, {"INACTIVE", 8}, {"grey", GetColor("190,190,190")},
    };
    // Runs in English, so the French words here show that reading a name does not depend on the
    // current language.
    for (const auto& [word, color] : words) EXPECT_EQ(GetColor(word.c_str()), color) << word;
    Language french("french");
    // Index 49 makes the round trip only in French: its English name "gray" reads back as the
    // named colour, 205, while "gris" reads back as 49.
    for (Fl_Color c : {56u, 88u, 49u, 15u, 8u, 216u}) EXPECT_EQ(GetColor(GetColorName(c)), c) << c;
}

TEST(Colors, OtherIndicesGetTheNearestNamedRow) {
    // An exact match of a row with the package's own value.
    EXPECT_STREQ(GetColorName(fl_rgb_color(255, 126, 0)), "coral");
    // Several rows are 190,190,190: the first in table order wins.
    EXPECT_STREQ(GetColorName(fl_rgb_color(190, 190, 190)), "gray");
    // A cube entry is named after the row nearest to its colour-map value.
    unsigned char r, g, b;
    Fl::get_color(156, r, g, b);
    int red = r, green = g, blue = b;
    const char* name = GetColorName(156);
    // Larger than any possible distance, which is at most 3 * 255 = 765, so the first row replaces
    // it.
    int best = 1 << 30;
    // Finds the smallest sum of absolute differences by a plain scan, independent of the code
    // under test.
    for (const NamedColor& row : named_colors)
        best = std::min(best, abs(row.red - red) + abs(row.green - green) + abs(row.blue - blue));
    int nr = 0, ng = 0, nb = 0;
    // The name is turned back into components, and distances are compared instead of names,
    // because several rows can be equally near. A failed lookup would leave zeros to compare,
    // hence the ASSERT.
    ASSERT_GE(LookupColor(name, nr, ng, nb), 0);
    EXPECT_EQ(abs(nr - red) + abs(ng - green) + abs(nb - blue), best);
}

TEST(Colors, NearestByDistanceClampsAndOverwrites) {
    // The three arguments are passed by reference and serve both ways: they carry the wanted
    // colour in and the components of the chosen row out.
    int r = 1000, g = 1000, b = 1000;
    EXPECT_STREQ(LookupAColorName(r, g, b), "clear");  // the first white row
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 255);
    r = g = b = -500;
    EXPECT_STREQ(LookupAColorName(r, g, b), "black");
    EXPECT_EQ(r + g + b, 0);
    // The distance to red is 5 + 2 + 3 = 10. Afterwards the variables hold the row's 255 and 0,
    // not the values asked for.
    r = 250, g = 2, b = 3;
    EXPECT_STREQ(LookupAColorName(r, g, b), "red");
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
}

TEST(Colors, ComponentParsers) {
    int r = 9, g = 9, b = 9;
    ParseTheColor("10,20,30", r, g, b);
    // Packs three two-digit components into one number, so a single check covers them: 10, 20, 30
    // becomes 100000 + 2000 + 30.
    EXPECT_EQ(r * 10000 + g * 100 + b, 102030);
    ParseTheColor("77", r, g, b);
    EXPECT_EQ(r * 10000 + g * 100 + b, 777777);
    // Two components are not enough, and the outputs are set to zero instead of keeping the 77s
    // from the call before.
    ParseTheColor("1,2", r, g, b);
    EXPECT_EQ(r + g + b, 0);
    // This parser reads numbers only; a colour name gives zeros here, whereas ParseColorName looks
    // it up.
    ParseTheColor("red", r, g, b);
    EXPECT_EQ(r + g + b, 0);
    // The outputs receive the clamped components, 255, 20, 0, matching the returned cube entry.
    EXPECT_EQ(ParseColor("300,20,-4", r, g, b), CubeValue(255, 20, 0));
    EXPECT_EQ(r, 255);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(ParseColorName("Coral", r, g, b), GetColor("coral"));
    // Coral's components need three digits each, hence the wider factors: 255, 126, 0 becomes
    // 255126000.
    EXPECT_EQ(r * 1000000 + g * 1000 + b, 255126000);
    // A system colour name is no named colour: numbers, so black.
    EXPECT_EQ(ParseColorName("systemwindow", r, g, b), 56u);
    // A failed lookup returns -1 and leaves the outputs alone, so the three sevens still add up to
    // 21.
    r = g = b = 7;
    EXPECT_EQ(LookupColor("nosuch", r, g, b), -1);
    EXPECT_EQ(r + g + b, 21);
}

TEST(NamedColors, TableShape) {
    EXPECT_STREQ(named_colors[0].name, "aliceblue");
    EXPECT_STREQ(named_colors[NAMED_COLOR_COUNT - 1].name, "yellowgreen1");
    int duplicates = 0;
    // Names must stay in strcmp order, with equal names next to each other. A new row put in the
    // wrong place fails here with its name in the message.
    for (int i = 1; i < NAMED_COLOR_COUNT; ++i) {
        int order = strcmp(named_colors[i - 1].name, named_colors[i].name);
        EXPECT_LE(order, 0) << named_colors[i].name;
        if (order == 0) {
            ++duplicates;
            EXPECT_EQ(named_colors[i - 1].red, named_colors[i].red);
        }
    }
    EXPECT_EQ(duplicates, 7);
    int r, g, b;
    // For a name that occurs twice the lookup gives the lower index: the next row has the same
    // name, the one before does not. The ASSERT keeps first - 1 inside the table.
    int first = LookupColor("GRAY20", r, g, b);
    ASSERT_GT(first, 0);
    EXPECT_STREQ(named_colors[first + 1].name, "gray20");
    EXPECT_STRNE(named_colors[first - 1].name, "gray20");
}

TEST(NamedColors, OwnValues) {
    struct Row {
        const char* name;
        int r, g, b;
    };
    // Some of these differ from the usual meaning of the name, such as gray20 at 190 and orange at
    // 204, 49, 49. They are the package's values and must not be corrected to the X11 ones.
    const Row rows[] = {
        {"coral", 255, 126, 0}, {"gray20", 190, 190, 190}, {"clear", 255, 255, 255}, {"mica", 0, 0, 0},
        {"orange", 204, 49, 49}, {"navy2", 0, 0, 128},      {"yellowgreen1", 153, 204, 50},
        {"bakerschoc", 91, 51, 22},
    };
    for (const Row& row : rows) {
        // No component can be -1, so an output the lookup fails to write is noticed.
        int r = -1, g = -1, b = -1;
        ASSERT_GE(LookupColor(row.name, r, g, b), 0) << row.name;
        EXPECT_EQ(r, row.r) << row.name;
        EXPECT_EQ(g, row.g) << row.name;
        EXPECT_EQ(b, row.b) << row.name;
    }
}

// Every row that the X11 database knows within two units follows it; the
// package's own colours are exactly the 232 others.
TEST(NamedColors, AgainstTheX11Database) {
    std::ifstream in("/usr/share/X11/rgb.txt");
    if (!in) GTEST_SKIP() << "no X11 colour database";
    std::map<std::string, std::array<int, 3>> x11;
    for (std::string line; std::getline(in, line);) {
        // Lines starting with an exclamation mark are comments in rgb.txt.
        if (line.empty() || line[0] == '!') continue;
        std::istringstream fields(line);
        int r, g, b;
        if (!(fields >> r >> g >> b)) continue;
        std::string name, word;
        while (fields >> word) name += word;
        // Words are joined and lowered to match the table's spelling, so "Alice Blue" becomes
        // "aliceblue". The cast to unsigned char is needed because tolower is undefined for
        // negative values other than EOF.
        for (char& c : name) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
        // emplace keeps the first entry for a name, so spellings that become equal after joining
        // and lowering do no harm.
        x11.emplace(name, std::array<int, 3>{r, g, b});
    }
    int own = 0;
    for (const NamedColor& row : named_colors) {
        auto it = x11.find(row.name);
        // A row counts as the package's own if the name is missing from the database or if any
        // component is more than two units away.
        bool close = it != x11.end() && abs(it->second[0] - row.red) <= 2 && abs(it->second[1] - row.green) <= 2 &&
                     abs(it->second[2] - row.blue) <= 2;
        if (!close) ++own;
    }
    // The seven names that occur twice all carry values of their own.
    EXPECT_EQ(own, 232 + 7);
    int r, g, b;
    LookupColor("aliceblue", r, g, b);
    EXPECT_NEAR(r, 239, 2);
    LookupColor("gray50", r, g, b);
    EXPECT_NEAR(g, 127, 2);
}

TEST(SystemColors, FollowFltksColourMap) {
    unsigned char r, g, b;
    // Saves the background so that it can be put back below; the colour map is global and later
    // tests share it.
    Fl::get_color(FL_BACKGROUND2_COLOR, r, g, b);
    Fl::background2(255, 0, 0);
    // The system colour is read from the colour map at the time of the call and then reduced to a
    // cube entry, so pure red gives 88 and, after the next change, pure blue gives 216.
    EXPECT_EQ(GetColor("SystemWindow"), 88u);
    EXPECT_EQ(GetWindowsColor("systemwindow"), 88u);
    Fl::background2(0, 0, 255);
    EXPECT_EQ(GetColor("systemwindow"), 216u);
    // Must come before r, g and b are reused on the next line, or the saved background is lost.
    Fl::background2(r, g, b);
    Fl::get_color(FL_BACKGROUND_COLOR, r, g, b);
    EXPECT_EQ(GetColor("systembuttonface"), CubeValue(r, g, b));
    EXPECT_EQ(GetColor("systembuttonhighlight"), 255u);
    EXPECT_TRUE(IsWindowsColorName("SYSTEMMENUTEXT"));
    EXPECT_FALSE(IsWindowsColorName("systemmenus"));
    EXPECT_FALSE(IsWindowsColorName(nullptr));
    // GetWindowsColor knows only the system names; an ordinary colour name gives black, although
    // GetColor would read it.
    EXPECT_EQ(GetWindowsColor("red"), 56u);
}

TEST(Fonts, FamiliesAndOptions) {
    struct Case {
        const char* text;
        Fl_Font font;
    };
    // The face is the family's base plus the sum of its options: bold 1, italic 2, underline 3.
    // They are added, not ORed, so "times,bold,bold" is 8 + 1 + 1 = 10. Unknown options add
    // nothing, and an unknown family gives 0 whatever follows. "system,bold,italic" makes 13 + 3 =
    // 16, past the last built-in face 15, and falls back to 13.
    const Case cases[] = {
        {"helvetica", 0}, {"helv,bold", 1}, {"arial,bold,italic", 3}, {"courier", 4}, {"courier,italic", 6},
        {"courier,underline", 7}, {"times", 8}, {"TIMES,Bold", 9}, {"times,fonce", 9}, {"times,bold,italic", 11},
        {"times,bold,bold", 10}, {"times,normal", 8}, {"times,heavy,italic", 10}, {"symbol", 12}, {"system", 13},
        {"system,bold", 14}, {"dingbats", 15}, {"unknown,bold", 0}, {"", 0},
        // Sums that name no built-in face give the family's plain face.
        {"dingbats,bold", 15}, {"system,bold,italic", 13}, {"times,underline,underline,underline", 8},
        {"helvetica,bold,bold,bold,bold,bold,bold,bold,bold,bold,bold,bold,bold,bold,bold,bold,bold", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GetFont(c.text), c.font) << c.text;
    EXPECT_EQ(GetFont(nullptr), 0);
}

TEST(Fonts, NamesStayEnglish) {
    EXPECT_STREQ(GetFontName(0), "helvetica");
    EXPECT_STREQ(GetFontName(11), "times,bold,italic");
    EXPECT_STREQ(GetFontName(14), "system,bold");
    EXPECT_STREQ(GetFontName(15), "dingbats");
    EXPECT_STREQ(GetFontName(16), "unknown font");
    EXPECT_STREQ(GetFontName(-1), "unknown font");
    // The sixteen built-in faces read back to themselves, so names and the sums of GetFont have to
    // be changed together.
    for (Fl_Font f = 0; f < 16; ++f) EXPECT_EQ(GetFont(GetFontName(f)), f) << f;
    Language french("french");
    EXPECT_STREQ(GetFontName(9), "times,bold");
    // Only the text for an unknown face is translated; the face names are the same in both
    // languages.
    EXPECT_STREQ(GetFontName(40), "font inconnu");
}

TEST(FontStyles, ValuesAndNames) {
    // Several words share a value, so the way back is not unique: 1 is given back as "none"
    // although "bitmap", "pixmap" and "image" read as 1 too.
    const std::map<std::string, int> styles = {
        {"normal", 0}, {"default", 0}, {"none", 1}, {"symbol", 0}, {"shadow", 2}, {"engraved", 3}, {"embossed", 4},
        {"bitmap", 1}, {"pixmap", 1},  {"image", 1}, {"multi", 5}, {"freefrom", 8}, {"ombre", 2}, {"bumpy", 1},
    };
    for (const auto& [name, value] : styles) EXPECT_EQ(GetFontStyle(name.c_str()), value) << name;
    EXPECT_STREQ(GetFontStyleName(FL_NO_LABEL), "none");
    EXPECT_STREQ(GetFontStyleName(FL_NORMAL_LABEL), "normal");
    EXPECT_STREQ(GetFontStyleName(static_cast<Fl_Labeltype>(4)), "embossed");
    EXPECT_STREQ(GetFontStyleName(static_cast<Fl_Labeltype>(8)), "freefrom");
    EXPECT_STREQ(GetFontStyleName(static_cast<Fl_Labeltype>(6)), "unknown font style");
    Language french("french");
    EXPECT_STREQ(GetFontStyleName(static_cast<Fl_Labeltype>(2)), "ombre");
}

TEST(Alignments, WordsAreOredAndOnlySingleValuesHaveNames) {
    // Top is 1, left 4 and inside 16, so the sums are 5 and 21. Compass letters and French words
    // stand for the same bits, and unknown words add none.
    EXPECT_EQ(GetAlignment("top,left"), 5u);
    EXPECT_EQ(GetAlignment("top,left,inside"), 21u);
    EXPECT_EQ(GetAlignment("n,w,clip,wrap"), 1u | 4u | 64u | 128u);
    EXPECT_EQ(GetAlignment("haut,droite"), 9u);
    EXPECT_EQ(GetAlignment("sideways"), 0u);
    EXPECT_EQ(GetAlignment(""), 0u);
    // A combination is not taken apart into its words: 5 is top and left, yet it has no name of
    // its own.
    EXPECT_STREQ(GetAlignmentName(5), "unknown justification");
    EXPECT_STREQ(GetAlignmentName(0), "centered");
    EXPECT_STREQ(GetAlignmentName(64), "cliped");
    EXPECT_STREQ(GetAlignmentName(128), "wrapped");
    Language french("french");
    EXPECT_STREQ(GetAlignmentName(1), "haut");
    EXPECT_STREQ(GetAlignmentName(3), "alignement inconnue");
}

TEST(Reliefs, RowsAndCrossovers) {
    // The accented French spellings are accepted in either case while the language is English, so
    // folding has to cover the accented letter as well.
    const std::map<std::string, int> reliefs = {
        {"none", 0},        {"flat", 1},          {"raised", 2},        {"sunken", 3},        {"raisedframe", 4},
        {"groove", 10},     {"grooveframe", 12},  {"ridge", 11},        {"ridgeframe", 13},   {"border", 14},
        {"borderframe", 16}, {"shadow", 15},      {"shadowframe", 17},  {"round", 18},        {"roundframe", 20},
        {"roundshadow", 19}, {"roundflat", 21},   {"roundraised", 22},  {"roundsunken", 23},  {"raiseddiamond", 24},
        {"sunkendiamond", 25}, {"oval", 26},      {"ovalframe", 28},    {"ovalshadow", 27},   {"ovalflat", 29},
        {"user1", FL_FREE_BOXTYPE}, {"user8", FL_FREE_BOXTYPE + 7}, {"surlevé", 2}, {"SURLEVÉ", 2}, {"souslevé", 3},
        {"Sunken", 3},
    };
    for (const auto& [name, value] : reliefs) EXPECT_EQ(GetRelief(name.c_str()), value) << name;
    EXPECT_STREQ(GetReliefName(static_cast<Fl_Boxtype>(12)), "grooveframe");
    EXPECT_STREQ(GetReliefName(static_cast<Fl_Boxtype>(11)), "ridge");
    EXPECT_STREQ(GetReliefName(static_cast<Fl_Boxtype>(0)), "none");
    // User reliefs are counted from 1 in their names and from 0 in their values, so offset 3 is
    // "user4".
    EXPECT_STREQ(GetReliefName(static_cast<Fl_Boxtype>(FL_FREE_BOXTYPE + 3)), "user4");
    EXPECT_STREQ(GetReliefName(static_cast<Fl_Boxtype>(200)), "unknown relief");
    // Every row's name reads back to the same row.
    for (int row = 0; row < 38; ++row) {
        std::string name = FirstName(GetTableEntry(TABLE_RELIEF_NAMES, row));
        // Compares names, not numbers. FirstName picks one spelling from the table entry, and that
        // spelling has to lead back to the same text.
        EXPECT_EQ(GetReliefName(GetRelief(name.c_str())), name) << row;
    }
    Language french("french");
    // The name given back has no accent, though the accented form is still read on the next line.
    EXPECT_STREQ(GetReliefName(FL_UP_BOX), "surleve");
    EXPECT_EQ(GetRelief("surlevé"), 2);
    EXPECT_EQ(GetRelief("raised"), 2);
    EXPECT_STREQ(GetReliefName(static_cast<Fl_Boxtype>(201)), "relief inconnue");
}

TEST(Reliefs, Twins) {
    // Each pair is a box and its frame, two apart. The distance alone is no rule: 19 + 2 is 21,
    // which is "roundflat" and not a frame of 19.
    const int pairs[][2] = {{2, 4}, {3, 5}, {6, 8}, {7, 9}, {10, 12}, {11, 13}, {14, 16}, {15, 17}, {18, 20}, {26, 28}};
    for (const auto& p : pairs) {
        EXPECT_EQ(FrameFromBox(static_cast<Fl_Boxtype>(p[0])), p[1]);
        EXPECT_EQ(BoxFromFrame(static_cast<Fl_Boxtype>(p[1])), p[0]);
    }
    EXPECT_EQ(BoxFromFrame(static_cast<Fl_Boxtype>(16)), 14);
    // A value without a twin in the wanted direction comes back unchanged, so callers can pass any
    // relief.
    EXPECT_EQ(FrameFromBox(FL_FLAT_BOX), FL_FLAT_BOX);
    EXPECT_EQ(BoxFromFrame(FL_UP_BOX), FL_UP_BOX);
    EXPECT_EQ(FrameFromBox(static_cast<Fl_Boxtype>(19)), 19);
}

// The unknown-relief line goes to the debug output, the word in its place
// and never read as a format, bounded to 255 bytes.
TEST(Reliefs, UnknownNamesAreReported) {
    // Has to be a writable array, since mkstemp replaces the X characters in place.
    char path[] = "/tmp/brennic-relief-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // Only the unique file name is needed; the debug command gets the path, not the descriptor.
    close(fd);
    ASSERT_EQ(Invoke(DebugCommand, {"Debug", "-file", path}), TCL_OK);
    EXPECT_EQ(GetRelief("bumpy"), 0);
    EXPECT_EQ(GetRelief("%s%n%d"), 0);
    EXPECT_EQ(GetRelief(nullptr), 0);
    std::string longWord(400, 'q');
    EXPECT_EQ(GetRelief(longWord.c_str()), 0);
    Invoke(DebugCommand, {"Debug", "-file", ""});
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Removed before the checks, so that a failing ASSERT on the line count does not leave the
    // file behind.
    unlink(path);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Relief name \"bumpy\" is not known!");
    EXPECT_EQ(lines[1], "Relief name \"%s%n%d\" is not known!");
    EXPECT_EQ(lines[2], "Relief name \"Null\" is not known!");
    // In full the message would have 13 + 400 + 15 = 428 bytes. The 13 are the text up to the
    // opening quote, which is compared on the next line.
    EXPECT_EQ(lines[3].size(), 255u);
    EXPECT_EQ(lines[3].substr(0, 13), "Relief name \"");
}

TEST(Cursors, ValuesAndNames) {
    // Synonyms and French words lead to one value, and a single name represents it on the way
    // back: 78 is "north-south".
    EXPECT_EQ(GetCursor("ns"), 78);
    EXPECT_EQ(GetCursor("haut-bas"), 78);
    EXPECT_EQ(GetCursor("none"), 255);
    EXPECT_EQ(GetCursor("pointer"), 0);
    EXPECT_STREQ(GetCursorName(static_cast<Fl_Cursor>(78)), "north-south");
    EXPECT_STREQ(GetCursorName(FL_CURSOR_DEFAULT), "default");
    EXPECT_STREQ(GetCursorName(static_cast<Fl_Cursor>(3)), "unknown cursor");
    Language french("french");
    EXPECT_STREQ(GetCursorName(static_cast<Fl_Cursor>(66)), "croix");
}

TEST(LineStyles, NamesReadBack) {
    // A style is three fields ORed together: the dash pattern in the low digit, the cap in 0x100
    // to 0x300 and the join in 0x1000 to 0x3000. So "dash,cap_round" is 1 | 0x200, and an unknown
    // word such as "bogus" adds nothing.
    EXPECT_EQ(GetLineStyle("dash,cap_round"), 0x201);
    EXPECT_EQ(GetLineStyle("dot,join_bevel,bogus"), 0x3002);
    EXPECT_EQ(GetLineStyle(""), 0);
    EXPECT_STREQ(GetLineStyleName(0), "solid");
    EXPECT_STREQ(GetLineStyleName(0x201), "dash,cap_round");
    EXPECT_STREQ(GetLineStyleName(0x3104), "dashdotdash,cap_flat,join_bevel");
    // Tries the 5 * 4 * 4 = 80 combinations. A cap or join of zero has no word in the name and
    // must read back as zero.
    for (int dash = 0; dash <= 4; ++dash)
        for (int cap = 0; cap <= 0x300; cap += 0x100)
            for (int join = 0; join <= 0x3000; join += 0x1000) {
                int style = dash | cap | join;
                EXPECT_EQ(GetLineStyle(GetLineStyleName(style)), style) << style;
            }
}

TEST(MenuFlags, FlagsAndKinds) {
    EXPECT_EQ(GetMenuEntryFlag("hidden"), 16);
    EXPECT_EQ(GetMenuEntryFlag("sub-menu pointer"), 32);
    EXPECT_EQ(GetMenuEntryFlag("horizontal"), 256);
    EXPECT_EQ(GetMenuEntryFlag("bogus"), 0);
    // The flags come as a braced list: 5 is inactive 1 plus value 4. A name with a space gets
    // braces of its own, so that Tcl sees one element.
    EXPECT_STREQ(GetMenuItemFlagNames(5), "{inactive value}");
    EXPECT_STREQ(GetMenuItemFlagNames(32), "{{sub-menu pointer}}");
    EXPECT_STREQ(GetMenuItemFlagNames(0), "{}");
    // The kind comes first and the flags after it, whatever their bit order: 0x45 is submenu 0x40,
    // value 4 and inactive 1. With no kind bit set the entry is a "command".
    EXPECT_STREQ(GetMenuEntryTypeName(0x45), "cascade value inactive");
    EXPECT_STREQ(GetMenuEntryTypeName(0), "command");
    EXPECT_STREQ(GetMenuEntryTypeName(0x82), "toggle separator");
    EXPECT_STREQ(GetMenuEntryTypeName(0x18), "radio invisible");
    EXPECT_STREQ(GetMenuEntryTypeName(0x20), "cascade");
    Language french("french");
    EXPECT_STREQ(GetMenuEntryTypeName(0x45), "cascade value inactive");
}

TEST(PackAndButtons, ValuesAndNames) {
    EXPECT_EQ(GetPackType("v"), 0);
    EXPECT_EQ(GetPackType("horiz"), 1);
    // The two directions have different defaults: an unknown word reads as horizontal, 1, while an
    // unknown number such as 7 is named "vertical".
    EXPECT_EQ(GetPackType("diagonal"), 1);
    EXPECT_STREQ(GetPackTypeName(7), "vertical");
    EXPECT_STREQ(GetPackTypeName(1), "horizontal");
    EXPECT_EQ(GetButtonType("toggle"), 1);
    // "group" reads as FLTK's radio button type, 102, which is given back as "radio".
    EXPECT_EQ(GetButtonType("group"), 102);
    EXPECT_EQ(GetButtonType("logique"), 1);
    EXPECT_EQ(GetButtonType("bogus"), 0);
    EXPECT_STREQ(GetButtonTypeName(0), "invariant");
    EXPECT_STREQ(GetButtonTypeName(102), "radio");
    EXPECT_STREQ(GetButtonTypeName(5), "unknown");
    EXPECT_EQ(GetButtonState("enabled"), 1);
    EXPECT_EQ(GetButtonState("Disabled"), 0);
    EXPECT_EQ(GetButtonState("maybe"), 0);
    // Any nonzero state counts as enabled when named, while reading gives only 0 or 1 here.
    EXPECT_STREQ(GetButtonStateName(3), "enabled");
    EXPECT_STREQ(GetButtonStateName(0), "disabled");
    Language french("french");
    EXPECT_STREQ(GetButtonTypeName(1), "logique");
}

TEST(Text, MeasureWithoutWrapping) {
    // With the address sanitizer, leak checking is off for allocations made in this scope; in
    // other builds the macro expands to nothing.
    BRENNIC_FONT_CACHES_KEPT;
    int w = -1, h = -1;
    MeasureText(nullptr, w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    int w1, h1, w2, h2;
    // The sizes go in uninitialised, so MeasureText has to set them itself. FLTK's fl_measure
    // reads the incoming width as a wrap width, and a stray value there could break the line.
    MeasureText("brennic", w1, h1);
    MeasureText("brennic brennic brennic brennic brennic brennic brennic brennic", w2, h2);
    EXPECT_GT(w1, 0);
    EXPECT_GT(h1, 0);
    EXPECT_GT(w2, 7 * w1);  // one line, however long
    EXPECT_EQ(h2, h1);
    int ws, hs;
    MeasureText("@->", ws, hs);  // a symbol, drawn as a square of the font's height
    EXPECT_GT(ws, 0);
    EXPECT_EQ(ws, hs);
}

TEST(Listings, AppendToTheResult) {
    Tcl_Interp* interp = test::Interp();
    // The seeded "x" shows that a listing appends to the result and puts no separator in front. It
    // also means the result must be reset between listings.
    Tcl_SetResult(interp, const_cast<char*>("x"), TCL_STATIC);
    ListFontNames(interp);
    EXPECT_EQ(Result(), "xhelvetica courier times symbol system dingbats");
    Tcl_ResetResult(interp);
    ListColors(interp);
    std::vector<std::string> colors = Words(Result());
    ASSERT_EQ(colors.size(), 797u);
    EXPECT_EQ(colors[0], "aliceblue");
    // The last two words are names of FLTK indices, not of the colour rows before them.
    EXPECT_EQ(colors[795], "inactive");
    EXPECT_EQ(colors[796], "selection");
    Tcl_ResetResult(interp);
    ListReliefs(interp);
    std::vector<std::string> reliefs = Words(Result());
    ASSERT_EQ(reliefs.size(), 40u);
    // Two extra words stand ahead of "none", so positions in this listing are not relief values.
    EXPECT_EQ(reliefs[0], "default");
    EXPECT_EQ(reliefs[1], "invisible");
    EXPECT_EQ(reliefs[2], "none");
    EXPECT_EQ(reliefs[39], "user8");
    Tcl_ResetResult(interp);
    ListFontOptions(interp);
    EXPECT_EQ(Result(), "normal bold italic underline");
    Tcl_ResetResult(interp);
    ListLineStyles(interp);
    // Five dash patterns, three caps and three joins make the eleven words.
    EXPECT_EQ(Words(Result()).size(), 11u);
    Tcl_ResetResult(interp);
    ListWindowsColors(interp);
    int count = 0;
    Tcl_Obj** pairs = nullptr;
    Tcl_Obj* list = Tcl_GetObjResult(interp);
    // This listing is a list of two-element lists, so it is taken apart with Tcl's list functions
    // instead of Words. The first element of each pair must follow the order of the name table.
    ASSERT_EQ(Tcl_ListObjGetElements(interp, list, &count, &pairs), TCL_OK);
    ASSERT_EQ(count, 14);
    for (int i = 0; i < count; ++i) {
        int n = 0;
        Tcl_Obj** pair = nullptr;
        ASSERT_EQ(Tcl_ListObjGetElements(interp, pairs[i], &n, &pair), TCL_OK);
        ASSERT_EQ(n, 2);
        EXPECT_STREQ(Tcl_GetString(pair[0]), GetTableEntry(TABLE_WINDOWS_COLOR_NAMES, i));
    }
    Tcl_ResetResult(interp);
    Language french("french");
    ListReliefs(interp);
    reliefs = Words(Result());
    EXPECT_EQ(reliefs[2], "aucun");
    EXPECT_EQ(reliefs[4], "surleve");
    // The interpreter is shared, so its result is left empty for the tests that follow.
    Tcl_ResetResult(interp);
}

}  // namespace
}  // namespace brennic
