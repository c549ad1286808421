#include "SrcBA/LanguageTable.h"

#include "platform/base/Files.h"
#include "platform/base/LngCodec.h"
#include "platform/base/Paths.h"
#include "platform/base/TextUtil.h"

int LanguageIndex = 1;

namespace {

constexpr std::size_t kDefaultColumn = 2;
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
    bool utf8 = IsValidUtf8(fileText);
    auto fields = [utf8](std::string_view line) { return SplitCsvLine(utf8 ? std::string(line) : LegacyToUtf8(line)); };
    std::vector<std::string> header = fields(file.lines.front());
    if (!IsHeader(header))
        return LngLoadStatus::NoHeader;
    header_ = std::move(header);
    rows_.clear();
    index_.clear();
    rows_.reserve(file.lines.size());
    index_.reserve(file.lines.size());
    for (std::size_t i = 1; i < file.lines.size(); ++i) {
        if (file.lines[i].empty())
            continue;
        std::vector<std::string> row = utf8 ? SplitCsvLine(file.lines[i]) : fields(file.lines[i]);
        if (index_.find(row[0]) != index_.end())
            continue;
        index_.emplace(row[0], rows_.size());
        rows_.push_back(std::move(row));
    }
    return LngLoadStatus::Ok;
}

const std::vector<std::string> *TLanguageTable::Row(std::string_view key) const
{
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &rows_[it->second];
}

const std::string *TLanguageTable::Find(std::string_view key, int languageIndex) const
{
    const std::vector<std::string> *row = Row(key);
    if (!row)
        return nullptr;
    std::size_t column = languageIndex > 0 ? static_cast<std::size_t>(languageIndex) + kDefaultColumn : kDefaultColumn;
    if (column >= row->size())
        column = kDefaultColumn;
    if (column >= row->size() || (*row)[column].empty())
        return nullptr;
    return &(*row)[column];
}

std::vector<std::string> TLanguageTable::Keys() const
{
    std::vector<std::string> keys;
    keys.reserve(rows_.size());
    for (const auto &r : rows_)
        keys.push_back(r[0]);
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
    const std::string *text = GlobalTable().Find(key, LanguageIndex);
    return text ? *text : "#" + std::string(key);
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
