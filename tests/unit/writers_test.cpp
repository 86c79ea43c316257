// Saving by file type, picture files written line by line, dithering and
// icon directories.
#include <sys/stat.h>

#include <string>

#include "images/dither.h"
#include "images/gif.h"
#include "images/writers.h"
#include "tests/unit/imagetest.h"

namespace brennic::imgfile {
namespace {

using test::ImageTest;
using test::Pixel;

bool FileExists(const std::string& path) {
    // A path counts as missing whenever stat fails, whatever the reason.
    struct stat s;
    return stat(path.c_str(), &s) == 0;
}

// Builds an 8-bit window with a repeatable pattern. Note that new_window and new_bmp_image take
// height before width, the reverse of this function. The modulo keeps every index within 0 to 215:
// in Cube(40, 3) the pixel at x 39, y 2 gives 195 + 22 = 217, which wraps to 1. The caller
// releases the window with delete_window.
ImageWindow* Cube(int width, int height) {
    ImageWindow* w = new_window("w", height, width, 8, initialize_FS_color_map(256), 0);
    w->image->pixels = new_bmp_image(height, width, 8, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) set_bmp_color_index(w->image, y, x, (x * 5 + y * 11) % 216);
    return w;
}

// A line of n pixels of one colour, 4 bytes each.
std::vector<uint8_t> Line(int n, Pixel colour) {
    std::vector<uint8_t> line;
    // The filler byte 0x99 is not part of the colour. It is non-zero, so code that took it for a
    // channel, or stepped three bytes per pixel, would give wrong colours in the tests that read
    // pixels back.
    for (int i = 0; i < n; ++i)
        line.insert(line.end(), {static_cast<uint8_t>(colour[0]), static_cast<uint8_t>(colour[1]),
                                 static_cast<uint8_t>(colour[2]), 0x99});
    return line;
}

class ImageWriters : public ImageTest {};

// ---------------------------------------------------------------------------
// Saving.

TEST_F(ImageWriters, SaveByFileType) {
    ImageWindow* w = Cube(6, 4);
    // The colours are taken before any saving, so each reloaded file is compared with the
    // untouched picture.
    const test::Picture original = test::FromWindow(w);
    // The flag written means the extension is accepted, so the save returns 1 and leaves a file.
    // The flag exact means that reloading must also give back identical colours. For xpm, raw and
    // the two JPEG names only the result and the file's existence are checked.
    struct Case {
        const char* name;
        bool written;
        bool exact;
    } cases[] = {
        {"s.gif", true, true},   {"s.bmp", true, true},    {"s.xpm", true, false},  {"s.raw", true, false},
        {"s.png", true, true},   {"s.jpg", true, false},   {"s.jpeg", true, false}, {"s.ico", false, false},
        {"s.tif", false, false}, {"s.tiff", false, false}, {"s.xbm", false, false}, {"s.txt", false, false},
        {"s", false, false},
    };
    for (const Case& c : cases) {
        std::string path = test::Scratch(c.name);
        EXPECT_EQ(SaveImageFile(w, path.c_str(), 0), c.written ? 1 : 0) << c.name;
        // An unsupported extension must leave no file behind as well as return 0.
        EXPECT_EQ(FileExists(path), c.written) << c.name;
        if (c.exact) {
            test::Picture back = test::LoadRgb(path);
            ASSERT_TRUE(back.ok) << c.name;
            EXPECT_EQ(back.rgb, original.rgb) << c.name;
        }
    }
    // The raw file has no header, just one byte per pixel: 6 * 4 = 24.
    EXPECT_EQ(test::Bytes(test::Scratch("s.raw")).size(), 24u);
    EXPECT_EQ(SaveImageFile(nullptr, test::Scratch("n.gif").c_str(), 0), 0);
    EXPECT_EQ(dump_ico_file(), 0);
    EXPECT_EQ(dump_tif_file(), 0);
    delete_window(w);
}

TEST_F(ImageWriters, SaveCompressedBitmap) {
    // 40 by 3 pixels at 8 bits, saved with the last argument set to 1 to ask for compression.
    ImageWindow* w = Cube(40, 3);
    std::string path = test::Scratch("c.bmp");
    ASSERT_EQ(SaveImageFile(w, path.c_str(), 1), 1);
    // Offset 30 is the low byte of the compression field: 14 bytes of file header plus 16 into the
    // info header.
    EXPECT_EQ(test::Bytes(path)[30], 1) << "RLE8 for 8 bits";
    delete_window(w);
}

// ---------------------------------------------------------------------------
// Pictures.

TEST_F(ImageWriters, RefusedPictures) {
    std::string path = test::Scratch("refused.bmp");
    // Kind 3 matches no known format. The message goes to standard output, whereas a file that
    // can't be created is reported on standard error further down.
    std::string out = test::Stdout([&] { EXPECT_EQ(OpenPictureFile(path.c_str(), 4, 4, 3, 8, 0), nullptr); });
    EXPECT_EQ(out, "\nOpenPictureFile - Unknown file format requested!\a\n");
    // Depths 1, 2, 3, 4 and 8 are opened by other tests here, while these are turned down.
    for (int bits : {0, 5, 6, 7, 9})
        EXPECT_EQ(OpenPictureFile(path.c_str(), 4, 4, kPictureBmp, bits, 0), nullptr) << bits;
    EXPECT_EQ(OpenPictureFile(path.c_str(), 0, 4, kPictureBmp, 8, 1), nullptr);
    // An icon directory entry keeps the width in a single byte, so 300 can't be stored.
    EXPECT_EQ(OpenPictureFile(path.c_str(), 300, 4, kPictureIco, 8, 0), nullptr);
    // None of the refusals above may leave a file at this path, not even an empty one.
    EXPECT_FALSE(FileExists(path));
    std::string err = test::Stderr(
        [&] { EXPECT_EQ(OpenPictureFile(test::Scratch("no/such.bmp").c_str(), 4, 4, kPictureBmp, 8, 0), nullptr); });
    EXPECT_NE(err.find("no/such.bmp"), std::string::npos);
    EXPECT_EQ(WritePictureLine(nullptr, nullptr), 0);
}

// A row is dithered only when the following line arrives, because its error spreads into that
// line. The test looks at the bitmap in memory between calls to see when each row lands.
TEST_F(ImageWriters, LinesAreWrittenOneBehind) {
    std::string path = test::Scratch("behind.bmp");
    ImageStream* s = OpenPictureFile(path.c_str(), 5, 3, kPictureBmp, 8, 0);
    ASSERT_TRUE(s);
    const DisplayImage* image = s->picture->window->image;
    const Pixel colours[3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    auto row_index = [&](int y) { return get_bmp_color_index(image, y, 2); };
    // Each call returns 1, even the first one, which only stores its line and completes no row.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(WritePictureLine(s, Line(5, colours[i]).data()), 1);
    EXPECT_EQ(row_index(0), GetColorIndex(255, 0, 0));
    EXPECT_EQ(row_index(1), GetColorIndex(0, 255, 0));
    EXPECT_EQ(row_index(2), 0);  // not yet
    // This extra line only pushes out row 2. Its own colour must not show up in the file, as the
    // reload below confirms.
    EXPECT_EQ(WritePictureLine(s, Line(5, {9, 9, 9}).data()), 1);
    EXPECT_EQ(row_index(2), GetColorIndex(0, 0, 255));
    // A picture of height 3 accepts 3 + 1 calls, so the fifth is the first to return 0.
    EXPECT_EQ(WritePictureLine(s, Line(5, {9, 9, 9}).data()), 0);  // past the end
    ClosePictureFile(s);
    test::Picture p = test::LoadRgb(path);
    ASSERT_TRUE(p.ok);
    for (int y = 0; y < 3; ++y) EXPECT_EQ(p.At(4, y), colours[y]);
}

// Only two calls are made for two rows, so the red row is still waiting when the picture is
// closed. ClosePictureFile has to complete it before finishing the file, for both formats.
TEST_F(ImageWriters, ClosingFlushesTheLastRow) {
    for (int kind : {int(kPictureBmp), int(kPictureGif)}) {
        std::string path = test::Scratch(kind == kPictureBmp ? "flush.bmp" : "flush.gif");
        ImageStream* s = OpenPictureFile(path.c_str(), 4, 2, kind, 4, 0);
        ASSERT_TRUE(s);
        WritePictureLine(s, Line(4, {255, 255, 255}).data());
        WritePictureLine(s, Line(4, {255, 0, 0}).data());
        ClosePictureFile(s);
        test::Picture p = test::LoadRgb(path);
        ASSERT_TRUE(p.ok) << kind;
        EXPECT_EQ(p.At(0, 0), (Pixel{255, 255, 255})) << kind;
        EXPECT_EQ(p.At(3, 1), (Pixel{255, 0, 0})) << kind;
        test::Picture reference;
        // The second decoder is optional: when ReferenceDecode returns false, the comparison is
        // skipped and the test can still pass.
        if (test::ReferenceDecode(path, &reference)) {
            EXPECT_EQ(reference.rgb, p.rgb) << kind;
        }
    }
}

TEST_F(ImageWriters, SolidColoursDitherExactlyAtEveryDepth) {
    // Each colour is an exact entry of the map for its depth, so the rounding error is zero and
    // nothing spreads to neighbours. A colour between two entries would come out as a mixture
    // instead.
    struct Case {
        int bits;
        Pixel colour;
    } cases[] = {
        {1, {255, 255, 255}}, {2, {0, 127, 127}}, {3, {255, 0, 255}}, {4, {163, 163, 163}}, {8, {51, 102, 153}}};
    for (const Case& c : cases) {
        std::string path = test::Scratch("solid" + std::to_string(c.bits) + ".bmp");
        ImageStream* s = OpenPictureFile(path.c_str(), 7, 5, kPictureBmp, c.bits, 0);
        ASSERT_TRUE(s) << c.bits;
        for (int y = 0; y < 5; ++y) WritePictureLine(s, Line(7, c.colour).data());
        ClosePictureFile(s);
        test::Picture p = test::LoadRgb(path);
        ASSERT_TRUE(p.ok) << c.bits;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) EXPECT_EQ(p.At(x, y), c.colour) << c.bits << " " << x << "," << y;
    }
}

TEST_F(ImageWriters, GreyDithersToAMixAtOneBit) {
    std::string path = test::Scratch("grey.bmp");
    const int size = 32;
    ImageStream* s = OpenPictureFile(path.c_str(), size, size, kPictureBmp, 1, 0);
    ASSERT_TRUE(s);
    // The loop runs size + 1 times, so the last row is completed by the extra line and not by
    // closing.
    for (int y = 0; y <= size; ++y) WritePictureLine(s, Line(size, {128, 128, 128}).data());
    ClosePictureFile(s);
    test::Picture p = test::LoadRgb(path);
    ASSERT_TRUE(p.ok);
    int white = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) white += p.At(x, y)[0] == 255;
    // Grey 128 is about half of 255, so about 512 of the 1024 pixels should be white. The
    // tolerance is 102, as the exact count depends on how the error is spread.
    EXPECT_NEAR(white, size * size / 2, size * size / 10);
}

TEST_F(ImageWriters, Doubling) {
    std::string path = test::Scratch("double.bmp");
    // For this format a last argument of 1 doubles both directions, so 100 by 3 becomes 200 by 6.
    ImageStream* s = OpenPictureFile(path.c_str(), 100, 3, kPictureBmp, 8, 1);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->picture->window->image->scale, 2);
    // Calls are counted in source lines, not output rows: three lines plus one extra are accepted,
    // though six rows are produced.
    for (int y = 0; y < 3; ++y) EXPECT_EQ(WritePictureLine(s, Line(100, {255, 255, 0}).data()), 1);
    EXPECT_EQ(WritePictureLine(s, Line(100, {0, 0, 0}).data()), 1);  // the call after the last line
    EXPECT_EQ(WritePictureLine(s, Line(100, {0, 0, 0}).data()), 0);
    ClosePictureFile(s);
    test::Picture p = test::LoadRgb(path);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.width, 200);
    EXPECT_EQ(p.height, 6);
    // The check covers the bottom rows too, so the black line passed after the end must not be
    // blended into them. ASSERT stops at the first wrong pixel instead of reporting up to 1200.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 200; ++x) ASSERT_EQ(p.At(x, y), (Pixel{255, 255, 0})) << x << "," << y;
}

// Lines go to the two pictures in turn, and the one opened last is closed first. This works only
// if each stream keeps its own pending line and error values.
TEST_F(ImageWriters, TwoPicturesAtOnce) {
    std::string a = test::Scratch("a.bmp"), b = test::Scratch("b.gif");
    ImageStream* sa = OpenPictureFile(a.c_str(), 3, 3, kPictureBmp, 8, 0);
    ImageStream* sb = OpenPictureFile(b.c_str(), 3, 3, kPictureGif, 8, 0);
    ASSERT_TRUE(sa && sb);
    for (int y = 0; y < 3; ++y) {
        WritePictureLine(sa, Line(3, {255, 0, 0}).data());
        WritePictureLine(sb, Line(3, {0, 0, 255}).data());
    }
    ClosePictureFile(sb);
    ClosePictureFile(sa);
    // The pixel at 2, 2 lies in the last row, which is completed only on closing.
    EXPECT_EQ(test::LoadRgb(a).At(2, 2), (Pixel{255, 0, 0}));
    EXPECT_EQ(test::LoadRgb(b).At(2, 2), (Pixel{0, 0, 255}));
}

TEST_F(ImageWriters, GifPictureStartsWithTheStandardMap) {
    std::string path = test::Scratch("picture.gif");
    ImageStream* s = OpenPictureFile(path.c_str(), 2, 1, kPictureGif, 1, 0);
    ASSERT_TRUE(s);
    WritePictureLine(s, Line(2, {255, 255, 255}).data());
    ClosePictureFile(s);
    std::vector<uint8_t> bytes = test::Bytes(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF87a");
    // The top bit says that a global colour map follows, and the zero size bits mean two entries.
    EXPECT_EQ(bytes[10], 0x80);
    EXPECT_EQ(bytes[16], 255);  // entry 1 of the two-colour map: white
    // The offset skips the 13-byte header, the 6-byte map and the 10-byte image descriptor. GIF
    // doesn't allow a minimum code size of 1, so one-bit pictures use 2.
    EXPECT_EQ(bytes[13 + 6 + 10], 2) << "minimum code size 2 for one bit";
    // One zero byte follows the ';' that ends the GIF data, so the trailer is the last byte but
    // one.
    EXPECT_EQ(bytes.back(), 0);
    EXPECT_EQ(bytes[bytes.size() - 2], ';');
}

// This format is written without the one-line delay: the second call for a one-row picture already
// returns 0. The depth of 8 and the last argument of 1 don't change the output, which stays 300
// wide with 24-bit colours.
TEST_F(ImageWriters, ImgRuns) {
    std::string path = test::Scratch("runs.img");
    ImageStream* s = OpenPictureFile(path.c_str(), 300, 1, kPictureImg, 8, 1);
    ASSERT_TRUE(s);
    EXPECT_EQ(WritePictureLine(s, Line(300, {1, 2, 3}).data()), 1);
    EXPECT_EQ(WritePictureLine(s, Line(300, {1, 2, 3}).data()), 0);
    ClosePictureFile(s);
    std::vector<uint8_t> bytes = test::Bytes(path);
    // Width 300 is stored high byte first as 1, 44. The row is split into runs of 254 and 46,
    // which add up to 300, each followed by the colour in the order blue, green, red.
    const std::vector<uint8_t> expected = {1, 44, 0, 1, 0, 0, 0, 1, 0, 24, 254, 3, 2, 1, 46, 3, 2, 1};
    EXPECT_EQ(bytes, expected);
}

TEST_F(ImageWriters, IconDirectoryAndMask) {
    std::string path = test::Scratch("icon.ico");
    ImageStream* s = OpenPictureFile(path.c_str(), 4, 1, kPictureIco, 8, 1);
    ASSERT_TRUE(s);
    std::vector<uint8_t> line = Line(4, {0, 0, 0});
    line[8 + 2] = 255;  // the third pixel blue: index 5 of the cube
    WritePictureLine(s, line.data());
    ClosePictureFile(s);
    std::vector<uint8_t> b = test::Bytes(path);
    // The pixels follow a 6-byte directory header and one 16-byte entry, 22 in all, then the
    // 40-byte info header and 256 map entries of 4 bytes.
    const size_t pixels = 22 + 40 + 256 * 4;
    // Four pixels take 4 bytes, and the one-bit mask row is padded to 4 bytes.
    ASSERT_EQ(b.size(), pixels + 4 + 4);
    EXPECT_EQ((std::vector<uint8_t>(b.begin(), b.begin() + 6)), (std::vector<uint8_t>{0, 0, 1, 0, 1, 0}));
    EXPECT_EQ(b[6], 4);   // width
    EXPECT_EQ(b[7], 1);   // height
    // 256 doesn't fit in the one-byte colour count, so it is stored as 0.
    EXPECT_EQ(b[8], 0);   // 256 colours
    EXPECT_EQ(b[10], 1);  // planes
    EXPECT_EQ(b[12], 8);  // bits per pixel
    // The entry's size covers header, map, pixels and mask but not the 22 directory bytes: 40 +
    // 1024 + 4 + 4 = 1072.
    EXPECT_EQ(b[14] | b[15] << 8, int(40 + 256 * 4 + 4 + 4));
    EXPECT_EQ(b[18], 22);
    // The height covers the colour rows and the mask rows together, so one row gives 2.
    EXPECT_EQ(b[22 + 8], 2) << "the header's height is doubled";
    EXPECT_EQ((std::vector<uint8_t>(b.begin() + pixels, b.begin() + pixels + 4)), (std::vector<uint8_t>{0, 0, 5, 0}));
    // A set bit marks a transparent pixel. The three black pixels get 1 and the blue one 0, giving
    // 1101 and then padding.
    EXPECT_EQ(b[pixels + 4], 0xD0) << "mask bits 1 1 0 1";
}

TEST_F(ImageWriters, IconListing) {
    std::vector<uint8_t> ico = {0, 0, 1, 0, 3, 0};
    for (int i = 0; i < 3; ++i) {
        const uint8_t side = static_cast<uint8_t>(16 << i);
        // Size 100 and offset 62 point beyond this 54-byte file, which holds no image data. The
        // listing and the directory reader use the entries without following them.
        ico.insert(ico.end(), {side, side, 16, 0, 1, 0, 4, 0, 100, 0, 0, 0, 62, 0, 0, 0});
    }
    std::string path = test::Scratch("list.ico");
    test::WriteFile(path, std::string(ico.begin(), ico.end()));
    char text[64];
    // An item takes 13 characters, so two need 27 bytes with the terminator. With room for 20 the
    // list stops after a whole item and is never cut in the middle.
    EXPECT_STREQ(get_ico_image_list(path.c_str(), text, 20), "{ 16 16 16 } ");
    EXPECT_STREQ(get_ico_image_list(path.c_str(), text, 64), "{ 16 16 16 } { 32 32 16 } { 64 64 16 } ");
    char small[17];
    EXPECT_STREQ(get_ico_image_list(path.c_str(), small, 17), "{ 16 16 16 } ");
    EXPECT_STREQ(get_ico_image_list(test::Scratch("none.ico").c_str(), text, 64), "");
    // A directory that claims more entries than the file holds.
    ico[4] = 200;
    test::WriteFile(path, std::string(ico.begin(), ico.end()));
    // 200 entries would need 6 + 200 * 16 = 3206 bytes. The whole list is dropped, even though
    // three entries could be read.
    EXPECT_STREQ(get_ico_image_list(path.c_str(), text, 64), "");
    MemoryCursor cursor{ico.data(), ico.size(), 0};
    ImageStream* file = open_memory_stream(&cursor);
    EXPECT_EQ(read_ico_directory(file), nullptr);
    close_a_stream(file);
    ico[4] = 3;
    // The cursor is set up again so that the second stream starts at position 0.
    cursor = MemoryCursor{ico.data(), ico.size(), 0};
    file = open_memory_stream(&cursor);
    IcoDirectory* directory = read_ico_directory(file);
    ASSERT_TRUE(directory);
    EXPECT_EQ(IcoImageOffset(directory, 2), 62u);
    EXPECT_EQ(IcoImageSize(directory, 0), 100u);
    // The valid indices are 0 to 2, and one past the end gives 0.
    EXPECT_EQ(IcoImageSize(directory, 3), 0u);
    delete_ico_directory(directory);
    close_a_stream(file);
    EXPECT_EQ(ReadIconImage(), 0);
    EXPECT_EQ(read_ico_file(), nullptr);
}

// ---------------------------------------------------------------------------
// Dithering.

TEST(ImageDither, SmoothDouble) {
    const uint8_t p[8] = {10, 20, 30, 0, 20, 40, 60, 0};
    const uint8_t n[8] = {30, 40, 50, 0, 40, 60, 80, 0};
    uint8_t row1[16], row2[16];
    smooth_double(p, n, 2, row1, row2);
    // The upper row keeps the source pixels and puts averages between them: (10 + 20) / 2 = 15.
    // The last pixel has no right neighbour, so it is repeated.
    const uint8_t expected1[16] = {10, 20, 30, 0, 15, 30, 45, 0, 20, 40, 60, 0, 20, 40, 60, 0};
    // The lower row lies halfway to the next line: (10 + 30) / 2 = 20. Between two pixels all four
    // neighbours count: (10 + 20 + 30 + 40) / 4 = 25.
    const uint8_t expected2[16] = {20, 30, 40, 0, 25, 40, 55, 0, 30, 50, 70, 0, 30, 50, 70, 0};
    EXPECT_EQ(std::vector<uint8_t>(row1, row1 + 16), std::vector<uint8_t>(expected1, expected1 + 16));
    EXPECT_EQ(std::vector<uint8_t>(row2, row2 + 16), std::vector<uint8_t>(expected2, expected2 + 16));
}

TEST(ImageDither, HelpersAndPriming) {
    EXPECT_EQ(range(-4, 0, 255), 0);
    EXPECT_EQ(range(300, 0, 255), 255);
    EXPECT_EQ(adjusted_value(77, 0, 0), 77);
    EXPECT_EQ(NewDitherState(4, 5), nullptr);
    EXPECT_EQ(NewDitherState(0, 8), nullptr);
    DitherState* state = NewDitherState(2, 1);
    ASSERT_TRUE(state);
    std::vector<uint8_t> white = Line(2, {255, 255, 255});
    // -1 is not a colour index, so it shows whether a call has written to the array.
    int indices[2] = {-1, -1};
    // The first call only stores the line, returns false and leaves the indices alone. The next
    // call returns the indices of that stored line.
    EXPECT_FALSE(color_error_diffusion(state, white.data(), indices));
    EXPECT_EQ(indices[0], -1);
    EXPECT_TRUE(color_error_diffusion(state, white.data(), indices));
    EXPECT_EQ(indices[0], 1);
    // Finishing hands out the one line still held, with no following line to spread into. A second
    // call finds nothing pending and returns false.
    EXPECT_TRUE(FinishDiffusion(state, indices));
    EXPECT_EQ(indices[1], 1);
    EXPECT_FALSE(FinishDiffusion(state, indices));
    DeleteDitherState(state);
    int intensities[2];
    get_intensity_list(white.data(), 2, 1, intensities);
    EXPECT_EQ(intensities[1], 255);
}

}  // namespace
}  // namespace brennic::imgfile
