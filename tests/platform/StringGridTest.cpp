// TStringGrid: cell store, selection veto, editor events, hidden columns, drawing.
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TStringGrid.h"

#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {
struct GridFixture : ::testing::Test {
    // The form must be declared before the grid, because members are initialised in order and the
    // grid is created through the form, which also owns it.
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TStringGrid *grid = form->Create<TStringGrid>("grid_SE", form.get(), 0, 0, 300, 120);
    GridFixture()
    {
        // Five columns and four rows with row 0 fixed leave rows 1 to 3 for data. The scroll bars
        // are off so that the tests can work out the visible width from the grid's width and its
        // frame alone.
        grid->ColCount = 5;
        grid->RowCount = 4;
        grid->FixedCols = 0;
        grid->FixedRows = 1;
        grid->DefaultRowHeight = 18;
        grid->ScrollBars = ssNone;
        grid->Options = TGridOptions() << goFixedVertLine << goFixedHorzLine << goVertLine << goHorzLine << goEditing;
    }
    void Show()
    {
        // The form is shown first because a control on a hidden window cannot take the keyboard
        // focus.
        form->Visible = true;
        grid->SetFocus();
    }
    // Keys go where a user's would: into the cell editor while it is open.
    void Type(const char *text)
    {
        // The target is chosen anew for each character: the first goes to the grid and opens the
        // editor, the following ones go to the editor.
        for (const char *p = text; *p; ++p)
            QTest::keyClick(grid->EditorMode ? static_cast<QWidget *>(grid->InplaceEditor()) : grid, *p);
    }
    QPoint CellCentre(int c, int r) const
    {
        // CellRect counts from the viewport's corner, which is why the clicks are sent to the
        // viewport and not to the grid.
        const TRect rc = grid->CellRect(c, r);
        return QPoint((rc.Left + rc.Right) / 2, (rc.Top + rc.Bottom) / 2);
    }
};

TEST(GridScrollBars, ShownOnlyWhenTheCellsDoNotFit)
{
    // Rows and columns of 20 + 1 pixel grid line; the frame takes frameWidth on each side, and
    // there is room for one bar, which must not bring up the other.
    const struct {
        int extraRows, extraCols;
        bool vertical, horizontal;
    } cases[] = {{0, 0, false, false}, {1, 0, true, false}, {0, 1, false, true}, {1, 1, true, true}};
    for (const auto &c : cases) {
        TForm form(nullptr);
        // Created without a size, because the right one depends on the grid's own frame and scroll
        // bar measurements.
        auto *g = form.Create<TStringGrid>("grid", &form, 0, 0, 0, 0);
        g->ColCount = 4 + c.extraCols;
        g->RowCount = 5 + c.extraRows;
        g->DefaultColWidth = 20;
        g->DefaultRowHeight = 20;
        const int frame = 2 * g->frameWidth();
        // Four columns take 4 * 21 = 84 pixels and five rows 105, each with a bar's thickness to
        // spare. With one extra row the vertical bar uses up the spare width, but the four columns
        // still fit, so no horizontal bar may follow.
        g->Width = 4 * 21 + frame + g->verticalScrollBar()->sizeHint().width();
        g->Height = 5 * 21 + frame + g->horizontalScrollBar()->sizeHint().height();
        form.Visible = true;
        QCoreApplication::processEvents();
        EXPECT_EQ(g->verticalScrollBar()->isVisible(), c.vertical) << c.extraRows << c.extraCols;
        EXPECT_EQ(g->horizontalScrollBar()->isVisible(), c.horizontal) << c.extraRows << c.extraCols;
    }
}

TEST_F(GridFixture, CellsAreColumnFirstAndReadsOutsideTheGridGiveEmptyText)
{
    // One counter serves all three events and must stay at 0: writing cells from code fires none
    // of them.
    int events = 0;
    grid->OnSetEditText = [&](TObject *, int, int, const std::string &) { ++events; };
    grid->OnSelectCell = [&](TObject *, int, int, bool &) { ++events; };
    grid->OnClick = [&](TObject *) { ++events; };
    grid->Cells[4][1] = "2.5";
    grid->Cells[0][3] = "Putz";
    EXPECT_EQ(grid->Cells[4][1], "2.5");
    // The same two indexes swapped name another cell, which is still empty.
    EXPECT_EQ(grid->Cells[1][4], "");
    EXPECT_EQ(grid->Cells[5][1], ""); // beyond ColCount
    EXPECT_EQ(grid->Cells[7][1], "");
    EXPECT_EQ(grid->Cells[-1][0], "");
    EXPECT_EQ(grid->Cells[2][99], "");
    grid->Cells[6][2] = "ignored"; // a write outside is tolerated
    EXPECT_EQ(grid->Cells[6][2], "");
    EXPECT_EQ(events, 0);
    // Shrinking drops the cells outside; growing again shows them empty.
    grid->ColCount = 3;
    EXPECT_EQ(grid->Cells[4][1], "");
    grid->ColCount = 5;
    // Growing back shows that the text was really dropped and not merely out of reach, while
    // column 0, inside the grid throughout, keeps its text.
    EXPECT_EQ(grid->Cells[4][1], "");
    EXPECT_EQ(grid->Cells[0][3], "Putz");
}

TEST_F(GridFixture, SelectCellVetoHoldsForClicksKeysAndCode)
{
    std::vector<std::pair<int, int>> asked;
    grid->OnSelectCell = [&](TObject *, int c, int r, bool &CanSelect) {
        asked.push_back({c, r});
        // Rows go up to 3 only, so in this grid it is the column limit that refuses.
        CanSelect = c <= 2 && r <= 3;
    };
    int clicks = 0;
    grid->OnClick = [&](TObject *) { ++clicks; };
    Show();
    // A move from code asks the handler like a user's move, and counts as a click once it is
    // accepted.
    grid->Col = 2;
    EXPECT_EQ(grid->Col, 2);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(grid, Qt::Key_Right); // to column 3: refused
    EXPECT_EQ(grid->Col, 2);
    // A refused click changes neither coordinate: the row stays 1 although the click was in row 2.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(4, 2));
    EXPECT_EQ(grid->Col, 2);
    EXPECT_EQ(grid->Row, 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(1, 3));
    EXPECT_EQ(grid->Col, 1);
    EXPECT_EQ(grid->Row, 3);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(1, 0)); // fixed row
    EXPECT_EQ(grid->Row, 3);
    // Refused moves are in the list too, each asked once. The click on the fixed row is missing
    // because the handler is not asked about it at all.
    const std::vector<std::pair<int, int>> expected = {{2, 1}, {3, 1}, {4, 2}, {1, 3}};
    EXPECT_EQ(asked, expected);
    // Only the two accepted moves count, to column 2 and to cell (1, 3).
    EXPECT_EQ(clicks, 2);
    // The order is left, top, right, bottom: columns 1 to 1, rows 3 to 3.
    const TGridRect single{1, 3, 1, 3};
    EXPECT_EQ(grid->Selection, single);
}

TEST_F(GridFixture, NoSelectionKeepsTheCurrentCell)
{
    grid->Col = 2;
    grid->Row = 2;
    // A rectangle of -1 clears the selection only. The current cell is kept apart from it and
    // stays at (2, 2).
    grid->Selection = TGridRect{-1, -1, -1, -1};
    EXPECT_FALSE(grid->HasSelection());
    EXPECT_EQ(grid->Col, 2);
    EXPECT_EQ(grid->Row, 2);
    grid->Selection = TGridRect{1, 3, 1, 3}; // selecting one cell makes it current, unasked
    EXPECT_EQ(grid->Col, 1);
    EXPECT_EQ(grid->Row, 3);
}

TEST_F(GridFixture, EditorFiresSetEditTextPerKeystrokeAndTheHandlerRewritesTheText)
{
    // The mask is asked for once each time the editor opens, so this counts the openings.
    int masks = 0;
    grid->OnGetEditMask = [&](TObject *, int c, int r, std::string &mask) {
        ++masks;
        EXPECT_EQ(c, 1);
        EXPECT_EQ(r, 2);
        EXPECT_TRUE(mask.empty());
    };
    std::vector<std::string> seen;
    grid->OnSetEditText = [&](TObject *, int c, int r, const std::string &v) {
        seen.push_back(v);
        EXPECT_EQ(grid->Cells[c][r], v); // the cell already holds the typed text
        // The seventh character makes the text too long. The handler cuts it by writing the cell
        // while the editor is open, and the editor must take over the shorter text.
        if (v.size() > 6)
            grid->Cells[c][r] = v.substr(0, 6);
    };
    // The first character typed replaces this text: the handler sees "1" first, not "0.11".
    grid->Cells[1][2] = "0.1";
    Show();
    grid->Col = 1;
    grid->Row = 2;
    Type("1234567");
    EXPECT_TRUE(grid->EditorMode);
    EXPECT_EQ(masks, 1);
    // Seven keys give seven events. The handler's own write of "123456" adds no eighth, so it
    // cannot call itself again.
    const std::vector<std::string> expected = {"1", "12", "123", "1234", "12345", "123456", "1234567"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(grid->Cells[1][2], "123456");
    EXPECT_EQ(grid->InplaceEditor()->text(), "123456");
    QTest::keyClick(grid->InplaceEditor(), Qt::Key_Return); // Enter closes the editor
    EXPECT_FALSE(grid->EditorMode);
    // F2 opens the editor on the text as it stands, whereas a typed character starts a new one.
    QTest::keyClick(grid, Qt::Key_F2);
    EXPECT_TRUE(grid->EditorMode);
    EXPECT_EQ(grid->InplaceEditor()->text(), "123456");
    EXPECT_EQ(masks, 2);
}

TEST_F(GridFixture, KeyFilterOfTheGridAppliesInTheEditorAndEnterCanMoveOn)
{
    // The handler changes the key itself: another character replaces the typed one, and 0 swallows
    // it.
    grid->OnKeyPress = [&](TObject *, TKeyChar &Key) {
        if (Key == u',')
            Key = u'.';
        else if (Key == 13)
            grid->Col = grid->Col + 1; // the handler moves on: the editor closes
        else if (Key != 8 && (Key < u'0' || Key > u'9') && Key != u'.')
            Key = 0;
    };
    Show();
    grid->Col = 0;
    grid->Row = 1;
    // The comma becomes a point and the "a" is swallowed, which leaves "1.5".
    Type("1,5a");
    EXPECT_EQ(grid->Cells[0][1], "1.5");
    QTest::keyClick(grid->InplaceEditor(), Qt::Key_Return);
    EXPECT_FALSE(grid->EditorMode);
    EXPECT_EQ(grid->Col, 1);
    // The editor is closed again, so this comma goes to the grid first. The filter must work on
    // the key that opens the editor as well.
    Type(",");
    EXPECT_EQ(grid->Cells[1][1], ".");
    EXPECT_FALSE(grid->Options.Get().Contains(goAlwaysShowEditor));
}

TEST_F(GridFixture, NoEditorWithoutTheEditingOption)
{
    grid->Options = TGridOptions() << goVertLine;
    int masks = 0;
    grid->OnGetEditMask = [&](TObject *, int, int, std::string &) { ++masks; };
    Show();
    Type("12");
    QTest::keyClick(grid, Qt::Key_F2);
    // Neither typing nor F2 opens an editor, and no mask is asked for, so the attempt ends before
    // the editor is prepared.
    EXPECT_FALSE(grid->EditorMode);
    EXPECT_EQ(masks, 0);
    EXPECT_EQ(grid->Cells[0][1], "");
}

TEST_F(GridFixture, ZeroWidthColumnsAreHiddenAndVisibleCountsCountWholeColumns)
{
    grid->ColWidths[3] = 0;
    grid->ColWidths[4] = 0;
    // A column takes 64 pixels and 1 for its line. Three take 195, and the 30 left over are too
    // few for a fourth.
    grid->Width = 3 * 65 + 30 + 2 * grid->frameWidth();
    EXPECT_EQ(grid->VisibleColCount, 5); // the two hidden columns fit in no space
    grid->ColWidths[3] = 64;
    // Column 3 now needs 65 pixels and only 30 are left. The count stops there, so the hidden
    // column 4 behind it no longer counts either.
    EXPECT_EQ(grid->VisibleColCount, 3);
    grid->ColWidths[3] = 0;
    // Samples every third pixel across row 1, including the empty strip right of the last column.
    // No point may give one of the hidden columns.
    for (int x = 0; x < grid->viewport()->width(); x += 3) {
        int c, r;
        grid->MouseToCell(x, 30, c, r);
        EXPECT_TRUE(c < 3) << x;
    }
    // The fixed row is not counted: 3 of the 4 rows.
    EXPECT_EQ(grid->VisibleRowCount, 3);
}

TEST_F(GridFixture, DrawCellRunsForEveryVisibleCellAfterTheDefaultDrawing)
{
    grid->ColWidths[4] = 0;
    std::set<std::pair<int, int>> drawn;
    unsigned fixedStates = 0;
    grid->OnDrawCell = [&](TObject *, int c, int r, TRect rect, TGridDrawState state) {
        drawn.insert({c, r});
        // The set above drops repeats but this sum does not, so a total of 4 also shows that each
        // header cell was drawn just once.
        if (r == 0)
            fixedStates += (state & gdFixed) ? 1 : 0;
        grid->Canvas()->Brush->Color = clWhite;
        grid->Canvas()->FillRect(rect);
    };
    form->Visible = true;
    // Grabbing the grid makes it paint at once, so the handler has run by the time the checks are
    // made.
    grid->grab();
    EXPECT_EQ(drawn.size(), 16u); // 4 columns (one hidden) x 4 rows
    EXPECT_FALSE(drawn.count({4, 1}));
    EXPECT_EQ(fixedStates, 4u);
}

TEST_F(GridFixture, WhatTheCellHandlerPaintsOverTheGridLinesStays)
{
    // The handler whitens the line below each header cell; the lines of the other rows stay.
    grid->Color = clBtnFace;
    grid->OnDrawCell = [&](TObject *, int, int r, TRect rect, TGridDrawState) {
        if (r != 0)
            return;
        grid->Canvas()->Pen->Color = clWhite;
        // Bottom is the first pixel below the cell, where the grid line runs, so the handler
        // paints outside its own cell here.
        grid->Canvas()->MoveTo(rect.Left, rect.Bottom);
        grid->Canvas()->LineTo(rect.Right, rect.Bottom);
    };
    form->Visible = true;
    const QImage image = grid->grab().toImage();
    // The picture includes the grid's frame while cell rectangles start at the viewport, so each
    // point is moved by the viewport's corner.
    const QPoint origin = grid->viewport()->geometry().topLeft();
    auto at = [&](int x, int y) { return image.pixelColor(origin.x() + x, origin.y() + y).rgb() & 0xFFFFFF; };
    for (int c = 0; c < 3; ++c) {
        const TRect header = grid->CellRect(c, 0), cell = grid->CellRect(c, 1);
        const int midX = (header.Left + header.Right) / 2;
        // If the grid drew its lines after the handler had run, this pixel would be grey like
        // those of row 1.
        EXPECT_EQ(at(midX, header.Bottom), 0xFFFFFFu) << c;
        EXPECT_EQ(at(midX, cell.Bottom), 0xC0C0C0u) << c;
        EXPECT_EQ(at(cell.Right, (cell.Top + cell.Bottom) / 2), 0xC0C0C0u) << c;
    }
}

TEST_F(GridFixture, ScrollingToAHiddenCellFiresTopLeftChanged)
{
    int topLeft = 0;
    grid->OnTopLeftChanged = [&](TObject *) { ++topLeft; };
    // Leaves room for two whole columns, so column 4 can be reached only by scrolling.
    grid->Width = 2 * 65 + 2 * grid->frameWidth();
    grid->Col = 4;
    EXPECT_GT(grid->LeftCol, 0);
    // One move fires the event once, however many columns it scrolls by.
    EXPECT_EQ(topLeft, 1);
    grid->Col = 0;
    EXPECT_EQ(grid->LeftCol, 0);
    EXPECT_EQ(topLeft, 2);
}
} // namespace

namespace {

// The cell editor is part of its grid: focus going into it and back neither leaves nor
// enters the grid; focus going to another control leaves it once.
TEST_F(GridFixture, CellEditorFocusNeitherLeavesNorEntersTheGrid)
{
    auto *other = form->Create<TEdit>("ed_other", form.get(), 0, 130, 80, 21);
    int enters = 0, exits = 0;
    grid->OnEnter = [&](TObject *) { ++enters; };
    grid->OnExit = [&](TObject *) { ++exits; };
    form->Visible = true;
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    other->SetFocus();
    // Activating the window and moving the focus may already have fired the events, so counting
    // starts only when the other edit has the focus.
    enters = exits = 0;
    grid->SetFocus();
    grid->Col = 1;
    grid->Row = 1;
    EXPECT_EQ(enters, 1);
    // Enter opens the editor when the grid has the key and closes it when the editor has it.
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_TRUE(grid->EditorMode);
    QTest::keyClick(grid->InplaceEditor(), Qt::Key_Return);
    ASSERT_FALSE(grid->EditorMode);
    EXPECT_TRUE(grid->hasFocus()) << "closing the editor keeps the focus in the grid";
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 0);
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_TRUE(grid->EditorMode);
    // The focus leaves from the editor, not from the grid itself. This must count as one exit:
    // neither none nor one for each of the two.
    other->SetFocus();
    EXPECT_EQ(exits, 1) << "leaving from the open cell editor";
    grid->SetFocus();
    EXPECT_EQ(enters, 2);
}

} // namespace
