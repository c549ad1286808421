// The rows of 21 room-situation and 21 external-wall blocks read by key, against
// the same rows read by position, in turns within one run (this machine's speed
// changes from one second to the next). "ratio" is the by-key time over the
// positional time; target: at most 1.
#include "SrcBA/UElementBlocks.h"
#include "SrcBA/UProjectFile.h"
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/Shared/ElementItemsByKey.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kBlocks = 21;

template <class E> std::vector<std::string> TemplateBlocks(E &e)
{
    TLineList written;
    e.WriteToList(written, 0);
    const std::vector<std::string> block = written.Strings();
    std::vector<std::string> lines;
    for (int i = 0; i < kBlocks; ++i)
        lines.insert(lines.end(), block.begin(), block.end());
    return lines;
}

// Reads every block of the lines as the element reader does, frame included.
template <class E> void ReadBlocks(E &e, const char *block, bool byKey, const TAfterRowRead &afterRow)
{
    ProjectFileLineIndex = 0;
    for (int i = 0; i < kBlocks; ++i) {
        ExpectBegin(0, block);
        ReaderNodeName = ReadNodeName();
        ReadKeyBool("EXPND");
        ReadElementHead(e, e.DataItems);
        const bool read = byKey ? ReadItemsByKey(e.DataItems, 1, TReadRecovery::StopOnFault, afterRow)
                                : TDataIO::ReadItems(e.DataItems, 1, TReadRecovery::StopOnFault, afterRow);
        benchmark::DoNotOptimize(read);
        ExpectEnd(0, block);
    }
}

template <class E>
void TimeByKeyAgainstPositional(benchmark::State &state, const char *block, const TAfterRowRead &afterRow)
{
    using Clock = std::chrono::steady_clock;
    E e("bench");
    const std::vector<std::string> lines = TemplateBlocks(e);
    TReaderStateGuard guard;
    StartReading(lines, "bench.son");
    Clock::duration byKey{}, positional{};
    bool byKeyFirst = true;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ReadBlocks(e, block, byKeyFirst, afterRow);
        const auto t1 = Clock::now();
        ReadBlocks(e, block, !byKeyFirst, afterRow);
        const auto t2 = Clock::now();
        (byKeyFirst ? byKey : positional) += t1 - t0;
        (byKeyFirst ? positional : byKey) += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(byKeyFirst ? t1 - t0 : t2 - t1).count());
        byKeyFirst = !byKeyFirst;
    }
    state.counters["ratio"] =
        positional.count() ? static_cast<double>(byKey.count()) / static_cast<double>(positional.count()) : 0;
}

void BM_RoomSituationRowsByKeyAgainstPositional(benchmark::State &state)
{
    TimeByKeyAgainstPositional<TData_Raum>(state, RaumElementBlock, {});
}
BENCHMARK(BM_RoomSituationRowsByKeyAgainstPositional)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ExternalWallRowsByKeyAgainstPositional(benchmark::State &state)
{
    // The external wall's reader has its sub-element hook after every row.
    TimeByKeyAgainstPositional<TData_AW>(state, "ELEMENT_AW", [](TDataItem &row) { benchmark::DoNotOptimize(row); });
}
BENCHMARK(BM_ExternalWallRowsByKeyAgainstPositional)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
