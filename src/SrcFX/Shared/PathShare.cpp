#include "SrcFX/Shared/PathShare.h"

#include "calc/CalcConstants.h"

#include <cmath>

namespace {

// A level in the path sum: a path without a level (0, or not available) adds nothing.
long double Energy(long double level) { return IsAvailableLevel(level) ? std::pow(10.0L, -level / 10) : 0; }

} // namespace

long double PathShare(std::span<const long double> levels, long double x)
{
    long double sum = 0;
    for (long double level : levels)
        sum += Energy(level);
    return sum > 0 ? 100 * Energy(x) / sum : 0;
}
