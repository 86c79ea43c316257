// The HTML view: its vocabulary (tags, entities, attributes, alignments,
// colours, link paths, bounded file reads), the layout pass over small
// documents, the image cache (sizes, shared pixels, GIF transparency) and a
// link function that deletes the view while it loads.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "images/gif.h"
#include "lists/htmlimages.h"
#include "lists/htmllayout.h"
#include "lists/htmlview.h"
#include "tests/unit/drawtest.h"

namespace brennic {
namespace {

using namespace html;

TEST(HtmlText, TagsAndEntities) {
    // Names compare without case and as a whole: "param" must not be taken for P, and "link" is
    // not in the table of opening tags, so both give -1.
    EXPECT_EQ(OpenTagIndex("PRE"), kTagPre);
    EXPECT_EQ(OpenTagIndex("p"), kTagP);
    EXPECT_EQ(OpenTagIndex("param"), -1);
    EXPECT_EQ(OpenTagIndex("link"), -1);
    // Each text starts just behind the ampersand, and `used` counts the characters eaten including
    // the semicolon: "nbsp;" gives 5, "amp;x" gives 4 and leaves the x. An unknown name ("foo;")
    // or one without a semicolon ("am") uses 0 and puts out nothing, so the caller can show the
    // ampersand as plain text.
    struct Case {
        const char* text;
        size_t used;
        const char* out;
    } cases[] = {{"amp;x", 4, "&"},   {"lt;", 3, "<"},         {"GT;", 3, ">"},          {"nbsp;", 5, " "},
                 {"reg;", 4, "\xC2\xAE"}, {"copy;", 5, "\xC2\xA9"}, {"quot;", 5, "\""}, {"foo;", 0, ""},
                 {"am", 0, ""}};
    for (const Case& c : cases) {
        // A fresh string for each row, so the rows that use 0 characters can show that nothing was
        // written.
        std::string out;
        EXPECT_EQ(TranslateEntity(c.text, 0, out), c.used) << c.text;
        EXPECT_EQ(out, c.out) << c.text;
    }
    // The attributes keep their leading blank, which is the form GetAttribute is fed below, and
    // `end` is the index just past the closing bracket: "<a href=x>" is 10 characters long.
    Tag t = ReadTag("<a href=x>rest", 0);
    EXPECT_EQ(t.name, "a");
    EXPECT_EQ(t.attributes, " href=x");
    EXPECT_EQ(t.end, 10u);
    // An unterminated tag takes the rest of the text.
    t = ReadTag("<img src=a.gif", 0);
    EXPECT_EQ(t.attributes, " src=a.gif");
    EXPECT_EQ(t.end, 14u);
}

TEST(HtmlText, Attributes) {
    // The rows cover the three kinds of quotes, a bare word, an attribute without a value, and
    // names in either case. The srcset row shows that a name must match whole and not as a prefix.
    // The last style rows fall back to a property inside style when no attribute of that name
    // exists, and there "50%" loses its percent sign.
    struct Case {
        const char* attributes;
        const char* name;
        bool present;
        const char* value;
    } cases[] = {
        {" HREF=\"a b.html\"", "href", true, "a b.html"},
        {" href='a b.html'", "HREF", true, "a b.html"},
        {" href=a.html title=x", "href", true, "a.html"},
        {" href=`q`", "href", true, "q"},
        {" href=\"x.cgi?a=1&b=2\"", "href", true, "x.cgi?a=1&b=2"},
        {" nowrap", "nowrap", true, ""},
        {" srcset=big.gif src=small.gif", "src", true, "small.gif"},
        {" a\\ b=1", "a b", true, "1"},
        {" style=\"width: 120; text-align: left\"", "width", true, "120"},
        {" style=\"height:50%\"", "height", true, "50"},
        {" style=\"text-align: left\"", "text-align", true, "left"},
        {" width=3", "height", false, ""},
        {"", "width", false, ""},
    };
    for (const Case& c : cases) {
        // Starts empty in each row, so an absent attribute must leave it empty as well as return
        // false.
        std::string value;
        EXPECT_EQ(GetAttribute(c.attributes, c.name, value), c.present) << c.attributes;
        EXPECT_EQ(value, c.value) << c.attributes;
    }
    // A value far longer than any fixed buffer arrives whole.
    std::string longValue(5000, 'x');
    EXPECT_EQ(AttributeText(" src=" + longValue, "src"), longValue);
    // The last argument is the answer for a missing attribute: a tag with just width=40 has a
    // colspan of 1. A number too large for an int is capped at 1000000, which keeps later sums
    // over columns within range.
    EXPECT_EQ(AttributeNumber(" colspan=3", "colspan", 1), 3);
    EXPECT_EQ(AttributeNumber(" width=40", "colspan", 1), 1);
    EXPECT_EQ(AttributeNumber(" colspan=99999999999", "colspan", 1), 1000000);
}

TEST(HtmlText, AlignColourAndLength) {
    // An abbreviation is enough and case does not count: "c" and "CENT" both centre, and so does
    // an empty value.
    EXPECT_EQ(GetAlign(" align=c", kLeft), kCenter);
    EXPECT_EQ(GetAlign(" align=CENT", kLeft), kCenter);
    EXPECT_EQ(GetAlign(" align=", kLeft), kCenter);
    EXPECT_EQ(GetAlign(" align=right", kLeft), kRight);
    EXPECT_EQ(GetAlign(" align=margin-r", kLeft), kRight);
    // The default stands in for a missing attribute, not for a bad value: "foo" gives kLeft
    // although kCenter was passed, while a tag without align keeps kCenter.
    EXPECT_EQ(GetAlign(" align=foo", kCenter), kLeft);
    EXPECT_EQ(GetAlign(" width=3", kCenter), kCenter);

    EXPECT_EQ(GetHtmlColor(nullptr, FL_RED), FL_RED);
    // Equal red, green and blue go to FLTK's gray ramp: 0x80 is 128, and 128 * 24 / 256 is step
    // 12. Other colours go to the colour cube, where 4 is the highest step of red and of blue.
    EXPECT_EQ(GetHtmlColor("#808080", FL_RED), fl_gray_ramp(0x80 * 24 / 256));
    EXPECT_EQ(GetHtmlColor("#ff0000", FL_BLACK), fl_color_cube(4, 0, 0));
    EXPECT_EQ(GetHtmlColor("#0000ff", FL_BLACK), fl_color_cube(0, 0, 4));

    // A percentage is taken of the second argument, half of 200 here. A plain number ignores it,
    // and an empty text is 0.
    EXPECT_EQ(LengthValue("50%", 200), 100);
    EXPECT_EQ(LengthValue("40", 200), 40);
    EXPECT_EQ(LengthValue("", 200), 0);
}

TEST(HtmlText, LinkPaths) {
    EXPECT_EQ(DirectoryOf("docs/index.html"), "docs");
    EXPECT_EQ(DirectoryOf("index.html"), "");
    EXPECT_EQ(DirectoryOf("ftp://host"), "ftp://host");
    EXPECT_TRUE(IsRemoteLink("HTTP://x"));
    EXPECT_TRUE(IsRemoteLink("mailto:a@b"));
    EXPECT_FALSE(IsRemoteLink("file:/x"));
    struct Case {
        const char* directory;
        const char* link;
        const char* path;
    } cases[] = {
        {"docs", "other.html", "docs/other.html"},
        {"", "other.html", "file:/cwd/other.html"},
        {"/a/b", "/abs.html", "/abs.html"},
        {"/a/b", "file:x.html", "file:x.html"},
        {"file:/a/b", "c.html", "file:/a/b/c.html"},
        {"file:/a/b", "/c.html", "file:/c.html"},
        {"http://host/a/b", "/c.html", "http://host/c.html"},
        {"http://host", "/c.html", "http://host/c.html"},
        // A scheme at the very end of the directory reads nothing past it.
        {"x:", "/c.html", "x:/c.html"},
        {"x:/", "/c.html", "x:/c.html"},
    };
    // The third argument is the working directory, which shows up in the row with an empty
    // directory as "file:/cwd/other.html".
    for (const Case& c : cases) EXPECT_EQ(ResolveLink(c.directory, c.link, "/cwd"), c.path) << c.directory;
    std::string longDir(3000, 'd');
    // 3000 characters of directory, one slash and the six of "x.html" make 3007, so nothing is cut
    // on the way.
    EXPECT_EQ(ResolveLink(longDir, "x.html", "/").size(), 3000u + 7u);
}

TEST(HtmlText, BoundedDocumentRead) {
    // An array and not a literal, because mkstemp writes the chosen name over the X's.
    char name[] = "/tmp/htmldocXXXXXX";
    int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    std::string text(1000, 'a');
    ASSERT_EQ(write(fd, text.data(), text.size()), 1000);
    close(fd);
    std::string out;
    int error = 0;
    // Reaching the limit is no failure: the call succeeds with the first 100 of 1000 bytes. The
    // "file:" prefix is taken off before opening.
    EXPECT_TRUE(ReadDocument(std::string("file:") + name, out, 100, error));
    EXPECT_EQ(out.size(), 100u);
    // The second read replaces what the first one left in `out`; appending would give 1100
    // characters.
    EXPECT_TRUE(ReadDocument(name, out, kMaxDocumentBytes, error));
    EXPECT_EQ(out, text);
    unlink(name);
    EXPECT_FALSE(ReadDocument(name, out, 100, error));
    EXPECT_EQ(error, ENOENT);
    // Opening a directory for reading can succeed on its own, so the refusal has to be made
    // explicit and carry its own error code.
    EXPECT_FALSE(ReadDocument("/tmp", out, 100, error));
    EXPECT_EQ(error, EISDIR);
    // A pipe is refused at once instead of blocking the reader.
    std::string fifo = std::string(name) + ".fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(ReadDocument(fifo, out, 100, error));
    unlink(fifo.c_str());
}

// ---- Layout ----------------------------------------------------------------------

class HtmlLayout : public ::testing::Test {
protected:
    // The display must be open before the layout can measure text. The current group is cleared so
    // that no group adopts the view; a parent would delete it a second time after TearDown.
    void SetUp() override {
        fl_open_display();
        Fl_Group::current(nullptr);
        view = new HelpView(0, 0, 400, 300);
    }
    void TearDown() override { delete view; }
    HelpView* view = nullptr;
};

TEST_F(HtmlLayout, BlocksListsAndHeadings) {
    view->value("<h1>Big</h1><ol><li>one<li>two<li>three</ol><p>after");
    // value() has already run the layout, so the blocks are ready. Their start and end are offsets
    // into the text that value() returns, which is how the loops below find the tag that opened a
    // block.
    const auto& blocks = view->blocks();
    std::vector<int> numbers;
    for (const HelpBlock& b : blocks)
        if (view->value()[b.start] == '<' && strncasecmp(view->value() + b.start, "<li", 3) == 0) {
            EXPECT_EQ(b.listKind, 1);
            EXPECT_EQ(b.listLevel, 1);
            numbers.push_back(b.listNumber);
        }
    // Comparing the whole list also catches an item that got no block, got two, or came out of
    // order.
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
    // The heading's block is in bold Helvetica at text size + 6.
    bool heading = false;
    for (const HelpBlock& b : blocks)
        if (b.end > b.start && strncmp(view->value() + b.start, "<h1>", 4) == 0) {
            heading = true;
            EXPECT_EQ(b.font, FL_HELVETICA_BOLD);
            EXPECT_EQ(b.fontSize, 18);
        }
    // Without this flag the checks in the loop would pass unnoticed if no block began with the
    // heading.
    EXPECT_TRUE(heading);
    // Blocks are kept from top to bottom; neighbours may share the same top.
    for (size_t i = 1; i < blocks.size(); ++i) EXPECT_LE(blocks[i - 1].y, blocks[i].y);
    EXPECT_STREQ(view->title(), "Untitled");
}

TEST_F(HtmlLayout, RelayoutKeepsOneLayoutAndTargets) {
    view->value("<title>T</title><a name=Zed>z</a><p><a href=\"x.html#Part\">link</a><a name=alpha>a</a>");
    size_t blocks = view->blocks().size(), links = view->links().size();
    ASSERT_EQ(links, 1u);
    // The href is split at the number sign: the file goes to `filename` and the part behind it to
    // `name`.
    EXPECT_EQ(view->links()[0].filename, "x.html");
    EXPECT_EQ(view->links()[0].name, "Part");
    ASSERT_EQ(view->targets().size(), 2u);
    // Targets are sorted without regard to case. In plain byte order "Zed" would come first, as
    // capital letters sort before small ones.
    EXPECT_EQ(view->targets()[0].name, "alpha");
    // The new width runs the layout again. Each pass has to start from empty lists; one that
    // appended to the old ones would double the counts checked below.
    view->resize(0, 0, 300, 200);
    EXPECT_EQ(view->blocks().size(), blocks);
    EXPECT_EQ(view->links().size(), links);
    EXPECT_EQ(view->targets().size(), 2u);
    EXPECT_STREQ(view->title(), "T");
}

TEST_F(HtmlLayout, PreKeepsLinesParagraphsCollapse) {
    view->value("<pre>a\nb\nc\n</pre>");
    // size() is the height of the laid out document. PRE keeps the three lines, while the
    // paragraph folds its line ends into blanks and fits on one line of the 400 pixel wide view.
    int pre = view->size();
    view->value("<p>a\nb\nc\n</p>");
    int p = view->size();
    EXPECT_GT(pre, p);
    // A last PRE line without a line end keeps its height.
    view->value("<pre>a\nb</pre><p>x");
    int open = view->size();
    view->value("<pre>a\nb\n</pre><p>x");
    EXPECT_EQ(open, view->size());
}

TEST_F(HtmlLayout, BodyColoursAndTables) {
    view->value("<body bgcolor=#808080 text=#ff0000 link=#0000ff>x</body>");
    EXPECT_EQ(view->layout_background(), fl_gray_ramp(0x80 * 24 / 256));
    EXPECT_EQ(view->layout_text_color(), fl_color_cube(4, 0, 0));
    EXPECT_EQ(view->layout_link_color(), fl_color_cube(0, 0, 4));
    // Colours from the previous document's body tag must not leak into the next one.
    view->value("<p>plain");
    EXPECT_EQ(view->layout_background(), FL_WHITE);

    // A first cell spanning two columns puts the next cell after both.
    view->value("<table border=1><tr><td>aaaa</td><td>bbbbbbbb</td><td>c</td></tr>"
                "<tr><td colspan=2>wide</td><td>d</td></tr></table>");
    // These pointers lead into the view's own list, so they hold just until the next value() or
    // resize().
    std::vector<const HelpBlock*> cells;
    for (const HelpBlock& b : view->blocks())
        if (strncmp(view->value() + b.start, "<td", 3) == 0) cells.push_back(&b);
    // Cells come in source order: 0 to 2 form the first row, 3 is the wide cell and 4 the one
    // behind it. Since the wide cell uses up two columns, 3 lines up with 0 and 4 with 2.
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[0]->border, 1);
    EXPECT_EQ(cells[3]->x, cells[0]->x);
    EXPECT_EQ(cells[4]->x, cells[2]->x);
    EXPECT_LT(cells[0]->x, cells[1]->x);
    // The frames of one row end above those of the next.
    EXPECT_LE(cells[0]->y + cells[0]->h - 8, cells[3]->y - 12 - 3);
}

TEST_F(HtmlLayout, HostileDocumentsStayInBounds) {
    // Deep nesting, huge spans and sizes, long words and tags, many lines.
    std::string doc;
    // 800 open elements go deeper than a small fixed stack of fonts or margins would hold.
    for (int i = 0; i < 400; ++i) doc += "<ul><b>";
    doc += "<table><tr><td colspan=100000 width=99999999%>x</td><td colspan=-5>y</td></tr></table>";
    doc += "<" + std::string(5000, 't') + " a=" + std::string(5000, 'v') + ">";
    doc += std::string(5000, 'w') + " &amp" + "<a href=" + std::string(3000, 'h') + "#" + std::string(500, 'f') + ">l</a>";
    for (int i = 0; i < 100; ++i) doc += "line<br>";
    // The product of these two sizes is about 10^16, far past 32 bits, so it must not be computed
    // in an int.
    doc += "<img src=nothing.gif width=99999999 height=99999999>";
    // Closed in the wrong order on purpose: each list ends while a bold opened inside it is still
    // open.
    for (int i = 0; i < 400; ++i) doc += "</ul></b>";
    doc += "<table><tr>";
    for (int i = 0; i < 300; ++i) doc += "<td>c</td>";
    // The text stops in the middle of a tag, so the scan for its closing bracket meets the end of
    // the document.
    doc += "</tr></table><pre";
    view->value(doc.c_str());
    // How the page looks is left open. What counts is that the pass ends and yields a height and
    // some blocks.
    EXPECT_GT(view->size(), 0);
    EXPECT_FALSE(view->blocks().empty());
}

// ---- Images ----------------------------------------------------------------------

// A w x h GIF through the library's encoder, every pixel index 1 (red),
// with a graphic control extension when `transparent` is set.
std::vector<uint8_t> MakeGif(int w, int h, bool transparent) {
    // Width and height take two bytes each, low byte first.
    std::vector<uint8_t> g = {'G', 'I', 'F', '8', '9', 'a', uint8_t(w), uint8_t(w >> 8), uint8_t(h), uint8_t(h >> 8),
                              0x80, 0, 0, 0, 0, 0, 255, 0, 0};
    // The extension applies to the image that follows it, so it has to go in before the image
    // descriptor.
    if (transparent) {
        std::vector<uint8_t> ext = {'!', 0xF9, 4, 1, 0, 0, 1, 0};
        g.insert(g.end(), ext.begin(), ext.end());
    }
    std::vector<uint8_t> desc = {',', 0, 0, 0, 0, uint8_t(w), uint8_t(w >> 8), uint8_t(h), uint8_t(h >> 8), 0};
    g.insert(g.end(), desc.begin(), desc.end());
    // Index 1 for every pixel, encoded with minimum code size 2.
    std::vector<int> indices(static_cast<size_t>(w * h), 1);
    // Hands out one index per call and then -1, which tells the encoder that the input has ended.
    struct Source {
        std::vector<int>* v;
        size_t i;
    } source{&indices, 0};
    struct Sink {
        std::vector<uint8_t>* out;
    } sink{&g};
    // Streams take plain function pointers and a handle. The lambdas therefore capture nothing and
    // reach their state through the handle, which must outlive the stream.
    imgfile::ImageStream* input = imgfile::open_a_stream(
        &source,
        [](void* h) -> int {
            auto* s = static_cast<Source*>(h);
            return s->i < s->v->size() ? (*s->v)[s->i++] : -1;
        },
        nullptr, nullptr, nullptr);
    imgfile::ImageStream* output = imgfile::open_a_stream(
        &sink, nullptr,
        [](int byte, void* h) -> int {
            static_cast<Sink*>(h)->out->push_back(uint8_t(byte));
            return 0;
        },
        nullptr, nullptr);
    imgfile::LZW_encoder(input, output, 2);
    imgfile::close_a_stream(input);
    imgfile::close_a_stream(output);
    g.push_back(';');
    return g;
}

TEST(HtmlImages, DecodeByFirstBytes) {
    fl_open_display();
    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    std::vector<uint8_t> gif = MakeGif(4, 2, false);
    // No file name is passed, so the format can come from the bytes alone. The result holds three
    // bytes per pixel.
    ASSERT_TRUE(DecodeImage(gif.data(), gif.size(), FL_WHITE, pixels, w, h));
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(pixels[0], 255);
    EXPECT_EQ(pixels[1], 0);
    // The transparent index shows the background.
    gif = MakeGif(4, 2, true);
    ASSERT_TRUE(DecodeImage(gif.data(), gif.size(), FL_WHITE, pixels, w, h));
    EXPECT_EQ(pixels[0], 255);
    EXPECT_EQ(pixels[1], 255);
    EXPECT_EQ(pixels[2], 255);
    // Truncated before the image, or no known format.
    std::vector<uint8_t> cut(gif.begin(), gif.begin() + 19);
    // The cut at 19 bytes keeps the 13 byte header and the 6 byte colour table but no image data.
    EXPECT_FALSE(DecodeImage(cut.data(), cut.size(), FL_WHITE, pixels, w, h));
    const uint8_t text[] = "plain text, no image";
    EXPECT_FALSE(DecodeImage(text, sizeof text, FL_WHITE, pixels, w, h));
}

TEST(HtmlImages, RequestedSizesAndScaling) {
    // Percentages are taken of the first number less 24: 224 leaves 200, so "50%" asks for 100.
    ImageRequest r{224, 100, FL_WHITE};
    int w = 0, h = 0;
    // With just a width given, the height follows the natural 64 x 32: 32 * 32 / 64 is 16.
    RequestedSize("32", "", 64, 32, r, w, h);
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 16);
    RequestedSize("50%", "", 64, 32, r, w, h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 50);
    // 0 means that no size was asked for.
    RequestedSize("", "", 64, 32, r, w, h);
    EXPECT_EQ(w, 0);
    // A zero-sized natural image gives no proportional size.
    RequestedSize("10", "", 0, 0, r, w, h);
    EXPECT_EQ(w, 0);
    std::vector<unsigned char> src = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};  // 2 x 2
    std::vector<unsigned char> big = ScalePixels(src, 2, 2, 4, 4);
    ASSERT_EQ(big.size(), 48u);
    // Each source pixel covers a 2 x 2 square. Pixel 3 of the top row comes from source pixel 1,
    // and the last one at (3, 3) from source pixel 3.
    EXPECT_EQ(big[0], 1);
    EXPECT_EQ(big[3 * 3], 2);
    EXPECT_EQ(big[(3 * 4 + 3) * 3], 4);
    // 2^40 pixels are refused with an empty result before any memory is asked for.
    EXPECT_TRUE(ScalePixels(src, 2, 2, 1 << 20, 1 << 20).empty());
}

TEST(HtmlImages, CacheReadsAFileOnce) {
    fl_open_display();
    ImageCache cache;
    int reads = 0;
    std::vector<uint8_t> gif = MakeGif(64, 32, false);
    // Stands in for the disk and counts how often the cache asks for the file.
    ImageReader read = [&](const std::string&, std::vector<uint8_t>& bytes) {
        ++reads;
        bytes = gif;
        return true;
    };
    ImageRequest wide{424, 300, FL_WHITE}, narrow{224, 300, FL_WHITE};
    ImageEntry* a = cache.Add("p.gif", "50%", "", true, wide, read);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->w, 200);
    // Percent sizes depend on the view's width, so these entries go before a new layout. The
    // decoded original stays, which is why `reads` is still 1 after the second Add: 200 pixels at
    // width 424 become 100 at width 224 without a new read.
    cache.RemoveSizeDependent();
    ImageEntry* b = cache.Add("p.gif", "50%", "", true, narrow, read);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->w, 100);
    EXPECT_EQ(reads, 1);
    ImageEntry* same = cache.Add("p.gif", "64", "10", true, wide, read);
    EXPECT_EQ(same->w, 64);
    // The width of 64 decides and the height follows the natural shape, so the requested 10 gives
    // way to 32.
    EXPECT_EQ(same->h, 32);
    // No call above asked for empty sizes, yet the natural picture is filed under them. The
    // requested size equals the natural one, so the pixels are not scaled or copied again.
    EXPECT_EQ(same->pixels, cache.Find("p.gif", "", "")->pixels);
    ImageReader refuse = [](const std::string&, std::vector<uint8_t>&) { return false; };
    EXPECT_EQ(cache.Add("q.gif", "", "", true, wide, refuse), nullptr);
    // An empty name is refused although this reader would have delivered a picture.
    EXPECT_EQ(cache.Add("", "", "", true, wide, read), nullptr);
}

// ---- Links that run scripts --------------------------------------------------------

HelpView* doomed = nullptr;
// A null answer tells the view to give up on the name. The pointer is cleared along with the view,
// so a later call cannot delete it twice.
const char* DeleteTheView(Fl_Widget* w, const char* name) {
    if (w == doomed) {
        delete doomed;
        doomed = nullptr;
        return nullptr;
    }
    return name;
}

TEST(HtmlLinks, ALinkFunctionThatDeletesTheView) {
    fl_open_display();
    Fl_Group::current(nullptr);
    doomed = new HelpView(0, 0, 300, 200);
    // The tracker learns of the deletion from FLTK, so the test can ask about the view without
    // touching freed memory.
    Fl_Widget_Tracker t(doomed);
    doomed->link(DeleteTheView);
    // load() asks the link function before it opens the file. By the time the answer arrives the
    // view is gone, so no member may be used after that.
    doomed->load("/tmp/none.html");
    EXPECT_FALSE(t.exists());
    // The same while the layout pass asks for an image.
    doomed = new HelpView(0, 0, 300, 200);
    Fl_Widget_Tracker t2(doomed);
    doomed->link(DeleteTheView);
    // The first image deletes the view in the middle of the layout. The pass has to stop there and
    // must not go on to the second image.
    doomed->value("<p>a<img src=pic.gif>b<img src=other.gif>");
    EXPECT_FALSE(t2.exists());
}

TEST(HtmlLinks, FilesRefused) {
    fl_open_display();
    Fl_Group::current(nullptr);
    // This view lives on the stack, so it must have no parent group that would try to delete it;
    // hence the reset above.
    HelpView view(0, 0, 300, 200);
    view.files_allowed(false);
    view.load("/etc/hostname");
    // A refused load shows its error as the document: the name, a colon and the system's text for
    // EACCES.
    EXPECT_EQ(std::string(view.value()), std::string("/etc/hostname: ") + strerror(EACCES) + "\n");
}

}  // namespace
}  // namespace brennic
