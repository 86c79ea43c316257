// The value formatter of the text displays and the input format vocabulary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "widgets/input.h"
#include "widgets/textdisplay.h"

namespace brennic {
namespace {

std::string Formatted(const char* value, const char* conversion, const char* format) {
    std::string out = "untouched";
    FormatValue(value, conversion, format, out);
    return out;
}

TEST(FormatValue, ConversionsAndMatchingFormats) {
    struct Case {
        const char *value, *conversion, *format, *expected;
    } cases[] = {
        {"3.14159", "float", "%.2f", "3.14"},
        {"3.14159", "integer", "%05d", "00003"},
        {"-1", "unsigned", "%u", "4294967295"},
        {"-1", "u", "%x", "ffffffff"},
        {"12abc", "long", "%ld items", "12 items"},
        {"hello", "string", "[%-7s]", "[hello  ]"},
        {"hello", "none", "%.3s", "hel"},
        {"abc", "integer", "%d", "0"},
        {"2.5", "F", "%g%%", "2.5%"},
        {"42", "i", "no conversion", "no conversion"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Formatted(c.value, c.conversion, c.format), c.expected) << c.value << " " << c.format;
}

// A directive that does not suit the conversion formats the converted
// value in its own terms; it never reads an argument that is not there.
TEST(FormatValue, MismatchedAndUnsafeSpecifications) {
    EXPECT_EQ(Formatted("3.99", "float", "%d"), "3");
    EXPECT_EQ(Formatted("3.14159", "float", "%s"), "3.14159");
    EXPECT_EQ(Formatted("7", "integer", "%s"), "7");
    EXPECT_EQ(Formatted("-1", "unsigned", "%s"), "4294967295");
    EXPECT_EQ(Formatted("5", "string", "%.1f"), "5.0");
    // Only the first directive takes the value; the others stay written.
    EXPECT_EQ(Formatted("12", "integer", "%d %d %s"), "12 %d %s");
    EXPECT_EQ(Formatted("12", "integer", "%n%p%*d|%d"), "%n%p%*d|12");
    EXPECT_EQ(Formatted("12", "integer", "100%"), "100%");
    // Length modifiers are the formatter's business.
    EXPECT_EQ(Formatted("12", "long", "%lld %hhd"), "12 %hhd");
    // Widths and precisions are held to what a label can show.
    EXPECT_EQ(Formatted("1", "integer", "%99999999999d").size(), 255u);
    EXPECT_EQ(Formatted("1e308", "float", "%.99999f").size(), 309u + 1 + 255);
}

TEST(FormatValue, UnknownConversionLeavesTheOutput) {
    EXPECT_EQ(Formatted("1", "double", "%g"), "untouched");
    EXPECT_EQ(GetValueConversion("LONG"), CONVERT_LONG);
    EXPECT_EQ(GetValueConversion("lo"), -1);
}

TEST(FormatResult, BufferIsNeverOverrun) {
    char buffer[8];
    memset(buffer, 'x', sizeof buffer);
    EXPECT_STREQ(format_result("123456789", "s", "%s", buffer, 6), "12345");
    EXPECT_EQ(buffer[6], 'x');
    // A character is not cut in two.
    EXPECT_STREQ(format_result("ab\xc3\xa9", "s", "%s", buffer, 4), "ab");
    // An unknown conversion leaves the buffer as it was.
    strcpy(buffer, "keep");
    EXPECT_STREQ(format_result("1", "nope", "%d", buffer, 8), "keep");
    EXPECT_EQ(format_result("1", "s", "%s", buffer, 0), buffer);
    EXPECT_STREQ(buffer, "keep");
}

TEST(InputFormats, NamesAndTypes) {
    struct Case {
        const char* name;
        int type;
    } cases[] = {{"single-line", FL_NORMAL_INPUT}, {"Normal", FL_NORMAL_INPUT}, {"f", FL_FLOAT_INPUT},
                 {"INT", FL_INT_INPUT},             {"multi", FL_MULTILINE_INPUT}, {"password", FL_SECRET_INPUT},
                 {"hidden", FL_SECRET_INPUT},       {"multi-l", FL_NORMAL_INPUT}, {"", FL_NORMAL_INPUT}};
    for (const Case& c : cases) EXPECT_EQ(GetInputType(c.name), c.type) << c.name;
    EXPECT_STREQ(GetInputTypeName(FL_SECRET_INPUT), "secret");
    EXPECT_STREQ(GetInputTypeName(FL_MULTILINE_INPUT), "multi-line");
    EXPECT_STREQ(GetInputTypeName(3), "unknown");
    EXPECT_EQ(InputFormatOf(FL_MULTILINE_INPUT | FL_INPUT_WRAP), FL_MULTILINE_INPUT);
    EXPECT_EQ(InputWhen(FL_MULTILINE_INPUT), FL_WHEN_RELEASE);
    EXPECT_EQ(InputWhen(FL_INT_INPUT), FL_WHEN_RELEASE | FL_WHEN_ENTER_KEY);
}

TEST(IntegerValue, LeadingNumberHeldToInt) {
    EXPECT_EQ(IntegerValue("42px"), 42);
    EXPECT_EQ(IntegerValue(" -7"), -7);
    EXPECT_EQ(IntegerValue("x"), 0);
    EXPECT_EQ(IntegerValue(nullptr), 0);
    EXPECT_EQ(IntegerValue("99999999999"), 2147483647);
    EXPECT_EQ(IntegerValue("-99999999999"), -2147483647 - 1);
}

}  // namespace
}  // namespace brennic
