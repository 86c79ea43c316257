// The photo: its states and file name, loading every file type (through the
// libraries and the image-file library), bad files, safe mode, pixel access,
// the greyed and scaled copies, and what it draws (read back from an
// offscreen drawable).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/brennic.h"
#include "events/values.h"
#include "images/imagefile.h"
#include "images/photo.h"
#include "tests/unit/imagetest.h"
#include "tests/unit/phototest.h"
#include "tests/unit/tclenv.h"

namespace brennic {
namespace {

using imgfile::test::Fixture;
using imgfile::test::ImageTest;
using imgfile::test::Scratch;
using phototest::All;
using phototest::At;
using phototest::Drawn;
using phototest::kBackground;
using phototest::Mark;
using phototest::P;
using phototest::Paint;
using phototest::PaintMarks;
using phototest::Pixel;

// Rows come first, so a pixel is base[y][x] while At takes (p, x, y). The twelve colours all
// differ, and several are pure channels, so a swapped row, column or channel order shows as a
// mismatch.
const Pixel base[3][4] = {
    {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}},
    {{0, 0, 0}, {128, 128, 128}, {255, 255, 0}, {0, 255, 255}},
    {{255, 0, 255}, {10, 20, 30}, {200, 100, 50}, {64, 64, 64}},
};

// The size checks are assertions, which leave only this function: a picture of the wrong size
// skips the pixel loop, and the calling test goes on with its next step. The text in what names
// the failing file or step.
void ExpectBase(const Fl_Photo& p, const std::string& what) {
    ASSERT_EQ(p.GetWidth(), 4) << what;
    ASSERT_EQ(p.GetHeight(), 3) << what;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(At(p, x, y), base[y][x]) << what << " " << x << "," << y;
}

// A copy of a fixture under another name in the scratch folder.
std::string CopyAs(const char* fixture, const std::string& name) {
    std::string path = Scratch(name);
    // Without overwrite_existing, copy_file throws when the target is left over from an earlier
    // run or an earlier case that used the same name.
    std::filesystem::copy_file(Fixture(fixture), path, std::filesystem::copy_options::overwrite_existing);
    return path;
}

std::string Cut(const char* fixture, size_t bytes, const std::string& name) {
    std::vector<uint8_t> all = imgfile::test::Bytes(Fixture(fixture));
    // The clamp keeps begin() + bytes inside the vector. It also covers a caller that passes size
    // - 1 for an empty fixture, where the unsigned value wraps to a huge number and is brought
    // back to 0.
    if (bytes > all.size()) bytes = all.size();
    std::string path = Scratch(name);
    imgfile::test::WriteFile(path, std::string(all.begin(), all.begin() + static_cast<long>(bytes)));
    return path;
}

// Adds nothing to ImageTest; it only gives the loading tests a suite name of their own.
class PhotoLoad : public ImageTest {};

// ---------------------------------------------------------------------------
// Construction and file names.

TEST(PhotoModel, StartsEmptyAndDirty) {
    // The arguments are the file name, the number of frames and whether a greyed copy is wanted,
    // as the second photo below shows with 3 and 1.
    Fl_Photo p(nullptr, 1, 0);
    EXPECT_STREQ(p.GetFileName(), "");
    EXPECT_EQ(p.IsDirty(), 1);
    EXPECT_EQ(p.HasImage(), 0);
    EXPECT_EQ(p.GetWidth(), 0);
    EXPECT_EQ(p.GetHeight(), 0);
    EXPECT_EQ(p.GetDepth(), 3);
    EXPECT_EQ(p.RowBytes(), 0);
    EXPECT_EQ(p.Frames(), 1);
    EXPECT_EQ(p.HasDisabledImage(), 0);
    EXPECT_EQ(p.Alignment(), static_cast<int>(GetAlignment("center")));
    EXPECT_FLOAT_EQ(p.HorizontalScale(), 1.0f);
    EXPECT_FLOAT_EQ(p.VerticalScale(), 1.0f);
    EXPECT_EQ(p.GetData(), nullptr);

    Fl_Photo named("x.gif", 3, 1);
    EXPECT_STREQ(named.GetFileName(), "x.gif");
    EXPECT_EQ(named.Frames(), 3);
    EXPECT_EQ(named.HasDisabledImage(), 1);
    EXPECT_EQ(named.HasImage(), 0);  // named but not loaded
}

TEST(PhotoModel, FileSpecifications) {
    struct Case {
        const char* text;
        const char* name;
        const char* alignment;  // null: unchanged (center)
    };
    const Case cases[] = {
        {"logo.gif,left,top", "logo.gif", "left,top"},
        {"a.GIF,right", "a.GIF", "right"},
        {"plain.png", "plain.png", nullptr},
        {nullptr, "", nullptr},
        {"", "", nullptr},
        {",,,", "", nullptr},
        {",left", "left", nullptr},          // leading separators are skipped
        {"it's.gif", "its.gif", nullptr},     // the splitter drops apostrophes
        {"\"a,b\".gif", "\"a,b\".gif", nullptr},  // one quoted element: no alignment
        {"x.gif,right,\"top\"", "x.gif", "right,\"top\""},
    };
    for (const Case& c : cases) {
        // A new photo for each case, so that the unchanged alignment is the initial center and not
        // what the previous case set.
        Fl_Photo p(nullptr, 1, 0);
        p.SetFileName(c.text);
        EXPECT_STREQ(p.GetFileName(), c.name) << (c.text ? c.text : "(null)");
        EXPECT_EQ(p.Alignment(), static_cast<int>(GetAlignment(c.alignment ? c.alignment : "center")))
            << (c.text ? c.text : "(null)");
        EXPECT_EQ(p.IsDirty(), 1);
    }
}

TEST(PhotoModel, OwnNameAsSpecification) {
    Fl_Photo p(nullptr, 1, 0);
    p.SetFileName("some/where/picture.gif,bottom");
    // The argument is the pointer the photo itself handed out, so SetFileName has to be done
    // reading it before it replaces the stored name. The name now has no alignment part, which is
    // why bottom from the first call stays.
    p.SetFileName(p.GetFileName());
    EXPECT_STREQ(p.GetFileName(), "some/where/picture.gif");
    EXPECT_EQ(p.Alignment(), static_cast<int>(GetAlignment("bottom")));
}

TEST(PhotoModel, SavingAlwaysFails) {
    Fl_Photo p(nullptr, 1, 0);
    // The photo gets pixels first, so the refusal cannot be put down to an empty picture. The
    // access check then shows that no file was created either.
    PaintMarks(p, 2, 2);
    std::string path = Scratch("never.gif");
    EXPECT_EQ(p.SaveImage(path.c_str(), 8), 0);
    EXPECT_NE(access(path.c_str(), F_OK), 0);
}

TEST(PhotoModel, GeneratedPictureCountsAsImageUntilNamed) {
    Fl_Photo p(nullptr, 1, 0);
    // Depth 1 is set before the pixels on purpose: installing a picture puts the depth back to 3.
    // Giving the photo a name afterwards turns HasImage off, since the pixels held did not come
    // from that file.
    p.SetDepth(1);
    PaintMarks(p, 3, 2);
    EXPECT_EQ(p.HasImage(), 1);
    EXPECT_EQ(p.GetDepth(), 3);
    p.SetFileName("other.gif");
    EXPECT_EQ(p.HasImage(), 0);
}

// ---------------------------------------------------------------------------
// Loading.

// Every route: each name loads, shows the extension in lower case, and holds
// exactly what the image-file library gives for that name.
TEST_F(PhotoLoad, EveryTypeAndAbbreviation) {
    struct Case {
        const char* fixture;
        const char* name;
        // False does not mean unchecked: every case is compared byte for byte with the library's
        // own result, and the true ones are compared with the base table as well.
        bool base;  // the twelve colours of the base picture, exactly
    };
    const Case cases[] = {
        {"rgb.gif", "a.gif", true},    {"rgb.gif", "a.g", true},      {"rgb.gif", "a.gi", true},
        {"rgb.gif", "a.", true},       {"p4.bmp", "b.bmp", true},     {"p4.bmp", "b.b", true},
        {"p4.bmp", "b.bm", true},      {"colors.xpm", "c.xpm", false}, {"colors.xpm", "c.xp", false},
        {"rgb.png", "d.png", true},    {"rgb.png", "d.p", false},     {"rgb.png", "d.pn", false},
        {"blocks.jpg", "e.jpg", false}, {"blocks.jpg", "e.jpeg", false}, {"blocks.jpg", "e.j", false},
        {"blocks.jpg", "e.jp", false}, {"blocks.jpg", "e.jpe", false}, {"rgb.tif", "f.tif", true},
        {"rgb.tif", "f.tiff", true},   {"rgb.tif", "f.t", false},     {"rgb.tif", "f.ti", false},
        {"grey.raw", "g.raw", false},  {"grey.raw", "g.r", false},    {"grey.raw", "g.ra", false},
        {"p8.bmp", "h.BMP", false},    {"rgb.png", "i.PnG", true},
    };
    for (const Case& c : cases) {
        std::string path = CopyAs(c.fixture, c.name);
        Fl_Photo p(nullptr, 1, 0);
        p.SetWidth(4);  // the raw reader's size
        p.SetHeight(3);
        ASSERT_EQ(p.LoadAnImage(path.c_str(), 2), 1) << c.name;
        // The expected name keeps everything up to the last dot and lowers only what follows, so
        // i.PnG becomes i.png. For "a." the extension is empty and the loop adds nothing.
        std::string shown = path.substr(0, path.rfind('.') + 1);
        for (char ch : path.substr(path.rfind('.') + 1)) shown += static_cast<char>(tolower(ch));
        EXPECT_EQ(std::string(p.GetFileName()), shown) << c.name;
        EXPECT_EQ(p.HasImage(), 1);
        EXPECT_EQ(p.IsDirty(), 0);
        EXPECT_EQ(p.GetDepth(), 3) << c.name;
        EXPECT_EQ(p.RowBytes(), 3 * p.GetWidth()) << c.name;
        // The frame count comes from the load call, which replaces the 1 given to the constructor.
        EXPECT_EQ(p.Frames(), 2);

        imgfile::t_fileopts opts = {3, 4, 8, 0, 0};
        imgfile::test::Picture direct(imgfile::LoadRgbImage(path.c_str(), &opts), opts);
        ASSERT_TRUE(direct.ok) << c.name;
        ASSERT_EQ(p.GetWidth(), direct.width) << c.name;
        ASSERT_EQ(p.GetHeight(), direct.height) << c.name;
        // This has to be an assertion: with buffers of different sizes the memcmp below would read
        // past the end of the shorter one.
        ASSERT_EQ(p.DataBytes(), direct.rgb.size());
        EXPECT_EQ(memcmp(p.GetData(), direct.rgb.data(), direct.rgb.size()), 0) << c.name;
        if (c.base) ExpectBase(p, c.name);
    }
}

TEST_F(PhotoLoad, PngKindsThroughLibpng) {
    // A palette, an alpha channel and 16-bit samples must all be reduced to the same three bytes
    // per pixel, so one table serves the three files.
    for (const char* name : {"palette.png", "rgba.png", "rgb16.png"}) {
        Fl_Photo p(nullptr, 1, 0);
        ASSERT_EQ(p.LoadAnImage(Fixture(name).c_str(), 1), 1) << name;
        ExpectBase(p, name);
    }
    // Grey levels come out as three equal bytes.
    Fl_Photo grey(nullptr, 1, 0);
    ASSERT_EQ(grey.LoadAnImage(Fixture("grey.png").c_str(), 1), 1);
    const int levels[12] = {54, 182, 18, 255, 0, 128, 236, 200, 72, 18, 117, 64};
    // The levels are listed row by row: index 5 is column 5 % 4 = 1 of row 5 / 4 = 1, level 128.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(At(grey, i % 4, i / 4), (Pixel{levels[i], levels[i], levels[i]})) << i;
    Fl_Photo two(nullptr, 1, 0);
    ASSERT_EQ(two.LoadAnImage(Fixture("grey2.png").c_str(), 1), 1);
    EXPECT_EQ(At(two, 1, 0), (Pixel{170, 170, 170}));
    // Interlaced rows land in order: row y is (20 y, 0, 0).
    Fl_Photo rows(nullptr, 1, 0);
    ASSERT_EQ(rows.LoadAnImage(Fixture("interlaced.png").c_str(), 1), 1);
    ASSERT_EQ(rows.GetHeight(), 10);
    // Each row has a red value of its own, from 0 to 180, so a row left at its place in the
    // interlace passes is caught.
    for (int y = 0; y < 10; ++y) EXPECT_EQ(At(rows, 1, y), (Pixel{20 * y, 0, 0})) << y;
}

TEST_F(PhotoLoad, TiffRowsUpright) {
    Fl_Photo p(nullptr, 1, 0);
    ASSERT_EQ(p.LoadAnImage(Fixture("rgb.tif").c_str(), 1), 1);
    ExpectBase(p, "rgb.tif");
    // The same rows, with the file saying its first row is the bottom one.
    Fl_Photo flipped(nullptr, 1, 0);
    // The loader has to turn the rows over for this file: row 0 of the photo is compared with
    // base[2], row 2 with base[0].
    ASSERT_EQ(flipped.LoadAnImage(Fixture("bottomleft.tif").c_str(), 1), 1);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(At(flipped, x, y), base[2 - y][x]) << x << "," << y;
}

TEST_F(PhotoLoad, JpegMatchesAReferenceDecoder) {
    for (const char* name : {"blocks.jpg", "grey.jpg", "progressive.jpg"}) {
        imgfile::test::Picture reference;
        // The skip leaves the whole test at the first name that cannot be decoded, so the names
        // after it are not tried.
        if (!imgfile::test::ReferenceDecode(Fixture(name), &reference)) GTEST_SKIP() << "no reference decoder";
        Fl_Photo p(nullptr, 1, 0);
        ASSERT_EQ(p.LoadAnImage(Fixture(name).c_str(), 1), 1) << name;
        ASSERT_EQ(p.GetWidth(), reference.width);
        ASSERT_EQ(p.GetHeight(), reference.height);
        // The largest difference in one channel over the whole picture. JPEG decoders may round
        // differently, so up to 3 is accepted where the lossless types need equal bytes.
        int worst = 0;
        for (int y = 0; y < reference.height; ++y)
            for (int x = 0; x < reference.width; ++x)
                for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(At(p, x, y)[c] - reference.At(x, y)[c]));
        EXPECT_LE(worst, 3) << name;
    }
}

TEST_F(PhotoLoad, RawSizeAndDepthComeFromThePhoto) {
    Fl_Photo p(nullptr, 1, 0);
    p.SetWidth(4);
    p.SetHeight(3);
    // A raw file carries no size, so the width and height set above decide how its bytes are laid
    // out. The letters run from A: pixel (3, 2) is byte 2 x 4 + 3 = 11, which is L.
    ASSERT_EQ(p.LoadAnImage(Fixture("grey.raw").c_str(), 1), 1);
    EXPECT_EQ(At(p, 0, 0), (Pixel{'A', 'A', 'A'}));
    EXPECT_EQ(At(p, 3, 2), (Pixel{'L', 'L', 'L'}));
    // Depth 1 asks for one bit per pixel: every non-zero byte is grey 128.
    p.SetDepth(1);
    // A null name loads the stored name again. Depth 1 holds for this load only, because a
    // successful load sets the depth back to 3, as the check below shows.
    ASSERT_EQ(p.LoadAnImage(nullptr, 1), 1);
    EXPECT_EQ(At(p, 1, 1), (Pixel{128, 128, 128}));
    EXPECT_EQ(p.GetDepth(), 3);
    // Sizes that make no picture fail, whatever the file holds.
    for (auto size : {std::pair{0, 3}, std::pair{4, -3}, std::pair{1 << 30, 1 << 30}, std::pair{-1, -1}}) {
        // Each side has to be checked by itself: -1 x -1 gives a positive area of 1, and 2^30 x
        // 2^30 is 2^60, which becomes 0 if it is cut to 32 bits.
        Fl_Photo q(nullptr, 1, 0);
        q.SetWidth(size.first);
        q.SetHeight(size.second);
        EXPECT_EQ(q.LoadAnImage(Fixture("grey.raw").c_str(), 1), 0) << size.first << "x" << size.second;
        EXPECT_EQ(q.HasImage(), 0);
        EXPECT_EQ(q.GetData(), nullptr);
    }
}

TEST_F(PhotoLoad, NamesThatGiveNoImage) {
    const char* names[] = {"x.ico", "x.i", "x.xbm", "x.x", "x.xb", "noextension", "x.gifs", "x.foo"};
    for (const char* name : names) {
        // The content is a readable GIF each time, so the refusal comes from the name alone. An
        // empty extension after a dot does load, as "a." shows above, but a name with no dot does
        // not.
        std::string path = CopyAs("rgb.gif", name);
        Fl_Photo p(nullptr, 1, 0);
        EXPECT_EQ(p.LoadAnImage(path.c_str(), 1), 0) << name;
        EXPECT_STREQ(p.GetFileName(), "") << name;
        EXPECT_EQ(p.IsDirty(), 1);
        EXPECT_EQ(p.HasImage(), 0);
    }
    Fl_Photo p(nullptr, 1, 0);
    EXPECT_EQ(p.LoadAnImage(nullptr, 1), 0);                                    // no name at all
    EXPECT_EQ(p.LoadAnImage(Scratch("missing.gif").c_str(), 1), 0);             // no such file
    EXPECT_EQ(p.LoadAnImage(Scratch("missing.jpg").c_str(), 1), 0);
}

TEST_F(PhotoLoad, FailureKeepsTheOldPixels) {
    Fl_Photo p(nullptr, 1, 0);
    ASSERT_EQ(p.LoadAnImage(Fixture("rgb.gif").c_str(), 1), 1);
    // Kept to show that a failed load leaves the very same buffer in place. Only the name and
    // HasImage are cleared, so HasImage can be 0 while GetData still returns pixels.
    const unsigned char* before = p.GetData();
    EXPECT_EQ(p.LoadAnImage(Scratch("missing.png").c_str(), 1), 0);
    EXPECT_STREQ(p.GetFileName(), "");
    EXPECT_EQ(p.HasImage(), 0);
    EXPECT_EQ(p.GetData(), before);
    ExpectBase(p, "after a failed load");
}

TEST_F(PhotoLoad, BadFilesFailWithoutHarm) {
    // Files a library rejects: CMYK and text named .jpg, a PNG that is not
    // one, a cut TIFF.
    imgfile::test::WriteFile(Scratch("text.jpg"), "this is no picture\n");
    // The text starts with the full eight-byte PNG signature, so a check of the signature alone
    // lets it through and the failure has to come from reading what follows.
    imgfile::test::WriteFile(Scratch("text.png"), "\x89PNG\r\n\x1a\n but then nothing");
    std::vector<std::string> bad = {Fixture("cmyk.jpg"), Scratch("text.jpg"), Scratch("text.png"),
                                    Cut("rgb.tif", 40, "cut.tif")};
    // Every fixture cut at a few points: the load fails or gives a picture,
    // and a failure leaves the earlier picture.
    const char* fixtures[] = {"rgb.gif", "interlaced.gif", "p4.bmp", "p8.bmp", "rle8.bmp", "colors.xpm",
                              "rgb.png", "interlaced.png", "blocks.jpg", "progressive.jpg", "rgb.tif"};
    for (const char* f : fixtures) {
        size_t size = imgfile::test::Bytes(Fixture(f)).size();
        // Nothing at all, a single byte, a short start, half of the file, and all but the last
        // byte.
        for (size_t cut : {size_t(0), size_t(1), size_t(13), size / 2, size - 1}) {
            std::string ext = std::string(f).substr(std::string(f).rfind('.'));
            // The name holds the cut and the fixture's stem, as in cut13-rgb.gif, because all the
            // files are written before the first is loaded and must not replace each other. The
            // extension stays at the end, since it selects the reader.
            bad.push_back(Cut(f, cut, "cut" + std::to_string(cut) + "-" + std::string(f, strchr(f, '.')) + ext));
        }
    }
    for (const std::string& path : bad) {
        Fl_Photo p(nullptr, 1, 1);
        p.SetWidth(4);
        p.SetHeight(3);
        // Gives the photo an earlier picture with a known mark at each pixel, so that the checks
        // after a failure can tell it from anything a broken load might leave.
        PaintMarks(p, 5, 5);
        // Both results are allowed, because a decoder may accept a file that lacks only its end. A
        // success must still come with a buffer that covers the whole reported size.
        if (p.LoadAnImage(path.c_str(), 1)) {
            EXPECT_GT(p.GetWidth(), 0) << path;
            EXPECT_GE(p.DataBytes(), size_t(p.GetWidth()) * p.GetHeight() * 3) << path;
            continue;
        }
        EXPECT_STREQ(p.GetFileName(), "") << path;
        EXPECT_EQ(p.GetWidth(), 5) << path;
        EXPECT_EQ(At(p, 4, 4), P(Mark(4, 4))) << path;
    }
    // A JPEG that would have ended the process fails like any other.
    Fl_Photo p(nullptr, 1, 0);
    EXPECT_EQ(p.LoadAnImage(Fixture("cmyk.jpg").c_str(), 1), 0);
}

TEST_F(PhotoLoad, UpperCaseNamesOnACaseSensitiveSystem) {
    std::string path = CopyAs("rgb.gif", "UPPER.GIF");
    Fl_Photo p(nullptr, 1, 0);
    p.SetFileName((path + ",right").c_str());
    ASSERT_EQ(p.LoadAnImage(nullptr, 1), 1);
    // The photo shows UPPER.gif while the file on disk is UPPER.GIF, so on a case-sensitive system
    // the shown name does not exist as a file. The reloads below depend on the photo still finding
    // the real one.
    std::string shown = path.substr(0, path.size() - 3) + "gif";
    EXPECT_EQ(std::string(p.GetFileName()), shown);
    EXPECT_EQ(p.Alignment(), static_cast<int>(GetAlignment("right")));
    ExpectBase(p, "UPPER.GIF");
    // Reloads, by no name and by the shown name, find the same file.
    ASSERT_EQ(p.LoadAnImage(nullptr, 1), 1);
    ASSERT_EQ(p.LoadAnImage(p.GetFileName(), 1), 1);
    // The same text at another address: finding the file again must depend on the characters of
    // the name, not on getting back the photo's own pointer.
    std::string copy = p.GetFileName();
    ASSERT_EQ(p.LoadAnImage(copy.c_str(), 1), 1);
    // When both spellings exist, the lower-cased one is read.
    std::string lower = CopyAs("p8.bmp", "twice.bmp");
    std::string upper = CopyAs("rgb.gif", "twice.BMP");
    (void)lower;
    Fl_Photo q(nullptr, 1, 0);
    ASSERT_EQ(q.LoadAnImage(upper.c_str(), 1), 1);
    // The width tells which file was read: rgb.gif is 4 pixels wide, so 8 can only come from
    // p8.bmp, stored under the lower-case name.
    EXPECT_EQ(q.GetWidth(), 8);
}

TEST_F(PhotoLoad, ReloadWithItsOwnName) {
    Fl_Photo p(nullptr, 1, 0);
    ASSERT_EQ(p.LoadAnImage(Fixture("rgb.png").c_str(), 1), 1);
    // Like OwnNameAsSpecification, but through a load: the name passed in must survive until the
    // file is read, although the load also updates the stored name.
    ASSERT_EQ(p.LoadAnImage(p.GetFileName(), 1), 1);
    EXPECT_EQ(std::string(p.GetFileName()), Fixture("rgb.png"));
    ExpectBase(p, "reloaded");
}

TEST_F(PhotoLoad, SuccessResetsTheDerivedState) {
    Fl_Photo p(nullptr, 1, 0);
    PaintMarks(p, 6, 6);
    p.RotateImage(30, 1, 1);
    p.TransposeImage();
    p.ScaleImageToWindow(1);
    // The scaled copy is installed last, because changes to the pixels drop it. The photo takes
    // over the block from ScaleImage, so the test does not free it.
    p.SetScaledImage(p.ScaleImage(10, 10), 10, 10);
    // These two checks make sure that the state was really set; otherwise the zeros after the load
    // would prove nothing.
    ASSERT_NE(p.RotationAngle(), 0.0f);
    ASSERT_EQ(p.IsTransposed(), 1);
    ASSERT_EQ(p.LoadAnImage(Fixture("rgb.gif").c_str(), 3), 1);
    EXPECT_EQ(p.RotationAngle(), 0.0f);
    EXPECT_EQ(p.IsTransposed(), 0);
    EXPECT_EQ(p.GetScaledData(), nullptr);
    EXPECT_EQ(p.GetDisabledData(), nullptr);
    EXPECT_EQ(p.Frames(), 3);
}

TEST_F(PhotoLoad, GreyedCopyAtLoad) {
    Fl_Photo p(nullptr, 1, 1);
    ASSERT_EQ(p.LoadAnImage(Fixture("rgb.gif").c_str(), 1), 1);
    const unsigned char* grey = p.GetDisabledData();
    ASSERT_NE(grey, nullptr);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            const Pixel& c = base[y][x];
            // The mean is an integer division and the limit itself belongs to the darker grey. Red
            // gives 255 / 3 = 85 and so 80; yellow gives 510 / 3 = 170 and so 160.
            int level = (c[0] + c[1] + c[2]) / 3 > 160 ? 160 : 80;
            EXPECT_EQ(phototest::BlockAt(grey, 4, x, y), (Pixel{level, level, level})) << x << "," << y;
        }
    Fl_Photo none(nullptr, 1, 0);
    ASSERT_EQ(none.LoadAnImage(Fixture("rgb.gif").c_str(), 1), 1);
    EXPECT_EQ(none.GetDisabledData(), nullptr);
}

TEST(PhotoGreyedCopy, MeanOfExactly160IsTheDarkerGrey) {
    Fl_Photo p(nullptr, 1, 0);
    // The last two pairs fix the truncation: 255 + 227 = 482 gives 160.67, cut to 160 and
    // therefore dark, while 483 gives exactly 161. A rounded mean would make both light.
    const Rgb colours[4] = {Rgb(160, 160, 160), Rgb(161, 161, 161), Rgb(255, 0, 227), Rgb(255, 0, 228)};
    const int levels[4] = {80, 160, 80, 160};  // integer means 160, 161, 160, 161
    Paint(p, 4, 1, [&](int x, int) { return colours[x]; });
    unsigned char* grey = p.MakeDisabledImage();
    ASSERT_NE(grey, nullptr);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(phototest::BlockAt(grey, 4, x, 0), (Pixel{levels[x], levels[x], levels[x]})) << x;
    // MakeDisabledImage does not install its result. The caller owns the block and releases it
    // with free, unless it passes it on to SetDisabledImage.
    free(grey);
    Fl_Photo empty(nullptr, 1, 0);
    EXPECT_EQ(empty.MakeDisabledImage(), nullptr);
}

// Safe mode is one flag for the whole process, so the refusal is checked in
// a child process that starts the package as a safe interpreter would.
TEST(PhotoSafeMode, FileLoadsAreRefused) {
    // In this style the child runs the test program anew up to this test instead of going on from
    // a plain fork, so it does not depend on threads the parent may have started.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block has to end the process itself, and its exit code carries the result: 0 only when
    // every condition holds. _exit leaves without running exit handlers or destructors.
    EXPECT_EXIT(
        {
            Tcl_Interp* interp = Tcl_CreateInterp();
            Fltk_SafeInit(interp);  // sets safe mode first, whatever else fails
            Fl_Photo p(nullptr, 1, 0);
            int refused = !Fl_Photo::FileLoadsAllowed() && IsSafeMode() &&
                          p.LoadAnImage(Fixture("rgb.gif").c_str(), 1) == 0 && !p.HasImage() &&
                          *p.GetFileName() == '\0' && p.GetData() == nullptr;
            _exit(refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // The flag was set in the child alone, so the tests that follow in this process can still load
    // files.
    EXPECT_EQ(Fl_Photo::FileLoadsAllowed(), 1);
}

// ---------------------------------------------------------------------------
// Pixel access.

TEST(PhotoPixels, InsideAndOutside) {
    Fl_Photo p(nullptr, 1, 0);
    PaintMarks(p, 4, 3);
    EXPECT_EQ(p.IsInImage(3, 2), 1);
    EXPECT_EQ(p.IsInImage(4, 0), 0);
    EXPECT_EQ(p.IsInImage(-1, 0), 0);
    // Three bytes per pixel, row by row: pixel (1, 2) in a picture 4 wide starts at byte 3 x 9 =
    // 27.
    EXPECT_EQ(p.PixelOffset(1, 2), 3 * (1 + 2 * 4));
    EXPECT_EQ(At(p, 2, 1), P(Mark(2, 1)));
    EXPECT_EQ(At(p, 4, 0), (Pixel{160, 0, 0}));
    EXPECT_EQ(At(p, 0, -1), (Pixel{160, 0, 0}));

    unsigned char r, g, b;
    EXPECT_EQ(p.GetPixelColor(2, 1, r, g, b), 1);
    EXPECT_EQ((Pixel{r, g, b}), P(Mark(2, 1)));
    struct Fold {
        int x, y, fx, fy;
    };
    // Outside coordinates lose their sign and are then taken modulo the size: -7 gives 7 % 4 = 3
    // and -5 gives 5 % 3 = 2. This is not a wrap to the far edge, as -1 reads column 1 and not
    // column 3. The call returns 0 but still fills in the colour.
    for (Fold f : {Fold{-1, 0, 1, 0}, Fold{5, 4, 1, 1}, Fold{-7, -5, 3, 2}, Fold{4, 3, 0, 0}}) {
        EXPECT_EQ(p.GetPixelColor(f.x, f.y, r, g, b), 0);
        EXPECT_EQ((Pixel{r, g, b}), P(Mark(f.fx, f.fy))) << f.x << "," << f.y;
    }

    EXPECT_EQ(p.SetPixelColor(1, 1, 9, 8, 7), 1);
    EXPECT_EQ(At(p, 1, 1), (Pixel{9, 8, 7}));
    // Unlike the read above, SetPixelColor does not fold: a position outside the picture is
    // refused and nothing is written.
    EXPECT_EQ(p.SetPixelColor(4, 1, 9, 8, 7), 0);
    EXPECT_EQ(p.HasImage(), 1);
}

TEST(PhotoPixels, NoPixelsAtAll) {
    Fl_Photo p(nullptr, 1, 0);
    // The start values differ from the outside colour, so the check below shows that the call
    // writes all three even though it returns 0.
    unsigned char r = 1, g = 1, b = 1;
    EXPECT_EQ(p.GetPixelColor(0, 0, r, g, b), 0);
    EXPECT_EQ((Pixel{r, g, b}), (Pixel{160, 0, 0}));
    // With a width and height of 0 the folding would divide by zero, so the missing picture has to
    // be noticed first.
    EXPECT_EQ(p.GetPixelColor(-3, 7, r, g, b), 0);
    EXPECT_EQ(p.SetPixelColor(0, 0, 1, 2, 3), 0);
    EXPECT_EQ(At(p, 0, 0), (Pixel{160, 0, 0}));
    // A size set without pixels folds nothing into a buffer that is not there.
    p.SetWidth(10);
    p.SetHeight(10);
    EXPECT_EQ(p.IsInImage(1, 1), 0);
    EXPECT_EQ(p.GetPixelColor(12, 3, r, g, b), 0);
}

// Sizes set by owners after a load do not move accesses past the buffer.
TEST(PhotoPixels, SizeFieldsBeyondTheBuffer) {
    Fl_Photo p(nullptr, 1, 0);
    PaintMarks(p, 4, 3);
    // The setters change only the fields; the buffer keeps its 4 x 3 x 3 = 36 bytes. Each access
    // must therefore be checked against the bytes held as well as against the width and height.
    p.SetWidth(1000);
    p.SetHeight(1000);
    EXPECT_EQ(p.IsInImage(900, 0), 0);
    EXPECT_EQ(At(p, 900, 900), (Pixel{160, 0, 0}));
    EXPECT_EQ(p.SetPixelColor(999, 999, 1, 1, 1), 0);
    unsigned char r, g, b;
    // Folding gives (500, 500), which is inside the fields but far beyond the 36 bytes, so the
    // buffer check has to come after the fold too.
    EXPECT_EQ(p.GetPixelColor(1500, 2500, r, g, b), 0);
    // Depth is 1 or 3; nothing else is taken.
    p.SetDepth(4);
    EXPECT_EQ(p.GetDepth(), 3);
    p.SetDepth(0);
    EXPECT_EQ(p.GetDepth(), 3);
    p.SetDepth(1);
    EXPECT_EQ(p.GetDepth(), 1);
    // With depth 1 the offset is no longer multiplied by 3: column 2 plus one row of 1000.
    EXPECT_EQ(p.PixelOffset(2, 1), 2 + 1000);
    EXPECT_EQ(p.IsInImage(999, 11), 0);  // offset 11999 of a 36-byte buffer
    unsigned char* grey = p.MakeDisabledImage();
    ASSERT_NE(grey, nullptr);
    free(grey);
}

TEST(PhotoPixels, WritesDropTheCopies) {
    Fl_Photo p(nullptr, 1, 1);
    PaintMarks(p, 4, 4);
    // Each copy goes straight from the method that makes it to the setter that takes it over. Both
    // must exist before the write, or their absence afterwards would mean nothing.
    p.SetDisabledImage(p.MakeDisabledImage(), 4, 4);
    p.SetScaledImage(p.ScaleImage(8, 8), 8, 8);
    ASSERT_NE(p.GetScaledData(), nullptr);
    ASSERT_NE(p.GetDisabledData(), nullptr);
    p.SetPixelColor(0, 0, 1, 2, 3);
    EXPECT_EQ(p.GetScaledData(), nullptr);
    EXPECT_EQ(p.GetDisabledData(), nullptr);
    // The dirty flag is 1 on a new photo and 0 once it has a picture; changing a pixel does not
    // raise it again.
    EXPECT_EQ(p.IsDirty(), 0);
}

TEST(PhotoBuffers, SettersTakeOverAndRefuse) {
    Fl_Photo p(nullptr, 1, 0);
    PaintMarks(p, 4, 3);
    const unsigned char* held = p.GetData();
    // The buffer already held, a null buffer and a bad size change nothing.
    p.SetImage(const_cast<unsigned char*>(held), 9, 9);
    p.SetImage(nullptr, 2, 2);
    p.SetImage(static_cast<unsigned char*>(malloc(12)), 0, 4);
    p.SetImage(static_cast<unsigned char*>(malloc(12)), 2, -2);
    EXPECT_EQ(p.GetData(), held);
    EXPECT_EQ(p.GetWidth(), 4);
    EXPECT_EQ(At(p, 3, 2), P(Mark(3, 2)));
    // A fresh buffer replaces the pixels and sets the size.
    unsigned char* fresh = Fl_Photo::NewBuffer(2, 1);
    // Two pixels in one row take 6 bytes, the same count that DataBytes reports below. After
    // SetImage the block belongs to the photo.
    memset(fresh, 7, 6);
    p.SetImage(fresh, 2, 1);
    EXPECT_EQ(p.GetWidth(), 2);
    EXPECT_EQ(p.GetHeight(), 1);
    EXPECT_EQ(p.DataBytes(), 6u);
    EXPECT_EQ(At(p, 1, 0), (Pixel{7, 7, 7}));
    EXPECT_EQ(Fl_Photo::NewBuffer(0, 5), nullptr);
    // 2^20 x 2^20 is 2^40 pixels: the size is refused with null, where a product cut to 32 bits
    // would come out as 0.
    EXPECT_EQ(Fl_Photo::NewBuffer(1 << 20, 1 << 20), nullptr);
    EXPECT_EQ(Fl_Photo::BufferBytes(3, 2), 18u);
}

// ---------------------------------------------------------------------------
// The scaled copy.

TEST(PhotoScale, StretchedOverTheTarget) {
    Fl_Photo p(nullptr, 1, 0);
    PaintMarks(p, 2, 2);
    unsigned char* s = p.ScaleImage(4, 4);
    ASSERT_NE(s, nullptr);
    // Step 2 / 5 = 0.4: columns 0, 0.4, 0.8 sample column 0, 1.2 column 1.
    const int source[4] = {0, 0, 0, 1};
    // The step is the source size over the target size plus one, so the last sample always stays
    // below the source size. Rows and columns use the same rule, hence one table for both.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(phototest::BlockAt(s, 4, x, y), P(Mark(source[x], source[y]))) << x << "," << y;
    free(s);
    EXPECT_EQ(p.ScaleImage(0, 4), nullptr);
    EXPECT_EQ(p.ScaleImage(4, -1), nullptr);
    Fl_Photo empty(nullptr, 1, 0);
    EXPECT_EQ(empty.ScaleImage(4, 4), nullptr);
}

// Where the picture lands in a target with keepAspect: the rows and columns
// that are not grey 160.
struct Block {
    int left, top, right, bottom;  // inclusive
};

Block PictureBlock(const unsigned char* s, int w, int h) {
    // Starts inside out, so the first picture pixel sets all four sides. A target that is grey
    // throughout comes back unchanged as {w, h, -1, -1}.
    Block b = {w, h, -1, -1};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (phototest::BlockAt(s, w, x, y) != (Pixel{160, 160, 160})) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

TEST(PhotoScale, KeepAspectBranches) {
    struct Case {
        int pw, ph, transposed, w, h;
        Block expected;
    };
    const Case cases[] = {
        // r = 1: the height fills, width trunc(100 + 0.5) = 100, left (200 - 100) / 2.
        {100, 100, 0, 200, 100, {50, 0, 149, 99}},
        // r = 2: the width fills, height trunc(100 / 2 - 0.5) = 49, top 25;
        // h - 2 x top = 50 rows are sampled.
        {200, 100, 0, 100, 100, {0, 25, 99, 74}},
        // r = 0.5: the height fills, width trunc(100 x 0.5 + 0.5) = 50, left 25.
        {100, 200, 0, 100, 100, {25, 0, 74, 99}},
        // Transposed, r = height / width = 2: height fills, width trunc(49.5) = 49.
        {100, 200, 1, 100, 100, {25, 0, 74, 99}},
        // Transposed, r = 0.5: the width fills, height trunc(50.5) = 50, top 25.
        {200, 100, 1, 100, 100, {0, 25, 99, 74}},
        // r = 1 in a wide target: width trunc(20.5) = 20, left 15.
        {100, 100, 0, 50, 20, {15, 0, 34, 19}},
        // A fitted side larger than the target (50 columns in 20) is cut off.
        {100, 100, 0, 20, 50, {0, 0, 19, 49}},
    };
    for (const Case& c : cases) {
        Fl_Photo p(nullptr, 1, 0);
        // The colour must not be grey 160, since PictureBlock takes that as the fill around the
        // picture.
        Paint(p, c.pw, c.ph, [](int, int) { return Rgb(10, 20, 30); });
        // Sets only the flag; the pixels stay as painted. ScaleImage then fits with height / width
        // in place of width / height, which is why both transposed cases keep their pw and ph.
        p.SetTransposed(c.transposed);
        p.KeepAspectRatio(1);
        unsigned char* s = p.ScaleImage(c.w, c.h);
        ASSERT_NE(s, nullptr);
        Block b = PictureBlock(s, c.w, c.h);
        EXPECT_EQ(b.left, c.expected.left) << c.pw << "x" << c.ph << " t" << c.transposed;
        EXPECT_EQ(b.top, c.expected.top) << c.pw << "x" << c.ph << " t" << c.transposed;
        EXPECT_EQ(b.right, c.expected.right) << c.pw << "x" << c.ph << " t" << c.transposed;
        EXPECT_EQ(b.bottom, c.expected.bottom) << c.pw << "x" << c.ph << " t" << c.transposed;
        free(s);
    }
}

TEST(PhotoScale, KeepAspectDropsTheCopy) {
    Fl_Photo p(nullptr, 1, 0);
    PaintMarks(p, 4, 4);
    p.SetScaledImage(p.ScaleImage(8, 8), 8, 8);
    ASSERT_NE(p.GetScaledData(), nullptr);
    // A copy made before the switch has the old layout, here stretched over the whole target, so
    // it has to go and be made again.
    p.KeepAspectRatio(1);
    EXPECT_EQ(p.GetScaledData(), nullptr);
    EXPECT_EQ(p.KeepAspectRatio(), 1);
}

// ---------------------------------------------------------------------------
// Drawing.

TEST(PhotoDraw, NaturalSizeMonoFlipMirror) {
    REQUIRE_DISPLAY();
    Fl_Photo p(nullptr, 1, 0);
    PaintMarks(p, 5, 4);
    struct Case {
        int mono, flip, mirror;
    };
    for (Case c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{0, 1, 0}, Case{0, 0, 1}, Case{0, 1, 1}, Case{1, 1, 1}}) {
        p.SetMono(c.mono);
        p.SetFlip(c.flip);
        p.SetMirror(c.mirror);
        // The drawable is larger than the picture and the origin is (1, 1), so the picture covers
        // columns 1 to 5 and rows 1 to 4 with background on all sides. The two checks after the
        // loop look just outside opposite corners.
        Drawn d(8, 6, [&] { p.Draw(1, 1, 0); });
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) {
                int sx = c.mirror ? 4 - x : x, sy = c.flip ? 3 - y : y;
                Pixel want = P(Mark(sx, sy));
                // Mono repeats the first channel in all three; it is not a mean of the colour.
                if (c.mono) want = {want[0], want[0], want[0]};
                EXPECT_EQ(d.At(x + 1, y + 1), want) << c.mono << c.flip << c.mirror << " " << x << "," << y;
            }
        EXPECT_EQ(d.At(0, 0), kBackground);
        EXPECT_EQ(d.At(6, 5), kBackground);
    }
}

TEST(PhotoDraw, Frames) {
    REQUIRE_DISPLAY();
    Fl_Photo p(nullptr, 3, 0);
    PaintMarks(p, 90, 2);
    for (int mirror : {0, 1}) {
        p.SetMirror(mirror);
        for (int frame = 0; frame < 3; ++frame) {
            Drawn d(40, 2, [&] { p.Draw(0, 0, frame); });
            for (int x = 0; x < 30; ++x) {
                // A frame is 90 / 3 = 30 columns. Mirroring turns the whole strip and not each
                // frame by itself: mirrored frame 0 shows columns 89 down to 60, the frame that is
                // last otherwise.
                int sx = mirror ? 89 - frame * 30 - x : frame * 30 + x;
                EXPECT_EQ(d.At(x, 1), P(Mark(sx, 1))) << "mirror " << mirror << " frame " << frame << " x " << x;
            }
            EXPECT_EQ(d.At(30, 0), kBackground);
        }
        // Frames outside the picture draw nothing.
        for (int frame : {-1, 3, 100}) EXPECT_TRUE(Drawn(40, 2, [&] { p.Draw(0, 0, frame); }).Blank()) << frame;
    }
}

TEST(PhotoDraw, DisabledPictures) {
    REQUIRE_DISPLAY();
    Fl_Photo p(nullptr, 1, 0);
    Paint(p, 2, 1, [](int x, int) { return x ? Rgb(250, 250, 250) : Rgb(10, 10, 10); });
    p.SetDisabled(1);
    // Without a greyed copy a disabled photo draws nothing.
    EXPECT_TRUE(Drawn(2, 1, [&] { p.Draw(0, 0, 0); }).Blank());
    // With one, the copy is made when needed, and again after an edit.
    p.SetHasDisabledImage(1);
    Drawn grey(2, 1, [&] { p.Draw(0, 0, 0); });
    EXPECT_EQ(grey.At(0, 0), (Pixel{80, 80, 80}));
    EXPECT_EQ(grey.At(1, 0), (Pixel{160, 160, 160}));
    p.FadeImage(-1);  // everything black
    // The edit dropped the greyed copy, so this draw makes a new one from black pixels, mean 0 and
    // so grey 80. The old copy would still show 160 here.
    Drawn after(2, 1, [&] { p.Draw(0, 0, 0); });
    EXPECT_EQ(after.At(1, 0), (Pixel{80, 80, 80}));
    p.SetDisabled(0);
    EXPECT_EQ(Drawn(2, 1, [&] { p.Draw(0, 0, 0); }).At(1, 0), (Pixel{0, 0, 0}));
}

TEST(PhotoDraw, ScaledCopyFollowsTheArea) {
    REQUIRE_DISPLAY();
    Fl_Photo p(nullptr, 1, 0);
    PaintMarks(p, 2, 2);
    // Without scaling the area is ignored.
    Drawn natural(6, 6, [&] { p.Draw(0, 0, 6, 6, 0); });
    EXPECT_EQ(natural.At(1, 1), P(Mark(1, 1)));
    EXPECT_EQ(natural.At(2, 2), kBackground);
    p.ScaleImageToWindow(1);
    Drawn four(6, 6, [&] { p.Draw(0, 0, 4, 4, 0); });
    // Step 2 / 5 again, as in StretchedOverTheTarget: column 3 samples 1.2 and column 2 samples
    // 0.8.
    EXPECT_EQ(four.At(3, 3), P(Mark(1, 1)));
    EXPECT_EQ(four.At(2, 2), P(Mark(0, 0)));
    EXPECT_EQ(four.At(4, 4), kBackground);
    // A draw at another size makes a copy of that size.
    Drawn six(6, 6, [&] { p.Draw(0, 0, 6, 6, 0); });
    EXPECT_EQ(six.At(5, 5), P(Mark(1, 1)));  // step 2 / 7: column 5 samples 1.43
    EXPECT_EQ(six.At(3, 3), P(Mark(0, 0)));  // 0.86
    EXPECT_EQ(six.At(4, 4), P(Mark(1, 1)));  // 1.14
    // An empty area draws nothing.
    EXPECT_TRUE(Drawn(6, 6, [&] { p.Draw(0, 0, 0, 6, 0); }).Blank());
    EXPECT_TRUE(Drawn(6, 6, [&] { p.Draw(0, 0, 6, -2, 0); }).Blank());
}

TEST(PhotoDraw, OnlyTheRowsTheBufferHolds) {
    REQUIRE_DISPLAY();
    Fl_Photo p(nullptr, 1, 0);
    PaintMarks(p, 4, 3);
    p.SetHeight(10);
    Drawn tall(4, 10, [&] { p.Draw(0, 0, 0); });
    EXPECT_EQ(tall.At(3, 2), P(Mark(3, 2)));
    EXPECT_EQ(tall.At(0, 3), kBackground);
    // The height goes back first, so that only the width disagrees with the buffer in the next
    // part.
    p.SetHeight(3);
    p.SetWidth(6);  // 36 bytes hold two rows of 6
    Drawn wide(6, 3, [&] { p.Draw(0, 0, 0); });
    // Rows are now read 6 pixels apart: (5, 1) is pixel 1 x 6 + 5 = 11, which was painted as (3,
    // 2), pixel 2 x 4 + 3 = 11.
    EXPECT_EQ(wide.At(5, 1), P(Mark(3, 2)));
    EXPECT_EQ(wide.At(0, 2), kBackground);
    // Nothing at all for a photo without pixels.
    Fl_Photo empty(nullptr, 1, 0);
    empty.SetWidth(5);
    empty.SetHeight(5);
    EXPECT_TRUE(Drawn(5, 5, [&] { empty.Draw(0, 0, 0); }).Blank());
}

}  // namespace
}  // namespace brennic
