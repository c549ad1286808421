// Saving a project of 1,000 and 10,000 elements (copies of the room-situation example's
// elements in their folders) against writing the same bytes with fwrite, fsync and
// rename, in turns within one run (target: at most twice); and the resident memory the
// process grew by as it built the elements against their bytes in the file (target: at
// most three times). The projects are ones the program opens.
#include "BenchRuns.h"
#include "ProjectBenchSupport.h"
#include "SrcBA/UProjectIO.h"
#include "SrcBA/UTreeElement.h"
#include "platform/MessageBox.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <malloc.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The resident memory of the process in bytes. Freed pages go back to the system first,
// so that a second run's elements do not move into the first one's and hide.
double ResidentBytes()
{
    ::malloc_trim(0);
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) * 1024;
    return 0;
}

// The yardstick: the same bytes into a temporary file, flushed to the disk, renamed.
bool PlainWrite(const std::string &path, const std::string &bytes)
{
    const std::string tmp = path + ".plain";
    std::FILE *f = std::fopen(tmp.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0 &&
                    ::fsync(::fileno(f)) == 0;
    return std::fclose(f) == 0 && ok && std::rename(tmp.c_str(), path.c_str()) == 0;
}

void BM_SaveProjectAgainstPlainWrite(benchmark::State &state)
{
    TMessageBoxScript boxes;
    RegisterElementKinds();
    const double before = ResidentBytes();
    const auto root = ProjectOfExamples({"Examples/Raumsituationen.son"}, int(state.range(0)));
    const double held = ResidentBytes() - before;
    const int elements = root ? ElementCount(*root) : 0;
    if (elements < state.range(0)) {
        state.SkipWithError("the example project did not read");
        return;
    }
    char dir[] = "/tmp/sonitus-save-XXXXXX";
    if (!::mkdtemp(dir)) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::string path = std::string(dir) + "/bench.son", plainPath = std::string(dir) + "/plain.son";
    const std::string bytes = WriteProjectText(root.get());
    if (!BeyondProjectBounds(bytes).empty()) {
        state.SkipWithError("the project is one the program would not open");
        return;
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration save{}, plain{};
    bool saveFirst = true;
    for (auto _ : state) {
        Clock::duration s{}, p{};
        for (int turn = 0; turn < 2; ++turn) {
            const auto t0 = Clock::now();
            const bool ok = (turn == 0) == saveFirst ? SaveProjectFile(root.get(), path) : PlainWrite(plainPath, bytes);
            ((turn == 0) == saveFirst ? s : p) += Clock::now() - t0;
            if (!ok)
                state.SkipWithError("a write failed");
        }
        save += s, plain += p;
        state.SetIterationTime(std::chrono::duration<double>(s).count());
        saveFirst = !saveFirst;
    }
    std::filesystem::remove_all(dir);
    const double n = double(state.iterations());
    state.counters["save_ms"] = std::chrono::duration<double, std::milli>(save).count() / n;
    state.counters["plain_ms"] = std::chrono::duration<double, std::milli>(plain).count() / n;
    state.counters["ratio"] = plain.count() ? double(save.count()) / double(plain.count()) : 0;
    state.counters["KiB_per_element"] = held / 1024 / elements;
    state.counters["file_KiB_per_element"] = double(bytes.size()) / 1024 / elements;
    state.counters["memory_to_file"] = held / double(bytes.size());
}
// The quick run of the test suite builds the smaller project only.
BENCHMARK(BM_SaveProjectAgainstPlainWrite)
    ->Apply([](benchmark::internal::Benchmark *b) {
        b->Arg(1000);
        if (!BenchOnce())
            b->Arg(10000);
    })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
