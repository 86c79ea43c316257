// XPM reader, and the raw reader with a size taken from the first bytes.
#include "images/xpm.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brennic::imgfile;
    static bool ready = (fuzz::SetUp(), true);
    (void)ready;
    const int flags = static_cast<int>(size & 3);
    fuzz::Consume(read_xpm_data("fuzz.xpm", data, size, flags));
    if (size >= 3) {
        const int width = data[0] + 1, height = data[1] + 1, bits = data[2] & 1 ? 1 : 8;
        fuzz::Consume(read_raw_data("fuzz.raw", data + 3, size - 3, bits, height, width, 1, flags));
    }
    return 0;
}
