// Our own 15-bit random number generator: the same sequence for a seed on
// every platform, whatever the C library's rand() does.
#pragma once
#include <cstdint>

namespace brennic {

class Random15 {
public:
    static constexpr int kMax = 32767;
    explicit Random15(std::uint32_t seed) : state_(seed) {}
    // The next number, 0 .. kMax.
    int Next();

private:
    std::uint32_t state_;
};

}  // namespace brennic
