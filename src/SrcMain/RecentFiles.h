#pragma once
// The list of recently used projects: most recent first, each file once (real
// paths compared), at most ten, kept in the settings as PROGRAM/RECENT1..RECENT10.
#include <string>
#include <utility>
#include <vector>

class TRecentFiles {
public:
    static constexpr int MaxCount = 10;

    void Load();
    void Save() const;
    // The settings keys and values Save writes.
    std::vector<std::pair<std::string, std::string>> Keys() const;
    // Puts the file first (removing an earlier entry of it) and saves.
    void Add(const std::string &path);
    // The same without the save, for a caller that writes Keys() itself.
    void Remember(const std::string &path);
    // Removes the file and saves.
    void Remove(const std::string &path);
    const std::vector<std::string> &Items() const { return FItems; }

private:
    std::vector<std::string> FItems;
};

// Two paths name the same file (links, "." and ".." resolved).
bool SameFile(const std::string &a, const std::string &b);
