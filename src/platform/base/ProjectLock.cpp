/*
 * Marks a project as open by holding an exclusive flock on a hidden file beside it. Take opens and
 * locks that file, writes the holder's user, host and process id into it and keeps the descriptor;
 * Release removes the file and closes the descriptor. HolderOf reads the three lines back without
 * the lock, so it can name the holder after Take reports HeldElsewhere.
 */
#include "platform/base/ProjectLock.h"

#include "platform/base/Files.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

std::string ResolvedPath(const std::string &path)
{
    char *real = ::realpath(path.c_str(), nullptr);
    // A path that cannot be resolved, such as one of a project not saved yet, is used as given.
    if (!real)
        return path;
    std::string resolved = real;
    std::free(real);
    return resolved;
}

std::string UserName()
{
    if (const passwd *pw = ::getpwuid(::geteuid()))
        return pw->pw_name;
    return std::to_string(::geteuid());
}

std::string HostName()
{
    // The last byte is never handed to gethostname, so even a cut-off name ends in zero.
    char host[HOST_NAME_MAX + 1] = {};
    return ::gethostname(host, sizeof host - 1) == 0 ? std::string(host) : std::string();
}

} // namespace

TProjectLock::TProjectLock(TProjectLock &&other) noexcept
    : FFd(std::exchange(other.FFd, -1)), FPath(std::move(other.FPath))
{}

TProjectLock &TProjectLock::operator=(TProjectLock &&other) noexcept
{
    if (this != &other) {
        // The lock held so far goes first; overwriting FFd would leave its descriptor open and the
        // old project locked.
        Release();
        FFd = std::exchange(other.FFd, -1);
        FPath = std::move(other.FPath);
    }
    return *this;
}

std::string TProjectLock::LockFileOf(const std::string &projectPath)
{
    const std::string path = ResolvedPath(projectPath);
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    // "/a/b.prj" gives "/a/.b.prj.lock". Without a slash, npos + 1 wraps to 0 and the whole path
    // is the name.
    return folder + "/." + path.substr(slash + 1) + ".lock";
}

TProjectLock::TResult TProjectLock::Take(const std::string &projectPath)
{
    Release();
    const std::string path = LockFileOf(projectPath);
    // A holder that lets go removes the file; a lock on a name that no longer leads to
    // the file locked would be no one's, so it is taken again on the new file.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // No O_TRUNC: until the lock is won, the text belongs to another holder. O_CLOEXEC keeps a
        // started program from inheriting the descriptor and with it the lock.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd < 0)
            return TResult::NotPossible;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // Read before close, which may change errno.
            const bool held = errno == EWOULDBLOCK;
            ::close(fd);
            return held ? TResult::HeldElsewhere : TResult::NotPossible;
        }
        struct stat mine, named;
        if (::fstat(fd, &mine) != 0 || ::lstat(path.c_str(), &named) != 0 || mine.st_dev != named.st_dev ||
            mine.st_ino != named.st_ino) {
            ::close(fd);
            continue;
        }
        const std::string holder = UserName() + "\n" + HostName() + "\n" + std::to_string(::getpid()) + "\n";
        // The lock is the mark and the text only information, so a failed write still counts as
        // Taken.
        if (::ftruncate(fd, 0) == 0) {
            [[maybe_unused]] const ssize_t written = ::write(fd, holder.data(), holder.size());
        }
        FFd = fd;
        FPath = path;
        return TResult::Taken;
    }
    return TResult::NotPossible;
}

void TProjectLock::Release()
{
    if (FFd < 0)
        return;
    // Removed while it is still held, so that no one takes a lock on a name that goes.
    ::unlink(FPath.c_str());
    ::close(std::exchange(FFd, -1));
    FPath.clear();
}

TProjectLock::THolder TProjectLock::HolderOf(const std::string &projectPath)
{
    std::string text;
    THolder holder;
    if (ReadFileHead(LockFileOf(projectPath), 1024, text) != ReadResult::Ok)
        return holder;
    std::string *fields[] = {&holder.User, &holder.Host, &holder.Process};
    size_t start = 0;
    for (std::string *field : fields) {
        const size_t end = text.find('\n', start);
        // Fewer than three complete lines, as when the holder has emptied the file but not yet
        // written it, count as unknown.
        if (end == std::string::npos)
            return {};
        *field = text.substr(start, end - start);
        start = end + 1;
    }
    return holder;
}
