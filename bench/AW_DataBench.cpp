// The path a project recalculation takes for external walls: range check, text
// conversion and calculation of each element, on 500 walls of the example project
// with five facade elements each. Target: under 10 ms for the 500 walls.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "SrcBA/UProjectIO.h"
#include "SrcFX/AW_Data.h"
#include "SrcFX/AW_Folder.h"
#include "platform/base/Paths.h"

namespace {

std::vector<std::unique_ptr<TData_AW>> ExampleWalls()
{
    RegisterFolderKindAW();
    std::vector<std::unique_ptr<TData_AW>> list;
    std::unique_ptr<TProjectNode> project = ReadProjectFile(JoinPath(ProgramFolder(), "Examples/Aussenwaende.son"));
    if (!project || project->Count() == 0)
        return list;
    TProjectNode *folder = project->Item(0);
    for (int i = 0; i < folder->Count(); ++i)
        if (auto *e = dynamic_cast<TData_AW *>(folder->Item(i)->Element()))
            list.push_back(std::make_unique<TData_AW>(*e));
    return list;
}

// Tops the wall up to five elements with copies of its first area element.
void GiveFiveElements(TData_AW &wall)
{
    if (wall.AreaElements.empty())
        return;
    while (wall.AreaElements.size() + wall.LineElements.size() + wall.PointElements.size() < 5)
        wall.AreaElements.push_back(wall.AreaElements.front());
}

void BM_TData_AW_Calculate_500(benchmark::State &state)
{
    auto examples = ExampleWalls();
    if (examples.empty()) {
        state.SkipWithError("example project not found");
        return;
    }
    std::vector<std::unique_ptr<TData_AW>> project;
    for (int i = 0; i < 500; ++i) {
        project.push_back(std::make_unique<TData_AW>(*examples[static_cast<std::size_t>(i) % examples.size()]));
        GiveFiveElements(*project.back());
    }
    // A wall that fails its check returns before the calculation and would time nothing.
    for (auto &e : project) {
        e->NumData.RwResultingAW = 0;
        e->Calculate(nullptr);
        if (e->NumData.RwResultingAW <= 0) {
            state.SkipWithError("an example wall does not calculate");
            return;
        }
    }
    for (auto _ : state)
        for (auto &e : project)
            e->Calculate(nullptr);
}
BENCHMARK(BM_TData_AW_Calculate_500)->Unit(benchmark::kMillisecond);

} // namespace
