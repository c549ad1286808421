#include "calc/FlankPaths.h"

#include <cmath>

#include "calc/AcousticSums.h"
#include "platform/base/Numbers.h"

long double FlankPathR(long double Ri, long double Rj, long double dRij, long double Kij,
                       long double S, long double l)
{
    if (!(S > 0 && l > 0)) return NotAvailable;
    return (Ri + Rj) / 2 + dRij + Kij + 10 * std::log10(S / l);
}

long double FlankValueChecked(long double value, bool switchedOff)
{
    if (switchedOff || value < 0 || value > MissingFrom) return NotAvailable;
    return value;
}

long double FlankResultR(long double RFf, long double RDf)
{
    return RoundTo1Decimal(EnergeticSum({RFf, RDf}));
}
