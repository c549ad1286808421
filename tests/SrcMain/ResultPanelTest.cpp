// The result panel in the main window: the dispatch by the selected node, the
// controls that show the model, and the remark list of the project tree window,
// on the example projects in German and French.
#include "SrcMain/Main.h"
#include "SrcMain/UResultPanel.h"
#include "MainFormTestSupport.h"

#include "SrcBA/ReportGlobals.h"
#include "SrcBA/UElementeTree.h"
#include "SrcBA/URemarkList.h"
#include "SrcBA/UTreeElement.h"
#include "SrcFX/HTW/II_HTW_Data.h"
#include "SrcFX/LW/LW_Data.h"
#include "platform/MessageBox.h"
#include "platform/TChart.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TRichEdit.h"
#include "platform/TStrings.h"
#include "platform/TTimer.h"

#include <QColor>
#include <QImage>
#include <QTextCursor>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// Drives the real main form on example projects and checks what its result panel, the model behind
// it and the remark list of the project tree window hold after a click. Open writes language and
// standard, makes the form and loads a project; Walk then visits the tree and Click selects a node
// and runs the tree's own click handler. ExpectShown is the common check: it recounts the panel's
// stored lines and derives the summary, the colours and the error label from them. The tree window
// is reached through the global FElementeTree, so what one click leaves there is still present at
// the next one, and several tests depend on that order.
class ResultPanelTest : public MainFormTestBase {
protected:
    // Uses EXPECT for the load because an ASSERT needs a function returning void; a failed load is
    // reported, but the test runs on. The reference is good until Form is reset.
    TMainForm &Open(const std::string &example, int language, int norm = 1)
    {
        // Both settings are written before Make, so that the form starts with them.
        IniWriteInt("PROGRAM", "LANGUAGE", language);
        IniWriteInt("PROGRAM", "CALCNORM", norm);
        TMainForm &form = Make();
        EXPECT_TRUE(form.OpenProject(ExamplesFolder() + example));
        return form;
    }
    void Click(TProjectNode *node)
    {
        // The click handler gets no sender, so the node has to be the selected one before it runs.
        FElementeTree->SelectNode(node);
        FElementeTree->TVClick(nullptr);
    }
    // Visits a node before its children, top to bottom. There is no way to stop early, so callers
    // that want the first match keep a pointer or flag and ignore the later visits.
    static void Walk(TProjectNode *node, const std::function<void(TProjectNode *)> &visit)
    {
        visit(node);
        for (int i = 0; i < node->Count(); ++i)
            Walk(node->Item(i), visit);
    }
    // A node without data counts as no element. Callers test Element() as well, since this looks
    // at Data() alone.
    static bool IsElement(const TProjectNode *node) { return node->Data() && node->Data()->IsElementNode; }
};

// What a user sees after clicking an element: its name, a summary whose counts are
// those of the list's lines, coloured lines, and bars only for values below 888.
void ExpectShown(TResultPanel &p, TTreeElement *element)
{
    EXPECT_TRUE(p.lb_Case->Visible);
    EXPECT_EQ(p.lb_Case->Caption.Get(), element->GetName());
    TRichEdit *memo = FElementeTree->memo_Msg;
    // The loop below reads both lists with one index, so unequal lengths must stop here. The
    // ASSERT leaves this function, not the calling test.
    ASSERT_EQ(memo->Lines->Count, int(p.Lines.size()));
    int infos = 0, warnings = 0, errors = 0;
    // For a lift-shaft wall a red line raises the warning count: one RemarkError line gives "1"
    // with the Rem_Warning text in the summary, while the line keeps the error colour.
    const bool lift = dynamic_cast<TData_LW *>(element) != nullptr;
    for (int i = 0; i < int(p.Lines.size()); ++i) {
        const TRemarkLine &line = p.Lines[std::size_t(i)];
        EXPECT_EQ(memo->Lines->Strings[i], line.Text);
        const TTextAttributes a = memo->LineAttributes(i);
        switch (line.Kind) {
        case RemarkError:
            EXPECT_EQ(a.Color, clRed);
            ++(lift ? warnings : errors); // a failing lift-shaft wall is counted as a warning
            break;
        case RemarkWarning:
            EXPECT_EQ(a.Color, clNavy);
            ++warnings;
            break;
        case RemarkInfo:
            EXPECT_EQ(a.Color, RGBColor(100, 100, 100));
            ++infos;
            break;
        // A heading is checked for bold type and not for its colour; like plain lines it is in
        // none of the three counts.
        case RemarkHeading: EXPECT_TRUE(a.Style.Contains(fsBold)); break;
        default: EXPECT_EQ(a.Color, clBlack); break;
        }
    }
    // Stays empty when nothing was counted. Otherwise zero counts are left out and each part ends
    // in a space: two infos and one error give the texts of Remarks, "2" Rem_Information, "1"
    // Rem_Error and RemOut in that order.
    std::string summary;
    if (infos + warnings + errors) {
        summary = GetLngText("Remarks") + " ";
        if (infos)
            summary += std::to_string(infos) + " " + GetLngText("Rem_Information") + " ";
        if (warnings)
            summary += std::to_string(warnings) + " " + GetLngText("Rem_Warning") + " ";
        if (errors)
            summary += std::to_string(errors) + " " + GetLngText("Rem_Error") + " ";
        summary += GetLngText("RemOut");
    }
    EXPECT_EQ(p.lb_Remark->Caption.Get(), summary);
    // Notes alone do not bring up the error label. The sum is the same whichever way the
    // lift-shaft lines were counted.
    EXPECT_EQ(p.lb_Error->Visible, warnings + errors > 0);
    // Both captions are compared even if the second chart is not in use, so they must be set
    // whatever the element.
    for (TLabel *verdict : {p.lb_Maker_Res1, p.lb_Maker_Res2})
        EXPECT_EQ(verdict->Caption.Get(), GetLngText("Rec_Sonitus_Short"));
    for (TChart *chart : {p.chart_Res1, p.chart_Res2}) {
        // Series 0 holds the bar, and the bar's value lies on the X axis. A NaN would fail the
        // comparison below too, as it is not less than anything.
        const TChartSeries *bar = chart->Series(0);
        ASSERT_NE(bar, nullptr);
        for (int i = 0; i < bar->Count(); ++i)
            EXPECT_TRUE(bar->XValue(i) < 888) << element->GetName() << " bar " << bar->XValue(i);
    }
}

TEST_F(ResultPanelTest, EveryElementOfTheExamplesInGermanAndFrench)
{
    for (const char *example : {"Beispielprojekt.son", "Raumsituationen.son", "Aussenwaende.son"})
        for (int language : {1, 3}) {
            SCOPED_TRACE(testing::Message() << example << " language " << language);
            // The French pass takes standard 2 and the German one standard 1, so both standards
            // are gone through.
            TMainForm &form = Open(example, language, language == 3 ? 2 : 1);
            ASSERT_NE(FElementeTree, nullptr);
            // Counts the elements checked; without the test after the walk, a tree with no
            // matching node would pass unnoticed.
            int shown = 0;
            Walk(form.ProjectNode(), [&](TProjectNode *node) {
                TTreeElement *e = node->Element();
                // Nodes without an element, navigation nodes and elements without a dialog are
                // passed over.
                if (!e || !IsElement(node) || !e->HasDialog)
                    return;
                Click(node);
                TResultPanel &p = *form.ResultPanel;
                ++shown;
                ExpectShown(p, e);
                EXPECT_EQ(p.lb_Flag->Caption.Get(), language == 3 ? "FR" : "DE");
            });
            EXPECT_GT(shown, 0);
            // The next pass writes other settings and makes its own form, so this one has to go
            // first.
            Form.reset();
        }
}

TEST_F(ResultPanelTest, ProjectAndFolderNodesHideThePanelAndKeepTheList)
{
    TMainForm &form = Open("Beispielprojekt.son", 1);
    TProjectNode *element = nullptr, *folder = nullptr;
    Walk(form.ProjectNode(), [&](TProjectNode *node) {
        // The parent must have an Element too, so that the folder clicked later is a node with one
        // of its own. The first such pair in tree order is kept.
        if (!element && IsElement(node) && node->Element() && node->Parent() && node->Parent()->Element()) {
            element = node;
            folder = node->Parent();
        }
    });
    ASSERT_NE(element, nullptr);
    Click(element);
    TResultPanel &p = *form.ResultPanel;
    ASSERT_TRUE(p.lb_Case->Visible);
    const int lines = FElementeTree->memo_Msg->Lines->Count;
    // With an empty list the unchanged count checked below would prove nothing.
    ASSERT_GT(lines, 0);
    for (TProjectNode *node : {folder, form.ProjectNode()}) {
        // Brings the panel back before each of the two nodes is clicked; otherwise the second pass
        // would only find what the first had already hidden.
        Click(element);
        Click(node);
        EXPECT_FALSE(p.lb_Case->Visible);
        EXPECT_FALSE(p.lb_Remark->Visible);
        EXPECT_FALSE(p.lb_Error->Visible);
        EXPECT_FALSE(p.lb_CCtr->Visible);
        EXPECT_FALSE(p.panel_Chart1->Visible);
        EXPECT_FALSE(p.panel_Chart2->Visible);
        EXPECT_TRUE(p.lb_Flag->Visible);
        EXPECT_EQ(FElementeTree->memo_Msg->Lines->Count, lines);
    }
    // A navigation node below an element shows that element.
    for (int i = 0; i < element->Count(); ++i) {
        // Hides the panel first, so that its being visible afterwards can come from the click on
        // the child node alone.
        Click(folder);
        Click(element->Item(i));
        EXPECT_TRUE(p.lb_Case->Visible);
        EXPECT_EQ(p.lb_Case->Caption.Get(), element->Element()->GetName());
    }
}

// The controls show the model: the chart's series, its axis, the verdict pictures.
// Showing the element shown again, as activating its editor does, leaves the remark list
// as it is (the text cursor where the planner put it); a list that something else wrote
// to meanwhile is written anew.
TEST_F(ResultPanelTest, TheSameResultsAgainLeaveTheListAsItIs)
{
    TMainForm &form = Open("Raumsituationen.son", 1);
    TProjectNode *element = nullptr;
    Walk(form.ProjectNode(), [&](TProjectNode *node) {
        if (!element && IsElement(node) && node->Element() && node->Element()->HasDialog)
            element = node;
    });
    ASSERT_NE(element, nullptr);
    Click(element);
    TResultPanel &p = *form.ResultPanel;
    TRichEdit *memo = FElementeTree->memo_Msg;
    ASSERT_GT(memo->Lines->Count, 1);
    QTextCursor cursor = memo->textCursor();
    // A position away from the start, so that a cursor put back to 0 can be told from one left
    // alone.
    cursor.setPosition(5);
    memo->setTextCursor(cursor);

    // Calls the panel directly instead of going through the tree, with the node that is already
    // shown.
    p.ShowResults(element);
    EXPECT_EQ(memo->textCursor().position(), 5);
    ExpectShown(p, element->Element());

    // Adds a line the panel does not know of. ExpectShown compares the line counts first, so it
    // passes only if the second ShowResults has written the list anew.
    AddInfoMessage(RK_PLAIN, "from elsewhere");
    p.ShowResults(element);
    ExpectShown(p, element->Element());
}

TEST_F(ResultPanelTest, ControlsShowTheModel)
{
    TMainForm &form = Open("Beispielprojekt.son", 1);
    TResultPanel &p = *form.ResultPanel;
    // Set at the first element that shows a chart; later visits then return at once.
    bool checked = false;
    Walk(form.ProjectNode(), [&](TProjectNode *node) {
        if (checked || !IsElement(node) || !node->Element())
            return;
        Click(node);
        // Whether an element has a result is known only after the click, so those without a chart
        // are skipped here.
        if (!p.panel_Chart1->Visible)
            return;
        checked = true;
        // The model is read after the click that filled it; the controls are compared with it and
        // not with fixed numbers, so a changed example project does not break the test.
        const TPanelChart &model = p.Model.Charts[0];
        EXPECT_EQ(p.chart_Res1->Visible, model.ChartVisible);
        EXPECT_EQ(p.chart_Res1->BottomAxis().Minimum, model.Chart.BottomAxis.Minimum);
        EXPECT_EQ(p.chart_Res1->BottomAxis().Maximum, model.Chart.BottomAxis.Maximum);
        for (int s = 0; s < 3; ++s) {
            // The counts must agree before the points are compared, as the inner loop reads both
            // series with the same index.
            ASSERT_EQ(p.chart_Res1->Series(s)->Count(), model.Chart.Series(s)->Count());
            for (int i = 0; i < model.Chart.Series(s)->Count(); ++i)
                EXPECT_EQ(p.chart_Res1->Series(s)->XValue(i), model.Chart.Series(s)->XValue(i));
        }
        EXPECT_EQ(p.lb_Results1->Caption.Get(), model.Results);
        EXPECT_EQ(p.lb_Head1->Caption.Get(), model.Head);
        // Every value other than OK and NoOK falls to the empty picture.
        const char *picture = model.DinPicture == TPanelPicture::OK     ? "img_OK"
                              : model.DinPicture == TPanelPicture::NoOK ? "img_noOK"
                                                                        : "img_Leer";
        auto *source = dynamic_cast<TImage *>(form.FindComponent(picture));
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(p.img_DIN_Res1->Picture->Image(), source->Picture->Image());
        EXPECT_EQ(p.lb_DIN_Res1->Visible, model.DinLabelVisible);
        // One paint at the control's own size: the panel's charts are small, the bar must still show.
        const QImage image = p.chart_Res1->ToImage();
        // Each comparison adds 0 or 1, so this counts pixels of exactly the bar's colour; blended
        // edge pixels do not count, hence a low limit rather than an exact number.
        int barPixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                barPixels += image.pixelColor(x, y) == QColor(96, 150, 215);
        EXPECT_GT(barPixels, 20);
    });
    // Fails if no element of the project showed a chart, in which case none of the checks above
    // ran.
    EXPECT_TRUE(checked);
}

// The verdict pictures are the main window's images: one that is gone is a fault that
// names it, not a verdict shown without its picture.
TEST_F(ResultPanelTest, AVerdictPictureThatIsGoneIsAFault)
{
    TMainForm &form = Open("Beispielprojekt.son", 1);
    TProjectNode *element = nullptr;
    Walk(form.ProjectNode(), [&](TProjectNode *node) {
        if (!element && IsElement(node) && node->Element())
            element = node;
    });
    ASSERT_NE(element, nullptr);
    const char *const names[] = {"img_Leer", "img_OK", "img_noOK", "img_MakernoOK"};
    for (const char *name : names) {
        TComponent *image = form.FindComponent(name);
        ASSERT_NE(image, nullptr) << name;
        // Renaming makes the lookup by name fail while the image itself stays alive, so nothing
        // has to be destroyed or rebuilt.
        image->Name = std::string("gone_") + name;
    }
    // The click runs in a child process, so the form of this process survives. The pattern accepts
    // any of the four names, because which one is asked for first depends on the element's result.
    EXPECT_DEATH(Click(element), "control \"img_[A-Za-z]*\" of .* was never created");
    // Gives the images their names back, since the renaming took place in this process as well.
    for (const char *name : names)
        form.FindComponent(std::string("gone_") + name)->Name = name;
}

TEST_F(ResultPanelTest, OpeningAnotherProjectHidesThePanel)
{
    TMainForm &form = Open("Beispielprojekt.son", 1);
    Walk(form.ProjectNode(), [&](TProjectNode *node) {
        // Clicks elements until one brings up the panel; from then on the condition is false and
        // the selection stays.
        if (IsElement(node) && node->Element() && !form.ResultPanel->lb_Case->Visible)
            Click(node);
    });
    ASSERT_TRUE(form.ResultPanel->lb_Case->Visible);
    // Loads into the same form, so the panel still holds the first project's element when the
    // second one arrives.
    ASSERT_TRUE(form.OpenProject(ExamplesFolder() + "Raumsituationen.son"));
    EXPECT_FALSE(form.ResultPanel->lb_Case->Visible);
    EXPECT_FALSE(form.ResultPanel->panel_Chart1->Visible);
}

// Data that fail the check keep the twin's earlier values; the panel then shows the
// check's messages as errors and no result, not those earlier values.
TEST_F(ResultPanelTest, AnElementWhoseCheckFailedShowsWhyAndNoResult)
{
    TMainForm &form = Open("Beispielprojekt.son", 1);
    TProjectNode *node = nullptr;
    Walk(form.ProjectNode(), [&](TProjectNode *n) {
        // A node without an element gives a null pointer here and is passed over; the successful
        // cast is also what permits the static_cast below.
        if (!node && dynamic_cast<TData_HTW *>(n->Element()))
            node = n;
    });
    ASSERT_NE(node, nullptr);
    auto &wall = *static_cast<TData_HTW *>(node->Element());
    wall.Text(7) = "10000"; // V1 above its maximum
    // The check runs in here, so this must come before the failure is asked for and before the
    // click.
    wall.Calculate(nullptr);
    ASSERT_TRUE(wall.LastCheckFailed());
    // The list expected below reads messages 0 and 1.
    ASSERT_EQ(wall.LastCheckMessages().size(), 2u);
    Click(node);
    TResultPanel &p = *form.ResultPanel;
    EXPECT_FALSE(p.panel_Chart1->Visible || p.panel_Chart2->Visible);
    EXPECT_EQ(p.lb_Case->Caption.Get(), wall.GetName());
    // The two messages become one remark: the first line is plain and the second is the error, so
    // the summary counts one error, not two.
    const TRemarkLines expected = {{RemarkPlain, ""},
                                   {RemarkHeading, wall.GetName() + ":"},
                                   {RemarkPlain, ""},
                                   {RemarkPlain, "        " + wall.LastCheckMessages()[0]},
                                   {RemarkError, "        " + wall.LastCheckMessages()[1]}};
    EXPECT_EQ(p.Lines, expected);
    // The global flag of this element type must be set as well as the label.
    EXPECT_EQ(ResultErrorsHTW, 1);
    EXPECT_TRUE(p.lb_Error->Visible);
    ExpectShown(p, &wall);
}

// The lift-shaft wall has no adaptation term: the tag of the element shown before goes.
TEST_F(ResultPanelTest, ALiftShaftWallShowsNoAdaptationTermTag)
{
    TMainForm &form = Open("Beispielprojekt.son", 1);
    TProjectNode *rated = nullptr, *lift = nullptr;
    Walk(form.ProjectNode(), [&](TProjectNode *node) {
        if (!IsElement(node) || !node->Element())
            return;
        if (!lift && dynamic_cast<TData_LW *>(node->Element()))
            lift = node;
        // Whether an element has the tag shows only after a click. Once one is found, no further
        // element is clicked.
        if (!rated && !dynamic_cast<TData_LW *>(node->Element())) {
            Click(node);
            if (form.ResultPanel->lb_CCtr->Visible)
                rated = node;
        }
    });
    ASSERT_NE(rated, nullptr);
    ASSERT_NE(lift, nullptr);
    // Shows the tagged element directly before the lift-shaft wall, so that there is a tag to be
    // taken away.
    Click(rated);
    ASSERT_TRUE(form.ResultPanel->lb_CCtr->Visible);
    Click(lift);
    EXPECT_FALSE(form.ResultPanel->lb_CCtr->Visible);
    // The text must go too; a merely hidden tag would keep the old term.
    EXPECT_EQ(form.ResultPanel->lb_CCtr->Caption.Get(), "");
}

// Only the standard in force is lit, on the tool bar alone and beside an element; a
// change of standard takes the warning colour of the element shown before away.
TEST_F(ResultPanelTest, OnlyTheStandardInForceIsLitAndASwitchClearsTheWarningColours)
{
    TMainForm &form = Open("Beispielprojekt.son", 1, 2);
    TResultPanel &p = *form.ResultPanel;
    // Lit means the normal tag colour or the warning red. Comparing that with norm == 1 or norm ==
    // 2 checks both ways at once: for standard 2 the SIA tag must be lit and the DIN tag must not
    // be.
    auto expectLit = [&](int norm, const char *when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(p.lb_DIN->Visible && p.lb_SIA->Visible);
        EXPECT_EQ(p.lb_DIN->Color.Get() == kTagColor || p.lb_DIN->Color.Get() == clRed, norm == 1);
        EXPECT_EQ(p.lb_SIA->Color.Get() == kTagColor || p.lb_SIA->Color.Get() == clRed, norm == 2);
        // The other tag must have exactly the unlit colour, not just any colour that differs from
        // the lit ones.
        EXPECT_EQ((norm == 1 ? p.lb_SIA : p.lb_DIN)->Color.Get(), kTagUnlitColor);
    };
    // Searches the tree on every call, because the project is opened again further down and a node
    // kept from before must not be used after that.
    auto firstElement = [&] {
        TProjectNode *element = nullptr;
        Walk(form.ProjectNode(), [&](TProjectNode *node) {
            if (!element && IsElement(node) && node->Element() && node->Element()->HasDialog)
                element = node;
        });
        return element;
    };
    ASSERT_NE(firstElement(), nullptr);
    Click(firstElement());
    // SIA 181 in German (Germany): the element's list warns, the tags turn red.
    ASSERT_EQ(p.lb_Flag->Color.Get(), clRed);
    // Both tags must be red first, or the return to the normal colour after the switch would prove
    // nothing.
    ASSERT_EQ(p.lb_SIA->Color.Get(), clRed);
    expectLit(2, "SIA 181 beside an element");
    // Holds the answers, in order, for message boxes during the switch; it has to exist before
    // ApplyStandard is called.
    TMessageBoxScript boxes{IDYES, IDNO};
    ASSERT_TRUE(form.ApplyStandard(1));
    EXPECT_EQ(p.lb_Flag->Color.Get(), kTagColor);
    EXPECT_EQ(p.lb_Flag->Caption.Get(), "DE");
    expectLit(1, "DIN after the switch");
    // Opens the project again, so that the last check covers an element shown afresh under the new
    // standard.
    ASSERT_TRUE(form.OpenProject(ExamplesFolder() + "Beispielprojekt.son"));
    Click(firstElement());
    expectLit(1, "DIN beside an element");
}

} // namespace
