// Showing one calculation in the room-situation editor: the blocks of the separating
// element and the flanks, the summary and the evaluation written into the controls of
// an open editor, with its results page painted; and the blocks' texts alone.
#include "EditorBenchSupport.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "SrcFX/RaumSituation/RaumSituation_Paths.h"
#include "calc/RaumSituation_Calc.h"
#include "platform/AllControls.h"

#include <memory>

namespace {

std::unique_ptr<TData_Raum> LargestExample()
{
    return HeaviestExample<TData_Raum>({"Examples/Raumsituationen.son"}, RowTextSize<TData_Raum>);
}

void BM_ShowRoomSituationResults(benchmark::State &state)
{
    LoadLanguageFile(LanguageFilePath());
    std::unique_ptr<TData_Raum> element = LargestExample();
    if (!element) {
        state.SkipWithError("example project missing");
        return;
    }
    Tform_Raum form(nullptr, nullptr);
    ShowAndPaint(form, *element);
    form.pgctrl_RaumSituation->ActivePage = form.ts_Results;
    TNumericData_Raum data = element->NumData;
    CalcRaumSituation(data, CurrentCalcSettings());
    for (auto _ : state) {
        form.ShowRaumFormResults(data);
        QCoreApplication::processEvents();
        form.FrameWidget()->repaint();
    }
}
BENCHMARK(BM_ShowRoomSituationResults)->Unit(benchmark::kMillisecond);

void BM_DescribeRoomSituationPaths(benchmark::State &state)
{
    LoadLanguageFile(LanguageFilePath());
    std::unique_ptr<TData_Raum> element = LargestExample();
    if (!element) {
        state.SkipWithError("example project missing");
        return;
    }
    TNumericData_Raum data = element->NumData;
    CalcRaumSituation(data, CurrentCalcSettings());
    const TRaumPathChoices choices;
    for (auto _ : state)
        benchmark::DoNotOptimize(DescribeRaumPaths(data, choices, [](const char *key) { return GetLngText(key); }));
}
BENCHMARK(BM_DescribeRoomSituationPaths)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) { return RunUnderQt(argc, argv); }
