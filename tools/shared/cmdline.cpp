// Command lines and output of the script tools.
#include "tools/shared/cmdline.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace brennic {

// Reads option-value pairs for the script tools and guards their standard streams. ReadOptionPairs
// stops at the first bad word, and values stored for earlier pairs stay stored. WriteOut treats a
// short write as a failure, and InputFailed tells a read error from a plain end of input.
// FinishOutput has to come last, because it closes stdout.
bool ReadOptionPairs(int argc, char* argv[], const char* letters, const char* values[],
                     const char* usageTail, bool formatLineEnd) {
    const char* program = argv[0] ? argv[0] : "";
    for (int i = 1; i < argc; i += 2) {
        const char* word = argv[i];
        if (word[0] != '-') {
            std::fprintf(stderr, "%s - Invalid command line format at %s%s", program, word,
                         formatLineEnd ? "\n" : "");
            return false;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s - Option %s requires a value!\n", program, word);
            return false;
        }
        // The cast keeps tolower defined for bytes above 127. A lone "-" gives 0 here.
        const int letter = std::tolower(static_cast<unsigned char>(word[1]));
        if (letter == '?') {
            std::fprintf(stderr, "Usage : %s%s", program, usageTail);
            return false;
        }
        // strchr would match the terminator for 0 and give an index one past the last letter, so 0
        // counts as not found.
        const char* found = letter ? std::strchr(letters, letter) : nullptr;
        if (!found) {
            std::fprintf(stderr, "%s - Option %s is not recognized\n", program, word);
            return false;
        }
        values[found - letters] = argv[i + 1];
    }
    return true;
}

bool WriteOut(const void* data, std::size_t n) {
    return n == 0 || std::fwrite(data, 1, n, stdout) == n;
}

bool FinishOutput(const char* program) {
    // Buffered bytes may fail only when they are flushed, so earlier successful writes prove
    // nothing yet.
    bool ok = std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (std::fclose(stdout) != 0) ok = false;
    if (!ok) std::fprintf(stderr, "%s - Failed to write the output!\n", program);
    return ok;
}

bool InputFailed(const char* program) {
    if (!std::ferror(stdin)) return false;
    std::fprintf(stderr, "%s - Failed to read the input!\n", program);
    return true;
}

}  // namespace brennic
