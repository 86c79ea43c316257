// The package's pixmap: colour averaging through blend functions, on XPM
// colour lines and on FLTK's compact colour maps, checked on the data and on
// the pixels the pixmap draws.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <cmath>
#include <limits>
#include <string>

#include "fltk-additions/pixmap.h"
#include "tests/unit/drawtest.h"

namespace brennic::fltkx {
namespace {

using drawtest::Picture;
using drawtest::Rgb;

const char* const kRedAndNone[] = {"4 1 2 1", "a c #FF0000", "b c None", "abab"};

Rgb Drawn(Fl_Pixmap& pixmap, int x, int y) {
    Picture p(pixmap.w(), pixmap.h(), [&] { pixmap.draw(0, 0); });
    return p.Pixel(x, y);
}

TEST(BlendColors, TruncatesTheWeightedSum) {
    struct Case {
        unsigned char rgb[3], colour[3];
        float weight;
        unsigned char expected[3];
    } cases[] = {
        {{255, 0, 0}, {255, 255, 255}, 0.5f, {255, 127, 127}},
        {{255, 0, 0}, {255, 255, 255}, 1.0f, {255, 0, 0}},
        {{255, 0, 0}, {0, 0, 255}, 0.0f, {0, 0, 255}},
        {{100, 50, 3}, {0, 0, 0}, 0.25f, {25, 12, 0}},
    };
    for (Case& c : cases) {
        blend_colors(c.rgb, c.colour, c.weight);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(c.rgb[k], c.expected[k]) << k;
    }
}

TEST(BlendPixmap, AveragesXpmColourLines) {
    BlendPixmap p(kRedAndNone);
    EXPECT_EQ(p.blend_function(), &blend_colors);
    p.color_average(FL_WHITE, 0.5f);
    EXPECT_EQ(p.line(1), "a c #FF7F7F");
    EXPECT_EQ(p.line(2), "b c None");
    EXPECT_EQ(p.line(3), "abab");
    // The caller's data stays as it was.
    EXPECT_STREQ(kRedAndNone[1], "a c #FF0000");
    EXPECT_EQ(Drawn(p, 0, 0), (Rgb{255, 127, 127}));
}

TEST(BlendPixmap, WeightIsHeldToZeroAndOne) {
    struct Case {
        float weight;
        const char* line;
    } cases[] = {
        {2.0f, "a c #FF0000"},
        {-1.0f, "a c #FFFFFF"},
        {1.0f, "a c #FF0000"},
        {0.0f, "a c #FFFFFF"},
        {std::numeric_limits<float>::quiet_NaN(), "a c #FF0000"},
    };
    for (const Case& c : cases) {
        BlendPixmap p(kRedAndNone);
        p.color_average(FL_WHITE, c.weight);
        EXPECT_EQ(p.line(1), c.line) << c.weight;
    }
}

TEST(BlendPixmap, BlendsThroughTheChosenFunction) {
    BlendPixmap p(kRedAndNone);
    auto fixed = [](unsigned char* rgb, unsigned char* colour, float weight) {
        rgb[0] = 1;
        rgb[1] = colour[1];
        rgb[2] = static_cast<unsigned char>(weight * 100);
    };
    p.blend_function(fixed);
    EXPECT_NE(p.blend_function(), &blend_colors);
    // Through FLTK's own interface too: the member is virtual.
    Fl_Image* image = &p;
    image->color_average(FL_BLACK, 0.5f);
    EXPECT_EQ(p.line(1), "a c #010032");
    EXPECT_EQ(Drawn(p, 0, 0), (Rgb{1, 0, 50}));
    // None restores the default; averaging again works on the copy.
    p.blend_function(nullptr);
    EXPECT_EQ(p.blend_function(), &blend_colors);
    p.color_average(FL_WHITE, 0.0f);
    EXPECT_EQ(p.line(1), "a c #FFFFFF");
    EXPECT_EQ(Drawn(p, 0, 0), (Rgb{255, 255, 255}));
}

TEST(BlendPixmap, KeepsEveryKeyCharacter) {
    // Keys of two and three characters stay whole, so the pixels still find
    // their colours.
    const char* const two[] = {"2 1 2 2", "ab c #FF0000", "cd c #0000FF", "abcd"};
    const char* const three[] = {"2 1 2 3", "abc c #00FF00", "abd c #0000FF", "abcabd"};
    BlendPixmap p2(two);
    p2.color_average(FL_WHITE, 0.5f);
    EXPECT_EQ(p2.line(1), "ab c #FF7F7F");
    EXPECT_EQ(p2.line(2), "cd c #7F7FFF");
    EXPECT_EQ(Drawn(p2, 1, 0), (Rgb{127, 127, 255}));
    BlendPixmap p3(three);
    p3.color_average(FL_WHITE, 0.5f);
    EXPECT_EQ(p3.line(1), "abc c #7FFF7F");
    EXPECT_EQ(p3.line(2), "abd c #7F7FFF");
    // (FLTK itself draws pixmaps of one or two characters a pixel only.)
}

TEST(BlendPixmap, FindsTheColourWord) {
    struct Case {
        const char* line;
        const char* expected;
    } cases[] = {
        {"a s red c #0000FF m white", "a c #7F7FFF"},  // the word after the c key
        {"a #0000FF", "a c #7F7FFF"},                  // no key: the last word
        {"a c None", "a c None"},
        {"a c none", "a c none"},
        {"a c #nothex", "a c #nothex"},  // does not parse: kept
        {"a", "a"},                      // nothing after the key
        {"", ""},                        // shorter than the key
    };
    for (const Case& c : cases) {
        const char* const data[] = {"1 1 1 1", c.line, "a"};
        BlendPixmap p(data);
        p.color_average(FL_WHITE, 0.5f);
        EXPECT_EQ(p.line(1), c.expected) << c.line;
    }
}

TEST(BlendPixmap, ShortLinesForLongKeys) {
    const char* const data[] = {"1 1 2 3", "ab", "x", "abc"};
    BlendPixmap p(data);
    p.color_average(FL_WHITE, 0.5f);
    EXPECT_EQ(p.line(1), "ab");
    EXPECT_EQ(p.line(2), "x");
}

TEST(BlendPixmap, BlendsCompactMapsInPlace) {
    // FLTK's compact map: a negative count, then {index, r, g, b} per colour
    // (zero bytes included), pixels one byte each.
    static const unsigned char map[] = {'a', 255, 0, 0, 'b', 0, 0, 255};
    static const unsigned char row[] = {'a', 'b', 'a', 'b', 0};
    const unsigned char* const data[] = {reinterpret_cast<const unsigned char*>("4 1 -2 1"), map, row};
    BlendPixmap p(data);
    p.color_average(FL_WHITE, 0.5f);
    std::string blended = p.line(1);
    ASSERT_EQ(blended.size(), 8u);
    EXPECT_EQ(blended, std::string("a\xff\x7f\x7f"
                                   "b\x7f\x7f\xff",
                                   8));
    EXPECT_EQ(map[2], 0);  // the caller's data is untouched
    EXPECT_EQ(Drawn(p, 0, 0), (Rgb{255, 127, 127}));
    EXPECT_EQ(Drawn(p, 1, 0), (Rgb{127, 127, 255}));
}

TEST(BlendPixmap, AfterFltksOwnCopy) {
    // desaturate makes FLTK's own copy; averaging then takes it over.
    BlendPixmap p(kRedAndNone);
    p.desaturate();
    EXPECT_NE(p.alloc_data, 0);
    p.color_average(FL_WHITE, 1.0f);
    EXPECT_EQ(p.alloc_data, 0);
    EXPECT_EQ(p.line(2), "b c None");
    Rgb grey = Drawn(p, 0, 0);
    EXPECT_EQ(grey[0], grey[1]);
    EXPECT_EQ(grey[1], grey[2]);
    // A stock copy of the blended data stays a valid pixmap.
    Fl_Image* copy = p.copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->w(), 4);
    delete copy;
}

TEST(BlendPixmap, EveryConstructorStartsWithTheDefaultBlend) {
    char* mutableData[] = {const_cast<char*>("1 1 1 1"), const_cast<char*>("a c #FF0000"), const_cast<char*>("a")};
    BlendPixmap a(mutableData);
    BlendPixmap b(reinterpret_cast<uchar* const*>(mutableData));
    BlendPixmap c(static_cast<const char* const*>(mutableData));
    BlendPixmap d(reinterpret_cast<const uchar* const*>(mutableData));
    for (BlendPixmap* p : {&a, &b, &c, &d}) {
        EXPECT_EQ(p->blend_function(), &blend_colors);
        EXPECT_EQ(p->w(), 1);
    }
    a.color_average(FL_WHITE, 0.5f);
    EXPECT_STREQ(mutableData[1], "a c #FF0000");
}

}  // namespace
}  // namespace brennic::fltkx
