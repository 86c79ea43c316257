// Event bindings seen from the code: which list a bind tag stands for, the
// walk's answer, the texts an event record carries into a script, and
// bindings changed or deleted while their own script runs.
#include <gtest/gtest.h>

#include <string>

#include "core/widget.h"
#include "events/bind.h"
#include "events/event.h"
#include "tests/unit/testkinds.h"

namespace brennic::test {
namespace {

// Each test gets a fresh interpreter holding main, main.g and main.g.b, nested in that order.
// Scripts set bindings through Eval, Deliver sends an event straight from C++, and the bound
// scripts leave traces in Tcl variables that the test reads back.
class BindTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(pkg.registry(), nullptr) << Tcl_GetStringResult(pkg.interp());
        ASSERT_EQ(Eval("TestWindow main"), "main");
        ASSERT_EQ(Eval("TestGroup main.g"), "main.g");
        ASSERT_EQ(Eval("TestBox main.g.b"), "main.g.b");
    }
    std::string Eval(const char* script) { return pkg.Eval(script); }
    std::string Eval(const std::string& script) { return pkg.Eval(script.c_str()); }
    WidgetBase* W(const char* path) { return pkg.Find(path); }
    // Delivers an event of that name to the widget; the walk's answer.
    int Deliver(const char* path, const char* name, const char* text = nullptr) {
        WidgetBase* w = W(path);
        // The guard spans the whole walk, because a bound script may destroy the widget while
        // HandleEvent still runs on it.
        WidgetBase::Dispatch guard(w);
        Event e(w, 1, 2, 3, 4);
        e.SetStaticName(name);
        if (text) e.SetText(text, static_cast<int>(strlen(text)));
        return w->HandleEvent(&e);
    }

    PackageInterp pkg;
};

TEST_F(BindTest, EachTagStandsForItsList) {
    Eval("Bind main.g.b <Enter> {own}");
    Eval("Bind mytag <Enter> {tag}");
    Eval("Bind all <Enter> {global}");
    WidgetBase* b = W("main.g.b");
    WidgetBase* g = W("main.g");
    EXPECT_EQ(GetBindings("main.g.b", b), GetOwnBindings(b, false));
    // The group's own list: it is made when it is bound first.
    EXPECT_EQ(GetBindings("main.g", b), nullptr);
    Eval("Bind main.g <Leave> {group}");
    EXPECT_EQ(GetBindings("main.g", b), GetOwnBindings(g, false));
    EXPECT_EQ(GetBindings("mytag", b), GetUserBindings(pkg.interp(), "mytag"));
    BindingList* global = GetGlobalBindings(pkg.interp());
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(GetBindings("all", b), global);
    // Nothing is bound to TestBox here, so its tag falls back to the global list, as a null tag
    // does.
    EXPECT_EQ(GetBindings("TestBox", b), global);
    EXPECT_EQ(GetBindings(nullptr, b), global);
    // A container's bind tags hold no parent: its parent's path is no
    // special tag for it.
    EXPECT_EQ(GetBindings("main", g), global);
}

TEST_F(BindTest, TheWalkAnswersWhetherABindingRanAndPassesReturnCodesOn) {
    EXPECT_EQ(Deliver("main.g.b", "<Enter>"), 0);
    Eval("Bind main.g.b <Enter> {set x 1}");
    EXPECT_EQ(Deliver("main.g.b", "<Enter>"), 1);
    Eval("Bind main.g.b <Enter> {return -code 7}");
    EXPECT_EQ(Deliver("main.g.b", "<Enter>"), 7);
    // The 7 does not end the walk: the TestBox binding runs after it, and its ordinary result
    // makes the answer 1.
    Eval("Bind main.g.b <Enter> {return -code 7}; Bind TestBox <Enter> {set y 2}");
    EXPECT_EQ(Deliver("main.g.b", "<Enter>"), 1);
}

TEST_F(BindTest, BreakAndContinueKeepTheirMeaningStraightFromTheEventLoop) {
    // Delivered from C, as FLTK's events are: no Tcl command is running.
    Eval("Bind main.g.b <Enter> {lappend ::log own; continue}");
    // The first script's continue lets the walk go on to TestBox, whose break stops it before the
    // all tag.
    Eval("Bind TestBox <Enter> {lappend ::log class; break}");
    Eval("Bind all <Enter> {lappend ::log all}");
    EXPECT_EQ(Deliver("main.g.b", "<Enter>"), 1);
    EXPECT_EQ(Eval("set ::log"), "own class");
}

TEST_F(BindTest, AliasesAreTriedInOrderAndMatchWhole) {
    Eval("Bind main.g.b <B> {lappend ::log B}");
    Eval("Bind main.g.b <C> {lappend ::log C}");
    // Aliases are split at commas and colons, and the first one with a binding ends the search:
    // <A> has none, <B> runs and <C> is not tried.
    Deliver("main.g.b", "<A>,<B>:<C>");
    Deliver("main.g.b", "<C>,<B>");
    Deliver("main.g.b", "<B>x,x<B>");
    std::string longName(300, 'x');
    longName += ",<C>";
    Deliver("main.g.b", longName.c_str());
    EXPECT_EQ(Eval("set ::log"), "B C C");
}

TEST_F(BindTest, PastedTextIsOneWordNeverScript) {
    Eval("Bind main.g.b <Paste> {set ::r [list %d %c]}");
    // The text holds a command, a variable and an unbalanced brace, yet reaches list as one
    // literal word. %c gives its length, 21.
    Deliver("main.g.b", "<Paste>", "[set ::pwned 1] $x {y");
    EXPECT_EQ(Eval("lindex $::r 0"), "[set ::pwned 1] $x {y");
    EXPECT_EQ(Eval("lindex $::r 1"), "21");
    EXPECT_EQ(Eval("info exists ::pwned"), "0");
}

TEST_F(BindTest, TheExpansionOfAHandlerForAnEvent) {
    Eval("Bind main.g.b <Enter> {puts %W; puts {%x} %x,%y [list %X] \"at %Y here\" %text}");
    EventHandler* h = FindHandler(GetOwnBindings(W("main.g.b"), false), "<Enter>");
    ASSERT_NE(h, nullptr);
    Event e(W("main.g.b"), 10, 20, 30, 40);
    // The braced %x stays as written, while those in brackets and quotes are replaced; %text is
    // read as one name, not as %t followed by ext.
    EXPECT_EQ(h->ExpandScript(&e), "puts main.g.b; puts {%x} 10,%y [list 30] \"at 40 here\" main.g.b");
    std::string out;
    EventHandler::ExpandEventScript(&e, "%R %U %%", out);
    EXPECT_EQ(out, "main.g No\\ Data %");
}

TEST_F(BindTest, AScriptMayReplaceOrDeleteItsOwnBinding) {
    // The replaced script still runs to its end, so it logs first; the new one logs second on the
    // next delivery.
    Eval("Bind main.g.b <Enter> {Bind main.g.b <Enter> {lappend ::log second}; lappend ::log first; set big [string repeat x 10000]}");
    Deliver("main.g.b", "<Enter>");
    Deliver("main.g.b", "<Enter>");
    Eval("Bind main.g.b <Leave> {Bind main.g.b <Leave>; lappend ::log gone}");
    Deliver("main.g.b", "<Leave>");
    Deliver("main.g.b", "<Leave>");
    // The leading + appends to the binding. The first delivery keeps to the text it started with
    // and logs base; the second runs the longer script and logs base and more.
    Eval("Bind main.g.b <Motion> {Bind main.g.b <Motion> {+; lappend ::log more}; lappend ::log base}");
    Deliver("main.g.b", "<Motion>");
    Deliver("main.g.b", "<Motion>");
    EXPECT_EQ(Eval("set ::log"), "first second gone base base more");
}

TEST_F(BindTest, TheLastResultOfAHandlerIsItsScriptsResult) {
    Eval("Bind main.g.b <Enter> {string toupper abc}");
    EventHandler* h = FindHandler(GetOwnBindings(W("main.g.b"), false), "<Enter>");
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ(h->GetLastResult(), "");
    Eval("set ::before kept");
    Deliver("main.g.b", "<Enter>");
    EXPECT_STREQ(h->GetLastResult(), "ABC");
}

TEST_F(BindTest, DestroyingTheWidgetInsideTheWalk) {
    Eval("Bind main.g.b <Enter> {lappend ::log own; TestDestroy main}");
    Eval("Bind TestBox <Enter> {lappend ::log class}");
    // The walk stops once the widget is gone, so TestBox logs nothing, but the answer still counts
    // the binding that ran.
    EXPECT_EQ(Deliver("main.g.b", "<Enter>"), 1);
    EXPECT_EQ(Eval("set ::log"), "own");
    EXPECT_EQ(W("main"), nullptr);
}

TEST_F(BindTest, TheStoresGoWithTheirInterpreter) {
    {
        PackageInterp other;
        ASSERT_NE(other.registry(), nullptr);
        other.Eval("Bind all <Enter> {set x 1}");
        other.Eval("Bind othertag <Enter> {set x 2}");
        ASSERT_NE(GetGlobalBindings(other.interp()), nullptr);
        EXPECT_EQ(GetUserBindings(pkg.interp(), "othertag"), nullptr);
    }
    Eval("Bind all <Enter> {lappend ::log mine}");
    Deliver("main.g.b", "<Enter>");
    // One binding logs twice: TestBox has no list of its own and falls back to the global one,
    // which then runs again for the all tag.
    EXPECT_EQ(Eval("set ::log"), "mine mine");
}

}  // namespace
}  // namespace brennic::test
