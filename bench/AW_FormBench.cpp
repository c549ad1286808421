// Opening the external-wall editor on the example's largest external wall: create, load
// and show the form offscreen until it has painted (target under 150 ms).
#include "BenchRuns.h"
#include "EditorBenchSupport.h"
#include "SrcBA/LanguageTable.h"
#include "SrcFX/AW/AW_Form.h"

#include <chrono>
#include <memory>

namespace {

// The external wall of the examples with the most text in its rows and element lists.
std::unique_ptr<TData_AW> LargestExample()
{
    return HeaviestExample<TData_AW>(
        {"Examples/Aussenwaende.son", "Examples/Beispielprojekt.son"}, [](const TData_AW &e) {
            return 100 * (e.AreaElements.size() + e.LineElements.size() + e.PointElements.size()) + RowTextSize(e);
        });
}

void BM_OpenExternalWallEditor(benchmark::State &state)
{
    LoadLanguageFile(LanguageFilePath());
    std::unique_ptr<TData_AW> element = LargestExample();
    if (!element) {
        state.SkipWithError("example project missing");
        return;
    }
    int controls = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Tform_AW form(nullptr, nullptr);
        ShowAndPaint(form, *element);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        controls = form.ComponentCount;
    }
    state.counters["components"] = controls;
}
BENCHMARK(BM_OpenExternalWallEditor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(MeasureIterations(20));

} // namespace

int main(int argc, char **argv) { return RunUnderQt(argc, argv); }
