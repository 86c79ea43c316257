// Helpers of the image-file library tests: fixtures, RGB pixels, scratch
// files, a memory-leak check on the library's marked blocks, and an
// external reference decoder.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "images/imagefile.h"

namespace brennic::imgfile::test {

inline std::string Fixture(const char* name) { return std::string(BRENNIC_SOURCE_DIR) + "/tests/data/images/" + name; }

inline std::vector<uint8_t> Bytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path.c_str(), bytes)) << path;
    return bytes;
}

inline bool Exists(const std::string& path) { return access(path.c_str(), R_OK) == 0; }

using Pixel = std::array<int, 3>;

// An RGB buffer taken over from the library (freed here).
struct Picture {
    bool ok = false;
    int width = 0, height = 0, depth = 0;
    std::vector<uint8_t> rgb;

    Picture() = default;
    Picture(unsigned char* buffer, const t_fileopts& opts) {
        if (!buffer) return;
        ok = true;
        width = opts.width;
        height = opts.height;
        depth = opts.depth;
        rgb.assign(buffer, buffer + size_t(width) * height * 3);
        free(buffer);
    }
    Pixel At(int x, int y) const {
        const uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
        return {p[0], p[1], p[2]};
    }
};

inline t_fileopts Options(int width = 0, int height = 0, int depth = 8) {
    return t_fileopts{height, width, depth, 0, 0};
}

// The photo's one call on a file.
inline Picture LoadRgb(const std::string& path, t_fileopts opts = Options()) {
    unsigned char* buffer = LoadRgbImage(path.c_str(), &opts);
    return Picture(buffer, opts);
}

// The same on bytes, under the given name.
inline Picture LoadRgbBytes(const char* name, const std::vector<uint8_t>& bytes, t_fileopts opts = Options()) {
    unsigned char* buffer = LoadRgbData(name, bytes.data(), bytes.size(), &opts);
    return Picture(buffer, opts);
}

inline Picture FromWindow(const ImageWindow* window) {
    t_fileopts opts = Options(ImageWidth(window), ImageHeight(window), ImageDepth(window));
    return Picture(WindowToRgb(window), opts);
}

// A scratch folder for the process, removed at exit.
inline std::string Scratch(const std::string& name) {
    struct Folder {
        std::string path;
        Folder() {
            std::string pattern = (std::filesystem::temp_directory_path() / "brennic-images-XXXXXX").string();
            path = mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static Folder folder;
    return folder.path + "/" + name;
}

inline void WriteFile(const std::string& path, const std::string& text) {
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
}

// Every test leaves the library's marked blocks as it found them.
class ImageTest : public ::testing::Test {
protected:
    void SetUp() override { before_ = MemAllocated(); }
    void TearDown() override { EXPECT_EQ(MemAllocated(), before_) << "marked blocks leaked"; }

private:
    int64_t before_ = 0;
};

// A reference decode by ImageMagick's convert (binary PPM); false when it is
// not installed or fails.
inline bool ReferenceDecode(const std::string& path, Picture* out) {
    std::string command = "convert '" + path + "[0]' -depth 8 ppm:- 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    std::vector<uint8_t> data;
    uint8_t chunk[65536];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0) data.insert(data.end(), chunk, chunk + n);
    if (pclose(pipe) != 0) return false;
    int w = 0, h = 0, maxval = 0, used = 0;
    std::string head(data.begin(), data.begin() + std::min<size_t>(data.size(), 64));
    if (sscanf(head.c_str(), "P6 %d %d %d%n", &w, &h, &maxval, &used) != 3 || maxval != 255) return false;
    size_t start = static_cast<size_t>(used) + 1;
    if (data.size() < start + size_t(w) * h * 3) return false;
    out->ok = true;
    out->width = w;
    out->height = h;
    out->depth = 3;
    out->rgb.assign(data.begin() + start, data.begin() + start + size_t(w) * h * 3);
    return true;
}

// Captures what a call writes to the standard output.
template <typename F>
std::string Stdout(F&& call) {
    fflush(stdout);
    ::testing::internal::CaptureStdout();
    call();
    fflush(stdout);
    return ::testing::internal::GetCapturedStdout();
}

template <typename F>
std::string Stderr(F&& call) {
    fflush(stderr);
    ::testing::internal::CaptureStderr();
    call();
    fflush(stderr);
    return ::testing::internal::GetCapturedStderr();
}

}  // namespace brennic::imgfile::test
