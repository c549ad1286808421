/*
 * Defines the HTW element: its row table, the checks that need more than one row, the start of its
 * calculation and its reading from a project. The table kRows drives most of it, since each entry
 * gives key, description, type, default, limits and control, and often a TWIN field in
 * TNumericData_HTW. HTWRows builds the rows once, and each TData_HTW is constructed on them.
 * CheckData then judges the rows, RunCalculation works on the numeric data, and ReadElementHTW
 * creates an element and fills it from the project file.
 */
#include "SrcFX/HTW/II_HTW_Data.h"

#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/UElementBlocks.h"
#include "SrcBA/UProjectFile.h"
#include "SrcBA/MainGlobals.h"
#include "SrcFX/Shared/EditedRowElement.h"
#include "SrcFX/Shared/ElementItemsByKey.h"
#include "SrcFX/HTW/II_HTW_Form.h"
#include "SrcFX/Shared/InfoLines.h"
#include "SrcFX/Shared/LayerRows.h"
#include "calc/CalcHTW.h"
#include "platform/base/Assert.h"
#include "platform/base/TextUtil.h"

#include <span>

// Generates the template's members in this source file, where the element, its form and its
// numeric data are all included.
template class TEditedRowElement<TData_HTW, Tform_HTW, TNumericData_HTW>;

namespace {

// Passed to the base constructor as the name of the element's block. Like the keys in the table it
// belongs to the file format, so changing it would affect projects already saved.
constexpr const char *kBlock = "ELEMENT_HTW";
// Short form for the flags column of the table, not to be confused with the row HTWRow::C. It
// marks values such as MTR1, MFM, RW1 and K, which have a check row of their own (CHK_MTR1 and so
// on) just before them. RW_USER_EG and RW_USER_OG share CHK_RW_USER and combine the flag with
// DIF_EMPTY_ALLOWED. VHM also has a check row but goes without the flag and starts at 2.0.
constexpr int C = DIF_CALCULATED;
using L = TLayerRows<TNumericData_HTW>;

// The rows in file order; flag bit 0 lets C, Ctr and the own recommendation be empty.
// clang-format off
const TRowDef<TNumericData_HTW> kRows[] = {
    {"NAME", "HTW: Name", DIT_TEXT, LngDefault("HTW"), "?", "?", {CK_EDIT, "edit_Name"}},
    {"SELECT", "Sel.", DIT_INT, "0", "0", "12", CK_NONE, 0, 0, 0, TWIN(SELECT)},
    {"HTW_REM", "HTW: Remarks", DIT_MEMO, "", "?", "?", {CK_MEMO, "memo_Anm"}},
    {"IMG_PATH", "Image name/path", DIT_TEXT, "", "?", "?", {CK_EDIT, "edit_PlanPath"}},
    {"TYP_INSTAL", "HTW: Type situation", DIT_COMBO, "0", "-1", "3", {CK_COMBOBOX, "combo_Situation"}, 0, 0, 0, TWIN(TYP_INSTAL)},
    {"TYP_GROUND", "HTW: Type ground", DIT_COMBO, "0", "-1", "1", {CK_COMBOBOX, "combo_Ground"}, 0, 0, 0, TWIN(TYP_GROUND)},
    {"CHK_FUGUE", "HTW: Chk Fugue 50mm", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_Fuge50mm"}, 0, 0, 0, TWIN(CHK_FUGUE)},
    {"V1", "HTW: Volume 1", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_EDIT, "edit_Vu"}, 0, 0, 0, TWIN(V1)},
    {"S1", "HTW: Area 1", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_EDIT, "edit_Su"}, 0, 0, 0, TWIN(S1)},
    {"V2", "HTW: Volume 2", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_EDIT, "edit_Vo"}, 0, 0, 0, TWIN(V2)},
    {"S2", "HTW: Area 2", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_EDIT, "edit_So"}, 0, 0, 0, TWIN(S2)},
    L::Name("L1_NAME", "HTW1: Layer 1, Name", LngDefault("Layer 1"), "grid_Wall1", 1),
    L::D("L1_D", "HTW1: Layer 1, d", "0.0", "grid_Wall1", 1, TWIN(L1_D)),
    L::Rho("L1_R", "HTW1: Layer 1, r", "0.0", "grid_Wall1", 1, TWIN(L1_R)),
    L::Name("L2_NAME", "HTW1: Layer 2, Name", LngDefault("Layer 2"), "grid_Wall1", 2),
    L::D("L2_D", "HTW1: Layer 2, d", "0.0", "grid_Wall1", 2, TWIN(L2_D)),
    L::Rho("L2_R", "HTW1: Layer 2, r", "0.0", "grid_Wall1", 2, TWIN(L2_R)),
    L::Rdk("L2_RDK", "HTW1: Layer 2, RDK", "0.0", "grid_Wall1", 2, TWIN(L2_RDK)),
    L::Index("L2_WALLTYP", "HTW1: L2 Wall-Index", "6", "grid_Wall1", 4, 2, TWIN(L2_WALLTYP)),
    L::Index("L2_MORTARTYP", "HTW1: L2 Mortar-Index", "0", "grid_Wall1", 5, 2, TWIN(L2_MORTARTYP)),
    L::Index("L2_DTYP", "HTW1: L2 Thicknes-Index", "0", "grid_Wall1", 6, 2, TWIN(L2_DTYP)),
    L::Index("L2_RDKTYP", "HTW1: L2 RDK-Typ", "-1", "grid_Wall1", 7, 2, TWIN(L2_RDKTYP)),
    L::Name("L3_NAME", "HTW2: Layer 3, Name", LngDefault("Layer 3"), "grid_Wall2", 2),
    L::D("L3_D", "HTW2: Layer 3, d", "0.0", "grid_Wall2", 2, TWIN(L3_D)),
    L::Rho("L3_R", "HTW2: Layer 3, r", "0.0", "grid_Wall2", 2, TWIN(L3_R)),
    L::Rdk("L3_RDK", "HTW2: Layer 3, RDK", "0.0", "grid_Wall2", 2, TWIN(L3_RDK)),
    L::Index("L3_WALLTYP", "HTW2: L3 Wall-Index", "6", "grid_Wall2", 4, 2, TWIN(L3_WALLTYP)),
    L::Index("L3_MORTARTYP", "HTW2: L3 Mortar-Index", "0", "grid_Wall2", 5, 2, TWIN(L3_MORTARTYP)),
    L::Index("L3_DTYP", "HTW2: L3 Thicknes-Index", "0", "grid_Wall2", 6, 2, TWIN(L3_DTYP)),
    L::Index("L3_RDKTYP", "HTW2: L3 RDK-Typ", "-1", "grid_Wall2", 7, 2, TWIN(L3_RDKTYP)),
    L::Name("L4_NAME", "HTW2: Layer 4, Name", LngDefault("Layer 4"), "grid_Wall2", 1),
    L::D("L4_D", "HTW2: Layer 4, d", "0.0", "grid_Wall2", 1, TWIN(L4_D)),
    L::Rho("L4_R", "HTW2: Layer 4, r", "0.0", "grid_Wall2", 1, TWIN(L4_R)),
    {"CHK_IDENT_SE", "HTW: Chk Ident SE", DIT_CHECK, "1", "0", "1", {CK_CHECKBOX, "chk_IdenticalWall"}, 0, 0, 0, TWIN(CHK_IDENT_SE)},
    {"CHK_IDENT_FLANK", "HTW: Chk Ident Flank", DIT_CHECK, "1", "0", "1", {CK_CHECKBOX, "chk_IdenticalFlank"}, 0, 0, 0, TWIN(CHK_IDENT_FLANK)},
    {"F1H1_NAME", "HTW: H1_Flank 1: Name", DIT_TEXT, LngDefault("HTW Flank 1"), "?", "?", {CK_GRIDCELL, "grid_Flanks_H1"}, 0, 1, 0},
    {"F1H1_M", "HTW: H1_Flank 1: m'", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_GRIDCELL, "grid_Flanks_H1"}, 1, 1, 0, TWIN(F1H1_M)},
    {"F2H1_NAME", "HTW: H1_Flank 2: Name", DIT_TEXT, LngDefault("HTW Flank 2"), "?", "?", {CK_GRIDCELL, "grid_Flanks_H1"}, 0, 2, 0},
    {"F2H1_M", "HTW: H1_Flank 2: m'", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_GRIDCELL, "grid_Flanks_H1"}, 1, 2, 0, TWIN(F2H1_M)},
    {"F3H1_NAME", "HTW: H1_Flank 3: Name", DIT_TEXT, LngDefault("HTW Flank 3"), "?", "?", {CK_GRIDCELL, "grid_Flanks_H1"}, 0, 3, 0},
    {"F3H1_M", "HTW: H1_Flank 3: m'", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_GRIDCELL, "grid_Flanks_H1"}, 1, 3, 0, TWIN(F3H1_M)},
    {"F4H1_NAME", "HTW: H1_Flank 4: Name", DIT_TEXT, LngDefault("HTW Flank 4"), "?", "?", {CK_GRIDCELL, "grid_Flanks_H1"}, 0, 4, 0},
    {"F4H1_M", "HTW: H1_Flank 4: m'", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_GRIDCELL, "grid_Flanks_H1"}, 1, 4, 0, TWIN(F4H1_M)},
    {"F5H1_NAME", "HTW: H1_Flank 5: Name", DIT_TEXT, LngDefault("HTW Flank 5"), "?", "?", {CK_GRIDCELL, "grid_Flanks_H1"}, 0, 5, 0},
    {"F5H1_M", "HTW: H1_Flank 5: m'", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_GRIDCELL, "grid_Flanks_H1"}, 1, 5, 0, TWIN(F5H1_M)},
    {"F1H2_NAME", "HTW: H2_Flank 1: Name", DIT_TEXT, LngDefault("HTW Flank 1"), "?", "?", {CK_GRIDCELL, "grid_Flanks_H2"}, 0, 1, 0},
    {"F1H2_M", "HTW: H2_Flank 1: m'", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_GRIDCELL, "grid_Flanks_H2"}, 1, 1, 0, TWIN(F1H2_M)},
    {"F2H2_NAME", "HTW: H2_Flank 2: Name", DIT_TEXT, LngDefault("HTW Flank 2"), "?", "?", {CK_GRIDCELL, "grid_Flanks_H2"}, 0, 2, 0},
    {"F2H2_M", "HTW: H2_Flank 2: m'", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_GRIDCELL, "grid_Flanks_H2"}, 1, 2, 0, TWIN(F2H2_M)},
    {"F3H2_NAME", "HTW: H2_Flank 3: Name", DIT_TEXT, LngDefault("HTW Flank 3"), "?", "?", {CK_GRIDCELL, "grid_Flanks_H2"}, 0, 3, 0},
    {"F3H2_M", "HTW: H2_Flank 3: m'", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_GRIDCELL, "grid_Flanks_H2"}, 1, 3, 0, TWIN(F3H2_M)},
    {"F4H2_NAME", "HTW: H2_Flank 4: Name", DIT_TEXT, LngDefault("HTW Flank 4"), "?", "?", {CK_GRIDCELL, "grid_Flanks_H2"}, 0, 4, 0},
    {"F4H2_M", "HTW: H2_Flank 4: m'", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_GRIDCELL, "grid_Flanks_H2"}, 1, 4, 0, TWIN(F4H2_M)},
    {"F5H2_NAME", "HTW: H2_Flank 5: Name", DIT_TEXT, LngDefault("HTW Flank 5"), "?", "?", {CK_GRIDCELL, "grid_Flanks_H2"}, 0, 5, 0},
    {"F5H2_M", "HTW: H2_Flank 5: m'", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_GRIDCELL, "grid_Flanks_H2"}, 1, 5, 0, TWIN(F5H2_M)},
    {"RESULT_RwC", "HTW: R'w, C, Ctr", DIT_RADIO, "0", "0", "2", {CK_RADIOGROUP, "rg_calcRwCCtr"}, 0, 0, 0, TWIN(RESULT_RwC)},
    {"CHK_MTR1", "HTW: chk mTr1", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_mTr1"}, 0, 0, 0, TWIN(CHK_MTR1)},
    {"MTR1", "HTW: mTR1", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_EDIT, "edit_mTr1"}, 0, 0, C, TWIN(MTR1)},
    {"CHK_MTR2", "HTW: chk mTr2", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_mTr2"}, 0, 0, 0, TWIN(CHK_MTR2)},
    {"MTR2", "HTW: mTR2", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_EDIT, "edit_mTr2"}, 0, 0, C, TWIN(MTR2)},
    {"CHK_MFM", "HTW: chk mfm", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_mfm"}, 0, 0, 0, TWIN(CHK_MFM)},
    {"MFM", "HTW: mfm", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_EDIT, "edit_mfm"}, 0, 0, C, TWIN(MFM)},
    {"CHK_RW1", "HTW: chk Rw1", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_Rw1"}, 0, 0, 0, TWIN(CHK_RW1)},
    {"RW1", "HTW: Rw1", DIT_DECIMAL, "0.0", "0.0", "999.9", {CK_EDIT, "edit_Rw1"}, 0, 0, C, TWIN(RW1)},
    {"C", "HTW: C", DIT_DECIMAL, "-2.0", "-999.9", " 999.9", {CK_EDIT, "edit_C"}, 0, 0, 1, TWIN(C)},
    {"Ctr", "HTW: Ctr", DIT_DECIMAL, "-8.0", "-999.9", " 999.9", {CK_EDIT, "edit_Ctr"}, 0, 0, 1, TWIN(Ctr)},
    {"CHK_VHM", "HTW: chk VHM", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_VHM"}, 0, 0, 0, TWIN(CHK_VHM)},
    {"VHM", "HTW: VHM", DIT_DECIMAL, "2.0", "0.0", "999.9", {CK_EDIT, "edit_VHM"}, 0, 0, 0, TWIN(VHM)},
    {"CHK_DRWTREG", "HTW: chk_dRwTr_EG", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_dRwTr_u"}, 0, 0, 0, TWIN(CHK_DRWTREG)},
    {"DRWTREG", "HTW: dRwTr_EG", DIT_DECIMAL, "0.0", "0.0", "999.9", {CK_EDIT, "edit_dRwTr_u"}, 0, 0, C, TWIN(DRWTREG)},
    {"CHK_DRWTROG", "HTW: chk_dRwTr_OG", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_dRwTr_o"}, 0, 0, 0, TWIN(CHK_DRWTROG)},
    {"DRWTROG", "HTW: dRwTr_OG", DIT_DECIMAL, "0.0", "0.0", "999.9", {CK_EDIT, "edit_dRwTr_o"}, 0, 0, C, TWIN(DRWTROG)},
    {"CHK_K", "HTW: chk_K", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_K"}, 0, 0, 0, TWIN(CHK_K)},
    {"K", "HTW: K", DIT_DECIMAL, "0.0", "0.0", "999.9", {CK_EDIT, "edit_K"}, 0, 0, C, TWIN(K)},
    {"CHK_DIN", "HTW: chk DIN", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_Evaluation"}, 0, 0, 0, TWIN(CHK_DIN)},
    {"CHK_RW_USER", "Results: Chk USER", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_Evaluation_User"}, 0, 0, 0, TWIN(CHK_RW_USER), 0},
    {"EVAL_USER", "Results: USER", DIT_TEXT, LngDefault("Res_Evaluation_User"), "?", "?", {CK_EDIT, "edit_Evaluation_User"}},
    {"RW_USER_EG", "ValueResult: USER-EG", DIT_DECIMAL, "0", "0", "999.9", {CK_EDIT, "edit_Res_Rw_User_u"}, 0, 0, DIF_EMPTY_ALLOWED | C, TWIN(RW_USER_EG)},
    {"RW_USER_OG", "ValueResult: USER-OG", DIT_DECIMAL, "0", "0", "999.9", {CK_EDIT, "edit_Res_Rw_User_o"}, 0, 0, DIF_EMPTY_ALLOWED | C, TWIN(RW_USER_OG)},
    {"RW_DNTW", "Results R'w, Dn,TW", DIT_RADIO, "0", "0", "1", {CK_RADIOGROUP, "rg_Rw_DnTw"}, 0, 0, 0, TWIN(RW_DNTW)},
    {"MEMO_RESULT", "Memo Results", DIT_TEXT, " ", "?", "?", CK_EDIT},
};
// clang-format on

bool IsEmptyText(const std::string &text) { return Trim(text).empty(); }

// An empty C or Ctr is allowed by the table but cannot serve the rating that adds it.
void CheckSpectrumTerm(const TData_HTW &e, std::vector<std::string> &messages, bool &valid)
{
    // The rating mode decides which term matters: 1 needs C, 2 needs Ctr, and 0 needs neither.
    // With mode 2 an empty Ctr is refused, while an empty C passes.
    const int mode = e.Int(HTWRow::RESULT_RwC);
    const int row = mode == 1 ? HTWRow::C : mode == 2 ? HTWRow::Ctr : -1;
    // Blanks count as empty here, because IsEmptyText trims the text first. The row -1 has to be
    // ruled out before it is used as an index.
    if (row < 0 || !IsEmptyText(e.Text(row)))
        return;
    // DataItems is indexed with the HTWRow constants, so these must name the same positions that
    // the table builds. A row inserted in kRows without its constant would make the message
    // describe another row.
    messages.push_back(e.DataItems[static_cast<std::size_t>(row)].Description() + LabelColon() +
                       GetLngText("HTW_EmptySpectrumTerm"));
    // The flag is only ever lowered here, so a failure found by an earlier check stands.
    valid = false;
}

// Only the combinations the surcharge table lists can be calculated.
void CheckSituation(const TData_HTW &e, std::vector<std::string> &messages, bool &valid)
{
    // The surcharges themselves are not needed for the check. Only the return value counts, which
    // tells whether the combination exists.
    long double upper = 0, lower = 0;
    // The ground comes first and the situation second, the reverse of their order in the table.
    // Both rows allow -1 as their lower limit, so the range check alone does not rule that value
    // out and this lookup has to decide.
    if (HTWSurcharges(e.Int(HTWRow::TYP_GROUND), e.Int(HTWRow::TYP_INSTAL), upper, lower))
        return;
    // The message carries the description of the situation row, even though the ground type has a
    // share in the combination.
    messages.push_back(e.DataItems[HTWRow::TYP_INSTAL].Description() + LabelColon() +
                       GetLngText("HTW_SituationNotAvailable"));
    valid = false;
}

void BuildHTWRows(TRowTableBuilder &b, TNumericData_HTW &n)
{
    // The numeric object goes along with the table because the TWIN entries name its fields. Text
    // rows such as NAME, HTW_REM and the layer names have no TWIN, so their content exists only as
    // text. In the second wall the layers are mirrored: L4 sits in row 1 of grid_Wall2 and L3 in
    // row 2, whereas L1 and L2 take rows 1 and 2 of grid_Wall1. In the flank grids column 0 holds
    // the name and column 1 the mass, so F3H2_M is column 1, row 3 of grid_Flanks_H2.
    b.Rows(kRows, &n);
    // Comes after the last row, as it ends the table.
    b.Close();
}

} // namespace

TKindRows<TNumericData_HTW> &HTWRows()
{
    // Built on the first call and kept until the program ends, so every caller gets a reference to
    // the same object. A local static also avoids depending on the order in which globals of
    // different source files are initialised.
    static TKindRows<TNumericData_HTW> rows(BuildHTWRows);
    return rows;
}

TData_HTW::TData_HTW(std::string objectName) : TEditedRowElement(HTWRows(), kBlock, std::move(objectName))
{
    // An inherited member cannot stand in the initialiser list, so it is set once the base has
    // been constructed.
    HasDialog = 1;
}

void TData_HTW::CheckData(bool &valid, std::vector<std::string> &messages)
{
    // The checks of the single rows come first and the two cross-row checks follow regardless of
    // the outcome, so the user sees all complaints at once. Note the argument order: CheckRows
    // takes the flag first, the helpers take it last.
    CheckRows(valid, messages);
    CheckSituation(*this, messages, valid);
    CheckSpectrumTerm(*this, messages, valid);
}

std::string TData_HTW::CheckCaption() { return GetLngText("Separation_Wall") + LabelColon() + GetName(); }

// Only the numeric data and the settings are passed on; the calculation does not get the row
// texts. Values must therefore have reached NumData before this call.
void TData_HTW::RunCalculation(const TCalcSettings &settings) { CalcHTW(NumData, settings); }

TElementPtr ReadElementHTW(TProjectNode *node)
{
    // Held by a unique_ptr from the start, so the element is released if reading throws.
    auto element = std::make_unique<TData_HTW>("DataObj for HTW Node");
    // Not mentioned again, but it lives until the function returns and so spans both the reading
    // and the access through Int below. Removing it as unused would end that hold.
    const auto rows = element->RowsInUse();
    // Has to come before the calculation type is set, or the value from the file would overwrite
    // it. A DefaultCalcType from 0 to 2, the range of the RESULT_RwC row, replaces the value just
    // read; with anything else, such as -1, the read value stays.
    ReadElementItemsByKey(*element, element->DataItems, TReadRecovery::DefaultOnFault);
    // The calculation type chosen for a new element.
    if (DefaultCalcType >= 0 && DefaultCalcType <= 2)
        element->Int(HTWRow::RESULT_RwC) = DefaultCalcType;
    // The element only stores the pointer to its node; ownership of the element itself passes to
    // the caller with the return value.
    element->ElementNode = node;
    return element;
}
