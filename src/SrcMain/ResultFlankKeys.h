#pragma once
// The keys of the remark lines that the room situation and the external wall write alike
// for their flank pairs (F in room 1 or outside, f in room 2 or inside).
#include "SrcMain/ResultPanelModel.h"

// The keys of one flank pair's lines, for the flank F and the flank f.
struct TPairKeys {
    const char *F, *f;
};

inline constexpr TPairKeys kMakerProduct[4] = {{LngKey("F1_Maker_Product"), LngKey("f1_Maker_Product")},
                                               {LngKey("F2_Maker_Product"), LngKey("f2_Maker_Product")},
                                               {LngKey("F3_Maker_Product"), LngKey("f3_Maker_Product")},
                                               {LngKey("F4_Maker_Product"), LngKey("f4_Maker_Product")}};
inline constexpr TPairKeys kOutOfMassRange[4] = {
    {LngKey("WarningOutOfMassRange_F1"), LngKey("WarningOutOfMassRange_f1")},
    {LngKey("WarningOutOfMassRange_F2"), LngKey("WarningOutOfMassRange_f2")},
    {LngKey("WarningOutOfMassRange_F3"), LngKey("WarningOutOfMassRange_f3")},
    {LngKey("WarningOutOfMassRange_F4"), LngKey("WarningOutOfMassRange_f4")}};
inline constexpr TPairKeys kNoEquation[4] = {
    {LngKey("Warning_F1_equation_mass_calc"), LngKey("Warning_f1_equation_mass_calc")},
    {LngKey("Warning_F2_equation_mass_calc"), LngKey("Warning_f2_equation_mass_calc")},
    {LngKey("Warning_F3_equation_mass_calc"), LngKey("Warning_f3_equation_mass_calc")},
    {LngKey("Warning_F4_equation_mass_calc"), LngKey("Warning_f4_equation_mass_calc")}};
inline constexpr TPairKeys kMassZero[4] = {{LngKey("Error_F1_m=0"), LngKey("Error_f1_m=0")},
                                           {LngKey("Error_F2_m=0"), LngKey("Error_f2_m=0")},
                                           {LngKey("Error_F3_m=0"), LngKey("Error_f3_m=0")},
                                           {LngKey("Error_F4_m=0"), LngKey("Error_f4_m=0")}};
inline constexpr TPairKeys kMassBelow50[4] = {{LngKey("Warning_F1_m<50"), LngKey("Warning_f1_m<50")},
                                              {LngKey("Warning_F2_m<50"), LngKey("Warning_f2_m<50")},
                                              {LngKey("Warning_F3_m<50"), LngKey("Warning_f3_m<50")},
                                              {LngKey("Warning_F4_m<50"), LngKey("Warning_f4_m<50")}};
inline constexpr const char *kDeactivated[4] = {LngKey("Info_F1_deactivated"), LngKey("Info_F2_deactivated"),
                                                LngKey("Info_F3_deactivated"), LngKey("Info_F4_deactivated")};
// How a line names the flank F or f of pair x.
inline constexpr TPairKeys kSideDetail[4] = {
    {" F1: ", " f1: "}, {" F2: ", " f2: "}, {" F3: ", " f3: "}, {" F4: ", " f4: "}};

// The mass-law equation of a wall-type index; none from 6 on.
inline const char *EquationKey(int wallType)
{
    if (wallType < 3)
        return LngKey("Info_equation_mass_calc_012");
    switch (wallType) {
    case 3: return LngKey("Info_equation_mass_calc_3");
    case 4: return LngKey("Info_equation_mass_calc_4");
    case 5: return LngKey("Info_equation_mass_calc_5");
    default: return nullptr;
    }
}
