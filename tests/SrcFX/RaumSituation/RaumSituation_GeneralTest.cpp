// The general page of the room-situation editor: shift limits and room-size cells.
#include "RaumFormSupport.h"
#include "SrcBA/FormUtils.h"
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

// A shift keeps every key while typed; the room takes it once it lies within the rooms.
// Left beyond them it is set to their limit, and a box names the field and the limit.
TEST_F(RaumGeneralTest, TypedShiftIsSetToTheRoomsLimitWhenLeft)
{
    struct {
        int RoomSit, Axis;
        const char *Typed, *Shown;
        long double Stored;
        int Bar;
        const char *Message;
    } cases[] = {
        {1, 0, "4", "2.50", 2.5L, 500,
         "Versatz von Raum 2, (x-Achse):  4 ist zu groß: höchstens 2.50 m."}, // above each other: x within the widths
        {1, 0, "-9", "-2.50", -2.5L, -500, "Versatz von Raum 2, (x-Achse):  -9 ist zu klein: mindestens -2.50 m."},
        {1, 0, "1.2", "1.2", 1.2L, 240, ""},
        {1, 2, "1.25", "1.25", -1.25L, -250, ""}, // the edit shows z negated
        {0, 2, "-9", "-3.50", 3.5L, 700,
         "Versatz von Raum 2, (z-Achse):  -9 ist zu klein: mindestens -3.50 m."}, // beyond room 2's length
        {1, 0, "1e400", "2.50", 2.5L, 500, "1e400 ist zu groß: höchstens 2.50 m."},
    };
    for (const auto &c : cases) {
        Load(c.RoomSit);
        TEdit *edit = Form->edit_Shift[static_cast<std::size_t>(c.Axis)];
        TScrollBar *bar = Form->sb_Versatz[static_cast<std::size_t>(c.Axis)];
        const std::string at = std::to_string(c.Axis) + " " + c.Typed;
        auto stored = [&] {
            const long double v[3] = {Form->GetShiftX(), Form->GetShiftY(), Form->GetShiftZ()};
            return double(v[c.Axis]);
        };
        TMessageBoxScript boxes;
        edit->Text = c.Typed;
        EXPECT_EQ(edit->Text.Get(), c.Typed) << at << ": the typed text stays while typing";
        const bool beyond = *c.Message != 0;
        EXPECT_NEAR(stored(), beyond ? 0.0 : double(c.Stored), 1e-12) << at;
        EXPECT_EQ(boxes.Count(), 0) << at;
        edit->OnExit(edit);
        EXPECT_EQ(edit->Text.Get(), c.Shown) << at;
        EXPECT_NEAR(stored(), double(c.Stored), 1e-12) << at;
        EXPECT_EQ(bar->Position.Get(), c.Bar) << at;
        EXPECT_TRUE(Form->HasChanges()) << at;
        ASSERT_EQ(boxes.Count(), beyond ? 1 : 0) << at;
        if (beyond) {
            EXPECT_NE(boxes.Last().Text.find(c.Message), std::string::npos) << boxes.Last().Text;
            EXPECT_NE(boxes.Last().Text.find(std::string("Grenzwert ") + c.Shown), std::string::npos)
                << boxes.Last().Text;
        }
    }
}

// OK with a shift beyond the rooms still in its edit sets it to the limit and says so; the
// OK that takes it is the next one.
TEST_F(RaumGeneralTest, OKWithAShiftBeyondTheRoomsSetsItToTheLimitFirst)
{
    Load(1);
    Form->edit_Shift[0]->Text = "7";
    TMessageBoxScript boxes;
    Form->btnUebernehmen->OnClick(Form->btnUebernehmen);
    EXPECT_EQ(Form->edit_Shift[0]->Text.Get(), "2.50");
    EXPECT_EQ(Form->GetShiftX(), 2.5L);
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(Form->HasChanges()) << "the limit is shown before it is taken";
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

// Typed keys as the cell editor hands them on: each the whole text so far.
void TypeIntoCell(TStringGrid *grid, int col, int row, const std::string &text)
{
    for (std::size_t n = 1; n <= text.size(); ++n)
        grid->SetEditText(col, row, text.substr(0, n));
}

// While a size is typed its cell keeps every key, whatever the bounds; the room takes the
// sizes within them and keeps its last one meanwhile; no box interrupts.
TEST_F(RaumGeneralTest, AHalfTypedRoomSizeIsNotChanged)
{
    Load(0); // room 1: 4.0 x 3.0 x 2.6 m
    TStringGrid *grid = Form->grid_Room[0];
    TMessageBoxScript boxes;
    const struct {
        const char *Typed;
        long double Width;
    } keys[] = {{"2", 2}, {"20", 20}, {"20.", 20}, {"20.4", 20}, {"20.45", 20}};
    for (const auto &k : keys) {
        grid->SetEditText(1, 1, k.Typed);
        EXPECT_EQ(grid->Cells[1][1].Get(), k.Typed);
        EXPECT_EQ(Form->GetRoom1Width(), k.Width) << k.Typed;
        EXPECT_EQ(Form->edit_VolumeV[0]->Text.Get(), FormatFixed(4.0L * k.Width * 2.6L, 7, 2)) << k.Typed;
    }
    grid->SetEditText(1, 1, "20.451");
    EXPECT_EQ(grid->Cells[1][1].Get(), "20.45") << "a sixth key is refused, the number is not cut into another";
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_TRUE(Form->HasChanges());
}

// The volume a room's sizes give is held as the number its edit shows.
TEST_F(RaumGeneralTest, TheRoomsVolumeIsTheNumberOfItsShownText)
{
    Load(0); // room 1: 4.0 x 3.0 x 2.6 m
    Form->grid_Room[0]->SetEditText(1, 1, "3.333");
    ASSERT_EQ(Form->edit_VolumeV[0]->Text.Get(), "34.66");
    EXPECT_EQ(Form->WorkData.NumData.R1.VOLUME, StrToFloatExpr("34.66"));
}

// Leaving a cell checks it: a size beyond its row's bounds, or none, goes back to what the
// cell held, and one box names the field as the form shows it, with the bound in metres.
TEST_F(RaumGeneralTest, ALeftRoomCellIsCheckedAndNamedByItsCaption)
{
    const struct {
        int Col;
        const char *Typed, *Kept, *Message;
        long double Size;
    } cases[] = {
        {1, "99", "3.0", "Raum 1, W [m]:  99 ist zu groß: höchstens 20.0 m.", 3.0L},
        {0, "0.5", "4.0", "Raum 1, L [m]:  0.5 ist zu klein: mindestens 1.0 m.", 4.0L},
        {2, "", "2.6", "Raum 1, H [m]:  Das Feld ist leer; hier wird eine Zahl gebraucht.", 2.6L},
        {1, "5.5", "5.5", "", 5.5L},
        {1, "20", "20", "", 20.0L},
    };
    for (const auto &c : cases) {
        Load(0);
        TStringGrid *grid = Form->grid_Room[0];
        TypeIntoCell(grid, c.Col, 1, c.Typed);
        if (!*c.Typed)
            grid->SetEditText(c.Col, 1, "");
        TMessageBoxScript boxes;
        grid->OnExit(grid);
        EXPECT_EQ(grid->Cells[c.Col][1].Get(), c.Kept) << c.Typed;
        const long double sizes[3] = {Form->GetRoom1Length(), Form->GetRoom1Width(), Form->GetRoom1Height()};
        EXPECT_EQ(sizes[c.Col], c.Size) << c.Typed;
        if (!*c.Message) {
            EXPECT_EQ(boxes.Count(), 0) << c.Typed;
            continue;
        }
        ASSERT_EQ(boxes.Count(), 1) << c.Typed;
        EXPECT_EQ(boxes.Last().Text.substr(0, boxes.Last().Text.find('\r')), c.Message);
        EXPECT_NE(boxes.Last().Text.find("bisherigen Wert " + std::string(c.Kept)), std::string::npos)
            << boxes.Last().Text;
        EXPECT_EQ(boxes.Last().Caption, "Eingabefehler: " + Form->WorkData.GetName());
        EXPECT_EQ(boxes.Last().Text.find("R1_"), std::string::npos) << "no internal key";
        EXPECT_EQ(Form->edit_VolumeV[0]->Text.Get(), FormatFixed(sizes[0] * sizes[1] * sizes[2], 7, 2)) << c.Typed;
    }
}

// OK with a cell still being typed checks it first: refused, the cell back, and with it no
// change pending.
TEST_F(RaumGeneralTest, OkChecksTheCellBeingTyped)
{
    Load(0);
    TStringGrid *grid = Form->grid_Room[1];
    TypeIntoCell(grid, 0, 1, "99");
    TMessageBoxScript boxes;
    Form->btnUebernehmen->Click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text.rfind("Raum 2, L [m]:  99 ist zu groß: höchstens 20.0 m.", 0), 0u) << boxes.Last().Text;
    EXPECT_EQ(grid->Cells[0][1].Get(), "4.0");
    EXPECT_FALSE(Form->HasChanges());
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

// An emptied cell waits while other cells are typed; OK names it by its caption.
TEST_F(RaumGeneralTest, AnEmptiedRoomCellWaitsAndOkNamesIt)
{
    Load(0);
    TStringGrid *grid = Form->grid_Room[1];
    TMessageBoxScript boxes;
    grid->SetEditText(1, 1, "");
    EXPECT_EQ(grid->Cells[1][1].Get(), "");
    EXPECT_EQ(Form->GetRoom2Width(), 0.0L) << "the volume counts an empty size 0";
    EXPECT_EQ(Form->edit_VolumeV[1]->Text.Get(), "0.00");
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_TRUE(Form->HasChanges());
    Form->TypedCells.Forget(); // as if the cell had not been left
    Form->btnUebernehmen->Click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.Last().Text.find("Raum 2, W [m]:  Das Feld ist leer"), std::string::npos) << boxes.Last().Text;
    EXPECT_EQ(boxes.Last().Flags, MB_ICONERROR | MB_OK);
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
