// The general page's remarks and plan picture in the room-situation editor.
#include "RaumFormSupport.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/MessageBox.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

// Gives each test a form and a temporary folder with two files: a real JPEG and a text file that
// merely carries the .jpg ending. The broken one exists and can be opened, so loading it fails on
// its content and not on a missing file.
class RaumPlanTest : public RaumFormTest {
protected:
    void SetUp() override
    {
        RaumFormTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        Picture = Dir.filePath("Grundriss.jpg").toStdString();
        ASSERT_TRUE(image.save(QString::fromStdString(Picture), "JPG"));
        Broken = Dir.filePath("kaputt.jpg").toStdString();
        QFile f(QString::fromStdString(Broken));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no picture");
    }
    void TearDown() override
    {
        // Screen is shared by all tests, so an override left behind would change the density for
        // the next one. Resetting it here also covers a test that stops at a failed assertion.
        Screen->PixelsPerInchOverride = 0;
        RaumFormTest::TearDown();
    }
    // The path is put into the record before the form loads it, as with a stored element. Each
    // call goes through Make() again, so fetch controls from Form after it and not before.
    void Load(const std::string &planPath = "")
    {
        TData_Raum d("x");
        RowText(d, "IMG_PATH") = planPath;
        Make().LoadFromData(d);
    }
    // The plan as the user sees it: picture shown, link text, stored path, clear button.
    void ExpectPlan(const std::string &path, const std::string &at)
    {
        // Everything follows from the path: an empty one expects no picture, no clear button and
        // the invitation text. The link text is compared with a fixed file name, so pass either
        // Picture or an empty path. Without a plan the hint holds the bare language key, not its
        // translation.
        const bool shown = !path.empty();
        EXPECT_EQ(bool(Form->image_Plan->Visible), shown) << at;
        EXPECT_EQ(Form->image_Plan->Picture->Empty(), !shown) << at;
        EXPECT_EQ(bool(Form->btn_ClearPlan->Visible), shown) << at;
        EXPECT_EQ(Form->edit_PlanPath->Text.Get(), path) << at;
        EXPECT_EQ(Form->lb_PlanPath->Caption.Get(), shown ? "Grundriss.jpg" : GetLngText("HintLoadPlanImage")) << at;
        EXPECT_EQ(Form->lb_PlanPath->Hint.Get(), shown ? path : "HintLoadPlanImage") << at;
    }
    QTemporaryDir Dir;
    std::string Picture, Broken;
};

// Raises the grid's own event as if cell 1,1 were about to be edited. The mask starts as "x", so
// finding it empty proves that the handler ran and cleared it. The name must belong to a string
// grid of the form.
void OpenCellEditor(Tform_Raum &f, const char *name)
{
    auto *grid = dynamic_cast<TStringGrid *>(f.FindComponent(name));
    std::string mask = "x";
    grid->OnGetEditMask(grid, 1, 1, mask);
    EXPECT_TRUE(mask.empty()) << name;
}

// Beside the button there are four indirect ways back: the shift can be typed or dragged, and a
// cell editor can open in a layer or a room grid. Each has to restore the same panels, button and
// heading width.
TEST_F(RaumPlanTest, PlanLayoutTakesThePlaceOfTheViewUntilAWayBack)
{
    const struct {
        const char *Way;
        std::function<void(Tform_Raum &)> Back;
    } ways[] = {
        {"<<<", [](Tform_Raum &f) { f.btn_CloseMore->OnClick(f.btn_CloseMore); }},
        {"typed shift", [](Tform_Raum &f) { f.edit_Shift[2]->Text = "0.5"; }},
        {"shift bar", [](Tform_Raum &f) { f.sb_Versatz[2]->Position = 40; }},
        {"layer cell editor", [](Tform_Raum &f) { OpenCellEditor(f, "grid_F1R1"); }},
        {"room cell editor", [](Tform_Raum &f) { OpenCellEditor(f, "grid_Room2"); }},
    };
    for (const auto &w : ways) {
        // Loaded anew for each way, so none of them profits from the state the previous one
        // restored.
        Load();
        Form->btn_ShowMore->OnClick(Form->btn_ShowMore);
        // Checks that the plan layout is really up before going back; otherwise the checks after
        // the way back could pass without any switch.
        EXPECT_TRUE(Form->panel_Plan->Visible) << w.Way;
        EXPECT_FALSE(Form->panel_Grafics->Visible) << w.Way;
        EXPECT_FALSE(Form->btn_ShowMore->Visible) << w.Way;
        EXPECT_EQ(int(Form->panel_SituationHeading->Width), Tform_Raum::kSituationHeadingWidthPlan) << w.Way;
        w.Back(*Form);
        EXPECT_FALSE(Form->panel_Plan->Visible) << w.Way;
        EXPECT_TRUE(Form->panel_Grafics->Visible) << w.Way;
        EXPECT_TRUE(Form->panel_MainGraf->Visible) << w.Way;
        EXPECT_TRUE(Form->btn_ShowMore->Visible) << w.Way;
        EXPECT_EQ(int(Form->panel_SituationHeading->Width), Tform_Raum::kSituationHeadingWidth) << w.Way;
    }
}

TEST_F(RaumPlanTest, RemarksKeepTheirLimitsAndAPasteIsWrapped)
{
    Load();
    TMemo *memo = Form->memo_Anm;
    // Exactly 90 characters with the caret at the end, which makes this line full.
    memo->Lines->Text = std::string(90, 'a');
    Form->ShowPendingState(false);
    memo->SelStart = 90;
    // The handler gets the key by reference and swallows it by setting it to 0. Enter has to come
    // through unchanged, since it opens a new line instead of lengthening the full one.
    TKeyChar letter = 'b', enter = 13;
    memo->OnKeyPress(memo, letter);
    EXPECT_EQ(letter, 0) << "a full line takes no more characters";
    EXPECT_FALSE(Form->HasChanges());
    memo->OnKeyPress(memo, enter);
    EXPECT_EQ(enter, 13);
    EXPECT_TRUE(Form->HasChanges());

    memo->Lines->Text = "kurz";
    memo->SelStart = 4;
    // 22 is the control character of Ctrl+V. The key press announces the paste and the Add below
    // delivers its text, after which RemarkPastePending must be down again.
    TKeyChar paste = 22;
    memo->OnKeyPress(memo, paste);
    memo->Lines->Add(std::string(200, 'y') + "\r\n" + std::string(10000, 'z'));
    EXPECT_FALSE(Form->RemarkPastePending);
    ASSERT_LE(int(memo->Lines->Count), 400);
    for (const std::string &line : memo->Lines->Lines())
        EXPECT_LE(line.size(), 90u);
    EXPECT_EQ(memo->Lines->Lines()[1], std::string(90, 'y'));

    Form->ShowPendingState(false);
    Form->btn_ClearRemarks->OnClick(Form->btn_ClearRemarks);
    EXPECT_EQ(memo->Lines->Text.Get(), "");
    EXPECT_TRUE(Form->HasChanges());
}

// The drags run on one form, each starting from the height the last one left. After 245 a drag of
// -100 gives 145, so the 105 pixels cut off from 150 + 200 are not remembered.
TEST_F(RaumPlanTest, SplitterKeepsTheRemarksBetweenFiftyAndTwoHundredFortyFivePixels)
{
    Load();
    const struct {
        int Drag, Height;
    } drags[] = {{-60, 50}, {100, 150}, {200, 245}, {-100, 145}};
    for (const auto &d : drags) {
        Form->Splitter1->DragBy(d.Drag);
        EXPECT_EQ(int(Form->panel_Remarks->Height), d.Height) << d.Drag;
    }
}

// The three choices follow each other on the same form: the cancelled one must leave no trace, and
// the unreadable one needs the good plan before it, to show that a failed load also removes what
// was there.
TEST_F(RaumPlanTest, ChosenPlanIsShownAndAnUnreadableOneLeavesNone)
{
    Load();
    {
        // Each dialog gets its own script in its own block, and the answer is queued before the
        // click that opens the dialog.
        TDialogScript dialogs;
        dialogs.Cancel();
        Form->lb_PlanPath->OnClick(Form->lb_PlanPath);
        EXPECT_EQ(dialogs.Count(), 1);
    }
    ExpectPlan("", "cancelled");
    EXPECT_FALSE(Form->HasChanges()) << "cancelling changes nothing";

    // Lives through both choices, so the count of 0 after the good file and 1 after the broken one
    // belong to the same record.
    TMessageBoxScript boxes;
    {
        TDialogScript dialogs;
        dialogs.ChooseFile(Picture);
        Form->lb_PlanPath->OnClick(Form->lb_PlanPath);
    }
    ExpectPlan(Picture, "chosen");
    EXPECT_TRUE(Form->HasChanges());
    EXPECT_EQ(boxes.Count(), 0);

    // Clears the change made by the good plan, so that HasChanges below can only come from the
    // failed load.
    Form->ShowPendingState(false);
    {
        TDialogScript dialogs;
        dialogs.ChooseFile(Broken);
        Form->lb_PlanPath->OnClick(Form->lb_PlanPath);
    }
    ExpectPlan("", "unreadable");
    EXPECT_TRUE(Form->HasChanges()) << "the previous plan was cleared";
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text, GetLngText("Can_not_load_image") + " " + Broken);
    EXPECT_EQ(boxes.Last().Caption, GetLngText("Load image"));
    EXPECT_TRUE(boxes.Last().Flags & MB_ICONERROR);
}

TEST_F(RaumPlanTest, StoredPlanOpensWithTheElementAndTheClearButtonRemovesIt)
{
    Load(Picture);
    ExpectPlan(Picture, "loaded");
    // Filling the plan from the record is no user change, while clearing it is one.
    EXPECT_FALSE(Form->HasChanges());
    Form->btn_ClearPlan->OnClick(Form->btn_ClearPlan);
    ExpectPlan("", "cleared");
    EXPECT_TRUE(Form->HasChanges());
}

TEST_F(RaumPlanTest, ScaledScreenShowsTheWarningWithThePlan)
{
    // 96 is the normal density, where the warning stays hidden even with a plan. At 120 it appears
    // with the plan and goes when the plan is cleared.
    for (int dpi : {96, 120}) {
        // Set before Load, so the form already meets this density when it shows the plan.
        Screen->PixelsPerInchOverride = dpi;
        Load(Picture);
        EXPECT_EQ(bool(Form->lb_DPI_Warning->Visible), dpi != 96) << dpi;
        Form->btn_ClearPlan->OnClick(Form->btn_ClearPlan);
        EXPECT_FALSE(Form->lb_DPI_Warning->Visible) << dpi;
    }
}

TEST_F(RaumPlanTest, DnTwNoteTogglesItsBoxAsAClickOnTheBox)
{
    Load();
    auto *box = C<TCheckBox>("chk_Rep_DnTw");
    // The starting state is read and not assumed, so the test holds whatever the default of the
    // box is.
    const bool before = box->Checked;
    Form->ShowPendingState(false);
    C("lb_Rep_DnTw")->OnClick(C("lb_Rep_DnTw"));
    EXPECT_EQ(bool(box->Checked), !before);
    EXPECT_TRUE(Form->HasChanges()) << "the box's own click handling ran";
    // A second click has to lead back, which shows that the note toggles the box and does not
    // merely tick it.
    C("lb_Rep_DnTw")->OnClick(C("lb_Rep_DnTw"));
    EXPECT_EQ(bool(box->Checked), before);
}

} // namespace
