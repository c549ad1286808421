/*
 * Computes how a lining changes the sound reduction of a massive element. The wall and room entry
 * points first form the resonance frequency f0 from stiffness and masses, then read the
 * improvement from f0 and Rw; unusable input leaves f0 at 0, which leads to no improvement. Outer
 * linings of types 4 to 6 also run through the ETICS equations, which work on unrounded values
 * until the end.
 */
#include "calc/Linings.h"

#include "calc/AcousticSums.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"

namespace {

// ΔR of the lining table above the mass-spring range: f0 up to `upTo` gives `dR`.
struct LiningBand {
    long double upTo;
    long double dR;
};

const LiningBand kBands[] = {
    {200, -1}, {250, -3}, {315, -5}, {400, -7}, {500, -9}, {1600, -10}, {5000, -5},
};

long double LiningTableDR(long double Rw, long double f0)
{
    if (f0 <= 10)
        return 0;
    // Below 30 Hz the curve is held at its 30 Hz value. On the next branch, Rw = 50 and f0 = 100
    // give 74.4 - 40 - 25 = 9.4.
    if (f0 < 30)
        return std::max(74.4L - 20 * Lg10(30.0L) - Rw / 2, 0.0L);
    if (f0 <= 160)
        return std::max(74.4L - 20 * Lg10(f0) - Rw / 2, 0.0L);
    // The bands must stay in ascending order, since the first limit not below f0 wins: 220 Hz
    // gives -3.
    for (const LiningBand &b : kBands)
        if (f0 <= b.upTo)
            return b.dR;
    return 0;
}

bool IsEticsType(int type) { return type >= 4 && type <= 6; }

// ΔRw,S = a lg f0 + b; mode 0 by band of f0, modes 1 and 2 one line with a floor.
struct EticsLine {
    long double a;
    long double b;
};

struct EticsCoefficients {
    EticsLine mode0[3]; // f0 < 125, 125 <= f0 < 250, f0 >= 250
    EticsLine mode1;
    EticsLine mode2;
    long double floor12;
};

const EticsCoefficients kEticsMineral = {
    {{-35.9L, 82.4L}, {-36.5L, 83.7L}, {5.4L, -16.7L}}, {-42, 92}, {-39, 87.7L}, -4};
const EticsCoefficients kEticsOther = {{{-35.1L, 79.7L}, {-26.7L, 62.0L}, {-2.4L, 3.8L}}, {-33, 74}, {-36, 77}, -3};

long double EticsStandardDR(int type, long double f0, int RwC)
{
    const EticsCoefficients &c = type == 6 ? kEticsOther : kEticsMineral;
    const long double lg = Lg10(f0);
    if (RwC == 0) {
        const int band = f0 < 125 ? 0 : (f0 < 250 ? 1 : 2);
        return c.mode0[band].a * lg + c.mode0[band].b;
    }
    const EticsLine &line = RwC == 1 ? c.mode1 : c.mode2;
    // For type 4 in mode 1, 1000 Hz yields -42 * 3 + 92 = -34, which the floor lifts to -4.
    return std::max(line.a * lg + line.b, c.floor12);
}

// Fills the ETICS values of an outer lining of type 4..6 with f0 > 0.
void CalcEtics(VS_RESULT_T &v, int type, long double F, bool dowels, long double r, long double Rw, int RwC)
{
    const long double lg = Lg10(v.f0);
    v.DRwStandard = EticsStandardDR(type, v.f0, RwC);
    if (dowels) {
        if (RwC == 0)
            v.KDowel = 0.34L * v.DRwStandard + 0.4L;
        else if (RwC == 1)
            v.KDowel = 0.62L * v.DRwStandard - 1.3L;
        else
            v.KDowel = 0.54L * v.DRwStandard - 1.6L;
    }
    if (RwC == 0) {
        v.KAdhesive = 0.052L * F - 2.1L;
        v.KWall = (3.6L - 1.4L * lg) * (Rw - 53);
        if (type == 4)
            v.KLayer = -0.11L * r + 3.8L;
        else if (type == 5)
            v.KLayer = -0.38L * r + 9.8L;
        // Mode 0 subtracts the corrections, the other modes add them. Type 4 without dowels at f0
        // = 100, F = 40, r = 10, Rw = 53 gives 10.6 + 0.02 - 0 - 2.7 = 7.92.
        v.DRwEtics = v.DRwStandard - v.KDowel - v.KAdhesive - v.KWall - v.KLayer;
    } else {
        v.KAdhesive = -0.05L * F + 2.0L;
        // t stays 0 up to about 391 Hz, so Rw has no influence below that.
        const long double t = std::max(1.35L * lg - 3.5L, 0.0L);
        v.KWall = std::clamp(t * (Rw - 53), -10.0L, 7.0L);
        v.DRwEtics = v.DRwStandard + v.KDowel + v.KAdhesive + v.KWall;
    }
}

} // namespace

long double LiningImprovementDRw(long double Rw, long double f0, int mode)
{
    long double dR = LiningTableDR(Rw, f0);
    if (mode > 0 && f0 > 0) {
        const long double lg = Lg10(f0 / 250);
        // The extra term is deepest at 250 Hz, with -3 dB, and fades to 0 near 71 and 882 Hz.
        dR += std::min(10 * lg * lg - 3, 0.0L);
    }
    return dR;
}

long double LiningResonanceF0(int type, long double s, long double m1, long double m2)
{
    if (!(s > 0 && m1 > 0 && m2 > 0))
        return 0;
    const long double masses = 1 / m1 + 1 / m2;
    // A shell distance acts as the stiffness 0.08 / s: 0.04 m counts as 2 MN/m³, and with masses
    // 400 and 10 f0 is about 72 Hz.
    if (type == 0)
        return 160 * std::sqrt((0.08L / s) * masses);
    return 160 * std::sqrt(s * masses);
}

long double CombineLiningImprovementsAW(unsigned char firstFlag, unsigned char secondFlag, long double firstDR,
                                        long double secondDR)
{
    const bool first = firstFlag == 1;
    const bool second = secondFlag == 1;
    long double value = 0;
    if (first && second) {
        // The larger value is chosen with its sign: 6 and 4 give 8, -1 and -3 give -2.5.
        value = firstDR > secondDR ? firstDR + secondDR / 2 : secondDR + firstDR / 2;
    } else if (first) {
        value = firstDR;
    } else if (second) {
        value = secondDR;
    }
    return RoundTo1Decimal(value);
}

VS_RESULT_T CalcLiningImprovementAW(bool outerSide, int type, long double s, long double m1, long double m2,
                                    long double F, bool dowels, long double r, long double Rw, int RwC)
{
    VS_RESULT_T v;
    v.Rw0 = Rw;
    if (type >= 0 && type <= 3)
        v.f0 = LiningResonanceF0(type, s, m1, m2);
    if (outerSide && IsEticsType(type)) {
        if (s > 0 && m1 > 0 && m2 > 0)
            v.f0 = 160 * std::sqrt(s / m2);
        if (v.f0 > 0)
            CalcEtics(v, type, F, dowels, r, Rw, RwC);
    }
    v.DRLining = RoundTo1Decimal(LiningImprovementDRw(Rw, v.f0, RwC));
    // Rounded only now, because CalcEtics builds DRwEtics from the unrounded standard value.
    v.DRwStandard = RoundTo1Decimal(v.DRwStandard);
    v.DRwEtics = RoundTo1Decimal(v.DRwEtics);
    return v;
}

LINING_RAUM_T CalcLiningImprovementRaum(int type, long double s, long double m1, long double m, long double Rw,
                                        int mode)
{
    LINING_RAUM_T v;
    v.f0 = LiningResonanceF0(type, s, m1, m);
    // A positive f0 implies positive s and m, so the logarithms are defined. For type 2, s = 10
    // and m = 100 give 26 - 14.2 + 20.8 = 32.6.
    if (v.f0 > 0) {
        const long double lgS = Lg10(s);
        if (type == 2)
            v.DLw = 13 * Lg10(m) - 14.2L * lgS + 20.8L;
        else if (type == 3)
            v.DLw = (-0.21L * m - 5.45L) * lgS + 0.46L * m + 23.8L;
    }
    v.DRw = RoundTo1Decimal(LiningImprovementDRw(Rw, v.f0, mode));
    return v;
}
