/*
 * Holds a language file as an editable table and writes untouched lines back as they were read.
 * Loading keeps the raw text of a row and splits it whenever a cell is asked for; the first real
 * change to a cell turns the row into a list of fields that replaces the raw text from then on. A
 * second list records the order of rows and empty lines, so adding and deleting must keep it in
 * step with the rows. Save does not run CheckKeys; that is a separate call for the caller.
 */
#include "SrcBA/LanguageDocument.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/SystemErrors.h"
#include "platform/base/Files.h"
#include "platform/base/TextUtil.h"

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <set>

namespace {

std::string Lower(std::string_view s)
{
    std::string out(s);
    // std::tolower is undefined for negative values, so each byte passes through unsigned char.
    for (char &c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Real line breaks as the file's escape: CR LF, LF or CR each become \r\n.
std::string EscapeBreaks(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += "\\r\\n";
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

bool TLanguageDocument::Load(const std::string &path, std::string &error)
{
    std::string text;
    switch (ReadWholeFile(path, text)) {
    case ReadResult::Missing: error = FillIn(GetLngTextLines("LngEd_FileMissing"), {path}); return false;
    case ReadResult::Unreadable: error = FillIn(GetLngTextLines("LngEd_FileUnreadable"), {path}); return false;
    case ReadResult::Ok: break;
    }
    return LoadText(text, error);
}

// The header test comes before any member is changed, so a refused text leaves the open document
// as it was.
bool TLanguageDocument::LoadText(std::string_view text, std::string &error)
{
    const LngLines file = SplitLngFile(text);
    if (file.lines.empty() || SplitCsvLine(file.Line(0)).size() < 3) {
        error = GetLngText("LngEd_NoHeader");
        return false;
    }
    FHeaderLine = std::string(file.Line(0));
    FHeader = SplitCsvLine(FHeaderLine);
    FRows.clear();
    FLineRows.clear();
    // Lines "a", "" and "b" after the header give FLineRows {0, -1, 1}; a later DeleteRow(0) makes
    // that {-1, 0}.
    for (size_t i = 1; i < file.lines.size(); ++i) {
        const std::string_view line = file.Line(i);
        if (Trim(line).empty()) {
            FLineRows.push_back(-1);
            continue;
        }
        FLineRows.push_back(int(FRows.size()));
        FRows.push_back({std::string(line), {}, false});
    }
    FLoadedChecksum = CheckLngChecksum(file);
    FModified = false;
    return true;
}

// Raw is not updated once a row is edited, so Fields is what counts from then on.
std::vector<std::string> TLanguageDocument::FieldsOf(const TRow &r) const
{
    return r.Edited ? r.Fields : SplitCsvLine(r.Raw);
}

std::string TLanguageDocument::Cell(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0)
        return "";
    const std::vector<std::string> f = FieldsOf(FRows[size_t(row)]);
    return size_t(column) < f.size() ? f[size_t(column)] : "";
}

void TLanguageDocument::SetCell(int row, int column, std::string_view text)
{
    if (row < 0 || row >= RowCount() || column < 0)
        return;
    TRow &r = FRows[size_t(row)];
    // Escaped before the comparison, so that stored form meets stored form. An unchanged cell then
    // neither marks the document modified nor makes the row lose its original bytes.
    const std::string value = EscapeBreaks(text);
    if (Cell(row, column) == value)
        return;
    if (!r.Edited) {
        r.Fields = SplitCsvLine(r.Raw);
        r.Edited = true;
    }
    if (r.Fields.size() <= size_t(column))
        r.Fields.resize(size_t(column) + 1);
    r.Fields[size_t(column)] = value;
    FModified = true;
}

// The new row is as wide as the header. Its key is empty, so CheckKeys fails until one is entered.
int TLanguageDocument::AddRow()
{
    FLineRows.push_back(int(FRows.size()));
    FRows.push_back({"", std::vector<std::string>(std::max<size_t>(FHeader.size(), 3)), true});
    FModified = true;
    return RowCount() - 1;
}

void TLanguageDocument::DeleteRow(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    FRows.erase(FRows.begin() + row);
    // Each row index stands exactly once in FLineRows, so the search finds it. The rows behind
    // move down by one, and the loop lowers their indices to match.
    FLineRows.erase(std::find(FLineRows.begin(), FLineRows.end(), row));
    for (int &r : FLineRows)
        if (r > row)
            --r;
    FModified = true;
}

int TLanguageDocument::FindNext(std::string_view text, int from) const
{
    if (text.empty() || FRows.empty())
        return -1;
    const std::string needle = Lower(text);
    const int n = RowCount();
    // The remainder of a negative number is negative in C++, hence the second step: from -1 with 5
    // rows gives 4. The start row itself is searched first, so continuing after a hit means
    // passing the hit plus one.
    const int start = ((from % n) + n) % n;
    for (int k = 0; k < n; ++k) {
        const int row = (start + k) % n;
        for (const std::string &f : FieldsOf(FRows[size_t(row)]))
            if (Lower(f).find(needle) != std::string::npos)
                return row;
    }
    return -1;
}

bool TLanguageDocument::CheckKeys(int &badRow, std::string &key) const
{
    std::set<std::string, std::less<>> seen;
    for (int row = 0; row < RowCount(); ++row) {
        // On failure `key` keeps the offending text; of two equal keys the later row is reported.
        key = Cell(row, 0);
        if (key.empty() || !seen.insert(key).second) {
            badRow = row;
            return false;
        }
    }
    badRow = -1;
    key.clear();
    return true;
}

std::string TLanguageDocument::FileText() const
{
    std::vector<std::string> lines{FHeaderLine};
    for (int r : FLineRows) {
        if (r < 0) {
            lines.emplace_back();
            continue;
        }
        const TRow &row = FRows[size_t(r)];
        if (!row.Edited) {
            lines.push_back(row.Raw);
            continue;
        }
        // A blank line is no row: a row of one emptied field is written quoted.
        const std::string line = JoinCsvLine(row.Fields);
        lines.push_back(Trim(line).empty() ? "\"" + line + "\"" : line);
    }
    return BuildLngFile(lines);
}

bool TLanguageDocument::Save(const std::string &path, std::string &error)
{
    // errno must be read before another call can overwrite it. A failed write leaves the document
    // marked as modified.
    if (!WriteFileAtomic(path, FileText())) {
        error = SystemErrorText(errno);
        return false;
    }
    FModified = false;
    return true;
}
