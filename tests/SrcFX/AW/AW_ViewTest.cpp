// The external-wall editor's 3-D view: colour panels with the dialog and the identical
// outer flanks, the camera's hidden edits and the zoom bar.
#include "AWFormSupport.h"
#include "SrcBA/UBTdataIO.h"
#include "SrcFX/AW/AW_View.h"
#include "views/GLViewFrame.h"
#include "views/SelectTexture.h"

#include <QTest>

namespace {

// Drives the editor's 3-D view through the controls a user would touch and reads the result from
// the view, the edits behind it and HasChanges. Each test fills a TData_AW with defaults, changes
// single rows where needed, recalculates it with UpdateNumData and hands it to Loaded, which puts
// it into a form. Modal dialogs are answered by TForm::ModalHook, a static hook that has to be in
// place before the click that opens the dialog. Where a test checks HasChanges before its first
// edit, it must be false, so loading alone does not count as a change.
class AWViewTest : public AWFormTest {
protected:
    void TearDown() override
    {
        // The hook outlives a test because it is static, and one of the hooks below refers to
        // local variables of its test. It is cleared before the base class takes the form down.
        TForm::ModalHook = nullptr;
        AWFormTest::TearDown();
    }
    Tform_AW &Loaded(TData_AW &d)
    {
        Make().LoadFromData(d);
        return *Form;
    }
};

TEST_F(AWViewTest, TheWallsColourReachesTheIdenticalOuterFlankAndItsLining)
{
    TData_AW d("w");
    TDataIO::SetDefaults(d.DataItems);
    // The four flank blocks lie FlankRows apart, so n = 1 reaches F2's flag from F1's row. The
    // other three are cleared explicitly, which makes F3 a reliable counter-example.
    for (int n = 0; n < 4; ++n)
        d.Values.Flag(AWRowOf(d, "F1_CHK_ID") + AWRow::FlankRows * n) = n == 1; // only F2 identical
    d.UpdateNumData();
    Loaded(d);
    ASSERT_FALSE(Form->HasChanges());
    // F3's outer side and its lining are remembered before any click, as they have to come through
    // both colour changes untouched.
    const int f3 = Form->panel_SetCol[5]->Color, f3Lining = Form->panel_SetCol[13]->Color;
    // First a colour for the wall's outer lining, then one with a texture for the wall.
    for (const auto &[panel, colour] : {std::pair{9, 0x00102030}, std::pair{0, 0x00FF8000}}) {
        // Plays the user inside the modal dialog: fills the working copy and accepts it. The cast
        // throws if the click opened some other form.
        TForm::ModalHook = [colour](TForm &form) {
            auto &dialog = dynamic_cast<Tform_SelectTexture &>(form);
            dialog.chk_ShowTexture->Checked = true;
            dialog.Work.DialogColor = colour;
            dialog.Work.TextureName = "plaster.jpg";
            dialog.btn_AcceptClick();
        };
        Form->panel_SetCol[static_cast<std::size_t>(panel)]->OnClick(
            Form->panel_SetCol[static_cast<std::size_t>(panel)]);
    }
    EXPECT_EQ(int(Form->panel_SetCol[3]->Color), 0x00FF8000) << "F2 outer";
    // The edit keeps the colour as a decimal number, here 16744448 for 0x00FF8000.
    EXPECT_EQ(C<TEdit>("ed_Col_F2R1")->Text.Get(), std::to_string(0x00FF8000));
    EXPECT_EQ(C<TEdit>("ed_Tex_F2")->Text.Get(), "plaster.jpg");
    EXPECT_EQ(int(Form->panel_SetCol[12]->Color), 0x00102030) << "F2's outer lining";
    EXPECT_EQ(Form->GLView->View.Colors[2].TextureName, "plaster.jpg");
    // The green byte of 0x00FF8000 is 0x80, or 128, and the factor is 1/255, which gives about
    // 0.502. The comparison is exact, so the factor is written as a double widened to long double;
    // a more precise 1/255 could miss it.
    EXPECT_EQ(Form->GLView->View.Colors[0].Green, 128 * static_cast<long double>(0.00392156862745098));
    EXPECT_EQ(int(Form->panel_SetCol[5]->Color), f3) << "F3 is not identical";
    EXPECT_EQ(int(Form->panel_SetCol[13]->Color), f3Lining);
    EXPECT_TRUE(Form->HasChanges());
}

// The colour dialog names the external wall's surface it edits, in French too.
TEST_F(AWViewTest, TheColourDialogNamesItsSurface)
{
    TData_AW d("w");
    TDataIO::SetDefaults(d.DataItems);
    d.UpdateNumData();
    Loaded(d);
    // The panel index picks the surface: 0 is the wall, 2 the room side of f1, 7 the outer side of
    // F4, while 9, 12 and 18 are linings.
    const struct {
        int Language, Panel;
        const char *Title;
    } cases[] = {{1, 0, "Außenwand"},
                 {1, 2, "Flanke f1 raumseitig"},
                 {1, 9, "Vorsatzschale der Außenwand außen"},
                 {1, 12, "Vorsatzschale der Flanke F2 außen"},
                 {3, 7, "Flanc F4 extérieur"},
                 {3, 18, "Doublage du flanc f4 côté local"}};
    for (const auto &c : cases) {
        LanguageIndex = c.Language;
        std::string title;
        // Reads the title while the dialog is open, then cancels, so the next case meets unchanged
        // colours.
        TForm::ModalHook = [&](TForm &form) {
            title = dynamic_cast<Tform_SelectTexture &>(form).lb_Surface->Caption;
            dynamic_cast<Tform_SelectTexture &>(form).btnCancelClick();
        };
        TPanel *panel = Form->panel_SetCol[static_cast<std::size_t>(c.Panel)];
        panel->OnClick(panel);
        EXPECT_EQ(title, c.Title) << c.Panel;
    }
    // LanguageIndex is global, so the value left by the French cases is put back for whatever runs
    // next.
    LanguageIndex = 1;
}

TEST_F(AWViewTest, TheStoredCameraComesBackAndTheZoomBarMovesIt)
{
    TData_AW d("w");
    TDataIO::SetDefaults(d.DataItems);
    SetRow(d, AWRowOf(d, "RotY"), "40.5");
    SetRow(d, AWRowOf(d, "TransZ"), "-1.5");
    d.UpdateNumData();
    Loaded(d);
    // A reference, so the checks after the zoom bar has moved read the new camera. 40.5 and -1.5
    // are exact in binary, which permits comparison without a tolerance.
    const TCamera &camera = Form->GLView->View.Camera;
    EXPECT_EQ(camera.RotY, 40.5L);
    EXPECT_EQ(camera.TransZ, -1.5L);
    EXPECT_FALSE(Form->HasChanges());
    // Position 10 has to arrive as TransZ 1.0 in the camera and as text with four decimals in the
    // edit, and it counts as an edit by the user.
    Form->sb_TransZ_RoomSit->Position = 10;
    EXPECT_EQ(camera.TransZ, 1.0L);
    EXPECT_EQ(Form->edit_TransZ->Text.Get(), "1.0000");
    EXPECT_TRUE(Form->HasChanges());
}

// A click on the view gives the zoom bar the keyboard focus: the page and arrow keys then zoom.
TEST_F(AWViewTest, AClickOnTheViewLetsTheKeysZoom)
{
    TData_AW d("w");
    TDataIO::SetDefaults(d.DataItems);
    d.UpdateNumData();
    Loaded(d).Show();
    QCoreApplication::processEvents();
    QWidget *bar = Form->sb_TransZ_RoomSit->Widget();
    // If the bar already had the focus, the click below would prove nothing.
    ASSERT_NE(Form->focusWidget(), bar);
    QTest::mouseClick(Form->GLView, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(Form->focusWidget(), bar);
    TScrollBar *zoom = Form->sb_TransZ_RoomSit;
    const int before = zoom->Position;
    // A copy, unlike the reference in the previous test: it keeps the value from before the first
    // key.
    const long double camera = Form->GLView->View.Camera.TransZ;
    // Each key is followed by its opposite. The bar must be back at its starting position, or the
    // second pair would be measured from the wrong place.
    for (auto [key, back] : {std::pair{Qt::Key_PageDown, Qt::Key_PageUp}, std::pair{Qt::Key_Right, Qt::Key_Left}}) {
        QTest::keyClick(bar, key);
        EXPECT_NE(int(zoom->Position), before) << key;
        EXPECT_NE(Form->GLView->View.Camera.TransZ, camera) << key;
        QTest::keyClick(bar, back);
        EXPECT_EQ(int(zoom->Position), before) << key;
    }
}

// The stored transparency and brightness come back on their bars; moving a bar refills the colours.
TEST_F(AWViewTest, TheBarsOfTransparencyAndBrightnessComeBackAndRefillTheColours)
{
    TData_AW d("w");
    TDataIO::SetDefaults(d.DataItems);
    SetRow(d, AWRowOf(d, "Transparency"), "6");
    SetRow(d, AWRowOf(d, "Brightness"), "30");
    d.UpdateNumData();
    Loaded(d);
    EXPECT_EQ(int(Form->sb_alpha->Position), 6);
    EXPECT_EQ(int(Form->sb_Delta->Position), 30);
    // The bars hold whole numbers with different scales: transparency counts tenths, so 6 becomes
    // 0.6, and brightness counts thousandths, so 30 becomes 0.03. Equality is exact, so where long
    // double is wider than double, a factor worked out in double would fail.
    EXPECT_EQ(Form->Transparency, 0.6L);
    EXPECT_EQ(Form->Brightness, 0.03L);
    EXPECT_FALSE(Form->HasChanges());
    Form->sb_alpha->Position = 10;
    EXPECT_EQ(Form->Transparency, 1.0L);
    // The edit takes the bar's position, not the factor, which is the form in which the rows above
    // are stored.
    EXPECT_EQ(Form->ControlNamed<TEdit>("edit_Transparency")->Text.Get(), "10");
    EXPECT_TRUE(Form->HasChanges());
    Form->sb_Delta->Position = 80;
    EXPECT_EQ(Form->Brightness, 0.08L);
    EXPECT_EQ(Form->ControlNamed<TEdit>("edit_Brightness")->Text.Get(), "80");
}

TEST_F(AWViewTest, TheViewStandsInTheFreeCornerOfPagesWithRoomAndGoesHomeOnTheGeneralPage)
{
    for (int language : {1, 3}) {
        LanguageIndex = language;
        TData_AW d("w");
        TDataIO::SetDefaults(d.DataItems);
        d.UpdateNumData();
        Loaded(d).Show();
        TPanel *view = Form->panel_MainGraf;
        // Parent and bounds are noted before the first ArrangeGraphicPanel call, which may move
        // the panel to another page.
        TControl *home = view->Parent;
        const QRect homeBox(view->Left, view->Top, view->Width, view->Height);
        const struct {
            TTabSheet *page, *sub;
            TPageControl *subPages;
        } pages[] = {
            {Form->ts_AW, Form->ts_AW_Construct, Form->pgctrl_AWall},
            {Form->ts_AW, Form->ts_AW_Elements, Form->pgctrl_AWall},
            {Form->Flank[1].ts, Form->Flank[1].tsResult, Form->Flank[1].pgctrl},
        };
        for (const auto &p : pages) {
            Form->pgctrl_AW->ActivePage = p.page;
            p.subPages->ActivePage = p.sub;
            // Called after both the outer and the inner page are active, since the panel's place
            // depends on the two together.
            Form->ArrangeGraphicPanel();
            ASSERT_EQ(view->Parent.Get(), p.sub) << p.sub->Name.Get() << " " << language;
            EXPECT_TRUE(view->Visible);
            const QRect box(view->Left, view->Top, view->Width, view->Height);
            EXPECT_GE(box.width(), 260);
            EXPECT_TRUE(QRect(0, 0, p.sub->Width, p.sub->Height).contains(box)) << p.sub->Name.Get();
            // Left and Top count from the parent, so after the move the view and its neighbours
            // share one coordinate system. Hidden neighbours are tested as well, because Visible
            // is not asked; rectangles that merely touch do not intersect.
            for (int i = 0; i < p.sub->ControlCount(); ++i)
                if (TControl *c = p.sub->Controls(i); c != view) {
                    EXPECT_FALSE(box.intersects(QRect(c->Left, c->Top, c->Width, c->Height)))
                        << c->Name.Get() << " on " << p.sub->Name.Get() << " " << language;
                }
        }
        // A flank page whose controls leave no room hides the view.
        Form->Flank[1].pgctrl->ActivePage = Form->Flank[1].tsConstruct;
        Form->ArrangeGraphicPanel();
        EXPECT_FALSE(view->Visible);
        // Comes straight after the hidden state, so the return to the general page must restore
        // visibility along with parent and bounds.
        Form->pgctrl_AW->ActivePage = Form->ts_AW_General;
        Form->ArrangeGraphicPanel();
        EXPECT_EQ(view->Parent.Get(), home);
        EXPECT_EQ(QRect(view->Left, view->Top, view->Width, view->Height), homeBox);
        EXPECT_TRUE(view->Visible);
    }
}

// A level range chosen for the wall or a flank shows in the view at once, not after OK.
TEST_F(AWViewTest, TheViewNamesTheChosenOutdoorLevelsBeforeOk)
{
    TData_AW d("w");
    TDataIO::SetDefaults(d.DataItems);
    d.UpdateNumData();
    Loaded(d);
    Form->combo_LPB->ItemIndex = 3; // range IV
    // The handler is called by hand, as a choice by the user would do, so the test does not depend
    // on whether setting ItemIndex fires it.
    Form->combo_LPB->OnChange(Form->combo_LPB);
    ASSERT_EQ(Form->edit_LA->Text.Get(), "70");
    EXPECT_EQ(AWEditorSceneInput(*Form).La, "70");
    TAWFlank &flank = Form->Flank[1];
    flank.comboLPB->ItemIndex = 1; // range II, below the wall's
    flank.comboLPB->OnChange(flank.comboLPB);
    ASSERT_EQ(flank.editLA->Text.Get(), "60");
    // The flank keeps its own level: 60 here, while the wall stays at the 70 chosen above. The
    // scene input is built from the form, so nothing has to be accepted first.
    EXPECT_EQ(AWEditorSceneInput(*Form).LaF[1], "60");
    EXPECT_TRUE(Form->HasChanges());
}

} // namespace
