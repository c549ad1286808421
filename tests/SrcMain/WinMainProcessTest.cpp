// The program as a process: a missing or invalid language file ends it with exit
// code 1 before any window exists. The box is written to stderr on the offscreen
// platform (nobody could answer it), which also shows that it was raised.
#include "platform/base/Files.h"
#include "platform/base/LngCodec.h"
#include "TestFolders.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

struct TRun {
    int ExitCode = -1;
    bool Finished = false;
    std::string Stderr;
};

TRun RunProgram(const std::string &folder)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(folder + "/config"));
    p.setProcessEnvironment(env);
    p.start(QString::fromStdString(folder + "/sonitus"), {});
    TRun run;
    run.Finished = p.waitForFinished(20000);
    if (!run.Finished) {
        p.kill();
        p.waitForFinished();
    }
    run.ExitCode = p.exitCode();
    run.Stderr = p.readAllStandardError().toStdString();
    return run;
}

TEST(WinMainProcess, AMissingOrInvalidLanguageFileEndsWithExitCode1AndNoWindow)
{
    const std::string dir = MakeTestFolder("proc");
    fs::copy_file(SONITUS_BIN_DIR "/sonitus", dir + "/sonitus");
    std::string good = BuildLngFile({"Key,Comment,Default,DE,CH,FR", "SONITUS,,Sonitus,Sonitus,Sonitus,Sonitus"});
    std::string bad = good;
    bad[bad.find("Sonitus")] = 'Z';
    struct {
        const char *name;
        const char *content;
        const char *says;
    } cases[] = {
        {"missing", nullptr, "Die Sprachdatei fehlt"},
        {"wrong checksum", bad.c_str(), "falsche Prüfsumme"},
    };
    for (const auto &c : cases) {
        fs::remove(dir + "/Language.lng");
        if (c.content) {
            ASSERT_TRUE(WriteFileAtomic(dir + "/Language.lng", c.content));
        }
        const TRun run = RunProgram(dir);
        EXPECT_TRUE(run.Finished) << c.name << ": the program must end by itself";
        EXPECT_EQ(run.ExitCode, 1) << c.name;
        EXPECT_NE(run.Stderr.find("message box"), std::string::npos) << run.Stderr;
        EXPECT_NE(run.Stderr.find(c.says), std::string::npos) << run.Stderr;
    }
    RemoveTestFolder(dir);
}

} // namespace
