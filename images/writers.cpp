// Saving palette images by file type, picture files written line by line
// with dithering, and icon directories.
#include "images/writers.h"

#include <cstring>

#include "images/bmp.h"
#include "images/dither.h"
#include "images/gif.h"
#include "images/libreaders.h"
#include "images/xpm.h"

namespace brennic::imgfile {

// ---------------------------------------------------------------------------
// Saving.

namespace {

using Saver = int (*)(const ImageWindow* window, const char* name, int compress);

// Fills the rows of types that have no saver, so SaveImageFile can call through the table without
// testing for null.
int SaveNothing(const ImageWindow*, const char*, int) { return 0; }

// One row per file type, in the order of file_types.
const Saver savers[kFileTypeCount] = {
    [](const ImageWindow* w, const char* n, int) { return dump_gif_file(w, n); },
    [](const ImageWindow* w, const char* n, int c) { return dump_bmp_file(w, n, c); },
    SaveNothing,  // ico
    SaveNothing,  // tiff
    SaveNothing,  // tif
    [](const ImageWindow* w, const char* n, int) { return dump_jpg_file(w, n); },
    [](const ImageWindow* w, const char* n, int) { return dump_jpg_file(w, n); },
    [](const ImageWindow* w, const char* n, int) { return dump_png_file(w, n); },
    [](const ImageWindow* w, const char* n, int) { return dump_raw_file(w, n); },
    SaveNothing,  // xbm
    [](const ImageWindow* w, const char* n, int) { return dump_xpm_file(w, n); },
};

}  // namespace

// The number from FindFileType indexes savers directly, so a type added or moved in file_types
// needs the same change in the table. An unknown extension gives a negative number and is turned
// away before the lookup.
int SaveImageFile(const ImageWindow* window, const char* name, int compress) {
    int type = FindFileType(name);
    return type < 0 || !window ? 0 : savers[type](window, name, compress);
}

int dump_ico_file() { return 0; }
int dump_tif_file() { return 0; }

// ---------------------------------------------------------------------------
// Pictures.

namespace {

PictureFile* PictureOf(ImageStream* stream) { return stream ? stream->picture : nullptr; }

// Ties a picture kind to its three callbacks. OpenPictureFile copies them into the PictureFile,
// and the flags decide whether a dither state is made and whether the caller's doubling is
// honoured.
struct PictureKindRow {
    int kind;
    PictureBegin begin;
    PictureLine writeLine;
    PictureEnd end;
    bool dithered;
    bool doubled;  // whether the kind may be doubled
};

// Searched by kind and not indexed, because the kind numbers have a gap: ICO is 10. IMG rows go
// straight to the stream and therefore need no dither state.
const PictureKindRow picture_kinds[] = {
    {kPictureImg, new_img_file, write_img_file, delete_img_file, false, false},
    {kPictureBmp, new_bmp_file, write_bmp_file, delete_bmp_file, true, true},
    {kPictureGif, new_gif_file, write_gif_file, delete_gif_file, true, true},
    {kPictureIco, new_ico_file, write_ico_file, delete_ico_file, true, false},
};

int Put(ImageStream* stream, int byte) { return write_to_stream(byte & 0xFF, stream); }

// The high byte goes first: 640 is 0x0280 and is written as 0x02, 0x80. If the first byte fails,
// the second is not attempted.
bool PutMsbFirst(ImageStream* stream, int value) { return Put(stream, value >> 8) >= 0 && Put(stream, value) >= 0; }

// Stores one finished row of palette indices in the image's pixel block; nothing reaches the file
// here. rowsWritten is the target row, and it runs one behind the rows handed to the diffusion
// until FinishLines fetches the last one.
void WriteIndices(PictureFile* picture, const int* indices) {
    DisplayImage* image = picture->window->image;
    if (picture->rowsWritten >= image->height) return;
    for (int x = 0; x < image->width; ++x) set_bmp_color_index(image, picture->rowsWritten, x, indices[x]);
    ++picture->rowsWritten;
}

// Hands a full-width row to the diffusion; the previous row comes out.
void Emit(PictureFile* picture, const uint8_t* row) {
    std::vector<int> indices(picture->window->image->width);
    // A zero result means no row is ready yet, as with the first row, and then rowsWritten must
    // stay where it is.
    if (color_error_diffusion(picture->dither, row, indices.data())) WriteIndices(picture, indices.data());
}

// The call after the last line: the doubled picture's last two rows, then
// the last row from the estimator.
void FinishLines(PictureFile* picture) {
    DisplayImage* image = picture->window->image;
    // stored holds the last source line, whose two output rows are still owed because doubling a
    // line waits for the one after it.
    if (image->scale == 2 && !picture->stored.empty()) {
        const int half = image->width / 2;
        // A doubled row has 2 * half pixels of 4 bytes, hence 8 * half.
        std::vector<uint8_t> row1(size_t(8) * half), row2(size_t(8) * half);
        // No line follows the last one, so it is passed as its own successor.
        smooth_double(picture->stored.data(), picture->stored.data(), half, row1.data(), row2.data());
        Emit(picture, row1.data());
        Emit(picture, row2.data());
        picture->stored.clear();
        image->row += 2;
    }
    // The diffusion still holds the final row, so this must come after both Emit calls. Setting
    // finished then makes write_bmp_file ignore further lines and keeps ClosePictureFile from
    // flushing again.
    std::vector<int> indices(image->width);
    if (FinishDiffusion(picture->dither, indices.data())) WriteIndices(picture, indices.data());
    picture->finished = true;
}

}  // namespace

PictureFile* new_picture(const char* name, int width, int height, int bits, PaletteEntry* palette, PictureBegin begin,
                         PictureLine writeLine, int value, PictureEnd end, int doubling) {
    // new_window takes the height before the width, the reverse of this function's own order;
    // swapping them would compile without complaint.
    ImageWindow* window = new_window(name, height, width, bits, palette, doubling);
    if (!window) return nullptr;
    // The initialisers follow the field order of PictureFile. The file, dither state and icon
    // header start as null and are filled in later, so delete_picture can be called at any stage
    // of opening.
    auto* picture = new PictureFile{window, begin, writeLine, value, end, nullptr, nullptr, {}, 0, 0, false, nullptr};
    return picture;
}

// Releases the window, the dither state and the icon header, but neither the FILE nor the stream.
// Callers close those themselves.
void delete_picture(PictureFile* picture) {
    if (!picture) return;
    delete_window(picture->window);
    DeleteDitherState(picture->dither);
    vfree(picture->icon);
    delete picture;
}

// Everything that can be refused from the arguments or for lack of memory is checked before fopen,
// because mode "wb" would already have emptied an existing file of that name. Each later failure
// undoes the steps taken so far.
ImageStream* OpenPictureFile(const char* name, int width, int height, int kind, int bits, int doubling) {
    const PictureKindRow* row = nullptr;
    for (const PictureKindRow& r : picture_kinds)
        if (r.kind == kind) row = &r;
    if (!row) {
        printf("\nOpenPictureFile - Unknown file format requested!\a\n");
        fflush(stdout);
        return nullptr;
    }
    if (!display_color_estimator(bits) || !name) return nullptr;
    // An icon directory has one byte for each dimension, with 0 standing for 256, so nothing
    // larger can be recorded.
    if (kind == kPictureIco && (width > 256 || height > 256)) return nullptr;
    // The palette gets 1 << bits colours, for example 16 for 4 bits. A kind that cannot be doubled
    // is passed 0 whatever the caller asked for.
    PictureFile* picture = new_picture(name, width, height, bits, initialize_FS_color_map(1 << bits), row->begin,
                                       row->writeLine, 0, row->end, row->doubled ? doubling : 0);
    if (!picture || !picture->window->palette) {
        delete_picture(picture);
        return nullptr;
    }
    // The width comes from the image and not from the parameter, because the diffusion works on
    // output rows, which are twice as wide when the picture is doubled.
    if (row->dithered && !(picture->dither = NewDitherState(picture->window->image->width, bits))) {
        delete_picture(picture);
        return nullptr;
    }
    FILE* file = fopen(name, "wb");
    if (!file) {
        perror(name);
        delete_picture(picture);
        return nullptr;
    }
    picture->file = file;
    ImageStream* stream = open_file_stream(file, picture);
    // The begin callback writes the header at once and, for the dithered kinds, allocates the
    // pixel block, so it needs picture->file and the stream in place.
    if (!stream || picture->begin(stream) < 0) {
        close_a_stream(stream);
        fclose(file);
        delete_picture(picture);
        return nullptr;
    }
    return stream;
}

int WritePictureLine(ImageStream* stream, const uint8_t* line) {
    PictureFile* picture = PictureOf(stream);
    return picture && line ? picture->writeLine(stream, line) : 0;
}

void ClosePictureFile(ImageStream* stream) {
    PictureFile* picture = PictureOf(stream);
    if (!picture) {
        close_a_stream(stream);
        return;
    }
    const DisplayImage* image = picture->window->image;
    // The last row is flushed only if all source lines arrived: an image 480 rows high at scale 2
    // needs 240. A caller that already made the extra call has set finished, and an incomplete
    // picture goes to its end callback without the flush.
    if (picture->dither && !picture->finished && picture->linesTaken == image->height / image->scale)
        FinishLines(picture);
    // The end callback writes the pixel data of BMP, GIF and ICO, so it has to run while the file
    // is open and the window still exists.
    if (picture->end) picture->end(stream);
    fclose(picture->file);
    delete_picture(picture);
    close_a_stream(stream);
}

// ---------------------------------------------------------------------------
// The dithering line writer of BMP, GIF and ICO pictures.

int write_bmp_file(ImageStream* stream, const uint8_t* line) {
    PictureFile* picture = PictureOf(stream);
    if (!picture || !picture->dither || picture->finished || !line) return 0;
    DisplayImage* image = picture->window->image;
    const int total = image->height / image->scale;
    // The call after the last line acts as a flush: its line is not used, though it must not be
    // null. Calls after that return 0 because finished is set.
    if (picture->linesTaken >= total) {
        FinishLines(picture);
        return 1;
    }
    // Without doubling, each source line is one output row and goes to the diffusion unchanged.
    if (image->scale == 1) {
        Emit(picture, line);
        image->row = ++picture->linesTaken;
        return 1;
    }
    const int half = image->width / 2;
    // The first doubled line is just kept, since its rows are built from it and the next line. For
    // n lines, the n - 1 later calls emit two rows each and FinishLines the last two, 2n in all.
    if (picture->linesTaken++ == 0) {
        picture->stored.assign(line, line + size_t(4) * half);
        return 1;
    }
    std::vector<uint8_t> row1(size_t(8) * half), row2(size_t(8) * half);
    smooth_double(picture->stored.data(), line, half, row1.data(), row2.data());
    Emit(picture, row1.data());
    Emit(picture, row2.data());
    // Must follow smooth_double, which still needs the previous line; the current one then becomes
    // the upper line of the next call.
    picture->stored.assign(line, line + size_t(4) * half);
    image->row += 2;
    return 1;
}

int write_gif_file(ImageStream* stream, const uint8_t* line) { return write_bmp_file(stream, line); }
int write_ico_file(ImageStream* stream, const uint8_t* line) { return write_bmp_file(stream, line); }

// ---------------------------------------------------------------------------
// IMG: a 10-byte header, then runs of equal pixels.

int new_img_file(ImageStream* stream) {
    const ImageWindow* window = PictureOf(stream)->window;
    // The fields add up to 10 bytes: width 2, height 2, two zero bytes, height again 2, a zero and
    // 24. The && chain keeps them in order and stops at the first failed write.
    bool ok = PutMsbFirst(stream, window->width) && PutMsbFirst(stream, window->height) && Put(stream, 0) >= 0 &&
              Put(stream, 0) >= 0 && PutMsbFirst(stream, window->height) && Put(stream, 0) >= 0 && Put(stream, 24) >= 0;
    return ok ? 1 : -1;
}

int write_img_file(ImageStream* stream, const uint8_t* line) {
    PictureFile* picture = PictureOf(stream);
    if (!picture || !line || picture->finished) return 0;
    const int width = picture->window->width;
    // Each pass writes one run as a count and three colour bytes. Runs stop at 254 pixels and at
    // the end of the line, so 600 equal pixels become runs of 254, 254 and 92.
    for (int x = 0; x < width;) {
        const uint8_t* p = line + 4 * x;
        // The comparison that extends the run covers 3 bytes, so the unused fourth byte of a pixel
        // cannot split it.
        int run = 1;
        while (x + run < width && run < 254 && memcmp(line + 4 * (x + run), p, 3) == 0) ++run;
        if (Put(stream, run) < 0) {
            fputs("WRITE_PIXELS - Error writing to disk.\a\n", stderr);
            return -1;
        }
        // The colour goes out as blue, green, red, the reverse of its order in the line.
        Put(stream, p[2]);
        Put(stream, p[1]);
        Put(stream, p[0]);
        x += run;
    }
    // Counts whole lines against the window height; once all are in, further calls return 0.
    if (++picture->linesTaken >= picture->window->height) picture->finished = true;
    return 1;
}

// Each line was written as it came, so nothing is left to do at the end.
int delete_img_file(ImageStream*) { return 0; }

// ---------------------------------------------------------------------------
// BMP pictures.

int new_bmp_file(ImageStream* stream) {
    ImageWindow* window = PictureOf(stream)->window;
    DisplayImage* image = window->image;
    // The two header functions take their sizes in opposite order, height first here and width
    // first in the next call.
    BmpInfoHeader* info = new_bit_map(image->height, image->width, 1, image->bits);
    BmpFileHeader* header = create_bit_map_file_header(image->width, image->height, 1, image->bits);
    std::vector<PaletteEntry> palette = BmpFilePalette(window);
    // The pixel block stays with the image for WriteIndices to fill. Only the headers and palette
    // are written now; delete_bmp_file appends the pixels once the rows are complete.
    image->pixels = new_bmp_image(image->height, image->width, image->bits, 0);
    bool ok = info && header && image->pixels && write_bmp_file_header(stream, header) > 0 &&
              write_bmp_header(stream, info) > 0 &&
              write_bmp_palette(stream, palette.data(), static_cast<int>(palette.size())) > 0;
    // Both headers are temporary and are released whether or not the writes succeeded.
    delete_bit_map(info);
    destroy_bit_map_file_header(header);
    return ok ? 1 : -1;
}

int delete_bmp_file(ImageStream* stream) {
    const DisplayImage* image = PictureOf(stream)->window->image;
    return write_bmp_image(stream, image->pixels, vsize(image->pixels));
}

// ---------------------------------------------------------------------------
// GIF pictures.

int new_gif_file(ImageStream* stream) {
    ImageWindow* window = PictureOf(stream)->window;
    DisplayImage* image = window->image;
    // GIF stores its dimensions in 16 bits.
    if (image->width > 0xFFFF || image->height > 0xFFFF) return -1;
    // The rows are collected in the same kind of pixel block as for BMP, which is why
    // write_gif_file can pass its lines on to write_bmp_file. The image data is produced from it
    // in delete_gif_file.
    image->pixels = new_bmp_image(image->height, image->width, image->bits, 0);
    if (!image->pixels) return -1;
    return write_gif_header(stream, image->width, image->height, image->bits, window->palette, PaletteSize(window)) < 0
               ? -1
               : 1;
}

int delete_gif_file(ImageStream* stream) { return write_gif_image(stream, PictureOf(stream)->window); }

// ---------------------------------------------------------------------------
// ICO pictures: directory, header for twice the height, colours, pixels and
// the AND mask.

namespace {
// One bit per pixel, with rows padded to 32 bits: a width of 32 gives 4 bytes and a width of 33
// gives 8.
int MaskRowBytes(int width) { return 4 * ((width + 31) / 32); }
}  // namespace

int new_ico_file(ImageStream* stream) {
    PictureFile* picture = PictureOf(stream);
    DisplayImage* image = picture->window->image;
    // The depth written to the file comes from the table, which starts at 1 bit, hence the - 1.
    // The colour count and the directory's bit count follow this stored depth and not image->bits.
    const int stored = bmp_formats[image->bits - 1];
    const int entries = 1 << stored;
    const int64_t pixel_bytes = bmp_image_size(image->height, image->width, image->bits);
    const int64_t mask_bytes = int64_t(MaskRowBytes(image->width)) * image->height;
    // An icon's header counts the colour rows and the mask rows together, so a 16-row icon says
    // 32. The header is kept in the picture because delete_ico_file writes it.
    picture->icon = new_bit_map(2 * image->height, image->width, 1, image->bits);
    image->pixels = new_bmp_image(image->height, image->width, image->bits, 0);
    if (!picture->icon || !image->pixels || pixel_bytes < 0) return -1;
    picture->icon->compression = 0;
    picture->icon->colorsUsed = 0;
    picture->icon->colorsImportant = 0;
    picture->icon->imageSize = static_cast<uint32_t>(pixel_bytes + mask_bytes);
    // The directory must state the size of the whole icon before any of it is written, so it is
    // worked out here: header, 4 bytes per colour, pixels and mask. What delete_ico_file writes
    // has to match this sum.
    const uint32_t bytes = static_cast<uint32_t>(kBmpInfoHeaderBytes + 4 * entries + pixel_bytes + mask_bytes);
    // Writes 6 bytes of directory head (0, type 1, one icon) and a 16-byte entry, so the icon data
    // begins at 22, the last value written. Masking turns a size of 256 into 0, and 256 colours
    // are likewise written as 0.
    bool ok = write_bytes(stream, 0, 2) > 0 && write_bytes(stream, 1, 2) > 0 && write_bytes(stream, 1, 2) > 0 &&
              write_bytes(stream, image->width & 0xFF, 1) > 0 && write_bytes(stream, image->height & 0xFF, 1) > 0 &&
              write_bytes(stream, entries < 256 ? entries : 0, 1) > 0 && write_bytes(stream, 0, 1) > 0 &&
              write_bytes(stream, 1, 2) > 0 && write_bytes(stream, stored, 2) > 0 &&
              write_bytes(stream, bytes, 4) > 0 && write_bytes(stream, 22, 4) > 0;
    return ok ? 1 : -1;
}

int delete_ico_file(ImageStream* stream) {
    PictureFile* picture = PictureOf(stream);
    const ImageWindow* window = picture->window;
    const DisplayImage* image = window->image;
    std::vector<PaletteEntry> palette = BmpFilePalette(window);
    // The order is fixed by the format: header, colours, pixels, then mask. A failure in any of
    // them also skips the mask loop.
    bool ok = write_bmp_header(stream, picture->icon) > 0 &&
              write_bmp_palette(stream, palette.data(), static_cast<int>(palette.size())) > 0 &&
              write_bmp_image(stream, image->pixels, vsize(image->pixels)) >= 0;
    static const int masks[8] = {128, 64, 32, 16, 8, 4, 2, 1};
    std::vector<uint8_t> mask(MaskRowBytes(image->width));
    for (int stored_row = 0; stored_row < image->height && ok; ++stored_row) {
        // Mask rows are stored from the bottom up, as BMP rows are.
        const int y = image->height - stored_row - 1;
        // The buffer serves all rows, so the previous row's bits must be cleared; this also zeroes
        // the padding.
        std::fill(mask.begin(), mask.end(), 0);
        // A set bit makes a pixel transparent. Index 0 counts as background only where it connects
        // to the left or right edge of its row: for 0 0 5 0 7 0 0 0 the two scans set bits 192 and
        // 7, giving 199, while the 0 between 5 and 7 stays opaque. In a row of zeros both scans
        // set the same bits, which is harmless.
        for (int x = 0; x < image->width && get_bmp_color_index(image, y, x) == 0; ++x) mask[x >> 3] |= masks[x & 7];
        for (int x = image->width - 1; x >= 0 && get_bmp_color_index(image, y, x) == 0; --x)
            mask[x >> 3] |= masks[x & 7];
        ok = write_bmp_image(stream, mask.data(), static_cast<int>(mask.size())) >= 0;
    }
    return ok ? 1 : -1;
}

// ---------------------------------------------------------------------------
// Icon directories.

namespace {
// Joins n bytes, lowest first, so 0x16 0 0 0 gives 22. The 64-bit result lets a 4-byte field hold
// 0xFFFFFFFF and still differ from -1, which means the data ended early.
int64_t ReadLittle(ImageStream* file, int n) {
    int64_t value = 0;
    for (int i = 0; i < n; ++i) {
        int c = read_from_stream(file);
        if (c < 0) return -1;
        value |= int64_t(c) << (8 * i);
    }
    return value;
}
}  // namespace

bool read_ico_directory_entry(ImageStream* file, IcoDirectoryEntry* entry) {
    // The field widths in file order, 16 bytes in all. Reading field by field keeps the result
    // independent of struct padding and byte order, and the entry is left untouched if the data
    // runs out.
    const int sizes[] = {1, 1, 1, 1, 2, 2, 4, 4};
    int64_t v[8];
    for (int i = 0; i < 8; ++i)
        if ((v[i] = ReadLittle(file, sizes[i])) < 0) return false;
    *entry = IcoDirectoryEntry{static_cast<uint8_t>(v[0]),  static_cast<uint8_t>(v[1]),  static_cast<uint8_t>(v[2]),
                               static_cast<uint8_t>(v[3]),  static_cast<uint16_t>(v[4]), static_cast<uint16_t>(v[5]),
                               static_cast<uint32_t>(v[6]), static_cast<uint32_t>(v[7])};
    return true;
}

IcoDirectory* read_ico_directory(ImageStream* file) {
    // The three initialisers run from left to right, so the fields are read in file order.
    int64_t reserved = ReadLittle(file, 2), type = ReadLittle(file, 2), count = ReadLittle(file, 2);
    if (reserved < 0 || type < 0 || count < 0) return nullptr;
    auto* directory = static_cast<IcoDirectory*>(vmalloc(sizeof(IcoDirectory)));
    // An empty directory still asks for one entry, so a null result can be taken as a failed
    // allocation.
    auto* entries = static_cast<IcoDirectoryEntry*>(vmalloc(sizeof(IcoDirectoryEntry) * (count ? count : 1)));
    if (!directory || !entries) {
        vfree(directory);
        vfree(entries);
        return nullptr;
    }
    *directory = IcoDirectory{static_cast<uint16_t>(reserved), static_cast<uint16_t>(type),
                              static_cast<uint16_t>(count), entries};
    for (int64_t i = 0; i < count; ++i) {
        // A short file discards the whole directory, including the entries already read. The
        // directory already points to the entry block, so delete_ico_directory releases both.
        if (!read_ico_directory_entry(file, &entries[i])) {
            delete_ico_directory(directory);
            return nullptr;
        }
    }
    return directory;
}

void delete_ico_directory(IcoDirectory* directory) {
    if (!directory) return;
    // The entries go first, since their pointer is inside the block freed next.
    vfree(directory->entries);
    vfree(directory);
}

uint32_t IcoImageOffset(const IcoDirectory* directory, int i) {
    return directory && i >= 0 && i < directory->count ? directory->entries[i].offset : 0;
}

uint32_t IcoImageSize(const IcoDirectory* directory, int i) {
    return directory && i >= 0 && i < directory->count ? directory->entries[i].bytes : 0;
}

bool ReadIcoImageHeader(ImageStream* file, BmpInfoHeader* header) { return read_bmp_info_header(file, header); }
PaletteEntry* ReadIcoColorTable(ImageStream* file, int count) { return read_color_table(file, count); }
int ReadIconImage() { return 0; }
ImageWindow* read_ico_file() { return nullptr; }

char* get_ico_image_list(const char* name, char* text, int length) {
    if (!text || length <= 0) return text;
    // Set before anything can fail, so an unreadable file or a broken directory yields an empty
    // string.
    text[0] = '\0';
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(name, bytes)) return text;
    // The cursor points into bytes and the stream uses the cursor, so both must outlive the
    // stream. The directory has its own memory and can be used after the stream is closed.
    MemoryCursor cursor{bytes.data(), bytes.size(), 0};
    ImageStream* file = open_memory_stream(&cursor);
    IcoDirectory* directory = file ? read_ico_directory(file) : nullptr;
    close_a_stream(file);
    if (!directory) return text;
    for (int i = 0; i < directory->count; ++i) {
        size_t used = strlen(text);
        // Stops while there is still room for an entry: with length 100 none is added once 85
        // characters are used. The longest, "{ 255 255 255 } ", has 16 characters, so with exactly
        // 16 bytes left snprintf drops just its final space to fit the terminator. A length of 15
        // or less gives an empty list.
        if (static_cast<int64_t>(used) >= length - 15) break;
        const IcoDirectoryEntry& e = directory->entries[i];
        snprintf(text + used, length - used, "{ %d %d %d } ", e.width, e.height, e.colorCount);
    }
    delete_ico_directory(directory);
    return text;
}

}  // namespace brennic::imgfile
