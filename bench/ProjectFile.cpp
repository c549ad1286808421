// Reading and writing a project of 1,000 elements of every kind (copies of the shipped
// examples' elements), each against its yardstick in turns within one run: reading
// against splitting the same text into lines with std::getline, writing the project's
// text against joining the same lines into one text. Target: reading at most three
// times the getline pass, writing at most three times the join. The _Against runs
// report the ratio.
#include "ProjectBenchSupport.h"
#include "SrcBA/UProjectIO.h"
#include "platform/MessageBox.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

namespace {

const std::vector<std::string> kExamples = {"Examples/Raumsituationen.son", "Examples/Aussenwaende.son",
                                            "Examples/Beispielprojekt.son"};

const std::string &ProjectText()
{
    static const std::string text = [] {
        const auto root = ProjectOfExamples(kExamples, 334);
        return WriteProjectText(root.get());
    }();
    return text;
}

void BM_ReadProject(benchmark::State &state) { TimeProjectReads(state, ProjectText()); }
BENCHMARK(BM_ReadProject)->Unit(benchmark::kMillisecond);

void BM_ReadLinesWithGetline(benchmark::State &state) { ReadLinesWithGetline(state, ProjectText()); }
BENCHMARK(BM_ReadLinesWithGetline)->Unit(benchmark::kMillisecond);

void BM_ReadProjectAgainstGetline(benchmark::State &state) { TimeReadsAgainstGetline(state, ProjectText()); }
BENCHMARK(BM_ReadProjectAgainstGetline)->UseManualTime()->Unit(benchmark::kMillisecond);

// The project's text as a save makes it, and the same lines joined, in turns; the time
// is the project's, "ratio" its time over the join's.
void BM_WriteProjectAgainstJoin(benchmark::State &state)
{
    const std::string &text = ProjectText();
    TMessageBoxScript boxes;
    const auto root = ReadProjectText(text, "bench.son");
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line + "\n");
    auto join = [&] {
        std::string joined;
        for (const std::string &l : lines)
            joined += l;
        return joined;
    };
    using Clock = std::chrono::steady_clock;
    Clock::duration write{}, plain{};
    bool writeFirst = true;
    for (auto _ : state) {
        Clock::duration w{};
        for (int turn = 0; turn < 2; ++turn) {
            const bool ours = (turn == 0) == writeFirst;
            const auto t0 = Clock::now();
            const std::string out = ours ? WriteProjectText(root.get()) : join();
            benchmark::DoNotOptimize(out.data());
            (ours ? w : plain) += Clock::now() - t0;
        }
        write += w;
        state.SetIterationTime(std::chrono::duration<double>(w).count());
        writeFirst = !writeFirst;
    }
    state.counters["ratio"] =
        plain.count() ? static_cast<double>(write.count()) / static_cast<double>(plain.count()) : 0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_WriteProjectAgainstJoin)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
