#pragma once
// The mark of an instance that has a project open: a lock file beside the project
// (".<name>.lock") that the instance holds locked (flock) while the project is open. The
// system lets go of the lock when the process ends, however it ends, so a crashed
// instance leaves no project locked; the file names the holder for the question of a
// second instance.
#include <string>

class TProjectLock {
public:
    enum class TResult {
        Taken,         // this instance holds the project now
        HeldElsewhere, // another live instance holds it
        NotPossible,   // no lock can be made there (a folder that takes no file, no locks)
    };
    TProjectLock() = default;
    ~TProjectLock() { Release(); }
    TProjectLock(const TProjectLock &) = delete;
    TProjectLock &operator=(const TProjectLock &) = delete;
    TProjectLock(TProjectLock &&other) noexcept;
    TProjectLock &operator=(TProjectLock &&other) noexcept;

    // Lets go of a lock held before.
    TResult Take(const std::string &projectPath);
    void Release();
    bool Held() const { return FFd >= 0; }

    // The lock file of a project (beside the linked file, for a link).
    static std::string LockFileOf(const std::string &projectPath);
    // Who holds it as its lock file says: user, host and process; empty when unknown.
    struct THolder {
        std::string User, Host, Process;
    };
    static THolder HolderOf(const std::string &projectPath);

private:
    int FFd = -1;
    std::string FPath;
};
