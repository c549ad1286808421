// The result blocks of the separating element and the flanks: edit texts, hints,
// junction letters and the bars of each flank's chart.
#include "SrcFX/RaumSituation/RaumSituation_Paths.h"

#include "RaumFormSupport.h"
#include "calc/CalcConstants.h"
#include "platform/MessageBox.h"
#include "platform/TChart.h"

#include <gtest/gtest.h>

namespace {

// Language texts as their keys in angle brackets, so a test reads which text is used.
std::string Key(const char *key) { return std::string("<") + key + ">"; }

// A defined separating element and a massive flank 1 of 90 kg/m², Rw 45, C -1.6.
TNumericData_Raum Paths()
{
    TNumericData_Raum d;
    // The correction of -2 is already contained in RwSE: 55.5 - (-2) = 57.5, the Rs that the
    // separating element's test expects. RDd below holds the same 57.5, so a change to one of the
    // three values has to be carried through to the others.
    d.SE.RwSE = 55.5L;
    d.SE.KRw = -2;
    d.SE.M = 400;
    d.SE.AREA = 12;
    d.SE.RDd = 57.5L;
    // The wall index picks the mass-law note: 1 here leads to the text ending in _012, while index
    // 3 on the flank leads to the one ending in _3.
    d.SE.Layers.WALLTYP = 1;
    FLANKE_T &f = d.Flank[0];
    f.F.TYPE = 0;
    f.F.M = 90;
    f.F.RW = 45;
    f.F.C = -1.6L;
    f.F.Ctr = -4.6L;
    f.F.AREA = 8;
    f.F.Layers.WALLTYP = 3;
    // Assigned after the last field of F is set, so both members start with the same values. A
    // field set on F below this line would be missing from f.
    f.f = f.F;
    f.RFf = 60;
    f.RFd = 63.3L;
    // RDf stays unavailable while its neighbours get different numbers, so the bar test can tell
    // an empty slot from a filled one and see which value went where.
    f.RDf = NotAvailable;
    return d;
}

// Each case starts from the same fixture, applies one change and compares the whole hint, so a
// stray space or line break fails too. Because Key returns the key itself, the expected strings do
// not depend on any language table.
TEST(RaumPaths, ConstructionHintsFollowTheRatingAndTheUserValues)
{
    const std::string mass = ";  m' = 90.0 <UNIT_kgm2>";
    // The note brings its own line break. Two cases without a mass law still expect the bare break
    // after the mass, whereas a user's own Rw ends the hint with no break at all.
    const std::string note = "\r\n<Info_equation_mass_calc_3>";
    struct TCase {
        const char *Name;
        int Rating;
        bool UserM, UserRw;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*Change)(TNumericData_Raum &);
        std::string Hint;
        bool Warning;
    };
    // The range warning and the undefined separating element replace the whole hint instead of
    // adding to it. The range flag counts at the fixture's area of 8 but is ignored at 0.5. With
    // TYPE 1 the bracketed term comes from CF (-3.0), not from C (-1.6).
    const TCase cases[] = {
        {"R'w", 0, false, false, [](TNumericData_Raum &) {}, "Rw = 45.0 dB" + mass + note, false},
        {"R'w + C", 1, false, false, [](TNumericData_Raum &) {}, "Rw (C) = 45.0 (-1.6) dB" + mass + note, false},
        {"R'w + Ctr", 2, false, false, [](TNumericData_Raum &) {}, "Rw (Ctr) = 45.0 (-4.6) dB" + mass + note, false},
        {"own mass", 0, true, false, [](TNumericData_Raum &) {}, "Rw = 45.0 dB" + mass + "  (<User Input>)" + note,
         false},
        {"own Rw: no note", 0, false, true, [](TNumericData_Raum &) {}, "Rw = 45.0 dB" + mass + "  (<User Input>)",
         false},
        {"wall index 7: no note", 0, false, false, [](TNumericData_Raum &d) { d.Flank[0].F.Layers.WALLTYP = 7; },
         "Rw = 45.0 dB" + mass + "\r\n", false},
        {"C above 999.9 stays empty", 1, false, false, [](TNumericData_Raum &d) { d.Flank[0].F.C = 1000; },
         "Rw (C) = 45.0 () dB" + mass + note, false},
        {"lightweight terms, Rw from the catalogue: no mass law", 1, false, false,
         [](TNumericData_Raum &d) { d.Flank[0].F.TYPE = 1, d.Flank[0].F.CF = -3; },
         "Rw (C) = 45.0 (-3.0) dB" + mass + "\r\n", false},
        {"out of range", 0, false, false, [](TNumericData_Raum &d) { d.Flank[0].MassOutOfRangeR1 = 1; },
         "<WarningOutOfMassRange>", true},
        {"out of range on a small flank", 0, false, false,
         [](TNumericData_Raum &d) { d.Flank[0].MassOutOfRangeR1 = 1, d.Flank[0].F.AREA = 0.5L; },
         "Rw = 45.0 dB" + mass + note, false},
        {"separating element not defined", 0, false, false, [](TNumericData_Raum &d) { d.SE.RwSE = 999; },
         "<SE_notdefined>", true},
    };
    for (const TCase &c : cases) {
        TNumericData_Raum d = Paths();
        c.Change(d);
        TRaumPathChoices choices;
        choices.Rating = c.Rating;
        choices.UserM[0][0] = c.UserM;
        choices.UserRw[0][0] = c.UserRw;
        const TRaumPathResults r = DescribeRaumPaths(d, choices, Key);
        const TRaumSideBlock &s = r.Flanks[0].Side[0];
        EXPECT_EQ(s.Hint.Text, c.Hint) << c.Name;
        EXPECT_EQ(s.Hint.Warning, c.Warning) << c.Name;
    }
}

// The steps build on each other: d and choices keep earlier changes until d is rebuilt for the
// last check, so reordering them changes what is tested.
TEST(RaumPaths, SeparatingElementKeepsTheUsersValuesAndShowsItsNote)
{
    TNumericData_Raum d = Paths();
    TRaumPathChoices choices;
    TRaumSepBlock se = DescribeRaumPaths(d, choices, Key).SE;
    EXPECT_EQ(se.Rs, "57.5"); // the mass-law value before the correction
    EXPECT_EQ(se.KRw, "-2.0");
    EXPECT_EQ(se.C, "-1.6");
    EXPECT_EQ(se.Note.Text, "<Info_equation_mass_calc_012>");

    d.SE.SeMassOutOfRange = 1;
    se = DescribeRaumPaths(d, choices, Key).SE;
    EXPECT_EQ(se.Note.Text, "<WarningOutOfMassRange>");
    EXPECT_TRUE(se.Note.Warning);

    // The range flag from the step before is still set. The user's own Rs therefore has to silence
    // the warning as well as hold back the three values, which come back without a value rather
    // than as empty text.
    choices.UserRsSE = true;
    se = DescribeRaumPaths(d, choices, Key).SE;
    EXPECT_FALSE(se.Rs);
    EXPECT_FALSE(se.C);
    EXPECT_FALSE(se.Ctr);
    EXPECT_EQ(se.Note.Text, "");

    // UserRsSE is still true here, so an undefined element wins over the user's choice: Rs is
    // written as 0.0, neither left alone nor calculated as 999 + 2.
    d.SE.RwSE = 999;
    se = DescribeRaumPaths(d, choices, Key).SE;
    EXPECT_EQ(se.Rs, "0.0");

    // A lightweight element takes its Rw from the catalogue: no mass law is named.
    d = Paths();
    // The rebuilt fixture and the default choices drop the 999, the range flag and the user's
    // tick, which leaves TYPE as the one reason for the empty note.
    d.SE.TYPE = 1;
    EXPECT_EQ(DescribeRaumPaths(d, TRaumPathChoices(), Key).SE.Note.Text, "");
}

TEST(RaumPaths, BarsJunctionsAndImpactPaths)
{
    TNumericData_Raum d = Paths();
    d.Flank[0].JunctionType = 2;
    d.Flank[1].JunctionType = 4;
    // 40, 41 and 42 differ so that the text shows which field was read. With ROOMSIT 0 the two
    // side values appear; with ROOMSIT 1 the flank's own 40 takes the first place and the second
    // has no value.
    d.Flank[3].LnFlankw = 40;
    d.LnDfwSide = 41;
    d.LnFfwSide = 42;
    d.ROOMSIT = 0;
    const TRaumPathResults r = DescribeRaumPaths(d, {}, Key);
    const TRaumFlankBlock &f1 = r.Flanks[0];
    EXPECT_EQ(f1.RDf, "999.9"); // shown, but no bar
    // The bar order is RDf, RFd, RFf, RDd. A missing value keeps its slot empty, so the later bars
    // do not move up.
    EXPECT_FALSE(f1.Bars[0]);
    EXPECT_EQ(f1.Bars[1], 63.3L);
    EXPECT_EQ(f1.Bars[2], 60);
    EXPECT_EQ(f1.Bars[3], 57.5L); // the direct path in every flank's chart
    EXPECT_EQ(f1.JunctionLetter, "q");
    EXPECT_FALSE(r.Flanks[1].JunctionLetter);
    EXPECT_EQ(f1.DeltaKij, "0.0 [dB]");
    EXPECT_EQ(r.Flanks[3].ImpactDfFd, "41.0");
    EXPECT_EQ(r.Flanks[3].ImpactFf, "42.0");
    d.ROOMSIT = 1;
    const TRaumPathResults above = DescribeRaumPaths(d, {}, Key);
    EXPECT_EQ(above.Flanks[3].ImpactDfFd, "40.0");
    EXPECT_FALSE(above.Flanks[3].ImpactFf);
    // The two positions fit 0.75 + 1.5 * index: 0.75 + 3 * 1.5 = 5.25. The chart test below
    // expects the same 5.25.
    EXPECT_DOUBLE_EQ(RaumPathBarPosition(3), 5.25);
    EXPECT_DOUBLE_EQ(RaumPathBarPosition(0), 0.75);
}

TEST(RaumPaths, ShiftErrorForAnActiveFlankCloserThanHalfAMetre)
{
    struct TCase {
        long double Offset;
        bool Off, Error;
    };
    // The limit itself passes: 0.5 is no error. An offset of 0.0001 counts as no shift, 0.3 is too
    // close, and the same 0.3 is accepted once CHK switches the flank off.
    for (const TCase &c : {TCase{0.5L, false, false}, TCase{0.0001L, false, false}, TCase{0.3L, false, true},
                           TCase{0.3L, true, false}}) {
        TNumericData_Raum d = Paths();
        d.Flank[2].ShiftOffset = c.Offset;
        d.Flank[2].CHK = c.Off;
        EXPECT_EQ(DescribeRaumPaths(d, {}, Key).ShiftError, c.Error) << double(c.Offset) << " " << c.Off;
    }
}

// Adds nothing to its base; it gives the form tests of this file a suite name of their own.
class RaumPathsFormTest : public RaumFormTest {};

// The editor writes the blocks into its controls and asks about the shift once.
TEST_F(RaumPathsFormTest, ShownInTheFlankPagesWithOneShiftBox)
{
    // The junction caption is compared with a literal German text further down, so the test has to
    // fix the language.
    LanguageIndex = 1;
    Make();
    TData_Raum data("Paths");
    data.UpdateNumData();
    Form->LoadFromData(data);
    TNumericData_Raum d = Paths();
    // Two flanks break the limit at once, yet a single box is expected.
    d.Flank[0].ShiftOffset = d.Flank[1].ShiftOffset = 0.2L;
    C<TCheckBox>("chk_R_F1R2")->Checked = true;
    Form->Construction[5].editRw->Text = "47.0";
    // Ticking the box and typing 47.0 may count as user changes. Clearing the state here makes the
    // HasChanges check at the end speak for ShowRaumFormResults alone.
    Form->ShowPendingState(false);
    // Has to exist before the results are shown, because it records the box that call raises.
    TMessageBoxScript boxes;
    Form->ShowRaumFormResults(d);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text, GetLngTextLines("Shift_Flank"));
    EXPECT_EQ(boxes.Last().Flags, MB_OK | MB_ICONERROR);
    EXPECT_EQ(C<TEdit>("edit_F1_RFd")->Text.Get(), "63.3");
    EXPECT_EQ(C<TEdit>("edit_Rs_SE")->Text.Get(), "57.5");
    EXPECT_EQ(C<TEdit>("edit_C_F1R1")->Text.Get(), "-1.6");
    // The shown Rw is the calculation's; the user's tick only changes the hint.
    EXPECT_EQ(Form->Construction[5].editRw->Text.Get(), "45.0");
    EXPECT_EQ(Text("lb_F1R2").find("\r\n"), std::string::npos);
    EXPECT_NE(Text("lb_F1R1").find(GetLngText("Info_equation_mass_calc_3")), std::string::npos);
    // The junction's letter and correction say what they are.
    EXPECT_EQ(Text("lb_StossTypF1"), "Stoßstelle: T");
    EXPECT_EQ(Text("lb_DKij_F1"), "ΔKij = 0.0 [dB]");
    TChartModel &m = Form->Flank[0].chart->Model;
    // The bar is one point with the value in dB on x and the bar position on y. Series 0 stays
    // empty because RDf is not available.
    ASSERT_EQ(m.Series(3)->Count(), 1);
    EXPECT_DOUBLE_EQ(m.Series(3)->XValue(0), 57.5);
    EXPECT_DOUBLE_EQ(m.Series(3)->YValue(0), 5.25);
    EXPECT_EQ(m.Series(0)->Count(), 0);
    EXPECT_FALSE(Form->HasChanges()) << "showing results is no user change";
}

} // namespace
