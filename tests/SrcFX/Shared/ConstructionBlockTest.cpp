// What a construction block shows of its inputs, by its type, its lining boxes and its
// picture; which block a control belongs to; its lightweight commands and description.
#include "SrcFX/Shared/ConstructionBlock.h"
#include "SrcBA/MainGlobals.h"
#include "platform/AllControls.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Checks construction blocks at two levels: the plain decision of which inputs apply, made from
// flags alone, and the functions that carry such decisions and data into real controls on a form.
// TShown gathers the visibility of seven controls into one value, so a whole state can be compared
// at once. The later tests build their blocks with FullBlock and look up controls, move
// lightweight data through the global copy buffer and write descriptions back. That buffer is
// shared state, so the test using it swaps in its own and restores the old one at the end.
struct TShown {
    bool Grid, LiningBox, Lining, Lining2Box, Lining2, Light, Picture;
    bool operator==(const TShown &) const = default;
};

// The values are matched to TShown's members by position, and as all are bool the compiler would
// not notice two swapped. Each of the seven pointers is dereferenced, so a block with missing
// controls must not be passed in.
TShown Shown(const TConstructionBlock &b)
{
    return {b.grid->Visible,    b.chkVS->Visible, b.gridVS->Visible, b.chkVS2->Visible,
            b.gridVS2->Visible, b.memo->Visible,  b.img->Visible};
}

} // namespace

TEST(ConstructionBlock, InputsFollowTheTypeTheLiningBoxesAndThePicture)
{
    // Expected lists layers, first lining, second lining, lightweight and picture in that order.
    // The second lining does not depend on the first: with only Ticked2 set, a layered block shows
    // layers and second lining. A loaded picture alone shows nothing on a layered block, as the
    // first row has it.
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

    // Both lining boxes show along with the layers although only the first lining is on, since the
    // user needs the second box to switch that lining on.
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
    // The second lining is still requested in the call below although its grid is now null, so
    // missing controls have to be skipped rather than dereferenced. The picture argument is true
    // again, which is why the image left visible above is hidden this time.
    b.chkVS2 = nullptr;
    b.gridVS2 = nullptr;
    b.gridLeicht = nullptr;
    b.memo = nullptr;
    b.btnClear = nullptr;
    ShowConstructionInputs(b, {true, true, true, false, false}, true);
    EXPECT_TRUE(b.gridVS->Visible);
    EXPECT_FALSE(b.img->Visible);
}

namespace {

// A full block on `form`: every control the lookups and the lightweight commands touch.
TConstructionBlock FullBlock(TForm &form)
{
    // The lining boxes and the clear button are not created here, so Shown cannot be used on such
    // a block. The lightweight grid gets two rows because the tests keep their values in row 1.
    TConstructionBlock b;
    b.grid = new TStringGrid(&form);
    b.gridVS = new TStringGrid(&form);
    b.gridVS2 = new TStringGrid(&form);
    b.gridLeicht = new TStringGrid(&form);
    b.gridLeicht->ColCount = 3;
    b.gridLeicht->RowCount = 2;
    b.btnDB = new TSpeedButton(&form);
    b.memo = new TMemo(&form);
    b.img = new TImage(&form);
    b.edImg = new TEdit(&form);
    b.edMemo = new TEdit(&form);
    return b;
}

} // namespace

TEST(ConstructionBlock, AControlIsFoundInItsBlockAndOnlyAsItsOwnPart)
{
    TForm form(nullptr);
    std::array<TConstructionBlock, 3> blocks{FullBlock(form), FullBlock(form), FullBlock(form)};
    // With this pointer null, the lookup of a null control among the linings would match block 2
    // if it merely compared pointers; the last case expects -1 instead.
    blocks[2].gridVS2 = nullptr;
    const struct {
        TObject *Control;
        TBlockPart Part;
        int Expected;
    } cases[] = {
        {blocks[0].grid, TBlockPart::Grid, 0},
        {blocks[1].gridVS, TBlockPart::Lining, 1},
        {blocks[1].gridVS2, TBlockPart::Lining, 1},
        {blocks[2].gridLeicht, TBlockPart::Lightweight, 2},
        {blocks[2].btnDB, TBlockPart::Catalogue, 2},
        {blocks[1].memo, TBlockPart::Description, 1},
        // Another part of the same block, a control of no block, and none at all.
        {blocks[1].gridVS, TBlockPart::Grid, -1},
        {blocks[0].grid, TBlockPart::Lining, -1},
        {blocks[2].memo, TBlockPart::Lightweight, -1},
        {&form, TBlockPart::Catalogue, -1},
        {nullptr, TBlockPart::Lining, -1},
    };
    // The part is cast to int for the trace because a scoped enum has no stream output of its own.
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.Part) << " expected " << c.Expected);
        EXPECT_EQ(BlockOf(blocks, c.Part, c.Control), c.Expected);
    }
}

TEST(ConstructionBlock, ALightweightBlockIsCopiedPastedAndClearedWithItsDescriptionAndPicture)
{
    TForm form(nullptr);
    // Stands in for the global buffer and is wider than the block's grid, six columns against
    // three. It lives on the stack, so the global pointer must be put back before the test
    // returns.
    TStringGrid buffer(nullptr);
    buffer.ColCount = 6;
    buffer.RowCount = 2;
    TStringGrid *savedBuffer = LightweightCopyBuffer;
    const bool savedFilled = LightweightCopyBufferFilled;
    LightweightCopyBuffer = &buffer;
    // Starts as false so that the check after the copy proves that CopyLightweight itself sets it.
    LightweightCopyBufferFilled = false;

    TConstructionBlock from = FullBlock(form), to = FullBlock(form);
    for (int c = 0; c < 3; ++c)
        from.gridLeicht->Cells[c][1] = std::to_string(41 + c);
    // The doubled backslashes put the characters \r\n into the edit as text, not as a real line
    // break. The edit thus keeps the description on one line, while the memo shows it as two after
    // the paste.
    from.edMemo->Text = "first line\\r\\nsecond line";
    from.edImg->Text = "no-such-picture.jpg";
    CopyLightweight(from);
    EXPECT_TRUE(LightweightCopyBufferFilled);
    // Changing the source now shows that the buffer holds the values themselves: the paste must
    // still deliver 41.
    from.gridLeicht->Cells[0][1] = "changed after the copy";

    PasteLightweight(to);
    EXPECT_EQ(to.gridLeicht->Cells[0][1].Get(), "41");
    EXPECT_EQ(to.gridLeicht->Cells[2][1].Get(), "43");
    EXPECT_EQ(to.edMemo->Text.Get(), "first line\\r\\nsecond line");
    EXPECT_EQ(to.edImg->Text.Get(), "no-such-picture.jpg");
    EXPECT_EQ(to.memo->Lines->Lines(), (std::vector<std::string>{"first line", "second line"}));

    // Clearing does not simply empty the block: the first cell of row 1 becomes "0.0", the others
    // become empty, and the picture edit takes the text passed in.
    ClearLightweight(to, "<no_image>");
    EXPECT_EQ(to.gridLeicht->Cells[0][1].Get(), "0.0");
    EXPECT_EQ(to.gridLeicht->Cells[1][1].Get(), "");
    EXPECT_EQ(to.gridLeicht->Cells[2][1].Get(), "");
    EXPECT_EQ(to.memo->Lines->Count, 0);
    EXPECT_EQ(to.edMemo->Text.Get(), "");
    EXPECT_EQ(to.edImg->Text.Get(), "<no_image>");
    EXPECT_FALSE(to.img->Visible);

    LightweightCopyBuffer = savedBuffer;
    LightweightCopyBufferFilled = savedFilled;
}

TEST(ConstructionBlock, AChangedDescriptionReachesOnlyItsOwnBlocksEdit)
{
    TForm form(nullptr);
    std::array<TConstructionBlock, 2> blocks{FullBlock(form), FullBlock(form)};
    blocks[1].edMemo->Text = "untouched";
    // The memo is filled with two real lines, and KeepDescription has to join them again with the
    // written-out \r\n, so the edit ends up with the same text that went in.
    FillMemoFromText("one\\r\\ntwo", blocks[0].memo);
    KeepDescription(blocks, blocks[0].memo, true);
    EXPECT_EQ(blocks[0].edMemo->Text.Get(), "one\\r\\ntwo");
    EXPECT_EQ(blocks[1].edMemo->Text.Get(), "untouched");
    // A sender that is no block's description changes nothing.
    KeepDescription(blocks, blocks[1].grid, true);
    // The sender was this block's own layer grid, so belonging to a block is not enough; only its
    // memo counts as a description.
    EXPECT_EQ(blocks[1].edMemo->Text.Get(), "untouched");
}
