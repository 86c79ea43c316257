// Colour schemes and the scheme machinery over FLTK: the base options, box
// types and border widths, FLTK_SCHEME, the plastic background, and what the
// installed boxes really draw (read back from an offscreen drawable).
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "events/fltkscheme.h"
#include "events/scheme.h"
#include "events/schemes.h"
#include "events/values.h"
#include "tests/unit/tclenv.h"

namespace brennic {
namespace {

// FLTK's own drawing of the up box, before any scheme replaced it.
Fl_Box_Draw_F* const stock_up_box = Fl::get_boxtype(FL_UP_BOX);

using Rgb = std::array<int, 3>;

// Resolves an FLTK colour to the red, green and blue it stands for at this moment. Names such as
// FL_FOREGROUND_COLOR are fixed indexes whose map entries change, so comparing the Fl_Color values
// themselves would not show that an option reached FLTK.
Rgb MapColor(Fl_Color c) {
    unsigned char r, g, b;
    Fl::get_color(c, r, g, b);
    return {r, g, b};
}

// The pixels of what `draw` draws into an offscreen drawable of w x h
// (cleared to black first).
class Picture {
public:
    template <class Draw>
    Picture(int w, int h, Draw draw) : w_(w), pixels_(static_cast<size_t>(w * h * 3)) {
        // No window is shown before this, so the display has to be opened here for the offscreen
        // to be created.
        fl_open_display();
        Fl_Offscreen id = fl_create_offscreen(w, h);
        fl_begin_offscreen(id);
        fl_color(FL_BLACK);
        fl_rectf(0, 0, w, h);
        draw();
        // The pixels must be read while the offscreen is still the drawing target, before
        // fl_end_offscreen. Without an alpha argument FLTK delivers three bytes a pixel, which is
        // the size the buffer was given.
        fl_read_image(pixels_.data(), 0, 0, w, h);
        fl_end_offscreen();
        fl_delete_offscreen(id);
    }
    Rgb Pixel(int x, int y) const {
        // Rows are stored from the top, three bytes to a pixel: with a width of 20, pixel (5, 2)
        // starts at byte (2 * 20 + 5) * 3 = 135. The position has to lie inside the picture.
        size_t i = static_cast<size_t>((y * w_ + x) * 3);
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }
    // The width is not compared, so the answer is meaningful for pictures of the same size.
    bool operator==(const Picture& other) const { return pixels_ == other.pixels_; }
    bool operator!=(const Picture& other) const { return pixels_ != other.pixels_; }

private:
    int w_;
    std::vector<unsigned char> pixels_;
};

std::string Environment() {
    // The marker separates a variable that is not set from one set to the empty string, which is
    // what Normal leaves behind.
    const char* value = getenv("FLTK_SCHEME");
    return value ? value : "<unset>";
}

// A fresh Normal scheme as after start-up.
ColorScheme* Fresh() {
    // The delete has to come first, because InitializeSchemes keeps a scheme that already exists.
    // FLTK's box table is not reset by this: drawing functions and insets installed earlier stay,
    // so tests that change insets put them back themselves.
    DeleteSchemes();
    InitializeSchemes();
    return GetCurrentScheme();
}

TEST(ColorSchemes, StartWithTheDocumentedValues) {
    ColorScheme* scheme = Fresh();
    ASSERT_NE(scheme, nullptr);
    EXPECT_STREQ(static_cast<const char*>(*scheme), "Normal");
    EXPECT_STREQ(scheme->GetForegroundColorName(), "Black");
    EXPECT_STREQ(scheme->GetBackgroundColorName(), "Gray");
    EXPECT_STREQ(scheme->GetInputColorName(), "orangered3");
    EXPECT_EQ(scheme->GetWindowBoxType(), 1);
    EXPECT_EQ(scheme->GetInvisibleBoxType(), 0);
    EXPECT_STREQ(GetSchemeOption(scheme, "windowbox"), "1");
    EXPECT_STREQ(GetSchemeOption(scheme, "invisiblebox"), "0");
    // Option names are matched without regard to case, and a numeric option is read back as text.
    EXPECT_STREQ(GetSchemeOption(scheme, "BD"), "2");
    EXPECT_EQ(scheme->GetBackgroundColor(), GetColor("gray"));
    EXPECT_EQ(Environment(), "");
    // A second initialisation keeps the scheme.
    InitializeSchemes();
    EXPECT_EQ(GetCurrentScheme(), scheme);
}

TEST(ColorSchemes, ColourOptionsKeepTheTextAndSetFltk) {
    ColorScheme* scheme = Fresh();
    // The colour map belongs to the whole process, so the three entries are saved here and put
    // back at the end of the test.
    Rgb fg = MapColor(FL_FOREGROUND_COLOR), bg = MapColor(FL_BACKGROUND_COLOR), bg2 = MapColor(FL_BACKGROUND2_COLOR);
    // The second background first: FLTK also gives it a contrasting foreground.
    EXPECT_TRUE(SetSchemeOption(scheme, "selectioncolor", "10,20,30"));
    EXPECT_EQ(MapColor(FL_BACKGROUND2_COLOR), (Rgb{10, 20, 30}));
    EXPECT_TRUE(SetSchemeOption(scheme, "fg", "red"));
    EXPECT_STREQ(GetSchemeOption(scheme, "foreground"), "red");
    EXPECT_EQ(MapColor(FL_FOREGROUND_COLOR), (Rgb{255, 0, 0}));
    // A system colour reaches FLTK as its own colour, not as black.
    EXPECT_TRUE(SetSchemeOption(scheme, "bg", "systemwindow"));
    EXPECT_STREQ(scheme->GetBackgroundColorName(), "systemwindow");
    // "systemwindow" resolves to the second background, which was set to 10,20,30 above, while the
    // option keeps the name as it was given.
    EXPECT_EQ(MapColor(FL_BACKGROUND_COLOR), (Rgb{10, 20, 30}));
    // Reading the system colours again keeps what the scheme set.
    fltkx::ReloadScheme();
    EXPECT_EQ(MapColor(FL_FOREGROUND_COLOR), (Rgb{255, 0, 0}));
    EXPECT_EQ(MapColor(FL_BACKGROUND_COLOR), (Rgb{10, 20, 30}));
    // The qualified call runs the base class's version even if the object's own class overrides
    // it. A missing value answers 0 and an unknown name 4.
    EXPECT_EQ(scheme->ColorScheme::Set("fg", nullptr), 0);
    EXPECT_EQ(scheme->ColorScheme::Set("bogus", "1"), 4);
    EXPECT_FALSE(SetSchemeOption(scheme, "bogus", "1"));
    EXPECT_EQ(GetSchemeOption(scheme, "bogus"), nullptr);
    EXPECT_TRUE(SetSchemeOption(scheme, "name", "Quiet"));
    EXPECT_STREQ(static_cast<const char*>(*scheme), "Quiet");
    // The foreground is restored last, because setting the second background also changes it.
    fltkx::SetSchemeColor(fltkx::SCHEME_BACKGROUND2, bg2[0], bg2[1], bg2[2]);
    fltkx::SetSchemeColor(fltkx::SCHEME_BACKGROUND, bg[0], bg[1], bg[2]);
    fltkx::SetSchemeColor(fltkx::SCHEME_FOREGROUND, fg[0], fg[1], fg[2]);
}

TEST(ColorSchemes, BoxTypesMustBeDrawable) {
    ColorScheme* scheme = Fresh();
    EXPECT_TRUE(SetSchemeOption(scheme, "windowbox", "2"));
    EXPECT_EQ(GetRelief("default"), 2);
    EXPECT_EQ(GetRelief("DEFAULT"), 2);
    // The values are negative, beyond the box table, too long for an int, or, like 100, inside the
    // table but without a drawing function. The option call still answers true; what shows the
    // refusal is that the box type stays 2.
    for (const char* bad : {"300", "-1", "256", "100", "99999999999999999999"}) {
        EXPECT_TRUE(SetSchemeOption(scheme, "windowbox", bad)) << bad;
        EXPECT_EQ(scheme->GetWindowBoxType(), 2) << bad;
    }
    EXPECT_STREQ(GetSchemeOption(scheme, "windowbox"), "2");
    EXPECT_TRUE(SetSchemeOption(scheme, "invisiblebox", "14"));
    EXPECT_EQ(GetRelief("invisible"), 14);
    EXPECT_TRUE(SetSchemeOption(scheme, "invisiblebox", "4000"));
    EXPECT_EQ(scheme->GetInvisibleBoxType(), 14);
    // The setter makes the same check as the option, so a free slot nobody has filled is refused
    // here too.
    scheme->SetWindowBoxType(FL_FREE_BOXTYPE + 150);
    EXPECT_EQ(scheme->GetWindowBoxType(), 2);
    // Relief names of the scheme's box types.
    EXPECT_TRUE(SetSchemeOption(scheme, "windowbox", "56"));
    // FL_FREE_BOXTYPE is 56, the first slot FLTK leaves to programs, and it is reported as
    // "user1".
    EXPECT_STREQ(GetReliefName(static_cast<Fl_Boxtype>(56)), "user1");
}

TEST(ColorSchemes, ReadersTolerateNoScheme) {
    DeleteSchemes();
    EXPECT_EQ(GetCurrentScheme(), nullptr);
    // Without a scheme the two relief names fall back to fixed box types instead of reading
    // through a null pointer.
    EXPECT_EQ(GetRelief("default"), FL_FLAT_BOX);
    EXPECT_EQ(GetRelief("invisible"), FL_NO_BOX);
    EXPECT_STREQ(GetReliefName(static_cast<Fl_Boxtype>(200)), "unknown relief");
    DeleteSchemes();  // a second delete is harmless
    InitializeSchemes();
    EXPECT_NE(GetCurrentScheme(), nullptr);
}

TEST(ColorSchemes, ANewSchemeIsCurrentAtOnce) {
    Fresh();
    // Deleting the current scheme clears the current pointer, and the constructor of the next one
    // sets it. That is why later tests can write a bare new without keeping the result: the scheme
    // is reached and deleted through GetCurrentScheme.
    delete GetCurrentScheme();
    EXPECT_EQ(GetCurrentScheme(), nullptr);
    ColorScheme* plastic = new PlasticScheme();
    EXPECT_EQ(GetCurrentScheme(), plastic);
    // Deleting a scheme that is no longer current leaves the current one.
    ColorScheme* normal = new NormalScheme();
    delete plastic;
    EXPECT_EQ(GetCurrentScheme(), normal);
    Fresh();
}

TEST(BorderWidth, SetsTheUpAndDownInsets) {
    ColorScheme* scheme = Fresh();
    // The thin boxes have insets of their own, saved here to show that the border width leaves
    // them alone.
    int thinDx = Fl::box_dx(FL_THIN_UP_BOX), thinDw = Fl::box_dw(FL_THIN_UP_BOX);
    EXPECT_TRUE(SetSchemeOption(scheme, "borderwidth", "5"));
    EXPECT_EQ(GetFrameBorderWidth(), 5);
    EXPECT_EQ(Fl::box_dx(FL_UP_BOX), 5);
    EXPECT_EQ(Fl::box_dy(FL_UP_BOX), 5);
    // box_dw covers both sides, so it is twice the inset: 2 * 5 = 10.
    EXPECT_EQ(Fl::box_dw(FL_UP_BOX), 10);
    EXPECT_EQ(Fl::box_dh(FL_DOWN_BOX), 10);
    EXPECT_EQ(Fl::box_dx(FL_THIN_UP_BOX), thinDx);
    EXPECT_EQ(Fl::box_dw(FL_THIN_UP_BOX), thinDw);
    // Widths that would wrap the byte insets are clamped.
    SetSchemeOption(scheme, "bd", "-1");
    EXPECT_EQ(Fl::box_dx(FL_UP_BOX), 0);
    EXPECT_EQ(Fl::box_dw(FL_UP_BOX), 0);
    SetSchemeOption(scheme, "bd", "500");
    // The insets are bytes and the total is twice the width, so 127 is the largest width that
    // fits: 2 * 127 = 254, while 2 * 128 = 256 would wrap to 0.
    EXPECT_EQ(Fl::box_dx(FL_UP_BOX), 127);
    EXPECT_EQ(Fl::box_dw(FL_UP_BOX), 254);
    // A new Normal scheme reports 2 but leaves the insets alone.
    scheme = Fresh();
    EXPECT_STREQ(GetSchemeOption(scheme, "bd"), "2");
    EXPECT_EQ(Fl::box_dx(FL_UP_BOX), 127);
    // The 127 from above is still in FLTK's table and would reach later tests, so the usual width
    // is set again.
    SetFrameBorderWidth(2);
    EXPECT_EQ(Fl::box_dw(FL_DOWN_BOX), 4);
    // The first number is the left and top inset, the second the total taken from width and
    // height; the total need not be twice the inset.
    SetBorderInsets(FL_BORDER_BOX, 3, 7);
    EXPECT_EQ(Fl::box_dy(FL_BORDER_BOX), 3);
    EXPECT_EQ(Fl::box_dh(FL_BORDER_BOX), 7);
    SetBorderInsets(FL_BORDER_BOX, 1, 2);
}

TEST(FltkScheme, NamesAndTheEnvironment) {
    Fresh();
    // The names are compared without regard to case.
    EXPECT_TRUE(fltkx::IsDefaultSchemeName("NONE"));
    EXPECT_TRUE(fltkx::IsDefaultSchemeName("base"));
    EXPECT_TRUE(fltkx::IsDefaultSchemeName("Normal"));
    EXPECT_FALSE(fltkx::IsDefaultSchemeName("plastic"));
    EXPECT_FALSE(fltkx::IsDefaultSchemeName(nullptr));
    fltkx::SelectScheme("Plastic");
    EXPECT_EQ(Environment(), "Plastic");
    EXPECT_STREQ(fltkx::SchemeName(), "Plastic");
    // The current name selected again, and a name read from the environment.
    fltkx::SelectScheme(fltkx::SchemeName());
    EXPECT_EQ(Environment(), "Plastic");
    fltkx::SelectScheme(nullptr);
    EXPECT_EQ(Environment(), "Plastic");
    // A name that points into the environment being replaced.
    fltkx::SelectScheme(getenv("FLTK_SCHEME"));
    EXPECT_EQ(Environment(), "Plastic");
    fltkx::SelectScheme("");
    EXPECT_EQ(Environment(), "");
    // After an empty name the variable exists but is empty, whereas SchemeName answers null.
    EXPECT_EQ(fltkx::SchemeName(), nullptr);
    std::string longName(3000, 'g');
    fltkx::SelectScheme(longName.c_str());
    // The limit applies to the whole entry, name and equals sign included: 1023 - 12 leaves 1011
    // of the 3000 letters.
    EXPECT_EQ(Environment().size(), 1023u - strlen("FLTK_SCHEME="));
    Fresh();
    EXPECT_EQ(Environment(), "");
}

TEST(FltkScheme, PlasticBackgroundComesAndGoes) {
    Fresh();
    Fl_Window hidden(10, 10, 50, 50);
    // Ends the group that the window's constructor opened, so that widgets created later do not
    // become its children.
    hidden.end();
    // The window is never shown; being registered is enough for it to receive the background
    // image.
    fltkx::RegisterWindow(&hidden);
    delete GetCurrentScheme();
    new PlasticScheme();
    ASSERT_NE(fltkx::SchemeBackground(), nullptr);
    EXPECT_EQ(hidden.image(), fltkx::SchemeBackground());
    EXPECT_EQ(hidden.labeltype(), FL_NORMAL_LABEL);
    // 0x50 is FL_ALIGN_INSIDE (0x10) with FL_ALIGN_CLIP (0x40). The image is drawn as part of the
    // label, which is why the label type must be a normal one as well.
    EXPECT_EQ(hidden.align(), static_cast<Fl_Align>(0x50));
    // Normal keeps the background.
    Fresh();
    EXPECT_NE(fltkx::SchemeBackground(), nullptr);
    EXPECT_EQ(hidden.image(), fltkx::SchemeBackground());
    // Another name drops it, and no window keeps the deleted image.
    fltkx::SelectScheme("Gradient");
    EXPECT_EQ(fltkx::SchemeBackground(), nullptr);
    EXPECT_EQ(hidden.image(), nullptr);
    EXPECT_EQ(hidden.labeltype(), FL_NO_LABEL);
    // The window is a local variable, so it has to leave the register before it is destroyed.
    fltkx::UnregisterWindow(&hidden);
    Fresh();
}

TEST(FltkScheme, TheTileIsStripedInGreysOfColour49) {
    Fresh();
    delete GetCurrentScheme();
    new PlasticScheme();
    Fl_Image* background = fltkx::SchemeBackground();
    ASSERT_NE(background, nullptr);
    Rgb c = MapColor(FL_GRAY);
    // Computes a stripe's grey from colour 49 as a fraction of 224, capped at 255. For a channel
    // of 192, 216 gives 192 * 216 / 224 = 185 and 240 gives 205; a stripe at 224 is the colour
    // itself.
    auto scaled = [&](int numerator) {
        Rgb s;
        for (int i = 0; i < 3; ++i) s[i] = std::min(255, c[i] * numerator / 224);
        return s;
    };
    {
        // Eight rows show the pattern of four twice, so row 4 equals row 0. Reading at x = 5 and x
        // = 15 covers both halves of the width.
        Picture off(20, 8, [&] { background->draw(0, 0, 20, 8); });
        // Rows from the top: ".", "o", "O", "o", then again.
        EXPECT_EQ(off.Pixel(5, 0), scaled(216));
        EXPECT_EQ(off.Pixel(5, 1), c);
        EXPECT_EQ(off.Pixel(5, 2), scaled(240));
        EXPECT_EQ(off.Pixel(15, 3), c);
        EXPECT_EQ(off.Pixel(15, 4), scaled(216));
    }
    Fresh();
}

TEST(FltkScheme, PlasticBoxesReplaceTheStandardOnes) {
    Fresh();
    delete GetCurrentScheme();
    new ModernScheme();
    struct Copy {
        int to, from;
    };
    // Box type numbers, the replaced one first: the up box 2, thin up box 6 and round up box 22
    // take over 30, the plastic up box; their down forms take 31, and the frames 4, 8, 5 and 9
    // take the plastic frames 32 and 33.
    const Copy copies[] = {{4, 32}, {8, 32}, {5, 33}, {9, 33}, {2, 30}, {6, 30}, {22, 30}, {3, 31}, {7, 31}, {23, 31}};
    for (const Copy& c : copies) {
        EXPECT_EQ(Fl::get_boxtype(static_cast<Fl_Boxtype>(c.to)), Fl::get_boxtype(static_cast<Fl_Boxtype>(c.from)))
            << c.to;
        // The insets must be copied together with the drawing function, or a widget would place
        // its contents by the old border.
        EXPECT_EQ(Fl::box_dx(static_cast<Fl_Boxtype>(c.to)), Fl::box_dx(static_cast<Fl_Boxtype>(c.from))) << c.to;
    }
    EXPECT_EQ(Fl::box_dx(FL_FLAT_BOX), 0);
    EXPECT_EQ(Fl::box_dw(FL_FLAT_BOX), 0);
    // A round button's pressed box is drawn as the plastic down box, even
    // after FLTK's own definition of the round boxes ran again.
    fl_define_FL_ROUND_UP_BOX();
    EXPECT_EQ(Fl::get_boxtype(FL_ROUND_DOWN_BOX), Fl::get_boxtype(FL_PLASTIC_DOWN_BOX));
    // They stay after switching back to Normal.
    Fresh();
    // Since the replacement outlives the scheme, a test that runs later cannot expect FLTK's own
    // up box under FL_UP_BOX.
    EXPECT_EQ(Fl::get_boxtype(FL_UP_BOX), Fl::get_boxtype(FL_PLASTIC_UP_BOX));
}

TEST(FltkScheme, PlasticUpBoxDrawsDifferentlyFromTheStandardOne) {
    Fresh();
    // Calls the saved function directly, because an earlier test may already have put the plastic
    // drawing under FL_UP_BOX. The grey and the size match the other two pictures, so a difference
    // comes from the drawing alone.
    Picture stock(40, 30, [] { stock_up_box(0, 0, 40, 30, FL_GRAY); });
    delete GetCurrentScheme();
    new PlasticScheme();
    Picture plastic(40, 30, [] { fl_draw_box(FL_UP_BOX, 0, 0, 40, 30, FL_GRAY); });
    Picture reference(40, 30, [] { fl_draw_box(FL_PLASTIC_UP_BOX, 0, 0, 40, 30, FL_GRAY); });
    EXPECT_TRUE(stock != plastic);
    EXPECT_TRUE(plastic == reference);
    Fresh();
}

TEST(FltkScheme, WashedFlatBox) {
    Fresh();
    delete GetCurrentScheme();
    new ModernScheme();
    struct Case {
        const char* weight;  // none: unset
        Rgb expected;
    };
    // The weight is the share of the box's colour, the rest being white. Red at the default 0.25
    // keeps 255 in red and gets 0.75 * 255 = 191 in green and blue. Weights are held to 0 through
    // 1, so 7 acts as 1 and -2 as 0; text that is no number counts as 0 and gives plain white.
    const Case cases[] = {
        {nullptr, {255, 191, 191}}, {"1", {255, 0, 0}}, {"7", {255, 0, 0}}, {"-2", {255, 255, 255}},
        {"junk", {255, 255, 255}},  {"0.5", {255, 127, 127}},
    };
    for (const Case& c : cases) {
        if (c.weight) {
            // The variable is changed while the scheme stays in place, so the weight has to be
            // read again when the box is drawn.
            setenv("COLOR_AVERAGE", c.weight, 1);
        } else {
            unsetenv("COLOR_AVERAGE");
        }
        Picture off(10, 10, [] { fl_draw_box(FL_FLAT_BOX, 0, 0, 10, 10, FL_RED); });
        Rgb p = off.Pixel(5, 5);
        // One step of tolerance absorbs the rounding of the blend.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], c.expected[i], 1) << (c.weight ? c.weight : "unset");
    }
    unsetenv("COLOR_AVERAGE");
    EXPECT_FLOAT_EQ(ColorAverageWeight(), 0.25f);
    Fresh();
}

TEST(FltkScheme, ModernAndPlasticOptions) {
    Fresh();
    delete GetCurrentScheme();
    auto* scheme = new PlasticScheme();
    EXPECT_STREQ(static_cast<const char*>(*scheme), "Plastic");
    EXPECT_STREQ(scheme->Get("primary"), "Gray");
    EXPECT_STREQ(scheme->Get("color"), "white");
    EXPECT_STREQ(scheme->Get("bd"), "2");
    // "p" is a short form of "primary", and the primary colour also becomes the scheme's
    // background colour name.
    EXPECT_EQ(scheme->Set("p", "red"), 3);
    EXPECT_STREQ(scheme->GetBackgroundColorName(), "red");
    EXPECT_EQ(scheme->GetPrimaryColor(), FL_RED);
    EXPECT_EQ(scheme->Set("s", "blue"), 3);
    EXPECT_EQ(scheme->GetSecondaryColor(), FL_BLUE);
    int dx = Fl::box_dx(FL_UP_BOX);
    EXPECT_EQ(scheme->Set("borderwidth", "9"), 3);
    EXPECT_EQ(scheme->GetBorderWidth(), 9);
    EXPECT_EQ(Fl::box_dx(FL_UP_BOX), dx);  // stored only
    // The answers tell the cases apart: 3 for the options accepted above, 0 for a missing value, 4
    // for an unknown name and 1 for a missing name.
    EXPECT_EQ(scheme->Set("secondary", nullptr), 0);
    EXPECT_EQ(scheme->Set("bogus", "x"), 4);
    EXPECT_EQ(scheme->Set(nullptr, "x"), 1);
    EXPECT_EQ(scheme->Get("bogus"), nullptr);
    Fresh();
}

TEST(FltkScheme, StockSchemeCodeIsUndone) {
    Fresh();
    delete GetCurrentScheme();
    new PlasticScheme();
    // An unusual inset, so that its return after FLTK's own selection can be told from FLTK's
    // default.
    SetBorderInsets(FL_BORDER_BOX, 4, 8);
    // FLTK's own scheme selection puts its standard boxes back...
    Fl::scheme("none");
    EXPECT_NE(Fl::get_boxtype(FL_UP_BOX), Fl::get_boxtype(FL_PLASTIC_UP_BOX));
    // The variable is overwritten too, to show that the restore brings back the package's name and
    // not just the boxes.
    setenv("FLTK_SCHEME", "gtk+", 1);
    Fl::scheme("gtk+");
    // ...and the package's entries come back afterwards.
    fltkx::RestoreAfterStockScheme();
    EXPECT_EQ(Fl::get_boxtype(FL_UP_BOX), Fl::get_boxtype(FL_PLASTIC_UP_BOX));
    EXPECT_EQ(Fl::box_dx(FL_BORDER_BOX), 4);
    // FLTK's own scheme ends up unset, so the boxes in force are the package's.
    EXPECT_EQ(Fl::scheme(), nullptr);
    EXPECT_EQ(Environment(), "Plastic");
    SetBorderInsets(FL_BORDER_BOX, 1, 2);
    Fresh();
}

TEST(FltkScheme, SchemeArgumentsAreTakenOut) {
    Fresh();
    std::vector<std::string> words = {"prog", "-geometry", "10x10", "-scheme", "plastic", "-S", "Modern", "x", "-scheme"};
    // The pointers lead into the strings of words, which must therefore not be changed or moved
    // while argv is in use. The closing null is the one main receives.
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(&w[0]);
    argv.push_back(nullptr);
    int argc = static_cast<int>(words.size());
    // Two options with their values make four words, so nine become five. When several are given
    // the last one decides, hence "Modern" in the environment.
    EXPECT_EQ(fltkx::TakeSchemeArguments(argc, argv.data()), 4);
    ASSERT_EQ(argc, 5);
    EXPECT_STREQ(argv[1], "-geometry");
    EXPECT_STREQ(argv[3], "x");
    EXPECT_STREQ(argv[4], "-scheme");  // no value: left alone
    EXPECT_EQ(argv[5], nullptr);
    EXPECT_EQ(Environment(), "Modern");
    Fresh();
}

TEST(Frames, PartialFrameLeavesOutOneSide) {
    // The letters A to X name FLTK's grey levels from dark to light, so H is level 7 and W level
    // 22.
    Rgb h = MapColor(fl_gray_ramp('H' - 'A'));
    Rgb w = MapColor(fl_gray_ramp('W' - 'A'));
    Rgb red = MapColor(FL_RED);
    {
        Picture off(100, 50, [] {
            fl_color(FL_RED);
            fl_rectf(0, 0, 100, 50);
            // Four letters make one ring, in the order top, left, bottom, right, and the next four
            // make the ring inside it. The 0 leaves out the top side in both rings, so the red
            // fill stays visible at y = 0 and y = 1.
            draw_frame_partial(0, "HHWWWWHH", 0, 0, 100, 50);
        });
        EXPECT_EQ(off.Pixel(50, 0), red);  // no top lines
        EXPECT_EQ(off.Pixel(50, 1), red);
        EXPECT_EQ(off.Pixel(0, 25), h);   // left: H, then W
        EXPECT_EQ(off.Pixel(1, 25), w);
        EXPECT_EQ(off.Pixel(50, 49), w);  // bottom: W, then H
        EXPECT_EQ(off.Pixel(50, 48), h);
        EXPECT_EQ(off.Pixel(99, 25), w);  // right: W, then H
        EXPECT_EQ(off.Pixel(98, 25), h);
        EXPECT_EQ(off.Pixel(50, 25), red);
    }
    auto red20 = [] {
        fl_color(FL_RED);
        fl_rectf(0, 0, 20, 20);
    };
    // Letters that end inside a ring, and letters outside the grey ramp.
    Picture short3(20, 20, [&] {
        red20();
        draw_frame_partial(2, "HHW", 0, 0, 20, 20);
    });
    EXPECT_EQ(short3.Pixel(10, 0), h);
    EXPECT_EQ(short3.Pixel(0, 10), h);
    // Three letters cover top, left and bottom; the right side has no letter and keeps the fill.
    EXPECT_EQ(short3.Pixel(19, 10), red);
    Picture stray(20, 20, [&] {
        red20();
        draw_frame_partial(3, "W!WW", 0, 0, 20, 20);
    });
    EXPECT_EQ(stray.Pixel(10, 0), w);
    // "!" stands in the place of the left side, so that side alone is not drawn while the top
    // before it is.
    EXPECT_EQ(stray.Pixel(0, 10), red);
    Picture none(20, 20, [&] {
        red20();
        draw_frame_partial(1, "zzzz", 0, 0, 20, 20);
        draw_frame_partial(1, "", 0, 0, 20, 20);
        draw_frame_partial(1, nullptr, 0, 0, 20, 20);
        // A width of 0 leaves nothing to draw, like the letters, the empty text and the null
        // above.
        draw_frame_partial(1, "HHHH", 0, 0, 0, 20);
    });
    EXPECT_EQ(none.Pixel(10, 0), red);
}

TEST(Frames, HorizontalSegmentsLeaveAGap) {
    Rgb h = MapColor(fl_gray_ramp('H' - 'A'));
    Rgb w = MapColor(fl_gray_ramp('W' - 'A'));
    Rgb red = MapColor(FL_RED);
    Picture off(60, 10, [] {
        fl_color(FL_RED);
        fl_rectf(0, 0, 60, 10);
        // Draws a line in two pieces, from x = 0 to 20 and from 40 to the full width of 60.
        // Further letters add lines next to the first, shorter by a pixel at both outer ends. The
        // last argument picks the direction: 0 goes down from y = 5 to 6, 1 goes up from y = 3 to
        // 2.
        draw_horizontal_line_segments("HW", 0, 20, 40, 5, 60, 0);
        draw_horizontal_line_segments("HW", 0, 20, 40, 3, 60, 1);
    });
    EXPECT_EQ(off.Pixel(10, 5), h);
    EXPECT_EQ(off.Pixel(30, 5), red);
    EXPECT_EQ(off.Pixel(50, 5), h);
    EXPECT_EQ(off.Pixel(0, 6), red);  // the second line starts one pixel in
    EXPECT_EQ(off.Pixel(1, 6), w);
    EXPECT_EQ(off.Pixel(58, 6), w);
    EXPECT_EQ(off.Pixel(59, 6), red);
    EXPECT_EQ(off.Pixel(10, 3), h);
    EXPECT_EQ(off.Pixel(10, 2), w);
}

}  // namespace
}  // namespace brennic
