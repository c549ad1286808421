#pragma once

// One wall at the lift shaft: up to three layers, layer 2 the masonry layer with
// its catalogue codes. Bound to the data items <wall>_L1_D ... <wall>_L3_R.
struct TNumericData_LW_Wall {
    long double L1_D = 0, L1_R = 0;
    long double L2_D = 0, L2_R = 0, L2_RDK = 0;
    int L2_WALLTYP = 0, L2_MORTARTYP = 0, L2_DTYP = 0, L2_RDKTYP = 0;
    long double L3_D = 0, L3_R = 0;
};

// Numeric twin of a lift-shaft-wall element. COMP_TYPE is -1 until the element's
// texts were converted: CalcLW leaves such a record alone.
struct TNumericData_LW {
    int SELECT = 0;
    bool ValidSW1 = true, ValidTRW = true, ValidSW2 = true;
    bool chk_GraficON = true;
    int COMP_TYPE = -1;
    int Lift_Situation = 0;
    bool CHK_noProtection = false;
    TNumericData_LW_Wall SW1, TRW, SW2;

    // Results of CalcLW [kg/m²]; a required mass of 0 means no requirement.
    long double mSW1 = 0, mTRW = 0, mSW2 = 0;
    long double ReqSW1 = 0, ReqTRW = 0, ReqSW2 = 0;
};
