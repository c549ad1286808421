/*
 * Splits catalogue lines into fields and writes fields back as lines. The parsers first drop "@@"
 * lines with IsCommentLine, then treat a line without fields as blank. FormatCatalogueRow puts
 * quotes round all fields, so that commas and blanks inside them survive SplitCatalogueFields.
 */
#include "catalogues/CatalogueText.h"

#include <algorithm>

namespace catalogues {
namespace {

// Code 0 is left out because at() in SplitCatalogueFields returns 0 past the end of the text; if
// it counted as blank, the skipping loops there would not stop.
bool IsBlankChar(unsigned char c) { return c >= 1 && c <= 32; }

} // namespace

std::string TrimControl(const std::string &text)
{
    size_t begin = 0, end = text.size();
    // The cast keeps UTF-8 bytes from 0x80 up from comparing as negative and being trimmed as
    // control characters.
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    return text.substr(begin, end - begin);
}

bool IsCommentLine(const std::string &line) { return TrimControl(line).rfind("@@", 0) == 0; }

bool HasCatalogueRows(const std::vector<std::string> &lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const std::string &line) {
        return !IsCommentLine(line) && !SplitCatalogueFields(line).empty();
    });
}

// Example: a b,"c,d", gives four fields: a, b, c,d and an empty one for the last comma. Two commas
// in a row enclose an empty field, while blanks in a row do not. An unclosed quote runs to the end
// of the line, and a quote in the middle of an unquoted field is ordinary text.
std::vector<std::string> SplitCatalogueFields(const std::string &line)
{
    // A NUL ends the text, as it ends a C string in the class library.
    const std::string text = line.substr(0, line.find('\0'));
    const size_t n = text.size();
    auto at = [&](size_t i) -> unsigned char { return i < n ? static_cast<unsigned char>(text[i]) : 0; };

    std::vector<std::string> fields;
    size_t p = 0;
    while (IsBlankChar(at(p)))
        ++p;
    while (p < n) {
        std::string field;
        if (at(p) == '"') {
            ++p;
            while (p < n) {
                if (at(p) == '"') {
                    if (at(p + 1) == '"') {
                        field += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                field += text[p++];
            }
        } else {
            const size_t start = p;
            while (p < n && at(p) > 32 && at(p) != ',')
                ++p;
            field = text.substr(start, p - start);
        }
        fields.push_back(std::move(field));
        while (IsBlankChar(at(p)))
            ++p;
        if (at(p) == ',') {
            if (p + 1 == n)
                fields.emplace_back();
            do
                ++p;
            while (IsBlankChar(at(p)));
        }
    }
    return fields;
}

std::string FormatCatalogueRow(const std::vector<std::string> &fields, const std::string &indent)
{
    std::string row = indent;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row += ",  ";
        row += '"';
        // The text 5" tile is written as "5"" tile", which the reader turns back into 5" tile.
        for (char c : fields[i]) {
            if (c == '"')
                row += '"';
            row += c;
        }
        row += '"';
    }
    return row;
}

} // namespace catalogues
