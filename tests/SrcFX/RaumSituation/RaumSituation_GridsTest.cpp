// The massive layer grids of the room-situation editor: the cell rules as tables,
// then the same rules through the editor's grids.
#include "RaumFormSupport.h"

#include "SrcFX/Shared/LayerGridRules.h"
#include "platform/FormHelpers.h"
#include "platform/MessageBox.h"
#include "platform/base/Paths.h"
#include "SrcBA/MainGlobals.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>

namespace {

// Character codes of carriage return and backspace. The key rules receive control keys as
// characters, so the tables below can list them beside letters and digits.
constexpr TKeyChar kEnter = 13, kBack = 8;

// The rule compares the wall type as text and does not parse it: " 6", "06" and "5.0" leave the
// core row locked just as "x" and an empty text do. Of the types listed, "5" opens the thickness
// column of row 2 and "6" opens the whole row. Rows 1 and 3 do not depend on the type, and rows 0
// and 4 are closed.
TEST(MassiveGridRules, EditabilityByWallTypeRowAndColumn)
{
    // Per wall-type text and row: the three visible columns, E editable, - read-only.
    struct Case {
        const char *Wall;
        int Row;
        // One character per visible column, read by index: for "-E-" the loop expects column 0
        // closed, column 1 open and column 2 closed.
        const char *Cols;
    } cases[] = {
        {"5", 0, "---"}, {"5", 1, "EEE"},  {"5", 2, "-E-"},  {"5", 3, "EEE"},   {"5", 4, "---"},
        {"6", 0, "---"}, {"6", 1, "EEE"},  {"6", 2, "EEE"},  {"6", 3, "EEE"},   {"6", 4, "---"},
        {"2", 1, "EEE"}, {"2", 2, "---"},  {"0", 2, "---"},  {"4", 2, "---"},   {"x", 2, "---"},
        {"", 2, "---"},  {" 6", 2, "---"}, {"06", 2, "---"}, {"5.0", 2, "---"},
    };
    for (const Case &c : cases)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(MassiveCellEditable(c.Wall, col, c.Row), c.Cols[col] == 'E')
                << "wall '" << c.Wall << "' cell (" << col << ", " << c.Row << ")";
}

// MassiveGridKey is a plain function without a form: it gets the cell, the wall type and the text
// before the key, and returns the key to pass on together with two flags for the caller. Enter is
// passed on without marking a change. In an editable cell it advances only when the editor is
// open; in a locked core cell it advances with the editor closed.
TEST(MassiveGridRules, KeysByCellAndText)
{
    // The lengths stand on either side of the limits. The rule measures the text before the new
    // key, so a number of six characters accepts a seventh and one of seven refuses; a name of 128
    // accepts one more and one of 129 refuses.
    const std::string six(6, '1'), seven(7, '1'), name128(128, 'a'), name129(129, 'a');
    struct Case {
        TKeyChar Key;
        int Col, Row;
        const char *Wall;
        std::string Text;
        bool EditorOpen;
        // Out is the key after the rule: 0 means the key is swallowed, and a different character
        // means it was replaced, as the comma becomes a point in a number column.
        TKeyChar Out;
        bool Modified, Advance;
    } cases[] = {
        {'5', 1, 1, "2", "", false, '5', true, false},        // digits in a thickness
        {',', 2, 3, "2", "1", false, '.', true, false},       // the comma becomes the point
        {'a', 1, 1, "2", "", false, 0, false, false},         // letters refused
        {'-', 1, 1, "2", "", false, 0, false, false},         // no sign in a thickness
        {'e', 2, 1, "2", "1", false, 0, false, false},        // no exponent
        {'1', 1, 1, "2", six, false, '1', true, false},       // the seventh character passes
        {'1', 1, 1, "2", seven, false, 0, false, false},      // the eighth does not
        {kBack, 1, 1, "2", seven, false, kBack, true, false}, // Backspace always
        {'a', 0, 1, "2", name128, false, 'a', true, false},   // a name takes its 129th character
        {'a', 0, 3, "2", name129, false, 0, false, false},    // but not a 130th
        {',', 0, 1, "2", "", false, ',', true, false},        // names keep commas
        {kEnter, 0, 1, "2", "", true, kEnter, false, true},   // Enter with the editor open moves on
        {kEnter, 0, 1, "2", "", false, kEnter, false, false}, // without it, not
        {'7', 0, 2, "2", "", false, 0, false, false},         // masonry core: a locked cell takes no key
        {kEnter, 1, 2, "3", "", false, kEnter, false, true},  // and Enter walks on
        {'2', 2, 2, "5", "", false, 0, false, false},         // concrete: only the thickness is typed
        {kEnter, 2, 2, "5", "", false, kEnter, false, true},
        {'7', 1, 2, "5", "", false, '7', true, false},
        {'7', 2, 2, "6", "", false, '7', true, false}, // own input: the whole core row
        {'a', 0, 2, "6", "", false, 'a', true, false},
        {'7', 3, 1, "6", "", false, 0, false, false},   // hidden columns take nothing
        {'7', -1, -1, "6", "", false, 0, false, false}, // no current cell
    };
    for (const Case &c : cases) {
        const TMassiveKeyOutcome out = MassiveGridKey(c.Key, c.Col, c.Row, c.Wall, c.Text, c.EditorOpen);
        EXPECT_EQ(out.Key, c.Out) << "key " << int(c.Key) << " cell (" << c.Col << ", " << c.Row << ")";
        EXPECT_EQ(out.Modified, c.Modified) << "key " << int(c.Key) << " cell (" << c.Col << ", " << c.Row << ")";
        EXPECT_EQ(out.Advance, c.Advance) << "key " << int(c.Key) << " cell (" << c.Col << ", " << c.Row << ")";
    }
}

// MassiveCellFit judges a whole new text against the one before it, which covers pasting, where no
// single key passes through MassiveGridKey. Names and numbers differ on excess length: a name is
// shortened and the rest reported in CutOff, while a number falls back to Before with Refused set
// and CutOff empty.
TEST(MassiveGridRules, AnEditedTextKeepsItsColumnsLengthAndANumberIsNeverCutShort)
{
    const std::string name(200, 'a'), longNumber(200, '9');
    const struct {
        bool Number;
        // Before also decides Pasted. "Kal" to "Kalk" is one more character and counts as typing,
        // "0.18" to "0.2+0.05" counts as a paste, and emptying "0.175" does not. The text with
        // control characters is built with its length of 16, because a string made from the bare
        // literal would end at the embedded zero.
        std::string Text, Before, Kept, CutOff;
        bool Refused, Pasted;
    } cases[] = {
        // A name pasted too long keeps what fits and says what went.
        {false, name, "", name.substr(0, 128), name.substr(128), false, true},
        {false, "Kalk", "Kal", "Kalk", "", false, false},
        // No control character stays; a tab becomes a blank.
        {false, std::string("Ka\0l\ak\b\x1B\x7F\tZement", 16), "", "Kalk Zement", "", false, true},
        // A number is never cut: within a name's length it stays as it came (typed on to
        // seven characters, or pasted), beyond it it is refused whole.
        {true, "2400.25", "2400.2", "2400.25", "", false, false},
        {true, "0.2+0.05", "0.18", "0.2+0.05", "", false, true},
        {true, "0.0123456789", "", "0.0123456789", "", false, true},
        {true, longNumber, "0.18", "0.18", "", true, true},
        {true, "0.175", "", "0.175", "", false, true},
        {true, "", "0.175", "", "", false, false},
    };
    for (const auto &c : cases) {
        const TFieldFit fit = MassiveCellFit(c.Number, c.Text, c.Before);
        EXPECT_EQ(fit.Text, c.Kept) << c.Text;
        EXPECT_EQ(fit.CutOff, c.CutOff) << c.Text;
        EXPECT_EQ(fit.Refused, c.Refused) << c.Text;
        EXPECT_EQ(fit.Pasted, c.Pasted) << c.Text;
    }
}

// The arguments 2 and 3 are the last column and the last row of the walk. From the end of a row it
// goes to column 0 of the next one, and from (2, 3) back to (0, 1), so the header row 0 is left
// out.
TEST(MassiveGridRules, NextCellWalk)
{
    struct Case {
        int Col, Row, NextCol, NextRow;
    } cases[] = {{0, 1, 1, 1}, {1, 1, 2, 1}, {2, 1, 0, 2}, {2, 2, 0, 3}, {1, 3, 2, 3}, {2, 3, 0, 1}};
    for (const Case &c : cases) {
        // Starting at -1, which no expected cell uses, makes a result that was not written fail
        // the comparison.
        int col = -1, row = -1;
        NextGridCell(c.Col, c.Row, 2, 3, col, row);
        EXPECT_EQ(col, c.NextCol) << c.Col << "," << c.Row;
        EXPECT_EQ(row, c.NextRow) << c.Col << "," << c.Row;
    }
}

// Base of the grid tests: looks grids up by their component name on the form that Make() built, so
// Make() has to run before Grid().
class RaumGridsTest : public RaumFormTest {
protected:
    TStringGrid *Grid(const std::string &name) { return C<TStringGrid>(name); }
    void Select(TStringGrid *g, int col, int row)
    {
        // Two separate assignments, so for a moment the new column is current in the old row.
        // Checks belong after both, when the final cell has set the grid's options.
        g->Col = col;
        g->Row = row;
    }
};

// The goEditing option is recomputed on each selection from the wall type in the same grid. Two
// grids of one flank with different types show that neither the other room's type nor the last
// selected grid leaks in.
TEST_F(RaumGridsTest, SelectionFollowsTheWallTypeOfItsOwnGrid)
{
    Make();
    TStringGrid *room1 = Grid("grid_F1R1"), *room2 = Grid("grid_F1R2");
    // Cells are addressed as [column][row]. Column 4 of the core row 2 is a hidden data column
    // holding the wall type as text; here "5" lets the thickness be typed, while "2" locks the
    // whole core row.
    room1->Cells[4][2] = "5";
    room2->Cells[4][2] = "2";
    Select(room1, 1, 2);
    EXPECT_TRUE(room1->Options.Get().Contains(goEditing));
    Select(room1, 2, 2);
    EXPECT_FALSE(room1->Options.Get().Contains(goEditing));
    Select(room2, 1, 2);
    EXPECT_FALSE(room2->Options.Get().Contains(goEditing));
    Select(room2, 1, 3);
    EXPECT_TRUE(room2->Options.Get().Contains(goEditing));
    // The hidden data columns are never selected.
    room2->Col = 4;
    // The refused assignment leaves the selection where it was, at (1, 3), rather than moving it
    // to the nearest visible column.
    EXPECT_EQ(room2->Col.Get(), 1);
    EXPECT_EQ(room2->Row.Get(), 3);
}

// Drives the form's key handler with the walk that the NextCellWalk table checks on its own. Wall
// type "6" is set so that all nine cells, the core row included, are editable.
TEST_F(RaumGridsTest, EnterWalksTheNineVisibleCellsAndReturns)
{
    Tform_Raum &f = Make();
    TStringGrid *g = Grid("grid_SE");
    g->Cells[4][2] = "6";
    f.OnEnterSelectFirstCell(g);
    std::vector<std::pair<int, int>> walk;
    for (int i = 0; i < 9; ++i) {
        // Set before every key because, by the key rule, Enter leaves an editable cell only with
        // the editor open. With the flag false the walk would stay on its first cell.
        f.GridEditing = true;
        // The handler takes the key by reference and may change it, so each round starts with a
        // fresh one.
        TKeyChar key = kEnter;
        f.grid_SEKeyPress(g, key);
        walk.emplace_back(g->Col.Get(), g->Row.Get());
    }
    // The walk starts at (0, 1), which is not recorded. The list therefore begins with the second
    // cell and its ninth entry is the start again.
    const std::vector<std::pair<int, int>> expected = {{1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2},
                                                       {0, 3}, {1, 3}, {2, 3}, {0, 1}};
    EXPECT_EQ(walk, expected);
}

// Several grids stand on the form, and each could keep its own highlighted cell. Entering one must
// drop the selection of the one before, so that the user sees a single current cell, and it begins
// at the first cell below the header.
TEST_F(RaumGridsTest, EnteringAGridClearsTheOthers)
{
    Tform_Raum &f = Make();
    TStringGrid *se = Grid("grid_SE"), *flank = Grid("grid_F3R2");
    f.OnEnterSelectFirstCell(se);
    EXPECT_TRUE(se->HasSelection());
    f.OnEnterSelectFirstCell(flank);
    EXPECT_FALSE(se->HasSelection());
    EXPECT_EQ(flank->Col.Get(), 0);
    EXPECT_EQ(flank->Row.Get(), 1);
}

// A layer's or a lightweight construction's typed value keeps every key; when the cell is
// left a value beyond its row's bounds goes back, and the box names the field by its
// caption with the bound in the field's unit. A cell gone back is no change of the editor.
TEST_F(RaumGridsTest, TypedGridCellsAreCheckedWhenLeft)
{
    Tform_Raum &f = Make();
    // The cases share one form and run in order, so what an earlier case left behind is still
    // there for the next one. Kept tells whether the typed text survives leaving the cell; Message
    // is the part of the box text after the field's caption, and is empty when no box may appear.
    const struct {
        const char *Grid;
        int Col, Row;
        const char *Typed;
        bool Kept;
        const char *Message;
    } cases[] = {
        {"grid_F2R1", 1, 1, "1.5", false, "1.5 ist zu groß: höchstens 1.0 m."},
        {"grid_F2R1", 1, 1, "1.0", true, ""},
        {"grid_F2R1", 2, 2, "-100", false, "-100 ist zu klein: mindestens 0.0 kg/m³."},
        {"grid_SE_leicht", 0, 1, "1000", false, "1000 ist zu groß: höchstens 999.9 dB."},
        {"grid_SE_leicht", 1, 1, "-1000", false, "-1000 ist zu klein: mindestens -999.9 dB."},
        {"grid_SE_leicht", 0, 1, "-45", false, "-45 ist zu klein: mindestens 0.0 dB."},
        {"grid_SE_leicht", 0, 1, "52.5", true, ""},
        {"grid_SE_leicht", 2, 1, "-", false, "„-“ ist keine Zahl."}, // a sign alone, in a cell that may stay empty
    };
    for (const auto &c : cases) {
        TStringGrid *g = Grid(c.Grid);
        Select(g, c.Col, c.Row);
        g->Selection = TGridRect{c.Col, c.Row, c.Col, c.Row};
        // Typed as a user types: in the cell editor, where the cell takes one.
        g->EditorMode = true;
        const std::string before = g->Cells[c.Col][c.Row];
        // The change flag belongs to the form and accumulates over the cases. In the first case it
        // is false before and must still be false after "1.5" was put back; the second case keeps
        // "1.0" and sets it, and from then on it stays set.
        const bool changesBefore = f.HasChanges();
        TMessageBoxScript boxes;
        const std::string typed = c.Typed;
        // Each round hands on the whole text so far, as the cell editor does: "1.5" arrives as
        // "1", "1." and "1.5". A bounds check made while typing would already interfere with such
        // prefixes.
        for (std::size_t n = 1; n <= typed.size(); ++n) {
            // The keys go through the cell's key rule first, as a user's do; the masonry core
            // row takes its values from its menus, so that one is pasted.
            TKeyChar key = static_cast<TKeyChar>(typed[n - 1]);
            if (c.Row != 2) {
                g->OnKeyPress(g, key);
                // The key must come through unchanged. A key the rule swallowed or replaced would
                // mean that the text set below could not have been typed, and the case would prove
                // nothing.
                ASSERT_EQ(key, static_cast<TKeyChar>(typed[n - 1])) << c.Grid << " " << c.Typed;
            }
            g->SetEditText(c.Col, c.Row, typed.substr(0, n));
            EXPECT_EQ(g->Cells[c.Col][c.Row], typed.substr(0, n)) << "a half-typed value stays as typed";
        }
        EXPECT_EQ(boxes.Count(), 0) << c.Typed;
        // Leaving the grid is what triggers the check. Up to here the cell has kept every text,
        // and no box has appeared.
        g->OnExit(g);
        EXPECT_EQ(g->Cells[c.Col][c.Row], c.Kept ? typed : before) << c.Grid << " " << c.Typed;
        if (!c.Kept) {
            EXPECT_FALSE(g->EditorMode) << c.Grid << " " << c.Typed << ": no editor left open on the refused cell";
        }
        // An ASSERT, because Last() below needs a box to read.
        ASSERT_EQ(boxes.Count(), *c.Message ? 1 : 0) << c.Grid << " " << c.Typed;
        if (*c.Message) {
            // The first line of the box names the field and the reason, so the text is cut at the
            // first carriage return. The absence of "_D" shows that the field's internal key is
            // not part of it.
            const std::string shown = boxes.Last().Text.substr(0, boxes.Last().Text.find('\r'));
            EXPECT_NE(shown.find(std::string(":  ") + c.Message), std::string::npos) << shown;
            EXPECT_EQ(shown.find("_D"), std::string::npos) << shown;
            // The second sentence depends on what the cell held: a previous value is quoted as the
            // one restored, while a cell that was empty is said to stay empty.
            const std::string kept = before.empty() ? "Das Feld bleibt leer." : "bisherigen Wert " + before + ".";
            EXPECT_NE(boxes.Last().Text.find(kept), std::string::npos) << boxes.Last().Text;
        }
        EXPECT_EQ(f.HasChanges(), changesBefore || c.Kept) << c.Grid << " " << c.Typed;
    }
}

// Goes through SetEditText of a real grid, so it covers the boxes as well as the fitting rule:
// shortening a name and refusing a number each bring one box, and typing a number on brings none.
TEST_F(RaumGridsTest, APastedNameIsCutAndAPastedNumberRefusedEachWithAWord)
{
    Make();
    TStringGrid *g = Grid("grid_SE");
    Select(g, 0, 3);
    std::string name;
    // "ß" takes two bytes in UTF-8, so 200 of them are 400 bytes. A limit counted in bytes would
    // stop at 64 letters; the expected 128 are characters.
    for (int i = 0; i < 200; ++i)
        name += "ß";
    TMessageBoxScript boxes;
    g->SetEditText(0, 3, name);
    EXPECT_EQ(Utf8Length(std::string(g->Cells[0][3])), 128);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.Last().Text.find("ßßß"), std::string::npos) << "names what was cut off";
    // A number is never cut to another value: typed on it stays, pasted beyond a name's
    // length it is refused whole, with a word.
    g->SetEditText(2, 3, "2400.2");
    g->SetEditText(2, 3, "2400.25");
    EXPECT_EQ(g->Cells[2][3], "2400.25");
    EXPECT_EQ(boxes.Count(), 1);
    // 200 digits exceed the length allowed for a name, the one limit at which a number is refused
    // as a whole. The cell keeps "2400.25", and the second box states the limit of 128.
    g->SetEditText(2, 3, std::string(200, '9'));
    EXPECT_EQ(g->Cells[2][3], "2400.25") << "a number cut short would be another number";
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_NE(boxes.Last().Text.find("128"), std::string::npos) << boxes.Last().Text;
}

// The colours must agree with the editability rule: with type "5" the thickness of the core is
// white while its name and density are not, and with type "6" the name turns white too. Otherwise
// the user would be invited to type into a locked cell.
TEST_F(RaumGridsTest, EditableCellsArePaintedWhite)
{
    Make();
    TStringGrid *g = Grid("grid_SE");
    g->Cells[4][2] = "5";
    // A selected cell may be painted in the highlight colour, which would hide the colour under
    // test.
    ClearGridSelection(g);
    const QImage image = g->grab().toImage();
    // Samples a point three pixels in from the cell's bottom right corner. rgb() carries the alpha
    // value in its top byte, so it is masked off before comparing.
    auto pixel = [&](int col, int row) {
        const TRect r = g->CellRect(col, row);
        return image.pixelColor(r.Right - 3, r.Bottom - 3).rgb() & 0xFFFFFF;
    };
    EXPECT_EQ(pixel(0, 1), 0xFFFFFFu);
    EXPECT_EQ(pixel(1, 2), 0xFFFFFFu);
    EXPECT_NE(pixel(0, 2), 0xFFFFFFu);
    EXPECT_NE(pixel(2, 2), 0xFFFFFFu);
    g->Cells[4][2] = "6";
    // An image is a snapshot of the grid, so the change of wall type needs a second one.
    const QImage own = g->grab().toImage();
    const TRect r = g->CellRect(0, 2);
    EXPECT_EQ(own.pixelColor(r.Right - 3, r.Bottom - 3).rgb() & 0xFFFFFF, 0xFFFFFFu);
}

// The copy buffer of the massive grids is a global pointer with a global "filled" flag. Each test
// gets its own empty buffer grid, so that a copy made in one test cannot enable pasting in
// another.
class RaumGridMenusTest : public RaumGridsTest {
protected:
    void SetUp() override
    {
        RaumGridsTest::SetUp();
        SavedBuffer = MassiveCopyBuffer;
        SavedFilled = MassiveCopyBufferFilled;
        Buffer = std::make_unique<TStringGrid>(nullptr);
        // Eight columns, as in Row() below: the three visible ones and the hidden data columns
        // behind them. A narrower buffer would lose the wall type and the class and thickness
        // indices on copying.
        Buffer->ColCount = 8;
        Buffer->RowCount = 5;
        MassiveCopyBuffer = Buffer.get();
        MassiveCopyBufferFilled = false;
    }
    void TearDown() override
    {
        // The global pointer must be put back before the fixture is destroyed, because Buffer owns
        // the grid and deletes it then.
        MassiveCopyBuffer = SavedBuffer;
        MassiveCopyBufferFilled = SavedFilled;
        RaumGridsTest::TearDown();
    }
    // A right click into cell (col, row), then the menu item.
    void Press(TStringGrid *g, int col, int row, TMouseButton button = mbRight)
    {
        // The mouse handler works out the cell from the coordinates, so the press is aimed at the
        // middle of the cell, well away from its borders.
        const TRect r = g->CellRect(col, row);
        Form->grid_SEMouseDown(g, button, 0, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    void Choose(TStringGrid *g, int col, int row, const std::string &item)
    {
        // The press comes first because it records the grid and row the menu items act on. A click
        // on an item without it would write to whichever cell was pressed before.
        Press(g, col, row);
        Form->MenuItem(item)->Click();
    }
    std::vector<std::string> Row(TStringGrid *g, int row)
    {
        std::vector<std::string> out;
        for (int c = 0; c < 8; ++c)
            out.push_back(g->Cells[c][row]);
        return out;
    }
    std::unique_ptr<TStringGrid> Buffer;
    TStringGrid *SavedBuffer = nullptr;
    bool SavedFilled = false;
};

// Builds a wall entirely from menu presets and copies it. All eight columns are compared, since
// the hidden ones steer the later behaviour: column 4 holds the wall type, 6 the thickness index
// and 7 the class index, while column 3 holds the class as text.
TEST_F(RaumGridMenusTest, AWallByPresetsCopiedToAFlank)
{
    Tform_Raum &f = Make();
    TStringGrid *se = Grid("grid_SE"), *flank = Grid("grid_F2R2");
    Choose(se, 0, 1, "P2_15mm");
    // The core's type is chosen before its thickness and density, because the type in column 4
    // decides which menu a press on those two cells opens.
    Choose(se, 0, 2, "Wall_Ziegel_NM");
    Choose(se, 1, 2, "D175mm");
    Choose(se, 2, 2, "RDK18");
    Choose(se, 2, 3, "P1_10mm");
    EXPECT_EQ(Row(se, 1), (std::vector<std::string>{GetLngText("Plaster2"), "0.015", "1600", "", "", "", "", ""}));
    // The presets fill visible and hidden columns together: "RDK18" writes the density 1720, the
    // text "1.8" and the index 14, and "D175mm" writes 0.175 and the index 6.
    EXPECT_EQ(Row(se, 2), (std::vector<std::string>{GetLngText("Wall_Ziegel") + " / " + GetLngText("NM"), "0.175",
                                                    "1720", "1.8", "1", "0", "6", "14"}));
    EXPECT_EQ(Row(se, 3), (std::vector<std::string>{GetLngText("Plaster1"), "0.010", "1000", "", "", "", "", ""}));
    EXPECT_TRUE(f.HasChanges());

    Press(se, 0, 0);
    // Opening the menu is the moment at which its items are enabled or greyed, so Popup has to run
    // before Enabled is read, and again after the copy. With the buffer still empty, pasting is
    // greyed.
    f.Menu("Popup_CopyPaste")->Popup(0, 0);
    EXPECT_FALSE(f.MenuItem("mi_GridMassivePaste")->Enabled);
    f.MenuItem("mi_GridMassiveCopy")->Click();
    Press(flank, 1, 0);
    f.Menu("Popup_CopyPaste")->Popup(0, 0);
    EXPECT_TRUE(f.MenuItem("mi_GridMassivePaste")->Enabled);
    f.MenuItem("mi_GridMassivePaste")->Click();
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(Row(flank, r), Row(se, r)) << "row " << r;
    // The pasted brick core is read-only in its new grid too.
    flank->Col = 1;
    flank->Row = 2;
    // The lock is not copied as such. It follows from wall type "1", which arrived in the hidden
    // column 4 with the rest of the row.
    EXPECT_FALSE(flank->Options.Get().Contains(goEditing));
}

// The menu is chosen from the pressed cell and the wall type of its grid, and the choice is
// recorded in LayerMenuTag (the grid's name without its prefix) and LayerMenus. A recorded row of
// 0 means that no layer menu applies.
TEST_F(RaumGridMenusTest, PressesOpenTheMenuOfTheCellOrNone)
{
    Tform_Raum &f = Make();
    TStringGrid *g = Grid("grid_F3R1");
    g->Cells[4][2] = "6";
    Press(g, 1, 2);
    EXPECT_EQ(f.LayerMenuTag, "F3R1");
    EXPECT_EQ(f.LayerMenus->Row, 0) << "own input opens no thickness menu";
    EXPECT_FALSE(f.LayerMenus->Core);
    // The first cell of the core row opens the wall type menu even for own input; otherwise the
    // user could not get back from type "6" to a preset wall.
    Press(g, 0, 2);
    EXPECT_EQ(f.LayerMenus->Row, 2);
    EXPECT_EQ(f.LayerMenus->Core, TCoreMenu::WallType);
    EXPECT_TRUE(f.Room1Highlighted);
    EXPECT_FALSE(f.Room2Highlighted);
    // Beyond the visible columns nothing is recorded.
    const TRect hidden = g->CellRect(2, 2);
    f.grid_SEMouseDown(g, mbRight, 0, hidden.Right + 30, hidden.Top + 2);
    EXPECT_EQ(f.LayerMenuTag, "");
    // Wall type 0 in German: the Swiss sizes are hidden, the thin classes greyed.
    g->Cells[4][2] = "0";
    LanguageIndex = 1;
    Press(g, 1, 2);
    EXPECT_EQ(f.LayerMenus->Core, TCoreMenu::Thickness);
    EXPECT_FALSE(f.MenuItem("D120mm")->Visible);
    EXPECT_FALSE(f.MenuItem("RDK09")->Enabled);
    EXPECT_TRUE(f.MenuItem("RDK10")->Enabled);
    // Here the later sizes stay with Swiss German alone.
    for (int language : {2, 3}) {
        LanguageIndex = language;
        // Visibility is worked out at the press, so each language needs a press of its own. A menu
        // left over from the previous language would show the wrong sizes.
        Press(g, 1, 2);
        EXPECT_EQ(f.MenuItem("D120mm")->Visible.Get(), language == 2) << language;
    }
}

// A ticked box means the user has entered a value of their own, which a new preset would not
// affect. The editor therefore asks whether to clear it, and writes the preset before or
// regardless of the answer.
TEST_F(RaumGridMenusTest, APresetOffersToClearTheUserValues)
{
    Make();
    TStringGrid *g = Grid("grid_F1R2");
    auto *m = C<TCheckBox>("chk_m_F1R2");
    m->Checked = true;
    {
        // The script answers the box with No. The inner block ends its life before the next
        // script, which answers Yes, is set up.
        TMessageBoxScript boxes({IDNO});
        Choose(g, 0, 1, "P3_5mm");
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().Text, GetLngTextLines("MSGBOX_UncheckBox_Rw"));
        EXPECT_TRUE(m->Checked);
        EXPECT_EQ(std::string(g->Cells[2][1]), "900") << "written whatever the answer";
    }
    TMessageBoxScript boxes({IDYES});
    Choose(g, 0, 3, "Plaster0");
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_FALSE(m->Checked);
    // The empty plaster is stored as an empty name with thickness and density "0.0", not with
    // empty number cells.
    EXPECT_EQ(Row(g, 3), (std::vector<std::string>{"", "0.0", "0.0", "", "", "", "", ""}));
    Choose(g, 0, 3, "P1_5mm");
    EXPECT_EQ(boxes.Count(), 1) << "no question once the boxes are clear";
}

// As with the massive grids, the linings' global copy buffer and its flag are replaced for each
// test and put back before Buffer is deleted. A lining has a single data row, hence two rows with
// the header.
class RaumLiningGridsTest : public RaumGridsTest {
protected:
    void SetUp() override
    {
        RaumGridsTest::SetUp();
        SavedBuffer = LiningCopyBuffer;
        SavedFilled = LiningCopyBufferFilled;
        Buffer = std::make_unique<TStringGrid>(nullptr);
        Buffer->ColCount = 8;
        Buffer->RowCount = 2;
        LiningCopyBuffer = Buffer.get();
        LiningCopyBufferFilled = false;
    }
    void TearDown() override
    {
        LiningCopyBuffer = SavedBuffer;
        LiningCopyBufferFilled = SavedFilled;
        RaumGridsTest::TearDown();
    }
    void RightClick(TStringGrid *g) { Form->grid_SE_VS1MouseDown(g, mbRight, 0, 5, 25); }
    std::unique_ptr<TStringGrid> Buffer;
    TStringGrid *SavedBuffer = nullptr;
    bool SavedFilled = false;
};

// Linings may be pasted from a grid of one element to that of another as long as the column counts
// agree. Pasting replaces the five cells but leaves the tick box that switches the lining on or
// off as it was.
TEST_F(RaumLiningGridsTest, CopyAndPasteCheckTheColumnCount)
{
    Tform_Raum &f = Make();
    TStringGrid *from = Grid("grid_F1_VS1"), *to = Grid("grid_SE_VS2");
    const std::vector<std::string> lining = {"Vorsatzschale", "12.3", "7.5", "12", "2"};
    for (int c = 0; c < 5; ++c)
        from->Cells[c][1] = lining[static_cast<std::size_t>(c)];
    const bool ticked = C<TCheckBox>("chk_VS_SER2")->Checked;
    RightClick(from);
    f.Menu("Popup_VSS")->Popup(0, 0);
    EXPECT_FALSE(f.MenuItem("mi_Paste_VS")->Enabled);
    f.MenuItem("mi_Copy_VS")->Click();
    EXPECT_FALSE(f.HasChanges()) << "copying changes nothing";
    RightClick(to);
    f.Menu("Popup_VSS")->Popup(0, 0);
    EXPECT_TRUE(f.MenuItem("mi_Paste_VS")->Enabled);
    f.MenuItem("mi_Paste_VS")->Click();
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(std::string(to->Cells[c][1]), lining[static_cast<std::size_t>(c)]) << c;
    EXPECT_EQ(C<TCheckBox>("chk_VS_SER2")->Checked.Get(), ticked);
    EXPECT_TRUE(f.HasChanges());

    // A lining of eight columns (an outer lining elsewhere) does not fit.
    Buffer->Tag = 8;
    // The buffer's Tag states how many columns the copied lining has. Set to 8 it no longer
    // matches the target, so pasting must stop with a message before writing a cell: "outer" must
    // not appear in the name column.
    Buffer->Cells[0][1] = "outer";
    TMessageBoxScript boxes;
    RightClick(to);
    f.MenuItem("mi_Paste_VS")->Click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text, GetLngTextLines("MSGBOX_NoValid_VSS"));
    EXPECT_EQ(boxes.Last().Caption, GetLngText("Paste_VSS_not_possible"));
    EXPECT_EQ(std::string(to->Cells[0][1]), "Vorsatzschale");
}

// The values of a lining come from its dialog or from a paste. A key in a value column is
// therefore set to 0 and marks no change, while the name column accepts text.
TEST_F(RaumLiningGridsTest, OnlyTheNameTakesKeysAndTheValueCellsAreNotTyped)
{
    Tform_Raum &f = Make();
    TStringGrid *g = Grid("grid_F4_VS2");
    EXPECT_FALSE(g->Options.Get().Contains(goEditing));
    g->Col = 1;
    TKeyChar key = '5';
    f.grid_SE_VS1KeyPress(g, key);
    EXPECT_EQ(key, 0);
    EXPECT_FALSE(f.HasChanges());
    g->Col = 2;
    EXPECT_EQ(g->Col.Get(), 1) << "hidden columns are not selected";
    g->Col = 0;
    // As in the massive grids, the rule looks at the text before the key: with 50 characters a
    // 51st is accepted, with 51 the key is swallowed.
    g->Cells[0][1] = std::string(51, 'a');
    key = 'b';
    f.grid_SE_VS1KeyPress(g, key);
    EXPECT_EQ(key, 0);
    g->Cells[0][1] = std::string(50, 'a');
    key = 'b';
    f.grid_SE_VS1KeyPress(g, key);
    EXPECT_EQ(key, 'b');
    EXPECT_TRUE(f.HasChanges());
}

// The dialog works on the grid that p_VSgrid points to, so each click must redirect it.
// Lining.Position tells the side: 1 for a VS1 grid and -1 for a VS2 grid. The highlighted room
// follows the side as well.
TEST_F(RaumLiningGridsTest, ARightClickHandsTheLiningToTheDialog)
{
    Tform_Raum &f = Make();
    TStringGrid *g = Grid("grid_F3_VS2");
    RightClick(g);
    EXPECT_EQ(f.p_VSgrid, g);
    EXPECT_EQ(f.Lining.Position, -1);
    EXPECT_TRUE(f.Room2Highlighted);
    EXPECT_FALSE(f.Room1Highlighted);
    f.grid_SE_VS1Click(Grid("grid_SE_VS1"));
    EXPECT_EQ(f.p_VSgrid, Grid("grid_SE_VS1"));
    EXPECT_EQ(f.Lining.Position, 1);
}

TEST_F(RaumLiningGridsTest, EveryGridMenuOpensAtThePressedPoint)
{
    Tform_Raum &f = Make();
    f.Visible = true;
    struct Case {
        const char *Grid, *Menu;
        int Col, Row;
    } cases[] = {
        {"grid_F3R2", "Popup_WallTyp", 0, 2},       {"grid_SE", "Popup_CopyPaste", 1, 0},
        {"grid_F3_VS2", "Popup_VSS", 0, 1},         {"grid_SE_VS1", "Popup_VSS", 1, 1},
        {"grid_F2R1_leicht", "Popup_Leicht", 1, 0},
    };
    for (const Case &c : cases) {
        TStringGrid *g = Grid(c.Grid);
        const TRect r = g->CellRect(c.Col, c.Row);
        // Unequal offsets inside the cell: a handler that swapped x and y, or opened the menu at
        // the cell's corner, would miss the expected point.
        const QPoint at(r.Left + 3, r.Top + 2);
        // The three kinds of grid have separate mouse handlers, so the grid's kind picks the one
        // to call, as the form's own wiring would.
        if (f.LightweightBlock(g))
            f.grid_LeichtMouseDown(g, mbRight, 0, at.x(), at.y());
        else if (f.IsLiningGrid(g))
            f.grid_SE_VS1MouseDown(g, mbRight, 0, at.x(), at.y());
        else
            f.grid_SEMouseDown(g, mbRight, 0, at.x(), at.y());
        // Mouse coordinates are relative to the grid's viewport, not to the grid with its frame.
        // Mapping from the grid itself would shift the menu by the width of the frame.
        const QPoint expected = g->viewport()->mapToGlobal(at);
        EXPECT_EQ(f.Menu(c.Menu)->LastPopupPoint.x, expected.x()) << c.Grid;
        EXPECT_EQ(f.Menu(c.Menu)->LastPopupPoint.y, expected.y()) << c.Grid;
    }
    // A left click on a lining opens its menu at the grid's first cell.
    TStringGrid *g = Grid("grid_F1_VS1");
    f.grid_SE_VS1Click(g);
    const QPoint first = g->viewport()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(f.Menu("Popup_VSS")->LastPopupPoint.x, first.x());
    EXPECT_EQ(f.Menu("Popup_VSS")->LastPopupPoint.y, first.y());
}

// Arguments are indices, not sizes. For type 1 the high classes 16 and 18 are flagged whatever the
// thickness, while the low ones need a thickness within a band: class 5 is flagged at 10 but not
// at 9 or 17. Class -1 counts among the low ones. The junction flag appears for type 1 in the low
// classes; types 2 and 3 are flagged without it.
TEST(MasonryRule, FlagsByWallTypeClassAndThickness)
{
    struct Case {
        int Wall, Class, Thickness;
        bool Flagged, Junction;
    } cases[] = {
        {1, 16, 0, true, false},   {1, 18, 17, true, false},  {1, 15, 12, false, false}, {1, 5, 10, true, true},
        {1, 9, 16, true, true},    {1, 10, 12, false, false}, {1, 5, 17, false, false},  {1, 5, 19, false, false},
        {1, 5, 9, false, false},   {1, 12, 12, false, false}, {1, -1, 11, true, true},   {2, 8, 0, true, false},
        {2, 9, 9, false, false},   {2, 9, 11, true, false},   {2, 9, 18, false, false},  {3, -1, 0, true, false},
        {3, 14, 12, true, false},  {0, 0, 16, false, false},  {4, 0, 16, false, false},  {5, 0, 16, false, false},
        {6, -1, 12, false, false}, {7, 0, 12, false, false},
    };
    for (const Case &c : cases) {
        const TMasonryFlags f = CheckMasonryRule(c.Wall, c.Class, c.Thickness);
        EXPECT_EQ(f.Flagged, c.Flagged) << c.Wall << "/" << c.Class << "/" << c.Thickness;
        EXPECT_EQ(f.JunctionCorrection, c.Junction) << c.Wall << "/" << c.Class << "/" << c.Thickness;
    }
}

// These tests meet modal dialogs, which would wait for a user. They install TForm::ModalHook to
// observe each one.
class RaumMasonryTest : public RaumGridsTest {
protected:
    void TearDown() override
    {
        // The hook is static and its function captures the fixture. Left in place, it would be
        // called with a destroyed fixture by the next test that opens a dialog.
        TForm::ModalHook = nullptr;
        RaumGridsTest::TearDown();
    }
    // A brick core of 0.24 m at 1000 kg/m3 with the given class and thickness index.
    void Core(TStringGrid *g, int cls, int thickness)
    {
        // Thickness and density are filled in because the dialog needs an area mass: 0.24 m at
        // 1000 kg/m3 gives 240 kg/m2. With either at zero the check opens no dialog.
        g->Cells[1][2] = "0.24";
        g->Cells[2][2] = "1000";
        g->Cells[4][2] = "1";
        g->Cells[6][2] = std::to_string(thickness);
        g->Cells[7][2] = std::to_string(cls);
    }
    int Dialogs = 0, DialogHeight = 0;
    // Counts the dialogs and keeps the height of the last one. The height tells the two forms of
    // the dialog apart: 360 for a flagged core alone, 460 when the junction is corrected too.
    void Watch()
    {
        TForm::ModalHook = [this](TForm &f) {
            ++Dialogs;
            DialogHeight = f.Height;
        };
    }
};

// Class 16 is flagged at any thickness. The dialog then ticks the user value box and empties the
// fields, so that the "52" left from before is not taken for a value the user gave for this wall.
TEST_F(RaumMasonryTest, AFlaggedCoreTakesAUserValueFromTheDialog)
{
    Tform_Raum &f = Make();
    Watch();
    Core(Grid("grid_SE"), 16, 0);
    C<TEdit>("edit_Rs_SE")->Text = "52";
    f.CheckAllMasonryCombinations();
    EXPECT_EQ(Dialogs, 1);
    EXPECT_EQ(DialogHeight, 360);
    EXPECT_TRUE(C<TCheckBox>("chk_Rs_SE")->Checked);
    EXPECT_EQ(C<TEdit>("edit_Rs_SE")->Text.Get(), "");
    EXPECT_EQ(C<TEdit>("edit_C_SE")->Text.Get(), "");
    EXPECT_TRUE(f.HasChanges());
    // The ticked box keeps the next check from asking again.
    f.CheckAllMasonryCombinations();
    EXPECT_EQ(Dialogs, 1);
}

// Class 5 with thickness index 10 sets both flags of the masonry rule. For a flank this ticks the
// junction correction and brings its result page to the front, in addition to the dialog.
TEST_F(RaumMasonryTest, AThickLightBrickFlankAlsoCorrectsItsJunction)
{
    Tform_Raum &f = Make();
    Watch();
    f.Flank[1].rbCoupling[0]->Checked = true;
    Core(Grid("grid_F2R2"), 5, 10);
    f.CheckMasonryCombination("F2R2", 1, 0, 5, 10);
    EXPECT_TRUE(C<TCheckBox>("chk_CalcDKij_F2")->Checked);
    EXPECT_EQ(f.Flank[1].pgctrl->ActivePage.Get(), f.Flank[1].tsResult);
    EXPECT_EQ(Dialogs, 1);
    EXPECT_EQ(DialogHeight, 460);

    // With an X junction no correction; without area mass no dialog.
    C<TCheckBox>("chk_CalcDKij_F3")->Checked = false;
    f.Flank[2].rbCoupling[0]->Checked = true;
    f.Flank[2].chkX->Checked = true;
    Core(Grid("grid_F3R1"), 5, 10);
    f.CheckMasonryCombination("F3R1", 1, 0, 5, 10);
    // The X junction suppresses the correction alone; the core is still flagged, so the dialog
    // count rises to 2.
    EXPECT_FALSE(C<TCheckBox>("chk_CalcDKij_F3")->Checked);
    EXPECT_EQ(Dialogs, 2);
    f.Flank[3].rbCoupling[0]->Checked = true;
    Core(Grid("grid_F4R1"), 5, 10);
    // Density 0 makes the area mass 0.24 x 0 = 0. The junction box is ticked all the same, but no
    // dialog follows and the user value box stays clear.
    Grid("grid_F4R1")->Cells[2][2] = "0";
    f.CheckMasonryCombination("F4R1", 1, 0, 5, 10);
    EXPECT_TRUE(C<TCheckBox>("chk_CalcDKij_F4")->Checked) << "the junction rule comes first";
    EXPECT_FALSE(C<TCheckBox>("chk_R_F4R1")->Checked);
    EXPECT_EQ(Dialogs, 2);
}

// While loading, controls change one after another and changes are not counted. A check made then
// could see a half-filled core, and its switch to a user value would go unnoticed; so it has to
// run after IsLoading is false again.
TEST_F(RaumMasonryTest, AStoredFlaggedCoreIsCheckedOnceLoadingHasFinished)
{
    for (const bool userValue : {false, true}) {
        TData_Raum d("r");
        RowText(d, "SE_L2_D") = "0.24";
        RowText(d, "SE_L2_R") = "1000";
        RowText(d, "SE_WALLTYP") = "1";
        RowText(d, "SE_RDKTYP") = "16";
        // With the user value already ticked in the stored data there is nothing to ask: no
        // dialog, and the loaded element counts as unchanged.
        d.Values.Flag(RowOf(d, "SE_CHK_R")) = userValue;
        Dialogs = 0;
        bool loadingAtDialog = false;
        // Captures a local variable by reference, so the hook is installed anew in each round
        // before a dialog can open.
        TForm::ModalHook = [&](TForm &) {
            ++Dialogs;
            loadingAtDialog = Form->IsLoading;
        };
        Make().LoadFromData(d);
        EXPECT_EQ(Dialogs, userValue ? 0 : 1) << userValue;
        EXPECT_FALSE(loadingAtDialog);
        EXPECT_TRUE(C<TCheckBox>("chk_Rs_SE")->Checked) << userValue;
        EXPECT_EQ(Form->HasChanges(), !userValue) << "the switch to a user value is not hidden by the load";
    }
}

TEST(LightweightDescriptionRules, TheMemoKeepsTenLinesOf64Characters)
{
    // The second text begins with "ä" and so has 64 characters in 65 bytes. It must count as full,
    // not as too long.
    const std::string full(64, 'a'), umlauts = std::string(64, 'a').replace(0, 1, "ä"), over(65, 'b');
    struct Case {
        std::vector<std::string> In, Out;
        bool Cut;
    } cases[] = {
        {{}, {}, false},
        {{"Holzständer", full}, {"Holzständer", full}, false},
        {{over}, {std::string(64, 'b')}, true},
        {{umlauts + "ü"}, {umlauts}, true}, // characters, not bytes
        {std::vector<std::string>(12, "x"), std::vector<std::string>(10, "x"), true},
        {{std::string("Holz\0\a\x1B\tst\x7F\xC3\xA4nder", 17)}, {"Holz st\xC3\xA4nder"}, false}, // no control character
    };
    for (const Case &c : cases) {
        std::vector<std::string> lines = c.In;
        // The lines are changed in place, and the result tells whether text was lost. Dropping
        // control characters, or turning a tab into a blank, does not count as a cut.
        EXPECT_EQ(LimitDescriptionLines(lines), c.Cut) << c.In.size();
        EXPECT_EQ(lines, c.Out) << c.In.size();
    }
    // The key rule keeps to the same limits while typing: a full line refuses another letter, and
    // Enter is refused once there are ten lines. Backspace passes on a full line; otherwise the
    // user could not shorten it.
    const struct {
        TKeyChar Key;
        std::string Line;
        int Lines;
        TKeyChar Out;
    } keys[] = {
        {'a', std::string(63, 'a'), 1, 'a'},
        {'a', full, 1, 0},
        {'a', umlauts, 1, 0},
        {kBack, full, 1, kBack},
        {kEnter, "", 9, kEnter},
        {kEnter, "", 10, 0},
        {'a', "", 10, 'a'},
    };
    for (const auto &k : keys)
        EXPECT_EQ(DescriptionKey(k.Key, k.Line, k.Lines), k.Out) << int(k.Key) << " " << k.Lines;
}

// Twelve lines of 70 characters go in, and ten lines of 64 must remain both in the memo and in the
// edit that holds the text for storing. If the two differed, the user would see another
// description after the next load.
TEST_F(RaumGridsTest, APastedDescriptionIsCutInTheMemoAsItIsStored)
{
    Tform_Raum &f = Make();
    TConstructionBlock &k = f.Construction[6];
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += (i ? "\r\n" : "") + std::string(70, char('a' + i));
    k.memo->Text = text;
    ASSERT_EQ(k.memo->Lines->Count, 10);
    std::string stored;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ((*k.memo->Lines)[i], std::string(64, char('a' + i))) << i;
        // The stored text is a single line: a line break is written as the four visible characters
        // \r\n, not as control characters.
        stored += (i ? "\\r\\n" : "") + std::string(64, char('a' + i));
    }
    EXPECT_EQ(k.edMemo->Text.Get(), stored);
    EXPECT_TRUE(f.HasChanges());
}

TEST_F(RaumGridsTest, TheClearButtonEmptiesItsBlockOnly)
{
    Tform_Raum &f = Make();
    QTemporaryDir dir;
    const QString path = dir.filePath("p.png");
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(path));
    // Two blocks receive the same content, so that block 0 can show that clearing block 7 reached
    // no further than its own controls.
    for (int i : {0, 7}) {
        TConstructionBlock &k = f.Construction[static_cast<std::size_t>(i)];
        k.gridLeicht->Cells[0][1] = "45.0";
        k.gridLeicht->Cells[1][1] = "-1.0";
        k.gridLeicht->Cells[2][1] = "-5.0";
        k.memo->Text = "Holzständer";
        k.edImg->Text = path.toStdString();
        f.LoadConstructionImage(path.toStdString(), k.img);
    }
    TConstructionBlock &k = f.Construction[7], &other = f.Construction[0];
    EXPECT_EQ(k.btnClear->Name.Get(), "btn_Clear_F3R2leicht");
    EXPECT_EQ(k.btnClear->Hint.Get(), "Hint_ClearLWC");
    k.btnClear->Click();
    // The first value goes back to "0.0", while the other two become empty, as those cells may
    // stay without a value.
    EXPECT_EQ(std::string(k.gridLeicht->Cells[0][1]), "0.0");
    EXPECT_EQ(std::string(k.gridLeicht->Cells[1][1]), "");
    EXPECT_EQ(std::string(k.gridLeicht->Cells[2][1]), "");
    EXPECT_EQ(k.memo->Lines->Count, 0);
    EXPECT_EQ(k.edMemo->Text.Get(), "");
    EXPECT_FALSE(k.img->Visible);
    EXPECT_EQ(k.img->Picture->Width(), 0);
    EXPECT_EQ(k.edImg->Text.Get(), "<no_image>") << "the picture does not come back at the next load";
    EXPECT_TRUE(f.HasChanges());
    EXPECT_EQ(std::string(other.gridLeicht->Cells[0][1]), "45.0");
    EXPECT_EQ(other.edMemo->Text.Get(), "Holzständer");
    EXPECT_EQ(other.img->Picture->Width(), 40);
}

TEST_F(RaumGridsTest, AClickOnAFlanksLightweightBlockHighlightsItsRoom)
{
    Tform_Raum &f = Make();
    const struct {
        int Construction;
        bool Memo, Room1, Room2;
    } cases[] = {{1, false, true, false}, {6, true, false, true}, {4, true, true, false}, {8, false, false, true}};
    // Blocks 1 and 4 belong to room 1, blocks 6 and 8 to room 2, and block 0 is the separating
    // element. Both flags are first set to the opposite of what is expected, so that a click
    // without effect fails.
    for (const auto &c : cases) {
        f.Room1Highlighted = !c.Room1;
        f.Room2Highlighted = !c.Room2;
        TConstructionBlock &k = f.Construction[static_cast<std::size_t>(c.Construction)];
        (c.Memo ? static_cast<TControl *>(k.memo) : k.gridLeicht)->Click();
        EXPECT_EQ(f.Room1Highlighted, c.Room1) << c.Construction;
        EXPECT_EQ(f.Room2Highlighted, c.Room2) << c.Construction;
    }
    // The separating element's block leaves the highlight alone.
    f.Room1Highlighted = true;
    f.Room2Highlighted = false;
    f.Construction[0].gridLeicht->Click();
    f.Construction[0].memo->Click();
    EXPECT_TRUE(f.Room1Highlighted);
    EXPECT_FALSE(f.Room2Highlighted);
}

// Two reasons put the old text back, each with its own flag, so that the user can be told which it
// was. Length is limited to five characters in column 0 and six in the other columns: "52.375" has
// six and is refused there. "abcd" would fit but is no number. Bounds are not checked here, so
// "-5" stays in column 0.
TEST(LightweightGridRules, APasteThatDoesNotFitOrIsNoNumberIsRefusedWhole)
{
    const struct {
        int Col;
        std::string Pasted, Before, Kept;
        bool Refused, NotANumber;
    } cases[] = {
        // "52.375" cut to "52.37" would be another value.
        {0, "52.375", "48", "48", true, false},
        {1, "-12.255", "-1", "-1", true, false},
        {2, "abcd", "-4", "-4", false, true},
        {2, "keine Zahl", "-4", "-4", false, true}, // no number, whatever its length
        {0, "x1", "", "", false, true},
        // What fits is taken as it is, without control characters; its range is told on leaving.
        {0, "52.5", "", "52.5", false, false},
        {0, std::string("5\a2\0.5", 6), "", "52.5", false, false},
        {1, "-4.6", "0", "-4.6", false, false},
        {0, "-5", "48", "-5", false, false},
        {1, "", "3", "", false, false},
    };
    for (const auto &c : cases) {
        const TFieldFit fit = LightweightCellFit(c.Col, c.Pasted, c.Before);
        EXPECT_EQ(fit.Text, c.Kept) << c.Col << " '" << c.Pasted << "'";
        EXPECT_EQ(fit.Refused, c.Refused) << c.Col << " '" << c.Pasted << "'";
        EXPECT_EQ(fit.NotANumber, c.NotANumber) << c.Col << " '" << c.Pasted << "'";
    }
}

// The same lengths seen from the key: column 0 accepts a fifth character and column 1 a sixth.
// Backspace and Enter pass even in a full cell.
TEST(LightweightGridRules, KeysByColumnAndLength)
{
    struct Case {
        TKeyChar Key;
        int Col;
        const char *Text;
        TKeyChar Out;
    } cases[] = {
        {'-', 0, "", '-'}, // kept as typed; a negative Rw is refused when the cell is left
        {'-', 1, "", '-'},      {',', 2, "1", '.'},         {'a', 1, "", 0},
        {'5', 0, "1234", '5'},  {'5', 0, "12345", 0},       {'5', 1, "123456", 0},
        {'5', 1, "12345", '5'}, {kBack, 0, "12345", kBack}, {kEnter, 1, "123456", kEnter},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LightweightGridKey(c.Key, c.Col, c.Text, false).Key, c.Out) << int(c.Key) << " col " << c.Col;
    EXPECT_TRUE(LightweightGridKey(kEnter, 0, "", true).Advance);
}

TEST_F(RaumGridsTest, ALightweightBlockIsCopiedWithItsDescription)
{
    Tform_Raum &f = Make();
    TStringGrid buffer(nullptr);
    buffer.ColCount = 6;
    buffer.RowCount = 2;
    TStringGrid *saved = LightweightCopyBuffer;
    // The global buffer points to a grid on this function's stack until the last line puts the old
    // one back. An ASSERT in between would return early and leave the pointer dangling, so the
    // checks here are EXPECTs.
    LightweightCopyBuffer = &buffer;
    TStringGrid *se = Grid("grid_SE_leicht"), *flank = Grid("grid_F1R2_leicht");
    se->Cells[0][1] = "48.0";
    se->Cells[1][1] = "-2";
    se->Cells[2][1] = "-7";
    f.Construction[0].memo->Text = "Holzständer\r\nGipskarton";
    f.Construction[0].edImg->Text = "<no_image>";
    const TRect header = se->CellRect(0, 0);
    // A press on the header cell opens the copy menu and records the source block; the second
    // press, on the flank's header, records the target.
    f.grid_LeichtMouseDown(se, mbRight, 0, header.Left + 2, header.Top + 2);
    f.MenuItem("mi_Copy_Leicht")->Click();
    const TRect target = flank->CellRect(0, 0);
    f.grid_LeichtMouseDown(flank, mbRight, 0, target.Left + 2, target.Top + 2);
    f.MenuItem("mi_Paste_Leicht")->Click();
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(std::string(flank->Cells[c][1]), std::string(se->Cells[c][1])) << c;
    // Construction[5] is the block of grid_F1R2_leicht. Its memo and its stored text are compared
    // separately, because a paste has to fill both.
    EXPECT_EQ(f.Construction[5].edMemo->Text.Get(), f.Construction[0].edMemo->Text.Get());
    EXPECT_EQ(f.Construction[5].memo->Lines->Count(), f.Construction[0].memo->Lines->Count());
    EXPECT_TRUE(f.HasChanges());
    LightweightCopyBuffer = saved;
}

// Pictures are scaled in proportion into a frame of 94 x 119 with fractions dropped: 200 x 100
// becomes 94 x 47, and 100 x 400 is bound by the height and becomes 29 x 119. Small ones are
// enlarged. 1000 x 50 would be 4 high and is shown 20 high instead. A picture 10 pixels wide is
// refused, one of 11 x 11 is shown.
TEST_F(RaumGridsTest, PicturesAreFittedOrRefused)
{
    Tform_Raum &f = Make();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TImage *img = f.Construction[3].img;
    struct Case {
        int W, H;
        bool Shown;
        int ShownW, ShownH;
    } cases[] = {{200, 100, true, 94, 47},
                 {100, 400, true, 29, 119},
                 {1000, 50, true, 94, 20},
                 {11, 11, true, 94, 94},
                 {10, 300, false, 0, 0}};
    for (const Case &c : cases) {
        // The size is part of the file name, and the failing cases further down load p200x100.png
        // again by that name.
        const QString path = dir.filePath(QString("p%1x%2.png").arg(c.W).arg(c.H));
        QImage picture(c.W, c.H, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        ASSERT_TRUE(picture.save(path));
        f.LoadConstructionImage(path.toStdString(), img);
        EXPECT_EQ(img->Visible.Get(), c.Shown) << c.W << "x" << c.H;
        if (c.Shown) {
            EXPECT_EQ(img->Width.Get(), c.ShownW) << c.W << "x" << c.H;
            EXPECT_EQ(img->Height.Get(), c.ShownH) << c.W << "x" << c.H;
        }
    }
    // A file that is no picture, one that claims 30000 x 30000 pixels, and a missing
    // file: hidden, without the previous picture.
    const unsigned char huge[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
                                  0x44, 0x52, 0x00, 0x00, 0x75, 0x30, 0x00, 0x00, 0x75, 0x30, 0x08, 0x02, 0x00, 0x00,
                                  0x00, 0xe9, 0x45, 0x6f, 0xed, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41, 0x54, 0x78,
                                  0x9c, 0x63, 0x60, 0xa0, 0x0c, 0x00, 0x00, 0x00, 0x40, 0x00, 0x01, 0xb7, 0x34, 0x7c,
                                  0xef, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    const std::pair<const char *, QByteArray> bad[] = {
        {"text.png", QByteArray("no picture at all")},
        {"huge.png", QByteArray(reinterpret_cast<const char *>(huge), int(sizeof huge))},
    };
    for (const auto &[name, bytes] : bad) {
        // A good picture is loaded first each time; without it, a picture left over from before
        // could not be told from an empty one.
        f.LoadConstructionImage(dir.filePath("p200x100.png").toStdString(), img);
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        f.LoadConstructionImage(dir.filePath(name).toStdString(), img);
        EXPECT_FALSE(img->Visible) << name;
        EXPECT_EQ(img->Picture->Width(), 0) << name;
    }
    f.LoadConstructionImage(dir.filePath("p200x100.png").toStdString(), img);
    f.LoadConstructionImage(dir.filePath("missing.png").toStdString(), img);
    EXPECT_FALSE(img->Visible);
    EXPECT_EQ(img->Picture->Width(), 0) << "a missing picture shows nothing of the one before";
}

// The form paints the headers of all three kinds of grid alike, so one grid of each is compared
// pixel by pixel: light and dark lines left of a header cell, and a white one directly below it.
TEST_F(RaumGridsTest, HeaderCellsShowAGrooveAndAWhiteLineBelow)
{
    Make();
    for (const char *name : {"grid_SE", "grid_F2_VS1", "grid_F3R2_leicht"}) {
        TStringGrid *g = Grid(name);
        const QImage image = g->grab().toImage();
        // The image covers the whole grid widget, while CellRect counts from its viewport. The
        // groove is one pixel wide per colour, so the offset between the two has to be added.
        const QPoint origin = g->viewport()->geometry().topLeft();
        const TRect r = g->CellRect(1, 0);
        auto at = [&](int x, int y) { return image.pixelColor(origin.x() + x, origin.y() + y).rgb() & 0xFFFFFF; };
        const int midY = (r.Top + r.Bottom) / 2;
        EXPECT_EQ(at(r.Left - 1, midY), 0x5B5B5Bu) << name;
        EXPECT_EQ(at(r.Left - 2, midY), 0xEAEAF4u) << name;
        EXPECT_EQ(at((r.Left + r.Right) / 2, r.Bottom), 0xFFFFFFu) << name;
    }
}

// A lining grid's header row names its name column, and every lining of the shipped
// catalogues (German and French) shows whole in that column.
TEST_F(RaumGridsTest, LiningGridsNameTheirColumnAndShowTheCataloguesNamesWhole)
{
    std::vector<QString> names;
    for (const char *file : {"DB/DB_P/Data.DBP", "DB/DB_P/Data_fr.DBP"}) {
        QFile f(QString::fromStdString(ProgramFile(file)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file;
        // The catalogue files are read as Latin-1, one byte per character. Read as UTF-8, their
        // accented letters would be damaged and the measured widths wrong.
        const QStringList lines = QString::fromLatin1(f.readAll()).split('\n');
        for (const QString &line : lines)
            if (line.startsWith('"'))
                names.push_back(line.section('"', 3, 3));
    }
    // Without this check, a changed file format could leave the list empty and the loops below
    // would pass without comparing anything.
    ASSERT_GT(names.size(), 10u);
    Make();
    for (const char *grid : {"grid_SE_VS1", "grid_SE_VS2", "grid_F1_VS1", "grid_F3_VS2", "grid_F4_VS1"}) {
        TStringGrid *g = Grid(grid);
        ASSERT_NE(g, nullptr) << grid;
        EXPECT_NE(std::string(g->Cells[0][0]).find_first_not_of(' '), std::string::npos) << grid << ": an empty header";
        // Measured with the grid's own font. The 4 pixels added to each name leave a margin, since
        // a text exactly as wide as the column would touch its borders.
        const QFontMetrics metrics(g->font());
        for (const QString &name : names)
            EXPECT_LE(metrics.horizontalAdvance(name) + 4, g->CellRect(0, 1).Right - g->CellRect(0, 1).Left)
                << grid << " cuts '" << name.toStdString() << "'";
    }
}

// The lining grid heads its value column with the improvement it gives, whole, as it heads
// its name column: no empty head with the symbol somewhere above the grid.
TEST_F(RaumGridsTest, TheImprovementHeadsTheLiningValueColumn)
{
    Tform_Raum &f = Make();
    const struct {
        const char *Grid, *Box, *Text;
    } cases[] = {
        {"grid_SE_VS1", "chk_VS_SER1", "ΔRD,w [dB]"}, {"grid_SE_VS2", "chk_VS_SER2", "ΔRd,w [dB]"},
        {"grid_F1_VS1", "chk_F1_VS1", "ΔRF,w [dB]"},  {"grid_F4_VS1", "chk_F4_VS1", "ΔRF,w [dB]"},
        {"grid_F2_VS2", "chk_F2_VS2", "ΔRf,w [dB]"},  {"grid_F4_VS2", "chk_F4_VS2", "ΔRf,w [dB]"},
    };
    for (const auto &c : cases) {
        TStringGrid *g = Grid(c.Grid);
        ASSERT_TRUE(g) << c.Grid;
        EXPECT_EQ(std::string(g->Cells[1][0]), c.Text) << c.Grid;
        const QFontMetrics metrics(g->font());
        EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(c.Text)) + 4, g->ColWidths[1]) << c.Grid;
        // The grid is expected to follow its box: after ticking and a refresh both are shown or
        // both hidden. Comparing the two, rather than asking for true, also holds where the form
        // hides the box itself.
        C<TCheckBox>(c.Box)->Checked = true;
        f.RefreshForm();
        EXPECT_EQ(g->Visible.Get(), C<TCheckBox>(c.Box)->Visible.Get()) << c.Grid;
    }
}

} // namespace
