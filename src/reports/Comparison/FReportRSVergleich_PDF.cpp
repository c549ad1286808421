/*
 * Turns the numeric data of each compared room situation into the texts, columns and charts of the
 * comparison pages. MakeBands creates the controls once and registers the labels by name in
 * Labels. RSComparisonBand then works out the texts and column flags of one variant without
 * touching a control, and Print_P2_Element copies them into the labels. That method also leaves
 * the two evaluation lines in EvaluationTextLS and EvaluationTextTS, from which Print_P2_Remarks
 * builds the memo, so the two must run in that order for the same variant. FillCharts works apart
 * from this and reads the variants directly.
 */
#include "reports/Comparison/FReportRSVergleich_PDF.h"

#include "SrcBA/MarginSymbol.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "SrcFX/RaumSituation/URaumSitVergleich.h"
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

// The values are matched to the members of TComparisonReportLayout by position, so an entry added
// or moved there has to be followed here. kTagComparisonRS is among the tags by which
// TControlRenderer::DrawPrintArea hands an area to its comparison callback.
const TComparisonReportLayout kLayout = {
    "form_ReportRSVergleich_PDF",
    "RS_Vergleich_P1",
    "RS_Vergleich_P2",
    kTagComparisonRS,
    "_Compare_RS_Variants_",
    "Room_Situations",
    "lb_Norm_RS",
    "E_DIN_4109_SE",
    {13, 29, 17, 13, 13, 29, 16, 16, false, 30, 41, 283, 695, 64, 424, 0, 1114, 500, 705, 15, 387},
    true};

// One column of a value band: a caption cell with its value cell underneath, both named as the
// keys of the text map. Neighbouring cells overlap by one pixel, so that their borders coincide:
// the first airborne cell runs from 79 to 167 and the next one starts at 166. Keep this when
// changing a width.
struct TColumn {
    const char *Caption, *Value;
    int Left, Width;
    bool Bold, Grey;
};
const TColumn kAirborne[] = {
    {"QRLabel_Rw", "lb_Rw", 79, 88, true, true},        {"QRLabel_erfRw", "lb_erfRw", 166, 72, false, true},
    {"QRLabel_DnTw", "lb_DnTw", 237, 90, false, false}, {"QRLabel_Did", "lb_Did", 326, 80, true, true},
    {"QRLabel_Rdw", "lb_Rd", 405, 75, false, false},    {"QRLabel_Rf1", "lb_Rf1", 479, 75, false, false},
    {"QRLabel_Rf2", "lb_Rf2", 553, 75, false, false},   {"QRLabel_Rf3", "lb_Rf3", 627, 75, false, false},
    {"QRLabel_Rf4", "lb_Rf4", 701, 75, false, false},   {"QRLabel_VHM_LS", "lb_VHM_LS", 775, 58, false, false},
};
// The positions repeat those of the airborne table so that the columns of both bands line up.
// QRLabel9 has no value cell; its 297 pixels fill the space that the four flank columns take in
// the band above, from 479 to 776.
const TColumn kImpact[] = {
    {"QRLabel_Lnw", "lb_Lnw", 79, 88, true, true},          {"QRLabel_erfLnw", "lb_erfLnw", 166, 72, false, true},
    {"QRLabel_LnTw", "lb_LnTw", 237, 90, false, false},     {"QRLabel_Ld", "lb_Ld", 326, 80, true, true},
    {"QRLabel_Lnweq", "lb_Lnweq", 405, 75, false, false},   {"QRLabel9", nullptr, 479, 297, false, false},
    {"QRLabel_VHM_TS", "lb_VHM_TS", 775, 58, false, false},
};
// Both charts get this number of rows even when fewer variants exist; variants beyond it appear in
// the bands but not in the charts.
constexpr int kChartRows = 10;
// The charts, their legend and the three notes under it.
constexpr int kGraphicBandHeight = 376;

// Every value cell of both bands.
template <class F> void ForEachValue(F f)
{
    // The test for a value name is needed because a caption may stand alone, and a null pointer
    // must not be turned into a std::string key.
    for (const TColumn &c : kAirborne)
        if (c.Value)
            f(c.Value);
    for (const TColumn &c : kImpact)
        if (c.Value)
            f(c.Value);
}

std::string Lng(const char *key) { return GetLngText(key); }

// Reads b.DnwMode to choose between R'w and Dn,w, so the mode has to be set before the call. The
// texts depend on the variant's spectrum terms as well: with RESULT_RwC 1 the first caption reads
// "R'w + C *)", with 2 "R'w + Ctr *)", and with another value "R'w *)".
void Captions(TRSComparisonBand &b, const TNumericData_Raum &d, int calcNorm)
{
    // Under SIA 181 both margins are Kp.
    const bool sia = calcNorm == 2;
    auto &t = b.Text;
    const std::string sum = d.RESULT_RwC == 1 ? " + C" : d.RESULT_RwC == 2 ? " + Ctr" : "";
    const bool term = !sum.empty();
    t["QRLabel_Rw"] = (b.DnwMode ? "Dn,w" : "R'w") + sum + " *)";
    t["QRLabel_erfRw"] = Lng("Abb_Requirement") + (b.DnwMode ? " Dn,w" : " R'w");
    t["QRLabel_DnTw"] = "DnT,w" + sum + " *)";
    t["QRLabel_Did"] = term ? "Di,d *)" : "Di,d";
    t["QRLabel_Rdw"] = "Rd,w" + sum;
    for (int f = 1; f <= 4; ++f)
        t["QRLabel_Rf" + std::to_string(f)] = "Rf" + std::to_string(f) + ",w" + sum;
    t["QRLabel_VHM_LS"] = Lng(sia ? MarginSymbolKey(calcNorm) : LngKey("rb_VHM_LS"));
    // The impact values hold their margin added: "**)", not the airborne "*)".
    const std::string ci = d.RESULT_LnwCI == 1 ? " + CI" : "";
    t["QRLabel_Lnw"] = "L'n,w" + ci + " **)";
    t["QRLabel_erfLnw"] = Lng("Abb_Permissible") + " L'n,w";
    t["QRLabel_LnTw"] = "L'nT,w" + ci + " **)";
    t["QRLabel_Ld"] = "L'd **)";
    t["QRLabel_Lnweq"] = "Ln,w,eq";
    t["QRLabel_VHM_TS"] = Lng(sia ? MarginSymbolKey(calcNorm) : LngKey("rb_VHM_TS"));
    t["QRLabel_LS"] = Lng("airborne_sound");
    t["QRLabel_TS"] = Lng("impact_sound");
}

// Dn,w in place of R'w: a separating area below 10 m² under DIN.
bool DnwMode(const TNumericData_Raum &d, int calcNorm) { return d.SE.AREA < kRSSmallArea && calcNorm != 2; }

// The legend texts of the requirement and the recommendation marks, for a chart that
// holds Dn,w bars or not.
std::pair<std::string, std::string> MarkLegends(bool dnw)
{
    const std::string measure = dnw ? " R'w / Dn,w" : " R'w";
    return {Lng("Abb_Requirement") + measure + "   (DIN 4109-1)",
            Lng("Abb_Recommendation") + measure + " (" + Lng("Rec_Sonitus_Short") + ")"};
}

void AirborneValues(TRSComparisonBand &b, const TNumericData_Raum &d)
{
    auto &t = b.Text;
    const long double rw = b.DnwMode ? d.Dnw : d.RwPrime;
    if (IsAvailableLevel(rw))
        t["lb_Rw"] = OneDecimal(rw - d.RESULT_VHM);
    // Without a DIN building type or a usable requirement the evaluation text stays empty, and
    // Print_P2_Remarks then drops the line. The comparison uses the unrounded difference, not the
    // printed text, and a missing level counts as not met.
    if (d.DINBuildingType > 0 && IsBelowMarkers(d.RequiredRw)) {
        t["lb_erfRw"] = ReportNumber(d.RequiredRw, 0);
        const std::string measure = b.DnwMode ? "Dn,w" : "R'w";
        b.EvaluationLS = ComparisonEvaluation(" (" + measure + " >= " + Lng("Abb_Requirement") + measure + ")",
                                              IsAvailableLevel(rw) && rw - d.RESULT_VHM >= d.RequiredRw);
    }
    if (IsAvailableLevel(d.DnTwReported))
        t["lb_DnTw"] = OneDecimal(d.DnTwReported - d.RESULT_VHM);
    // These levels are printed as they are, without the margin being taken off.
    const std::pair<const char *, long double> plain[] = {{"lb_Did", d.SiaDid},         {"lb_Rd", d.Rdw},
                                                          {"lb_Rf1", d.Flank[0].R_RES}, {"lb_Rf2", d.Flank[1].R_RES},
                                                          {"lb_Rf3", d.Flank[2].R_RES}, {"lb_Rf4", d.Flank[3].R_RES}};
    for (auto [name, v] : plain)
        if (IsAvailableLevel(v))
            t[name] = OneDecimal(v);
    t["lb_VHM_LS"] = OneDecimal(d.RESULT_VHM);
}

// The mirror image of the airborne case: a lower impact level is better, so the margin is added
// and the result must not exceed the permissible value. A level of 48.5 with a margin of 3 becomes
// 51.5 and fails a limit of 50.
void ImpactValues(TRSComparisonBand &b, const TNumericData_Raum &d)
{
    auto &t = b.Text;
    const long double lnw = d.LnwPrime + d.RESULT_VHM_TS;
    if (IsAvailableLevel(d.LnwPrime))
        t["lb_Lnw"] = OneDecimal(lnw);
    // b.ErfLnw also decides whether the column is visible, so no evaluation is written for a limit
    // that the band does not show. The flag must therefore be set before this call.
    if (b.ErfLnw && IsBelowMarkers(d.PermissibleLnw)) {
        t["lb_erfLnw"] = ReportNumber(d.PermissibleLnw, 0);
        b.EvaluationTS = ComparisonEvaluation(" (L'n,w <= " + Lng("Abb_Permissible") + "L'n,w)",
                                              IsAvailableLevel(d.LnwPrime) && lnw <= d.PermissibleLnw);
    }
    if (IsAvailableLevel(d.LnTwPrime))
        t["lb_LnTw"] = OneDecimal(d.LnTwPrime + d.RESULT_VHM_TS);
    if (IsAvailableLevel(d.SiaLd))
        t["lb_Ld"] = OneDecimal(d.SiaLd);
    if (IsAvailableLevel(d.SE.Lnweq))
        t["lb_Lnweq"] = OneDecimal(d.SE.Lnweq);
    t["lb_VHM_TS"] = OneDecimal(d.RESULT_VHM_TS);
}

} // namespace

// The order of the steps matters. DnwMode comes first because the captions and airborne values
// read it, the placeholders come before the values that overwrite them, and the unit is appended
// last so that it follows both kinds: "52.3 [dB]" or "--- [dB]".
TRSComparisonBand RSComparisonBand(const TNumericData_Raum &d, const std::string &name, int calcNorm)
{
    TRSComparisonBand b;
    b.DnwMode = DnwMode(d, calcNorm);
    Captions(b, d, calcNorm);
    ForEachValue([&](const char *value) { b.Text[value] = "---"; });
    b.Did = calcNorm == 2 && d.RESULT_RwC == 1;
    b.Ld = calcNorm == 2 && d.RESULT_LnwCI == 1;
    b.ErfRw = d.DINBuildingType > 0 && d.SPECIAL_RS < 0;
    // The permissible value applies to the plain L'n,w, so a result that includes CI hides the
    // column. It also needs a DIN building type and either ROOMSIT 1 or SPECIAL_RS 0.
    b.ErfLnw = d.DINBuildingType > 0 && d.RESULT_LnwCI == 0 && (d.ROOMSIT == 1 || d.SPECIAL_RS == 0);
    // An unavailable R'w leaves the impact cells and both margins at the placeholder too. With
    // SPECIAL_RS at 0 or above, the airborne cells alone keep it.
    if (IsAvailableLevel(d.RwPrime)) {
        if (d.SPECIAL_RS < 0)
            AirborneValues(b, d);
        ImpactValues(b, d);
    }
    ForEachValue([&](const char *value) { b.Text[value] += " [dB]"; });
    b.Text["lb_Name"] = name;
    return b;
}

// The control pointers have no initial value, so MakeBands has to run before anything that uses
// them.
Tform_ReportRSVergleich_PDF::Tform_ReportRSVergleich_PDF(TComponent *owner) : TComparisonReportForm(owner, kLayout)
{
    MakeBands();
    Print_P2_BeforePrint();
}

// The names given here are the contract with RSComparisonBand and Print_P2_Element, which address
// the labels by the same strings. Renaming a control means changing it in the column tables or the
// text keys as well.
void Tform_ReportRSVergleich_PDF::MakeBands()
{
    qrb_Element_LSD = ContentBand("qrb_Element_LSD", 68);
    lb_Name = Labels["lb_Name"] = Label(qrb_Element_LSD, "lb_Name", 10, 5, 823, 25, 13, true);
    qrb_Element_TSD = ContentBand("qrb_Element_TSD", 41);
    // Two lines where the language's word is longer than the column.
    for (auto [band, name, top] : {std::tuple{qrb_Element_LSD, "QRLabel_LS", 29}, {qrb_Element_TSD, "QRLabel_TS", 2}})
        (Labels[name] = Label(band, name, 10, top, 70, 39, 13))->WordWrap = true;
    const struct {
        TPanel *Band;
        const TColumn *First, *Last;
        int Top;
    } rows[] = {{qrb_Element_LSD, std::begin(kAirborne), std::end(kAirborne), 29},
                {qrb_Element_TSD, std::begin(kImpact), std::end(kImpact), 2}};
    for (const auto &r : rows)
        for (const TColumn *c = r.First; c != r.Last; ++c) {
            Labels[c->Caption] = Cell(r.Band, c->Caption, c->Left, r.Top, c->Width, c->Bold, c->Grey);
            // The value sits 19 pixels below its caption: at 48 in the airborne band, whose
            // captions start at 29, and at 21 in the impact band, whose captions start at 2.
            if (c->Value)
                Labels[c->Value] = Cell(r.Band, c->Value, c->Left, r.Top + 19, c->Width, c->Bold, c->Grey);
        }
    qrb_Element_Anm = RemarkBandWithMemo(76, 79, 6, 754, 64);

    qrb_Grafic_1 = ContentBand("qrb_Grafic_1", kGraphicBandHeight);
    TPanel *g = qrb_Grafic_1;
    QRChart_Rw = ComparisonChart(g, "QRChart_Rw", 6, 8, 525, 265, 40, 80, taRightJustify);
    // FillCharts fetches the series by index, so the order of creation is fixed: the bars are 0,
    // the requirement marks 1 and the recommendation marks 2.
    TChartSeries *bars = QRChart_Rw->AddSeries(TSeriesKind::HorizBar, "HorizBarSeries1", RGBColor(128, 128, 128));
    bars->BarWidthPercent = 80;
    bars->Outline = false;
    for (auto [name, colour] : {std::pair{"Series1", RGBColor(255, 0, 0)}, {"Series2", RGBColor(0, 0, 255)}}) {
        TChartSeries *marks = QRChart_Rw->AddSeries(TSeriesKind::Point, name, colour);
        marks->Outline = false;
        // A narrow, tall pointer gives an upright stroke, which the red and the blue letter "I" in
        // the legend below stand for.
        marks->PointerHorizSize = 1;
        marks->PointerVertSize = 5;
    }
    QRChart_DnTw = ComparisonChart(g, "QRChart_DnTw", 545, 8, 288, 265, 40, 80, taLeftJustify);
    // The rows need no second set of labels: both charts have the same top and height, and
    // FillCharts gives a variant the same row in each.
    QRChart_DnTw->Model.LeftAxis.Visible = false;
    QRChart_DnTw->Model.Title = {"DnT,w   *)"};
    TChartSeries *dntw = QRChart_DnTw->AddSeries(TSeriesKind::HorizBar, "HorizBarSeries2", RGBColor(192, 192, 192));
    dntw->BarWidthPercent = 80;
    dntw->Outline = false;
    lb_erfRw_I = Fixed(g, "lb_erfRw_I", 10, 273, 12, 17, "I", 13, true);
    lb_erfRw_I->Font->Color = RGBColor(255, 0, 0);
    lb_erfRw_Legende = Label(g, "lb_erfRw_Legende", 25, 273, 225, 17, 11);
    shape_RwCtr = Swatch(g, "shape_RwCtr", 256, 276, kSpectrumColourCtr);
    lb_RwCtr = Fixed(g, "lb_RwCtr", 265, 273, 40, 17, "+ Ctr", 11);
    shape_RwC = Swatch(g, "shape_RwC", 305, 276, kSpectrumColourC);
    lb_RwC = Fixed(g, "lb_RwC", 314, 273, 40, 17, "+ C", 11);
    QRLabel1 = Fixed(g, "QRLabel1", 10, 293, 12, 17, "I", 13, true);
    QRLabel1->Font->Color = RGBColor(0, 0, 255);
    lb_empfRw_Legende = Label(g, "lb_empfRw_Legende", 25, 293, 400, 17, 11);
    lb_Rem_VHM = Label(g, "lb_Rem_VHM", 10, 317, 822, 17, 13);
    lb_Rem_VHM_TS = Label(g, "lb_Rem_VHM_TS", 10, 336, 822, 17, 13);
    lb_Rem = Label(g, "lb_Rem", 10, 355, 822, 17, 13);
}

// The heights of the two value bands repeat the numbers passed to ContentBand in MakeBands; change
// them together.
std::vector<std::pair<TPanel *, int>> Tform_ReportRSVergleich_PDF::BandHeights()
{
    return {{Header_P2, 35}, {qrb_Element_LSD, 68}, {qrb_Element_TSD, 41}, {qrb_Grafic_1, kGraphicBandHeight}};
}

// Returns null when no comparison window exists or the index lies outside its list, which lets
// FillCharts ask for ten rows whatever the number of variants.
TData_Raum *Tform_ReportRSVergleich_PDF::Variant(int i) const
{
    if (!form_RSVergleich || i < 0 || size_t(i) >= form_RSVergleich->ReportVariants.size())
        return nullptr;
    return form_RSVergleich->ReportVariants[size_t(i)];
}

void Tform_ReportRSVergleich_PDF::OpenWindowForProject()
{
    if (!form_RSVergleich)
        OpenComparisonWindowHidden(ReportFolderNodeRS);
}

int Tform_ReportRSVergleich_PDF::VariantCount()
{
    return form_RSVergleich ? int(form_RSVergleich->ReportVariants.size()) : 0;
}

// Gives each of the four series one point per row, with zeros where there is nothing to show, so
// that row r means the same variant in all of them. While doing so it collects what is really
// visible, and the title and legends are set from that afterwards.
void Tform_ReportRSVergleich_PDF::FillCharts()
{
    lb_Rem_VHM->Caption = GetLngText(KeyByCalcNorm(LngKey("Rem_VHM"), LngKey("Rem_VHM_SIA")));
    lb_Rem_VHM_TS->Caption = GetLngText("Rem_VHM_Impact");
    TChartSeries *bars = QRChart_Rw->Series(0), *required = QRChart_Rw->Series(1), *recommended = QRChart_Rw->Series(2),
                 *dntw = QRChart_DnTw->Series(0);
    // AddXY appends, so a second call without clearing would double the rows.
    for (TChartSeries *s : {bars, required, recommended, dntw})
        s->Clear();
    // The legend and the title name what the rows show.
    std::vector<int> spectra;
    bool dnwBars = false, requirements = false, recommendations = false;
    for (int r = 0; r < kChartRows; ++r) {
        std::string label;
        double bar = 0, req = 0, rec = 0, dn = 0;
        TColor colour = clNone;
        TData_Raum *v = Variant(r);
        // Rows past the last variant, and variants with SPECIAL_RS at 0 or above, keep an empty
        // label and zero values.
        if (v && v->NumData.SPECIAL_RS < 0) {
            const TNumericData_Raum &d = v->NumData;
            const bool dnwMode = DnwMode(d, CalcNorm);
            colour = SpectrumColour(d.RESULT_RwC);
            label = ComparisonName(v->GetName()) + " ";
            if (IsAvailableLevel(d.RwPrime))
                bar = double((dnwMode ? d.Dnw : d.RwPrime) - d.RESULT_VHM);
            // R'w may be available while Dn,w is not. The step above would then have computed a
            // bar from an unusable level, so it is set back to zero here.
            if (dnwMode && !IsAvailableLevel(d.Dnw))
                bar = 0;
            if (d.DINBuildingType > 0) {
                req = IsBelowMarkers(d.RequiredRw) ? double(d.RequiredRw) : 0;
                rec = IsBelowMarkers(d.RecommendedRw) ? double(d.RecommendedRw) : 0;
            }
            if (IsAvailableLevel(d.DnTwReported))
                dn = double(d.DnTwReported - d.RESULT_VHM);
            if (dnwMode)
                label += "(Dn,w) ";
            // A spectrum enters the legend only if its row has a bar in at least one chart;
            // otherwise the legend would explain a colour that nobody can see.
            if (bar > 0 || dn > 0)
                spectra.push_back(d.RESULT_RwC);
            dnwBars = dnwBars || (dnwMode && bar > 0);
            requirements = requirements || req > 0;
            recommendations = recommendations || rec > 0;
        }
        // The bars lie horizontally, so the level is the X value and the row number the Y value.
        bars->AddXY(bar, r, label, colour);
        required->AddXY(req, r, "", colour);
        recommended->AddXY(rec, r, "", colour);
        dntw->AddXY(dn, r, "", colour);
    }
    ShowSpectrumLegend(spectra, {shape_RwC, lb_RwC}, {shape_RwCtr, lb_RwCtr});
    QRChart_Rw->Model.Title = {dnwBars ? "R'w / Dn,w  *)" : "R'w  *)"};
    const auto [requirementLegend, recommendationLegend] = MarkLegends(dnwBars);
    lb_erfRw_Legende->Caption = requirementLegend;
    lb_empfRw_Legende->Caption = recommendationLegend;
    lb_erfRw_I->Visible = lb_erfRw_Legende->Visible = requirements;
    QRLabel1->Visible = lb_empfRw_Legende->Visible = recommendations;
    // The note explains the "Dn,w" captions of every band, not only the charts' rows.
    bool smallArea = false;
    for (int i = 0; i < VariantCount(); ++i)
        smallArea = smallArea || DnwMode(Variant(i)->NumData, CalcNorm);
    lb_Rem->Caption = smallArea ? GetLngText("Warning_SEarea2") : " ";
}

void Tform_ReportRSVergleich_PDF::Print_P2_Element(int variant)
{
    TData_Raum *v = Variant(variant);
    if (!v)
        return;
    const TRSComparisonBand b = RSComparisonBand(v->NumData, v->GetName(), CalcNorm);
    ShowBandTexts(b.Text);
    // The labels are reused from variant to variant, so visibility is set both ways; a column
    // hidden for one variant has to come back for the next. Each suffix must complete both a
    // caption and a value name from the column tables.
    const std::pair<bool, const char *> shown[] = {
        {b.Did, "Did"}, {b.Ld, "Ld"}, {b.ErfRw, "erfRw"}, {b.ErfLnw, "erfLnw"}};
    for (auto [on, suffix] : shown) {
        Labels[std::string("QRLabel_") + suffix]->Visible = on;
        Labels[std::string("lb_") + suffix]->Visible = on;
    }
    EvaluationTextLS = b.EvaluationLS;
    EvaluationTextTS = b.EvaluationTS;
}

// The evaluation lines come from the preceding Print_P2_Element call; the index given here selects
// just the remark text. Empty evaluations are left out, so between none and two lines precede the
// remark.
std::vector<std::string> Tform_ReportRSVergleich_PDF::Print_P2_Remarks(int variant)
{
    TData_Raum *v = Variant(variant);
    if (!v)
        return {};
    std::vector<std::string> evaluations;
    for (const std::string *e : {&EvaluationTextLS, &EvaluationTextTS})
        if (!e->empty())
            evaluations.push_back(*e);
    return RemarkMemoLines(evaluations, ItemText(v->DataItems, "RS_REM"));
}
