#include "SrcFX/LW/LW_Data.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/UElementBlocks.h"
#include "SrcBA/UProjectFile.h"
#include "SrcBA/MainGlobals.h"
#include "SrcFX/Shared/EditedRowElement.h"
#include "SrcFX/Shared/ElementItemsByKey.h"
#include "SrcFX/Shared/InfoLines.h"
#include "SrcFX/LW/LW_Form.h"
#include "calc/CalcLW.h"
#include "platform/base/Assert.h"

#include <span>

template class TEditedRowElement<TData_LW, Tform_LW, TNumericData_LW>;

namespace {

constexpr const char *kBlock = "ELEMENT_LW";

// The rows in file order; layer 2 of each wall is the masonry layer with its codes.
// clang-format off
const TRowDef<TNumericData_LW> kRows[] = {
    {"NAME", "LW: Name", DIT_TEXT, LngDefault("LW_ComponentName"), "?", "?", {CK_EDIT, "edit_Name"}},
    {"SELECT", "LW: Sel.", DIT_INT, "0", "0", "12", CK_NONE, 0, 0, 0, TWIN(SELECT)},
    {"COMP_TYPE", "Component-Type", DIT_RADIO, "0", "0", "5", {CK_RADIOGROUP, "rb_ComponentType"}, 0, 0, 0, TWIN(COMP_TYPE)},
    {"REM", "LW: Remarks", DIT_MEMO, "", "?", "?", {CK_MEMO, "memo_Anm"}},
    {"IMG_PATH", "LW: Image name/path", DIT_TEXT, "", "?", "?", {CK_EDIT, "edit_PlanPath"}},
    {"Lift_Situation", "Lift-Situation", DIT_RADIO, "0", "0", "2", {CK_RADIOGROUP, "rg_LiftSituation"}, 0, 0, 0, TWIN(Lift_Situation)},
    {"CHK_noProtection", "Chk noProtection", DIT_CHECK, "0", "0", "1", {CK_CHECKBOX, "chk_noProtectionRooms"}, 0, 0, 0, TWIN(CHK_noProtection)},
    {"chk_GraficON", "Grafic: ON/OFF", DIT_CHECK, "1", "0", "1", {CK_CHECKBOX, "chk_GrafikOnOff"}, 0, 0, 0, TWIN(chk_GraficON)},
    {"SW1_L1_NAME", "SW1: Layer 1, Name", DIT_TEXT, LngDefault("Layer 1"), "?", "?", {CK_GRIDCELL, "grid_SW1"}, 0, 1, 0},
    {"SW1_L1_D", "SW1: Layer 1, d", DIT_DECIMAL, "0.0", "0.0", "1.0", {CK_GRIDCELL, "grid_SW1"}, 1, 1, 0, TWIN(SW1_L1_D)},
    {"SW1_L1_R", "SLW1: Layer 1, r", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_GRIDCELL, "grid_SW1"}, 2, 1, 0, TWIN(SW1_L1_R)},
    {"SW1_L2_NAME", "SW1: Layer 2, Name", DIT_TEXT, LngDefault("Wall_Maker"), "?", "?", {CK_GRIDCELL, "grid_SW1"}, 0, 2, 0},
    {"SW1_L2_D", "SLW1: Layer 2, d", DIT_DECIMAL, "0.3", "0.0", "1.0", {CK_GRIDCELL, "grid_SW1"}, 1, 2, 0, TWIN(SW1_L2_D)},
    {"SW1_L2_R", "SLW1: Layer 2, r", DIT_DECIMAL, "1720", "0.0", "9999.9", {CK_GRIDCELL, "grid_SW1"}, 2, 2, 0, TWIN(SW1_L2_R)},
    {"SW1_L2_RDK", "SLW1: Layer 2, RDK", DIT_DECIMAL, "1.8", "0.0", "10.0", {CK_GRIDCELL, "grid_SW1"}, 3, 2, 0, TWIN(SW1_L2_RDK)},
    {"SW1_L2_WALLTYP", "SW1: L2 Wall-Index", DIT_INTTEXT, "0", "-1", "50", {CK_GRIDCELL, "grid_SW1"}, 4, 2, 0, TWIN(SW1_L2_WALLTYP)},
    {"SW1_L2_MORTARTYP", "SW1: L2 Mortar-Index", DIT_INTTEXT, "0", "-1", "50", {CK_GRIDCELL, "grid_SW1"}, 5, 2, 0,
     TWIN(SW1_L2_MORTARTYP)},
    {"SW1_L2_DTYP", "SW1: L2 Thicknes-Index", DIT_INTTEXT, "11", "-1", "50", {CK_GRIDCELL, "grid_SW1"}, 6, 2, 0, TWIN(SW1_L2_DTYP)},
    {"SW1_L2_RDKTYP", "SW1: L2 RDK-Typ", DIT_INTTEXT, "14", "-1", "50", {CK_GRIDCELL, "grid_SW1"}, 7, 2, 0, TWIN(SW1_L2_RDKTYP)},
    {"SW1_L3_NAME", "SW1: Layer 3, Name", DIT_TEXT, LngDefault("Layer 3"), "?", "?", {CK_GRIDCELL, "grid_SW1"}, 0, 3, 0},
    {"SW1_L3_D", "SW1: Layer 3, d", DIT_DECIMAL, "0.0", "0.0", "1.0", {CK_GRIDCELL, "grid_SW1"}, 1, 3, 0, TWIN(SW1_L3_D)},
    {"SW1_L3_R", "SW1: Layer 3, rho", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_GRIDCELL, "grid_SW1"}, 2, 3, 0, TWIN(SW1_L3_R)},
    {"TRW_L1_NAME", "TRW: Layer 1, Name", DIT_TEXT, LngDefault("Layer 1"), "?", "?", {CK_GRIDCELL, "grid_TRW"}, 0, 1, 0},
    {"TRW_L1_D", "TRW: Layer 1, d", DIT_DECIMAL, "0.0", "0.0", "1.0", {CK_GRIDCELL, "grid_TRW"}, 1, 1, 0, TWIN(TRW_L1_D)},
    {"TRW_L1_R", "TRW: Layer 1, r", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_GRIDCELL, "grid_TRW"}, 2, 1, 0, TWIN(TRW_L1_R)},
    {"TRW_L2_NAME", "TRW: Layer 2, Name", DIT_TEXT, LngDefault("Wall_Maker"), "?", "?", {CK_GRIDCELL, "grid_TRW"}, 0, 2, 0},
    {"TRW_L2_D", "TRW: Layer 2, d", DIT_DECIMAL, "0.24", "0.0", "1.0", {CK_GRIDCELL, "grid_TRW"}, 1, 2, 0, TWIN(TRW_L2_D)},
    {"TRW_L2_R", "TRW: Layer 2, r", DIT_DECIMAL, "1720", "0.0", "9999.9", {CK_GRIDCELL, "grid_TRW"}, 2, 2, 0, TWIN(TRW_L2_R)},
    {"TRW_L2_RDK", "TRW: Layer 2, RDK", DIT_DECIMAL, "1.8", "0.0", "10.0", {CK_GRIDCELL, "grid_TRW"}, 3, 2, 0, TWIN(TRW_L2_RDK)},
    {"TRW_L2_WALLTYP", "TRW: L2 Wall-Index", DIT_INTTEXT, "0", "-1", "50", {CK_GRIDCELL, "grid_TRW"}, 4, 2, 0, TWIN(TRW_L2_WALLTYP)},
    {"TRW_L2_MORTARTYP", "TRW: L2 Mortar-Index", DIT_INTTEXT, "0", "-1", "50", {CK_GRIDCELL, "grid_TRW"}, 5, 2, 0,
     TWIN(TRW_L2_MORTARTYP)},
    {"TRW_L2_DTYP", "TRW: L2 Thicknes-Index", DIT_INTTEXT, "9", "-1", "50", {CK_GRIDCELL, "grid_TRW"}, 6, 2, 0, TWIN(TRW_L2_DTYP)},
    {"TRW_L2_RDKTYP", "TRW: L2 RDK-Typ", DIT_INTTEXT, "14", "-1", "50", {CK_GRIDCELL, "grid_TRW"}, 7, 2, 0, TWIN(TRW_L2_RDKTYP)},
    {"TRW_L3_NAME", "TRW: Layer 3, Name", DIT_TEXT, LngDefault("Layer 3"), "?", "?", {CK_GRIDCELL, "grid_TRW"}, 0, 3, 0},
    {"TRW_L3_D", "TRW: Layer 3, d", DIT_DECIMAL, "0.0", "0.0", "1.0", {CK_GRIDCELL, "grid_TRW"}, 1, 3, 0, TWIN(TRW_L3_D)},
    {"TRW_L3_R", "TRW: Layer 3, rho", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_GRIDCELL, "grid_TRW"}, 2, 3, 0, TWIN(TRW_L3_R)},
    {"SW2_L1_NAME", "SW2: Layer 1, Name", DIT_TEXT, LngDefault("Layer 1"), "?", "?", {CK_GRIDCELL, "grid_SW2"}, 0, 1, 0},
    {"SW2_L1_D", "SW2: Layer 1, d", DIT_DECIMAL, "0.0", "0.0", "1.0", {CK_GRIDCELL, "grid_SW2"}, 1, 1, 0, TWIN(SW2_L1_D)},
    {"SW2_L1_R", "SW2: Layer 1, r", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_GRIDCELL, "grid_SW2"}, 2, 1, 0, TWIN(SW2_L1_R)},
    {"SW2_L2_NAME", "SW2: Layer 2, Name", DIT_TEXT, LngDefault("Wall_Maker"), "?", "?", {CK_GRIDCELL, "grid_SW2"}, 0, 2, 0},
    {"SW2_L2_D", "SW2: Layer 2, d", DIT_DECIMAL, "0.20", "0.0", "1.0", {CK_GRIDCELL, "grid_SW2"}, 1, 2, 0, TWIN(SW2_L2_D)},
    {"SW2_L2_R", "SW2: Layer 2, r", DIT_DECIMAL, "1900", "0.0", "9999.9", {CK_GRIDCELL, "grid_SW2"}, 2, 2, 0, TWIN(SW2_L2_R)},
    {"SW2_L2_RDK", "SW2: Layer 2, RDK", DIT_DECIMAL, "2.0", "0.0", "10.0", {CK_GRIDCELL, "grid_SW2"}, 3, 2, 0, TWIN(SW2_L2_RDK)},
    {"SW2_L2_WALLTYP", "SW2: L2 Wall-Index", DIT_INTTEXT, "0", "-1", "50", {CK_GRIDCELL, "grid_SW2"}, 4, 2, 0, TWIN(SW2_L2_WALLTYP)},
    {"SW2_L2_MORTARTYP", "SW2: L2 Mortar-Index", DIT_INTTEXT, "0", "-1", "50", {CK_GRIDCELL, "grid_SW2"}, 5, 2, 0,
     TWIN(SW2_L2_MORTARTYP)},
    {"SW2_L2_DTYP", "SW2: L2 Thicknes-Index", DIT_INTTEXT, "7", "-1", "50", {CK_GRIDCELL, "grid_SW2"}, 6, 2, 0, TWIN(SW2_L2_DTYP)},
    {"SW2_L2_RDKTYP", "SW2: L2 RDK-Typ", DIT_INTTEXT, "15", "-1", "50", {CK_GRIDCELL, "grid_SW2"}, 7, 2, 0, TWIN(SW2_L2_RDKTYP)},
    {"SW2_L3_NAME", "SW2: Layer 3, Name", DIT_TEXT, LngDefault("Layer 3"), "?", "?", {CK_GRIDCELL, "grid_SW2"}, 0, 3, 0},
    {"SW2_L3_D", "SW2: Layer 3, d", DIT_DECIMAL, "0.0", "0.0", "1.0", {CK_GRIDCELL, "grid_SW2"}, 1, 3, 0, TWIN(SW2_L3_D)},
    {"SW2_L3_R", "SW2: Layer 3, rho", DIT_DECIMAL, "0.0", "0.0", "9999.9", {CK_GRIDCELL, "grid_SW2"}, 2, 3, 0, TWIN(SW2_L3_R)},
};
// clang-format on

void BuildLWRows(TRowTableBuilder &b, TNumericData_LW &n)
{
    b.Rows(kRows, &n);
    b.Close();
}

} // namespace

TKindRows<TNumericData_LW> &LWRows()
{
    static TKindRows<TNumericData_LW> rows(BuildLWRows);
    return rows;
}

TData_LW::TData_LW(std::string objectName) : TEditedRowElement(LWRows(), kBlock, std::move(objectName))
{
    HasDialog = 1;
    Flag(LWRow::chk_GraficON) = true;
}

void TData_LW::CheckData(bool &valid, std::vector<std::string> &messages) { CheckRows(valid, messages); }

void TData_LW::ReadFromList(const std::string &) { SONITUS_ASSERT(!"TData_LW::ReadFromList"); }

std::string TData_LW::CheckCaption() { return GetLngText("LW_ComponentName") + ": " + GetName(); }

void TData_LW::RunCalculation(const TCalcSettings &settings) { CalcLW(NumData, settings); }

TElementPtr ReadElementLW(TProjectNode *node)
{
    auto element = std::make_unique<TData_LW>("DataObj for LW Node");
    ReadElementItemsByKey(*element, element->DataItems, TReadRecovery::DefaultOnFault);
    element->ElementNode = node;
    return element;
}
