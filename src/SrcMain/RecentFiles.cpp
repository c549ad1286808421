/*
 * Keeps the list of recent files in memory and mirrors it to numbered settings keys. Entries are
 * compared through SameFile, so two spellings of one path count as one entry. Load replaces the
 * list, Remember changes it in memory, and Add and Remove also write it back.
 */
#include "SrcMain/RecentFiles.h"

#include "SrcBA/Settings.h"

#include <algorithm>
#include <filesystem>

namespace {

std::string RecentKey(int i) { return std::string(IniKey::RecentPrefix) + std::to_string(i + 1); }

std::filesystem::path Canonical(const std::string &path)
{
    std::error_code ec;
    auto p = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    // A path that can't be resolved is only tidied as text, so the comparison still gets an
    // answer.
    return ec ? std::filesystem::path(path).lexically_normal() : p;
}

} // namespace

bool SameFile(const std::string &a, const std::string &b) { return a == b || Canonical(a) == Canonical(b); }

void TRecentFiles::Load()
{
    FItems.clear();
    for (int i = 0; i < MaxCount; ++i) {
        std::string path = IniReadString(IniSection::Program, RecentKey(i), "");
        const bool known = std::any_of(FItems.begin(), FItems.end(), [&](auto &p) { return SameFile(p, path); });
        if (!path.empty() && !known)
            FItems.push_back(std::move(path));
    }
}

std::vector<std::pair<std::string, std::string>> TRecentFiles::Keys() const
{
    std::vector<std::pair<std::string, std::string>> keys;
    // Unused places are returned as empty strings so that saving overwrites old entries: with 3
    // files left, keys 4 to 10 are emptied and a removed file does not return on the next Load.
    for (int i = 0; i < MaxCount; ++i)
        keys.emplace_back(RecentKey(i), i < int(FItems.size()) ? FItems[size_t(i)] : "");
    return keys;
}

void TRecentFiles::Save() const { IniWriteStrings(IniSection::Program, Keys()); }

void TRecentFiles::Remember(const std::string &path)
{
    std::erase_if(FItems, [&](const std::string &p) { return SameFile(p, path); });
    FItems.insert(FItems.begin(), path);
    if (FItems.size() > MaxCount)
        FItems.resize(MaxCount);
}

void TRecentFiles::Add(const std::string &path)
{
    Remember(path);
    Save();
}

void TRecentFiles::Remove(const std::string &path)
{
    std::erase_if(FItems, [&](const std::string &p) { return SameFile(p, path); });
    Save();
}
