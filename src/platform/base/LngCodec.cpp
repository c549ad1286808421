/*
 * Reads and writes the language table: text is cut into lines, a trailing checksum row is split
 * off, and lines are parsed into or assembled from comma-separated fields. SplitLngFile gathers
 * the covered bytes in one string, which CheckLngChecksum sends through the CRC in one call, while
 * BuildLngFile sums separate lines through LngChecksumOf. Both agree because the raw register is
 * passed in and out of Crc32Update and the final inversion is left to the callers. The folding
 * code and the table code must therefore keep the register alike, bit for bit.
 */
#include "platform/base/LngCodec.h"

#include "platform/base/CompilerSpecific.h"
#include "platform/base/TextUtil.h"

#include <algorithm>
#include <array>
#include <cstring>

#if SONITUS_X86_CLMUL
#include <immintrin.h>
#endif

namespace {

// Slicing by sixteen: table k advances a byte through k further zero bytes.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 16>;

constexpr CrcTables MakeCrcTables()
{
    CrcTables t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        // Eight shifts take one byte through the register. For n = 128 the set bit reaches the
        // bottom after seven of them, so the eighth leaves 0xEDB88320.
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][n] = c;
    }
    // Table 0 must be complete before this loop, since any of its entries may be looked up here.
    for (std::uint32_t n = 0; n < 256; ++n)
        for (int k = 1; k < 16; ++k)
            t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFFu];
    return t;
}

constexpr CrcTables kCrc = MakeCrcTables();

#if SONITUS_X86_CLMUL
// Folding with carry-less multiplication (the method of Gopal et al., "Fast CRC
// Computation for Generic Polynomials Using PCLMULQDQ"), constants for the
// reflected polynomial 0xEDB88320. `len` is at least 64 and a multiple of 16;
// `reg` and the result are the register as the table code keeps it.
SONITUS_TARGET_CLMUL inline __m128i fold(__m128i x, __m128i k, __m128i next)
{
    // Multiplies the high halves (0x11) and the low halves (0x00) of x and k. The XOR of both
    // products stands for x moved forward by the distance built into k, so `next` can simply be
    // added.
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x11), _mm_clmulepi64_si128(x, k, 0x00)), next);
}

SONITUS_TARGET_CLMUL std::uint32_t CrcFold(const unsigned char *buf, std::size_t len, std::uint32_t reg)
{
    alignas(16) static const std::uint64_t k1k2[] = {0x0154442bd4, 0x01c6e41596};
    alignas(16) static const std::uint64_t k3k4[] = {0x01751997d0, 0x00ccaa009e};
    alignas(16) static const std::uint64_t k5k0[] = {0x0163cd6124, 0x0000000000};
    alignas(16) static const std::uint64_t poly[] = {0x01db710641, 0x01f7011641};
    auto load = [](const unsigned char *p) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)); };

    // The incoming register is XORed into the first four bytes, just as the table code does with
    // `lo`.
    __m128i x1 = _mm_xor_si128(load(buf), _mm_cvtsi32_si128(static_cast<int>(reg)));
    __m128i x2 = load(buf + 16), x3 = load(buf + 32), x4 = load(buf + 48);
    __m128i k = _mm_load_si128(reinterpret_cast<const __m128i *>(k1k2));
    buf += 64;
    len -= 64;
    // Four lanes each jump 64 bytes per round, so this k must match that distance and not the 16
    // bytes between neighbouring lanes.
    for (; len >= 64; buf += 64, len -= 64) {
        x1 = fold(x1, k, load(buf));
        x2 = fold(x2, k, load(buf + 16));
        x3 = fold(x3, k, load(buf + 32));
        x4 = fold(x4, k, load(buf + 48));
    }
    // From here one step is 16 bytes. The lanes are merged in file order, then the remaining
    // blocks follow: for len = 112 the loop above does not run and three blocks are folded below.
    k = _mm_load_si128(reinterpret_cast<const __m128i *>(k3k4));
    x1 = fold(x1, k, x2);
    x1 = fold(x1, k, x3);
    x1 = fold(x1, k, x4);
    for (; len >= 16; buf += 16, len -= 16)
        x1 = fold(x1, k, load(buf));

    // 128 -> 64 bits, then Barrett reduction to 32 bits.
    const __m128i mask32 = _mm_setr_epi32(~0, 0, ~0, 0);
    // Takes the high half of k3k4, so it has to run before k is reloaded.
    x2 = _mm_clmulepi64_si128(x1, k, 0x10);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2);
    k = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(k5k0));
    x2 = _mm_srli_si128(x1, 4);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, mask32), k, 0x00), x2);
    k = _mm_load_si128(reinterpret_cast<const __m128i *>(poly));
    // The high half of `poly` gives the quotient and the low half multiplies it back. The XOR then
    // cancels the lowest 32 bits and leaves the remainder in the second 32-bit lane.
    x2 = _mm_clmulepi64_si128(_mm_and_si128(x1, mask32), k, 0x10);
    x2 = _mm_clmulepi64_si128(_mm_and_si128(x2, mask32), k, 0x00);
    x1 = _mm_xor_si128(x1, x2);
    return static_cast<std::uint32_t>(_mm_extract_epi32(x1, 1));
}

bool HasCarrylessMultiply()
{
    static const bool has = CpuHasCarrylessMultiply();
    return has;
}
#endif

bool NeedsQuotes(std::string_view f)
{
    return f.find_first_of(",\"\r\n") != std::string_view::npos ||
           (!f.empty() && (IsBlank(f.front()) || IsBlank(f.back())));
}

bool IsChecksumRow(std::string_view line)
{
    // Fields are compared after splitting, so a quoted key matches too. The third field may hold
    // anything, and further fields are allowed.
    std::vector<std::string> f = SplitCsvLine(line);
    return f.size() >= 3 && f[0] == kLngChecksumKey && f[1] == kLngChecksumComment;
}

} // namespace

std::uint32_t Crc32UpdatePortable(std::uint32_t reg, std::string_view bytes)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(bytes.data());
    std::size_t n = bytes.size();
    auto byte = [&](int k) { return static_cast<std::uint32_t>(p[k]); };
    while (n >= 16) {
        // Assembling the word by shifts makes the result independent of the host's byte order.
        // Byte 0 has fifteen bytes after it in the block and so uses table 15; byte 15 uses table
        // 0.
        const std::uint32_t lo = reg ^ (byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
        reg = kCrc[15][lo & 0xFF] ^ kCrc[14][(lo >> 8) & 0xFF] ^ kCrc[13][(lo >> 16) & 0xFF] ^ kCrc[12][lo >> 24] ^
              kCrc[11][byte(4)] ^ kCrc[10][byte(5)] ^ kCrc[9][byte(6)] ^ kCrc[8][byte(7)] ^ kCrc[7][byte(8)] ^
              kCrc[6][byte(9)] ^ kCrc[5][byte(10)] ^ kCrc[4][byte(11)] ^ kCrc[3][byte(12)] ^ kCrc[2][byte(13)] ^
              kCrc[1][byte(14)] ^ kCrc[0][byte(15)];
        p += 16;
        n -= 16;
    }
    while (n--)
        reg = kCrc[0][(reg ^ *p++) & 0xFFu] ^ (reg >> 8);
    return reg;
}

std::uint32_t Crc32Update(std::uint32_t reg, std::string_view bytes)
{
#if SONITUS_X86_CLMUL
    if (bytes.size() >= 64 && HasCarrylessMultiply()) {
        // Rounds down to a multiple of 16, as CrcFold requires: of 100 bytes it takes 96, and the
        // last 4 go through the table code with the register it returned.
        const std::size_t chunk = bytes.size() & ~std::size_t(15);
        reg = CrcFold(reinterpret_cast<const unsigned char *>(bytes.data()), chunk, reg);
        bytes.remove_prefix(chunk);
    }
#endif
    return Crc32UpdatePortable(reg, bytes);
}

// Gives at least one field, even for an empty line. A quote opens a quoted field only as its first
// character; elsewhere in an unquoted field it is plain text. For example, "a""b"x,c gives a"b and
// c.
std::vector<std::string> SplitCsvLine(std::string_view line)
{
    std::vector<std::string> fields;
    size_t i = 0, n = line.size();
    for (;;) {
        if (i < n && line[i] == '"') {
            std::string cur;
            ++i;
            while (i < n) {
                size_t q = line.find('"', i);
                // Without a closing quote the field takes the rest of the line, commas included.
                if (q == std::string_view::npos) {
                    cur.append(line.substr(i));
                    i = n;
                    break;
                }
                cur.append(line.substr(i, q - i));
                if (q + 1 < n && line[q + 1] == '"') {
                    cur += '"';
                    i = q + 2;
                    continue;
                }
                i = q + 1;
                break;
            }
            // Anything between the closing quote and the comma is not part of the field.
            i = std::min(line.find(',', i), n);
            fields.push_back(std::move(cur));
        } else {
            size_t comma = std::min(line.find(',', i), n);
            fields.emplace_back(line.substr(i, comma - i));
            i = comma;
        }
        // Tested before the comma is skipped: after "a," the index then equals n, and one more
        // pass adds the empty last field.
        if (i >= n)
            break;
        ++i; // the comma
    }
    return fields;
}

// SplitCsvLine gives the same fields back, except that an empty list and a single empty field both
// become an empty text.
std::string JoinCsvLine(const std::vector<std::string> &fields)
{
    std::string out;
    for (size_t k = 0; k < fields.size(); ++k) {
        if (k)
            out += ',';
        const std::string &f = fields[k];
        if (!NeedsQuotes(f)) {
            out += f;
            continue;
        }
        out += '"';
        for (char c : f) {
            if (c == '"')
                out += '"';
            out += c;
        }
        out += '"';
    }
    return out;
}

LngLines SplitLngFile(std::string_view text)
{
    text = WithoutByteOrderMarks(text);
    LngLines out;
    out.text.reserve(text.size());
    const char *p = text.data();
    const char *end = p + text.size();
    // One LF anywhere makes LF the separator for the whole file; a lone CR inside a line then
    // stays part of that line.
    const bool crOnly = std::memchr(p, '\n', text.size()) == nullptr;
    const char sep = crOnly ? '\r' : '\n';
    std::size_t lastNonEmpty = 0; // count of lines up to the last non-empty one
    while (p < end) {
        const char *q = static_cast<const char *>(std::memchr(p, sep, static_cast<std::size_t>(end - p)));
        std::size_t len = static_cast<std::size_t>((q ? q : end) - p);
        if (!crOnly && len > 0 && p[len - 1] == '\r')
            --len;
        std::string_view line(p, len);
        // The offset is taken before the append, so it marks the line's first byte. Unlike views,
        // offsets stay valid when the result is copied or moved.
        out.lines.push_back({static_cast<std::uint32_t>(out.text.size()), static_cast<std::uint32_t>(len)});
        out.text.append(line);
        if (!Trim(line).empty())
            lastNonEmpty = out.lines.size();
        p = q ? q + 1 : end;
    }
    // Drops blank lines at the end only, so that the checksum row can be found as the last line.
    // Blank lines further up keep their index.
    out.lines.resize(lastNonEmpty);
    if (lastNonEmpty > 0 && IsChecksumRow(out.Line(lastNonEmpty - 1))) {
        out.checksumLine = static_cast<int>(lastNonEmpty - 1);
        out.checksumText = SplitCsvLine(out.Line(lastNonEmpty - 1))[2];
        out.lines.pop_back();
    }
    // Cuts the checksum row and the dropped lines off the text as well, because CheckLngChecksum
    // sums all of it. With lines "a" and "bc" left, the end is 1 + 2 = 3.
    out.text.resize(out.lines.empty() ? 0 : out.lines.back().offset + out.lines.back().length);
    return out;
}

std::uint32_t LngChecksumOf(const std::vector<std::string_view> &lines)
{
    std::uint32_t reg = kLngCrcStart;
    // Line boundaries leave no trace in the register: "ab", "c" and "a", "bc" give the same sum.
    for (std::string_view l : lines)
        reg = Crc32Update(reg, l);
    return reg ^ 0xFFFFFFFFu;
}

std::string LngChecksumHex(std::uint32_t crc)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string s(8, '0');
    // Fills from the right, lowest four bits first, so short values keep leading zeros: 0x1A
    // becomes "0000001A".
    for (int i = 7; i >= 0; --i, crc >>= 4)
        s[static_cast<size_t>(i)] = hex[crc & 0xF];
    return s;
}

LngChecksum CheckLngChecksum(const LngLines &file)
{
    if (file.checksumLine < 0)
        return LngChecksum::Missing;
    // The marker must match exactly in case, unlike the hex digits below.
    if (file.checksumText == kLngNoCheckMarker)
        return LngChecksum::Disabled;
    const std::uint32_t crc = Crc32Update(kLngCrcStart, file.text) ^ 0xFFFFFFFFu;
    return EqualsNoCase(file.checksumText, LngChecksumHex(crc)) ? LngChecksum::Valid : LngChecksum::Wrong;
}

std::string BuildLngFile(const std::vector<std::string> &lines)
{
    // The views point into `lines`. No element may contain a line end of its own, because the
    // reader would leave it out of the bytes it sums.
    std::vector<std::string_view> views(lines.begin(), lines.end());
    std::string out;
    for (const std::string &l : lines)
        out += l + "\r\n";
    out += std::string(kLngChecksumKey) + "," + std::string(kLngChecksumComment) + "," +
           LngChecksumHex(LngChecksumOf(views)) + "\r\n";
    return out;
}
