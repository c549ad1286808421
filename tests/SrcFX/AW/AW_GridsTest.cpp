// The construction input of the external-wall editor through its controls: key
// filters, layer grids and their menus, copy and paste, the type combos, the catalogue
// hand-off per caller, linings, lightweight values and the masonry check.
#include "AWFormSupport.h"
#include "SrcFX/Shared/LayerGridRules.h"
#include "SrcFX/Catalogues/I_Form_DBLight.h"
#include "SrcFX/Catalogues/I_Form_DBMassive.h"
#include "SrcFX/Catalogues/I_Form_DBVS.h"
#include "SrcFX/Catalogues/I_Form_RwInput.h"
#include "SrcBA/Settings.h"
#include "TestFolders.h"
#include "catalogues/CatalogueCommon.h"
#include "catalogues/DB_Leicht.h"
#include "catalogues/DB_Massiv.h"
#include "platform/FormHelpers.h"
#include "platform/MessageBox.h"
#include "platform/base/Paths.h"

namespace {

// Carriage return, the character OnKeyPress receives for Enter. The tests copy it into a variable
// first, because the handler takes the key by reference and can set it to 0.
constexpr TKeyChar kEnter = 13;

// The copy buffers and their flags are globals shared by the editors of the process. Each test
// therefore runs against buffer grids owned by the fixture, and TearDown puts the former pointers
// and flags back, so that nothing copied in one test can be pasted in another.
class AWGridsTest : public AWFormTest {
protected:
    // The globals are saved before they are replaced; the other way round, TearDown would restore
    // pointers to grids that are about to be destroyed.
    void SetUp() override
    {
        AWFormTest::SetUp();
        Saved = {MassiveCopyBuffer, LiningCopyBuffer, LightweightCopyBuffer};
        SavedFlags = {MassiveCopyAvailable, LiningCopyAvailable, LightweightCopyAvailable};
        // Eight columns match the cells 0 to 7 that the layer and lining tests read and write,
        // hidden code columns included. Five rows leave room for the header row 0 and the layers
        // in rows 1 to 3.
        for (auto *b : {&Massive, &LiningBuf, &Light}) {
            *b = std::make_unique<TStringGrid>(nullptr);
            (*b)->ColCount = 8;
            (*b)->RowCount = 5;
        }
        MassiveCopyBuffer = Massive.get();
        LiningCopyBuffer = LiningBuf.get();
        LightweightCopyBuffer = Light.get();
        // Paste has to start out disabled: the copy test expects its menu item greyed until
        // something was copied.
        MassiveCopyAvailable = LiningCopyAvailable = LightweightCopyAvailable = false;
        TData_AW d("grids");
        Make().LoadFromData(d);
    }
    // The modal hook goes first, since the tests install lambdas that refer to their own local
    // variables, and those are gone by now. The buffer pointers are restored while the fixture's
    // grids still exist.
    void TearDown() override
    {
        TForm::ModalHook = nullptr;
        MassiveCopyBuffer = Saved[0];
        LiningCopyBuffer = Saved[1];
        LightweightCopyBuffer = Saved[2];
        MassiveCopyAvailable = SavedFlags[0];
        LiningCopyAvailable = SavedFlags[1];
        LightweightCopyAvailable = SavedFlags[2];
        AWFormTest::TearDown();
    }
    // The text an edit keeps of a typed sequence.
    std::string Typed(const std::string &name, const std::string &keys)
    {
        // The keys go straight to the OnKeyPress handler and the result is collected here, so the
        // outcome shows the key filter alone. A key the handler sets to 0 counts as swallowed; one
        // it changes is kept in its new form, as when "2,5" becomes "2.5".
        auto *c = C(name);
        std::string text;
        for (char ch : keys) {
            TKeyChar k = static_cast<TKeyChar>(ch);
            if (c->OnKeyPress)
                c->OnKeyPress(c, k);
            if (k)
                text += static_cast<char>(k);
        }
        return text;
    }
    // Presses two pixels inside the cell, clear of its border. The right button is the default
    // because it opens the cell's menu; a following Choose then works on the cell pressed last, so
    // the order of the two calls matters.
    void Press(TStringGrid *g, int col, int row, TMouseButton button = mbRight)
    {
        const TRect r = g->CellRect(col, row);
        g->OnMouseDown(g, button, 0, r.Left + 2, r.Top + 2);
    }
    // Passes the menu item to the common handler as its sender, without opening a menu. Whether an
    // item can be chosen is therefore tested separately through its Enabled property.
    void Choose(const std::string &item) { Form->PopUp_GridLayer(Form->GridMenuItem(item)); }
    TStringGrid *WallGrid() { return Form->Wall().grid; }

    std::unique_ptr<TStringGrid> Massive, LiningBuf, Light;
    // Filled in the order massive, lining, lightweight. TearDown reads the entries by position, so
    // both lists must keep that order; the same holds for SavedFlags.
    std::array<TStringGrid *, 3> Saved{};
    std::array<bool, 3> SavedFlags{};
};

TEST_F(AWGridsTest, EditsTakeTheCharactersOfTheirClass)
{
    // The rows tell the key classes apart: a decimal field turns the comma into a point, a
    // whole-number field drops it ("2,5" gives "25"), and a minus survives in C but not in Rw. The
    // area takes an expression but no letters, and "1e3" loses its e. Control characters such as
    // \x03 and \x16 vanish. The literal "4\x16" "5" is split because a hex escape would otherwise
    // swallow the 5 as another digit.
    struct Case {
        const char *Edit, *Keys, *Kept;
    } cases[] = {
        {"edit_m_AW", "2,5", "2.5"},
        {"edit_LA", "2,5", "25"},
        {"edit_Rw_AW", "-40", "40"},
        {"edit_C_AW", "-1,5", "-1.5"},
        {"edit_Area_AW", "(2+3)*1,5a", "(2+3)*1.5"},
        {"edit_LA_F2", "7x0", "70"},
        {"edit_F3_KFf", "-2\x03", "-2"},
        {"edit_Rw_AW_F4",
         "4\x16"
         "5",
         "45"},
        {"edit_L_F1", "4/2 ", "4/2 "},
        {"edit_m_Room_f2", "1e3", "13"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Typed(c.Edit, c.Keys), c.Kept) << c.Edit << " " << c.Keys;
}

TEST_F(AWGridsTest, LayerGridEntrySelectionAndTypedCells)
{
    TStringGrid *wall = WallGrid(), *f2 = Form->FlankConstruction(2, false).grid;
    // Gives flank 2 a selection first, so that entering the wall's grid has something to clear.
    Form->SelectGridCell(f2, 1, 1);
    wall->OnEnter(wall);
    EXPECT_EQ(wall->Selection.Get().Left, 0);
    EXPECT_EQ(wall->Selection.Get().Top, 1);
    EXPECT_FALSE(f2->HasSelection()) << "only one grid shows a selection";
    // The handler reports a refusal by setting this to false, so it is set to true again before
    // each further call; otherwise an earlier refusal would be read as the next answer.
    bool can = true;
    wall->OnSelectCell(wall, 3, 2, can);
    EXPECT_FALSE(can) << "the density-class column";
    can = true;
    // In the lining grid row 2 is refused and row 1, which holds the lining, is accepted.
    Form->Wall().gridVS->OnSelectCell(Form->Wall().gridVS, 1, 2, can);
    EXPECT_FALSE(can);
    can = true;
    Form->Wall().gridVS->OnSelectCell(Form->Wall().gridVS, 1, 1, can);
    EXPECT_TRUE(can);
    // A thickness above 1 m stays while it is typed; leaving the cell refuses it with its
    // bound, and the cell goes back. 1.0 passes.
    wall->Col = 1;
    // The edited cell is also made the current one, because OnExit is given the grid but no cell.
    wall->Row = 1;
    {
        const std::string before = wall->Cells[1][1];
        TMessageBoxScript boxes;
        // Two stages of typing the same number. "1" lies on the bound and "1.2" above it, yet
        // neither may raise a box before the cell is left.
        wall->SetEditText(1, 1, "1");
        wall->SetEditText(1, 1, "1.2");
        EXPECT_EQ(boxes.Count(), 0);
        EXPECT_EQ(std::string(wall->Cells[1][1]), "1.2");
        wall->OnExit(wall);
        // Stops here if no box came, since Last() below needs one.
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_NE(boxes.Last().Text.find("d [m]:  1.2 ist zu groß: höchstens 1.0 m."), std::string::npos)
            << boxes.Last().Text;
        EXPECT_EQ(std::string(wall->Cells[1][1]), before);
        wall->SetEditText(1, 1, "1.0");
        wall->OnExit(wall);
        // Still the one box from before: the bound of 1.0 itself belongs to the permitted range.
        EXPECT_EQ(boxes.Count(), 1);
        EXPECT_EQ(std::string(wall->Cells[1][1]), "1.0");
    }
    wall->Col = 0;
    // A name, unlike a number, may be shortened: of 200 characters the first 128 stay.
    wall->SetEditText(0, 1, std::string(200, 'p'));
    EXPECT_EQ(std::string(wall->Cells[0][1]), std::string(128, 'p'));
    // A number is never cut to another value: one within a name's length stays as typed (the
    // range check reports it), a longer one pasted is refused whole.
    wall->Col = 2;
    for (const std::string &typed : {std::string("2400.25"), std::string("0.00125")}) {
        wall->SetEditText(2, 1, typed);
        EXPECT_EQ(std::string(wall->Cells[2][1]), typed);
    }
    // Holds "0.00125" from the last pass of the loop above, the text that must survive the refused
    // paste of 200 digits.
    const std::string before = wall->Cells[2][1];
    wall->SetEditText(2, 1, std::string(200, '9'));
    EXPECT_EQ(std::string(wall->Cells[2][1]), before);
    EXPECT_TRUE(Form->HasChanges());
    // Enter in an open cell editor moves on; from the last visible cell back to (0, 1).
    Form->FCellEditing = true;
    // Column 2 is the last one with a width, and row 0 is the header, so the row index
    // VisibleRowCount is the last visible layer row. From here Enter has no next cell and must
    // wrap.
    Form->SelectGridCell(wall, 2, wall->VisibleRowCount);
    TKeyChar key = kEnter;
    wall->OnKeyPress(wall, key);
    EXPECT_EQ(wall->Col.Get(), 0);
    EXPECT_EQ(wall->Row.Get(), 1);
    EXPECT_FALSE(Form->FCellEditing);
}

// Columns from 3 on carry the class and the codes that the menus write and the masonry check
// needs. They are kept in the grid with a width of 0, so a change of layout must not remove them.
TEST_F(AWGridsTest, LayerGridsShowOnlyNameThicknessAndDensity)
{
    for (const TConstructionBlock &k : Form->Construction) {
        for (int c = 0; c < 3; ++c)
            EXPECT_GT(k.grid->ColWidths[c], 0) << k.grid->Name.Get() << " " << c;
        for (int c = 3; c < k.grid->ColCount; ++c)
            EXPECT_EQ(k.grid->ColWidths[c], 0) << k.grid->Name.Get() << " " << c;
    }
}

TEST_F(AWGridsTest, MasonryRowTakesNoTypingAndEnterMovesOn)
{
    TStringGrid *wall = WallGrid();
    // Column 4 holds the code of the wall kind: "1" is what the brick menu item writes, and "5"
    // further down is concrete. The code, not the name in column 0, decides whether the cells of
    // the row can be typed in.
    wall->Cells[4][2] = "1";
    Form->SelectGridCell(wall, 0, 2);
    TKeyChar key = 'x';
    wall->OnKeyPress(wall, key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(wall->Col.Get(), 0) << "a locked cell sends no key to the next one";
    // Set anew because the handler has just turned the variable to 0.
    key = kEnter;
    wall->OnKeyPress(wall, key);
    EXPECT_EQ(wall->Col.Get(), 1) << "Enter walks on";
    wall->Cells[4][2] = "5";
    Form->SetLayerCellEditing(wall, 1, 2);
    EXPECT_TRUE(wall->Options.Get().Contains(goEditing)) << "concrete: the thickness is typed";
    // Even for concrete the name in column 0 stays locked; it comes from the menu.
    Form->SetLayerCellEditing(wall, 0, 2);
    EXPECT_FALSE(wall->Options.Get().Contains(goEditing));
}

TEST_F(AWGridsTest, LayerMenusWriteTheirPresets)
{
    // The room side of flank 3. Row 1 is a plaster layer and row 2 the core, and the two rows are
    // offered different menu items.
    TStringGrid *g = Form->FlankConstruction(3, true).grid;
    Press(g, 0, 2);
    Choose("Wall_Ziegel_DBM");
    EXPECT_EQ(std::string(g->Cells[4][2]), "1");
    EXPECT_EQ(std::string(g->Cells[5][2]), "1");
    EXPECT_EQ(std::string(g->Cells[2][2]), "0.0") << "no class chosen yet";
    Press(g, 2, 2);
    // One choice fills three cells: the density 875, the class 0.9 and the class code 9. The
    // density is not simply 1000 times the class, so it has to come from the preset.
    Choose("RDK09");
    EXPECT_EQ(std::string(g->Cells[2][2]), "875");
    EXPECT_EQ(std::string(g->Cells[3][2]), "0.9");
    EXPECT_EQ(std::string(g->Cells[7][2]), "9");
    Press(g, 1, 2);
    Choose("D300mm");
    EXPECT_EQ(std::string(g->Cells[1][2]), "0.3");
    EXPECT_EQ(std::string(g->Cells[6][2]), "11");
    // The wall kind comes before the class: choosing a class writes a density only once a kind is
    // set, and the normal-mortar brick of class 1.2 then gets 1180.
    Press(g, 0, 2);
    Choose("Wall_Ziegel_NM");
    Press(g, 2, 2);
    Choose("RDK12");
    EXPECT_EQ(std::string(g->Cells[2][2]), "1180");
    Press(g, 1, 1);
    // A plaster item sets thickness and density together, though the thickness cell was pressed.
    Choose("P2_10mm");
    EXPECT_EQ(std::string(g->Cells[1][1]), "0.010");
    EXPECT_EQ(std::string(g->Cells[2][1]), "1600");
    // A manufacturer's masonry offers no light classes and no thick walls.
    Press(g, 0, 2);
    Choose("Wall_Maker_NM");
    Press(g, 2, 2);
    // The limit lies between the neighbouring classes 0.9 and 1.0, so both sides of it are
    // checked.
    EXPECT_FALSE(Form->GridMenuItem("RDK09")->Enabled.Get());
    EXPECT_TRUE(Form->GridMenuItem("RDK10")->Enabled.Get());
    EXPECT_FALSE(Form->GridMenuItem("D400mm")->Enabled.Get());
    // Concrete and own input open no thickness or class menu.
    Choose("Wall_Normalbeton");
    Press(g, 0, 2);
    Choose("Wall_Normalbeton");
    EXPECT_EQ(std::string(g->Cells[2][2]), "2400");
    TPopupMenu *classes = Form->GridMenu("Popup_RDK");
    // A marker no real press can produce. A menu that opens would overwrite it with its own
    // position, so an unchanged -1 proves that none opened.
    classes->LastPopupPoint = {-1, -1};
    Press(g, 2, 2);
    EXPECT_EQ(classes->LastPopupPoint.x, -1) << "no class menu opened";
}

TEST_F(AWGridsTest, PresetAsksToDropUserValues)
{
    TConstructionBlock &k = Form->Wall();
    k.chkRw->Checked = true;
    // Must exist before the menu choice: it answers the question with yes, and the ticked box
    // above is what makes the preset ask.
    TMessageBoxScript boxes{IDYES};
    Press(k.grid, 0, 1);
    Choose("Plaster0");
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_FALSE(k.chkRw->Checked);
    EXPECT_EQ(std::string(k.grid->Cells[1][1]), "0.0");
}

TEST_F(AWGridsTest, CopiedLayersPasteIntoAnotherEditorsFlank)
{
    TStringGrid *wall = WallGrid();
    Press(wall, 0, 2);
    Choose("Wall_Beton_LM");
    Press(wall, 0, 0);
    // Called by hand because the paste item is enabled or disabled in this handler, just before
    // the menu would show.
    Form->GridMenu("Popup_CopyPaste")->OnPopup(nullptr);
    EXPECT_FALSE(Form->GridMenuItem("mi_GridMassivePaste")->Enabled.Get()) << "nothing copied in this run";
    Form->GridMenuItem("mi_GridMassiveCopy")->OnClick(nullptr);
    // A second editor alongside the fixture's one. It shares no controls with the first, so the
    // layers can reach it through the global buffer alone.
    Tform_AW other(nullptr, nullptr);
    TData_AW d("other");
    other.LoadFromData(d);
    TStringGrid *target = other.FlankConstruction(2, false).grid;
    const TRect r = target->CellRect(0, 0);
    target->OnMouseDown(target, mbRight, 0, r.Left + 2, r.Top + 2);
    other.GridMenu("Popup_CopyPaste")->OnPopup(nullptr);
    EXPECT_TRUE(other.GridMenuItem("mi_GridMassivePaste")->Enabled.Get());
    other.GridMenuItem("mi_GridMassivePaste")->OnClick(nullptr);
    // Compares all eight columns of the three layers. The hidden codes have to travel too, or the
    // pasted wall would look right and yet be treated as another kind.
    for (int row = 1; row <= 3; ++row)
        for (int col = 0; col < 8; ++col)
            EXPECT_EQ(std::string(target->Cells[col][row]), std::string(wall->Cells[col][row])) << col << " " << row;
    EXPECT_TRUE(other.HasChanges());
}

TEST_F(AWGridsTest, CatalogueButtonsOpenTheirKindWithTheirCode)
{
    // Both folders are process-wide settings. They are remembered here and put back at the end of
    // the test, before the temporary folder is removed.
    const std::string saved = SettingsFilePath(), savedProgram = ProgramFolder();
    const std::string dir = MakeTestSettingsFolder("awdb");
    SetProgramFolder(SONITUS_BIN_DIR);
    catalogues::SetCatalogueFiles(1);
    // Construction 0 is the wall, an odd index 2n-1 the outer part of flank n and an even index 2n
    // its room side. The codes are 10 for the wall, 10+n outside and 14+n inside: index 7 is the
    // outer part of flank 4 and gives 14, index 4 the room side of flank 2 and gives 16.
    const struct {
        int Construction, Code;
    } buttons[] = {{0, 10}, {1, 11}, {7, 14}, {2, 15}, {4, 16}, {8, 18}};
    for (const auto &b : buttons)
        for (int type : {0, 1, 2}) {
            TConstructionBlock &k = Form->Construction[static_cast<std::size_t>(b.Construction)];
            if (type == 2 && b.Construction % 2 == 1)
                continue; // only the room-side combos offer coupling
            SetComboIndexSilently(k.comboType, type);
            std::string opened;
            int code = 0;
            // Runs in place of the modal dialog: notes its type and the caller code while it is
            // open, then closes it as cancelled. If no dialog opens, the text stays empty, which
            // is what the coupling type 2 must show.
            TForm::ModalHook = [&](TForm &dialog) {
                opened = dynamic_cast<Tform_DBMassive *>(&dialog) ? "massive"
                         : dynamic_cast<Tform_DBLight *>(&dialog) ? "lightweight"
                                                                  : "other";
                code = Form->CatalogueCaller();
                dialog.ModalResult = mrCancel;
            };
            std::string name = b.Construction == 0  ? "btn_DB_AW"
                               : b.Construction % 2 ? "btn_DB_AW_F" + std::to_string((b.Construction + 1) / 2)
                                                    : "btn_DB_Room_f" + std::to_string(b.Construction / 2);
            C<TSpeedButton>(name)->Click();
            EXPECT_EQ(opened, type == 0 ? "massive" : type == 1 ? "lightweight" : "") << name << " " << type;
            if (type < 2) {
                EXPECT_EQ(code, b.Code) << name;
            }
            // After a cancelled dialog the global pointers to both catalogue forms must be null
            // again.
            EXPECT_EQ(catalogues::p_DBMassiv, nullptr);
            EXPECT_EQ(catalogues::p_DBLeicht, nullptr);
        }
    SetProgramFolder(savedProgram);
    SetSettingsFilePath(saved);
    RemoveTestFolder(dir);
}

TEST_F(AWGridsTest, LiningHandOffTakesTheCarrierOfTheSituation)
{
    // The four values differ, so the context shows at once which construction it was taken from.
    Form->FlankConstruction(3, false).editM->Text = "310";
    Form->FlankConstruction(3, true).editM->Text = "120";
    Form->FlankConstruction(3, true).editRw->Text = "44";
    Form->Wall().editRw->Text = "52";
    TStringGrid *room3 = Form->FlankConstruction(3, true).gridVS;
    // In situation 1 the lining on the room side sits on other parts than in situation 0: the mass
    // comes from the outer flank (310) and Rw from the wall (52). In situation 0 both come from
    // the room side itself (120 and 44).
    Form->SetJunctionSituation(3, 1);
    Press(room3, 0, 1);
    EXPECT_EQ(Form->LiningContext().M1, "310");
    EXPECT_EQ(Form->LiningContext().Rw0, "52");
    EXPECT_EQ(Form->LiningContext().Position, -1);
    Form->SetJunctionSituation(3, 0);
    // Pressed again because the context is gathered for the cell pressed; the change of situation
    // comes before it.
    Press(room3, 0, 1);
    EXPECT_EQ(Form->LiningContext().M1, "120");
    EXPECT_EQ(Form->LiningContext().Rw0, "44");
    Press(Form->FlankConstruction(4, false).gridVS, 0, 1);
    EXPECT_EQ(Form->LiningContext().Position, 5);
    Press(Form->Wall().gridVS, 0, 1);
    EXPECT_EQ(Form->LiningContext().Position, 1);
}

TEST_F(AWGridsTest, LiningsPasteOnlyIntoTheirKind)
{
    TStringGrid *outside = Form->Wall().gridVS;
    outside->Cells[0][1] = "Vorsatzschale";
    // A value in a hidden column, to show that the paste brings the codes along and not just the
    // name.
    outside->Cells[7][1] = "1";
    Press(outside, 0, 1);
    Form->GridMenuItem("mi_Copy_VS")->OnClick(nullptr);
    Press(Form->FlankConstruction(2, false).gridVS, 0, 1);
    Form->GridMenuItem("mi_Paste_VS")->OnClick(nullptr);
    EXPECT_EQ(std::string(Form->FlankConstruction(2, false).gridVS->Cells[0][1]), "Vorsatzschale");
    EXPECT_EQ(std::string(Form->FlankConstruction(2, false).gridVS->Cells[7][1]), "1");
    // The room side of a flank takes another kind of lining than the wall's outer face. The paste
    // must be refused with an error box and leave the cell as it was.
    TStringGrid *room = Form->FlankConstruction(1, true).gridVS;
    const std::string before = room->Cells[0][1];
    Press(room, 0, 1);
    TMessageBoxScript boxes;
    Form->GridMenuItem("mi_Paste_VS")->OnClick(nullptr);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Flags & MB_ICONERROR, unsigned(MB_ICONERROR));
    EXPECT_EQ(std::string(room->Cells[0][1]), before);
}

TEST_F(AWGridsTest, LightweightValuesAreCheckedWhenLeftAndAPasteThatDoesNotFitIsRefused)
{
    TStringGrid *g = Form->Wall().gridLeicht;
    struct Case {
        int Col;
        const char *Before, *Text, *Kept;
        bool Box;           // the paste was refused, and the user told
        const char *OnExit; // what leaving the cell says ("" nothing), the cell back to Before
    } cases[] = {{1, "-3", "1234567", "-3", true, ""},
                 {1, "", "-", "-", false, "„-“ ist keine Zahl."},
                 {0, "48", "abcd", "48", true, ""},
                 {0, "", "1000", "1000", false, "1000 ist zu groß: höchstens 999.9 dB."},
                 {0, "", "-5", "-5", false, "-5 ist zu klein: mindestens 0.0 dB."},
                 {2, "", "-2000", "-2000", false, "-2000 ist zu klein: mindestens -999.9 dB."},
                 {2, "", "-4", "-4", false, ""},
                 {0, "4", "52.375", "4", true, ""}};
    for (const Case &c : cases) {
        TMessageBoxScript boxes;
        // Written directly to the cell, past the checks, so each case starts from a known text.
        g->Cells[c.Col][1] = c.Before;
        // Two stages are told apart. A text that does not fit the cell, such as "1234567", is
        // refused at once with a box. One that fits but is out of range, such as "1000", stays
        // until OnExit reports it and restores Before.
        g->SetEditText(c.Col, 1, c.Text);
        EXPECT_EQ(std::string(g->Cells[c.Col][1]), c.Kept) << c.Col << " " << c.Text;
        EXPECT_EQ(boxes.Count(), c.Box ? 1 : 0) << c.Col << " " << c.Text;
        g->OnExit(g);
        const bool refused = *c.OnExit != 0;
        // Counts the boxes of both stages together, as one script collects them for the whole
        // case.
        ASSERT_EQ(boxes.Count(), (c.Box ? 1 : 0) + (refused ? 1 : 0)) << c.Col << " " << c.Text;
        if (refused) {
            EXPECT_NE(boxes.Last().Text.find(c.OnExit), std::string::npos) << boxes.Last().Text;
            EXPECT_EQ(std::string(g->Cells[c.Col][1]), c.Before) << c.Col << " " << c.Text;
        }
    }
    g->Col = 0;
    g->Row = 1;
    g->Cells[0][1] = "";
    TKeyChar key = '-';
    g->OnKeyPress(g, key);
    EXPECT_EQ(key, '-') << "a minus typed in Rw stays; leaving the cell refuses a negative Rw (above)";
}

TEST_F(AWGridsTest, MasonryCheckAsksForTheRwOfAFlaggedWall)
{
    TConstructionBlock &k = Form->FlankConstruction(2, false);
    TStringGrid *g = k.grid;
    // Brick of RDK 2.2: flagged at any thickness.
    const char *row2[8] = {"Ziegel", "0.24", "1900", "2.2", "1", "0", "9", "16"};
    for (int c = 0; c < 8; ++c)
        g->Cells[c][2] = row2[c];
    // A value the check must have cleared by the time its dialog opens.
    k.editRw->Text = "55";
    bool opened = false, emptyWhenOpened = false;
    // Looks at the edits while the dialog is open, since their state at that moment is what the
    // user would see.
    TForm::ModalHook = [&](TForm &dialog) {
        opened = dynamic_cast<Tform_RwInput *>(&dialog) != nullptr;
        emptyWhenOpened = std::string(k.editRw->Text).empty() && std::string(k.editC->Text).empty();
        dialog.ModalResult = mrCancel;
    };
    // Index 3 is the outer part of flank 2, the construction k set up above.
    Form->CheckMasonryCombination(3);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(emptyWhenOpened);
    // The box stays ticked although the dialog was cancelled, and this tick is what keeps the next
    // check from asking again.
    EXPECT_TRUE(k.chkRw->Checked);
    EXPECT_EQ(Form->Flank[1].pgctrl->ActivePage.Get(), Form->Flank[1].tsResult);
    // Once the user's Rw is set, the check leaves the construction alone.
    opened = false;
    Form->CheckMasonryCombination(3);
    EXPECT_FALSE(opened);
    // Nothing to ask without a mass.
    k.chkRw->Checked = false;
    // Without a density in any of the three layers, the mass (the sum of thickness times density)
    // is 0.
    for (int r = 1; r <= 3; ++r)
        g->Cells[2][r] = "0.0";
    Form->CheckMasonryCombination(3);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(k.chkRw->Checked);
}

} // namespace

namespace {

// The limits apply to characters, so the test mixes an umlaut of two bytes, a control character
// and too many lines in one paste.
TEST_F(AWGridsTest, APastedDescriptionKeepsTenLinesOf64CharactersAndSaysWhatWent)
{
    C<TRadioButton>("rb_AW_F2_1")->Checked = true;
    TConstructionBlock &k = Form->FlankConstruction(2, false);
    k.comboType->ItemIndex = 1;
    Form->RefreshForm();
    TMessageBoxScript boxes;
    // Seven characters of "Ständer" and 57 of the 70 letters make the 64 that stay; the escape
    // character is dropped and does not count.
    std::string pasted = "St\xC3\xA4nder\x1B" + std::string(70, 'a');
    for (int i = 1; i < 12; ++i)
        pasted += "\n" + std::to_string(i);
    k.memo->Lines->Text = pasted;
    const std::vector<std::string> lines = k.memo->Lines->Lines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "St\xC3\xA4nder" + std::string(57, 'a')) << "characters, not bytes; no control character";
    EXPECT_EQ(lines[9], "9");
    std::string stored = lines[0];
    // The stored text joins its lines with the four visible characters \r\n, written out as
    // backslashes and letters, so it remains a single line.
    for (int i = 1; i < 10; ++i)
        stored += "\\r\\n" + std::to_string(i);
    EXPECT_EQ(std::string(k.edMemo->Text), stored) << "what is stored is what the memo shows";
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.Last().Text.find("10"), std::string::npos);
}

TEST_F(AWGridsTest, ClearingALightweightConstructionDropsItsPictureToo)
{
    // Only in the facade does a lightweight outer flank offer its inputs.
    C<TRadioButton>("rb_AW_F2_1")->Checked = true;
    TConstructionBlock &k = Form->FlankConstruction(2, false);
    k.comboType->ItemIndex = 1;
    Form->RefreshForm();
    ASSERT_NE(k.btnClear, nullptr);
    EXPECT_TRUE(k.btnClear->Visible);
    k.gridLeicht->Cells[0][1] = "42";
    k.gridLeicht->Cells[1][1] = "-1";
    k.memo->Lines->Add("Ständerwand");
    k.edImg->Text = "wall.jpg";
    k.btnClear->Click();
    // The first value returns to "0.0" and the spectrum term to empty: a cleared term is not the
    // same as a term of 0.
    EXPECT_EQ(std::string(k.gridLeicht->Cells[0][1]), "0.0");
    EXPECT_EQ(std::string(k.gridLeicht->Cells[1][1]), "");
    EXPECT_TRUE(k.memo->Lines->Lines().empty());
    EXPECT_EQ(std::string(k.edMemo->Text), "");
    EXPECT_EQ(std::string(k.edImg->Text), "") << "a later load or copy brings no old picture back";
    EXPECT_TRUE(Form->HasChanges());
    // Back to a massive construction, where the button has nothing to clear and hides.
    k.comboType->ItemIndex = 0;
    Form->RefreshForm();
    EXPECT_FALSE(k.btnClear->Visible);
}

} // namespace
