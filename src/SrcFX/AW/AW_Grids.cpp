// The construction grids of Tform_AW and its typed inputs: the nine layer grids, the ten
// lining grids, the five lightweight grids and the room's dimensions, and the key
// filters of the numeric edits. The rules are LayerGridRules, shared with the room situation.
#include "SrcFX/Shared/LayerGrids.h"
#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/RefusedKeys.h"
#include "SrcFX/AW/AW_Form.h"
#include "SrcFX/Shared/LayerGridRules.h"
#include "SrcFX/Shared/FieldCaptions.h"
#include "SrcFX/Shared/RoomSizeCell.h"

#include "SrcBA/FormControls.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/ReportGlobals.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"
#include "platform/MessageBox.h"
#include "platform/base/Assert.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"

#include <utility>

namespace {

// Wires the layer, lining, lightweight and room grids of the external-wall editor to their
// handlers and carries typed cells into the working copy. ConnectGridHandlers needs the grids of
// Construction to exist; once it has run, grid events drive the rest. Opening a cell editor raises
// FCellEditing, selecting a layer cell or leaving a grid lowers it, and the key handlers consult
// it. Layer grids gain and lose goEditing cell by cell through SetLayerCellEditing. Room sizes go
// from the cells to both text and number in WorkData, and the form is refreshed only when
// ReadWorkingCopyQuietly succeeds.
constexpr TKeyChar kEnter = 13;

// The numeric edits by the character class they take.
struct TKeyFields {
    std::vector<std::string> Signed, Unsigned, Integer, Expression;
};

// The flank names come from patterns with one '#' that is replaced by the flank digit, so
// "edit_F#_KFf" becomes "edit_F3_KFf" for n = 3. A pattern without '#' would make find return npos
// and replace throw std::out_of_range. Only the first '#' is replaced, so a pattern must not hold
// two.
TKeyFields KeyFields()
{
    TKeyFields f;
    f.Signed = {"edit_C_AW", "edit_CTR_AW", "edit_dRDd_AW"};
    f.Unsigned = {"edit_m_AW", "edit_Rw_AW", "edit_RDd_AW", "edit_VHM", "edit_SG", "edit_SWF"};
    f.Integer = {"edit_LA"};
    f.Expression = {"edit_Volume", "edit_Area_AW"};
    for (int n = 1; n <= 4; ++n) {
        const std::string d = std::to_string(n);
        for (const char *p :
             {"edit_C_F#R1", "edit_C_F#R2", "edit_CTR_F#R1", "edit_CTR_F#R2", "edit_C_F#copy", "edit_CTR_F#copy",
              "edit_dRDd_F#", "edit_F#_RFf", "edit_F#_RFd", "edit_F#_RDf", "edit_F#_dRFf", "edit_F#_dRFd",
              "edit_F#_dRDf", "edit_F#_KFf", "edit_F#_KFd", "edit_F#_KDf"}) {
            std::string name = p;
            name.replace(name.find('#'), 1, d);
            f.Signed.push_back(name);
        }
        for (const char *p : {"edit_m_AW_F#", "edit_m_AW_F#copy", "edit_m_Room_f#", "edit_Rw_AW_F#",
                              "edit_Rw_AW_F#copy", "edit_Rw_Room_f#", "edit_RDd_F#", "edit_F#_R"}) {
            std::string name = p;
            name.replace(name.find('#'), 1, d);
            f.Unsigned.push_back(name);
        }
        f.Integer.push_back("edit_LA_F" + d);
        for (const char *p : {"edit_Area_AW_F#", "edit_Area_Room_f#", "edit_L_F#"}) {
            std::string name = p;
            name.replace(name.find('#'), 1, d);
            f.Expression.push_back(name);
        }
    }
    return f;
}

} // namespace

// One flag for all external-wall editors: the scroll notification a reset causes is swallowed.
bool TopLeftResetGuard = false;

// Index 0 is the wall; flanks follow in pairs, outer side odd and room side even. Index 1 gives (1
// + 1) / 2 = 1 and "F1R1", index 2 gives 3 / 2 = 1 and "F1R2", index 8 gives "F4R2".
std::string Tform_AW::ConstructionTag(int index)
{
    if (index == 0)
        return "SE";
    return "F" + std::to_string((index + 1) / 2) + (index % 2 == 1 ? "R1" : "R2");
}

int Tform_AW::ConstructionOfGrid(const TObject *grid) const { return BlockOf(Construction, TBlockPart::Grid, grid); }

int Tform_AW::LightweightOfGrid(const TObject *grid) const
{
    return BlockOf(Construction, TBlockPart::Lightweight, grid);
}

bool Tform_AW::IsLiningGrid(const TObject *grid) const { return BlockOf(Construction, TBlockPart::Lining, grid) >= 0; }

void Tform_AW::ConnectGridHandlers()
{
    for (TConstructionBlock &k : Construction) {
        TStringGrid *g = k.grid;
        TGridOptions o;
        o << goFixedVertLine << goFixedHorzLine << goVertLine << goHorzLine;
        // goEditing is left out on purpose of the cell rule: SetLayerCellEditing switches it on
        // only for a cell that may be typed in.
        g->Options = o;
        g->FixedColor = kHeaderGrooveLight;
        g->Hint = "RightMouseClick";
        g->OnSelectCell = [this](TObject *s, int c, int r, bool &can) { SGridMassiveSelectCell(s, c, r, can); };
        g->OnKeyPress = [this](TObject *s, TKeyChar &key) { grid_AWKeyPress(s, key); };
        g->OnMouseDown = [this](TObject *s, TMouseButton b, TShiftState sh, int x, int y) {
            grid_AWMouseDown(s, b, sh, x, y);
        };
        g->OnDrawCell = [g](TObject *, int c, int r, TRect rect, unsigned) { DrawLayerGridCell(g, c, r, rect); };
        for (TStringGrid *lining : {k.gridVS, k.gridVS2}) {
            // Not every block has both linings, so missing grids are skipped here and in the loops
            // below.
            if (!lining)
                continue;
            lining->Options = o;
            lining->FixedColor = kHeaderGrooveLight;
            lining->Hint = "RightMouseClick";
            lining->OnSelectCell = [](TObject *, int c, int r, bool &can) {
                if (r > 1 || c > 1)
                    can = false;
            };
            lining->OnMouseDown = [this](TObject *s, TMouseButton b, TShiftState sh, int x, int y) {
                grid_AW_VSMouseDown(s, b, sh, x, y);
            };
            // A plain click is passed on as a right click at 0, 0, so it opens the same menu at
            // the grid's top left corner.
            lining->OnClick = [this](TObject *s) { grid_AW_VSMouseDown(s, mbRight, 0, 0, 0); };
            lining->OnKeyPress = [this](TObject *s, TKeyChar &key) { grid_AW_VSKeyPress(s, key); };
        }
        if (TStringGrid *light = k.gridLeicht) {
            // The block's index is its distance from the first element, which relies on
            // Construction storing its blocks contiguously. The lambda below captures this number
            // rather than the loop reference.
            const int index = static_cast<int>(&k - &Construction[0]);
            // Both sides of a flank give the same name part: index 1 and index 2 both yield "F1".
            // Button names therefore stay distinct only while one side of a flank has a
            // lightweight grid.
            const std::string set = index == 0 ? "AW" : "F" + std::to_string((index + 1) / 2);
            k.btnClear =
                Create<TSpeedButton>("btn_Clear" + set + "_leicht", dynamic_cast<TControl *>(light->Parent.Get()),
                                     light->Left + light->Width + 6, light->Top, 60, 22);
            k.btnClear->Caption = GetLngText("AW_ClearLightweight");
            k.btnClear->Visible = false;
            k.btnClear->OnClick = [this, index](TObject *) { btn_ClearAW_leichtClick(index); };
            light->OnKeyPress = [this](TObject *s, TKeyChar &key) { SGridLeichtKeyPress(s, key); };
            light->OnSetEditText = [this](TObject *s, int c, int r, const std::string &v) {
                SGridLeichtSetEditText(s, c, r, v);
            };
            light->OnMouseDown = [this](TObject *s, TMouseButton b, TShiftState sh, int x, int y) {
                grid_LeichtMouseDown(s, b, sh, x, y);
            };
        }
        for (TStringGrid *any : {k.grid, k.gridVS, k.gridVS2, k.gridLeicht}) {
            if (!any)
                continue;
            any->OnEnter = [this](TObject *s) { OnEnterSelectFirstCell(s); };
            any->OnGetEditMask = [this](TObject *s, int c, int r, std::string &v) { SGridGetEditMask(s, c, r, v); };
            // The wall's room-side lining keeps its selection when left.
            if (any != Wall().gridVS2)
                any->OnExit = [this](TObject *s) { EvSGridExit(s); };
            // The lightweight grid already has its own text handler from the block above;
            // assigning GridSetEditText here would replace it.
            if (any != k.gridLeicht) {
                any->OnTopLeftChanged = [this](TObject *s) { SGridTopLeftChanged(s); };
                any->OnSetEditText = [this](TObject *s, int c, int r, const std::string &v) {
                    GridSetEditText(s, c, r, v);
                };
            }
            // The layer grid keeps the DrawLayerGridCell handler set earlier; the other grids
            // share the header drawing.
            if (any != k.grid)
                any->OnDrawCell = DrawGridHeaderCell;
        }
    }
    grid_Room->OnEnter = [this](TObject *s) { OnEnterSelectFirstCell(s); };
    grid_Room->OnExit = [this](TObject *s) { EvSGridExit(s); };
    grid_Room->OnGetEditMask = [this](TObject *s, int c, int r, std::string &v) { SGridGetEditMask(s, c, r, v); };
    grid_Room->OnSetEditText = [this](TObject *s, int c, int r, const std::string &v) {
        grid_RaumMassEditText(s, c, r, v);
    };

    const TKeyFields fields = KeyFields();
    auto bind = [this](const std::vector<std::string> &names, NumberKeyClass kind) {
        for (const std::string &name : names)
            ControlNamed(name)->OnKeyPress = NumberKeyFilter(kind);
    };
    bind(fields.Signed, NumberKeyClass::SignedDecimal);
    bind(fields.Unsigned, NumberKeyClass::UnsignedDecimalOrEnter);
    bind(fields.Integer, NumberKeyClass::Integer);
    bind(fields.Expression, NumberKeyClass::MathExpression);
    // In the room grid Enter moves on while a cell editor is open.
    grid_Room->OnKeyPress = [this](TObject *sender, TKeyChar &key) {
        // The filter runs first and lets Enter through; only then is the key compared with kEnter.
        // Without an open cell editor Enter leaves the selection where it is.
        key = FilterNumberKeyAt(sender, key, NumberKeyClass::UnsignedDecimalOrEnter);
        if (key == kEnter && FCellEditing) {
            FCellEditing = false;
            MoveToNextCell(grid_Room, grid_Room->Col, grid_Room->Row);
        }
    };
}

void Tform_AW::ClearGridSelections()
{
    ClearGridSelection(grid_Room);
    for (TConstructionBlock &k : Construction)
        for (TStringGrid *g : {k.grid, k.gridVS, k.gridVS2, k.gridLeicht})
            if (g)
                ClearGridSelection(g);
    for (TStringGrid *g : {grid_AW_SubElements_Area, grid_AW_SubElements_Line, grid_AW_SubElements_Point})
        if (g)
            ClearGridSelection(g);
}

void Tform_AW::SelectGridCell(TStringGrid *grid, int col, int row)
{
    TGridRect r;
    r.Left = r.Right = col;
    r.Top = r.Bottom = row;
    grid->Selection = r;
}

// Used by the layer, lightweight and room grids. Only a layer grid is limited to columns 0 to 2,
// and only there does the last call change the options, because SetLayerCellEditing returns at
// once for other grids.
void Tform_AW::MoveToNextCell(TStringGrid *grid, int col, int row)
{
    int lastCol = LastShownColumn(grid);
    // A layer grid's cells behind the density are codes, never stepped into.
    if (ConstructionOfGrid(grid) >= 0)
        lastCol = std::min(lastCol, 2);
    int c = 0, r = 1;
    NextGridCell(col, row, lastCol, grid->VisibleRowCount, c, r);
    SelectGridCell(grid, c, r);
    SetLayerCellEditing(grid, grid->Col, grid->Row);
}

// Options is replaced as a whole, so the line flags are rebuilt on each call and goEditing is
// added only if the wall type allows typing in this cell. Leaving out the line flags would remove
// the grid lines.
void Tform_AW::SetLayerCellEditing(TStringGrid *grid, int col, int row)
{
    if (ConstructionOfGrid(grid) < 0)
        return;
    TGridOptions o;
    o << goFixedVertLine << goFixedHorzLine << goVertLine << goHorzLine;
    if (MassiveCellEditable(LayerGridWallType(grid), col, row))
        o << goEditing;
    grid->Options = o;
}

void Tform_AW::OnEnterSelectFirstCell(TObject *Sender)
{
    auto *grid = dynamic_cast<TStringGrid *>(Sender);
    if (!grid)
        return;
    // Clearing has to come before selecting, since it also covers the grid being entered and would
    // wipe the new selection.
    ClearGridSelections();
    SelectGridCell(grid, grid->FixedCols, grid->FixedRows);
    SetLayerCellEditing(grid, grid->FixedCols, grid->FixedRows);
}

void Tform_AW::EvSGridExit(TObject *)
{
    ClearGridSelections();
    FCellEditing = false;
}

// The grid asks for a mask when it opens a cell editor, so this handler doubles as the signal that
// editing has begun. The mask itself stays empty, which puts no pattern on the input.
void Tform_AW::SGridGetEditMask(TObject *, int, int, std::string &Value)
{
    Value.clear();
    // The general page makes room for the cell editor: the view instead of the plan.
    for (const char *hide : {"panel_Plan"})
        ControlNamed(hide)->Visible = false;
    for (const char *show : {"panel_Grafics", "panel_MainGraf", "btn_ShowMore"})
        ControlNamed(show)->Visible = true;
    FCellEditing = true;
}

void Tform_AW::SGridMassiveSelectCell(TObject *Sender, int ACol, int ARow, bool &CanSelect)
{
    SetLayerCellEditing(dynamic_cast<TStringGrid *>(Sender), ACol, ARow);
    // Moving to another cell ends the previous edit; the flag rises again when SGridGetEditMask is
    // called for the new cell.
    FCellEditing = false;
    // Rows 0 to 3 and columns 0 to 2 can be selected. The index cells in columns 4 to 7 stay out
    // of reach.
    if (ARow > 3 || ACol > 2)
        CanSelect = false;
}

void Tform_AW::SGridTopLeftChanged(TObject *Sender) { ResetGridScroll(Sender, TopLeftResetGuard); }

void Tform_AW::GridSetEditText(TObject *Sender, int ACol, int ARow, const std::string &Value)
{
    auto *grid = dynamic_cast<TStringGrid *>(Sender);
    if (!grid)
        return;
    // A thickness beyond its bound is told when the cell is left (WatchRowCells).
    KeepTypedLayerCell(grid, ACol, ARow, Value);
    // Filling the grid while loading also arrives here, and must not mark the document as changed.
    if (!IsLoading)
        SetModified();
}

void Tform_AW::grid_AWKeyPress(TObject *Sender, TKeyChar &Key)
{
    auto *grid = dynamic_cast<TStringGrid *>(Sender);
    if (ConstructionOfGrid(grid) < 0)
        return;
    const bool hasCell = grid->HasSelection();
    // Without a selection the key rule receives -1 for column and row and an empty text, so no
    // cell is read at a stale position.
    const int col = hasCell ? grid->Col.Get() : -1, row = hasCell ? grid->Row.Get() : -1;
    const std::string text = hasCell ? grid->Cells[col][row] : std::string();
    const TMassiveKeyOutcome out = MassiveGridKey(Key, col, row, LayerGridWallType(grid), text, FCellEditing);
    // The refusal message needs the key as typed beside the resulting one, so it comes before
    // ApplyKeyOutcome, which is handed Key itself.
    TellRefusedKey(Sender, Key, out.Key, out.Refusal);
    ApplyKeyOutcome(out, Key, FCellEditing, [&] { MoveToNextCell(grid, col, row); });
}

// Each keystroke is fitted, written back if the fit changed it, and stored before anything is
// recalculated. An emptied cell is stored and marks the form as modified, but stops before the
// refresh, so the user can clear it and type a new number.
void Tform_AW::grid_RaumMassEditText(TObject *Sender, int ACol, int ARow, const std::string &Value)
{
    auto *grid = dynamic_cast<TStringGrid *>(Sender);
    if (!grid || IsLoading)
        return;
    const TFieldFit fit = RoomSizeCellFit(Value, grid->TextBeforeEdit());
    if (fit.Text != Value)
        grid->Cells[ACol][ARow] = fit.Text;
    RoomSizesFromCells();
    SetModified();
    ReportFieldFit(fit, grid);
    if (Trim(fit.Text).empty())
        return;
    // Still typing: what is wrong elsewhere is told on OK, this cell's fault when it is left.
    if (ReadWorkingCopyQuietly(WorkData)) {
        RefreshForm();
        ElementGeometryChanged();
    }
}

// Columns 0, 1 and 2 stand for R_L, R_W and R_H. Another column, or a key absent from DataItems,
// leaves a null pointer and trips the assertion, because a reference must have a row to refer to.
const TDataItem &Tform_AW::RoomSizeRow(int col) const
{
    static const char *const keys[3] = {"R_L", "R_W", "R_H"};
    const TDataItem *row = col >= 0 && col < 3 ? FindDataItem(WorkData.DataItems, keys[col]) : nullptr;
    SONITUS_ASSERT(row);
    return *row;
}

void Tform_AW::RoomSizesFromCells()
{
    // The order must match the keys in RoomSizeRow, as the same index c picks both. Swapping two
    // entries would store a width as a length without any error.
    long double *twins[3] = {&WorkData.NumData.R_L, &WorkData.NumData.R_W, &WorkData.NumData.R_H};
    for (int c = 0; c < 3; ++c) {
        const TDataItem &item = RoomSizeRow(c);
        const std::string cell = grid_Room->Cells[item.Col][item.Row];
        // Text and number are kept together: the raw cell text goes in under the row's index, then
        // the number is updated from it under the typing rules.
        WorkData.Text(item.Index()) = cell;
        RoomSizeWhileTyping(cell, item, *twins[c]);
    }
}

void Tform_AW::WatchRowCells()
{
    TElementEditorFrame::WatchRowCells([this]() -> const TDataItems & { return std::as_const(WorkData).DataItems; },
                                       [this](TStringGrid &grid, int, int) {
                                           // Cells of the other grids need no work here; only the
                                           // room sizes change the geometry at this point.
                                           if (&grid != grid_Room)
                                               return;
                                           RoomSizesFromCells();
                                           if (ReadWorkingCopyQuietly(WorkData)) {
                                               RefreshForm();
                                               ElementGeometryChanged();
                                           }
                                       });
}

// --- linings ----------------------------------------------------------------------------

void Tform_AW::grid_AW_VSMouseDown(TObject *Sender, TMouseButton Button, TShiftState, int X, int Y)
{
    auto *grid = dynamic_cast<TStringGrid *>(Sender);
    if (!grid || !IsLiningGrid(grid))
        return;
    // The earlier value is saved rather than assumed false, so a call made during loading does not
    // end that loading early.
    const bool loading = IsLoading;
    IsLoading = true;
    if (Button == mbRight) {
        p_VSgrid = grid;
        ClearGridSelection(grid);
        // Starting from an empty context matters because a room-side lining fills no F, R or
        // Dowels; values of the lining clicked before would otherwise remain.
        Lining = TLiningContext{};
        Lining.Grid = grid->Name;
        const bool wallOutside = grid == Wall().gridVS, wallRoom = grid == Wall().gridVS2;
        // Carrier 0 is the wall and stays so for either of the wall's linings, since the search
        // begins at 1.
        int carrier = 0;
        for (int i = 1; i < AWConstructionCount; ++i)
            if (Construction[static_cast<std::size_t>(i)].gridVS == grid)
                carrier = i;
        const TConstructionBlock &k = Construction[static_cast<std::size_t>(carrier)];
        const bool outside = wallOutside || carrier % 2 == 1;
        if (wallOutside || wallRoom)
            Lining.Caption = std::string(Wall().editName->Text) + " / " +
                             std::string((wallOutside ? Wall().chkVS : Wall().chkVS2)->Caption);
        else
            Lining.Caption = GetLngText("AdditionalLayer") + LabelColon() + std::string(k.editName->Text);
        Lining.Name = grid->Cells[0][1];
        Lining.S = grid->Cells[2][1];
        Lining.M = grid->Cells[3][1];
        Lining.Type = TextToIntDef(std::string(grid->Cells[4][1]), 0);
        // Columns 5 to 7 hold data only in outside linings; the item table has no such rows for
        // the room side.
        if (outside) {
            Lining.F = grid->Cells[5][1];
            Lining.R = grid->Cells[6][1];
            Lining.Dowels = TextToIntDef(std::string(grid->Cells[7][1]), 0) != 0;
        }
        Lining.M1 = k.editM->Text;
        Lining.Rw0 = k.editRw->Text;
        // A room-side flank in situation 1 stands on the outer flank and the wall's Rw.
        if (carrier > 0 && carrier % 2 == 0) {
            const int flank = carrier / 2;
            if (JunctionSituation(flank) == 1) {
                Lining.M1 = FlankConstruction(flank, false).editM->Text;
                Lining.Rw0 = Wall().editRw->Text;
            }
        }
        // The wall's outside lining is 1 and the outer flanks follow: carrier 1 gives 2, carrier 3
        // gives 3, carrier 7 gives 5. Room-side linings get -1.
        Lining.Position = wallOutside ? 1 : carrier % 2 == 1 ? 1 + (carrier + 1) / 2 : -1;
        LiningCopyPasteGrid = grid;
        if (TPopupMenu *menu = GridMenu("Popup_VSS")) {
            // The mouse position is relative to the grid's viewport, while the menu wants screen
            // coordinates.
            const QPoint at = grid->viewport()->mapToGlobal(QPoint(X, Y));
            menu->Popup(at.x(), at.y());
        }
    }
    IsLoading = loading;
    ElementGeometryChanged();
}

void Tform_AW::grid_AW_VSKeyPress(TObject *Sender, TKeyChar &Key)
{
    auto *grid = dynamic_cast<TStringGrid *>(Sender);
    if (!grid)
        return;
    const TKeyChar typed = Key;
    if (grid->Col == 0) {
        // Characters are counted, not bytes, so an umlaut in the name counts once. Backspace and
        // Enter still pass when the field is full, so that the name can be shortened or finished.
        if (Utf8Length(std::string(grid->Cells[0][grid->Row])) > 50 && Key != kKeyBackspace && Key != kEnter)
            Key = 0;
        TellRefusedKey(Sender, typed, Key, "Key_FieldFull");
    } else if (grid->Col == 1) {
        // Column 1 refuses every key, Enter included.
        Key = 0;
        TellRefusedKey(Sender, typed, Key, "Key_CellFromMenu");
    } else if (Key != kEnter) {
        SetModified();
    }
}

// --- lightweight values -----------------------------------------------------------------

void Tform_AW::btn_ClearAW_leichtClick(int index)
{
    ClearLightweight(Construction[static_cast<std::size_t>(index)], "");
    SetModified();
}

void Tform_AW::SGridLeichtKeyPress(TObject *Sender, TKeyChar &Key)
{
    const int index = LightweightOfGrid(Sender);
    if (index < 0)
        return;
    TStringGrid *g = Construction[static_cast<std::size_t>(index)].gridLeicht;
    const int col = g->Col, row = g->Row;
    const TMassiveKeyOutcome out = LightweightGridKey(Key, col, std::string(g->Cells[col][row]), FCellEditing);
    TellRefusedKey(Sender, Key, out.Key, out.Refusal);
    ApplyKeyOutcome(out, Key, FCellEditing, [&] { MoveToNextCell(g, col, row); });
}

void Tform_AW::SGridLeichtSetEditText(TObject *Sender, int ACol, int ARow, const std::string &Value)
{
    const int index = LightweightOfGrid(Sender);
    if (index < 0)
        return;
    // An empty value skips the fitting step and only marks the form as modified.
    if (Value.empty()) {
        SetModified();
        return;
    }
    KeepFittingLightweightCell(Construction[static_cast<std::size_t>(index)].gridLeicht, ACol, ARow, Value);
    SetModified();
}
