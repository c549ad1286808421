// The double-wall comparison report of the shipped example project, printed through the
// comparison window and read back with the PDF tools; the element band's texts for the
// cases that change them.
#include "ComparisonReportFixture.h"

#include "SrcFX/HTW/II_HTW_Data.h"
#include "SrcFX/HTW/UHTWVergleich.h"
#include "calc/CalcConstants.h"
#include "platform/TChart.h"
#include "platform/base/Numbers.h"
#include "reports/Comparison/FReportHTWVergleich_PDF.h"
#include "views/ItemTexts.h"

namespace {

class HTWComparisonReport : public ComparisonReportFixture<Tform_ReportHTWVergleich_PDF> {
protected:
    // Kind 5 is the number under which the fixture registers this form and later removes it.
    void SetUp() override { Open("Beispielprojekt.son", NT_FOLDER_HTW, 5); }
};

TEST_F(HTWComparisonReport, PrintsBothStoreysOfEveryComparedVariantAndBothGraphicBands)
{
    const std::string file = PrintAllCompared(1);
    ASSERT_FALSE(file.empty());
    const int pages = PdfPages(file);
    EXPECT_TRUE(InOrder(PdfText(file, 1), {"Schalltechnische Untersuchung", "Variantenvergleich: Haustrennwände"}));
    std::vector<std::string> expected;
    int values = 0;
    for (TData_HTW *v : form_HTWVergleich->ReportVariants) {
        const TNumericData_HTW &d = v->NumData;
        expected.push_back(v->GetName());
        // A variant without R'w,1 prints its name and no values, even if storey values are
        // present.
        if (!InRange(d.RW1))
            continue;
        // Lower storey first, then the upper one, as the band prints them. The range check looks
        // at the raw value, before the deduction, so a missing value is skipped rather than
        // reduced.
        for (long double x : {d.Rw_EG, d.DnTw_EG, d.Rw_OG, d.DnTw_OG})
            if (InRange(x)) {
                // The storey values are printed less VHM; R'w,1 further down is printed as it is.
                // In the band test below, 61.0 with a VHM of 2 gives "59.0 [dB]".
                expected.push_back(F1(x - d.VHM) + " [dB]");
                ++values;
            }
        expected.push_back(F1(d.RW1) + " [dB]");
        expected.push_back(F1(d.VHM) + " [dB]");
    }
    EXPECT_TRUE(InOrder(PdfText(file, 2, pages), expected));
    // Variants without results are skipped above, so this makes sure that the comparison covered
    // real numbers.
    EXPECT_GE(values, 2) << "the example's double walls are calculated";
    // The element band is placed 85 high in the first report of the run, and the upper
    // storey's graphic band right below the lower one's on the last page.
    ASSERT_FALSE(Report->BodyPages.empty());
    const TComparisonBand &first = Report->BodyPages[0][0];
    EXPECT_EQ(first.Kind, 0);
    EXPECT_EQ(first.Height, 85);
    const TComparisonBodyPage &last = Report->BodyPages.back();
    // Asserted before the next lines, because size() is unsigned and size() - 2 would wrap to a
    // huge index on a shorter page.
    ASSERT_GE(last.size(), 2u);
    EXPECT_EQ(last[last.size() - 2].Kind, 2);
    EXPECT_EQ(last.back().Kind, 3);
    // 280 is the height of the lower storey's graphic band, so the two bands touch without a gap.
    EXPECT_EQ(last.back().Top, last[last.size() - 2].Top + 280);
    EXPECT_TRUE(InOrder(PdfText(file, pages), {GetLngText("Rem_VHM"), "Seite " + std::to_string(pages)}));
    // The number of points is the chart's ten rows, not the number of variants; the example is
    // only required to have one.
    for (TChart *chart : {Report->Lower.Rw2, Report->Upper.Rw2, Report->Lower.DnTw, Report->Upper.DnTw})
        EXPECT_EQ(chart->Series(0)->Count(), 10);
    const TNumericData_HTW &d0 = form_HTWVergleich->ReportVariants[0]->NumData;
    if (InRange(d0.Rw_OG)) {
        // The bar shows the same reduced value as the cell in the band, so chart and text have to
        // be changed together.
        EXPECT_DOUBLE_EQ(Report->Upper.Rw2->Series(0)->XValue(0), double(d0.Rw_OG - d0.VHM));
    }
}

TEST_F(HTWComparisonReport, TwelveVariantsPrintEveryBandAndChartTheFirstTen)
{
    TProjectNode *folder = FirstFolderOf(NT_FOLDER_HTW);
    ASSERT_NE(folder, nullptr);
    // Copies of the first wall, the last one with a long name.
    while (folder->Count() < 12) {
        // The copy command is given no node and works on the tree's selection, so the first wall
        // is selected again before each copy. The loop needs at least one wall in the folder to
        // start from.
        Window->SelectNode(folder->Item(0));
        Window->NodeCopyClick(nullptr);
    }
    const std::string name = "Überbreite Haustrennwand aus Kalksandstein mit Vorsatzschale, Fuge gefüllt, "
                             "Gebäudeabschluss Süd, Straße";
    auto *last = dynamic_cast<TData_HTW *>(folder->Item(11)->Element());
    ASSERT_NE(last, nullptr);
    // The name is set before the comparison window opens, so that the window and the report both
    // start out with it.
    ASSERT_TRUE(SetItemTextByKey(last->DataItems, "NAME", name));
    TComparisonFrame *w = CompareAll();
    ASSERT_NE(w, nullptr);
    // Has to hold before the tenth variant is read by index below.
    ASSERT_EQ(form_HTWVergleich->ReportVariants.size(), 12u);
    const std::string file = Print(w);
    ASSERT_FALSE(file.empty());
    EXPECT_TRUE(PdfStructureOk(file));
    int elementBands = 0;
    for (const TComparisonBodyPage &page : Report->BodyPages)
        for (const TComparisonBand &band : page) {
            elementBands += band.Kind == 0;
            // Remark bands count with their top alone: their recorded height is the design height
            // and not that of the printed lines, so it says nothing about where they end.
            EXPECT_LE(band.Top + (band.Kind == 1 ? 0 : band.Height), 1202) << "no band reaches the footer";
        }
    EXPECT_EQ(elementBands, 12);
    // The long name prints from its start on (cut to its box), the chart has none of it.
    EXPECT_TRUE(InOrder(PdfText(file, 2, PdfPages(file)), {"Überbreite Haustrennwand"}));
    EXPECT_EQ(Report->Lower.Rw2->Series(0)->Count(), 10);
    // Index 9 is the last row the chart has. The label is the name as ComparisonName gives it plus
    // one blank, which is part of the expected text.
    EXPECT_EQ(Report->Lower.Rw2->Series(0)->Point(9).Label,
              ComparisonName(form_HTWVergleich->ReportVariants[9]->GetName()) + " ");
}

// The legend below the charts names the colours of the rows they draw, whatever variants
// the chart page's bands show.
TEST_F(HTWComparisonReport, TheChartLegendListsTheColoursOfItsRows)
{
    // The spectrum is written into the variants after the window has compared them and before
    // printing, so the report has to read it at print time. A failed set-up returns both flags
    // false, which the first check below reports too.
    const TLegendShown legend = ChartLegendOfTwelve(
        [](TTreeElement *e, int spectrum) { static_cast<TData_HTW *>(e)->NumData.RESULT_RwC = spectrum; });
    EXPECT_TRUE(legend.C) << "the first row's bars are drawn with C";
    EXPECT_FALSE(legend.Ctr) << "the twelfth variant has no row";
}

// The lower storey exactly meets its requirement, 61.0 - 2 = 59.0 against 59, and the upper one
// exceeds it, 64.4 - 2 = 62.4 against 62. Both margins depend on VHM, so changing it alters nearly
// all the expected texts.
TNumericData_HTW Calculated()
{
    TNumericData_HTW d;
    d.RW1 = 58.0L;
    d.VHM = 2;
    d.Rw_EG = 61.0L;
    d.Rw_OG = 64.4L;
    d.DnTw_EG = 63.0L;
    d.DnTw_OG = 66.0L;
    d.CHK_DIN = true;
    d.ReqDIN_EG = 59;
    d.ReqDIN_OG = 62;
    return d;
}

TEST(HTWComparisonBandTexts, FollowTheStoreysTheStandardAndTheRequirements)
{
    LanguageIndex = 1;
    ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
    const std::string fulfilled = GetLngText("fulfiled"), missed = GetLngText("notfulfiled") + "!";
    // The cases change the lower storey or settings common to both, so the upper value stays "62.4
    // [dB]" throughout. LowerFulfilled is read only where LowerJudged is true.
    const struct {
        const char *Case;
        void (*Change)(TNumericData_HTW &);
        int CalcNorm;
        const char *Lower, *ErfLower, *ErfCaption, *Upper;
        bool LowerJudged, LowerFulfilled, UpperFulfilled, Bold;
    } cases[] = {
        {"plain, the lower storey at its requirement", [](TNumericData_HTW &) {}, 1, "59.0 [dB]", "59", "R'w",
         "62.4 [dB]", true, true, true, false},
        {"a tenth short", [](TNumericData_HTW &d) { d.Rw_EG = 60.9L; }, 1, "58.9 [dB]", "59", "R'w", "62.4 [dB]", true,
         false, true, false},
        {"no lower value", [](TNumericData_HTW &d) { d.Rw_EG = NotAvailable; }, 1, "", "", "R'w", "62.4 [dB]", false,
         false, true, false},
        {"no requirement asked", [](TNumericData_HTW &d) { d.CHK_DIN = false; }, 1, "59.0 [dB]", "", " ", "62.4 [dB]",
         false, false, false, false},
        {"SIA 181 with C",
         [](TNumericData_HTW &d) {
             // Under norm 2 the requirement cell shows Did_EG as it stands, 57.5, without taking
             // off VHM, and the text is bold. With CHK_DIN off neither storey is judged.
             d.CHK_DIN = false;
             d.RESULT_RwC = 1;
             d.Did_EG = 57.5L;
         },
         2, "59.0 [dB]", "57.5 [dB]", "Di,d", "62.4 [dB]", false, false, false, true},
    };
    for (const auto &c : cases) {
        TNumericData_HTW d = Calculated();
        c.Change(d);
        const THTWComparisonBand b = HTWComparisonBand(d, "Haustrennwand Müller", c.CalcNorm);
        EXPECT_EQ(b.Text.at("lb_Rw2_u"), c.Lower) << c.Case;
        EXPECT_EQ(b.Text.at("lb_erfRwDid_u"), c.ErfLower) << c.Case;
        // "R'w" in the table is shorthand for the full caption, which needs the loaded language
        // texts. ErfCaption is a plain character pointer, so it is compared through a std::string;
        // == on two pointers would compare addresses.
        const std::string caption =
            c.ErfCaption == std::string("R'w") ? GetLngText("Abb_Requirement") + " R'w" : c.ErfCaption;
        EXPECT_EQ(b.Text.at("QRLabel_erfRw_Did_u"), caption) << c.Case;
        EXPECT_EQ(b.Text.at("lb_Rw2_o"), c.Upper) << c.Case;
        EXPECT_EQ(b.Text.at("lb_Rw1"), "58.0 [dB]") << c.Case;
        EXPECT_EQ(b.RequirementBold, c.Bold) << c.Case;
        EXPECT_EQ(!b.EvaluationLower.empty(), c.LowerJudged) << c.Case;
        if (c.LowerJudged) {
            EXPECT_TRUE(b.EvaluationLower.ends_with(c.LowerFulfilled ? fulfilled : missed)) << c.Case;
        }
        // The upper storey is judged on its own: it keeps its evaluation in the case where the
        // lower value is missing.
        if (d.CHK_DIN)
            EXPECT_TRUE(b.EvaluationUpper.ends_with(c.UpperFulfilled ? fulfilled : missed)) << c.Case;
        else
            EXPECT_EQ(b.EvaluationUpper, "") << c.Case;
    }
    // No R'w,1: names and captions only; the storeys by the kind of the lower one.
    TNumericData_HTW d = Calculated();
    // R'w,1 decides for the whole band: the storey values are still set here, yet their cells
    // become empty, without a unit or dashes, and both evaluations are dropped.
    d.RW1 = NotAvailable;
    // With 1 the lower storey is named by HTW_EG and the upper by HTW_OG; left at its default the
    // lower one is named by HTW_KG, as the last check of this group shows.
    d.TYP_GROUND = 1;
    const THTWComparisonBand b = HTWComparisonBand(d, "W", 1);
    for (const char *value : {"lb_Rw1", "lb_Rw2_u", "lb_Rw2_o", "lb_DnTw_u", "lb_DnTw_o", "lb_VHM"})
        EXPECT_EQ(b.Text.at(value), "") << value;
    // The joined string is empty only if both parts are, so one comparison covers the two storeys.
    EXPECT_EQ(b.EvaluationLower + b.EvaluationUpper, "");
    EXPECT_EQ(b.Text.at("lb_unten"), GetLngText("HTW_EG") + " *)");
    EXPECT_EQ(b.Text.at("lb_oben"), GetLngText("HTW_OG") + " *)");
    EXPECT_EQ(HTWComparisonBand(Calculated(), "W", 1).Text.at("lb_unten"), GetLngText("HTW_KG") + " *)");
    // The punctuation follows the language: nothing before ":" and "!" in German, a space in French.
    for (int language : {1, 3}) {
        LanguageIndex = language;
        TNumericData_HTW missing = Calculated();
        // 60.9 - 2 = 58.9 misses the required 59, which brings in the closing "!" whose spacing is
        // tested.
        missing.Rw_EG = 60.9L;
        const std::string colon = language == 3 ? " : " : ": ";
        // The expected sentence takes its words from GetLngText as well, so what is fixed here is
        // the order of the parts and the blanks around ":" and "!", not the wording of the
        // language file.
        EXPECT_EQ(HTWComparisonBand(missing, "W", 1).EvaluationLower,
                  GetLngText("HTW_KG") + colon + GetLngText("Res_Evaluation_DIN") +
                      " (R'w >= " + GetLngText("Abb_Requirement") + "R'w)" + colon + GetLngText("notfulfiled") +
                      (language == 3 ? " !" : "!"));
    }
    // The loop leaves the global index at 3; it is put back for the tests that follow.
    LanguageIndex = 1;
}

} // namespace
