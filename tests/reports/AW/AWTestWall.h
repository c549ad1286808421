#pragma once
// A default external wall in the shipped language table, converted, for the tests of the
// report's texts; values are set on its item texts or directly on its numeric twin.
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UBTdataIO.h"
#include "SrcFX/AW/AW_Data.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>
#include <string>

class AWTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LanguageIndex = 1;
        ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
        Wall.UpdateNumData();
    }
    // The stored text of the item with the key (the first one of a repeated key).
    std::string &Item(const char *key)
    {
        const TDataItem *row = FindDataItem(Wall.DataItems, key);
        EXPECT_TRUE(row) << key;
        return Wall.Text(row->Index());
    }
    static std::string L(const char *key) { return GetLngText(key); }
    // The default element's empty texts are no numbers: their boxes are answered here.
    TMessageBoxScript Boxes;
    TData_AW Wall;
    TNumericData_AW &N = Wall.NumData;
};
