// The calculation runs of Tform_Raum and the display of their evaluation: verdict
// pictures, value texts and the two evaluation charts; the print button.
#include "SrcFX/RaumSituation_Form.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcBA/UTreeElement.h"
#include "calc/RaumSituation_Calc.h"
#include "platform/AllControls.h"
#include "platform/MessageBox.h"
#include "platform/TChart.h"
#include "platform/base/Assert.h"

namespace {

// Gives the name of the main form component that holds the picture. Leer, like a value without a
// case, leaves the switch and ends at the empty picture.
const char *PictureName(TRaumPicture p)
{
    switch (p) {
    case TRaumPicture::OK: return "img_OK";
    case TRaumPicture::NoOK: return "img_noOK";
    case TRaumPicture::MakerNoOK: return "img_MakernoOK";
    case TRaumPicture::UserNoOK: return "img_User_noOK";
    case TRaumPicture::Leer: break;
    }
    return "img_Leer";
}

// The main window holds the pictures; without it (tests, reports) the image stays empty.
void ShowPicture(TImage *img, TRaumPicture p)
{
    auto *source = MainForm ? dynamic_cast<TImage *>(MainForm->FindComponent(PictureName(p))) : nullptr;
    img->Picture->Assign(source ? source->Picture : nullptr);
}

// A line at v is a vertical mark across the band of the single bar.
void FillChart(TChart *chart, const TRaumEvalChart &c)
{
    TChartModel &m = chart->Model;
    // ClearAll removes the points of the previous evaluation. Series 1 (second bar) and 4 (own
    // value) are also switched off, and come back on below only when their value is present.
    m.ClearAll();
    m.Series(1)->Active = false;
    m.Series(4)->Active = false;
    if (c.Bar)
        m.Series(0)->AddXY(double(*c.Bar), 0.5);
    if (c.SecondBar) {
        m.Series(1)->Active = true;
        m.Series(1)->AddXY(double(*c.SecondBar), 0.5);
    }
    // Pairs each optional limit with its series number. A limit of 53 becomes the points (53, 0)
    // and (53, 1), an upright line crossing the bar, which sits at height 0.5.
    const std::pair<int, std::optional<long double>> lines[] = {{2, c.Required}, {3, c.Recommended}, {4, c.Own}};
    for (const auto &[series, v] : lines) {
        if (!v)
            continue;
        m.Series(series)->Active = true;
        m.Series(series)->AddXY(double(*v), 0);
        m.Series(series)->AddXY(double(*v), 1);
    }
    chart->update();
}

} // namespace

void Tform_Raum::ShowSummary(const TNumericData_Raum &data)
{
    // Controls are looked up by name and used without a null test, so the form must contain each
    // of them under exactly this name and type.
    auto label = [this](const char *name) { return dynamic_cast<TLabel *>(FindComponent(name)); };
    auto *relative = dynamic_cast<TRadioButton *>(FindComponent("rb_ResultRelativ"));
    auto *percent = dynamic_cast<TChart *>(FindComponent("Chart_Results1"));
    auto *levels = dynamic_cast<TChart *>(FindComponent("Chart_Results2"));
    for (TChart *chart : {percent, levels})
        chart->Model.ClearAll();
    // Texts and charts are emptied before the validity check, so an invalid result leaves no
    // figures of the previous one on screen.
    for (const char *name : {"lb_Rw", "lb_Dnw", "lb_DnTw12", "lb_DnTw21", "lb_Lnw", "lb_LnTw"})
        label(name)->Caption = "";
    // Reads the member Evaluation, which ShowEvaluation sets just before it calls this method.
    if (!Evaluation.Valid)
        return;
    const TRaumSummary s = SummariseRaum(data, relative->Checked);
    label("lb_Rw")->Caption = s.Rw;
    label("lb_Dnw")->Caption = s.Dnw;
    label("lb_DnTw12")->Caption = s.DnTw12;
    label("lb_DnTw21")->Caption = s.DnTw21;
    label("lb_Lnw")->Caption = s.Lnw;
    label("lb_LnTw")->Caption = s.LnTw;
    // The reported direction in bold; other styles stay.
    for (auto [name, bold] : {std::pair{"lbl_DnTw12", s.Bold12}, std::pair{"lb_DnTw12", s.Bold12},
                              std::pair{"lbl_DnTw21", !s.Bold12}, std::pair{"lb_DnTw21", !s.Bold12}}) {
        TFontStyles style = label(name)->Font->Style;
        if (bold)
            style << fsBold;
        else
            style >> fsBold;
        label(name)->Font->Style = style;
    }
    // The two charts take turns: both were cleared above, but only the one matching the radio
    // button is shown and filled.
    percent->Visible = relative->Checked;
    levels->Visible = !relative->Checked;
    TChart *chart = relative->Checked ? percent : levels;
    static const char *const kNames[6] = {"R-F4", "R-F3", "R-F2", "R-F1", "Rd", "R'w"};
    // Spreads six bars evenly over a height of 7: k = 0 lies at 0.5 * 7 / 6, about 0.58, and k = 5
    // at about 6.42. A missing bar leaves its place free, so the others keep their positions and
    // names.
    for (std::size_t k = 0; k < 6; ++k)
        if (s.Bars[k])
            chart->Model.Series(int(k))->AddXY(double(*s.Bars[k]), (double(k) + 0.5) * 7 / 6, kNames[k]);
    chart->update();
}

void Tform_Raum::ShowEvaluation(TNumericData_Raum &data)
{
    // Has to come first, because ShowSummary reads Evaluation. The data is passed by reference and
    // may be changed: recommendations that are too high are replaced in it.
    Evaluation = EvaluateRaum(data, rg_BuildingType->ItemIndex, CalcNorm);
    ShowSummary(data);
    const TRaumEvaluation &e = Evaluation;
    lb_Res_Rw->Caption = e.ResRw;
    lb_Res_Dnw->Caption = e.ResDnw;
    lb_Res_Lnw->Caption = e.ResLnw;
    const std::pair<TImage *, TRaumPicture> pictures[] = {{img_DIN_LS, e.DinLS},     {img_Maker_LS, e.MakerLS},
                                                          {img_User_Rw, e.UserRw},   {img_DIN_TS, e.DinTS},
                                                          {img_Maker_TS, e.MakerTS}, {img_User_Lnw, e.UserLnw}};
    for (const auto &[img, picture] : pictures)
        ShowPicture(img, picture);
    if (e.LS.Shown)
        chart_DIN_LS->Visible = true;
    if (e.TS.Shown)
        chart_DIN_TS->Visible = true;
    // Filled even when the evaluation is not shown; its values are then absent and the chart is
    // simply emptied.
    FillChart(chart_DIN_LS, e.LS);
    FillChart(chart_DIN_TS, e.TS);
}

void Tform_Raum::CalculateAndShow()
{
    if (!TreeNode)
        return;
    auto *pData = dynamic_cast<TData_Raum *>(TreeNode->Element());
    SONITUS_ASSERT(pData);
    // The previous state is saved and put back, not set to false, so a call made during loading
    // does not end the loading state of its caller.
    const bool wasLoading = IsLoading;
    IsLoading = true;
    // Works on the element's own data, whereas CalculateWorkingCopy calculates the form's working
    // copy.
    CalcRaumSituation(pData->NumData, CurrentCalcSettings());
    ShowEvaluation(pData->NumData);
    IsLoading = wasLoading;
}

void Tform_Raum::CalculateWorkingCopy() { CalcRaumSituation(GetWorkNumData(), CurrentCalcSettings()); }

// The display only writes result controls, so typed and unapplied inputs stay as typed.
void Tform_Raum::rb_ResultRelativClick(TObject *)
{
    CalculateWorkingCopy();
    ShowEvaluation(GetWorkNumData());
}

void Tform_Raum::ResetImpactSpectrumDefault()
{
    const bool wasLoading = IsLoading;
    IsLoading = true;
    // With chk_Lnweq checked the text in edit_CI is left alone.
    if (!dynamic_cast<TCheckBox *>(FindComponent("chk_Lnweq"))->Checked)
        dynamic_cast<TEdit *>(FindComponent("edit_CI"))->Text = "2.0";
    IsLoading = wasLoading;
}

void Tform_Raum::ResetSpectrumDefaults()
{
    const bool wasLoading = IsLoading;
    IsLoading = true;
    // Calls the overload that takes a block index, once for each construction.
    // ResetImpactSpectrumDefault saves and restores IsLoading itself, so the flag is still true
    // when it returns and Repaint runs.
    for (int i = 0; i < static_cast<int>(Construction.size()); ++i)
        ResetSpectrumDefaults(i);
    ResetImpactSpectrumDefault();
    Repaint();
    IsLoading = wasLoading;
}

void Tform_Raum::sbtn_ReportPreviewClick(TObject *)
{
    // A refusal returns here, before the page, the highlights or the working copy are touched.
    if (!MayPrintReport(ResultErrorsRS == 1))
        return;
    Room1Highlighted = Room2Highlighted = false;
    pgctrl_RaumSituation->ActivePage = ts_RS_General;
    CalculateWorkingCopy();
    // Started after the recalculation above; without a tree node the report receives a null
    // element.
    RunElementReport(2, ReportQueueRS, ReportQueueIndexRS, TreeNode ? TreeNode->Element() : nullptr);
}
