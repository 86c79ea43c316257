// The instruments' pure logic: temperature scales and texts, the
// thermometer's layout maths, the disk drive's counters and clock, the
// test widget's tick values and element names, and the keypad's multi-tap
// steps and key names.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "charts/diskdrive.h"
#include "charts/keypad.h"
#include "charts/testwidget.h"
#include "charts/xyengine.h"
#include "charts/thermometer.h"

namespace brennic {
namespace {

// Each temperature must come back within 0.001 after conversion both ways, and the loop starts
// below 0 so that a negative scale number is covered too.
TEST(Thermometer, ScalesRoundTrip) {
    for (int scale = -1; scale <= 4; ++scale)
        for (float c : {-40.0f, 0.0f, 26.85f, 100.0f})
            EXPECT_NEAR(ScaleToCelsius(CelsiusToScale(c, scale), scale), c, 1e-3) << scale;
    // Fahrenheit and Celsius meet at -40: -40 * 9 / 5 + 32 = -40.
    EXPECT_FLOAT_EQ(CelsiusToScale(-40, kFahrenheit), -40);
    EXPECT_FLOAT_EQ(CelsiusToScale(0, kKelvin), 273.15f);
    EXPECT_FLOAT_EQ(CelsiusToScale(0, kGladstone), 50);
    // A scale outside the table is Celsius.
    EXPECT_FLOAT_EQ(CelsiusToScale(12, 9), 12);
    EXPECT_STREQ(GetScaleName(7), "celcius");
    EXPECT_EQ(GetScale("Absolute"), kKelvin);
    EXPECT_EQ(GetScale("rankine"), kCelsius);
    EXPECT_EQ(GetTemperatureFormat("g"), 2);
    EXPECT_EQ(GetTemperatureFormat("e"), 0);
}

TEST(Thermometer, TextsLimitsAndLayout) {
    Thermometer t(0, 0, 60, 500);
    // Texts without a unit letter are read in the current scale, so this has to come before the
    // cases: "212" is (212 - 32) * 5 / 9 = 100. An empty or null text counts as 0 Fahrenheit,
    // which is -17.7778, while "abc" and "nanc" end in c and give 0 Celsius.
    t.Scale(kFahrenheit);
    struct Case {
        const char* text;
        float celsius;
    } cases[] = {{"212", 100}, {"20c", 20}, {"300K", 26.85f}, {"50g", 0}, {"", -17.7778f},
                 {nullptr, -17.7778f}, {"nanc", 0}, {"1e999f", -17.7778f}, {"abc", 0}};
    for (const Case& c : cases) EXPECT_NEAR(t.GetValue(c.text), c.celsius, 1e-3) << (c.text ? c.text : "none");
    t.Scale(12);
    EXPECT_EQ(t.Scale(), kCelsius);
    // With equal limits there is no range to divide by, and the length is 0.
    t.minimum(10);
    t.maximum(10);
    EXPECT_EQ(t.LiquidLength(50), 0);
    t.maximum(20);
    // (15 - 10) / (20 - 10) is 0.5; a value above the maximum is held at 1.
    EXPECT_FLOAT_EQ(t.LiquidLength(15), 0.5f);
    EXPECT_EQ(t.LiquidLength(99), 1);
    // The fraction is cut towards zero, and a float beyond the int range ends at INT_MAX, since a
    // plain cast of it would be undefined.
    EXPECT_EQ(Thermometer::Round(-7.9f), -7);
    EXPECT_EQ(Thermometer::Round(1e30f), INT_MAX);
    t.ComputeLayout();
    EXPECT_EQ(t.ScaleTop(), 23);
    EXPECT_EQ(t.ScaleBottom(), 461);
    EXPECT_TRUE(t.InsideBulb(30, 477));
    // A scale without height gives no value from a position.
    Thermometer small(0, 0, 60, 40);
    small.value(3);
    small.ComputeLayout();
    EXPECT_EQ(small.ValueAt(20), 3);
}

TEST(DiskDrive, CountersFaultsAndClock) {
    DiskDrive d(0, 0, 60, 20);
    // Without power nothing is counted.
    d.Read(5);
    EXPECT_EQ(d.Read(), 0);
    d.Power(1);
    d.Read(INT64_MAX);
    EXPECT_EQ(d.Read(), INT64_MAX);
    // One more would overflow the full counter, so the count stays where it is and the fault is
    // raised. Switching the power on again clears both.
    d.Read(1);
    EXPECT_TRUE(d.Fault());
    EXPECT_EQ(d.Read(), INT64_MAX);
    d.Power(1);
    EXPECT_EQ(d.Read(), 0);
    EXPECT_FALSE(d.Fault());
    // The microsecond count does not wrap after 4295 seconds.
    d.Times(1000, 0);
    // 5000 seconds are 5,000,000,000 microseconds, more than 32 bits hold; the cast keeps the
    // expected product in 64 bits.
    EXPECT_EQ(d.CountingMicroseconds(1000 + 5000), int64_t(5000) * 1000000);
    d.Write(100);
    EXPECT_EQ(d.Performance(9), 0);
    d.deactivate();
    EXPECT_EQ(d.Power(), 0);
    // A fault cannot be raised once deactivate has switched the power off.
    d.Fault(1);
    EXPECT_FALSE(d.Fault());
}

TEST(TestWidget, TicksAndElementNames) {
    EXPECT_EQ(TickValue(10, 5, 0), 0);
    EXPECT_DOUBLE_EQ(TickValue(10, 5, 2), 10);
    // 1.25 is exact in binary, so the tie rounds to the even digit, and the width of 6 adds three
    // blanks.
    EXPECT_EQ(TickText(1.25, "%6.1f"), "   1.2");
    // Only the first conversion takes the value; later ones are copied as plain text.
    EXPECT_EQ(TickText(3, "%s%n%n"), "3%n%n");
    int r = -1, c = -1;
    EXPECT_TRUE(GridPosition("2,3", r, c));
    EXPECT_EQ(r, 2);
    EXPECT_EQ(c, 3);
    EXPECT_TRUE(GridPosition("-1,+4", r, c));
    for (const char* bad : {"abc", "1,2x", "1", "1,", ",2", "1,2,3", ""}) EXPECT_FALSE(GridPosition(bad, r, c)) << bad;
}

TEST(Keypad, TapStepsAndKeyNames) {
    // "2 ABC": 2, A, B, C, 2 again; the blank is skipped.
    int i = 0;
    std::string seen;
    const std::string label = "2 ABC";
    for (int n = 0; n < 5; ++n) {
        seen += label[static_cast<size_t>(i)];
        // The index runs 0, 2, 3, 4 and back to 0, because index 1 is the blank.
        i = NextTapIndex(i, 5, 0);
    }
    EXPECT_EQ(seen, "2ABC2");
    EXPECT_EQ(NextTapIndex(3, 0, 0), 0);
    EXPECT_EQ(NextTapIndex(3, 5, 1), 3);
    EXPECT_EQ(NextTapIndex(0, 2, 0), 1);
    EXPECT_EQ(KeypadSpecialKey("backtab"), kTab);
    EXPECT_EQ(KeypadSpecialKey("ENTER"), kEnter);
    EXPECT_EQ(KeypadSpecialKey("2 ABC"), kCharacterKey);
    // The middle character takes two bytes in UTF-8, so four bytes give three characters.
    EXPECT_EQ(KeypadCharacters("a\xc3\xa9z").size(), 3u);
    EXPECT_STREQ(KeypadMapLabel(kNormalMap, 3, 2), "0 ()\"");
    EXPECT_STREQ(KeypadMapLabel(kFunctionShiftMap, 3, 3), "f12");
    EXPECT_STREQ(KeypadMapLabel(4, 0, 0), "");
    EXPECT_TRUE(IsProgrammableKey(3, 3));
    EXPECT_FALSE(IsProgrammableKey(0, 4));
}

}  // namespace
}  // namespace brennic
