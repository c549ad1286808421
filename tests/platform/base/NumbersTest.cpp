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

struct FloatCase {
    const char *text;
    bool ok;
    long double value;
};

const FloatCase kFloatCases[] = {
    {"1.5", true, 1.5L},       {" -2.25 ", true, -2.25L}, {"+3", true, 3.0L},     {".5", true, 0.5L},
    {"5.", true, 5.0L},        {"1e3", true, 1000.0L},    {"2.5E-2", true, 0.025L}, {"0", true, 0.0L},
    {"", false, 0},            {"-", false, 0},           {".", false, 0},        {"1,5", false, 0},
    {"1.2.3", false, 0},       {"1e", false, 0},          {"e5", false, 0},       {"inf", false, 0},
    {"nan", false, 0},         {"0x10", false, 0},        {"1 2", false, 0},      {"--1", false, 0},
    {"1e99999", false, 0},     {"12abc", false, 0},
};

TEST(Numbers, TextToFloatTable)
{
    for (const FloatCase &c : kFloatCases) {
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
    std::vector<std::string> texts = {"0.1", "0.2", "0.3", "9999.9", "-9999.9", "0.9999", "26.25", "1.6",
                                      "-4.6", "4294967295", "0.000", "-0", "00012.5000", "1e27", "1e28",
                                      "1e-27", "1e-28", "0e400", "1.5E+3", "9999999999999999999",
                                      "18446744073709551615", "1234567890.123456789", "0.0000000000000000000000000001",
                                      "3.14159265358979323846", "5e-324", "1.18973149535723176502e4932"};
    uint64_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 6364136223846793005ULL + 1442695040888963407ULL) >> 33; };
    for (int i = 0; i < 20000; ++i) {
        std::string digits = std::to_string(next()) + std::to_string(next());
        digits.resize(1 + next() % 22);
        const size_t point = next() % (digits.size() + 1);
        std::string t = (next() % 4 == 0 ? "-" : "") + digits.substr(0, point) + "." + digits.substr(point);
        if (t.back() == '.' && point == 0)
            t += '0';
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
        const bool ok = res.ec == std::errc() && res.ptr == s.data() + s.size() && std::isfinite(expected);
        if (negative)
            expected = -expected;
        long double v = 0;
        ASSERT_EQ(TryTextToFloat(t, v), ok) << t;
        if (ok) {
            ASSERT_EQ(v, expected) << t;
            ASSERT_EQ(std::signbit(v), std::signbit(expected)) << t;
        }
    }
}

TEST(Numbers, TextToIntTable)
{
    struct { const char *text; bool ok; int value; } cases[] = {
        {"42", true, 42},  {" -7 ", true, -7}, {"+5", true, 5},        {"2147483647", true, 2147483647},
        {"", false, 0},    {"1.0", false, 0},  {"2147483648", false, 0}, {"- 1", false, 0},
        {"0x1", false, 0}, {"12a", false, 0},  {"-", false, 0},
    };
    for (const auto &c : cases) {
        int v = -777;
        EXPECT_EQ(TryTextToInt(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    EXPECT_EQ(TextToIntDef("x", 9), 9);
    EXPECT_EQ(TextToFloatDef("x", 2.5L), 2.5L);
}

TEST(Numbers, FormatFixedTable)
{
    struct { long double v; int precision, digits; const char *text; } cases[] = {
        {0.0L, 7, 2, "0.00"},
        {1.005L, 7, 2, "1.01"},        // 1.005 in long double lies just above the half
        {2.5L, 7, 0, "3"},
        {-2.5L, 7, 0, "-3"},
        {0.05L, 7, 1, "0.1"},
        {-0.04L, 7, 1, "0.0"},         // rounded to zero: no sign
        {-0.0L, 7, 2, "0.00"},
        {12345.6789L, 7, 4, "12345.6800"},  // seven significant digits first
        {1.0L / 3, 7, 4, "0.3333"},
        {999.95L, 7, 1, "1000.0"},
        {9999999.6L, 7, 0, "1.000000E+07"},  // carry beyond the precision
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
    struct { long double v; const char *text; } cases[] = {
        {0.1L, "0.1"}, {1250.0L, "1250"}, {-2.5L, "-2.5"}, {1.5e-7L, "1.5E-7"},
        {1e20L, "1E20"}, {0.0L, "0"}, {-0.0L, "0"}, {999.9L, "999.9"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FloatToText(c.v), c.text);
    long double back = 0;
    ASSERT_TRUE(TryTextToFloat(FloatToText(0.1L, 21), back));
    EXPECT_EQ(back, 0.1L);  // 21 digits round-trip a long double
}

// The GUI library sets the process locale from the environment; a German desktop
// must not turn the point into a comma in either direction.
TEST(Numbers, GermanLocaleKeepsThePoint)
{
    std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "locale de_DE.UTF-8 missing (scripts/deps)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    long double v = 0;
    EXPECT_TRUE(TryTextToFloat("1.5", v));
    EXPECT_EQ(v, 1.5L);
    EXPECT_FALSE(TryTextToFloat("1,5", v));
    EXPECT_EQ(FormatFixed(1234.5L, 7, 2), "1234.50");
    EXPECT_EQ(FloatToText(0.25L), "0.25");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(RoundTo1Decimal, ExactAtAndAroundHalves)
{
    struct { long double x, rounded; } cases[] = {
        {2.25L, 2.3L},      {-2.25L, -2.3L},     {2.24L, 2.2L},      {-2.24L, -2.2L},
        {999.9L, 999.9L},   {999.9, 999.9L},     {888.8, 888.8L},    {0.04999L, 0.0L},
        {0.05L, 0.1L},      {-0.05L, -0.1L},     {0.0L, 0.0L},       {52.35L, 52.4L},
        {52.349L, 52.3L},   {1e12L, 1e12L},      {-1e12L, -1e12L},
        {214748364.7L, 214748364.7L}, {214748364.8L, 214748364.8L},  // around the 32-bit edge
        {1e300L, 1e300L},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RoundTo1Decimal(c.x), c.rounded) << static_cast<double>(c.x);
    const long double big = std::numeric_limits<long double>::max();
    EXPECT_EQ(RoundTo1Decimal(big / 100), std::truncl((big / 100 + 0.05) * 10) / 10);
    EXPECT_TRUE(std::isinf(RoundTo1Decimal(INFINITY)));
    EXPECT_TRUE(std::isnan(RoundTo1Decimal(NAN)));
    EXPECT_TRUE(std::signbit(RoundTo1Decimal(-0.01L)));  // the sign of x is put back
}

} // namespace

// Values below 2^59 take a shortcut: around its edge, for zeros of either sign and
// over many magnitudes the result must be the definition's to the last bit.
TEST(RoundTo1Decimal, ShortcutGivesTheDefinitionsBits)
{
    auto definition = [](long double x) {
        const long double r = std::truncl((std::fabs(x) + 0.05) * 10) / 10;
        return std::signbit(x) ? -r : r;
    };
    std::vector<long double> xs{0.0L, 0.04999999999999999L, 0.05L, 0.15L, 7.25L, 999.95L};
    for (long double edge : {0x1p59L, 0x1p63L / 10})
        for (long double x = edge, below = edge, i = 0; i < 3; ++i) {
            xs.push_back(x);
            xs.push_back(below);
            x = std::nextafter(x, std::numeric_limits<long double>::infinity());
            below = std::nextafter(below, 0.0L);
        }
    std::mt19937_64 random(59);
    for (int i = 0; i < 20000; ++i)
        xs.push_back(std::ldexp(static_cast<long double>(random() >> 11), static_cast<int>(random() % 120) - 100));
    for (long double x : xs)
        for (long double v : {x, -x}) {
            const long double got = RoundTo1Decimal(v), want = definition(v);
            ASSERT_EQ(got, want) << static_cast<double>(v);
            ASSERT_EQ(std::signbit(got), std::signbit(want)) << static_cast<double>(v);
        }
}

TEST(RoundTo1Decimal, HalfAwayFromZeroWithoutIntegerOverflow)
{
    const struct {
        long double x;
        long double expected;
    } cases[] = {
        {2.25L, 2.3L},      {-2.25L, -2.3L},   {56.4117L, 56.4L}, {0.04999L, 0.0L},
        {999.9L, 999.9L},   {-1.35L, -1.4L},   {45.04L, 45.0L},   {0.0L, 0.0L},
        {1e12L, 1e12L},     {-3e9L, -3e9L},    {214748364.76L, 214748364.8L},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(static_cast<double>(RoundTo1Decimal(c.x)), static_cast<double>(c.expected),
                    1e-9 * std::max(1.0, std::fabs(static_cast<double>(c.expected))))
            << static_cast<double>(c.x);
    // Large values stay exact up to the 2^63 shortcut.
    EXPECT_EQ(RoundTo1Decimal(9.2e17L), 9.2e17L);
    EXPECT_EQ(RoundTo1Decimal(123456789012.34L), 123456789012.3L);
    const long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(RoundTo1Decimal(inf), inf);
    EXPECT_EQ(RoundTo1Decimal(-inf), -inf);
    EXPECT_TRUE(std::isnan(RoundTo1Decimal(std::numeric_limits<long double>::quiet_NaN())));
}
