/*
 * Connects the room-situation editor's tab controls: a page change refreshes the form, and the
 * main tabs are drawn by the editor, with the flanks' off boxes read at each drawing.
 */
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "SrcFX/Shared/EditorTabs.h"
#include "platform/AllControls.h"

// Must run before CreateView, which wraps the OnChange set here.
void Tform_Raum::ConnectTabDrawing()
{
    // The impact block follows the page in front.
    pgctrl_RaumSituation->OnChange = [this](TObject *) { RefreshForm(); };
    Flank[3].pgctrl->OnChange = [this](TObject *) { RefreshForm(); };
    pgctrl_RaumSituation->OwnerDraw = true;
    pgctrl_RaumSituation->OnDrawTab = [this](TObject *, int tabIndex, TRect r, bool active) {
        std::array<bool, 4> off{};
        for (std::size_t n = 0; n < 4; ++n)
            off[n] = Flank[n].chkF->Checked;
        DrawEditorTab(pgctrl_RaumSituation, tabIndex, r,
                      EditorMainTabLook(tabIndex, active, combo_SonderRS->ItemIndex >= 0, off), 3);
    };
    std::vector<TPageControl *> inner = {pgctrl_Results};
    for (TRaumFlank &f : Flank)
        inner.push_back(f.pgctrl);
    ConnectInnerTabs(inner);
}
