// The external wall's panel and remark list on hand-set numeric records, with the
// identity language (a key's text is the key).
#include "SrcBA/ReportGlobals.h"
#include "SrcMain/ResultKinds.h"
#include "ResultTestSupport.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A calculated massive wall with four massive flanks whose data call for no remark.
TNumericData_AW Quiet()
{
    TNumericData_AW d;
    // The area of 12 is the limit for the element area: a case that sets ElementArea to 12 gets
    // the covered-wall error.
    d.Wall.AW_AREA = 12;
    d.Wall.AW_M = 300;
    d.Wall.AW_R = 55;
    d.Wall.AW_C = -1.6L;
    d.Wall.AW_Ctr = -4.6L;
    // Taken by reference, as the loop fills the record itself; the inner loop covers the outer
    // side F and the room side f of each flank.
    for (AW_NUMDATA_FLANKE_T &f : d.Flank)
        for (AW_FLANK_SIDE_T *s : {&f.F, &f.f}) {
            // A mass of 300 stays clear of the zero and below-50 remarks, and an area of 9 clear
            // of the small-area error. Neither term is 0, since a 0 on a massive side brings a
            // note once RESULT_RwC selects that term.
            s->M = 300;
            s->AREA = 9;
            s->C = -1.6L;
            s->Ctr = -4.6L;
        }
    // Has a second decimal so that rounding can be seen: the bar keeps 52.34 while the text reads
    // 52.3.
    d.RwResultNet = 52.34L;
    d.DnTw = 47.0L;
    // Below the main value, so the quiet wall meets its requirement.
    d.RwRequired = 35;
    // Comes back in the result block as "Rem_VHM_LS = 2.0 dB".
    d.RESULT_VHM = 2;
    // A finite value here must come back unchanged, which the range test checks at its end.
    d.RwWallAllPaths = 56.1L;
    return d;
}

// The first name becomes the heading, the second stands in the wall's own error lines, and the
// list names flanks. It has three entries for four flanks.
const TAWNames kNames{"Facade", "Wall D", {"Roof F1", "Floor F2", "Wall F3"}};

using Shown = TShown<TNumericData_AW>;

Shown Show(TNumericData_AW d, int norm = 1, int language = 1)
{
    // The record is a copy: what ShowResultsAW writes back into it is returned as After, and the
    // caller's record stays as it was. ResultErrorsAW is the flag that ShowWith presets and reads.
    return ShowWith([](TNumericData_AW &r, const TResultTarget &to) { ShowResultsAW(kNames, r, to); }, ResultErrorsAW,
                    d, norm, language);
}

using LineCase = TLineCase<TNumericData_AW>;

void ExpectLines(const LineCase *begin, const LineCase *end)
{
    // The lambda fixes standard and language to their defaults, so the line tables run under
    // standard 1 without repeating it.
    ExpectCaseLines(begin, end, Quiet(), [](const TNumericData_AW &d) { return Show(d); });
}

TEST(ResultsAW, NewElementShowsNoChartAndCountsItsLines)
{
    const Shown s = Show(TNumericData_AW{});
    EXPECT_FALSE(s.Panel.Charts[0].PanelVisible);
    EXPECT_EQ(s.Panel.Charts[0].Bar().Count(), 0);
    EXPECT_EQ(s.Missing, 1);
    // Skips the three heading lines and takes all the rest. CheckLines stops at the first empty
    // plain line, so if both are equal there is no such line and hence no result block.
    const TRemarkLines checks(s.Lines.begin() + 3, s.Lines.end());
    EXPECT_EQ(CheckLines(s.Lines), checks) << "no result block";
    EXPECT_EQ(s.Panel.Remark.Caption, SummaryOf(checks));
    EXPECT_FALSE(checks.empty()); // its flank areas of 0 are errors
    EXPECT_EQ(s.Errors, 1);
}

TEST(ResultsAW, MainValueWithCtrUnderDin)
{
    TNumericData_AW d = Quiet();
    // Selects the Ctr term: the value text becomes "R'w + Ctr" and the tag "Ctr".
    d.RESULT_RwC = 2;
    d.Wall.AW_Ctr = -4.6L;
    const Shown s = Show(d);
    const TPanelChart &c = s.Panel.Charts[0];
    EXPECT_TRUE(c.PanelVisible && c.ChartVisible);
    EXPECT_EQ(c.Head, "lb_ResultHead_AW");
    EXPECT_EQ(c.Chart.BottomAxis.Minimum, 30);
    EXPECT_EQ(c.Chart.BottomAxis.Maximum, 70);
    ASSERT_EQ(c.Bar().Count(), 1);
    // The bar gets the unrounded value. The tolerance allows for the step from long double to
    // double.
    EXPECT_NEAR(c.Bar().XValue(0), 52.34, 1e-9);
    EXPECT_EQ(c.Results, "R'w + Ctr = 52.3 dB");
    // Two points make up the requirement line. It is drawn 0.2 beside its value: the required 35
    // stands at 35.2.
    ASSERT_EQ(c.Requirement().Count(), 2);
    EXPECT_NEAR(c.Requirement().XValue(0), 35.2, 1e-9);
    EXPECT_EQ(c.Recommendation().Count(), 0);
    // 52.34 is at least 35. No recommendation is drawn, so the picture beside it is the empty one
    // and its label is hidden.
    EXPECT_EQ(c.DinPicture, TPanelPicture::OK);
    EXPECT_TRUE(c.DinLabelVisible);
    EXPECT_EQ(c.MakerPicture, TPanelPicture::Leer);
    EXPECT_FALSE(c.MakerLabelVisible);
    EXPECT_EQ(s.Panel.CCtr.Caption, "Ctr");
    EXPECT_FALSE(s.Panel.Charts[1].PanelVisible);
    EXPECT_EQ(s.Missing, 0);
}

TEST(ResultsAW, SiaWithCtrShowsDed)
{
    TNumericData_AW d = Quiet();
    d.RESULT_RwC = 2;
    // Under standard 2 with the Ctr term this value takes the place of R'w in bar and text, 41.27
    // being written as 41.3.
    d.DeD = 41.27L;
    const Shown s = Show(d, 2, 2);
    const TPanelChart &c = s.Panel.Charts[0];
    EXPECT_NEAR(c.Bar().XValue(0), 41.27, 1e-9);
    EXPECT_EQ(c.Results, "De,d = 41.3 dB (SIA 181)");
    // The record still requires 35, but neither line nor verdict is shown for De,d.
    EXPECT_EQ(c.Requirement().Count(), 0);
    EXPECT_EQ(c.DinPicture, TPanelPicture::Leer);
    EXPECT_FALSE(c.DinLabelVisible);
    EXPECT_TRUE(s.Panel.SIA.Visible && s.Panel.DIN.Visible);
    // Nine lines, one more than under DIN, because De,d gets a line of its own below R'w and
    // DnT,w.
    const TRemarkLines block(s.Lines.end() - 9, s.Lines.end());
    const TRemarkLines expected = {
        {RemarkPlain, ""},
        {RemarkPlain, "   AW_Results: *)"},
        {RemarkPlain, ""},
        {RemarkPlain, "      R'w + Ctr = 52.3 dB"},
        {RemarkPlain, "      DnT,w + Ctr = 47.0 dB"},
        {RemarkPlain, "      De,d = 41.3 dB (SIA 181)"},
        {RemarkPlain, ""},
        {RemarkPlain, "   *) Rem_VHM_LS = 2.0 dB"},
        {RemarkPlain, "      Rem_KAL = 0.0 dB"},
    };
    EXPECT_EQ(block, expected);

    // Without De,d the chart panel stays, with a bar at 0 and no text; it does not fall back to
    // R'w.
    d.DeD = 0;
    const Shown none = Show(d, 2, 2);
    EXPECT_TRUE(none.Panel.Charts[0].PanelVisible);
    EXPECT_EQ(none.Panel.Charts[0].Bar().XValue(0), 0);
    EXPECT_EQ(none.Panel.Charts[0].Results, "");

    // With the C term the same standard shows R'w again, and the requirement line and the verdict
    // label return with it, although De,d is still 0.
    d.RESULT_RwC = 1;
    const Shown withC = Show(d, 2, 2);
    EXPECT_EQ(withC.Panel.Charts[0].Results, "R'w + C = 52.3 dB");
    EXPECT_EQ(withC.Panel.Charts[0].Requirement().Count(), 2);
    EXPECT_TRUE(withC.Panel.Charts[0].DinLabelVisible);
}

TEST(ResultsAW, RequirementAtTheMarkers)
{
    // The edges of the comparison with 52.34. An equal value is met and 52.4 is not. At exactly
    // 888 the line is gone but the verdict remains, and from 888.8 on there is no verdict either.
    const struct {
        long double Required;
        // Two points for a drawn line, 0 for none.
        int MarkPoints;
        TPanelPicture Picture;
        bool Label;
    } cases[] = {{52.34L, 2, TPanelPicture::OK, true},
                 {52.4L, 2, TPanelPicture::NoOK, true},
                 {888.0L, 0, TPanelPicture::NoOK, true},
                 {888.8L, 0, TPanelPicture::Leer, false},
                 {999.9L, 0, TPanelPicture::Leer, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<double>(c.Required));
        // A fresh record per row, so that no row depends on the one before.
        TNumericData_AW d = Quiet();
        d.RwRequired = c.Required;
        const Shown s = Show(d);
        EXPECT_EQ(s.Panel.Charts[0].Requirement().Count(), c.MarkPoints);
        EXPECT_EQ(s.Panel.Charts[0].DinPicture, c.Picture);
        EXPECT_EQ(s.Panel.Charts[0].DinLabelVisible, c.Label);
    }
}

// The main value is not guarded: a marker or NaN hides the chart and stays as it is;
// the value with flank paths, which the panel does not show, is guarded.
TEST(ResultsAW, MainValueOutsideTheRangeHidesTheChartAndTheBlock)
{
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    // Two values from 888 up, zero and NaN each count as no result.
    for (long double rw : {999.9L, 888.0L, 0.0L, nan}) {
        SCOPED_TRACE(static_cast<double>(rw));
        TNumericData_AW d = Quiet();
        d.RwResultNet = rw;
        // Infinity in the guarded value must come back as 0, while the main value beside it comes
        // back untouched.
        d.RwWallAllPaths = std::numeric_limits<long double>::infinity();
        // Brings one note, which shows that the remarks of this branch are still written when the
        // chart is hidden.
        d.CHK_SWF = true;
        const Shown s = Show(d);
        EXPECT_FALSE(s.Panel.Charts[0].PanelVisible);
        EXPECT_EQ(s.Panel.Charts[0].Bar().Count(), 0);
        EXPECT_EQ(s.Missing, 1);
        EXPECT_EQ(s.After.RwWallAllPaths, 0);
        // NaN is unequal to itself, so it needs isnan; the other values are compared directly.
        EXPECT_TRUE(std::isnan(rw) ? std::isnan(s.After.RwResultNet) : s.After.RwResultNet == rw);
        // The area note of the branch still comes, the block does not.
        EXPECT_EQ(TRemarkLines(s.Lines.begin() + 3, s.Lines.end()),
                  (TRemarkLines{{RemarkInfo, "   INFO: Results S(W+F): SWF_SetUser"}}));
    }
    EXPECT_EQ(Show(Quiet()).After.RwWallAllPaths, 56.1L);
}

TEST(ResultsAW, GeneralAndMassLawLines)
{
    // Each row changes a fresh quiet record and lists every line it must bring, in order. An
    // extra, missing or swapped line fails the row, so a new remark in the code has to be placed
    // in these tables at its position. The lambdas capture nothing, as Set is a plain function
    // pointer.
    const LineCase cases[] = {
        {"lightweight without Rw",
         [](TNumericData_AW &d) {
             // AW_R is still 55 from the quiet record; the error for a lightweight wall comes in
             // spite of it.
             d.Wall.AW_TYPE = 1;
             d.Wall.AW_C_LW = -1;
         },
         {{RemarkError, "   AW_Error_Rw=0"}}},
        {"masonry notes, none for a flank switched off",
         [](TNumericData_AW &d) {
             d.Wall.AW_MasonryOK = false;
             d.Flank[0].f.MasonryOK = false;
             // Flank 3 is switched off, so its masonry note gives way to the line saying that it
             // is deactivated.
             d.Flank[2].CHK = true;
             d.Flank[2].F.MasonryOK = false;
         },
         {{RemarkInfo, "   AW_Maker_Product"},
          {RemarkInfo, "   f1_Maker_Product"},
          {RemarkInfo, "   Info_F3_deactivated"}}},
        {"equation notes",
         [](TNumericData_AW &d) {
             // The wall type ends up in the key, 4 for the wall and 3 for flank F2. The equation
             // notes come first, followed by the notes on typed values.
             d.Wall.AW_CHK_M = true;
             d.Wall.Layers.WALLTYP = 4;
             d.Flank[1].F.CHK_M = true;
             d.Flank[1].F.Layers.WALLTYP = 3;
             // With both mass and Rw typed, flank f4 gets the two notes on typed values and no
             // equation note.
             d.Flank[3].f.CHK_M = true;
             d.Flank[3].f.CHK_RW = true;
         },
         {{RemarkInfo, "   INFO: External_element: Info_equation_mass_calc_4"},
          {RemarkInfo, "   INFO: external_flank F2: Info_equation_mass_calc_3"},
          {RemarkInfo, "   INFO: External_element, m_SetUser"},
          {RemarkInfo, "   INFO: Flank F2: mF_SetUser"},
          {RemarkInfo, "   INFO: Flank f4: mf_SetUser"},
          {RemarkInfo, "   INFO: Flank f4: Rfw_SetUser"}}},
        {"out of range, also on a flank switched off",
         [](TNumericData_AW &d) {
             d.Wall.AW_OutOfMassRange = true;
             // Switching a flank off does not silence its mass-range warning, unlike its masonry
             // note above; the deactivated line follows the warning.
             d.Flank[1].CHK = true;
             d.Flank[1].f.OutOfMassRange = true;
         },
         {{RemarkWarning, "   AW_WarningOutOfMassRange"},
          {RemarkWarning, "   WarningOutOfMassRange_f2"},
          {RemarkInfo, "   Info_F2_deactivated"}}},
        {"wall type 6",
         [](TNumericData_AW &d) {
             d.Wall.Layers.WALLTYP = 6;
             // With mass 0 the wall gets the zero-mass error, which comes after the warning for
             // flank F1.
             d.Wall.AW_M = 0;
             d.Flank[0].F.Layers.WALLTYP = 6;
         },
         {{RemarkWarning, "   Warning_F1_equation_mass_calc"}, {RemarkError, "   Error_AW_m=0"}}},
        {"wall type 6 with Rw typed: no hint to type it",
         [](TNumericData_AW &d) {
             d.Wall.Layers.WALLTYP = 6;
             d.Wall.AW_CHK_R = true;
             d.Flank[0].F.Layers.WALLTYP = 6;
             d.Flank[0].F.CHK_RW = true;
             d.Flank[2].f.Layers.WALLTYP = 6;
             d.Flank[2].f.CHK_RW = true;
         },
         {{RemarkInfo, "   INFO: External_element, Rw_SetUser"},
          {RemarkInfo, "   INFO: Flank F1: RFw_SetUser"},
          {RemarkInfo, "   INFO: Flank f3: Rfw_SetUser"}}},
        {"zero and light masses",
         [](TNumericData_AW &d) {
             // Mass 30 warns and the 50 of the next line does not, so the limit itself is allowed.
             d.Flank[0].F.M = 30;
             d.Flank[1].F.M = 50;
             // A mass of 0 is an error and not a light-mass warning, and the flank also gets the
             // note that it transmits nothing.
             d.Flank[2].F.M = 0;
             // Mass and area both 0 mean that the side is not there: f2 gets the note alone, while
             // f4 with an area of 5 gets the error as well.
             d.Flank[1].f.M = 0;
             d.Flank[1].f.AREA = 0;
             d.Flank[3].f.M = 0;
             d.Flank[3].f.AREA = 5;
             // A lightweight room side of 25 still gets the light-mass warning; the outer side is
             // treated differently, as the check after the table shows.
             d.Flank[0].f.TYPE = 1;
             d.Flank[0].f.M = 25;
         },
         {{RemarkError, "   Error_F3_m=0"},
          {RemarkError, "   Error_f4_m=0"},
          {RemarkWarning, "   Warning_F1_m<50"},
          {RemarkWarning, "   Warning_f1_m<50"},
          {RemarkInfo, "   INFO: Flank f2: NoFlankTransmission_f"},
          {RemarkInfo, "   INFO: Flank F3: NoFlankTransmission_F"},
          {RemarkInfo, "   INFO: Flank f4: NoFlankTransmission_f"}}},
        {"a small outer flank area stops the mass-law group",
         [](TNumericData_AW &d) {
             // Mass 0 and the range flag would each bring a line, but the flank area of 0.4 leaves
             // just its own error.
             d.Wall.AW_M = 0;
             d.Wall.AW_OutOfMassRange = true;
             d.Flank[1].F.AREA = 0.4L;
         },
         {{RemarkError, "   ERROR: external_flank F2: AW_area_AF"}}},
    };
    ExpectLines(std::begin(cases), std::end(cases));

    // The counterpart to the light room side in the table: a lightweight outer side with the same
    // mass of 25 brings no line at all.
    TNumericData_AW lightOuter = Quiet();
    lightOuter.Flank[0].F.TYPE = 1;
    lightOuter.Flank[0].F.M = 25;
    EXPECT_EQ(CheckLines(Show(lightOuter).Lines), TRemarkLines{});
}

TEST(ResultsAW, VolumeFlankAndElementLines)
{
    const LineCase cases[] = {
        {"typed volume and flank off with a small area",
         [](TNumericData_AW &d) {
             d.R_CHK_V = true;
             // Switching a flank off does not spare it the area check; 0.3 is still an error,
             // written after the deactivated line.
             d.Flank[1].CHK = true;
             d.Flank[1].F.AREA = 0.3L;
         },
         {{RemarkInfo, "   INFO: Volume_Room_SetUser"},
          {RemarkInfo, "   Info_F2_deactivated"},
          {RemarkError, "   ERROR: external_flank F2: AW_area_AF"}}},
        {"all flanks off, with typed values flagged",
         [](TNumericData_AW &d) {
             // Typed area, length and result as well as a zero outer mass would each bring a line
             // on an active flank; switched off, the four flanks write one line each.
             for (AW_NUMDATA_FLANKE_T &f : d.Flank) {
                 f.CHK = true;
                 f.F.CHK_AREA = f.CHK_L = f.R_RES.CHK = true;
                 f.F.M = 0;
             }
         },
         {{RemarkInfo, "   Info_F1_deactivated"},
          {RemarkInfo, "   Info_F2_deactivated"},
          {RemarkInfo, "   Info_F3_deactivated"},
          {RemarkInfo, "   Info_F4_deactivated"}}},
        {"wall covered by its elements",
         [](TNumericData_AW &d) { d.Wall.ElementArea = 12; },
         {{RemarkError, "   ERROR: Wall D: AW_ElementArea"}}},
        {"facade flanks: covered, named, typed RDd",
         [](TNumericData_AW &d) {
             // Flanks 1, 3 and 4 are in situation 1 and flank 2 in situation 0, where neither the
             // covered area nor the typed RDd is reported.
             d.AW_Sit_F = {1, 0, 1, 1};
             // 9 of 9 is already covered, so equality is an error. With CHK_ID set the line
             // carries the wall's name; flank 3, without it, carries its own.
             d.Flank[0].ElementArea = 9;
             d.Flank[0].CHK_ID = true;
             d.Flank[1].ElementArea = 9; // situation 0: no check
             d.Flank[1].CHK_RDd = true;
             d.Flank[2].ElementArea = 10;
             d.Flank[2].CHK_RDd = true;
             d.Flank[3].CHK_RDd = true;
             // 20 is more than the flank's area of 9, yet flank 4 gets no area line, just the note
             // on its typed RDd.
             d.Flank[3].ElementArea = 20;
         },
         {{RemarkError, "   ERROR: F1: Wall D: AW_ElementArea"},
          {RemarkError, "   ERROR: F3: Wall F3: AW_ElementArea"},
          {RemarkInfo, "   INFO: Flank F3: RDdw_SetUser"},
          {RemarkInfo, "   INFO: Flank F4: RDdw_SetUser"}}},
        {"typed values and terms of the element",
         [](TNumericData_AW &d) {
             d.Wall.AW_CHK_AREA = d.Wall.AW_CHK_R = d.Wall.AW_CHK_RDd = true;
             // The C term is selected, so its 0 is noted while the 0 of Ctr, which is not in use,
             // is passed over.
             d.RESULT_RwC = 1;
             d.Wall.AW_C = 0;
             d.Wall.AW_Ctr = 0;
         },
         {{RemarkInfo, "   INFO: External_element, Area_Ss_SetUser"},
          {RemarkInfo, "   INFO: External_element, Rw_SetUser"},
          {RemarkInfo, "   INFO: External_element, RDdw_SetUser"},
          {RemarkInfo, "   INFO: External_element, C_SetUser"}}},
        {"linings without f0",
         [](TNumericData_AW &d) {
             // Both linings lack f0 and the wording does not tell them apart, so the same line is
             // expected twice.
             d.Wall.AW_CHK_VS1 = true;
             d.Wall.AW_VS1_Typ = 2;
             d.Wall.AW_CHK_VS2 = true;
             d.Wall.AW_VS2_Typ = 8;
         },
         {{RemarkWarning, "   WARNING: External_element: Warning_fo"},
          {RemarkWarning, "   WARNING: External_element: Warning_fo"}}},
        {"an outer lining of type 7 needs no f0",
         [](TNumericData_AW &d) {
             d.Wall.AW_CHK_VS1 = true;
             d.Wall.AW_VS1_Typ = 7;
         },
         {}},
        {"incomplete sub-elements by position",
         [](TNumericData_AW &d) {
             // The position counts from 1 through the whole list, including elements that belong
             // to a flank: the first is complete, the second lacks its last value and the third
             // its sizes, hence 2 and 3. Line and point elements are numbered on their own.
             d.Wall.AreaElements = {
                 {AW_EXTERNAL, 1, 2, 0, 0, 35}, {AW_EXTERNAL, 1, 2, 0, 0, 0}, {AW_FLANK_1, 0, 0, 0, 0, 30}};
             d.Wall.LineElements = {{AW_EXTERNAL, 2, 0, 0, 1, 0}};
             d.Wall.PointElements = {{}};
         },
         {{RemarkWarning, "   AW_WarningAreaElement 2: AW_WarningSubElements"},
          {RemarkWarning, "   AW_WarningAreaElement 3: AW_WarningSubElements"},
          {RemarkWarning, "   AW_WarningLineElement 1: AW_WarningSubElements"},
          {RemarkWarning, "   AW_WarningPointElement 1: AW_WarningSubElements"}}},
    };
    ExpectLines(std::begin(cases), std::end(cases));
}

// Without a usable Rw of the element only its typed-Rw warning stays of the branch.
TEST(ResultsAW, WithoutARwOfTheElementTheBranchIsSilent)
{
    TNumericData_AW d = Quiet();
    // 999.9 is no usable value. The flags set below would otherwise bring lines for the covered
    // area, the flank area and the result area, and these must stay away.
    d.Wall.AW_R = 999.9L;
    d.Wall.ElementArea = 20;
    d.Wall.AW_CHK_M = true;
    d.Flank[0].F.CHK_AREA = true;
    d.CHK_SG = true;
    d.Wall.AW_CHK_AREA = true;
    const Shown computed = Show(d);
    // Compares up to the very end instead of using CheckLines, so that a result block would be
    // noticed. RwResultNet is still 52.34, yet none is written.
    EXPECT_EQ(TRemarkLines(computed.Lines.begin() + 3, computed.Lines.end()),
              (TRemarkLines{{RemarkInfo, "   INFO: External_element: Info_equation_mass_calc_012"},
                            {RemarkInfo, "   INFO: External_element, Area_Ss_SetUser"}}));
    // A typed Rw of 0 brings the warning. AW_CHK_M is still set, but the equation note goes, as Rw
    // is no longer computed from the mass.
    d.Wall.AW_CHK_R = true;
    d.Wall.AW_R = 0;
    const Shown s = Show(d);
    EXPECT_EQ(TRemarkLines(s.Lines.begin() + 3, s.Lines.end()),
              (TRemarkLines{{RemarkInfo, "   INFO: External_element, Area_Ss_SetUser"},
                            {RemarkWarning, "   WARNING: External_element: Rw_AW_Warning"}}));
}

TEST(ResultsAW, FlankLines)
{
    const LineCase cases[] = {
        {"all flags of flank 1 in situation 0, both masses zero",
         [](TNumericData_AW &d) {
             AW_NUMDATA_FLANKE_T &f = d.Flank[0];
             // Both masses are 0 but only the room side has no area. So F1 is an error and f1 is
             // not, and both sides get the note about missing transmission.
             f.F.M = f.f.M = 0;
             f.f.AREA = 0;
             // The lines come in a fixed order: areas, length, masses and Rw values, outer side
             // before room side, then K before R for each path and the flank's result last.
             f.F.CHK_AREA = f.f.CHK_AREA = f.CHK_L = f.F.CHK_M = f.f.CHK_M = f.F.CHK_RW = f.f.CHK_RW = true;
             f.KFf.CHK = f.RFf.CHK = f.KFd.CHK = f.RFd.CHK = f.KDf.CHK = f.RDf.CHK = f.R_RES.CHK = true;
         },
         {{RemarkError, "   Error_F1_m=0"},
          {RemarkInfo, "   INFO: Flank F1: NoFlankTransmission_F"},
          {RemarkInfo, "   INFO: Flank f1: NoFlankTransmission_f"},
          {RemarkInfo, "   INFO: Flank F1: area_AF_SetUser"},
          {RemarkInfo, "   INFO: Flank f1: area_Af_SetUser"},
          {RemarkInfo, "   INFO: Flank F1: lenght_lf_SetUser"},
          {RemarkInfo, "   INFO: Flank F1: mF_SetUser"},
          {RemarkInfo, "   INFO: Flank f1: mf_SetUser"},
          {RemarkInfo, "   INFO: Flank F1: RFw_SetUser"},
          {RemarkInfo, "   INFO: Flank f1: Rfw_SetUser"},
          {RemarkInfo, "   INFO: Flank F1: K_Ff_SetUser"},
          {RemarkInfo, "   INFO: Flank F1: R_Ff_SetUser"},
          {RemarkInfo, "   INFO: Flank F1: K_Fd_SetUser"},
          {RemarkInfo, "   INFO: Flank F1: R_Fd_SetUser"},
          {RemarkInfo, "   INFO: Flank F1: K_Df_SetUser"},
          {RemarkInfo, "   INFO: Flank F1: R_Df_SetUser"},
          {RemarkInfo, "   INFO: Flank F1: R_SetUser"}}},
        {"room-side mass zero in the facade situation",
         [](TNumericData_AW &d) {
             // In this situation a room side without mass and area is expected and brings no line;
             // in situation 0 the same data bring the no-transmission note.
             d.AW_Sit_F[2] = 1;
             d.Flank[2].f.M = 0;
             d.Flank[2].f.AREA = 0;
         },
         {}},
        {"room-side lining, flank 2 off",
         [](TNumericData_AW &d) {
             // Three room-side linings: flank 2 is off and silent, flank 3 has an f0 and is
             // accepted even at 0.1, and flank 4 has none and is warned about.
             d.Flank[1].CHK = true;
             d.Flank[1].f.CHK_VS = true;
             d.Flank[2].f.CHK_VS = true;
             d.Flank[2].f.VS_F0 = 0.1L;
             d.Flank[3].f.CHK_VS = true;
         },
         {{RemarkInfo, "   Info_F2_deactivated"}, {RemarkWarning, "   WARNING: Flank f4: Warning_fo"}}},
        {"C terms of massive sides only",
         [](TNumericData_AW &d) {
             d.RESULT_RwC = 1;
             // Just the selected term counts: C is 0 and is noted, while Ctr beside it keeps its
             // usual value.
             d.Flank[0].F.C = 0;
             d.Flank[0].F.Ctr = -4.6L;
             d.Flank[1].f.C = 0;
             // A lightweight side may have a C of 0 without a note.
             d.Flank[2].F.TYPE = 1;
             d.Flank[2].F.C = 0;
         },
         {{RemarkInfo, "   INFO: external_flank F1: C_SetUser"},
          {RemarkInfo, "   INFO: roomside_flank f2: C_SetUser"}}},
        {"Ctr terms",
         [](TNumericData_AW &d) {
             d.RESULT_RwC = 2;
             // With Ctr selected this 0 in C is ignored, and the 0 in the Ctr of flank 4 is the
             // one reported.
             d.Flank[0].F.C = 0;
             d.Flank[3].F.Ctr = 0;
         },
         {{RemarkInfo, "   INFO: external_flank F4: Ctr_SetUser"}}},
    };
    ExpectLines(std::begin(cases), std::end(cases));
}

TEST(ResultsAW, LiningAndResultAreaLines)
{
    const LineCase cases[] = {
        {"ETICS above 500 on the wall",
         [](TNumericData_AW &d) {
             d.Wall.AW_CHK_VS1 = true;
             d.Wall.AW_VS1_Typ = 4;
             // Given so that the warning about a missing f0 does not mix with the one looked for.
             d.Wall.AW_VS1_F0 = 80;
             // Just above the limit; the next case shows that 500 itself is allowed.
             d.Wall.AW_M = 500.1L;
         },
         {{RemarkWarning, "   AW_WDVS_WarningOutOfMassRange500"}}},
        {"ETICS at 500 and 100",
         [](TNumericData_AW &d) {
             d.Wall.AW_CHK_VS1 = true;
             d.Wall.AW_VS1_Typ = 6;
             d.Wall.AW_VS1_F0 = 80;
             d.Wall.AW_M = 500;
             d.Flank[1].F.CHK_VS = true;
             d.Flank[1].F.VS_Typ = 5;
             // Exactly at the flanks' lower limit, where below 100 would warn. The lining of this
             // outer flank has no f0 here and no warning asks for one.
             d.Flank[1].F.M = 100;
         },
         {}},
        {"ETICS on light flanks, none on a flank switched off",
         [](TNumericData_AW &d) {
             // All four flanks start just below 100; then flank 3 is switched off and flank 4 gets
             // a lining of type 3, which is not ETICS, so the warnings for F1 and F2 remain.
             for (AW_NUMDATA_FLANKE_T &f : d.Flank) {
                 f.F.CHK_VS = true;
                 f.F.VS_Typ = 4;
                 f.F.M = 99.9L;
             }
             d.Flank[2].CHK = true;
             d.Flank[3].F.VS_Typ = 3;
         },
         {{RemarkInfo, "   Info_F3_deactivated"},
          {RemarkWarning, "   AW_F1_WDVS_WarningOutOfMassRange100"},
          {RemarkWarning, "   AW_F2_WDVS_WarningOutOfMassRange100"}}},
        {"facing masonry note for the wall only",
         [](TNumericData_AW &d) {
             d.RESULT_RwC = 1;
             // The wall and a flank both have facing masonry, but the note is written once, for
             // the wall.
             d.Wall.AW_CHK_VS1 = true;
             d.Wall.AW_VS1_Typ = 7;
             d.Flank[1].F.CHK_VS = true;
             d.Flank[1].F.VS_Typ = 8;
         },
         {{RemarkInfo, "   INFO: External_element: VSS_rem3"}}},
        {"facing masonry note for a flank of a wall without lining",
         [](TNumericData_AW &d) {
             d.RESULT_RwC = 2;
             // With no lining on the wall, the same flank lining now brings the note itself.
             d.Flank[1].F.CHK_VS = true;
             d.Flank[1].F.VS_Typ = 8;
         },
         {{RemarkInfo, "   INFO: external_flank F2: VSS_rem3"}}},
        {"no note without an adaptation term",
         [](TNumericData_AW &d) {
             // The same two linings as before, but RESULT_RwC is left alone, so the note about the
             // adaptation term has nothing to refer to.
             d.Wall.AW_CHK_VS1 = true;
             d.Wall.AW_VS1_Typ = 7;
             d.Flank[1].F.CHK_VS = true;
             d.Flank[1].F.VS_Typ = 8;
         },
         {}},
        {"typed result areas",
         [](TNumericData_AW &d) { d.CHK_SWF = d.CHK_SG = true; },
         {{RemarkInfo, "   INFO: Results S(W+F): SWF_SetUser"}, {RemarkInfo, "   INFO: Results SG: SG_SetUser"}}},
    };
    ExpectLines(std::begin(cases), std::end(cases));
}

TEST(ResultsAW, QuietWallWritesTheEightLineResultBlock)
{
    const Shown s = Show(Quiet());
    // The whole list is compared, heading included: three heading lines and then the block of
    // eight, with no remark between them. The other tests rely on this layout when they skip three
    // lines or stop at the empty one.
    const TRemarkLines expected = {
        {RemarkPlain, ""},
        {RemarkHeading, "Facade:"},
        {RemarkPlain, ""},
        {RemarkPlain, ""},
        {RemarkPlain, "   AW_Results: *)"},
        {RemarkPlain, ""},
        {RemarkPlain, "      R'w = 52.3 dB"},
        {RemarkPlain, "      DnT,w = 47.0 dB"},
        {RemarkPlain, ""},
        {RemarkPlain, "   *) Rem_VHM_LS = 2.0 dB"},
        {RemarkPlain, "      Rem_KAL = 0.0 dB"},
    };
    EXPECT_EQ(s.Lines, expected);
    // The flag was preset to 9, so 0 shows that it was written and not merely left alone.
    EXPECT_EQ(s.Errors, 0);
    EXPECT_FALSE(s.Panel.Error.Visible);
}

} // namespace
