// The calculation runs of Tform_Raum and the display of their results: the blocks of
// the separating element and the flanks, the summary, verdict pictures, value texts and
// the evaluation charts; the print button.
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "SrcFX/RaumSituation/RaumSituation_Paths.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcBA/UTreeElement.h"
#include "calc/RaumSituation_Calc.h"
#include "platform/AllControls.h"
#include "platform/MessageBox.h"
#include "platform/TChart.h"
#include "platform/base/Assert.h"
#include "platform/base/Numbers.h"

namespace {

// A line at v is a vertical mark across the band of the single bar.
void FillChart(TChart *chart, const TRaumEvalChart &c)
{
    // The second bar and the line for Own are switched off on every fill and come back only if
    // their value is present, so a value from an earlier run leaves neither of them active.
    TChartModel &m = chart->Model;
    m.ClearAll();
    m.Series(1)->Active = false;
    m.Series(4)->Active = false;
    if (c.Bar)
        m.Series(0)->AddXY(double(*c.Bar), 0.5);
    // Both bars sit at height 0.5, the middle of the band from 0 to 1 that the lines cross.
    if (c.SecondBar) {
        m.Series(1)->Active = true;
        m.Series(1)->AddXY(double(*c.SecondBar), 0.5);
    }
    // Each line value is paired with its fixed series number, and a value that is absent adds no
    // points. A Required of 53 gives series 2 the points (53, 0) and (53, 1), which join to an
    // upright line at 53.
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

constexpr TColor kHintGrey = RGBColor(91, 91, 91);

// The colour is set on every call, in both directions, so a label that was red for an earlier
// warning turns grey again with the next plain hint.
void ShowHintLabel(TLabel *label, const TRaumHint &h)
{
    label->Font->Color = h.Warning ? clRed : kHintGrey;
    label->Caption = h.Text;
}

} // namespace

// Fills the separating element's block and the flank blocks from results already in data; nothing
// is calculated here. The check boxes and the rating are gathered into choices, DescribeRaumPaths
// turns both into finished texts, and the rest only distributes these. Many controls are found by
// a name put together at run time, so renaming one on the form breaks this without a compile
// error.
void Tform_Raum::ShowPathResults(const TNumericData_Raum &data)
{
    TRaumPathChoices choices;
    choices.Rating = rg_calcRwCCtr->ItemIndex;
    choices.UserRsSE = Construction[0].chkRw->Checked;
    for (std::size_t n = 0; n < 4; ++n)
        for (std::size_t room = 0; room < 2; ++room) {
            // Construction[0] is the separating element, 1 to 4 are the flanks on the first room's
            // side and 5 to 8 those on the second's. The third flank (n = 2) in the second room
            // (room = 1) is 2 + 1 + 4 = 7.
            const TConstructionBlock &k = Construction[n + 1 + 4 * room];
            choices.UserM[n][room] = k.chkM->Checked;
            choices.UserRw[n][room] = k.chkRw->Checked;
        }
    const TRaumPathResults r = DescribeRaumPaths(data, choices, [](const char *key) { return GetLngText(key); });
    // A report builds its pages unseen: nobody could answer the box.
    if (r.ShiftError && !PDFReportRunning)
        AppMessageBox(GetLngTextLines("Shift_Flank"), GetLngText("Error"), MB_OK | MB_ICONERROR);

    // An absent text is different from an empty one: it leaves the field exactly as it stands,
    // whereas an empty text would be written into it.
    auto showIfGiven = [this](TEdit *e, const std::optional<std::string> &text) {
        if (text)
            ShowResult(e, *text);
    };
    const TRaumSepBlock &se = r.SE;
    TConstructionBlock &kse = Construction[0];
    ShowResult(kse.editM, se.M);
    ShowResult(edit_K_SE, se.KRw);
    showIfGiven(kse.editRw, se.Rs);
    showIfGiven(kse.editC, se.C);
    showIfGiven(kse.editCtr, se.Ctr);
    ShowHintLabel(ControlNamed<TLabel>("lb_SE"), se.Note);
    ShowResult(ControlNamed<TEdit>("edit_dRDd_SE"), se.dRDd);
    ShowResult(ControlNamed<TEdit>("edit_RDd_SE"), se.RDd);
    ShowResult(kse.gridVS, 1, 1, se.Lining1);
    // The separating element's second lining has a grid of its own, because this element fills
    // only one block. The flanks show their second lining in the grid of the second room's block.
    ShowResult(grid_SE_VS2, 1, 1, se.Lining2);
    ShowResult(edit_SE_DLw, se.DLw);
    ShowResult(ControlNamed<TEdit>("edit_K_TSS"), se.K);
    ShowResult(ControlNamed<TEdit>("edit_Lnweq"), se.Lnweq);
    // The spectrum terms L'n,w + CI used, beside the stored ones they may differ from.
    const bool ciUsed = data.RESULT_LnwCI == 1 && data.LnwPrime > 0;
    // Outside the condition the text is empty, so both labels are cleared when the terms no longer
    // apply.
    auto used = [&](long double v) {
        return ciUsed ? "(" + GetLngText("Res_CI_Used") + " " + RaumNumber(v) + ")" : "";
    };
    ControlNamed<TLabel>("lb_CI_Used")->Caption = used(data.ImpactCI0);
    ControlNamed<TLabel>("lb_CID_Used")->Caption = used(data.ImpactCIDelta);
    ShowResult(ControlNamed<TEdit>("edit_LnDdw"), se.LnDdw);

    for (std::size_t n = 0; n < 4; ++n) {
        const TRaumFlankBlock &b = r.Flanks[n];
        // Control names count flanks and rooms from 1 while the indices start at 0: n = 0 with
        // room = 1 addresses the label lb_F1R2 and block 5.
        const std::string d = std::to_string(n + 1);
        for (std::size_t room = 0; room < 2; ++room) {
            TConstructionBlock &k = Construction[n + 1 + 4 * room];
            const TRaumSideBlock &s = b.Side[room];
            ShowResult(k.editM, s.M);
            ShowResult(k.editRw, s.Rw);
            ShowResult(k.editC, s.C);
            ShowResult(k.editCtr, s.Ctr);
            ShowHintLabel(ControlNamed<TLabel>("lb_F" + d + "R" + std::to_string(room + 1)), s.Hint);
        }
        // The table holds pointers into b, which refers to an entry of r, so no text is copied and
        // the pointers stay valid for the whole pass.
        const std::pair<const char *, const std::string *> paths[] = {
            {"_dRFf", &b.dRFf}, {"_dRFd", &b.dRFd}, {"_dRDf", &b.dRDf}, {"_KFf", &b.KFf}, {"_KFd", &b.KFd},
            {"_KDf", &b.KDf},   {"_RFf", &b.RFf},   {"_RFd", &b.RFd},   {"_RDf", &b.RDf}, {"_R", &b.R}};
        for (const auto &[suffix, text] : paths)
            ShowResult(ControlNamed<TEdit>("edit_F" + d + suffix), *text);
        ShowResult(Construction[n + 1].gridVS, 1, 1, b.Lining1);
        ShowResult(Construction[n + 5].gridVS, 1, 1, b.Lining2);
        // The junction's kind and its correction, each named.
        ControlNamed<TLabel>("lb_DKij_F" + d)->Caption = "ΔKij = " + b.DeltaKij;
        // Without a letter the junction label keeps its former caption.
        if (b.JunctionLetter)
            ControlNamed<TLabel>("lb_StossTypF" + d)->Caption =
                FillIn(GetLngText("Junction_Kind"), {*b.JunctionLetter});
        ShowResult(ControlNamed<TEdit>("edit_TS_DfFd_F" + d), b.ImpactDfFd);
        // The target is the fourth flank's field whatever n is, so at most one flank may carry
        // ImpactFf; a second one would overwrite the first.
        if (b.ImpactFf)
            ShowResult(ControlNamed<TEdit>("edit_TS_Ff_F4"), *b.ImpactFf);
        TChartModel &m = Flank[n].chart->Model;
        m.ClearAll();
        // A missing bar adds no point, but the others keep their place, since series, position and
        // label all depend on the slot s and not on how many bars were drawn.
        for (int s = 0; s < 4; ++s)
            if (const auto &v = b.Bars[static_cast<std::size_t>(s)])
                m.Series(s)->AddXY(double(*v), RaumPathBarPosition(s), RaumPathBarLabels[s]);
        Flank[n].chart->update();
    }
}

// Expects data to be calculated already. IsLoading goes back to its former value and not simply to
// false, because CalculateAndShow calls this with the flag already raised and still needs it
// afterwards.
void Tform_Raum::ShowRaumFormResults(TNumericData_Raum &data)
{
    const bool wasLoading = IsLoading;
    IsLoading = true;
    ShowPathResults(data);
    ShowEvaluation(data);
    IsLoading = wasLoading;
}

// Relies on Evaluation belonging to the same data, which is why ShowEvaluation stores it before
// calling this. Old texts and bars are removed before the validity check, so an invalid evaluation
// leaves a blank summary and not the figures of the last valid one.
void Tform_Raum::ShowSummary(const TNumericData_Raum &data)
{
    auto *relative = ControlNamed<TRadioButton>("rb_ResultRelativ");
    auto *percent = ControlNamed<TChart>("Chart_Results1");
    auto *levels = ControlNamed<TChart>("Chart_Results2");
    for (TChart *chart : {percent, levels})
        chart->Model.ClearAll();
    for (const char *name :
         {"lb_Rw", "lb_Dnw", "lb__Rw", "lb__Rd", "lb_F1_R", "lb_F2_R", "lb_F3_R", "lb_F4_R", "lb_DnTw12", "lb_DnTw21",
          "lb_Did", "lb_Ditot", "lb_Cv1", "lb_Cv2", "lb_Lnw", "lb_LnTw", "lb_Ltot", "lb_Ld"})
        ControlNamed<TLabel>(name)->Caption = "";
    for (TChart *chart : {percent, levels})
        chart->update();
    if (!Evaluation.Valid)
        return;
    const TRaumSummary s = SummariseRaum(data, relative->Checked);
    ControlNamed<TLabel>("lb_Rw")->Caption = s.Rw;
    ControlNamed<TLabel>("lb_Dnw")->Caption = s.Dnw;

    // The path rows, R'w first; the unit texts are padded to line up under each other.
    struct TRow {
        const char *Value, *Unit, *Percent, *Decibel;
    };
    // The index runs from the fourth flank at 0 up to R'w at 5. The bars below are numbered by the
    // same k, so a change of order here has to be made there too.
    static const TRow kRows[6] = {{"lb_F4_R", "lb_UnitR4", "Rf4,w               [%]", "Rf4,w              [dB]"},
                                  {"lb_F3_R", "lb_UnitR3", "Rf3,w               [%]", "Rf3,w              [dB]"},
                                  {"lb_F2_R", "lb_UnitR2", "Rf2,w               [%]", "Rf2,w              [dB]"},
                                  {"lb_F1_R", "lb_UnitR1", "Rf1,w               [%]", "Rf1,w              [dB]"},
                                  {"lb__Rd", "lb_UnitRd", "Rd,w                [%]", "Rd,w               [dB]"},
                                  {"lb__Rw", "lb_UnitRw", "R'w                  [%]", "R'w                 [dB]"}};
    // The same radio button was passed to SummariseRaum, so the row texts, the units and the
    // visible chart all follow one choice.
    const bool inPercent = relative->Checked;
    percent->Visible = inPercent;
    levels->Visible = !inPercent;
    // Each row names its unit: the head above the rows repeats none.
    ControlNamed<TLabel>("lb_dB")->Caption = "";
    for (std::size_t k = 0; k < 6; ++k)
        ControlNamed<TLabel>(kRows[k].Unit)->Caption = inPercent ? kRows[k].Percent : kRows[k].Decibel;
    ControlNamed<TLabel>("lb__Rw")->Caption = s.RwRow;
    ControlNamed<TLabel>("lb__Rd")->Caption = s.RdRow;
    // Flank rows run against the table: n = 0 goes to row 3 (lb_F1_R) and n = 3 to row 0
    // (lb_F4_R).
    for (std::size_t n = 0; n < 4; ++n)
        ControlNamed<TLabel>(kRows[3 - n].Value)->Caption = s.FlankRows[n];
    // Only the visible chart gets bars; the other stays empty. Switching between percent and
    // decibel therefore needs a new pass through this method, not just a change of visibility.
    TChart *chart = inPercent ? percent : levels;
    for (int k = 0; k < 6; ++k)
        if (s.Bars[std::size_t(k)])
            chart->Model.Series(k)->AddXY(double(*s.Bars[std::size_t(k)]), RaumSummaryBarPosition(k),
                                          RaumSummaryBarLabels[k]);
    chart->update();

    // The room's name as its panel's heading carries it.
    const long double volumes[2] = {data.R1.VOLUME, data.R2.VOLUME};
    // The volume comes from data, but the room's name is read from its edit field at this moment.
    for (std::size_t r = 0; r < 2; ++r) {
        const std::string d = std::to_string(r + 1);
        const std::string heading = ControlNamed("panel_General_Raum" + d)->Caption;
        ControlNamed<TLabel>("lb_Room" + d)->Caption =
            GetLngText("Volume") + " " + heading + " (" + edit_NameRoom[r]->Text.Get() +
            ") = " + FormatFixed(volumes[r], 7, 2) + " " + GetLngText("UNIT_m3");
    }

    ControlNamed<TLabel>("lb_DnTw12")->Caption = s.DnTw12;
    ControlNamed<TLabel>("lb_DnTw21")->Caption = s.DnTw21;
    // Exactly one of the two captions uses the text key ending in s: lb_Room12s if FirstLarger is
    // set, otherwise lb_Room21s.
    ControlNamed<TLabel>("lbl_DnTw12")->Caption = GetLngText(s.FirstLarger ? "lb_Room12s" : "lb_Room12");
    ControlNamed<TLabel>("lbl_DnTw21")->Caption = GetLngText(s.FirstLarger ? "lb_Room21" : "lb_Room21s");
    // The reported direction in bold; other styles stay.
    for (auto [name, bold] : {std::pair{"lbl_DnTw12", s.Bold12}, std::pair{"lb_DnTw12", s.Bold12},
                              std::pair{"lbl_DnTw21", !s.Bold12}, std::pair{"lb_DnTw21", !s.Bold12}}) {
        // The style is changed in a local copy and assigned back. Bold is also taken away
        // explicitly, since the label may still have it from a run that reported the other
        // direction.
        TFontStyles style = ControlNamed<TLabel>(name)->Font->Style;
        if (bold)
            style << fsBold;
        else
            style >> fsBold;
        ControlNamed<TLabel>(name)->Font->Style = style;
    }
    // Colour is decided apart from bold: Black12 can turn the first direction black, while the
    // second is grey in every case.
    ControlNamed<TLabel>("lb_DnTw12")->Font->Color = s.Black12 ? clBlack : kHintGrey;
    ControlNamed<TLabel>("lb_DnTw21")->Font->Color = kHintGrey;
    ChainSummaryTerms();

    // The one Cv text goes to two labels, so the two places always agree.
    const std::pair<const char *, const std::string *> values[] = {
        {"lb_Cv1", &s.Cv},    {"lb_Ditot", &s.DiTot}, {"lb_Did", &s.Did}, {"lb_Cv2", &s.Cv},
        {"lb_Ltot", &s.LTot}, {"lb_Ld", &s.Ld},       {"lb_Lnw", &s.Lnw}, {"lb_LnTw", &s.LnTw}};
    for (const auto &[name, text] : values)
        ControlNamed<TLabel>(name)->Caption = *text;
}

// Judges data that has been calculated before. The result is kept in the member Evaluation first,
// because ShowSummary reads its validity from there and not from a parameter.
void Tform_Raum::ShowEvaluation(TNumericData_Raum &data)
{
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
        ShowMainWindowPicture(img, RaumPictureName(picture));
    if (e.LS.Shown)
        chart_DIN_LS->Visible = true;
    if (e.TS.Shown)
        chart_DIN_TS->Visible = true;
    // Both charts are refilled whether or not Shown is set, so old points disappear even when
    // there is nothing new to draw.
    FillChart(chart_DIN_LS, e.LS);
    FillChart(chart_DIN_TS, e.TS);
}

// Calculates directly in the data of the element behind the tree node, so the results are stored
// there, unlike CalculateWorkingCopy, which works on GetWorkNumData. Without a node nothing
// happens. A node has to hold a TData_Raum; for another type the cast gives null and the assertion
// catches it.
void Tform_Raum::CalculateAndShow()
{
    if (!TreeNode)
        return;
    auto *pData = dynamic_cast<TData_Raum *>(TreeNode->Element());
    SONITUS_ASSERT(pData);
    const bool wasLoading = IsLoading;
    IsLoading = true;
    CalcRaumSituation(pData->NumData, CurrentCalcSettings());
    ShowRaumFormResults(pData->NumData);
    IsLoading = wasLoading;
}

// Leaves the results in the working copy and displays nothing; a caller that wants them on screen
// has to show them itself.
void Tform_Raum::CalculateWorkingCopy() { CalcRaumSituation(GetWorkNumData(), CurrentCalcSettings()); }

// Only the summary and the evaluation: the construction blocks hold inputs, which stay as typed.
void Tform_Raum::rb_ResultRelativClick(TObject *)
{
    // The calculation must come first, and GetWorkNumData has to hand out the same object in both
    // calls, since that is how the fresh results reach ShowEvaluation.
    CalculateWorkingCopy();
    ShowEvaluation(GetWorkNumData());
}

void Tform_Raum::ResetImpactSpectrumDefault()
{
    const bool wasLoading = IsLoading;
    IsLoading = true;
    // The default of 2.0 is written only while chk_Lnweq is unchecked; otherwise the field keeps
    // its value.
    if (!ControlNamed<TCheckBox>("chk_Lnweq")->Checked)
        ControlNamed<TEdit>("edit_CI")->Text = "2.0";
    IsLoading = wasLoading;
}

// Resets every construction block through the overload that takes an index, then the impact term.
// IsLoading stays raised throughout, as the nested reset restores the value it found, which is
// true here.
void Tform_Raum::ResetSpectrumDefaults()
{
    const bool wasLoading = IsLoading;
    IsLoading = true;
    for (int i = 0; i < static_cast<int>(Construction.size()); ++i)
        ResetSpectrumDefaults(i);
    ResetImpactSpectrumDefault();
    Repaint();
    IsLoading = wasLoading;
}

void Tform_Raum::sbtn_ReportPreviewClick(TObject *)
{
    // The check comes before any change, so a refused print leaves the page, the highlights and
    // the working copy as they were.
    if (!MayPrintReport(ResultErrorsRS == 1))
        return;
    // The highlights are dropped and the page is switched before the panel is arranged, so the
    // layout is made for the page and state the report needs.
    Room1Highlighted = Room2Highlighted = false;
    pgctrl_RaumSituation->ActivePage = ts_RS_General;
    // The report's picture is taken from the general page's layout of the view.
    const bool wasLoading = IsLoading;
    IsLoading = true;
    ArrangeGraphicPanel();
    IsLoading = wasLoading;
    // Recalculated before the report starts, so the working copy holds current results by then.
    // The element passed on is null if no tree node is set.
    CalculateWorkingCopy();
    RunElementReport(2, ReportQueueRS, ReportQueueIndexRS, TreeNode ? TreeNode->Element() : nullptr);
}
