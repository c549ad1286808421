#pragma once
// The language editor's document: "Language.lng" as a table of rows that can be
// edited, searched and saved with a fresh checksum row. Lines the user does not
// touch are written back byte for byte; empty lines stay where they were.
// Format and checksum: platform/base/LngCodec.h.
#include "platform/base/LngCodec.h"

#include <string>
#include <string_view>
#include <vector>

class TLanguageDocument {
public:
    // False with `error` set, in the user's language, when the file is missing,
    // unreadable or has no header. A wrong or missing checksum still opens (saving
    // writes a new one).
    bool Load(const std::string &path, std::string &error);
    bool LoadText(std::string_view text, std::string &error);

    const std::vector<std::string> &Header() const { return FHeader; }
    int ColumnCount() const { return int(FHeader.size()); }
    int RowCount() const { return int(FRows.size()); }
    // Column 0 key, 1 comment, 2 Default, 3.. languages; "" beyond a short row.
    std::string Cell(int row, int column) const;
    // A real line break becomes the escape \r\n (four characters), as the file stores it.
    void SetCell(int row, int column, std::string_view text);
    int AddRow(); // an empty row at the end; its index
    void DeleteRow(int row);
    bool Modified() const { return FModified; }
    LngChecksum LoadedChecksum() const { return FLoadedChecksum; }

    // The first row from `from` on (wrapping round) whose key or any text contains
    // `text`, letters compared without case; -1 when none or the text is empty.
    int FindNext(std::string_view text, int from) const;

    // Saving needs every key non-empty and unique: false with the first bad row.
    bool CheckKeys(int &badRow, std::string &key) const;
    // The whole file: header, rows, checksum row; CR LF line ends.
    std::string FileText() const;
    // Writes atomically; clears Modified on success, else `error` says why in the
    // user's language.
    bool Save(const std::string &path, std::string &error);

private:
    struct TRow {
        std::string Raw;                 // the line as read (written back while untouched)
        std::vector<std::string> Fields; // filled when the row is first edited
        bool Edited = false;
    };
    // Each content line after the header: a row (index into FRows) or an empty line (-1).
    std::vector<int> FLineRows;
    std::vector<TRow> FRows;
    std::string FHeaderLine;
    std::vector<std::string> FHeader;
    LngChecksum FLoadedChecksum = LngChecksum::Missing;
    bool FModified = false;

    std::vector<std::string> FieldsOf(const TRow &r) const;
};
