/*
 * Computes airborne and impact sound insulation between two rooms, working in place on one numeric
 * record. CalcRaumSituation clears old results, derives volumes and junction kinds, and goes on
 * only if the areas are large enough. Then the separating element, flank sides, linings, direct
 * path, flanks, totals and impact sound follow in that order, because later steps read fields that
 * earlier ones stored. Flags such as CHK_M or CHK_KFf mark typed values, which the steps do not
 * recompute. A missing level travels as NotAvailable, a large number, so formulas test for it
 * before doing arithmetic.
 */
#include "calc/RaumSituation_Calc.h"
#include "calc/RaumSituation_Geometry.h"

#include "calc/AcousticSums.h"
#include "calc/FlankPaths.h"
#include "calc/Junctions.h"
#include "calc/KCorrection.h"
#include "calc/Linings.h"
#include "calc/MassLaw.h"
#include "calc/RaumSituation_OpenPoints.h"
#include "calc/RaumSituation_Requirements.h"
#include "platform/base/Numbers.h"

#include <array>
#include <initializer_list>
#include <cmath>

namespace {

constexpr long double kJunctionTolerance = 0.1L;    // m, offset that changes the junction kind
constexpr long double kLabFlankLength = 4.5L;       // m, reference length of Dn,f,w
constexpr long double kReferenceAbsorption = 10.0L; // m², A0
constexpr long double kFlatShift = 0.005L;          // m, shift that still counts as none

// T and X come from the flank's CHK_X flag; q and p come from an offset between the rooms and
// override that choice.
enum JunctionKind { Junction_T = 0, Junction_X = 1, Junction_q = 2, Junction_p = 3 };

// Impact excitation of a room situation.
enum class Impact { None, Vertical, Side, Diagonal, Upward };

using Num = TNumericData_Raum;

// Code 0 is massive; every other code takes the lightweight branches.
bool IsMassive(int type) { return type == 0; }

// Turns NaN and infinity into the missing marker, so a failed logarithm cannot spread through
// later sums.
long double Round(long double v) { return std::isfinite(v) ? RoundTo1Decimal(v) : NotAvailable; }

// A typed or computed value outside 0..999.0 counts as missing.
long double Checked(long double v) { return (std::isfinite(v) && v >= 0.0L && v <= MissingFrom) ? v : NotAvailable; }

// Mode 1 selects C, mode 2 selects Ctr, and any other mode adds nothing. With C = -1 and Ctr = -4,
// mode 2 gives -4.
long double SpectrumTerm(int mode, long double c, long double ctr)
{
    const long double t = mode == 1 ? c : mode == 2 ? ctr : 0.0L;
    return (std::isfinite(t) && t <= NotAvailable) ? t : 0.0L;
}

// m' of the layers; a value that is no number counts as no mass.
long double LayerMass(const LAYERS_T &l)
{
    const long double m = Dot3(l.L1_D, l.L2_D, l.L3_D, l.L1_R, l.L2_R, l.L3_R);
    return std::isfinite(m) ? m : 0.0L;
}

// ---- steps 1 and 2: reset and volumes --------------------------------------------------

void SetAll(std::initializer_list<long double *> values, long double value)
{
    for (long double *v : values)
        *v = value;
}

// Must run first: later steps skip fields they cannot compute, and those would otherwise show
// values of the previous run. Fields that may be typed, such as RDd or KFf, are left alone here.
void ResetResults(Num &d)
{
    SetAll({&d.SE.RwSE, &d.SE.RswUsed}, NotAvailable);
    d.SE.SeMassOutOfRange = 0;
    d.SE.SE_ValidMasonry = 1;
    SetAll({&d.SE.SeLiningDRw1, &d.SE.SeLiningDRw2, &d.SE.VS1.F0, &d.SE.VS2.F0}, 0);
    for (FLANKE_T &f : d.Flank) {
        f.MassOutOfRangeR1 = f.MassOutOfRangeR2 = 0;
        f.F_ValidMasonry = f.f_ValidMasonry = 1;
        SetAll({&f.ShiftOffset, &f.LiningDRwR1, &f.LiningDRwR2, &f.F.VS.F0, &f.f.VS.F0, &f.DeltaKij}, 0);
        f.JunctionType = Junction_T;
        f.LnFlankw = NotAvailable;
    }
    SetAll({&d.Rdw, &d.RwPrime, &d.Dnw, &d.DnTw1to2, &d.DnTw2to1, &d.DnTwReported, &d.LnDdw, &d.LnDfwSide, &d.LnFfwSide,
            &d.RequiredRw, &d.PermissibleLnw, &d.RecommendedRw, &d.RecommendedLnw},
           NotAvailable);
    SetAll({&d.SiaCv, &d.SiaDiTot, &d.SiaDid, &d.SiaLTot, &d.SiaLd, &d.LnwPrime, &d.LnTwPrime, &d.ImpactCI0,
            &d.ImpactCIDelta},
           0);
}

void CalcVolume(ROOM_T &r)
{
    if (!r.CHK_V)
        r.VOLUME = RoomVolume(r);
}

// ---- steps 3 and 4: product flags, junction kinds, offsets ------------------------------

flag_t ValidMasonry(int type, const LAYERS_T &l, int language)
{
    return IsValidMasonryCombination(type, l.WALLTYP, l.MORTARTYP, l.RDKTYP, l.DTYP, language) != 0.0L;
}

// An invalid combination only changes its flag; the calculation still runs with the entered
// layers.
void CalcProductFlags(Num &d, int language)
{
    d.SE.SE_ValidMasonry = ValidMasonry(d.SE.TYPE, d.SE.Layers, language);
    for (FLANKE_T &f : d.Flank) {
        f.F_ValidMasonry = ValidMasonry(f.F.TYPE, f.F.Layers, language);
        f.f_ValidMasonry = ValidMasonry(f.f.TYPE, f.f.Layers, language);
    }
}

// How far room 2 reaches past the junction of a flank (negative: room 1 reaches past),
// and whether the bound itself already counts.
struct JunctionExcess {
    long double excess;
    bool inclusive;
};

// Flanks 0 and 3 read the shift directly, while flanks 1 and 2 compare the far ends of the rooms.
// With R1.L = 5, R2.L = 4 and SHIFT_Z = 0.5, flank 0 gets 0.5 (room 2 reaches past) and flank 2
// gets 4 - 0.5 - 5 = -1.5 (room 1 reaches past).
JunctionExcess FlankExcess(const Num &d, int n)
{
    const bool side = d.ROOMSIT == 0;
    switch (n) {
    case 0: return {d.SHIFT_Z, true};
    case 1:
        return side ? JunctionExcess{d.R2.H + d.SHIFT_Y - d.R1.H, false}
                    : JunctionExcess{d.R2.W - d.SHIFT_X - d.R1.W, false};
    case 2: return {d.R2.L - d.SHIFT_Z - d.R1.L, false};
    default: return side ? JunctionExcess{-d.SHIFT_Y, true} : JunctionExcess{d.SHIFT_X, true};
    }
}

void CalcJunctionKinds(Num &d)
{
    for (int n = 0; n < 4; ++n) {
        FLANKE_T &f = d.Flank[n];
        const JunctionExcess e = FlankExcess(d, n);
        // Only the size is stored; the direction survives in the junction kind.
        f.ShiftOffset = std::fabs(e.excess);
        f.JunctionType = f.CHK_X ? Junction_X : Junction_T;
        // An offset equal to the tolerance already changes the kind at flanks 0 and 3, but must be
        // exceeded at flanks 1 and 2.
        const bool q = e.inclusive ? e.excess >= kJunctionTolerance : e.excess > kJunctionTolerance;
        const bool p = e.inclusive ? e.excess <= -kJunctionTolerance : e.excess < -kJunctionTolerance;
        if (q)
            f.JunctionType = Junction_q;
        else if (p)
            f.JunctionType = Junction_p;
    }
}

// ---- step 5: areas ---------------------------------------------------------------------

bool AreasComputable(const Num &d)
{
    // Written as a negated comparison so that a NaN area fails too.
    if (!(d.SE.AREA >= MinComputableArea))
        return false;
    // A flank with CHK set is left out, so its areas may be missing without stopping the
    // calculation.
    for (const FLANKE_T &f : d.Flank)
        if (!f.CHK && !(f.F.AREA >= MinComputableArea && f.f.AREA >= MinComputableArea))
            return false;
    return true;
}

// ---- steps 6 to 8: constructions -------------------------------------------------------

void CalcSeparatingElement(TRENNBAUTEIL_T &se, TMassLawMemo &massLaw)
{
    long double rsw = NotAvailable;
    if (IsMassive(se.TYPE)) {
        // RigidKij and the impact formula read this mass later, so it is filled in even when R is
        // typed and the mass law is not needed.
        if (!se.CHK_M)
            se.M = LayerMass(se.Layers);
        if (se.CHK_R) {
            rsw = se.R;
        } else if (se.M > 0.0L) {
            const MASSLAW_RW_T ml = massLaw(se.Layers.WALLTYP, se.M);
            rsw = ml.Rw;
            se.SeMassOutOfRange = ml.OutOfRange;
        }
    } else {
        // A lightweight element has no mass unless one is typed, which keeps it out of the
        // mass-based formulas.
        if (!se.CHK_M)
            se.M = 0;
        rsw = se.Rw > 0.0L ? Round(se.Rw) : NotAvailable;
    }
    if (!se.CHK_K)
        se.KRw = ComputedSeparatingKE();
    // Shows the mass-law value in the R field; a typed R stays as entered.
    if (IsMassive(se.TYPE) && !se.CHK_R)
        se.R = rsw;
    se.RswUsed = rsw;
    // The missing marker must be stopped before KRw is added: with KRw = -2, 999.9 would become
    // 997.9 and pass Checked as a real value.
    const bool defined = std::isfinite(rsw) && rsw > 0.0L && rsw < NotAvailable;
    se.RwSE = defined ? Checked(Round(rsw + se.KRw)) : NotAvailable;
}

// Returns the mass-law out-of-range flag of the side.
inline flag_t CalcFlankSide(FLANK_SIDE_T &s, TMassLawMemo &massLaw)
{
    // Returned instead of stored, because the same routine serves both sides of a flank and each
    // has its own flag field. It stays 0 when RW is typed.
    flag_t outOfRange = 0;
    if (IsMassive(s.TYPE)) {
        if (!s.CHK_M)
            s.M = LayerMass(s.Layers);
        if (!s.CHK_RW) {
            s.RW = NotAvailable;
            // Without a mass there is nothing to put into the mass law, so RW stays missing.
            if (s.M > 0.0L) {
                const MASSLAW_RW_T ml = massLaw(s.Layers.WALLTYP, s.M);
                s.RW = ml.Rw;
                outOfRange = ml.OutOfRange;
            }
        }
    } else {
        if (!s.CHK_M)
            s.M = 0;
        if (!s.CHK_RW)
            s.RW = NotAvailable;
    }
    // Applies to typed values as well, so that later steps meet either a usable level or the one
    // missing marker.
    if (!(std::isfinite(s.RW) && s.RW >= 0.0L && s.RW <= NotAvailable))
        s.RW = NotAvailable;
    return outOfRange;
}

long double SideTerm(const FLANK_SIDE_T &s, int mode)
{
    return IsMassive(s.TYPE) ? SpectrumTerm(mode, s.C, s.Ctr) : SpectrumTerm(mode, s.CF, s.CTRF);
}

// The separating element keeps separate terms for the two construction kinds; Ctr and CTR are
// different fields.
long double SeparatingTerm(const TRENNBAUTEIL_T &se, int mode)
{
    return IsMassive(se.TYPE) ? SpectrumTerm(mode, se.C, se.Ctr) : SpectrumTerm(mode, se.C_LW, se.CTR);
}

// ---- steps 9 and 10: linings and the direct path ---------------------------------------

long double CalcLining(flag_t on, LINING_T &vs, long double baseMass, long double baseRw, int mode)
{
    // With the lining switched off, F0 keeps the 0 from ResetResults.
    if (!on)
        return 0;
    const LINING_RAUM_T v = CalcLiningImprovementRaum(vs.Typ, vs.S, baseMass, vs.M, baseRw, mode);
    vs.F0 = v.f0;
    return v.DRw;
}

// Needs the masses and Rw values of all elements, so it runs after the separating element and both
// sides of each flank. The improvements stored here feed the direct path, the flank paths and the
// impact paths.
void CalcLinings(Num &d)
{
    TRENNBAUTEIL_T &se = d.SE;
    se.SeLiningDRw1 = CalcLining(se.CHK_VS1, se.VS1, se.M, se.RwSE, d.RESULT_RwC);
    se.SeLiningDRw2 = CalcLining(se.CHK_VS2, se.VS2, se.M, se.RwSE, d.RESULT_RwC);
    for (FLANKE_T &f : d.Flank) {
        f.LiningDRwR1 = CalcLining(f.F.CHK_VS, f.F.VS, f.F.M, f.F.RW, d.RESULT_RwC);
        f.LiningDRwR2 = CalcLining(f.f.CHK_VS, f.f.VS, f.f.M, f.f.RW, d.RESULT_RwC);
    }
}

void CalcDirectPath(Num &d)
{
    TRENNBAUTEIL_T &se = d.SE;
    if (!se.CHK_dRDd)
        se.dRDd = CombineLiningImprovementsAW(se.CHK_VS1, se.CHK_VS2, se.SeLiningDRw1, se.SeLiningDRw2);
    // Example in mode 1: RwSE 53, C -1 and dRDd 6 give 58. The test keeps 999.9 out of the sum.
    if (!se.CHK_RDd)
        se.RDd = IsAvailableLevel(se.RwSE) ? Round(se.RwSE + SeparatingTerm(se, d.RESULT_RwC) + se.dRDd) : NotAvailable;
    // A typed RDd is range-checked here too.
    if (!(std::isfinite(se.RDd) && se.RDd >= 0.0L && se.RDd <= NotAvailable))
        se.RDd = NotAvailable;
}

// ---- step 11: one flank ----------------------------------------------------------------

struct KIJ_T {
    // One value per flanking path. The first letter names the element on the room 1 side, the
    // second the one on the room 2 side; D and d both stand for the separating element.
    long double Ff = 0, Fd = 0, Df = 0;
};

// Logarithm of the perpendicular mass over the mean of the two in-line masses: 400 against 150 and
// 250 gives lg 2, about 0.30. Swapping the roles changes the sign of the effect, so callers must
// know which pair is in line.
long double MassRatio(long double perpendicular, long double inLineA, long double inLineB)
{
    return SafeLg10(perpendicular / ((inLineA + inLineB) / 2.0L));
}

// Rigid junction of three massive elements by the junction kind.
KIJ_T RigidKij(int kind, long double mSE, long double mF, long double mf)
{
    // Without all three masses no ratio exists, and each path starts from 0.
    if (!(mSE > 0.0L && mF > 0.0L && mf > 0.0L))
        return {};
    // The straight path through the in-line pair gets K13, the two paths turning the corner get
    // K12. In kind q the pair is SE and f, so K13 goes to Df; in kind p it is SE and F, so it goes
    // to Fd.
    switch (kind) {
    case Junction_X: {
        const long double M = MassRatio(mSE, mF, mf);
        return {K13X(M), K12X(M), K12X(M)};
    }
    case Junction_q: { // the separating plane goes on in room 2: SE and f in line
        const long double M = MassRatio(mF, mSE, mf);
        return {K12T(M), K12T(M), K13T(M)};
    }
    case Junction_p: { // room 1 reaches past: SE and F in line
        const long double M = MassRatio(mf, mSE, mF);
        return {K12T(M), K13T(M), K12T(M)};
    }
    default: {
        const long double M = MassRatio(mSE, mF, mf);
        return {K13T(M), K12T(M), K12T(M)};
    }
    }
}

KIJ_T JunctionKij(const TRENNBAUTEIL_T &se, const FLANKE_T &f)
{
    const bool seMassive = IsMassive(se.TYPE), FMassive = IsMassive(f.F.TYPE), fMassive = IsMassive(f.f.TYPE);
    KIJ_T k;
    // With mixed constructions only the path between two massive elements gets a value: Df if F is
    // light, Fd if f is light, Ff if the separating element is light. The other paths keep 0.
    if (seMassive && FMassive && fMassive)
        k = RigidKij(f.JunctionType, se.M, f.F.M, f.f.M);
    else if (seMassive && !FMassive && fMassive && se.M > 0 && f.f.M > 0)
        k.Df = KL(SafeLg10(se.M / f.f.M));
    else if (seMassive && FMassive && !fMassive && se.M > 0 && f.F.M > 0)
        k.Fd = KL(SafeLg10(se.M / f.F.M));
    else if (!seMassive && FMassive && fMassive)
        k.Ff = KV(0.0L);
    return {Round(k.Ff), Round(k.Fd), Round(k.Df)};
}

// Number of flexible interlayers each path crosses, by coupling code 0..4.
struct CouplingRow {
    int Ff, Fd, Df;
};
// Code 1 has the layer at the separating element, so Ff misses it; code 2 at F, code 3 at f. Code
// 4 has layers at both flank sides, so Ff crosses two and the others one.
constexpr std::array<CouplingRow, 5> kCouplings{{{0, 0, 0}, {0, 1, 1}, {1, 1, 0}, {1, 0, 1}, {2, 1, 1}}};

CouplingRow Coupling(int code)
{
    // An unknown code counts as no interlayer.
    return (code >= 0 && code < static_cast<int>(kCouplings.size())) ? kCouplings[static_cast<std::size_t>(code)]
                                                                     : kCouplings[0];
}

void CalcFlankKij(const Num &d, FLANKE_T &f)
{
    const TRENNBAUTEIL_T &se = d.SE;
    KIJ_T k = JunctionKij(se, f);
    const CouplingRow c = Coupling(f.CPL);
    // Each crossed interlayer adds D1: code 4 with D1 = 6 raises Ff by 12, Fd and Df by 6.
    k.Ff += c.Ff * f.D1;
    k.Fd += c.Fd * f.D1;
    k.Df += c.Df * f.D1;
    // The butt joint changes the Ff path only. Without it DeltaKij is still 0 from the reset.
    if (f.Calc_DKij)
        f.DeltaKij = ButtJointDeltaKij();
    k.Ff += f.DeltaKij;
    const bool seM = IsMassive(se.TYPE), FM = IsMassive(f.F.TYPE), fM = IsMassive(f.f.TYPE);
    // The lower bound applies only where both elements of the path are massive; a typed value is
    // taken without it.
    if (!f.CHK_KFf)
        f.KFf = (FM && fM) ? KijWithLowerBound(Round(k.Ff), f.L, f.F.AREA, f.f.AREA) : Round(k.Ff);
    if (!f.CHK_KFd)
        f.KFd = (FM && seM) ? KijWithLowerBound(Round(k.Fd), f.L, f.F.AREA, se.AREA) : Round(k.Fd);
    if (!f.CHK_KDf)
        f.KDf = (seM && fM) ? KijWithLowerBound(Round(k.Df), f.L, se.AREA, f.f.AREA) : Round(k.Df);
}

// R_ij of two massive elements; missing when either value is missing.
inline long double MassivePath(long double ri, long double rj, long double dR, long double K, TFlankJunction &junction)
{
    if (!IsAvailableLevel(ri) || !IsAvailableLevel(rj))
        return NotAvailable;
    return junction.PathR(ri, rj, dR, K);
}

// Ff over a lightweight side from its Dn,f,w, normalised to the junction length and Ss.
long double LightweightFfPath(const FLANK_SIDE_T &light, int mode, long double S, long double l)
{
    if (!(light.DNFW > 0.0L) || !(l > 0.0L) || !(S > 0.0L))
        return NotAvailable;
    // Both corrections vanish at l = 4.5 m and S = 10 m². Halving the length to 2.25 m adds 3.0
    // dB, and so does doubling the area to 20 m².
    return light.DNFW + SpectrumTerm(mode, light.CF, light.CTRF) + 10.0L * Lg10(kLabFlankLength / l) +
           10.0L * Lg10(S / kReferenceAbsorption);
}

void CalcFlankPaths(const Num &d, FLANKE_T &f)
{
    const TRENNBAUTEIL_T &se = d.SE;
    const int mode = d.RESULT_RwC;
    const bool seM = IsMassive(se.TYPE), FM = IsMassive(f.F.TYPE), fM = IsMassive(f.f.TYPE);
    // A lightweight side is marked missing here, which removes the paths that need its Rw from the
    // sums.
    const long double rF = (FM && IsAvailableLevel(f.F.RW)) ? f.F.RW + SideTerm(f.F, mode) : NotAvailable;
    const long double rf = (fM && IsAvailableLevel(f.f.RW)) ? f.f.RW + SideTerm(f.f, mode) : NotAvailable;
    const long double rSE = (seM && IsAvailableLevel(se.RwSE)) ? se.RwSE + SeparatingTerm(se, mode) : NotAvailable;
    const long double S = se.AREA, l = f.L;
    TFlankJunction junction(S, l);
    // If one side is light, its Dn,f,w describes the path; if both are light, the room 1 side is
    // used.
    if (!f.CHK_RFf) {
        if (FM && fM)
            f.RFf = MassivePath(rF, rf, f.dRFf, f.KFf, junction);
        else
            f.RFf = LightweightFfPath(FM ? f.f : f.F, mode, S, l);
    }
    if (!f.CHK_RFd)
        f.RFd = MassivePath(rF, rSE, f.dRFd, f.KFd, junction);
    if (!f.CHK_RDf)
        f.RDf = MassivePath(rSE, rf, f.dRDf, f.KDf, junction);
    // Typed path values go through the same rounding and check as computed ones.
    f.RFf = FlankValueChecked(Round(f.RFf), f.CHK != 0);
    f.RFd = FlankValueChecked(Round(f.RFd), f.CHK != 0);
    f.RDf = FlankValueChecked(Round(f.RDf), f.CHK != 0);
    // Missing paths do not count: a flank without a path has no value (not 996.9).
    if (!f.CHK_R)
        f.R_RES = Round(EnergeticSumOfAvailable({f.RFf, f.RDf}));
    f.R_RES = FlankValueChecked(Round(f.R_RES), f.CHK != 0);
}

void CalcFlank(Num &d, FLANKE_T &f)
{
    const TRENNBAUTEIL_T &se = d.SE;
    // Each path takes the linings at its two ends: Fd pairs the flank lining in room 1 with the
    // separating element's lining in room 2, Df the reverse. These sums and the Kij must be ready
    // before CalcFlankPaths.
    if (!f.CHK_dRFf)
        f.dRFf = CombineLiningImprovementsAW(f.F.CHK_VS, f.f.CHK_VS, f.LiningDRwR1, f.LiningDRwR2);
    if (!f.CHK_dRFd)
        f.dRFd = CombineLiningImprovementsAW(f.F.CHK_VS, se.CHK_VS2, f.LiningDRwR1, se.SeLiningDRw2);
    if (!f.CHK_dRDf)
        f.dRDf = CombineLiningImprovementsAW(se.CHK_VS1, f.f.CHK_VS, se.SeLiningDRw1, f.LiningDRwR2);
    CalcFlankKij(d, f);
    CalcFlankPaths(d, f);
}

// ---- steps 13 and 14: totals and DnT,w -------------------------------------------------

void CalcAirborneTotals(Num &d)
{
    // Fd is radiated by the separating element, so it is summed with the direct path. R_RES
    // combines only Ff and Df, so adding it below does not count Fd twice.
    std::array<long double, 5> direct{d.SE.RDd};
    std::array<long double, 5> all{};
    for (int n = 0; n < 4; ++n)
        direct[n + 1] = d.Flank[n].RFd;
    d.Rdw = Checked(Round(EnergeticSumOfAvailable(direct)));
    all[0] = d.Rdw;
    for (int n = 0; n < 4; ++n)
        all[n + 1] = d.Flank[n].R_RES;
    const long double rw = Round(EnergeticSumOfAvailable(all));
    // A sum of 0 also counts as missing, not as an insulation of 0 dB.
    d.RwPrime = (rw > 0.0L && rw <= MissingFrom) ? rw : NotAvailable;
    d.Dnw = Round(DnwFromRw(d.RwPrime, d.SE.AREA));
    d.DnTw1to2 = Round(DnTwFromRw(d.RwPrime, d.R2.VOLUME, d.SE.AREA));
    d.DnTw2to1 = Round(DnTwFromRw(d.RwPrime, d.R1.VOLUME, d.SE.AREA));
    // The smaller room is the receiving one unless CHK_REP_DNTW reverses it. Volumes of 30 and 50
    // report into room 1, or into room 2 with the flag set; equal volumes report into room 2
    // without it.
    const bool intoRoom1 = (d.R1.VOLUME < d.R2.VOLUME) != (d.CHK_REP_DNTW != 0);
    d.DnTwReported = intoRoom1 ? d.DnTw2to1 : d.DnTw1to2;
}

long double ReportedReceivingVolume(const Num &d)
{
    // Must stay the same test as in CalcAirborneTotals, or the SIA volume correction would belong
    // to the other direction.
    const bool intoRoom1 = (d.R1.VOLUME < d.R2.VOLUME) != (d.CHK_REP_DNTW != 0);
    return intoRoom1 ? d.R1.VOLUME : d.R2.VOLUME;
}

// ---- step 15: impact sound -------------------------------------------------------------

Impact ImpactSituation(const Num &d)
{
    if (!IsMassive(d.SE.TYPE))
        return Impact::None;
    // For stacked rooms SPECIAL_RS selects the case: negative is vertical, 0 diagonal, 1 upward,
    // and larger codes have no impact calculation.
    if (d.ROOMSIT == 1) {
        if (d.SPECIAL_RS == 0)
            return Impact::Diagonal;
        if (d.SPECIAL_RS == 1)
            return Impact::Upward;
        return d.SPECIAL_RS < 0 ? Impact::Vertical : Impact::None;
    }
    const FLANKE_T &f4 = d.Flank[3];
    // Impact beside needs flank 4 as one continuous massive floor: active, without interlayers,
    // the same in both rooms, and shifted by less than 5 mm.
    if (d.ROOMSIT == 0 && d.SPECIAL_RS < 0 && IsMassive(f4.F.TYPE) && std::fabs(d.SHIFT_Y) < kFlatShift &&
        f4.IdenticalToRoom1 == 1 && f4.CPL == 0 && f4.CHK == 0)
        return Impact::Side;
    return Impact::None;
}

// Mean area mass of the receiving room's flanks that count for K: active, massive, unlined.
long double ReceivingFlankMean(const Num &d)
{
    std::array<long double, 4> masses{};
    for (int n = 0; n < 4; ++n) {
        const FLANKE_T &f = d.Flank[n];
        if (!f.CHK && IsMassive(f.f.TYPE) && !f.f.CHK_VS)
            masses[n] = f.f.M;
    }
    return MeanFlankMass(masses);
}

// Level of one flanking impact path: excited element i, radiating element j.
long double ImpactFlankPath(long double lnBase, long double ri, long double rj, long double dRj, long double K,
                            long double Si, long double l)
{
    // Si and l enter a quotient and a logarithm, so both have to be positive.
    if (!IsAvailableLevel(ri) || !IsAvailableLevel(rj) || !(Si > 0.0L) || !(l > 0.0L))
        return NotAvailable;
    // Example: base 70, ri 50, rj 46, no lining, K 6, Si 20 and l 4 give 70 + 2 - 6 - 7.0 = 59.0.
    return Round(lnBase + (ri - rj) / 2.0L - dRj - K - 10.0L * Lg10(Si / l));
}

// Detailed method: the sum of the direct path and the flanking paths; NotAvailable when none.
long double DetailedImpactLevel(Num &d, Impact situation, long double lnBase)
{
    // Room for the largest case, the direct path plus four flanks; count tells how many entries
    // are valid.
    std::array<long double, 5> paths{};
    std::size_t count = 0;
    const TRENNBAUTEIL_T &se = d.SE;
    if (situation == Impact::Vertical) {
        // The lining on the room 2 side lowers the radiated level. This path needs no check,
        // because the caller has already tested the level behind lnBase.
        d.LnDdw = Round(lnBase - se.SeLiningDRw2);
        paths[count++] = d.LnDdw;
        for (FLANKE_T &f : d.Flank) {
            if (f.CHK || !IsMassive(f.f.TYPE))
                continue;
            // The excited floor is the separating element, so the path runs D to f and uses KDf.
            f.LnFlankw = ImpactFlankPath(lnBase, se.RwSE, f.f.RW, f.LiningDRwR2, f.KDf, se.AREA, f.L);
            if (f.LnFlankw < NotAvailable)
                paths[count++] = f.LnFlankw;
        }
    } else {
        // Beside, the excited floor is flank 4 in room 1. There is no direct path; sound reaches
        // room 2 through the separating element (KFd) or the continuing floor (KFf).
        const FLANKE_T &f4 = d.Flank[3];
        d.LnDfwSide = ImpactFlankPath(lnBase, f4.F.RW, se.RwSE, se.SeLiningDRw2, f4.KFd, f4.F.AREA, f4.L);
        d.LnFfwSide = ImpactFlankPath(lnBase, f4.F.RW, f4.f.RW, f4.LiningDRwR2, f4.KFf, f4.F.AREA, f4.L);
        for (long double l : {d.LnDfwSide, d.LnFfwSide})
            if (l < NotAvailable)
                paths[count++] = l;
    }
    if (count == 0)
        return NotAvailable;
    return Round(EnergeticLevelSum(std::span<const long double>(paths.data(), count)));
}

// The impact lining: the room-1 lining of the floor, or of flank 4 beside.
struct ImpactSource {
    long double mass;
    flag_t liningOn;
    // Points into the numeric record and owns nothing, so it is valid only as long as that record.
    const LINING_T *lining;
    long double baseRw;
};

ImpactSource ImpactExcited(const Num &d, Impact situation)
{
    if (situation == Impact::Side) {
        const FLANK_SIDE_T &F4 = d.Flank[3].F;
        return {F4.M, F4.CHK_VS, &F4.VS, F4.RW};
    }
    return {d.SE.M, d.SE.CHK_VS1, &d.SE.VS1, d.SE.RwSE};
}

void CalcImpact(Num &d, long double &lnTwWithoutCI, long double &ciTerm)
{
    // Both outputs stay 0 on the early returns, and CalcSia reads a level of 0 as not computed.
    lnTwWithoutCI = 0;
    ciTerm = 0;
    const Impact situation = ImpactSituation(d);
    if (situation == Impact::None)
        return;
    TRENNBAUTEIL_T &se = d.SE;
    const ImpactSource src = ImpactExcited(d, situation);
    // Example: 400 kg/m² gives 164 - 35 · 2.602 = 72.9 dB.
    if (!se.CHK_LN)
        se.Lnweq = src.mass > 0.0L ? Round(164.0L - 35.0L * Lg10(src.mass)) : NotAvailable;
    if (!se.CHK_DLW) {
        se.DLW = 0;
        // Only lining types 2 and 3 reduce impact sound here. Other types leave DLW at 0, which
        // ImpactSpectrumTerms reads as no covering.
        if (src.liningOn && (src.lining->Typ == 2 || src.lining->Typ == 3))
            se.DLW = Round(
                CalcLiningImprovementRaum(src.lining->Typ, src.lining->S, src.mass, src.lining->M, src.baseRw, 0).DLw);
    }
    if (!se.CHK_K_TSS)
        se.K =
            situation == Impact::Vertical ? Round(FlankCorrectionK(se.M, ReceivingFlankMean(d))) : ComputedImpactKT();
    if (!IsAvailableLevel(se.Lnweq))
        return;
    const long double lnBase = se.Lnweq - se.DLW;
    // Diagonal and upward situations use the simplified formula even when the detailed method is
    // chosen.
    const bool detailed = d.CALC_Lnw12354 && (situation == Impact::Vertical || situation == Impact::Side);
    // In the simplified formula K is a flank correction that raises the level for vertical
    // transmission, but a reduction that is subtracted in the other situations. The detailed
    // method does not use it.
    long double lnw = NotAvailable;
    if (detailed)
        lnw = DetailedImpactLevel(d, situation, lnBase);
    else
        lnw = Round(situation == Impact::Vertical ? lnBase + se.K : lnBase - se.K);
    if (!IsAvailableLevel(lnw))
        return;
    const IMPACT_CI_T terms = ImpactSpectrumTerms(se);
    d.ImpactCI0 = terms.CI0;
    d.ImpactCIDelta = terms.CIDelta;
    ciTerm = d.ImpactCITerm();
    const bool withCI = d.RESULT_LnwCI == 1;
    // Upward transmission is received in room 1, the other situations in room 2.
    const long double volume = situation == Impact::Upward ? d.R1.VOLUME : d.R2.VOLUME;
    if (!(volume > 0.0L))
        return;
    // Example: 50 m³ gives 10 lg 1.6 = 2.0 dB, so a level of 53.0 becomes 51.0.
    const long double toLnT = 10.0L * Lg10(0.032L * volume);
    // Kept free of the CI term whatever the user chose, since CalcSia adds it by its own rule.
    lnTwWithoutCI = Round(lnw - toLnT);
    d.LnwPrime = withCI ? Round(lnw + ciTerm) : lnw;
    d.LnTwPrime = Round(d.LnwPrime - toLnT);
}

// ---- step 16: SIA 181 ------------------------------------------------------------------

void CalcSia(Num &d, long double lnTwWithoutCI, long double ciTerm)
{
    // Airborne values are insulations, so Cv and the allowance are subtracted; the impact values
    // below are levels, so they are added.
    if (IsAvailableLevel(d.DnTwReported)) {
        d.SiaCv = SiaCv(ReportedReceivingVolume(d));
        d.SiaDiTot = Round(d.DnTwReported - d.SiaCv);
        d.SiaDid = Round(d.SiaDiTot - d.RESULT_VHM);
    }
    if (lnTwWithoutCI > 0.0L) {
        // The airborne branch did not run in this case, so Cv still has to be set.
        if (!IsAvailableLevel(d.DnTwReported))
            d.SiaCv = SiaCv(ReportedReceivingVolume(d));
        // A term of 2 is added, one of -1 is dropped.
        const long double ci = (d.RESULT_LnwCI == 1 && !SiaLeavesOutCI(ciTerm)) ? ciTerm : 0.0L;
        d.SiaLTot = Round(lnTwWithoutCI + ci + d.SiaCv);
        d.SiaLd = Round(d.SiaLTot + d.RESULT_VHM_TS);
    }
}

} // namespace

void CalcRaumSituation(TNumericData_Raum &d, const TCalcSettings &settings)
{
    ResetResults(d);
    CalcVolume(d.R1);
    CalcVolume(d.R2);
    CalcProductFlags(d, settings.LanguageIndex);
    CalcJunctionKinds(d);
    if (AreasComputable(d)) {
        // One memo serves the separating element and both sides of every flank, and lives for this
        // run only.
        TMassLawMemo massLaw;
        CalcSeparatingElement(d.SE, massLaw);
        for (FLANKE_T &f : d.Flank) {
            f.MassOutOfRangeR1 = CalcFlankSide(f.F, massLaw);
            f.MassOutOfRangeR2 = CalcFlankSide(f.f, massLaw);
        }
        CalcLinings(d);
        CalcDirectPath(d);
        for (FLANKE_T &f : d.Flank)
            CalcFlank(d, f);
        // Without the separating element's Rw the totals stay missing, but the impact calculation
        // still gets its turn.
        if (IsAvailableLevel(d.SE.RwSE))
            CalcAirborneTotals(d);
        long double lnTwWithoutCI = 0, ciTerm = 0;
        CalcImpact(d, lnTwWithoutCI, ciTerm);
        if (settings.CalcNorm == 2)
            CalcSia(d, lnTwWithoutCI, ciTerm);
    }
    // Depends only on the selected situation and building types, so requirements appear even when
    // the areas stopped the calculation.
    const REQUIREMENTS_T r = LookupRequirements(d.ROOMSIT, d.DINBuildingType, d.DINElementType, d.RESULT_LnwCI);
    d.RequiredRw = r.RequiredRw;
    d.PermissibleLnw = r.PermissibleLnw;
    d.RecommendedRw = r.RecommendedRw;
    d.RecommendedLnw = r.RecommendedLnw;
}

IMPACT_CI_T ImpactSpectrumTerms(const TRENNBAUTEIL_T &se)
{
    constexpr long double kBareHeavyFloorCI = -11.0L;
    // A computed improvement of 0 is no covering, and no covering has a CI,delta.
    const bool noCovering = !se.CHK_DLW && se.DLW == 0;
    // A computed floor with CID = 10 and a covering gets -11 and -10, so CI,0 - CI,delta is -1;
    // without a covering it is -11. A typed DLW of 0 still counts as a covering.
    return {se.CHK_LN ? se.CI : kBareHeavyFloorCI, noCovering ? 0.0L : -se.CID};
}
