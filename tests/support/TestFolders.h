#pragma once
// Removing the scratch folders of the tests without a shell.
#include <filesystem>
#include <string>
#include <system_error>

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
