// Encoded scripts: the built-in key, the scrambling stream and the checksum
// trailer. Plain C++ with no Tcl, so that the encode program and the
// package's script reader build the one format from the same code.
//
// An encoded file is the script's bytes followed by an 8-byte trailer, the
// "%08x" text of the unsigned 32-bit sum of those bytes; the whole file is
// XORed with the key, used cyclically from the start position
// (displacement modulo key length). Bytes are stored as written, with no
// line-end translation.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace brennic {

namespace scriptkey {
// The built-in key: 252 characters of codes 33..126 on one line. It is a
// secret of the build: it never goes into a message, a listing or a variable.
std::string_view Default();
}  // namespace scriptkey

namespace scriptcode {

constexpr std::size_t kTrailerLength = 8;

// Reads a number as atoi does (leading white space, an optional sign, the
// digits up to the first other character; no digits give 0). Answers false
// when the number does not fit an int; `value` is then clamped.
bool ReadNumber(const char* text, int* value);

// The key position where scrambling starts: displacement modulo key length.
// False for an empty key or a negative displacement.
bool StartPosition(long long displacement, std::size_t keyLength, std::size_t* start);

// XORs `n` bytes in place with the key stream from `position` (taken modulo
// the key's length); answers the position after them. An empty key changes
// nothing.
std::size_t Scramble(unsigned char* data, std::size_t n, std::string_view key, std::size_t position);

// Adds the bytes, each as 0..255, to `sum`, wrapping modulo 2^32.
std::uint32_t Checksum(const unsigned char* data, std::size_t n, std::uint32_t sum = 0);

// The trailer text of a sum: exactly eight lowercase hexadecimal digits.
std::string FormatChecksum(std::uint32_t sum);

// Reads a decoded trailer: exactly eight hexadecimal digits, either case.
// Anything else answers false with `value` 0.
bool ParseChecksum(const unsigned char* digits, std::uint32_t* value);

// The writing side, fed in pieces: sums the plain bytes and scrambles them.
class Encoder {
public:
    // `key` must not be empty and must outlive the encoder; `start` is
    // reduced modulo its length.
    Encoder(std::string_view key, std::size_t start);
    // Adds the bytes to the sum, then scrambles them in place.
    void Feed(unsigned char* data, std::size_t n);
    // The scrambled trailer of the bytes fed so far, continuing the stream.
    void Trailer(unsigned char out[kTrailerLength]);
    std::uint32_t Sum() const { return sum_; }

private:
    std::string_view key_;
    std::size_t position_;
    std::uint32_t sum_ = 0;
};

// A whole encoded file: body plus, when `trailer` is set, the checksum.
std::string Encode(std::string_view text, std::string_view key, std::size_t start, bool trailer);

// Outcome of reading an encoded file.
enum class DecodeStatus {
    Ok,           // the text is data[0 .. textLength)
    TooShort,     // fewer bytes than the trailer: nothing was changed
    EmptyKey,     // nothing was changed
    BadChecksum,  // sum and stored tell the two values (stored 0 when the trailer is no number)
};
struct Decoded {
    DecodeStatus status;
    std::size_t textLength;
    std::uint32_t sum;
    std::uint32_t stored;
};

// Unscrambles a whole file in place, trailer included, and checks the sum of
// the text against the trailer.
Decoded Decode(unsigned char* data, std::size_t length, std::string_view key, std::size_t start);

}  // namespace scriptcode
}  // namespace brennic
