// Encoded scripts: checksum, scrambling stream, key wrap and the reader's
// checks, as the encode program writes them and the script reader reads them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tools/shared/scriptcode.h"

namespace brennic {
namespace {

using scriptcode::Decode;
using scriptcode::DecodeStatus;
using scriptcode::Encode;

const unsigned char* Bytes(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// Decodes a copy of `file`; answers the status and the text.
std::pair<scriptcode::Decoded, std::string> DecodeCopy(const std::string& file, std::string_view key,
                                                       std::size_t start) {
    // Decode works in place, so the copy keeps the caller's file intact for further attempts with
    // another key or start.
    std::string copy = file;
    const scriptcode::Decoded d = Decode(reinterpret_cast<unsigned char*>(copy.data()), copy.size(), key, start);
    return {d, copy.substr(0, d.textLength)};
}

TEST(ScriptCode, ChecksumAddsUnsignedBytesModulo32Bits) {
    const std::string abc = "abc";
    // 97 + 98 + 99 = 294.
    EXPECT_EQ(scriptcode::Checksum(Bytes(abc), abc.size()), 294u);
    const std::string high = "\xc8";
    EXPECT_EQ(scriptcode::Checksum(Bytes(high), 1), 200u);  // not -56
    const std::string two = "\x01\x01";
    // The third argument is a sum to continue from: 0xffffffff + 2 wraps to 1.
    EXPECT_EQ(scriptcode::Checksum(Bytes(two), 2, 0xffffffffu), 1u);
    EXPECT_EQ(scriptcode::Checksum(nullptr, 0), 0u);
}

TEST(ScriptCode, ChecksumText) {
    // 294 is 0x126, padded to eight lower-case digits because the trailer has a fixed length.
    EXPECT_EQ(scriptcode::FormatChecksum(294), "00000126");
    EXPECT_EQ(scriptcode::FormatChecksum(0), "00000000");
    EXPECT_EQ(scriptcode::FormatChecksum(0xdeadbeefu), "deadbeef");

    struct Case {
        // In the last entry the escape takes three octal digits, so the text is four zeros, a NUL
        // and a 1; the NUL is refused like other characters that are no hex digits.
        const char* digits;
        bool ok;
        std::uint32_t value;
    } cases[] = {
        {"00000126", true, 294},        {"DEADBEEF", true, 0xdeadbeefu}, {"DeAdBeEf", true, 0xdeadbeefu},
        {"ffffffff", true, 0xffffffffu}, {"0000012g", false, 0},          {" 0000126", false, 0},
        {"0x000126", false, 0},         {"-0000126", false, 0},          {"0000012\n", false, 0},
        {"0000\0001", false, 0},
    };
    for (const Case& c : cases) {
        // The preset value shows that a refusal writes 0 instead of leaving the variable alone.
        std::uint32_t value = 12345;
        EXPECT_EQ(scriptcode::ParseChecksum(reinterpret_cast<const unsigned char*>(c.digits), &value), c.ok)
            << c.digits;
        EXPECT_EQ(value, c.value) << c.digits;
    }
}

TEST(ScriptCode, StartPositionWrapsAndRefusesBadInput) {
    std::size_t start = 99;
    EXPECT_TRUE(scriptcode::StartPosition(0, 5, &start));
    EXPECT_EQ(start, 0u);
    EXPECT_TRUE(scriptcode::StartPosition(5, 5, &start));
    EXPECT_EQ(start, 0u);
    // 13 mod 5 = 3.
    EXPECT_TRUE(scriptcode::StartPosition(13, 5, &start));
    EXPECT_EQ(start, 3u);
    // A negative displacement has no place in the key, and a key length of 0 would mean dividing
    // by zero.
    EXPECT_FALSE(scriptcode::StartPosition(-1, 5, &start));
    EXPECT_FALSE(scriptcode::StartPosition(0, 0, &start));
}

TEST(ScriptCode, ReadNumberAsAtoiWithOverflowRefused) {
    struct Case {
        const char* text;
        bool fits;
        // The smallest int is written as -2147483647 - 1 in the table, because 2147483648 by
        // itself does not fit an int.
        int value;
    } cases[] = {
        {"12", true, 12},
        {"  -5x", true, -5},
        {"+7", true, 7},
        {"abc", true, 0},
        {"", true, 0},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 2147483647},
        {"-2147483649", false, -2147483647 - 1},
        {"99999999999999999999999999", false, 2147483647},
    };
    for (const Case& c : cases) {
        int value = 0;
        // Text without digits reads as 0 and still counts as fitting; a number out of range
        // answers false and leaves the nearest limit.
        EXPECT_EQ(scriptcode::ReadNumber(c.text, &value), c.fits) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(ScriptCode, EncodedBytesFollowTheKeyStream) {
    // Body byte i is XORed with K[(s + i) mod L], the trailer continues the stream.
    const std::string key = "ABCDE";
    const std::string file = Encode("abc", key, 3, true);
    ASSERT_EQ(file.size(), 11u);
    // With start 3 the body uses D, E and A, so the trailer begins at key position (3 + 3) mod 5 =
    // 1, the letter B.
    const std::string plain = std::string("abc") + "00000126";
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(static_cast<unsigned char>(file[i]),
                  static_cast<unsigned char>(plain[i] ^ key[(3 + i) % key.size()]))
            << i;
    }
    EXPECT_EQ(Encode("abc", key, 3, false), file.substr(0, 3));
    // An empty text is the trailer alone.
    const std::string empty = Encode("", key, 1, true);
    ASSERT_EQ(empty.size(), 8u);
    for (std::size_t j = 0; j < 8; ++j) EXPECT_EQ(empty[j], '0' ^ key[(1 + j) % key.size()]);
}

TEST(ScriptCode, DisplacementOfKeyLengthEqualsZero) {
    const std::string_view key = scriptkey::Default();
    std::size_t a = 0, b = 0;
    ASSERT_TRUE(scriptcode::StartPosition(0, key.size(), &a));
    ASSERT_TRUE(scriptcode::StartPosition(static_cast<long long>(key.size()), key.size(), &b));
    EXPECT_EQ(Encode("puts hello", key, a, true), Encode("puts hello", key, b, true));
    // Neighbouring start positions must give different files, or the equality above would prove
    // nothing about the displacement.
    EXPECT_NE(Encode("puts hello", key, 0, true), Encode("puts hello", key, 1, true));
}

TEST(ScriptCode, RoundTrip) {
    std::string everyByte;
    // Includes NUL and the bytes above 127, which would show a text handled as a C string or as
    // signed characters.
    for (int i = 0; i < 256; ++i) everyByte += static_cast<char>(i);
    const std::string longText(1000, 'x');  // the key wraps several times
    const std::vector<std::string> texts = {"", "abc", "puts \"Fen\xc3\xaatre ouverte\"\n", everyByte, longText};
    const std::vector<std::string> keys = {"k", "short key", std::string(scriptkey::Default()),
                                           std::string("with\0nul", 8)};
    for (const std::string& key : keys) {
        const long long length = static_cast<long long>(key.size());
        // Covers both ends of the key and the wrap: 2 * length + 3 reduces to 3 mod length. For
        // the one-letter key these starts all come to 0.
        for (long long displacement : {0LL, 1LL, length - 1, length, 2 * length + 3}) {
            std::size_t start = 0;
            ASSERT_TRUE(scriptcode::StartPosition(displacement, key.size(), &start));
            for (const std::string& text : texts) {
                const std::string file = Encode(text, key, start, true);
                ASSERT_EQ(file.size(), text.size() + 8);
                auto [d, decoded] = DecodeCopy(file, key, start);
                EXPECT_EQ(d.status, DecodeStatus::Ok) << key << " " << displacement << " " << text.size();
                EXPECT_EQ(decoded, text);
                EXPECT_EQ(d.sum, scriptcode::Checksum(Bytes(text), text.size()));
                EXPECT_EQ(d.stored, d.sum);
            }
        }
    }
}

TEST(ScriptCode, EncoderFedInPiecesMatchesWholeEncode) {
    const std::string key = "0123456789abc";
    const std::string text = "proc p {a} {\n  return [expr {$a * 2}]\n}\n\xe9t\xe9";
    std::string pieces = text;
    // The encoder carries the key position and the sum from one call to the next and scrambles the
    // data in place. From start 5, three bytes lead to position 8, the empty piece must not move
    // it, and ten more wrap the 13-byte key: 18 mod 13 = 5.
    scriptcode::Encoder encoder(key, 5);
    unsigned char* data = reinterpret_cast<unsigned char*>(pieces.data());
    encoder.Feed(data, 3);
    encoder.Feed(data + 3, 0);
    encoder.Feed(data + 3, 10);
    encoder.Feed(data + 13, pieces.size() - 13);
    unsigned char trailer[scriptcode::kTrailerLength];
    // The trailer is taken after the last piece, since it holds the sum of the whole text and
    // continues the key stream where the body stopped.
    encoder.Trailer(trailer);
    pieces.append(reinterpret_cast<const char*>(trailer), sizeof trailer);
    EXPECT_EQ(pieces, Encode(text, key, 5, true));
    // The sum is that of the plain text, although Feed has overwritten it by now.
    EXPECT_EQ(encoder.Sum(), scriptcode::Checksum(Bytes(text), text.size()));
}

TEST(ScriptCode, BytesAbove127CountUnsigned) {
    // A byte 200 adds 200: a reader adding signed bytes would see 0x00000000 - 56.
    const std::string text = "\xc8";
    const std::string key = "K";
    const std::string file = Encode(text, key, 0, true);
    std::string trailer;
    // A key of one byte makes the stream the same everywhere, so the trailer can be unscrambled
    // here without Decode.
    for (std::size_t i = 1; i < file.size(); ++i) trailer += static_cast<char>(file[i] ^ 'K');
    EXPECT_EQ(trailer, "000000c8");
    auto [d, decoded] = DecodeCopy(file, key, 0);
    EXPECT_EQ(d.status, DecodeStatus::Ok);
    EXPECT_EQ(decoded, text);
}

TEST(ScriptCode, DecodeRefusesDamagedFiles) {
    const std::string key = "secret";
    const std::string file = Encode("puts ok", key, 2, true);

    // One changed byte of the body.
    std::string damaged = file;
    // Flipping one bit of the scrambled byte flips the same bit of the text, which changes the sum
    // by 1.
    damaged[1] = static_cast<char>(damaged[1] ^ 0x01);
    auto [d1, t1] = DecodeCopy(damaged, key, 2);
    EXPECT_EQ(d1.status, DecodeStatus::BadChecksum);
    // The trailer was not touched, so it still yields the sum of the original text.
    EXPECT_EQ(d1.stored, scriptcode::Checksum(reinterpret_cast<const unsigned char*>("puts ok"), 7));
    EXPECT_NE(d1.sum, d1.stored);

    // The wrong key or start position.
    EXPECT_EQ(DecodeCopy(file, "other!", 2).first.status, DecodeStatus::BadChecksum);
    // A start that is off by one shifts the key stream under the body and the trailer alike.
    EXPECT_EQ(DecodeCopy(file, key, 3).first.status, DecodeStatus::BadChecksum);

    // A trailer that is no number shows as 0, even when the text sums to 0.
    std::string garbage = Encode("", key, 0, false) + Encode("zzzzzzzz", key, 0, false);
    auto [d2, t2] = DecodeCopy(garbage, key, 0);
    // Both sums are 0 here, so the status cannot come from comparing them; whether the trailer
    // could be read has to count as well.
    EXPECT_EQ(d2.status, DecodeStatus::BadChecksum);
    EXPECT_EQ(d2.sum, 0u);
    EXPECT_EQ(d2.stored, 0u);

    // Shorter than the trailer, or no key: refused, the data left alone.
    for (std::size_t n = 0; n < 8; ++n) {
        std::string shortFile = file.substr(0, n);
        const std::string before = shortFile;
        EXPECT_EQ(Decode(reinterpret_cast<unsigned char*>(shortFile.data()), n, key, 0).status,
                  DecodeStatus::TooShort);
        EXPECT_EQ(shortFile, before);
    }
    std::string copy = file;
    // Without a key there is no stream to index, so this is refused before a byte is changed.
    EXPECT_EQ(Decode(reinterpret_cast<unsigned char*>(copy.data()), copy.size(), "", 0).status,
              DecodeStatus::EmptyKey);
    EXPECT_EQ(copy, file);
}

TEST(ScriptCode, BuiltInKeyShape) {
    const std::string_view key = scriptkey::Default();
    ASSERT_EQ(key.size(), 252u);
    for (char c : key) {
        // The cast keeps a byte above 127 from turning negative where char is signed. The bounds
        // are those of printable ASCII without the space.
        const int code = static_cast<unsigned char>(c);
        EXPECT_GE(code, 33);
        EXPECT_LE(code, 126);
    }
}

}  // namespace
}  // namespace brennic
