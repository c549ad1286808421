// An element holds the table of its rows only while something uses it: reading it from
// a file, calculating it and writing it leave none behind, so a project keeps its
// elements' values and twins, not a copy of their kinds' tables. A table once used is
// kept, and the element writes the same text with it or without.
#include "AllFolderKinds.h"
#include "ElementRows.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/UProjectIO.h"
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

template <class E> void CheckTablesOf(const std::string &example)
{
    TAllFolderKinds kinds;
    TMessageBoxScript boxes;
    std::unique_ptr<TProjectNode> project = ReadProjectFile(std::string(SONITUS_BIN_DIR) + "/Examples/" + example);
    ASSERT_TRUE(project) << example;
    const std::vector<E *> elements = ElementsOf<E>(*project);
    ASSERT_FALSE(elements.empty()) << example;
    project->Element()->Calculate(project.get());
    const std::vector<std::string> saved = WriteProjectLines(project.get());
    for (E *e : elements) {
        EXPECT_FALSE(e->DataItems.Made()) << e->GetName();
        E copy(*e);
        EXPECT_FALSE(copy.DataItems.Made());
    }

    for (E *e : elements) {
        EXPECT_GT(std::as_const(e->DataItems).size(), 1u);
        EXPECT_TRUE(e->DataItems.Made());
    }
    EXPECT_EQ(WriteProjectLines(project.get()), saved);
    project->Element()->Calculate(project.get());
    for (E *e : elements)
        EXPECT_TRUE(e->DataItems.Made()) << "a table in use stays";
    EXPECT_EQ(boxes.Count(), 0);
}

TEST(ElementTable, RoomSituationsHoldOneOnlyWhileItIsUsed) { CheckTablesOf<TData_Raum>("Raumsituationen.son"); }

TEST(ElementTable, ExternalWallsHoldOneOnlyWhileItIsUsed) { CheckTablesOf<TData_AW>("Aussenwaende.son"); }

} // namespace
