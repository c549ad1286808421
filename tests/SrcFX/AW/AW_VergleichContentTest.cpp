// The external-wall comparison's table and chart from given results.
#include "SrcFX/AW/AW_VergleichContent.h"

#include "../Shared/ComparisonTestSupport.h"
#include "calc/CalcConstants.h"

#include <deque>

namespace {

// Fixture that builds comparison input from fixed results, so a test changes just the field it is
// about and reads the rows, bars and axis that come back.
class AWComparisonFill : public ComparisonTest {
protected:
    // Adds a variant whose results are all present, with a requirement of 35 below the result of
    // 41.3 and a room type set. The returned reference is the stored record, so a test can still
    // edit it after the variant is registered.
    TNumericData_AW &Variant(const std::string &name)
    {
        TNumericData_AW &d = Data.emplace_back();
        d.RwResultNet = 41.3L;
        d.DnTw = 44.1L;
        d.DeD = 40.2L;
        d.RwOpaqueParts = 52.0L;
        d.RewElements = 38.0L;
        d.RwResultingAW = 45.3L;
        d.RDdw = 55.0L;
        d.RFlank = 58.4L;
        d.RESULT_VHM = 2.0L;
        d.KAL = 2.0L;
        d.RESULT_TROOM = 1;
        d.RwRequired = 35;
        Variants.push_back({name, &d});
        return d;
    }
    TComparisonContent Content(int norm, bool chart, TAWQuantity q = TAWQuantity::Rw)
    {
        return AWComparisonContent(Variants, {norm, chart, q});
    }
    // Variants keeps pointers into this container. A deque leaves references to its elements valid
    // when it grows at the end; a vector could move them and leave the earlier variants dangling.
    std::deque<TNumericData_AW> Data;
    std::vector<TAWComparisonVariant> Variants;
};

TEST_F(AWComparisonFill, RowsFollowTheStandardsColumns)
{
    Variant("Nord").RESULT_RwC = 2;
    EXPECT_EQ(Content(1, false).Rows[0], (std::vector<std::string>{"Nord", "41.3", "44.1", "52.0", "38.0", "45.3",
                                                                   "55.0", "58.4", "2.0", "2.0", "Ctr"}));
    // De,d comes in at index 3 and moves the later columns one place right: 52.0 stands at index 3
    // under norm 1 and at index 4 here.
    EXPECT_EQ(Content(2, false).Rows[0], (std::vector<std::string>{"Nord", "41.3", "44.1", "40.2", "52.0", "38.0",
                                                                   "45.3", "55.0", "58.4", "2.0", "2.0", "Ctr"}));
    // Edits the registered record in place; the next Content call builds its rows afresh from it.
    Data[0].RESULT_RwC = 1; // De,d is given for Ctr only
    EXPECT_EQ(Content(2, false).Rows[0][3], "---");
    EXPECT_EQ(AWComparisonHeader(2),
              (std::vector<std::string>{"Bezeichnung", "R'w [dB] *)", "DnT,w [dB]", "De,d [dB] *)", "R'w,Wand [dB]",
                                        "R'w,Elem. [dB]", "R'w,ges [dB]", "RDd,w,S [dB]", "R-Flank,w [dB]",
                                        GetLngText("rb_Kp") + " [dB]", "K-AL [dB]", "C,Ctr"}));
    EXPECT_EQ(AWComparisonHeader(1).size(), 11u);
    // Without De,d the margin column is at index 8 instead of 9, and its caption comes from
    // another text key.
    EXPECT_EQ(AWComparisonHeader(1)[8], GetLngText("rb_VHM") + " [dB]");
    // The indices that are words are the planner's.
    LanguageIndex = 3;
    const std::vector<std::string> french = AWComparisonHeader(1);
    EXPECT_EQ(std::vector<std::string>(french.begin() + 3, french.begin() + 6),
              (std::vector<std::string>{"R'w,paroi [dB]", "R'w,élém. [dB]", "R'w,tot [dB]"}));
}

// The facade's parts carry the names the editor gives them in each language.
TEST_F(AWComparisonFill, TheSymbolsFollowTheLanguage)
{
    LanguageIndex = 3;
    const std::vector<std::string> h = AWComparisonHeader(1);
    // The header strings in h are already built, so switching back leaves them French, while the
    // captions checked below are made under index 1.
    LanguageIndex = 1;
    EXPECT_EQ(h[0], "Désignation");
    EXPECT_EQ(h[3], "R'w,paroi [dB]");
    EXPECT_EQ(h[5], "R'w,tot [dB]");
    EXPECT_EQ(AWQuantityCaption(TAWQuantity::Rw), "R'w  *)");
    EXPECT_EQ(AWQuantityCaption(TAWQuantity::Rwges), "R'w,ges");
}

TEST_F(AWComparisonFill, WithoutAJudgedValueTheRowHasDashesAndNoBar)
{
    // Only the net result is missing. The wall value keeps its 52.0, yet even a chart of that
    // quantity gets no bar and no title.
    Variant("Offen").RwResultNet = NotAvailable;
    const TComparisonContent c = Content(1, true, TAWQuantity::RwWall);
    EXPECT_EQ(c.Rows[0],
              (std::vector<std::string>{"Offen", "---", "---", "---", "---", "---", "---", "---", "", "", ""}));
    EXPECT_TRUE(c.Bars.empty());
    EXPECT_TRUE(c.Title.empty());
}

TEST_F(AWComparisonFill, AxisFromThirtyToSeventyWidenedByTheValues)
{
    TNumericData_AW &d = Variant("A");
    d.RwOpaqueParts = 60;
    const TComparisonContent at60 = Content(1, true, TAWQuantity::RwWall);
    EXPECT_EQ(at60.AxisMinimum, 30);
    EXPECT_EQ(at60.AxisMaximum, 70);
    EXPECT_EQ(at60.Title, "R'w,Wand");
    // The upper limit is strict: 60 keeps the axis end at 70, 60.1 moves it to 100.
    d.RwOpaqueParts = 60.1L;
    EXPECT_EQ(Content(1, true, TAWQuantity::RwWall).AxisMaximum, 100);
    // An element value below 20 dB lets the axis start at 0; a facade without elements (0) does not.
    d.RewElements = 0;
    EXPECT_EQ(Content(1, true, TAWQuantity::RwElem).AxisMinimum, 30);
    EXPECT_TRUE(Content(1, true, TAWQuantity::RwElem).Bars.empty());
    d.RewElements = 18;
    EXPECT_EQ(Content(1, true, TAWQuantity::RwElem).AxisMinimum, 0);
}

TEST_F(AWComparisonFill, TheRequirementMarksOnlyAChosenRoomTypeBelowTheMarker)
{
    Variant("A");
    // Each of these two breaks one condition for a mark: B has no room type, C has the marker
    // value as its requirement. Both still get a bar.
    Variant("B").RESULT_TROOM = 0;
    Variant("C").RwRequired = RequirementAbove50;
    const TComparisonContent c = Content(1, true);
    ASSERT_EQ(c.Bars.size(), 3u);
    ASSERT_EQ(c.Requirements.size(), 1u);
    // Bar is the index of the marked bar, here that of A.
    EXPECT_EQ(c.Requirements[0].Bar, 0);
    EXPECT_EQ(c.RequirementLabel, "R'w (DIN 4109-1)");
    EXPECT_EQ(c.Title, "R'w *)");
    EXPECT_TRUE(Content(1, true, TAWQuantity::DnTw).Requirements.empty());
}

TEST_F(AWComparisonFill, DedUnderSiaForVariantsWithCtrOnly)
{
    // This variant also holds a De,d of 40.2, so it is the spectrum choice that keeps it out, and
    // the Ctr variant becomes bar 0.
    Variant("C").RESULT_RwC = 1;
    Variant("Ctr").RESULT_RwC = 2;
    const TComparisonContent c = Content(2, true, TAWQuantity::Ded);
    ASSERT_EQ(c.Bars.size(), 1u);
    EXPECT_EQ(c.Bars[0].Label, "Ctr");
    EXPECT_EQ(c.Bars[0].Colour, kSpectrumColourCtr);
    EXPECT_TRUE(c.LegendCtr);
    EXPECT_FALSE(c.LegendC);
    // Under norm 1 even the Ctr variant gets no De,d bar.
    EXPECT_TRUE(Content(1, true, TAWQuantity::Ded).Bars.empty());
}

// The footnote names De,d only where the table has it.
TEST_F(AWComparisonFill, TheFootnoteFollowsTheShownQuantityAndTheStandard)
{
    EXPECT_STREQ(AWComparisonFootnoteKey(TAWQuantity::Ded, 1), "lb_Txt_VHM");
    for (TAWQuantity q : {TAWQuantity::Rw, TAWQuantity::DnTw, TAWQuantity::RFlank})
        EXPECT_STREQ(AWComparisonFootnoteKey(q, 1), "lb_Txt_VHM_KAL");
    // Under SIA 181 the margin is Kp.
    EXPECT_STREQ(AWComparisonFootnoteKey(TAWQuantity::Ded, 2), "lb_Txt_Kp");
    EXPECT_STREQ(AWComparisonFootnoteKey(TAWQuantity::Rw, 2), "lb_Txt_Kp_KAL");
    // Checks the texts themselves, since the right key would not show that its wording mentions
    // De,d.
    EXPECT_NE(GetLngText("lb_Txt_Kp_KAL").find("De,d"), std::string::npos);
    EXPECT_EQ(GetLngText("lb_Txt_VHM_KAL").find("De,d"), std::string::npos);
}

} // namespace
