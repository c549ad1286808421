#pragma once
// The marker values that the calculations, the element kinds and their readers share,
// and the questions every reader asks of a value, each answered here once.

// Marker of a value that is not available (shown empty, printed "---").
inline constexpr long double NotAvailable = 999.9L;
// Marker of a required value above 50 dB (external wall); readers test >= 888.
inline constexpr long double RequirementAbove50 = 888.8L;
// Required or recommended values at or above this are no requirement or recommendation.
inline constexpr long double NoRequirementFrom = 888.0L;
// Values at or above this count as missing in every reader.
inline constexpr long double MissingFrom = 999.0L;
// A recommendation above this is none; this value itself stays one.
inline constexpr long double NoRecommendationAbove = 666.0L;
// The number of an empty decimal text (a row that allows one).
inline constexpr long double EmptyDecimalValue = 7777.0L;

// A value: above 0 (what a calculation leaves unreached) and below MissingFrom.
inline bool IsAvailableLevel(long double v) { return v > 0.0L && v < MissingFrom; }
// Missing: MissingFrom or more.
inline bool IsMissing(long double v) { return v >= MissingFrom; }
// A value the evaluation's gate lets through: above 0 and up to MissingFrom, so 999
// passes and the marker fails.
inline bool PassesGate(long double v) { return v > 0.0L && v <= MissingFrom; }
// Above 0 and below both markers (NoRequirementFrom on): a requirement or recommendation
// that is one, a main result that the pages judge.
inline bool IsBelowMarkers(long double v) { return v > 0.0L && v < NoRequirementFrom; }
// No requirement set: above MissingFrom, so a requirement of 999 is still judged.
inline bool IsNoRequirement(long double v) { return v > MissingFrom; }
