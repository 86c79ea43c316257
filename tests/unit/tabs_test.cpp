// The package's tab group: pages and the pushed tab, tab layout and strip
// height, the hit test, both tab looks as drawn (read back from an offscreen
// drawable), and events, handed in directly and through a shown window.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <cstdlib>
#include <string>
#include <vector>

#include "fltk-additions/tabs.h"
#include "tests/unit/drawtest.h"

namespace brennic::fltkx {
namespace {

using drawtest::MapColor;
using drawtest::Picture;

// Labels of this type measure as wide as the number they hold and draw
// nothing, so that tab widths are known and pixels are not covered by text.
const Fl_Labeltype kWidthLabel = FL_FREE_LABELTYPE;

void InstallWidthLabel() {
    Fl::set_labeltype(
        kWidthLabel, [](const Fl_Label*, int, int, int, int, Fl_Align) {},
        [](const Fl_Label* label, int& w, int& h) {
            w = label->value ? atoi(label->value) : 0;
            h = 14;
        });
}

class TestTabs : public TabGroup {
public:
    using TabGroup::TabGroup;
    void Paint(uchar damage = FL_DAMAGE_ALL) {
        clear_damage(damage);
        draw();
        clear_damage();
    }
    std::vector<int> Positions(int& selected) {
        std::vector<int> p(static_cast<size_t>(children()) + 1), wp(static_cast<size_t>(children()) + 1);
        selected = tab_positions(p.data(), wp.data());
        p.insert(p.end(), wp.begin(), wp.end() - 1);
        return p;
    }
};

// A group of pages that leave `top` pixels free above them (or, negative,
// below them), each labelled with the width of its tab's label.
class Tabs : public ::testing::Test {
protected:
    void SetUp() override { InstallWidthLabel(); }
    void TearDown() override { Fl::focus(nullptr); }

    Fl_Box* Page(TestTabs& tabs, int labelWidth, int top = 25) {
        int y = top >= 0 ? tabs.y() + top : tabs.y();
        int h = tabs.h() - std::abs(top);
        labels_.push_back(std::to_string(labelWidth));
        Fl_Box* page = new Fl_Box(FL_FLAT_BOX, tabs.x(), y, tabs.w(), h, nullptr);
        page->copy_label(labels_.back().c_str());
        page->labeltype(kWidthLabel);
        tabs.add(page);
        page->clear_damage();
        return page;
    }
    static int Event(Fl_Widget& w, int event, int x, int y) {
        Fl::e_x = x;
        Fl::e_y = y;
        return w.handle(event);
    }
    static int Key(Fl_Widget& w, int key) {
        Fl::e_keysym = key;
        return w.handle(FL_KEYBOARD);
    }
    std::vector<std::string> labels_;
};

TEST_F(Tabs, StartsEndedWithAThinBoxAndNoPages) {
    Fl_Group* before = Fl_Group::current();
    TestTabs tabs(0, 0, 300, 200);
    EXPECT_EQ(Fl_Group::current(), before);
    EXPECT_EQ(tabs.box(), FL_THIN_UP_BOX);
    EXPECT_EQ(tabs.push(), nullptr);
    // No pages: no selected page, and nothing to select.
    EXPECT_EQ(tabs.value(), nullptr);
    EXPECT_EQ(tabs.value(nullptr), 0);
    Fl_Box stranger(0, 0, 10, 10);
    EXPECT_EQ(tabs.value(&stranger), 0);
    EXPECT_EQ(Key(tabs, FL_Left), 0);
    EXPECT_EQ(Key(tabs, FL_Right), 0);
    int selected = -1;
    tabs.Positions(selected);
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(tabs.which(10, 5), nullptr);
    Picture p(300, 200, [&] { tabs.Paint(); });
}

TEST_F(Tabs, ValueShowsTheFirstVisiblePage) {
    TestTabs tabs(0, 0, 300, 200);
    Fl_Box* a = Page(tabs, 20);
    Fl_Box* b = Page(tabs, 30);
    Fl_Box* c = Page(tabs, 40);
    // Every page visible: the first is selected, the others hidden.
    EXPECT_EQ(tabs.value(), a);
    EXPECT_FALSE(b->visible());
    EXPECT_FALSE(c->visible());
    // None visible: the last is shown.
    a->hide();
    EXPECT_EQ(tabs.value(), c);
    EXPECT_TRUE(c->visible());
    EXPECT_EQ(tabs.value(b), 1);
    EXPECT_EQ(tabs.value(b), 0);
    EXPECT_TRUE(b->visible());
    EXPECT_FALSE(c->visible());
    // A stranger changes nothing.
    Fl_Box stranger(0, 0, 10, 10);
    EXPECT_EQ(tabs.value(&stranger), 0);
    EXPECT_EQ(tabs.value(nullptr), 0);
    EXPECT_EQ(tabs.value(), b);
    EXPECT_TRUE(stranger.visible());
}

TEST_F(Tabs, PushRemembersOnlyPagesOfTheGroup) {
    TestTabs tabs(0, 0, 300, 200);
    Fl_Box* a = Page(tabs, 20);
    Fl_Box* b = Page(tabs, 30);
    EXPECT_EQ(tabs.push(a), 1);
    EXPECT_EQ(tabs.push(a), 0);
    EXPECT_EQ(tabs.push(), a);
    EXPECT_EQ(tabs.push(nullptr), 1);
    EXPECT_EQ(tabs.push(nullptr), 0);
    // A pushed page that is deleted is forgotten, and nothing reads it.
    tabs.push(b);
    tabs.remove(b);
    delete b;
    EXPECT_EQ(tabs.push(), nullptr);
    EXPECT_EQ(tabs.push(a), 1);
    EXPECT_EQ(tabs.push(), a);
}

TEST_F(Tabs, TabsAreLabelPlusTenWideWithGapsInTheOldLook) {
    TestTabs tabs(0, 0, 300, 200);
    Page(tabs, 20);
    Page(tabs, 30);
    Page(tabs, 40);
    tabs.value(tabs.child(1));
    int selected = -1;
    EXPECT_EQ(tabs.Positions(selected), (std::vector<int>{0, 30, 70, 120, 30, 40, 50}));
    EXPECT_EQ(selected, 1);
    tabs.type(1);
    EXPECT_EQ(tabs.Positions(selected), (std::vector<int>{0, 32, 74, 126, 30, 40, 50}));
    // Only the low byte of the type chooses the look.
    tabs.type(0x100 & 0xff);
    EXPECT_EQ(tabs.Positions(selected)[3], 120);
}

TEST_F(Tabs, TooWideRowsAreSqueezedIntoTheGroup) {
    struct Case {
        int width, pages, label, selected;
        std::vector<int> expected;  // edges, then widths
    } cases[] = {
        // Four 60-pixel tabs in 150: packed to the right edge, then the tabs
        // right of the selected one follow their neighbours.
        {150, 4, 50, 0, {0, 60, 120, 140, 150, 60, 60, 60, 60}},
        {150, 4, 50, 3, {0, 60, 80, 90, 150, 60, 60, 60, 60}},
        // Five 100-pixel tabs in 120: every edge held at 10 a tab, the
        // widths cut to fit.
        {120, 5, 90, 0, {0, 69, 79, 89, 99, 109, 69, 69, 69, 69, 69}},
    };
    for (const Case& c : cases) {
        TestTabs tabs(0, 0, c.width, 200);
        for (int i = 0; i < c.pages; ++i) Page(tabs, c.label);
        tabs.value(tabs.child(c.selected));
        int selected = -1;
        EXPECT_EQ(tabs.Positions(selected), c.expected) << c.width << " " << c.selected;
        // Every tab can be hit inside the group.
        for (int i = 0; i < c.pages; ++i) {
            bool found = false;
            for (int x = 0; x < c.width && !found; ++x) found = tabs.which(x, 5) == tabs.child(i);
            EXPECT_TRUE(found) << "tab " << i;
        }
    }
}

TEST_F(Tabs, ManyPagesNeedNoFixedArrays) {
    // Two hundred 10-pixel tabs that fit, and three hundred that cannot.
    TestTabs wide(0, 0, 2100, 200);
    for (int i = 0; i < 200; ++i) Page(wide, 0);
    wide.value(wide.child(150));
    EXPECT_EQ(wide.which(1995, 5), wide.child(199));
    EXPECT_EQ(wide.which(1505, 5), wide.child(150));
    Picture a(2100, 30, [&] { wide.Paint(); });
    EXPECT_EQ(a.Pixel(1505, 12), MapColor(fl_lighter(wide.selection_color())));
    TestTabs tabs(0, 0, 400, 200);
    for (int i = 0; i < 300; ++i) Page(tabs, 5);
    tabs.value(tabs.child(299));
    EXPECT_NE(tabs.which(399, 5), nullptr);
    EXPECT_NE(tabs.which(1, 5), nullptr);
    Picture p(400, 200, [&] { tabs.Paint(); });
    Picture q(400, 200, [&] { tabs.Paint(FL_DAMAGE_SCROLL); });
    tabs.type(1);
    Picture r(400, 200, [&] { tabs.Paint(); });
}

TEST_F(Tabs, StripHeightFollowsThePages) {
    struct Case {
        int top;  // free pixels above the pages (negative: below)
        int height;
    } cases[] = {{25, 24}, {0, 0}, {-30, -29}, {-1, 0}};
    for (const Case& c : cases) {
        TestTabs tabs(0, 10, 300, 200);
        Page(tabs, 20, c.top);
        EXPECT_EQ(tabs.tab_height(), c.height) << c.top;
    }
    // Without pages the whole inside is strip.
    TestTabs empty(0, 0, 300, 200);
    EXPECT_EQ(empty.tab_height(), 198);
    // Pages lying apart: the larger gap wins.
    TestTabs apart(0, 0, 300, 200);
    Fl_Box* up = new Fl_Box(0, 20, 300, 100);
    Fl_Box* down = new Fl_Box(0, 40, 300, 120);
    apart.add(up);
    apart.add(down);
    EXPECT_EQ(apart.tab_height(), -39);
}

TEST_F(Tabs, WhichFindsTheTabUnderThePoint) {
    TestTabs top(10, 10, 300, 200);
    Page(top, 20);
    Page(top, 30);
    Page(top, 40);
    // Strip rows 10..34 (height 24, the edge included), tabs 10..40, 40..80, 80..130.
    struct Case {
        int x, y, tab;
    } cases[] = {{10, 10, 0},  {39, 34, 0},  {40, 20, 1}, {129, 20, 2}, {130, 20, -1},
                 {9, 20, -1},  {20, 35, -1}, {20, 9, -1}};
    for (const Case& c : cases) {
        Fl_Widget* expected = c.tab < 0 ? nullptr : top.child(c.tab);
        EXPECT_EQ(top.which(c.x, c.y), expected) << c.x << "," << c.y;
    }
    TestTabs bottom(0, 0, 300, 200);
    Page(bottom, 20, -30);
    EXPECT_EQ(bottom.tab_height(), -29);
    EXPECT_EQ(bottom.which(5, 185), bottom.child(0));
    EXPECT_EQ(bottom.which(5, 200), bottom.child(0));
    EXPECT_EQ(bottom.which(5, 170), nullptr);
    EXPECT_EQ(bottom.which(5, 201), nullptr);
}

// ---- Events ---------------------------------------------------------------

TEST_F(Tabs, ReleaseSelectsAndCallsBackOnlyOnChange) {
    TestTabs tabs(0, 0, 300, 200);
    Page(tabs, 20);
    Page(tabs, 30);
    Page(tabs, 40);
    int calls = 0;
    tabs.callback([](Fl_Widget*, void* n) { ++*static_cast<int*>(n); }, &calls);
    // Push and drag only mark the tab under the mouse.
    EXPECT_EQ(Event(tabs, FL_PUSH, 45, 10), 1);
    EXPECT_EQ(tabs.push(), tabs.child(1));
    EXPECT_EQ(tabs.value(), tabs.child(0));
    EXPECT_EQ(Event(tabs, FL_DRAG, 85, 10), 1);
    EXPECT_EQ(tabs.push(), tabs.child(2));
    EXPECT_EQ(Event(tabs, FL_DRAG, 200, 10), 1);
    EXPECT_EQ(tabs.push(), nullptr);
    EXPECT_EQ(calls, 0);
    // Release selects.
    EXPECT_EQ(Event(tabs, FL_RELEASE, 85, 10), 1);
    EXPECT_EQ(tabs.value(), tabs.child(2));
    EXPECT_EQ(tabs.push(), nullptr);
    EXPECT_EQ(calls, 1);
    // Releasing over the page already shown calls nothing.
    Event(tabs, FL_PUSH, 85, 10);
    Event(tabs, FL_RELEASE, 85, 10);
    EXPECT_EQ(calls, 1);
    // Outside any tab: nothing changes.
    Event(tabs, FL_RELEASE, 250, 10);
    EXPECT_EQ(tabs.value(), tabs.child(2));
    EXPECT_EQ(calls, 1);
    // A push below the strip is the pages' business.
    EXPECT_EQ(Event(tabs, FL_PUSH, 45, 100), 0);
    EXPECT_EQ(tabs.push(), nullptr);
}

TEST_F(Tabs, ReleaseTakesTheFocusWhenFocusIsShown) {
    Fl_Window window(300, 200);
    TestTabs* tabs = new TestTabs(0, 0, 300, 200);
    window.add(tabs);
    window.end();
    Page(*tabs, 20);
    Page(*tabs, 30);
    tabs->value();
    Fl::visible_focus(1);
    Event(*tabs, FL_RELEASE, 45, 10);
    EXPECT_EQ(Fl::focus(), tabs);
    Fl::focus(nullptr);
    EXPECT_EQ(Fl::focus(), nullptr);
    Fl::visible_focus(0);
    Event(*tabs, FL_RELEASE, 15, 10);
    EXPECT_EQ(tabs->value(), tabs->child(0));
    EXPECT_NE(Fl::focus(), tabs);
    Fl::visible_focus(1);
}

TEST_F(Tabs, ACallbackMayDeleteTheGroup) {
    Fl_Window window(300, 200);
    TestTabs* tabs = new TestTabs(0, 0, 300, 200);
    window.add(tabs);
    window.end();
    Page(*tabs, 20);
    Page(*tabs, 30);
    tabs->callback([](Fl_Widget* w, void*) { delete w; });
    tabs->value();
    Fl::visible_focus(1);
    Fl_Widget_Tracker gone(tabs);
    Event(*tabs, FL_RELEASE, 45, 10);
    EXPECT_TRUE(gone.deleted());
    EXPECT_EQ(window.children(), 0);
}

TEST_F(Tabs, ArrowKeysSelectNeighbours) {
    TestTabs tabs(0, 0, 300, 200);
    Page(tabs, 20);
    Page(tabs, 30);
    Page(tabs, 40);
    int calls = 0;
    tabs.callback([](Fl_Widget*, void* n) { ++*static_cast<int*>(n); }, &calls);
    tabs.value();
    EXPECT_EQ(Key(tabs, FL_Left), 0);
    EXPECT_EQ(Key(tabs, FL_Right), 1);
    EXPECT_EQ(tabs.value(), tabs.child(1));
    EXPECT_EQ(Key(tabs, FL_Right), 1);
    EXPECT_EQ(tabs.value(), tabs.child(2));
    EXPECT_EQ(Key(tabs, FL_Right), 0);
    EXPECT_EQ(Key(tabs, FL_Left), 1);
    EXPECT_EQ(tabs.value(), tabs.child(1));
    EXPECT_EQ(calls, 3);
    // Every page hidden: Left takes the last, Right does nothing.
    for (int i = 0; i < 3; ++i) tabs.child(i)->hide();
    EXPECT_EQ(Key(tabs, FL_Right), 0);
    EXPECT_EQ(Key(tabs, FL_Left), 1);
    EXPECT_TRUE(tabs.child(2)->visible());
}

TEST_F(Tabs, ClicksThroughAShownWindow) {
    for (int look : {0, 1}) {
        Fl_Window window(0, 0, 300, 200);
        TestTabs* tabs = new TestTabs(0, 0, 300, 200);
        tabs->type(static_cast<uchar>(look));
        window.add(tabs);
        window.end();
        window.show();
        for (int i = 0; i < 10; ++i) Fl::check();
        auto click = [&](int x, int y) {
            Fl::e_x = x;
            Fl::e_y = y;
            Fl::e_x_root = window.x() + x;
            Fl::e_y_root = window.y() + y;
            Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
            Fl::e_state = FL_BUTTON1;
            Fl::handle(FL_PUSH, &window);
            Fl::e_state = 0;
            Fl::handle(FL_RELEASE, &window);
            Fl::check();
        };
        // No pages: a click on the strip selects nothing.
        click(15, 10);
        EXPECT_EQ(tabs->value(), nullptr);
        Page(*tabs, 20);
        Page(*tabs, 30);
        tabs->value();
        // Old-style tabs lie 2 pixels further apart: 0..32, 32..74.
        click(50, 10);
        EXPECT_EQ(tabs->value(), tabs->child(1)) << look;
        click(15, 10);
        EXPECT_EQ(tabs->value(), tabs->child(0)) << look;
        // A page that is hidden is still selected by its tab.
        tabs->child(1)->hide();
        click(50, 10);
        EXPECT_EQ(tabs->value(), tabs->child(1)) << look;
        window.hide();
        Fl::check();
    }
}

TEST_F(Tabs, FocusFromTheKeyboardDamagesOnlyTheStrip) {
    TestTabs tabs(0, 0, 300, 200);
    Page(tabs, 20);
    Fl::visible_focus(1);
    struct Case {
        int cause;
        int answer;
    } cases[] = {{FL_KEYBOARD, 1}, {FL_SHORTCUT, 1}, {FL_RELEASE, 1}, {FL_PUSH, 0}};
    for (const Case& c : cases) {
        for (int event : {FL_FOCUS, FL_UNFOCUS}) {
            tabs.clear_damage();
            Fl::e_number = c.cause;
            EXPECT_EQ(tabs.handle(event), c.answer) << c.cause;
            EXPECT_EQ((tabs.damage() & FL_DAMAGE_SCROLL) != 0, c.answer == 1) << c.cause;
        }
    }
    // Without visible focus the group handles it as any group does.
    Fl::visible_focus(0);
    tabs.clear_damage();
    Fl::e_number = FL_KEYBOARD;
    EXPECT_EQ(tabs.handle(FL_FOCUS), 0);
    EXPECT_EQ(tabs.damage() & FL_DAMAGE_SCROLL, 0);
    Fl::visible_focus(1);
    Fl::e_number = 0;
}

TEST_F(Tabs, DownMovesTheFocusIntoThePage) {
    Fl_Window window(300, 200);
    TestTabs* tabs = new TestTabs(0, 0, 300, 200);
    window.add(tabs);
    window.end();
    Fl_Group* page = new Fl_Group(0, 25, 300, 175, "20");
    page->labeltype(kWidthLabel);
    Fl_Input* input = new Fl_Input(50, 50, 100, 25);
    page->end();
    tabs->add(page);
    Fl::visible_focus(1);
    EXPECT_EQ(Key(*tabs, FL_Down), 1);
    EXPECT_EQ(Fl::focus(), input);
}

// ---- Drawing ----------------------------------------------------------------

class TabDrawing : public Tabs {
protected:
    void SetUp() override {
        Tabs::SetUp();
        tabs = new TestTabs(0, 0, 300, 200);
        tabs->color(FL_WHITE);
        tabs->selection_color(FL_BLUE);
        Fl_Color colours[] = {FL_RED, FL_GREEN, FL_YELLOW};
        int widths[] = {20, 30, 40};
        for (int i = 0; i < 3; ++i) Page(*tabs, widths[i])->color(colours[i]);
    }
    void TearDown() override {
        delete tabs;
        Tabs::TearDown();
    }
    Picture Draw(uchar damage = FL_DAMAGE_ALL) {
        return Picture(300, 200, [&] { tabs->Paint(damage); });
    }
    TestTabs* tabs = nullptr;
};

TEST_F(TabDrawing, NewLookUsesTheSelectionColours) {
    tabs->value(tabs->child(1));
    tabs->child(1)->selection_color(FL_MAGENTA);
    Picture p = Draw();
    // Tabs 0..30, 30..70, 70..120 in a strip of 24 rows.
    EXPECT_EQ(p.Pixel(15, 12), MapColor(FL_BLUE));
    EXPECT_EQ(p.Pixel(50, 12), MapColor(FL_MAGENTA));
    EXPECT_EQ(p.Pixel(95, 12), MapColor(FL_BLUE));
    // Right of the tabs the strip is cleared in the group's colour.
    EXPECT_EQ(p.Pixel(200, 12), MapColor(FL_WHITE));
    // The page shows below.
    EXPECT_EQ(p.Pixel(150, 100), MapColor(FL_GREEN));
    // A selected page with the group's own selection colour is lightened.
    tabs->child(1)->selection_color(FL_BLUE);
    EXPECT_EQ(Draw().Pixel(50, 12), MapColor(fl_lighter(FL_BLUE)));
}

TEST_F(TabDrawing, FocusBoxOnTheSelectedTab) {
    Fl_Window window(300, 200);
    window.add(tabs);
    window.end();
    tabs->value(tabs->child(0));
    Picture plain = Draw();
    Fl::visible_focus(1);
    Fl::focus(tabs);
    EXPECT_EQ(Fl::focus(), tabs);
    Picture focused = Draw();
    EXPECT_GT(focused.Differences(plain, 0, 0, 30, 24), 0);
    EXPECT_EQ(focused.Differences(plain, 30, 0, 270, 200), 0);
    window.remove(tabs);
}

TEST_F(TabDrawing, ScrollDamageDrawsOnlyTheStrip) {
    tabs->value(tabs->child(0));
    Picture p = Draw(FL_DAMAGE_SCROLL);
    EXPECT_EQ(p.Pixel(50, 12), MapColor(FL_BLUE));
    EXPECT_EQ(p.Pixel(200, 12), MapColor(FL_WHITE));
    EXPECT_EQ(p.Pixel(150, 100), MapColor(FL_BLACK));
}

TEST_F(TabDrawing, NewLookAtTheBottom) {
    TestTabs bottom(0, 0, 300, 200);
    bottom.color(FL_WHITE);
    bottom.selection_color(FL_BLUE);
    Page(bottom, 20, -30)->color(FL_RED);
    Fl_Box* second = Page(bottom, 30, -30);
    second->color(FL_GREEN);
    second->selection_color(FL_BLUE);
    bottom.value(second);
    Picture p(300, 200, [&] { bottom.Paint(); });
    // A strip of 29 rows at the bottom.
    EXPECT_EQ(p.Pixel(15, 185), MapColor(FL_BLUE));
    EXPECT_EQ(p.Pixel(50, 185), MapColor(fl_lighter(FL_BLUE)));
    EXPECT_EQ(p.Pixel(200, 185), MapColor(FL_WHITE));
    EXPECT_EQ(p.Pixel(150, 80), MapColor(FL_GREEN));
}

TEST_F(TabDrawing, OldLookSlopesAndShadesTheTabs) {
    tabs->type(1);
    tabs->value(tabs->child(1));
    Picture p = Draw();
    // Tabs filled in their pages' colours: 0..32, 32..74, 74..126.
    EXPECT_EQ(p.Pixel(18, 12), MapColor(FL_RED));
    EXPECT_EQ(p.Pixel(55, 12), MapColor(FL_GREEN));
    EXPECT_EQ(p.Pixel(100, 12), MapColor(FL_YELLOW));
    // Light top edges, dark right slopes.
    EXPECT_EQ(p.Pixel(50, 0), MapColor(FL_LIGHT3));
    EXPECT_EQ(p.Pixel(100, 0), MapColor(FL_LIGHT3));
    EXPECT_GT(p.Count(MapColor(FL_DARK3), 126, 10, 5, 5), 0);
    // The selected tab is drawn last, over its left neighbour.
    EXPECT_EQ(p.Pixel(34, 22), MapColor(FL_GREEN));
    tabs->value(tabs->child(0));
    EXPECT_EQ(Draw().Pixel(34, 22), MapColor(FL_RED));
    // A pushed tab swaps its shades.
    tabs->push(tabs->child(2));
    Picture pushed = Draw();
    EXPECT_EQ(pushed.Pixel(100, 0), MapColor(FL_DARK3));
    EXPECT_EQ(pushed.Pixel(50, 0), MapColor(FL_LIGHT3));
}

TEST_F(TabDrawing, OldLookAtTheBottom) {
    TestTabs bottom(0, 0, 300, 200);
    bottom.type(1);
    bottom.color(FL_WHITE);
    Page(bottom, 20, -30)->color(FL_RED);
    Page(bottom, 30, -30)->color(FL_GREEN);
    bottom.value(bottom.child(0));
    Picture p(300, 200, [&] { bottom.Paint(); });
    EXPECT_EQ(p.Pixel(18, 185), MapColor(FL_RED));
    EXPECT_EQ(p.Pixel(55, 185), MapColor(FL_GREEN));
    // The bottom edge is dark.
    EXPECT_EQ(p.Pixel(20, 199), MapColor(FL_DARK3));
}

TEST_F(TabDrawing, HiddenPagesAndNoPages) {
    for (int i = 0; i < 3; ++i) tabs->child(i)->hide();
    tabs->child(2)->selection_color(FL_MAGENTA);
    Picture p = Draw();
    // The last page is shown and its tab is the selected one.
    EXPECT_TRUE(tabs->child(2)->visible());
    EXPECT_EQ(p.Pixel(150, 100), MapColor(FL_YELLOW));
    EXPECT_EQ(p.Pixel(95, 12), MapColor(FL_MAGENTA));
    EXPECT_EQ(p.Pixel(50, 12), MapColor(FL_BLUE));
    tabs->clear();
    Picture empty = Draw();
    EXPECT_EQ(empty.Pixel(150, 100), MapColor(FL_WHITE));
}

}  // namespace
}  // namespace brennic::fltkx
