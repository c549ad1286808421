// A project of 500 external walls with five facade elements each.
#include <benchmark/benchmark.h>

#include <vector>

#include "ElementBenchSupport.h"
#include "calc/CalcAW.h"

namespace {

// No two of the 500 walls are alike. L1_R repeats from wall 400 on, but 400 % 3 is 1, so n % 3
// then differs: walls 0 and 400 both get 1800, with RESULT_TROOM 1 and 2.
TNumericData_AW ExampleWall(int n)
{
    TNumericData_AW d;
    d.R_VOLUME = 31.2L;
    d.RESULT_VHM = 2;
    d.RESULT_La = 65 + n % 10;
    d.RESULT_TROOM = 1 + n % 3;
    d.RESULT_RwC = n % 3;
    d.Wall.AW_AREA = 10.4L;
    d.Wall.Layers.L1_D = 0.175L;
    d.Wall.Layers.L1_R = 1800 + n % 400;
    d.Wall.AW_C = -1.6L;
    d.Wall.AW_Ctr = -4.6L;
    const long double areas[4] = {10.4L, 12, 7.8L, 12};
    for (int i = 0; i < 4; ++i) {
        // F and f are separate members that differ only in case; both get the same area and layer.
        AW_NUMDATA_FLANKE_T &fl = d.Flank[i];
        fl.F.AREA = areas[i];
        fl.f.AREA = areas[i];
        fl.L = i % 2 ? 4 : 2.6L;
        fl.La = 65;
        fl.F.Layers.L1_D = fl.f.Layers.L1_D = 0.115L;
        fl.F.Layers.L1_R = fl.f.Layers.L1_R = 1800;
    }
    d.AW_Sit_F[1] = n % 2;
    for (int e = 0; e < 3; ++e) {
        AW_NUMDATA_AREA_T a;
        a.H = 1.2L;
        a.L = 1.0L;
        a.Rw = 35 + e;
        a.Ctr = -4;
        // The condition groups as (e == 2 && n % 2), so only the third element of an odd wall
        // leaves AW_EXTERNAL, in the same walls that set AW_Sit_F[1].
        a.Pos = e == 2 && n % 2 ? AW_FLANK_2 : AW_EXTERNAL;
        d.Wall.AreaElements.push_back(a);
    }
    AW_NUMDATA_LINE_T l;
    l.L = 1.0L;
    l.Llab = 1;
    l.Dnelabw = 50;
    d.Wall.LineElements.push_back(l);
    AW_NUMDATA_POINT_T p;
    p.Count = 1;
    p.Dnew = 55;
    d.Wall.PointElements.push_back(p);
    return d;
}

void BM_CalcAW_Project500Walls(benchmark::State &state)
{
    std::vector<TNumericData_AW> project;
    for (int n = 0; n < 500; ++n)
        project.push_back(ExampleWall(n));
    const TCalcSettings settings{1, 1};
    for (auto _ : state) {
        // The walls are passed by reference and never rebuilt, so later passes hand over the same
        // 500 objects again.
        for (TNumericData_AW &d : project)
            CalcAW(d, settings);
        // Together these two calls make the compiler treat the walls as read, so it cannot drop
        // the calculation's writes.
        benchmark::DoNotOptimize(project.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CalcAW_Project500Walls)->Unit(benchmark::kMillisecond);

// Every pass gives every wall new areas, lengths and densities that no other wall
// shares. They take different factors, so their ratios change as well.
void ScaleGeometryAndMasses(TNumericData_AW &d, const TNumericData_AW &base, long double k)
{
    // With k = 1.1 the area grows by 1.1, the volume by 1.21 and L1_R by 1.331, so volume over
    // area goes from 3 to 3.3. Each product starts from base, so factors do not pile up over the
    // passes.
    const long double kLength = k * k;
    d.Wall.AW_AREA = base.Wall.AW_AREA * k;
    d.Wall.Layers.L1_R = base.Wall.Layers.L1_R * (k * k * k);
    d.R_VOLUME = base.R_VOLUME * kLength;
    ScaleFlanks(d.Flank, base.Flank, k);
    // The index runs over d but also reads base, so both need the same number of elements.
    for (std::size_t n = 0; n < d.Wall.AreaElements.size(); ++n)
        d.Wall.AreaElements[n].L = base.Wall.AreaElements[n].L * kLength;
    for (std::size_t n = 0; n < d.Wall.LineElements.size(); ++n)
        d.Wall.LineElements[n].L = base.Wall.LineElements[n].L * kLength;
}

void BM_CalcAW_Project500Walls_AllDistinct(benchmark::State &state)
{
    std::vector<TNumericData_AW> base;
    for (int n = 0; n < 500; ++n)
        base.push_back(ExampleWall(n));
    const TCalcSettings settings{1, 1};
    // The lambda adds the fixed settings, leaving a callable that takes just the wall.
    CalculateDistinctPasses(state, base, ScaleGeometryAndMasses, [&](TNumericData_AW &d) { CalcAW(d, settings); });
}
BENCHMARK(BM_CalcAW_Project500Walls_AllDistinct)->Unit(benchmark::kMillisecond);

} // namespace
