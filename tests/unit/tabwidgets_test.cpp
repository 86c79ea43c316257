// The tab containers' pure parts: fill-method and tab-layout names, the
// rectangle steps of the layouts, the tab-width rules, the gel strip's
// geometry, its blends and tinted pieces, and the Tabs hover hit test.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>

#include <string>
#include <vector>

#include "containers/geltabs.h"
#include "containers/tabs.h"

namespace brennic {
namespace {

TEST(TabNames, FillMethodsByAnyAliasInTableOrder) {
    EXPECT_EQ(FillMethod("fit"), FILL_FIT);
    EXPECT_EQ(FillMethod("BOTH"), FILL_FIT);
    EXPECT_EQ(FillMethod("x,y"), FILL_HORIZONTAL | FILL_VERTICAL);
    EXPECT_EQ(FillMethod("centered,bogus,,none,bottom"), FILL_CENTER | FILL_BOTTOM);
    EXPECT_EQ(FillMethod(""), 0u);
    EXPECT_EQ(FillMethod(nullptr), 0u);
    EXPECT_EQ(FillMethodName(0), "none");
    EXPECT_EQ(FillMethodName(FILL_FIT), "fill");
    EXPECT_EQ(FillMethodName(FILL_BOTTOM | FILL_CENTER | FILL_HORIZONTAL), "center,horizontal,bottom");
    // Every flag at once fits in the answer, however long.
    EXPECT_EQ(FillMethodName(0xff), "center,horizontal,vertical,left,right,top,bottom,fill");
}

TEST(TabNames, TabLayoutsNoneClearsWhatCameBefore) {
    EXPECT_EQ(GetTabsLayout("none,equal"), TABS_EQUAL);
    EXPECT_EQ(GetTabsLayout("equal,none"), 0);
    EXPECT_EQ(GetTabsLayout("Center,fill,wide"), TABS_CENTER | TABS_FILL);
    EXPECT_EQ(TabsLayoutName(0), "none");
    EXPECT_EQ(TabsLayoutName(TABS_CENTER | TABS_EQUAL | TABS_FILL), "equal,fill,center");
    EXPECT_EQ(GetTabStyle("NEW"), 0);
    EXPECT_EQ(GetTabStyle("newer"), 1);
    EXPECT_EQ(GetTabStyle("ne"), 1);
    EXPECT_EQ(GetTabStyle("old"), 1);
    EXPECT_STREQ(GetTabStyleName(0), "new");
    EXPECT_STREQ(GetTabStyleName(5), "old");
}

TEST(TabLayout, RectangleStepsInTableOrder) {
    const LayoutRect area{10, 20, 100, 50};
    const LayoutRect child{0, 0, 30, 60};
    struct Case {
        unsigned flags;
        LayoutRect expected;
    } cases[] = {
        {FILL_NONE, {0, 0, 30, 60}},
        // The vertical offset would be negative: held at 0.
        {FILL_CENTER, {45, 20, 30, 60}},
        {FILL_HORIZONTAL, {0, 0, 100, 60}},
        {FILL_VERTICAL, {0, 0, 30, 50}},
        {FILL_RIGHT | FILL_BOTTOM, {80, 10, 30, 60}},
        // Right sees the width horizontal left: flush with the area.
        {FILL_HORIZONTAL | FILL_RIGHT, {10, 0, 100, 60}},
        {FILL_LEFT | FILL_TOP | FILL_VERTICAL, {10, 20, 30, 50}},
        {FILL_FIT | FILL_CENTER, {10, 20, 100, 50}},
    };
    for (const Case& c : cases) EXPECT_EQ(AdjustRect(c.flags, child, area), c.expected) << c.flags;
    // Odd room truncates the centre offset.
    EXPECT_EQ(AdjustRect(FILL_CENTER, {0, 0, 97, 47}, area), (LayoutRect{11, 21, 97, 47}));
}

TEST(TabLayout, PagesLeaveTheStripFree) {
    const LayoutRect area{2, 2, 296, 196};
    // Tabs below: fitted pages stay at the top; a page elsewhere goes there.
    EXPECT_EQ(AdjustTabRect(FILL_FIT, true, 20, {0, 0, 5, 5}, area), (LayoutRect{2, 2, 296, 196}));
    EXPECT_EQ(AdjustTabRect(FILL_NONE, true, 20, {7, 40, 5, 5}, area), (LayoutRect{7, 2, 5, 5}));
    // Tabs on top: a page at the top moves down by the strip; others stay.
    EXPECT_EQ(AdjustTabRect(FILL_FIT, false, 20, {0, 0, 5, 5}, area), (LayoutRect{2, 22, 296, 196}));
    EXPECT_EQ(AdjustTabRect(FILL_NONE, false, 20, {7, 40, 5, 5}, area), (LayoutRect{7, 40, 5, 5}));
}

std::vector<int> Layout(int flags, int W, std::vector<int> widths, int widest) {
    int n = static_cast<int>(widths.size());
    std::vector<int> p(widths.size() + 1, 0), wp(widths.size() + 1, 0);
    for (int i = 0; i < n; ++i) {
        wp[static_cast<size_t>(i)] = widths[static_cast<size_t>(i)];
        p[static_cast<size_t>(i) + 1] = p[static_cast<size_t>(i)] + widths[static_cast<size_t>(i)];
    }
    ApplyTabsLayout(flags, W, n, widest, p.data(), wp.data());
    p.insert(p.end(), wp.begin(), wp.end() - 1);
    return p;
}

TEST(TabLayout, EqualFillAndCenterWidths) {
    // Equal and fill over 300 pixels: 4 tabs of 75; 7 tabs of 43 and a last of 42.
    EXPECT_EQ(Layout(TABS_EQUAL | TABS_FILL, 300, {20, 30, 40, 50}, 40),
              (std::vector<int>{0, 75, 150, 225, 300, 75, 75, 75, 75}));
    std::vector<int> seven = Layout(TABS_EQUAL | TABS_FILL, 300, std::vector<int>(7, 20), 20);
    EXPECT_EQ(seven[6], 258);
    EXPECT_EQ(seven[7], 300);
    EXPECT_EQ(seven[8], 43);
    EXPECT_EQ(seven[14], 42);
    // Equal alone: the widest label; too wide for the row, the share of W.
    EXPECT_EQ(Layout(TABS_EQUAL, 300, {10, 20}, 35), (std::vector<int>{0, 35, 70, 35, 35}));
    EXPECT_EQ(Layout(TABS_EQUAL, 100, {10, 20, 30}, 40), (std::vector<int>{0, 33, 66, 99, 33, 33, 33}));
    // Equal and center: the equal row, centred.
    EXPECT_EQ(Layout(TABS_EQUAL | TABS_CENTER, 100, {10, 20}, 30), (std::vector<int>{20, 50, 80, 30, 30}));
    // Fill alone stretches the last tab; center does nothing with it.
    EXPECT_EQ(Layout(TABS_FILL | TABS_CENTER, 100, {10, 20}, 0), (std::vector<int>{0, 10, 100, 10, 90}));
    // Center alone closes gaps and centres; a full row stays.
    EXPECT_EQ(Layout(TABS_CENTER, 101, {10, 20}, 0), (std::vector<int>{35, 45, 65, 10, 20}));
    EXPECT_EQ(Layout(TABS_CENTER, 30, {10, 20}, 0), (std::vector<int>{0, 10, 30, 10, 20}));
    EXPECT_EQ(Layout(TABS_NONE, 300, {10, 20}, 0), (std::vector<int>{0, 10, 30, 10, 20}));
}

TEST(TabLayout, TinyRowsNeverGiveANegativeTab) {
    // 9 / 6 rounds to 2: six tabs would need 12 pixels.
    std::vector<int> p = Layout(TABS_EQUAL | TABS_FILL, 9, std::vector<int>(6, 5), 5);
    for (size_t i = 7; i < p.size(); ++i) EXPECT_GE(p[i], 0);
    EXPECT_EQ(p[6], 10);
}

TEST(GelStrip, SideFollowsTheRoomTheChildrenLeave) {
    // Pages at the top leave room below: the strip goes 32 pixels above the bottom.
    GelStrip below = GelStripArea(10, 220, {{12, 198}, {12, 198}});
    EXPECT_EQ(below.H, -kGelStripHeight);
    EXPECT_EQ(below.Y, 10 + 220 - 32);
    // Pages 30 pixels down: the strip is on top, 10 pixels below the top.
    GelStrip top = GelStripArea(10, 220, {{40, 226}});
    EXPECT_EQ(top.H, kGelStripHeight);
    EXPECT_EQ(top.Y, 20);
    // Pages covering everything: no strip.
    EXPECT_EQ(GelStripArea(10, 220, {{10, 230}}).H, 0);
    // No pages: the room above wins.
    EXPECT_EQ(GelStripArea(10, 220, {}).H, kGelStripHeight);
}

TEST(GelStrip, TabsCentredWhenTheyFitElseFromTheLeft) {
    std::vector<int> p, wp;
    EXPECT_EQ(GelPositions(10, 300, {10, 30}, p, wp), 80);
    EXPECT_EQ(p, (std::vector<int>{120, 150, 200}));
    EXPECT_EQ(wp[0], 30);
    EXPECT_EQ(wp[1], 50);
    EXPECT_EQ(GelPositions(10, 50, {10, 30}, p, wp), 80);
    EXPECT_EQ(p[0], 10);
    EXPECT_EQ(GelPositions(10, 50, {}, p, wp), 0);
    EXPECT_EQ(p, (std::vector<int>{35}));
}

TEST(GelBlend, LuminanceKeepsTheTintsHueAtTheEntrysBrightness) {
    struct Case {
        unsigned char entry[3], tint[3], expected[3];
    } cases[] = {
        // A black tint: the entry's brightness in grey.
        {{0xC8, 0xC8, 0xC8}, {0, 0, 0}, {0xC8, 0xC8, 0xC8}},
        // A white tint: lightened by the difference, never past 255... or below 0.
        {{0xC8, 0xC8, 0xC8}, {255, 255, 255}, {0xC8, 0xC8, 0xC8}},
        {{240, 240, 240}, {255, 0, 0}, {255, 155, 155}},
        {{10, 10, 10}, {255, 0, 0}, {180, 0, 0}},
        // Integer means: (1 + 2 + 2) / 3 = 1 and (3 + 3 + 4) / 3 = 3.
        {{1, 2, 2}, {3, 3, 4}, {1, 1, 2}},
    };
    for (Case& c : cases) {
        blend_by_luminance(c.entry, c.tint, 0.66f);
        EXPECT_EQ(c.entry[0], c.expected[0]);
        EXPECT_EQ(c.entry[1], c.expected[1]);
        EXPECT_EQ(c.entry[2], c.expected[2]);
    }
}

TEST(GelBlend, QuadraticAndHue) {
    unsigned char e[3] = {200, 0, 255}, t[3] = {0, 200, 255};
    blend_by_quadratic(e, t, 0.5f);
    EXPECT_EQ(e[0], 100);
    EXPECT_EQ(e[1], 100);
    EXPECT_EQ(e[2], 180);  // sqrt(2 * 127.5^2) = 180.3
    // A grey entry has hue 0: red at the tint's saturation and value.
    unsigned char g[3] = {128, 128, 128}, blue[3] = {0, 0, 255};
    blend_by_hue(g, blue, 0.0f);
    EXPECT_EQ(g[0], 255);
    EXPECT_EQ(g[1], 0);
    EXPECT_EQ(g[2], 0);
}

TEST(GelBlend, TintedPiecesKeepTheirTransparencyAndSize) {
    for (GelPiece piece : {GEL_LEFT_END, GEL_MIDDLE, GEL_RIGHT_END, GEL_SEPARATOR}) {
        ColorPixmap pixmap(GelPieceData(piece), FL_BLACK, 0.66f, ColorPixmap::LUMINANCE);
        EXPECT_EQ(pixmap.w(), 5);
        EXPECT_EQ(pixmap.h(), kGelStripHeight);
        EXPECT_EQ(pixmap.line(1), "  c None");
    }
    // Black tint, luminance: every grey keeps its own level.
    ColorPixmap middle(GelPieceData(GEL_MIDDLE), FL_BLACK, 0.66f, ColorPixmap::LUMINANCE);
    EXPECT_EQ(middle.line(2), "# c #5A5A5A");
    // A method that is none of the three blends as the pixmap does.
    ColorPixmap plain(GelPieceData(GEL_MIDDLE), FL_BLACK, 0.5f, 0);
    EXPECT_EQ(plain.line(2), "# c #2D2D2D");
}

// Labels of this type measure as wide as the number they hold.
const Fl_Labeltype kWidthLabel = static_cast<Fl_Labeltype>(FL_FREE_LABELTYPE + 1);

TEST(TabsHover, TheTabUnderTheMouseWhereverTheWidgetIs) {
    Fl::set_labeltype(
        kWidthLabel, [](const Fl_Label*, int, int, int, int, Fl_Align) {},
        [](const Fl_Label* label, int& w, int& h) {
            w = label->value ? atoi(label->value) : 0;
            h = 14;
        });
    // A widget away from the window's left edge, pages leaving 20 pixels
    // below them: the tabs are at the bottom.
    Tabs tabs(50, 40, 300, 200);
    tabs.box(FL_FLAT_BOX);
    tabs.TabsLayout("equal,fill");
    for (const char* label : {"10", "20", "30"}) {
        auto* page = new Fl_Box(50, 40, 300, 180, label);
        page->labeltype(kWidthLabel);
        tabs.add(page);
    }
    auto move = [&](int x, int y) {
        Fl::e_x = x;
        Fl::e_y = y;
        tabs.handle(FL_MOVE);
        return tabs.HoveredTab();
    };
    EXPECT_EQ(move(50, 230), 0);
    EXPECT_EQ(move(149, 230), 0);
    EXPECT_EQ(move(150, 239), 1);
    EXPECT_EQ(move(349, 221), 2);
    // Above the strip, left or right of the widget: no tab.
    EXPECT_EQ(move(200, 219), -1);
    EXPECT_EQ(move(49, 230), -1);
    EXPECT_EQ(move(350, 230), -1);
}

}  // namespace
}  // namespace brennic
