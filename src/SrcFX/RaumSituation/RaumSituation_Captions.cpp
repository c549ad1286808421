// The texts of Tform_Raum's pages, set once while the editor is created. Each table
// row gives a control and its text: Before + text of Key + Middle + text of Key2 +
// After (an empty key adds nothing). In the flank tables "#" is the flank digit, in
// control names and keys alike.
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "SrcFX/RaumSituation/RaumSituation_Paths.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "calc/RaumSituation_Requirements.h"
#include "platform/AllControls.h"
#include "platform/FormHelpers.h"
#include "platform/TChart.h"
#include "platform/base/Assert.h"

#include <span>

namespace {

// Writes the translated texts into the pages of the room editor and lists language keys these
// pages use. The SetCaptions methods, one each for the general, separating-element, flank and
// results pages, send the tables through ApplyRows and ApplyTitles, which look controls up by
// name, and fill combos, radio groups and chart labels directly. LanguageIndex and CalcNorm select
// some variants; where a special caption replaces one from a table, it must be set after that
// table. RaumCaptionKeys walks the same tables without touching a control, so a new table or fill
// list has to be entered there as well.
struct TCaptionRow {
    const char *Control;
    const char *Key;
    const char *Before = "";
    // After takes the flank digit just as the two keys do, while Before and After2 are used as
    // written.
    const char *After = "";
    const char *Key2 = "";
    const char *After2 = "";
};

// Titles of grid columns: row 0 of the column.
struct TTitleRow {
    const char *Grid;
    // Counted from 0, as the first index of Cells.
    int Col;
    const char *Key;
    const char *Before = "";
};

const TCaptionRow kGeneral[] = {
    {"ts_RS_General", "General"},
    {"panel_General_RaumSit", "Room_Situation"},
    {"rbtn_Separation_HOR", "Horizontal "},
    {"rbtn_Separation_VERT", "Vertical "},
    {"panel_General_Raum1", "Room 1"},
    {"lb_Room1_Name", "Name"},
    {"lb_Room1_Geometry", "Geometry"},
    {"chk_VolumeV1", "Volume"},
    {"panel_General_Raum2", "Room 2"},
    {"lb_Room2_Name", "Name"},
    {"lb_Room2_Geometry", "Geometry"},
    {"chk_VolumeV2", "Volume"},
    {"lb_Shifting", "Shifting"},
    {"lb_Shift_Wx", "(x-Axis)"},
    {"lb_Shift_Hy", "(y-Axis)"},
    {"lb_Shift_Lz", "(z-Axis)"},
    {"lb_Geometry_SE", "Geometry separating element"},
    {"panel_General_Remarks", "Description"},
};
// These titles have no key: the literal text is the whole title, its leading spaces included.
const TTitleRow kGeneralTitles[] = {
    {"grid_Room1", 0, "", "     L [m]"}, {"grid_Room1", 1, "", "    W [m]"}, {"grid_Room1", 2, "", "     H [m]"},
    {"grid_Room2", 0, "", "     L [m]"}, {"grid_Room2", 1, "", "    W [m]"}, {"grid_Room2", 2, "", "     H [m]"},
};
const TCaptionRow kViewOptions[] = {
    {"lb_RemGrafic", "lb_RemGrafic"},      {"chk_GraphOptions", "Graph options", "", " "},
    {"lb_DPI_Warning", "DPI_Warning"},     {"lb_PlanPath", "HintLoadPlanImage"},
    {"lb_Border_R1", "Room 1", "", " : "}, {"lb_Border_R2", "Room 2", "", " : "},
    {"chk_TrennBT", "Separating element"}, {"chk_R1_Fall", "allFlanks"},
    {"chk_R2_Fall", "allFlanks"},
};
// The digits are written out because this table is applied once and not per flank. Capital F
// stands for the flanks of room 1, small f for those of room 2.
const TCaptionRow kViewFlanks[] = {
    {"chk_R1F1", "F1"}, {"chk_R1F2", "F2"}, {"chk_R1F3", "F3"}, {"chk_R1F4", "F4"},
    {"chk_R2f1", "f1"}, {"chk_R2f2", "f2"}, {"chk_R2f3", "f3"}, {"chk_R2f4", "f4"},
};
// Boxes of the view options that no other table names.
const TCaptionRow kViewOwn[] = {
    {"chk_FlankNames", "RS_View_FlankNames"},
    {"chk_Coordinates", "RS_View_Coordinates"},
    {"chk_Speaker", "RS_View_Speaker"},
};
// SetCaptionsSepElement applies the first two rows on their own and the rest later, so a row
// inserted at the top moves another one across that split.
const TCaptionRow kSepElement[] = {
    {"ts_SepElement", "Separating element"},
    {"panel_General_SE", "Construction"},
    {"btn_DB_SE", "btn_DB"},
    {"chk_VS_SER1", "VS_room_1"},
    {"chk_VS_SER2", "VS_room_2"},
    {"chk_VS_DLw", "DLw_TS"},
    {"lb_TSS", "DLw_TS"},
    {"panel_Geometry_SE", "ElementGeometry"},
    {"chk_Area_SE", "Area_Ss"},
    {"panel_Results_SE", "SE_Summary"},
    {"lb_SE_m", "UNIT_[kgm2]"},
    {"lb_PathTS_Dd_SE", "Separating element", "", " (", "Path Dd", ")"},
};
// RaumCaptionKeys reads only this title table. The flank titles use the same three keys
// (SE_Construction, UNIT_[kgm3], Name); a new key there would have to be collected separately.
const TTitleRow kSepElementTitles[] = {
    {"grid_SE_leicht", 0, "", "  Rw [dB]"}, {"grid_SE_leicht", 1, "", "    C [dB]"},
    {"grid_SE_leicht", 2, "", " Ctr [dB]"}, {"grid_SE", 0, "SE_Construction", " "},
    {"grid_SE", 1, "", "   d [m]"},         {"grid_SE", 2, "UNIT_[kgm3]", "    "},
    {"grid_SE_VS1", 0, "Name", " "},        {"grid_SE_VS1", 1, "", "ΔRD,w [dB]"},
    {"grid_SE_VS2", 0, "Name", " "},        {"grid_SE_VS2", 1, "", "ΔRd,w [dB]"},
};

// Keys are matched as written, spaces included: "Flank F#  (room 1)" with two spaces is another
// key than "Flank F# (room 1)" in kFlankSummary.
const TCaptionRow kFlankConstruct[] = {
    {"ts_Flank#_Construct", "Construction"},
    {"ts_Flank#_Result", "F_Summary"},
    {"panel_General_F#", "Flank-Coupling"},
    {"lb_ActiveF#", "Nonactive flank"},
    {"chk_XStoss_F#", "X - Connection"},
    {"lb_F#_Coup_Leg_a", "decoupled flank or separating element"},
    {"lb_F#_Coup_Leg_b", "separating element"},
    {"chk_F#_CoupD", "Coupling improvement"},
    {"panel_F#R1", "Flank F#  (room 1)"},
    {"panel_F#R2", "Flank f# (room 2)"},
    {"chk_F#_VS1", "AdditionalLayer"},
    {"btn_DB_F#R1", "btn_DB"},
    {"btn_DB_F#R2", "btn_DB"},
    {"chk_Identical_f#", "Flank_f#_identical"},
    {"chk_F#_VS2", "AdditionalLayer"},
};
const TTitleRow kFlankTitles[] = {
    {"grid_F#R1_leicht", 0, "", "Dn,f,w [dB]"},
    {"grid_F#R1_leicht", 1, "", "    C [dB]"},
    {"grid_F#R1_leicht", 2, "", " Ctr [dB]"},
    {"grid_F#R1", 0, "SE_Construction", " "},
    {"grid_F#R1", 1, "", "   d [m]"},
    {"grid_F#R1", 2, "UNIT_[kgm3]", "    "},
    {"grid_F#_VS1", 0, "Name", " "},
    {"grid_F#_VS1", 1, "", "ΔRF,w [dB]"},
    {"grid_F#R2_leicht", 0, "", "Dn,f,w [dB]"},
    {"grid_F#R2_leicht", 1, "", "    C [dB]"},
    {"grid_F#R2_leicht", 2, "", " Ctr [dB]"},
    {"grid_F#R2", 0, "SE_Construction", " "},
    {"grid_F#R2", 1, "", "   d [m]"},
    {"grid_F#R2", 2, "UNIT_[kgm3]", "    "},
    {"grid_F#_VS2", 0, "Name", " "},
    {"grid_F#_VS2", 1, "", "ΔRf,w [dB]"},
};
const TCaptionRow kFlankSummary[] = {
    {"panel_Geometry_F#", "FlankGeometry"},
    {"chk_Area_F#R1", "Area_flank_F#"},
    {"chk_Area_F#R2", "Area_flank_f#"},
    {"chk_L_F#", "Shared_length_lf"},
    {"panel_Results_F#", "Results_F#"},
    {"lb_SumF#R1", "Flank F# (room 1)"},
    {"lb_SumF#R2", "Flank f# (room 2)"},
    {"lb_m_F#R1", "UNIT_[kgm2]"},
    {"lb_m_F#R2", "UNIT_[kgm2]"},
    // The unit of a path row's values, once, behind the row's name.
    {"lb_PathFf_F#", "Path Ff", "", " [dB]"},
    {"lb_PathFd_F#", "Path Fd", "", " [dB]"},
    {"lb_PathDf_F#", "Path Df", "", " [dB]"},
    {"lb_PathSumFfDf_F#", "PathSumFfDf", "", " [dB]"},
    {"lb_AnbindungSS_F#", "Stumpfstoss"},
};
// With digit 2 the first row gives the text of "Flank", then " 2 (", the text of "Path Df" and
// ")". The digit gets in through After, since the key itself has none.
const TCaptionRow kFlankSummaryF1to3[] = {
    {"lb_PathTS_DfFd_F#", "Flank", "", " # (", "Path Df", ")"},
    {"lb_IndexTS_DfFd_F#", "IndexTS_DfFd"},
};
// Flank 4 has a row for path Ff in place of the index label of flanks 1 to 3. Its digit is written
// out, so this table needs no replacement.
const TCaptionRow kFlankSummaryF4[] = {
    {"lb_PathTS_DfFd_F4", "Flank", "", " 4 (", "Path Df", ")"},
    {"lb_PathTS_Ff_F4", "Flank", "", " 4 (", "Path Ff", ")"},
};
const TCaptionRow kFlankCharts[] = {
    {"lb_PathFf_ChartF#", "Path Ff"},
    {"lb_PathFd_ChartF#", "Path Fd"},
    {"lb_PathDf_ChartF#", "Path Df"},
};

// The empty keys of lb_Room1 and lb_Room2 clear these captions. The caption given to
// panel_ResultsHeaderLSb here is replaced by a longer one later in SetCaptionsResults.
const TCaptionRow kResultsSummary[] = {
    {"ts_Results", "Results"},
    {"ts_Summary", "Res_Summary"},
    {"ts_Judgment", "Res_Evaluation"},
    {"panel_ResultsHeaderLSa", "Results_LSa"},
    {"panel_ResultsHeaderLSb", "Results_LSb"},
    {"panel_ResultsHeaderTS", "Results_TS"},
    {"lb_Results1", "lb_Rw"},
    {"lb_Results2", "lb_Dnw"},
    {"lb_Results3", "lb_DnTw"},
    {"lbl_DnTw12", "lb_Room12s"},
    {"lbl_DnTw21", "lb_Room21"},
    {"lb_Room1", ""},
    {"lb_Room2", ""},
    {"lb_VolKorr1", "lb_VolKorr"},
    {"lb_VolKorr2", "lb_VolKorr"},
    {"chk_K_TSS", "chk_K_TSS"},
    {"lb__Lnw", "lb_Lnw"},
    {"lb__LnTw", "lb_LnTw"},
    {"lb_Flanktransmission", "lb_PathTS"},
    {"rb_ResultRelativ", "rb_relativ"},
    {"rb_ResultAbsolut", "rb_absolut"},
};
const TCaptionRow kResultsSettings[] = {
    {"lb_Rep_DnTw", "lb_FormDnTw"},
    {"chk_VHM_LS", "VHM_LS"},
    {"chk_VHM_TS", "VHM_TS"},
    {"chk_calcLnwDIN12354", "chk_calcLnwDIN12354"},
    {"lb_ReportSettings", "lbReportSettings"},
    {"chk_Rep_Rw", "chkReportRw"},
    {"chk_ReportRwDetail", "chkReportRwDetail"},
    {"chk_Rep_Lnw", "chkReportLnw"},
};
const TCaptionRow kResultsJudgment[] = {
    {"panel_ResultsHeaderDIN1", "Res_DIN1"},          {"panel_ResultsHeaderDIN2", "Res_Evaluation_LS"},
    {"panel_ResultsHeaderDIN3", "Res_Evaluation_TS"}, {"lb_Evaluation_Rw", "Res_Evaluation_Rw"},
    {"lb_Evaluation_Dnw", "Res_Evaluation_Dnw"},      {"lb_Evaluation_DIN_LS", "Res_Evaluation_DIN"},
    {"lb_Evaluation_Maker_LS", "Abb_Rec_Sonitus"},    {"chk_Evaluation_Maker_LS", "Res_Evaluation_User"},
    {"lb_erfRw_Dnw_a", "Abb_Requirement", "", " R'"}, {"lb_empfRw_Dnw_a", "Abb_Recommendation", "", " R'"},
};
const TCaptionRow kResultsJudgmentTS[] = {
    {"lb_Evaluation_Lnw", "Res_Evaluation_Lnw"},        {"lb_Evaluation_DIN_TS", "Res_Evaluation_DIN"},
    {"lb_Evaluation_Maker_TS", "Abb_Rec_Sonitus"},      {"chk_Evaluation_Maker_TS", "Res_Evaluation_User"},
    {"lb_zulLnw", "Abb_Permissible", "", " L'"},        {"lb_empfLnw", "Abb_Recommendation", "", " L'"},
    {"lb_RemEvaluation_VHM_LS", "Rem_VHM_LS"},          {"lb_RemEvaluation_VHM_TS", "Rem_VHM_TS"},
    {"lb_RemEvaluation_Dnw", "Warning_SEarea", "**) "},
};

// Works on its own copy, so the table text stays as it is. With the default digit '#' of the
// callers the text comes back unchanged.
std::string WithDigit(std::string text, char digit)
{
    for (char &c : text)
        if (c == '#')
            c = digit;
    return text;
}

// Captions show a key's line breaks as lines.
std::string Lng(const std::string &key) { return key.empty() ? std::string() : GetLngTextLines(key); }

// Menu items and controls each have a Caption of their own, so the type decides which one is set.
// The component must be one of the two, because the second cast is used without a test.
void SetCaption(TComponent *c, const std::string &text)
{
    if (auto *item = dynamic_cast<TMenuItem *>(c))
        item->Caption = text;
    else
        dynamic_cast<TControl *>(c)->Caption = text;
}

// Puts the parts of each caption together and sets it on the control found by name. The digit goes
// into the control name, both keys and After, so one table serves four flanks; a row with empty
// keys sets just its literal parts.
void ApplyRows(TComponent *form, std::span<const TCaptionRow> rows, char digit = '#')
{
    for (const TCaptionRow &r : rows) {
        const std::string text = std::string(r.Before) + Lng(WithDigit(r.Key, digit)) + WithDigit(r.After, digit) +
                                 Lng(WithDigit(r.Key2, digit)) + r.After2;
        SetCaption(ComponentNamed(*form, WithDigit(r.Control, digit)), text);
    }
}

// Writes the titles into row 0 of the named grids. Before precedes the text, so its spaces act as
// an indent.
void ApplyTitles(TComponent *form, std::span<const TTitleRow> rows, char digit = '#')
{
    for (const TTitleRow &r : rows) {
        auto *grid = ComponentNamed<TStringGrid>(*form, WithDigit(r.Grid, digit));
        grid->Cells[r.Col][0] = std::string(r.Before) + Lng(r.Key);
    }
}

// Clears first so that a second call does not double the entries. Massive construction must stay
// at index 0 and lightweight at index 1, for separating element and flanks alike.
void FillTypeCombo(TComboBox *combo)
{
    combo->Items->Clear();
    combo->Items->Add(GetLngText("Massive Construction"));
    combo->Items->Add(GetLngText("Lightweight Construction"));
}

} // namespace

void Tform_Raum::SetCaptionsGeneral()
{
    ApplyRows(this, kGeneral);
    ApplyTitles(this, kGeneralTitles);
    ApplyRows(this, kViewOptions);
    // The hint receives the key itself, while the caption of the same label has just received that
    // key's text from kViewOptions.
    lb_PlanPath->Hint = "HintLoadPlanImage";
    // For this language the two boxes get a fixed place, from 48 to 166 (48 + 118); for the others
    // their geometry is left alone here.
    if (LanguageIndex == 3)
        for (const char *name : {"chk_R1_Fall", "chk_R2_Fall"}) {
            auto *box = ControlNamed(name);
            box->Left = 48;
            box->Width = 118;
        }
    ApplyRows(this, kViewFlanks);
    ApplyRows(this, kViewOwn);
    // LayerMenus must already exist when the captions are set. The keys of these menus and of the
    // copy menus reach RaumCaptionKeys through their own key functions.
    LayerMenus->SetCaptions();
    SetCopyMenuCaptions(*this);
}

void Tform_Raum::SetCaptionsSepElement()
{
    // first(2) here and subspan(2) below meet at the same row, so each row is applied once. Change
    // both numbers together.
    ApplyRows(this, std::span(kSepElement).first(2));
    FillTypeCombo(Construction[0].comboType);
    ApplyTitles(this, kSepElementTitles);
    ApplyRows(this, std::span(kSepElement).subspan(2));
}

// Captions for one flank, n from 1 to 4; the digit made from n is valid for a single figure only.
void Tform_Raum::SetCaptionsFlank(int n)
{
    const char digit = static_cast<char>('0' + n);
    ApplyRows(this, kFlankConstruct, digit);
    // The flank's two constructions lie four apart behind the separating element at 0: flank 2
    // fills the combos of 2 and 6, flank 4 those of 4 and 8.
    FillTypeCombo(Construction[static_cast<std::size_t>(n)].comboType);
    FillTypeCombo(Construction[static_cast<std::size_t>(n + 4)].comboType);
    ApplyTitles(this, kFlankTitles, digit);
    ApplyRows(this, kFlankSummary, digit);
    if (n < 4)
        ApplyRows(this, kFlankSummaryF1to3, digit);
    else
        ApplyRows(this, kFlankSummaryF4, digit);
    ApplyRows(this, kFlankCharts, digit);
    TChart *chart = Flank[static_cast<std::size_t>(n - 1)].chart;
    // Labels are appended below, so the old ones must go first. Each of the four pairs the axis
    // position of a path bar with its translated name.
    chart->Model.LeftAxis.Labels.clear();
    for (int s = 0; s < 4; ++s)
        chart->Model.LeftAxis.Labels.emplace_back(RaumPathBarPosition(s), GetLngText(RaumPathBarKeys[s]));
    chart->update();
}

// Sets the results pages. The order matters: the tables go first, then the captions that depend on
// CalcNorm, which overwrite what the tables wrote.
void Tform_Raum::SetCaptionsResults()
{
    ApplyRows(this, kResultsSummary);
    rg_calcRwCCtr->Items->Clear();
    for (const char *key : {"rb_calc_Rw", "rb_calc_RwC", "rb_calc_RwCtr"})
        rg_calcRwCCtr->Items->Add(GetLngText(key));
    // Under this norm the list is filled again with another text for the middle entry. It keeps
    // three entries in the same order, so an index means the same choice under either norm.
    if (CalcNorm == 2) {
        rg_calcRwCCtr->Items->Clear();
        for (const char *key : {"rb_calc_Rw", "rb_calc_RwC_SIA", "rb_calc_RwCtr"})
            rg_calcRwCCtr->Items->Add(GetLngText(key));
    }
    rg_calcLnwCI->Items->Clear();
    for (const char *key : {"rb_calc_Lnw", "rb_calc_LnwCI"})
        rg_calcLnwCI->Items->Add(GetLngText(key));
    ApplyRows(this, kResultsSettings);
    // Only this box is treated by language: language 0 sets its font through SetArial7, the others
    // copy the font of its parent, so the parent must be set by now.
    if (LanguageIndex == 0)
        SetArial7(chk_VHM_LS);
    else
        chk_VHM_LS->Font->Assign(*chk_VHM_LS->Parent.Get()->Font);
    ApplyRows(this, kResultsJudgment);
    // The path values beside the margin-reduced ratings hold no margin; under SIA 181 the
    // building types and their requirements are still those of DIN 4109-1.
    ControlNamed("panel_ResultsHeaderLSb")->Caption =
        GetLngText("Results_LSb") + " " +
        GetLngText(CalcNorm == 2 ? LngKey("Res_PathsNoKp") : LngKey("Res_PathsNoUprog"));
    // Has to follow kResultsJudgment, which has just given this panel the text of "Res_DIN1".
    if (CalcNorm == 2)
        ControlNamed("panel_ResultsHeaderDIN1")->Caption = GetLngText("Res_DIN1_SIA");
    memo_NoEvalTS->Lines->Clear();
    memo_NoEvalTS->Lines->Add(GetLngTextLines("Res_NoEvaluation_TS"));
    ApplyRows(this, kResultsJudgmentTS);
    // Six entries whose index is also the number in the key: index 3 shows the text of
    // "rb_Txt_BldType3".
    rg_BuildingType->Items->Clear();
    for (int i = 0; i <= 5; ++i)
        rg_BuildingType->Items->Add(GetLngText("rb_Txt_BldType" + std::to_string(i)));
    // Thirteen entries; the keys are the bare numbers "0" to "12". RaumCaptionKeys repeats this
    // range and that of the building types, so they must change together.
    combo_BauteilType->Items->Clear();
    for (int i = 0; i <= 12; ++i)
        combo_BauteilType->Items->Add(GetLngText(std::to_string(i)));
}

// Returns language keys used by the editor, with the flank digit already filled in. Duplicates
// stay in the list: a flank key without "#", such as "Construction", is added once per flank.
std::vector<std::string> RaumCaptionKeys()
{
    std::vector<std::string> keys;
    auto rows = [&](std::span<const TCaptionRow> table, int flanks = 0) {
        // Without a flank count the table is still walked once, with digit '1'; that changes
        // nothing, as the keys of those tables hold no "#".
        for (int n = 1; n <= std::max(1, flanks); ++n)
            for (const TCaptionRow &r : table)
                for (const char *k : {r.Key, r.Key2})
                    if (*k)
                        keys.push_back(WithDigit(k, char('0' + n)));
    };
    for (auto t : {std::span<const TCaptionRow>(kGeneral), std::span<const TCaptionRow>(kViewOptions),
                   std::span<const TCaptionRow>(kViewFlanks), std::span<const TCaptionRow>(kViewOwn),
                   std::span<const TCaptionRow>(kSepElement), std::span<const TCaptionRow>(kFlankSummaryF4),
                   std::span<const TCaptionRow>(kResultsSummary), std::span<const TCaptionRow>(kResultsSettings),
                   std::span<const TCaptionRow>(kResultsJudgment), std::span<const TCaptionRow>(kResultsJudgmentTS)})
        rows(t);
    for (const std::string &key : LayerMenuCaptionKeys())
        keys.push_back(key);
    for (const std::string &key : CopyMenuCaptionKeys())
        keys.push_back(key);
    // Run for all four flanks, so "Results_F#" yields "Results_F1" to "Results_F4". The table for
    // flanks 1 to 3 may go along, since its keys hold no digit.
    for (auto t : {std::span<const TCaptionRow>(kFlankConstruct), std::span<const TCaptionRow>(kFlankSummary),
                   std::span<const TCaptionRow>(kFlankSummaryF1to3), std::span<const TCaptionRow>(kFlankCharts)})
        rows(t, 4);
    for (const TTitleRow &r : kSepElementTitles)
        if (*r.Key)
            keys.push_back(r.Key);
    // Keys that the methods above pass directly to a combo, radio group or memo and that stand in
    // no table.
    keys.insert(keys.end(),
                {"Massive Construction", "Lightweight Construction", "rb_calc_Rw", "rb_calc_RwC", "rb_calc_RwC_SIA",
                 "rb_calc_RwCtr", "rb_calc_Lnw", "rb_calc_LnwCI", "Res_NoEvaluation_TS"});
    for (int i = 0; i <= 5; ++i)
        keys.push_back("rb_Txt_BldType" + std::to_string(i));
    for (int i = 0; i <= 12; ++i)
        keys.push_back(std::to_string(i));
    // Asks for ten key lists, two values of roomSit times five of building. Building starts at 1
    // here, while the building-type captions start at 0.
    for (int roomSit = 0; roomSit <= 1; ++roomSit)
        for (int building = 1; building <= 5; ++building)
            for (const char *key : ElementListKeys(roomSit, building))
                keys.push_back(key);
    return keys;
}
