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

// The one generator the package's drawing code draws from (gradient and
// skin textures, turtle random numbers, photo noise), seeded 1 at start.
Random15& SharedRandom();

}  // namespace brennic
