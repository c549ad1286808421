#pragma once

// Numeric twin of a lift-shaft-wall element: the converted inputs of the shaft wall
// SW1, the staircase wall TRW and one leaf of the double-leaf shaft wall SW2 (up to
// three layers each, layer 2 the masonry layer with its catalogue codes) and the
// results of CalcLW. COMP_TYPE is -1 until the element's texts were converted:
// CalcLW leaves such a record alone. Two twins compare equal when every field holds the
// same.
struct TNumericData_LW {
    int SELECT = 0;
    bool ValidSW1 = true, ValidTRW = true, ValidSW2 = true;
    bool chk_GraficON = true;
    int COMP_TYPE = -1;
    int Lift_Situation = 0;
    bool CHK_noProtection = false;

    long double SW1_L1_D = 0, SW1_L1_R = 0, SW1_L2_D = 0, SW1_L2_R = 0, SW1_L2_RDK = 0;
    int SW1_L2_WALLTYP = 0, SW1_L2_MORTARTYP = 0, SW1_L2_DTYP = 0, SW1_L2_RDKTYP = 0;
    long double SW1_L3_D = 0, SW1_L3_R = 0;

    long double TRW_L1_D = 0, TRW_L1_R = 0, TRW_L2_D = 0, TRW_L2_R = 0, TRW_L2_RDK = 0;
    int TRW_L2_WALLTYP = 0, TRW_L2_MORTARTYP = 0, TRW_L2_DTYP = 0, TRW_L2_RDKTYP = 0;
    long double TRW_L3_D = 0, TRW_L3_R = 0;

    long double SW2_L1_D = 0, SW2_L1_R = 0, SW2_L2_D = 0, SW2_L2_R = 0, SW2_L2_RDK = 0;
    int SW2_L2_WALLTYP = 0, SW2_L2_MORTARTYP = 0, SW2_L2_DTYP = 0, SW2_L2_RDKTYP = 0;
    long double SW2_L3_D = 0, SW2_L3_R = 0;

    // Results of CalcLW [kg/m²]; a required mass of 0 means no requirement.
    long double mSW1 = 0, mTRW = 0, mSW2 = 0;
    long double ReqSW1 = 0, ReqTRW = 0, ReqSW2 = 0;
    bool operator==(const TNumericData_LW &) const = default;
};
