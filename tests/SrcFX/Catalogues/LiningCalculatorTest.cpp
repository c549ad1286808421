/*
 * Checks the step from typed text to a finished view: CalcLiningView takes the strings of a lining
 * form and returns adjusted inputs, results, flags for what to show and keys of messages. The
 * tests fill a LiningCalcInput, call it and compare the numbers with formulas written out here or
 * with the rounded text. Bad input comes back as Computed being false, a warning key or a replaced
 * type, so a caller has to look at these before using the results.
 */
#include "SrcFX/Catalogues/LiningCalculator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Supplies a usable M1 and Rw for the Raum caller, so a test names only the values it is about.
LiningCalcInput Raum(int type, const char *s, const char *m, const char *m1 = "400", const char *rw = "55")
{
    LiningCalcInput in;
    in.Caller = LiningCaller::Raum;
    in.Type = type;
    in.S = s, in.M = m, in.M1 = m1, in.Rw0 = rw;
    return in;
}

TEST(LiningCalculator, CavityLiningResonanceAndWarnings)
{
    LiningCalcView v = CalcLiningView(Raum(0, "0.05", "10"));
    ASSERT_TRUE(v.Computed);
    // 160 * sqrt(1.6 * 0.1025) is about 64.8 Hz, shown as 65.
    EXPECT_NEAR(static_cast<double>(v.F0), 160 * std::sqrt(0.08 / 0.05 * (1.0 / 400 + 1.0 / 10)), 1e-9);
    EXPECT_EQ(FormatHz(v.F0), "65");
    EXPECT_EQ(v.WarningKey, nullptr);
    EXPECT_STREQ(v.SUnitKey, "UNIT_[m]");
    EXPECT_EQ(v.Sketch, 0);

    // Too large a value only warns, and F0 is still calculated. An empty one counts as 0, gives
    // the same warning and leaves F0 at 0, since the formula would divide by it.
    v = CalcLiningView(Raum(0, "1.5", "10"));
    EXPECT_STREQ(v.WarningKey, "VSS_Check_s");
    EXPECT_GT(v.F0, 0);
    v = CalcLiningView(Raum(0, "", "10"));
    EXPECT_EQ(v.S, "0");
    EXPECT_STREQ(v.WarningKey, "VSS_Check_s");
    EXPECT_EQ(v.F0, 0);
    v = CalcLiningView(Raum(1, "0.5", "10"));
    EXPECT_STREQ(v.WarningKey, "VSS_Check_sdyn");
    v = CalcLiningView(Raum(1, "10", "0"));
    EXPECT_STREQ(v.WarningKey, "VSS_noM");
}

TEST(LiningCalculator, FloatingScreedImpactImprovementOnlyOnTheFirstLiningOfAFloor)
{
    LiningCalcInput in = Raum(2, "20", "100", "442");
    in.FloorFirstLining = true;
    LiningCalcView v = CalcLiningView(in);
    EXPECT_TRUE(v.ShowDLw);
    EXPECT_STREQ(v.M2CaptionKey, "VSS_m3");
    // The 2 is log10 of the mass 100: 26 - 18.47 + 20.8 = 28.33, shown as 28.3. The base mass 442
    // does not enter.
    EXPECT_NEAR(static_cast<double>(v.DLw), 13 * 2 - 14.2 * std::log10(20.0) + 20.8, 1e-9);
    EXPECT_EQ(FormatDb(v.DLw), "28.3");
    // The flag and the Raum caller are both needed: dropping either one hides the value.
    in.FloorFirstLining = false;
    EXPECT_FALSE(CalcLiningView(in).ShowDLw);
    in.Caller = LiningCaller::AWRoomSide;
    in.FloorFirstLining = true;
    EXPECT_FALSE(CalcLiningView(in).ShowDLw);
}

TEST(LiningCalculator, KeAddsToTheBaseRwOfTheSeparatingElement)
{
    LiningCalcInput in = Raum(0, "0.05", "10", "400", "50");
    in.KE = "2.5";
    EXPECT_EQ(FormatDb(CalcLiningView(in).Rw0), "52.5");
    // A KE that is no number stops the calculation; it does not count as 0.
    in.KE = "x";
    EXPECT_FALSE(CalcLiningView(in).Computed);
}

struct RefusalCase {
    LiningCaller caller;
    bool changed;
    int type, expected;
    // Null when no message is due, whether the type was kept or silently replaced.
    const char *key;
};

TEST(LiningCalculator, TypesTheTargetGridDoesNotTakeAreReplaced)
{
    // A type the user has just chosen is refused with a message: 4 falls back to 0 for Raum, 2 to
    // 4 for AWOuter. Without a change there is no message: Raum keeps a 5, while -1 becomes 0 and
    // AWOuter turns 0 into 4.
    const RefusalCase cases[] = {
        {LiningCaller::Raum, true, 4, 0, "MSGBOX_NoValid_VSS_TypA"},
        {LiningCaller::Raum, false, 5, 5, nullptr},
        {LiningCaller::AWRoomSide, true, 8, 0, "MSGBOX_NoValid_VSS_TypA"},
        {LiningCaller::AWOuter, true, 2, 4, "MSGBOX_NoValid_VSS_TypB"},
        {LiningCaller::AWOuter, false, 0, 4, nullptr},
        {LiningCaller::AWOuter, true, 6, 6, nullptr},
        {LiningCaller::Raum, false, -1, 0, nullptr},
    };
    for (const auto &c : cases) {
        LiningCalcInput in = Raum(c.type, "10", "12");
        in.Caller = c.caller;
        in.TypeChanged = c.changed;
        const LiningCalcView v = CalcLiningView(in);
        EXPECT_EQ(v.Type, c.expected) << c.type;
        if (c.key)
            EXPECT_STREQ(v.RefusalKey, c.key) << c.type;
        else
            EXPECT_EQ(v.RefusalKey, nullptr) << c.type;
    }
}

TEST(LiningCalculator, ExternalSystemFollowsTheEticsModel)
{
    LiningCalcInput in;
    in.Caller = LiningCaller::AWOuter;
    in.Type = 4;
    in.S = "15", in.M = "12", in.F = "250", in.R = "600", in.Dowels = true;
    in.M1 = "257.4", in.Rw0 = "52.3";
    // F and R above their limits come back cut down, 250 to 100 and 600 to 500.
    LiningCalcView v = CalcLiningView(in);
    EXPECT_EQ(v.F, "100");
    EXPECT_EQ(v.R, "500");
    EXPECT_TRUE(v.ShowSystem && v.ShowR);

    in.F = "40", in.R = "10";
    v = CalcLiningView(in);
    // Traced: f0 is about 178.9 Hz and drws 1.48; with kd 0.90, kk -0.02, kt -0.31 and ks 2.7 the
    // system ends at -1.79, shown as -1.8, so this one lowers the wall's Rw.
    const double f0 = 160 * std::sqrt(15.0 / 12.0), lg = std::log10(f0);
    const double drws = -36.5 * lg + 83.7; // 125 Hz <= f0 < 250 Hz
    const double kd = 0.34 * drws + 0.4, kk = 0.052 * 40 - 2.1;
    const double kt = (3.6 - 1.4 * lg) * (52.3 - 53), ks = 3.8 - 0.11 * 10;
    EXPECT_NEAR(static_cast<double>(v.F0), f0, 1e-9);
    EXPECT_NEAR(static_cast<double>(v.KD), kd, 1e-9);
    EXPECT_NEAR(static_cast<double>(v.KT), kt, 1e-9);
    EXPECT_EQ(FormatDb(v.DRwS), FormatDb(drws));
    EXPECT_EQ(FormatDb(v.DRwSystem), FormatDb(drws - kd - kk - kt - ks));
    EXPECT_EQ(FormatDb(v.Rw0), "52.3");

    in.Mode = 1;
    in.Type = 6;
    EXPECT_FALSE(CalcLiningView(in).ShowR);
}

TEST(LiningCalculator, FacingMasonryOutsideHasNoImprovement)
{
    LiningCalcInput in;
    in.Caller = LiningCaller::AWOuter;
    in.Type = 7;
    // For this type an S of 0 is no fault: there is no warning, and F0 and the improvement are
    // simply 0.
    in.S = "0", in.M = "210", in.M1 = "442", in.Rw0 = "59.5";
    LiningCalcView v = CalcLiningView(in);
    EXPECT_TRUE(v.ShowFacing);
    EXPECT_FALSE(v.ShowSystem);
    EXPECT_EQ(v.WarningKey, nullptr);
    EXPECT_EQ(v.F0, 0);
    EXPECT_EQ(FormatDb(v.DRwSystem), "0.0");
    EXPECT_FALSE(v.ShowFacingCCtrRemark);
    EXPECT_STREQ(v.RemarkKey, "VSS_rem2");
    in.Mode = 2;
    EXPECT_TRUE(CalcLiningView(in).ShowFacingCCtrRemark);
}

TEST(LiningCalculator, TextThatIsNoNumberComputesNothing)
{
    for (const char *bad : {".", "1.2.3", "-"}) {
        const LiningCalcView v = CalcLiningView(Raum(0, bad, "10"));
        EXPECT_FALSE(v.Computed) << bad;
        EXPECT_STREQ(v.WarningKey, "Invalid input format") << bad;
    }
    // An empty M1 also prevents the calculation, unlike an empty S, which is read as 0.
    EXPECT_FALSE(CalcLiningView(Raum(0, "0.05", "10", "", "55")).Computed);
}

} // namespace
