// The data-item table of the external wall: 542 rows as data, the four flank blocks
// generated from the block of flank 1.
#include <span>
#include <string>

#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/Shared/LayerRows.h"
#include "SrcBA/LanguageTable.h"

namespace {

// Describes the stored values of the external wall as table rows: key, description, type, default,
// bounds, control, cell, flags and, for numbers, the record member that mirrors them. BuildAwRows
// lines up the general, flank, result and texture blocks, using the flank block four times with
// the flank's digit in place of '#'. AwRows keeps the one finished table, and
// TData_AW::BuildDataItemRows binds it to the texts and numbers of a single object. The order of
// blocks and rows fixes their positions: 88 + 4 x 99 + 20 + 38 = 542, so one more flank row adds
// four to the table.
constexpr int E = DIF_EMPTY_ALLOWED;
// E and C share the flags column and are joined with | where both apply, as in AW_Ctr, whose edit
// may be empty and is also calculated. A checkbox next to a value does not imply the flag:
// AW_CHK_M stands beside AW_M, which has C, but AW_CHK_AREA stands beside AW_AREA, which has 0.
// The catalogue cells AW_CTR and F#_CTR have E alone together with an empty default, so they start
// blank rather than at zero, while the catalogue cells AW_Rw and F#_Rw have no flag and start at
// 0.0.
constexpr int C = DIF_CALCULATED;
// After the control come column, row and flags. R_W has {CELL, "grid_Room"}, 1, 1, 0, so
// RoomSizesFromCells reads it from column 1, row 1. Rows for edits and checkboxes put 0, 0 there.
// SELECT and the four AW_Sit rows use NONE: they have a default, bounds and a number, but no
// control. The layer helpers Name, D, Rho and Rdk take just the grid row, whereas Index takes
// column and row. The wall, mortar, thickness and RDK indexes thus sit in columns 4 to 7 of row 2,
// beyond the last column MoveToNextCell steps into.
constexpr int EDIT = CK_EDIT, CHECK = CK_CHECKBOX, COMBO = CK_COMBOBOX, RADIO = CK_RADIOGROUP, CELL = CK_GRIDCELL,
              MEMO = CK_MEMO, NONE = CK_NONE;

using WallLayer = TLayerRows<TNumericData_AW>;
using FlankLayer = TLayerRows<AW_NUMDATA_FLANKE_T>;

// clang-format off
const TRowDef<TNumericData_AW> kGeneralRows[] = {
    {"NAME", "Name AW", DIT_TEXT, LngDefault("External_situation"), "?", "?", {EDIT, "ed_AWName"}},
    {"SELECT", "Sel.", DIT_INT, "0", "0", "12", NONE, 0, 0, 0, TWIN(SELECT)},
    {"RS_REM", "External wall", DIT_MEMO, "", "?", "?", {MEMO, "memo_Anm"}},
    {"IMG_PATH", "Image name/path", DIT_TEXT, "", "?", "?", {EDIT, "edit_PlanPath"}},
    {"RotX", "Grafic: X-Rotation", DIT_DECIMAL, "20.0", "-9999.9", "9999.9", {EDIT, "edit_RotX"}, 0, 0, 0, TWIN(RotX)},
    {"RotY", "Grafic: Y-Rotation", DIT_DECIMAL, "35.0", "-9999.9", "9999.9", {EDIT, "edit_RotY"}, 0, 0, 0, TWIN(RotY)},
    {"TransX", "Grafic: X-Translation", DIT_DECIMAL, "0.0", "-9999.9", "9999.9", {EDIT, "edit_TransX"}, 0, 0, 0, TWIN(TransX)},
    {"TransY", "Grafic: Y-Translation", DIT_DECIMAL, "-1.5", "-9999.9", "9999.9", {EDIT, "edit_TransY"}, 0, 0, 0, TWIN(TransY)},
    {"TransZ", "Grafic: Z-Translation", DIT_DECIMAL, "0.0", "-9999.9", "9999.9", {EDIT, "edit_TransZ"}, 0, 0, 0, TWIN(TransZ)},
    {"Transparency", "Grafic: Transparency", DIT_DECIMAL, "10", "0", "10", {EDIT, "edit_Transparency"}, 0, 0, 0, TWIN(Transparency)},
    {"Brightness", "Grafic: Brightness", DIT_DECIMAL, "50", "0", "100", {EDIT, "edit_Brightness"}, 0, 0, 0, TWIN(Brightness)},
    {"chk_AW", "Grafic: Chk AWElement", DIT_CHECK, "1", "0", "1", {CHECK, "chk_TrennBT"}, 0, 0, 0, TWIN(chk_AW)},
    {"chk_R1allF", "Grafic: Chk all Flanks R1", DIT_CHECK, "1", "0", "1", {CHECK, "chk_R1_Fall"}, 0, 0, 0, TWIN(chk_R1allF)},
    {"chk_R2allF", "Grafic: Chk all Flanks R2", DIT_CHECK, "1", "0", "1", {CHECK, "chk_R2_Fall"}, 0, 0, 0, TWIN(chk_R2allF)},
    {"chk_R1F1", "Grafic: Chk flank R1F1", DIT_CHECK, "1", "0", "1", {CHECK, "chk_R1F1"}, 0, 0, 0, TWIN(chk_R1F[0])},
    {"chk_R1F2", "Grafic: Chk flank R1F2", DIT_CHECK, "1", "0", "1", {CHECK, "chk_R1F2"}, 0, 0, 0, TWIN(chk_R1F[1])},
    {"chk_R1F3", "Grafic: Chk flank R1F3", DIT_CHECK, "1", "0", "1", {CHECK, "chk_R1F3"}, 0, 0, 0, TWIN(chk_R1F[2])},
    {"chk_R1F4", "Grafic: Chk flank R1F4", DIT_CHECK, "1", "0", "1", {CHECK, "chk_R1F4"}, 0, 0, 0, TWIN(chk_R1F[3])},
    {"chk_R2f1", "Grafic: Chk flank R2f1", DIT_CHECK, "1", "0", "1", {CHECK, "chk_R2f1"}, 0, 0, 0, TWIN(chk_R2f[0])},
    {"chk_R2f2", "Grafic: Chk flank R2f2", DIT_CHECK, "1", "0", "1", {CHECK, "chk_R2f2"}, 0, 0, 0, TWIN(chk_R2f[1])},
    {"chk_R2f3", "Grafic: Chk flank R2f3", DIT_CHECK, "1", "0", "1", {CHECK, "chk_R2f3"}, 0, 0, 0, TWIN(chk_R2f[2])},
    {"chk_R2f4", "Grafic: Chk flank R2f4", DIT_CHECK, "1", "0", "1", {CHECK, "chk_R2f4"}, 0, 0, 0, TWIN(chk_R2f[3])},
    {"chk_FTitle", "Grafic: Chk flank Title", DIT_CHECK, "1", "0", "1", {CHECK, "chk_FlankNames"}, 0, 0, 0, TWIN(chk_FTitle)},
    {"chk_Lines", "Grafic: Chk border lines", DIT_CHECK, "1", "0", "1", {CHECK, "chk_BorderLinesRoom"}, 0, 0, 0, TWIN(chk_Lines)},
    {"chk_Coord", "Grafic: Chk coordinates", DIT_CHECK, "1", "0", "1", {CHECK, "chk_Coordinates"}, 0, 0, 0, TWIN(chk_Coord)},
    {"chk_GraficON", "Grafic: ON/OFF", DIT_CHECK, "1", "0", "1", {CHECK, "chk_GrafikOnOff"}, 0, 0, 0, TWIN(chk_GraficON)},
    {"AW_Sit_F1", "F1: AW-Situation", DIT_INT, "0", "0", "3", NONE, 0, 0, 0, TWIN(AW_Sit_F[0])},
    {"AW_Sit_F2", "F2: AW-Situation", DIT_INT, "0", "0", "3", NONE, 0, 0, 0, TWIN(AW_Sit_F[1])},
    {"AW_Sit_F3", "F3: AW-Situation", DIT_INT, "0", "0", "3", NONE, 0, 0, 0, TWIN(AW_Sit_F[2])},
    {"AW_Sit_F4", "F4: AW-Situation", DIT_INT, "0", "0", "3", NONE, 0, 0, 0, TWIN(AW_Sit_F[3])},
    {"R_NAME", "Name Room", DIT_TEXT, LngDefault("Room"), "?", "?", {EDIT, "edit_NameRoom"}},
    {"R_L", "Geometry Room: L", DIT_DECIMAL, "4.0", "0.9999", "50.0", {CELL, "grid_Room"}, 0, 1, 0, TWIN(R_L)},
    {"R_W", "Geometry Room: W", DIT_DECIMAL, "3.0", "0.9999", "50.0", {CELL, "grid_Room"}, 1, 1, 0, TWIN(R_W)},
    {"R_H", "Geometry Room: H", DIT_DECIMAL, "2.6", "0.9999", "50.0", {CELL, "grid_Room"}, 2, 1, 0, TWIN(R_H)},
    {"R_CHK_V", "Room: chk Area", DIT_CHECK, "0", "0", "1", {CHECK, "chk_Volume"}, 0, 0, 0, TWIN(R_CHK_V)},
    {"R_VOLUME", "AW_Room: Volume", DIT_DECIMAL, "10.4", "1.0", "999999.9", {EDIT, "edit_Volume"}, 0, 0, 0, TWIN(R_VOLUME)},
    {"AW_NAME", "Name external element", DIT_TEXT, LngDefault("External_element"), "?", "?", {EDIT, "editName_AW"}},
    {"AW_TYPE", "Type external element", DIT_COMBO, "0", "-1", "50", {COMBO, "comboTypeAW"}, 0, 0, 0, TWIN(Wall.AW_TYPE)},
    {"AW_COL", "AW: Element color", DIT_TEXT, "10768896", "0", "4294967295", {EDIT, "ed_Col_AW"}},
    {"AW_COL_VS1", "AW: Color VS_AW extern", DIT_TEXT, "0x00838383", "0", "4294967295", {EDIT, "ed_Col_VS1_AW"}},
    {"AW_COL_VS2", "AW: Color VS_AW Room", DIT_TEXT, "35466", "0", "4294967295", {EDIT, "ed_Col_VS2_AW"}},
    {"AW_Rw", "AW: Rw catalogue", DIT_DECIMAL, "0.0", "0.0", "999.9", {CELL, "grid_AW_leicht"}, 0, 1, 0, TWIN(Wall.AW_Rw)},
    {"AW_C", "AW: C catalogue", DIT_DECIMAL, "", "-999.9", " 999.9", {CELL, "grid_AW_leicht"}, 1, 1, E, TWIN(Wall.AW_C_LW)},
    {"AW_CTR", "AW: CTR", DIT_DECIMAL, "", "-999.9", " 999.9", {CELL, "grid_AW_leicht"}, 2, 1, E, TWIN(Wall.AW_CTR)},
    WallLayer::Name("AW_L1_NAME", "AW: Layer 1, Name", LngDefault("Layer 1"), "grid_AW", 1),
    WallLayer::D("AW_L1_D", "AW: Layer 1, d", "0.0", "grid_AW", 1, TWIN(Wall.Layers.L1_D)),
    WallLayer::Rho("AW_L1_R", "AW: Layer 1, rho", "0.0", "grid_AW", 1, TWIN(Wall.Layers.L1_R)),
    WallLayer::Name("AW_L2_NAME", "AW: Layer 2, Name", LngDefault("Layer 2"), "grid_AW", 2),
    WallLayer::D("AW_L2_D", "AW: Layer 2, d", "0.0", "grid_AW", 2, TWIN(Wall.Layers.L2_D)),
    WallLayer::Rho("AW_L2_R", "AW: Layer 2, rho", "0.0", "grid_AW", 2, TWIN(Wall.Layers.L2_R)),
    WallLayer::Rdk("AW_L2_RDK", "AW: Layer 2, RDK", "0.0", "grid_AW", 2, TWIN(Wall.Layers.L2_RDK)),
    WallLayer::Index("AW_WALLTYP", "AW: Wall-Index", "6", "grid_AW", 4, 2, TWIN(Wall.Layers.WALLTYP)),
    WallLayer::Index("AW_MORTARTYP", "AW: Mortar-Index", "0", "grid_AW", 5, 2, TWIN(Wall.Layers.MORTARTYP)),
    WallLayer::Index("AW_DTYP", "AW: Thicknes-Index", "0", "grid_AW", 6, 2, TWIN(Wall.Layers.DTYP)),
    WallLayer::Index("AW_RDKTYP", "AW: RDK-Typ", "-1", "grid_AW", 7, 2, TWIN(Wall.Layers.RDKTYP)),
    WallLayer::Name("AW_L3_NAME", "AW: Layer 3, Name", LngDefault("Layer 3"), "grid_AW", 3),
    WallLayer::D("AW_L3_D", "AW: Layer 3, d", "0.0", "grid_AW", 3, TWIN(Wall.Layers.L3_D)),
    WallLayer::Rho("AW_L3_R", "AW: Layer 3, rho", "0.0", "grid_AW", 3, TWIN(Wall.Layers.L3_R)),
    {"AW_CHK_VS1", "AW: chkVS R1", DIT_CHECK, "0", "0", "1", {CHECK, "chk_VS_AW"}, 0, 0, 0, TWIN(Wall.AW_CHK_VS1)},
    {"AW_VS1_NAME", "AW: Name VS1 Room1", DIT_TEXT, "", "?", "?", {CELL, "grid_AW_VS"}, 0, 1},
    {"AW_VS1_F0", "AW: VS1 fo", DIT_DECIMAL, "0", "-999.9", "9999.9", {CELL, "grid_AW_VS"}, 1, 1, C, TWIN(Wall.AW_VS1_F0)},
    {"AW_VS1_S", "AW: VS1 s", DIT_DECIMAL, "0", "0.0", "9999.9", {CELL, "grid_AW_VS"}, 2, 1, 0, TWIN(Wall.AW_VS1_S)},
    {"AW_VS1_M", "AW: VS1 m", DIT_DECIMAL, "0", "0.0", "9999.9", {CELL, "grid_AW_VS"}, 3, 1, 0, TWIN(Wall.AW_VS1_M)},
    {"AW_VS1_Typ", "AW: VS1 Typ", DIT_INTTEXT, "0", "-1", "10", {CELL, "grid_AW_VS"}, 4, 1, 0, TWIN(Wall.AW_VS1_Typ)},
    {"AW_VS1_F", "AW: VS1 F", DIT_DECIMAL, "40.0", "0.0", "100.0", {CELL, "grid_AW_VS"}, 5, 1, 0, TWIN(Wall.AW_VS1_F)},
    {"AW_VS1_R", "AW: VS1 r", DIT_DECIMAL, "25.0", "0.0", "500.0", {CELL, "grid_AW_VS"}, 6, 1, 0, TWIN(Wall.AW_VS1_R)},
    {"AW_VS1_BOLT", "AW: VS1 Bolt", DIT_DECIMAL, "0", "0", "1", {CELL, "grid_AW_VS"}, 7, 1, 0, TWIN(Wall.AW_VS1_BOLT)},
    {"AW_CHK_VS2", "AW: chkVS R2", DIT_CHECK, "0", "0", "1", {CHECK, "chk_VS_AW_Room"}, 0, 0, 0, TWIN(Wall.AW_CHK_VS2)},
    {"AW_VS2_NAME", "AW: Name VS2 Room2", DIT_TEXT, "", "?", "?", {CELL, "grid_AW_VS_Room"}, 0, 1},
    {"AW_VS2_F0", "AW: VS2 fo", DIT_DECIMAL, "0", "-999.9", "9999.9", {CELL, "grid_AW_VS_Room"}, 1, 1, C, TWIN(Wall.AW_VS2_F0)},
    {"AW_VS2_S", "AW: VS2 s", DIT_DECIMAL, "0", "0.0", "9999.9", {CELL, "grid_AW_VS_Room"}, 2, 1, 0, TWIN(Wall.AW_VS2_S)},
    {"AW_VS2_M", "AW: VS2 m", DIT_DECIMAL, "0", "0.0", "9999.9", {CELL, "grid_AW_VS_Room"}, 3, 1, 0, TWIN(Wall.AW_VS2_M)},
    {"AW_VS2_Typ", "AW: VS2 Typ", DIT_INTTEXT, "0", "-1", "10", {CELL, "grid_AW_VS_Room"}, 4, 1, 0, TWIN(Wall.AW_VS2_Typ)},
    {"AW_AREAS", "AW: Ext. area-elements", DIT_TEXT, "0", "0", "0", {EDIT, "Edit_AW_Dummy"}},
    {"AW_LINES", "AW: Ext. line-elements", DIT_TEXT, "0", "0", "0", {EDIT, "Edit_AW_Dummy"}},
    {"AW_POINTS", "AW: Ext. point-elements", DIT_TEXT, "0", "0", "0", {EDIT, "Edit_AW_Dummy"}},
    {"AW_CHK_AREA", "AW: chk Area", DIT_CHECK, "0", "0", "1", {CHECK, "chk_Area_AW"}, 0, 0, 0, TWIN(Wall.AW_CHK_AREA)},
    {"AW_AREA", "AW: Area", DIT_DECIMAL, "10.0", "1.0", "9999.9", {EDIT, "edit_Area_AW"}, 0, 0, 0, TWIN(Wall.AW_AREA)},
    {"AW_CHK_M", "AW: chk m", DIT_CHECK, "0", "0", "1", {CHECK, "chk_m_AW"}, 0, 0, 0, TWIN(Wall.AW_CHK_M)},
    {"AW_M", "AW: m", DIT_DECIMAL, "0.0", "0.0", "9999.9", {EDIT, "edit_m_AW"}, 0, 0, C, TWIN(Wall.AW_M)},
    {"AW_CHK_RDd", "AW: chk RDd", DIT_CHECK, "0", "0", "1", {CHECK, "chk_RDd_AW"}, 0, 0, 0, TWIN(Wall.AW_CHK_RDd)},
    {"AW_RDd", "AW: RDd", DIT_DECIMAL, "0.0", "0.0", "999.9", {EDIT, "edit_RDd_AW"}, 0, 0, C, TWIN(Wall.AW_RDd)},
    {"AW_CHK_R", "AW: chk Rsw", DIT_CHECK, "0", "0", "1", {CHECK, "chk_Rw_AW"}, 0, 0, 0, TWIN(Wall.AW_CHK_R)},
    {"AW_R", "AW: Rw", DIT_DECIMAL, "0.0", "0.0", "999.9", {EDIT, "edit_Rw_AW"}, 0, 0, C, TWIN(Wall.AW_R)},
    {"AW_C", "AW: C", DIT_DECIMAL, "-1.6", "-999.9", " 999.9", {EDIT, "edit_C_AW"}, 0, 0, E | C, TWIN(Wall.AW_C)},
    {"AW_Ctr", "AW: Ctr", DIT_DECIMAL, "-4.6", "-999.9", " 999.9", {EDIT, "edit_CTR_AW"}, 0, 0, E | C, TWIN(Wall.AW_Ctr)},
    {"AW_CHK_dRDd", "AW: chk dRDd", DIT_CHECK, "0", "0", "1", {CHECK, "chk_dRDd_AW"}, 0, 0, 0, TWIN(Wall.AW_CHK_dRDd)},
    {"AW_dRDd", "AW: dRDd", DIT_DECIMAL, "0.0", "-999.9", "999.9", {EDIT, "edit_dRDd_AW"}, 0, 0, C, TWIN(Wall.AW_dRDd)},
};

// Flank 1; flanks 2 to 4 repeat it with their own digit in keys, descriptions and
// language defaults.
const TRowDef<AW_NUMDATA_FLANKE_T> kFlankRows[] = {
    {"F#_CHK", "F#: chk Flank", DIT_CHECK, "0", "0", "1", {CHECK, "chk_F#"}, 0, 0, 0, TWIN(CHK)},
    {"F#_LPB", "F#: Noise level", DIT_COMBO, "0", "-1", "10", {COMBO, "combo_LPB_F#"}, 0, 0, 0, TWIN(LPB)},
    {"F#_La", "F#: Outside noise level ", DIT_DECIMAL, "0", "0", "999", {EDIT, "edit_LA_F#"}, 0, 0, 0, TWIN(La)},
    {"F#_MAINNAME", "Main name flank F#", DIT_TEXT, LngDefault("Flank_AW_F#"), "?", "?", {EDIT, "MainName_F#"}},
    {"F#_NAME", "Name flank F#", DIT_TEXT, LngDefault("Flank_AW_F#"), "?", "?", {EDIT, "editName_F#"}},
    {"F#_TYPE", "Type flank F#", DIT_COMBO, "0", "-1", "50", {COMBO, "combo_AW_F#"}, 0, 0, 0, TWIN(F.TYPE)},
    {"F#_CHK_ID", "F#: chkIdentical", DIT_CHECK, "1", "0", "1", {CHECK, "chk_Identical_AW_F#"}, 0, 0, 0, TWIN(CHK_ID)},
    {"F#_COL_AW", "F#: Element color AW", DIT_TEXT, "10768896", "0", "4294967295", {EDIT, "ed_Col_F#R1"}},
    {"f#_COL_ROOM", "f#: Element color room", DIT_TEXT, "12615808", "0", "4294967295", {EDIT, "ed_Col_F#R2"}},
    {"F#_COL_VSAW", "F#: VS color AW", DIT_TEXT, "12369084", "0", "4294967295", {EDIT, "ed_Col_VS_F#R1"}},
    {"f#_COL_VSR", "f#: VS color room", DIT_TEXT, "35466", "0", "4294967295", {EDIT, "ed_Col_VS_F#R2"}},
    {"F#_Rw", "F#: Rw catalogue", DIT_DECIMAL, "0.0", "0.0", "999.9", {CELL, "grid_F#_leicht"}, 0, 1, 0, TWIN(Rw)},
    {"F#_C", "F#: C catalogue", DIT_DECIMAL, "", "-999.9", " 999.9", {CELL, "grid_F#_leicht"}, 1, 1, E, TWIN(C_LW)},
    {"F#_CTR", "F#: CTR", DIT_DECIMAL, "", "-999.9", " 999.9", {CELL, "grid_F#_leicht"}, 2, 1, E, TWIN(CTR)},
    FlankLayer::Name("F#_L1_NAME", "F#: Layer 1, Name", LngDefault("Layer 1"), "grid_AW_F#", 1),
    FlankLayer::D("F#_L1_D", "AW_F#: Layer 1, d", "0.0", "grid_AW_F#", 1, TWIN(F.Layers.L1_D)),
    FlankLayer::Rho("F#_L1_R", "AW_F#: Layer 1, rho", "0.0", "grid_AW_F#", 1, TWIN(F.Layers.L1_R)),
    FlankLayer::Name("F#_L2_NAME", "F#: Layer 2, Name", LngDefault("Layer 2"), "grid_AW_F#", 2),
    FlankLayer::D("F#_L2_D", "AW_F#: Layer 2, d", "0.0", "grid_AW_F#", 2, TWIN(F.Layers.L2_D)),
    FlankLayer::Rho("F#_L2_R", "AW_F#: Layer 2, rho", "0.0", "grid_AW_F#", 2, TWIN(F.Layers.L2_R)),
    FlankLayer::Rdk("F#_L2_RDK", "F#: Layer 2, RDK", "0.0", "grid_AW_F#", 2, TWIN(F.Layers.L2_RDK)),
    FlankLayer::Index("F#_WALLTYP", "F#: Wall-Index", "6", "grid_AW_F#", 4, 2, TWIN(F.Layers.WALLTYP)),
    FlankLayer::Index("F#_MORTARTYP", "F#: Mortar-Index", "0", "grid_AW_F#", 5, 2, TWIN(F.Layers.MORTARTYP)),
    FlankLayer::Index("F#_DTYP", "F#: Thicknes-Index", "0", "grid_AW_F#", 6, 2, TWIN(F.Layers.DTYP)),
    FlankLayer::Index("F#_RDKTYP", "F#: RDK-Typ", "-1", "grid_AW_F#", 7, 2, TWIN(F.Layers.RDKTYP)),
    FlankLayer::Name("F#_L3_NAME", "F#: Layer 3, Name", LngDefault("Layer 3"), "grid_AW_F#", 3),
    FlankLayer::D("F#_L3_D", "AW_F#: Layer 3, d", "0.0", "grid_AW_F#", 3, TWIN(F.Layers.L3_D)),
    FlankLayer::Rho("F#_L3_R", "AW_F#: Layer 3, rho", "0.0", "grid_AW_F#", 3, TWIN(F.Layers.L3_R)),
    {"F#_CHK_VS", "F#: chkVS", DIT_CHECK, "0", "0", "1", {CHECK, "chk_VS_AW_F#"}, 0, 0, 0, TWIN(F.CHK_VS)},
    {"F#_VS_NAME", "F#: Name VS Room1", DIT_TEXT, "", "?", "?", {CELL, "grid_VS_AW_F#"}, 0, 1},
    {"F#_VS_F0", "F#: VS_fo", DIT_DECIMAL, "0", "-999.9", "9999.9", {CELL, "grid_VS_AW_F#"}, 1, 1, C, TWIN(F.VS_F0)},
    {"F#_VS_S", "F#: VS_s", DIT_DECIMAL, "0", "0.0", "9999.9", {CELL, "grid_VS_AW_F#"}, 2, 1, 0, TWIN(F.VS_S)},
    {"F#_VS_M", "F#: VS_m", DIT_DECIMAL, "0", "0.0", "9999.9", {CELL, "grid_VS_AW_F#"}, 3, 1, 0, TWIN(F.VS_M)},
    {"F#_VS_Typ", "F#: VS_Typ", DIT_INTTEXT, "0", "-1", "10", {CELL, "grid_VS_AW_F#"}, 4, 1, 0, TWIN(F.VS_Typ)},
    {"F#_VS_F", "F#: VS_F", DIT_DECIMAL, "40.0", "0.0", "100.0", {CELL, "grid_VS_AW_F#"}, 5, 1, 0, TWIN(VS_F)},
    {"F#_VS_R", "F#: VS_r", DIT_DECIMAL, "25.0", "0.0", "200.0", {CELL, "grid_VS_AW_F#"}, 6, 1, 0, TWIN(VS_R)},
    {"F#_VS_BOLT", "F#: VS_Bolt", DIT_DECIMAL, "0", "0", "1", {CELL, "grid_VS_AW_F#"}, 7, 1, 0, TWIN(VS_BOLT)},
    {"F#_CHK_RDd", "F#: chk RDd", DIT_CHECK, "0", "0", "1", {CHECK, "chk_RDd_F#"}, 0, 0, 0, TWIN(CHK_RDd)},
    {"F#_RDd", "F#: RDd", DIT_DECIMAL, "0.0", "0.0", "999.9", {EDIT, "edit_RDd_F#"}, 0, 0, C, TWIN(RDd)},
    {"f#_NAME", "Name flank f#", DIT_TEXT, LngDefault("Flank_f#"), "?", "?", {EDIT, "editName_f#_inside"}},
    {"f#_TYPE", "Type flank f#", DIT_COMBO, "0", "-1", "50", {COMBO, "combo_Room_f#"}, 0, 0, 0, TWIN(f.TYPE)},
    FlankLayer::Name("f#_L1_NAME", "f#: Layer 1, Name", LngDefault("Layer 1"), "grid_Room_f#", 1),
    FlankLayer::D("f#_L1_D", "AW_f#: Layer 1, d", "0.0", "grid_Room_f#", 1, TWIN(f.Layers.L1_D)),
    FlankLayer::Rho("f#_L1_R", "AW_f#: Layer 1, rho", "0.0", "grid_Room_f#", 1, TWIN(f.Layers.L1_R)),
    FlankLayer::Name("f#_L2_NAME", "f#: Layer 2, Name", LngDefault("Layer 2"), "grid_Room_f#", 2),
    FlankLayer::D("f#_L2_D", "AW_f#: Layer 2, d", "0.0", "grid_Room_f#", 2, TWIN(f.Layers.L2_D)),
    FlankLayer::Rho("f#_L2_R", "AW_f#: Layer 2, rho", "0.0", "grid_Room_f#", 2, TWIN(f.Layers.L2_R)),
    FlankLayer::Rdk("f#_L2_RDK", "f#: Layer 2, RDK", "0.0", "grid_Room_f#", 2, TWIN(f.Layers.L2_RDK)),
    FlankLayer::Index("f#_WALLTYP", "f#: Wall-Index", "6", "grid_Room_f#", 4, 2, TWIN(f.Layers.WALLTYP)),
    FlankLayer::Index("f#_MORTARTYP", "f#: Mortar-Index", "0", "grid_Room_f#", 5, 2, TWIN(f.Layers.MORTARTYP)),
    FlankLayer::Index("f#_DTYP", "f#: Thicknes-Index", "0", "grid_Room_f#", 6, 2, TWIN(f.Layers.DTYP)),
    FlankLayer::Index("f#_RDKTYP", "f#: RDK-Typ", "-1", "grid_Room_f#", 7, 2, TWIN(f.Layers.RDKTYP)),
    FlankLayer::Name("f#_L3_NAME", "f#: Layer 3, Name", LngDefault("Layer 3"), "grid_Room_f#", 3),
    FlankLayer::D("f#_L3_D", "AW_f#: Layer 3, d", "0.0", "grid_Room_f#", 3, TWIN(f.Layers.L3_D)),
    FlankLayer::Rho("f#_L3_R", "AW_f#: Layer 3, rho", "0.0", "grid_Room_f#", 3, TWIN(f.Layers.L3_R)),
    {"f#_CHK_VS", "f#: chkVS", DIT_CHECK, "0", "0", "1", {CHECK, "chk_VS_Room_f#"}, 0, 0, 0, TWIN(f.CHK_VS)},
    {"f#_VS_NAME", "f#: Name VS Room1", DIT_TEXT, "", "?", "?", {CELL, "grid_VS_Room_f#"}, 0, 1},
    {"f#_VS_F0", "f#: VS_fo", DIT_DECIMAL, "0", "-999.9", "9999.9", {CELL, "grid_VS_Room_f#"}, 1, 1, C, TWIN(f.VS_F0)},
    {"f#_VS_S", "f#: VS_s", DIT_DECIMAL, "0", "0.0", "9999.9", {CELL, "grid_VS_Room_f#"}, 2, 1, 0, TWIN(f.VS_S)},
    {"f#_VS_M", "f#: VS_m", DIT_DECIMAL, "0", "0.0", "9999.9", {CELL, "grid_VS_Room_f#"}, 3, 1, 0, TWIN(f.VS_M)},
    {"f#_VS_Typ", "f#: VS_Typ", DIT_INTTEXT, "0", "-1", "10", {CELL, "grid_VS_Room_f#"}, 4, 1, 0, TWIN(f.VS_Typ)},
    {"F#_CHK_AREA", "F#: chk Area", DIT_CHECK, "0", "0", "1", {CHECK, "chk_Area_AW_F#"}, 0, 0, 0, TWIN(F.CHK_AREA)},
    {"F#_AREA", "AW_F#: Area AF", DIT_DECIMAL, "7.5", "0.0", "9999.9", {EDIT, "edit_Area_AW_F#"}, 0, 0, 0, TWIN(F.AREA)},
    {"f#_CHK_AREA", "f#: chk Area", DIT_CHECK, "0", "0", "1", {CHECK, "chk_Area_Room_f#"}, 0, 0, 0, TWIN(f.CHK_AREA)},
    {"f#_AREA", "AW_f#: Area Af", DIT_DECIMAL, "7.5", "0.0", "9999.9", {EDIT, "edit_Area_Room_f#"}, 0, 0, 0, TWIN(f.AREA)},
    {"F#_CHK_L", "F#: chk l", DIT_CHECK, "0", "0", "1", {CHECK, "chk_L_F#"}, 0, 0, 0, TWIN(CHK_L)},
    {"F#_L", "AW_F#: Shared length", DIT_DECIMAL, "2.5", "0.1", "9999.9", {EDIT, "edit_L_F#"}, 0, 0, 0, TWIN(L)},
    {"F#_CHK_M", "F#: chk m", DIT_CHECK, "0", "0", "1", {CHECK, "chk_m_AW_F#"}, 0, 0, 0, TWIN(F.CHK_M)},
    {"F#_M", "AW_F#: m", DIT_DECIMAL, "0.0", "0.0", "9999.9", {EDIT, "edit_m_AW_F#"}, 0, 0, C, TWIN(F.M)},
    {"F#_CHK_RW", "F#: chk Rw", DIT_CHECK, "0", "0", "1", {CHECK, "chk_Rw_AW_F#"}, 0, 0, 0, TWIN(F.CHK_RW)},
    {"F#_RW", "AW_F#: Rw", DIT_DECIMAL, "0.0", "0.0", "999.9", {EDIT, "edit_Rw_AW_F#"}, 0, 0, C, TWIN(F.RW)},
    {"F#_C", "F#: C", DIT_DECIMAL, "-1.6", "-999.9", " 999.9", {EDIT, "edit_C_F#R1"}, 0, 0, E | C, TWIN(F.C)},
    {"F#_Ctr", "F#: Ctr", DIT_DECIMAL, "-4.6", "-999.9", " 999.9", {EDIT, "edit_CTR_F#R1"}, 0, 0, E | C, TWIN(F.Ctr)},
    {"f#_CHK_M", "f#: chk m", DIT_CHECK, "0", "0", "1", {CHECK, "chk_m_Room_f#"}, 0, 0, 0, TWIN(f.CHK_M)},
    {"f#_m", "AW_f#: m", DIT_DECIMAL, "0.0", "0.0", "9999.9", {EDIT, "edit_m_Room_f#"}, 0, 0, C, TWIN(f.M)},
    {"f#_CHK_RW", "f#: chk Rw", DIT_CHECK, "0", "0", "1", {CHECK, "chk_Rw_Room_f#"}, 0, 0, 0, TWIN(f.CHK_RW)},
    {"f#_RW", "AW_f#: Rw", DIT_DECIMAL, "0.0", "0.0", "999.9", {EDIT, "edit_Rw_Room_f#"}, 0, 0, C, TWIN(f.RW)},
    {"f#_C", "f#: C", DIT_DECIMAL, "-1.6", "-999.9", " 999.9", {EDIT, "edit_C_F#R2"}, 0, 0, E, TWIN(f.C)},
    {"f#_Ctr", "f#: Ctr", DIT_DECIMAL, "-4.6", "-999.9", " 999.9", {EDIT, "edit_CTR_F#R2"}, 0, 0, E, TWIN(f.Ctr)},
    {"F#_CHK_RFf", "F#: chk R-Ff", DIT_CHECK, "0", "0", "1", {CHECK, "chk_F#_RFf"}, 0, 0, 0, TWIN(RFf.CHK)},
    {"F#_RFf", "F#: R-Ff", DIT_DECIMAL, "0.0", "0.0", "9999.9", {EDIT, "edit_F#_RFf"}, 0, 0, C, TWIN(RFf.Value)},
    {"F#_CHK_dRFf", "F#: chk dR-Ff", DIT_CHECK, "0", "0", "1", {CHECK, "chk_F#_dRFf"}, 0, 0, 0, TWIN(dRFf.CHK)},
    {"F#_dRFf", "F#: dR-Ff", DIT_DECIMAL, "0.0", "-999.9", "9999.9", {EDIT, "edit_F#_dRFf"}, 0, 0, C, TWIN(dRFf.Value)},
    {"F#_CHK_KFf", "F#: chk KFf", DIT_CHECK, "0", "0", "1", {CHECK, "chk_F#_KFf"}, 0, 0, 0, TWIN(KFf.CHK)},
    {"F#_KFf", "F#: K-Ff", DIT_DECIMAL, "0.0", "-999.9", "9999.9", {EDIT, "edit_F#_KFf"}, 0, 0, C, TWIN(KFf.Value)},
    {"F#_CHK_RFd", "F#: chk R-Fd", DIT_CHECK, "0", "0", "1", {CHECK, "chk_F#_RFd"}, 0, 0, 0, TWIN(RFd.CHK)},
    {"F#_RFd", "F#: R-Fd", DIT_DECIMAL, "0.0", "0.0", "9999.9", {EDIT, "edit_F#_RFd"}, 0, 0, C, TWIN(RFd.Value)},
    {"F#_CHK_dRFd", "F#: chk dR-Fd", DIT_CHECK, "0", "0", "1", {CHECK, "chk_F#_dRFd"}, 0, 0, 0, TWIN(dRFd.CHK)},
    {"F#_dRFd", "F#: dR-Fd", DIT_DECIMAL, "0.0", "-999.9", "9999.9", {EDIT, "edit_F#_dRFd"}, 0, 0, C, TWIN(dRFd.Value)},
    {"F#_CHK_KFd", "F#: chk KFd", DIT_CHECK, "0", "0", "1", {CHECK, "chk_F#_KFd"}, 0, 0, 0, TWIN(KFd.CHK)},
    {"F#_KFd", "F#: K-Fd", DIT_DECIMAL, "0.0", "-999.9", "9999.9", {EDIT, "edit_F#_KFd"}, 0, 0, C, TWIN(KFd.Value)},
    {"F#_CHK_RDf", "F#: chk R-Df", DIT_CHECK, "0", "0", "1", {CHECK, "chk_F#_RDf"}, 0, 0, 0, TWIN(RDf.CHK)},
    {"F#_RDf", "F#: R-Df", DIT_DECIMAL, "0.0", "0.0", "9999.9", {EDIT, "edit_F#_RDf"}, 0, 0, C, TWIN(RDf.Value)},
    {"F#_CHK_dRDf", "F#: chk dR-Df", DIT_CHECK, "0", "0", "1", {CHECK, "chk_F#_dRDf"}, 0, 0, 0, TWIN(dRDf.CHK)},
    {"F#_dRDf", "F#: dR-Df", DIT_DECIMAL, "0.0", "-999.9", "9999.9", {EDIT, "edit_F#_dRDf"}, 0, 0, C, TWIN(dRDf.Value)},
    {"F#_CHK_KDf", "F#: chk KDf", DIT_CHECK, "0", "0", "1", {CHECK, "chk_F#_KDf"}, 0, 0, 0, TWIN(KDf.CHK)},
    {"F#_KDf", "F#: K-Df", DIT_DECIMAL, "0.0", "-999.9", "9999.9", {EDIT, "edit_F#_KDf"}, 0, 0, C, TWIN(KDf.Value)},
    {"F#_CHK_R", "F#: chk RF#", DIT_CHECK, "0", "0", "1", {CHECK, "chk_F#_R"}, 0, 0, 0, TWIN(R_RES.CHK)},
    {"F#_R_RES", "F#: RF#", DIT_DECIMAL, "0.0", "0.0", "9999.9", {EDIT, "edit_F#_R"}, 0, 0, C, TWIN(R_RES.Value)},
};

// A new external wall starts valid: the outdoor level default lies in its own range.
const TRowDef<TNumericData_AW> kResultRows[] = {
    {"CHK_VHM", "Results: Chk VHM", DIT_CHECK, "0", "0", "1", {CHECK, "chk_VHM"}, 0, 0, 0, TWIN(CHK_VHM)},
    {"RESULT_VHM", "AW_VHM", DIT_DECIMAL, "2.0", "0", "999.9", {EDIT, "edit_VHM"}, 0, 0, 0, TWIN(RESULT_VHM)},
    {"CHK_SWF", "Results: Chk SWF", DIT_CHECK, "0", "0", "1", {CHECK, "chk_SWF"}, 0, 0, 0, TWIN(CHK_SWF)},
    {"RESULT_SWF", "AW_SWF", DIT_DECIMAL, "0.0", "0", "9999.9", {EDIT, "edit_SWF"}, 0, 0, C, TWIN(RESULT_SWF)},
    {"CHK_SG", "Results: Chk SG", DIT_CHECK, "0", "0", "1", {CHECK, "chk_SG"}, 0, 0, 0, TWIN(CHK_SG)},
    {"RESULT_SG", "AW_SG", DIT_DECIMAL, "0.0", "0", "9999.9", {EDIT, "edit_SG"}, 0, 0, C, TWIN(RESULT_SG)},
    {"RESULT_RwC", "Results: R'w, C, Ctr", DIT_RADIO, "0", "0", "2", {RADIO, "rg_calcRwCCtr"}, 0, 0, 0, TWIN(RESULT_RwC)},
    {"RESULT_TROOM", "Results: Room type", DIT_RADIO, "0", "0", "3", {RADIO, "rg_RaumTyp"}, 0, 0, 0, TWIN(RESULT_TROOM)},
    {"RESULT_LPB", "Results: Noise level", DIT_COMBO, "0", "-1", "10", {COMBO, "combo_LPB"}, 0, 0, 0, TWIN(RESULT_LPB)},
    {"RESULT_La", "Outside noise level ", DIT_DECIMAL, "55", "55", "999", {EDIT, "edit_LA"}, 0, 0, 0, TWIN(RESULT_La)},
    {"IMAGE_AW", "AW: Image", DIT_TEXT, "<no_image>", "?", "?", {EDIT, "ed_Img_AW"}},
    {"IMAGE_F1", "F1: Image", DIT_TEXT, "<no_image>", "?", "?", {EDIT, "ed_Img_F1"}},
    {"IMAGE_F2", "F2: Image", DIT_TEXT, "<no_image>", "?", "?", {EDIT, "ed_Img_F2"}},
    {"IMAGE_F3", "F3: Image", DIT_TEXT, "<no_image>", "?", "?", {EDIT, "ed_Img_F3"}},
    {"IMAGE_F4", "F4: Image", DIT_TEXT, "<no_image>", "?", "?", {EDIT, "ed_Img_F4"}},
    {"MEMO_SE", "AW: Memo", DIT_TEXT, " ", "?", "?", {EDIT, "ed_Memo_AW"}},
    {"MEMO_F1", "F1: Memo", DIT_TEXT, " ", "?", "?", {EDIT, "ed_Memo_F1"}},
    {"MEMO_F2", "F2: Memo", DIT_TEXT, " ", "?", "?", {EDIT, "ed_Memo_F2"}},
    {"MEMO_F3", "F3: Memo", DIT_TEXT, " ", "?", "?", {EDIT, "ed_Memo_F3"}},
    {"MEMO_F4", "F4: Memo", DIT_TEXT, " ", "?", "?", {EDIT, "ed_Memo_F4"}},
};
// clang-format on

// Texture and zoom rows carry no number.
struct TNoTwin {};

// The 19 texture names come first and their 19 zoom values follow in the same sequence, so a zoom
// row lies 19 places behind its texture: SE_TEX is row 0 of this block and SE_TEX_ZOOM row 19.
// Keep both halves in step when adding one. Zoom values are stored as text too, with default 1000
// and bounds 100 to 5000, and have no number beside them. Keys of the outer and room side differ
// only in case, F1_TEX and f1_TEX, while their controls differ by a letter, ed_Tex_F1 and
// ed_Tex_fk1. Comparing keys without regard to case would merge the two sides.
const TRowDef<TNoTwin> kTextureRows[] = {
    {"SE_TEX", "SE: Element texture", DIT_TEXT, "se_tex", "?", "?", {CK_EDIT, "ed_Tex_SE"}},
    {"SE_TEX_VS1", "SE: Texture panel 1", DIT_TEXT, "se_tex_vs1", "?", "?", {CK_EDIT, "ed_Tex_SE_VS1"}},
    {"SE_TEX_VS2", "SE: Texture panel 2", DIT_TEXT, "se_tex_vs2", "?", "?", {CK_EDIT, "ed_Tex_SE_VS2"}},
    {"F1_TEX", "F1: Element texture", DIT_TEXT, "F1_tex", "?", "?", {CK_EDIT, "ed_Tex_F1"}},
    {"F2_TEX", "F2: Element texture", DIT_TEXT, "F2_tex", "?", "?", {CK_EDIT, "ed_Tex_F2"}},
    {"F3_TEX", "F3: Element texture", DIT_TEXT, "F3_tex", "?", "?", {CK_EDIT, "ed_Tex_F3"}},
    {"F4_TEX", "F4: Element texture", DIT_TEXT, "F4_tex", "?", "?", {CK_EDIT, "ed_Tex_F4"}},
    {"f1_TEX", "f1: Element texture", DIT_TEXT, "f1_tex", "?", "?", {CK_EDIT, "ed_Tex_fk1"}},
    {"f2_TEX", "f2: Element texture", DIT_TEXT, "f2_tex", "?", "?", {CK_EDIT, "ed_Tex_fk2"}},
    {"f3_TEX", "f3: Element texture", DIT_TEXT, "f3_tex", "?", "?", {CK_EDIT, "ed_Tex_fk3"}},
    {"f4_TEX", "f4: Element texture", DIT_TEXT, "f4_tex", "?", "?", {CK_EDIT, "ed_Tex_fk4"}},
    {"VSF1_TEX", "VSF1: Element texture", DIT_TEXT, "VSF1_tex", "?", "?", {CK_EDIT, "ed_Tex_F1_VS"}},
    {"VSF2_TEX", "VSF2: Element texture", DIT_TEXT, "VSF2_tex", "?", "?", {CK_EDIT, "ed_Tex_F2_VS"}},
    {"VSF3_TEX", "VSF3: Element texture", DIT_TEXT, "VSF3_tex", "?", "?", {CK_EDIT, "ed_Tex_F3_VS"}},
    {"VSF4_TEX", "VSF4: Element texture", DIT_TEXT, "VSF4_tex", "?", "?", {CK_EDIT, "ed_Tex_F4_VS"}},
    {"VSf1_TEX", "VSf1: Element texture", DIT_TEXT, "VSf1_tex", "?", "?", {CK_EDIT, "ed_Tex_fk1_VS"}},
    {"VSf2_TEX", "VSf2: Element texture", DIT_TEXT, "VSf2_tex", "?", "?", {CK_EDIT, "ed_Tex_fk2_VS"}},
    {"VSf3_TEX", "VSf3: Element texture", DIT_TEXT, "VSf3_tex", "?", "?", {CK_EDIT, "ed_Tex_fk3_VS"}},
    {"VSf4_TEX", "VSf4: Element texture", DIT_TEXT, "VSf4_tex", "?", "?", {CK_EDIT, "ed_Tex_fk4_VS"}},
    {"SE_TEX_ZOOM", "SE: Zoom texture", DIT_TEXT, "1000", "100", "5000", {CK_EDIT, "ed_Tex_SE_Zoom"}},
    {"SE_TEX_VS1_ZOOM", "SE: Zoom panel 1", DIT_TEXT, "1000", "100", "5000", {CK_EDIT, "ed_Tex_SE_VS1_Zoom"}},
    {"SE_TEX_VS2_ZOOM", "SE: Zoom panel 2", DIT_TEXT, "1000", "100", "5000", {CK_EDIT, "ed_Tex_SE_VS2_Zoom"}},
    {"F1_TEX_ZOOM", "F1: Zoom texture", DIT_TEXT, "1000", "100", "5000", {CK_EDIT, "ed_Tex_F1_Zoom"}},
    {"F2_TEX_ZOOM", "F2: Zoom texture", DIT_TEXT, "1000", "100", "5000", {CK_EDIT, "ed_Tex_F2_Zoom"}},
    {"F3_TEX_ZOOM", "F3: Zoom texture", DIT_TEXT, "1000", "100", "5000", {CK_EDIT, "ed_Tex_F3_Zoom"}},
    {"F4_TEX_ZOOM", "F4: Zoom texture", DIT_TEXT, "1000", "100", "5000", {CK_EDIT, "ed_Tex_F4_Zoom"}},
    {"f1_TEX_ZOOM", "f1: Zoom texture", DIT_TEXT, "1000", "100", "5000", {CK_EDIT, "ed_Tex_fk1_Zoom"}},
    {"f2_TEX_ZOOM", "f2: Zoom texture", DIT_TEXT, "1000", "100", "5000", {CK_EDIT, "ed_Tex_fk2_Zoom"}},
    {"f3_TEX_ZOOM", "f3: Zoom texture", DIT_TEXT, "1000", "100", "5000", {CK_EDIT, "ed_Tex_fk3_Zoom"}},
    {"f4_TEX_ZOOM", "f4: Zoom texture", DIT_TEXT, "1000", "100", "5000", {CK_EDIT, "ed_Tex_fk4_Zoom"}},
    {"VSF1_TEX_ZOOM", "VSF1: Zoom texture", DIT_TEXT, "1000", "100", "5000", {CK_EDIT, "ed_Tex_F1_VS_Zoom"}},
    {"VSF2_TEX_ZOOM", "VSF2: Zoom texture", DIT_TEXT, "1000", "100", "5000", {CK_EDIT, "ed_Tex_F2_VS_Zoom"}},
    {"VSF3_TEX_ZOOM", "VSF3: Zoom texture", DIT_TEXT, "1000", "100", "5000", {CK_EDIT, "ed_Tex_F3_VS_Zoom"}},
    {"VSF4_TEX_ZOOM", "VSF4: Zoom texture", DIT_TEXT, "1000", "100", "5000", {CK_EDIT, "ed_Tex_F4_VS_Zoom"}},
    {"VSf1_TEX_ZOOM", "VSf1: Zoom texture", DIT_TEXT, "1000", "100", "5000", {CK_EDIT, "ed_Tex_fk1_VS_Zoom"}},
    {"VSf2_TEX_ZOOM", "VSf2: Zoom texture", DIT_TEXT, "1000", "100", "5000", {CK_EDIT, "ed_Tex_fk2_VS_Zoom"}},
    {"VSf3_TEX_ZOOM", "VSf3: Zoom texture", DIT_TEXT, "1000", "100", "5000", {CK_EDIT, "ed_Tex_fk3_VS_Zoom"}},
    {"VSf4_TEX_ZOOM", "VSf4: Zoom texture", DIT_TEXT, "1000", "100", "5000", {CK_EDIT, "ed_Tex_fk4_VS_Zoom"}},
};

// Cells of flanks 2 to 4 that differ from flank 1.
const TRowException kFlankExceptions[] = {
    {"F2_VS_Typ", TRowException::Default, "10"}, {"F2_AREA", TRowException::Default, "9.0"},
    {"f2_AREA", TRowException::Default, "9.0"},  {"F2_L", TRowException::Default, "3.0"},
    {"F2_RDf", TRowException::Max, "999.9"},     {"F2_dRDf", TRowException::Max, "999.9"},
    {"F2_KDf", TRowException::Max, "999.9"},     {"F4_AREA", TRowException::Default, "9.0"},
    {"f4_AREA", TRowException::Default, "9.0"},  {"F4_L", TRowException::Default, "3.0"},
};

// Each block is passed with the record its TWIN members belong to: the whole of n for general and
// result rows, one element of n.Flank for a flank block, and a null pointer for textures, which
// have no numbers. The record type has to match the row type, so a flank row cannot name a member
// of the wall. Counted from 0 in call order, the general rows take 0 to 87, the flanks 88 to 483,
// the results 484 to 503 and the textures 504 to 541. Swapping two calls would shift the positions
// of the rows in both blocks.
void BuildAwRows(TRowTableBuilder &b, TNumericData_AW &n)
{
    // Array members count from 0 but keys from 1, so chk_R1F4 belongs to chk_R1F[3] and AW_Sit_F1
    // to AW_Sit_F[0]. The colours are text without a number, although their bounds run from 0 to
    // 4294967295. The outside lining of the wall fills columns 0 to 7 of its grid, the room-side
    // lining only 0 to 4. grid_AW_VSMouseDown reads these cells by literal column numbers, for
    // instance 2 for AW_VS1_S and 7 for AW_VS1_BOLT, so a column changed in the table has to be
    // changed there as well.
    b.Rows(kGeneralRows, &n);
    // The loop index picks the record and the digit together. For flank = 2 the digit is '1' + 2 =
    // '3', so F#_L1_D becomes F3_L1_D in grid_AW_F3, and its number is n.Flank[2].F.Layers.L1_D.
    // The block holds both sides of the flank: f#_L1_D becomes f3_L1_D in grid_Room_f3 and uses
    // the member f of the same record. Some texts contain '#' twice, such as "F#: RF#", so the
    // digit has to replace more than the first one. The arithmetic yields a single character and
    // would stop giving digits after '9'.
    for (int flank = 0; flank < 4; ++flank)
        b.Rows(kFlankRows, &n.Flank[flank], "", static_cast<char>('1' + flank));
    // These rows start at position 88 + 4 x 99 = 484. The image and memo rows carry flank digits
    // but are written out one by one, so a change to IMAGE_F1 does not reach IMAGE_F2 to IMAGE_F4
    // as it would in the flank block. RESULT_SWF and RESULT_SG are calculated, while RESULT_VHM
    // has a checkbox yet no C flag and starts at 2.0. The level RESULT_La starts at its lower
    // bound of 55; the flank levels F#_La have their own range from 0 and start at 0. The memo
    // texts default to one space, not to an empty string.
    b.Rows(kResultRows, &n);
    // The cast gives the null pointer the record type of the texture rows; a bare nullptr has no
    // such type to match against TRowDef<TNoTwin>. Nothing may be read through this pointer, which
    // holds as long as no texture row gets a TWIN entry. A texture value that needs a number would
    // have to move to a block with a real record. With these 38 rows the table reaches its last
    // position, 504 + 37 = 541.
    b.Rows(kTextureRows, static_cast<TNoTwin *>(nullptr));
    // The exceptions name finished keys such as F2_AREA, which exist only after the loop has
    // replaced '#', so this call has to follow it. For F2_AREA the default changes from 7.5 to 9.0
    // while the bounds stay at 0.0 and 9999.9; for F2_RDf the default stays at 0.0 and the maximum
    // drops from 9999.9 to 999.9. F2_AREA and f2_AREA are separate rows, so each side needs its
    // own entry. Flanks 1 and 3 have none and keep the values of the block. Renaming a key in
    // kFlankRows means renaming it in the exceptions too.
    b.Close(kFlankExceptions);
}

} // namespace

// The local static is constructed on the first call, and later calls get the same object; C++ runs
// that construction once even if several threads arrive together. Building on first use also means
// that no other global has to be initialised before this table in a particular order. In each pair
// the first row borrows and the second one owns the text, so a text written for AW_POINTS shows up
// under AW_AREAS and AW_LINES as well. The three rows agree from the start: they have the same
// default "0", the same bounds and the same control, Edit_AW_Dummy.
TKindRows<TNumericData_AW> &AwRows()
{
    // AW_LINES and AW_POINTS keep their text in AW_AREAS's.
    static TKindRows<TNumericData_AW> rows(BuildAwRows,
                                           {{AWRow::AW_LINES, AWRow::AW_AREAS}, {AWRow::AW_POINTS, AWRow::AW_AREAS}});
    // The reference stays valid until statics are destroyed at program end, so callers need not
    // copy or free the table. It is not const and the table is shared by all external walls: a
    // change made through it would affect each wall whose items are built afterwards. Anything
    // that belongs to a single wall goes into that wall's Values and NumData instead.
    return rows;
}

// Joins the shared rows with the storage of this one object: Values for the texts and NumData for
// the numbers named by TWIN. Other code relies on this pairing. RoomSizesFromCells looks up R_W in
// WorkData.DataItems, writes the cell text under the item's Index() and then updates NumData.R_W,
// so text and number describe the same row. Because the position serves as the address of the
// text, the items have to come from the same table as the Values they are used with. The work is
// left to the shared table, so a new row needs no change here.
void TData_AW::BuildDataItemRows(TDataItems &items) { AwRows().BuildBound(items, Values, NumData); }
