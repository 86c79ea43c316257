// The script tracer's scanner: which lines get a location call and what the
// call looks like.
#include <gtest/gtest.h>

#include <string>

#include "events/trace.h"

namespace brennic {
namespace {

// One row of the scanner table; what is printed only when the scan of input differs from expected.
struct ScanCase {
    const char* what;
    std::string input;
    std::string expected;
};

TEST(ScanTclScript, LineStartWordsOnly) {
    // The number in a call is the line in the input, blank and comment lines included: in "\n\nset
    // x 1\nputs $x\n" set gets f:3 and puts gets 4. A proc line is not copied byte for byte: the
    // blanks before the name come out as one space.
    const ScanCase cases[] = {
        {"first call names the script", "set x 1\n", "@@ f:1;set x 1\n"},
        {"later calls the line only", "\n\nset x 1\nputs $x\n", "\n\n@@ f:3;set x 1\n@@ 4;puts $x\n"},
        {"blanks before the word stay in front of the call", "  \tset x 1", "  \t@@ f:1;set x 1"},
        {"a command after ; gets none", "set a 1; set b 2\n", "@@ f:1;set a 1; set b 2\n"},
        {"comments are copied", "# set x\n  # puts y\nset z 1", "# set x\n  # puts y\n@@ f:3;set z 1"},
        {"unknown words and widget paths get none", "foo bar\n.w configure\n", "foo bar\n.w configure\n"},
        {"lines inside braces are lines", "if 1 {\n    puts a\n}\n", "@@ f:1;if 1 {\n    @@ 2;puts a\n}\n"},
        {"an opening brace keeps the line start", "{set x 1}", "{@@ f:1;set x 1}"},
        {"built-ins ignore case", "SET x 1\n", "@@ f:1;SET x 1\n"},
        {"package commands match their whole name", "button .b\nBut .c\n", "@@ f:1;button .b\nBut .c\n"},
        {"no abbreviation of a package command", "default\nDefaults\n", "default\n@@ f:2;Defaults\n"},
        {"no abbreviation of a built-in", "s x\nse x\n", "s x\nse x\n"},
        {"namespace qualifiers are stripped", "::set a 1\nFltk::Button .b\n", "@@ f:1;::set a 1\n@@ 2;Fltk::Button .b\n"},
        {"proc itself is no traced command", "proc p {} {}\n", "proc p {} {}\n"},
        {"a procedure defined earlier is traced after its definition", "p\nproc  \tp {} {}\np 1\n",
         "p\nproc p {} {}\n@@ f:3;p 1\n"},
        {"procedure names compare exactly", "proc ns::p {} {}\nns::p\nP\n", "proc ns::p {} {}\n@@ f:2;ns::p\nP\n"},
        {"proc without a name is copied", "proc\nproc {a b} {} {}\n", "proc\nproc {a b} {} {}\n"},
        {"a second scan doubles the calls", "@@ f:1;set x 1\n", "@@ f:1;@@ f:1;set x 1\n"},
        {"carriage returns are kept", "set x 1\r\nset y 2\r\n", "@@ f:1;set x 1\r\n@@ 2;set y 2\r\n"},
        {"empty text", "", ""},
    };
    // Each row is a scan of its own and nothing may carry over: one row defines p, yet a later row
    // that begins with p expects no call there.
    for (const ScanCase& c : cases) EXPECT_EQ(scan_tcl_script("f", c.input), c.expected) << c.what;
}

// Name and line number are quoted together as one Tcl word, so a blank, bracket or dollar sign
// puts braces round both.
TEST(ScanTclScript, NameIsOneWord) {
    EXPECT_EQ(scan_tcl_script("my file.tcl", "set x 1"), "@@ {my file.tcl:1};set x 1");
    EXPECT_EQ(scan_tcl_script("a[b]$c", "set x 1"), "@@ {a[b]$c:1};set x 1");
    // An unbalanced brace cannot stand inside braces, so it takes a backslash instead.
    EXPECT_EQ(scan_tcl_script("x}y", "set x 1"), "@@ x\\}y:1;set x 1");
    EXPECT_EQ(scan_tcl_script("ns::p", "set x 1"), "@@ ns::p:1;set x 1");
}

TEST(ScanTclScript, ZeroBytesAreKept) {
    // The explicit length keeps the text after the zero byte, where a plain literal would end. The
    // 17 bytes grow by 7 for "@@ f:1;" and 5 for "@@ 2;" to 29.
    const std::string text("set a \"\0\"\nset b 1", 17);
    EXPECT_EQ(scan_tcl_script("f", text), std::string("@@ f:1;set a \"\0\"\n@@ 2;set b 1", 29));
}

TEST(ScanTclScript, LongWordsAndCommentsAreWhole) {
    const std::string word(5000, 'w');
    const std::string comment = "#" + std::string(5000, 'c');
    EXPECT_EQ(scan_tcl_script("f", word + "\n" + comment + "\nset " + word),
              word + "\n" + comment + "\n@@ f:3;set " + word);
}

TEST(ScanTclScript, TracedTclCommands) {
    // TCLLOG beside tclLog checks that case is ignored.
    for (const char* name : {"after", "auto_load_index", "call", "tclLog", "TCLLOG", "while", "vwait"})
        EXPECT_TRUE(IsTracedTclCommand(name)) << name;
    // A cut-off name such as "whil" must not match, nor the empty word.
    for (const char* name : {"proc", "lmap", "apply", "dict", "try", "whil", ""})
        EXPECT_FALSE(IsTracedTclCommand(name)) << name;
}

}  // namespace
}  // namespace brennic
