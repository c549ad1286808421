#pragma once
// Text <-> number conversions that ignore the process locale: the decimal
// separator is always the point (the GUI library sets the locale from the
// environment, so strtod/printf would use a comma on a German desktop).
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// A plain decimal number: optional blanks, optional sign, digits with an optional
// point and an optional exponent. No "inf"/"nan", no hex, no comma.
bool TryTextToFloat(std::string_view text, long double &value);
bool TryTextToInt(std::string_view text, int &value);
bool TryTextToInt64(std::string_view text, long long &value);

// The text conversion takes a short path when the significant digits and the power of
// ten are both exact in long double (one multiplication or division then rounds
// correctly). The limits for a significand of `bits` bits: d digits are exact while
// 10^d <= 2^bits (at most 19, the 64-bit integer the digits are gathered in); 10^p is
// exact while 5^p < 2^bits (at most 27, the table of powers).
constexpr int ExactDecimalDigits(int bits)
{
    int d = 0;
    for (std::uint64_t power = 1; d < 19 && (bits >= 64 || power * 10 <= std::uint64_t{1} << bits); power *= 10)
        ++d;
    return d;
}
constexpr int ExactPowerOfTen(int bits)
{
    int p = 0;
    for (std::uint64_t five = 1; p < 27 && (bits >= 64 || five * 5 < std::uint64_t{1} << bits); five *= 5)
        ++p;
    return p;
}

// The same with a fallback for texts that are not numbers.
long double TextToFloatDef(std::string_view text, long double fallback);
int TextToIntDef(std::string_view text, int fallback);

std::string IntToText(long long value);

// The shortest general form with at most `precision` significant digits
// ("0.1", "1250", "1.5E-7").
std::string FloatToText(long double value, int precision = 15);

// The class library's fixed format: rounded half away from zero to `precision`
// significant digits and `digits` decimals (whichever cuts first), printed with
// exactly `digits` decimals. Values with more integer digits than `precision`
// are printed in exponent form. Rounded to zero prints without a sign.
std::string FormatFixed(long double value, int precision, int digits);

// Sets LC_NUMERIC to "C" for code outside our control (C libraries).
void SetCNumericLocale();

// Rounds half away from zero to one decimal: |x| becomes trunc((|x| + 0.05) * 10) / 10
// and the sign is put back (2.25 -> 2.3, -2.25 -> -2.3). The truncation is done in
// long double, so large values stay defined; a zero keeps its sign, NaN and infinities
// come back as they are. RoundTo1DecimalPortable holds for any long double format;
// RoundTo1Decimal gives the same bits, faster where long double has 64 significand bits.
long double RoundTo1DecimalPortable(long double x);
inline long double RoundTo1Decimal(long double x)
{
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        // Below 2^59 the scaled value stays below 2^63, where the 64-bit significand
        // makes adding and removing 2^63 round to an integer without touching the FPU
        // control word (truncl and integer casts do). The step back to the truncation is
        // taken from a table: a branch on it is mispredicted about every second call.
        static constexpr float kStepBack[2] = {0.0f, 1.0f};
        const long double a = std::fabs(x);
        if (!(a < 0x1p59L))
            return RoundTo1DecimalPortable(x);
        if (x == 0)
            return x; // keeps the sign of a zero
        const long double scaled = (a + 0.05) * 10;
        const long double nearest = (scaled + 0x1p63L) - 0x1p63L;
        const long double rounded = (nearest - kStepBack[nearest > scaled]) / 10;
        return x < 0 ? -rounded : rounded;
    } else {
        return RoundTo1DecimalPortable(x);
    }
}
