// The button base and the read-only buttons: the button options of every
// button kind (defaults, the exact on-value comparison, types, down relief,
// the read-only flag) through the RoundButton and DiamondButton commands,
// clicks and keys injected into a shown window, and the stock button classes
// whose own events pass the read-only flag.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Repeat_Button.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Round_Button.H>
#include <FL/Fl_Window.H>

#include <string>
#include <vector>

#include "core/message.h"
#include "core/widget.h"
#include "core/wrapper.h"
#include "events/values.h"
#include "fltk-additions/button.h"
#include "tests/unit/testkinds.h"

namespace brennic::test {
namespace {

using RoundWrapper = WidgetWrapper<ReadOnlyButton<Fl_Round_Button>>;

// Each test has its own interpreter with a window main that stays hidden until Show. Options are
// set and read by script through Eval, while B reaches the FLTK button behind a path, so a test
// can compare both views; Click feeds a press and a release through FLTK.
class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(pkg.registry(), nullptr) << Tcl_GetStringResult(pkg.interp());
        ASSERT_EQ(Eval("TestWindow main -width 200 -height 100"), "main");
    }
    void TearDown() override {
        // Undoes the language and the option defaults that some tests set, so that the next test
        // starts from the usual words and defaults.
        Eval("Application configure -language english");
        Eval("catch {Option clear}");
        Fl::check();
    }
    std::string Eval(const std::string& script) { return pkg.Eval(script.c_str()); }
    RoundWrapper* B(const char* path) {
        WidgetBase* w = pkg.Find(path);
        // Gives null for an unknown path and for a widget of another class. Diamond buttons pass
        // too, as they share this wrapper class.
        return w ? dynamic_cast<RoundWrapper*>(w->GetWidget()) : nullptr;
    }
    std::vector<std::string> Tags(const char* path) {
        std::vector<std::string> tags;
        StringTable<String>* t = pkg.Find(path)->GetBindTags();
        for (int i = 0; i < t->GetItemsInContainer(); ++i) tags.emplace_back(static_cast<const char*>(*t->GetEntry(i)));
        return tags;
    }
    void Show() {
        Eval("main configure -visible 1");
        for (int i = 0; i < 10; ++i) Fl::check();
    }
    void Click(int x, int y) {
        Fl_Window* win = pkg.Find("main")->GetWidget()->as_window();
        // The coordinates count from the window's corner, and the root ones add the window's place
        // on the screen. These fields must be set before Fl::handle, as FLTK reads the current
        // event from them.
        Fl::e_x = x;
        Fl::e_y = y;
        Fl::e_x_root = win->x() + x;
        Fl::e_y_root = win->y() + y;
        Fl::e_keysym = FL_Button + 1;
        Fl::e_state = FL_BUTTON1;
        Fl::handle(FL_PUSH, win);
        Fl::e_state = 0;
        Fl::handle(FL_RELEASE, win);
    }

    PackageInterp pkg;
};

TEST_F(ButtonTest, DefaultsOfANewButton) {
    ASSERT_EQ(Eval("RoundButton main.b"), "main.b");
    EXPECT_EQ(Eval("main.b cget -text -value -type -readonly -downrelief -on -off -shortcut"),
              "main.b 0 invariant false none 1 0 none");
    EXPECT_EQ(Eval("main.b cget -group"), "");
    EXPECT_EQ(Eval("main.b cget -relief -defaultbehaviour -class"), "raised true Button,RoundButton");
    RoundWrapper* b = B("main.b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->value(), 0);
    EXPECT_EQ(b->ReadOnly(), 0);
    EXPECT_EQ(b->down_box(), FL_NO_BOX);
    EXPECT_EQ(b->box(), FL_UP_BOX);
    EXPECT_EQ(Tags("main.b"), (std::vector<std::string>{"main.b", "main", "Button", "RoundButton", "all"}));
    // The subcommands are the two standard ones.
    EXPECT_EQ(Eval("main.b"), "main.b: Valid functions include :  configure cget");
}

TEST_F(ButtonTest, DiamondVariant) {
    ASSERT_EQ(Eval("DiamondButton main.d"), "main.d");
    EXPECT_EQ(Eval("main.d cget -downrelief -class"), "sunkendiamond Button,DiamondButton");
    EXPECT_EQ(B("main.d")->down_box(), FL_DIAMOND_DOWN_BOX);
    EXPECT_EQ(Tags("main.d"), (std::vector<std::string>{"main.d", "main", "Button", "DiamondButton", "all"}));
    // Its defaults are looked up with each class list in turn.
    Eval("Option add DiamondButton.downrelief raised; Option add Button.on fromButton");
    // The built-in sunkendiamond gives way to the default added for DiamondButton, and the on text
    // comes from the one added for Button.
    EXPECT_EQ(Eval("DiamondButton main.e; main.e cget -downrelief -on"), "raised fromButton");
}

TEST_F(ButtonTest, ValueComparesTheOnTextExactly) {
    Eval("RoundButton main.b -on yes -off no");
    RoundWrapper* b = B("main.b");
    EXPECT_EQ(Eval("main.b configure -value yes; main.b cget -value"), "yes");
    EXPECT_EQ(b->value(), 1);
    // The comparison minds upper and lower case: YES is not yes, so the button goes off and
    // reports the off text.
    EXPECT_EQ(Eval("main.b configure -value YES; main.b cget -value"), "no");
    EXPECT_EQ(b->value(), 0);
    EXPECT_EQ(Eval("main.b configure -valeur yes -offvalue off; main.b cget -value"), "yes");
    // A word that is not the on text counts as off, and cget gives the off text, not the word that
    // was set.
    EXPECT_EQ(Eval("main.b configure -value maybe; main.b cget -value"), "off");
    // The on and off texts are stored only.
    EXPECT_EQ(Eval("main.b configure -allumé oui -ferme non; main.b cget -on -off -value"), "oui non non");
}

TEST_F(ButtonTest, TypesDownReliefAndReadOnly) {
    Eval("RoundButton main.b");
    RoundWrapper* b = B("main.b");
    // The words come in English and French. An unknown word sets the type to invariant instead of
    // leaving the last one: bogus follows rond here and must bring the type back to 0.
    struct Case {
        const char* word;
        const char* name;
        int type;
    } cases[] = {
        {"toggle", "toggle", FL_TOGGLE_BUTTON}, {"boolean", "toggle", FL_TOGGLE_BUTTON},
        {"radio", "radio", FL_RADIO_BUTTON},    {"rond", "radio", FL_RADIO_BUTTON},
        {"bogus", "invariant", 0},              {"fixe", "invariant", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Eval(std::string("main.b configure -genre ") + c.word + "; main.b cget -type"), c.name) << c.word;
        EXPECT_EQ(b->type(), c.type) << c.word;
    }
    // Set from C++, past the option, to a type that none of the words above gives; reading the
    // option must still yield a word.
    b->type(FL_HIDDEN_BUTTON);
    EXPECT_EQ(Eval("main.b cget -type"), "unknown");

    EXPECT_EQ(Eval("main.b configure -downrelief sunken; main.b cget -basrelief"), "sunken");
    EXPECT_EQ(b->down_box(), FL_DOWN_BOX);
    EXPECT_EQ(Eval("main.b configure -readonly true; main.b cget -readonly"), "true");
    EXPECT_EQ(b->ReadOnly(), 1);
    EXPECT_EQ(Eval("main.b configure -ro nonsense; main.b cget -ro"), "false");
    EXPECT_EQ(b->ReadOnly(), 0);
    Eval("main.b configure -passive 1");
    Eval("Application configure -language french");
    // The flag is kept as a number and put into words when it is read, so it now comes in French
    // although it was set as 1 under English.
    EXPECT_EQ(Eval("main.b cget -readonly"), GetAppMessage(MSG_WORD_TRUE));
    EXPECT_EQ(Eval("main.b configure -shortcut x -groupe g; main.b cget -shortcut -group"), "x g");
}

TEST_F(ButtonTest, OptionsOfTheCreateLineReachTheButton) {
    // -on stands before -value, so yes is compared with the new on text and not with the default
    // 1.
    Eval("RoundButton main.c -on yes -value yes -type toggle -readonly 1 -downrelief sunken -text Label");
    RoundWrapper* b = B("main.c");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->value(), 1);
    EXPECT_EQ(b->type(), FL_TOGGLE_BUTTON);
    EXPECT_EQ(b->ReadOnly(), 1);
    EXPECT_EQ(b->down_box(), FL_DOWN_BOX);
    EXPECT_STREQ(b->label(), "Label");
    // A failing option line makes no widget.
    EXPECT_EQ(Eval("RoundButton main.x -bogus 1"),
              "ERROR: RoundButton: Option -bogus is not supported! RoundButton: Failed to construct window main.x! ");
    EXPECT_EQ(pkg.Find("main.x"), nullptr);
}

TEST_F(ButtonTest, ReadOnlyButtonIgnoresClicksAndKeys) {
    // As a toggle, the button would stay at 1 after an accepted click. It covers x 10 to 90 and y
    // 10 to 30, so a click at 20, 15 hits it.
    Eval("RoundButton main.b -x 10 -y 10 -width 80 -height 20 -type toggle -readonly 1 -command {incr ::n}");
    Eval("set ::n 0");
    Show();
    RoundWrapper* b = B("main.b");
    Click(20, 15);
    EXPECT_EQ(b->value(), 0);
    EXPECT_EQ(Eval("set ::n"), "0");
    // The button layer refuses every event; above it the wrapper's default
    // behaviour still answers focus.
    for (int event : {FL_PUSH, FL_RELEASE, FL_ENTER, FL_LEAVE, FL_DRAG, FL_MOVE, FL_FOCUS, FL_UNFOCUS, FL_KEYDOWN,
                      FL_PASTE, FL_MOUSEWHEEL, FL_DND_ENTER, FL_DND_DRAG, FL_DND_LEAVE, FL_DND_RELEASE, FL_SHORTCUT})
        EXPECT_EQ(b->ReadOnlyButton<Fl_Round_Button>::handle(event), 0) << event;
    // Called through Fl_Widget, handle is virtual and enters at the wrapper, while the qualified
    // call above goes straight to the button layer. The focus, enter, leave and drag-and-drop
    // events are left out here.
    for (int event : {FL_PUSH, FL_RELEASE, FL_DRAG, FL_MOVE, FL_KEYDOWN, FL_PASTE, FL_MOUSEWHEEL, FL_SHORTCUT})
        EXPECT_EQ(static_cast<Fl_Widget*>(b)->handle(event), 0) << event;
    EXPECT_EQ(b->value(), 0);
    // The space key on the focused button.
    Fl::focus(b);
    Fl::e_keysym = ' ';
    b->handle(FL_KEYBOARD);
    EXPECT_EQ(b->value(), 0);
    EXPECT_EQ(Eval("set ::n"), "0");
    // Switched off, it works again.
    Eval("main.b configure -readonly false");
    Click(20, 15);
    EXPECT_EQ(b->value(), 1);
    EXPECT_EQ(Eval("set ::n; main.b cget -value"), "1");
}

// ---- Stock classes with the flag --------------------------------------------------

int callbacks = 0;
void Count(Fl_Widget*, void*) { ++callbacks; }

// Tests buttons without an interpreter or a wrapper, in a window that is not shown. The tests call
// handle directly and Count records the callbacks. The event position is set once, at 20, 10,
// which lies inside the buttons that Make places.
class ReadOnlyClasses : public ::testing::Test {
protected:
    void SetUp() override {
        callbacks = 0;
        window = new Fl_Window(100, 100);
        // After end, new widgets no longer join this window by themselves; Make adds them.
        window->end();
        Fl::e_x = 20;
        Fl::e_y = 10;
    }
    void TearDown() override {
        // The window deletes its children too, so the tests do not delete their buttons.
        delete window;
        Fl::check();
    }
    template <class B> B* Make() {
        auto* b = new B(10, 5, 50, 20);
        window->add(b);
        b->callback(Count);
        b->ReadOnly(1);
        return b;
    }
    Fl_Window* window = nullptr;
};

TEST_F(ReadOnlyClasses, PlainAndCheckButtonsRefuseEverything) {
    auto* plain = Make<Button>();
    auto* check = Make<ReadOnlyButton<Fl_Check_Button>>();
    for (Fl_Button* b : {static_cast<Fl_Button*>(plain), static_cast<Fl_Button*>(check)}) {
        EXPECT_EQ(b->handle(FL_PUSH), 0);
        EXPECT_EQ(b->handle(FL_RELEASE), 0);
        EXPECT_EQ(b->value(), 0);
    }
    EXPECT_EQ(callbacks, 0);
    // The number is kept as given, not reduced to 1; 0 makes the button work again.
    plain->ReadOnly(7);
    EXPECT_EQ(plain->ReadOnly(), 7);
    plain->ReadOnly(0);
    EXPECT_EQ(plain->handle(FL_PUSH), 1);
    EXPECT_EQ(plain->value(), 1);
}

TEST_F(ReadOnlyClasses, RepeatButtonStillRepeats) {
    auto* b = Make<ReadOnlyButton<Fl_Repeat_Button>>();
    // The repeat button handles a push itself, before Fl_Button is asked, so the callback runs at
    // the press in spite of the flag.
    EXPECT_EQ(b->handle(FL_PUSH), 1);
    EXPECT_EQ(b->value(), 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(b->handle(FL_RELEASE), 1);
    EXPECT_EQ(b->value(), 0);
    // What it hands to Fl_Button is refused.
    EXPECT_EQ(b->handle(FL_ENTER), 0);
    EXPECT_EQ(b->handle(FL_KEYBOARD), 0);
}

TEST_F(ReadOnlyClasses, ReturnButtonStillFiresOnEnter) {
    auto* b = Make<ReadOnlyButton<Fl_Return_Button>>();
    // The return button answers both Enter keys itself and passes other events on to Fl_Button, so
    // the a key and the push are refused and the count stays at 2.
    Fl::e_keysym = FL_Enter;
    EXPECT_EQ(b->handle(FL_SHORTCUT), 1);
    EXPECT_EQ(callbacks, 1);
    Fl::e_keysym = FL_KP_Enter;
    EXPECT_EQ(b->handle(FL_SHORTCUT), 1);
    EXPECT_EQ(callbacks, 2);
    Fl::e_keysym = 'a';
    EXPECT_EQ(b->handle(FL_SHORTCUT), 0);
    EXPECT_EQ(b->handle(FL_PUSH), 0);
    EXPECT_EQ(callbacks, 2);
}

}  // namespace
}  // namespace brennic::test
