// The path a project recalculation takes for external walls: range check, text
// conversion and calculation of each element, on 500 walls of the example project
// with five facade elements each. Target: under 10 ms for the 500 walls.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ElementBenchSupport.h"
#include "ExampleElements.h"
#include "SrcFX/AW/AW_Data.h"

namespace {

std::vector<std::unique_ptr<TData_AW>> ExampleWalls()
{
    return ExampleElementsOf<TData_AW>("Examples/Aussenwaende.son");
}

// Tops the wall up to five elements with copies of its first area element.
void GiveFiveElements(TData_AW &wall)
{
    if (wall.AreaElements.empty())
        return;
    while (wall.AreaElements.size() + wall.LineElements.size() + wall.PointElements.size() < 5)
        wall.AreaElements.push_back(wall.AreaElements.front());
}

// 500 walls, each calculating; empty when the example is missing or a wall fails
// its check (it would return before the calculation and time nothing).
std::vector<std::unique_ptr<TData_AW>> Project500()
{
    std::vector<std::unique_ptr<TData_AW>> project;
    auto examples = ExampleWalls();
    for (int i = 0; i < 500 && !examples.empty(); ++i) {
        project.push_back(std::make_unique<TData_AW>(*examples[static_cast<std::size_t>(i) % examples.size()]));
        GiveFiveElements(*project.back());
    }
    for (auto &e : project) {
        e->NumData.RwResultingAW = 0;
        e->Calculate(nullptr);
        if (e->NumData.RwResultingAW <= 0)
            return {};
    }
    return project;
}

void BM_TData_AW_Calculate_500(benchmark::State &state)
{
    auto project = Project500();
    if (project.empty()) {
        state.SkipWithError("an example wall does not calculate");
        return;
    }
    for (auto _ : state)
        for (auto &e : project)
            e->Calculate(nullptr);
}
BENCHMARK(BM_TData_AW_Calculate_500)->Unit(benchmark::kMillisecond);

// The first decimal row with a number: the text an edit of the wall changes.
int EditedRow(const TData_AW &e)
{
    for (const TDataItem &row : e.DataItems)
        if (row.Type == DIT_DECIMAL && std::holds_alternative<long double *>(row.Number) && !row.Flags())
            return row.Index();
    return -1;
}

// After an applied edit: one wall (another one each pass) has one row text and one
// area-element text changed: that wall goes the whole way, the others replay.
void BM_TData_AW_Calculate_500_OneEdited(benchmark::State &state)
{
    auto project = Project500();
    const int row = project.empty() ? -1 : EditedRow(*project.front());
    if (row < 0) {
        state.SkipWithError("an example wall does not calculate");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        TData_AW &wall = *project[next++ % project.size()];
        ToggleTrailingZero(wall.Text(row));
        if (!wall.AreaElements.empty())
            ToggleTrailingZero(wall.AreaElements.back().H);
        for (auto &e : project)
            e->Calculate(nullptr);
    }
}
BENCHMARK(BM_TData_AW_Calculate_500_OneEdited)->Unit(benchmark::kMillisecond);

// Every wall converted anew (as after reading the project): each goes the whole way.
void BM_TData_AW_Calculate_500_Cold(benchmark::State &state)
{
    auto project = Project500();
    if (project.empty()) {
        state.SkipWithError("an example wall does not calculate");
        return;
    }
    CalculateAsAfterReading(state, project);
}
BENCHMARK(BM_TData_AW_Calculate_500_Cold)->Unit(benchmark::kMillisecond);

} // namespace
