// The main window with an open room-situation editor: saving asks about its pending
// edits and writes them into the file.
#include "SrcMain/Main.h"
#include "MainFormTestSupport.h"

#include "SrcBA/UElementeTree.h"
#include "SrcBA/UFolderKinds.h"
#include "SrcBA/UProjectEvents.h"
#include "SrcBA/UProjectIO.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "SrcMain/UStartDialog.h"
#include "platform/Menus.h"
#include "platform/TButton.h"
#include "platform/TSpeedButton.h"
#include "platform/TRadioGroup.h"
#include "platform/Dialogs.h"
#include "platform/MessageBox.h"
#include "platform/TEdit.h"
#include "platform/TTimer.h"
#include "platform/TTreeView.h"
#include "platform/base/Files.h"

#include <QCoreApplication>
#include <QTest>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Runs each test on its own copy of the example rooms, so saving never changes the example file.
// The base class removes the scratch folder afterwards.
class MainRaumEditorTest : public MainFormTestBase {
protected:
    void SetUp() override
    {
        MainFormTestBase::SetUp();
        // Both settings are written before Make(), so that they are already in place when the form
        // is constructed.
        IniWriteInt("PROGRAM", "LANGUAGE", 1);
        IniWriteInt("PROGRAM", "CALCNORM", 1);
        Make();
        Path = Dir + "/rooms.son";
        fs::copy_file(ExamplesFolder() + "Raumsituationen.son", Path);
    }
    void TearDown() override
    {
        // The form goes first, then the deletions it left queued are carried out, while the
        // settings folder and language table still exist. No event loop runs here, so deferred
        // deletes must be sent by hand. The base class resets Form again, which does nothing on an
        // empty pointer.
        Form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainFormTestBase::TearDown();
    }
    // The open project's room-situation folder.
    TProjectNode *RoomFolder() const
    {
        for (int i = 0; i < Form->ProjectNode()->Count(); ++i)
            if (Form->ProjectNode()->Item(i)->Data()->NodeType == NT_FOLDER_ROOMSIT)
                return Form->ProjectNode()->Item(i);
        // Null when the project has no such folder; callers assert on this before they use the
        // result.
        return nullptr;
    }
    std::string Path;
};

TEST_F(MainRaumEditorTest, SaveAppliesThePendingEditsOfAnOpenEditor)
{
    // Stands in for the message boxes until the end of the test. An answer has to be queued before
    // the call that shows the box, because that call returns only once the box is answered.
    TMessageBoxScript boxes;
    ASSERT_TRUE(Form->OpenProject(Path));
    TProjectNode *folder = RoomFolder();
    ASSERT_NE(folder, nullptr);
    TProjectNode *node = folder->Item(0);
    OpenEditorForNode(FElementeTree, node);
    auto *editor = dynamic_cast<Tform_Raum *>(node->Element()->OpenForm);
    ASSERT_NE(editor, nullptr);
    // Typing into the control changes only the editor. The project element keeps its old name
    // until the edits are accepted.
    dynamic_cast<TEdit *>(editor->FindComponent("editName_SE"))->Text = "vor dem Speichern";
    ASSERT_TRUE(editor->HasChanges());

    boxes.Answer(IDYES);
    EXPECT_TRUE(Form->SaveProject());
    // At least one box, since only the first one matters here: it must be the question about the
    // pending edits.
    ASSERT_GE(boxes.Count(), 1);
    EXPECT_EQ(boxes.Shown()[0].Text, GetLngTextLines("MSGBOX_Accept_new_data"));
    EXPECT_FALSE(editor->HasChanges());
    // The file is read back from disk, which shows that the accepted edit reached the element
    // before the project was written.
    std::string written;
    ASSERT_EQ(ReadWholeFile(Path, written), ReadResult::Ok);
    EXPECT_NE(written.find("SE_NAME = vor dem Speichern"), std::string::npos);

    // Cancel keeps the edit pending and saves nothing.
    dynamic_cast<TEdit *>(editor->FindComponent("editName_SE"))->Text = "nicht gespeichert";
    boxes.Answer(IDCANCEL);
    // Cancel makes the whole save report failure, not just the step of accepting the edit.
    EXPECT_FALSE(Form->SaveProject());
    EXPECT_TRUE(editor->HasChanges());
    ASSERT_EQ(ReadWholeFile(Path, written), ReadResult::Ok);
    EXPECT_EQ(written.find("nicht gespeichert"), std::string::npos);

    // No saves the project without the edit, asked once; the edit stays pending in the editor.
    // Save As asks before its file dialog and not again when it writes.
    for (bool saveAs : {false, true}) {
        SCOPED_TRACE(saveAs ? "Save As" : "Save");
        // The save in each pass clears the modified state, so it is set again to give both passes
        // the same start.
        NotifyProjectModified(true);
        // Drops the boxes recorded so far, so the count below covers this pass alone; a second
        // question about the same edit would make it 2.
        boxes.Clear();
        boxes.Answer(IDNO);
        TDialogScript dialogs;
        // Save As is pointed at the same path, so both passes can check one file. The plain save
        // leaves this choice unused.
        dialogs.ChooseFile(Path);
        EXPECT_TRUE(saveAs ? Form->SaveProjectAs() : Form->SaveProject());
        EXPECT_EQ(boxes.Count(), 1);
        EXPECT_TRUE(editor->HasChanges());
        // The project counts as saved although the editor still holds its edit: the two states are
        // separate.
        EXPECT_FALSE(Form->ProjectModified());
        ASSERT_EQ(ReadWholeFile(Path, written), ReadResult::Ok);
        // The name accepted earlier is still the element's own, so that is what gets written while
        // the refused one stays out.
        EXPECT_NE(written.find("SE_NAME = vor dem Speichern"), std::string::npos);
        EXPECT_EQ(written.find("nicht gespeichert"), std::string::npos);
    }
}

// An editor opened from the project tree takes the keys: Escape then cancels it.
TEST_F(MainRaumEditorTest, AnEditorOpenedFromTheTreeTakesTheKeys)
{
    ASSERT_TRUE(Form->OpenProject(Path));
    TProjectNode *folder = RoomFolder();
    ASSERT_NE(folder, nullptr);
    Form->show();
    Form->activateWindow();
    // Keyboard focus is only dependable in an active window, so the test stops here if the window
    // cannot become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    // Focus starts in the tree, so finding it inside the editor later proves that opening the
    // editor moved it.
    FElementeTree->TV->SetFocus();
    TProjectNode *node = folder->Item(0);
    OpenEditorForNode(FElementeTree, node);
    TForm *editor = node->Element()->OpenForm;
    ASSERT_NE(editor, nullptr);
    // Lets events queued while opening the editor run before the focus is looked at.
    QCoreApplication::processEvents();
    ASSERT_TRUE(editor->isAncestorOf(Form->focusWidget()));
    // The key goes to whichever widget has the focus, as a real key press would, and not straight
    // to the editor.
    QTest::keyClick(Form->focusWidget(), Qt::Key_Escape);
    // Closing only queues the editor's deletion; after this the element must no longer point to
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(node->Element()->OpenForm, nullptr);
}

// Tool bar and menu follow one rule: Save is offered while there is something to save,
// in the project or in an open editor's pending edits.
TEST_F(MainRaumEditorTest, ToolBarAndMenuSaveFollowOneRule)
{
    TMessageBoxScript boxes;
    ASSERT_TRUE(Form->OpenProject(Path));
    // Returns the shared state of both Save controls and, at every call, also checks that the
    // button and the menu item agree.
    auto offered = [this] {
        EXPECT_EQ(bool(Form->sbtn_Save->Enabled), bool(Form->mnu_Save->Enabled));
        return bool(Form->sbtn_Save->Enabled);
    };
    EXPECT_FALSE(offered()) << "a project just opened";
    TProjectNode *folder = RoomFolder();
    ASSERT_NE(folder, nullptr);
    TProjectNode *node = folder->Item(0);
    OpenEditorForNode(FElementeTree, node);
    auto *editor = dynamic_cast<Tform_Raum *>(node->Element()->OpenForm);
    ASSERT_NE(editor, nullptr);
    // Merely opening an editor is no change, so Save stays off.
    EXPECT_FALSE(offered());
    dynamic_cast<TEdit *>(editor->FindComponent("editName_SE"))->Text = "geändert";
    ASSERT_TRUE(editor->HasChanges());
    EXPECT_TRUE(offered()) << "an editor's pending edits";
    boxes.Answer(IDYES);
    EXPECT_TRUE(Form->SaveProject());
    // The editor is still open after the save; its edits were accepted, so nothing is pending any
    // more.
    EXPECT_FALSE(offered()) << "all saved";
    // Edits dropped with their editor leave nothing to save.
    dynamic_cast<TEdit *>(editor->FindComponent("editName_SE"))->Text = "verworfen";
    EXPECT_TRUE(offered());
    editor->btnCancel->Click();
    // The cancelled editor is deleted only when the deferred delete is delivered, so this must
    // come before the last check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(offered()) << "the editor's edits went with it";
}

// Each case runs the start dialog through scripted answers, then checks which modal forms
// appeared, in which order, and which elements the new project holds. Choice 0 asks for the
// calculation type and gives one room with its editor open; choice 4 asks nothing more and gives
// an empty project.
TEST_F(MainRaumEditorTest, TheStartDialogsNewProjectMakesTheChosenFirstElement)
{
    const struct {
        int choice;
        // 0 means that no folder is expected to receive an element.
        int folderType;
        std::vector<std::string> modals;
    } cases[] = {
        {0, NT_FOLDER_ROOMSIT, {"StartForm", "CalcType_Form"}},
        {4, 0, {"StartForm"}},
    };
    for (const auto &c : cases) {
        // The hook appends every modal form it sees, so the list must start empty for each case.
        Modals.clear();
        // Holds a reference to the loop's case, which is valid because the dialog is shown within
        // the same pass and the entry is replaced in the next.
        Answers["StartForm"] = [&c](TForm &f) {
            auto &start = static_cast<TStartForm &>(f);
            start.rg_FirstElement->ItemIndex = c.choice;
            start.btn_NewProject->Click();
        };
        // Without an entry here the hook would leave the form at mrCancel.
        Answers["CalcType_Form"] = [](TForm &f) { f.ModalResult = mrOk; };
        Form->ShowStartDialog();
        EXPECT_EQ(Modals, c.modals) << c.choice;
        ASSERT_NE(Form->ProjectNode(), nullptr);
        int elements = 0;
        for (int i = 0; i < Form->ProjectNode()->Count(); ++i) {
            TProjectNode *folder = Form->ProjectNode()->Item(i);
            // Counts over all folders, so an element made in the wrong folder is noticed too.
            elements += folder->Count();
            if (folder->Data()->NodeType == c.folderType) {
                ASSERT_EQ(folder->Count(), 1) << c.choice;
                EXPECT_NE(dynamic_cast<Tform_Raum *>(folder->Item(0)->Element()->OpenForm), nullptr) << c.choice;
            }
        }
        EXPECT_EQ(elements, c.folderType ? 1 : 0) << c.choice;
        // Declines the question that closing may raise, so the next case starts with no project
        // open.
        TMessageBoxScript boxes{IDNO};
        ASSERT_TRUE(Form->CloseProject());
    }
}
} // namespace
