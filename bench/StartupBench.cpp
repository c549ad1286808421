// From an application object to the main window showing an example project: the
// language file, the element kinds, the main window with its hidden controls, the
// start-up steps (the command-line project is read and calculated) and the first paint.
// The process start itself (loader, Qt platform plugin) is measured by bench/startup.sh.
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/Settings.h"
#include "SrcMain/Main.h"
#include "platform/TTimer.h"
#include "platform/base/Files.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

QApplication &App()
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(argc, argv);
    return app;
}

void BM_StartToMainWindowWithExample(benchmark::State &state)
{
    QApplication &app = App();
    char dir[] = "/tmp/sonitus-bench-XXXXXX";
    if (!::mkdtemp(dir)) {
        state.SkipWithError("no scratch folder for the settings");
        return;
    }
    SetSettingsFilePath(std::string(dir) + "/" + std::string(kSettingsFileName));
    IniWriteInt("PROGRAM", "LANGUAGE", 1);
    IniWriteInt("PROGRAM", "CALCNORM", 1);
    const std::string example = ExamplesFolder() + "Beispielprojekt.son";
    for (auto _ : state) {
        LoadLanguageFile(LanguageFilePath());
        RegisterElementKinds();
        TMainForm form(nullptr, example);
        form.tmr_Start->Enabled = false;
        form.tmr_Update->Enabled = false;
        form.Show();
        form.tmr_Start->Tick();
        app.processEvents();
        benchmark::DoNotOptimize(form.ProjectNode());
        if (!form.ProjectNode())
            state.SkipWithError("the example project did not open");
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_StartToMainWindowWithExample)->Unit(benchmark::kMillisecond);

} // namespace
