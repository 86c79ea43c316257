// The image cache of the HTML view and its decoding.
#include "lists/htmlimages.h"

#include <FL/Fl.H>
#include <FL/Fl_Pixmap.H>
#include <FL/Fl_RGB_Image.H>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "images/gif.h"
#include "images/imagefile.h"
#include "images/libreaders.h"

namespace brennic::html {

// Turns the bytes of GIF, PNG and JPEG files into RGB rows and keeps the results in a list of
// entries. ImageCache::Add is the way in: it looks for an entry with the same three texts, then
// for the base entry of the name, and reads and decodes the file only when neither exists. A sized
// entry is derived from the base with RequestedSize and ScalePixels. Pixel buffers are shared
// between entries by shared_ptr, and an FLTK image points into its entry's buffer, so the entry
// has to outlive the use of its image.
ImageEntry::ImageEntry() = default;
// Defined here, where Fl_RGB_Image is a complete type, because the unique_ptr member needs the
// full type to delete it.
ImageEntry::~ImageEntry() = default;

bool ImageEntry::SizeDependent() const {
    return widthText.find('%') != std::string::npos || heightText.find('%') != std::string::npos;
}

namespace {

// The transparent colour index of a GIF's graphic control extension before
// its first image, or -1; every read is checked against the data's end.
int GifTransparentIndex(const uint8_t* data, size_t size) {
    if (size < 13) return -1;
    size_t pos = 13;
    uint8_t packed = data[10];
    // The 13 bytes skipped so far are the signature and the screen descriptor. A global colour
    // table follows when the top bit is set: low bits of 7 mean 2 << 7 = 256 entries, so 768 more
    // bytes.
    if (packed & 0x80) pos += 3u * (2u << (packed & 7));
    int transparent = -1;
    while (pos < size) {
        uint8_t c = data[pos++];
        if (c == ',' || c == ';') break;
        if (c != '!') continue;
        if (pos >= size) break;
        uint8_t label = data[pos++];
        bool first = true;
        while (pos < size) {
            uint8_t n = data[pos++];
            if (n == 0) break;
            // Just the first sub-block of a graphic control extension counts: a flags byte, two
            // delay bytes, then the index, which is valid when the lowest flag bit is set. The
            // length tests come before the reads, so a cut-off file ends the scan.
            if (first && label == 0xF9 && n >= 4 && pos + 4 <= size && (data[pos] & 1)) transparent = data[pos + 3];
            first = false;
            pos += n;
        }
    }
    return transparent;
}

bool DecodeGif(const uint8_t* data, size_t size, Fl_Color background, std::vector<unsigned char>& pixels, int& w,
               int& h) {
    using namespace imgfile;
    ImageWindow* window = read_gif_data("image.gif", data, size, 0);
    if (!window) return false;
    struct Closer {
        ImageWindow* w;
        ~Closer() { delete_window(w); }
    } closer{window};
    const DisplayImage* image = window->image;
    if (!image || !image->pixels || !SizeAllowed(image->width, image->height)) return false;
    int transparent = GifTransparentIndex(data, size);
    unsigned char br = 255, bg = 255, bb = 255;
    Fl::get_color(background, br, bg, bb);
    int entries = PaletteSize(window);
    w = image->width;
    h = image->height;
    // Zero-filled, so an index outside the palette leaves a black pixel.
    pixels.assign(static_cast<size_t>(w) * h * 3, 0);
    unsigned char* out = pixels.data();
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column, out += 3) {
            int index = get_bmp_color_index(image, row, column);
            if (index == transparent) {
                out[0] = br, out[1] = bg, out[2] = bb;
            } else if (window->palette && index >= 0 && index < entries) {
                const PaletteEntry& e = window->palette[index];
                out[0] = e.red, out[1] = e.green, out[2] = e.blue;
            }
        }
    return true;
}

// The reader fills opts with the size and returns a buffer that must be released with free, so the
// pixels are copied out, and a refused size still reaches the free.
bool DecodeWithLibrary(unsigned char* (*reader)(const uint8_t*, size_t, imgfile::t_fileopts*), const uint8_t* data,
                       size_t size, std::vector<unsigned char>& pixels, int& w, int& h) {
    imgfile::t_fileopts opts{};
    unsigned char* rgb = reader(data, size, &opts);
    if (!rgb) return false;
    bool ok = imgfile::SizeAllowed(opts.width, opts.height);
    if (ok) {
        w = opts.width;
        h = opts.height;
        pixels.assign(rgb, rgb + static_cast<size_t>(w) * h * 3);
    }
    free(rgb);
    return ok;
}

}  // namespace

bool DecodeImage(const uint8_t* data, size_t size, Fl_Color background, std::vector<unsigned char>& pixels, int& w,
                 int& h) {
    if (!data || size < 4) return false;
    if (size >= 6 && (memcmp(data, "GIF87a", 6) == 0 || memcmp(data, "GIF89a", 6) == 0))
        return DecodeGif(data, size, background, pixels, w, h);
    if (memcmp(data + 1, "PNG", 3) == 0) return DecodeWithLibrary(imgfile::ReadPngRgb, data, size, pixels, w, h);
    if (data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF && data[3] >= 0xE0 && data[3] <= 0xEF)
        return DecodeWithLibrary(imgfile::ReadJpegRgb, data, size, pixels, w, h);
    return false;
}

// The two results are either both positive or both 0. A percentage width is taken of the view's
// width less 24: with a view width of 424 and a natural size of 100x50, "50%" and no height give
// 400 * 50 / 100 = 200, then 200 * 50 / 100 = 100. The clamp keeps the products well inside long
// long.
void RequestedSize(const std::string& widthText, const std::string& heightText, int naturalW, int naturalH,
                   const ImageRequest& request, int& w, int& h) {
    auto length = [](const std::string& text, int whole) -> long long {
        if (text.empty()) return 0;
        long long n = std::clamp(strtoll(text.c_str(), nullptr, 10), -100000LL, 100000LL);
        return text.back() == '%' ? whole * n / 100 : n;
    };
    long long rw = length(widthText, request.viewWidth - 24);
    long long rh = length(heightText, request.viewHeight);
    if (rw > 0 && rh <= 0 && naturalW > 0) rh = rw * naturalH / naturalW;
    if (rh > 0 && rw <= 0 && naturalH > 0) rw = rh * naturalW / naturalH;
    w = rw > 0 && rh > 0 ? static_cast<int>(rw) : 0;
    h = rw > 0 && rh > 0 ? static_cast<int>(rh) : 0;
}

std::vector<unsigned char> ScalePixels(const std::vector<unsigned char>& pixels, int w, int h, int toW, int toH) {
    std::vector<unsigned char> out;
    if (w <= 0 || h <= 0 || !imgfile::SizeAllowed(toW, toH) || pixels.size() < static_cast<size_t>(w) * h * 3)
        return out;
    out.resize(static_cast<size_t>(toW) * toH * 3);
    unsigned char* dst = out.data();
    // Whole steps plus an error term pick the source rows and columns. From 5 columns to 3 the
    // step is 1 with remainder 2 and xerr starts at 1, which takes source columns 0, 2 and 4.
    int sy = 0, yerr = toH / 2;
    for (int oy = 0; oy < toH; ++oy) {
        const unsigned char* row = pixels.data() + static_cast<size_t>(std::min(sy, h - 1)) * w * 3;
        int sx = 0, xerr = toW / 2;
        for (int ox = 0; ox < toW; ++ox, dst += 3) {
            // Enlarging 2 columns to 4 brings sx to 0, 1, 1 and 2, so the last value has to be
            // held at column 1.
            memcpy(dst, row + static_cast<size_t>(std::min(sx, w - 1)) * 3, 3);
            sx += w / toW;
            xerr -= w % toW;
            if (xerr <= 0) {
                xerr += toW;
                ++sx;
            }
        }
        sy += h / toH;
        yerr -= h % toH;
        if (yerr <= 0) {
            yerr += toH;
            ++sy;
        }
    }
    return out;
}

// ---- The cache ---------------------------------------------------------------------

ImageEntry* ImageCache::Find(const std::string& name, const std::string& widthText, const std::string& heightText) {
    for (auto& e : entries_)
        if (e->name == name && e->widthText == widthText && e->heightText == heightText) return e.get();
    return nullptr;
}

namespace {
// Fl_RGB_Image keeps a pointer to the pixels instead of a copy. ImageEntry declares image after
// pixels, so the image is destroyed first. An image already made is kept.
void MakeImage(ImageEntry& e) {
    if (!e.image && e.pixels && e.w > 0 && e.h > 0)
        e.image.reset(new Fl_RGB_Image(e.pixels->data(), e.w, e.h, 3));
}
}  // namespace

ImageEntry* ImageCache::Add(const std::string& name, const std::string& widthText, const std::string& heightText,
                            bool make, const ImageRequest& request, const ImageReader& read) {
    if (name.empty()) return nullptr;
    if (ImageEntry* e = Find(name, widthText, heightText)) {
        if (make) MakeImage(*e);
        return e;
    }
    ImageEntry* base = Find(name, "", "");
    if (!base) {
        std::vector<uint8_t> bytes;
        // A failed read or decode leaves no entry behind, so the next request for the name tries
        // again.
        if (!read || !read(name, bytes)) return nullptr;
        auto pixels = std::make_shared<std::vector<unsigned char>>();
        int w = 0, h = 0;
        if (!DecodeImage(bytes.data(), bytes.size(), request.background, *pixels, w, h)) return nullptr;
        auto entry = std::make_unique<ImageEntry>();
        entry->name = name;
        entry->pixels = pixels;
        entry->w = w;
        entry->h = h;
        // The raw pointer stays valid after the move and when the vector grows, since just the
        // unique_ptr changes place.
        base = entry.get();
        entries_.push_back(std::move(entry));
        if (widthText.empty() && heightText.empty()) {
            if (make) MakeImage(*base);
            return base;
        }
    }
    auto entry = std::make_unique<ImageEntry>();
    entry->name = name;
    entry->widthText = widthText;
    entry->heightText = heightText;
    entry->pixels = base->pixels;
    entry->w = base->w;
    entry->h = base->h;
    int w = 0, h = 0;
    RequestedSize(widthText, heightText, base->w, base->h, request, w, h);
    if (w > 0 && h > 0 && w != base->w && h != base->h) {
        std::vector<unsigned char> scaled = ScalePixels(*base->pixels, base->w, base->h, w, h);
        // An empty result means the size was refused; the entry then shares the base's pixels at
        // the natural size.
        if (!scaled.empty()) {
            entry->pixels = std::make_shared<std::vector<unsigned char>>(std::move(scaled));
            entry->w = w;
            entry->h = h;
        }
    }
    if (make) MakeImage(*entry);
    entries_.push_back(std::move(entry));
    return entries_.back().get();
}

// Base entries have empty texts and stay, so a percentage size can be worked out again without
// reading the file. Pointers to the dropped entries become invalid.
void ImageCache::RemoveSizeDependent() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::unique_ptr<ImageEntry>& e) { return e->SizeDependent(); }),
                   entries_.end());
}

// ---- The broken image ----------------------------------------------------------------

namespace {
const char* const broken_xpm[] = {
    "16 24 4 1",
    "@ c #000000",
    "  c #ffffff",
    "+ c None",
    "x c #ff0000",
    "@@@@@@@@@@@+++++",
    "@         @@++++",
    "@         @ @+++",
    "@         @  @++",
    "@xx       @@@@@+",
    "@ xx         xx@",
    "@  xx       xx @",
    "@   xx     xx  @",
    "@    xx   xx   @",
    "@     xx xx    @",
    "@      xxx     @",
    "@      xxx     @",
    "@     xx xx    @",
    "@    xx   xx   @",
    "@   xx     xx  @",
    "@  xx       xx @",
    "@ xx         xx@",
    "@xx           x@",
    "@              @",
    "@              @",
    "@              @",
    "@              @",
    "@              @",
    "@@@@@@@@@@@@@@@@",
};
}  // namespace

// Made at the first call and kept for the life of the process; callers share the one object and
// must not delete it.
Fl_Pixmap* BrokenImage() {
    static Fl_Pixmap* pixmap = new Fl_Pixmap(broken_xpm);
    return pixmap;
}

}  // namespace brennic::html
