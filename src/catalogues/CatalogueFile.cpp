/*
 * Turns the bytes of a file into UTF-8 lines and back, keeping the encoding they were found in.
 * DecodeText looks for a byte-order mark first, then tests the whole text as UTF-8 and goes line
 * by line if that fails. EncodeText works the other way and decodes its own result to see that the
 * same lines come back, changing to UTF-8 with a mark if they do not. The two file functions add
 * the disk access and change the caller's variables only on success.
 */
#include "catalogues/CatalogueFile.h"

#include "platform/base/Files.h"
#include "platform/base/TextUtil.h"

#include <algorithm>

namespace catalogues {
namespace {

// A surrogate pair is joined into one code point: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
// 0x1F600. A half without its partner becomes U+FFFD, and the unit after it is decoded on its own.
// An odd last byte is dropped.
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
        // A byte that starts no valid sequence becomes U+FFFD; stepping over it keeps the loop
        // from standing still.
        if (!NextUtf8(utf8, i, cp)) {
            cp = 0xFFFD;
            ++i;
        }
        if (cp >= 0x10000) {
            // The reverse of the joining in DecodeUtf16: 0x1F600 less 0x10000 is 0xF600, whose
            // upper bits 0x3D give D83D and whose lower ten bits 0x200 give DE00.
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            put(cp);
        }
    }
    return out;
}

bool IsAscii(std::string_view text)
{
    // Without the cast, a byte of 0x80 or more would be negative where char is signed and would
    // pass as ASCII.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A text that is not UTF-8 as a whole: each line is UTF-8 where it is valid UTF-8,
// else Windows-1252. The file's encoding is that of most lines (UTF-8 when it has a
// mark), the others are its mixed lines.
void DecodeLineByLine(std::string_view text, bool marked, TextLines &result)
{
    std::vector<int> utf8, ansi;
    int index = 0;
    for (std::string_view line : SplitLines(text)) {
        // ASCII lines read the same in both encodings, so they do not count for either side.
        if (!IsAscii(line))
            (IsValidUtf8(line) ? utf8 : ansi).push_back(index);
        result.Lines.push_back(LegacyToUtf8(line));
        ++index;
    }
    // A tie goes to Windows-1252: with two lines of each kind and no mark, the two UTF-8 lines are
    // reported as the mixed ones.
    const bool utf8File = marked || utf8.size() > ansi.size();
    result.Encoding = marked ? TextEncoding::Utf8Bom : utf8File ? TextEncoding::Utf8 : TextEncoding::Ansi;
    result.MixedLines = utf8File ? std::move(ansi) : std::move(utf8);
}

} // namespace

TextLines DecodeText(const std::string &bytes)
{
    TextLines result;
    std::string text;
    if (bytes.starts_with("\xFF\xFE")) {
        result.Encoding = TextEncoding::Utf16LE;
        text = DecodeUtf16(bytes, 2, false);
    } else if (bytes.starts_with("\xFE\xFF")) {
        result.Encoding = TextEncoding::Utf16BE;
        text = DecodeUtf16(bytes, 2, true);
    } else {
        const bool marked = bytes.starts_with("\xEF\xBB\xBF");
        const std::string_view body = std::string_view(bytes).substr(marked ? 3 : 0);
        if (!IsValidUtf8(body)) {
            DecodeLineByLine(body, marked, result);
            return result;
        }
        // Pure ASCII is both; it stays 8-bit so a later umlaut is written in 1252.
        result.Encoding = marked ? TextEncoding::Utf8Bom : IsAscii(body) ? TextEncoding::Ansi : TextEncoding::Utf8;
        text = body;
    }
    for (std::string_view line : SplitLines(text))
        result.Lines.emplace_back(line);
    return result;
}

namespace {

std::string EncodeAs(const std::string &text, TextEncoding &encoding)
{
    switch (encoding) {
    case TextEncoding::Ansi: {
        std::string out;
        if (TryUtf8ToLegacy(text, out))
            return out;
        // The caller's encoding changes together with the bytes, so the two keep matching.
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

} // namespace

std::string EncodeText(const std::vector<std::string> &lines, TextEncoding &encoding)
{
    std::string text;
    for (const auto &line : lines)
        text += line + "\r\n";
    std::string out = EncodeAs(text, encoding);
    // Some texts read back otherwise in the file's own encoding: 8-bit "\xC3\xA9" is
    // also UTF-8 for one letter, a leading "\xFF\xFE" looks like a UTF-16 mark. The
    // mark of UTF-8 keeps them as they are.
    if (encoding != TextEncoding::Utf8Bom && DecodeText(out).Lines != lines) {
        encoding = TextEncoding::Utf8Bom;
        out = "\xEF\xBB\xBF" + text;
    }
    return out;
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
    // EncodeText may change the encoding, so it works on a copy. If the write fails, the caller
    // still holds the encoding of the file that is on disk.
    TextEncoding enc = encoding;
    if (!WriteFileAtomic(path, EncodeText(lines, enc)))
        return false;
    encoding = enc;
    return true;
}

} // namespace catalogues
