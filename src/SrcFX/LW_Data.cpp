/*
 * Ties the element's fields to their file keys, limits, controls and numeric counterparts through
 * one table, kRows, from which Items is built. Reading, writing, range checks and number
 * conversion all work on Items, so a new field needs a row there to take part in them. Calculate
 * runs the main path: check the ranges, convert into Numeric, let CalcLW work on Numeric in place,
 * then go on to the children. ReadElementLW is the way in from a file and leaves the calculation
 * to a later call.
 */
#include "SrcFX/LW_Data.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/UElementBlocks.h"
#include "SrcBA/UProjectFile.h"
#include "SrcBA/MainGlobals.h"
#include "SrcFX/ElementItemsByKey.h"
#include "SrcFX/InfoLines.h"
#include "calc/CalcLW.h"
#include "platform/base/Assert.h"

#include <span>

namespace {

// Both WriteToList overloads use this name, so project blocks and template blocks carry the same
// one. The layer defaults in the table below equal the constructions of LWExampleConstruction for
// situations other than 1: SW1, for example, has 0.3, 1720 and 1.8 with the index codes 11 and 14
// in both places.
constexpr const char *kBlock = "ELEMENT_LW";

using Row = TDataItemDef<TData_LW, TNumericData_LW>;

// The rows in file order; layer 2 of each wall is the masonry layer with its codes.
const Row kRows[] = {
    {"NAME", "LW: Name", DIT_TEXT, LngDefault("LW_ComponentName"), "?", "?", &TData_LW::NAME, {}, CK_EDIT},
    {"SELECT", "LW: Sel.", DIT_INT, "0", "0", "12", &TData_LW::SELECT, &TNumericData_LW::SELECT, CK_NONE},
    {"COMP_TYPE", "Component-Type", DIT_RADIO, "0", "0", "5", &TData_LW::COMP_TYPE, &TNumericData_LW::COMP_TYPE, CK_RADIOGROUP},
    {"REM", "LW: Remarks", DIT_MEMO, "", "?", "?", &TData_LW::REM, {}, CK_MEMO},
    {"IMG_PATH", "LW: Image name/path", DIT_TEXT, "", "?", "?", &TData_LW::IMG_PATH, {}, CK_EDIT},
    {"Lift_Situation", "Lift-Situation", DIT_RADIO, "0", "0", "2", &TData_LW::Lift_Situation, &TNumericData_LW::Lift_Situation, CK_RADIOGROUP},
    {"CHK_noProtection", "Chk noProtection", DIT_CHECK, "0", "0", "1", &TData_LW::CHK_noProtection, &TNumericData_LW::CHK_noProtection, CK_CHECKBOX},
    {"chk_GraficON", "Grafic: ON/OFF", DIT_CHECK, "1", "0", "1", &TData_LW::chk_GraficON, &TNumericData_LW::chk_GraficON, CK_CHECKBOX},
    {"SW1_L1_NAME", "SW1: Layer 1, Name", DIT_TEXT, LngDefault("Layer 1"), "?", "?", &TData_LW::SW1_L1_NAME, {}, CK_GRIDCELL, 0, 1, 0},
    {"SW1_L1_D", "SW1: Layer 1, d", DIT_DECIMAL, "0.0", "0.0", "1.0", &TData_LW::SW1_L1_D, &TNumericData_LW::SW1_L1_D, CK_GRIDCELL, 1, 1, 0},
    {"SW1_L1_R", "SLW1: Layer 1, r", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_LW::SW1_L1_R, &TNumericData_LW::SW1_L1_R, CK_GRIDCELL, 2, 1, 0},
    {"SW1_L2_NAME", "SW1: Layer 2, Name", DIT_TEXT, LngDefault("Wall_Maker"), "?", "?", &TData_LW::SW1_L2_NAME, {}, CK_GRIDCELL, 0, 2, 0},
    {"SW1_L2_D", "SLW1: Layer 2, d", DIT_DECIMAL, "0.3", "0.0", "1.0", &TData_LW::SW1_L2_D, &TNumericData_LW::SW1_L2_D, CK_GRIDCELL, 1, 2, 0},
    {"SW1_L2_R", "SLW1: Layer 2, r", DIT_DECIMAL, "1720", "0.0", "9999.9", &TData_LW::SW1_L2_R, &TNumericData_LW::SW1_L2_R, CK_GRIDCELL, 2, 2, 0},
    {"SW1_L2_RDK", "SLW1: Layer 2, RDK", DIT_DECIMAL, "1.8", "0.0", "10.0", &TData_LW::SW1_L2_RDK, &TNumericData_LW::SW1_L2_RDK, CK_GRIDCELL, 3, 2, 0},
    {"SW1_L2_WALLTYP", "SW1: L2 Wall-Index", DIT_INTTEXT, "0", "-1", "50", &TData_LW::SW1_L2_WALLTYP, &TNumericData_LW::SW1_L2_WALLTYP, CK_GRIDCELL, 4, 2, 0},
    {"SW1_L2_MORTARTYP", "SW1: L2 Mortar-Index", DIT_INTTEXT, "0", "-1", "50", &TData_LW::SW1_L2_MORTARTYP, &TNumericData_LW::SW1_L2_MORTARTYP, CK_GRIDCELL, 5, 2, 0},
    {"SW1_L2_DTYP", "SW1: L2 Thicknes-Index", DIT_INTTEXT, "11", "-1", "50", &TData_LW::SW1_L2_DTYP, &TNumericData_LW::SW1_L2_DTYP, CK_GRIDCELL, 6, 2, 0},
    {"SW1_L2_RDKTYP", "SW1: L2 RDK-Typ", DIT_INTTEXT, "14", "-1", "50", &TData_LW::SW1_L2_RDKTYP, &TNumericData_LW::SW1_L2_RDKTYP, CK_GRIDCELL, 7, 2, 0},
    {"SW1_L3_NAME", "SW1: Layer 3, Name", DIT_TEXT, LngDefault("Layer 3"), "?", "?", &TData_LW::SW1_L3_NAME, {}, CK_GRIDCELL, 0, 3, 0},
    {"SW1_L3_D", "SW1: Layer 3, d", DIT_DECIMAL, "0.0", "0.0", "1.0", &TData_LW::SW1_L3_D, &TNumericData_LW::SW1_L3_D, CK_GRIDCELL, 1, 3, 0},
    {"SW1_L3_R", "SW1: Layer 3, rho", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_LW::SW1_L3_R, &TNumericData_LW::SW1_L3_R, CK_GRIDCELL, 2, 3, 0},
    {"TRW_L1_NAME", "TRW: Layer 1, Name", DIT_TEXT, LngDefault("Layer 1"), "?", "?", &TData_LW::TRW_L1_NAME, {}, CK_GRIDCELL, 0, 1, 0},
    {"TRW_L1_D", "TRW: Layer 1, d", DIT_DECIMAL, "0.0", "0.0", "1.0", &TData_LW::TRW_L1_D, &TNumericData_LW::TRW_L1_D, CK_GRIDCELL, 1, 1, 0},
    {"TRW_L1_R", "TRW: Layer 1, r", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_LW::TRW_L1_R, &TNumericData_LW::TRW_L1_R, CK_GRIDCELL, 2, 1, 0},
    {"TRW_L2_NAME", "TRW: Layer 2, Name", DIT_TEXT, LngDefault("Wall_Maker"), "?", "?", &TData_LW::TRW_L2_NAME, {}, CK_GRIDCELL, 0, 2, 0},
    {"TRW_L2_D", "TRW: Layer 2, d", DIT_DECIMAL, "0.24", "0.0", "1.0", &TData_LW::TRW_L2_D, &TNumericData_LW::TRW_L2_D, CK_GRIDCELL, 1, 2, 0},
    {"TRW_L2_R", "TRW: Layer 2, r", DIT_DECIMAL, "1720", "0.0", "9999.9", &TData_LW::TRW_L2_R, &TNumericData_LW::TRW_L2_R, CK_GRIDCELL, 2, 2, 0},
    {"TRW_L2_RDK", "TRW: Layer 2, RDK", DIT_DECIMAL, "1.8", "0.0", "10.0", &TData_LW::TRW_L2_RDK, &TNumericData_LW::TRW_L2_RDK, CK_GRIDCELL, 3, 2, 0},
    {"TRW_L2_WALLTYP", "TRW: L2 Wall-Index", DIT_INTTEXT, "0", "-1", "50", &TData_LW::TRW_L2_WALLTYP, &TNumericData_LW::TRW_L2_WALLTYP, CK_GRIDCELL, 4, 2, 0},
    {"TRW_L2_MORTARTYP", "TRW: L2 Mortar-Index", DIT_INTTEXT, "0", "-1", "50", &TData_LW::TRW_L2_MORTARTYP, &TNumericData_LW::TRW_L2_MORTARTYP, CK_GRIDCELL, 5, 2, 0},
    {"TRW_L2_DTYP", "TRW: L2 Thicknes-Index", DIT_INTTEXT, "9", "-1", "50", &TData_LW::TRW_L2_DTYP, &TNumericData_LW::TRW_L2_DTYP, CK_GRIDCELL, 6, 2, 0},
    {"TRW_L2_RDKTYP", "TRW: L2 RDK-Typ", DIT_INTTEXT, "14", "-1", "50", &TData_LW::TRW_L2_RDKTYP, &TNumericData_LW::TRW_L2_RDKTYP, CK_GRIDCELL, 7, 2, 0},
    {"TRW_L3_NAME", "TRW: Layer 3, Name", DIT_TEXT, LngDefault("Layer 3"), "?", "?", &TData_LW::TRW_L3_NAME, {}, CK_GRIDCELL, 0, 3, 0},
    {"TRW_L3_D", "TRW: Layer 3, d", DIT_DECIMAL, "0.0", "0.0", "1.0", &TData_LW::TRW_L3_D, &TNumericData_LW::TRW_L3_D, CK_GRIDCELL, 1, 3, 0},
    {"TRW_L3_R", "TRW: Layer 3, rho", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_LW::TRW_L3_R, &TNumericData_LW::TRW_L3_R, CK_GRIDCELL, 2, 3, 0},
    {"SW2_L1_NAME", "SW2: Layer 1, Name", DIT_TEXT, LngDefault("Layer 1"), "?", "?", &TData_LW::SW2_L1_NAME, {}, CK_GRIDCELL, 0, 1, 0},
    {"SW2_L1_D", "SW2: Layer 1, d", DIT_DECIMAL, "0.0", "0.0", "1.0", &TData_LW::SW2_L1_D, &TNumericData_LW::SW2_L1_D, CK_GRIDCELL, 1, 1, 0},
    {"SW2_L1_R", "SW2: Layer 1, r", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_LW::SW2_L1_R, &TNumericData_LW::SW2_L1_R, CK_GRIDCELL, 2, 1, 0},
    {"SW2_L2_NAME", "SW2: Layer 2, Name", DIT_TEXT, LngDefault("Wall_Maker"), "?", "?", &TData_LW::SW2_L2_NAME, {}, CK_GRIDCELL, 0, 2, 0},
    {"SW2_L2_D", "SW2: Layer 2, d", DIT_DECIMAL, "0.20", "0.0", "1.0", &TData_LW::SW2_L2_D, &TNumericData_LW::SW2_L2_D, CK_GRIDCELL, 1, 2, 0},
    {"SW2_L2_R", "SW2: Layer 2, r", DIT_DECIMAL, "1900", "0.0", "9999.9", &TData_LW::SW2_L2_R, &TNumericData_LW::SW2_L2_R, CK_GRIDCELL, 2, 2, 0},
    {"SW2_L2_RDK", "SW2: Layer 2, RDK", DIT_DECIMAL, "2.0", "0.0", "10.0", &TData_LW::SW2_L2_RDK, &TNumericData_LW::SW2_L2_RDK, CK_GRIDCELL, 3, 2, 0},
    {"SW2_L2_WALLTYP", "SW2: L2 Wall-Index", DIT_INTTEXT, "0", "-1", "50", &TData_LW::SW2_L2_WALLTYP, &TNumericData_LW::SW2_L2_WALLTYP, CK_GRIDCELL, 4, 2, 0},
    {"SW2_L2_MORTARTYP", "SW2: L2 Mortar-Index", DIT_INTTEXT, "0", "-1", "50", &TData_LW::SW2_L2_MORTARTYP, &TNumericData_LW::SW2_L2_MORTARTYP, CK_GRIDCELL, 5, 2, 0},
    {"SW2_L2_DTYP", "SW2: L2 Thicknes-Index", DIT_INTTEXT, "7", "-1", "50", &TData_LW::SW2_L2_DTYP, &TNumericData_LW::SW2_L2_DTYP, CK_GRIDCELL, 6, 2, 0},
    {"SW2_L2_RDKTYP", "SW2: L2 RDK-Typ", DIT_INTTEXT, "15", "-1", "50", &TData_LW::SW2_L2_RDKTYP, &TNumericData_LW::SW2_L2_RDKTYP, CK_GRIDCELL, 7, 2, 0},
    {"SW2_L3_NAME", "SW2: Layer 3, Name", DIT_TEXT, LngDefault("Layer 3"), "?", "?", &TData_LW::SW2_L3_NAME, {}, CK_GRIDCELL, 0, 3, 0},
    {"SW2_L3_D", "SW2: Layer 3, d", DIT_DECIMAL, "0.0", "0.0", "1.0", &TData_LW::SW2_L3_D, &TNumericData_LW::SW2_L3_D, CK_GRIDCELL, 1, 3, 0},
    {"SW2_L3_R", "SW2: Layer 3, rho", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_LW::SW2_L3_R, &TNumericData_LW::SW2_L3_R, CK_GRIDCELL, 2, 3, 0},
};

} // namespace

// Items is built here, so a new object can be read into or written at once, as ReadElementLW does.
TData_LW::TData_LW(std::string objectName) : ObjectName(std::move(objectName))
{
    HasDialog = 1;
    InitDataItems();
    // Agrees with the default "1" in the chk_GraficON row; the two have to be changed together.
    chk_GraficON = true;
}

// Binds the rows to this object's members and to its Numeric. The SW1_L2_D row, for instance,
// joins the default 0.3, the limits 0.0 and 1.0, and grid column 1, row 2. Rows with {} in place
// of a numeric member, such as names, remarks and the image path, have no counterpart in Numeric.
void TData_LW::InitDataItems() { BuildDataItems(Items, std::span<const Row>(kRows), *this, &Numeric); }

void TData_LW::UpdateNumData()
{
    // Rebinding first makes sure the conversion reads this object's fields and writes to this
    // object's Numeric.
    InitDataItems();
    // The texts should have passed CheckData before this point; Calculate keeps that order, while
    // a direct caller has to see to it itself.
    TDataIO::TextToValues(Items, SELECT);
}

// Writes the element as part of a project, with its tree node. The overload without a node writes
// the same Items as a template.
void TData_LW::WriteToList(TProjectNode *node, TLineList &lines, int level)
{
    WriteElementBlock(node, lines, level, kBlock, Items);
}

void TData_LW::WriteToList(TLineList &lines, int level)
{
    WriteTemplateBlock(lines, level, kBlock, Items);
}

// The caller sets valid to true beforehand and may already have lines in messages, as Calculate
// does with its heading. SELECT is handed over here just as in UpdateNumData, so check and
// conversion work with the same selection.
void TData_LW::CheckData(bool &valid, std::vector<std::string> &messages)
{
    TDataIO::CheckRanges(Items, valid, messages, SELECT);
}

void TData_LW::ReadFromList(const std::string &)
{
    // A negated string literal is false, so the assertion fails whenever this is reached with
    // assertions active. Elements of this kind are read by ReadElementLW instead.
    SONITUS_ASSERT(!"TData_LW::ReadFromList");
}

// Works on the fields as they stand and leaves the outcome in Numeric and CheckMessageList;
// nothing is returned, so a caller learns of rejected input from the messages.
void TData_LW::Calculate(TProjectNode *node)
{
    CheckMessageList.clear();
    // The heading goes in first so that logged messages can be matched to their element. It also
    // means the list is not empty after a run without complaints.
    CheckMessageList.push_back(GetLngText("LW_ComponentName") + ": " + NAME);
    bool valid = true;
    CheckData(valid, CheckMessageList);
    if (!valid) {
        AddInfoLinesLW("        ", CheckMessageList);
        // Leaving here skips conversion and calculation, so Numeric keeps the values of the last
        // valid run, and the children are not recalculated either.
        return;
    }
    UpdateNumData();
    // The settings are fetched anew on each run, so a change to them reaches the results only when
    // Calculate is called again.
    CalcLW(Numeric, CurrentCalcSettings());
    // The children come last, when this element's new results are in place. Without a node only
    // the element's own numbers are computed.
    if (node)
        CalculateChildren(this, node);
}

// Builds an element from the block the reader currently stands on and hands its ownership to the
// caller. Numeric is not brought up to date here; that takes UpdateNumData or Calculate.
TElementPtr ReadElementLW(TProjectNode *node)
{
    const int flags = ReadKeyInt("FLAGS");
    auto element = std::make_unique<TData_LW>("DataObj for LW Node");
    // The conversion keeps the bit pattern, so a stored -1 becomes 4294967295 with every flag bit
    // set.
    element->SetFlags(static_cast<uint32_t>(flags));
    // Set before the items are read: NAME is itself one of the items, so a value that
    // ReadItemsByKey stores there replaces this one.
    element->NAME = ReaderNodeName;
    ReadItemsByKey(element->Items);
    element->Node = node;
    return element;
}
