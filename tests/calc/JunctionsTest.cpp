/*
 * Checks the vibration reduction indices of junctions from the single formulas up to the complete
 * selection. The formulas take M, the logarithm of a mass ratio, and are tested unrounded.
 * KijWithLowerBound then lifts an index that is too small for the junction length and flank areas.
 * CalcKijAW picks a formula for the three paths Ff, Fd and Df from the kinds of element, the
 * masses and the situation, and returns indices rounded to one decimal.
 */
#include "calc/Junctions.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

double D(long double v) { return static_cast<double>(v); }

TEST(Junctions, RigidJunctionFormulas)
{
    const long double lg2 = std::log10(2.0L);
    const struct {
        long double M, k13t, k12t, k13x, k12x;
    } cases[] = {
        {0, 5.7L, 4.7L, 8.7L, 5.7L},
        {lg2, 10.047L, 5.2165L, 12.911L, 7.0955L},
        {-lg2, 1.9720L, 5.2165L, 4.0689L, 7.0955L},
        {0.215L, 9.462L, 4.9635L, 11.965L, 6.4119L}, // at 0.215 the linear T branch
    };
    // K12 depends on M² and is the same for lg 2 and -lg 2, while K13 changes with the sign. From
    // 0.215 on K13T is 8.0 + 6.8 M = 9.462; below it, 5.7 + 14.1 M + 5.7 M².
    for (const auto &c : cases) {
        EXPECT_NEAR(D(K13T(c.M)), D(c.k13t), 5e-4) << D(c.M);
        EXPECT_NEAR(D(K12T(c.M)), D(c.k12t), 5e-4) << D(c.M);
        EXPECT_NEAR(D(K13X(c.M)), D(c.k13x), 5e-4) << D(c.M);
        EXPECT_NEAR(D(K12X(c.M)), D(c.k12x), 5e-4) << D(c.M);
    }
    // Just below 0.215 the quadratic branch still holds: the formula jumps there.
    EXPECT_NEAR(D(K13T(0.2149999L)), 8.995, 5e-4);
    EXPECT_NEAR(D(KL(-lg2)), 2.9447, 5e-4);
    EXPECT_NEAR(D(KV(-lg2)), -4.5469, 5e-4);
}

TEST(Junctions, LowerBoundOfAnIndex)
{
    // 10 lg(2.5 (2 / 7.5)) = -1.76 -> -1.8; with 7.5 and 10 m²: -2.3.
    EXPECT_NEAR(D(KijWithLowerBound(-3.0L, 2.5L, 7.5L, 7.5L)), -1.8, 1e-12);
    EXPECT_NEAR(D(KijWithLowerBound(-3.0L, 2.5L, 7.5L, 10.0L)), -2.3, 1e-12);
    // An index above the bound is kept. The -1.8 in the next check also comes back as -1.8,
    // although the unrounded bound is -1.76.
    EXPECT_NEAR(D(KijWithLowerBound(5.2L, 2.5L, 7.5L, 7.5L)), 5.2, 1e-12);
    EXPECT_NEAR(D(KijWithLowerBound(-1.8L, 2.5L, 7.5L, 7.5L)), -1.8, 1e-12);
    // No positive length or area: no bound, and no logarithm of zero.
    EXPECT_EQ(KijWithLowerBound(-7.0L, 0, 7.5L, 7.5L), -7.0L);
    EXPECT_EQ(KijWithLowerBound(-7.0L, 2.5L, 0, 7.5L), -7.0L);
    EXPECT_EQ(KijWithLowerBound(-7.0L, -1, 7.5L, 7.5L), -7.0L);
}

// The fields up to situation follow the argument order of CalcKijAW; the last three are the
// expected indices, with 0 where no formula applies.
struct KijCase {
    const char *what;
    bool wallLight;
    long double mW;
    bool outerLight;
    int c;
    long double mF, mf;
    int situation;
    long double KFf, KFd, KDf;
};

TEST(CalcKijAW, TableOverKindsAndSituations)
{
    // M0 = lg(150 / 300) for the three massive elements 300 / 300 / 150:
    // K12 5.2165, K13 1.972, KL 2.9447, KV -4.5469.
    const KijCase cases[] = {
        {"massive, 0", false, 300, false, 0, 300, 150, 0, 5.2L, 2.0L, 5.2L},
        {"massive, 1", false, 300, false, 0, 300, 150, 1, 0, 0, 2.9L},
        {"massive, 2, equal in line", false, 300, false, 0, 300, 150, 2, 5.0L, 5.2L, 2.2L},
        {"massive, 2", false, 300, false, 0, 250, 150, 2, 2.4L, 5.1L, 5.1L},
        {"massive, 3, equal in line", false, 300, false, 0, 300, 150, 3, 5.2L, 5.0L, 2.2L},
        // M3 = lg(250 / ((300 + 150) / 2)) = 0.0458: K12 4.712, K13 6.358.
        {"massive, 3", false, 300, false, 0, 250, 150, 3, 4.7L, 4.7L, 6.4L},
        {"massive, 4", false, 300, false, 0, 300, 150, 4, 0, 2.9L, 2.9L},
        {"heavier room flank, 0", false, 300, false, 0, 300, 600, 0, 5.2L, 10.0L, 5.2L},
        // Room-side flank without mass: M = lg(300 / 300), K12/K13 stay 0.
        {"no room flank mass, 0", false, 300, false, 0, 300, 0, 0, 0, 0, 0},
        {"no room flank mass, 1", false, 300, false, 0, 300, 0, 1, 0, 0, 2.7L},
        {"room flank light, 0", false, 300, false, 1, 300, 150, 0, 0, -4.5L, 0},
        {"room flank light, 2", false, 300, false, 2, 300, 150, 2, 0, 2.9L, 0},
        {"room flank light, 4", false, 300, false, 3, 300, 150, 4, 0, 2.9L, 2.9L},
        {"outer flank light, 0", false, 300, true, 0, 300, 150, 0, 0, 0, 2.9L},
        {"outer flank light, 3", false, 300, true, 0, 300, 150, 3, 0, 0, -4.5L},
        {"wall light, 0", true, 300, false, 0, 300, 150, 0, 2.9L, 0, 0},
        {"wall light, 2", true, 300, false, 0, 300, 150, 2, -4.5L, 0, 0},
        {"wall light, 4", true, 300, false, 0, 300, 150, 4, 0, 0, 0},
        {"two lightweight", false, 300, true, 1, 300, 150, 0, 0, 0, 0},
        {"negative room kind", false, 300, false, -1, 300, 150, 0, 0, 0, 0},
        {"no wall and room masses", false, 0, false, 0, 300, 0, 1, 0, 0, 0},
        {"unknown situation", false, 300, false, 0, 300, 150, 5, 0, 0, 0},
    };
    // The row "massive, 2" works out as M = lg(150 / ((300 + 250) / 2)) = -0.263. K13 = 5.7 + 14.1
    // M + 5.7 M² gives 2.4 for KFf, and K12 = 4.7 + 5.7 M² gives 5.1 for KFd and KDf.
    for (const KijCase &c : cases) {
        const KIJ_AW_T k = CalcKijAW(c.wallLight, c.mW, c.outerLight, c.c, c.mF, c.mf, c.situation);
        EXPECT_NEAR(D(k.KFf), D(c.KFf), 1e-12) << c.what;
        EXPECT_NEAR(D(k.KFd), D(c.KFd), 1e-12) << c.what;
        EXPECT_NEAR(D(k.KDf), D(c.KDf), 1e-12) << c.what;
    }
}

} // namespace
