#pragma once
// Calculation of one external wall: constructions, linings, junctions, flank paths,
// facade elements, totals and the requirement, written back into the numeric twin.
#include "calc/AW_NumericData.h"
#include "calc/CalcSettings.h"

#include <optional>

// Computes every derived value of `data` in place; never fails. Values that cannot
// be formed are 999.9 (not available).
void CalcAW(TNumericData_AW &data, const TCalcSettings &settings);

// Closing step: area, line and point elements, opaque remainders, totals, SIA 181
// values and the required value. Needs RwWallAllPaths, FacadeAreaS and the facade
// flanks' RDd.
void CalcAWFacadeTotals(TNumericData_AW &data, const TCalcSettings &settings);

// The room type's correction K and lowest requirement, both in dB.
struct TAWRoomRequirement {
    long double K = 0, Minimum = 0;
};
// Room types 1..3 (living rooms, offices, hospital bed rooms); none for any other.
std::optional<TAWRoomRequirement> AWRoomRequirement(int roomType);

// Required R'w,ges from the room type (0 none, 1..3) and the outdoor level:
// 999.9 without a requirement, 888.8 above 50 dB.
long double AWRequiredRw(int roomType, long double outdoorLevel);
