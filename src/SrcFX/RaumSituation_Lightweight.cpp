// The value grids of the lightweight constructions of Tform_Raum: keys, clamps, and
// copy and paste of a whole block (values, description, picture).
#include "SrcFX/RaumSituation_Form.h"
#include "SrcFX/RaumSituation_GridRules.h"

#include "SrcBA/MainGlobals.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"

#include <QPoint>

// Finds the block that owns the grid an event came from. Blocks without a lightweight grid are
// skipped, so a null sender matches nothing and gives nullptr. The result points into Construction
// itself, so edits through it change the form's own block.
TRaumConstruction *Tform_Raum::LightweightBlock(TObject *sender)
{
    for (TRaumConstruction &k : Construction)
        if (k.gridLeicht && static_cast<TObject *>(k.gridLeicht) == sender)
            return &k;
    return nullptr;
}

void Tform_Raum::ConnectLightweightHandlers()
{
    for (TRaumConstruction &k : Construction) {
        // Unlike LightweightBlock, this loop does not test for null, so each block's grid must
        // exist before the handlers are connected.
        TStringGrid *g = k.gridLeicht;
        g->OnKeyPress = [this](TObject *s, TKeyChar &key) { SGridLeichtKeyPress(s, key); };
        g->OnSetEditText = [this](TObject *s, int c, int r, const std::string &v) { SGridLeichtSetEditText(s, c, r, v); };
        g->OnMouseDown = [this](TObject *s, TMouseButton b, TShiftState sh, int x, int y) {
            grid_LeichtMouseDown(s, b, sh, x, y);
        };
        g->OnEnter = [this](TObject *s) { OnEnterSelectFirstCell(s); };
        g->OnGetEditMask = [this](TObject *s, int c, int r, std::string &v) { SGridGetEditMask(s, c, r, v); };
    }
    MenuItem("mi_Copy_Leicht")->OnClick = [this](TObject *s) { mi_Copy_LeichtClick(s); };
    MenuItem("mi_Paste_Leicht")->OnClick = [this](TObject *s) { mi_Paste_LeichtClick(s); };
}

void Tform_Raum::SGridLeichtKeyPress(TObject *Sender, TKeyChar &Key)
{
    TRaumConstruction *k = LightweightBlock(Sender);
    if (!k)
        return;
    TStringGrid *g = k->gridLeicht;
    const int col = g->Col, row = g->Row;
    // The rule gets the cell's text as it stands before this key takes effect, and its outcome
    // decides what the cell receives.
    const TMassiveKeyOutcome out = LightweightGridKey(Key, col, std::string(g->Cells[col][row]), GridEditing);
    Key = out.Key;
    if (out.Modified)
        SetModified();
    if (out.Advance) {
        // Editing is marked as ended before the selection moves on from the cell remembered above.
        GridEditing = false;
        SelectNextGridCell(g, col, row);
    }
}

void Tform_Raum::SGridLeichtSetEditText(TObject *Sender, int ACol, int ARow, const std::string &Value)
{
    TRaumConstruction *k = LightweightBlock(Sender);
    if (!k)
        return;
    // An emptied cell counts as a change and stays empty; it does not pass through
    // LightweightCellText.
    if (Value.empty()) {
        SetModified();
        return;
    }
    const std::string kept = LightweightCellText(ACol, Value);
    // Written back only when the rule altered the text, so an accepted entry is not assigned
    // again.
    if (kept != Value)
        k->gridLeicht->Cells[ACol][ARow] = kept;
}

void Tform_Raum::grid_LeichtMouseDown(TObject *Sender, TMouseButton Button, TShiftState, int X, int Y)
{
    TRaumConstruction *k = LightweightBlock(Sender);
    if (Button != mbRight || !k)
        return;
    int col = -1, row = -1;
    k->gridLeicht->MouseToCell(X, Y, col, row);
    // Only the header row, row 0, opens the copy and paste menu.
    if (row != 0)
        return;
    // The menu items' handlers ignore their sender, so the grid that was clicked is remembered
    // here for them.
    LightweightCopyPasteGrid = k->gridLeicht;
    const QPoint at = k->gridLeicht->viewport()->mapToGlobal(QPoint(X, Y));
    Menu("Popup_Leicht")->Popup(at.x(), at.y());
}

void Tform_Raum::mi_Copy_LeichtClick(TObject *)
{
    TRaumConstruction *k = LightweightBlock(LightweightCopyPasteGrid);
    // With no remembered grid the lookup gives nullptr and the click does nothing.
    if (!k || !LightweightCopyBuffer)
        return;
    // Starts at row 1, so the headers are not copied.
    for (int c = 0; c < k->gridLeicht->ColCount; ++c)
        for (int r = 1; r < k->gridLeicht->RowCount; ++r)
            LightweightCopyBuffer->Cells[c][r] = std::string(k->gridLeicht->Cells[c][r]);
    LightweightCopyMemo = k->edMemo->Text;
    LightweightCopyImage = k->edImg->Text;
    LightweightCopyBufferFilled = true;
    LightweightCopyPasteGrid = nullptr;
}

void Tform_Raum::mi_Paste_LeichtClick(TObject *)
{
    TRaumConstruction *k = LightweightBlock(LightweightCopyPasteGrid);
    if (!k || !LightweightCopyBuffer)
        return;
    for (int c = 0; c < k->gridLeicht->ColCount; ++c)
        for (int r = 1; r < k->gridLeicht->RowCount; ++r)
            k->gridLeicht->Cells[c][r] = std::string(LightweightCopyBuffer->Cells[c][r]);
    k->edMemo->Text = LightweightCopyMemo;
    k->edImg->Text = LightweightCopyImage;
    LoadConstructionImage(LightweightCopyImage, k->img);
    FillMemoFromText(LightweightCopyMemo, k->memo);
    // Forgotten after use, so the next copy or paste needs a new right click on a header.
    LightweightCopyPasteGrid = nullptr;
    SetModified();
    RefreshForm();
}
