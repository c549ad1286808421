/*
 * Runs the double-wall and lift-shaft-wall folders through reading, calculating and writing as
 * project lines, without opening an editor. Each test first registers the folder kinds it needs,
 * because the project reader works from the registered kinds, and most then record remarks and
 * boxes in a log. The project tests read lines into a tree, calculate from its root, and compare
 * the lines written back with those read or saved before. The tree owns its folders and elements,
 * so the pointers taken from it hold only while the project lives.
 */
#include "SrcFX/HTW/II_HTW_Data.h"
#include "SrcFX/HTW/II_HTW_Folder.h"
#include "SrcFX/LW/LW_Data.h"
#include "SrcFX/LW/LW_Folder.h"
#include "SrcFX/AW/AW_Folder.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UFolderKinds.h"
#include "SrcBA/UProjectIO.h"
#include "WallTestSupport.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The four folder kinds a project file holds; only what this fixture registered
// is taken away again.
struct WallKinds {
    // Registers the kinds for as long as the object lives, so it must be declared before the
    // projects that use them and is then destroyed after them.
    WallKinds()
    {
        Own(NT_FOLDER_HTW, [] { RegisterFolderKindHTW(); });
        Own(NT_FOLDER_LW, [] { RegisterFolderKindLW(); });
        Own(NT_FOLDER_ROOMSIT, [] { RegisterFolderKindRaumSituation(); });
        Own(NT_FOLDER_AW, [] { RegisterFolderKindAW(); });
    }
    ~WallKinds()
    {
        for (int type : Registered)
            UnregisterFolderKind(type);
    }

private:
    template <class F> void Own(int type, F registerKind)
    {
        // A kind that is already registered belongs to someone else, so it is not noted and the
        // destructor leaves it in place.
        if (FindFolderKind(type))
            return;
        registerKind();
        Registered.push_back(type);
    }
    std::vector<int> Registered;
};

// Gives the first direct child whose data has this folder type, or nullptr if there is none.
// Children without data are passed over.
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
    TLineList lines;
    // With 1 as the last argument the block stands two blanks in and its values four. The empty
    // lines before and after it carry the same two blanks, which the comparison below takes into
    // account.
    folder.WriteToList(&node, lines, 1);
    const std::vector<std::string> expected = {"  ",
                                               "  BEGIN FOLDER_HTW",
                                               "    NAME    = Doppelwände",
                                               "    EXPND   = 1",
                                               "    FLAGS   = 0",
                                               "  END FOLDER_HTW",
                                               "  "};
    EXPECT_EQ(lines.Strings(), expected);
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
    // The numbers are written out instead of taken from constants, so that renumbering a type or
    // an image fails here.
    EXPECT_EQ(htw->NodeType.ElementType, 8);
    EXPECT_EQ(htw->NodeType.ElementBlock, "ELEMENT_HTW");
    EXPECT_EQ(htw->NodeType.FolderImage, 2);
    EXPECT_EQ(lw->NodeType.FolderType, 19);
    EXPECT_EQ(lw->NodeType.ElementType, 20);
    EXPECT_EQ(lw->NodeType.FolderImage, 5);
    TElementPtr t = CreateFolderDataObject(NT_FOLDER_LW, "DataObj for Folder Node");
    // The checked cast comes first, so that the static cast below is known to fit the object.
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

    // New works by way of text: the folder's template writes itself as a block and the block is
    // read in as a new element of the folder. What the template does not write is therefore not
    // carried into the element by its lines.
    auto newElement = [](TProjectNode *folder) {
        TLineList lines;
        TTreeElement *templ = folder->Data()->Template.get();
        templ->WriteToList(lines, 0);
        return templ->InsertFromLines("", folder, lines.Strings());
    };
    TProjectNode *wall = newElement(htwFolder);
    TProjectNode *lift = newElement(lwFolder);
    ASSERT_TRUE(wall && lift);
    EXPECT_EQ(wall->Text, "(V1) " + GetLngText("HTW"));
    // A prefix test: rfind from position 0 can only match at the start, so the name must begin
    // with "(V" whatever number follows.
    EXPECT_EQ(lift->Text.rfind("(V", 0), 0u);
    EXPECT_NE(lift->Text.find(GetLngText("LW_ComponentName")), std::string::npos);

    TLineList written;
    wall->Element()->WriteToList(wall, written, 0);
    const std::vector<std::string> block = written.Strings();
    // Duplicate takes the same way as New, but with the lines of an existing element. The name
    // still follows the folder's numbering, so the copy becomes V2 and "Copy of " does not appear
    // in its text.
    TProjectNode *copy = htwFolder->Data()->Template->InsertFromLines("Copy of ", htwFolder, block);
    ASSERT_TRUE(copy);
    // The lift-shaft wall in its own folder did not advance the double walls' numbers.
    EXPECT_EQ(copy->Text, "(V2) " + GetLngText("HTW"));

    // Calculated before saving, so that the results go into the saved lines and are part of the
    // comparison after reading.
    project->Element()->Calculate(project.get());
    auto *lw = static_cast<TData_LW *>(lift->Element());
    // The cast gives EXPECT_NEAR the double it compares in; the tolerance allows only for rounding
    // in the calculation.
    EXPECT_NEAR(static_cast<double>(lw->NumData.mTRW), 412.8, 1e-9);

    const std::vector<std::string> saved = WriteProjectLines(project.get());
    std::unique_ptr<TProjectNode> again = ReadProjectLines(saved, "saved.son");
    ASSERT_TRUE(again);
    // Writing the project read back must give the same lines, so a value lost or altered on the
    // way in or out shows up here.
    EXPECT_EQ(WriteProjectLines(again.get()), saved);
    EXPECT_EQ(Folder(*again, NT_FOLDER_HTW)->Count(), 2);
    EXPECT_EQ(Folder(*again, NT_FOLDER_LW)->Count(), 1);
    EXPECT_EQ(log.Boxes.Count(), 0);
}

// The shipped example opens, calculates to the values its texts were made from and
// saves back unchanged.
TEST(WallFolders, ExampleProjectOpensCalculatesAndSavesBackUnchanged)
{
    WallKinds kinds;
    WallEventLog log;
    std::string bytes;
    ASSERT_EQ(ReadWholeFile(std::string(SONITUS_BIN_DIR) + "/Examples/Beispielprojekt.son", bytes), ReadResult::Ok);
    const std::vector<std::string> lines = FileTextLines(bytes);
    std::unique_ptr<TProjectNode> project = ReadProjectLines(lines, "Beispielprojekt.son");
    ASSERT_TRUE(project);
    // Checked before calculating, so that it speaks only of the reading.
    EXPECT_TRUE(log.Notes().empty());
    const int oldNorm = CalcNorm;
    // CalcNorm is global, so it is set for this one calculation and put back at once. The stored
    // results must come out again with the value 1, or the written lines would differ from the
    // file.
    CalcNorm = 1;
    project->Element()->Calculate(project.get());
    CalcNorm = oldNorm;
    // Comparing lines first shows which line differs; comparing the whole text after it also
    // covers the line ends.
    EXPECT_EQ(WriteProjectLines(project.get()), lines);
    EXPECT_EQ(ProjectFileText(WriteProjectLines(project.get())), bytes);

    TProjectNode *walls = Folder(*project, NT_FOLDER_HTW);
    TProjectNode *lifts = Folder(*project, NT_FOLDER_LW);
    ASSERT_TRUE(walls && lifts);
    ASSERT_EQ(walls->Count(), 2);
    ASSERT_EQ(lifts->Count(), 2);
    const auto &a = static_cast<TData_HTW *>(walls->Item(0)->Element())->NumData;
    EXPECT_NEAR(static_cast<double>(a.Rw_OG), 69.9, 1e-9);
    EXPECT_NEAR(static_cast<double>(a.Rw_EG), 65.2, 1e-9);
    const auto &b = static_cast<TData_HTW *>(walls->Item(1)->Element())->NumData;
    EXPECT_NEAR(static_cast<double>(b.Rw_OG), 76.9, 1e-9);
    EXPECT_NEAR(static_cast<double>(b.DnTw_EG), 77.0, 1e-9);
    // Compared exactly, unlike the calculated values around it, since a whole number such as 68
    // has an exact floating-point form.
    EXPECT_EQ(b.RecUser_OG, 68.0L);
    const auto &l = static_cast<TData_LW *>(lifts->Item(1)->Element())->NumData;
    EXPECT_NEAR(static_cast<double>(l.mSW1), 586.0, 1e-9);
    EXPECT_EQ(l.ReqSW1, 580.0L);
}

// A double wall written by a later version with a key this one does not know:
// the project still opens, the element keeps every other value.
TEST(WallFolders, UnknownKeyInAnElementDoesNotEndTheProject)
{
    WallKinds kinds;
    WallEventLog log;
    std::string bytes;
    ASSERT_EQ(ReadWholeFile(std::string(SONITUS_BIN_DIR) + "/Examples/Beispielprojekt.son", bytes), ReadResult::Ok);
    std::vector<std::string> lines = FileTextLines(bytes);
    // The search needs the whole line with its indentation and stops at the first match, which has
    // to lie in the first double wall, the one looked at below.
    auto at = std::find(lines.begin(), lines.end(), "      V1 = 50");
    ASSERT_NE(at, lines.end());
    // Placed directly before V1, so that V1 itself shows whether the reader finds its place again
    // after the unknown key.
    lines.insert(at, "      NEW_OPTION = 1");
    std::unique_ptr<TProjectNode> project = ReadProjectLines(lines, "later.son");
    ASSERT_TRUE(project);
    // The unknown key is reported exactly once and is not passed over in silence.
    EXPECT_EQ(log.Notes().size(), 1u);
    auto *wall = static_cast<TData_HTW *>(Folder(*project, NT_FOLDER_HTW)->Item(0)->Element());
    EXPECT_EQ(TextOf(*wall, "V1"), "50");
    EXPECT_EQ(TextOf(*wall, "K"), "1.3");
    // The reading did not stop at the unknown key: both lift-shaft walls are there.
    EXPECT_EQ(Folder(*project, NT_FOLDER_LW)->Count(), 2);
}

} // namespace
