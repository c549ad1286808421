// From process start to the project tree painted on the screen: the program with the
// example project of its command line against a bare Qt window with a small tree, each
// started as a new process on the display, in interleaved pairs; medians. Both write
// their settings file in the event loop's turn after their tree's first paint (the
// program the recent files and the initial folder, the bare window the same keys into a
// file of its own), and the start ends as that file lands in the folder, seen by inotify
// without polling. "ratio" is the median of the pairs' ratios (target: at most 1.5), and
// the memory the processes then hold is given beside it. Run under an X server
// (xvfb-run).
#include "../tests/support/ProgramCopy.h"
#include "BenchRuns.h"
#include "SrcBA/Settings.h"
#include "platform/AfterFirstPaint.h"
#include "platform/base/Paths.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTreeWidget>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char *kBareSettings = "bare.ini";

// Resident memory of the process in MiB.
double ResidentMiB(qint64 pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

// Waits up to `ms` for a file named `name` to be renamed into the watched folder.
bool AwaitRenamedInto(int inotify, const std::string &name, int ms)
{
    QElapsedTimer clock;
    clock.start();
    alignas(inotify_event) char buffer[4096];
    while (clock.elapsed() < ms) {
        pollfd fd{inotify, POLLIN, 0};
        if (::poll(&fd, 1, int(ms - clock.elapsed())) <= 0)
            return false;
        const ssize_t got = ::read(inotify, buffer, sizeof buffer);
        for (ssize_t at = 0; at < got;) {
            const auto *e = reinterpret_cast<const inotify_event *>(buffer + at);
            if ((e->mask & IN_MOVED_TO) && e->len && name == e->name)
                return true;
            at += ssize_t(sizeof(inotify_event) + e->len);
        }
    }
    return false;
}

struct TStart {
    double Ms = 0, MiB = 0;
    bool Ok = false;
    std::string Why;
};

TStart TimeStart(const std::string &dir, const QString &program, const QStringList &args, const std::string &settings)
{
    TStart r;
    const int inotify = ::inotify_init1(IN_CLOEXEC);
    if (inotify < 0 || ::inotify_add_watch(inotify, dir.c_str(), IN_MOVED_TO) < 0) {
        r.Why = "no inotify";
        return r;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(dir + "/config"));
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(program, args);
    r.Ok = p.waitForStarted(10000) && AwaitRenamedInto(inotify, settings, 30000);
    r.Ms = double(clock.nsecsElapsed()) / 1e6;
    if (!r.Ok)
        r.Why = p.state() == QProcess::Running ? "no settings written after " + std::to_string(clock.elapsed()) + " ms"
                                               : "the process ended with code " + std::to_string(p.exitCode());
    r.MiB = ResidentMiB(p.processId());
    p.kill();
    p.waitForFinished();
    ::close(inotify);
    return r;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void BM_StartToTreePaintedAgainstBareWindow(benchmark::State &state)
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
    const QStringList bare = {"--bare-window", QString(dir) + "/" + kBareSettings};
    std::vector<double> programMs, bareMs, ratios, programMiB, bareMiB;
    bool programFirst = true;
    for (auto _ : state) {
        TStart a, b;
        for (int turn = 0; turn < 2; ++turn)
            if ((turn == 0) == programFirst)
                a = TimeStart(dir, program, project, "Sonitus.ini");
            else
                b = TimeStart(dir, self, bare, kBareSettings);
        if (!a.Ok || !b.Ok) {
            const std::string why = a.Ok ? "the bare window: " + b.Why : "the program: " + a.Why;
            state.SkipWithError(why.c_str());
            break;
        }
        programMs.push_back(a.Ms), bareMs.push_back(b.Ms), ratios.push_back(a.Ms / b.Ms);
        programMiB.push_back(a.MiB), bareMiB.push_back(b.MiB);
        state.SetIterationTime(a.Ms / 1000);
        programFirst = !programFirst;
    }
    std::filesystem::remove_all(dir);
    state.counters["program_ms"] = Median(programMs);
    state.counters["bare_ms"] = Median(bareMs);
    state.counters["ratio"] = Median(ratios);
    state.counters["program_MiB"] = Median(programMiB);
    state.counters["bare_MiB"] = Median(bareMiB);
}
BENCHMARK(BM_StartToTreePaintedAgainstBareWindow)
    ->UseManualTime()
    ->Iterations(MeasureIterations(11))
    ->Unit(benchmark::kMillisecond);

// The yardstick: a Qt window of the main window's size with a small tree, which writes
// the keys the program writes into `settings` once the tree has painted.
int BareWindow(int argc, char **argv, const std::string &settings)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("bare window");
    window.resize(1100, 760);
    auto *tree = new QTreeWidget(&window);
    tree->setGeometry(0, 0, 260, 500);
    for (int i = 0; i < 8; ++i)
        new QTreeWidgetItem(tree, {QString("item %1").arg(i)});
    std::ofstream(settings) << "[PROGRAM]\nLANGUAGE=1\nCALCNORM=1\n";
    SetSettingsFilePath(settings);
    TAfterFirstPaint afterPaint;
    afterPaint.Watch(tree, [settings] {
        std::vector<std::pair<std::string, std::string>> keys;
        for (int i = 1; i <= 10; ++i)
            keys.emplace_back("RECENT" + std::to_string(i), i == 1 ? settings : "");
        keys.emplace_back("IDIR", std::filesystem::path(settings).parent_path().string());
        IniWriteStrings("PROGRAM", keys);
    });
    window.show();
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 2 && std::string(argv[1]) == "--bare-window")
        return BareWindow(argc, argv, argv[2]);
    setenv("QT_QPA_PLATFORM", "xcb", 0);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
