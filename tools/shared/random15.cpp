// Our own 15-bit random number generator (a linear congruential one).
#include "tools/shared/random15.h"

namespace brennic {

int Random15::Next() {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
}

Random15& SharedRandom() {
    static Random15 generator(1);
    return generator;
}

}  // namespace brennic
