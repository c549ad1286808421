#include "SrcFX/AW/AW_Verdicts.h"

#include "calc/CalcConstants.h"

TAWVerdict AWVerdict(const TNumericData_AW &d)
{
    if (!IsBelowMarkers(d.RwRequired))
        return TAWVerdict::None;
    return d.RwResultNet >= d.RwRequired ? TAWVerdict::Met : TAWVerdict::NotMet;
}

const char *AWVerdictPicture(TAWVerdict v)
{
    switch (v) {
    case TAWVerdict::Met: return "img_OK";
    case TAWVerdict::NotMet: return "img_noOK";
    case TAWVerdict::None: break;
    }
    return "img_Leer";
}
