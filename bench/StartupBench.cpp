// From an application object to the main window showing an example project: the
// language file, the element kinds, the main window with its hidden controls, the
// start-up steps (the command-line project is read and calculated) and the first paint.
// The process start itself (loader, Qt platform plugin) is measured by bench/startup.sh.
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcMain/Main.h"
#include "platform/TTimer.h"
#include "platform/base/Files.h"
#include "QtBenchSupport.h"

#include <string>

namespace {

void BM_StartToMainWindowWithExample(benchmark::State &state)
{
    QApplication &app = App();
    const TScratchSettings settings(state);
    if (!settings.Ok())
        return;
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
}
BENCHMARK(BM_StartToMainWindowWithExample)->Unit(benchmark::kMillisecond);

} // namespace
