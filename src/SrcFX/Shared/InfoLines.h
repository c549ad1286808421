#pragma once
// Range-check messages of an element's Calculate go to the remark list as plain lines.

#include <string>
#include <vector>

// The check message of an element with a value its file did not give: it points at
// the read notes by their heading.
std::string ValueNotReadableText();

// Appends every line, behind the prefix, to the remark list as a plain (kind 0) line.
void AddInfoLines(const std::string &prefix, const std::vector<std::string> &lines);

inline void AddInfoLinesHTW(const std::string &prefix, const std::vector<std::string> &lines)
{
    AddInfoLines(prefix, lines);
}

inline void AddInfoLinesLW(const std::string &prefix, const std::vector<std::string> &lines)
{
    AddInfoLines(prefix, lines);
}

inline void AddInfoLinesAW(const std::string &prefix, const std::vector<std::string> &lines)
{
    AddInfoLines(prefix, lines);
}
