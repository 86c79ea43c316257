// Command lines and output of the script tools.
#pragma once
#include <cstddef>

namespace brennic {

// Reads option-value pairs from argv[1] on, in order. An option is a word
// beginning with "-" whose second character, in either case, is one of
// `letters`; every option needs a value word. The value of the option
// letters[i] goes to values[i] (a later one replaces an earlier one).
// The option "-?" prints "Usage : <program><usageTail>" and fails. Other
// failures print their message to stderr; `formatLineEnd` puts a line end
// after the "Invalid command line format" message. Answers false on failure.
bool ReadOptionPairs(int argc, char* argv[], const char* letters, const char* values[],
                     const char* usageTail, bool formatLineEnd);

// Writes bytes to stdout; false when the stream failed.
bool WriteOut(const void* data, std::size_t n);

// Flushes and closes stdout; on a failure it prints
// "<program> - Failed to write the output!" and answers false.
bool FinishOutput(const char* program);

// True when stdin reported a read error; it then prints
// "<program> - Failed to read the input!".
bool InputFailed(const char* program);

}  // namespace brennic
