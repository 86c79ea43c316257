// The selector's stepping, scale and layout, and the panel's tab sizes,
// strip placement and its pages arriving and leaving, without widget
// objects.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>

#include <string>

#include "containers/panel.h"
#include "lists/selector.h"

namespace brennic {
namespace {

// ---- Selector ----------------------------------------------------------------------

struct Limits {
    // The cases below fill this by position, so the order of the fields must not change: minimum,
    // maximum, step, value, then roll-over.
    double min, max, step, value;
    int rollOver;
};

// The range and step are in place before the value is set. The caller owns the selector and has to
// delete it.
Fl_Selector* MakeSelector(const Limits& l) {
    auto* s = new Fl_Selector(nullptr, 0, 0, 120, 20);
    s->minimum(l.min);
    s->maximum(l.max);
    s->step(l.step);
    s->value(l.value);
    s->RollOver(l.rollOver);
    return s;
}

// Calls the button's callback directly with the selector as its data, so a press needs neither a
// window nor an event.
void Press(Fl_Selector& s, Fl_Selector::Selector which) { Fl_Selector::sb_cb(s.Button(which), &s); }

// Without roll-over a step that reaches a limit stops there and turns off the button for that
// direction. With it, reaching the limit jumps to the other end: 9 + 1 = 10 gives 0, and 1 - 1 = 0
// gives 10, and both buttons stay active.
TEST(Selector, StepsStopAtTheLimitsOrRollOver) {
    struct Case {
        Limits limits;
        Fl_Selector::Selector which;
        double expected;
        bool upActive, downActive;
    } cases[] = {
        {{0, 10, 1, 9, 0}, Fl_Selector::UP, 10, false, true},
        {{0, 10, 1, 10, 0}, Fl_Selector::DOWN, 9, true, true},
        {{0, 10, 1, 1, 0}, Fl_Selector::DOWN, 0, true, false},
        {{0, 10, 1, 9, 1}, Fl_Selector::UP, 0, true, true},
        {{0, 10, 1, 0, 1}, Fl_Selector::UP, 1, true, true},
        {{0, 10, 1, 1, 1}, Fl_Selector::DOWN, 10, true, true},
        // A step of 0 reaches a limit only when it is there already.
        {{0, 10, 0, 5, 0}, Fl_Selector::UP, 5, true, true},
    };
    for (const Case& c : cases) {
        Fl_Selector* s = MakeSelector(c.limits);
        Press(*s, c.which);
        EXPECT_DOUBLE_EQ(s->value(), c.expected) << c.limits.value << " " << c.which;
        EXPECT_EQ(s->Button(Fl_Selector::UP)->active() != 0, c.upActive) << c.limits.value;
        EXPECT_EQ(s->Button(Fl_Selector::DOWN)->active() != 0, c.downActive) << c.limits.value;
        delete s;
    }
}

TEST(Selector, ScaleAndFormat) {
    Fl_Selector s(nullptr, 0, 0, 120, 20);
    // A scale that is zero, not a number or not finite falls back to 1, since values are divided
    // by it. 1e300 is a valid double but too large for the float that holds the scale.
    for (const char* text : {"0", "junk", "nan", "1e300", "-inf"}) {
        s.Scale(text);
        EXPECT_EQ(s.Scale(), 1.0f) << text;
    }
    s.Scale("10");
    // The scaled value is the real one divided by the scale, 50 / 10 = 5, and the way back
    // multiplies.
    EXPECT_FLOAT_EQ(s.ToScaledValue("50"), 5.0f);
    EXPECT_DOUBLE_EQ(s.FromScaledValue(5.0), 50.0);
    s.format("%.1f");
    s.value(2.25);
    // 2.25 is exact in binary, so one decimal is a true tie, and it goes to the even digit: 2.2
    // and not 2.3.
    EXPECT_STREQ(s.DisplayText(), "2.2");
    // Script text is never a printf format.
    s.format("%s%n%p %d");
    EXPECT_EQ(std::string(s.DisplayText()).substr(0, 4), "2.25");
}

TEST(Selector, Layout) {
    Fl_Selector s(nullptr, 10, 5, 120, 30);
    EXPECT_EQ(s.Button(Fl_Selector::UP)->w(), 17);
    EXPECT_EQ(s.Display()->x(), 27);
    // The down button starts 17 before the right edge: 10 + 120 - 17 = 113, and 10 + 140 - 17 =
    // 133 once widened.
    EXPECT_EQ(s.Button(Fl_Selector::DOWN)->x(), 113);
    s.resize(10, 5, 120, 30);
    s.resize(10, 5, 140, 30);
    EXPECT_EQ(s.Display()->x(), 25);
    EXPECT_EQ(s.Display()->w(), 114);
    EXPECT_EQ(s.Button(Fl_Selector::DOWN)->x(), 133);
    // Too narrow for the buttons: no part gets a negative width.
    Fl_Selector narrow(nullptr, 0, 0, 10, 30);
    // Two buttons of 17 need 34, more than the 10 there are, so the display's width has to be held
    // at 0.
    EXPECT_EQ(narrow.Display()->w(), 0);
}

// ---- Panel ---------------------------------------------------------------------------

// A panel of 320 x 240 without a box, with `n` pages drawn in.
struct PanelFixture {
    explicit PanelFixture(int n) : panel(nullptr, 0, 0, 320, 240) {
        // Without a box there is no border to allow for, so the positions expected below can be
        // counted from 0.
        panel.box(FL_NO_BOX);
        for (int i = 0; i < n; ++i) AddPage(("page" + std::to_string(i + 1)).c_str());
        Sync();
    }
    void AddPage(const char* label) {
        // A new FLTK widget joins whatever group is current. Clearing that first leaves panel.add
        // as the one place where the page gets its parent.
        Fl_Group::current(nullptr);
        auto* page = new Fl_Box(0, 0, 10, 10);
        // The label comes from a temporary string in the constructor, so the page needs a copy of
        // its own.
        page->copy_label(label);
        panel.add(page);
    }
    // Brings the panel up to date without drawing it. Tabs of lost pages go before new ones are
    // added, and the layout comes after both because automatic tab sizes depend on the number of
    // tabs.
    void Sync() {
        panel.HandleDeletions();
        panel.HandleAdditions();
        panel.Layout();
        panel.UpdateRendition();
    }
    Panel panel;
};

TEST(Panel, TabSizes) {
    PanelFixture f(3);
    // A width of 0 asks for automatic sizes. With the tabs stacked, the height of 240 is shared by
    // three, giving 80 each.
    f.panel.SetTabWidth(0);
    EXPECT_EQ(f.panel.TabWidth(), 70);
    EXPECT_EQ(f.panel.TabHeight(), 80);
    // Despite the name, 1 sets the tabs side by side, so now the panel's width is shared out and
    // the height is fixed at 20.
    f.panel.TabsVertical(1);
    EXPECT_EQ(f.panel.TabWidth(), 107);  // 320 / 3 rounded
    EXPECT_EQ(f.panel.TabHeight(), 20);
    f.panel.SetTabWidth(-5);
    EXPECT_EQ(f.panel.TabWidth(), 0);
    // Without pages there is no count to divide the width by, so the automatic width must come out
    // as 0.
    PanelFixture none(0);
    none.panel.TabsVertical(1);
    none.panel.SetTabWidth(0);
    EXPECT_EQ(none.panel.TabWidth(), 0);
}

// The strip takes 70 of the width or 20 of the height, and the page holder gets the rest: 320 - 70
// = 250, or 240 - 20 = 220.
TEST(Panel, StripOnEachSide) {
    struct Case {
        int horizontal, leftOrTop;
        int stripX, stripY, pageX, pageY, pageW, pageH;
    } cases[] = {
        {0, 1, 0, 0, 70, 0, 250, 240},
        {0, 0, 250, 0, 0, 0, 250, 240},
        {1, 1, 0, 0, 0, 20, 320, 220},
        {1, 0, 0, 220, 0, 0, 320, 220},
    };
    for (const Case& c : cases) {
        PanelFixture f(2);
        f.panel.TabsVertical(c.horizontal);
        f.panel.TabsOnLeftOrTop(c.leftOrTop);
        f.panel.SetTabWidth(c.horizontal ? 0 : 70);
        f.Sync();
        // The test relies on the order of the panel's children: the strip first, then the holder
        // of the pages.
        Fl_Widget* strip = f.panel.child(0);
        Fl_Widget* holder = f.panel.child(1);
        EXPECT_EQ(strip->x(), c.stripX);
        EXPECT_EQ(strip->y(), c.stripY);
        EXPECT_EQ(holder->x(), c.pageX);
        EXPECT_EQ(holder->y(), c.pageY);
        EXPECT_EQ(holder->w(), c.pageW);
        EXPECT_EQ(holder->h(), c.pageH);
        // The second tab follows the first along the strip.
        EXPECT_EQ(f.panel.Tab(1)->x(), c.horizontal ? 160 : strip->x());
    }
}

TEST(Panel, PagesArriveAndLeave) {
    PanelFixture f(3);
    EXPECT_EQ(f.panel.TabCount(), 3);
    EXPECT_EQ(f.panel.PageCount(), 3);
    EXPECT_EQ(f.panel.ListLabels(), "page1 page2 page3");
    // ShowPage counts from 1 while Selected and Tab count from 0, so page 2 is reported as 1. With
    // three pages, 4 is refused.
    ASSERT_TRUE(f.panel.ShowPage(2));
    EXPECT_EQ(f.panel.Selected(), 1);
    EXPECT_FALSE(f.panel.ShowPage(4));
    // The selected page goes: its tab with it, the first tab is selected.
    Fl_Widget* page2 = f.panel.Tab(1)->Page();
    delete page2;
    f.Sync();
    EXPECT_EQ(f.panel.ListLabels(), "page1 page3");
    EXPECT_EQ(f.panel.Selected(), 0);
    // One goes and one comes between two draws: the counts stay equal.
    Fl_Widget* page3 = f.panel.Tab(1)->Page();
    ASSERT_STREQ(page3->label(), "page3");
    delete page3;
    // The tab lets go of its page at once, before Sync runs, so it does not keep a pointer to a
    // deleted widget.
    EXPECT_EQ(f.panel.Tab(1)->Page(), nullptr);
    f.AddPage("page4");
    f.Sync();
    EXPECT_EQ(f.panel.ListLabels(), "page1 page4");
    EXPECT_EQ(f.panel.TabOf(f.panel.Tab(1)->Page()), 1);
}

}  // namespace
}  // namespace brennic
