// The project tree window with the test element kind: the tree of a project
// file, New, Duplicate, Delete, opening editors, the remark list.
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/Settings.h"
#include "SrcBA/UCalcType.h"
#include "SrcBA/UElementeTree.h"
#include "SrcBA/UProjectData.h"
#include "SrcBA/UProjectEvents.h"
#include "SrcBA/UProjectIO.h"
#include "SrcBA/URemarkList.h"
#include "TestFolders.h"
#include "TreeTestKind.h"
#include "platform/Menus.h"
#include "platform/MessageBox.h"
#include "platform/TEdit.h"
#include "platform/TLabel.h"
#include "platform/TRadioGroup.h"
#include "platform/TRichEdit.h"
#include "platform/TTreeView.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives a real project tree window on the golden.son fixture and compares project nodes, their
// view nodes and the elements behind them. Commands act on the selected node, so a test selects
// first, calls the click handler, then reads the outcome from the test kind's counters, the
// scripted message boxes and TreeWindowHooks. Modal forms and boxes get their answers from hooks
// set beforehand, so nothing waits for a user. Much of this state is global, which is why the
// fixture sets it up and clears it around its tests; the two tests without the fixture need
// FElementeTree to be null.
std::string FixturePath(const std::string &name) { return std::string(SONITUS_FIXTURES_DIR) + "/project/" + name; }

// Gives its tests a fresh window with the fixture project open. The accessors look nodes up by
// position at the time of the call and keep no pointers, so they stay usable after a command has
// added or removed elements.
class ElementeTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Read before the test folder is made, because TearDown has to put this path back.
        SavedSettings = SettingsFilePath();
        Dir = MakeTestSettingsFolder("tree");
        // The kinds must be known before the project file is opened, since its elements are of
        // these kinds.
        RegisterTreeTestKinds();
        // Static members of the editor class outlive a test, so what an earlier one recorded is
        // dropped here.
        TTestEditor::ClosedNames.clear();
        TTestEditor::OnDestroyed = nullptr;
        // The calculation-type chooser of New answers OK.
        TForm::ModalHook = [](TForm &form) { form.ModalResult = mrOk; };
        Window = new TFElementeTree(nullptr);
        ASSERT_TRUE(Window->OpenProjectFile(FixturePath("golden.son")));
        // A message box during opening would mean that the fixture was not read cleanly, and it
        // would also shift the box counts the tests rely on.
        ASSERT_EQ(Boxes.Count(), 0);
    }
    void TearDown() override
    {
        // The window goes first: its destruction closes editors and writes the tree width to the
        // settings file, so the hooks, the registered kinds, the settings path and the folder must
        // still be in place. A test that deleted the window itself sets the pointer to null, which
        // makes this delete do nothing.
        delete Window;
        TreeWindowHooks = TTreeWindowHooks{};
        TForm::ModalHook = nullptr;
        UnregisterTreeTestKinds();
        SetSettingsFilePath(SavedSettings);
        RemoveTestFolder(Dir);
    }

    TProjectNode *Project() { return Window->ProjectNode(); }
    TProjectNode *TestFolder() { return Project()->Item(0); }
    // The index is the present position in the folder. After Element(0) is deleted, Element(0) is
    // the node that was Element(1) before.
    TProjectNode *Element(int i) { return TestFolder()->Item(i); }
    // Null when the element is of another kind, as for those in the second folder, which are cast
    // to TData_Test instead.
    TData_TestEd *ElementOf(TProjectNode *n) { return dynamic_cast<TData_TestEd *>(n->Element()); }
    TFolder_TestCounting *FolderElement() { return dynamic_cast<TFolder_TestCounting *>(TestFolder()->Element()); }
    // Null when no editor is open for the node's element. The node must have an element, because
    // it is dereferenced without a check.
    TTestEditor *EditorOf(TProjectNode *n) { return dynamic_cast<TTestEditor *>(n->Element()->OpenForm); }
    std::string Selected() { return Window->SelectedNode() ? Window->SelectedNode()->Text : "<none>"; }

    std::string Dir, SavedSettings;
    TMessageBoxScript Boxes;
    TFElementeTree *Window = nullptr;
};

// The size comparison comes first because the subtraction is unsigned: with a suffix longer than
// the text it would wrap round to a huge start position.
bool EndsWith(const std::string &s, const std::string &suffix)
{
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

TEST_F(ElementeTree, ProjectFileOpensIntoTheTreeWithImagesAndExpandedState)
{
    // The window makes itself known through this global on construction and clears it on
    // destruction; the free functions of the tree reach the window this way.
    EXPECT_EQ(FElementeTree, Window);
    TTreeNode *root = Window->TV->GetFirstNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Text, "Haus am See");
    EXPECT_EQ(root->Data, Project());
    EXPECT_EQ(CurrentProjectData, Project()->Element());
    struct Row {
        TProjectNode *node;
        std::string text;
        int image;
        bool expanded;
    };
    // Rows are addressed by project node, so the loop also proves that ViewNode finds the
    // counterpart of nodes at every depth, from the project down to a navigation node.
    const Row rows[] = {
        {Project(), "Haus am See", 4, true},    {TestFolder(), "Testelemente", 2, true},
        {Element(0), "(V1) Wand Süd", 0, true}, {Element(0)->Item(0), "Results", 6, false},
        {Element(1), "Kopie = Wand", 0, false}, {Project()->Item(1), "Zweite Art", 3, false},
    };
    for (const Row &r : rows) {
        TTreeNode *view = Window->ViewNode(r.node);
        ASSERT_NE(view, nullptr) << r.text;
        EXPECT_EQ(view->Text, r.text);
        EXPECT_EQ(view->ImageIndex, r.image) << r.text;
        EXPECT_EQ(view->Expanded, r.expanded) << r.text;
    }
    // Opening calculates the project.
    EXPECT_EQ(ElementOf(Element(0))->CalculateCount, 1);

    // What the user opens or closes in the view is what the file keeps.
    Window->ViewNode(Project()->Item(1))->Expanded = true;
    Window->ViewNode(TestFolder())->Expanded = false;
    EXPECT_TRUE(Project()->Item(1)->Expanded);
    EXPECT_FALSE(TestFolder()->Expanded);
}

TEST_F(ElementeTree, AFileThatCannotBeReadLeavesTheOpenProject)
{
    // One error box and a false result are expected, with the old tree still shown: a failed read
    // must not cost the user the project that is open.
    EXPECT_FALSE(Window->OpenProjectFile(Dir + "/missing.son"));
    ASSERT_EQ(Boxes.Count(), 1);
    EXPECT_EQ(Boxes.Last().Flags, MB_ICONERROR | MB_OK);
    EXPECT_EQ(Window->TV->GetFirstNode()->Text, "Haus am See");
}

TEST_F(ElementeTree, NewAddsATemplateElementToTheFolderAndOpensItsEditor)
{
    int asked = 0;
    TForm::ModalHook = [&](TForm &form) {
        auto *chooser = dynamic_cast<TCalcType_Form *>(&form);
        // An ASSERT inside a lambda leaves only the lambda. The counter then stays 0, so the check
        // of asked after the click fails as well.
        ASSERT_NE(chooser, nullptr);
        ++asked;
        chooser->rg_CalcType->ItemIndex = 2;
        chooser->ModalResult = mrOk;
    };
    // Cleared so that the true expected further down can only come from New itself.
    Window->ProjectModified = false;
    Window->SelectNode(Element(1)); // an element: New goes to its folder
    Window->NodeNewClick(nullptr);

    EXPECT_EQ(asked, 1);
    ASSERT_EQ(TestFolder()->Count(), 3);
    TProjectNode *added = Element(2);
    // Only "(V1) Wand Süd" carries a number here; "Kopie = Wand" has none, so the next number is
    // 2.
    EXPECT_EQ(added->Text, "(V2) " + GetLngText("Test element")) << "the folder already holds (V1)";
    EXPECT_EQ(Window->ViewNode(added)->Text, added->Text);
    EXPECT_EQ(Window->ViewNode(added)->ImageIndex, 0);
    EXPECT_EQ(Selected(), added->Text);
    EXPECT_TRUE(Window->ProjectModified);
    // The chosen type, 2 here, is handed to the new element through globals. They must be back at
    // -1 afterwards, or the choice would leak into elements made later.
    EXPECT_EQ(DefaultCalcType, -1);
    EXPECT_EQ(DefaultDirection, -1);
    EXPECT_TRUE(Window->ViewNode(TestFolder())->Expanded);
    EXPECT_EQ(FolderElement()->ChildrenChangedCount, 1);
    EXPECT_EQ(ElementOf(added)->CalculateCount, 1);
    ASSERT_NE(EditorOf(added), nullptr);
    // Filled exactly once: a second PutData on opening would be wasted work and could overwrite
    // entries.
    EXPECT_EQ(EditorOf(added)->PutDataCount, 1);
    EXPECT_EQ(EditorOf(added)->edName->Text, added->Text);
    EXPECT_TRUE(EditorOf(added)->Visible);
}

TEST_F(ElementeTree, CancelledCalculationTypeAddsNothing)
{
    // Replaces the OK answer from SetUp. Cancelling must leave the folder at its two elements and
    // the default type at -1.
    TForm::ModalHook = [](TForm &form) { form.ModalResult = mrCancel; };
    Window->SelectNode(TestFolder());
    Window->NodeNewClick(nullptr);
    EXPECT_EQ(TestFolder()->Count(), 2);
    EXPECT_EQ(DefaultCalcType, -1);
}

TEST_F(ElementeTree, DuplicateCopiesTheSelectedElementUnderANewName)
{
    // Duplicate climbs from a navigation node to the element that owns it, so the copy lands in
    // the folder and not below the element.
    Window->SelectNode(Element(0)->Item(0)); // its navigation node
    Window->NodeCopyClick(nullptr);

    ASSERT_EQ(TestFolder()->Count(), 3);
    TProjectNode *copy = Element(2);
    EXPECT_EQ(copy->Text, "(V2) Wand Süd") << "the folder's next number in place of the copied one's";
    EXPECT_EQ(Selected(), copy->Text);
    const TData_TestEd *from = ElementOf(Element(0));
    const TData_TestEd *to = ElementOf(copy);
    EXPECT_EQ(to->T_INTTEXT, from->T_INTTEXT);
    EXPECT_EQ(to->T_MEMO, from->T_MEMO);
    EXPECT_EQ(to->T_INTS, from->T_INTS);
    EXPECT_EQ(copy->Count(), 1); // with its navigation node, shown in the view too
    EXPECT_NE(Window->ViewNode(copy->Item(0)), nullptr);
    EXPECT_EQ(FolderElement()->ChildrenChangedCount, 1);
    EXPECT_EQ(EditorOf(copy), nullptr); // Duplicate opens no editor
    EXPECT_TRUE(Window->ProjectModified);
}

// New and Duplicate add nothing beyond what a project file may hold, and say so.
TEST_F(ElementeTree, AProjectAtItsBoundTakesNoFurtherElement)
{
    // Filler nodes are added straight to the project nodes, up to one block below the bound. The
    // Duplicate that follows takes the last block, although the copy brings a navigation node
    // along: that node does not count as a block.
    TProjectNode *filler = Project()->AddChild("filler");
    while (ProjectBlockCount(*Project()) < kMaxProjectBlocks - 1)
        filler->AddChild("x");
    Window->SelectNode(Element(0));
    Window->NodeCopyClick(nullptr);
    ASSERT_EQ(TestFolder()->Count(), 3) << "the last block the bound allows";
    ASSERT_EQ(ProjectBlockCount(*Project()), kMaxProjectBlocks);
    EXPECT_EQ(Boxes.Count(), 0);
    int asked = 0;
    // Counts the modal forms shown from here on; it must stay 0, as both commands have to check
    // the bound before they ask anything.
    TForm::ModalHook = [&](TForm &form) { ++asked, form.ModalResult = mrOk; };
    Window->SelectNode(Element(0));
    Window->NodeNewClick(nullptr);
    Window->NodeCopyClick(nullptr);
    EXPECT_EQ(TestFolder()->Count(), 3);
    EXPECT_EQ(asked, 0) << "refused before the calculation type is asked";
    ASSERT_EQ(Boxes.Count(), 2);
    // The message quotes the bound, so this text has to change together with kMaxProjectBlocks.
    EXPECT_EQ(Boxes.Last().Text, FillIn(GetLngTextLines("MSGBOX_ProjectFull"), {"25000"}));
}

TEST_F(ElementeTree, DeleteAsksThenClosesTheEditorAndRemovesTheElement)
{
    int hidden = 0;
    TreeWindowHooks.HideResults = [&] { ++hidden; };
    OpenEditorForNode(Window, Element(0));
    ASSERT_NE(EditorOf(Element(0)), nullptr);
    Window->SelectNode(Element(0));

    // The answer is set before the click because the question is asked and answered inside
    // NodeDeleteClick.
    Boxes.Answer(IDNO);
    Window->NodeDeleteClick(nullptr);
    EXPECT_EQ(TestFolder()->Count(), 2);
    EXPECT_EQ(Boxes.Last().Flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_NE(Boxes.Last().Text.find("(V1) Wand Süd"), std::string::npos);

    // An editor that goes while its node is being deleted cannot open it again.
    bool deletingSeen = false;
    // Runs while the editor is being destroyed. Both the element's node and its child must already
    // be marked as deleting, and the attempt to open the editor again must have no effect; the
    // OpenCount of 0 below confirms this.
    TTestEditor::OnDestroyed = [&](TTestEditor &editor) {
        deletingSeen = Window->IsDeleting(editor.TreeNode) && Window->IsDeleting(editor.TreeNode->Item(0));
        OpenEditorForNode(Window, editor.TreeNode);
    };
    Window->ProjectModified = false;
    Boxes.Answer(IDYES);
    Window->NodeDeleteClick(nullptr);
    // The lambda refers to locals of this test, so it is taken out before editors can be destroyed
    // elsewhere.
    TTestEditor::OnDestroyed = nullptr;
    EXPECT_TRUE(deletingSeen);
    // By now Element(0) is the element that moved up, which was never marked.
    EXPECT_FALSE(Window->IsDeleting(Element(0)));
    ASSERT_EQ(TestFolder()->Count(), 1);
    EXPECT_EQ(Element(0)->Text, "Kopie = Wand");
    EXPECT_EQ(Window->TV->Count(), 7); // the element and its navigation node are gone from the view
    EXPECT_EQ(TTestEditor::ClosedNames, (std::vector<std::string>{"(V1) Wand Süd"}));
    EXPECT_EQ(TTestEditor::OpenCount, 0);
    // One call in total: the refused deletion before must not hide the results panel.
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(FolderElement()->ChildrenChangedCount, 1);
    EXPECT_TRUE(Window->ProjectModified);
    // Folders and the project are not deleted.
    Window->SelectNode(TestFolder());
    Window->NodeDeleteClick(nullptr);
    EXPECT_EQ(Project()->Count(), 2);
}

TEST_F(ElementeTree, OpenEditorBringsAnOpenOneToTheFrontAndARefusedOneChangesNothing)
{
    OpenEditorForNode(Window, Element(0));
    TTestEditor *first = EditorOf(Element(0));
    ASSERT_NE(first, nullptr);
    first->WindowState = wsMinimized;
    OpenEditorForNode(Window, Element(0));
    EXPECT_EQ(EditorOf(Element(0)), first);
    EXPECT_EQ(first->WindowState, wsNormal);
    // Still 1: bringing the editor to the front does not load the data again, which would discard
    // what the user has typed.
    EXPECT_EQ(first->PutDataCount, 1);
    EXPECT_EQ(TTestEditor::OpenCount, 1);

    // Three more open; the fifth is refused with its box and nothing else.
    std::vector<std::string> lines;
    // Each round adds one copy, from Element(1) only, so the folder grows from 2 to 6 elements.
    for (int i = 0; i < 4; ++i) {
        Window->SelectNode(TestFolder());
        Window->NodeCopyClick(nullptr); // nothing selected to copy: no copy
        Window->SelectNode(Element(1));
        Window->NodeCopyClick(nullptr);
    }
    ASSERT_EQ(TestFolder()->Count(), 6);
    // With the editor of Element(0) still open, these three reach the limit of 4.
    for (int i = 1; i < 4; ++i)
        OpenEditorForNode(Window, Element(i));
    EXPECT_EQ(TTestEditor::OpenCount, 4);
    // The difference is checked, not the total, so boxes shown earlier in the test do not matter.
    const int boxes = Boxes.Count();
    OpenEditorForNode(Window, Element(4));
    EXPECT_EQ(Element(4)->Element()->OpenForm, nullptr);
    EXPECT_EQ(TTestEditor::OpenCount, 4);
    ASSERT_EQ(Boxes.Count(), boxes + 1);
    EXPECT_EQ(Boxes.Last().Text, "Max. 4");

    // With the limit lifted (a project report) it opens, minimised and not shown.
    LimitOpenEditors = false;
    OpenEditorsMinimised = true;
    OpenEditorForNode(Window, Element(4));
    // Both globals are reset before the next ASSERT, which could otherwise leave the test early
    // and pass the lifted limit on to the tests that follow.
    LimitOpenEditors = true;
    OpenEditorsMinimised = false;
    ASSERT_NE(EditorOf(Element(4)), nullptr);
    EXPECT_FALSE(EditorOf(Element(4))->Visible);
    EXPECT_EQ(TTestEditor::OpenCount, 5);
}

TEST_F(ElementeTree, ANavigationNodeOpensItsElementsEditorAtItsPage)
{
    TProjectNode *flank = AddNaviNode(Element(1), "F2", NT_NAVI_TEST, 102);
    OpenEditorForNode(Window, flank);
    TTestEditor *editor = EditorOf(Element(1));
    ASSERT_NE(editor, nullptr);
    // The page code travels in a global that the editor reads while it is constructed; once the
    // editor exists the global is back at 106, so the next editor does not start on this page.
    EXPECT_EQ(editor->StartPage, 102); // NaviPageRS while the editor was made
    EXPECT_EQ(editor->Pages, (std::vector<int>{102}));
    EXPECT_EQ(NaviPageRS, 106);
    EXPECT_EQ(editor->TreeNode, Element(1));

    // The open editor switches to the page of another navigation node.
    Window->SelectNode(Element(1)->Item(0));
    Window->TVDblClick(nullptr);
    EXPECT_EQ(EditorOf(Element(1)), editor);
    EXPECT_EQ(editor->Pages, (std::vector<int>{102, 905}));
    EXPECT_EQ(TTestEditor::OpenCount, 1);

    // An external-wall page code goes to EditorStartPage, which is reset afterwards.
    TProjectNode *wall = AddNaviNode(Element(0), "AW", NT_NAVI_AW_WALL, 201);
    OpenEditorForNode(Window, wall);
    EXPECT_EQ(EditorOf(Element(0))->Pages, (std::vector<int>{201}));
    EXPECT_EQ(EditorStartPage, 206);
}

TEST_F(ElementeTree, NodesWithoutDialogOpenNothing)
{
    // Clearing the flag on the element also blocks its navigation node, since that opens the same
    // editor. A null node is accepted too, and none of the three calls shows a box.
    Element(0)->Element()->HasDialog = 0;
    OpenEditorForNode(Window, Element(0));
    OpenEditorForNode(Window, Element(0)->Item(0));
    OpenEditorForNode(Window, nullptr);
    EXPECT_EQ(TTestEditor::OpenCount, 0);
    EXPECT_EQ(Boxes.Count(), 0);
}

TEST_F(ElementeTree, AcceptDialogDataTakesTheEditorsValuesAndName)
{
    OpenEditorForNode(Window, Element(1));
    TTestEditor *editor = EditorOf(Element(1));
    editor->edName->Text = "Wand Nord";
    Window->ProjectModified = false;
    int saveButton = 0;
    // Counts only changes to true, so it tells how often the save button would be enabled.
    TreeWindowHooks.ProjectModifiedChanged = [&](bool m) { saveButton += m ? 1 : 0; };
    EXPECT_TRUE(Window->AcceptDialogData(Element(1), editor));
    EXPECT_EQ(ElementOf(Element(1))->NAME, "Wand Nord");
    EXPECT_EQ(Element(1)->Text, "Wand Nord");
    EXPECT_EQ(Window->ViewNode(Element(1))->Text, "Wand Nord");
    EXPECT_TRUE(Window->ProjectModified);
    EXPECT_EQ(saveButton, 1);

    Window->NotifyChildrenChanged(TestFolder());
    // Exactly 1, from the explicit call above: taking over dialog data does not by itself report a
    // change of the folder's children.
    EXPECT_EQ(FolderElement()->ChildrenChangedCount, 1);
}

TEST_F(ElementeTree, ClickShowsTheResultsOfTheElementOfTheSelection)
{
    std::vector<TProjectNode *> shown;
    int hidden = 0;
    TreeWindowHooks.ShowResults = [&](TProjectNode *n) { shown.push_back(n); };
    TreeWindowHooks.HideResults = [&] { ++hidden; };
    // A navigation node stands for its element, so the hook receives Element(0); a folder is
    // passed on as itself, and an empty selection hides the panel.
    Window->SelectNode(Element(0)->Item(0));
    Window->TVClick(nullptr);
    Window->SelectNode(TestFolder());
    Window->TVClick(nullptr);
    Window->TV->Selected = nullptr;
    Window->TVClick(nullptr);
    EXPECT_EQ(shown, (std::vector<TProjectNode *>{Element(0), TestFolder()}));
    EXPECT_EQ(hidden, 1);
    // A right click on another node selects it for its menu, and the panel follows.
    Window->SelectNode(Element(0));
    shown.clear();
    // Item rectangles are in viewport coordinates, so the mouse events go to the viewport and not
    // to the tree widget.
    QWidget *view = Window->TV->viewport();
    const QPoint folder = Window->TV->visualItemRect(Window->ViewNode(TestFolder())->QtItem()).center();
    QTest::mousePress(view, Qt::RightButton, {}, folder);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, folder, view->mapToGlobal(folder));
    QCoreApplication::sendEvent(view, &menu);
    QTest::mouseRelease(view, Qt::RightButton, {}, folder);
    EXPECT_EQ(Window->SelectedNode(), TestFolder());
    // Press, menu and release together show the results once, not once per event.
    EXPECT_EQ(shown, std::vector<TProjectNode *>{TestFolder()});
}

TEST_F(ElementeTree, CalculateProjectRunsEveryElement)
{
    CalculateProject();
    // Opening the project calculated once and this call adds the second run; elements in the
    // second folder are included.
    EXPECT_EQ(ElementOf(Element(0))->CalculateCount, 2);
    EXPECT_EQ(ElementOf(Element(1))->CalculateCount, 2);
    EXPECT_EQ(dynamic_cast<TData_Test *>(Project()->Item(1)->Item(0)->Element())->CalculateCount, 2);
}

TEST_F(ElementeTree, RemarkListColoursItsLinesByKind)
{
    ClearInfoMessages();
    EXPECT_EQ(Window->lb_Header->Caption, "");
    EXPECT_EQ(Window->lb_Header->Color, clWhite);
    struct Row {
        int kind;
        const char *text;
        TColor color;
        bool bold;
    };
    // The order matters, because a heading and an unknown kind take the colour of the line before.
    // The first heading is red after the error, kind 7 stays navy after the warning, and the last
    // heading is grey after the info line.
    const Row rows[] = {
        {RK_ERROR, "error", clRed, false},
        {RK_HEADING, "heading after an error", clRed, true},
        {RK_PLAIN, "plain", clBlack, false},
        {RK_WARNING, "warning", clNavy, false},
        {7, "unknown kind keeps the colour", clNavy, false},
        {RK_INFO, "info", RGBColor(100, 100, 100), false},
        {RK_HEADING, "<b>x</b>", RGBColor(100, 100, 100), true},
    };
    for (const Row &r : rows)
        AddInfoMessage(r.kind, r.text);
    ASSERT_EQ(Window->memo_Msg->Lines->Count, int(std::size(rows)));
    for (int i = 0; i < int(std::size(rows)); ++i) {
        EXPECT_EQ(Window->memo_Msg->Lines->Get(i), rows[i].text);
        EXPECT_EQ(Window->memo_Msg->LineAttributes(i).Color, rows[i].color) << rows[i].text;
        EXPECT_EQ(Window->memo_Msg->LineAttributes(i).Style.Contains(fsBold), rows[i].bold) << rows[i].text;
    }
    EXPECT_EQ(Window->lb_Header->Caption, " " + GetLngText("Remarks_Infos"));
    EXPECT_EQ(Window->lb_Header->Color, RGBColor(242, 242, 249));
    // Plain text: markup shows as it stands.
    EXPECT_NE(Window->memo_Msg->toPlainText().toStdString().find("<b>x</b>"), std::string::npos);

    // The lines are appended to the 7 already there and start in black again, although the entry
    // before them is grey.
    ShowInfoLines(nullptr, {"catalogue line 1", "catalogue line 2"});
    EXPECT_EQ(Window->memo_Msg->Lines->Count, int(std::size(rows)) + 2);
    EXPECT_EQ(Window->memo_Msg->LineAttributes(Window->memo_Msg->Lines->Count - 1).Color, clBlack);

    // A text with a line break stays one entry.
    ClearInfoMessages();
    AddInfoMessage(RK_PLAIN, "first\r\nsecond");
    EXPECT_EQ(Window->memo_Msg->Lines->Count, 1);
    EXPECT_EQ(Window->memo_Msg->toPlainText().toStdString(), "first\nsecond");
    ClearInfoMessages();
    EXPECT_EQ(Window->memo_Msg->Lines->Count, 0);
}

TEST_F(ElementeTree, ReaderNotesAndTheModifiedFlagReachTheWindow)
{
    ClearInfoMessages();
    Window->ProjectModified = false;
    TDataIO::ShowReadMessage("note of the reader");
    // One note produces two entries, with the note itself first.
    ASSERT_EQ(Window->memo_Msg->Lines->Count, 2);
    EXPECT_EQ(Window->memo_Msg->Lines->Get(0), "note of the reader");
    EXPECT_TRUE(Window->ProjectModified);
}

TEST_F(ElementeTree, TreeWidthIsKeptInTheSettingsFile)
{
    Window->Width = 333;
    delete Window;
    // Set to null at once, so that TearDown does not delete the window a second time if a check
    // stops the test.
    Window = nullptr;
    EXPECT_EQ(FElementeTree, nullptr);
    EXPECT_EQ(CurrentProjectData, nullptr);
    EXPECT_EQ(IniReadInt("PRJWIN", "WIDTH", 0), 333);
    Window = new TFElementeTree(nullptr);
    EXPECT_EQ(Window->Width, 333);
}

TEST_F(ElementeTree, ClosingTheWindowClosesTheEditorsBeforeTheElements)
{
    int destroyed = 0;
    TreeWindowHooks.TreeWindowDestroyed = [&] { ++destroyed; };
    OpenEditorForNode(Window, Element(0));
    OpenEditorForNode(Window, Element(1));
    int hidden = 0;
    // Installed after the editors were opened, so only the call made by Close is counted.
    TreeWindowHooks.HideResults = [&] { ++hidden; };
    Window->Close();
    EXPECT_EQ(hidden, 1);
    delete Window;
    Window = nullptr;
    EXPECT_EQ(TTestEditor::OpenCount, 0);
    EXPECT_EQ(TTestEditor::ClosedNames.size(), 2u);
    EXPECT_EQ(destroyed, 1);
    // The event is empty again, so a later remark cannot reach the destroyed window.
    EXPECT_FALSE(ProjectEvents.AddInfoMessage);
}

// Without a project tree window the remark list and the calculation do nothing.
TEST(ElementeTreeAbsent, RemarkListAndCalculationDoNothing)
{
    // Holds only if the tests before have deleted their window.
    ASSERT_EQ(FElementeTree, nullptr);
    TMessageBoxScript boxes;
    ClearInfoMessages();
    AddInfoMessage(RK_ERROR, "nobody sees this");
    ShowInfoLines(nullptr, {"x"});
    CalculateProject();
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(FElementeTree, nullptr);
}

TEST(ElementeTreeDeathTest, InternalChecksNameTheirExpression)
{
    // This style runs the test afresh in a new process for each death check, so the child does not
    // inherit threads from the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_EQ(FElementeTree, nullptr);
    EXPECT_DEATH(MarkProjectModified(true), "Assertion failed: FElementeTree, file SrcBA/UElementeTree");
    // The window is created inside the statement and so exists only in the child process; the
    // parent's FElementeTree stays null. The bare node has no element, which is what the check
    // must catch.
    EXPECT_DEATH(
        {
            TFElementeTree window(nullptr);
            TProjectNode bare("bare");
            window.AcceptDialogData(&bare, nullptr);
        },
        "Assertion failed: pElement, file SrcBA/UElementeTree");
}

// A planner's first steps, through the window's own commands: open a project,
// add, duplicate and delete elements from the node popup, read the remarks,
// save and open again.
TEST_F(ElementeTree, TriedAsANewUser)
{
    Window->SelectNode(Project());
    // The entries' Enabled state is read only after Popup, so the menu is popped up again after a
    // change of selection.
    Window->PopupNode->Popup(10, 10);
    EXPECT_FALSE(Window->mi_NodeNew->Enabled); // the project node holds folders, not elements
    EXPECT_FALSE(Window->mi_NodeDelete->Enabled);

    Window->SelectNode(TestFolder());
    Window->PopupNode->Popup(10, 10);
    EXPECT_TRUE(Window->mi_NodeNew->Enabled);
    EXPECT_FALSE(Window->mi_NodeCopy->Enabled);
    Window->mi_NodeNew->Click();
    ASSERT_EQ(TestFolder()->Count(), 3);
    // Copied as text, because the node is renamed a few lines below.
    const std::string added = Element(2)->Text;
    TTestEditor *editor = EditorOf(Element(2));
    ASSERT_NE(editor, nullptr);
    editor->edName->Text = "Wand West";
    Window->AcceptDialogData(Element(2), editor);

    Window->PopupNode->Popup(10, 10);
    EXPECT_TRUE(Window->mi_NodeCopy->Enabled);
    Window->mi_NodeCopy->Click();
    ASSERT_EQ(TestFolder()->Count(), 4);
    // Only the end is compared: the copy gets a number in front even though "Wand West" has none.
    EXPECT_TRUE(EndsWith(Element(3)->Text, ") Wand West")) << Element(3)->Text;

    Window->SelectNode(Element(0));
    Boxes.Answer(IDYES);
    Window->mi_NodeDelete->Click();
    EXPECT_EQ(TestFolder()->Count(), 3);

    AddInfoMessage(RK_HEADING, "Wand West");
    AddInfoMessage(RK_ERROR, "*  Fläche  :  ungültige Eingabe");
    EXPECT_EQ(Window->memo_Msg->LineAttributes(1).Color, clRed);

    const std::string path = Dir + "/mine.son";
    std::string why;
    ASSERT_TRUE(SaveProjectFile(Project(), path, &why)) << why;
    // The saved file must be read by a new window; the old one goes first because FElementeTree
    // holds one window at a time.
    delete Window;
    Window = new TFElementeTree(nullptr);
    ASSERT_TRUE(Window->OpenProjectFile(path));
    ASSERT_EQ(TestFolder()->Count(), 3);
    EXPECT_EQ(Element(0)->Text, "Kopie = Wand");
    EXPECT_EQ(Element(1)->Text, "Wand West");
    EXPECT_EQ(Element(2)->Text, Window->ViewNode(Element(2))->Text.str());
    EXPECT_NE(added, "Wand West");
}
