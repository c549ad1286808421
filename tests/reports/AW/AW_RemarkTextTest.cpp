// The external wall's remark text: its blocks, lines, block count and plan flag.
#include "reports/AW/AW_RemarkText.h"

#include "AWTestWall.h"
#include "SrcBA/MainGlobals.h"

#include <functional>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Values set on a default wall, and the entries of the one block they give.
struct TBlockCase {
    // Printed with a failed check, since the cases of a test share one loop.
    const char *Name;
    // Changes the numeric data directly after the conversion, so nothing converts the texts again
    // before the remarks are built.
    std::function<void(TNumericData_AW &)> Set;
    Lines Entries;
};

// Checks FillRemarksMemo_AW, which fills a list of lines, sets a plan flag and returns a block
// count. Tests put values on the wall's texts or its numeric twin, call Fill and compare all the
// lines exactly, empty ones included. The count is not the number of headings: a description
// counts twice, and a plan picture counts once without adding a line. ExpectOneBlock runs tables
// of cases that give a single block, while the other tests cover how blocks follow one another.
class AWRemarkText : public AWTextTest {
protected:
    // Each case alone gives one block: the header, its entries and an empty line.
    void ExpectOneBlock(const std::string &header, const std::vector<TBlockCase> &cases)
    {
        for (const TBlockCase &c : cases) {
            // Converts the wall's texts again so that a case does not inherit the values of the
            // one before it. Otherwise the KFf and RDf set in the second flank case would still be
            // listed in the third, which expects one entry.
            Wall.UpdateNumData();
            c.Set(N);
            Lines expected{header};
            expected.insert(expected.end(), c.Entries.begin(), c.Entries.end());
            expected.emplace_back();
            Lines text;
            bool plan = false;
            EXPECT_EQ(Fill(text, plan), 1) << c.Name;
            EXPECT_EQ(text, expected) << c.Name;
        }
    }
    int Fill(Lines &text, bool &plan) { return FillRemarksMemo_AW(Wall, text, plan); }
    std::string Wall_() const { return L("Remarks_UserSettings") + " " + L("External_element") + ":"; }
    // The key is put together at run time, so it goes to GetLngText directly; L takes a C string.
    std::string Flank(int n) const
    {
        return L("Remarks_UserSettings") + " " + GetLngText("Flank " + std::to_string(n)) + ":";
    }
};

TEST_F(AWRemarkText, AnElementWithNothingSetByHandHasNoRemarks)
{
    // Both outputs start with wrong values, so the checks show that Fill overwrites them even when
    // there is nothing to report.
    Lines text{"old"};
    bool plan = true;
    EXPECT_EQ(Fill(text, plan), 0);
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(plan);

    Item("IMG_PATH") = "/plans/a.jpg";
    EXPECT_EQ(Fill(text, plan), 1) << "the plan picture is a block of its own";
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(plan);
}

// The count adds up as 2 for the description and 1 each for the wall, flank 2 and the closing
// margin block, which makes 5.
TEST_F(AWRemarkText, DescriptionTypedAreaSwitchedOffFlankAndMarginMakeFiveBlocks)
{
    // The outer blanks and the trailing line break are trimmed off, and two empty lines follow the
    // description where other blocks have one.
    Item("RS_REM") = "  Nordfassade, Straßenseite \r\n";
    N.Wall.AW_CHK_AREA = true;
    N.Wall.AW_AREA = 12.5L;
    // CHK set to true means that the flank is switched off, not that it is in use.
    N.Flank[1].CHK = true;
    N.CHK_VHM = true;
    N.RESULT_VHM = 3;
    Lines text;
    bool plan = true;
    EXPECT_EQ(Fill(text, plan), 5);
    EXPECT_FALSE(plan);
    EXPECT_EQ(text, (Lines{L("DESCRIPTION"), "Nordfassade, Straßenseite", "", "", Wall_(),
                           L("Area") + ": Ss = 12.50 " + L("UNIT_m2"), "", Flank(2), L("Nonactive flank"), "",
                           L("Remarks_UserSettings"), L("UserInp2") + ": u-prog = 3.0 dB"}));
    // Under SIA 181 the margin is Kp.
    CalcNorm = 2;
    // CalcNorm is a global, so it is set back to 1 right after this call, before the check, and
    // later tests do not run under SIA 181.
    Fill(text, plan);
    CalcNorm = 1;
    EXPECT_EQ(text.back(), L("UserInp2") + ": Kp = 3.0 dB");
}

TEST_F(AWRemarkText, ADescriptionOfBlanksKeepsItsHeadingAndInnerEmptyLinesStay)
{
    // Nothing is left after trimming, so no text line is added: the heading and its two empty
    // lines remain, and the count is still 2.
    Item("RS_REM") = "   \r\n  ";
    Lines text;
    bool plan = false;
    EXPECT_EQ(Fill(text, plan), 2);
    EXPECT_EQ(text, (Lines{L("DESCRIPTION"), "", ""}));
    // Line breaks before the first word and blanks after the last are dropped, while the empty
    // line between the two words is kept.
    Item("RS_REM") = "\r\n\r\nerste\r\n\r\nzweite  ";
    Fill(text, plan);
    EXPECT_EQ(text, (Lines{L("DESCRIPTION"), "erste", "", "zweite", "", ""}));
}

// The external element's entries, each case with the one block it gives.
TEST_F(AWRemarkText, ExternalElementEntriesFollowTheirCheckItemsAndTheResultMode)
{
    // The number in the note's key is the wall type. In these cases the note follows a typed mass
    // above 0 with no typed Rw; type 6 has it without a typed mass.
    ExpectOneBlock(
        Wall_(), {
                     {"typed mass, wall type 3: the mass law note",
                      [](TNumericData_AW &n) { n.Wall.AW_CHK_M = true, n.Wall.AW_M = 380, n.Wall.Layers.WALLTYP = 3; },
                      {L("AreaMass") + " m' = 380.0 " + L("UNIT_kgm2"), "(" + L("Info_equation_mass_calc_3") + ")"}},
                     {"mass and Rw typed: no note",
                      [](TNumericData_AW &n) {
                          // The mass is the same as in the first case, but the typed Rw takes the
                          // equation note away.
                          n.Wall.AW_CHK_M = true, n.Wall.AW_M = 380, n.Wall.Layers.WALLTYP = 1;
                          n.Wall.AW_CHK_R = true, n.Wall.AW_R = 52;
                      },
                      {L("AreaMass") + " m' = 380.0 " + L("UNIT_kgm2"), "Rw = 52.0 dB"}},
                     {"own input wall type 6 notes its equation without a typed mass",
                      [](TNumericData_AW &n) { n.Wall.AW_M = 420, n.Wall.Layers.WALLTYP = 6; },
                      {"(" + L("Info_equation_mass_calc_6") + ")"}},
                     {"a mass typed as 0 has no note",
                      [](TNumericData_AW &n) { n.Wall.AW_CHK_M = true, n.Wall.AW_M = 0, n.Wall.Layers.WALLTYP = 0; },
                      {L("AreaMass") + " m' = 0.0 " + L("UNIT_kgm2")}},
                     {"Rw with C",
                      [](TNumericData_AW &n) {
                          // With C the value and the term stand side by side, written "Rw(C)"
                          // without the blank that the construction texts have.
                          n.RESULT_RwC = 1, n.Wall.AW_CHK_R = true, n.Wall.AW_R = 52, n.Wall.AW_C = -1.6L;
                      },
                      {"Rw(C) = 52.0 (-1.6) dB"}},
                     {"direct value with Ctr, and a masonry the maker does not offer",
                      [](TNumericData_AW &n) {
                          // The direct value names the term in its label and shows one number,
                          // 48.25 as 48.3. The maker's note depends on AW_MasonryOK alone and
                          // comes last.
                          n.RESULT_RwC = 2, n.Wall.AW_CHK_RDd = true, n.Wall.AW_RDd = 48.25L,
                          n.Wall.AW_MasonryOK = false;
                      },
                      {"RDd,w + Ctr = 48.3 dB", L("SE_Maker_Product")}},
                 });
}

TEST_F(AWRemarkText, FlankEntriesDependOnTheJunctionSituation)
{
    ExpectOneBlock(
        Flank(1),
        {
            {"facade: RDd listed, K not",
             [](TNumericData_AW &n) {
                 // KFf holds a typed flag and its value. It is flagged here but must not be
                 // listed, because situation 1 shows the direct value instead of the paths.
                 n.AW_Sit_F[0] = 1, n.Flank[0].KFf = {true, 9}, n.Flank[0].CHK_RDd = true, n.Flank[0].RDd = 55;
             },
             {"RDd,w = 55.0 dB"}},
            {"junction: RDd not listed, the paths are",
             [](TNumericData_AW &n) {
                 // The reverse of the case above: in situation 2 the typed RDd is left out, and
                 // KFf and RDf are listed.
                 n.AW_Sit_F[0] = 2, n.Flank[0].CHK_RDd = true, n.Flank[0].KFf = {true, 9.5L},
                 n.Flank[0].RDf = {true, 61};
             },
             {"KFf = 9.5 dB", "RDf,w = 61.0 dB"}},
            {"the flank's value with Ctr",
             [](TNumericData_AW &n) {
                 n.RESULT_RwC = 2, n.Flank[0].R_RES = {true, 45};
             },
             {"Rf1,w + Ctr = 45.0 dB"}},
            {"typed masses on both sides of wall type 3",
             [](TNumericData_AW &n) {
                 // Loops over pointers so that both sides of the flank in n are changed, not
                 // copies of them.
                 for (AW_FLANK_SIDE_T *s : {&n.Flank[0].F, &n.Flank[0].f})
                     s->CHK_M = true, s->M = 300, s->Layers.WALLTYP = 3;
             },
             {L("AreaMass") + " F1: m' = 300.0 " + L("UNIT_kgm2"), L("AreaMass") + " f1: m' = 300.0 " + L("UNIT_kgm2"),
              "(F1: " + L("Info_equation_mass_calc_3") + ")", "(f1: " + L("Info_equation_mass_calc_3") + ")"}},
            {"areas, joint length, both Rw and the product notes",
             [](TNumericData_AW &n) {
                 // The entries are grouped by kind, with F before f in each group, whatever order
                 // the values are set in.
                 AW_NUMDATA_FLANKE_T &f = n.Flank[0];
                 f.F.CHK_AREA = true, f.F.AREA = 7.25L, f.f.CHK_AREA = true, f.f.AREA = 6;
                 f.CHK_L = true, f.L = 2.5L;
                 f.F.CHK_RW = true, f.F.RW = 50, f.f.CHK_RW = true, f.f.RW = 44;
                 f.F.MasonryOK = false, f.f.MasonryOK = false;
             },
             {L("Area") + " F1: S = 7.25 " + L("UNIT_m2"), L("Area") + " f1: S = 6.00 " + L("UNIT_m2"),
              L("Lenght_lf") + " lf = 2.50 m", "F1: Rw = 50.0 dB", "f1: Rw = 44.0 dB", L("F1_Maker_Product"),
              L("f1_Maker_Product")}},
        });
}

TEST_F(AWRemarkText, SwitchedOffFlanksSayOnlyThatAndKeepTheirOrder)
{
    for (AW_NUMDATA_FLANKE_T &f : N.Flank) {
        f.CHK = true;
        f.F.CHK_M = true; // not looked at
        f.F.MasonryOK = false;
    }
    // Undoes what the loop set on flank 4. Without this its block would also list a mass and the
    // maker's note for F4.
    N.Flank[3].CHK = false;
    N.Flank[3].F.CHK_M = false;
    N.Flank[3].F.MasonryOK = true;
    N.Flank[3].f.CHK_AREA = true;
    N.Flank[3].f.AREA = 9;
    Lines text;
    bool plan = false;
    EXPECT_EQ(Fill(text, plan), 4);
    Lines expected;
    for (int n = 1; n <= 3; ++n)
        expected.insert(expected.end(), {Flank(n), L("Nonactive flank"), ""});
    expected.insert(expected.end(), {Flank(4), L("Area") + " f4: S = 9.00 " + L("UNIT_m2"), ""});
    EXPECT_EQ(text, expected);
}

// Both typed areas share one closing block, so the count is 1. The blank after the last m² belongs
// to the expected text.
TEST_F(AWRemarkText, TheClosingBlockHasNoEmptyLineAfterIt)
{
    N.CHK_SWF = true, N.RESULT_SWF = 23.45L, N.CHK_SG = true, N.RESULT_SG = 16.2L;
    Lines text;
    bool plan = false;
    EXPECT_EQ(Fill(text, plan), 1);
    EXPECT_EQ(text,
              (Lines{L("Remarks_UserSettings"), L("chk_SWF") + ": S(W+F) = 23.5 m²", L("chk_SG") + ": SG = 16.2 m² "}));
}

} // namespace
