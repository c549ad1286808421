// The general page of the room-situation editor: typed shifts and room sizes.
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "SrcBA/FormControls.h"
#include "SrcFX/RaumSituation/RaumSituation_Items.h"
#include "SrcFX/Shared/RoomSizeCell.h"
#include "SrcBA/LanguageTable.h"
#include "platform/MessageBox.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"

#include <cmath>
#include <utility>

namespace {

std::string Fixed(long double v, int digits) { return FormatFixed(v, 7, digits); }

bool PlainNumber(const std::string &text, long double &v) { return TryTextToFloat(Trim(text), v); }

} // namespace

std::pair<long double, long double> Tform_Raum::ShiftLimits(int axis) const
{
    const TNumericData_Raum &n = WorkData.NumData;
    switch (axis) {
    case 0: return {0.5L - n.R1.W, n.R2.W - 0.5L};
    case 1: return {0.5L - n.R2.H, n.R1.H - 0.5L};
    default: return {0.5L - n.R1.L, n.R2.L - 0.5L};
    }
}

void Tform_Raum::edit_ShiftChange(TObject *Sender)
{
    ShowViewLayout();
    if (IsLoading)
        return;
    for (std::size_t a = 0; a < 3; ++a) {
        TEdit *edit = edit_Shift[a];
        if (Sender != edit)
            continue;
        long double typed = 0;
        // A lone "-" or an empty text while typing stores 0 and waits for more.
        const bool parsed = PlainNumber(edit->Text, typed);
        SetModified();
        if (!parsed) {
            SetShift(static_cast<int>(a), 0);
            return;
        }
        // Beyond the rooms the text stays as typed ("5" may yet become "0.5") and the room
        // keeps its last shift; the limit is applied when the edit is left or OK is pressed.
        const long double v = a == 2 ? -typed : typed; // the edit shows z with the other sign
        const auto [lo, hi] = ShiftLimits(static_cast<int>(a));
        if (v > hi || v < lo)
            return;
        SetShift(static_cast<int>(a), v);
        SetScrollPosSilently(sb_Versatz[a], static_cast<int>(std::trunc(v * 200)));
        RefreshForm();
        UpdateGeometry();
    }
}

void Tform_Raum::edit_ShiftExit(TObject *Sender)
{
    for (std::size_t a = 0; a < 3; ++a)
        if (Sender == edit_Shift[a] && !IsLoading)
            SettleTypedShift(a);
}

bool Tform_Raum::SettleTypedShift(std::size_t a)
{
    TEdit *edit = edit_Shift[a];
    long double typed = 0;
    if (!PlainNumber(edit->Text, typed)) {
        // An unfinished shift ("-", empty) already stands for 0; the edit now says so as its
        // reset button would, and no later validation trips over the stray text.
        ResetShift(a == 0, a == 1, a == 2);
        SetModified();
        RefreshForm();
        UpdateGeometry();
        return true;
    }
    const bool negated = a == 2;
    const auto [lo, hi] = ShiftLimits(static_cast<int>(a));
    // A locked axis stays 0; a room too small for any shift (a size missing) is named by
    // its own cell's check.
    if (!edit->Enabled || lo > 0 || hi < 0)
        return true;
    const long double shownLo = negated ? -hi : lo, shownHi = negated ? -lo : hi;
    if (typed >= shownLo && typed <= shownHi)
        return true;
    const long double shown = typed > shownHi ? shownHi : shownLo;
    // Named as the page shows it: the shift's heading and its axis, in metres.
    const TFieldName name{ControlNamed<TLabel>("lb_Shifting")->Caption.Get() + ", " + lb_Shift[a]->Caption.Get(), "m",
                          2};
    const std::string fault = FillIn(GetLngText(typed > shownHi ? "Input_AboveMaximum" : "Input_BelowMinimum"),
                                     {Trim(edit->Text.Get()), FieldValueText(shown, name)});
    SetTextSilently(edit, Fixed(shown, 2));
    const long double v = negated ? -shown : shown;
    SetShift(static_cast<int>(a), v);
    SetScrollPosSilently(sb_Versatz[a], static_cast<int>(std::trunc(v * 200)));
    SetModified();
    RefreshForm();
    UpdateGeometry();
    AppMessageBox(name.Caption + ":  " + fault + "\r\n\r\n" + FillIn(GetLngText("Input_SetToBound"), {Fixed(shown, 2)}),
                  InputErrorCaption(WorkName()), MB_OK | MB_ICONWARNING);
    return false;
}

void Tform_Raum::RoomCellEdited(std::size_t room, int col, const std::string &text)
{
    TStringGrid *grid = grid_Room[room];
    const TFieldFit fit = RoomSizeCellFit(text, grid->TextBeforeEdit());
    if (fit.Text != text)
        grid->Cells[col][1] = fit.Text;
    RoomSizesFromCells(room);
    if (IsLoading)
        return;
    // The volume follows every size the room takes, an empty one included.
    ShowRoomVolumes();
    SetModified();
    ReportFieldFit(fit, grid);
    if (Trim(fit.Text).empty())
        return;
    UpdateShiftControls();
    // Still typing: what is wrong elsewhere is told on OK, this cell's fault when it is left.
    if (ReadWorkingCopyQuietly(WorkData)) {
        RefreshForm();
        UpdateGeometry();
    }
}

void Tform_Raum::RoomSizesFromCells(std::size_t room)
{
    TStringGrid *grid = grid_Room[room];
    const int first = RaumRowRooms + 6 * static_cast<int>(room) + 1;
    ROOM_T &r = room == 0 ? WorkData.NumData.R1 : WorkData.NumData.R2;
    long double *dims[3] = {&r.L, &r.W, &r.H};
    for (int c = 0; c < 3; ++c) {
        const std::string t = grid->Cells[c][1];
        WorkData.Text(first + c) = t;
        RoomSizeWhileTyping(t, WorkData.DataItems[static_cast<std::size_t>(first + c)], *dims[c]);
    }
}

void Tform_Raum::WatchRowCells()
{
    // A room size that went back changes the room; other cells wait for OK as before.
    auto restored = [this](TStringGrid &grid, int, int) {
        for (std::size_t room = 0; room < 2; ++room) {
            if (&grid != grid_Room[room])
                continue;
            RoomSizesFromCells(room);
            ShowRoomVolumes();
            UpdateShiftControls();
            if (ReadWorkingCopyQuietly(WorkData)) {
                RefreshForm();
                UpdateGeometry();
            }
        }
    };
    TElementEditorFrame::WatchRowCells([this]() -> const TDataItems & { return std::as_const(WorkData).DataItems; },
                                       restored);
}
