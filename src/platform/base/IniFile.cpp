/*
 * Keeps an INI file as its plain list of lines and scans that list for every lookup, so comments,
 * blank lines and unknown text survive a load, a change and a save. Load and Parse fill the list;
 * Get and Write find the section header first, then the key between it and the next header.
 * Nothing reaches the disk until Save.
 */
#include "platform/base/IniFile.h"

#include "platform/base/Files.h"
#include "platform/base/TextUtil.h"

namespace {

bool IsSectionLine(std::string_view trimmed)
{
    return trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']';
}

bool IsComment(std::string_view trimmed)
{
    return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

} // namespace

// Line breaks become spaces first, as one inside a value would split the entry in two on the next
// parse. Decoding strips one pair of quotes, so a value that has its own pair gets another: "a" is
// stored as ""a"" and comes back as "a".
std::string IniEncodeValue(std::string_view value)
{
    std::string v(value);
    for (char &c : v)
        if (c == '\r' || c == '\n')
            c = ' ';
    bool outerBlank = !v.empty() && (IsBlank(v.front()) || IsBlank(v.back()));
    bool outerQuotes = v.size() >= 2 && v.front() == '"' && v.back() == '"';
    bool loneQuote = v.size() == 1 && v == "\"";
    return outerBlank || outerQuotes || loneQuote ? "\"" + v + "\"" : v;
}

std::string IniDecodeValue(std::string_view stored)
{
    std::string_view v = Trim(stored);
    // The length check keeps a lone quote, both first and last character, from being cut as a
    // pair.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

IniFile::LoadResult IniFile::Load(const std::string &path)
{
    std::string text;
    // Cleared before the read, so an unreadable file leaves no lines either.
    lines_.clear();
    switch (ReadWholeFile(path, text)) {
    case ReadResult::Missing: return LoadResult::Missing;
    case ReadResult::Unreadable: return LoadResult::Unreadable;
    case ReadResult::Ok: break;
    }
    Parse(text);
    return LoadResult::Ok;
}

void IniFile::Parse(std::string_view text)
{
    lines_.clear();
    for (std::string_view line : SplitLines(WithoutByteOrderMarks(text)))
        lines_.emplace_back(line);
}

std::string IniFile::Text() const
{
    std::string out;
    for (const std::string &l : lines_)
        out += l + "\r\n";
    return out;
}

bool IniFile::Save(const std::string &path, std::string *error) const { return WriteFileAtomic(path, Text(), error); }

// The first matching header wins; a later section of the same name is not searched.
int IniFile::FindSection(std::string_view section) const
{
    for (size_t i = 0; i < lines_.size(); ++i) {
        std::string_view t = Trim(lines_[i]);
        if (IsSectionLine(t) && EqualsNoCase(Trim(t.substr(1, t.size() - 2)), section))
            return static_cast<int>(i);
    }
    return -1;
}

size_t IniFile::SectionEnd(int sectionLine) const
{
    size_t i = static_cast<size_t>(sectionLine) + 1;
    while (i < lines_.size() && !IsSectionLine(Trim(lines_[i])))
        ++i;
    return i;
}

int IniFile::FindKey(int sectionLine, std::string_view key) const
{
    size_t end = SectionEnd(sectionLine);
    for (size_t i = static_cast<size_t>(sectionLine) + 1; i < end; ++i) {
        std::string_view t = Trim(lines_[i]);
        size_t eq = t.find('=');
        if (!IsComment(t) && eq != std::string_view::npos && EqualsNoCase(Trim(t.substr(0, eq)), key))
            return static_cast<int>(i);
    }
    return -1;
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const
{
    int s = FindSection(section);
    if (s < 0)
        return std::nullopt;
    int k = FindKey(s, key);
    if (k < 0)
        return std::nullopt;
    const std::string &line = lines_[static_cast<size_t>(k)];
    // Split at the first equals sign: a=b=c yields b=c for a.
    return IniDecodeValue(std::string_view(line).substr(line.find('=') + 1));
}

std::string IniFile::Read(std::string_view section, std::string_view key, std::string_view fallback) const
{
    std::optional<std::string> v = Get(section, key);
    return v ? *v : std::string(fallback);
}

void IniFile::Write(std::string_view section, std::string_view key, std::string_view value)
{
    std::string line = std::string(key) + "=" + IniEncodeValue(value);
    int s = FindSection(section);
    if (s < 0) {
        if (!lines_.empty() && !Trim(lines_.back()).empty())
            lines_.emplace_back();
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(line);
        return;
    }
    int k = FindKey(s, key);
    if (k >= 0) {
        lines_[static_cast<size_t>(k)] = line;
        return;
    }
    // After the section's last non-empty line, so that blank separators stay between sections.
    size_t end = SectionEnd(s);
    // With the header at 0, a key at 1, a blank at 2 and the next header at 3, end drops from 3 to
    // 2. The bound keeps the new line below its header.
    while (end > static_cast<size_t>(s) + 1 && Trim(lines_[end - 1]).empty())
        --end;
    lines_.insert(lines_.begin() + static_cast<long>(end), line);
}
