// The option database: priorities, stores, aliased lookups, numbers, and
// the file reader and writer on real files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/containers.h"
#include "core/optiondb.h"

namespace brennic {
namespace {

// The option functions work on one database for the whole process, so each test begins with a
// newly made empty one and a temporary directory of its own, and both are removed afterwards.
class OptionDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        DeleteOptionList();
        InitializeOptionList();
        // mkdtemp writes the final name over the six X's, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/optiondb_testXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        DeleteOptionList();
        std::string cmd = "rm -rf '" + dir + "'";
        if (system(cmd.c_str()) != 0) ADD_FAILURE() << "cleanup";
    }
    std::string Path(const char* name) const { return dir + "/" + name; }
    void Write(const std::string& path, const std::string& bytes) const {
        // The stream is a temporary that is destroyed at the end of the statement, so the bytes
        // are flushed and the file is closed before a reader opens it.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::string Value(const char* key) {
        // A std::string must not be built from a null pointer, so a missing option becomes
        // "(none)". No test may store that text as a value.
        const char* v = GetOptionString(key);
        return v ? v : "(none)";
    }

    std::string dir;
};

// Names match in any case but not when shortened: "inter" gives -1. Digits are taken as they are,
// an empty text counts as 0, a sign is refused, and a number too large for an int stops at
// INT_MAX.
TEST_F(OptionDatabase, PriorityNamesAndNumbers) {
    struct Case {
        const char* text;
        int priority;
    } cases[] = {
        {"widgetDefault", 20}, {"default", 20}, {"DEFAULT", 20}, {"startupFile", 40}, {"startup", 40},
        {"userDefault", 60},   {"user", 60},    {"interactive", 80}, {"100", 100},     {"0", 0},
        {"", 0},               {"x1", -1},      {"-5", -1},          {"inter", -1},    {"99999999999", INT_MAX},
    };
    for (const Case& c : cases) EXPECT_EQ(GetPriorityValue(c.text), c.priority) << c.text;
    // Looking up by name knows the names alone; the digits accepted above are handled by
    // GetPriorityValue.
    EXPECT_EQ(GetPriorityFromName("100"), -1);
    EXPECT_EQ(PriorityKey(80), "80");
}

// Each key keeps one value per priority. Blue at 20 loses to red at 80, green at 80 takes red's
// place, and white at 100 then wins over both.
TEST_F(OptionDatabase, HighestPriorityWinsAndSamePriorityReplaces) {
    UpdateDatabase("*bg", "red", 80);
    UpdateDatabase("*bg", "blue", 20);
    EXPECT_EQ(Value("*bg"), "red");
    UpdateDatabase("*bg", "green", 80);
    EXPECT_EQ(Value("*bg"), "green");
    UpdateDatabase("*bg", "white", 100);
    EXPECT_EQ(Value("*bg"), "white");
    int values = 0;
    for (HashListIterator<OptionValue> it(GetOptionDatabase()->FindKey("*bg")->GetValuesList()); it; ++it)
        ++values;
    // Four updates leave three values, for 20, 80 and 100, since green replaced red.
    EXPECT_EQ(values, 3);
}

TEST_F(OptionDatabase, AliasedLookupsAndNumbers) {
    UpdateDatabase("y", "12", 80);
    UpdateDatabase("%n", "3.5", 80);
    UpdateDatabase("neg", "-1", 80);
    // A lookup may list several keys parted by a comma or a colon. Nothing is stored under "x", so
    // the value of "y" is returned.
    EXPECT_EQ(Value("x,y"), "12");
    EXPECT_EQ(Value("x:y"), "12");
    EXPECT_EQ(Value("x"), "(none)");
    // Keys are plain text, never formats.
    EXPECT_EQ(Value("%n"), "3.5");
    EXPECT_EQ(GetOptionInt("y"), 12);
    EXPECT_EQ(GetOptionInt("x"), -1);
    // Here -1 is the stored value, yet it equals the answer for a missing key. The string lookup
    // on the next line is what tells the two apart.
    EXPECT_EQ(GetOptionInt("neg"), -1);
    EXPECT_NE(GetOptionString("neg"), nullptr);
    EXPECT_DOUBLE_EQ(GetOptionFloat("%n"), 3.5);
    EXPECT_DOUBLE_EQ(GetOptionFloat("x"), 0.0);
}

TEST_F(OptionDatabase, WithoutDatabaseNothingIsFound) {
    DeleteOptionList();
    EXPECT_EQ(GetOptionString("x"), nullptr);
    EXPECT_EQ(GetOptionInt("x"), -1);
    // Storing makes it again.
    UpdateDatabase("x", "1", 80);
    EXPECT_EQ(Value("x"), "1");
}

// A line is split at its first colon, so the url value keeps its own colons. Blanks and a carriage
// return around the parts are dropped, and a line without a key or a value stores nothing. The
// lone byte E9 is not valid UTF-8 and comes back as the two bytes C3 A9.
TEST_F(OptionDatabase, ReaderLines) {
    std::string file = Path("opts");
    std::string longValue(100000, 'v');
    Write(file,
          "# comment: not a pair\n"
          "\n"
          "  *Button.foreground :  navy \t\n"
          "no colon here\n"
          "onlykey:\n"
          ":onlyvalue\n"
          "url: http://x:80/ \n"
          "crlf:blue\r\n"
          "long:" + longValue + "\n"
          "latin:caf\xe9\n"
          "last:no newline");
    ASSERT_EQ(LoadOptionFile(file.c_str(), 40), 0);
    EXPECT_EQ(Value("*Button.foreground"), "navy");
    EXPECT_EQ(Value("onlykey"), "(none)");
    EXPECT_EQ(Value(""), "(none)");
    EXPECT_EQ(Value("url"), "http://x:80/");
    EXPECT_EQ(Value("crlf"), "blue");
    EXPECT_EQ(Value("long"), longValue);
    EXPECT_EQ(Value("latin"), "caf\xc3\xa9");
    EXPECT_EQ(Value("last"), "no newline");
    // Values are filed under their priority written as text, so the 40 passed to the loader is
    // found as "40".
    EXPECT_EQ(GetOptionDatabase()->FindKey("crlf")->GetValuesList()->FindKey("40")->priority, 40);
}

// Reading /dev/zero would not end, and opening a FIFO without a writer would block, so the loader
// has to refuse both before it reads. A refusal leaves the stored options as they were.
TEST_F(OptionDatabase, ReaderRefusesWhatIsNoRegularFile) {
    UpdateDatabase("kept", "1", 80);
    EXPECT_EQ(LoadOptionFile(Path("missing").c_str(), 80), 1);
    EXPECT_EQ(LoadOptionFile(dir.c_str(), 80), 1);
    EXPECT_EQ(LoadOptionFile("/dev/zero", 80), 1);
    std::string fifo = Path("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(LoadOptionFile(fifo.c_str(), 80), 1);
    EXPECT_EQ(Value("kept"), "1");
}

TEST_F(OptionDatabase, WriteThenReadRestoresEffectiveValues) {
    UpdateDatabase("*bg", "red", 80);
    UpdateDatabase("*bg", "blue", 20);
    UpdateDatabase("*fg", "navy", 60);
    std::string file = Path("saved");
    ASSERT_EQ(SaveOptionFile(file.c_str(), "w"), 0);
    std::string text = Read(file);
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // prefix test. The time that follows changes from run to run and is left out.
    EXPECT_EQ(text.rfind("# --- File " + file + " created on ", 0), 0u) << text;
    EXPECT_NE(text.back(), '\n');
    // With the database emptied, the values checked below can come from the file alone.
    DeleteOptionList();
    ASSERT_EQ(LoadOptionFile(file.c_str(), 40), 0);
    EXPECT_EQ(Value("*bg"), "red");
    EXPECT_EQ(Value("*fg"), "navy");
    // The file does not carry priorities: red was stored at 80 and returns at the 40 given to the
    // loader.
    EXPECT_NE(GetOptionDatabase()->FindKey("*bg")->GetValuesList()->FindKey("40"), nullptr);
}

// A saved file ends without a newline, like the one written here. If the header were appended
// directly, it would run on from "navy" and become part of that value.
TEST_F(OptionDatabase, AppendingStartsTheHeaderOnItsOwnLine) {
    std::string file = Path("appended");
    Write(file, "first:navy");
    UpdateDatabase("second", "red", 80);
    ASSERT_EQ(SaveOptionFile(file.c_str(), "a"), 0);
    std::string text = Read(file);
    EXPECT_EQ(text.rfind("first:navy\n# --- File " + file + " modified on ", 0), 0u) << text;
    DeleteOptionList();
    ASSERT_EQ(LoadOptionFile(file.c_str(), 80), 0);
    EXPECT_EQ(Value("first"), "navy");
    EXPECT_EQ(Value("second"), "red");
}

TEST_F(OptionDatabase, WriteFailuresAreReported) {
    UpdateDatabase("k", "v", 80);
    EXPECT_EQ(SaveOptionFile(Path("no/such/dir").c_str(), "w"), 1);
    EXPECT_EQ(SaveOptionFile(dir.c_str(), "w"), 1);
    if (access("/dev/full", W_OK) == 0) {
        // This device can be opened but fails writes for lack of space, so the error shows up only
        // if the result of writing or flushing is checked. It does not exist on every system,
        // hence the test before it.
        EXPECT_EQ(SaveOptionFile("/dev/full", "w"), 1);
    }
    // A FIFO nobody reads would block the open: it fails at once instead.
    std::string fifo = Path("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(SaveOptionFile(fifo.c_str(), "w"), 1);
}

}  // namespace
}  // namespace brennic
