#include "SrcBA/UCalcType.h"

#include "SrcBA/MainGlobals.h"
#include "SrcBA/UTreeElement.h"
#include "platform/TRadioGroup.h"

#include <gtest/gtest.h>

namespace {

struct HookGuard {
    explicit HookGuard(std::function<void(TForm &)> h) { TForm::ModalHook = std::move(h); }
    ~HookGuard() { TForm::ModalHook = nullptr; }
};

TEST(CalcTypeChooser, StoresTypeAndForRoomSituationsTheDirection)
{
    bool directionShown = false;
    HookGuard hook([&](TForm &f) {
        auto &c = static_cast<TCalcType_Form &>(f);
        directionShown = c.rg_Direction->Visible;
        c.rg_CalcType->ItemIndex = 2;
        c.rg_Direction->ItemIndex = 3;
        c.ModalResult = mrOk;
    });
    ASSERT_TRUE(ChooseCalcType(NT_FOLDER_ROOMSIT));
    EXPECT_TRUE(directionShown);
    EXPECT_EQ(DefaultCalcType, 2);
    EXPECT_EQ(DefaultDirection, 3);
    ASSERT_TRUE(ChooseCalcType(NT_FOLDER_AW));
    EXPECT_FALSE(directionShown);
    EXPECT_EQ(DefaultCalcType, 2);
    EXPECT_EQ(DefaultDirection, -1);
    {
        TNewElementChoiceGuard g;
    }
    EXPECT_EQ(DefaultCalcType, -1);
}

TEST(CalcTypeChooser, CancelAndLiftShaftWallsLeaveTheChoiceUnset)
{
    int shown = 0;
    HookGuard hook([&](TForm &f) {
        ++shown;
        f.ModalResult = mrCancel;
    });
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
