#pragma once
// Vibration-reduction indices of rigid junctions from the mass ratio M, the relations
// for junctions with lightweight elements, the lower bound of an index, and the
// junction table of the external wall.
#include "calc/AcousticSums.h"
#include "platform/base/Numbers.h"

// Rigid T junction: K13 straight through, K12 around the corner.
inline long double K13T(long double M) { return M < 0.215L ? 5.7L + 14.1L * M + 5.7L * M * M : 8.0L + 6.8L * M; }
inline long double K12T(long double M) { return 4.7L + 5.7L * M * M; }
// Rigid cross junction.
inline long double K13X(long double M) { return M < 0.182L ? 8.7L + 17.1L * M + 5.7L * M * M : 9.6L + 11.0L * M; }
inline long double K12X(long double M) { return 5.7L + 15.4L * M * M; }
// Junctions with a lightweight element.
inline long double KL(long double M) { return 2.7L + 2.7L * M * M; }
inline long double KV(long double M) { return 5 * M * M - 5; }

// An index raised to its minimum 10 lg(l (1/Si + 1/Sj)), rounded to 0.1; on a tie the
// index itself. Without a positive length and areas there is no minimum: K as given.
inline long double KijWithLowerBound(long double K, long double l, long double Si, long double Sj)
{
    if (!(l > 0 && Si > 0 && Sj > 0))
        return K;
    const long double minimum = RoundTo1Decimal(10 * Lg10(l * (1 / Si + 1 / Sj)));
    return minimum > K ? minimum : K;
}

// K_Ff, K_Fd, K_Df of one flank junction of the external wall, rounded to 0.1.
struct KIJ_AW_T {
    long double KFf = 0;
    long double KFd = 0;
    long double KDf = 0;
};

// situation is the junction case 0..4 (case 3 becomes 4 with a lightweight room-side
// flank of type > 2); roomFlankType 0 is massive, above 0 lightweight kinds.
KIJ_AW_T CalcKijAW(bool wallLightweight, long double mWall, bool outerFlankLightweight, int roomFlankType,
                   long double mOuterFlank, long double mRoomFlank, int situation);
