// The main window with open editors on the example project: closing the program with
// edited editors, deleting and duplicating elements whose editors are open.
#include "SrcMain/Main.h"
#include "MainFormTestSupport.h"

#include "SrcBA/UElementeTree.h"
#include "SrcBA/UPendingChanges.h"
#include "SrcBA/UTreeElement.h"
#include "SrcMain/UResultPanel.h"
#include "platform/MessageBox.h"
#include "platform/TEdit.h"
#include "platform/TLabel.h"
#include "platform/TRichEdit.h"
#include "platform/TStrings.h"
#include "platform/base/Files.h"

#include <QCoreApplication>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

class MainEditorsTest : public MainFormTestBase {
protected:
    // The settings are written before Make, so the window starts with them. The project is a copy
    // in Dir, so saving leaves the shipped example alone. copy_file throws when the target exists,
    // hence one Open per file.
    void Open(int language)
    {
        IniWriteInt("PROGRAM", "LANGUAGE", language);
        IniWriteInt("PROGRAM", "CALCNORM", 1);
        Make();
        Path = Dir + "/project.son";
        fs::copy_file(ExamplesFolder() + "Beispielprojekt.son", Path);
        ASSERT_TRUE(Form->OpenProject(Path));
    }
    // Windows given up with deleteLater go only when their posted deletion is delivered. That
    // happens here, after the form and before the base class clears up what they may still use.
    void TearDown() override
    {
        Form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainFormTestBase::TearDown();
    }
    // Returns the first element of the first folder of that type that has one. Empty folders are
    // passed over, and nullptr means there is none.
    TProjectNode *FirstElement(int folderType) const
    {
        for (int i = 0; i < Form->ProjectNode()->Count(); ++i)
            if (TProjectNode *f = Form->ProjectNode()->Item(i); f->Data()->NodeType == folderType && f->Count())
                return f->Item(0);
        return nullptr;
    }
    // The element's editor with its name edit typed into: changes pending.
    TForm *EditName(TProjectNode *node, const char *edit, const std::string &name)
    {
        OpenEditorForNode(FElementeTree, node);
        TForm *editor = node->Element()->OpenForm;
        if (!editor)
            return nullptr;
        // Setting Text counts as typing, which the check on HasChanges confirms; without a pending
        // change the tests below would have nothing to ask about.
        dynamic_cast<TEdit *>(editor->FindComponent(edit))->Text = name;
        EXPECT_TRUE(dynamic_cast<TPendingChanges *>(editor)->HasChanges()) << edit;
        return editor;
    }
    void Click(TProjectNode *node)
    {
        FElementeTree->SelectNode(node);
        FElementeTree->TVClick(nullptr);
    }
    // Reads the file itself, so the tests see what reached the disk and not what the tree holds in
    // memory.
    std::string Saved() const
    {
        std::string text;
        EXPECT_EQ(ReadWholeFile(Path, text), ReadResult::Ok);
        return text;
    }
    std::string Path;
};

// "Non" for the double wall, "Oui" for the lift-shaft wall, then the save: each editor
// is asked once, and the file holds what was applied only.
TEST_F(MainEditorsTest, ClosingWithTwoEditedEditorsAsksEachOnceAndSavesWhatWasApplied)
{
    Open(3);
    ASSERT_NE(EditName(FirstElement(NT_FOLDER_HTW), "edit_Name", "Mur refusé"), nullptr);
    ASSERT_NE(EditName(FirstElement(NT_FOLDER_LW), "edit_Name", "Mur accepté"), nullptr);
    TMessageBoxScript boxes{IDNO, IDYES, IDYES};
    // CloseQuery asks its questions and reports whether closing may go on; the window itself lives
    // until TearDown.
    EXPECT_TRUE(Form->CloseQuery());
    ASSERT_EQ(boxes.Count(), 3);
    EXPECT_EQ(boxes.Shown()[0].Text, GetLngTextLines("MSGBOX_Accept_new_data"));
    EXPECT_EQ(boxes.Shown()[1].Text, GetLngTextLines("MSGBOX_Accept_new_data"));
    EXPECT_EQ(boxes.Shown()[2].Text, GetLngText("MSGBOX_SaveChanges"));
    const std::string saved = Saved();
    EXPECT_NE(saved.find("Mur accepté"), std::string::npos);
    EXPECT_EQ(saved.find("Mur refusé"), std::string::npos);
}

TEST_F(MainEditorsTest, DeletingAnElementNamesItsEditorsPendingEditsAndTheListFollows)
{
    // Four rounds, each with a window and a project copy of its own. Both are removed at the end
    // of the round, since Open could not copy onto an existing file.
    for (const bool edited : {false, true})
        for (int language : {1, 3}) {
            SCOPED_TRACE(testing::Message() << (edited ? "edited" : "unchanged") << " language " << language);
            Open(language);
            TProjectNode *node = FirstElement(NT_FOLDER_HTW);
            ASSERT_NE(node, nullptr);
            TProjectNode *folder = node->Parent();
            const int count = folder->Count();
            // The editor is open in both cases, so an open window without edits is shown not to
            // add the sentence about pending changes.
            OpenEditorForNode(FElementeTree, node);
            if (edited)
                ASSERT_NE(EditName(node, "edit_Name", "geändert"), nullptr);
            // Selecting the element fills the remarks and the result panel first, so that their
            // emptying after the deletion can be seen.
            Click(node);
            ASSERT_GT(FElementeTree->memo_Msg->Lines->Count, 0);
            // Counted while the editor is open, so exactly one window fewer is expected after the
            // deletion.
            const int windows = Form->MDIChildCount();
            TMessageBoxScript boxes{IDYES};
            FElementeTree->NodeDeleteClick(nullptr);
            ASSERT_EQ(boxes.Count(), 1);
            const std::string &question = boxes.Last().Text;
            // rfind with position 0 tests for a beginning: the question starts with the usual
            // text, and the sentence on pending edits is there just when something was edited.
            EXPECT_EQ(question.rfind(GetLngText("MSGBOX_DeleteElement"), 0), 0u) << question;
            EXPECT_EQ(question.find(GetLngTextLines("MSGBOX_DeleteElementPending")) != std::string::npos, edited)
                << question;
            EXPECT_EQ(folder->Count(), count - 1);
            EXPECT_EQ(FElementeTree->SelectedNode(), folder);
            EXPECT_EQ(FElementeTree->memo_Msg->Lines->Count, 0);
            EXPECT_FALSE(Form->ResultPanel->lb_Case->Visible);
            // The editor is deleted later through the event queue, so the window count falls only
            // once that event has been delivered.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(Form->MDIChildCount(), windows - 1) << "the editor went with its element";
            Form.reset();
            fs::remove(Path);
        }
}

TEST_F(MainEditorsTest, ADuplicateIsSelectedAndShownWithItsRemarks)
{
    Open(1);
    TProjectNode *node = FirstElement(NT_FOLDER_LW);
    ASSERT_NE(node, nullptr);
    TProjectNode *folder = node->Parent();
    Click(node);
    FElementeTree->NodeCopyClick(nullptr);
    // A duplicate is appended, so it is the folder's last item. In a folder of one, a copy that
    // failed would leave node here, which the next check catches.
    TProjectNode *copy = folder->Item(folder->Count() - 1);
    ASSERT_NE(copy, node);
    EXPECT_EQ(FElementeTree->SelectedNode(), copy);
    EXPECT_EQ(Form->ResultPanel->lb_Case->Caption.Get(), copy->Element()->GetName());
    EXPECT_NE(copy->Element()->GetName(), node->Element()->GetName());
    // The memo shows one row for each line the result panel holds, and the list must not be empty,
    // or two empty lists would pass.
    EXPECT_EQ(FElementeTree->memo_Msg->Lines->Count, int(Form->ResultPanel->Lines.size()));
    EXPECT_GT(FElementeTree->memo_Msg->Lines->Count, 0);
}

} // namespace
