// PNG, JPEG and TIFF through their libraries. libpng and libjpeg report
// errors by longjmp: the functions that set a recovery point keep only plain
// pointers in their frames (volatile where they change after setjmp), so
// nothing with a destructor is skipped.
#include "images/libreaders.h"

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <png.h>
#include <tiffio.h>

// jpeglib.h needs size_t and FILE declared first, jerror.h comes after it.
#include <jpeglib.h>

#include <jerror.h>

namespace brennic::imgfile {

namespace {

// A null pointer does nothing here, so the recovery branches can hand over buffers that were not
// allocated before the error came.
void Release(void* buffer) { free(buffer); }

// Builds a window of 1 to 8 bits with a colour map of 2^bits entries, so 4 bits give 16. The
// palette is checked before the pixels are made, and a window that lacks either is deleted whole.
// The caller gets a complete window or null.
ImageWindow* NewStandardWindow(const char* name, int height, int width, int bits) {
    if (bits < 1 || bits > 8) return nullptr;
    ImageWindow* window = new_window(name, height, width, bits, initialize_FS_color_map(1 << bits), 0);
    if (!window) return nullptr;
    if (!window->palette || !(window->image->pixels = new_bmp_image(height, width, bits, 0))) {
        delete_window(window);
        return nullptr;
    }
    return window;
}

// Flipping and mirroring happen as each pixel is stored, so the decoders can run in plain top-down
// order. In an image 10 rows high, row 0 with kFlip lands in row 9.
void PutIndex(ImageWindow* window, int row, int column, int index, int flags) {
    DisplayImage* image = window->image;
    set_bmp_color_index(image, (flags & kFlip) ? image->height - row - 1 : row,
                        (flags & kMirror) ? image->width - column - 1 : column, index);
}

// ---------------------------------------------------------------------------
// PNG.

void PngRead(png_structp png, png_bytep out, png_size_t n) {
    auto* cursor = static_cast<MemoryCursor*>(png_get_io_ptr(png));
    // The position never passes the size, so this subtraction cannot wrap. png_error does not
    // return: it jumps to the recovery point in ReadPngRgb, so the copy below runs only when all n
    // bytes are there.
    if (n > cursor->size - cursor->position) png_error(png, "Read Error");
    memcpy(out, cursor->data + cursor->position, n);
    cursor->position += n;
}

void PngWriteStatus(png_structp, png_uint_32, int) {}

}  // namespace

// Decodes from memory in a fixed order: limits and chunk rules first, then the header, then the
// transforms that bring every PNG type to 8-bit RGB, then the rows. The size test matches the
// 8-byte PNG signature. On success the caller owns the buffer and frees it with free.
unsigned char* ReadPngRgb(const uint8_t* data, size_t size, t_fileopts* opts) {
    if (!data || size < 8 || !opts) return nullptr;
    MemoryCursor cursor{data, size, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return nullptr;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return nullptr;
    }
    // These three change after setjmp and are read after a jump back. Without volatile their
    // values would be indeterminate there, and the recovery could free a wrong pointer.
    unsigned char* volatile buffer = nullptr;
    png_bytep* volatile rows = nullptr;
    volatile int complete = 0;
    png_uint_32 width = 0, height = 0;
    // setjmp gives 0 when it sets the recovery point and nonzero when png_error jumps back, so
    // this block runs only after an error.
    if (setjmp(png_jmpbuf(png))) {
        // An error after every row was read (a damaged chunk after the
        // pixels) leaves a whole picture.
        png_destroy_read_struct(&png, &info, nullptr);
        Release(rows);
        if (complete) {
            opts->height = static_cast<int>(height);
            opts->width = static_cast<int>(width);
            opts->depth = 3;
            return buffer;
        }
        Release(buffer);
        return nullptr;
    }
    // The limit has to be in place before png_read_info, so that libpng itself refuses a header
    // with too large a width or height.
    png_set_user_limits(png, static_cast<png_uint_32>(PixelLimit()), static_cast<png_uint_32>(PixelLimit()));
    // No single chunk may make libpng allocate more than 8 << 20 = 8388608 bytes.
    png_set_chunk_malloc_max(png, 8 << 20);
    // Only the chunks the pixels need are read; the ancillary ones (gamma,
    // text, calibration...) are skipped unread.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_read_fn(png, &cursor, PngRead);
    // No signature bytes were consumed beforehand, so libpng reads and checks all of them through
    // PngRead.
    png_set_sig_bytes(png, 0);
    png_read_info(png, info);
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
    if (!SizeAllowed(width, height)) png_error(png, "image too large");
    // The transforms from here to png_read_update_info turn each source format into three bytes
    // per pixel. A 16-bit RGBA row of 100 pixels starts as 800 bytes; cut to 8 bits and without
    // its alpha it is 300.
    if (depth == 16) png_set_strip_16(png);
    if (depth < 8) png_set_packing(png);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_expand(png);
    // Expanding scales small grey samples to the full range, so a 1-bit sample of 1 becomes 255
    // rather than staying 1.
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand(png);
    png_set_strip_alpha(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_swap(png);
    png_set_interlace_handling(png);
    // Must follow the transforms and precede png_get_rowbytes, which otherwise would report the
    // size of the untransformed row.
    png_read_update_info(png, info);
    // The buffer and the row pointers below count on exactly width * 3 bytes a row. A larger row
    // would make libpng write past its slot, so any other size is an error.
    if (png_get_rowbytes(png, info) != size_t(width) * 3) png_error(png, "unexpected row size");
    buffer = static_cast<unsigned char*>(malloc(size_t(width) * height * 3));
    rows = static_cast<png_bytep*>(malloc(sizeof(png_bytep) * height));
    // Either allocation may have succeeded alone. Going through png_error lets the recovery branch
    // free whichever one exists.
    if (!buffer || !rows) png_error(png, "out of memory");
    // All rows share one block, which makes the result packed: at a width of 100, row 2 starts at
    // byte 600.
    for (png_uint_32 i = 0; i < height; ++i) rows[i] = buffer + size_t(i) * width * 3;
    png_read_image(png, rows);
    // Set between the last row and png_read_end, this decides whether a later error still returns
    // the picture. Setting it earlier would pass off half-filled rows as whole.
    complete = 1;
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    Release(rows);
    opts->height = static_cast<int>(height);
    opts->width = static_cast<int>(width);
    opts->depth = 3;
    return buffer;
}

// Goes through a full RGB copy, then maps each pixel to a palette index. The copy is freed on both
// paths, also when the window could not be made.
ImageWindow* read_png_data(const char* name, const uint8_t* data, size_t size, int bits, int flags) {
    t_fileopts opts{0, 0, 0, 0, 0};
    unsigned char* rgb = ReadPngRgb(data, size, &opts);
    if (!rgb) return nullptr;
    ImageWindow* window = NewStandardWindow(name, opts.height, opts.width, bits);
    if (window) {
        const unsigned char* p = rgb;
        for (int row = 0; row < opts.height; ++row) {
            for (int column = 0; column < opts.width; ++column, p += 3) {
                int index = GetColorIndex(p[0], p[1], p[2]);
                // One bit has room for just two values, so every nonzero index becomes 1.
                PutIndex(window, row, column, bits == 1 ? index != 0 : index, flags);
            }
        }
    }
    Release(rgb);
    return window;
}

// The vector lives in this frame, outside the one that calls setjmp, so a libpng error never jumps
// over its destructor. The name serves both as path and as window name.
ImageWindow* read_png_file(const char* name, int bits, int flags) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(name, bytes)) return nullptr;
    return read_png_data(name, bytes.data(), bytes.size(), bits, flags);
}

// Writes the window as 8-bit RGBA, taking each pixel's colour through GetImageColor, so a palette
// image comes out in true colour. The file is created before libpng is set up, so each failure
// after that has to close it.
int dump_png_file(const ImageWindow* window, const char* name) {
    if (!window || !window->image || !window->image->pixels || !name) return 0;
    FILE* file = fopen(name, "wb");
    if (!file) return 0;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A null info covers both failures, since it is not created when the png struct is null.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        fclose(file);
        return 0;
    }
    // Assigned after setjmp and freed in the recovery branch, hence volatile.
    png_bytep volatile row = nullptr;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        Release(row);
        fclose(file);
        return 0;
    }
    const DisplayImage* image = window->image;
    png_init_io(png, file);
    png_set_write_status_fn(png, PngWriteStatus);
    png_set_IHDR(png, info, image->width, image->height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    char created[64] = "";
    time_t now = time(nullptr);
    struct tm local;
    // When the local time cannot be had, the text stays empty and the file is written all the
    // same. 64 bytes are ample, as asctime_r needs 26.
    if (localtime_r(&now, &local)) asctime_r(&local, created);
    png_text text[4];
    memset(text, 0, sizeof text);
    const char* keys[4] = {"Title", "Creation Time", "Software", "Comment"};
    const char* values[4] = {name, created, "brennic image-file library", "https://brennic.invalid/"};
    // png_text has non-const char pointers, which is why the constness is cast away. libpng copies
    // the strings in png_set_text, so the local arrays need not outlive it.
    for (int i = 0; i < 4; ++i) {
        text[i].compression = PNG_TEXT_COMPRESSION_NONE;
        text[i].key = const_cast<char*>(keys[i]);
        text[i].text = const_cast<char*>(values[i]);
        text[i].text_length = strlen(values[i]);
    }
    // Must come before png_write_info, which then puts the text chunks ahead of the pixels.
    png_set_text(png, info, text, 4);
    png_write_info(png, info);
    row = static_cast<png_bytep>(malloc(size_t(image->width) * 4));
    if (!row) png_error(png, "out of memory");
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {  // GetPNGScanLine
            ImageColor c;
            GetImageColor(window, y, x, &c);
            png_bytep p = row + size_t(x) * 4;
            // The cast cuts the fraction off: a component of 1.0 gives 255, and 0.5 gives 127 from
            // 127.5. The row index goes to GetImageColor before the column.
            p[0] = static_cast<png_byte>(static_cast<int>(c.red * 255));
            p[1] = static_cast<png_byte>(static_cast<int>(c.green * 255));
            p[2] = static_cast<png_byte>(static_cast<int>(c.blue * 255));
            p[3] = 255;
        }
        png_write_row(png, row);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    Release(row);
    // Buffered bytes may reach the disk only in fclose, so a failure there also counts as a failed
    // write.
    return fclose(file) == 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------
// JPEG.

namespace {

constexpr int kMostScans = 256;  // progressive files have a few dozen at most

// The manager has to stay the first member: libjpeg hands back only cinfo->err, and the callbacks
// cast that pointer to JpegError to reach the jump buffer and the decompressor.
struct JpegError {
    jpeg_error_mgr manager;
    jmp_buf jump;
    jpeg_progress_mgr progress;
    j_decompress_ptr decompress;
};

// Takes the place of libjpeg's own handler, which would end the process. libjpeg requires that
// this function does not return.
[[noreturn]] void JpegErrorExit(j_common_ptr cinfo) { longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1); }

// Warnings stay on the standard error stream; a file that ends before its
// last scan line is an error.
void JpegEmitMessage(j_common_ptr cinfo, int level) {
    auto* error = reinterpret_cast<JpegError*>(cinfo->err);
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF && error->decompress &&
        error->decompress->output_scanline < error->decompress->output_height)
        JpegErrorExit(cinfo);
    // Only the first warning is printed; later ones are just counted. Trace messages have levels
    // of 0 and up and are dropped.
    if (level < 0 && error->manager.num_warnings++ == 0) (*cinfo->err->output_message)(cinfo);
}

// libjpeg calls this repeatedly while it decodes. Each scan of a progressive file can pass over
// the whole image again, so the limit bounds the work a small file may cause: scan 257 is the
// first to be refused.
void JpegProgress(j_common_ptr cinfo) {
    auto* error = reinterpret_cast<JpegError*>(cinfo->err);
    if (error->decompress && error->decompress->input_scan_number > kMostScans) JpegErrorExit(cinfo);
}

// Must run before jpeg_create_decompress, which may already report an error. The decompressor
// stays null until AttachJpegSource, and both callbacks test for that.
void SetUpJpegErrors(JpegError* error, jpeg_decompress_struct* cinfo) {
    cinfo->err = jpeg_std_error(&error->manager);
    error->manager.error_exit = JpegErrorExit;
    error->manager.emit_message = JpegEmitMessage;
    error->decompress = nullptr;
}

// Must run after jpeg_create_decompress, which clears the struct except for its error manager and
// would wipe the progress hook. jpeg_mem_src keeps the pointer and copies nothing, so the data
// must stay alive until decoding ends.
void AttachJpegSource(JpegError* error, jpeg_decompress_struct* cinfo, const uint8_t* data, size_t size) {
    error->decompress = cinfo;
    error->progress.progress_monitor = JpegProgress;
    cinfo->progress = &error->progress;
    jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
}

}  // namespace

// Lets libjpeg convert to RGB and reads one line at a time into a single malloc'd block. Unlike
// the PNG read, an error after the last line, in jpeg_finish_decompress, still frees the buffer
// and returns null.
unsigned char* ReadJpegRgb(const uint8_t* data, size_t size, t_fileopts* opts) {
    if (!data || size == 0 || !opts) return nullptr;
    jpeg_decompress_struct cinfo;
    JpegError error;
    SetUpJpegErrors(&error, &cinfo);
    unsigned char* volatile buffer = nullptr;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&cinfo);
        Release(buffer);
        return nullptr;
    }
    jpeg_create_decompress(&cinfo);
    AttachJpegSource(&error, &cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);
    // Checked between header and start, because jpeg_start_decompress allocates according to these
    // dimensions.
    if (!SizeAllowed(cinfo.image_width, cinfo.image_height)) ERREXIT(&cinfo, JERR_IMAGE_TOO_BIG);
    // jpeg_read_header sets its own default output colour space, so this choice has to come after
    // it and before the start.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const size_t row_bytes = size_t(cinfo.output_width) * 3;
    // The output dimensions are known only once decompression has started. The buffer size below
    // relies on them and on three components.
    if (cinfo.output_components != 3 || !SizeAllowed(cinfo.output_width, cinfo.output_height))
        ERREXIT(&cinfo, JERR_CONVERSION_NOTIMPL);
    buffer = static_cast<unsigned char*>(malloc(row_bytes * cinfo.output_height));
    if (!buffer) ERREXIT1(&cinfo, JERR_OUT_OF_MEMORY, 0);
    // jpeg_read_scanlines advances output_scanline, which both ends the loop and selects the next
    // row.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = buffer + row_bytes * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    // The options are filled only when nothing can jump back any more, so a failed read leaves
    // them as they were.
    opts->height = static_cast<int>(cinfo.output_height);
    opts->width = static_cast<int>(cinfo.output_width);
    opts->depth = cinfo.output_components;
    jpeg_destroy_decompress(&cinfo);
    return buffer;
}

// libjpeg reduces the colours itself, so the decoded samples are palette indexes already. The
// window's palette is copied from libjpeg's colour map after the last line.
ImageWindow* read_jpg_data(const char* name, const uint8_t* data, size_t size, int bits, int flags) {
    if (!data || size == 0) return nullptr;
    // The colour count and the window depth are chosen apart. 1 bit asks for 3 bits, 8 colours, in
    // a 3-bit window; 6 bits ask for 64 colours in an 8-bit window; 12 bits are held to 8.
    const int colour_bits = bits <= 2 ? 3 : bits > 8 ? 8 : bits;
    const int window_bits = colour_bits > 4 ? 8 : colour_bits;
    jpeg_decompress_struct cinfo;
    JpegError error;
    SetUpJpegErrors(&error, &cinfo);
    ImageWindow* volatile window = nullptr;
    JSAMPLE* volatile line = nullptr;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&cinfo);
        delete_window(window);
        Release(line);
        return nullptr;
    }
    jpeg_create_decompress(&cinfo);
    AttachJpegSource(&error, &cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK)
        ERREXIT(&cinfo, JERR_CONVERSION_NOTIMPL);
    if (!SizeAllowed(cinfo.image_width, cinfo.image_height)) ERREXIT(&cinfo, JERR_IMAGE_TOO_BIG);
    // Quantising must be asked for after jpeg_read_header, which resets these fields, and before
    // jpeg_start_decompress, which acts on them.
    cinfo.quantize_colors = TRUE;
    cinfo.desired_number_of_colors = 1 << colour_bits;
    jpeg_start_decompress(&cinfo);
    // The window is stored as soon as it exists, before it has a palette or pixels, so the
    // recovery branch can delete it if any step below fails.
    window =
        new_file_window(name, static_cast<int>(cinfo.output_height), static_cast<int>(cinfo.output_width), window_bits);
    if (!window) ERREXIT1(&cinfo, JERR_OUT_OF_MEMORY, 1);
    const int entries = 1 << window_bits;
    window->palette = static_cast<PaletteEntry*>(vmalloc(sizeof(PaletteEntry) * entries));
    window->image->pixels = new_bmp_image(window->image->height, window->image->width, window_bits, 0);
    line = static_cast<JSAMPLE*>(malloc(cinfo.output_width));
    if (!window->palette || !window->image->pixels || !line) ERREXIT1(&cinfo, JERR_OUT_OF_MEMORY, 2);
    // libjpeg may deliver fewer colours than the palette holds. With 64 colours in a 256-entry
    // palette the other 192 entries stay zero.
    memset(window->palette, 0, sizeof(PaletteEntry) * entries);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Taken before the read, because jpeg_read_scanlines raises output_scanline and every line
        // would land one row too low.
        int row = static_cast<int>(cinfo.output_scanline);
        JSAMPROW rows[1] = {line};
        jpeg_read_scanlines(&cinfo, rows, 1);
        for (JDIMENSION x = 0; x < cinfo.output_width; ++x) PutIndex(window, row, static_cast<int>(x), line[x], flags);
    }
    const int colours = cinfo.actual_number_of_colors < entries ? cinfo.actual_number_of_colors : entries;
    // A grey picture has just one row in the colour map, so rows 1 and 2 must not be touched; the
    // first one then serves for all three components.
    const bool grey = cinfo.out_color_components == 1;
    // Must run before jpeg_finish_decompress, which releases libjpeg's per-image memory with the
    // colour map in it.
    for (int j = 0; j < colours; ++j) {
        JSAMPLE r = cinfo.colormap[0][j];
        // The map's rows are red, green, blue, and they are stored in reverse: blue, green, red,
        // after a leading zero.
        window->palette[j] = PaletteEntry{0, grey ? r : cinfo.colormap[2][j], grey ? r : cinfo.colormap[1][j], r};
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    Release(line);
    return window;
}

// The vector keeps the bytes alive for the whole decode, as libjpeg reads them in place.
ImageWindow* read_jpg_file(const char* name, int bits, int flags) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(name, bytes)) return nullptr;
    return read_jpg_data(name, bytes.data(), bytes.size(), bits, flags);
}

namespace {
// As in JpegError, the manager must come first for the cast in the error handler to hold.
struct JpegWriteError {
    jpeg_error_mgr manager;
    jmp_buf jump;
};

[[noreturn]] void JpegWriteErrorExit(j_common_ptr cinfo) {
    longjmp(reinterpret_cast<JpegWriteError*>(cinfo->err)->jump, 1);
}
}  // namespace

// Writes the window as RGB with libjpeg's default settings, one line at a time. Any library error
// jumps back, frees the line, closes the file and returns 0.
int dump_jpg_file(const ImageWindow* window, const char* name) {
    if (!window || !window->image || !window->image->pixels || !name) return 0;
    FILE* file = fopen(name, "wb");
    if (!file) return 0;
    const DisplayImage* image = window->image;
    jpeg_compress_struct cinfo;
    JpegWriteError error;
    cinfo.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JpegWriteErrorExit;
    JSAMPLE* volatile row = nullptr;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&cinfo);
        Release(row);
        fclose(file);
        return 0;
    }
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = image->width;
    cinfo.image_height = image->height;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that field must be set first.
    jpeg_set_defaults(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    row = static_cast<JSAMPLE*>(malloc(size_t(image->width) * 3));
    if (!row) ERREXIT1(&cinfo, JERR_OUT_OF_MEMORY, 0);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        int y = static_cast<int>(cinfo.next_scanline);
        for (int x = 0; x < image->width; ++x) {  // GetScanLine
            ImageColor c;
            GetImageColor(window, y, x, &c);
            row[3 * x] = static_cast<JSAMPLE>(static_cast<int>(c.red * 255));
            row[3 * x + 1] = static_cast<JSAMPLE>(static_cast<int>(c.green * 255));
            row[3 * x + 2] = static_cast<JSAMPLE>(static_cast<int>(c.blue * 255));
        }
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Release(row);
    // The last buffered bytes may be written only here, so the result depends on fclose too.
    return fclose(file) == 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------
// TIFF.

namespace {

// The handle given to libtiff's callbacks. It borrows the data, and its position may lie past the
// end after a seek.
struct TiffMemory {
    const uint8_t* data;
    uint64_t size;
    uint64_t position;
};

// Gives a short count at the end rather than failing: with 100 bytes and the position at 90, a
// request for 20 returns 10. Testing the position first keeps the subtraction below from wrapping
// after a seek past the end.
tmsize_t TiffRead(thandle_t handle, void* out, tmsize_t n) {
    auto* m = static_cast<TiffMemory*>(handle);
    if (n <= 0 || m->position >= m->size) return 0;
    uint64_t count = static_cast<uint64_t>(n);
    if (count > m->size - m->position) count = m->size - m->position;
    memcpy(out, m->data + m->position, count);
    m->position += count;
    return static_cast<tmsize_t>(count);
}

tmsize_t TiffWrite(thandle_t, void*, tmsize_t) { return 0; }

// The offset is unsigned, so a negative one arrives wrapped and the addition wraps it back: -8
// from the end of 100 bytes gives 92. No range is checked here; TiffRead deals with a position
// past the end.
toff_t TiffSeek(thandle_t handle, toff_t offset, int whence) {
    auto* m = static_cast<TiffMemory*>(handle);
    uint64_t base = whence == SEEK_CUR ? m->position : whence == SEEK_END ? m->size : 0;
    m->position = base + offset;
    return m->position;
}

// Nothing to release: the bytes belong to the caller.
int TiffClose(thandle_t) { return 0; }
toff_t TiffSize(thandle_t handle) { return static_cast<TiffMemory*>(handle)->size; }

int TiffMap(thandle_t handle, void** base, toff_t* size) {
    auto* m = static_cast<TiffMemory*>(handle);
    *base = const_cast<uint8_t*>(m->data);
    *size = m->size;
    return 1;
}

void TiffUnmap(thandle_t, void*, toff_t) {}

// libtiff's messages are not shown: a failure is a failed read.
int TiffQuiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

// The picture as packed ABGR words, top row first, in a malloc'd raster.
uint32_t* ReadTiffRaster(const uint8_t* data, size_t size, uint32_t* width, uint32_t* height) {
    if (!data || size == 0) return nullptr;
    // Lives on this stack frame, so the TIFF that refers to it is closed before the function
    // returns.
    TiffMemory memory{data, size, 0};
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (!options) return nullptr;
    TIFFOpenOptionsSetErrorHandlerExtR(options, TiffQuiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, TiffQuiet, nullptr);
    // No single allocation inside libtiff may exceed 1 << 30 bytes, 1 GiB.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, tmsize_t(1) << 30);
    // The m in the mode turns memory mapping off, so libtiff gets its bytes through TiffRead and
    // TiffSeek.
    TIFF* tif = TIFFClientOpenExt("image", "rm", &memory, TiffRead, TiffWrite, TiffSeek, TiffClose, TiffSize, TiffMap,
                                  TiffUnmap, options);
    // The options are needed only for the open, so they are freed here for success and failure
    // alike.
    TIFFOpenOptionsFree(options);
    if (!tif) return nullptr;
    uint32_t w = 0, h = 0;
    uint32_t* raster = nullptr;
    // The dimensions are checked before they size the raster, which takes four bytes per pixel.
    if (TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w) && TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h) && SizeAllowed(w, h)) {
        raster = static_cast<uint32_t*>(calloc(size_t(w) * h, sizeof(uint32_t)));
        // The final 1 makes libtiff stop at the first error, so a damaged picture counts as failed
        // instead of coming back partly filled. Without the explicit orientation the rows would
        // start from the bottom.
        if (raster && !TIFFReadRGBAImageOriented(tif, w, h, raster, ORIENTATION_TOPLEFT, 1)) {
            free(raster);
            raster = nullptr;
        }
    }
    TIFFClose(tif);
    if (raster) {
        *width = w;
        *height = h;
    }
    return raster;
}

}  // namespace

// Repacks the four-byte raster into three bytes per pixel and drops the alpha. If the second
// buffer cannot be had, the raster is still freed, null is returned and the options stay
// untouched.
unsigned char* ReadTiffRgb(const uint8_t* data, size_t size, t_fileopts* opts) {
    if (!opts) return nullptr;
    uint32_t width = 0, height = 0;
    uint32_t* raster = ReadTiffRaster(data, size, &width, &height);
    if (!raster) return nullptr;
    const size_t pixels = size_t(width) * height;
    auto* rgb = static_cast<unsigned char*>(malloc(pixels * 3));
    if (rgb) {
        for (size_t i = 0; i < pixels; ++i) {
            // Red sits in the lowest byte of the word: 0xFF332211 gives red 0x11, green 0x22 and
            // blue 0x33.
            rgb[3 * i] = static_cast<unsigned char>(TIFFGetR(raster[i]));
            rgb[3 * i + 1] = static_cast<unsigned char>(TIFFGetG(raster[i]));
            rgb[3 * i + 2] = static_cast<unsigned char>(TIFFGetB(raster[i]));
        }
        opts->height = static_cast<int>(height);
        opts->width = static_cast<int>(width);
        opts->depth = 3;
    }
    free(raster);
    return rgb;
}

int ColorValue(const ImageWindow* window, uint32_t pixel) {
    int r = static_cast<int>(TIFFGetR(pixel)), g = static_cast<int>(TIFFGetG(pixel)),
        b = static_cast<int>(TIFFGetB(pixel));
    switch (ImageDepth(window)) {
        case 1: return pixel != 0;
        // Builds a 4-bit index: 8 for a mean of 128 or more, then 4, 2 and 1 for strong red, green
        // and blue. (255, 255, 0) has mean 170 and gives 8 + 4 + 2 = 14; (200, 100, 50) has mean
        // 116 and gives 4.
        case 4: return ((r + g + b) / 3 >= 128 ? 8 : 0) + (r >= 128 ? 4 : 0) + (g >= 128 ? 2 : 0) + (b >= 128 ? 1 : 0);
        case 8: return GetColorIndex(r, g, b);
        default: return 0;
    }
}

// The raster is already top row first and packed, so one pointer moves along with the row and
// column loops. ColorValue takes the depth from the window, which is why the window must exist
// before any pixel is mapped.
ImageWindow* read_tif_data(const char* name, const uint8_t* data, size_t size, int bits, int flags) {
    uint32_t width = 0, height = 0;
    uint32_t* raster = ReadTiffRaster(data, size, &width, &height);
    if (!raster) return nullptr;
    ImageWindow* window = NewStandardWindow(name, static_cast<int>(height), static_cast<int>(width), bits);
    if (window) {
        const uint32_t* p = raster;
        for (int row = 0; row < static_cast<int>(height); ++row)
            for (int column = 0; column < static_cast<int>(width); ++column, ++p)
                PutIndex(window, row, column, ColorValue(window, *p), flags);
    }
    free(raster);
    return window;
}

ImageWindow* read_tif_file(const char* name, int bits, int flags) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(name, bytes)) return nullptr;
    return read_tif_data(name, bytes.data(), bytes.size(), bits, flags);
}

}  // namespace brennic::imgfile
