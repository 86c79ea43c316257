// The image-file library's shared part: marked memory, streams, file types,
// palette images and their pixel storage, colours, standard maps and the load
// entry points.
#include "images/imagefile.h"

#include <strings.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/debug.h"
#include "images/bmp.h"
#include "images/gif.h"
#include "images/libreaders.h"
#include "images/xpm.h"

namespace brennic::imgfile {

// ---------------------------------------------------------------------------
// Limits.

namespace {
int64_t pixel_limit = kMaxPixels;
// Sum of the requested sizes of live marked blocks, without their headers.
int64_t allocated = 0;
}  // namespace

int64_t PixelLimit() { return pixel_limit; }

// A limit can only be lowered below kMaxPixels; zero, negative or larger values restore that
// maximum.
void SetPixelLimit(int64_t pixels) { pixel_limit = pixels > 0 && pixels < kMaxPixels ? pixels : kMaxPixels; }

bool SizeAllowed(int64_t width, int64_t height) {
    if (width <= 0 || height <= 0) return false;
    // Each side is tested before the multiplication, so an excessive side is refused without
    // forming the product.
    if (width > pixel_limit || height > pixel_limit) return false;
    int64_t pixels = width * height;
    // Four bytes per pixel must stay below 2^31, which keeps buffers of that kind within int
    // sizes.
    return pixels <= pixel_limit && pixels * 4 < (int64_t(1) << 31);
}

// ---------------------------------------------------------------------------
// Marked memory.

namespace {
// Sits directly in front of each block handed out. The marker tells vfree that the block came from
// vmalloc, and size is what vsize and PaletteSize rely on.
struct BlockHeader {
    uint32_t marker;
    uint32_t size;
};
// A block starts 8 bytes after the address malloc returned, and HeaderOf steps back by the same
// amount.
static_assert(sizeof(BlockHeader) == 8, "two 32-bit words");

BlockHeader* HeaderOf(const void* block) {
    return reinterpret_cast<BlockHeader*>(const_cast<char*>(static_cast<const char*>(block)) - sizeof(BlockHeader));
}
}  // namespace

void* vmalloc(size_t n) {
    // Sizes from 2^31 up are refused, so vsize can return the stored size as an int.
    if (n >= (size_t(1) << 31)) return nullptr;
    auto* header = static_cast<BlockHeader*>(malloc(sizeof(BlockHeader) + n));
    if (!header) return nullptr;
    header->marker = kBlockMarker;
    header->size = static_cast<uint32_t>(n);
    allocated += static_cast<int64_t>(n);
    // Callers get the address after the header, so these blocks must go back through vfree and not
    // through free.
    return header + 1;
}

// Null is accepted, so failure paths can free what they may not have allocated. Other pointers
// must come from vmalloc, because the eight bytes in front of them are read.
void vfree(void* block) {
    if (!block) return;
    BlockHeader* header = HeaderOf(block);
    if (header->marker != kBlockMarker) {
        fputs("\nVFREE - Attempt to free block not allocated by VMALLOC!\a\n", stderr);
        return;
    }
    allocated -= header->size;
    // Clearing the marker ends the block's identity as a marked one before the memory is released.
    header->marker = 0;
    free(header);
}

// Returns null both for null text and for a failed allocation, so a caller that must tell them
// apart tests the text too, as new_window does.
char* vstrdup(const char* text) {
    if (!text) return nullptr;
    size_t n = strlen(text) + 1;
    auto* copy = static_cast<char*>(vmalloc(n));
    if (copy) memcpy(copy, text, n);
    return copy;
}

// The size asked of vmalloc, or 0 for null. The block must be a marked one.
int vsize(const void* block) { return block ? static_cast<int>(HeaderOf(block)->size) : 0; }

// A block of 12 bytes accepts offsets 0 to 11. A null block has size 0 and so refuses every
// offset.
int check_offset(const void* block, int offset) {
    int size = vsize(block);
    if (offset >= 0 && offset < size) return 1;
    printf("\nCHECK SIZE - Invalid inset %d to block of size %d", offset, size);
    fflush(stdout);
    return 0;
}

int64_t MemAllocated() { return allocated; }

// ---------------------------------------------------------------------------
// Streams.

ImageStream* open_a_stream(void* handle, StreamRead read, StreamWrite write, StreamPushBack pushBack,
                           PictureFile* picture) {
    // The stream is a marked block of its own and does not own the handle, which must live as long
    // as the stream is used.
    auto* stream = static_cast<ImageStream*>(vmalloc(sizeof(ImageStream)));
    if (!stream) return nullptr;
    // The flags follow from which callbacks are given; the functions below test them before they
    // call through.
    stream->flags = (read ? kStreamReadable : 0) | (write ? kStreamWritable : 0) | (pushBack ? kStreamPushBack : 0);
    stream->handle = handle;
    stream->read = read;
    stream->write = write;
    stream->pushBack = pushBack;
    stream->picture = picture;
    stream->bytesRead = 0;
    stream->bytesWritten = 0;
    return stream;
}

// After the first negative answer kStreamEnd is set, and later reads return -1 without calling the
// callback until the stream is reopened. The read that meets the end is counted too.
int read_from_stream(ImageStream* stream) {
    if (!stream || !(stream->flags & kStreamReadable) || (stream->flags & kStreamEnd)) return -1;
    int c = stream->read(stream->handle);
    ++stream->bytesRead;
    if (c < 0) {
        stream->flags |= kStreamEnd;
        return -1;
    }
    return c;
}

int write_to_stream(int byte, ImageStream* stream) {
    if (!stream || !(stream->flags & kStreamWritable)) return -1;
    ++stream->bytesWritten;
    // The callback's answer is passed on unchanged. The GIF decoder depends on this, as a positive
    // answer from its output tells it to stop.
    return stream->write(byte, stream->handle);
}

int push_back_to_stream(int byte, ImageStream* stream) {
    if (!stream || !(stream->flags & kStreamReadable) || !(stream->flags & kStreamPushBack)) return -1;
    if (stream->bytesRead > 0) --stream->bytesRead;
    return stream->pushBack(byte, stream->handle);
}

// Resets the end flag and the counters only. The position of the handle stays where it is, so a
// caller who wants to start over must move it.
void reopen_a_stream(ImageStream* stream) {
    if (!stream) return;
    stream->flags &= ~kStreamEnd;
    stream->bytesRead = 0;
    stream->bytesWritten = 0;
}

// Frees the stream alone; a file or cursor behind it stays with the caller.
void close_a_stream(ImageStream* stream) { vfree(stream); }

namespace {
int MemoryRead(void* handle) {
    auto* cursor = static_cast<MemoryCursor*>(handle);
    if (cursor->position >= cursor->size) return -1;
    return cursor->data[cursor->position++];
}

// Only steps the cursor back; the byte is not stored. It should be the one last read, since the
// next read returns what the data holds.
int MemoryPushBack(int byte, void* handle) {
    auto* cursor = static_cast<MemoryCursor*>(handle);
    if (cursor->position == 0) return -1;
    --cursor->position;
    return byte;
}

int FileWrite(int byte, void* handle) { return fputc(byte & 0xFF, static_cast<FILE*>(handle)) == EOF ? -1 : byte; }
}  // namespace

ImageStream* open_memory_stream(MemoryCursor* cursor) {
    return open_a_stream(cursor, MemoryRead, nullptr, MemoryPushBack, nullptr);
}

ImageStream* open_file_stream(FILE* file, PictureFile* picture) {
    return open_a_stream(file, nullptr, FileWrite, nullptr, picture);
}

// ---------------------------------------------------------------------------
// File types.

const char* const file_types[kFileTypeCount] = {"gif",  "bmp", "ico", "tiff", "tif", "jpg",
                                                "jpeg", "png", "raw", "xbm",  "xpm"};

// Lowers the extension inside the caller's string and returns a pointer into it, so the name must
// be writable. "A.GIF" becomes "A.gif" and the result points at "gif".
char* file_type(char* name) {
    if (!name) return nullptr;
    char* dot = strrchr(name, '.');
    if (!dot) return nullptr;
    for (char* p = dot + 1; *p; ++p)
        if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
    return dot + 1;
}

int FindFileType(const char* name) {
    if (!name) return -1;
    const char* dot = strrchr(name, '.');
    if (!dot) return -1;
    const char* extension = dot + 1;
    // A whole name wins over a longer one it abbreviates ("tif" is 4, not 3).
    for (int i = 0; i < kFileTypeCount; ++i)
        if (strcasecmp(extension, file_types[i]) == 0) return i;
    // Second pass: an abbreviation takes the first type it begins. "ti" gives 3 for tiff and "jp"
    // gives 5 for jpg, so the order of file_types matters.
    size_t n = strlen(extension);
    for (int i = 0; i < kFileTypeCount; ++i)
        if (n <= strlen(file_types[i]) && strncasecmp(extension, file_types[i], n) == 0) return i;
    return -1;
}

// ---------------------------------------------------------------------------
// Pixel storage.

const int bmp_formats[8] = {1, 4, 4, 4, 8, 8, 8, 8};
// Shifting a column by this gives its byte in the row: eight pixels share a byte at 1 bit, two at
// 2 to 4 bits, and from 5 bits each has its own.
const int bmp_shifts[8] = {3, 1, 1, 1, 0, 0, 0, 0};

namespace {
// Two-bit pixels are stored as nibbles. The values 0, 3, 5 and 15 are the places of the four
// CGA_table_1 colours in the 16-entry VGA_table_2.
const int four_color_index[4] = {0, 3, 5, 15};

// Inverse of four_color_index; a nibble outside the four stored values reads as 0.
int two_bit_index(int nibble) {
    switch (nibble) {
        case 3: return 1;
        case 5: return 2;
        case 15: return 3;
        default: return 0;
    }
}

int three_bit_index(int nibble) { return nibble < 8 ? nibble : 0; }

bool ValidBits(int bits) { return bits >= 1 && bits <= 8; }

// Byte offset of a pixel addressed from the top, or -1 outside the image.
int64_t PixelOffset(const DisplayImage* image, int row, int column) {
    if (row < 0 || row >= image->height || column < 0 || column >= image->width) return -1;
    // Rows are stored from the bottom up: in an image 10 high, row 0 is stored row 9. The caller
    // must have checked bits, which index the tables in the next line.
    int64_t stored = image->height - row - 1;
    return stored * bmp_row_bytes(image->width, image->bits) + (column >> bmp_shifts[image->bits - 1]);
}
}  // namespace

int bmp_row_bytes(int width, int bits) {
    if (!ValidBits(bits) || width <= 0) return 0;
    // Rows are padded to whole 32-bit words: 10 pixels of 4 bits are 40 bits, which round up to 2
    // words or 8 bytes.
    int64_t bytes = 4 * ((int64_t(width) * bmp_formats[bits - 1] + 31) / 32);
    return bytes < (int64_t(1) << 31) ? static_cast<int>(bytes) : 0;
}

// Applies the pixel limit as well, so new_bmp_image refuses an oversized picture before
// allocating.
int64_t bmp_image_size(int height, int width, int bits) {
    if (!ValidBits(bits) || !SizeAllowed(width, height)) return -1;
    return int64_t(height) * bmp_row_bytes(width, bits);
}

int get_bmp_color_index(const DisplayImage* image, int row, int column) {
    if (!image || !image->pixels || !ValidBits(image->bits)) return 0;
    int64_t offset = PixelOffset(image, row, column);
    // Reading outside the image or its block quietly gives 0, while the writing side reports it.
    if (offset < 0 || offset >= vsize(image->pixels)) return 0;
    int byte = image->pixels[offset];
    // The even column of a pair lies in the high nibble.
    int high = !(column & 1);
    int nibble = high ? byte >> 4 : byte & 0x0F;
    switch (image->bits) {
        // The leftmost of eight pixels is the top bit: column 10 is bit 5 of the second byte.
        case 1: return (byte >> (7 - (column & 7))) & 1;
        case 2: return two_bit_index(nibble);
        case 3: return three_bit_index(nibble);
        case 4: return nibble;
        case 8: return byte;
        default: return 0;
    }
}

int set_bmp_color_index(DisplayImage* image, int row, int column, int index) {
    if (!image || !ValidBits(image->bits)) return 0;
    int64_t offset = PixelOffset(image, row, column);
    // The sign is tested first, so check_offset sees only offsets inside the image. Missing pixels
    // have size 0 and are refused there.
    if (offset < 0 || !check_offset(image->pixels, static_cast<int>(offset))) {
        printf("\nset bmp_color_index: Location at (%d,%d) is invalid!", row, column);
        fflush(stdout);
        return 0;
    }
    uint8_t& byte = image->pixels[offset];
    // Replaces one half of the byte and keeps the neighbouring pixel in the other.
    auto set_nibble = [&](int value) {
        value &= 0x0F;
        byte = (column & 1) ? static_cast<uint8_t>((byte & 0xF0) | value)
                            : static_cast<uint8_t>((byte & 0x0F) | (value << 4));
    };
    switch (image->bits) {
        case 1: {
            int bit = 0x80 >> (column & 7);
            // Any index other than 0 sets the bit.
            byte = static_cast<uint8_t>(index ? byte | bit : byte & ~bit);
            break;
        }
        case 2: set_nibble(four_color_index[index & 3]); break;
        case 3: set_nibble(index & 7); break;
        case 4: set_nibble(index); break;
        case 8: byte = static_cast<uint8_t>(index); break;
        default: break;  // 5 to 7 bits: nothing is written
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Images and windows.

DisplayImage* new_image(int height, int width, int scale, int bits) {
    if (!ValidBits(bits) || !SizeAllowed(width, height)) return nullptr;
    // pixels starts as null; the caller allocates and attaches them afterwards.
    auto* image = static_cast<DisplayImage*>(vmalloc(sizeof(DisplayImage)));
    if (!image) return nullptr;
    *image = DisplayImage{height, width, 0, scale, bits, nullptr};
    return image;
}

// The image owns its pixels, which must be a marked block or null.
void delete_image(DisplayImage* image) {
    if (!image) return;
    vfree(image->pixels);
    vfree(image);
}

uint8_t* new_bmp_image(int height, int width, int bits, int value) {
    int64_t size = bmp_image_size(height, width, bits);
    if (size < 0) return nullptr;
    auto* pixels = static_cast<uint8_t*>(vmalloc(static_cast<size_t>(size)));
    // value fills whole bytes, not pixels, so for packed depths the caller repeats the index in
    // it, as BlankValue does.
    if (pixels) memset(pixels, value & 0xFF, static_cast<size_t>(size));
    return pixels;
}

void delete_bmp_image(uint8_t* pixels) { vfree(pixels); }

// Takes over the palette even when it fails, so the caller must not free it after a null result.
// The name is copied, and the image still has no pixels.
ImageWindow* new_window(const char* name, int height, int width, int bits, PaletteEntry* palette, int doubling) {
    int scale = 1;
    // The scale is 1 or 2. A width of 300 gives 640 / 300 = 2, a width of 200 would give 3 and is
    // held at 2, and 400 or 700 gives 1.
    if (doubling && width > 0) scale = 640 / width < 1 ? 1 : (640 / width > 2 ? 2 : 640 / width);
    // The products are formed in 64 bits, so a large size is refused before the int products
    // further down.
    if (!ValidBits(bits) || !SizeAllowed(int64_t(width) * scale, int64_t(height) * scale)) {
        vfree(palette);
        return nullptr;
    }
    auto* window = static_cast<ImageWindow*>(vmalloc(sizeof(ImageWindow)));
    DisplayImage* image = new_image(height * scale, width * scale, scale, bits);
    char* copy = vstrdup(name);
    // All three allocations are made first and tested together; the free functions accept null, so
    // one path undoes any mixture.
    if (!window || !image || (name && !copy)) {
        vfree(window);
        delete_image(image);
        vfree(copy);
        vfree(palette);
        return nullptr;
    }
    *window = ImageWindow{height * scale, width * scale, copy, image, palette};
    return window;
}

ImageWindow* new_file_window(const char* name, int height, int width, int bits) {
    // No palette and no doubling: file readers keep the size in the file and attach the palette
    // later.
    return new_window(name, height, width, bits, nullptr, 0);
}

// The window owns its name, image and palette, so pointers obtained from it end here.
void delete_window(ImageWindow* window) {
    if (!window) return;
    vfree(window->name);
    delete_image(window->image);
    vfree(window->palette);
    vfree(window);
}

void delete_file_window(ImageWindow* window) { delete_window(window); }

int ImageHeight(const ImageWindow* window) { return window && window->image ? window->image->height : 0; }
int ImageWidth(const ImageWindow* window) { return window && window->image ? window->image->width : 0; }
int ImageDepth(const ImageWindow* window) { return window && window->image ? window->image->bits : 0; }
DisplayImage* GetDisplayImage(const ImageWindow* window) { return window ? window->image : nullptr; }
const char* ImageName(const ImageWindow* window) { return window ? window->name : nullptr; }

void SetImageName(ImageWindow* window, const char* name) {
    if (!window) return;
    // The old name is freed before the new one is copied, so the argument must not point into it.
    vfree(window->name);
    window->name = vstrdup(name);
}

// The entry count is not stored anywhere; it comes from the block size at 4 bytes per entry. A
// palette must therefore be a vmalloc block of exactly the wanted length.
int PaletteSize(const ImageWindow* window) { return window ? vsize(window->palette) / 4 : 0; }

// ---------------------------------------------------------------------------
// Colours.

void SetColor(ImageColor* colour, float r, float g, float b) { *colour = ImageColor{r, g, b}; }
void CopyColor(const ImageColor* from, ImageColor* to) { *to = *from; }

// The result is built before it is stored, so out may be one of the operands; ReduceTheImageSize
// adds into its own sum that way.
void AddColors(const ImageColor* a, const ImageColor* b, ImageColor* out) {
    *out = ImageColor{a->red + b->red, a->green + b->green, a->blue + b->blue};
}

void SubtractColors(const ImageColor* a, const ImageColor* b, ImageColor* out) {
    *out = ImageColor{a->red - b->red, a->green - b->green, a->blue - b->blue};
}

void ScaleColor(ImageColor* colour, float f) {
    colour->red *= f;
    colour->green *= f;
    colour->blue *= f;
}

// f is the share of a and the rest is b's: f = 1 gives a, f = 0 gives b.
void BlendColors(const ImageColor* a, const ImageColor* b, float f, ImageColor* out) {
    *out =
        ImageColor{a->red * f + b->red * (1 - f), a->green * f + b->green * (1 - f), a->blue * f + b->blue * (1 - f)};
}

void MakeColor(const PaletteEntry* entry, ImageColor* colour) {
    *colour = ImageColor{entry->red * color_scale, entry->green * color_scale, entry->blue * color_scale};
}

void GetImageColor(const ImageWindow* window, int row, int column, ImageColor* colour) {
    *colour = ImageColor{0, 0, 0};
    if (!window) return;
    // A place outside the image reads as index 0, so the result there is the first palette colour.
    // Black is left for an index without an entry.
    int index = get_bmp_color_index(window->image, row, column);
    if (index < PaletteSize(window)) MakeColor(&window->palette[index], colour);
}

// Straight-line distance over the three components, with equal weights.
float ColorSeparation(const ImageColor* a, const ImageColor* b) {
    float dr = a->red - b->red, dg = a->green - b->green, db = a->blue - b->blue;
    float sum = dr * dr + dg * dg + db * db;
    return sum > 0 ? std::sqrt(sum) : 0.0f;
}

int ClosestColorIndex(const ImageWindow* window, const ImageColor* colour) {
    if (!window || !window->image) return 0;
    int count = 1 << window->image->bits;
    // An index must fit the pixel depth and also exist in the palette, so the smaller count
    // decides. Without a palette the search is empty and the result is 0.
    if (count > PaletteSize(window)) count = PaletteSize(window);
    int best = 0;
    float least = 1e10f;
    for (int i = 0; i < count; ++i) {
        ImageColor entry;
        MakeColor(&window->palette[i], &entry);
        float d = ColorSeparation(&entry, colour);
        // The strict comparison keeps the lowest index among equally close entries.
        if (d < least) {
            least = d;
            best = i;
        }
    }
    return best;
}

// Each pixel costs a full palette search, which matters for row and column writes and for the
// reduction below.
void SetImageColor(ImageWindow* window, int row, int column, const ImageColor* colour) {
    if (window) set_bmp_color_index(window->image, row, column, ClosestColorIndex(window, colour));
}

int SameColor(const ImageColor* a, const ImageColor* b, float tolerance) { return ColorSeparation(a, b) <= tolerance; }

// Turns a colour into one of four greys by its mean: 0.9, 0.6 and 0.3 average about 0.6, which
// falls below 0.8 and becomes 0.5.
void QuantizeColorLevel(ImageColor* colour) {
    float m = (colour->red + colour->green + colour->blue) / 3;
    float level = m < 0.25f ? 0.0f : m < 0.5f ? 0.25f : m < 0.8f ? 0.5f : 1.0f;
    *colour = ImageColor{level, level, level};
}

// Returns n whatever the row holds; columns past the edge come back as palette entry 0.
int GetImageRow(const ImageWindow* window, int row, int column, ImageColor* colours, int n) {
    for (int i = 0; i < n; ++i) GetImageColor(window, row, column + i, &colours[i]);
    return n;
}

// Pixels outside the image are refused one by one with a message, and n is returned all the same.
int SetImageRow(ImageWindow* window, int row, int column, const ImageColor* colours, int n) {
    for (int i = 0; i < n; ++i) SetImageColor(window, row, column + i, &colours[i]);
    return n;
}

int GetImageColumn(const ImageWindow* window, int row, int column, ImageColor* colours, int n) {
    for (int i = 0; i < n; ++i) GetImageColor(window, row + i, column, &colours[i]);
    return n;
}

int SetImageColumn(ImageWindow* window, int row, int column, const ImageColor* colours, int n) {
    for (int i = 0; i < n; ++i) SetImageColor(window, row + i, column, &colours[i]);
    return n;
}

// ---------------------------------------------------------------------------
// Image utilities.

int BlankValue(const ImageWindow* window, int index) {
    switch (ImageDepth(window)) {
        case 1: return index ? 0xFF : 0;
        // Two pixels share the byte, so the index goes into both halves: 5 gives 0x55.
        case 4: return (index & 0x0F) | (index & 0x0F) << 4;
        case 8: return index & 0xFF;
        default: return 0;
    }
}

// Returns a new pixel block for the caller to own; the window keeps its own pixels.
uint8_t* BlankAnImage(const ImageWindow* window, const ImageColor* colour) {
    if (!window || !window->image) return nullptr;
    const DisplayImage* image = window->image;
    return new_bmp_image(image->height, image->width, image->bits,
                         BlankValue(window, ClosestColorIndex(window, colour)));
}

PaletteEntry* CopyColors(const ImageWindow* window) {
    if (!window || !window->palette || !window->image) return nullptr;
    int count = 1 << window->image->bits;
    auto* copy = static_cast<PaletteEntry*>(vmalloc(sizeof(PaletteEntry) * count));
    if (!copy) return nullptr;
    // The copy has 2^bits entries even when the palette is shorter; the rest stays black.
    memset(copy, 0, sizeof(PaletteEntry) * count);
    int present = PaletteSize(window) < count ? PaletteSize(window) : count;
    memcpy(copy, window->palette, sizeof(PaletteEntry) * present);
    return copy;
}

uint8_t* CopyAnImage(const ImageWindow* window) {
    if (!window || !window->image || !window->image->pixels) return nullptr;
    // The size comes from the block itself, so padding bytes are copied too.
    int size = vsize(window->image->pixels);
    auto* copy = static_cast<uint8_t*>(vmalloc(size));
    if (copy) memcpy(copy, window->image->pixels, size);
    return copy;
}

// Index into the 6 x 6 x 6 part of the 256-entry standard map. Division rounds down: 255, 128, 0
// gives 5 * 36 + 2 * 6 + 0 = 192, whose entry is 255, 102, 0.
int GetColorIndex(int r, int g, int b) { return r / 51 * 36 + g / 51 * 6 + b / 51; }

// The text may abbreviate a name in either case, and the first match wins, so the order of names
// decides ambiguous texts. Text longer than a name does not match it.
int FindOption(const char* text, const char* const* names, int count) {
    if (!text || !*text || !names) return -1;
    size_t n = strlen(text);
    for (int i = 0; i < count; ++i)
        if (names[i] && strncasecmp(names[i], text, n) == 0) return i;
    return -1;
}

int BooleanValue(const char* text) {
    static const char* const true_names[] = {"yes", "on", "true", "1", "set", "active"};
    // Abbreviations count as well, so "y" and "t" are true. Anything unknown, empty or null is
    // false.
    return FindOption(text, true_names, 6) >= 0;
}

float ComputeNormalization(const float* weights) {
    float sum = 0;
    for (int i = 0; i < 9; ++i) sum += weights[i];
    // Weights that cancel out would give a division by zero in the caller, so their norm is 1.
    return sum == 0 ? 1.0f : sum;
}

// The centre counts most and the direct neighbours are subtracted. The sum is 4 * 0.2 - 4 * 0.1 +
// 0.6 = 1, so brightness is kept.
const float default_weights[9] = {0.2f, -0.1f, 0.2f, -0.1f, 0.6f, -0.1f, 0.2f, -0.1f, 0.2f};

ImageWindow* ReduceTheImageSize(const ImageWindow* window, const float* weights, const char* name) {
    if (!window || !window->image || !window->image->pixels) return nullptr;
    // Leaves room for the 3 x 3 neighbourhood: heights of 9 and 10 both give 4, whose last row
    // reads source rows 6 to 8. A side of 1 or 2 gives 0, which new_window refuses.
    auto half = [](int n) { return n % 2 == 0 ? n / 2 - 1 : (n - 1) / 2; };
    int h = half(window->image->height), w = half(window->image->width);
    // The copied palette passes to new_window, which frees it on failure.
    ImageWindow* reduced = new_window(name, h, w, window->image->bits, CopyColors(window), 0);
    if (!reduced) return nullptr;
    reduced->image->pixels = new_bmp_image(h, w, reduced->image->bits, 0);
    if (!reduced->image->pixels) {
        delete_window(reduced);
        return nullptr;
    }
    float norm = ComputeNormalization(weights);
    for (int i = 0; i < h; ++i) {
        for (int j = 0; j < w; ++j) {
            ImageColor sum{0, 0, 0};
            for (int k = -1; k <= 1; ++k) {
                for (int l = -1; l <= 1; ++l) {
                    ImageColor c;
                    // The neighbourhood is centred on source pixel 2i + 1, 2j + 1, so adjacent
                    // results share a row or column of it.
                    GetImageColor(window, 2 * i + k + 1, 2 * j + l + 1, &c);
                    ScaleColor(&c, weights[(k + 1) * 3 + (l + 1)]);
                    AddColors(&sum, &c, &sum);
                }
            }
            ScaleColor(&sum, 1.0f / norm);
            // The averaged colour is matched to the nearest entry of the copied palette.
            SetImageColor(reduced, i, j, &sum);
        }
    }
    return reduced;
}

ImageWindow* ReduceImageSize(const ImageWindow* window, const char* name) {
    return ReduceTheImageSize(window, default_weights, name);
}

// ---------------------------------------------------------------------------
// Standard colour maps.

namespace {
// Table colours in red, green, blue order; Put turns them into the blue, green, red order of
// PaletteEntry.
struct Triple {
    uint8_t r, g, b;
};
const Triple CGA_table_1[4] = {{0, 0, 0}, {0, 127, 127}, {127, 0, 127}, {255, 255, 255}};
const Triple VGA_table_2[16] = {
    {0, 0, 0},     {0, 0, 127},     {0, 127, 0},     {0, 127, 127},   {127, 0, 0}, {127, 0, 127},
    {127, 127, 0}, {127, 127, 127}, {163, 163, 163}, {0, 0, 255},     {0, 255, 0}, {0, 255, 255},
    {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
};

void Put(PaletteEntry& entry, int r, int g, int b) {
    entry = PaletteEntry{0, static_cast<uint8_t>(b), static_cast<uint8_t>(g), static_cast<uint8_t>(r)};
}
}  // namespace

// Standard maps exist for 2, 4, 8, 16 and 256 entries; other counts up to 256 give an all-black
// map. The caller owns the block.
PaletteEntry* initialize_FS_color_map(int count) {
    if (count < 1 || count > 256) return nullptr;
    auto* map = static_cast<PaletteEntry*>(vmalloc(sizeof(PaletteEntry) * count));
    if (!map) return nullptr;
    memset(map, 0, sizeof(PaletteEntry) * count);
    switch (count) {
        // Entry 0 is already black from the clearing above.
        case 2: Put(map[1], 255, 255, 255); break;
        case 4:
            for (int i = 0; i < 4; ++i) Put(map[i], CGA_table_1[i].r, CGA_table_1[i].g, CGA_table_1[i].b);
            break;
        case 8:
            // Each bit of the index switches one component: 6 sets red and green, which is yellow.
            for (int i = 0; i < 8; ++i) Put(map[i], i & 4 ? 255 : 0, i & 2 ? 255 : 0, i & 1 ? 255 : 0);
            break;
        case 16:
            for (int i = 0; i < 16; ++i) Put(map[i], VGA_table_2[i].r, VGA_table_2[i].g, VGA_table_2[i].b);
            break;
        case 256:
            // Fills 216 entries in steps of 51, in the order GetColorIndex computes; the last 40
            // stay black.
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 6; ++j)
                    for (int k = 0; k < 6; ++k) Put(map[i * 36 + j * 6 + k], i * 51, j * 51, k * 51);
            break;
        default: break;
    }
    return map;
}

// ---------------------------------------------------------------------------
// Whole files and messages.

namespace {
MessageHandler message_handler = nullptr;
}  // namespace

void SetMessageHandler(MessageHandler handler) { message_handler = handler; }

// Goes to the installed handler, or to DebugString when there is none.
void DebugMessage(const char* message) {
    if (message_handler)
        message_handler(message);
    else
        DebugString(message);
}

bool ReadWholeFile(const char* name, std::vector<uint8_t>& bytes) {
    bytes.clear();
    if (!name) return false;
    FILE* file = fopen(name, "rb");
    if (!file) return false;
    // Only regular files: a device or a pipe named like an image is not read.
    struct stat info;
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxFileBytes) {
        fclose(file);
        return false;
    }
    bytes.reserve(static_cast<size_t>(info.st_size));
    uint8_t chunk[65536];
    bool ok = true;
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, file)) > 0) {
        // The size is tested again while reading, because the file may grow after fstat.
        if (static_cast<int64_t>(bytes.size() + n) > kMaxFileBytes) {
            ok = false;
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    fclose(file);
    // A refused file leaves no partial content behind.
    if (!ok) bytes.clear();
    return ok;
}

// ---------------------------------------------------------------------------
// Load entry points.

namespace {

// Turns the two options into the flag bits that the readers' row writers test.
int ReaderFlags(const t_fileopts* opts) { return (opts->flip ? kFlip : 0) | (opts->mirror ? kMirror : 0); }

// Adapters like this one give each reader the common signature of the readers table and pick the
// options it needs.
ImageWindow* GifData(const char* n, const uint8_t* d, size_t s, const t_fileopts* o) {
    return read_gif_data(n, d, s, ReaderFlags(o));
}
ImageWindow* BmpData(const char* n, const uint8_t* d, size_t s, const t_fileopts*) { return read_bmp_data(n, d, s); }
ImageWindow* TifData(const char* n, const uint8_t* d, size_t s, const t_fileopts* o) {
    return read_tif_data(n, d, s, o->depth, ReaderFlags(o));
}
ImageWindow* JpgData(const char* n, const uint8_t* d, size_t s, const t_fileopts* o) {
    return read_jpg_data(n, d, s, o->depth, ReaderFlags(o));
}
ImageWindow* PngData(const char* n, const uint8_t* d, size_t s, const t_fileopts* o) {
    return read_png_data(n, d, s, o->depth, ReaderFlags(o));
}
ImageWindow* RawData(const char* n, const uint8_t* d, size_t s, const t_fileopts* o) {
    // The height and width of raw data come from the caller's options.
    return read_raw_data(n, d, s, o->depth, o->height, o->width, 1, ReaderFlags(o));
}
ImageWindow* XpmData(const char* n, const uint8_t* d, size_t s, const t_fileopts* o) {
    return read_xpm_data(n, d, s, ReaderFlags(o));
}

// One row per file type, in the order of file_types: the reader of the
// file's bytes (none for the types that give no image) and what reports a
// file that cannot be read.
struct Reader {
    ImageWindow* (*read)(const char* name, const uint8_t* data, size_t size, const t_fileopts* opts);
    void (*missing)(const char* name);
};

// Indexed by the result of FindFileType, so a type added to file_types needs its row at the same
// place. The ico and xbm rows are empty.
const Reader readers[kFileTypeCount] = {
    {GifData, nullptr}, {BmpData, ReportMissingBmp}, {nullptr, nullptr}, {TifData, nullptr},
    {TifData, nullptr}, {JpgData, nullptr},          {JpgData, nullptr}, {PngData, nullptr},
    {RawData, nullptr}, {nullptr, nullptr},          {XpmData, nullptr},
};

// Consumes the window in either case. The options receive the picture's size and depth only when
// the conversion worked.
unsigned char* FinishLoad(ImageWindow* window, t_fileopts* opts) {
    if (!window) return nullptr;
    unsigned char* rgb = WindowToRgb(window);
    if (rgb) {
        opts->width = window->image->width;
        opts->height = window->image->height;
        opts->depth = window->image->bits;
    }
    delete_window(window);
    return rgb;
}

struct RouteRow {
    const char* extension;
    RgbRoute route;
};
// Only full extensions are listed; RgbRouteFor sends every other known type through the palette
// window.
const RouteRow library_routes[] = {
    {"jpg", kRouteJpeg}, {"jpeg", kRouteJpeg}, {"png", kRoutePng}, {"tif", kRouteTiff}, {"tiff", kRouteTiff},
};

using RgbReader = unsigned char* (*)(const uint8_t* data, size_t size, t_fileopts* opts);
// Indexed directly by the route, so the order must follow the RgbRoute values of JPEG, PNG and
// TIFF.
const RgbReader rgb_readers[] = {ReadJpegRgb, ReadPngRgb, ReadTiffRgb};

}  // namespace

ImageWindow* LoadImageFile(const char* name, const t_fileopts* opts) {
    int type = FindFileType(name);
    // A known type without a reader ends here, before the file is opened.
    if (type < 0 || !opts || !readers[type].read) return nullptr;
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(name, bytes)) {
        // Runs for any failure to read the file, including one that is too large or not a regular
        // file.
        if (readers[type].missing) readers[type].missing(name);
        return nullptr;
    }
    return readers[type].read(name, bytes.data(), bytes.size(), opts);
}

// The name serves to choose the reader by its extension; no file is opened.
ImageWindow* LoadImageData(const char* name, const uint8_t* data, size_t size, const t_fileopts* opts) {
    int type = FindFileType(name);
    if (type < 0 || !opts || !readers[type].read) return nullptr;
    return readers[type].read(name, data, size, opts);
}

unsigned char* WindowToRgb(const ImageWindow* window) {
    if (!window || !window->image || !window->image->pixels) return nullptr;
    const DisplayImage* image = window->image;
    if (!SizeAllowed(image->width, image->height)) return nullptr;
    // Each palette entry once: trunc(component x 255) of MakeColor's floats.
    uint8_t colours[256][3] = {};
    // Entries past 256 cannot be reached by an 8-bit index, and an index without an entry stays
    // black.
    int entries = PaletteSize(window) < 256 ? PaletteSize(window) : 256;
    for (int i = 0; i < entries; ++i) {
        ImageColor c;
        MakeColor(&window->palette[i], &c);
        colours[i][0] = static_cast<uint8_t>(static_cast<int>(c.red * 255.0));
        colours[i][1] = static_cast<uint8_t>(static_cast<int>(c.green * 255.0));
        colours[i][2] = static_cast<uint8_t>(static_cast<int>(c.blue * 255.0));
    }
    size_t bytes = size_t(image->width) * image->height * 3;
    // Plain malloc, not a marked block: the caller releases the pixels with free, and MemAllocated
    // does not count them.
    auto* rgb = static_cast<unsigned char*>(malloc(bytes));
    if (!rgb) return nullptr;
    unsigned char* out = rgb;
    // Rows leave from the top, because get_bmp_color_index already undoes the bottom-up storage.
    for (int row = 0; row < image->height; ++row) {
        for (int column = 0; column < image->width; ++column, out += 3) {
            int index = get_bmp_color_index(image, row, column);
            memcpy(out, colours[index & 0xFF], 3);
        }
    }
    return rgb;
}

unsigned char* LoadImageFromFile(const char* name, t_fileopts* opts) {
    if (!opts) return nullptr;
    // The options are read for loading first and then overwritten with the picture's size and
    // depth.
    return FinishLoad(LoadImageFile(name, opts), opts);
}

unsigned char* LoadImageFromData(const char* name, const uint8_t* data, size_t size, t_fileopts* opts) {
    if (!opts) return nullptr;
    return FinishLoad(LoadImageData(name, data, size, opts), opts);
}

RgbRoute RgbRouteFor(const char* name) {
    int type = FindFileType(name);
    if (type < 0) return kRouteNone;
    // FindFileType succeeded, so the name has a dot and strrchr cannot return null.
    const char* extension = strrchr(name, '.') + 1;
    for (const RouteRow& row : library_routes)
        if (strcasecmp(extension, row.extension) == 0) return row.route;
    // Abbreviated extensions land here too: "jp" is known as jpg but is not in library_routes.
    return kRouteLibrary;
}

unsigned char* LoadRgbImage(const char* name, t_fileopts* opts) {
    RgbRoute route = RgbRouteFor(name);
    if (route == kRouteNone || !opts) return nullptr;
    // This route decodes to a palette window first; the others hand the file's bytes straight to
    // an RGB reader.
    if (route == kRouteLibrary) return LoadImageFromFile(name, opts);
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(name, bytes)) return nullptr;
    return rgb_readers[route](bytes.data(), bytes.size(), opts);
}

// The same choice as LoadRgbImage for bytes already in memory; null data is refused before either
// route.
unsigned char* LoadRgbData(const char* name, const uint8_t* data, size_t size, t_fileopts* opts) {
    RgbRoute route = RgbRouteFor(name);
    if (route == kRouteNone || !opts || !data) return nullptr;
    if (route == kRouteLibrary) return LoadImageFromData(name, data, size, opts);
    return rgb_readers[route](data, size, opts);
}

}  // namespace brennic::imgfile
