// Shared pieces of the benchmarks that recalculate whole projects of one element kind.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// An edit that keeps the number: "2.6" <-> "2.60"; the element goes the whole way.
inline void ToggleTrailingZero(std::string &text)
{
    if (text.size() > 1 && text.back() == '0' && text.find('.') != std::string::npos)
        text.pop_back();
    else
        text += text.find('.') == std::string::npos ? ".0" : "0";
}

// Every element a fresh copy, never checked (as after reading the project), so every
// element goes the whole way: every row checked, read and calculated.
template <class E> void CalculateAsAfterReading(benchmark::State &state, std::vector<std::unique_ptr<E>> &project)
{
    for (auto _ : state) {
        state.PauseTiming();
        for (auto &e : project)
            e = std::make_unique<E>(*e);
        state.ResumeTiming();
        for (auto &e : project)
            e->Calculate(nullptr);
    }
}

// The flanks of a twin scaled from its base: lengths and areas by different factors,
// the densities of the two sides apart, so that no ratio stays as it was.
template <class Flanks> void ScaleFlanks(Flanks &flanks, const Flanks &base, long double k)
{
    const long double kLength = k * k, kDensity = k * k * k;
    for (std::size_t n = 0; n < flanks.size(); ++n) {
        auto &f = flanks[n];
        const auto &b = base[n];
        f.L = b.L * kLength;
        f.F.AREA = b.F.AREA * k;
        f.f.AREA = b.f.AREA * kLength;
        f.F.Layers.L1_R = b.F.Layers.L1_R * kDensity;
        f.f.Layers.L1_R = b.f.Layers.L1_R * k;
    }
}

// Every pass first gives every twin new numbers, scaled from its base by a factor no
// other twin or pass uses (outside the timing), then calculates them all.
template <class Twin, class Scale, class Calc>
void CalculateDistinctPasses(benchmark::State &state, const std::vector<Twin> &base, Scale scale, Calc calc)
{
    std::vector<Twin> project = base;
    long long pass = 0;
    for (auto _ : state) {
        ++pass;
        state.PauseTiming();
        for (std::size_t i = 0; i < project.size(); ++i)
            scale(project[i], base[i], 1 + 1e-7L * static_cast<long double>(pass * 500 + static_cast<long long>(i)));
        state.ResumeTiming();
        for (Twin &d : project)
            calc(d);
        benchmark::DoNotOptimize(project.data());
        benchmark::ClobberMemory();
    }
}
