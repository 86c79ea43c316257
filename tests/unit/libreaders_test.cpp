// PNG, JPEG and TIFF through their libraries: the photo's RGB reads, the
// library's palette readers, the writers, and damaged files.
#include <zlib.h>

#include <cstdlib>
#include <set>
#include <string>

#include "images/libreaders.h"
#include "tests/unit/imagetest.h"

namespace brennic::imgfile {
namespace {

using test::ImageTest;
using test::Pixel;

// The picture that the lossless fixtures are compared with, indexed by row and then column.
const Pixel base[3][4] = {
    {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}},
    {{0, 0, 0}, {128, 128, 128}, {255, 255, 0}, {0, 255, 255}},
    {{255, 0, 255}, {10, 20, 30}, {200, 100, 50}, {64, 64, 64}},
};

// A failed ASSERT leaves just this function, before At could read outside a picture of the wrong
// size; the calling test goes on. The text names the fixture in the message.
void ExpectBase(const test::Picture& p, const char* what) {
    ASSERT_TRUE(p.ok) << what;
    ASSERT_EQ(p.width, 4) << what;
    ASSERT_EQ(p.height, 3) << what;
    EXPECT_EQ(p.depth, 3) << what;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(p.At(x, y), base[y][x]) << what << " " << x << "," << y;
}

// The mean colour of an 8 x 8 block of the blocks picture.
Pixel BlockMean(const test::Picture& p, int bx, int by) {
    // Only the inner 4 x 4 pixels are summed, offsets 2 to 5, because JPEG blurs colours across
    // the edges between blocks. That makes 16 samples per channel.
    int sum[3] = {};
    for (int y = by * 8 + 2; y < by * 8 + 6; ++y)
        for (int x = bx * 8 + 2; x < bx * 8 + 6; ++x)
            for (int c = 0; c < 3; ++c) sum[c] += p.At(x, y)[c];
    return {sum[0] / 16, sum[1] / 16, sum[2] / 16};
}

// JPEG does not keep exact values, so each channel gets a tolerance.
void ExpectNear(const Pixel& a, const Pixel& b, int tolerance, const std::string& what) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(a[c], b[c], tolerance) << what << " channel " << c;
}

// The colours the JPEG fixtures were filled with, one per 8 x 8 block, indexed by block row and
// then block column.
const Pixel blocks[2][4] = {
    {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}},
    {{0, 0, 0}, {127, 127, 127}, {255, 255, 0}, {0, 255, 255}},
};

// Adds nothing to the base; it groups the tests of this file under one name.
class LibraryReaders : public ImageTest {};

// ---------------------------------------------------------------------------
// PNG.

TEST_F(LibraryReaders, PngKinds) {
    // Four ways of storing the same pixels must give the same 8-bit RGB: the palette is resolved,
    // the alpha channel dropped and 16-bit samples reduced.
    for (const char* name : {"rgb.png", "palette.png", "rgba.png", "rgb16.png"})
        ExpectBase(test::LoadRgb(test::Fixture(name)), name);
    test::Picture grey = test::LoadRgb(test::Fixture("grey.png"));
    ASSERT_TRUE(grey.ok);
    // These are the pixels of the base picture weighted by 0.2126, 0.7152 and 0.0722 and cut to
    // whole numbers: pure red gives 54.2 and so 54, pure green 182.
    const int levels[12] = {54, 182, 18, 255, 0, 128, 236, 200, 72, 18, 117, 64};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(grey.At(i % 4, i / 4), (Pixel{levels[i], levels[i], levels[i]})) << i;
    test::Picture two = test::LoadRgb(test::Fixture("grey2.png"));
    ASSERT_TRUE(two.ok);
    EXPECT_EQ(two.At(0, 0), (Pixel{0, 0, 0}));
    // A 2-bit sample is spread over 0 to 255 in steps of 85, so 2 becomes 170 and 3 becomes 255.
    EXPECT_EQ(two.At(1, 0), (Pixel{170, 170, 170}));
    EXPECT_EQ(two.At(3, 0), (Pixel{255, 255, 255}));
}

TEST_F(LibraryReaders, InterlacedPng) {
    test::Picture p = test::LoadRgb(test::Fixture("interlaced.png"));
    ASSERT_TRUE(p.ok);
    ASSERT_EQ(p.height, 10);
    // Every row has its own red level, so a row that an interlace pass puts in the wrong place
    // shows up at once.
    for (int y = 0; y < 10; ++y) EXPECT_EQ(p.At(0, y), (Pixel{y * 20, 0, 0})) << y;
}

TEST_F(LibraryReaders, PngSampleOfTheLibrary) {
    const std::string path = "/usr/share/doc/libpng-dev/examples/pngtest.png";
    // The sample comes with the libpng development package, and the test is skipped where that is
    // not installed.
    if (!test::Exists(path)) GTEST_SKIP() << "no pngtest.png";
    test::Picture p = test::LoadRgb(path);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.width, 91);
    EXPECT_EQ(p.height, 69);
    test::Picture reference;
    // The exact comparison is made only if the reference decoder could read the file.
    if (test::ReferenceDecode(path, &reference)) {
        EXPECT_EQ(p.rgb, reference.rgb);
    }
    // The library's reader sees the same colours, moved to the cube.
    std::vector<uint8_t> bytes = test::Bytes(path);
    ImageWindow* w = read_png_data("x.p", bytes.data(), bytes.size(), 8, 0);
    ASSERT_TRUE(w);
    test::Picture cube = test::FromWindow(w);
    for (size_t i = 0; i < cube.rgb.size(); i += 3) {
        const uint8_t* c = &p.rgb[i];
        // Integer division takes each channel down to one of the six cube levels 0, 51, 102, 153,
        // 204 and 255: 200 / 51 is 3, which gives 153.
        EXPECT_EQ(cube.rgb[i], c[0] / 51 * 51);
        EXPECT_EQ(cube.rgb[i + 1], c[1] / 51 * 51);
        EXPECT_EQ(cube.rgb[i + 2], c[2] / 51 * 51);
    }
    delete_window(w);
}

TEST_F(LibraryReaders, PngThroughTheLibraryReader) {
    test::Picture p = test::LoadRgb(test::Fixture("rgb.png"));
    std::vector<uint8_t> bytes = test::Bytes(test::Fixture("rgb.png"));
    // The name picks the reader: the short ending goes to the palette reader, with a depth of 8,
    // where the full ending gives RGB with a depth of 3.
    test::Picture cube = test::LoadRgbBytes("x.p", bytes);
    ASSERT_TRUE(cube.ok);
    EXPECT_EQ(cube.depth, 8);
    EXPECT_EQ(cube.At(1, 2), (Pixel{0, 0, 0}));        // (10, 20, 30)
    EXPECT_EQ(cube.At(2, 2), (Pixel{153, 51, 0}));     // (200, 100, 50)
    EXPECT_EQ(cube.At(1, 1), (Pixel{102, 102, 102}));  // (128, 128, 128)
    // At one bit there are just two colours left: the dark pixel becomes black, and pure red
    // becomes white.
    test::Picture one = test::LoadRgbBytes("x.pn", bytes, test::Options(0, 0, 1));
    ASSERT_TRUE(one.ok);
    EXPECT_EQ(one.depth, 1);
    EXPECT_EQ(one.At(1, 2), (Pixel{0, 0, 0}));
    EXPECT_EQ(one.At(0, 0), (Pixel{255, 255, 255}));
    for (int flags : {int(kMirror), int(kFlip)}) {
        ImageWindow* w = read_png_data("x.p", bytes.data(), bytes.size(), 8, flags);
        ASSERT_TRUE(w);
        // Red starts at the top left, so mirroring moves it to column 3 and flipping to row 2. The
        // index function takes the row before the column.
        int y = flags == kFlip ? 2 : 0, x = flags == kMirror ? 3 : 0;
        EXPECT_EQ(get_bmp_color_index(w->image, y, x), GetColorIndex(255, 0, 0)) << flags;
        delete_window(w);
    }
}

// A PNG of the given size: signature, IHDR with its CRC, no data.
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // PNG stores its numbers with the high byte first.
    for (uint32_t v : {width, height})
        for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
    // 8 bits per sample and colour type 2, which is RGB, then the standard compression and filter
    // methods and no interlacing.
    out.insert(out.end(), {8, 2, 0, 0, 0});
    // The checksum covers the chunk type and its 13 data bytes, 17 in all from offset 12, but not
    // the length field. It has to be right, or the reader would stop at the checksum before it
    // looks at the size.
    uLong crc = crc32(0, out.data() + 12, 17);
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(crc >> s));
    return out;
}

TEST_F(LibraryReaders, HostilePngHeaders) {
    // No pixels at all, a picture that would need 30 GB as RGB, and the largest size the format
    // allows. Both readers have to refuse each one.
    for (uint32_t size : {0u, 100000u, 0x7FFFFFFFu}) {
        std::vector<uint8_t> bytes = PngHeader(size, size);
        test::Stderr([&] { EXPECT_FALSE(test::LoadRgbBytes("x.png", bytes).ok) << size; });
        test::Stderr([&] { EXPECT_FALSE(test::LoadRgbBytes("x.p", bytes).ok) << size; });
    }
    // Here the signature is wrong already, so no header is read.
    std::vector<uint8_t> text = {'n', 'o', 't', ' ', 'a', ' ', 'P', 'N', 'G', ' ', 'f', 'i', 'l', 'e'};
    test::Stderr([&] { EXPECT_FALSE(test::LoadRgbBytes("x.png", text).ok); });
}

// ---------------------------------------------------------------------------
// JPEG.

TEST_F(LibraryReaders, JpegKinds) {
    for (const char* name : {"blocks.jpg", "progressive.jpg"}) {
        test::Picture p = test::LoadRgb(test::Fixture(name));
        ASSERT_TRUE(p.ok) << name;
        EXPECT_EQ(p.width, 32);
        EXPECT_EQ(p.height, 16);
        EXPECT_EQ(p.depth, 3);
        // The mean of each block may differ from its colour by at most 8 in each channel.
        for (int by = 0; by < 2; ++by)
            for (int bx = 0; bx < 4; ++bx) ExpectNear(BlockMean(p, bx, by), blocks[by][bx], 8, name);
    }
    test::Picture grey = test::LoadRgb(test::Fixture("grey.jpg"));
    ASSERT_TRUE(grey.ok);
    // The three channels have to be equal exactly, because one grey sample fills them all.
    for (size_t i = 0; i < grey.rgb.size(); i += 3) {
        EXPECT_EQ(grey.rgb[i], grey.rgb[i + 1]);
        EXPECT_EQ(grey.rgb[i], grey.rgb[i + 2]);
    }
}

TEST_F(LibraryReaders, JpegsThatUsedToEndTheProcess) {
    // CMYK has no RGB conversion; a text named .jpg; a cut file.
    EXPECT_FALSE(test::LoadRgb(test::Fixture("cmyk.jpg")).ok);
    std::vector<uint8_t> text(100, 'x');
    EXPECT_FALSE(test::LoadRgbBytes("x.jpg", text).ok);
    EXPECT_FALSE(test::LoadRgbBytes("x.j", text).ok);
    std::vector<uint8_t> cmyk = test::Bytes(test::Fixture("cmyk.jpg"));
    EXPECT_FALSE(test::LoadRgbBytes("x.jpe", cmyk).ok);
    std::vector<uint8_t> bytes = test::Bytes(test::Fixture("blocks.jpg"));
    // Half the file still has a valid header. Both readers must report failure and not hand back a
    // picture that is filled in part.
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + bytes.size() / 2);
    test::Stderr([&] {
        EXPECT_FALSE(test::LoadRgbBytes("x.jpg", cut).ok);
        EXPECT_FALSE(test::LoadRgbBytes("x.j", cut).ok);
    });
}

TEST_F(LibraryReaders, HugeJpegHeaders) {
    std::vector<uint8_t> bytes = test::Bytes(test::Fixture("blocks.jpg"));
    size_t sof = 0;
    // Looks for the first frame header, marker 0xFFC0 for baseline or 0xFFC2 for progressive
    // files. An index of 0 can stand for not found, since a JPEG file opens with another marker.
    for (size_t i = 0; i + 1 < bytes.size() && !sof; ++i)
        if (bytes[i] == 0xFF && (bytes[i + 1] == 0xC0 || bytes[i + 1] == 0xC2)) sof = i;
    ASSERT_GT(sof, 0u);
    // After the marker come two bytes of length and one of precision, so the height is at offsets
    // 5 and 6 and the width at 7 and 8.
    for (int at : {5, 6, 7, 8}) bytes[sof + at] = 0xFF;  // 65535 x 65535
    test::Stderr([&] {
        EXPECT_FALSE(test::LoadRgbBytes("x.jpg", bytes).ok);
        EXPECT_FALSE(test::LoadRgbBytes("x.j", bytes).ok);
    });
}

TEST_F(LibraryReaders, JpegThroughTheQuantiser) {
    std::vector<uint8_t> bytes = test::Bytes(test::Fixture("blocks.jpg"));
    ImageWindow* w = read_jpg_data("x.j", bytes.data(), bytes.size(), 8, 0);
    ASSERT_TRUE(w);
    EXPECT_EQ(ImageDepth(w), 8);
    test::Picture p = test::FromWindow(w);
    // The tolerance is wider than for the RGB read because the colours also pass through a palette
    // of at most 256 entries.
    for (int by = 0; by < 2; ++by)
        for (int bx = 0; bx < 4; ++bx) ExpectNear(BlockMean(p, bx, by), blocks[by][bx], 24, "quantised");
    delete_window(w);
    // Asking for one bit gives 8 colours at 3 bits.
    w = read_jpg_data("x.j", bytes.data(), bytes.size(), 1, 0);
    ASSERT_TRUE(w);
    EXPECT_EQ(ImageDepth(w), 3);
    std::set<Pixel> colours;
    p = test::FromWindow(w);
    // The set keeps each colour once, so its size is the number of colours really used.
    for (size_t i = 0; i < p.rgb.size(); i += 3) colours.insert({p.rgb[i], p.rgb[i + 1], p.rgb[i + 2]});
    EXPECT_LE(colours.size(), 8u);
    delete_window(w);
    // A grey file's map has one component.
    std::vector<uint8_t> grey = test::Bytes(test::Fixture("grey.jpg"));
    w = read_jpg_data("x.j", grey.data(), grey.size(), 8, kMirror);
    ASSERT_TRUE(w);
    // The single component has to be copied to red, green and blue in each palette entry.
    for (int i = 0; i < PaletteSize(w); ++i) {
        EXPECT_EQ(w->palette[i].red, w->palette[i].green);
        EXPECT_EQ(w->palette[i].red, w->palette[i].blue);
    }
    delete_window(w);
}

// ---------------------------------------------------------------------------
// TIFF.

TEST_F(LibraryReaders, TiffRowsComeTopFirst) {
    ExpectBase(test::LoadRgb(test::Fixture("rgb.tif")), "rgb.tif");
    // This file stores the same rows but says its first row is the bottom one.
    test::Picture flipped = test::LoadRgb(test::Fixture("bottomleft.tif"));
    ASSERT_TRUE(flipped.ok);
    // The first stored row is the bottom one, so row y of the result is row 2 - y of the base
    // picture.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(flipped.At(x, y), base[2 - y][x]) << x << "," << y;
}

TEST_F(LibraryReaders, TiffThroughTheLibraryReader) {
    std::vector<uint8_t> bytes = test::Bytes(test::Fixture("rgb.tif"));
    ImageWindow* w = read_tif_data("x.t", bytes.data(), bytes.size(), 8, 0);
    ASSERT_TRUE(w);
    EXPECT_EQ(get_bmp_color_index(w->image, 0, 0), GetColorIndex(255, 0, 0));
    // Pixels are stored as indices of the colour cube, so the expected colour goes through the
    // same function.
    EXPECT_EQ(get_bmp_color_index(w->image, 2, 2), GetColorIndex(200, 100, 50));
    delete_window(w);
    w = read_tif_data("x.t", bytes.data(), bytes.size(), 1, kFlip);
    ASSERT_TRUE(w);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(get_bmp_color_index(w->image, y, x), 1);  // every opaque pixel
    delete_window(w);
    w = read_tif_data("x.t", bytes.data(), bytes.size(), 4, 0);
    ASSERT_TRUE(w);
    // The packed pixel has alpha in the top byte and red in the lowest, the order libtiff uses, so
    // 0xFF0000FF is opaque red.
    EXPECT_EQ(ColorValue(w, 0xFF0000FFu), 4);   // red
    EXPECT_EQ(ColorValue(w, 0xFFFFFFFFu), 15);  // white
    EXPECT_EQ(ColorValue(w, 0xFF808080u), 15);
    EXPECT_EQ(get_bmp_color_index(w->image, 0, 1), 2);  // green
    delete_window(w);
}

// A little-endian TIFF directory with the given width and length tags.
std::vector<uint8_t> TiffHeader(uint32_t width, uint32_t length, bool with_length = true) {
    // "II" marks little-endian order, 42 is the TIFF number, and the directory starts at offset 8.
    std::vector<uint8_t> out = {'I', 'I', 42, 0, 8, 0, 0, 0};
    struct Entry {
        uint16_t tag, type;
        uint32_t count, value;
    };
    // The tags stand in ascending order, as TIFF requires: width, length, 8 bits per sample, no
    // compression, grey with 0 as black, the strip at offset 200, one sample per pixel, all rows
    // in one strip, and 4 bytes in that strip.
    std::vector<Entry> entries = {{256, 4, 1, width}, {257, 4, 1, length}, {258, 3, 1, 8},
                                  {259, 3, 1, 1},     {262, 3, 1, 1},      {273, 4, 1, 200},
                                  {277, 3, 1, 1},     {278, 4, 1, length}, {279, 4, 1, 4}};
    // This has to happen before the entry count is written, so that the count matches the
    // directory.
    if (!with_length) entries.erase(entries.begin() + 1);
    auto put = [&](uint32_t v, int n) {
        // The low byte goes first.
        for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    put(static_cast<uint32_t>(entries.size()), 2);
    for (const Entry& e : entries) {
        put(e.tag, 2);
        put(e.type, 2);
        put(e.count, 4);
        // A 16-bit value may be written as 32 bits here: in little-endian order its bytes still
        // come first in the field.
        put(e.value, 4);
    }
    // An offset of 0 says that no further directory follows.
    put(0, 4);
    // The nine entries end at offset 122. Filling up to 204 puts exactly the four strip bytes at
    // 200 to 203, each a grey of 0x55.
    out.resize(204, 0x55);
    return out;
}

TEST_F(LibraryReaders, HostileTiffs) {
    // All the failing reads run inside one capture, so a message from any of them would show in
    // the text checked at the end.
    std::string err = test::Stderr([] {
        for (uint32_t size : {0u, 100000u, 0xFFFFFFFFu}) {
            std::vector<uint8_t> bytes = TiffHeader(size, size);
            EXPECT_FALSE(test::LoadRgbBytes("x.tif", bytes).ok) << size;
            EXPECT_FALSE(test::LoadRgbBytes("x.t", bytes).ok) << size;
        }
        std::vector<uint8_t> no_length = TiffHeader(4, 4, false);
        EXPECT_FALSE(test::LoadRgbBytes("x.tif", no_length).ok);
        std::vector<uint8_t> text(300, 'x');
        EXPECT_FALSE(test::LoadRgbBytes("x.tiff", text).ok);
        // A strip that lies past the end of the file.
        std::vector<uint8_t> short_strip = TiffHeader(2, 2);
        // Two of the four strip bytes are gone, while the directory still promises all of them.
        short_strip.resize(202);
        EXPECT_FALSE(test::LoadRgbBytes("x.tif", short_strip).ok);
    });
    EXPECT_EQ(err, "") << "libtiff's messages are not shown";
    // The same header with its whole strip is a picture.
    test::Picture ok = test::LoadRgbBytes("x.tif", TiffHeader(2, 2));
    ASSERT_TRUE(ok.ok);
    EXPECT_EQ(ok.At(1, 1), (Pixel{0x55, 0x55, 0x55}));
}

// ---------------------------------------------------------------------------
// Damaged files of every kind.

TEST_F(LibraryReaders, TruncationAtEveryOffset) {
    for (const char* name :
         {"rgb.png", "interlaced.png", "blocks.jpg", "progressive.jpg", "rgb.tif", "bottomleft.tif"}) {
        std::vector<uint8_t> bytes = test::Bytes(test::Fixture(name));
        // The last three letters of the fixture become the ending, as in "x.png", and the first
        // three characters of that, "x.p", choose the palette reader.
        std::string photo = std::string("x.") + (name + strlen(name) - 3);
        std::string library = photo.substr(0, 3);
        test::Stderr([&] {
            // Starts with an empty file and stops one byte short of the whole one.
            for (size_t n = 0; n < bytes.size(); ++n) {
                std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + n);
                for (const std::string& as : {photo, library}) {
                    test::Picture p = test::LoadRgbBytes(as.c_str(), cut);
                    // A cut file may still be readable, so success is not an error here. A picture
                    // that is handed back must have its full buffer, though, whatever size its
                    // header claims.
                    if (p.ok) {
                        EXPECT_EQ(p.rgb.size(), size_t(p.width) * p.height * 3);
                    }
                }
            }
        });
    }
}

TEST_F(LibraryReaders, CorruptionAtEveryByte) {
    for (const char* name : {"rgb.png", "blocks.jpg", "rgb.tif"}) {
        std::vector<uint8_t> bytes = test::Bytes(test::Fixture(name));
        std::string photo = std::string("x.") + (name + strlen(name) - 3);
        std::string library = photo.substr(0, 3);
        test::Stderr([&] {
            for (size_t i = 0; i < bytes.size(); ++i) {
                // Both extremes are tried, since 0x00 tends to empty a length or size field and
                // 0xFF to make it huge.
                for (int value : {0x00, 0xFF}) {
                    // A fresh copy for each trial keeps the damage to a single byte.
                    std::vector<uint8_t> damaged = bytes;
                    damaged[i] = static_cast<uint8_t>(value);
                    for (const std::string& as : {photo, library}) {
                        test::Picture p = test::LoadRgbBytes(as.c_str(), damaged);
                        if (p.ok) {
                            EXPECT_EQ(p.rgb.size(), size_t(p.width) * p.height * 3);
                        }
                    }
                }
            }
        });
    }
}

// ---------------------------------------------------------------------------
// Writers.

ImageWindow* CubeWindow(int width, int height) {
    // Height goes before width in this call and the next. The pixels are allocated separately, and
    // the caller has to release the window with delete_window.
    ImageWindow* w = new_window("w", height, width, 8, initialize_FS_color_map(256), 0);
    w->image->pixels = new_bmp_image(height, width, 8, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) set_bmp_color_index(w->image, y, x, (x * 7 + y * 13) % 216);
    return w;
}

TEST_F(LibraryReaders, PngWriteAndReadBack) {
    ImageWindow* w = CubeWindow(17, 9);
    std::string path = test::Scratch("written.png");
    ASSERT_EQ(dump_png_file(w, path.c_str()), 1);
    test::Picture back = test::LoadRgb(path);
    ASSERT_TRUE(back.ok);
    // PNG loses nothing, so the pixels have to match exactly.
    EXPECT_EQ(back.rgb, test::FromWindow(w).rgb);
    std::vector<uint8_t> bytes = test::Bytes(path);
    std::string file(bytes.begin(), bytes.end());
    // A tEXt chunk is not compressed and its keyword follows the chunk type directly, so a plain
    // search of the file finds it.
    for (const char* key : {"Title", "Creation Time", "Software", "Comment"})
        EXPECT_NE(file.find(std::string("tEXt") + key), std::string::npos) << key;
    EXPECT_NE(file.find(path), std::string::npos);
    // The colour type comes after 8 bytes of signature, 4 of length, 4 of chunk type, 8 of size
    // and 1 of bit depth, which makes it byte 25.
    EXPECT_EQ(bytes[25], 6) << "RGBA";
    // The directory does not exist. The failed write returns 0 and leaves the window to the
    // caller, who still deletes it below.
    EXPECT_EQ(dump_png_file(w, test::Scratch("no/such.png").c_str()), 0);
    delete_window(w);
}

TEST_F(LibraryReaders, JpegWriteAndReadBack) {
    ImageWindow* w = new_window("w", 16, 16, 8, initialize_FS_color_map(256), 0);
    w->image->pixels = new_bmp_image(16, 16, 8, 0);
    // The left half is red and the right half is 215, the last index of the cube, which is white.
    // The halves meet at column 8, on the edge of a JPEG block.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) set_bmp_color_index(w->image, y, x, x < 8 ? GetColorIndex(255, 0, 0) : 215);
    std::string path = test::Scratch("written.jpg");
    ASSERT_EQ(dump_jpg_file(w, path.c_str()), 1);
    test::Picture back = test::LoadRgb(path);
    ASSERT_TRUE(back.ok);
    // Both samples lie away from the edge between the halves, where the compression mixes the two
    // colours.
    ExpectNear(back.At(2, 8), {255, 0, 0}, 12, "red half");
    ExpectNear(back.At(13, 8), {255, 255, 255}, 12, "white half");
    EXPECT_EQ(dump_jpg_file(w, test::Scratch("no/such.jpg").c_str()), 0);
    delete_window(w);
}

}  // namespace
}  // namespace brennic::imgfile
