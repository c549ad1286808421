#include "catalogues/CatalogueFile.h"

#include "platform/base/Files.h"
#include "platform/base/TextUtil.h"

namespace catalogues {
namespace {

std::string DecodeUtf16(const std::string &bytes, size_t start, bool bigEndian)
{
    std::string out;
    auto unit = [&](size_t i) -> char32_t {
        const auto lo = static_cast<unsigned char>(bytes[i + (bigEndian ? 1 : 0)]);
        const auto hi = static_cast<unsigned char>(bytes[i + (bigEndian ? 0 : 1)]);
        return (char32_t(hi) << 8) | lo;
    };
    for (size_t i = start; i + 1 < bytes.size(); i += 2) {
        char32_t cp = unit(i);
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            } else {
                cp = 0xFFFD;
            }
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

std::string EncodeUtf16(const std::string &utf8, bool bigEndian)
{
    std::string out;
    auto put = [&](char32_t u) {
        const char hi = static_cast<char>((u >> 8) & 0xFF), lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    };
    char32_t cp;
    for (size_t i = 0; i < utf8.size();) {
        if (!NextUtf8(utf8, i, cp)) {
            cp = 0xFFFD;
            ++i;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            put(cp);
        }
    }
    return out;
}

} // namespace

TextLines DecodeText(const std::string &bytes)
{
    TextLines result;
    std::string text;
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) {
        result.Encoding = TextEncoding::Utf8Bom;
        text = LegacyToUtf8(bytes.substr(3));
    } else if (bytes.rfind("\xFF\xFE", 0) == 0) {
        result.Encoding = TextEncoding::Utf16LE;
        text = DecodeUtf16(bytes, 2, false);
    } else if (bytes.rfind("\xFE\xFF", 0) == 0) {
        result.Encoding = TextEncoding::Utf16BE;
        text = DecodeUtf16(bytes, 2, true);
    } else if (IsValidUtf8(bytes)) {
        // Pure ASCII is both; it stays 8-bit so a later umlaut is written in 1252.
        bool ascii = true;
        for (unsigned char c : bytes)
            ascii = ascii && c < 0x80;
        result.Encoding = ascii ? TextEncoding::Ansi : TextEncoding::Utf8;
        text = bytes;
    } else {
        result.Encoding = TextEncoding::Ansi;
        text = LegacyToUtf8(bytes);
    }
    for (std::string_view line : SplitLines(text))
        result.Lines.emplace_back(line);
    return result;
}

std::string EncodeText(const std::vector<std::string> &lines, TextEncoding &encoding)
{
    std::string text;
    for (const auto &line : lines)
        text += line + "\r\n";
    switch (encoding) {
    case TextEncoding::Ansi: {
        std::string out;
        if (TryUtf8ToLegacy(text, out))
            return out;
        encoding = TextEncoding::Utf8Bom;
        return "\xEF\xBB\xBF" + text;
    }
    case TextEncoding::Utf8: return text;
    case TextEncoding::Utf8Bom: return "\xEF\xBB\xBF" + text;
    case TextEncoding::Utf16LE: return "\xFF\xFE" + EncodeUtf16(text, false);
    case TextEncoding::Utf16BE: return "\xFE\xFF" + EncodeUtf16(text, true);
    }
    return text;
}

bool ReadTextFile(const std::string &path, TextLines &out)
{
    std::string bytes;
    if (!FileExists(path) || ReadWholeFile(path, bytes) != ReadResult::Ok)
        return false;
    out = DecodeText(bytes);
    return true;
}

bool WriteTextFile(const std::string &path, const std::vector<std::string> &lines, TextEncoding &encoding)
{
    TextEncoding enc = encoding;
    if (!WriteFileAtomic(path, EncodeText(lines, enc)))
        return false;
    encoding = enc;
    return true;
}

} // namespace catalogues
