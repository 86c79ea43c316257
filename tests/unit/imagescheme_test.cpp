// The Image scheme: its options, the picture, and what its boxes draw in
// widget and window mode (read back from an offscreen drawable).
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <cstdlib>
#include <string>

#include "events/gradient.h"
#include "events/imagescheme.h"
#include "events/scheme.h"
#include "events/schemes.h"
#include "images/photo.h"
#include "tests/unit/imagetest.h"
#include "tests/unit/phototest.h"

namespace brennic {
namespace {

using phototest::Drawn;
using phototest::Pixel;

// The 4 x 3 picture of the fixtures, row by row.
const Pixel picture[3][4] = {
    {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}},
    {{0, 0, 0}, {128, 128, 128}, {255, 255, 0}, {0, 255, 255}},
    {{255, 0, 255}, {10, 20, 30}, {200, 100, 50}, {64, 64, 64}},
};
// Picture coordinates may lie far outside the 4 x 3 fixture, so both are wrapped before they index
// the array, row first. PictureAt(7, 5) is column 3 of row 2, {64, 64, 64}. The parameters are
// long long so that a pixel position plus an extreme inset doesn't overflow.
Pixel PictureAt(long long x, long long y) { return picture[WrapCoordinate(y, 3)][WrapCoordinate(x, 4)]; }

const std::string fixture = imgfile::test::Fixture("rgb.png");

void Normal() {
    delete GetCurrentScheme();
    new NormalScheme("Normal");
}

// The caller doesn't own the result: Normal() or the next NewImage() deletes it through
// GetCurrentScheme(), so a test must not use its pointer after Normal(). Deleting whatever is
// current also covers a test that a failed ASSERT ended before its own Normal().
ImageScheme* NewImage() {
    delete GetCurrentScheme();
    return new ImageScheme();
}

TEST(ImageScheme, StartsWithoutAPicture) {
    REQUIRE_DISPLAY();
    ImageScheme* scheme = NewImage();
    EXPECT_STREQ(static_cast<const char*>(*scheme), "Image");
    EXPECT_STREQ(getenv("FLTK_SCHEME"), "Image");
    EXPECT_FALSE(HasSchemePicture());
    const char* initial[][2] = {{"bd", "2"}, {"file", ""}, {"m", "widget"}, {"x", "0"}, {"y_inset", "0"}};
    for (auto& row : initial) EXPECT_STREQ(scheme->Get(row[0]), row[1]) << row[0];
    const ImageRendition& r = GetImageRendition();
    EXPECT_EQ(r.borderWidth, 2);
    EXPECT_EQ(r.mode, IMAGE_MODE_WIDGET);
    // dx counts the frame on one side, dw and dh on both. At border width 2 the raised, sunken and
    // engraved boxes follow the width, while the flat box reports 1 and 2.
    EXPECT_EQ(Fl::box_dx(FL_FLAT_BOX), 1);
    EXPECT_EQ(Fl::box_dw(FL_FLAT_BOX), 2);
    EXPECT_EQ(Fl::box_dx(FL_UP_BOX), 2);
    EXPECT_EQ(Fl::box_dh(FL_DOWN_BOX), 4);
    EXPECT_EQ(Fl::box_dx(FL_ENGRAVED_BOX), 2);
    // Without a picture every box shows its colour.
    Drawn drawn(30, 20, [] { fl_draw_box(FL_UP_BOX, 0, 0, 30, 20, FL_RED); });
    EXPECT_EQ(drawn.At(15, 10), phototest::P(Rgb(FL_RED)));
    // Set tells the cases apart by its result: 4 for an unknown option, 0 for a null value, 1 for
    // a null name. The other tests get 3 for a value that is taken.
    EXPECT_EQ(scheme->Set("bogus", "1"), 4);
    EXPECT_EQ(scheme->Set("file", nullptr), 0);
    EXPECT_EQ(scheme->Set(nullptr, "1"), 1);
    EXPECT_EQ(scheme->Get("bogus"), nullptr);
    Normal();
}

TEST(ImageScheme, WidgetModeShowsThePictureCornerWhateverTheColour) {
    REQUIRE_DISPLAY();
    ImageScheme* scheme = NewImage();
    ASSERT_EQ(scheme->Set("image", fixture.c_str()), 3);
    ASSERT_TRUE(HasSchemePicture());
    EXPECT_STREQ(scheme->Get("f"), fixture.c_str());
    Drawn drawn(100, 40, [] {
        fl_draw_box(FL_UP_BOX, 0, 0, 40, 30, FL_RED);
        fl_draw_box(FL_ENGRAVED_BOX, 50, 5, 40, 30, FL_GRAY);
        fl_draw_box(FL_FLAT_BOX, 92, 0, 8, 6, FL_GREEN);
    });
    // A 40 x 30 box with a border of 2 has 36 x 26 pixels inside, which bounds c and r.
    for (int r = 0; r < 26; r += 3)
        for (int c = 0; c < 36; c += 5) {
            EXPECT_EQ(drawn.At(2 + c, 2 + r), PictureAt(c, r)) << c << "," << r;
            // The second box starts at 50,5, so its inside starts at 52,7 and again shows picture
            // pixel 0,0: in widget mode the box is the origin, not the window.
            EXPECT_EQ(drawn.At(52 + c, 7 + r), PictureAt(c, r)) << c << "," << r;
        }
    // The flat box shows the picture over all of itself.
    EXPECT_EQ(drawn.At(92, 0), PictureAt(0, 0));
    EXPECT_EQ(drawn.At(99, 5), PictureAt(7, 5));
    // The insets move the picture; negative ones too.
    scheme->Set("x", "-5");
    scheme->Set("y_inset", "4");
    Drawn moved(40, 30, [] { fl_draw_box(FL_THIN_UP_BOX, 0, 0, 40, 30, FL_RED); });
    // The insets are added to the offset inside the box. The first pixel inside, at 2,2, expects
    // PictureAt(-5, 4), which wraps to column 3 of row 1, {0, 255, 255}.
    for (int r = 0; r < 26; r += 5)
        for (int c = 0; c < 36; c += 7) EXPECT_EQ(moved.At(2 + c, 2 + r), PictureAt(c - 5, r + 4));
    EXPECT_STREQ(scheme->Get("x_inset"), "-5");
    Normal();
}

TEST(ImageScheme, WindowModeLaysThePictureUnderTheWindow) {
    REQUIRE_DISPLAY();
    ImageScheme* scheme = NewImage();
    scheme->Set("file", fixture.c_str());
    scheme->Set("mode", "window");
    scheme->Set("x", "1");
    scheme->Set("y", "-1");
    EXPECT_EQ(GetImageRendition().mode, IMAGE_MODE_WINDOW);
    Drawn drawn(80, 40, [] {
        fl_draw_box(FL_DOWN_BOX, 0, 0, 40, 30, FL_RED);
        fl_draw_box(FL_UP_BOX, 40, 10, 40, 30, FL_BLUE);
    });
    for (int y : {2, 5, 13, 27})
        for (int x : {2, 7, 33, 42, 57, 77})
            if (y >= 12 || x < 40) EXPECT_EQ(drawn.At(x, y), PictureAt(x + 1, y - 1)) << x << "," << y;
    Normal();
}

TEST(ImageScheme, BorderWidthAndModeTakeEffectAsTheyShould) {
    REQUIRE_DISPLAY();
    ImageScheme* scheme = NewImage();
    scheme->Set("file", fixture.c_str());
    EXPECT_EQ(scheme->Set("bd", "4"), 3);
    EXPECT_STREQ(scheme->Get("bd"), "4");
    EXPECT_EQ(Fl::box_dx(FL_UP_BOX), 4);
    EXPECT_EQ(Fl::box_dw(FL_UP_BOX), 8);
    EXPECT_EQ(GetImageRendition().borderWidth, 4);
    Drawn drawn(40, 30, [] { fl_draw_box(FL_UP_BOX, 0, 0, 40, 30, FL_RED); });
    EXPECT_EQ(drawn.At(4, 4), PictureAt(0, 0));
    EXPECT_EQ(drawn.At(9, 6), PictureAt(5, 2));
    // A missing file: no picture, the colours come back, the option succeeds.
    EXPECT_EQ(scheme->Set("file", "/nonexistent/picture.png"), 3);
    EXPECT_FALSE(HasSchemePicture());
    // The option keeps its text after a failed load, so only HasSchemePicture() tells whether
    // there is a picture.
    EXPECT_STREQ(scheme->Get("file"), "/nonexistent/picture.png");
    Drawn plain(40, 30, [] { fl_draw_box(FL_UP_BOX, 0, 0, 40, 30, FL_RED); });
    EXPECT_EQ(plain.At(20, 15), phototest::P(Rgb(FL_RED)));
    // The border width takes effect at once, the mode with the next good load.
    EXPECT_EQ(scheme->Set("bd", "3"), 3);
    EXPECT_EQ(GetImageRendition().borderWidth, 3);
    EXPECT_EQ(scheme->Set("mode", "window"), 3);
    EXPECT_STREQ(scheme->Get("mode"), "window");
    // The option's text and the rendition in use are separate states: Get already answers "window"
    // while drawing still follows the mode of the last good load.
    EXPECT_EQ(GetImageRendition().mode, IMAGE_MODE_WIDGET);
    EXPECT_EQ(scheme->Set("file", fixture.c_str()), 3);
    EXPECT_EQ(GetImageRendition().mode, IMAGE_MODE_WINDOW);
    // A negative width is accepted as an option, but the rendition holds it at 0.
    EXPECT_EQ(scheme->Set("bd", "-7"), 3);
    EXPECT_EQ(GetImageRendition().borderWidth, 0);
    Normal();
}

TEST(ImageScheme, OddSizesAndNumbers) {
    REQUIRE_DISPLAY();
    ImageScheme* scheme = NewImage();
    scheme->Set("file", fixture.c_str());
    // Nothing for no width or height.
    Drawn none(10, 10, [] {
        imagescheme::draw_image(0, 0, 0, 5, FL_RED);
        imagescheme::draw_image(0, 0, 5, -3, FL_RED);
    });
    EXPECT_TRUE(none.Blank());
    // Inset texts beyond the int range are held to it, and still draw.
    scheme->Set("mode", "window");
    // Twenty digits exceed even a 64-bit integer, so the limit must hold while the text is being
    // read, not just when the number is narrowed to int.
    scheme->Set("x", "99999999999999999999");
    scheme->Set("y", "-99999999999999999999");
    EXPECT_STREQ(scheme->Get("x"), "2147483647");
    EXPECT_STREQ(scheme->Get("y"), "-2147483648");
    // With the box at 0,0 the box's corner and the window's corner coincide, so the expected pixel
    // is the same in either mode.
    Drawn far(20, 20, [] { fl_draw_box(FL_FLAT_BOX, 0, 0, 20, 20, FL_RED); });
    // The sums need long long, as 5 + 2147483647 is beyond int. They wrap to column 0 of row 1,
    // black.
    EXPECT_EQ(far.At(5, 6), PictureAt(5LL + 2147483647LL, 6LL - 2147483648LL));
    // The file option reads a file; "name" names the scheme.
    EXPECT_TRUE(scheme->ReadsFiles("file", "x.png"));
    // Option names match in either case here, and an empty value names no file to read.
    EXPECT_TRUE(scheme->ReadsFiles("F", "x.png"));
    EXPECT_TRUE(scheme->ReadsFiles("image", "x.png"));
    EXPECT_FALSE(scheme->ReadsFiles("file", ""));
    EXPECT_FALSE(scheme->ReadsFiles("name", "x.png"));
    EXPECT_FALSE(scheme->ReadsFiles("bd", "2"));
    EXPECT_TRUE(SetSchemeOption(scheme, "name", "Photo"));
    EXPECT_STREQ(static_cast<const char*>(*scheme), "Photo");
    // Renaming the scheme leaves its other options as they were.
    EXPECT_STREQ(scheme->Get("file"), fixture.c_str());
    Normal();
}

}  // namespace
}  // namespace brennic
