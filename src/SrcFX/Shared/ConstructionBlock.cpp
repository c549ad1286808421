/*
 * Controls the input blocks of a construction: which controls show, which block an event came
 * from, and how the lightweight data is copied, pasted and cleared. Visibility is first worked out
 * as plain values and then applied to a block. The copy lives in global buffers, so it can be
 * pasted into another block.
 */
#include "SrcFX/Shared/ConstructionBlock.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcFX/Shared/ConstructionPicture.h"
#include "SrcFX/Shared/LayerGrids.h"
#include "platform/AllControls.h"

#include <vector>

TConstructionInputs ConstructionInputs(bool layers, bool lightweight, bool liningTicked, bool lining2Ticked,
                                       bool pictureLoaded)
{
    // A tick counts only while layers are shown: with layers false and liningTicked true, the
    // lining stays hidden.
    return {layers, layers && liningTicked, layers && lining2Ticked, lightweight, lightweight && pictureLoaded};
}

void ShowConstructionInputs(TConstructionBlock &b, const TConstructionInputs &in, bool withPicture)
{
    b.grid->Visible = in.Layers;
    b.chkVS->Visible = in.Layers;
    b.gridVS->Visible = in.Lining;
    // The second lining is optional, but a block that has its check box must also have its grid.
    if (b.chkVS2) {
        b.chkVS2->Visible = in.Layers;
        b.gridVS2->Visible = in.Lining2;
    }
    for (TControl *c :
         {static_cast<TControl *>(b.gridLeicht), static_cast<TControl *>(b.memo), static_cast<TControl *>(b.btnClear)})
        if (c)
            c->Visible = in.Lightweight;
    // Without withPicture the picture keeps its present visibility.
    if (withPicture && b.img)
        b.img->Visible = in.Picture;
}

namespace {

bool IsPart(const TConstructionBlock &b, TBlockPart part, const TObject *control)
{
    switch (part) {
    case TBlockPart::Grid: return b.grid == control;
    case TBlockPart::Lining: return b.gridVS == control || b.gridVS2 == control;
    case TBlockPart::Lightweight: return b.gridLeicht == control;
    case TBlockPart::Catalogue: return b.btnDB == control;
    case TBlockPart::Description: return b.memo == control;
    }
    return false;
}

} // namespace

int BlockOf(std::span<const TConstructionBlock> blocks, TBlockPart part, const TObject *control)
{
    // A block's optional controls may be null, so a null control would otherwise match a block
    // that lacks the part.
    if (!control)
        return -1;
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (IsPart(blocks[i], part, control))
            return static_cast<int>(i);
    return -1;
}

void FillMemoFromText(const std::string &text, TMemo *memo)
{
    std::vector<std::string> lines;
    // Empty text leaves the memo without lines.
    if (!text.empty())
        SplitEscapedLines(text, lines);
    memo->Lines->BeginUpdate();
    memo->Lines->Clear();
    for (const std::string &line : lines)
        memo->Lines->Add(line);
    memo->Lines->EndUpdate();
}

void KeepDescription(std::span<TConstructionBlock> blocks, TObject *sender, bool loading)
{
    // A sender that is no block's memo is ignored.
    if (const int i = BlockOf(blocks, TBlockPart::Description, sender); i >= 0) {
        TConstructionBlock &b = blocks[static_cast<std::size_t>(i)];
        b.edMemo->Text = KeepDescriptionFit(b.memo, loading);
    }
}

// Overwrites the single shared copy; the flag set at the end records that there is one to paste.
void CopyLightweight(const TConstructionBlock &b)
{
    CopyGridIntoBuffer(b.gridLeicht, LightweightCopyBuffer, b.gridLeicht->ColCount);
    LightweightCopyMemo = b.edMemo->Text;
    LightweightCopyImage = b.edImg->Text;
    LightweightCopyBufferFilled = true;
}

// Expects an earlier CopyLightweight, as the filled flag is not tested here. The stored texts are
// set along with the visible memo and picture, so that both agree.
void PasteLightweight(TConstructionBlock &b)
{
    PasteBufferIntoGrid(LightweightCopyBuffer, b.gridLeicht, b.gridLeicht->ColCount);
    b.edMemo->Text = LightweightCopyMemo;
    b.edImg->Text = LightweightCopyImage;
    LoadConstructionImage(LightweightCopyImage, b.img);
    FillMemoFromText(LightweightCopyMemo, b.memo);
}

void ClearLightweight(TConstructionBlock &b, const std::string &noPicture)
{
    b.memo->Lines->Clear();
    b.edMemo->Text = "";
    b.img->Picture->Clear();
    b.img->Visible = false;
    // The caller supplies the text that stands for no picture.
    b.edImg->Text = noPicture;
    // Cells are addressed by column, then row, so this resets the first three columns of row 1 and
    // leaves row 0 alone.
    b.gridLeicht->Cells[0][1] = "0.0";
    b.gridLeicht->Cells[1][1] = "";
    b.gridLeicht->Cells[2][1] = "";
}
