// The value grids of the lightweight constructions of Tform_Raum: keys, clamps, and
// copy and paste of a whole block (values, description, picture).
#include "SrcFX/Shared/LayerGrids.h"
#include "SrcBA/RefusedKeys.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "SrcFX/Shared/LayerGridRules.h"

#include "SrcBA/MainGlobals.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"

#include <QPoint>
#include <QTextDocument>
#include <algorithm>

// A negative index from BlockOf becomes a null result, and the handlers below then return without
// touching anything. Otherwise the pointer leads into Construction itself, so a change made
// through it changes the form's own block.
TConstructionBlock *Tform_Raum::LightweightBlock(TObject *sender)
{
    const int i = BlockOf(Construction, TBlockPart::Lightweight, sender);
    return i < 0 ? nullptr : &Construction[static_cast<std::size_t>(i)];
}

void Tform_Raum::ConnectLightweightHandlers()
{
    for (TConstructionBlock &k : Construction) {
        TStringGrid *g = k.gridLeicht;
        g->OnKeyPress = [this](TObject *s, TKeyChar &key) { SGridLeichtKeyPress(s, key); };
        g->OnSetEditText = [this](TObject *s, int c, int r, const std::string &v) {
            SGridLeichtSetEditText(s, c, r, v);
        };
        g->OnMouseDown = [this](TObject *s, TMouseButton b, TShiftState sh, int x, int y) {
            grid_LeichtMouseDown(s, b, sh, x, y);
        };
        g->OnEnter = [this](TObject *s) { OnEnterSelectFirstCell(s); };
        g->OnGetEditMask = [this](TObject *s, int c, int r, std::string &v) { SGridGetEditMask(s, c, r, v); };
        k.memo->OnKeyPress = [this](TObject *s, TKeyChar &key) { MemoLightweightKeyPress(s, key); };
        k.btnClear->OnClick = [this](TObject *s) { btn_ClearSE_leichtClick(s); };
        // Block 0 is the separating element and belongs to neither room, so its grid and memo get
        // no click handler that highlights a room.
        if (&k != &Construction[0]) {
            g->OnClick = [this](TObject *s) { grid_F1R1_leichtClick(s); };
            k.memo->OnClick = [this](TObject *s) { grid_F1R1_leichtClick(s); };
        }
    }
}

void Tform_Raum::SGridLeichtKeyPress(TObject *Sender, TKeyChar &Key)
{
    TConstructionBlock *k = LightweightBlock(Sender);
    if (!k)
        return;
    TStringGrid *g = k->gridLeicht;
    // Column and row are read once, so the key rule and the step to the next cell both work from
    // the cell in which the key was typed.
    const int col = g->Col, row = g->Row;
    const TMassiveKeyOutcome out = LightweightGridKey(Key, col, std::string(g->Cells[col][row]), GridEditing);
    // This runs before ApplyKeyOutcome, while Key still holds the character as typed.
    TellRefusedKey(Sender, Key, out.Key, out.Refusal);
    ApplyKeyOutcome(out, Key, GridEditing, [&] { SelectNextGridCell(g, col, row); });
}

void Tform_Raum::SGridLeichtSetEditText(TObject *Sender, int ACol, int ARow, const std::string &Value)
{
    TConstructionBlock *k = LightweightBlock(Sender);
    if (!k)
        return;
    // An emptied cell has no text to fit, so it marks the form as modified and is left as it is.
    if (Value.empty()) {
        SetModified();
        return;
    }
    KeepFittingLightweightCell(k->gridLeicht, ACol, ARow, Value);
}

void Tform_Raum::grid_LeichtMouseDown(TObject *Sender, TMouseButton Button, TShiftState, int X, int Y)
{
    TConstructionBlock *k = LightweightBlock(Sender);
    if (Button != mbRight || !k)
        return;
    int col = -1, row = -1;
    k->gridLeicht->MouseToCell(X, Y, col, row);
    // The menu belongs to the heading row. The start value of -1 fails this test too, so a click
    // that hits no cell opens nothing.
    if (row != 0)
        return;
    // The menu handlers ignore their sender, so the grid is remembered here for Copy or Paste to
    // pick up.
    LightweightCopyPasteGrid = k->gridLeicht;
    const QPoint at = k->gridLeicht->viewport()->mapToGlobal(QPoint(X, Y));
    Menu("Popup_Leicht")->Popup(at.x(), at.y());
}

void Tform_Raum::mi_Copy_LeichtClick(TObject *)
{
    TConstructionBlock *k = LightweightBlock(LightweightCopyPasteGrid);
    if (!k || !LightweightCopyBuffer)
        return;
    CopyLightweight(*k);
    // Forgetting the grid ends this use of the menu; the next copy or paste needs another click on
    // a heading.
    LightweightCopyPasteGrid = nullptr;
}

void Tform_Raum::mi_Paste_LeichtClick(TObject *)
{
    TConstructionBlock *k = LightweightBlock(LightweightCopyPasteGrid);
    if (!k || !LightweightCopyBuffer)
        return;
    PasteLightweight(*k);
    LightweightCopyPasteGrid = nullptr;
    SetModified();
    // The refresh also carries a block pasted into room 1 over to room 2 when the flank is marked
    // identical.
    RefreshForm();
}

void Tform_Raum::MemoLightweightKeyPress(TObject *Sender, TKeyChar &Key)
{
    auto *memo = dynamic_cast<TMemo *>(Sender);
    if (!memo)
        return;
    const int line = memo->CaretPos.Get().y;
    // An empty memo, or a caret behind the last line, has no stored line, so the text counts as
    // empty instead of being read past the end of the list.
    const std::string text = line < memo->Lines->Count ? (*memo->Lines)[line] : std::string();
    Key = DescriptionKey(Key, text, memo->Lines->Count);
}

void Tform_Raum::MemoLightweightChanged(TObject *Sender)
{
    KeepDescription(Construction, Sender, IsLoading);
    // A description filled in while loading is no edit, so the form stays unmodified then.
    if (!IsLoading)
        SetModified();
}

void Tform_Raum::btn_ClearSE_leichtClick(TObject *Sender)
{
    for (TConstructionBlock &k : Construction) {
        if (static_cast<TObject *>(k.btnClear) != Sender)
            continue;
        ClearLightweight(k, "<no_image>");
        SetModified();
    }
}

void Tform_Raum::grid_F1R1_leichtClick(TObject *Sender)
{
    for (int i = 1; i < RaumConstructionCount; ++i) {
        const TConstructionBlock &k = Construction[static_cast<std::size_t>(i)];
        if (static_cast<TObject *>(k.gridLeicht) == Sender || static_cast<TObject *>(k.memo) == Sender) {
            // Blocks 1 to 4 are the flanks in room 1 and 5 to 8 the same flanks in room 2. A click
            // on block 6, flank 2 in room 2, gives false for the first flag and true for the
            // second.
            Room1Highlighted = i <= 4;
            Room2Highlighted = i > 4;
            UpdateGeometry();
        }
    }
}
