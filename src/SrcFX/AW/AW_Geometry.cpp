// What follows from the room's length L, width W and height H in Tform_AW: the volume,
// the wall's extents and area, each flank's outer and room-side area and its junction
// length. A ticked box puts the typed value (an expression) in place of the derived one.
// The edits show the derived values with two decimals, and the records hold what those
// texts convert to.
#include "SrcFX/AW/AW_Form.h"

#include "SrcBA/ExprEval.h"
#include "SrcBA/LanguageTable.h"
#include "SrcFX/Shared/DerivedValue.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"
#include "platform/base/Assert.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"
#include "calc/AW_Geometry.h"

#include <array>
#include <cmath>

using namespace EditorLayout;

namespace {

// Used for label captions only. Values that go into an edit and a record pass through
// ShowDerivedValue instead.
std::string Fixed(long double v, int digits) { return FormatFixed(v, 7, digits); }
std::string D(int n) { return std::to_string(n); }

// The typed value of a ticked box's edit (a number or an expression); false when it
// does not evaluate, and the derived value stays.
bool UserValue(TEdit *edit, long double &value)
{
    // Evaluates into a local first, so value stays untouched on failure. The wall area depends on
    // this: it passes A while A still holds the derived area.
    long double v = 0;
    if (!TryEvaluateTyped(edit->Text.Get(), v))
        return false;
    value = v;
    return true;
}

} // namespace

// Must run before UpdateGeometry, which finds these labels by name. Each label is put on the
// parent of the edit or page it belongs to.
void Tform_AW::CreateGeometryLabels()
{
    auto parentOf = [this](const std::string &name) {
        auto *c = ControlNamed(name);
        SONITUS_ASSERT(c);
        return c->Parent.Get();
    };
    Label(this, "lb_Volume", parentOf("edit_Volume"), 256, 104, 256);
    TControl *geo = parentOf("edit_Area_AW");
    Label(this, "lb_Area_AW", geo, 326, 26, 90);
    Label(this, "lb_AW_L", geo, 8, 104, 200);
    Label(this, "lb_AW_H", geo, 212, 104, 200);
    Label(this, "lb_GeoAW", geo, 8, 126, 404);
    for (int n = 1; n <= 4; ++n) {
        const std::string d = D(n);
        // Left and Top count from the parent, so the label positions below are right only while
        // all three edits lie in the same box as edit_L_F.
        TControl *box = parentOf("edit_L_F" + d);
        for (const std::string &edit : {"edit_Area_AW_F" + d, "edit_Area_Room_f" + d, "edit_L_F" + d}) {
            auto *e = ControlNamed(edit);
            // Cutting the four letters of "edit" turns edit_Area_AW_F1 into lb_Area_AW_F1, the
            // name UpdateGeometry looks up. Renaming an edit therefore renames its label.
            Label(this, "lb" + edit.substr(4), box, e->Left + e->Width + 4, e->Top + 1, 96);
        }
        TControl *page = Flank[static_cast<std::size_t>(n - 1)].tsConstruct;
        Label(this, "lb_F" + d + "_H", page, 926, 28, 134);
        Label(this, "lb_F" + d + "_L", page, 926, 52, 134);
    }
}

void Tform_AW::UpdateGeometry()
{
    const long double L = GetRoomLength(), W = GetRoomWidth(), H = GetRoomHeight();
    const std::string m2 = GetLngText("UNIT_[m2]");
    std::array<bool, 4> facade{};
    // The flag is used twice: it goes into the geometry calculation, and further down it sets the
    // flank's room-side area to zero.
    for (std::size_t i = 0; i < facade.size(); ++i)
        facade[i] = Flank[i].rbSituation[1]->Checked;
    const TAWGeometry geometry = AWGeometry(L, W, H, facade);

    const long double V = geometry.Volume;
    ControlNamed<TLabel>("lb_Volume")->Caption = "V = " + Fixed(V, 2) + " " + GetLngText("UNIT_[m3]");
    // The derived volume is stored first, so a ticked box whose text does not evaluate leaves a
    // usable value behind.
    WorkData.NumData.R_VOLUME = V;
    if (ControlNamed<TCheckBox>("chk_Volume")->Checked) {
        long double typed = 0;
        if (UserValue(edit_Volume, typed))
            WorkData.NumData.R_VOLUME = typed;
    } else {
        // Unticked, the record takes the value of the shown text, not the full one: a derived
        // 33.558 is stored as 33.56.
        WorkData.NumData.R_VOLUME = ShowDerivedValue(edit_Volume, V, 2);
    }

    AW_NUMDATA_TRENNBAUTEIL_T &wall = GetSepElementData();
    // Length and height stay derived even when the area is typed, so their product need not match
    // AW_AREA.
    wall.WallLength = geometry.WallLength;
    wall.WallHeight = geometry.WallHeight;
    ControlNamed<TLabel>("lb_AW_L")->Caption = GetLngText("Length") + " l = " + Fixed(L, 2) + " [m]";
    ControlNamed<TLabel>("lb_AW_H")->Caption = GetLngText("Height") + " h = " + Fixed(H, 2) + " [m]";
    long double A = geometry.WallArea;
    wall.AW_AREA = A;
    // Chosen from the unrounded area and applied to l and h too: at 12.5 the label reads 12.50, at
    // 120 it reads 120.0 and a height of 2.78 appears as 2.8.
    const int digits = A < 100 ? 2 : 1;
    ControlNamed<TLabel>("lb_GeoAW")->Caption = GetLngText("Area") + " A = " + Fixed(A, digits) + " " + m2 +
                                                "   ( l = " + Fixed(L, digits) + " [m]   h = " + Fixed(H, digits) +
                                                " [m] )";
    TEdit *areaEdit = ControlNamed<TEdit>("edit_Area_AW");
    if (!ControlNamed<TCheckBox>("chk_Area_AW")->Checked) {
        wall.AW_AREA = ShowDerivedValue(areaEdit, A, 2);
        ControlNamed<TLabel>("lb_Area_AW")->Caption = areaEdit->Text.Get() + " " + m2;
    } else if (UserValue(areaEdit, A)) {
        wall.AW_AREA = A;
        ControlNamed<TLabel>("lb_Area_AW")->Caption = Fixed(A, 2) + " " + m2;
        // Replaces the l and h text written above. That text is rewritten on every update, so it
        // returns once the box is unticked.
        ControlNamed<TLabel>("lb_GeoAW")->Caption = Fixed(A, 2) + " " + m2 + " (" + GetLngText("Area_Ss_SetUser") + ")";
    }

    // A derived value, or the typed one of a ticked box; the label follows either.
    auto derive = [&](const std::string &chk, TEdit *e, TLabel *l, long double derived, long double &field,
                      const std::string &unit, int userDigits) {
        // Set before the box is looked at, so the field holds the derived value if the typed text
        // fails.
        field = derived;
        if (!ControlNamed<TCheckBox>(chk)->Checked) {
            field = ShowDerivedValue(e, derived, 2);
            l->Caption = e->Text.Get() + " " + unit;
            return;
        }
        long double typed = 0;
        if (UserValue(e, typed)) {
            field = typed;
            l->Caption = Fixed(typed, userDigits) + " " + unit;
        }
    };
    for (int n = 1; n <= 4; ++n) {
        const std::string d = D(n);
        AW_NUMDATA_FLANKE_T &rec = FlankData[static_cast<std::size_t>(n - 1)].Record;
        const TAWFlankGeometry &plane = geometry.Flanks[static_cast<std::size_t>(n - 1)];
        ControlNamed<TLabel>("lb_F" + d + "_H")->Caption =
            GetLngText("Height") + " h = " + Fixed(plane.Height, 2) + " [m]";
        ControlNamed<TLabel>("lb_F" + d + "_L")->Caption =
            GetLngText("Length") + " l = " + Fixed(plane.Width, 2) + " [m]";
        derive("chk_Area_AW_F" + d, ControlNamed<TEdit>("edit_Area_AW_F" + d), ControlNamed<TLabel>("lb_Area_AW_F" + d),
               plane.Area, rec.F.AREA, m2, 2);
        TEdit *roomEdit = ControlNamed<TEdit>("edit_Area_Room_f" + d);
        // Zero wins over a ticked box here: the typed text is overwritten with 0.00 and is no
        // longer there when the situation or type changes back.
        if (facade[static_cast<std::size_t>(n - 1)] || FlankConstruction(n, true).comboType->ItemIndex == 3) {
            rec.f.AREA = 0;
            SetTextSilently(roomEdit, "0.00");
            ControlNamed<TLabel>("lb_Area_Room_f" + d)->Caption = roomEdit->Text.Get() + " " + m2;
        } else {
            derive("chk_Area_Room_f" + d, roomEdit, ControlNamed<TLabel>("lb_Area_Room_f" + d), plane.RoomArea,
                   rec.f.AREA, m2, 2);
        }
        // The junction length comes from the flank's height. The last argument affects typed
        // values only: 2.5 shows as 2.500 on flank 1 and as 2.50 on the others.
        derive("chk_L_F" + d, ControlNamed<TEdit>("edit_L_F" + d), ControlNamed<TLabel>("lb_L_F" + d), plane.Height,
               rec.L, GetLngText("UNIT_[m]"), n == 1 ? 3 : 2);
    }

    // Both sizes are cut to whole numbers before the larger is taken: W = 4.9 and H = 2.5 give 4
    // and 2, so Min becomes -60.
    const int a = static_cast<int>(std::trunc(W)), b = static_cast<int>(std::trunc(H));
    sb_TransZ_RoomSit->Min = -15 * std::max(a, b);
    // The view repaints itself from these records once it is embedded.
}
