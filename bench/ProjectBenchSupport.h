// Shared pieces of the project-file benchmarks.
#pragma once

#include "SrcBA/UProjectIO.h"
#include "SrcBA/UTreeElement.h"
#include "platform/MessageBox.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

// Adds `copies` elements built from the folder's template.
inline void AddTemplateCopies(TProjectNode *folder, int copies)
{
    TTreeElement *tmpl = folder->Data()->Template.get();
    TLineList written;
    tmpl->WriteToList(written, 0);
    const std::vector<std::string> block = written.Strings();
    for (int i = 0; i < copies; ++i)
        tmpl->InsertFromLines("", folder, block);
}

// The baseline of the reading benchmarks: the text split with std::getline.
inline void GetlinePass(const std::string &text)
{
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    benchmark::DoNotOptimize(lines.data());
}

// The text read into a tree as a file is read (and the tree freed).
inline void ReadPass(const std::string &text)
{
    auto root = ReadProjectText(text, "bench.son");
    benchmark::DoNotOptimize(root.get());
}

inline void ReadLinesWithGetline(benchmark::State &state, const std::string &text)
{
    for (auto _ : state)
        GetlinePass(text);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Reads the project text into a tree, once per iteration.
inline void TimeProjectReads(benchmark::State &state, const std::string &text)
{
    TMessageBoxScript boxes;
    for (auto _ : state)
        ReadPass(text);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The read and the getline pass back to back in every iteration, in turns first, so
// that both meet the machine in the same state: this machine's speed changes by up to
// twice from one second to the next. The time is the read's; "ratio" is the read's
// time over the getline pass's.
inline void TimeReadsAgainstGetline(benchmark::State &state, const std::string &text)
{
    using Clock = std::chrono::steady_clock;
    TMessageBoxScript boxes;
    Clock::duration read{}, getline{};
    bool readFirst = true;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (readFirst)
            ReadPass(text);
        else
            GetlinePass(text);
        const auto t1 = Clock::now();
        if (readFirst)
            GetlinePass(text);
        else
            ReadPass(text);
        const auto t2 = Clock::now();
        const auto readTime = readFirst ? t1 - t0 : t2 - t1;
        read += readTime;
        getline += readFirst ? t2 - t1 : t1 - t0;
        state.SetIterationTime(std::chrono::duration<double>(readTime).count());
        readFirst = !readFirst;
    }
    state.counters["ratio"] =
        getline.count() ? static_cast<double>(read.count()) / static_cast<double>(getline.count()) : 0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
