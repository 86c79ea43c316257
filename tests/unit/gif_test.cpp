// The GIF reader and its LZW decoder, on real files, hand-built files and
// damaged ones; the encoder through a write and read back.
#include <dirent.h>

#include <algorithm>
#include <set>
#include <string>

#include "images/gif.h"
#include "tests/unit/imagetest.h"

namespace brennic::imgfile {
namespace {

using test::ImageTest;
using test::Pixel;

// ---------------------------------------------------------------------------
// Building GIF files in memory.

int VectorWrite(int byte, void* handle) {
    // The handle is the vector the stream was opened on; the byte goes back as the result, in the
    // manner of putc.
    static_cast<std::vector<uint8_t>*>(handle)->push_back(static_cast<uint8_t>(byte));
    return byte;
}

// Read position in a list of colour indices, the handle IndexRead works on. The list is borrowed
// and has to outlive the stream.
struct IndexSource {
    const std::vector<int>* indices;
    size_t at;
};

// Gives the next index, then -1 for the end. The position stops at the end, so further calls give
// -1 again.
int IndexRead(void* handle) {
    auto* s = static_cast<IndexSource*>(handle);
    return s->at < s->indices->size() ? (*s->indices)[s->at++] : -1;
}

// Builds a GIF file piece by piece. Each method appends to bytes and returns the object, so the
// order of the calls is the order in the file. Nothing checks that order or the values, which lets
// the tests make damaged files too.
struct Gif {
    std::vector<uint8_t> bytes;

    Gif& Raw(std::initializer_list<int> values) {
        for (int v : values) bytes.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    // Low byte first, as GIF stores its numbers: 300 becomes 44, 1.
    Gif& U16(int v) { return Raw({v & 0xFF, (v >> 8) & 0xFF}); }
    // Header and logical screen; bits > 0 adds a global table of 2^bits greys
    // (entry i = (i, i, i)) unless `table` is given.
    Gif& Screen(int width, int height, int bits, const std::vector<Pixel>& table = {}) {
        for (char c : std::string("GIF89a")) bytes.push_back(static_cast<uint8_t>(c));
        U16(width).U16(height);
        // Bit 7 announces the table and the low three bits hold its size less one, so 3 bits for 8
        // entries give 0x82. The two zeros are the background index and the aspect ratio.
        Raw({bits > 0 ? 0x80 | (bits - 1) : 0, 0, 0});
        if (bits > 0) Table(bits, table);
        return *this;
    }
    Gif& Table(int bits, const std::vector<Pixel>& table = {}) {
        for (int i = 0; i < (1 << bits); ++i) {
            Pixel p = i < static_cast<int>(table.size()) ? table[i] : Pixel{i, i, i};
            Raw({p[0], p[1], p[2]});
        }
        return *this;
    }
    // The packed byte carries the frame's flags: 0x40 for interlaced rows, 0x80 with a size in the
    // low bits for a local table, which Table must then write next.
    Gif& Frame(int left, int top, int width, int height, int packed = 0) {
        Raw({','});
        return U16(left).U16(top).U16(width).U16(height).Raw({packed});
    }
    // LZW data of the indices through the library's encoder.
    Gif& Data(const std::vector<int>& indices, int bits) {
        // Nothing here writes the minimum code size, unlike Codes, so the encoder has to emit it
        // ahead of the data.
        IndexSource source{&indices, 0};
        ImageStream* in = open_a_stream(&source, IndexRead, nullptr, nullptr, nullptr);
        ImageStream* out = open_a_stream(&bytes, nullptr, VectorWrite, nullptr, nullptr);
        EXPECT_EQ(LZW_encoder(in, out, bits), 0);
        close_a_stream(in);
        close_a_stream(out);
        return *this;
    }
    // Codes as given, at the widths a decoder reads them, in sub-blocks.
    Gif& Codes(int m, const std::vector<int>& codes, bool end_block = true) {
        bytes.push_back(static_cast<uint8_t>(m));
        std::vector<uint8_t> packed;
        uint32_t buffer = 0;
        // Codes 2^m and 2^m + 1 are clear and end, so the first free entry is 2^m + 2. For m = 2
        // that is 6, and codes start out 3 bits wide.
        int count = 0, width = m + 1, next = (1 << m) + 2;
        bool first = true;
        for (int code : codes) {
            // Codes are packed from the lowest bit up. With m = 2, the codes 1, 2, 6, 5 take 3, 3,
            // 3 and 4 bits and come out as the bytes 0x91, 0x0B.
            buffer |= static_cast<uint32_t>(code) << count;
            count += width;
            while (count >= 8) {
                packed.push_back(static_cast<uint8_t>(buffer));
                buffer >>= 8;
                count -= 8;
            }
            // The clear code itself still goes out at the old width; the reset counts from the
            // code after it.
            if (code == (1 << m)) {
                width = m + 1;
                next = (1 << m) + 2;
                first = true;
            } else if (first) {
                // The first code after a clear has no predecessor to extend, so the decoder adds
                // no entry and next stays put.
                first = false;
            } else if (next < 4096 && ++next == (1 << width) && width < 12) {
                // Widths follow the decoder's table: for m = 2, the second entry moves next from 7
                // to 8, and the codes after it have 4 bits. Twelve bits is the limit, and next
                // stops at 4096.
                ++width;
            }
        }
        if (count > 0) packed.push_back(static_cast<uint8_t>(buffer));
        // A sub-block has a length byte of at most 255, so 300 packed bytes are split into 255 and
        // 45.
        for (size_t i = 0; i < packed.size(); i += 255) {
            size_t n = std::min<size_t>(255, packed.size() - i);
            bytes.push_back(static_cast<uint8_t>(n));
            bytes.insert(bytes.end(), packed.begin() + i, packed.begin() + i + n);
        }
        if (end_block) bytes.push_back(0);
        return *this;
    }
    Gif& End() { return Raw({';'}); }
};

// The caller owns the window and gives it to delete_window. The result is null when the reader
// refuses the data.
ImageWindow* Read(const Gif& gif, int flags = 0) {
    return read_gif_data("test.gif", gif.bytes.data(), gif.bytes.size(), flags);
}

// Reads the colour indices row by row from the top. get_bmp_color_index takes the row before the
// column, the reverse of Picture's At.
std::vector<int> Indices(const ImageWindow* w) {
    std::vector<int> out;
    for (int y = 0; y < w->image->height; ++y)
        for (int x = 0; x < w->image->width; ++x) out.push_back(get_bmp_color_index(w->image, y, x));
    return out;
}

class GifFiles : public ImageTest {};

// ---------------------------------------------------------------------------
// Real files.

TEST_F(GifFiles, TwelveColours) {
    test::Picture p = test::LoadRgb(test::Fixture("rgb.gif"));
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.width, 4);
    EXPECT_EQ(p.height, 3);
    EXPECT_EQ(p.depth, 4);
    EXPECT_EQ(p.At(0, 0), (Pixel{255, 0, 0}));
    EXPECT_EQ(p.At(3, 0), (Pixel{255, 255, 255}));
    EXPECT_EQ(p.At(1, 1), (Pixel{128, 128, 128}));
    EXPECT_EQ(p.At(1, 2), (Pixel{10, 20, 30}));
    EXPECT_EQ(p.At(2, 2), (Pixel{200, 100, 50}));
}

TEST_F(GifFiles, FourColoursAreKeptAtFourBits) {
    ImageWindow* w = read_gif_file(test::Fixture("four.gif").c_str(), 0);
    ASSERT_TRUE(w);
    // Two bits would hold four colours, but the window comes out at 4.
    EXPECT_EQ(ImageDepth(w), 4);
    test::Picture p = test::FromWindow(w);
    std::set<Pixel> colours;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) colours.insert(p.At(x, y));
    EXPECT_EQ(colours.size(), 4u);
    test::Picture reference;
    if (test::ReferenceDecode(test::Fixture("four.gif"), &reference)) {
        EXPECT_EQ(p.rgb, reference.rgb);
    }
    delete_window(w);
}

TEST_F(GifFiles, InterlacedRowsComeInPassOrder) {
    test::Picture p = test::LoadRgb(test::Fixture("interlaced.gif"));
    ASSERT_TRUE(p.ok);
    ASSERT_EQ(p.height, 10);
    // Each row's red is twenty times its number, so a row put in the wrong place shows up by its
    // colour.
    for (int y = 0; y < 10; ++y) EXPECT_EQ(p.At(1, y), (Pixel{y * 20, 0, 0})) << y;
}

TEST_F(GifFiles, AFrameFillsOnlyItsRectangle) {
    ImageWindow* w = read_gif_file(test::Fixture("frame.gif").c_str(), 0);
    ASSERT_TRUE(w);
    EXPECT_EQ(ImageWidth(w), 6);
    EXPECT_EQ(ImageHeight(w), 5);
    test::Picture p = test::FromWindow(w);
    Pixel background{w->palette[0].red, w->palette[0].green, w->palette[0].blue};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            bool inside = x >= 3 && x < 5 && y >= 2 && y < 4;
            EXPECT_EQ(p.At(x, y), (inside ? Pixel{255, 0, 0} : background)) << x << "," << y;
        }
    delete_window(w);
}

TEST_F(GifFiles, MirrorAndFlip) {
    Gif gif;
    gif.Screen(3, 2, 3).Frame(0, 0, 3, 2).Data({1, 2, 3, 4, 5, 6}, 3).End();
    struct Case {
        int flags;
        std::vector<int> indices;
    } cases[] = {
        {0, {1, 2, 3, 4, 5, 6}},
        {kMirror, {3, 2, 1, 6, 5, 4}},
        {kFlip, {4, 5, 6, 1, 2, 3}},
        {kMirror | kFlip, {6, 5, 4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        ImageWindow* w = Read(gif, c.flags);
        ASSERT_TRUE(w);
        EXPECT_EQ(Indices(w), c.indices) << c.flags;
        delete_window(w);
    }
}

TEST_F(GifFiles, MatchesTheReferenceOnTheToolkitsImages) {
    const std::string folder = "/usr/share/tcltk/tk8.6/images";
    DIR* dir = opendir(folder.c_str());
    if (!dir) GTEST_SKIP() << "no sample GIFs";
    int compared = 0;
    while (dirent* e = readdir(dir)) {
        std::string name = e->d_name;
        // The length test comes first, since size() - 4 would wrap around for a shorter name such
        // as "..".
        if (name.size() < 4 || name.substr(name.size() - 4) != ".gif") continue;
        std::string path = folder + "/" + name;
        test::Picture reference;
        if (!test::ReferenceDecode(path, &reference)) continue;
        test::Picture p = test::LoadRgb(path);
        ASSERT_TRUE(p.ok) << name;
        ASSERT_EQ(p.width, reference.width) << name;
        ASSERT_EQ(p.height, reference.height) << name;
        EXPECT_EQ(p.rgb, reference.rgb) << name;
        ++compared;
    }
    closedir(dir);
    if (!compared) GTEST_SKIP() << "no reference decoder";
}

// ---------------------------------------------------------------------------
// Blocks and extensions.

TEST_F(GifFiles, ExtensionsAreSkippedWhole) {
    // Several payloads hold ',' (44) or ';', the bytes that start a frame or end the file. A
    // reader that searched for them instead of following the block lengths would stop inside the
    // extension.
    struct Case {
        const char* what;
        std::vector<int> extension;
    } cases[] = {
        {"graphic control", {'!', 0xF9, 4, 1, 0, 0, 0, 0}},
        {"loop count 44", {'!', 0xFF, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 44, 0, 0}},
        {"two-block comment", {'!', 0xFE, 3, 'a', ',', 'b', 2, ';', ',', 0}},
        {"empty comment", {'!', 0xFE, 0}},
        {"unknown label", {'!', 0x42, 2, ',', ';', 0}},
        {"plain text", {'!', 0x01, 1, ',', 0}},
    };
    for (const Case& c : cases) {
        Gif gif;
        gif.Screen(2, 1, 1);
        for (int v : c.extension) gif.Raw({v});
        gif.Frame(0, 0, 2, 1).Data({1, 0}, 1).End();
        ImageWindow* w = Read(gif);
        ASSERT_TRUE(w) << c.what;
        EXPECT_EQ(Indices(w), (std::vector<int>{1, 0})) << c.what;
        delete_window(w);
    }
}

TEST_F(GifFiles, BadBlocksGiveNoImage) {
    struct Case {
        const char* what;
        std::vector<int> between;
    } cases[] = {
        {"trailer first", {';'}},
        {"label 0", {'!', 0}},
        {"end inside an extension", {'!', 0xFE, 9, 'x'}},
        {"end before the separator", {0x33, 0x33}},
    };
    for (const Case& c : cases) {
        Gif gif;
        gif.Screen(2, 1, 1);
        for (int v : c.between) gif.Raw({v});
        ImageWindow* w = Read(gif);
        EXPECT_EQ(w, nullptr) << c.what;
        delete_window(w);
    }
}

TEST_F(GifFiles, MinimumCodeSizeOutsideTwoToNine) {
    for (int m : {0, 1, 10, 255}) {
        Gif gif;
        gif.Screen(1, 1, 1).Frame(0, 0, 1, 1).Raw({m, 1, 0, 0}).End();
        EXPECT_EQ(Read(gif), nullptr) << m;
    }
    std::vector<uint8_t> bytes = {0};
    MemoryCursor cursor{bytes.data(), bytes.size(), 0};
    ImageStream* in = open_memory_stream(&cursor);
    EXPECT_EQ(LZW_decoder(in, nullptr), -20);
    close_a_stream(in);
}

TEST_F(GifFiles, ColourTables) {
    // Only a local table of 256 entries while the screen says one bit.
    Gif local;
    // With bits 0 the packed byte is 0, which reads as one colour bit without a table; index 200
    // then has a meaning through the local table alone.
    local.Screen(2, 1, 0).Frame(0, 0, 2, 1, 0x80 | 7).Table(8).Data({200, 7}, 8).End();
    ImageWindow* w = Read(local);
    ASSERT_TRUE(w);
    EXPECT_EQ(ImageDepth(w), 8);
    test::Picture p = test::FromWindow(w);
    EXPECT_EQ(p.At(0, 0), (Pixel{200, 200, 200}));
    delete_window(w);

    // No table at all: the standard map of the bits.
    Gif none;
    none.Screen(2, 1, 0);
    // Byte 10 is the screen's packed byte, after six bytes of signature and two each for width and
    // height.
    none.bytes[10] = 0x01;  // two colour bits, no table
    none.Frame(0, 0, 2, 1).Data({1, 3}, 2).End();
    w = Read(none);
    ASSERT_TRUE(w);
    EXPECT_EQ(ImageDepth(w), 4);
    p = test::FromWindow(w);
    EXPECT_EQ(p.At(0, 0), (Pixel{0, 0, 127}));
    EXPECT_EQ(p.At(1, 0), (Pixel{0, 127, 127}));
    delete_window(w);
}

// ---------------------------------------------------------------------------
// Frames.

TEST_F(GifFiles, ShortInterlacedFramesFollowTheirOwnHeight) {
    // Interlaced data comes in four passes: every 8th row from 0, every 8th from 4, every 4th from
    // 2, every 2nd from 1. For height 5 these give 0; 4; 2; 1, 3. Passes that start below a short
    // frame give no row.
    struct Case {
        int height;
        std::vector<int> file_rows;  // the row each data row lands on
    } cases[] = {
        {1, {0}},          {2, {0, 1}},          {3, {0, 2, 1}},
        {4, {0, 2, 1, 3}}, {5, {0, 4, 2, 1, 3}}, {10, {0, 8, 4, 2, 6, 1, 3, 5, 7, 9}},
    };
    for (const Case& c : cases) {
        // Data row k holds the value k + 1; the screen is taller than the frame.
        std::vector<int> data;
        for (int k = 0; k < c.height; ++k) data.push_back(k + 1);
        Gif gif;
        gif.Screen(1, c.height + 5, 4).Frame(0, 0, 1, c.height, 0x40).Data(data, 4).End();
        ImageWindow* w = Read(gif);
        ASSERT_TRUE(w) << c.height;
        for (int k = 0; k < c.height; ++k)
            EXPECT_EQ(get_bmp_color_index(w->image, c.file_rows[k], 0), k + 1) << c.height << " row " << k;
        for (int y = c.height; y < c.height + 5; ++y) EXPECT_EQ(get_bmp_color_index(w->image, y, 0), 0);
        delete_window(w);
    }
}

TEST_F(GifFiles, FramesAreClippedToTheScreen) {
    for (int flags : {0, int(kMirror), int(kFlip)}) {
        Gif gif;
        // The 3 x 3 frame starts at column 2, row 1 of a 3 x 2 screen, so its first pixel alone is
        // visible, at position 5. Mirror moves it to position 3, flip to 2.
        gif.Screen(3, 2, 2).Frame(2, 1, 3, 3).Data({1, 2, 3, 1, 2, 3, 1, 2, 3}, 2).End();
        ImageWindow* w = nullptr;
        std::string out = test::Stdout([&] { w = Read(gif, flags); });
        ASSERT_TRUE(w);
        EXPECT_EQ(out, "") << flags;
        std::vector<int> expected = {0, 0, 0, 0, 0, 1};
        if (flags == kMirror) expected = {0, 0, 0, 1, 0, 0};
        if (flags == kFlip) expected = {0, 0, 1, 0, 0, 0};
        EXPECT_EQ(Indices(w), expected) << flags;
        delete_window(w);
    }
}

TEST_F(GifFiles, AnEmptyFrameDecodesNothing) {
    for (int width : {0, 1}) {
        Gif gif;
        // Width 0 goes with height 1 and width 1 with height 0. The data still holds a pixel,
        // which must not land on the screen.
        gif.Screen(2, 2, 1).Frame(0, 0, width, 1 - width).Data({1}, 1).End();
        ImageWindow* w = Read(gif);
        ASSERT_TRUE(w);
        EXPECT_EQ(Indices(w), (std::vector<int>{0, 0, 0, 0}));
        delete_window(w);
    }
}

TEST_F(GifFiles, ZeroAndHugeScreens) {
    for (int size : {0, 65535}) {
        Gif gif;
        gif.Screen(size, size, 1).Frame(0, 0, 1, 1).Data({1}, 1).End();
        EXPECT_EQ(Read(gif), nullptr) << size;
    }
}

TEST_F(GifFiles, AHugeFrameStopsWhenItsRowsAreDone) {
    // A frame of 65535 x 2 on a 2 x 2 screen: two long rows of one colour.
    std::vector<int> data(65535 * 2, 1);
    Gif gif;
    // Of each row's 65535 pixels two are visible; the rest must still be decoded, or the second
    // row would start at the wrong place.
    gif.Screen(2, 2, 1).Frame(0, 0, 65535, 2).Data(data, 1).End();
    ImageWindow* w = Read(gif);
    ASSERT_TRUE(w);
    EXPECT_EQ(Indices(w), (std::vector<int>{1, 1, 1, 1}));
    delete_window(w);
}

// ---------------------------------------------------------------------------
// The decoder.

TEST_F(GifFiles, AStreamWithoutALeadingClearCode) {
    Gif gif;
    // Code 6 is the first free entry, made from 1 followed by 2, so it yields that pair again; 5
    // is the end code.
    gif.Screen(4, 1, 2).Frame(0, 0, 4, 1).Codes(2, {1, 2, 6, 5}).End();
    ImageWindow* w = Read(gif);
    ASSERT_TRUE(w);
    EXPECT_EQ(Indices(w), (std::vector<int>{1, 2, 1, 2}));
    delete_window(w);
}

TEST_F(GifFiles, TheLastRowIsKeptWithoutAnEndCode) {
    Gif gif;
    gif.Screen(2, 2, 2).Frame(0, 0, 2, 2).Codes(2, {4, 1, 2, 3, 1}).End();
    ImageWindow* w = Read(gif);
    ASSERT_TRUE(w);
    EXPECT_EQ(Indices(w), (std::vector<int>{1, 2, 3, 1}));
    delete_window(w);
}

TEST_F(GifFiles, AFullTableWaitsForAClearCode) {
    // Roots only: every code adds an entry until the table is full, and
    // decoding goes on with the table as it is.
    const int pixels = 4500;
    std::vector<int> codes = {4};
    // Free entries run from 6 to 4095, so 4090 codes after the first fill the table and the last
    // 409 pixels are decoded with it full.
    for (int i = 0; i < pixels; ++i) codes.push_back(i % 4);
    codes.push_back(5);
    Gif gif;
    gif.Screen(pixels / 10, 10, 2).Frame(0, 0, pixels / 10, 10).Codes(2, codes).End();
    ImageWindow* w = Read(gif);
    ASSERT_TRUE(w);
    std::vector<int> got = Indices(w);
    for (int i = 0; i < pixels; ++i) ASSERT_EQ(got[i], i % 4) << i;
    delete_window(w);
}

TEST_F(GifFiles, CodesBeyondTheTableDoNotLoop) {
    // Codes far past the next free entry, over and over.
    std::vector<int> codes = {4, 1};
    for (int i = 0; i < 3000; ++i) codes.push_back(7);
    Gif gif;
    gif.Screen(50, 50, 2).Frame(0, 0, 50, 50).Codes(2, codes).End();
    ImageWindow* w = Read(gif);
    // Either outcome is accepted, as long as the call returns; in an image the first pixel,
    // decoded before the first bad code, must be there.
    if (w) {
        EXPECT_EQ(get_bmp_color_index(w->image, 0, 0), 1);
    }
    delete_window(w);
}

TEST_F(GifFiles, TruncationAtEveryOffset) {
    for (const char* name : {"rgb.gif", "interlaced.gif", "many.gif", "frame.gif"}) {
        std::vector<uint8_t> bytes = test::Bytes(test::Fixture(name));
        // Cuts run from no bytes at all to one byte short of the file. Null or a partial image
        // will do, but a window must be readable in full.
        for (size_t n = 0; n < bytes.size(); ++n) {
            ImageWindow* w = read_gif_data("cut.gif", bytes.data(), n, 0);
            if (w) {
                test::Picture p = test::FromWindow(w);
                EXPECT_TRUE(p.ok);
            }
            delete_window(w);
        }
    }
}

TEST_F(GifFiles, CorruptionAtEveryByte) {
    std::vector<uint8_t> bytes = test::Bytes(test::Fixture("many.gif"));
    for (size_t i = 0; i < bytes.size(); ++i) {
        // 0x2C and 0x21 introduce a frame and an extension, and 0x00 ends a chain of sub-blocks.
        // The test passes if the reader returns with each.
        for (int value : {0x00, 0xFF, 0x2C, 0x21}) {
            std::vector<uint8_t> damaged = bytes;
            damaged[i] = static_cast<uint8_t>(value);
            delete_window(read_gif_data("bad.gif", damaged.data(), damaged.size(), kMirror));
        }
    }
}

// ---------------------------------------------------------------------------
// The writer.

TEST_F(GifFiles, WriteAndReadBack) {
    for (int bits : {1, 2, 3, 4, 8}) {
        const int width = 37, height = 23;
        ImageWindow* w = new_window("w.gif", height, width, bits, initialize_FS_color_map(1 << bits), 0);
        ASSERT_TRUE(w);
        w->image->pixels = new_bmp_image(height, width, bits, 0);
        uint32_t seed = 7;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                seed = seed * 1103515245u + 12345u;
                // The upper bits are taken because the low bits of such a generator repeat after
                // few steps.
                set_bmp_color_index(w->image, y, x, (seed >> 16) % (bits == 8 ? 216 : 1 << bits));
            }
        std::string path = test::Scratch("written" + std::to_string(bits) + ".gif");
        ASSERT_EQ(dump_gif_file(w, path.c_str()), 1);
        std::vector<uint8_t> file = test::Bytes(path);
        EXPECT_EQ(std::string(file.begin(), file.begin() + 6), "GIF87a");
        // 13 bytes of header and screen, 3 for each colour, 10 for the frame's descriptor: for one
        // bit the offset is 13 + 6 + 10 = 29. GIF allows no code size below 2, so a one-bit image
        // is stored with 2.
        EXPECT_EQ(file[13 + 3 * (1 << bits) + 10], bits < 2 ? 2 : bits) << "minimum code size";
        ImageWindow* back = read_gif_file(path.c_str(), 0);
        ASSERT_TRUE(back) << bits;
        test::Picture a = test::FromWindow(w), b = test::FromWindow(back);
        EXPECT_EQ(a.rgb, b.rgb) << bits;
        test::Picture reference;
        if (test::ReferenceDecode(path, &reference)) {
            EXPECT_EQ(a.rgb, reference.rgb) << bits;
        }
        delete_window(back);
        delete_window(w);
    }
}

TEST_F(GifFiles, TheEncoderClearsAFullTable) {
    // Noise fills the table several times over.
    const int width = 300, height = 200;
    // 60000 pixels of noise meet 3838 free entries, 258 to 4095.
    ImageWindow* w = new_window("noise.gif", height, width, 8, initialize_FS_color_map(256), 0);
    w->image->pixels = new_bmp_image(height, width, 8, 0);
    uint32_t seed = 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            set_bmp_color_index(w->image, y, x, (seed >> 16) % 216);
        }
    std::string path = test::Scratch("noise.gif");
    ASSERT_EQ(dump_gif_file(w, path.c_str()), 1);
    ImageWindow* back = read_gif_file(path.c_str(), 0);
    ASSERT_TRUE(back);
    EXPECT_EQ(Indices(back), Indices(w));
    test::Picture reference;
    if (test::ReferenceDecode(path, &reference)) {
        EXPECT_EQ(test::FromWindow(w).rgb, reference.rgb);
    }
    delete_window(back);
    delete_window(w);
    EXPECT_EQ(dump_gif_file(nullptr, path.c_str()), 0);
}

}  // namespace
}  // namespace brennic::imgfile
