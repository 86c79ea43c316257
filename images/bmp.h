// Windows bitmap files of 1, 4 and 8 bits per pixel: the reader, the
// writer (plain and run-length encoded), the header records, scan-line
// helpers and the colour estimators that map RGB to a standard palette.
#pragma once
#include "images/imagefile.h"

namespace brennic::imgfile {

struct BmpFileHeader {
    char signature[2];
    uint32_t fileSize;
    uint16_t reserved1, reserved2;
    uint32_t offset;  // of the pixel array
};

struct BmpInfoHeader {
    uint32_t size;  // 40
    int32_t width;
    int32_t height;
    uint16_t planes;
    uint16_t bits;
    uint32_t compression;  // 0 none, 1 RLE8, 2 RLE4
    uint32_t imageSize;
    int32_t xResolution;
    int32_t yResolution;
    uint32_t colorsUsed;
    uint32_t colorsImportant;
};
static_assert(sizeof(BmpInfoHeader) == 40, "the information header is 40 bytes");

constexpr int kBmpFileHeaderBytes = 14;
constexpr int kBmpInfoHeaderBytes = 40;

// Reading.
ImageWindow* read_bmp_file(const char* name);
ImageWindow* read_bmp_data(const char* name, const uint8_t* data, size_t size);
// "\nBMP - File \"%s\" not found!\a\n" on the standard output.
void ReportMissingBmp(const char* name);
bool read_bmp_file_header(ImageStream* file, BmpFileHeader* header);
bool read_bmp_info_header(ImageStream* file, BmpInfoHeader* header);
// count entries (blue, green, red, reserved) into a marked block of
// PaletteEntry; null at the end of the file.
PaletteEntry* read_color_table(ImageStream* file, int count);

// A marked block: an information header followed by a colour table of
// 2^stored bits entries, the standard map. Null for bits outside 1..8 or a
// size outside the limits.
BmpInfoHeader* new_bit_map(int height, int width, int planes, int bits);
void delete_bit_map(BmpInfoHeader* header);
PaletteEntry* BitMapTable(BmpInfoHeader* header);
BmpFileHeader* create_bit_map_file_header(int width, int height, int planes, int bits);
void destroy_bit_map_file_header(BmpFileHeader* header);

// Writing through a stream; each returns the number of bytes written or -1.
int write_bytes(ImageStream* stream, uint32_t value, int n);
int write_bmp_file_header(ImageStream* stream, const BmpFileHeader* header);
int write_bmp_header(ImageStream* stream, const BmpInfoHeader* header);
int write_bmp_palette(ImageStream* stream, const PaletteEntry* palette, int count);
int write_bmp_image(ImageStream* stream, const uint8_t* bytes, int count);

// The window as a bitmap file: uncompressed, or with a non-zero compression
// run-length encoded as its bits allow (RLE8 for 8 bits, RLE4 for 2 to 4,
// none for 1). 1 when written, 0 otherwise.
int dump_bmp_file(const ImageWindow* window, const char* name, int compression);
// The stream's picture window, uncompressed, with the standard colour map.
int write_bit_map_file(const char* name, ImageStream* stream);
// The encoded pixel array of a window (stored row order) for compression 1
// (RLE8, one index per value) or 2 (RLE4, two indices per value).
std::vector<uint8_t> EncodeBmpRle(const DisplayImage* image, int compression);

// The colour table a bitmap file of the window carries: one entry per
// stored value (2^stored bits), each the window's colour for that value.
std::vector<PaletteEntry> BmpFilePalette(const ImageWindow* window);

// n indices of a row from column on, into bytes / from bytes. Return n.
int get_bmp_scan_line(const ImageWindow* window, int row, int column, uint8_t* buffer, int n);
int write_bmp_scan_line(DisplayImage* image, int row, const uint8_t* bytes, int n);

// A marked copy of a header with its colour table (1, 4 and 8 bits carry one).
BmpInfoHeader* CopyDibHeader(const BmpInfoHeader* header);
// The pixels after a header and its colour table.
const uint8_t* DIB_image_offset(const BmpInfoHeader* header);

// Colour estimators: red, green, blue (clamped to 0..255) to a palette index.
using ColorEstimator = int (*)(int red, int green, int blue);
int monochrome(int red, int green, int blue);
int cga_palette(int red, int green, int blue);
int solid_colors(int red, int green, int blue);
int vga_palette(int red, int green, int blue);
int color_index(int red, int green, int blue);
int standard_color(int red, int green, int blue);
// The estimator for 1, 2, 3, 4 or 8 bits; null for other bits.
ColorEstimator display_color_estimator(int bits);
int standard_VGA_color(const ImageColor* colour, int bits);

}  // namespace brennic::imgfile
