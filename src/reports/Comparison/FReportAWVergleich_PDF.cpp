/*
 * Sets the external-wall variants held by the comparison window form_AWVergleich side by side in a
 * report. The constructor lays out the bands once, and the same labels are then refilled for one
 * variant after another. AWComparisonBand turns a variant's numbers into texts keyed by control
 * name, and Print_P2_Element puts them on the labels of those names. It also leaves the evaluation
 * line in EvaluationTextAW for Print_P2_Remarks, so the two have to run in that order for the same
 * variant. FillCharts reads the variants itself and needs nothing from the element band.
 */
#include "reports/Comparison/FReportAWVergleich_PDF.h"

#include "SrcBA/MarginSymbol.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/AW/AW_Vergleich.h"
#include "SrcFX/AW/AW_Verdicts.h"
#include "SrcFX/AW/AW_VergleichContent.h"
#include "SrcFX/Shared/ComparisonContent.h"
#include "platform/TChart.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "reports/Engine/ControlRenderer.h"
#include "reports/Shared/ElementReportForm.h"

namespace {

const TComparisonReportLayout kLayout = {
    "form_ReportAWVergleich_PDF",
    "AW_Vergl_P1",
    "AW_Vergl_P2",
    kTagComparisonAW,
    "_Compare_AW_Variants_",
    "External_elements",
    "lb_Norm_AW",
    "E_DIN_4109_AW",
    {13, 29, 17, 13, 13, 29, 16, 16, false, 30, 41, 283, 695, 64, 424, 0, 1119, 500, 705, 15, 387},
    true};

struct TColumn {
    const char *Caption, *Value;
    int Left, Width;
    bool Bold, Grey;
};
// The table drives both the cells made in MakeBands and the unit suffix added in AWComparisonBand,
// so its names must match the keys used there. Each column starts one unit before the previous one
// ends, so that neighbours share an edge: 214 + 80 = 294, and the next begins at 293.
const TColumn kColumns[] = {
    {"QRLabel_Rw", "lb_Rw", 214, 80, true, true},
    {"QRLabel_erfRw_Ded", "lb_erfRw_Ded", 293, 63, false, true},
    {"QRLabel_DnTw", "lb_DnTw", 355, 80, false, false},
    {"QRLabel_RwWall", "lb_RwWall", 434, 90, false, false},
    {"QRLabel_RwElem", "lb_RwElem", 523, 100, false, false},
    {"QRLabel_Rwges", "lb_Rwges", 622, 95, false, false},
    {"QRLabel_VHM", "lb_VHM", 716, 59, false, false},
    {"QRLabel_KAL", "lb_KAL", 774, 59, false, false},
};
// Rows are drawn whether filled or not. Variants from index 10 on still count in VariantCount but
// get no bar.
constexpr int kChartRows = 10;

// Shared by the element band and FillCharts, so that both apply the same test before showing a
// required value.
bool Counts(const TNumericData_AW &d) { return d.RESULT_TROOM > 0 && AWVerdict(d) != TAWVerdict::None; }

} // namespace

// Works on its arguments alone and touches no control. Each text is first given a default and then
// overwritten where the data allow it, so later assignments win over earlier ones for the same
// key.
TAWComparisonBand AWComparisonBand(const TNumericData_AW &d, const std::string &name, int calcNorm)
{
    TAWComparisonBand b;
    auto &t = b.Text;
    // The suffix goes on the captions of the levels: RESULT_RwC 2 makes the first one "R'w + Ctr
    // *)", while any value but 1 and 2 adds nothing.
    const std::string sum = d.RESULT_RwC == 1 ? " + C" : d.RESULT_RwC == 2 ? " + Ctr" : "";
    t["QRLabel_Rw"] = "R'w" + sum + " *)";
    t["QRLabel_DnTw"] = "DnT,w" + sum;
    t["QRLabel_RwWall"] = AWQuantitySymbol(TAWQuantity::RwWall) + sum;
    t["QRLabel_RwElem"] = AWQuantitySymbol(TAWQuantity::RwElem) + sum;
    t["QRLabel_Rwges"] = AWQuantitySymbol(TAWQuantity::Rwges) + sum;
    t["QRLabel_VHM"] = GetLngText(MarginSymbolKey(calcNorm));
    t["QRLabel_KAL"] = "K-AL";
    t["QRLabel_erfRw_Ded"] = "";
    for (const char *value : {"lb_Rw", "lb_DnTw", "lb_erfRw_Ded", "lb_RwWall", "lb_RwElem", "lb_Rwges"})
        t[value] = "---";
    t["lb_VHM"] = t["lb_KAL"] = "";
    const bool ded = calcNorm == 2 && d.RESULT_RwC == 2;
    if (ded) {
        t["QRLabel_erfRw_Ded"] = "De,d *)";
        b.RequirementShown = b.RequirementBold = true;
    }
    // Has to follow the De,d case, since both write the caption of the same cell and the
    // requirement takes precedence.
    if (d.RESULT_TROOM > 0) {
        t["QRLabel_erfRw_Ded"] = GetLngText("Abb_Requirement") + " R'w";
        b.RequirementShown = true;
    }
    // RwResultNet gates the whole row: without it even an available DnTw stays "---". FillCharts
    // has no such gate and draws the two levels independently.
    if (IsAvailableLevel(d.RwResultNet)) {
        t["lb_Rw"] = OneDecimal(d.RwResultNet);
        if (ded && IsAvailableLevel(d.DeD))
            t["lb_erfRw_Ded"] = OneDecimal(d.DeD);
        // Overwrites a De,d value set just before in the same cell. The evaluation is set only
        // here; in all other cases it stays empty, which Print_P2_Remarks takes as no line to
        // print.
        if (Counts(d)) {
            t["lb_erfRw_Ded"] = ReportNumber(d.RwRequired, 0);
            b.Evaluation = ComparisonEvaluation(" (R'w >= " + GetLngText("Abb_Requirement") + "R'w)",
                                                AWVerdict(d) == TAWVerdict::Met);
        }
        const std::pair<const char *, long double> present[] = {{"lb_DnTw", d.DnTw},
                                                                {"lb_RwWall", d.RwOpaqueParts},
                                                                {"lb_RwElem", d.RewElements},
                                                                {"lb_Rwges", d.RwResultingAW}};
        for (auto [label, v] : present)
            if (IsAvailableLevel(v))
                t[label] = OneDecimal(v);
        t["lb_VHM"] = OneDecimal(d.RESULT_VHM);
        t["lb_KAL"] = OneDecimal(d.KAL);
    }
    // Appends to whatever the cells hold, so it must come after the last assignment; a missing
    // level ends as "--- [dB]".
    for (const TColumn &c : kColumns)
        t[c.Value] += " [dB]";
    t["lb_Name"] = name;
    return b;
}

Tform_ReportAWVergleich_PDF::Tform_ReportAWVergleich_PDF(TComponent *owner) : TComparisonReportForm(owner, kLayout)
{
    // The band pointers have no value until MakeBands has set them, so it goes first. This cannot
    // move into the base constructor, where virtual calls do not yet reach this class.
    MakeBands();
    Print_P2_BeforePrint();
}

void Tform_ReportAWVergleich_PDF::MakeBands()
{
    qrb_Element_LSD = ContentBand("qrb_Element_LSD", 46);
    TLabel *name = Labels["lb_Name"] = Label(qrb_Element_LSD, "lb_Name", 10, 5, 205, 39, 13, true);
    name->WordWrap = true;
    // Caption and value are registered in Labels under the names that AWComparisonBand uses as
    // keys; Print_P2_Element finds them by these names.
    for (const TColumn &c : kColumns) {
        Labels[c.Caption] = Cell(qrb_Element_LSD, c.Caption, c.Left, 5, c.Width, c.Bold, c.Grey);
        Labels[c.Value] = Cell(qrb_Element_LSD, c.Value, c.Left, 24, c.Width, c.Bold, c.Grey);
    }
    qrb_Element_Anm = RemarkBandWithMemo(67, 214, 6, 619, 60);

    qrb_Grafic_1 = ContentBand("qrb_Grafic_1", 359);
    TPanel *g = qrb_Grafic_1;
    QRChart_Rw = ComparisonChart(g, "QRChart_Rw", 6, 44, 525, 265, 30, 70, taRightJustify, clGray);
    QRChart_Rw->Model.Title = {"R'w   *)"};
    // FillCharts fetches the series by index, so the bars must be added first (0) and the
    // requirement marks second (1).
    TChartSeries *bars = QRChart_Rw->AddSeries(TSeriesKind::HorizBar, "HorizBarSeries1", RGBColor(128, 128, 128));
    bars->BarWidthPercent = 80;
    bars->Outline = false;
    TChartSeries *marks = QRChart_Rw->AddSeries(TSeriesKind::Point, "Series1", RGBColor(255, 0, 0));
    marks->Outline = false;
    // At 1 by 5 the red point becomes a thin upright stroke, which the red "I" of lb_erfRw_I
    // repeats as its legend.
    marks->PointerHorizSize = 1;
    marks->PointerVertSize = 5;
    // Same top and height as the R'w chart, so row r lies level in both. That lets this one hide
    // its left axis and get empty labels, with the variant names standing only in the left chart.
    QRChart_DnTw = ComparisonChart(g, "QRChart_DnTw", 545, 44, 288, 265, 30, 70, taLeftJustify, clGray);
    QRChart_DnTw->Model.LeftAxis.Visible = false;
    QRChart_DnTw->Model.Title = {"DnT,w"};
    TChartSeries *dntw = QRChart_DnTw->AddSeries(TSeriesKind::HorizBar, "HorizBarSeries2", RGBColor(192, 192, 192));
    dntw->BarWidthPercent = 80;
    dntw->Outline = false;
    lb_erfRw_I = Label(g, "lb_erfRw_I", 354, 14, 12, 17, 13, true);
    lb_erfRw_I->Font->Color = RGBColor(255, 0, 0);
    lb_erfRw = Label(g, "lb_erfRw", 367, 14, 300, 17, 11);
    lb_erfRw->Font->Color = RGBColor(128, 128, 128);
    shape_RwCtr = Swatch(g, "shape_RwCtr", 734, 15, kSpectrumColourCtr);
    lb_RwCtr = Fixed(g, "lb_RwCtr", 743, 13, 40, 17, "+ Ctr", 11);
    shape_RwC = Swatch(g, "shape_RwC", 783, 15, kSpectrumColourC);
    lb_RwC = Fixed(g, "lb_RwC", 792, 13, 40, 17, "+ C", 11);
    lb_VHM_Rem = Label(g, "lb_VHM_Rem", 10, 315, 822, 37, 13);
    lb_VHM_Rem->WordWrap = true;
}

TData_AW *Tform_ReportAWVergleich_PDF::Variant(int i) const
{
    // The index is tested for negative values before the cast to size_t, which would turn -1 into
    // a huge number. Callers rely on the null result for rows beyond the last variant.
    if (!form_AWVergleich || i < 0 || size_t(i) >= form_AWVergleich->ReportVariants.size())
        return nullptr;
    return form_AWVergleich->ReportVariants[size_t(i)];
}

void Tform_ReportAWVergleich_PDF::OpenWindowForProject()
{
    // A window that is already open is kept, along with the variants it holds.
    if (!form_AWVergleich)
        OpenComparisonWindowHidden(ReportFolderNodeAW);
}

int Tform_ReportAWVergleich_PDF::VariantCount()
{
    return form_AWVergleich ? int(form_AWVergleich->ReportVariants.size()) : 0;
}

void Tform_ReportAWVergleich_PDF::FillCharts()
{
    lb_erfRw->Caption = "";
    lb_erfRw_I->Caption = "";
    TChartSeries *bars = QRChart_Rw->Series(0), *required = QRChart_Rw->Series(1), *dntw = QRChart_DnTw->Series(0);
    // Emptied first, because AddXY adds to the points of an earlier fill.
    for (TChartSeries *s : {bars, required, dntw})
        s->Clear();
    std::vector<int> spectra;
    // With three variants, rows 0 to 2 carry values and rows 3 to 9 get zero-length bars with
    // blank labels, so the number of rows stays the same.
    for (int r = 0; r < kChartRows; ++r) {
        TData_AW *v = Variant(r);
        std::string label;
        double bar = 0, req = 0, dn = 0;
        TColor colour = clNone;
        if (v) {
            const TNumericData_AW &d = v->NumData;
            label = v->GetName() + " ";
            colour = SpectrumColour(d.RESULT_RwC);
            bar = IsAvailableLevel(d.RwResultNet) ? double(d.RwResultNet) : 0;
            dn = IsAvailableLevel(d.DnTw) ? double(d.DnTw) : 0;
            if (Counts(d)) {
                req = double(d.RwRequired);
                // Set inside the loop, so the legend appears as soon as one of the drawn rows has
                // a requirement and stays blank otherwise.
                lb_erfRw->Caption = GetLngText("Abb_Requirement") + " R'w (DIN 4109-1)";
                lb_erfRw_I->Caption = "I";
            }
        }
        // A value above 0 can only come from the branch with a variant, so v is not null here.
        // Rows without a bar add no colour to the legend.
        if (bar > 0 || dn > 0)
            spectra.push_back(v->NumData.RESULT_RwC);
        bars->AddXY(bar, r, label, colour);
        required->AddXY(req, r, "", colour);
        dntw->AddXY(dn, r, "", colour);
    }
    ShowSpectrumLegend(spectra, {shape_RwC, lb_RwC}, {shape_RwCtr, lb_RwCtr});
    lb_VHM_Rem->Caption = GetLngText(AWComparisonFootnoteKey(TAWQuantity::Rw, CalcNorm));
}

void Tform_ReportAWVergleich_PDF::Print_P2_Element(int variant)
{
    TData_AW *v = Variant(variant);
    if (!v)
        return;
    const TAWComparisonBand b = AWComparisonBand(v->NumData, v->GetName(), CalcNorm);
    ShowBandTexts(b.Text);
    // Visibility and style are written in both directions, since the labels still carry the state
    // of the variant before.
    for (const char *name : {"QRLabel_erfRw_Ded", "lb_erfRw_Ded"}) {
        Labels[name]->Visible = b.RequirementShown;
        Labels[name]->Font->Style = b.RequirementBold ? TFontStyles() << fsBold : TFontStyles();
    }
    EvaluationTextAW = b.Evaluation;
}

std::vector<std::string> Tform_ReportAWVergleich_PDF::Print_P2_Remarks(int variant)
{
    TData_AW *v = Variant(variant);
    if (!v)
        return {};
    std::vector<std::string> evaluations;
    // Belongs to the variant last given to Print_P2_Element, while the description below comes
    // from the index passed here.
    if (!EvaluationTextAW.empty())
        evaluations.push_back(EvaluationTextAW);
    return RemarkMemoLines(evaluations, ItemText(v->DataItems, "RS_REM"));
}
