// The room situation's panel and remark list on hand-set numeric records, with the
// identity language (a key's text is the key).
#include "SrcBA/ReportGlobals.h"
#include "SrcMain/ResultKinds.h"
#include "ResultTestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A calculated wall between two rooms side by side whose data call for no remark.
TNumericData_Raum Quiet()
{
    // The values keep clear of the limits that the tests below probe: masses of 300 and 400 are
    // above 50, flank areas of 9 above 0.5, and the separating area of 12 above 10.
    TNumericData_Raum d;
    d.SE.M = 400;
    // Type 0 has a mass equation; the tests use type 6 for a layer without one.
    d.SE.Layers.WALLTYP = 0;
    d.SE.AREA = 12;
    // Each flank has two sides, F and f, and both are filled, since a side left as new could bring
    // remarks of its own.
    for (FLANKE_T &f : d.Flank)
        for (FLANK_SIDE_T *s : {&f.F, &f.f}) {
            s->M = 300;
            s->AREA = 9;
            s->Layers.WALLTYP = 0;
        }
    // The airborne margin of 2 comes off each value: R'w shows as 53.0, Dn,w as 54.0 and DnT,w as
    // 55.0. R'w then just meets the required 53 and misses the recommended 57.
    d.RwPrime = 55.0L;
    d.Dnw = 56.0L;
    d.DnTwReported = 57.0L;
    d.RequiredRw = 53;
    d.RecommendedRw = 57;
    return d;
}

using Shown = TShown<TNumericData_Raum>;

// The record is taken by value because the display may write to it: values that are not numbers
// are put back as 0. The changed copy is found in After, and the caller's record stays as it was.
Shown Show(TNumericData_Raum d, int norm = 1, int language = 1)
{
    return ShowWith([](TNumericData_Raum &r, const TResultTarget &to) { ShowResultsRaum("Room A", r, to); },
                    ResultErrorsRS, d, norm, language);
}

using LineCase = TLineCase<TNumericData_Raum>;

void ExpectLines(const LineCase *begin, const LineCase *end)
{
    // Each row of a table is applied to a quiet record of its own, so rows do not affect one
    // another. The lambda is needed because Show's default arguments are lost when the function
    // itself is passed.
    ExpectCaseLines(begin, end, Quiet(), [](const TNumericData_Raum &d) { return Show(d); });
}

TEST(ResultsRaum, QuietRecordWritesOnlyTheHeadingAndTheAirborneBlock)
{
    const Shown s = Show(Quiet());
    // No impact block follows, as the quiet record has no impact result.
    const TRemarkLines expected = {
        {RemarkPlain, ""},
        {RemarkHeading, "Room A:"},
        {RemarkPlain, ""},
        {RemarkPlain, ""},
        {RemarkPlain, "   Results_LSa: *)"},
        {RemarkPlain, ""},
        {RemarkPlain, "      R'w = 53.0 dB"},
        {RemarkPlain, "      DnT,w = 55.0 dB"},
        {RemarkPlain, ""},
        {RemarkPlain, "   *) Rem_VHM_LS: 2.0 dB"},
    };
    EXPECT_EQ(s.Lines, expected);
    EXPECT_EQ(s.Panel.Remark.Caption, "");
    EXPECT_EQ(s.Missing, 0);
    EXPECT_EQ(s.Errors, 0);
}

// A new element's twin: no results, nothing typed.
TEST(ResultsRaum, NewElementShowsNoChartAndCountsItsLines)
{
    // Missing is set when the airborne main value cannot be shown; it is reported apart from the
    // error flag.
    const Shown s = Show(TNumericData_Raum{});
    EXPECT_FALSE(s.Panel.Charts[0].PanelVisible || s.Panel.Charts[1].PanelVisible);
    EXPECT_EQ(s.Panel.Charts[0].Bar().Count() + s.Panel.Charts[1].Bar().Count(), 0);
    EXPECT_EQ(s.Missing, 1);
    // Everything behind the three heading lines must be a check line. A result block would add
    // plain lines, and the two lists would differ.
    const TRemarkLines checks(s.Lines.begin() + 3, s.Lines.end());
    EXPECT_EQ(CheckLines(s.Lines), checks) << "no result block";
    // The expected caption is worked out from the lines themselves, so the test holds whichever
    // remarks a new record brings.
    EXPECT_EQ(s.Panel.Remark.Caption, SummaryOf(checks));
}

TEST(ResultsRaum, AirborneChartFollowsTheAreaAndTheMargin)
{
    struct Case {
        long double Area;
        int Rating;
        const char *Text;
        double Bar;
        // Rows without a norm are judged under DIN; only the last row names norm 2.
        int Norm = 1;
    };
    // From an area of 10 on, R'w is shown, below it Dn,w. With the margin off, these are 55.04 - 2
    // = 53.04 and 56 - 2 = 54. The rating adds + C or + Ctr to the name and leaves the number
    // alone.
    const Case cases[] = {
        {12, 0, "R'w = 53.0 dB", 53.04},
        {10, 1, "R'w + C = 53.0 dB", 53.04},
        {9.99L, 0, "Dn,w = 54.0 dB", 54.0},
        {9.99L, 2, "Dn,w + Ctr = 54.0 dB", 54.0},
        // SIA 181 judges R'w whatever the area, as the editor's page and verdict do.
        {9.99L, 0, "R'w = 53.0 dB", 53.04, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Text);
        TNumericData_Raum d = Quiet();
        // The extra 0.04 tells the two outputs apart: the text is rounded to 53.0, the bar keeps
        // 53.04.
        d.RwPrime = 55.04L;
        d.SE.AREA = c.Area;
        d.RESULT_RwC = c.Rating;
        const Shown s = Show(d, c.Norm);
        const TPanelChart &air = s.Panel.Charts[0];
        EXPECT_TRUE(air.PanelVisible && air.ChartVisible);
        EXPECT_EQ(air.Head, "lb_ResultHead1");
        EXPECT_EQ(air.Results, c.Text);
        ASSERT_EQ(air.Bar().Count(), 1);
        EXPECT_NEAR(air.Bar().XValue(0), c.Bar, 1e-9);
        EXPECT_EQ(air.Requirement().XValue(0), 53);
        EXPECT_EQ(air.Recommendation().XValue(0), 57);
        EXPECT_EQ(air.DinPicture, c.Bar >= 53 ? TPanelPicture::OK : TPanelPicture::NoOK);
        EXPECT_EQ(air.MakerPicture, TPanelPicture::MakerNoOK);
        EXPECT_EQ(air.Chart.BottomAxis.Minimum, 40);
        EXPECT_FALSE(s.Panel.Charts[1].PanelVisible); // no impact result
    }
}

TEST(ResultsRaum, SiaWithCShowsDidAndNothingElse)
{
    TNumericData_Raum d = Quiet();
    d.RESULT_RwC = 1;
    // Zero means no Di,d. The bar reads 0 and the text stays empty; the valid R'w of 55 is not
    // shown in its place.
    d.SiaDid = 0;
    const Shown zero = Show(d, 2);
    EXPECT_EQ(zero.Panel.Charts[0].Bar().XValue(0), 0);
    EXPECT_EQ(zero.Panel.Charts[0].Results, "");
    // The text rounds to 51.3 and the bar keeps 51.26. No margin is taken off, since Di,d is shown
    // as it stands.
    d.SiaDid = 51.26L;
    const Shown s = Show(d, 2);
    const TPanelChart &air = s.Panel.Charts[0];
    EXPECT_NEAR(air.Bar().XValue(0), 51.26, 1e-9);
    EXPECT_EQ(air.Results, "Di,d = 51.3 dB (SIA 181)");
    EXPECT_EQ(air.Requirement().Count() + air.Recommendation().Count(), 0);
    EXPECT_FALSE(air.DinLabelVisible);
    const TRemarkLine sia{RemarkPlain, "      Di,d = 51.3 dB (SIA 181)"};
    EXPECT_NE(std::find(s.Lines.begin(), s.Lines.end(), sia), s.Lines.end());
}

// 888 is no value; a value that is not a number is stored back as 0.
TEST(ResultsRaum, MainValueOutsideTheRangeHidesTheAirborneChart)
{
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    // Stored is the value expected in the record afterwards. Finite values are left alone, even
    // the markers and -3, whereas NaN and infinity become 0.
    const struct {
        long double Rw, Stored;
    } cases[] = {{888.0L, 888.0L}, {999.9L, 999.9L}, {0, 0}, {-3, -3}, {nan, 0}, {inf, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<double>(c.Rw));
        TNumericData_Raum d = Quiet();
        d.RwPrime = c.Rw;
        // The second value that is not a number shows that the impact result is put back to 0 as
        // well, not just the airborne one.
        d.LnTwPrime = nan;
        const Shown s = Show(d);
        EXPECT_FALSE(s.Panel.Charts[0].PanelVisible);
        EXPECT_EQ(s.Panel.Charts[0].Bar().Count(), 0);
        EXPECT_EQ(s.Missing, 1);
        EXPECT_EQ(s.After.RwPrime, c.Stored);
        EXPECT_EQ(s.After.LnTwPrime, 0);
        EXPECT_EQ(s.Lines.size(), 3u); // heading only: no product notes, no block
    }
}

TEST(ResultsRaum, SpecialSituationHidesTheAirborneChartButNotItsValue)
{
    TNumericData_Raum d = Quiet();
    // Zero already means a special situation here, so this field cannot be tested as a yes or no
    // flag.
    d.SPECIAL_RS = 0;
    // A valid impact result is needed to show that the special situation leaves the second chart
    // and its block alone.
    d.LnwPrime = 48;
    d.LnTwPrime = 46;
    const Shown s = Show(d);
    EXPECT_FALSE(s.Panel.Charts[0].PanelVisible);
    // Only the panel is hidden. The chart in it keeps its state and the value still counts as
    // present, which is why Missing is 0.
    EXPECT_TRUE(s.Panel.Charts[0].ChartVisible);
    EXPECT_EQ(s.Missing, 0);
    EXPECT_TRUE(s.Panel.Charts[1].PanelVisible);
    // Looks for a whole plain line, not for a part of one.
    const auto heading = [&](const char *text) {
        return std::find(s.Lines.begin(), s.Lines.end(), TRemarkLine{RemarkPlain, text}) != s.Lines.end();
    };
    EXPECT_FALSE(heading("   Results_LSa: *)"));
    EXPECT_TRUE(heading("   Results_TS: *)"));
}

TEST(ResultsRaum, ImpactChartRangeAxisAndMarks)
{
    struct Case {
        long double Lnw;
        int RoomSit, BuildingType;
        bool Shown;
        double AxisMin;
    };
    // The axis begins at 10 only for room situation 1 together with building type 5; changing
    // either one gives 30. For the range, 890 still counts as a value, while 999 and 0 do not.
    // Hidden rows carry an axis value of 0 that is not checked.
    const Case cases[] = {
        {48, 1, 5, true, 10},  {48, 1, 4, true, 30},  {48, 0, 5, true, 30},
        {890, 1, 0, true, 30}, {999, 1, 0, false, 0}, {0, 1, 0, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<double>(c.Lnw));
        TNumericData_Raum d = Quiet();
        d.ROOMSIT = c.RoomSit;
        d.DINBuildingType = c.BuildingType;
        d.LnwPrime = c.Lnw;
        d.LnTwPrime = c.Lnw - 2;
        d.PermissibleLnw = 53;
        d.RecommendedLnw = 46;
        const Shown s = Show(d);
        const TPanelChart &impact = s.Panel.Charts[1];
        EXPECT_EQ(impact.PanelVisible, c.Shown);
        // A hidden chart need only be without a bar; its axis and marks are not looked at.
        if (!c.Shown) {
            EXPECT_EQ(impact.Bar().Count(), 0);
            continue;
        }
        EXPECT_EQ(impact.Chart.BottomAxis.Minimum, c.AxisMin);
        EXPECT_EQ(impact.Chart.BottomAxis.Maximum, 80);
        // For impact sound the margin is added, not taken off, because a lower level is better: 48
        // becomes 51.
        EXPECT_NEAR(impact.Bar().XValue(0), static_cast<double>(c.Lnw + 3), 1e-9);
        EXPECT_EQ(impact.Requirement().XValue(0), 53);
        EXPECT_EQ(impact.Recommendation().XValue(0), 46);
        // Both comparisons run downwards: 51 is within the permitted 53 but above the recommended
        // 46, and 893 misses both.
        const bool quiet = c.Lnw + 3 <= 46;
        EXPECT_EQ(impact.DinPicture, c.Lnw + 3 <= 53 ? TPanelPicture::OK : TPanelPicture::NoOK);
        EXPECT_EQ(impact.MakerPicture, quiet ? TPanelPicture::OK : TPanelPicture::MakerNoOK);
    }
}

TEST(ResultsRaum, ImpactAfter12354HasNoMarksAndSiaWithCIShowsLd)
{
    TNumericData_Raum d = Quiet();
    d.ROOMSIT = 1;
    d.LnwPrime = 48;
    d.LnTwPrime = 46;
    d.PermissibleLnw = 53;
    // With this calculation the head names the standard, and the requirement mark is left out
    // although a permitted 53 is set. The value is still 48 + 3 = 51.
    d.CALC_Lnw12354 = 1;
    const Shown after = Show(d);
    EXPECT_EQ(after.Panel.Charts[1].Head, "lb_ResultHead2 (DIN EN ISO 12354-2)");
    EXPECT_EQ(after.Panel.Charts[1].Results, "L'n,w = 51.0 dB");
    EXPECT_EQ(after.Panel.Charts[1].Requirement().Count(), 0);
    EXPECT_FALSE(after.Panel.Charts[1].DinLabelVisible);

    // The flag must be cleared first, so that the lack of marks in the second half is due to the
    // CI rating under SIA and not to the calculation.
    d.CALC_Lnw12354 = 0;
    d.RESULT_LnwCI = 1;
    // The value 47.25 is exact in binary, so the expected 47.3 settles that a half is rounded up.
    d.SiaLd = 47.25L;
    const Shown sia = Show(d, 2);
    EXPECT_EQ(sia.Panel.Charts[1].Results, "L'd = 47.3 dB (SIA 181)");
    // Text and bar show different values here: the text gives L'd, while the bar stays at L'n,w
    // with its margin, 48 + 3 = 51.
    EXPECT_NEAR(sia.Panel.Charts[1].Bar().XValue(0), 51, 1e-9);
    EXPECT_EQ(sia.Panel.Charts[1].Requirement().Count(), 0);
}

TEST(ResultsRaum, ResultBlocksListTheValueTextsAndMargins)
{
    TNumericData_Raum d = Quiet();
    // With the margins, the airborne values are 54 - 2 = 52 and 57 - 2 = 55, and the impact values
    // 48 + 3 = 51 and 46 + 3 = 49.
    d.RwPrime = 54.0L;
    d.ROOMSIT = 1;
    d.LnwPrime = 48;
    d.LnTwPrime = 46;
    // Adds the last line of the impact block, which names the calculation.
    d.CALC_Lnw12354 = 1;
    // Brings the one warning, which comes before both blocks and is the only line the caption
    // counts.
    d.CHK_REP_DNTW = 1;
    d.SE.M = 450; // a floor heavier than 100 kg/m² writes no impact-mass line
    const Shown s = Show(d);
    const TRemarkLines tail(s.Lines.begin() + 3, s.Lines.end());
    const TRemarkLines expected = {
        {RemarkWarning, "   lb_FormDnTw"},
        {RemarkPlain, ""},
        {RemarkPlain, "   Results_LSa: *)"},
        {RemarkPlain, ""},
        {RemarkPlain, "      R'w = 52.0 dB"},
        {RemarkPlain, "      DnT,w = 55.0 dB"},
        {RemarkPlain, ""},
        {RemarkPlain, "   *) Rem_VHM_LS: 2.0 dB"},
        {RemarkPlain, ""},
        {RemarkPlain, "   Results_TS: *)"},
        {RemarkPlain, ""},
        {RemarkPlain, "      L'n,w = 51.0 dB"},
        {RemarkPlain, "      L'nT,w = 49.0 dB"},
        {RemarkPlain, "      "},
        {RemarkPlain, "   *) Rem_VHM_TS: 3.0 dB"},
        {RemarkPlain, ""},
        {RemarkPlain, "    (Results_TS_DIN12354-2)"},
    };
    EXPECT_EQ(tail, expected);
    EXPECT_EQ(s.Panel.Remark.Caption, "Remarks 1 Rem_Warning RemOut");

    // Each block hangs on its own main value: 999.9 removes the airborne block and 0 the impact
    // block. The warning remains because it does not depend on a result.
    d.RwPrime = 999.9L;
    d.LnwPrime = 0;
    const Shown none = Show(d);
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    EXPECT_EQ(TRemarkLines(none.Lines.begin() + 3, none.Lines.end()),
              (TRemarkLines{{RemarkWarning, "   lb_FormDnTw"}}));
}

TEST(ResultsRaum, ConstructionAndMassLines)
{
    // Each row gives a name for the failure message, the change to a quiet record and the check
    // lines expected in order. An empty list means that the change must bring no remark.
    const LineCase cases[] = {
        {"lightweight without Rw", [](TNumericData_Raum &d) { d.SE.TYPE = 1; }, {{RemarkError, "   SE_Error_Rw=0"}}},
        {"lightweight with Rw",
         [](TNumericData_Raum &d) {
             // Type 1 is the lightweight construction, which needs a typed Rw. Its mass of 20
             // brings no warning, as the limit of 50 is for massive elements.
             d.SE.TYPE = 1;
             d.SE.Rw = 50;
             d.SE.M = 20;
         },
         {}},
        {"products",
         [](TNumericData_Raum &d) {
             // Flanks are indexed from 0 but named from 1, so index 0 is F1 or f1. The third flank
             // is switched off: its product note is dropped and only the line saying so remains.
             d.SE.SE_ValidMasonry = 0;
             d.Flank[0].f_ValidMasonry = 0;
             d.Flank[1].F_ValidMasonry = 0;
             d.Flank[2].F_ValidMasonry = 0;
             d.Flank[2].CHK = 1;
         },
         {{RemarkInfo, "   SE_Maker_Product"},
          {RemarkInfo, "   f1_Maker_Product"},
          {RemarkInfo, "   F2_Maker_Product"},
          {RemarkInfo, "   Info_F3_deactivated"}}},
        {"shift",
         [](TNumericData_Raum &d) {
             // The offset is an error at 0.3 and at 0.00011, but not at 0.5 or at 0.0001. Tiny
             // values thus count as no shift, and 0.0001 itself still belongs to them.
             d.Flank[0].ShiftOffset = 0.3L;
             d.Flank[1].ShiftOffset = 0.5L;
             d.Flank[2].ShiftOffset = 0.0001L;
             d.Flank[3].ShiftOffset = 0.00011L;
         },
         {{RemarkError, "   ERROR: Flank 1: Shift_Flank"}, {RemarkError, "   ERROR: Flank 4: Shift_Flank"}}},
        {"equations, also of a flank switched off",
         [](TNumericData_Raum &d) {
             // A typed mass keeps its equation line, and the text depends on the type: 4 and 5
             // have their own, -2 uses the common 012. Side f2 gets none because its Rw is typed
             // too. Flank 2 is off, so it keeps its equation line but loses the line about the
             // typed mass.
             d.SE.CHK_M = 1;
             d.SE.Layers.WALLTYP = 4;
             d.Flank[1].CHK = 1;
             d.Flank[1].F.CHK_M = 1;
             d.Flank[1].F.Layers.WALLTYP = -2;
             d.Flank[1].f.CHK_M = 1;
             d.Flank[1].f.CHK_RW = 1;
             d.Flank[3].f.CHK_M = 1;
             d.Flank[3].f.Layers.WALLTYP = 5;
         },
         {{RemarkInfo, "   INFO: Separating element: Info_equation_mass_calc_4"},
          {RemarkInfo, "   INFO: Flank F2: Info_equation_mass_calc_012"},
          {RemarkInfo, "   INFO: Flank f4: Info_equation_mass_calc_5"},
          {RemarkInfo, "   Info_F2_deactivated"},
          {RemarkInfo, "   INFO: Separating element, m_SetUser"},
          {RemarkInfo, "   INFO: Flank f4: mf_SetUser"}}},
        {"out of range",
         [](TNumericData_Raum &d) {
             // The two fields of a flank belong to its two sides: R1 writes F and R2 writes f.
             // Flank 4 shows that the warning also appears for a flank that is switched off.
             d.SE.SeMassOutOfRange = 1;
             d.Flank[0].MassOutOfRangeR2 = 1;
             d.Flank[3].CHK = 1;
             d.Flank[3].MassOutOfRangeR1 = 1;
         },
         {{RemarkWarning, "   WarningOutOfMassRange_SE"},
          {RemarkWarning, "   WarningOutOfMassRange_f1"},
          {RemarkWarning, "   WarningOutOfMassRange_F4"},
          {RemarkInfo, "   Info_F4_deactivated"}}},
        {"no equation",
         [](TNumericData_Raum &d) {
             // Type 6 has no mass equation and brings a hint. For F1 the mass of 0 is reported as
             // an error instead of the hint, so that side gets one line and not two.
             d.SE.Layers.WALLTYP = 6;
             d.Flank[0].F.Layers.WALLTYP = 6;
             d.Flank[0].F.M = 0;
             d.Flank[1].f.Layers.WALLTYP = 6;
         },
         {{RemarkWarning, "   Warning_SE_equation_mass_calc"},
          {RemarkWarning, "   Warning_f2_equation_mass_calc"},
          {RemarkError, "   Error_F1_m=0"}}},
        {"no equation and Rw typed: no hint to type it",
         [](TNumericData_Raum &d) {
             // The typed Rw values silence the hints for both parts. The separating element gets a
             // range warning as well, because its RswUsed is still at the default.
             d.SE.Layers.WALLTYP = 6;
             d.SE.CHK_R = 1;
             d.Flank[1].f.Layers.WALLTYP = 6;
             d.Flank[1].f.CHK_RW = 1;
         },
         {{RemarkInfo, "   INFO: Separating element, Rw_SetUser"},
          {RemarkWarning, "   WARNING: Separating element: Rw_AW_Warning"},
          {RemarkInfo, "   INFO: Flank f2: Rfw_SetUser"}}},
        {"missing masses",
         [](TNumericData_Raum &d) {
             // Zero and a negative mass are both treated as no mass.
             d.SE.M = 0;
             d.Flank[2].f.M = -1;
         },
         {{RemarkError, "   Error_SE_m=0"}, {RemarkError, "   Error_f3_m=0"}}},
        {"one small flank area hides every missing mass",
         [](TNumericData_Raum &d) {
             // The small area is on flank 2, yet it also silences the errors for flank 3 and for
             // the separating element. The area itself brings no line here.
             d.SE.M = 0;
             d.Flank[2].f.M = 0;
             d.Flank[1].f.AREA = 0.49L;
         },
         {}},
        {"light masses",
         [](TNumericData_Raum &d) {
             // The limit excludes 50: 49.9 is warned about and 50 is not. F2 is lightweight, so
             // its 20 passes, and it has a DNFW only to avoid the remark about that value.
             d.SE.M = 49.9L;
             d.Flank[0].F.M = 50;
             d.Flank[1].F.M = 20;
             d.Flank[1].F.TYPE = 1;
             d.Flank[1].F.DNFW = 60;
             d.Flank[2].f.M = 10;
         },
         {{RemarkWarning, "   Warning_SE_m<50"}, {RemarkWarning, "   Warning_f3_m<50"}}},
        {"side by side with a light F4",
         [](TNumericData_Raum &d) {
             // Even switched off, flank 4 is checked for the impact calculation between rooms side
             // by side. The ordinary error for a mass of 0 does not appear for it.
             d.Flank[3].CHK = 1;
             d.Flank[3].F.M = 0;
         },
         {{RemarkError, "   ErrorOutOfMassRange_LnwF4"}, {RemarkInfo, "   Info_F4_deactivated"}}},
        {"floor of 950",
         [](TNumericData_Raum &d) {
             // For a floor, 950 exceeds both upper limits, and both warnings are written, not just
             // the higher one.
             d.ROOMSIT = 1;
             d.SE.M = 950;
         },
         {{RemarkWarning, "   WarningOutOfMassRange_Lnw720"}, {RemarkWarning, "   WarningOutOfMassRange_Lnw900"}}},
        {"floor of 99",
         [](TNumericData_Raum &d) {
             // One below the lower limit; the record after the table tests the limit itself.
             d.ROOMSIT = 1;
             d.SE.M = 99;
         },
         {{RemarkError, "   ErrorOutOfMassRange_LnwTBT"}}},
    };
    ExpectLines(std::begin(cases), std::end(cases));

    // A floor of exactly 100 brings no error, which together with the row for 99 fixes the limit.
    TNumericData_Raum floor = Quiet();
    floor.ROOMSIT = 1;
    floor.SE.M = 100;
    EXPECT_EQ(CheckLines(Show(floor).Lines), TRemarkLines{});
    // The same change gives a product note in the table above, where the language is 1; with index
    // 20 the note is left out.
    TNumericData_Raum products = Quiet();
    products.SE.SE_ValidMasonry = 0;
    EXPECT_EQ(CheckLines(Show(products, 1, 20).Lines), TRemarkLines{}) << "language index 20";
}

TEST(ResultsRaum, RoomAndSeparatingElementLines)
{
    // The area rows fix two limits: 0.4 brings an error and a note, 0.5 only the note, and the
    // quiet record's 12 neither.
    const LineCase cases[] = {
        {"volumes",
         [](TNumericData_Raum &d) {
             d.R1.CHK_V = 1;
             d.R2.CHK_V = 1;
         },
         {{RemarkInfo, "   INFO: Room 1, Volume_R1_SetUser"}, {RemarkInfo, "   INFO: Room 2, Volume_R2_SetUser"}}},
        {"all flanks off",
         [](TNumericData_Raum &d) {
             for (FLANKE_T &f : d.Flank)
                 f.CHK = 1;
         },
         {{RemarkInfo, "   Info_F1_deactivated"},
          {RemarkInfo, "   Info_F2_deactivated"},
          {RemarkInfo, "   Info_F3_deactivated"},
          {RemarkInfo, "   Info_F4_deactivated"}}},
        {"special situation with a flank off",
         [](TNumericData_Raum &d) {
             // In a special situation the line about a switched-off flank is dropped, here with
             // the value 1 instead of 0.
             d.SPECIAL_RS = 1;
             d.Flank[1].CHK = 1;
         },
         {}},
        {"area 0.4",
         [](TNumericData_Raum &d) { d.SE.AREA = 0.4L; },
         {{RemarkError, "   ERROR: Separating element, area_AF"},
          {RemarkInfo, "   INFO: Separating element, Warning_SEarea"}}},
        {"area 0.5",
         [](TNumericData_Raum &d) { d.SE.AREA = 0.5L; },
         {{RemarkInfo, "   INFO: Separating element, Warning_SEarea"}}},
        {"typed values",
         [](TNumericData_Raum &d) {
             // The typed Rs,w of 888 is still within the range, so only the notes appear; the next
             // row goes just above it with 888.1 and adds the warning.
             d.SE.CHK_AREA = d.SE.CHK_M = d.SE.CHK_R = d.SE.CHK_K = d.SE.CHK_RDd = 1;
             d.SE.RswUsed = 888;
         },
         {{RemarkInfo, "   INFO: Separating element, Area_Ss_SetUser"},
          {RemarkInfo, "   INFO: Separating element, m_SetUser"},
          {RemarkInfo, "   INFO: Separating element, Rw_SetUser"},
          {RemarkInfo, "   INFO: Separating element, KE_SetUser"},
          {RemarkInfo, "   INFO: Separating element, RDdw_SetUser"}}},
        {"typed Rs,w out of range",
         [](TNumericData_Raum &d) {
             d.SE.CHK_R = 1;
             d.SE.RswUsed = 888.1L;
         },
         {{RemarkInfo, "   INFO: Separating element, Rw_SetUser"},
          {RemarkWarning, "   WARNING: Separating element: Rw_AW_Warning"}}},
        {"linings without f0",
         [](TNumericData_Raum &d) {
             // The lining of room 2 is switched on and has no f0, so it is warned about. The one
             // of room 1 has an f0 of 0 as well, but its flag is off and it is ignored.
             d.SE.CHK_VS2 = 1;
             d.SE.VS1.F0 = 0; // without its flag
         },
         {{RemarkWarning, "   WARNING: Separating element Room 2: Warning_fo"}}},
        {"impact group on a massive floor",
         [](TNumericData_Raum &d) {
             // The three impact flags are reported for room situation 1 only; the next row sets
             // the same flags without it and expects nothing.
             d.ROOMSIT = 1;
             d.SE.CHK_LN = d.SE.CHK_DLW = d.SE.CHK_K_TSS = 1;
             d.SE.CID = -1;
         },
         {{RemarkInfo, "   INFO: Separating element, Lnweq_SetUser"},
          {RemarkInfo, "   INFO: Separating element, DLw_SetUser"},
          {RemarkInfo, "   INFO: Separating element, K_TSS_SetUser"}}},
        {"impact group not between rooms side by side",
         [](TNumericData_Raum &d) { d.SE.CHK_LN = d.SE.CHK_DLW = d.SE.CHK_K_TSS = 1; },
         {}},
        {"C of the massive element",
         [](TNumericData_Raum &d) {
             // A C that differs from the default counts as typed, and 0 is such a value. The line
             // needs rating 1, the one that uses C.
             d.RESULT_RwC = 1;
             d.SE.C = 0;
         },
         {{RemarkInfo, "   INFO: Separating element, C_SetUser"}}},
        {"C of the lightweight element",
         [](TNumericData_Raum &d) {
             // A lightweight element is judged by C_LW, so the 0 in C, which would bring a note
             // for a massive one, has no effect.
             d.RESULT_RwC = 1;
             d.SE.TYPE = 1;
             d.SE.Rw = 52;
             d.SE.C = 0;
             d.SE.C_LW = -1;
         },
         {}},
        {"Ctr rating with a C of 0",
         [](TNumericData_Raum &d) {
             // Rating 2 uses Ctr, so a changed C is not mentioned.
             d.RESULT_RwC = 2;
             d.SE.C = 0;
         },
         {}},
    };
    ExpectLines(std::begin(cases), std::end(cases));

    // The negative CI is the CI term the L'n,w + CI result used (CI,0 - CI,delta), the one
    // SIA 181 leaves out of L'tot, not the stored SE_CI: a computed Ln,w,eq takes -11 dB.
    struct {
        const char *what;
        // Only the sign of ci0 - ciDelta decides: -11 - 0 = -11 and -11 + 10 = -1 bring the
        // remark, -11 + 13 = 2 and -10 + 10 = 0 do not. The stored value is set to the opposite
        // sign in several rows, so a check that read it would fail.
        long double storedCI, ci0, ciDelta;
        bool remark;
    } const ciCases[] = {
        {"computed bare floor, stored default CI", 2, -11, 0, true},
        {"computed floor with a screed, term -1", 2, -11, -10, true},
        {"computed floor with a screed, term +2, stored CI negative", -1, -11, -13, false},
        {"typed Ln,w,eq with its positive CI", 2, 2, 0, false},
        {"typed Ln,w,eq with a negative CI", -1, -1, 0, true},
        {"a term of 0", -1, -10, -10, false},
    };
    const TRemarkLines ciNegative{{RemarkInfo, "   INFO: Separating element, CI_negative"}};
    for (const auto &c : ciCases) {
        TNumericData_Raum sia = Quiet();
        // An area of 5 tells the norms apart: under DIN it brings the area note, under SIA 181 no
        // line. That leaves the CI remark as the only line possible in the SIA comparison.
        sia.SE.AREA = 5;
        sia.ROOMSIT = 1;
        sia.RESULT_LnwCI = 1;
        sia.SE.CI = c.storedCI;
        sia.ImpactCI0 = c.ci0;
        sia.ImpactCIDelta = c.ciDelta;
        EXPECT_EQ(CheckLines(Show(sia, 2, 2).Lines), c.remark ? ciNegative : TRemarkLines{}) << c.what;
        EXPECT_EQ(CheckLines(Show(sia, 1, 1).Lines),
                  (TRemarkLines{{RemarkInfo, "   INFO: Separating element, Warning_SEarea"}}))
            << c.what << ": under DIN never";
        // The term itself is unchanged, so the remark must depend on the rating being switched on.
        sia.RESULT_LnwCI = 0;
        EXPECT_EQ(CheckLines(Show(sia, 2, 2).Lines), TRemarkLines{}) << c.what << ": without CI never";
    }
}

TEST(ResultsRaum, FlankLines)
{
    const LineCase cases[] = {
        {"every typed value of flank 2, coupling 1",
         [](TNumericData_Raum &d) {
             FLANKE_T &f = d.Flank[1];
             // The coupling line needs both this value and the CHK_D flag; the next row sets the
             // flag alone and gets no line.
             f.CPL = 1;
             f.CHK_D = f.F.CHK_AREA = f.f.CHK_AREA = f.CHK_L = f.F.CHK_M = f.f.CHK_M = f.F.CHK_RW = f.f.CHK_RW = 1;
             // These flags belong to the junction or to the flank as a whole, so their lines name
             // F2 even where the path involves side f.
             f.CHK_KFf = f.CHK_RFf = f.CHK_KFd = f.CHK_RFd = f.CHK_KDf = f.CHK_RDf = f.CHK_R = 1;
         },
         {{RemarkInfo, "   INFO: Flank F2: Coupling_improvement_SetUser"},
          {RemarkInfo, "   INFO: Flank F2: area_AF_SetUser"},
          {RemarkInfo, "   INFO: Flank f2: area_Af_SetUser"},
          {RemarkInfo, "   INFO: Flank F2: lenght_lf_SetUser"},
          {RemarkInfo, "   INFO: Flank F2: mF_SetUser"},
          {RemarkInfo, "   INFO: Flank f2: mf_SetUser"},
          {RemarkInfo, "   INFO: Flank F2: RFw_SetUser"},
          {RemarkInfo, "   INFO: Flank f2: Rfw_SetUser"},
          {RemarkInfo, "   INFO: Flank F2: K_Ff_SetUser"},
          {RemarkInfo, "   INFO: Flank F2: R_Ff_SetUser"},
          {RemarkInfo, "   INFO: Flank F2: K_Fd_SetUser"},
          {RemarkInfo, "   INFO: Flank F2: R_Fd_SetUser"},
          {RemarkInfo, "   INFO: Flank F2: K_Df_SetUser"},
          {RemarkInfo, "   INFO: Flank F2: R_Df_SetUser"},
          {RemarkInfo, "   INFO: Flank F2: R_SetUser"}}},
        {"coupling 0 with its flag, switched-off flank with flags",
         [](TNumericData_Raum &d) {
             d.Flank[0].CHK_D = 1;
             // A flank that is switched off reports only that; its flag for a typed R is passed
             // over.
             d.Flank[2].CHK = 1;
             d.Flank[2].CHK_R = 1;
         },
         {{RemarkInfo, "   Info_F3_deactivated"}}},
        {"linings",
         [](TNumericData_Raum &d) {
             // A positive f0, even 0.1, is enough. Side f1 has its lining on but no f0, and F4 has
             // a negative one, so both are warned about.
             d.Flank[0].F.CHK_VS = 1;
             d.Flank[0].F.VS.F0 = 0.1L;
             d.Flank[0].f.CHK_VS = 1;
             d.Flank[3].F.CHK_VS = 1;
             d.Flank[3].F.VS.F0 = -5;
         },
         {{RemarkWarning, "   WARNING: Flank f1: Warning_fo"}, {RemarkWarning, "   WARNING: Flank F4: Warning_fo"}}},
        {"C terms by construction",
         [](TNumericData_Raum &d) {
             // Which C counts depends on the construction: F1 is lightweight and is judged by CF,
             // f1 is massive and is judged by C. The changed Ctr of f2 brings nothing, because
             // rating 1 does not use it.
             d.RESULT_RwC = 1;
             d.Flank[0].F.TYPE = 1;
             d.Flank[0].F.DNFW = 55;
             d.Flank[0].F.CF = 0; // its massive C stays -1.6
             d.Flank[0].f.C = 0;
             d.Flank[1].f.Ctr = 0;
         },
         {{RemarkInfo, "   INFO: Flank F1: C_SetUser"}, {RemarkInfo, "   INFO: Flank f1: C_SetUser"}}},
        {"lightweight flank without Dn,f,w",
         [](TNumericData_Raum &d) {
             // A lightweight side needs its Dn,f,w; zero counts as not given and brings a warning,
             // not an error.
             d.Flank[3].f.TYPE = 1;
             d.Flank[3].f.DNFW = 0;
         },
         {{RemarkWarning, "   WARNING: Flank f4: Warning_No_Dnfw"}}},
        {"calculated junction at a butt joint of unlike flanks",
         [](TNumericData_Raum &d) {
             // The warning needs a calculated junction, a butt joint and sides not marked as
             // identical. Flank 2 has all three, flank 3 is marked identical, and flank 4 has no
             // butt joint, so only flank 2 is named.
             d.Flank[1].Calc_DKij = d.Flank[1].Butt_joint = 1; // equal indices, not marked identical
             d.Flank[2].Calc_DKij = d.Flank[2].Butt_joint = d.Flank[2].IdenticalToRoom1 = 1;
             d.Flank[3].Calc_DKij = d.Flank[3].IdenticalToRoom1 = 1;
             // Differing layers do not bring the warning by themselves; here the identical mark is
             // set and there is no butt joint.
             d.Flank[3].f.Layers.DTYP = 4;
         },
         {{RemarkWarning, "   WARNING: Flank F2/f2: Warning_DKij"}}},
    };
    ExpectLines(std::begin(cases), std::end(cases));
}

} // namespace
