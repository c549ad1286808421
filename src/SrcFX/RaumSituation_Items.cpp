/*
 * Builds the data-item table of a room situation by expanding constant row templates in a fixed
 * order and binding each row to value storage and, where the template has one, to a numeric field.
 * BuildRows drives a Builder through general, rooms, separating element, four flanks, results and
 * pictures, then patches the flank defaults and closes the table. Row numbers are simply the order
 * of appending, so inserting, removing or moving a template row shifts every later position and
 * the constants that name it. BuildRaumDataItems copies cached rows and rebinds them, while
 * TextSlots reads the row types of an unbound build to lay out the texts of TRaumValues.
 */
#include "SrcFX/RaumSituation_Items.h"

#include "SrcBA/LanguageTable.h"
#include "platform/base/Assert.h"

#include <array>
#include <cstddef>
#include <span>

namespace {

// The storage a template row is built against.
struct Ctx {
    // Each table's accessors follow just one of these pointers, so a caller fills in what its
    // table needs and leaves the rest null. Passing a Ctx that lacks the pointer a table uses
    // makes the accessor form an address from null.
    TNumericData_Raum *n = nullptr;
    ROOM_T *room = nullptr;
    TRENNBAUTEIL_T *se = nullptr;
    FLANKE_T *fl = nullptr;
    FLANK_SIDE_T *side = nullptr;
    LAYERS_T *layers = nullptr;
    LINING_T *vs = nullptr;
};
using NumFn = TItemNumber (*)(const Ctx &);

// One row. In key and default, "$" stands for the construction's prefix ("R1", "SE",
// "F1", "f1", "SE_VS1_", "F1_VS_" ...) and "#" for the flank digit.
struct RowDef {
    // A pattern for Expand, not the final key: "$_L" becomes "R1_L" for the first room and "R2_L"
    // for the second.
    const char *Key;
    const char *Default;
    // The default is expanded before the language lookup, so "RS_Name_$" with prefix "F1" looks up
    // the text of "RS_Name_F1".
    bool LngDefault; // the default is the text of a language key
    int Type;
    const char *Min;
    const char *Max;
    int Control;
    // Cell position for the grid rows. The templates number grid rows from 1 and columns from 0,
    // and rows outside a grid leave both at 0.
    int Col = 0;
    int Row = 0;
    int Flags = 0;
    // Null for names, memos, paths, colours and other plain texts, which have no field in the
    // numeric twin; Rows then hands on an empty TItemNumber.
    NumFn Num = nullptr;
};

// N(room->L) expands to a lambda returning &c.room->L. The lambda captures nothing, which is what
// lets it convert to the plain function pointer NumFn and sit in a constant table.
#define N(field) [](const Ctx &c) -> TItemNumber { return &c.field; }

constexpr bool L = true;   // language default
constexpr bool T = false;  // literal default
// Marks the correction-value rows that may be left blank, some of which also start with an empty
// default.
constexpr int E = DIF_EMPTY_ALLOWED;

// Colours are kept as decimal strings in text rows, with no numeric binding; kColMax, the largest
// unsigned 32-bit value, is their upper limit.
constexpr const char *kColElement = "10768896";
constexpr const char *kColRoom2 = "12615808";
constexpr const char *kColLining1 = "12369084";
constexpr const char *kColLining2 = "35466";
constexpr const char *kColMax = "4294967295";

// Rows 0 to 27. RaumRowName, RaumRowSelect and RaumRowRoomSit rely on the first three staying in
// this order, and RaumRowRooms on there being 28.
const RowDef kGeneral[] = {
    {"NAME", "Room_Situation", L, DIT_TEXT, "?", "?", CK_EDIT},
    {"SELECT", "0", T, DIT_INT, "0", "12", CK_NONE, 0, 0, 0, N(n->SELECT)},
    {"ROOMSIT", "0", T, DIT_INT, "0", "1", CK_NONE, 0, 0, 0, N(n->ROOMSIT)},
    {"SPECIAL_RS", "-1", T, DIT_COMBO, "-1", "1", CK_COMBOBOX, 0, 0, 0, N(n->SPECIAL_RS)},
    {"RS_REM", "", T, DIT_MEMO, "?", "?", CK_MEMO},
    {"IMG_PATH", "", T, DIT_TEXT, "?", "?", CK_EDIT},
    {"RotX", "23.0", T, DIT_DECIMAL, "-9999.9", "9999.9", CK_EDIT, 0, 0, 0, N(n->RotX)},
    {"RotY", "28.0", T, DIT_DECIMAL, "-9999.9", "9999.9", CK_EDIT, 0, 0, 0, N(n->RotY)},
    {"TransX", "0.8", T, DIT_DECIMAL, "-9999.9", "9999.9", CK_EDIT, 0, 0, 0, N(n->TransX)},
    {"TransY", "-0.8", T, DIT_DECIMAL, "-9999.9", "9999.9", CK_EDIT, 0, 0, 0, N(n->TransY)},
    {"TransZ", "0.0", T, DIT_DECIMAL, "-9999.9", "9999.9", CK_EDIT, 0, 0, 0, N(n->TransZ)},
    {"Transparency", "7", T, DIT_DECIMAL, "0", "10", CK_EDIT, 0, 0, 0, N(n->Transparency)},
    {"Brightness", "50", T, DIT_DECIMAL, "0", "100", CK_EDIT, 0, 0, 0, N(n->Brightness)},
    {"chk_SE", "1", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->chk_SE)},
    {"chk_R1F1", "1", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->chk_R1F[0])},
    {"chk_R1F2", "1", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->chk_R1F[1])},
    {"chk_R1F3", "1", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->chk_R1F[2])},
    {"chk_R1F4", "1", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->chk_R1F[3])},
    {"chk_R2f1", "1", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->chk_R2f[0])},
    {"chk_R2f2", "1", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->chk_R2f[1])},
    {"chk_R2f3", "1", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->chk_R2f[2])},
    {"chk_R2f4", "1", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->chk_R2f[3])},
    {"chk_FTitle", "1", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->chk_FTitle)},
    {"chk_LinesR1", "1", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->chk_LinesR1)},
    {"chk_LinesR2", "1", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->chk_LinesR2)},
    {"chk_Coord", "1", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->chk_Coord)},
    {"chk_Speaker", "1", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->chk_Speaker)},
    {"chk_GraficON", "1", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->chk_GraficON)},
};

// Used twice, for R1 and R2, giving rows 28 to 39. L, W and H share grid row 1 in columns 0 to 2.
const RowDef kRoom[] = {
    {"$_NAME", "RS_Name_$", L, DIT_TEXT, "?", "?", CK_EDIT},
    {"$_L", "4.0", T, DIT_DECIMAL, "0.9999", "20.0", CK_GRIDCELL, 0, 1, 0, N(room->L)},
    {"$_W", "3.0", T, DIT_DECIMAL, "0.9999", "20.0", CK_GRIDCELL, 1, 1, 0, N(room->W)},
    {"$_H", "2.6", T, DIT_DECIMAL, "0.9999", "20.0", CK_GRIDCELL, 2, 1, 0, N(room->H)},
    {"$_CHK_V", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(room->CHK_V)},
    {"$_VOLUME", "26.25", T, DIT_DECIMAL, "1.0", "9999.9", CK_EDIT, 0, 0, 0, N(room->VOLUME)},
};

// Rows 40 to 42, right after the two rooms. The keys carry no prefix because there is one shift
// per situation, and RaumRowShiftZ points at the last of them.
const RowDef kShift[] = {
    {"SHIFT_X", "0.000", T, DIT_DECIMAL, "-30.0", "30.0", CK_EDIT, 0, 0, 0, N(n->SHIFT_X)},
    {"SHIFT_Y", "0.000", T, DIT_DECIMAL, "-30.0", "30.0", CK_EDIT, 0, 0, 0, N(n->SHIFT_Y)},
    {"SHIFT_Z", "0.000", T, DIT_DECIMAL, "-30.0", "30.0", CK_EDIT, 0, 0, 0, N(n->SHIFT_Z)},
};

// The fourteen rows of a massive construction's layer grid.
const RowDef kLayers[] = {
    {"$_L1_NAME", "RS_Layer1", L, DIT_TEXT, "?", "?", CK_GRIDCELL, 0, 1},
    {"$_L1_D", "0.0", T, DIT_DECIMAL, "0.0", "1.0", CK_GRIDCELL, 1, 1, 0, N(layers->L1_D)},
    {"$_L1_R", "0.0", T, DIT_DECIMAL, "0.0", "9999.9", CK_GRIDCELL, 2, 1, 0, N(layers->L1_R)},
    {"$_L2_NAME", "RS_Layer2", L, DIT_TEXT, "?", "?", CK_GRIDCELL, 0, 2},
    {"$_L2_D", "0.0", T, DIT_DECIMAL, "0.0", "1.0", CK_GRIDCELL, 1, 2, 0, N(layers->L2_D)},
    {"$_L2_R", "0.0", T, DIT_DECIMAL, "0.0", "9999.9", CK_GRIDCELL, 2, 2, 0, N(layers->L2_R)},
    {"$_L2_RDK", "0.0", T, DIT_DECIMAL, "0.0", "10.0", CK_GRIDCELL, 3, 2, 0, N(layers->L2_RDK)},
    {"$_WALLTYP", "6", T, DIT_INTTEXT, "-1", "50", CK_GRIDCELL, 4, 2, 0, N(layers->WALLTYP)},
    {"$_MORTARTYP", "0", T, DIT_INTTEXT, "-1", "50", CK_GRIDCELL, 5, 2, 0, N(layers->MORTARTYP)},
    {"$_DTYP", "0", T, DIT_INTTEXT, "-1", "50", CK_GRIDCELL, 6, 2, 0, N(layers->DTYP)},
    {"$_RDKTYP", "-1", T, DIT_INTTEXT, "-1", "50", CK_GRIDCELL, 7, 2, 0, N(layers->RDKTYP)},
    {"$_L3_NAME", "RS_Layer3", L, DIT_TEXT, "?", "?", CK_GRIDCELL, 0, 3},
    {"$_L3_D", "0.0", T, DIT_DECIMAL, "0.0", "1.0", CK_GRIDCELL, 1, 3, 0, N(layers->L3_D)},
    {"$_L3_R", "0.0", T, DIT_DECIMAL, "0.0", "9999.9", CK_GRIDCELL, 2, 3, 0, N(layers->L3_R)},
};

// The five cells of a lining grid; "$" is the lining prefix ("SE_VS1_", "F1_VS_").
const RowDef kLining[] = {
    {"$NAME", "", T, DIT_TEXT, "?", "?", CK_GRIDCELL, 0, 1},
    {"$F0", "0", T, DIT_DECIMAL, "-999.9", "9999.9", CK_GRIDCELL, 1, 1, 0, N(vs->F0)},
    {"$S", "0", T, DIT_DECIMAL, "0.0", "9999.9", CK_GRIDCELL, 2, 1, 0, N(vs->S)},
    {"$M", "0", T, DIT_DECIMAL, "0.0", "9999.9", CK_GRIDCELL, 3, 1, 0, N(vs->M)},
    {"$Typ", "0", T, DIT_INTTEXT, "-1", "10", CK_GRIDCELL, 4, 1, 0, N(vs->Typ)},
};

// SE_C appears here as row 49, bound to C_LW, and again in kSeValues as row 90, bound to C. A
// lookup by key cannot tell them apart, so use the position constants. SE_CTR here and SE_Ctr
// there differ only in case and are separate fields too.
const RowDef kSeHead[] = {
    {"SE_NAME", "RS_Name_SE", L, DIT_TEXT, "?", "?", CK_EDIT},
    {"SE_TYPE", "0", T, DIT_COMBO, "-1", "50", CK_COMBOBOX, 0, 0, 0, N(se->TYPE)},
    {"SE_COL", kColElement, T, DIT_TEXT, "0", kColMax, CK_EDIT},
    {"SE_COL_VS1", kColLining1, T, DIT_TEXT, "0", kColMax, CK_EDIT},
    {"SE_COL_VS2", kColLining2, T, DIT_TEXT, "0", kColMax, CK_EDIT},
    {"SE_Rw", "0.0", T, DIT_DECIMAL, "0.0", "999.9", CK_GRIDCELL, 0, 1, 0, N(se->Rw)},
    {"SE_C", "", T, DIT_DECIMAL, "-999.9", "999.9", CK_GRIDCELL, 1, 1, E, N(se->C_LW)},
    {"SE_CTR", "", T, DIT_DECIMAL, "-999.9", "999.9", CK_GRIDCELL, 2, 1, E, N(se->CTR)},
};
// A table of its own because this switch must stand between the layer grid and the first lining
// grid, as row 65.
const RowDef kSeVs1[] = {{"SE_CHK_VS1", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(se->CHK_VS1)}};
// Rows 71 to 74, placed between the two lining grids; the last one is the switch that belongs to
// the second lining, whose cells follow directly.
const RowDef kSeImpactLining[] = {
    {"SE_CHK_DLW", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(se->CHK_DLW)},
    {"SE_DLW", "0.0", T, DIT_DECIMAL, "-999.9", "999.9", CK_EDIT, 0, 0, 0, N(se->DLW)},
    {"SE_CID", "0.0", T, DIT_DECIMAL, "-999.9", "999.9", CK_EDIT, 0, 0, 0, N(se->CID)},
    {"SE_CHK_VS2", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(se->CHK_VS2)},
};
// Rows 80 to 96. SE_CHK_K is row 84 here, bound to CHK_K, and the same key returns as row 497 in
// kResults for another field. The default area 10.4 equals the default room length times height,
// 4.0 x 2.6.
const RowDef kSeValues[] = {
    {"SE_CHK_AREA", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(se->CHK_AREA)},
    {"SE_AREA", "10.4", T, DIT_DECIMAL, "1.0", "9999.9", CK_EDIT, 0, 0, 0, N(se->AREA)},
    {"SE_CHK_M", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(se->CHK_M)},
    {"SE_M", "0.0", T, DIT_DECIMAL, "0.0", "9999.9", CK_EDIT, 0, 0, 0, N(se->M)},
    {"SE_CHK_K", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(se->CHK_K)},
    {"SE_KRw", "0.0", T, DIT_DECIMAL, "-999.9", "999.9", CK_EDIT, 0, 0, 0, N(se->KRw)},
    {"SE_CHK_RDd", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(se->CHK_RDd)},
    {"SE_RDd", "0.0", T, DIT_DECIMAL, "0.0", "999.9", CK_EDIT, 0, 0, 0, N(se->RDd)},
    {"SE_CHK_R", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(se->CHK_R)},
    {"SE_R", "0.0", T, DIT_DECIMAL, "0.0", "999.9", CK_EDIT, 0, 0, 0, N(se->R)},
    {"SE_C", "-1.6", T, DIT_DECIMAL, "-999.9", "999.9", CK_EDIT, 0, 0, E, N(se->C)},
    {"SE_Ctr", "-4.6", T, DIT_DECIMAL, "-999.9", "999.9", CK_EDIT, 0, 0, E, N(se->Ctr)},
    {"SE_CHK_dRDd", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(se->CHK_dRDd)},
    {"SE_dRDd", "0.0", T, DIT_DECIMAL, "-999.9", "999.9", CK_EDIT, 0, 0, 0, N(se->dRDd)},
    {"SE_CHK_LN", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(se->CHK_LN)},
    {"SE_Lnweq", "0.0", T, DIT_DECIMAL, "0.0", "999.9", CK_EDIT, 0, 0, 0, N(se->Lnweq)},
    {"SE_CI", "2.0", T, DIT_DECIMAL, "-999.9", "999.9", CK_EDIT, 0, 0, 0, N(se->CI)},
};

// Flank rows; "$" is "F#" for room 1 and "f#" for room 2.
const RowDef kFlankHead[] = {
    {"F#_CHK", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(fl->CHK)},
    {"F#_CHK_X", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(fl->CHK_X)},
    {"F#_CPL", "0", T, DIT_INT, "0", "4", CK_NONE, 0, 0, 0, N(fl->CPL)},
    {"F#_CHK_D", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(fl->CHK_D)},
    {"F#_D1", "6.0", T, DIT_DECIMAL, "-999.9", "999.9", CK_EDIT, 0, 0, 0, N(fl->D1)},
};
// Applied once per side, at flank offsets 5 and 34; RaumFlankRowName is the first of these.
const RowDef kSideName[] = {
    {"$_NAME", "RS_Name_$", L, DIT_TEXT, "?", "?", CK_EDIT},
    {"$_TYPE", "0", T, DIT_COMBO, "-1", "50", CK_COMBOBOX, 0, 0, 0, N(side->TYPE)},
};
// Keyed by the flank digit alone, so both rooms' colours sit in one block at offsets 7 to 10,
// ahead of the room 1 grids.
const RowDef kFlankColours[] = {
    {"F#_COL_R1", kColElement, T, DIT_TEXT, "0", kColMax, CK_EDIT},
    {"F#_COL_R2", kColRoom2, T, DIT_TEXT, "0", kColMax, CK_EDIT},
    {"F#_COL_VS1", kColLining1, T, DIT_TEXT, "0", kColMax, CK_EDIT},
    {"F#_COL_VS2", kColLining2, T, DIT_TEXT, "0", kColMax, CK_EDIT},
};
// Exists for the room 2 side only. The lower-case f is written out in the key because this row is
// expanded with an empty prefix and just the digit.
const RowDef kIdentical[] = {{"f#_CHK_ID", "1", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(fl->IdenticalToRoom1)}};
const RowDef kSideLightweight[] = {
    {"$_DNFW", "0.0", T, DIT_DECIMAL, "0.0", "999.9", CK_GRIDCELL, 0, 1, 0, N(side->DNFW)},
    {"$_CF", "", T, DIT_DECIMAL, "-999.9", "999.9", CK_GRIDCELL, 1, 1, E, N(side->CF)},
    {"$_CTRF", "", T, DIT_DECIMAL, "-999.9", "999.9", CK_GRIDCELL, 2, 1, E, N(side->CTRF)},
};
const RowDef kSideLiningCheck[] = {{"$_CHK_VS", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(side->CHK_VS)}};
// The default 7.8 is right for flanks 1 and 3; ApplyFlankDefaults replaces it with 12.0 for flanks
// 2 and 4.
const RowDef kSideArea[] = {
    {"$_CHK_AREA", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(side->CHK_AREA)},
    {"$_AREA", "7.8", T, DIT_DECIMAL, "0.0", "9999.9", CK_EDIT, 0, 0, 0, N(side->AREA)},
};
// The lower limit is 0.1, not 0, unlike the areas. The default 2.6 is replaced by 4.0 for flanks 2
// and 4.
const RowDef kFlankLength[] = {
    {"F#_CHK_L", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(fl->CHK_L)},
    {"F#_L", "2.6", T, DIT_DECIMAL, "0.1", "9999.9", CK_EDIT, 0, 0, 0, N(fl->L)},
};
// Mass and Rw of a side; the key of the room-2 mass is "f#_m".
const RowDef kSideMassF[] = {
    {"$_CHK_M", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(side->CHK_M)},
    {"$_M", "0.0", T, DIT_DECIMAL, "0.0", "9999.9", CK_EDIT, 0, 0, 0, N(side->M)},
};
// Differs from kSideMassF in the case of one key letter and binds the same fields of its side.
// Merging the two tables would rename a key.
const RowDef kSideMassf[] = {
    {"$_CHK_M", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(side->CHK_M)},
    {"$_m", "0.0", T, DIT_DECIMAL, "0.0", "9999.9", CK_EDIT, 0, 0, 0, N(side->M)},
};
// Follows the mass rows on both sides, at offsets 68 to 71 and 74 to 77. The two correction values
// have no switch of their own and may be blank.
const RowDef kSideRw[] = {
    {"$_CHK_RW", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(side->CHK_RW)},
    {"$_RW", "0.0", T, DIT_DECIMAL, "0.0", "999.9", CK_EDIT, 0, 0, 0, N(side->RW)},
    {"$_C", "-1.6", T, DIT_DECIMAL, "-999.9", "999.9", CK_EDIT, 0, 0, E, N(side->C)},
    {"$_Ctr", "-4.6", T, DIT_DECIMAL, "-999.9", "999.9", CK_EDIT, 0, 0, E, N(side->Ctr)},
};
// The last 22 rows of a flank, offsets 78 to 99, which bring the block to RaumRowsPerFlank. They
// bind to the flank itself because each path value exists once per flank, not once per side.
const RowDef kFlankPaths[] = {
    {"F#_CHK_RFf", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(fl->CHK_RFf)},
    {"F#_RFf", "0.0", T, DIT_DECIMAL, "0.0", "9999.9", CK_EDIT, 0, 0, 0, N(fl->RFf)},
    {"F#_CHK_dRFf", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(fl->CHK_dRFf)},
    {"F#_dRFf", "0.0", T, DIT_DECIMAL, "-999.9", "9999.9", CK_EDIT, 0, 0, 0, N(fl->dRFf)},
    {"F#_CHK_KFf", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(fl->CHK_KFf)},
    {"F#_KFf", "0.0", T, DIT_DECIMAL, "-999.9", "9999.9", CK_EDIT, 0, 0, 0, N(fl->KFf)},
    {"F#_Calc_DKij", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(fl->Calc_DKij)},
    {"F#_Butt_joint", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(fl->Butt_joint)},
    {"F#_CHK_RFd", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(fl->CHK_RFd)},
    {"F#_RFd", "0.0", T, DIT_DECIMAL, "0.0", "9999.9", CK_EDIT, 0, 0, 0, N(fl->RFd)},
    {"F#_CHK_dRFd", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(fl->CHK_dRFd)},
    {"F#_dRFd", "0.0", T, DIT_DECIMAL, "-999.9", "9999.9", CK_EDIT, 0, 0, 0, N(fl->dRFd)},
    {"F#_CHK_KFd", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(fl->CHK_KFd)},
    {"F#_KFd", "0.0", T, DIT_DECIMAL, "-999.9", "9999.9", CK_EDIT, 0, 0, 0, N(fl->KFd)},
    {"F#_CHK_RDf", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(fl->CHK_RDf)},
    {"F#_RDf", "0.0", T, DIT_DECIMAL, "0.0", "9999.9", CK_EDIT, 0, 0, 0, N(fl->RDf)},
    {"F#_CHK_dRDf", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(fl->CHK_dRDf)},
    {"F#_dRDf", "0.0", T, DIT_DECIMAL, "-999.9", "9999.9", CK_EDIT, 0, 0, 0, N(fl->dRDf)},
    {"F#_CHK_KDf", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(fl->CHK_KDf)},
    {"F#_KDf", "0.0", T, DIT_DECIMAL, "-999.9", "9999.9", CK_EDIT, 0, 0, 0, N(fl->KDf)},
    {"F#_CHK_R", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(fl->CHK_R)},
    {"F#_R_RES", "0.0", T, DIT_DECIMAL, "0.0", "9999.9", CK_EDIT, 0, 0, 0, N(fl->R_RES)},
};

// Rows 497 to 519. The first two reach the separating element through n, since this table is built
// with a Ctx that holds n alone; SE_CHK_K fills CHK_K_TSS here, not the CHK_K of row 84.
const RowDef kResults[] = {
    {"SE_CHK_K", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->SE.CHK_K_TSS)},
    {"SE_K", "0.0", T, DIT_DECIMAL, "-999.9", "999.9", CK_EDIT, 0, 0, 0, N(n->SE.K)},
    {"CHK_VHM", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->CHK_VHM)},
    {"RESULT_VHM", "2.0", T, DIT_DECIMAL, "0.0", "999.9", CK_EDIT, 0, 0, 0, N(n->RESULT_VHM)},
    {"CHK_VHM_TS", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->CHK_VHM_TS)},
    {"RESULT_VHM_TS", "3.0", T, DIT_DECIMAL, "0.0", "999.9", CK_EDIT, 0, 0, 0, N(n->RESULT_VHM_TS)},
    {"RESULT_RwC", "0", T, DIT_RADIO, "0", "2", CK_RADIOGROUP, 0, 0, 0, N(n->RESULT_RwC)},
    {"RESULT_LnwCI", "0", T, DIT_RADIO, "0", "1", CK_RADIOGROUP, 0, 0, 0, N(n->RESULT_LnwCI)},
    {"CALC_Lnw12354", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->CALC_Lnw12354)},
    {"CHK_REP_Rw", "1", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->CHK_REP_Rw)},
    {"CHK_REP_Detail", "1", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->CHK_REP_Detail)},
    {"CHK_REP_LNW", "1", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->CHK_REP_LNW)},
    {"CHK_REP_DNTW", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->CHK_REP_DNTW)},
    {"DINBuildingType", "0", T, DIT_RADIO, "0", "5", CK_RADIOGROUP, 0, 0, 0, N(n->DINBuildingType)},
    {"DINElementType", "0", T, DIT_COMBO, "-1", "12", CK_COMBOBOX, 0, 0, 0, N(n->DINElementType)},
    {"CHK_RW_USER", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->CHK_RW_USER)},
    {"EVAL_USER_LS", "", T, DIT_TEXT, "?", "?", CK_EDIT},
    {"RW_USER", "0.0", T, DIT_DECIMAL, "0.0", "999.9", CK_EDIT, 0, 0, 0, N(n->RW_USER)},
    {"RW_DNTW", "0", T, DIT_RADIO, "0", "1", CK_RADIOGROUP, 0, 0, 0, N(n->RW_DNTW)},
    {"CHK_LNW_USER", "0", T, DIT_CHECK, "0", "1", CK_CHECKBOX, 0, 0, 0, N(n->CHK_LNW_USER)},
    {"EVAL_USER_TS", "", T, DIT_TEXT, "?", "?", CK_EDIT},
    {"LNW_USER", "0.0", T, DIT_DECIMAL, "0.0", "999.9", CK_EDIT, 0, 0, 0, N(n->LNW_USER)},
    {"LNW_DNTW", "0", T, DIT_RADIO, "0", "1", CK_RADIOGROUP, 0, 0, 0, N(n->LNW_DNTW)},
};

#undef N

// The nine constructions in picture order and the nineteen surfaces in texture order.
constexpr std::array<const char *, 9> kConstructions{"SE", "F1R1", "F2R1", "F3R1", "F4R1",
                                                     "F1R2", "F2R2", "F3R2", "F4R2"};
// Nineteen surfaces and nine constructions, each list used twice, give 2 x 9 + 2 x 19 = 56 picture
// rows, so the table ends at 520 + 56 = 576.
constexpr std::array<const char *, 19> kSurfaces{"SE", "SE_VS1", "SE_VS2", "F1", "F2", "F3", "F4",
                                                 "f1", "f2", "f3", "f4", "VSF1", "VSF2", "VSF3", "VSF4",
                                                 "VSf1", "VSf2", "VSf3", "VSf4"};

// Language keys of the family names that open every row description.
constexpr const char *kFamilyGeneral = "RS_Items_General";
constexpr const char *kFamilyRooms = "RS_Items_Rooms";
constexpr const char *kFamilySE = "RS_Items_SE";
constexpr const char *kFamilyFlank = "RS_Items_Flank";
constexpr const char *kFamilyResults = "RS_Items_Results";
constexpr const char *kFamilyPictures = "RS_Items_Pictures";

// Replaces the placeholders in one pass: "$F0" with prefix "SE_VS1_" gives "SE_VS1_F0", and
// "F#_CPL" with digit '3' gives "F3_CPL". With flankDigit 0 a "#" is copied unchanged. Inserted
// text is not scanned again, so a prefix containing a placeholder character would stay as it is.
std::string Expand(const char *pattern, const std::string &prefix, char flankDigit)
{
    std::string s;
    for (const char *p = pattern; *p; ++p) {
        if (*p == '$')
            s += prefix;
        else if (*p == '#' && flankDigit)
            s += flankDigit;
        else
            s += *p;
    }
    return s;
}

// Picks the rows whose texts TextSlots places first, so that they lie side by side in TRaumValues.
bool IsComparedText(int type)
{
    return type == DIT_DECIMAL || type == DIT_INTTEXT;
}

// Appends rows to a table it refers to but does not own; items and values must outlive it. A null
// values pointer affects the text binding only, as numeric fields are bound either way.
class Builder {
public:
    // Without values the rows are left unbound.
    Builder(TDataItems &items, TRaumValues *values) : Items(items), Values(values) {}

    // Stays in force for all rows added until the next call, so it has to come before the rows of
    // its family.
    void Family(const char *languageKey) { FamilyText = GetLngText(languageKey); }

    // Expands key and default for each template and appends in table order. The prefix and digit
    // are independent: flank tables use either or both.
    void Rows(std::span<const RowDef> rows, const Ctx &ctx, const std::string &prefix = "", char digit = 0)
    {
        for (const RowDef &r : rows)
            Add(Expand(r.Key, prefix, digit), r.LngDefault ? GetLngText(Expand(r.Default, prefix, digit))
                                                           : Expand(r.Default, prefix, digit),
                r, r.Num ? r.Num(ctx) : TItemNumber{});
    }

    // Adds rows whose keys are put together at run time and have no template. Add takes the key
    // and default as arguments, so those two fields of the RowDef stay empty.
    void Text(const std::string &key, const std::string &defaultText, const char *min = "?", const char *max = "?")
    {
        static const RowDef kText{"", "", T, DIT_TEXT, "?", "?", CK_EDIT};
        RowDef r = kText;
        r.Min = min;
        r.Max = max;
        Add(key, defaultText, r, {});
    }

private:
    void Add(const std::string &key, const std::string &defaultText, const RowDef &r, TItemNumber number)
    {
        // The size before appending is the index the new row will get. This holds only if the
        // table was empty at the start, which BuildRows ensures.
        const int row = static_cast<int>(Items.size());
        const TItemText text = Values ? Values->Storage(row, r.Type) : TItemText{};
        AddDataItem(Items, key.c_str(), nullptr, r.Type, 1, defaultText, r.Min, r.Max, text, number, r.Control,
                    r.Col, r.Row, 0, r.Flags);
        // Must follow AddDataItem, because it describes the row just appended. The description
        // reads as the family name, a colon and the key.
        SetItemDescription(Items.back(), FamilyText + ": " + key);
    }

    TDataItems &Items;
    TRaumValues *Values;
    std::string FamilyText;
};

// Adds rows 43 to 96: 8 head rows, 14 layer cells, 1 switch, 5 lining cells, 4 rows up to the
// second switch, 5 lining cells and 17 values, together 54.
void AddSeparatingElement(Builder &b, TNumericData_Raum &n)
{
    TRENNBAUTEIL_T &se = n.SE;
    const Ctx c{.n = &n, .se = &se};
    b.Family(kFamilySE);
    b.Rows(kSeHead, c);
    b.Rows(kLayers, Ctx{.layers = &se.Layers}, "SE");
    b.Rows(kSeVs1, c);
    // The lining prefix ends in an underscore because the kLining patterns have no separator after
    // "$", whereas the layer patterns bring their own.
    b.Rows(kLining, Ctx{.vs = &se.VS1}, "SE_VS1_");
    b.Rows(kSeImpactLining, c);
    b.Rows(kLining, Ctx{.vs = &se.VS2}, "SE_VS2_");
    b.Rows(kSeValues, c);
}

// Adds exactly 100 rows for one flank, an equality that RaumFlankRow depends on. The number must
// be 1 to 4, since it becomes a single digit character.
void AddFlank(Builder &b, FLANKE_T &f, int number)
{
    const char digit = static_cast<char>('0' + number);
    // The sides differ only in case: "F1" is the room 1 side of flank 1 and "f1" its room 2 side.
    // Key handling that ignores case would confuse them.
    const std::string F = std::string("F") + digit, s = std::string("f") + digit;
    const Ctx flank{.fl = &f};
    const Ctx sideF{.fl = &f, .side = &f.F}, sidef{.fl = &f, .side = &f.f};
    b.Rows(kFlankHead, flank, "", digit);
    b.Rows(std::span(kSideName), sideF, F, digit);
    b.Rows(kFlankColours, flank, "", digit);
    b.Rows(kSideLightweight, sideF, F, digit);
    b.Rows(kLayers, Ctx{.layers = &f.F.Layers}, F, digit);
    b.Rows(kSideLiningCheck, sideF, F, digit);
    b.Rows(kLining, Ctx{.vs = &f.F.VS}, F + "_VS_", digit);
    b.Rows(kSideName, sidef, s, digit);
    b.Rows(kIdentical, flank, "", digit);
    b.Rows(kSideLightweight, sidef, s, digit);
    b.Rows(kLayers, Ctx{.layers = &f.f.Layers}, s, digit);
    b.Rows(kSideLiningCheck, sidef, s, digit);
    b.Rows(kLining, Ctx{.vs = &f.f.VS}, s + "_VS_", digit);
    // From here on the two sides alternate in small groups instead of following as whole blocks,
    // so the offset between matching F and f rows is not constant: 2 for the area, 6 for the mass.
    b.Rows(kSideArea, sideF, F, digit);
    b.Rows(kSideArea, sidef, s, digit);
    b.Rows(kFlankLength, flank, "", digit);
    b.Rows(kSideMassF, sideF, F, digit);
    b.Rows(kSideRw, sideF, F, digit);
    b.Rows(kSideMassf, sidef, s, digit);
    b.Rows(kSideRw, sidef, s, digit);
    b.Rows(kFlankPaths, flank, "", digit);
}

// Adds rows 520 to 575 as four runs: images from 520, memos from 529, textures from 538 and zoom
// values from 557. Within a run the position follows the order of kConstructions or kSurfaces.
void AddPictures(Builder &b)
{
    b.Family(kFamilyPictures);
    for (const char *c : kConstructions)
        b.Text(std::string("IMAGE_") + c, "<no_image>");
    for (const char *c : kConstructions)
        b.Text(std::string("MEMO_") + c, "");
    for (const char *s : kSurfaces)
        b.Text(std::string(s) + "_TEX", "no_texture");
    // The zoom is stored as a text row like the texture name, but with limits of 100 and 5000
    // instead of the default "?".
    for (const char *s : kSurfaces)
        b.Text(std::string(s) + "_TEX_ZOOM", "1000", "100", "5000");
}

// Defaults that differ between the flanks: end walls 2.6 m x 3.0 m, ceiling and floor
// 4.0 m x 3.0 m for the default rooms; the lining of F2 starts as type 10.
struct FlankDefaults {
    // Applied to both sides of the flank, F and f.
    const char *Area;
    const char *Length;
};
constexpr std::array<FlankDefaults, 4> kFlankDefaults{{{"7.8", "2.6"}, {"12.0", "4.0"}, {"7.8", "2.6"}, {"12.0", "4.0"}}};
// Offsets counted by hand from the order in AddFlank. For the lining type: 5 head, 2 name, 4
// colour, 3 lightweight, 14 layer and 1 switch row make 29, and the type is the fifth lining cell,
// so 33. Any change to those tables has to be carried over here.
constexpr int kFlankRowAreaF = 61, kFlankRowAreaf = 63, kFlankRowL = 65, kFlankRowLiningTypF = 33;

// Overwrites defaults the shared templates cannot vary by flank. It addresses rows by position, so
// the flank blocks must already be in place; the area of F2, for example, is row 97 + 100 + 61 =
// 258.
void ApplyFlankDefaults(TDataItems &items)
{
    for (int n = 1; n <= 4; ++n) {
        const FlankDefaults &d = kFlankDefaults[static_cast<std::size_t>(n - 1)];
        SetItemDefault(items[static_cast<std::size_t>(RaumFlankRow(n, kFlankRowAreaF))], d.Area);
        SetItemDefault(items[static_cast<std::size_t>(RaumFlankRow(n, kFlankRowAreaf))], d.Area);
        SetItemDefault(items[static_cast<std::size_t>(RaumFlankRow(n, kFlankRowL))], d.Length);
    }
    // Touches the room 1 side of flank 2 only, row 230; the other linings keep type 0.
    SetItemDefault(items[static_cast<std::size_t>(RaumFlankRow(2, kFlankRowLiningTypF))], "10");
}

// The order of calls here defines the row numbers in the header. Numeric fields are bound to n,
// texts to values if it is not null.
void BuildRows(TDataItems &items, TRaumValues *values, TNumericData_Raum &n)
{
    items.clear();
    // One more than the item count leaves room for the end row.
    items.reserve(RaumItemCount + 1);
    Builder b(items, values);
    b.Family(kFamilyGeneral);
    b.Rows(kGeneral, Ctx{.n = &n});
    b.Family(kFamilyRooms);
    b.Rows(kRoom, Ctx{.room = &n.R1}, "R1");
    b.Rows(kRoom, Ctx{.room = &n.R2}, "R2");
    // The shift rows come under the rooms family, as no new family is set before them.
    b.Rows(kShift, Ctx{.n = &n});
    AddSeparatingElement(b, n);
    b.Family(kFamilyFlank);
    for (int i = 0; i < 4; ++i)
        AddFlank(b, n.Flank[static_cast<std::size_t>(i)], i + 1);
    b.Family(kFamilyResults);
    b.Rows(kResults, Ctx{.n = &n});
    AddPictures(b);
    ApplyFlankDefaults(items);
    CloseDataItems(items);
}

// Per row its place among the texts (compared ones first), or -1 for a row without text.
struct TTextSlots {
    // Indexed by row. 16 bits are ample for slots below 576.
    std::array<int16_t, RaumItemCount> Slot{};
    std::size_t Count = 0;
};

// Works out the layout once, on first use, and shares it among all TRaumValues. It depends on the
// row types alone, so the language active at that moment does not matter.
const TTextSlots &TextSlots()
{
    static const TTextSlots slots = [] {
        TTextSlots s;
        TDataItems rows;
        TNumericData_Raum numeric;
        // Values must be null here. Binding would call TRaumValues::Storage, which needs TextSlots
        // and would re-enter this static while it is still being initialised.
        BuildRows(rows, nullptr, numeric);
        s.Slot.fill(-1);
        // Two passes over the rows give the grouping. RotX, row 6, is the first decimal row and
        // gets slot 0, RotY slot 1; NAME, though row 0, is a plain text and gets the first slot
        // after all compared ones.
        for (bool compared : {true, false})
            for (std::size_t i = 0; i < RaumItemCount; ++i)
                if (ValueStorageOf(rows[i].Type) == TValueStorage::Text && IsComparedText(rows[i].Type) == compared)
                    s.Slot[i] = static_cast<int16_t>(s.Count++);
        return s;
    }();
    return slots;
}

} // namespace

// Ints and Flags have an entry for every row and are indexed directly, while Texts has just as
// many as there are text rows. Storage hands out pointers into these vectors, so resizing them
// later would leave bound rows dangling.
TRaumValues::TRaumValues() : Texts(TextSlots().Count), Ints(RaumItemCount), Flags(RaumItemCount) {}

std::size_t TRaumValues::TextSlot(int row)
{
    const int16_t slot = TextSlots().Slot[static_cast<std::size_t>(row)];
    // Fires when Text is asked for a row that keeps a switch or an integer, whose slot is -1 and
    // would turn into a huge index.
    SONITUS_ASSERT(slot >= 0);
    return static_cast<std::size_t>(slot);
}

// Returns the address of the one place where the row keeps its value. The type must be the one the
// row is built with, because TextSlot knows the layout from the templates and not from this
// argument.
TItemText TRaumValues::Storage(int row, int type)
{
    switch (ValueStorageOf(type)) {
    case TValueStorage::Flag: return &Flag(row);
    case TValueStorage::Int: return &Int(row);
    case TValueStorage::Text: break;
    }
    return &Text(row);
}

// Gives the same table as BuildRaumDataItemRows without repeating the expansion and language
// lookups for each element. The rows end up pointing into values and n, so both must outlive the
// table and stay where they are.
void BuildRaumDataItems(TDataItems &items, TRaumValues &values, TNumericData_Raum &n)
{
    // The rows are built once per language against one twin and copied for every
    // element: a project holds hundreds of these 576-row tables.
    static TNumericData_Raum prototypeNumeric;
    // The prototype rows have no text binding and their numbers point into prototypeNumeric, which
    // is static because the kept rows go on referring to it after this call.
    items = RowPrototype(&prototypeNumeric, [](TDataItems &rows) { BuildRows(rows, nullptr, prototypeNumeric); });
    // Covers the 576 real rows and leaves out the end row, which has no value to bind.
    for (std::size_t i = 0; i < RaumItemCount; ++i) {
        const int row = static_cast<int>(i);
        items[i].Text = values.Storage(row, items[i].Type);
        // Without this step every element's table would share the fields of prototypeNumeric.
        items[i].Number = RebaseNumber(items[i].Number, prototypeNumeric, n);
    }
}

// Binds directly to values and n while building, so no rebasing is needed; the language lookups
// run on every call.
void BuildRaumDataItemRows(TDataItems &items, TRaumValues &values, TNumericData_Raum &n)
{
    BuildRows(items, &values, n);
}
