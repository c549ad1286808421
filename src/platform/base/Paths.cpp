/*
 * Locates the program's folder, a private temporary folder, the user's configuration folder and
 * the files in them. The program folder and the temporary folder are each worked out on first use
 * and then kept for the whole run; SetProgramFolder can replace the former. Relative names may use
 * backslashes or the wrong letter case: JoinPath settles the slashes, then FindPathNoCase looks
 * for the real spelling on disk.
 */
#include "platform/base/Paths.h"

#include "platform/base/Files.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string ExecutableFolder()
{
    std::string buf(4096, '\0');
    ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    // Any failure falls back to the current folder. readlink adds no terminating zero, so the
    // string is cut to the returned length below.
    if (n <= 0)
        return ".";
    buf.resize(static_cast<size_t>(n));
    size_t slash = buf.find_last_of('/');
    return slash == 0 ? "/" : buf.substr(0, slash);
}

std::string &ProgramFolderStorage()
{
    // Created on the first call, so it also works during static initialisation. ProgramFolder
    // hands out a reference to this string, which SetProgramFolder assigns without a lock.
    static std::string folder = ExecutableFolder();
    return folder;
}

// A folder we own, not a link, with no access for others.
bool IsPrivateFolder(const std::string &path)
{
    struct stat st;
    // lstat does not follow a link, so a link fails the folder test. The mask 077 refuses any
    // group or other permission: 0700 passes, 0750 does not.
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

std::string MakePrivateTempFolder()
{
    std::vector<std::string> roots;
    if (const char *run = std::getenv("XDG_RUNTIME_DIR"); run && *run && IsPrivateFolder(run))
        roots.emplace_back(run);
    if (const char *tmp = std::getenv("TMPDIR"); tmp && *tmp)
        roots.emplace_back(tmp);
    roots.emplace_back("/tmp");
    for (const std::string &root : roots) {
        // A fixed per-user name is reused only when it is ours and private.
        std::string fixed = root + "/sonitus-" + std::to_string(::getuid());
        // An existing folder is acceptable too, but in both cases IsPrivateFolder decides. errno
        // must be read directly after mkdir.
        if (::mkdir(fixed.c_str(), 0700) == 0 || errno == EEXIST)
            if (IsPrivateFolder(fixed))
                return fixed + "/";
        // mkdtemp replaces the X characters in place and creates a new folder with mode 0700. If
        // that fails as well, the next root is tried, and an empty string means none worked.
        std::string tmpl = root + "/sonitus-XXXXXX";
        if (::mkdtemp(tmpl.data()))
            return tmpl + "/";
    }
    return {};
}

bool Writable(const std::string &path) { return ::access(path.c_str(), W_OK) == 0; }

} // namespace

const std::string &ProgramFolder() { return ProgramFolderStorage(); }

void SetProgramFolder(std::string folder)
{
    // Stops at one character so that "/" itself survives.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    ProgramFolderStorage() = std::move(folder);
}

const std::string &TempFolder()
{
    // Runs once; an empty result from a failure is kept as well.
    static const std::string folder = MakePrivateTempFolder();
    return folder;
}

std::string BackslashesToSlashes(std::string_view path)
{
    std::string s(path);
    for (char &c : s)
        if (c == '\\')
            c = '/';
    return s;
}

// An absolute `rel` wins over the base. "/opt/app" and ".\lng\de.lng" give "/opt/app/lng/de.lng";
// ".." parts are left as they are.
std::string JoinPath(std::string_view base, std::string_view rel)
{
    std::string r = BackslashesToSlashes(rel);
    if (!r.empty() && r.front() == '/')
        return r;
    std::string b = BackslashesToSlashes(base);
    if (b.empty())
        return r;
    if (r.empty())
        return b;
    if (b.back() != '/')
        b += '/';
    size_t start = 0;
    while (start + 1 < r.size() && r[start] == '.' && r[start + 1] == '/')
        start += 2;
    return b + r.substr(start);
}

std::string FindPathNoCase(const std::string &path)
{
    struct stat st;
    // The exact spelling wins when it exists, without reading any folder.
    if (path.empty() || ::stat(path.c_str(), &st) == 0)
        return path;
    // Walk the components, replacing each missing one by a case-insensitive match.
    std::string found = path.front() == '/' ? "/" : "";
    size_t pos = path.front() == '/' ? 1 : 0;
    while (pos <= path.size()) {
        size_t next = path.find('/', pos);
        if (next == std::string::npos)
            next = path.size();
        std::string part = path.substr(pos, next - pos);
        pos = next + 1;
        if (part.empty())
            continue;
        std::string candidate = found + part;
        if (::stat(candidate.c_str(), &st) != 0) {
            DIR *dir = ::opendir(found.empty() ? "." : found.c_str());
            // When a component cannot be matched, the caller gets the path back as it was given,
            // not a half-corrected one.
            if (!dir)
                return path;
            bool matched = false;
            while (dirent *e = ::readdir(dir)) {
                if (::strcasecmp(e->d_name, part.c_str()) == 0) {
                    // The name is copied before closedir, since the entry belongs to the open
                    // folder. With several matches, the first one read wins.
                    candidate = found + e->d_name;
                    matched = true;
                    break;
                }
            }
            ::closedir(dir);
            if (!matched)
                return path;
        }
        found = candidate;
        // pos is past the end only after the last component, so a slash follows every other one
        // and a trailing slash is preserved.
        if (pos <= path.size())
            found += '/';
    }
    if (found.size() > 1 && found.back() == '/' && path.back() != '/')
        found.pop_back();
    return found;
}

std::string ProgramFile(std::string_view rel) { return FindPathNoCase(JoinPath(ProgramFolder(), rel)); }

std::string UserConfigFolder()
{
    const char *xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative or empty value is ignored and HOME is tried instead.
    if (xdg && *xdg == '/')
        return JoinPath(xdg, "Sonitus");
    const char *home = std::getenv("HOME");
    if (home && *home == '/')
        return JoinPath(JoinPath(home, ".config"), "Sonitus");
    return {};
}

std::string SettingsFileLocation(const std::string &programFolder, const std::string &fileName)
{
    std::string local = JoinPath(programFolder, fileName);
    // An existing file must itself be writable, so a read-only one leads to the user's folder even
    // if the program folder is writable. Without a file, the folder must allow creating one.
    if (FileExists(local) ? Writable(local) : (DirectoryExists(programFolder) && Writable(programFolder)))
        return local;
    std::string config = UserConfigFolder();
    // An empty result means there is no place to save settings.
    if (config.empty() || !MakeFolders(config, 0700) || !Writable(config))
        return {};
    return JoinPath(config, fileName);
}
