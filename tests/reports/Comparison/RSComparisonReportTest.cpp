// The room-situation comparison report of the shipped example project, printed through
// the comparison window and read back with the PDF tools; the band texts of one variant
// for the cases that change them.
#include "ComparisonReportFixture.h"

#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "SrcFX/RaumSituation/URaumSitVergleich.h"
#include "calc/CalcConstants.h"
#include "platform/TChart.h"
#include "platform/base/Numbers.h"
#include "reports/Comparison/FReportRSVergleich_PDF.h"
#include "reports/RaumSituation/FReportRaumSituation_PDF.h"

namespace {

class RSComparisonReport : public ComparisonReportFixture<Tform_ReportRSVergleich_PDF> {
protected:
    void SetUp() override { Open("Raumsituationen.son", NT_FOLDER_ROOMSIT, 4); }
};

TEST_F(RSComparisonReport, PrintsEveryComparedVariantWithItsCalculatedValues)
{
    const std::string file = PrintAllCompared(4);
    ASSERT_FALSE(file.empty());
    EXPECT_TRUE(InOrder(PdfText(file, 1), {"Schalltechnische Untersuchung", "Variantenvergleich: Raumsituationen",
                                           CurrentProjectData->NAME}));
    const std::string body = PdfText(file, 2, PdfPages(file));
    std::vector<std::string> expected;
    int judged = 0;
    for (TData_Raum *v : form_RSVergleich->ReportVariants) {
        const TNumericData_Raum &d = v->NumData;
        expected.push_back(v->GetName());
        // A variant without a usable RwPrime shows none of its values, so only its name and the
        // impact heading are expected from it.
        const bool valid = InRange(d.RwPrime);
        // R'w is printed only from an area of 10 upwards; below that the band shows another
        // quantity. The margin is subtracted, so 55.4 with a margin of 2 would be searched for as
        // 53.4.
        if (valid && d.SPECIAL_RS < 0 && d.SE.AREA >= 10) {
            expected.push_back(F1(d.RwPrime - d.RESULT_VHM) + " [dB]");
            ++judged;
        }
        if (valid && d.SPECIAL_RS < 0 && InRange(d.DnTwReported))
            expected.push_back(F1(d.DnTwReported - d.RESULT_VHM) + " [dB]");
        if (valid && d.SPECIAL_RS < 0)
            expected.push_back(F1(d.RESULT_VHM) + " [dB]");
        // The heading is searched for between the two groups, so an equal number among the
        // airborne values cannot stand in for the impact value.
        expected.push_back("Trittschall");
        // For impact sound the margin is added, not subtracted: 47.0 with a margin of 3 gives
        // 50.0. SPECIAL_RS plays no part here.
        if (valid && InRange(d.LnwPrime))
            expected.push_back(F1(d.LnwPrime + d.RESULT_VHM_TS) + " [dB]");
    }
    EXPECT_TRUE(InOrder(body, expected));
    // Without judged variants the loop would expect little more than names and headings, and the
    // test would prove nothing about the values.
    EXPECT_GE(judged, 2) << "the example's room situations are calculated";
    EXPECT_NE(body.find(GetLngText("Rem_VHM")), std::string::npos);
    // The impact values hold their margin added: their own mark and its footnote.
    EXPECT_TRUE(InOrder(body, {"L'n,w **)", GetLngText("Rem_VHM_Impact")}));
    EXPECT_EQ(body.find("L'n,w *)"), std::string::npos);
    // The charts hold ten rows, the first variants' with their names.
    const TChartSeries *bars = Report->QRChart_Rw->Series(0);
    // Four variants fill rows 0 to 3, and the rest up to ten are padding. Row 4 is the first of
    // these and must have no label and the value 0.
    ASSERT_EQ(bars->Count(), 10);
    // A result of 0 from rfind with start 0 means that the label begins with the name; more text
    // may follow it.
    EXPECT_EQ(bars->Point(0).Label.rfind(form_RSVergleich->ReportVariants[0]->GetName(), 0), 0u);
    EXPECT_EQ(bars->Point(4).Label, "");
    EXPECT_EQ(bars->XValue(4), 0);
}

TEST_F(RSComparisonReport, OneVariantGivesTheCoverAndOneBodyPageAndCancelWritesNothing)
{
    TComparisonFrame *w = CompareAll();
    ASSERT_NE(w, nullptr);
    // Moving every variant out of the diagram list leaves nothing to print, so the print button is
    // hidden and the other button answers with a message.
    w->btn_AllToProject->Click();
    EXPECT_FALSE(w->btn_Print->Visible());
    {
        // The script has to exist before the click to record the message box, and it ends with
        // this block, before the real prints start.
        TMessageBoxScript boxes;
        w->btn_NoPrint->Click();
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().Text, GetLngText("MSGBOX_NoVariantSelected"));
    }
    EXPECT_TRUE(std::filesystem::is_empty(Out));
    // One variant goes back into the diagram list, which makes printing possible again.
    w->lbox_Project->Selected[0] = true;
    w->btn_ProjectToDia->Click();
    ASSERT_EQ(form_RSVergleich->ReportVariants.size(), 1u);
    const std::string file = Print(w);
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(PdfPages(file), 2);
    EXPECT_EQ(Report->BodyPageIndex, 1);
    // The folder must be empty before the cancelled runs, or the checks for a file left behind
    // would find this one.
    std::filesystem::remove(file);
    // The cancel is raised at progress steps 0, 1 and 2 in turn. Each time no file may remain, no
    // message may appear and the running flag must be cleared again.
    for (int at = 0; at <= 2; ++at) {
        // The step is captured by value, because the hook stays assigned after the loop variable
        // is gone.
        ReportProgressHook = [at](int i) {
            if (i == at)
                PDFReportAborted = true;
        };
        EXPECT_TRUE(Print(w).empty()) << at;
        EXPECT_EQ(Boxes, 0) << at;
        EXPECT_TRUE(std::filesystem::is_empty(Out)) << at;
        EXPECT_FALSE(PDFReportRunning);
    }
}

TEST_F(RSComparisonReport, TheProjectReportOpensTheClosedWindowHiddenAndAppendsTheComparison)
{
    const std::string file = PrintProjectWithTheWindowClosed(ReportFolderNodeRS);
    ASSERT_FALSE(file.empty());
    ASSERT_NE(form_RSVergleich, nullptr);
    EXPECT_FALSE(form_RSVergleich->Visible());
    ASSERT_EQ(form_RSVergleich->ReportVariants.size(), 4u) << "the compared marks stay after the window closed";
    ASSERT_GE(GetCompositeReport().size(), 3u);
    EXPECT_EQ(GetCompositeReport()[1].Title, GetLngText("_Compare_RS_Variants_"));
    // The title page names the comparison and the project; no address block.
    const std::string cover = PdfText(file, 2);
    EXPECT_TRUE(InOrder(cover, {"Variantenvergleich: Raumsituationen", CurrentProjectData->NAME}));
    EXPECT_EQ(cover.find("Schalltechnische Untersuchung"), std::string::npos);
    // Page 1 comes before the comparison and page 2 is its cover, so page 3 must begin with the
    // first variant's band.
    EXPECT_TRUE(InOrder(PdfText(file, 3), {form_RSVergleich->ReportVariants[0]->GetName(), "Luftschall"}));
    EXPECT_TRUE(PdfStructureOk(file));
}

// The legend below the charts names the colours of the rows they draw, whatever variants
// the chart page's bands show.
TEST_F(RSComparisonReport, TheChartLegendListsTheColoursOfItsRows)
{
    // The callback gives each variant its spectrum. The charts have ten rows, so a spectrum used
    // only by the twelfth variant must stay out of the legend.
    const TLegendShown legend = ChartLegendOfTwelve(
        [](TTreeElement *e, int spectrum) { static_cast<TData_Raum *>(e)->NumData.RESULT_RwC = spectrum; });
    EXPECT_TRUE(legend.C) << "the first row's bars are drawn with C";
    EXPECT_FALSE(legend.Ctr) << "the twelfth variant has no row";
}

// The project report prints each comparison in the order the planner gave its window,
// though the element pages before it open and close editors of the same folder, and
// after the window was closed.
TEST_F(RSComparisonReport, TheProjectReportPrintsTheVariantsInTheWindowsOrder)
{
    TComparisonFrame *w = CompareAll();
    ASSERT_NE(w, nullptr);
    const int n = w->lbox_Diagram->Items->Count();
    ASSERT_GE(n, 3);
    w->lbox_Diagram->Selected[n - 1] = true;
    // Each click moves the selected last entry up one place, so n - 1 clicks bring it to the top:
    // A, B, C becomes C, A, B.
    for (int i = 0; i < n - 1; ++i)
        w->ud_SelectClick(nullptr, btNext); // up
    // Names are copied as strings now, because the window is destroyed before the second pass.
    // Each is paired with the airborne heading that follows it in its band.
    std::vector<std::string> order;
    for (TTreeElement *e : w->ComparedVariants)
        order.insert(order.end(), {e->GetName(), "Luftschall"});
    // If the new order began like the tree, a report that ignored the window's order would pass as
    // well.
    ASSERT_NE(order[0], FirstFolderOf(NT_FOLDER_ROOMSIT)->Item(0)->Element()->GetName()) << "not in tree order";
    // The elements are ticked in the reverse of the window's order, so the order of the ticks
    // cannot be mistaken for the right one.
    const std::vector<TTreeElement *> ticked = {w->ComparedVariants[1], w->ComparedVariants[0]};
    Tform_RSReport_PDF elements(nullptr);
    RegisterElementReport(NT_FOLDER_ROOMSIT, &elements);
    for (const char *window : {"open", "closed"}) {
        if (std::string(window) == "closed") {
            w->Close();
            // Closing only schedules the deletion, and no event loop runs here, so the deferred
            // delete is delivered by hand. After this w points to a destroyed window and must not
            // be used.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EQ(form_RSVergleich, nullptr);
        }
        const std::string file = PrintProject(ReportFolderNodeRS, ticked);
        ASSERT_FALSE(file.empty()) << window;
        const std::vector<PageData_t> &pages = GetCompositeReport();
        // The comparison's cover is found by its title, since the element pages before it move it
        // away from a fixed index.
        const auto cover = std::find_if(pages.begin(), pages.end(), [](const PageData_t &p) {
            return p.Title == GetLngText("_Compare_RS_Variants_");
        });
        ASSERT_NE(cover, pages.end()) << window;
        // One is added because PDF pages count from 1, and one more to step past the cover. A
        // cover at index 1 would give 3, so a value above 3 proves that element pages precede it.
        const int first = int(cover - pages.begin()) + 2;
        ASSERT_GT(first, 3) << "the element pages come first";
        EXPECT_TRUE(InOrder(PdfText(file, first, PdfPages(file)), order)) << "window " << window;
    }
    // The registered report is a local object, so it is unregistered before it goes out of scope.
    RegisterElementReport(NT_FOLDER_ROOMSIT, nullptr);
}

// A variant that just meets both requirements: 55.4 - 2 = 53.4 against the required 53, and 47.0 +
// 3 = 50.0 against the permitted 50. The table's cases each change a little of it.
TNumericData_Raum Calculated()
{
    TNumericData_Raum d;
    d.SE.AREA = 12;
    d.RwPrime = 55.4L;
    d.Dnw = 57.0L;
    d.DnTwReported = 56.1L;
    d.Rdw = 60.2L;
    d.RESULT_VHM = 2;
    d.RESULT_VHM_TS = 3;
    d.LnwPrime = 47.0L;
    d.LnTwPrime = 45.0L;
    d.DINBuildingType = 1;
    d.RequiredRw = 53;
    d.PermissibleLnw = 50;
    d.ROOMSIT = 1;
    return d;
}

TEST(RSComparisonBandTexts, FollowTheAreaTheStandardAndTheRequirements)
{
    LanguageIndex = 1;
    ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
    // A tenth less gives 54.9 - 2 = 52.9 and fails. An area of 9.99 switches to Dn,w with 57.0 - 2
    // = 55.0, but not when CalcNorm is 2, where R'w stays and Did is set. A missing R'w blanks the
    // impact value too, although LnwPrime is still there, while SPECIAL_RS = 0 blanks only the
    // airborne values.
    const struct {
        const char *Case;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*Change)(TNumericData_Raum &);
        int CalcNorm;
        const char *RwCaption, *Rw, *ErfRw, *Lnw;
        bool Fulfilled, Impact, Did;
    } cases[] = {
        {"plain", [](TNumericData_Raum &) {}, 1, "R'w *)", "53.4 [dB]", "53 [dB]", "50.0 [dB]", true, true, false},
        {"one tenth short", [](TNumericData_Raum &d) { d.RwPrime = 54.9L; }, 1, "R'w *)", "52.9 [dB]", "53 [dB]",
         "50.0 [dB]", false, true, false},
        {"small area", [](TNumericData_Raum &d) { d.SE.AREA = 9.99L; }, 1, "Dn,w *)", "55.0 [dB]", "53 [dB]",
         "50.0 [dB]", true, true, false},
        {"small area under SIA 181",
         [](TNumericData_Raum &d) {
             d.SE.AREA = 9.99L;
             d.RESULT_RwC = 1;
             d.SiaDid = 51.5L;
         },
         2, "R'w + C *)", "53.4 [dB]", "53 [dB]", "50.0 [dB]", true, true, true},
        {"no R'w", [](TNumericData_Raum &d) { d.RwPrime = NotAvailable; }, 1, "R'w *)", "--- [dB]", "--- [dB]",
         "--- [dB]", false, false, false},
        {"special situation", [](TNumericData_Raum &d) { d.SPECIAL_RS = 0; }, 1, "R'w *)", "--- [dB]", "--- [dB]",
         "50.0 [dB]", false, true, false},
    };
    for (const auto &c : cases) {
        TNumericData_Raum d = Calculated();
        c.Change(d);
        const TRSComparisonBand b = RSComparisonBand(d, "Wand ß", c.CalcNorm);
        EXPECT_EQ(b.Text.at("QRLabel_Rw"), c.RwCaption) << c.Case;
        EXPECT_EQ(b.Text.at("lb_Rw"), c.Rw) << c.Case;
        EXPECT_EQ(b.Text.at("lb_erfRw"), c.ErfRw) << c.Case;
        EXPECT_EQ(b.Text.at("lb_Lnw"), c.Lnw) << c.Case;
        EXPECT_EQ(b.Text.at("lb_Name"), "Wand ß") << c.Case;
        EXPECT_EQ(b.Did, c.Did) << c.Case;
        // The std::string makes this a comparison of texts; two char pointers would be compared by
        // address.
        const bool judged = c.Rw != std::string("--- [dB]");
        EXPECT_EQ(b.EvaluationLS.empty(), !judged) << c.Case;
        if (judged) {
            // The plus binds tighter than the conditional, so the exclamation mark is expected
            // only after the text for a requirement that is not met.
            EXPECT_EQ(b.EvaluationLS.ends_with(c.Fulfilled ? GetLngText("fulfiled") : GetLngText("notfulfiled") + "!"),
                      true)
                << c.Case << ": " << b.EvaluationLS;
        }
        // Equality is fulfilled: L'n,w + 3 = 50.
        EXPECT_EQ(b.EvaluationTS.empty(), !c.Impact) << c.Case;
        if (c.Impact) {
            EXPECT_TRUE(b.EvaluationTS.ends_with(GetLngText("fulfiled"))) << c.Case;
        }
    }
}

} // namespace
