// The image-file library: plain functions on plain records that read image
// files into palette images and write palette images back out.
//
// A palette image (`ImageWindow`) keeps its pixels in the layout of a BMP
// pixel array: bottom row first, rows padded to 32 bits. Every block the
// library hands out is a marked block (`vmalloc`) released with `vfree`,
// except the RGB buffers of the load entry points, which come from malloc and
// belong to the caller (free them with free()).
//
// Every reader takes the whole file into memory first and checks each size,
// count and offset it finds against the bytes that remain and against the
// pixel limit before it allocates; a bad file gives no image (null), never a
// read outside the data.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace brennic::imgfile {

// ---------------------------------------------------------------------------
// Limits shared by every reader and by the photo.

// The most pixels an image may have (w x h). Width and height must also be
// positive; buffers stay below 2^31 bytes (the block header's size is 32-bit).
constexpr int64_t kMaxPixels = int64_t(1) << 28;
// The largest file a reader takes into memory.
constexpr int64_t kMaxFileBytes = int64_t(1) << 30;
// The pixel limit in force (kMaxPixels unless lowered, for instance by a fuzzer).
int64_t PixelLimit();
void SetPixelLimit(int64_t pixels);
// Whether a width x height image is acceptable: both positive, w x h within
// the limit and w x h x 4 below 2^31.
bool SizeAllowed(int64_t width, int64_t height);

// ---------------------------------------------------------------------------
// Records.

struct ImageColor {
    float red, green, blue;  // 0 to 1
};

// One palette entry. Flag 0: an ordinary colour; 1: the XPM colour
// "#background"; 2: a filler entry after an XPM file's colours; a BMP colour
// table puts its reserved byte here.
struct PaletteEntry {
    uint8_t flag, blue, green, red;
};
static_assert(sizeof(PaletteEntry) == 4, "a palette entry is four bytes");

struct DisplayImage {
    int height;
    int width;
    int row;          // line counter of the line writers
    int scale;        // 1 or 2
    int bits;         // bits per pixel, 1 to 8
    uint8_t* pixels;  // marked block, BMP layout; null until a reader makes it
};

struct ImageWindow {
    int height;
    int width;
    char* name;             // marked copy, or null
    DisplayImage* image;    // owned
    PaletteEntry* palette;  // owned marked block of 2^bits entries, or null
};

// The load request of the photo: sizes and depth in, the image's sizes and
// depth out (see LoadImageFromFile and LoadRgbImage).
struct t_fileopts {
    int height;
    int width;
    int depth;
    int mirror;
    int flip;
};

// Reader flags.
enum { kMirror = 1, kFlip = 2 };

// ---------------------------------------------------------------------------
// Marked memory: a header {0x0F0F, size} in front of every block.

constexpr uint32_t kBlockMarker = 0x0F0F;
void* vmalloc(size_t n);  // null when n is 2^31 or more, or the heap is exhausted
// Releases a marked block; a block without the marker is refused with
// "\nVFREE - Attempt to free block not allocated by VMALLOC!\a\n" on stderr.
// vfree(null) does nothing.
void vfree(void* block);
char* vstrdup(const char* text);  // null for a null text
int vsize(const void* block);     // the stored size; 0 for null
// 1 for 0 <= offset < size; else "\nCHECK SIZE - Invalid inset %d to block of
// size %d" on stdout and 0.
int check_offset(const void* block, int offset);
// Bytes held in marked blocks by the whole process.
int64_t MemAllocated();

// ---------------------------------------------------------------------------
// Byte streams.

struct PictureFile;
using StreamRead = int (*)(void* handle);             // byte, or -1 at the end
using StreamWrite = int (*)(int byte, void* handle);  // negative on failure
using StreamPushBack = int (*)(int byte, void* handle);

enum { kStreamReadable = 1, kStreamWritable = 2, kStreamEnd = 4, kStreamPushBack = 8 };

struct ImageStream {
    int flags;
    void* handle;
    StreamRead read;
    StreamWrite write;
    StreamPushBack pushBack;
    PictureFile* picture;
    int bytesRead;
    int bytesWritten;
};

ImageStream* open_a_stream(void* handle, StreamRead read, StreamWrite write, StreamPushBack pushBack,
                           PictureFile* picture);
int read_from_stream(ImageStream* stream);
int write_to_stream(int byte, ImageStream* stream);
int push_back_to_stream(int byte, ImageStream* stream);
void reopen_a_stream(ImageStream* stream);
void close_a_stream(ImageStream* stream);

// A read-only stream over bytes in memory (for the readers); the cursor lives
// in the caller's MemoryCursor.
struct MemoryCursor {
    const uint8_t* data;
    size_t size;
    size_t position;
};
ImageStream* open_memory_stream(MemoryCursor* cursor);
// A write-only stream appending to a FILE*.
ImageStream* open_file_stream(FILE* file, PictureFile* picture);

// ---------------------------------------------------------------------------
// File types.

enum FileType { kGif = 0, kBmp, kIco, kTiff, kTif, kJpg, kJpeg, kPng, kRaw, kXbm, kXpm, kFileTypeCount };
extern const char* const file_types[kFileTypeCount];

// The text after the last "." of the name, lower-cased in place; null when
// the name has no ".".
char* file_type(char* name);
// The index of the type name the extension (text after the last ".") is,
// ignoring case, or else of the first it abbreviates; -1 when there is no
// extension or no such name. The name itself is not changed.
int FindFileType(const char* name);

// ---------------------------------------------------------------------------
// Palette images.

extern const int bmp_formats[8];  // stored bits by bits per pixel 1..8
extern const int bmp_shifts[8];
int bmp_row_bytes(int width, int bits);
// height x row bytes, or -1 for sizes outside the limits or bits outside 1..8.
int64_t bmp_image_size(int height, int width, int bits);

DisplayImage* new_image(int height, int width, int scale, int bits);
void delete_image(DisplayImage* image);  // with its pixel buffer
uint8_t* new_bmp_image(int height, int width, int bits, int value);
void delete_bmp_image(uint8_t* pixels);

// Takes over the palette (a marked block, or null). Null for bits outside
// 1..8, sizes outside the limits, or no memory; with doubling the scale is
// 640 / width kept within 1..2.
ImageWindow* new_window(const char* name, int height, int width, int bits, PaletteEntry* palette, int doubling);
ImageWindow* new_file_window(const char* name, int height, int width, int bits);
void delete_window(ImageWindow* window);
void delete_file_window(ImageWindow* window);

int ImageHeight(const ImageWindow* window);
int ImageWidth(const ImageWindow* window);
int ImageDepth(const ImageWindow* window);
DisplayImage* GetDisplayImage(const ImageWindow* window);
const char* ImageName(const ImageWindow* window);
void SetImageName(ImageWindow* window, const char* name);
int PaletteSize(const ImageWindow* window);  // entries present in the palette block

// Pixel access by row from the top. Reads outside the image give 0; a write
// outside is reported ("\nset bmp_color_index: Location at (%d,%d) is
// invalid!") and returns 0 (1 when written).
int get_bmp_color_index(const DisplayImage* image, int row, int column);
int set_bmp_color_index(DisplayImage* image, int row, int column, int index);

// ---------------------------------------------------------------------------
// Colours.

constexpr float color_scale = 0.003921569f;  // 1/255

void SetColor(ImageColor* colour, float r, float g, float b);
void CopyColor(const ImageColor* from, ImageColor* to);
void AddColors(const ImageColor* a, const ImageColor* b, ImageColor* out);
void SubtractColors(const ImageColor* a, const ImageColor* b, ImageColor* out);
void ScaleColor(ImageColor* colour, float f);
void BlendColors(const ImageColor* a, const ImageColor* b, float f, ImageColor* out);
void MakeColor(const PaletteEntry* entry, ImageColor* colour);
// The colour of the pixel's palette entry; black without a palette entry.
void GetImageColor(const ImageWindow* window, int row, int column, ImageColor* colour);
float ColorSeparation(const ImageColor* a, const ImageColor* b);
int ClosestColorIndex(const ImageWindow* window, const ImageColor* colour);
void SetImageColor(ImageWindow* window, int row, int column, const ImageColor* colour);
int SameColor(const ImageColor* a, const ImageColor* b, float tolerance);
void QuantizeColorLevel(ImageColor* colour);
int GetImageRow(const ImageWindow* window, int row, int column, ImageColor* colours, int n);
int SetImageRow(ImageWindow* window, int row, int column, const ImageColor* colours, int n);
int GetImageColumn(const ImageWindow* window, int row, int column, ImageColor* colours, int n);
int SetImageColumn(ImageWindow* window, int row, int column, const ImageColor* colours, int n);

// ---------------------------------------------------------------------------
// Image utilities.

int BlankValue(const ImageWindow* window, int index);
uint8_t* BlankAnImage(const ImageWindow* window, const ImageColor* colour);
PaletteEntry* CopyColors(const ImageWindow* window);
uint8_t* CopyAnImage(const ImageWindow* window);
int GetColorIndex(int r, int g, int b);
// Prefix matching of the library (case-insensitive; an empty text matches
// nothing). Not the package's keyword lookup.
int FindOption(const char* text, const char* const* names, int count);
int BooleanValue(const char* text);
float ComputeNormalization(const float* weights);
ImageWindow* ReduceTheImageSize(const ImageWindow* window, const float* weights, const char* name);
ImageWindow* ReduceImageSize(const ImageWindow* window, const char* name);
extern const float default_weights[9];

// A new marked palette of count entries: the standard maps of 2, 4, 8, 16 and
// 256 colours; every entry not set by a map is zero.
PaletteEntry* initialize_FS_color_map(int count);

// ---------------------------------------------------------------------------
// Whole files and messages.

// Writes a message through the package's debug output, or through the
// handler set in its place (null restores the debug output).
void DebugMessage(const char* message);
using MessageHandler = void (*)(const char* message);
void SetMessageHandler(MessageHandler handler);

// The file's bytes; false when it cannot be opened, is no regular file or
// is over kMaxFileBytes.
bool ReadWholeFile(const char* name, std::vector<uint8_t>& bytes);

// ---------------------------------------------------------------------------
// Load entry points.

// The palette image of a file by its type (reader flags from opts' mirror and
// flip; raw size and bits from opts). Null for no image.
ImageWindow* LoadImageFile(const char* name, const t_fileopts* opts);
ImageWindow* LoadImageData(const char* name, const uint8_t* data, size_t size, const t_fileopts* opts);
// The palette image converted to a malloc'd RGB buffer (rows from the top);
// opts gets width, height and depth = the palette image's bits per pixel.
unsigned char* LoadImageFromFile(const char* name, t_fileopts* opts);
unsigned char* LoadImageFromData(const char* name, const uint8_t* data, size_t size, t_fileopts* opts);
// The RGB conversion itself (null without pixels); the window is kept.
unsigned char* WindowToRgb(const ImageWindow* window);

// The photo's one call: a whole jpg, jpeg, png, tif or tiff extension (any
// case) reads through the library's RGB read, every other known extension
// through LoadImageFromFile. The file is opened by the name as given. On
// success opts holds width, height and depth (3 for the RGB reads, the
// palette image's bits otherwise).
unsigned char* LoadRgbImage(const char* name, t_fileopts* opts);
unsigned char* LoadRgbData(const char* name, const uint8_t* data, size_t size, t_fileopts* opts);
// Which path LoadRgbImage takes for a name.
enum RgbRoute { kRouteNone = -1, kRouteJpeg, kRoutePng, kRouteTiff, kRouteLibrary };
RgbRoute RgbRouteFor(const char* name);

}  // namespace brennic::imgfile
