// The element tables of the external-wall editor on the example walls: filling and
// reading, typed cells, the menu commands and the shift bar, and a round trip of every
// table through the form, OK and the project file.
#include "AWFormSupport.h"
#include "../Shared/ExampleProjectFixture.h"
#include "SrcBA/UProjectIO.h"
#include "SrcFX/AW/AW_View.h"
#include "platform/Dialogs.h"
#include "platform/MessageBox.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Fixture for the element tables on an example wall. Element is the stored wall, Editor->WorkData
// the working copy, and btnUebernehmen takes the copy over into Element. Grids are addressed
// Cells[column][row]: row 0 is the header, element n of a list stands in row n + 1, and an empty
// list still shows one blank row, so RowCount is 2 both for no element and for one.
class AWElementsTest : public AWExampleTest {
protected:
    AWElementsTest() : AWExampleTest("awelements") {}
    TStringGrid *Area() const { return Editor->grid_AW_SubElements_Area; }
    TStringGrid *Line() const { return Editor->grid_AW_SubElements_Line; }
    TStringGrid *Point() const { return Editor->grid_AW_SubElements_Point; }
    // The page shown decides the host of what is inserted next: ts_AW gives Pos "0", Flank[0].ts
    // "1", Flank[1].ts "2". PlaceElementTables gets no page as an argument, so the active page has
    // to be set before it is called.
    void ShowPage(TTabSheet *page)
    {
        Editor->pgctrl_AW->ActivePage = page;
        Editor->PlaceElementTables();
    }
    // A menu command as the user chooses it on row `row` of a table.
    void Command(TStringGrid *grid, int row, const std::string &item)
    {
        // PopupUser takes the place of the right press that would otherwise note the table and
        // row. The menu handlers read them from there, which is why OnClick can be called without
        // a sender. The row is not checked here, so a test can also aim below the last row.
        Editor->PopupUser = {grid, row, 0};
        Editor->ElementMenuItem(item)->OnClick(nullptr);
    }
    // Writes the room's length, width and height straight into row 1 of its grid. This goes
    // through neither SetEditText nor OnExit, so the values do not meet the checks a typed
    // dimension meets.
    void SetRoom(const std::string &L, const std::string &W, const std::string &H)
    {
        Editor->grid_Room->Cells[0][1] = L;
        Editor->grid_Room->Cells[1][1] = W;
        Editor->grid_Room->Cells[2][1] = H;
    }
    // A new area element on the wall of a room `length` long, 4.00 m wide, 2.50 m high: its row.
    int NewAreaElement(const std::string &length)
    {
        // The room comes first, because the element's cells are later checked against these sizes.
        // The insert appends, so the new element is in the last row: with n elements RowCount is n
        // + 1 and the returned row is n, which is also the size of the list. If an area element
        // was copied before, the insert takes that copy instead of the default.
        SetRoom(length, "4.00", "2.50");
        ShowPage(Editor->ts_AW);
        Command(Area(), 1, "mi_Insert_New_Element");
        return Area()->RowCount - 1;
    }
};

// A refused change has to return to the last type that was accepted, not to the one the form
// opened with. The test therefore makes one accepted change first and only then provokes the
// refusal.
TEST_F(AWElementsTest, RefusedTypeChangeRestoresTheTypeShownBefore)
{
    TComboBox *room = Editor->FlankConstruction(1, true).comboType;
    TMessageBoxScript boxes;
    room->ItemIndex = 2;
    // The handler is called by hand after the index is set, as a user's choice in the box would do
    // it. It finds the new index already in the control, so the type to go back to must have been
    // kept elsewhere.
    room->OnChange(room);
    ASSERT_EQ(boxes.Count(), 0) << (boxes.Count() ? boxes.Last().Text : "");
    EXPECT_TRUE(Editor->HasChanges());
    Editor->Wall().grid->Cells[1][1] = "x"; // invalid: every change is refused now
    room->ItemIndex = 3;
    room->OnChange(room);
    EXPECT_EQ(boxes.Count(), 1) << "the errors are listed";
    EXPECT_EQ(room->ItemIndex.Get(), 2) << "back to coupling, not to lightweight";
}

// A planner's typing, key by key as the cell editor hands it on; then the cell is left.
// Every key stays as typed and no box interrupts; the box, if any, comes on leaving.
struct TTyped {
    // The cell's text after it was left: the typed text when it was taken, the earlier value when
    // it was refused.
    std::string Kept;
    // Boxes that came up between the first key and the leaving of the cell, without those raised
    // by the leaving itself.
    int BoxesWhileTyping = 0;
};
// Feeds the growing text to the grid, so "60" arrives as "6" and then "60", and calls OnExit once
// at the end. The prefixes are cut by bytes: in UTF-8 "Tür" makes four steps, the second ending
// inside the ü, and even that has to stay in the cell. An empty text sends no key and just leaves
// the cell.
TTyped TypeAndLeave(TStringGrid *grid, int col, int row, const std::string &text, const TMessageBoxScript &boxes)
{
    TTyped out;
    // The caller's script may already hold boxes from earlier steps, so the difference is counted,
    // not the total.
    const int before = boxes.Count();
    for (std::size_t n = 1; n <= text.size(); ++n) {
        grid->SetEditText(col, row, text.substr(0, n));
        EXPECT_EQ(std::string(grid->Cells[col][row]), text.substr(0, n)) << "a half-typed value stays as typed";
    }
    // Taken before OnExit, since the check on leaving may raise a box of its own that does not
    // belong to the typing.
    out.BoxesWhileTyping = boxes.Count() - before;
    grid->OnExit(grid);
    out.Kept = grid->Cells[col][row];
    return out;
}

// Dimensions outside their range are put back with one box, a good one is kept without any. The
// accepted 12.34 is the last case on purpose: it is the value the checks after the loop look for
// in the working copy.
TEST_F(AWElementsTest, RoomDimensionsAreCheckedWhenLeftAndWrittenToTheWorkingCopy)
{
    TStringGrid *room = Editor->grid_Room;
    const int length = RowOf(Editor->WorkData, "R_L");
    struct Case {
        int Col;
        const char *Typed;
        bool Kept;
        const char *Message;
    } cases[] = {
        {0, "60", false, "Raum, L [m]:  60 ist zu groß: höchstens 50.0 m."},
        {1, "0.5", false, "Raum, W [m]:  0.5 ist zu klein: mindestens 1.0 m."},
        {0, "12.34", true, ""},
    };
    for (const Case &c : cases) {
        // Read anew in each turn, as this is the text a refused value must give way to.
        const std::string before = room->Cells[c.Col][1];
        TMessageBoxScript boxes;
        const TTyped typed = TypeAndLeave(room, c.Col, 1, c.Typed, boxes);
        EXPECT_EQ(typed.BoxesWhileTyping, 0) << c.Typed;
        EXPECT_EQ(typed.Kept, c.Kept ? std::string(c.Typed) : before) << c.Typed;
        ASSERT_EQ(boxes.Count(), *c.Message ? 1 : 0) << c.Typed;
        if (*c.Message) {
            // Compares the first line of the box. The text is cut at the first carriage return; if
            // there is none, find gives npos and substr returns the whole text.
            EXPECT_EQ(boxes.Last().Text.substr(0, boxes.Last().Text.find('\r')), c.Message);
        }
    }
    EXPECT_EQ(Editor->WorkData.Text(length), "12.34");
    // The typed text must arrive in the number as well as in the text row. The comparison is
    // exact, so the conversion has to give the same long double as the literal.
    EXPECT_EQ(Editor->WorkData.NumData.R_L, 12.34L);
    EXPECT_TRUE(Editor->HasChanges());
}

// Both linings ask one question before the calculator, and both are answered with No. In one case
// this stops the command, in the other the calculator opens all the same. The counter runs over
// both turns, so one opened dialog in total is the expected result.
TEST_F(AWElementsTest, LiningCalculatorAsksAboutTheUsersImprovement)
{
    auto *rdd = dynamic_cast<TCheckBox *>(Editor->FindComponent("chk_RDd_AW"));
    ASSERT_NE(rdd, nullptr);
    int opened = 0;
    // The hook runs in place of the modal loop and closes the dialog at once with Cancel, so the
    // calculator changes nothing and the test does not wait for a user.
    TForm::ModalHook = [&](TForm &dialog) {
        ++opened;
        dialog.ModalResult = mrCancel;
    };
    for (TStringGrid *grid : {Editor->Wall().gridVS, Editor->Wall().gridVS2}) {
        // Set again in each turn, so the second lining starts from the same state whatever the
        // first one did.
        rdd->Checked = true;
        // A right press just inside the cell of column 0, row 1 chooses the layer the menu command
        // will work on; two pixels in from the corner keeps clear of the grid line.
        const TRect r = grid->CellRect(0, 1);
        grid->OnMouseDown(grid, mbRight, 0, r.Left + 2, r.Top + 2);
        TMessageBoxScript boxes{IDNO};
        Editor->GridMenuItem("mi_Calc_VS")->OnClick(nullptr);
        EXPECT_EQ(boxes.Count(), 1);
        EXPECT_TRUE(rdd->Checked);
    }
    // The hook is shared by every form and holds a reference to the local counter, so it must be
    // gone before the test returns. Between setting and clearing it the test uses EXPECT, not
    // ASSERT, because a failing ASSERT would return past this line.
    TForm::ModalHook = nullptr;
    EXPECT_EQ(opened, 1) << "No cancels for the outside lining, not for the room side";
}

// Fills the wall far beyond its area and adds a ventilator row with a count of 100, the upper
// bound of that column. OK has to take this, and the resulting values must still be numbers.
TEST_F(AWElementsTest, MoreWindowsThanTheWallHoldsGiveNoBrokenResult)
{
    ShowPage(Editor->ts_AW);
    for (int i = 0; i < 40; ++i)
        Command(Area(), 1, "mi_Insert_New_Element");
    Command(Point(), 1, "mi_Insert_New_Element");
    Point()->SetEditText(3, Point()->RowCount - 1, "100");
    EXPECT_EQ(std::string(Point()->Cells[3][Point()->RowCount - 1]), "100");
    TMessageBoxScript boxes;
    Editor->btnUebernehmen->Click();
    // Equal sizes show that OK really stored the crowded list. Without this the check below could
    // pass on the results of the wall as it was before.
    EXPECT_EQ(Element->AreaElements.size(), Editor->WorkData.AreaElements.size());
    // isfinite turns down infinity as well as NaN, so either kind of broken result is caught.
    for (long double r : {Element->NumData.RwResultingAW, Element->NumData.DnTw})
        EXPECT_TRUE(std::isfinite(static_cast<double>(r))) << static_cast<double>(r);
}

// Each case adds one row, spoils one cell, presses OK and removes the row again. A refusal has to
// name the column and leave the three stored lists as they were; the zero length is the one case
// that is stored.
TEST_F(AWElementsTest, ARowThatDoesNotReadIsRefusedOnOkAndNothingIsStored)
{
    // Cells as a paste leaves them, past the typing rules. A zero area is a value.
    enum { A, L, P };
    const struct {
        int Table, Col;
        const char *Text, *Item; // the column the message names, as the table heads it; none when accepted
    } cases[] = {{A, 4, "", "H [m]"},     {A, 5, "abc", "Rw [dB]"},    {A, 4, "-1.0", "H [m]"},
                 {A, 3, "0", nullptr},    {L, 3, "x", "L [m]"},        {L, 5, "", "Dn,e,lab,w [dB]"},
                 {P, 3, "0", "Anz. [-]"}, {P, 3, "10000", "Anz. [-]"}, {P, 4, "--", "Dn,e,w [dB]"}};
    ShowPage(Editor->ts_AW);
    for (const auto &c : cases) {
        TStringGrid *grid = c.Table == A ? Area() : c.Table == L ? Line() : Point();
        const std::string what = std::to_string(c.Table) + "/" + std::to_string(c.Col) + " '" + c.Text + "'";
        Command(grid, 1, "mi_Insert_New_Element");
        const int row = grid->RowCount - 1;
        // Written into the cell directly. SetEditText would turn some of these texts away at once,
        // and the test is about what OK does with them.
        grid->Cells[c.Col][row] = c.Text;
        // A full copy of the stored wall, made before OK, to compare the lists with afterwards.
        const TData_AW before(*Element);
        TMessageBoxScript boxes;
        Editor->btnUebernehmen->Click();
        ASSERT_EQ(boxes.Count(), c.Item ? 1 : 0) << what;
        if (c.Item) {
            // The closing bracket belongs to the element's name, as in "(Tür), L [m]:  ".
            // Searching from there makes sure the column head is the one named after the element
            // and not a match somewhere else in the text.
            EXPECT_NE(boxes.Last().Text.find(std::string("), ") + c.Item + ":  "), std::string::npos)
                << what << ": " << boxes.Last().Text;
            EXPECT_TRUE(Editor->HasChanges()) << what;
            EXPECT_EQ(Element->AreaElements, before.AreaElements) << what;
            EXPECT_EQ(Element->LineElements, before.LineElements) << what;
            EXPECT_EQ(Element->PointElements, before.PointElements) << what;
        } else {
            ASSERT_EQ(Element->AreaElements.size(), before.AreaElements.size() + 1) << what;
            EXPECT_EQ(Element->AreaElements.back().L, c.Text) << what;
        }
        for (long double r : {Element->NumData.RwResultingAW, Element->NumData.DnTw})
            EXPECT_TRUE(std::isfinite(static_cast<double>(r))) << what;
        // The row is removed and OK pressed again, so the next case starts from the wall's
        // original elements. The script from the first OK is still counting: a total that stays at
        // 1, or at 0 for the accepted case, means the second OK raised no box.
        Command(grid, row, "mi_Delete_Element");
        Editor->btnUebernehmen->Click();
        ASSERT_EQ(boxes.Count(), c.Item ? 1 : 0) << what << ": the row gone, OK passes";
    }
}

TEST_F(AWElementsTest, ColourAndTransparencyOfAnElement)
{
    ShowPage(Editor->ts_AW);
    // One known element replaces the example's own, so that row 1 is certain; the Fill call then
    // brings the changed list into the grid.
    Editor->WorkData.AreaElements = {DefaultAreaElement(0)};
    Editor->WorkData.AreaElements[0].Alpha = "0.8";
    Editor->FillAreaElements(Editor->WorkData);
    const TRect cell = Area()->CellRect(0, 1);
    // The right press does two things the commands below need: it notes the row, and it sets the
    // check mark from the element's alpha. With 0.8, below 1.0, the item is checked.
    Editor->grid_AW_SubElements_MouseDown(Area(), mbRight, 0, cell.Left + 2, cell.Top + 2);
    TMenuItem *alpha = Editor->ElementMenuItem("mi_SetAlpha");
    ASSERT_TRUE(alpha->Checked.Get());
    // The item switches between opaque and half transparent and does not remember the old value:
    // 0.8 becomes "1.0", and the next click gives "0.5", not 0.8 again.
    alpha->OnClick(nullptr);
    EXPECT_EQ(std::string(Area()->Cells[10][1]), "1.0");
    EXPECT_FALSE(alpha->Checked.Get());
    alpha->OnClick(nullptr);
    EXPECT_EQ(std::string(Area()->Cells[10][1]), "0.5");
    {
        TDialogScript dialogs;
        dialogs.ChooseColor(0x0000FF);
        Editor->ElementMenuItem("mi_SetColor")->OnClick(nullptr);
        // The colour is stored as decimal text, so the chosen 0x0000FF stands in column 9 as
        // "255".
        EXPECT_EQ(std::string(Area()->Cells[9][1]), std::to_string(0x0000FF));
    }
    // A cancelled colour dialog, or the colour the element has already, changes nothing and
    // marks nothing; the dialog starts at the element's colour.
    Editor->btnCancel->Click();
    // Reopening gives a form without changes. The steps above had already marked the old one, and
    // the expectations on HasChanges below would mean nothing there.
    Open(Node);
    ShowPage(Editor->ts_AW);
    ASSERT_GT(Editor->WorkData.AreaElements.size(), 0u);
    ASSERT_FALSE(Editor->HasChanges());
    const std::string before = Area()->Cells[9][1];
    // The first turn cancels the dialog, the second confirms it without choosing another colour.
    // The answer function returns whether the dialog was accepted, hence the negation, and notes
    // the colour the dialog started with.
    for (bool cancel : {true, false}) {
        Editor->grid_AW_SubElements_MouseDown(Area(), mbRight, 0, cell.Left + 2, cell.Top + 2);
        TDialogScript dialogs;
        TColor shown = 0;
        dialogs.Answer([&](TCommonDialog &d) {
            shown = static_cast<TColorDialog &>(d).Color;
            return !cancel;
        });
        Editor->ElementMenuItem("mi_SetColor")->OnClick(nullptr);
        EXPECT_EQ(std::to_string(shown), before) << cancel;
        EXPECT_EQ(std::string(Area()->Cells[9][1]), before) << cancel;
        EXPECT_FALSE(Editor->HasChanges()) << cancel;
    }
}

// Opens each example wall in turn and compares the grids with the stored lists, then reads the
// form back. Opening and reading alone must not mark the form as changed.
TEST_F(AWElementsTest, TablesShowTheListsAndReadBackUnchanged)
{
    bool sawElements = false;
    for (int i = 0; i < Folder->Count(); ++i) {
        Open(Folder->Item(i));
        struct {
            TStringGrid *Grid;
            std::size_t Count;
        } tables[3] = {{Area(), Element->AreaElements.size()},
                       {Line(), Element->LineElements.size()},
                       {Point(), Element->PointElements.size()}};
        for (const auto &t : tables) {
            // One row per element after the header; an empty list shows one empty row.
            EXPECT_EQ(t.Grid->RowCount, t.Count ? int(t.Count) + 1 : 2) << i;
            // Vertical grid lines are switched on just for a table that has elements, which tells
            // the blank row of an empty list from a real one.
            EXPECT_EQ(t.Grid->Options.Get().Contains(goVertLine), t.Count > 0) << i;
            sawElements = sawElements || t.Count > 0;
        }
        for (std::size_t e = 0; e < Element->AreaElements.size(); ++e)
            EXPECT_EQ(std::string(Area()->Cells[5][int(e) + 1]), Element->AreaElements[e].Rw);
        TData_AW back(*Element);
        back.GetData(Editor);
        EXPECT_EQ(back.AreaElements, Element->AreaElements) << i;
        EXPECT_EQ(back.LineElements, Element->LineElements) << i;
        EXPECT_EQ(back.PointElements, Element->PointElements) << i;
        EXPECT_FALSE(Editor->HasChanges()) << i;
    }
    // Keeps the test from passing on nothing: if no example had an element, the loops above would
    // have compared empty lists.
    EXPECT_TRUE(sawElements) << "the examples carry elements";
}

TEST_F(AWElementsTest, EveryTableRoundTripsThroughOkAndTheProjectFile)
{
    // Per example wall: a window and a ventilator added on the wall's page, a typed Rw
    // and name, one line element added on flank F1's page and the first line deleted.
    std::vector<TData_AW> expected;
    for (int i = 0; i < Folder->Count(); ++i) {
        Open(Folder->Item(i));
        // The expected wall starts as a copy of the stored one. Each command and each typed text
        // below is repeated on it by hand, so the order of the pushes and the erase must follow
        // the order of the commands.
        TData_AW want(*Element);
        ShowPage(Editor->ts_AW);
        Command(Area(), 1, "mi_Insert_New_Element");
        want.AreaElements.push_back(DefaultAreaElement(0));
        const int row = Area()->RowCount - 1;
        // Typed without leaving the cell, so both texts reach the element through what SetEditText
        // and OK do, not through OnExit.
        Area()->SetEditText(5, row, "41");
        Area()->SetEditText(0, row, "Fenster neu");
        want.AreaElements.back().Rw = "41";
        want.AreaElements.back().Name = "Fenster neu";
        Command(Point(), 1, "mi_Insert_New_Element");
        want.PointElements.push_back(DefaultPointElement(0));
        Point()->SetEditText(3, Point()->RowCount - 1, "2");
        want.PointElements.back().Count = "2";
        // Not each wall needs to have a line element; the delete is left out where there is none.
        // Where it runs, grid row 1 is the first entry of the list, and the later insert still
        // lands at the end.
        if (!want.LineElements.empty()) {
            Command(Line(), 1, "mi_Delete_Element");
            want.LineElements.erase(want.LineElements.begin());
        }
        // The page is changed before the insert, since the new line element takes its host from
        // it: on Flank[0] that is 1, as in the expected default.
        ShowPage(Editor->Flank[0].ts);
        Command(Line(), 1, "mi_Insert_New_Element");
        want.LineElements.push_back(DefaultLineElement(1));
        // The wall's first layer is renamed in its grid as the user types it.
        Editor->Wall().grid->SetEditText(0, 1, "Putz " + std::to_string(i));
        EXPECT_TRUE(Editor->HasChanges());
        TMessageBoxScript boxes;
        Editor->btnUebernehmen->Click();
        EXPECT_EQ(boxes.Count(), 0) << i << (boxes.Count() ? boxes.Last().Text : "");
        EXPECT_EQ(Element->AreaElements, want.AreaElements) << i;
        EXPECT_EQ(Element->LineElements, want.LineElements) << i;
        EXPECT_EQ(Element->PointElements, want.PointElements) << i;
        EXPECT_EQ(Element->Text(AWRowOf(*Element, "AW_L1_NAME")), "Putz " + std::to_string(i));
        expected.push_back(want);
    }
    const std::string path = Dir + "/elements.son";
    ASSERT_TRUE(SaveProjectFile(Window->ProjectNode(), path));
    // Kept before the file is opened, because opening replaces the project these lines are written
    // from.
    const std::vector<std::string> saved = WriteProjectLines(Window->ProjectNode());
    {
        // Opened in binary mode so that line ends come through unchanged and the comparison with
        // the written text is byte for byte.
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes, WriteProjectText(Window->ProjectNode())) << "the file holds what the model writes";
    }
    ASSERT_TRUE(Window->OpenProjectFile(path));
    EXPECT_EQ(WriteProjectLines(Window->ProjectNode()), saved);
    // Looked up again in the project just read. The fixture's Folder was taken from the project
    // that was open before and is not used past this point.
    TProjectNode *folder = FirstFolderOf(NT_FOLDER_AW);
    ASSERT_EQ(folder->Count(), int(expected.size()));
    for (int i = 0; i < folder->Count(); ++i) {
        auto *read = dynamic_cast<TData_AW *>(folder->Item(i)->Element());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->AreaElements, expected[std::size_t(i)].AreaElements) << i;
        EXPECT_EQ(read->LineElements, expected[std::size_t(i)].LineElements) << i;
        EXPECT_EQ(read->PointElements, expected[std::size_t(i)].PointElements) << i;
        EXPECT_EQ(read->Text(AWRowOf(*read, "AW_L1_NAME")), "Putz " + std::to_string(i));
    }
}

// The element tables as a planner types into them: a door on a 4.50 m wall. Each key stays
// as typed; a value that does not fit is refused when the cell is left, the box says why
// and by what bound, and the cell goes back: no value turns silently into another.
TEST_F(AWElementsTest, ElementCellsAreCheckedWhenLeftAndSayWhy)
{
    // The room is 4.50 m long and 2.50 m high, which gives the bounds in the messages below. The
    // name is typed first because the messages quote it in brackets after the row number.
    const int row = NewAreaElement("4.50");
    {
        TMessageBoxScript none;
        TypeAndLeave(Area(), 0, row, "Tür", none);
        EXPECT_EQ(none.Count(), 0);
    }
    const std::string door = "Flächenelement " + std::to_string(row) + " (Tür), ";
    // The cases work on one row and build on each other. The accepted lz of 1.00 stays in the row
    // and matters after the loop, so the order is part of the test.
    struct Case {
        int Col;
        const char *Typed;
        bool Kept;
        std::string Message;
    } cases[] = {
        {3, "20.45", false, door + "L [m]:  20.45 ist zu groß: höchstens 4.50 m."},
        {5, "5000", false, door + "Rw [dB]:  5000 ist zu groß: höchstens 999.9 dB."},
        {5, "-5", false, door + "Rw [dB]:  -5 ist zu klein: mindestens 0.0 dB."},
        {5, "42.5", true, ""},
        {2, "1.00", true, ""},
        {4, "2.6", false, door + "H [m]:  2.6 ist zu groß: höchstens 2.50 m."},
        {7, "-1000", false, door + "Ctr [dB]:  -1000 ist zu klein: mindestens -999.9 dB."},
    };
    for (const Case &c : cases) {
        const std::string before = Area()->Cells[c.Col][row];
        TMessageBoxScript boxes;
        const TTyped typed = TypeAndLeave(Area(), c.Col, row, c.Typed, boxes);
        EXPECT_EQ(typed.BoxesWhileTyping, 0) << c.Typed;
        EXPECT_EQ(typed.Kept, c.Kept ? std::string(c.Typed) : before) << c.Typed;
        ASSERT_EQ(boxes.Count(), c.Message.empty() ? 0 : 1) << c.Typed;
        if (!c.Message.empty()) {
            EXPECT_EQ(boxes.Last().Text.substr(0, boxes.Last().Text.find('\r')), c.Message);
            EXPECT_EQ(boxes.Last().Caption, "Eingabefehler: " + Editor->WorkData.GetName());
        }
        // The new element is the last one, so its row number equals the size of the list. A size
        // below the row would mean that a refused value had cost the element its place.
        EXPECT_EQ(Editor->WorkData.AreaElements.size(), std::size_t(row)) << "the door never vanishes";
    }
    // A door that fits the wall only further left is taken, and its offset moved with a word.
    TMessageBoxScript boxes;
    // The row has lz 1.00 from the cases above, and 1.00 + 4.00 = 5.00 would pass the end of the
    // 4.50 m wall. The length itself fits, so it is kept and lz goes to 4.50 - 4.00 = 0.50.
    EXPECT_EQ(TypeAndLeave(Area(), 3, row, "4.00", boxes).Kept, "4.00");
    EXPECT_EQ(std::string(Area()->Cells[2][row]), "0.50");
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.Last().Text.find("Abstand von links lz [m]“ auf 0.50 m gesetzt"), std::string::npos)
        << boxes.Last().Text;
    // OK with a value still being typed checks it first and refuses.
    Area()->SetEditText(1, row, "9");
    TMessageBoxScript onOk;
    Editor->btnUebernehmen->Click();
    ASSERT_EQ(onOk.Count(), 1);
    EXPECT_NE(onOk.Last().Text.find("9 ist zu groß"), std::string::npos) << onOk.Last().Text;
    EXPECT_TRUE(Editor->HasChanges());
}

TEST_F(AWElementsTest, TypedCellsFollowTheRulesOfTheirHost)
{
    const int row = NewAreaElement("5.00");
    // Bad input: letters, a long name; nothing else of the row changes.
    TMessageBoxScript boxes;
    // The whole text comes in one call, which is how a paste arrives. A name is cut to 32
    // characters, while a number that is too long is refused as a whole further down.
    Area()->SetEditText(0, row, std::string(200, 'x'));
    EXPECT_EQ(std::string(Area()->Cells[0][row]), std::string(32, 'x'));
    ASSERT_EQ(boxes.Count(), 1) << "a name pasted too long says what went";
    // 168 of the 200 characters were cut off. The 32 kept ones could not make a run of 60, so
    // finding it shows that the message quotes the lost part.
    EXPECT_NE(boxes.Last().Text.find(std::string(60, 'x')), std::string::npos);
    // A pasted number that does not fit, or a pasted text that is no number, is refused whole.
    const std::string length = Area()->Cells[3][row];
    Area()->SetEditText(3, row, "1.2345");
    EXPECT_EQ(std::string(Area()->Cells[3][row]), length);
    Area()->SetEditText(3, row, "zwei Meter");
    EXPECT_EQ(std::string(Area()->Cells[3][row]), length);
    // One box for the shortened name and one for each of the two refused numbers.
    ASSERT_EQ(boxes.Count(), 3);
    EXPECT_EQ(boxes.Last().Text, GetLngTextLines("MSGBOX_PasteNotANumber"));
    // On flank F2 (4 m wide, 5 m long) the same element is foreign on the wall's page.
    ShowPage(Editor->Flank[1].ts);
    Command(Point(), 1, "mi_Insert_New_Element");
    const int prow = Point()->RowCount - 1;
    // Column 9 of the point table holds the host, here "2" from the page the point was inserted
    // on.
    EXPECT_EQ(std::string(Point()->Cells[9][prow]), "2");
    const std::string hy = Point()->Cells[1][prow];
    // The element stands 0.30 m high and the limit on this flank is the room's width of 4.00 m, so
    // hy may be 3.70 at most. The earlier value comes back.
    EXPECT_EQ(TypeAndLeave(Point(), 1, prow, "3.8", boxes).Kept, hy) << "3.8 + 0.3 passes the 4 m width";
    EXPECT_NE(boxes.Last().Text.find("3.8 ist zu groß: höchstens 3.70 m."), std::string::npos) << boxes.Last().Text;
    EXPECT_EQ(TypeAndLeave(Point(), 3, prow, "0", boxes).Kept, "1");
    // Three boxes from the pasted texts, then one for the offset and one for the count of 0.
    EXPECT_EQ(boxes.Count(), 5);
    ShowPage(Editor->ts_AW);
    EXPECT_TRUE(Editor->IsForeignElement(Point(), prow, 1));
    Point()->SetEditText(1, prow, "9");
    EXPECT_EQ(std::string(Point()->Cells[1][prow]), "9") << "a foreign row takes no rule";
    EXPECT_EQ(Editor->SelectedPointRow, 0);
    // The key is handed over by reference; a handler that sets it to 0 swallows it. The handler
    // gets no cell, so the grid's Row and Col have to be set before the call.
    TKeyChar key = '5';
    Point()->Row = prow;
    Point()->Col = 1;
    Editor->grid_AW_SubElements_KeyPress(Point(), key);
    EXPECT_EQ(key, 0) << "a foreign row takes no keys";
    bool can = true;
    Editor->grid_AW_SubElements_AreaSelectCell(Point(), 1, prow, can);
    EXPECT_FALSE(can);
    // Switched off, flank F2 marks its elements.
    Editor->Flank[1].chkF->Checked = true;
    EXPECT_TRUE(Editor->IsOnInactiveFlank(Point(), prow, 0));
}

TEST_F(AWElementsTest, KeysInAnEmptyTableShowTheHint)
{
    // Emptied by hand and filled again, so the table is empty whatever the example wall holds.
    Editor->WorkData.PointElements.clear();
    Editor->FillPointElements(Editor->WorkData);
    ShowPage(Editor->ts_AW);
    TMessageBoxScript boxes;
    TKeyChar key = '1';
    // Row 1 is the blank row an empty table shows. It looks like a place to type, so the key is
    // swallowed and the user told to insert an element first.
    Point()->Row = 1;
    Point()->Col = 1;
    Editor->grid_AW_SubElements_KeyPress(Point(), key);
    EXPECT_EQ(key, 0);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text, GetLngTextLines("AW_InsertElementHint"));
    // Read back, the empty table is an empty list, not one empty element.
    Editor->ReadFromFormIntoWorkData();
    EXPECT_TRUE(Editor->WorkData.PointElements.empty());
}

// Follows one copied area element through insert, replace and delete. The copy keeps the values
// from the moment of copying, and an insert gives it the host of the page shown.
TEST_F(AWElementsTest, CopyInsertReplaceAndDeleteTable)
{
    ShowPage(Editor->ts_AW);
    Editor->WorkData.AreaElements = {DefaultAreaElement(0), DefaultAreaElement(0)};
    Editor->WorkData.AreaElements[0].Name = "first";
    Editor->WorkData.AreaElements[0].Rw = "33";
    Editor->FillAreaElements(Editor->WorkData);
    Command(Area(), 1, "mi_Copy_Element");
    // The copy is inserted on flank F2 with that host; the line table gets its default.
    ShowPage(Editor->Flank[1].ts);
    Command(Area(), 1, "mi_Insert_New_Element");
    ASSERT_EQ(Editor->WorkData.AreaElements.size(), 3u);
    EXPECT_EQ(Editor->WorkData.AreaElements[2].Name, "first");
    EXPECT_EQ(Editor->WorkData.AreaElements[2].Pos, "2");
    // The buffer holds an area element, so the line table has nothing of its own kind to insert
    // and must fall back to its default, with the host of this page.
    const std::size_t lines = Editor->WorkData.LineElements.size();
    Command(Line(), 1, "mi_Insert_New_Element");
    ASSERT_EQ(Editor->WorkData.LineElements.size(), lines + 1);
    EXPECT_EQ(Editor->WorkData.LineElements.back(), DefaultLineElement(2));
    // Replace keeps what was typed into another row before.
    ShowPage(Editor->ts_AW);
    // This text is still just typed when the replace on row 2 follows. The replace must read the
    // form before it changes the list, or the 44 would be lost when the grid is filled again.
    Area()->SetEditText(5, 1, "44");
    Command(Area(), 2, "mi_Replace_Element");
    EXPECT_EQ(Editor->WorkData.AreaElements[0].Rw, "44");
    EXPECT_EQ(Editor->WorkData.AreaElements[1].Name, "first");
    // The copy was made while row 1 still had 33, so the later 44 must not show up here.
    EXPECT_EQ(Editor->WorkData.AreaElements[1].Rw, "33");
    // A row below the last deletes nothing.
    Command(Area(), 9, "mi_Delete_Element");
    EXPECT_EQ(Editor->WorkData.AreaElements.size(), 3u);
    // Clears the whole list, including the element whose host is flank F2, and leaves the header
    // with one blank row.
    Command(Area(), 1, "mi_Delete_Table");
    EXPECT_TRUE(Editor->WorkData.AreaElements.empty());
    EXPECT_EQ(Area()->RowCount, 2);
}

TEST_F(AWElementsTest, ARowCopiedFromAnotherTableIsNotPastedIntoThisOne)
{
    // The copy buffers are not part of the form, so a row copied earlier could still be in them;
    // the test starts from empty ones.
    ClearElementCopyBuffers();
    ShowPage(Editor->ts_AW);
    Editor->WorkData.AreaElements = {DefaultAreaElement(0)};
    Editor->WorkData.AreaElements[0].Name = "window";
    Editor->WorkData.LineElements = {DefaultLineElement(0)};
    Editor->WorkData.LineElements[0].Name = "joint";
    Editor->WorkData.PointElements = {DefaultPointElement(0)};
    Editor->WorkData.PointElements[0].Name = "vent";
    Editor->FillAreaElements(Editor->WorkData);
    Editor->FillLineElements(Editor->WorkData);
    Editor->FillPointElements(Editor->WorkData);
    // Taken after the three lists are set and before any command, as the state the refused
    // replaces must leave untouched.
    const TData_AW before(Editor->WorkData);
    auto rightClick = [this](TStringGrid *grid) {
        const TRect cell = grid->CellRect(0, 1);
        Editor->grid_AW_SubElements_MouseDown(grid, mbRight, 0, cell.Left + 2, cell.Top + 2);
    };
    // Only one kind is held at a time: copying an area element leaves the line and point tables
    // without anything to replace with. The same is tried the other way round further down with a
    // point.
    Command(Area(), 1, "mi_Copy_Element");
    rightClick(Line());
    EXPECT_FALSE(Editor->ElementMenuItem("mi_Replace_Element")->Enabled.Get());
    // Even reached without the menu, the replace leaves the other kinds' rows as they were.
    for (TStringGrid *grid : {Line(), Point()})
        Command(grid, 1, "mi_Replace_Element");
    EXPECT_EQ(Editor->WorkData.LineElements, before.LineElements);
    EXPECT_EQ(Editor->WorkData.PointElements, before.PointElements);
    Command(Line(), 1, "mi_Insert_New_Element");
    ASSERT_EQ(Editor->WorkData.LineElements.size(), 2u);
    EXPECT_EQ(Editor->WorkData.LineElements[1], DefaultLineElement(0)) << "a new line, not the window";
    // A copy of a point empties the area buffer: the window row stays.
    Command(Point(), 1, "mi_Copy_Element");
    Command(Area(), 1, "mi_Replace_Element");
    EXPECT_EQ(Editor->WorkData.AreaElements, before.AreaElements);
    // The counterpart to the refusals: in its own table the copied point can be used.
    Command(Point(), 1, "mi_Replace_Element");
    ASSERT_EQ(Editor->WorkData.PointElements.size(), 1u);
    EXPECT_EQ(Editor->WorkData.PointElements[0].Name, "vent");
}

// The bar's range is the free space in centimetres. A 1.00 m high element on a 2.50 m wall can
// move by 150, and the position 75 stands for an offset of 0.75 m.
TEST_F(AWElementsTest, ShiftBarMovesTheElementInWholeCentimetres)
{
    SetRoom("5.00", "4.00", "2.50");
    ShowPage(Editor->ts_AW);
    Editor->WorkData.AreaElements = {DefaultAreaElement(0)};
    Editor->FillAreaElements(Editor->WorkData);
    const TRect cell = Area()->CellRect(1, 1);
    Editor->grid_AW_SubElements_MouseDown(Area(), mbLeft, 0, cell.Left + 2, cell.Top + 2);
    ASSERT_TRUE(Editor->panel_Shift->Visible);
    EXPECT_EQ(Editor->sb_Shift->Max.Get(), 150);
    EXPECT_EQ(Editor->sb_Shift->Position.Get(), 75);
    // Setting the position runs the bar's change handler, which writes the offset back into the
    // cell: 120 becomes "1.20".
    Editor->sb_Shift->Position = 120;
    EXPECT_EQ(std::string(Area()->Cells[1][1]), "1.20");
    // An element taller than its wall opens no bar.
    Area()->Cells[4][1] = "3.0";
    Editor->grid_AW_SubElements_MouseDown(Area(), mbLeft, 0, cell.Left + 2, cell.Top + 2);
    EXPECT_FALSE(Editor->panel_Shift->Visible);
    // As tall as the wall: the bar opens and cannot move it.
    Area()->Cells[4][1] = "2.5";
    // The range is 0 for this element just as for the one that is too tall, so the range alone
    // cannot decide whether the bar opens. An exact fit shows it, an overhang does not.
    Editor->grid_AW_SubElements_MouseDown(Area(), mbLeft, 0, cell.Left + 2, cell.Top + 2);
    EXPECT_TRUE(Editor->panel_Shift->Visible);
    EXPECT_EQ(Editor->sb_Shift->Max.Get(), 0);
    // A line of length 0 opens no bar.
    Editor->WorkData.LineElements = {DefaultLineElement(0)};
    Editor->WorkData.LineElements[0].L = "0";
    Editor->FillLineElements(Editor->WorkData);
    // Column 2 is the offset from the left, whose range depends on the line's length.
    const TRect lcell = Line()->CellRect(2, 1);
    Editor->grid_AW_SubElements_MouseDown(Line(), mbLeft, 0, lcell.Left + 2, lcell.Top + 2);
    EXPECT_FALSE(Editor->panel_Shift->Visible);
}

TEST_F(AWElementsTest, PointShiftBarNearTheBottomOpensAboveItsCell)
{
    SetRoom("5.00", "4.00", "2.50");
    ShowPage(Editor->ts_AW);
    Editor->WorkData.PointElements = {DefaultPointElement(0)};
    Editor->FillPointElements(Editor->WorkData);
    Editor->WorkData.AreaElements = {DefaultAreaElement(0)};
    Editor->FillAreaElements(Editor->WorkData);
    auto part = [this](const char *name) { return dynamic_cast<TControl *>(Editor->FindComponent(name)); };
    ASSERT_TRUE(part("sb_img_Top") && part("sb_img_Bottom") && part("sb_Shape"));
    auto press = [this](TStringGrid *grid) {
        const TRect cell = grid->CellRect(1, 1);
        // Leaves 40 pixels from the top of the cell to the lower edge of the panel. The height is
        // worked out from the grid pressed, so both tables are tested with the same shortage of
        // room.
        Editor->panel_AWElements_right->Height = grid->Top + cell.Top + 40; // too low for a bar below the cell
        Editor->grid_AW_SubElements_MouseDown(grid, mbLeft, 0, cell.Left + 2, cell.Top + 2);
        return grid->Top + cell.Top;
    };
    const int pointTop = press(Point());
    ASSERT_TRUE(Editor->panel_Shift->Visible);
    // Above its cell the bar starts 30 pixels higher than the cell, otherwise 20 pixels below the
    // cell's top. The arrow changes sides with it, and frame and scroll bar each move up by 6:
    // from 6 to 0 and from 7 to 1.
    EXPECT_EQ(Editor->panel_Shift->Top.Get(), pointTop - 30);
    EXPECT_FALSE(part("sb_img_Top")->Visible);
    EXPECT_TRUE(part("sb_img_Bottom")->Visible);
    EXPECT_EQ(part("sb_Shape")->Top.Get(), 0);
    EXPECT_EQ(Editor->sb_Shift->Top.Get(), 1);
    // The three tables share one panel, so a turned layout that stayed behind would show up at the
    // next cell pressed.
    Editor->HideElementShift();
    EXPECT_TRUE(part("sb_img_Top")->Visible) << "hiding restores the layout";
    EXPECT_FALSE(part("sb_img_Bottom")->Visible);
    EXPECT_EQ(part("sb_Shape")->Top.Get(), 6);
    EXPECT_EQ(Editor->sb_Shift->Top.Get(), 7);
    // Only the point table flips.
    const int areaTop = press(Area());
    ASSERT_TRUE(Editor->panel_Shift->Visible);
    EXPECT_EQ(Editor->panel_Shift->Top.Get(), areaTop + 20);
    EXPECT_TRUE(part("sb_img_Top")->Visible);
}

// An empty C puts an element on the list; the other two have theirs and do not appear. The Ctr
// list has to stay empty, since just C was cleared.
TEST_F(AWElementsTest, ElementsWithoutSpectrumTermsAreListed)
{
    Editor->WorkData.AreaElements = {DefaultAreaElement(0), DefaultAreaElement(0), DefaultAreaElement(0)};
    Editor->WorkData.AreaElements[1].Name = "ohne C";
    Editor->WorkData.AreaElements[1].C = "";
    // Lines and points are emptied so that the expected text depends on the three area elements
    // alone.
    Editor->WorkData.LineElements.clear();
    Editor->WorkData.PointElements.clear();
    Editor->FillAreaElements(Editor->WorkData);
    Editor->FillLineElements(Editor->WorkData);
    Editor->FillPointElements(Editor->WorkData);
    EXPECT_EQ(Editor->ListElementsWithoutC(), "- " + GetLngText("AW_AreaElement") + "  ohne C\r\n");
    EXPECT_EQ(Editor->ListElementsWithoutCtr(), "");
}

// The items depend on the row's host, the page shown and the copy buffer. The second element
// belongs to flank F2, so the same row is looked at from the wall's page and then from its own.
TEST_F(AWElementsTest, MenuOffersWhatTheRowAllows)
{
    ClearElementCopyBuffers();
    ShowPage(Editor->ts_AW);
    Editor->WorkData.AreaElements = {DefaultAreaElement(0), DefaultAreaElement(2)};
    Editor->WorkData.AreaElements[0].Alpha = "0.8";
    Editor->FillAreaElements(Editor->WorkData);
    auto rightClick = [this](int row) {
        const TRect cell = Area()->CellRect(0, row);
        // The menu is not shown offscreen; its state is what the press prepared.
        Editor->grid_AW_SubElements_MouseDown(Area(), mbRight, 0, cell.Left + 2, cell.Top + 2);
    };
    auto enabled = [this](const char *item) { return Editor->ElementMenuItem(item)->Enabled.Get(); };
    rightClick(1);
    EXPECT_TRUE(enabled("mi_Copy_Element"));
    EXPECT_TRUE(enabled("mi_Delete_Table"));
    EXPECT_TRUE(Editor->ElementMenuItem("mi_SetAlpha")->Checked.Get()) << "alpha 0.8";
    rightClick(2); // flank F2's element on the wall's page
    EXPECT_FALSE(enabled("mi_Copy_Element"));
    EXPECT_FALSE(enabled("mi_Delete_Table"));
    ShowPage(Editor->Flank[1].ts);
    rightClick(2);
    EXPECT_TRUE(enabled("mi_Delete_Element"));
    EXPECT_FALSE(enabled("mi_Delete_Table")) << "only on the wall's page";
    EXPECT_FALSE(enabled("mi_Replace_Element")) << "nothing copied";
}

TEST_F(AWElementsTest, ExampleItemsInsertTheTablesExampleWithThePagesHost)
{
    ShowPage(Editor->Flank[0].ts);
    // The host is asked from the form, and the expected element gets it too, as the examples are
    // stored without regard to the page.
    const std::string host = std::to_string(Editor->GetPageHost());
    Editor->WorkData.PointElements = {DefaultPointElement(Editor->GetPageHost())};
    Editor->FillPointElements(Editor->WorkData);
    auto rightClick = [this](TStringGrid *grid) {
        const TRect cell = grid->CellRect(0, 1);
        Editor->grid_AW_SubElements_MouseDown(grid, mbRight, 0, cell.Left + 2, cell.Top + 2);
    };
    auto item = [this](int n) { return Editor->ElementMenuItem("mi_InsertExample_" + std::to_string(n)); };
    // The example items are shared by the three tables. The right press gives them their captions
    // and hides those the table has no example for, so it has to come before they are looked at.
    rightClick(Point());
    EXPECT_EQ(Editor->ElementMenuItem("mi_HeaderExample")->Caption.Get(), GetLngText("AW_Samples_Point"));
    EXPECT_EQ(item(3)->Caption.Get(), GetLngText("InsertPointExample_3"));
    EXPECT_TRUE(item(3)->Visible.Get());
    EXPECT_FALSE(item(4)->Visible.Get()) << "three point examples";
    EXPECT_FALSE(item(5)->Visible.Get());
    Point()->SetEditText(0, 1, "typed before");
    // The item is its own sender here, as in a real click, where Command passes none.
    item(2)->OnClick(item(2));
    ASSERT_EQ(Editor->WorkData.PointElements.size(), 2u);
    EXPECT_EQ(Editor->WorkData.PointElements[0].Name, "typed before");
    // Items count from 1 and the examples from 0, so item 2 is PointExamples[1].
    T_AW_Point expected = Editor->PointExamples[1];
    expected.Pos = host;
    EXPECT_EQ(Editor->WorkData.PointElements[1], expected);
    EXPECT_EQ(std::string(Point()->Cells[0][2]), expected.Name);
    EXPECT_TRUE(Editor->HasChanges());
    // The area table offers all five, and the fifth is its own fifth example.
    rightClick(Area());
    EXPECT_TRUE(item(5)->Visible.Get());
    EXPECT_EQ(item(5)->Caption.Get(), GetLngText("InsertAreaExample_5"));
    const std::size_t areas = Editor->WorkData.AreaElements.size();
    item(5)->OnClick(item(5));
    ASSERT_EQ(Editor->WorkData.AreaElements.size(), areas + 1);
    EXPECT_EQ(Editor->WorkData.AreaElements.back().Name, GetLngText("EX_AE5_NAME"));
    EXPECT_EQ(Editor->WorkData.AreaElements.back().Pos, host);
}

} // namespace

// With the lists emptied, a press on a header has a visible effect, the hint on how to insert a
// row. That is how the test can tell that a picture passed the press on to the grid below it.
TEST_F(AWElementsTest, HeaderPictogramsStandOverTheirColumnsAndPassPressesOn)
{
    Editor->WorkData.AreaElements.clear();
    Editor->WorkData.LineElements.clear();
    Editor->WorkData.PointElements.clear();
    Editor->FillAreaElements(Editor->WorkData);
    Editor->FillLineElements(Editor->WorkData);
    Editor->FillPointElements(Editor->WorkData);
    ShowPage(Editor->ts_AW);
    struct Case {
        TStringGrid *Grid;
        std::string Picture;
        int Col;
        const char *HintKey;
    };
    const Case cases[] = {
        {Area(), "img_hy_Area", 1, "AW_Shift_hy"},    {Area(), "img_lz_Area", 2, "AW_Shift_lz"},
        {Area(), "img_ColArea", 8, "ElementColor"},   {Line(), "img_hy_Line", 1, "AW_Shift_hy"},
        {Line(), "img_lz_Line", 2, "AW_Shift_lz"},    {Line(), "img_ColLine", 8, "ElementColor"},
        {Point(), "img_hy_Point", 1, "AW_Shift_hy"},  {Point(), "img_lz_Point", 2, "AW_Shift_lz"},
        {Point(), "img_ColPoint", 7, "ElementColor"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Picture);
        auto *picture = dynamic_cast<TImage *>(Editor->FindComponent(c.Picture));
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->Picture->Empty());
        // Asks for visibility relative to the grid, which holds even when the form itself is not
        // on the screen.
        EXPECT_TRUE(picture->Widget()->isVisibleTo(c.Grid->Widget()));
        EXPECT_EQ(picture->Hint.Get(), c.HintKey) << "the key, looked up when the hint shows";
        EXPECT_EQ(std::string(c.Grid->Cells[c.Col][0]), "") << "no head text under the picture";
        // The whole picture lies on its column's header cell.
        const QRect shown(c.Grid->viewport()->mapFrom(c.Grid, picture->Widget()->mapTo(c.Grid, QPoint(0, 0))),
                          picture->Widget()->size());
        const TRect cell = c.Grid->CellRect(c.Col, 0);
        // The picture's corner was mapped through the grid into its viewport, the system CellRect
        // uses. Contains asks for the whole rectangle, so a picture reaching over the column's
        // edge fails.
        EXPECT_TRUE(QRect(cell.Left, cell.Top, cell.Width(), cell.Height()).contains(shown));
        // A press on it is a press on that header: in an empty table it tells how to add a row.
        TMessageBoxScript boxes;
        picture->OnMouseDown(picture, mbLeft, 0, picture->Width / 2, picture->Height / 2);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().Text, GetLngTextLines("AW_InsertElementHint"));
    }
}

namespace {

// Every word of a column head fits its column; the header row breaks the head at blanks.
TEST_F(AWElementsTest, ColumnHeadsFitTheirColumns)
{
    for (const int language : {1, 3}) {
        // Set before the form is made, because the heads are put into the grid in the language
        // current at that time.
        LanguageIndex = language;
        Tform_AW &form = Make();
        for (TStringGrid *g :
             {form.grid_AW_SubElements_Area, form.grid_AW_SubElements_Line, form.grid_AW_SubElements_Point}) {
            const QFontMetrics metrics(g->Widget()->font());
            for (int c = 0; c < g->ColCount; ++c) {
                std::istringstream words{std::string(g->Cells[c][0])};
                for (std::string word; words >> word;) {
                    // Measured word by word, since a head may break at a blank but not inside a
                    // word. The 4 pixels leave room for the cell's edges.
                    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(word)) + 4, g->ColWidths[c])
                        << g->Name.Get() << " " << c << " '" << word << "' " << language;
                }
            }
        }
    }
}

// The names the element menus insert ("Rollladenkasten gedämmt 1,25 m", as long as a
// catalogue's) show whole in their table's name column, in each language.
TEST_F(AWElementsTest, ExampleNamesShowWholeInTheNameColumn)
{
    for (const int language : {1, 2, 3}) {
        LanguageIndex = language;
        Tform_AW &form = Make();
        const struct {
            TStringGrid *Grid;
            const char *Examples;
            int Count;
        } tables[] = {{form.grid_AW_SubElements_Area, "EX_AE", 5},
                      {form.grid_AW_SubElements_Line, "EX_LE", 5},
                      {form.grid_AW_SubElements_Point, "EX_PE", 3}};
        for (const auto &[grid, examples, count] : tables) {
            const QFontMetrics metrics(grid->Widget()->font());
            int widest = 0;
            std::string name;
            for (int n = 1; n <= count; ++n) {
                // Builds the keys from the prefix and the number, as in "EX_AE5_NAME". The counts
                // in the table above must match the examples there are.
                const std::string text = GetLngText(examples + std::to_string(n) + "_NAME");
                const int w = metrics.horizontalAdvance(QString::fromStdString(text));
                if (w > widest)
                    widest = w, name = text;
            }
            // A width of 0 would fit in any column, so missing names must not let the check pass.
            ASSERT_GT(widest, 0) << examples;
            EXPECT_LE(widest + 4, grid->ColWidths[0]) << grid->Name.Get() << " '" << name << "' " << language;
        }
    }
}

} // namespace

namespace {

// The 3-D view draws the elements as the tables hold them: an inserted row, a typed
// position and a moved shift bar show at once, before OK.
TEST_F(AWElementsTest, TheViewFollowsTheTablesBeforeOk)
{
    SetRoom("5.00", "4.00", "2.50");
    ShowPage(Editor->ts_AW);
    // Counted before the inserts, because the example wall may bring elements of its own.
    const std::size_t areas = AWSceneInputFromData(Editor->WorkData).Areas.size();
    const std::size_t points = AWSceneInputFromData(Editor->WorkData).Points.size();
    Command(Area(), 1, "mi_Insert_New_Element");
    Command(Point(), 1, "mi_Insert_New_Element");
    TAWSceneInput in = AWSceneInputFromData(Editor->WorkData);
    ASSERT_EQ(in.Areas.size(), areas + 1);
    EXPECT_EQ(in.Points.size(), points + 1);
    const int row = Area()->RowCount - 1;
    // The form's handler is called directly, without the cell being left or OK pressed; the
    // working copy must have the new offset right after it.
    Editor->grid_AW_SubElements_SetEditText(Area(), 2, row, "1.5");
    in = AWSceneInputFromData(Editor->WorkData);
    EXPECT_NEAR(double(in.Areas.back().lz), 1.5, 1e-9);
    const TRect cell = Area()->CellRect(1, row);
    Editor->grid_AW_SubElements_MouseDown(Area(), mbLeft, 0, cell.Left + 2, cell.Top + 2);
    ASSERT_TRUE(Editor->panel_Shift->Visible);
    // Position 20 is 0.20 m. The scene is built from the working copy again, so this shows that
    // the bar writes there and not just into the cell.
    Editor->sb_Shift->Position = 20;
    EXPECT_NEAR(double(AWSceneInputFromData(Editor->WorkData).Areas.back().hy), 0.20, 1e-9);
    // Cancel leaves the element as it was.
    Editor->btnCancel->Click();
    // The inserts went into the working copy alone; after Cancel the stored wall has as many area
    // elements as at the start.
    EXPECT_EQ(AWSceneInputFromData(*Element).Areas.size(), areas);
}

} // namespace
