// The frame every result routine shares: summary, language warning and tags, the
// C/Ctr tag, the guard, chart marks and verdicts. The language table is the
// identity (a key's text is the key), so lines read as their keys.
#include "SrcMain/ResultPanelModel.h"
#include "ResultTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Counts of remarks by kind, and the summary text, error mark, colours and flag byte that must
// follow from them.
struct SummaryCase {
    int Infos, Warnings, Errors;
    const char *Text;
    bool ErrorMark;
    TColor ErrorColor, FontColor;
    std::uint8_t Flag;
};

// Only kinds with a count above zero appear in the text, and with no counts the text is empty.
// Errors outrank warnings: with 2 warnings and 3 errors the mark is red, and only errors colour
// the font and set the flag.
TEST(ResultPanelFrame, SummaryNamesEachCountAndMarksWarningsBlueAndErrorsRed)
{
    const SummaryCase cases[] = {
        {0, 0, 0, "", false, clNone, kSummaryColor, 0},
        {2, 0, 1, "Remarks 2 Rem_Information 1 Rem_Error RemOut", true, clRed, clRed, 1},
        {1, 0, 0, "Remarks 1 Rem_Information RemOut", false, clNone, kSummaryColor, 0},
        {0, 3, 0, "Remarks 3 Rem_Warning RemOut", true, clBlue, kSummaryColor, 0},
        {1, 2, 3, "Remarks 1 Rem_Information 2 Rem_Warning 3 Rem_Error RemOut", true, clRed, clRed, 1},
    };
    for (const SummaryCase &c : cases) {
        SCOPED_TRACE(c.Text);
        const TPanelContext ctx = IdentityContext();
        TRemarkLines lines;
        TRemarkWriter w(ctx, lines);
        for (int i = 0; i < c.Infos; ++i)
            w.Plain(RemarkInfo, "i");
        for (int i = 0; i < c.Warnings; ++i)
            w.Plain(RemarkWarning, "w");
        for (int i = 0; i < c.Errors; ++i)
            w.Plain(RemarkError, "e");
        // Plain lines and headings are written as well but must not be counted; the expected texts
        // have no place for them.
        w.Plain(RemarkPlain, "p");
        w.Plain(RemarkHeading, "h");
        TResultPanelModel panel;
        // Starts from a hidden summary, so the visibility checked below must come from
        // WriteSummary, even when there is nothing to report.
        HideSummary(panel);
        std::uint8_t flag = 0;
        WriteSummary(panel, w, &flag);
        EXPECT_TRUE(panel.Remark.Visible);
        EXPECT_EQ(panel.Remark.Caption, c.Text);
        EXPECT_EQ(panel.Remark.FontColor, c.FontColor);
        EXPECT_EQ(panel.Error.Visible, c.ErrorMark);
        EXPECT_EQ(panel.Error.Color, c.ErrorColor);
        EXPECT_EQ(flag, c.Flag);
    }
}

// Standard 1 goes with languages 0 and 1, standard 2 with 2 and 3; any other pairing in the table
// warns. The tag of the standard in force turns red then, while the other one stays unlit in
// either case.
TEST(ResultPanelFrame, LanguageWarningComesFirstAndTurnsTheTagsRed)
{
    struct Case {
        int Norm, Language;
        bool Warning;
        const char *Flag;
        TColor DinColor, SiaColor; // the tag not in force is unlit
    };
    constexpr TColor off = kTagUnlitColor;
    const Case cases[] = {
        {1, 0, false, "DE", kTagColor, off}, {1, 1, false, "DE", kTagColor, off}, {1, 2, true, "CH", clRed, off},
        {1, 3, true, "FR", clRed, off},      {2, 0, true, "DE", off, clRed},      {2, 1, true, "DE", off, clRed},
        {2, 2, false, "CH", off, kTagColor}, {2, 3, false, "FR", off, kTagColor},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "norm " << c.Norm << " language " << c.Language);
        const TPanelContext ctx = IdentityContext(c.Norm, c.Language);
        TResultPanelModel panel;
        SetLanguageAndStandardTags(panel, ctx);
        // A line from an earlier run, which opening the list has to remove.
        TRemarkLines lines{{RemarkError, "left over"}};
        TRemarkWriter w(ctx, lines);
        OpenRemarkList(panel, w, "Wall");
        TRemarkLines expected = {{RemarkPlain, ""}, {RemarkHeading, "Wall:"}, {RemarkPlain, ""}};
        // The warning goes in front of the blank line and the heading, so the list has four lines
        // instead of three.
        if (c.Warning)
            expected.insert(expected.begin(), {RemarkWarning, "Warning_CalcLanguage"});
        EXPECT_EQ(lines, expected);
        // The writer's own count must include the warning, because the summary is built from these
        // counts.
        EXPECT_EQ(w.Warnings, c.Warning ? 1 : 0);
        EXPECT_EQ(panel.Flag.Caption, c.Flag);
        EXPECT_EQ(panel.Flag.Color, c.Warning ? clRed : kTagColor);
        EXPECT_TRUE(panel.DIN.Visible && panel.SIA.Visible);
        EXPECT_EQ(panel.DIN.Color, c.DinColor);
        EXPECT_EQ(panel.SIA.Color, c.SiaColor);
    }
}

// Language 4 has no tag, so the caption set beforehand survives. For ratings, 1 gives C, 0 hides
// the tag, and the other values tried, even -1, give Ctr.
TEST(ResultPanelFrame, UnknownLanguageAndRatingLeaveTheirTagsAsTheyWere)
{
    TResultPanelModel panel;
    panel.Flag.Caption = "CH";
    SetLanguageAndStandardTags(panel, IdentityContext(1, 4));
    EXPECT_EQ(panel.Flag.Caption, "CH");

    struct Case {
        int Rating;
        bool Visible;
        const char *Caption, *Hint;
    };
    const Case cases[] = {{1, true, "C", "Hint_Calc_C"},
                          {2, true, "Ctr", "Hint_Calc_Ctr"},
                          {3, true, "Ctr", "Hint_Calc_Ctr"},
                          {-1, true, "Ctr", "Hint_Calc_Ctr"},
                          {0, false, "", "Hint_Calc_Ctr"}};
    // All cases use the same panel, so order matters: rating 0 comes last and empties the caption
    // but keeps the hint left by the case before it.
    for (const Case &c : cases) {
        SetCCtrTag(panel, c.Rating);
        EXPECT_EQ(panel.CCtr.Visible, c.Visible) << c.Rating;
        EXPECT_EQ(panel.CCtr.Caption, c.Caption) << c.Rating;
        EXPECT_EQ(panel.CCtr.Hint, c.Hint) << c.Rating;
    }
}

// Zero, infinities, NaN and numbers too small for a normal double all become 0; ordinary values,
// negative ones included, pass unchanged.
TEST(ResultPanelFrame, GuardKeepsOnlyNormalNumbers)
{
    // Where long double has a wider exponent range than double, this value is normal as a long
    // double, so the guard has to judge it by the range of double.
    const long double tiny = static_cast<long double>(std::numeric_limits<double>::denorm_min());
    const struct {
        long double In, Out;
    } cases[] = {{52.5L, 52.5L},
                 {-3.0L, -3.0L},
                 {0.0L, 0},
                 {tiny, 0},
                 {std::numeric_limits<long double>::infinity(), 0},
                 {-std::numeric_limits<long double>::infinity(), 0},
                 {std::numeric_limits<long double>::quiet_NaN(), 0}};
    for (const auto &c : cases) {
        // The guard changes its argument in place, so it works on a copy of the constant input.
        long double v = c.In;
        GuardResult(v);
        EXPECT_EQ(v, c.Out) << static_cast<double>(c.In);
    }
}

// The requirement mark is two red points at the required value, the recommendation
// two blue ones; a value from 888 on draws no mark, above 888 also no verdict.
TEST(ResultPanelFrame, MarksAndVerdictsAtTheNoValueBoundary)
{
    // The required value also serves as the recommended one, so both marks and both verdicts are
    // tested at the same boundary.
    struct Case {
        long double Required;
        bool Mark;
        TPanelPicture Picture;
        bool Label;
    };
    // The shown value is 55 throughout. 50 and 55 are met, equality included; 887.9 is missed but
    // still marked; exactly 888 loses the mark but keeps its verdict; 888.8 loses both.
    const Case cases[] = {
        {887.9L, true, TPanelPicture::NoOK, true},   {888.0L, false, TPanelPicture::NoOK, true},
        {888.8L, false, TPanelPicture::Leer, false}, {999.9L, false, TPanelPicture::Leer, false},
        {50.0L, true, TPanelPicture::OK, true},      {55.0L, true, TPanelPicture::OK, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<double>(c.Required));
        TPanelChart chart;
        ShowChart(chart, 40, 80);
        SetBar(chart, 55);
        // The last argument asks for the recommendation mark as well; SetVerdicts ends with a flag
        // of the same kind.
        SetMarks(chart, c.Required, c.Required, true);
        SetVerdicts(chart, 55, c.Required, c.Required, false, true);
        ASSERT_EQ(chart.Bar().Count(), 1);
        EXPECT_EQ(chart.Bar().XValue(0), 55);
        // The bar's point has the colour of its series, unlike the marks, whose points have fixed
        // colours.
        EXPECT_EQ(chart.Bar().PointColor(0), chart.Bar().SeriesColor);
        for (TChartSeries *s : {&chart.Requirement(), &chart.Recommendation()}) {
            ASSERT_EQ(s->Count(), c.Mark ? 2 : 0);
            if (c.Mark) {
                EXPECT_EQ(s->XValue(0), static_cast<double>(c.Required));
                EXPECT_EQ(s->XValue(1), static_cast<double>(c.Required));
                // Both points share one x and run from y 0 to 1, which makes the mark a vertical
                // line.
                EXPECT_EQ(s->YValue(0), 0);
                EXPECT_EQ(s->YValue(1), 1);
            }
        }
        if (c.Mark) {
            EXPECT_EQ(chart.Requirement().PointColor(0), clRed);
            EXPECT_EQ(chart.Recommendation().PointColor(1), clBlue);
        }
        EXPECT_EQ(chart.DinPicture, c.Picture);
        EXPECT_EQ(chart.DinLabelVisible, c.Label);
        // The recommendation has its own picture for a miss; met and empty use the same pictures
        // as the requirement.
        EXPECT_EQ(chart.MakerPicture, c.Picture == TPanelPicture::NoOK ? TPanelPicture::MakerNoOK : c.Picture);
        EXPECT_EQ(chart.MakerLabelVisible, c.Label);
        EXPECT_TRUE(chart.ChartVisible);
        EXPECT_EQ(chart.Chart.BottomAxis.Minimum, 40);
        EXPECT_EQ(chart.Chart.BottomAxis.Maximum, 80);
    }
}

// Impact sound is better the lower it is, airborne insulation the higher. So 53 against 52.9 fails
// for impact but passes for airborne, 40 against 53 is the reverse, and equality passes for both.
TEST(ResultPanelFrame, ImpactLevelsMeetARequirementAtOrAboveThem)
{
    const struct {
        long double Shown, Required;
        TPanelPicture Impact, Airborne;
    } cases[] = {{53, 53, TPanelPicture::OK, TPanelPicture::OK},
                 {53, 52.9L, TPanelPicture::NoOK, TPanelPicture::OK},
                 {40, 53, TPanelPicture::OK, TPanelPicture::NoOK}};
    for (const auto &c : cases) {
        TPanelChart impact, airborne;
        // The fifth argument selects the impact direction, the last one whether a recommendation
        // is judged; with that off, the 0 passed for it has no effect.
        SetVerdicts(impact, c.Shown, c.Required, 0, true, false);
        SetVerdicts(airborne, c.Shown, c.Required, 0, false, false);
        EXPECT_EQ(impact.DinPicture, c.Impact);
        EXPECT_EQ(airborne.DinPicture, c.Airborne);
        EXPECT_EQ(impact.MakerPicture, TPanelPicture::Leer); // no recommendation asked for
        EXPECT_FALSE(impact.MakerLabelVisible);
    }
}

TEST(ResultPanelFrame, ResetHidesBothChartsAndEmptiesVerdictsAndValues)
{
    TResultPanelModel panel;
    // Every field is first set to something other than its reset value, since a fresh model might
    // already look reset and prove nothing.
    for (TPanelChart &c : panel.Charts) {
        c.PanelVisible = c.ChartVisible = c.DinLabelVisible = c.MakerLabelVisible = true;
        c.DinPicture = TPanelPicture::OK;
        c.MakerPicture = TPanelPicture::MakerNoOK;
        c.Results = "R'w = 53.0 dB";
    }
    ResetPanel(panel, "Room 7");
    // Reset hides the charts, yet the caption line and the remark line have to be visible
    // afterwards.
    EXPECT_TRUE(panel.Case.Visible);
    EXPECT_TRUE(panel.Remark.Visible);
    EXPECT_EQ(panel.Case.Caption, "Room 7");
    for (const TPanelChart &c : panel.Charts) {
        EXPECT_FALSE(c.PanelVisible || c.ChartVisible || c.DinLabelVisible || c.MakerLabelVisible);
        EXPECT_EQ(c.DinPicture, TPanelPicture::Leer);
        EXPECT_EQ(c.MakerPicture, TPanelPicture::Leer);
        EXPECT_EQ(c.Results, "");
    }
}

// Rounds to the nearest tenth and keeps a trailing zero: 52.96 becomes 53.0, 52 becomes 52.0 and
// -2.04 becomes -2.0.
TEST(ResultPanelFrame, NumbersHaveOneDecimalAndThePoint)
{
    EXPECT_EQ(PanelNumber(52.96L), "53.0");
    EXPECT_EQ(PanelNumber(52), "52.0");
    EXPECT_EQ(PanelNumber(-2.04L), "-2.0");
}

} // namespace
