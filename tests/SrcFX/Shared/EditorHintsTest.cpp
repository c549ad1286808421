// Hints hold language keys: the hint display looks the key up when the hint shows, so a
// finished text would show as an unknown key ("#...").
#include "EditorFormTest.h"
#include "SrcBA/MainGlobals.h"
#include "SrcFX/AW/AW_Form.h"
#include "SrcFX/HTW/II_HTW_Form.h"
#include "SrcFX/LW/LW_Form.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"

namespace {

template <class TEditor, int &Count> class EditorHints : public EditorFormTest<TEditor, Count> {
protected:
    void Check()
    {
        for (const int language : {1, 3}) {
            LanguageIndex = language;
            TForm &form = this->Make();
            int hints = 0;
            for (int i = 0; i < form.ComponentCount; ++i) {
                auto *c = dynamic_cast<TControl *>(form.Components(i));
                const std::string hint = c ? c->Hint.Get() : "";
                if (hint.empty() || hint.rfind("@@@", 0) == 0)
                    continue;
                ++hints;
                EXPECT_NE(GetLngText(hint).rfind('#', 0), 0u) << c->Name.Get() << " '" << hint << "' " << language;
            }
            EXPECT_GT(hints, 0);
        }
    }
};

using AWHints = EditorHints<Tform_AW, OpenAWEditorCount>;
using RaumHints = EditorHints<Tform_Raum, OpenEditorCountRS>;
using HTWHints = EditorHints<Tform_HTW, OpenHTWFormCount>;
using LWHints = EditorHints<Tform_LW, OpenLWFormCount>;
TEST_F(AWHints, EveryHintIsALanguageKey) { Check(); }
TEST_F(RaumHints, EveryHintIsALanguageKey) { Check(); }
TEST_F(HTWHints, EveryHintIsALanguageKey) { Check(); }
TEST_F(LWHints, EveryHintIsALanguageKey) { Check(); }

} // namespace
