// The general page of the room-situation editor: shift limits and room-size cells.
#include "RaumFormSupport.h"
#include "platform/MessageBox.h"
#include "platform/base/Numbers.h"

namespace {

class RaumGeneralTest : public RaumFormTest {
protected:
    void Load(int roomSit)
    {
        TData_Raum d("x");
        d.Int(RaumRowRoomSit) = roomSit;
        for (const char *key : {"R1_W", "R2_W"})
            RowText(d, key) = "3.0";
        d.UpdateNumData();
        Make().LoadFromData(d);
    }
};

TEST_F(RaumGeneralTest, TypedShiftIsClampedToTheRooms)
{
    struct {
        int RoomSit, Axis;
        const char *Typed, *Shown;
        long double Stored;
        int Bar;
    } cases[] = {
        {1, 0, "4", "2.50", 2.5L, 500}, // above each other: x within the widths
        {1, 0, "-9", "-2.50", -2.5L, -500},   {1, 0, "1.2", "1.2", 1.2L, 240},
        {1, 2, "1.25", "1.25", -1.25L, -250}, // the edit shows z negated
        {0, 2, "-9", "-3.50", 3.5L, 700},     // beyond room 2's length, shown negated
        {1, 0, "1e400", "2.50", 2.5L, 500},
    };
    for (const auto &c : cases) {
        Load(c.RoomSit);
        Form->edit_Shift[static_cast<std::size_t>(c.Axis)]->Text = c.Typed;
        const std::string at = std::to_string(c.Axis) + " " + c.Typed;
        EXPECT_EQ(Form->edit_Shift[static_cast<std::size_t>(c.Axis)]->Text.Get(), c.Shown) << at;
        const long double stored[3] = {Form->GetShiftX(), Form->GetShiftY(), Form->GetShiftZ()};
        EXPECT_NEAR(double(stored[c.Axis]), double(c.Stored), 1e-12) << at;
        EXPECT_EQ(Form->sb_Versatz[static_cast<std::size_t>(c.Axis)]->Position.Get(), c.Bar) << at;
        EXPECT_TRUE(Form->HasChanges()) << at;
    }
}

TEST_F(RaumGeneralTest, UnfinishedShiftStoresZeroAndKeepsTheBar)
{
    Load(1);
    Form->edit_Shift[0]->Text = "1.0";
    ASSERT_EQ(Form->sb_Versatz[0]->Position.Get(), 200);
    // A pasted 10,000-digit number is beyond any floating-point range: no number either.
    const std::string pasted(10000, '7');
    for (const char *typed : {"-", "", "abc", "1,5", pasted.c_str()}) {
        TMessageBoxScript boxes;
        Form->edit_Shift[0]->Text = typed;
        EXPECT_EQ(Form->edit_Shift[0]->Text.Get(), typed) << "the edit keeps the text";
        EXPECT_EQ(Form->GetShiftX(), 0.0L) << typed;
        EXPECT_EQ(Form->sb_Versatz[0]->Position.Get(), 200) << typed;
        EXPECT_EQ(boxes.Count(), 0) << typed;
        Form->edit_Shift[0]->Text = "1.0";
    }
}

TEST_F(RaumGeneralTest, UnfinishedShiftLeftBehindReadsZeroAndTroublesNoRoomCell)
{
    struct {
        int Axis;
        const char *Typed, *Shown;
    } cases[] = {{2, "-", "0.000"}, {2, "", "0.000"}, {0, "-.", "0.000"}, {0, "0.75", "0.75"}};
    for (const auto &c : cases) {
        Load(1);
        TEdit *edit = Form->edit_Shift[static_cast<std::size_t>(c.Axis)];
        TScrollBar *bar = Form->sb_Versatz[static_cast<std::size_t>(c.Axis)];
        edit->Text = "0.5";
        edit->Text = c.Typed;
        const int barBefore = bar->Position;
        TMessageBoxScript boxes;
        edit->OnExit(edit);
        EXPECT_EQ(edit->Text.Get(), c.Shown) << c.Typed;
        EXPECT_EQ(bar->Position.Get(), c.Shown == std::string("0.000") ? 0 : barBefore) << c.Typed;
        // Typing a room size afterwards validates quietly.
        TStringGrid *grid = Form->grid_Room[0];
        for (const char *typed : {"4", "4.5"}) {
            grid->Cells[0][1] = typed;
            grid->OnSetEditText(grid, 0, 1, typed);
        }
        EXPECT_EQ(boxes.Count(), 0) << c.Typed;
        EXPECT_EQ(Form->GetRoom1Length(), 4.5L) << c.Typed;
    }
}

TEST_F(RaumGeneralTest, RoomCellsAreClampedWhileTyping)
{
    // A pasted number keeps its first five digits, then meets the bound of its row.
    const std::string pasted(10000, '7');
    struct {
        int Col;
        const char *Typed, *Cell;
        long double Length;
    } cases[] = {
        {0, "0", "1.00", 1.0L}, {0, "60", "20.00", 20.0L}, {0, "4.12345", "4.123", 4.123L},     {0, "x", "3.00", 3.0L},
        {2, "-", "2.50", 2.5L}, {0, "5.5", "5.5", 5.5L},   {0, pasted.c_str(), "20.00", 20.0L},
    };
    for (const auto &c : cases) {
        Load(0);
        TMessageBoxScript boxes;
        TStringGrid *grid = Form->grid_Room[0];
        grid->Cells[c.Col][1] = c.Typed;
        grid->OnSetEditText(grid, c.Col, 1, c.Typed);
        EXPECT_EQ(grid->Cells[c.Col][1].Get(), c.Cell) << c.Typed;
        const long double dim = c.Col == 0 ? Form->GetRoom1Length() : Form->GetRoom1Height();
        EXPECT_NEAR(double(dim), double(c.Length), 1e-12) << c.Typed;
    }
}

// A room made smaller than the shift takes the shift back to the new bound, as the bar shows it:
// the separating element keeps a length and OK takes what the user sees.
TEST_F(RaumGeneralTest, ShrinkingARoomBringsTheShiftWithinIt)
{
    struct {
        int RoomSit;
        const char *ShiftKey, *Shift;
        std::size_t Room;
        int Col;
        const char *Size;
        int Axis;
        long double Stored;
        const char *Shown;
    } cases[] = {
        {0, "SHIFT_Z", "3.000", 1, 0, "2", 2, 1.5L, "-1.500"},  // room 2 shorter: z up to 1.5
        {0, "SHIFT_Z", "-3.000", 0, 0, "2", 2, -1.5L, "1.500"}, // room 1 shorter: z down to -1.5
        {0, "SHIFT_Y", "2.000", 0, 2, "2", 1, 1.5L, "1.500"},   // room 1 lower: y up to 1.5
        {1, "SHIFT_X", "2.000", 1, 1, "2", 0, 1.5L, "1.500"},   // room 2 narrower: x up to 1.5
        {0, "SHIFT_Z", "1.000", 1, 0, "2", 2, 1.0L, "-1.000"},  // still within: kept
    };
    for (const auto &c : cases) {
        const std::string at = std::string(c.ShiftKey) + " " + c.Shift + " room " + std::to_string(c.Room + 1);
        TData_Raum d("x");
        d.Int(RaumRowRoomSit) = c.RoomSit;
        for (const char *key : {"R1_W", "R2_W"})
            RowText(d, key) = "3.0";
        RowText(d, c.ShiftKey) = c.Shift;
        d.UpdateNumData();
        Make().LoadFromData(d);
        TMessageBoxScript boxes;
        TStringGrid *grid = Form->grid_Room[c.Room];
        grid->Cells[c.Col][1] = c.Size;
        grid->OnSetEditText(grid, c.Col, 1, c.Size);
        const long double stored[3] = {Form->GetShiftX(), Form->GetShiftY(), Form->GetShiftZ()};
        EXPECT_NEAR(double(stored[c.Axis]), double(c.Stored), 1e-12) << at;
        EXPECT_EQ(Form->edit_Shift[static_cast<std::size_t>(c.Axis)]->Text.Get(), c.Shown) << at;
        EXPECT_EQ(Form->sb_Versatz[static_cast<std::size_t>(c.Axis)]->Position.Get(), int(c.Stored * 200)) << at;
        EXPECT_EQ(std::string(Form->lb_L_SE->Caption).find('-'), std::string::npos) << Form->lb_L_SE->Caption.Get();
        Form->btnUebernehmen->Click();
        EXPECT_EQ(boxes.Count(), 0) << at << ": " << (boxes.Count() ? boxes.Last().Text : "");
    }
}

TEST_F(RaumGeneralTest, EmptyRoomCellWaitsAndOversizedRoomIsLimited)
{
    Load(0);
    TStringGrid *grid = Form->grid_Room[1];
    TMessageBoxScript boxes;
    grid->Cells[1][1] = "";
    grid->OnSetEditText(grid, 1, 1, "");
    EXPECT_EQ(grid->Cells[1][1].Get(), "");
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_TRUE(Form->HasChanges());
    // Another cell of the same room: the empty width is read as 0 and reported.
    grid->Cells[0][1] = "5";
    grid->OnSetEditText(grid, 0, 1, "5");
    EXPECT_EQ(Form->GetRoom2Width(), 0.0L);
    EXPECT_EQ(boxes.Count(), 1) << "the list of input errors";

    Load(0);
    TMessageBoxScript more;
    grid = Form->grid_Room[0];
    grid->Cells[0][1] = "25";
    grid->OnSetEditText(grid, 0, 1, "25");
    EXPECT_EQ(grid->Cells[0][1].Get(), "20.00") << "one bound: the row's, while typing and on checking";
    EXPECT_EQ(more.Count(), 0);
    EXPECT_EQ(Form->GetRoom1Length(), 20.0L);
    EXPECT_TRUE(Form->HasChanges());
}

// The volume follows the room's cells, whatever they were given: a size beyond the
// row's bound is limited to it, an emptied cell counts 0; no volume stays behind.
TEST_F(RaumGeneralTest, TheVolumeFollowsALimitedOrEmptiedRoomSize)
{
    Load(0); // room 1: 4.0 x 3.0 x 2.6 m
    TStringGrid *grid = Form->grid_Room[0];
    const struct {
        const char *Typed, *Cell;
        long double Width;
    } cases[] = {{"6", "6", 6}, {"999", "20.00", 20}, {"", "", 0}, {"4.5", "4.5", 4.5}};
    for (const auto &c : cases) {
        TMessageBoxScript boxes;
        grid->Cells[1][1] = c.Typed;
        grid->OnSetEditText(grid, 1, 1, c.Typed);
        EXPECT_EQ(grid->Cells[1][1].Get(), c.Cell) << c.Typed;
        EXPECT_EQ(boxes.Count(), 0) << c.Typed;
        const std::string volume = FormatFixed(4.0L * c.Width * 2.6L, 7, 2);
        EXPECT_EQ(Form->lb_VolR[0]->Caption.Get(), "V1 = " + volume + " " + GetLngText("UNIT_m3")) << c.Typed;
        EXPECT_EQ(Form->edit_VolumeV[0]->Text.Get(), volume) << c.Typed;
    }
}

} // namespace

namespace {

// A loaded shift beyond the rooms stays in the data while its bar shows the bound; a bar
// whose axis lies across the separating element does nothing.
TEST_F(RaumGeneralTest, BarsKeepALoadedShiftAndIgnoreTheirLockedAxis)
{
    TData_Raum d("x");
    RowText(d, "SHIFT_Z") = "9.000";
    d.UpdateNumData();
    Make().LoadFromData(d);
    EXPECT_EQ(Form->GetShiftZ(), 9.0L);
    EXPECT_EQ(Form->sb_Versatz[2]->Position.Get(), 700) << "the bar stops at room 2's length";
    EXPECT_FALSE(Form->HasChanges());

    ASSERT_FALSE(Form->sb_Versatz[0]->Enabled) << "rooms side by side";
    Form->sb_Versatz[0]->Position = 100;
    EXPECT_EQ(Form->GetShiftX(), 0.0L);
    EXPECT_FALSE(Form->HasChanges());
    Form->sb_Versatz[2]->Position = 100;
    EXPECT_EQ(Form->GetShiftZ(), 0.5L);
    EXPECT_EQ(Form->edit_Shift[2]->Text.Get(), "-0.500");
    EXPECT_TRUE(Form->HasChanges());
}

} // namespace
