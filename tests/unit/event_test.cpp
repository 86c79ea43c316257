// The event record: fields from FLTK's current event, keyboard compaction,
// the event-name table and its listing.
#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/keywords.h"
#include "events/event.h"
#include "tests/unit/tclenv.h"

using brennic::Event;

namespace {

// Sets FLTK's current event the way the toolkit's own dispatch leaves it.
void SetFltkEvent(int x, int y, int xRoot, int yRoot, int state, int button = 0) {
    Fl::e_x = x;
    Fl::e_y = y;
    Fl::e_x_root = xRoot;
    Fl::e_y_root = yRoot;
    Fl::e_state = state;
    Fl::e_keysym = button ? FL_Button + button : 0;
    Fl::e_clicks = 0;
    Fl::e_text = const_cast<char*>("");
    Fl::e_length = 0;
}

TEST(EventRecord, NewRecordHasTheDocumentedInitialFields) {
    Event e(nullptr, 1, 2, 3, 4);
    EXPECT_STREQ(e.GetName(), "");
    EXPECT_STREQ(static_cast<const char*>(e), "");
    EXPECT_EQ(e.X(), 1);
    EXPECT_EQ(e.Y(), 2);
    EXPECT_EQ(e.XRoot(), 3);
    EXPECT_EQ(e.YRoot(), 4);
    EXPECT_EQ(e.FltkEvent(), -1);
    EXPECT_EQ(e.Key(), 0);
    EXPECT_EQ(e.Button(), 0);
    EXPECT_EQ(e.ButtonState(), 0);
    EXPECT_EQ(e.Clicks(), 0);
    EXPECT_EQ(e.KeyboardState(), 0);
    EXPECT_STREQ(e.GetText(), "");
    EXPECT_EQ(e.GetTextLen(), 0);
    EXPECT_EQ(e.GetUserData(), nullptr);
    EXPECT_GT(e.Time(), 0);
}

TEST(EventRecord, SerialNumbersGrowByOnePerRecord) {
    uint32_t next = Event::NextSerial();
    Event a(nullptr, 0, 0, 0, 0);
    Event b(nullptr, 0, 0, 0, 0);
    EXPECT_EQ(a.Serial(), next);
    EXPECT_EQ(b.Serial(), next + 1);
    EXPECT_EQ(Event::NextSerial(), next + 2);
}

TEST(EventRecord, KeyboardStateCompaction) {
    struct Case {
        int fltk;
        int compact;
    } cases[] = {
        {0, 0},
        {FL_SHIFT, 1},
        {FL_CAPS_LOCK, 2},
        {FL_CTRL, 4},
        {FL_ALT, 8},
        {FL_NUM_LOCK, 16},
        {FL_META, 32},
        {FL_SCROLL_LOCK, 64},
        {FL_SHIFT | FL_CAPS_LOCK, 3},
        {FL_CTRL | FL_ALT, 12},
        // Mouse buttons and unknown bits are no modifiers.
        {FL_BUTTON1 | FL_BUTTON3 | 0x200000, 0},
        {FL_SHIFT | FL_CAPS_LOCK | FL_CTRL | FL_ALT | FL_NUM_LOCK | FL_META | FL_SCROLL_LOCK, 127},
    };
    for (const Case& c : cases) {
        Event e(nullptr, 0, 0, 0, 0);
        e.SetKeyboardState(c.fltk);
        EXPECT_EQ(e.KeyboardState(), c.compact) << std::hex << c.fltk;
        EXPECT_EQ(brennic::CompactKeyboardState(c.fltk), c.compact);
    }
}

TEST(EventRecord, ButtonNamesAndStates) {
    Event e(nullptr, 0, 0, 0, 0);
    const int names[][2] = {{1, 1}, {2, 2}, {3, 3}, {0, 1}, {4, 1}, {-1, 1}};
    for (const auto& n : names) {
        e.SetButtonName(n[0]);
        EXPECT_EQ(e.Button(), n[1]) << n[0];
    }
    e.SetButtonName(2);
    e.SetButtonState(FL_BUTTON2);
    EXPECT_EQ(e.ButtonState(), 2);
    e.SetButtonState(FL_BUTTON1 | FL_BUTTON3);
    EXPECT_EQ(e.ButtonState(), 1);
    // Another button value leaves the state alone.
    e.SetButton(5);
    e.SetButtonState(FL_BUTTON1);
    EXPECT_EQ(e.ButtonState(), 1);
}

TEST(EventRecord, RightButtonPressAndRelease) {
    SetFltkEvent(10, 20, 110, 220, FL_BUTTON3 | FL_SHIFT, 3);
    Fl::e_clicks = 1;
    Event* push = brennic::MakeEvent(nullptr, FL_PUSH, nullptr);
    EXPECT_STREQ(push->GetName(), "<Button>,<ButtonPress>,<ButtonDown>");
    EXPECT_EQ(push->Button(), 3);
    EXPECT_EQ(push->ButtonState(), 2);
    EXPECT_EQ(push->Clicks(), 1);
    EXPECT_EQ(push->KeyboardState(), 1);
    EXPECT_EQ(push->X(), 10);
    EXPECT_EQ(push->Y(), 20);
    EXPECT_EQ(push->XRoot(), 110);
    EXPECT_EQ(push->YRoot(), 220);
    EXPECT_EQ(push->FltkEvent(), FL_PUSH);
    delete push;

    SetFltkEvent(10, 20, 110, 220, 0, 3);
    Fl::e_clicks = 1;
    Event* release = brennic::MakeEvent(nullptr, FL_RELEASE, nullptr);
    EXPECT_STREQ(release->GetName(), "<ButtonRelease>,<ButtonUp>");
    EXPECT_EQ(release->Button(), 3);
    EXPECT_EQ(release->ButtonState(), 1);
    EXPECT_EQ(release->Clicks(), 0);
    delete release;
}

TEST(EventRecord, KeyEventsCarryTheKey) {
    struct Case {
        int event;
        const char* name;
        bool clicks;
    } cases[] = {
        {FL_KEYDOWN, "<Key>,<KeyPress>,<KeyDown>", true},
        {FL_KEYUP, "<KeyRelease>,<KeyUp>", false},
        {FL_SHORTCUT, "<ShortCut>,<KeyPress>,<Key>", false},
    };
    for (const Case& c : cases) {
        SetFltkEvent(0, 0, 0, 0, FL_CTRL);
        Fl::e_keysym = 'a';
        Fl::e_clicks = 2;
        Event e(nullptr, 0, 0, 0, 0);
        e.Configure(c.event);
        EXPECT_STREQ(e.GetName(), c.name);
        EXPECT_EQ(e.Key(), 'a');
        EXPECT_EQ(e.KeyboardState(), 4);
        EXPECT_EQ(e.Clicks(), c.clicks ? 2 : 0);
        EXPECT_EQ(e.Button(), 0);
    }
}

TEST(EventRecord, PasteCarriesItsTextOthersNone) {
    SetFltkEvent(0, 0, 0, 0, 0);
    char text[] = "h\xc3\xa9llo world";
    Fl::e_text = text;
    Fl::e_length = static_cast<int>(strlen(text));
    Event paste(nullptr, 0, 0, 0, 0);
    paste.Configure(FL_PASTE);
    EXPECT_STREQ(paste.GetName(), "<Paste>");
    EXPECT_STREQ(paste.GetText(), text);
    EXPECT_EQ(paste.GetTextLen(), static_cast<int>(strlen(text)));
    // The record has its own copy.
    text[0] = 'H';
    EXPECT_EQ(paste.GetText()[0], 'h');

    Event enter(nullptr, 0, 0, 0, 0);
    enter.Configure(FL_ENTER);
    EXPECT_STREQ(enter.GetName(), "<Enter>");
    EXPECT_STREQ(enter.GetText(), "");
    EXPECT_EQ(enter.GetTextLen(), 0);
}

TEST(EventRecord, NumbersOutsideTheTableAreUnknown) {
    for (int n : {-1, 24, 25, 1000}) {
        Event e(nullptr, 0, 0, 0, 0);
        e.Configure(n);
        EXPECT_STREQ(e.GetName(), "Unknown") << n;
        EXPECT_EQ(e.FltkEvent(), n);
        EXPECT_STREQ(brennic::BindName(n), "unknown event");
        EXPECT_STREQ(brennic::FltkEventName(n), "unknown event");
        EXPECT_EQ(brennic::EventEntry(n), nullptr);
    }
}

TEST(EventRecord, TextGuards) {
    Event e(nullptr, 0, 0, 0, 0);
    e.SetText("abcdef", 3);
    EXPECT_STREQ(e.GetText(), "abc");
    EXPECT_EQ(e.GetTextLen(), 3);
    e.SetText(nullptr, 5);
    EXPECT_STREQ(e.GetText(), "");
    EXPECT_EQ(e.GetTextLen(), 0);
    e.SetText("abc", -2);
    EXPECT_STREQ(e.GetText(), "");
    EXPECT_EQ(e.GetTextLen(), 0);
    // Bytes past a zero are kept by length.
    e.SetText("a\0b", 3);
    EXPECT_EQ(e.GetTextLen(), 3);
    EXPECT_EQ(e.GetText()[2], 'b');
}

TEST(EventRecord, UserDataIsACopy) {
    std::string item = "item7";
    Event e(nullptr, 0, 0, 0, 0, item.c_str());
    item.assign("freed");
    EXPECT_STREQ(e.GetUserData(), "item7");
    e.SetUserData(e.GetUserData());
    EXPECT_STREQ(e.GetUserData(), "item7");
    e.SetUserData(nullptr);
    EXPECT_EQ(e.GetUserData(), nullptr);
}

TEST(EventRecord, NamesAreFormattedAndOwned) {
    Event e(nullptr, 0, 0, 0, 0);
    std::string script = "<%s %n>";
    e.SetName("%s", script.c_str());
    script.assign("x");
    EXPECT_STREQ(e.GetName(), "<%s %n>");
    e.SetName("<%d>", 5);
    EXPECT_STREQ(e.GetName(), "<5>");
    std::string longName(600, 'n');
    e.SetName("%s", longName.c_str());
    EXPECT_EQ(std::string(e.GetName()), longName);
}

TEST(EventNames, TheTableOfTwentyFourRows) {
    ASSERT_EQ(brennic::EventNameCount(), 24);
    const brennic::EventName* rows = brennic::EventNames();
    for (int i = 0; i < 24; ++i) EXPECT_EQ(rows[i].event, i);
    struct Case {
        int event;
        const char* fltk;
        const char* bind;
    } cases[] = {
        {0, "No Event", "<Nothing>,<Resize>"},
        {5, "Drag", "<Drag>,<Motion>"},
        {10, "Close", "<Destroy>,<Close>"},
        {11, "Move", "<Move>,<Motion>"},
        {12, "ShortCut", "<ShortCut>,<KeyPress>,<Key>"},
        {15, "Hide", "<Unmap>,<Hide>"},
        {18, "SelectionClear", "<Selection>,<SelectionClear>"},
        {19, "MouseWheel", "<MouseWheel>,<Wheel>"},
        {23, "DNDRelease", "<DNDRelease>"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(brennic::FltkEventName(c.event), c.fltk);
        EXPECT_STREQ(brennic::BindName(c.event), c.bind);
    }
    // Events that carry nothing but their names.
    for (int n : {0, 3, 4, 5, 6, 7, 10, 11, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23}) {
        SetFltkEvent(0, 0, 0, 0, FL_BUTTON1, 1);
        Event e(nullptr, 0, 0, 0, 0);
        e.Configure(n);
        EXPECT_STREQ(e.GetName(), brennic::BindName(n));
        EXPECT_EQ(e.Button(), 0) << n;
        EXPECT_EQ(e.Key(), 0) << n;
    }
}

TEST(EventNames, ListingJoinsTheFltkNames) {
    Tcl_Interp* interp = brennic::test::Interp();
    ASSERT_EQ(brennic::ListEvents(interp), TCL_OK);
    std::string listing = Tcl_GetStringResult(interp);
    EXPECT_EQ(listing.rfind("No Event Push Release Enter Leave Drag Focus UnFocus KeyDown", 0), 0u) << listing;
    EXPECT_EQ(listing.substr(listing.size() - 11), " DNDRelease");
    EXPECT_EQ(listing,
              "No Event Push Release Enter Leave Drag Focus UnFocus KeyDown KeyUp Close Move ShortCut "
              "Deactivate Activate Hide Show Paste SelectionClear MouseWheel DNDEnter DNDDrag DNDLeave DNDRelease");
    Tcl_ResetResult(interp);
}

}  // namespace

namespace {

TEST(EventNames, KeyboardStateNamesKeepTheirLiteralAliases) {
    struct Case {
        const char* name;
        int row;
    } cases[] = {{"shift", 0}, {"SHFT", 0}, {"ctrl", 1}, {"alt", 2}, {"caps", 3}, {"majescules", 3},
                 {"numlock", 4}, {"scroll", 5}, {"srolllock", 5}, {"scrolllock", -1}, {"meta", -1}};
    for (const Case& c : cases) EXPECT_EQ(brennic::FindOption(c.name, brennic::keyboard_states), c.row) << c.name;
}

}  // namespace
