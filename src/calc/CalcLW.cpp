#include "calc/CalcLW.h"

#include "calc/AcousticSums.h"

#include <iterator>

namespace {

struct Requirement {
    long double sw1, trw, sw2;
};

// Required area masses [kg/m²] per lift situation 0..2 when the adjoining rooms
// need protection; without protection only the shaft wall carries a requirement.
constexpr Requirement kBySituation[] = {
    {490.0L, 380.0L, 0.0L},
    {580.0L, 380.0L, 0.0L},
    {490.0L, 380.0L, 380.0L},
};
constexpr Requirement kNoProtection{490.0L, 0.0L, 0.0L};
constexpr int kSituationWithSW2 = 2;

long double WallMass(const TNumericData_LW_Wall &w)
{
    return Dot3(w.L1_D, w.L2_D, w.L3_D, w.L1_R, w.L2_R, w.L3_R);
}

bool MasonryFlag(const TNumericData_LW_Wall &w, int languageIndex)
{
    return IsValidMasonryCombination("", 0, w.L2_WALLTYP, w.L2_MORTARTYP, w.L2_RDKTYP, w.L2_DTYP,
                                     languageIndex) != 0.0L;
}

void SetRequirement(TNumericData_LW &d, const Requirement &r)
{
    d.ReqSW1 = r.sw1;
    d.ReqTRW = r.trw;
    d.ReqSW2 = r.sw2;
}

} // namespace

void CalcLW(TNumericData_LW &d, int languageIndex)
{
    if (d.COMP_TYPE < 0)
        return;
    d.ValidSW1 = d.ValidTRW = d.ValidSW2 = true;
    d.mSW1 = WallMass(d.SW1);
    d.mTRW = WallMass(d.TRW);
    d.mSW2 = WallMass(d.SW2);

    if (d.mSW1 > 0.0L)
        d.ValidSW1 = MasonryFlag(d.SW1, languageIndex);
    if (!d.CHK_noProtection) {
        if (d.mTRW > 0.0L)
            d.ValidTRW = MasonryFlag(d.TRW, languageIndex);
        if (d.mSW2 > 0.0L && d.Lift_Situation == kSituationWithSW2)
            d.ValidSW2 = MasonryFlag(d.SW2, languageIndex);
    }

    if (d.CHK_noProtection)
        SetRequirement(d, kNoProtection);
    else if (d.Lift_Situation >= 0 && d.Lift_Situation < static_cast<int>(std::size(kBySituation)))
        SetRequirement(d, kBySituation[d.Lift_Situation]);
    // Any other situation keeps the requirements of the previous calculation.
}
