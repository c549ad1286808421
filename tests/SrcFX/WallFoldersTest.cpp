/*
 * Drives the folder kinds HTW and LW through the project tree: the lines an empty folder writes,
 * the records their registration leaves behind, and a project that is created, filled, calculated,
 * saved and read back. Each test constructs WallKinds before it touches a project, so both kinds
 * are known while lines are read and are withdrawn when the test ends. In the round trip an
 * element's block of lines goes from WriteToList to the template's InsertFromLines, and two saved
 * texts are then compared.
 */
#include "SrcFX/II_HTW_Data.h"
#include "SrcFX/II_HTW_Folder.h"
#include "SrcFX/LW_Data.h"
#include "SrcFX/LW_Folder.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/UFolderKinds.h"
#include "SrcBA/UProjectIO.h"
#include "WallTestSupport.h"
#include "platform/base/Numbers.h"

#include <gtest/gtest.h>

namespace {

// Only the two kinds of this module take part in these projects.
struct WallKinds {
    // Pairing registration with removal in one object means that a test left early by a failed
    // ASSERT still withdraws both kinds before the next test registers them again.
    WallKinds()
    {
        RegisterFolderKindHTW();
        RegisterFolderKindLW();
    }
    ~WallKinds()
    {
        UnregisterFolderKind(NT_FOLDER_HTW);
        UnregisterFolderKind(NT_FOLDER_LW);
    }
};

// Finds the first direct child of that folder type. Children without data are passed over, and
// nullptr is the answer when the type is absent.
TProjectNode *Folder(TProjectNode &project, int type)
{
    for (int i = 0; i < project.Count(); ++i)
        if (project.Item(i)->Data() && project.Item(i)->Data()->NodeType == type)
            return project.Item(i);
    return nullptr;
}

TEST(WallFolders, EmptyFolderWritesItsFrameAndReadsBackEmpty)
{
    WallKinds kinds;
    WallEventLog log;
    TProjectNode node("Doppelwände");
    node.Expanded = true;
    TFolder_HTW folder;
    std::vector<std::string> lines;
    // Level 1 indents the frame by two spaces and the keys by four; the lines before and after the
    // frame hold the indent alone.
    folder.WriteToList(&node, lines, 1);
    const std::vector<std::string> expected = {"  ", "  BEGIN FOLDER_HTW", "    NAME    = Doppelwände",
                                               "    EXPND   = 1", "    FLAGS   = 0", "  END FOLDER_HTW", "  "};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(folder.GetName(), "Folder HTW");

    TProjectNode lwNode("Aufzugswände");
    TFolder_LW lw;
    lines.clear();
    lw.WriteToList(&lwNode, lines, 1);
    EXPECT_EQ(lines[1], "  BEGIN FOLDER_LW");
    EXPECT_EQ(lines[2], "    NAME    = Aufzugswände");
    EXPECT_EQ(lw.GetName(), "Folder LW");
}

TEST(WallFolders, NodeTypeRecordsAndTemplates)
{
    WallKinds kinds;
    const TFolderKind *htw = FindFolderKind(NT_FOLDER_HTW);
    const TFolderKind *lw = FindFolderKind(NT_FOLDER_LW);
    ASSERT_TRUE(htw && lw);
    EXPECT_EQ(htw->NodeType.ElementType, 8);
    EXPECT_EQ(htw->NodeType.ElementBlock, "ELEMENT_HTW");
    EXPECT_EQ(htw->NodeType.FolderImage, 2);
    EXPECT_EQ(lw->NodeType.FolderType, 19);
    EXPECT_EQ(lw->NodeType.ElementType, 20);
    EXPECT_EQ(lw->NodeType.FolderImage, 5);
    TElementPtr t = CreateFolderDataObject(NT_FOLDER_LW, "DataObj for Folder Node");
    ASSERT_TRUE(dynamic_cast<TData_LW *>(t.get()));
    EXPECT_EQ(static_cast<TData_LW *>(t.get())->ObjectName, "DataObj for Folder Node");
}

// A new project, one New of each kind and a Duplicate, saved and read again.
TEST(WallFolders, ProjectRoundTripWithNewAndDuplicate)
{
    WallKinds kinds;
    WallEventLog log;
    std::unique_ptr<TProjectNode> project = ReadProjectLines(NewProjectLines(), "");
    ASSERT_TRUE(project);
    TProjectNode *htwFolder = Folder(*project, NT_FOLDER_HTW);
    TProjectNode *lwFolder = Folder(*project, NT_FOLDER_LW);
    ASSERT_TRUE(htwFolder && lwFolder);

    // The template writes its own block and inserts it again, so a new element starts with the
    // template's values.
    auto newElement = [](TProjectNode *folder) {
        std::vector<std::string> lines;
        TTreeElement *templ = folder->Data()->Template.get();
        templ->WriteToList(lines, 0);
        return templ->InsertFromLines("", folder, lines);
    };
    TProjectNode *wall = newElement(htwFolder);
    TProjectNode *lift = newElement(lwFolder);
    ASSERT_TRUE(wall && lift);
    // In a text such as "(V12) ..." the bracket closes at position 4, so two characters from
    // position 2 give 12. Reading the number keeps the test independent of where the count starts.
    const int n = TextToIntDef(wall->Text.substr(2, wall->Text.find(')') - 2), 0);
    EXPECT_EQ(wall->Text, "(V" + std::to_string(n) + ") " + GetLngText("HTW"));
    EXPECT_EQ(lift->Text.rfind("(V", 0), 0u);
    EXPECT_NE(lift->Text.find(GetLngText("LW_ComponentName")), std::string::npos);

    std::vector<std::string> block;
    wall->Element()->WriteToList(wall, block, 0);
    TProjectNode *copy = htwFolder->Data()->Template->InsertFromLines("Copy of ", htwFolder, block);
    ASSERT_TRUE(copy);
    // The lift-shaft-wall insertion in between did not advance the double-wall count.
    EXPECT_EQ(copy->Text, "(V" + std::to_string(n + 1) + ") " + wall->Text);

    project->Element()->Calculate(project.get());
    auto *lw = static_cast<TData_LW *>(lift->Element());
    EXPECT_NEAR(static_cast<double>(lw->Numeric.mTRW), 412.8, 1e-9);

    const std::vector<std::string> saved = WriteProjectLines(project.get());
    std::unique_ptr<TProjectNode> again = ReadProjectLines(saved, "saved.son");
    ASSERT_TRUE(again);
    // Equal texts alone would not notice an element missing from both, so the counts follow: the
    // wall and its copy, and the one lift-shaft wall.
    EXPECT_EQ(WriteProjectLines(again.get()), saved);
    EXPECT_EQ(Folder(*again, NT_FOLDER_HTW)->Count(), 2);
    EXPECT_EQ(Folder(*again, NT_FOLDER_LW)->Count(), 1);
    EXPECT_EQ(log.Boxes.Count(), 0);
}

} // namespace
