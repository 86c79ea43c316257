// The configuration record: defaults, labels, stored geometry and the word
// substitution of tooltips.
#include <FL/Enumerations.H>
#include <gtest/gtest.h>

#include <string>

#include "core/wconfig.h"
#include "events/values.h"

namespace brennic {
namespace {

// Each test builds a fresh record, changes it through setters or directly through its fields, and
// reads it back, so nothing carries over between tests. Colours, fonts, relief and alignment are
// held as plain ints, which is why the expected values are looked up by name and cast. Tooltips
// are kept raw and substituted when read, so the fields they refer to may change after the tooltip
// is set.
class Record : public WidgetConfiguration {};

TEST(WidgetConfiguration, Defaults) {
    Record r;
    // EXPECT_STREQ tells a null pointer from an empty string, so an unset text has to read as ""
    // and not as null.
    for (const char* text : {r.GetName(), r.GetLabel(), r.GetCommand(), r.GetImage(), r.GetClass(), r.GetData(),
                             r.GetVariable(), r.GetVariableCommand(), r.GetStateVariable(),
                             r.GetStateVariableCommand(), r.GetRawToolTip(), static_cast<const char*>(r.expandedToolTip)})
        EXPECT_STREQ(text, "");
    EXPECT_STREQ(r.state, "active");
    EXPECT_STREQ(r.cursorShape, "default");
    EXPECT_STREQ(r.cursorForeground, "black");
    EXPECT_STREQ(r.cursorBackground, "white");
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.width, 0);
    EXPECT_EQ(r.height, 0);
    EXPECT_EQ(r.borderWidth, 2);
    EXPECT_EQ(r.relief, static_cast<int>(GetRelief("sunken")));
    // Pins the value itself: the check above would still pass if the default and the lookup were
    // wrong together.
    EXPECT_EQ(r.relief, FL_DOWN_BOX);
    EXPECT_EQ(r.foreground, static_cast<int>(GetColor("black")));
    EXPECT_EQ(r.background, static_cast<int>(GetColor("gray")));
    EXPECT_EQ(r.selectionColor, static_cast<int>(GetColor("orangered3")));
    EXPECT_EQ(r.highlightColor, static_cast<int>(GetColor("white")));
    EXPECT_EQ(r.highlightBackground, static_cast<int>(GetColor("gray")));
    EXPECT_EQ(r.font, static_cast<int>(GetFont("Arial")));
    EXPECT_EQ(r.fontSize, 10);
    EXPECT_EQ(r.fontStyle, static_cast<int>(GetFontStyle("normal")));
    EXPECT_EQ(r.alignment, static_cast<int>(GetAlignment("centered")));
    EXPECT_EQ(r.underline, 0);
    EXPECT_EQ(r.highlightThickness, 1);
    EXPECT_EQ(r.wrapLength, 0);
    EXPECT_EQ(r.padX, 0);
    EXPECT_EQ(r.padY, 0);
    EXPECT_STREQ(r.resizable, "1");
    EXPECT_EQ(r.minWidth, 30);
    EXPECT_EQ(r.minHeight, 20);
    EXPECT_EQ(r.maxWidth, 0);
    EXPECT_EQ(r.maxHeight, 0);
    EXPECT_EQ(r.shrinkWrap, 0);
    EXPECT_EQ(r.NoComplain(), 0);
    EXPECT_EQ(r.updateFlags, 0);
    EXPECT_EQ(r.keepAspect, 0);
    EXPECT_EQ(r.scaleImage, 0);
    EXPECT_EQ(r.transpose, 0);
    EXPECT_EQ(r.imageOrder, 0);
}

TEST(WidgetConfiguration, InitLeavesNamesScriptsAndFlagsAlone) {
    Record r;
    r.path = "main.b";
    r.command = "puts hi";
    r.SetToolTip("tip");
    r.wrapLength = 7;
    r.SetNoComplain(1);
    r.updateFlags = 3;
    r.borderWidth = 9;
    r.state = "inactive";
    // Init restores only part of the defaults. The border width goes from 9 back to 2, while
    // wrapLength stays 7 although a new record has 0, so calling Init again does not give a blank
    // record.
    r.Init();
    EXPECT_STREQ(r.GetName(), "main.b");
    EXPECT_STREQ(r.GetCommand(), "puts hi");
    EXPECT_STREQ(r.GetRawToolTip(), "tip");
    EXPECT_EQ(r.wrapLength, 7);
    EXPECT_EQ(r.NoComplain(), 1);
    EXPECT_EQ(r.updateFlags, 3);
    EXPECT_EQ(r.borderWidth, 2);
    EXPECT_STREQ(r.state, "active");
}

TEST(WidgetConfiguration, Labels) {
    Record r;
    // The first argument is a printf-style format. Text that may hold percent signs has to go
    // through "%s", or its own %s and %n would be taken as directives.
    r.SetLabel("%s", "main.%s%n");
    EXPECT_STREQ(r.GetLabel(), "main.%s%n");
    r.SetLabel("%d-%s", 3, "x");
    EXPECT_STREQ(r.GetLabel(), "3-x");
    r.SetLabel(nullptr);
    EXPECT_STREQ(r.GetLabel(), "");
    // Long enough to show up a fixed-size buffer that cuts the label short.
    std::string longText(1000, 'a');
    r.SetLabel("%s", longText.c_str());
    EXPECT_EQ(std::string(r.GetLabel()), longText);
}

TEST(WidgetConfiguration, GeometryIsStoredOnly) {
    Record r;
    r.SetGeometry(1, 2, 3, 4);
    EXPECT_EQ(r.x, 1);
    EXPECT_EQ(r.y, 2);
    EXPECT_EQ(r.width, 3);
    EXPECT_EQ(r.height, 4);
    r.SetPosition(5, 6);
    r.SetExtent(7, 8);
    // 5 + 6 + 7 + 8 = 26, so the two setters together replace all four earlier values.
    EXPECT_EQ(r.x + r.y + r.width + r.height, 26);
}

TEST(WidgetConfiguration, PathComparison) {
    Record r;
    r.path = "main.b";
    EXPECT_TRUE(r == "main.b");
    EXPECT_FALSE(r == "MAIN.B");
    EXPECT_FALSE(r == "main");
    EXPECT_FALSE(r == nullptr);
}

TEST(WidgetConfiguration, TooltipSubstitution) {
    Record r;
    r.path = "main.b";
    r.data = "D";
    r.SetLabel("%s", "Lbl");
    r.variable = "val";
    r.stateVariable = "st";
    // The letter after the percent sign picks the code, and the rest of the word goes with it:
    // "%width" gives "main.b". An unknown letter loses only the sign, so "%xyz" gives "xyz", and a
    // sign that ends a word stays. Splitting into words and joining them again reduces "a   b" to
    // "a b".
    struct Case {
        const char* raw;
        const char* shown;
    } cases[] = {
        {"Close %w now", "Close main.b now"},
        {"%W %d %l %s %v", "main.b D Lbl st val"},
        {"%V and %S are names", "val and st are names"},
        {"%width", "main.b"},
        {"%%", "%"},
        {"%x", "x"},
        {"%xyz", "xyz"},
        {"a   b %w", "a b main.b"},
        {"50% off", "50% off"},
        // Without a "%" nothing is split: quotes and apostrophes stay.
        {"Don't close", "Don't close"},
        {"say \"a  b\"", "say \"a  b\""},
    };
    for (const Case& c : cases) {
        r.SetToolTip(c.raw);
        EXPECT_STREQ(r.GetToolTip(), c.shown) << c.raw;
        EXPECT_STREQ(r.GetToolTip(), c.shown) << c.raw;  // every read substitutes again
        EXPECT_STREQ(r.GetRawToolTip(), c.raw);
    }
    // An empty tooltip must not leave the text expanded for the last case behind.
    r.SetToolTip("");
    EXPECT_STREQ(r.GetToolTip(), "");
    // The names, not the values, of the variables; read at every call.
    r.SetToolTip("%v");
    r.variable = "other";
    EXPECT_STREQ(r.GetToolTip(), "other");
}

}  // namespace
}  // namespace brennic
