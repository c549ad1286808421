/*
 * Checks the value of a single flanking path, the range check applied to it and the energy sum of
 * two paths, with NotAvailable standing for what cannot be computed.
 */
#include "calc/FlankPaths.h"

#include <cmath>
#include <gtest/gtest.h>

#include "calc/AcousticSums.h"

namespace {

double D(long double v) { return static_cast<double>(v); }

TEST(FlankPaths, PathValueOfTwoMassiveElements)
{
    // (50 + 45) / 2 + 0 + 9.0 + 10 lg(10 / 2.5) = 62.52
    EXPECT_NEAR(D(FlankPathR(50, 45, 0, 9.0L, 10, 2.5L)), 62.52, 0.005);
    // With the wall 56.4 and K_Fd 9.0: 68.22.
    EXPECT_NEAR(D(FlankPathR(50, 56.4L, 0, 9.0L, 10, 2.5L)), 68.22, 0.005);
    // The lining combination adds as it stands.
    EXPECT_NEAR(D(FlankPathR(50, 45, 6.5L, 9.0L, 10, 2.5L) - FlankPathR(50, 45, 0, 9.0L, 10, 2.5L)), 6.5, 1e-9);
    // A zero area or junction length leaves 10 lg(area / length) undefined, so the marker comes
    // back.
    EXPECT_EQ(FlankPathR(50, 45, 0, 9, 0, 2.5L), NotAvailable);
    EXPECT_EQ(FlankPathR(50, 45, 0, 9, 10, 0), NotAvailable);
}

TEST(FlankPaths, RangeCheckAndFlankResult)
{
    EXPECT_EQ(FlankValueChecked(62.5L, false), 62.5L);
    EXPECT_EQ(FlankValueChecked(62.5L, true), NotAvailable);
    EXPECT_EQ(FlankValueChecked(-0.1L, false), NotAvailable);
    // 999.0 is still accepted; 999.05 is not.
    EXPECT_EQ(FlankValueChecked(999.0L, false), 999.0L);
    EXPECT_EQ(FlankValueChecked(999.05L, false), NotAvailable);

    // 62.5 - 10 lg(1 + 10^-0.16) = 60.216, returned rounded to one decimal.
    EXPECT_NEAR(D(FlankResultR(62.5L, 64.1L)), 60.2, 1e-12);
    // Two missing paths still sum to 999.9 - 10 lg 2.
    EXPECT_NEAR(D(FlankResultR(NotAvailable, NotAvailable)), 996.9, 1e-9);
}

} // namespace
