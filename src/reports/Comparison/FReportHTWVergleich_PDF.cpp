/*
 * Sets the double-wall variants held by form_HTWVergleich side by side in a report, with separate
 * results for a lower and an upper storey. HTWComparisonBand turns one variant's numbers into
 * texts keyed by control name, and StoreyValues does the same work for either storey within it.
 * Print_P2_Element shows the texts and keeps both evaluation lines in members, which
 * Print_P2_Remarks then reads, so it must run first for the same variant. The two graphic bands
 * come from one builder and are filled in a single pass by FillCharts. In names, "_u" marks the
 * lower storey and "_o" the upper one.
 */
#include "reports/Comparison/FReportHTWVergleich_PDF.h"

#include "SrcBA/MarginSymbol.h"
#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcFX/HTW/II_HTW_Data.h"
#include "SrcFX/HTW/UHTWVergleich.h"
#include "SrcFX/Shared/ComparisonContent.h"
#include "platform/TChart.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "reports/Engine/ControlRenderer.h"
#include "reports/Shared/ElementReportForm.h"

#include <tuple>

namespace {

const TComparisonReportLayout kLayout = {
    "form_ReportHTWVergleich_PDF",
    "qr_HTWVergleich_Page1",
    "HTW_Vergl_P2",
    kTagComparisonHTW,
    "_Compare_HTW_Variants_",
    "Separation_Walls",
    "lb_Norm_HTW",
    "HTW_E_DIN_4109",
    {13, 29, 17, 13, 13, 29, 16, 13, false, 30, 41, 283, 695, 64, 424, 0, 1120, 500, 705, 15, 387},
    false};

// The element band's cells: caption above value, the edge lines of each.
struct TColumn {
    const char *Caption, *Value;
    int Left, Width;
    bool Bold;
    std::uint32_t CaptionLines, ValueLines;
};
constexpr std::uint32_t kLeft = kTagLeftLine, kBottom = kTagBottomLine, kTop = kTagTopLine;
// Left lines stand only at the first column of each group (252, 474 and 697) and bottom lines only
// under the values, so the frame encloses groups instead of single cells. The value names double
// as the keys that HTWComparisonBand clears.
const TColumn kColumns[] = {
    {"rb_Rw2_u", "lb_Rw2_u", 252, 80, true, kLeft, kBottom | kLeft},
    {"QRLabel_erfRw_Did_u", "lb_erfRwDid_u", 331, 65, false, 0, kBottom},
    {"rb_DnTw_u", "lb_DnTw_u", 395, 80, false, 0, kBottom},
    {"rb_Rw2_o", "lb_Rw2_o", 474, 80, true, kLeft, kBottom | kLeft},
    {"QRLabel_erfRw_Did_o", "lb_erfRwDid_o", 553, 65, false, 0, kBottom},
    {"rb_DnTw_o", "lb_DnTw_o", 617, 80, false, 0, kBottom},
    {"QRLabel2", "lb_Rw1", 697, 70, false, kLeft, kBottom | kLeft},
    {"rb_VHM", "lb_VHM", 766, 68, false, 0, kBottom},
};
constexpr int kChartRows = 10;
// The charts end at 27 + 250 = 277, so changing either number also moves the remark below the
// upper charts.
constexpr int kChartTop = 27, kChartHeight = 250; // inside the 280 of the set-up

std::string Lng(const char *key) { return GetLngText(key); }

// The lower and the upper storey's names by the kind of the lower storey.
std::pair<std::string, std::string> StoreyNames(int typGround)
{
    // Any kind other than 0 gives the second pair.
    if (typGround == 0)
        return {Lng("HTW_KG"), Lng("HTW_EG")};
    return {Lng("HTW_EG"), Lng("HTW_OG")};
}

// Bundles what differs between the storeys: the keys to write, the raw values and the evaluation
// to fill. Evaluation points into the THTWComparisonBand being built, so the bundle must not
// outlive that call.
struct TStorey {
    const char *Rw2Label, *ErfDidLabel, *DnTwLabel;
    long double Rw, DnTw, Did, Req;
    std::string Name, *Evaluation;
};

// Writes only what is available and leaves the other cells as the caller cleared them. The margin
// VHM is taken off Rw and DnTw but not off Did.
void StoreyValues(THTWComparisonBand &b, const TNumericData_HTW &d, const TStorey &s, bool did)
{
    auto &t = b.Text;
    if (IsAvailableLevel(s.Rw)) {
        t[s.Rw2Label] = OneDecimal(s.Rw - d.VHM) + " [dB]";
        // The verdict uses the level after the margin, the same one the cell shows: Rw 62 with VHM
        // 2 and a requirement of 59 compares 60 >= 59 and is met. Without CHK_DIN or a usable
        // requirement the evaluation stays empty.
        if (d.CHK_DIN && IsBelowMarkers(s.Req)) {
            t[s.ErfDidLabel] = ReportNumber(s.Req, 0);
            *s.Evaluation = s.Name + LabelColon() +
                            ComparisonEvaluation(" (R'w >= " + Lng("Abb_Requirement") + "R'w)", s.Rw - d.VHM >= s.Req);
        }
    }
    // Outside the Rw test, so a storey without Rw can still show its DnT,w.
    if (IsAvailableLevel(s.DnTw))
        t[s.DnTwLabel] = OneDecimal(s.DnTw - d.VHM) + " [dB]";
    if (did && IsAvailableLevel(s.Did))
        t[s.ErfDidLabel] = OneDecimal(s.Did) + " [dB]";
}

} // namespace

THTWComparisonBand HTWComparisonBand(const TNumericData_HTW &d, const std::string &name, int calcNorm)
{
    THTWComparisonBand b;
    auto &t = b.Text;
    const auto [lower, upper] = StoreyNames(d.TYP_GROUND);
    t["lb_unten"] = lower + " *)";
    t["lb_oben"] = upper + " *)";
    const std::string sum = d.RESULT_RwC == 1 ? " + C" : d.RESULT_RwC == 2 ? " + Ctr" : "";
    t["rb_Rw2_u"] = t["rb_Rw2_o"] = "R'w,2" + sum;
    t["rb_DnTw_u"] = t["rb_DnTw_o"] = "DnT,w" + sum;
    // Di,d applies only to calcNorm 2 together with the C spectrum; RESULT_RwC 2 under the same
    // norm gives false.
    const bool did = calcNorm == 2 && d.RESULT_RwC == 1;
    b.RequirementBold = did;
    t["QRLabel_erfRw_Did_u"] = t["QRLabel_erfRw_Did_o"] = did ? "Di,d" : " ";
    if (d.CHK_DIN)
        t["QRLabel_erfRw_Did_u"] = t["QRLabel_erfRw_Did_o"] = Lng("Abb_Requirement") + " R'w";
    t["QRLabel2"] = "R'w1";
    t["rb_VHM"] = Lng(MarginSymbolKey(calcNorm));
    // Every value cell gets a text, even an empty one, so that showing the band also wipes what
    // the previous variant left on the labels.
    for (const TColumn &c : kColumns)
        t[c.Value] = "";
    // RW1 gates the whole row: without it both storeys, the margin and the evaluations stay empty,
    // whatever else is available. FillCharts does not ask for RW1.
    if (IsAvailableLevel(d.RW1)) {
        t["lb_Rw1"] = OneDecimal(d.RW1) + " [dB]";
        // The fields follow the position and not the storey's name: the lower storey reads the _EG
        // fields even when TYP_GROUND 0 names it by "HTW_KG".
        StoreyValues(b, d,
                     {"lb_Rw2_u", "lb_erfRwDid_u", "lb_DnTw_u", d.Rw_EG, d.DnTw_EG, d.Did_EG, d.ReqDIN_EG, lower,
                      &b.EvaluationLower},
                     did);
        StoreyValues(b, d,
                     {"lb_Rw2_o", "lb_erfRwDid_o", "lb_DnTw_o", d.Rw_OG, d.DnTw_OG, d.Did_OG, d.ReqDIN_OG, upper,
                      &b.EvaluationUpper},
                     did);
        t["lb_VHM"] = OneDecimal(d.VHM) + " [dB]";
    }
    t["lb_Name"] = name;
    return b;
}

Tform_ReportHTWVergleich_PDF::Tform_ReportHTWVergleich_PDF(TComponent *owner) : TComparisonReportForm(owner, kLayout)
{
    // The bands must exist before the later steps: the remark label is placed on qrb_Grafic_2, and
    // BandHeights hands out the band pointers, which have no value until set here.
    MakeElementBand();
    qrb_Element_Anm = RemarkBandWithMemo(76, 252, 6, 581, 67);
    qrb_Grafic_1 = ContentBand("qrb_Grafic_1", 297);
    Lower = MakeGraphicBand(
        qrb_Grafic_1, "u",
        {"HorizBarSeries2", "Series1", "HorizBarSeries3", "shape_RwC", "lb_RwC", "shape_RwCtr", "lb_RwCtr"});
    qrb_Grafic_2 = ContentBand("qrb_Grafic_2", 325);
    Upper = MakeGraphicBand(
        qrb_Grafic_2, "o",
        {"HorizBarSeries1", "Series2", "HorizBarSeries4", "QRShape2", "QRLabel4", "QRShape1", "QRLabel3"});
    // Starts at 27 + 250 + 2 = 279 and is 20 high, so it ends at 299, just inside the 300 that
    // BandHeights gives this band. It serves both storeys' charts.
    lb_VHM_Rem = Label(qrb_Grafic_2, "lb_VHM_Rem", 10, kChartTop + kChartHeight + 2, 822, 20, 13);
    // Every band at its printed height before the first report lays them out.
    Print_P2_BeforePrint();
}

void Tform_ReportHTWVergleich_PDF::MakeElementBand()
{
    qrb_Element_LSD = ContentBand("qrb_Element_LSD", 65);
    TPanel *b = qrb_Element_LSD;
    TLabel *name = Labels["lb_Name"] = Label(b, "lb_Name", 10, 5, 243, 58, 13, true);
    name->WordWrap = true;
    SetControlTagFlags(name, kTop | kBottom, true);
    // Each title spans the columns below it: 252 + 223 = 475 is the right end of rb_DnTw_u (395 +
    // 80), 474 + 223 = 697 that of rb_DnTw_o, and 697 + 137 = 834 that of rb_VHM. A changed column
    // width has to be carried over here.
    for (auto [label, left, width, lines] : {std::tuple{"lb_unten", 252, 223, kBottom | kLeft | kTop},
                                             {"lb_oben", 474, 223, kBottom | kLeft | kTop},
                                             {"QRLabel1", 697, 137, kLeft | kTop}}) {
        TLabel *l = Labels[label] = Cell(b, label, left, 5, width, true, false);
        SetControlTagFlags(l, lines, true);
    }
    // HTWComparisonBand has no text for this cell, so the blank set here stays for all variants.
    Labels["QRLabel1"]->Caption = " ";
    for (const TColumn &c : kColumns) {
        TLabel *caption = Labels[c.Caption] = Cell(b, c.Caption, c.Left, 24, c.Width, c.Bold, false);
        TLabel *value = Labels[c.Value] = Cell(b, c.Value, c.Left, 43, c.Width, c.Bold, false);
        SetControlTagFlags(caption, c.CaptionLines, true);
        SetControlTagFlags(value, c.ValueLines, true);
    }
}

Tform_ReportHTWVergleich_PDF::TStoreyCharts
Tform_ReportHTWVergleich_PDF::MakeGraphicBand(TPanel *band, const char *suffix, const std::vector<std::string> &n)
{
    // The list must hold seven names, read by index: 0 the R'w,2 bars, 1 the requirement marks, 2
    // the DnT,w bars, 3 and 4 the swatch and label for C, 5 and 6 those for Ctr. The suffix
    // completes the names of the charts and requirement labels, which would otherwise be the same
    // in both bands.
    const std::string s = suffix;
    TStoreyCharts c;
    c.Rw2 = ComparisonChart(band, "QRChart_Rw2_" + s, 6, kChartTop, 525, kChartHeight, 40, 80, taRightJustify, clGray);
    TChartSeries *bars = c.Rw2->AddSeries(TSeriesKind::HorizBar, n[0], RGBColor(128, 128, 128));
    bars->BarWidthPercent = 80;
    bars->Outline = false;
    // Must stay the second series of this chart, because FillCharts puts the requirements into
    // Series(1).
    TChartSeries *marks = c.Rw2->AddSeries(TSeriesKind::Point, n[1], RGBColor(255, 0, 0));
    marks->Outline = false;
    marks->PointerHorizSize = 1;
    marks->PointerVertSize = 5;
    c.DnTw =
        ComparisonChart(band, "QRChart_DnTw_" + s, 545, kChartTop, 288, kChartHeight, 40, 80, taLeftJustify, clGray);
    // The rows line up with the left chart, which has the same top and height and carries the
    // variant names for both.
    c.DnTw->Model.LeftAxis.Visible = false;
    c.DnTw->Model.Title = {"DnT,w   *)"};
    TChartSeries *dntw = c.DnTw->AddSeries(TSeriesKind::HorizBar, n[2], RGBColor(166, 166, 166));
    dntw->BarWidthPercent = 80;
    dntw->Outline = false;
    c.RequirementMark = Label(band, "lb_erfRw_I_" + s, 290, 13, 12, 17, 13, true);
    c.RequirementMark->Font->Color = RGBColor(255, 0, 0);
    c.Requirement = Label(band, "lb_erfRw_" + s, 303, 13, 300, 17, 11);
    c.SwatchCtr = Swatch(band, n[5], 734, 15, kSpectrumColourCtr);
    c.LegendCtr = Fixed(band, n[6], 743, 13, 40, 17, "+ Ctr", 11);
    c.SwatchC = Swatch(band, n[3], 783, 15, kSpectrumColourC);
    c.LegendC = Fixed(band, n[4], 792, 13, 40, 17, "+ C", 11);
    for (TLabel *l : {c.LegendCtr, c.LegendC})
        l->Visible = false;
    return c;
}

std::vector<std::pair<TPanel *, int>> Tform_ReportHTWVergleich_PDF::BandHeights()
{
    // These heights differ from the ones the bands were created with, such as 280 against 297 for
    // the lower graphic band. Controls have to fit the values given here.
    return {{Header_P2, 35}, {qrb_Element_LSD, 85}, {qrb_Grafic_1, 280}, {qrb_Grafic_2, 300}};
}

TData_HTW *Tform_ReportHTWVergleich_PDF::Variant(int i) const
{
    // Returns null without a window or for an index outside the list, which FillCharts turns into
    // an empty row.
    if (!form_HTWVergleich || i < 0 || size_t(i) >= form_HTWVergleich->ReportVariants.size())
        return nullptr;
    return form_HTWVergleich->ReportVariants[size_t(i)];
}

void Tform_ReportHTWVergleich_PDF::OpenWindowForProject()
{
    if (!form_HTWVergleich)
        OpenComparisonWindowHidden(ReportFolderNodeHTW);
}

int Tform_ReportHTWVergleich_PDF::VariantCount()
{
    return form_HTWVergleich ? int(form_HTWVergleich->ReportVariants.size()) : 0;
}

void Tform_ReportHTWVergleich_PDF::FillCharts()
{
    for (TStoreyCharts *c : {&Lower, &Upper}) {
        c->Requirement->Caption = "";
        c->RequirementMark->Caption = "";
        // Runs over however many series a chart has, so an added series is emptied as well and no
        // points of an earlier fill remain.
        for (TChart *chart : {c->Rw2, c->DnTw})
            for (int i = 0; i < chart->SeriesCount(); ++i)
                chart->Series(i)->Clear();
    }
    // The margin is taken off only from an available level. Otherwise the bar is 0, so a marker
    // value never reaches the chart: 62 with a margin of 2 draws 60, a missing level draws
    // nothing.
    auto bar = [](long double v, long double margin) { return IsAvailableLevel(v) ? double(v - margin) : 0.0; };
    // Each storey's legend names the colours of the rows its charts draw.
    std::vector<int> spectra[2];
    for (int r = 0; r < kChartRows; ++r) {
        TData_HTW *v = Variant(r);
        const TNumericData_HTW *d = v ? &v->NumData : nullptr;
        const std::string label = v ? ComparisonName(v->GetName()) + " " : std::string();
        const TColor colour = d ? SpectrumColour(d->RESULT_RwC) : clNone;
        // Each field is guarded on its own because d is null for rows beyond the last variant. The
        // order, lower then upper, matches the index k into spectra.
        const struct {
            TStoreyCharts *Charts;
            long double Rw, DnTw, Req;
        } storeys[] = {{&Lower, d ? d->Rw_EG : 0, d ? d->DnTw_EG : 0, d ? d->ReqDIN_EG : 0},
                       {&Upper, d ? d->Rw_OG : 0, d ? d->DnTw_OG : 0, d ? d->ReqDIN_OG : 0}};
        for (std::size_t k = 0; k < 2; ++k) {
            const auto &s = storeys[k];
            double req = 0;
            // The same condition as in StoreyValues, but without asking for Rw, so a requirement
            // mark can stand in a row that has no bar. The legend texts are set per storey once
            // any of its rows has a requirement.
            if (d && d->CHK_DIN && IsBelowMarkers(s.Req)) {
                req = double(s.Req);
                s.Charts->Requirement->Caption = GetLngText("Abb_Requirement") + " R'w (DIN 4109-1)";
                s.Charts->RequirementMark->Caption = "I";
            }
            const double rw = d ? bar(s.Rw, d->VHM) : 0, dntw = d ? bar(s.DnTw, d->VHM) : 0;
            s.Charts->Rw2->Series(0)->AddXY(rw, r, label, colour);
            s.Charts->Rw2->Series(1)->AddXY(req, r, "", colour);
            s.Charts->DnTw->Series(0)->AddXY(dntw, r, "", colour);
            // Only a row with d can be above 0, so reading RESULT_RwC is valid here. A variant
            // with values in one storey only enters that storey's legend alone.
            if (rw > 0 || dntw > 0)
                spectra[k].push_back(d->RESULT_RwC);
        }
    }
    ShowSpectrumLegend(spectra[0], {Lower.SwatchC, Lower.LegendC}, {Lower.SwatchCtr, Lower.LegendCtr});
    ShowSpectrumLegend(spectra[1], {Upper.SwatchC, Upper.LegendC}, {Upper.SwatchCtr, Upper.LegendCtr});
    Lower.Rw2->Model.Title = {GetLngText("HTW_rb_Rw2_u") + "  *)"};
    Upper.Rw2->Model.Title = {GetLngText("HTW_rb_Rw2_o") + "  *)"};
    lb_VHM_Rem->Caption = GetLngText(KeyByCalcNorm(LngKey("Rem_VHM"), LngKey("Rem_VHM_SIA")));
}

void Tform_ReportHTWVergleich_PDF::Print_P2_Element(int variant)
{
    TData_HTW *v = Variant(variant);
    if (!v)
        return;
    const THTWComparisonBand b = HTWComparisonBand(v->NumData, v->GetName(), CalcNorm);
    ShowBandTexts(b.Text);
    // The plain style is set explicitly as well, since the labels are reused and would stay bold
    // after a Di,d variant.
    for (const char *name : {"QRLabel_erfRw_Did_u", "QRLabel_erfRw_Did_o", "lb_erfRwDid_u", "lb_erfRwDid_o"})
        Labels[name]->Font->Style = b.RequirementBold ? TFontStyles() << fsBold : TFontStyles();
    EvaluationTextLower = b.EvaluationLower;
    EvaluationTextUpper = b.EvaluationUpper;
}

std::vector<std::string> Tform_ReportHTWVergleich_PDF::Print_P2_Remarks(int variant)
{
    TData_HTW *v = Variant(variant);
    if (!v)
        return {};
    std::vector<std::string> evaluations;
    // One evaluated storey is enough to pass both lines, always lower before upper. If only the
    // upper one was evaluated, the list is an empty string followed by its line.
    if (!EvaluationTextLower.empty() || !EvaluationTextUpper.empty())
        evaluations = {EvaluationTextLower, EvaluationTextUpper};
    return RemarkMemoLines(evaluations, ItemText(v->DataItems, "HTW_REM"));
}
