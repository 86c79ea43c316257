// key: prints a random key for encode and the package's script reader.
#include <cstdio>
#include <ctime>

#include "tools/shared/cmdline.h"
#include "tools/shared/random15.h"
#include "tools/shared/scriptcode.h"

namespace brennic {
namespace {

// Builds the key from single random characters, drawn again until they are allowed, and writes it
// in blocks followed by a line feed; the length comes from the first argument or from this
// default.
const int kDefaultLength = 256;

// One key character: codes 30 .. 125 without blank, the quotes and the
// backslash.
char KeyCharacter(Random15& random) {
    // Maps draws from 0 to 32767 onto 0 to 96.
    const float scale = 96.0f / 32767.0f;
    for (;;) {
        const int v = static_cast<int>(static_cast<float>(random.Next()) * scale);
        // Only the very top of the range can reach 96, which would give code 126; it is drawn
        // again.
        if (v > 95) continue;
        const int c = v + 30;
        // A refused character is replaced by a new draw and not by a neighbour, which would then
        // come up twice as often.
        if (c == ' ' || c == '"' || c == '\'' || c == '\\') continue;
        return static_cast<char>(c);
    }
}

int Run(int argc, char* argv[]) {
    const char* program = argv[0] ? argv[0] : "key";
    int length = kDefaultLength;
    if (argc > 1) {
        if (argv[1][0] == '?') {
            std::fprintf(stderr, "Usage : %s length\n", program);
            return -1;
        }
        const bool fits = scriptcode::ReadNumber(argv[1], &length);
        if (!fits || length <= 0) {
            std::fprintf(stderr, "%s - Invalid key length of %d specified!\n", program, length);
            return -1;
        }
    }
    Random15 random(static_cast<std::uint32_t>(std::time(nullptr)));
    char buffer[4096];
    bool written = true;
    // A length of 5000 is written as 4096 characters and then 904.
    for (int left = length; left > 0 && written;) {
        const int n = left < static_cast<int>(sizeof buffer) ? left : static_cast<int>(sizeof buffer);
        for (int i = 0; i < n; ++i) buffer[i] = KeyCharacter(random);
        written = WriteOut(buffer, static_cast<std::size_t>(n));
        left -= n;
    }
    // The line feed is not counted in the length.
    if (written) written = WriteOut("\n", 1);
    if (!FinishOutput(program) || !written) return -1;
    return 0;
}

}  // namespace
}  // namespace brennic

int main(int argc, char* argv[]) { return brennic::Run(argc, argv); }
