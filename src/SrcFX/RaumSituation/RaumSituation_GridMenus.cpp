// The menus of the massive layer grids: the mouse press that opens them, the question
// after a preset and copy and paste of a whole construction through the program-wide buffer.
#include "SrcFX/Shared/LayerGrids.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"
#include "platform/MessageBox.h"

TPopupMenu *Tform_Raum::Menu(const std::string &name) const { return ControlNamed<TPopupMenu>(name); }

TMenuItem *Tform_Raum::MenuItem(const std::string &name) const { return ControlNamed<TMenuItem>(name); }

void Tform_Raum::grid_SEMouseDown(TObject *Sender, TMouseButton Button, TShiftState, int X, int Y)
{
    LayerMenuTag.clear();
    TStringGrid *grid = MassiveGrid(Sender);
    if (!grid)
        return;
    const TPopupMenu *menu = LayerMenus->MouseDown(grid, Button == mbRight, X, Y);
    // A press beside the visible columns and a core menu the wall type refuses stop here.
    if (LayerMenuTag.empty() || (Button == mbRight && !menu))
        return;
    UpdateGeometry();
}

void Tform_Raum::AskToClearUserValues(const std::string &tag)
{
    const bool se = tag == "SE";
    auto *m = ControlNamed<TCheckBox>(se ? "chk_m_SE" : "chk_m_" + tag);
    auto *r = ControlNamed<TCheckBox>(se ? "chk_Rs_SE" : "chk_R_" + tag);
    if (!m || !r || !(m->Checked || r->Checked))
        return;
    if (AppMessageBox(GetLngTextLines("MSGBOX_UncheckBox_Rw"), "Information", MB_ICONINFORMATION | MB_YESNO) == IDYES) {
        m->Checked = false;
        r->Checked = false;
    }
}

void Tform_Raum::mi_GridMassiveCopyClick(TObject *)
{
    if (!MassiveCopyPasteGrid || !MassiveCopyBuffer)
        return;
    CopyGridIntoBuffer(MassiveCopyPasteGrid, MassiveCopyBuffer, MassiveCopyPasteGrid->ColCount);
    MassiveCopyBufferFilled = true;
    MassiveCopyPasteGrid = nullptr;
}

void Tform_Raum::mi_GridMassivePasteClick(TObject *)
{
    if (!MassiveCopyPasteGrid || !MassiveCopyBuffer)
        return;
    PasteBufferIntoGrid(MassiveCopyBuffer, MassiveCopyPasteGrid, MassiveCopyPasteGrid->ColCount);
    MassiveCopyPasteGrid = nullptr;
    SetModified();
    RefreshForm();
}
