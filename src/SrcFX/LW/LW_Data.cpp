/*
 * Describes the lift-shaft-wall element as data: one table of rows gives each item its file key,
 * caption, defaults and control, and TWIN ties the numeric rows to a field of TNumericData_LW.
 * LWRows builds that table once and the elements share it. A project node is read by
 * ReadElementLW, which creates a TData_LW, fills its items by key and links it to the node.
 * Checking then works on the rows, while the calculation works on NumData, where the form also
 * looks for the results.
 */
#include "SrcFX/LW/LW_Data.h"

#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/UElementBlocks.h"
#include "SrcBA/UProjectFile.h"
#include "SrcBA/MainGlobals.h"
#include "SrcFX/Shared/EditedRowElement.h"
#include "SrcFX/Shared/ElementItemsByKey.h"
#include "SrcFX/Shared/InfoLines.h"
#include "SrcFX/Shared/LayerRows.h"
#include "SrcFX/LW/LW_Form.h"
#include "calc/CalcLW.h"
#include "platform/base/Assert.h"

#include <span>

// Instantiated here because the header only forward-declares Tform_LW; this source includes both
// the form and the data class, so the template's members can be compiled against complete types.
template class TEditedRowElement<TData_LW, Tform_LW, TNumericData_LW>;

namespace {

// The folder record in LW_Folder.cpp registers the element node under the same text, so the two
// have to change together.
constexpr const char *kBlock = "ELEMENT_LW";
using L = TLayerRows<TNumericData_LW>;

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
    L::Name("SW1_L1_NAME", "SW1: Layer 1, Name", LngDefault("Layer 1"), "grid_SW1", 1),
    L::D("SW1_L1_D", "SW1: Layer 1, d", "0.0", "grid_SW1", 1, TWIN(SW1_L1_D)),
    L::Rho("SW1_L1_R", "SLW1: Layer 1, r", "0.0", "grid_SW1", 1, TWIN(SW1_L1_R)),
    L::Name("SW1_L2_NAME", "SW1: Layer 2, Name", LngDefault("Wall_Maker"), "grid_SW1", 2),
    L::D("SW1_L2_D", "SLW1: Layer 2, d", "0.3", "grid_SW1", 2, TWIN(SW1_L2_D)),
    L::Rho("SW1_L2_R", "SLW1: Layer 2, r", "1720", "grid_SW1", 2, TWIN(SW1_L2_R)),
    L::Rdk("SW1_L2_RDK", "SLW1: Layer 2, RDK", "1.8", "grid_SW1", 2, TWIN(SW1_L2_RDK)),
    L::Index("SW1_L2_WALLTYP", "SW1: L2 Wall-Index", "0", "grid_SW1", 4, 2, TWIN(SW1_L2_WALLTYP)),
    L::Index("SW1_L2_MORTARTYP", "SW1: L2 Mortar-Index", "0", "grid_SW1", 5, 2, TWIN(SW1_L2_MORTARTYP)),
    L::Index("SW1_L2_DTYP", "SW1: L2 Thicknes-Index", "11", "grid_SW1", 6, 2, TWIN(SW1_L2_DTYP)),
    L::Index("SW1_L2_RDKTYP", "SW1: L2 RDK-Typ", "14", "grid_SW1", 7, 2, TWIN(SW1_L2_RDKTYP)),
    L::Name("SW1_L3_NAME", "SW1: Layer 3, Name", LngDefault("Layer 3"), "grid_SW1", 3),
    L::D("SW1_L3_D", "SW1: Layer 3, d", "0.0", "grid_SW1", 3, TWIN(SW1_L3_D)),
    L::Rho("SW1_L3_R", "SW1: Layer 3, rho", "0.0", "grid_SW1", 3, TWIN(SW1_L3_R)),
    L::Name("TRW_L1_NAME", "TRW: Layer 1, Name", LngDefault("Layer 1"), "grid_TRW", 1),
    L::D("TRW_L1_D", "TRW: Layer 1, d", "0.0", "grid_TRW", 1, TWIN(TRW_L1_D)),
    L::Rho("TRW_L1_R", "TRW: Layer 1, r", "0.0", "grid_TRW", 1, TWIN(TRW_L1_R)),
    L::Name("TRW_L2_NAME", "TRW: Layer 2, Name", LngDefault("Wall_Maker"), "grid_TRW", 2),
    L::D("TRW_L2_D", "TRW: Layer 2, d", "0.24", "grid_TRW", 2, TWIN(TRW_L2_D)),
    L::Rho("TRW_L2_R", "TRW: Layer 2, r", "1720", "grid_TRW", 2, TWIN(TRW_L2_R)),
    L::Rdk("TRW_L2_RDK", "TRW: Layer 2, RDK", "1.8", "grid_TRW", 2, TWIN(TRW_L2_RDK)),
    L::Index("TRW_L2_WALLTYP", "TRW: L2 Wall-Index", "0", "grid_TRW", 4, 2, TWIN(TRW_L2_WALLTYP)),
    L::Index("TRW_L2_MORTARTYP", "TRW: L2 Mortar-Index", "0", "grid_TRW", 5, 2, TWIN(TRW_L2_MORTARTYP)),
    L::Index("TRW_L2_DTYP", "TRW: L2 Thicknes-Index", "9", "grid_TRW", 6, 2, TWIN(TRW_L2_DTYP)),
    L::Index("TRW_L2_RDKTYP", "TRW: L2 RDK-Typ", "14", "grid_TRW", 7, 2, TWIN(TRW_L2_RDKTYP)),
    L::Name("TRW_L3_NAME", "TRW: Layer 3, Name", LngDefault("Layer 3"), "grid_TRW", 3),
    L::D("TRW_L3_D", "TRW: Layer 3, d", "0.0", "grid_TRW", 3, TWIN(TRW_L3_D)),
    L::Rho("TRW_L3_R", "TRW: Layer 3, rho", "0.0", "grid_TRW", 3, TWIN(TRW_L3_R)),
    L::Name("SW2_L1_NAME", "SW2: Layer 1, Name", LngDefault("Layer 1"), "grid_SW2", 1),
    L::D("SW2_L1_D", "SW2: Layer 1, d", "0.0", "grid_SW2", 1, TWIN(SW2_L1_D)),
    L::Rho("SW2_L1_R", "SW2: Layer 1, r", "0.0", "grid_SW2", 1, TWIN(SW2_L1_R)),
    L::Name("SW2_L2_NAME", "SW2: Layer 2, Name", LngDefault("Wall_Maker"), "grid_SW2", 2),
    L::D("SW2_L2_D", "SW2: Layer 2, d", "0.20", "grid_SW2", 2, TWIN(SW2_L2_D)),
    L::Rho("SW2_L2_R", "SW2: Layer 2, r", "1900", "grid_SW2", 2, TWIN(SW2_L2_R)),
    L::Rdk("SW2_L2_RDK", "SW2: Layer 2, RDK", "2.0", "grid_SW2", 2, TWIN(SW2_L2_RDK)),
    L::Index("SW2_L2_WALLTYP", "SW2: L2 Wall-Index", "0", "grid_SW2", 4, 2, TWIN(SW2_L2_WALLTYP)),
    L::Index("SW2_L2_MORTARTYP", "SW2: L2 Mortar-Index", "0", "grid_SW2", 5, 2, TWIN(SW2_L2_MORTARTYP)),
    L::Index("SW2_L2_DTYP", "SW2: L2 Thicknes-Index", "7", "grid_SW2", 6, 2, TWIN(SW2_L2_DTYP)),
    L::Index("SW2_L2_RDKTYP", "SW2: L2 RDK-Typ", "15", "grid_SW2", 7, 2, TWIN(SW2_L2_RDKTYP)),
    L::Name("SW2_L3_NAME", "SW2: Layer 3, Name", LngDefault("Layer 3"), "grid_SW2", 3),
    L::D("SW2_L3_D", "SW2: Layer 3, d", "0.0", "grid_SW2", 3, TWIN(SW2_L3_D)),
    L::Rho("SW2_L3_R", "SW2: Layer 3, rho", "0.0", "grid_SW2", 3, TWIN(SW2_L3_R)),
};
// clang-format on

void BuildLWRows(TRowTableBuilder &b, TNumericData_LW &n)
{
    // The rows go in with the address of the numeric twin, since the TWIN entries name fields of
    // that structure. Close follows once the last row is in.
    b.Rows(kRows, &n);
    b.Close();
}

} // namespace

// The table is built at the first call and the same object is returned from then on, so callers
// hold a reference to shared rows and not a copy. Building on demand also keeps it independent of
// the start-up order of other globals.
TKindRows<TNumericData_LW> &LWRows()
{
    static TKindRows<TNumericData_LW> rows(BuildLWRows);
    return rows;
}

// The base gets the shared rows and the block name; the object name is moved in because it is not
// needed here afterwards.
TData_LW::TData_LW(std::string objectName) : TEditedRowElement(LWRows(), kBlock, std::move(objectName))
{
    HasDialog = 1;
    // Addresses the row by position: counting from NAME = 0, chk_GraficON is row 7. A row inserted
    // above it in kRows shifts that number, and the LWRow constants must follow.
    Flag(LWRow::chk_GraficON) = true;
}

void TData_LW::CheckData(bool &valid, std::vector<std::string> &messages) { CheckRows(valid, messages); }

std::string TData_LW::CheckCaption() { return GetLngText("LW_ComponentName") + LabelColon() + GetName(); }

// The calculation sees the numeric twin and not the row texts, so NumData has to be up to date
// with the rows before this runs.
void TData_LW::RunCalculation(const TCalcSettings &settings) { CalcLW(NumData, settings); }

TElementPtr ReadElementLW(TProjectNode *node)
{
    auto element = std::make_unique<TData_LW>("DataObj for LW Node");
    // Not read again below; the local lives until the function returns and so spans the whole
    // read.
    const auto rows = element->RowsInUse();
    ReadElementItemsByKey(*element, element->DataItems, TReadRecovery::DefaultOnFault);
    // The link is set after the items are read. Should the read throw, the unique_ptr frees the
    // half-filled element and no link has been made.
    element->ElementNode = node;
    return element;
}
