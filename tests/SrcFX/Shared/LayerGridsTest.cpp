// The layer grids of the double-wall and lift-shaft-wall editors: preset menus and typing.
#include "../HTW/HTWFormSupport.h"
#include "SrcFX/HTW/II_HTW_Form.h"
#include "SrcFX/LW/LW_Form.h"
#include "SrcFX/Shared/LayerGrids.h"
#include "SrcFX/Shared/LayerGridRules.h"
#include "platform/Menus.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Columns 0 to 7 hold name, thickness, density, density class, wall type code, mortar code,
// thickness index and class index. Comparing them all at once also catches a write to a column
// that a choice should leave alone.
std::vector<std::string> Row(TStringGrid *g, int row)
{
    std::vector<std::string> out;
    for (int c = 0; c < 8; ++c)
        out.push_back(g->Cells[c][row]);
    return out;
}

// Clicks in the middle of the cell, with the point taken from CellRect so that it follows the
// column widths and row heights. The result is the menu the press opens, or nullptr when it opens
// none.
TPopupMenu *Press(TLayerGridMenus &menus, TStringGrid *g, int col, int row, bool right = true)
{
    const TRect r = g->CellRect(col, row);
    return menus.MouseDown(g, right, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

class HTWGridsTest : public HTWDefaultElementTest {
protected:
    // A right click into the cell, then the item.
    void Choose(TStringGrid *g, int col, int row, const std::string &item)
    {
        // The press has to come before the item's click, since it tells the menus which grid and
        // row to write to. A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(Press(*Form->LayerMenus, g, col, row), nullptr) << item;
        Form->LayerMenus->Item(item)->Click();
    }
};

TEST_F(HTWGridsTest, MasonryChoicesWriteNameDensityAndCodes)
{
    TStringGrid *g = Form->grid_Wall2;
    Form->chk_IdenticalWall->Checked = false;
    ASSERT_EQ(g->Cells[4][2].Get(), "6") << "a new wall is own input";
    EXPECT_EQ(Press(*Form->LayerMenus, g, 1, 2), nullptr) << "no thickness menu for own input";
    EXPECT_EQ(Press(*Form->LayerMenus, g, 2, 2), nullptr) << "no density menu for own input";
    // Kept from before the first choice: a wall type must not touch the thickness index, and the
    // test doesn't fix which index a new wall starts with.
    const std::string thicknessIndex = g->Cells[6][2];

    // From own input (type 6) to brick: the type code becomes 1 and the mortar code 2. No density
    // class is chosen yet (index -1), so the density stays open as "0.0".
    Choose(g, 0, 2, "Wall_Ziegel_LM");
    EXPECT_EQ(Row(g, 2), (std::vector<std::string>{GetLngText("Wall_Ziegel") + " / " + GetLngText("LM"), g->Cells[1][2],
                                                   "0.0", g->Cells[3][2], "1", "2", thicknessIndex, "-1"}));
    EXPECT_TRUE(Form->HasChanges());
    // A nullptr means that the step does not check that column; the mortar code and the class
    // index are checked in every step.
    const struct {
        int col;
        const char *item, *d, *rho, *rdk, *mortar, *thick, *cls;
    } steps[] = {
        {2, "RDK18", nullptr, "1670", "1.8", "2", nullptr, "14"},
        {0, "Wall_Ziegel_NM", nullptr, "1720", nullptr, "0", nullptr, "14"},
        {0, "Wall_Ziegel_DBM", nullptr, "1700", nullptr, "1", nullptr, "14"},
        {1, "D240mm", "0.24", nullptr, nullptr, "1", "9", "14"},
        {1, "D120mm", "0.12", nullptr, nullptr, "1", "17", "14"},
    };
    // Each step starts from the row the one before it left, so their order matters. RDK18 sets
    // class index 14, and from then on a change of mortar alone moves the density: 1670 for mortar
    // code 2, 1720 for code 0, 1700 for code 1. The thicknesses then keep mortar 1 and class 14.
    for (const auto &s : steps) {
        Choose(g, s.col, 2, s.item);
        if (s.d) {
            EXPECT_EQ(g->Cells[1][2].Get(), s.d) << s.item;
        }
        if (s.rho) {
            EXPECT_EQ(g->Cells[2][2].Get(), s.rho) << s.item;
        }
        if (s.rdk) {
            EXPECT_EQ(g->Cells[3][2].Get(), s.rdk) << s.item;
        }
        EXPECT_EQ(g->Cells[5][2].Get(), s.mortar) << s.item;
        if (s.thick) {
            EXPECT_EQ(g->Cells[6][2].Get(), s.thick) << s.item;
        }
        EXPECT_EQ(g->Cells[7][2].Get(), s.cls) << s.item;
    }
    // Concrete has one fixed density, so neither the mortar nor the class chosen above enters into
    // the 2400.
    Choose(g, 0, 2, "Wall_Normalbeton");
    EXPECT_EQ(g->Cells[2][2].Get(), "2400");
    EXPECT_EQ(g->Cells[4][2].Get(), "5");
    EXPECT_EQ(g->Cells[7][2].Get(), "14") << "the class index stays";
    EXPECT_EQ(Press(*Form->LayerMenus, g, 1, 2), nullptr) << "concrete: no thickness menu";

    // Row 1 is a plaster row. Its items write the name, thickness and density together, the
    // thickness with three decimals.
    Choose(g, 1, 1, "P4_20mm");
    EXPECT_EQ(Row(g, 1)[1], "0.020");
    EXPECT_EQ(Row(g, 1)[2], "250");
    // Taking the plaster away empties the name but writes "0.0" into both number cells, so they
    // still hold numbers.
    Choose(g, 0, 1, "Plaster0");
    EXPECT_EQ(Row(g, 1)[0], "");
    EXPECT_EQ(Row(g, 1)[1], "0.0");
    EXPECT_EQ(Row(g, 1)[2], "0.0");
}

TEST_F(HTWGridsTest, PressesThatOpenNothing)
{
    TStringGrid *g = Form->grid_Wall1;
    // Gives the core a type that has a thickness menu. Otherwise the nullptr results below could
    // come from the wall type rather than from the header row or the left button.
    Choose(g, 0, 2, "Wall_Maker_NM");
    EXPECT_EQ(Press(*Form->LayerMenus, g, 1, 0), nullptr) << "header row";
    EXPECT_EQ(Press(*Form->LayerMenus, g, 1, 2, false), nullptr) << "left button";
    // Row 0 is the header and so stands for no target. The refused press has dropped the row 2
    // that the choice above had set.
    EXPECT_EQ(Form->LayerMenus->Row, 0);
    // A click after a left press writes nothing.
    const auto before = Row(g, 2);
    // Clicked without a press of its own: had the menus still remembered row 2, this would write
    // 0.24 there.
    Form->LayerMenus->Item("D240mm")->Click();
    EXPECT_EQ(Row(g, 2), before);
}

// A code cell from a file that holds no integer counts as none; nothing throws.
TEST_F(HTWGridsTest, ACodeThatIsNoIntegerCountsAsNone)
{
    TStringGrid *g = Form->grid_Wall1;
    // Neither text is an integer as a whole: "1.5" is not cut to class 1 but counts as -1, just
    // like "x".
    g->Cells[4][2] = "x";
    g->Cells[7][2] = "1.5";
    // A type of -1 still gets the thickness menu, unlike own input and concrete. The choice writes
    // the codes back as they were read, which is why both cells show "-1" afterwards although only
    // a thickness was chosen.
    Choose(g, 1, 2, "D175mm");
    EXPECT_EQ(g->Cells[1][2].Get(), "0.175");
    EXPECT_EQ(g->Cells[4][2].Get(), "-1");
    EXPECT_EQ(g->Cells[7][2].Get(), "-1");
}

TEST_F(HTWGridsTest, CalciumSilicateMenusFollowTheLanguage)
{
    TStringGrid *g = Form->grid_Wall1;
    Choose(g, 0, 2, "Wall_Maker_NM");
    const struct {
        int language;
        bool d120Visible;
        const char *title;
    } cases[] = {{1, false, "WallThickness"}, {2, true, "CH_WallThickness"}, {3, true, "CH_WallThickness"}};
    for (const auto &c : cases) {
        LanguageIndex = c.language;
        // Opening a menu fits its items to the wall type and the current language, so the press
        // has to follow the language change. The density class items below are checked without a
        // press into their own column.
        Press(*Form->LayerMenus, g, 1, 2);
        TLayerGridMenus &m = *Form->LayerMenus;
        EXPECT_EQ(m.Item("D120mm")->Visible.Get(), c.d120Visible) << c.language;
        EXPECT_FALSE(m.Item("D400mm")->Enabled) << c.language;
        EXPECT_TRUE(m.Item("D240mm")->Enabled) << c.language;
        EXPECT_FALSE(m.Item("RDK09")->Enabled) << c.language;
        EXPECT_TRUE(m.Item("RDK10")->Enabled) << c.language;
        EXPECT_EQ(m.Item("popupDicke")->Caption.Get(), GetLngText(c.title)) << c.language;
    }
    // The same menu serves all wall types, so an item disabled for the type before has to be
    // enabled again here.
    Choose(g, 0, 2, "Wall_Ziegel_NM");
    Press(*Form->LayerMenus, g, 1, 2);
    EXPECT_TRUE(Form->LayerMenus->Item("D400mm")->Enabled) << "brick: every thickness";
}

TEST(MassiveCellKey, NumberAndTextCells)
{
    // The result is the key to pass on, or 0 for a key that is swallowed. A number cell takes
    // digits, turns a comma into a point and is full at seven characters: a digit after "123456"
    // is still taken, one after "1234567" is not. Enter (13) and Backspace (8) pass even then, or
    // a full cell could be neither left nor shortened.
    const struct {
        TKeyChar key;
        bool number;
        const char *text;
        TKeyChar result;
    } cases[] = {
        {'5', true, "0.12", '5'},   {',', true, "0", '.'},     {'a', true, "", 0},        {'-', true, "", 0},
        {13, true, "1234567", 13},  {8, true, "1234567", 8},   {'1', true, "1234567", 0}, {127, true, "1234567", 0},
        {'1', true, "123456", '1'}, {'a', false, "Kalk", 'a'}, {8, false, "", 8},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MassiveCellKey(c.key, c.number, c.text), c.result) << int(c.key) << " " << c.text;
    // The typing limit of a name seen from both sides: a text of 128 characters still takes one
    // more, a text of 129 takes none, while Enter goes through.
    const std::string full(129, 'x');
    EXPECT_EQ(MassiveCellKey('y', false, full), 0);
    EXPECT_EQ(MassiveCellKey(13, false, full), 13);
    EXPECT_EQ(MassiveCellKey('y', false, std::string(128, 'x')), 'y');
}

TEST_F(HTWGridsTest, EnterAfterEditingWalksOnAndWraps)
{
    TStringGrid *g = Form->grid_Wall1;
    // Enter moves through columns 0 to 2 only, since the columns behind them hold codes. From
    // column 2 it goes to column 0 of the next row, and from the last row (2) back to row 1, past
    // the header.
    const struct {
        int col, row, nextCol, nextRow;
    } cases[] = {{0, 1, 1, 1}, {2, 1, 0, 2}, {2, 2, 0, 1}};
    for (const auto &c : cases) {
        g->Col = c.col;
        g->Row = c.row;
        // Set by hand because no cell editor is open in the test. KeyPress clears the flag, so
        // each case has to set it again.
        Form->GridKeys->CellEditing = true;
        TKeyChar enter = 13;
        Form->GridKeys->KeyPress(g, enter);
        EXPECT_EQ(int(g->Col), c.nextCol) << c.col << "," << c.row;
        EXPECT_EQ(int(g->Row), c.nextRow) << c.col << "," << c.row;
        EXPECT_FALSE(Form->GridKeys->CellEditing);
    }
    EXPECT_FALSE(Form->HasChanges()) << "Enter is no edit";
    TKeyChar key = 'x';
    // The walk above ended in column 0 of row 1. Column 1 is a number column, where a letter is
    // swallowed: the key comes back as 0.
    g->Col = 1;
    Form->GridKeys->KeyPress(g, key);
    EXPECT_EQ(key, 0) << "no letters in a thickness";
    EXPECT_FALSE(Form->HasChanges());
    // The accepted key alone marks the form as changed; the test puts no text into the cell.
    key = '3';
    Form->GridKeys->KeyPress(g, key);
    EXPECT_TRUE(Form->HasChanges());
}

TEST_F(HTWGridsTest, CodeColumnsNeverGetACellAndLeavingAGridForgetsTheFlankRow)
{
    TStringGrid *g = Form->grid_Wall1;
    const struct {
        int col, row;
        bool can;
    } cases[] = {{0, 1, true}, {2, 2, true}, {3, 2, false}, {7, 2, false}};
    for (const auto &c : cases) {
        // The handler answers through this reference. Starting from true, a false can only have
        // come from the handler.
        bool can = true;
        g->OnSelectCell(g, c.col, c.row, can);
        EXPECT_EQ(can, c.can) << c.col << "," << c.row;
    }
    // Entering the grid puts the selection on the first cell that can be edited, column 0 of row
    // 1, and on that cell alone.
    g->OnEnter(g);
    EXPECT_EQ(g->Selection.Get(), (TGridRect{0, 1, 0, 1}));

    TStringGrid *flanks = Form->grid_Flanks_H1;
    const TRect r = flanks->CellRect(0, 2);
    // The right click stores the grid and row for the flank menu. Leaving the grid must drop both,
    // along with the editing state, so that nothing later acts on a cell the user has left.
    Form->grid_Flanks_H1MouseDown(flanks, mbRight, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    ASSERT_EQ(Form->PopupFlankRow, 2);
    Form->GridKeys->CellEditing = true;
    flanks->OnExit(flanks);
    EXPECT_EQ(Form->PopupFlankRow, 0);
    EXPECT_EQ(Form->PopupFlankGrid, nullptr);
    EXPECT_FALSE(Form->GridKeys->CellEditing);
}

// A number is never cut to another value: within a name's length it stays as pasted, beyond
// it it is refused whole; a name is cut to that length.
TEST_F(HTWGridsTest, APastedTextKeepsItsColumnsLengthAndANumberStaysWhole)
{
    TStringGrid *g = Form->grid_Wall1;
    // Has to exist before the first paste, as it records the message boxes that are counted at the
    // end.
    TMessageBoxScript boxes;
    g->SetEditText(1, 1, "0.00125");
    EXPECT_EQ(g->Cells[1][1], "0.00125");
    // 200 digits are more than the 128 characters allowed. Cutting them would give another number,
    // so the cell keeps "0.00125".
    g->SetEditText(1, 1, std::string(200, '9'));
    EXPECT_EQ(g->Cells[1][1], "0.00125");
    g->SetEditText(0, 1, std::string(200, 'x'));
    EXPECT_EQ(g->Cells[0][1], std::string(128, 'x'));
    // One box for the refused number and one for the shortened name; the first paste fits and
    // raises none.
    EXPECT_EQ(boxes.Count(), 2);
}

class LWGridsTest : public EditorFormTest<Tform_LW, OpenLWFormCount> {};

TEST_F(LWGridsTest, AKeyOrAChoiceInAWallsGridBlanksThatWallsResults)
{
    Make();
    Form->rb_ComponentType->ItemIndex = 0;
    TNumericData_LW d;
    // All three walls get a result, so an empty label below can only come from the blanking, and a
    // label that still reads "500.0" shows that its wall was spared.
    d.mSW1 = d.mTRW = d.mSW2 = 500;
    Form->ShowLWFormResults(d);
    TStringGrid *g = Form->grid_TRW;
    // A thickness cell, where the 'x' is refused. The results go blank all the same, so the
    // blanking doesn't wait for a key to be accepted.
    g->Col = 1;
    g->Row = 2;
    TKeyChar refused = 'x';
    Form->GridKeys->KeyPress(g, refused);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(Text("lb_mGes_TRW"), "") << "even a refused key";
    EXPECT_FALSE(Form->lb_Verdict[1]->Visible);
    EXPECT_EQ(Text("lb_mGes_SW1"), "500.0") << "other walls keep theirs";

    ASSERT_NE(Press(*Form->LayerMenus, Form->grid_SW2, 0, 3), nullptr) << "row 3 is a plaster";
    // A menu choice blanks the results of its own wall just as a key does; SW1, untouched by both,
    // still shows its mass.
    Form->LayerMenus->Item("P2_10mm")->Click();
    EXPECT_EQ(Row(Form->grid_SW2, 3)[0], GetLngText("Plaster2"));
    EXPECT_EQ(Row(Form->grid_SW2, 3)[2], "1600");
    EXPECT_EQ(Text("lb_mGes_SW2"), "");
    EXPECT_EQ(Text("lb_mGes_SW1"), "500.0");
    EXPECT_TRUE(Form->HasChanges());
}

// The copy menus as each editor has them: the items in order, the lining title and its
// line, and which paste item waits for its buffer.
TEST(CopyMenus, ItemsAndPasteStatesOfBothVariants)
{
    // Separators are told by their caption "-" and listed as such, other items by name. Invisible
    // items are listed too, so the hidden title still appears in the variant without it.
    auto names = [](TForm &form, const char *menu) {
        std::vector<std::string> out;
        TMenuItem *items = dynamic_cast<TPopupMenu *>(form.FindComponent(menu))->Items;
        for (int i = 0; i < items->Count(); ++i)
            out.push_back(items->Items(i)->Caption.Get() == "-" ? "-" : items->Items(i)->Name.Get());
        return out;
    };
    for (const bool titleShown : {true, false}) {
        SCOPED_TRACE(titleShown);
        TForm form(nullptr);
        bool copied = false;
        std::vector<std::string> clicked;
        // Makes a handler that notes its own label when clicked. The list is held by reference, so
        // all seven handlers write into one list in click order.
        auto record = [&clicked](const char *what) { return [&clicked, what](TObject *) { clicked.push_back(what); }; };
        TCopyMenuHooks hooks;
        hooks.CopyLayers = record("copy layers");
        hooks.PasteLayers = record("paste layers");
        hooks.CalculateLining = record("calculate lining");
        hooks.CopyLining = record("copy lining");
        hooks.PasteLining = record("paste lining");
        hooks.CopyLightweight = record("copy lightweight");
        hooks.PasteLightweight = record("paste lightweight");
        // The hooks read the flag through a reference whenever they are asked, so changing it
        // below acts like filling or emptying the copy buffer.
        hooks.LayersCopied = hooks.LiningCopied = [&copied] { return copied; };
        // Without this hook the lightweight paste item has no buffer to wait for and stays enabled
        // throughout.
        if (titleShown)
            hooks.LightweightCopied = [&copied] { return copied; };
        hooks.LiningTitleShown = titleShown;
        CreateCopyMenus(form, hooks);
        auto item = [&form](const char *name) { return dynamic_cast<TMenuItem *>(form.FindComponent(name)); };
        EXPECT_EQ(names(form, "Popup_CopyPaste"),
                  (std::vector<std::string>{"mi_GridMassiveCopy", "mi_GridMassivePaste"}));
        // The title item exists in both variants. Where it is not shown, a separator line stands
        // between the calculation and the copy items instead.
        EXPECT_EQ(names(form, "Popup_VSS"),
                  titleShown
                      ? (std::vector<std::string>{"mi_VSS_Title", "mi_Calc_VS", "mi_Copy_VS", "mi_Paste_VS"})
                      : (std::vector<std::string>{"mi_VSS_Title", "mi_Calc_VS", "-", "mi_Copy_VS", "mi_Paste_VS"}));
        EXPECT_EQ(names(form, "Popup_Leicht"), (std::vector<std::string>{"mi_Copy_Leicht", "mi_Paste_Leicht"}));
        EXPECT_EQ(item("mi_VSS_Title")->Visible.Get(), titleShown);
        EXPECT_TRUE(item("mi_VSS_Title")->Default.Get());
        EXPECT_EQ(item("mi_Calc_VS")->Caption.Get(), GetLngText("Calc_fo"));
        EXPECT_EQ(item("mi_Paste_Leicht")->Caption.Get(), GetLngText("PasteConstruct"));
        struct Paste {
            const char *Menu, *Item;
            bool Waits;
        };
        for (const Paste &p :
             {Paste{"Popup_CopyPaste", "mi_GridMassivePaste", true}, Paste{"Popup_VSS", "mi_Paste_VS", true},
              Paste{"Popup_Leicht", "mi_Paste_Leicht", titleShown}}) {
            SCOPED_TRACE(p.Item);
            auto *menu = dynamic_cast<TPopupMenu *>(form.FindComponent(p.Menu));
            // The state right after creation, before any menu has opened: an item that waits for a
            // buffer starts disabled.
            EXPECT_EQ(item(p.Item)->Enabled.Get(), !p.Waits);
            copied = false;
            // OnPopup may be unset, so it is tested before the call.
            if (menu->OnPopup)
                menu->OnPopup(nullptr);
            EXPECT_EQ(item(p.Item)->Enabled.Get(), !p.Waits);
            copied = true;
            if (menu->OnPopup)
                menu->OnPopup(nullptr);
            EXPECT_TRUE(item(p.Item)->Enabled.Get());
        }
        // The last pass above left the flag true, so all paste items are enabled here. The
        // recorded list then proves that each item calls its own hook, and calls it once.
        for (const char *name : {"mi_GridMassiveCopy", "mi_GridMassivePaste", "mi_Calc_VS", "mi_Copy_VS", "mi_Paste_VS",
                                 "mi_Copy_Leicht", "mi_Paste_Leicht"})
            item(name)->Click();
        EXPECT_EQ(clicked, (std::vector<std::string>{"copy layers", "paste layers", "calculate lining", "copy lining",
                                                     "paste lining", "copy lightweight", "paste lightweight"}));
    }
}

} // namespace
