// Callbacks and traces seen from the code: the reason texts of trace flags,
// trace-script substitution, the guarded evaluation, and FLTK's callback
// reaching a widget's variable and command script.
#include <FL/Fl_Widget.H>
#include <gtest/gtest.h>

#include <string>

#include "core/callback.h"
#include "core/widget.h"
#include "tests/unit/testkinds.h"

namespace brennic::test {
namespace {

// Follows a script from its text to its effect: trace flags become words, those words go into a
// trace script, and commands run in a real interpreter. The first two tests only compare returned
// strings. The fixture's tests configure a box by script, fire FLTK's callback on it and read
// global Tcl variables back, mainly ::log and ::reason.
TEST(TraceReasons, TheLaterFlagWinsAndGlobalIsAdded) {
    // One operation word is given even when two flags are set: unset wins over read, and array
    // over write. TCL_TRACE_DESTROYED adds no word of its own.
    struct Case {
        int flags;
        const char* reason;
    } cases[] = {
        {TCL_TRACE_READS, "read"},
        {TCL_TRACE_WRITES, "write"},
        {TCL_TRACE_WRITES | TCL_GLOBAL_ONLY, "write global"},
        {TCL_TRACE_UNSETS | TCL_TRACE_DESTROYED, "unset"},
        {TCL_TRACE_ARRAY | TCL_TRACE_WRITES, "array"},
        {TCL_TRACE_READS | TCL_TRACE_UNSETS, "unset"},
        {0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GetTraceFlagNames(c.flags), c.reason) << c.flags;
}

TEST(TraceScripts, TheCharacterAfterThePercentDecides) {
    // The tail after a terminator is copied, not read again.
    EXPECT_EQ(ExpandTraceCommand("main.b", "v", "write global", "puts %W %N %R %w %n %r %Wxyz %%x %q %;"),
              "puts main.b v write\\ global main.b v write\\ global main.b %x %q %;");
    EXPECT_EQ(ExpandTraceCommand("main.b", "a(1)", "write", "lappend r %N,%R"), "lappend r a(1),%R");
    EXPECT_EQ(ExpandTraceCommand("main.b", "v", "write", ""), "");
}

class CallbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(pkg.registry(), nullptr) << Tcl_GetStringResult(pkg.interp());
        ASSERT_EQ(Eval("TestWindow main"), "main");
        ASSERT_EQ(Eval("TestBox main.b"), "main.b");
    }
    std::string Eval(const char* script) { return pkg.Eval(script); }
    WidgetBase* W(const char* path) { return pkg.Find(path); }
    // FLTK's callback of the widget, as a press would fire it.
    void Fire(const char* path, void* data) {
        // The path must name a living widget, because Find answers null for others and the result
        // is used unchecked.
        Fl_Widget* w = W(path)->GetWidget();
        w->callback(WidgetCallback, data);
        w->do_callback();
    }

    PackageInterp pkg;
};

TEST_F(CallbackTest, EvaluateCommandCatchesErrorsAndKeepsTheResult) {
    Tcl_Interp* interp = pkg.interp();
    Tcl_SetObjResult(interp, Tcl_NewStringObj("caller's", -1));
    std::string error;
    // An error inside the script still answers TCL_OK, with its message in ::reason. Only a script
    // that cannot be parsed, such as the unclosed brace below, answers TCL_ERROR and fills the
    // error string.
    EXPECT_EQ(EvaluateCommand(interp, "error {went wrong}", &error), TCL_OK);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "caller's");
    EXPECT_EQ(Eval("set ::reason"), "went wrong");
    EXPECT_EQ(EvaluateCommand(interp, "set x {", &error), TCL_ERROR);
    EXPECT_EQ(error, "missing close-brace");
    EXPECT_EQ(EvaluateCommand(interp, "set ::y \"}\""), TCL_OK);
    EXPECT_EQ(Eval("set ::y"), "}");
    EXPECT_EQ(EvaluateCommand(interp, ""), TCL_OK);
    EXPECT_EQ(Eval("set ::reason"), "");
}

TEST_F(CallbackTest, TheCallbackSetsTheVariableThenRunsTheCommand) {
    Eval("main.b configure -value 7 -variable ::v -command {lappend ::log $::v %W %value}");
    Fire("main.b", W("main.b"));
    // The leading 7 is $::v as the command saw it, so the variable was set before the command ran.
    EXPECT_EQ(Eval("set ::log"), "7 main.b 7");
    EXPECT_EQ(Eval("set ::reason"), "7 main.b 7");
}

TEST_F(CallbackTest, TheWidgetComesFromTheBackPointerNotTheUserData) {
    Eval("main.b configure -command {lappend ::log %W}");
    static char notAWidget[] = "text";
    Fire("main.b", notAWidget);
    EXPECT_EQ(Eval("set ::log"), "main.b");
}

TEST_F(CallbackTest, ACommandThatDestroysItsWidget) {
    Eval("main.b configure -variable ::v -command {TestDestroy main.b; lappend ::log gone}");
    Fire("main.b", W("main.b"));
    EXPECT_EQ(Eval("set ::log"), "gone");
    EXPECT_EQ(W("main.b"), nullptr);
    // Writing the variable after the widget is gone must not reach the destroyed widget through a
    // trace.
    EXPECT_EQ(Eval("set ::v 3"), "3");
}

TEST_F(CallbackTest, TraceScriptsSeeTheFlagsOfEachWrite) {
    Eval("main.b configure -variable ::v -variablecommand {lappend ::log %R}");
    Eval("set ::v 1");
    Eval("proc p {} { global v; set v 2 }; p");
    Fire("main.b", W("main.b"));
    // The two script writes report plain write; the third comes from the fired callback, which
    // writes at global level.
    EXPECT_EQ(Eval("set ::log"), "write write {write global}");
    EXPECT_EQ(Eval("main.b cget -value"), "2");
}

}  // namespace
}  // namespace brennic::test
