#pragma once

#include <span>

// Flank correction K of a heavy separating element against its lighter flanking
// components (single-number form), shared by the double party wall and the impact
// sound of the room situation. The values are not rounded: callers pick, zero or
// round them as their own rules say.

// K [dB] = 0.6 + 5.5 lg(massSeparating / massFlankMean) while
// 0 < massFlankMean <= massSeparating; 0 otherwise (also for NaN or infinite input).
long double FlankCorrectionK(long double massSeparating, long double massFlankMean);

// Arithmetic mean [kg/m²] of the masses that are greater than 0; 0 when none is.
// Zero and negative entries stand for flanks that carry no mass and do not count.
long double MeanFlankMass(std::span<const long double> masses);
