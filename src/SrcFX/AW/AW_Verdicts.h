#pragma once
// The verdict of one calculated external wall, R'w,net against the room type's required
// R'w, as the editor, the result panel, the report and the comparison show it.
#include "calc/AW_NumericData.h"

enum class TAWVerdict { None, Met, NotMet };

// None while no value is required (no room type, above 50 dB, none); else met when the
// result reaches the requirement.
TAWVerdict AWVerdict(const TNumericData_AW &d);

// The main window's picture of a verdict ("img_Leer" for none).
const char *AWVerdictPicture(TAWVerdict v);
