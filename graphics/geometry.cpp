// Geometry records: the point read from its text form.
#include "graphics/geometry.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "core/listutil.h"

namespace brennic {

namespace {

// atoi's reading of a number, held to the int range instead of overflowing.
int ReadInt(const char* text) {
    errno = 0;
    long long v = strtoll(text, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

TPoint::TPoint(const char* text) {
    char* list = Split(text, ",");
    if (!list) return;
    switch (ListLength(list)) {
    case 1:
        x = y = ReadInt(ListIndex(list, 0));
        break;
    case 2:
        x = ReadInt(ListIndex(list, 0));
        y = ReadInt(ListIndex(list, 1));
        break;
    default:
        break;
    }
    free(list);
}

}  // namespace brennic
