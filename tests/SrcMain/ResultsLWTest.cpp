// The lift-shaft wall's remark list, and the display of elements whose data failed
// their check, with the identity language.
#include "SrcBA/ReportGlobals.h"
#include "SrcMain/ResultKinds.h"
#include "ResultTestSupport.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

TNumericData_LW Calculated()
{
    TNumericData_LW d;
    // Zero is a valid component type; -1 means that none is chosen, and then no wall is judged.
    d.COMP_TYPE = 0;
    d.mSW1 = 520.4L;
    d.ReqSW1 = 490;
    d.mTRW = 379.5L;
    d.ReqTRW = 380;
    d.mSW2 = 410;
    d.ReqSW2 = 380;
    return d;
}

using Shown = TShown<TNumericData_LW>;

// The starting state is taken by value and moved on, so a test can hand over the panel an earlier
// element left behind. By default the display begins with an empty one.
Shown Show(const TNumericData_LW &d, int norm = 1, int language = 1, Shown s = {})
{
    return ShowWith([](const TNumericData_LW &r, const TResultTarget &to) { ShowResultsLW("Shaft", r, to); },
                    ResultErrorsLW, d, norm, language, std::move(s));
}

TEST(ResultsLW, EachJudgedWallGetsItsBlock)
{
    TNumericData_LW d = Calculated();
    // In this situation the shaft wall, the separating wall and the second shaft wall are each
    // judged, in that order.
    d.Lift_Situation = 2;
    const Shown s = Show(d);
    const TRemarkLines expected = {
        {RemarkPlain, ""},
        {RemarkHeading, "Shaft:"},
        {RemarkPlain, ""},
        {RemarkPlain, ""},
        {RemarkPlain, "   AW_Results:"},
        {RemarkPlain, ""},
        {RemarkPlain, "   LW_SW1_Title: m' = 520.4 [kg/m²]   LW_erf_m = 490.0 [kg/m²]"},
        {RemarkPlain, "   lb_Txt_Judgment_OK"},
        {RemarkPlain, ""},
        // 379.5 misses 380: the list shows the decimal the verdict rests on.
        {RemarkPlain, "   LW_TRW_Title: m' = 379.5 [kg/m²]   LW_erf_m = 380.0 [kg/m²]"},
        {RemarkError, "   lb_Txt_Judgment_noOK"},
        {RemarkPlain, ""},
        {RemarkPlain, "   LW_SW2_Title: m' = 410.0 [kg/m²]   LW_erf_m = 380.0 [kg/m²]"},
        {RemarkPlain, "   lb_Txt_Judgment_OK"},
        {RemarkPlain, ""},
    };
    // The failing verdict line has the kind RemarkError although the caption counts it under
    // warnings, so the caption is not a plain tally of the line kinds.
    EXPECT_EQ(s.Lines, expected);
    // A failing wall counts as a warning: blue mark, no error flag.
    EXPECT_EQ(s.Panel.Remark.Caption, "Remarks 1 Rem_Warning RemOut");
    EXPECT_EQ(s.Panel.Error.Color, clBlue);
    EXPECT_TRUE(s.Panel.Error.Visible);
    EXPECT_EQ(ResultErrorsLW, 0);
    for (const TPanelChart &c : s.Panel.Charts)
        EXPECT_FALSE(c.PanelVisible);
}

TEST(ResultsLW, NoProtectionJudgesOnlyTheShaftWall)
{
    TNumericData_LW d = Calculated();
    // The flag outranks the lift situation: it is still 2, yet the TRW and SW2 blocks are gone,
    // and with them the failure of 379.5 against 380.
    d.CHK_noProtection = true;
    d.Lift_Situation = 2;
    // A mass equal to the required one passes; the comparison includes the limit.
    d.mSW1 = 490;
    // An invalid product only adds an information line before the results. The wall is judged all
    // the same.
    d.ValidSW1 = false;
    const Shown s = Show(d);
    const TRemarkLines expected = {
        {RemarkPlain, ""},
        {RemarkHeading, "Shaft:"},
        {RemarkPlain, ""},
        {RemarkInfo, "   LW_Maker_Product_SW1"},
        {RemarkPlain, ""},
        {RemarkPlain, "   AW_Results:"},
        {RemarkPlain, ""},
        {RemarkPlain, "   LW_SW1_Title: m' = 490.0 [kg/m²]   LW_erf_m = 490.0 [kg/m²]"},
        {RemarkPlain, "   lb_Txt_Judgment_OK"},
        {RemarkPlain, ""},
        {RemarkPlain, "   (LW_noProtectionRooms)"},
    };
    EXPECT_EQ(s.Lines, expected);
    EXPECT_EQ(s.Panel.Remark.Caption, "Remarks 1 Rem_Information RemOut");
    EXPECT_FALSE(s.Panel.Error.Visible);
}

TEST(ResultsLW, LanguageWarningUnderSiaWithGerman)
{
    const Shown s = Show(Calculated(), 2, 1);
    // The test must stop here on an empty list, since the next line reads the first entry.
    ASSERT_FALSE(s.Lines.empty());
    // The language warning comes before the blank line and the heading, at the very top of the
    // list.
    EXPECT_EQ(s.Lines[0], (TRemarkLine{RemarkWarning, "Warning_CalcLanguage"}));
    EXPECT_EQ(s.Panel.Flag.Color, clRed);
    EXPECT_EQ(s.Panel.SIA.Color, clRed);
    EXPECT_TRUE(s.Panel.DIN.Visible && s.Panel.SIA.Visible);
}

// Without a component type the panel and list still name this element, not the one before.
TEST(ResultsLW, WithoutAComponentTypeThePanelShowsThisElement)
{
    Shown before = Show(Calculated());
    // Set by hand to stand for what an element of another kind leaves on the panel; the display
    // has to clear it.
    before.Panel.CCtr.Visible = true;
    TNumericData_LW none;
    none.COMP_TYPE = -1;
    const Shown s = Show(none, 1, 1, std::move(before));
    EXPECT_EQ(s.Panel.Case.Caption, "Shaft");
    EXPECT_EQ(s.Lines, (TRemarkLines{{RemarkPlain, ""}, {RemarkHeading, "Shaft:"}, {RemarkPlain, ""}}));
    EXPECT_EQ(s.Panel.Remark.Caption, "");
    EXPECT_FALSE(s.Panel.Error.Visible);
    EXPECT_FALSE(s.Panel.CCtr.Visible) << "a lift-shaft wall has no adaptation term";
}

// An element whose last check failed shows the check's lines as errors and no result.
TEST(ResultsInvalid, CheckLinesAreErrorsAndNoResultIsShown)
{
    // Each row names the error flag that belongs to its kind and tells whether the kind also
    // reports a missing main result. Raum and AW do, HTW and LW do not.
    const struct {
        TResultKind Kind;
        std::uint8_t *Flag;
        bool Missing;
    } kinds[] = {{TResultKind::Raum, &ResultErrorsRS, true},
                 {TResultKind::HTW, &ResultErrorsHTW, false},
                 {TResultKind::AW, &ResultErrorsAW, true},
                 {TResultKind::LW, &ResultErrorsLW, false}};
    for (const auto &k : kinds) {
        TResultPanelModel panel;
        // The panel starts as if a result were on show, so the checks below prove that the charts
        // and the adaptation term are really switched off.
        panel.Charts[0].PanelVisible = panel.Charts[1].PanelVisible = true;
        panel.CCtr.Visible = true;
        TRemarkLines lines;
        const TPanelContext ctx = IdentityContext();
        // This counter and the error flag are globals that outlive a round of the loop. Without
        // the reset, the 1 set for Raum would still be there when HTW is checked.
        MainResultMissing = 0;
        *k.Flag = 0;
        // The first line names the element and stays plain, while the two starred lines become
        // errors. That gives the count of 2 in the caption and the red mark.
        ShowInvalidResults(k.Kind, "Broken", {"Wall: Broken", "*  V1 : Invalid input!", "*  S1 : Invalid input!"},
                           TResultTarget{panel, lines, ctx});
        const TRemarkLines expected = {{RemarkPlain, ""},
                                       {RemarkHeading, "Broken:"},
                                       {RemarkPlain, ""},
                                       {RemarkPlain, "        Wall: Broken"},
                                       {RemarkError, "        *  V1 : Invalid input!"},
                                       {RemarkError, "        *  S1 : Invalid input!"}};
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(panel.Case.Caption, "Broken");
        EXPECT_FALSE(panel.Charts[0].PanelVisible || panel.Charts[1].PanelVisible);
        EXPECT_FALSE(panel.CCtr.Visible);
        EXPECT_EQ(panel.Remark.Caption, "Remarks 2 Rem_Error RemOut");
        EXPECT_EQ(panel.Error.Color, clRed);
        EXPECT_EQ(*k.Flag, 1);
        // The flag is expected to stay at its reset value of 0 for the kinds that have no main
        // result to report.
        EXPECT_EQ(MainResultMissing, k.Missing ? 1 : 0);
    }
}

} // namespace
