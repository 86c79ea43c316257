// Shared steps of the reader fuzz targets, and the package's debug output
// replaced by nothing (the targets link no Tcl).
#include "tests/fuzz/fuzz_support.h"

#include <cstdio>
#include <cstring>

namespace brennic {
void DebugString(const char*) {}
}  // namespace brennic

namespace brennic::imgfile::fuzz {

namespace {
void Quiet(const char*) {}
}  // namespace

void SetUp() {
    SetPixelLimit(int64_t(1) << 20);
    SetMessageHandler(Quiet);
}

void CheckBlocks() {
    if (MemAllocated() != 0) {
        fprintf(stderr, "marked blocks left: %lld bytes\n", static_cast<long long>(MemAllocated()));
        abort();
    }
}

void Consume(ImageWindow* window) {
    if (window) {
        if (ImageWidth(window) <= 0 || ImageHeight(window) <= 0 || !window->image->pixels) abort();
        unsigned char* rgb = WindowToRgb(window);
        if (!rgb) abort();
        volatile unsigned char sink = rgb[0];
        (void)sink;
        free(rgb);
        delete_window(window);
    }
    CheckBlocks();
}

void ConsumeRgb(unsigned char* rgb, const t_fileopts& opts) {
    if (rgb) {
        if (opts.width <= 0 || opts.height <= 0 || opts.depth != 3) abort();
        size_t last = size_t(opts.width) * opts.height * 3 - 1;
        volatile unsigned char sink = rgb[last];
        (void)sink;
        free(rgb);
    }
    CheckBlocks();
}

}  // namespace brennic::imgfile::fuzz
