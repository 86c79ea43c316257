// PNG, JPEG and TIFF through libpng, libjpeg and libtiff: the RGB reads of
// the photo, the library's palette-image readers, and the PNG and JPEG
// writers. A library error never ends the process: it comes back as a
// failed read (null) or write (0).
#pragma once
#include "images/imagefile.h"

namespace brennic::imgfile {

// RGB reads: a malloc'd buffer of width x height x 3 bytes, rows from the
// top (TIFF rows too); opts gets height, width and depth 3. Null on any
// failure, opts then unchanged.
unsigned char* ReadJpegRgb(const uint8_t* data, size_t size, t_fileopts* opts);
unsigned char* ReadPngRgb(const uint8_t* data, size_t size, t_fileopts* opts);
unsigned char* ReadTiffRgb(const uint8_t* data, size_t size, t_fileopts* opts);

// Palette images of 1 to 8 bits per pixel (flags: kMirror, kFlip).
// PNG and TIFF map every pixel to the standard map of 2^bits entries; JPEG
// takes libjpeg's quantiser with 2^max(bits, 3) colours.
ImageWindow* read_png_file(const char* name, int bits, int flags);
ImageWindow* read_png_data(const char* name, const uint8_t* data, size_t size, int bits, int flags);
ImageWindow* read_jpg_file(const char* name, int bits, int flags);
ImageWindow* read_jpg_data(const char* name, const uint8_t* data, size_t size, int bits, int flags);
ImageWindow* read_tif_file(const char* name, int bits, int flags);
ImageWindow* read_tif_data(const char* name, const uint8_t* data, size_t size, int bits, int flags);
// Palette index of a packed libtiff RGBA pixel for the window's bits.
int ColorValue(const ImageWindow* window, uint32_t pixel);

// Writers: 1 when written, 0 when the file cannot be created or the library
// reports an error.
int dump_png_file(const ImageWindow* window, const char* name);
int dump_jpg_file(const ImageWindow* window, const char* name);

}  // namespace brennic::imgfile
