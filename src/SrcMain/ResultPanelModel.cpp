/*
 * Fills the result panel's plain data and the remark list in steps that the kind routines call in
 * order. OpenResultPanel resets the panel, the error flag and the tags; ShowChart then opens a
 * chart for its bar, marks and verdicts. OpenRemarkList starts the list, and TRemarkWriter counts
 * errors, warnings and information as lines are added. WriteSummary comes last, because it turns
 * those counts into the caption, the error line and the error flag.
 */
#include "SrcMain/ResultPanelModel.h"

#include "SrcBA/LanguagePunctuation.h"
#include "platform/base/Numbers.h"

#include <cmath>
#include <utility>

TPanelChart::TPanelChart()
{
    // The order fixes the indices by which Bar, Requirement and Recommendation fetch their series.
    Chart.AddSeries(TSeriesKind::HorizBar, "Rw", kBarColor);
    Chart.AddSeries(TSeriesKind::Line, "", clRed);
    Chart.AddSeries(TSeriesKind::Line, "", clBlue);
    // The panel's charts are a few pixels high: no axis labels, the bar across the middle.
    Chart.LeftAxis.SetMinMax(-1, 1);
    Chart.LeftAxis.Visible = false;
    Chart.LeftAxis.Grid = false;
    Chart.BottomAxis.Visible = false;
}

void TRemarkWriter::Add(int kind, std::string text, int countAs)
{
    // A countAs of 0 or more replaces the kind for counting, so a line can be shown as one kind
    // and counted as another. Plain and heading kinds reach the default and leave the counters
    // alone.
    switch (countAs < 0 ? kind : countAs) {
    case RemarkError: ++Errors; break;
    case RemarkWarning: ++Warnings; break;
    case RemarkInfo: ++Infos; break;
    default: break;
    }
    Lines.push_back({kind, std::move(text)});
}

void TRemarkWriter::Plain(int kind, std::string_view key) { Add(kind, Indent + GetLngText(key)); }

void TRemarkWriter::Located(int kind, std::string_view word, std::string_view location, std::string_view detail,
                            std::string_view key)
{
    std::string text = Indent + GetLngText(word) + LabelColon(Ctx.LanguageIndex) + GetLngText(location);
    text += detail;
    text += GetLngText(key);
    Add(kind, std::move(text));
}

const char *KindWord(int kind)
{
    switch (kind) {
    case RemarkError: return LngKey("ERROR");
    case RemarkWarning: return LngKey("WARNING");
    default: return LngKey("INFO");
    }
}

std::string PanelNumber(long double value) { return FormatFixed(value, 7, 1); }

void ResetPanel(TResultPanelModel &panel, const std::string &name)
{
    panel.Case.Visible = true;
    panel.Remark.Visible = true;
    // The series keep their points here; ShowChart clears them when the chart is next used.
    for (TPanelChart &c : panel.Charts) {
        c.PanelVisible = false;
        c.ChartVisible = false;
        c.DinLabelVisible = false;
        c.MakerLabelVisible = false;
        c.DinPicture = TPanelPicture::Leer;
        c.MakerPicture = TPanelPicture::Leer;
        c.Results.clear();
    }
    panel.Case.Caption = name;
}

void OpenResultPanel(TResultPanelModel &panel, const std::string &name, const TPanelContext &ctx, int ratingRwC,
                     std::uint8_t &errorFlag)
{
    ResetPanel(panel, name);
    errorFlag = 0;
    panel.Error.Visible = false;
    SetLanguageAndStandardTags(panel, ctx);
    SetCCtrTag(panel, ratingRwC);
}

void GuardResult(long double &value)
{
    // The test is made on the double, so a long double such as 1e-310, which may be normal in its
    // own wider range, is subnormal here and becomes 0 too.
    if (std::fpclassify(static_cast<double>(value)) != FP_NORMAL)
        value = 0;
}

void SetLanguageAndStandardTags(TResultPanelModel &panel, const TPanelContext &ctx)
{
    // Sets the tag colours afresh, which also removes the red of an earlier language warning. It
    // must therefore run before OpenRemarkList, which may colour the tags red again.
    panel.Flag.Visible = true;
    panel.Flag.Color = kTagColor;
    if (ctx.LanguageIndex <= 1)
        panel.Flag.Caption = "DE";
    else if (ctx.LanguageIndex == 2)
        panel.Flag.Caption = "CH";
    else if (ctx.LanguageIndex == 3)
        panel.Flag.Caption = "FR";
    // Both standards are offered; only the one in force is lit.
    const bool sia = ctx.CalcNorm == 2;
    for (auto [tag, lit] : {std::pair{&panel.DIN, !sia}, std::pair{&panel.SIA, sia}}) {
        tag->Visible = true;
        tag->Color = lit ? kTagColor : kTagUnlitColor;
        tag->FontColor = lit ? clWhite : kTagUnlitFontColor;
    }
}

void SetCCtrTag(TResultPanelModel &panel, int ratingRwC)
{
    switch (ratingRwC) {
    case 0:
        panel.CCtr.Visible = false;
        panel.CCtr.Caption.clear();
        break;
    case 1:
        panel.CCtr.Visible = true;
        panel.CCtr.Caption = "C";
        panel.CCtr.Hint = LngKey("Hint_Calc_C");
        break;
    case 2:
        panel.CCtr.Visible = true;
        panel.CCtr.Caption = "Ctr";
        panel.CCtr.Hint = LngKey("Hint_Calc_Ctr");
        break;
    default: break;
    }
}

void HideSummary(TResultPanelModel &panel)
{
    panel.Remark.Visible = false;
    panel.Remark.Caption.clear();
    // WriteSummary sets the font colour only for errors, so the grey has to be restored before
    // each new list.
    panel.Remark.FontColor = kSummaryColor;
}

void OpenRemarkList(TResultPanelModel &panel, TRemarkWriter &w, const std::string &name)
{
    w.Lines.clear();
    const int norm = w.Ctx.CalcNorm, language = w.Ctx.LanguageIndex;
    // Standard 1 fits language indices up to 1, standard 2 those from 2 on; standard 1 with index
    // 2 therefore warns. The line goes through Add, so the summary counts it.
    if ((norm == 1 && language > 1) || (norm == 2 && language < 2)) {
        w.Add(RemarkWarning, w.GetLngText("Warning_CalcLanguage"));
        panel.Flag.Color = clRed;
        (norm == 1 ? panel.DIN : panel.SIA).Color = clRed;
    }
    w.Add(RemarkPlain, "");
    w.Add(RemarkHeading, name + ":");
    w.Add(RemarkPlain, "");
}

void WriteSummary(TResultPanelModel &panel, const TRemarkWriter &w, std::uint8_t *errorFlag)
{
    std::string text;
    if (w.Counted() > 0) {
        text = w.GetLngText("Remarks") + " ";
        if (w.Infos > 0)
            text += std::to_string(w.Infos) + " " + w.GetLngText("Rem_Information") + " ";
        if (w.Warnings > 0) {
            text += std::to_string(w.Warnings) + " " + w.GetLngText("Rem_Warning") + " ";
            panel.Error.Color = clBlue;
            panel.Error.Visible = true;
        }
        // Handled after the warnings, so that with both present the error line ends up red instead
        // of blue.
        if (w.Errors > 0) {
            text += std::to_string(w.Errors) + " " + w.GetLngText("Rem_Error") + " ";
            panel.Remark.FontColor = clRed;
            if (errorFlag)
                *errorFlag = 1;
            panel.Error.Color = clRed;
            panel.Error.Visible = true;
        }
        text += w.GetLngText("RemOut");
    }
    // Without counted lines the caption is empty but the control still shows, and the error line
    // stays as it was.
    panel.Remark.Visible = true;
    panel.Remark.Caption = std::move(text);
}

void ShowChart(TPanelChart &chart, double lo, double hi)
{
    chart.ChartVisible = true;
    chart.Chart.BottomAxis.SetMinMax(lo, hi);
    // SetBar and SetMarks add to the series, so they must follow this call or their points are
    // lost.
    chart.Chart.ClearAll();
}

void SetBar(TPanelChart &chart, long double value)
{
    // A damaged twin may hold NaN or infinity: such a value has no bar.
    if (std::isfinite(value))
        chart.Bar().Add(static_cast<double>(value), "", clNone);
}

namespace {
void AddMark(TChartSeries &series, long double x, TColor color)
{
    // Two points at one x make a vertical stroke from the middle of the left axis (-1 to 1) to its
    // top.
    series.AddXY(static_cast<double>(x), 0, "", color);
    series.AddXY(static_cast<double>(x), 1, "", color);
}

// Met, not met or hidden (no verdict): the picture and whether its label shows.
void ShowVerdict(TPanelPicture &picture, bool &label, std::optional<bool> met, TPanelPicture notMet)
{
    picture = !met ? TPanelPicture::Leer : *met ? TPanelPicture::OK : notMet;
    label = met.has_value();
}

void Verdict(TPanelPicture &picture, bool &label, long double shown, long double limit, bool impact,
             TPanelPicture notMet)
{
    std::optional<bool> met;
    // With an airborne limit of 53, a shown 54 meets it; with an impact limit of 53, the same 54
    // does not. A limit exactly at NoRequirementFrom still gets a verdict here, while SetMarks
    // draws no mark for it.
    if (!(limit > NoRequirementFrom))
        met = impact ? limit >= shown : limit <= shown;
    ShowVerdict(picture, label, met, notMet);
}
} // namespace

void SetMarks(TPanelChart &chart, long double required, long double recommended, bool withRecommendation,
              long double requirementOffset)
{
    // The limit is tested without the offset, which moves only the drawn mark and has no part in
    // the verdict.
    if (required < NoRequirementFrom)
        AddMark(chart.Requirement(), required + requirementOffset, clRed);
    if (withRecommendation && recommended < NoRequirementFrom)
        AddMark(chart.Recommendation(), recommended, clBlue);
}

void SetRequirementVerdict(TPanelChart &chart, std::optional<bool> met)
{
    ShowVerdict(chart.DinPicture, chart.DinLabelVisible, met, TPanelPicture::NoOK);
}

void SetVerdicts(TPanelChart &chart, long double shown, long double required, long double recommended, bool impact,
                 bool withRecommendation)
{
    Verdict(chart.DinPicture, chart.DinLabelVisible, shown, required, impact, TPanelPicture::NoOK);
    if (withRecommendation)
        Verdict(chart.MakerPicture, chart.MakerLabelVisible, shown, recommended, impact, TPanelPicture::MakerNoOK);
}
