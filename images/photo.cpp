// Fl_Photo: the picture, its file name and loading, drawing, pixel access,
// and the greyed and scaled copies. The operations that rebuild the pixels
// are in photoops.cpp.
#include "images/photo.h"

#include <FL/fl_draw.H>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/brennic.h"
#include "core/dstrings.h"
#include "core/listutil.h"
#include "events/values.h"
#include "images/imagefile.h"

namespace brennic {

namespace {

// Replaces a copy (greyed or scaled) with a w x h buffer, or drops it.
void ReplaceCopy(unsigned char*& slot, size_t& bytes, int& slotWidth, int& slotHeight, unsigned char* buffer,
                 int w, int h) {
    // Handing back the buffer already held must change nothing; going on would free it and then
    // keep the dangling pointer.
    if (buffer && buffer == slot) return;
    // The slot takes ownership of the buffer in every case. With a size that is not allowed the
    // new buffer is freed and the old copy stays.
    size_t size = buffer ? Fl_Photo::BufferBytes(w, h) : 0;
    if (buffer && !size) {
        free(buffer);
        return;
    }
    free(slot);
    slot = buffer;
    bytes = size;
    slotWidth = buffer ? w : 0;
    slotHeight = buffer ? h : 0;
}

// Dark red marks places where scaling reads beyond the picture, the same colour GetPixel gives
// outside it.
const unsigned char kOutside[3] = {160, 0, 0};

}  // namespace

// Frees the converted copy that Pixels may have left here; when the photo's own data could be
// used, the pointer is null.
Fl_Photo::Scratch::~Scratch() { free(p); }

// Zero means the size is refused, and callers test for it. Widening before the multiplication
// keeps large products out of int: 100 x 50 gives 15000.
size_t Fl_Photo::BufferBytes(int w, int h) {
    if (!imgfile::SizeAllowed(w, h)) return 0;
    return static_cast<size_t>(w) * static_cast<size_t>(h) * 3;
}

// Uses malloc because the photo releases its buffers with free. The contents are uninitialised,
// and null means a refused size or no memory.
unsigned char* Fl_Photo::NewBuffer(int w, int h) {
    size_t bytes = BufferBytes(w, h);
    return bytes ? static_cast<unsigned char*>(malloc(bytes)) : nullptr;
}

// Loads nothing: dirty starts at 1, so HasImage says no until a load or a generated picture. The
// name is kept twice, because loading changes the extension's case in fileName while givenName
// keeps the spelling as given.
Fl_Photo::Fl_Photo(const char* name, int frames_, int hasDisabledImage_)
    : fileName(CopyText(name)),
      data(nullptr),
      disabledData(nullptr),
      scaledData(nullptr),
      width(0),
      height(0),
      depth(3),
      rowBytes(0),
      mono(0),
      flip(0),
      mirror(0),
      dirty(1),
      frames(frames_),
      disabled(0),
      hasDisabledImage(hasDisabledImage_),
      scaleToWindow(0),
      hScale(1.0f),
      vScale(1.0f),
      alignment(GetAlignment("center")),
      keepAspect(0),
      rotation(0.0f),
      transposed(0),
      givenName(CopyText(name)),
      dataSize(0),
      disabledSize(0),
      scaledSize(0),
      disabledWidth(0),
      disabledHeight(0),
      scaledWidth(0),
      scaledHeight(0),
      generated(0) {}

Fl_Photo::~Fl_Photo() {
    free(fileName);
    free(givenName);
    free(data);
    free(disabledData);
    free(scaledData);
}

// ---------------------------------------------------------------------------
// File name and loading.

void Fl_Photo::SetFileName(const char* text) {
    // Everything is read from the text before the old name goes: it may be
    // the photo's own name.
    char* name = nullptr;
    // Only the part before the first comma is the name; the rest is the alignment.
    // "logo.png,center" stores logo.png and aligns to center. Null or empty text stores an empty
    // name and leaves the alignment alone.
    if (text && *text) {
        char* list = Split(text, ",");
        const char* first = list ? ListIndex(list, 0) : nullptr;
        name = CopyTextOrEmpty(first);
        if (list && ListLength(list) > 1) alignment = GetAlignment(strchr(text, ',') + 1);
        free(list);
    } else {
        name = CopyTextOrEmpty("");
    }
    // The photo's own (lower-cased) name given back keeps the spelling that
    // was given before, so that a reload opens the same file.
    char* given = (fileName && givenName && name && strcmp(name, fileName) == 0) ? CopyText(givenName)
                                                                                  : CopyTextOrEmpty(name);
    free(fileName);
    free(givenName);
    fileName = name;
    givenName = given;
    // The old pixels stay in memory, but they no longer belong to the name, so HasImage denies
    // them until a new load succeeds.
    dirty = 1;
    generated = 0;
}

int Fl_Photo::FileLoadsAllowed() { return !IsSafeMode(); }

// Clears the name and marks the photo dirty. The pixel buffer is not freed, so HasImage is the
// test for a usable picture, not the data pointer.
void Fl_Photo::FailLoad() { SetFileName(nullptr); }

// A null name reloads the current file. Any failure goes through FailLoad, so the name is lost as
// well and a later reload needs it again.
int Fl_Photo::LoadAnImage(const char* name, int frames_) {
    const imgfile::t_fileopts request = {height, width, depth == 1 ? 1 : 8, 0, 0};
    if (name) SetFileName(name);
    if (!fileName || !*fileName || imgfile::FindFileType(fileName) < 0 || !FileLoadsAllowed()) {
        FailLoad();
        return 0;
    }
    imgfile::file_type(fileName);  // the stored name shows its extension in lower case

    // Each attempt gets a fresh copy of the request, since the loader writes its results into the
    // options.
    imgfile::t_fileopts opts = request;
    unsigned char* buffer = imgfile::LoadRgbImage(fileName, &opts);
    // Where file names are case-sensitive, "Photo.PNG" is stored as "Photo.png" and may not open;
    // the spelling first given is then tried.
    if (!buffer && givenName && strcmp(givenName, fileName) != 0) {
        opts = request;
        buffer = imgfile::LoadRgbImage(givenName, &opts);
    }
    // The size is checked here because SetImage would silently free a refused buffer and keep the
    // old picture, and this load would then report success.
    if (!buffer || !BufferBytes(opts.width, opts.height)) {
        free(buffer);
        FailLoad();
        return 0;
    }
    SetImage(buffer, opts.width, opts.height);
    dirty = 0;
    generated = 0;
    depth = 3;
    // Computed after SetImage and the depth, as it needs the new values of both: a width of 100
    // gives 300.
    rowBytes = depth * width;
    frames = frames_;
    rotation = 0.0f;
    transposed = 0;
    // Comes after depth is set to 3, because MakeDisabledImage reads the pixels according to the
    // current depth.
    if (hasDisabledImage) SetDisabledImage(MakeDisabledImage(), width, height);
    return 1;
}

int Fl_Photo::SaveImage(const char* path, int flags) {
    (void)path;
    (void)flags;
    return 0;
}

// A generated picture may have no file name, so its flag counts in place of one.
int Fl_Photo::HasImage() const {
    if (dirty) return 0;
    return (fileName && *fileName) || generated;
}

// ---------------------------------------------------------------------------
// Buffers.

void Fl_Photo::DropCopies() {
    SetScaledImage(nullptr);
    SetDisabledImage(nullptr);
}

// Takes ownership of the buffer and frees the old one. The photo's own data passed back is left
// alone, and a refused size frees the new buffer and keeps the old. Depth and the dirty flag are
// left to the caller.
void Fl_Photo::SetImage(unsigned char* buffer, int w, int h) {
    if (!buffer || buffer == data) return;
    size_t bytes = BufferBytes(w, h);
    if (!bytes) {
        free(buffer);
        return;
    }
    free(data);
    data = buffer;
    dataSize = bytes;
    width = w;
    height = h;
    DropCopies();
}

void Fl_Photo::SetGeneratedImage(unsigned char* buffer, int w, int h) {
    if (!buffer || buffer == data) return;
    // Checked before SetImage, so that a refused buffer does not mark the old picture as generated
    // and clean.
    if (!BufferBytes(w, h)) {
        free(buffer);
        return;
    }
    SetImage(buffer, w, h);
    depth = 3;
    dirty = 0;
    generated = 1;
}

void Fl_Photo::SetDisabledImage(unsigned char* buffer, int w, int h) {
    ReplaceCopy(disabledData, disabledSize, disabledWidth, disabledHeight, buffer, w, h);
}

void Fl_Photo::SetScaledImage(unsigned char* buffer, int w, int h) {
    ReplaceCopy(scaledData, scaledSize, scaledWidth, scaledHeight, buffer, w, h);
}

// Tells whether the data can be read straight through as packed RGB. SetWidth and SetHeight change
// the fields without touching the buffer: 100 x 50 holds 15000 bytes, but after SetWidth(200)
// 30000 are needed, and this turns false.
bool Fl_Photo::Whole() const {
    return HasPixels() && depth == 3 &&
           static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 3 <= dataSize;
}

// Returns the photo's own data when it is whole, else an RGB copy owned by the scratch. Callers
// must not free the result, nor use it after the scratch is gone or the data has been replaced.
const unsigned char* Fl_Photo::Pixels(Scratch& scratch) const {
    if (!HasPixels()) return nullptr;
    if (Whole()) return data;
    unsigned char* copy = NewBuffer(width, height);
    if (!copy) return nullptr;
    unsigned char* out = copy;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, out += 3) {
            // GetPixel checks each position, so pixels the buffer does not hold come out dark red
            // instead of being read past its end.
            Rgb p = GetPixel(x, y);
            out[0] = p.red;
            out[1] = p.green;
            out[2] = p.blue;
        }
    }
    free(scratch.p);
    scratch.p = copy;
    return copy;
}

// Reduces the picture to two greys by the mean of each pixel. (200, 150, 100) has mean 150 and
// becomes 80, white becomes 160, and a mean of exactly 160 still gives 80. The caller owns the
// result.
unsigned char* Fl_Photo::MakeDisabledImage() const {
    Scratch scratch;
    const unsigned char* src = Pixels(scratch);
    if (!src) return nullptr;
    unsigned char* grey = NewBuffer(width, height);
    if (!grey) return nullptr;
    const size_t n = static_cast<size_t>(width) * height * 3;
    for (size_t i = 0; i < n; i += 3) {
        int m = (src[i] + src[i + 1] + src[i + 2]) / 3;
        unsigned char level = m > 160 ? 160 : 80;
        grey[i] = grey[i + 1] = grey[i + 2] = level;
    }
    return grey;
}

unsigned char* Fl_Photo::ScaleImage(int w, int h) const {
    if (w <= 0 || h <= 0 || !HasPixels()) return nullptr;
    unsigned char* target = NewBuffer(w, h);
    if (!target) return nullptr;
    // Fills the margins that keeping the aspect ratio leaves around the picture with grey.
    memset(target, 160, static_cast<size_t>(w) * h * 3);
    int sw = w, sh = h, top = 0, left = 0;
    if (keepAspect) {
        if (!transposed) {
            float r = static_cast<float>(width) / static_cast<float>(height);
            // The ratio decides which side shrinks. A 200 x 100 picture in a 100 x 100 box has r =
            // 2, so sh = int(50 - 0.5) = 49 and top = 51 >> 1 = 25.
            if (r > 1) {
                sh = static_cast<int>(w / r - 0.5f);
                top = (h - sh) >> 1;
            } else {
                sw = static_cast<int>(h * r + 0.5f);
                left = (w - sw) >> 1;
            }
        } else {
            // With the ratio turned over, the same side shrinks and only the rounding differs: 200
            // x 100 in a 100 x 100 box has r = 0.5 and gets 50 rows.
            float r = static_cast<float>(height) / static_cast<float>(width);
            if (r > 1) {
                sw = static_cast<int>(h / r - 0.5f);
                left = (w - sw) >> 1;
            } else {
                sh = static_cast<int>(w * r + 0.5f);
                top = (h - sh) >> 1;
            }
        }
        // The side may come out longer than the box: 200 x 100 in a box of 300 x 100 gives sh =
        // 149 and top = -25. ScaleAnImage draws nothing for a negative offset, so it is held at 0.
        if (top < 0) top = 0;
        if (left < 0) left = 0;
    }
    ScaleAnImage(reinterpret_cast<Rgb*>(target), w, h, sw, sh, top, left);
    return target;
}

// Copies the nearest lower source pixel for each target pixel, without blending. The block filled
// is the target less equal margins on both sides; the margins are left as they were. Rgb must be
// three bytes, as the buffer is also walked bytewise. Bad arguments return the buffer unchanged.
Rgb* Fl_Photo::ScaleAnImage(Rgb* buffer, int w, int h, int sw, int sh, int top, int left) const {
    if (!buffer || w <= 0 || h <= 0 || sw < 0 || sh < 0 || top < 0 || left < 0) return buffer;
    const int rows = h - 2 * top;
    const int columns = w - 2 * left;
    if (rows <= 0 || columns <= 0) return buffer;
    Scratch scratch;
    const unsigned char* src = Pixels(scratch);
    if (!src) return buffer;
    // The + 1 keeps the last sample inside the picture and avoids a division by zero. From 100
    // columns to 50 the step is 100 / 51, about 1.96, and block column 49 reads source column 96.
    const float xstep = static_cast<float>(width) / static_cast<float>(sw + 1);
    const float ystep = static_cast<float>(height) / static_cast<float>(sh + 1);
    // Source column of every block column, found once per call.
    std::vector<int> sourceColumn(static_cast<size_t>(columns));
    float sx = 0.0f;
    for (int c = 0; c < columns; ++c, sx += xstep) {
        int column = static_cast<int>(sx);
        // -1 marks a column beyond the picture, which can occur when the block is wider than sw.
        sourceColumn[c] = column < width ? column : -1;
    }
    float sy = 0.0f;
    for (int r = 0; r < rows; ++r, sy += ystep) {
        int row = static_cast<int>(sy);
        unsigned char* out = reinterpret_cast<unsigned char*>(buffer + static_cast<size_t>(top + r) * w + left);
        if (row >= height) {
            for (int c = 0; c < columns; ++c, out += 3) memcpy(out, kOutside, 3);
            continue;
        }
        const unsigned char* line = src + static_cast<size_t>(row) * width * 3;
        for (int c = 0; c < columns; ++c, out += 3) {
            int column = sourceColumn[c];
            memcpy(out, column >= 0 ? line + column * 3 : kOutside, 3);
        }
    }
    return buffer;
}

// ---------------------------------------------------------------------------
// Drawing.

void Fl_Photo::Draw(int x, int y, int frame) {
    const unsigned char* buffer = data;
    size_t bytes = dataSize;
    if (disabled) {
        // The greyed copy is made when it is first needed, and again when the
        // picture changed size since.
        if (hasDisabledImage && HasPixels() &&
            (!disabledData || disabledWidth != width || disabledHeight != height))
            SetDisabledImage(MakeDisabledImage(), width, height);
        // Without a greyed copy this is null, and a disabled photo then draws nothing.
        buffer = disabledData;
        bytes = disabledSize;
    }
    if (!buffer) return;
    DrawImage(buffer, x, y, width, height, depth, frame, bytes);
}

void Fl_Photo::Draw(int x, int y, int w, int h, int frame) {
    if (!scaleToWindow) {
        Draw(x, y, frame);
        return;
    }
    if (w <= 0 || h <= 0) return;
    // The scaled copy is kept between draws and rebuilt when the box size changes or a setter has
    // dropped it. If scaling fails, the slot is emptied and the next draw tries again.
    if (!scaledData || scaledWidth != w || scaledHeight != h) SetScaledImage(ScaleImage(w, h), w, h);
    if (!scaledData) return;
    DrawImage(scaledData, x, y, w, h, depth, frame, scaledSize);
}

void Fl_Photo::DrawImage(const unsigned char* buffer, int x, int y, int w, int h, int D, int frame,
                         size_t bytes) {
    if (!buffer || w <= 0 || h <= 0 || D <= 0) return;
    const int count = frames > 1 ? frames : 1;
    if (frame < 0 || frame >= count) return;
    const int64_t line = static_cast<int64_t>(D) * w;
    if (line > INT32_MAX) return;
    // Draws only as many whole rows as the buffer holds, since width and height can be changed
    // apart from it. 15000 bytes at 300 a row allow 50 rows, whatever the height says.
    int64_t rows = static_cast<int64_t>(bytes) / line;
    if (rows > h) rows = h;
    if (rows <= 0) return;
    int L = static_cast<int>(line);
    int step = D;
    const unsigned char* start = buffer;
    // Flipping starts at the last row and walks back with a negative line step; mirroring does the
    // same along the row with a negative pixel step. No pixels are moved, and the two combine.
    if (flip) {
        start += (rows - 1) * line;
        L = -L;
    }
    if (mirror) {
        start += static_cast<int64_t>(w - 1) * D;
        step = -D;
    }
    int W = w;
    // Frames lie side by side. With a width of 90 and 3 frames each is 30 wide, and frame 1 starts
    // 30 pixels in. When mirrored the step is negative, so frames are counted from the right edge.
    if (frames > 1) {
        W = w / frames;
        start += static_cast<int64_t>(frame) * W * step;
    }
    // More frames than pixels across leaves a frame width of 0.
    if (W <= 0) return;
    if (mono)
        fl_draw_image_mono(start, x, y, W, static_cast<int>(rows), step, L);
    else
        fl_draw_image(start, x, y, W, static_cast<int>(rows), step, L);
}

// ---------------------------------------------------------------------------
// Pixels.

int64_t Fl_Photo::PixelOffset(int x, int y) const {
    // Worked out in 64 bits so that large coordinates do not overflow. At depth 3 and width 100,
    // (2, 1) is at byte 306.
    return static_cast<int64_t>(depth) * (static_cast<int64_t>(x) + static_cast<int64_t>(y) * width);
}

int Fl_Photo::IsInImage(int x, int y) const {
    if (!data || x < 0 || y < 0 || x >= width || y >= height) return 0;
    // Pixel access touches three bytes whatever the depth, so all three must fit. This also guards
    // a width or height raised beyond what the buffer holds.
    return PixelOffset(x, y) + 3 <= static_cast<int64_t>(dataSize);
}

Rgb Fl_Photo::GetPixel(int x, int y) const {
    if (!IsInImage(x, y)) return Rgb(160, 0, 0);
    const unsigned char* p = data + PixelOffset(x, y);
    return Rgb(p[0], p[1], p[2]);
}

int Fl_Photo::GetPixelColor(int x, int y, unsigned char& r, unsigned char& g, unsigned char& b) const {
    int inside = IsInImage(x, y);
    // Outside positions are folded back in, and negative ones are reflected: at width 100, x = 105
    // becomes 5 and x = -3 becomes 3. The result still tells whether the original position was
    // inside.
    if (!inside && width > 0 && height > 0) {
        x = std::abs(x % width);
        y = std::abs(y % height);
    }
    Rgb p = GetPixel(x, y);
    r = p.red;
    g = p.green;
    b = p.blue;
    return inside;
}

int Fl_Photo::SetPixelColor(int x, int y, unsigned char r, unsigned char g, unsigned char b) {
    if (!IsInImage(x, y)) return 0;
    unsigned char* p = data + PixelOffset(x, y);
    p[0] = r;
    p[1] = g;
    p[2] = b;
    // Both copies were made from the old pixels and have to go; Draw makes them again when needed.
    DropCopies();
    return 1;
}

// ---------------------------------------------------------------------------
// Fields whose change makes the copies stale.

void Fl_Photo::SetWidth(int w) {
    if (w == width) return;
    width = w;
    DropCopies();
}

void Fl_Photo::SetHeight(int h) {
    if (h == height) return;
    height = h;
    DropCopies();
}

void Fl_Photo::SetDepth(int d) {
    // Depths other than 1 and 3 are ignored without notice.
    if ((d != 1 && d != 3) || d == depth) return;
    depth = d;
    DropCopies();
}

// Only the scaled copy depends on the aspect setting, so the greyed one is kept.
void Fl_Photo::KeepAspectRatio(int v) {
    keepAspect = v;
    SetScaledImage(nullptr);
}

// Moves no pixels; it only selects the ratio ScaleImage uses, so the scaled copy alone becomes
// stale.
void Fl_Photo::SetTransposed(int v) {
    if (v == transposed) return;
    transposed = v;
    SetScaledImage(nullptr);
}

}  // namespace brennic
