/*
 * Checks how paths are joined, found and chosen, and how files are replaced whole, using real
 * folders, mode bits and limits of the system instead of injected errors. Tests that need files
 * work in a folder of their own, removed at the end. Some also change state of the whole process,
 * such as environment variables, the program folder or the file size limit, so the order of
 * setting and restoring matters and they must not run side by side in one process.
 */
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "TestFolders.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class TempDir {
public:
    TempDir() : path(MakeTestFolder("test")) {}
    ~TempDir() { RemoveTestFolder(path); }
    std::string path;
};

void Touch(const std::string &p, const std::string &text = "x") { std::ofstream(p) << text; }

// Backslashes become slashes, exactly one slash joins the parts, and a leading ".\" is dropped. An
// empty second part gives the base unchanged, and an absolute one replaces it.
TEST(Paths, JoinPathTable)
{
    struct {
        const char *base, *rel, *joined;
    } cases[] = {
        {"/opt/s", "DB\\DB_M\\Data.DBS", "/opt/s/DB/DB_M/Data.DBS"},
        {"/opt/s/", "Images\\", "/opt/s/Images/"},
        {"/opt/s", "", "/opt/s"},
        {"", "a\\b", "a/b"},
        {"/opt/s", "/abs/file", "/abs/file"},
        {"/opt/s", ".\\Help\\x.pdf", "/opt/s/Help/x.pdf"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(JoinPath(c.base, c.rel), c.joined);
}

TEST(Paths, FindsShippedFilesWhateverTheirCase)
{
    TempDir d;
    ASSERT_TRUE(MakeFolders(d.path + "/DB/DB_L", 0755));
    Touch(d.path + "/DB/DB_L/Data_fr.DBL");
    Touch(d.path + "/Language.lng");
    EXPECT_EQ(FindPathNoCase(d.path + "/db/db_l/DATA_FR.dbl"), d.path + "/DB/DB_L/Data_fr.DBL");
    EXPECT_EQ(FindPathNoCase(d.path + "/language.LNG"), d.path + "/Language.lng");
    // Missing stays the asked path, so the caller's "missing file" message names it.
    EXPECT_EQ(FindPathNoCase(d.path + "/db/nothing.dbl"), d.path + "/db/nothing.dbl");
    SetProgramFolder(d.path + "/");
    EXPECT_EQ(ProgramFolder(), d.path);
    EXPECT_EQ(ProgramFile("db\\DB_L\\data_FR.dbl"), d.path + "/DB/DB_L/Data_fr.DBL");
}

TEST(Paths, TempFolderIsPrivate)
{
    const std::string &t = TempFolder();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.back(), '/');
    struct stat st;
    // The closing slash is cut off because lstat would otherwise follow a symbolic link to its
    // folder, and a link planted under that name would pass as a directory.
    ASSERT_EQ(::lstat(t.substr(0, t.size() - 1).c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::getuid());
    // The same address both times: the folder is chosen once and the string kept, so callers may
    // hold the reference.
    EXPECT_EQ(&TempFolder(), &t);
}

TEST(Paths, SettingsLocation)
{
    TempDir d;
    std::string prog = d.path + "/prog", cfg = d.path + "/cfg";
    ASSERT_TRUE(MakeFolders(prog, 0755));
    setenv("XDG_CONFIG_HOME", cfg.c_str(), 1);
    EXPECT_EQ(SettingsFileLocation(prog, "Sonitus.ini"), prog + "/Sonitus.ini");
    const char *home = std::getenv("HOME");
    // Copied, because the pointer from getenv may no longer be valid once the environment is
    // changed.
    std::string savedHome = home ? home : "";
    // Not writable for us (here: an install folder that is gone) -> the config folder, made 0700.
    EXPECT_EQ(SettingsFileLocation(d.path + "/gone", "Sonitus.ini"), cfg + "/Sonitus/Sonitus.ini");
    struct stat st;
    ASSERT_EQ(::stat((cfg + "/Sonitus").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    if (::geteuid() != 0) { // root writes everywhere
        ::chmod(prog.c_str(), 0555);
        EXPECT_EQ(SettingsFileLocation(prog, "Sonitus.ini"), cfg + "/Sonitus/Sonitus.ini");
        ::chmod(prog.c_str(), 0755);
    }
    unsetenv("HOME");
    unsetenv("XDG_CONFIG_HOME");
    // With neither variable set there is no config folder to fall back on, and the answer is an
    // empty string.
    EXPECT_EQ(SettingsFileLocation(d.path + "/gone", "Sonitus.ini"), "") << "no usable settings file";
    if (!savedHome.empty())
        setenv("HOME", savedHome.c_str(), 1);
}

TEST(Files, AtomicWriteReplacesAndKeepsOldOnFailure)
{
    TempDir d;
    std::string f = d.path + "/a.txt";
    ASSERT_TRUE(WriteFileAtomic(f, "one"));
    ASSERT_TRUE(WriteFileAtomic(f, "two"));
    std::string text;
    ASSERT_EQ(ReadWholeFile(f, text), ReadResult::Ok);
    EXPECT_EQ(text, "two");
    std::string err;
    EXPECT_FALSE(WriteFileAtomic(d.path + "/missing/a.txt", "x", &err));
    EXPECT_FALSE(err.empty());
    EXPECT_EQ(ReadWholeFile(d.path + "/none", text), ReadResult::Missing);
    // A write that fails half-way (file size limit, as a full disk would).
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered, so that it can be raised again without privileges. As
    // SIGXFSZ is ignored, writing past byte 8 gives an error instead of ending the process.
    small.rlim_cur = 8;
    ::setrlimit(RLIMIT_FSIZE, &small);
    bool ok = WriteFileAtomic(f, "a text longer than eight bytes", &err);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(ok);
    ASSERT_EQ(ReadWholeFile(f, text), ReadResult::Ok);
    EXPECT_EQ(text, "two");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.path), {}), 1) << "temporary file left";
}

TEST(Files, AReplacedFileKeepsItsModeAndWriteProtectionFollowsTheModeBits)
{
    TempDir d;
    const std::string f = d.path + "/p.son";
    EXPECT_FALSE(FileIsReadOnly(f)) << "a missing file";
    ASSERT_TRUE(WriteFileAtomic(f, "one"));
    struct Case {
        unsigned mode;
        bool readOnly;
    };
    // No write bit means read-only. The bits are judged and not what the process may do, so the
    // table holds for root too, who can write to all of these.
    for (Case c : {Case{0640, false}, Case{0600, false}, Case{0444, true}, Case{0400, true}, Case{0, true}}) {
        ASSERT_EQ(::chmod(f.c_str(), c.mode), 0);
        EXPECT_EQ(FileIsReadOnly(f), c.readOnly) << std::oct << c.mode;
        if (c.readOnly)
            continue;
        ASSERT_TRUE(WriteFileAtomic(f, "two"));
        struct stat st;
        ASSERT_EQ(::stat(f.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.mode) << std::oct << c.mode;
    }
    // Through a link the linked file's bits count.
    const std::string link = d.path + "/link.son";
    std::filesystem::create_symlink(f, link);
    // The file still has mode 0 from the last case, while the link's own bits would allow writing.
    EXPECT_TRUE(FileIsReadOnly(link));
    ::chmod(f.c_str(), 0644);
    EXPECT_FALSE(FileIsReadOnly(link));
}

// A rename onto the link would replace the link itself, so the save has to find the linked file
// and write beside it.
TEST(Files, AtomicWriteThroughALinkReplacesTheLinkedFileAndKeepsTheLink)
{
    TempDir d;
    ASSERT_TRUE(MakeFolders(d.path + "/real", 0755));
    const std::string real = d.path + "/real/project.son", link = d.path + "/link.son";
    ASSERT_TRUE(WriteFileAtomic(real, "old"));
    std::filesystem::create_symlink(real, link);
    ASSERT_TRUE(WriteFileAtomic(link, "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    std::string text;
    ASSERT_EQ(ReadWholeFile(real, text), ReadResult::Ok);
    EXPECT_EQ(text, "new");
    // One entry: the temporary file was made in this folder, if anywhere, and is gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.path + "/real"), {}), 1);
    // A link that leads nowhere is not silently turned into a file of its own.
    const std::string dangling = d.path + "/dangling.son";
    std::filesystem::create_symlink(d.path + "/gone/x.son", dangling);
    std::string err;
    EXPECT_FALSE(WriteFileAtomic(dangling, "x", &err));
    EXPECT_FALSE(err.empty());
    EXPECT_TRUE(std::filesystem::is_symlink(dangling));
}

} // namespace
