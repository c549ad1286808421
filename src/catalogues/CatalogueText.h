#pragma once
// Line rules shared by the three catalogue formats (.DBL, .DBS, .DBP): which lines
// are skipped, how a line is split into fields and how a row is written.
#include <string>
#include <vector>

namespace catalogues {

// Leading and trailing characters of codes 0..32 removed.
std::string TrimControl(const std::string &text);

// A line that begins with "@@" after trimming: user-file header or deleted entry.
bool IsCommentLine(const std::string &line);

// Whether any line is a row: not a "@@" line and not blank.
bool HasCatalogueRows(const std::vector<std::string> &lines);

// Comma text with '"' as quote character: blanks and control characters separate
// unquoted fields as commas do; a doubled quote inside quotes stands for one quote;
// a comma that is the very last character adds an empty trailing field.
std::vector<std::string> SplitCatalogueFields(const std::string &line);

// indent + "f1",  "f2",  ... ; quotes inside a field are doubled so that the reader
// gives the text back unchanged.
std::string FormatCatalogueRow(const std::vector<std::string> &fields, const std::string &indent);

// The row as the reader will see it again: FormatCatalogueRow then SplitCatalogueFields.
inline std::vector<std::string> RoundTripFields(const std::vector<std::string> &fields)
{
    return SplitCatalogueFields(FormatCatalogueRow(fields, ""));
}

} // namespace catalogues
