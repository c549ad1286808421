// The room-situation scene and view record from the element's items.
#include "SrcFX/RaumSituation/RaumSituation_View.h"

#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "platform/base/Numbers.h"
#include "views/PanelLayout.h"
#include "views/SceneDataSupport.h"
#include "views/ViewPicture.h"

#include <cmath>
#include <utility>

// Truncation towards zero gives 200 steps per metre: 0.5 m becomes 100, while 0.004 m and -0.004 m
// both become 0.
int ShiftBarPosition(long double metres) { return static_cast<int>(std::trunc(metres * 200)); }

// Fills the scene from the stored record alone and leaves the page and the highlights at their
// defaults. The editor's SceneInput starts from this result and overwrites much of it with the
// state of the controls.
TRaumSceneInput RaumSceneInputFromData(const TData_Raum &data)
{
    const TNumericData_Raum &d = data.NumData;
    TRaumSceneInput in;
    in.RoomSit = d.ROOMSIT;
    in.Special = d.SPECIAL_RS;
    in.W1 = d.R1.W, in.H1 = d.R1.H, in.L1 = d.R1.L;
    in.W2 = d.R2.W, in.H2 = d.R2.H, in.L2 = d.R2.L;
    in.sx = d.SHIFT_X, in.sy = d.SHIFT_Y, in.sz = d.SHIFT_Z;
    in.TypeSE = d.SE.TYPE;
    in.t0 = LayerThickness(d.SE.Layers, d.SE.TYPE, 0.2L);
    for (int i = 0; i < 4; ++i) {
        const FLANKE_T &f = d.Flank[i];
        in.TypeF[i] = f.F.TYPE;
        in.Typef[i] = f.f.TYPE;
        in.tF[i] = LayerThickness(f.F.Layers, f.F.TYPE, 0.1L);
        in.tf[i] = LayerThickness(f.f.Layers, f.f.TYPE, 0.1L);
        in.Coupling[i] = f.CPL;
        // The sense is inverted against the view boxes below: a set CHK means that the flank is
        // off.
        in.FlankOff[i] = f.CHK;
        // Room 1 goes to the names with a capital F, room 2 to those with a small f. They differ
        // only in case, so a mix-up still compiles.
        in.ViewBoxF[i] = d.chk_R1F[i];
        in.ViewBoxf[i] = d.chk_R2f[i];
        in.AreaTypedF[i] = f.F.CHK_AREA;
        in.AreaTypedf[i] = f.f.CHK_AREA;
        in.AreaTextF[i] = FloatToText(f.F.AREA);
        in.AreaTextf[i] = FloatToText(f.f.AREA);
        in.LengthTyped[i] = f.CHK_L;
        in.LengthText[i] = FloatToText(f.L);
    }
    in.IdenticalF4 = d.Flank[3].IdenticalToRoom1;
    // Compared in bar steps, not metres, to agree with the editor's test of the bar position:
    // 0.003 m gives step 0 and counts as no shift, 0.006 m gives step 1.
    in.VerticalShiftAtZero = ShiftBarPosition(d.SHIFT_Y) == 0;
    in.Coordinates = d.chk_Coord;
    in.Speaker = d.chk_Speaker;
    in.BorderLines1 = d.chk_LinesR1;
    in.BorderLines2 = d.chk_LinesR2;
    in.FlankNames = d.chk_FTitle;
    in.Room1Name = ItemTextByKey(data.DataItems, "R1_NAME");
    in.Room2Name = ItemTextByKey(data.DataItems, "R2_NAME");
    // Comes last because it works on the filled record; SceneInput calls it again after its own
    // changes.
    RaumCommonExtents(in);
    return in;
}

void RaumViewFromData(const TData_Raum &data, OGLDATA_T &view, TSurfaceChoices &choices, long double &transparency,
                      long double &brightness)
{
    const TNumericData_Raum &d = data.NumData;
    view.ShowSE = d.chk_SE;
    view.LiningSE1 = d.SE.CHK_VS1;
    view.LiningSE2 = d.SE.CHK_VS2;
    for (int i = 0; i < 4; ++i)
        view.XJunction[i] = d.Flank[i].CHK_X;
    FlankViewFromData(TViewKind::RoomSituation, d, data.DataItems, view, choices, transparency, brightness);
}

// Writes the computed areas and lengths into both the item rows and the numbers, so that the two
// stay in step; typed values are left alone.
void StoreRaumFlankValues(TData_Raum &data, const std::array<TRaumFlankValues, 4> &values)
{
    for (int i = 0; i < 4; ++i) {
        FLANKE_T &f = data.NumData.Flank[i];
        // Keys count from 1: index 0 gives "F1_AREA", "f1_AREA" and "F1_L". Each key must exist
        // among the items, since the search result is used directly.
        const std::string n = std::to_string(i + 1);
        auto store = [&](bool typed, const std::string &key, const std::string &text, long double &number) {
            if (typed)
                return;
            // Through the row's accessor, so that only a changed row counts as edited.
            const int row = FindDataItem(std::as_const(data).DataItems, key)->Index();
            if (std::as_const(data).Text(row) != text)
                data.Text(row) = text;
            // The number is read back from the text, so it carries the text's rounding; its
            // present value is the default.
            number = TextToFloatDef(text, number);
        };
        store(f.F.CHK_AREA, "F" + n + "_AREA", values[i].AreaTextR1, f.F.AREA);
        store(f.f.CHK_AREA, "f" + n + "_AREA", values[i].AreaTextR2, f.f.AREA);
        store(f.CHK_L, "F" + n + "_L", values[i].LengthText, f.L);
    }
}

// Draws the general page from the data alone, without a form, so it must repeat the colour and
// layout steps that the editor does with its controls.
QImage RaumViewPicture(const TData_Raum &data, int width, int height, std::string *error)
{
    const TNumericData_Raum &d = data.NumData;
    TRaumSceneInput in = RaumSceneInputFromData(data);
    OGLDATA_T view;
    TSurfaceChoices choices;
    long double transparency = 0, brightness = 0;
    RaumViewFromData(data, view, choices, transparency, brightness);
    // Room 2's side of an identical flank shows room 1's colours, as in the editor.
    for (size_t n = 0; n < 4; ++n)
        if (d.Flank[n].IdenticalToRoom1) {
            // For the fourth flank, n = 3 copies 4 to 8 and 14 to 18. The editor's colour panels
            // alternate the rooms for the flank bodies, so their indices do not fit here.
            choices.Color[5 + n] = choices.Color[1 + n]; // the surfaces in their list order
            choices.Color[15 + n] = choices.Color[11 + n];
        }
    // Must follow the copying above, as the view's colours are made from the choices.
    UpdateSurfaceColors(TViewKind::RoomSituation, view.Colors, choices, transparency, brightness);
    // What the general page draws of the element.
    TLayoutInput layout;
    layout.Kind = TViewKind::RoomSituation;
    layout.Page = TViewPage::General;
    layout.SpecialSelected = d.SPECIAL_RS >= 0;
    layout.ChkSE = d.chk_SE;
    for (size_t i = 0; i < 4; ++i) {
        layout.FlankOff[i] = d.Flank[i].CHK;
        layout.ChkF[i] = d.chk_R1F[i];
        layout.Chkf[i] = d.chk_R2f[i];
    }
    const TLayout shown = ArrangeGraphicPanel(layout);
    // Replaces the flag that RaumViewFromData took from the box; the junction and lining flags
    // stay as they were set there.
    view.ShowSE = shown.ShowSE;
    view.ShowF = shown.ShowF;
    view.Showf = shown.Showf;
    if (shown.CheckBorderLines)
        in.BorderLines1 = in.BorderLines2 = true;
    in.Page = TViewPage::General;
    return RenderViewPicture(
        TViewKind::RoomSituation, width, height, view.Colors,
        [&](TSceneDraw &draw) { RenderRaumScene(draw, in, view); }, error);
}
