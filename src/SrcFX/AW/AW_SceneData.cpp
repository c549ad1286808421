// The external-wall scene and view record from the element's items.
#include "SrcFX/AW/AW_View.h"

#include "SrcFX/AW/AW_Data.h"
#include "platform/base/Numbers.h"
#include "views/PanelLayout.h"
#include "views/SceneDataSupport.h"
#include "views/ViewPicture.h"

// Flattens the element's numbers into what the scene drawing takes. All values come from NumData
// except the room name, which is looked up in DataItems under R_NAME. Page is left unset here;
// AWViewPicture fills it in afterwards.
TAWSceneInput AWSceneInputFromData(const TData_AW &data)
{
    const TNumericData_AW &d = data.NumData;
    TAWSceneInput in;
    in.L = d.R_L, in.W = d.R_W, in.H = d.R_H;
    in.RoomName = ItemTextByKey(data.DataItems, "R_NAME");
    in.TypeAW = d.Wall.AW_TYPE;
    in.dSE = LayerThickness(d.Wall.Layers, d.Wall.AW_TYPE, 0.2L);
    for (int i = 0; i < 4; ++i) {
        const AW_NUMDATA_FLANKE_T &f = d.Flank[i];
        in.TypeF[i] = f.F.TYPE;
        in.Typef[i] = f.f.TYPE;
        // The first three flanks hand LayerThickness 0.2, as the wall itself does; the fourth
        // hands it 0.05, like the f sides.
        in.dF[i] = LayerThickness(f.F.Layers, f.F.TYPE, i < 3 ? 0.2L : 0.05L);
        in.df[i] = LayerThickness(f.f.Layers, f.f.TYPE, 0.05L);
        in.Situation[i] = d.AW_Sit_F[i];
        in.ViewBoxF[i] = d.chk_R1F[i];
        in.ViewBoxf[i] = d.chk_R2f[i];
        in.LaF[i] = FloatToText(f.La);
    }
    // Areas bring their own size and alpha, whereas the lines and points below pass a fixed 1 in
    // the alpha position.
    for (const AW_NUMDATA_AREA_T &a : d.Wall.AreaElements)
        in.Areas.push_back({a.hy, a.lz, a.L, a.H, a.Color, a.Alpha, a.Pos});
    // Lines are 0.3 m high, points 0.3 m square.
    for (const AW_NUMDATA_LINE_T &l : d.Wall.LineElements)
        in.Lines.push_back({l.hy, l.lz, l.L, 0.3L, l.Color, 1, l.Pos});
    for (const AW_NUMDATA_POINT_T &p : d.Wall.PointElements)
        in.Points.push_back({p.hy, p.lz, 0.3L, 0.3L, p.Color, 1, p.Pos});
    in.Coordinates = d.chk_Coord;
    in.BorderLines = d.chk_Lines;
    in.FlankNames = d.chk_FTitle;
    in.La = FloatToText(d.RESULT_La);
    // Rescales the stored settings for the scene: a Transparency of 50 becomes 5, a Brightness of
    // 2000 becomes 2.
    in.TransparencyFactor = d.Transparency / 10;
    in.BrightnessStep = d.Brightness / 1000;
    return in;
}

void AWViewFromData(const TData_AW &data, AW_OGLDATA_T &view, TSurfaceChoices &choices, long double &transparency,
                    long double &brightness)
{
    const TNumericData_AW &d = data.NumData;
    view.ShowSE = d.chk_AW;
    view.LiningSE1 = d.Wall.AW_CHK_VS1;
    view.LiningSE2 = d.Wall.AW_CHK_VS2;
    // Cleared on each call, so that a view used before carries no old junction into the flank
    // step.
    view.XJunction.fill(false);
    FlankViewFromData(TViewKind::ExternalWall, d, data.DataItems, view, choices, transparency, brightness);
    // An outer flank identical to the wall shows the wall's colours and its outer lining's,
    // as the editor shows it.
    bool identical = false;
    // Slot 0 of Color is the wall and slot n is flank n, while Flank counts from 0. With
    // Flank[1].CHK_ID set, n is 2: Color[2] takes Color[0] and Color[12] takes Color[9].
    for (std::size_t n = 1; n <= 4; ++n)
        if (d.Flank[n - 1].CHK_ID) {
            choices.Color[n] = choices.Color[0];
            choices.Color[10 + n] = choices.Color[9];
            identical = true;
        }
    // Changed choices reach view.Colors through this call, so it must follow the loop; once is
    // enough for several identical flanks.
    if (identical)
        UpdateSurfaceColors(TViewKind::ExternalWall, view.Colors, choices, transparency, brightness);
}

QImage AWViewPicture(const TData_AW &data, int width, int height, std::string *error)
{
    const TNumericData_AW &d = data.NumData;
    TAWSceneInput in = AWSceneInputFromData(data);
    AW_OGLDATA_T view;
    TSurfaceChoices choices;
    long double transparency = 0, brightness = 0;
    AWViewFromData(data, view, choices, transparency, brightness);
    // What the general page draws of the element.
    TLayoutInput layout;
    layout.Kind = TViewKind::ExternalWall;
    layout.Page = TViewPage::General;
    layout.ChkSE = d.chk_AW;
    for (size_t i = 0; i < 4; ++i) {
        layout.FlankOff[i] = d.Flank[i].CHK;
        layout.FacadeJunction[i] = d.AW_Sit_F[i] == AW_FacadeSituation;
        layout.ChkF[i] = d.chk_R1F[i];
        layout.Chkf[i] = d.chk_R2f[i];
    }
    const TLayout shown = ArrangeGraphicPanel(layout);
    // The arranged layout has the last word on visibility and replaces the ShowSE that
    // AWViewFromData took from chk_AW, so this must come after that call.
    view.ShowSE = shown.ShowSE;
    view.ShowF = shown.ShowF;
    view.Showf = shown.Showf;
    // Can switch border lines on but not off: without it, the element's own chk_Lines stands.
    if (shown.CheckBorderLines)
        in.BorderLines = true;
    in.Page = TViewPage::General;
    // The drawing callback holds references to the local in and view, so it must not be kept
    // beyond this call.
    return RenderViewPicture(
        TViewKind::ExternalWall, width, height, view.Colors, [&](TSceneDraw &draw) { RenderAWScene(draw, in, view); },
        error);
}
