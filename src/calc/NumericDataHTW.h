#pragma once

// Numeric twin of a double party wall: the numbers converted from the element's
// data items plus the results of CalcHTW. EG is the lower storey of the pair judged,
// OG the upper one. Fields keep the data-item keys; flags are 0/1 bytes. Two twins compare
// equal when every field holds the same.
struct TNumericData_HTW {
    int SELECT = 0;
    int TYP_INSTAL = 0;
    int TYP_GROUND = 0;
    bool CHK_FUGUE = false;
    bool ValidMasonryH1 = true;
    bool ValidMasonryH2 = true;
    long double V1 = 0, V2 = 0, S1 = 0, S2 = 0;
    long double L1_D = 0, L1_R = 0, L2_D = 0, L2_R = 0, L2_RDK = 0;
    int L2_WALLTYP = 0, L2_MORTARTYP = 0, L2_DTYP = 0, L2_RDKTYP = 0;
    long double L3_D = 0, L3_R = 0, L3_RDK = 0;
    int L3_WALLTYP = 0, L3_MORTARTYP = 0, L3_DTYP = 0, L3_RDKTYP = 0;
    long double L4_D = 0, L4_R = 0;
    bool CHK_IDENT_SE = false, CHK_IDENT_FLANK = false;
    long double F1H1_M = 0, F2H1_M = 0, F3H1_M = 0, F4H1_M = 0, F5H1_M = 0;
    long double F1H2_M = 0, F2H2_M = 0, F3H2_M = 0, F4H2_M = 0, F5H2_M = 0;

    int RESULT_RwC = 0;
    bool CHK_MTR1 = false;
    long double MTR1 = 0;
    bool CHK_MTR2 = false;
    long double MTR2 = 0;
    bool CHK_MFM = false;
    long double MFM = 0;
    bool CHK_RW1 = false;
    long double RW1 = 0;
    long double C = 0;
    long double Ctr = 0;
    bool CHK_VHM = false;
    long double VHM = 0;
    bool CHK_DRWTREG = false;
    long double DRWTREG = 0;
    bool CHK_DRWTROG = false;
    long double DRWTROG = 0;
    bool CHK_K = false;
    long double K = 0;
    bool CHK_DIN = false;
    bool CHK_RW_USER = false;
    int RW_DNTW = 0;
    long double RW_USER_EG = 0, RW_USER_OG = 0;

    // Results of CalcHTW.
    long double ReqDIN_EG = 0, ReqDIN_OG = 0;
    long double RecMaker_EG = 0, RecMaker_OG = 0;
    long double RecUser_EG = 0, RecUser_OG = 0;
    long double mTrGes = 0;
    long double K_H1 = 0, K_H2 = 0;
    long double Rw_EG = 0, Rw_OG = 0;
    long double DnTw_EG = 0, DnTw_OG = 0;
    long double Did_EG = 0, Did_OG = 0;
    long double Cv_EG = 0, Cv_OG = 0;
    bool operator==(const TNumericData_HTW &) const = default;
};
