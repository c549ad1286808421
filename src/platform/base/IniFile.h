#pragma once
// Our own INI codec: "[SECTION]" and "key=value" lines; section and key names are
// matched case-insensitively; values are trimmed and lose one pair of surrounding
// double quotes; no escape processing. Writing keeps every other line as it was.
// Byte-order marks at the start are dropped on reading and never written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IniFile {
public:
    enum class LoadResult { Ok, Missing, Unreadable };

    LoadResult Load(const std::string &path); // Missing leaves an empty file
    void Parse(std::string_view text);
    std::string Text() const;                                               // lines joined with CR LF
    bool Save(const std::string &path, std::string *error = nullptr) const; // atomic

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    std::string Read(std::string_view section, std::string_view key, std::string_view fallback) const;
    void Write(std::string_view section, std::string_view key, std::string_view value);

private:
    std::vector<std::string> lines_;
    int FindSection(std::string_view section) const;          // index of the header line, -1
    int FindKey(int sectionLine, std::string_view key) const; // index of the key line, -1
    size_t SectionEnd(int sectionLine) const;                 // first line after the section
};

// The value as it is stored: quoted when it has outer blanks or outer quotes.
std::string IniEncodeValue(std::string_view value);
std::string IniDecodeValue(std::string_view stored);
