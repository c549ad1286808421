#pragma once
// The external-wall editor in tests: the shipped language table, a form made
// offscreen, and its controls by name.
#include "EditorFormTest.h"
#include "SrcFX/AW_Form.h"

#include <gtest/gtest.h>
#include <string>

// The row of the n-th occurrence (0 the first) of a key.
inline int AWRowOf(const TData_AW &data, const std::string &key, int occurrence = 0)
{
    for (const TDataItem &row : data.DataItems)
        if (!row.IsEnd() && std::string(row.Key) == key && occurrence-- == 0)
            return row.Index();
    ADD_FAILURE() << key;
    return 0;
}

// Sets a row from text, whatever it keeps its value in.
inline void SetRow(TData_AW &data, int row, const std::string &text)
{
    const int type = data.DataItems[static_cast<std::size_t>(row)].Type;
    switch (ValueStorageOf(type)) {
    case TValueStorage::Flag: data.Values.Flag(row) = text == "1"; break;
    case TValueStorage::Int: data.Int(row) = std::stoi(text); break;
    default: data.Text(row) = text;
    }
}

class AWFormTest : public EditorFormTest<Tform_AW, OpenAWEditorCount> {
protected:
    void TearDown() override
    {
        EditorFormTest::TearDown();
        EditorStartPage = 206;
        OpenEditorsMinimised = false;
        LimitOpenEditors = true;
    }
};
