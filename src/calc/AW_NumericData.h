#pragma once
// Numeric twin of an external-wall element: the numbers that the conversion fills
// from the item texts and that CalcAW reads and writes. Member names follow the item
// keys; a flank's outer construction F<i> and room-side construction f<i> are the
// members F and f of its flank record. Two twins compare equal when every field holds
// the same.
#include <array>
#include <cstdint>
#include <vector>

// Position codes of area, line and point elements.
enum AW_POSITION : int {
    AW_EXTERNAL = 0,
    AW_FLANK_1 = 1,
    AW_FLANK_2 = 2,
    AW_FLANK_3 = 3,
};

// Junction situation of a flank that lies in the facade itself (AW_Sit_F<i>).
inline constexpr int AW_FacadeSituation = 1;

// An empty C or Ctr of an area, line or point element.
inline constexpr long double AW_EmptyTerm = -123456789.0L;

struct AW_NUMDATA_AREA_T {
    int Pos = AW_EXTERNAL;
    long double H = 0, L = 0, hy = 0, lz = 0, Rw = 0, C = 0, Ctr = 0;
    int Color = 0;
    long double Alpha = 0;
    long double Area = 0; // written by CalcAW
    long double Rew = 0;  // written by CalcAW
    bool operator==(const AW_NUMDATA_AREA_T &) const = default;
};

struct AW_NUMDATA_LINE_T {
    int Pos = AW_EXTERNAL;
    long double L = 0, hy = 0, lz = 0, Llab = 0, Dnelabw = 0, C = 0, Ctr = 0;
    int Color = 0;
    long double Dnew = 0; // written by CalcAW
    long double Rew = 0;  // written by CalcAW
    bool operator==(const AW_NUMDATA_LINE_T &) const = default;
};

struct AW_NUMDATA_POINT_T {
    int Pos = AW_EXTERNAL;
    long double hy = 0, lz = 0;
    int Count = 0;
    long double Dnew = 0, C = 0, Ctr = 0;
    int Color = 0;
    long double Rew = 0; // written by CalcAW
    bool operator==(const AW_NUMDATA_POINT_T &) const = default;
};

// The three layers of a massive construction and its masonry indices.
struct AW_LAYERS_T {
    long double L1_D = 0, L1_R = 0, L2_D = 0, L2_R = 0, L2_RDK = 0, L3_D = 0, L3_R = 0;
    int WALLTYP = 0, MORTARTYP = 0, DTYP = 0, RDKTYP = 0;
    bool operator==(const AW_LAYERS_T &) const = default;
};

// The external wall D.
struct AW_NUMDATA_TRENNBAUTEIL_T {
    long double AW_AREA = 0;
    long double WallHeight = 0, WallLength = 0;
    bool AW_OutOfMassRange = false, AW_MasonryOK = true;
    int AW_TYPE = 0;
    // Values of a chosen lightweight construction (the first item with the key AW_C).
    long double AW_Rw = 0, AW_C_LW = 0, AW_CTR = 0;
    AW_LAYERS_T Layers;
    bool AW_CHK_VS1 = false, AW_CHK_VS2 = false;
    long double AW_VS1_F0 = 0, AW_VS2_F0 = 0, AW_VS1_S = 0, AW_VS2_S = 0, AW_VS1_M = 0, AW_VS2_M = 0;
    int AW_VS1_Typ = 0, AW_VS2_Typ = 0;
    long double AW_VS1_dR = 0, AW_VS2_dR = 0;
    long double AW_VS1_F = 0, AW_VS1_R = 0, AW_VS1_BOLT = 0;
    std::array<long double, 6> AW_VS1_Values{};
    std::vector<AW_NUMDATA_AREA_T> AreaElements;
    std::vector<AW_NUMDATA_LINE_T> LineElements;
    std::vector<AW_NUMDATA_POINT_T> PointElements;
    bool AW_CHK_AREA = false, AW_CHK_M = false;
    long double AW_M = 0;
    bool AW_CHK_RDd = false;
    long double AW_RDd = 0;
    long double RewOpaque = 0, ElementArea = 0;
    bool AW_CHK_R = false;
    // Rw used by the calculation and the spectrum terms of the massive wall
    // (the second item with the key AW_C).
    long double AW_R = 0, AW_C = 0, AW_Ctr = 0;
    bool AW_CHK_dRDd = false;
    long double AW_dRDd = 0;
    bool operator==(const AW_NUMDATA_TRENNBAUTEIL_T &) const = default;
};

// One construction of a flank: F<i> outside or f<i> on the room side.
struct AW_FLANK_SIDE_T {
    bool OutOfMassRange = false, MasonryOK = true;
    int TYPE = 0;
    AW_LAYERS_T Layers;
    bool CHK_VS = false;
    long double VS_F0 = 0, VS_S = 0, VS_M = 0;
    int VS_Typ = 0;
    long double VS_dR = 0;
    bool CHK_AREA = false;
    long double AREA = 0;
    bool CHK_M = false;
    long double M = 0;
    bool CHK_RW = false;
    long double RW = 0;
    long double C = 0, Ctr = 0; // spectrum terms used by the calculation
    bool operator==(const AW_FLANK_SIDE_T &) const = default;
};

// A path value with its check item: while CHK is set the typed value stays.
struct AW_CHECKED_T {
    bool CHK = false;
    long double Value = 0;
    bool operator==(const AW_CHECKED_T &) const = default;
};

struct AW_NUMDATA_FLANKE_T {
    AW_FLANK_SIDE_T F; // outer construction F<i>
    AW_FLANK_SIDE_T f; // room-side construction f<i>
    bool CHK = false;  // flank switched off
    int LPB = 0;
    long double La = 0;
    bool CHK_ID = false;
    int KijCase = 0;
    // Values of a chosen lightweight outer construction (the first item F<i>_C).
    long double Rw = 0, C_LW = 0, CTR = 0;
    long double VS_F = 0, VS_R = 0, VS_BOLT = 0; // outer lining of F<i>
    std::array<long double, 6> VS_Values{};
    bool CHK_L = false;
    long double L = 0;
    long double ElementArea = 0, dRDd = 0;
    bool CHK_RDd = false;
    long double RDd = 0;
    long double RewOpaque = 0;
    AW_CHECKED_T RFf, dRFf, KFf, RFd, dRFd, KFd, RDf, dRDf, KDf, R_RES;
    bool operator==(const AW_NUMDATA_FLANKE_T &) const = default;
};

struct TNumericData_AW {
    int SELECT = 0;
    long double R_L = 0, R_W = 0, R_H = 0;
    bool R_CHK_V = false;
    long double RotX = 0, RotY = 0, TransX = 0, TransY = 0, TransZ = 0, Transparency = 0, Brightness = 0;
    bool chk_AW = false, chk_R1allF = false, chk_R2allF = false;
    std::array<bool, 4> chk_R1F{}, chk_R2f{};
    bool chk_FTitle = false, chk_Lines = false, chk_Coord = false, chk_GraficON = false;
    AW_NUMDATA_TRENNBAUTEIL_T Wall;
    std::array<int, 4> AW_Sit_F{};
    std::array<AW_NUMDATA_FLANKE_T, 4> Flank;
    int RESULT_RwC = 0;
    bool CHK_VHM = false;
    long double RESULT_VHM = 0;
    bool CHK_SWF = false;
    long double RESULT_SWF = 0;
    bool CHK_SG = false;
    long double RESULT_SG = 0;
    int RESULT_TROOM = 0, RESULT_LPB = 0;
    long double RESULT_La = 0;
    long double RwRequired = 0;
    long double R_VOLUME = 0;
    // Results of CalcAW.
    long double RwWallDdFd = 0, RwWallAllPaths = 0, RwOpaqueParts = 0, RewArea = 0, RewLine = 0, RewPoint = 0,
                RewElements = 0, RwResultingAW = 0, RwResultNet = 0, KAL = 0, FacadeAreaS = 0, FacingMassFlank1 = 0,
                FacingMassFlank3 = 0, DnTw = 0, Cv = 0, DeD = 0, DeTot = 0, RFlank = 0, RDdw = 0;
    bool operator==(const TNumericData_AW &) const = default;
};
