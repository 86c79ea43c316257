// XPM and raw readers and writers.
#include <dirent.h>
#include <sys/stat.h>

#include <string>

#include "images/xpm.h"
#include "tests/unit/imagetest.h"

namespace brennic::imgfile {
namespace {

using test::ImageTest;
using test::Pixel;

// Feeds texts built in memory, sample files and images made here to the XPM and raw readers and
// writers, then compares the pixels, palette indices, messages or file text that come out. XPM
// text goes from Xpm through ReadText into a window, which is examined as colours through
// test::FromWindow or as indices through get_bmp_color_index. Writer tests start from Palette or
// Raw and look at the written file. A window belongs to the test that asked for it and is released
// with delete_window. The message list outlives a single test, so the XPM fixture empties it and
// hooks Collect in before each one.
std::vector<std::string> messages;
// Stores the text as a std::string of its own, so the list does not depend on how long the reader
// keeps its message buffer.
void Collect(const char* message) { messages.push_back(message); }

class XpmFiles : public ImageTest {
protected:
    void SetUp() override {
        ImageTest::SetUp();
        // The list is a namespace variable: without this, messages of an earlier test would break
        // the exact list in MissingCharactersAreReportedOnce and the empty check in TheFixture.
        messages.clear();
        SetMessageHandler(Collect);
    }
    void TearDown() override {
        // Unhooks Collect before the base class tears down, so that later tests on other fixtures
        // do not add to the list.
        SetMessageHandler(nullptr);
        ImageTest::TearDown();
    }
};

// The length is passed explicitly, so the text needs no terminator and may stop anywhere. The
// result is null for a refused text, otherwise a window the caller must delete.
ImageWindow* ReadText(const std::string& text, int flags = 0) {
    return read_xpm_data("t.xpm", reinterpret_cast<const uint8_t*>(text.data()), text.size(), flags);
}

// For tests that care about colours alone: the picture is taken before the window is deleted, and
// callers check its ok member to notice a refused text.
test::Picture Colours(const std::string& text, int flags = 0) {
    ImageWindow* w = ReadText(text, flags);
    test::Picture p = test::FromWindow(w);
    delete_window(w);
    return p;
}

// An XPM text from its header, colour lines and rows (quotes added).
std::string Xpm(const std::string& header, const std::vector<std::string>& colours,
                const std::vector<std::string>& rows, const char* end = "\n") {
    // Nothing is checked against the header, so a test can pass counts that disagree with the
    // lines it supplies. The line end is a parameter and follows every line, the opening comment
    // included, which lets LineEnds change it throughout the text.
    std::string text = std::string("/* XPM */") + end + "static char *t[] = {" + end;
    text += "\"" + header + "\"," + end;
    for (const std::string& c : colours) text += "\"" + c + "\"," + end;
    for (const std::string& r : rows) text += "\"" + r + "\"," + end;
    return text + "};" + end;
}

TEST_F(XpmFiles, TheFixture) {
    ImageWindow* w = read_xpm_file(test::Fixture("colors.xpm").c_str(), 0);
    ASSERT_TRUE(w);
    // Four bits give 16 palette entries; the colours fill indices 0 to 11 and leave 12 to 15 as
    // fillers, as the flag checks below show.
    EXPECT_EQ(ImageDepth(w), 4);
    test::Picture p = test::FromWindow(w);
    ASSERT_EQ(p.width, 4);
    ASSERT_EQ(p.height, 3);
    // A two-digit component v becomes trunc(v x 255 / 256 + 0.4), so FF gives 254 and not 255, 80
    // gives 127 and C8 (200) gives 199.
    const Pixel expected[3][4] = {
        {{254, 0, 0}, {0, 254, 0}, {0, 0, 254}, {255, 255, 255}},
        {{0, 0, 0}, {127, 127, 127}, {254, 254, 0}, {0, 239, 239}},
        {{255, 0, 255}, {10, 20, 30}, {199, 100, 50}, {64, 64, 64}},
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(p.At(x, y), expected[y][x]) << x << "," << y;
    EXPECT_EQ(w->palette[3].flag, 1);   // "#background"
    EXPECT_EQ(w->palette[12].flag, 2);  // fillers after the colours
    EXPECT_EQ(w->palette[15].red, 0);
    delete_window(w);
    EXPECT_TRUE(messages.empty());
}

TEST_F(XpmFiles, LineEnds) {
    const std::vector<std::string> colours = {"a c #FF0000", "b c #0000FF"};
    const std::vector<std::string> rows = {"ab", "ba"};
    // The line feed version is the reference. Its ok flag and one known pixel are checked first,
    // because comparing two failed pictures would prove nothing.
    test::Picture lf = Colours(Xpm("2 2 2 1", colours, rows));
    ASSERT_TRUE(lf.ok);
    EXPECT_EQ(lf.At(0, 0), (Pixel{254, 0, 0}));
    // A lone carriage return must end a line just as the pair does, without the pair counting as
    // two lines.
    for (const char* end : {"\r\n", "\r"}) {
        test::Picture other = Colours(Xpm("2 2 2 1", colours, rows, end));
        ASSERT_TRUE(other.ok);
        EXPECT_EQ(other.rgb, lf.rgb);
    }
}

TEST_F(XpmFiles, ColourForms) {
    // Digits are split evenly over three components and divided by 16 to the power of their count:
    // "#fff" is 15/16, so 239; FFFF is 65535/65536, so 255; 10 is 16/256, so 16. The background
    // name matches in capitals too and shows as white, and the "x" after six digits is ignored.
    struct Case {
        const char* value;
        Pixel colour;
    } cases[] = {
        {"#FFFFFF", {254, 254, 254}}, {"#FFFF00000000", {255, 0, 0}},   {"#fff", {239, 239, 239}},
        {"#000000000", {0, 0, 0}},    {"#BACKGROUND", {255, 255, 255}}, {"#102030x", {16, 32, 48}},
    };
    for (const Case& c : cases) {
        test::Picture p = Colours(Xpm("1 1 1 1", {std::string("a c ") + c.value}, {"a"}));
        ASSERT_TRUE(p.ok) << c.value;
        EXPECT_EQ(p.At(0, 0), c.colour) << c.value;
    }
    // Any key, a blank pixel character, tabs.
    test::Picture keys = Colours(Xpm("2 1 2 1", {"a m #00FF00", " \tc\t#0000FF"}, {"a "}));
    // The row "a " uses both entries: "m" serves as a colour key like "c", and the blank is a
    // pixel character of its own although blanks and tabs also separate the fields.
    ASSERT_TRUE(keys.ok);
    EXPECT_EQ(keys.At(0, 0), (Pixel{0, 254, 0}));
    EXPECT_EQ(keys.At(1, 0), (Pixel{0, 0, 254}));
}

TEST_F(XpmFiles, ColoursThatGiveNoImage) {
    // A colour that cannot be read refuses the whole image instead of falling back to some
    // default. That covers transparency, plain colour names, a missing value, a "#" without hex
    // digits and 15 digits, which would be five per component.
    for (const char* line : {"a c None", "a c", "a", "a c #FFFFFFFFFFFFFFF", "a c #", "a c #GG0000", "a c red"}) {
        ImageWindow* w = ReadText(Xpm("1 1 1 1", {line}, {"a"}));
        EXPECT_EQ(w, nullptr) << line;
        // EXPECT_EQ does not leave the loop, so a window returned against expectation is still
        // released here.
        delete_window(w);
    }
    // A pixel row taken as a colour line because the table came up short.
    EXPECT_EQ(ReadText(Xpm("2 2 2 1", {"a c #000000"}, {"aa", "aa"})), nullptr);
    // The file ends inside the colour table.
    EXPECT_EQ(ReadText("\"1 1 3 1\",\n\"a c #000000\",\n"), nullptr);
}

TEST_F(XpmFiles, HeadersThatGiveNoImage) {
    // Zero, negative, missing and huge values are each refused. 4294967297 is 2^32 + 1 and would
    // pass as a width of 1 if it were cut to 32 bits; 99999 x 99999 is about 10^10 pixels, more
    // than a 32-bit int can hold.
    for (const char* header : {"0 1 1 1", "1 0 1 1", "1 1 0 1", "1 1 -4 1", "-1 1 1 1", "1 1 1 2", "1 1 1",
                               "99999 99999 1 1", "4294967297 1 1 1", "1 1 99999999 1", "x"}) {
        ImageWindow* w = ReadText(Xpm(header, {"a c #000000"}, {"a"}));
        EXPECT_EQ(w, nullptr) << header;
        delete_window(w);
    }
    // The header is the first quoted line, so a text without quotes has none.
    EXPECT_EQ(ReadText("no quoted line at all\n"), nullptr);
}

TEST_F(XpmFiles, BitsByColourCount) {
    // Sixteen colours are the most that fit in 4 bits; the seventeenth moves the image to 8.
    for (int count : {16, 17}) {
        std::vector<std::string> colours;
        std::string row;
        for (int i = 0; i < count; ++i) {
            char c = static_cast<char>('A' + i);
            char hex[16];
            snprintf(hex, sizeof hex, "%02X", i * 10);
            // Colour i is a grey of i x 10 under the characters 'A' to 'Q', at most 160 (A0), so
            // two hex digits suffice. Each colour is used once, in column i.
            colours.push_back(std::string(1, c) + " c #" + hex + hex + hex);
            row += c;
        }
        ImageWindow* w = ReadText(Xpm(std::to_string(count) + " 1 " + std::to_string(count) + " 1", colours, {row}));
        ASSERT_TRUE(w);
        EXPECT_EQ(ImageDepth(w), count > 16 ? 8 : 4);
        test::Picture p = test::FromWindow(w);
        // The reader's rounding repeated: i = 16 gives 160 x 255 / 256 + 0.4 = 159.775, so 159.
        for (int i = 0; i < count; ++i) EXPECT_EQ(p.At(i, 0)[0], static_cast<int>(i * 10 * 255.0 / 256 + 0.4));
        delete_window(w);
    }
}

TEST_F(XpmFiles, MoreThan256ColoursTakeTheClosest) {
    // 281 colours: the first ten characters repeat (only their first colour
    // counts), and 'z' first appears as colour 280, outside the palette.
    std::vector<std::string> colours;
    for (int i = 0; i < 280; ++i) {
        char line[32];
        // Red is i % 256, which keeps the component at two digits and makes palette entry i, for i
        // below 256, carry red i. The last 24 lines start again at red 0.
        snprintf(line, sizeof line, "%c c #%02X0000", 'A' + i % 10, i % 256);
        colours.push_back(line);
    }
    colours.push_back("z c #C80000");
    ImageWindow* w = ReadText(Xpm("2 1 281 1", colours, {"Az"}));
    ASSERT_TRUE(w);
    EXPECT_EQ(ImageDepth(w), 8);
    EXPECT_EQ(PaletteSize(w), 256);
    EXPECT_EQ(get_bmp_color_index(w->image, 0, 0), 0);
    // C8 is 200, and entry 200 has exactly that red, so it is the closest of the 256 that were
    // kept.
    EXPECT_EQ(get_bmp_color_index(w->image, 0, 1), 200);
    test::Picture p = test::FromWindow(w);
    EXPECT_EQ(p.At(1, 0), (Pixel{199, 0, 0}));
    delete_window(w);
}

TEST_F(XpmFiles, RowsTakeAtMostTheWidthAndStopAtTheQuote) {
    const std::vector<std::string> colours = {"a c #FF0000", "b c #0000FF"};
    ImageWindow* w = ReadText(Xpm("3 3 2 1", colours, {"ab", "abbaab", "b"}));
    ASSERT_TRUE(w);
    std::vector<int> got;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) got.push_back(get_bmp_color_index(w->image, y, x));
    // With width 3, "ab" leaves its last column at 0, "abbaab" is cut to "abb", and "b" fills one
    // column: 0 1 0, 0 1 1, 1 0 0.
    EXPECT_EQ(got, (std::vector<int>{0, 1, 0, 0, 1, 1, 1, 0, 0}));
    delete_window(w);
    // Fewer rows than the header says: the rest stays at index 0.
    w = ReadText(Xpm("2 4 2 1", colours, {"bb"}));
    ASSERT_TRUE(w);
    // The single row "bb" is stored at the top, and the missing rows below do not refuse the
    // image.
    EXPECT_EQ(get_bmp_color_index(w->image, 0, 1), 1);
    EXPECT_EQ(get_bmp_color_index(w->image, 3, 1), 0);
    delete_window(w);
}

TEST_F(XpmFiles, LongRows) {
    std::string row(3000, 'b');
    // The lone 'a' sits in the last column, so a row cut short or shifted by one would show at
    // columns 2998 and 2999. The second row is the one examined, since it also depends on where
    // the first one ended.
    row[2999] = 'a';
    ImageWindow* w = ReadText(Xpm("3000 2 2 1", {"a c #FF0000", "b c #0000FF"}, {row, row}));
    ASSERT_TRUE(w);
    EXPECT_EQ(get_bmp_color_index(w->image, 1, 2999), 0);
    EXPECT_EQ(get_bmp_color_index(w->image, 1, 2998), 1);
    delete_window(w);
}

TEST_F(XpmFiles, MirrorAndFlip) {
    const std::string text = Xpm("3 2 3 1", {"a c #FF0000", "b c #00FF00", "c c #0000FF"}, {"abc", "cca"});
    struct Case {
        int flags;
        std::vector<int> indices;
    } cases[] = {
        {0, {0, 1, 2, 2, 2, 0}},
        {kMirror, {2, 1, 0, 0, 2, 2}},
        {kFlip, {2, 2, 0, 0, 1, 2}},
    };
    // The unflagged indices are 0 1 2 over 2 2 0. Mirroring reverses each row, giving 2 1 0 over 0
    // 2 2; flipping swaps the rows and keeps their direction, giving 2 2 0 over 0 1 2.
    for (const Case& c : cases) {
        ImageWindow* w = ReadText(text, c.flags);
        ASSERT_TRUE(w);
        std::vector<int> got;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) got.push_back(get_bmp_color_index(w->image, y, x));
        EXPECT_EQ(got, c.indices) << c.flags;
        delete_window(w);
    }
}

TEST_F(XpmFiles, MissingCharactersAreReportedOnce) {
    ImageWindow* w = ReadText(Xpm("4 2 1 1", {"a c #FFFFFF"}, {"aZZq", "ZqZa"}));
    ASSERT_TRUE(w);
    // 'Z' occurs four times and 'q' twice, yet each is reported once, in order of first
    // appearance. The image is still returned, with index 0 at the unknown pixels.
    EXPECT_EQ(messages, (std::vector<std::string>{"color for Z not found!", "color for q not found!"}));
    EXPECT_EQ(get_bmp_color_index(w->image, 0, 1), 0);
    delete_window(w);
}

TEST_F(XpmFiles, TheToolkitsPixmaps) {
    const std::string folder = "/usr/share/doc/fltk1.3-doc/examples/pixmaps";
    DIR* dir = opendir(folder.c_str());
    // The samples belong to a documentation package that may not be installed, so their absence
    // skips the test instead of failing it.
    if (!dir) GTEST_SKIP() << "no sample pixmaps";
    int loaded = 0;
    while (dirent* e = readdir(dir)) {
        std::string name = e->d_name;
        // The length is tested first because size() - 4 is unsigned: for a shorter name it would
        // wrap around and substr would throw.
        if (name.size() < 4 || name.substr(name.size() - 4) != ".xpm") continue;
        std::string path = folder + "/" + name;
        ImageWindow* w = read_xpm_file(path.c_str(), 0);
        std::vector<uint8_t> text = test::Bytes(path);
        std::string content(text.begin(), text.end());
        // Predicts a refusal from the text alone: "None" is a colour the reader does not take, and
        // "-4" stands for the negative colour count that HeadersThatGiveNoImage also covers.
        bool refused = content.find("None") != std::string::npos || content.find("-4") != std::string::npos;
        EXPECT_EQ(w == nullptr, refused) << name;
        if (w) {
            ++loaded;
            test::Picture p = test::FromWindow(w);
            test::Picture reference;
            // #background is ours alone; the reference knows only real colours.
            if (content.find("#background") == std::string::npos && test::ReferenceDecode(path, &reference)) {
                // The sizes must agree before the loop indexes both pictures by the same position.
                ASSERT_EQ(reference.rgb.size(), p.rgb.size()) << name;
                // Our palette bytes are trunc(c x 255 + 0.4) of c = value / 256.
                for (size_t i = 0; i < p.rgb.size(); ++i)
                    EXPECT_NEAR(p.rgb[i], reference.rgb[i], 1) << name << " " << i;
            }
        }
        delete_window(w);
    }
    closedir(dir);
    // Keeps the test from passing when the folder holds no pixmap or each one was refused.
    EXPECT_GT(loaded, 0);
}

TEST_F(XpmFiles, TruncationAtEveryOffset) {
    std::vector<uint8_t> bytes = test::Bytes(test::Fixture("colors.xpm"));
    // Runs from the empty input to the complete file. No result is asserted, since a cut may give
    // an image or null; the point is that the reader gets through each prefix, with both flags set
    // so that the index arithmetic of mirroring and flipping runs as well.
    for (size_t n = 0; n <= bytes.size(); ++n)
        delete_window(read_xpm_data("cut.xpm", bytes.data(), n, kMirror | kFlip));
}

// ---------------------------------------------------------------------------
// Writing.

ImageWindow* Palette(int width, int height, int bits, int colours) {
    // The table covers each index the bit depth allows, 16 for 4 bits and 256 for 8, even when
    // fewer colours are asked for.
    const int entries = 1 << bits;
    auto* palette = static_cast<PaletteEntry*>(vmalloc(sizeof(PaletteEntry) * entries));
    // The members are flag, blue, green, red: colour 2 is {0, 2, 4, 200} and is written as
    // #c80402. Green is 2i and fits a byte up to i = 127. Entries past the requested colours get
    // flag 2, which marks them as fillers.
    for (int i = 0; i < entries; ++i)
        palette[i] = i < colours ? PaletteEntry{0, static_cast<uint8_t>(i), static_cast<uint8_t>(2 * i), 200}
                                 : PaletteEntry{2, 0, 0, 0};
    // Height comes before width here and in new_bmp_image, unlike in this helper's own parameters.
    ImageWindow* w = new_window("w", height, width, bits, palette, 0);
    w->image->pixels = new_bmp_image(height, width, bits, 0);
    // Counts through the colours in reading order and starts over at the end, so 2 x 2 with 3
    // colours holds 0 1 over 2 0. The colour count must not be zero because of the modulo.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) set_bmp_color_index(w->image, y, x, (x + y * width) % colours);
    return w;
}

TEST_F(XpmFiles, TheWrittenText) {
    ImageWindow* w = Palette(2, 2, 4, 3);
    w->palette[1].flag = 1;
    w->palette[2].flag = 5;  // a bitmap's reserved byte is no background
    std::string path = test::Scratch("dir.d/pic.ture.xpm");
    std::string folder = test::Scratch("dir.d");
    // The folder has to exist before the dump opens its file. The result is not checked, because a
    // folder left from an earlier run serves equally well and a real failure shows in the next
    // assertion.
    mkdir(folder.c_str(), 0700);
    ASSERT_EQ(dump_xpm_file(w, path.c_str()), 1);
    std::vector<uint8_t> bytes = test::Bytes(path);
    std::string text(bytes.begin(), bytes.end());
    // The array name comes from the last path part: the extension goes and the remaining dot
    // becomes an underscore, while the dot in the folder name plays no part. The header counts 3
    // colours because the 13 fillers are left out. Indices 0, 1 and 2 are written as blank, "."
    // and "0", so the pixels 0 1 over 2 0 become " ." and "0 ".
    EXPECT_EQ(text, "/* XPM " + path +
                        " */\n"
                        "static char *pic_ture[] = {\n"
                        "\"2 2 3 1\",\n"
                        "\"      c #c80000\",\n"
                        "\".     c #background\",\n"
                        "\"0     c #c80402\",\n"
                        "\" .\",\n"
                        "\"0 \",\n"
                        "};\n");
    delete_window(w);
}

TEST_F(XpmFiles, WriteAndReadBack) {
    // Eighty colours are the most that one character per pixel can name, so this covers the upper
    // end of the short form.
    ImageWindow* w = Palette(9, 7, 8, 80);
    std::string path = test::Scratch("back.xpm");
    ASSERT_EQ(dump_xpm_file(w, path.c_str()), 1);
    ImageWindow* back = read_xpm_file(path.c_str(), 0);
    ASSERT_TRUE(back);
    test::Picture a = test::FromWindow(w), b = test::FromWindow(back);
    ASSERT_EQ(a.rgb.size(), b.rgb.size());
    // The tolerance is needed because the reader scales by 255/256: a red of 200 is written as c8
    // and comes back as 199.
    for (size_t i = 0; i < a.rgb.size(); ++i) EXPECT_NEAR(a.rgb[i], b.rgb[i], 1) << i;
    delete_window(back);
    delete_window(w);
}

TEST_F(XpmFiles, MoreThan80ColoursTakeTwoCharacters) {
    // A hundred pixels and a hundred colours, so each index occurs exactly once.
    ImageWindow* w = Palette(10, 10, 8, 100);
    std::string path = test::Scratch("two.xpm");
    ASSERT_EQ(dump_xpm_file(w, path.c_str()), 1);
    std::vector<uint8_t> bytes = test::Bytes(path);
    std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("\"10 10 100 2\",\n"), std::string::npos);
    EXPECT_NE(text.find("\"      c #c80000\",\n"), std::string::npos);  // colour 0 is "  "
    // The first character is the low digit in base 80: colour 80 is 0 + 1 x 80, hence a blank
    // followed by ".".
    EXPECT_NE(text.find("\" .    c #"), std::string::npos) << "colour 80 is \" .\"";
    test::Picture reference;
    if (test::ReferenceDecode(path, &reference)) {
        test::Picture a = test::FromWindow(w);
        // Exact equality holds here, unlike in WriteAndReadBack, because the file is decoded by
        // the reference and not through the reader's scaling.
        EXPECT_EQ(a.rgb, reference.rgb);
    }
    delete_window(w);
    EXPECT_EQ(dump_xpm_file(nullptr, path.c_str()), 0);
}

// ---------------------------------------------------------------------------
// Raw files.

class RawFiles : public ImageTest {};

// Height comes before width, and flags come before samples so that tests can leave samples out;
// read_raw_data takes those last two the other way round. The byte count is passed as it is and
// may be smaller than height x width.
ImageWindow* Raw(const std::vector<uint8_t>& bytes, int bits, int height, int width, int flags = 0, int samples = 1) {
    return read_raw_data("t.raw", bytes.data(), bytes.size(), bits, height, width, samples, flags);
}

TEST_F(RawFiles, GreyLevels) {
    const std::vector<uint8_t> bytes = {0, 10, 255, 1, 128, 77};
    ImageWindow* w = Raw(bytes, 8, 2, 3);
    ASSERT_TRUE(w);
    test::Picture p = test::FromWindow(w);
    // Position i of the file is column i % 3 of row i / 3, and at 8 bits the byte itself is the
    // grey level.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(p.At(i % 3, i / 3), (Pixel{bytes[i], bytes[i], bytes[i]})) << i;
    delete_window(w);
    w = Raw(bytes, 1, 2, 3);
    p = test::FromWindow(w);
    EXPECT_EQ(p.At(0, 0), (Pixel{0, 0, 0}));
    // At 1 bit a byte counts as zero or not zero: 1, 10 and 255 all give the same grey, 128.
    for (int i = 1; i < 6; ++i) EXPECT_EQ(p.At(i % 3, i / 3), (Pixel{128, 128, 128})) << i;
    delete_window(w);
    w = Raw(bytes, 4, 2, 3);
    p = test::FromWindow(w);
    EXPECT_EQ(p.At(2, 0), (Pixel{240, 240, 240}));  // 255 >> 4 = 15, grey 16 x 15
    // 128 >> 4 = 8, and 16 x 8 = 128.
    EXPECT_EQ(p.At(1, 1), (Pixel{128, 128, 128}));
    delete_window(w);
}

TEST_F(RawFiles, MirrorFlipAndShortFiles) {
    const std::vector<uint8_t> bytes = {1, 2, 3, 4, 5};
    ImageWindow* w = Raw(bytes, 8, 2, 3, kMirror);
    ASSERT_TRUE(w);
    // The rows 1 2 3 and 4 5 _ become 3 2 1 and _ 5 4, so the gap left by the missing byte moves
    // to column 0.
    EXPECT_EQ(get_bmp_color_index(w->image, 0, 2), 1);
    EXPECT_EQ(get_bmp_color_index(w->image, 1, 2), 4);
    EXPECT_EQ(get_bmp_color_index(w->image, 1, 0), 0);  // the missing sixth byte
    delete_window(w);
    w = Raw(bytes, 8, 2, 3, kFlip);
    EXPECT_EQ(get_bmp_color_index(w->image, 1, 0), 1);
    delete_window(w);
    // An empty file is the extreme case of a short one: it gives an image filled with index 0, not
    // a refusal.
    w = Raw({}, 8, 2, 2);
    ASSERT_TRUE(w);
    EXPECT_EQ(get_bmp_color_index(w->image, 1, 1), 0);
    delete_window(w);
}

TEST_F(RawFiles, RefusedRequests) {
    const std::vector<uint8_t> bytes(16, 9);
    EXPECT_EQ(Raw(bytes, 8, 0, 4), nullptr);
    EXPECT_EQ(Raw(bytes, 8, 4, -4), nullptr);
    // Sixteen bytes match 4 x 4, so the sample count of 3 is the sole reason for refusing; the
    // next line does the same for a depth of 0 bits.
    EXPECT_EQ(Raw(bytes, 8, 4, 4, 0, 3), nullptr);
    EXPECT_EQ(Raw(bytes, 0, 4, 4), nullptr);
    // 2^30 x 2^30 is 2^60 pixels, far beyond a 32-bit product, and must be refused before memory
    // is requested for it.
    EXPECT_EQ(Raw(bytes, 8, 1 << 30, 1 << 30), nullptr);
    EXPECT_EQ(read_raw_file(test::Scratch("none.raw").c_str(), 8, 2, 2, 1, 0), nullptr);
}

TEST_F(RawFiles, TheFixtureThroughThePhotosRecord) {
    // Options takes width, height and bits. The last of the 4 x 3 = 12 pixels is number 11, and
    // 'A' + 11 is 'L', which shows that the file is read row by row without a header.
    test::Picture p = test::LoadRgb(test::Fixture("grey.raw"), test::Options(4, 3, 8));
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.width, 4);
    EXPECT_EQ(p.height, 3);
    EXPECT_EQ(p.At(0, 0), (Pixel{'A', 'A', 'A'}));
    EXPECT_EQ(p.At(3, 2), (Pixel{'L', 'L', 'L'}));
    test::Picture one = test::LoadRgb(test::Fixture("grey.raw"), test::Options(4, 3, 1));
    ASSERT_TRUE(one.ok);
    EXPECT_EQ(one.depth, 1);
    EXPECT_EQ(one.At(1, 1), (Pixel{128, 128, 128}));
    // A zero width in the options must come back as a failed picture.
    EXPECT_FALSE(test::LoadRgb(test::Fixture("grey.raw"), test::Options(0, 3, 8)).ok);
}

TEST_F(RawFiles, DumpWritesTheIndices) {
    const std::vector<uint8_t> bytes = {5, 6, 7, 8};
    ImageWindow* w = Raw(bytes, 8, 2, 2);
    std::string path = test::Scratch("dump.raw");
    ASSERT_EQ(dump_raw_file(w, path.c_str()), 1);
    // At 8 bits each index is one byte, so the dump of an image read without flags equals its
    // input.
    EXPECT_EQ(test::Bytes(path), bytes);
    std::string bad = test::Scratch("no/such.raw");
    // The dump runs inside the lambda so that its message to stdout can be captured; the text
    // begins with a line feed and ends without one.
    std::string out = test::Stdout([&] { EXPECT_EQ(dump_raw_file(w, bad.c_str()), 0); });
    EXPECT_EQ(out, "\nUnable to open file " + bad + " for output!");
    delete_window(w);
    // The XBM entry points take no arguments and answer with the failure values, null and 0.
    EXPECT_EQ(read_xbm_file(), nullptr);
    EXPECT_EQ(dump_xbm_file(), 0);
}

}  // namespace
}  // namespace brennic::imgfile
