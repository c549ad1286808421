#pragma once
// The settings file "Sonitus.ini". Every access opens and closes the file; a
// write goes through a temporary file and a rename, so a failed write never
// loses the file. Without a usable settings file reads give the default and
// writes do nothing.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Sections and keys.
namespace IniSection {
inline constexpr std::string_view Program = "PROGRAM";
inline constexpr std::string_view PrjWin = "PRJWIN";
inline constexpr std::string_view DB = "DB";
inline constexpr std::string_view Project = "PROJECT";
} // namespace IniSection

namespace IniKey {
inline constexpr std::string_view Language = "LANGUAGE";       // PROGRAM: language index
inline constexpr std::string_view CalcNorm = "CALCNORM";       // PROGRAM: calculation standard
inline constexpr std::string_view Template = "TEMPLATE";       // PROGRAM: template check
inline constexpr std::string_view UpdateCheck = "UPDATECHECK"; // PROGRAM: automatic update check (default 1)
inline constexpr std::string_view InitialDir = "IDIR";         // PROGRAM: initial folder
inline constexpr std::string_view RecentPrefix = "RECENT";     // PROGRAM: RECENT1 .. RECENT10
inline constexpr std::string_view Width = "WIDTH";             // PRJWIN: project tree width
inline constexpr std::string_view UserDBL = "DBL";             // DB: user catalogue paths
inline constexpr std::string_view UserDBM = "DBM";
inline constexpr std::string_view UserDBP = "DBP";
} // namespace IniKey

inline constexpr std::string_view kSettingsFileName = "Sonitus.ini";

// Finds the settings file once (program folder when writable, else the user's
// configuration folder) and returns its path; empty when none is usable.
std::string LocateSettingsFile();
// The located path (locates on first use).
const std::string &SettingsFilePath();
// Points the settings at a file of the caller's choice (tests, portable use).
void SetSettingsFilePath(std::string path);

std::string IniReadString(std::string_view section, std::string_view key, std::string_view defaultValue);
void IniWriteString(std::string_view section, std::string_view key, std::string_view value);
// Several keys of one section in a single write of the file.
void IniWriteStrings(std::string_view section, const std::vector<std::pair<std::string, std::string>> &keyValues);

std::string IniReadDB(std::string_view key, std::string_view defaultValue);
void IniWriteDB(std::string_view key, std::string_view value);

// A stored text that is no integer gives the default.
int IniReadInt(std::string_view section, std::string_view key, int defaultValue);
void IniWriteInt(std::string_view section, std::string_view key, int value);
// "0" is false, any other integer true; no integer gives the default.
bool IniReadBool(std::string_view section, std::string_view key, bool defaultValue);
void IniWriteBool(std::string_view section, std::string_view key, bool value);
