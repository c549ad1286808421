#include "calc/Linings.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

double D(long double v) { return static_cast<double>(v); }

struct TableCase {
    long double rw;
    long double f0;
    int mode;
    long double dR;
};

TEST(LiningImprovementDRw, TableOfResonanceBands)
{
    const long double lg30 = std::log10(30.0L);
    const TableCase cases[] = {
        {50, 0, 0, 0},
        {50, 10, 0, 0},                      // f0 <= 10: nothing
        {50, 20, 0, 74.4L - 20 * lg30 - 25}, // below 30 Hz the 30 Hz value
        {50, 65.06L, 0, 74.4L - 20 * std::log10(65.06L) - 25},
        {70, 100, 0, 0}, // never below 0 in the spring range
        {50, 160, 0, 74.4L - 20 * std::log10(160.0L) - 25},
        {50, 160.5L, 0, -1},
        {50, 200, 0, -1},
        {50, 250, 0, -3},
        {50, 315, 0, -5},
        {50, 400, 0, -7},
        {50, 500, 0, -9},
        {50, 1600, 0, -10},
        {50, 5000, 0, -5},
        {50, 5001, 0, 0},
    };
    for (const TableCase &c : cases)
        EXPECT_NEAR(D(LiningImprovementDRw(c.rw, c.f0, c.mode)), D(c.dR), 1e-9) << "f0 " << D(c.f0);
}

TEST(LiningImprovementDRw, SpectrumModesAddTheLowFrequencyTerm)
{
    // min(10 lg²(f0/250) - 3, 0): at 100 Hz 10 * 0.1584 - 3 = -1.416.
    const long double lg = std::log10(100.0L / 250);
    const long double base = LiningImprovementDRw(50, 100, 0);
    EXPECT_NEAR(D(LiningImprovementDRw(50, 100, 1)), D(base + 10 * lg * lg - 3), 1e-9);
    EXPECT_NEAR(D(LiningImprovementDRw(50, 100, 2)), D(base + 10 * lg * lg - 3), 1e-9);
    // Far from 250 Hz the term turns positive and is dropped.
    EXPECT_NEAR(D(LiningImprovementDRw(50, 40, 1)), D(LiningImprovementDRw(50, 40, 0)), 1e-9);
    EXPECT_EQ(LiningImprovementDRw(50, 0, 1), 0);
}

TEST(CombineLiningImprovements, LargerPlusHalfTheSmaller)
{
    EXPECT_NEAR(D(CombineLiningImprovementsAW(1, 1, 3.0L, 5.0L)), 6.5, 1e-12);
    EXPECT_NEAR(D(CombineLiningImprovementsAW(1, 1, 5.0L, 3.0L)), 6.5, 1e-12);
    EXPECT_NEAR(D(CombineLiningImprovementsAW(1, 1, 4.0L, 4.0L)), 6.0, 1e-12);
    EXPECT_NEAR(D(CombineLiningImprovementsAW(1, 1, -2.0L, 3.0L)), 2.0, 1e-12);
    EXPECT_NEAR(D(CombineLiningImprovementsAW(0, 1, 7.0L, 2.27L)), 2.3, 1e-12);
    EXPECT_NEAR(D(CombineLiningImprovementsAW(1, 0, 2.25L, 9.0L)), 2.3, 1e-12);
    EXPECT_NEAR(D(CombineLiningImprovementsAW(1, 0, -2.25L, 9.0L)), -2.3, 1e-12);
    EXPECT_EQ(CombineLiningImprovementsAW(2, 0, 7.0L, 9.0L), 0); // only 1 counts
    EXPECT_EQ(CombineLiningImprovementsAW(0, 0, 7.0L, 9.0L), 0);
}

TEST(CalcLiningImprovementAW, ResonanceFrequencyAndTableImprovement)
{
    // Type 0: shell distance 0.05 m.
    const VS_RESULT_T a = CalcLiningImprovementAW(false, 0, 0.05L, 300, 10, 0, false, 0, 50, 0);
    EXPECT_NEAR(D(a.f0), 65.06, 0.005);
    EXPECT_NEAR(D(a.DRLining), 13.1, 1e-12);
    EXPECT_EQ(a.Rw0, 50);
    EXPECT_EQ(a.DRwEtics, 0);
    // Type 1 with s' 10: f0 162.6 Hz, first band above the spring range.
    const VS_RESULT_T b = CalcLiningImprovementAW(true, 1, 10, 300, 10, 0, false, 0, 50, 0);
    EXPECT_NEAR(D(b.f0), 162.6, 0.05);
    EXPECT_EQ(b.DRLining, -1);
    EXPECT_EQ(b.DRwEtics, 0); // not an ETICS type: the outer lining improves nothing
}

TEST(CalcLiningImprovementAW, EticsModelRw)
{
    const VS_RESULT_T v = CalcLiningImprovementAW(true, 4, 10, 300, 10, 40, false, 25, 53, 0);
    EXPECT_NEAR(D(v.f0), 160, 1e-9);
    EXPECT_NEAR(D(v.DRwStandard), 3.2, 1e-12); // 3.2496, middle band
    EXPECT_NEAR(D(v.KAdhesive), -0.02, 1e-9);
    EXPECT_NEAR(D(v.KWall), 0, 1e-9);
    EXPECT_NEAR(D(v.KLayer), 1.05, 1e-9);
    EXPECT_EQ(v.KDowel, 0);
    EXPECT_NEAR(D(v.DRwEtics), 2.2, 1e-12); // from the unrounded ΔRw,S
    EXPECT_NEAR(D(v.DRLining), 3.8, 1e-12); // 160 Hz is still in the spring range
}

TEST(CalcLiningImprovementAW, EticsModelWithSpectrumTermsAndDowels)
{
    // Rw + Ctr: -39 lg 160 + 87.7 = 1.74; t = 1.35 lg 160 - 3.5 < 0 so K_T = 0.
    const VS_RESULT_T a = CalcLiningImprovementAW(true, 4, 10, 300, 10, 40, false, 25, 60, 2);
    EXPECT_NEAR(D(a.DRwStandard), 1.7, 1e-12);
    EXPECT_NEAR(D(a.KAdhesive), 0, 1e-9);
    EXPECT_EQ(a.KWall, 0);
    EXPECT_EQ(a.KLayer, 0);
    EXPECT_NEAR(D(a.DRwEtics), 1.7, 1e-12);

    // Dowels: subtracted for Rw, added for Rw + C (0.62 ΔRw,S - 1.3).
    const VS_RESULT_T r0 = CalcLiningImprovementAW(true, 6, 10, 300, 10, 40, true, 25, 53, 0);
    const long double s0 = -26.7L * std::log10(160.0L) + 62.0L;
    EXPECT_NEAR(D(r0.KDowel), D(0.34L * s0 + 0.4L), 1e-9);
    EXPECT_EQ(r0.KLayer, 0); // type 6 has no insulation-layer correction
    EXPECT_NEAR(D(r0.DRwEtics), std::round(D(s0 - r0.KDowel + 0.02L) * 10) / 10, 1e-12);

    const VS_RESULT_T r1 = CalcLiningImprovementAW(true, 6, 10, 300, 10, 40, true, 25, 53, 1);
    const long double s1 = -33 * std::log10(160.0L) + 74;
    EXPECT_NEAR(D(r1.KDowel), D(0.62L * s1 - 1.3L), 1e-9);
    EXPECT_NEAR(D(r1.DRwEtics), std::round(D(s1 + r1.KDowel + 0.0L) * 10) / 10, 1e-12);
}

TEST(CalcLiningImprovementAW, BandEdgesAndFloorOfTheSpectrumLines)
{
    // m2 chosen so that f0 is exactly 125 and 250 Hz: both fall into the upper band.
    const long double m125 = 10 * (160.0L / 125) * (160.0L / 125);
    const VS_RESULT_T a = CalcLiningImprovementAW(true, 5, 10, 300, m125, 40, false, 0, 53, 0);
    EXPECT_NEAR(D(a.f0), 125, 1e-9);
    EXPECT_NEAR(D(a.DRwStandard), std::round(D(-36.5L * std::log10(125.0L) + 83.7L) * 10) / 10, 1e-12);
    const long double m250 = 10 * (160.0L / 250) * (160.0L / 250);
    const VS_RESULT_T b = CalcLiningImprovementAW(true, 5, 10, 300, m250, 40, false, 0, 53, 0);
    EXPECT_NEAR(D(b.DRwStandard), std::round(D(5.4L * std::log10(250.0L) - 16.7L) * 10) / 10, 1e-12);
    // A stiff system at high f0: the Rw + C line stops at -4.
    const VS_RESULT_T c = CalcLiningImprovementAW(true, 4, 1000, 300, 10, 40, false, 0, 53, 1);
    EXPECT_NEAR(D(c.DRwStandard), -4, 1e-12);
    // The supporting-wall correction in Rw + C is limited to +7.
    const VS_RESULT_T d = CalcLiningImprovementAW(true, 4, 1000, 300, 10, 40, false, 0, 80, 1);
    EXPECT_NEAR(D(d.KWall), 7, 1e-12);
}

TEST(CalcLiningImprovementAW, MissingInputsAndRoomSideEticsGiveNothing)
{
    const struct {
        bool outer;
        int type;
        long double s, m1, m2;
    } cases[] = {
        {false, 4, 10, 300, 10},                         // ETICS on the room side
        {false, 6, 10, 300, 10}, {true, 7, 10, 300, 10}, // heavy facing: handled by the caller
        {true, -1, 10, 300, 10}, {true, 1, 0, 300, 10},      {true, 1, 10, 0, 10},
        {true, 4, 10, 300, 0},   {true, 0, -0.05L, 300, 10},
    };
    for (const auto &c : cases) {
        const VS_RESULT_T v = CalcLiningImprovementAW(c.outer, c.type, c.s, c.m1, c.m2, 40, true, 25, 50, 1);
        EXPECT_EQ(v.f0, 0) << "type " << c.type;
        EXPECT_EQ(v.Rw0, 50);
        EXPECT_EQ(v.KWall + v.KDowel + v.KAdhesive + v.KLayer, 0);
        EXPECT_EQ(v.DRwStandard + v.DRwEtics + v.DRLining, 0);
        EXPECT_TRUE(std::isfinite(D(v.f0)));
    }
}

TEST(CalcLiningImprovementRaum, FloatingScreedsAndWallLinings)
{
    // Screed type 2, m' 70, s' 20 on a 400 kg/m² floor of Rw 58.2.
    const LINING_RAUM_T a = CalcLiningImprovementRaum(2, 20, 400, 70, 58.2L, 0);
    EXPECT_NEAR(D(a.f0), 92.71, 0.005);
    EXPECT_NEAR(D(a.DLw), 26.31, 0.005);
    EXPECT_NEAR(D(a.DRw), 6.0, 1e-12);
    // Type 2 with m' 100, s' 20: 26 - 14.2 lg 20 + 20.8 = 28.3; type 3 by its own line.
    const LINING_RAUM_T b = CalcLiningImprovementRaum(2, 20, 400, 100, 58.2L, 0);
    EXPECT_NEAR(D(b.DLw), 28.325, 0.0005);
    const LINING_RAUM_T b3 = CalcLiningImprovementRaum(3, 20, 400, 100, 58.2L, 0);
    EXPECT_NEAR(D(b3.DLw), -26.45 * std::log10(20.0) + 69.8, 1e-9);
    // Type 0 lining on a 350 kg/m² wall: shell distance 0.05 m, ΔRw 10.0.
    const LINING_RAUM_T c = CalcLiningImprovementRaum(0, 0.05L, 350, 10, 56.4L, 0);
    EXPECT_NEAR(D(c.f0), 64.91, 0.005);
    EXPECT_EQ(c.DLw, 0); // walls have no impact improvement
    EXPECT_NEAR(D(c.DRw), 10.0, 1e-12);
    // Missing inputs: nothing, and no logarithm of zero.
    const LINING_RAUM_T d = CalcLiningImprovementRaum(2, 0, 400, 70, 58.2L, 1);
    EXPECT_EQ(d.f0, 0);
    EXPECT_EQ(d.DLw, 0);
    EXPECT_EQ(d.DRw, 0);
}

} // namespace
