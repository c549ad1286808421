/*
 * Picks the three vibration-reduction indices of an external wall junction from masses and
 * construction kinds. CalcKijAW turns the mass ratios into the intermediates K12, K13, KL and KV,
 * then the kinds choose a row: with massive parts AllMassive applies formulas per situation, with
 * one light part a table names the intermediate for each path. Combinations without a row and
 * situations outside 0..4 give three zeros.
 */
#include "calc/Junctions.h"

#include <cmath>

#include "platform/base/Numbers.h"

namespace {

// Which row of the junction table the three construction kinds select.
enum class KindRow { AllMassive, RoomFlankLight, OuterFlankLight, WallLight, Other };

// A light row needs exactly one light part; two or more light parts, or a negative c, end in Other
// and so in zeros.
KindRow SelectRow(bool wallLight, bool outerLight, int c)
{
    if (!wallLight && !outerLight) {
        if (c == 0)
            return KindRow::AllMassive;
        if (c > 0)
            return KindRow::RoomFlankLight;
        return KindRow::Other;
    }
    if (c != 0)
        return KindRow::Other;
    if (!wallLight)
        return KindRow::OuterFlankLight;
    if (!outerLight)
        return KindRow::WallLight;
    return KindRow::Other;
}

// The values of one situation: each names which of the intermediate values it takes.
enum class V { Zero, K12, K13, KL, KV };

struct JunctionCell {
    V Ff, Fd, Df;
};

// Rows: room-side flank light, outer flank light, wall light; columns: situations 0..4.
const JunctionCell kLightRows[3][5] = {
    {{V::Zero, V::KV, V::Zero},
     {V::Zero, V::Zero, V::Zero},
     {V::Zero, V::KL, V::Zero},
     {V::Zero, V::KL, V::Zero},
     {V::Zero, V::KL, V::KL}},
    {{V::Zero, V::Zero, V::KL},
     {V::Zero, V::Zero, V::Zero},
     {V::Zero, V::Zero, V::KL},
     {V::Zero, V::Zero, V::KV},
     {V::Zero, V::Zero, V::Zero}},
    {{V::KL, V::Zero, V::Zero},
     {V::Zero, V::Zero, V::Zero},
     {V::KV, V::Zero, V::Zero},
     {V::KL, V::Zero, V::Zero},
     {V::Zero, V::Zero, V::Zero}},
};

struct Intermediates {
    long double K12 = 0, K13 = 0, KL = 0, KV = 0;
    long double Pick(V v) const
    {
        switch (v) {
        case V::K12: return K12;
        case V::K13: return K13;
        case V::KL: return KL;
        case V::KV: return KV;
        case V::Zero: break;
        }
        return 0;
    }
};

KIJ_AW_T Rounded(long double Ff, long double Fd, long double Df)
{
    return {RoundTo1Decimal(Ff), RoundTo1Decimal(Fd), RoundTo1Decimal(Df)};
}

// All-massive row; K12/K13 are those of step 2 (zero unless all masses positive).
KIJ_AW_T AllMassive(const Intermediates &k, long double mW, long double mF, long double mf, long double M0,
                    int situation)
{
    // Without all three masses M0 is just its initial 0, and K12T(0) would yield 4.7 rather than
    // no index.
    const bool allPositive = mW > 0 && mF > 0 && mf > 0;
    const bool equalInLine = mW == mF && mf != mF;
    switch (situation) {
    case 0: return Rounded(k.K12, k.K13, k.K12);
    case 1: return Rounded(0, 0, k.KL);
    case 2:
        if (!equalInLine)
            return Rounded(k.K13, k.K12, k.K12);
        if (!allPositive)
            return {};
        // For mW = mF = 200 and mf = 400, M0 is lg 2 = 0.301, so K13T gives 10.05 and K12T 5.22:
        // the result is 13.0, 5.2, 2.2.
        return Rounded(K13T(M0) + 3, K12T(M0), K12T(M0) - 3);
    case 3: {
        if (equalInLine) {
            if (!allPositive)
                return {};
            return Rounded(K12T(M0), K13T(M0) + 3, K12T(M0) - 3);
        }
        if (!allPositive)
            return Rounded(k.K12, k.K12, k.K13);
        // Here the outer flank is set against the mean of the other two masses, so M0 cannot be
        // reused.
        const long double M3 = Lg10(mF / ((mW + mf) / 2));
        return Rounded(K12T(M3), K12T(M3), K13T(M3));
    }
    case 4: return Rounded(0, k.KL, k.KL);
    default: return {};
    }
}

} // namespace

KIJ_AW_T CalcKijAW(bool wallLightweight, long double mWall, bool outerFlankLightweight, int roomFlankType,
                   long double mOuterFlank, long double mRoomFlank, int situation)
{
    const long double mW = mWall, mF = mOuterFlank, mf = mRoomFlank;
    if (mW == 0 && mf == 0)
        return {};
    Intermediates k;
    long double M = 0;
    long double M0 = 0;
    // Only this case sets M0, K12 and K13; the two-mass cases feed just KL and KV. If no case
    // matches, M stays 0, giving KL 2.7 and KV -5.
    if (mF > 0 && mf > 0 && mW > 0) {
        M0 = Lg10(mf / ((mW + mF) / 2));
        M = M0;
        k.K12 = K12T(M0);
        k.K13 = K13T(M0);
    } else if (mF > 0 && mf == 0 && mW > 0) {
        M = Lg10(mW / mF);
    } else if (mF == 0 && mf > 0 && mW > 0) {
        M = Lg10(mW / mf);
    }
    k.KL = KL(M);
    k.KV = KV(M);

    const KindRow row = SelectRow(wallLightweight, outerFlankLightweight, roomFlankType);
    if (row == KindRow::Other || situation < 0 || situation > 4)
        return {};
    if (row == KindRow::AllMassive)
        return AllMassive(k, mW, mF, mf, M0, situation);
    // AllMassive is enumerator 0, so row - 1 indexes the table; enumerators and table rows must
    // keep the same order.
    const JunctionCell &cell = kLightRows[static_cast<int>(row) - 1][situation];
    return Rounded(k.Pick(cell.Ff), k.Pick(cell.Fd), k.Pick(cell.Df));
}
