/*
 * Exercises the settings file through its typed read and write functions: values come back as
 * written, a failed write leaves the old file whole, and the file's place depends on whether the
 * program folder can take it. The fixture gives each test a folder of its own. The settings path,
 * the program folder and the file size limit belong to the whole process, so a test that changes
 * the last two puts them back.
 */
#include "SrcBA/Settings.h"

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "TestFolders.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = MakeTestSettingsFolder("ini");
        // Kept because a test may point the settings path elsewhere and needs this one to return
        // to.
        file_ = SettingsFilePath();
    }
    void TearDown() override
    {
        ::chmod(dir_.c_str(), 0755);
        ::chmod(file_.c_str(), 0644);
        // The modes are restored first, since files cannot be removed from a folder without write
        // permission.
        RemoveTestFolder(dir_);
    }
    std::string FileText()
    {
        std::string text;
        ReadWholeFile(file_, text);
        return text;
    }
    std::string dir_, file_;
};

TEST_F(SettingsTest, RoundTripThroughTheFile)
{
    EXPECT_EQ(IniReadString("PROGRAM", "IDIR", "dflt"), "dflt"); // no file yet
    IniWriteString("PROGRAM", "IDIR", "/home/u/Projekte \"alt\"");
    IniWriteInt("PROGRAM", "CALCNORM", 2);
    IniWriteBool("PROGRAM", "TEMPLATE", true);
    IniWriteDB("DBM", "C:\\Daten\\eigene.DBS");
    // Section and key are found whatever their case, and the quotes and the blank inside the value
    // come back unchanged.
    EXPECT_EQ(IniReadString("program", "idir", ""), "/home/u/Projekte \"alt\"");
    EXPECT_EQ(IniReadInt("PROGRAM", "CALCNORM", 0), 2);
    EXPECT_TRUE(IniReadBool("PROGRAM", "TEMPLATE", false));
    // Backslashes in the path are plain characters here, not escapes.
    EXPECT_EQ(IniReadDB("DBM", "<no_user_db>"), "C:\\Daten\\eigene.DBS");
    EXPECT_EQ(IniReadDB("DBL", "<no_user_db>"), "<no_user_db>");
    // Each access opens the file: a change made outside is seen at once.
    ASSERT_TRUE(WriteFileAtomic(file_, "[PROGRAM]\r\nCALCNORM=x\r\nLANGUAGE=3\r\n"));
    EXPECT_EQ(IniReadInt("PROGRAM", "CALCNORM", 1), 1); // not an integer: default
    EXPECT_EQ(IniReadInt("PROGRAM", "LANGUAGE", 0), 3);
}

// Limits the size of files this process may write, so that a write fails even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // A write over the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // lets the write fail with EFBIG, which is what the test needs.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit l = saved_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        l.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

TEST_F(SettingsTest, FailedWritesKeepTheFile)
{
    IniWriteInt("PROGRAM", "LANGUAGE", 2);
    const std::string before = FileText();
    {
        // The old text would still fit, but the long IDIR entry exceeds the 4 spare bytes. The
        // limit ends with this block, before later writes.
        FileSizeLimit limit(before.size() + 4); // the next write does not fit
        IniWriteString("PROGRAM", "IDIR", "/a/rather/long/folder/name/that/does/not/fit");
    }
    EXPECT_EQ(FileText(), before);
    EXPECT_EQ(IniReadInt("PROGRAM", "LANGUAGE", 0), 2);
    EXPECT_EQ(IniReadString("PROGRAM", "IDIR", "none"), "none");
    for (const auto &e : std::filesystem::directory_iterator(dir_))
        EXPECT_EQ(e.path().filename(), "Sonitus.ini") << "temporary file left behind";

    SetSettingsFilePath(dir_ + "/missing-folder/Sonitus.ini"); // the folder is gone
    IniWriteInt("PROGRAM", "LANGUAGE", 3);
    // The write neither made the folder nor reported a failure, and the read falls back to its
    // default of 5.
    EXPECT_EQ(IniReadInt("PROGRAM", "LANGUAGE", 5), 5);

    SetSettingsFilePath(""); // no usable settings file: defaults, writes do nothing
    EXPECT_EQ(IniReadString("PROGRAM", "LANGUAGE", "d"), "d");
    IniWriteString("PROGRAM", "LANGUAGE", "1");
    SetSettingsFilePath(file_);
    // Still the first text: neither the write into the absent folder nor the one without a path
    // reached this file.
    EXPECT_EQ(FileText(), before);

    if (::geteuid() != 0) {        // root reads every file
        ::chmod(file_.c_str(), 0); // unreadable: neither read nor replaced
        EXPECT_EQ(IniReadInt("PROGRAM", "LANGUAGE", 7), 7);
        // The folder is still writable, so a new file could take the old one's place. As the old
        // entries cannot be read, that would lose them, and the write must do nothing.
        IniWriteInt("PROGRAM", "CALCNORM", 1);
        ::chmod(file_.c_str(), 0644);
        EXPECT_EQ(FileText(), before);
    }
}

TEST_F(SettingsTest, LocatedInAWritableProgramFolderElseTheConfigFolder)
{
    std::string saved = ProgramFolder();
    ASSERT_TRUE(MakeFolders(dir_ + "/prog", 0755));
    SetProgramFolder(dir_ + "/prog");
    // Moves the config folder into the test folder, so the user's own settings are not touched.
    setenv("XDG_CONFIG_HOME", (dir_ + "/cfg").c_str(), 1);
    EXPECT_EQ(LocateSettingsFile(), dir_ + "/prog/Sonitus.ini");
    // A program folder that cannot take the file (read-only for us, here: gone).
    SetProgramFolder(dir_ + "/readonly-install");
    EXPECT_EQ(LocateSettingsFile(), dir_ + "/cfg/Sonitus/Sonitus.ini");
    IniWriteInt("PROGRAM", "LANGUAGE", 3);
    EXPECT_EQ(IniReadInt("PROGRAM", "LANGUAGE", 0), 3);
    EXPECT_TRUE(FileExists(dir_ + "/cfg/Sonitus/Sonitus.ini"));
    struct stat st;
    ASSERT_EQ(::stat((dir_ + "/cfg/Sonitus").c_str(), &st), 0);
    // The test never made this folder, so it was created on the way, open to its owner alone. The
    // mask drops the file type bits from the mode.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // Root may write in spite of the mode, so the read-only case can only be shown to other users.
    if (::geteuid() != 0) {
        SetProgramFolder(dir_ + "/prog");
        ::chmod((dir_ + "/prog").c_str(), 0555);
        EXPECT_EQ(LocateSettingsFile(), dir_ + "/cfg/Sonitus/Sonitus.ini");
        ::chmod((dir_ + "/prog").c_str(), 0755);
    }
    unsetenv("XDG_CONFIG_HOME");
    SetProgramFolder(saved);
}

} // namespace
