#pragma once
// Program folder, private temporary folder, settings location and path joining.
// Every path is built with JoinPath; paths written with backslashes become '/'
// paths, and files shipped with the program are found case-insensitively.
#include <string>
#include <string_view>

// The executable's folder, without a trailing '/'. Tests may point it elsewhere.
const std::string &ProgramFolder();
void SetProgramFolder(std::string folder);

// A private per-user folder (mode 0700, created race-free on first use) with a
// trailing '/'. Never a shared fixed folder. Empty when none can be made.
const std::string &TempFolder();

// "a" + "b\\c" -> "a/b/c". An absolute `rel` ('/...') is returned as it is.
std::string JoinPath(std::string_view base, std::string_view rel);
std::string BackslashesToSlashes(std::string_view path);

// The existing file or folder whose path equals `path` when every component is
// compared case-insensitively (an exact match wins); `path` itself when none.
std::string FindPathNoCase(const std::string &path);

// A file shipped with the program: JoinPath(ProgramFolder(), rel) found case-insensitively.
std::string ProgramFile(std::string_view rel);

// Where the settings file lives: the program folder when the file there (or the
// folder) is writable, else the user's configuration folder
// ($XDG_CONFIG_HOME or ~/.config, + "/Sonitus", made 0700). Empty when neither works.
std::string SettingsFileLocation(const std::string &programFolder, const std::string &fileName);

// The user's configuration folder for Sonitus (not created).
std::string UserConfigFolder();
