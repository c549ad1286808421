#pragma once
// The room-situation comparison's table and chart, from the compared variants' last
// results: the airborne and impact columns by calculation standard, the eight quantities
// of the chart with the requirement and the maker's recommendation, and the note on small
// separating areas.
#include "SrcFX/Shared/ComparisonContent.h"
#include "calc/NumericData_Raum.h"

#include <string>
#include <vector>

struct TRSComparisonVariant {
    std::string Name;
    const TNumericData_Raum *Data = nullptr;
};

enum class TRSQuantity { Rw, Rd, DnTw, Did, Rf1, Rf2, Rf3, Rf4 };

struct TRSComparisonChoice {
    int CalcNorm = 1;
    bool Chart = false;
    TRSQuantity Quantity = TRSQuantity::Rw;
};

// The table has these columns under either standard: the airborne values, the margin,
// the impact values (their margin added, "**)") and the spectrum term.
inline constexpr int kRSComparisonColumns = 13;
// Separating areas below this (m²) are judged by Dn,w under DIN.
inline constexpr long double kRSSmallArea = 10;

struct TRSComparison : TComparisonContent {
    // The note under the table on small separating areas ("" when no variant has one),
    // and whether it shows.
    std::string AreaNote;
    bool AreaNoteVisible = false;
    // Di,d can be chosen: SIA 181 and a variant calculated with C.
    bool DidEnabled = false;
};

// The header row of the table under the standard (empty for another value).
std::vector<std::string> RSComparisonHeader(int calcNorm);
TRSComparison RSComparisonContent(const std::vector<TRSComparisonVariant> &variants, const TRSComparisonChoice &choice);
