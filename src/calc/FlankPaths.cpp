/*
 * Forms a single path through a temporary TFlankJunction and joins a flank's two paths by
 * energetic summation, rounding only the sum.
 */
#include "calc/FlankPaths.h"

#include <cmath>

#include "calc/AcousticSums.h"
#include "platform/base/Numbers.h"

long double FlankPathR(long double Ri, long double Rj, long double dRij, long double Kij, long double S, long double l)
{
    return TFlankJunction(S, l).PathR(Ri, Rj, dRij, Kij);
}

long double FlankResultR(long double RFf, long double RDf) { return RoundTo1Decimal(EnergeticSum({RFf, RDf})); }
