// Look-ups and loading of the language table. Targets: a look-up well under a
// microsecond; loading and checking no more than three times reading the file's
// lines.
#include "SrcBA/LanguageTable.h"
#include "platform/base/Files.h"
#include "platform/base/LngCodec.h"
#include "platform/base/Paths.h"

#include <benchmark/benchmark.h>
#include <fstream>

namespace {

// A table the size of a full program's: 4000 keys, texts of ordinary length.
const std::string &LargeFile()
{
    // The static lambda runs on the first call only, so the file is built and written once per
    // process however often the benchmarks ask for its path.
    static const std::string path = [] {
        std::vector<std::string> lines{"Key,Comment,Default,Deutsch (Deutschland),Deutsch (Schweiz),Français"};
        for (int i = 0; i < 4000; ++i) {
            std::string n = std::to_string(i);
            // The French text holds a comma, so it is quoted; unquoted, a row would split into
            // seven fields against the header's six.
            lines.push_back("MSGBOX_Key_" + n + ",comment " + n + ",Ein deutscher Text Nummer " + n +
                            ",Ein deutscher Text Nummer " + n + ",Ein Schweizer Text Nummer " + n +
                            ",\"Un texte français, numéro " + n + "\"");
        }
        std::string p = TempFolder() + "bench-Language.lng";
        WriteFileAtomic(p, BuildLngFile(lines));
        return p;
    }();
    return path;
}

void BM_GetLngText_ShippedKeys(benchmark::State &state)
{
    // The loaded table is shared by the whole process, so each look-up benchmark loads its own
    // file before taking the keys.
    LoadLanguageFile(LanguageFilePath());
    const std::vector<std::string> keys = LanguageTable().Keys();
    for (auto _ : state)
        for (const std::string &k : keys)
            benchmark::DoNotOptimize(GetLngText(k));
    // One iteration looks up every key, so the items rate is per look-up: 10 passes over 4000 keys
    // count as 40,000.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(keys.size()));
}
BENCHMARK(BM_GetLngText_ShippedKeys);

void BM_GetLngText_LargeTable(benchmark::State &state)
{
    LoadLanguageFile(LargeFile());
    const std::vector<std::string> keys = LanguageTable().Keys();
    LanguageIndex = 3;
    for (auto _ : state)
        for (const std::string &k : keys)
            benchmark::DoNotOptimize(GetLngText(k));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(keys.size()));
    // LanguageIndex outlives this function, so it is set to 1 for the benchmarks that run after
    // it.
    LanguageIndex = 1;
}
BENCHMARK(BM_GetLngText_LargeTable);

void LoadAndCheck(benchmark::State &state, const std::string &path)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadLanguageFile(path));
}

void ReadLines(benchmark::State &state, const std::string &path)
{
    for (auto _ : state) {
        // Opened anew in each pass, so the baseline pays for opening the file too.
        std::ifstream in(path, std::ios::binary);
        std::string line;
        size_t bytes = 0;
        while (std::getline(in, line))
            bytes += line.size();
        // Using the sum keeps the compiler from dropping the reading loop's result.
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_LoadAndCheck_Shipped(benchmark::State &state) { LoadAndCheck(state, LanguageFilePath()); }
void BM_ReadLines_Shipped(benchmark::State &state) { ReadLines(state, LanguageFilePath()); }
// LargeFile() is evaluated before the timed loop starts, so building the file is not measured.
void BM_LoadAndCheck_Large(benchmark::State &state) { LoadAndCheck(state, LargeFile()); }
void BM_ReadLines_Large(benchmark::State &state) { ReadLines(state, LargeFile()); }
BENCHMARK(BM_LoadAndCheck_Shipped);
BENCHMARK(BM_ReadLines_Shipped);
BENCHMARK(BM_LoadAndCheck_Large);
BENCHMARK(BM_ReadLines_Large);

} // namespace
