// The two rooms of the editor's working copy, the shift of room 2 and what follows
// from them (the calculation's geometry): volumes, the extents and area of the
// separating element, the X junctions the geometry still allows. Lengths are compared
// in tenths of a millimetre.
#include "SrcBA/MainWindowControl.h"
#include "SrcBA/LanguagePunctuation.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "SrcFX/RaumSituation/RaumSituation_View.h"

#include "SrcBA/ExprEval.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcFX/Shared/DerivedValue.h"
#include "calc/RaumSituation_Geometry.h"
#include "calc/RaumSituation_Requirements.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"

#include <algorithm>
#include <cmath>

namespace {

// Each room takes six rows of the table (name, L, W, H, volume tick, volume), so the shifts start
// twelve rows after the name of room 1. A row added to kRoom moves them, and this number has to
// move too.
constexpr int kRowShiftX = RaumRowRooms + 12;

std::string Fixed(long double v, int digits) { return FormatFixed(v, 7, digits); }
// Whole numbers make the lengths comparable with == and !=. 2.6 m becomes 26000, whatever binary
// remainder the sum or the typed value carried.
int Tenths(long double metres) { return static_cast<int>(RoundHalfUp(metres * 10000)); }

} // namespace

// The one place that writes a shift, so that the row's text and its number stay in step. The axis
// is 0, 1 or 2 for x, y, z. There is no range check here, and z is stored with its own sign
// although its edit shows the opposite one.
void Tform_Raum::SetShift(int axis, long double v)
{
    WorkData.Text(kRowShiftX + axis) = Fixed(v, 3);
    long double *fields[3] = {&WorkData.NumData.SHIFT_X, &WorkData.NumData.SHIFT_Y, &WorkData.NumData.SHIFT_Z};
    *fields[axis] = v;
}
void Tform_Raum::SetShiftX(long double v) { SetShift(0, v); }
void Tform_Raum::SetShiftY(long double v) { SetShift(1, v); }
void Tform_Raum::SetShiftZ(long double v) { SetShift(2, v); }

int Tform_Raum::GetRoom1LengthInt() const { return Tenths(GetRoom1Length()); }
int Tform_Raum::GetRoom2LengthInt() const { return Tenths(GetRoom2Length()); }
int Tform_Raum::GetRoom1WidthInt() const { return Tenths(GetRoom1Width()); }
int Tform_Raum::GetRoom2WidthInt() const { return Tenths(GetRoom2Width()); }
int Tform_Raum::GetRoom1HeightInt() const { return Tenths(GetRoom1Height()); }
int Tform_Raum::GetRoom2HeightInt() const { return Tenths(GetRoom2Height()); }
int Tform_Raum::GetShiftXInt() const { return Tenths(GetShiftX()); }
int Tform_Raum::GetShiftYInt() const { return Tenths(GetShiftY()); }
int Tform_Raum::GetShiftZInt() const { return Tenths(GetShiftZ()); }

// Bar and edit are set silently, so their change handlers do not run. The caller marks the form as
// modified and redraws, as SettleTypedShift does.
void Tform_Raum::ResetShift(bool x, bool y, bool z)
{
    const bool flags[3] = {x, y, z};
    for (int a = 0; a < 3; ++a) {
        if (!flags[a])
            continue;
        SetShift(a, 0);
        SetScrollPosSilently(sb_Versatz[static_cast<std::size_t>(a)], 0);
        SetTextSilently(edit_Shift[static_cast<std::size_t>(a)], Fixed(0, 3));
    }
}

// Fits bars, edits and stored shifts to the present room sizes and situation. It has to run before
// UpdateGeometry, which reads the bar positions to judge the X junctions.
void Tform_Raum::UpdateShiftControls()
{
    const int roomSit = GetRoomSit();
    const TNumericData_Raum &n = WorkData.NumData;
    auto range = [](TScrollBar *bar, long double lo, long double hi) {
        auto detached = DetachHandler(bar->OnChange);
        // A bar step is 1/200 m, or 5 mm. Two rooms 3.0 m wide allow x from -2.5 to 2.5, which
        // gives -500 to 500. Taking min and max with 0 keeps the zero position in range when a
        // room is too small for any shift.
        bar->Min = std::min(0, static_cast<int>(std::trunc(lo * 200)));
        bar->Max = std::max(0, static_cast<int>(std::trunc(hi * 200)));
    };
    // These are the bounds of ShiftLimits, which the typed shifts are held to, so both places must
    // change together. The rooms keep half a metre in common on each axis.
    range(sb_Versatz[0], 0.5L - n.R1.W, n.R2.W - 0.5L);
    range(sb_Versatz[1], 0.5L - n.R2.H, n.R1.H - 0.5L);
    range(sb_Versatz[2], -(n.R1.L - 0.5L), n.R2.L - 0.5L);
    // The axis the situation does not allow is fixed at 0: x beside each other, y above.
    const int fixedAxis = roomSit == 0 ? 0 : 1, freeAxis = 1 - fixedAxis;
    SetShift(fixedAxis, 0);
    SetTextSilently(edit_Shift[static_cast<std::size_t>(fixedAxis)], Fixed(0, 3));
    SetScrollPosSilently(sb_Versatz[static_cast<std::size_t>(fixedAxis)], 0);
    for (int a : {fixedAxis, freeAxis}) {
        const bool enabled = a == freeAxis;
        btn_ResetVersatz[static_cast<std::size_t>(a)]->Enabled = enabled;
        sb_Versatz[static_cast<std::size_t>(a)]->Enabled = enabled;
        edit_Shift[static_cast<std::size_t>(a)]->Enabled = enabled;
        lb_Shift[static_cast<std::size_t>(a)]->Enabled = enabled;
    }
    SetScrollPosSilently(sb_Versatz[static_cast<std::size_t>(freeAxis)],
                         ShiftBarPosition(freeAxis == 0 ? n.SHIFT_X : n.SHIFT_Y));
    btn_ResetVersatz[2]->Enabled = true;
    sb_Versatz[2]->Enabled = true;
    edit_Shift[2]->Enabled = true;
    lb_Shift[2]->Enabled = true;
    SetScrollPosSilently(sb_Versatz[2], ShiftBarPosition(n.SHIFT_Z));
    // A shift the new rooms no longer hold follows its bar to the bound, as a user's move
    // of the bar would; only a loaded shift stays as stored until the user changes a room.
    if (IsLoading)
        return;
    // Copied before the loop because n refers to the working copy, which SetShift changes.
    const long double stored[3] = {n.SHIFT_X, n.SHIFT_Y, n.SHIFT_Z};
    for (int a : {freeAxis, 2}) {
        TScrollBar *bar = sb_Versatz[static_cast<std::size_t>(a)];
        // Equal positions mean that the bar could hold the stored shift. It is then left alone, so
        // a typed value finer than 5 mm is not rounded to a bar step.
        if (bar->Position == ShiftBarPosition(stored[a]))
            continue;
        // With x at 2.5 and room 2 narrowed from 3.0 to 2.0 m, the bound is 1.5 and the bar stops
        // at 300, so the shift becomes 300 / 200 = 1.5. For z the edit gets the opposite sign.
        const long double shift = bar->Position / 200.0L;
        SetShift(a, shift);
        SetTextSilently(edit_Shift[static_cast<std::size_t>(a)], Fixed(a == 2 ? -shift : shift, 3));
    }
}

void Tform_Raum::ShowRoomVolumes()
{
    ROOM_T *rooms[2] = {&WorkData.NumData.R1, &WorkData.NumData.R2};
    for (std::size_t r = 0; r < 2; ++r) {
        const long double v = RoomVolume(*rooms[r]);
        lb_VolR[r]->Caption = "V" + std::to_string(r + 1) + " = " + Fixed(v, 2) + " " + GetLngText("UNIT_m3");
        // The computed volume is the fallback: it stays when the box is ticked but the typed text
        // does not evaluate.
        rooms[r]->VOLUME = v;
        if (!chk_VolumeV[r]->Checked) {
            rooms[r]->VOLUME = ShowDerivedValue(edit_VolumeV[r], v, 2);
        } else {
            long double user = 0;
            if (TryEvaluateTyped(edit_VolumeV[r]->Text.Get(), user))
                rooms[r]->VOLUME = user;
        }
    }
}

// Brings everything derived from the rooms up to date, from the working copy and the controls. The
// steps build on each other: the computed area is shown first and the user's area may then replace
// it.
void Tform_Raum::UpdateGeometry()
{
    TNumericData_Raum &n = WorkData.NumData;
    const std::string m2 = GetLngText("UNIT_[m2]");
    const TRaumGeometry g = RaumGeometry(n);
    // 1, 2: volumes, and the user's volume where its box is ticked.
    ShowRoomVolumes();
    // 3, 4: length along z in both situations, then height (side by side) or width.
    const long double l = g.Length, e = g.Extent;
    lb_L_SE->Caption = GetLngText("Length") + " l  = " + Fixed(l, 2) + " [m]";
    const bool beside = GetRoomSit() == 0;
    if (beside)
        lb_H_SE->Caption = GetLngText("Height") + " h = " + Fixed(e, 2) + " [m]";
    else if (GetRoomSit() == 1)
        lb_H_SE->Caption = GetLngText("Width") + " w = " + Fixed(e, 2) + " [m]";
    // 5, 6: the area and its text.
    long double area = g.Area;
    // The drawing starts with the computed values. A user's area later replaces the area alone, so
    // height and length still come from the rooms.
    SepElementDraw = {area, e, l};
    const int d = beside && area >= 100 ? 1 : 2;
    lb_GeoSE->Caption = GetLngText("Area") + (beside ? " Ss = " : " Ss= ") + Fixed(area, d) + " " + m2 + "   " +
                        "( l = " + Fixed(l, d) + " [m]   " + (beside ? "h = " : "w = ") + Fixed(e, d) + " [m] )";
    // 7: the area input and the warning for small separating elements.
    auto warn = [this](long double a) {
        const bool small = JudgedByDnw(a, CalcNorm);
        if (small)
            lb_Warning_SEarea->Caption = GetLngText("Warning_SEarea");
        lb_Warning_SEarea->Visible = small;
    };
    if (!chk_Area_SE->Checked) {
        warn(area);
        SetTextSilently(edit_Area_SE, Fixed(area, 2));
        lb_Area_SE->Caption = edit_Area_SE->Text + " " + m2;
    } else {
        lb_Warning_SEarea->Visible = false;
        // If the text does not evaluate, the computed area stays in the drawing and in lb_GeoSE,
        // lb_Area_SE keeps its last text and no warning shows.
        if (TryEvaluateTyped(edit_Area_SE->Text.Get(), area)) {
            SepElementDraw.Area = area;
            lb_Area_SE->Caption = Fixed(area, 2) + " " + m2;
            lb_GeoSE->Caption = Fixed(area, 2) + " " + m2 + " (" + GetLngText("Area_Ss_SetUser") + ")";
            warn(area);
        }
    }
    // 8: X junctions that the geometry no longer allows.
    const bool takeBack[4] = {
        sb_Versatz[2]->Position != 0,
        beside ? GetRoom2HeightInt() + GetShiftYInt() != GetRoom1HeightInt()
               : GetRoom2WidthInt() - GetShiftXInt() != GetRoom1WidthInt(),
        GetRoom2LengthInt() - GetShiftZInt() != GetRoom1LengthInt(),
        sb_Versatz[0]->Position != 0 || sb_Versatz[1]->Position != 0,
    };
    // Flank 2 side by side asks for level tops: heights 2.6 and 2.4 m with y at 0.2 give 24000 +
    // 2000 = 26000, so its junction may stay. Flanks 1 and 4 go by the bar positions instead.
    for (std::size_t f = 0; f < 4; ++f) {
        TCheckBox *box = Flank[f].chkX;
        if (takeBack[f]) {
            if (box->Checked) {
                AppMessageBox(GetLngText("Flank") + " " + std::to_string(f + 1) + LabelColon() +
                                  GetLngText("resetXStoss"),
                              GetLngText("Note"), MB_ICONINFORMATION);
                box->Checked = false;
            }
            box->Enabled = false;
        } else if (f != 0 || combo_SonderRS->ItemIndex < 0) {
            // Flank 1 is released only while no special situation is selected in combo_SonderRS;
            // otherwise its box keeps the state it has.
            box->Enabled = true;
        }
    }
    // 9: the zoom range of the view.
    const int p = static_cast<int>(n.R1.W + n.R2.W), q = static_cast<int>(n.R1.H + n.R2.H);
    // Rooms 3.0 m wide and 2.6 m high give p = 6 and q = 5 (5.2 cut off), so the range reaches
    // down to -90.
    sb_TransZ_RoomSit->Min = -15 * std::max(p, q);
    // 10, 11: repaint and the view switch.
    StoreRaumFlankValues();
    const bool on = chk_GrafikOnOff->Checked;
    panel_OGL_RaumSituation->Visible = on;
    if (auto *glyph = MainWindowControl<TSpeedButton>(on ? "img_GraficON" : "img_GraficOFF"))
        imgGraficOnOFF->SetGlyph(glyph->Glyph());
}
