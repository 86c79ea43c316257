// JPEG through its library: the photo's RGB read and the library's
// palette reader at 1 and 8 bits.
#include "images/libreaders.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brennic::imgfile;
    static bool ready = (fuzz::SetUp(), true);
    (void)ready;
    t_fileopts opts{0, 0, 8, 0, 0};
    unsigned char* rgb = ReadJpegRgb(data, size, &opts);
    fuzz::ConsumeRgb(rgb, opts);
    fuzz::Consume(read_jpg_data("fuzz", data, size, size & 1 ? 1 : 8, static_cast<int>(size & 3)));
    return 0;
}
