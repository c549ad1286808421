// The double wall's panel and remark list, on hand-set numeric records with the
// identity language (a key's text is the key).
#include "SrcBA/ReportGlobals.h"
#include "SrcMain/ResultKinds.h"
#include "ResultTestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A calculated wall with basement, both storeys valid, nothing typed.
TNumericData_HTW ValidWall()
{
    // The numbers are picked so that the display can be traced by hand: the margin VHM of 2 comes
    // off each rating, so Rw 64.0 and 61.2 show as 62.0 and 59.2, and DnTw 63.0 and 60.2 as 61.0
    // and 58.2. Changing one of them changes the expected texts, bars and verdicts in the tests
    // below.
    TNumericData_HTW d;
    d.MTR1 = d.MTR2 = 230;
    d.V1 = d.V2 = 45;
    d.S1 = d.S2 = 18;
    d.VHM = 2;
    d.Rw_EG = 64.0L;
    d.Rw_OG = 61.2L;
    d.DnTw_EG = 63.0L;
    d.DnTw_OG = 60.2L;
    // The lower storey must meet its requirement and the upper one miss it, while 67 is out of
    // reach for both, so both verdicts occur in one record.
    d.ReqDIN_EG = 59;
    d.ReqDIN_OG = 62;
    d.RecMaker_EG = d.RecMaker_OG = 67;
    return d;
}

using Shown = TShown<TNumericData_HTW>;

// Runs the display on a fresh panel and returns what it wrote together with the error flag. Norm 2
// selects SIA 181 and language 3 is French; the defaults are DIN and language 1.
Shown Show(const TNumericData_HTW &d, int norm = 1, int language = 1)
{
    return ShowWith([](const TNumericData_HTW &r, const TResultTarget &to) { ShowResultsHTW("Wall A", r, to); },
                    ResultErrorsHTW, d, norm, language);
}

TEST(ResultsHTW, NewElementShowsNoChartAndCountsTheMissingInputs)
{
    TNumericData_HTW d; // as new: no layers, no volumes
    // 999.9 is one of the markers for a storey without a rating. With both storeys marked, the
    // charts stay hidden and no result block follows the checks.
    d.Rw_EG = d.Rw_OG = 999.9L;
    const Shown s = Show(d);
    // The whole list is compared, so an extra line would fail too. Masses of 0 are errors, while
    // volumes and areas of 0 are only warnings.
    const TRemarkLines expected = {
        {RemarkPlain, ""},
        {RemarkHeading, "Wall A:"},
        {RemarkPlain, ""},
        {RemarkError, "   HTW_mTr1"},
        {RemarkError, "   HTW_mTr2"},
        {RemarkWarning, "   HTW_Vu"},
        {RemarkWarning, "   HTW_Vo"},
        {RemarkWarning, "   HTW_Su"},
        {RemarkWarning, "   HTW_So"},
    };
    EXPECT_EQ(s.Lines, expected);
    for (const TPanelChart &c : s.Panel.Charts) {
        EXPECT_FALSE(c.PanelVisible);
        EXPECT_FALSE(c.ChartVisible);
        EXPECT_EQ(c.Bar().Count(), 0);
        EXPECT_EQ(c.Head, "");
    }
    // The caption counts by severity, warnings before errors, and leaves out a severity without
    // lines: here V and S give 4 warnings and the two masses 2 errors.
    EXPECT_EQ(s.Panel.Remark.Caption, "Remarks 4 Rem_Warning 2 Rem_Error RemOut");
    EXPECT_EQ(s.Panel.Error.Color, clRed);
    EXPECT_TRUE(s.Panel.Error.Visible);
    EXPECT_EQ(s.Errors, 1);
}

TEST(ResultsHTW, EachCheckGivesItsLineInTableOrder)
{
    // Set is a plain function pointer, which works because the lambdas in the table capture
    // nothing.
    struct Case {
        void (*Set)(TNumericData_HTW &);
        TRemarkLine Line;
    };
    // The rows must stand in the order in which the display writes its lines, because the expected
    // list for the combined record is built from them row by row.
    const Case cases[] = {
        {[](TNumericData_HTW &d) { d.MTR1 = 0; }, {RemarkError, "   HTW_mTr1"}},
        {[](TNumericData_HTW &d) { d.MTR2 = -1; }, {RemarkError, "   HTW_mTr2"}},
        {[](TNumericData_HTW &d) { d.V1 = 0; }, {RemarkWarning, "   HTW_Vu"}},
        {[](TNumericData_HTW &d) { d.V2 = 0; }, {RemarkWarning, "   HTW_Vo"}},
        {[](TNumericData_HTW &d) { d.S1 = 0; }, {RemarkWarning, "   HTW_Su"}},
        {[](TNumericData_HTW &d) { d.S2 = 0; }, {RemarkWarning, "   HTW_So"}},
        {[](TNumericData_HTW &d) { d.ValidMasonryH1 = false; }, {RemarkInfo, "   HTW_Maker_Product_L1"}},
        {[](TNumericData_HTW &d) { d.ValidMasonryH2 = false; }, {RemarkInfo, "   HTW_Maker_Product_L2"}},
        {[](TNumericData_HTW &d) { d.CHK_MTR1 = true; }, {RemarkInfo, "   HTW_b_mTr1"}},
        {[](TNumericData_HTW &d) { d.CHK_MTR2 = true; }, {RemarkInfo, "   HTW_b_mTr2"}},
        {[](TNumericData_HTW &d) { d.CHK_RW1 = true; }, {RemarkInfo, "   HTW_b_Rw1"}},
        {[](TNumericData_HTW &d) { d.CHK_DRWTREG = true; }, {RemarkInfo, "   HTW_b_dRwTr_u"}},
        {[](TNumericData_HTW &d) { d.CHK_DRWTROG = true; }, {RemarkInfo, "   HTW_b_dRwTr_o"}},
        {[](TNumericData_HTW &d) { d.CHK_MFM = true; }, {RemarkInfo, "   HTW_b_mfm"}},
        {[](TNumericData_HTW &d) { d.CHK_K = true; }, {RemarkInfo, "   HTW_b_K"}},
    };
    // This record collects the change of each row, while the loop starts a fresh valid wall for
    // each single check.
    TNumericData_HTW all = ValidWall();
    TRemarkLines expectedAll;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Line.Text);
        TNumericData_HTW d = ValidWall();
        c.Set(d);
        c.Set(all);
        expectedAll.push_back(c.Line);
        // Comparing the complete list of check lines also shows that a single change sets off no
        // second remark.
        EXPECT_EQ(CheckLines(Show(d).Lines), TRemarkLines{c.Line});
    }
    // The unchanged wall gives no check line, so the lines found in the loop come from the changes
    // alone.
    EXPECT_EQ(CheckLines(Show(ValidWall()).Lines), TRemarkLines{});
    const Shown s = Show(all);
    EXPECT_EQ(CheckLines(s.Lines), expectedAll);
    // The 9 information lines are the two product notes and the seven CHK flags; the two masses
    // and the four V and S values make up the rest.
    EXPECT_EQ(s.Panel.Remark.Caption, "Remarks 9 Rem_Information 4 Rem_Warning 2 Rem_Error RemOut");
}

TEST(ResultsHTW, ValidWallShowsBothStoreysAndTheResultBlock)
{
    const Shown s = Show(ValidWall());
    const TPanelChart &lower = s.Panel.Charts[0], &upper = s.Panel.Charts[1];
    EXPECT_TRUE(lower.PanelVisible && lower.ChartVisible && upper.PanelVisible && upper.ChartVisible);
    EXPECT_EQ(lower.Head, "HTW_KG");
    EXPECT_EQ(upper.Head, "HTW_EG");
    // The axis runs from 40 to 80; one end is checked on each chart.
    EXPECT_EQ(lower.Chart.BottomAxis.Minimum, 40);
    EXPECT_EQ(upper.Chart.BottomAxis.Maximum, 80);
    ASSERT_EQ(lower.Bar().Count(), 1);
    EXPECT_DOUBLE_EQ(lower.Bar().XValue(0), 62.0);
    // The expected value is subtracted in long double and then narrowed, so it is rounded once, at
    // the end.
    EXPECT_DOUBLE_EQ(upper.Bar().XValue(0), static_cast<double>(61.2L - 2));
    EXPECT_EQ(lower.Results, "R'w,2 = 62.0 [dB]");
    EXPECT_EQ(upper.Results, "R'w,2 = 59.2 [dB]");
    // Lower: 62 meets 59, misses 67; upper: 59.2 misses 62 and 67.
    EXPECT_EQ(lower.DinPicture, TPanelPicture::OK);
    EXPECT_EQ(lower.MakerPicture, TPanelPicture::MakerNoOK);
    EXPECT_EQ(upper.DinPicture, TPanelPicture::NoOK);
    // A drawn requirement mark is a series of two points, and a mark that is switched off has
    // none.
    EXPECT_EQ(lower.Requirement().Count(), 2);
    EXPECT_EQ(upper.Recommendation().XValue(0), 67);

    // The first three lines are the blank, the heading and the blank after it. This wall has no
    // check lines, so the result block begins right behind them.
    const TRemarkLines block(s.Lines.begin() + 3, s.Lines.end());
    // Both R'w values share one entry, joined by a line break, whereas each DnT,w value has an
    // entry of its own.
    const TRemarkLines expected = {
        {RemarkPlain, ""},
        {RemarkPlain, "   HTW_Results2: *)"},
        {RemarkPlain, ""},
        {RemarkPlain, "      HTW_KG: R'w,2 = 62.0 [dB]\r\n      HTW_EG: R'w,2 = 59.2 [dB]"},
        {RemarkPlain, ""},
        {RemarkPlain, "      HTW_KG: DnT,w = 61.0 [dB]"},
        {RemarkPlain, "      HTW_EG: DnT,w = 58.2 [dB]"},
        {RemarkPlain, ""},
        {RemarkPlain, "   *) Rem_VHM_LS = 2.0 dB"},
    };
    EXPECT_EQ(block, expected);
    EXPECT_EQ(s.Panel.Remark.Caption, "");
    EXPECT_FALSE(s.Panel.Error.Visible);
    EXPECT_EQ(s.Errors, 0);
    // French puts a space before each colon.
    const TRemarkLines french = Show(ValidWall(), 1, 3).Lines;
    for (const char *line : {"   HTW_Results2 : *)", "      HTW_KG : DnT,w = 61.0 [dB]"})
        EXPECT_NE(std::find(french.begin(), french.end(), TRemarkLine{RemarkPlain, line}), french.end()) << line;
}

TEST(ResultsHTW, RatingNamesTheTextsAndWithoutBasementTheStoreysAreGroundAndUpper)
{
    TNumericData_HTW d = ValidWall();
    // The ground type moves the storey names up by one: the lower chart changes from HTW_KG to
    // HTW_EG and the upper from HTW_EG to HTW_OG.
    d.TYP_GROUND = 1;
    // The rating changes the names only. The lower value stays 64.0 - 2 = 62.0, now labelled with
    // + Ctr.
    d.RESULT_RwC = 2;
    d.DnTw_OG = 0;
    const Shown s = Show(d);
    EXPECT_EQ(s.Panel.Charts[0].Head, "HTW_EG");
    EXPECT_EQ(s.Panel.Charts[1].Head, "HTW_OG");
    EXPECT_EQ(s.Panel.Charts[0].Results, "R'w,2 + Ctr = 62.0 [dB]");
    EXPECT_TRUE(s.Panel.CCtr.Visible);
    EXPECT_EQ(s.Panel.CCtr.Caption, "Ctr");
    const TRemarkLine dntw{RemarkPlain, "      HTW_EG: DnT,w + Ctr = 61.0 [dB]"};
    EXPECT_NE(std::find(s.Lines.begin(), s.Lines.end(), dntw), s.Lines.end());
    for (const TRemarkLine &l : s.Lines)
        EXPECT_EQ(l.Text.find("HTW_OG : DnT,w"), std::string::npos) << "upper DnT,w of 0 is not listed";
}

// SIA 181 with C shows Di,d without marks; a storey whose Di,d is not positive gets
// no bar and no value text instead of a negative result.
TEST(ResultsHTW, SiaWithCShowsDidAndNoBarForAMissingDid)
{
    TNumericData_HTW d = ValidWall();
    d.RESULT_RwC = 1;
    // Di,d is shown as it stands: the margin of 2 is not taken off, so the bar is at 57.4 and not
    // at 55.4.
    d.Did_EG = 57.4L;
    d.Did_OG = -2.0L;
    const Shown s = Show(d, 2);
    const TPanelChart &lower = s.Panel.Charts[0], &upper = s.Panel.Charts[1];
    ASSERT_EQ(lower.Bar().Count(), 1);
    EXPECT_DOUBLE_EQ(lower.Bar().XValue(0), static_cast<double>(57.4L));
    EXPECT_EQ(lower.Results, "Di,d = 57.4 [dB]  (SIA 181)");
    EXPECT_EQ(upper.Bar().Count(), 0);
    EXPECT_EQ(upper.Results, "");
    // The upper storey still has a valid Rw of 61.2, which keeps its panel visible although there
    // is nothing to draw in it.
    EXPECT_TRUE(upper.PanelVisible);
    for (const TPanelChart *c : {&lower, &upper}) {
        EXPECT_EQ(c->Requirement().Count(), 0);
        EXPECT_EQ(c->Recommendation().Count(), 0);
        EXPECT_EQ(c->DinPicture, TPanelPicture::Leer);
        EXPECT_FALSE(c->DinLabelVisible);
    }
    const TRemarkLine did{RemarkPlain, "      HTW_KG: Di,d = 57.4 [dB]  (SIA 181)"};
    EXPECT_NE(std::find(s.Lines.begin(), s.Lines.end(), did), s.Lines.end());
    EXPECT_TRUE(s.Panel.SIA.Visible && s.Panel.DIN.Visible);
}

// Only the upper storey valid: both charts show, but the lower storey's marker gets
// no bar, no mark and no verdict.
TEST(ResultsHTW, AStoreyWithoutItsOwnRatingGetsNoBar)
{
    // Each of these stands for no rating: the two markers, zero and a value that is not a number.
    for (long double marker : {999.9L, 888.0L, 0.0L, std::numeric_limits<long double>::quiet_NaN()}) {
        SCOPED_TRACE(static_cast<double>(marker));
        TNumericData_HTW d = ValidWall();
        d.Rw_EG = marker;
        d.DRWTREG = 900;
        const Shown s = Show(d);
        const TPanelChart &lower = s.Panel.Charts[0], &upper = s.Panel.Charts[1];
        EXPECT_TRUE(lower.PanelVisible);
        EXPECT_EQ(lower.Bar().Count(), 0);
        EXPECT_EQ(lower.Requirement().Count(), 0);
        EXPECT_EQ(lower.DinPicture, TPanelPicture::Leer);
        EXPECT_EQ(lower.Results, "");
        EXPECT_EQ(upper.Bar().Count(), 1);
        EXPECT_EQ(upper.Results, "R'w,2 = 59.2 [dB]");
        // The remark list holds the values of the rated storey alone.
        for (const TRemarkLine &l : s.Lines)
            EXPECT_EQ(l.Text.find("HTW_KG:"), std::string::npos) << l.Text;
        const TRemarkLine rated{RemarkPlain, "      HTW_EG: R'w,2 = 59.2 [dB]"};
        EXPECT_NE(std::find(s.Lines.begin(), s.Lines.end(), rated), s.Lines.end());
    }
    // With neither storey rated, both panels are hidden. The DnTw values are still valid here,
    // which shows that they do not bring up a result block by themselves.
    TNumericData_HTW none = ValidWall();
    none.Rw_EG = std::numeric_limits<long double>::quiet_NaN();
    none.Rw_OG = 888;
    const Shown s = Show(none);
    EXPECT_FALSE(s.Panel.Charts[0].PanelVisible || s.Panel.Charts[1].PanelVisible);
    EXPECT_EQ(s.Lines.size(), 3u); // no result block
}

// A twin from a damaged file: the margin is not a number.
TEST(ResultsHTW, NaNMarginDrawsNoBar)
{
    TNumericData_HTW d = ValidWall();
    // Both Rw values remain valid, so the panels show, but 64.0 less NaN is NaN and cannot be
    // placed on the axis. The text prints it as NAN, and no remark is counted for it.
    d.VHM = std::numeric_limits<long double>::quiet_NaN();
    const Shown s = Show(d);
    for (const TPanelChart &c : s.Panel.Charts) {
        EXPECT_TRUE(c.PanelVisible);
        EXPECT_EQ(c.Bar().Count(), 0);
    }
    EXPECT_EQ(s.Panel.Charts[0].Results, "R'w,2 = NAN [dB]");
    EXPECT_EQ(s.Panel.Remark.Caption, "");
}

TEST(ResultsHTW, RequirementsOffLeaveNoMarksAndHideTheVerdicts)
{
    TNumericData_HTW d = ValidWall();
    // In a requirement or recommendation 999.9 means that none applies. The marks and verdict
    // labels go, while the bars remain because the ratings are untouched.
    d.ReqDIN_EG = d.ReqDIN_OG = d.RecMaker_EG = d.RecMaker_OG = 999.9L;
    const Shown s = Show(d);
    for (const TPanelChart &c : s.Panel.Charts) {
        // Counts cannot be negative, so a sum of 0 means that both series are empty.
        EXPECT_EQ(c.Requirement().Count() + c.Recommendation().Count(), 0);
        EXPECT_FALSE(c.DinLabelVisible || c.MakerLabelVisible);
        EXPECT_EQ(c.Bar().Count(), 1);
    }
}

} // namespace
