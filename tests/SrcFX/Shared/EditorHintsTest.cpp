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

// Every box that puts a typed value in place of a calculated one says so, and so do the
// buttons that set a shift back; the counts are the boxes of the two editors.
int HintsWithKey(TForm &form, const std::string &key)
{
    int n = 0;
    for (int i = 0; i < form.ComponentCount; ++i)
        if (auto *c = dynamic_cast<TControl *>(form.Components(i)))
            n += c->Hint.Get() == key;
    return n;
}

TEST_F(AWHints, UserValueBoxesCarryTheirHint)
{
    Make();
    EXPECT_EQ(HintsWithKey(*Form, "UserSetting"), 86);
    for (const char *name : {"chk_Volume", "chk_dRDd_AW", "chk_F3_dRFd", "chk_Rw_AW_F4copy", "chk_L_F2"})
        EXPECT_EQ(C(name)->Hint.Get(), "UserSetting") << name;
    EXPECT_NE(C("chk_Identical_AW_F1")->Hint.Get(), "UserSetting");
}

TEST_F(RaumHints, UserValueBoxesAndShiftResetsCarryTheirHints)
{
    Make();
    EXPECT_EQ(HintsWithKey(*Form, "UserSetting"), 71);
    for (const char *name : {"chk_VolumeV2", "chk_K_TSS", "chk_F4_CoupD", "chk_R_F2R2", "chk_F1_R"})
        EXPECT_EQ(C(name)->Hint.Get(), "UserSetting") << name;
    for (const char *name : {"btn_ResetVersatzX", "btn_ResetVersatzY", "btn_ResetVersatzZ"})
        EXPECT_EQ(C(name)->Hint.Get(), "Reset shifting ") << name;
    EXPECT_NE(GetLngText("Reset shifting ").rfind('#', 0), 0u);
}

} // namespace

namespace {

// The nine catalogue buttons of a room situation or an external wall are named in the
// planner's language: French abbreviates the database the other way round.
template <class TEditor, int &Count> class CatalogueButtons : public EditorFormTest<TEditor, Count> {
protected:
    void Check()
    {
        const struct {
            int Language;
            const char *Caption;
        } cases[] = {{1, "DB"}, {2, "DB"}, {3, "BD"}};
        for (const auto &c : cases) {
            LanguageIndex = c.Language;
            TForm &form = this->Make();
            int buttons = 0;
            for (int i = 0; i < form.ComponentCount; ++i) {
                auto *b = dynamic_cast<TControl *>(form.Components(i));
                if (!b || b->Name.Get().rfind("btn_DB_", 0) != 0)
                    continue;
                ++buttons;
                EXPECT_EQ(b->Caption.Get(), c.Caption) << b->Name.Get() << " " << c.Language;
            }
            EXPECT_EQ(buttons, 9) << c.Language;
        }
    }
};

using AWCatalogueButtons = CatalogueButtons<Tform_AW, OpenAWEditorCount>;
using RaumCatalogueButtons = CatalogueButtons<Tform_Raum, OpenEditorCountRS>;
TEST_F(AWCatalogueButtons, SpeakThePlannersLanguage) { Check(); }
TEST_F(RaumCatalogueButtons, SpeakThePlannersLanguage) { Check(); }

} // namespace
