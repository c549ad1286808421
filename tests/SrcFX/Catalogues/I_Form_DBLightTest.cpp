/*
 * Drives the real dialog for lightweight constructions on a form that carries the controls of one
 * caller code. When picking, data flows from the editor into the dialog, is replaced by a
 * catalogue entry and returns with Accept; when editing, the editor's own construction is saved to
 * a user catalogue file. The catalogue is the global p_DBLeicht, which the dialog frees when it
 * closes. A test that opens another dialog must therefore create it again, and must copy what it
 * still needs from an entry.
 */
#include "SrcFX/Catalogues/I_Form_DBLight.h"

#include "HelpViewerScript.h"
#include "CatalogueDialogTest.h"
#include "CatalogueHostForm.h"
#include "../Shared/EditorLayoutCheck.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/Settings.h"
#include "catalogues/DB_Leicht.h"
#include "platform/Dialogs.h"
#include "platform/MessageBox.h"
#include "platform/TImage.h"
#include "platform/base/Paths.h"

#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>

using namespace catalogues;

namespace {

// The slash is added because the names of pictures are appended to the folder directly.
std::string GetLightCatalogueFolderOf(const std::string &file)
{
    return std::filesystem::path(file).parent_path().string() + "/";
}

// An editor filled with a construction of its own, so that a test can tell the editor's values
// from those of a catalogue entry. For a code without a target the form stays without controls,
// which is a valid host as well.
struct LightHost : TCatalogueHostForm {
    LightHost(CatalogueHostKind kind, int code, const std::string &suffix) : TCatalogueHostForm(kind, code)
    {
        const TLightTarget *t = LightTarget(code);
        if (!t)
            return;
        Grid(t->Grid, 3, 2);
        Edit(t->Name);
        Edit(t->PictureEdit);
        Edit(t->DescriptionEdit);
        Memo(t->Memo);
        Create<TImage>(t->Image, this, 0, 0, 94, 80);
        SetGridCell(t->Grid, 0, 1, "47.0");
        SetControlText(t->PictureEdit, "/somewhere/own.JPG");
        SetMemoLines(t->Memo, {"own wall " + suffix});
    }
};

using DBLightDialog = CatalogueDialogTest<DB_Leicht, p_DBLeicht>;

TEST_F(DBLightDialog, StartShowsTheEditorsConstruction)
{
    LightHost host(CatalogueHostKind::Raum, 4, "F3");
    Tform_DBLight dlg(&host, 4);
    EXPECT_EQ(std::string(dlg.Caption), GetLngText("DB_Lightweight") + ": " + GetLngText("Flanks"));
    EXPECT_EQ(std::string(dlg.lb_DBLeicht->Caption), "Dn,f,w [dB]");
    EXPECT_EQ(std::string(dlg.grid_DBLeicht->Cells[0][1]), "47.0");
    EXPECT_EQ(dlg.PicturePath, "/somewhere/own.JPG");
    EXPECT_EQ(dlg.memo_DBLeicht->Lines->Lines(), std::vector<std::string>{"own wall F3"});
    // The lists are filled by loading a catalogue; at the start there is none to choose from.
    EXPECT_EQ(dlg.cb_Category->Items->Count, 0);
}

// The dialog shows the picture of the editor's image control; an editor without that
// control is a fault that names it, not a dialog without a picture.
TEST_F(DBLightDialog, TheEditorsImageIsShownAndItsAbsenceIsAFault)
{
    LightHost host(CatalogueHostKind::Raum, 4, "F3");
    const std::string image = LightTarget(4)->Image;
    auto *own = dynamic_cast<TImage *>(host.FindComponent(image));
    ASSERT_NE(own, nullptr);
    QImage red(8, 6, QImage::Format_RGB32);
    red.fill(Qt::red);
    own->Picture->SetImage(red);
    {
        // The dialog lives in a block of its own, so it is closed before the control it looks up
        // is renamed.
        Tform_DBLight dlg(&host, 4);
        EXPECT_EQ(dlg.image_DBLeicht->Picture->Image(), red);
    }
    // Renaming is enough to make the control missing for the dialog, which searches by name.
    own->Name = "gone_" + image;
    if (!p_DBLeicht)
        p_DBLeicht = new DB_Leicht; // each closed dialog frees its catalogue
    // The constructor runs in a child process, so the abort does not end the other tests. The
    // expected text holds the control's name and that of the form, set by TCatalogueHostForm.
    EXPECT_DEATH(Tform_DBLight(&host, 4), "control \"" + image + "\" of HostForm was never created");
}

// The value grid stays at its first value cell and shows no selection once left.
TEST_F(DBLightDialog, ValueGridStaysAtItsFirstCellAndLeavesNoSelection)
{
    LightHost host(CatalogueHostKind::Raum, 4, "F3");
    Tform_DBLight dlg(&host, 4);
    dlg.btn_MakerDB_Load->Click();
    TStringGrid *g = dlg.grid_DBLeicht;
    // The grid must undo the scrolling by itself: column 2 is asked for and column 0 remains.
    g->LeftCol = 2;
    EXPECT_EQ(int(g->LeftCol), 0);
    EXPECT_EQ(int(g->Row), 1);
    g->Selection = TGridRect{1, 1, 2, 1};
    // Confirms that there is a selection to remove; otherwise the check after OnExit would prove
    // nothing.
    ASSERT_TRUE(g->HasSelection());
    g->OnExit(g);
    EXPECT_FALSE(g->HasSelection());
    dlg.Closing = true;
}

TEST_F(DBLightDialog, FlankPickListsFlankEntriesAndHandsThemBack)
{
    LightHost host(CatalogueHostKind::Raum, 4, "F3");
    Tform_DBLight dlg(&host, 4);
    dlg.btn_MakerDB_Load->Click();
    ASSERT_TRUE(dlg.panel_Catalogue->Visible);
    // Every listed category holds a flank entry; the first construction is shown at once.
    for (int c = 0; c < dlg.cb_Category->Items->Count; ++c) {
        // The list may hold fewer categories than the catalogue, so a position in the list is not
        // an index into Categories and the name is looked up.
        const int k = FindLightCategory(p_DBLeicht->Categories, dlg.cb_Category->Items->Get(c));
        ASSERT_GE(k, 0);
        EXPECT_GE(FindLightConstruction(p_DBLeicht->Categories, k, 0, 3), 0);
    }
    const int k = FindLightCategory(p_DBLeicht->Categories, dlg.cb_Category->Items->Get(0));
    // Must be a copy: Accept closes the dialog and frees the catalogue, and a reference would then
    // point to freed memory in the comparisons below.
    const DBL_CONSTRUCTION_T e = p_DBLeicht->Categories[k][FindLightConstruction(p_DBLeicht->Categories, k, 0, 3)];
    EXPECT_EQ(std::string(dlg.grid_DBLeicht->Cells[0][1]), e.DnFw);
    EXPECT_TRUE(dlg.image_DBLeicht->Visible) << "the sketch of the entry is shown";
    dlg.btn_Accept->Click();
    EXPECT_EQ(host.GridCell("grid_F3R1_leicht", 0, 1), e.DnFw);
    EXPECT_EQ(host.GridCell("grid_F3R1_leicht", 1, 1), e.FlankC);
    EXPECT_EQ(host.ControlText("editName_F3R1"), e.Name);
    // The entry holds only the name of the picture file. The editor receives it with the folder of
    // the catalogue in front, both in the edit and for the image.
    EXPECT_EQ(host.ControlText("ed_Img_F3R1"), GetLightCatalogueFolderOf(CatalogueFileDBL) + e.Picture);
    EXPECT_EQ(host.MemoLines("memo_F3R1"), e.Description);
    EXPECT_EQ(host.Images["img_F3R1"], GetLightCatalogueFolderOf(CatalogueFileDBL) + e.Picture);
    EXPECT_EQ(host.Modified, 1);
    EXPECT_EQ(host.TakenShown, 1);
    EXPECT_EQ(p_DBLeicht, nullptr);
}

TEST_F(DBLightDialog, PictureListOffersTheJpgFilesOfTheCatalogueFolder)
{
    LightHost host(CatalogueHostKind::Raum, 1, "SE");
    Tform_DBLight dlg(&host, 1);
    dlg.btn_MakerDB_Load->Click();
    int jpg = 0;
    for (const auto &e : std::filesystem::directory_iterator(std::filesystem::path(CatalogueFileDBL).parent_path())) {
        std::string ext = e.path().extension().string();
        jpg += ext == ".JPG" || ext == ".jpg";
    }
    // One more than the files counted, for the item "<no_image>" at the top of the list.
    // Subfolders are not searched by the count.
    EXPECT_EQ(dlg.cb_SelectImage->Items->Count, jpg + 1);
    EXPECT_EQ(dlg.cb_SelectImage->Items->Get(0), "<no_image>");
}

TEST_F(DBLightDialog, EditModeSavesTheEditorsConstructionWithPictureAndDescription)
{
    LightHost host(CatalogueHostKind::AW, 12, "F2");
    Tform_DBLight dlg(&host, 12);
    TMessageBoxScript boxes;
    TDialogScript files;
    // The answer must be ready before the click, since the button asks for the file at once. The
    // file need not exist yet.
    files.ChooseFile(dir + "/own.DBL");
    dlg.btn_UserDB_Edit->Click();
    ASSERT_TRUE(dlg.InEditMode());
    EXPECT_TRUE(dlg.cb_SelectImage->Visible);
    EXPECT_FALSE(dlg.memo_DBLeicht->ReadOnly);
    dlg.memo_DBLeicht->Lines->Add("second line");
    dlg.ed_CategoryName->Text = "Facades";
    dlg.ed_ConstructionName->Text = "Own facade";
    dlg.btn_UserDB_Save->Click();
    ASSERT_EQ(p_DBLeicht, nullptr);
    // The global catalogue is gone after saving, so the file is read back into a separate object.
    // This tests what was written and not what was in memory.
    DB_Leicht check;
    check.Path = dir + "/own.DBL";
    STRVECTOR_T msgs;
    ASSERT_TRUE(check.Load(msgs));
    const auto &e = check.Categories.at(0).at(0);
    // The same grid cell (0,1) with "47.0" means Dn,f,w for a flank of the room editor but Rw
    // here, so the other field must keep "0.0".
    EXPECT_EQ(e.Rw, "47.0") << "external-wall flanks store Rw";
    EXPECT_EQ(e.DnFw, "0.0");
    // The editor held "/somewhere/own.JPG"; only the file name goes into the catalogue.
    EXPECT_EQ(e.Picture, "own.JPG");
    EXPECT_EQ(e.Description, (std::vector<std::string>{"own wall F2", "second line"}));
}

// No user catalogue chosen yet is said plainly, never by the settings' placeholder; a
// chosen file that is gone is named.
TEST_F(DBLightDialog, AMissingUserCatalogueIsNamedOrSaidToBeUnchosen)
{
    LightHost host(CatalogueHostKind::Raum, 4, "F3");
    const struct {
        std::string stored;
        std::string said;
    } cases[] = {
        {NoUserCatalogue, GetLngText("No_User_DB_set")},
        {dir + "/gone.DBL", GetLngText("No_User_DB_file") + "\n\n" + dir + "/gone.DBL"},
    };
    for (const auto &c : cases) {
        if (!p_DBLeicht)
            p_DBLeicht = new DB_Leicht;
        // Set before the dialog is constructed, so that it starts with this stored path.
        p_DBLeicht->Path = c.stored;
        Tform_DBLight dlg(&host, 4);
        TMessageBoxScript boxes;
        TDialogScript files;
        // Loading asks for a file that exists (the dialog opens); editing may make one.
        std::vector<bool> mustExist;
        // Two answers are queued, the first for Load and the second for Edit. Both return false,
        // so neither button gets a file and each ends in a message.
        for (int i = 0; i < 2; ++i)
            files.Answer([&](TCommonDialog &d) {
                mustExist.push_back(dynamic_cast<TOpenDialog &>(d).Options & ofFileMustExist);
                return false;
            });
        dlg.btn_UserDB_Load->Click();
        dlg.btn_UserDB_Edit->Click();
        EXPECT_EQ(mustExist, (std::vector<bool>{true, false}));
        ASSERT_EQ(boxes.Count(), 2) << c.stored;
        // Both buttons say the same, but the text from Load begins with two line breaks.
        EXPECT_EQ(boxes.Shown()[0].Text, "\n\n" + c.said);
        EXPECT_EQ(boxes.Shown()[1].Text, c.said);
        for (const auto &box : boxes.Shown())
            EXPECT_EQ(box.Text.find("<no_user_db>"), std::string::npos) << box.Text;
    }
}

TEST_F(DBLightDialog, RoomSideFlanksOfTheExternalWallHaveNoTargets)
{
    // Code 15 belongs to a flank without controls for a lightweight construction. Accept must
    // still close the dialog and free the catalogue, but hands no image to the editor.
    LightHost host(CatalogueHostKind::AW, 15, "f1");
    Tform_DBLight dlg(&host, 15);
    dlg.btn_MakerDB_Load->Click();
    dlg.btn_Accept->Click();
    EXPECT_TRUE(host.Images.empty());
    EXPECT_EQ(p_DBLeicht, nullptr);
}

// Nothing cut or overlapping at the start, in pick mode and in edit mode, in the three
// languages, without a font that a language shrinks.
TEST_F(DBLightDialog, LayoutFitsInEveryState)
{
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    const int saved = LanguageIndex;
    // Declared outside the loop, so the fonts of one state can be compared between the languages.
    // The states are 0 for the start, 1 for picking and 2 for editing.
    EditorLayoutCheck::TFontsByState fonts;
    for (int language : {1, 2, 3}) {
        // Switched before the host and the dialog are built, so both are created in the language
        // under test.
        LanguageIndex = language;
        LightHost host(CatalogueHostKind::AW, 12, "F2");
        {
            if (!p_DBLeicht)
                p_DBLeicht = new DB_Leicht; // each closed dialog frees its catalogue
            Tform_DBLight dlg(&host, 12);
            EditorLayoutCheck::ExpectDialogFits(dlg, language);
            fonts.Check(dlg, 0, language);
            EXPECT_EQ(static_cast<TForm &>(dlg).Position.Get(), poScreenCenter) << "opens centred on the screen";
            dlg.btn_MakerDB_Load->Click();
            ASSERT_TRUE(dlg.btn_Accept->Visible);
            EditorLayoutCheck::ExpectDialogFits(dlg, language);
            fonts.Check(dlg, 1, language);
            EditorLayoutCheck::ExpectGridShowsAll(dlg.grid_DBLeicht, 3, language);
        }
        if (!p_DBLeicht)
            p_DBLeicht = new DB_Leicht; // each closed dialog frees its catalogue
        Tform_DBLight dlg(&host, 12);
        TMessageBoxScript boxes;
        TDialogScript files;
        // Each language gets a file name of its own, so no pass depends on a file from the one
        // before.
        files.ChooseFile(dir + "/layout" + std::to_string(language) + ".DBL");
        dlg.btn_UserDB_Edit->Click();
        ASSERT_TRUE(dlg.InEditMode());
        EditorLayoutCheck::ExpectDialogFits(dlg, language);
        fonts.Check(dlg, 2, language);
        dlg.Closing = true;
    }
    // LanguageIndex is global and would otherwise stay at the last language for the tests that
    // follow.
    LanguageIndex = saved;
}

TEST_F(DBLightDialog, HelpOpensTheCataloguesTopicInTheLanguage)
{
    const int saved = LanguageIndex;
    // Language 1 uses the plain file name, language 3 the one with "_fr".
    for (const auto &[language, opens] :
         {std::pair{1, "Help/Topics/I_FormDBl.pdf"}, {3, "Help/Topics/I_FormDBl_fr.pdf"}}) {
        LanguageIndex = language;
        LightHost host(CatalogueHostKind::Raum, 4, "F3");
        if (!p_DBLeicht)
            p_DBLeicht = new DB_Leicht; // each closed dialog frees its catalogue
        Tform_DBLight dlg(&host, 4);
        // Must exist before the click; it records what would be opened, so the test can compare
        // the path.
        THelpViewerScript shell;
        dlg.btn_Help->Click();
        EXPECT_EQ(shell.Opened(), opens);
    }
    LanguageIndex = saved;
}

} // namespace
