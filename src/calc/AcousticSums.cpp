/*
 * Combines reduction indices or levels by turning each into an energy, adding, and turning the sum
 * back into decibels. Input that would lead to the logarithm of zero or of a negative number
 * yields NotAvailable instead. The masonry helpers work from constant tables: the position in the
 * density table is the index that the table of allowed combinations refers to, so both must keep
 * the same numbering. Nothing here keeps state between calls.
 */
#include "calc/AcousticSums.h"

#include <array>
#include <cmath>
#include <cstdint>

long double EnergeticSum(std::span<const long double> reductions)
{
    long double sum = 0.0L;
    for (long double r : reductions)
        sum += TransmittedEnergy(r);
    // Written as a negated comparison so that a NaN sum is refused too. Two paths of 50 dB give 2
    // * 10^-5, which is 46.99 dB.
    if (!(sum > 0.0L) || !std::isfinite(sum))
        return NotAvailable;
    return -10.0L * Lg10(sum);
}

long double EnergeticSum(std::initializer_list<long double> reductions)
{
    // The span only borrows the list's elements, which live until the call has returned.
    return EnergeticSum(std::span<const long double>(reductions.begin(), reductions.size()));
}

long double EnergeticSumOfAvailable(std::span<const long double> reductions)
{
    long double sum = 0.0L;
    bool any = false;
    // Missing values are left out rather than added as very quiet paths; the finite test also
    // keeps out minus infinity, which would pass the bound.
    for (long double r : reductions)
        if (std::isfinite(r) && r < MissingFrom) {
            sum += TransmittedEnergy(r);
            any = true;
        }
    if (!any || !(sum > 0.0L) || !std::isfinite(sum))
        return NotAvailable;
    return -10.0L * Lg10(sum);
}

long double EnergeticSumOfAvailable(std::initializer_list<long double> reductions)
{
    return EnergeticSumOfAvailable(std::span<const long double>(reductions.begin(), reductions.size()));
}

long double EnergeticLevelSum(std::span<const long double> levels)
{
    long double sum = 0.0L;
    for (long double l : levels)
        sum += Energy10(l);
    if (!(sum > 0.0L) || !std::isfinite(sum))
        return NotAvailable;
    return 10.0L * Lg10(sum);
}

long double EnergeticLevelSum(std::initializer_list<long double> levels)
{
    return EnergeticLevelSum(std::span<const long double>(levels.begin(), levels.size()));
}

long double DnTwFromRw(long double rw, long double volume, long double area)
{
    // Tested first, because adding the room term to the marker would turn it into an
    // ordinary-looking number.
    if (!IsAvailableLevel(rw) || !(volume > 0.0L) || !(area > 0.0L))
        return NotAvailable;
    // R'w 50, V 50 m³ and S 10 m² give 50 + 10 lg 1.6 = 52.04.
    return rw + 10.0L * Lg10(0.32L * volume / area);
}

long double DnwFromRw(long double rw, long double area)
{
    if (!IsAvailableLevel(rw) || !(area > 0.0L))
        return NotAvailable;
    return rw + 10.0L * Lg10(10.0L / area);
}

namespace {

struct CvStep {
    long double below; // volume bound, exclusive
    long double cv;
};
// The bounds must ascend, since SiaCv takes the first step whose bound lies above the volume: 200
// m³ is not below 200 and gets 2.
constexpr std::array<CvStep, 4> kCvSteps{{{200.0L, 0.0L}, {300.0L, 2.0L}, {500.0L, 3.0L}, {800.0L, 4.0L}}};
constexpr long double kCvLargest = 5.0L;

// The position is the density-class index, so index 10 is class 1.0; inserting a class would shift
// the ranges in kAllowedMasonry.
constexpr std::array<long double, 19> kDensityClasses{0.35L, 0.40L, 0.45L, 0.50L, 0.55L, 0.60L, 0.65L,
                                                      0.70L, 0.80L, 0.90L, 1.0L,  1.2L,  1.4L,  1.6L,
                                                      1.8L,  2.0L,  2.2L,  2.4L,  2.6L};

// Allowed masonry of wall type 0: mortar, density-class range and thickness indices.
struct MasonryRow {
    int mortar;
    int rdkFirst;
    int rdkLast;
    // When set, the mask is not consulted, which is why such a row can leave it 0.
    bool anyThickness;
    std::uint64_t thicknessMask; // bit i = thickness index i allowed
};

// Indices must lie in 0 to 63 to fit the mask; {3, 6} gives 8 + 64 = 72.
constexpr std::uint64_t Bits(std::initializer_list<int> indices)
{
    std::uint64_t m = 0;
    for (int i : indices)
        m |= std::uint64_t{1} << i;
    return m;
}

// One matching row is enough. Mortar 2 has no row, so it is refused wherever the table applies.
constexpr std::array<MasonryRow, 6> kAllowedMasonry{{
    {1, 12, 14, false, Bits({3, 6, 9, 11, 12})},
    {1, 15, 15, false, Bits({3, 6, 9, 11})},
    {0, 11, 11, false, Bits({2})},
    {0, 12, 12, false, Bits({2, 3, 6, 9, 11, 12})},
    {0, 13, 13, false, Bits({3, 6, 9, 11, 12})},
    {0, 14, 18, true, 0},
}};

// Thickness indices not offered below language index 2.
constexpr std::array<int, 3> kThicknessOnlyFromLanguage2{17, 18, 19};

bool RowAllows(const MasonryRow &row, int mortar, int rdk, int d)
{
    if (row.mortar != mortar || rdk < row.rdkFirst || rdk > row.rdkLast)
        return false;
    if (row.anyThickness)
        return true;
    // The range test has to precede the shift, which is undefined for a negative count or one of
    // 64 and more.
    return d >= 0 && d < 64 && (row.thicknessMask >> d & 1u) != 0;
}

} // namespace

long double SiaCv(long double volume)
{
    for (const CvStep &step : kCvSteps)
        if (volume < step.below)
            return step.cv;
    return kCvLargest;
}

long double WallDensityFromRDK(int mortar, int rdkIndex)
{
    // An index outside the table gives density 0.0, not the class at index 0.
    const long double c = (rdkIndex >= 0 && rdkIndex < static_cast<int>(kDensityClasses.size()))
                              ? kDensityClasses[static_cast<std::size_t>(rdkIndex)]
                              : 0.0L;
    switch (mortar) {
    case 0: return 900.0L * c + 100.0L;
    case 1:
        if (c > 1.0L)
            return 1000.0L * c - 100.0L;
        // Exact comparison works because c is copied unchanged from the table. Around this class,
        // 0.9 gives 875 and 1.2 gives 1100.
        if (c == 1.0L)
            return 950.0L;
        return 1000.0L * c - 25.0L;
    case 2: return 900.0L * c + 50.0L;
    default: return 0.0L;
    }
}

long double IsValidMasonryCombination(int elementType, int wallType, int mortar, int rdkIndex, int thicknessIndex,
                                      int languageIndex)
{
    if (elementType != 0 || wallType != 0)
        return 1.0L;
    // Must come before the table, whose any-thickness row would accept these indices: mortar 0,
    // density index 15 and thickness 18 are refused at language index 1 but allowed at 2.
    if (languageIndex < 2)
        for (int refused : kThicknessOnlyFromLanguage2)
            if (thicknessIndex == refused)
                return 0.0L;
    for (const MasonryRow &row : kAllowedMasonry)
        if (RowAllows(row, mortar, rdkIndex, thicknessIndex))
            return 1.0L;
    return 0.0L;
}
