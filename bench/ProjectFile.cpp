// Reading and writing a project of 1,000 test elements, against reading the
// same text line by line with std::getline and writing the same bytes.
// Target: reading at most three times the getline pass, writing at most three
// times the plain write. BM_ReadProjectAgainstGetline times both passes in turns
// within one run and reports their ratio.
#include "ProjectBenchSupport.h"
#include "SrcBA/UProjectIO.h"
#include "TestElementKind.h"
#include "platform/MessageBox.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace {

const std::string &ProjectText()
{
    static const std::string text = [] {
        RegisterTestFolderKinds();
        TMessageBoxScript boxes;
        auto root = ReadProjectLines(NewProjectLines(), "bench.son");
        AddTemplateCopies(root->Item(0), 1000);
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

void BM_WriteProject(benchmark::State &state)
{
    const std::string &text = ProjectText();
    TMessageBoxScript boxes;
    auto root = ReadProjectLines(FileTextLines(text), "bench.son");
    for (auto _ : state) {
        // The text as the save path produces it, written to the stream.
        std::ostringstream out;
        out << WriteProjectText(root.get());
        benchmark::DoNotOptimize(out.tellp());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_WriteProject)->Unit(benchmark::kMillisecond);

void BM_WriteSameBytes(benchmark::State &state)
{
    const std::string &text = ProjectText();
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line + "\n");
    for (auto _ : state) {
        std::ostringstream out;
        for (const std::string &l : lines)
            out << l;
        benchmark::DoNotOptimize(out.tellp());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_WriteSameBytes)->Unit(benchmark::kMillisecond);

} // namespace
