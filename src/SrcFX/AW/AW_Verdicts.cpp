#include "SrcFX/AW/AW_Verdicts.h"

#include "calc/CalcConstants.h"

TAWVerdict AWVerdict(const TNumericData_AW &d)
{
    // 888 itself is still judged; only the markers above it are no requirement.
    if (!(d.RwRequired > 0.0L) || d.RwRequired > NoRequirementFrom)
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
