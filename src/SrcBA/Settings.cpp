/*
 * Reads and writes single settings through an ini file whose path is looked up on first use and
 * then remembered. The typed and DB functions reduce to one string read and one multi-key write,
 * so the fallback rules live in those two. A path given to SetSettingsFilePath holds until it is
 * set again or LocateSettingsFile runs, which replaces it.
 */
#include "SrcBA/Settings.h"

#include "platform/base/IniFile.h"
#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"

#include <cstdio>
#include <optional>

namespace {

std::optional<std::string> &Located()
{
    // No value means not looked up yet; an empty string means looked up and none usable, so a
    // failed search is not repeated on each access.
    static std::optional<std::string> path;
    return path;
}

} // namespace

std::string LocateSettingsFile()
{
    Located() = SettingsFileLocation(ProgramFolder(), std::string(kSettingsFileName));
    return *Located();
}

const std::string &SettingsFilePath()
{
    if (!Located())
        LocateSettingsFile();
    return *Located();
}

void SetSettingsFilePath(std::string path) { Located() = std::move(path); }

std::string IniReadString(std::string_view section, std::string_view key, std::string_view defaultValue)
{
    IniFile ini;
    if (SettingsFilePath().empty() || ini.Load(SettingsFilePath()) != IniFile::LoadResult::Ok)
        return std::string(defaultValue);
    return ini.Read(section, key, defaultValue);
}

void IniWriteString(std::string_view section, std::string_view key, std::string_view value)
{
    IniWriteStrings(section, {{std::string(key), std::string(value)}});
}

void IniWriteStrings(std::string_view section, const std::vector<std::pair<std::string, std::string>> &keyValues)
{
    const std::string &path = SettingsFilePath();
    if (path.empty())
        return;
    // The present content is loaded first so that the file's other keys and sections survive the
    // save.
    IniFile ini;
    // A file that exists but cannot be read is left alone rather than replaced.
    if (ini.Load(path) == IniFile::LoadResult::Unreadable)
        return;
    for (const auto &[key, value] : keyValues)
        ini.Write(section, key, value);
    std::string error;
    if (!ini.Save(path, &error))
        std::fprintf(stderr, "settings not saved: %s\n", error.c_str());
}

std::string IniReadDB(std::string_view key, std::string_view defaultValue)
{
    return IniReadString(IniSection::DB, key, defaultValue);
}

void IniWriteDB(std::string_view key, std::string_view value) { IniWriteString(IniSection::DB, key, value); }

int IniReadInt(std::string_view section, std::string_view key, int defaultValue)
{
    // A missing key reads as empty text, which is no integer, so it gives the default just as a
    // malformed value does.
    return TextToIntDef(IniReadString(section, key, ""), defaultValue);
}

void IniWriteInt(std::string_view section, std::string_view key, int value)
{
    IniWriteString(section, key, IntToText(value));
}

bool IniReadBool(std::string_view section, std::string_view key, bool defaultValue)
{
    return IniReadInt(section, key, defaultValue ? 1 : 0) != 0;
}

void IniWriteBool(std::string_view section, std::string_view key, bool value)
{
    IniWriteString(section, key, value ? "1" : "0");
}
