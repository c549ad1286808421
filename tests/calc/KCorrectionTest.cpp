/*
 * Checks the flank correction K, which grows with the ratio of the separating mass to the mean
 * flank mass, and the averaging that supplies this mean.
 */
#include "calc/KCorrection.h"

#include <array>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace {

struct KCase {
    long double separating;
    long double flankMean;
    long double expected;
};

// Inside the range K = 0.6 + 5.5 lg(separating / flankMean), so 400 against 200 gives 2.2557. K
// does not fade out at the lower end: it drops from 0.6 at equal masses straight to 0 once the
// flanks are heavier.
TEST(KCorrection, FormulaInsideItsRangeAndZeroOutside)
{
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    const KCase cases[] = {
        {336.0L, 250.0L, 1.3061960L}, // party wall leaf 336 kg/m² against flanks 300 and 200
        {400.0L, 200.0L, 2.2556650L},
        {422.8L, 350.0L, 1.0513681L},
        {300.0L, 300.0L, 0.6L}, // equal masses: the lower
                                // end of the range
        {300.0L, 300.1L, 0.0L}, // flanks heavier than the leaf
        {300.0L, 0.0L, 0.0L},   // no flank mass
        {0.0L, 0.0L, 0.0L},
        {300.0L, -50.0L, 0.0L},
        {-300.0L, -600.0L, 0.0L},
        {nan, 100.0L, 0.0L},
        {300.0L, nan, 0.0L},
        {inf, 100.0L, 0.0L},
    };
    for (const KCase &c : cases) {
        const long double k = FlankCorrectionK(c.separating, c.flankMean);
        EXPECT_TRUE(std::isfinite(k));
        EXPECT_NEAR(static_cast<double>(k), static_cast<double>(c.expected), 1e-6)
            << "m_sep " << static_cast<double>(c.separating) << " m_f,m " << static_cast<double>(c.flankMean);
    }
}

TEST(KCorrection, MeanCountsOnlyFlanksWithMass)
{
    const std::array<long double, 5> house1{300.0L, 200.0L, 0.0L, 0.0L, 0.0L};
    EXPECT_EQ(MeanFlankMass(house1), 250.0L);

    // Entries without positive mass are left out of the divisor too: (400 + 300 + 350) / 3 = 350.
    const std::array<long double, 5> mixed{400.0L, -20.0L, 300.0L, 0.0L, 350.0L};
    EXPECT_EQ(MeanFlankMass(mixed), 350.0L);

    const std::array<long double, 5> none{0.0L, 0.0L, 0.0L, 0.0L, 0.0L};
    EXPECT_EQ(MeanFlankMass(none), 0.0L);
    // An empty list must give 0, not a division by zero.
    EXPECT_EQ(MeanFlankMass({}), 0.0L);

    // NaN counts as no mass, which leaves 120 / 1.
    const std::array<long double, 2> withNan{std::numeric_limits<long double>::quiet_NaN(), 120.0L};
    EXPECT_EQ(MeanFlankMass(withNan), 120.0L);
}

} // namespace
