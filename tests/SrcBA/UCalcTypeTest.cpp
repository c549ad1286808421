/*
 * Tests the chooser for the calculation type with a hook that acts as the user: TForm::ModalHook
 * gets the form, sets its controls and a ModalResult. ChooseCalcType then returns whether the new
 * element may go ahead and leaves the choice in the globals DefaultCalcType and DefaultDirection,
 * where -1 means unset. These globals and CalcNorm outlive a single call, so values carry over
 * unless something resets them.
 */
#include "SrcBA/UCalcType.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UTreeElement.h"
#include "platform/TRadioGroup.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The hooks capture locals of their test by reference, so declare the guard after them: it then
// clears the hook before they go, also when an ASSERT leaves the test early. It sets null and does
// not bring back an earlier hook, so guards do not nest.
struct HookGuard {
    explicit HookGuard(std::function<void(TForm &)> h) { TForm::ModalHook = std::move(h); }
    ~HookGuard() { TForm::ModalHook = nullptr; }
};

TEST(CalcTypeChooser, StoresTypeAndForRoomSituationsTheDirection)
{
    bool directionShown = false, fixed = false;
    HookGuard hook([&](TForm &f) {
        auto &c = static_cast<TCalcType_Form &>(f);
        directionShown = c.rg_Direction->Visible;
        // A fixed frame: no window manager draws a grip strip under the buttons.
        c.Visible = true;
        fixed = c.minimumSize() == c.size() && c.maximumSize() == c.size();
        c.rg_CalcType->ItemIndex = 2;
        c.rg_Direction->ItemIndex = 3;
        c.ModalResult = mrOk;
    });
    ASSERT_TRUE(ChooseCalcType(NT_FOLDER_ROOMSIT));
    EXPECT_TRUE(directionShown);
    EXPECT_TRUE(fixed);
    EXPECT_EQ(DefaultCalcType, 2);
    EXPECT_EQ(DefaultDirection, 3);
    // The hook picks direction 3 again, yet a kind whose direction group is hidden must store -1.
    ASSERT_TRUE(ChooseCalcType(NT_FOLDER_AW));
    EXPECT_FALSE(directionShown);
    EXPECT_EQ(DefaultCalcType, 2);
    EXPECT_EQ(DefaultDirection, -1);
    {
        TNewElementChoiceGuard g;
    }
    EXPECT_EQ(DefaultCalcType, -1);
}

// Under SIA 181 the chooser names the types as the new element's editor will.
TEST(CalcTypeChooser, NamesTheTypesAsTheEditorOfTheKindUnderTheStandard)
{
    using K = std::array<std::string, 3>;
    struct {
        int Folder, Norm;
        K Keys;
    } cases[] = {
        {NT_FOLDER_ROOMSIT, 1, {"CalcType_Rw", "CalcType_RwC", "CalcType_RwCtr"}},
        {NT_FOLDER_ROOMSIT, 2, {"CalcType_Rw", "rb_calc_RwC_SIA", "CalcType_RwCtr"}},
        {NT_FOLDER_HTW, 2, {"CalcType_Rw", "rb_calc_RwC_SIA", "CalcType_RwCtr"}},
        {NT_FOLDER_AW, 1, {"CalcType_Rw", "CalcType_RwC", "CalcType_RwCtr"}},
        {NT_FOLDER_AW, 2, {"CalcType_Rw", "CalcType_RwC", "rb_calc_RwCtr_SIA"}},
    };
    for (const auto &c : cases) {
        const auto keys = CalcTypeKeys(c.Folder, c.Norm);
        EXPECT_EQ((K{keys[0], keys[1], keys[2]}), c.Keys) << c.Folder << " " << c.Norm;
    }
    std::vector<std::string> shown;
    HookGuard hook([&](TForm &f) {
        for (int i = 0; i < 3; ++i)
            shown.push_back(static_cast<TCalcType_Form &>(f).rg_CalcType->Items->Strings[i].Get());
        f.ModalResult = mrCancel;
    });
    // Norm 2 changes the third name for this folder; the global goes back to 1 for later tests.
    CalcNorm = 2;
    ChooseCalcType(NT_FOLDER_AW);
    CalcNorm = 1;
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2], GetLngText("rb_calc_RwCtr_SIA"));
}

TEST(CalcTypeChooser, CancelAndLiftShaftWallsLeaveTheChoiceUnset)
{
    int shown = 0;
    HookGuard hook([&](TForm &f) {
        ++shown;
        f.ModalResult = mrCancel;
    });
    // Preset to 1, so that the -1 below proves that cancelling clears it.
    DefaultCalcType = 1;
    EXPECT_FALSE(ChooseCalcType(NT_FOLDER_HTW, 1));
    EXPECT_EQ(DefaultCalcType, -1);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(ChooseCalcType(NT_FOLDER_LW));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(DefaultCalcType, -1);
    EXPECT_EQ(DefaultDirection, -1);
}

} // namespace
