// Colour values: construction and wrapping arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "images/rgb.h"

namespace brennic {
namespace {

::testing::AssertionResult Is(const Rgb& c, int r, int g, int b) {
    if (c.red == r && c.green == g && c.blue == b) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << int(c.red) << "," << int(c.green) << "," << int(c.blue)
                                         << ") instead of (" << r << "," << g << "," << b << ")";
}

TEST(Rgb, IsOnePixelOfABuffer) {
    // The cast works because an Rgb is exactly three bytes, red first, so element 1 starts at byte
    // 3.
    unsigned char buffer[6] = {1, 2, 3, 4, 5, 6};
    const Rgb* pixels = reinterpret_cast<const Rgb*>(buffer);
    EXPECT_TRUE(Is(pixels[1], 4, 5, 6));
}

TEST(Rgb, Construction) {
    EXPECT_TRUE(Is(Rgb(10, 20, 30), 10, 20, 30));
    // A single number fills the three channels modulo 256: 300 - 256 = 44, and -1 becomes 255.
    EXPECT_TRUE(Is(Rgb(300), 44, 44, 44));
    EXPECT_TRUE(Is(Rgb(-1), 255, 255, 255));
    EXPECT_TRUE(Is(Rgb(FL_RED), 255, 0, 0));
    EXPECT_TRUE(Is(Rgb(FL_BLACK), 0, 0, 0));
    // A packed Fl_Color carries red, green and blue in its upper three bytes; a zero low byte
    // marks it as no colour index.
    EXPECT_TRUE(Is(Rgb(static_cast<Fl_Color>(0x12345600)), 0x12, 0x34, 0x56));
    Rgb a(1, 2, 3), b = a;
    EXPECT_TRUE(Is(b, 1, 2, 3));
    Rgb c(9, 9, 9);
    EXPECT_TRUE(Is(c = a, 1, 2, 3));
}

TEST(Rgb, Equality) {
    EXPECT_EQ(Rgb(1, 2, 3) == Rgb(1, 2, 3), 1);
    EXPECT_EQ(Rgb(1, 2, 3) == Rgb(1, 2, 4), 0);
    EXPECT_EQ(Rgb(1, 2, 3) != Rgb(3, 2, 1), 1);
}

TEST(Rgb, SumAndDifferenceWrap) {
    EXPECT_TRUE(Is(Rgb(200, 100, 50) + Rgb(100, 200, 250), 44, 44, 44));
    // 10 - 20 = -10 wraps to 246.
    EXPECT_TRUE(Is(Rgb(10, 20, 30) - Rgb(20, 20, 20), 246, 0, 10));
}

TEST(Rgb, ProductTruncatesAndWraps) {
    struct Case {
        // The product is cut toward zero and then wrapped: 255 * 1.5 = 382.5 becomes 382, less 256
        // is 126. A product far outside the integer range, such as 3 * 1e300, gives 0.
        int in;
        double factor;
        int out;
    } cases[] = {
        {130, 0.5, 65}, {255, 1.5, 126}, {100, -0.5, 206}, {77, 1.0, 77},   {77, 0.0, 0},
        {3, 1e300, 0},  {3, -1e300, 0},  {200, 2.0, 144},  {1, 255.9, 255},
    };
    for (const Case& c : cases) EXPECT_TRUE(Is(Rgb(c.in) * c.factor, c.out, c.out, c.out)) << c.in << " x " << c.factor;
    // Converting NaN or infinity to an integer is undefined in C++, so these products must be
    // caught beforehand; 0 * infinity is itself NaN.
    EXPECT_TRUE(Is(Rgb(50) * std::numeric_limits<double>::quiet_NaN(), 0, 0, 0));
    EXPECT_TRUE(Is(Rgb(50) * std::numeric_limits<double>::infinity(), 0, 0, 0));
    EXPECT_TRUE(Is(Rgb(0) * std::numeric_limits<double>::infinity(), 0, 0, 0));
}

}  // namespace
}  // namespace brennic
