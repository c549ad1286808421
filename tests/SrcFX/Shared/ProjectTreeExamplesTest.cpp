// The example projects in the project tree window with the program's four
// element kinds: they open without a message, and New, Duplicate and Delete
// work in every folder.
#include "SrcBA/MainGlobals.h"
#include "SrcBA/Settings.h"
#include "SrcBA/UCalcType.h"
#include "SrcBA/UElementeTree.h"
#include "SrcBA/UFolderKinds.h"
#include "SrcBA/UProjectIO.h"
#include "platform/base/Numbers.h"
#include "SrcFX/AW/AW_Folder.h"
#include "SrcFX/HTW/II_HTW_Folder.h"
#include "SrcFX/LW/LW_Folder.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "TestFolders.h"
#include "platform/MessageBox.h"
#include "platform/TTreeView.h"

#include <gtest/gtest.h>

namespace {

class ProjectTreeExamples : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings path is kept before the test folder takes its place, so that TearDown can
        // put it back.
        SavedSettings = SettingsFilePath();
        Dir = MakeTestSettingsFolder("examples");
        Own(NT_FOLDER_ROOMSIT, [] { RegisterFolderKindRaumSituation(); });
        Own(NT_FOLDER_HTW, [] { RegisterFolderKindHTW(); });
        Own(NT_FOLDER_AW, [] { RegisterFolderKindAW(); });
        Own(NT_FOLDER_LW, [] { RegisterFolderKindLW(); });
        // Ends every modal form with OK at once, since nobody is there to close the dialogs that a
        // command may open.
        TForm::ModalHook = [](TForm &form) { form.ModalResult = mrOk; };
        Window = new TFElementeTree(nullptr);
    }
    void TearDown() override
    {
        // The window goes first, while the folder kinds its project uses are still registered.
        delete Window;
        TForm::ModalHook = nullptr;
        // Only the kinds this fixture registered itself are removed; those found already
        // registered stay for other tests.
        for (int type : Registered)
            UnregisterFolderKind(type);
        SetSettingsFilePath(SavedSettings);
        RemoveTestFolder(Dir);
    }
    template <class F> void Own(int type, F registerKind)
    {
        if (FindFolderKind(type))
            return;
        registerKind();
        Registered.push_back(type);
    }
    TProjectNode *Folder(int type)
    {
        // Looks only at the direct children of the project node and gives nullptr if none has the
        // type.
        TProjectNode *project = Window->ProjectNode();
        for (int i = 0; i < project->Count(); ++i)
            if (project->Item(i)->Data()->NodeType == type)
                return project->Item(i);
        return nullptr;
    }

    std::string Dir, SavedSettings;
    std::vector<int> Registered;
    TMessageBoxScript Boxes;
    TFElementeTree *Window = nullptr;
};

std::string Example(const std::string &name) { return std::string(SONITUS_BIN_DIR) + "/Examples/" + name; }

} // namespace

TEST_F(ProjectTreeExamples, EveryExampleOpensWithItsFoldersInOrder)
{
    for (const char *name : {"Beispielprojekt.son", "Aussenwaende.son", "Raumsituationen.son"}) {
        ASSERT_TRUE(Window->OpenProjectFile(Example(name))) << name;
        // The box record belongs to the fixture and runs on over all three files, so a message
        // from an earlier file would still be counted here.
        EXPECT_EQ(Boxes.Count(), 0) << name << ": " << (Boxes.Count() ? Boxes.Last().Text : "");
        TTreeNode *root = Window->TV->GetFirstNode();
        ASSERT_EQ(root->Count(), 4) << name;
        const int folderImages[] = {1, 2, 3, 5}; // room situations, double walls, external walls, lift-shaft walls
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(root->Item(i)->ImageIndex, folderImages[i]) << name << " folder " << i;
        // Every node of the model is in the view.
        int nodes = 0;
        // A depth-first walk without recursion: top points just past the last waiting node, and
        // the walk ends when it is back at the start of the array. Children are pushed only while
        // one of the 64 places is free.
        for (TProjectNode *stack[64], **top = (stack[0] = Window->ProjectNode(), stack + 1); top != stack;) {
            TProjectNode *n = *--top;
            ++nodes;
            EXPECT_NE(Window->ViewNode(n), nullptr) << n->Text;
            for (int i = 0; i < n->Count() && top - stack < 64; ++i)
                *top++ = n->Item(i);
        }
        // Each model node was found in the view above; equal counts show that the view has no
        // nodes beyond those.
        EXPECT_EQ(Window->TV->Count(), nodes) << name;
    }
}

TEST_F(ProjectTreeExamples, NewDuplicateAndDeleteInEveryFolder)
{
    ASSERT_TRUE(Window->OpenProjectFile(Example("Beispielprojekt.son")));
    for (int type : {NT_FOLDER_ROOMSIT, NT_FOLDER_HTW, NT_FOLDER_AW, NT_FOLDER_LW}) {
        TProjectNode *folder = Folder(type);
        ASSERT_NE(folder, nullptr) << type;
        // The count from before is also the index at which the new node must appear, as New adds
        // at the end of the folder.
        const int before = folder->Count();
        Window->SelectNode(folder);
        Window->NodeNewClick(nullptr);
        ASSERT_EQ(folder->Count(), before + 1) << type;
        TProjectNode *added = folder->Item(before);
        EXPECT_EQ(Window->SelectedNode(), added);
        EXPECT_EQ(DefaultCalcType, -1);

        // Copies the selected node, which is the one just added, as checked above.
        Window->NodeCopyClick(nullptr);
        ASSERT_EQ(folder->Count(), before + 2) << type;
        // The copy takes the folder's next number in place of the copied one's.
        const std::size_t close = added->Text.find(") ");
        ASSERT_EQ(added->Text.rfind("(V", 0), 0u) << added->Text;
        // The number lies between "(V" and ")". For "(V3) Wall" close is 3, so substr(2, 1) gives
        // "3" and substr(5) gives "Wall"; the copy must then read "(V4) Wall".
        const int number = TextToIntDef(added->Text.substr(2, close - 2), 0);
        EXPECT_EQ(folder->Item(before + 1)->Text,
                  "(V" + std::to_string(number + 1) + ") " + added->Text.substr(close + 2));

        Window->SelectNode(added);
        // The answer has to be ready before the click, because the delete question is asked and
        // answered within it. One of the two added nodes goes, which leaves one more than at the
        // start.
        Boxes.Answer(IDYES);
        Window->NodeDeleteClick(nullptr);
        EXPECT_EQ(folder->Count(), before + 1) << type;
    }
    // Only the four delete questions were asked.
    ASSERT_EQ(Boxes.Count(), 4);
    for (const TMessageBoxRecord &b : Boxes.Shown())
        EXPECT_EQ(b.Flags, MB_YESNO | MB_ICONQUESTION) << b.Text;

    const std::string path = Dir + "/changed.son";
    ASSERT_TRUE(SaveProjectFile(Window->ProjectNode(), path));
    // Written out before the file is opened, since opening replaces the project in the window.
    // Equal lines afterwards show that the added copies survive saving and loading.
    const std::vector<std::string> saved = WriteProjectLines(Window->ProjectNode());
    ASSERT_TRUE(Window->OpenProjectFile(path));
    EXPECT_EQ(WriteProjectLines(Window->ProjectNode()), saved);
}
