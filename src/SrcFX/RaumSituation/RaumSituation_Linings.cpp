// The lining grids of Tform_Raum: one data row per lining, filled by the lining
// dialog, the catalogue or copy and paste, never typed into except for its name.
#include "SrcFX/Shared/LayerGrids.h"
#include "SrcBA/RefusedKeys.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "SrcFX/Shared/LayerGridRules.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"
#include "platform/MessageBox.h"

#include <QPoint>

namespace {
constexpr int kLiningNameLength = 50;
constexpr TKeyChar kEnter = 13, kBackspace = 8;
} // namespace

std::vector<TStringGrid *> Tform_Raum::LiningGrids() const
{
    // The separating element has two linings, one for each of its sides, so the list holds ten
    // grids for nine blocks.
    std::vector<TStringGrid *> grids{Construction[0].gridVS, grid_SE_VS2};
    for (int i = 1; i < RaumConstructionCount; ++i)
        grids.push_back(Construction[static_cast<std::size_t>(i)].gridVS);
    return grids;
}

bool Tform_Raum::IsLiningGrid(TObject *sender) const { return BlockOf(Construction, TBlockPart::Lining, sender) >= 0; }

void Tform_Raum::ConnectLiningHandlers()
{
    for (TStringGrid *g : LiningGrids()) {
        TGridOptions o;
        o << goFixedVertLine << goFixedHorzLine << goVertLine << goHorzLine;
        // Assigning a fresh set drops every option the grid had before, including those not named
        // here.
        g->Options = o;
        g->FixedColor = RGBColor(234, 234, 244);
        g->Hint = "RightMouseClick";
        g->OnMouseDown = [this](TObject *s, TMouseButton b, TShiftState sh, int x, int y) {
            grid_SE_VS1MouseDown(s, b, sh, x, y);
        };
        g->OnClick = [this](TObject *s) { grid_SE_VS1Click(s); };
        g->OnKeyPress = [this](TObject *s, TKeyChar &key) { grid_SE_VS1KeyPress(s, key); };
        // Keeps the selection within columns 0 and 1 and off the rows below the data row. A
        // permitted cell leaves the flag as it came in.
        g->OnSelectCell = [](TObject *, int c, int r, bool &can) {
            if (r > 1 || c > 1)
                can = false;
        };
        g->OnEnter = [this](TObject *s) { OnEnterSelectFirstCell(s); };
    }
}

void Tform_Raum::grid_SE_VS1MouseDown(TObject *Sender, TMouseButton Button, TShiftState, int X, int Y)
{
    auto *grid = dynamic_cast<TStringGrid *>(Sender);
    if (Button == mbRight && grid && IsLiningGrid(grid)) {
        SetLiningGrid(grid);
        ClearGridSelection(grid);
        // The search starts at 1, so the separating element's two grids match nothing and leave
        // the highlighted room as it was.
        for (int i = 1; i < RaumConstructionCount; ++i)
            if (Construction[static_cast<std::size_t>(i)].gridVS == grid) {
                Room1Highlighted = i <= 4;
                Room2Highlighted = i > 4;
            }
        VSCopyPasteGrid = grid;
        const QPoint at = grid->viewport()->mapToGlobal(QPoint(X, Y));
        Menu("Popup_VSS")->Popup(at.x(), at.y());
    }
    // Stands outside the condition, so the view is updated after a press of another button as
    // well.
    UpdateGeometry();
}

void Tform_Raum::grid_SE_VS1Click(TObject *Sender)
{
    if (IsLiningGrid(Sender))
        grid_SE_VS1MouseDown(Sender, mbRight, 0, 0, 0);
}

void Tform_Raum::grid_SE_VS1KeyPress(TObject *Sender, TKeyChar &Key)
{
    auto *grid = dynamic_cast<TStringGrid *>(Sender);
    if (!grid)
        return;
    // Key may be set to 0 below, and TellRefusedKey needs the typed key beside the result.
    const TKeyChar typed = Key;
    if (grid->Col == 0) {
        // Backspace and Enter pass at any length, so a full name can still be shortened and
        // confirmed.
        if (Utf8Length(std::string(grid->Cells[0][grid->Row])) > kLiningNameLength && Key != kBackspace &&
            Key != kEnter)
            Key = 0;
        TellRefusedKey(Sender, typed, Key, "Key_FieldFull");
    } else if (grid->Col == 1) {
        // Column 1 takes no key at all, not even Backspace; its content comes from the menu.
        Key = 0;
        TellRefusedKey(Sender, typed, Key, "Key_CellFromMenu");
    }
    // A refused key is 0 by now and Enter changes no text, so neither marks the form as modified.
    if (Key != 0 && Key != kEnter)
        SetModified();
}

void Tform_Raum::mi_Copy_VSClick(TObject *)
{
    if (!VSCopyPasteGrid || !LiningCopyBuffer)
        return;
    CopyLining(VSCopyPasteGrid);
    VSCopyPasteGrid = nullptr;
}

void Tform_Raum::mi_Paste_VSClick(TObject *)
{
    if (!VSCopyPasteGrid || !LiningCopyBuffer)
        return;
    // A paste that fails keeps the remembered grid and leaves the form unmodified and unrefreshed.
    if (!PasteLining(VSCopyPasteGrid))
        return;
    VSCopyPasteGrid = nullptr;
    SetModified();
    RefreshForm();
}
