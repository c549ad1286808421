#pragma once
// Flank transmission paths of the simplified single-number model: the path value
// R_ij of two massive elements over one junction, its range check, and the value of
// one flank over its two paths into the receiving room.

#include <cmath>

#include "calc/AcousticSums.h"

// R_ij = (Ri + Rj) / 2 + ΔR_ij + K_ij + 10 lg(S / l), unrounded. Ri and Rj already
// carry the spectrum term of the result mode; S is the reference area (the
// separating element or external wall), l the junction length. NotAvailable
// unless S and l are positive.
long double FlankPathR(long double Ri, long double Rj, long double dRij, long double Kij, long double S, long double l);

// The paths of one flank share S and l: 10 lg(S / l) is formed once, on first use.
class TFlankJunction {
public:
    TFlankJunction(long double S, long double l) : S(S), l(l) {}
    // The same as FlankPathR(Ri, Rj, dRij, Kij, S, l).
    long double PathR(long double Ri, long double Rj, long double dRij, long double Kij)
    {
        if (!(S > 0 && l > 0))
            return NotAvailable;
        if (!formed) {
            term = 10 * Lg10(S / l);
            formed = true;
        }
        return (Ri + Rj) / 2 + dRij + Kij + term;
    }

private:
    long double S, l;
    long double term = 0;
    bool formed = false;
};

// A path or flank value after its range check: NotAvailable when the flank is
// switched off or the value lies below 0 or above 999.0.
inline long double FlankValueChecked(long double value, bool switchedOff)
{
    if (switchedOff || value < 0 || value > MissingFrom)
        return NotAvailable;
    return value;
}

// The flank's value over its paths Ff and Df, rounded to 0.1. Two unavailable paths
// give 996.9, which every reader treats as missing.
long double FlankResultR(long double RFf, long double RDf);
