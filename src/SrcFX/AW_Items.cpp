// The data-item table of the external wall: 542 rows as data, the four flank blocks
// generated from the block of flank 1.
#include <span>
#include <string>

#include "SrcFX/AW_Data.h"
#include "SrcBA/LanguageTable.h"

namespace {

using NumberOf = TItemNumber (*)(TNumericData_AW&, int flank);

// One line of the three AwRow tables. It is a plain aggregate filled by position, so a short row
// may stop after Control and take the defaults of the remaining fields, while a row with Flags or
// Number must write out Col and Row too, even as 0. New fields belong at the end, or the existing
// initialisers shift.
struct AwRow {
    // Case matters: F1_AREA and f1_AREA are different rows, and so are F1_Rw and F1_RW. Keys are
    // also not unique, since AW_C and F1_C each occur twice with different number fields. A row is
    // therefore identified by its position in the table.
    const char* Key;
    const char* DescrKey;
    // Passed to ValueStorageOf in ItemStorage, which decides whether the row's text side is bound
    // to a flag, an int or a string. A changed type moves the value to another store.
    int Type;
    // Either literal text or, through LngDefault, a language key that DefaultText resolves while
    // the table is being built.
    TItemDefault Default;
    // Limits are kept as text, like the default. Rows without a numeric range, such as names and
    // memos, carry "?" in both limits.
    const char* Min;
    const char* Max;
    int Control;
    // Column and row are filled in for grid cells only. They count within one grid and not over
    // the table: AW_Rw, AW_L1_NAME and AW_VS1_NAME all sit at column 0, row 1. Columns start at 0,
    // and the first row used is 1.
    int Col = 0;
    int Row = 0;
    // Either 0 or E in these tables.
    int Flags = 0;
    // Finds the row's field in a given numeric set. Rows of type 7 and 8 leave it null here, and
    // those of types 1 to 6 set it; addRow turns a null into an empty TItemNumber.
    NumberOf Number = nullptr;
};

// The lambda captures nothing, so it converts to the plain function pointer NumberOf and the
// tables stay free of any element's addresses. The argument may be a whole member path, as in
// Wall.Layers.L1_D, or an array element such as chk_R1F[0]. The flank index is ignored.
#define NUM(field) [](TNumericData_AW& n, int) -> TItemNumber { return &n.field; }
// Same as NUM, but the path starts at Flank[i], so one row of flank 1 serves all four flanks. F
// and f in a path are two different members; mixing them up compiles and binds the row to the
// wrong field.
#define FLN(field) [](TNumericData_AW& n, int i) -> TItemNumber { return &n.Flank[i].field; }

// Stands on the C, CTR and Ctr rows. Among them are all the number rows whose default is the empty
// string, for example AW_CTR; a new number row with an empty default needs it as well.
constexpr int E = DIF_EMPTY_ALLOWED;
constexpr int EDIT = CK_EDIT, CHECK = CK_CHECKBOX, COMBO = CK_COMBOBOX, RADIO = CK_RADIOGROUP,
              CELL = CK_GRIDCELL, MEMO = CK_MEMO, NONE = CK_NONE;

// clang-format off
const AwRow kGeneralRows[] = {
    {"NAME", "Name AW", 7, LngDefault("External_situation"), "?", "?", EDIT},
    {"SELECT", "Sel.", 4, "0", "0", "12", NONE, 0, 0, 0, NUM(SELECT)},
    {"RS_REM", "External wall", 8, "", "?", "?", MEMO},
    {"IMG_PATH", "Image name/path", 7, "", "?", "?", EDIT},
    {"RotX", "Grafic: X-Rotation", 6, "20.0", "-9999.9", "9999.9", EDIT, 0, 0, 0, NUM(RotX)},
    {"RotY", "Grafic: Y-Rotation", 6, "35.0", "-9999.9", "9999.9", EDIT, 0, 0, 0, NUM(RotY)},
    {"TransX", "Grafic: X-Translation", 6, "0.0", "-9999.9", "9999.9", EDIT, 0, 0, 0, NUM(TransX)},
    {"TransY", "Grafic: Y-Translation", 6, "-1.5", "-9999.9", "9999.9", EDIT, 0, 0, 0, NUM(TransY)},
    {"TransZ", "Grafic: Z-Translation", 6, "0.0", "-9999.9", "9999.9", EDIT, 0, 0, 0, NUM(TransZ)},
    {"Transparency", "Grafic: Transparency", 6, "10", "0", "10", EDIT, 0, 0, 0, NUM(Transparency)},
    {"Brightness", "Grafic: Brightness", 6, "50", "0", "100", EDIT, 0, 0, 0, NUM(Brightness)},
    {"chk_AW", "Grafic: Chk AWElement", 1, "1", "0", "1", CHECK, 0, 0, 0, NUM(chk_AW)},
    {"chk_R1allF", "Grafic: Chk all Flanks R1", 1, "1", "0", "1", CHECK, 0, 0, 0, NUM(chk_R1allF)},
    {"chk_R2allF", "Grafic: Chk all Flanks R2", 1, "1", "0", "1", CHECK, 0, 0, 0, NUM(chk_R2allF)},
    {"chk_R1F1", "Grafic: Chk flank R1F1", 1, "1", "0", "1", CHECK, 0, 0, 0, NUM(chk_R1F[0])},
    {"chk_R1F2", "Grafic: Chk flank R1F2", 1, "1", "0", "1", CHECK, 0, 0, 0, NUM(chk_R1F[1])},
    {"chk_R1F3", "Grafic: Chk flank R1F3", 1, "1", "0", "1", CHECK, 0, 0, 0, NUM(chk_R1F[2])},
    {"chk_R1F4", "Grafic: Chk flank R1F4", 1, "1", "0", "1", CHECK, 0, 0, 0, NUM(chk_R1F[3])},
    {"chk_R2f1", "Grafic: Chk flank R2f1", 1, "1", "0", "1", CHECK, 0, 0, 0, NUM(chk_R2f[0])},
    {"chk_R2f2", "Grafic: Chk flank R2f2", 1, "1", "0", "1", CHECK, 0, 0, 0, NUM(chk_R2f[1])},
    {"chk_R2f3", "Grafic: Chk flank R2f3", 1, "1", "0", "1", CHECK, 0, 0, 0, NUM(chk_R2f[2])},
    {"chk_R2f4", "Grafic: Chk flank R2f4", 1, "1", "0", "1", CHECK, 0, 0, 0, NUM(chk_R2f[3])},
    {"chk_FTitle", "Grafic: Chk flank Title", 1, "1", "0", "1", CHECK, 0, 0, 0, NUM(chk_FTitle)},
    {"chk_Lines", "Grafic: Chk border lines", 1, "1", "0", "1", CHECK, 0, 0, 0, NUM(chk_Lines)},
    {"chk_Coord", "Grafic: Chk coordinates", 1, "1", "0", "1", CHECK, 0, 0, 0, NUM(chk_Coord)},
    {"chk_GraficON", "Grafic: ON/OFF", 1, "1", "0", "1", CHECK, 0, 0, 0, NUM(chk_GraficON)},
    {"AW_Sit_F1", "F1: AW-Situation", 4, "0", "0", "3", NONE, 0, 0, 0, NUM(AW_Sit_F[0])},
    {"AW_Sit_F2", "F2: AW-Situation", 4, "0", "0", "3", NONE, 0, 0, 0, NUM(AW_Sit_F[1])},
    {"AW_Sit_F3", "F3: AW-Situation", 4, "0", "0", "3", NONE, 0, 0, 0, NUM(AW_Sit_F[2])},
    {"AW_Sit_F4", "F4: AW-Situation", 4, "0", "0", "3", NONE, 0, 0, 0, NUM(AW_Sit_F[3])},
    {"R_NAME", "Name Room", 7, LngDefault("Room"), "?", "?", EDIT},
    {"R_L", "Geometry Room: L", 6, "4.0", "0.9999", "50.0", CELL, 0, 1, 0, NUM(R_L)},
    {"R_W", "Geometry Room: W", 6, "3.0", "0.9999", "50.0", CELL, 1, 1, 0, NUM(R_W)},
    {"R_H", "Geometry Room: H", 6, "2.6", "0.9999", "50.0", CELL, 2, 1, 0, NUM(R_H)},
    {"R_CHK_V", "Room: chk Area", 1, "0", "0", "1", CHECK, 0, 0, 0, NUM(R_CHK_V)},
    {"R_VOLUME", "AW_Room: Volume", 6, "10.4", "1.0", "999999.9", EDIT, 0, 0, 0, NUM(R_VOLUME)},
    {"AW_NAME", "Name external element", 7, LngDefault("External_element"), "?", "?", EDIT},
    {"AW_TYPE", "Type external element", 2, "0", "-1", "50", COMBO, 0, 0, 0, NUM(Wall.AW_TYPE)},
    {"AW_COL", "AW: Element color", 7, "10768896", "0", "4294967295", EDIT},
    {"AW_COL_VS1", "AW: Color VS_AW extern", 7, "0x00838383", "0", "4294967295", EDIT},
    {"AW_COL_VS2", "AW: Color VS_AW Room", 7, "35466", "0", "4294967295", EDIT},
    {"AW_Rw", "AW: Rw", 6, "0.0", "0.0", "999.9", CELL, 0, 1, 0, NUM(Wall.AW_Rw)},
    {"AW_C", "AW: C", 6, "", "-999.9", " 999.9", CELL, 1, 1, E, NUM(Wall.AW_C_LW)},
    {"AW_CTR", "AW: CTR", 6, "", "-999.9", " 999.9", CELL, 2, 1, E, NUM(Wall.AW_CTR)},
    {"AW_L1_NAME", "AW: Layer 1, Name", 7, LngDefault("Layer 1"), "?", "?", CELL, 0, 1},
    {"AW_L1_D", "AW: Layer 1, d", 6, "0.0", "0.0", "1.0", CELL, 1, 1, 0, NUM(Wall.Layers.L1_D)},
    {"AW_L1_R", "AW: Layer 1, rho", 6, "0.0", "0.0", "9999.9", CELL, 2, 1, 0, NUM(Wall.Layers.L1_R)},
    {"AW_L2_NAME", "AW: Layer 2, Name", 7, LngDefault("Layer 2"), "?", "?", CELL, 0, 2},
    {"AW_L2_D", "AW: Layer 2, d", 6, "0.0", "0.0", "1.0", CELL, 1, 2, 0, NUM(Wall.Layers.L2_D)},
    {"AW_L2_R", "AW: Layer 2, rho", 6, "0.0", "0.0", "9999.9", CELL, 2, 2, 0, NUM(Wall.Layers.L2_R)},
    {"AW_L2_RDK", "AW: Layer 2, RDK", 6, "0.0", "0.0", "10.0", CELL, 3, 2, 0, NUM(Wall.Layers.L2_RDK)},
    {"AW_WALLTYP", "AW: Wall-Index", 5, "6", "-1", "50", CELL, 4, 2, 0, NUM(Wall.Layers.WALLTYP)},
    {"AW_MORTARTYP", "AW: Mortar-Index", 5, "0", "-1", "50", CELL, 5, 2, 0, NUM(Wall.Layers.MORTARTYP)},
    {"AW_DTYP", "AW: Thicknes-Index", 5, "0", "-1", "50", CELL, 6, 2, 0, NUM(Wall.Layers.DTYP)},
    {"AW_RDKTYP", "AW: RDK-Typ", 5, "-1", "-1", "50", CELL, 7, 2, 0, NUM(Wall.Layers.RDKTYP)},
    {"AW_L3_NAME", "AW: Layer 3, Name", 7, LngDefault("Layer 3"), "?", "?", CELL, 0, 3},
    {"AW_L3_D", "AW: Layer 3, d", 6, "0.0", "0.0", "1.0", CELL, 1, 3, 0, NUM(Wall.Layers.L3_D)},
    {"AW_L3_R", "AW: Layer 3, rho", 6, "0.0", "0.0", "9999.9", CELL, 2, 3, 0, NUM(Wall.Layers.L3_R)},
    {"AW_CHK_VS1", "AW: chkVS R1", 1, "0", "0", "1", CHECK, 0, 0, 0, NUM(Wall.AW_CHK_VS1)},
    {"AW_VS1_NAME", "AW: Name VS1 Room1", 7, "", "?", "?", CELL, 0, 1},
    {"AW_VS1_F0", "AW: VS1 fo", 6, "0", "-999.9", "9999.9", CELL, 1, 1, 0, NUM(Wall.AW_VS1_F0)},
    {"AW_VS1_S", "AW: VS1 s", 6, "0", "0.0", "9999.9", CELL, 2, 1, 0, NUM(Wall.AW_VS1_S)},
    {"AW_VS1_M", "AW: VS1 m", 6, "0", "0.0", "9999.9", CELL, 3, 1, 0, NUM(Wall.AW_VS1_M)},
    {"AW_VS1_Typ", "AW: VS1 Typ", 5, "0", "-1", "10", CELL, 4, 1, 0, NUM(Wall.AW_VS1_Typ)},
    {"AW_VS1_F", "AW: VS1 F", 6, "40.0", "0.0", "100.0", CELL, 5, 1, 0, NUM(Wall.AW_VS1_F)},
    {"AW_VS1_R", "AW: VS1 r", 6, "25.0", "0.0", "500.0", CELL, 6, 1, 0, NUM(Wall.AW_VS1_R)},
    {"AW_VS1_BOLT", "AW: VS1 Bolt", 6, "0", "0", "1", CELL, 7, 1, 0, NUM(Wall.AW_VS1_BOLT)},
    {"AW_CHK_VS2", "AW: chkVS R2", 1, "0", "0", "1", CHECK, 0, 0, 0, NUM(Wall.AW_CHK_VS2)},
    {"AW_VS2_NAME", "AW: Name VS2 Room2", 7, "", "?", "?", CELL, 0, 1},
    {"AW_VS2_F0", "AW: VS2 fo", 6, "0", "-999.9", "9999.9", CELL, 1, 1, 0, NUM(Wall.AW_VS2_F0)},
    {"AW_VS2_S", "AW: VS2 s", 6, "0", "0.0", "9999.9", CELL, 2, 1, 0, NUM(Wall.AW_VS2_S)},
    {"AW_VS2_M", "AW: VS2 m", 6, "0", "0.0", "9999.9", CELL, 3, 1, 0, NUM(Wall.AW_VS2_M)},
    {"AW_VS2_Typ", "AW: VS2 Typ", 5, "0", "-1", "10", CELL, 4, 1, 0, NUM(Wall.AW_VS2_Typ)},
    {"AW_AREAS", "AW: Ext. area-elements", 7, "0", "0", "0", EDIT},
    {"AW_LINES", "AW: Ext. line-elements", 7, "0", "0", "0", EDIT},
    {"AW_POINTS", "AW: Ext. point-elements", 7, "0", "0", "0", EDIT},
    {"AW_CHK_AREA", "AW: chk Area", 1, "0", "0", "1", CHECK, 0, 0, 0, NUM(Wall.AW_CHK_AREA)},
    {"AW_AREA", "AW: Area", 6, "10.0", "1.0", "9999.9", EDIT, 0, 0, 0, NUM(Wall.AW_AREA)},
    {"AW_CHK_M", "AW: chk m", 1, "0", "0", "1", CHECK, 0, 0, 0, NUM(Wall.AW_CHK_M)},
    {"AW_M", "AW: m", 6, "0.0", "0.0", "9999.9", EDIT, 0, 0, 0, NUM(Wall.AW_M)},
    {"AW_CHK_RDd", "AW: chk RDd", 1, "0", "0", "1", CHECK, 0, 0, 0, NUM(Wall.AW_CHK_RDd)},
    {"AW_RDd", "AW: RDd", 6, "0.0", "0.0", "999.9", EDIT, 0, 0, 0, NUM(Wall.AW_RDd)},
    {"AW_CHK_R", "AW: chk Rsw", 1, "0", "0", "1", CHECK, 0, 0, 0, NUM(Wall.AW_CHK_R)},
    {"AW_R", "AW: Rw", 6, "0.0", "0.0", "999.9", EDIT, 0, 0, 0, NUM(Wall.AW_R)},
    {"AW_C", "AW: C", 6, "-1.6", "-999.9", " 999.9", EDIT, 0, 0, E, NUM(Wall.AW_C)},
    {"AW_Ctr", "AW: Ctr", 6, "-4.6", "-999.9", " 999.9", EDIT, 0, 0, E, NUM(Wall.AW_Ctr)},
    {"AW_CHK_dRDd", "AW: chk dRDd", 1, "0", "0", "1", CHECK, 0, 0, 0, NUM(Wall.AW_CHK_dRDd)},
    {"AW_dRDd", "AW: dRDd", 6, "0.0", "-999.9", "999.9", EDIT, 0, 0, 0, NUM(Wall.AW_dRDd)},
};

// Flank 1; flanks 2 to 4 repeat it with their own digit in keys, descriptions and
// language defaults.
const AwRow kFlankRows[] = {
    {"F1_CHK", "F1: chk Flank", 1, "0", "0", "1", CHECK, 0, 0, 0, FLN(CHK)},
    {"F1_LPB", "F1: Noise level", 2, "0", "-1", "10", COMBO, 0, 0, 0, FLN(LPB)},
    {"F1_La", "F1: Outside noise level ", 6, "0", "0", "999", EDIT, 0, 0, 0, FLN(La)},
    {"F1_MAINNAME", "Main name flank F1", 7, LngDefault("Flank_AW_F1"), "?", "?", EDIT},
    {"F1_NAME", "Name flank F1", 7, LngDefault("Flank_AW_F1"), "?", "?", EDIT},
    {"F1_TYPE", "Type flank F1", 2, "0", "-1", "50", COMBO, 0, 0, 0, FLN(F.TYPE)},
    {"F1_CHK_ID", "F1: chkIdentical", 1, "1", "0", "1", CHECK, 0, 0, 0, FLN(CHK_ID)},
    {"F1_COL_AW", "F1: Element color AW", 7, "10768896", "0", "4294967295", EDIT},
    {"f1_COL_ROOM", "f1: Element color room", 7, "12615808", "0", "4294967295", EDIT},
    {"F1_COL_VSAW", "F1: VS color AW", 7, "12369084", "0", "4294967295", EDIT},
    {"f1_COL_VSR", "f1: VS color room", 7, "35466", "0", "4294967295", EDIT},
    {"F1_Rw", "F1: Rw", 6, "0.0", "0.0", "999.9", CELL, 0, 1, 0, FLN(Rw)},
    {"F1_C", "F1: C", 6, "", "-999.9", " 999.9", CELL, 1, 1, E, FLN(C_LW)},
    {"F1_CTR", "F1: CTR", 6, "", "-999.9", " 999.9", CELL, 2, 1, E, FLN(CTR)},
    {"F1_L1_NAME", "F1: Layer 1, Name", 7, LngDefault("Layer 1"), "?", "?", CELL, 0, 1},
    {"F1_L1_D", "AW_F1: Layer 1, d", 6, "0.0", "0.0", "1.0", CELL, 1, 1, 0, FLN(F.Layers.L1_D)},
    {"F1_L1_R", "AW_F1: Layer 1, rho", 6, "0.0", "0.0", "9999.9", CELL, 2, 1, 0, FLN(F.Layers.L1_R)},
    {"F1_L2_NAME", "F1: Layer 2, Name", 7, LngDefault("Layer 2"), "?", "?", CELL, 0, 2},
    {"F1_L2_D", "AW_F1: Layer 2, d", 6, "0.0", "0.0", "1.0", CELL, 1, 2, 0, FLN(F.Layers.L2_D)},
    {"F1_L2_R", "AW_F1: Layer 2, rho", 6, "0.0", "0.0", "9999.9", CELL, 2, 2, 0, FLN(F.Layers.L2_R)},
    {"F1_L2_RDK", "F1: Layer 2, RDK", 6, "0.0", "0.0", "10.0", CELL, 3, 2, 0, FLN(F.Layers.L2_RDK)},
    {"F1_WALLTYP", "F1: Wall-Index", 5, "6", "-1", "50", CELL, 4, 2, 0, FLN(F.Layers.WALLTYP)},
    {"F1_MORTARTYP", "F1: Mortar-Index", 5, "0", "-1", "50", CELL, 5, 2, 0, FLN(F.Layers.MORTARTYP)},
    {"F1_DTYP", "F1: Thicknes-Index", 5, "0", "-1", "50", CELL, 6, 2, 0, FLN(F.Layers.DTYP)},
    {"F1_RDKTYP", "F1: RDK-Typ", 5, "-1", "-1", "50", CELL, 7, 2, 0, FLN(F.Layers.RDKTYP)},
    {"F1_L3_NAME", "F1: Layer 3, Name", 7, LngDefault("Layer 3"), "?", "?", CELL, 0, 3},
    {"F1_L3_D", "AW_F1: Layer 3, d", 6, "0.0", "0.0", "1.0", CELL, 1, 3, 0, FLN(F.Layers.L3_D)},
    {"F1_L3_R", "AW_F1: Layer 3, rho", 6, "0.0", "0.0", "9999.9", CELL, 2, 3, 0, FLN(F.Layers.L3_R)},
    {"F1_CHK_VS", "F1: chkVS", 1, "0", "0", "1", CHECK, 0, 0, 0, FLN(F.CHK_VS)},
    {"F1_VS_NAME", "F1: Name VS Room1", 7, "", "?", "?", CELL, 0, 1},
    {"F1_VS_F0", "F1: VS_fo", 6, "0", "-999.9", "9999.9", CELL, 1, 1, 0, FLN(F.VS_F0)},
    {"F1_VS_S", "F1: VS_s", 6, "0", "0.0", "9999.9", CELL, 2, 1, 0, FLN(F.VS_S)},
    {"F1_VS_M", "F1: VS_m", 6, "0", "0.0", "9999.9", CELL, 3, 1, 0, FLN(F.VS_M)},
    {"F1_VS_Typ", "F1: VS_Typ", 5, "0", "-1", "10", CELL, 4, 1, 0, FLN(F.VS_Typ)},
    {"F1_VS_F", "F1: VS_F", 6, "40.0", "0.0", "100.0", CELL, 5, 1, 0, FLN(VS_F)},
    {"F1_VS_R", "F1: VS_r", 6, "25.0", "0.0", "200.0", CELL, 6, 1, 0, FLN(VS_R)},
    {"F1_VS_BOLT", "F1: VS_Bolt", 6, "0", "0", "1", CELL, 7, 1, 0, FLN(VS_BOLT)},
    {"F1_CHK_RDd", "F1: chk RDd", 1, "0", "0", "1", CHECK, 0, 0, 0, FLN(CHK_RDd)},
    {"F1_RDd", "F1: RDd", 6, "0.0", "0.0", "999.9", EDIT, 0, 0, 0, FLN(RDd)},
    {"f1_NAME", "Name flank f1", 7, LngDefault("Flank_f1"), "?", "?", EDIT},
    {"f1_TYPE", "Type flank f1", 2, "0", "-1", "50", COMBO, 0, 0, 0, FLN(f.TYPE)},
    {"f1_L1_NAME", "f1: Layer 1, Name", 7, LngDefault("Layer 1"), "?", "?", CELL, 0, 1},
    {"f1_L1_D", "AW_f1: Layer 1, d", 6, "0.0", "0.0", "1.0", CELL, 1, 1, 0, FLN(f.Layers.L1_D)},
    {"f1_L1_R", "AW_f1: Layer 1, rho", 6, "0.0", "0.0", "9999.9", CELL, 2, 1, 0, FLN(f.Layers.L1_R)},
    {"f1_L2_NAME", "f1: Layer 2, Name", 7, LngDefault("Layer 2"), "?", "?", CELL, 0, 2},
    {"f1_L2_D", "AW_f1: Layer 2, d", 6, "0.0", "0.0", "1.0", CELL, 1, 2, 0, FLN(f.Layers.L2_D)},
    {"f1_L2_R", "AW_f1: Layer 2, rho", 6, "0.0", "0.0", "9999.9", CELL, 2, 2, 0, FLN(f.Layers.L2_R)},
    {"f1_L2_RDK", "f1: Layer 2, RDK", 6, "0.0", "0.0", "10.0", CELL, 3, 2, 0, FLN(f.Layers.L2_RDK)},
    {"f1_WALLTYP", "f1: Wall-Index", 5, "6", "-1", "50", CELL, 4, 2, 0, FLN(f.Layers.WALLTYP)},
    {"f1_MORTARTYP", "f1: Mortar-Index", 5, "0", "-1", "50", CELL, 5, 2, 0, FLN(f.Layers.MORTARTYP)},
    {"f1_DTYP", "f1: Thicknes-Index", 5, "0", "-1", "50", CELL, 6, 2, 0, FLN(f.Layers.DTYP)},
    {"f1_RDKTYP", "f1: RDK-Typ", 5, "-1", "-1", "50", CELL, 7, 2, 0, FLN(f.Layers.RDKTYP)},
    {"f1_L3_NAME", "f1: Layer 3, Name", 7, LngDefault("Layer 3"), "?", "?", CELL, 0, 3},
    {"f1_L3_D", "AW_f1: Layer 3, d", 6, "0.0", "0.0", "1.0", CELL, 1, 3, 0, FLN(f.Layers.L3_D)},
    {"f1_L3_R", "AW_f1: Layer 3, rho", 6, "0.0", "0.0", "9999.9", CELL, 2, 3, 0, FLN(f.Layers.L3_R)},
    {"f1_CHK_VS", "f1: chkVS", 1, "0", "0", "1", CHECK, 0, 0, 0, FLN(f.CHK_VS)},
    {"f1_VS_NAME", "f1: Name VS Room1", 7, "", "?", "?", CELL, 0, 1},
    {"f1_VS_F0", "f1: VS_fo", 6, "0", "-999.9", "9999.9", CELL, 1, 1, 0, FLN(f.VS_F0)},
    {"f1_VS_S", "f1: VS_s", 6, "0", "0.0", "9999.9", CELL, 2, 1, 0, FLN(f.VS_S)},
    {"f1_VS_M", "f1: VS_m", 6, "0", "0.0", "9999.9", CELL, 3, 1, 0, FLN(f.VS_M)},
    {"f1_VS_Typ", "f1: VS_Typ", 5, "0", "-1", "10", CELL, 4, 1, 0, FLN(f.VS_Typ)},
    {"F1_CHK_AREA", "F1: chk Area", 1, "0", "0", "1", CHECK, 0, 0, 0, FLN(F.CHK_AREA)},
    {"F1_AREA", "AW_F1: Area AF", 6, "7.5", "0.0", "9999.9", EDIT, 0, 0, 0, FLN(F.AREA)},
    {"f1_CHK_AREA", "f1: chk Area", 1, "0", "0", "1", CHECK, 0, 0, 0, FLN(f.CHK_AREA)},
    {"f1_AREA", "AW_f1: Area Af", 6, "7.5", "0.0", "9999.9", EDIT, 0, 0, 0, FLN(f.AREA)},
    {"F1_CHK_L", "F1: chk l", 1, "0", "0", "1", CHECK, 0, 0, 0, FLN(CHK_L)},
    {"F1_L", "AW_F1: Shared length", 6, "2.5", "0.1", "9999.9", EDIT, 0, 0, 0, FLN(L)},
    {"F1_CHK_M", "F1: chk m", 1, "0", "0", "1", CHECK, 0, 0, 0, FLN(F.CHK_M)},
    {"F1_M", "AW_F1: m", 6, "0.0", "0.0", "9999.9", EDIT, 0, 0, 0, FLN(F.M)},
    {"F1_CHK_RW", "F1: chk Rw", 1, "0", "0", "1", CHECK, 0, 0, 0, FLN(F.CHK_RW)},
    {"F1_RW", "AW_F1: Rw", 6, "0.0", "0.0", "999.9", EDIT, 0, 0, 0, FLN(F.RW)},
    {"F1_C", "F1: C", 6, "-1.6", "-999.9", " 999.9", EDIT, 0, 0, E, FLN(F.C)},
    {"F1_Ctr", "F1: Ctr", 6, "-4.6", "-999.9", " 999.9", EDIT, 0, 0, E, FLN(F.Ctr)},
    {"f1_CHK_M", "f1: chk m", 1, "0", "0", "1", CHECK, 0, 0, 0, FLN(f.CHK_M)},
    {"f1_m", "AW_f1: m", 6, "0.0", "0.0", "9999.9", EDIT, 0, 0, 0, FLN(f.M)},
    {"f1_CHK_RW", "f1: chk Rw", 1, "0", "0", "1", CHECK, 0, 0, 0, FLN(f.CHK_RW)},
    {"f1_RW", "AW_f1: Rw", 6, "0.0", "0.0", "999.9", EDIT, 0, 0, 0, FLN(f.RW)},
    {"f1_C", "f1: C", 6, "-1.6", "-999.9", " 999.9", EDIT, 0, 0, E, FLN(f.C)},
    {"f1_Ctr", "f1: Ctr", 6, "-4.6", "-999.9", " 999.9", EDIT, 0, 0, E, FLN(f.Ctr)},
    {"F1_CHK_RFf", "F1: chk R-Ff", 1, "0", "0", "1", CHECK, 0, 0, 0, FLN(RFf.CHK)},
    {"F1_RFf", "F1: R-Ff", 6, "0.0", "0.0", "9999.9", EDIT, 0, 0, 0, FLN(RFf.Value)},
    {"F1_CHK_dRFf", "F1: chk dR-Ff", 1, "0", "0", "1", CHECK, 0, 0, 0, FLN(dRFf.CHK)},
    {"F1_dRFf", "F1: dR-Ff", 6, "0.0", "-999.9", "9999.9", EDIT, 0, 0, 0, FLN(dRFf.Value)},
    {"F1_CHK_KFf", "F1: chk KFf", 1, "0", "0", "1", CHECK, 0, 0, 0, FLN(KFf.CHK)},
    {"F1_KFf", "F1: K-Ff", 6, "0.0", "-999.9", "9999.9", EDIT, 0, 0, 0, FLN(KFf.Value)},
    {"F1_CHK_RFd", "F1: chk R-Fd", 1, "0", "0", "1", CHECK, 0, 0, 0, FLN(RFd.CHK)},
    {"F1_RFd", "F1: R-Fd", 6, "0.0", "0.0", "9999.9", EDIT, 0, 0, 0, FLN(RFd.Value)},
    {"F1_CHK_dRFd", "F1: chk dR-Fd", 1, "0", "0", "1", CHECK, 0, 0, 0, FLN(dRFd.CHK)},
    {"F1_dRFd", "F1: dR-Fd", 6, "0.0", "-999.9", "9999.9", EDIT, 0, 0, 0, FLN(dRFd.Value)},
    {"F1_CHK_KFd", "F1: chk KFd", 1, "0", "0", "1", CHECK, 0, 0, 0, FLN(KFd.CHK)},
    {"F1_KFd", "F1: K-Fd", 6, "0.0", "-999.9", "9999.9", EDIT, 0, 0, 0, FLN(KFd.Value)},
    {"F1_CHK_RDf", "F1: chk R-Df", 1, "0", "0", "1", CHECK, 0, 0, 0, FLN(RDf.CHK)},
    {"F1_RDf", "F1: R-Df", 6, "0.0", "0.0", "9999.9", EDIT, 0, 0, 0, FLN(RDf.Value)},
    {"F1_CHK_dRDf", "F1: chk dR-Df", 1, "0", "0", "1", CHECK, 0, 0, 0, FLN(dRDf.CHK)},
    {"F1_dRDf", "F1: dR-Df", 6, "0.0", "-999.9", "9999.9", EDIT, 0, 0, 0, FLN(dRDf.Value)},
    {"F1_CHK_KDf", "F1: chk KDf", 1, "0", "0", "1", CHECK, 0, 0, 0, FLN(KDf.CHK)},
    {"F1_KDf", "F1: K-Df", 6, "0.0", "-999.9", "9999.9", EDIT, 0, 0, 0, FLN(KDf.Value)},
    {"F1_CHK_R", "F1: chk RF1", 1, "0", "0", "1", CHECK, 0, 0, 0, FLN(R_RES.CHK)},
    {"F1_R_RES", "F1: RF1", 6, "0.0", "0.0", "9999.9", EDIT, 0, 0, 0, FLN(R_RES.Value)},
};

// A new external wall starts valid: the outdoor level default lies in its own range.
const AwRow kResultRows[] = {
    {"CHK_VHM", "Results: Chk VHM", 1, "0", "0", "1", CHECK, 0, 0, 0, NUM(CHK_VHM)},
    {"RESULT_VHM", "AW_VHM", 6, "2.0", "0", "999.9", EDIT, 0, 0, 0, NUM(RESULT_VHM)},
    {"CHK_SWF", "Results: Chk SWF", 1, "0", "0", "1", CHECK, 0, 0, 0, NUM(CHK_SWF)},
    {"RESULT_SWF", "AW_SWF", 6, "0.0", "0", "999.9", EDIT, 0, 0, 0, NUM(RESULT_SWF)},
    {"CHK_SG", "Results: Chk SG", 1, "0", "0", "1", CHECK, 0, 0, 0, NUM(CHK_SG)},
    {"RESULT_SG", "AW_SG", 6, "0.0", "0", "999.9", EDIT, 0, 0, 0, NUM(RESULT_SG)},
    {"RESULT_RwC", "Results: R'w, C, Ctr", 3, "0", "0", "2", RADIO, 0, 0, 0, NUM(RESULT_RwC)},
    {"RESULT_TROOM", "Results: Room type", 3, "0", "0", "3", RADIO, 0, 0, 0, NUM(RESULT_TROOM)},
    {"RESULT_LPB", "Results: Noise level", 2, "0", "-1", "10", COMBO, 0, 0, 0, NUM(RESULT_LPB)},
    {"RESULT_La", "Outside noise level ", 6, "55", "55", "999", EDIT, 0, 0, 0, NUM(RESULT_La)},
    {"IMAGE_AW", "AW: Image", 7, "<no_image>", "?", "?", EDIT},
    {"IMAGE_F1", "F1: Image", 7, "<no_image>", "?", "?", EDIT},
    {"IMAGE_F2", "F2: Image", 7, "<no_image>", "?", "?", EDIT},
    {"IMAGE_F3", "F3: Image", 7, "<no_image>", "?", "?", EDIT},
    {"IMAGE_F4", "F4: Image", 7, "<no_image>", "?", "?", EDIT},
    {"MEMO_SE", "AW: Memo", 7, " ", "?", "?", EDIT},
    {"MEMO_F1", "F1: Memo", 7, " ", "?", "?", EDIT},
    {"MEMO_F2", "F2: Memo", 7, " ", "?", "?", EDIT},
    {"MEMO_F3", "F3: Memo", 7, " ", "?", "?", EDIT},
    {"MEMO_F4", "F4: Memo", 7, " ", "?", "?", EDIT},
};
// clang-format on

#undef NUM
#undef FLN

// Texture and zoom rows: name, description key, default.
struct TextureRow {
    const char* Key;
    const char* DescrKey;
    const char* Default;
};

// These rows bypass addRow: the flank digits are written out, the defaults are used literally
// without a language lookup, and kFlankExceptions has no effect on them. Their order fixes their
// row indices, 504 to 522.
const TextureRow kTextures[] = {
    {"SE_TEX", "SE: Element texture", "se_tex"},
    {"SE_TEX_VS1", "SE: Texture panel 1", "se_tex_vs1"},
    {"SE_TEX_VS2", "SE: Texture panel 2", "se_tex_vs2"},
    {"F1_TEX", "F1: Element texture", "F1_tex"},
    {"F2_TEX", "F2: Element texture", "F2_tex"},
    {"F3_TEX", "F3: Element texture", "F3_tex"},
    {"F4_TEX", "F4: Element texture", "F4_tex"},
    {"f1_TEX", "f1: Element texture", "f1_tex"},
    {"f2_TEX", "f2: Element texture", "f2_tex"},
    {"f3_TEX", "f3: Element texture", "f3_tex"},
    {"f4_TEX", "f4: Element texture", "f4_tex"},
    {"VSF1_TEX", "VSF1: Element texture", "VSF1_tex"},
    {"VSF2_TEX", "VSF1: Element texture", "VSF2_tex"},
    {"VSF3_TEX", "VSF1: Element texture", "VSF3_tex"},
    {"VSF4_TEX", "VSF1: Element texture", "VSF4_tex"},
    {"VSf1_TEX", "VSf1: Element texture", "VSf1_tex"},
    {"VSf2_TEX", "VSf1: Element texture", "VSf2_tex"},
    {"VSf3_TEX", "VSf1: Element texture", "VSf3_tex"},
    {"VSf4_TEX", "VSf1: Element texture", "VSf4_tex"},
};

// Zoom values are stored as text without a number field, although they have a numeric range;
// BuildAwRows supplies the limits "100" and "5000" for all of them, so the default "1000" lies
// inside. Row indices 523 to 541.
const TextureRow kZooms[] = {
    {"SE_TEX_ZOOM", "SE: Zoom texture", "1000"},
    {"SE_TEX_VS1_ZOOM", "SE: Zoom panel 1", "1000"},
    {"SE_TEX_VS2_ZOOM", "SE: Zoom panel 2", "1000"},
    {"F1_TEX_ZOOM", "F1: Zoom texture", "1000"},
    {"F2_TEX_ZOOM", "F2: Zoom texture", "1000"},
    {"F3_TEX_ZOOM", "F3: Zoom texture", "1000"},
    {"F4_TEX_ZOOM", "F4: Zoom texture", "1000"},
    {"f1_TEX_ZOOM", "f1: Zoom texture", "1000"},
    {"f2_TEX_ZOOM", "f2: Zoom texture", "1000"},
    {"f3_TEX_ZOOM", "f3: Zoom texture", "1000"},
    {"f4_TEX_ZOOM", "f4: Zoom texture", "1000"},
    {"VSF1_TEX_ZOOM", "VSF1: Zoom texture", "1000"},
    {"VSF2_TEX_ZOOM", "VSF1: Zoom texture", "1000"},
    {"VSF3_TEX_ZOOM", "VSF1: Zoom texture", "1000"},
    {"VSF4_TEX_ZOOM", "VSF1: Zoom texture", "1000"},
    {"VSf1_TEX_ZOOM", "VSf1: Zoom texture", "1000"},
    {"VSf2_TEX_ZOOM", "VSf1: Zoom texture", "1000"},
    {"VSf3_TEX_ZOOM", "VSf1: Zoom texture", "1000"},
    {"VSf4_TEX_ZOOM", "VSf1: Zoom texture", "1000"},
};

// Cells of flanks 2 to 4 that differ from flank 1 (flank index 1..3).
struct FlankException {
    // Zero-based index and not the digit in the key: 1 means flank F2/f2, 3 means F4/f4. Index 2
    // has no entry, so the third flank equals the first apart from its digit.
    int Flank;
    // Key exactly as spelled in kFlankRows, with the digit 1 and the right case. An entry that
    // matches no row is silently without effect, so renaming a flank key means renaming it here
    // too.
    const char* Flank1Key;
    bool IsDefault; // else the maximum
    // Used as it stands, with neither digit replacement nor language lookup. The pointer is handed
    // on as the maximum, so it has to stay valid during the build, as a string literal does.
    const char* Value;
};

// Area and shared length are changed together: 7.5 with 2.5 on flank 1 becomes 9.0 with 3.0 on the
// second and fourth flank, a ratio of 3 in both cases. The entries with false lower the maximum of
// F2_RDf, F2_dRDf and F2_KDf from 9999.9 to 999.9.
const FlankException kFlankExceptions[] = {
    {1, "F1_VS_Typ", true, "10"},  {1, "F1_AREA", true, "9.0"},   {1, "f1_AREA", true, "9.0"},
    {1, "F1_L", true, "3.0"},      {1, "F1_RDf", false, "999.9"}, {1, "F1_dRDf", false, "999.9"},
    {1, "F1_KDf", false, "999.9"}, {3, "F1_AREA", true, "9.0"},   {3, "f1_AREA", true, "9.0"},
    {3, "F1_L", true, "3.0"},
};

// "F1" -> "F<n>", "f1" -> "f<n>" in a key, description or language key.
std::string ForFlank(const char* text, int flank)
{
    // Works on a copy, because the source texts are shared by all four flanks.
    std::string s = text;
    // Flank index 0 gives '1' and leaves the text unchanged, 3 gives '4'. Only indices 0 to 8
    // yield a digit.
    const char digit = static_cast<char>('1' + flank);
    // Replaces every match and not just the first: "F1: RF1" becomes "F2: RF2" for index 1. A 1
    // after another character stays, so "AW_F1: Layer 1, d" turns into "AW_F2: Layer 1, d" and
    // F1_L1_D into F2_L1_D. The bound i + 1 < size also covers the empty string, where size() - 1
    // would wrap around.
    for (size_t i = 0; i + 1 < s.size(); ++i)
        if ((s[i] == 'F' || s[i] == 'f') && s[i + 1] == '1') s[i + 1] = digit;
    return s;
}

} // namespace

namespace {

// The table row by row: Number bound to `numeric`, Text to `textOf` (row index, type).
template <class TextOf> void BuildAwRows(TDataItems& items, TNumericData_AW& numeric, TextOf textOf)
{
    // Row indices are taken from items.size(), so a refill has to start from an empty table;
    // leftover rows would shift every text binding.
    items.clear();
    // Room for the table rows and one entry more, so the adds need no reallocation on the way.
    items.reserve(AWRow::Count + 1);
    // The single path by which rows of every kind enter the table. It takes the finished texts;
    // flank digits, language and exceptions have been dealt with by the caller.
    auto add = [&](const std::string& key, const std::string& descr, int type, const std::string& def,
                   const char* min, const char* max, int control, int col, int row, int flags,
                   TItemNumber number) {
        // Has to run before AddDataItem: the size before the append is the index of the row about
        // to be added. InitDataItems later binds by the same index, so both routes agree only
        // while each add makes exactly one row.
        const TItemText text = textOf(static_cast<int>(items.size()), type);
        AddDataItem(items, key.c_str(), descr.c_str(), type, 1, def, min, max, text, number, control,
                    col, row, 0, flags);
    };
    // Turns an AwRow into a finished table row. A flank of -1 means a row outside the flank
    // blocks, whose texts are taken over without digit replacement; 0 to 3 selects the flank.
    auto addRow = [&](const AwRow& r, int flank) {
        const bool inFlank = flank >= 0;
        // Rows outside the flank blocks still need some index for the Number call; 0 is a valid
        // one, and their NUM getters ignore it.
        const int f = inFlank ? flank : 0;
        std::string def = r.Default.Text;
        // The digit must be replaced before the language lookup, because the language key itself
        // carries it: "Flank_AW_F1" has to become "Flank_AW_F2" before DefaultText looks for it.
        // Literal defaults pass through here too, so a flank default containing F1 or f1 would be
        // altered.
        if (inFlank) def = ForFlank(r.Default.Text, f);
        def = DefaultText(TItemDefault(def.c_str(), r.Default.FromLanguage));
        const char* max = r.Max;
        // Compares with the key of flank 1, before it is renamed. The loop does not stop at a
        // match, so one row may get both a new default and a new maximum, and of two entries for
        // the same cell the later one wins.
        if (inFlank)
            for (const FlankException& e : kFlankExceptions)
                if (e.Flank == f && std::string(e.Flank1Key) == r.Key) {
                    // Comes after the language lookup, so the exception replaces the finished
                    // default. Example: index 1 with F1_VS_Typ yields the row F2_VS_Typ with
                    // default "10" instead of "0", still within its range of -1 to 10.
                    if (e.IsDefault)
                        def = e.Value;
                    else
                        max = e.Value;
                }
        // The renamed key and the number field use the same index: for index 1, f1_AREA becomes
        // f2_AREA and is bound to Flank[1].f.AREA. Changing one without the other would show one
        // flank's value under another flank's name.
        add(inFlank ? ForFlank(r.Key, f) : r.Key, inFlank ? ForFlank(r.DescrKey, f) : r.DescrKey,
            r.Type, def, r.Min, max, r.Control, r.Col, r.Row, r.Flags,
            r.Number ? r.Number(numeric, f) : TItemNumber{});
    };
    // The order of the loops from here on defines the row indices. The 88 general rows take 0 to
    // 87; a row inserted anywhere shifts all that follow, and with them the storage bound by
    // index.
    for (const AwRow& r : kGeneralRows)
        addRow(r, -1);
    // The flank is the outer loop, so each flank forms one closed block of 99 rows. Row j of flank
    // i has the index 88 + 99 * i + j: F1_CHK is 88, F2_CHK 187, F3_CHK 286 and F4_CHK 385.
    for (int flank = 0; flank < 4; ++flank)
        for (const AwRow& r : kFlankRows)
            addRow(r, flank);
    // The 20 result rows follow at 88 + 4 * 99 = 484 and end at 503. The digits in IMAGE_F1 to
    // MEMO_F4 are written out, as these rows are added once and not per flank.
    for (const AwRow& r : kResultRows)
        addRow(r, -1);
    for (const TextureRow& t : kTextures)
        add(t.Key, t.DescrKey, DIT_TEXT, t.Default, "?", "?", CK_EDIT, 0, 0, 0, {});
    for (const TextureRow& t : kZooms)
        add(t.Key, t.DescrKey, DIT_TEXT, t.Default, "100", "5000", CK_EDIT, 0, 0, 0, {});
    // Called after the last row has been added, when the table is complete at 88 + 396 + 20 + 19 +
    // 19 = 542 rows.
    CloseDataItems(items);
}

} // namespace

// Gives the place in this element where the text side of a row keeps its value. The result is an
// address and not a copy, so a table bound with it belongs to this one element. InitDataItems and
// BuildDataItemRows both bind through here, which keeps their tables alike.
TItemText TData_AW::ItemStorage(int row, int type)
{
    // The storage kind depends on the type alone, while the row number picks the slot within that
    // store. Row and type must therefore belong to the same table row.
    switch (ValueStorageOf(type)) {
    case TValueStorage::Flag: return &Switch(row);
    case TValueStorage::Int: return &Int(row);
    // Leaves the switch for the return below, which also serves as the fallback for a kind without
    // a case of its own.
    case TValueStorage::Text: break;
    }
    return &Text(row);
}

void TData_AW::InitDataItems()
{
    // The rows are built once per language against one twin and copied for every
    // element: a project holds hundreds of these 542-row tables.
    static TNumericData_AW prototypeNumeric;
    // The number addresses in these rows point into prototypeNumeric, which is static so that they
    // stay valid between calls. The text side is left empty, since no element is known at this
    // point. After the assignment the rows are not yet usable for this element; the loop below has
    // to bind both sides.
    DataItems = RowPrototype(&prototypeNumeric, [](TDataItems& rows) {
        BuildAwRows(rows, prototypeNumeric, [](int, int) { return TItemText{}; });
    });
    // Runs to AWRow::Count and not to DataItems.size(), so an entry beyond the counted rows is
    // left as it was copied. The count must match the rows that BuildAwRows produces: if it is too
    // small, the last rows stay bound to the twin; if it is too large, the index runs past the
    // table.
    for (int i = 0; i < AWRow::Count; ++i) {
        TDataItem& row = DataItems[static_cast<size_t>(i)];
        // The type is read from the copied row, so each index gets the same kind of storage as in
        // a direct build.
        row.Text = ItemStorage(i, row.Type);
        // Moves the address from the twin to the same field of this element: a row that points to
        // prototypeNumeric.R_L afterwards points to NumData.R_L. Without this step all elements
        // would share the numbers of the twin.
        row.Number = RebaseNumber(row.Number, prototypeNumeric, NumData);
    }
    // Records the language in which the default texts of these rows were resolved, so that a later
    // change of LanguageIndex can be noticed by comparison.
    ItemsLanguage = LanguageIndex;
    // The rows have just been replaced, so whatever both members noted about the former ones is
    // dropped with them.
    CheckedRows.Clear();
    CheckedFacade.Clear();
}

// The direct way to the same table, without the twin: numbers are bound to NumData and texts to
// ItemStorage while the rows are added, so no rebasing follows. It fills the caller's container
// and leaves DataItems, ItemsLanguage and the two Checked members alone. The rows hold addresses
// into this element and must not be used after it is gone.
void TData_AW::BuildDataItemRows(TDataItems& items)
{
    BuildAwRows(items, NumData, [this](int row, int type) { return ItemStorage(row, type); });
}
