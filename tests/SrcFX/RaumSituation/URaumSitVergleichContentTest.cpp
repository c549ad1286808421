// The room-situation comparison's table and chart from given results.
#include "SrcFX/RaumSituation/URaumSitVergleichContent.h"

#include "../Shared/ComparisonTestSupport.h"
#include "calc/CalcConstants.h"

#include <deque>

namespace {

// Hands made-up results straight to RSComparisonContent and checks the rows, bars, marks and
// labels that come back, with no window or project behind them. A test calls Variant, alters the
// fields it is about and then calls Content. The variants are held by pointer, so a field changed
// after one Content call shows in the next.
class RSComparisonFill : public ComparisonTest {
protected:
    // A valid variant: R'w 54.0, Dn,w 56.3, DnT,w 55.0, Rd,w 58.0, flanks 60..63, margin 2.
    TNumericData_Raum &Variant(const std::string &name)
    {
        TNumericData_Raum &d = Data.emplace_back();
        d.SE.AREA = 12;
        d.RwPrime = 54.0L;
        d.Dnw = 56.3L;
        d.DnTwReported = 55.0L;
        d.Rdw = 58.0L;
        // Four different values, so that a row with two flank columns exchanged cannot pass.
        for (int f = 0; f < 4; ++f)
            d.Flank[std::size_t(f)].R_RES = 60.0L + f;
        d.RESULT_VHM = 2.0L;
        d.DINBuildingType = 1;
        d.RequiredRw = 53;
        d.RecommendedRw = 56;
        Variants.push_back({name, &d});
        return d;
    }
    TRSComparison Content(int norm, bool chart, TRSQuantity q = TRSQuantity::Rw)
    {
        return RSComparisonContent(Variants, {norm, chart, q});
    }
    // A deque because Variants and the tests keep the address of each element: appending to a
    // deque leaves references valid, while a growing vector would move its elements.
    std::deque<TNumericData_Raum> Data;
    std::vector<TRSComparisonVariant> Variants;
};

TEST_F(RSComparisonFill, RowsFollowTheStandardsColumnsWithTheMarginTakenOff)
{
    TNumericData_Raum &d = Variant("Wand");
    d.RESULT_RwC = 1;
    d.SiaDid = 51.4L;
    d.LnwPrime = 47.0L;
    d.RESULT_VHM_TS = 3.0L;
    // R'w is 54.0 - 2.0 = 52.0 and DnT,w 55.0 - 2.0 = 53.0, while Rd,w and the flanks stay as they
    // are. The impact value goes the other way, 47.0 + 3.0 = 50.0, because its margin is added.
    EXPECT_EQ(Content(1, false).Rows[0], (std::vector<std::string>{"Wand", "52.0", "---", "53.0", "58.0", "60.0",
                                                                   "61.0", "62.0", "63.0", "2.0", "50.0", "---", "C"}));
    const TRSComparison sia = Content(2, false);
    // Under SIA the third column holds DnT,w less the margin, 53.0, and the fourth holds Di,d as
    // given, 51.4, with nothing taken off.
    EXPECT_EQ(sia.Rows[0], (std::vector<std::string>{"Wand", "52.0", "53.0", "51.4", "58.0", "60.0", "61.0", "62.0",
                                                     "63.0", "2.0", "50.0", "---", "C"}));
    EXPECT_TRUE(sia.DidEnabled);
    EXPECT_FALSE(Content(1, false).DidEnabled);
    EXPECT_EQ(RSComparisonHeader(1).size(), std::size_t(kRSComparisonColumns));
    EXPECT_EQ(RSComparisonHeader(1)[0], GetLngText("Name"));
    EXPECT_EQ(RSComparisonHeader(2)[3], "Di,d [dB] *)");
    EXPECT_EQ(RSComparisonHeader(1)[9], GetLngText("rb_VHM") + " [dB]");
    EXPECT_EQ(RSComparisonHeader(2)[9], GetLngText("rb_Kp") + " [dB]");
    EXPECT_EQ(RSComparisonHeader(2)[10], "L'n,w [dB] **)");
    // A norm that is neither 1 nor 2, here 0, gives no columns at all.
    EXPECT_TRUE(RSComparisonHeader(0).empty());
}

TEST_F(RSComparisonFill, ASmallAreaIsJudgedByDnwUnderDinOnly)
{
    TNumericData_Raum &d = Variant("Klein");
    // Variant sets 12; with 8 the DIN table leaves R'w out and shows Dn,w instead, 56.3 - 2.0 =
    // 54.3.
    d.SE.AREA = 8;
    const TRSComparison din = Content(1, true);
    EXPECT_EQ(din.Rows[0][1], "---");
    EXPECT_EQ(din.Rows[0][2], "54.3");
    EXPECT_EQ(din.AreaNote, GetLngText("Warning_SEarea2"));
    EXPECT_TRUE(din.AreaNoteVisible);
    ASSERT_EQ(din.Bars.size(), 1u);
    EXPECT_DOUBLE_EQ(din.Bars[0].Value, 54.3);
    EXPECT_EQ(din.Bars[0].Mark, "Dn,w = 54.3 dB *)");
    EXPECT_EQ(din.RequirementLabel, GetLngText("Abb_Requirement") + " R'w / Dn,w (DIN 4109-1)");
    EXPECT_EQ(din.RecommendationLabel,
              GetLngText("Abb_Recommendation") + " R'w / Dn,w (" + GetLngText("Rec_Sonitus_Short") + ")");

    // The same element under SIA: the area plays no part, so R'w is back at 52.0 and no note is
    // given.
    const TRSComparison sia = Content(2, true);
    EXPECT_EQ(sia.Rows[0][1], "52.0");
    EXPECT_TRUE(sia.AreaNote.empty());
    EXPECT_EQ(sia.Bars[0].Mark, "R'w = 52.0 dB *)");
}

TEST_F(RSComparisonFill, TenBarsAtMostAndNoneForASpecialSituationOrAMissingValue)
{
    for (int i = 0; i < 12; ++i)
        Variant("V" + std::to_string(i));
    // Zero already makes a situation special; the window test treats every value from 0 upwards
    // that way.
    Data[1].SPECIAL_RS = 0;
    Data[2].RwPrime = NotAvailable;
    Data[3].Flank[0].R_RES = NotAvailable;
    const TRSComparison rw = Content(1, true);
    EXPECT_EQ(rw.Rows.size(), 12u);
    // V0 to V9 take the ten places and V1 and V2 drop out of them; V10 and V11 do not move up to
    // fill the gaps.
    EXPECT_EQ(rw.Bars.size(), 8u); // ten places, less the special and the uncalculated
    EXPECT_TRUE(rw.NotAllDrawn);
    EXPECT_EQ(rw.Rows[1][1], "---");
    // A missing R'w blanks the whole row although the other results are set: values become dashes,
    // margin and spectrum term become empty text.
    EXPECT_EQ(rw.Rows[2], (std::vector<std::string>{"V2", "---", "---", "---", "---", "---", "---", "---", "---", "",
                                                    "---", "---", ""}));
    // The bars close up, and each mark stands on its own bar.
    EXPECT_EQ(rw.Bars[1].Label, "V3");
    ASSERT_EQ(rw.Requirements.size(), 8u);
    // Bar is the position among the drawn bars, not among the variants: V3 is the fourth variant
    // but the second bar, hence 1.
    EXPECT_EQ(rw.Requirements[1].Bar, 1);
    const TRSComparison flank = Content(1, true, TRSQuantity::Rf1);
    EXPECT_EQ(flank.Rows[3][5], "---");
    // V3 loses its bar as well, since its first flank is missing: 10 - 3 = 7.
    EXPECT_EQ(flank.Bars.size(), 7u);
    EXPECT_EQ(flank.Title, "Rf1,w");
    EXPECT_EQ(flank.AxisMaximum, 80);
    EXPECT_TRUE(flank.Requirements.empty());
    EXPECT_FALSE(flank.AreaNoteVisible);
    // A special situation hides a bar even among fewer than ten.
    Variants.resize(3);
    EXPECT_TRUE(Content(1, true).NotAllDrawn);
    // The note belongs to the chart; the table lists all three variants, so nothing is left out
    // there.
    EXPECT_FALSE(Content(1, false).NotAllDrawn);
}

TEST_F(RSComparisonFill, TheAxisReachesHundredAboveSeventyFive)
{
    TNumericData_Raum &d = Variant("Hoch");
    d.RwPrime = 77.0L; // 75.0 after the margin
    EXPECT_EQ(Content(1, true).AxisMaximum, 80);
    // 77.1 - 2.0 = 75.1 lies just above the limit, whereas exactly 75.0 still keeps the axis at
    // 80.
    d.RwPrime = 77.1L;
    EXPECT_EQ(Content(1, true).AxisMaximum, 100);
    // R'w alone would give 52.0 and an axis of 80, so the 100 expected below can come only from
    // Dn,w.
    d.RwPrime = 54;
    d.SE.AREA = 8;
    d.Dnw = 80; // 78 after the margin: the small area draws Dn,w
    EXPECT_EQ(Content(1, true).AxisMaximum, 100);
}

TEST_F(RSComparisonFill, MarksOnlyWhereAnEvaluationGivesThem)
{
    TNumericData_Raum &a = Variant("A");
    TNumericData_Raum &b = Variant("B");
    // The first variant has no evaluation; the second has one, but its requirement and
    // recommendation hold markers instead of numbers. Both keep their bars, and with no mark left
    // the labels go too.
    a.DINBuildingType = 0;
    b.RequiredRw = RequirementAbove50;
    b.RecommendedRw = NotAvailable;
    const TRSComparison c = Content(1, true);
    EXPECT_EQ(c.Bars.size(), 2u);
    EXPECT_TRUE(c.Requirements.empty());
    EXPECT_TRUE(c.Recommendations.empty());
    EXPECT_TRUE(c.RequirementLabel.empty());
    EXPECT_TRUE(c.RecommendationLabel.empty());
}

TEST_F(RSComparisonFill, SpectrumTermsColourBarsMarksAndLegend)
{
    // 2 selects Ctr where 1 selects C, and the bar and its requirement mark must take the same
    // colour.
    Variant("Ctr").RESULT_RwC = 2;
    const TRSComparison c = Content(1, true);
    EXPECT_EQ(c.Rows[0][12], "Ctr");
    EXPECT_EQ(c.Bars[0].Colour, kSpectrumColourCtr);
    EXPECT_EQ(c.Requirements[0].Colour, kSpectrumColourCtr);
    EXPECT_TRUE(c.LegendCtr);
    EXPECT_FALSE(c.LegendC);
    // Di,d under SIA only for variants calculated with C: none here.
    const TRSComparison did = Content(2, true, TRSQuantity::Did);
    EXPECT_FALSE(did.DidEnabled);
    EXPECT_TRUE(did.Bars.empty());
    EXPECT_EQ(did.Rows[0][3], "---");
}

} // namespace
