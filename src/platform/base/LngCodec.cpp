#include "platform/base/LngCodec.h"

#include "platform/base/TextUtil.h"

#include <algorithm>
#include <array>

namespace {

// Slicing by eight: table k advances a byte through k further zero bytes.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr CrcTables MakeCrcTables()
{
    CrcTables t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][n] = c;
    }
    for (std::uint32_t n = 0; n < 256; ++n)
        for (int k = 1; k < 8; ++k)
            t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFFu];
    return t;
}

constexpr CrcTables kCrc = MakeCrcTables();

bool NeedsQuotes(std::string_view f)
{
    return f.find_first_of(",\"\r\n") != std::string_view::npos ||
           (!f.empty() && (IsBlank(f.front()) || IsBlank(f.back())));
}

bool IsChecksumRow(std::string_view line)
{
    std::vector<std::string> f = SplitCsvLine(line);
    return f.size() >= 3 && f[0] == kLngChecksumKey && f[1] == kLngChecksumComment;
}

} // namespace

std::uint32_t Crc32Update(std::uint32_t reg, std::string_view bytes)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(bytes.data());
    std::size_t n = bytes.size();
    auto byte = [&](int k) { return static_cast<std::uint32_t>(p[k]); };
    while (n >= 8) {
        std::uint32_t lo = reg ^ (byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
        reg = kCrc[7][lo & 0xFF] ^ kCrc[6][(lo >> 8) & 0xFF] ^ kCrc[5][(lo >> 16) & 0xFF] ^ kCrc[4][lo >> 24] ^
              kCrc[3][byte(4)] ^ kCrc[2][byte(5)] ^ kCrc[1][byte(6)] ^ kCrc[0][byte(7)];
        p += 8;
        n -= 8;
    }
    while (n--)
        reg = kCrc[0][(reg ^ *p++) & 0xFFu] ^ (reg >> 8);
    return reg;
}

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
            // Text between the closing quote and the comma is kept as it is.
            size_t comma = std::min(line.find(',', i), n);
            cur.append(line.substr(i, comma - i));
            i = comma;
            fields.push_back(std::move(cur));
        } else {
            size_t comma = std::min(line.find(',', i), n);
            fields.emplace_back(line.substr(i, comma - i));
            i = comma;
        }
        if (i >= n)
            break;
        ++i;  // the comma
    }
    return fields;
}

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
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    LngLines out;
    std::vector<std::string_view> all = SplitLines(text);
    size_t last = all.size();
    while (last > 0 && Trim(all[last - 1]).empty())
        --last;
    if (last > 0 && IsChecksumRow(all[last - 1])) {
        out.checksumLine = static_cast<int>(last - 1);
        out.checksumText = SplitCsvLine(all[last - 1])[2];
        out.lines.assign(all.begin(), all.begin() + static_cast<long>(last - 1));
    } else {
        out.lines.assign(all.begin(), all.begin() + static_cast<long>(last));
    }
    return out;
}

std::uint32_t LngChecksumOf(const std::vector<std::string_view> &lines)
{
    std::uint32_t reg = kLngCrcStart;
    for (std::string_view l : lines)
        reg = Crc32Update(reg, l);
    return reg ^ 0xFFFFFFFFu;
}

std::string LngChecksumHex(std::uint32_t crc)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string s(8, '0');
    for (int i = 7; i >= 0; --i, crc >>= 4)
        s[static_cast<size_t>(i)] = hex[crc & 0xF];
    return s;
}

LngChecksum CheckLngChecksum(const LngLines &file)
{
    if (file.checksumLine < 0)
        return LngChecksum::Missing;
    if (file.checksumText == kLngNoCheckMarker)
        return LngChecksum::Disabled;
    return EqualsNoCase(file.checksumText, LngChecksumHex(LngChecksumOf(file.lines))) ? LngChecksum::Valid
                                                                                       : LngChecksum::Wrong;
}

std::string BuildLngFile(const std::vector<std::string> &lines)
{
    std::vector<std::string_view> views(lines.begin(), lines.end());
    std::string out;
    for (const std::string &l : lines)
        out += l + "\r\n";
    out += std::string(kLngChecksumKey) + "," + std::string(kLngChecksumComment) + "," +
           LngChecksumHex(LngChecksumOf(views)) + "\r\n";
    return out;
}
