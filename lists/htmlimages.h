// The images of the HTML view: a cache of decoded pictures keyed by the
// SRC, WIDTH and HEIGHT texts of their IMG tags, so that one file shown at
// several sizes is read once, and the broken-image picture that stands in
// for anything that cannot be shown.
//
// Files are decoded by the package's image-file library (GIF) and its
// checked library readers (PNG, JPEG); the format comes from the file's
// first bytes. Pixels are RGB, rows from the top. The entry of a file at
// its natural size (empty WIDTH and HEIGHT) is its base entry; entries of
// other sizes share the base's pixels unless they had to be rescaled.
#pragma once
#include <FL/Enumerations.H>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Fl_RGB_Image;
class Fl_Pixmap;

namespace brennic::html {

struct ImageEntry {
    ImageEntry();
    ~ImageEntry();
    std::string name;
    std::string widthText;
    std::string heightText;
    std::shared_ptr<const std::vector<unsigned char>> pixels;
    int w = 0;
    int h = 0;
    std::unique_ptr<Fl_RGB_Image> image;  // made on request
    // Whether the entry depends on the view's size (a "%" in its texts).
    bool SizeDependent() const;
};

// The bytes of the image named by a SRC text; false when it cannot be shown.
using ImageReader = std::function<bool(const std::string& src, std::vector<uint8_t>& bytes)>;

// What a request's size depends on.
struct ImageRequest {
    int viewWidth = 0;
    int viewHeight = 0;
    Fl_Color background = FL_WHITE;  // shown where a GIF is transparent
};

class ImageCache {
public:
    // The entry whose three texts are these (case-sensitive), or none.
    ImageEntry* Find(const std::string& name, const std::string& widthText, const std::string& heightText);
    // The entry for the request, the file read through `read` when no entry
    // of the name is there yet; none when the image cannot be shown. With
    // `make` the entry's image object is made.
    ImageEntry* Add(const std::string& name, const std::string& widthText, const std::string& heightText,
                    bool make, const ImageRequest& request, const ImageReader& read);
    // Drops the entries that depend on the view's size.
    void RemoveSizeDependent();
    size_t Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    std::vector<std::unique_ptr<ImageEntry>> entries_;
};

// Decodes a GIF, PNG or JPEG file's bytes into RGB pixels; false for any
// other or a bad file. A GIF's transparent index shows the background.
bool DecodeImage(const uint8_t* data, size_t size, Fl_Color background, std::vector<unsigned char>& pixels,
                 int& w, int& h);
// The size a request asks for (0 for each side that keeps the natural one).
void RequestedSize(const std::string& widthText, const std::string& heightText, int naturalW, int naturalH,
                   const ImageRequest& request, int& w, int& h);
// Nearest-pixel rescaling of RGB pixels; empty when the size is refused.
std::vector<unsigned char> ScalePixels(const std::vector<unsigned char>& pixels, int w, int h, int toW, int toH);

// The broken-image picture, shared by every view.
Fl_Pixmap* BrokenImage();
constexpr int kBrokenWidth = 16;
constexpr int kBrokenHeight = 24;

}  // namespace brennic::html
