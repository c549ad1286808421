/*
 * Derives the flank correction from a mass ratio; the 0 that MeanFlankMass returns without usable
 * masses makes FlankCorrectionK return 0 as well.
 */
#include "calc/KCorrection.h"

#include "calc/AcousticSums.h"

#include <cmath>

long double FlankCorrectionK(long double massSeparating, long double massFlankMean)
{
    if (!std::isfinite(massSeparating) || !std::isfinite(massFlankMean))
        return 0.0L;
    // At equal masses the logarithm is 0 and K is 0.6; heavier flanks drop it straight to 0.
    if (!(massFlankMean > 0.0L && massFlankMean <= massSeparating))
        return 0.0L;
    return 5.5L * Lg10(massSeparating / massFlankMean) + 0.6L;
}

long double MeanFlankMass(std::span<const long double> masses)
{
    long double sum = 0.0L;
    int count = 0;
    for (long double m : masses) {
        if (m > 0.0L && std::isfinite(m)) {
            sum += m;
            ++count;
        }
    }
    return count > 0 ? sum / count : 0.0L;
}
