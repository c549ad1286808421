#pragma once
// The external-wall editor in tests: the shipped language table, a form made
// offscreen, and its controls by name.
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcFX/AW_Form.h"
#include "platform/AllControls.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <memory>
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

class AWFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
        SavedLanguage = LanguageIndex;
        SavedNorm = CalcNorm;
        SavedCount = OpenAWEditorCount;
    }
    void TearDown() override
    {
        Form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LanguageIndex = SavedLanguage;
        CalcNorm = SavedNorm;
        EXPECT_EQ(OpenAWEditorCount, SavedCount) << "every editor counted once";
        OpenAWEditorCount = SavedCount;
        EditorStartPage = 206;
        OpenEditorsMinimised = false;
        LimitOpenEditors = true;
    }
    Tform_AW &Make()
    {
        Form = std::make_unique<Tform_AW>(nullptr, nullptr);
        return *Form;
    }
    template <class T = TControl> T *C(const std::string &name) const
    {
        auto *c = dynamic_cast<T *>(Form->FindComponent(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    std::string Text(const std::string &name) const { return C(name)->Caption.Get(); }

    std::unique_ptr<Tform_AW> Form;
    int SavedLanguage = 1, SavedNorm = 1, SavedCount = 0;
};
