// PixMap, the skin texture, and the Skins scheme: its options, the skin
// image and what its boxes draw (read back from an offscreen drawable).
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <cstdlib>
#include <vector>

#include "events/fltkscheme.h"
#include "events/gradient.h"
#include "events/scheme.h"
#include "events/schemes.h"
#include "events/skins.h"
#include "events/values.h"
#include "tests/unit/phototest.h"

namespace brennic {
namespace {

using phototest::Drawn;
using phototest::Pixel;

Pixel P(const Rgb& c) { return {c.red, c.green, c.blue}; }
Pixel At(const PixMap& map, int x, int y) {
    const unsigned char* p = map.Location(x, y);
    return {p[0], p[1], p[2]};
}

// ---- PixMap ---------------------------------------------------------------

TEST(PixMap, DepthsAndGreyPixels) {
    PixMap colour(4, 3, 3), grey(4, 3, 1), other(4, 3, 7);
    EXPECT_EQ(colour.Depth(), 3);
    EXPECT_EQ(grey.Depth(), 1);
    EXPECT_EQ(other.Depth(), 3);
    EXPECT_EQ(colour.Pixels(), 12);
    EXPECT_EQ(colour.RowBytes(), 12u);
    colour.SetPixel(1, 2, Rgb(10, 20, 30));
    EXPECT_EQ(At(colour, 1, 2), (Pixel{10, 20, 30}));
    grey.SetPixel(1, 2, Rgb(10, 20, 31));
    EXPECT_EQ(*grey.Location(1, 2), 20);  // (10 + 20 + 31) / 3
    // Fill follows the depth: a grey block gets one byte a pixel.
    grey.Fill(Rgb(90, 90, 93));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(*grey.Location(x, y), 91);
    colour.Fill(Rgb(1, 2, 3));
    EXPECT_EQ(At(colour, 3, 2), (Pixel{1, 2, 3}));
}

TEST(PixMap, CoordinatesWrapInEveryDirection) {
    PixMap map(4, 3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) map.SetPixel(x, y, Rgb(x, y, 9));
    EXPECT_EQ(map.Location(-1, 0), map.Location(3, 0));
    EXPECT_EQ(map.Location(-9, -4), map.Location(3, 2));
    EXPECT_EQ(map.Location(4 * 5 + 1, 3 * 7 + 2), map.Location(1, 2));
    EXPECT_EQ(map.Location(-2147483647 - 1, 2147483647), map.Location(0, 1));
    // A row repeats as often as it takes.
    unsigned char row[3 * 11];
    EXPECT_EQ(map.GetPixels(-1, 4, row, 11), 11);
    const int expected[11] = {3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1};
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(row[3 * k], expected[k]) << k;
        EXPECT_EQ(row[3 * k + 1], 1);
    }
    EXPECT_EQ(map.GetPixels(0, 0, row, 0), 0);
    EXPECT_EQ(map.GetPixels(0, 0, nullptr, 3), 0);
    PixMap grey(3, 1, 1);
    grey.Fill(Rgb(5, 5, 5));
    *grey.Location(2, 0) = 7;
    unsigned char g[5];
    EXPECT_EQ(grey.GetPixels(1, 0, g, 5), 5);
    EXPECT_EQ(g[0], 5);
    EXPECT_EQ(g[1], 7);
    EXPECT_EQ(g[2], 5);
}

TEST(PixMap, ASideOfZeroOrLessIsEmpty) {
    for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-3, 4}, {4, -2147483647 - 1}}) {
        PixMap map(w, h, 3);
        EXPECT_TRUE(map.IsEmpty());
        EXPECT_EQ(map.Width(), 0);
        EXPECT_EQ(map.Pixels(), 0);
        EXPECT_EQ(map.Location(0, 0), nullptr);
        unsigned char dst[3];
        EXPECT_EQ(map.GetPixels(0, 0, dst, 1), 0);
        map.Fill(Rgb(1, 1, 1));
        map.SetPixel(0, 0, Rgb(1, 1, 1));
        texture(map, Rgb(1, 1, 1), Rgb(2, 2, 2));
        marble(map, Rgb(1, 1, 1), Rgb(2, 2, 2));
    }
    // More than memory holds: empty too, not an exception.
    PixMap huge(2000000000, 2000000000, 3);
    EXPECT_TRUE(huge.IsEmpty());
}

// ---- Texture --------------------------------------------------------------

TEST(SkinTexture, SpecksOfTheSpotColourOnTheBase) {
    const Rgb base(190, 190, 190), spot(255, 255, 255);
    SeedRandomNumbers(2);
    PixMap map(200, 100, 3);
    texture(map, base, spot);
    long long spots = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            Pixel p = At(map, x, y);
            ASSERT_TRUE(p == P(base) || p == P(spot));
            spots += p == P(spot);
        }
    // 2000 specks of about four pixels each, many overlapping.
    EXPECT_GT(spots, 200 * 100 / 10);
    EXPECT_LT(spots, 200 * 100 / 2);
    // A picture too small for one speck is the base alone.
    PixMap small(3, 3, 3);
    texture(small, base, spot);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(At(small, x, y), P(base));
    // One speck in a 10 x 1 picture: at most four pixels, in one run that may
    // wrap around the row.
    for (int seed = 1; seed < 50; ++seed) {
        SeedRandomNumbers(seed);
        PixMap line(10, 1, 3);
        texture(line, base, spot);
        int count = 0;
        for (int x = 0; x < 10; ++x) count += At(line, x, 0) == P(spot);
        EXPECT_LE(count, 4) << seed;
    }
}

// ---- The scheme -----------------------------------------------------------

Fl_Box_Draw_F* const stock_up_box = Fl::get_boxtype(FL_UP_BOX);

void Normal() {
    delete GetCurrentScheme();
    new NormalScheme("Normal");
}

SkinsScheme* NewSkins() {
    delete GetCurrentScheme();
    return new SkinsScheme();
}

TEST(SkinsScheme, OptionsTheImageAndTheEnvironment) {
    REQUIRE_DISPLAY();
    delete GetCurrentScheme();
    new PlasticScheme();
    ASSERT_NE(fltkx::SchemeBackground(), nullptr);
    SkinsScheme* scheme = NewSkins();
    EXPECT_STREQ(getenv("FLTK_SCHEME"), "Skins");
    EXPECT_EQ(fltkx::SchemeBackground(), nullptr);  // the plastic background goes
    const char* initial[][2] = {{"bd", "2"},         {"p", "Gray"},        {"s", "white"}, {"t", "down"},
                                {"scatter", "false"}, {"thump", "0"},       {"mode", "widget"}};
    for (auto& row : initial) EXPECT_STREQ(scheme->Get(row[0]), row[1]) << row[0];
    // The image has the size of the main screen.
    int sx, sy, sw, sh;
    Fl::screen_xywh(sx, sy, sw, sh, 0);
    ASSERT_NE(SkinImage(), nullptr);
    EXPECT_EQ(SkinImage()->Width(), sw);
    EXPECT_EQ(SkinImage()->Height(), sh);
    EXPECT_EQ(Fl::box_dx(FL_UP_BOX), 2);
    EXPECT_EQ(Fl::box_dw(FL_DOWN_BOX), 4);
    EXPECT_EQ(Fl::box_dw(FL_FLAT_BOX), 0);
    EXPECT_NE(Fl::get_boxtype(FL_UP_BOX), stock_up_box);

    const SkinsRendition& r = GetSkinsRendition();
    EXPECT_EQ(r.type, GRADIENT_DOWN);
    // "p" is the primary colour; the perturbation answers to "thump".
    EXPECT_EQ(scheme->Set("p", "0.5"), 3);
    EXPECT_STREQ(scheme->Get("primary"), "0.5");
    EXPECT_STREQ(scheme->GetBackgroundColorName(), "0.5");
    EXPECT_EQ(scheme->Set("thump", "0.5"), 3);
    EXPECT_EQ(r.perturbation, 0.5);
    EXPECT_STREQ(scheme->Get("perturbation"), "0.5");
    EXPECT_EQ(scheme->Set("p", "gray"), 3);
    // Every option builds the image again.
    unsigned long serial = SkinImageSerial();
    EXPECT_EQ(scheme->Set("type", "texture"), 3);
    EXPECT_EQ(r.type, GRADIENT_EDGE);
    EXPECT_GT(SkinImageSerial(), serial);
    EXPECT_EQ(scheme->Set("type", "edge"), 3);  // no skin type
    EXPECT_EQ(r.type, GRADIENT_DOWN);
    EXPECT_EQ(scheme->Set("mode", "WINDOW"), 3);
    EXPECT_EQ(r.mode, SKIN_MODE_WINDOW);
    EXPECT_EQ(scheme->Set("mode", "screen"), 3);
    EXPECT_EQ(r.mode, SKIN_MODE_WIDGET);
    EXPECT_EQ(scheme->Set("bd", "300"), 3);
    EXPECT_EQ(r.borderWidth, 127);
    EXPECT_EQ(scheme->Set("bd", "2"), 3);
    EXPECT_EQ(scheme->Set("color", "red"), 4);  // not an alias here
    EXPECT_EQ(scheme->Set("mode", nullptr), 0);
    EXPECT_EQ(scheme->Get("color"), nullptr);
    // The destructor leaves no image behind.
    Normal();
    EXPECT_EQ(SkinImage(), nullptr);
}

TEST(SkinsScheme, WidgetModeShowsTheImageCornerInEveryBox) {
    REQUIRE_DISPLAY();
    SkinsScheme* scheme = NewSkins();
    scheme->Set("type", "diagonal");
    scheme->Set("scatter", "true");  // a picture with no two rows alike
    const Fl_Color gray = GetColor("Gray");
    const PixMap* image = SkinImage();
    ASSERT_NE(image, nullptr);
    Drawn drawn(100, 40, [&] {
        fl_draw_box(FL_UP_BOX, 0, 0, 40, 30, gray);
        fl_draw_box(FL_UP_BOX, 50, 5, 40, 30, gray);
    });
    for (int r = 0; r < 26; r += 5)
        for (int c = 0; c < 36; c += 7) {
            EXPECT_EQ(drawn.At(2 + c, 2 + r), At(*image, c, r)) << c << "," << r;
            EXPECT_EQ(drawn.At(52 + c, 7 + r), At(*image, c, r)) << c << "," << r;
        }
    // Another colour fills the inside flat.
    Drawn red(20, 20, [&] { fl_draw_box(FL_UP_BOX, 0, 0, 20, 20, FL_RED); });
    EXPECT_EQ(red.At(10, 10), P(Rgb(FL_RED)));
    Normal();
}

TEST(SkinsScheme, WindowModeLaysOnePictureUnderTheBoxes) {
    REQUIRE_DISPLAY();
    SkinsScheme* scheme = NewSkins();
    scheme->Set("type", "random");
    scheme->Set("mode", "window");
    const Fl_Color gray = GetColor("Gray");
    const PixMap* image = SkinImage();
    ASSERT_NE(image, nullptr);
    const int iw = image->Width();
    // Two neighbours, and one box wider than the image, whose inside wraps
    // around the image's right edge.
    Drawn drawn(iw + 40, 40, [&] {
        fl_draw_box(FL_UP_BOX, 0, 0, 30, 20, gray);
        fl_draw_box(FL_THIN_DOWN_BOX, 30, 0, 30, 20, gray);
        fl_draw_box(FL_FLAT_BOX, 0, 20, iw + 40, 20, gray);
    });
    for (int x : {2, 10, 27, 32, 45, 57})
        for (int y : {2, 9, 17}) EXPECT_EQ(drawn.At(x, y), At(*image, x, y)) << x << "," << y;
    for (int x : {0, 100, iw - 1, iw, iw + 39})
        EXPECT_EQ(drawn.At(x, 30), At(*image, x % iw, 30)) << x;
    Normal();
}

TEST(SkinsScheme, WithoutAnImageTheBoxesFillWithTheirColour) {
    REQUIRE_DISPLAY();
    NewSkins();
    Normal();  // the image goes; the boxes and the rendition stay
    ASSERT_EQ(SkinImage(), nullptr);
    const Fl_Color gray = GetColor("Gray");
    ASSERT_EQ(GetSkinsRendition().primary, gray);
    Drawn drawn(30, 20, [&] { fl_draw_box(FL_UP_BOX, 0, 0, 30, 20, gray); });
    EXPECT_EQ(drawn.At(15, 10), P(Rgb(gray)));
    EXPECT_EQ(drawn.At(2, 2), P(Rgb(gray)));
    // Insides of no size draw nothing.
    Drawn none(10, 10, [&] {
        skins::draw_the_box(0, 0, 4, 9, gray);
        skins::draw_the_box(0, 0, 9, 3, FL_RED);
    });
    EXPECT_TRUE(none.Blank());
}

TEST(SkinsScheme, ANewSchemeBuildsAFreshImage) {
    REQUIRE_DISPLAY();
    NewSkins();
    unsigned long first = SkinImageSerial();
    Normal();
    SkinsScheme* second = NewSkins();
    EXPECT_GT(SkinImageSerial(), first);
    ASSERT_NE(SkinImage(), nullptr);
    // A scheme that is no longer the image's owner leaves it alone.
    SkinsScheme* third = new SkinsScheme();
    const PixMap* image = SkinImage();
    delete second;
    EXPECT_EQ(SkinImage(), image);
    delete third;
    EXPECT_EQ(SkinImage(), nullptr);
    new NormalScheme("Normal");
}

}  // namespace
}  // namespace brennic
