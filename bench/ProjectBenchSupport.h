// Shared pieces of the project-file benchmarks.
#pragma once

#include "SrcBA/UProjectIO.h"
#include "SrcBA/UTreeElement.h"
#include "platform/MessageBox.h"

#include <benchmark/benchmark.h>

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

// The baseline of the reading benchmarks: the same text split with std::getline.
inline void ReadLinesWithGetline(benchmark::State &state, const std::string &text)
{
    for (auto _ : state) {
        std::istringstream in(text);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Reads the project text into a tree as a file is read, once per iteration.
inline void TimeProjectReads(benchmark::State &state, const std::string &text)
{
    TMessageBoxScript boxes;
    for (auto _ : state) {
        auto root = ReadProjectText(text, "bench.son");
        benchmark::DoNotOptimize(root.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
