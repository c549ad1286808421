/*
 * Converts between text and numbers with from_chars and to_chars, which ignore the locale. Reading
 * strips blanks and sign, then tries ScanExactDecimal, which settles common numbers with one
 * rounding; only what it cannot decide goes to from_chars. Output with fixed decimals works on a
 * string of decimal digits (ToDecimal, RoundDigits), so that rounding happens in decimal and not
 * on the binary value. The Try functions write their result only on success.
 */
#include "platform/base/Numbers.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

namespace {

// Only spaces and tabs go; a line end stays and makes the conversion fail.
std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True when s (without sign) is digits[.digits][e[+-]digits] with a digit in the mantissa.
bool IsPlainDecimal(std::string_view s)
{
    // Accepts "5." and ".5" but not "." or "1e". TryTextToFloat needs this check before
    // from_chars, which would also take "inf" and "nan".
    size_t i = 0, n = s.size(), mantissaDigits = 0;
    while (i < n && IsDigit(s[i])) {
        ++i;
        ++mantissaDigits;
    }
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && IsDigit(s[i])) {
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            ++i;
        size_t expDigits = 0;
        while (i < n && IsDigit(s[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    return i == n;
}

// Decimal digits of |v| (21 significant, correctly rounded) and the count of
// digits before the point.
struct Decimal {
    std::string digits;
    // 123.4 has 3, and 0.05 has -1 because a zero follows the point before the first digit.
    int pointPos = 0;
};

// Expects a finite value that is not negative; an infinity has no exponent to find. One digit
// before the point and 20 after it make the 21.
Decimal ToDecimal(long double a)
{
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 20);
    std::string_view s(buf, res.ptr - buf);
    Decimal d;
    size_t e = s.find('e');
    for (size_t i = 0; i < e; ++i)
        if (IsDigit(s[i]))
            d.digits += s[i];
    int exp = 0;
    // from_chars reads a minus but not a plus, so the plus is stepped over.
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exp);
    d.pointPos = exp + 1;
    return d;
}

// Keeps `keep` leading digits, rounding half away from zero on the next digit.
void RoundDigits(Decimal &d, int keep)
{
    // The cut lies at least one place before the first digit, so the value is below half a unit
    // and vanishes: 0.001 to one decimal has keep = -1. With keep = 0 the first digit still
    // decides, and 0.06 becomes 0.1.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (!up)
        return;
    // Carries through nines: "199" kept to two digits becomes "20".
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9')
        d.digits[i--] = '0';
    if (i >= 0)
        ++d.digits[i];
    else {
        // 99.96 -> 100.0: one more integer digit, the same count of kept digits.
        d.digits.assign(static_cast<size_t>(std::max(keep, 1)), '0');
        d.digits[0] = '1';
        ++d.pointPos;
    }
}

// 10^0 .. 10^27; those up to kMaxExactPower are exact in long double.
constexpr long double kExactPowersOf10[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                            1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
                                            1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
// A 64-bit significand gives 27 and 19, a 53-bit one 22 and 15.
constexpr int kMaxExactPower = ExactPowerOfTen(std::numeric_limits<long double>::digits);
constexpr int kMaxExactDigits = ExactDecimalDigits(std::numeric_limits<long double>::digits);
// ScanExactDecimal indexes the table with exponents up to this limit.
static_assert(kMaxExactPower < static_cast<int>(std::size(kExactPowersOf10)));

// NoNumber is final, Exact comes with a value, and Other means the text may still turn out to be
// malformed.
enum class TScan { NoNumber, Exact, Other };

// Checks the form as IsPlainDecimal does and, when the significant digits and the
// power of ten are both exact in long double, gives the value: one
// multiplication or division then rounds correctly, as the library conversion does,
// without its locale set-up on every call. Other: the library path decides.
TScan ScanExactDecimal(std::string_view s, long double &value)
{
    uint64_t mantissa = 0;
    int digits = 0, mantissaDigits = 0, exp10 = 0;
    size_t i = 0;
    const size_t n = s.size();
    auto addDigit = [&](char c) {
        ++mantissaDigits;
        // Leading zeros are not significant, before or after the point, but they still count as
        // mantissa digits so that "0" is a number.
        if (mantissa == 0 && c == '0')
            return;
        // Counting goes on past the limit while the mantissa stops growing. It cannot overflow,
        // and the count later sends the text to the library.
        if (++digits <= kMaxExactDigits)
            mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
    };
    for (; i < n && IsDigit(s[i]); ++i)
        addDigit(s[i]);
    if (i < n && s[i] == '.')
        for (++i; i < n && IsDigit(s[i]); ++i, --exp10)
            addDigit(s[i]);
    if (mantissaDigits == 0)
        return TScan::NoNumber;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        const bool negative = i < n && s[i] == '-';
        if (i < n && (s[i] == '+' || s[i] == '-'))
            ++i;
        const size_t first = i;
        int e = 0;
        // Five digits at most keep e far from overflow. A sixth gives Other, even in "1e000001",
        // whose value is small.
        for (; i < n && IsDigit(s[i]) && i - first < 5; ++i)
            e = e * 10 + (s[i] - '0');
        if (i == first)
            return TScan::NoNumber;
        if (i < n && IsDigit(s[i]))
            return TScan::Other; // a long exponent
        exp10 += negative ? -e : e;
    }
    if (i != n)
        return TScan::NoNumber;
    if (digits > kMaxExactDigits || exp10 < -kMaxExactPower || exp10 > kMaxExactPower)
        return TScan::Other;
    const long double m = static_cast<long double>(mantissa);
    // Negative powers of ten are not exact in binary, so the code divides by the exact positive
    // power instead of multiplying.
    value = exp10 >= 0 ? m * kExactPowersOf10[exp10] : m / kExactPowersOf10[-exp10];
    return TScan::Exact;
}

// Also true for an empty string.
bool AllZero(const std::string &s) { return s.find_first_not_of('0') == std::string::npos; }

std::string NonFinite(long double v)
{
    // NaN is tested first, since every comparison with it is false and it would come out as "INF".
    if (std::isnan(v))
        return "NAN";
    return v < 0 ? "-INF" : "INF";
}

// Needs at least one digit and a precision of 1 or more. 12345 at precision 3 arrives as "123"
// with pointPos 5 and gives "1.23E+04".
std::string ExponentForm(bool negative, const Decimal &d, int precision)
{
    std::string m = d.digits;
    m.resize(precision, '0');
    std::string out = negative ? "-" : "";
    out += m[0];
    if (precision > 1) {
        out += '.';
        out.append(m, 1, std::string::npos);
    }
    int exp = d.pointPos - 1;
    out += exp < 0 ? "E-" : "E+";
    std::string e = std::to_string(std::abs(exp));
    if (e.size() < 2)
        e.insert(0, 1, '0');
    return out + e;
}

} // namespace

bool TryTextToFloat(std::string_view text, long double &value)
{
    // Texts from files and tables rarely have blanks: look at both ends first.
    std::string_view s = text;
    if (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.back() == ' ' || s.back() == '\t'))
        s = TrimBlanks(s);
    bool negative = false;
    // One sign is taken here, and the scan accepts none, so "+-1" fails.
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    long double v = 0;
    const TScan scan = ScanExactDecimal(s, v);
    if (scan == TScan::NoNumber)
        return false;
    if (scan == TScan::Other) {
        if (!IsPlainDecimal(s))
            return false;
        auto res = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
        // Refuses values the library reports as out of range, such as 1e9999.
        if (res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(v))
            return false;
    }
    value = negative ? -v : v;
    return true;
}

bool TryTextToInt64(std::string_view text, long long &value)
{
    std::string_view s = TrimBlanks(text);
    // from_chars does not accept a leading plus.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty() || !(IsDigit(s.front()) || (s.front() == '-' && s.size() > 1 && IsDigit(s[1]))))
        return false;
    long long v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end pointer must reach the end of the text, so "12x" fails; overflow shows up in ec.
    if (res.ec != std::errc() || res.ptr != s.data() + s.size())
        return false;
    value = v;
    return true;
}

bool TryTextToInt(std::string_view text, int &value)
{
    long long v = 0;
    if (!TryTextToInt64(text, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(v);
    return true;
}

long double TextToFloatDef(std::string_view text, long double fallback)
{
    long double v;
    // v has no value until the conversion succeeds, and it is read only then.
    return TryTextToFloat(text, v) ? v : fallback;
}

int TextToIntDef(std::string_view text, int fallback)
{
    int v;
    return TryTextToInt(text, v) ? v : fallback;
}

std::string IntToText(long long value) { return std::to_string(value); }

std::string FloatToText(long double value, int precision)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    if (precision < 1)
        precision = 1;
    if (precision > 21)
        precision = 21;
    char buf[80];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
    std::string s(buf, res.ptr - buf);
    size_t e = s.find('e');
    // General notation has no exponent here; a negative zero loses its sign.
    if (e == std::string::npos)
        return s == "-0" ? "0" : s;
    // "1.5e-07" -> "1.5E-7"
    std::string mant = s.substr(0, e);
    char sign = s[e + 1];
    std::string exp = s.substr(e + 2);
    // Strips leading zeros but leaves at least one digit. With the plus dropped, 1250 at precision
    // 3 gives "1.25E3".
    exp.erase(0, std::min(exp.find_first_not_of('0'), exp.size() - 1));
    return mant + "E" + (sign == '-' ? "-" : "") + exp;
}

std::string FormatFixed(long double value, int precision, int digits)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    precision = std::clamp(precision, 1, 18);
    digits = std::clamp(digits, 0, 18);
    bool negative = std::signbit(value);
    Decimal d = ToDecimal(std::fabs(value));
    if (AllZero(d.digits))
        d.digits.clear();
    // pointPos + digits counts the digits up to the last decimal: 1234.567 with two decimals keeps
    // 4 + 2 = 6, giving "123457" and 1234.57.
    RoundDigits(d, std::min(precision, d.pointPos + digits));
    // Must follow the rounding, which can add an integer digit: 999.6 at precision 3 with no
    // decimals becomes "100" with pointPos 4 and prints as "1.00E+03".
    if (d.pointPos > precision && !d.digits.empty())
        return ExponentForm(negative, d, precision);
    // Positions outside the kept digits read as zero. For 0.05, pointPos is -1, so the decimals
    // are index -1 (0) and index 0 (5).
    auto digitAt = [&](int i) { return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0'; };
    std::string out;
    // Decided after rounding, so -0.004 with two decimals prints "0.00".
    if (d.digits.empty() || AllZero(d.digits))
        negative = false;
    if (negative)
        out += '-';
    if (d.pointPos <= 0 || d.digits.empty())
        out += '0';
    else
        for (int i = 0; i < d.pointPos; ++i)
            out += digitAt(i);
    if (digits > 0) {
        out += '.';
        for (int i = 0; i < digits; ++i)
            out += d.digits.empty() ? '0' : digitAt(d.pointPos + i);
    }
    return out;
}

// Changes the whole process; the conversions in this file do not depend on it.
void SetCNumericLocale() { std::setlocale(LC_NUMERIC, "C"); }

long double RoundTo1DecimalPortable(long double x)
{
    if (x == 0 || !std::isfinite(x))
        return x;
    // The double literal 0.05 also stands in RoundTo1Decimal. Changing it in one place only could
    // break the promise that both give the same bits.
    const long double rounded = std::trunc((std::fabs(x) + 0.05) * 10) / 10;
    return std::signbit(x) ? -rounded : rounded;
}
