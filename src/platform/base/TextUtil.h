#pragma once
// Small text helpers shared by the codecs (UTF-8 std::string everywhere).
#include <string>
#include <string_view>
#include <vector>

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
inline bool IsBlankOrLineEnd(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Blanks, tabs, CR and LF at both ends (inline: the file reader trims every line).
inline std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlankOrLineEnd(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlankOrLineEnd(s.back()))
        s.remove_suffix(1);
    return s;
}
bool EqualsNoCase(std::string_view a, std::string_view b); // ASCII letters only

// The text after every UTF-8 byte-order mark at its start (editors that add one to a
// file that has one already leave several).
inline std::string_view WithoutByteOrderMarks(std::string_view text)
{
    while (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    return text;
}

// Physical lines of a text: LF, CR LF and CR end a line; a final line end adds no line.
std::vector<std::string_view> SplitLines(std::string_view text);
// The first CR or LF from p on, or end.
const char *FindLineEnd(const char *p, const char *end);
// The same lines handed to `take` one by one, for callers that store them their own way.
template <class F> void ForEachLine(std::string_view text, F &&take)
{
    const char *p = text.data();
    const char *end = p + text.size();
    while (p < end) {
        const char *stop = FindLineEnd(p, end);
        take(std::string_view(p, static_cast<size_t>(stop - p)));
        if (stop == end)
            return;
        // CR LF ends one line; a CR of its own ends one too (old Mac files).
        p = stop + (*stop == '\r' && stop + 1 < end && stop[1] == '\n' ? 2 : 1);
    }
}
// The number of LF in text.
size_t CountLineFeeds(std::string_view text);
// Line numbers for a message: "3, 7, 12", the first 20 and then ", …".
std::string LineNumberList(const std::vector<size_t> &numbers);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

bool IsValidUtf8(std::string_view s);
// Appends the UTF-8 bytes of one code point.
void AppendUtf8(std::string &out, char32_t cp);
// Decodes the UTF-8 sequence at i and moves i past it; false (i unchanged) for an
// invalid, overlong or surrogate sequence.
bool NextUtf8(std::string_view s, size_t &i, char32_t &cp);
// The characters of a UTF-8 text.
int Utf8Length(std::string_view text);
// The first `count` characters of a UTF-8 text.
std::string Utf8Left(std::string_view text, int count);
// Text files are UTF-8; a file that is not valid UTF-8 is read as Windows-1252.
std::string LegacyToUtf8(std::string_view s);

// How much of a text reads as UTF-8: its characters of more than one byte, and the
// bytes that begin no valid sequence.
struct TUtf8Census {
    size_t Multibyte = 0;
    size_t Invalid = 0;
};
TUtf8Census CountUtf8(std::string_view s);
// The text with every byte that begins no valid UTF-8 sequence replaced by U+FFFD;
// the offsets of those bytes in s are appended to `bad` when given.
std::string ReplaceInvalidUtf8(std::string_view s, std::vector<size_t> *bad = nullptr);

// The reverse of LegacyToUtf8 for files kept in Windows-1252: false when the text
// is not valid UTF-8 or holds a character that code page cannot store.
bool TryUtf8ToLegacy(std::string_view utf8, std::string &out);
