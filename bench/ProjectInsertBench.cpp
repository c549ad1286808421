// Inserting room situations one at a time into the example's folder, as New and Duplicate
// do (the element block read into a new last child, named with the folder's next variant
// number): the time of one insert among the first elements and among the last, in the
// same run. "growth" is the later time over the earlier one: an insert whose cost does
// not grow with the folder keeps it near 1, so that filling a folder takes time in
// proportion to its elements (target: linear, growth at most 1.5).
#include "BenchRuns.h"
#include "ExampleElements.h"
#include "SrcBA/UProjectIO.h"
#include "SrcBA/UTreeElement.h"
#include "platform/MessageBox.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

void BM_InsertElementsOneAtATime(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    const int total = static_cast<int>(state.range(0)), window = total / 10;
    TMessageBoxScript boxes;
    RegisterElementKinds();
    Clock::duration early{}, late{};
    for (auto _ : state) {
        state.PauseTiming();
        auto root = ReadProjectFile(JoinPath(ProgramFolder(), "Examples/Raumsituationen.son"));
        TProjectNode *folder = root && root->Count() > 0 ? root->Item(0) : nullptr;
        if (!folder || folder->Count() == 0) {
            state.SkipWithError("the example project did not read");
            return;
        }
        TProjectNode *first = folder->Item(0);
        TLineList lines;
        first->Element()->WriteToList(first, lines, 0);
        const std::vector<std::string> block = lines.Strings();
        state.ResumeTiming();
        while (folder->Count() < total) {
            const int before = folder->Count();
            const auto t0 = Clock::now();
            if (!first->Element()->InsertFromLines("", folder, block)) {
                state.SkipWithError("an insert failed");
                return;
            }
            const auto took = Clock::now() - t0;
            if (before >= window && before < 2 * window)
                early += took;
            else if (before >= total - window)
                late += took;
        }
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations()) * window;
    state.counters["early_us"] = std::chrono::duration<double, std::micro>(early).count() / n;
    state.counters["late_us"] = std::chrono::duration<double, std::micro>(late).count() / n;
    state.counters["growth"] =
        early.count() ? static_cast<double>(late.count()) / static_cast<double>(early.count()) : 0;
}
// The quick run of the test suite fills a small folder.
BENCHMARK(BM_InsertElementsOneAtATime)
    ->Apply([](benchmark::internal::Benchmark *b) { b->Arg(BenchOnce() ? 200 : 8000); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
