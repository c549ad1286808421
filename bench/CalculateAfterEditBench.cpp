// One element's Calculate after a one-character edit of one text, against the bare
// calculation on the same numeric data, in turns within one run (this machine's speed
// changes from one second to the next), over the elements of the shipped examples.
// "ratio" is the element's time over the bare calculation's; target: at most 1.5.
// "calculated_per_pass" says that the edited element went the whole way each time.
// Argument 0: the text edited through the element's accessor. Argument 1: as OK does it,
// the text changed in an editor's working copy (made and converted as an editor loads
// the element, and kept from one OK to the next, as the editor keeps it) as a read of the
// form changes it; timed are the working copy's two checks and conversions of what the
// read changed (before and after the editor's refresh), the element's takeover and
// calculation, and the working copy taking the results back.
#include "ElementBenchSupport.h"
#include "ExampleElements.h"
#include "SrcBA/MainGlobals.h"
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <variant>
#include <vector>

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
    std::vector<std::unique_ptr<E>> working;
    if (state.range(0) == 1)
        for (auto &e : elements) {
            working.push_back(std::make_unique<E>(*e));
            working.back()->UpdateNumData();
            working.back()->LoadedFrom(*e);
        }
    std::vector<std::string> messages;
    int runsBefore = 0;
    for (auto &e : elements)
        runsBefore += e->CalculationRuns();
    const TCalcSettings settings = CurrentCalcSettings();
    Clock::duration element{}, yardstick{};
    std::size_t next = 0;
    for (auto _ : state) {
        const std::size_t i = next++ % elements.size();
        E &e = *elements[i];
        E *copy = working.empty() ? nullptr : working[i].get();
        ToggleTrailingZero((copy ? *copy : e).Text(row));
        const auto t0 = Clock::now();
        if (copy) {
            for (int check = 0; check < 2; ++check)
                if (!copy->CheckFormInput(messages))
                    state.SkipWithError("the working copy did not pass its check");
            e.TakeEditedData(*copy);
        }
        e.Calculate(nullptr);
        if (copy)
            copy->NumData = e.NumData;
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
