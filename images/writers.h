// The write side of the image-file library: saving a palette image by the
// extension of a file name, picture files built line by line from RGB lines
// (IMG, BMP, GIF and ICO), and the icon directory. Nothing in the package
// calls these; scripts have no way to reach them.
#pragma once
#include "images/imagefile.h"

namespace brennic::imgfile {

struct DitherState;
struct BmpInfoHeader;

using PictureBegin = int (*)(ImageStream* stream);
using PictureLine = int (*)(ImageStream* stream, const uint8_t* line);
using PictureEnd = int (*)(ImageStream* stream);

// One picture being written. The line writer's state lives here, so several
// pictures can be open at once.
struct PictureFile {
    ImageWindow* window;  // owned
    PictureBegin begin;
    PictureLine writeLine;
    int value;  // always 0
    PictureEnd end;
    FILE* file;
    DitherState* dither;          // BMP, GIF and ICO lines
    std::vector<uint8_t> stored;  // doubling: the previous line
    int linesTaken;               // lines handed over (the call after the last flushes)
    int rowsWritten;
    bool finished;
    BmpInfoHeader* icon;  // ICO: the header and colour table written at the end
};

enum PictureKind { kPictureImg = 0, kPictureBmp = 1, kPictureGif = 2, kPictureIco = 10 };

// Takes over the palette; null when the window cannot be made.
PictureFile* new_picture(const char* name, int width, int height, int bits, PaletteEntry* palette, PictureBegin begin,
                         PictureLine writeLine, int value, PictureEnd end, int doubling);
void delete_picture(PictureFile* picture);

// The output stream of a new picture file, or null: an unknown kind writes
// "\nOpenPictureFile - Unknown file format requested!\a\n" to stdout; bits
// without an estimator (only 1, 2, 3, 4 and 8 have one), an icon larger
// than 256 pixels or a file that cannot be created give null too.
ImageStream* OpenPictureFile(const char* name, int width, int height, int kind, int bits, int doubling);
// Lines hold 4 bytes per pixel (red, green, blue, unused), width / scale
// pixels. Calls after the picture is complete are ignored (0).
int WritePictureLine(ImageStream* stream, const uint8_t* line);
// Writes what a complete picture still owes (the last dithered row), ends
// the file and releases everything.
void ClosePictureFile(ImageStream* stream);

// The kinds' functions.
int new_img_file(ImageStream* stream);
int write_img_file(ImageStream* stream, const uint8_t* line);
int delete_img_file(ImageStream* stream);
int new_bmp_file(ImageStream* stream);
int write_bmp_file(ImageStream* stream, const uint8_t* line);  // also the GIF and ICO line writer
int delete_bmp_file(ImageStream* stream);
int new_gif_file(ImageStream* stream);
int write_gif_file(ImageStream* stream, const uint8_t* line);
int delete_gif_file(ImageStream* stream);
int new_ico_file(ImageStream* stream);
int write_ico_file(ImageStream* stream, const uint8_t* line);
int delete_ico_file(ImageStream* stream);

// Saves the window in the format of the name's extension: gif, bmp
// (run-length encoded when compress is set and the bits allow), xpm, raw,
// png, jpg/jpeg. 0 when nothing was written (ico, tif, xbm and unknown
// types write nothing).
int SaveImageFile(const ImageWindow* window, const char* name, int compress);
int dump_ico_file();  // writes nothing, 0
int dump_tif_file();  // writes nothing, 0

// Icon files.
struct IcoDirectoryEntry {
    uint8_t width, height, colorCount, reserved;
    uint16_t planes, bitCount;
    uint32_t bytes, offset;
};
struct IcoDirectory {
    uint16_t reserved, type, count;
    IcoDirectoryEntry* entries;  // marked block of count entries
};
IcoDirectory* read_ico_directory(ImageStream* file);  // null when the file is shorter than it says
void delete_ico_directory(IcoDirectory* directory);
bool read_ico_directory_entry(ImageStream* file, IcoDirectoryEntry* entry);
uint32_t IcoImageOffset(const IcoDirectory* directory, int i);  // 0 outside the directory
uint32_t IcoImageSize(const IcoDirectory* directory, int i);
bool ReadIcoImageHeader(ImageStream* file, BmpInfoHeader* header);
PaletteEntry* ReadIcoColorTable(ImageStream* file, int count);
int ReadIconImage();
ImageWindow* read_ico_file();  // no image
// "{ width height colours } " per directory entry while the text is shorter
// than length - 15 characters; never more than length bytes with the end.
char* get_ico_image_list(const char* name, char* text, int length);

}  // namespace brennic::imgfile
