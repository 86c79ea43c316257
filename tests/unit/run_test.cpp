// The script loader's file names and whole-file reading.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "events/run.h"

namespace brennic {
namespace {

// Checks how a script name becomes a file name and how a whole file is read into a string with a
// status. A dot anywhere in the name, even in a directory part, keeps the extension from being
// added, and a null name counts as empty. The reading tests work on real files in a temporary
// directory that the fixture creates before a test and removes afterwards.
TEST(MakeFileName, ExtensionOnlyWithoutAnyDot) {
    const struct {
        const char* name;
        const char* made;
    } cases[] = {
        {"demo", "demo.fltk"}, {"demo.tcl", "demo.tcl"}, {"../demo", "../demo"},
        {"dir.d/demo", "dir.d/demo"}, {"demo.", "demo."}, {"", ".fltk"},
    };
    for (const auto& c : cases) EXPECT_EQ(MakeFileName(c.name, "fltk"), c.made) << c.name;
    EXPECT_EQ(MakeFileName(nullptr, "fltk"), ".fltk");
}

class ReadScriptFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "brennic-run-XXXXXX";
        // mkdtemp writes the final name over the X's, so it needs a writable buffer, and the path
        // is copied afterwards.
        ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        // rmdir removes empty directories alone, so the contents go first. Names a test did not
        // create simply fail to be removed.
        for (const char* n : {"/file", "/empty", "/fifo"}) std::remove((dir + n).c_str());
        rmdir((dir + "/sub").c_str());
        rmdir(dir.c_str());
    }
    std::string Write(const char* name, const std::string& bytes) {
        const std::string path = dir + name;
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return path;
    }
    std::string dir;
};

TEST_F(ReadScriptFileTest, BytesAsTheyAre) {
    // The explicit length keeps the bytes after the embedded NUL.
    const std::string bytes("a\r\n\0\xff", 5);
    std::string data;
    long long size = -1;
    EXPECT_EQ(ReadScriptFile(Write("/file", bytes).c_str(), data, &size), FileReadStatus::Ok);
    EXPECT_EQ(data, bytes);
    EXPECT_EQ(size, 5);
}

TEST_F(ReadScriptFileTest, Refusals) {
    // The old content must be gone after the refusals.
    std::string data = "old";
    long long size = -1;
    EXPECT_EQ(ReadScriptFile(Write("/empty", "").c_str(), data, &size), FileReadStatus::Empty);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(ReadScriptFile((dir + "/missing").c_str(), data), FileReadStatus::NotFound);
    ASSERT_EQ(mkdir((dir + "/sub").c_str(), 0700), 0);
    EXPECT_EQ(ReadScriptFile((dir + "/sub").c_str(), data), FileReadStatus::NotFound);
    ASSERT_EQ(mkfifo((dir + "/fifo").c_str(), 0600), 0);
    EXPECT_EQ(ReadScriptFile((dir + "/fifo").c_str(), data), FileReadStatus::NotFound);  // does not wait
    // This device has no end, so it must be refused by its kind and not by reading it.
    EXPECT_EQ(ReadScriptFile("/dev/zero", data), FileReadStatus::NotFound);
    EXPECT_EQ(ReadScriptFile("", data), FileReadStatus::NotFound);
    EXPECT_TRUE(data.empty());
}

}  // namespace
}  // namespace brennic
