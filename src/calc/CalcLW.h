#pragma once

#include "calc/CalcSettings.h"
#include "calc/NumericDataLW.h"

// Walls at a lift shaft without machine room after VDI 2566-2: the area mass of the
// shaft wall SW1, the staircase wall TRW and one leaf of the double-leaf shaft wall
// SW2, whether each masonry layer is an allowed combination, and the area mass each
// wall needs in the chosen situation. Compares nothing: a wall meets its requirement
// when its mass is at least the required one. A record with COMP_TYPE < 0 (never
// converted) is left unchanged. Of the settings only the language counts (the
// masonry check reads it).
void CalcLW(TNumericData_LW &data, const TCalcSettings &settings);
