#pragma once
// The header row of the language file as the program takes it; the assembler
// refuses a header fragment without one, so that it never builds a table the
// program refuses.
#include <cstddef>
#include <string>
#include <vector>

// Row: key, comment, Default, then one column per language.
inline constexpr std::size_t kLngDefaultColumn = 2;

inline bool IsLngHeaderRow(const std::vector<std::string> &fields)
{
    return fields.size() > kLngDefaultColumn && fields[1] == "Comment" && fields[2] == "Default";
}
