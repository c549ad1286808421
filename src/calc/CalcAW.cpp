/*
 * Computes one external wall in place: area masses and mass-law ratings of the wall and its four
 * flanks, then linings, junction indices, path values and their sums. CalcAW at the end runs the
 * steps in a fixed order. They pass results on through fields of the record, so a step moved
 * forward would read values still at their reset state. Many results have a CHK flag that keeps a
 * typed value in place of the computed one. The number 999.9 marks a value that cannot be formed.
 */
#include "calc/CalcAW.h"

#include <cmath>

#include "calc/AcousticSums.h"
#include "calc/FlankPaths.h"
#include "calc/Junctions.h"
#include "calc/Linings.h"
#include "calc/MassLaw.h"
#include "platform/base/Numbers.h"

namespace {

using Wall = AW_NUMDATA_TRENNBAUTEIL_T;
using Flank = AW_NUMDATA_FLANKE_T;
using Side = AW_FLANK_SIDE_T;

void SetUnlessTyped(AW_CHECKED_T &v, long double value)
{
    if (!v.CHK)
        v.Value = value;
}

// v = 0 unless typed.
void ResetUnless(bool check, long double &v)
{
    if (!check)
        v = 0;
}

// RwC 1 adds C and 2 adds Ctr; with any other choice the rating stands alone, so the term is 0.
long double SpectrumTerm(int RwC, long double C, long double Ctr)
{
    if (RwC == 1)
        return C;
    if (RwC == 2)
        return Ctr;
    return 0;
}

long double SpectrumTerm(int RwC, const Side &s) { return s.TYPE == 0 ? SpectrumTerm(RwC, s.C, s.Ctr) : 0; }

long double AreaMass(const AW_LAYERS_T &l) { return Dot3(l.L1_D, l.L2_D, l.L3_D, l.L1_R, l.L2_R, l.L3_R); }

// Every computed value is reset, also those that a stop after the area check or an
// unavailable wall would otherwise leave from an earlier run.
void ResetElements(Wall &w)
{
    for (AW_NUMDATA_AREA_T &a : w.AreaElements) {
        a.Area = 0;
        a.Rew = NotAvailable;
    }
    for (AW_NUMDATA_LINE_T &l : w.LineElements) {
        l.Dnew = 0;
        l.Rew = NotAvailable;
    }
    for (AW_NUMDATA_POINT_T &p : w.PointElements)
        p.Rew = NotAvailable;
}

void ResetSide(Side &s)
{
    s.VS_F0 = 0;
    s.VS_dR = 0;
    s.OutOfMassRange = false;
    s.MasonryOK = true;
    ResetUnless(s.CHK_M, s.M);
    ResetUnless(s.CHK_RW, s.RW);
}

void ResetFlank(Flank &fl)
{
    ResetSide(fl.F);
    ResetSide(fl.f);
    fl.VS_Values.fill(0);
    fl.KijCase = 0;
    fl.dRDd = 0;
    fl.ElementArea = 0;
    fl.RewOpaque = 0;
    ResetUnless(fl.CHK_RDd, fl.RDd);
    // FlankPathValues forms no path when the edge length is not positive; the 0 set here is then
    // what its closing checks receive.
    for (AW_CHECKED_T *v :
         {&fl.dRFf, &fl.dRFd, &fl.dRDf, &fl.KFf, &fl.RFf, &fl.KFd, &fl.RFd, &fl.KDf, &fl.RDf, &fl.R_RES})
        ResetUnless(v->CHK, v->Value);
}

void ResetComputed(TNumericData_AW &d)
{
    Wall &w = d.Wall;
    for (long double *v : {&w.AW_VS1_F0, &w.AW_VS2_F0, &w.AW_VS1_dR, &w.AW_VS2_dR})
        *v = 0;
    w.AW_VS1_Values.fill(0);
    w.AW_OutOfMassRange = false;
    w.AW_MasonryOK = true;
    ResetUnless(w.AW_CHK_dRDd, w.AW_dRDd);
    w.RewOpaque = 0;
    w.ElementArea = 0;
    ResetUnless(w.AW_CHK_M, w.AW_M);
    ResetUnless(w.AW_CHK_R, w.AW_R);
    ResetUnless(w.AW_CHK_RDd, w.AW_RDd);
    ResetElements(w);
    for (Flank &fl : d.Flank)
        ResetFlank(fl);
    for (long double *r :
         {&d.RwWallDdFd, &d.RwWallAllPaths, &d.RwOpaqueParts, &d.RewArea, &d.RewLine, &d.RewPoint, &d.RewElements,
          &d.RwResultingAW, &d.RwResultNet, &d.KAL, &d.FacadeAreaS, &d.FacingMassFlank1, &d.FacingMassFlank3, &d.DnTw,
          &d.Cv, &d.DeD, &d.DeTot, &d.RFlank, &d.RDdw})
        *r = 0;
    // Here the marker means that no requirement is set, while the 0 of the totals above means not
    // reached.
    d.RwRequired = NotAvailable;
}

// Masonry flags; they change no value, the remark list reports them.
bool MasonryFlag(int type, const AW_LAYERS_T &l, int languageIndex)
{
    return IsValidMasonryCombination(type, l.WALLTYP, l.MORTARTYP, l.RDKTYP, l.DTYP, languageIndex) != 0;
}

void MasonryChecks(TNumericData_AW &d, int languageIndex)
{
    d.Wall.AW_MasonryOK = MasonryFlag(d.Wall.AW_TYPE, d.Wall.Layers, languageIndex);
    for (int i = 0; i < 4; ++i) {
        Side &F = d.Flank[i].F;
        F.MasonryOK = MasonryFlag(F.TYPE, F.Layers, languageIndex);
    }
    for (int i = 0; i < 4; ++i) {
        Side &f = d.Flank[i].f;
        // In the facade the room-side flag is not tested and keeps the true set by ResetSide.
        if (d.AW_Sit_F[i] != AW_FacadeSituation)
            f.MasonryOK = MasonryFlag(f.TYPE, f.Layers, languageIndex);
    }
}

// Areas below 0.5 m² stop the calculation; switched-off flanks count as well.
bool AreasValid(const TNumericData_AW &d)
{
    // An area exactly at the limit passes. The negated comparison also rejects NaN, which a plain
    // "less than" would let through.
    if (!(d.Wall.AW_AREA >= MinComputableArea))
        return false;
    for (const Flank &fl : d.Flank)
        if (!(fl.F.AREA >= MinComputableArea))
            return false;
    return true;
}

// Mass-law Rw of a massive construction of area mass m; 999.9 without mass.
long double MassLawOrMissing(TMassLawMemo &massLaw, int wallType, long double m, bool &outOfRange)
{
    if (!(m > 0))
        return NotAvailable;
    const MASSLAW_RW_T r = massLaw(wallType, m);
    // The flag is raised here but not cleared, so it relies on ResetSide having run before.
    if (r.OutOfRange == 1)
        outOfRange = true;
    return r.Rw;
}

// Outer construction F<i>: mass law, heavy facing, or the catalogue values in the facade.
void OuterFlankConstruction(Flank &fl, int situation, TMassLawMemo &massLaw)
{
    Side &F = fl.F;
    if (F.TYPE != 0) {
        F.M = 0;
        F.RW = NotAvailable;
        if (situation == AW_FacadeSituation) {
            F.RW = RoundTo1Decimal(fl.Rw);
            F.C = fl.C_LW;
            F.Ctr = fl.CTR;
        }
        return;
    }
    if (!F.CHK_M)
        F.M = AreaMass(F.Layers);
    // A typed rating ends the step here: the heavy facing below is not rated and VS_dR keeps its
    // reset value of 0.
    if (F.CHK_RW)
        return;
    F.RW = MassLawOrMissing(massLaw, F.Layers.WALLTYP, F.M, F.OutOfMassRange);
    // Facing types above 6 are rated here through the mass law; FlankLinings takes those below 7,
    // so one facing is not computed twice.
    if (F.M > 0 && F.CHK_VS && F.VS_Typ > 6) {
        // Wall and facing count as one mass. If the bare wall gives 52 and the faced one 56, type
        // 7 yields 56 - 52 + 5 = 9 and type 8 yields 56 - 52 - 2 = 2. The range flag still
        // describes the bare mass.
        const long double faced = massLaw(F.Layers.WALLTYP, F.M + F.VS_M).Rw;
        if (F.VS_Typ == 7)
            F.VS_dR = faced - F.RW + 5;
        else if (F.VS_Typ == 8)
            F.VS_dR = faced - F.RW - 2;
    }
}

// Room-side construction f<i>; it carries no heavy facing.
void RoomFlankConstruction(Flank &fl, int situation, TMassLawMemo &massLaw)
{
    Side &f = fl.f;
    // AreasValid tests only the outer areas, so a room-side area of 0 can arrive here. It means
    // that there is no construction to rate.
    if (f.TYPE != 0 || !(f.AREA > 0) || situation == AW_FacadeSituation) {
        f.M = 0;
        f.RW = NotAvailable;
        return;
    }
    if (!f.CHK_M)
        f.M = AreaMass(f.Layers);
    if (!f.CHK_RW)
        f.RW = MassLawOrMissing(massLaw, f.Layers.WALLTYP, f.M, f.OutOfMassRange);
}

void FlankConstructions(TNumericData_AW &d, TMassLawMemo &massLaw)
{
    for (int i = 0; i < 4; ++i) {
        Flank &fl = d.Flank[i];
        OuterFlankConstruction(fl, d.AW_Sit_F[i], massLaw);
        RoomFlankConstruction(fl, d.AW_Sit_F[i], massLaw);
        // Indices 0 and 2 are flanks 1 and 3, whose masses WallConstruction needs, so this loop
        // must run before it. The facade has no room-side mass, hence the outer one is taken
        // there. A switched-off flank leaves its mass at 0.
        if ((i == 0 || i == 2) && !fl.CHK) {
            const long double m = d.AW_Sit_F[i] == AW_FacadeSituation ? fl.F.M : fl.f.M;
            (i == 0 ? d.FacingMassFlank1 : d.FacingMassFlank3) = m;
        }
    }
}

// The wall D; its type-7 facing takes its base from the facing masses of flanks 1 and 3.
void WallConstruction(TNumericData_AW &d, TMassLawMemo &massLaw)
{
    Wall &w = d.Wall;
    if (w.AW_TYPE != 0) {
        w.AW_M = 0;
        // C and Ctr are replaced only together with the rating; beside a typed rating the record's
        // own terms stay.
        if (!w.AW_CHK_R) {
            w.AW_R = RoundTo1Decimal(w.AW_Rw);
            w.AW_C = w.AW_C_LW;
            w.AW_Ctr = w.AW_CTR;
        }
        return;
    }
    if (!w.AW_CHK_M)
        w.AW_M = AreaMass(w.Layers);
    if (w.AW_CHK_R)
        return;
    if (!(w.AW_M > 0)) {
        w.AW_R = NotAvailable;
        return;
    }
    MASSLAW_RW_T last = massLaw(w.Layers.WALLTYP, w.AW_M);
    w.AW_R = last.Rw;
    if (w.AW_CHK_VS1 && w.AW_VS1_Typ > 6) {
        last = massLaw(w.Layers.WALLTYP, w.AW_M + w.AW_VS1_M);
        if (w.AW_VS1_Typ == 7) {
            // The wall is compared with twice the mean of the flank masses present. With 300 and
            // 200 the limit is 2 * 500 / 2 = 500, so a wall of 240 gets 8 and one of 500 gets 5.
            // With 300 and 0, n is 1 and the limit 600. With no flank mass the limit is 0 and the
            // base 5.
            const int n = d.FacingMassFlank1 > 0 && d.FacingMassFlank3 > 0 ? 2 : 1;
            const long double base = w.AW_M < 2 * (d.FacingMassFlank1 + d.FacingMassFlank3) / n ? 8 : 5;
            w.AW_VS1_dR = base + last.Rw - w.AW_R;
        } else if (w.AW_VS1_Typ == 8) {
            w.AW_VS1_dR = last.Rw - w.AW_R - 2;
        }
    }
    // The flag belongs to the last mass looked up: wall plus facing if a heavy facing was rated,
    // otherwise the bare wall.
    w.AW_OutOfMassRange = last.OutOfRange == 1;
}

bool WallAvailable(const Wall &w) { return w.AW_R > 0 && w.AW_R < NotAvailable; }

// The wall and the flanks both store through this function, so an index means the same value in
// both arrays.
void CopyEticsValues(const VS_RESULT_T &v, std::array<long double, 6> &values)
{
    values = {v.Rw0, v.KWall, v.KDowel, v.KAdhesive, v.DRwStandard, v.DRwEtics};
}

// The wall's linings and its direct value.
void WallDirect(TNumericData_AW &d)
{
    Wall &w = d.Wall;
    const int RwC = d.RESULT_RwC;
    const long double term = SpectrumTerm(RwC, w.AW_C, w.AW_Ctr);
    // For types 7 and 8 this block is skipped, which preserves the improvement that
    // WallConstruction has already stored.
    if (w.AW_CHK_VS1 && w.AW_VS1_Typ < 7) {
        w.AW_VS1_dR = 0;
        w.AW_VS2_dR = 0;
        const VS_RESULT_T v = CalcLiningImprovementAW(true, w.AW_VS1_Typ, w.AW_VS1_S, w.AW_M, w.AW_VS1_M, w.AW_VS1_F,
                                                      w.AW_VS1_BOLT != 0, w.AW_VS1_R, w.AW_R, RwC);
        w.AW_VS1_F0 = v.f0;
        w.AW_VS1_dR = v.DRwEtics;
        CopyEticsValues(v, w.AW_VS1_Values);
    }
    // The second lining is rated on the bare wall, with AW_M and AW_R unchanged by the first; the
    // two meet only in the combination below.
    if (w.AW_CHK_VS2) {
        const VS_RESULT_T v =
            CalcLiningImprovementAW(false, w.AW_VS2_Typ, w.AW_VS2_S, w.AW_M, w.AW_VS2_M, 0, false, 0, w.AW_R, RwC);
        w.AW_VS2_F0 = v.f0;
        w.AW_VS2_dR = v.DRLining;
    }
    if (!w.AW_CHK_dRDd)
        w.AW_dRDd = CombineLiningImprovementsAW(w.AW_CHK_VS1, w.AW_CHK_VS2, w.AW_VS1_dR, w.AW_VS2_dR);
    if (!w.AW_CHK_RDd) {
        // A rating of 52.3 with a term of -1 and linings of 4.0 gives 55.3. The negated range test
        // below turns negative results, those above 999.9 and NaN into the marker.
        w.AW_RDd = RoundTo1Decimal(w.AW_R + term + w.AW_dRDd);
        if (!(w.AW_RDd >= 0 && w.AW_RDd <= NotAvailable))
            w.AW_RDd = NotAvailable;
    }
}

// Linings of one flank and the combinations of its three paths. A typed combination
// stays, as every typed value.
void FlankLinings(TNumericData_AW &d, Flank &fl, int situation)
{
    const int RwC = d.RESULT_RwC;
    Side &F = fl.F;
    Side &f = fl.f;
    if (F.CHK_VS && F.VS_Typ < 7) {
        F.VS_dR = 0;
        f.VS_dR = 0;
        const VS_RESULT_T v =
            CalcLiningImprovementAW(true, F.VS_Typ, F.VS_S, F.M, F.VS_M, fl.VS_F, fl.VS_BOLT != 0, fl.VS_R, F.RW, RwC);
        F.VS_F0 = v.f0;
        F.VS_dR = v.DRwEtics;
        CopyEticsValues(v, fl.VS_Values);
    }
    if (f.CHK_VS) {
        // In the facade the room-side lining sits on the outer construction.
        const bool facade = situation == AW_FacadeSituation;
        const long double m1 = facade ? F.M : f.M;
        const long double Rw = facade ? F.RW : f.RW;
        const VS_RESULT_T v = CalcLiningImprovementAW(false, f.VS_Typ, f.VS_S, m1, f.VS_M, 0, false, 0, Rw, RwC);
        f.VS_F0 = v.f0;
        f.VS_dR = v.DRLining;
    }
    const Wall &w = d.Wall;
    // Each path combines the linings at its two ends: Ff those of F and f, Fd that of F and the
    // wall's second, Df the wall's first and that of f. The wall's improvements come from
    // WallDirect, which must therefore have run.
    SetUnlessTyped(fl.dRFf, CombineLiningImprovementsAW(F.CHK_VS, f.CHK_VS, F.VS_dR, f.VS_dR));
    SetUnlessTyped(fl.dRFd, CombineLiningImprovementsAW(F.CHK_VS, w.AW_CHK_VS2, F.VS_dR, w.AW_VS2_dR));
    SetUnlessTyped(fl.dRDf, CombineLiningImprovementsAW(w.AW_CHK_VS1, f.CHK_VS, w.AW_VS1_dR, f.VS_dR));
}

// Junction indices of one flank with their lower bounds.
void FlankJunction(const TNumericData_AW &d, Flank &fl, int situation)
{
    const Wall &w = d.Wall;
    const Side &F = fl.F;
    const Side &f = fl.f;
    // A situation outside 0..3 keeps case 0 from the reset. Situation 3 becomes case 4 when the
    // room-side type is above 2.
    if (situation >= 0 && situation <= 3)
        fl.KijCase = situation == 3 && f.TYPE > 2 ? 4 : situation;
    const KIJ_AW_T k = CalcKijAW(w.AW_TYPE != 0, w.AW_M, F.TYPE != 0, f.TYPE, F.M, f.M, fl.KijCase);
    const long double l = fl.L;
    const bool wallMassive = w.AW_TYPE == 0;
    // An index is formed only if both elements of its path are massive, and where f takes part its
    // area must be positive. Otherwise the reset or typed value stays.
    if (F.TYPE == 0 && f.TYPE == 0 && f.AREA > 0)
        SetUnlessTyped(fl.KFf, KijWithLowerBound(k.KFf, l, F.AREA, f.AREA));
    if (F.TYPE == 0 && wallMassive)
        SetUnlessTyped(fl.KFd, KijWithLowerBound(k.KFd, l, F.AREA, w.AW_AREA));
    if (wallMassive && f.TYPE == 0 && f.AREA > 0)
        SetUnlessTyped(fl.KDf, KijWithLowerBound(k.KDf, l, w.AW_AREA, f.AREA));
}

// Path values of one flank, its value over Ff and Df, and the range checks.
void FlankPathValues(const TNumericData_AW &d, Flank &fl, int situation)
{
    const Wall &w = d.Wall;
    Side &F = fl.F;
    Side &f = fl.f;
    const int RwC = d.RESULT_RwC;
    const long double SD = w.AW_AREA;
    const long double l = fl.L;
    if (SD > 0 && l > 0) {
        // Situation 0 allows the paths whatever the room side is, situations 2 and 3 only with a
        // massive one. In any other situation untyped paths become 999.9.
        const bool allowed = situation == 0 || ((situation == 2 || situation == 3) && f.TYPE == 0);
        const bool wallMassive = w.AW_TYPE == 0;
        // These are the bare ratings plus the spectrum term. Linings enter only through the dR of
        // the path, so they are not counted twice.
        const long double RF = F.RW + SpectrumTerm(RwC, F);
        const long double Rf = f.RW + SpectrumTerm(RwC, f);
        const long double RD = w.AW_R + SpectrumTerm(RwC, w.AW_C, w.AW_Ctr);
        const bool FOk = F.TYPE == 0, fOk = f.TYPE == 0;
        TFlankJunction junction(SD, l);
        // A typed path keeps its value: its computed value is not formed.
        auto path = [&](AW_CHECKED_T &v, bool computable, long double Ri, long double Rj, const AW_CHECKED_T &dR,
                        const AW_CHECKED_T &K) {
            if (!v.CHK)
                v.Value = computable ? junction.PathR(Ri, Rj, dR.Value, K.Value) : NotAvailable;
        };
        path(fl.RFf, allowed && FOk && fOk, RF, Rf, fl.dRFf, fl.KFf);
        path(fl.RFd, allowed && FOk && wallMassive, RF, RD, fl.dRFd, fl.KFd);
        path(fl.RDf, allowed && fOk && wallMassive, Rf, RD, fl.dRDf, fl.KDf);
        // Rounding comes first, so that R_RES is formed from the same one-decimal values that the
        // record keeps.
        for (AW_CHECKED_T *v : {&fl.RFf, &fl.RDf, &fl.RFd})
            v->Value = RoundTo1Decimal(v->Value);
        // Fd is left out on purpose: WallAllPaths adds it to the wall's direct value, and
        // including it here would count it twice.
        SetUnlessTyped(fl.R_RES, FlankResultR(fl.RFf.Value, fl.RDf.Value));
    }
    for (Side *s : {&F, &f})
        if (!(s->RW >= 0 && s->RW <= NotAvailable))
            s->RW = NotAvailable;
    // This runs for typed values as well, and also when the block above was skipped.
    for (AW_CHECKED_T *v : {&fl.RFf, &fl.RFd, &fl.RDf, &fl.R_RES})
        v->Value = FlankValueChecked(v->Value, fl.CHK);
}

void AllFlankPaths(TNumericData_AW &d)
{
    for (int i = 0; i < 4; ++i) {
        Flank &fl = d.Flank[i];
        const int situation = d.AW_Sit_F[i];
        // The order matters: the path values need the dR from the linings and the K from the
        // junction.
        FlankLinings(d, fl, situation);
        FlankJunction(d, fl, situation);
        FlankPathValues(d, fl, situation);
    }
}

// The wall over its direct path and all flank paths.
void WallAllPaths(TNumericData_AW &d)
{
    const auto &fl = d.Flank;
    // The first sum joins the direct path with the four Fd paths; the second adds the Ff and Df
    // share of each flank. It starts from the rounded first sum, so that rounding carries into the
    // total.
    d.RwWallDdFd = RoundTo1Decimal(
        EnergeticSum({fl[0].RFd.Value, fl[1].RFd.Value, fl[2].RFd.Value, fl[3].RFd.Value, d.Wall.AW_RDd}));
    long double all =
        EnergeticSum({d.RwWallDdFd, fl[0].R_RES.Value, fl[1].R_RES.Value, fl[2].R_RES.Value, fl[3].R_RES.Value});
    // The limit is 999 and not the marker: exactly 999 passes, while anything above it, 0 or less,
    // or NaN becomes 999.9.
    if (!(all > 0 && all <= MissingFrom))
        all = NotAvailable;
    d.RwWallAllPaths = RoundTo1Decimal(all);
}

// Facade area and the direct values of the facade flanks.
void FacadeFlanks(TNumericData_AW &d)
{
    d.FacadeAreaS = d.Wall.AW_AREA;
    for (int i = 0; i < 4; ++i) {
        Flank &fl = d.Flank[i];
        if (fl.CHK || d.AW_Sit_F[i] != AW_FacadeSituation)
            continue;
        const long double term = SpectrumTerm(d.RESULT_RwC, fl.F);
        // Both linings belong to F here, because FlankLinings rated the room-side one on the outer
        // construction in the facade.
        fl.dRDd = CombineLiningImprovementsAW(fl.F.CHK_VS, fl.f.CHK_VS, fl.F.VS_dR, fl.f.VS_dR);
        // The level difference refers the flank to the outdoor level of the result. With 50 + 3 =
        // 53.0, RESULT_La 65 and a flank level of 60, RDd becomes 58.0. A typed RDd gets no such
        // shift.
        if (!fl.CHK_RDd)
            fl.RDd = RoundTo1Decimal(fl.F.RW + term + fl.dRDd) + (d.RESULT_La - fl.La);
        if (!(fl.RDd >= 0 && fl.RDd <= NotAvailable))
            fl.RDd = NotAvailable;
        // The area counts even if RDd has just become the marker.
        d.FacadeAreaS += fl.F.AREA;
    }
}

} // namespace

void CalcAW(TNumericData_AW &d, const TCalcSettings &settings)
{
    ResetComputed(d);
    MasonryChecks(d, settings.LanguageIndex);
    // After this stop only the reset values and the masonry flags are current, and even a typed
    // wall rating is replaced by the marker.
    if (!AreasValid(d)) {
        d.Wall.AW_R = NotAvailable;
        return;
    }
    TMassLawMemo massLaw;
    FlankConstructions(d, massLaw);
    WallConstruction(d, massLaw);
    // An unavailable wall does not stop the run yet: linings and flank paths are still worked out
    // for the record. The same test below then returns before the sums, which keep their reset
    // values.
    if (!WallAvailable(d.Wall))
        d.Wall.AW_R = NotAvailable;
    WallDirect(d);
    AllFlankPaths(d);
    if (!WallAvailable(d.Wall))
        return;
    WallAllPaths(d);
    FacadeFlanks(d);
    CalcAWFacadeTotals(d, settings);
}
