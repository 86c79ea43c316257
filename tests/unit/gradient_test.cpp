// The gradient generator (random functions, factors of every type, colour
// blending, marble and walk), and the Gradient scheme's options and boxes,
// read back from an offscreen drawable.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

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
Pixel MapColor(Fl_Color c) { return P(Rgb(c)); }

// ---- Random functions -----------------------------------------------------

TEST(GradientRandom, RndIsInclusiveWithHalfWeightEnds) {
    SeedRandomNumbers(7);
    std::map<int, int> counts;
    const int draws = 80000;
    for (int i = 0; i < draws; ++i) counts[rnd(4)]++;
    // Stops here when a value is absent, since counts[k] below would silently insert a zero for
    // it.
    ASSERT_EQ(counts.size(), 5u);
    EXPECT_EQ(counts.begin()->first, 0);
    EXPECT_EQ(counts.rbegin()->first, 4);
    // 0 and 4 cover half a step each: 1/8 of the draws, the others 1/4.
    EXPECT_NEAR(counts[0] / double(draws), 0.125, 0.01);
    EXPECT_NEAR(counts[4] / double(draws), 0.125, 0.01);
    EXPECT_NEAR(counts[2] / double(draws), 0.25, 0.01);
    for (int i = 0; i < 1000; ++i) {
        // A negative argument mirrors the range: -3 gives values from -3 to 0.
        int r = rnd(-3);
        EXPECT_TRUE(r >= -3 && r <= 0) << r;
        int big = rnd(1024);
        EXPECT_TRUE(big >= 0 && big <= 1024) << big;
        int n = RandomNumber();
        EXPECT_TRUE(n >= 0 && n <= 32767) << n;
    }
    EXPECT_EQ(rnd(0), 0);
}

TEST(GradientRandom, TheSharedSourceRepeatsFromASeed) {
    SeedRandomNumbers(42);
    int a = RandomNumber(), b = RandomNumber();
    SeedRandomNumbers(42);
    EXPECT_EQ(RandomNumber(), a);
    EXPECT_EQ(RandomNumber(), b);
}

TEST(GradientRandom, ThumpPerturbsWithinTheRange) {
    EXPECT_DOUBLE_EQ(thump(7, 10, 0.0), 7.0);
    EXPECT_DOUBLE_EQ(thump(-3, 10, 0.0), -3.0);  // untouched without perturbation
    SeedRandomNumbers(3);
    bool moved = false;
    for (int i = 0; i < 500; ++i) {
        double v = thump(5, 10, 1.0);
        EXPECT_TRUE(v >= 0.0 && v <= 10.0) << v;
        if (v != 5.0) moved = true;
        double edge = thump(10, 10, 3.0);
        EXPECT_TRUE(edge >= 0.0 && edge <= 10.0) << edge;
    }
    // Without this a thump that returned its input would pass the range checks.
    EXPECT_TRUE(moved);
}

TEST(GradientRandom, BiasesFollowTheLongerSide) {
    struct Case {
        int w, h, x, y;
    };
    // Tall fields get an x bias and wide ones a y bias: the whole-number ratio of the sides less
    // one. 40 / 10 - 1 = 3, while 19 / 10 gives 1 and so 0. The last two rows have a side of 0, by
    // which nothing may be divided; both biases are 0 there.
    const Case cases[] = {{10, 10, 0, 0}, {10, 40, 3, 0}, {40, 10, 0, 3}, {10, 19, 0, 0}, {0, 5, 0, 0}, {5, 0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(compute_x_bias(c.w, c.h), c.x) << c.w << "x" << c.h;
        EXPECT_EQ(compute_y_bias(c.w, c.h), c.y) << c.w << "x" << c.h;
    }
}

// ---- Blending and factors -------------------------------------------------

TEST(GradientBlend, SignedAndClampedNeverThroughBlack) {
    const Rgb grey(191, 182, 191), white(255, 255, 255);
    EXPECT_EQ(P(BlendColor(grey, white, 0.0)), (Pixel{191, 182, 191}));
    EXPECT_EQ(P(BlendColor(grey, white, 1.0)), (Pixel{255, 255, 255}));
    // The scaled difference is cut to a whole number before it is added: 182 + 73 / 2 gives 182 +
    // 36 = 218.
    EXPECT_EQ(P(BlendColor(grey, white, 0.5)), (Pixel{223, 218, 223}));
    // Bytes would wrap here: the grey is below white in every component.
    for (double f = 0.0; f <= 1.0; f += 0.01) {
        Rgb c = BlendColor(grey, white, f);
        EXPECT_GE(c.red, 191);
        EXPECT_GE(c.green, 182);
    }
    // Going the other way the difference is -36.5, cut towards zero to -36, so green ends at 219
    // and not 218.
    EXPECT_EQ(P(BlendColor(white, grey, 0.5)), (Pixel{223, 219, 223}));
    EXPECT_EQ(P(BlendColor(grey, white, 2.0)), (Pixel{255, 255, 255}));
    // The factor is used as it is and the result is held to 0..255: 191 - 64 = 127 here, while a
    // factor of 2 gives 319 and ends at 255.
    EXPECT_EQ(P(BlendColor(grey, white, -1.0)), (Pixel{127, 109, 127}));
    EXPECT_EQ(P(BlendColor(grey, Rgb(0, 0, 0), 3.0)), (Pixel{0, 0, 0}));
    // A factor that is not a number yields the first colour.
    EXPECT_EQ(P(BlendColor(grey, white, std::nan(""))), (Pixel{191, 182, 191}));
}

TEST(GradientFactors, EveryFactorTypeAtKnownPoints) {
    const int w = 20, h = 10;
    // d is the diagonal of the 20 x 10 field, the length the distance types divide by.
    const double d = std::sqrt(500.0);
    // j is the column and i the row.
    struct Case {
        int type, j, i;
        double f;
    };
    // Down gives (10 - 5) / 10 = 0.5 at row 5 and right gives 1 - 5 / 20 = 0.75 at column 5.
    // Inside measures to the nearest corner, with the far one at (19, 9), so (10, 5) is 9 across
    // and 4 down from it. Mound measures from the centre (10, 5): 6 across and 3 down for (4, 2).
    // Edge decays with the distance to the nearest side, 3 at (3, 4).
    const Case cases[] = {
        {GRADIENT_DIAGONAL, 3, 4, 5.0 / d},
        {GRADIENT_SLOPE, 0, 0, 1.0},
        {GRADIENT_SLOPE, 20, 10, 0.0},
        {GRADIENT_DOWN, 0, 0, 1.0},
        {GRADIENT_DOWN, 7, 5, 0.5},  // in integers this would be 0
        {GRADIENT_UP, 0, 5, 0.5},
        {GRADIENT_UP, 0, 3, 0.3},
        {GRADIENT_RIGHT, 5, 0, 0.75},
        {GRADIENT_LEFT, 5, 0, 0.25},
        {GRADIENT_CONVEX, 0, 0, 1.0},
        {GRADIENT_CONVEX, 0, 5, 0.0},
        {GRADIENT_CONVEX, 0, 3, 0.4},
        {GRADIENT_CONCAVE, 0, 0, 0.0},
        {GRADIENT_CONCAVE, 0, 3, 0.6},
        {GRADIENT_INSIDE, 0, 0, 0.0},
        {GRADIENT_INSIDE, 10, 5, 2.0 * std::sqrt(81.0 + 16.0) / d},
        {GRADIENT_INSIDE, 19, 9, 0.0},
        {GRADIENT_OUTSIDE, 0, 0, 1.0},
        {GRADIENT_OUTSIDE, 10, 5, 1.0 - 2.0 * std::sqrt(81.0 + 16.0) / d},
        {GRADIENT_MOUND, 10, 5, 0.0},
        {GRADIENT_MOUND, 0, 0, 1.0},
        {GRADIENT_MOUND, 4, 2, 2.0 * std::sqrt(36.0 + 9.0) / d},
        {GRADIENT_POTHOLE, 10, 5, 1.0},
        {GRADIENT_POTHOLE, 0, 0, 0.0},
        {GRADIENT_EDGE, 0, 4, 1.0},
        {GRADIENT_EDGE, 10, 5, std::exp(-5.0 / 8.0)},
        {GRADIENT_EDGE, 3, 4, std::exp(-3.0 / 8.0)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GradientFactor(c.type, c.j, c.i, w, h, 0.0), c.f, 1e-9)
            << gradient_types[c.type] << " at " << c.j << "," << c.i;
    // A field one pixel high has no half: convex is 1, concave 0.
    EXPECT_DOUBLE_EQ(GradientFactor(GRADIENT_CONVEX, 3, 0, 10, 1, 0.0), 1.0);
    EXPECT_DOUBLE_EQ(GradientFactor(GRADIENT_CONCAVE, 3, 0, 10, 1, 0.0), 0.0);
    // Random factors lie in 0..1.
    for (int k = 0; k < 200; ++k) {
        double f = GradientFactor(GRADIENT_RANDOM, 0, 0, w, h, 0.0);
        EXPECT_TRUE(f >= 0.0 && f <= 1.0);
    }
}

// The pixels of a field of the style, made whole.
std::vector<Pixel> Field(int w, int h, const GradientStyle& style) {
    PixMap map(w, h, 3);
    // The picture is the whole field, so its offset in the field is 0, 0. Pixels are then gathered
    // row by row, (j, i) at index i * w + j.
    FillGradient(map, w, h, 0, 0, style);
    std::vector<Pixel> pixels;
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j) {
            const unsigned char* p = map.Location(j, i);
            pixels.push_back({p[0], p[1], p[2]});
        }
    return pixels;
}

// Scatter and perturbation keep their defaults. From black to white a pixel's components show the
// factor itself: 1/2 gives 127.
GradientStyle Style(int type, Rgb c1 = Rgb(0, 0, 0), Rgb c2 = Rgb(255, 255, 255)) {
    GradientStyle s;
    s.c1 = c1;
    s.c2 = c2;
    s.type = type;
    return s;
}

TEST(GradientFields, DownRunsFromTheSecondaryAtTheTop) {
    const Rgb grey(191, 182, 191);
    std::vector<Pixel> f = Field(3, 4, Style(GRADIENT_DOWN, grey, Rgb(255, 255, 255)));
    EXPECT_EQ(f[0], (Pixel{255, 255, 255}));       // row 0: f = 1
    EXPECT_EQ(f[3 * 2], (Pixel{223, 218, 223}));   // row 2: f = 1/2
    // The last row is one step short of the primary: 191 + 64 / 4 = 207.
    EXPECT_EQ(f[3 * 3 + 2], (Pixel{207, 200, 207}));  // row 3: f = 1/4
    for (const Pixel& p : f) EXPECT_GE(p[0], 191);
}

TEST(GradientFields, APartEqualsThePiecesOfTheWholeField) {
    // These types depend on position alone; a random one would differ between two fills.
    for (int type : {GRADIENT_DIAGONAL, GRADIENT_MOUND, GRADIENT_POTHOLE, GRADIENT_INSIDE, GRADIENT_EDGE}) {
        std::vector<Pixel> whole = Field(30, 20, Style(type));
        PixMap part(7, 5, 3);
        // The part is filled as if cut from a 30 x 20 field at column 11, row 9, so its first
        // pixel is number 9 * 30 + 11 = 281 of the whole.
        FillGradient(part, 30, 20, 11, 9, Style(type));
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 7; ++c) {
                const unsigned char* p = part.Location(c, r);
                EXPECT_EQ((Pixel{p[0], p[1], p[2]}), whole[(9 + r) * 30 + 11 + c]) << gradient_types[type];
            }
    }
}

TEST(GradientFields, ScatterMultipliesByAFreshRandomNumber) {
    auto mean = [](const std::vector<Pixel>& pixels) {
        double sum = 0;
        for (const Pixel& p : pixels) sum += p[0];
        return sum / pixels.size();
    };
    SeedRandomNumbers(11);
    GradientStyle random = Style(GRADIENT_RANDOM);
    EXPECT_NEAR(mean(Field(100, 100, random)), 127.0, 3.0);  // f = R
    random.scatter = 1;
    // Two independent numbers in 0..1 have a mean product of 1/2 x 1/2, which gives 255 / 4.
    EXPECT_NEAR(mean(Field(100, 100, random)), 255.0 / 4, 3.0);  // f = R x R
    // Scatter on "up": the mean of row i is half its unscattered value.
    GradientStyle up = Style(GRADIENT_UP);
    up.scatter = 1;
    // In a field two rows high, row 1 has f = 1/2, so about 127 before the scatter halves its
    // mean; 400 columns keep the average steady.
    std::vector<Pixel> f = Field(400, 2, up);
    double row1 = 0;
    for (int j = 0; j < 400; ++j) row1 += f[400 + j][0];
    EXPECT_NEAR(row1 / 400, 127.0 / 2, 6.0);
}

TEST(GradientFields, PerturbationKeepsTheFieldInRange) {
    SeedRandomNumbers(5);
    // The types whose perturbed value is held to the size they divide by.
    for (int type : {GRADIENT_DOWN, GRADIENT_UP, GRADIENT_RIGHT, GRADIENT_LEFT, GRADIENT_CONVEX, GRADIENT_CONCAVE,
                     GRADIENT_RANDOM, GRADIENT_EDGE}) {
        GradientStyle s = Style(type, Rgb(40, 40, 40), Rgb(200, 200, 200));
        s.perturbation = 0.7;
        for (const Pixel& p : Field(17, 9, s)) {
            // BlendColor holds results to 0..255 and not to the two colours, so a factor outside
            // 0..1 would show here as a value below 40 or above 200.
            EXPECT_TRUE(p[0] >= 40 && p[0] <= 200) << gradient_types[type] << " " << p[0];
        }
    }
}

TEST(GradientFields, WalkStepsTowardsTheTargetInEveryComponent) {
    SeedRandomNumbers(9);
    // Red falls, green rises and blue has no distance to go, so one walk covers all three cases.
    const Rgb from(200, 10, 100), to(100, 60, 100);
    std::vector<Pixel> f = Field(50, 50, Style(GRADIENT_WALK, from, to));
    bool reachedFrom = false, reachedTo = false;
    for (const Pixel& p : f) {
        EXPECT_TRUE(p[0] >= 100 && p[0] <= 200) << p[0];  // downwards, no wrap
        EXPECT_TRUE(p[1] >= 10 && p[1] <= 60) << p[1];
        EXPECT_EQ(p[2], 100);
        reachedFrom = reachedFrom || p[0] == 200;
        reachedTo = reachedTo || p[0] == 100;
    }
    // Both ends must occur; a walk that stood still would satisfy the range checks too.
    EXPECT_TRUE(reachedFrom && reachedTo);
    Rgb same = walk_towards(Rgb(5, 6, 7), Rgb(5, 6, 7));
    EXPECT_EQ(P(same), (Pixel{5, 6, 7}));
}

TEST(GradientFields, MarbleWalksVeinsOverTheBase) {
    const Rgb base(10, 10, 10), vein(250, 250, 250);
    SeedRandomNumbers(1);
    std::vector<Pixel> square = Field(40, 40, Style(GRADIENT_MARBLE, base, vein));
    int veins = 0;
    for (const Pixel& p : square) {
        EXPECT_TRUE(p == P(base) || p == P(vein));
        veins += p == P(vein);
    }
    EXPECT_GT(veins, 40);
    EXPECT_LT(veins, 40 * 40);
    // Wider than twice its height: the walk still leaves the top row, slowly.
    std::vector<Pixel> wide = Field(80, 10, Style(GRADIENT_MARBLE, base, vein));
    int below = 0;
    for (int k = 80; k < 800; ++k) below += wide[k] == P(vein);
    EXPECT_GT(below, 0);
    // The same seed makes the same picture.
    SeedRandomNumbers(1);
    EXPECT_EQ(Field(40, 40, Style(GRADIENT_MARBLE, base, vein)), square);
    // Empty pictures stay empty.
    PixMap empty(0, 5, 3);
    marble(empty, base, vein);
    EXPECT_TRUE(empty.IsEmpty());
}

// ---- The scheme -----------------------------------------------------------

// FLTK's own up box, before any scheme replaced it.
Fl_Box_Draw_F* const stock_up_box = Fl::get_boxtype(FL_UP_BOX);

// Puts a Normal scheme back as current.
void Normal() {
    // The new scheme registers itself as the current one, which is why its pointer is not kept;
    // the next call finds it there and deletes it.
    delete GetCurrentScheme();
    new NormalScheme("Normal");
}

// The returned scheme is the current one and is not the caller's to delete. The next Normal or
// NewGradient does that, so the pointer must not be used afterwards.
GradientScheme* NewGradient() {
    delete GetCurrentScheme();
    return new GradientScheme();
}

TEST(GradientScheme, OptionsAndRendition) {
    REQUIRE_DISPLAY();
    GradientScheme* scheme = NewGradient();
    EXPECT_STREQ(static_cast<const char*>(*scheme), "Gradient");
    EXPECT_STREQ(getenv("FLTK_SCHEME"), "Gradient");
    const char* initial[][2] = {{"bd", "2"}, {"primary", "Gray"}, {"color", "white"},
                                {"t", "down"}, {"scatter", "false"}, {"ratio", "0"}};
    for (auto& row : initial) EXPECT_STREQ(scheme->Get(row[0]), row[1]) << row[0];
    // A reference to the one shared rendition, so the checks below see each Set without asking
    // again.
    const GradientRendition& r = GetGradientRendition();
    EXPECT_EQ(r.primary, GetColor("Gray"));
    EXPECT_EQ(r.secondary, GetColor("white"));
    EXPECT_EQ(r.type, GRADIENT_DOWN);
    EXPECT_EQ(r.perturbation, 0.0);

    // Set answers 3 for the scheme's own options, even when the value is unknown and a default
    // takes its place. "p" is short for "primary".
    EXPECT_EQ(scheme->Set("p", "red"), 3);
    EXPECT_STREQ(scheme->GetBackgroundColorName(), "red");
    EXPECT_EQ(r.primary, FL_RED);
    EXPECT_EQ(scheme->Set("type", "MOUND"), 3);
    EXPECT_EQ(r.type, GRADIENT_MOUND);
    EXPECT_EQ(scheme->Set("t", "nonsense"), 3);
    // The fallback is down itself, and not the mound set before.
    EXPECT_EQ(r.type, GRADIENT_DOWN);
    EXPECT_EQ(scheme->Set("t", "texture"), 3);  // a skin type, not a gradient type
    EXPECT_EQ(r.type, GRADIENT_DOWN);
    EXPECT_EQ(scheme->Set("scatter", "yes"), 3);
    EXPECT_EQ(r.scatter, 1);
    EXPECT_EQ(scheme->Set("scatter", "maybe"), 3);
    EXPECT_EQ(r.scatter, 0);
    EXPECT_EQ(scheme->Set("thump", "0.25"), 3);
    EXPECT_EQ(r.perturbation, 0.25);
    for (const char* bad : {"nan", "inf", "junk"}) {
        EXPECT_EQ(scheme->Set("perturbation", bad), 3);
        EXPECT_EQ(r.perturbation, 0.0) << bad;
        // The rendition falls back to 0 while Get still returns the text as given.
        EXPECT_STREQ(scheme->Get("perturbation"), bad);
    }
    // Border widths are held to 0..127; the text stays as given.
    EXPECT_EQ(scheme->Set("bd", "200"), 3);
    EXPECT_EQ(r.borderWidth, 127);
    // FLTK's inset for the box follows the clamped width, not the text.
    EXPECT_EQ(Fl::box_dx(FL_UP_BOX), 127);
    EXPECT_STREQ(scheme->Get("bd"), "200");
    EXPECT_EQ(scheme->Set("borderwidth", "-4"), 3);
    EXPECT_EQ(r.borderWidth, 0);
    EXPECT_EQ(scheme->Set("bd", "99999999999999999999"), 3);
    // A number too large for 64 bits ends at the upper limit and doesn't wrap.
    EXPECT_EQ(r.borderWidth, 127);
    EXPECT_EQ(scheme->Set("bd", "2"), 3);

    EXPECT_EQ(scheme->Set("secondary", nullptr), 0);
    // "mode" is no option of this scheme: 4, distinct from 0 for a missing value and 1 for a
    // missing name.
    EXPECT_EQ(scheme->Set("mode", "window"), 4);
    EXPECT_EQ(scheme->Set(nullptr, "x"), 1);
    EXPECT_EQ(scheme->Get("mode"), nullptr);
    // The rendition outlives the scheme.
    Normal();
    EXPECT_EQ(GetGradientRendition().primary, FL_RED);
    // The rendition is global, so the defaults go back in for the tests that follow.
    SetGradientRendition(GetColor("gray"), GetColor("white"), 2, GRADIENT_DOWN, 0, 0.0);
}

TEST(GradientScheme, BoxesAndTheirInsets) {
    REQUIRE_DISPLAY();
    NewGradient();
    // d is the inset on one side and dd what both sides take together, so dd is twice d.
    struct Inset {
        Fl_Boxtype type;
        int d, dd;
    };
    const Inset insets[] = {{FL_UP_BOX, 2, 4},       {FL_DOWN_BOX, 2, 4},      {FL_THIN_UP_BOX, 2, 4},
                            {FL_THIN_DOWN_BOX, 2, 4}, {FL_FLAT_BOX, 0, 0},      {FL_BORDER_BOX, 1, 2},
                            {FL_EMBOSSED_BOX, 2, 4},  {FL_ENGRAVED_BOX, 2, 4},  {_FL_SHADOW_BOX, 1, 2}};
    for (const Inset& i : insets) {
        EXPECT_EQ(Fl::box_dx(i.type), i.d) << i.type;
        EXPECT_EQ(Fl::box_dy(i.type), i.d) << i.type;
        EXPECT_EQ(Fl::box_dw(i.type), i.dd) << i.type;
        EXPECT_EQ(Fl::box_dh(i.type), i.dd) << i.type;
    }
    EXPECT_NE(Fl::get_boxtype(FL_UP_BOX), stock_up_box);
    // Normal installs nothing: the gradient boxes stay.
    Fl_Box_Draw_F* gradientUp = Fl::get_boxtype(FL_UP_BOX);
    Normal();
    EXPECT_EQ(Fl::get_boxtype(FL_UP_BOX), gradientUp);
}

TEST(GradientScheme, AnUpBoxOfThePrimaryColourShowsTheField) {
    REQUIRE_DISPLAY();
    NewGradient();
    const Fl_Color gray = GetColor("Gray");
    const Rgb c1(gray), c2(FL_WHITE);
    Drawn box(40, 30, [&] { fl_draw_box(FL_UP_BOX, 0, 0, 40, 30, gray); });
    Drawn frame(40, 30, [&] { StandardFrame(FRAME_UP)(0, 0, 40, 30, gray); });
    // FLTK's up frame around the inside.
    for (int k = 0; k < 40; ++k) {
        EXPECT_EQ(box.At(k, 0), frame.At(k, 0));
        EXPECT_EQ(box.At(k, 29), frame.At(k, 29));
    }
    EXPECT_EQ(box.At(0, 15), frame.At(0, 15));
    EXPECT_EQ(box.At(39, 15), frame.At(39, 15));
    // The inside, 36 x 26 at (2, 2): white on top, the grey at the bottom.
    EXPECT_EQ(box.At(20, 2), P(c2));
    for (int i = 0; i < 26; ++i) {
        // The field counts rows from the inside's top, not the box's: row 13 gives 13 / 26 = 1/2,
        // and the last gives 1/26, just short of the grey.
        Pixel expected = P(BlendColor(c1, c2, (26.0 - i) / 26.0));
        EXPECT_EQ(box.At(5, 2 + i), expected) << "row " << i;
        EXPECT_EQ(box.At(34, 2 + i), expected) << "row " << i;
        EXPECT_GE(box.At(5, 2 + i)[0], c1.red);  // never darker than the grey
    }
    // A down box shows the same field inside its own frame.
    Drawn down(40, 30, [&] { fl_draw_box(FL_DOWN_BOX, 0, 0, 40, 30, gray); });
    EXPECT_EQ(down.At(20, 2), P(c2));
    EXPECT_EQ(down.At(20, 27), box.At(20, 27));
    // Another colour fills the inside flat.
    Drawn red(40, 30, [&] { fl_draw_box(FL_UP_BOX, 0, 0, 40, 30, FL_RED); });
    EXPECT_EQ(red.At(20, 2), MapColor(FL_RED));
    EXPECT_EQ(red.At(20, 27), MapColor(FL_RED));
    EXPECT_EQ(red.At(20, 0), frame.At(20, 0));
    // The flat box has no frame: the field covers all of it.
    Drawn flat(10, 8, [&] { fl_draw_box(FL_FLAT_BOX, 0, 0, 10, 8, gray); });
    EXPECT_EQ(flat.At(0, 0), P(c2));
    // Without a frame the field is 8 rows high, and row 7 has f = (8 - 7) / 8.
    EXPECT_EQ(flat.At(9, 7), P(BlendColor(c1, c2, 1.0 / 8)));
    Normal();
}

TEST(GradientScheme, SmallAndHugeBoxes) {
    REQUIRE_DISPLAY();
    NewGradient();
    const Fl_Color gray = GetColor("Gray");
    // No inside: nothing is drawn.
    Drawn none(10, 10, [&] {
        // Two pixels of border on each side leave 4 - 4 = 0 here and 3 - 4 = -1 in the next box.
        gradient::draw_the_box(0, 0, 4, 4, gray, GRADIENT_DOWN);
        gradient::draw_the_box(0, 0, 3, 9, FL_RED, GRADIENT_DOWN);
        gradient::draw_gradient(0, 0, 0, 5, GRADIENT_MARBLE);
        gradient::draw_gradient(0, 0, 5, -1, GRADIENT_DOWN);
    });
    EXPECT_TRUE(none.Blank());
    // A box far larger than any field kept: only the visible part is made.
    const int big = 400000;
    Drawn huge(30, 20, [&] {
        fl_push_clip(0, 0, 30, 20);
        // The field starts 200000 pixels left of the drawable, so column x shows field column
        // 200000 + x, and left divides that by 400000: 0.5 at x = 0.
        gradient::draw_gradient(-big / 2, 0, big, 20, GRADIENT_LEFT);
        fl_pop_clip();
    });
    const Rgb c1(gray), c2(FL_WHITE);
    EXPECT_EQ(huge.At(0, 0), P(BlendColor(c1, c2, 0.5)));
    EXPECT_EQ(huge.At(29, 19), P(BlendColor(c1, c2, (big / 2 + 29.0) / big)));
    Normal();
}

TEST(GradientScheme, FieldsAreKeptPerStyle) {
    REQUIRE_DISPLAY();
    GradientScheme* scheme = NewGradient();
    const Fl_Color gray = GetColor("Gray");
    scheme->Set("type", "random");
    Drawn first(20, 20, [&] { gradient::draw_gradient(0, 0, 20, 20, GRADIENT_RANDOM); });
    // A fresh random field would differ, so equal pixels show that the second drawing reused the
    // first field.
    Drawn again(20, 20, [&] { gradient::draw_gradient(0, 0, 20, 20, GRADIENT_RANDOM); });
    for (int k = 0; k < 20; ++k) EXPECT_EQ(first.At(k, k), again.At(k, k));
    // A new secondary colour makes a new field.
    scheme->Set("s", "black");
    Drawn dark(20, 20, [&] { fl_draw_box(FL_FLAT_BOX, 0, 0, 20, 20, gray); });
    int below = 0;
    // Towards black each blend is at most the grey; a field kept from the white secondary would
    // have no pixel below it.
    for (int k = 0; k < 20; ++k) below += dark.At(k, k)[0] < Rgb(gray).red;
    EXPECT_GT(below, 10);
    Normal();
    SetGradientRendition(GetColor("gray"), GetColor("white"), 2, GRADIENT_DOWN, 0, 0.0);
}

}  // namespace
}  // namespace brennic
