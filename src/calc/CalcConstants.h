#pragma once
// The marker values that the calculations, the element kinds and their readers share.

// Marker of a value that is not available (shown empty, printed "---").
inline constexpr long double NotAvailable = 999.9L;
// Marker of a required value above 50 dB (external wall); readers test >= 888.
inline constexpr long double RequirementAbove50 = 888.8L;
// Required or recommended values at or above this are no requirement or recommendation.
inline constexpr long double NoRequirementFrom = 888.0L;
// Values at or above this count as missing in every reader.
inline constexpr long double MissingFrom = 999.0L;
// The number of an empty decimal text (a row that allows one).
inline constexpr long double EmptyDecimalValue = 7777.0L;
