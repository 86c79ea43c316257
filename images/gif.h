// GIF files: the reader of the first image, the LZW decoder and encoder, and
// the writer.
#pragma once
#include "images/imagefile.h"

namespace brennic::imgfile {

ImageWindow* read_gif_file(const char* name, int flags);
ImageWindow* read_gif_data(const char* name, const uint8_t* data, size_t size, int flags);

// Decodes one image's data: input reads the file's bytes from the minimum
// code size on, output receives the pixel indices and -1 to flush the last
// row (a positive answer of the output stops the decoding). 0 at the end of the data; -1 out of memory or a refused
// write, -20 a minimum code size outside 2..9, -30 a string longer than the table.
int LZW_decoder(ImageStream* input, ImageStream* output);
// Encodes the indices read from input (-1 ends them) as GIF image data:
// minimum code size, sub-blocks, empty sub-block. 0, or -1 when a write fails.
int LZW_encoder(ImageStream* input, ImageStream* output, int bits);

// Header, logical screen with its colour table (2^bits entries taken from
// palette, zero past its end) and the image descriptor of a whole-screen image.
int write_gif_header(ImageStream* output, int width, int height, int bits, const PaletteEntry* palette,
                     int paletteEntries);
// The window's indices, rows from the top, LZW-encoded, then the trailer.
int write_gif_image(ImageStream* output, const ImageWindow* window);

// Writes the window with its own palette; 1, or 0 when the file cannot be
// created or written.
int dump_gif_file(const ImageWindow* window, const char* name);

}  // namespace brennic::imgfile
