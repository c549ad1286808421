// CalcRaumSituation on typical room situations, and a project of 500 of them
// (the whole project is recalculated after every applied edit: target < 10 ms).
#include "ElementBenchSupport.h"
#include "calc/RaumSituation_Calc.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

void Layer(LAYERS_T &l, long double d, long double rho, int wallType)
{
    l = LAYERS_T{};
    l.L1_D = d;
    l.L1_R = rho;
    l.WALLTYP = wallType;
}

// A separating wall between flats with four massive flanks, a lining on one flank.
TNumericData_Raum WallBetweenFlats()
{
    TNumericData_Raum d;
    Layer(d.SE.Layers, 0.24L, 2000, 1);
    d.SE.AREA = 10.4L;
    for (int n = 0; n < 4; ++n) {
        FLANKE_T &f = d.Flank[n];
        const bool wall = n == 0 || n == 2;
        for (FLANK_SIDE_T *s : {&f.F, &f.f}) {
            Layer(s->Layers, wall ? 0.115L : 0.2L, wall ? 1400 : 2400, wall ? 1 : 5);
            s->AREA = wall ? 7.8L : 12.0L;
        }
        f.L = wall ? 2.6L : 4.0L;
    }
    d.Flank[0].f.CHK_VS = 1;
    d.Flank[0].f.VS = LINING_T{0, 0.05L, 12.5L, 0};
    d.DINBuildingType = 1;
    return d;
}

// A floor with a floating screed, rooms shifted against each other, SIA 181 values.
TNumericData_Raum ShiftedFloor()
{
    TNumericData_Raum d = WallBetweenFlats();
    d.ROOMSIT = 1;
    Layer(d.SE.Layers, 0.22L, 2400, 5);
    d.SE.AREA = 12.0L;
    d.SE.CHK_VS1 = 1;
    d.SE.VS1 = LINING_T{0, 20, 90, 2};
    d.SHIFT_X = 0.5L;
    d.RESULT_RwC = 1;
    d.CALC_Lnw12354 = 1;
    return d;
}

void BM_CalcRaumSituation_Wall(benchmark::State &state)
{
    const TNumericData_Raum in = WallBetweenFlats();
    TNumericData_Raum d = in;
    for (auto _ : state) {
        CalcRaumSituation(d, TCalcSettings{1, 1});
        benchmark::DoNotOptimize(d.RwPrime);
    }
}
BENCHMARK(BM_CalcRaumSituation_Wall);

void BM_CalcRaumSituation_ShiftedFloorSia(benchmark::State &state)
{
    TNumericData_Raum d = ShiftedFloor();
    for (auto _ : state) {
        CalcRaumSituation(d, TCalcSettings{2, 1});
        benchmark::DoNotOptimize(d.LnwPrime);
    }
}
BENCHMARK(BM_CalcRaumSituation_ShiftedFloorSia);

void BM_CalcRaumSituation_500(benchmark::State &state)
{
    std::vector<TNumericData_Raum> project;
    for (int i = 0; i < 500; ++i)
        project.push_back(i % 2 ? ShiftedFloor() : WallBetweenFlats());
    for (auto _ : state) {
        for (TNumericData_Raum &d : project)
            CalcRaumSituation(d, TCalcSettings{2, 1});
        benchmark::DoNotOptimize(project.back().RwPrime);
    }
}
BENCHMARK(BM_CalcRaumSituation_500)->Unit(benchmark::kMillisecond);

// Every pass gives every element new areas, lengths and densities that no other element
// shares. They take different factors, so their ratios change as well.
void ScaleGeometryAndMasses(TNumericData_Raum &d, const TNumericData_Raum &base, long double k)
{
    d.SE.AREA = base.SE.AREA * k;
    d.SE.Layers.L1_R = base.SE.Layers.L1_R * (k * k * k);
    d.R1.L = base.R1.L * (k * k);
    d.R2.L = base.R2.L * k;
    ScaleFlanks(d.Flank, base.Flank, k);
}

void BM_CalcRaumSituation_500_AllDistinct(benchmark::State &state)
{
    std::vector<TNumericData_Raum> base;
    for (int i = 0; i < 500; ++i)
        base.push_back(i % 2 ? ShiftedFloor() : WallBetweenFlats());
    CalculateDistinctPasses(state, base, ScaleGeometryAndMasses, [](TNumericData_Raum &d) {
        CalcRaumSituation(d, TCalcSettings{2, 1});
    });
}
BENCHMARK(BM_CalcRaumSituation_500_AllDistinct)->Unit(benchmark::kMillisecond);

} // namespace

// The element path a project recalculation takes. An element that nothing changed since
// its last calculation replays that calculation's results (the _Unchanged runs: no check,
// conversion or calculation); one converted anew, as after reading the project, goes the
// whole way: range check, text conversion, calculation (the _Cold runs).
#include "ExampleElements.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"

namespace {

std::vector<std::unique_ptr<TData_Raum>> ExampleElements()
{
    return ExampleElementsOf<TData_Raum>("Examples/Raumsituationen.son");
}

void BM_TData_Raum_Calculate_Examples_Unchanged(benchmark::State &state)
{
    auto list = ExampleElements();
    if (list.empty()) {
        state.SkipWithError("example project not found");
        return;
    }
    for (auto _ : state)
        for (auto &e : list)
            e->Calculate(nullptr);
}
BENCHMARK(BM_TData_Raum_Calculate_Examples_Unchanged)->Unit(benchmark::kMicrosecond);

void BM_TData_Raum_Calculate_Examples_Cold(benchmark::State &state)
{
    auto list = ExampleElements();
    if (list.empty()) {
        state.SkipWithError("example project not found");
        return;
    }
    CalculateAsAfterReading(state, list);
}
BENCHMARK(BM_TData_Raum_Calculate_Examples_Cold)->Unit(benchmark::kMicrosecond);

std::vector<std::unique_ptr<TData_Raum>> Project500()
{
    std::vector<std::unique_ptr<TData_Raum>> project;
    auto examples = ExampleElements();
    for (int i = 0; i < 500 && !examples.empty(); ++i)
        project.push_back(std::make_unique<TData_Raum>(*examples[static_cast<std::size_t>(i) % examples.size()]));
    return project;
}

void BM_TData_Raum_Calculate_500_Unchanged(benchmark::State &state)
{
    auto project = Project500();
    if (project.empty()) {
        state.SkipWithError("example project not found");
        return;
    }
    for (auto _ : state)
        for (auto &e : project)
            e->Calculate(nullptr);
}
BENCHMARK(BM_TData_Raum_Calculate_500_Unchanged)->Unit(benchmark::kMillisecond);

// The first decimal row with a number: the text an edit changes.
int EditedRow(const TData_Raum &e)
{
    for (const TDataItem &row : e.DataItems)
        if (row.Type == DIT_DECIMAL && std::holds_alternative<long double *>(row.Number) && !row.Flags())
            return row.Index();
    return -1;
}

// After an applied edit: one element (another one each pass) has one text changed
// ("2.6" <-> "2.60", the same number): that element goes the whole way, the others replay.
void BM_TData_Raum_Calculate_500_OneEdited(benchmark::State &state)
{
    auto project = Project500();
    const int row = project.empty() ? -1 : EditedRow(*project.front());
    if (row < 0) {
        state.SkipWithError("example project not found");
        return;
    }
    // Every element calculated once before, as after the project was opened.
    auto runs = [&] {
        int n = 0;
        for (auto &e : project) {
            e->Calculate(nullptr);
            n += e->CalculationRuns();
        }
        return n;
    };
    const int before = runs();
    std::size_t next = 0;
    for (auto _ : state) {
        ToggleTrailingZero(project[next++ % project.size()]->Text(row));
        for (auto &e : project)
            e->Calculate(nullptr);
    }
    // How many elements went the whole way in a pass (the edited one alone).
    state.counters["calculated_per_pass"] = double(runs() - before) / double(state.iterations());
}
BENCHMARK(BM_TData_Raum_Calculate_500_OneEdited)->Unit(benchmark::kMillisecond);

// Every element converted anew (as after reading the project): each goes the whole way.
void BM_TData_Raum_Calculate_500_Cold(benchmark::State &state)
{
    auto project = Project500();
    if (project.empty()) {
        state.SkipWithError("example project not found");
        return;
    }
    CalculateAsAfterReading(state, project);
}
BENCHMARK(BM_TData_Raum_Calculate_500_Cold)->Unit(benchmark::kMillisecond);

} // namespace
