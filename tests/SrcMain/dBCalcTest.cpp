/*
 * Checks a decibel calculator on two levels: its rules as plain functions on text, and the form
 * that feeds them. The rule tests pass cell texts in and compare the formatted result together
 * with the indexes of the refused rows. The form tests put text into the grids and edits and read
 * the result labels, which must follow an entry without a further call. Expected captions come
 * from GetLngText, so the language file is loaded before the form is built. LanguageIndex is
 * shared between the form tests.
 */
#include "SrcMain/UdBCalc.h"
#include "SrcMain/dBCalcRules.h"

#include "SrcBA/LanguageTable.h"
#include "platform/TEdit.h"
#include "platform/TLabel.h"
#include "platform/TStringGrid.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// The indexes in bad are zero-based positions in levels. A result can be invalid with no bad row,
// when nothing is left to add or the sum overflows; shown is then empty.
struct SumCase {
    std::vector<std::string> levels;
    bool valid;
    std::string shown;
    std::vector<int> bad;
};

TEST(dBCalcRules, EnergeticLevelSumTable)
{
    const SumCase cases[] = {
        {{"60", "60"}, true, "63.0", {}},
        {{"50", "50", "50"}, true, "54.8", {}},
        {{"60", "50"}, true, "60.4", {}},
        {{"60", "", "999.9", "  ", "60"}, true, "63.0", {}}, // empty and 999.9 rows skipped
        {{"30+30", "60"}, true, "63.0", {}},                 // an expression
        {{"-10", "-10"}, true, "-7.0", {}},
        {{"42.34"}, true, "42.3", {}},
        {{"60", "abc", "60"}, false, "", {1}},
        {{"60", "1/0"}, false, "", {1}},
        {{"", "999.9"}, false, "", {}},
        {{}, false, "", {}},
        {{"5000", "5000"}, false, "", {}}, // overflows: no result, no infinity
    };
    for (const SumCase &c : cases) {
        const TDbResult r = DbLevelSum(c.levels);
        EXPECT_EQ(r.Valid, c.valid) << ::testing::PrintToString(c.levels);
        EXPECT_EQ(DbResultText(r), c.shown) << ::testing::PrintToString(c.levels);
        EXPECT_EQ(r.BadRows, c.bad) << ::testing::PrintToString(c.levels);
    }
}

// The energy of the second level is taken out of the first: 10 lg(10^6.3 - 10^6) = 59.98 for 63
// and 60. Equal levels leave nothing and a louder second level leaves a negative energy, so
// neither has a logarithm to show.
TEST(dBCalcRules, LevelDifferenceNeedsTheFirstLevelAbove)
{
    const struct {
        const char *l1, *l2;
        const char *shown;
    } cases[] = {
        {"63", "60", "60.0"}, {"60", "50", "59.5"}, {"60", "60", ""}, {"50", "60", ""},
        {"60", "", ""},       {"", "", ""},         {"x", "50", ""},  {"999.9", "50", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DbResultText(DbLevelDifference(c.l1, c.l2)), c.shown) << c.l1 << " - " << c.l2;
}

// A row with both cells empty or with 999.9 is skipped. A half-filled row, or an area of zero or
// less, is reported in BadRows and voids the whole result.
TEST(dBCalcRules, CompositeReductionOfPartialAreas)
{
    const struct {
        std::vector<TDbAreaRow> rows;
        const char *shown;
        std::vector<int> bad;
    } cases[] = {
        // 10 m2 at 50 dB with 2 m2 at 30 dB: -10 lg((1e-4 + 2e-3) / 12) = 37.57
        {{{"10", "50"}, {"2", "30"}}, "37.6", {}},
        {{{"10", "45"}}, "45.0", {}},
        {{{"5", "40"}, {"5", "40"}}, "40.0", {}},
        {{{"10", "50"}, {"", ""}, {"3", "999.9"}, {"2", "30"}}, "37.6", {}},
        {{{"10", "50"}, {"0", "30"}}, "", {1}},
        {{{"10", "50"}, {"-2", "30"}}, "", {1}},
        {{{"10", "50"}, {"2", ""}}, "", {1}},
        {{{"10", "50"}, {"", "30"}}, "", {1}},
        {{{"", ""}}, "", {}},
    };
    for (const auto &c : cases) {
        const TDbResult r = DbCompositeReduction(c.rows);
        EXPECT_EQ(DbResultText(r), c.shown) << c.rows.size() << " rows, first " << c.rows[0].Area;
        EXPECT_EQ(r.BadRows, c.bad);
    }
}

TEST(dBCalcForm, TypedCellsRecalculateAndClearEmptiesEverything)
{
    LanguageIndex = 1;
    ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
    TFormDBCalc form(nullptr);
    // The column comes before the row: in the area grid column 1 takes the area and column 2 the
    // reduction index, and entries start in row 1.
    form.grid_Levels->SetEditText(1, 1, "60");
    form.grid_Levels->SetEditText(1, 2, "60");
    EXPECT_EQ(form.lb_SumResult->Caption(), GetLngText("dBCalc_Result") + " 63.0 dB");
    form.grid_Areas->SetEditText(1, 1, "10");
    form.grid_Areas->SetEditText(2, 1, "50");
    form.grid_Areas->SetEditText(1, 2, "2");
    form.grid_Areas->SetEditText(2, 2, "30");
    EXPECT_EQ(form.lb_CompResult->Caption(), GetLngText("dBCalc_Result") + " 37.6 dB");
    // An area without its reduction index voids the result, although the two rows above are still
    // complete.
    form.grid_Areas->SetEditText(1, 3, "4");
    EXPECT_EQ(form.lb_CompResult->Caption(), GetLngText("dBCalc_Invalid"));
    form.edit_L1->Text = "60";
    EXPECT_EQ(form.lb_DiffResult->Caption(), GetLngText("dBCalc_Invalid"));
    form.edit_L2->Text = "50";
    EXPECT_EQ(form.lb_DiffResult->Caption(), GetLngText("dBCalc_Result") + " 59.5 dB");

    // Empty input is not an error: after clearing, the labels show a dash and not the invalid
    // text.
    form.btn_ClearClick(nullptr);
    EXPECT_EQ(form.grid_Levels->Cells[1][1], "");
    EXPECT_EQ(form.edit_L1->Text(), "");
    EXPECT_EQ(form.lb_SumResult->Caption(), GetLngText("dBCalc_Result") + " -");
    EXPECT_EQ(form.lb_CompResult->Caption(), GetLngText("dBCalc_Result") + " -");
}

} // namespace

namespace {
TEST(dBCalcForm, EveryRowAndColumnOfTheGridsShowsWithoutScrolling)
{
    LanguageIndex = 3;
    ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
    TFormDBCalc form(nullptr);
    // The form has to be shown and its events processed first. A scroll bar in a hidden window
    // counts as not visible, so the checks below would pass without proving anything.
    form.Visible = true;
    QCoreApplication::processEvents();
    for (TStringGrid *g : {form.grid_Levels, form.grid_Areas}) {
        EXPECT_EQ(g->VisibleRowCount.Get(), g->RowCount - g->FixedRows) << g->Name();
        EXPECT_EQ(g->VisibleColCount.Get(), g->ColCount - g->FixedCols) << g->Name();
        EXPECT_FALSE(g->verticalScrollBar()->isVisible()) << g->Name();
        EXPECT_FALSE(g->horizontalScrollBar()->isVisible()) << g->Name();
    }
    // The index outlives this test, so it returns to the value the other form test uses.
    LanguageIndex = 1;
}
} // namespace
