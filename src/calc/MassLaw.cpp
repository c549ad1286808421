#include "calc/MassLaw.h"

#include "calc/AcousticSums.h"

#include <cmath>

#include "platform/base/Numbers.h"

namespace {

constexpr int kFallback = Wall_EigeneEingabe;

// One equation a·lg m' + b on the range lo < m' < hi (or lo <= m' <= hi where the
// flags say so). The double literals are widened on purpose: the constants are
// held as double values.
struct MassLawRange {
    int wallType;
    bool loInclusive;
    long double lo;
    bool hiInclusive;
    long double hi;
    long double a;
    long double b;
};

const MassLawRange kRanges[] = {
    {Wall_Maker, false, 65, false, 720, 30.9, -22.2},       {Wall_Ziegel, false, 65, false, 720, 30.9, -22.2},
    {Wall_Beton, false, 65, false, 720, 30.9, -22.2},       {Wall_Leichtbeton, false, 140, false, 480, 30.9, -20.2},
    {Wall_Porenbeton, true, 50, false, 150, 32.6, -22.5},   {Wall_Porenbeton, true, 150, true, 300, 26.1, -8.4},
    {Wall_Normalbeton, false, 65, false, 720, 30.9, -22.2},
};

bool InRange(const MassLawRange &r, long double m)
{
    const bool aboveLo = r.loInclusive ? m >= r.lo : m > r.lo;
    const bool belowHi = r.hiInclusive ? m <= r.hi : m < r.hi;
    return aboveLo && belowHi;
}

long double FallbackRw(long double m) { return m >= 150 ? 37.5L * Lg10(m) - 42 : 17 * Lg10(m) + 3; }

} // namespace

MASSLAW_RW_T MassLawRwAW(int wallType, long double m)
{
    MASSLAW_RW_T result;
    if (!(m > 0))
        return result;
    // Negative indices take the equation of the masonry types.
    const int t = wallType < 0 ? Wall_Maker : wallType;
    if (t > kFallback)
        return result;
    long double value = 0;
    bool found = false;
    bool ownEquation = false;
    for (const MassLawRange &r : kRanges) {
        if (r.wallType != t)
            continue;
        ownEquation = true;
        if (InRange(r, m)) {
            value = r.a * Lg10(m) + r.b;
            found = true;
            break;
        }
    }
    if (!found) {
        value = FallbackRw(m);
        result.OutOfRange = ownEquation ? 1 : 0;
    }
    result.Rw = RoundTo1Decimal(value);
    return result;
}
