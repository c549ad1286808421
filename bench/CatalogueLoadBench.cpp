// Loading the three catalogues when every entry has a category of its own, the
// worst case for grouping entries by category. Target: time grows with the number
// of entries, not with its square (compare the two sizes).
#include "SrcBA/LanguageTable.h"
#include "SrcBA/Settings.h"
#include "catalogues/DB_Leicht.h"
#include "catalogues/DB_Massiv.h"
#include "catalogues/DB_VS.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <map>

namespace {

using namespace catalogues;

// The text of one entry in category number i.
using EntryText = std::function<std::string(const std::string &i)>;

// Writes the file on the first request for a name and size and returns the remembered path
// afterwards, since Google Benchmark may enter a benchmark function several times. The entry maker
// is not part of the key: a different one under the same name and size would get the earlier file.
const std::string &CatalogueFile(const std::string &name, int entries, const EntryText &entry)
{
    static std::map<std::string, std::string> made;
    // "DBL" with 2000 entries gives the key DBL2000 and the file bench-DBL2000.DBL; the name
    // serves as the extension too.
    const std::string key = name + std::to_string(entries);
    auto found = made.find(key);
    if (found != made.end())
        return found->second;
    std::string text = "@@ benchmark catalogue\r\n";
    for (int i = 0; i < entries; ++i)
        text += entry(std::to_string(i)) + "\r\n";
    const std::string path = TempFolder() + "bench-" + key + "." + name;
    WriteFileAtomic(path, text);
    // Returns the string held in the static map, not the local path. References into a std::map
    // survive later insertions, so callers may keep it.
    return made[key] = path;
}

std::string LightEntry(const std::string &i)
{
    return "   \"Category " + i + "\",  \"Wall " + i +
           "\",  \"\",  \"42.0\",  \"-4.0\",  \"-10.0\",  \"0.0\",  \"\",  \"\"";
}

// One entry spans five lines, from TYPE to DATA, and its number appears only in the TYPE line. The
// text already ends in a line break, so the one CatalogueFile adds leaves an empty line between
// entries.
std::string MassiveEntry(const std::string &i)
{
    return "   \"TYPE\",  \"Category " + i + "\",  \"Wall " + i +
           "\"\r\n"
           "   \"L1\",  \"Plaster\",  \"0.010\",  \"1000\"\r\n"
           "   \"L2\",  \"Masonry\",  \"0.175\",  \"1700\",  \"1.8\",  \"0\",  \"1\",  \"6\",  \"14\"\r\n"
           "   \"L3\",  \"Plaster\",  \"0.010\",  \"1000\"\r\n"
           "   \"DATA\",  \"55.1\",  \"-1.0\",  \"-5.0\"\r\n";
}

std::string LiningEntry(const std::string &i)
{
    return "\"Category " + i + "\",  \"Lining " + i + "\",  \"0.05\",  \"10\",  \"0\"";
}

void Prepare()
{
    // The static initialiser runs the lambda once per process, however often Load is entered.
    static const bool ready = [] {
        SetSettingsFilePath(TempFolder() + "bench-catalogues-Sonitus.ini");
        LanguageIndex = 1;
        return LoadLanguageFile(LanguageFilePath()) == LngLoadStatus::Ok;
    }();
    (void)ready;
}

template <class Catalogue> void Load(benchmark::State &state, const std::string &name, const EntryText &entry)
{
    Prepare();
    const int entries = static_cast<int>(state.range(0));
    // The file is made before the timed loop, so writing it does not count.
    const std::string &path = CatalogueFile(name, entries, entry);
    for (auto _ : state) {
        // A fresh object each pass keeps categories from an earlier load out of the count; its
        // construction and destruction are timed as well.
        Catalogue catalogue;
        catalogue.Path = path;
        STRVECTOR_T messages;
        // Each entry has its own category, so 2000 entries must give exactly 2000 categories; a
        // lost or merged one shows up here.
        if (!catalogue.Load(messages) || catalogue.Categories.size() != static_cast<size_t>(entries))
            state.SkipWithError("the catalogue did not load");
        benchmark::DoNotOptimize(catalogue.Categories.data());
    }
    // Makes the two sizes comparable as entries per second: about equal when time grows linearly,
    // but about a tenth at 20000 entries if it grew with the square.
    state.SetItemsProcessed(state.iterations() * entries);
}

// Class, extension and entry maker belong together: the class has to parse the text its maker
// writes.
void BM_LoadLight_OwnCategories(benchmark::State &state) { Load<DB_Leicht>(state, "DBL", LightEntry); }
void BM_LoadMassive_OwnCategories(benchmark::State &state) { Load<DB_Massiv>(state, "DBS", MassiveEntry); }
void BM_LoadLining_OwnCategories(benchmark::State &state) { Load<DB_VS>(state, "DBP", LiningEntry); }
BENCHMARK(BM_LoadLight_OwnCategories)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMassive_OwnCategories)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLining_OwnCategories)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
