// Debug output from C++: the argument listing, pattern parts, long
// messages, the interpreter state kept around the output, and holding back
// idle work.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/brennic.h"
#include "core/commands.h"
#include "core/debug.h"
#include "tests/unit/testkinds.h"

namespace brennic {
namespace {

// Sets the filter through the Debug command of a package load.
void Settings(Tcl_Interp* interp, std::initializer_list<const char*> words) {
    std::vector<const char*> argv{"Debug"};
    argv.insert(argv.end(), words.begin(), words.end());
    // Tcl ends an argument array with a null pointer that the count leaves out, hence the size
    // less one below.
    argv.push_back(nullptr);
    ASSERT_EQ(DebugCommand(nullptr, interp, static_cast<int>(argv.size() - 1), argv.data()), TCL_OK);
    // Clears whatever the command left as its result, so that a test starts without it.
    Tcl_ResetResult(interp);
}

class DebugOutput : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(pkg.registry(), nullptr);
        // Debug is given no interpreter. The tests change settings and read state in pkg.interp(),
        // which tells them something only while that is the master interpreter.
        ASSERT_EQ(MasterInterp(), pkg.interp());
    }
    void TearDown() override {
        // Puts the settings back so that, for example, the limit of 2 in one test does not silence
        // the next.
        Settings(pkg.interp(), {"-state", "1", "-pattern", "", "-exclude", "", "-file", "", "-limit", "0",
                                "-variable", ""});
    }
    test::PackageInterp pkg;
};

TEST_F(DebugOutput, ArgumentListing) {
    const char* argv[] = {"-a", "1", "b", "-c", "-d", "{x y}"};
    testing::internal::CaptureStderr();
    DisplayArgList("Arguments", 6, argv);
    // A word with a leading dash takes the next word onto its line, even if that one has a dash
    // too, as "-c -d" shows. The numbers are positions in the array, so they jump from 0 to 2 and
    // from 3 to 5.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Arguments...\n0 : -a 1\n2 : b\n3 : -c -d\n5 : {x y}\n");
}

TEST_F(DebugOutput, LongMessagesAndFormats) {
    std::string longText(5000, 'x');
    testing::internal::CaptureStderr();
    Debug("%s|%d", longText.c_str(), 7);
    // DebugString prints its text as it is, without reading it as a format, and a null text gives
    // an empty line.
    DebugString("%n%s [exit 3]");
    DebugString(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), longText + "|7\n%n%s [exit 3]\n\n");
}

TEST_F(DebugOutput, ResultErrorInfoAndErrorCodeAreKept) {
    Tcl_Interp* interp = pkg.interp();
    auto expectKept = [interp](const char* when) {
        EXPECT_STREQ(Tcl_GetStringResult(interp), "kept") << when;
        EXPECT_STREQ(Tcl_GetVar(interp, "errorCode", TCL_GLOBAL_ONLY), "CODE") << when;
        EXPECT_STREQ(Tcl_GetVar(interp, "errorInfo", TCL_GLOBAL_ONLY), "info") << when;
    };
    auto prepare = [interp] {
        Tcl_Eval(interp, "catch {error boom info CODE}");
        // The result is set last because Tcl_Eval leaves the return value of catch there.
        Tcl_SetObjResult(interp, Tcl_NewStringObj("kept", -1));
    };
    prepare();
    testing::internal::CaptureStderr();
    Debug("message");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "message\n");
    expectKept("after the output");
    // The output itself fails: its error is dropped, the state before it kept.
    Tcl_Eval(interp, "rename puts _puts; proc puts args {error inner innerinfo INNER}");
    prepare();
    Debug("message");
    expectKept("after a failing output");
    // The failing proc must be removed first, as rename refuses a name that is in use.
    Tcl_Eval(interp, "rename puts {}; rename _puts puts");
}

TEST_F(DebugOutput, IdleWorkRunsUnlessHeld) {
    Tcl_Interp* interp = pkg.interp();
    Tcl_Eval(interp, "unset -nocomplain ::ran; after idle {set ::ran 1}");
    testing::internal::CaptureStderr();
    {
        // While this object lives, Debug leaves the queued idle script alone. After the scope
        // ends, the next Debug call runs it and ::ran is set.
        DebugIdleHold hold;
        Debug("held");
        EXPECT_EQ(Tcl_GetVar(interp, "::ran", TCL_GLOBAL_ONLY), nullptr);
    }
    Debug("free");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "held\nfree\n");
    EXPECT_STREQ(Tcl_GetVar(interp, "::ran", TCL_GLOBAL_ONLY), "1");
}

TEST_F(DebugOutput, LimitStopsCounting) {
    Settings(pkg.interp(), {"-limit", "2"});
    testing::internal::CaptureStderr();
    for (int i = 0; i < 1000; ++i) Debug("m%d", i);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "m0\nm1\n");
}

TEST(DebugPatterns, EveryPartMustOccur) {
    // The pattern is split at '&', and each part must occur in the message with the same case.
    // Empty parts ask for nothing, so "&&Button&" means just "Button". A null message matches an
    // empty pattern but not "x".
    struct Case {
        const char* message;
        const char* pattern;
        int match;
    } cases[] = {
        {"Button failed", "", 1},        {"Button failed", nullptr, 1},   {"Button failed", "Button", 1},
        {"Button failed", "button", 0},  {"Button failed", "Button&failed", 1},
        {"Button failed", "Button&x", 0}, {"Button failed", "&&Button&", 1},
        {"n'existe pas", "n'existe", 1}, {"say \"hi\"", "\"hi\"", 1},    {"a\\b", "a\\b", 1},
        {nullptr, "x", 0},               {nullptr, "", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PatternMatch(c.message, c.pattern), c.match)
            << (c.message ? c.message : "(none)") << " / " << (c.pattern ? c.pattern : "(none)");
}

}  // namespace
}  // namespace brennic
