#pragma once
// The room-situation editor in tests: the shipped language table, a form made
// offscreen, and its controls by name.
#include "../Shared/EditorFormTest.h"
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

class RaumFormTest : public EditorFormTest<Tform_Raum, OpenEditorCountRS> {
protected:
    void TearDown() override
    {
        EditorFormTest::TearDown();
        NaviPageRS = 106;
        OpenEditorsMinimised = false;
    }
};
