// The flanks of the external-wall editor as the user sets them: junction situations,
// switching off and on, identical outer flanks, the user-Rw boxes and the names that
// caption the pages.
#include "AWFormSupport.h"
#include "../Shared/ExampleProjectFixture.h"
#include "SrcBA/MainGlobals.h"
#include "platform/MessageBox.h"

#include <QImage>
#include <map>
#include <QPainter>

namespace {

// Arrays such as Flank and chk_R1F count from zero, while component names and functions that take
// a flank's number count from one. Flank[2], JunctionSituation(3) and shape_AW_F3_0 all concern
// flank 3.
class AWFlanksTest : public AWExampleTest {
protected:
    AWFlanksTest() : AWExampleTest("awflanks") {}
};

TEST_F(AWFlanksTest, SituationThreeInformsOncePerChoice)
{
    TMessageBoxScript boxes;
    // Situation 3 is chosen twice with 0 in between, so it is newly checked both times and two
    // messages are due. The other choices must stay silent.
    for (int s : {0, 1, 2, 3, 0, 3}) {
        // Checking a button that was not checked runs its click handler.
        Editor->Flank[2].rbSituation[static_cast<std::size_t>(s)]->Checked = true;
    }
    EXPECT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Last().Text, GetLngTextLines("MSGBOX_SetAV_ByUser"));
    EXPECT_EQ(Editor->JunctionSituation(3), 3);
    EXPECT_TRUE(Editor->HasChanges());
    // The flank page shows the sketch of the chosen situation alone, each a picture of its own.
    auto sketch = [this](int s) {
        auto *image = dynamic_cast<TImage *>(Editor->FindComponent("shape_AW_F3_" + std::to_string(s)));
        // A lambda that returns a value cannot use ASSERT, which leaves the function with a bare
        // return; a missing picture is therefore reported by EXPECT.
        EXPECT_NE(image, nullptr) << s;
        return image;
    };
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(sketch(s)->Visible.Get(), s == 3) << s;
        EXPECT_EQ(sketch(s)->Picture->Width(), 80) << s;
    }
    EXPECT_NE(sketch(3)->Picture->Image(), sketch(0)->Picture->Image());
    Editor->Flank[2].rbSituation[0]->Checked = true;
    EXPECT_TRUE(sketch(0)->Visible);
    EXPECT_FALSE(sketch(3)->Visible);
    // While the editor is filled nothing happens.
    Editor->IsLoading = true;
    // The handler is called directly for situation 3, which would otherwise bring a third message.
    // IsLoading has to suppress it, so the count below stays at 2.
    Editor->Flank[0].rbSituation[3]->OnClick(Editor->Flank[0].rbSituation[3]);
    Editor->IsLoading = false;
    EXPECT_EQ(boxes.Count(), 2);
}

TEST_F(AWFlanksTest, AFlankSwitchedOnAgainReappearsInTheView)
{
    TAWFlank &f = Editor->Flank[1];
    Editor->chk_R1F[1]->Checked = false;
    Editor->chk_R2f[1]->Checked = false;
    // chkF works the other way round from what its tick suggests: ticked means the flank is
    // switched off.
    f.chkF->Checked = true;
    f.chkF->OnClick(f.chkF);
    // Switching off leaves the view's boxes as they were; only switching on again ticks both, so
    // that the flank cannot come back unseen.
    EXPECT_FALSE(Editor->chk_R1F[1]->Checked);
    f.chkF->Checked = false;
    f.chkF->OnClick(f.chkF);
    EXPECT_TRUE(Editor->chk_R1F[1]->Checked);
    EXPECT_TRUE(Editor->chk_R2f[1]->Checked);
    EXPECT_TRUE(Editor->HasChanges());
}

TEST_F(AWFlanksTest, SwitchPictureTurnsAFlankOffAndOnAgain)
{
    auto *sw = dynamic_cast<TImage *>(Editor->FindComponent("img_ActiveF2"));
    ASSERT_NE(sw, nullptr);
    TAWFlank &f = Editor->Flank[1];
    ASSERT_FALSE(f.chkF->Checked);
    EXPECT_FALSE(f.chkF->Enabled) << "changed through the picture only";
    // The main window's two stock pictures, told apart by colour.
    TForm stockWindow(nullptr);
    std::map<std::string, QImage> stock;
    for (const char *name : {"imgFlankON", "imgFlankOFF"}) {
        // The stock window is the owner of the pictures and frees them with itself, so they need
        // no delete here.
        auto *img = new TImage(&stockWindow);
        img->Name = name;
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(name == std::string("imgFlankON") ? Qt::green : Qt::red);
        img->Picture->SetImage(picture);
        stock[name] = picture;
    }
    // The editor takes the switch pictures from the main window, so a local window stands in for
    // it. The old pointer has to be put back before that window goes out of scope, or MainForm
    // would point at a destroyed form.
    TForm *const savedMain = MainForm;
    MainForm = &stockWindow;
    // Called by hand because the editor was filled before the two pictures existed. It takes the
    // flank's number, so 2 belongs with Flank[1].
    Editor->ShowFlankSwitch(2);
    EXPECT_EQ(sw->Picture->Image(), stock["imgFlankON"]);
    auto *offLabel = dynamic_cast<TControl *>(Editor->FindComponent("lb_ActiveF2"));
    ASSERT_NE(offLabel, nullptr);
    EXPECT_FALSE(offLabel->Visible) << "an active flank is not labelled as switched off";
    // Cleared before the flank is switched off, so that the tick found at the end can only come
    // from switching it on again.
    Editor->chk_R2f[1]->Checked = false;
    sw->OnClick(sw);
    EXPECT_TRUE(f.chkF->Checked);
    EXPECT_FALSE(f.pgctrl->Visible);
    auto *note = dynamic_cast<TLabel *>(Editor->FindComponent("lb_FlankSwitch_F2"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Caption.Get(), GetLngText("FlankSwitchedOff")) << "the page says how to switch it on";
    EXPECT_TRUE(note->Visible);
    EXPECT_EQ(sw->Picture->Image(), stock["imgFlankOFF"]);
    EXPECT_TRUE(offLabel->Visible);
    EXPECT_TRUE(Editor->HasChanges());
    sw->OnClick(sw);
    EXPECT_FALSE(f.chkF->Checked);
    EXPECT_EQ(sw->Picture->Image(), stock["imgFlankON"]);
    EXPECT_TRUE(Editor->chk_R2f[1]->Checked) << "switched on, the flank shows in the view";
    MainForm = savedMain;
}

TEST_F(AWFlanksTest, JunctionButtonsCheckTheirSituation)
{
    TMessageBoxScript boxes;
    // For each flank the loop ends with situation 1, so button 1 of flank 4 is still down when
    // situation 3 is chosen below and has to come up then.
    for (int n = 1; n <= 4; ++n)
        for (int s : {2, 0, 1}) {
            auto *button = dynamic_cast<TSpeedButton *>(
                Editor->FindComponent("btn_AW_F" + std::to_string(n) + "_" + std::to_string(s)));
            ASSERT_NE(button, nullptr) << n << " " << s;
            button->OnClick(button);
            EXPECT_EQ(Editor->JunctionSituation(n), s) << n;
            EXPECT_TRUE(button->Down) << n << " " << s;
            // The second click must neither release the button nor change the situation, so that
            // one choice per flank always stands.
            button->OnClick(button);
            EXPECT_TRUE(button->Down) << "a second click changes nothing";
        }
    EXPECT_EQ(boxes.Count(), 0);
    auto *three = dynamic_cast<TSpeedButton *>(Editor->FindComponent("btn_AW_F4_3"));
    three->OnClick(three);
    EXPECT_EQ(Editor->JunctionSituation(4), 3);
    EXPECT_EQ(boxes.Count(), 1) << "situation 3 informs";
    EXPECT_FALSE(dynamic_cast<TSpeedButton *>(Editor->FindComponent("btn_AW_F4_1"))->Down);
}

TEST_F(AWFlanksTest, IdenticalOuterFlankTakesTheWallsColours)
{
    // Wall and wall lining are 0 and 9, flank 2 and its lining 3 and 12. The two colours differ,
    // so a mix-up between part and lining would show.
    Editor->panel_SetCol[0]->Color = 0x123456;
    Editor->panel_SetCol[9]->Color = 0x654321;
    auto texture = [this](const char *name) { return dynamic_cast<TEdit *>(Editor->FindComponent(name)); };
    texture("ed_Tex_SE")->Text = "Ziegel";
    texture("ed_Tex_SE_VS1")->Text = "Putz";
    TAWFlank &f = Editor->Flank[1];
    f.chkIdentical->Checked = true;
    f.chkIdentical->OnClick(f.chkIdentical);
    EXPECT_EQ(Editor->panel_SetCol[3]->Color.Get(), 0x123456);
    EXPECT_EQ(Editor->panel_SetCol[12]->Color.Get(), 0x654321);
    // Their textures too.
    EXPECT_EQ(std::string(texture("ed_Tex_F2")->Text), "Ziegel");
    EXPECT_EQ(std::string(texture("ed_Tex_F2_VS")->Text), "Putz");
    f.chkIdentical->Checked = false;
    f.chkIdentical->OnClick(f.chkIdentical);
    EXPECT_EQ(Editor->panel_SetCol[3]->Color.Get(), 0x123456) << "unchecking keeps them";
}

TEST_F(AWFlanksTest, OnlyUserRwBoxesRestoreTheDefaultTerms)
{
    TConstructionBlock &wall = Editor->Wall(), &f3 = Editor->FlankConstruction(3, false);
    // The value -3 is typed so that a reset is visible. Toggling the area box must leave it alone,
    // while the Rw box of flank 3 puts the wall's term back to -1.6: the reset reaches beyond the
    // block whose box was clicked.
    wall.chkRw->Checked = false;
    wall.editC->Text = "-3";
    TCheckBox *area = dynamic_cast<TCheckBox *>(Editor->FindComponent("chk_Area_AW"));
    ASSERT_NE(area, nullptr);
    area->Checked = !area->Checked;
    area->OnClick(area);
    EXPECT_EQ(std::string(wall.editC->Text), "-3");
    f3.chkRw->Checked = !f3.chkRw->Checked;
    f3.chkRw->OnClick(f3.chkRw);
    EXPECT_EQ(std::string(wall.editC->Text), "-1.6");
}

TEST_F(AWFlanksTest, ConstructionNamesCaptionTheFlankPages)
{
    // True selects the room side, whose name heads the page until the flank is put into situation
    // 1 below.
    Editor->FlankConstruction(1, true).editName->Text = "Innenwand";
    EXPECT_EQ(std::string(Editor->Flank[0].ts->Caption), GetLngText("F1") + ": Innenwand");
    Editor->SetJunctionSituation(1, 1);
    Editor->Flank[0].chkIdentical->Checked = true;
    Editor->Wall().editName->Text = "Ziegel 36.5";
    EXPECT_EQ(std::string(Editor->ts_AW->Caption), "Ziegel 36.5");
    // The flank's own outer name is changed last. As the flank is identical, the change must not
    // reach the caption, which keeps the wall's "Ziegel 36.5".
    Editor->FlankConstruction(1, false).editName->Text = "Beton";
    EXPECT_EQ(std::string(Editor->Flank[0].ts->Caption), GetLngText("F1") + ": Ziegel 36.5")
        << "identical in situation 1: the wall's construction names the flank";
    EXPECT_EQ(std::string(Editor->Flank[0].editMainName->Text), std::string(Editor->Flank[0].ts->Caption));
    EXPECT_GE(Editor->Width.Get(), 783);
}

// A flank's path rows name the unit of their values once, behind the row's name.
TEST_F(AWFlanksTest, PathRowsNameTheirUnitOnce)
{
    auto caption = [this](const std::string &name) { return std::string(Editor->ControlNamed(name)->Caption); };
    // The whole caption is compared, so a unit appended a second time would fail just as a missing
    // one would.
    EXPECT_EQ(caption("lb_PathFd_F2"), GetLngText("Path Fd") + " [dB]");
    EXPECT_EQ(caption("lb_PathSumFfDf_F3"), GetLngText("PathSumFfDf") + " [dB]");
    EXPECT_EQ(caption("chk_F3_R"), "RF3,w");
}

} // namespace

namespace {

TEST_F(AWFlanksTest, ASwitchedOffFlanksTabIsWrittenInRed)
{
    constexpr TColor Blue = RGBColor(7, 138, 245);
    TPageControl *pages = Editor->pgctrl_AW;
    ASSERT_TRUE(pages->OwnerDraw);
    EXPECT_TRUE(Editor->Flank[0].pgctrl->OwnerDraw);
    Editor->Flank[2].chkF->Checked = true;
    pages->ActivePage = Editor->ts_AW;
    // Draws the tabs into a picture instead of reading the screen, so the result does not depend
    // on a visible window. The tab's index is the flank's number plus 1: tab 4 is flank 3, tab 3
    // flank 2, and tab 1 the wall's page.
    auto painted = [pages](int tab) {
        QImage image(pages->width(), 40, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter p(&image);
            pages->DrawTabs(p);
        }
        // Whether any pixel of the tab has the colour, and the colour of its corner.
        const TRect r = pages->TabRect(tab);
        bool red = false;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) {
                const QColor c = image.pixelColor(x, y);
                // Text is smoothed: a strong red with little green and blue counts.
                red = red || (c.red() > 150 && c.green() < 90 && c.blue() < 90);
            }
        // Taken close to the lower left corner, one pixel in from the edge, to get the tab's
        // background and not its text.
        const QColor corner = image.pixelColor(r.Left + 1, r.Bottom - 2);
        return std::make_pair(red, RGBColor(corner.red(), corner.green(), corner.blue()));
    };
    EXPECT_TRUE(painted(4).first) << "flank 3 off, another tab active";
    EXPECT_FALSE(painted(3).first) << "flank 2 is on";
    EXPECT_EQ(painted(1).second, Blue) << "the active tab";
}

} // namespace

// The junction labels of the General page lead to their pages and light up under the pointer.
TEST_F(AWFlanksTest, JunctionLabelsOpenTheirPages)
{
    auto label = [this](const std::string &name) {
        auto *l = dynamic_cast<TLabel *>(Editor->FindComponent(name));
        EXPECT_NE(l, nullptr) << name;
        return l;
    };
    const struct {
        const char *Label;
        TTabSheet *Page;
    } cases[] = {{"lb_AW_maxLPB", Editor->ts_AW},
                 {"lb_ConnectionF1", Editor->Flank[0].ts},
                 {"lb_ConnectionF4", Editor->Flank[3].ts}};
    for (const auto &c : cases) {
        // Each case starts from the General page again, because the click before it has left for
        // another page.
        Editor->pgctrl_AW->ActivePage = Editor->ts_AW_General;
        TLabel *l = label(c.Label);
        EXPECT_FALSE(std::string(l->Caption).empty()) << c.Label;
        l->OnMouseMove(l, TShiftState(), 2, 2);
        EXPECT_EQ(l->Font->Color.Get(), TColor(0x00B76604)) << c.Label;
        l->OnClick(l);
        EXPECT_EQ(Editor->pgctrl_AW->ActivePage.Get(), c.Page) << c.Label;
        // The click itself has to take the highlight away: the page changes under the pointer, and
        // no further mouse move over the General page would do it.
        EXPECT_EQ(l->Font->Color.Get(), clBlack) << c.Label;
    }
    // Moving on to a flank's label puts the wall's label back to black.
    label("lb_AW_maxLPB")->OnMouseMove(label("lb_AW_maxLPB"), TShiftState(), 2, 2);
    label("lb_ConnectionF2")->OnMouseMove(label("lb_ConnectionF2"), TShiftState(), 2, 2);
    EXPECT_EQ(label("lb_AW_maxLPB")->Font->Color.Get(), clBlack);
}

// The General page's junction labels name the flanks as their tabs do.
TEST_F(AWFlanksTest, JunctionLabelsFollowTheFlankTabs)
{
    auto *label = dynamic_cast<TLabel *>(Editor->FindComponent("lb_ConnectionF3"));
    ASSERT_NE(label, nullptr);
    TAWFlank &f = Editor->Flank[2];
    EXPECT_EQ(std::string(label->Caption), std::string(f.ts->Caption));
    EXPECT_EQ(label->Font->Color.Get(), clBlack);
    // The label must follow the switch at once, in text and in colour, without a refresh.
    f.chkF->Checked = true;
    f.chkF->OnClick(f.chkF);
    EXPECT_EQ(std::string(label->Caption), GetLngText("F3") + ": " + GetLngText("Nonactive flank"));
    EXPECT_EQ(label->Font->Color.Get(), RGBColor(221, 0, 0));
    f.chkF->Checked = false;
    f.chkF->OnClick(f.chkF);
    // The name typed for the room side is to reach the label on the General page, here after
    // RefreshForm, and the red of the switched-off state must be gone.
    Editor->FlankConstruction(3, true).editName->Text = "Innenwand Ost";
    Editor->RefreshForm();
    EXPECT_EQ(std::string(label->Caption), GetLngText("F3") + ": Innenwand Ost");
    EXPECT_EQ(label->Font->Color.Get(), clBlack);
}
