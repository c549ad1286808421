// From process start to the main window on the screen with the example project open and
// drawn (the process then waits), and the memory the process then holds, against a bare Qt window (this executable
// started with --bare-window) in the same run, in turns. Run under an X server
// (xvfb-run); the windows are found with xdotool.
#include "../tests/support/ProgramCopy.h"
#include "platform/base/Paths.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTreeWidget>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

constexpr const char *kBareTitle = "bare window";

// Resident memory of the process in MiB.
double ResidentMiB(qint64 pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

// User and system CPU ticks the process used so far.
long long CpuTicks(qint64 pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i == 14)
            utime = std::stoll(field);
        else if (i == 15)
            stime = std::stoll(field);
    return utime + stime;
}

bool WindowShown(qint64 pid, const QString &title)
{
    QProcess search;
    search.start("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid), "--name", title});
    return search.waitForFinished(5000) && search.exitCode() == 0;
}

struct TStart {
    double Ms = 0, MiB = 0;
    bool Ok = false;
    std::string Why; // when not Ok: how the wait ended
};

// Starts the program, waits until its window with the title is on the screen, ends it.
// Its settings live in the scratch folder, never in the user's.
TStart TimeStart(const QString &program, const QStringList &args, const QString &title, const QString &config)
{
    TStart r;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config);
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return r;
    while (clock.elapsed() < 30000 && p.state() == QProcess::Running && !r.Ok)
        r.Ok = WindowShown(p.processId(), title);
    if (!r.Ok)
        r.Why = p.state() == QProcess::Running ? "no window titled \"" + title.toStdString() + "\" after " +
                                                     std::to_string(clock.elapsed()) + " ms"
                                               : "the process ended with code " + std::to_string(p.exitCode()) +
                                                     " after " + std::to_string(clock.elapsed()) + " ms";
    // The window is mapped before it is filled: the start ends when the process has
    // drawn its window and waits, the last moment it used the processor.
    long long ticks = CpuTicks(p.processId());
    qint64 busy = clock.nsecsElapsed();
    while (r.Ok && clock.nsecsElapsed() - busy < 200'000'000) {
        ::usleep(2000);
        if (const long long now = CpuTicks(p.processId()); now != ticks)
            ticks = now, busy = clock.nsecsElapsed();
    }
    r.Ms = double(busy) / 1e6;
    r.MiB = ResidentMiB(p.processId());
    p.kill();
    p.waitForFinished();
    return r;
}

void BM_StartToMainWindowAgainstBareWindow(benchmark::State &state)
{
    char dir[] = "/tmp/sonitus-start-XXXXXX";
    if (!::mkdtemp(dir)) {
        state.SkipWithError("no scratch folder");
        return;
    }
    FillProgramFolder(dir, ProgramFolder());
    const QString program = QString(dir) + "/sonitus";
    const QStringList project = {QString(dir) + "/Examples/Beispielprojekt.son"};
    const QString self = QString::fromStdString(JoinPath(ProgramFolder(), "bench_StartupProcessBench"));
    const QString config = QString(dir) + "/config";
    double programMs = 0, bareMs = 0, programMiB = 0, bareMiB = 0;
    bool programFirst = true;
    for (auto _ : state) {
        TStart a, b;
        for (int turn = 0; turn < 2; ++turn)
            if ((turn == 0) == programFirst)
                a = TimeStart(program, project, "Sonitus - .*Beispielprojekt", config);
            else
                b = TimeStart(self, {"--bare-window"}, kBareTitle, config);
        if (!a.Ok || !b.Ok) {
            const std::string why =
                a.Ok ? "the bare window did not show: " + b.Why : "the main window did not show: " + a.Why;
            state.SkipWithError(why.c_str());
            break;
        }
        programMs += a.Ms, programMiB += a.MiB, bareMs += b.Ms, bareMiB += b.MiB;
        state.SetIterationTime(a.Ms / 1000);
        programFirst = !programFirst;
    }
    std::filesystem::remove_all(dir);
    const double n = double(state.iterations());
    state.counters["program_ms"] = programMs / n;
    state.counters["bare_ms"] = bareMs / n;
    state.counters["ratio"] = bareMs > 0 ? programMs / bareMs : 0;
    state.counters["program_MiB"] = programMiB / n;
    state.counters["bare_MiB"] = bareMiB / n;
}
BENCHMARK(BM_StartToMainWindowAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

// The yardstick: a Qt window of the main window's size with a small tree.
int BareWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(kBareTitle);
    window.resize(1100, 760);
    auto *tree = new QTreeWidget(&window);
    tree->setGeometry(0, 0, 260, 500);
    for (int i = 0; i < 8; ++i)
        new QTreeWidgetItem(tree, {QString("item %1").arg(i)});
    window.show();
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::string(argv[1]) == "--bare-window")
        return BareWindow(argc, argv);
    setenv("QT_QPA_PLATFORM", "xcb", 0);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
