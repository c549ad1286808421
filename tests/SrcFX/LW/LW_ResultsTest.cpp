// The lift-shaft-wall editor's verdicts: masses, the link of a missed requirement and the
// example construction it fills in.
#include "../Shared/EditorFormTest.h"
#include "../Shared/ExampleEditorTest.h"
#include "SrcFX/LW/LW_Form.h"
#include "SrcFX/LW/LW_Results.h"
#include "platform/MessageBox.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Equality counts as met, also at 0 against 0. A NaN mass must come out as not met: each ordered
// comparison with NaN is false, so a test written as "not below the requirement" would wrongly
// pass it.
TEST(LWWallResult, MetWhenTheMassReachesTheRequirement)
{
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const struct {
        long double m, req;
        const char *mass, *required;
        bool met;
    } cases[] = {{516, 490, "516.0", "490.0", true},
                 {490, 490, "490.0", "490.0", true},
                 {412.8, 490, "412.8", "490.0", false},
                 {0, 0, "0.0", "0.0", true},
                 {nan, 380, "nan", "380.0", false}};
    for (const auto &c : cases) {
        TNumericData_LW d;
        d.mTRW = c.m;
        d.ReqTRW = c.req;
        const TLWWallResult r = LWWallResult(d, TLWWall::TRW);
        // For NaN only the required text and the verdict are checked, not how the mass is spelled.
        if (!std::isnan(c.m)) {
            EXPECT_EQ(r.Mass, c.mass);
        }
        EXPECT_EQ(r.Required, c.required);
        EXPECT_EQ(r.Met, c.met) << double(c.m);
    }
}

// The example layers alone give the masses that meet the requirements.
TEST(LWExampleConstruction, LayersGiveTheirMassesAndCodes)
{
    // Returns the key itself in angle brackets, so the test sees which text was asked for without
    // loading a language table.
    const TLWLookup lng = [](std::string_view k) { return "<" + std::string(k) + ">"; };
    const struct {
        TLWWall wall;
        int situation;
        double mass;
        const char *thicknessIndex, *classIndex;
    } cases[] = {{TLWWall::SW1, 0, 516, "11", "14"},
                 {TLWWall::SW1, 2, 516, "11", "14"},
                 {TLWWall::SW1, 1, 586, "11", "15"},
                 {TLWWall::TRW, 0, 412.8, "9", "14"},
                 {TLWWall::SW2, 2, 380, "7", "15"}};
    for (const auto &c : cases) {
        double mass = 0;
        // Points into rows, which stays unchanged until the end of the pass, so the pointer
        // remains valid after the inner loop.
        const TLWExampleRow *core = nullptr;
        const auto rows = LWExampleConstruction(c.wall, c.situation, lng);
        for (const TLWExampleRow &r : rows) {
            // Mass per area is thickness times density, summed over the layers; 0.24 m at 1720
            // kg/m³ gives the 412.8 expected for TRW. std::stod throws on text without a number,
            // so both cells must be filled in each row.
            mass += std::stod(r.Cells[1]) * std::stod(r.Cells[2]);
            // The core layer in row 2 fills eight cells, among them the list indices checked
            // below; the other rows fill three.
            EXPECT_EQ(r.Count, r.Row == 2 ? 8 : 3);
            if (r.Row == 2)
                core = &r;
        }
        // Names the wall and situation in each failure message, as the checks below are shared by
        // all cases.
        SCOPED_TRACE(std::string(LWWallTag(c.wall)) + " " + std::to_string(c.situation));
        EXPECT_NEAR(mass, c.mass, 1e-9);
        ASSERT_NE(core, nullptr);
        EXPECT_EQ(core->Cells[0], "<Wall_Maker>");
        EXPECT_EQ(core->Cells[4], "0");
        EXPECT_EQ(core->Cells[5], "0");
        EXPECT_EQ(core->Cells[6], c.thicknessIndex);
        EXPECT_EQ(core->Cells[7], c.classIndex);
    }
}

class LWResultsFormTest : public EditorFormTest<Tform_LW, OpenLWFormCount> {};

// One form goes through three states: no component type, a missed requirement, and a met one. The
// last step reuses the label that was a link, which shows that colour, cursor, hint and underline
// are set back and not just set once.
TEST_F(LWResultsFormTest, AMissedRequirementBecomesALinkAndLosesItWhenMet)
{
    Make();
    TNumericData_LW d;
    d.mSW1 = 412.8;
    d.ReqSW1 = 490;
    Form->ShowLWFormResults(d);
    EXPECT_FALSE(Form->lb_Verdict[0]->Visible) << "no component type chosen: nothing shown";
    EXPECT_EQ(Text("lb_mGes_SW1"), "");

    Form->rb_ComponentType->ItemIndex = 0;
    Form->ShowLWFormResults(d);
    TLabel *sw1 = Form->lb_Verdict[0];
    EXPECT_EQ(Text("lb_mGes_SW1"), "412.8");
    EXPECT_EQ(Text("lb_mErf_SW1"), "490.0");
    EXPECT_EQ(sw1->Caption.Get(), GetLngText("lb_Txt_Judgment_noOK") + " >>>");
    EXPECT_EQ(TColor(sw1->Font->Color), clBlue);
    EXPECT_EQ(sw1->Cursor.Get(), crHandPoint);
    EXPECT_TRUE(sw1->ShowHint);
    EXPECT_TRUE(TFontStyles(sw1->Font->Style).Contains(fsUnderline));
    EXPECT_EQ(Form->lb_Verdict[1]->Caption.Get(), GetLngText("lb_Txt_Judgment_OK")) << "no requirement: met";

    // Raising the mass to exactly 490 is enough, since equality meets the requirement.
    d.mSW1 = 490;
    Form->ShowLWFormResults(d);
    EXPECT_EQ(sw1->Caption.Get(), GetLngText("lb_Txt_Judgment_OK"));
    EXPECT_EQ(TColor(sw1->Font->Color), clBlack);
    EXPECT_EQ(sw1->Cursor.Get(), crDefault);
    EXPECT_FALSE(sw1->ShowHint);
    EXPECT_FALSE(TFontStyles(sw1->Font->Style).Contains(fsUnderline));

    // A met verdict is no link: the click writes nothing.
    const std::string before = Form->grid_SW1->Cells[2][2].Get();
    // The handler is called directly with the met label as sender, so it has to refuse by itself;
    // the cell compared is in the core layer's row.
    Form->lb_SW1eClick(sw1);
    EXPECT_EQ(Form->grid_SW1->Cells[2][2].Get(), before);
}

TEST_F(LWResultsFormTest, SituationAndProtectionChoicesClearTheShownResults)
{
    Make();
    // Without a component type the verdicts stay hidden anyway, and the checks below would prove
    // nothing.
    Form->rb_ComponentType->ItemIndex = 0;
    // The list type is spelled out because the two senders are of different control classes and a
    // plain braced list could not deduce one.
    for (TControl *sender : std::initializer_list<TControl *>{Form->rg_LiftSituation, Form->rb_noProtectionRooms}) {
        Form->ShowLWFormResults(TNumericData_LW{});
        // Resets the pending state left by the pass before, so HasChanges at the end can only be
        // due to the handler called next.
        Form->ShowPendingState(false);
        if (sender == Form->rg_LiftSituation)
            Form->rb_Sit1Click(sender);
        else
            Form->chk_noProtectionRoomsClick(sender);
        EXPECT_EQ(Text("lb_mGes_TRW"), "") << sender->Name.Get();
        EXPECT_FALSE(Form->lb_Verdict[2]->Visible);
        EXPECT_FALSE(Form->img_VDI[0]->Visible);
        EXPECT_TRUE(Form->HasChanges());
    }
}

using LWExampleTest = ExampleEditorTest<Tform_LW, OpenLWFormCount, TData_LW, NT_FOLDER_LW>;

// A staircase wall too light for its requirement; the link fills in masonry and applies it.
TEST_F(LWExampleTest, TheLinkOfAMissedVerdictAppliesAConstructionThatMeetsIt)
{
    // Setting Checked is followed by an explicit call of the handler, so the editor takes over
    // that protection is now required; without it TRW would not be judged.
    Editor->rb_noProtectionRooms->Checked = false;
    Editor->chk_noProtectionRoomsClick(Editor->rb_ProtectionRooms);
    // Each layer weighs 0.01 × 1000 = 10 kg/m², so the three give 30.
    for (int r = 1; r <= 3; ++r) {
        Editor->grid_TRW->Cells[1][r] = "0.01";
        Editor->grid_TRW->Cells[2][r] = "1000";
    }
    // Stands ready before the first click so that any message box is counted; its text is then
    // printed with the failure.
    TMessageBoxScript boxes;
    Editor->btnUebernehmen->Click();
    ASSERT_EQ(boxes.Count(), 0) << (boxes.Count() ? boxes.Last().Text : "");
    TLabel *trw = Editor->lb_Verdict[1];
    ASSERT_EQ(trw->Cursor.Get(), crHandPoint) << "30 kg/m² miss the requirement";

    Editor->lb_SW1eClick(trw);
    EXPECT_EQ(boxes.Count(), 0) << (boxes.Count() ? boxes.Last().Text : "");
    EXPECT_FALSE(Editor->HasChanges()) << "the click ends with OK";
    // Read from the element and not from the grid: the link must have stored the example, not
    // merely filled it in. These values give 0.24 × 1720 = 412.8 kg/m².
    EXPECT_EQ(Element->Text(FindDataItem(Element->DataItems, "TRW_L2_D")->Index()), "0.24");
    EXPECT_EQ(Element->Text(FindDataItem(Element->DataItems, "TRW_L2_R")->Index()), "1720");
    EXPECT_EQ(trw->Caption.Get(), GetLngText("lb_Txt_Judgment_OK"));
}

// Inputs whose last check failed have no results: no wall is shown as met (the element's
// twin still holds the numbers of the calculation before), until a valid one comes back.
TEST_F(LWExampleTest, AnElementWhoseCheckFailedShowsNoVerdict)
{
    // Counts the walls that show any sign of a result: a verdict, a mass text or the image. One
    // left behind is enough to count the wall, so zero means that all three are cleared
    // everywhere.
    const auto verdicts = [this] {
        int shown = 0;
        for (std::size_t i = 0; i < Editor->lb_Verdict.size(); ++i)
            if (Editor->lb_Verdict[i]->Visible || !Editor->lb_mGes[i]->Caption.Get().empty() ||
                Editor->img_VDI[i]->Visible)
                ++shown;
        return shown;
    };
    Element->Calculate(Node);
    Editor->ShowElementResults();
    // Guards the zero expected later, which would mean nothing if no wall had been judged to begin
    // with.
    ASSERT_GT(verdicts(), 0) << "the example is judged";
    ASSERT_EQ(Editor->lb_Verdict[0]->Caption.Get(), GetLngText("lb_Txt_Judgment_OK"));
    // A copy, because the loop overwrites the stored text and the valid value is needed again at
    // the end.
    const std::string density = Element->Text(Row("SW1_L2_R"));
    // 1e308 still fits a double but lies near its upper limit, while 1e4000 is beyond it; both
    // must fail the check.
    for (const char *bad : {"1e308", "1e4000"}) {
        Element->Text(Row("SW1_L2_R")) = bad;
        Element->Calculate(Node);
        ASSERT_TRUE(Element->LastCheckFailed()) << bad;
        Editor->ShowElementResults();
        EXPECT_EQ(verdicts(), 0) << bad << ": a wall shows a mass or a verdict";
    }
    // The verdict has to return after a valid calculation, so a failed check must not block the
    // display for good.
    Element->Text(Row("SW1_L2_R")) = density;
    Element->Calculate(Node);
    Editor->ShowElementResults();
    EXPECT_EQ(Editor->lb_Verdict[0]->Caption.Get(), GetLngText("lb_Txt_Judgment_OK"));
    EXPECT_TRUE(Editor->lb_Verdict[0]->Visible);
}

} // namespace
