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
