/*
 * Tests conversions between numbers and text, and rounding to one decimal. Fixed tables state the
 * expected results, while long runs of generated input compare a fast form with a slower one: text
 * parsing with std::from_chars, and RoundTo1Decimal with its portable twin. The generators use
 * fixed seeds, so a failing input comes back on the next run. Comparisons look at the sign as well
 * where a negative zero matters.
 */
#include "platform/base/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The value counts only when ok is true; in the failing rows it is a filler.
struct FloatCase {
    const char *text;
    bool ok;
    long double value;
};

const FloatCase kFloatCases[] = {
    {"1.5", true, 1.5L},    {" -2.25 ", true, -2.25L}, {"+3", true, 3.0L},  {".5", true, 0.5L}, {"5.", true, 5.0L},
    {"1e3", true, 1000.0L}, {"2.5E-2", true, 0.025L},  {"0", true, 0.0L},   {"", false, 0},     {"-", false, 0},
    {".", false, 0},        {"1,5", false, 0},         {"1.2.3", false, 0}, {"1e", false, 0},   {"e5", false, 0},
    {"inf", false, 0},      {"nan", false, 0},         {"0x10", false, 0},  {"1 2", false, 0},  {"--1", false, 0},
    {"1e99999", false, 0},  {"12abc", false, 0},
};

TEST(Numbers, TextToFloatTable)
{
    for (const FloatCase &c : kFloatCases) {
        // No row expects -777, so finding it afterwards shows that a refused text left the
        // caller's variable alone.
        long double v = -777;
        EXPECT_EQ(TryTextToFloat(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        } else {
            EXPECT_EQ(v, -777) << "value changed on failure: " << c.text;
        }
    }
}

// The short path for plain decimals must give exactly what the library conversion
// gives: texts as the files hold them, long mantissas, and powers of ten around the
// limits of the exact range.
TEST(Numbers, TextToFloatAgreesWithLibraryConversion)
{
    // Several entries sit on either side of a limit. 10^27 is 5^27 times a power of two and 5^27
    // fits in 64 bits, whereas 5^28 does not, so 1e27 is exact in a 64-bit significand and 1e28 is
    // not; 1e22 and 1e23 do the same for 53 bits. 9007199254740993 is 2^53 + 1, the first integer
    // a double cannot hold.
    std::vector<std::string> texts = {"0.1",
                                      "0.2",
                                      "0.3",
                                      "9999.9",
                                      "-9999.9",
                                      "0.9999",
                                      "26.25",
                                      "1.6",
                                      "-4.6",
                                      "4294967295",
                                      "0.000",
                                      "-0",
                                      "00012.5000",
                                      "1e27",
                                      "1e28",
                                      "1e-27",
                                      "1e-28",
                                      "0e400",
                                      "1.5E+3",
                                      "9999999999999999999",
                                      "18446744073709551615",
                                      "1234567890.123456789",
                                      "0.0000000000000000000000000001",
                                      "3.14159265358979323846",
                                      "5e-324",
                                      "1.18973149535723176502e4932",
                                      "9007199254740993",
                                      "999999999999999.9",
                                      "1e22",
                                      "1e23",
                                      "1e-22",
                                      "1e-23"};
    uint64_t seed = 12345;
    // A linear congruential generator; the shift keeps the upper 31 bits, so each draw is below
    // 2^31 and has at most ten digits.
    auto next = [&seed] { return (seed = seed * 6364136223846793005ULL + 1442695040888963407ULL) >> 33; };
    for (int i = 0; i < 20000; ++i) {
        std::string digits = std::to_string(next()) + std::to_string(next());
        // Lengths run from 1 to 22, but two draws give at most 20 digits. Where more are asked
        // for, resize appends NUL characters, and such a text must be refused by both conversions.
        digits.resize(1 + next() % 22);
        const size_t point = next() % (digits.size() + 1);
        std::string t = (next() % 4 == 0 ? "-" : "") + digits.substr(0, point) + "." + digits.substr(point);
        if (t.back() == '.' && point == 0)
            t += '0';
        // About a third of the texts get an exponent from -35 to 35, which reaches past the exact
        // powers of ten on both sides.
        if (next() % 3 == 0)
            t += "e" + std::to_string(static_cast<int>(next() % 71) - 35);
        texts.push_back(t);
    }
    for (const std::string &t : texts) {
        std::string_view s = t;
        const bool negative = s.front() == '-';
        if (negative)
            s.remove_prefix(1);
        long double expected = 0;
        auto res = std::from_chars(s.data(), s.data() + s.size(), expected);
        // The library conversion stops at the first character it cannot use and still reports
        // success, so the text counts as a number only if it was consumed to its end.
        const bool ok = res.ec == std::errc() && res.ptr == s.data() + s.size() && std::isfinite(expected);
        if (negative)
            expected = -expected;
        long double v = 0;
        ASSERT_EQ(TryTextToFloat(t, v), ok) << t;
        if (ok) {
            ASSERT_EQ(v, expected) << t;
            // 0 and -0 compare equal, so "-0" needs its sign checked separately.
            ASSERT_EQ(std::signbit(v), std::signbit(expected)) << t;
        }
    }
}

// The short path's limits for the significands of float, double, x87 extended and
// quadruple precision (the last two capped by the 64-bit digit integer and the table).
TEST(Numbers, ExactDecimalLimitsTable)
{
    // For 24 bits the limit is 2^24 = 16777216: any seven-digit integer lies below it, but not any
    // of eight digits. Powers of ten are exact while their factor of five fits: 5^10 = 9765625
    // does, 5^11 = 48828125 does not, hence 10.
    const struct {
        int bits, digits, power;
    } cases[] = {{24, 7, 10}, {53, 15, 22}, {64, 19, 27}, {113, 19, 27}};
    for (const auto &c : cases) {
        EXPECT_EQ(ExactDecimalDigits(c.bits), c.digits) << c.bits;
        EXPECT_EQ(ExactPowerOfTen(c.bits), c.power) << c.bits;
    }
}

TEST(Numbers, TextToIntTable)
{
    // The largest 32-bit int is accepted and the next number refused, not wrapped. Blanks may
    // surround the number but not part it from its sign.
    struct {
        const char *text;
        bool ok;
        int value;
    } cases[] = {
        {"42", true, 42},  {" -7 ", true, -7}, {"+5", true, 5},          {"2147483647", true, 2147483647},
        {"", false, 0},    {"1.0", false, 0},  {"2147483648", false, 0}, {"- 1", false, 0},
        {"0x1", false, 0}, {"12a", false, 0},  {"-", false, 0},
    };
    for (const auto &c : cases) {
        int v = -777;
        EXPECT_EQ(TryTextToInt(c.text, v), c.ok) << c.text;
        // Unlike in the float table, what v holds after a failure is not checked here.
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    EXPECT_EQ(TextToIntDef("x", 9), 9);
    EXPECT_EQ(TextToFloatDef("x", 2.5L), 2.5L);
}

TEST(Numbers, FormatFixedTable)
{
    // A value is rounded to the given significant digits before the decimals are cut to size. If
    // the whole part needs more digits than that, the exponent form is used: 123456789 with seven
    // digits becomes 1.234568E+08, and the requested two decimals no longer apply.
    struct {
        long double v;
        int precision, digits;
        const char *text;
    } cases[] = {
        {0.0L, 7, 2, "0.00"},
        {1.005L, 7, 2, "1.01"}, // 1.005 in long double lies just above the half
        {2.5L, 7, 0, "3"},
        {-2.5L, 7, 0, "-3"},
        {0.05L, 7, 1, "0.1"},
        {-0.04L, 7, 1, "0.0"}, // rounded to zero: no sign
        {-0.0L, 7, 2, "0.00"},
        {12345.6789L, 7, 4, "12345.6800"}, // seven significant digits first
        {1.0L / 3, 7, 4, "0.3333"},
        {999.95L, 7, 1, "1000.0"},
        {9999999.6L, 7, 0, "1.000000E+07"}, // carry beyond the precision
        {123456789.0L, 7, 2, "1.234568E+08"},
        {55.0L, 7, 1, "55.0"},
        {1e-10L, 7, 2, "0.00"},
        {888.8L, 7, 4, "888.8000"},
        {-12.345L, 18, 3, "-12.345"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatFixed(c.v, c.precision, c.digits), c.text) << static_cast<double>(c.v);
    EXPECT_EQ(FormatFixed(INFINITY, 7, 2), "INF");
    EXPECT_EQ(FormatFixed(NAN, 7, 2), "NAN");
}

TEST(Numbers, FloatToTextTable)
{
    // Here the shortest look wins: no trailing zeros, no sign on zero, and an exponent without
    // plus or padding, so 1E20 where FormatFixed would write E+20.
    struct {
        long double v;
        const char *text;
    } cases[] = {
        {0.1L, "0.1"},   {1250.0L, "1250"}, {-2.5L, "-2.5"}, {1.5e-7L, "1.5E-7"},
        {1e20L, "1E20"}, {0.0L, "0"},       {-0.0L, "0"},    {999.9L, "999.9"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FloatToText(c.v), c.text);
    long double back = 0;
    ASSERT_TRUE(TryTextToFloat(FloatToText(0.1L, 21), back));
    EXPECT_EQ(back, 0.1L); // 21 digits round-trip a long double
}

// The GUI library sets the process locale from the environment; a German desktop
// must not turn the point into a comma in either direction.
TEST(Numbers, GermanLocaleKeepsThePoint)
{
    // A null locale only queries the current name. It is copied into a string because the next
    // setlocale call may overwrite the buffer it points to.
    std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "locale de_DE.UTF-8 missing (scripts/deps)";
    // Without a comma actually in force, the checks below would pass and prove nothing.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    long double v = 0;
    EXPECT_TRUE(TryTextToFloat("1.5", v));
    EXPECT_EQ(v, 1.5L);
    EXPECT_FALSE(TryTextToFloat("1,5", v));
    EXPECT_EQ(FormatFixed(1234.5L, 7, 2), "1234.50");
    EXPECT_EQ(FloatToText(0.25L), "0.25");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// The same value with the same sign, or both NaN (a long double's bytes include padding).
bool SameBits(long double a, long double b)
{
    // A plain == would take 0.0 and -0.0 for the same and would reject NaN against NaN. The sign
    // of a NaN is not compared.
    return std::isnan(a) ? std::isnan(b) : a == b && std::signbit(a) == std::signbit(b);
}

void ExpectBothFormsAlike(long double x)
{
    const long double fast = RoundTo1Decimal(x), portable = RoundTo1DecimalPortable(x);
    EXPECT_TRUE(SameBits(fast, portable)) << std::hexfloat << x << ": " << fast << " against " << portable;
}

// Hand-written results hold for a long double of 53, 64 and 113 significand bits alike.
TEST(RoundTo1Decimal, BothFormsGiveTheHandWrittenResults)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double max = std::numeric_limits<long double>::max();
    const long double tiny = std::numeric_limits<long double>::denorm_min();
    // Halves go away from zero: 2.25 is 22.5 tenths and gives 2.3, and -2.25 gives -2.3. A
    // negative value that rounds to nothing keeps its sign, so -0.01 gives -0.0. Scaled by ten,
    // 214748364.7 and 214748364.8 become 2147483647 and 2147483648, the two sides of the 32-bit
    // int limit. Rows without the L suffix pass a double, which must still come out as the nearest
    // long double.
    const struct {
        long double x, rounded;
    } cases[] = {
        {0.05L, 0.1L},
        {-0.05L, -0.1L},
        {0.15L, 0.2L},
        {0.25L, 0.3L},
        {0.45L, 0.5L},
        {-0.45L, -0.5L},
        {0.95L, 1.0L},
        {2.25L, 2.3L},
        {-2.25L, -2.3L},
        {-7.25L, -7.3L},
        {52.35L, 52.4L},
        {999.95L, 1000.0L},
        {2.24L, 2.2L},
        {-2.24L, -2.2L},
        {52.349L, 52.3L},
        {0.04999L, 0.0L},
        {56.4117L, 56.4L},
        {45.04L, 45.0L},
        {-1.35L, -1.4L},
        {999.9L, 999.9L},
        {999.9, 999.9L},
        {888.8, 888.8L},
        {1e12L, 1e12L},
        {-1e12L, -1e12L},
        {-3e9L, -3e9L},
        {9.2e17L, 9.2e17L},
        {123456789012.34L, 123456789012.3L},
        {214748364.7L, 214748364.7L},
        {214748364.8L, 214748364.8L},
        {214748364.76L, 214748364.8L},
        {0x1p59L, 0x1p59L},
        {-0x1p59L, -0x1p59L},
        {0x1p63L, 0x1p63L},
        {0x1p64L, 0x1p64L},
        {1e19L, 1e19L},
        {0x1p70L, 0x1p70L},
        {1e300L, 1e300L},
        {0.0L, 0.0L},
        {-0.0L, -0.0L},
        {-0.01L, -0.0L},
        {1e-30L, 0.0L},
        {tiny, 0.0L},
        {-tiny, -0.0L},
        {inf, inf},
        {-inf, -inf},
        {nan, nan},
        {max, inf},
        {-max, -inf}, // the scaled value overflows
    };
    for (const auto &c : cases) {
        EXPECT_TRUE(SameBits(RoundTo1Decimal(c.x), c.rounded)) << std::hexfloat << c.x;
        EXPECT_TRUE(SameBits(RoundTo1DecimalPortable(c.x), c.rounded)) << std::hexfloat << c.x;
    }
}

// Around halves (where the double 0.05 decides), at the edges of the fast form's range
// and at both ends of the range of long double the two forms give the same bits.
TEST(RoundTo1Decimal, BothFormsAlikeNextToHalvesAndEdges)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double max = std::numeric_limits<long double>::max();
    // 2^63 / 10 is listed because ten times it reaches the limit of a signed 64-bit integer.
    for (long double edge :
         {0.05L, 0.15L, 2.25L, 52.35L, 999.95L, 0x1p59L, 0x1p63L / 10, 0x1p63L, 0x1p64L, max / 100, max,
          std::numeric_limits<long double>::min(), std::numeric_limits<long double>::denorm_min()}) {
        long double up = edge, down = edge;
        // The first round tests the edge itself, then both values move outward one representable
        // step at a time. Going up from max ends at infinity and going down from the smallest
        // subnormal ends at zero, and both stay there, so those results are compared too.
        for (int i = 0; i < 40; ++i, up = std::nextafter(up, inf), down = std::nextafter(down, 0.0L))
            for (long double x : {up, down, -up, -down})
                ExpectBothFormsAlike(x);
    }
}

TEST(RoundTo1Decimal, BothFormsAlikeOnRandomValues)
{
    std::mt19937_64 random(59);
    for (int i = 0; i < 300000; ++i) {
        long double x;
        // Even rounds scale a 64-bit integer by 2^-140 up to 2^9, reaching about 2^73; odd rounds
        // stay near halves, where a wrong rounding is likeliest to show.
        if (i % 2 == 0) {
            // Any significand, from far below one decimal to far above 2^63.
            x = std::ldexp(static_cast<long double>(random()), static_cast<int>(random() % 150) - 140);
        } else {
            // A few steps from a decimal half.
            x = static_cast<long double>(random() % 10000000) / 10 + 0.05L;
            // k runs from -20 to 20 and its sign picks the direction: negative steps towards zero,
            // positive ones upwards, and 0 leaves the half as computed, for example 523 / 10 +
            // 0.05 = 52.35.
            for (int k = static_cast<int>(random() % 41) - 20; k != 0; k += k < 0 ? 1 : -1)
                x = std::nextafter(x, k < 0 ? 0.0L : std::numeric_limits<long double>::infinity());
        }
        if (random() % 2)
            x = -x;
        const long double fast = RoundTo1Decimal(x), portable = RoundTo1DecimalPortable(x);
        // ASSERT ends the test at the first difference, which keeps one fault from filling the log
        // with up to 300000 messages.
        ASSERT_TRUE(SameBits(fast, portable)) << std::hexfloat << x << ": " << fast << " against " << portable;
    }
}

} // namespace
