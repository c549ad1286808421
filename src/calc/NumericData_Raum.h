#pragma once
// The numeric twin of a room situation: the number of every data item (fields named by
// their item key without the element prefix "SE_", "F<n>_"/"f<n>_", "R1_"/"R2_") and the
// results that CalcRaumSituation writes without an item key.
// Widths: reals long double, integers int, flags std::uint8_t (0/1). Two twins compare
// equal when every field holds the same.
#include <array>
#include <cstdint>

#include "calc/AcousticSums.h"

using flag_t = bool;

// Three massive layers of one construction (the fourteen layer items; names are texts only).
struct LAYERS_T {
    long double L1_D = 0, L1_R = 0;
    long double L2_D = 0, L2_R = 0, L2_RDK = 0;
    int WALLTYP = 6, MORTARTYP = 0, DTYP = 0, RDKTYP = -1;
    long double L3_D = 0, L3_R = 0;
    bool operator==(const LAYERS_T &) const = default;
};

// One lining (the "VS" items); F0 is written by the calculation.
struct LINING_T {
    long double F0 = 0, S = 0, M = 0;
    int Typ = 0;
    bool operator==(const LINING_T &) const = default;
};

struct ROOM_T {
    long double L = 4.0L, W = 3.0L, H = 2.6L;
    flag_t CHK_V = 0;
    long double VOLUME = 26.25L;
    bool operator==(const ROOM_T &) const = default;
};

// The separating element: items of rows 43..96 and 497/498, and its computed values.
struct TRENNBAUTEIL_T {
    int TYPE = 0; // 0 massive, 1 lightweight
    long double COL = 0, COL_VS1 = 0, COL_VS2 = 0;
    // lightweight catalogue values (row 49 is the first of the two items keyed SE_C)
    long double Rw = 0, C_LW = 0, CTR = 0;
    LAYERS_T Layers;
    flag_t CHK_VS1 = 0;
    LINING_T VS1; // room-1 side; also the impact lining of a floor
    flag_t CHK_DLW = 0;
    long double DLW = 0, CID = 0;
    flag_t CHK_VS2 = 0;
    LINING_T VS2; // room-2 side
    flag_t CHK_AREA = 0;
    long double AREA = 10.4L;
    flag_t CHK_M = 0;
    long double M = 0;
    flag_t CHK_K = 0; // row 84: KRw typed
    long double KRw = 0;
    flag_t CHK_RDd = 0;
    long double RDd = 0;
    flag_t CHK_R = 0;
    long double R = 0, C = -1.6L, Ctr = -4.6L; // row 90 is the second SE_C
    flag_t CHK_dRDd = 0;
    long double dRDd = 0;
    flag_t CHK_LN = 0;
    long double Lnweq = 0, CI = 2.0L;
    flag_t CHK_K_TSS = 0; // row 497: the second item keyed SE_CHK_K (impact K typed)
    long double K = 0;    // row 498: K, or K_T beside / diagonal

    // computed
    long double RwSE = NotAvailable;    // Rs,w + KRw; >= 999 means not defined
    long double RswUsed = NotAvailable; // Rs,w as the last calculation used it
    flag_t SeMassOutOfRange = 0;
    flag_t SE_ValidMasonry = 1;
    long double SeLiningDRw1 = 0, SeLiningDRw2 = 0;

    // names used by the result panel
    flag_t SE_OutOfMassRange() const { return SeMassOutOfRange; }
    long double SE_RswUsed() const { return RswUsed; }
    bool operator==(const TRENNBAUTEIL_T &) const = default;
};

// One side of a flank: F<n> in room 1 or f<n> in room 2.
struct FLANK_SIDE_T {
    int TYPE = 0; // 0 massive, 1 lightweight
    long double COL = 0, COL_VS = 0;
    long double DNFW = 0, CF = 0, CTRF = 0;
    LAYERS_T Layers;
    flag_t CHK_VS = 0;
    LINING_T VS;
    flag_t CHK_AREA = 0;
    long double AREA = 0;
    flag_t CHK_M = 0;
    long double M = 0;
    flag_t CHK_RW = 0;
    long double RW = 0, C = -1.6L, Ctr = -4.6L;
    bool operator==(const FLANK_SIDE_T &) const = default;
};

// One flank: items of rows 97+100(n-1) .. 196+100(n-1) and its computed values.
struct FLANKE_T {
    flag_t CHK = 0;   // 1 = flank switched off
    flag_t CHK_X = 0; // X junction
    int CPL = 0;      // coupling 0..4
    flag_t CHK_D = 0;
    long double D1 = 6.0L;
    FLANK_SIDE_T F;              // room 1
    FLANK_SIDE_T f;              // room 2
    flag_t IdenticalToRoom1 = 0; // item f<n>_CHK_ID
    flag_t CHK_L = 0;
    long double L = 0;
    flag_t CHK_RFf = 0, CHK_dRFf = 0, CHK_KFf = 0;
    long double RFf = 0, dRFf = 0, KFf = 0;
    flag_t Calc_DKij = 0, Butt_joint = 0;
    flag_t CHK_RFd = 0, CHK_dRFd = 0, CHK_KFd = 0;
    long double RFd = 0, dRFd = 0, KFd = 0;
    flag_t CHK_RDf = 0, CHK_dRDf = 0, CHK_KDf = 0;
    long double RDf = 0, dRDf = 0, KDf = 0;
    flag_t CHK_R = 0;
    long double R_RES = 0;

    // computed
    long double ShiftOffset = 0;
    flag_t MassOutOfRangeR1 = 0, MassOutOfRangeR2 = 0;
    flag_t F_ValidMasonry = 1, f_ValidMasonry = 1;
    long double LiningDRwR1 = 0, LiningDRwR2 = 0;
    int JunctionType = 0; // 0 T, 1 X, 2 q (room 2 extends), 3 p (room 1 extends)
    long double DeltaKij = 0;
    long double LnFlankw = NotAvailable;

    // names used by the result panel
    long double FlankShift() const { return ShiftOffset; }
    flag_t F_OutOfMassRange() const { return MassOutOfRangeR1; }
    flag_t f_OutOfMassRange() const { return MassOutOfRangeR2; }
    bool operator==(const FLANKE_T &) const = default;
};

struct TNumericData_Raum {
    // general (rows 0..27)
    int SELECT = 0;
    int ROOMSIT = 0;     // 0 side by side (wall), 1 above each other (floor, room 2 below)
    int SPECIAL_RS = -1; // -1 none, 0 diagonally offset, 1 rooms above each other
    long double RotX = 23.0L, RotY = 28.0L, TransX = 0.8L, TransY = -0.8L, TransZ = 0.0L;
    long double Transparency = 7, Brightness = 50;
    flag_t chk_SE = 1;
    std::array<flag_t, 4> chk_R1F{1, 1, 1, 1};
    std::array<flag_t, 4> chk_R2f{1, 1, 1, 1};
    flag_t chk_FTitle = 0, chk_LinesR1 = 0, chk_LinesR2 = 0, chk_Coord = 0, chk_Speaker = 0;
    flag_t chk_GraficON = 1;
    // rooms (rows 28..42)
    ROOM_T R1, R2;
    long double SHIFT_X = 0, SHIFT_Y = 0, SHIFT_Z = 0;

    TRENNBAUTEIL_T SE;
    std::array<FLANKE_T, 4> Flank;

    // results settings and evaluation (rows 499..519)
    flag_t CHK_VHM = 0;
    long double RESULT_VHM = 2.0L;
    flag_t CHK_VHM_TS = 0;
    long double RESULT_VHM_TS = 3.0L;
    int RESULT_RwC = 0;   // 0 R'w, 1 + C, 2 + Ctr
    int RESULT_LnwCI = 0; // 0 L'n,w, 1 + CI
    flag_t CALC_Lnw12354 = 0;
    flag_t CHK_REP_Rw = 0, CHK_REP_Detail = 0, CHK_REP_LNW = 0, CHK_REP_DNTW = 0;
    int DINBuildingType = 0;
    int DINElementType = 0;
    flag_t CHK_RW_USER = 0;
    long double RW_USER = 0;
    int RW_DNTW = 0;
    flag_t CHK_LNW_USER = 0;
    long double LNW_USER = 0;
    int LNW_DNTW = 0;
    // texture zooms (rows 557..575), thousandths
    std::array<long double, 19> TEX_ZOOM{};

    // results of CalcRaumSituation (999.9 = not available unless noted)
    long double Rdw = NotAvailable;
    long double RwPrime = NotAvailable; // R'w, with C or Ctr by RESULT_RwC
    long double Dnw = NotAvailable;
    long double DnTw1to2 = NotAvailable; // into room 2 (V2)
    long double DnTw2to1 = NotAvailable; // into room 1 (V1)
    long double DnTwReported = NotAvailable;
    long double SiaCv = 0, SiaDiTot = 0, SiaDid = 0; // 0 when not computed
    long double LnwPrime = 0, LnTwPrime = 0;         // 0 when there is no impact result
    long double SiaLTot = 0, SiaLd = 0;
    // The impact spectrum terms the L'n,w + CI result used, with ISO 717-2 signs: CI of the
    // bare floor and CI,delta of its covering; 0 when there is no impact result.
    long double ImpactCI0 = 0, ImpactCIDelta = 0;
    long double ImpactCITerm() const { return ImpactCI0 - ImpactCIDelta; }
    long double LnDdw = NotAvailable, LnDfwSide = NotAvailable, LnFfwSide = NotAvailable;
    long double RequiredRw = NotAvailable, PermissibleLnw = NotAvailable;
    long double RecommendedRw = NotAvailable, RecommendedLnw = NotAvailable;

    // names used by the result panel, the remark list and the comparison
    long double &Rw_Result() { return RwPrime; }
    long double &Dnw_Result() { return Dnw; }
    long double &DnTw_Result() { return DnTwReported; }
    long double &Did_Result() { return SiaDid; }
    long double &Lnw_Result() { return LnwPrime; }
    long double &LnTw_Result() { return LnTwPrime; }
    long double &Ld_Result() { return SiaLd; }
    long double &ReqDIN_Rw() { return RequiredRw; }
    long double &ReqDIN_Lnw() { return PermissibleLnw; }
    long double &RecMaker_Rw() { return RecommendedRw; }
    long double &RecMaker_Lnw() { return RecommendedLnw; }
    bool operator==(const TNumericData_Raum &) const = default;
};
