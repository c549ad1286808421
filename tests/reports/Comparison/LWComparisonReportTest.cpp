// The lift-shaft-wall comparison report of the shipped example project, printed through
// the comparison window and in the whole-project report, read back with the PDF tools;
// the band's texts and marks for the cases that change them.
#include "ComparisonReportFixture.h"

#include "SrcFX/LW/LW_Data.h"
#include "SrcFX/LW/LW_FormVergleich.h"
#include "platform/base/Numbers.h"
#include "reports/Comparison/FReportLWVergleich_PDF.h"

namespace {

// As the editor and the comparison window show them.
std::string Mass(long double v) { return FormatFixed(v, 7, 1); }

// Expected() reads the variants live from the comparison window, so the tests call it only after a
// print has opened that window and filled ReportVariants.
class LWComparisonReport : public ComparisonReportFixture<Tform_Report_LWVergleich_PDF> {
protected:
    void SetUp() override { Open("Beispielprojekt.son", NT_FOLDER_LW, kReportKindLWComparison); }
    // The names and masses the body pages show, in order.
    static std::vector<std::string> Expected()
    {
        std::vector<std::string> expected;
        // The list is walked in the window's order, so the strings come out in the order the bands
        // must be printed. A variant whose COMP_TYPE is not 0 adds nothing, because it gets no
        // band.
        for (TData_LW *v : form_LWVergleich->ReportVariants) {
            const TNumericData_LW &d = v->NumData;
            if (d.COMP_TYPE != 0)
                continue;
            // Only the first word of the name is searched for, so the check does not depend on how
            // the rest of a long name is laid out.
            expected.push_back(FirstWord(v->GetName()));
            expected.push_back(Mass(d.ReqSW1));
            expected.push_back(Mass(d.mSW1));
            // Walls without protected rooms show no TRW masses, so expecting them here would fail
            // the search.
            if (!d.CHK_noProtection) {
                expected.push_back(Mass(d.ReqTRW));
                expected.push_back(Mass(d.mTRW));
            }
        }
        return expected;
    }
};

TEST_F(LWComparisonReport, PrintsEveryComparedWallWithItsRequiredAndExistingMasses)
{
    const std::string file = PrintAllCompared(1);
    ASSERT_FALSE(file.empty());
    const int pages = PdfPages(file);
    EXPECT_TRUE(InOrder(PdfText(file, 1), {"Schalltechnische Untersuchung", GetLngText("Rep_LW_Title_VDI_2566"),
                                           GetLngText("Rep_LW_Compare_FormTitle1")}));
    const std::vector<std::string> expected = Expected();
    // An empty list would let the order check below pass without comparing anything. Three strings
    // are the least one wall gives: its name and the two SW1 masses.
    ASSERT_GE(expected.size(), 3u) << "the example compares a lift-shaft wall";
    const std::string body = PdfText(file, 2, pages);
    EXPECT_TRUE(InOrder(body, expected));
    EXPECT_TRUE(InOrder(body, {GetLngText("Rep_LW_Rem1"), GetLngText("Rep_LW_Rem2")}));
    int bands = 0;
    // The text search would not notice a band too many, so the bands with Kind 0 are counted over
    // all body pages and compared with the variants of COMP_TYPE 0.
    for (const TComparisonBodyPage &page : Report->BodyPages)
        for (const TComparisonBand &band : page)
            bands += band.Kind == 0;
    int ofKind = 0;
    for (TData_LW *v : form_LWVergleich->ReportVariants)
        ofKind += v->NumData.COMP_TYPE == 0;
    EXPECT_EQ(bands, ofKind) << "a variant of another component type gets no band";
}

TEST_F(LWComparisonReport, TheProjectReportOpensTheClosedWindowHiddenAndAppendsTheComparison)
{
    const std::string file = PrintProjectWithTheWindowClosed(ReportFolderNodeLW);
    ASSERT_FALSE(file.empty());
    ASSERT_NE(form_LWVergleich, nullptr);
    EXPECT_FALSE(form_LWVergleich->Visible());
    ASSERT_GE(GetCompositeReport().size(), 3u);
    // The composite list counts from 0 and the PDF pages from 1, so entry 1 here is the page read
    // as page 2 below.
    EXPECT_EQ(GetCompositeReport()[1].Title, GetLngText("_Compare_LW_Variants_"));
    const std::string cover = PdfText(file, 2);
    EXPECT_TRUE(InOrder(cover, {GetLngText("Rep_LW_Compare_FormTitle2"), CurrentProjectData->NAME}));
    // This heading belongs to the cover of the separately printed comparison and must be absent
    // when the comparison is part of the project report.
    EXPECT_EQ(cover.find("Schalltechnische Untersuchung"), std::string::npos);
    EXPECT_TRUE(InOrder(PdfText(file, 3, PdfPages(file)), Expected()));
    EXPECT_TRUE(PdfStructureOk(file));
}

TEST(LWComparisonBandTexts, ShowTheWallsOfTheSituationAndMarkTheWallsThatFallShort)
{
    LanguageIndex = 1;
    ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
    TNumericData_LW base;
    base.COMP_TYPE = 0;
    // SW1 is exactly equal, TRW is 0.1 short and SW2 is 50 short, so each wall tests a different
    // side of the warning rule.
    base.ReqSW1 = 400, base.mSW1 = 400;
    base.ReqTRW = 350, base.mTRW = 349.9L;
    base.ReqSW2 = 200, base.mSW2 = 150;
    // In situation 0 the SW2 wall is 50 short, yet it is neither shown nor marked. Situation 2
    // shows and marks it, and the missing protected rooms switch off TRW and SW2 together, even in
    // situation 2.
    const struct {
        const char *Case;
        int Situation;
        bool NoProtection;
        bool TRW, SW2, WarnTRW, WarnSW2;
    } cases[] = {
        {"situation 0", 0, false, true, false, true, false},
        {"situation 2", 2, false, true, true, true, true},
        {"no protected rooms", 2, true, false, false, false, false},
    };
    for (const auto &c : cases) {
        TNumericData_LW d = base;
        d.Lift_Situation = c.Situation;
        d.CHK_noProtection = c.NoProtection;
        const TLWComparisonBand b = LWComparisonBand(d, "Schacht Süd");
        EXPECT_EQ(b.Text.at("lb_mErf_SW1"), "400.0") << c.Case;
        EXPECT_EQ(b.Text.at("lb_mGes_SW1"), "400.0") << c.Case;
        EXPECT_FALSE(b.WarningSW1) << c.Case << ": equal masses are no shortfall";
        // A wall that is not shown keeps its key with an empty text; at() would throw if the key
        // were missing.
        EXPECT_EQ(b.Text.at("lb_mGes_TRW"), c.TRW ? "349.9" : "") << c.Case;
        EXPECT_EQ(b.WarningTRW, c.WarnTRW) << c.Case;
        EXPECT_EQ(b.Text.at("lb_Header_SW2"), c.SW2 ? GetLngText("LW_SW2_Title") + " *)" : "") << c.Case;
        EXPECT_EQ(b.WarningSW2, c.WarnSW2) << c.Case;
        EXPECT_EQ(b.DoubleLeaf, c.SW2) << c.Case;
        EXPECT_EQ(b.Text.at("lb_Rem"), c.NoProtection ? " " + GetLngText("LW_noProtectionRooms") : "") << c.Case;
    }
}

} // namespace
