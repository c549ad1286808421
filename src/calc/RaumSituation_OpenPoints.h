#pragma once
// Values of the room-situation calculation that no source we follow settles. Each is
// the conservative choice and lives here only, so that a later rule replaces one place.

// K_E (item SE_KRw) of the separating element while SE_CHK_K is clear: no correction.
inline long double ComputedSeparatingKE() { return 0.0L; }

// Correction ΔKij of K_Ff for a butt-jointed, thermally insulating clay-brick flank
// (F<n>_Calc_DKij set): none until the masonry rule is supplied.
inline long double ButtJointDeltaKij() { return 0.0L; }

// K_T of impact sound into a room beside, diagonally offset or above the excited floor
// while the impact K is not typed: 0, so no reduction is claimed.
inline long double ComputedImpactKT() { return 0.0L; }
