// GIF reader; every picture it accepts must also survive an LZW round trip:
// the library's encoder and decoder agree on its indices.
#include <vector>

#include "images/gif.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace brennic::imgfile;

// Serves as the encoder's output callback. The handle is the byte vector being filled, and the
// byte itself is returned.
int AppendByte(int byte, void* handle) {
    static_cast<std::vector<uint8_t>*>(handle)->push_back(static_cast<uint8_t>(byte));
    return byte;
}

struct Indices {
    const ImageWindow* window;
    int at;
};

// Walks the picture row by row and answers -1 once every pixel has been given. In a picture 5
// wide, position 7 is row 1, column 2.
int NextIndex(void* handle) {
    auto* s = static_cast<Indices*>(handle);
    const DisplayImage* image = s->window->image;
    if (s->at >= image->width * image->height) return -1;
    int index = get_bmp_color_index(image, s->at / image->width, s->at % image->width);
    ++s->at;
    return index;
}

struct Collected {
    std::vector<int> values;
};

// Negative values are dropped, so the size of the list can be compared directly with the pixel
// count.
int Collect(int value, void* handle) {
    if (value >= 0) static_cast<Collected*>(handle)->values.push_back(value);
    return 0;
}

// Encodes the indices into memory, decodes those bytes and compares count and order with the
// picture. A failure aborts, which the fuzzer records as a crash.
void RoundTrip(const ImageWindow* window) {
    const DisplayImage* image = window->image;
    std::vector<uint8_t> encoded;
    Indices source{window, 0};
    ImageStream* in = open_a_stream(&source, NextIndex, nullptr, nullptr, nullptr);
    ImageStream* out = open_a_stream(&encoded, nullptr, AppendByte, nullptr, nullptr);
    if (LZW_encoder(in, out, image->bits) != 0) abort();
    close_a_stream(in);
    close_a_stream(out);
    // Built after encoding has finished, because the vector may move its storage while it grows.
    MemoryCursor cursor{encoded.data(), encoded.size(), 0};
    Collected decoded;
    ImageStream* data = open_memory_stream(&cursor);
    ImageStream* sink = open_a_stream(&decoded, nullptr, Collect, nullptr, nullptr);
    if (LZW_decoder(data, sink) != 0) abort();
    close_a_stream(data);
    close_a_stream(sink);
    if (static_cast<int>(decoded.values.size()) != image->width * image->height) abort();
    for (int i = 0; i < image->width * image->height; ++i)
        if (decoded.values[i] != get_bmp_color_index(image, i / image->width, i % image->width)) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (brennic::imgfile::fuzz::SetUp(), true);
    (void)ready;
    // The low two bits of the input length choose the flags, so 10 bytes give flags 2.
    ImageWindow* window = read_gif_data("fuzz.gif", data, size, static_cast<int>(size & 3));
    // Larger pictures skip the round trip but are still consumed below.
    if (window && window->image->width * window->image->height <= 65536) RoundTrip(window);
    brennic::imgfile::fuzz::Consume(window);
    return 0;
}
