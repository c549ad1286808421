#pragma once
// What the room situation's and the external wall's scene and view records take alike
// from their numeric data and items.
#include "views/ItemTexts.h"
#include "views/SurfaceColors.h"
#include "views/ViewTypes.h"

#include <algorithm>
#include <string>

// A massive side is as thick as its layers; a lightweight side, or one without layers,
// is drawn `fallback` thick.
template <class Layers> long double LayerThickness(const Layers &layers, int type, long double fallback)
{
    const long double sum = layers.L1_D + layers.L2_D + layers.L3_D;
    return type == 0 && sum > 0 ? sum : fallback;
}

// The flank boxes and linings, the camera, and the surfaces' colours, textures and zooms;
// the element's own boxes and linings are the caller's.
template <class Numeric> void FlankViewFromData(TViewKind kind, const Numeric &d, const TDataItems &items,
                                                OGLDATA_T &view, TSurfaceChoices &choices, long double &transparency,
                                                long double &brightness)
{
    for (int i = 0; i < 4; ++i) {
        view.ShowF[i] = d.chk_R1F[i];
        view.Showf[i] = d.chk_R2f[i];
        view.LiningF[i] = d.Flank[i].F.CHK_VS;
        view.Liningf[i] = d.Flank[i].f.CHK_VS;
    }
    view.Camera = {d.RotX, d.RotY, d.TransX, d.TransY, d.TransZ};
    transparency = d.Transparency / 10;
    brightness = d.Brightness / 1000;
    const auto &keys = SurfaceItemKeys(kind);
    for (int i = 0; i < SelectableSurfaceCount; ++i) {
        choices.Color[i] = std::max(0, ParseColorText(ItemTextByKey(items, keys[i].Color, "0")));
        choices.Texture[i] = ItemTextByKey(items, keys[i].Texture, NoTexture);
        choices.Zoom[i] = ItemTextByKey(items, std::string(keys[i].Texture) + "_ZOOM", "1000");
    }
    UpdateSurfaceColors(kind, view.Colors, choices, transparency, brightness);
}
