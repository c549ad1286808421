#pragma once
// The room-situation calculation: separating element with four flanks after the
// simplified single-number model (airborne and impact sound), DnT,w, SIA 181 values and
// the requirement lookup. Pure: reads and writes the numeric twin only.
#include "calc/CalcSettings.h"
#include "calc/NumericData_Raum.h"

// Runs the whole calculation on the numeric twin and writes every result into it.
// Typed values (their check item set) are kept. Values that cannot be computed hold
// NotAvailable (999.9); impact and SIA results hold 0 when not computed.
void CalcRaumSituation(TNumericData_Raum &data, const TCalcSettings &settings);

// The impact spectrum terms in ISO 717-2's signs, so that L'n,w + CI =
// (Ln,w,eq + CI,0) - (dLw + CI,delta) + K. CI,0 of a computed Ln,w,eq is that of the
// standard's reference heavy floor, -11 dB; the stored SE_CI (default 2.0) belongs to a
// typed Ln,w,eq only, as its edit is open only then. SE_CID holds the amount of CI,delta
// (its edit takes no sign, a computed screed gets 10.0), and floating floors have a
// negative CI,delta: read as -SE_CID; no covering has none. A heavy floor with a screed
// so keeps L'n,w + CI within a few dB of L'n,w, as measured floors do.
struct IMPACT_CI_T {
    long double CI0, CIDelta;
};
IMPACT_CI_T ImpactSpectrumTerms(const TRENNBAUTEIL_T &se);

// SIA 181 adds the CI term (CI,0 - CI,delta) to L'tot only when it is not negative.
inline bool SiaLeavesOutCI(long double ciTerm) { return ciTerm < 0; }
