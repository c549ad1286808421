// The atomic write under failures injected into its system calls, and the readers
// given things that are not regular files.
#include "platform/base/Files.h"
#include "platform/base/IniFile.h"
#include "TestFolders.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() : path(MakeTestFolder("faults")) {}
    ~TempDir() { RemoveTestFolder(path); }
    std::string path;
};

// Installs a hook for the lifetime of the object.
class HookScope {
public:
    explicit HookScope(FileWriteHook hook) { SetFileWriteHook(std::move(hook)); }
    ~HookScope() { SetFileWriteHook({}); }
};

// The descriptor the next open gets: the lowest free one, as POSIX has it.
int LowestFreeDescriptor()
{
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(fd);
    return fd;
}

std::string Text(const std::string &path)
{
    std::string text;
    EXPECT_EQ(ReadWholeFile(path, text), ReadResult::Ok) << path;
    return text;
}

std::vector<std::string> Names(const std::string &folder)
{
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FilesFaults, EveryFailingStepKeepsTheOldFileReportsAndLeavesNothingBehind)
{
    const std::string content(100000, 'n');
    struct Case {
        const char *name;
        FileWriteStep step;
        int error;
        int occurrence; // which call of the step fails (1 = the first)
        size_t shortBy; // the first write writes this many bytes less
    } cases[] = {
        {"create", FileWriteStep::Create, EACCES, 1, 0},
        {"write", FileWriteStep::Write, EIO, 1, 0},
        {"short write, then a full disk", FileWriteStep::Write, ENOSPC, 2, 60000},
        {"write of nothing", FileWriteStep::Write, 0, 0, content.size()},
        {"fchmod", FileWriteStep::Chmod, EIO, 1, 0},
        {"fsync", FileWriteStep::Sync, EIO, 1, 0},
        {"close", FileWriteStep::Close, EIO, 1, 0},
        {"rename", FileWriteStep::Rename, EXDEV, 1, 0},
    };
    for (const Case &c : cases) {
        TempDir d;
        const std::string f = d.path + "/p.son";
        ASSERT_TRUE(WriteFileAtomic(f, "old"));
        ASSERT_EQ(::chmod(f.c_str(), 0640), 0);
        const int freeBefore = LowestFreeDescriptor();
        std::string error;
        WriteFailure failure = WriteFailure::None;
        bool ok;
        {
            int calls = 0;
            HookScope hook([&](FileWriteStep step, size_t &bytes) {
                if (step != c.step)
                    return 0;
                ++calls;
                if (calls == 1 && c.shortBy)
                    bytes -= std::min(bytes, c.shortBy);
                return calls == c.occurrence ? c.error : 0;
            });
            ok = WriteFileAtomic(f, content, &error, &failure);
        }
        EXPECT_FALSE(ok) << c.name;
        EXPECT_EQ(failure, WriteFailure::Failed) << c.name;
        EXPECT_NE(error.find(f), std::string::npos) << c.name << ": " << error;
        if (c.error) {
            EXPECT_NE(error.find(std::strerror(c.error)), std::string::npos) << c.name << ": " << error;
        }
        EXPECT_EQ(Text(f), "old") << c.name;
        struct stat st;
        ASSERT_EQ(::stat(f.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u) << c.name;
        EXPECT_EQ(Names(d.path), std::vector<std::string>{"p.son"}) << c.name << ": temporary file left";
        EXPECT_EQ(LowestFreeDescriptor(), freeBefore) << c.name << ": descriptor left open";
    }
}

TEST(FilesFaults, ShortWritesAreContinuedAndAFailedFolderSyncKeepsTheNewFile)
{
    TempDir d;
    const std::string f = d.path + "/p.son";
    ASSERT_TRUE(WriteFileAtomic(f, "old"));
    std::string content;
    for (int i = 0; i < 5000; ++i)
        content += std::to_string(i) + ",";
    std::vector<FileWriteStep> steps;
    {
        HookScope hook([&](FileWriteStep step, size_t &bytes) {
            steps.push_back(step);
            if (step == FileWriteStep::Write)
                bytes = std::min<size_t>(bytes, 777);
            return step == FileWriteStep::SyncFolder ? EIO : 0;
        });
        std::string error;
        EXPECT_TRUE(WriteFileAtomic(f, content, &error)) << error;
    }
    EXPECT_EQ(Text(f), content);
    EXPECT_EQ(Names(d.path), std::vector<std::string>{"p.son"});
    const auto writes = std::count(steps.begin(), steps.end(), FileWriteStep::Write);
    EXPECT_EQ(writes, static_cast<long>((content.size() + 776) / 777));
    // The data is on the disk before the rename, and the folder is synced after it.
    std::vector<FileWriteStep> tail(steps.begin() + writes + 1, steps.end());
    EXPECT_EQ(tail, (std::vector<FileWriteStep>{FileWriteStep::Chmod, FileWriteStep::Sync, FileWriteStep::Close,
                                                FileWriteStep::Rename, FileWriteStep::SyncFolder}));
}

TEST(FilesFaults, AFileWithOtherHardLinksIsRefusedAndKeepsThem)
{
    TempDir d;
    const std::string f = d.path + "/p.son", other = d.path + "/other.son";
    ASSERT_TRUE(WriteFileAtomic(f, "old"));
    ASSERT_EQ(::link(f.c_str(), other.c_str()), 0);
    std::string error;
    WriteFailure failure = WriteFailure::None;
    EXPECT_FALSE(WriteFileAtomic(f, "new", &error, &failure));
    EXPECT_EQ(failure, WriteFailure::Refused);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Text(f), "old");
    EXPECT_EQ(Text(other), "old");
    EXPECT_EQ(Names(d.path), (std::vector<std::string>{"other.son", "p.son"}));
    // With the other name gone it is an ordinary file again.
    ASSERT_EQ(::unlink(other.c_str()), 0);
    EXPECT_TRUE(WriteFileAtomic(f, "new", &error, &failure)) << error;
    EXPECT_EQ(failure, WriteFailure::None);
    EXPECT_EQ(Text(f), "new");
}

TEST(FilesFaults, AnotherUsersFileKeepsItsOwnerOrIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make a file that another user owns";
    const uid_t nobody = 65534;
    TempDir d;
    const std::string f = d.path + "/p.son";
    ASSERT_TRUE(WriteFileAtomic(f, "old"));
    ASSERT_EQ(::chown(f.c_str(), nobody, nobody), 0);
    ASSERT_EQ(::chmod(f.c_str(), 0604), 0);
    ASSERT_TRUE(WriteFileAtomic(f, "new"));
    struct stat st;
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, nobody);
    EXPECT_EQ(st.st_gid, nobody);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_EQ(Text(f), "new");
    // Where the process may not give the file away, the file stays as it is.
    std::string error;
    WriteFailure failure = WriteFailure::None;
    {
        HookScope hook([](FileWriteStep step, size_t &) { return step == FileWriteStep::Chown ? EPERM : 0; });
        EXPECT_FALSE(WriteFileAtomic(f, "newer", &error, &failure));
    }
    EXPECT_EQ(failure, WriteFailure::Refused);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Text(f), "new");
    EXPECT_EQ(Names(d.path), std::vector<std::string>{"p.son"});
}

TEST(FilesFaults, LeftoverTemporaryFilesOfTheFileAreRemovedAndNothingElse)
{
    TempDir d;
    ASSERT_TRUE(MakeFolders(d.path + "/real", 0755));
    const std::string f = d.path + "/real/p.son", link = d.path + "/link.son";
    ASSERT_TRUE(WriteFileAtomic(f, "project"));
    fs::create_symlink(f, link);
    const std::vector<std::string> leftovers = {"p.son.tmpAb12Cd", "p.son.tmp000000"};
    const std::vector<std::string> others = {"p.son.tmp",       "p.son.tmpAb12C",  "p.son.tmpAb12Cde",
                                             "p.son.tmpAb-2Cd", "q.son.tmpAb12Cd", "xp.son.tmpAb12Cd",
                                             "p.son.bak"};
    for (const std::string &n : leftovers)
        ASSERT_TRUE(WriteFileAtomic(d.path + "/real/" + n, "half a save"));
    for (const std::string &n : others)
        ASSERT_TRUE(WriteFileAtomic(d.path + "/real/" + n, "someone's file"));
    // Names of the pattern that are no regular files.
    fs::create_symlink(d.path + "/real/p.son.bak", d.path + "/real/p.son.tmpLINKED");
    ASSERT_TRUE(MakeFolders(d.path + "/real/p.son.tmpFOLDER", 0755));
    std::vector<std::string> expected = others;
    expected.insert(expected.end(), {"p.son", "p.son.tmpLINKED", "p.son.tmpFOLDER"});
    // The pattern is looked for beside the linked file, where the writes go.
    RemoveLeftoverTemporaryFiles(link);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(d.path + "/real"), expected);
    EXPECT_EQ(Text(f), "project");
}

TEST(FilesFaults, AFifoAFolderAndADeviceAreUnreadableAtOnce)
{
    TempDir d;
    const std::string fifo = d.path + "/Language.lng";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string &path : {fifo, d.path, std::string("/dev/zero")}) {
        // A reader that opened the FIFO would wait for a writer for ever; this one
        // gives the writer ten seconds to free it, so that the test fails instead.
        auto read = std::async(std::launch::async, [&] {
            std::string text;
            const ReadResult whole = ReadWholeFile(path, text);
            const ReadResult head = ReadFileHead(path, 16, text);
            IniFile ini;
            return std::make_tuple(whole, head, ini.Load(path));
        });
        if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << path << ": the reader waits";
            while (read.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
                ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
            continue;
        }
        const auto [whole, head, ini] = read.get();
        EXPECT_EQ(whole, ReadResult::Unreadable) << path;
        EXPECT_EQ(head, ReadResult::Unreadable) << path;
        EXPECT_EQ(ini, IniFile::LoadResult::Unreadable) << path;
    }
}

} // namespace
