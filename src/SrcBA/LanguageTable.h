#pragma once
// The language table: every visible text is looked up by key in "Language.lng"
// (format in platform/base/LngCodec.h). Row: key, comment, Default, then one
// column per language; a key's text is in column LanguageIndex + 2.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The current language: 1 German (Germany), 2 German (Switzerland), 3 French;
// 0 and below read the Default column (German texts for Germany).
extern int LanguageIndex;

// The toolkit's language and country of a language index ("de_DE", "de_CH" or "fr_FR").
const char *ToolkitLanguageCode(int languageIndex);

enum class LngLoadStatus { Ok, Missing, Unreadable, Empty, NoHeader, NoChecksumRow, WrongChecksum };

class TLanguageTable {
public:
    // Checks the checksum row and the header, then takes the rows. Keys are
    // exact (case and blanks count); the first of two equal keys wins.
    LngLoadStatus Parse(std::string_view fileText);

    // The text of the key for a language index; empty when the key is missing
    // or its text is empty. A row too short for the language gives its Default text.
    std::string_view Find(std::string_view key, int languageIndex) const;

    bool HasKey(std::string_view key) const { return RowOf(key) >= 0; }
    // One field of the key's row (0 key, 1 comment, 2 Default, 3.. languages);
    // empty when the key or the field is missing.
    std::string_view Field(std::string_view key, std::size_t column) const;
    std::size_t KeyCount() const { return rows_.size(); }
    std::vector<std::string> Keys() const;
    const std::vector<std::string> &Header() const { return header_; }

private:
    // The file's lines are kept as one text; a row is split into fields when it
    // is read. Rows with doubled quotes are unquoted once at loading.
    struct RowRef {
        std::uint32_t offset;
        std::uint32_t length;
        std::int32_t quoted;     // index into quoted_, -1 for a row read in place
        std::uint32_t keyOffset; // the key in text_, for rows read in place
        std::uint32_t keyLength;
    };
    std::string text_;
    std::vector<std::string> header_;
    std::vector<RowRef> rows_;
    std::vector<std::vector<std::string>> quoted_;
    std::vector<std::uint32_t> slots_; // open addressing: row + 1, 0 = free

    bool FieldOf(std::size_t row, std::size_t column, std::string_view &field) const;
    std::string_view KeyOf(std::size_t row) const;
    int RowOf(std::string_view key) const;
    void BuildIndex();
};

// "Language.lng" in the program folder (found case-insensitively).
std::string LanguageFilePath();

// Loads and checks the file; the table in use changes only when the file is valid.
LngLoadStatus LoadLanguageFile(const std::string &path);
const TLanguageTable &LanguageTable();
// How many language files were taken into use so far: the texts of GetLngText change
// with each, without any other setting changing.
unsigned LanguageFileLoads();

// The error for a file that cannot be used, in the language of the index (as the
// settings name it): the program carries these texts itself, since no language
// table exists to say it.
std::string LngLoadErrorText(LngLoadStatus status, const std::string &path, int languageIndex);

// The key's text in the current language, or "#" + key when the key is missing
// or its text is empty. Never fails.
std::string GetLngText(std::string_view key);
// Marks a literal as a language key, so that the key test finds it in tables.
constexpr const char *LngKey(const char *key) { return key; }

// GetLngText with every escaped line break (the four characters \r\n) turned
// into CR LF.
std::string GetLngTextLines(std::string_view key);

// A language text with its places "%1" to "%9" filled by values[0] to values[8]
// (a value is never searched again for places).
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values);
// The same appended to `out`.
void AppendFilledIn(std::string &out, std::string_view text, std::initializer_list<std::string_view> values);

// Empties `lines`, then splits the text at every four-character \r\n; the last
// piece is kept even when empty; a text without the sequence gives one line.
void SplitEscapedLines(std::string_view text, std::vector<std::string> &lines);
