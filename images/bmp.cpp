// Windows bitmap files: reading 1-, 4- and 8-bit uncompressed files, writing
// palette images plain or run-length encoded, and the colour estimators.
#include "images/bmp.h"

#include <algorithm>
#include <cstring>

#include "images/writers.h"

namespace brennic::imgfile {

namespace {

// The 64-bit result keeps a four-byte value of 0xFFFFFFFF apart from the -1 that reports the end.
// Bytes 36 04 00 00 give 0x36 | 0x04 << 8 = 1078.
int64_t read_bytes(ImageStream* file, int n) {  // little-endian; -1 at the end
    int64_t value = 0;
    for (int i = 0; i < n; ++i) {
        int c = read_from_stream(file);
        if (c < 0) return -1;
        value |= int64_t(c) << (8 * i);
    }
    return value;
}

// The index a stored nibble or byte stands for, by bits per pixel: the
// palette entry a bitmap reader will use for that stored value.
int StoredValueIndex(int bits, int value) {
    // At 2 bits a pixel is stored as a nibble, and only 3, 5 and 15 stand for colours 1, 2 and 3;
    // every other nibble falls back to 0. At 3 bits the nibbles 8 to 15 also fall back to 0.
    // BmpFilePalette uses this mapping to fill a colour table that has more slots than the window
    // has colours.
    switch (bits) {
        case 2: return value == 3 ? 1 : value == 5 ? 2 : value == 15 ? 3 : 0;
        case 3: return value < 8 ? value : 0;
        case 1:
        case 4:
        case 8: return value;
        default: return 0;
    }
}

// Returns a null window so that the reader can report the depth and leave in one statement.
ImageWindow* Unsupported(int bits) {
    printf("\nBMP - Image formats of %d bits per pixel are not supported!", bits);
    fflush(stdout);
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Reading.

bool read_bmp_file_header(ImageStream* file, BmpFileHeader* header) {
    // All values are gathered before the header is touched, so a short file leaves the caller's
    // record unchanged. Reading field by field also keeps the 14-byte file layout independent of
    // any padding in the struct.
    int64_t v[5];
    const int sizes[] = {1, 1, 4, 2, 2};
    for (int i = 0; i < 5; ++i)
        if ((v[i] = read_bytes(file, sizes[i])) < 0) return false;
    int64_t offset = read_bytes(file, 4);
    if (offset < 0) return false;
    header->signature[0] = static_cast<char>(v[0]);
    header->signature[1] = static_cast<char>(v[1]);
    header->fileSize = static_cast<uint32_t>(v[2]);
    header->reserved1 = static_cast<uint16_t>(v[3]);
    header->reserved2 = static_cast<uint16_t>(v[4]);
    header->offset = static_cast<uint32_t>(offset);
    return true;
}

bool read_bmp_info_header(ImageStream* file, BmpInfoHeader* header) {
    const int sizes[] = {4, 4, 4, 2, 2, 4, 4, 4, 4, 4, 4};
    int64_t v[11];
    for (int i = 0; i < 11; ++i)
        if ((v[i] = read_bytes(file, sizes[i])) < 0) return false;
    header->size = static_cast<uint32_t>(v[0]);
    // Going through uint32_t turns the stored bit pattern back into a signed number: 0xFFFFFFFF
    // becomes -1. The sign of the height matters later, because read_bmp_data takes a negative one
    // as top-down row order.
    header->width = static_cast<int32_t>(static_cast<uint32_t>(v[1]));
    header->height = static_cast<int32_t>(static_cast<uint32_t>(v[2]));
    header->planes = static_cast<uint16_t>(v[3]);
    header->bits = static_cast<uint16_t>(v[4]);
    header->compression = static_cast<uint32_t>(v[5]);
    header->imageSize = static_cast<uint32_t>(v[6]);
    header->xResolution = static_cast<int32_t>(static_cast<uint32_t>(v[7]));
    header->yResolution = static_cast<int32_t>(static_cast<uint32_t>(v[8]));
    header->colorsUsed = static_cast<uint32_t>(v[9]);
    header->colorsImportant = static_cast<uint32_t>(v[10]);
    return true;
}

// The caller owns the returned block and releases it with vfree. A count outside 1..256 gives null
// before anything is read.
PaletteEntry* read_color_table(ImageStream* file, int count) {
    if (count <= 0 || count > 256) return nullptr;
    auto* table = static_cast<PaletteEntry*>(vmalloc(sizeof(PaletteEntry) * count));
    if (!table) return nullptr;
    for (int i = 0; i < count; ++i) {
        int b = read_from_stream(file), g = read_from_stream(file), r = read_from_stream(file),
            reserved = read_from_stream(file);
        // Only the last of the four reads is tested, which relies on a stream that ended earlier
        // in the entry still reporting the end here.
        if (reserved < 0) {
            vfree(table);
            return nullptr;
        }
        // The file order is blue, green, red, reserved, while PaletteEntry starts with the
        // reserved byte, so entries cannot be copied as raw bytes. write_bmp_palette does the
        // opposite reordering.
        table[i] = PaletteEntry{static_cast<uint8_t>(reserved), static_cast<uint8_t>(b), static_cast<uint8_t>(g),
                                static_cast<uint8_t>(r)};
    }
    return table;
}

// Headers and colour table are read through a stream over the data, and the pixels are then copied
// straight from the buffer. Each size taken from the file is checked against the buffer before it
// is used. Returns null on failure; the data itself stays with the caller.
ImageWindow* read_bmp_data(const char* name, const uint8_t* data, size_t size) {
    if (!data || size == 0) return nullptr;
    MemoryCursor cursor{data, size, 0};
    ImageStream* file = open_memory_stream(&cursor);
    if (!file) return nullptr;
    BmpFileHeader fh;
    BmpInfoHeader ih;
    bool headers = read_bmp_file_header(file, &fh) && read_bmp_info_header(file, &ih);
    if (!headers || fh.signature[0] != 'B' || fh.signature[1] != 'M' || ih.size < kBmpInfoHeaderBytes) {
        close_a_stream(file);
        return nullptr;
    }
    // The depth is tested before the compression, so an unsupported depth prints its message while
    // a compressed file of a supported depth gives null silently.
    if (ih.bits != 1 && ih.bits != 4 && ih.bits != 8) {
        close_a_stream(file);
        return Unsupported(ih.bits);
    }
    if (ih.compression != 0) {  // run-length encoded files are not read
        close_a_stream(file);
        return nullptr;
    }
    const int bits = ih.bits;
    const int64_t width = ih.width;
    const bool top_down = ih.height < 0;
    // Widening before the negation matters for the lowest 32-bit height, whose positive
    // counterpart does not fit in int32_t.
    const int64_t height = top_down ? -int64_t(ih.height) : ih.height;
    const int entries = 1 << bits;
    // A colour count of zero stands for a full table, 2^bits entries.
    const int64_t used = ih.colorsUsed ? ih.colorsUsed : entries;
    // The table is located by the header size the file states, not by the 40 bytes read above, so
    // the extra fields of a longer header are stepped over. A 40-byte header with 16 colours gives
    // a table from 54 to 118.
    const int64_t table_start = kBmpFileHeaderBytes + int64_t(ih.size);
    const int64_t table_end = table_start + 4 * used;
    // These limits must hold before the steps below: they keep the narrowing casts of width,
    // height and used in range, and used <= entries keeps the palette copy inside its block.
    if (!SizeAllowed(width, height) || used > entries || table_end > int64_t(size)) {
        close_a_stream(file);
        return nullptr;
    }
    // Moving the cursor directly repositions the open stream, since the stream reads through this
    // cursor.
    cursor.position = static_cast<size_t>(table_start);
    PaletteEntry* table = read_color_table(file, static_cast<int>(used));
    close_a_stream(file);
    if (!table) return nullptr;
    // The pixels follow the table, or start at the offset when that leaves a gap.
    const int64_t pixel_start = fh.offset > table_end ? int64_t(fh.offset) : table_end;
    const int row_bytes = bmp_row_bytes(static_cast<int>(width), bits);
    const int64_t pixel_bytes = int64_t(row_bytes) * height;
    auto* palette = static_cast<PaletteEntry*>(vmalloc(sizeof(PaletteEntry) * entries));
    // The window is created only when the whole pixel array lies inside the buffer; the row copies
    // below have no further check and depend on this one.
    ImageWindow* window = pixel_start + pixel_bytes <= int64_t(size)
                              ? new_file_window(name, static_cast<int>(height), static_cast<int>(width), bits)
                              : nullptr;
    if (!window || !palette) {
        vfree(table);
        vfree(palette);
        delete_window(window);
        return nullptr;
    }
    // A file may carry fewer colours than its depth allows. Clearing the full palette first means
    // that pixels using an index past the table get a zeroed entry instead of uninitialised
    // memory.
    memset(palette, 0, sizeof(PaletteEntry) * entries);
    memcpy(palette, table, sizeof(PaletteEntry) * used);
    vfree(table);
    // From here the palette belongs to the window, so the failure path below deletes only the
    // window.
    window->palette = palette;
    DisplayImage* image = window->image;
    if (!(image->pixels = new_bmp_image(image->height, image->width, bits, 0))) {
        delete_window(window);
        return nullptr;
    }
    const uint8_t* pixels = data + pixel_start;
    // Images are held bottom row first, as in an ordinary bitmap, so such a file is copied in one
    // block. A top-down file is reversed row by row: with a height of 3, file row 0 goes to stored
    // row 2 and file row 2 to stored row 0.
    if (!top_down) {
        memcpy(image->pixels, pixels, static_cast<size_t>(pixel_bytes));
    } else {
        for (int64_t row = 0; row < height; ++row)
            memcpy(image->pixels + (height - row - 1) * row_bytes, pixels + row * row_bytes, row_bytes);
    }
    return window;
}

void ReportMissingBmp(const char* name) {
    // A null name is printed as an empty one, because passing null to %s is undefined. The \a
    // sounds the terminal bell.
    printf("\nBMP - File \"%s\" not found!\a\n", name ? name : "");
    fflush(stdout);
}

ImageWindow* read_bmp_file(const char* name) {
    std::vector<uint8_t> bytes;
    // The message covers only a file that cannot be loaded. One that loads but is not an
    // acceptable bitmap gets its null from read_bmp_data.
    if (!ReadWholeFile(name, bytes)) {
        ReportMissingBmp(name);
        return nullptr;
    }
    return read_bmp_data(name, bytes.data(), bytes.size());
}

// ---------------------------------------------------------------------------
// Header records.

BmpInfoHeader* new_bit_map(int height, int width, int planes, int bits) {
    if (bits < 1 || bits > 8 || !SizeAllowed(width, height)) return nullptr;
    // The header describes the depth used in the file, not the depth asked for: images of 2 to 4
    // bits are stored as nibbles, so they get 16 entries.
    const int stored = bmp_formats[bits - 1];
    const int entries = 1 << stored;
    auto* header = static_cast<BmpInfoHeader*>(vmalloc(sizeof(BmpInfoHeader) + sizeof(PaletteEntry) * entries));
    PaletteEntry* map = initialize_FS_color_map(entries);
    if (!header || !map) {
        vfree(header);
        vfree(map);
        return nullptr;
    }
    // The product is formed in 64 bits and narrowed only when it goes into the header field.
    int64_t image_size = int64_t(bmp_row_bytes(width, stored)) * height * planes;
    *header = BmpInfoHeader{40,
                            width,
                            height,
                            static_cast<uint16_t>(planes),
                            static_cast<uint16_t>(stored),
                            0,
                            static_cast<uint32_t>(image_size),
                            0,
                            0,
                            static_cast<uint32_t>(entries),
                            static_cast<uint32_t>(entries)};
    // The table goes directly behind the header in the same block, which is where BitMapTable
    // looks for it. The separate map is then no longer needed.
    memcpy(BitMapTable(header), map, sizeof(PaletteEntry) * entries);
    vfree(map);
    return header;
}

// Releases the colour table too, as both share one block.
void delete_bit_map(BmpInfoHeader* header) { vfree(header); }

// Valid only for a header with its table directly behind it, as new_bit_map and CopyDibHeader lay
// it out; a lone BmpInfoHeader has nothing there to point at.
PaletteEntry* BitMapTable(BmpInfoHeader* header) { return reinterpret_cast<PaletteEntry*>(header + 1); }

BmpFileHeader* create_bit_map_file_header(int width, int height, int planes, int bits) {
    if (bits < 1 || bits > 8 || !SizeAllowed(width, height)) return nullptr;
    auto* header = static_cast<BmpFileHeader*>(vmalloc(sizeof(BmpFileHeader)));
    if (!header) return nullptr;
    const int stored = bmp_formats[bits - 1];
    // Pixels start after both headers and a full colour table of four bytes per entry. For nibbles
    // that is 16 * 4 + 14 + 40 = 118, for bytes 256 * 4 + 54 = 1078. The sizes assume an
    // uncompressed image; dump_bmp_file corrects the file size after encoding.
    uint32_t offset = (1u << stored) * 4 + kBmpFileHeaderBytes + kBmpInfoHeaderBytes;
    int64_t image_size = int64_t(bmp_row_bytes(width, stored)) * height * planes;
    *header = BmpFileHeader{{'B', 'M'}, static_cast<uint32_t>(image_size + offset), 0, 0, offset};
    return header;
}

void destroy_bit_map_file_header(BmpFileHeader* header) { vfree(header); }

// ---------------------------------------------------------------------------
// Writing.

int write_bytes(ImageStream* stream, uint32_t value, int n) {
    // Lowest byte first, the counterpart of read_bytes: 1078 in four bytes goes out as 36 04 00
    // 00. A failure part way leaves the earlier bytes written.
    for (int i = 0; i < n; ++i)
        if (write_to_stream(static_cast<int>((value >> (8 * i)) & 0xFF), stream) < 0) return -1;
    return n;
}

int write_bmp_file_header(ImageStream* stream, const BmpFileHeader* h) {
    // Fields are written one at a time because the struct in memory can hold padding after the two
    // signature bytes, which the 14-byte file record lacks. The && chain stops at the first
    // failure.
    bool ok = write_bytes(stream, static_cast<uint8_t>(h->signature[0]), 1) > 0 &&
              write_bytes(stream, static_cast<uint8_t>(h->signature[1]), 1) > 0 &&
              write_bytes(stream, h->fileSize, 4) > 0 && write_bytes(stream, h->reserved1, 2) > 0 &&
              write_bytes(stream, h->reserved2, 2) > 0 && write_bytes(stream, h->offset, 4) > 0;
    return ok ? kBmpFileHeaderBytes : -1;
}

int write_bmp_header(ImageStream* stream, const BmpInfoHeader* h) {
    // The order and the sizes below must stay in step with read_bmp_info_header, since the two
    // arrays are matched only by position.
    const uint32_t values[] = {h->size,
                               static_cast<uint32_t>(h->width),
                               static_cast<uint32_t>(h->height),
                               h->planes,
                               h->bits,
                               h->compression,
                               h->imageSize,
                               static_cast<uint32_t>(h->xResolution),
                               static_cast<uint32_t>(h->yResolution),
                               h->colorsUsed,
                               h->colorsImportant};
    const int sizes[] = {4, 4, 4, 2, 2, 4, 4, 4, 4, 4, 4};
    for (int i = 0; i < 11; ++i)
        if (write_bytes(stream, values[i], sizes[i]) < 0) return -1;
    return kBmpInfoHeaderBytes;
}

int write_bmp_palette(ImageStream* stream, const PaletteEntry* palette, int count) {
    for (int i = 0; i < count; ++i) {
        const PaletteEntry& e = palette[i];
        if (write_bytes(stream, e.blue, 1) < 0 || write_bytes(stream, e.green, 1) < 0 ||
            write_bytes(stream, e.red, 1) < 0 || write_bytes(stream, e.flag, 1) < 0)
            return -1;
    }
    return 4 * count;
}

int write_bmp_image(ImageStream* stream, const uint8_t* bytes, int count) {
    for (int i = 0; i < count; ++i)
        if (write_to_stream(bytes[i], stream) < 0) return -1;
    return count;
}

namespace {

// Runs of at most 255 equal indices from position i.
int RunLength(const std::vector<int>& row, size_t i) {
    // The limit of 255 is the largest count that fits the single count byte of a run.
    size_t j = i + 1;
    while (j < row.size() && row[j] == row[i] && j - i < 255) ++j;
    return static_cast<int>(j - i);
}

// Appends one row as a mix of runs (count, value) and literal spans (0, count, values), closed by
// the end-of-line pair 0 0. As bytes, the row 7 7 7 7 1 2 3 becomes 04 07, 00 03 01 02 03 with a
// 00 pad, then 00 00. As nibbles it becomes 04 77, 00 03 12 30, then 00 00.
void EncodeRow(const std::vector<int>& row, bool four, std::vector<uint8_t>& out) {
    // Counts are in pixels in both modes. A nibble run alternates between the two halves of its
    // value byte, so the index is put in both: four pixels of 5 give 04 55.
    auto run = [&](int count, int index) {
        out.push_back(static_cast<uint8_t>(count));
        out.push_back(static_cast<uint8_t>(four ? (index & 15) << 4 | (index & 15) : index));
    };
    size_t i = 0;
    while (i < row.size()) {
        int r = RunLength(row, i);
        if (r >= 3) {
            run(r, row[i]);
            i += r;
            continue;
        }
        // A span of indices that do not repeat three times, at most 255.
        size_t j = i;
        while (j < row.size() && j - i < 255) {
            int r2 = RunLength(row, j);
            if (r2 >= 3) break;
            // Here r2 is 1 or 2, so a pair is taken whole unless it would pass the limit. With 254
            // pixels collected only the first of a pair is added, and the next turn of the outer
            // loop starts at the second.
            j += std::min<size_t>(r2, 255 - (j - i));
        }
        size_t n = j - i;
        if (n < 3) {  // spans of 1 or 2 would read as escapes: write runs
            // A span of two may be a pair or two different values: 5 5 becomes the single run 02
            // 05, while 5 6 becomes 01 05 01 06.
            for (size_t k = i; k < j;) {
                int r3 = std::min<int>(RunLength(row, k), static_cast<int>(j - k));
                run(r3, row[k]);
                k += r3;
            }
        } else {
            out.push_back(0);
            out.push_back(static_cast<uint8_t>(n));
            // Counts data bytes, not pixels, because the padding depends on them. Five nibble
            // pixels take three bytes and need a pad; five byte pixels take five and need one too.
            size_t bytes = 0;
            if (four) {
                for (size_t k = i; k < j; k += 2, ++bytes)
                    out.push_back(static_cast<uint8_t>((row[k] & 15) << 4 | (k + 1 < j ? row[k + 1] & 15 : 0)));
            } else {
                for (size_t k = i; k < j; ++k, ++bytes) out.push_back(static_cast<uint8_t>(row[k]));
            }
            if (bytes & 1) out.push_back(0);  // spans end on a 16-bit boundary
        }
        i = j;
    }
    out.push_back(0);
    out.push_back(0);
}

// The stored value of every pixel of a stored row: nibble or byte.
std::vector<int> StoredRow(const DisplayImage* image, int stored_row) {
    const int stored = bmp_formats[image->bits - 1];
    const uint8_t* bytes = image->pixels + int64_t(stored_row) * bmp_row_bytes(image->width, image->bits);
    std::vector<int> row(image->width);
    for (int x = 0; x < image->width; ++x) {
        if (stored == 8)
            row[x] = bytes[x];
        else if (stored == 4)
            row[x] = (x & 1) ? bytes[x >> 1] & 15 : bytes[x >> 1] >> 4;
        else
            row[x] = (bytes[x >> 3] >> (7 - (x & 7))) & 1;
    }
    return row;
}

}  // namespace

std::vector<uint8_t> EncodeBmpRle(const DisplayImage* image, int compression) {
    std::vector<uint8_t> out;
    if (!image || !image->pixels) return out;
    for (int r = 0; r < image->height; ++r) EncodeRow(StoredRow(image, r), compression == 2, out);
    // Each row has closed with 0 0. Dropping the final pair and adding 0 1 replaces the last
    // end-of-line with the end-of-bitmap mark.
    if (out.size() >= 2) out.resize(out.size() - 2);  // the last row ends with the bitmap
    out.push_back(0);
    out.push_back(1);
    return out;
}

int dump_bmp_file(const ImageWindow* window, const char* name, int compression) {
    if (!window || !window->image || !window->image->pixels || !name) return 0;
    const DisplayImage* image = window->image;
    const int stored = bmp_formats[image->bits - 1];
    // The method doubles as the compression code of the header: 0 plain, 1 for bytes, 2 for
    // nibbles. One-bit images stay plain whatever the caller asks for.
    const int method = !compression || stored == 1 ? 0 : stored == 8 ? 1 : 2;
    BmpInfoHeader* info = new_bit_map(image->height, image->width, 1, image->bits);
    BmpFileHeader* header = create_bit_map_file_header(image->width, image->height, 1, image->bits);
    // Opening with "wb" empties an existing file, so it waits until both headers have been built.
    FILE* file = info && header ? fopen(name, "wb") : nullptr;
    if (!file) {
        delete_bit_map(info);
        destroy_bit_map_file_header(header);
        return 0;
    }
    std::vector<uint8_t> encoded;
    if (method) {
        encoded = EncodeBmpRle(image, method);
        info->compression = method;
        info->imageSize = static_cast<uint32_t>(encoded.size());
        // The encoded size replaces the one computed from the row length. The offset stays valid
        // because compression does not change the headers or the colour table.
        header->fileSize = header->offset + info->imageSize;
    }
    const int entries = 1 << stored;
    std::vector<PaletteEntry> palette = BmpFilePalette(window);
    ImageStream* stream = open_file_stream(file, nullptr);
    // The order here is the file layout: file header, information header, colour table, pixels. A
    // failed write skips the rest and gives 0, but the partly written file stays on disk.
    bool ok = stream && write_bmp_file_header(stream, header) > 0 && write_bmp_header(stream, info) > 0 &&
              write_bmp_palette(stream, palette.data(), entries) > 0 &&
              (method ? write_bmp_image(stream, encoded.data(), static_cast<int>(encoded.size()))
                      : write_bmp_image(stream, image->pixels, vsize(image->pixels))) >= 0;
    // The stream works on the file, so it is closed first. The result of fclose counts as well,
    // since buffered bytes may reach the disk only at that point and can still fail.
    close_a_stream(stream);
    if (fclose(file) != 0) ok = false;
    delete_bit_map(info);
    destroy_bit_map_file_header(header);
    return ok ? 1 : 0;
}

// Unlike dump_bmp_file, this has no encoding step and accepts a window without a palette.
int write_bit_map_file(const char* name, ImageStream* stream) {
    if (!stream || !stream->picture || !stream->picture->window) return 0;
    const ImageWindow* window = stream->picture->window;
    const DisplayImage* image = window->image;
    FILE* file = name ? fopen(name, "wb") : nullptr;
    if (!file) {
        printf("\nBMP.C - Unable to open \"%s\" for output!\n", name ? name : "");
        fflush(stdout);
        return 0;
    }
    BmpInfoHeader* info = new_bit_map(image->height, image->width, 1, image->bits);
    BmpFileHeader* header = create_bit_map_file_header(image->width, image->height, 1, image->bits);
    ImageStream* out = open_file_stream(file, nullptr);
    bool ok = info && header && out && image->pixels;
    if (ok) {  // the picture's palette is the standard map of its bits
        std::vector<PaletteEntry> palette =
            window->palette ? BmpFilePalette(window)
                            : std::vector<PaletteEntry>(BitMapTable(info), BitMapTable(info) + (1 << info->bits));
        ok = write_bmp_file_header(out, header) > 0 && write_bmp_header(out, info) > 0 &&
             write_bmp_palette(out, palette.data(), static_cast<int>(palette.size())) > 0 &&
             write_bmp_image(out, image->pixels, vsize(image->pixels)) >= 0;
    }
    close_a_stream(out);
    if (fclose(file) != 0) ok = false;
    delete_bit_map(info);
    destroy_bit_map_file_header(header);
    return ok ? 1 : 0;
}

// The table is indexed by stored value. For a 2-bit window it has 16 entries: entry 5 takes window
// colour 2, and entry 4, a nibble with no colour of its own, takes colour 0. Entries whose index
// lies past the window's palette stay zero.
std::vector<PaletteEntry> BmpFilePalette(const ImageWindow* window) {
    const int bits = window->image->bits;
    std::vector<PaletteEntry> palette(size_t(1) << bmp_formats[bits - 1], PaletteEntry{0, 0, 0, 0});
    for (size_t v = 0; v < palette.size(); ++v) {
        int index = StoredValueIndex(bits, static_cast<int>(v));
        if (index < PaletteSize(window)) palette[v] = window->palette[index];
    }
    return palette;
}

int get_bmp_scan_line(const ImageWindow* window, int row, int column, uint8_t* buffer, int n) {
    for (int i = 0; i < n; ++i)
        buffer[i] = static_cast<uint8_t>(get_bmp_color_index(window ? window->image : nullptr, row, column + i));
    return n;
}

int write_bmp_scan_line(DisplayImage* image, int row, const uint8_t* bytes, int n) {
    // Writing starts at column 0, unlike the reading helper, which takes a column. The return
    // value is just n and does not tell whether the pixels were set.
    for (int i = 0; i < n; ++i) set_bmp_color_index(image, row, i, bytes[i]);
    return n;
}

BmpInfoHeader* CopyDibHeader(const BmpInfoHeader* header) {
    if (!header) return nullptr;
    const int bits = header->bits;
    // The table size follows from the depth alone, not from colorsUsed, so a source header of 1, 4
    // or 8 bits must be followed by all 2^bits entries or the copy reads past its end.
    const size_t table = (bits == 1 || bits == 4 || bits == 8) ? sizeof(PaletteEntry) << bits : 0;
    auto* copy = static_cast<BmpInfoHeader*>(vmalloc(sizeof(BmpInfoHeader) + table));
    if (copy) memcpy(copy, header, sizeof(BmpInfoHeader) + table);
    return copy;
}

// Returns a pointer into the caller's block, not a copy, so it lasts only as long as the header
// does. The table is sized by the same rule as in CopyDibHeader; other depths count as having no
// table.
const uint8_t* DIB_image_offset(const BmpInfoHeader* header) {
    if (!header) return nullptr;
    const int bits = header->bits;
    const size_t table = (bits == 1 || bits == 4 || bits == 8) ? sizeof(PaletteEntry) << bits : 0;
    return reinterpret_cast<const uint8_t*>(header) + sizeof(BmpInfoHeader) + table;
}

// ---------------------------------------------------------------------------
// Colour estimators.

namespace {
int Clamp(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

// Reduces the 16 results of standard_color to four colours. Pure red (255, 0, 0) gives 12 there
// and 2 here.
const int cga_table[16] = {0, 1, 1, 1, 2, 2, 3, 3, 3, 1, 1, 1, 2, 2, 3, 3};

// Indexed by the levels of red, green and blue, in that order. Equal components do not get here,
// because standard_color handles greys first.
const int standard_colors[3][3][3] = {
    {{0, 1, 9}, {2, 3, 11}, {10, 3, 11}},
    {{4, 5, 13}, {6, 7, 11}, {10, 10, 11}},
    {{12, 5, 13}, {6, 12, 13}, {14, 14, 15}},
};

int Level(int c) { return c <= 87 ? 0 : c <= 174 ? 1 : 2; }
}  // namespace

int monochrome(int red, int green, int blue) {
    // The weights add up to 32, so the test splits grey between 127 (4064, gives 0) and 128 (4096,
    // gives 1). Full green alone reaches 4080 and still gives 0.
    return 11 * Clamp(red) + 16 * Clamp(green) + 5 * Clamp(blue) > 4095 ? 1 : 0;
}

int cga_palette(int red, int green, int blue) { return cga_table[standard_color(red, green, blue)]; }

int solid_colors(int red, int green, int blue) {
    // One bit per component, red 4, green 2, blue 1: (200, 130, 10) gives 6.
    return (Clamp(red) >= 128 ? 4 : 0) + (Clamp(green) >= 128 ? 2 : 0) + (Clamp(blue) >= 128 ? 1 : 0);
}

int vga_palette(int red, int green, int blue) { return standard_color(red, green, blue); }

int color_index(int red, int green, int blue) { return GetColorIndex(Clamp(red), Clamp(green), Clamp(blue)); }

int standard_color(int red, int green, int blue) {
    red = Clamp(red);
    green = Clamp(green);
    blue = Clamp(blue);
    // Only exactly equal components take these grey thresholds. (200, 200, 200) gives 15 here,
    // while (200, 200, 201) goes through the table at levels 2, 2, 2 and also gives 15.
    if (red == green && green == blue) return red < 50 ? 0 : red < 125 ? 7 : red < 200 ? 8 : 15;
    return standard_colors[Level(red)][Level(green)][Level(blue)];
}

// Callers must test for null, as standard_VGA_color does before calling the estimator.
ColorEstimator display_color_estimator(int bits) {
    switch (bits) {
        case 1: return monochrome;
        case 2: return cga_palette;
        case 3: return solid_colors;
        case 4: return vga_palette;
        case 8: return color_index;
        default: return nullptr;
    }
}

int standard_VGA_color(const ImageColor* colour, int bits) {
    ColorEstimator estimator = display_color_estimator(bits);
    if (!estimator || !colour) return 0;
    // Limits are applied while the value is still a float, because converting NaN or an
    // out-of-range float to int is undefined; v != v is true only for NaN. The fraction is cut
    // off, so 0.5 becomes 127.
    auto byte = [](float c) {
        float v = c * 255.0f;
        return v != v ? 0 : v < 0 ? 0 : v > 255 ? 255 : static_cast<int>(v);
    };
    return estimator(byte(colour->red), byte(colour->green), byte(colour->blue));
}

}  // namespace brennic::imgfile
