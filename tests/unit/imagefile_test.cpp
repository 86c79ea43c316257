// The image-file library's shared part: marked memory, streams, file types
// and routing, pixel storage, colours, utilities and the load entry points.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "images/imagefile.h"
#include "tests/unit/imagetest.h"

namespace brennic::imgfile {
namespace {

using test::ImageTest;

// ---------------------------------------------------------------------------
// Marked memory.

class ImageMemory : public ImageTest {};

TEST_F(ImageMemory, HeaderSizeAndCounter) {
    // The counter covers the whole library, so the test compares differences and not absolute
    // values.
    int64_t before = MemAllocated();
    void* block = vmalloc(100);
    ASSERT_TRUE(block);
    // Two 32-bit words sit right before the block: the mark 0x0F0F and the size asked for. vsize
    // and vfree find them by stepping back from the pointer.
    const uint32_t* header = static_cast<const uint32_t*>(block) - 2;
    EXPECT_EQ(header[0], 0x0F0Fu);
    EXPECT_EQ(header[1], 100u);
    EXPECT_EQ(vsize(block), 100);
    // The counter grows by the 100 bytes asked for; the 8 bytes of the header are not counted.
    EXPECT_EQ(MemAllocated(), before + 100);
    vfree(block);
    EXPECT_EQ(MemAllocated(), before);
    // 2^31 is one more than a signed 32-bit size can hold, so the request is refused.
    EXPECT_EQ(vmalloc(size_t(1) << 31), nullptr);
}

TEST_F(ImageMemory, NullAndForeignBlocks) {
    vfree(nullptr);
    EXPECT_EQ(vsize(nullptr), 0);
    // A header with the wrong mark. The pointer handed over is &fake[2], so the two words that
    // vfree looks at still lie inside the array.
    uint32_t fake[4] = {0x1234, 16, 0, 0};
    std::string err = test::Stderr([&] { vfree(&fake[2]); });
    // The block is reported and left alone; passing stack memory on to free() would crash.
    EXPECT_EQ(err, "\nVFREE - Attempt to free block not allocated by VMALLOC!\a\n");
    char* copy = vstrdup("logo");
    EXPECT_STREQ(copy, "logo");
    // The size includes the closing zero: four letters and one byte.
    EXPECT_EQ(vsize(copy), 5);
    vfree(copy);
    EXPECT_EQ(vstrdup(nullptr), nullptr);
}

TEST_F(ImageMemory, CheckOffset) {
    // Valid offsets run from 0 to the size less 1, so 7 is the last good one and 8 the first bad
    // one.
    void* block = vmalloc(8);
    EXPECT_EQ(check_offset(block, 0), 1);
    EXPECT_EQ(check_offset(block, 7), 1);
    std::string out = test::Stdout([&] {
        EXPECT_EQ(check_offset(block, 8), 0);
        EXPECT_EQ(check_offset(block, -1), 0);
    });
    // The messages begin with a line end and have none behind them, so two in a row still come out
    // on separate lines.
    EXPECT_EQ(out,
              "\nCHECK SIZE - Invalid inset 8 to block of size 8\nCHECK SIZE - Invalid inset -1 to block of size 8");
    vfree(block);
}

// ---------------------------------------------------------------------------
// Streams.

class ImageStreams : public ImageTest {};

TEST_F(ImageStreams, FlagsCountersPushBackAndReopen) {
    const uint8_t bytes[] = {7, 8};
    // The stream reads through this cursor, so the test can move the position behind the stream's
    // back further down.
    MemoryCursor cursor{bytes, 2, 0};
    ImageStream* s = open_memory_stream(&cursor);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->flags, kStreamReadable | kStreamPushBack);
    // Writing to a stream that lacks the writable flag fails with -1.
    EXPECT_EQ(write_to_stream(1, s), -1);
    EXPECT_EQ(read_from_stream(s), 7);
    EXPECT_EQ(push_back_to_stream(7, s), 7);
    // A byte pushed back is taken off the counter again, so reading it twice counts once.
    EXPECT_EQ(s->bytesRead, 0);
    EXPECT_EQ(read_from_stream(s), 7);
    EXPECT_EQ(read_from_stream(s), 8);
    EXPECT_EQ(read_from_stream(s), -1);
    EXPECT_TRUE(s->flags & kStreamEnd);
    // The failed read counts too: 7, 8 and the end make 3.
    EXPECT_EQ(s->bytesRead, 3);
    // Rewinding the source is not enough, because the end mark is kept in the stream's flags.
    cursor.position = 0;
    EXPECT_EQ(read_from_stream(s), -1);  // still at the end until reopened
    // Clears the end mark and sets the counter to 0, after which the rewound cursor delivers its
    // first byte again.
    reopen_a_stream(s);
    EXPECT_EQ(s->bytesRead, 0);
    EXPECT_EQ(read_from_stream(s), 7);
    close_a_stream(s);
}

TEST_F(ImageStreams, WriteOnly) {
    std::string path = test::Scratch("stream.bin");
    FILE* f = fopen(path.c_str(), "wb");
    // With a single file for output the stream is writable and nothing else, so reading and
    // pushing back both fail with -1.
    ImageStream* s = open_file_stream(f, nullptr);
    EXPECT_EQ(s->flags, kStreamWritable);
    EXPECT_EQ(read_from_stream(s), -1);
    EXPECT_EQ(push_back_to_stream(1, s), -1);
    EXPECT_EQ(write_to_stream('A', s), 'A');
    EXPECT_EQ(s->bytesWritten, 1);
    close_a_stream(s);
    // Closing the stream leaves the file open, as it belongs to the caller. It has to be closed
    // before Bytes reads it back, since the byte may still sit in the buffer.
    fclose(f);
    EXPECT_EQ(test::Bytes(path), std::vector<uint8_t>{'A'});
}

// ---------------------------------------------------------------------------
// File types.

TEST(ImageFileTypes, FindFileTypeByPrefixIgnoringCase) {
    // The text behind the last dot need only be the beginning of a type's name, and the first type
    // that fits wins. So a bare dot gives kGif, "t" and "ti" give kTiff while "tif" gives kTif,
    // and "jp" gives kJpg while "jpe" gives kJpeg. Text longer than the name ("gifs") fits
    // nothing. In "a.b/c" the last dot belongs to the folder, and "b/c" is no type.
    struct Case {
        const char* name;
        int type;
    } cases[] = {
        {"x.TIF", kTif}, {"x.tiff", kTiff}, {"x.t", kTiff},   {"x.ti", kTiff},   {"x.gifs", -1},
        {"x.", kGif},    {"x", -1},         {"x.g", kGif},    {"x.B", kBmp},     {"x.bm", kBmp},
        {"x.r", kRaw},   {"x.ra", kRaw},    {"x.x", kXbm},    {"x.xb", kXbm},    {"x.xp", kXpm},
        {"x.j", kJpg},   {"x.jp", kJpg},    {"x.jpe", kJpeg}, {"x.JPEG", kJpeg}, {"x.p", kPng},
        {"x.pn", kPng},  {"x.i", kIco},     {"a.b/c", -1},    {"x.png.bak", -1}, {nullptr, -1},
    };
    // The name of the last row is null, and a null char pointer must not be streamed into the
    // message.
    for (const Case& c : cases) EXPECT_EQ(FindFileType(c.name), c.type) << (c.name ? c.name : "null");
}

TEST(ImageFileTypes, FindFileTypeLeavesTheNameAlone) {
    char name[] = "Logo.GIF";
    EXPECT_EQ(FindFileType(name), kGif);
    // The name must keep its case, since the file is opened by it later and file systems may tell
    // capital letters apart.
    EXPECT_STREQ(name, "Logo.GIF");
}

TEST(ImageFileTypes, FileTypeLowerCasesInPlace) {
    char name[] = "x.TIF";
    // Unlike FindFileType, this one changes the caller's own buffer and so needs a writable array,
    // not a literal. Without a dot there is no type and the answer is null.
    EXPECT_STREQ(file_type(name), "tif");
    EXPECT_STREQ(name, "x.tif");
    char none[] = "plain";
    EXPECT_EQ(file_type(none), nullptr);
}

TEST(ImageFileTypes, RoutesOfThePhoto) {
    // The complete names jpg, jpeg, png, tif and tiff have readers of their own that deliver RGB.
    // Abbreviations of them, such as "jpe" or "p", and the other known types go through the
    // library's palette images. Unknown types have no route at all.
    struct Case {
        const char* name;
        RgbRoute route;
    } cases[] = {
        {"a.jpg", kRouteJpeg},   {"a.JPEG", kRouteJpeg},   {"a.png", kRoutePng},     {"a.Tif", kRouteTiff},
        {"a.TIFF", kRouteTiff},  {"a.j", kRouteLibrary},   {"a.jpe", kRouteLibrary}, {"a.p", kRouteLibrary},
        {"a.ti", kRouteLibrary}, {"a.gif", kRouteLibrary}, {"a.", kRouteLibrary},    {"a.ico", kRouteLibrary},
        {"a.txt", kRouteNone},   {"a", kRouteNone},
    };
    for (const Case& c : cases) EXPECT_EQ(RgbRouteFor(c.name), c.route) << c.name;
}

// ---------------------------------------------------------------------------
// Pixel storage.

class ImageStorage : public ImageTest {};

ImageWindow* Blank(int height, int width, int bits) {
    // Height comes before width. The standard map gets 2^bits entries, and the closing 0 keeps
    // small pictures from being doubled. The map is handed over to new_window, which releases it
    // when it fails, so a null result leaves nothing to free here.
    ImageWindow* w = new_window("blank", height, width, bits, initialize_FS_color_map(1 << bits), 0);
    if (w) w->image->pixels = new_bmp_image(height, width, bits, 0);
    return w;
}

TEST_F(ImageStorage, OneBitLeftmostPixelInBitSeven) {
    ImageWindow* w = Blank(2, 3, 1);
    EXPECT_EQ(vsize(w->image->pixels), 2 * 4);  // 3 pixels still take 4 bytes a row
    set_bmp_color_index(w->image, 0, 0, 1);
    // Row 0 is the top row, stored last.
    EXPECT_EQ(w->image->pixels[4], 0x80);
    // Writing 0 must clear the bit again; merely setting bits would leave 0x80.
    set_bmp_color_index(w->image, 0, 0, 0);
    EXPECT_EQ(w->image->pixels[4], 0x00);
    delete_window(w);
}

TEST_F(ImageStorage, NibbleCodes) {
    ImageWindow* w = Blank(1, 2, 2);
    set_bmp_color_index(w->image, 0, 0, 2);
    // In two-bit images an index is stored as a code and not as itself: index 2 becomes 5. The
    // left pixel of a pair sits in the high nibble.
    EXPECT_EQ(w->image->pixels[0] >> 4, 5);
    EXPECT_EQ(get_bmp_color_index(w->image, 0, 0), 2);
    // Goes through all four codes in the low nibble, each written over the one before.
    for (int i = 0; i < 4; ++i) {
        set_bmp_color_index(w->image, 0, 1, i);
        EXPECT_EQ(get_bmp_color_index(w->image, 0, 1), i);
    }
    w->image->pixels[0] = 0x70;  // a nibble that is no code reads 0
    EXPECT_EQ(get_bmp_color_index(w->image, 0, 0), 0);
    delete_window(w);

    w = Blank(1, 2, 3);
    set_bmp_color_index(w->image, 0, 1, 6);
    // Three-bit images store the index itself, unlike the two-bit codes above.
    EXPECT_EQ(w->image->pixels[0] & 15, 6);
    // The left nibble is now 9, which is past the eight colours of three bits and therefore reads
    // as 0.
    w->image->pixels[0] = 0x90;
    EXPECT_EQ(get_bmp_color_index(w->image, 0, 0), 0);
    delete_window(w);
}

TEST_F(ImageStorage, IndicesAreMaskedToTheirNibble) {
    ImageWindow* w = Blank(1, 2, 4);
    set_bmp_color_index(w->image, 0, 0, 0x1F);  // 31: only its low nibble
    set_bmp_color_index(w->image, 0, 1, 3);
    // 0x1F loses its upper bit and becomes F in the high nibble, and 3 goes into the low one.
    EXPECT_EQ(w->image->pixels[0], 0xF3);
    delete_window(w);
}

TEST_F(ImageStorage, FiveToSevenBitsReadZeroAndWriteNothing) {
    ImageWindow* w = Blank(1, 2, 6);
    // These depths still get storage, with rows padded to 4 bytes, although their pixels cannot be
    // reached through the index functions.
    EXPECT_EQ(bmp_row_bytes(2, 6), 4);
    set_bmp_color_index(w->image, 0, 0, 9);
    EXPECT_EQ(w->image->pixels[0], 0);
    // Puts a value there directly, to show that reading gives 0 whatever the byte holds.
    w->image->pixels[0] = 9;
    EXPECT_EQ(get_bmp_color_index(w->image, 0, 0), 0);
    delete_window(w);
}

TEST_F(ImageStorage, WritesOutsideAreReportedAndChangeNothing) {
    ImageWindow* w = Blank(2, 2, 8);
    std::string out = test::Stdout([&] {
        // Rows and columns count from 0, so row 2 of a 2 x 2 image is the first one outside. The
        // message names the row first and then the column.
        EXPECT_EQ(set_bmp_color_index(w->image, 2, 0, 1), 0);
        EXPECT_EQ(set_bmp_color_index(w->image, 0, -1, 1), 0);
    });
    EXPECT_EQ(
        out,
        "\nset bmp_color_index: Location at (2,0) is invalid!\nset bmp_color_index: Location at (0,-1) is invalid!");
    // Reading outside gives 0, which cannot be told apart from a real index 0.
    EXPECT_EQ(get_bmp_color_index(w->image, 5, 5), 0);
    // Checks the padding bytes as well, so a write that slipped just past a row would be seen.
    for (int i = 0; i < vsize(w->image->pixels); ++i) EXPECT_EQ(w->image->pixels[i], 0);
    delete_window(w);
}

TEST_F(ImageStorage, ImageSizes) {
    // Rows are rounded up to 4 bytes. Three 1-bit pixels take 4 bytes, times 3 rows is 12; nine
    // 4-bit pixels need 5 bytes, padded to 8, times 2 is 16.
    EXPECT_EQ(bmp_image_size(3, 3, 1), 12);
    EXPECT_EQ(bmp_image_size(2, 9, 4), 16);
    EXPECT_EQ(bmp_image_size(1, 5, 8), 8);
    // -1 stands for a size that cannot be: a side below 1 or bits outside 1 to 8.
    EXPECT_EQ(bmp_image_size(0, 5, 8), -1);
    EXPECT_EQ(bmp_image_size(-2, 5, 8), -1);
    EXPECT_EQ(bmp_image_size(5, 5, 0), -1);
    EXPECT_EQ(bmp_image_size(5, 5, 9), -1);
    // 70000 * 70000 is 4.9 billion, more than a 32-bit int can hold, so the product has to be
    // checked before it is used.
    EXPECT_EQ(bmp_image_size(70000, 70000, 8), -1);
}

TEST_F(ImageStorage, WindowsRefuseBadBitsAndSizes) {
    EXPECT_EQ(new_window("x", 0, 5, 8, nullptr, 0), nullptr);
    EXPECT_EQ(new_window("x", 5, -1, 8, nullptr, 0), nullptr);
    EXPECT_EQ(new_window("x", 5, 5, 0, nullptr, 0), nullptr);
    EXPECT_EQ(new_window("x", 5, 5, 9, initialize_FS_color_map(2), 0), nullptr);  // palette released
    EXPECT_EQ(new_window("x", 1 << 20, 1 << 20, 8, nullptr, 0), nullptr);
    EXPECT_EQ(new_image(5, 0, 1, 8), nullptr);
    EXPECT_EQ(new_bmp_image(5, 5, 0, 0), nullptr);
    // Null is accepted, so callers can clean up after a failed load without a test of their own.
    delete_window(nullptr);
}

TEST_F(ImageStorage, Doubling) {
    // With the last argument 1, narrow pictures are shown at twice their size: 320 becomes 640,
    // while 400 stays as it is. The window takes the image's size times the scale.
    struct Case {
        int width, scale;
    } cases[] = {{100, 2}, {320, 2}, {400, 1}, {640, 1}, {1000, 1}};
    for (const Case& c : cases) {
        ImageWindow* w = new_window("d", 10, c.width, 8, nullptr, 1);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->image->scale, c.scale);
        EXPECT_EQ(w->width, c.width * c.scale);
        EXPECT_EQ(w->height, 10 * c.scale);
        // A new window comes without pixels; the caller has to add them, as Blank does.
        EXPECT_EQ(w->image->pixels, nullptr);
        delete_window(w);
    }
}

TEST_F(ImageStorage, Names) {
    ImageWindow* w = new_file_window("first", 1, 1, 1);
    EXPECT_STREQ(ImageName(w), "first");
    SetImageName(w, "second");
    EXPECT_STREQ(ImageName(w), "second");
    // Null takes the name away, and ImageName then answers null and not an empty text.
    SetImageName(w, nullptr);
    EXPECT_EQ(ImageName(w), nullptr);
    EXPECT_EQ(ImageDepth(w), 1);
    EXPECT_EQ(GetDisplayImage(w), w->image);
    delete_window(w);
}

// ---------------------------------------------------------------------------
// Colours.

class ImageColours : public ImageTest {};

TEST_F(ImageColours, MakeColorGivesEveryByteBack) {
    ImageWindow* w = Blank(1, 256, 8);
    for (int i = 0; i < 256; ++i) {
        // An entry holds the flag, then blue, green and red. The picture below reads red first, so
        // 255 - i comes back in its third place.
        w->palette[i] =
            PaletteEntry{0, static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i), static_cast<uint8_t>(i)};
        set_bmp_color_index(w->image, 0, i, i);
    }
    test::Picture p = test::FromWindow(w);
    ASSERT_TRUE(p.ok);
    // Each byte becomes a float and then a byte again. All 256 values are tried, as a conversion
    // that rounds down could lose single ones by 1.
    for (int i = 0; i < 256; ++i) EXPECT_EQ(p.At(i, 0), (test::Pixel{i, i, 255 - i})) << i;
    delete_window(w);
}

TEST_F(ImageColours, ArithmeticAndSeparation) {
    ImageColor a, b, out;
    SetColor(&a, 0.5f, 0.25f, 1.0f);
    SetColor(&b, 0.25f, 0.25f, 0.0f);
    AddColors(&a, &b, &out);
    EXPECT_FLOAT_EQ(out.red, 0.75f);
    SubtractColors(&a, &b, &out);
    EXPECT_FLOAT_EQ(out.blue, 1.0f);
    // Half of each: 0.5 * 0.5 + 0.5 * 0.25 is 0.375.
    BlendColors(&a, &b, 0.5f, &out);
    EXPECT_FLOAT_EQ(out.red, 0.375f);
    // The source comes first and the target second, while SetColor and ScaleColor change their
    // first argument. ScaleColor works in place, so `a` keeps its value.
    CopyColor(&a, &out);
    ScaleColor(&out, 2);
    EXPECT_FLOAT_EQ(out.green, 0.5f);
    SetColor(&a, 0, 0, 0);
    SetColor(&b, 0.3f, 0.4f, 0);
    // The separation is the straight distance between the colours: the root of 0.09 + 0.16 is 0.5.
    // SameColor accepts a distance up to its tolerance, so 0.5 passes and 0.4 does not.
    EXPECT_NEAR(ColorSeparation(&a, &b), 0.5f, 1e-6);
    EXPECT_EQ(ColorSeparation(&a, &a), 0.0f);
    EXPECT_EQ(SameColor(&a, &b, 0.5f), 1);
    EXPECT_EQ(SameColor(&a, &b, 0.4f), 0);
}

// The levels are 0, 0.25, 0.5 and 1. Values fall to the level below, except that the top level
// already begins at 0.8: 0.79 gives 0.5 and 0.8 gives 1.
TEST_F(ImageColours, Quantize) {
    struct Case {
        float in, out;
    } cases[] = {{0.1f, 0}, {0.25f, 0.25f}, {0.5f, 0.5f}, {0.79f, 0.5f}, {0.8f, 1}, {1, 1}};
    for (const Case& c : cases) {
        ImageColor colour{c.in, c.in, c.in};
        QuantizeColorLevel(&colour);
        EXPECT_FLOAT_EQ(colour.red, c.out) << c.in;
        EXPECT_FLOAT_EQ(colour.blue, c.out) << c.in;
    }
}

TEST_F(ImageColours, ClosestIndexIsTheFirstMinimumOverAllEntries) {
    ImageWindow* w = Blank(1, 4, 2);
    w->palette[0] = PaletteEntry{0, 0, 0, 200};
    w->palette[1] = PaletteEntry{2, 0, 0, 10};  // flags do not matter
    w->palette[2] = PaletteEntry{0, 0, 0, 10};
    w->palette[3] = PaletteEntry{0, 255, 255, 255};
    ImageColor near_black{0, 0, 0};
    // Entries 1 and 2 hold the same colour and are equally close to black. The lower index wins,
    // though its flag is set.
    EXPECT_EQ(ClosestColorIndex(w, &near_black), 1);
    ImageColor white{1, 1, 1};
    // A colour is stored as the index of the nearest entry, here the white one at 3.
    SetImageColor(w, 0, 2, &white);
    EXPECT_EQ(get_bmp_color_index(w->image, 0, 2), 3);
    ImageColor colours[4];
    // The answer is the number of pixels read. Pixels that were not written have index 0 and so
    // show the red of 200.
    EXPECT_EQ(GetImageRow(w, 0, 0, colours, 4), 4);
    EXPECT_NEAR(colours[0].red, 200 / 255.0, 1e-6);
    EXPECT_NEAR(colours[2].green, 1.0, 1e-6);
    delete_window(w);
}

TEST_F(ImageColours, NoPaletteOrAnIndexBeyondItIsBlack) {
    ImageWindow* w = Blank(1, 2, 8);
    // Frees the standard map first, as the window keeps just one pointer to its palette.
    vfree(w->palette);
    // The image still says 8 bits, which would allow 256 entries. That there are two can be seen
    // from the size of the block alone.
    w->palette = static_cast<PaletteEntry*>(vmalloc(4 * 2));  // two entries only
    w->palette[0] = PaletteEntry{0, 9, 9, 9};
    w->palette[1] = PaletteEntry{0, 9, 9, 9};
    set_bmp_color_index(w->image, 0, 0, 200);
    ImageColor c;
    GetImageColor(w, 0, 0, &c);
    // The parts are not negative, so a sum of 0 means that each of them is 0.
    EXPECT_EQ(c.red + c.green + c.blue, 0.0f);
    vfree(w->palette);
    // Cleared after the release, so that delete_window does not free the map again.
    w->palette = nullptr;
    GetImageColor(w, 0, 1, &c);
    EXPECT_EQ(c.red + c.green + c.blue, 0.0f);
    // With no palette to search, the answer is index 0 and not an error.
    EXPECT_EQ(ClosestColorIndex(w, &c), 0);
    EXPECT_EQ(CopyColors(w), nullptr);
    test::Picture p = test::FromWindow(w);
    EXPECT_EQ(p.At(0, 0), (test::Pixel{0, 0, 0}));
    delete_window(w);
}

TEST_F(ImageColours, RowsAndColumns) {
    ImageWindow* w = Blank(3, 3, 8);
    ImageColor red[3] = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
    // The first number is the row to start at, the second the column. All three pixels fit into
    // the height of 3, and the answer is how many were set.
    EXPECT_EQ(SetImageColumn(w, 0, 1, red, 3), 3);
    ImageColor got[3];
    GetImageColumn(w, 0, 1, got, 3);
    for (const ImageColor& c : got) EXPECT_FLOAT_EQ(c.red, 1.0f);
    SetImageRow(w, 1, 0, red, 3);
    // The standard map of 256 entries contains pure red, so the nearest entry is the cube's own: 5
    // * 36 is 180.
    EXPECT_EQ(get_bmp_color_index(w->image, 1, 0), GetColorIndex(255, 0, 0));
    delete_window(w);
}

// ---------------------------------------------------------------------------
// Utilities and standard maps.

class ImageUtilities : public ImageTest {};

TEST_F(ImageUtilities, BlankValues) {
    ImageWindow* one = Blank(1, 1, 1);
    ImageWindow* four = Blank(1, 1, 4);
    ImageWindow* eight = Blank(1, 1, 8);
    ImageWindow* two = Blank(1, 1, 2);
    // The value is one byte that fills an image with a single index: one bit is spread to 0xFF and
    // a nibble is doubled, so 3 becomes 0x33. Two-bit images have no such byte here and get 0.
    EXPECT_EQ(BlankValue(one, 1), 0xFF);
    EXPECT_EQ(BlankValue(one, 0), 0);
    EXPECT_EQ(BlankValue(four, 3), 0x33);
    EXPECT_EQ(BlankValue(eight, 77), 77);
    EXPECT_EQ(BlankValue(two, 3), 0);
    ImageColor white{1, 1, 1};
    // White is entry 15 of the standard 16 colours, which doubles to 0xFF. The block belongs to
    // the caller, who frees it with vfree.
    uint8_t* blank = BlankAnImage(four, &white);
    EXPECT_EQ(blank[0], 0xFF);
    vfree(blank);
    for (ImageWindow* w : {one, four, eight, two}) delete_window(w);
}

TEST_F(ImageUtilities, Copies) {
    ImageWindow* w = Blank(2, 2, 4);
    set_bmp_color_index(w->image, 0, 1, 9);
    uint8_t* pixels = CopyAnImage(w);
    PaletteEntry* colours = CopyColors(w);
    EXPECT_EQ(memcmp(pixels, w->image->pixels, vsize(pixels)), 0);
    // 16 entries of 4 bytes. Both copies are blocks of their own and have to be freed apart from
    // the window.
    EXPECT_EQ(vsize(colours), 16 * 4);
    EXPECT_EQ(memcmp(colours, w->palette, 16 * 4), 0);
    vfree(pixels);
    vfree(colours);
    delete_window(w);
}

TEST_F(ImageUtilities, CubeIndex) {
    // The index is red * 36 + green * 6 + blue, each part in steps of 51 from 0 to 5: 180 + 30 + 5
    // is 215. Values between steps are rounded down, so 50 still counts as 0.
    EXPECT_EQ(GetColorIndex(255, 255, 255), 215);
    EXPECT_EQ(GetColorIndex(50, 0, 0), 0);
    EXPECT_EQ(GetColorIndex(51, 102, 153), 36 + 12 + 3);
}

TEST_F(ImageUtilities, PrefixOptionsAndBooleans) {
    const char* names[] = {"width", "height", "wide"};
    // "WI" begins both "width" and "wide", and the first in the list wins. The order of the names
    // therefore decides what an abbreviation means.
    EXPECT_EQ(FindOption("WI", names, 3), 0);
    EXPECT_EQ(FindOption("h", names, 3), 1);
    EXPECT_EQ(FindOption("wide", names, 3), 2);
    EXPECT_EQ(FindOption("x", names, 3), -1);
    // An empty text would be the beginning of any name, so it is turned down separately.
    EXPECT_EQ(FindOption("", names, 3), -1);
    EXPECT_EQ(FindOption(nullptr, names, 3), -1);
    // Just the known words for yes count as 1. Anything else is 0 without an error, including
    // "yess", which is longer than the word it resembles.
    for (const char* yes : {"yes", "Y", "on", "t", "1", "set", "act"}) EXPECT_EQ(BooleanValue(yes), 1) << yes;
    for (const char* no : {"no", "off", "0", "", "false", "yess"}) EXPECT_EQ(BooleanValue(no), 0) << no;
}

TEST_F(ImageUtilities, Normalization) {
    // The weights add up to 0. The answer is then 1, so that nobody divides by zero.
    const float zero[9] = {1, -1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FLOAT_EQ(ComputeNormalization(zero), 1.0f);
    EXPECT_NEAR(ComputeNormalization(default_weights), 1.0f, 1e-6);
}

TEST_F(ImageUtilities, ReduceTheImageSize) {
    // A side n shrinks to (n - 1) / 2, rounded down: 8 gives 3, 9 gives 4 and 2 gives 0, in which
    // case there is no picture.
    struct Case {
        int height, width, rows, columns;
    } cases[] = {{8, 6, 3, 2}, {7, 9, 3, 4}, {2, 2, 0, 0}};
    for (const Case& c : cases) {
        ImageWindow* w = Blank(c.height, c.width, 8);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) set_bmp_color_index(w->image, y, x, GetColorIndex(255, 0, 0));
        ImageWindow* half = ReduceImageSize(w, "half");
        if (c.rows == 0) {
            EXPECT_EQ(half, nullptr);
        } else {
            ASSERT_TRUE(half);
            EXPECT_EQ(ImageHeight(half), c.rows);
            EXPECT_EQ(ImageWidth(half), c.columns);
            // Weights summing to 1 keep a flat picture as it is.
            for (int y = 0; y < c.rows; ++y)
                for (int x = 0; x < c.columns; ++x)
                    EXPECT_EQ(get_bmp_color_index(half->image, y, x), GetColorIndex(255, 0, 0));
            EXPECT_STREQ(ImageName(half), "half");
        }
        // `half` is null in the row with no result, which delete_window accepts.
        delete_window(half);
        delete_window(w);
    }
}

TEST_F(ImageUtilities, StandardMaps) {
    PaletteEntry* two = initialize_FS_color_map(2);
    EXPECT_EQ(two[1].red, 255);
    EXPECT_EQ(two[0].green, 0);
    PaletteEntry* four = initialize_FS_color_map(4);
    EXPECT_EQ(four[1].red, 0);
    EXPECT_EQ(four[1].green, 127);
    EXPECT_EQ(four[2].blue, 127);
    PaletteEntry* eight = initialize_FS_color_map(8);
    // 5 is 101 in binary: the outer bits switch on red and blue, the middle one leaves green off.
    EXPECT_EQ(eight[5].red, 255);
    EXPECT_EQ(eight[5].green, 0);
    EXPECT_EQ(eight[5].blue, 255);
    PaletteEntry* sixteen = initialize_FS_color_map(16);
    EXPECT_EQ(sixteen[8].red, 163);
    EXPECT_EQ(sixteen[9].blue, 255);
    PaletteEntry* cube = initialize_FS_color_map(256);
    EXPECT_EQ(cube[215].red, 255);
    // Index 51 is step 1 of red, 2 of green and 3 of blue, and 2 * 51 is 102.
    EXPECT_EQ(cube[1 * 36 + 2 * 6 + 3].green, 102);
    EXPECT_EQ(cube[250].red + cube[250].flag, 0);  // unset entries are zero
    PaletteEntry* odd = initialize_FS_color_map(32);
    // There is no standard map of 32 colours, so the block comes back with its entries at zero and
    // not as null.
    EXPECT_EQ(odd[31].red, 0);
    EXPECT_EQ(initialize_FS_color_map(0), nullptr);
    for (PaletteEntry* map : {two, four, eight, sixteen, cube, odd}) vfree(map);
}

// ---------------------------------------------------------------------------
// Load entry points.

class ImageLoading : public ImageTest {};

TEST_F(ImageLoading, PaletteBytesComeBackExactly) {
    // A hand-made GIF whose single colour is (200, 7, 255).
    const std::vector<uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 200,  7,    255, 0,  0,
                                      0,   ',', 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 0x44, 0x01, 0,   ';'};
    t_fileopts opts = test::Options();
    // The name serves to choose the reader by its extension; the picture itself comes from the
    // bytes.
    test::Picture p = test::LoadRgbBytes("one.gif", gif, opts);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.width, 1);
    EXPECT_EQ(p.height, 1);
    EXPECT_EQ(p.depth, 1);  // the palette image's bits per pixel
    EXPECT_EQ(p.At(0, 0), (test::Pixel{200, 7, 255}));
}

TEST_F(ImageLoading, KnownTypesWithoutImages) {
    // These types are recognised by FindFileType, yet loading gives no picture even though the
    // file exists.
    for (const char* name : {"x.ico", "x.i", "x.xbm", "x.x", "x.xb"}) {
        std::string path = test::Scratch(name);
        test::WriteFile(path, "#define x_width 8\n");
        EXPECT_FALSE(test::LoadRgb(path).ok) << name;
        EXPECT_EQ(LoadImageFile(path.c_str(), nullptr), nullptr);
    }
}

TEST_F(ImageLoading, UnknownTypesMissingFilesAndEmptyFiles) {
    EXPECT_FALSE(test::LoadRgb(test::Fixture("make-fixtures.sh")).ok);
    EXPECT_FALSE(test::LoadRgb("no-extension").ok);
    // "missing.r" is raw data, which needs its size from the options. With 4 x 4 at 8 bits given,
    // it can fail just because the file is missing.
    for (const char* name :
         {"missing.gif", "missing.png", "missing.jpg", "missing.tif", "missing.xpm", "missing.r", "missing.p"})
        EXPECT_FALSE(test::LoadRgb(test::Scratch(name), test::Options(4, 4, 8)).ok) << name;
    // The BMP reader reports a missing file on the standard output, so the load is wrapped to
    // catch the text.
    std::string out = test::Stdout([] { EXPECT_FALSE(test::LoadRgb(test::Scratch("missing.bmp")).ok); });
    EXPECT_NE(out.find("\nBMP - File \""), std::string::npos);
    EXPECT_NE(out.find("\" not found!\a\n"), std::string::npos);
    // The short names lead to the library's own readers and the full ones to the RGB readers, so
    // both kinds meet an empty file.
    for (const char* name : {"empty.gif", "empty.bmp", "empty.png", "empty.jpg", "empty.tif", "empty.xpm", "empty.j",
                             "empty.p", "empty.t"}) {
        std::string path = test::Scratch(name);
        test::WriteFile(path, "");
        EXPECT_FALSE(test::LoadRgb(path).ok) << name;
    }
}

TEST_F(ImageLoading, OnlyRegularFilesAreRead) {
    std::string folder = test::Scratch("folder.gif");
    // The folder has a known extension, so the refusal must come from the kind of file and not
    // from its name.
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    EXPECT_FALSE(test::LoadRgb(folder).ok);
    std::string device = test::Scratch("zero.gif");
    // This device has no end; a reader that first took in the whole file would not return.
    ASSERT_EQ(symlink("/dev/zero", device.c_str()), 0);
    EXPECT_FALSE(test::LoadRgb(device).ok);
    // Raw data has no header to check, so without the test of the file's kind the zeros would make
    // a perfectly good 4 x 4 picture.
    std::string raw = test::Scratch("zero.r");
    ASSERT_EQ(symlink("/dev/zero", raw.c_str()), 0);
    EXPECT_FALSE(test::LoadRgb(raw, test::Options(4, 4, 8)).ok);
}

TEST_F(ImageLoading, ExtensionsAreMatchedIgnoringCaseAndOpenedAsGiven) {
    // The extension has capitals on disk too. Looking for "Logo.gif" would miss it on a file
    // system that minds case.
    std::string path = test::Scratch("Logo.GIF");
    std::vector<uint8_t> gif = test::Bytes(test::Fixture("rgb.gif"));
    test::WriteFile(path, std::string(gif.begin(), gif.end()));
    test::Picture p = test::LoadRgb(path);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.width, 4);
    std::string png = test::Scratch("Photo.PNG");
    std::vector<uint8_t> bytes = test::Bytes(test::Fixture("rgb.png"));
    test::WriteFile(png, std::string(bytes.begin(), bytes.end()));
    test::Picture q = test::LoadRgb(png);
    ASSERT_TRUE(q.ok);
    // A depth of 3 shows that "PNG" reached the RGB reader and not the library's palette images.
    EXPECT_EQ(q.depth, 3);
}

TEST_F(ImageLoading, AbbreviationsReachTheLibraryReaders) {
    // The depth tells which way a file went: the same rgb.png comes back with 8 as "a.p" and with
    // 3 as "a.png".
    struct Case {
        const char* fixture;
        const char* as;
        int depth;  // bits of the palette image, or 3 for the RGB reads
    } cases[] = {
        {"rgb.gif", "a.g", 4},    {"rgb.gif", "a.", 4},   {"p4.bmp", "a.b", 4},     {"colors.xpm", "a.xp", 4},
        {"rgb.png", "a.p", 8},    {"rgb.png", "a.pn", 8}, {"blocks.jpg", "a.j", 8}, {"blocks.jpg", "a.jpe", 8},
        {"rgb.tif", "a.t", 8},    {"rgb.tif", "a.ti", 8}, {"rgb.png", "a.png", 3},  {"blocks.jpg", "a.jpeg", 3},
        {"rgb.tif", "a.tiff", 3},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = test::Bytes(test::Fixture(c.fixture));
        // as[2] is the character behind the dot. For "a." it is the closing zero, which gives
        // "abbr."; otherwise the text from the dot on is added, so "a.g" becomes "abbr.g".
        std::string path = test::Scratch(c.as[2] ? std::string("abbr") + (c.as + 1) : "abbr.");
        test::WriteFile(path, std::string(bytes.begin(), bytes.end()));
        test::Picture file = test::LoadRgb(path);
        test::Picture memory = test::LoadRgbBytes(c.as, bytes);
        ASSERT_TRUE(file.ok) << c.as;
        ASSERT_TRUE(memory.ok) << c.as;
        EXPECT_EQ(file.depth, c.depth) << c.as;
        // Loading from a file and from memory must choose the same reader for the same name and
        // give the same pixels.
        EXPECT_EQ(file.rgb, memory.rgb) << c.as;
    }
}

TEST_F(ImageLoading, AFailedLoadLeavesTheRecordAlone) {
    // The sizes differ from each other, so a failed load that wrote to the record or swapped two
    // fields would be noticed.
    t_fileopts opts{7, 9, 8, 0, 0};
    EXPECT_EQ(LoadRgbImage(test::Scratch("nothing.gif").c_str(), &opts), nullptr);
    EXPECT_EQ(opts.height, 7);
    EXPECT_EQ(opts.width, 9);
    EXPECT_EQ(opts.depth, 8);
}

TEST_F(ImageLoading, PixelLimit) {
    std::vector<uint8_t> bytes = test::Bytes(test::Fixture("rgb.gif"));
    // The limit holds for the whole library, not for one call, so it has to be put back at the end
    // or later tests would refuse their pictures.
    SetPixelLimit(11);  // the picture has 12 pixels
    EXPECT_FALSE(test::LoadRgbBytes("x.gif", bytes).ok);
    EXPECT_FALSE(SizeAllowed(4, 3));
    // The limit itself is still allowed: 12 pixels pass at 12 and fail at 11.
    SetPixelLimit(12);
    EXPECT_TRUE(test::LoadRgbBytes("x.gif", bytes).ok);
    SetPixelLimit(0);  // back to the default
    EXPECT_EQ(PixelLimit(), kMaxPixels);
    // 16384 * 16384 is 2^28 pixels, exactly the default limit. One more column or row of that
    // length is too much.
    EXPECT_TRUE(SizeAllowed(16384, 16384));
    EXPECT_FALSE(SizeAllowed(16385, 16384));
    // Sides below 1 are refused on their own account, as their product would lie under any limit.
    EXPECT_FALSE(SizeAllowed(0, 1));
    EXPECT_FALSE(SizeAllowed(1, -1));
}

}  // namespace
}  // namespace brennic::imgfile
