// The table of named colours that colour texts may use ("aliceblue",
// "gray50", ...): names in lower case, in ascending byte order.
#pragma once

namespace brennic {

struct NamedColor {
    const char* name;
    unsigned char red, green, blue;
};

constexpr int NAMED_COLOR_COUNT = 795;
extern const NamedColor named_colors[NAMED_COLOR_COUNT];

}  // namespace brennic
