/*
 * Checks CalcLW, which works in place on one record: it reads layers, mortar types, the situation
 * and the protection flag, and writes masses, required masses and validity flags for SW1, TRW and
 * SW2. The tests start from Defaults(), change some fields, calculate and read the same record
 * back. Results persist between calls, so where a test calculates repeatedly on one record, the
 * order of the calls matters.
 */
#include "calc/CalcLW.h"

#include <gtest/gtest.h>

namespace {

constexpr TCalcSettings kGerman{1, 1};

double D(long double v) { return static_cast<double>(v); }

// The constructions a new element starts with: maker's masonry in normal mortar.
TNumericData_LW Defaults()
{
    TNumericData_LW d;
    // A new record has COMP_TYPE -1, which CalcLW leaves alone; without this line the tests would
    // see no results.
    d.COMP_TYPE = 0;
    d.SW1_L2_D = 0.3L;
    d.SW1_L2_R = 1720.0L;
    d.SW1_L2_DTYP = 11;
    d.SW1_L2_RDKTYP = 14;
    d.TRW_L2_D = 0.24L;
    d.TRW_L2_R = 1720.0L;
    d.TRW_L2_DTYP = 9;
    d.TRW_L2_RDKTYP = 14;
    d.SW2_L2_D = 0.20L;
    d.SW2_L2_R = 1900.0L;
    d.SW2_L2_DTYP = 7;
    d.SW2_L2_RDKTYP = 15;
    return d;
}

TEST(CalcLW, DefaultConstructionsMeetSituationZero)
{
    TNumericData_LW d = Defaults();
    CalcLW(d, kGerman);
    // Mass is thickness times density, here 0.3 × 1720 = 516. The first layers, not set in
    // Defaults(), must add nothing.
    EXPECT_NEAR(D(d.mSW1), 516.0, 1e-9);
    EXPECT_NEAR(D(d.mTRW), 412.8, 1e-9);
    EXPECT_NEAR(D(d.mSW2), 380.0, 1e-9);
    EXPECT_EQ(d.ReqSW1, 490.0L);
    EXPECT_EQ(d.ReqTRW, 380.0L);
    EXPECT_EQ(d.ReqSW2, 0.0L);
    EXPECT_EQ(d.ValidSW1, 1);
    EXPECT_EQ(d.ValidTRW, 1);
    EXPECT_EQ(d.ValidSW2, 1);
}

struct RequirementCase {
    bool noProtection;
    int situation;
    long double sw1, trw, sw2;
};

TEST(CalcLW, RequiredMassesBySituationAndProtection)
{
    const RequirementCase cases[] = {
        {false, 0, 490, 380, 0}, {false, 1, 580, 380, 0}, {false, 2, 490, 380, 380},
        {true, 0, 490, 0, 0},    {true, 1, 490, 0, 0},    {true, 2, 490, 0, 0},
    };
    for (const RequirementCase &c : cases) {
        TNumericData_LW d = Defaults();
        d.CHK_noProtection = c.noProtection;
        d.Lift_Situation = c.situation;
        CalcLW(d, kGerman);
        EXPECT_EQ(d.ReqSW1, c.sw1) << c.noProtection << "/" << c.situation;
        EXPECT_EQ(d.ReqTRW, c.trw) << c.noProtection << "/" << c.situation;
        EXPECT_EQ(d.ReqSW2, c.sw2) << c.noProtection << "/" << c.situation;
    }
}

TEST(CalcLW, EqualityMeetsTheRequirement)
{
    // Situation 2: SW2 of 0.20 m at 1900 kg/m³ is exactly the 380 kg/m² asked for.
    TNumericData_LW d = Defaults();
    d.Lift_Situation = 2;
    CalcLW(d, kGerman);
    EXPECT_GE(d.mSW2, d.ReqSW2);
    EXPECT_EQ(d.mSW2, 380.0L);
    // Situation 1: 516 < 580 fails; the heavier example construction passes.
    d.Lift_Situation = 1;
    CalcLW(d, kGerman);
    EXPECT_LT(d.mSW1, d.ReqSW1);
    d.SW1_L1_D = 0.01L;
    d.SW1_L1_R = 1600.0L;
    d.SW1_L2_D = 0.3L;
    d.SW1_L2_R = 1900.0L;
    // Both layers are summed: 0.01 × 1600 + 0.3 × 1900 = 16 + 570 = 586.
    CalcLW(d, kGerman);
    EXPECT_NEAR(D(d.mSW1), 586.0, 1e-9);
    EXPECT_GE(d.mSW1, d.ReqSW1);
}

TEST(CalcLW, OtherSituationKeepsThePreviousRequirements)
{
    TNumericData_LW d = Defaults();
    d.Lift_Situation = 1;
    CalcLW(d, kGerman);
    // Situation 3 sets no requirements. The 580 shows that the values of situation 1 stay, since
    // falling back to situation 0 would give 490.
    d.Lift_Situation = 3;
    CalcLW(d, kGerman);
    EXPECT_EQ(d.ReqSW1, 580.0L);
    EXPECT_EQ(d.ReqTRW, 380.0L);
    EXPECT_EQ(d.ReqSW2, 0.0L);
}

TEST(CalcLW, MasonryTestedOnlyWhereTheWallCounts)
{
    TNumericData_LW d = Defaults();
    // Maker's masonry with lightweight mortar: not allowed.
    d.SW1_L2_MORTARTYP = d.TRW_L2_MORTARTYP = d.SW2_L2_MORTARTYP = 2;
    struct Case {
        bool noProtection;
        int situation;
        int sw1, trw, sw2;
    } cases[] = {
        {false, 0, 0, 0, 1}, {false, 1, 0, 0, 1}, {false, 2, 0, 0, 0}, {true, 0, 0, 1, 1}, {true, 2, 0, 1, 1},
    };
    // The record is reused, so the flags must be rewritten on each run: ValidTRW goes from 0 in
    // the third row to 1 in the fourth, where no mass is required of TRW.
    for (const Case &c : cases) {
        d.CHK_noProtection = c.noProtection;
        d.Lift_Situation = c.situation;
        CalcLW(d, kGerman);
        EXPECT_EQ(d.ValidSW1, c.sw1) << c.noProtection << "/" << c.situation;
        EXPECT_EQ(d.ValidTRW, c.trw) << c.noProtection << "/" << c.situation;
        EXPECT_EQ(d.ValidSW2, c.sw2) << c.noProtection << "/" << c.situation;
    }
}

TEST(CalcLW, WallWithoutLayersHasNoMassAndStaysValid)
{
    TNumericData_LW d = Defaults();
    d.TRW_L2_D = 0.0L;
    // This mortar would make TRW invalid in situation 0 if the wall had mass.
    d.TRW_L2_MORTARTYP = 2;
    d.TRW_L1_R = 1800.0L; // density without thickness
    CalcLW(d, kGerman);
    EXPECT_EQ(d.mTRW, 0.0L);
    EXPECT_EQ(d.ValidTRW, 1);
}

TEST(CalcLW, UnconvertedRecordIsLeftAlone)
{
    TNumericData_LW fresh;
    EXPECT_EQ(fresh.COMP_TYPE, -1);
    EXPECT_EQ(fresh.chk_GraficON, 1);
    TNumericData_LW d = Defaults();
    d.COMP_TYPE = -1;
    // The presets 12, 34 and 0 differ from the 516, 490 and 1 of a real calculation, so a write
    // would show.
    d.mSW1 = 12.0L;
    d.ReqSW1 = 34.0L;
    d.ValidSW1 = 0;
    CalcLW(d, kGerman);
    EXPECT_EQ(d.mSW1, 12.0L);
    EXPECT_EQ(d.ReqSW1, 34.0L);
    EXPECT_EQ(d.ValidSW1, 0);
}

} // namespace
