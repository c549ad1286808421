// The masonry check of Tform_Raum: a core whose combination the mass law does not
// cover is switched to a user value, and the Rw input dialog proposes one.
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "SrcFX/Shared/LayerGridRules.h"

#include "SrcFX/Catalogues/I_Form_RwInput.h"
#include "calc/MassLaw.h"
#include "platform/AllControls.h"
#include "platform/base/Numbers.h"

#include <memory>

void Tform_Raum::CheckMasonryCombination(const std::string &tag, int wallType, int, int densityClass,
                                         int thicknessIndex)
{
    // Loading hides the changes it makes; the load runs the check once it has finished.
    if (IsLoading)
        return;
    const TMasonryFlags flags = CheckMasonryRule(wallType, densityClass, thicknessIndex);
    int index = -1;
    for (int i = 0; i < RaumConstructionCount; ++i)
        if (RaumConstructionSuffix(i) == tag)
            index = i;
    if (index < 0)
        return;
    const int flank = index == 0 ? 0 : (index - 1) % 4 + 1;
    if (flags.JunctionCorrection && flank > 0) {
        TRaumFlank &f = Flank[static_cast<std::size_t>(flank - 1)];
        if (f.rbCoupling[0]->Checked && !f.chkX->Checked) {
            auto *dkij = ControlNamed<TCheckBox>("chk_CalcDKij_F" + std::to_string(flank));
            dkij->Checked = true;
            dkij->Parent.Get()->Visible = true;
        }
    }
    if (!flags.Flagged)
        return;
    TConstructionBlock &k = Construction[static_cast<std::size_t>(index)];
    SwitchToUserRw(
        k.grid, k.chkRw, k.editRw, k.editC, k.editCtr,
        [wallType](long double m) { return MassLawRwRaum(wallType, m).Rw; },
        [&] {
            if (flank > 0) {
                TRaumFlank &f = Flank[static_cast<std::size_t>(flank - 1)];
                f.pgctrl->ActivePage = f.tsResult;
            }
        },
        [&](long double rw) { ShowRwInput(k.editRw, k.editC, k.editCtr, rw, wallType, flank > 0); });
}

void Tform_Raum::CheckAllMasonryCombinations()
{
    // Separating element, then each flank's room-1 and room-2 construction.
    const int order[RaumConstructionCount] = {0, 1, 5, 2, 6, 3, 7, 4, 8};
    for (int i : order) {
        TConstructionBlock &k = Construction[static_cast<std::size_t>(i)];
        if (k.comboType->ItemIndex != 0)
            continue;
        auto code = [&](int col) { return TextToIntDef(std::string(k.grid->Cells[col][2]), -1); };
        CheckMasonryCombination(RaumConstructionSuffix(i), code(4), code(5), code(7), code(6));
    }
}

void Tform_Raum::ShowRwInput(TEdit *rwEdit, TEdit *cEdit, TEdit *ctrEdit, long double rw, int wallType, bool isFlank)
{
    auto dialog = std::make_unique<Tform_RwInput>(this, rwEdit, cEdit, ctrEdit, rw, wallType, isFlank ? 1 : 0);
    dialog->ShowModal();
}
