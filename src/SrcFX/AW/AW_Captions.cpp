// The captions and item lists of Tform_AW: tables of control and language key, read by
// one loop; "#" stands for the flank digit. Item order is the stored value.
#include "SrcFX/AW/AW_Form.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"
#include "platform/base/Assert.h"

namespace {

// Apply looks the key up in the language table and puts the suffix behind the result. In kFixed
// the key is itself the text shown and the suffix is not used.
struct TCaption {
    const char *control, *key, *suffix = "";
};

// The two "allFlanks" boxes share one key, while the keys of the single flanks differ in case
// alone: "F1" for chk_R1F1, "f1" for chk_R2f1.
const TCaption kGeneral[] = {{"ts_AW_General", "General"},
                             {"panel_General_AWSit", "External_situation"},
                             {"lb_ConnectionType", "lb_ConnectionType"},
                             {"lb_ConnectionF1", "lb_ConnectionF1"},
                             {"lb_ConnectionF2", "lb_ConnectionF2"},
                             {"lb_ConnectionF3", "lb_ConnectionF3"},
                             {"lb_ConnectionF4", "lb_ConnectionF4"},
                             {"lb_AW_maxLPB", "AW_maxLPB"},
                             {"panel_General_Room", "Room"},
                             {"panel_Grafics", "lb_RemGrafic"},
                             {"lb_Room_Name", "Name"},
                             {"lb_Room_Geometry", "Geometry"},
                             {"chk_Volume", "Volume"},
                             {"panel_General_Remarks", "Description"},
                             {"lb_PlanPath", "HintLoadPlanImage"},
                             {"chk_GraphOptions", "Graph options", " "},
                             {"chk_TrennBT", "External_element"},
                             {"chk_R1_Fall", "allFlanks"},
                             {"chk_R2_Fall", "allFlanks"},
                             {"chk_R1F1", "F1"},
                             {"chk_R1F2", "F2"},
                             {"chk_R1F3", "F3"},
                             {"chk_R1F4", "F4"},
                             {"chk_R2f1", "f1"},
                             {"chk_R2f2", "f2"},
                             {"chk_R2f3", "f3"},
                             {"chk_R2f4", "f4"},
                             {"chk_FlankNames", "RS_View_FlankNames"},
                             {"chk_Coordinates", "RS_View_Coordinates"},
                             {"chk_BorderLinesRoom", "AW_View_BorderLines"},
                             {"chk_GrafikOnOff", "AW_View_Grafic"}};
// The captions of the wall's value boxes, such as chk_m_AW, are not here but in kFixed, from which
// SetCaptionsWall adds them.
const TCaption kWall[] = {{"ts_AW_Construct", "AW_Constructions"},    {"ts_AW_Elements", "AW_SubElements_LPB"},
                          {"panel_AW_General", "ElementGeometry"},    {"chk_Area_AW", "Area_AW"},
                          {"panel_AW_Construct", "AW_Construction"},  {"chk_VS_AW", "AW_addLayer_External"},
                          {"chk_VS_AW_Room", "AW_addLayer_Roomside"}, {"btn_DB_AW", "btn_DB"}};
// A "#" in the key picks a text per flank: for flank 3, "AW_Flank#_identical" is looked up as
// "AW_Flank3_identical". Keys without it, such as "btn_DB", give all four flanks the same text.
const TCaption kFlank[] = {{"ts_Flank#_Construct", "AW_Constructions"},
                           {"btn_DB_AW_F#", "btn_DB"},
                           {"btn_DB_Room_f#", "btn_DB"},
                           {"ts_Flank#_Result", "AW_F_Summary"},
                           {"lb_ActiveF#", "Nonactive flank"},
                           {"panel_General_F#", "FlankGeometry"},
                           {"chk_L_F#", "AW_shared_length"},
                           {"panel_Construct_f#", "Constuction_roomside_flank#"},
                           {"chk_VS_Room_f#", "AW_addLayer_Roomside"},
                           {"chk_Identical_AW_F#", "AW_Flank#_identical"},
                           {"chk_VS_AW_F#", "AW_addLayer_External"},
                           {"panel_Construct_AW_F#_Title", "Constuction_external_flank#"},
                           {"panel_Elements_F#", "AW_Flank_LPB"},
                           {"panel_Results_F#", "Results_AW_F#"},
                           // The unit of a path row's values, once, behind the row's name.
                           {"lb_PathFf_F#", "Path Ff", " [dB]"},
                           {"lb_PathFd_F#", "Path Fd", " [dB]"},
                           {"lb_PathDf_F#", "Path Df", " [dB]"},
                           {"lb_PathSumFfDf_F#", "PathSumFfDf", " [dB]"}};
const TCaption kResults[] = {{"ts_Results", "AW_Results"},
                             {"ts_Summary", "Res_Summary"},
                             {"ts_Judgment", "Res_Evaluation"},
                             {"panel_ResultsHeader_Rw", "Results_AW_Rw"},
                             {"chk_VHM", "AW_VHM"},
                             {"chk_SWF", "chk_SWF"},
                             {"chk_SG", "chk_SG"},
                             {"panel_ResultsHeaderDIN1", "Res_Evaluation_LS"},
                             {"lb_La", "AW_Header_LPB"},
                             {"panel_AW_LPB", "AW_Header_LPB"}};

// Symbols and units: the same in every language.
const TCaption kFixed[] = {{"chk_m_AW", "m'"},           {"chk_Rw_AW", "Rw [dB]"},
                           {"chk_RDd_AW", "RDd,w [dB]"}, {"chk_dRDd_AW", "ΔRDd,w [dB]"},
                           {"chk_m_AW_F#", "m'"},        {"chk_Rw_AW_F#", "Rw [dB]"},
                           {"chk_m_Room_f#", "m'"},      {"chk_Rw_Room_f#", "Rw [dB]"},
                           {"chk_RDd_F#", "RDd,w [dB]"}, {"chk_F#_RFf", "RFf,w"},
                           {"chk_F#_dRFf", "ΔRFf,w"},    {"chk_F#_KFf", "KFf"},
                           {"chk_F#_RFd", "RFd,w"},      {"chk_F#_dRFd", "ΔRFd,w"},
                           {"chk_F#_KFd", "KFd"},        {"chk_F#_RDf", "RDf,w"},
                           {"chk_F#_dRDf", "ΔRDf,w"},    {"chk_F#_KDf", "KDf"},
                           {"chk_F#_R", "RF#,w"},        {"chk_F#", "F#"}};

// Works for one digit, 0 to 9, and replaces each "#". Text without "#" comes back unchanged, which
// lets the tables for the general page, the wall and the results go through Apply with its default
// digit of 0.
std::string WithDigit(const char *pattern, int n)
{
    std::string s = pattern;
    for (char &c : s)
        if (c == '#')
            c = static_cast<char>('0' + n);
    return s;
}

void SetCaptionOf(TForm *f, const std::string &control, const std::string &text)
{
    // The control is found by its name at run time, so a misspelt name in a table is not noticed
    // by the compiler.
    ComponentNamed<TControl>(*f, control)->Caption = text;
}

template <std::size_t N> void Apply(TForm *f, const TCaption (&table)[N], int digit = 0)
{
    // The digit goes into the key before the lookup, since the language table is asked for the
    // finished key. "lb_PathFf_F#" with digit 2 sets lb_PathFf_F2 to the text of "Path Ff"
    // followed by " [dB]".
    for (const TCaption &c : table)
        SetCaptionOf(f, WithDigit(c.control, digit), GetLngText(WithDigit(c.key, digit)) + c.suffix);
}

void FillItems(TStringList *items, std::initializer_list<std::string> keys)
{
    // Emptied first, so that setting the captions again does not double the list.
    items->Clear();
    for (const std::string &k : keys)
        items->Add(GetLngText(k));
}

void SetHeader(TStringGrid *g, std::initializer_list<std::string> texts)
{
    int col = 0;
    // The column is the first index and the row the second; just row 0 is written, and the values
    // below stay.
    for (const std::string &t : texts)
        g->Cells[col++][0] = t;
}

// These become items 0 to 6 in the flank lists and in combo_LPB. Both callers add a user entry
// behind them as item 7, so inserting a range here would change the meaning of stored values.
const char *const kLevelRanges[] = {"lb_Txt_LPB_I", "lb_Txt_LPB_II", "lb_Txt_LPB_III", "lb_Txt_LPB_IV",
                                    "lb_Txt_LPB_V", "lb_Txt_LPB_VI", "lb_Txt_LPB_VII"};

} // namespace

void Tform_AW::SetCaptionsGeneral()
{
    Apply(this, kGeneral);
    // Fixed texts, not looked up; the leading blanks are part of the header.
    SetHeader(grid_Room, {"     L [m]", "    W [m]", "     H [m]"});
}

void Tform_AW::SetCaptionsWall()
{
    Apply(this, kWall);
    // Picks the four entries of kFixed without "#"; SetCaptionsFlank takes the other sixteen. An
    // entry's spelling alone decides which of the two sets it.
    for (const TCaption &c : kFixed)
        if (std::string(c.control).find('#') == std::string::npos)
            SetCaptionOf(this, c.control, c.key);
}

// n runs from 1 to 4: it is both the digit in the control names and, less one, the index into
// Flank.
void Tform_AW::SetCaptionsFlank(int n)
{
    Apply(this, kFlank, n);
    for (const TCaption &c : kFixed)
        if (std::string(c.control).find('#') != std::string::npos)
            SetCaptionOf(this, WithDigit(c.control, n), WithDigit(c.key, n));
    const std::string d = std::to_string(n);
    // These three captions stand outside the table because flank 4 uses keys of another form. For
    // the external area, flank 2 gives "F2_flank_area_external" and flank 4 gives
    // "F4_flank_area_external_a".
    SetCaptionOf(this, "ts_Flank" + d + "_Elements", GetLngText(n == 4 ? "AW_F4_LPB" : "AW_SubElements_LPB"));
    SetCaptionOf(this, "chk_Area_AW_F" + d,
                 GetLngText(n == 4 ? "F4_flank_area_external_a" : "F" + d + "_flank_area_external"));
    SetCaptionOf(this, "chk_Area_Room_f" + d,
                 GetLngText(n == 4 ? "f4_flank_area_roomside_b" : "f" + d + "_flank_area_roomside"));
    TStringList *items = Flank[static_cast<std::size_t>(n - 1)].comboLPB->Items;
    items->Clear();
    for (const char *k : kLevelRanges)
        items->Add(GetLngText(k));
    items->Add(GetLngText("lb_Txt_LPB_Flank_User"));
}

void Tform_AW::SetCaptionsResults()
{
    Apply(this, kResults);
    // The norm changes just the wording of the third item. Its position stays 2, so a stored
    // choice keeps its meaning under either norm.
    FillItems(rg_calcRwCCtr->Items,
              {"rb_calc_Rw", "rb_calc_RwC", CalcNorm == 2 ? "rb_calc_RwCtr_SIA" : "rb_calc_RwCtr"});
    FillItems(rg_RaumTyp->Items, {"rb_Txt_RoomType0", "rb_Txt_RoomType1", "rb_Txt_RoomType2", "rb_Txt_RoomType3"});
    combo_LPB->Items->Clear();
    for (const char *k : kLevelRanges)
        combo_LPB->Items->Add(GetLngText(k));
    combo_LPB->Items->Add(GetLngText("lb_Txt_LPB_User"));
    // Covers the type lists and grid headers of the wall and the flanks together, so
    // SetCaptionsWall and SetCaptionsFlank do not set them.
    for (TConstructionBlock &k : Construction) {
        // A block without a gridLeicht counts as room side, except the wall, which gets the
        // two-item list in any case. The test compares addresses, so it relies on Wall() returning
        // a reference to the entry in Construction itself.
        const bool roomSide = k.gridLeicht == nullptr && &k != &Wall();
        // Both lists begin with the same two types, so the values 0 and 1 mean the same in every
        // block; 2 and 3 exist on the room side only. They are named variables because a
        // conditional expression cannot choose between braced lists.
        std::initializer_list<std::string> types = {"Massive Construction", "Lightweight Construction"};
        std::initializer_list<std::string> roomTypes = {"Massive Construction", "Lightweight Construction", "Coupling",
                                                        "NoFlank"};
        FillItems(k.comboType->Items, roomSide ? roomTypes : types);
        SetHeader(k.grid, {" " + GetLngText("SE_Construction"), "   d [m]", "    " + GetLngText("UNIT_[kgm3]")});
        // A block may lack either lining grid, and the missing one is a null pointer. The main
        // grid and the type list are used without such a test, so every block must have them.
        for (TStringGrid *lining : {k.gridVS, k.gridVS2})
            if (lining)
                SetHeader(lining, {" " + GetLngText("Name"), "   Rw [dB]"});
        if (k.gridLeicht)
            SetHeader(k.gridLeicht, {"  Rw [dB]", "    C [dB]", " Ctr [dB]"});
    }
    // One unit label for the wall and two for each flank, R1 and R2. They are listed in full as
    // they carry two digits, and "#" stands for the flank alone.
    for (const char *label : {"lb_SE_m", "lb_m_F1R1", "lb_m_F1R2", "lb_m_F2R1", "lb_m_F2R2", "lb_m_F3R1", "lb_m_F3R2",
                              "lb_m_F4R1", "lb_m_F4R2"})
        SetCaptionOf(this, label, GetLngText("UNIT_[kgm2]"));
}
