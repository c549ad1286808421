#pragma once
// Small text helpers shared by the codecs (UTF-8 std::string everywhere).
#include <string>
#include <string_view>
#include <vector>

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s);          // blanks, tabs, CR and LF at both ends
bool EqualsNoCase(std::string_view a, std::string_view b);  // ASCII letters only

// Physical lines of a text: LF, CR LF and CR end a line; a final line end adds no line.
std::vector<std::string_view> SplitLines(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

bool IsValidUtf8(std::string_view s);
// Appends the UTF-8 bytes of one code point.
void AppendUtf8(std::string &out, char32_t cp);
// Decodes the UTF-8 sequence at i and moves i past it; false (i unchanged) for an
// invalid, overlong or surrogate sequence.
bool NextUtf8(std::string_view s, size_t &i, char32_t &cp);
// Text files are UTF-8; a file that is not valid UTF-8 is read as Windows-1252.
std::string LegacyToUtf8(std::string_view s);

// The reverse of LegacyToUtf8 for files kept in Windows-1252: false when the text
// is not valid UTF-8 or holds a character that code page cannot store.
bool TryUtf8ToLegacy(std::string_view utf8, std::string &out);
