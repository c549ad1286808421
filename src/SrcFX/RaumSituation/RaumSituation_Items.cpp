/*
 * Builds the table of rows that ties each stored value of a room situation to its key, name, kind,
 * default, bounds, control and, where it has one, its number in TNumericData_Raum. Small row
 * tables serve as templates: "$" and "#" are filled in when BuildRaumRows lays them out for a
 * room, a construction, a lining or a flank. The order of that layout counts, because the form
 * reaches the room and shift rows by their distance from RaumRowRooms. RaumRows builds the table
 * on its first call and hands out the same one afterwards, and RaumViewKeys lists the keys of the
 * view's settings alone.
 */
#include "SrcFX/RaumSituation/RaumSituation_Items.h"

#include "SrcFX/Shared/LayerRows.h"

#include <array>
#include <cstddef>
#include <span>

namespace {

// Flags for the last number before TWIN in a row; the two numbers ahead of it are the column and
// row of a grid cell. E marks values that may stay empty, C values that are calculated.
constexpr int E = DIF_EMPTY_ALLOWED;
constexpr int C = DIF_CALCULATED;

// Colours are kept as decimal text, since their rows are DIT_TEXT, and kColMax is the upper bound
// given with each of them.
constexpr const char *kColElement = "10768896";
constexpr const char *kColRoom2 = "12615808";
constexpr const char *kColLining1 = "12369084";
constexpr const char *kColLining2 = "35466";
constexpr const char *kColMax = "4294967295";

// clang-format off
const TRowDef<TNumericData_Raum> kGeneral[] = {
    {"NAME", "RSF_Name", DIT_TEXT, LngDefault("Room_Situation"), "?", "?", {CK_EDIT, "ed_RoomSituationName"}},
    {"SELECT", "RSF_Select", DIT_INT, "0", "0", "12", CK_NONE, 0, 0, 0, TWIN(SELECT)},
    {"ROOMSIT", "RSF_RoomSit", DIT_INT, "0", "0", "1", CK_NONE, 0, 0, 0, TWIN(ROOMSIT)},
    {"SPECIAL_RS", "RSF_SpecialRS", DIT_COMBO, "-1", "-1", "1", {CK_COMBOBOX, "combo_SonderRS"}, 0, 0, 0, TWIN(SPECIAL_RS)},
    {"RS_REM", "Description", DIT_MEMO, "", "?", "?", {CK_MEMO, "memo_Anm"}},
    {"IMG_PATH", "RSF_PlanPath", DIT_TEXT, "", "?", "?", {CK_EDIT, "edit_PlanPath"}},
};
// The view's settings; the flank switches of each room apart.
const TRowDef<TNumericData_Raum> kView[] = {
    {"RotX", "RSF_RotX", DIT_DECIMAL, "23.0", "-9999.9", "9999.9", {CK_EDIT, "edit_RotX"}, 0, 0, 0, TWIN(RotX)},
    {"RotY", "RSF_RotY", DIT_DECIMAL, "28.0", "-9999.9", "9999.9", {CK_EDIT, "edit_RotY"}, 0, 0, 0, TWIN(RotY)},
    {"TransX", "RSF_TransX", DIT_DECIMAL, "0.8", "-9999.9", "9999.9", {CK_EDIT, "edit_TransX"}, 0, 0, 0, TWIN(TransX)},
    {"TransY", "RSF_TransY", DIT_DECIMAL, "-0.8", "-9999.9", "9999.9", {CK_EDIT, "edit_TransY"}, 0, 0, 0, TWIN(TransY)},
    {"TransZ", "RSF_TransZ", DIT_DECIMAL, "0.0", "-9999.9", "9999.9", {CK_EDIT, "edit_TransZ"}, 0, 0, 0, TWIN(TransZ)},
    {"Transparency", "RSF_Transparency", DIT_DECIMAL, "7", "0", "10", {CK_EDIT, "edit_Transparency"}, 0, 0, 0, TWIN(Transparency)},
    {"Brightness", "RSF_Brightness", DIT_DECIMAL, "50", "0", "100", {CK_EDIT, "edit_Brightness"}, 0, 0, 0, TWIN(Brightness)},
    {"chk_SE", "RSF_ViewSE", DIT_CHECK, "1", "0", "1", {CK_CHECKBOX, "chk_TrennBT"}, 0, 0, 0, TWIN(chk_SE)},
};
// A capital F stands for a flank's construction in room 1 and a small f for the one in room 2,
// here and in the flank rows below. Some keys, such as F1_NAME and f1_NAME, differ in nothing
// else, so keys must be compared with their case.
const TRowDef<TNumericData_Raum> kViewRoom1[] = {
    {"chk_R1F1", "F1", DIT_CHECK, "1", "0", "1", {CK_CHECKBOX, "chk_R1F1"}, 0, 0, 0, TWIN(chk_R1F[0])},
    {"chk_R1F2", "F2", DIT_CHECK, "1", "0", "1", {CK_CHECKBOX, "chk_R1F2"}, 0, 0, 0, TWIN(chk_R1F[1])},
    {"chk_R1F3", "F3", DIT_CHECK, "1", "0", "1", {CK_CHECKBOX, "chk_R1F3"}, 0, 0, 0, TWIN(chk_R1F[2])},
    {"chk_R1F4", "F4", DIT_CHECK, "1", "0", "1", {CK_CHECKBOX, "chk_R1F4"}, 0, 0, 0, TWIN(chk_R1F[3])},
};
// Same four switches for room 2; each goes to its element of chk_R2f, which counts from 0 while
// the keys count from 1.
const TRowDef<TNumericData_Raum> kViewRoom2[] = {
    {"chk_R2f1", "f1", DIT_CHECK, "1", "0", "1", {CK_CHECKBOX, "chk_R2f1"}, 0, 0, 0, TWIN(chk_R2f[0])},
    {"chk_R2f2", "f2", DIT_CHECK, "1", "0", "1", {CK_CHECKBOX, "chk_R2f2"}, 0, 0, 0, TWIN(chk_R2f[1])},
    {"chk_R2f3", "f3", DIT_CHECK, "1", "0", "1", {CK_CHECKBOX, "chk_R2f3"}, 0, 0, 0, TWIN(chk_R2f[2])},
    {"chk_R2f4", "f4", DIT_CHECK, "1", "0", "1", {CK_CHECKBOX, "chk_R2f4"}, 0, 0, 0, TWIN(chk_R2f[3])},
};
// A switch added here, or in the three tables above, also needs its key in RaumViewKeys if it is
// to count as a view setting.
const TRowDef<TNumericData_Raum> kViewOptions[] = {
    {"chk_FTitle", "RS_View_FlankNames", DIT_CHECK, "1", "0", "1", {CK_CHECKBOX, "chk_FlankNames"}, 0, 0, 0, TWIN(chk_FTitle)},
    {"chk_LinesR1", "RSF_ViewLinesR1", DIT_CHECK, "1", "0", "1", {CK_CHECKBOX, "chk_BorderLinesRoom1"}, 0, 0, 0, TWIN(chk_LinesR1)},
    {"chk_LinesR2", "RSF_ViewLinesR2", DIT_CHECK, "1", "0", "1", {CK_CHECKBOX, "chk_BorderLinesRoom2"}, 0, 0, 0, TWIN(chk_LinesR2)},
    {"chk_Coord", "RS_View_Coordinates", DIT_CHECK, "1", "0", "1", {CK_CHECKBOX, "chk_Coordinates"}, 0, 0, 0, TWIN(chk_Coord)},
    {"chk_Speaker", "RS_View_Speaker", DIT_CHECK, "1", "0", "1", {CK_CHECKBOX, "chk_Speaker"}, 0, 0, 0, TWIN(chk_Speaker)},
    {"chk_GraficON", "RSF_ViewOn", DIT_CHECK, "1", "0", "1", {CK_CHECKBOX, "chk_GrafikOnOff"}, 0, 0, 0, TWIN(chk_GraficON)},
};

// Laid out once for each room: "$" becomes R1 in the keys and 1 in the control names, giving R1_L
// and grid_Room1. RoomSizesFromCells expects L, W and H in columns 0 to 2 of grid row 1 and
// directly after the name, and the second room six rows further on. A new or moved row here breaks
// both that and kRowShiftX.
const TRowDef<ROOM_T> kRoom[] = {
    {"$_NAME", "Name", DIT_TEXT, LngDefault("RS_Name_$"), "?", "?", {CK_EDIT, "edit_NameRoom$"}},
    {"$_L", "RSF_RoomL", DIT_DECIMAL, "4.0", "0.9999", "20.0", {CK_GRIDCELL, "grid_Room$"}, 0, 1, 0, TWIN(L)},
    {"$_W", "RSF_RoomW", DIT_DECIMAL, "3.0", "0.9999", "20.0", {CK_GRIDCELL, "grid_Room$"}, 1, 1, 0, TWIN(W)},
    {"$_H", "RSF_RoomH", DIT_DECIMAL, "2.6", "0.9999", "20.0", {CK_GRIDCELL, "grid_Room$"}, 2, 1, 0, TWIN(H)},
    {"$_CHK_V", "RSF_VolumeOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_VolumeV$"}, 0, 0, 0, TWIN(CHK_V)},
    {"$_VOLUME", "RSF_Volume", DIT_DECIMAL, "26.25", "1.0", "9999.9", {CK_EDIT, "edit_VolumeV$"}, 0, 0, C, TWIN(VOLUME)},
};

// The order x, y, z is the axis number that SetShift adds to kRowShiftX. The bounds of 30 m are
// only the outer frame; what the present rooms allow is narrower and comes from ShiftLimits. Three
// decimals match the text that SetShift writes.
const TRowDef<TNumericData_Raum> kShift[] = {
    {"SHIFT_X", "RSF_ShiftX", DIT_DECIMAL, "0.000", "-30.0", "30.0", {CK_EDIT, "edit_Shift_X"}, 0, 0, 0, TWIN(SHIFT_X)},
    {"SHIFT_Y", "RSF_ShiftY", DIT_DECIMAL, "0.000", "-30.0", "30.0", {CK_EDIT, "edit_Shift_Y"}, 0, 0, 0, TWIN(SHIFT_Y)},
    {"SHIFT_Z", "RSF_ShiftZ", DIT_DECIMAL, "0.000", "-30.0", "30.0", {CK_EDIT, "edit_Shift_Z"}, 0, 0, 0, TWIN(SHIFT_Z)},
};

// The fourteen rows of a massive construction's layer grid.
using L = TLayerRows<LAYERS_T>;
// Used nine times, for the separating element and for both sides of four flanks. The key prefix
// and the control name differ for flanks: F1 with F1R1 gives the key F1_L1_D in grid_F1R1, and f1
// with F1R2 gives f1_L1_D in grid_F1R2.
const TRowDef<LAYERS_T> kLayers[] = {
    L::Name("$_L1_NAME", "RSF_L1_Name", LngDefault("RS_Layer1"), "grid_$", 1),
    L::D("$_L1_D", "RSF_L1_D", "0.0", "grid_$", 1, TWIN(L1_D)),
    L::Rho("$_L1_R", "RSF_L1_R", "0.0", "grid_$", 1, TWIN(L1_R)),
    L::Name("$_L2_NAME", "RSF_L2_Name", LngDefault("RS_Layer2"), "grid_$", 2),
    L::D("$_L2_D", "RSF_L2_D", "0.0", "grid_$", 2, TWIN(L2_D)),
    L::Rho("$_L2_R", "RSF_L2_R", "0.0", "grid_$", 2, TWIN(L2_R)),
    L::Rdk("$_L2_RDK", "RSF_L2_RDK", "0.0", "grid_$", 2, TWIN(L2_RDK)),
    L::Index("$_WALLTYP", "RSF_WallType", "6", "grid_$", 4, 2, TWIN(WALLTYP)),
    L::Index("$_MORTARTYP", "RSF_Mortar", "0", "grid_$", 5, 2, TWIN(MORTARTYP)),
    L::Index("$_DTYP", "RSF_DTyp", "0", "grid_$", 6, 2, TWIN(DTYP)),
    L::Index("$_RDKTYP", "RSF_RDKTyp", "-1", "grid_$", 7, 2, TWIN(RDKTYP)),
    L::Name("$_L3_NAME", "RSF_L3_Name", LngDefault("RS_Layer3"), "grid_$", 3),
    L::D("$_L3_D", "RSF_L3_D", "0.0", "grid_$", 3, TWIN(L3_D)),
    L::Rho("$_L3_R", "RSF_L3_R", "0.0", "grid_$", 3, TWIN(L3_R)),
};

// The five cells of a lining grid; "$" is the lining prefix ("SE_VS1_", "F1_VS_").
const TRowDef<LINING_T> kLining[] = {
    {"$NAME", "Name", DIT_TEXT, "", "?", "?", {CK_GRIDCELL, "grid_$"}, 0, 1},
    {"$F0", "RSF_LiningF0", DIT_DECIMAL, "0", "-999.9", "9999.9", {CK_GRIDCELL, "grid_$"}, 1, 1, C, TWIN(F0)},
    {"$S", "RSF_LiningS", DIT_DECIMAL, "0", "0.0", "9999.9", {CK_GRIDCELL, "grid_$"}, 2, 1, 0, TWIN(S)},
    {"$M", "RSF_Mass", DIT_DECIMAL, "0", "0.0", "9999.9", {CK_GRIDCELL, "grid_$"}, 3, 1, 0, TWIN(M)},
    {"$Typ", "RSF_LiningType", DIT_INTTEXT, "0", "-1", "10", {CK_GRIDCELL, "grid_$"}, 4, 1, 0, TWIN(Typ)},
};

// The separating element's rows are split over several tables because its layers and linings are
// laid out between them. The last three rows are the lightweight values, read from grid_SE_leicht;
// the two adaptation terms start empty and may stay so.
const TRowDef<TRENNBAUTEIL_T> kSeHead[] = {
    {"SE_NAME", "Name", DIT_TEXT, LngDefault("RS_Name_SE"), "?", "?", {CK_EDIT, "editName_SE"}},
    {"SE_TYPE", "RSF_ConstructionType", DIT_COMBO, "0", "-1", "50", {CK_COMBOBOX, "comboTypeSE"}, 0, 0, 0, TWIN(TYPE)},
    {"SE_COL", "RSF_Colour", DIT_TEXT, kColElement, "0", kColMax, {CK_EDIT, "ed_Col_SE"}},
    {"SE_COL_VS1", "RSF_ColourLining1", DIT_TEXT, kColLining1, "0", kColMax, {CK_EDIT, "ed_Col_VS1_SE"}},
    {"SE_COL_VS2", "RSF_ColourLining2", DIT_TEXT, kColLining2, "0", kColMax, {CK_EDIT, "ed_Col_VS2_SE"}},
    {"SE_Rw", "RSF_LightRw", DIT_DECIMAL, "0.0", "0.0", "999.9", {CK_GRIDCELL, "grid_SE_leicht"}, 0, 1, 0, TWIN(Rw)},
    {"SE_C", "RSF_LightC", DIT_DECIMAL, "", "-999.9", "999.9", {CK_GRIDCELL, "grid_SE_leicht"}, 1, 1, E, TWIN(C_LW)},
    {"SE_CTR", "RSF_LightCtr", DIT_DECIMAL, "", "-999.9", "999.9", {CK_GRIDCELL, "grid_SE_leicht"}, 2, 1, E, TWIN(CTR)},
};
// A table of one row, so that the tick for the lining in room 1 comes right before that lining's
// own rows.
const TRowDef<TRENNBAUTEIL_T> kSeVs1[] = {
    {"SE_CHK_VS1", "VS_room_1", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_VS_SER1"}, 0, 0, 0, TWIN(CHK_VS1)}};
// Laid out between the two linings. Its last row is the tick for the lining in room 2, so the rows
// of that lining must follow directly.
const TRowDef<TRENNBAUTEIL_T> kSeImpactLining[] = {
    {"SE_CHK_DLW", "DLw_TS", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_VS_DLw"}, 0, 0, 0, TWIN(CHK_DLW)},
    {"SE_DLW", "RSF_DLw", DIT_DECIMAL, "0.0", "-999.9", "999.9", {CK_EDIT, "edit_SE_DLw"}, 0, 0, C, TWIN(DLW)},
    {"SE_CID", "RSF_CIDelta", DIT_DECIMAL, "0.0", "-999.9", "999.9", {CK_EDIT, "edit_SE_CID"}, 0, 0, 0, TWIN(CID)},
    {"SE_CHK_VS2", "VS_room_2", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_VS_SER2"}, 0, 0, 0, TWIN(CHK_VS2)},
};
// Most values come as a pair: a tick for the user's own value, then the value. The default area of
// 10.4 is the default rooms' length times height, 4.0 x 2.6. SE_Ctr differs from the lightweight
// SE_CTR in kSeHead by case alone, and the two fill different fields.
const TRowDef<TRENNBAUTEIL_T> kSeValues[] = {
    {"SE_CHK_AREA", "RSF_AreaSsOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_Area_SE"}, 0, 0, 0, TWIN(CHK_AREA)},
    {"SE_AREA", "RSF_AreaSs", DIT_DECIMAL, "10.4", "1.0", "9999.9", {CK_EDIT, "edit_Area_SE"}, 0, 0, 0, TWIN(AREA)},
    {"SE_CHK_M", "RSF_MassOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_m_SE"}, 0, 0, 0, TWIN(CHK_M)},
    {"SE_M", "RSF_Mass", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_EDIT, "edit_m_SE"}, 0, 0, C, TWIN(M)},
    {"SE_CHK_K", "RSF_KOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_K_SE"}, 0, 0, 0, TWIN(CHK_K)},
    {"SE_KRw", "RSF_K", DIT_DECIMAL, "0.0", "-999.9", "999.9", {CK_EDIT, "edit_K_SE"}, 0, 0, C, TWIN(KRw)},
    {"SE_CHK_RDd", "RSF_RDdOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_RDd_SE"}, 0, 0, 0, TWIN(CHK_RDd)},
    {"SE_RDd", "RSF_RDd", DIT_DECIMAL, "0.0", "0.0", "999.9", {CK_EDIT, "edit_RDd_SE"}, 0, 0, C, TWIN(RDd)},
    {"SE_CHK_R", "RSF_RwOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_Rs_SE"}, 0, 0, 0, TWIN(CHK_R)},
    {"SE_R", "RSF_Rw", DIT_DECIMAL, "0.0", "0.0", "999.9", {CK_EDIT, "edit_Rs_SE"}, 0, 0, C, TWIN(R)},
    {"SE_C", "RSF_C", DIT_DECIMAL, "-1.6", "-999.9", "999.9", {CK_EDIT, "edit_C_SE"}, 0, 0, E, TWIN(C)},
    {"SE_Ctr", "RSF_Ctr", DIT_DECIMAL, "-4.6", "-999.9", "999.9", {CK_EDIT, "edit_CTR_SE"}, 0, 0, E, TWIN(Ctr)},
    {"SE_CHK_dRDd", "RSF_dRDdOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_dRDd_SE"}, 0, 0, 0, TWIN(CHK_dRDd)},
    {"SE_dRDd", "RSF_dRDd", DIT_DECIMAL, "0.0", "-999.9", "999.9", {CK_EDIT, "edit_dRDd_SE"}, 0, 0, C, TWIN(dRDd)},
    {"SE_CHK_LN", "RSF_LnOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_Lnweq"}, 0, 0, 0, TWIN(CHK_LN)},
    {"SE_Lnweq", "RSF_Lnweq", DIT_DECIMAL, "0.0", "0.0", "999.9", {CK_EDIT, "edit_Lnweq"}, 0, 0, C, TWIN(Lnweq)},
    {"SE_CI", "RSF_CI", DIT_DECIMAL, "2.0", "-999.9", "999.9", {CK_EDIT, "edit_CI"}, 0, 0, 0, TWIN(CI)},
};

// Flank rows; "$" is "F#" for room 1 and "f#" for room 2.
const TRowDef<FLANKE_T> kFlankHead[] = {
    {"F#_CHK", "Nonactive flank", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_F#"}, 0, 0, 0, TWIN(CHK)},
    {"F#_CHK_X", "X - Connection", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_XStoss_F#"}, 0, 0, 0, TWIN(CHK_X)},
    {"F#_CPL", "RSF_Coupling", DIT_INT, "0", "0", "4", CK_NONE, 0, 0, 0, TWIN(CPL)},
    {"F#_CHK_D", "Coupling improvement", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_F#_CoupD"}, 0, 0, 0, TWIN(CHK_D)},
    {"F#_D1", "RSF_CouplingImprovement", DIT_DECIMAL, "6.0", "-999.9", "999.9", {CK_EDIT, "edit_F#_CoupD"}, 0, 0, 0, TWIN(D1)},
};
// Serves both sides of a flank. The key takes the side's letter and digit, the control the flank
// and room: F1_NAME belongs to editName_F1R1, f1_NAME to editName_F1R2.
const TRowDef<FLANK_SIDE_T> kSideName[] = {
    {"$_NAME", "Name", DIT_TEXT, LngDefault("RS_Name_$"), "?", "?", {CK_EDIT, "editName_$"}},
    {"$_TYPE", "RSF_ConstructionType", DIT_COMBO, "0", "-1", "50", {CK_COMBOBOX, "comboType$"}, 0, 0, 0, TWIN(TYPE)},
};
// These colours belong to the flank as a whole, so the keys carry F# for both rooms and the ending
// tells which room or lining is meant. The room 2 construction starts with a colour of its own.
const TRowDef<FLANKE_T> kFlankColours[] = {
    {"F#_COL_R1", "RSF_ColourRoom1", DIT_TEXT, kColElement, "0", kColMax, {CK_EDIT, "ed_Col_F#R1"}},
    {"F#_COL_R2", "RSF_ColourRoom2", DIT_TEXT, kColRoom2, "0", kColMax, {CK_EDIT, "ed_Col_F#R2"}},
    {"F#_COL_VS1", "RSF_ColourLining1", DIT_TEXT, kColLining1, "0", kColMax, {CK_EDIT, "ed_Col_VS_F#R1"}},
    {"F#_COL_VS2", "RSF_ColourLining2", DIT_TEXT, kColLining2, "0", kColMax, {CK_EDIT, "ed_Col_VS_F#R2"}},
};
// The tick is a field of the flank and not of a side, yet its key has the small f because it is
// laid out among the rows of room 2. It starts ticked.
const TRowDef<FLANKE_T> kIdentical[] = {
    {"f#_CHK_ID", "Flank_f#_identical", DIT_CHECK, "1", "0", "1", {CK_CHECKBOX, "chk_Identical_f#"}, 0, 0, 0, TWIN(IdenticalToRoom1)}};
// The three cells of a side's lightweight grid, columns 0 to 2 of row 1. The first needs a value,
// while the two adaptation terms may stay empty, as for the separating element.
const TRowDef<FLANK_SIDE_T> kSideLightweight[] = {
    {"$_DNFW", "RSF_LightDnfw", DIT_DECIMAL, "0.0", "0.0", "999.9", {CK_GRIDCELL, "grid_$_leicht"}, 0, 1, 0, TWIN(DNFW)},
    {"$_CF", "RSF_LightC", DIT_DECIMAL, "", "-999.9", "999.9", {CK_GRIDCELL, "grid_$_leicht"}, 1, 1, E, TWIN(CF)},
    {"$_CTRF", "RSF_LightCtr", DIT_DECIMAL, "", "-999.9", "999.9", {CK_GRIDCELL, "grid_$_leicht"}, 2, 1, E, TWIN(CTRF)},
};
// Here "$" differs between key and control: F1_CHK_VS belongs to chk_F1_VS1 and f1_CHK_VS to
// chk_F1_VS2.
const TRowDef<FLANK_SIDE_T> kSideLiningCheck[] = {
    {"$_CHK_VS", "AdditionalLayer", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_$"}, 0, 0, 0, TWIN(CHK_VS)}};
// 7.8 is right for the end walls, 2.6 x 3.0 m. Flanks 2 and 4 get 12.0, or 4.0 x 3.0 m, from
// kFlankExceptions, so a change of the default rooms has to reach both places.
const TRowDef<FLANK_SIDE_T> kSideArea[] = {
    {"$_CHK_AREA", "RSF_AreaOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_Area_$"}, 0, 0, 0, TWIN(CHK_AREA)},
    {"$_AREA", "RSF_Area", DIT_DECIMAL, "7.8", "0.0", "9999.9", {CK_EDIT, "edit_Area_$"}, 0, 0, 0, TWIN(AREA)},
};
// One length serves both rooms, so it exists under the capital F only. The default fits flanks 1
// and 3; kFlankExceptions gives flanks 2 and 4 their 4.0. The lower bound keeps the length above
// zero.
const TRowDef<FLANKE_T> kFlankLength[] = {
    {"F#_CHK_L", "RSF_LengthOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_L_F#"}, 0, 0, 0, TWIN(CHK_L)},
    {"F#_L", "Shared_length_lf", DIT_DECIMAL, "2.6", "0.1", "9999.9", {CK_EDIT, "edit_L_F#"}, 0, 0, 0, TWIN(L)},
};
// Mass and Rw of a side; the key of the room-2 mass is "f#_m".
const TRowDef<FLANK_SIDE_T> kSideMassF[] = {
    {"$_CHK_M", "RSF_MassOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_m_$"}, 0, 0, 0, TWIN(CHK_M)},
    {"$_M", "RSF_Mass", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_EDIT, "edit_m_$"}, 0, 0, C, TWIN(M)},
};
// Apart from the spelling of the mass key this equals kSideMassF, and it fills the same fields of
// a side. Bounds, controls and flags have to be changed in both.
const TRowDef<FLANK_SIDE_T> kSideMassf[] = {
    {"$_CHK_M", "RSF_MassOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_m_$"}, 0, 0, 0, TWIN(CHK_M)},
    {"$_m", "RSF_Mass", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_EDIT, "edit_m_$"}, 0, 0, C, TWIN(M)},
};
// Kept apart from the mass so that one table can serve both rooms, as these keys are spelled alike
// for F and f.
const TRowDef<FLANK_SIDE_T> kSideRw[] = {
    {"$_CHK_RW", "RSF_RwOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_R_$"}, 0, 0, 0, TWIN(CHK_RW)},
    {"$_RW", "RSF_Rw", DIT_DECIMAL, "0.0", "0.0", "999.9", {CK_EDIT, "edit_R_$"}, 0, 0, C, TWIN(RW)},
    {"$_C", "RSF_C", DIT_DECIMAL, "-1.6", "-999.9", "999.9", {CK_EDIT, "edit_C_$"}, 0, 0, E, TWIN(C)},
    {"$_Ctr", "RSF_Ctr", DIT_DECIMAL, "-4.6", "-999.9", "999.9", {CK_EDIT, "edit_CTR_$"}, 0, 0, E, TWIN(Ctr)},
};
// Three transmission paths, Ff, Fd and Df, each with three pairs of tick and value: R, dR and K. R
// cannot go below 0, while dR and K may be negative. Ff carries two extra switches after its
// pairs, and the last pair is the flank's combined result. All keys take the capital F, since a
// path belongs to the flank and not to one side.
const TRowDef<FLANKE_T> kFlankPaths[] = {
    {"F#_CHK_RFf", "RSF_RFfOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_F#_RFf"}, 0, 0, 0, TWIN(CHK_RFf)},
    {"F#_RFf", "RSF_RFf", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_EDIT, "edit_F#_RFf"}, 0, 0, C, TWIN(RFf)},
    {"F#_CHK_dRFf", "RSF_dRFfOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_F#_dRFf"}, 0, 0, 0, TWIN(CHK_dRFf)},
    {"F#_dRFf", "RSF_dRFf", DIT_DECIMAL, "0.0", "-999.9", "9999.9", {CK_EDIT, "edit_F#_dRFf"}, 0, 0, C, TWIN(dRFf)},
    {"F#_CHK_KFf", "RSF_KFfOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_F#_KFf"}, 0, 0, 0, TWIN(CHK_KFf)},
    {"F#_KFf", "RSF_KFf", DIT_DECIMAL, "0.0", "-999.9", "9999.9", {CK_EDIT, "edit_F#_KFf"}, 0, 0, C, TWIN(KFf)},
    {"F#_Calc_DKij", "RSF_CalcDKij", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_CalcDKij_F#"}, 0, 0, 0, TWIN(Calc_DKij)},
    {"F#_Butt_joint", "Stumpfstoss", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_StumpfStoss_F#"}, 0, 0, 0, TWIN(Butt_joint)},
    {"F#_CHK_RFd", "RSF_RFdOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_F#_RFd"}, 0, 0, 0, TWIN(CHK_RFd)},
    {"F#_RFd", "RSF_RFd", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_EDIT, "edit_F#_RFd"}, 0, 0, C, TWIN(RFd)},
    {"F#_CHK_dRFd", "RSF_dRFdOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_F#_dRFd"}, 0, 0, 0, TWIN(CHK_dRFd)},
    {"F#_dRFd", "RSF_dRFd", DIT_DECIMAL, "0.0", "-999.9", "9999.9", {CK_EDIT, "edit_F#_dRFd"}, 0, 0, C, TWIN(dRFd)},
    {"F#_CHK_KFd", "RSF_KFdOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_F#_KFd"}, 0, 0, 0, TWIN(CHK_KFd)},
    {"F#_KFd", "RSF_KFd", DIT_DECIMAL, "0.0", "-999.9", "9999.9", {CK_EDIT, "edit_F#_KFd"}, 0, 0, C, TWIN(KFd)},
    {"F#_CHK_RDf", "RSF_RDfOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_F#_RDf"}, 0, 0, 0, TWIN(CHK_RDf)},
    {"F#_RDf", "RSF_RDf", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_EDIT, "edit_F#_RDf"}, 0, 0, C, TWIN(RDf)},
    {"F#_CHK_dRDf", "RSF_dRDfOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_F#_dRDf"}, 0, 0, 0, TWIN(CHK_dRDf)},
    {"F#_dRDf", "RSF_dRDf", DIT_DECIMAL, "0.0", "-999.9", "9999.9", {CK_EDIT, "edit_F#_dRDf"}, 0, 0, C, TWIN(dRDf)},
    {"F#_CHK_KDf", "RSF_KDfOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_F#_KDf"}, 0, 0, 0, TWIN(CHK_KDf)},
    {"F#_KDf", "RSF_KDf", DIT_DECIMAL, "0.0", "-999.9", "9999.9", {CK_EDIT, "edit_F#_KDf"}, 0, 0, C, TWIN(KDf)},
    {"F#_CHK_R", "RSF_RSumOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_F#_R"}, 0, 0, 0, TWIN(CHK_R)},
    {"F#_R_RES", "RSF_RSum", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_EDIT, "edit_F#_R"}, 0, 0, C, TWIN(R_RES)},
};

// These rows are bound to the whole data set, so the first two reach into the separating element
// through SE. SE_K fills SE.K and is a different number from SE_KRw, which kSeValues puts into
// SE.KRw.
const TRowDef<TNumericData_Raum> kResults[] = {
    {"SE_CHK_K", "RSF_KTOwn", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_K_TSS"}, 0, 0, 0, TWIN(SE.CHK_K_TSS)},
    {"SE_K", "RSF_KT", DIT_DECIMAL, "0.0", "-999.9", "999.9", {CK_EDIT, "edit_K_TSS"}, 0, 0, C, TWIN(SE.K)},
    {"CHK_VHM", "VHM_LS", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_VHM_LS"}, 0, 0, 0, TWIN(CHK_VHM)},
    {"RESULT_VHM", "RSF_MarginLS", DIT_DECIMAL, "2.0", "0.0", "999.9", {CK_EDIT, "edit_VHM_LS"}, 0, 0, 0, TWIN(RESULT_VHM)},
    {"CHK_VHM_TS", "VHM_TS", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_VHM_TS"}, 0, 0, 0, TWIN(CHK_VHM_TS)},
    {"RESULT_VHM_TS", "RSF_MarginTS", DIT_DECIMAL, "3.0", "0.0", "999.9", {CK_EDIT, "edit_VHM_TS"}, 0, 0, 0, TWIN(RESULT_VHM_TS)},
    {"RESULT_RwC", "RSF_RatingLS", DIT_RADIO, "0", "0", "2", {CK_RADIOGROUP, "rg_calcRwCCtr"}, 0, 0, 0, TWIN(RESULT_RwC)},
    {"RESULT_LnwCI", "RSF_RatingTS", DIT_RADIO, "0", "0", "1", {CK_RADIOGROUP, "rg_calcLnwCI"}, 0, 0, 0, TWIN(RESULT_LnwCI)},
    {"CALC_Lnw12354", "chk_calcLnwDIN12354", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_calcLnwDIN12354"}, 0, 0, 0, TWIN(CALC_Lnw12354)},
    {"CHK_REP_Rw", "RSF_ReportLS", DIT_CHECK, "1", "0", "1", {CK_CHECKBOX, "chk_Rep_Rw"}, 0, 0, 0, TWIN(CHK_REP_Rw)},
    {"CHK_REP_Detail", "RSF_ReportDetail", DIT_CHECK, "1", "0", "1", {CK_CHECKBOX, "chk_ReportRwDetail"}, 0, 0, 0, TWIN(CHK_REP_Detail)},
    {"CHK_REP_LNW", "RSF_ReportTS", DIT_CHECK, "1", "0", "1", {CK_CHECKBOX, "chk_Rep_Lnw"}, 0, 0, 0, TWIN(CHK_REP_LNW)},
    {"CHK_REP_DNTW", "RSF_ReportDnTw", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_Rep_DnTw"}, 0, 0, 0, TWIN(CHK_REP_DNTW)},
    {"DINBuildingType", "RSF_BuildingType", DIT_RADIO, "0", "0", "5", {CK_RADIOGROUP, "rg_BuildingType"}, 0, 0, 0, TWIN(DINBuildingType)},
    {"DINElementType", "RSF_ElementType", DIT_COMBO, "0", "-1", "12", {CK_COMBOBOX, "combo_BauteilType"}, 0, 0, 0, TWIN(DINElementType)},
    {"CHK_RW_USER", "RSF_OwnLS", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_Evaluation_Maker_LS"}, 0, 0, 0, TWIN(CHK_RW_USER)},
    {"EVAL_USER_LS", "RSF_OwnLSName", DIT_TEXT, "", "?", "?", {CK_EDIT, "edit_Evaluation_User_LS"}},
    {"RW_USER", "RSF_OwnLSValue", DIT_DECIMAL, "0.0", "0.0", "999.9", {CK_EDIT, "edit_Res_Rw_User"}, 0, 0, 0, TWIN(RW_USER)},
    {"RW_DNTW", "RSF_OwnLSKind", DIT_RADIO, "0", "0", "1", {CK_RADIOGROUP, "rg_Rw_DnTw"}, 0, 0, 0, TWIN(RW_DNTW)},
    {"CHK_LNW_USER", "RSF_OwnTS", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_Evaluation_Maker_TS"}, 0, 0, 0, TWIN(CHK_LNW_USER)},
    {"EVAL_USER_TS", "RSF_OwnTSName", DIT_TEXT, "", "?", "?", {CK_EDIT, "edit_Evaluation_User_TS"}},
    {"LNW_USER", "RSF_OwnTSValue", DIT_DECIMAL, "0.0", "0.0", "999.9", {CK_EDIT, "edit_Res_Lnw_User"}, 0, 0, 0, TWIN(LNW_USER)},
    {"LNW_DNTW", "RSF_OwnTSKind", DIT_RADIO, "0", "0", "1", {CK_RADIOGROUP, "rg_Lnw_LnTw"}, 0, 0, 0, TWIN(LNW_DNTW)},
};
// clang-format on

// The nine constructions in picture order and the nineteen surfaces in texture order.
constexpr std::array<const char *, 9> kConstructions{"SE",   "F1R1", "F2R1", "F3R1", "F4R1",
                                                     "F1R2", "F2R2", "F3R2", "F4R2"};
// Their texture keys are the external wall's.
constexpr std::array<const char *, 19> kTextureKeys{"SE_TEX",   "SE_TEX_VS1", "SE_TEX_VS2", "F1_TEX",   "F2_TEX",
                                                    "F3_TEX",   "F4_TEX",     "f1_TEX",     "f2_TEX",   "f3_TEX",
                                                    "f4_TEX",   "VSF1_TEX",   "VSF2_TEX",   "VSF3_TEX", "VSF4_TEX",
                                                    "VSf1_TEX", "VSf2_TEX",   "VSf3_TEX",   "VSf4_TEX"};
// The hidden edits of the surfaces' textures and zooms ("ed_Tex_<name>", "ed_Tex_<name>_Zoom").
constexpr std::array<const char *, 19> kTextureEdits{"SE",    "SE_VS1", "SE_VS2", "F1",     "F2",    "F3",    "F4",
                                                     "fk1",   "fk2",    "fk3",    "fk4",    "F1_VS", "F2_VS", "F3_VS",
                                                     "F4_VS", "fk1_VS", "fk2_VS", "fk3_VS", "fk4_VS"};

// Picture rows carry no number.
struct TNoTwin {};
// "$" is the construction's name from kConstructions in key and control alike, as in IMAGE_F1R1
// and ed_Img_F1R1.
const TRowDef<TNoTwin> kImage[] = {{"IMAGE_$", "RSF_Image", DIT_TEXT, "<no_image>", "?", "?", {CK_EDIT, "ed_Img_$"}}};
// The description of a construction, named the same way: MEMO_F1R1 belongs to ed_Memo_F1R1.
const TRowDef<TNoTwin> kMemo[] = {{"MEMO_$", "RSF_Memo", DIT_TEXT, "", "?", "?", {CK_EDIT, "ed_Memo_$"}}};
// Here "$" is the entire key, taken from kTextureKeys, while the control's part comes from
// kTextureEdits: f1_TEX belongs to ed_Tex_fk1.
const TRowDef<TNoTwin> kTexture[] = {{"$", "RSF_Texture", DIT_TEXT, "no_texture", "?", "?", {CK_EDIT, "ed_Tex_$"}}};
// Stored as text although it has numeric bounds; like the other picture rows it has no number to
// fill. f1_TEX_ZOOM belongs to ed_Tex_fk1_Zoom.
const TRowDef<TNoTwin> kTextureZoom[] = {
    {"$_ZOOM", "RSF_TextureZoom", DIT_TEXT, "1000", "100", "5000", {CK_EDIT, "ed_Tex_$_Zoom"}}};

// Defaults that differ between the flanks: end walls 2.6 m x 3.0 m, ceiling and floor
// 4.0 m x 3.0 m for the default rooms; the lining of F2 starts as type 10.
const TRowException kFlankExceptions[] = {
    {"F2_AREA", TRowException::Default, "12.0"}, {"f2_AREA", TRowException::Default, "12.0"},
    {"F2_L", TRowException::Default, "4.0"},     {"F4_AREA", TRowException::Default, "12.0"},
    {"f4_AREA", TRowException::Default, "12.0"}, {"F4_L", TRowException::Default, "4.0"},
    {"F2_VS_Typ", TRowException::Default, "10"},
};

// Lays out the rows in their fixed order. A family holds for the rows after it until the next
// call, which is why the separating element is named again after each lining.
void AddSeparatingElement(TRowTableBuilder &b, TNumericData_Raum &n)
{
    TRENNBAUTEIL_T &se = n.SE;
    b.Family("Separating element");
    b.Rows(kSeHead, &se);
    b.Rows(kLayers, &se.Layers, "SE");
    b.Rows(kSeVs1, &se);
    b.Family("Surface_SE_Lining1");
    // The lining's prefix brings its own underscore because the keys of kLining have none: SE_VS1_
    // and $NAME give SE_VS1_NAME. The control name has to be given apart, as grid_SE_VS1 has no
    // underscore at its end.
    b.Rows(kLining, &se.VS1, "SE_VS1_", 0, "SE_VS1");
    b.Family("Separating element");
    b.Rows(kSeImpactLining, &se);
    b.Family("Surface_SE_Lining2");
    b.Rows(kLining, &se.VS2, "SE_VS2_", 0, "SE_VS2");
    b.Family("Separating element");
    b.Rows(kSeValues, &se);
}

// The rows of a flank are named by the flank ("Flanke 1"), by its construction in a room
// ("Flanke F1 (Raum 1)") or by that construction's lining, as the flank's pages head them.
void AddFlank(TRowTableBuilder &b, FLANKE_T &f, int number)
{
    // One character is enough only for flank numbers up to 9; BuildRaumRows passes 1 to 4.
    const char digit = static_cast<char>('0' + number);
    // The prefixes for the keys: for flank 2 they are F2 for room 1 and f2 for room 2.
    const std::string F = std::string("F") + digit, s = std::string("f") + digit;
    // The controls of the two constructions and of their linings.
    const std::string R1 = F + "R1", R2 = F + "R2", VS1 = F + "_VS1", VS2 = F + "_VS2";
    constexpr const char *kFlank = "RS_Items_Flank", *kRoom1 = "Flank F# (room 1)", *kRoom2 = "Flank f# (room 2)",
                         *kLiningKey = "AdditionalLayer";
    // The flank digit replaces the "#" of the family's name. Rows of the flank and of its two
    // sides alternate from here on, so the family is set anew at each change; without that a row
    // would be listed under the wrong heading.
    b.Family(kFlank, nullptr, digit);
    b.Rows(kFlankHead, &f, "", digit);
    b.Family(kRoom1, nullptr, digit);
    b.Rows(kSideName, &f.F, F, digit, R1.c_str());
    b.Family(kFlank, nullptr, digit);
    b.Rows(kFlankColours, &f, "", digit);
    b.Family(kRoom1, nullptr, digit);
    b.Rows(kSideLightweight, &f.F, F, digit, R1.c_str());
    b.Rows(kLayers, &f.F.Layers, F, digit, R1.c_str());
    b.Rows(kSideLiningCheck, &f.F, F, digit, VS1.c_str());
    b.Family(kRoom1, kLiningKey, digit);
    // For flank 1 this gives F1_VS_NAME in grid_F1_VS1. The key tells the room by the letter's
    // case, the control by the number at its end.
    b.Rows(kLining, &f.F.VS, F + "_VS_", digit, VS1.c_str());
    b.Family(kRoom2, nullptr, digit);
    b.Rows(kSideName, &f.f, s, digit, R2.c_str());
    // The tick for equal constructions is a row of the flank but keeps the family of room 2, where
    // it belongs for the user.
    b.Rows(kIdentical, &f, "", digit);
    b.Rows(kSideLightweight, &f.f, s, digit, R2.c_str());
    b.Rows(kLayers, &f.f.Layers, s, digit, R2.c_str());
    b.Rows(kSideLiningCheck, &f.f, s, digit, VS2.c_str());
    b.Family(kRoom2, kLiningKey, digit);
    b.Rows(kLining, &f.f.VS, s + "_VS_", digit, VS2.c_str());
    // Areas, masses and ratings come only after both constructions are complete, so room 1 is
    // named a second time here.
    b.Family(kRoom1, nullptr, digit);
    b.Rows(kSideArea, &f.F, F, digit, R1.c_str());
    b.Family(kRoom2, nullptr, digit);
    b.Rows(kSideArea, &f.f, s, digit, R2.c_str());
    b.Family(kFlank, nullptr, digit);
    b.Rows(kFlankLength, &f, "", digit);
    b.Family(kRoom1, nullptr, digit);
    // The two mass tables are not interchangeable: this one spells the key F1_M, the one used for
    // room 2 spells it f1_m.
    b.Rows(kSideMassF, &f.F, F, digit, R1.c_str());
    b.Rows(kSideRw, &f.F, F, digit, R1.c_str());
    b.Family(kRoom2, nullptr, digit);
    b.Rows(kSideMassf, &f.f, s, digit, R2.c_str());
    b.Rows(kSideRw, &f.f, s, digit, R2.c_str());
    b.Family(kFlank, nullptr, digit);
    b.Rows(kFlankPaths, &f, "", digit);
}

// What a picture, description or texture belongs to, as a family: a language key and
// the flank digit its "#" stands for.
struct TSurfaceFamily {
    // A null key is what an entry gets if the lists below are left shorter than the ones they run
    // beside; an entry too many does not compile.
    const char *Key;
    // 0 where the key has no "#", as for the separating element and its linings.
    char Digit;
};
// Runs beside kConstructions by index, so both lists must keep the same order: entry 5 is F1R2 and
// names flank 1 in room 2.
constexpr TSurfaceFamily kConstructionFamilies[kConstructions.size()] = {
    {"Separating element", 0},  {"Flank F# (room 1)", '1'}, {"Flank F# (room 1)", '2'},
    {"Flank F# (room 1)", '3'}, {"Flank F# (room 1)", '4'}, {"Flank f# (room 2)", '1'},
    {"Flank f# (room 2)", '2'}, {"Flank f# (room 2)", '3'}, {"Flank f# (room 2)", '4'}};
// Runs beside kTextureKeys and kTextureEdits. Entries 3 to 10 are the flank constructions and 11
// to 18 their linings, with the same families again.
constexpr TSurfaceFamily kTextureFamilies[kTextureKeys.size()] = {
    {"Separating element", 0},  {"Surface_SE_Lining1", 0},  {"Surface_SE_Lining2", 0},  {"Flank F# (room 1)", '1'},
    {"Flank F# (room 1)", '2'}, {"Flank F# (room 1)", '3'}, {"Flank F# (room 1)", '4'}, {"Flank f# (room 2)", '1'},
    {"Flank f# (room 2)", '2'}, {"Flank f# (room 2)", '3'}, {"Flank f# (room 2)", '4'}, {"Flank F# (room 1)", '1'},
    {"Flank F# (room 1)", '2'}, {"Flank F# (room 1)", '3'}, {"Flank F# (room 1)", '4'}, {"Flank f# (room 2)", '1'},
    {"Flank f# (room 2)", '2'}, {"Flank f# (room 2)", '3'}, {"Flank f# (room 2)", '4'}};
// The lining textures (the last eight) add the lining to their construction's name.
constexpr std::size_t kFirstFlankLiningTexture = 11;

// Lays out all pictures, then all descriptions, textures and zooms: 9 + 9 + 19 + 19 = 56 rows.
// Each group has its own loop because the rows of one kind stay together. The null data pointer is
// enough, as none of these rows has a number.
void AddPictures(TRowTableBuilder &b)
{
    for (std::size_t i = 0; i < kConstructions.size(); ++i) {
        b.Family(kConstructionFamilies[i].Key, nullptr, kConstructionFamilies[i].Digit);
        b.Rows(kImage, static_cast<TNoTwin *>(nullptr), kConstructions[i]);
    }
    for (std::size_t i = 0; i < kConstructions.size(); ++i) {
        b.Family(kConstructionFamilies[i].Key, nullptr, kConstructionFamilies[i].Digit);
        b.Rows(kMemo, static_cast<TNoTwin *>(nullptr), kConstructions[i]);
    }
    // From index 11 on the word for the lining is added, so VSF1_TEX at 11 reads as the lining of
    // flank 1 in room 1. The separating element's linings at 1 and 2 have family names of their
    // own and need no addition.
    auto textureFamily = [&](std::size_t i) {
        b.Family(kTextureFamilies[i].Key, i >= kFirstFlankLiningTexture ? "AdditionalLayer" : nullptr,
                 kTextureFamilies[i].Digit);
    };
    for (std::size_t i = 0; i < kTextureKeys.size(); ++i) {
        textureFamily(i);
        b.Rows(kTexture, static_cast<TNoTwin *>(nullptr), kTextureKeys[i], 0, kTextureEdits[i]);
    }
    // A second run over the same surfaces, so the zoom of a texture stands 19 rows after the
    // texture itself.
    for (std::size_t i = 0; i < kTextureKeys.size(); ++i) {
        textureFamily(i);
        b.Rows(kTextureZoom, static_cast<TNoTwin *>(nullptr), kTextureKeys[i], 0, kTextureEdits[i]);
    }
}

// The order here is the order of the table. The general and view rows are 6 + 8 + 4 + 4 + 6 = 28,
// then come the two rooms with six rows each and the three shifts. RaumRowRooms must name the
// first row of room 1, so a row added before the rooms has to be carried over to it.
void BuildRaumRows(TRowTableBuilder &b, TNumericData_Raum &n)
{
    b.Family();
    b.Rows(kGeneral, &n);
    b.Family("lb_RemGrafic");
    b.Rows(kView, &n);
    b.Family("lb_RemGrafic", "Room 1");
    b.Rows(kViewRoom1, &n);
    // The view's settings keep their heading and add the room, since the flank switches of the two
    // rooms would otherwise read alike.
    b.Family("lb_RemGrafic", "Room 2");
    b.Rows(kViewRoom2, &n);
    b.Family("lb_RemGrafic");
    b.Rows(kViewOptions, &n);
    b.Family("Room 1");
    // R1 goes into the keys and 1 into the control names; the 0 says that there is no flank digit.
    b.Rows(kRoom, &n.R1, "R1", 0, "1");
    b.Family("Room 2");
    b.Rows(kRoom, &n.R2, "R2", 0, "2");
    b.Family("Shifting");
    b.Rows(kShift, &n);
    AddSeparatingElement(b, n);
    // Flanks count from 0 in the data and from 1 in keys, controls and headings.
    for (int i = 0; i < 4; ++i)
        AddFlank(b, n.Flank[static_cast<std::size_t>(i)], i + 1);
    b.Family("Results");
    b.Rows(kResults, &n);
    AddPictures(b);
    // Comes last, because the differing defaults name rows by their finished keys, such as
    // F2_AREA, which exist only after the flanks are laid out.
    b.Close(kFlankExceptions);
}

} // namespace

// The table is built on the first call and lives until the program ends. Callers get a reference
// to the one shared object, so a change made through it is seen by all of them.
TKindRows<TNumericData_Raum> &RaumRows()
{
    static TKindRows<TNumericData_Raum> rows(BuildRaumRows);
    return rows;
}

// The 22 keys of kView, kViewRoom1, kViewRoom2 and kViewOptions, in table order. They are written
// out a second time here, so a key renamed or added there must be changed here as well. The list
// is static, which keeps the returned span valid after the call.
std::span<const char *const> RaumViewKeys()
{
    static const char *const kKeys[] = {"RotX",         "RotY",        "TransX",      "TransY",      "TransZ",
                                        "Transparency", "Brightness",  "chk_SE",      "chk_R1F1",    "chk_R1F2",
                                        "chk_R1F3",     "chk_R1F4",    "chk_R2f1",    "chk_R2f2",    "chk_R2f3",
                                        "chk_R2f4",     "chk_FTitle",  "chk_LinesR1", "chk_LinesR2", "chk_Coord",
                                        "chk_Speaker",  "chk_GraficON"};
    return kKeys;
}
