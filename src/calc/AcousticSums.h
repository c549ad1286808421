#pragma once
// Small acoustic helpers shared by every calculation: energetic sums of levels,
// the room normalisations, the SIA 181 volume term and the masonry helpers.
#include "calc/CalcConstants.h"

#include <cmath>
#include <initializer_list>
#include <span>

// m²: a separating element, wall or flank smaller than this cannot be computed.
inline constexpr long double MinComputableArea = 0.5L;

// lg x.
inline long double Lg10(long double x) { return std::log10(x); }
long double Lg10(double x) = delete; // a double argument would change the result

// 10^(x/10), the exponent formed in double precision as in every energetic sum.
inline long double Energy10(long double x) { return std::pow(10.0, static_cast<double>(x / 10.0L)); }
long double Energy10(double x) = delete;

// 10^(-R/10): the energy a path of reduction index R lets through.
inline long double TransmittedEnergy(long double reduction) { return Energy10(-reduction); }

// -10 lg sum 10^(-R/10): the resulting reduction index of parallel paths.
// No path, or a sum that underflows to 0, gives NotAvailable.
long double EnergeticSum(std::span<const long double> reductions);
long double EnergeticSum(std::initializer_list<long double> reductions);

// The same over the values below MissingFrom only; NotAvailable when there is none.
long double EnergeticSumOfAvailable(std::span<const long double> reductions);
long double EnergeticSumOfAvailable(std::initializer_list<long double> reductions);

// 10 lg sum 10^(L/10): the resulting level of several impact sound paths.
// No path gives NotAvailable.
long double EnergeticLevelSum(std::span<const long double> levels);
long double EnergeticLevelSum(std::initializer_list<long double> levels);

// lg x, NotAvailable for x <= 0 (never NaN or -inf).
inline long double SafeLg10(long double x)
{
    if (!(x > 0.0L) || !std::isfinite(x))
        return NotAvailable;
    return Lg10(x);
}

// DnT,w = R'w + 10 lg(0.32 V / S) (T0 = 0.5 s), unrounded; NotAvailable when
// R'w is not available or V or S is not positive.
long double DnTwFromRw(long double rw, long double volume, long double area);

// Dn,w = R'w + 10 lg(A0 / S) with A0 = 10 m2, unrounded; NotAvailable as above.
long double DnwFromRw(long double rw, long double area);

// SIA 181 volume correction Cv of the receiving room: 0 below 200 m3, 2 below
// 300, 3 below 500, 4 below 800, 5 from 800 on.
long double SiaCv(long double volume);

// a*d + b*e + c*f, unrounded (area mass of three layers from thicknesses and densities).
inline long double Dot3(long double a, long double b, long double c, long double d, long double e, long double f)
{
    return a * d + b * e + c * f;
}

// Masonry density in kg/m3 from the mortar index (0 normal, 1 thin-bed, 2 lightweight)
// and the density-class index 0..18; other indices count as class 0, other mortars give 0.
long double WallDensityFromRDK(int mortar, int rdkIndex);

// 1 when a masonry layer combination is allowed, else 0. Only a massive element
// (type 0) of wall type 0 is restricted. Below language index 2 the thickness
// indices 17..19 are refused.
long double IsValidMasonryCombination(int elementType, int wallType, int mortar, int rdkIndex, int thicknessIndex,
                                      int languageIndex);
