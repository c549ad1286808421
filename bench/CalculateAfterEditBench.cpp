// One element's Calculate after a one-character edit of one text, against the bare
// calculation on the same numeric data, in turns within one run (this machine's speed
// changes from one second to the next), over the elements of the shipped examples.
// "ratio" is the element's time over the bare calculation's; target: at most 1.5.
// "calculated_per_pass" says that the edited element went the whole way each time.
// Argument 0: the text edited through the element's accessor; 1: edited in an editor's
// working copy that the element takes over (as OK does), the takeover timed with it.
#include "ElementBenchSupport.h"
#include "ExampleElements.h"
#include "SrcBA/MainGlobals.h"
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <variant>

namespace {

// The first decimal row bound to a number and without flags, from the kind's rows (an
// element's own table is not made for it).
int FirstPlainDecimalRow(const TDataItems &kindRows)
{
    for (const TDataItem &row : kindRows)
        if (row.Type == DIT_DECIMAL && std::holds_alternative<long double *>(row.Number) && !row.Flags())
            return row.Index();
    return -1;
}

template <class E, class Calc>
void TimeCalculateAgainstBare(benchmark::State &state, const char *file, const TDataItems &kindRows, Calc bare)
{
    using Clock = std::chrono::steady_clock;
    auto elements = ExampleElementsOf<E>(file);
    const int row = FirstPlainDecimalRow(kindRows);
    if (elements.empty() || row < 0) {
        state.SkipWithError("example project not found");
        return;
    }
    for (auto &e : elements)
        e->Calculate(nullptr);
    int runsBefore = 0;
    for (auto &e : elements)
        runsBefore += e->CalculationRuns();
    const TCalcSettings settings = CurrentCalcSettings();
    Clock::duration element{}, yardstick{};
    std::size_t next = 0;
    for (auto _ : state) {
        E &e = *elements[next++ % elements.size()];
        std::optional<E> working;
        if (state.range(0) == 1)
            working.emplace(e);
        ToggleTrailingZero((working ? *working : e).Text(row));
        const auto t0 = Clock::now();
        if (working)
            e.TakeEditedData(*working);
        e.Calculate(nullptr);
        const auto t1 = Clock::now();
        auto twin = e.NumData;
        const auto t2 = Clock::now();
        bare(twin, settings);
        const auto t3 = Clock::now();
        benchmark::DoNotOptimize(twin);
        element += t1 - t0;
        yardstick += t3 - t2;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    int runsAfter = 0;
    for (auto &e : elements)
        runsAfter += e->CalculationRuns();
    const double n = static_cast<double>(state.iterations());
    state.counters["element_us"] = std::chrono::duration<double, std::micro>(element).count() / n;
    state.counters["bare_us"] = std::chrono::duration<double, std::micro>(yardstick).count() / n;
    state.counters["ratio"] =
        yardstick.count() ? static_cast<double>(element.count()) / static_cast<double>(yardstick.count()) : 0;
    state.counters["calculated_per_pass"] = static_cast<double>(runsAfter - runsBefore) / n;
}

void BM_RoomSituationCalculateAfterEditAgainstBare(benchmark::State &state)
{
    TimeCalculateAgainstBare<TData_Raum>(state, "Examples/Raumsituationen.son", RaumRows().Prototype(),
                                         [](TNumericData_Raum &d, const TCalcSettings &s) { CalcRaumSituation(d, s); });
}
BENCHMARK(BM_RoomSituationCalculateAfterEditAgainstBare)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_ExternalWallCalculateAfterEditAgainstBare(benchmark::State &state)
{
    TimeCalculateAgainstBare<TData_AW>(state, "Examples/Aussenwaende.son", AwRows().Prototype(),
                                       [](TNumericData_AW &d, const TCalcSettings &s) { CalcAW(d, s); });
}
BENCHMARK(BM_ExternalWallCalculateAfterEditAgainstBare)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
