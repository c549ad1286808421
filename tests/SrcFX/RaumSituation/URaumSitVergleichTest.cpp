// The room-situation comparison window on the example project: its table against the
// calculation's numbers, the chart's series, the badges and both clipboard copies.
#include "../Shared/ComparisonWindowTest.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "SrcFX/RaumSituation/URaumSitVergleich.h"
#include "platform/TChart.h"
#include "platform/base/Numbers.h"

#include <QGuiApplication>
#include <QClipboard>
#include <QMimeData>

namespace {

// Opens the example project, puts its room situations into the comparison and checks the window
// against the elements' own NumData. SetUp leaves all four compared with the table showing, and
// each test goes on from there through the window's controls. W points to a window that closing
// deletes, so a test that closes it must assign W again before using it.
class RSComparisonWindow : public ComparisonWindowTest {
protected:
    void SetUp() override
    {
        Open("Raumsituationen.son");
        W = OpenFolder<Tform_RSVergleich>(NT_FOLDER_ROOMSIT);
        ASSERT_NE(W, nullptr);
        W->btn_AllToDiagram->Click();
        // The tests index rows 1 to 4 and count clipboard lines on the strength of this number.
        ASSERT_EQ(W->ComparedVariants.size(), 4u);
    }
    const TNumericData_Raum &Data(int i) const { return W->ReportVariants[std::size_t(i)]->NumData; }
    static std::string Margined(long double v, long double margin)
    {
        // The range is tested on the raw value, before the margin: 54.0 with 2.0 gives 52.0, a
        // value of 999 or more gives dashes. A negative margin is added, so 47.0 with -3.0 gives
        // 50.0.
        return v > 0 && v < 999 ? FormatFixed(v - margin, 7, 1) : "---";
    }
    Tform_RSVergleich *W = nullptr;
};

TEST_F(RSComparisonWindow, TheTableShowsTheCalculatedValuesLessTheMargin)
{
    EXPECT_EQ(form_RSVergleich, W);
    EXPECT_EQ(W->grid_Vgl->Cells[0][0], GetLngText("Name"));
    EXPECT_TRUE(W->grid_Vgl->Visible);
    EXPECT_FALSE(W->chart_Vgl->Visible);
    // Counts the rows compared in full; without it the test would still pass if every variant left
    // the loop early.
    int valid = 0;
    for (int i = 0; i < 4; ++i) {
        const TNumericData_Raum &d = Data(i);
        // Row 0 holds the headers, so variant 0 stands in row 1.
        const int row = i + 1;
        EXPECT_EQ(W->grid_Vgl->Cells[0][row], W->ReportVariants[std::size_t(i)]->GetName());
        // Special situations and those without R'w are checked only for the dashes in the R'w
        // column.
        if (d.SPECIAL_RS >= 0 || !(d.RwPrime > 0 && d.RwPrime < 999)) {
            EXPECT_EQ(W->grid_Vgl->Cells[1][row], "---") << row;
            continue;
        }
        ++valid;
        // Below 10 the R'w column shows dashes even though the value exists; from 10 upwards it
        // shows the number.
        const bool small = d.SE.AREA < 10;
        EXPECT_EQ(W->grid_Vgl->Cells[1][row], small ? "---" : Margined(d.RwPrime, d.RESULT_VHM)) << row;
        EXPECT_EQ(W->grid_Vgl->Cells[3][row], Margined(d.DnTwReported, d.RESULT_VHM)) << row;
        EXPECT_EQ(W->grid_Vgl->Cells[4][row], Margined(d.Rdw, 0)) << row;
        EXPECT_EQ(W->grid_Vgl->Cells[9][row], FormatFixed(d.RESULT_VHM, 7, 1)) << row;
        // The impact values as the comparison report prints them, their margin added.
        EXPECT_EQ(W->grid_Vgl->Cells[10][row], Margined(d.LnwPrime, -d.RESULT_VHM_TS)) << row;
        EXPECT_EQ(W->grid_Vgl->Cells[11][row], Margined(d.LnTwPrime, -d.RESULT_VHM_TS)) << row;
    }
    EXPECT_GE(valid, 2) << "the example's room situations are calculated";
}

TEST_F(RSComparisonWindow, TheChartDrawsTheCheckedQuantityAsBars)
{
    W->rb_ShowChart->Checked = true;
    EXPECT_TRUE(W->chart_Vgl->Visible);
    EXPECT_TRUE(W->panel_RBChart->Visible);
    EXPECT_FALSE(W->grid_Vgl->Visible);
    // The Di,d button is missing here because it is hidden under DIN; the SIA test looks at it.
    for (TRadioButton *rb : {W->rb_Rw, W->rb_Rd, W->rb_DnTw, W->rb_Rf1, W->rb_Rf2, W->rb_Rf3, W->rb_Rf4}) {
        rb->Checked = true;
        const TChartSeries *bars = W->HorizBarSeries5;
        for (int b = 0; b < bars->Count(); ++b) {
            EXPECT_GT(bars->XValue(b), 0) << rb->Name.Get();
            EXPECT_LT(bars->XValue(b), 999) << rb->Name.Get();
            // Bars are numbered without gaps, so a variant that is not drawn leaves no empty
            // place.
            EXPECT_DOUBLE_EQ(bars->YValue(b), b);
        }
        // A mark's Y value is the position of its bar; one at or beyond the bar count would stand
        // beside no bar.
        for (int p = 0; p < W->Series1->Count(); ++p)
            EXPECT_LT(W->Series1->YValue(p), bars->Count());
        EXPECT_EQ(W->lb_erfRw->Visible.Get(), W->Series1->Count() > 0);
    }
    // The loop ends on the fourth flank, so R'w has to be checked again.
    W->rb_Rw->Checked = true;
    ASSERT_GT(W->HorizBarSeries5->Count(), 0);
    // In the R'w view each bar's mark names its value.
    const std::string mark = W->HorizBarSeries5->MarkText(0);
    // Either name may come first, depending on the area of the first drawn variant.
    EXPECT_TRUE(mark.rfind("R'w = ", 0) == 0 || mark.rfind("Dn,w = ", 0) == 0) << mark;
    EXPECT_NE(mark.find(FormatFixed(W->HorizBarSeries5->XValue(0), 7, 1) + " dB *)"), std::string::npos) << mark;
    W->rb_Rd->Checked = true;
    ASSERT_GT(W->HorizBarSeries5->Count(), 0);
    // Outside the R'w view the mark carries neither the quantity's name nor the footnote star.
    EXPECT_EQ(W->HorizBarSeries5->MarkText(0), FormatChartValue(W->HorizBarSeries5->XValue(0), "#,##0.###") + " dB");
    EXPECT_EQ(W->chart_Vgl->Model.Title, std::vector<std::string>{"Rd,w"});
    W->rb_ShowGrid->Checked = true;
    EXPECT_TRUE(W->grid_Vgl->Visible);
    EXPECT_FALSE(W->chart_Vgl->Visible);
}

TEST_F(RSComparisonWindow, TheTableGoesToTheClipboardAsTabSeparatedLinesWithItsNotes)
{
    W->ZAcopyGridClick(nullptr);
    const std::vector<std::string> lines = ClipboardLines();
    // One header line, four variants, then an empty line and three notes: 1 + 4 + 4 = 9.
    ASSERT_EQ(lines.size(), 1u + 4u + 4u);
    for (int r = 0; r <= 4; ++r) {
        // 13 columns need 12 tabs, so an empty last cell must still leave its tab.
        EXPECT_EQ(std::count(lines[std::size_t(r)].begin(), lines[std::size_t(r)].end(), '\t'), 12) << r;
        EXPECT_EQ(lines[std::size_t(r)].substr(0, lines[std::size_t(r)].find('\t')), W->grid_Vgl->Cells[0][r]);
    }
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], GetLngText("Rem_VHM"));
    EXPECT_EQ(lines[7], GetLngText("Rem_VHM_Impact"));
    EXPECT_EQ(lines[8], W->lb_Rem->Caption.Get());
    EXPECT_EQ(W->memoGrid->Lines->Text.Get(), Clipboard()->AsText.Get());
}

TEST_F(RSComparisonWindow, TheChartGoesToTheClipboardAsASharpPictureAndKeepsItsColours)
{
    W->rb_ShowChart->Checked = true;
    // A colour that differs from white, so that the last check notices if the copy leaves its
    // white background behind.
    W->chart_Vgl->Model.BackColor = RGBColor(1, 2, 3);
    W->copy_ZAClick(nullptr);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat("image/png"));
    QImage png;
    ASSERT_TRUE(png.loadFromData(data->data("image/png"), "PNG"));
    // Both sides grow by kCopyScale, so the picture is drawn larger than the widget on screen.
    EXPECT_EQ(png.size(), W->chart_Vgl->Widget()->size() * Tform_RSVergleich::kCopyScale);
    // Drawn on white, the chart itself keeps its colours.
    EXPECT_EQ(png.pixelColor(png.width() / 2, 2), QColor(Qt::white));
    EXPECT_EQ(W->chart_Vgl->Model.BackColor, RGBColor(1, 2, 3));
}

TEST_F(RSComparisonWindow, ANameCellCarriesTheBadgeOfItsSpectrumTerm)
{
    TStringGrid *g = W->grid_Vgl;
    W->Visible = true;
    const int spectrum = kRSComparisonColumns - 1;
    // The cells are overwritten by hand so that the badge does not depend on the example's
    // results. The lower-case c and the header's C are the two cases that must stay without one.
    g->Cells[spectrum][1] = "C";
    g->Cells[spectrum][2] = "Ctr";
    g->Cells[spectrum][3] = "c";
    g->Cells[spectrum][0] = "C";
    const QImage shown = g->Widget()->grab().toImage();
    auto badge = [&](int row) {
        const TRect r = g->CellRect(0, row);
        // Samples a point inside the badge, 2 to the right of its left edge at 247 and 6 below the
        // top of the row. If the badge or its place in the name cell moves, this point has to move
        // with it.
        return shown.pixelColor(r.Left + 247 + 2, r.Top + 6);
    };
    EXPECT_EQ(badge(1), QColor(0, 64, 128));
    EXPECT_EQ(badge(2), QColor(0, 128, 192));
    EXPECT_NE(badge(3), QColor(0, 64, 128));
    EXPECT_NE(badge(0), QColor(0, 64, 128)) << "the header row gets none";
}

TEST_F(RSComparisonWindow, SiaColumnsAndTheDidButton)
{
    W->btnCancel->Click();
    // Closing only schedules the deletion; this carries it out before the folder is opened again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Set while no comparison is open, so that the next window is built under SIA from the start.
    CalcNorm = 2;
    W = OpenFolder<Tform_RSVergleich>(NT_FOLDER_ROOMSIT);
    ASSERT_NE(W, nullptr);
    EXPECT_EQ(W->grid_Vgl->Cells[3][0], "Di,d [dB] *)");
    EXPECT_TRUE(W->rb_Did->Visible);
    EXPECT_TRUE(W->panel_SIA->Visible);
    // Worked out from the elements, so the check holds whether or not the example has a variant
    // calculated with C.
    bool withC = false;
    for (TData_Raum *d : W->ReportVariants)
        withC = withC || d->NumData.RESULT_RwC == 1;
    EXPECT_EQ(W->rb_Did->Enabled.Get(), withC);
    CalcNorm = 1;
    W->btnCancel->Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    W = OpenFolder<Tform_RSVergleich>(NT_FOLDER_ROOMSIT);
    EXPECT_FALSE(W->rb_Did->Visible);
    EXPECT_FALSE(W->panel_SIA->Visible);
    EXPECT_EQ(W->grid_Vgl->Cells[2][0], "Dn,w [dB] *)");
}

} // namespace
