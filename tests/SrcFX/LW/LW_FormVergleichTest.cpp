// The lift-shaft-wall comparison window on the example project: its table against the
// calculation's masses, the marks it keeps out of sight and out of the copy.
#include "../Shared/ComparisonWindowTest.h"
#include "SrcFX/LW/LW_Data.h"
#include "SrcFX/LW/LW_FormVergleich.h"
#include "platform/base/Numbers.h"

namespace {

class LWComparisonWindow : public ComparisonWindowTest {
protected:
    // Both variants must be in the report before a test starts, since the tests read
    // ReportVariants and the grid rows by fixed index. A failed ASSERT here makes GoogleTest skip
    // the test body, so W is not used when null.
    void SetUp() override
    {
        Open("Beispielprojekt.son");
        W = OpenFolder<Tform_LWVergleich>(NT_FOLDER_LW);
        ASSERT_NE(W, nullptr);
        W->btn_AllToDiagram->Click();
        ASSERT_EQ(W->ReportVariants.size(), 2u);
    }
    Tform_LWVergleich *W = nullptr;
};

TEST_F(LWComparisonWindow, TheTableShowsTheMassesOfTheWallsTheSituationHas)
{
    EXPECT_EQ(W->grid_Vgl->Cells[1][0], GetLngText("LW_SW1_Title"));
    bool perLeaf = false;
    for (int i = 0; i < 2; ++i) {
        const TNumericData_LW &d = W->ReportVariants[std::size_t(i)]->NumData;
        ASSERT_EQ(d.COMP_TYPE, 0);
        // Rows 0 and 1 hold the two header lines, so variant 0 stands in row 2.
        const int r = i + 2;
        // With one decimal, as the editor shows them.
        EXPECT_EQ(W->grid_Vgl->Cells[1][r], FormatFixed(d.ReqSW1, 7, 1));
        EXPECT_EQ(W->grid_Vgl->Cells[2][r], FormatFixed(d.mSW1, 7, 1));
        EXPECT_EQ(W->grid_Vgl->Cells[7][r], d.mSW1 < d.ReqSW1 ? "!" : "");
        // SW2 has a mass to show only in situation 2 with protection required; one such variant is
        // enough to bring up the footnote.
        const bool sw2 = !d.CHK_noProtection && d.Lift_Situation == 2;
        EXPECT_EQ(W->grid_Vgl->Cells[6][r], sw2 ? FormatFixed(d.mSW2, 7, 1) : "");
        perLeaf = perLeaf || sw2;
    }
    EXPECT_EQ(W->lb_Rem2schalig->Visible.Get(), perLeaf);
    // The double-leaf wall's footnote mark stands in its header exactly while the footnote shows.
    EXPECT_EQ(W->lb_Grid4->Caption.Get(), GetLngText("LW_SW2_Title") + (perLeaf ? " *)" : ""));
    // Emptying the report must take back both the footnote and its mark in the header.
    W->btn_AllToProject->Click();
    EXPECT_FALSE(W->lb_Rem2schalig->Visible.Get());
    EXPECT_EQ(W->lb_Grid4->Caption.Get(), GetLngText("LW_SW2_Title"));
}

TEST_F(LWComparisonWindow, TheMarkColumnsCannotBeSelected)
{
    // The flag starts as true, so a false can only come from the handler.
    bool may = true;
    W->grid_VglSelectCell(W->grid_Vgl, 7, 2, may);
    EXPECT_FALSE(may);
    may = true;
    W->grid_VglSelectCell(W->grid_Vgl, 6, 2, may);
    EXPECT_TRUE(may);
    EXPECT_FALSE(W->grid_Vgl->HasSelection());
}

TEST_F(LWComparisonWindow, TheHeaderCaptionsFitTheirColumnsInEveryLanguage)
{
    for (int language = 1; language <= 3; ++language) {
        // The old window has to be gone before the folder is opened again. Closing it defers its
        // deletion, and sendPostedEvents carries that out at once; the language is then switched
        // before the next window is built.
        W->btnCancel->Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LanguageIndex = language;
        W = OpenFolder<Tform_LWVergleich>(NT_FOLDER_LW);
        ASSERT_NE(W, nullptr);
        for (TLabel *l : {W->lb_Grid1, W->lb_Grid2, W->lb_Grid2a, W->lb_Grid2b, W->lb_Grid3, W->lb_Grid3a, W->lb_Grid3b,
                          W->lb_Grid4, W->lb_Grid4a, W->lb_Grid4b}) {
            TCanvas measure(nullptr, l->Font);
            EXPECT_LE(measure.TextWidth(l->Caption), l->Width.Get()) << l->Name.Get() << " in language " << language;
            // The lower bound keeps a caption from passing the width check through an unreadably
            // small font.
            EXPECT_GE(l->Font->Size.Get(), 7) << l->Name.Get();
        }
    }
}

TEST_F(LWComparisonWindow, AWallThatFallsShortShowsTheRedMark)
{
    W->Visible = true;
    // Column 8 is the mark of TRW, whose mass stands in column 4. The red pixel is therefore
    // expected there, while the masses in columns 2 and 6 stay unmarked because their own mark
    // cells, 7 and 9, are cleared.
    W->grid_Vgl->Cells[8][2] = "!";
    W->grid_Vgl->Cells[7][2] = "";
    W->grid_Vgl->Cells[9][2] = "";
    const QImage shown = W->grid_Vgl->Widget()->grab().toImage();
    // Samples one pixel 62 to the right of and 6 below the corner of a cell in the first data row,
    // the spot where the mark is painted.
    auto at = [&](int col) {
        const TRect r = W->grid_Vgl->CellRect(col, 2);
        return shown.pixelColor(r.Left + 62, r.Top + 6);
    };
    EXPECT_EQ(at(4), QColor(255, 0, 0));
    EXPECT_NE(at(2), QColor(255, 0, 0));
    EXPECT_NE(at(6), QColor(255, 0, 0));
}

} // namespace
