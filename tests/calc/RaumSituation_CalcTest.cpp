#include "calc/RaumSituation_Calc.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr long double x = NotAvailable;

void Massive(LAYERS_T &l, long double d, long double rho, int wallType)
{
    l = LAYERS_T{};
    l.L1_D = d;
    l.L1_R = rho;
    l.WALLTYP = wallType;
}

// Two rooms 4.0 x 3.0 x 2.6 m side by side, Ss = 10.4 m², SE 0.175 m x 2000 kg/m³ (wall type 0),
// every flank switched off.
TNumericData_Raum SeOnly()
{
    TNumericData_Raum d;
    d.ROOMSIT = 0;
    d.SE.TYPE = 0;
    Massive(d.SE.Layers, 0.175L, 2000, 0);
    d.SE.CHK_AREA = 1;
    d.SE.AREA = 10.4L;
    for (FLANKE_T &f : d.Flank)
        f.CHK = 1;
    return d;
}

// Case B: four rigid T junctions, every F and f 0.1 m x 2000 kg/m³.
// Flanks 1 and 3 are end walls (S 7.8 m², l 2.6 m), 2 and 4 ceiling and floor (S 12 m², l 4.0 m).
TNumericData_Raum FourFlanks()
{
    TNumericData_Raum d = SeOnly();
    for (int n = 0; n < 4; ++n) {
        FLANKE_T &f = d.Flank[n];
        f.CHK = 0;
        const bool wall = n == 0 || n == 2;
        for (FLANK_SIDE_T *s : {&f.F, &f.f}) {
            s->TYPE = 0;
            Massive(s->Layers, 0.1L, 2000, 0);
            s->AREA = wall ? 7.8L : 12.0L;
        }
        f.L = wall ? 2.6L : 4.0L;
    }
    return d;
}

// Case C: a floor, rooms 5.0 x 4.0 x 2.5 m above each other, Ss 20 m², m' 400 kg/m² (wall
// type 5), floating screed on the room-1 side (type 2, m' 70, s' 20), flanks f 200 kg/m².
TNumericData_Raum ImpactFloor()
{
    TNumericData_Raum d = FourFlanks();
    d.ROOMSIT = 1;
    for (ROOM_T *r : {&d.R1, &d.R2}) {
        r->L = 5.0L;
        r->W = 4.0L;
        r->H = 2.5L;
    }
    Massive(d.SE.Layers, 0.2L, 2000, 5);
    d.SE.AREA = 20.0L;
    d.SE.CHK_VS1 = 1;
    d.SE.VS1.Typ = 2;
    d.SE.VS1.M = 70;
    d.SE.VS1.S = 20;
    for (FLANKE_T &f : d.Flank) {
        f.F.AREA = f.f.AREA = 12.5L;
        f.L = 5.0L;
    }
    d.DINBuildingType = 1;
    d.DINElementType = 0;
    return d;
}

TNumericData_Raum Calculated(TNumericData_Raum d, int calcNorm = 1)
{
    CalcRaumSituation(d, TCalcSettings{calcNorm, 1});
    return d;
}

// One expected value of a case: a name (the step that computes it) and where it sits.
struct Expect {
    const char *what;
    std::function<long double(const TNumericData_Raum &)> get;
    long double value;
};

void CheckAll(const TNumericData_Raum &d, const std::vector<Expect> &expected)
{
    for (const Expect &e : expected)
        EXPECT_NEAR(static_cast<double>(e.get(d)), static_cast<double>(e.value), 1e-9) << e.what;
}

#define FIELD(expr) [](const TNumericData_Raum &d) -> long double { return (expr); }

} // namespace

// A: 30.9 lg 350 - 22.2 = 56.41 -> 56.4; Dn,w = 56.4 + 10 lg(10/10.4); DnT,w = 56.4 + 10 lg(0.32*31.2/10.4).
TEST(RaumSituationCalc, CaseA_SeparatingElementOnly)
{
    const TNumericData_Raum d = Calculated(SeOnly());
    CheckAll(d, {
                    {"V1 = 4*3*2.6", FIELD(d.R1.VOLUME), 31.2L},
                    {"m' = Dot3", FIELD(d.SE.M), 350.0L},
                    {"Rs,w by the mass law", FIELD(d.SE.R), 56.4L},
                    {"RwSE with K_E 0", FIELD(d.SE.RwSE), 56.4L},
                    {"R_Dd,w", FIELD(d.SE.RDd), 56.4L},
                    {"R_d,w without Fd paths", FIELD(d.Rdw), 56.4L},
                    {"R'w", FIELD(d.RwPrime), 56.4L},
                    {"Dn,w", FIELD(d.Dnw), 56.2L},
                    {"DnT,w into room 2", FIELD(d.DnTw1to2), 56.2L},
                    {"reported DnT,w (equal rooms: room 2)", FIELD(d.DnTwReported), 56.2L},
                    {"flank 1 switched off", FIELD(d.Flank[0].R_RES), x},
                    {"flank 1 Fd switched off", FIELD(d.Flank[0].RFd), x},
                    {"no impact result beside", FIELD(d.LnwPrime), 0.0L},
                    {"no SIA under DIN", FIELD(d.SiaDid), 0.0L},
                });
}

// B: K_Ff = 8.0 + 6.8 M = 9.7 and K_Fd = K_Df = 4.7 + 5.7 M² = 5.0 with M = lg(350/200) = 0.243;
// the paths take 10 lg(10.4/l); R_RES sums Ff and Df, Rdw the direct path with the four Fd.
TEST(RaumSituationCalc, CaseB_FourRigidTJunctions)
{
    const TNumericData_Raum d = Calculated(FourFlanks());
    CheckAll(d, {
                    {"R_F by the mass law", FIELD(d.Flank[0].F.RW), 48.9L},
                    {"flank 1 junction kind T", FIELD(d.Flank[0].JunctionType), 0},
                    {"K_Ff (T, straight through)", FIELD(d.Flank[0].KFf), 9.7L},
                    {"K_Fd (T, around the corner)", FIELD(d.Flank[0].KFd), 5.0L},
                    {"K_Df", FIELD(d.Flank[0].KDf), 5.0L},
                    {"R_Ff flank 1", FIELD(d.Flank[0].RFf), 64.6L},
                    {"R_Fd flank 1", FIELD(d.Flank[0].RFd), 63.7L},
                    {"R_Df flank 1", FIELD(d.Flank[0].RDf), 63.7L},
                    {"R_RES flank 1 (Ff and Df only)", FIELD(d.Flank[0].R_RES), 61.1L},
                    {"R_RES flank 3", FIELD(d.Flank[2].R_RES), 61.1L},
                    {"R_Ff flank 2", FIELD(d.Flank[1].RFf), 62.7L},
                    {"R_Fd flank 2", FIELD(d.Flank[1].RFd), 61.8L},
                    {"R_RES flank 2", FIELD(d.Flank[1].R_RES), 59.2L},
                    {"R_RES flank 4", FIELD(d.Flank[3].R_RES), 59.2L},
                    {"R_d,w = direct + four Fd", FIELD(d.Rdw), 53.5L},
                    {"R'w from the rounded R_d,w and R_RES", FIELD(d.RwPrime), 50.7L},
                    {"Dn,w", FIELD(d.Dnw), 50.5L},
                    {"DnT,w", FIELD(d.DnTwReported), 50.5L},
                    {"product flag of F1R1 (wall type 0, no listed combination)", FIELD(d.Flank[0].F_ValidMasonry), 0},
                });
}

// Variants of B: an X junction at flank 1 (K13X, K12X), and coupling 1 (+D1 on Fd and Df).
TEST(RaumSituationCalc, CaseB_JunctionVariants)
{
    TNumericData_Raum cross = FourFlanks();
    cross.Flank[0].CHK_X = 1;
    const TNumericData_Raum dx = Calculated(cross);
    CheckAll(dx, {
                     {"junction kind X", FIELD(d.Flank[0].JunctionType), 1},
                     {"K13X = 9.6 + 11.0 M", FIELD(d.Flank[0].KFf), 12.3L},
                     {"K12X = 5.7 + 15.4 M²", FIELD(d.Flank[0].KFd), 6.6L},
                     {"R_Ff", FIELD(d.Flank[0].RFf), 67.2L},
                     {"R_Fd", FIELD(d.Flank[0].RFd), 65.3L},
                     {"R_RES", FIELD(d.Flank[0].R_RES), 63.1L},
                     {"R_d,w", FIELD(d.Rdw), 53.6L},
                     {"R'w", FIELD(d.RwPrime), 50.9L},
                 });

    TNumericData_Raum coupled = FourFlanks();
    for (FLANKE_T &f : coupled.Flank)
        f.CPL = 1;
    const TNumericData_Raum dc = Calculated(coupled);
    CheckAll(dc, {
                     {"K_Ff unchanged", FIELD(d.Flank[0].KFf), 9.7L},
                     {"K_Fd + D1", FIELD(d.Flank[0].KFd), 11.0L},
                     {"K_Df + D1", FIELD(d.Flank[0].KDf), 11.0L},
                     {"R_Fd flank 1", FIELD(d.Flank[0].RFd), 69.7L},
                     {"R_RES flank 1", FIELD(d.Flank[0].R_RES), 63.4L},
                     {"R_RES flank 2", FIELD(d.Flank[1].R_RES), 61.5L},
                     {"R_d,w", FIELD(d.Rdw), 55.5L},
                     {"R'w", FIELD(d.RwPrime), 52.9L},
                 });
}

// C: f0 = 160 sqrt(20 (1/400 + 1/70)) = 92.7 Hz; dLw = 13 lg 70 - 14.2 lg 20 + 20.8 = 26.3;
// Ln,w,eq = 164 - 35 lg 400 = 72.9; K = 0.6 + 5.5 lg(400/200) = 2.3;
// L'n,w = 72.9 - 26.3 + 2.3 = 48.9; L'nT,w = 48.9 - 10 lg(0.032*50) = 46.9.
TEST(RaumSituationCalc, CaseC_ImpactOfAFloor)
{
    const TNumericData_Raum d = Calculated(ImpactFloor());
    CheckAll(d, {
                    {"Rs,w wall type 5", FIELD(d.SE.R), 58.2L},
                    {"V2", FIELD(d.R2.VOLUME), 50.0L},
                    {"dR of the screed", FIELD(d.SE.SeLiningDRw1), 6.0L},
                    {"Ln,w,eq", FIELD(d.SE.Lnweq), 72.9L},
                    {"dLw", FIELD(d.SE.DLW), 26.3L},
                    {"K", FIELD(d.SE.K), 2.3L},
                    {"L'n,w", FIELD(d.LnwPrime), 48.9L},
                    {"L'nT,w", FIELD(d.LnTwPrime), 46.9L},
                    {"required R'w", FIELD(d.RequiredRw), 53},
                    {"permissible L'n,w", FIELD(d.PermissibleLnw), 52},
                    {"maker's R'w", FIELD(d.RecommendedRw), 56},
                    {"maker's L'n,w", FIELD(d.RecommendedLnw), 46},
                });
    EXPECT_NEAR(static_cast<double>(d.SE.VS1.F0), 92.705, 1e-3);

    const TNumericData_Raum sia = Calculated(ImpactFloor(), 2);
    CheckAll(sia, {
                      {"Cv(50)", FIELD(d.SiaCv), 0},
                      {"L'tot", FIELD(d.SiaLTot), 46.9L},
                      {"L'd = L'tot + 3.0", FIELD(d.SiaLd), 49.9L},
                  });

    TNumericData_Raum ci = ImpactFloor();
    ci.RESULT_LnwCI = 1;
    ci.SE.CI = -11.0L;
    ci.SE.CID = 10.0L;
    const TNumericData_Raum dci = Calculated(ci);
    CheckAll(dci, {
                      {"L'n,w + CI with CI,delta = -SE_CID", FIELD(d.LnwPrime), 47.9L},
                      {"L'nT,w + CI", FIELD(d.LnTwPrime), 45.9L},
                      {"no impact requirement in CI mode", FIELD(d.PermissibleLnw), x},
                      {"no impact recommendation in CI mode", FIELD(d.RecommendedLnw), x},
                      {"airborne requirement stays", FIELD(d.RequiredRw), 53},
                  });
}

// C with CI, ISO 717-2 signs: L'n,w + CI = (Ln,w,eq + CI,0) - (dLw + CI,delta) + K.
// The stored items as a file holds them: SE_CI 2.0 (the default, used only with a typed
// Ln,w,eq) and SE_CID 10.0 (the amount of a screed's CI,delta). Computed: CI,0 of the
// reference heavy floor -11, CI,delta -10: (72.9 - 11) - (26.3 - 10) + 2.3 = 47.9, CI -1 dB.
// Typed Ln,w,eq 72.9 with CI,0 -13: 45.9; a typed CI,delta of 13: (72.9 - 11) - (26.3 - 13)
// + 2.3 = 50.9; no covering (dLw 0) has no CI,delta: (72.9 - 11) - 0 + 2.3 = 64.2.
TEST(RaumSituationCalc, CaseC_SpectrumTermsOfTheFloorAndItsCovering)
{
    struct Case {
        const char *what;
        std::function<void(TNumericData_Raum &)> change;
        long double ci0, ciDelta, lnwWithCI;
    };
    const Case cases[] = {
        {"computed floor and screed", [](TNumericData_Raum &) {}, -11, -10, 47.9L},
        {"typed Ln,w,eq and its CI",
         [](TNumericData_Raum &d) {
             d.SE.CHK_LN = 1;
             d.SE.Lnweq = 72.9L;
             d.SE.CI = -13;
         },
         -13, -10, 45.9L},
        {"typed dLw and CI,delta",
         [](TNumericData_Raum &d) {
             d.SE.CHK_DLW = 1;
             d.SE.DLW = 26.3L;
             d.SE.CID = 13;
         },
         -11, -13, 50.9L},
        {"no covering", [](TNumericData_Raum &d) { d.SE.CHK_VS1 = 0; }, -11, 0, 64.2L},
    };
    for (const Case &c : cases) {
        TNumericData_Raum in = ImpactFloor();
        in.RESULT_LnwCI = 1;
        in.SE.CI = 2.0L;
        in.SE.CID = 10.0L;
        c.change(in);
        const TNumericData_Raum d = Calculated(in);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(d.ImpactCI0, c.ci0);
        EXPECT_EQ(d.ImpactCIDelta, c.ciDelta);
        EXPECT_NEAR(static_cast<double>(d.LnwPrime), static_cast<double>(c.lnwWithCI), 1e-9);
        // Without CI the same floor keeps its L'n,w; the terms are still those it would use.
        in.RESULT_LnwCI = 0;
        const TNumericData_Raum plain = Calculated(in);
        EXPECT_NEAR(static_cast<double>(d.LnwPrime - plain.LnwPrime), static_cast<double>(c.ci0 - c.ciDelta), 1e-9);
    }
    // Under SIA 181 the negative CI of the screeded floor does not enter L'tot.
    TNumericData_Raum sia = ImpactFloor();
    sia.RESULT_LnwCI = 1;
    sia.SE.CI = 2.0L;
    sia.SE.CID = 10.0L;
    EXPECT_NEAR(static_cast<double>(Calculated(sia, 2).SiaLTot), 46.9, 1e-9);
}

// C, detailed method: direct path 72.9 - 26.3 = 46.6; each Df path
// 46.6 + (58.2 - 48.9)/2 - K_Df 5.2 - 10 lg(20/5) = 40.0; L'n,w = 10 lg(10^4.66 + 4 10^4.0) = 49.3.
// Special situation "rooms above each other": tapping on room 2's floor, received in room 1,
// K_T 0 and never the detailed method: L'n,w = 46.6, L'nT,w = 46.6 - 10 lg(0.032 V1).
TEST(RaumSituationCalc, CaseC_DetailedMethodAndSpecialSituation)
{
    TNumericData_Raum in = ImpactFloor();
    in.CALC_Lnw12354 = 1;
    const TNumericData_Raum d = Calculated(in);
    CheckAll(d, {
                    {"Ln,Dd,w", FIELD(d.LnDdw), 46.6L},
                    {"K_Df = K12 at M = lg 2", FIELD(d.Flank[0].KDf), 5.2L},
                    {"Ln,Df,w flank 1", FIELD(d.Flank[0].LnFlankw), 40.0L},
                    {"Ln,Df,w flank 4", FIELD(d.Flank[3].LnFlankw), 40.0L},
                    {"L'n,w over all paths", FIELD(d.LnwPrime), 49.3L},
                    {"L'nT,w", FIELD(d.LnTwPrime), 47.3L},
                });

    TNumericData_Raum up = ImpactFloor();
    up.SPECIAL_RS = 1;
    up.CALC_Lnw12354 = 1;
    up.R1.CHK_V = 1;
    up.R1.VOLUME = 100;
    const TNumericData_Raum du = Calculated(up);
    CheckAll(du, {
                     {"K_T computed as 0", FIELD(d.SE.K), 0},
                     {"L'n,w = Ln,w,eq - dLw - K_T", FIELD(d.LnwPrime), 46.6L},
                     {"L'nT,w into room 1", FIELD(d.LnTwPrime), 41.5L},
                     {"no detailed paths", FIELD(d.LnDdw), x},
                 });
}

// Beside each other the floor F4 is excited: Ln,w,eq = 164 - 35 lg 200 = 83.5, K_T 0. Only
// with a level, rigidly coupled floor that runs on through both rooms.
TEST(RaumSituationCalc, ImpactBesideOnlyOverACommonFloor)
{
    struct Case {
        const char *what;
        std::function<void(TNumericData_Raum &)> change;
        long double lnw;
    };
    const Case cases[] = {
        {"common floor", [](TNumericData_Raum &) {}, 83.5L},
        {"floor not identical", [](TNumericData_Raum &d) { d.Flank[3].IdenticalToRoom1 = 0; }, 0},
        {"room 2 shifted up", [](TNumericData_Raum &d) { d.SHIFT_Y = 0.3L; }, 0},
        {"a shift below 5 mm is none", [](TNumericData_Raum &d) { d.SHIFT_Y = -0.0049L; }, 83.5L},
        {"a shift of 5 mm is one", [](TNumericData_Raum &d) { d.SHIFT_Y = 0.005L; }, 0},
        {"floor decoupled", [](TNumericData_Raum &d) { d.Flank[3].CPL = 1; }, 0},
        {"floor switched off", [](TNumericData_Raum &d) { d.Flank[3].CHK = 1; }, 0},
        {"lightweight SE",
         [](TNumericData_Raum &d) {
             d.SE.TYPE = 1;
             d.SE.Rw = 50;
         },
         0},
        {"typed K_T",
         [](TNumericData_Raum &d) {
             d.SE.CHK_K_TSS = 1;
             d.SE.K = 10;
         },
         73.5L},
    };
    for (const Case &c : cases) {
        TNumericData_Raum in = FourFlanks();
        in.Flank[3].IdenticalToRoom1 = 1;
        c.change(in);
        const TNumericData_Raum d = Calculated(in);
        EXPECT_NEAR(static_cast<double>(d.LnwPrime), static_cast<double>(c.lnw), 1e-9) << c.what;
        if (c.lnw == 0) {
            EXPECT_EQ(d.LnTwPrime, 0) << c.what;
        }
    }
}

// D: SE of A with C = -1.6 in the R'w + C mode, SIA 181, V2 typed 250 m³.
TEST(RaumSituationCalc, CaseD_DirectionAndSiaAirborne)
{
    TNumericData_Raum in = SeOnly();
    in.RESULT_RwC = 1;
    in.R2.CHK_V = 1;
    in.R2.VOLUME = 250;
    const TNumericData_Raum d = Calculated(in, 2);
    CheckAll(d, {
                    {"typed V2 kept", FIELD(d.R2.VOLUME), 250},
                    {"R'w + C", FIELD(d.RwPrime), 54.8L},
                    {"DnT,w into room 1", FIELD(d.DnTw2to1), 54.6L},
                    {"DnT,w into room 2", FIELD(d.DnTw1to2), 63.7L},
                    {"reported: into the smaller room", FIELD(d.DnTwReported), 54.6L},
                    {"Cv(31.2)", FIELD(d.SiaCv), 0},
                    {"Di,tot", FIELD(d.SiaDiTot), 54.6L},
                    {"Di,d = Di,tot - 2.0", FIELD(d.SiaDid), 52.6L},
                });
    in.CHK_REP_DNTW = 1;
    const TNumericData_Raum other = Calculated(in, 2);
    CheckAll(other, {
                        {"reported: the other direction", FIELD(d.DnTwReported), 63.7L},
                        {"Cv(250)", FIELD(d.SiaCv), 2},
                        {"Di,tot", FIELD(d.SiaDiTot), 61.7L},
                        {"Di,d", FIELD(d.SiaDid), 59.7L},
                    });
    const TNumericData_Raum din = Calculated(in, 1);
    CheckAll(din, {{"no Cv under DIN", FIELD(d.SiaCv), 0}, {"no Di,d under DIN", FIELD(d.SiaDid), 0}});
}

// E: lining on room 2's side, s 0.05 m, m' 10: f0 = 160 sqrt(1.6 (1/350 + 1/10)) = 64.9 Hz,
// dR = 74.4 - 20 lg 64.9 - 56.4/2 = 10.0; the same lining on both sides gives 10 + 5.
TEST(RaumSituationCalc, CaseE_LiningsOnTheSeparatingElement)
{
    TNumericData_Raum in = SeOnly();
    in.SE.CHK_VS2 = 1;
    in.SE.VS2 = LINING_T{0, 0.05L, 10, 0};
    const TNumericData_Raum d = Calculated(in);
    CheckAll(d, {
                    {"dR room 2 lining", FIELD(d.SE.SeLiningDRw2), 10.0L},
                    {"no room 1 lining", FIELD(d.SE.SeLiningDRw1), 0},
                    {"dR_Dd", FIELD(d.SE.dRDd), 10.0L},
                    {"R_Dd", FIELD(d.SE.RDd), 66.4L},
                    {"R'w", FIELD(d.RwPrime), 66.4L},
                    {"DnT,w", FIELD(d.DnTwReported), 66.2L},
                });
    EXPECT_NEAR(static_cast<double>(d.SE.VS2.F0), 64.91, 1e-2);

    in.SE.CHK_VS1 = 1;
    in.SE.VS1 = in.SE.VS2;
    const TNumericData_Raum both = Calculated(in);
    CheckAll(both, {
                       {"dR_Dd = larger + half the smaller", FIELD(d.SE.dRDd), 15.0L},
                       {"R_Dd", FIELD(d.SE.RDd), 71.4L},
                       {"DnT,w", FIELD(d.DnTwReported), 71.2L},
                   });
}

// Typed values stay while their check item is set; the results follow them.
TEST(RaumSituationCalc, TypedValuesAreKept)
{
    TNumericData_Raum in = FourFlanks();
    in.SE.CHK_R = 1;
    in.SE.R = 60.0L;
    in.SE.CHK_K = 1;
    in.SE.KRw = -2.0L;
    in.Flank[0].CHK_KFf = 1;
    in.Flank[0].KFf = 3.0L;
    in.Flank[1].CHK_R = 1;
    in.Flank[1].R_RES = 70.04L;
    in.R1.CHK_V = 1;
    in.R1.VOLUME = 40;
    const TNumericData_Raum d = Calculated(in);
    CheckAll(d, {
                    {"typed Rs,w", FIELD(d.SE.R), 60.0L},
                    {"typed K_E", FIELD(d.SE.KRw), -2.0L},
                    {"RwSE = Rs,w + K_E", FIELD(d.SE.RwSE), 58.0L},
                    {"Rs,w as used", FIELD(d.SE.RswUsed), 60.0L},
                    {"typed K_Ff", FIELD(d.Flank[0].KFf), 3.0L},
                    {"R_Ff with the typed K_Ff: 48.9 + 3.0 + 6.02", FIELD(d.Flank[0].RFf), 57.9L},
                    {"typed R_RES, rounded", FIELD(d.Flank[1].R_RES), 70.0L},
                    {"typed V1", FIELD(d.R1.VOLUME), 40},
                });
}

// Junction kinds from the shift of room 2 and the lower bound of K at a large mass ratio.
TEST(RaumSituationCalc, JunctionKindsFollowTheShift)
{
    struct Case {
        int roomSit;
        long double shiftX, shiftY, shiftZ;
        int kinds[4];
    };
    const Case cases[] = {
        {0, 0, 0, 0, {0, 0, 0, 0}},
        {0, 0, 0, 0.5L, {2, 0, 3, 0}}, // room 2 moved along z: past flank 1, short
                                       // of flank 3
        {0, 0, 0, -0.5L, {3, 0, 2, 0}},
        {0, 0, 0.05L, 0, {0, 0, 0, 0}}, // within the tolerance
        {0, 0, 0, 0.1L, {2, 0, 0, 0}},  // flanks 1 and 4 count their bound
        {0, 0, 0, -0.1L, {3, 0, 0, 0}},
        {0, 0, -0.1L, 0, {0, 0, 0, 2}},
        {0, 0, 0.1L, 0, {0, 0, 0, 3}},
        {1, 0.1L, 0, 0, {0, 0, 0, 2}},
        {0, 0, 0.5L, 0, {0, 2, 0, 3}},
        {0, 0, -0.3L, 0, {0, 3, 0, 2}},
        {1, 0.5L, 0, 0, {0, 3, 0, 2}},
        {1, -0.5L, 0.3L, 0, {0, 2, 0, 3}},
    };
    for (const Case &c : cases) {
        TNumericData_Raum in = FourFlanks();
        in.ROOMSIT = c.roomSit;
        in.SHIFT_X = c.shiftX;
        in.SHIFT_Y = c.shiftY;
        in.SHIFT_Z = c.shiftZ;
        const TNumericData_Raum d = Calculated(in);
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(d.Flank[n].JunctionType, c.kinds[n])
                << "roomsit " << c.roomSit << " shift " << static_cast<double>(c.shiftX) << "/"
                << static_cast<double>(c.shiftY) << "/" << static_cast<double>(c.shiftZ) << " flank " << n + 1;
    }

    // Room 2 reaches past flank 1 (kind q): F is perpendicular, M = lg(m'F / mean(m'SE, m'f)).
    TNumericData_Raum q = FourFlanks();
    q.SHIFT_Z = 0.5L;
    const TNumericData_Raum dq = Calculated(q);
    EXPECT_NEAR(static_cast<double>(dq.Flank[0].ShiftOffset), 0.5, 1e-12);
    // M = lg(200/275) = -0.138: K12 = 4.8 on Ff and Fd, K13 = 5.7 + 14.1 M + 5.7 M² = 3.9 on Df.
    EXPECT_NEAR(static_cast<double>(dq.Flank[0].KFf), 4.8, 1e-9);
    EXPECT_NEAR(static_cast<double>(dq.Flank[0].KFd), 4.8, 1e-9);
    EXPECT_NEAR(static_cast<double>(dq.Flank[0].KDf), 3.9, 1e-9);

    // Heavy small flanks at a lighter SE: K13 = 5.7 + 14.1 M + 5.7 M² with M = lg(350/720) gives
    // 1.8, below the bound 10 lg(2.6 (1/1 + 1/1)) = 7.2 of two 1 m² flank areas.
    TNumericData_Raum heavy = FourFlanks();
    for (FLANK_SIDE_T *s : {&heavy.Flank[0].F, &heavy.Flank[0].f}) {
        Massive(s->Layers, 0.3L, 2400, 2);
        s->AREA = 1.0L;
    }
    const TNumericData_Raum dh = Calculated(heavy);
    EXPECT_NEAR(static_cast<double>(dh.Flank[0].KFf), 7.2, 1e-9);
    // K12 = 4.7 + 5.7 M² = 5.3 stays above its bound 10 lg(2.6 (1/1 + 1/10.4)) = 4.5.
    EXPECT_NEAR(static_cast<double>(dh.Flank[0].KFd), 5.3, 1e-9);
}

// Bad input never gives NaN or infinity; what cannot be computed is 999.9.
TEST(RaumSituationCalc, BadInputGivesMarkersNotNaN)
{
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    struct Case {
        const char *what;
        std::function<void(TNumericData_Raum &)> spoil;
        bool airborneMissing;
    };
    const Case cases[] = {
        {"no SE layers", [](TNumericData_Raum &d) { d.SE.Layers = LAYERS_T{}; }, true},
        {"negative SE density", [](TNumericData_Raum &d) { d.SE.Layers.L1_R = -2000; }, true},
        {"SE area 0", [](TNumericData_Raum &d) { d.SE.AREA = 0; }, true},
        {"SE area negative", [](TNumericData_Raum &d) { d.SE.AREA = -4; }, true},
        {"flank area below 0.5", [](TNumericData_Raum &d) { d.Flank[2].f.AREA = 0.2L; }, true},
        {"lightweight SE without Rw",
         [](TNumericData_Raum &d) {
             d.SE.TYPE = 1;
             d.SE.Rw = 0;
         },
         true},
        {"typed Rs,w 0",
         [](TNumericData_Raum &d) {
             d.SE.CHK_R = 1;
             d.SE.R = 0;
         },
         true},
        {"typed Rs,w 999.9",
         [](TNumericData_Raum &d) {
             d.SE.CHK_R = 1;
             d.SE.R = 999.9L;
         },
         true},
        {"NaN layer", [nan](TNumericData_Raum &d) { d.SE.Layers.L1_D = nan; }, true},
        {"every flank off",
         [](TNumericData_Raum &d) {
             for (auto &f : d.Flank)
                 f.CHK = 1;
         },
         false},
        {"flank without layers", [](TNumericData_Raum &d) { d.Flank[1].F.Layers = LAYERS_T{}; }, false},
        {"junction length 0", [](TNumericData_Raum &d) { d.Flank[0].L = 0; }, false},
        {"negative junction length", [](TNumericData_Raum &d) { d.Flank[3].L = -1; }, false},
        {"room volumes 0",
         [](TNumericData_Raum &d) {
             d.R1.L = 0;
             d.R2.H = 0;
         },
         false},
        {"typed volume negative",
         [](TNumericData_Raum &d) {
             d.R2.CHK_V = 1;
             d.R2.VOLUME = -5;
         },
         false},
        {"spectrum term marker",
         [](TNumericData_Raum &d) {
             d.RESULT_RwC = 2;
             d.SE.Ctr = 7777.0L;
         },
         false},
        {"infinite flank mass",
         [inf](TNumericData_Raum &d) {
             d.Flank[0].F.CHK_M = 1;
             d.Flank[0].F.M = inf;
         },
         false},
        {"coupling code out of range", [](TNumericData_Raum &d) { d.Flank[0].CPL = 9; }, false},
        {"lightweight flank Dn,f,w 0", [](TNumericData_Raum &d) { d.Flank[1].F.TYPE = 1; }, false},
        {"floor with no mass",
         [](TNumericData_Raum &d) {
             d.ROOMSIT = 1;
             d.SE.CHK_M = 1;
             d.SE.M = 0;
             d.SE.CHK_R = 1;
             d.SE.R = 50;
         },
         false},
        {"floor with screed of no stiffness",
         [](TNumericData_Raum &d) {
             d.ROOMSIT = 1;
             d.SE.CHK_VS1 = 1;
             d.SE.VS1 = LINING_T{0, 0, 70, 2};
         },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (int norm : {1, 2})
            for (int rwc : {0, 1, 2})
                for (int detailed : {0, 1}) {
                    TNumericData_Raum in = FourFlanks();
                    in.RESULT_RwC = rwc;
                    in.CALC_Lnw12354 = detailed;
                    in.SE.CHK_VS2 = 1;
                    in.SE.VS2 = LINING_T{0, 0.05L, 10, 0};
                    c.spoil(in);
                    const TNumericData_Raum d = Calculated(in, norm);
                    const long double results[] = {d.SE.RwSE,  d.SE.RDd,    d.Rdw,          d.RwPrime,  d.Dnw,
                                                   d.DnTw1to2, d.DnTw2to1,  d.DnTwReported, d.SiaCv,    d.SiaDiTot,
                                                   d.SiaDid,   d.LnwPrime,  d.LnTwPrime,    d.SiaLTot,  d.SiaLd,
                                                   d.LnDdw,    d.LnDfwSide, d.LnFfwSide,    d.SE.Lnweq, d.SE.DLW,
                                                   d.SE.K,     d.R1.VOLUME, d.R2.VOLUME,    d.SE.M,     d.SE.dRDd};
                    for (long double r : results)
                        ASSERT_TRUE(std::isfinite(r)) << "norm " << norm << " mode " << rwc;
                    for (const FLANKE_T &f : d.Flank) {
                        const long double fr[] = {f.RFf,  f.RFd,  f.RDf,  f.R_RES, f.KFf,  f.KFd,     f.KDf,
                                                  f.dRFf, f.dRFd, f.dRDf, f.F.RW,  f.f.RW, f.LnFlankw};
                        for (long double r : fr)
                            ASSERT_TRUE(std::isfinite(r)) << "norm " << norm << " mode " << rwc;
                        EXPECT_TRUE(f.R_RES <= MissingFrom || f.R_RES == x);
                    }
                    if (c.airborneMissing) {
                        EXPECT_EQ(d.RwPrime, x);
                        EXPECT_EQ(d.DnTwReported, x);
                        EXPECT_EQ(d.SiaDid, 0);
                    } else {
                        EXPECT_TRUE(IsAvailableLevel(d.RwPrime)) << static_cast<double>(d.RwPrime);
                    }
                }
    }
}

// Switched-off flanks and missing paths never show up as values (no 996.9).
TEST(RaumSituationCalc, FlankWithoutPathsHasNoValue)
{
    TNumericData_Raum in = FourFlanks();
    in.Flank[1].f.TYPE = 1; // lightweight f without Dn,f,w: no Ff, no Df
    in.Flank[2].CHK = 1;
    const TNumericData_Raum d = Calculated(in);
    EXPECT_EQ(d.Flank[1].RFf, x);
    EXPECT_EQ(d.Flank[1].RDf, x);
    EXPECT_EQ(d.Flank[1].R_RES, x);
    EXPECT_LT(d.Flank[1].RFd, 999.0L); // F and the SE are massive
    EXPECT_EQ(d.Flank[2].R_RES, x);
    EXPECT_EQ(d.Flank[2].RFd, x);
    EXPECT_TRUE(IsAvailableLevel(d.RwPrime));
}
