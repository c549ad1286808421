/*
 * Loads the language file into a table and looks up texts by key for the current language. Parse
 * checks the file, keeps its text in one block and records rows as offsets into it, then builds a
 * hash index over the keys; lookups go from key to row to column and return views into the table.
 * One global table serves the free functions, and only a successful load replaces it, which makes
 * views taken earlier invalid. The remaining helpers fill values into texts and split them at the
 * escaped line breaks.
 */
#include "SrcBA/LanguageTable.h"

#include "platform/base/Files.h"
#include "platform/base/LngCodec.h"
#include "platform/base/LngHeader.h"
#include "platform/base/Paths.h"
#include "platform/base/TextUtil.h"

#include <algorithm>
#include <cstring>

// Read at each lookup by GetLngText and GetLngTextLines, so a change takes effect with the next
// text fetched.
int LanguageIndex = 1;

const char *ToolkitLanguageCode(int languageIndex)
{
    switch (languageIndex) {
    case 2: return "de_CH";
    case 3: return "fr_FR";
    default: return "de_DE";
    }
}

namespace {

constexpr std::size_t kDefaultColumn = kLngDefaultColumn;
constexpr std::size_t kMaxFileSize = std::size_t(1) << 30; // fields are addressed with 32 bits
constexpr std::string_view kEscapedLineBreak = "\\r\\n";

// Built on the first call. Until a file is loaded it has no index, and lookups find nothing.
TLanguageTable &GlobalTable()
{
    static TLanguageTable table;
    return table;
}

// Counts successful loads only; a changed count means the global table has been replaced.
unsigned Loads = 0;

} // namespace

// Meant for a fresh table: a file refused for its header row has already overwritten header_,
// while the rows are still the former ones.
LngLoadStatus TLanguageTable::Parse(std::string_view fileText)
{
    if (Trim(WithoutByteOrderMarks(fileText)).empty())
        return LngLoadStatus::Empty;
    LngLines file = SplitLngFile(fileText);
    switch (CheckLngChecksum(file)) {
    case LngChecksum::Missing: return LngLoadStatus::NoChecksumRow;
    case LngChecksum::Wrong: return LngLoadStatus::WrongChecksum;
    case LngChecksum::Valid:
    case LngChecksum::Disabled: break;
    }
    if (file.lines.empty())
        return LngLoadStatus::NoHeader;
    if (!IsValidUtf8(file.text)) {
        // Edited with an 8-bit editor: the checksum was over these bytes; the texts become UTF-8.
        std::string converted;
        // Conversion can change a line's length, so each reference is rewritten to the place of
        // the line in the new text. The line breaks between them are not copied; the references
        // alone separate the lines.
        for (LngLines::Ref &ref : file.lines) {
            std::string line = LegacyToUtf8(std::string_view(file.text).substr(ref.offset, ref.length));
            ref = {static_cast<std::uint32_t>(converted.size()), static_cast<std::uint32_t>(line.size())};
            converted += line;
        }
        file.text = std::move(converted);
    }
    header_ = SplitCsvLine(file.Line(0));
    if (!IsLngHeaderRow(header_))
        return LngLoadStatus::NoHeader;
    // The text must be in its final place before views into it are taken below. Rows store offsets
    // rather than pointers, so they stay right when the whole table is moved.
    text_ = std::move(file.text);
    rows_.clear();
    quoted_.clear();
    rows_.reserve(file.lines.size());
    for (std::size_t i = 1; i < file.lines.size(); ++i) {
        const LngLines::Ref &ref = file.lines[i];
        if (ref.length == 0)
            continue;
        std::string_view line(text_.data() + ref.offset, ref.length);
        std::int32_t quoted = -1;
        // A view into the text cannot show a doubled quote as a single one, so such a line is
        // split into strings of its own and the row keeps their index; -1 means the row is read
        // from the text.
        if (line.find("\"\"") != std::string_view::npos) { // doubled quotes: unquote once
            quoted = static_cast<std::int32_t>(quoted_.size());
            quoted_.push_back(SplitCsvLine(line));
        }
        rows_.push_back({ref.offset, ref.length, quoted, 0, 0});
        if (quoted < 0) {
            std::string_view key;
            // Column 0 exists in any line, so this call succeeds and the key points into text_.
            // Storing its place saves KeyOf from scanning the line at each probe.
            FieldOf(rows_.size() - 1, 0, key);
            rows_.back().keyOffset = static_cast<std::uint32_t>(key.data() - text_.data());
            rows_.back().keyLength = static_cast<std::uint32_t>(key.size());
        }
    }
    BuildIndex();
    return LngLoadStatus::Ok;
}

std::string_view TLanguageTable::KeyOf(std::size_t row) const
{
    const RowRef &r = rows_[row];
    if (r.quoted >= 0)
        return quoted_[static_cast<std::size_t>(r.quoted)][0];
    return std::string_view(text_.data() + r.keyOffset, r.keyLength);
}

// Returns false only when the row has too few columns; an empty field is still found. In a,"b,c",d
// column 1 is b,c because the search for the comma starts after the closing quote. A quote that is
// not closed runs to the end of the line.
bool TLanguageTable::FieldOf(std::size_t row, std::size_t column, std::string_view &field) const
{
    const RowRef &r = rows_[row];
    if (r.quoted >= 0) {
        const std::vector<std::string> &f = quoted_[static_cast<std::size_t>(r.quoted)];
        if (column >= f.size())
            return false;
        field = f[column];
        return true;
    }
    const char *p = text_.data() + r.offset;
    const char *end = p + r.length;
    auto find = [&end](const char *from, char c) {
        return static_cast<const char *>(std::memchr(from, c, static_cast<std::size_t>(end - from)));
    };
    for (std::size_t c = 0;; ++c) {
        const char *start = p, *stop, *comma;
        if (p < end && *p == '"') {
            const char *close = find(p + 1, '"');
            start = p + 1;
            stop = close ? close : end;
            comma = close ? find(close + 1, ',') : nullptr;
        } else {
            comma = find(p, ',');
            stop = comma ? comma : end;
        }
        if (c == column) {
            field = std::string_view(start, static_cast<std::size_t>(stop - start));
            return true;
        }
        if (!comma)
            return false;
        p = comma + 1;
    }
}

// Open addressing with linear probing. The capacity is a power of two, so the mask replaces a
// division, and at least twice the row count: 8 rows give 16 slots, 9 give 32. Slots hold the row
// plus one, as 0 marks a free slot.
void TLanguageTable::BuildIndex()
{
    std::size_t capacity = 16;
    while (capacity < rows_.size() * 2)
        capacity *= 2;
    slots_.assign(capacity, 0);
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        std::string_view key = KeyOf(r);
        std::size_t slot = std::hash<std::string_view>{}(key) & (capacity - 1);
        for (;; slot = (slot + 1) & (capacity - 1)) {
            if (slots_[slot] == 0) {
                slots_[slot] = static_cast<std::uint32_t>(r + 1);
                break;
            }
            if (KeyOf(slots_[slot] - 1) == key)
                break; // the first of two equal keys stays
        }
    }
}

int TLanguageTable::RowOf(std::string_view key) const
{
    if (slots_.empty())
        return -1;
    const std::size_t mask = slots_.size() - 1;
    // Ends because at least half of the slots are free. The hash and the step must match those in
    // BuildIndex, or stored keys would be missed.
    for (std::size_t slot = std::hash<std::string_view>{}(key)&mask;; slot = (slot + 1) & mask) {
        std::uint32_t r = slots_[slot];
        if (r == 0)
            return -1;
        if (KeyOf(r - 1) == key)
            return static_cast<int>(r - 1);
    }
}

// An unknown key and a missing column both give an empty view, the same as an empty field.
std::string_view TLanguageTable::Field(std::string_view key, std::size_t column) const
{
    int row = RowOf(key);
    std::string_view field;
    if (row >= 0)
        FieldOf(static_cast<std::size_t>(row), column, field);
    return field;
}

std::string_view TLanguageTable::Find(std::string_view key, int languageIndex) const
{
    int row = RowOf(key);
    if (row < 0)
        return {};
    // Language 3 is three columns to the right of the default one. The default is used only when
    // the row is too short for that column; a column that is present but empty is returned empty.
    std::size_t column = languageIndex > 0 ? static_cast<std::size_t>(languageIndex) + kDefaultColumn : kDefaultColumn;
    std::string_view text;
    if (!FieldOf(static_cast<std::size_t>(row), column, text))
        FieldOf(static_cast<std::size_t>(row), kDefaultColumn, text);
    return text;
}

std::vector<std::string> TLanguageTable::Keys() const
{
    std::vector<std::string> keys;
    keys.reserve(rows_.size());
    // A repeated key is indexed under its first row only, so this test lists it once, in file
    // order.
    for (std::size_t r = 0; r < rows_.size(); ++r)
        if (RowOf(KeyOf(r)) == static_cast<int>(r))
            keys.emplace_back(KeyOf(r));
    return keys;
}

std::string LanguageFilePath() { return ProgramFile("Language.lng"); }

LngLoadStatus LoadLanguageFile(const std::string &path)
{
    std::string text;
    switch (ReadWholeFile(path, text)) {
    case ReadResult::Missing: return LngLoadStatus::Missing;
    case ReadResult::Unreadable: return LngLoadStatus::Unreadable;
    case ReadResult::Ok: break;
    }
    // Has to come before Parse, which narrows offsets and lengths to 32 bits.
    if (text.size() > kMaxFileSize)
        return LngLoadStatus::Unreadable;
    // Parsed into a table of its own, so a file that fails leaves the texts in use untouched.
    TLanguageTable table;
    LngLoadStatus status = table.Parse(text);
    if (status == LngLoadStatus::Ok) {
        GlobalTable() = std::move(table);
        ++Loads;
    }
    return status;
}

const TLanguageTable &LanguageTable() { return GlobalTable(); }

unsigned LanguageFileLoads() { return Loads; }

// The messages are built in because they are needed when the language file cannot supply any. A
// status without an entry, such as Ok, gives an empty text.
std::string LngLoadErrorText(LngLoadStatus status, const std::string &path, int languageIndex)
{
    struct Text {
        LngLoadStatus status;
        const char *german, *swiss, *french;
    };
    static const Text kTexts[] = {
        {LngLoadStatus::Missing,
         "Die Sprachdatei fehlt:", "Die Sprachdatei fehlt:", "Le fichier de langues est introuvable :"},
        {LngLoadStatus::Unreadable, "Die Sprachdatei kann nicht gelesen werden:",
         "Die Sprachdatei kann nicht gelesen werden:", "Le fichier de langues ne peut pas être lu :"},
        {LngLoadStatus::Empty,
         "Die Sprachdatei ist leer:", "Die Sprachdatei ist leer:", "Le fichier de langues est vide :"},
        {LngLoadStatus::NoHeader, "Die Sprachdatei hat keine gültige Kopfzeile:",
         "Die Sprachdatei hat keine gültige Kopfzeile:", "Le fichier de langues n'a pas de ligne d'en-tête valable :"},
        {LngLoadStatus::NoChecksumRow, "Die Sprachdatei hat keine Prüfsummenzeile:",
         "Die Sprachdatei hat keine Prüfsummenzeile:", "Le fichier de langues n'a pas de ligne de somme de contrôle :"},
        {LngLoadStatus::WrongChecksum,
         "Die Sprachdatei ist beschädigt (falsche Prüfsumme):", "Die Sprachdatei ist beschädigt (falsche Prüfsumme):",
         "Le fichier de langues est endommagé (somme de contrôle erronée) :"},
    };
    for (const Text &t : kTexts)
        if (t.status == status)
            return std::string(languageIndex == 3 ? t.french : languageIndex == 2 ? t.swiss : t.german) + "\n" + path;
    return {};
}

// A missing or empty text shows as "#" and the key, so the gap is visible on screen.
std::string GetLngText(std::string_view key)
{
    std::string_view text = GlobalTable().Find(key, LanguageIndex);
    return text.empty() ? "#" + std::string(key) : std::string(text);
}

std::string GetLngTextLines(std::string_view key)
{
    const std::string_view text = GlobalTable().Find(key, LanguageIndex);
    return text.empty() ? ReplaceAll("#" + std::string(key), kEscapedLineBreak, "\r\n")
                        : ReplaceAll(text, kEscapedLineBreak, "\r\n");
}

// Replaces %1, %2 and so on by the values in order. Inserted values are not searched again, so a
// path containing "%1" stays intact. `text` must not point into `out`, which may be reallocated.
void AppendFilledIn(std::string &out, std::string_view text, std::initializer_list<std::string_view> values)
{
    out.reserve(out.size() + text.size());
    for (;;) {
        const size_t mark = text.find('%');
        if (mark == std::string_view::npos || mark + 1 == text.size())
            break;
        const size_t place = size_t(text[mark + 1] - '1');
        // A character below '1' would wrap to a huge index, so it is tested as well. A mark
        // without a value stays as written: with two values "%3" remains "%3".
        if (text[mark + 1] >= '1' && place < values.size()) {
            out += text.substr(0, mark);
            out += values.begin()[place];
            text.remove_prefix(mark + 2);
        } else {
            // Only the percent sign is consumed, so the next character can start a mark of its
            // own: "%%1" becomes "%" followed by the first value.
            out += text.substr(0, mark + 1);
            text.remove_prefix(mark + 1);
        }
    }
    out += text;
}

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values)
{
    std::string out;
    AppendFilledIn(out, text, values);
    return out;
}

// Gives at least one line: an empty text yields one empty line, and a break at the end adds an
// empty last line. `text` must not point into `lines`, which is cleared first.
void SplitEscapedLines(std::string_view text, std::vector<std::string> &lines)
{
    lines.clear();
    for (;;) {
        std::size_t hit = text.find(kEscapedLineBreak);
        if (hit == std::string_view::npos)
            break;
        lines.emplace_back(text.substr(0, hit));
        text.remove_prefix(hit + kEscapedLineBreak.size());
    }
    lines.emplace_back(text);
}
