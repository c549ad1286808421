/*
 * Exercises CalcHTW, which reads wall, flank and room data from one record and writes its results
 * back into the same record. Values build on each other: leaf masses give RW1, flank masses give
 * K, both feed the storey ratings Rw_EG (lower) and Rw_OG (upper), and from these come DnTw and,
 * under SIA, Did. Many tests take the worked example, change a few fields, run the calculation and
 * read the record again. A missing rating shows as 999.9 or more, a missing DnTw or Did as 0, and
 * several tests check that neither leaks into a later value.
 */
#include "calc/CalcHTW.h"

#include "calc/CalcConstants.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr int kGerman = 1;
// The first member picks the standard, 1 for DIN and 2 for SIA. The first two tests run the same
// record under both: Cv_OG and Did are filled under 2 and stay 0 under 1.
constexpr TCalcSettings kDIN{1, kGerman};
constexpr TCalcSettings kSIA{2, kGerman};

// EXPECT_NEAR works on double, so long double results are narrowed explicitly; EXPECT_EQ compares
// them at full precision.
double D(long double v) { return static_cast<double>(v); }

// Both leaves of own-input walls: plaster d1 x r1 plus masonry d2 x r2.
TNumericData_HTW Leaves(long double d1, long double r1, long double d2, long double r2)
{
    TNumericData_HTW d;
    d.L1_D = d1;
    d.L1_R = r1;
    d.L2_D = d2;
    d.L2_R = r2;
    // House 2 mirrors house 1: layers 1 and 4 are the plaster, 2 and 3 the masonry, so both leaves
    // get the same mass.
    d.L3_D = d2;
    d.L3_R = r2;
    d.L4_D = d1;
    d.L4_R = r1;
    d.L2_WALLTYP = d.L3_WALLTYP = 6;
    d.C = -2.0L;
    d.Ctr = -8.0L;
    d.VHM = 2.0L;
    return d;
}

// The worked example: 15 mm at 1400 plus 175 mm at 1800 per leaf, flanks of house 1
// 300 and 200, basement, situation 0, R'w + C with C = -2, SIA 181.
TNumericData_HTW WorkedExample()
{
    TNumericData_HTW d = Leaves(0.015L, 1400.0L, 0.175L, 1800.0L);
    d.F1H1_M = 300.0L;
    d.F2H1_M = 200.0L;
    d.RESULT_RwC = 1;
    d.V1 = 50.0L;
    d.S1 = 10.0L;
    d.V2 = 250.0L;
    d.S2 = 20.0L;
    return d;
}

TEST(CalcHTW, WorkedExampleUnderSia)
{
    TNumericData_HTW d = WorkedExample();
    CalcHTW(d, kSIA);
    // Per leaf 0.015 x 1400 + 0.175 x 1800 = 21 + 315 = 336, and the two leaves add up to 672.
    EXPECT_NEAR(D(d.MTR1), 336.0, 1e-9);
    EXPECT_NEAR(D(d.MTR2), 336.0, 1e-9);
    EXPECT_NEAR(D(d.mTrGes), 672.0, 1e-9);
    EXPECT_NEAR(D(d.RW1), 61.2, 1e-9);
    // House 1 has flanks with the mean (300 + 200) / 2 = 250. House 2 has none, so its K is 0, and
    // the larger K, rounded to 1.3, is the one used.
    EXPECT_NEAR(D(d.K_H1), 1.3062, 1e-4);
    EXPECT_EQ(d.K_H2, 0.0L);
    EXPECT_NEAR(D(d.K), 1.3, 1e-9);
    EXPECT_NEAR(D(d.MFM), 250.0, 1e-9);
    EXPECT_EQ(d.DRWTROG, 12.0L);
    EXPECT_EQ(d.DRWTREG, 6.0L);
    // Upper storey: 61.2 + 12 - 1.3 - 2 = 69.9. The lower storey does not subtract K: 61.2 + 6 - 2
    // = 65.2.
    EXPECT_NEAR(D(d.Rw_OG), 69.9, 1e-9);
    EXPECT_NEAR(D(d.Rw_EG), 65.2, 1e-9);
    // The gain over Rw depends on volume over area: 50 / 10 = 5 adds 2.0 below, 250 / 20 = 12.5
    // adds 6.0 above.
    EXPECT_NEAR(D(d.DnTw_EG), 67.2, 1e-9);
    EXPECT_NEAR(D(d.DnTw_OG), 75.9, 1e-9);
    // Cv is 0 for the volume of 50 and 2 for 250. Did takes Cv and a further 2 off DnTw: 67.2 - 0
    // - 2 = 65.2 and 75.9 - 2 - 2 = 71.9.
    EXPECT_EQ(d.Cv_EG, 0.0L);
    EXPECT_EQ(d.Cv_OG, 2.0L);
    EXPECT_NEAR(D(d.Did_EG), 65.2, 1e-9);
    EXPECT_NEAR(D(d.Did_OG), 71.9, 1e-9);
    EXPECT_EQ(d.ValidMasonryH1, 1);
    EXPECT_EQ(d.ValidMasonryH2, 1);
}

TEST(CalcHTW, WorkedExampleUnderDinHasNoSiaValues)
{
    TNumericData_HTW d = WorkedExample();
    CalcHTW(d, kDIN);
    EXPECT_NEAR(D(d.Rw_OG), 69.9, 1e-9);
    EXPECT_EQ(d.Cv_OG, 0.0L);
    EXPECT_EQ(d.Did_EG, 0.0L);
    EXPECT_EQ(d.Did_OG, 0.0L);
}

TEST(CalcHTW, NoBasementJointInSituationTwoWithEqualK)
{
    // 10 mm at 1000 plus 240 mm at 1720 per leaf: 422.8 kg/m² each.
    TNumericData_HTW d = Leaves(0.01L, 1000.0L, 0.24L, 1720.0L);
    d.F1H1_M = 400.0L;
    d.F2H1_M = 300.0L;
    d.F1H2_M = 350.0L;
    d.TYP_GROUND = 1;
    d.TYP_INSTAL = 2;
    d.CHK_FUGUE = 1;
    d.V1 = d.V2 = 60.0L;
    d.S1 = d.S2 = 12.0L;
    d.CHK_DIN = 1;
    CalcHTW(d, kDIN);
    EXPECT_NEAR(D(d.mTrGes), 845.6, 1e-9);
    EXPECT_NEAR(D(d.RW1), 64.0, 1e-9);
    // House 1 averages 400 and 300 to 350. House 2 has a single flank of 350, and its unset second
    // flank does not pull the mean down, so both K values match exactly.
    EXPECT_EQ(d.K_H1, d.K_H2);
    EXPECT_NEAR(D(d.K), 1.1, 1e-9);
    EXPECT_NEAR(D(d.MFM), 350.0, 1e-9);
    EXPECT_EQ(d.DRWTROG, 14.0L);
    EXPECT_EQ(d.DRWTREG, 11.0L);
    // RESULT_RwC is not set here, so no spectrum term enters: 64.0 + 14 - 1.1 = 76.9 above and
    // 64.0 + 11 = 75.0 below.
    EXPECT_NEAR(D(d.Rw_OG), 76.9, 1e-9);
    EXPECT_NEAR(D(d.Rw_EG), 75.0, 1e-9);
    EXPECT_NEAR(D(d.DnTw_EG), 77.0, 1e-9);
    EXPECT_NEAR(D(d.DnTw_OG), 78.9, 1e-9);
    EXPECT_EQ(d.Did_EG, 0.0L);
    EXPECT_EQ(d.ReqDIN_EG, 59.0L);
    EXPECT_EQ(d.ReqDIN_OG, 62.0L);
    EXPECT_EQ(d.RecMaker_EG, 67.0L);
    EXPECT_EQ(d.RecMaker_OG, 67.0L);
}

// K follows the ratio of leaf mass to mean flank mass. 400 / 200 and 800 / 400 are both 2, a tie
// that reports house 2's mean; with 500 the second ratio falls to 1.6 and house 1's mean of 200 is
// reported.
TEST(CalcHTW, EqualKTakesTheMeanOfHouseTwo)
{
    TNumericData_HTW d;
    d.CHK_MTR1 = d.CHK_MTR2 = 1;
    d.MTR1 = 400.0L;
    d.MTR2 = 800.0L;
    d.F1H1_M = 200.0L;
    d.F1H2_M = 400.0L;
    CalcHTW(d, kDIN);
    EXPECT_EQ(d.K_H1, d.K_H2);
    EXPECT_EQ(d.MFM, 400.0L);

    d.F1H2_M = 500.0L; // house 1 now has the larger K
    CalcHTW(d, kDIN);
    EXPECT_GT(d.K_H1, d.K_H2);
    EXPECT_EQ(d.MFM, 200.0L);
}

TEST(CalcHTW, NewElementGivesMarkersAndNoDnTw)
{
    TNumericData_HTW d;
    d.L2_WALLTYP = d.L3_WALLTYP = 6;
    d.C = -2.0L;
    d.Ctr = -8.0L;
    d.VHM = 2.0L;
    CalcHTW(d, kDIN);
    EXPECT_EQ(d.MTR1, 0.0L);
    EXPECT_EQ(d.mTrGes, 0.0L);
    EXPECT_NEAR(D(d.RW1), 999.9, 1e-9);
    EXPECT_EQ(d.K, 0.0L);
    // The surcharges are still added to the 999.9 marker: 999.9 + 6 and 999.9 + 12. Code that
    // tests for a missing rating must therefore compare by size, not for equality with 999.9.
    EXPECT_NEAR(D(d.Rw_EG), 1005.9, 1e-9);
    EXPECT_NEAR(D(d.Rw_OG), 1011.9, 1e-9);
    EXPECT_EQ(d.DnTw_EG, 0.0L);
    EXPECT_EQ(d.DnTw_OG, 0.0L);
    EXPECT_EQ(d.ValidMasonryH1, 1);
    for (long double v : {d.ReqDIN_EG, d.ReqDIN_OG, d.RecMaker_EG, d.RecMaker_OG, d.RecUser_EG, d.RecUser_OG})
        EXPECT_NEAR(D(v), 999.9, 1e-9);
}

struct SurchargeCase {
    int ground, situation;
    bool joint;
    long double upper, lower;
};

TEST(CalcHTW, SurchargesByGroundSituationAndJoint)
{
    // Columns are ground, situation, joint, upper and lower surcharge. The joint adds 2 to the
    // upper value in each listed row, but to the lower one only in situation 2, as in 9 to 11.
    const SurchargeCase cases[] = {
        {0, 0, false, 12, 6}, {0, 1, false, 9, 3},  {0, 2, false, 12, 9}, {0, 3, false, 12, 6}, {1, 0, false, 12, 6},
        {1, 2, false, 12, 9}, {1, 3, false, 12, 6}, {0, 0, true, 14, 6},  {0, 1, true, 11, 3},  {0, 2, true, 14, 11},
        {0, 3, true, 14, 6},  {1, 2, true, 14, 11}, {1, 3, true, 14, 6},
    };
    for (const SurchargeCase &c : cases) {
        TNumericData_HTW d = WorkedExample();
        d.TYP_GROUND = c.ground;
        d.TYP_INSTAL = c.situation;
        d.CHK_FUGUE = c.joint;
        CalcHTW(d, kDIN);
        EXPECT_EQ(d.DRWTROG, c.upper) << c.ground << "/" << c.situation << "/" << c.joint;
        EXPECT_EQ(d.DRWTREG, c.lower) << c.ground << "/" << c.situation << "/" << c.joint;
        // Only a building with basement in situation 1 drops the flank correction.
        const bool noK = c.ground == 0 && c.situation == 1;
        EXPECT_NEAR(D(d.K), noK ? 0.0 : 1.3, 1e-9);
    }
}

// The pairs tried are 1/1, -1/-1 and 0/-1. The surcharges already in the record must survive both
// runs: a joint bonus added to the kept 7 would give 9 after the first run and 11 after the
// second.
TEST(CalcHTW, UnlistedCombinationSetsNoSurchargeAndAddsNoBonus)
{
    for (int ground : {1, -1, 0}) {
        const int situation = ground == 1 ? 1 : -1;
        TNumericData_HTW d = WorkedExample();
        d.TYP_GROUND = ground;
        d.TYP_INSTAL = situation;
        d.CHK_FUGUE = 1;
        d.DRWTROG = 7.0L;
        d.DRWTREG = 4.0L;
        CalcHTW(d, kDIN);
        CalcHTW(d, kDIN); // printing runs the calculation twice on one record
        EXPECT_EQ(d.DRWTROG, 7.0L);
        EXPECT_EQ(d.DRWTREG, 4.0L);
        long double upper = 0, lower = 0;
        EXPECT_FALSE(HTWSurcharges(ground, situation, upper, lower));
    }
}

// Typed surcharges do not rescue an unlisted combination. Each case runs on a reused record and on
// a fresh one, because ratings left from an earlier listed run must be cleared and not merely left
// unwritten.
TEST(CalcHTW, UnlistedCombinationHasNoStoreyRatings)
{
    struct Case {
        int ground, situation;
        bool typedSurcharges;
    };
    const Case cases[] = {{1, 1, false}, {1, 1, true}, {0, 4, false}, {-1, 0, false}, {2, 2, true}};
    for (const Case &c : cases) {
        auto unlisted = [&c](TNumericData_HTW &d) {
            d.TYP_GROUND = c.ground;
            d.TYP_INSTAL = c.situation;
            d.CHK_FUGUE = 1;
            d.CHK_DRWTROG = d.CHK_DRWTREG = c.typedSurcharges;
        };
        TNumericData_HTW reused = WorkedExample();
        CalcHTW(reused, kSIA);
        ASSERT_NEAR(D(reused.Rw_EG), 65.2, 1e-9); // the listed run leaves values behind
        ASSERT_GT(reused.Did_OG, 0.0L);
        unlisted(reused);
        CalcHTW(reused, kSIA);
        TNumericData_HTW fresh = WorkedExample();
        unlisted(fresh);
        CalcHTW(fresh, kSIA);
        for (const TNumericData_HTW *d : {&reused, &fresh}) {
            const char *which = d == &reused ? " reused" : " fresh";
            EXPECT_EQ(d->Rw_EG, NotAvailable) << c.ground << "/" << c.situation << which;
            EXPECT_EQ(d->Rw_OG, NotAvailable) << c.ground << "/" << c.situation << which;
            for (long double v : {d->DnTw_EG, d->DnTw_OG, d->Did_EG, d->Did_OG})
                EXPECT_EQ(v, 0.0L) << c.ground << "/" << c.situation << which;
        }
    }
}

TEST(CalcHTW, UserValuesAreKept)
{
    TNumericData_HTW d = WorkedExample();
    d.CHK_RW1 = 1;
    d.RW1 = 61.25L; // rounded all the same
    d.CHK_K = 1;
    d.K = 1.27L; // used as typed
    d.CHK_DRWTROG = 1;
    d.DRWTROG = 10.0L; // the joint bonus leaves it alone
    d.CHK_FUGUE = 1;
    d.CHK_MTR1 = 1;
    d.MTR1 = 500.0L;
    CalcHTW(d, kDIN);
    EXPECT_NEAR(D(d.RW1), 61.3, 1e-9);
    EXPECT_EQ(d.K, 1.27L);
    EXPECT_EQ(d.MFM, 0.0L); // K typed and the mean not: no mean is computed
    EXPECT_EQ(d.DRWTROG, 10.0L);
    EXPECT_EQ(d.DRWTREG, 6.0L);
    EXPECT_EQ(d.MTR1, 500.0L);
    // The typed 500 replaces the layer sum for house 1 only: 500 + 336 = 836.
    EXPECT_NEAR(D(d.mTrGes), 836.0, 1e-9);
    EXPECT_NEAR(D(d.Rw_OG), 68.0, 1e-9); // R(61.3 + 10 - 1.27 - 2)
}

TEST(CalcHTW, TypedMeanFlankMassServesBothHouses)
{
    TNumericData_HTW d = WorkedExample();
    d.CHK_MFM = 1;
    d.MFM = 336.0L;
    CalcHTW(d, kDIN);
    // The typed mean equals the leaf mass of 336, which gives K = 0.6. House 2 gets it too,
    // although it has no flank masses of its own.
    EXPECT_NEAR(D(d.K_H1), 0.6, 1e-9);
    EXPECT_NEAR(D(d.K_H2), 0.6, 1e-9);
    EXPECT_EQ(d.MFM, 336.0L);
}

TEST(CalcHTW, OwnRecommendationAndEvaluationSwitches)
{
    TNumericData_HTW d = WorkedExample();
    d.CHK_DIN = 1;
    d.CHK_RW_USER = 1;
    // 666.0 is the largest value accepted; 666.1 becomes the 999.9 marker, in the result and also
    // in the input field RW_USER_OG.
    d.RW_USER_EG = 666.0L;
    d.RW_USER_OG = 666.1L;
    CalcHTW(d, kDIN);
    EXPECT_EQ(d.RecUser_EG, 666.0L);
    EXPECT_NEAR(D(d.RecUser_OG), 999.9, 1e-9);
    EXPECT_NEAR(D(d.RW_USER_OG), 999.9, 1e-9);

    d.CHK_DIN = 0; // no evaluation at all, whatever CHK_RW_USER says
    CalcHTW(d, kDIN);
    EXPECT_NEAR(D(d.ReqDIN_EG), 999.9, 1e-9);
    EXPECT_NEAR(D(d.RecUser_EG), 999.9, 1e-9);
}

// Both houses get the same forbidden pairing, but house 2 has no thickness and hence no mass, so
// its flag stays 1.
TEST(CalcHTW, MasonryFlagsOnlyForLeavesWithMass)
{
    TNumericData_HTW d = WorkedExample();
    d.L2_WALLTYP = 0;
    d.L2_MORTARTYP = 2; // maker's masonry with lightweight mortar: not allowed
    d.L3_WALLTYP = 0;
    d.L3_MORTARTYP = 2;
    d.L3_D = d.L4_D = 0.0L; // house 2 has no leaf
    CalcHTW(d, kDIN);
    EXPECT_EQ(d.ValidMasonryH1, 0);
    EXPECT_EQ(d.ValidMasonryH2, 1);
}

// Faults mended against the literal rules.
TEST(CalcHTW, UpperStoreyWithoutLeafMassHasNoDnTw)
{
    TNumericData_HTW d;
    d.V1 = 50.0L;
    d.S1 = 10.0L;
    d.V2 = 250.0L;
    d.S2 = 20.0L;
    CalcHTW(d, kSIA);
    EXPECT_GE(d.Rw_OG, 999.9L);
    EXPECT_EQ(d.DnTw_OG, 0.0L);
    EXPECT_EQ(d.DnTw_EG, 0.0L);
}

// A typed surcharge of marker size gives a storey no rating, so nothing is derived from it.
TEST(CalcHTW, StoreyRatingOfMarkerSizeIsNone)
{
    // The sums are about 958 above and 959 below, short of 999.9, yet they must already count as
    // no rating. The loop types one storey's surcharge at a time to show that the other is
    // unaffected.
    for (bool upper : {true, false}) {
        TNumericData_HTW d = WorkedExample();
        (upper ? d.CHK_DRWTROG : d.CHK_DRWTREG) = 1;
        (upper ? d.DRWTROG : d.DRWTREG) = 900.0L;
        CalcHTW(d, kSIA);
        EXPECT_EQ(upper ? d.Rw_OG : d.Rw_EG, NotAvailable) << upper;
        EXPECT_EQ(upper ? d.DnTw_OG : d.DnTw_EG, 0.0L) << upper;
        EXPECT_EQ(upper ? d.Did_OG : d.Did_EG, 0.0L) << upper;
        // The other storey keeps its values.
        EXPECT_LT(upper ? d.Rw_EG : d.Rw_OG, 80.0L) << upper;
        EXPECT_GT(upper ? d.DnTw_EG : d.DnTw_OG, 0.0L) << upper;
    }
}

TEST(CalcHTW, MissingDnTwGivesNoNegativeDid)
{
    TNumericData_HTW d = WorkedExample();
    d.V1 = 0.0L; // lower storey without volume
    d.S2 = 0.0L; // upper storey without area
    CalcHTW(d, kSIA);
    EXPECT_EQ(d.DnTw_EG, 0.0L);
    EXPECT_EQ(d.DnTw_OG, 0.0L);
    // Subtracting Cv and the further 2 from a DnTw of 0 would give -2 and -4, so a missing DnTw
    // has to end the chain at 0.
    EXPECT_EQ(d.Did_EG, 0.0L);
    EXPECT_EQ(d.Did_OG, 0.0L);
    EXPECT_EQ(d.Cv_OG, 2.0L); // the volume correction itself is still known
}

TEST(CalcHTW, EmptySpectrumTermMakesTheRatingUnavailable)
{
    // RESULT_RwC selects the term: 1 takes C, 2 takes Ctr, 0 takes neither. The last part relies
    // on 0, where 61.2 + 6 = 67.2 holds despite the empty C.
    for (int rating : {1, 2}) {
        TNumericData_HTW d = WorkedExample();
        d.RESULT_RwC = rating;
        (rating == 1 ? d.C : d.Ctr) = EmptyDecimalValue; // the number of an empty text
        CalcHTW(d, kSIA);
        EXPECT_NEAR(D(d.Rw_EG), 999.9, 1e-9) << rating;
        EXPECT_NEAR(D(d.Rw_OG), 999.9, 1e-9) << rating;
        EXPECT_EQ(d.DnTw_EG, 0.0L);
        EXPECT_EQ(d.Did_OG, 0.0L);
    }
    TNumericData_HTW d = WorkedExample();
    d.RESULT_RwC = 0;
    d.C = EmptyDecimalValue; // not asked for: no effect
    CalcHTW(d, kDIN);
    EXPECT_NEAR(D(d.Rw_EG), 67.2, 1e-9);
}

// Plain addition would give 999.9 + 6 - 8 = 997.9 for the lower storey, which falls below the
// marker and would pass for a real rating.
TEST(CalcHTW, NegativeTermNeverTurnsAMissingRatingIntoAValue)
{
    TNumericData_HTW d; // no leaf mass
    d.RESULT_RwC = 2;
    d.Ctr = -8.0L;
    d.V1 = 10.0L;
    d.S1 = 40.0L;
    d.V2 = 10.0L;
    d.S2 = 40.0L;
    CalcHTW(d, kDIN);
    EXPECT_GE(d.Rw_EG, 999.9L);
    EXPECT_GE(d.Rw_OG, 999.9L);
    EXPECT_EQ(d.DnTw_EG, 0.0L);
    EXPECT_EQ(d.DnTw_OG, 0.0L);
}

// With masses, volumes and areas all zero, an unguarded logarithm or division would yield infinity
// or NaN.
TEST(CalcHTW, ResultsStayFinite)
{
    TNumericData_HTW d = WorkedExample();
    d.L2_D = d.L3_D = 0.0L;
    d.L1_D = d.L4_D = 0.0L;
    d.F1H1_M = 0.0L;
    d.F2H1_M = 0.0L;
    d.V1 = d.S1 = d.V2 = d.S2 = 0.0L;
    CalcHTW(d, kSIA);
    for (long double v : {d.RW1, d.K, d.K_H1, d.Rw_EG, d.Rw_OG, d.DnTw_EG, d.DnTw_OG, d.Did_EG, d.Did_OG, d.MFM})
        EXPECT_TRUE(std::isfinite(v));
}

} // namespace
