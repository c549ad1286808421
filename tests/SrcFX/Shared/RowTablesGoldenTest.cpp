// Every row of every element kind's table, as text, against a golden file: the
// key, type, default, bounds, control, cell, flags and description of each row,
// where it keeps its value and which field of the numeric twin receives it.
// Regenerate with SONITUS_WRITE_GOLDEN=1 after a deliberate table change.
#include "SrcBA/LanguageTable.h"
#include "SrcBA/UProjectData.h"
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/HTW/II_HTW_Data.h"
#include "SrcFX/LW/LW_Data.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "platform/base/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char *StorageName(const TItemText &text)
{
    static const char *const kNames[] = {"none", "flag", "int", "text", "texts"};
    return kNames[text.index()];
}

const char *NumberName(const TItemNumber &number)
{
    static const char *const kNames[] = {"-", "flag", "int", "decimal", "ints", "decimals"};
    return kNames[number.index()];
}

// The storage a row's text or number points to, or nullptr.
template <class Binding> const void *Address(const Binding &binding)
{
    return std::visit(
        [](auto p) -> const void * {
            if constexpr (std::is_pointer_v<decltype(p)>)
                return p;
            else
                return nullptr;
        },
        binding);
}

// A twin field is named by its rank among the table's twin fields in address order,
// which is their declaration order on every platform; a storage shared by two rows
// names the first row that uses it.
std::string Dump(const TDataItems &items)
{
    std::vector<const void *> twins;
    for (const TDataItem &row : items)
        if (const void *a = Address(row.Number))
            twins.push_back(a);
    std::sort(twins.begin(), twins.end());
    twins.erase(std::unique(twins.begin(), twins.end()), twins.end());
    std::map<const void *, size_t> firstUse;
    std::ostringstream out;
    for (size_t i = 0; i < items.size(); ++i) {
        const TDataItem &row = items[i];
        if (row.IsEnd()) {
            out << i << " END\n";
            continue;
        }
        out << i << " " << row.Key.str() << " type=" << int(row.Type) << " count=" << row.Count << " default=["
            << row.Default().str() << "] min=[" << row.Min().str() << "] max=[" << row.Max().str()
            << "] control=" << row.ControlKind() << " cell=" << row.Col << "," << row.Row
            << " vertical=" << row.Vertical() << " flags=" << row.Flags() << " index=" << row.Index()
            << " value=" << StorageName(row.Text);
        if (const void *a = Address(row.Text)) {
            const auto [at, fresh] = firstUse.emplace(a, i);
            if (!fresh)
                out << "(row " << at->second << ")";
        }
        out << " twin=" << NumberName(row.Number);
        if (const void *a = Address(row.Number))
            out << "#" << (std::lower_bound(twins.begin(), twins.end(), a) - twins.begin());
        out << " descr=[" << row.Description().str() << "]\n";
    }
    return out.str();
}

std::string TablesOfAllKinds()
{
    std::string text;
    for (int language : {1, 3}) {
        LanguageIndex = language;
        const std::string head = " (language " + std::to_string(language) + ")\n";
        TProjectData project;
        TData_Raum raum("golden");
        TData_AW aw("golden");
        TData_HTW htw("golden");
        htw.InitDataItems();
        TData_LW lw("golden");
        text += "# project" + head + Dump(project.Items);
        text += "# room situation" + head + Dump(raum.DataItems);
        text += "# external wall" + head + Dump(aw.DataItems);
        text += "# double wall" + head + Dump(htw.DataItems);
        text += "# lift-shaft wall" + head + Dump(lw.DataItems);
    }
    return text;
}

TEST(RowTables, EveryRowOfEveryKindIsAsTheGoldenFileHasIt)
{
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    const int language = LanguageIndex;
    const std::string actual = TablesOfAllKinds();
    LanguageIndex = language;
    const std::string path = std::string(SONITUS_FIXTURES_DIR) + "/rows/AllKinds.txt";
    if (std::getenv("SONITUS_WRITE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << actual;
        GTEST_SKIP() << "written " << path;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::stringstream expected;
    expected << in.rdbuf();
    std::istringstream a(actual), e(expected.str());
    std::string la, le;
    int line = 0;
    while (true) {
        const bool ha = static_cast<bool>(std::getline(a, la)), he = static_cast<bool>(std::getline(e, le));
        ++line;
        if (!ha && !he)
            break;
        ASSERT_EQ(la, le) << "line " << line << " of " << path;
    }
}

} // namespace
