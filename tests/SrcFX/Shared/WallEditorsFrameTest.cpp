// What the double-wall and lift-shaft-wall editors share of the frame: the help page of
// each tab, the plan picture dialog and its fitting, the size at activation.
#include "EditorFormTest.h"
#include "ExampleEditorTest.h"
#include "HelpViewerScript.h"
#include "SrcFX/HTW/II_HTW_Form.h"
#include "SrcFX/LW/LW_Form.h"
#include "platform/Dialogs.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class HTWFrameTest : public EditorFormTest<Tform_HTW, OpenHTWFormCount> {};
class LWFrameTest : public EditorFormTest<Tform_LW, OpenLWFormCount> {};

// Dragging the splitter under the description memo keeps the memo between its limits.
void ExpectMemoSplitterLimits(TForm &form)
{
    auto *splitter = dynamic_cast<TSplitter *>(form.FindComponent("Splitter1"));
    auto *memo = dynamic_cast<TMemo *>(form.FindComponent("memo_Anm"));
    auto *panel = dynamic_cast<TPanel *>(form.FindComponent("panel_Anm"));
    // A component that is missing or of another type gives null, and the lines below use all
    // three.
    ASSERT_TRUE(splitter && memo && panel);
    // The memo may not grow beyond the layout's maximum, nor so far that the splitter below it no
    // longer fits into the panel.
    const int most = std::min(EditorLayout::RemarkMemoMaxHeight, panel->Height - splitter->Height);
    EXPECT_EQ(int(memo->Height), most) << "the memo starts as high as it may";
    // The drags build on each other: 40 up from the top limit, far down to stop at the maximum,
    // far up to stop at the minimum, then 30 down from there. The last height of 80 therefore
    // holds only with a minimum of 50.
    const struct {
        int drag, height;
    } cases[] = {{-40, most - 40}, {1000, most}, {-1000, EditorLayout::RemarkMemoMinHeight}, {30, 80}};
    for (const auto &c : cases) {
        splitter->DragBy(c.drag);
        EXPECT_EQ(int(memo->Height), c.height) << c.drag;
        EXPECT_EQ(int(splitter->Top), c.height) << "the splitter follows the memo";
    }
}

// The tabs as drawn: the active one in its colour, the others in theirs.
void ExpectTabLook(TPageControl *pages)
{
    ASSERT_TRUE(pages->OwnerDraw);
    QImage picture(pages->Width, pages->Height, QImage::Format_RGB32);
    // Black is neither of the two expected colours, so a tab that is not drawn fails the
    // comparison.
    picture.fill(Qt::black);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&picture);
        pages->DrawTabs(painter);
    }
    const int active = pages->ActivePageIndex;
    // Just the first two tabs are looked at, so both must be visible; the lift-shaft test shows
    // its second page before calling this.
    for (int tab = 0; tab < 2; ++tab) {
        const TRect r = pages->TabRect(tab);
        const TColor expected = tab == active ? RGBColor(0x07, 0x8A, 0xF5) : RGBColor(0xEA, 0xEA, 0xF4);
        // The sample lies in the lower left corner of the tab, away from the middle where the
        // caption would be drawn.
        EXPECT_EQ(QColorToColor(picture.pixelColor(r.Left + 1, r.Bottom - 2)), expected) << tab;
    }
}

TEST_F(HTWFrameTest, TabsAreDrawnActiveBlueOthersGrey)
{
    Make();
    ExpectTabLook(Form->pgctrl_Main);
}

TEST_F(LWFrameTest, TabsAreDrawnActiveBlueOthersGrey)
{
    Make();
    Form->ts_LW->TabVisible = true;
    ExpectTabLook(Form->pgctrl_Main);
}

TEST_F(HTWFrameTest, TheMemoSplitterKeepsItsLimits)
{
    Make();
    ExpectMemoSplitterLimits(*Form);
}

TEST_F(LWFrameTest, TheMemoSplitterKeepsItsLimits)
{
    Make();
    ExpectMemoSplitterLimits(*Form);
}

// Help opens the manual's topic of the tab in front.
TEST_F(HTWFrameTest, HelpOpensTheTopicOfEachTab)
{
    Make();
    const std::pair<TTabSheet *, const char *> cases[] = {{Form->ts_General, "Help/Topics/II_FormTab1.pdf"},
                                                          {Form->ts_Results, "Help/Topics/II_FormTab2.pdf"},
                                                          {Form->ts_Evaluation, "Help/Topics/II_FormTab3.pdf"}};
    for (const auto &[page, opens] : cases) {
        Form->pgctrl_Main->ActivePage = page;
        // A new script for each tab, so that Opened tells only of the click in this pass.
        THelpViewerScript shell;
        Form->btn_Help->Click();
        EXPECT_EQ(shell.Opened(), opens);
    }
}

TEST_F(LWFrameTest, HelpOpensTheTopicOfEachTab)
{
    Make();
    LanguageIndex = 3;
    // With language 3 the French files are expected. The first two tabs share one topic, while
    // TabSheet1 opens the whole manual.
    const std::pair<TTabSheet *, const char *> cases[] = {{Form->ts_SelectComponent, "Help/Topics/LW_FormTab1_fr.pdf"},
                                                          {Form->ts_LW, "Help/Topics/LW_FormTab1_fr.pdf"},
                                                          {Form->TabSheet1, "Help/Sonitus_Manual_fr.pdf"}};
    Form->ts_LW->TabVisible = true;
    Form->TabSheet1->TabVisible = true;
    for (const auto &[page, opens] : cases) {
        Form->pgctrl_Main->ActivePage = page;
        THelpViewerScript shell;
        Form->btn_Help->Click();
        EXPECT_EQ(shell.Opened(), opens);
    }
}

TEST_F(LWFrameTest, APlanFromTheDialogIsFittedAndCountsAsAChange)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("Plan.jpg").toStdString();
    // At 708 x 354 the picture is twice as wide as high. Fitting must halve both sides to 354 x
    // 177 and so keep the proportion.
    QImage landscape(708, 354, QImage::Format_RGB32);
    landscape.fill(Qt::white);
    ASSERT_TRUE(landscape.save(QString::fromStdString(path), "JPG"));
    Make();
    // Starts from a state without changes, so that HasChanges below tells only what the dialog
    // did.
    Form->ShowPendingState(false);
    {
        // The cancelling script lives in its own block and is gone before the one that chooses a
        // file is set up.
        TDialogScript script;
        script.Cancel();
        Form->lb_PlanPath->OnClick(Form->lb_PlanPath);
        EXPECT_FALSE(Form->HasChanges()) << "cancelled";
    }
    TDialogScript script;
    script.ChooseFile(path);
    Form->lb_PlanPath->OnClick(Form->lb_PlanPath);
    ASSERT_TRUE(Form->image_Plan->Visible);
    EXPECT_EQ(int(Form->image_Plan->Width), 354);
    EXPECT_EQ(int(Form->image_Plan->Height), 177);
    EXPECT_EQ(std::string(Form->edit_PlanPath->Text), path);
    // The label shows the bare file name, while the edit keeps the full path.
    EXPECT_EQ(Form->lb_PlanPath->Caption.Get(), "Plan.jpg");
    EXPECT_TRUE(Form->HasChanges());
    EXPECT_FALSE(Form->btn_Print->Visible);
}

using HTWActivateTest = ExampleEditorTest<Tform_HTW, OpenHTWFormCount, TData_HTW, NT_FOLDER_HTW>;

TEST_F(HTWActivateTest, ActivatingGivesTheDesignedSizeAndShowsTheElementsResults)
{
    // A size other than the designed one, so that 770 x 610 can only come from the activation.
    Editor->Width = 500;
    Editor->Height = 400;
    Editor->FormActivate(nullptr);
    EXPECT_EQ(int(Editor->Width), 770);
    EXPECT_EQ(int(Editor->Height), 610);
    ASSERT_FALSE(Shown.empty());
    EXPECT_EQ(Shown.back(), Node);
    // The editor opened with the element's calculated values on its results page.
    EXPECT_NE(Editor->lb_mTrGes->Caption.Get(), "");
}

} // namespace
