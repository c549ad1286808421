/*
 * Holds the inputs of a double party wall and takes them through checking, conversion and
 * calculation. Each row of kRows ties a key to a member and, for numbers, flags and indices, to
 * its place in Numeric; reading, writing, range checks and conversion all work on the Items built
 * from these rows. Calculate sets the order: CheckData judges the inputs, UpdateNumData fills
 * Numeric, and CalcHTW works on Numeric. ReadElementHTW builds an element from a project file and
 * does not calculate it.
 */
#include "SrcFX/II_HTW_Data.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/UElementBlocks.h"
#include "SrcBA/UProjectFile.h"
#include "SrcBA/MainGlobals.h"
#include "SrcFX/ElementItemsByKey.h"
#include "SrcFX/InfoLines.h"
#include "calc/CalcHTW.h"
#include "platform/base/Assert.h"
#include "platform/base/TextUtil.h"

#include <span>

namespace {

// Both WriteToList overloads pass this name, so project blocks and template blocks are written
// under the same one.
constexpr const char *kBlock = "ELEMENT_HTW";

using Row = TDataItemDef<TData_HTW, TNumericData_HTW>;

// The rows in file order; flag bit 0 lets C, Ctr and the own recommendation be empty.
const Row kRows[] = {
    {"NAME", "HTW: Name", DIT_TEXT, LngDefault("HTW"), "?", "?", &TData_HTW::NAME, {}, CK_EDIT},
    {"SELECT", "Sel.", DIT_INT, "0", "0", "12", &TData_HTW::SELECT, &TNumericData_HTW::SELECT, CK_NONE},
    {"HTW_REM", "HTW: Name", DIT_MEMO, "", "?", "?", &TData_HTW::HTW_REM, {}, CK_MEMO},
    {"IMG_PATH", "Image name/path", DIT_TEXT, "", "?", "?", &TData_HTW::IMG_PATH, {}, CK_EDIT},
    {"TYP_INSTAL", "HTW: Type situation", DIT_COMBO, "0", "-1", "3", &TData_HTW::TYP_INSTAL, &TNumericData_HTW::TYP_INSTAL, CK_COMBOBOX},
    {"TYP_GROUND", "HTW: Type ground", DIT_COMBO, "0", "-1", "1", &TData_HTW::TYP_GROUND, &TNumericData_HTW::TYP_GROUND, CK_COMBOBOX},
    {"CHK_FUGUE", "HTW: Chk Fugue 50mm", DIT_CHECK, "0", "0", "1", &TData_HTW::CHK_FUGUE, &TNumericData_HTW::CHK_FUGUE, CK_CHECKBOX},
    {"V1", "HTW: Volume 1", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_HTW::V1, &TNumericData_HTW::V1, CK_EDIT},
    {"S1", "HTW: Area 1", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_HTW::S1, &TNumericData_HTW::S1, CK_EDIT},
    {"V2", "HTW: Volume 2", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_HTW::V2, &TNumericData_HTW::V2, CK_EDIT},
    {"S2", "HTW: Area 2", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_HTW::S2, &TNumericData_HTW::S2, CK_EDIT},
    {"L1_NAME", "HTW1: Layer 1, Name", DIT_TEXT, LngDefault("Layer 1"), "?", "?", &TData_HTW::L1_NAME, {}, CK_GRIDCELL, 0, 1, 0},
    {"L1_D", "HTW1: Layer 1, d", DIT_DECIMAL, "0.0", "0.0", "1.0", &TData_HTW::L1_D, &TNumericData_HTW::L1_D, CK_GRIDCELL, 1, 1, 0},
    {"L1_R", "HTW1: Layer 1, r", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_HTW::L1_R, &TNumericData_HTW::L1_R, CK_GRIDCELL, 2, 1, 0},
    {"L2_NAME", "HTW1: Layer 2, Name", DIT_TEXT, LngDefault("Layer 2"), "?", "?", &TData_HTW::L2_NAME, {}, CK_GRIDCELL, 0, 2, 0},
    {"L2_D", "HTW1: Layer 2, d", DIT_DECIMAL, "0.0", "0.0", "1.0", &TData_HTW::L2_D, &TNumericData_HTW::L2_D, CK_GRIDCELL, 1, 2, 0},
    {"L2_R", "HTW1: Layer 2, r", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_HTW::L2_R, &TNumericData_HTW::L2_R, CK_GRIDCELL, 2, 2, 0},
    {"L2_RDK", "HTW1: Layer 2, RDK", DIT_DECIMAL, "0.0", "0.0", "10.0", &TData_HTW::L2_RDK, &TNumericData_HTW::L2_RDK, CK_GRIDCELL, 3, 2, 0},
    {"L2_WALLTYP", "HTW1: L2 Wall-Index", DIT_INTTEXT, "6", "-1", "50", &TData_HTW::L2_WALLTYP, &TNumericData_HTW::L2_WALLTYP, CK_GRIDCELL, 4, 2, 0},
    {"L2_MORTARTYP", "HTW1: L2 Mortar-Index", DIT_INTTEXT, "0", "-1", "50", &TData_HTW::L2_MORTARTYP, &TNumericData_HTW::L2_MORTARTYP, CK_GRIDCELL, 5, 2, 0},
    {"L2_DTYP", "HTW1: L2 Thicknes-Index", DIT_INTTEXT, "0", "-1", "50", &TData_HTW::L2_DTYP, &TNumericData_HTW::L2_DTYP, CK_GRIDCELL, 6, 2, 0},
    {"L2_RDKTYP", "HTW1: L2 RDK-Typ", DIT_INTTEXT, "-1", "-1", "50", &TData_HTW::L2_RDKTYP, &TNumericData_HTW::L2_RDKTYP, CK_GRIDCELL, 7, 2, 0},
    {"L3_NAME", "HTW2: Layer 3, Name", DIT_TEXT, LngDefault("Layer 3"), "?", "?", &TData_HTW::L3_NAME, {}, CK_GRIDCELL, 0, 2, 0},
    {"L3_D", "HTW2: Layer 3, d", DIT_DECIMAL, "0.0", "0.0", "1.0", &TData_HTW::L3_D, &TNumericData_HTW::L3_D, CK_GRIDCELL, 1, 2, 0},
    {"L3_R", "HTW2: Layer 3, r", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_HTW::L3_R, &TNumericData_HTW::L3_R, CK_GRIDCELL, 2, 2, 0},
    {"L3_RDK", "HTW2: Layer 3, RDK", DIT_DECIMAL, "0.0", "0.0", "10.0", &TData_HTW::L3_RDK, &TNumericData_HTW::L3_RDK, CK_GRIDCELL, 3, 2, 0},
    {"L3_WALLTYP", "HTW2: L3 Wall-Index", DIT_INTTEXT, "6", "-1", "50", &TData_HTW::L3_WALLTYP, &TNumericData_HTW::L3_WALLTYP, CK_GRIDCELL, 4, 2, 0},
    {"L3_MORTARTYP", "HTW2: L3 Mortar-Index", DIT_INTTEXT, "0", "-1", "50", &TData_HTW::L3_MORTARTYP, &TNumericData_HTW::L3_MORTARTYP, CK_GRIDCELL, 5, 2, 0},
    {"L3_DTYP", "HTW2: L3 Thicknes-Index", DIT_INTTEXT, "0", "-1", "50", &TData_HTW::L3_DTYP, &TNumericData_HTW::L3_DTYP, CK_GRIDCELL, 6, 2, 0},
    {"L3_RDKTYP", "HTW2: L3 RDK-Typ", DIT_INTTEXT, "-1", "-1", "50", &TData_HTW::L3_RDKTYP, &TNumericData_HTW::L3_RDKTYP, CK_GRIDCELL, 7, 2, 0},
    {"L4_NAME", "HTW2: Layer 4, Name", DIT_TEXT, LngDefault("Layer 4"), "?", "?", &TData_HTW::L4_NAME, {}, CK_GRIDCELL, 0, 1, 0},
    {"L4_D", "HTW2: Layer 4, d", DIT_DECIMAL, "0.0", "0.0", "1.0", &TData_HTW::L4_D, &TNumericData_HTW::L4_D, CK_GRIDCELL, 1, 1, 0},
    {"L4_R", "HTW2: Layer 4, r", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_HTW::L4_R, &TNumericData_HTW::L4_R, CK_GRIDCELL, 2, 1, 0},
    {"CHK_IDENT_SE", "HTW: Chk Ident SE", DIT_CHECK, "1", "0", "1", &TData_HTW::CHK_IDENT_SE, &TNumericData_HTW::CHK_IDENT_SE, CK_CHECKBOX},
    {"CHK_IDENT_FLANK", "HTW: Chk Ident Flank", DIT_CHECK, "1", "0", "1", &TData_HTW::CHK_IDENT_FLANK, &TNumericData_HTW::CHK_IDENT_FLANK, CK_CHECKBOX},
    {"F1H1_NAME", "HTW: H1_Flank 1: Name", DIT_TEXT, LngDefault("HTW Flank 1"), "?", "?", &TData_HTW::F1H1_NAME, {}, CK_GRIDCELL, 0, 1, 0},
    {"F1H1_M", "HTW: H1_Flank 1: m'", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_HTW::F1H1_M, &TNumericData_HTW::F1H1_M, CK_GRIDCELL, 1, 1, 0},
    {"F2H1_NAME", "HTW: H1_Flank 2: Name", DIT_TEXT, LngDefault("HTW Flank 2"), "?", "?", &TData_HTW::F2H1_NAME, {}, CK_GRIDCELL, 0, 2, 0},
    {"F2H1_M", "HTW: H1_Flank 2: m'", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_HTW::F2H1_M, &TNumericData_HTW::F2H1_M, CK_GRIDCELL, 1, 2, 0},
    {"F3H1_NAME", "HTW: H1_Flank 3: Name", DIT_TEXT, LngDefault("HTW Flank 3"), "?", "?", &TData_HTW::F3H1_NAME, {}, CK_GRIDCELL, 0, 3, 0},
    {"F3H1_M", "HTW: H1_Flank 3: m'", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_HTW::F3H1_M, &TNumericData_HTW::F3H1_M, CK_GRIDCELL, 1, 3, 0},
    {"F4H1_NAME", "HTW: H1_Flank 4: Name", DIT_TEXT, LngDefault("HTW Flank 4"), "?", "?", &TData_HTW::F4H1_NAME, {}, CK_GRIDCELL, 0, 4, 0},
    {"F4H1_M", "HTW: H1_Flank 4: m'", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_HTW::F4H1_M, &TNumericData_HTW::F4H1_M, CK_GRIDCELL, 1, 4, 0},
    {"F5H1_NAME", "HTW: H1_Flank 5: Name", DIT_TEXT, LngDefault("HTW Flank 5"), "?", "?", &TData_HTW::F5H1_NAME, {}, CK_GRIDCELL, 0, 5, 0},
    {"F5H1_M", "HTW: H1_Flank 5: m'", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_HTW::F5H1_M, &TNumericData_HTW::F5H1_M, CK_GRIDCELL, 1, 5, 0},
    {"F1H2_NAME", "HTW: H2_Flank 1: Name", DIT_TEXT, LngDefault("HTW Flank 1"), "?", "?", &TData_HTW::F1H2_NAME, {}, CK_GRIDCELL, 0, 1, 0},
    {"F1H2_M", "HTW: H2_Flank 1: m'", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_HTW::F1H2_M, &TNumericData_HTW::F1H2_M, CK_GRIDCELL, 1, 1, 0},
    {"F2H2_NAME", "HTW: H2_Flank 2: Name", DIT_TEXT, LngDefault("HTW Flank 2"), "?", "?", &TData_HTW::F2H2_NAME, {}, CK_GRIDCELL, 0, 2, 0},
    {"F2H2_M", "HTW: H2_Flank 2: m'", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_HTW::F2H2_M, &TNumericData_HTW::F2H2_M, CK_GRIDCELL, 1, 2, 0},
    {"F3H2_NAME", "HTW: H2_Flank 3: Name", DIT_TEXT, LngDefault("HTW Flank 3"), "?", "?", &TData_HTW::F3H2_NAME, {}, CK_GRIDCELL, 0, 3, 0},
    {"F3H2_M", "HTW: H2_Flank 3: m'", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_HTW::F3H2_M, &TNumericData_HTW::F3H2_M, CK_GRIDCELL, 1, 3, 0},
    {"F4H2_NAME", "HTW: H2_Flank 4: Name", DIT_TEXT, LngDefault("HTW Flank 4"), "?", "?", &TData_HTW::F4H2_NAME, {}, CK_GRIDCELL, 0, 4, 0},
    {"F4H2_M", "HTW: H2_Flank 4: m'", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_HTW::F4H2_M, &TNumericData_HTW::F4H2_M, CK_GRIDCELL, 1, 4, 0},
    {"F5H2_NAME", "HTW: H2_Flank 5: Name", DIT_TEXT, LngDefault("HTW Flank 5"), "?", "?", &TData_HTW::F5H2_NAME, {}, CK_GRIDCELL, 0, 5, 0},
    {"F5H2_M", "HTW: H2_Flank 5: m'", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_HTW::F5H2_M, &TNumericData_HTW::F5H2_M, CK_GRIDCELL, 1, 5, 0},
    {"RESULT_RwC", "HTW: R'w, C, Ctr", DIT_RADIO, "0", "0", "2", &TData_HTW::RESULT_RwC, &TNumericData_HTW::RESULT_RwC, CK_RADIOGROUP},
    {"CHK_MTR1", "HTW: chk mTr1", DIT_CHECK, "0", "0", "1", &TData_HTW::CHK_MTR1, &TNumericData_HTW::CHK_MTR1, CK_CHECKBOX},
    {"MTR1", "HTW: mTR1", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_HTW::MTR1, &TNumericData_HTW::MTR1, CK_EDIT},
    {"CHK_MTR2", "HTW: chk mTr2", DIT_CHECK, "0", "0", "1", &TData_HTW::CHK_MTR2, &TNumericData_HTW::CHK_MTR2, CK_CHECKBOX},
    {"MTR2", "HTW: mTR2", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_HTW::MTR2, &TNumericData_HTW::MTR2, CK_EDIT},
    {"CHK_MFM", "HTW: chk mfm", DIT_CHECK, "0", "0", "1", &TData_HTW::CHK_MFM, &TNumericData_HTW::CHK_MFM, CK_CHECKBOX},
    {"MFM", "HTW: mfm", DIT_DECIMAL, "0.0", "0.0", "9999.9", &TData_HTW::MFM, &TNumericData_HTW::MFM, CK_EDIT},
    {"CHK_RW1", "HTW: chk Rw1", DIT_CHECK, "0", "0", "1", &TData_HTW::CHK_RW1, &TNumericData_HTW::CHK_RW1, CK_CHECKBOX},
    {"RW1", "HTW: Rw1", DIT_DECIMAL, "0.0", "0.0", "999.9", &TData_HTW::RW1, &TNumericData_HTW::RW1, CK_EDIT},
    {"C", "HTW: C", DIT_DECIMAL, "-2.0", "-999.9", " 999.9", &TData_HTW::C, &TNumericData_HTW::C, CK_EDIT, 0, 0, 1},
    {"Ctr", "HTW: Ctr", DIT_DECIMAL, "-8.0", "-999.9", " 999.9", &TData_HTW::Ctr, &TNumericData_HTW::Ctr, CK_EDIT, 0, 0, 1},
    {"CHK_VHM", "HTW: chk VHM", DIT_CHECK, "0", "0", "1", &TData_HTW::CHK_VHM, &TNumericData_HTW::CHK_VHM, CK_CHECKBOX},
    {"VHM", "HTW: VHM", DIT_DECIMAL, "2.0", "0.0", "999.9", &TData_HTW::VHM, &TNumericData_HTW::VHM, CK_EDIT},
    {"CHK_DRWTREG", "HTW: chk_dRwTr_EG", DIT_CHECK, "0", "0", "1", &TData_HTW::CHK_DRWTREG, &TNumericData_HTW::CHK_DRWTREG, CK_CHECKBOX},
    {"DRWTREG", "HTW: dRwTr_EG", DIT_DECIMAL, "0.0", "0.0", "999.9", &TData_HTW::DRWTREG, &TNumericData_HTW::DRWTREG, CK_EDIT},
    {"CHK_DRWTROG", "HTW: chk_dRwTr_OG", DIT_CHECK, "0", "0", "1", &TData_HTW::CHK_DRWTROG, &TNumericData_HTW::CHK_DRWTROG, CK_CHECKBOX},
    {"DRWTROG", "HTW: dRwTr_OG", DIT_DECIMAL, "0.0", "0.0", "999.9", &TData_HTW::DRWTROG, &TNumericData_HTW::DRWTROG, CK_EDIT},
    {"CHK_K", "HTW: chk_K", DIT_CHECK, "0", "0", "1", &TData_HTW::CHK_K, &TNumericData_HTW::CHK_K, CK_CHECKBOX},
    {"K", "HTW: K", DIT_DECIMAL, "0.0", "0.0", "999.9", &TData_HTW::K, &TNumericData_HTW::K, CK_EDIT},
    {"CHK_DIN", "HTW: chk DIN", DIT_CHECK, "0", "0", "1", &TData_HTW::CHK_DIN, &TNumericData_HTW::CHK_DIN, CK_CHECKBOX},
    {"CHK_RW_USER", "Results: Chk USER", DIT_CHECK, "0", "0", "1", &TData_HTW::CHK_RW_USER, &TNumericData_HTW::CHK_RW_USER, CK_CHECKBOX, 0, 0, 0, 0},
    {"EVAL_USER", "Results: USER", DIT_TEXT, LngDefault("Res_Evaluation_User"), "?", "?", &TData_HTW::EVAL_USER, {}, CK_EDIT},
    {"RW_USER_EG", "ValueResult: USER-EG", DIT_DECIMAL, "0", "0", "999.9", &TData_HTW::RW_USER_EG, &TNumericData_HTW::RW_USER_EG, CK_EDIT, 0, 0, 1},
    {"RW_USER_OG", "ValueResult: USER-OG", DIT_DECIMAL, "0", "0", "999.9", &TData_HTW::RW_USER_OG, &TNumericData_HTW::RW_USER_OG, CK_EDIT, 0, 0, 1},
    {"RW_DNTW", "Results R'w, Dn,TW", DIT_RADIO, "0", "0", "1", &TData_HTW::RW_DNTW, &TNumericData_HTW::RW_DNTW, CK_RADIOGROUP},
    {"MEMO_RESULT", "Memo Results", DIT_TEXT, " ", "?", "?", &TData_HTW::MEMO_RESULT, {}, CK_EDIT},
};

// Blanks count as empty too: a text of two spaces is trimmed to nothing, while "0" remains a
// value.
bool IsEmptyText(const std::string &text) { return Trim(text).empty(); }

// An empty C or Ctr is allowed by the table but cannot serve the rating that adds it.
void CheckSpectrumTerm(const TData_HTW &e, std::vector<std::string> &messages, bool &valid)
{
    // RESULT_RwC 1 needs C, 2 needs Ctr, and any other value needs neither. So an empty C passes
    // when RESULT_RwC is 0, and also when it is 2, where only Ctr is looked at.
    const char *key = e.RESULT_RwC == 1 ? "C" : e.RESULT_RwC == 2 ? "Ctr" : nullptr;
    if (!key)
        return;
    const TDataItem *row = FindDataItem(e.Items, key);
    // kRows has a row for both keys, so a miss can only come from a key changed in one place and
    // not in the other. The row is dereferenced in the next step.
    SONITUS_ASSERT(row);
    if (!IsEmptyText(*ItemString(*row)))
        return;
    messages.push_back(row->Description() + ": " + GetLngText("HTW_EmptySpectrumTerm"));
    valid = false;
}

// Only the combinations the surcharge table lists can be calculated.
void CheckSituation(const TData_HTW &e, std::vector<std::string> &messages, bool &valid)
{
    // The two surcharges are fetched only because the call needs somewhere to put them; what
    // counts here is whether the pair is listed. The rows admit -1 to 3 for TYP_INSTAL and -1 to 1
    // for TYP_GROUND, each judged alone, so a pair can pass the range check and still be refused
    // here.
    long double upper = 0, lower = 0;
    if (HTWSurcharges(e.TYP_GROUND, e.TYP_INSTAL, upper, lower))
        return;
    // The message is put under TYP_INSTAL, although the refusal depends on TYP_GROUND as well. A
    // different ground can therefore also resolve it.
    const TDataItem *row = FindDataItem(e.Items, "TYP_INSTAL");
    SONITUS_ASSERT(row);
    messages.push_back(row->Description() + ": " + GetLngText("HTW_SituationNotAvailable"));
    valid = false;
}

} // namespace

// The table has to exist once construction ends: ReadElementHTW hands Items to the key reader
// right away, and the checks look up rows in Items before UpdateNumData has ever run.
TData_HTW::TData_HTW(std::string objectName) : ObjectName(std::move(objectName))
{
    HasDialog = 1;
    InitDataItems();
}

// kRows is shared by all elements and names members only; passing *this and &Numeric ties the rows
// to this one object. Rows with {} in the numeric place, such as NAME or HTW_REM, are text without
// a numeric counterpart. This runs at construction and again before each conversion, so a row
// pointer from FindDataItem should not be kept across a call.
void TData_HTW::InitDataItems() { BuildDataItems(Items, std::span<const Row>(kRows), *this, &Numeric); }

// Fills Numeric from the element's inputs and must come before CalcHTW, which is given nothing
// else of the element. RW1 and VHM have rows here and are also read as results by the comparison,
// so a conversion without a calculation after it can leave plain inputs where results are
// expected.
void TData_HTW::UpdateNumData()
{
    InitDataItems();
    // SELECT is passed here just as CheckData passes it to CheckRanges, so check and conversion
    // work with the same selection.
    TDataIO::TextToValues(Items, SELECT);
}

// Writes the element as a block of the project tree, which is why it needs the node; the overload
// without a node writes a template block. Both hand over the whole of Items, so a row added to
// kRows reaches both without a change here.
void TData_HTW::WriteToList(TProjectNode *node, TLineList &lines, int level)
{
    WriteElementBlock(node, lines, level, kBlock, Items);
}

void TData_HTW::WriteToList(TLineList &lines, int level)
{
    WriteTemplateBlock(lines, level, kBlock, Items);
}

// Runs all three checks even after one has failed, so the user gets the complaints together. The
// situation and spectrum checks only ever set valid to false and leave it alone otherwise, so the
// caller has to start with true, as Calculate does. The checks read the element's own members and
// not Numeric, which may still hold the values of an earlier run.
void TData_HTW::CheckData(bool &valid, std::vector<std::string> &messages)
{
    // The ranges come first and take each row by itself. The two checks after it cover what a
    // single row cannot tell: whether ground and situation go together, and whether the term
    // chosen by RESULT_RwC is filled in.
    TDataIO::CheckRanges(Items, valid, messages, SELECT);
    CheckSituation(*this, messages, valid);
    CheckSpectrumTerm(*this, messages, valid);
}

// Must not be called for this element: the negated string literal is false, so the assertion fails
// each time. ReadElementHTW is the way to read one.
void TData_HTW::ReadFromList(const std::string &)
{
    SONITUS_ASSERT(!"TData_HTW::ReadFromList");
}

// Checks, converts and calculates the wall, then its children. If a check fails, it reports the
// messages and returns early: Numeric keeps what the last conversion or calculation left in it,
// and the children are not calculated. Results seen after a failed run can therefore belong to
// earlier inputs.
void TData_HTW::Calculate(TProjectNode *node)
{
    CheckMessageList.clear();
    // The line naming the wall goes in before the checks, so it heads their messages when the list
    // is reported. It is there for a valid wall too, so a list that is not empty does not by
    // itself mean an error.
    CheckMessageList.push_back(GetLngText("Separation_Wall") + ": " + NAME);
    bool valid = true;
    CheckData(valid, CheckMessageList);
    if (!valid) {
        AddInfoLinesHTW("        ", CheckMessageList);
        return;
    }
    // Converted only now, after the checks, so that texts refused by them never reach Numeric.
    UpdateNumData();
    CalcHTW(Numeric, CurrentCalcSettings());
    // Called without a node, the wall is calculated alone. With one, the children follow after the
    // wall's own values are in place.
    if (node)
        CalculateChildren(this, node);
}

// Reads one wall in the order the file gives it, FLAGS first and then the rows by key. The caller
// receives the element in a TElementPtr; nothing has been checked or calculated, which is left to
// Calculate.
TElementPtr ReadElementHTW(TProjectNode *node)
{
    const int flags = ReadKeyInt("FLAGS");
    auto element = std::make_unique<TData_HTW>("DataObj for HTW Node");
    // The flags are read as a signed number and used as a bit pattern. The cast keeps the bits of
    // a negative value: -1 becomes 4294967295, with all 32 bits set.
    element->SetFlags(static_cast<uint32_t>(flags));
    // Set before the rows are read, and the table has a NAME row of its own, so a name read for
    // that row would replace this one.
    element->NAME = ReaderNodeName;
    // Has to run before DefaultCalcType is applied, or the RESULT_RwC read from the file would
    // overwrite the chosen type. A DefaultCalcType from 0 to 2, the range of that row, wins over
    // the file: with 2 chosen, a stored 1 becomes 2. Any other value, such as -1, leaves the
    // stored one in place.
    ReadItemsByKey(element->Items);
    // The calculation type chosen for a new element.
    if (DefaultCalcType >= 0 && DefaultCalcType <= 2)
        element->RESULT_RwC = DefaultCalcType;
    element->Node = node;
    return element;
}
