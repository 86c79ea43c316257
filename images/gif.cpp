// GIF files: the first image of a GIF87a or GIF89a file into a palette
// image, with the library's own bit reader and LZW decoder; the encoder and
// writer of the write side.
#include "images/gif.h"

#include <cstring>
#include <vector>

namespace brennic::imgfile {

namespace {

// Codes are at most 12 bits wide, so 4096 entries cover every code the decoder can read.
constexpr int kMaxCodes = 4096;
// The encoder fills entry 4096 before it notices that the table is full and sends a clear, so its
// tables must be larger than the code range.
constexpr int kEncoderTable = 4098;

// ---------------------------------------------------------------------------
// Fixed parts of the file.

int read_bytes(ImageStream* file, int n) {  // little-endian, n = 1 or 2; -1 at the end
    int value = 0;
    for (int i = 0; i < n; ++i) {
        int c = read_from_stream(file);
        if (c < 0) return -1;
        // The first byte is the lowest: 0x40 then 0x01 gives 0x40 + 0x100 = 320.
        value |= c << (8 * i);
    }
    return value;
}

// In packed, bit 7 announces a global colour map and the low three bits hold its colour bits less
// one.
struct ScreenDescription {
    int width, height, packed, background, aspect;
};

// In packed, bit 7 announces a local colour map, bit 6 interlaced rows, and the low three bits
// hold the map's colour bits less one.
struct ImageDescription {
    int left, top, width, height, packed;
};

// Consumes the signature and version so that the stream stands at the screen description; it fails
// when the file ends within them.
bool read_gif_header(ImageStream* file) {
    for (int i = 0; i < 6; ++i)
        if (read_from_stream(file) < 0) return false;
    return true;
}

bool read_gif_screen_description(ImageStream* file, ScreenDescription* screen) {
    // The pointers run in file order beside their byte sizes, so the two arrays must stay in step.
    // After a failure the field being read holds -1 and the later ones are unset.
    int* fields[] = {&screen->width, &screen->height, &screen->packed, &screen->background, &screen->aspect};
    const int sizes[] = {2, 2, 1, 1, 1};
    for (int i = 0; i < 5; ++i)
        if ((*fields[i] = read_bytes(file, sizes[i])) < 0) return false;
    return true;
}

bool read_gif_image_description(ImageStream* file, ImageDescription* image) {
    int* fields[] = {&image->left, &image->top, &image->width, &image->height, &image->packed};
    const int sizes[] = {2, 2, 2, 2, 1};
    for (int i = 0; i < 5; ++i)
        if ((*fields[i] = read_bytes(file, sizes[i])) < 0) return false;
    return true;
}

// 1 for one colour bit, 4 for 2 to 4, 8 for 5 to 8.
int BitsForColorBits(int colorBits) { return colorBits <= 1 ? 1 : colorBits <= 4 ? 4 : 8; }

uint8_t* read_color_map(ImageStream* file, int bits) {
    // Three bytes for each of 2^bits entries, so 8 bits need 768. The caller frees the map with
    // vfree.
    int size = 3 << bits;
    auto* map = static_cast<uint8_t*>(vmalloc(size));
    if (!map) return nullptr;
    for (int i = 0; i < size; ++i) {
        int c = read_from_stream(file);
        if (c < 0) {
            vfree(map);
            return nullptr;
        }
        map[i] = static_cast<uint8_t>(c);
    }
    return map;
}

// Replaces the palette by 2^bits entries, the first 2^fileBits from the map.
bool set_color_map(ImageWindow* window, const uint8_t* map, int fileBits, int bits) {
    int count = 1 << bits;
    auto* palette = static_cast<PaletteEntry*>(vmalloc(sizeof(PaletteEntry) * count));
    if (!palette) return false;
    memset(palette, 0, sizeof(PaletteEntry) * count);
    // The two counts can differ: 3 colour bits fill 8 entries of a 16-entry palette, and the other
    // 8 stay black.
    int from_file = 1 << fileBits;
    for (int i = 0; i < count && i < from_file; ++i)
        palette[i] = PaletteEntry{0, map[3 * i + 2], map[3 * i + 1], map[3 * i]};
    // The old palette goes after the new one is complete, so a failed allocation leaves the window
    // as it was.
    vfree(window->palette);
    window->palette = palette;
    return true;
}

// Skips an extension after its introducer: the label, then every sub-block
// up to the empty one. A label of 0 or the end of the file fails.
bool process_extension_block(ImageStream* file) {
    int label = read_from_stream(file);
    if (label <= 0) return false;
    for (;;) {
        int size = read_from_stream(file);
        if (size < 0) return false;
        if (size == 0) return true;
        for (int i = 0; i < size; ++i)
            if (read_from_stream(file) < 0) return false;
    }
}

// ---------------------------------------------------------------------------
// The row writer: the decoder's output, one frame row at a time.

const int interlace_start[4] = {0, 4, 2, 1};
// Start and spacing give the row order of the four passes. A frame of 10 rows arrives as 0, 8, 4,
// 2, 6, 1, 3, 5, 7, 9.
const int interlace_spacing[4] = {8, 8, 4, 2};

// The handle behind the decoder's output stream. Pixels collect in buffer up to the frame width,
// out_line moves them into the image, and next_scan_line picks the row for the next batch.
struct RowWriter {
    std::vector<uint8_t> buffer;
    int capacity;  // frame width
    int count;
    int left, top;
    int frameHeight;
    DisplayImage* image;
    int interlace;
    int pass;
    int row;  // relative to the frame top
    int flags;
    bool done;  // every row of the frame has been written
};

void next_scan_line(RowWriter* w) {
    if (!w->interlace) {
        if (++w->row >= w->frameHeight) w->done = true;
        return;
    }
    // For a frame of 3 rows, row 0 steps to 8, pass 1 would start at 4, pass 2 gives row 2 and
    // pass 3 row 1, so the order is 0, 2, 1.
    w->row += interlace_spacing[w->pass];
    while (w->row >= w->frameHeight) {  // passes that start below the frame are empty
        if (++w->pass >= 4) {
            w->done = true;
            return;
        }
        w->row = interlace_start[w->pass];
    }
}

// Writes the buffered pixels at their place in the picture, clipped to it.
int out_line(RowWriter* w) {
    DisplayImage* image = w->image;
    int y = w->top + w->row;
    // Flipping mirrors the row within the whole picture and not within the frame: in a picture 10
    // high, y = 0 goes to row 9.
    int row = (w->flags & kFlip) ? image->height - y - 1 : y;
    // A row outside the picture stores nothing but still advances the row counter below, which
    // keeps later rows in their places.
    if (row >= 0 && row < image->height) {
        for (int i = 0; i < w->count; ++i) {
            int x = w->left + i;
            if (x >= image->width) break;
            int column = (w->flags & kMirror) ? image->width - x - 1 : x;
            if (!set_bmp_color_index(image, row, column, w->buffer[i])) return -1;
        }
    }
    w->count = 0;
    next_scan_line(w);
    return 0;
}

// 0 when stored, 1 once the frame is complete (later pixels are dropped, so
// the decoder may stop), -1 when a write was refused.
int out_byte(int value, void* handle) {
    auto* w = static_cast<RowWriter*>(handle);
    if (w->done) return 1;
    // A negative value is the decoder's flush. It writes a partly filled or still waiting row, and
    // an empty buffer needs no work.
    if (value < 0) return w->count > 0 ? out_line(w) : 0;
    // A full row waits here until another pixel or the flush arrives, so the last row of a frame
    // depends on one of the two.
    if (w->count == w->capacity && out_line(w) < 0) return -1;
    // Writing the waiting row may have completed the frame; the pixel in hand then belongs to no
    // row and is dropped.
    if (w->done) return 1;
    w->buffer[w->count++] = static_cast<uint8_t>(value);
    return 0;
}

// ---------------------------------------------------------------------------
// The bit reader over the data sub-blocks.

struct BlockReader {
    ImageStream* file;
    int left;    // bytes left in the current sub-block
    bool ended;  // an empty sub-block or the end of the file was met
    uint32_t bits;
    int count;  // bits in `bits`
};

// Hides the sub-block lengths from the code reader. Once ended is set, later calls return -1
// without touching the stream, so nothing after the empty sub-block is consumed.
int in_byte(BlockReader* r) {
    if (r->ended) return -1;
    if (r->left == 0) {
        int size = read_from_stream(r->file);
        // An empty sub-block and the end of the file are treated alike.
        if (size <= 0) {
            r->ended = true;
            return -1;
        }
        r->left = size;
    }
    int c = read_from_stream(r->file);
    if (c < 0) {
        r->ended = true;
        return -1;
    }
    --r->left;
    return c;
}

// Codes are packed from the low bit up. With a width of 3, byte 0x8C gives 4, then 1, and leaves
// two bits that become the low bits of the next code. Bits too few for a whole code at the end are
// discarded.
int get_next_code(BlockReader* r, int width) {
    while (r->count < width) {
        int c = in_byte(r);
        if (c < 0) return -1;
        r->bits |= static_cast<uint32_t>(c) << r->count;
        r->count += 8;
    }
    int code = static_cast<int>(r->bits & ((1u << width) - 1));
    r->bits >>= width;
    r->count -= width;
    // The loop stops adding bytes once count reaches width, so 0 to 7 bits remain. The message
    // reports a break of that invariant.
    if (r->count < 0 || r->count > 8) {
        printf("\nBit count %d", r->count);
        fflush(stdout);
    }
    return code;
}

// ---------------------------------------------------------------------------
// The encoder's code output: bits into bytes, bytes into sub-blocks.

struct BlockWriter {
    ImageStream* file;
    uint8_t buffer[256];
    int count;
    uint32_t bits;
    int nbits;
    bool failed;
};

// A refused write is remembered in failed and the encoder carries on, so one test at its end
// covers every byte.
void put_byte(BlockWriter* w, int byte) {
    if (write_to_stream(byte, w->file) < 0) w->failed = true;
}

void dump_buffer(BlockWriter* w) {
    // A length of 0 would mark the end of the image data, so an empty buffer must write nothing.
    if (w->count == 0) return;
    put_byte(w, w->count);
    for (int i = 0; i < w->count; ++i) put_byte(w, w->buffer[i]);
    w->count = 0;
}

void put_next_byte(BlockWriter* w, int byte) {
    w->buffer[w->count++] = static_cast<uint8_t>(byte);
    // 255 is the largest length the leading byte can hold.
    if (w->count == 255) dump_buffer(w);
}

// Mirrors get_next_code: with a width of 3, the codes 4, 1 and 2 make 4 + 8 + 128 = 0x8C, and one
// bit stays in bits. Fewer than 8 bits are left after each call, so the next code fits.
void put_next_code(BlockWriter* w, int code, int width) {
    w->bits |= static_cast<uint32_t>(code) << w->nbits;
    w->nbits += width;
    while (w->nbits >= 8) {
        put_next_byte(w, static_cast<int>(w->bits & 0xFF));
        w->bits >>= 8;
        w->nbits -= 8;
    }
}

// Pads the last byte with zero bits, sends the remaining sub-block and then the empty one that
// ends the data. The order matters, since a reader stops at the empty block.
void flush_codes(BlockWriter* w) {
    if (w->nbits > 0) put_next_byte(w, static_cast<int>(w->bits & 0xFF));
    w->bits = 0;
    w->nbits = 0;
    dump_buffer(w);
    put_byte(w, 0);
}

// The indices of a window, rows from the top, then -1.
struct ColorCursor {
    const ImageWindow* window;
    int row, column;
};

// Read callback over a ColorCursor. The index is fetched before the cursor moves, and a row wraps
// to column 0 of the next.
int get_next_color(void* handle) {
    auto* c = static_cast<ColorCursor*>(handle);
    const DisplayImage* image = c->window->image;
    if (c->row >= image->height) return -1;
    int index = get_bmp_color_index(image, c->row, c->column);
    if (++c->column >= image->width) {
        c->column = 0;
        ++c->row;
    }
    return index;
}

// Lets the reader give up in one statement, freeing the window with whatever palette and pixels it
// already has.
ImageWindow* Fail(ImageWindow* window) {
    delete_window(window);
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------

int LZW_decoder(ImageStream* input, ImageStream* output) {
    int m = read_from_stream(input);
    if (m < 2 || m > 9) return -20;
    // For m = 8, clear is 256, end is 257, strings start at 258, and codes begin 9 bits wide with
    // a boundary of 512.
    const int clear = 1 << m, end = clear + 1, first_free = clear + 2;
    int next_free = first_free, width = m + 1, boundary = 1 << width;

    std::vector<int> suffix, prefix, stack;
    try {
        suffix.assign(kMaxCodes, 0);
        prefix.assign(kMaxCodes, 0);
        stack.assign(kMaxCodes, 0);
    } catch (...) {
        return -1;
    }
    BlockReader reader{input, 0, false, 0, 0};
    int previous = -1;  // -1: the next code starts a string of its own
    int first_char = 0;
    int beyond = 0;  // codes past the next free one
    for (;;) {
        int k = get_next_code(&reader, width);
        // Data that stops without an end code is handled like a proper end, so the rows decoded so
        // far are flushed and kept.
        if (k == end || k < 0) return write_to_stream(-1, output) < 0 ? -1 : 0;
        int written = 0;
        if (k == clear) {
            width = m + 1;
            // The tables need no clearing, because entries from next_free on are not followed.
            next_free = first_free;
            boundary = 1 << width;
            previous = -1;
            continue;
        }
        if (previous < 0) {  // the first code after a clear, or of a stream without one
            // No string exists yet, so a code from first_free up has no meaning here and becomes
            // index 0.
            if (k >= next_free) k = 0;
            if ((written = write_to_stream(k, output)) < 0) return -1;
            if (written > 0) return 0;
            previous = first_char = k;
            continue;
        }
        int depth = 0;
        int code = k;
        if (k >= next_free) {  // the previous string followed by its own first character
            if (k > next_free) ++beyond;
            // The encoder can use a string in the very next code after defining it. With m = 2,
            // codes 1 and 6 arrive while 6 is still free: the output is 1, then 1 1, and entry 6
            // becomes exactly that string.
            stack[depth++] = first_char;
            code = previous;
        }
        // Following prefix yields the string from its last index to its first, hence the stack.
        // The depth test stops a chain longer than the table.
        while (code >= first_free) {
            if (depth >= kMaxCodes) return -30;
            stack[depth++] = suffix[code];
            code = prefix[code];
        }
        if (depth >= kMaxCodes) return -30;
        stack[depth++] = code;
        first_char = code;
        int added = next_free;
        if (next_free < kMaxCodes) {  // a full table stays as it is until a clear code
            suffix[next_free] = first_char;
            prefix[next_free] = previous;
            // The width grows as soon as the next free code would no longer fit; at 12 bits it
            // stays.
            if (++next_free == boundary && width < 12) {
                boundary <<= 1;
                ++width;
            }
        }
        while (depth > 0) {
            if ((written = write_to_stream(stack[--depth], output)) < 0) return -1;
            if (written > 0) return 0;  // the output wants no more
        }
        // A code that was not yet defined stands for the entry just added, so that entry becomes
        // the prefix of the next string.
        previous = k < added ? k : added;
    }
}

ImageWindow* read_gif_data(const char* name, const uint8_t* data, size_t size, int flags) {
    if (!data || size == 0) return nullptr;
    MemoryCursor cursor{data, size, 0};
    ImageStream* file = open_memory_stream(&cursor);
    if (!file) return nullptr;
    // Closes the input stream on every return path; the cursor it reads from is a local that
    // outlives it.
    struct Closer {
        ImageStream* s;
        ~Closer() { close_a_stream(s); }
    } closer{file};

    ScreenDescription screen;
    if (!read_gif_header(file) || !read_gif_screen_description(file, &screen)) return nullptr;
    int color_bits = (screen.packed & 7) + 1;
    // The image may be deeper than the file's map: 3 colour bits give a 4-bit image.
    int bits = BitsForColorBits(color_bits);
    ImageWindow* window = new_file_window(name, screen.height, screen.width, bits);
    if (!window) return nullptr;
    if (screen.packed & 0x80) {
        uint8_t* map = read_color_map(file, color_bits);
        bool ok = map && set_color_map(window, map, color_bits, bits);
        vfree(map);
        if (!ok) return Fail(window);
    }
    // Looks for the first image descriptor, stepping over extensions and stray bytes. A trailer or
    // the end of the file before it means there is no picture.
    for (;;) {
        int c = read_from_stream(file);
        if (c < 0 || c == ';') return Fail(window);
        if (c == ',') break;
        if (c == '!' && !process_extension_block(file)) return Fail(window);
    }
    ImageDescription frame;
    if (!read_gif_image_description(file, &frame)) return Fail(window);
    if (frame.packed & 0x80) {
        int local_bits = (frame.packed & 7) + 1;
        bits = BitsForColorBits(local_bits);
        // A local map can change the depth, so this must come before the pixels are allocated, as
        // their row size depends on it.
        window->image->bits = bits;
        uint8_t* map = read_color_map(file, local_bits);
        bool ok = map && set_color_map(window, map, local_bits, bits);
        vfree(map);
        if (!ok) return Fail(window);
    }
    // With neither a global nor a local map, the window gets the standard one for its depth.
    if (!window->palette && !(window->palette = initialize_FS_color_map(1 << bits))) return Fail(window);
    DisplayImage* image = window->image;
    if (!(image->pixels = new_bmp_image(image->height, image->width, bits, 0))) return Fail(window);
    // An empty frame leaves the picture filled with index 0 and counts as success.
    if (frame.width == 0 || frame.height == 0) return window;

    RowWriter writer;
    try {
        writer.buffer.assign(frame.width, 0);
    } catch (...) {
        return Fail(window);
    }
    writer.capacity = frame.width;
    writer.count = 0;
    writer.left = frame.left;
    writer.top = frame.top;
    writer.frameHeight = frame.height;
    writer.image = image;
    writer.interlace = (frame.packed & 0x40) != 0;
    writer.pass = 0;
    writer.row = 0;
    writer.flags = flags;
    writer.done = false;
    // The stream refers to the writer on this stack frame and is closed before the function
    // returns.
    ImageStream* output = open_a_stream(&writer, nullptr, out_byte, nullptr, nullptr);
    if (!output) return Fail(window);
    int result = LZW_decoder(file, output);
    close_a_stream(output);
    return result < 0 ? Fail(window) : window;
}

ImageWindow* read_gif_file(const char* name, int flags) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(name, bytes)) return nullptr;
    return read_gif_data(name, bytes.data(), bytes.size(), flags);
}

// ---------------------------------------------------------------------------
// Writing.

int LZW_encoder(ImageStream* input, ImageStream* output, int bits) {
    // GIF code sizes start at 2, so a 1-bit image is encoded with m = 2.
    const int m = bits < 2 ? 2 : bits;
    const int clear = 1 << m, end = clear + 1, first_free = clear + 2;
    int width = m + 1, boundary = 1 << width, next_free = first_free;
    // The strings form a tree: child is the first extension of a code, sibling the next extension
    // of the same prefix. Entries start at first_free, so 0 can mean none.
    std::vector<int> child, sibling, suffix;
    try {
        child.assign(kEncoderTable, 0);
        sibling.assign(kEncoderTable, 0);
        suffix.assign(kEncoderTable, 0);
    } catch (...) {
        return -1;
    }
    auto zero_tables = [&] {
        std::fill(child.begin(), child.end(), 0);
        std::fill(sibling.begin(), sibling.end(), 0);
        std::fill(suffix.begin(), suffix.end(), 0);
    };
    BlockWriter w{output, {}, 0, 0, 0, false};
    put_byte(&w, m);
    put_next_code(&w, clear, width);
    int prefix = read_from_stream(input);
    if (prefix >= 0) {
        // Indices are cut to the range of literal codes, so none can be taken for clear, end or a
        // string.
        prefix &= clear - 1;
        for (int c; (c = read_from_stream(input)) >= 0;) {
            c &= clear - 1;
            int e = child[prefix];
            while (e && suffix[e] != c) e = sibling[e];
            if (e) {
                prefix = e;
            } else {
                suffix[next_free] = c;
                child[next_free] = sibling[next_free] = 0;
                if (!child[prefix]) {
                    child[prefix] = next_free;
                } else {
                    int last = child[prefix];
                    while (sibling[last]) last = sibling[last];
                    sibling[last] = next_free;
                }
                // The longest known string goes out, and the index that broke it starts the next
                // one.
                put_next_code(&w, prefix, width);
                prefix = c;
                ++next_free;
            }
            // The decoder adds each entry one code later than this side, so the test is greater
            // than the boundary, not equal. With m = 8, codes widen to 10 bits when next_free
            // reaches 513.
            if (next_free > boundary) {
                if (width < 12) {
                    boundary <<= 1;
                    ++width;
                } else {
                    // The clear code still goes out at 12 bits; after it both sides start again
                    // with empty tables.
                    put_next_code(&w, clear, width);
                    width = m + 1;
                    boundary = 1 << width;
                    next_free = first_free;
                    zero_tables();
                }
            }
        }
        put_next_code(&w, prefix, width);
        // The decoder adds an entry for this last code too and may widen.
        if (next_free + 1 > boundary && width < 12) ++width;
    }
    put_next_code(&w, end, width);
    flush_codes(&w);
    return w.failed ? -1 : 0;
}

int write_gif_header(ImageStream* output, int width, int height, int bits, const PaletteEntry* palette,
                     int paletteEntries) {
    if (bits < 1 || bits > 8) return -1;
    int failed = 0;
    // Failures accumulate, so the header is written through and judged once at the end.
    auto put = [&](int byte) { failed |= write_to_stream(byte & 0xFF, output) < 0; };
    auto put2 = [&](int value) {
        put(value);
        put(value >> 8);
    };
    for (const char* p = "GIF87a"; *p; ++p) put(*p);
    put2(width);
    put2(height);
    // Colour map present, and bits less one in both the resolution and the map size: 8 bits give
    // 0xF7, 4 bits give 0xB3.
    put(0x80 | (bits - 1) << 4 | (bits - 1));
    put(0);
    put(0);
    for (int i = 0; i < (1 << bits); ++i) {
        // The map must have exactly 2^bits entries, since its length follows from the packed byte.
        PaletteEntry e = palette && i < paletteEntries ? palette[i] : PaletteEntry{0, 0, 0, 0};
        put(e.red);
        put(e.green);
        put(e.blue);
    }
    put(',');
    put2(0);
    put2(0);
    put2(width);
    put2(height);
    // No local colour map and no interlacing.
    put((bits - 1) & 7);
    return failed ? -1 : 0;
}

int write_gif_image(ImageStream* output, const ImageWindow* window) {
    ColorCursor cursor{window, 0, 0};
    ImageStream* input = open_a_stream(&cursor, get_next_color, nullptr, nullptr, nullptr);
    if (!input) return -1;
    int result = LZW_encoder(input, output, window->image->bits);
    close_a_stream(input);
    // The trailer is written even after a failed encoding; either failure makes the result -1.
    if (write_to_stream(';', output) < 0 || write_to_stream(0, output) < 0) result = -1;
    return result;
}

int dump_gif_file(const ImageWindow* window, const char* name) {
    if (!window || !window->image || !window->image->pixels || !name) return 0;
    // The header stores both sizes in two bytes each.
    if (window->image->width > 0xFFFF || window->image->height > 0xFFFF) return 0;
    FILE* file = fopen(name, "wb");
    if (!file) return 0;
    ImageStream* output = open_file_stream(file, nullptr);
    int ok = output != nullptr;
    const DisplayImage* image = window->image;
    if (ok) {
        ok = write_gif_header(output, image->width, image->height, image->bits, window->palette, PaletteSize(window)) ==
                 0 &&
             write_gif_image(output, window) == 0;
        // Closing the stream leaves the file open, so fclose must follow.
        close_a_stream(output);
    }
    // Buffered bytes may reach the disk only now, so a failure here counts as a failed write.
    if (fclose(file) != 0) ok = 0;
    return ok;
}

}  // namespace brennic::imgfile
