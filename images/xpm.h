// X pixmap files (one character per pixel, hexadecimal colours), headerless
// grey-level raw files, and the empty X bitmap module.
#pragma once
#include "images/imagefile.h"

namespace brennic::imgfile {

ImageWindow* read_xpm_file(const char* name, int flags);
ImageWindow* read_xpm_data(const char* name, const uint8_t* data, size_t size, int flags);
// 1 when written, 0 when the file cannot be created or written.
int dump_xpm_file(const ImageWindow* window, const char* name);

// height x width bytes, rows from the top, each a grey level: 1 bit per pixel
// makes every non-zero byte grey 128, 8 bits keep the byte. Bytes missing
// from a short file stay 0. samples must be 1.
ImageWindow* read_raw_file(const char* name, int bits, int height, int width, int samples, int flags);
ImageWindow* read_raw_data(const char* name, const uint8_t* data, size_t size, int bits, int height, int width,
                           int samples, int flags);
int dump_raw_file(const ImageWindow* window, const char* name);

ImageWindow* read_xbm_file();  // no image
int dump_xbm_file();           // writes nothing, 0

}  // namespace brennic::imgfile
