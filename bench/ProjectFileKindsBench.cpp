// Reading a project of 500 room situations and 500 external walls (copies of the shipped
// examples' elements), against reading the same text line by line with std::getline
// (target: at most three times the getline pass).
#include "ProjectBenchSupport.h"
#include "SrcBA/UProjectIO.h"
#include "platform/MessageBox.h"

#include <benchmark/benchmark.h>

namespace {

const std::string &ProjectText()
{
    static const std::string text = [] {
        const auto root = ProjectOfExamples({"Examples/Raumsituationen.son", "Examples/Aussenwaende.son"}, 500);
        return WriteProjectText(root.get());
    }();
    return text;
}

void BM_ReadProjectRoomAndWallKinds(benchmark::State &state) { TimeProjectReads(state, ProjectText()); }
BENCHMARK(BM_ReadProjectRoomAndWallKinds)->Unit(benchmark::kMillisecond);

void BM_ReadRoomAndWallLinesWithGetline(benchmark::State &state) { ReadLinesWithGetline(state, ProjectText()); }
BENCHMARK(BM_ReadRoomAndWallLinesWithGetline)->Unit(benchmark::kMillisecond);

void BM_ReadRoomAndWallKindsAgainstGetline(benchmark::State &state) { TimeReadsAgainstGetline(state, ProjectText()); }
BENCHMARK(BM_ReadRoomAndWallKindsAgainstGetline)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
