// Reading a project of 500 room situations and 500 external walls, against
// reading the same text line by line with std::getline (target: at most three
// times the getline pass).
#include "SrcBA/UProjectIO.h"
#include "SrcBA/UTreeElement.h"
#include "SrcFX/AW_Folder.h"
#include "SrcFX/RaumSituation_Data.h"
#include "platform/MessageBox.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace {

const std::string &ProjectText()
{
    static const std::string text = [] {
        RegisterFolderKindRaumSituation();
        RegisterFolderKindAW();
        TMessageBoxScript boxes;
        auto root = ReadProjectLines(NewProjectLines(), "bench.son");
        for (int f = 0; f < root->Count(); ++f) {
            TProjectNode *folder = root->Item(f);
            TTreeElement *tmpl = folder->Data()->Template.get();
            std::vector<std::string> block;
            tmpl->WriteToList(block, 0);
            for (int i = 0; i < 500; ++i)
                tmpl->InsertFromLines("", folder, block);
        }
        return ProjectFileText(WriteProjectLines(root.get()));
    }();
    return text;
}

void BM_ReadProjectRoomAndWallKinds(benchmark::State &state)
{
    const std::string &text = ProjectText();
    TMessageBoxScript boxes;
    for (auto _ : state) {
        auto root = ReadProjectLines(FileTextLines(text), "bench.son");
        benchmark::DoNotOptimize(root.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadProjectRoomAndWallKinds)->Unit(benchmark::kMillisecond);

void BM_ReadRoomAndWallLinesWithGetline(benchmark::State &state)
{
    const std::string &text = ProjectText();
    for (auto _ : state) {
        std::istringstream in(text);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadRoomAndWallLinesWithGetline)->Unit(benchmark::kMillisecond);

} // namespace
