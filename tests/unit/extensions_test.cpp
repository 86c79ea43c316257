// Widget extensions: defaults, colour indexes, the owned name, overriding
// accessors, and finding the mix-in of an FLTK widget.
#include <gtest/gtest.h>

#include <FL/Fl_Box.H>
#include <FL/Fl_Group.H>

#include <string>

#include "fltk-additions/extensions.h"

namespace brennic {
namespace {

TEST(WidgetExtensions, NewWidgetDefaults) {
    WidgetExtensions e;
    const Fl_Color expected[] = {88, 63, 95, 216, 248, 223, 76, 255, 15, 7};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(e.extracolor(i), expected[i]) << "index " << i;
    EXPECT_EQ(e.highlight_foreground(), FL_SELECTION_COLOR);
    EXPECT_EQ(e.highlight_background(), FL_BACKGROUND2_COLOR);
    EXPECT_EQ(e.highlight_thickness(), 1);
    EXPECT_EQ(e.padx(), 0);
    EXPECT_EQ(e.pady(), 0);
    EXPECT_EQ(e.internal_border_width(), 0);
    EXPECT_EQ(e.underline(), 0);
    EXPECT_EQ(e.wrap_length(), 0);
    EXPECT_EQ(e.texttype(), 0);
    EXPECT_STREQ(e.widget_name(), "");
    EXPECT_EQ(WidgetExtensions::number_of_extra_colors(), 10);
}

TEST(WidgetExtensions, ColourIndexOutsideTheTable) {
    WidgetExtensions e;
    for (int index : {-1, 10, 1000}) {
        EXPECT_EQ(e.extracolor(index), FL_BLACK) << index;
        e.extracolor(index, FL_GREEN);
    }
    for (int i = 0; i < 10; ++i) EXPECT_NE(e.extracolor(i), FL_BLACK);
    EXPECT_EQ(e.extracolor(9), FL_BACKGROUND2_COLOR);
    e.extracolor(8, FL_RED);
    e.highlight_background(FL_BLUE);
    EXPECT_EQ(e.highlight_foreground(), FL_RED);
    EXPECT_EQ(e.extracolor(9), FL_BLUE);
    e.reset_extra_colors();
    EXPECT_EQ(e.highlight_foreground(), FL_SELECTION_COLOR);
    EXPECT_EQ(e.extracolor(9), FL_BACKGROUND2_COLOR);
}

TEST(WidgetExtensions, SettersStoreTheirValue) {
    WidgetExtensions e;
    e.padx(3);
    e.pady(4);
    e.internal_border_width(5);
    e.underline(1);
    e.highlight_thickness(0);
    e.wrap_length(120);
    e.texttype(2);
    EXPECT_EQ(e.padx(), 3);
    EXPECT_EQ(e.pady(), 4);
    EXPECT_EQ(e.internal_border_width(), 5);
    EXPECT_EQ(e.underline(), 1);
    EXPECT_EQ(e.highlight_thickness(), 0);
    EXPECT_EQ(e.wrap_length(), 120);
    EXPECT_EQ(e.texttype(), 2);
}

TEST(WidgetExtensions, NameIsAnOwnedCopy) {
    WidgetExtensions e;
    std::string path = "main.frame.ok";
    e.widget_name(path.c_str());
    path = "changed";
    EXPECT_STREQ(e.widget_name(), "main.frame.ok");
    // The new name may be the old one, or a part of it.
    e.widget_name(e.widget_name());
    EXPECT_STREQ(e.widget_name(), "main.frame.ok");
    e.widget_name(e.widget_name() + 5);
    EXPECT_STREQ(e.widget_name(), "frame.ok");
    e.widget_name(nullptr);
    EXPECT_STREQ(e.widget_name(), "");
    e.widget_name("");
    EXPECT_STREQ(e.widget_name(), "");
}

// A kind that keeps its padding elsewhere, as a panel does.
class Forwarding : public WidgetExtensions {
public:
    void padx(int v) override { holder.padx(v * 2); }
    int padx() const override { return holder.padx(); }
    WidgetExtensions holder;
};

TEST(WidgetExtensions, AccessorsCanBeOverridden) {
    Forwarding f;
    WidgetExtensions& base = f;
    base.padx(4);
    EXPECT_EQ(base.padx(), 8);
    EXPECT_EQ(f.holder.padx(), 8);
}

class OwnBox : public Fl_Box, public WidgetExtensions {
public:
    OwnBox() : Fl_Box(0, 0, 10, 10) {}
};

TEST(WidgetExtensions, FoundOnOwnWidgetsOnly) {
    Fl_Group::current(nullptr);
    Fl_Box stock(0, 0, 10, 10);
    OwnBox own;
    own.widget_name("main.b");
    Fl_Widget* asWidget = &own;
    EXPECT_EQ(Extensions(&stock), nullptr);
    EXPECT_EQ(Extensions(static_cast<Fl_Widget*>(nullptr)), nullptr);
    ASSERT_EQ(Extensions(asWidget), static_cast<WidgetExtensions*>(&own));
    EXPECT_STREQ(Extensions(asWidget)->widget_name(), "main.b");
    const Fl_Widget* constWidget = asWidget;
    EXPECT_EQ(Extensions(constWidget), static_cast<const WidgetExtensions*>(&own));
}

}  // namespace
}  // namespace brennic
