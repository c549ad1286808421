// The construction grids of Tform_Raum: the nine massive layer grids (cell rights,
// keys, the typed-text checks, the walk from cell to cell) and the drawing of all
// construction grids. The rules themselves live in LayerGridRules.
#include "SrcFX/Shared/LayerGrids.h"
#include "SrcBA/RefusedKeys.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "SrcFX/Shared/LayerGridRules.h"

#include "SrcBA/LanguageTable.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"
#include "platform/MessageBox.h"

// Also serves as a test: null means that the sender is not a massive layer grid, and the handlers
// then do nothing.
TStringGrid *Tform_Raum::MassiveGrid(TObject *sender) const
{
    for (const TConstructionBlock &k : Construction)
        if (k.grid && static_cast<TObject *>(k.grid) == sender)
            return k.grid;
    return nullptr;
}

// Grids that a block does not have are skipped, so callers need no null check.
std::vector<TStringGrid *> Tform_Raum::ConstructionGrids() const
{
    std::vector<TStringGrid *> grids;
    for (const TConstructionBlock &k : Construction)
        for (TStringGrid *g : {k.grid, k.gridVS, k.gridLeicht})
            if (g)
                grids.push_back(g);
    // A block holds one lining grid, so the separating element's second lining is added by itself.
    if (grid_SE_VS2)
        grids.push_back(grid_SE_VS2);
    return grids;
}

// The massive grid of each block must exist by now, as it is used here without a null check.
void Tform_Raum::ConnectGridHandlers()
{
    ConnectLiningHandlers();
    ConnectLightweightHandlers();
    for (TConstructionBlock &k : Construction) {
        TStringGrid *g = k.grid;
        g->Color = clBtnFace;
        g->Hint = "RightMouseClick";
        g->OnSelectCell = [this](TObject *s, int c, int r, bool &can) { SGridMassiveSelectCell(s, c, r, can); };
        g->OnEnter = [this](TObject *s) { OnEnterSelectFirstCell(s); };
        g->OnGetEditMask = [this](TObject *s, int c, int r, std::string &v) { SGridGetEditMask(s, c, r, v); };
        g->OnKeyPress = [this](TObject *s, TKeyChar &key) { grid_SEKeyPress(s, key); };
        g->OnMouseDown = [this](TObject *s, TMouseButton b, TShiftState sh, int x, int y) {
            grid_SEMouseDown(s, b, sh, x, y);
        };
        g->OnSetEditText = [this](TObject *s, int c, int r, const std::string &v) { GridSetEditText(s, c, r, v); };
        g->OnDrawCell = [g](TObject *, int c, int r, TRect rect, unsigned) { DrawLayerGridCell(g, c, r, rect); };
    }
    // Lining and lightweight grids share one drawing routine. The massive ones are left out
    // because the loop above gave them their own.
    for (TStringGrid *g : ConstructionGrids())
        if (!MassiveGrid(g))
            g->OnDrawCell = [this](TObject *s, int c, int r, TRect rect, unsigned st) {
                grid_SE_VS1DrawCell(s, c, r, rect, st);
            };
}

// Replaces the whole option set, so goEditing is present only while the selected cell may be
// edited for the grid's wall type. It therefore has to run each time the selection moves. Other
// grids are left untouched.
void Tform_Raum::SetMassiveGridOptions(TStringGrid *grid, int col, int row)
{
    if (!grid || MassiveGrid(grid) != grid)
        return;
    const std::string wall = LayerGridWallType(grid);
    TGridOptions o;
    o << goFixedVertLine << goFixedHorzLine << goVertLine << goHorzLine;
    if (MassiveCellEditable(wall, col, row))
        o << goEditing;
    grid->Options = o;
}

// Moving to another cell ends the editing state that SGridGetEditMask began. Cells beyond column 2
// or row 3 cannot be selected.
void Tform_Raum::SGridMassiveSelectCell(TObject *Sender, int ACol, int ARow, bool &CanSelect)
{
    SetMassiveGridOptions(MassiveGrid(Sender), ACol, ARow);
    GridEditing = false;
    if (ARow > 3 || ACol > 2)
        CanSelect = false;
}

void Tform_Raum::OnEnterSelectFirstCell(TObject *Sender)
{
    auto *grid = dynamic_cast<TStringGrid *>(Sender);
    if (!grid)
        return;
    // Clearing comes before selecting: the entered grid may be in this list and would otherwise
    // lose its new selection. Afterwards only that grid shows one.
    for (TStringGrid *g : ConstructionGrids())
        ClearGridSelection(g);
    for (TStringGrid *g : grid_Room)
        ClearGridSelection(g);
    SelectGridCell(grid, grid->FixedCols, grid->FixedRows);
    SetMassiveGridOptions(grid, grid->FixedCols, grid->FixedRows);
}

// The grid asks for a mask when a cell editor opens, and this is used as the signal that editing
// has begun. The mask itself stays empty, so typing is not restricted by it.
void Tform_Raum::SGridGetEditMask(TObject *, int, int, std::string &Value)
{
    Value.clear();
    // The general page makes room for the cell editor: the view instead of the plan.
    ShowViewLayout();
    GridEditing = true;
}

void Tform_Raum::SelectGridCell(TStringGrid *grid, int col, int row)
{
    TGridRect r;
    r.Left = r.Right = col;
    r.Top = r.Bottom = row;
    grid->Selection = r;
}

// Used by the key handler to walk on. The options are set from the cell the grid reports after the
// move.
void Tform_Raum::SelectNextGridCell(TStringGrid *grid, int col, int row)
{
    int lastCol = LastShownColumn(grid);
    const int lastRow = grid->VisibleRowCount;
    int c = 0, r = 1;
    NextGridCell(col, row, lastCol, lastRow, c, r);
    SelectGridCell(grid, c, r);
    SetMassiveGridOptions(grid, grid->Col, grid->Row);
}

void Tform_Raum::grid_SEKeyPress(TObject *Sender, TKeyChar &Key)
{
    TStringGrid *grid = MassiveGrid(Sender);
    if (!grid)
        return;
    const bool hasCell = grid->HasSelection();
    // Without a selection the position is -1, -1 and the text empty, so no cell is read.
    const int col = hasCell ? grid->Col.Get() : -1, row = hasCell ? grid->Row.Get() : -1;
    const std::string text = hasCell ? grid->Cells[col][row] : std::string();
    // MassiveGridKey only decides; the refusal is reported next, and the outcome is applied last
    // with the walk to the next cell handed over as a callback.
    const TMassiveKeyOutcome out = MassiveGridKey(Key, col, row, LayerGridWallType(grid), text, GridEditing);
    TellRefusedKey(Sender, Key, out.Key, out.Refusal);
    ApplyKeyOutcome(out, Key, GridEditing, [&] { SelectNextGridCell(grid, col, row); });
}

// An emptied cell is not passed on to KeepTypedLayerCell, yet it still counts as a change to the
// form.
void Tform_Raum::GridSetEditText(TObject *Sender, int ACol, int ARow, const std::string &Value)
{
    auto *grid = dynamic_cast<TStringGrid *>(Sender);
    if (!grid)
        return;
    // A thickness beyond its bound is told when the cell is left (WatchRowCells).
    if (!Value.empty())
        KeepTypedLayerCell(grid, ACol, ARow, Value);
    SetModified();
}

void Tform_Raum::grid_SE_VS1DrawCell(TObject *Sender, int ACol, int ARow, TRect Rect, unsigned State)
{
    DrawGridHeaderCell(Sender, ACol, ARow, Rect, State);
}
