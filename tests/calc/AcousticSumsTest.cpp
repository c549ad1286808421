/*
 * Pins down the small formulas that the sound insulation calculations share: energetic sums, room
 * normalisations, volume steps, layer masses and masonry tables. The functions are called with
 * plain numbers and keep no state between the calls, so a table row stands on its own. Much of the
 * checking concerns the edges, where a missing or impossible input has to give the marker
 * NotAvailable or a fixed value instead of an infinity or NaN.
 */
#include "calc/AcousticSums.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(AcousticSums, EnergeticSumOfPaths)
{
    // Direct path and four Fd paths of a separating wall with four T junctions.
    EXPECT_NEAR(EnergeticSum({56.4L, 63.7L, 63.7L, 61.8L, 61.8L}), 53.501L, 0.001L);
    // A single path comes back unchanged, because the logarithm undoes the power.
    EXPECT_NEAR(EnergeticSum({56.4L}), 56.4L, 1e-12L);
    // Two equal paths lose 3 dB; two missing paths stay far beyond every reader's limit.
    EXPECT_NEAR(EnergeticSum({50.0L, 50.0L}), 46.9897L, 1e-4L);
    EXPECT_NEAR(EnergeticSum({999.9L, 999.9L}), 996.8897L, 1e-4L);
    // No path means no energy, and its logarithm would be infinite; the marker takes its place.
    EXPECT_EQ(EnergeticSum(std::span<const long double>{}), NotAvailable);
    // The share of one path, as the facade sums add it up.
    EXPECT_NEAR(TransmittedEnergy(30.0L), 1e-3L, 1e-15L);
    EXPECT_NEAR(-10.0L * std::log10(TransmittedEnergy(56.4L) + TransmittedEnergy(63.7L)), EnergeticSum({56.4L, 63.7L}),
                1e-12L);
}

// Levels add with a positive exponent, so two of 50 dB give 53.01, while two reduction indexes of
// 50 dB give 46.99 in the test above.
TEST(AcousticSums, EnergeticLevelSum)
{
    EXPECT_NEAR(EnergeticLevelSum({50.0L, 50.0L}), 53.0103L, 1e-4L);
    EXPECT_NEAR(EnergeticLevelSum({48.9L}), 48.9L, 1e-12L);
    EXPECT_EQ(EnergeticLevelSum(std::span<const long double>{}), NotAvailable);
}

// DnT,w is Rw + 10 lg(0.32 V / S): 0.32 * 31.2 / 10.4 = 0.96 takes 0.177 dB off 56.4. Dn,w is Rw +
// 10 lg(10 / S) and needs no volume, so a missing volume voids only the first. An Rw of 0 counts
// as missing, like NotAvailable itself.
TEST(AcousticSums, RoomNormalisationsAndTheirGuards)
{
    struct Case {
        long double rw, volume, area, dntw, dnw;
    };
    const Case cases[] = {
        {56.4L, 31.2L, 10.4L, 56.2227L, 56.2297L},         {54.8L, 250.0L, 10.4L, 63.6606L, 54.6297L},
        {50.7L, 31.2L, 10.4L, 50.5227L, 50.5297L},         {56.4L, 0.0L, 10.4L, NotAvailable, 56.2297L}, // no volume
        {56.4L, 31.2L, 0.0L, NotAvailable, NotAvailable},                                                // no area
        {56.4L, -5.0L, -1.0L, NotAvailable, NotAvailable}, {NotAvailable, 31.2L, 10.4L, NotAvailable, NotAvailable},
        {0.0L, 31.2L, 10.4L, NotAvailable, NotAvailable},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "R " << static_cast<double>(c.rw) << " V " << static_cast<double>(c.volume)
                                        << " S " << static_cast<double>(c.area));
        EXPECT_NEAR(DnTwFromRw(c.rw, c.volume, c.area), c.dntw, 1e-4L);
        EXPECT_NEAR(DnwFromRw(c.rw, c.area), c.dnw, 1e-4L);
    }
    EXPECT_EQ(SafeLg10(0.0L), NotAvailable);
    EXPECT_EQ(SafeLg10(-3.0L), NotAvailable);
    // NaN fails every comparison, so a guard has to be written in a way that catches it as well.
    EXPECT_EQ(SafeLg10(std::numeric_limits<long double>::quiet_NaN()), NotAvailable);
    EXPECT_NEAR(SafeLg10(1000.0L), 3.0L, 1e-15L);
}

// A bound belongs to the step above it: 199.9 still gives 0 and 200 gives 2.
TEST(AcousticSums, SiaCvStepsAreInclusiveFromBelow)
{
    const std::pair<long double, long double> cases[] = {
        {0.0L, 0.0L},   {31.2L, 0.0L},  {199.9L, 0.0L}, {200.0L, 2.0L}, {250.0L, 2.0L}, {299.99L, 2.0L},
        {300.0L, 3.0L}, {499.9L, 3.0L}, {500.0L, 4.0L}, {799.9L, 4.0L}, {800.0L, 5.0L}, {5000.0L, 5.0L}};
    for (auto [v, cv] : cases)
        EXPECT_EQ(SiaCv(v), cv) << static_cast<double>(v);
}

// The three thicknesses come first and then the three densities, paired by position.
TEST(AcousticSums, Dot3IsTheLayerMass)
{
    EXPECT_NEAR(Dot3(0.175L, 0.0L, 0.0L, 2000.0L, 0.0L, 0.0L), 350.0L, 1e-12L);
    EXPECT_NEAR(Dot3(0.015L, 0.175L, 0.01L, 1400.0L, 1800.0L, 1000.0L), 21.0L + 315.0L + 10.0L, 1e-12L);
}

// An index outside the table counts as a density class value of zero, which is not index 0: for
// mortar 0 it leaves only the constant 100, while index 0 gives 415. For mortar 1 the constant is
// -25, so the result can be negative.
TEST(AcousticSums, WallDensityFromRDK)
{
    struct Case {
        int mortar, idx;
        long double density;
    };
    const Case cases[] = {
        {0, 0, 415.0L},  {0, 12, 1360.0L}, {0, 18, 2440.0L}, {1, 9, 875.0L},
        {1, 10, 950.0L}, {1, 11, 1100.0L}, {1, 0, 325.0L},   {2, 18, 2390.0L},
        {2, 3, 500.0L},  {0, 19, 100.0L},  {0, -1, 100.0L},  {1, -1, -25.0L}, // other index: class 0
        {3, 5, 0.0L},    {-1, 5, 0.0L},                                       // other mortar: 0
    };
    for (const Case &c : cases)
        EXPECT_NEAR(WallDensityFromRDK(c.mortar, c.idx), c.density, 1e-9L) << c.mortar << "/" << c.idx;
}

// With type 0 and wall 0 the mortar, density class and thickness indexes must fit together. With
// mortar 1, class 14 accepts thickness 12 but not 2, and class 15 accepts 11 but not 12. Any other
// type or wall in the table passes, even with indexes such as 9.
TEST(AcousticSums, MasonryCombinationOnlyRestrictsWallType0)
{
    struct Case {
        int type, wall, mortar, rdk, d, language;
        long double valid;
    };
    const Case cases[] = {
        {0, 0, 1, 12, 3, 1, 1},  {0, 0, 1, 14, 12, 1, 1}, {0, 0, 1, 14, 2, 1, 0},
        {0, 0, 1, 15, 11, 1, 1}, {0, 0, 1, 15, 12, 1, 0}, {0, 0, 1, 16, 3, 1, 0},
        {0, 0, 0, 11, 2, 1, 1},  {0, 0, 0, 11, 3, 1, 0},  {0, 0, 0, 12, 2, 1, 1},
        {0, 0, 0, 13, 2, 1, 0},  {0, 0, 0, 13, 12, 1, 1}, {0, 0, 0, 10, 3, 1, 0},
        {0, 0, 0, 14, 0, 1, 1},  {0, 0, 0, 18, 40, 1, 1}, {0, 0, 0, 19, 3, 1, 0},
        {0, 0, 2, 14, 3, 1, 0},                                                    // no other mortar
        {0, 0, 0, 16, 17, 1, 0}, {0, 0, 0, 16, 19, 0, 0}, {0, 0, 0, 16, 18, 2, 1}, // 17..19 by language
        {0, 0, 0, 16, 20, 1, 1}, {1, 0, 9, 9, 9, 1, 1},   {0, 1, 9, 9, 9, 1, 1},
        {0, 6, 0, 10, 3, 0, 1}, // unrestricted
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsValidMasonryCombination(c.type, c.wall, c.mortar, c.rdk, c.d, c.language), c.valid)
            << c.type << " " << c.wall << " " << c.mortar << " " << c.rdk << " " << c.d << " " << c.language;
}
