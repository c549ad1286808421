// The double-wall comparison's table and chart from given results.
#include "SrcFX/HTW/UHTWVergleichContent.h"

#include "../Shared/ComparisonTestSupport.h"
#include "calc/CalcConstants.h"

#include <deque>

namespace {

class HTWComparisonFill : public ComparisonTest {
protected:
    // Adds a variant with complete values and a margin of 2; the returned reference lets a test
    // spoil or change single fields before it calls Content.
    TNumericData_HTW &Variant(const std::string &name)
    {
        TNumericData_HTW &d = Data.emplace_back();
        d.RW1 = 62.0L;
        d.Rw_EG = 64.0L;
        d.Rw_OG = 67.0L;
        d.DnTw_EG = 66.0L;
        d.DnTw_OG = 69.0L;
        d.VHM = 2.0L;
        d.CHK_DIN = true;
        d.ReqDIN_EG = 59;
        d.ReqDIN_OG = 62;
        Variants.push_back({name, &d});
        return d;
    }
    TComparisonContent Content(int norm, bool chart, THTWQuantity q = THTWQuantity::Rw1)
    {
        return HTWComparisonContent(Variants, {norm, chart, q, "R'w unten *)"});
    }
    // A deque, because Variants keeps pointers to its elements: emplace_back leaves existing
    // elements where they are, while a growing vector would move them and leave the pointers
    // dangling.
    std::deque<TNumericData_HTW> Data;
    std::vector<THTWComparisonVariant> Variants;
};

TEST_F(HTWComparisonFill, RowsFollowTheStandardsColumns)
{
    TNumericData_HTW &d = Variant("Wand");
    d.RESULT_RwC = 1;
    d.Did_EG = 60.5L;
    d.Did_OG = NotAvailable;
    // RW1 stands unreduced at 62.0; the storey values lose the margin of 2: 64 to 62.0, 67 to
    // 65.0, 66 to 64.0 and 69 to 67.0. The margin and the rating close the row.
    EXPECT_EQ(Content(1, false).Rows[0],
              (std::vector<std::string>{"Wand", "62.0", "62.0", "65.0", "64.0", "67.0", "2.0", "C"}));
    // Norm 2 puts the two Di,d columns before the margin. Di,d is not reduced, so 60.5 stays 60.5,
    // and the missing one shows as dashes.
    EXPECT_EQ(Content(2, false).Rows[0],
              (std::vector<std::string>{"Wand", "62.0", "62.0", "65.0", "64.0", "67.0", "60.5", "---", "2.0", "C"}));
    EXPECT_EQ(HTWComparisonColumns(1), 8);
    EXPECT_EQ(HTWComparisonColumns(2), 10);
    const std::vector<std::string> header = HTWComparisonHeader(2);
    ASSERT_EQ(header.size(), 10u);
    EXPECT_EQ(header[0], GetLngText("Name"));
    EXPECT_EQ(header[2], GetLngText("HTW_rb_Rw2_u") + " [dB] *)");
    // The margin is Kp under SIA 181, u-prog under DIN.
    EXPECT_EQ(header[8], GetLngText("rb_Kp") + " [dB]");
    EXPECT_EQ(HTWComparisonHeader(1).size(), 8u);
    EXPECT_EQ(HTWComparisonHeader(1)[6], GetLngText("rb_VHM") + " [dB]");
}

TEST_F(HTWComparisonFill, AVariantWithoutLeafMassShowsOnlyItsName)
{
    // The storey values are still set here, yet a missing RW1 blanks them and the margin too. The
    // rating cell is empty instead of dashed, and the row keeps its eight cells.
    Variant("Leer").RW1 = NotAvailable;
    const TComparisonContent c = Content(1, true);
    EXPECT_EQ(c.Rows[0], (std::vector<std::string>{"Leer", "---", "---", "---", "---", "---", "---", ""}));
    EXPECT_TRUE(c.Bars.empty());
    EXPECT_TRUE(c.Title.empty());
}

TEST_F(HTWComparisonFill, TheAxisReachesHundredAboveEighty)
{
    TNumericData_HTW &d = Variant("A");
    // The limit itself still fits: 80 keeps the axis at 80, and 80.1 moves it to 100.
    d.RW1 = 80;
    EXPECT_EQ(Content(1, true).AxisMaximum, 80);
    d.RW1 = 80.1L;
    EXPECT_EQ(Content(1, true).AxisMaximum, 100);
    // Di,d draws without rescaling.
    CalcNorm = 2;
    // RW1 goes back to 62 and the rating to C, which Di,d needs in order to be drawn. Its 85 lies
    // above 80 but leaves the axis alone.
    d.RW1 = 62;
    d.RESULT_RwC = 1;
    d.Did_EG = 85;
    const TComparisonContent did = Content(2, true, THTWQuantity::DidLower);
    EXPECT_EQ(did.AxisMaximum, 80);
    EXPECT_EQ(did.Title, "Di,d");
    ASSERT_EQ(did.Bars.size(), 1u);
}

TEST_F(HTWComparisonFill, StoreyViewsMarkTheRequirementWhileDinIsChecked)
{
    Variant("A");
    Variant("B").CHK_DIN = false;
    const TComparisonContent lower = Content(1, true, THTWQuantity::Rw2Lower);
    ASSERT_EQ(lower.Bars.size(), 2u);
    EXPECT_DOUBLE_EQ(lower.Bars[0].Value, 62.0);
    EXPECT_EQ(lower.Title, "R'w unten *)");
    // B still gets its bar but no mark, so the single requirement refers to bar 0. It stands at
    // the full 59, while the bar is reduced from 64 to 62.
    ASSERT_EQ(lower.Requirements.size(), 1u);
    EXPECT_EQ(lower.Requirements[0].Bar, 0);
    EXPECT_DOUBLE_EQ(lower.Requirements[0].Value, 59);
    EXPECT_EQ(lower.RequirementLabel, "R'w (DIN 4109)");
    EXPECT_DOUBLE_EQ(Content(1, true, THTWQuantity::Rw2Upper).Requirements[0].Value, 62);
    // The requirement belongs to R'w, so a DnT,w view has no marks even with CHK_DIN set.
    EXPECT_TRUE(Content(1, true, THTWQuantity::DnTwUpper).Requirements.empty());
    Data[0].CHK_DIN = false;
    const TComparisonContent none = Content(1, true, THTWQuantity::Rw2Lower);
    EXPECT_TRUE(none.Requirements.empty());
    EXPECT_TRUE(none.RequirementLabel.empty());
}

TEST_F(HTWComparisonFill, ADnTwAtOrBelowTheMarginIsGrey)
{
    TNumericData_HTW &d = Variant("A");
    d.DnTw_OG = 1.5L; // -0.5 after the margin
    EXPECT_EQ(Content(1, true, THTWQuantity::DnTwUpper).Bars[0].Colour, kGreyBarColour);
    // The lower storey has 66 - 2 = 64 and keeps clNone, so the grey belongs to the bar's own
    // value and not to the variant.
    EXPECT_EQ(Content(1, true, THTWQuantity::DnTwLower).Bars[0].Colour, clNone);
}

TEST_F(HTWComparisonFill, DidOnlyUnderSiaForVariantsWithC)
{
    Variant("Ctr").RESULT_RwC = 2;
    Data[0].Did_EG = 60;
    const TComparisonContent c = Content(2, true, THTWQuantity::DidLower);
    // Di,d was set to 60, yet the rating Ctr turns it into dashes in column 6 and keeps the bar
    // out of the chart.
    EXPECT_EQ(c.Rows[0][6], "---");
    EXPECT_EQ(c.Rows[0][9], "Ctr");
    EXPECT_TRUE(c.Bars.empty());
    EXPECT_FALSE(c.LegendCtr);
}

TEST_F(HTWComparisonFill, ElevenVariantsTenBars)
{
    for (int i = 0; i < 11; ++i)
        Variant("V" + std::to_string(i));
    const TComparisonContent c = Content(1, true);
    // The table lists all eleven; the chart stops at ten and reports the omission in NotAllDrawn.
    EXPECT_EQ(c.Rows.size(), 11u);
    EXPECT_EQ(c.Bars.size(), 10u);
    EXPECT_TRUE(c.NotAllDrawn);
}

} // namespace
