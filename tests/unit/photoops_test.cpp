// The photo's operations on small known pictures: row access, sub-images,
// magnify, transpose, rotate, tiling, gradients, background colouring,
// brighten, fade and the filters; and every operation on photos without
// pixels or with size fields that disagree with the buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "images/imagefile.h"
#include "images/photo.h"
#include "tests/unit/phototest.h"

namespace brennic {
namespace {

using phototest::All;
using phototest::At;
using phototest::BlockAt;
using phototest::Mark;
using phototest::P;
using phototest::Paint;
using phototest::PaintMarks;
using phototest::Pixel;

const Pixel kOutside = {160, 0, 0};

Rgb Flat(int, int) { return Rgb(100, 100, 100); }

// Pixels of an RGB block the caller owns (released here).
std::vector<Pixel> Take(unsigned char* block, int w, int h) {
    std::vector<Pixel> pixels;
    if (!block) return pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.push_back(BlockAt(block, w, x, y));
    free(block);
    return pixels;
}

// Lowers the image limit for one test.
struct PixelLimit {
    explicit PixelLimit(int64_t pixels) { imgfile::SetPixelLimit(pixels); }
    ~PixelLimit() { imgfile::SetPixelLimit(imgfile::kMaxPixels); }
};

// The filter table is process-wide: tests that write it put it back.
class PhotoFilter : public ::testing::Test {
protected:
    void TearDown() override { Fl_Photo::ResetFilterTable(); }
};

// ---------------------------------------------------------------------------
// Rows.

TEST(PhotoRows, ReadWrapsAlongTheRow) {
    Fl_Photo p(nullptr, 1, 0);
    PaintMarks(p, 10, 3);
    unsigned char row[25 * 3];
    ASSERT_EQ(p.GetPixels(8, 0, row, 25), 25);
    std::vector<int> columns = {8, 9};
    for (int k = 0; k < 2; ++k)
        for (int c = 0; c < 10; ++c) columns.push_back(c);
    columns.insert(columns.end(), {0, 1, 2});
    for (int k = 0; k < 25; ++k) EXPECT_EQ(BlockAt(row, 25, k, 0), P(Mark(columns[k], 0))) << k;

    ASSERT_EQ(p.GetPixels(-3, -2, row, 1), 1);
    EXPECT_EQ(BlockAt(row, 1, 0, 0), P(Mark(3, 2)));
    ASSERT_EQ(p.GetPixels(-1, 4, row, 2), 2);  // column 1, row 1
    EXPECT_EQ(BlockAt(row, 2, 0, 0), P(Mark(1, 1)));
    EXPECT_EQ(BlockAt(row, 2, 1, 0), P(Mark(2, 1)));
    EXPECT_EQ(p.GetPixels(0, 0, row, 0), 0);
    EXPECT_EQ(p.GetPixels(0, 0, row, -5), 0);
    Fl_Photo empty(nullptr, 1, 0);
    EXPECT_EQ(empty.GetPixels(0, 0, row, 3), 0);
    empty.SetWidth(10);
    empty.SetHeight(10);
    EXPECT_EQ(empty.GetPixels(-4, 7, row, 3), 0);
}

TEST(PhotoRows, WriteWrapsAlongTheRow) {
    Fl_Photo p(nullptr, 1, 1);
    PaintMarks(p, 10, 3);
    p.SetScaledImage(p.ScaleImage(4, 4), 4, 4);
    unsigned char src[13 * 3];
    for (int k = 0; k < 13; ++k) {
        src[3 * k] = static_cast<unsigned char>(k);
        src[3 * k + 1] = 77;
        src[3 * k + 2] = 1;
    }
    ASSERT_EQ(p.SetPixels(8, -1, src, 13), 13);  // row 1, columns 8, 9, 0..9, 0
    // Columns 8, 9 and 0 are written twice; the last piece stays.
    EXPECT_EQ(At(p, 8, 1), (Pixel{10, 77, 1}));
    EXPECT_EQ(At(p, 9, 1), (Pixel{11, 77, 1}));
    EXPECT_EQ(At(p, 0, 1), (Pixel{12, 77, 1}));
    EXPECT_EQ(At(p, 7, 1), (Pixel{9, 77, 1}));
    EXPECT_EQ(At(p, 0, 0), P(Mark(0, 0)));
    EXPECT_EQ(At(p, 0, 2), P(Mark(0, 2)));
    EXPECT_EQ(p.GetScaledData(), nullptr);

    p.SetPixel(-1, 5, Rgb(5, 6, 7));  // column 1, row 2
    EXPECT_EQ(At(p, 1, 2), (Pixel{5, 6, 7}));
    p.SetPixel(23, -3, Rgb(1, 1, 1));  // column 3, row 0
    EXPECT_EQ(At(p, 3, 0), (Pixel{1, 1, 1}));
    Fl_Photo empty(nullptr, 1, 0);
    empty.SetPixel(0, 0, Rgb(1, 2, 3));
    EXPECT_EQ(empty.SetPixels(0, 0, src, 2), 0);
}

// Rows of a photo whose fields disagree with its buffer: pixels the buffer
// does not hold read as outside and are not written.
TEST(PhotoRows, SizeFieldsBeyondTheBuffer) {
    Fl_Photo p(nullptr, 1, 0);
    PaintMarks(p, 4, 3);
    p.SetWidth(8);
    unsigned char row[8 * 3];
    ASSERT_EQ(p.GetPixels(0, 1, row, 8), 8);
    EXPECT_EQ(BlockAt(row, 8, 0, 0), P(Mark(0, 2)));  // bytes 24.. of the 4-wide picture
    EXPECT_EQ(BlockAt(row, 8, 4, 0), kOutside);
    ASSERT_EQ(p.GetPixels(0, 2, row, 8), 8);
    EXPECT_EQ(BlockAt(row, 8, 0, 0), kOutside);
    memset(row, 9, sizeof row);
    EXPECT_EQ(p.SetPixels(0, 2, row, 8), 8);
    p.SetWidth(4);
    EXPECT_EQ(All(p)[11], P(Mark(3, 2)));
}

TEST(PhotoRows, SubImagesFold) {
    Fl_Photo p(nullptr, 1, 0);
    PaintMarks(p, 4, 3);
    std::vector<Pixel> sub = Take(p.ExtractSubImage(2, 1, 4, 3), 4, 3);
    ASSERT_EQ(sub.size(), 12u);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(sub[r * 4 + c], P(Mark((2 + c) % 4, (1 + r) % 3))) << c << "," << r;
    std::vector<Pixel> left = Take(p.ExtractSubImage(-2, 0, 2, 1), 2, 1);
    EXPECT_EQ(left[0], P(Mark(2, 0)));
    EXPECT_EQ(left[1], P(Mark(1, 0)));
    EXPECT_EQ(p.ExtractSubImage(0, 0, 0, 2), nullptr);
    EXPECT_EQ(p.ExtractSubImage(0, 0, 2, -1), nullptr);
    Fl_Photo empty(nullptr, 1, 0);
    EXPECT_EQ(empty.ExtractSubImage(0, 0, 2, 2), nullptr);
}

// ---------------------------------------------------------------------------
// Geometry.

TEST(PhotoGeometry, MagnifyDoublesEveryPixel) {
    Fl_Photo p(nullptr, 1, 0);
    PaintMarks(p, 3, 2);
    unsigned char* installed = p.MagnifyImage(1, 0, 2, 2);
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed, p.GetData());
    ASSERT_EQ(p.GetWidth(), 4);
    ASSERT_EQ(p.GetHeight(), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(At(p, x, y), P(Mark(1 + x / 2, y / 2))) << x << "," << y;

    // Windows that do not lie inside the picture change nothing.
    Fl_Photo q(nullptr, 1, 0);
    PaintMarks(q, 3, 2);
    const unsigned char* before = q.GetData();
    struct Window {
        int x, y, w, h;
    };
    for (Window w : {Window{2, 0, 2, 2}, Window{-1, 0, 1, 1}, Window{0, 1, 3, 2}, Window{0, 0, 0, 1},
                     Window{0, 0, 1, -1}, Window{0, -1, 1, 1}}) {
        EXPECT_EQ(q.MagnifyImage(w.x, w.y, w.w, w.h), nullptr) << w.x << "," << w.y << " " << w.w << "x" << w.h;
        EXPECT_EQ(q.GetData(), before);
        EXPECT_EQ(q.GetWidth(), 3);
    }
    // Over the image limit nothing is installed.
    PixelLimit limit(20);
    EXPECT_EQ(q.MagnifyImage(0, 0, 3, 2), nullptr);
    EXPECT_EQ(q.GetData(), before);
}

TEST(PhotoGeometry, TransposeTurnsCounterClockwise) {
    // Rows (a b c) and (d e f) become (c f), (b e), (a d).
    Fl_Photo p(nullptr, 1, 0);
    const Rgb letters[2][3] = {{Rgb('a'), Rgb('b'), Rgb('c')}, {Rgb('d'), Rgb('e'), Rgb('f')}};
    Paint(p, 3, 2, [&](int x, int y) { return letters[y][x]; });
    std::vector<Pixel> original = All(p);
    unsigned char* installed = p.TransposeImage();
    ASSERT_EQ(installed, p.GetData());
    ASSERT_EQ(p.GetWidth(), 2);
    ASSERT_EQ(p.GetHeight(), 3);
    const char expected[3][2] = {{'c', 'f'}, {'b', 'e'}, {'a', 'd'}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(At(p, x, y), P(Rgb(expected[y][x]))) << x << "," << y;
    EXPECT_EQ(p.IsTransposed(), 1);
    for (int k = 0; k < 3; ++k) p.TransposeImage();
    EXPECT_EQ(p.GetWidth(), 3);
    EXPECT_EQ(All(p), original);
    EXPECT_EQ(p.IsTransposed(), 0);
    Fl_Photo empty(nullptr, 1, 0);
    EXPECT_EQ(empty.TransposeImage(), nullptr);
    EXPECT_EQ(empty.IsTransposed(), 0);
}

TEST(PhotoGeometry, RotateQuarterTurnsClockwise) {
    Fl_Photo p(nullptr, 1, 0);
    PaintMarks(p, 30, 20);
    p.RotateImage(90, 1, 1);
    ASSERT_EQ(p.GetWidth(), 20);
    ASSERT_EQ(p.GetHeight(), 30);
    EXPECT_FLOAT_EQ(p.RotationAngle(), -90.0f * 0.0174532925f);
    // Clockwise: the old left column becomes the top row, read from the
    // bottom: new (x, y) is old (y, 19 - x).
    int mismatches = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 20; ++x) mismatches += At(p, x, y) != P(Mark(y, 19 - x));
    EXPECT_EQ(mismatches, 0);

    Fl_Photo q(nullptr, 1, 0);
    PaintMarks(q, 30, 20);
    q.RotateImage(-90, 1, 1);  // counter-clockwise
    ASSERT_EQ(q.GetWidth(), 20);
    mismatches = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 20; ++x) mismatches += At(q, x, y) != P(Mark(29 - y, x));
    EXPECT_EQ(mismatches, 0);

    Fl_Photo h(nullptr, 1, 0);
    PaintMarks(h, 30, 20);
    h.RotateImage(540, 1, 1);  // 180: the sides stay
    ASSERT_EQ(h.GetWidth(), 30);
    ASSERT_EQ(h.GetHeight(), 20);
    mismatches = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) mismatches += At(h, x, y) != P(Mark(29 - x, 19 - y));
    EXPECT_EQ(mismatches, 0);
}

TEST(PhotoGeometry, RotateByZeroGivesTheDiagonalSquare) {
    Fl_Photo p(nullptr, 1, 0);
    PaintMarks(p, 30, 40);
    p.RotateImage(0, 1, 1);
    ASSERT_EQ(p.GetWidth(), 50);
    ASSERT_EQ(p.GetHeight(), 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            bool inside = x >= 10 && x < 40 && y >= 5 && y < 45;
            EXPECT_EQ(At(p, x, y), inside ? P(Mark(x - 10, y - 5)) : kOutside) << x << "," << y;
        }
}

TEST(PhotoGeometry, RotatedSquaresKeepTheirSize) {
    Fl_Photo p(nullptr, 1, 0);
    PaintMarks(p, 30, 20);
    p.RotateImage(30, 1, 1);
    ASSERT_EQ(p.GetWidth(), 36);  // trunc(sqrt(1300) + 0.5)
    ASSERT_EQ(p.GetHeight(), 36);
    EXPECT_EQ(At(p, 0, 0), kOutside);  // an uncovered corner
    EXPECT_EQ(At(p, 18, 18), P(Mark(15, 10)));
    p.RotateImage(30, 1, 1);
    EXPECT_EQ(p.GetWidth(), 36);
    EXPECT_EQ(p.GetHeight(), 36);
    // Scale factors stretch the source coordinates: with 2, the picture
    // shrinks to half around the centre.
    Fl_Photo s(nullptr, 1, 0);
    PaintMarks(s, 20, 20);
    s.RotateImage(0, 2, 2);
    ASSERT_EQ(s.GetWidth(), 28);
    EXPECT_EQ(At(s, 14, 14), P(Mark(11, 11)));  // centre 0.5 from the middle: 10 + 1
    EXPECT_EQ(At(s, 15, 14), P(Mark(13, 11)));
    EXPECT_EQ(At(s, 1, 14), kOutside);
}

TEST(PhotoGeometry, RotateGrowthStopsAtTheLimit) {
    PixelLimit limit(10000);
    Fl_Photo p(nullptr, 1, 0);
    Paint(p, 40, 40, phototest::Mark);
    std::vector<int> sides;
    for (int k = 0; k < 5; ++k) {
        p.RotateImage(360, 1, 1);
        sides.push_back(p.GetWidth());
    }
    EXPECT_EQ(sides, (std::vector<int>{57, 81, 81, 81, 81}));
}

TEST(PhotoGeometry, NonFiniteRotationsChangeNothing) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float degrees, xs, ys;
    };
    for (Case c : {Case{nan, 1, 1}, Case{inf, 1, 1}, Case{-inf, 1, 1}, Case{45, nan, 1}, Case{45, 1, inf}}) {
        Fl_Photo p(nullptr, 1, 0);
        PaintMarks(p, 5, 3);
        const unsigned char* before = p.GetData();
        p.RotateImage(c.degrees, c.xs, c.ys);
        EXPECT_EQ(p.GetData(), before);
        EXPECT_EQ(p.GetWidth(), 5);
        EXPECT_EQ(p.RotationAngle(), 0.0f);
    }
    // Huge finite scales only reach outside the picture.
    Fl_Photo p(nullptr, 1, 0);
    PaintMarks(p, 5, 3);
    p.RotateImage(45, 3e38f, -3e38f);
    EXPECT_EQ(p.GetWidth(), 6);
    EXPECT_EQ(At(p, 0, 0), kOutside);
}

TEST(PhotoGeometry, TilesCentreTheWholeCopies) {
    Fl_Photo p(nullptr, 1, 0);
    PaintMarks(p, 100, 40);
    unsigned char* tiles = p.TileImage(250, 100);
    ASSERT_NE(tiles, nullptr);
    // Offsets 25 across and 10 down.
    EXPECT_EQ(BlockAt(tiles, 250, 25, 10), P(Mark(0, 0)));
    EXPECT_EQ(BlockAt(tiles, 250, 0, 0), P(Mark(75, 30)));
    EXPECT_EQ(BlockAt(tiles, 250, 249, 99), P(Mark(24, 9)));
    int mismatches = 0;
    for (int i = 0; i < 100; ++i)
        for (int j = 0; j < 250; ++j)
            mismatches += BlockAt(tiles, 250, j, i) != P(Mark((100 + j - 25) % 100, (40 + i - 10) % 40));
    EXPECT_EQ(mismatches, 0);
    free(tiles);
    // No whole copy fits: the picture starts at the edge and is cut off.
    std::vector<Pixel> small = Take(p.TileImage(50, 20), 50, 20);
    ASSERT_EQ(small.size(), 1000u);
    EXPECT_EQ(small[0], P(Mark(0, 0)));
    EXPECT_EQ(small[19 * 50 + 49], P(Mark(49, 19)));
    EXPECT_EQ(p.TileImage(0, 10), nullptr);
    EXPECT_EQ(p.TileImage(10, -1), nullptr);
    Fl_Photo empty(nullptr, 1, 0);
    EXPECT_EQ(empty.TileImage(10, 10), nullptr);
}

// ---------------------------------------------------------------------------
// Colours.

TEST(PhotoColours, TwoColourGradient) {
    Fl_Photo p(nullptr, 1, 0);
    const Rgb c1(200, 100, 0), c2(0, 100, 200);
    std::vector<Pixel> one = Take(p.Gradient(c1, c2, 5, 1), 5, 1);
    ASSERT_EQ(one.size(), 5u);
    for (const Pixel& px : one) EXPECT_EQ(px, P(c2));
    std::vector<Pixel> four = Take(p.Gradient(c1, c2, 2, 4), 2, 4);
    EXPECT_EQ(four[0], P(c2));
    EXPECT_EQ(four[2], (Pixel{50, 100, 150}));  // t = 0.25
    EXPECT_EQ(four[4], (Pixel{100, 100, 100}));
    EXPECT_EQ(four[7], (Pixel{150, 100, 50}));  // the last row, nearly c1
    EXPECT_EQ(p.Gradient(c1, c2, 0, 4), nullptr);
    EXPECT_EQ(p.Gradient(c1, c2, 4, -4), nullptr);
}

TEST(PhotoColours, FourColourGradient) {
    Fl_Photo p(nullptr, 1, 0);
    const Rgb black(0, 0, 0), red(255, 0, 0);
    const int w = 20, h = 10;
    // Each colour weighs least near its own point: c2 (top left) has no
    // weight at the top-left pixel.
    std::vector<Pixel> c2 = Take(p.Gradient(black, red, black, black, w, h), w, h);
    EXPECT_EQ(c2[0], (Pixel{0, 0, 0}));
    EXPECT_GT(c2[(h - 1) * w + w - 1][0], 0);
    // c1 (bottom left) grows toward the top right.
    std::vector<Pixel> c1 = Take(p.Gradient(red, black, black, black, w, h), w, h);
    EXPECT_LT(c1[(h - 1) * w][0], c1[w - 1][0]);
    // Four equal colours give that colour, less what the truncation of the
    // four products takes.
    std::vector<Pixel> same = Take(p.Gradient(Rgb(90, 150, 210), Rgb(90, 150, 210), Rgb(90, 150, 210),
                                              Rgb(90, 150, 210), w, h),
                                   w, h);
    for (const Pixel& px : same) {
        EXPECT_GE(px[0], 87);
        EXPECT_LE(px[0], 90);
        EXPECT_GE(px[2], 207);
    }
    EXPECT_EQ(p.Gradient(red, red, red, red, -1, 3), nullptr);
}

TEST(PhotoColours, BackgroundColouring) {
    Fl_Photo p(nullptr, 1, 0);
    Paint(p, 3, 1, [](int x, int) { return x == 1 ? Rgb(1, 2, 4) : Rgb(1, 2, 3); });
    std::vector<Pixel> out = Take(p.ColorBackground(Rgb(9, 9, 9), Rgb(1, 2, 3)), 3, 1);
    EXPECT_EQ(out, (std::vector<Pixel>{{9, 9, 9}, {1, 2, 4}, {9, 9, 9}}));
    EXPECT_EQ(At(p, 0, 0), (Pixel{1, 2, 3}));  // the photo keeps its pixels
    Fl_Photo empty(nullptr, 1, 0);
    EXPECT_EQ(empty.ColorBackground(Rgb(1, 1, 1), Rgb(2, 2, 2)), nullptr);
}

TEST(PhotoColours, BrightenAndFade) {
    struct Case {
        bool fade;
        float f;
        Pixel in, out;
    };
    const Case cases[] = {
        {false, 0.5f, {90, 60, 30}, {60, 30, 0}},     // mean 60: a positive factor darkens by 30
        {false, -1.0f, {90, 60, 30}, {150, 120, 90}},  // a negative one brightens
        {false, -0.25f, {1, 2, 3}, {1, 2, 3}},        // mean 2 x 0.25 = 0.5: truncated back
        {false, 10.0f, {90, 60, 30}, {0, 0, 0}},
        {false, -10.0f, {90, 60, 30}, {255, 255, 255}},
        {true, 0.5f, {100, 200, 10}, {150, 255, 15}},
        {true, -0.5f, {100, 201, 11}, {50, 100, 5}},
        {true, -1.0f, {100, 200, 10}, {0, 0, 0}},
        {true, -3.0f, {100, 200, 10}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Fl_Photo p(nullptr, 1, 1);
        Paint(p, 2, 2, [&](int, int) { return Rgb(c.in[0], c.in[1], c.in[2]); });
        p.SetDisabledImage(p.MakeDisabledImage(), 2, 2);
        unsigned char* out = c.fade ? p.FadeImage(c.f) : p.BrightenImage(c.f);
        ASSERT_EQ(out, p.GetData());
        EXPECT_EQ(At(p, 1, 1), c.out) << (c.fade ? "fade " : "brighten ") << c.f;
        EXPECT_EQ(p.GetDisabledData(), nullptr);
        EXPECT_EQ(p.HasImage(), 1);
    }
    // A factor that is not a number gives black, not undefined bytes.
    Fl_Photo p(nullptr, 1, 0);
    PaintMarks(p, 2, 2);
    ASSERT_NE(p.BrightenImage(std::numeric_limits<float>::quiet_NaN()), nullptr);
    EXPECT_EQ(At(p, 1, 1), (Pixel{0, 0, 0}));
    Fl_Photo empty(nullptr, 1, 0);
    EXPECT_EQ(empty.BrightenImage(0.5f), nullptr);
    EXPECT_EQ(empty.FadeImage(0.5f), nullptr);
}

// ---------------------------------------------------------------------------
// Filters.

TEST_F(PhotoFilter, TheTableAsItStarts) {
    const float edge[10] = {0, -1, 0, -1, 4, -1, 0, -1, 0, 1};
    const float brighten[10] = {0.2f, 0.5f, 0.2f, 0.5f, 2, 0.5f, 0.2f, 0.5f, 0.2f, 4};
    for (int k = 0; k < 10; ++k) {
        EXPECT_FLOAT_EQ(Fl_Photo::FilterRow(4)[k], edge[k]);
        EXPECT_FLOAT_EQ(Fl_Photo::FilterRow(9)[k], brighten[k]);
    }
    EXPECT_FLOAT_EQ(Fl_Photo::FilterRow(0)[9], 9);
    EXPECT_FLOAT_EQ(Fl_Photo::FilterRow(7)[9], 8);
    EXPECT_FLOAT_EQ(Fl_Photo::FilterRow(8)[9], 3);
    EXPECT_EQ(Fl_Photo::FilterRow(-1), nullptr);
    EXPECT_EQ(Fl_Photo::FilterRow(11), nullptr);
}

TEST_F(PhotoFilter, UnityEdgeAndBox) {
    Fl_Photo p(nullptr, 1, 0);
    PaintMarks(p, 6, 5);
    std::vector<Pixel> before = All(p);
    ASSERT_EQ(p.FilterImage(6, nullptr, 0), 0);
    EXPECT_EQ(All(p), before);

    // Edge weights sum to 0 and divide by 1: a flat picture goes black
    // inside, the border stays.
    Fl_Photo flat(nullptr, 1, 0);
    Paint(flat, 5, 4, Flat);
    ASSERT_EQ(flat.FilterImage(4, nullptr, 0), 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            bool border = x == 0 || y == 0 || x == 4 || y == 3;
            EXPECT_EQ(At(flat, x, y), border ? (Pixel{100, 100, 100}) : (Pixel{0, 0, 0})) << x << "," << y;
        }

    // Box: the eight neighbours over 8.
    Fl_Photo spot(nullptr, 1, 0);
    Paint(spot, 3, 3, [](int x, int y) { return x == 1 && y == 1 ? Rgb(0, 0, 0) : Rgb(80, 16, 240); });
    ASSERT_EQ(spot.FilterImage(7, nullptr, 0), 0);
    EXPECT_EQ(At(spot, 1, 1), (Pixel{80, 16, 240}));

    // Sharpen clamps at both ends.
    Fl_Photo sharp(nullptr, 1, 0);
    Paint(sharp, 3, 3, [](int x, int y) { return x == 1 && y == 1 ? Rgb(200, 10, 0) : Rgb(20, 100, 0); });
    ASSERT_EQ(sharp.FilterImage(2, nullptr, 0), 0);
    EXPECT_EQ(At(sharp, 1, 1), (Pixel{255, 0, 0}));

    // Pictures one pixel wide or high are all border.
    Fl_Photo line(nullptr, 1, 0);
    PaintMarks(line, 7, 1);
    before = All(line);
    ASSERT_EQ(line.FilterImage(4, nullptr, 0), 0);
    EXPECT_EQ(All(line), before);
}

TEST_F(PhotoFilter, UserWeightsStayInTheTable) {
    Fl_Photo p(nullptr, 1, 0);
    Paint(p, 3, 3, Flat);
    const float zero[9] = {1, 0, 0, 0, -2, 0, 0, 0, 1};
    EXPECT_EQ(p.FilterImage(10, zero, 0), -1);
    for (int k = 0; k < 9; ++k) EXPECT_FLOAT_EQ(Fl_Photo::FilterRow(10)[k], zero[k]);
    EXPECT_FLOAT_EQ(Fl_Photo::FilterRow(10)[9], 0);
    EXPECT_EQ(p.FilterImage(10, nullptr, 0), -1);  // the stored row still sums to 0

    // Weights summing to 2 divide by 2; the row keeps them for later calls.
    const float two[9] = {0, 0, 0, 0, 2, 0, 0, 0, 0};
    ASSERT_EQ(p.FilterImage(0, two, 0), 0);
    EXPECT_FLOAT_EQ(Fl_Photo::FilterRow(0)[9], 2);
    EXPECT_EQ(At(p, 1, 1), (Pixel{100, 100, 100}));
    ASSERT_EQ(p.FilterImage(0, nullptr, 0), 0);

    // A divisor of exactly 1e-6 passes; below it does not.
    const float tiny[9] = {0, 0, 0, 0, 1e-6f, 0, 0, 0, 0};
    EXPECT_EQ(p.FilterImage(10, tiny, 0), 0);
    const float tinier[9] = {0, 0, 0, 0, 9e-7f, 0, 0, 0, 0};
    EXPECT_EQ(p.FilterImage(10, tinier, 0), -1);
    const float infinite[9] = {0, 0, 0, 0, std::numeric_limits<float>::infinity(), 0, 0, 0, 0};
    EXPECT_EQ(p.FilterImage(10, infinite, 0), -1);
}

TEST_F(PhotoFilter, RefusedCalls) {
    Fl_Photo p(nullptr, 1, 0);
    Paint(p, 3, 3, Flat);
    const float weights[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (int index : {-1, -2, 11, 1000}) EXPECT_EQ(p.FilterImage(index, weights, 0), -1) << index;
    EXPECT_FLOAT_EQ(Fl_Photo::FilterRow(10)[0], 0);
    // Without pixels nothing is computed and the weights are not stored.
    Fl_Photo empty(nullptr, 1, 0);
    EXPECT_EQ(empty.FilterImage(10, weights, 0), -1);
    EXPECT_FLOAT_EQ(Fl_Photo::FilterRow(10)[0], 0);
}

TEST_F(PhotoFilter, NoiseLowersTheWeightsReproducibly) {
    auto run = [](float noise) {
        Fl_Photo p(nullptr, 1, 0);
        Paint(p, 12, 12, Flat);
        Fl_Photo::SeedFilterNoise(7);
        EXPECT_EQ(p.FilterImage(6, nullptr, noise), 0);
        return All(p);
    };
    std::vector<Pixel> once = run(0.05f);
    EXPECT_EQ(run(0.05f), once);
    int sum = 0, count = 0;
    for (int y = 1; y < 11; ++y)
        for (int x = 1; x < 11; ++x) {
            const Pixel& px = once[y * 12 + x];
            EXPECT_LE(px[0], 100);
            EXPECT_GT(px[0], 40);
            sum += px[0];
            ++count;
        }
    // Each weight loses noise / 2 on average: 1 - 9 x 0.025 = 0.775.
    EXPECT_NEAR(sum / count, 77, 6);
    EXPECT_EQ(once[0], (Pixel{100, 100, 100}));
    EXPECT_EQ(run(0), std::vector<Pixel>(144, Pixel{100, 100, 100}));
}

// ---------------------------------------------------------------------------
// Photos without pixels, and size fields that disagree with the buffer.

TEST(PhotoOperations, NothingWithoutPixels) {
    for (int size : {0, -3, 5}) {
        Fl_Photo p(nullptr, 1, 0);
        p.SetWidth(size);
        p.SetHeight(size);
        unsigned char buffer[30];
        EXPECT_EQ(p.GetPixels(1, 1, buffer, 10), 0);
        EXPECT_EQ(p.SetPixels(1, 1, buffer, 10), 0);
        p.SetPixel(3, 3, Rgb(1, 2, 3));
        EXPECT_EQ(p.ExtractSubImage(0, 0, 2, 2), nullptr);
        EXPECT_EQ(p.MagnifyImage(0, 0, 1, 1), nullptr);
        EXPECT_EQ(p.TransposeImage(), nullptr);
        p.RotateImage(45, 1, 1);
        EXPECT_EQ(p.TileImage(10, 10), nullptr);
        EXPECT_EQ(p.ColorBackground(Rgb(1, 1, 1), Rgb(2, 2, 2)), nullptr);
        EXPECT_EQ(p.BrightenImage(0.5f), nullptr);
        EXPECT_EQ(p.FadeImage(0.5f), nullptr);
        EXPECT_EQ(p.FilterImage(0, nullptr, 0), -1);
        EXPECT_EQ(p.ScaleImage(5, 5), nullptr);
        EXPECT_EQ(p.MakeDisabledImage(), nullptr);
        EXPECT_EQ(p.GetData(), nullptr);
        EXPECT_EQ(p.GetWidth(), size);
    }
}

TEST(PhotoOperations, SizeFieldsBeyondTheBuffer) {
    Fl_Photo p(nullptr, 1, 0);
    PaintMarks(p, 4, 3);
    p.SetWidth(50);
    p.SetHeight(50);
    // Each operation sees a 50 x 50 picture whose missing pixels are outside.
    std::vector<Pixel> tiles = Take(p.TileImage(60, 60), 60, 60);
    ASSERT_EQ(tiles.size(), 3600u);
    EXPECT_EQ(tiles[5 * 60 + 5 + 1], P(Mark(1, 0)));
    std::vector<Pixel> sub = Take(p.ExtractSubImage(40, 40, 20, 20), 20, 20);
    EXPECT_EQ(sub[19 * 20 + 19], kOutside);
    unsigned char* scaled = p.ScaleImage(30, 30);
    ASSERT_NE(scaled, nullptr);
    free(scaled);
    EXPECT_EQ(p.FilterImage(6, nullptr, 0), 0);
    EXPECT_EQ(p.DataBytes(), 50u * 50 * 3);  // the operation installed a whole picture
    EXPECT_EQ(At(p, 20, 20), kOutside);

    Fl_Photo q(nullptr, 1, 0);
    PaintMarks(q, 4, 3);
    q.SetWidth(50);
    q.SetHeight(50);
    ASSERT_NE(q.BrightenImage(0), nullptr);
    EXPECT_EQ(At(q, 1, 0), P(Mark(1, 0)));
    EXPECT_EQ(At(q, 0, 1), kOutside);

    Fl_Photo r(nullptr, 1, 0);
    PaintMarks(r, 4, 3);
    r.SetDepth(1);
    r.RotateImage(90, 1, 1);
    EXPECT_EQ(r.GetWidth(), 3);
    ASSERT_NE(r.TransposeImage(), nullptr);
    ASSERT_NE(r.MagnifyImage(0, 0, 4, 3), nullptr);
    EXPECT_EQ(r.GetWidth(), 8);
}

// Buffers an operation installed, handed back to the setter, stay the
// photo's own.
TEST(PhotoOperations, InstalledBuffersGivenBack) {
    Fl_Photo p(nullptr, 1, 0);
    PaintMarks(p, 3, 2);
    p.SetImage(p.TransposeImage(), 2, 3);
    p.SetImage(p.MagnifyImage(0, 0, 2, 3), 4, 6);
    p.SetImage(p.BrightenImage(0), 4, 6);
    p.SetGeneratedImage(p.FadeImage(0), 4, 6);
    ASSERT_EQ(p.GetWidth(), 4);
    ASSERT_EQ(p.GetHeight(), 6);
    EXPECT_EQ(At(p, 3, 5), P(Mark(0, 1)));
    // A tiled copy installed with its size becomes the picture.
    unsigned char* tiles = p.TileImage(9, 7);
    p.SetImage(tiles, 9, 7);
    EXPECT_EQ(p.GetData(), tiles);
    EXPECT_EQ(p.GetWidth(), 9);
}

}  // namespace
}  // namespace brennic
