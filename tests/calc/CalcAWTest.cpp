/*
 * Checks the calculation of a facade and its flanks, from the layers of the wall to the value
 * compared with the requirement. CalcAW works in place on one TNumericData_AW: it reads the input
 * fields and writes the results beside them, so several tests run it again on the same data to
 * show that nothing old survives. The chain runs from masses to Rw, junctions and paths, then to
 * the opaque parts, the elements and the totals. Intermediate values are rounded to one decimal on
 * the way, and the expected numbers depend on it. The last tests call the closing step
 * CalcAWFacadeTotals alone, on prepared values.
 */
#include "calc/CalcAW.h"

#include <cmath>
#include <gtest/gtest.h>

#include "calc/AcousticSums.h"
#include "calc/MassLaw.h"

namespace {

using Wall = AW_NUMDATA_TRENNBAUTEIL_T;

// EXPECT_NEAR compares doubles, while the results are long double.
double D(long double v) { return static_cast<double>(v); }

// The reset clears the second and third layer, so that the mass is d * rho alone: 0.175 * 2000 =
// 350 kg/m².
void OneLayer(AW_LAYERS_T &l, long double d, long double rho, int wallType = 0)
{
    l = AW_LAYERS_T{};
    l.L1_D = d;
    l.L1_R = rho;
    l.WALLTYP = wallType;
    l.RDKTYP = -1;
}

// Room 4 x 3 x 2.6 m, wall 0.175 m x 2000 kg/m³, flank 1 in situation 0 with a
// 207 kg/m² room-side wall; flanks 2 to 4 switched off.
TNumericData_AW CaseA()
{
    TNumericData_AW d;
    d.R_L = 4;
    d.R_W = 3;
    d.R_H = 2.6L;
    d.R_VOLUME = 31.2L;
    d.RESULT_VHM = 2;
    d.RESULT_La = 65;
    d.RESULT_TROOM = 1;
    AW_NUMDATA_TRENNBAUTEIL_T &w = d.Wall;
    w.AW_AREA = 10.4L;
    w.AW_C = -1.6L;
    w.AW_Ctr = -4.6L;
    OneLayer(w.Layers, 0.175L, 2000);
    const long double areas[4] = {10.4L, 12, 7.8L, 12};
    const long double lengths[4] = {2.6L, 4, 2.6L, 4};
    for (int i = 0; i < 4; ++i) {
        AW_NUMDATA_FLANKE_T &fl = d.Flank[i];
        // CHK is an off switch on a flank: 0 keeps it in the calculation and 1 takes it out. On
        // other fields a set CHK marks a typed value.
        fl.CHK = i == 0 ? 0 : 1;
        fl.La = 65;
        fl.F.AREA = areas[i];
        // The room side of flank 1 is 3 * 2.6 = 7.8 m², smaller than the 10.4 m² of its outer
        // side.
        fl.f.AREA = i == 0 ? 7.8L : areas[i];
        fl.L = lengths[i];
        fl.F.C = fl.f.C = -1.6L;
        fl.F.Ctr = fl.f.Ctr = -4.6L;
    }
    OneLayer(d.Flank[0].F.Layers, 0.175L, 2000);
    OneLayer(d.Flank[0].f.Layers, 0.115L, 1800);
    return d;
}

// C is -1 and Ctr is -4, so a window of Rw 40 counts as 36 when RESULT_RwC is 2.
AW_NUMDATA_AREA_T Window(long double h, long double l, long double rw, int pos = AW_EXTERNAL)
{
    AW_NUMDATA_AREA_T a;
    a.H = h;
    a.L = l;
    a.Rw = rw;
    a.C = -1;
    a.Ctr = -4;
    a.Pos = pos;
    return a;
}

// The norm is the first setting. With 2 the SIA values Cv, DeD and DeTot are formed; with 1 they
// stay 0.
void Calc(TNumericData_AW &d, int calcNorm) { CalcAW(d, TCalcSettings{calcNorm, 0}); }

void Calc(TNumericData_AW &d) { Calc(d, 1); }

TEST(CalcAW, ConstructionValuesOfTheWall)
{
    TNumericData_AW d = CaseA();
    Calc(d);
    EXPECT_NEAR(D(d.Wall.AW_M), 350, 1e-9);
    EXPECT_NEAR(D(d.Wall.AW_R), 56.4, 1e-12);
    EXPECT_NEAR(D(d.Wall.AW_RDd), 56.4, 1e-12);
    EXPECT_EQ(d.Wall.AW_OutOfMassRange, 0);

    // Mode 2 adds Ctr to the direct value, 56.4 - 4.6 = 51.8. Mode 1 adds C, and mode 0 uses Rw
    // alone.
    d.RESULT_RwC = 2;
    Calc(d);
    EXPECT_NEAR(D(d.Wall.AW_RDd), 51.8, 1e-12);

    TNumericData_AW typed = CaseA();
    // With the check item set the typed mass replaces the one from the layers, and Rw follows it:
    // 400 kg/m² gives 58.2 instead of 56.4.
    typed.Wall.AW_CHK_M = 1;
    typed.Wall.AW_M = 400;
    Calc(typed);
    EXPECT_EQ(typed.Wall.AW_M, 400);
    EXPECT_NEAR(D(typed.Wall.AW_R), 58.2, 1e-12);

    TNumericData_AW light = CaseA();
    // A lightweight wall has no mass law: its typed Rw is rounded to one decimal, the mass becomes
    // 0, and the spectrum terms are taken from AW_C_LW and AW_CTR.
    light.Wall.AW_TYPE = 1;
    light.Wall.AW_Rw = 45.04L;
    light.Wall.AW_C_LW = -2.1L;
    light.Wall.AW_CTR = -6.3L;
    Calc(light);
    EXPECT_EQ(light.Wall.AW_M, 0);
    EXPECT_NEAR(D(light.Wall.AW_R), 45.0, 1e-12);
    EXPECT_EQ(light.Wall.AW_C, -2.1L);
    EXPECT_EQ(light.Wall.AW_Ctr, -6.3L);

    TNumericData_AW noEquation = CaseA();
    noEquation.Wall.Layers.WALLTYP = 7;
    Calc(noEquation);
    EXPECT_EQ(noEquation.Wall.AW_R, NotAvailable);
    EXPECT_EQ(noEquation.RwWallAllPaths, 0); // nothing after the wall is formed
}

// The improvement is the base, plus the Rw of the wall with the facing's mass, minus the Rw of the
// bare wall. Here 350 + 50 = 400 kg/m² gives 58.2 against 56.4. The base is 8 when twice the mean
// room-side mass of the facing flanks exceeds 350 kg/m², and 5 in the light case below.
TEST(CalcAW, HeavyFacingOfTheWallTakesItsBaseFromTheFacingFlanks)
{
    TNumericData_AW d = CaseA();
    d.Wall.AW_CHK_VS1 = 1;
    d.Wall.AW_VS1_Typ = 7;
    d.Wall.AW_VS1_M = 50;
    Calc(d);
    // Only flank 1 faces: n = 1, 2 * 207 = 414 > 350 gives base 8.
    EXPECT_NEAR(D(d.FacingMassFlank1), 207, 1e-9);
    EXPECT_NEAR(D(d.Wall.AW_VS1_dR), 8 + 58.2 - 56.4, 1e-9);

    // Flanks 1 and 3 with room-side masses 200 and 250: 2 * 450 / 2 = 450 > 350.
    d.Flank[2].CHK = 0;
    OneLayer(d.Flank[0].f.Layers, 0.1L, 2000);
    OneLayer(d.Flank[2].f.Layers, 0.125L, 2000);
    // CaseA leaves flank 3 without layers because it is switched off there; once it takes part it
    // needs an outer side too.
    OneLayer(d.Flank[2].F.Layers, 0.175L, 2000);
    Calc(d);
    EXPECT_NEAR(D(d.FacingMassFlank3), 250, 1e-9);
    EXPECT_NEAR(D(d.Wall.AW_VS1_dR), 9.8, 1e-9);
    EXPECT_NEAR(D(d.Wall.AW_dRDd), 9.8, 1e-12);

    // Light facing flanks: base 5.
    OneLayer(d.Flank[0].f.Layers, 0.05L, 1000);
    OneLayer(d.Flank[2].f.Layers, 0.05L, 1000);
    // Both flanks now weigh 0.05 * 1000 = 50 kg/m², so 2 * 100 / 2 = 100 stays below 350, and 5 +
    // 58.2 - 56.4 = 6.8.
    Calc(d);
    EXPECT_NEAR(D(d.Wall.AW_VS1_dR), 6.8, 1e-9);
}

// Follows one window through the whole chain, so a wrong number points to the first step that
// broke. Later values build on earlier rounded ones, which is why most tolerances are tight.
TEST(CalcAW, WorkedCaseWindowInTheWall)
{
    TNumericData_AW d = CaseA();
    d.Wall.AreaElements.push_back(Window(1.2L, 1.5L, 35));
    d.Flank[3].f.AREA = 12;
    Calc(d);
    const AW_NUMDATA_FLANKE_T &f1 = d.Flank[0];
    EXPECT_NEAR(D(f1.f.M), 207, 1e-9);
    EXPECT_NEAR(D(f1.f.RW), 49.4, 1e-12);
    EXPECT_NEAR(D(f1.KFf.Value), 5.0, 1e-12);
    EXPECT_NEAR(D(f1.KFd.Value), 2.8, 1e-12);
    EXPECT_NEAR(D(f1.KDf.Value), 5.0, 1e-12);
    // The path takes the mean Rw of its two sides, the junction index and 10 lg(10.4 / 2.6) =
    // 6.02: (56.4 + 49.4) / 2 + 5.0 + 6.02 = 63.92. For Fd both sides have 56.4, so 56.4 + 2.8 +
    // 6.02 = 65.22.
    EXPECT_NEAR(D(f1.RFf.Value), 63.9, 1e-12);
    EXPECT_NEAR(D(f1.RFd.Value), 65.2, 1e-12);
    EXPECT_NEAR(D(f1.RDf.Value), 63.9, 1e-12);
    // Only Ff and Df are summed here: two paths of 63.9 give 60.9. The Fd path is counted with the
    // direct path in RwWallDdFd, and adding it here as well would count it twice.
    EXPECT_NEAR(D(f1.R_RES.Value), 60.9, 1e-12);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(d.Flank[i].R_RES.Value, NotAvailable) << i;
    // 56.4 and 65.2 give 55.9, and with the 60.9 of the flank the wall reaches 54.7.
    EXPECT_NEAR(D(d.RwWallDdFd), 55.9, 1e-12);
    EXPECT_NEAR(D(d.RwWallAllPaths), 54.7, 1e-12);
    EXPECT_NEAR(D(d.FacadeAreaS), 10.4, 1e-12);
    EXPECT_NEAR(D(d.Wall.AreaElements[0].Area), 1.8, 1e-12);
    // The element is referred to the facade area: 35 + 10 lg(10.4 / 1.8) = 42.62.
    EXPECT_NEAR(D(d.Wall.AreaElements[0].Rew), 42.62, 0.005);
    // The opaque rest is 10.4 - 1.8 = 8.6 m², and its smaller share of the facade raises its
    // value: 54.7 + 10 lg(10.4 / 8.6) = 55.53.
    EXPECT_NEAR(D(d.RwOpaqueParts), 55.5, 1e-12);
    EXPECT_NEAR(D(d.RewArea), 42.6, 1e-12);
    EXPECT_NEAR(D(d.RewElements), 42.6, 1e-12);
    EXPECT_EQ(d.RewLine, 0);
    EXPECT_EQ(d.RewPoint, 0);
    EXPECT_NEAR(D(d.RwResultingAW), 42.4, 1e-12);
    // K_AL is 10 lg(S / (0.8 * floor area)) = 10 lg(10.4 / 9.6). The floor area comes from the
    // room side of flank 4.
    EXPECT_NEAR(D(d.KAL), 0.348, 0.0005);
    // The rounded 42.4 less the margin of 2 and K_AL of 0.348 is 40.05, shown as 40.1.
    EXPECT_NEAR(D(d.RwResultNet), 40.1, 1e-12);
    EXPECT_NEAR(D(d.DnTw), 42.2, 1e-12);
    EXPECT_NEAR(D(d.RDdw), 57.2, 1e-12);
    // What the direct share of 57.2 leaves of the opaque 55.5, as energies: -10 lg(10^-5.55 -
    // 10^-5.72) = 60.40.
    EXPECT_NEAR(D(d.RFlank), 60.40, 0.005);
    EXPECT_EQ(d.RwRequired, 35);
    EXPECT_EQ(d.Cv, 0);
    EXPECT_EQ(d.DeD, 0);
}

// Flank 2 lies in the facade here, so its 12 m² join the 10.4 m² of the wall, and every element is
// referred to 22.4 m² instead of 10.4.
TEST(CalcAW, WorkedCaseFacadeFlankWithLineAndPointElements)
{
    TNumericData_AW d = CaseA();
    d.Wall.AreaElements.push_back(Window(1.2L, 1.5L, 35));
    AW_NUMDATA_FLANKE_T &f2 = d.Flank[1];
    f2.CHK = 0;
    d.AW_Sit_F[1] = 1;
    OneLayer(f2.F.Layers, 0.175L, 2000);
    d.RESULT_La = 70;
    f2.La = 65;
    d.Flank[3].f.AREA = 12;
    AW_NUMDATA_LINE_T line;
    line.L = 4;
    line.Llab = 1;
    line.Dnelabw = 60;
    d.Wall.LineElements.push_back(line);
    AW_NUMDATA_POINT_T point;
    point.Count = 2;
    point.Dnew = 55;
    d.Wall.PointElements.push_back(point);
    Calc(d, 2);

    EXPECT_NEAR(D(f2.RDd), 61.4, 1e-12); // 56.4 + (70 - 65), added after rounding
    EXPECT_NEAR(D(d.FacadeAreaS), 22.4, 1e-12);
    EXPECT_NEAR(D(f2.R_RES.Value), 996.9, 1e-9); // a facade flank has no paths
    EXPECT_EQ(f2.f.RW, NotAvailable);
    EXPECT_NEAR(D(d.Wall.AreaElements[0].Rew), 45.95, 0.005);
    // Four metres against one in the laboratory cost 10 lg 4 = 6.02 dB. Referring the result to
    // the facade adds 10 lg(22.4 / 10) = 3.50, which gives 57.48.
    EXPECT_NEAR(D(d.Wall.LineElements[0].Dnew), 53.98, 0.005);
    EXPECT_NEAR(D(d.Wall.LineElements[0].Rew), 57.48, 0.005);
    EXPECT_NEAR(D(d.Wall.PointElements[0].Rew), 55.49, 0.005);
    // Weighted by area: 8.6 m² of wall at 54.7 and 12 m² of flank at 61.4, over 22.4 m², give
    // 57.7.
    EXPECT_NEAR(D(d.RwOpaqueParts), 57.7, 1e-12);
    EXPECT_NEAR(D(d.RewArea), 45.9, 1e-12);
    EXPECT_NEAR(D(d.RewLine), 57.5, 1e-12);
    EXPECT_NEAR(D(d.RewPoint), 55.5, 1e-12);
    // The sum of the rounded groups 45.9, 57.5 and 55.5, not of the single unrounded elements.
    EXPECT_NEAR(D(d.RewElements), 45.2, 1e-12);
    EXPECT_NEAR(D(d.RwResultingAW), 45.0, 1e-12);
    EXPECT_NEAR(D(d.KAL), 3.680, 0.0005);
    EXPECT_NEAR(D(d.RwResultNet), 39.3, 1e-12);
    EXPECT_NEAR(D(d.DnTw), 41.5, 1e-12);
    EXPECT_NEAR(D(d.RDdw), 59.0, 1e-12);
    EXPECT_NEAR(D(d.RFlank), 63.57, 0.005);
    EXPECT_EQ(d.RwRequired, 40);
    EXPECT_EQ(d.Cv, 0);
    EXPECT_NEAR(D(d.DeTot), 41.5, 1e-12);
    // DeTot is DnT,w less Cv, and Cv is 0 at 31.2 m³; DeD lies another 2 dB lower.
    EXPECT_NEAR(D(d.DeD), 39.5, 1e-12);
}

TEST(CalcAW, FacadeFlankDirectValueWithSpectrumTerm)
{
    TNumericData_AW d = CaseA();
    AW_NUMDATA_FLANKE_T &f1 = d.Flank[0];
    d.AW_Sit_F[0] = 1;
    f1.F.CHK_RW = 1;
    f1.F.RW = 52.0L;
    d.RESULT_RwC = 1;
    d.RESULT_La = 70;
    f1.La = 65;
    Calc(d);
    // 52.0 typed, less 1.6 for C, plus 5 because this flank faces 65 instead of 70 dB.
    EXPECT_NEAR(D(f1.RDd), 55.4, 1e-12);
    EXPECT_NEAR(D(d.FacadeAreaS), 20.8, 1e-12);
    // A flank in the facade has no room-side part, so the layers CaseA gave it are not evaluated
    // and its masonry flag stays good.
    EXPECT_EQ(f1.f.M, 0);
    EXPECT_EQ(f1.f.MasonryOK, 1);
    // A typed room-side Rw does not survive situation 1.
    f1.f.CHK_RW = 1;
    f1.f.RW = 50;
    Calc(d);
    EXPECT_EQ(f1.f.RW, NotAvailable);
}

TEST(CalcAW, TypedPathValuesAreRoundedAndRangeChecked)
{
    TNumericData_AW d = CaseA();
    AW_NUMDATA_FLANKE_T &f1 = d.Flank[0];
    f1.RFf.CHK = 1;
    f1.RFf.Value = 61.27L;
    f1.RDf.CHK = 1;
    f1.RDf.Value = 1200;
    Calc(d);
    // A typed value is written back rounded to one decimal, so the input field itself changes. A
    // value out of range becomes NotAvailable and does not enter the sums.
    EXPECT_NEAR(D(f1.RFf.Value), 61.3, 1e-12);
    EXPECT_EQ(f1.RDf.Value, NotAvailable);
    // A typed junction index enters the path as it stands.
    TNumericData_AW k = CaseA();
    k.Flank[0].KFf.CHK = 1;
    k.Flank[0].KFf.Value = 9.0L;
    Calc(k);
    EXPECT_NEAR(D(k.Flank[0].RFf.Value), 67.9, 1e-12); // 52.9 + 9.0 + 6.02
}

TEST(CalcAW, JunctionCaseOfSituation3DependsOnTheRoomSideKind)
{
    TNumericData_AW d = CaseA();
    d.AW_Sit_F[0] = 3;
    Calc(d);
    EXPECT_EQ(d.Flank[0].KijCase, 3);
    // Room-side type 3 stands for no flank on that side, which turns the junction of situation 3
    // from case 3 into case 4.
    d.Flank[0].f.TYPE = 3;
    Calc(d);
    EXPECT_EQ(d.Flank[0].KijCase, 4);
    // No room-side flank: its paths are not available, both give 996.9 together.
    EXPECT_EQ(d.Flank[0].RFf.Value, NotAvailable);
    EXPECT_EQ(d.Flank[0].RDf.Value, NotAvailable);
    EXPECT_NEAR(D(d.Flank[0].R_RES.Value), 996.9, 1e-9);
}

TEST(CalcAW, EtIcsOnTheWallImprovesTheDirectPath)
{
    TNumericData_AW d = CaseA();
    Wall &w = d.Wall;
    w.AW_CHK_VS1 = 1;
    w.AW_VS1_Typ = 4;
    w.AW_VS1_S = 10;
    w.AW_VS1_M = 10;
    w.AW_VS1_F = 40;
    w.AW_VS1_R = 25;
    Calc(d);
    EXPECT_NEAR(D(w.AW_VS1_F0), 160, 1e-9);
    // Rw 56.4 instead of 53: K_T = (3.6 - 1.4 lg 160)(3.4) = 1.748.
    EXPECT_NEAR(D(w.AW_VS1_Values[1]), 1.748, 0.0005);
    EXPECT_NEAR(D(w.AW_VS1_dR), 0.5, 1e-12); // 3.2496 + 0.02 - 1.748 - 1.05
    // The rounded improvement is added to the rounded wall value, 56.4 + 0.5.
    EXPECT_NEAR(D(w.AW_RDd), 56.9, 1e-12);
    // The outer lining enters the Df path of every flank, not the Fd path.
    EXPECT_NEAR(D(d.Flank[0].dRDf.Value), 0.5, 1e-12);
    EXPECT_EQ(d.Flank[0].dRFd.Value, 0);
}
// The second run works on data that already holds a full set of results. A stop must reset them,
// or an old value would be read as the answer to the new input.
TEST(CalcAW, AnEarlyStopLeavesNoEarlierResult)
{
    TNumericData_AW d = CaseA();
    d.Wall.AreaElements.push_back(Window(1.2L, 1.5L, 35));
    Calc(d);
    // Without a real first result the zeros below would prove nothing, hence the ASSERT.
    ASSERT_NEAR(D(d.RwResultingAW), 42.4, 1e-12);
    d.Flank[1].F.AREA = 0.4L; // switched off, and still checked
    Calc(d);
    EXPECT_EQ(d.Wall.AW_R, NotAvailable);
    // Two kinds of reset: sums, paths and areas go to 0, while the wall's Rw, the elements' Rew
    // and the requirement become NotAvailable.
    for (long double v : {d.RwWallAllPaths, d.RwOpaqueParts, d.RewArea, d.RewElements, d.RwResultingAW, d.RwResultNet,
                          d.DnTw, d.RDdw, d.RFlank, d.KAL, d.Flank[0].RFf.Value, d.Flank[0].R_RES.Value,
                          d.Flank[0].KFf.Value, d.Wall.AreaElements[0].Area})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(d.Wall.AreaElements[0].Rew, NotAvailable);
    EXPECT_EQ(d.RwRequired, NotAvailable);

    // The same when the wall itself is not available.
    TNumericData_AW e = CaseA();
    e.Wall.AreaElements.push_back(Window(1.2L, 1.5L, 35));
    Calc(e);
    // The first run of e gave it full results; now the wall has no mass, and the stop comes from
    // the wall instead of the flank check.
    e.Wall.Layers = AW_LAYERS_T{}; // no layers: no mass, no Rw
    Calc(e);
    EXPECT_EQ(e.Wall.AW_R, NotAvailable);
    EXPECT_EQ(e.RwResultingAW, 0);
    EXPECT_EQ(e.RwOpaqueParts, 0);
    EXPECT_EQ(e.RwRequired, NotAvailable);
}

// The window measures 2.6 * 4 = 10.4 m², exactly the wall area, so no opaque part is left. The
// requirement depends on room and outdoor level only and is still given.
TEST(CalcAW, AFacadeFullyCoveredByElementsIsNotJudged)
{
    TNumericData_AW d = CaseA();
    d.Wall.AreaElements.push_back(Window(2.6L, 4, 35));
    Calc(d);
    EXPECT_EQ(d.RwOpaqueParts, 0);
    EXPECT_GT(d.RewElements, 0);
    EXPECT_EQ(d.RwResultingAW, NotAvailable);
    EXPECT_EQ(d.RwResultNet, NotAvailable); // never a value that passes the requirement
    EXPECT_EQ(d.DnTw, NotAvailable);
    EXPECT_EQ(d.RwRequired, 35);
}

// Windows far beyond the wall's own area: each one more never improves the result, the
// covered wall keeps no opaque part, and windows without an Rw are left out whole.
TEST(CalcAW, MoreWindowsThanTheWallHoldsNeverImproveTheResult)
{
    TNumericData_AW d = CaseA();
    AW_NUMDATA_FLANKE_T &f2 = d.Flank[1];
    f2.CHK = 0;
    // A second facade surface without windows keeps an opaque part, so the result stays available
    // when the wall itself is covered.
    d.AW_Sit_F[1] = 1;
    OneLayer(f2.F.Layers, 0.175L, 2000);
    Calc(d);
    long double resulting = d.RwResultingAW, dnt = d.DnTw;
    // The wall holds 10.4 m², so from the eleventh window on the elements exceed it. Each step is
    // compared with the one before, which would expose a jump upwards at that point.
    for (int n = 1; n <= 40; ++n) {
        d.Wall.AreaElements.push_back(Window(1, 1, 30));
        Calc(d);
        ASSERT_TRUE(IsAvailableLevel(d.RwResultingAW)) << n;
        EXPECT_LE(d.RwResultingAW, resulting) << n;
        EXPECT_LE(d.DnTw, dnt) << n;
        resulting = d.RwResultingAW;
        dnt = d.DnTw;
    }
    EXPECT_NEAR(D(d.Wall.ElementArea), 40, 1e-9);
    EXPECT_EQ(d.Wall.RewOpaque, d.RwWallAllPaths) << "a covered wall adds no opaque part";
    // The windows alone come to 30 + 10 lg(22.4 / 40) = 27.5 dB.
    EXPECT_LT(d.RwResultingAW, 30) << "40 m2 of 30 dB windows on a 22.4 m2 facade";
    // The copy is compared with exact equality, because windows left out whole must not disturb
    // even the last digit.
    const TNumericData_AW windows = d;
    for (int n = 0; n < 40; ++n)
        d.Wall.AreaElements.push_back(Window(1, 1, 0));
    Calc(d);
    EXPECT_EQ(d.RwResultingAW, windows.RwResultingAW);
    EXPECT_EQ(d.DnTw, windows.DnTw);
    EXPECT_EQ(d.Wall.ElementArea, windows.Wall.ElementArea);
    EXPECT_EQ(d.Wall.AreaElements.back().Area, 0);
    EXPECT_EQ(d.Wall.AreaElements.back().Rew, NotAvailable);
}

// A facade summed without one of its elements would read better than it is: an element
// lacking the mode's term leaves the facade without a result, whichever table holds it.
TEST(CalcAW, ElementWithoutTheTermTheModeNeedsLeavesTheFacadeWithoutAResult)
{
    // Add is a plain function pointer, so the lambdas in the table cannot capture anything. The
    // elements lack only the term that Mode asks for; mode 1 needs C and mode 2 needs Ctr.
    const struct {
        const char *What;
        int Mode;
        void (*Add)(TNumericData_AW &);
    } cases[] = {
        {"area element without C", 1,
         [](TNumericData_AW &d) {
             AW_NUMDATA_AREA_T w = Window(1.2L, 1.5L, 35);
             w.C = AW_EmptyTerm;
             d.Wall.AreaElements.push_back(w);
         }},
        {"line element without Ctr", 2,
         [](TNumericData_AW &d) {
             AW_NUMDATA_LINE_T l;
             l.Pos = AW_EXTERNAL;
             l.L = 2;
             l.Llab = 1;
             l.Dnelabw = 50;
             l.C = -1;
             l.Ctr = AW_EmptyTerm;
             d.Wall.LineElements.push_back(l);
         }},
        {"point element without C", 1,
         [](TNumericData_AW &d) {
             AW_NUMDATA_POINT_T p;
             p.Pos = AW_EXTERNAL;
             p.Count = 1;
             p.Dnew = 50;
             p.C = AW_EmptyTerm;
             p.Ctr = -2;
             d.Wall.PointElements.push_back(p);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TNumericData_AW d = CaseA();
        // A complete element stands beside the incomplete one. It would give a plausible result by
        // itself, so the test shows that the other one is not silently dropped.
        d.Wall.AreaElements.push_back(Window(1, 1, 40));
        c.Add(d);
        d.RESULT_RwC = c.Mode;
        Calc(d);
        EXPECT_EQ(d.RwResultingAW, NotAvailable);
        EXPECT_EQ(d.RwResultNet, NotAvailable);
        EXPECT_EQ(d.DnTw, NotAvailable);
        // Rw alone does not need the term: every element is summed.
        d.RESULT_RwC = 0;
        Calc(d);
        // NotAvailable lies far above 99, so this bound means that a real level was formed.
        EXPECT_LT(D(d.RwResultingAW), 99);
        EXPECT_LT(D(d.RewElements), 99);
    }
    // The same element on a flank outside the facade does not count, so it does not matter.
    TNumericData_AW d = CaseA();
    AW_NUMDATA_AREA_T w = Window(1.2L, 1.5L, 35, AW_FLANK_3);
    w.C = AW_EmptyTerm;
    d.Wall.AreaElements.push_back(w);
    d.Flank[2].CHK = 1;
    d.RESULT_RwC = 1;
    Calc(d);
    EXPECT_LT(D(d.RwResultingAW), 99);
}

TEST(CalcAW, ElementsOnFlanksCountOnlyOnFacadeFlanks)
{
    TNumericData_AW d = CaseA();
    d.AW_Sit_F[1] = 1;
    d.Flank[1].CHK = 0;
    OneLayer(d.Flank[1].F.Layers, 0.175L, 2000);
    d.RESULT_La = 70;
    d.Flank[1].La = 65;
    d.Wall.AreaElements.push_back(Window(1.2L, 1.5L, 35, AW_FLANK_2));
    d.Wall.AreaElements.push_back(Window(1.2L, 1.5L, 35, AW_EXTERNAL));
    d.Wall.AreaElements.push_back(Window(1.2L, 1.5L, 35, AW_FLANK_3)); // flank 3 is off
    d.Wall.AreaElements.push_back(Window(1.2L, 1.5L, 35, 7));          // no such position
    Calc(d);
    const auto &a = d.Wall.AreaElements;
    // Size and Rw are the same, so only the lower outdoor level on flank 2 separates the two.
    EXPECT_NEAR(D(a[0].Rew - a[1].Rew), 5, 1e-9); // faces 65 instead of 70 dB
    EXPECT_NEAR(D(d.Flank[1].ElementArea), 1.8, 1e-12);
    EXPECT_NEAR(D(d.Wall.ElementArea), 1.8, 1e-12);
    for (int i : {2, 3}) {
        EXPECT_EQ(a[i].Rew, NotAvailable);
        EXPECT_EQ(a[i].Area, 0);
    }
    EXPECT_EQ(d.Flank[2].ElementArea, 0);
}

TEST(CalcAW, BadInputNeverGivesNaNOrInfinity)
{
    // Covers the totals, the paths of the flanks and the area elements. The markers 0 and
    // NotAvailable are finite and pass; the test asks only that no NaN or infinity gets through.
    auto finite = [](const TNumericData_AW &d) {
        for (long double v : {d.Wall.AW_R, d.Wall.AW_RDd, d.RwWallDdFd, d.RwWallAllPaths, d.RwOpaqueParts, d.RewArea,
                              d.RewLine, d.RewPoint, d.RewElements, d.RwResultingAW, d.RwResultNet, d.KAL, d.DnTw, d.Cv,
                              d.DeD, d.DeTot, d.RFlank, d.RDdw, d.RwRequired})
            if (!std::isfinite(D(v)))
                return false;
        for (const AW_NUMDATA_FLANKE_T &fl : d.Flank)
            for (long double v : {fl.RFf.Value, fl.RFd.Value, fl.RDf.Value, fl.R_RES.Value, fl.KFf.Value, fl.KFd.Value,
                                  fl.KDf.Value, fl.RDd, fl.F.RW, fl.f.RW})
                if (!std::isfinite(D(v)))
                    return false;
        for (const AW_NUMDATA_AREA_T &a : d.Wall.AreaElements)
            if (!std::isfinite(D(a.Rew)))
                return false;
        return true;
    };
    // Each mutation spoils one kind of input, mostly a zero that would end up as a divisor or
    // under a logarithm. The function pointer keeps the entries free of captured state.
    struct Mutation {
        const char *what;
        void (*apply)(TNumericData_AW &);
    };
    const Mutation mutations[] = {
        {"no junction length", [](TNumericData_AW &d) { d.Flank[0].L = 0; }},
        {"no room-side area", [](TNumericData_AW &d) { d.Flank[0].f.AREA = 0; }},
        {"no masses",
         [](TNumericData_AW &d) {
             d.Wall.Layers = AW_LAYERS_T{};
             d.Flank[0].F.Layers = AW_LAYERS_T{};
             d.Flank[0].f.Layers = AW_LAYERS_T{};
         }},
        {"typed zero masses",
         [](TNumericData_AW &d) {
             d.Wall.AW_CHK_M = 1;
             d.Flank[0].F.CHK_M = 1;
             d.Flank[0].f.CHK_M = 1;
         }},
        {"element larger than the wall", [](TNumericData_AW &d) { d.Wall.AreaElements.push_back(Window(5, 5, 35)); }},
        {"zero-size elements",
         [](TNumericData_AW &d) {
             d.Wall.AreaElements.push_back(Window(0, 0, 35));
             AW_NUMDATA_LINE_T l;
             l.Dnelabw = 50;
             d.Wall.LineElements.push_back(l);
             AW_NUMDATA_POINT_T p;
             p.Dnew = 50;
             p.Count = -3;
             d.Wall.PointElements.push_back(p);
         }},
        {"no volume, no floor",
         [](TNumericData_AW &d) {
             d.R_VOLUME = 0;
             d.Flank[3].f.AREA = 0;
             d.Wall.AreaElements.push_back(Window(1, 1, 35));
         }},
        {"lightweight everything",
         [](TNumericData_AW &d) {
             d.Wall.AW_TYPE = 1;
             d.Flank[0].F.TYPE = 1;
             d.Flank[0].f.TYPE = 1;
         }},
        {"lining without values",
         [](TNumericData_AW &d) {
             d.Wall.AW_CHK_VS1 = d.Wall.AW_CHK_VS2 = 1;
             d.Wall.AW_VS1_Typ = 5;
             d.Flank[0].F.CHK_VS = d.Flank[0].f.CHK_VS = 1;
         }},
        {"empty term in C mode",
         [](TNumericData_AW &d) {
             d.RESULT_RwC = 2;
             AW_NUMDATA_AREA_T a = Window(1, 1, 35);
             a.Ctr = AW_EmptyTerm;
             d.Wall.AreaElements.push_back(a);
         }},
    };
    for (const Mutation &m : mutations)
        for (int norm : {1, 2}) {
            // Calc writes into its input, so each norm starts from a fresh case.
            TNumericData_AW d = CaseA();
            m.apply(d);
            Calc(d, norm);
            EXPECT_TRUE(finite(d)) << m.what;
        }
}

// For room type 1 the requirement is the outdoor level less 30, but at least 30: 80 gives 50, and
// 55 gives 30 instead of 25. Above 80 dB the value 888.8 is returned, a marker distinct from
// NotAvailable, and 80.05 is already above. Unknown room types give NotAvailable.
TEST(CalcAW, RequiredValueFromRoomTypeAndOutdoorLevel)
{
    const struct {
        int roomType;
        long double La;
        long double required;
    } cases[] = {
        {1, 55, 30},           {3, 55, 35},         {2, 80, 45},           {1, 80, 50},
        {1, 85, 888.8L},       {1, 80.05L, 888.8L}, {0, 70, NotAvailable}, {-1, 70, NotAvailable},
        {4, 70, NotAvailable},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(D(AWRequiredRw(c.roomType, c.La)), D(c.required), 1e-9) << c.roomType << " " << D(c.La);
}

TEST(CalcAW, SiaValuesOnlyUnderSia181)
{
    TNumericData_AW d = CaseA();
    d.R_CHK_V = 1;
    d.R_VOLUME = 250;
    Calc(d, 2);
    EXPECT_EQ(d.Cv, 2);
    EXPECT_NEAR(D(d.DeTot), D(d.DnTw - 2), 1e-9);
    EXPECT_NEAR(D(d.DeD), D(d.DnTw - 4), 1e-9);
    // The same data runs again under the other norm, so the SIA values of the first run must be
    // cleared and not just left unwritten.
    Calc(d, 1);
    EXPECT_EQ(d.Cv, 0);
    EXPECT_EQ(d.DeD, 0);
    EXPECT_EQ(d.DeTot, 0);
}

// Being part of the facade does not help a flank that is switched off: its 12 m² stay out of the
// facade area, and a window placed on it is not counted.
TEST(CalcAW, SwitchedOffFacadeFlankAddsNothing)
{
    TNumericData_AW d = CaseA();
    d.AW_Sit_F[1] = 1;
    d.Flank[1].CHK = true;
    d.Flank[1].RDd = 61.4L; // from an earlier run
    d.Wall.AreaElements.push_back(Window(1.2L, 1.5L, 35, AW_FLANK_2));
    Calc(d);
    EXPECT_NEAR(D(d.FacadeAreaS), 10.4, 1e-12);
    EXPECT_EQ(d.Flank[1].RDd, 0); // reset, not an old value
    EXPECT_EQ(d.Wall.AreaElements[0].Rew, NotAvailable);
    EXPECT_EQ(d.RewElements, 0);
}

TEST(CalcAW, TypedValuesStayAndAreRangeChecked)
{
    TNumericData_AW d = CaseA();
    AW_NUMDATA_FLANKE_T &f1 = d.Flank[0];
    f1.F.CHK_RW = true;
    f1.F.RW = 1200; // out of range: not available
    f1.dRFf.CHK = true;
    f1.dRFf.Value = 4.0L; // a typed lining combination stays
    d.Wall.AW_CHK_dRDd = true;
    d.Wall.AW_dRDd = 3.0L;
    Calc(d);
    EXPECT_EQ(f1.F.RW, NotAvailable);
    EXPECT_EQ(f1.dRFf.Value, 4.0L);
    EXPECT_EQ(d.Wall.AW_dRDd, 3.0L);
    // The typed improvement is added to the wall: 56.4 + 3.0.
    EXPECT_NEAR(D(d.Wall.AW_RDd), 59.4, 1e-12);
    // Without the check items the combinations are computed again (no linings: 0).
    f1.dRFf.CHK = false;
    d.Wall.AW_CHK_dRDd = false;
    Calc(d);
    EXPECT_EQ(f1.dRFf.Value, 0);
    EXPECT_EQ(d.Wall.AW_dRDd, 0);
}

TEST(CalcAW, MassRangeAndMasonryFlags)
{
    // A heavy facing moves the wall's mass-law evaluation out of its range.
    TNumericData_AW d = CaseA();
    d.Wall.AW_CHK_VS1 = true;
    d.Wall.AW_VS1_Typ = 8;
    d.Wall.AW_VS1_M = 400; // 350 + 400 = 750 > 720
    Calc(d);
    EXPECT_TRUE(d.Wall.AW_OutOfMassRange);
    // Uses the mass law for 750 kg/m² less the Rw of the bare wall and a further 2 dB. The value
    // is still formed outside the mass range; the flag only reports it.
    EXPECT_NEAR(D(d.Wall.AW_VS1_dR), D(MassLawRwAW(0, 750).Rw - 56.4L - 2), 1e-9);
    EXPECT_NEAR(D(d.Wall.AW_R), 56.4, 1e-12); // the wall itself lies in its range

    // Maker's masonry (wall type 0): mortar 0 with density class 14 is allowed,
    // mortar 1 with class 0 is not.
    TNumericData_AW m = CaseA();
    // The copies change only the masonry indexes. Thickness and density stay, so the mass remains
    // 350 kg/m² and Rw cannot move with the flags.
    AW_LAYERS_T allowed = m.Wall.Layers;
    allowed.MORTARTYP = 0;
    allowed.RDKTYP = 14;
    AW_LAYERS_T refused = allowed;
    refused.MORTARTYP = 1;
    refused.RDKTYP = 0;
    refused.DTYP = 3;
    m.Wall.Layers = allowed;
    m.Flank[0].F.Layers = allowed;
    m.Flank[0].f.Layers = refused;
    m.AW_Sit_F[0] = 1; // the room-side flag is not tested in the facade
    Calc(m);
    EXPECT_TRUE(m.Wall.AW_MasonryOK);
    EXPECT_TRUE(m.Flank[0].f.MasonryOK);
    // Back in situation 0 the room side counts again, and the same refused layers now clear its
    // flag.
    m.AW_Sit_F[0] = 0;
    m.Wall.Layers = refused;
    Calc(m);
    EXPECT_FALSE(m.Wall.AW_MasonryOK);
    EXPECT_FALSE(m.Flank[0].f.MasonryOK);
    EXPECT_NEAR(D(m.Wall.AW_R), 56.4, 1e-12); // the flags change no value
    EXPECT_TRUE(m.Flank[0].F.MasonryOK);
}

// The closing step on its own: a 10 m² wall whose value over all paths is 55 dB.
TNumericData_AW Facade()
{
    TNumericData_AW d;
    d.Wall.AW_AREA = 10;
    d.Wall.AW_RDd = 56;
    d.RwWallAllPaths = 55;
    d.FacadeAreaS = 10;
    d.RESULT_VHM = 2;
    d.R_VOLUME = 31.2L;
    for (AW_NUMDATA_FLANKE_T &fl : d.Flank)
        fl.CHK = true;
    return d;
}

AW_NUMDATA_LINE_T Line(long double l, long double llab, long double dn)
{
    AW_NUMDATA_LINE_T e;
    e.L = l;
    e.Llab = llab;
    e.Dnelabw = dn;
    return e;
}

// A row changes the basic facade through setup and reads one result through value, so a single
// table can check different fields.
struct FacadeCase {
    const char *what;
    void (*setup)(TNumericData_AW &);
    long double (*value)(const TNumericData_AW &);
    long double expected;
};

// The expected values are written as formulas on a 10 m² facade. A 2 m² window gains 10 lg(10 /
// 2), and the wall around it gains 10 lg(10 / 8). Totals are rounded to one decimal, while the
// values of single elements are not.
TEST(CalcAWFacadeTotals, ElementsTotalsAndSiaValues)
{
    const long double lg = std::log10(2.0L);
    const FacadeCase cases[] = {
        {"window 2 m² of Rw 40: referred to S",
         [](TNumericData_AW &d) { d.Wall.AreaElements.push_back(Window(1, 2, 40)); },
         [](const TNumericData_AW &d) { return d.Wall.AreaElements[0].Rew; }, 40 + 10 * std::log10(5.0L)},
        {"its wall remainder", [](TNumericData_AW &d) { d.Wall.AreaElements.push_back(Window(1, 2, 40)); },
         [](const TNumericData_AW &d) { return d.Wall.RewOpaque; }, 55 + 10 * std::log10(1.25L)},
        {"the energetic sum of the rounded parts 56.0 and 47.0",
         [](TNumericData_AW &d) { d.Wall.AreaElements.push_back(Window(1, 2, 40)); },
         [](const TNumericData_AW &d) { return d.RwResultingAW; }, 46.5L},
        {"the window under Rw + Ctr",
         [](TNumericData_AW &d) {
             d.RESULT_RwC = 2;
             d.Wall.AreaElements.push_back(Window(1, 2, 40));
         },
         [](const TNumericData_AW &d) { return d.Wall.AreaElements[0].Rew; }, 36 + 10 * std::log10(5.0L)},
        {"line of 4 m against 1 m in the laboratory",
         [](TNumericData_AW &d) { d.Wall.LineElements.push_back(Line(4, 1, 50)); },
         [](const TNumericData_AW &d) { return d.Wall.LineElements[0].Dnew; }, 50 - 10 * std::log10(4.0L)},
        {"line without laboratory length", [](TNumericData_AW &d) { d.Wall.LineElements.push_back(Line(4, 0, 50)); },
         [](const TNumericData_AW &d) { return d.Wall.LineElements[0].Rew; }, NotAvailable},
        {"two ventilators of 50 dB",
         [](TNumericData_AW &d) {
             AW_NUMDATA_POINT_T p;
             p.Count = 2;
             p.Dnew = 50;
             d.Wall.PointElements.push_back(p);
         },
         [](const TNumericData_AW &d) { return d.Wall.PointElements[0].Rew; }, 50 - 10 * lg},
        {"a point element without count adds nothing",
         [](TNumericData_AW &d) {
             AW_NUMDATA_POINT_T p;
             p.Dnew = 50;
             d.Wall.PointElements.push_back(p);
         },
         [](const TNumericData_AW &d) { return d.RewPoint; }, 0},
        {"no elements: the opaque value alone", [](TNumericData_AW &) {},
         [](const TNumericData_AW &d) { return d.RwResultingAW; }, 55},
        {"K_AL from typed S_S 12.5 and S_G 20",
         [](TNumericData_AW &d) {
             d.CHK_SWF = d.CHK_SG = true;
             d.RESULT_SWF = 12.5L;
             d.RESULT_SG = 20;
         },
         [](const TNumericData_AW &d) { return d.KAL; }, 10 * std::log10(12.5L / 16)},
        {"net value: R'w,ges - margin - K_AL", [](TNumericData_AW &d) { d.Flank[3].f.AREA = 12.5L; },
         [](const TNumericData_AW &d) { return d.RwResultNet; }, 55 - 2 - 0.0L},
        {"DnT,w", [](TNumericData_AW &) {}, [](const TNumericData_AW &d) { return d.DnTw; },
         55 + 0.0L}, // 0.32 * 31.2 / 10 = 0.998
        {"direct share of the opaque part", [](TNumericData_AW &) {}, [](const TNumericData_AW &d) { return d.RDdw; },
         56},
        {"flank share: what the direct share leaves of 55 dB", [](TNumericData_AW &) {},
         [](const TNumericData_AW &d) { return d.RFlank; },
         -10 * std::log10(std::pow(10.0L, -5.5L) - std::pow(10.0L, -5.6L))},
    };
    for (const FacadeCase &c : cases) {
        TNumericData_AW d = Facade();
        c.setup(d);
        // Called directly, so no earlier step can overwrite the prepared 55 and 56 dB.
        CalcAWFacadeTotals(d, TCalcSettings{1, 0});
        EXPECT_NEAR(D(c.value(d)), D(c.expected), 0.0005) << c.what;
    }
}

// The volume also enters DnT,w, so the SIA values are checked as differences from it and not as
// fixed numbers.
TEST(CalcAWFacadeTotals, SiaVolumeCorrectionBounds)
{
    const struct {
        long double volume, cv;
    } cases[] = {{199.9L, 0}, {200, 2}, {299.9L, 2}, {300, 3}, {500, 4}, {799.9L, 4}, {800, 5}};
    for (const auto &c : cases) {
        TNumericData_AW d = Facade();
        d.R_VOLUME = c.volume;
        CalcAWFacadeTotals(d, TCalcSettings{2, 0});
        EXPECT_EQ(d.Cv, c.cv) << D(c.volume);
        EXPECT_NEAR(D(d.DeD), D(d.DnTw - c.cv - 2), 1e-9);
        EXPECT_NEAR(D(d.DeTot), D(d.DnTw - c.cv), 1e-9);
    }
}

} // namespace
