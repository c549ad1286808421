#pragma once

#include "calc/CalcSettings.h"
#include "calc/NumericDataHTW.h"

// Double party wall after DIN 4109-2 (double-leaf party walls), per storey pair:
// leaf masses, R'w,1, flank correction K, surcharges, R'w,2, DnT,w, the SIA 181
// values Cv and Di,d, and the evaluation values. Works in place on the record.
// Missing inputs give the marker 999.9 (ratings) or 0 (DnT,w, Di,d); so does a
// ground and situation that the surcharge table does not list.
void CalcHTW(TNumericData_HTW &data, const TCalcSettings &settings);

// Surcharges DRwTr [dB] of the upper and lower storey for a ground type (0 with
// basement, 1 without) and an installation situation (0..3). False for the
// combinations the table does not list: those have no surcharge.
bool HTWSurcharges(int ground, int situation, long double &upper, long double &lower);
