// The layout of the compound widgets: the two rectangles by orientation,
// order, spacing, ratio and fixed size, and the layout parameters' texts.
#include <gtest/gtest.h>

#include <FL/Fl_Box.H>

#include "widgets/compound.h"

namespace brennic {
namespace {

// A compound without widget object, with a box whose insets are 2 pixels
// (client area 196 x 46 of 200 x 50 at 10, 20).
class TestCompound : public Fl_LabeledWidget {
public:
    TestCompound() : Fl_LabeledWidget(nullptr, 10, 20, 200, 50, "caption") { box(FL_DOWN_BOX); }
    void Create() override { Fl_LabeledWidget::Create(MakeValuePart<Fl_Box>()); }
};

struct Rect {
    int x, y, w, h;
    bool operator==(const Rect& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};
std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "{" << r.x << " " << r.y << " " << r.w << " " << r.h << "}";
}
Rect Of(const int* r) { return {r[0], r[1], r[2], r[3]}; }

TEST(CompoundLayout, RatiosFixedSizesAndOrder) {
    struct Case {
        const char *ratio, *order, *orientation;
        Rect label, value;
    } cases[] = {
        {"0.5", "label,value", "h", {12, 22, 97, 46}, {111, 22, 97, 46}},
        {"-0.3", "label", "h", {12, 22, 136, 46}, {150, 22, 58, 46}},
        {"-0.3", "value,label", "h", {72, 22, 136, 46}, {12, 22, 58, 46}},
        {"80", "l", "h", {12, 22, 80, 46}, {94, 22, 114, 46}},
        {"-80", "label", "h", {12, 22, 114, 46}, {128, 22, 80, 46}},
        {"0", "nonsense", "h", {12, 22, 97, 46}, {111, 22, 97, 46}},
        {"none", "i", "h", {111, 22, 97, 46}, {12, 22, 97, 46}},
        {"0.25", "label", "vertical", {12, 22, 196, 11}, {12, 35, 196, 33}},
        {"0.25", "v,label", "vert", {12, 57, 196, 11}, {12, 22, 196, 33}},
        // A fixed size larger than the axis is held to it.
        {"500", "label", "h", {12, 22, 194, 46}, {208, 22, 0, 46}},
        {"-500", "label", "h", {12, 22, 0, 46}, {14, 22, 194, 46}},
    };
    for (const Case& c : cases) {
        TestCompound w;
        w.SetOrientation(c.orientation);
        w.SetRatio(c.ratio);
        w.SetOrder(c.order);
        w.ComputeLayout();
        EXPECT_EQ(Of(w.LabelRect()), c.label) << c.ratio << " " << c.order << " " << c.orientation;
        EXPECT_EQ(Of(w.ValueRect()), c.value) << c.ratio << " " << c.order << " " << c.orientation;
        EXPECT_EQ(w.IsChanged(), 0);
    }
}

TEST(CompoundLayout, ParameterTexts) {
    TestCompound w;
    EXPECT_EQ(w.GetRatio(), 0.5);
    w.SetRatio("80.9");
    EXPECT_EQ(w.GetRatio(), 80);
    EXPECT_EQ(w.IsChanged(), 1);
    w.SetRatio("0.1");
    EXPECT_DOUBLE_EQ(w.GetRatio(), 0.1);
    EXPECT_EQ(w.scale(200), 20);
    w.SetOrder("value,label");
    EXPECT_STREQ(w.GetOrder(), "value,label");
    w.SetOrder("");
    EXPECT_STREQ(w.GetOrder(), "label,value");
    w.SetOrientation("v");
    EXPECT_EQ(w.IsVertical(), 1);
    w.SetOrientation("sideways");
    EXPECT_EQ(w.IsVertical(), 0);
    w.SetSpacing("7px");
    EXPECT_EQ(w.GetSpacing(), 7);
}

// The parts follow their rectangles, and the label part keeps a copy of the
// label text, which may be replaced afterwards.
TEST(LabeledWidget, PartsAndLabelCopy) {
    TestCompound w;
    w.Create();
    ASSERT_EQ(w.children(), 2);
    EXPECT_EQ(w.child(0), w.GetOtherWidget());
    EXPECT_EQ(w.child(1), w.GetLabelWidget());
    EXPECT_STREQ(w.GetLabelWidget()->label(), "caption");
    EXPECT_EQ(w.label(), nullptr);
    w.SetLabelText("other");
    EXPECT_STREQ(w.GetLabelWidget()->label(), "other");
    EXPECT_NE(w.GetLabelWidget()->label(), w.LabelText());
    w.SetRatio("50");
    w.ComputeLayout();
    w.Layout();
    EXPECT_EQ(w.GetLabelWidget()->w(), 50);
    EXPECT_EQ(w.GetOtherWidget()->x(), 12 + 52);
    // Without a part the text attributes answer FLTK's defaults.
    TestCompound bare;
    EXPECT_EQ(bare.TextSize(), 10);
    EXPECT_EQ(bare.TextColor(FL_RED), 0);
    EXPECT_EQ(bare.TextBackground(), FL_GRAY);
}

}  // namespace
}  // namespace brennic
