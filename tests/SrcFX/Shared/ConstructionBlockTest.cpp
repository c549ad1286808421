// What a construction block shows of its inputs, by its type, its lining boxes and its picture.
#include "SrcFX/Shared/ConstructionBlock.h"
#include "platform/AllControls.h"

#include <gtest/gtest.h>

namespace {

struct TShown {
    bool Grid, LiningBox, Lining, Lining2Box, Lining2, Light, Picture;
    bool operator==(const TShown &) const = default;
};

TShown Shown(const TConstructionBlock &b)
{
    return {b.grid->Visible,    b.chkVS->Visible, b.gridVS->Visible, b.chkVS2->Visible,
            b.gridVS2->Visible, b.memo->Visible,  b.img->Visible};
}

} // namespace

TEST(ConstructionBlock, InputsFollowTheTypeTheLiningBoxesAndThePicture)
{
    const struct {
        bool Layers, Light, Ticked, Ticked2, Picture;
        TConstructionInputs Expected;
    } cases[] = {
        {true, false, false, false, true, {true, false, false, false, false}},
        {true, false, true, false, false, {true, true, false, false, false}},
        {true, false, false, true, false, {true, false, true, false, false}},
        // A ticked lining of a lightweight block stays hidden; its picture shows once loaded.
        {false, true, true, true, false, {false, false, false, true, false}},
        {false, true, false, false, true, {false, false, false, true, true}},
        // Neither: a room side that takes the other room's construction.
        {false, false, true, true, true, {false, false, false, false, false}},
    };
    for (const auto &c : cases) {
        const TConstructionInputs in = ConstructionInputs(c.Layers, c.Light, c.Ticked, c.Ticked2, c.Picture);
        SCOPED_TRACE(::testing::Message() << c.Layers << c.Light << c.Ticked << c.Ticked2 << c.Picture);
        EXPECT_EQ(in.Layers, c.Expected.Layers);
        EXPECT_EQ(in.Lining, c.Expected.Lining);
        EXPECT_EQ(in.Lining2, c.Expected.Lining2);
        EXPECT_EQ(in.Lightweight, c.Expected.Lightweight);
        EXPECT_EQ(in.Picture, c.Expected.Picture);
    }
}

TEST(ConstructionBlock, ShowingSetsTheControlsAndLeavesThePictureWhenAsked)
{
    TForm form(nullptr);
    TConstructionBlock b;
    b.grid = new TStringGrid(&form);
    b.gridVS = new TStringGrid(&form);
    b.gridVS2 = new TStringGrid(&form);
    b.gridLeicht = new TStringGrid(&form);
    b.chkVS = new TCheckBox(&form);
    b.chkVS2 = new TCheckBox(&form);
    b.memo = new TMemo(&form);
    b.btnClear = new TSpeedButton(&form);
    b.img = new TImage(&form);

    ShowConstructionInputs(b, {true, true, false, false, false}, true);
    EXPECT_EQ(Shown(b), (TShown{true, true, true, true, false, false, false}));
    EXPECT_FALSE(b.gridLeicht->Visible);
    EXPECT_FALSE(b.btnClear->Visible);

    ShowConstructionInputs(b, {false, false, false, true, true}, true);
    EXPECT_EQ(Shown(b), (TShown{false, false, false, false, false, true, true}));
    EXPECT_TRUE(b.gridLeicht->Visible);
    EXPECT_TRUE(b.btnClear->Visible);

    // Without the picture the shown one stays; a block without a second lining or
    // lightweight inputs takes the rest.
    ShowConstructionInputs(b, {true, false, false, false, false}, false);
    EXPECT_TRUE(b.img->Visible);
    b.chkVS2 = nullptr;
    b.gridVS2 = nullptr;
    b.gridLeicht = nullptr;
    b.memo = nullptr;
    b.btnClear = nullptr;
    ShowConstructionInputs(b, {true, true, true, false, false}, true);
    EXPECT_TRUE(b.gridVS->Visible);
    EXPECT_FALSE(b.img->Visible);
}
