// The masonry check of Tform_AW: the room-situation editor's rule, a core whose
// combination the mass law does not cover is switched to a typed Rw with a proposal.
#include "SrcFX/AW/AW_Form.h"
#include "SrcFX/Shared/LayerGridRules.h"

#include "SrcFX/Catalogues/I_Form_RwInput.h"
#include "calc/MassLaw.h"
#include "platform/AllControls.h"
#include "platform/base/Numbers.h"

#include <memory>

void Tform_AW::CheckMasonryCombination(const std::string &construction, int wallType, int, int densityClass,
                                       int thicknessIndex)
{
    if (!CheckMasonryRule(wallType, densityClass, thicknessIndex).Flagged)
        return;
    int index = -1;
    for (int i = 0; i < AWConstructionCount; ++i)
        if (ConstructionTag(i) == construction)
            index = i;
    if (index < 0)
        return;
    TConstructionBlock &k = Construction[static_cast<std::size_t>(index)];
    const int flank = (index + 1) / 2;
    SwitchToUserRw(
        k.grid, k.chkRw, k.editRw, k.editC, k.editCtr,
        [wallType](long double m) { return MassLawRwAW(wallType, m).Rw; },
        [&] {
            if (flank > 0) {
                TAWFlank &f = Flank[static_cast<std::size_t>(flank - 1)];
                f.pgctrl->ActivePage = f.tsResult;
            }
        },
        [&](long double rw) {
            if (ProposeRw)
                ProposeRw(k.editRw, k.editC, k.editCtr, rw, wallType, flank > 0);
        });
}

void Tform_AW::CheckMasonryCombination(int index)
{
    TConstructionBlock &k = Construction[static_cast<std::size_t>(index)];
    if (k.comboType->ItemIndex != 0)
        return;
    // An identical outer flank takes the wall's construction and its typed Rw: the
    // wall's check answers for both.
    if (index % 2 == 1 && Flank[static_cast<std::size_t>(index / 2)].chkIdentical->Checked)
        return;
    auto code = [&](int col) { return TextToIntDef(std::string(k.grid->Cells[col][2]), -1); };
    CheckMasonryCombination(ConstructionTag(index), code(4), code(5), code(7), code(6));
}

void Tform_AW::CheckAllMasonryCombinations()
{
    for (int i = 0; i < AWConstructionCount; ++i)
        CheckMasonryCombination(i);
}
