// The BMP reader and writer, the header records and the colour estimators.
#include <string>

#include "images/bmp.h"
#include "images/writers.h"
#include "tests/unit/imagetest.h"

namespace brennic::imgfile {
namespace {

using test::ImageTest;
using test::Pixel;

// A bitmap file built field by field; rows are given from the top.
struct BmpLayout {
    int bits = 4;
    int width = 2;
    int height = 2;
    // Given as red, green, blue; MakeBmp turns them round for the file and fills the rest of the
    // table with black.
    std::vector<Pixel> colours = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    // Palette indices, one for each pixel. MakeBmp reads height rows of width values from here, so
    // a test that changes the size must supply rows to match.
    std::vector<std::vector<int>> rows = {{1, 2}, {3, 0}};
    // MakeBmp writes the 40 bytes of the usual fields whatever this says, and fills a longer
    // header up with 0xEE.
    int header = 40;
    int gap = 0;  // bytes between the colour table and the pixels
    bool topDown = false;
    int colorsUsed = 0;
    const char* signature = "BM";
    int compression = 0;
    // These change the header alone; the rows written still follow width and height, so a test can
    // make the header and the data disagree.
    int64_t claimedWidth = 0, claimedHeight = 0;  // when not 0, written instead
    int offset = -1;                              // when not -1, written instead of the real one
};

void Put(std::vector<uint8_t>& out, uint64_t v, int n) {
    // Least significant byte first, as BMP stores its numbers: 0x1234 in two bytes becomes 34 12.
    for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

std::vector<uint8_t> MakeBmp(const BmpLayout& s) {
    const int entries = s.colorsUsed ? s.colorsUsed : 1 << s.bits;
    // Rows are padded to whole groups of four bytes: 3 pixels of 1 bit take (3 + 31) / 32 = 1
    // group, so 4 bytes.
    const int row_bytes = 4 * ((s.width * s.bits + 31) / 32);
    const int offset = 14 + s.header + 4 * entries + s.gap;
    std::vector<uint8_t> out;
    out.push_back(static_cast<uint8_t>(s.signature[0]));
    out.push_back(static_cast<uint8_t>(s.signature[1]));
    Put(out, offset + row_bytes * s.height, 4);
    Put(out, 0, 4);
    Put(out, s.offset >= 0 ? s.offset : offset, 4);
    Put(out, s.header, 4);
    Put(out, static_cast<uint32_t>(s.claimedWidth ? s.claimedWidth : s.width), 4);
    // A negative height marks a file whose rows are stored from the top; -2 is written as FE FF FF
    // FF.
    int64_t h = s.claimedHeight ? s.claimedHeight : (s.topDown ? -s.height : s.height);
    Put(out, static_cast<uint32_t>(h), 4);
    Put(out, 1, 2);
    Put(out, s.bits, 2);
    Put(out, s.compression, 4);
    Put(out, row_bytes * s.height, 4);
    Put(out, 0, 8);
    Put(out, s.colorsUsed, 4);
    Put(out, 0, 4);
    for (int i = 40; i < s.header; ++i) out.push_back(0xEE);
    for (int i = 0; i < entries; ++i) {
        Pixel p = i < static_cast<int>(s.colours.size()) ? s.colours[i] : Pixel{0, 0, 0};
        out.insert(out.end(), {static_cast<uint8_t>(p[2]), static_cast<uint8_t>(p[1]), static_cast<uint8_t>(p[0]), 0});
    }
    for (int i = 0; i < s.gap; ++i) out.push_back(0xAA);
    for (int r = 0; r < s.height; ++r) {
        // A bottom-up file begins with the last row, so stored row 0 of a two-row picture is
        // rows[1].
        const std::vector<int>& row = s.rows[s.topDown ? r : s.height - 1 - r];
        std::vector<uint8_t> bytes(row_bytes, 0);
        for (int x = 0; x < s.width; ++x) {
            int v = row[x];
            // Pixels are packed from the high end of each byte: at 4 bits the row {1, 2} becomes
            // 0x12, at 1 bit {1, 0, 1} becomes 0xA0.
            if (s.bits == 8)
                bytes[x] = static_cast<uint8_t>(v);
            else if (s.bits == 4)
                bytes[x / 2] |= static_cast<uint8_t>(x % 2 ? v : v << 4);
            else
                bytes[x / 8] |= static_cast<uint8_t>(v ? 0x80 >> (x % 8) : 0);
        }
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

ImageWindow* Read(const std::vector<uint8_t>& bytes) { return read_bmp_data("t.bmp", bytes.data(), bytes.size()); }

test::Picture Colours(const std::vector<uint8_t>& bytes) {
    ImageWindow* w = Read(bytes);
    test::Picture p = test::FromWindow(w);
    delete_window(w);
    return p;
}

class BmpFiles : public ImageTest {};

// ---------------------------------------------------------------------------
// Real files.

TEST_F(BmpFiles, FourBits) {
    ImageWindow* w = read_bmp_file(test::Fixture("p4.bmp").c_str());
    ASSERT_TRUE(w);
    EXPECT_EQ(ImageDepth(w), 4);
    test::Picture p = test::FromWindow(w);
    EXPECT_EQ(p.width, 4);
    EXPECT_EQ(p.height, 3);
    EXPECT_EQ(p.At(0, 0), (Pixel{255, 0, 0}));
    EXPECT_EQ(p.At(2, 1), (Pixel{255, 255, 0}));
    EXPECT_EQ(p.At(1, 2), (Pixel{10, 20, 30}));
    EXPECT_EQ(p.At(3, 2), (Pixel{64, 64, 64}));
    delete_window(w);
}

TEST_F(BmpFiles, EightBits) {
    test::Picture p = test::LoadRgb(test::Fixture("p8.bmp"));
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.depth, 8);
    // The fixture's colours follow from the position: at x 3, y 2 the pixel is 96, 128, 159.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(p.At(x, y), (Pixel{x * 32, y * 64, 255 - x * 32})) << x << "," << y;
}

TEST_F(BmpFiles, OneBitMatchesTheReference) {
    test::Picture p = test::LoadRgb(test::Fixture("p1.bmp"));
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.depth, 1);
    test::Picture reference;
    if (!test::ReferenceDecode(test::Fixture("p1.bmp"), &reference)) GTEST_SKIP() << "no reference decoder";
    EXPECT_EQ(p.rgb, reference.rgb);
}

TEST_F(BmpFiles, ThreePixelsWideAtOneBit) {
    BmpLayout s;
    s.bits = 1;
    s.width = 3;
    s.colours = {{10, 20, 30}, {200, 100, 0}};
    s.rows = {{1, 0, 1}, {0, 1, 0}};
    ImageWindow* w = Read(MakeBmp(s));
    ASSERT_TRUE(w);
    // Three bits fill less than one byte, but each row is padded to 4 bytes, so two rows take 8.
    EXPECT_EQ(vsize(w->image->pixels), 2 * 4);
    EXPECT_EQ(PaletteSize(w), 2);
    test::Picture p = test::FromWindow(w);
    EXPECT_EQ(p.At(0, 0), (Pixel{200, 100, 0}));
    EXPECT_EQ(p.At(1, 0), (Pixel{10, 20, 30}));
    EXPECT_EQ(p.At(1, 1), (Pixel{200, 100, 0}));
    delete_window(w);
}

TEST_F(BmpFiles, UnsupportedBitsAreReported) {
    std::string out = test::Stdout([] { EXPECT_FALSE(test::LoadRgb(test::Fixture("rgb24.bmp")).ok); });
    EXPECT_EQ(out, "\nBMP - Image formats of 24 bits per pixel are not supported!");
    for (int bits : {0, 2, 3, 16, 32}) {
        std::vector<uint8_t> bytes = MakeBmp(BmpLayout{});
        // Byte 28 is the low byte of the bit count, 14 bytes into the header that follows the
        // 14-byte file header. The table and the rows remain those of a 4-bit file.
        bytes[28] = static_cast<uint8_t>(bits);
        out = test::Stdout([&] { EXPECT_EQ(Read(bytes), nullptr); });
        EXPECT_EQ(out, "\nBMP - Image formats of " + std::to_string(bits) + " bits per pixel are not supported!");
    }
}

// ---------------------------------------------------------------------------
// Hand-built files.

TEST_F(BmpFiles, ThePixelOffsetIsHonoured) {
    BmpLayout s;
    // The pixels move from byte 118 (14 + 40 + 64) to byte 124, behind six filler bytes; a reader
    // that took them straight after the table would get 0xAA.
    s.gap = 6;
    test::Picture p = Colours(MakeBmp(s));
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.At(0, 0), (Pixel{255, 0, 0}));
    EXPECT_EQ(p.At(1, 0), (Pixel{0, 255, 0}));
    EXPECT_EQ(p.At(0, 1), (Pixel{0, 0, 255}));
    // An offset inside the table means the pixels follow the table.
    s.gap = 0;
    s.offset = 20;
    test::Picture q = Colours(MakeBmp(s));
    ASSERT_TRUE(q.ok);
    EXPECT_EQ(q.At(1, 0), (Pixel{0, 255, 0}));
}

TEST_F(BmpFiles, LongerHeadersShortTablesAndTopDownRows) {
    BmpLayout base;
    const test::Picture expected = Colours(MakeBmp(base));
    ASSERT_TRUE(expected.ok);
    BmpLayout v4 = base;
    v4.header = 108;
    BmpLayout v5 = base;
    v5.header = 124;
    BmpLayout used = base;
    used.colorsUsed = 4;
    BmpLayout down = base;
    down.topDown = true;
    // The four variants describe the same picture as the plain file, so the colours must agree:
    // the extra header bytes are passed over, a table of 4 entries puts the pixels at byte 70, and
    // top-down rows are not turned round.
    for (const BmpLayout& s : {v4, v5, used, down}) {
        test::Picture p = Colours(MakeBmp(s));
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(p.rgb, expected.rgb);
    }
}

TEST_F(BmpFiles, RefusedFiles) {
    struct Case {
        const char* what;
        BmpLayout spec;
    } cases[] = {
        {"signature",
         [] {
             BmpLayout s;
             s.signature = "MB";
             return s;
         }()},
        {"OS/2 header",
         [] {
             BmpLayout s;
             s.header = 12;
             return s;
         }()},
        {"RLE8",
         [] {
             BmpLayout s;
             s.bits = 8;
             // Just the header field asks for run-length encoding; the pixels stay plain, so the
             // refusal has to come from the field.
             s.compression = 1;
             return s;
         }()},
        {"RLE4",
         [] {
             BmpLayout s;
             s.compression = 2;
             return s;
         }()},
        {"width 0",
         [] {
             BmpLayout s;
             // The value is not 0, so MakeBmp picks it, and its low 32 bits, which are what gets
             // written, are 0. A plain 0 would mean the real width.
             s.claimedWidth = 0x100000000LL;
             return s;
         }()},
        {"negative width",
         [] {
             BmpLayout s;
             // Read as a signed 32-bit number this is -1.
             s.claimedWidth = 0xFFFFFFFFLL;
             return s;
         }()},
        {"most negative height",
         [] {
             BmpLayout s;
             // As a signed 32-bit number this is -2147483648, which has no positive counterpart in
             // that type, so it cannot be negated there as other top-down heights can.
             s.claimedHeight = 0x80000000LL;
             return s;
         }()},
        {"huge size",
         [] {
             BmpLayout s;
             // At 4 bits a row takes 50000 bytes and the whole picture 5000000000, more than 32
             // bits can hold.
             s.claimedWidth = 100000;
             s.claimedHeight = 100000;
             return s;
         }()},
        {"more than the data",
         [] {
             BmpLayout s;
             // Three rows of 4 bytes are claimed but two are written: 12 bytes against 8.
             s.claimedHeight = 3;
             return s;
         }()},
        {"too many colours",
         [] {
             BmpLayout s;
             s.bits = 1;
             s.rows = {{1, 0}, {0, 1}};
             s.colorsUsed = 3;
             return s;
         }()},
        {"offset past the end",
         [] {
             BmpLayout s;
             // The whole file has 118 + 8 = 126 bytes.
             s.offset = 5000;
             return s;
         }()},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = MakeBmp(c.spec);
        ImageWindow* w = nullptr;
        test::Stdout([&] { w = Read(bytes); });
        EXPECT_EQ(w, nullptr) << c.what;
        delete_window(w);
    }
    std::vector<uint8_t> rle = test::Bytes(test::Fixture("rle8.bmp"));
    EXPECT_EQ(Read(rle), nullptr);
}

TEST_F(BmpFiles, TruncationAtEveryOffset) {
    for (const char* name : {"p1.bmp", "p4.bmp", "p8.bmp"}) {
        std::vector<uint8_t> bytes = test::Bytes(test::Fixture(name));
        // Each shorter length is tried, from no bytes at all to one byte missing. This needs
        // fixtures that end with their last pixel byte, since spare bytes after it could be cut
        // without losing any of the picture.
        for (size_t n = 0; n < bytes.size(); ++n)
            EXPECT_EQ(read_bmp_data("cut.bmp", bytes.data(), n), nullptr) << name << " " << n;
        ImageWindow* whole = read_bmp_data("whole.bmp", bytes.data(), bytes.size());
        EXPECT_TRUE(whole) << name;
        delete_window(whole);
    }
}

TEST_F(BmpFiles, CorruptionAtEveryByte) {
    std::vector<uint8_t> bytes = test::Bytes(test::Fixture("p4.bmp"));
    // The 54 bytes are the file header of 14 and the info header of 40. A changed byte may or may
    // not make the reader refuse the file; both are accepted, but a window that does come back
    // must be readable.
    for (size_t i = 0; i < 54; ++i) {
        for (int value : {0x00, 0x7F, 0x80, 0xFF}) {
            std::vector<uint8_t> damaged = bytes;
            damaged[i] = static_cast<uint8_t>(value);
            ImageWindow* w = nullptr;
            test::Stdout([&] { w = Read(damaged); });
            if (w) {
                EXPECT_TRUE(test::FromWindow(w).ok);
            }
            delete_window(w);
        }
    }
}

// ---------------------------------------------------------------------------
// Writing.

// A window of the given bits with a recognisable palette and pattern.
ImageWindow* Pattern(int width, int height, int bits) {
    const int entries = 1 << bits;
    auto* palette = static_cast<PaletteEntry*>(vmalloc(sizeof(PaletteEntry) * entries));
    // Both i and 255 - i differ for every index, so no two indices share a colour and comparing
    // colours also compares indices. i * 7 wraps round above 255.
    for (int i = 0; i < entries; ++i)
        palette[i] =
            PaletteEntry{0, static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i)};
    // new_window and new_bmp_image take the height before the width, and set_bmp_color_index the
    // row before the column, the other way round from Picture's At. The caller deletes the window.
    ImageWindow* w = new_window("pattern", height, width, bits, palette, 0);
    w->image->pixels = new_bmp_image(height, width, bits, 0);
    // At a width of 300 the left half of each row is one run of 150 equal pixels, while the right
    // half changes from pixel to pixel.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Long runs, short spans and single pixels.
            int v = x < width / 2 ? (y % entries) : ((x * 3 + y) % entries);
            // The last pixel breaks the pattern, so a writer that drops or repeats the end of a
            // row shows up.
            if (x == width - 1) v = (v + 1) % entries;
            set_bmp_color_index(w->image, y, x, v);
        }
    return w;
}

// The pixels of a run-length encoded bitmap (bottom row first), decoded here.
bool DecodeRle(const std::vector<uint8_t>& file, test::Picture* out) {
    auto u32 = [&](size_t at) {
        return uint32_t(file[at]) | uint32_t(file[at + 1]) << 8 | uint32_t(file[at + 2]) << 16 |
               uint32_t(file[at + 3]) << 24;
    };
    const int width = static_cast<int>(u32(18)), height = static_cast<int>(u32(22));
    const int bits = file[28], compression = static_cast<int>(u32(30));
    const size_t table = 54, offset = u32(10);
    std::vector<int> indices(size_t(width) * height, 0);
    size_t p = offset;
    int x = 0, y = 0;  // y counts stored rows
    // Pixels outside the picture are dropped, yet x still counts on. Stored row 0 is the bottom
    // one, so it lands in row height - 1.
    auto put = [&](int v) {
        if (x < width && y < height) indices[size_t(height - 1 - y) * width + x] = v;
        ++x;
    };
    while (p + 1 < file.size()) {
        int count = file[p], value = file[p + 1];
        p += 2;
        if (count > 0) {
            // In the 4-bit form a run alternates between the two halves of the value: count 5 with
            // 0x12 gives 1 2 1 2 1.
            for (int i = 0; i < count; ++i) put(compression == 2 ? (i % 2 ? value & 15 : value >> 4) : value);
        } else if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            // A jump to another position is not decoded and counts as failure, so this decoder
            // suits files written without jumps.
            return false;
        } else {
            // Literal pixels are padded to an even number of bytes: 5 pixels take 3 bytes plus 1
            // in the 4-bit form, and 5 plus 1 in the 8-bit form.
            size_t bytes = compression == 2 ? (value + 1) / 2 : value;
            for (int i = 0; i < value; ++i)
                put(compression == 2 ? (i % 2 ? file[p + i / 2] & 15 : file[p + i / 2] >> 4) : file[p + i]);
            p += bytes + (bytes & 1);
        }
    }
    out->ok = true;
    out->width = width;
    out->height = height;
    out->depth = bits;
    out->rgb.clear();
    for (int v : indices) {
        const uint8_t* e = &file[table + 4 * v];
        out->rgb.insert(out->rgb.end(), {e[2], e[1], e[0]});
    }
    return true;
}

TEST_F(BmpFiles, WriteAndReadBack) {
    // The reader refuses 2 and 3 bits, so reading these back shows that the writer stored them at
    // a depth it accepts. A width of 13 gives padded rows at each depth.
    for (int bits : {1, 2, 3, 4, 8}) {
        ImageWindow* w = Pattern(13, 5, bits);
        std::string path = test::Scratch("plain" + std::to_string(bits) + ".bmp");
        ASSERT_EQ(dump_bmp_file(w, path.c_str(), 0), 1);
        test::Picture original = test::FromWindow(w);
        test::Picture back = test::LoadRgb(path);
        ASSERT_TRUE(back.ok) << bits;
        EXPECT_EQ(back.rgb, original.rgb) << bits;
        test::Picture reference;
        if (test::ReferenceDecode(path, &reference)) {
            EXPECT_EQ(reference.rgb, original.rgb) << bits;
        }
        delete_window(w);
    }
}

TEST_F(BmpFiles, RunLengthEncodingByBits) {
    struct Case {
        // Windows of 2, 3 and 4 bits get the 4-bit form (2), those of 5 and 8 bits the 8-bit form
        // (1), and 1 bit stays uncompressed (0) even though encoding is asked for.
        int bits, compression;
    } cases[] = {{8, 1}, {5, 1}, {4, 2}, {2, 2}, {3, 2}, {1, 0}};
    for (const Case& c : cases) {
        ImageWindow* w = Pattern(300, 4, c.bits);  // rows longer than one run
        std::string path = test::Scratch("rle" + std::to_string(c.bits) + ".bmp");
        ASSERT_EQ(dump_bmp_file(w, path.c_str(), 1), 1);
        std::vector<uint8_t> file = test::Bytes(path);
        EXPECT_EQ(file[30], c.compression) << c.bits;
        test::Picture original = test::FromWindow(w);
        if (c.compression) {
            test::Picture decoded;
            ASSERT_TRUE(DecodeRle(file, &decoded)) << c.bits;
            EXPECT_EQ(decoded.rgb, original.rgb) << c.bits;
            EXPECT_EQ(file.back(), 1);
            EXPECT_EQ(file[file.size() - 2], 0);
        }
        test::Picture reference;
        if (test::ReferenceDecode(path, &reference)) {
            EXPECT_EQ(reference.rgb, original.rgb) << c.bits;
        }
        delete_window(w);
    }
}

TEST_F(BmpFiles, WritersRefuseWhatTheyCannotWrite) {
    ImageWindow* w = Pattern(2, 2, 4);
    EXPECT_EQ(dump_bmp_file(w, test::Scratch("no/such/folder/x.bmp").c_str(), 0), 0);
    EXPECT_EQ(dump_bmp_file(nullptr, test::Scratch("x.bmp").c_str(), 0), 0);
    PictureFile* picture = new_picture("p", 2, 2, 4, nullptr, nullptr, nullptr, 0, nullptr, 0);
    ImageStream* stream = open_a_stream(nullptr, nullptr, nullptr, nullptr, picture);
    std::string path = test::Scratch("missing/out.bmp");
    std::string out = test::Stdout([&] { EXPECT_EQ(write_bit_map_file(path.c_str(), stream), 0); });
    EXPECT_EQ(out, "\nBMP.C - Unable to open \"" + path + "\" for output!\n");
    close_a_stream(stream);
    delete_picture(picture);
    delete_window(w);
}

TEST_F(BmpFiles, WriteBitMapFileUsesTheStandardMap) {
    PictureFile* picture = new_picture("p", 5, 3, 4, initialize_FS_color_map(16), nullptr, nullptr, 0, nullptr, 0);
    picture->window->image->pixels = new_bmp_image(3, 5, 4, 0);
    // Index 12 is red in the standard map; the other pixels keep index 0, which is black.
    set_bmp_color_index(picture->window->image, 0, 0, 12);
    ImageStream* stream = open_a_stream(nullptr, nullptr, nullptr, nullptr, picture);
    std::string path = test::Scratch("bitmap.bmp");
    EXPECT_EQ(write_bit_map_file(path.c_str(), stream), 1);
    test::Picture p = test::LoadRgb(path);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.At(0, 0), (Pixel{255, 0, 0}));
    EXPECT_EQ(p.At(1, 0), (Pixel{0, 0, 0}));
    close_a_stream(stream);
    delete_picture(picture);
}

// ---------------------------------------------------------------------------
// Records and helpers.

TEST_F(BmpFiles, HeaderRecords) {
    // new_bit_map takes the height first and create_bit_map_file_header the width first, so both
    // describe a picture 5 wide and 3 high. The 2 bits are stored as 4: 5 pixels fill 4 bytes,
    // times 3 rows is 12.
    BmpInfoHeader* info = new_bit_map(3, 5, 1, 2);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->size, 40u);
    EXPECT_EQ(info->bits, 4);
    EXPECT_EQ(info->imageSize, 12u);
    EXPECT_EQ(info->colorsUsed, 16u);
    EXPECT_EQ(BitMapTable(info)[9].blue, 255);
    BmpFileHeader* file = create_bit_map_file_header(5, 3, 1, 8);
    EXPECT_EQ(file->offset, 256u * 4 + 54);
    // Five pixels of 8 bits are padded to 8 bytes, and three rows make the 24.
    EXPECT_EQ(file->fileSize, 256u * 4 + 54 + 24);
    BmpInfoHeader* copy = CopyDibHeader(info);
    EXPECT_EQ(vsize(copy), 40 + 16 * 4);
    EXPECT_EQ(DIB_image_offset(copy), reinterpret_cast<const uint8_t*>(copy) + 40 + 64);
    copy->bits = 16;  // no colour table for 16 bits
    BmpInfoHeader* sixteen = CopyDibHeader(copy);
    EXPECT_EQ(vsize(sixteen), 40);
    EXPECT_EQ(DIB_image_offset(sixteen), reinterpret_cast<const uint8_t*>(sixteen) + 40);
    EXPECT_EQ(new_bit_map(0, 5, 1, 8), nullptr);
    EXPECT_EQ(new_bit_map(5, 5, 1, 0), nullptr);
    for (void* block :
         {static_cast<void*>(info), static_cast<void*>(file), static_cast<void*>(copy), static_cast<void*>(sixteen)})
        vfree(block);
}

TEST_F(BmpFiles, ScanLines) {
    ImageWindow* w = Pattern(6, 2, 8);
    const uint8_t in[6] = {9, 8, 7, 6, 5, 4};
    EXPECT_EQ(write_bmp_scan_line(w->image, 1, in, 6), 6);
    uint8_t out[6] = {};
    EXPECT_EQ(get_bmp_scan_line(w, 1, 0, out, 6), 6);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 6), std::vector<uint8_t>(in, in + 6));
    delete_window(w);
}

TEST(BmpEstimators, Values) {
    EXPECT_EQ(standard_color(100, 100, 100), 7);
    EXPECT_EQ(standard_color(200, 0, 100), 5);
    EXPECT_EQ(standard_color(30, 30, 30), 0);
    // The greys climb through 0, 7, 8 and 15 with their brightness.
    EXPECT_EQ(standard_color(150, 150, 150), 8);
    EXPECT_EQ(standard_color(250, 250, 250), 15);
    EXPECT_EQ(standard_color(255, 255, 0), 14);
    EXPECT_EQ(standard_color(0, 100, 200), 11);
    EXPECT_EQ(monochrome(128, 128, 128), 1);
    EXPECT_EQ(monochrome(127, 127, 127), 0);
    EXPECT_EQ(cga_palette(255, 0, 0), 2);
    EXPECT_EQ(solid_colors(200, 10, 130), 5);
    EXPECT_EQ(vga_palette(0, 0, 200), 9);
    // The index counts six steps for each colour part: 5 * 36 + 5 * 6 + 5 = 215.
    EXPECT_EQ(color_index(255, 255, 255), 215);
    ImageColor c{1, 0, 1};
    EXPECT_EQ(standard_VGA_color(&c, 3), 5);
    EXPECT_EQ(standard_VGA_color(&c, 6), 0);
    EXPECT_EQ(display_color_estimator(5), nullptr);
    EXPECT_EQ(display_color_estimator(9), nullptr);
}

TEST(BmpEstimators, InputsOutsideTheBytesAreClamped) {
    // 510 and 300 count as 255, which is step 5, and -255 counts as 0.
    EXPECT_EQ(color_index(510, -255, 300), 5 * 36 + 0 + 5);
    EXPECT_EQ(color_index(-255, -255, -255), 0);
    EXPECT_EQ(standard_color(-40, 600, -1), standard_color(0, 255, 0));
    EXPECT_EQ(monochrome(-255, -255, -255), 0);
    for (int v = -255; v <= 510; v += 15) {
        int i = color_index(v, v, v);
        EXPECT_GE(i, 0);
        EXPECT_LE(i, 215);
        EXPECT_LT(cga_palette(v, 0, v), 4);
        EXPECT_LT(vga_palette(v, v / 2, 0), 16);
    }
}

}  // namespace
}  // namespace brennic::imgfile
