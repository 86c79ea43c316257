// Fl_Photo: the package's own in-memory picture, the image behind every image
// option. It holds the name of the file it came from, a buffer of RGB pixels,
// the flags that say how to draw it, and two derived copies: a greyed one for
// the disabled state and one scaled to the drawing area.
//
// A photo is embedded by value in its owners and never copied. It owns its
// file name and its three buffers; every pixel buffer, whoever made it, comes
// from malloc and is released with free.
//
// Sizes and buffers: `width`, `height` and `depth` are plain fields that
// owners may set (the raw reader takes its size from them), so they can
// disagree with the pixels held. The photo therefore records the byte size of
// every buffer it installs, and no access ever reaches past it: a pixel whose
// three bytes the buffer does not hold reads as "outside", and a draw shows
// only the rows the buffer holds.
//
// Loading: JPEG, PNG and TIFF files with a whole extension (jpg, jpeg, png,
// tif, tiff) go through their libraries, every other known extension (and the
// abbreviations of all of them) through the image-file library. Loads are
// refused while the process is in safe mode: every image option of every
// widget, the scheme backgrounds, canvas pictures and turtle images reach
// files only through LoadAnImage, so the refusal sits there, once.
#pragma once
#include <cstddef>
#include <cstdint>

#include "images/rgb.h"

namespace brennic {

class Fl_Photo {
public:
    // Owners construct their photos as (null, 1, 0).
    explicit Fl_Photo(const char* name = nullptr, int frames = 1, int hasDisabledImage = 0);
    ~Fl_Photo();
    Fl_Photo(const Fl_Photo&) = delete;
    Fl_Photo& operator=(const Fl_Photo&) = delete;

    // ---- File name and loading -------------------------------------------

    // "file" or "file,alignment words": the text is split on "," with the
    // package's list splitter; the first element becomes the file name and,
    // when there is more than one element, everything after the first ","
    // becomes the alignment. Null or empty gives an empty name. Always marks
    // the photo dirty (its file still has to be loaded). The text may be the
    // photo's own name.
    void SetFileName(const char* text);
    // The file name ("" when there is none). After a load attempt its
    // extension is in lower case.
    const char* GetFileName() const { return fileName ? fileName : ""; }
    // Loads the named file (null: the current name) into the photo, with the
    // given number of side-by-side frames. 1 on success. On failure (unknown
    // or missing extension, unreadable or bad file, refusal in safe mode) the
    // name becomes empty and the earlier pixels and size stay; 0.
    // The stored name shows the extension in lower case; the file is opened
    // by that name and, when that fails, by the spelling as it was given.
    int LoadAnImage(const char* name, int frames);
    // Writes nothing: always 0.
    int SaveImage(const char* path, int flags);
    // Whether image files may be read now (not in safe mode).
    static int FileLoadsAllowed();

    // ---- Buffers -----------------------------------------------------------

    // Installs a w x h RGB buffer (3 bytes per pixel, rows from the top) and
    // sets the size to w x h; the greyed and scaled copies are dropped. The
    // photo takes the buffer over. Depth, dirty and the load state are left
    // alone. A null buffer, or the buffer the photo already holds, changes
    // nothing; a buffer with a size outside the limits is released and
    // changes nothing.
    void SetImage(unsigned char* buffer, int w, int h);
    // SetImage for a picture made without a file (a gradient, for instance):
    // depth becomes 3 and the photo counts as holding an image (HasImage)
    // until its file name is set again.
    void SetGeneratedImage(unsigned char* buffer, int w, int h);
    // Replace the greyed copy / the scaled copy with a w x h RGB buffer (or
    // drop it with null), taking the buffer over. The buffer the photo
    // already holds changes nothing; a buffer with a size outside the limits
    // is released and changes nothing.
    void SetDisabledImage(unsigned char* buffer, int w = 0, int h = 0);
    void SetScaledImage(unsigned char* buffer, int w = 0, int h = 0);
    // A new greyed copy of the picture (the caller owns it): pixels whose
    // mean is above 160 become grey 160, the others grey 80. Null without
    // pixels.
    unsigned char* MakeDisabledImage() const;
    // A new w x h copy of the picture for a drawing area of that size (the
    // caller owns it): grey 160 around, the picture stretched or, with
    // keepAspect, fitted and centred. Null without pixels, for w or h <= 0,
    // or when it cannot be allocated.
    unsigned char* ScaleImage(int w, int h) const;
    // Fills the block of sw x sh that starts at (left, top) of a w x h buffer
    // with the picture sampled by nearest pixel; returns the buffer.
    Rgb* ScaleAnImage(Rgb* buffer, int w, int h, int sw, int sh, int top, int left) const;

    // A malloc'd w x h RGB block (uninitialised), null for w or h <= 0, a size
    // over the image limits, or no memory; and the byte size of such a block
    // (0 when it cannot be made).
    static unsigned char* NewBuffer(int w, int h);
    static size_t BufferBytes(int w, int h);

    const unsigned char* GetData() const { return data; }
    size_t DataBytes() const { return dataSize; }
    const unsigned char* GetDisabledData() const { return disabledData; }
    const unsigned char* GetScaledData() const { return scaledData; }

    // ---- Drawing (inside an FLTK draw; window coordinates) -----------------

    // At natural size: the greyed copy while disabled (nothing when there is
    // none and none can be made), else the pixels.
    void Draw(int x, int y, int frame);
    // Scaled to w x h when scaling to the window is on, else Draw(x, y, frame).
    void Draw(int x, int y, int w, int h, int frame);
    // The common step: a buffer of `bytes` bytes drawn as w x h pixels of
    // `depth` bytes, with the photo's mono, flip, mirror and frames. Draws
    // only the rows the buffer holds, and nothing for a frame outside
    // 0 .. frames - 1.
    void DrawImage(const unsigned char* buffer, int x, int y, int w, int h, int depth, int frame,
                   size_t bytes);

    // ---- Pixels (x the column, y the row, from 0 at the top left) ----------

    // Inside the size, with the pixel's bytes held by the buffer.
    int IsInImage(int x, int y) const;
    // depth x (x + y x width).
    int64_t PixelOffset(int x, int y) const;
    // The pixel; (160, 0, 0) outside.
    Rgb GetPixel(int x, int y) const;
    // 1 with the pixel inside. Outside, the point folds back (|x mod width|,
    // |y mod height|), that pixel is given and the result is 0; without
    // pixels (160, 0, 0) and 0.
    int GetPixelColor(int x, int y, unsigned char& r, unsigned char& g, unsigned char& b) const;
    // Writes the pixel when it is inside (1), else nothing (0). The copies
    // are dropped; dirty stays.
    int SetPixelColor(int x, int y, unsigned char r, unsigned char g, unsigned char b);

    // ---- Operations (photoops.cpp) ---------------------------------------
    // Buffers returned to the caller are malloc'd w x h x 3 RGB blocks; an
    // operation that "installs" replaces the pixels (dropping both copies) and
    // returns the installed buffer, which stays the photo's. Without pixels,
    // for sizes <= 0 or over the limits, or without memory nothing is
    // installed and the result is null (-1 for FilterImage).

    // n pixels of row |y mod height| from column |x mod width| into dst (3
    // bytes each), the row repeating to the right; n (0 without pixels).
    int GetPixels(int x, int y, unsigned char* dst, int n) const;
    // The same pieces written from src; n (0 without pixels).
    int SetPixels(int x, int y, const unsigned char* src, int n);
    // Writes the colour at (|x mod width|, |y mod height|).
    void SetPixel(int x, int y, Rgb colour);
    // A new w x h block; pixel (c, r) is GetPixelColor(x + c, y + r).
    unsigned char* ExtractSubImage(int x, int y, int w, int h) const;
    // Installs the w x h window at (x, y) with every pixel doubled into a
    // 2 x 2 block (size 2w x 2h). The window must lie inside the picture.
    unsigned char* MagnifyImage(int x, int y, int w, int h);
    // Installs the picture turned a quarter turn counter-clockwise (the old
    // right column becomes the top row); toggles the transposed flag.
    unsigned char* TransposeImage();
    // Installs the picture rotated by the angle (positive: clockwise) and
    // scaled; 90 and 270 swap the sides, 180 keeps them, other angles give
    // the diagonal square (a square rotated before keeps its size). Uncovered
    // corners are (160, 0, 0). A non-finite angle or scale changes nothing.
    void RotateImage(float degrees, float xscale, float yscale);
    // A new w x h block covered with copies of the picture, the whole copies
    // centred.
    unsigned char* TileImage(int w, int h) const;
    // A new w x h vertical blend: row 0 is c2, the last row nearly c1.
    unsigned char* Gradient(Rgb c1, Rgb c2, int w, int h) const;
    // A new w x h blend of four colours weighted by the distance of each
    // pixel to the colour's reference point (bottom left, top left, bottom
    // right, top right, just outside the block).
    unsigned char* Gradient(Rgb c1, Rgb c2, Rgb c3, Rgb c4, int w, int h) const;
    // A new copy of the picture with every pixel of matchColour made newColour.
    unsigned char* ColorBackground(Rgb newColour, Rgb matchColour) const;
    // Installs the picture with each channel lowered by mean x f (a positive
    // f darkens), clamped to 0..255.
    unsigned char* BrightenImage(float f);
    // Installs the picture with each channel times (f + 1), clamped.
    unsigned char* FadeImage(float f);
    // Installs the picture through the 3 x 3 filter of row `index` (0..10) of
    // the filter table, with the border copied. Explicit weights (9 floats,
    // row by row) overwrite the row for good and make its divisor their sum.
    // noise lowers the weights at random. 0, or -1 without pixels, for an
    // index outside the table, or for a divisor of magnitude below 1e-6.
    int FilterImage(int index, const float* weights, float noise);

    // The filter table: row `index` as 9 weights and the divisor (null
    // outside 0..10); the rows the package starts with again; the seed of
    // the filter noise (15-bit generator, seeded 1 at start).
    static constexpr int kFilterCount = 11;
    static const float* FilterRow(int index);
    static void ResetFilterTable();
    static void SeedFilterNoise(unsigned seed);

    // ---- Fields ------------------------------------------------------------

    int GetWidth() const { return width; }
    void SetWidth(int w);
    int GetHeight() const { return height; }
    void SetHeight(int h);
    int GetDepth() const { return depth; }
    // 1 or 3; any other depth is ignored.
    void SetDepth(int d);
    int RowBytes() const { return rowBytes; }
    int Frames() const { return frames; }
    int IsMono() const { return mono; }
    void SetMono(int v) { mono = v; }
    int IsFlip() const { return flip; }
    void SetFlip(int v) { flip = v; }
    int IsMirror() const { return mirror; }
    void SetMirror(int v) { mirror = v; }
    int IsDirty() const { return dirty; }
    int IsDisabled() const { return disabled; }
    void SetDisabled(int v) { disabled = v; }
    int HasDisabledImage() const { return hasDisabledImage; }
    void SetHasDisabledImage(int v) { hasDisabledImage = v; }
    int IsScaledToWindow() const { return scaleToWindow; }
    void ScaleImageToWindow(int v) { scaleToWindow = v; }
    int KeepAspectRatio() const { return keepAspect; }
    void KeepAspectRatio(int v);
    float HorizontalScale() const { return hScale; }
    void HorizontalScale(float s) { hScale = s; }
    float VerticalScale() const { return vScale; }
    void VerticalScale(float s) { vScale = s; }
    int Alignment() const { return alignment; }
    void SetAlignment(int a) { alignment = a; }
    float RotationAngle() const { return rotation; }
    void SetRotation(float radians) { rotation = radians; }
    int IsTransposed() const { return transposed; }
    void SetTransposed(int v);
    // A loaded picture: a non-empty file name loaded since it was set, or a
    // picture installed with SetGeneratedImage since.
    int HasImage() const;

private:
    void FailLoad();
    void DropCopies();
    // Pixels present with a positive size.
    bool HasPixels() const { return data && width > 0 && height > 0 && dataSize > 0; }
    // The buffer holds all width x height pixels at depth 3.
    bool Whole() const;
    // A copy the photo makes for one operation, released at scope end.
    struct Scratch {
        unsigned char* p = nullptr;
        Scratch() = default;
        Scratch(const Scratch&) = delete;
        Scratch& operator=(const Scratch&) = delete;
        ~Scratch();
    };
    // The pixels as a width x height block of 3 bytes each: the buffer when
    // it holds them all, else a copy read through GetPixel (kept in scratch).
    // Null without pixels, for a size over the limits, or without memory.
    const unsigned char* Pixels(Scratch& scratch) const;

    char* fileName;
    unsigned char* data;
    unsigned char* disabledData;
    unsigned char* scaledData;
    int width;
    int height;
    int depth;
    int rowBytes;
    int mono;
    int flip;
    int mirror;
    int dirty;
    int frames;
    int disabled;
    int hasDisabledImage;
    int scaleToWindow;
    float hScale;
    float vScale;
    int alignment;
    int keepAspect;
    float rotation;
    int transposed;

    // The spelling of the file name as it was given (opened when the
    // lower-cased name cannot be), the byte sizes and sizes of the buffers,
    // and whether the pixels were installed without a file.
    char* givenName;
    size_t dataSize;
    size_t disabledSize;
    size_t scaledSize;
    int disabledWidth;
    int disabledHeight;
    int scaledWidth;
    int scaledHeight;
    int generated;
};

}  // namespace brennic
