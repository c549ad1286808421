// The remark list of the project tree window while a project calculation writes
// its lines: appending must stay linear in the number of lines.
#include "QtBenchSupport.h"
#include "platform/TRichEdit.h"

#include <benchmark/benchmark.h>

namespace {

void AppendRemarkLines(benchmark::State &state)
{
    App();
    const int lines = int(state.range(0));
    for (auto _ : state) {
        TRichEdit memo(nullptr);
        for (int i = 0; i < lines; ++i) {
            memo.SelAttributes->Color = i % 3 ? clBlack : clRed;
            memo.Lines->Add("*  Flank 2: junction length  :  Invalid input! (Maximum = 99.0000)");
        }
        benchmark::DoNotOptimize(memo.Lines->Count);
    }
    state.SetComplexityN(lines);
}
BENCHMARK(AppendRemarkLines)->RangeMultiplier(4)->Range(250, 4000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
