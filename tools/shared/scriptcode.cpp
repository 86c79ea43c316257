// Encoded scripts: scrambling stream and checksum trailer.
#include "tools/shared/scriptcode.h"

#include <cctype>
#include <climits>
#include <cstdio>

namespace brennic {
namespace scriptcode {

// Builds and reads the encoded script format: plain bytes are summed, then XORed with a repeating
// key, and the sum follows as scrambled text. Encoder does this piece by piece, carrying the key
// position and the sum between calls, and Encode wraps it for a whole text. Decode runs the same
// XOR over everything, since applying it twice restores the bytes, and then compares the sums.
// ReadNumber and StartPosition turn a number in text form into a starting key position.
bool ReadNumber(const char* text, int* value) {
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text ? text : "");
    while (std::isspace(*s)) ++s;
    bool negative = false;
    if (*s == '+' || *s == '-') negative = *s++ == '-';
    long long n = 0;
    bool fits = true;
    for (; std::isdigit(*s); ++s) {
        if (fits) {
            n = n * 10 + (*s - '0');
            // One above INT_MAX still passes, so that -2147483648 can be read. Stopping here also
            // keeps n far from overflowing on long digit runs.
            if (n > static_cast<long long>(INT_MAX) + 1) fits = false;
        }
    }
    if (negative) n = -n;
    if (!fits || n > INT_MAX || n < INT_MIN) {
        *value = negative ? INT_MIN : INT_MAX;
        return false;
    }
    *value = static_cast<int>(n);
    return true;
}

bool StartPosition(long long displacement, std::size_t keyLength, std::size_t* start) {
    // The modulo below needs a nonzero length. A displacement of 10 with a key of 4 characters
    // starts at 2.
    if (keyLength == 0 || displacement < 0) return false;
    *start = static_cast<std::size_t>(static_cast<unsigned long long>(displacement) % keyLength);
    return true;
}

std::size_t Scramble(unsigned char* data, std::size_t n, std::string_view key, std::size_t position) {
    const std::size_t length = key.size();
    if (length == 0) return position;
    position %= length;
    for (std::size_t i = 0; i < n; ++i) {
        data[i] ^= static_cast<unsigned char>(key[position]);
        if (++position == length) position = 0;
    }
    return position;
}

std::uint32_t Checksum(const unsigned char* data, std::size_t n, std::uint32_t sum) {
    for (std::size_t i = 0; i < n; ++i) sum += data[i];
    return sum;
}

std::string FormatChecksum(std::uint32_t sum) {
    char text[kTrailerLength + 1];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(sum));
    return std::string(text, kTrailerLength);
}

bool ParseChecksum(const unsigned char* digits, std::uint32_t* value) {
    std::uint32_t n = 0;
    for (std::size_t i = 0; i < kTrailerLength; ++i) {
        const int c = digits[i];
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else {
            *value = 0;
            return false;
        }
        // Each digit adds four bits, so eight digits fill the 32 bits exactly: "1a" gives 1, then
        // 26.
        n = (n << 4) | static_cast<std::uint32_t>(d);
    }
    *value = n;
    return true;
}

Encoder::Encoder(std::string_view key, std::size_t start)
    : key_(key), position_(key.empty() ? 0 : start % key.size()) {}

void Encoder::Feed(unsigned char* data, std::size_t n) {
    // The sum must be taken first, because Scramble overwrites the plain bytes.
    sum_ = Checksum(data, n, sum_);
    position_ = Scramble(data, n, key_, position_);
}

void Encoder::Trailer(unsigned char out[kTrailerLength]) {
    const std::string text = FormatChecksum(sum_);
    for (std::size_t i = 0; i < kTrailerLength; ++i) out[i] = static_cast<unsigned char>(text[i]);
    // The trailer goes on from the key position where the text ended, so that Decode can
    // unscramble both in one pass.
    position_ = Scramble(out, kTrailerLength, key_, position_);
}

std::string Encode(std::string_view text, std::string_view key, std::size_t start, bool trailer) {
    std::string out(text);
    // With an empty key the text comes back unchanged and without a trailer, even when one is
    // asked for.
    if (key.empty()) return out;
    Encoder encoder(key, start);
    encoder.Feed(reinterpret_cast<unsigned char*>(out.data()), out.size());
    if (trailer) {
        unsigned char tail[kTrailerLength];
        encoder.Trailer(tail);
        out.append(reinterpret_cast<const char*>(tail), kTrailerLength);
    }
    return out;
}

Decoded Decode(unsigned char* data, std::size_t length, std::string_view key, std::size_t start) {
    if (key.empty()) return {DecodeStatus::EmptyKey, 0, 0, 0};
    if (length < kTrailerLength) return {DecodeStatus::TooShort, 0, 0, 0};
    // From here on the data is changed, and it stays unscrambled when the checksum turns out
    // wrong.
    Scramble(data, length, key, start % key.size());
    const std::size_t textLength = length - kTrailerLength;
    const std::uint32_t sum = Checksum(data, textLength);
    std::uint32_t stored = 0;
    const bool number = ParseChecksum(data + textLength, &stored);
    // A malformed trailer leaves stored at 0, which could equal the sum of an empty text, so the
    // parse result is tested too.
    const bool ok = number && stored == sum;
    return {ok ? DecodeStatus::Ok : DecodeStatus::BadChecksum, textLength, sum, stored};
}

}  // namespace scriptcode
}  // namespace brennic
