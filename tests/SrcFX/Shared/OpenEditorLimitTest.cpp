// The fifth open editor of a kind is refused with a box that names that kind.
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/AW/AW_Form.h"
#include "SrcFX/HTW/II_HTW_Data.h"
#include "SrcFX/LW/LW_Data.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "platform/MessageBox.h"
#include "platform/base/ScopedValue.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <set>

namespace {

TEST(OpenEditorLimit, TheRefusalNamesTheKindBeingOpened)
{
    // The wording compared below comes from this file, so it has to be loaded first.
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    // Open refers to the kind's own global counter, so setting it below changes what that kind's
    // MakeDialog sees.
    const struct {
        int &Open;
        std::function<std::unique_ptr<TTreeElement>()> Make;
        const char *German, *French;
    } kinds[] = {
        {OpenEditorCountRS, [] { return std::make_unique<TData_Raum>("x"); }, "Raumsituationen",
         "situations de locaux"},
        {OpenHTWFormCount, [] { return std::make_unique<TData_HTW>("x"); }, "Haustrennwände", "murs mitoyens"},
        {OpenAWEditorCount, [] { return std::make_unique<TData_AW>("x"); }, "Außenwände", "parois extérieures"},
        {OpenLWFormCount, [] { return std::make_unique<TData_LW>("x"); }, "Aufzugsschachtwände", "parois de gaine"},
    };
    const int language = LanguageIndex;
    const TScopedValue limit(LimitOpenEditors, true);
    std::set<std::string> texts;
    for (const auto &k : kinds) {
        // Four open editors make the next one the fifth. The old count returns at the end of each
        // pass, so only the kind under test is at its limit.
        const TScopedValue open(k.Open, 4);
        const std::unique_ptr<TTreeElement> element = k.Make();
        for (auto [index, word] : {std::pair{1, k.German}, std::pair{3, k.French}}) {
            LanguageIndex = index;
            TMessageBoxScript boxes;
            EXPECT_EQ(element->MakeDialog(nullptr, nullptr), nullptr) << word;
            ASSERT_EQ(boxes.Count(), 1) << word;
            // Searching backwards from position 0 finds the words only at the very start of the
            // text.
            EXPECT_EQ(boxes.Last().Text.rfind(std::string("Max. 4 ") + word, 0), 0u) << boxes.Last().Text;
            texts.insert(boxes.Last().Text);
        }
    }
    LanguageIndex = language;
    // Four kinds in two languages: eight different texts prove that no two kinds share a wording.
    EXPECT_EQ(texts.size(), 8u);
}

} // namespace
