#include "SrcBA/LanguageTable.h"

#include "platform/base/Files.h"
#include "platform/base/LngCodec.h"
#include "platform/base/Paths.h"
#include "platform/base/TextUtil.h"

#include <algorithm>

int LanguageIndex = 1;

namespace {

constexpr std::size_t kDefaultColumn = 2;
constexpr std::size_t kMaxFileSize = std::size_t(1) << 30;  // fields are addressed with 32 bits
constexpr std::string_view kEscapedLineBreak = "\\r\\n";

TLanguageTable &GlobalTable()
{
    static TLanguageTable table;
    return table;
}

bool IsHeader(const std::vector<std::string> &f)
{
    return f.size() > kDefaultColumn && f[1] == "Comment" && f[2] == "Default";
}

} // namespace

LngLoadStatus TLanguageTable::Parse(std::string_view fileText)
{
    LngLines file = SplitLngFile(fileText);
    switch (CheckLngChecksum(file)) {
    case LngChecksum::Missing:
        return LngLoadStatus::NoChecksumRow;
    case LngChecksum::Wrong:
        return LngLoadStatus::WrongChecksum;
    case LngChecksum::Valid:
    case LngChecksum::Disabled:
        break;
    }
    if (file.lines.empty())
        return LngLoadStatus::NoHeader;
    // Keep the content lines as one text (converted when it is not UTF-8).
    const char *base = file.lines.front().data();
    const std::size_t end = static_cast<std::size_t>(file.lines.back().data() + file.lines.back().size() - base);
    std::string_view content(base, end);
    std::vector<std::size_t> starts, lengths;
    if (IsValidUtf8(content)) {
        text_ = content;
        for (std::string_view l : file.lines) {
            starts.push_back(static_cast<std::size_t>(l.data() - base));
            lengths.push_back(l.size());
        }
    } else {
        text_ = LegacyToUtf8(content);
        for (std::string_view l : SplitLines(text_)) {
            starts.push_back(static_cast<std::size_t>(l.data() - text_.data()));
            lengths.push_back(l.size());
        }
    }
    header_ = SplitCsvLine(std::string_view(text_).substr(starts.front(), lengths.front()));
    if (!IsHeader(header_))
        return LngLoadStatus::NoHeader;
    unquoted_.clear();
    fields_.clear();
    rows_.clear();
    fields_.reserve(starts.size() * header_.size());
    rows_.reserve(starts.size());
    for (std::size_t i = 1; i < starts.size(); ++i)
        if (lengths[i] > 0)
            AddRow(starts[i], lengths[i]);
    BuildIndex();
    return LngLoadStatus::Ok;
}

// Splits one line into fields without copying, except quoted fields with "".
void TLanguageTable::AddRow(std::size_t offset, std::size_t length)
{
    const std::string_view line(text_.data() + offset, length);
    RowRef row{static_cast<std::uint32_t>(fields_.size()), 0};
    std::size_t i = 0;
    for (;;) {
        std::size_t comma;
        if (i < length && line[i] == '"') {
            std::size_t close = line.find('"', i + 1);
            while (close != std::string_view::npos && close + 1 < length && line[close + 1] == '"')
                close = line.find('"', close + 2);
            comma = std::min(line.find(',', close == std::string_view::npos ? length : close), length);
            std::string_view inner = line.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
            if (close != std::string_view::npos && close + 1 == comma && inner.find('"') == std::string_view::npos) {
                fields_.push_back({static_cast<std::uint32_t>(offset + i + 1), static_cast<std::uint32_t>(inner.size()), false});
            } else {
                std::vector<std::string> one = SplitCsvLine(line.substr(i, comma - i));
                fields_.push_back({static_cast<std::uint32_t>(unquoted_.size()), static_cast<std::uint32_t>(one[0].size()), true});
                unquoted_ += one[0];
            }
        } else {
            comma = std::min(line.find(',', i), length);
            fields_.push_back({static_cast<std::uint32_t>(offset + i), static_cast<std::uint32_t>(comma - i), false});
        }
        ++row.fieldCount;
        if (comma >= length)
            break;
        i = comma + 1;
    }
    rows_.push_back(row);
}

void TLanguageTable::BuildIndex()
{
    std::size_t capacity = 16;
    while (capacity < rows_.size() * 2)
        capacity *= 2;
    slots_.assign(capacity, 0);
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        std::string_view key = FieldOf(r, 0);
        std::size_t slot = std::hash<std::string_view>{}(key) & (capacity - 1);
        for (;; slot = (slot + 1) & (capacity - 1)) {
            if (slots_[slot] == 0) {
                slots_[slot] = static_cast<std::uint32_t>(r + 1);
                break;
            }
            if (FieldOf(slots_[slot] - 1, 0) == key)
                break;  // the first of two equal keys stays
        }
    }
}

std::string_view TLanguageTable::View(const FieldRef &f) const
{
    return std::string_view(f.unquoted ? unquoted_ : text_).substr(f.offset, f.length);
}

std::string_view TLanguageTable::FieldOf(std::size_t row, std::size_t column) const
{
    const RowRef &r = rows_[row];
    return column < r.fieldCount ? View(fields_[r.firstField + column]) : std::string_view();
}

int TLanguageTable::RowOf(std::string_view key) const
{
    if (slots_.empty())
        return -1;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = std::hash<std::string_view>{}(key) & mask;; slot = (slot + 1) & mask) {
        std::uint32_t r = slots_[slot];
        if (r == 0)
            return -1;
        if (FieldOf(r - 1, 0) == key)
            return static_cast<int>(r - 1);
    }
}

std::string_view TLanguageTable::Field(std::string_view key, std::size_t column) const
{
    int row = RowOf(key);
    return row < 0 ? std::string_view() : FieldOf(static_cast<std::size_t>(row), column);
}

std::string_view TLanguageTable::Find(std::string_view key, int languageIndex) const
{
    int row = RowOf(key);
    if (row < 0)
        return {};
    std::size_t column = languageIndex > 0 ? static_cast<std::size_t>(languageIndex) + kDefaultColumn : kDefaultColumn;
    if (column >= rows_[static_cast<std::size_t>(row)].fieldCount)
        column = kDefaultColumn;
    return FieldOf(static_cast<std::size_t>(row), column);
}

std::vector<std::string> TLanguageTable::Keys() const
{
    std::vector<std::string> keys;
    keys.reserve(rows_.size());
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        std::string_view key = FieldOf(r, 0);
        if (RowOf(key) == static_cast<int>(r))
            keys.emplace_back(key);
    }
    return keys;
}

std::string LanguageFilePath() { return ProgramFile("Language.lng"); }

LngLoadStatus LoadLanguageFile(const std::string &path)
{
    std::string text;
    switch (ReadWholeFile(path, text)) {
    case ReadResult::Missing:
        return LngLoadStatus::Missing;
    case ReadResult::Unreadable:
        return LngLoadStatus::Unreadable;
    case ReadResult::Ok:
        break;
    }
    if (text.size() > kMaxFileSize)
        return LngLoadStatus::Unreadable;
    TLanguageTable table;
    LngLoadStatus status = table.Parse(text);
    if (status == LngLoadStatus::Ok)
        GlobalTable() = std::move(table);
    return status;
}

const TLanguageTable &LanguageTable() { return GlobalTable(); }

std::string LngLoadErrorText(LngLoadStatus status, const std::string &path)
{
    struct Text { LngLoadStatus status; const char *english, *german; };
    static const Text kTexts[] = {
        {LngLoadStatus::Missing, "The language file is missing:", "Die Sprachdatei fehlt:"},
        {LngLoadStatus::Unreadable, "The language file cannot be read:", "Die Sprachdatei kann nicht gelesen werden:"},
        {LngLoadStatus::NoHeader, "The language file has no valid header row:", "Die Sprachdatei hat keine gültige Kopfzeile:"},
        {LngLoadStatus::NoChecksumRow, "The language file has no checksum row:", "Die Sprachdatei hat keine Prüfsummenzeile:"},
        {LngLoadStatus::WrongChecksum, "The language file is damaged (wrong checksum):",
         "Die Sprachdatei ist beschädigt (falsche Prüfsumme):"},
    };
    for (const Text &t : kTexts)
        if (t.status == status)
            return std::string(t.english) + "\n" + path + "\n\n" + t.german + "\n" + path;
    return {};
}

std::string GetLngText(std::string_view key)
{
    std::string_view text = GlobalTable().Find(key, LanguageIndex);
    return text.empty() ? "#" + std::string(key) : std::string(text);
}

std::string GetLngTextLines(std::string_view key) { return ReplaceAll(GetLngText(key), kEscapedLineBreak, "\r\n"); }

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
