// BMP reader; every picture it accepts is written back run-length encoded
// and plain in memory without error.
#include "images/bmp.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brennic::imgfile;
    static bool ready = (fuzz::SetUp(), true);
    (void)ready;
    ImageWindow* window = read_bmp_data("fuzz.bmp", data, size);
    if (window) {
        for (int compression : {1, 2}) {
            std::vector<uint8_t> encoded = EncodeBmpRle(window->image, compression);
            if (encoded.size() < 2 || encoded[encoded.size() - 2] != 0 || encoded.back() != 1) abort();
        }
        std::vector<PaletteEntry> palette = BmpFilePalette(window);
        if (palette.size() != size_t(1) << bmp_formats[window->image->bits - 1]) abort();
    }
    fuzz::Consume(window);
    return 0;
}
