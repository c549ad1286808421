// Saving a project of 1,000 and 10,000 elements (copies of the room-situation example's
// elements in their folders) against writing the same bytes with fwrite, fsync and
// rename, in turns within one run (target: at most twice); and the memory the elements
// hold against their bytes in the file (target: at most three times).
#include "BenchRuns.h"
#include "ExampleElements.h"
#include "SrcBA/UProjectIO.h"
#include "SrcBA/UTreeElement.h"
#include "platform/MessageBox.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <malloc.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Bytes the heap has handed out and not taken back (a second run reuses the first's
// freed pages, so the resident size would not show what the elements hold).
double HeapInUse() { return double(::mallinfo2().uordblks); }

// The example project with its elements copied, in turns, until it holds `count`.
std::unique_ptr<TProjectNode> ProjectOf(int count)
{
    RegisterElementKinds();
    auto root = ReadProjectFile(JoinPath(ProgramFolder(), "Examples/Raumsituationen.son"));
    struct TBlock {
        TProjectNode *Folder;
        TTreeElement *Element;
        std::vector<std::string> Lines;
    };
    std::vector<TBlock> blocks;
    int elements = 0;
    for (int f = 0; root && f < root->Count(); ++f)
        for (int i = 0; i < root->Item(f)->Count(); ++i, ++elements) {
            TProjectNode *node = root->Item(f)->Item(i);
            TLineList lines;
            node->Element()->WriteToList(node, lines, 0);
            blocks.push_back({root->Item(f), node->Element(), lines.Strings()});
        }
    for (std::size_t n = 0; !blocks.empty() && elements < count; ++n, ++elements) {
        TBlock &b = blocks[n % blocks.size()];
        b.Element->InsertFromLines("", b.Folder, b.Lines);
    }
    return root;
}

int ElementCount(TProjectNode *root)
{
    int n = 0;
    for (int f = 0; f < root->Count(); ++f)
        n += root->Item(f)->Count();
    return n;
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
    const double before = HeapInUse();
    const auto root = ProjectOf(int(state.range(0)));
    const double held = HeapInUse() - before;
    const int elements = root ? ElementCount(root.get()) : 0;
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
