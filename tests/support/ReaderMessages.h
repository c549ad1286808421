#pragma once
// The project reader's messages as the user sees them in the current language: the
// place (file and line) and one message's text with its places filled.
#include "SrcBA/LanguageTable.h" // declarations only; the tests that use it link sonitus_core

#include <initializer_list>
#include <string>
#include <string_view>

inline std::string ReaderText(std::string_view key, std::initializer_list<std::string_view> values = {})
{
    return FillIn(GetLngTextLines(key), values);
}

inline std::string ReaderNote(std::string_view file, int line, std::string_view key,
                              std::initializer_list<std::string_view> values = {})
{
    return ReaderText("READ_Place", {file, std::to_string(line)}) + "\r\n" + ReaderText(key, values);
}

// The place of a note up to its line number, for notes whose line a test does not fix.
inline std::string ReaderPlaceStart(std::string_view file)
{
    const std::string place = ReaderText("READ_Place", {file, "\x01"});
    return place.substr(0, place.find('\x01'));
}

// A message's text up to its first place, that place holding `start`: for a quoted
// file text of which a test knows the beginning.
inline std::string ReaderTextStart(std::string_view key, std::string_view start)
{
    const std::string text = ReaderText(key, {"\x01"});
    return text.substr(0, text.find('\x01')) + std::string(start);
}

// How the reader's messages name an element's row: by its description. `rows` is a
// data-item table (kept generic: the support library does not link the core).
template <class Rows> std::string FieldNameIn(const Rows &rows, std::string_view key)
{
    for (const auto &row : rows)
        if (std::string_view(row.Key) == key)
            return row.Description();
    return "#no row " + std::string(key);
}

// The messages name keys and values only in a loaded table: the build's own.
inline bool LoadTheBuildsLanguageTable()
{
    return LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng") == LngLoadStatus::Ok;
}
