// The evaluation page of Tform_Raum: building and element type, the requirement texts
// of the chosen pair and the form state that follows the result choices. It reads
// controls only; the numbers behind the verdicts come from the calculation.
#include "SrcFX/RaumSituation/RaumSituation_Evaluation.h"
#include "SrcFX/RaumSituation/RaumSituation_Paths.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "SrcFX/Shared/VerdictChart.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportGlobals.h"
#include "calc/CalcConstants.h"
#include "calc/RaumSituation_Requirements.h"
#include "platform/AllControls.h"
#include "platform/TChart.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"

#include <cmath>

std::string RequirementText(long double dB)
{
    if (!(dB < RequirementAbove50))
        return "---";
    return std::to_string(static_cast<long long>(std::llround(dB))) + " dB";
}

REQUIREMENT_TEXTS_T RequirementTexts(int roomSit, int buildingType, int elementType)
{
    // The same lookup as the calculation's, so that a text and its verdict never disagree.
    const REQUIREMENTS_T r = LookupRequirements(roomSit, buildingType, elementType, 0);
    return {RequirementText(r.RequiredRw), RequirementText(r.RecommendedRw), RequirementText(r.PermissibleLnw),
            RequirementText(r.RecommendedLnw)};
}

namespace {

constexpr long double kDefaultThicknessSE = 0.2L, kDefaultThicknessFlank = 0.05L;
constexpr int kMassive = 0;
constexpr int kLabelEdge = 4;
constexpr TColor kBarColour = RGBColor(96, 150, 215), kSecondBarColour = RGBColor(160, 160, 160),
                 kOwnColour = RGBColor(0, 150, 0), kRwBarColour = RGBColor(40, 90, 160);

// A symbol of two labels: the subscript follows the main label's text, however long it is.
void SetSymbol(TLabel *main, TLabel *sub, const std::string &text, const std::string &subscript)
{
    // The main label as wide as its text plus the room a label keeps for its edge.
    main->AutoSize = true;
    main->Caption = text;
    const int width = int(main->Width) + kLabelEdge;
    main->AutoSize = false;
    main->Width = width;
    sub->Caption = subscript;
    sub->Left = int(main->Left) + width;
}

template <class T> T *Place(Tform_Raum &f, const std::string &name, TControl *parent, int l, int t, int w, int h)
{
    return f.Create<T>(name, parent, l, t, w, h);
}

} // namespace

void Tform_Raum::CreateEvaluationControls(TControl *page)
{
    struct TRow {
        TPanel *&Panel;
        const char *PanelName;
        int Top;
        TLabel *&Required;
        const char *RequiredName;
        TImage *&RequiredImg;
        const char *RequiredImgName;
        TLabel *&Maker;
        const char *MakerName;
        TImage *&MakerImg;
        const char *MakerImgName;
    };
    const TRow rows[] = {
        {panel_DinLS, "panel_DinLS", 250, lb_Res_erfRw, "lb_Res_erfRw", img_DIN_LS, "img_DIN_LS", lb_Res_Rw_Maker,
         "lb_Res_Rw_Maker", img_Maker_LS, "img_Maker_LS"},
        {panel_DinTS, "panel_DinTS", 392, lb_Res_erfLnw, "lb_Res_erfLnw", img_DIN_TS, "img_DIN_TS", lb_Res_Lnw_Maker,
         "lb_Res_Lnw_Maker", img_Maker_TS, "img_Maker_TS"},
    };
    for (const TRow &r : rows) {
        r.Panel = Place<TPanel>(*this, r.PanelName, page, 196, r.Top, 226, 24);
        r.Panel->BevelOuter = bvNone;
        r.Required = Place<TLabel>(*this, r.RequiredName, r.Panel, 0, 3, 56, 18);
        r.RequiredImg = Place<TImage>(*this, r.RequiredImgName, r.Panel, 58, 2, 20, 20);
        r.Maker = Place<TLabel>(*this, r.MakerName, r.Panel, 114, 3, 56, 18);
        r.MakerImg = Place<TImage>(*this, r.MakerImgName, r.Panel, 172, 2, 20, 20);
        for (TLabel *lb : {r.Required, r.Maker})
            lb->Caption = "---";
    }
    // The subscripts of the two airborne symbols.
    for (auto [name, left] : {std::pair{"lb_erfRw_Dnw_b", 266}, std::pair{"lb_empfRw_Dnw_b", 380}}) {
        TLabel *sub = Place<TLabel>(*this, name, page, left, 235, 38, 14);
        sub->Font->Size = 7;
        sub->Caption = "w";
    }
    CreateSummaryControls();
    CreateLegendControls(page);
    lb_Res_Rw = Place<TLabel>(*this, "lb_Res_Rw", page, 100, 230, 90, 18);
    lb_Res_Dnw = Place<TLabel>(*this, "lb_Res_Dnw", page, 100, 252, 90, 18);
    lb_Res_Lnw = Place<TLabel>(*this, "lb_Res_Lnw", ControlNamed("panel_Evaluation_Lnw"), 96, 12, 88, 18);
    img_User_Rw = Place<TImage>(*this, "img_User_Rw", ControlNamed("panel_Rw_User"), 2, 28, 20, 20);
    img_User_Lnw = Place<TImage>(*this, "img_User_Lnw", ControlNamed("panel_Lnw_User"), 2, 28, 20, 20);
    // The Dn,w symbol in front of the small-area remark.
    Place<TLabel>(*this, "lb_Evaluation_Dnw_a", page, 8, 296, 12, 18)->Caption = "D";
    TLabel *dnwSub = Place<TLabel>(*this, "lb_Evaluation_Dnw_b", page, 20, 301, 26, 14);
    dnwSub->Font->Size = 7;
    dnwSub->Caption = "n,w";
    for (TChart *chart : {chart_DIN_LS, chart_DIN_TS})
        AddVerdictChartSeries(chart->Model, {"", "", kBarColour, kSecondBarColour, kOwnColour});
}

void Tform_Raum::CreateLegendControls(TControl *page)
{
    // The safety margin's symbol behind each remark: u with its subscript, or Kp alone.
    for (auto [sound, top] : {std::pair{"LS", 276}, std::pair{"TS", 418}}) {
        Place<TLabel>(*this, std::string("lb_uprog") + sound + "1", page, 312, top, 22, 18)->Caption = "u";
        TLabel *sub = Place<TLabel>(*this, std::string("lb_uprog") + sound + "2", page, 334, top + 5, 30, 14);
        sub->Font->Size = 7;
        sub->Caption = "prog";
    }
    // The subscripts of the two impact symbols.
    for (auto [name, left] : {std::pair{"lb_zulLnw_b", 266}, std::pair{"lb_empfLnw_b", 380}})
        Place<TLabel>(*this, name, page, left, 377, 38, 14)->Font->Size = 7;
    // The own values' symbols below their rows: main label and subscript.
    for (auto [main, sub, own] : {std::tuple{"lb_Eval_User_a", "lb_Eval_User_b", "panel_Rw_User"},
                                  std::tuple{"lb_Eval_User_c", "lb_Eval_User_d", "panel_Lnw_User"}}) {
        auto *parent = ControlNamed(own);
        Place<TLabel>(*this, main, parent, 2, 52, 70, 18);
        Place<TLabel>(*this, sub, parent, 74, 57, 38, 14)->Font->Size = 7;
    }
    // The legends under each evaluation chart: a colour mark and its text per series.
    struct TLegend {
        const char *Shape, *Label;
        TColor Colour;
    };
    const TLegend airborne[] = {{"shape_Legend_Rw", "lb_Legend_Rw", kBarColour},
                                {"shape_Legend_RwDIN", "lb_Legend_RwDIN", clRed},
                                {"shape_Legend_RwMaker", "lb_Legend_RwMaker", clBlue},
                                {"shape_Legend_RwUser", "lb_Legend_RwUser", kOwnColour},
                                {"Shape_DnTw", "lb_Legend_DnTw", kSecondBarColour}};
    const TLegend impact[] = {{"shape_Legend_Lnw", "lb_Legend_Lnw", kBarColour},
                              {"shape_Legend_LnwDIN", "lb_Legend_LnwDIN", clRed},
                              {"shape_Legend_LnwMaker", "lb_Legend_LnwMaker", clBlue},
                              {"shape_Legend_LnwUser", "lb_Legend_LnwUser", kOwnColour},
                              {"Shape_LnTw", "lb_Legend_LnTw", kSecondBarColour}};
    for (auto [legends, top] : {std::pair{airborne, 222}, std::pair{impact, 466}})
        for (int i = 0; i < 5; ++i) {
            const int left = 590 + i * 93;
            auto *mark = Place<TShape>(*this, legends[i].Shape, page, left, top + 3, 12, 12);
            mark->Brush->Color = legends[i].Colour;
            Place<TLabel>(*this, legends[i].Label, page, left + 14, top, 78, 18);
        }
}

void Tform_Raum::CreateSummaryControls()
{
    // The airborne values in one column behind their captions and terms.
    constexpr int kValueColumn = 300;
    auto *airborne = ControlNamed("panel_Result_left");
    const struct {
        const char *Name;
        int Top;
    } values[] = {
        {"lb_Rw", 2},
        {"lb_DnTw12", 62},
        {"lb_DnTw21", 82},
    };
    for (const auto &v : values)
        Place<TLabel>(*this, v.Name, airborne, kValueColumn, v.Top, 56, 18);
    auto *levels = ControlNamed("panel_Lnw");
    Place<TLabel>(*this, "lb_Lnw", levels, 244, 0, 56, 18);
    Place<TLabel>(*this, "lb_LnTw", levels, 244, 20, 56, 18);
    Place<TLabel>(*this, "lb_Dnw", ControlNamed("panel_Dnw"), kValueColumn, 0, 56, 18);
    // Six bars in equal bands from 0 to 7, R'w on top, each named beside it.
    for (const char *name : {"Chart_Results1", "Chart_Results2"}) {
        TChartModel &m = ControlNamed<TChart>(name)->Model;
        for (int k = 0; k < 6; ++k) {
            m.AddSeries(TSeriesKind::HorizBar, "", k == 5 ? kRwBarColour : kBarColour);
            m.LeftAxis.Labels.emplace_back(RaumSummaryBarPosition(k), RaumSummaryBarLabels[k]);
        }
        m.LeftAxis.SetMinMax(0, 7);
        m.LeftAxis.Grid = false;
    }
}

void Tform_Raum::ConnectEvaluationHandlers()
{
    rg_BuildingType->OnClick = [this](TObject *s) { rg_BuildingTypeClick(s); };
    combo_BauteilType->OnChange = [this](TObject *s) { combo_BauteilTypeChange(s); };
    rg_calcRwCCtr->OnClick = [this](TObject *s) { rg_calcRwCCtrClick(s); };
    rg_calcLnwCI->OnClick = [this](TObject *s) { rg_calcRwCCtrClick(s); };
    for (const char *name : {"chk_Evaluation_Maker_LS", "chk_Evaluation_Maker_TS"})
        ControlNamed<TCheckBox>(name)->OnClick = [this](TObject *s) { chk_Evaluation_Maker_LSClick(s); };
    for (const char *name : {"rg_Rw_DnTw", "rg_Lnw_LnTw"})
        ControlNamed<TRadioGroup>(name)->OnClick = [this](TObject *s) { chk_Evaluation_Maker_LSClick(s); };
    ConnectRunHandlers();
}

void Tform_Raum::ConnectRunHandlers()
{
    for (const char *name : {"rb_ResultRelativ", "rb_ResultAbsolut"})
        ControlNamed<TRadioButton>(name)->OnClick = [this](TObject *s) { rb_ResultRelativClick(s); };
    for (TButton *print : {btn_Print, btn_NoPrint})
        print->OnClick = [this](TObject *s) { sbtn_ReportPreviewClick(s); };
    // A cleared impact box gets the default CI back at once (the user Rw boxes reset their own
    // construction's terms, in the flank handlers).
    auto *lnweq = ControlNamed<TCheckBox>("chk_Lnweq");
    lnweq->OnClick = [this](TObject *s) {
        CheckClicked(s);
        ResetImpactSpectrumDefault();
    };
}

void Tform_Raum::rg_BuildingTypeClick(TObject *Sender)
{
    // While loading, the stored element type must survive the building type's arrival.
    if (IsLoading)
        return;
    combo_BauteilType->ItemIndex = 0;
    combo_BauteilTypeChange(Sender);
}

void Tform_Raum::combo_BauteilTypeChange(TObject *)
{
    if (IsLoading)
        return;
    for (TImage *img : {img_DIN_LS, img_Maker_LS, img_DIN_TS, img_Maker_TS})
        img->Picture->Assign(nullptr);
    UpdateEvaluation();
    SetModified();
    // The new requirement is first seen with fresh verdicts, after OK.
    panel_DinLS->Visible = false;
    panel_DinTS->Visible = false;
}

void Tform_Raum::rg_calcRwCCtrClick(TObject *)
{
    if (IsLoading)
        return;
    UpdateEvaluation();
    UpdateControlStates();
    SetModified();
}

void Tform_Raum::chk_Evaluation_Maker_LSClick(TObject *)
{
    if (IsLoading)
        return;
    UpdateEvaluation();
    SetModified();
}

void Tform_Raum::UpdateEvaluation()
{
    // Drawn thicknesses: a massive construction as the sum of its three layers.
    for (int i = 0; i < RaumConstructionCount; ++i) {
        const TConstructionBlock &k = Construction[static_cast<std::size_t>(i)];
        long double t = i == 0 ? kDefaultThicknessSE : kDefaultThicknessFlank;
        if (k.comboType->ItemIndex == kMassive) {
            t = 0;
            for (int row = 1; row <= 3; ++row)
                t += TextToFloatDef(Trim(k.grid->Cells[1][row].Get()), 0);
        }
        SetThickness(i, t);
    }
    CheckMasonryAndButtJoints();

    // The detailed impact method does not cover the special room situations.
    auto *detailed = ControlNamed<TCheckBox>("chk_calcLnwDIN12354");
    detailed->Enabled = true;
    if (combo_SonderRS->ItemIndex >= 0) {
        if (detailed->Checked) {
            detailed->Checked = false;
            if (IsLoading)
                SetModified();
        }
        detailed->Enabled = false;
    }
    ControlNamed("panel_Lnw_DIN12354")->Visible = detailed->Checked;
    ControlNamed("panel_K")->Visible = !detailed->Checked;
    if (detailed->Checked)
        for (const char *name : {"lb_IndexTS_DfFd_F1", "lb_IndexTS_DfFd_F2", "lb_IndexTS_DfFd_F3"})
            ControlNamed(name)->Caption = "n,Df,w";
    LayImpactResults();

    // The evaluation is offered for R'w without spectrum term only.
    ts_Judgment->TabVisible = true;
    if (rg_calcRwCCtr->ItemIndex > 0) {
        ts_Judgment->TabVisible = false;
        if (rg_BuildingType->ItemIndex != 0) {
            rg_BuildingType->ItemIndex = 0;
            // Its click handler waits for the end of a load; the drop stays pending.
            if (IsLoading)
                SetModified();
        }
    }

    const int buildingType = rg_BuildingType->ItemIndex;
    const int roomSit = rbtn_Separation_VERT->Checked ? 1 : 0;
    const bool massiveSE = Construction[0].comboType->ItemIndex == kMassive;
    const int remembered = combo_BauteilType->ItemIndex;
    memo_NoEvalTS->Visible = false;
    auto *headerLS = ControlNamed("panel_ResultsHeaderDIN2");
    auto *headerTS = ControlNamed("panel_ResultsHeaderDIN3");
    if (buildingType < 1) {
        for (TControl *c : {headerLS, headerTS, static_cast<TControl *>(panel_DinLS),
                            static_cast<TControl *>(panel_DinTS), static_cast<TControl *>(combo_BauteilType)})
            c->Visible = false;
        for (TLabel *lb : {lb_Res_erfRw, lb_Res_Rw_Maker, lb_Res_erfLnw, lb_Res_Lnw_Maker})
            lb->Caption = "---";
    } else {
        for (TControl *c :
             {headerLS, headerTS, static_cast<TControl *>(panel_DinLS), static_cast<TControl *>(combo_BauteilType)})
            c->Visible = true;
        panel_DinTS->Visible = false;
        if (roomSit == 0) {
            memo_NoEvalTS->Visible = true; // walls have no impact requirement
        } else {
            const bool impactJudged = rg_calcLnwCI->ItemIndex == 0 && massiveSE && !detailed->Checked;
            panel_DinTS->Visible = impactJudged;
            memo_NoEvalTS->Visible = !impactJudged;
        }
        combo_BauteilType->Items->Clear();
        for (const char *key : ElementListKeys(roomSit, buildingType))
            combo_BauteilType->Items->Add(GetLngText(key));
        combo_BauteilType->ItemIndex = remembered < combo_BauteilType->Items->Count ? remembered : -1;

        chart_DIN_LS->BottomAxis().SetMinMax(40, 80);
        chart_DIN_TS->BottomAxis().SetMinMax(roomSit == 1 && buildingType == 5 ? 10 : 30, 80);
        for (TChart *chart : {chart_DIN_LS, chart_DIN_TS})
            chart->BottomAxis().Increment = 5;
        // An index without an entry shows no requirement, as the calculation finds none.
        const REQUIREMENT_TEXTS_T t = RequirementTexts(roomSit, buildingType, combo_BauteilType->ItemIndex);
        lb_Res_erfRw->Caption = t.RequiredRw;
        lb_Res_Rw_Maker->Caption = t.RecommendedRw;
        lb_Res_erfLnw->Caption = t.PermissibleLnw;
        lb_Res_Lnw_Maker->Caption = t.RecommendedLnw;
    }
    ShowJudgedQuantity();
    ShowMarginSymbols();
    ShowLegends();
    Repaint();
}

void Tform_Raum::CheckMasonryAndButtJoints()
{
    // The check may ask for a flank's junction correction. A correction already ticked (stored
    // or by the user) stays ticked and shown: clearing it here would drop it at every run.
    for (int n = 1; n <= 4; ++n)
        ControlNamed("panel_DeltaKij_F" + std::to_string(n))->Visible = false;
    // A report opens editors unseen: nobody could answer the check's dialog, and switching a
    // construction to an empty user value there would empty the report's results.
    if (!PDFReportRunning)
        CheckAllMasonryCombinations();
    for (int n = 1; n <= 4; ++n) {
        const std::string d = std::to_string(n);
        if (ControlNamed<TCheckBox>("chk_CalcDKij_F" + d)->Checked)
            ControlNamed("panel_DeltaKij_F" + d)->Visible = true;
    }
    for (int n = 1; n <= 4; ++n) {
        const std::string d = std::to_string(n);
        auto *remark = ControlNamed<TLabel>("lb_StumpfStoss_F" + d);
        remark->Visible = false;
        if (!ControlNamed("panel_DeltaKij_F" + d)->Visible)
            continue;
        const char *key =
            ControlNamed<TCheckBox>("chk_StumpfStoss_F" + d)->Checked ? "RemarkStumpfstoss1" : "RemarkStumpfstoss2";
        if (ControlNamed<TCheckBox>("chk_F" + d + "_KFf")->Checked)
            key = "RemarkStumpfstoss3";
        remark->Caption = GetLngText(key);
        remark->Visible = true;
    }
}

void Tform_Raum::ShowMarginSymbols()
{
    const bool sia = CalcNorm == 2;
    for (const char *name : {"lb_uprogLS1", "lb_uprogTS1"})
        ControlNamed(name)->Caption = sia ? "Kp" : "u";
    for (const char *name : {"lb_uprogLS2", "lb_uprogTS2"})
        ControlNamed(name)->Visible = !sia;
    ControlNamed("panel_Schweiz1")->Visible = sia && rg_calcRwCCtr->ItemIndex == 1;
    ControlNamed("panel_Schweiz2")->Visible = sia && rg_calcLnwCI->ItemIndex == 1;
    // The Dn,w row of the summary while a small separating element is judged by it.
    ControlNamed("panel_Dnw")->Visible = JudgedByDnw(WorkData.NumData.SE.AREA, CalcNorm);
}

void Tform_Raum::ShowLegends()
{
    const bool dnw = JudgedByDnw(WorkData.NumData.SE.AREA, CalcNorm);
    const bool ownLS = ControlNamed<TCheckBox>("chk_Evaluation_Maker_LS")->Checked;
    const bool ownTS = ControlNamed<TCheckBox>("chk_Evaluation_Maker_TS")->Checked;
    const bool dnTw = ControlNamed<TRadioGroup>("rg_Rw_DnTw")->ItemIndex == 1;
    const bool lnTw = ControlNamed<TRadioGroup>("rg_Lnw_LnTw")->ItemIndex == 1;
    const std::string recommended = GetLngText("Abb_Recommendation");
    const std::string sonitus = GetLngText("Abb_Rec_Sonitus");
    const std::string permissible = GetLngText("Abb_Permissible");

    ControlNamed("lb_Legend_Rw")->Caption = dnw ? "Dn,w" : "R'w";
    ControlNamed("lb_Legend_RwDIN")->Caption = GetLngText("Abb_Requirement") + " R'w";
    ControlNamed("lb_Legend_RwMaker")->Caption = sonitus;
    SetSymbol(ControlNamed<TLabel>("lb_Eval_User_a"), ControlNamed<TLabel>("lb_Eval_User_b"),
              recommended + (dnTw || dnw ? " D" : " R'"),
              dnTw  ? "nT,w"
              : dnw ? "n,w"
                    : "w");
    // The own value's row, legend and DnT,w bar only while it is switched on.
    for (const char *name : {"panel_Rw_User", "shape_Legend_RwUser", "lb_Legend_RwUser"})
        ControlNamed(name)->Visible = ownLS;
    ControlNamed("lb_Legend_RwUser")->Caption = ControlNamed<TEdit>("edit_Evaluation_User_LS")->Text.Get();
    for (const char *name : {"Shape_DnTw", "lb_Legend_DnTw"})
        ControlNamed(name)->Visible = ownLS && dnTw;
    ControlNamed("lb_Legend_DnTw")->Caption = "DnT,w";

    SetSymbol(ControlNamed<TLabel>("lb_zulLnw"), ControlNamed<TLabel>("lb_zulLnw_b"), permissible + " L'", "n,w");
    SetSymbol(ControlNamed<TLabel>("lb_empfLnw"), ControlNamed<TLabel>("lb_empfLnw_b"), recommended + " L'", "n,w");
    ControlNamed("lb_Legend_Lnw")->Caption = "L'n,w";
    ControlNamed("lb_Legend_LnwDIN")->Caption = permissible + " L'n,w";
    ControlNamed("lb_Legend_LnwMaker")->Caption = sonitus;
    SetSymbol(ControlNamed<TLabel>("lb_Eval_User_c"), ControlNamed<TLabel>("lb_Eval_User_d"), recommended + " L'",
              lnTw ? "nT,w" : "n,w");
    for (const char *name : {"panel_Lnw_User", "shape_Legend_LnwUser", "lb_Legend_LnwUser"})
        ControlNamed(name)->Visible = ownTS;
    ControlNamed("lb_Legend_LnwUser")->Caption = ControlNamed<TEdit>("edit_Evaluation_User_TS")->Text.Get();
    for (const char *name : {"Shape_LnTw", "lb_Legend_LnTw"})
        ControlNamed(name)->Visible = ownTS && lnTw;
    ControlNamed("lb_Legend_LnTw")->Caption = "L'nT,w";
}

void Tform_Raum::ShowJudgedQuantity()
{
    // The same question the verdict asks, on the same area.
    const bool dnw = JudgedByDnw(WorkData.NumData.SE.AREA, CalcNorm);
    auto *kind = ControlNamed<TRadioGroup>("rg_Rw_DnTw");
    // Renamed in place: rebuilding the items would click the group.
    const std::string first = dnw ? "Dn,w " : "R'w ";
    if (kind->Items->Strings[0].Get() != first)
        kind->Items->Strings[0] = first;
    if (kind->Items->Strings[1].Get() != "DnT,w ")
        kind->Items->Strings[1] = "DnT,w ";
    for (const char *name :
         {"lb_Res_Dnw", "lb_Evaluation_Dnw", "lb_Evaluation_Dnw_a", "lb_Evaluation_Dnw_b", "lb_RemEvaluation_Dnw"})
        ControlNamed(name)->Visible = dnw;
    const std::pair<const char *, const char *> symbols[] = {{"lb_erfRw_Dnw", "Abb_Requirement"},
                                                             {"lb_empfRw_Dnw", "Abb_Recommendation"}};
    for (const auto &[name, key] : symbols) {
        auto *main = ControlNamed<TLabel>(std::string(name) + "_a");
        auto *sub = ControlNamed<TLabel>(std::string(name) + "_b");
        SetSymbol(main, sub, GetLngText(key) + (dnw ? " D" : " R'"), dnw ? "n,w" : "w");
    }
}
