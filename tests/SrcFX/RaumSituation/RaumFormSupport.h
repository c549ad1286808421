#pragma once
// The room-situation editor in tests: the shipped language table, a form made
// offscreen, and its controls by name.
#include "../Shared/EditorFormTest.h"
#include "SrcBA/UProjectData.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"

#include <gtest/gtest.h>
#include <string>

// The stored text of the first row with the key.
inline std::string &RowText(TData_Raum &data, const std::string &key)
{
    const TDataItem *row = FindDataItem(data.DataItems, key);
    EXPECT_NE(row, nullptr) << key;
    return *ItemString(*row);
}

// A room-situation folder node to insert elements into.
inline void MakeRoomSituationFolder(TProjectNode &folder)
{
    auto descr = std::make_unique<TNodeDescr>();
    descr->NodeType = NT_FOLDER_ROOMSIT;
    descr->NodeTypeInfo = RaumSituationNodeType();
    folder.SetData(std::move(descr));
}

// The element in the folder as New inserts it: written and read back, with the
// transmission direction New asks for (-1: as written).
inline TData_Raum *InsertRaumElement(TProjectNode &folder, TData_Raum &made, int direction = -1)
{
    TLineList written;
    made.WriteToList(written, 2);
    DefaultDirection = direction;
    TProjectNode *node = made.InsertFromLines("", &folder, written.Strings());
    DefaultDirection = -1;
    EXPECT_NE(node, nullptr);
    return node ? dynamic_cast<TData_Raum *>(node->Element()) : nullptr;
}

class RaumFormTest : public EditorFormTest<Tform_Raum, OpenEditorCountRS> {
protected:
    void TearDown() override
    {
        EditorFormTest::TearDown();
        NaviPageRS = 106;
        OpenEditorsMinimised = false;
    }
};
