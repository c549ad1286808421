// The room-situation editor's catalogue buttons: which dialog opens for which
// construction, the room highlight, the catalogue objects, and the hand-back.
#include "RaumFormSupport.h"
#include "SrcFX/Catalogues/I_Form_DBLight.h"
#include "SrcFX/Catalogues/I_Form_DBMassive.h"
#include "SrcFX/Catalogues/I_Form_DBVS.h"
#include "catalogues/DB_VS.h"
#include "TestFolders.h"
#include "catalogues/CatalogueCommon.h"
#include "catalogues/DB_Leicht.h"
#include "catalogues/DB_Massiv.h"
#include "platform/MessageBox.h"
#include "platform/base/Paths.h"
#include "platform/base/TextUtil.h"

#include <QCoreApplication>

using namespace catalogues;

namespace {

// Presses the catalogue buttons and the lining command and checks what the dialogs are given and
// what they hand back. TForm::ModalHook plays the user: it runs while the modal dialog stands, so
// it can look at the form's context and the catalogue pointers, then cancel or accept. An accepted
// entry goes into the controls of the calling TConstructionBlock and stays pending; GetData
// carries it from there into an element. SetUp works with a settings folder and program folder of
// its own, and TearDown puts the former ones back.
class RaumCatalogueTest : public RaumFormTest {
protected:
    void SetUp() override
    {
        RaumFormTest::SetUp();
        // Has to be saved before the test folder is made, because that step changes the settings
        // path.
        SavedSettings = SettingsFilePath();
        Dir = MakeTestSettingsFolder("raumdb");
        SavedProgram = ProgramFolder();
        SetProgramFolder(SONITUS_BIN_DIR);
        SetCatalogueFiles(1);
        TData_Raum d("cat");
        Make().LoadFromData(d);
    }
    void TearDown() override
    {
        // Cleared first, as the hook belongs to all forms and may hold references to locals of a
        // test that an ASSERT ended early.
        TForm::ModalHook = nullptr;
        SetProgramFolder(SavedProgram);
        SetSettingsFilePath(SavedSettings);
        RemoveTestFolder(Dir);
        RaumFormTest::TearDown();
    }
    std::string Dir, SavedSettings, SavedProgram;
};

TEST_F(RaumCatalogueTest, EachButtonOpensTheCatalogueOfItsConstructionType)
{
    // Index 0 is the separating element, 1 to 4 are F1 to F4 in room 1, and 5 to 8 are f1 to f4 in
    // room 2. The caller code is the index plus one, so f4 reports 9.
    for (int i = 0; i < RaumConstructionCount; ++i)
        for (int type : {0, 1, -1}) {
            TConstructionBlock &k = Form->Construction[static_cast<std::size_t>(i)];
            // 0 is a massive and 1 a lightweight construction. With -1 nothing is chosen: no
            // dialog opens, the hook does not run and opened stays empty.
            k.comboType->ItemIndex = type;
            // Starts with room 2 highlighted. A room 1 flank must switch both flags, a room 2
            // flank must end in this same state, and the separating element must leave it alone.
            // This holds even when no dialog opens.
            Form->Room1Highlighted = false;
            Form->Room2Highlighted = true;
            std::string opened;
            int caller = -1;
            bool catalogueThere = false;
            TForm::ModalHook = [&](TForm &dialog) {
                opened = dynamic_cast<Tform_DBMassive *>(&dialog) ? "massive"
                         : dynamic_cast<Tform_DBLight *>(&dialog) ? "lightweight"
                                                                  : "other";
                caller = Form->CatalogueCaller();
                // The two pointers have different types, so both are cast to void * to fit one
                // conditional expression.
                catalogueThere =
                    (type == 0 ? static_cast<void *>(p_DBMassiv) : static_cast<void *>(p_DBLeicht)) != nullptr;
                dialog.ModalResult = mrCancel;
            };
            k.btnDB->Click();
            const std::string expected = type == 0 ? "massive" : type == 1 ? "lightweight" : "";
            EXPECT_EQ(opened, expected) << i << " " << type;
            if (!expected.empty()) {
                EXPECT_EQ(caller, i + 1);
                EXPECT_TRUE(catalogueThere);
            }
            // The catalogue object exists just for the time of the dialog: present inside the
            // hook, gone once Click returns.
            EXPECT_EQ(p_DBMassiv, nullptr);
            EXPECT_EQ(p_DBLeicht, nullptr);
            EXPECT_EQ(Form->Room1Highlighted, i >= 1 && i <= 4) << i;
            EXPECT_EQ(Form->Room2Highlighted, i == 0 || i >= 5) << i << ": the separating element leaves it";
            EXPECT_FALSE(Form->HasChanges()) << "a dialog left without accepting changes nothing";
        }
}

TEST_F(RaumCatalogueTest, AcceptedLightweightConstructionFillsTheFlankAndIsPending)
{
    TConstructionBlock &k = Form->Construction[8]; // code 9: f4 in room 2
    Form->Flank[3].chkIdentical->Checked = false;  // room 2 of its own
    k.comboType->ItemIndex = 1;
    // The maker's catalogue has to be loaded before Accept, so that there is an entry to hand
    // over. The hook sets no ModalResult itself; the Accept button ends the dialog.
    TForm::ModalHook = [](TForm &dialog) {
        auto &light = dynamic_cast<Tform_DBLight &>(dialog);
        light.btn_MakerDB_Load->Click();
        light.btn_Accept->Click();
    };
    k.btnDB->Click();
    EXPECT_EQ(Form->CatalogueCaller(), 9);
    EXPECT_NE(std::string(k.gridLeicht->Cells[0][1]), "0.0");
    EXPECT_NE(std::string(k.edImg->Text), "<no_image>");
    EXPECT_FALSE(k.memo->Lines->Lines().empty());
    // Compares just the start: the hidden text must begin with the memo's first line, whatever
    // line breaks and lines follow.
    EXPECT_EQ(std::string(k.edMemo->Text).substr(0, k.memo->Lines->Lines()[0].size()), k.memo->Lines->Lines()[0]);
    EXPECT_TRUE(Form->HasChanges());
    EXPECT_EQ(p_DBLeicht, nullptr);
    // A fresh element filled from the form shows where the values landed: the key with the small f
    // belongs to room 2, so a value put into F4 of room 1 would not be found here.
    TData_Raum back("b");
    back.GetData(Form.get());
    EXPECT_EQ(RowText(back, "f4_DNFW"), std::string(k.gridLeicht->Cells[0][1]));
}

// A catalogue name longer than a typed one may be names the tab with as many characters as
// a typed name has at most, the whole name its hint; the pick resizes no editor, and a
// maximised one stays maximised.
TEST_F(RaumCatalogueTest, APickedNameKeepsTheTabsAndTheWindowAsTheyWere)
{
    for (bool maximised : {false, true}) {
        // Each pass builds a new form inside a main frame, since the window's state and its place
        // in the frame are what is tested.
        MakeInMainFrame();
        TData_Raum d("cat");
        Form->LoadFromData(d);
        Form->Show();
        if (maximised)
            Form->FrameWidget()->showMaximized(); // the title bar's button
        // Lets the showing and maximising take effect before the geometry is measured; otherwise a
        // late resize would look like one caused by the pick.
        QCoreApplication::processEvents();
        const QRect before = Form->FrameWidget()->geometry();
        std::string name;
        TForm::ModalHook = [&name](TForm &dialog) {
            auto &massive = dynamic_cast<Tform_DBMassive &>(dialog);
            massive.btn_MakerDB_Load->Click();
            // The first entry whose name is longer than a typed name may be.
            for (int c = 0; c < massive.cb_Category->Items->Count && name.empty(); ++c) {
                massive.cb_Category->ItemIndex = c;
                // The handler is called by hand after the index is set, so that the construction
                // list is that of the new category before it is searched.
                massive.cb_Category->OnChange(massive.cb_Category);
                for (int i = 0; i < massive.cb_Construction->Items->Count && name.empty(); ++i)
                    if (Utf8Length(massive.cb_Construction->Items->Get(i)) > Tform_Raum::kTabNameLength) {
                        massive.cb_Construction->ItemIndex = i;
                        massive.cb_Construction->OnChange(massive.cb_Construction);
                        name = massive.cb_Construction->Items->Get(i);
                    }
            }
            massive.btn_Accept->Click();
        };
        Form->Construction[1].btnDB->Click();
        QCoreApplication::processEvents();
        ASSERT_FALSE(name.empty()) << "the shipped catalogue has a long name";
        ASSERT_EQ(Form->Construction[1].editName->Text.Get(), name);
        const std::string prefix = GetLngText("F1") + ": ";
        // The name is cut to one character less than the limit and the ellipsis fills the last
        // place. Utf8Left counts characters, not bytes, so an umlaut is not cut in half.
        EXPECT_EQ(Form->Flank[0].ts->Caption.Get(), prefix + Utf8Left(name, Tform_Raum::kTabNameLength - 1) + "…");
        EXPECT_EQ(Form->Flank[0].ts->TabHint, "@@@" + prefix + name);
        EXPECT_EQ(Form->WindowState.Get(), maximised ? wsMaximized : wsNormal);
        EXPECT_EQ(Form->FrameWidget()->geometry(), before) << maximised;
        EXPECT_LE(int(Form->Left) + int(Form->Width), int(Frame->ClientWidth));
        // The accepted pick is still pending, and the form is replaced in the next pass or torn
        // down; this keeps the close question away.
        Form->SkipCloseQuery = true;
    }
}

TEST_F(RaumCatalogueTest, AcceptedMassiveConstructionFillsTheLayers)
{
    TConstructionBlock &k = Form->Construction[7]; // code 8: f3 in room 2
    Form->Flank[2].chkIdentical->Checked = false;  // room 2 of its own
    TForm::ModalHook = [](TForm &dialog) {
        auto &massive = dynamic_cast<Tform_DBMassive &>(dialog);
        massive.btn_MakerDB_Load->Click();
        massive.btn_Accept->Click();
    };
    // Column 1, row 2 of the layer grid is the thickness of layer 2, the same cell the f3_L2_D
    // check at the end reads back.
    const std::string before = k.grid->Cells[1][2];
    k.btnDB->Click();
    EXPECT_EQ(Form->CatalogueCaller(), 8);
    EXPECT_NE(std::string(k.grid->Cells[1][2]), before);
    EXPECT_TRUE(Form->HasChanges());
    EXPECT_EQ(p_DBMassiv, nullptr);
    TData_Raum back("b");
    back.GetData(Form.get());
    EXPECT_EQ(RowText(back, "f3_L2_D"), std::string(k.grid->Cells[1][2]));
}

} // namespace

namespace {

TEST_F(RaumCatalogueTest, LiningCommandOpensTheLiningDialogOnTheClickedGrid)
{
    // Columns 0, 2, 3 and 4 of row 1 must arrive as Name, S, M and Type, the last one turned from
    // the text "2" into a number.
    TStringGrid *grid = Form->Construction[6].gridVS; // f2 in room 2
    grid->Cells[0][1] = "Gipskarton";
    grid->Cells[2][1] = "0.05";
    grid->Cells[3][1] = "12.5";
    grid->Cells[4][1] = "2";
    Form->Construction[6].editName->Text = "Flanke f2";
    Form->Construction[6].editM->Text = "250";
    Form->Construction[6].editRw->Text = "52.1";
    // Tells the command which grid was clicked; from it the form finds the flank whose name, mass
    // and Rw join the context.
    Form->SetLiningGrid(grid);
    TLiningContext seen;
    bool catalogueThere = false;
    TForm::ModalHook = [&](TForm &dialog) {
        EXPECT_NE(dynamic_cast<Tform_DBVS *>(&dialog), nullptr);
        // Taken inside the hook, while the dialog is open, as that is when the dialog would ask
        // for it.
        seen = Form->LiningContext();
        catalogueThere = p_DBVS != nullptr;
        dialog.ModalResult = mrCancel;
    };
    Form->mi_Calc_VSClick(nullptr);
    EXPECT_TRUE(catalogueThere);
    EXPECT_EQ(p_DBVS, nullptr);
    // The grid's name marks room 2 by the ending VS2 and keeps the capital F, unlike the data
    // keys, which write f2.
    EXPECT_EQ(seen.Grid, "grid_F2_VS2");
    EXPECT_EQ(seen.Position, -1);
    EXPECT_EQ(seen.Caption, GetLngText("AdditionalLayer") + ": Flanke f2");
    EXPECT_EQ(seen.Name, "Gipskarton");
    EXPECT_EQ(seen.S, "0.05");
    EXPECT_EQ(seen.M, "12.5");
    EXPECT_EQ(seen.Type, 2);
    EXPECT_EQ(seen.M1, "250");
    EXPECT_EQ(seen.Rw0, "52.1");
}

// With the user's RDd,w ticked the command asks first; No keeps the first lining as it is.
TEST_F(RaumCatalogueTest, LiningCommandOnTheSeparatingElementAsksAboutRDd)
{
    auto *rdd = C<TCheckBox>("chk_RDd_SE");
    // No stops the command for the first lining but not for the second. Yes opens the dialog and
    // removes the tick.
    const struct {
        bool First;
        int Answer;
        bool Opens, StaysTicked;
    } cases[] = {{true, IDNO, false, true}, {false, IDNO, true, true}, {true, IDYES, true, false}};
    for (const auto &c : cases) {
        // Ticked again in each pass, as the question depends on it and a Yes clears it.
        rdd->Checked = true;
        Form->SetLiningGrid(c.First ? Form->Construction[0].gridVS : Form->grid_SE_VS2);
        int opened = 0;
        TForm::ModalHook = [&](TForm &dialog) {
            ++opened;
            dialog.ModalResult = mrCancel;
        };
        TMessageBoxScript boxes{c.Answer};
        Form->mi_Calc_VSClick(nullptr);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().Text, GetLngTextLines("MSGBOX_UncheckBox_VSS"));
        EXPECT_EQ(opened, c.Opens ? 1 : 0) << c.First << " " << c.Answer;
        EXPECT_EQ(bool(rdd->Checked), c.StaysTicked);
    }
    // The last case left the box unticked, so no question comes up here and the missing grid alone
    // has to stop the command.
    Form->SetLiningGrid(nullptr);
    int opened = 0;
    TForm::ModalHook = [&](TForm &) { ++opened; };
    Form->mi_Calc_VSClick(nullptr);
    EXPECT_EQ(opened, 0) << "no grid, no dialog";
}

} // namespace
