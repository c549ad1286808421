#include "calc/CalcLW.h"

#include "calc/AcousticSums.h"

#include <iterator>

namespace {

using N = TNumericData_LW;

// Where one wall's layers, codes and results sit in the record.
struct WallFields {
    long double N::*d1, N::*r1, N::*d2, N::*r2, N::*d3, N::*r3;
    int N::*wallType, N::*mortar, N::*thickness, N::*density;
    long double N::*mass;
    bool N::*valid;
};

constexpr WallFields kSW1{&N::SW1_L1_D,    &N::SW1_L1_R,      &N::SW1_L2_D,       &N::SW1_L2_R,
                          &N::SW1_L3_D,    &N::SW1_L3_R,      &N::SW1_L2_WALLTYP, &N::SW1_L2_MORTARTYP,
                          &N::SW1_L2_DTYP, &N::SW1_L2_RDKTYP, &N::mSW1,           &N::ValidSW1};
constexpr WallFields kTRW{&N::TRW_L1_D,    &N::TRW_L1_R,      &N::TRW_L2_D,       &N::TRW_L2_R,
                          &N::TRW_L3_D,    &N::TRW_L3_R,      &N::TRW_L2_WALLTYP, &N::TRW_L2_MORTARTYP,
                          &N::TRW_L2_DTYP, &N::TRW_L2_RDKTYP, &N::mTRW,           &N::ValidTRW};
constexpr WallFields kSW2{&N::SW2_L1_D,    &N::SW2_L1_R,      &N::SW2_L2_D,       &N::SW2_L2_R,
                          &N::SW2_L3_D,    &N::SW2_L3_R,      &N::SW2_L2_WALLTYP, &N::SW2_L2_MORTARTYP,
                          &N::SW2_L2_DTYP, &N::SW2_L2_RDKTYP, &N::mSW2,           &N::ValidSW2};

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

void Mass(N &d, const WallFields &w) { d.*w.mass = Dot3(d.*w.d1, d.*w.d2, d.*w.d3, d.*w.r1, d.*w.r2, d.*w.r3); }

// The masonry layer is tested only for a wall that has mass.
void CheckMasonry(N &d, const WallFields &w, int languageIndex)
{
    if (d.*w.mass > 0.0L)
        d.*w.valid = IsValidMasonryCombination(0, d.*w.wallType, d.*w.mortar, d.*w.density, d.*w.thickness,
                                               languageIndex) != 0.0L;
}

void SetRequirement(N &d, const Requirement &r)
{
    d.ReqSW1 = r.sw1;
    d.ReqTRW = r.trw;
    d.ReqSW2 = r.sw2;
}

} // namespace

void CalcLW(TNumericData_LW &d, const TCalcSettings &settings)
{
    if (d.COMP_TYPE < 0)
        return;
    d.ValidSW1 = d.ValidTRW = d.ValidSW2 = true;
    for (const WallFields *w : {&kSW1, &kTRW, &kSW2})
        Mass(d, *w);

    const int languageIndex = settings.LanguageIndex;
    CheckMasonry(d, kSW1, languageIndex);
    if (!d.CHK_noProtection) {
        CheckMasonry(d, kTRW, languageIndex);
        if (d.Lift_Situation == kSituationWithSW2)
            CheckMasonry(d, kSW2, languageIndex);
    }

    if (d.CHK_noProtection)
        SetRequirement(d, kNoProtection);
    else if (d.Lift_Situation >= 0 && d.Lift_Situation < static_cast<int>(std::size(kBySituation)))
        SetRequirement(d, kBySituation[d.Lift_Situation]);
    // Any other situation keeps the requirements of the previous calculation.
}
