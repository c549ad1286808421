/*
 * Exercises the catalogue dialog for massive constructions against small editor hosts, from
 * opening through picking, editing and saving to the help topic. A test fills a host, builds
 * Tform_DBMassive on it, drives buttons, combos and cells, then reads the result from the host,
 * the dialog or the saved file. Dialog and tests share the global p_DBMassiv: accepting or closing
 * leaves it null, so loops create a new catalogue before the next dialog. Scripts that answer
 * message boxes and file choices must exist before the click that raises them.
 */
#include "SrcFX/Catalogues/I_Form_DBMassive.h"

#include "HelpViewerScript.h"
#include "CatalogueDialogTest.h"
#include "CatalogueHostForm.h"
#include "../Shared/EditorLayoutCheck.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/Settings.h"
#include "calc/MassLaw.h"
#include "catalogues/CatalogueFile.h"
#include "platform/Dialogs.h"
#include "platform/MessageBox.h"
#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace catalogues;

namespace {

// A room-situation editor with the controls of the separating element.
struct RaumHost : TCatalogueHostForm {
    // Rows 1 to 3 of grid_SE hold plaster, core and an empty third layer, with thickness in column
    // 1 and density in column 2. The mass is 0.010 x 1000 + 0.18 x 2400 = 10 + 432 = 442; the
    // zeros of row 3 add nothing. Changing these cells changes the Rw and the layer name that the
    // tests below expect.
    RaumHost() : TCatalogueHostForm(CatalogueHostKind::Raum, 1)
    {
        Grid("grid_SE", 8);
        for (const char *e : {"editName_SE", "edit_C_SE", "edit_CTR_SE", "edit_SE_DLw", "edit_SE_CID"})
            Edit(e);
        for (const char *b : {"chk_Rs_SE", "chk_VS_SER1", "chk_VS_SER2", "chk_VS_DLw"})
            Box(b);
        Grid("grid_SE_VS1", 5);
        Grid("grid_SE_VS2", 5);
        Panel("panel_TSS1")->Visible = false;
        SetGridCell("grid_SE", 0, 1, "Plaster");
        SetGridCell("grid_SE", 1, 1, "0.010");
        SetGridCell("grid_SE", 2, 1, "1000");
        // Row 2 is the row that Accept overwrites with the entry's Layer2. The name "Concrete"
        // lets a test tell the editor's own construction from a catalogue entry.
        const char *core[8] = {"Concrete", "0.18", "2400", "0", "5", "0", "-1", "-1"};
        for (int c = 0; c < 8; ++c)
            SetGridCell("grid_SE", c, 2, core[c]);
        SetGridCell("grid_SE", 1, 3, "0");
        SetGridCell("grid_SE", 2, 3, "0");
        SetControlText("edit_C_SE", "-2.0");
        SetControlText("edit_CTR_SE", "-7.0");
    }
};

using DBMassiveDialog = CatalogueDialogTest<DB_Massiv, p_DBMassiv>;

TEST_F(DBMassiveDialog, StartsWithTheEditorsConstructionAndItsMassLawRw)
{
    RaumHost host;
    // The dialog is built but not made visible, so no catalogue opens by itself and the grids
    // still show what the host holds.
    Tform_DBMassive dlg(&host, 1);
    EXPECT_FALSE(dlg.panel_Catalogue->Visible);
    EXPECT_FALSE(dlg.btn_Accept->Enabled);
    EXPECT_EQ(dlg.cb_Category->Items->Count, 0);
    EXPECT_EQ(std::string(dlg.grid_DBMassive->Cells[0][2]), "Concrete");
    // The expected text is computed from the host's two filled layers, 10 + 432 = 442, and
    // formatted before the comparison. Strings are compared, so a difference in rounding or
    // padding fails as well as a wrong value.
    EXPECT_EQ(std::string(dlg.grid_Rw->Cells[0][1]),
              FormatFixed(MassLawRwRaum(5, 0.010L * 1000 + 0.18L * 2400).Rw, 7, 1));
    EXPECT_EQ(std::string(dlg.grid_CCtr->Cells[1][1]), "-7.0");
    EXPECT_EQ(int(dlg.grid_DBMassive_VSS->Height), 60);
    EXPECT_EQ(std::string(dlg.lb_DBFile->Caption), "") << "no user catalogue configured";
}

TEST_F(DBMassiveDialog, PickFromTheMakersCatalogueAndAccept)
{
    RaumHost host;
    Tform_DBMassive dlg(&host, 1);
    dlg.btn_MakerDB_Load->Click();
    ASSERT_TRUE(dlg.panel_Catalogue->Visible);
    EXPECT_EQ(MakerCatalogueShown, 1);
    EXPECT_TRUE(dlg.btn_Accept->Enabled && dlg.btn_Accept->Visible);
    EXPECT_FALSE(dlg.btn_UserDB_Edit->Visible);
    EXPECT_TRUE(dlg.grid_CCtr->Enabled);
    ASSERT_GT(dlg.cb_Category->Items->Count, 1);
    // A reference is enough here because it is used while the catalogue still exists; the floor
    // entry further down has to be a copy.
    const auto &first = p_DBMassiv->Categories[0][0];
    EXPECT_EQ(std::string(dlg.grid_DBMassive->Cells[0][2]), first.Layer2.Name);

    dlg.cb_Category->ItemIndex = 2; // floors
    // The handler is called directly after the index is set, so that the grids follow the new
    // category before they are read.
    dlg.cb_Category->OnChange(dlg.cb_Category);
    // Copied, not referenced: Accept deletes the catalogue, and the comparisons after it still
    // need the entry's layer, name and lining kind.
    const DB_MASSIVE_ELEMENT_T floor = p_DBMassiv->Categories[2][0];
    EXPECT_EQ(std::string(dlg.grid_Rw->Cells[0][1]), floor.Extra.Rw);
    // Overtypes the C value after the pick. The host must then receive -3.0, which shows that
    // Accept reads the grid and not the catalogue entry for this value.
    dlg.grid_CCtr->Cells[0][1] = "-3.0";
    dlg.btn_Accept->Click();
    EXPECT_EQ(host.GridCell("grid_SE", 1, 2), floor.Layer2.D);
    EXPECT_EQ(host.ControlText("editName_SE"), floor.Name);
    EXPECT_EQ(host.ControlText("edit_C_SE"), "-3.0");
    // The box follows the lining kind of the picked entry, so the expectation is derived from the
    // entry and holds for either outcome.
    EXPECT_EQ(host.ControlChecked("chk_VS_SER1"), floor.VS1.Kind == 1);
    EXPECT_EQ(host.Refreshed, 1);
    EXPECT_EQ(host.Modified, 1);
    EXPECT_EQ(host.TakenShown, 1) << "after the refresh the editor shows the construction's values";
    EXPECT_EQ(p_DBMassiv, nullptr) << "closing frees the catalogue";
}

// A catalogue deep in the folders shows its path shortened in the middle, within the label,
// with the whole path as the hint: the dialog looks alike wherever the program lies.
TEST_F(DBMassiveDialog, ALongCataloguePathGivesWayInItsMiddle)
{
    RaumHost host;
    Tform_DBMassive dlg(&host, 1);
    // 111 characters in all: two folder names of 40 letters between fixed parts. The short path in
    // the same loop is the counterpart that must stay unshortened.
    const std::string deep = "/home/" + std::string(40, 'a') + "/" + std::string(40, 'b') + "/build/bin/DB/Eigene.DBM";
    for (const std::string &path : {deep, std::string("/DB/Eigene.DBM")}) {
        p_DBMassiv->Path = path;
        dlg.ShowFilePath();
        const std::string shown = dlg.lb_DBFile->Caption;
        EXPECT_EQ(dlg.lb_DBFile->Hint.Get(), path);
        EXPECT_LE(EditorLayoutCheck::NeededWidth(dlg.lb_DBFile), int(dlg.lb_DBFile->Width)) << shown;
        // "Eigene.DBM" has 10 characters, so this compares exactly the file name at the end, which
        // must survive in both cases.
        EXPECT_EQ(shown.substr(shown.size() - 10), "Eigene.DBM") << shown;
        if (path == deep) {
            // rfind with position 0 can match only at the very start, so this demands that the
            // shown text begins with "/.../".
            EXPECT_EQ(shown.rfind("/.../", 0), 0u) << shown;
            EXPECT_NE(shown.find("/DB/Eigene.DBM"), std::string::npos) << shown;
        } else {
            EXPECT_EQ(shown, path);
        }
    }
    // The test put its own path into the shared catalogue, so it takes it out again. It ends
    // without Accept or Close and therefore sets Closing itself before the dialog goes out of
    // scope.
    p_DBMassiv->Path = NoUserCatalogue;
    dlg.Closing = true;
}

// A grid scrolled away, by keys or the wheel, goes back to its first value cell.
TEST_F(DBMassiveDialog, GridsStayAtTheirFirstValueCell)
{
    RaumHost host;
    Tform_DBMassive dlg(&host, 1);
    dlg.btn_MakerDB_Load->Click();
    for (TStringGrid *g : {dlg.grid_DBMassive, dlg.grid_DBMassive_VSS, dlg.grid_Rw, dlg.grid_CCtr}) {
        SCOPED_TRACE(g->Name.Get());
        // Selection and scroll position are both pushed to the far corner, row before TopRow and
        // LeftCol. The grid has to undo the whole of it: the view returns to the first cell after
        // the fixed ones, the selection to column 0 of row 1.
        g->Row = g->RowCount - 1;
        g->TopRow = g->RowCount - 1;
        g->LeftCol = g->ColCount - 1;
        EXPECT_EQ(int(g->TopRow), int(g->FixedRows));
        EXPECT_EQ(int(g->LeftCol), int(g->FixedCols));
        EXPECT_EQ(int(g->Row), 1);
        EXPECT_EQ(int(g->Col), 0);
    }
    dlg.Closing = true;
}

TEST_F(DBMassiveDialog, CloseQuestionAfterPicking)
{
    // Yes hands the construction to the editor and frees the catalogue, No frees it and leaves the
    // editor alone, and Cancel keeps the dialog open with its catalogue. After Yes and No the
    // pointer is null, hence the new catalogue at the top of the loop.
    for (int answer : {IDYES, IDNO, IDCANCEL}) {
        if (!p_DBMassiv)
            p_DBMassiv = new DB_Massiv;
        RaumHost host;
        Tform_DBMassive dlg(&host, 1);
        // The dialog has not been shown, so this click replaces the editor's construction by a
        // catalogue entry. That alone is enough for Close to ask.
        dlg.btn_MakerDB_Load->Click();
        TMessageBoxScript boxes{answer};
        dlg.Close();
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().Flags, MB_ICONWARNING | MB_YESNOCANCEL);
        EXPECT_EQ(host.Modified, answer == IDYES ? 1 : 0) << answer;
        EXPECT_EQ(p_DBMassiv == nullptr, answer != IDCANCEL) << answer;
    }
}

// Shown, the dialog opens on a catalogue at once: the user catalogue its object names
// when that file exists, else the maker's. The other catalogue and edit mode stay one
// click away; closing after browsing asks nothing, after a typed value it asks; edit mode
// stores the editor's construction, not the entry the dialog opened on.
TEST_F(DBMassiveDialog, ShownItOpensOnACatalogueWithTheOthersAtHand)
{
    const std::string user = dir + "/own.DBS";
    // The user file is a copy of the maker's, so both hold the same entries. Which one was opened
    // can therefore be told by Path and MakerCatalogueShown, not by the grid's content.
    std::filesystem::copy_file(MakerCatalogueFile(CatalogueKind::Massive), user);
    const struct {
        // Path is what the catalogue object names before the dialog opens, MakerShown which
        // catalogue must appear. Pick browses to another entry, and Typed also enters a C value by
        // hand.
        std::string Path;
        bool MakerShown, Pick, Typed;
    } cases[] = {{NoUserCatalogue, true, false, false},
                 {dir + "/missing.DBS", true, true, false},
                 {dir + "/missing.DBS", true, true, true},
                 {user, false, false, false},
                 {user, false, true, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Path + (c.Pick ? " pick" : "") + (c.Typed ? " typed" : ""));
        if (!p_DBMassiv)
            p_DBMassiv = new DB_Massiv;
        p_DBMassiv->Path = c.Path;
        RaumHost host;
        Tform_DBMassive dlg(&host, 1);
        // Making the dialog visible is the step that opens a catalogue. Path has to be set before
        // it, because it decides between the user's file and the maker's.
        dlg.Visible = true;
        ASSERT_TRUE(dlg.panel_Catalogue->Visible) << "no empty box";
        EXPECT_EQ(std::string(p_DBMassiv->Path), c.MakerShown ? MakerCatalogueFile(CatalogueKind::Massive) : user);
        EXPECT_EQ(MakerCatalogueShown, c.MakerShown ? 1 : 0);
        EXPECT_GT(dlg.cb_Construction->Items->Count, 0);
        EXPECT_EQ(std::string(dlg.grid_DBMassive->Cells[0][2]), p_DBMassiv->Categories[0][0].Layer2.Name);
        EXPECT_TRUE(dlg.btn_Accept->Visible && dlg.btn_Accept->Enabled);
        // The load button of the catalogue already on show is hidden, so exactly one of the two
        // load buttons is visible.
        EXPECT_EQ(bool(dlg.btn_UserDB_Load->Visible), c.MakerShown);
        EXPECT_EQ(bool(dlg.btn_MakerDB_Load->Visible), !c.MakerShown);
        EXPECT_TRUE(dlg.btn_UserDB_Edit->Visible);
        for (TButton *b : {dlg.btn_Accept, dlg.btn_UserDB_Load, dlg.btn_MakerDB_Load, dlg.btn_UserDB_Edit})
            if (b->Visible) {
                EXPECT_GT(int(b->Width), 100) << b->Name.str();
            }
        if (c.Pick) {
            dlg.cb_Category->ItemIndex = 1;
            dlg.cb_Category->OnChange(dlg.cb_Category);
        }
        // The last case has browsed to category 1 before edit mode starts. The core must still
        // read "Concrete", the host's layer, and the close question further down does not apply to
        // it.
        if (!c.MakerShown && c.Pick) {
            dlg.btn_UserDB_Edit->Click();
            ASSERT_TRUE(dlg.InEditMode());
            EXPECT_EQ(std::string(p_DBMassiv->Path), user);
            EXPECT_EQ(std::string(dlg.grid_DBMassive->Cells[0][2]), "Concrete");
            continue;
        }
        // The answer No is there for the typed case; the other cases must finish without a box,
        // which the count of 0 confirms.
        TMessageBoxScript boxes{IDNO};
        if (c.Pick) {
            dlg.cb_Construction->ItemIndex = 1;
            dlg.cb_Construction->OnChange(dlg.cb_Construction);
        }
        // SetEditText takes the route of typing, which counts as a change. Picking from the combos
        // above does not, so it must not raise the question.
        if (c.Typed)
            dlg.grid_CCtr->SetEditText(0, 1, "-2");
        dlg.Close();
        EXPECT_EQ(boxes.Count(), c.Typed ? 1 : 0) << "browsing changes nothing";
        EXPECT_EQ(host.Modified, 0);
    }
}

// The user catalogue's categories as a save left them in its file.
auto SavedCategories(const std::string &path)
{
    // A separate object reads the file back, because Save has already deleted the dialog's
    // catalogue.
    DB_Massiv check;
    check.Path = path;
    STRVECTOR_T msgs;
    // EXPECT and not ASSERT, since a fatal assertion needs a function returning void. After a
    // failed load the callers' check of the size stops them before they index the result.
    EXPECT_TRUE(check.Load(msgs)) << path;
    // Categories is a member, so a plain return would copy it. The move hands the contents to the
    // caller before the local object goes.
    return std::move(check.Categories);
}

TEST_F(DBMassiveDialog, EditModeCreatesAUserFileAndSavesTheEditorsConstruction)
{
    RaumHost host;
    Tform_DBMassive dlg(&host, 1);
    // Both scripts are in place before the edit click: no user catalogue is configured, so that
    // click warns about the missing file and then asks for a file name.
    TMessageBoxScript boxes;
    TDialogScript files;
    files.ChooseFile(dir + "/mine");
    dlg.btn_UserDB_Edit->Click();
    // The chosen name has no extension; the dialog is expected to add ".DBS" and to create the
    // file on entering edit mode, before anything is saved.
    const std::string path = dir + "/mine.DBS";
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(dlg.InEditMode());
    EXPECT_TRUE(dlg.btn_UserDB_Save->Visible && dlg.btn_UserDB_Save->Enabled);
    EXPECT_EQ(boxes.Count(), 1) << "the missing-file warning";

    // Two blanks count as no name. The refused Save leaves the dialog open, so the same dialog can
    // be given a proper name and saved again.
    dlg.ed_CategoryName->Text = "  ";
    dlg.ed_ConstructionName->Text = "Own slab";
    dlg.btn_UserDB_Save->Click();
    EXPECT_EQ(boxes.Last().Text, GetLngText("CategoryName"));
    dlg.ed_CategoryName->Text = "Floors";
    dlg.btn_UserDB_Save->Click();
    ASSERT_EQ(p_DBMassiv, nullptr) << "Save closes the dialog";
    const auto categories = SavedCategories(path);
    ASSERT_EQ(categories.size(), 1u);
    EXPECT_EQ(categories[0][0].Name, "Own slab");
    EXPECT_EQ(categories[0][0].Layer2.Name, "Concrete");
    // The path also has to end up in the settings, so that it is known beyond the life of this
    // dialog.
    EXPECT_EQ(IniReadDB("DBM", ""), path);
}

// Edit mode opens the C/Ctr cells for typing; what is typed there is what Save stores.
TEST_F(DBMassiveDialog, EditModeOpensTheCCtrCellsAndSaveStoresWhatWasTyped)
{
    RaumHost host;
    const std::string path = dir + "/user.DBS";
    // With an existing file named before the dialog is built, edit mode starts without asking for
    // one.
    WriteUserCatalogueHeader(CatalogueKind::Massive, path);
    p_DBMassiv->Path = path;
    Tform_DBMassive dlg(&host, 1);
    EXPECT_FALSE(dlg.grid_CCtr->Enabled);
    TMessageBoxScript boxes;
    dlg.btn_UserDB_Edit->Click();
    ASSERT_TRUE(dlg.InEditMode());
    EXPECT_TRUE(dlg.grid_CCtr->Enabled);
    EXPECT_EQ(dlg.grid_CCtr->Color, clWindow);
    EXPECT_EQ(dlg.grid_CCtr->Font->Color, clBlack);

    dlg.grid_CCtr->Col = 0;
    dlg.grid_CCtr->Row = 1;
    // Both values differ from the host's -2.0 and -7.0, so finding them in the file proves that
    // the typed text was stored and not the editor's.
    dlg.grid_CCtr->SetEditText(0, 1, "-1.5");
    dlg.grid_CCtr->SetEditText(1, 1, "-4.5");
    dlg.ed_CategoryName->Text = "Floors";
    dlg.ed_ConstructionName->Text = "Own slab";
    dlg.btn_UserDB_Save->Click();
    ASSERT_EQ(p_DBMassiv, nullptr) << "Save closes the dialog";
    const auto categories = SavedCategories(path);
    ASSERT_EQ(categories.size(), 1u);
    EXPECT_EQ(categories[0][0].Extra.C, "-1.5");
    EXPECT_EQ(categories[0][0].Extra.Ctr, "-4.5");
}

TEST_F(DBMassiveDialog, SaveRefusesAConstructionWithoutMass)
{
    RaumHost host;
    // Takes the core's thickness to 0. The plaster still weighs 0.010 x 1000 = 10, yet Rw must
    // read 0.0: the plaster alone earns no value.
    host.SetGridCell("grid_SE", 1, 2, "0");
    const std::string path = dir + "/user.DBS";
    WriteUserCatalogueHeader(CatalogueKind::Massive, path);
    p_DBMassiv->Path = path;
    Tform_DBMassive dlg(&host, 1);
    EXPECT_EQ(std::string(dlg.grid_Rw->Cells[0][1]), "0.0");
    TMessageBoxScript boxes;
    dlg.btn_UserDB_Edit->Click();
    dlg.ed_CategoryName->Text = "Floors";
    dlg.ed_ConstructionName->Text = "Nothing";
    dlg.btn_UserDB_Save->Click();
    // Exactly one box: entering edit mode was silent because the file exists, and both names are
    // filled in, so the refusal over Rw is the only message. The catalogue still exists
    // afterwards, so the dialog has stayed open.
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text, "Rw = 0 " + GetLngText("not_allowed"));
    EXPECT_NE(p_DBMassiv, nullptr);
}

TEST_F(DBMassiveDialog, CCtrCellsAreClampedWhileTyped)
{
    RaumHost host;
    Tform_DBMassive dlg(&host, 1);
    dlg.btn_MakerDB_Load->Click();
    dlg.grid_CCtr->Col = 0;
    dlg.grid_CCtr->Row = 1;
    // 1000 is cut to 999.9, stored with a leading blank. Text that is no number, such as "1.2."
    // with its second point, empties the cell.
    dlg.grid_CCtr->SetEditText(0, 1, "1000");
    EXPECT_EQ(std::string(dlg.grid_CCtr->Cells[0][1]), " 999.9");
    dlg.grid_CCtr->SetEditText(1, 1, "1.2.");
    EXPECT_EQ(std::string(dlg.grid_CCtr->Cells[1][1]), "");
    // The handler changes the key through its reference: a comma becomes a point, and 0 means that
    // the key is swallowed.
    TKeyChar k = u',';
    dlg.grid_CCtr->OnKeyPress(dlg.grid_CCtr, k);
    EXPECT_EQ(k, u'.');
    k = u'x';
    dlg.grid_CCtr->OnKeyPress(dlg.grid_CCtr, k);
    EXPECT_EQ(k, 0);
}

TEST_F(DBMassiveDialog, DoubleWallRowGetsNameAndMassAndAFailedRowIsNotReportedAsDone)
{
    TCatalogueHostForm host(CatalogueHostKind::HTW);
    // Two columns receive the name and the mass, and the 3 given to the dialog is the row that is
    // filled.
    host.Grid("grid_Flanks_H2", 2, 6);
    {
        Tform_DBMassive dlg(&host, 3, "grid_Flanks_H2");
        EXPECT_TRUE(dlg.btn_Accept->Enabled) << "enabled from the start";
        EXPECT_FALSE(dlg.btn_UserDB_Edit->Visible);
        // Yes is answered although nothing was picked. The question is then followed by a second
        // box about invalid data, and the editor must be neither marked modified nor written to.
        TMessageBoxScript boxes{IDYES};
        dlg.Close();
        ASSERT_EQ(boxes.Count(), 2);
        EXPECT_EQ(boxes.Last().Text, GetLngText("DB_invalid_data"));
        EXPECT_EQ(host.Modified, 0);
        EXPECT_EQ(host.GridCell("grid_Flanks_H2", 0, 3), "");
    }
    // The inner block has closed its dialog and with it the first catalogue, so the second dialog
    // needs a new one.
    p_DBMassiv = new DB_Massiv;
    Tform_DBMassive dlg(&host, 3, "grid_Flanks_H2");
    dlg.btn_MakerDB_Load->Click();
    dlg.btn_Accept->Click();
    EXPECT_EQ(host.Modified, 1);
    EXPECT_FALSE(host.GridCell("grid_Flanks_H2", 0, 3).empty());
    // The wall gives 0.175 x 1700 = 297.5 and the plaster 2 x 0.010 x 1000 = 20, together 317.5.
    EXPECT_EQ(host.GridCell("grid_Flanks_H2", 1, 3), "317.5") << "KS 17.5 (1700) with 2 x 10 mm plaster (1000)";
}

} // namespace

namespace {

// An external-wall editor with the wall's and a room-side flank's controls.
struct AWHost : TCatalogueHostForm {
    // The code selects the target within one editor: 10 the wall itself with its outer lining
    // grid, 15 the room side of the flank.
    explicit AWHost(int code) : TCatalogueHostForm(CatalogueHostKind::AW, code)
    {
        for (const char *g : {"grid_AW", "grid_Room_f1"})
            Grid(g, 8);
        Grid("grid_AW_VS", 8, 2);
        Grid("grid_AW_VS_Room", 5, 2);
        Grid("grid_VS_Room_f1", 5, 2);
        for (const char *e :
             {"editName_AW", "editName_f1_inside", "edit_C_AW", "edit_CTR_AW", "edit_C_F1R2", "edit_CTR_F1R2"})
            Edit(e);
        for (const char *b : {"chk_Rw_AW", "chk_VS_AW", "chk_VS_AW_Room", "chk_Rw_Room_f1", "chk_VS_Room_f1"})
            Box(b);
    }
};

TEST_F(DBMassiveDialog, ExternalWallHandBackByCodeAndLiningKind)
{
    struct Case {
        int code;
        const char *category; // the maker's category to pick
        int kind;             // lining kind of the entry picked
        const char *box;
        bool checked;
    };
    // A lining of kind 2 is taken over for the wall (code 10) and one of kind 1 for the room side
    // (code 15). The crossed pairs must leave the box unchecked.
    const Case cases[] = {
        {10, "Außenwände", 2, "chk_VS_AW", true},
        {10, "Mauerwerkswände", 1, "chk_VS_AW", false},
        {15, "Außenwände", 2, "chk_VS_Room_f1", false},
        {15, "Mauerwerkswände", 1, "chk_VS_Room_f1", true},
    };
    for (const auto &c : cases) {
        if (!p_DBMassiv)
            p_DBMassiv = new DB_Massiv;
        AWHost host(c.code);
        // The box starts at the opposite of the expected state, so the check passes only if Accept
        // really sets it. The recorded clicks are cleared afterwards, so that this preparation
        // cannot count as the handler's run.
        host.SetControlChecked(c.box, !c.checked);
        host.Clicks.clear();
        Tform_DBMassive dlg(&host, c.code);
        dlg.btn_MakerDB_Load->Click();
        // Looks for the first entry of the wanted kind in the named category. Both indices stay -1
        // if there is none, and the assertion below stops the test before they are used.
        int cat = -1, entry = -1;
        for (size_t i = 0; i < p_DBMassiv->Categories.size(); ++i)
            if (p_DBMassiv->Categories[i][0].Category == c.category)
                for (size_t j = 0; j < p_DBMassiv->Categories[i].size() && entry < 0; ++j)
                    if (p_DBMassiv->Categories[i][j].VS1.Kind == c.kind)
                        cat = int(i), entry = int(j);
        ASSERT_GE(entry, 0) << c.category;
        dlg.cb_Category->ItemIndex = cat;
        dlg.cb_Category->OnChange(dlg.cb_Category);
        dlg.cb_Construction->ItemIndex = entry;
        dlg.cb_Construction->OnChange(dlg.cb_Construction);
        // A copy, because the entry is gone with the catalogue once Accept has run.
        const DB_MASSIVE_ELEMENT_T picked = p_DBMassiv->Categories[cat][entry];
        dlg.btn_Accept->Click();
        EXPECT_EQ(host.ControlChecked(c.box), c.checked) << c.code << " " << c.category;
        const std::string grid = c.code == 10 ? "grid_AW_VS" : "grid_VS_Room_f1";
        if (c.checked) {
            EXPECT_EQ(host.GridCell(grid, 0, 1), picked.VS1.Name);
            // Column 5 exists in the eight-column wall grid only. The flank's grid has columns 0
            // to 4, so reading column 5 there must give an empty text.
            EXPECT_EQ(host.GridCell(grid, 5, 1), c.code == 10 ? picked.VS1.F : "");
        }
        EXPECT_EQ(host.Clicks[c.box], 1) << "the editor's click handler ran";
        EXPECT_EQ(host.GridCell(c.code == 10 ? "grid_AW" : "grid_Room_f1", 0, 2), picked.Layer2.Name);
    }
}

// Nothing cut or overlapping, grids without scrolling, at the start, in pick mode and in
// edit mode, in the three languages, without a font that a language shrinks.
TEST_F(DBMassiveDialog, LayoutFitsInEveryState)
{
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    const int saved = LanguageIndex;
    // Lives outside the loop so that the fonts seen in one language can be compared with those of
    // the next. The state numbers are 0 for the start, 1 for pick mode and 2 for edit mode.
    EditorLayoutCheck::TFontsByState fonts;
    for (int language : {1, 2, 3}) {
        LanguageIndex = language;
        RaumHost host;
        auto grids = [language](Tform_DBMassive &dlg) {
            EditorLayoutCheck::ExpectGridShowsAll(dlg.grid_DBMassive, 4, language);
            EditorLayoutCheck::ExpectGridShowsAll(dlg.grid_DBMassive_VSS, 1, language);
            EditorLayoutCheck::ExpectGridShowsAll(dlg.grid_Rw, 1, language);
            EditorLayoutCheck::ExpectGridShowsAll(dlg.grid_CCtr, 2, language);
            // The density class is headed in the language: no German abbreviation in French.
            const std::string head = dlg.grid_DBMassive->Cells[3][0];
            // Works both ways: the abbreviation must be absent for language 3 and present for
            // languages 1 and 2.
            EXPECT_EQ(head.find("RDK") == std::string::npos, language == 3) << head;
        };
        {
            if (!p_DBMassiv)
                p_DBMassiv = new DB_Massiv; // each closed dialog frees its catalogue
            Tform_DBMassive dlg(&host, 1);
            EditorLayoutCheck::ExpectDialogFits(dlg, language);
            fonts.Check(dlg, 0, language);
            EXPECT_EQ(static_cast<TForm &>(dlg).Position.Get(), poScreenCenter) << "opens centred on the screen";
            dlg.btn_MakerDB_Load->Click();
            ASSERT_TRUE(dlg.btn_Accept->Visible);
            EditorLayoutCheck::ExpectDialogFits(dlg, language);
            fonts.Check(dlg, 1, language);
            grids(dlg);
        }
        if (!p_DBMassiv)
            p_DBMassiv = new DB_Massiv; // each closed dialog frees its catalogue
        // Edit mode is entered from a new dialog in its start state, after the block above has
        // ended the one that was in pick mode.
        Tform_DBMassive dlg(&host, 1);
        TMessageBoxScript boxes;
        TDialogScript files;
        // The language number makes the name differ in each pass, so edit mode does not meet the
        // file made for the language before.
        files.ChooseFile(dir + "/layout" + std::to_string(language));
        dlg.btn_UserDB_Edit->Click();
        ASSERT_TRUE(dlg.InEditMode());
        EditorLayoutCheck::ExpectDialogFits(dlg, language);
        fonts.Check(dlg, 2, language);
        grids(dlg);
        dlg.Closing = true;
    }
    LanguageIndex = saved;
}

TEST_F(DBMassiveDialog, HelpOpensTheCataloguesTopic)
{
    RaumHost host;
    Tform_DBMassive dlg(&host, 1);
    THelpViewerScript shell;
    dlg.btn_Help->Click();
    EXPECT_EQ(shell.Opened(), "Help/Topics/I_FormDBm.pdf");
}

} // namespace
