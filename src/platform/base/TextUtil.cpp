/*
 * Searches, splits, checks and converts byte texts, with UTF-8 on one side and Windows-1252 on the
 * other. The line and ASCII scans test whole words first and finish the remainder byte by byte.
 * Validation, census and repair use AsciiRunEnd to skip plain text and decode a sequence only
 * where it stops. Conversion to UTF-8 validates first and leaves valid text alone; conversion back
 * validates first because its decoding loop has no checks of its own.
 */
#include "platform/base/TextUtil.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// The searches below look at eight bytes at a time in a 64-bit word. Each test acts on
// every byte alike, so the byte order does not matter.
constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7Full;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

std::uint64_t Load8(const char *p)
{
    // memcpy reads from any address, aligned or not; the caller makes sure that eight bytes are
    // there.
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// The high bit of each byte of w that equals c, exactly: for x = b ^ c, (x & 0x7F) + 0x7F
// stays within its byte and, or-ed with x, has the high bit clear only where x is 0.
std::uint64_t BytesEqual(std::uint64_t w, unsigned char c)
{
    // The product repeats c in all eight bytes, so a matching byte becomes 0 and ends up as 0x80
    // in the result.
    const std::uint64_t x = w ^ (0x0101010101010101ull * c);
    return ~(((x & kLowBits) + kLowBits) | x) & kHighBits;
}

// The first byte from i on that is not ASCII, or s.size(): 32 bytes at a time, then
// eight, then one by one.
size_t AsciiRunEnd(std::string_view s, size_t i)
{
    const char *d = s.data();
    const size_t n = s.size();
    // Or-ing the four words needs one test for 32 bytes; a high bit anywhere ends this loop and
    // leaves the exact place to the next two.
    while (i + 32 <= n && ((Load8(d + i) | Load8(d + i + 8) | Load8(d + i + 16) | Load8(d + i + 24)) & kHighBits) == 0)
        i += 32;
    while (i + 8 <= n && (Load8(d + i) & kHighBits) == 0)
        i += 8;
    while (i < n && static_cast<unsigned char>(d[i]) < 0x80)
        ++i;
    return i;
}

} // namespace

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // Only A to Z are changed, whatever the locale, so bytes of multi-byte characters must match
    // exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

const char *FindLineEnd(const char *p, const char *end)
{
    for (; end - p >= 8; p += 8) {
        // On a little-endian machine a match at p + 2 sets bit 23, and 23 / 8 gives the offset 2.
        const std::uint64_t hits = BytesEqual(Load8(p), '\n') | BytesEqual(Load8(p), '\r');
        if (!hits)
            continue;
        // The first byte in memory is the lowest one in a little-endian word.
        if constexpr (std::endian::native == std::endian::little)
            return p + std::countr_zero(hits) / 8;
        // With the other byte order, the loop below finds the hit within these eight bytes.
        break;
    }
    while (p < end && *p != '\n' && *p != '\r')
        ++p;
    return p;
}

std::string LineNumberList(const std::vector<size_t> &numbers)
{
    constexpr size_t kShown = 20;
    std::string text;
    for (size_t i = 0; i < numbers.size() && i < kShown; ++i)
        text += (i ? ", " : "") + std::to_string(numbers[i]);
    return numbers.size() > kShown ? text + ", …" : text;
}

size_t CountLineFeeds(std::string_view text)
{
    const char *p = text.data(), *end = p + text.size();
    size_t count = 0;
    // Byte counters of up to 252 matches each (four words a step), summed in 16-bit lanes.
    while (end - p >= 32) {
        std::uint64_t counts = 0;
        // A 64th step could bring a byte counter to 256 and carry into its neighbour.
        for (int k = 0; k < 63 && end - p >= 32; ++k, p += 32)
            counts += (BytesEqual(Load8(p), '\n') >> 7) + (BytesEqual(Load8(p + 8), '\n') >> 7) +
                      (BytesEqual(Load8(p + 16), '\n') >> 7) + (BytesEqual(Load8(p + 24), '\n') >> 7);
        // Neighbouring counters are added in pairs, at most 504 to a lane, which a byte could not
        // hold.
        const std::uint64_t pairs = (counts & 0x00FF00FF00FF00FFull) + ((counts >> 8) & 0x00FF00FF00FF00FFull);
        // The product adds up all four lanes in the top 16 bits; the sum is at most 2016, so it
        // fits.
        count += static_cast<size_t>((pairs * 0x0001000100010001ull) >> 48);
    }
    for (; p < end; ++p)
        count += *p == '\n';
    return count;
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    ForEachLine(text, [&](std::string_view line) { lines.push_back(line); });
    return lines;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string out;
    // An empty pattern would be found at pos again and again, and the loop would not end.
    if (from.empty())
        return std::string(text);
    size_t pos = 0;
    for (;;) {
        size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos)
            break;
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        // The search goes on behind the match in the source, so inserted text is not searched:
        // "aaa" with "aa" replaced by "b" gives "ba".
        pos = hit + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

bool IsValidUtf8(std::string_view s)
{
    size_t i = 0, n = s.size();
    while ((i = AsciiRunEnd(s, i)) < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // 0xC0 and 0xC1 could only begin overlong forms of ASCII characters.
        if (len == 0 || i + len > n || (len == 2 && c < 0xC2))
            return false;
        // The mask keeps the lead byte's value bits: 0x0F for a length of 3.
        unsigned cp = c & (0x7F >> len);
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values above U+10FFFF fail here: E0 80 80 decodes to 0,
        // below 0x800.
        if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += static_cast<size_t>(len);
    }
    return true;
}

namespace {

// Windows-1252 0x80..0x9F; 0 marks the five unassigned bytes (kept as U+0080+n).
const unsigned short kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

// The code point is not checked, so the caller must not pass a surrogate or a value above
// U+10FFFF.
void AppendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC becomes E2 82 AC: the top 4 bits, then twice 6 bits.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool NextUtf8(std::string_view s, size_t &i, char32_t &cp)
{
    // There is no bounds check here: i must be below s.size() on entry.
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    char32_t v = 0;
    size_t len = 0;
    if (c < 0x80) {
        v = c;
        len = 1;
    } else if ((c & 0xE0) == 0xC0) {
        v = c & 0x1F;
        len = 2;
    } else if ((c & 0xF0) == 0xE0) {
        v = c & 0x0F;
        len = 3;
    } else if ((c & 0xF8) == 0xF0) {
        v = c & 0x07;
        len = 4;
    } else
        return false;
    if (i + len > s.size())
        return false;
    for (size_t k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return false;
        v = (v << 6) | (b(i + k) & 0x3F);
    }
    // The least value that needs each length; C0 80 decodes to 0, below 0x80, and is refused as
    // overlong.
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (v < kMin[len] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
        return false;
    // Both outputs are set only after every check, so on failure the caller still knows where the
    // bad byte is.
    cp = v;
    i += len;
    return true;
}

namespace {
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
} // namespace

int Utf8Length(std::string_view text)
{
    int n = 0;
    // Each code point has one byte that is not a continuation byte, so a combining mark counts
    // separately.
    for (char c : text)
        n += IsContinuationByte(c) ? 0 : 1;
    return n;
}

std::string Utf8Left(std::string_view text, int count)
{
    std::size_t end = 0;
    int n = 0;
    for (; end < text.size(); ++end) {
        // Stops at the start of the character after the last wanted one, so that one keeps all its
        // bytes: for C3 A9 61 and a count of 1, end is 2.
        if (!IsContinuationByte(text[end]) && n++ == count)
            break;
    }
    return std::string(text.substr(0, end));
}

std::string LegacyToUtf8(std::string_view s)
{
    // Converted text is valid UTF-8, so a second call returns it unchanged instead of encoding it
    // twice.
    if (IsValidUtf8(s))
        return std::string(s);
    std::string out;
    out.reserve(s.size() + s.size() / 8);
    for (size_t i = 0; i < s.size(); ++i) {
        const size_t plain = i; // ASCII is taken as it stands, a run at a time
        i = AsciiRunEnd(s, i);
        out.append(s.substr(plain, i - plain));
        if (i == s.size())
            break;
        const auto c = static_cast<unsigned char>(s[i]);
        // AsciiRunEnd stopped here, so c is at least 0x80 and the index is in range. From 0xA0 on,
        // the byte value is the code point: E9 becomes U+00E9.
        const char32_t high = c < 0xA0 ? kCp1252High[c - 0x80] : 0;
        AppendUtf8(out, high ? high : c);
    }
    return out;
}

TUtf8Census CountUtf8(std::string_view s)
{
    TUtf8Census census;
    char32_t cp = 0;
    for (size_t i = AsciiRunEnd(s, 0); i < s.size(); i = AsciiRunEnd(s, i)) {
        // The run ended at a byte that is not ASCII, so whatever decodes here has more than one
        // byte.
        if (NextUtf8(s, i, cp)) {
            ++census.Multibyte;
        } else {
            ++census.Invalid;
            // Only one byte is skipped, as a valid sequence may start at the next. E2 82 61 counts
            // two invalid bytes.
            ++i;
        }
    }
    return census;
}

std::string ReplaceInvalidUtf8(std::string_view s, std::vector<size_t> *bad)
{
    std::string out;
    out.reserve(s.size() + 16);
    char32_t cp = 0;
    size_t valid = 0; // start of the valid bytes not yet appended
    for (size_t i = AsciiRunEnd(s, 0); i < s.size(); i = AsciiRunEnd(s, i)) {
        const size_t at = i;
        // Valid sequences just move i on; their bytes are copied in one piece before the next bad
        // byte or at the end.
        if (!NextUtf8(s, i, cp)) {
            out.append(s.substr(valid, at - valid));
            out += "\xEF\xBF\xBD";
            if (bad)
                bad->push_back(at);
            valid = ++i;
        }
    }
    out.append(s.substr(valid));
    return out;
}

bool TryUtf8ToLegacy(std::string_view utf8, std::string &out)
{
    // The loop below reads continuation bytes without checks and relies on this test.
    if (!IsValidUtf8(utf8))
        return false;
    out.clear();
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        unsigned cp = len == 1 ? c : c & (0x3F >> (len - 1));
        for (int k = 1; k < len; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += len;
        int byte = cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF) ? static_cast<int>(cp) : -1;
        // The reverse of the table lookup in LegacyToUtf8: an entry of 0 stands for U+0080 + k, so
        // those bytes survive the way there and back.
        for (int k = 0; byte < 0 && k < 32; ++k)
            if (kCp1252High[k] ? kCp1252High[k] == cp : cp == 0x80u + k)
                byte = 0x80 + k;
        // On this way out, out already holds the characters converted so far; use it only when the
        // result is true.
        if (byte < 0)
            return false;
        out += static_cast<char>(byte);
    }
    return true;
}
