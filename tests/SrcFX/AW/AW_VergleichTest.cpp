// The external-wall comparison window on the example project: its table against the
// calculation's numbers, the chart of each quantity and the footnote that follows it.
#include "../Shared/ComparisonWindowTest.h"
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/AW/AW_Vergleich.h"
#include "platform/TChart.h"
#include "platform/base/Numbers.h"

namespace {

// Checks that the comparison window shows the numbers its variants carry in NumData. The fixture
// opens the example project and its external-wall folder, then sends the variants to the chart
// through btn_AllToDiagram, so both tests begin with three entries in ReportVariants. One test
// compares the grid row by row, the other selects one radio button after another and compares bars
// and footnote. W changes during the second test, which closes the window and opens it again.
class AWComparisonWindow : public ComparisonWindowTest {
protected:
    void SetUp() override
    {
        Open("Aussenwaende.son");
        W = OpenFolder<Tform_AWVergleich>(NT_FOLDER_AW);
        ASSERT_NE(W, nullptr);
        W->btn_AllToDiagram->Click();
        ASSERT_EQ(W->ReportVariants.size(), 3u);
    }
    // The bounds are exclusive: 0, 999 and negative values all become dashes. RESULT_VHM and KAL
    // bypass this helper, so a zero or negative value is still expected as a number there.
    static std::string One(long double v) { return v > 0 && v < 999 ? FormatFixed(v, 7, 1) : "---"; }
    Tform_AWVergleich *W = nullptr;
};

TEST_F(AWComparisonWindow, TheTableShowsTheFacadeValues)
{
    for (int i = 0; i < 3; ++i) {
        const TNumericData_AW &d = W->ReportVariants[std::size_t(i)]->NumData;
        // Without a real result the expected cell would be dashes, and the comparison could pass
        // on an uncalculated variant.
        ASSERT_TRUE(d.RwResultNet > 0 && d.RwResultNet < 999) << i;
        EXPECT_EQ(
            GridRows(W->grid_Vgl, 11)[std::size_t(i)],
            (std::vector<std::string>{W->ReportVariants[std::size_t(i)]->GetName(), One(d.RwResultNet), One(d.DnTw),
                                      One(d.RwOpaqueParts), One(d.RewElements), One(d.RwResultingAW), One(d.RDdw),
                                      One(d.RFlank), FormatFixed(d.RESULT_VHM, 7, 1), FormatFixed(d.KAL, 7, 1),
                                      d.RESULT_RwC == 1   ? "C"
                                      : d.RESULT_RwC == 2 ? "Ctr"
                                                          : ""}));
    }
}

TEST_F(AWComparisonWindow, EveryQuantityDrawsItsPresentValuesAndTheFootnoteFollowsIt)
{
    CalcNorm = 2;
    W->btnCancel->Click();
    // Carries out pending deferred deletions at once, since no event loop runs here. The old W
    // must not be used between this and the reopening.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    W = OpenFolder<Tform_AWVergleich>(NT_FOLDER_AW);
    ASSERT_NE(W, nullptr);
    W->rb_ShowChart->Checked = true;
    struct {
        TRadioButton *Button;
        long double TNumericData_AW::*Value;
    } quantities[] = {{W->rb_Rw, &TNumericData_AW::RwResultNet},
                      {W->rb_DnTw, &TNumericData_AW::DnTw},
                      {W->rb_Ded, &TNumericData_AW::DeD},
                      {W->rb_RwWall, &TNumericData_AW::RwOpaqueParts},
                      {W->rb_RwElem, &TNumericData_AW::RewElements},
                      {W->rb_Rwges, &TNumericData_AW::RwResultingAW},
                      {W->rb_RDd, &TNumericData_AW::RDdw},
                      {W->rb_RFlank, &TNumericData_AW::RFlank}};
    for (const auto &q : quantities) {
        q.Button->Checked = true;
        std::vector<double> expected;
        for (TData_AW *v : W->ReportVariants) {
            const long double value = v->NumData.*q.Value;
            const bool ded = q.Button == W->rb_Ded;
            // A variant out of range gets no bar, so bar b belongs to the b-th remaining variant.
            // DeD also needs RESULT_RwC 2, which the table labels Ctr.
            if (value > 0 && value < 999 && (!ded || v->NumData.RESULT_RwC == 2))
                expected.push_back(double(value));
        }
        ASSERT_EQ(W->HorizBarSeries5->Count(), int(expected.size())) << q.Button->Name.Get();
        for (std::size_t b = 0; b < expected.size(); ++b)
            EXPECT_DOUBLE_EQ(W->HorizBarSeries5->XValue(int(b)), expected[b]);
        // Series1 may hold points only under rb_Rw, where an empty series passes too.
        EXPECT_EQ(W->Series1->Count() > 0, q.Button == W->rb_Rw && W->Series1->Count() > 0);
        EXPECT_EQ(W->lb_VHM->Caption.Get(), GetLngText(q.Button == W->rb_Ded ? "lb_Txt_Kp" : "lb_Txt_Kp_KAL"));
    }
    // Switching the view while De,d is shown keeps its footnote.
    W->rb_Ded->Checked = true;
    W->rb_ShowGrid->Checked = true;
    EXPECT_EQ(W->lb_VHM->Caption.Get(), GetLngText("lb_Txt_Kp"));
    EXPECT_EQ(W->grid_Vgl->ColCount.Get(), 12);
}

} // namespace
