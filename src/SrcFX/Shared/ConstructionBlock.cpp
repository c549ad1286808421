#include "SrcFX/Shared/ConstructionBlock.h"

#include "platform/AllControls.h"

TConstructionInputs ConstructionInputs(bool layers, bool lightweight, bool liningTicked, bool lining2Ticked,
                                       bool pictureLoaded)
{
    return {layers, layers && liningTicked, layers && lining2Ticked, lightweight, lightweight && pictureLoaded};
}

void ShowConstructionInputs(TConstructionBlock &b, const TConstructionInputs &in, bool withPicture)
{
    b.grid->Visible = in.Layers;
    b.chkVS->Visible = in.Layers;
    b.gridVS->Visible = in.Lining;
    if (b.chkVS2) {
        b.chkVS2->Visible = in.Layers;
        b.gridVS2->Visible = in.Lining2;
    }
    for (TControl *c :
         {static_cast<TControl *>(b.gridLeicht), static_cast<TControl *>(b.memo), static_cast<TControl *>(b.btnClear)})
        if (c)
            c->Visible = in.Lightweight;
    if (withPicture && b.img)
        b.img->Visible = in.Picture;
}
