// The double-wall comparison window on the example project: its table against the
// calculation's numbers, the storey views' requirement marks, its clipboard copy.
#include "../Shared/ComparisonWindowTest.h"
#include "SrcFX/HTW/II_HTW_Data.h"
#include "SrcFX/HTW/UHTWVergleich.h"
#include "platform/TChart.h"
#include "platform/base/Numbers.h"

namespace {

class HTWComparisonWindow : public ComparisonWindowTest {
protected:
    // Opens the example project and its double-wall comparison. A failed ASSERT in SetUp keeps the
    // test body from running, so the tests can use W without checking it again.
    void SetUp() override
    {
        Open("Beispielprojekt.son");
        W = OpenFolder<Tform_HTWVergleich>(NT_FOLDER_HTW);
        ASSERT_NE(W, nullptr);
        W->btn_AllToDiagram->Click();
        // The tests below index variants 0 and 1 directly and rely on this count.
        ASSERT_EQ(W->ReportVariants.size(), 2u);
    }
    // Subtracts before formatting, so the expected text is rounded once, from the full difference.
    static std::string Less(long double v, long double margin) { return FormatFixed(v - margin, 7, 1); }
    Tform_HTWVergleich *W = nullptr;
};

TEST_F(HTWComparisonWindow, TheTableShowsTheStoreysLessTheMargin)
{
    EXPECT_EQ(W->grid_Vgl->ColCount.Get(), 8);
    for (int i = 0; i < 2; ++i) {
        const TNumericData_HTW &d = W->ReportVariants[std::size_t(i)]->NumData;
        // Guards the comparison below: without a valid RW1 the table would show dashes where
        // numbers are expected here.
        ASSERT_TRUE(d.RW1 > 0 && d.RW1 < 999);
        // The expected row is built from the project's calculated numbers, so it follows them if
        // the example changes.
        EXPECT_EQ(GridRows(W->grid_Vgl, 8)[std::size_t(i)],
                  (std::vector<std::string>{W->ReportVariants[std::size_t(i)]->GetName(), FormatFixed(d.RW1, 7, 1),
                                            Less(d.Rw_EG, d.VHM), Less(d.Rw_OG, d.VHM), Less(d.DnTw_EG, d.VHM),
                                            Less(d.DnTw_OG, d.VHM), FormatFixed(d.VHM, 7, 1),
                                            d.RESULT_RwC == 1   ? "C"
                                            : d.RESULT_RwC == 2 ? "Ctr"
                                                                : ""}));
    }
}

TEST_F(HTWComparisonWindow, StoreyViewsMarkTheRequirementOfEachBar)
{
    W->rb_ShowChart->Checked = true;
    W->rb_Rw2_o->Checked = true;
    const TChartSeries *bars = W->HorizBarSeries5;
    ASSERT_EQ(bars->Count(), 2);
    for (int b = 0; b < 2; ++b) {
        const TNumericData_HTW &d = W->ReportVariants[std::size_t(b)]->NumData;
        // The bar holds the unrounded difference, not the table's one-decimal text, hence the
        // narrow tolerance.
        EXPECT_NEAR(bars->XValue(b), double(d.Rw_OG - d.VHM), 1e-9);
        EXPECT_EQ(bars->Point(b).Label, W->ReportVariants[std::size_t(b)]->GetName());
    }
    EXPECT_EQ(W->chart_Vgl->Model.Title, std::vector<std::string>{W->rb_Rw2_o->Caption.Get()});
    // Counts the marks expected: a variant adds 1 if DIN is checked and its upper requirement lies
    // above 0 and below 888, otherwise 0. The label under the chart must show exactly when at
    // least one mark exists.
    int marks = 0;
    for (TData_HTW *d : W->ReportVariants)
        marks += d->NumData.CHK_DIN && d->NumData.ReqDIN_OG > 0 && d->NumData.ReqDIN_OG < 888;
    EXPECT_EQ(W->Series1->Count(), marks);
    EXPECT_EQ(W->lb_erfRw->Visible.Get(), marks > 0);
}

} // namespace
