// Selecting a room situation in the project tree: the result panel's charts and tags
// and a remark list with 60 flank lines among its others, shown in the main window (offscreen) and
// painted. Goal: under 30 ms.
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UElementeTree.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "SrcMain/Main.h"
#include "SrcMain/UResultPanel.h"
#include "platform/TTimer.h"
#include "platform/base/Files.h"
#include "QtBenchSupport.h"

#include <functional>

namespace {

TProjectNode *FirstRoomSituation(TProjectNode *node)
{
    if (dynamic_cast<TData_Raum *>(node->Element()))
        return node;
    for (int i = 0; i < node->Count(); ++i)
        if (TProjectNode *found = FirstRoomSituation(node->Item(i)))
            return found;
    return nullptr;
}

// Every typed value of every flank flagged: 15 lines per flank.
void FlagEveryFlankValue(TNumericData_Raum &d)
{
    for (FLANKE_T &f : d.Flank) {
        f.CHK = 0;
        f.CPL = 1;
        f.CHK_D = f.F.CHK_AREA = f.f.CHK_AREA = f.CHK_L = f.F.CHK_M = f.f.CHK_M = f.F.CHK_RW = f.f.CHK_RW = 1;
        f.CHK_KFf = f.CHK_RFf = f.CHK_KFd = f.CHK_RFd = f.CHK_KDf = f.CHK_RDf = f.CHK_R = 1;
    }
}

void BM_SelectElementWithSixtyFlankLines(benchmark::State &state)
{
    QApplication &app = App();
    const TScratchSettings settings(state);
    if (!settings.Ok())
        return;
    LoadLanguageFile(LanguageFilePath());
    RegisterElementKinds();
    {
        TMainForm form(nullptr, "");
        form.tmr_Start->Enabled = false;
        form.tmr_Update->Enabled = false;
        form.Show();
        TProjectNode *node = form.OpenProject(ExamplesFolder() + "Raumsituationen.son")
                                 ? FirstRoomSituation(form.ProjectNode())
                                 : nullptr;
        if (!node) {
            state.SkipWithError("the example project has no room situation");
        } else {
            FlagEveryFlankValue(static_cast<TData_Raum *>(node->Element())->NumData);
            TProjectNode *project = form.ProjectNode();
            for (auto _ : state) {
                form.ResultPanel->ShowResults(node);
                app.processEvents();
                state.PauseTiming();
                form.ResultPanel->ShowResults(project); // hides the panel again
                app.processEvents();
                state.ResumeTiming();
            }
            state.counters["lines"] = double(form.ResultPanel->Lines.size());
        }
    }
}
BENCHMARK(BM_SelectElementWithSixtyFlankLines)->Unit(benchmark::kMillisecond);

} // namespace
