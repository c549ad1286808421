// The atomic write under failures injected into its system calls, and the readers
// given things that are not regular files.
#include "platform/base/Files.h"
#include "platform/base/IniFile.h"
#include "platform/base/TextUtil.h"
#include "TestFolders.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <ctime>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Names() compares the whole listing of this folder, so it must hold nothing but what the test
// itself made. The destructor clears it also when a failed ASSERT returns from the test early.
class TempDir {
public:
    TempDir() : path(MakeTestFolder("faults")) {}
    ~TempDir() { RemoveTestFolder(path); }
    std::string path;
};

// Installs a hook for the lifetime of the object.
class HookScope {
public:
    // The hooks below capture locals of the test by reference, so they must be gone before those
    // locals are. The destructor sets an empty hook and not the previous one, which is why scopes
    // must not be nested.
    explicit HookScope(FileWriteHook hook) { SetFileWriteHook(std::move(hook)); }
    ~HookScope() { SetFileWriteHook({}); }
};

// The descriptor the next open gets: the lowest free one, as POSIX has it.
int LowestFreeDescriptor()
{
    // Called before and after a save, it shows a leak: if 5 was the lowest free number and the
    // save leaves a descriptor open, that one holds 5 and the next open gets 6.
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(fd);
    return fd;
}

std::string Text(const std::string &path)
{
    // EXPECT and not ASSERT, because a fatal check can only stand in a function that returns void.
    // After a failed read the test goes on with whatever text was filled in.
    std::string text;
    EXPECT_EQ(ReadWholeFile(path, text), ReadResult::Ok) << path;
    return text;
}

std::vector<std::string> Names(const std::string &folder)
{
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    // A directory iterator gives the entries in no defined order, so they are sorted here, and
    // every expected list has to be in sorted order too.
    std::sort(names.begin(), names.end());
    return names;
}

// For each case the hook makes one step fail: the number it returns is taken as the error of that
// step, and 0 lets the step go on. Whatever the step, the old text, its mode, the folder's listing
// and the free descriptors must be as before.
TEST(FilesFaults, EveryFailingStepKeepsTheOldFileReportsAndLeavesNothingBehind)
{
    // Long enough to be cut: with all 100000 bytes offered, 60000 less leaves 40000 for the first
    // write, so a second one must follow, and that is the one the full disk stops.
    const std::string content(100000, 'n');
    struct Case {
        const char *name;
        FileWriteStep step;
        int error;
        int occurrence; // which call of the step fails (1 = the first)
        size_t shortBy; // the first write writes this many bytes less
        // Cases that leave this out expect the general Failed. Only a create refused with EACCES
        // has a kind of its own, which tells the caller that the folder is the trouble.
        WriteFailure kind = WriteFailure::Failed;
    } cases[] = {
        {"create in a folder that forbids it", FileWriteStep::Create, EACCES, 1, 0, WriteFailure::FolderNotWritable},
        {"create", FileWriteStep::Create, EIO, 1, 0},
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
        // A mode set by hand, so that the check after the failed save compares with a known value
        // and not with what the umask happened to give.
        ASSERT_EQ(::chmod(f.c_str(), 0640), 0);
        const int freeBefore = LowestFreeDescriptor();
        std::string error;
        WriteFailure failure = WriteFailure::None;
        bool ok;
        {
            // Counts only calls of the step under test. The block ends the hook before the next
            // case writes its own "old" file, which must not fail.
            int calls = 0;
            HookScope hook([&](FileWriteStep step, size_t &bytes) {
                if (step != c.step)
                    return 0;
                ++calls;
                // The hook gets the byte count by reference, so lowering it shortens the real
                // write. The min keeps the unsigned value from wrapping when fewer bytes are
                // offered than are to be taken away.
                if (calls == 1 && c.shortBy)
                    bytes -= std::min(bytes, c.shortBy);
                // The count is at least 1 here, so an occurrence of 0 never matches. "write of
                // nothing" uses that: no error is reported, yet zero bytes are written, and the
                // save must fail instead of trying for ever.
                return calls == c.occurrence ? c.error : 0;
            });
            ok = WriteFileAtomic(f, content, &error, &failure);
        }
        EXPECT_FALSE(ok) << c.name;
        EXPECT_EQ(failure, c.kind) << c.name;
        EXPECT_NE(error.find(f), std::string::npos) << c.name << ": " << error;
        // With error 0 there is no system message to look for; the path in the text is all that
        // can be asked.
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

// When the folder is synced the rename has already put the new file in place, so an error there
// cannot bring the old one back, and the save still counts as done.
TEST(FilesFaults, ShortWritesAreContinuedAndAFailedFolderSyncKeepsTheNewFile)
{
    TempDir d;
    const std::string f = d.path + "/p.son";
    ASSERT_TRUE(WriteFileAtomic(f, "old"));
    // Running numbers, so that a piece repeated, skipped or continued from the wrong offset shows
    // up in the comparison, which a text of equal letters would hide.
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
    // Rounded up: the numbers 0 to 4999 with their commas make 23890 bytes, which is 30 writes of
    // 777 and a last one of 580, so 31.
    EXPECT_EQ(writes, static_cast<long>((content.size() + 776) / 777));
    // The data is on the disk before the rename, and the folder is synced after it.
    std::vector<FileWriteStep> tail(steps.begin() + writes + 1, steps.end());
    // The tail starts after one Create and all the writes. The comparison is exact, so a step
    // added to the save, or one moved, has to be entered here as well.
    EXPECT_EQ(tail, (std::vector<FileWriteStep>{FileWriteStep::Chmod, FileWriteStep::Sync, FileWriteStep::Close,
                                                FileWriteStep::Rename, FileWriteStep::SyncFolder}));
}

// A file made again when it is lost is replaced whole, without the syncs.
TEST(FilesFaults, AReplacedFileIsRenamedIntoPlaceWithoutSyncing)
{
    TempDir d;
    const std::string f = d.path + "/report.pdf";
    // The first round makes the file and the second replaces it, so both ways are covered.
    for (const char *content : {"first", "second"}) {
        std::vector<FileWriteStep> steps;
        {
            HookScope hook([&](FileWriteStep step, size_t &) {
                steps.push_back(step);
                return 0;
            });
            EXPECT_TRUE(WriteFileAtomic(f, content, nullptr, nullptr, WriteDurability::Replaced));
        }
        EXPECT_EQ(Text(f), content);
        EXPECT_EQ(Names(d.path), std::vector<std::string>{"report.pdf"});
        EXPECT_EQ(std::count(steps.begin(), steps.end(), FileWriteStep::Sync), 0) << content;
        EXPECT_EQ(std::count(steps.begin(), steps.end(), FileWriteStep::SyncFolder), 0) << content;
        // Fatal, because back() on an empty vector is undefined.
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.back(), FileWriteStep::Rename) << content;
    }
}

// A rename gives the new file to one name only; the other names would keep the old text and
// silently part from it. So the write is refused before anything changes.
TEST(FilesFaults, AFileWithOtherHardLinksIsRefusedAndKeepsThem)
{
    TempDir d;
    const std::string f = d.path + "/p.son", other = d.path + "/other.son";
    ASSERT_TRUE(WriteFileAtomic(f, "old"));
    ASSERT_EQ(::link(f.c_str(), other.c_str()), 0);
    std::string error;
    WriteFailure failure = WriteFailure::None;
    EXPECT_FALSE(WriteFileAtomic(f, "new", &error, &failure));
    EXPECT_EQ(failure, WriteFailure::HardLinked);
    // The link count is 2, and the name being saved is not counted among the further ones, which
    // leaves 1.
    EXPECT_NE(error.find("1 further names (hard links)"), std::string::npos) << error;
    EXPECT_EQ(HardLinkCount(f), 2);
    EXPECT_EQ(Text(f), "old");
    EXPECT_EQ(Text(other), "old");
    EXPECT_EQ(Names(d.path), (std::vector<std::string>{"other.son", "p.son"}));
    // With the other name gone it is an ordinary file again.
    ASSERT_EQ(::unlink(other.c_str()), 0);
    EXPECT_TRUE(WriteFileAtomic(f, "new", &error, &failure)) << error;
    // The variable still held HardLinked from the refused call, so this also shows that a
    // successful save sets it back.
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
    // The save puts a new file in the place of the old one, and a file made by root belongs to
    // root. Owner, group and mode must therefore be carried over from the old file.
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
        // Root may give any file away, so the EPERM an ordinary user would meet has to be
        // injected. The result is Refused and not Failed.
        HookScope hook([](FileWriteStep step, size_t &) { return step == FileWriteStep::Chown ? EPERM : 0; });
        EXPECT_FALSE(WriteFileAtomic(f, "newer", &error, &failure));
    }
    EXPECT_EQ(failure, WriteFailure::Refused);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Text(f), "new");
    EXPECT_EQ(Names(d.path), std::vector<std::string>{"p.son"});
}

// Sets the file's times back by `seconds`, as if it had been written then.
void Age(const std::string &path, int seconds)
{
    struct timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    // AT_SYMLINK_NOFOLLOW sets the times of a link itself and not those of its target. A failed
    // ASSERT returns from this function only; the calling test goes on.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

TEST(FilesFaults, LeftoverTemporaryFilesOfTheFileAreRemovedAndNothingElse)
{
    TempDir d;
    ASSERT_TRUE(MakeFolders(d.path + "/real", 0755));
    const std::string f = d.path + "/real/p.son", link = d.path + "/link.son";
    ASSERT_TRUE(WriteFileAtomic(f, "project"));
    fs::create_symlink(f, link);
    // A save killed long ago, and one killed a moment ago: neither holds its lock.
    const std::vector<std::string> leftovers = {"p.son.tmpAb12Cd", "p.son.tmp000000", "p.son.tmpYoung1"};
    // Each of these misses the pattern, which is the file's full name, ".tmp" and exactly six
    // letters or digits: nothing after ".tmp", five or seven characters, a dash among the six,
    // another file's name, or another ending.
    const std::vector<std::string> others = {"p.son.tmp",       "p.son.tmpAb12C",  "p.son.tmpAb12Cde",
                                             "p.son.tmpAb-2Cd", "q.son.tmpAb12Cd", "xp.son.tmpAb12Cd",
                                             "p.son.bak"};
    // Of the pattern, but another writer's, who holds its lock however long it takes.
    const std::vector<std::string> live = {"p.son.tmpLocked"};
    for (const std::string &n : leftovers)
        ASSERT_TRUE(WriteFileAtomic(d.path + "/real/" + n, "half a save"));
    for (const std::string &n : others)
        ASSERT_TRUE(WriteFileAtomic(d.path + "/real/" + n, "someone's file"));
    for (const std::string &n : live)
        ASSERT_TRUE(WriteFileAtomic(d.path + "/real/" + n, "another writer's save"));
    // Only this leftover is made old. The other two stay fresh and must go as well, while the
    // locked one is a day old and must stay: the lock decides, not the age.
    Age(d.path + "/real/p.son.tmpAb12Cd", kLeftoverAgeSeconds + 60);
    Age(d.path + "/real/p.son.tmpLocked", 24 * 3600);
    // An flock lock belongs to the open file description, so the clean-up, opening the file anew,
    // meets a conflict even within this one process. The descriptor must stay open until the
    // clean-up has run, since closing it drops the lock.
    const int held = ::open((d.path + "/real/p.son.tmpLocked").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    // Names of the pattern that are no regular files.
    fs::create_symlink(d.path + "/real/p.son.bak", d.path + "/real/p.son.tmpLINKED");
    ASSERT_TRUE(MakeFolders(d.path + "/real/p.son.tmpFOLDER", 0755));
    std::vector<std::string> expected = others;
    expected.insert(expected.end(), {"p.son", "p.son.tmpLINKED", "p.son.tmpFOLDER"});
    expected.insert(expected.end(), live.begin(), live.end());
    // The pattern is looked for beside the linked file, where the writes go.
    RemoveLeftoverTemporaryFiles(link);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(d.path + "/real"), expected);
    EXPECT_EQ(Text(f), "project");
    ::close(held);
}

TEST(FilesFaults, AWriteOutlivesTheCleanUpOfAnotherWriterOfTheSameFile)
{
    // Two instances save one file: the second one's whole save, clean-up included, runs
    // while the first one's temporary file waits for its rename.
    TempDir d;
    const std::string f = d.path + "/p.son";
    ASSERT_TRUE(WriteFileAtomic(f, "old"));
    bool inner = false, secondSaved = false;
    std::string error;
    {
        HookScope hook([&](FileWriteStep step, size_t &) {
            if (step != FileWriteStep::Rename || inner)
                return 0;
            // Set before the inner save, which runs through this same hook: at its own Rename it
            // finds the flag set and goes on. Otherwise each save would start another without end.
            inner = true;
            // A writer interrupted long ago left one behind; the live one is as old.
            for (const std::string &n : Names(d.path))
                if (n != "p.son")
                    Age(d.path + "/" + n, 24 * 3600);
            // This save renames its file into place first, and the outer one follows when the hook
            // returns. The last rename wins, so the file ends up with "first".
            secondSaved = WriteFileAtomic(f, "second");
            RemoveLeftoverTemporaryFiles(f);
            return 0;
        });
        EXPECT_TRUE(WriteFileAtomic(f, "first", &error)) << error;
    }
    EXPECT_TRUE(secondSaved);
    EXPECT_EQ(Text(f), "first");
    EXPECT_EQ(Names(d.path), std::vector<std::string>{"p.son"});
}

TEST(FilesFaults, NamesUpToTheFolderLimitSaveWithAShorterTemporaryName)
{
    TempDir d;
    // A folder entry may have 255 bytes, and ".tmp" with six characters takes 10. A name of 245
    // just fits, while 246 would make 256 and has to be cut. At 250, a cut to 245 bytes would fall
    // inside the second "ü".
    for (size_t length : {200u, 245u, 246u, 250u, 255u}) {
        // "ü" (two bytes) where the cut falls, so that it must keep whole characters.
        std::string name = std::string(length - 8, 'x') + "\xC3\xBC\xC3\xBC" + ".son";
        ASSERT_EQ(name.size(), length);
        const std::string f = d.path + "/" + name;
        std::string error;
        ASSERT_TRUE(WriteFileAtomic(f, "old", &error)) << length << ": " << error;
        std::string temporary;
        {
            // The temporary name can only be seen while the save runs, so it is noted just before
            // the rename takes it away.
            HookScope hook([&](FileWriteStep step, size_t &) {
                if (step == FileWriteStep::Rename)
                    for (const std::string &n : Names(d.path))
                        if (n != name)
                            temporary = n;
                return 0;
            });
            EXPECT_TRUE(WriteFileAtomic(f, "new", &error)) << length << ": " << error;
        }
        EXPECT_LE(temporary.size(), 255u) << length;
        EXPECT_NE(temporary.find(".tmp"), std::string::npos) << length << ": " << temporary;
        EXPECT_TRUE(IsValidUtf8(temporary)) << length << ": a character cut in two";
        EXPECT_EQ(Text(f), "new") << length;
        // An interrupted save of such a name is found by the clean-up like any other.
        ASSERT_TRUE(WriteFileAtomic(d.path + "/" + temporary, "half a save"));
        Age(d.path + "/" + temporary, kLeftoverAgeSeconds + 60);
        RemoveLeftoverTemporaryFiles(f);
        EXPECT_EQ(Names(d.path), std::vector<std::string>{name}) << length;
        // All lengths share one folder, and the listing of the next round must show its own file
        // alone.
        fs::remove(f);
    }
}

// What counts is whether somebody else's content would be overwritten. A new time or a new file
// with the same text is no change, and neither is a deleted file, which has nothing left to lose.
TEST(FilesFaults, StampsTellAChangedFileFromTheOneRead)
{
    struct Case {
        const char *name;
        std::function<void(const std::string &path)> meanwhile;
        bool changed;
    } cases[] = {
        {"nothing happened", [](const std::string &) {}, false},
        {"another instance saved other text", [](const std::string &p) { WriteFileAtomic(p, "their project"); }, true},
        {"rewritten in place with the same size and time",
         [](const std::string &p) {
             struct stat before;
             ::stat(p.c_str(), &before);
             const int fd = ::open(p.c_str(), O_WRONLY);
             ASSERT_EQ(::pwrite(fd, "X", 1, 0), 1);
             ::close(fd);
             // Access time first, then modification time, as utimensat wants them. With size and
             // modification time as before, comparing those two alone would miss that the text now
             // begins with "X".
             const struct timespec times[2] = {before.st_atim, before.st_mtim};
             ::utimensat(AT_FDCWD, p.c_str(), times, 0);
         },
         true},
        {"saved again with the same text", [](const std::string &p) { WriteFileAtomic(p, "our project"); }, false},
        {"touched", [](const std::string &p) { Age(p, 3600); }, false},
        {"deleted", [](const std::string &p) { fs::remove(p); }, false},
        {"replaced by a folder",
         [](const std::string &p) {
             fs::remove(p);
             fs::create_directory(p);
         },
         true},
    };
    for (const Case &c : cases) {
        TempDir d;
        const std::string f = d.path + "/p.son";
        ASSERT_TRUE(WriteFileAtomic(f, "our project"));
        const TFileStamp stamp = FileStampOf(f, Text(f));
        EXPECT_TRUE(stamp.Exists);
        c.meanwhile(f);
        EXPECT_EQ(FileChangedSince(f, stamp), c.changed) << c.name;
    }
    // A project never read from a file has nothing to lose.
    EXPECT_FALSE(FileChangedSince("/nonexistent/p.son", TFileStamp{}));
}

TEST(FilesFaults, AFifoAFolderAndADeviceAreUnreadableAtOnce)
{
    TempDir d;
    const std::string fifo = d.path + "/Language.lng";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Each path fails a plain reader in its own way: the FIFO blocks in open, the folder can be
    // opened but not read, and /dev/zero never comes to an end.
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
            // The future's destructor waits for the thread, so a stuck reader must be freed before
            // going on. Opening the write end wakes it. This repeats because the thread reads the
            // path three times, and O_NONBLOCK makes the open fail at once when no reader is
            // there.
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
