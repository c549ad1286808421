#include "platform/base/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <ctime>
#include <unistd.h>
#include <utility>

bool FileExists(const std::string &path)
{
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string &path)
{
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileIsReadOnly(const std::string &path)
{
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

PathKind KindOfPath(const std::string &path)
{
    struct stat st;
    if (path.empty())
        return PathKind::Missing;
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == EACCES)
            return PathKind::Unreachable;
        if (errno == ELOOP)
            return PathKind::DanglingLink;
        return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) ? PathKind::DanglingLink : PathKind::Missing;
    }
    if (S_ISREG(st.st_mode))
        return PathKind::File;
    if (S_ISDIR(st.st_mode))
        return PathKind::Folder;
    if (S_ISFIFO(st.st_mode))
        return PathKind::Fifo;
    if (S_ISSOCK(st.st_mode))
        return PathKind::Socket;
    return PathKind::Device;
}

std::string LinkText(const std::string &path)
{
    std::string text(4096, '\0');
    const ssize_t n = ::readlink(path.c_str(), text.data(), text.size());
    text.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return text;
}

long long FileSizeOf(const std::string &path)
{
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? static_cast<long long>(st.st_size)
                                                                                  : -1;
}

int HardLinkCount(const std::string &path)
{
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_nlink) : 0;
}

namespace {

ReadResult MissingOrUnreadable()
{
    return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Unreadable;
}

ReadResult ReadUpTo(const std::string &path, size_t limit, std::string &content)
{
    content.clear();
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return MissingOrUnreadable();
    if (!S_ISREG(st.st_mode))
        return ReadResult::Unreadable;
    // Not blocking, should the file have been swapped for a FIFO since the look.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return MissingOrUnreadable();
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadResult::Unreadable;
    }
    content.reserve(std::min(limit, static_cast<size_t>(st.st_size)));
    char buf[65536];
    while (content.size() < limit) {
        ssize_t n = ::read(fd, buf, std::min(sizeof buf, limit - content.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            content.clear();
            return ReadResult::Unreadable;
        }
        if (n == 0)
            break;
        content.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadResult::Ok;
}

} // namespace

ReadResult ReadWholeFile(const std::string &path, std::string &content)
{
    return ReadUpTo(path, std::numeric_limits<size_t>::max(), content);
}

ReadResult ReadFileHead(const std::string &path, size_t maxBytes, std::string &content)
{
    return ReadUpTo(path, maxBytes, content);
}

namespace {

FileWriteHook &Hook()
{
    static FileWriteHook hook;
    return hook;
}

// The errno value the test hook puts in place of this step, 0 to run it.
int Injected(FileWriteStep step, std::size_t &bytes) { return Hook() ? Hook()(step, bytes) : 0; }

int Injected(FileWriteStep step)
{
    std::size_t none = 0;
    return Injected(step, none);
}

// Runs one system call of a write (0 on success), unless the hook fails it.
template <class Call> bool Run(FileWriteStep step, Call call)
{
    if (int e = Injected(step)) {
        errno = e;
        return false;
    }
    return call() == 0;
}

// The file a write to path replaces: the target of a link, else path itself.
bool WriteTarget(const std::string &path, std::string &target)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        target = path;
        return true;
    }
    char *real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return false;
    target = real;
    std::free(real);
    return true;
}

std::string FolderOf(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string &path) { return path.substr(path.find_last_of('/') + 1); }

constexpr size_t kNameMax = 255;   // bytes of one name in a folder, as Linux file systems have it
constexpr size_t kRandomChars = 6; // mkstemp's

// "<name>.tmp", with the name cut (at a character boundary) so that the six random
// characters still fit into one folder entry.
std::string TemporaryPrefix(const std::string &base)
{
    constexpr std::string_view tag = ".tmp";
    size_t keep = base.size();
    if (keep + tag.size() + kRandomChars > kNameMax) {
        keep = kNameMax - tag.size() - kRandomChars;
        while (keep > 0 && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80)
            --keep;
    }
    return base.substr(0, keep) + std::string(tag);
}

bool SameFile(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The temporary file of one write: closed and removed unless it was renamed.
class TTemporaryFile {
public:
    int Fd = -1;
    int LockFd = -1; // shares the lock of Fd and holds it until the rename is done
    std::string Path;
    bool Renamed = false;

    ~TTemporaryFile()
    {
        const int e = errno;
        if (Fd >= 0)
            ::close(Fd);
        if (LockFd >= 0)
            ::close(LockFd);
        if (!Path.empty() && !Renamed)
            ::unlink(Path.c_str());
        errno = e;
    }
    // A failed close still releases the descriptor.
    bool Close()
    {
        const int injected = Injected(FileWriteStep::Close);
        const int r = ::close(std::exchange(Fd, -1));
        if (injected)
            errno = injected;
        return r == 0 && !injected;
    }
};

// Creates the temporary file beside path and locks it until the rename, so that
// another writer's clean-up sees a live write. A clean-up that took the new file for a
// leftover before the lock (the name then leads elsewhere) costs a new name. Where the
// file system has no locks the file's age protects it.
bool CreateLockedTemporary(const std::string &path, TTemporaryFile &tmp, std::string &name)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        name = FolderOf(path) + "/" + TemporaryPrefix(BaseName(path)) + std::string(kRandomChars, 'X');
        if (!Run(FileWriteStep::Create, [&] { return (tmp.Fd = ::mkstemp(name.data())) < 0 ? -1 : 0; }))
            return false;
        tmp.Path = name;
        int r;
        while ((r = ::flock(tmp.Fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (r != 0)
            return true;
        struct stat mine, named;
        if (::fstat(tmp.Fd, &mine) == 0 && ::lstat(name.c_str(), &named) == 0 && SameFile(mine, named)) {
            tmp.LockFd = ::fcntl(tmp.Fd, F_DUPFD_CLOEXEC, 0);
            return true;
        }
        ::close(std::exchange(tmp.Fd, -1));
        tmp.Path.clear();
    }
    errno = EAGAIN;
    return false;
}

bool WriteAll(int fd, std::string_view content)
{
    const char *p = content.data();
    size_t left = content.size();
    while (left > 0) {
        size_t chunk = left;
        if (int e = Injected(FileWriteStep::Write, chunk)) {
            errno = e;
            return false;
        }
        ssize_t n = ::write(fd, p, std::min(chunk, left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Best effort: some file systems cannot sync a folder, and the file is in place already.
void SyncFolder(const std::string &folder)
{
    if (Injected(FileWriteStep::SyncFolder))
        return;
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool Fail(std::string *error, WriteFailure *failure, const std::string &what)
{
    if (error)
        *error = what + ": " + std::strerror(errno);
    if (failure)
        *failure = WriteFailure::Failed;
    return false;
}

bool Refuse(std::string *error, WriteFailure *failure, const std::string &what, const char *why,
            WriteFailure kind = WriteFailure::Refused)
{
    if (error)
        *error = what + ": " + why;
    if (failure)
        *failure = kind;
    return false;
}

} // namespace

void SetFileWriteHook(FileWriteHook hook) { Hook() = std::move(hook); }

bool WriteFileAtomic(const std::string &linkOrPath, std::string_view content, std::string *error, WriteFailure *failure,
                     WriteDurability durability)
{
    const bool durable = durability == WriteDurability::Durable;
    if (failure)
        *failure = WriteFailure::None;
    std::string path;
    if (!WriteTarget(linkOrPath, path))
        return errno == ENOENT || errno == ELOOP
                   ? Refuse(error, failure, linkOrPath, "the symbolic link leads nowhere", WriteFailure::DanglingLink)
                   : Fail(error, failure, linkOrPath);
    struct stat old;
    const bool replaces = ::stat(path.c_str(), &old) == 0;
    if (replaces && !S_ISREG(old.st_mode))
        return Refuse(error, failure, path, "not a regular file", WriteFailure::NotAFile);
    // A rename would leave the other names with the old text.
    if (replaces && S_ISREG(old.st_mode) && old.st_nlink > 1) {
        if (failure)
            *failure = WriteFailure::HardLinked;
        if (error)
            *error = path + ": the file has " + std::to_string(old.st_nlink - 1) + " further names (hard links)";
        return false;
    }
    TTemporaryFile tmp;
    std::string name;
    if (!CreateLockedTemporary(path, tmp, name)) {
        const bool forbidden = errno == EACCES || errno == EPERM;
        Fail(error, failure, path);
        if (forbidden && failure)
            *failure = WriteFailure::FolderNotWritable;
        return false;
    }
    if (!WriteAll(tmp.Fd, content))
        return Fail(error, failure, path);
    mode_t mode = 0;
    if (replaces) {
        mode = old.st_mode & 07777;
        struct stat mine;
        if (::fstat(tmp.Fd, &mine) != 0)
            return Fail(error, failure, path);
        if ((mine.st_uid != old.st_uid || mine.st_gid != old.st_gid) &&
            !Run(FileWriteStep::Chown, [&] { return ::fchown(tmp.Fd, old.st_uid, old.st_gid); }))
            return errno == EPERM ? Refuse(error, failure, path, "its owner and group cannot be kept")
                                  : Fail(error, failure, path);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    // After the owner, which clears the set-user and set-group bits.
    if (!Run(FileWriteStep::Chmod, [&] { return ::fchmod(tmp.Fd, mode); }) ||
        (durable && !Run(FileWriteStep::Sync, [&] { return ::fsync(tmp.Fd); })) || !tmp.Close() ||
        !Run(FileWriteStep::Rename, [&] { return ::rename(name.c_str(), path.c_str()); }))
        return Fail(error, failure, path);
    tmp.Renamed = true;
    if (durable)
        SyncFolder(FolderOf(path));
    return true;
}

namespace {

// Whether a leftover-looking file may go: not locked by a live writer (a writer that
// ended, however, let go of its lock). Where the file system has no locks, only a file
// older than any write takes. The file is removed only while this holds its lock and
// the name still leads to it.
void RemoveIfLeftover(const std::string &file)
{
    struct stat st;
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return;
    bool mayGo = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (!mayGo && errno != EWOULDBLOCK)
        mayGo = std::time(nullptr) - st.st_mtime >= kLeftoverAgeSeconds;
    struct stat held;
    if (mayGo && ::fstat(fd, &held) == 0 && ::lstat(file.c_str(), &st) == 0 && SameFile(held, st))
        ::unlink(file.c_str());
    ::close(fd);
}

} // namespace

void RemoveLeftoverTemporaryFiles(const std::string &linkOrPath)
{
    std::string path;
    if (!WriteTarget(linkOrPath, path))
        return;
    const std::string folder = FolderOf(path);
    const std::string prefix = TemporaryPrefix(BaseName(path));
    auto isOwnName = [&](std::string_view n) {
        if (n.size() != prefix.size() + kRandomChars || n.substr(0, prefix.size()) != prefix)
            return false;
        return std::all_of(n.begin() + static_cast<long>(prefix.size()), n.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        });
    };
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent *e = ::readdir(dir))
        if (isOwnName(e->d_name))
            RemoveIfLeftover(folder + "/" + e->d_name);
    ::closedir(dir);
}

unsigned long long ContentHash(std::string_view content)
{
    unsigned long long h = 0xcbf29ce484222325ull;
    for (unsigned char c : content)
        h = (h ^ c) * 0x100000001b3ull;
    return h;
}

TFileStamp FileStampOf(const std::string &path, std::string_view content)
{
    TFileStamp stamp;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return stamp;
    stamp.Exists = true;
    stamp.Size = static_cast<long long>(st.st_size);
    stamp.Hash = ContentHash(content);
    return stamp;
}

bool FileChangedSince(const std::string &path, const TFileStamp &stamp)
{
    if (!stamp.Exists)
        return false;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return false;
    if (!S_ISREG(st.st_mode) || static_cast<long long>(st.st_size) != stamp.Size)
        return true;
    std::string now;
    if (ReadWholeFile(path, now) != ReadResult::Ok)
        return true;
    return ContentHash(now) != stamp.Hash;
}

bool MakeFolders(const std::string &path, unsigned mode)
{
    if (path.empty())
        return false;
    if (DirectoryExists(path))
        return true;
    size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(path.substr(0, slash), mode))
        return false;
    return ::mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0 || DirectoryExists(path);
}
