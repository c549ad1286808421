// The program as a process on an X server: it starts and shows a project without
// loading an OpenGL driver or the download library; the driver waits for the first 3-D
// view or report picture, the download library for the first update check.
#include "ProgramCopy.h"
#include "TestFolders.h"
#include "platform/CurlLibrary.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QProcess>
#include <QProcessEnvironment>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <sstream>
#include <string>

namespace {

// The libraries of those named mapped into the process.
std::string MappedLibraries(long long pid, std::initializer_list<const char *> names)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    EXPECT_TRUE(maps) << "no memory map of process " << pid;
    std::ostringstream found;
    for (std::string line; std::getline(maps, line);)
        for (const char *name : names)
            if (line.find(name) != std::string::npos) {
                found << line.substr(line.find('/')) << "\n";
                break;
            }
    return found.str();
}
// The OpenGL driver's libraries (the dispatch libraries the program links are always
// there; the driver itself is loaded with the first context).
std::string DriverLibraries(long long pid)
{
    return MappedLibraries(pid, {"_dri.so", "libGLX_mesa", "libEGL_mesa", "libgallium"});
}
std::string DownloadLibrary(long long pid) { return MappedLibraries(pid, {"libcurl"}); }

TEST(StartupGL, TheProgramShowsAProjectWithoutLoadingOpenGL)
{
    const std::string dir = MakeTestFolder("glstart");
    struct TRemove {
        const std::string &Dir;
        ~TRemove() { RemoveTestFolder(Dir); }
    } remove{dir};
    FillProgramFolder(dir, SONITUS_BIN_DIR);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(dir + "/config"));
    program.setProcessEnvironment(env);
    program.start(QString::fromStdString(dir + "/sonitus"),
                  {QString::fromStdString(dir + "/Examples/Beispielprojekt.son")});
    ASSERT_TRUE(program.waitForStarted(20000));
    // Shown: the main window, titled with the project, is on the screen.
    QProcess search;
    search.start("xdotool", {"search", "--sync", "--onlyvisible", "--pid", QString::number(program.processId()),
                             "--name", "Sonitus - .*Beispielprojekt"});
    const bool shown = search.waitForFinished(30000) && search.exitCode() == 0;
    if (!shown)
        search.kill();
    EXPECT_TRUE(shown) << search.readAllStandardError().toStdString();
    EXPECT_EQ(DriverLibraries(program.processId()), "");
    EXPECT_EQ(DownloadLibrary(program.processId()), "");
    program.kill();
    program.waitForFinished();
    // The checks see a library where one is loaded: here, by a context and the download
    // library of this process.
    QOpenGLContext context;
    ASSERT_TRUE(context.create());
    EXPECT_NE(DriverLibraries(QCoreApplication::applicationPid()), "");
    ASSERT_TRUE(CurlLibrary());
    EXPECT_NE(DownloadLibrary(QCoreApplication::applicationPid()), "");
}

} // namespace
