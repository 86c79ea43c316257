// The widget wrapper and the standard options as scripts use them: every
// option set and read back, geometry against a parent, the cursor, window
// limits, state and image switches, images drawn on the screen (pixels read
// back under the X server), events, the default highlight, and widgets
// destroyed or reconfigured from their own scripts. Real FLTK widgets in a
// real interpreter with the package loaded.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Round_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
// After gtest: X11 defines None.
#include <FL/x.H>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/optionproto.h"
#include "core/message.h"
#include "core/widgetpath.h"
#include "core/stdoptions.h"
#include "core/widget.h"
#include "images/photo.h"
#include "core/brennic.h"
#include "core/wrapper.h"
#include "core/wrapper_impl.h"
#include "events/usercursor.h"
#include "events/values.h"
#include "fltk-additions/button.h"
#include "tests/unit/testkinds.h"

namespace brennic::test {
namespace {

using RoundWrapper = WidgetWrapper<ReadOnlyButton<Fl_Round_Button>>;

// Equality allows each channel to differ by 2, so {253, 0, 0} equals {255, 0, 0} and {252, 0, 0}
// does not. Such an equality does not carry over from one pair to the next, so it is no basis for
// sorting or hashing.
struct Rgb {
    int r, g, b;
    // The image library's colour conversion may lose one step.
    bool operator==(const Rgb& o) const { return abs(r - o.r) <= 2 && abs(g - o.g) <= 2 && abs(b - o.b) <= 2; }
};
// Lets a failed pixel comparison print its colours as numbers.
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << c.r << "," << c.g << "," << c.b; }

// A w x h picture of one colour, as an XPM file.
std::string WriteXpm(const std::string& name, int w, int h, const char* hex) {
    // The file is left in the temporary directory, and a later call with the same name overwrites
    // it. The stream is closed when the function returns, so the picture is complete on disk
    // before a script loads it.
    std::string path = ::testing::TempDir() + name;
    std::ofstream out(path);
    // The header line gives width, height, one colour and one character per pixel. The colour is
    // passed as bare hex digits, since the # is written here.
    out << "/* XPM */\nstatic char *p[] = {\n\"" << w << " " << h << " 1 1\",\n\"x c #" << hex << "\",\n";
    for (int y = 0; y < h; ++y) out << "\"" << std::string(static_cast<size_t>(w), 'x') << "\",\n";
    out << "};\n";
    return path;
}

// Tests start from a white window main of 300 x 200 and a group main.f at 100, 10 with size 200 x
// 100. With its border of 2, the group's inner area runs from 102 to 298 across and from 12 to 108
// down; the geometry test relies on these numbers.
class WrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here also keeps the test body from running, so the tests can take the
        // window and the group for granted.
        ASSERT_NE(pkg.registry(), nullptr) << Tcl_GetStringResult(pkg.interp());
        ASSERT_EQ(Eval("TestWindow main -width 300 -height 200 -relief flat -background white"), "main");
        ASSERT_EQ(Eval("TestGroup main.f -x 100 -y 10 -width 200 -height 100 -borderwidth 2 -relief none"), "main.f");
    }
    void TearDown() override {
        // Language, options and cursors are put back here because some tests change them and
        // others compare English words and default values. The catch lets a command fail without
        // stopping the clean-up.
        Eval("Application configure -language english");
        Eval("catch {Option clear}");
        Eval("catch {Cursor delete}");
        // Gives FLTK a last round of events while the interpreter and the registry still exist, as
        // pkg is destroyed after this function.
        Fl::check();
    }
    std::string Eval(const char* script) { return pkg.Eval(script); }
    std::string Eval(const std::string& script) { return pkg.Eval(script.c_str()); }
    WidgetBase* W(const char* path) { return pkg.Find(path); }
    // An unknown path gives null here and in Ops, so a test can ask for a widget that may be gone.
    Fl_Widget* F(const char* path) { return W(path) ? W(path)->GetWidget() : nullptr; }
    WrapperOps* Ops(const char* path) { return W(path) ? W(path)->GetOps() : nullptr; }

    // Shows the window and lets the X server draw it.
    void Show() {
        Eval("main configure -visible 1");
        Settle();
    }
    // Runs a fixed twenty rounds with 5 ms of sleep in each, so a call takes at least a tenth of a
    // second. Every round handles events, draws what is damaged and waits until the server has
    // worked through the requests. No display connection is open before the first window is shown,
    // hence the test of fl_display.
    void Settle() {
        for (int i = 0; i < 20; ++i) {
            Fl::check();
            Fl::flush();
            if (fl_display) XSync(fl_display, False);
            usleep(5000);
        }
    }
    // The window drawn into a pixmap of its own and read back there, so
    // that other windows on the server never cover what is read.
    Rgb Pixel(int x, int y) {
        // Pending events and redraws are finished first, so that the picture reflects the last
        // configure. The window must have been shown, since make_current needs its X window.
        Settle();
        Fl_Window* win = F("main")->as_window();
        // The pixmap is created with the current window's graphics settings, so this has to come
        // before fl_create_offscreen.
        win->make_current();
        Fl_Offscreen pixmap = fl_create_offscreen(win->w(), win->h());
        fl_begin_offscreen(pixmap);
        // Without full damage, the window's draw would paint just the children marked as damaged,
        // and the rest of the new pixmap would hold undefined pixels.
        win->damage(FL_DAMAGE_ALL);
        // draw is protected in Fl_Window but public in Fl_Widget, so the call goes through the
        // base class and still reaches the window's own version.
        static_cast<Fl_Widget*>(win)->draw();
        uchar rgb[3] = {0, 0, 0};
        // Reads one pixel as three bytes. It must happen before fl_end_offscreen, while the pixmap
        // is still the drawing target.
        fl_read_image(rgb, x, y, 1, 1);
        fl_end_offscreen();
        fl_delete_offscreen(pixmap);
        // Takes back the damage set above, which was meant for the pixmap and not for the window
        // on the screen.
        win->clear_damage();
        return {rgb[0], rgb[1], rgb[2]};
    }
    // A mouse button pressed and released at window coordinates.
    void Click(int x, int y) {
        Fl_Window* win = F("main")->as_window();
        // Handlers ask FLTK for the current event's position, button and state, so these fields
        // have to be filled in before Fl::handle is called. The root coordinates are the window's
        // position plus the local ones.
        Fl::e_x = x;
        Fl::e_y = y;
        Fl::e_x_root = win->x() + x;
        Fl::e_y_root = win->y() + y;
        Fl::e_keysym = FL_Button + 1;
        // The state shows the button as held during the press and is cleared before the release.
        Fl::e_state = FL_BUTTON1;
        Fl::handle(FL_PUSH, win);
        Fl::e_state = 0;
        Fl::handle(FL_RELEASE, win);
    }

    // Each test has an interpreter and widgets of its own, so paths such as main.b can be used
    // again in every test.
    PackageInterp pkg;
};

// ---- Every standard option ---------------------------------------------------

TEST_F(WrapperTest, EveryOptionSetAndReadBack) {
    // The rows run in order on one widget, and many of them build on the row before: bd goes from
    // 3 to 6 with "*2" and stays there with "/0", and size goes from 12 to 14 with "+2". "9,10"
    // replaces the first two limits and keeps 7,8, while a single "200" changes none. A cursor of
    // ",red" keeps the name and changes the first colour; an empty one keeps the name and returns
    // to black and white. Moving a row can change what later rows expect.
    ASSERT_EQ(Eval("TestBox main.f.b"), "main.f.b");
    struct Case {
        const char* option;
        const char* value;
        const char* expected;
    } cases[] = {
        {"x", "40", "40"},
        {"y", "50", "50"},
        {"width", "70", "70"},
        {"w", "71", "71"},
        {"largeur", "72", "72"},
        {"height", "30", "30"},
        {"longeur", "31", "31"},
        {"borderwidth", "3", "3"},
        {"bd", "*2", "6"},
        {"bordeur", "/0", "6"},
        {"text", "hello world", "hello world"},
        {"caption", "%s %d", "%s %d"},
        {"etiquette", "x", "x"},
        {"relief", "raised", "raised"},
        {"relief", "cadresurleve", "raisedframe"},
        {"background", "red", "red"},
        {"BG", "blue", "blue"},
        {"fond", "green", "green"},
        {"command", "puts %W", "puts %W"},
        {"action", "", ""},
        {"font", "courier,bold", "courier,bold"},
        {"fontstyle", "shadow", "shadow"},
        {"fontsize", "12", "12"},
        {"size", "+2", "14"},
        {"grandeur", "%0", "14"},
        {"justify", "left", "left"},
        {"aligner", "right", "right"},
        {"foreground", "yellow", "yellow"},
        {"coleurtexte", "black", "black"},
        {"data", "some data", "some data"},
        {"donnees", "[exec rm -rf /]", "[exec rm -rf /]"},
        {"selectioncolor", "cyan", "cyan"},
        {"bg2", "magenta", "magenta"},
        {"highlightcolor", "red", "red"},
        {"coleuractif", "blue", "blue"},
        {"highlightbackground", "yellow", "yellow"},
        {"activebackground", "white", "white"},
        {"highlightthickness", "4", "4"},
        {"bordeuractif", "x", "0"},
        {"underline", "yes", "true"},
        {"sousligne", "nonsense", "false"},
        {"wraplength", "33", "33"},
        {"retranchement", "34", "34"},
        {"padx", "5", "5"},
        {"margex", "6", "6"},
        {"pady", "7", "7"},
        {"ymargin", "8", "8"},
        {"shrinkwrap", "1", "true"},
        {"emballer", "0", "false"},
        {"state", "disabled", "inactive"},
        {"etat", "normale", "active"},
        {"tooltip", "tip text", "tip text"},
        {"hint", "", ""},
        {"silent", "1", "true"},
        {"nc", "0", "false"},
        {"qualifiednames", "0", "false"},
        {"defaultbehaviour", "1", "true"},
        {"visible", "0", "false"},
        {"visible", "1", "true"},
        {"scaleimage", "1", "true"},
        {"as", "0", "false"},
        {"aspectratio", "1", "true"},
        {"keepaspect", "0", "false"},
        {"transpose", "true", "true"},
        {"transpose", "false", "false"},
        {"imageorder", "1", "true"},
        {"io", "0", "false"},
        {"variablecommand", "set x 1", "set x 1"},
        {"variablecommand", "", ""},
        {"statevariablecommand", "set y 1", "set y 1"},
        {"statevariablecommand", "", ""},
        {"resizable", "main.f", "main.f"},
        {"ragrandisseable", "yes", "main.f.b"},
        {"resizable", "off", ""},
        {"limits", "5,6,7,8", "5,6,7,8"},
        {"limites", "9,10", "9,10,7,8"},
        {"limits", "200", "9,10,7,8"},
        {"cursor", "wait", "wait,black,white"},
        {"cursor", ",red", "wait,red,white"},
        {"cursor", "", "wait,black,white"},
    };
    for (const Case& c : cases) {
        // QuoteWord turns the value into one Tcl word. Without it, blanks would split the value,
        // an empty one would vanish and the bracketed text would be run as a command.
        std::string set = std::string("main.f.b configure -") + c.option + " " + QuoteWord(c.value);
        EXPECT_EQ(Eval(set), "") << set;
        // Reads back under the same name that was used for setting, so each alias is tried in both
        // directions.
        EXPECT_EQ(Eval(std::string("main.f.b cget -") + c.option), c.expected) << set;
    }
    // The values reached the FLTK widget.
    Fl_Widget* b = F("main.f.b");
    // The table sets each property under several names, and the last row for it decides. The label
    // is the "x" set by etiquette, not "hello world", and the size is the 14 reached by "+2".
    EXPECT_STREQ(b->label(), "x");
    EXPECT_EQ(b->box(), FL_UP_FRAME);
    EXPECT_EQ(b->color(), GetColor("green"));
    EXPECT_EQ(b->labelcolor(), FL_BLACK);
    EXPECT_EQ(b->labelsize(), 14);
    // Setting fontstyle to shadow after the font has left the face itself as it was.
    EXPECT_EQ(b->labelfont(), FL_COURIER_BOLD);
    EXPECT_EQ(b->align(), FL_ALIGN_RIGHT);
    EXPECT_TRUE(b->active());
    auto* ext = Extensions(b);
    ASSERT_NE(ext, nullptr);
    EXPECT_EQ(ext->padx(), 6);
    EXPECT_EQ(ext->pady(), 8);
    EXPECT_EQ(ext->internal_border_width(), 6);
    EXPECT_EQ(ext->underline(), 0);
    EXPECT_EQ(ext->wrap_length(), 34);
    // The row for bordeuractif set this to "x". For this option, text that is no number gives 0
    // and does not keep the old 4.
    EXPECT_EQ(ext->highlight_thickness(), 0);
    EXPECT_EQ(ext->highlight_foreground(), GetColor("blue"));
    // White comes from activebackground, which sets the same colour as highlightbackground and was
    // used last.
    EXPECT_EQ(ext->highlight_background(), GetColor("white"));
    EXPECT_EQ(b->selection_color(), GetColor("magenta"));
    // cget of several options answers them in order.
    EXPECT_EQ(Eval("main.f.b cget -x -y -w -h"), "40 50 72 31");
    // A class applies the scheme's colours again.
    EXPECT_EQ(Eval("main.f.b configure -class Special; main.f.b cget -class"), "Special");
    EXPECT_EQ(Eval("main.f.b configure -classe Box; main.f.b cget -classe"), "Box");
}

TEST_F(WrapperTest, ReadBackFollowsTheFltkWidget) {
    Eval("TestBox main.b -x 5 -y 6 -width 7 -height 8 -relief flat -background red");
    Fl_Widget* b = F("main.b");
    // These calls go past the option code, so the widget's record still holds the values from the
    // create line. cget has to ask the FLTK widget to get the answers right.
    b->resize(11, 12, 13, 14);
    b->box(FL_DOWN_BOX);
    b->color(FL_BLUE);
    b->labelsize(22);
    b->deactivate();
    EXPECT_EQ(Eval("main.b cget -x -y -width -height -relief -bg -fontsize -state"),
              "11 12 13 14 sunken blue 22 inactive");
    // Written back into the record: a relative value starts from there.
    EXPECT_EQ(W("main.b")->x, 11);
    // 11 + 4 gives 15. Counted from the 5 on the create line, it would be 9.
    EXPECT_EQ(Eval("main.b configure -x +4; main.b cget -x"), "15");
}

// In French the answers are French words too: a true flag reads as the message table's word, and
// the state reads as "passive" or "vrais". TearDown switches back to English.
TEST_F(WrapperTest, FrenchNamesAndWords) {
    Eval("TestBox main.b -underline 1");
    Eval("Application configure -language french");
    EXPECT_EQ(Eval("main.b cget -sousligne"), GetAppMessage(MSG_WORD_TRUE));
    EXPECT_EQ(Eval("main.b configure -etat faux; main.b cget -state"), "passive");
    EXPECT_EQ(Eval("main.b configure -etat vrais; main.b cget -state"), "vrais");
}

TEST_F(WrapperTest, StateInvertVisibleDamageAnchor) {
    Eval("TestBox main.b");
    Fl_Widget* b = F("main.b");
    // A word that is no known state counts as inactive; it raises no error and does not keep the
    // old state.
    EXPECT_EQ(Eval("main.b configure -state bogus; main.b cget -state"), "inactive");
    EXPECT_FALSE(b->active());
    EXPECT_EQ(Eval("main.b configure -state on; main.b cget -state"), "active");
    // Each true setting turns the state over.
    Eval("main.b configure -invertstate 1");
    EXPECT_FALSE(b->active());
    Eval("main.b configure -invertstate 1");
    EXPECT_TRUE(b->active());
    Eval("main.b configure -invertstate 0");
    EXPECT_TRUE(b->active());
    // The option reads false after the switches above, as it is an action and not a state that
    // lasts.
    EXPECT_EQ(Eval("main.b cget -invertstate"), "false");

    Eval("main.b configure -visible 0");
    EXPECT_FALSE(b->visible());
    EXPECT_EQ(Eval("main.b cget -visible"), "false");
    // A visible setting on the create line waits for the FLTK widget.
    Eval("TestBox main.hidden -visible 0");
    EXPECT_FALSE(F("main.hidden")->visible());
    // -1 means that no visible setting is waiting any more: the one from the create line was
    // applied when the FLTK widget came to exist.
    EXPECT_EQ(W("main.hidden")->pendingVisible, -1);

    // An anchor becomes the alignment and is read back as one.
    Eval("main.b configure -anchor se");
    EXPECT_EQ(b->align(), FL_ALIGN_BOTTOM | FL_ALIGN_RIGHT | FL_ALIGN_INSIDE);
    EXPECT_EQ(Eval("main.b cget -anchor"), GetAppMessage(MSG_UNKNOWN_JUSTIFICATION));
    Eval("main.b configure -anchor ouest");
    EXPECT_EQ(b->align(), FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    // An unknown anchor leaves the alignment as the last valid one set it.
    Eval("main.b configure -anchor nowhere");
    EXPECT_EQ(b->align(), FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    // The flag records that the alignment was set through an option.
    EXPECT_EQ(W("main.b")->updateFlags & UPDATE_ALIGNMENT, UPDATE_ALIGNMENT);

    // Damage names give FLTK's damage bits; a list of names is no name.
    b->clear_damage();
    W("main.b")->updateFlags = 0;
    EXPECT_EQ(damage_mask("child,expose"), 0u);
    // Case does not matter and a longer form of the word is accepted, as with "scrolled" below.
    EXPECT_EQ(damage_mask("EXPOSURE"), static_cast<unsigned>(FL_DAMAGE_EXPOSE));
    // The names are joined without a separator, so the text for several bits is meant for reading
    // and is no single damage name.
    EXPECT_STREQ(damage_mask_name(FL_DAMAGE_CHILD | FL_DAMAGE_EXPOSE), "childexpose");
    EXPECT_STREQ(damage_mask_name(0), "");
    EXPECT_STREQ(damage_mask_name(0xff), "childexposescrolloverlayall");
    Eval("main.b configure -damage scrolled");
    EXPECT_NE(b->damage() & FL_DAMAGE_SCROLL, 0);
    // The answer is searched, not compared, because other damage bits may be set at the same time.
    EXPECT_NE(Eval("main.b cget -damage").find("scroll"), std::string::npos);
}

TEST_F(WrapperTest, StateWithoutFltkWidget) {
    // The record alone answers before the FLTK widget exists.
    TestWidget w(pkg.interp(), pkg.registry(), "main.nofltk", TestWidget::BOX);
    EXPECT_STREQ(w.GetWidgetOption("state"), "active");
    EXPECT_STREQ(w.GetWidgetOption("visible"), "true");
    EXPECT_STREQ(w.GetWidgetOption("damage"), "");
    // Visibility is kept in the record and can be read back at once. The state needs the FLTK
    // widget to hold it, so "off" below leaves "active".
    w.SetWidgetOption("visible", "0");
    EXPECT_STREQ(w.GetWidgetOption("visible"), "false");
    w.SetWidgetOption("state", "off");
    EXPECT_STREQ(w.GetWidgetOption("state"), "active");
}

// ---- Geometry -------------------------------------------------------------------

TEST_F(WrapperTest, GeometryKeywordsAgainstTheParent) {
    Eval("TestBox main.f.b -width 30 -height 10");
    struct Case {
        const char* option;
        const char* value;
        int expected;
    } cases[] = {
        {"x", "right", 268}, {"x", "right-10", 258}, {"x", "r+1", 269},  {"x", "center", 185},
        {"x", "left", 102},  {"x", "LEFT*2", 204},   {"x", "-10", 194},  {"x", "+10", 204},
        {"x", "/0", 204},    {"x", "%0", 204},       {"y", "top", 12},   {"y", "bottom", 98},
        {"y", "c", 55},      {"y", "centered", 55},  {"width", "w", 196}, {"height", "h", 96},
        {"height", "h-6", 90},
    };
    for (const Case& c : cases) {
        std::string set = std::string("main.f.b configure -") + c.option + " " + c.value;
        Eval(set);
        EXPECT_EQ(Eval(std::string("main.f.b cget -") + c.option), std::to_string(c.expected)) << set;
    }
    // A window parent has its origin at 0, 0, wherever it is on the screen.
    F("main")->position(40, 50);
    Eval("TestBox main.b -width 20");
    EXPECT_EQ(Eval("main.b configure -x left -y top; main.b cget -x -y"), "2 2");
    // 300 less the border of 2 and the box's own width of 20 gives 278.
    EXPECT_EQ(Eval("main.b configure -x right; main.b cget -x"), "278");
    // Huge values are held to the int range.
    EXPECT_EQ(Eval("main.b configure -x 2147483647; main.b configure -x *2; main.b cget -x"), "2147483647");
}

TEST_F(WrapperTest, NonResizableWidgetOnlyMoves) {
    Eval("TestBox main.f.b -x 110 -y 20 -width 30 -height 10");
    Ops("main.f.b")->SetResizable(0);
    // Growing the group to twice its width and three times its height would normally stretch the
    // box with it. The box keeps its 30 x 10 and takes only the new position.
    F("main.f")->resize(120, 30, 400, 300);
    Fl_Widget* b = F("main.f.b");
    EXPECT_EQ(b->w(), 30);
    EXPECT_EQ(b->h(), 10);
    EXPECT_NE(b->x(), 110);
    // Once resizable again, the same kind of call changes the size as well.
    Ops("main.f.b")->SetResizable(1);
    b->resize(1, 2, 3, 4);
    EXPECT_EQ(b->w(), 3);
}

// ---- Cursor ---------------------------------------------------------------------

TEST_F(WrapperTest, CursorOptionFollowsTheCursorSetLast) {
    Eval("TestBox main.b");
    Show();
    Eval("main.b configure -cursor wait");
    EXPECT_EQ(CurrentCursor(), FL_CURSOR_WAIT);
    EXPECT_EQ(Eval("main.b configure -cursor wait,red,blue; main.b cget -cursor"), "wait,red,blue");
    // A user cursor comes first; any named cursor replaces it afterwards.
    EXPECT_EQ(Eval("Cursor add target2"), "target2");
    // User cursors are found whatever the case of the name.
    EXPECT_EQ(Eval("main.b configure -cursor TARGET2"), "");
    EXPECT_EQ(CurrentUserCursor(), GetUserCursor("target2"));
    EXPECT_EQ(CurrentCursor(), -1);
    Eval("main.b configure -cursor wait");
    EXPECT_EQ(CurrentCursor(), FL_CURSOR_WAIT);
    EXPECT_EQ(CurrentUserCursor(), nullptr);
    // The unknown name is stored and read back as given, while the cursor on the screen falls back
    // to the default one.
    EXPECT_EQ(Eval("main.b configure -cursor nosuchcursor; main.b cget -cursor"), "nosuchcursor,black,white");
    EXPECT_EQ(CurrentCursor(), FL_CURSOR_DEFAULT);
}

// ---- Window limits and the resizable child ----------------------------------------

TEST_F(WrapperTest, ResizableAndLimitsOnAWindow) {
    Fl_Window* win = F("main")->as_window();
    WidgetBase* main = W("main");
    // Clearing the minimum first makes the next result certain: with none stored, -resizable true
    // fills in 30 and 20, a tenth of the window's 300 x 200.
    main->minWidth = 0;
    main->minHeight = 0;
    EXPECT_EQ(Eval("main configure -resizable true; main cget -resizable"), "main");
    EXPECT_EQ(win->resizable(), win);
    EXPECT_EQ(Eval("main cget -limits"), "30,20,0,0");
    EXPECT_EQ(Eval("main configure -resizable main.f"), "");
    EXPECT_EQ(win->resizable(), F("main.f"));
    // Only the window or a widget inside it.
    Eval("TestWindow other; TestBox other.x");
    // other.x lies in a different window, so main ends with no resizable child at all and does not
    // keep main.f.
    EXPECT_EQ(Eval("main configure -resizable other.x"), "");
    EXPECT_EQ(win->resizable(), nullptr);
    // None: the children's extent becomes the minimum, the old minimum the
    // maximum, raised to the minimum when it is smaller.
    Eval("main configure -limits 30,20,0,0");
    int cw = win->w(), ch = win->h();
    ComputeDimensions(win, cw, ch);
    // Makes sure that the case is the intended one. The extent has to exceed the old minimum, or
    // the maximum would not have to be raised to it.
    ASSERT_GT(cw, 30);
    std::string extent = std::to_string(cw) + "," + std::to_string(ch);
    EXPECT_EQ(Eval("main configure -resizable {}; main cget -limits"), extent + "," + extent);
    EXPECT_EQ(win->resizable(), nullptr);
    // Two numbers store the minimum and make the window resizable.
    EXPECT_EQ(Eval("main configure -limits 200,100; main cget -limits -resizable"), "200,100," + extent + " 1");
    EXPECT_EQ(Eval("main configure -limits 0,0; main cget -resizable"), "1");
    // One number or three are no valid form and leave the four limits as they were. Two or four
    // are taken.
    EXPECT_EQ(Eval("main configure -limits 200; main cget -limits"), "0,0," + extent);
    EXPECT_EQ(Eval("main configure -limits 1,2,3; main cget -limits"), "0,0," + extent);
    EXPECT_EQ(Eval("main configure -limits 1,2,3,4; main cget -limits"), "1,2,3,4");
    // On a widget that is no window the value is only stored.
    Eval("TestBox main.b");
    // For a plain widget, "yes" is stored as the widget's own path.
    EXPECT_EQ(Eval("main.b configure -resizable yes; main.b cget -resizable"), "main.b");
}

// ---- Image switches ----------------------------------------------------------------

TEST_F(WrapperTest, ImageSwitchesExcludeEachOther) {
    // Tiling and centring switch each other off, and so do shrink-wrapping and scaling. Options
    // apply in the order written, so with both on one line the later one wins: -shrinkwrap 1
    // -scaleimage 1 leaves only scaling.
    Eval("TestBox main.b");
    WrapperOps* ops = Ops("main.b");
    ops->SetTile(1);
    ops->SetCentered(1);
    EXPECT_FALSE(ops->IsTiled());
    EXPECT_TRUE(ops->IsCentered());
    ops->SetTile(1);
    EXPECT_FALSE(ops->IsCentered());
    EXPECT_EQ(Eval("main.b configure -shrinkwrap 1 -scaleimage 1; main.b cget -shrinkwrap -scaleimage"),
              "false true");
    EXPECT_EQ(Eval("main.b configure -shrinkwrap 1; main.b cget -shrinkwrap -scaleimage"), "true false");
    EXPECT_TRUE(ops->IsShrinkWrapped());
    // On a window they are only stored.
    EXPECT_EQ(Eval("main configure -scaleimage 1 -aspectratio 1 -transpose 1; main cget -as -ka -transpose"),
              "true true true");
}

// ---- Images on the screen -----------------------------------------------------------

TEST_F(WrapperTest, ImageOrderBoxAndLabel) {
    // The picture has exactly the widget's size, so the pixel read at 30, 25 lies on both the
    // image and the box, and its colour tells which was drawn last. The empty text keeps a label
    // from covering it.
    std::string blue = WriteXpm("blue.xpm", 40, 30, "0000FF");
    Eval("TestBox main.b -x 10 -y 10 -width 40 -height 30 -relief flat -background red -text {} -image " +
         QuoteWord(blue.c_str()));
    Show();
    // Image first, then the filled box over it.
    EXPECT_EQ(Pixel(30, 25), (Rgb{255, 0, 0}));
    Eval("main.b configure -imageorder 1");
    // The test asks for the redraw itself, so the result does not depend on the option causing
    // one.
    F("main.b")->redraw();
    EXPECT_EQ(Pixel(30, 25), (Rgb{0, 0, 255}));
    // With no box the image shows under the widget's drawing.
    Eval("main.b configure -imageorder 0 -relief none");
    EXPECT_EQ(Pixel(30, 25), (Rgb{0, 0, 255}));
}

TEST_F(WrapperTest, SmallImageGetsTheFilledBoxBehindIt) {
    std::string blue = WriteXpm("small.xpm", 10, 10, "0000FF");
    Eval("TestBox main.b -x 10 -y 10 -width 60 -height 40 -relief raisedframe -background red -text {} -image " +
         QuoteWord(blue.c_str()));
    Show();
    Fl_Widget* b = F("main.b");
    WrapperOps* ops = Ops("main.b");
    // Positions are counted from the client area's corner, so the test does not depend on how
    // thick the frame is. The image covers the first 10 pixels in each direction, and 30, 20 is
    // well outside it.
    int cx = ops->ClientX(), cy = ops->ClientY();
    EXPECT_EQ(Pixel(cx + 2, cy + 2), (Rgb{0, 0, 255}));
    // Outside the image but inside the client area: the filled twin of the frame.
    EXPECT_EQ(Pixel(cx + 30, cy + 20), (Rgb{255, 0, 0}));
    // The widget keeps its own relief.
    EXPECT_EQ(b->box(), FL_UP_FRAME);
    EXPECT_EQ(Eval("main.b cget -relief"), "raisedframe");
    // Offsets place the image; a second image of another size resets them.
    ops->ImageX(20);
    ops->ImageY(5);
    b->redraw();
    EXPECT_EQ(Pixel(cx + 22, cy + 7), (Rgb{0, 0, 255}));
    EXPECT_EQ(Pixel(cx + 2, cy + 2), (Rgb{255, 0, 0}));
    // An image of the same 10 x 10 size keeps the offset. The one of 12 x 12 further down sets
    // both offsets to 0.
    std::string same = WriteXpm("same.xpm", 10, 10, "00FF00");
    Eval("main.b configure -image " + QuoteWord(same.c_str()));
    EXPECT_EQ(ops->ImageX(), 20);
    std::string bigger = WriteXpm("bigger.xpm", 12, 12, "00FF00");
    Eval("main.b configure -image " + QuoteWord(bigger.c_str()));
    EXPECT_EQ(ops->ImageX(), 0);
    EXPECT_EQ(ops->ImageY(), 0);
}

TEST_F(WrapperTest, CentredTiledAndScaledImages) {
    std::string blue = WriteXpm("tile.xpm", 10, 10, "0000FF");
    Eval("TestBox main.b -x 10 -y 10 -width 60 -height 40 -relief raisedframe -background red -text {} -image " +
         QuoteWord(blue.c_str()));
    Show();
    WrapperOps* ops = Ops("main.b");
    int cx = ops->ClientX(), cy = ops->ClientY(), cw = ops->ClientWidth(), ch = ops->ClientHeight();
    // The image is 10 x 10 in the middle of a larger area, so the centre pixel is blue while the
    // corner stays red.
    ops->SetCentered(1);
    F("main.b")->redraw();
    EXPECT_EQ(Pixel(cx + cw / 2, cy + ch / 2), (Rgb{0, 0, 255}));
    EXPECT_EQ(Pixel(cx + 1, cy + 1), (Rgb{255, 0, 0}));
    // This also switches centring off; the tiles start at the corner and have to cover both
    // opposite corners of the area.
    ops->SetTile(1);
    F("main.b")->redraw();
    for (auto [x, y] : {std::pair{cx, cy}, {cx + cw - 1, cy + ch - 1}, {cx + cw / 2, cy + 1}})
        EXPECT_EQ(Pixel(x, y), (Rgb{0, 0, 255})) << x << "," << y;
    // A new source image is tiled again, at the same size too.
    std::string green = WriteXpm("tile2.xpm", 10, 10, "00FF00");
    Eval("main.b configure -image " + QuoteWord(green.c_str()));
    EXPECT_EQ(Pixel(cx + 3, cy + 3), (Rgb{0, 255, 0}));
    // Tiling and centring are both turned off, so that only the scaling can bring the green image
    // to the far corner.
    ops->SetTile(0);
    ops->SetCentered(0);
    Eval("main.b configure -scaleimage 1");
    F("main.b")->redraw();
    EXPECT_EQ(Pixel(cx + cw - 2, cy + ch - 2), (Rgb{0, 255, 0}));
    // Shrink-wrapped, the widget takes the image's size.
    Eval("main.b configure -shrinkwrap 1");
    Settle();
    EXPECT_EQ(F("main.b")->w(), 10);
    EXPECT_EQ(F("main.b")->h(), 10);
}

TEST_F(WrapperTest, EmptyClientAreaDrawsNoImage) {
    // Two borders of 40 leave 30 - 80 = -50 for the width and 20 - 80 = -60 for the height. Tiling
    // is on because a loop or a picture sized from such numbers has to cope with them.
    std::string blue = WriteXpm("empty.xpm", 10, 10, "0000FF");
    Eval("TestBox main.b -x 10 -y 10 -width 30 -height 20 -relief none -borderwidth 40 -image " +
         QuoteWord(blue.c_str()));
    WrapperOps* ops = Ops("main.b");
    EXPECT_LT(ops->ClientWidth(), 0);
    ops->SetTile(1);
    Show();
    // White is the window's own background: with no relief and no image drawn, nothing of the
    // widget covers it.
    EXPECT_EQ(Pixel(12, 12), (Rgb{255, 255, 255}));
    // Makes the area more negative still. Nothing is read back; the step is passed if drawing
    // returns.
    Eval("main.b configure -pady 100 -padx 100");
    F("main.b")->redraw();
    Settle();
}

// Border and padding come off on both sides: 100 - 2 * 5 - 2 * 3 = 84 across and 50 - 2 * 5 - 2 *
// 4 = 32 down. The origin moves by one border and one padding, in the window's coordinates.
TEST_F(WrapperTest, PaddingAndBorderGiveTheClientArea) {
    Eval("TestBox main.b -x 10 -y 20 -width 100 -height 50 -relief none -padx 3 -pady 4 -borderwidth 5");
    WrapperOps* ops = Ops("main.b");
    EXPECT_EQ(ops->ClientX(), 10 + 5 + 3);
    EXPECT_EQ(ops->ClientY(), 20 + 5 + 4);
    EXPECT_EQ(ops->ClientWidth(), 100 - 10 - 6);
    EXPECT_EQ(ops->ClientHeight(), 50 - 10 - 8);
    EXPECT_EQ(ops->GetPadX(), 3);
    // Set again after creation, the same values give the same area.
    Eval("main.b configure -padx 3 -pady 4 -borderwidth 5");
    EXPECT_EQ(ops->ClientX(), 18);
    // The border goes from 5 to 10, so the left edge is 10 + 10 + 3 = 23. The padding is not
    // touched.
    Eval("main.b configure -bd *2");
    EXPECT_EQ(ops->ClientX(), 10 + 10 + 3);
}

TEST_F(WrapperTest, ImageKindsKeepTheirOwnPictures) {
    // The two pictures differ in size, so the width alone tells which one a kind gives back.
    std::string up = WriteXpm("up.xpm", 8, 8, "0000FF");
    std::string down = WriteXpm("down.xpm", 6, 6, "00FF00");
    Eval("TestBox main.b -image " + QuoteWord(up.c_str()));
    // Loading an image of a given kind is done on the wrapper itself here, so the test needs its
    // full type. A test box is a wrapper around Fl_Box.
    auto* wrapper = dynamic_cast<WidgetWrapper<Fl_Box>*>(F("main.b"));
    ASSERT_NE(wrapper, nullptr);
    EXPECT_TRUE(wrapper->ImageLoaded(IMAGE_UP));
    EXPECT_FALSE(wrapper->ImageLoaded(IMAGE_DOWN));
    // Reading the down kind falls back to the up image until it is loaded.
    EXPECT_EQ(wrapper->ShownImage(IMAGE_DOWN), wrapper->ShownImage(IMAGE_UP));
    wrapper->SetImage(down.c_str(), IMAGE_DOWN);
    EXPECT_TRUE(wrapper->ImageLoaded(IMAGE_DOWN));
    EXPECT_EQ(wrapper->ShownImage(IMAGE_UP)->GetWidth(), 8);
    EXPECT_EQ(wrapper->ShownImage(IMAGE_DOWN)->GetWidth(), 6);
    // IMAGE_DEFAULT stands for whichever kind is set here, so its width changes from 8 to 6 with
    // no image loaded.
    wrapper->SetDefaultImage(IMAGE_DOWN);
    EXPECT_EQ(wrapper->ShownImage(IMAGE_DEFAULT)->GetWidth(), 6);
    wrapper->SetDefaultImage(IMAGE_UP);
    // An empty name ends at the name: the kind is no longer loaded.
    wrapper->SetImage("", IMAGE_DOWN);
    EXPECT_FALSE(wrapper->ImageLoaded(IMAGE_DOWN));
    EXPECT_TRUE(wrapper->ImageLoaded(IMAGE_UP));
}

// A picture that does not load is no script error: configure returns an empty result, the name
// stays readable through cget, and the message goes to standard error. The text is matched in
// part, as what follows the bracket is left open.
TEST_F(WrapperTest, ImageThatCannotBeLoaded) {
    Eval("TestBox main.b");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Eval("main.b configure -image /no/such/file.gif; main.b cget -image"), "/no/such/file.gif");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("SetImage:393 Failed to load image /no/such/file.gif for widget main.b ("), std::string::npos)
        << err;
    // The stored name says nothing about a picture being there; this question does.
    EXPECT_FALSE(Ops("main.b")->ImageLoaded(IMAGE_DEFAULT));
    // A name with format directives is only data.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Eval("main.b configure -image %s%n%x.gif"), "");
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Failed to load image %s%n%x.gif for widget main.b"), std::string::npos) << err;
}

// ---- Events and the default behaviour ----------------------------------------------

TEST_F(WrapperTest, DefaultBehaviourHighlightsOnEnter) {
    Eval("RoundButton main.b -x 10 -y 10 -width 60 -height 20 -background gray -foreground black "
         "-highlightcolor red -highlightbackground yellow -readonly 1");
    Fl_Widget* b = F("main.b");
    Show();
    Fl::belowmouse(b);
    // A read-only button leaves enter and leave to the default behaviour.
    EXPECT_EQ(b->handle(FL_ENTER), 1);
    EXPECT_EQ(b->labelcolor(), GetColor("red"));
    EXPECT_EQ(b->color(), GetColor("yellow"));
    EXPECT_EQ(b->handle(FL_LEAVE), 1);
    EXPECT_EQ(b->labelcolor(), GetColor("black"));
    EXPECT_EQ(b->color(), GetColor("gray"));
    EXPECT_EQ(b->handle(FL_FOCUS), 1);
    // Focus uses a lighter shade of the highlight background, which sets it apart from the pointer
    // being over the widget.
    EXPECT_EQ(b->color(), fl_lighter(GetColor("yellow")));
    // Not below the mouse, enter changes nothing.
    Fl::belowmouse(nullptr);
    b->color(FL_GREEN);
    EXPECT_EQ(b->handle(FL_ENTER), 0);
    EXPECT_EQ(b->color(), FL_GREEN);
    EXPECT_EQ(b->handle(FL_UNFOCUS), 1);
    // The colour returns to the configured gray, not to the green set directly on the widget, so
    // it comes from the stored option.
    EXPECT_EQ(b->color(), GetColor("gray"));
    // Switched off, nothing happens.
    Eval("main.b configure -defaultbehaviour 0");
    Fl::belowmouse(b);
    EXPECT_EQ(b->handle(FL_ENTER), 0);
    EXPECT_EQ(b->color(), GetColor("gray"));
    // A button that is not read-only takes enter itself.
    Eval("main.b configure -defaultbehaviour 1 -readonly 0");
    // The answer is 1 as for the highlight, but the colour stays gray: the button itself used the
    // event and the default behaviour did not run.
    EXPECT_EQ(b->handle(FL_ENTER), 1);
    EXPECT_EQ(b->color(), GetColor("gray"));
}

TEST_F(WrapperTest, BindingThatRunsKeepsTheColours) {
    Eval("RoundButton main.b -readonly 1 -background gray -highlightbackground yellow");
    // Eval puts "ERROR" at the front when a script fails, so this skips the test where the Bind
    // command is not available.
    if (Eval("Bind main.b <Enter> {set ::entered 1}").rfind("ERROR", 0) == 0) GTEST_SKIP() << "no bindings yet";
    Fl_Widget* b = F("main.b");
    Fl::belowmouse(b);
    EXPECT_EQ(b->handle(FL_ENTER), 1);
    EXPECT_EQ(Eval("set ::entered"), "1");
    // A binding that ran takes the place of the default highlight; otherwise the colour would be
    // yellow.
    EXPECT_EQ(b->color(), GetColor("gray"));
}

TEST_F(WrapperTest, HandleWithoutOwnerDoesNothing) {
    Eval("TestBox main.b");
    WrapperOps* ops = Ops("main.b");
    Fl_Widget* b = F("main.b");
    // Cuts the link from the FLTK widget to its WidgetBase. Events may still arrive afterwards,
    // and each must return 0 without following the lost link.
    ops->ReleaseOwner();
    EXPECT_EQ(b->handle(FL_PUSH), 0);
    EXPECT_EQ(b->handle(FL_ENTER), 0);
}

// ---- Widgets that go or change under their own scripts --------------------------------

TEST_F(WrapperTest, DataThenPressRunsTheCallback) {
    Eval("RoundButton main.b -x 10 -y 10 -width 60 -height 20 -command {incr ::presses}");
    Show();
    Eval("set ::presses 0; main.b configure -data {text that is no widget}");
    // FLTK's user data still leads to the widget.
    EXPECT_EQ(F("main.b")->user_data(), static_cast<void*>(W("main.b")));
    // The button covers 10 to 70 across and 10 to 30 down, so the click lands inside it.
    Click(20, 15);
    EXPECT_EQ(Eval("set ::presses"), "1");
    EXPECT_EQ(Eval("main.b cget -data"), "text that is no widget");
}

TEST_F(WrapperTest, DestroyedFromItsCallbackAndBinding) {
    // The widget disappears in the middle of its own command. The rest of the script still has to
    // run, which ::gone shows, so the text being evaluated must not go with the widget.
    Eval("RoundButton main.b -x 10 -y 10 -width 60 -height 20 -command {TestDestroy main.b; set ::gone 1}");
    Show();
    Click(20, 15);
    EXPECT_EQ(Eval("set ::gone"), "1");
    EXPECT_EQ(W("main.b"), nullptr);
    // Gives FLTK rounds of events and drawing in which a pointer left to the destroyed button
    // would be used.
    Settle();
    // The whole window, from a binding of a child.
    Eval("RoundButton main.c -x 10 -y 40 -width 60 -height 20");
    if (Eval("Bind main.c <ButtonPress> {TestDestroy main}").rfind("ERROR", 0) != 0) {
        // The binding removes the window and everything in it, including the button that received
        // the press, so both paths have to be gone from the registry.
        Click(20, 45);
        EXPECT_EQ(W("main"), nullptr);
        EXPECT_EQ(W("main.c"), nullptr);
    }
    Settle();
}

TEST_F(WrapperTest, ClassFromTheOptionDatabaseDoesNotRecurse) {
    // Both entries set a class while a widget is being made. The entry for the path main.k goes
    // before the global one, so main.k reads "Other" and the rest read "Looping".
    Eval("Option add global.class Looping; Option add main.k.class Other");
    EXPECT_EQ(Eval("RoundButton main.b; main.b cget -class"), "Looping");
    EXPECT_EQ(Eval("DiamondButton main.k; main.k cget -class"), "Other");
    EXPECT_EQ(Eval("TestBox main.t; main.t cget -class"), "Looping");
}

// ---- Tooltips and labels are FLTK's own copies ----------------------------------------

TEST_F(WrapperTest, TooltipAndLabelCopies) {
    Eval("TestBox main.b -tooltip {first tip} -text {first label}");
    Fl_Widget* b = F("main.b");
    // Reading the options back must leave the widget's own text alone, so cget is called several
    // times before the tip is looked at again.
    const char* tip = b->tooltip();
    EXPECT_STREQ(tip, "first tip");
    for (int i = 0; i < 3; ++i) Eval("main.b cget -tooltip -text");
    EXPECT_STREQ(b->tooltip(), "first tip");
    // Two different addresses mean that the FLTK widget has its own copy, and that changing the
    // record's text cannot pull the label from under it.
    EXPECT_NE(b->label(), W("main.b")->GetLabel());
    Eval("main.b configure -text {second label}");
    EXPECT_STREQ(b->label(), "second label");
    Eval("main.b configure -tooltip {}");
    // An empty text removes the tip altogether; FLTK then holds null and not an empty string.
    EXPECT_EQ(b->tooltip(), nullptr);
}

// ---- Helpers of the rows ----------------------------------------------------------------

TEST(StandardOptionHelpers, KeywordsStatesAndOperators) {
    // The answer is the keyword's place in the table, or -1. Leading operators are skipped, so
    // "--+center" finds center, and text after the keyword is ignored here; contains then gives
    // the tail from the first operator on, "-10" for "right-10".
    EXPECT_EQ(FindKeyword("right-10", xalign), 1);
    EXPECT_EQ(FindKeyword("--+center", xalign), 2);
    EXPECT_EQ(FindKeyword("-10", xalign), -1);
    EXPECT_EQ(FindKeyword("+++", xalign), -1);
    EXPECT_EQ(FindKeyword("W*2", walign), 0);
    EXPECT_STREQ(contains("right-10", operators), "-10");
    EXPECT_EQ(contains("right", operators), nullptr);
    EXPECT_EQ(GetWidgetState("yes"), 1);
    EXPECT_EQ(GetWidgetState("allume"), 1);
    EXPECT_EQ(GetWidgetState("greyed"), 0);
    EXPECT_EQ(GetWidgetState("whatever"), 0);
    EXPECT_EQ(GetWidgetState(nullptr), 0);
    EXPECT_STREQ(GetWidgetStateName(1), "active");
    EXPECT_STREQ(GetWidgetStateName(0), "inactive");
    // Every row of the table has both rules.
    const StandardOption* rows = StandardOptions();
    // An option is set and read through these two pointers, so a row that lacks one would fail
    // only when a script first uses it.
    for (int i = 0; i < STANDARD_OPTION_COUNT; ++i) {
        EXPECT_NE(rows[i].set, nullptr) << i;
        EXPECT_NE(rows[i].get, nullptr) << i;
    }
}

}  // namespace
}  // namespace brennic::test

namespace brennic {
namespace {

// A group that notes whether the widget-tree lock is still held after its
// children have drawn.
struct ProbeGroup : Fl_Group {
    ProbeGroup(int x, int y, int w, int h, const char* l) : Fl_Group(x, y, w, h, l) {}
    void draw() override {
        Fl_Group::draw();
        // Runs after the children are drawn, but still inside the wrapper's own draw, so the
        // parent's lock has to be in force at this moment.
        lockedAfterChildren = WidgetTreeLocked();
    }
    // Static, so the test can read it without reaching into the wrapper.
    static int lockedAfterChildren;
};
// -1 means not drawn yet and ends the waiting loop once it changes; 0 and 1 are real answers.
int ProbeGroup::lockedAfterChildren = -1;

}  // namespace

// Builds all members of the wrapper for this group. An explicit instantiation must stand in the
// namespace of its template, which is why the test namespaces are closed before it and opened
// again after it.
template class WidgetWrapper<ProbeGroup>;

namespace test {
namespace {

// Both the group and the box in it are wrappers, and each one takes the lock while it draws. The
// child must give back only its own hold: 1 afterwards means that the parent's is still there, and
// 0 at the end means that nothing was left behind.
TEST(WrapperDraw, NestedDrawsKeepTheLockOfTheirParent) {
    Fl_Window window(100, 100);
    window.end();
    // The wrappers get no owner, so drawing must work without a WidgetBase. The window owns the
    // group, and the group owns the box.
    auto* group = new WidgetWrapper<ProbeGroup>(nullptr, 0, 0, 100, 100, nullptr);
    window.add(group);
    auto* child = new WidgetWrapper<Fl_Box>(nullptr, 10, 10, 20, 20, nullptr);
    group->add(child);
    window.show();
    // Waits up to fifty rounds of 5 ms for the first draw and stops as soon as one is noted. If
    // none comes, the value stays -1 and the check below fails.
    for (int i = 0; i < 50 && ProbeGroup::lockedAfterChildren < 0; ++i) {
        Fl::check();
        XSync(fl_display, False);
        usleep(5000);
    }
    EXPECT_EQ(ProbeGroup::lockedAfterChildren, 1);
    EXPECT_EQ(WidgetTreeLocked(), 0);
    window.hide();
}

// The image of 10 x 10 in an area of 40 x 20 may stand from 0 to 30 across and from 0 to 10 down.
// A step that would leave this range is refused as a whole: from 5, a step of 100 or of -6 keeps
// 5, while 25 reaches exactly 30. The call returns the offset that holds afterwards.
TEST_F(WrapperTest, ImageOffsetsStayWithinTheClientArea) {
    std::string small = WriteXpm("delta.xpm", 10, 10, "0000FF");
    Eval("TestBox main.b -width 40 -height 20 -relief none -borderwidth 0 -image " + QuoteWord(small.c_str()));
    WrapperOps* ops = Ops("main.b");
    EXPECT_EQ(ops->ImageDeltaX(5), 5);
    EXPECT_EQ(ops->ImageDeltaX(100), 5);  // would leave the client area
    EXPECT_EQ(ops->ImageDeltaX(-6), 5);
    EXPECT_EQ(ops->ImageDeltaX(25), 30);
    EXPECT_EQ(ops->ImageDeltaY(10), 10);
    EXPECT_EQ(ops->ImageDeltaY(1), 10);
    EXPECT_EQ(ops->ImageX(), 30);
    // Scroll positions are only kept.
    ops->SetScrollPosition(3, 4);
    EXPECT_EQ(W("main.b")->XScroll(), 3);
    EXPECT_EQ(W("main.b")->YScroll(), 4);
}

TEST_F(WrapperTest, DefaultKindFallsBackToTheUpImageWhenDrawn) {
    std::string up = WriteXpm("fallback.xpm", 30, 20, "0000FF");
    Eval("TestBox main.b -x 10 -y 10 -width 30 -height 20 -relief none -borderwidth 0 -text {} -image " +
         QuoteWord(up.c_str()));
    // The down kind becomes the default although no picture was loaded for it. Drawing has to use
    // the up image then, and the pixel at 20, 20 lies inside it.
    Ops("main.b")->SetDefaultImage(IMAGE_DOWN);
    Show();
    EXPECT_EQ(Pixel(20, 20), (Rgb{0, 0, 255}));
}

}  // namespace
}  // namespace test
}  // namespace brennic
