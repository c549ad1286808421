// What the double-wall editor shows of a calculated wall: texts, verdicts, chart series.
#include "../Shared/EditorFormTest.h"
#include "SrcFX/HTW/II_HTW_Form.h"
#include "SrcFX/HTW/II_HTW_Results.h"
#include "platform/TChart.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Hands the key back in angle brackets, so a test sees which text was chosen without depending on
// a language table: HTW_lb_K_H1H2 comes back as <HTW_lb_K_H1H2>.
const THTWLookup kKeys = [](std::string_view k) { return "<" + std::string(k) + ">"; };

// A calculated wall: R'w 60.4 / 63.0 before the safety term of 2, both storeys with DnT,w.
TNumericData_HTW Calculated()
{
    TNumericData_HTW d;
    d.VHM = 2;
    d.MTR1 = 412.25;
    d.MTR2 = 380;
    d.mTrGes = 792.25;
    d.RW1 = 64.3;
    d.MFM = 250;
    // Equal K_H1 and K_H2 give no flank note; the flank test overrides all three values.
    d.K = 1.5;
    d.K_H1 = 1.5;
    d.K_H2 = 1.5;
    d.DRWTREG = 6;
    d.DRWTROG = 9;
    d.Rw_EG = 60.4;
    d.Rw_OG = 63.0;
    d.DnTw_EG = 61.25;
    d.DnTw_OG = 64;
    d.Cv_EG = 0;
    d.Cv_OG = 2;
    d.Did_EG = 65.2;
    d.Did_OG = 71.9;
    d.ReqDIN_EG = d.ReqDIN_OG = 59;
    d.RecMaker_EG = d.RecMaker_OG = 62;
    // 999.9 means that no own value is given, so the User verdict stays img_Leer until a test sets
    // one.
    d.RecUser_EG = d.RecUser_OG = 999.9;
    return d;
}

// Indexes the list of control names and texts by name, so the tests can ask for one control
// regardless of the list's order. A name listed twice would keep its last text.
std::map<std::string, std::string> Texts(const TNumericData_HTW &d)
{
    std::map<std::string, std::string> m;
    for (const auto &[name, text] : HTWResultTexts(d, kKeys))
        m[name] = text;
    return m;
}

TEST(HTWResultTexts, ShownRatingsLessTheSafetyTermAndAbsentValuesEmpty)
{
    TNumericData_HTW d = Calculated();
    auto t = Texts(d);
    // 412.25 and 792.25 are exact in binary, so these two lines pin down that a half rounds up, to
    // 412.3 and 792.3. Rounding to even would give 412.2 and 792.2.
    EXPECT_EQ(t["edit_mTr1"], "412.3");
    EXPECT_EQ(t["lb_mTrGes"], "792.3");
    // The leaf's own value is shown as calculated, while the storey values lose the safety term:
    // 60.4 - 2 = 58.4, 63.0 - 2 = 61.0 and 61.25 - 2 = 59.25, shown as 59.3.
    EXPECT_EQ(t["edit_Rw1"], "64.3");
    EXPECT_EQ(t["lb_Rw2_u"], "58.4");
    EXPECT_EQ(t["lb_Rw2_o"], "61.0");
    EXPECT_EQ(t["lb_DnTw_u"], "59.3");
    EXPECT_EQ(t["lb_Did_u"], "65.2") << "Di,d holds the margin already";
    EXPECT_EQ(t["lb_Cv_o"], "2.0");

    // Several ways of being absent: 999.9, a value above it, exactly 999, and 0 for DnT,w.
    d.RW1 = 999.9;
    d.Rw_EG = 1005.9;
    d.Rw_OG = 999;
    d.DnTw_EG = 0;
    t = Texts(d);
    // An absent RW1 shows as 0.0 in its edit field, whereas the absent storey values leave their
    // labels empty.
    EXPECT_EQ(t["edit_Rw1"], "0.0");
    EXPECT_EQ(t["lb_Rw2_u"], "");
    EXPECT_EQ(t["lb_Rw2_o"], "");
    EXPECT_EQ(t["lb_DnTw_u"], "");
    EXPECT_EQ(t["lb_Did_u"], "") << "no DnT,w, no Di,d";
    EXPECT_EQ(t["lb_Cv_u"], "0.0") << "Cv is always shown";
}

TEST(HTWResultTexts, FlankNoteNamesTheUnfavourableDirection)
{
    // With K at 1.5 the larger of K_H1 and K_H2 decides the key: 2 against 1 gives H1H2, 1 against
    // 2 gives H2H1. Equal values give no note, and neither does K 0, even with 2 against 1.
    const struct {
        long double K, H1, H2;
        const char *note;
    } cases[] = {{1.5, 2, 1, "<HTW_lb_K_H1H2>"}, {1.5, 1, 2, "<HTW_lb_K_H2H1>"}, {1.5, 2, 2, ""}, {0, 2, 1, ""}};
    for (const auto &c : cases) {
        TNumericData_HTW d = Calculated();
        d.K = c.K;
        d.K_H1 = c.H1;
        d.K_H2 = c.H2;
        EXPECT_EQ(Texts(d)["lb_RemK"], c.note) << double(c.K) << " " << double(c.H1) << " " << double(c.H2);
    }
}

TEST(HTWStoreyEvaluation, VerdictsAgainstTheShownValues)
{
    // The verdict compares R'w less the safety term of 2. 61 becomes 59.0 and just meets 59, 60.9
    // becomes 58.9 and fails, and 66 becomes 64.0, which meets the requirement of 59 but not the
    // maker's 65.
    const struct {
        long double rw, required, maker;
        const char *din, *makerPicture, *shown;
    } cases[] = {
        {61, 59, 59, "img_OK", "img_OK", "59.0 dB"}, // equal meets
        {60.9, 59, 59, "img_noOK", "img_MakernoOK", "58.9 dB"},
        {66, 59, 65, "img_OK", "img_MakernoOK", "64.0 dB"},
        {999, 59, 59, "img_Leer", "img_Leer", ""},             // no R'w: nothing judged
        {61, 999.9, 999.9, "img_Leer", "img_Leer", "59.0 dB"}, // no requirement or recommendation
        {61, 59, 999.9, "img_OK", "img_Leer", "59.0 dB"},
    };
    for (const auto &c : cases) {
        TNumericData_HTW d = Calculated();
        d.Rw_OG = c.rw;
        d.ReqDIN_OG = c.required;
        d.RecMaker_OG = c.maker;
        const THTWStoreyEvaluation e = HTWStoreyEvaluation(d, THTWStorey::Upper);
        EXPECT_EQ(e.Din, c.din) << double(c.rw);
        EXPECT_EQ(e.Maker, c.makerPicture) << double(c.rw);
        EXPECT_EQ(e.ResRw, c.shown);
    }
    // The lower storey comes straight from the fixture: 61.25 - 2 = 59.25, shown as 59.3 dB.
    const THTWStoreyEvaluation lower = HTWStoreyEvaluation(Calculated(), THTWStorey::Lower);
    EXPECT_EQ(lower.ResDnTw, "59.3 dB");
    EXPECT_EQ(lower.User, "img_Leer") << "no own value";
}

TEST(HTWStoreyEvaluation, OwnValueJudgesTheChosenQuantity)
{
    // Kind 0 judges R'w and kind 1 DnT,w, both less the safety term. The own value 59.25 passes
    // for kind 1 because DnT,w is exactly 59.25; measured against R'w, 58.5, it would fail. An own
    // value of 0 counts as none.
    const struct {
        int kind;
        long double own;
        const char *picture;
    } cases[] = {{0, 58.5, "img_OK"},
                 {0, 58.75, "img_User_noOK"},
                 {1, 59.25, "img_OK"},
                 {1, 60, "img_User_noOK"},
                 {1, 0, "img_Leer"}};
    for (const auto &c : cases) {
        TNumericData_HTW d = Calculated();
        d.Rw_EG = 60.5; // shown 58.5; DnT,w shown 59.25
        d.RW_DNTW = c.kind;
        d.RecUser_EG = c.own;
        EXPECT_EQ(HTWStoreyEvaluation(d, THTWStorey::Lower).User, c.picture) << c.kind << " " << double(c.own);
    }
}

TEST(HTWChart, BarsAndThresholdLines)
{
    TChartModel m;
    // The series are set up once; the later fills reuse the same model, so each fill also has to
    // clear what the one before it drew.
    AddHTWChartSeries(m);
    TNumericData_HTW d = Calculated();
    // The own-value switch brings in the DnT,w bar and the own threshold line; the test turns it
    // off again further down.
    d.CHK_RW_USER = true;
    d.RecUser_EG = 57;
    d.RW_DNTW = 1;
    FillHTWChart(m, d, THTWStorey::Lower);
    ASSERT_EQ(m.Series(0)->Count(), 1);
    // Rw_EG was set from the double 60.4, here the long double 60.4L is used. The difference after
    // subtracting 2 lies within the 4 ULPs that EXPECT_DOUBLE_EQ tolerates.
    EXPECT_DOUBLE_EQ(m.Series(0)->XValue(0), double(60.4L - 2));
    ASSERT_TRUE(m.Series(1)->Active);
    EXPECT_DOUBLE_EQ(m.Series(1)->XValue(0), double(61.25L - 2));
    // Both bars side by side in the chart's height, whichever is longer: R'w above DnT,w.
    const double rwAt = m.Series(0)->YValue(0), dntwAt = m.Series(1)->YValue(0);
    EXPECT_GT(rwAt, dntwAt);
    // Centres 0.3 apart and more than 0.15 from both axis ends leave room for two bars up to 0.3
    // high that neither overlap nor get cut off.
    EXPECT_GE(rwAt - dntwAt, 0.3);
    for (double at : {rwAt, dntwAt}) {
        EXPECT_GT(at, m.LeftAxis.Minimum + 0.15);
        EXPECT_LT(at, m.LeftAxis.Maximum - 0.15);
    }
    // Series 2 is the DIN requirement, 3 the maker's recommendation and 4 the own value. Unlike
    // the bars, they stand at their full value, without the safety term taken off.
    const std::pair<int, double> lines[] = {{2, 59}, {3, 62}, {4, 57}};
    for (const auto &[series, x] : lines) {
        ASSERT_EQ(m.Series(series)->Count(), 2) << series;
        EXPECT_DOUBLE_EQ(m.Series(series)->XValue(1), x) << series;
        EXPECT_DOUBLE_EQ(m.Series(series)->YValue(1), 1) << series;
    }

    // Without own values the DnT,w bar and the own line stay off; without R'w all is empty.
    d.CHK_RW_USER = false;
    FillHTWChart(m, d, THTWStorey::Lower);
    EXPECT_FALSE(m.Series(1)->Active);
    EXPECT_FALSE(m.Series(4)->Active);
    // The point count must drop to 0 as well, since hiding the series alone would leave the points
    // of the first fill in the model.
    EXPECT_EQ(m.Series(4)->Count(), 0);
    EXPECT_DOUBLE_EQ(m.Series(0)->YValue(0), 0.5) << "a single bar keeps the middle";
    // Without R'w the requirement lines go too, although their values are still set.
    d.Rw_EG = 999.9;
    FillHTWChart(m, d, THTWStorey::Lower);
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(m.Series(s)->Count(), 0) << s;
}

TEST(HTWSituationItemColour, WithoutBasementTheSecondSituationIsGrey)
{
    const TColor grey = RGBColor(0x80, 0x80, 0x80);
    // Situation 1 is the one that changes: black for ground 0, grey for 1 and also for -1. Items 0
    // and 3 stay black even with ground 1.
    const struct {
        int ground, item;
        TColor colour;
    } cases[] = {{0, 1, clBlack}, {1, 1, grey}, {1, 0, clBlack}, {1, 3, clBlack}, {-1, 1, grey}};
    for (const auto &c : cases)
        EXPECT_EQ(HTWSituationItemColour(c.ground, c.item), c.colour) << c.ground << " " << c.item;
}

class HTWResultsFormTest : public EditorFormTest<Tform_HTW, OpenHTWFormCount> {};

TEST_F(HTWResultsFormTest, ShowingResultsFillsThePagesAndChangesNothing)
{
    Make();
    Form->chk_Evaluation->Checked = true;
    // Clears the pending state after the tick above, so that HasChanges below speaks for the
    // results alone.
    Form->ShowPendingState(false);
    const TNumericData_HTW d = Calculated();
    Form->ShowHTWFormResults(d);
    EXPECT_FALSE(Form->HasChanges()) << "results are no edit";
    EXPECT_EQ(std::string(Form->edit_mfm->Text), "250.0");
    EXPECT_EQ(Text("lb_Rw2_o"), "61.0");
    EXPECT_EQ(Text("lb_Res_Rw_o"), "61.0 dB");
    EXPECT_EQ(Form->chart_DIN_o->Model.Series(0)->Count(), 1);

    // Evaluation off: the evaluation page keeps what it showed.
    Form->chk_Evaluation->Checked = false;
    TNumericData_HTW other = d;
    // 70 - 2 = 68.0 must reach the results page, while the evaluation page and its chart stay at
    // 63 - 2 = 61.0.
    other.Rw_OG = 70;
    Form->ShowHTWFormResults(other);
    EXPECT_EQ(Text("lb_Rw2_o"), "68.0");
    EXPECT_EQ(Text("lb_Res_Rw_o"), "61.0 dB");
    EXPECT_DOUBLE_EQ(Form->chart_DIN_o->Model.Series(0)->XValue(0), 61.0);
}

} // namespace

namespace {

class HTWSuffixTest : public EditorFormTest<Tform_HTW, OpenHTWFormCount> {};

// The shown values hold the spectrum term of the rating and less the safety term.
TEST_F(HTWSuffixTest, ShownValuesNameWhatTheyHold)
{
    // Norm 1 names the safety term u, norm 2 names it Kp; rating 1 adds C and rating 2 adds Ctr.
    // The Swiss panel shows in just one of the six combinations, norm 2 with C.
    const struct {
        int norm, rating;
        const char *suffix;
        bool sia;
    } cases[] = {{1, 0, "- u", false},  {1, 1, "+ C - u", false}, {1, 2, "+ Ctr - u", false},
                 {2, 0, "- Kp", false}, {2, 1, "+ C - Kp", true}, {2, 2, "+ Ctr - Kp", false}};
    for (const auto &c : cases) {
        // CalcNorm is global state, so it is set before the form of this case is built.
        CalcNorm = c.norm;
        Make();
        Form->edit_C->Text = "-1";
        Form->edit_Ctr->Text = "-4";
        Form->rg_calcRwCCtr->ItemIndex = c.rating;
        Form->RefreshForm();
        for (const char *n : {"lb_CCtr_Res_a", "lb_CCtr_Res_d"})
            EXPECT_EQ(Text(n), c.suffix) << c.norm << " " << c.rating;
        EXPECT_EQ(bool(Form->panel_Schweiz1->Visible), c.sia) << c.norm << " " << c.rating;
    }
}

} // namespace
