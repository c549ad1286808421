#pragma once
// The tests' private scratch folders: made with mkdtemp (mode 0700, a fresh name
// per test), removed without a shell.
#include "SrcBA/Settings.h" // declarations only; MakeTestSettingsFolder needs sonitus_core

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <system_error>

// Makes "sonitus-<name>-XXXXXX" in the tests' temporary folder and returns its path.
// Throws when it cannot, so that the test fails before it touches anything.
inline std::string MakeTestFolder(const std::string &name)
{
    std::string path = ::testing::TempDir() + "sonitus-" + name + "-XXXXXX";
    if (!::mkdtemp(path.data()))
        throw std::runtime_error("no scratch folder " + path + ": " + std::strerror(errno));
    return path;
}

// The same, with the settings file pointed at "Sonitus.ini" inside it.
inline std::string MakeTestSettingsFolder(const std::string &name)
{
    std::string path = MakeTestFolder(name);
    SetSettingsFilePath(path + "/" + std::string(kSettingsFileName));
    return path;
}

// Removes the folder with everything below it. Folders a test made read-only get
// their owner's rights back first; links are removed, never followed.
inline void RemoveTestFolder(const std::string &path)
{
    namespace fs = std::filesystem;
    if (path.empty())
        return;
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(path, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path, ec);
}
