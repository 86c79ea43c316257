// encode: scrambles a script from stdin with a repeating key and writes it to
// stdout, optionally followed by the checksum trailer the package's script
// reader expects; checks the bracket balance on the way.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tools/shared/cmdline.h"
#include "tools/shared/levels.h"
#include "tools/shared/scriptcode.h"

namespace brennic {
namespace {

// Option letters, in the order of the value slots.
enum { OPT_BRACKETS, OPT_CHECKSUM, OPT_DISPLACEMENT, OPT_KEY, OPT_VERBOSE, OPT_COUNT };
// The position of a letter is its index in values, so this string and the enum must change
// together.
const char kLetters[] = "bcdkv";
const char kUsageTail[] = " -b state -c state -d displacement -k key -v state\n";

// An absent option takes the fallback. Otherwise the text counts as a number, so "0" and any text
// that does not start with one switch the option off.
int Flag(const char* value, int fallback) { return value ? std::atoi(value) != 0 : fallback; }

// Works on one block at a time, so the script may be of any length. Errors return -1; otherwise
// the result is the number of bracket problems, which is determined only when both the bracket
// check and the verbose report are on.
int Run(int argc, char* argv[]) {
    const char* program = argv[0] ? argv[0] : "encode";
    const char* values[OPT_COUNT] = {};
    if (!ReadOptionPairs(argc, argv, kLetters, values, kUsageTail, false)) return -1;

    const bool brackets = Flag(values[OPT_BRACKETS], 1);
    const bool checksum = Flag(values[OPT_CHECKSUM], 0);
    const bool verbose = Flag(values[OPT_VERBOSE], 1);
    // The view copies nothing; it points into argv, which lasts as long as the program.
    const std::string_view key = values[OPT_KEY] ? std::string_view(values[OPT_KEY]) : scriptkey::Default();
    // Must come before the displacement is turned into a start position, since that is a position
    // within the key.
    if (key.empty()) {
        std::fprintf(stderr, "%s - Key length is zero!", program);
        return -1;
    }
    int displacement = 0;
    std::size_t start = 0;
    if (values[OPT_DISPLACEMENT]) {
        const bool fits = scriptcode::ReadNumber(values[OPT_DISPLACEMENT], &displacement);
        if (!fits || !scriptcode::StartPosition(displacement, key.size(), &start)) {
            std::fprintf(stderr, "%s - Invalid displacement %s!\n", program, values[OPT_DISPLACEMENT]);
            return -1;
        }
    }

    Levels levels;
    // One encoder serves the whole input, because its key position and sum have to carry over from
    // block to block.
    scriptcode::Encoder encoder(key, start);
    unsigned char buffer[1 << 16];
    bool written = true;
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
        if (brackets) {
            // Has to run before Feed, which scrambles the same buffer in place.
            for (std::size_t i = 0; i < n; ++i) levels.CheckLevels(buffer[i]);
        }
        encoder.Feed(buffer, n);
        // After a failed write the input is still read to its end, but nothing more is sent out.
        if (written) written = WriteOut(buffer, n);
    }
    // fread returns 0 both at the end and on an error, so the two are told apart here, before a
    // trailer is written.
    if (InputFailed(program)) return -1;
    if (checksum) {
        unsigned char trailer[scriptcode::kTrailerLength];
        encoder.Trailer(trailer);
        if (written) written = WriteOut(trailer, sizeof trailer);
    }
    // FinishOutput stands first so that it runs even when an earlier write has failed.
    if (!FinishOutput(program) || !written) return -1;

    int problems = 0;
    if (verbose) {
        if (brackets) problems = levels.DisplayLevels(stderr);
        if (checksum) {
            std::fprintf(stderr, "Lines %d\tCheck Sum : %08x\n", levels.LineCount(),
                         static_cast<unsigned>(encoder.Sum()));
        }
    }
    return problems;
}

}  // namespace
}  // namespace brennic

int main(int argc, char* argv[]) { return brennic::Run(argc, argv); }
