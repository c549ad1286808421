// How long a benchmark measures. A full run takes the given time or iterations; with
// SONITUS_BENCH_ONCE set (the quick run of the test suite) every benchmark makes one
// short pass, so that each still runs to its end without costing the suite its time.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

inline bool BenchOnce() { return std::getenv("SONITUS_BENCH_ONCE") != nullptr; }

inline double MeasureSeconds(double seconds) { return BenchOnce() ? 1e-6 : seconds; }

inline benchmark::IterationCount MeasureIterations(benchmark::IterationCount n) { return BenchOnce() ? 1 : n; }
