// Shared pieces of the project-file benchmarks.
#pragma once

#include "SrcBA/UProjectIO.h"
#include "SrcBA/UTreeElement.h"
#include "SrcMain/Main.h"
#include "platform/MessageBox.h"
#include "platform/base/Paths.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Inserts `count` copies of the elements of the shipped example project `file` (a path
// below the program folder) into the folders of `root` of their kinds, in turns, as
// Duplicate does.
inline void AddExampleCopies(TProjectNode *root, const std::string &file, int count)
{
    RegisterElementKinds();
    const std::unique_ptr<TProjectNode> example = ReadProjectFile(JoinPath(ProgramFolder(), file));
    struct TBlock {
        TProjectNode *Folder;
        std::vector<std::string> Lines;
    };
    std::vector<TBlock> blocks;
    for (int f = 0; example && f < example->Count(); ++f)
        for (int g = 0; g < root->Count(); ++g) {
            TProjectNode *from = example->Item(f), *to = root->Item(g);
            if (to->Data()->NodeType != from->Data()->NodeType)
                continue;
            for (int i = 0; i < from->Count(); ++i) {
                TLineList lines;
                from->Item(i)->Element()->WriteToList(from->Item(i), lines, 0);
                blocks.push_back({to, lines.Strings()});
            }
        }
    for (int n = 0; !blocks.empty() && n < count; ++n) {
        const TBlock &b = blocks[static_cast<std::size_t>(n) % blocks.size()];
        b.Folder->Data()->Template->InsertFromLines("", b.Folder, b.Lines);
    }
}

// A new project with `count` copies of each example's elements.
inline std::unique_ptr<TProjectNode> ProjectOfExamples(const std::vector<std::string> &files, int count)
{
    RegisterElementKinds();
    TMessageBoxScript boxes;
    auto root = ReadProjectLines(NewProjectLines(), "bench.son");
    for (const std::string &file : files)
        AddExampleCopies(root.get(), file, count);
    return root;
}

inline int ElementCount(const TProjectNode &root)
{
    int n = 0;
    for (int f = 0; f < root.Count(); ++f)
        n += root.Item(f)->Count();
    return n;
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
