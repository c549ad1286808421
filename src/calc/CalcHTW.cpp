#include "calc/CalcHTW.h"

#include "calc/AcousticSums.h"
#include "calc/KCorrection.h"
#include "platform/base/Numbers.h"

#include <array>
#include <cmath>

namespace {

struct SurchargeRow {
    int ground;
    int situation;
    long double upper;
    long double lower;
};

// Building without basement in situation 1 is not listed: no surcharge applies.
constexpr SurchargeRow kSurcharges[] = {
    {0, 0, 12.0L, 6.0L}, {0, 1, 9.0L, 3.0L},  {0, 2, 12.0L, 9.0L}, {0, 3, 12.0L, 6.0L},
    {1, 0, 12.0L, 6.0L}, {1, 2, 12.0L, 9.0L}, {1, 3, 12.0L, 6.0L},
};

constexpr long double kJointBonus = 2.0L;
constexpr long double kReqDIN_EG = 59.0L;
constexpr long double kReqDIN_OG = 62.0L;
constexpr long double kRecMaker = 67.0L;

void LeafMasses(TNumericData_HTW &d)
{
    if (!d.CHK_MTR1)
        d.MTR1 = Dot3(d.L1_D, d.L2_D, 0.0L, d.L1_R, d.L2_R, 0.0L);
    if (!d.CHK_MTR2)
        d.MTR2 = Dot3(d.L3_D, d.L4_D, 0.0L, d.L3_R, d.L4_R, 0.0L);
}

bool MasonryFlag(int wallType, int mortar, int densityIndex, int thicknessIndex, int languageIndex)
{
    return IsValidMasonryCombination(0, wallType, mortar, densityIndex, thicknessIndex, languageIndex) != 0.0L;
}

void CheckMasonry(TNumericData_HTW &d, int languageIndex)
{
    if (d.MTR1 > 0.0L)
        d.ValidMasonryH1 = MasonryFlag(d.L2_WALLTYP, d.L2_MORTARTYP, d.L2_RDKTYP, d.L2_DTYP, languageIndex);
    if (d.MTR2 > 0.0L)
        d.ValidMasonryH2 = MasonryFlag(d.L3_WALLTYP, d.L3_MORTARTYP, d.L3_RDKTYP, d.L3_DTYP, languageIndex);
}

void RatingRw1(TNumericData_HTW &d)
{
    if (!d.CHK_RW1)
        d.RW1 = d.mTrGes > 0.0L ? 28.0L * std::log10(d.mTrGes) - 18.0L : NotAvailable;
    d.RW1 = RoundTo1Decimal(d.RW1);
}

void FlankCorrection(TNumericData_HTW &d)
{
    const std::array<long double, 5> house1{d.F1H1_M, d.F2H1_M, d.F3H1_M, d.F4H1_M, d.F5H1_M};
    const std::array<long double, 5> house2{d.F1H2_M, d.F2H2_M, d.F3H2_M, d.F4H2_M, d.F5H2_M};
    long double mean1 = d.MFM, mean2 = d.MFM;
    if (!d.CHK_MFM) {
        d.MFM = 0.0L;
        mean1 = MeanFlankMass(house1);
        mean2 = MeanFlankMass(house2);
    }
    if (d.CHK_K)
        return;
    d.K_H1 = FlankCorrectionK(d.MTR1, mean1);
    d.K_H2 = FlankCorrectionK(d.MTR2, mean2);
    // On equal values house 2 decides.
    const bool house1Decides = d.K_H2 < d.K_H1;
    d.K = house1Decides ? d.K_H1 : d.K_H2;
    if (!d.CHK_MFM)
        d.MFM = house1Decides ? mean1 : mean2;
    if (d.TYP_GROUND == 0 && d.TYP_INSTAL == 1)
        d.K = 0.0L;
    d.K = RoundTo1Decimal(d.K);
}

// False for a combination the table does not list. It sets nothing, and so adds no
// joint bonus to a value an earlier run (or the user) left there.
bool Surcharges(TNumericData_HTW &d)
{
    long double upper = 0.0L, lower = 0.0L;
    if (!HTWSurcharges(d.TYP_GROUND, d.TYP_INSTAL, upper, lower))
        return false;
    if (d.CHK_FUGUE) {
        upper += kJointBonus;
        if (d.TYP_INSTAL == 2)
            lower += kJointBonus;
    }
    if (!d.CHK_DRWTROG)
        d.DRWTROG = upper;
    if (!d.CHK_DRWTREG)
        d.DRWTREG = lower;
    return true;
}

void StoreyRatings(TNumericData_HTW &d)
{
    d.Rw_OG = d.RW1 + d.DRWTROG - d.K;
    d.Rw_EG = d.RW1 + d.DRWTREG;
    long double term = 0.0L;
    if (d.RESULT_RwC == 1)
        term = d.C;
    else if (d.RESULT_RwC == 2)
        term = d.Ctr;
    if (term == EmptyDecimalValue) {
        // An empty C or Ctr: the rating asked for cannot be computed.
        d.Rw_OG = d.Rw_EG = NotAvailable;
        return;
    }
    d.Rw_OG = RoundTo1Decimal(d.Rw_OG + term);
    d.Rw_EG = RoundTo1Decimal(d.Rw_EG + term);
    // Without R'w,1 no storey rating exists, whatever the terms subtract from it; nor
    // does one of marker size (888 and above, from a typed surcharge of 900 dB), from
    // which no reader draws or lists anything.
    for (long double *rating : {&d.Rw_OG, &d.Rw_EG})
        if (d.RW1 >= NotAvailable || *rating >= NoRequirementFrom)
            *rating = std::fmax(*rating, NotAvailable);
}

long double StoreyDnTw(long double rating, long double volume, long double area)
{
    // Both storeys alike: 0 (not computed) unless the rating itself is available.
    const long double dntw = DnTwFromRw(rating, volume, area);
    return dntw == NotAvailable ? 0.0L : RoundTo1Decimal(dntw);
}

void SiaValues(TNumericData_HTW &d, int calcNorm)
{
    d.Cv_EG = d.Cv_OG = d.Did_EG = d.Did_OG = 0.0L;
    if (calcNorm != 2 || d.RESULT_RwC != 1)
        return;
    d.Cv_EG = SiaCv(d.V1);
    d.Cv_OG = SiaCv(d.V2);
    // Di,d only where DnT,w was computed: no negative Di,d from a missing DnT,w.
    if (d.DnTw_EG > 0.0L)
        d.Did_EG = RoundTo1Decimal(d.DnTw_EG - d.Cv_EG - d.VHM);
    if (d.DnTw_OG > 0.0L)
        d.Did_OG = RoundTo1Decimal(d.DnTw_OG - d.Cv_OG - d.VHM);
}

void Evaluation(TNumericData_HTW &d)
{
    if (d.RW_USER_EG > NoRecommendationAbove)
        d.RW_USER_EG = NotAvailable;
    if (d.RW_USER_OG > NoRecommendationAbove)
        d.RW_USER_OG = NotAvailable;
    const bool din = d.CHK_DIN;
    const bool user = din && d.CHK_RW_USER;
    d.ReqDIN_EG = din ? kReqDIN_EG : NotAvailable;
    d.ReqDIN_OG = din ? kReqDIN_OG : NotAvailable;
    d.RecMaker_EG = d.RecMaker_OG = din ? kRecMaker : NotAvailable;
    d.RecUser_EG = user ? d.RW_USER_EG : NotAvailable;
    d.RecUser_OG = user ? d.RW_USER_OG : NotAvailable;
}

} // namespace

bool HTWSurcharges(int ground, int situation, long double &upper, long double &lower)
{
    for (const SurchargeRow &row : kSurcharges) {
        if (row.ground == ground && row.situation == situation) {
            upper = row.upper;
            lower = row.lower;
            return true;
        }
    }
    return false;
}

void CalcHTW(TNumericData_HTW &d, const TCalcSettings &settings)
{
    d.mTrGes = 0.0L;
    d.Rw_EG = d.Rw_OG = NotAvailable;
    d.ValidMasonryH1 = d.ValidMasonryH2 = true;
    LeafMasses(d);
    CheckMasonry(d, settings.LanguageIndex);
    d.mTrGes = d.MTR1 + d.MTR2;
    RatingRw1(d);
    FlankCorrection(d);
    // An unlisted combination is no situation the method knows (the element refuses
    // it): its storeys keep the missing rating, whatever surcharges the record holds.
    if (Surcharges(d))
        StoreyRatings(d);
    d.DnTw_EG = StoreyDnTw(d.Rw_EG, d.V1, d.S1);
    d.DnTw_OG = StoreyDnTw(d.Rw_OG, d.V2, d.S2);
    SiaValues(d, settings.CalcNorm);
    Evaluation(d);
}
