// The iterator's FLTK side on its own: stepping and its ends, the index
// range, the rate and autorepeat rules, sibling locking, the push look and
// the indicator as drawn.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Group.H>

#include <vector>

#include "tests/unit/drawtest.h"
#include "widgets/iterator.h"

namespace brennic {
namespace {

using drawtest::MapColor;
using drawtest::Picture;

struct Iterator : Fl_Iterator {
    Iterator(int length, int x = 0, int y = 0) : Fl_Iterator(nullptr, x, y, 100, 30, nullptr) { Length(length); }
    // The indices of n steps in the current direction.
    std::vector<int> Steps(int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(Forward() ? Next() : Prev());
        return out;
    }
};

TEST(IteratorStepping, StartsAtTheDocumentedValues) {
    Iterator it(0);
    EXPECT_EQ(it.Forward(), 1);
    EXPECT_EQ(it.Current(), 0);
    EXPECT_EQ(it.Increment(), 1);
    EXPECT_EQ(it.Start(), 0);
    EXPECT_EQ(it.Rate(), 0);
    EXPECT_EQ(it.On(), 0);
    EXPECT_EQ(it.Indicator(), 1);
    EXPECT_EQ(it.AutoRepeat(), 0);
    EXPECT_EQ(it.AutoStop(), 0);
    EXPECT_EQ(it.AutoGroup(), 0);
}

TEST(IteratorStepping, SequencesWrapAtTheEnds) {
    struct Case {
        int length, increment, first, forward, start;
        std::vector<int> steps;
    } cases[] = {
        {3, 1, 0, 1, 0, {1, 2, 0, 1}},
        {3, 1, 0, 0, 0, {2, 1, 0, 2}},
        {5, 2, 0, 1, 0, {2, 4, 0, 2}},
        {5, 2, 0, 0, 0, {3, 1, 3, 1}},
        // Without a list every step stays at 0.
        {0, 1, 0, 1, 0, {0, 0}},
        {0, 1, 0, 0, 0, {0, 0}},
        // Increments beyond the length and below 0 stay inside the list.
        {3, 5, 0, 0, 0, {1, 1}},
        {3, 5, 0, 1, 1, {0, 0}},
        {3, -1, 0, 1, 0, {2, 1, 0, 2}},
        {3, 0, 0, 1, 1, {1, 1}},
        // A forward wrap goes to first, held inside the list.
        {4, 1, 2, 1, 2, {3, 2, 3, 2}},
        {4, 1, 9, 1, 2, {3, 3, 3}},
        {4, 1, -3, 1, 3, {0, 1}},
    };
    for (const Case& c : cases) {
        Iterator it(c.length);
        it.Increment(c.increment);
        it.Start(c.first);
        it.Forward(c.forward);
        it.Current(c.start);
        EXPECT_EQ(it.Steps(static_cast<int>(c.steps.size())), c.steps)
            << c.length << " " << c.increment << " " << c.first << " " << c.forward;
    }
}

TEST(IteratorStepping, AutoStopEndsARunAtAnEnd) {
    for (int forward : {1, 0}) {
        Iterator it(3);
        it.Forward(forward);
        it.Current(forward ? 2 : 0);
        it.AutoRepeat(1);
        it.AutoStop(1);
        it.On(1);
        int at = it.Current();
        EXPECT_EQ(forward ? it.Next() : it.Prev(), at);
        EXPECT_EQ(it.On(), 0);
        // Without a run the same step wraps.
        EXPECT_NE(forward ? it.Next() : it.Prev(), at);
    }
    // Autostop alone, or without autorepeat, wraps.
    Iterator it(3);
    it.Current(2);
    it.AutoStop(1);
    it.On(1);
    EXPECT_EQ(it.Next(), 0);
    EXPECT_EQ(it.On(), 1);
}

TEST(IteratorStepping, CurrentAndLengthKeepTheIndexInRange) {
    Iterator it(3);
    it.Current(2);
    EXPECT_EQ(it.Current(), 2);
    for (int bad : {-1, 3, 100}) {
        it.Current(bad);
        EXPECT_EQ(it.Current(), 2);
    }
    it.Length(5);
    EXPECT_EQ(it.Current(), 2);
    it.Length(2);
    EXPECT_EQ(it.Current(), 0);
    it.Length(-4);
    EXPECT_EQ(it.Length(), 0);
    it.Current(0);
    EXPECT_EQ(it.Current(), 0);
}

TEST(IteratorStepping, RateAndAutoRepeat) {
    Iterator it(3);
    it.Rate(100);
    EXPECT_EQ(it.Rate(), 100);
    EXPECT_EQ(it.AutoRepeat(), 1);
    EXPECT_EQ(it.type(), 1);
    it.Rate(0);
    EXPECT_EQ(it.AutoRepeat(), 0);
    EXPECT_EQ(it.type(), 0);
    // A negative rate counts as 0 and switches autorepeat on.
    it.Rate(-5);
    EXPECT_EQ(it.Rate(), 0);
    EXPECT_EQ(it.AutoRepeat(), 1);
    it.AutoRepeat(0);
    EXPECT_EQ(it.type(), 0);
    EXPECT_EQ(it.toggle(), 1);
    EXPECT_EQ(it.toggle(), 0);
}

TEST(IteratorStepping, AutoGroupLocksTheSiblingIterators) {
    Fl_Group group(0, 0, 300, 200);
    group.end();
    auto* a = new Iterator(3, 0, 0);
    auto* b = new Iterator(3, 0, 40);
    auto* c = new Iterator(3, 0, 80);
    Fl_Widget* other = new Fl_Group(0, 120, 100, 30);
    static_cast<Fl_Group*>(other)->end();
    for (Fl_Widget* w : {static_cast<Fl_Widget*>(a), static_cast<Fl_Widget*>(b), static_cast<Fl_Widget*>(c), other}) {
        group.add(w);
        if (w != other) w->callback(IteratorCallback);
    }
    a->AutoGroup(1);
    a->On(1);
    EXPECT_FALSE(b->active());
    EXPECT_FALSE(c->active());
    EXPECT_TRUE(other->active());
    EXPECT_TRUE(a->active());
    a->On(0);
    EXPECT_TRUE(b->active());
    EXPECT_TRUE(c->active());
    // Switching autogroup off during a run lets the siblings go.
    a->On(1);
    a->AutoGroup(0);
    EXPECT_TRUE(b->active());
    EXPECT_EQ(a->On(), 1);
    // So does a running iterator that goes.
    a->AutoGroup(1);
    EXPECT_FALSE(b->active());
    delete a;
    EXPECT_TRUE(b->active());
    EXPECT_TRUE(c->active());
}

TEST(IteratorStepping, CtrlPushReversesAndThePushLookIsGivenBack) {
    Iterator it(3);
    it.box(FL_UP_BOX);
    it.color(FL_BLUE);
    it.down_box(FL_NO_BOX);
    Fl::e_state = FL_CTRL;
    it.handle(FL_PUSH);
    EXPECT_EQ(it.Forward(), 0);
    // No down box of its own: the pushed form of its box.
    EXPECT_EQ(it.box(), FL_DOWN_BOX);
    EXPECT_EQ(it.color(), FL_RED);
    Fl::e_state = 0;
    it.handle(FL_RELEASE);
    EXPECT_EQ(it.box(), FL_UP_BOX);
    EXPECT_EQ(it.color(), FL_BLUE);
    Fl::e_state = FL_CTRL;
    it.handle(FL_PUSH);
    it.handle(FL_RELEASE);
    EXPECT_EQ(it.Forward(), 1);
    // A push that starts a run keeps the look until the run ends.
    Fl::e_state = 0;
    it.AutoRepeat(1);
    it.down_box(FL_THIN_DOWN_BOX);
    it.handle(FL_PUSH);
    EXPECT_EQ(it.On(), 1);
    it.handle(FL_RELEASE);
    EXPECT_EQ(it.box(), FL_THIN_DOWN_BOX);
    it.On(0);
    EXPECT_EQ(it.box(), FL_UP_BOX);
    EXPECT_EQ(it.color(), FL_BLUE);
}

TEST(IteratorStepping, IndicatorBlinksDuringARun) {
    Iterator it(4);
    it.box(FL_FLAT_BOX);
    it.color(FL_WHITE);
    it.selection_color(FL_BLUE);
    auto centre = [&] {
        Picture p(100, 30, [&] {
            it.clear_damage(FL_DAMAGE_ALL);
            it.draw();
        });
        return p.Pixel(12, 15);
    };
    // No indicator without autorepeat.
    EXPECT_EQ(centre(), MapColor(FL_WHITE));
    it.AutoRepeat(1);
    EXPECT_EQ(centre(), MapColor(FL_BLUE));
    it.On(1);
    EXPECT_EQ(centre(), MapColor(fl_darker(FL_BLUE)));  // index 0
    it.Next();
    EXPECT_EQ(centre(), MapColor(fl_lighter(FL_BLUE)));  // index 1
    it.type(0);
    it.Next();
    EXPECT_EQ(centre(), MapColor(fl_lighter(FL_BLUE)));
    it.Indicator(0);
    EXPECT_EQ(centre(), MapColor(FL_WHITE));
}

}  // namespace
}  // namespace brennic
