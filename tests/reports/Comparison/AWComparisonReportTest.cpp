// The external-wall comparison report of the shipped example project, printed through
// the comparison window and read back with the PDF tools; the element band's texts for
// the cases that change them.
#include "ComparisonReportFixture.h"

#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/AW/AW_Vergleich.h"
#include "calc/CalcConstants.h"
#include "platform/TChart.h"
#include "platform/base/Numbers.h"
#include "reports/Comparison/FReportAWVergleich_PDF.h"

namespace {

class AWComparisonReport : public ComparisonReportFixture<Tform_ReportAWVergleich_PDF> {
protected:
    // Folder type and report kind have to belong together: the fixture looks up the folder by the
    // first and registers the report form under the second.
    void SetUp() override { Open("Aussenwaende.son", NT_FOLDER_AW, 6); }
};

TEST_F(AWComparisonReport, PrintsEveryComparedWallWithItsResults)
{
    // An empty name means the window or the print failed. The helper has reported that already but
    // does not end the test, so the assertion below stops it before the PDF tools get an empty
    // path.
    const std::string file = PrintAllCompared(2);
    ASSERT_FALSE(file.empty());
    const int pages = PdfPages(file);
    EXPECT_TRUE(InOrder(PdfText(file, 1), {"Schalltechnische Untersuchung", "Variantenvergleich: Außenbauteile"}));
    std::vector<std::string> expected;
    int judged = 0;
    for (TData_AW *v : form_AWVergleich->ReportVariants) {
        const TNumericData_AW &d = v->NumData;
        expected.push_back(FirstWord(v->GetName()));
        // A wall without a net result contributes its name alone. InRange takes values above 0 and
        // below NotAvailable, so both an unset zero and the marker count as no result.
        if (!InRange(d.RwResultNet))
            continue;
        // The texts are collected in the order the band prints them, since InOrder compares the
        // sequence: net value, the other results that exist, then the two corrections.
        expected.push_back(F1(d.RwResultNet) + " [dB]");
        for (long double x : {d.DnTw, d.RwOpaqueParts, d.RewElements, d.RwResultingAW})
            if (InRange(x))
                expected.push_back(F1(x) + " [dB]");
        // Both corrections are expected with any net result and without a range check, so a
        // correction of 0 has to print as "0.0 [dB]".
        expected.push_back(F1(d.RESULT_VHM) + " [dB]");
        expected.push_back(F1(d.KAL) + " [dB]");
        // A judgement needs a room type and a real requirement. Values from 888 up do not count as
        // one; the band table below has 888.8, which prints as "---".
        if (d.RESULT_TROOM > 0 && d.RwRequired > 0 && d.RwRequired < 888) {
            expected.push_back(GetLngText("Res_Evaluation_DIN"));
            ++judged;
        }
    }
    // Read from page 2 on, so that a text on the cover cannot stand in for one missing from the
    // bands.
    EXPECT_TRUE(InOrder(PdfText(file, 2, pages), expected));
    // Without this the test would also pass if no wall of the example reached the judgement
    // branch.
    EXPECT_GE(judged, 1) << "the example's walls are judged";
    // Under DIN the footnote names no De,d, which the pages do not show.
    EXPECT_TRUE(InOrder(PdfText(file, pages), {GetLngText("lb_Txt_VHM_KAL")}));
    EXPECT_EQ(PdfText(file, pages).find("De,d"), std::string::npos);
    const TChartSeries *bars = Report->QRChart_Rw->Series(0);
    ASSERT_EQ(bars->Count(), 10);
    // A first variant without a net result keeps its row and is drawn with length 0; it is not
    // left out, which would move the later rows up.
    EXPECT_DOUBLE_EQ(bars->XValue(0), InRange(form_AWVergleich->ReportVariants[0]->NumData.RwResultNet)
                                          ? double(form_AWVergleich->ReportVariants[0]->NumData.RwResultNet)
                                          : 0.0);
    EXPECT_EQ(Report->QRChart_Rw->Model.BottomAxis.Maximum, 70);
}

// The legend below the charts names the colours of the rows they draw, whatever variants
// the chart page's bands show.
TEST_F(AWComparisonReport, TheChartLegendListsTheColoursOfItsRows)
{
    // The helper passes 1 for the first variant, 2 for the twelfth and 0 for the rest. The lambda
    // captures nothing because the helper takes a plain function pointer.
    const TLegendShown legend = ChartLegendOfTwelve(
        [](TTreeElement *e, int spectrum) { static_cast<TData_AW *>(e)->NumData.RESULT_RwC = spectrum; });
    EXPECT_TRUE(legend.C) << "the first row's bars are drawn with C";
    EXPECT_FALSE(legend.Ctr) << "the twelfth variant has no row";
}

// A wall that just meets its requirement: the net value 42.0 equals RwRequired 42. The cases below
// change it from there, so altering one of these numbers shifts their expected texts as well.
TNumericData_AW Calculated()
{
    TNumericData_AW d;
    d.RwResultNet = 42.0L;
    d.DnTw = 44.1L;
    d.RwOpaqueParts = 51.2L;
    d.RewElements = 38.0L;
    d.RwResultingAW = 45.0L;
    d.RESULT_VHM = 2;
    d.KAL = 1;
    d.RESULT_TROOM = 1;
    d.RwRequired = 42;
    d.DeD = 40.5L;
    return d;
}

TEST(AWComparisonBandTexts, FollowTheRoomTypeTheStandardAndTheRequirement)
{
    // This test runs without the report fixture, so it has to choose the language and load the
    // texts itself before the first GetLngText.
    LanguageIndex = 1;
    ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
    const std::string requirement = GetLngText("Abb_Requirement") + " R'w";
    const struct {
        const char *Case;
        void (*Change)(TNumericData_AW &);
        int CalcNorm;
        std::string Caption, Cell;
        bool Shown, Bold;
        int Judged; // 0 none, 1 fulfilled, 2 not fulfilled
    } cases[] = {
        {"at the requirement", [](TNumericData_AW &) {}, 1, requirement, "42 [dB]", true, false, 1},
        {"a tenth short", [](TNumericData_AW &d) { d.RwResultNet = 41.9L; }, 1, requirement, "42 [dB]", true, false, 2},
        {"no room type", [](TNumericData_AW &d) { d.RESULT_TROOM = 0; }, 1, "", "--- [dB]", false, false, 0},
        {"above 50 dB", [](TNumericData_AW &d) { d.RwRequired = 888.8L; }, 1, requirement, "--- [dB]", true, false, 0},
        {"SIA 181 with Ctr, no room type",
         [](TNumericData_AW &d) {
             // Under norm 2 the requirement cell holds DeD, 40.5, in place of the required value.
             // It stays visible with no room type, where norm 1 hides it, and the chosen spectrum
             // adds the "*)" to the caption.
             d.RESULT_TROOM = 0;
             d.RESULT_RwC = 2;
         },
         2, "De,d *)", "40.5 [dB]", true, true, 0},
        {"no result", [](TNumericData_AW &d) { d.RwResultNet = NotAvailable; }, 1, requirement, "--- [dB]", true, false,
         0},
    };
    for (const auto &c : cases) {
        // A fresh wall for each case, so that no change carries over into the next one.
        TNumericData_AW d = Calculated();
        c.Change(d);
        const TAWComparisonBand b = AWComparisonBand(d, "Fassade Süd", c.CalcNorm);
        EXPECT_EQ(b.Text.at("QRLabel_erfRw_Ded"), c.Caption) << c.Case;
        EXPECT_EQ(b.Text.at("lb_erfRw_Ded"), c.Cell) << c.Case;
        EXPECT_EQ(b.RequirementShown, c.Shown) << c.Case;
        EXPECT_EQ(b.RequirementBold, c.Bold) << c.Case;
        EXPECT_EQ(b.Evaluation.empty(), c.Judged == 0) << c.Case;
        if (c.Judged) {
            // The closing word alone is compared here. Equal values count as fulfilled (42.0
            // against 42), a tenth less does not (41.9 against 42).
            EXPECT_TRUE(
                b.Evaluation.ends_with(c.Judged == 1 ? GetLngText("fulfiled") : GetLngText("notfulfiled") + "!"))
                << c.Case;
        }
    }
    TNumericData_AW d = Calculated();
    // The net value decides for the whole band: the other four results still hold numbers here,
    // yet their cells show dashes as well. The two corrections go blank and keep their unit.
    d.RwResultNet = NotAvailable;
    const TAWComparisonBand none = AWComparisonBand(d, "W", 1);
    for (const char *value : {"lb_Rw", "lb_DnTw", "lb_RwWall", "lb_RwElem", "lb_Rwges"})
        EXPECT_EQ(none.Text.at(value), "--- [dB]") << value;
    EXPECT_EQ(none.Text.at("lb_VHM"), " [dB]");
    EXPECT_EQ(none.Text.at("lb_KAL"), " [dB]");
    d = Calculated();
    // Spectrum 1 adds "+ C" to the symbols, but of the captions checked here the "*)" follows the
    // first one alone.
    d.RESULT_RwC = 1;
    const TAWComparisonBand c = AWComparisonBand(d, "W", 1);
    EXPECT_EQ(c.Text.at("QRLabel_Rw"), "R'w + C *)");
    EXPECT_EQ(c.Text.at("QRLabel_Rwges"), "R'w,ges + C");
    EXPECT_EQ(c.Text.at("QRLabel_RwWall"), "R'w,Wand + C");
    // Only the index changes and no language file is loaded again, so the symbols have to follow
    // LanguageIndex at the moment the band is built. The band c was built before and keeps its
    // texts.
    LanguageIndex = 3;
    EXPECT_EQ(AWComparisonBand(d, "W", 1).Text.at("QRLabel_RwElem"), "R'w,élém. + C");
    LanguageIndex = 1;
    EXPECT_EQ(c.Text.at("lb_Rw"), "42.0 [dB]");
    LanguageIndex = 3;
    EXPECT_EQ(AWComparisonBand(d, "W", 1).Text.at("QRLabel_Rwges"), "R'w,tot + C");
    // The index is global to the test program; left at 3 it would reach the tests that run
    // afterwards.
    LanguageIndex = 1;
}

} // namespace
