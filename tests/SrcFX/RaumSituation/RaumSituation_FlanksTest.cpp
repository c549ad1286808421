// The flank-page handlers of the room-situation editor.
#include "RaumFormSupport.h"
#include "SrcBA/MainGlobals.h"
#include "platform/MessageBox.h"

#include <QImage>
#include <map>

namespace {

// Drives the flank pages of the room form through its named controls and checks texts, visibility,
// tab captions, highlights, the change flag and message boxes. Each test calls Load before it
// touches a control, then sets off a handler by assigning a property or by calling OnClick,
// OnChange or the form's method directly. Form->Flank counts from zero, so Flank[1] is flank 2 and
// Flank[3] is flank 4.
class RaumFlanksTest : public RaumFormTest {
protected:
    void Load()
    {
        TData_Raum d("x");
        Make().LoadFromData(d);
    }
    // A user's choice in a type box: the index, then the change event.
    void Choose(const std::string &combo, int index)
    {
        auto *box = C<TComboBox>(combo);
        box->ItemIndex = index;
        // Assigning ItemIndex from code raises no OnChange in the VCL, so the handler is called by
        // hand. It sees the new index already in the box, as after a real choice.
        box->OnChange(box);
    }
};

TEST_F(RaumFlanksTest, TypeChangeWithInvalidInputsSpringsBack)
{
    Load();
    Form->grid_Room[0]->Cells[0][1] = ""; // an empty room length
    TMessageBoxScript boxes;
    Choose("comboTypeF2R1", 1);
    EXPECT_GE(boxes.Count(), 1) << "the error list";
    // Choose has already written 1, so a 0 here can only come from the handler putting the old
    // type back.
    EXPECT_EQ(C<TComboBox>("comboTypeF2R1")->ItemIndex.Get(), 0);
    EXPECT_EQ(C<TComboBox>("comboTypeF3R1")->ItemIndex.Get(), 0);
    EXPECT_TRUE(C("grid_F2R1")->Visible) << "nothing refreshed";
    EXPECT_FALSE(Form->HasChanges());
}

TEST_F(RaumFlanksTest, TypeChangeNotesAndRefreshes)
{
    Load();
    // The note depends on both box and separation: comboTypeF4R1 gives one side by side and none
    // otherwise. For comboTypeSE two texts share one box, parted by a blank line, so the count
    // stays 1.
    struct {
        const char *Combo;
        bool SideBySide;
        std::string Note; // "" for none
    } cases[] = {
        {"comboTypeSE", true, GetLngText("MSGBOX_Dnfw") + "\r\n\r\n" + GetLngText("MSGBOX_noTSS2")},
        {"comboTypeF4R1", true, GetLngText("MSGBOX_noTSS3")},
        {"comboTypeF4R1", false, ""},
        {"comboTypeF1R1", true, ""},
    };
    for (const auto &c : cases) {
        Load();
        (c.SideBySide ? Form->rbtn_Separation_HOR : Form->rbtn_Separation_VERT)->Checked = true;
        // Created after the load and the separation switch, so that the count covers the type
        // change alone.
        TMessageBoxScript boxes;
        Choose(c.Combo, 1);
        if (c.Note.empty()) {
            EXPECT_EQ(boxes.Count(), 0) << c.Combo;
        } else {
            ASSERT_EQ(boxes.Count(), 1) << c.Combo;
            EXPECT_EQ(boxes.Last().Text, c.Note);
            EXPECT_EQ(boxes.Last().Caption, GetLngText("Note"));
        }
        EXPECT_EQ(C<TComboBox>(c.Combo)->ItemIndex.Get(), 1) << c.Combo;
        EXPECT_TRUE(Form->HasChanges()) << c.Combo;
    }
}

// A type change resets the spectrum terms of its own construction only.
TEST_F(RaumFlanksTest, TypeChangeResetsOnlyItsOwnSpectrumTerms)
{
    Load();
    C<TCheckBox>("chk_Identical_f3")->Checked = false;
    // The value must differ from the -1.6 that the type change writes, or a reset field could not
    // be told from an untouched one.
    for (const char *e : {"edit_C_F2R1", "edit_C_F3R1", "edit_C_F3R2", "edit_C_SE"})
        C<TEdit>(e)->Text = "-0.7"; // as a catalogue entry writes them
    Choose("comboTypeF2R1", 1);
    EXPECT_EQ(C<TEdit>("edit_C_F2R1")->Text.Get(), "-1.6");
    EXPECT_EQ(C<TEdit>("edit_CTR_F2R1")->Text.Get(), "-4.6");
    for (const char *e : {"edit_C_F3R1", "edit_C_F3R2", "edit_C_SE"})
        EXPECT_EQ(C<TEdit>(e)->Text.Get(), "-0.7") << e;
}

TEST_F(RaumFlanksTest, RemovingTheImpactLiningResetsItsValues)
{
    // The separation decides which box governs the impact values: chk_VS_SER1 resets them in the
    // first row but leaves them alone in the last, where chk_F4_VS1 does it.
    struct {
        bool SideBySide;
        const char *Box;
        bool Remark;
    } cases[] = {
        {false, "chk_VS_SER1", true},
        {false, "chk_VS_SER2", false},
        {true, "chk_F4_VS1", true},
        {true, "chk_VS_SER1", false},
    };
    for (const auto &c : cases) {
        Load();
        (c.SideBySide ? Form->rbtn_Separation_HOR : Form->rbtn_Separation_VERT)->Checked = true;
        auto *box = C<TCheckBox>(c.Box);
        box->Checked = true;
        // Filled in after the tick, so that only the untick below can change them.
        Form->edit_SE_DLw->Text = "12";
        Form->edit_SE_CID->Text = "-3";
        TMessageBoxScript boxes;
        // Unlike a combo box's ItemIndex, a changed Checked raises OnClick by itself. The box has
        // to be ticked first, since assigning an equal value raises nothing.
        box->Checked = false;
        EXPECT_EQ(boxes.Count(), c.Remark ? 1 : 0) << c.Box;
        if (c.Remark) {
            EXPECT_EQ(boxes.Last().Text, GetLngText("InfoReset_DLw"));
            EXPECT_EQ(Form->edit_SE_DLw->Text.Get(), "0.0");
            EXPECT_EQ(Form->edit_SE_CID->Text.Get(), "0.0");
        } else {
            EXPECT_EQ(Form->edit_SE_DLw->Text.Get(), "12") << c.Box;
        }
    }
}

TEST_F(RaumFlanksTest, IdenticalFlankFourNoteOnlyFromTheUser)
{
    Load();
    Form->rbtn_Separation_HOR->Checked = true;
    TMessageBoxScript boxes;
    Form->Flank[3].chkIdentical->Checked = false;
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text, GetLngText("MSGBOX_noTSS1"));
    Form->Flank[3].chkIdentical->Checked = true;
    Form->Flank[2].chkIdentical->Checked = false;
    EXPECT_EQ(boxes.Count(), 1) << "only flank 4 carries the impact sound";
    // A null sender stands for a call that comes from no control, and the count stays at the 1
    // from the first untick.
    Form->IdenticalClick(4, nullptr);
    EXPECT_EQ(boxes.Count(), 1);
}

} // namespace

namespace {

TEST_F(RaumFlanksTest, SwitchPictureTurnsAFlankOffAndOnAgain)
{
    // The main window's two stock pictures, told apart by colour.
    TForm stockWindow(nullptr);
    std::map<std::string, QImage> stock;
    for (const char *name : {"imgFlankON", "imgFlankOFF"}) {
        // stockWindow owns the images and frees them when it goes out of scope.
        auto *img = new TImage(&stockWindow);
        img->Name = name;
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(name == std::string("imgFlankON") ? Qt::green : Qt::red);
        img->Picture->SetImage(picture);
        stock[name] = picture;
    }
    TForm *const savedMain = MainForm;
    MainForm = &stockWindow;
    Load();
    auto *sw = C<TImage>("img_ActiveF2");
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->Picture->Image(), stock["imgFlankON"]);
    // One room is unticked beforehand so that the check at the end can show that switching on
    // ticks both rooms.
    C<TCheckBox>("chk_R2f2")->Checked = false;
    sw->OnClick(sw);
    // A ticked chkF means the flank is off, hence the hidden page control and the OFF picture that
    // go with it.
    EXPECT_TRUE(Form->Flank[1].chkF->Checked);
    EXPECT_FALSE(Form->Flank[1].pgctrl->Visible);
    EXPECT_TRUE(sw->Visible) << "the switch stays reachable";
    EXPECT_EQ(sw->Picture->Image(), stock["imgFlankOFF"]);
    EXPECT_TRUE(Form->HasChanges());
    // The page says in words that the flank is off and how to switch it on; the words switch too.
    auto *note = C<TLabel>("lb_FlankSwitch_F2");
    EXPECT_EQ(note->Caption.Get(), GetLngText("FlankSwitchedOff"));
    // Visible is a control's own flag and says nothing about its parents, so the chain is walked
    // up to the tab sheet. One hidden container on the way would hide the words.
    for (TControl *c = note; c != Form->Flank[1].ts; c = c->Parent)
        EXPECT_TRUE(c->Visible) << std::string(c->Name);
    note->OnClick(note);
    EXPECT_FALSE(Form->Flank[1].chkF->Checked);
    EXPECT_EQ(note->Caption.Get(), GetLngText("FlankSwitchOn"));
    // The note has just switched the flank on, so two clicks turn it off and on again.
    sw->OnClick(sw);
    sw->OnClick(sw);
    EXPECT_FALSE(Form->Flank[1].chkF->Checked);
    EXPECT_TRUE(Form->Flank[1].pgctrl->Visible);
    EXPECT_TRUE(C<TCheckBox>("chk_R1F2")->Checked);
    EXPECT_TRUE(C<TCheckBox>("chk_R2f2")->Checked) << "switched on, the flank shows in both rooms";
    EXPECT_EQ(sw->Picture->Image(), stock["imgFlankON"]);
    // Put back while stockWindow still exists, as the global would otherwise point to a destroyed
    // window.
    MainForm = savedMain;
}

} // namespace

namespace {

TEST_F(RaumFlanksTest, NameEditsCaptionTheirTabsHighlightTheirRoomAndWidenTheWindow)
{
    Load();
    // Flank tabs put the flank's label before the name, while the separating element's tab shows
    // the name alone and its edit highlights room 2.
    struct {
        const char *Edit;
        bool Room1, Room2;
        TTabSheet *Tab;
        std::string Caption;
    } cases[] = {
        {"editName_F2R1", true, false, Form->Flank[1].ts, GetLngText("F2") + ": Ziegel"},
        {"editName_F2R2", false, true, Form->Flank[1].ts, GetLngText("F2") + ": Ziegel"},
        {"editName_SE", false, true, Form->ts_SepElement, "Ziegel"},
    };
    for (const auto &c : cases) {
        Form->ShowPendingState(false);
        C<TEdit>(c.Edit)->Text = "Ziegel";
        EXPECT_EQ(Form->Room1Highlighted, c.Room1) << c.Edit;
        EXPECT_EQ(Form->Room2Highlighted, c.Room2) << c.Edit;
        EXPECT_EQ(c.Tab->Caption.Get(), c.Caption) << c.Edit;
        EXPECT_TRUE(Form->HasChanges()) << c.Edit;
    }
    // Measured with the short captions in place, as the width to which the window must return.
    const int designed = Form->Width;
    const std::string wide(25, 'W');
    for (const char *name : {"editName_SE", "editName_F1R1", "editName_F2R1", "editName_F3R1", "editName_F4R1"})
        C<TEdit>(name)->Text = wide;
    EXPECT_GT(int(Form->Width), designed) << "the tab captions need more room";
    for (const char *name : {"editName_SE", "editName_F1R1", "editName_F2R1", "editName_F3R1", "editName_F4R1"})
        C<TEdit>(name)->Text = "a";
    EXPECT_EQ(int(Form->Width), designed) << "never narrower than the pages";
}

TEST_F(RaumFlanksTest, BarPictureSwitchesTheFlankResultGraphic)
{
    Load();
    TControl *graphic = C("panel_ResLSb");
    // The start state fixes the sequence: the three clicks hide, show and hide the graphic.
    ASSERT_TRUE(graphic->Visible);
    for (const char *clicked : {"panel_GrafikFlank_LS", "Panel75", "Panel71"}) {
        const bool was = graphic->Visible;
        C(clicked)->OnClick(C(clicked));
        EXPECT_EQ(bool(graphic->Visible), !was) << clicked;
        // The colour is read from the same panel whichever one was clicked: the RGB tone once the
        // graphic is hidden, clBtnFace once it shows.
        EXPECT_EQ(C("panel_GrafikFlank_LS")->Color.Get(), was ? RGBColor(210, 217, 227) : TColor(clBtnFace)) << clicked;
    }
}

} // namespace
