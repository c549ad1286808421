/*
 * Checks how a comparison report is divided into pages: where each band lands, how long remarks
 * continue on the next page, and how the report joins a project report. A fake form supplies bands
 * of fixed height and one list of remark lines per variant, and the layout leaves its result in
 * the form's BodyPages. The first test calls the layout directly and compares that result; the
 * others register the form as kind 5 and go through the report engine. The forms are local to the
 * tests, so each registration has to be taken back before its form is destroyed.
 */
#include "reports/Comparison/ComparisonLayout.h"

#include "../Support/ReportTestKit.h"
#include "platform/TMemo.h"
#include "reports/Engine/ControlRenderer.h"

namespace {

// A double-wall-like comparison form: element band 65, remark band 76, chart band 297,
// header 35 and footer 55 in a 1257-pixel print area.
class TFakeComparison : public TComparisonReport, public TForm {
public:
    // The heights set here are the basis of the page numbers expected below. Bands run from the
    // header's lower edge at 35 to the footer's top at 1202, which leaves 1167 pixels a page.
    TFakeComparison() : TForm(nullptr)
    {
        CoverPage = Create<TPanel>("Cover", this, 0, 0, 952, 1347);
        TPanel *coverArea = Create<TPanel>("CoverArea", CoverPage, 68, 45, 839, 1257);
        TPanel *coverBand = Create<TPanel>("CoverBand", coverArea, 0, 0, 839, 200);
        CoverLabel = Label(coverBand, "lb_Cover", 10);
        CoverNr = Label(coverBand, "lb_PageNr", 100);
        // The cover's text exists only once this handler has run, so finding it in the PDF shows
        // that the engine calls the handler before drawing the page.
        CoverPage->OnDblClick = [this](TObject *) { CoverLabel->Caption = "Vergleich der Varianten"; };
        BodyPage = Create<TPanel>("Body", this, 0, 0, 952, 1347);
        Area = Create<TPanel>("PrintArea_P2", BodyPage, 68, 45, 839, 1257);
        Area->Tag = int(kTagComparisonHTW);
        HeaderBand = Create<TPanel>("Header_P2", Area, 0, 0, 839, 35);
        Label(HeaderBand, "lb_Header", 5)->Caption = "Kopfzeile";
        Lsd = Create<TPanel>("qrb_Element_LSD", Area, 0, 35, 839, 65);
        LsdLabel = Label(Lsd, "lb_Variant", 10);
        Anm = Create<TPanel>("qrb_Element_Anm", Area, 0, 100, 839, 76);
        Memo = Create<TMemo>("QR_Memo_Rem", Anm, 10, 0, 800, 76);
        Memo->Font->Name = "Arial";
        Memo->Font->Size = 10;
        // With wrapping off, one remark entry takes one printed line, which lets the tests count
        // lines by counting entries.
        Memo->WordWrap = false;
        Chart = Create<TPanel>("qrb_Grafic_1", Area, 0, 176, 839, 297);
        Label(Chart, "lb_Chart", 10)->Caption = "Diagramm";
        FooterBand = Create<TPanel>("Footer_P2", Area, 0, 1202, 839, 55);
        PageNr = Label(FooterBand, "lb_PageNr_LastPage", 14);
        BodyPage->OnDblClick = [](TObject *) {};
    }
    TLabel *Label(TPanel *band, const std::string &name, int top)
    {
        auto *l = Create<TLabel>(name, band, 10, top, 600, 20);
        l->Font->Name = "Arial";
        l->Font->Size = 10;
        l->Font->Color = clBlack;
        return l;
    }
    std::string CoverTitle() override { return "Vergleich"; }
    TReportPageRef Cover() override { return {CoverPage, CoverNr}; }
    TReportPageRef Body() override { return {BodyPage, PageNr}; }
    TPanel *BodyPrintArea() override { return Area; }
    TPanel *Header() override { return HeaderBand; }
    TPanel *Footer() override { return FooterBand; }
    // The number of remark lists is the number of variants. A variant without remarks still needs
    // an empty list, and an empty Remarks means that nothing is compared.
    int VariantCount() override { return int(Remarks.size()); }
    // The numbers 0, 1 and 2 given with the value, remark and chart bands come back as the first
    // field of the bands recorded in BodyPages.
    std::vector<TKindBand> ValueBands() override { return {{0, Lsd}}; }
    TKindBand RemarkBand() override { return {1, Anm}; }
    TMemo *RemarkMemo() override { return Memo; }
    std::vector<TKindBand> ChartBands() override { return {{2, Chart}}; }
    // Variants are counted from 0 in the layout and from 1 in the printed text.
    void Print_P2_Element(int v) override { LsdLabel->Caption = "Variante " + std::to_string(v + 1); }
    std::vector<std::string> Print_P2_Remarks(int v) override { return Remarks[size_t(v)]; }

    std::vector<std::vector<std::string>> Remarks; // per variant
    TPanel *CoverPage, *BodyPage, *Area, *HeaderBand, *Lsd, *Anm, *Chart, *FooterBand;
    TLabel *CoverLabel, *CoverNr, *LsdLabel, *PageNr;
    TMemo *Memo;
};

std::vector<std::string> Numbered(int n)
{
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i)
        out.push_back("Zeile " + std::to_string(i));
    return out;
}

TEST(ComparisonLayout, BandsAndRemarkLinesAreSpreadOverBodyPages)
{
    // The second argument is a count, not the last line: lines(66, 35) gives "Zeile 66" to "Zeile
    // 100".
    const auto lines = [](int from, int n) {
        std::vector<std::string> out;
        for (int i = from; i < from + n; ++i)
            out.push_back("Zeile " + std::to_string(i));
        return out;
    };
    // Seventeen bands of 65 fill the first page: the last one ends at 35 + 17 * 65 = 1140, and an
    // eighteenth would end at 1205, past the footer's top at 1202. It moves to the next page with
    // the chart below it. Empty remark lists leave no remark band.
    std::vector<TComparisonBodyPage> eighteen(2);
    for (int v = 0; v < 17; ++v)
        eighteen[0].push_back({0, 35 + 65 * v, 65, v, {}});
    eighteen[1] = {{0, 35, 65, 17, {}}, {2, 100, 297, 17, {}}};
    const struct {
        std::vector<int> remarkLines; // per variant
        std::vector<TComparisonBodyPage> pages;
    } cases[] = {
        {{}, {}},
        {{3}, {{{0, 35, 65, 0, {}}, {1, 100, 76, 0, lines(1, 3)}, {2, 150, 297, 0, {}}}}},
        // 65 lines fit below the first band; the rest goes to the next page, 69 a page.
        {{100},
         {{{0, 35, 65, 0, {}}, {1, 100, 76, 0, lines(1, 65)}}, {{1, 35, 76, 0, lines(66, 35)}, {2, 626, 297, 0, {}}}}},
        {std::vector<int>(18, 0), eighteen},
    };
    // The recorded height of a remark band stays at its design value of 76, while the next band
    // follows the lines themselves. With about 16.9 pixels a line, three lines from 100 put the
    // chart at 150, and 35 lines from 35 put it at 626.
    for (const auto &c : cases) {
        // The row number comes from the element's address, so c has to be a reference into the
        // table; a copy would give a meaningless number.
        const int row = int(&c - cases);
        TFakeComparison form;
        for (int n : c.remarkLines)
            form.Remarks.push_back(Numbered(n));
        TPDFReportContainer pages;
        LayoutComparisonPages(pages, form);
        EXPECT_EQ(form.BodyPages, c.pages) << row;
        // The cover is there in any case, even for the first row, which has no variants and no
        // body pages.
        ASSERT_EQ(pages.size(), 1 + c.pages.size()) << row;
        EXPECT_EQ(pages[0].Title, "Vergleich") << row;
        // The body pages share one panel, so what sets them apart is the recorded band list and
        // not the panel itself.
        for (size_t i = 1; i < pages.size(); ++i)
            EXPECT_EQ(pages[i].Panel, form.BodyPage) << row;
    }
}

TEST_F(ReportKit, AComparisonReportPrintsEachVariantWithItsRemarksAndTheChartLast)
{
    TFakeComparison form;
    form.Remarks = {Numbered(2), Numbered(70), {"Schluss ä"}};
    RegisterComparisonReport(5, &form);
    ReportKind = 5;
    const std::string file = Run();
    // Taken back before the first assertion, because a failing one leaves the test at once and the
    // engine would keep a pointer to a destroyed form.
    RegisterComparisonReport(5, nullptr);
    ASSERT_FALSE(file.empty());
    EXPECT_TRUE(PdfStructureOk(file));
    EXPECT_EQ(PdfPages(file), 1 + int(form.BodyPages.size()));
    ASSERT_EQ(form.BodyPages.size(), 2u);
    // After the run the index stands at the last of the two body pages, counted from 1.
    EXPECT_EQ(form.BodyPageIndex, 2);
    EXPECT_TRUE(InOrder(PdfText(file, 1), {"Vergleich der Varianten", "Seite 1"}));
    // 59 lines fit below the second variant's band (1003 px left, 1167 / 69 px a line).
    EXPECT_TRUE(InOrder(PdfText(file, 2), {"Kopfzeile", "Variante 1", "Zeile 1", "Zeile 2", "Variante 2", "Zeile 1",
                                           "Zeile 59", "Seite 2"}));
    // Together with the check for "Zeile 59" on the last page this shows that the break neither
    // repeats a line nor prints it on both sides.
    EXPECT_EQ(PdfText(file, 2).find("Zeile 60"), std::string::npos);
    const std::string last = PdfText(file, 3);
    EXPECT_TRUE(InOrder(last, {"Kopfzeile", "Zeile 60", "Zeile 70", "Variante 3", "Schluss ä", "Diagramm", "Seite 3"}));
    EXPECT_EQ(last.find("Zeile 59"), std::string::npos);
}

TEST_F(ReportKit, AProjectReportAppendsTheComparisonsOrNotesThatNoneIsCompared)
{
    AddElement("A");
    Options(false, false, true);
    Dialog->chk_PrintVariants->Checked = true;
    {
        // The block ends the first message script before the second one starts, so the later count
        // of 0 covers the second part alone.
        TMessageBoxScript boxes;
        const std::string file = Run();
        ASSERT_FALSE(file.empty());
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().Text, GetLngTextLines("PrjForm_RemVariants1"));
        EXPECT_EQ(PdfPages(file), 2);
    }
    TFakeComparison form;
    form.Remarks = {Numbered(1)};
    RegisterComparisonReport(5, &form);
    TMessageBoxScript boxes;
    // The first run has filled the shared page list; it is emptied so that the names compared
    // below come from this build only.
    GetCompositeReport().clear();
    ReportEngineForm()->BuildPageList();
    RegisterComparisonReport(5, nullptr);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(PageNames(), (std::vector<std::string>{"qr_Project_Page1", "P3[A]", "Cover[Vergleich]", "Body"}));
}

} // namespace
