/*
 * Lets tests build a Tform_Raum and reach its controls and data rows by name. SetUp loads the
 * language table and saves the globals a test may change; Make then creates the form, which the
 * fixture owns, and C and Text look into it, so they need Make first. TearDown destroys the form
 * and restores the globals.
 */
#pragma once
// The room-situation editor in tests: the shipped language table, a form made
// offscreen, and its controls by name.
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcFX/RaumSituation_Form.h"
#include "platform/AllControls.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// The stored text of the first row with the key.
inline std::string &RowText(TData_Raum &data, const std::string &key)
{
    const TDataItem *row = FindDataItem(data.DataItems, key);
    EXPECT_NE(row, nullptr) << key;
    return *ItemString(*row);
}
// A missing key records a failure and yields 0, so the test runs on.
inline int RowOf(const TData_Raum &data, const std::string &key)
{
    const TDataItem *row = FindDataItem(data.DataItems, key);
    EXPECT_NE(row, nullptr) << key;
    return row ? row->Index() : 0;
}

class RaumFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
        SavedLanguage = LanguageIndex;
        SavedNorm = CalcNorm;
        SavedCount = OpenEditorCountRS;
    }
    void TearDown() override
    {
        // The form must be destroyed and deferred deletions carried out before the open-editor
        // count is compared, or a closed editor could still be counted.
        Form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LanguageIndex = SavedLanguage;
        CalcNorm = SavedNorm;
        EXPECT_EQ(OpenEditorCountRS, SavedCount) << "every editor counted once";
        OpenEditorCountRS = SavedCount;
        NaviPageRS = 106;
        OpenEditorsMinimised = false;
    }
    Tform_Raum &Make()
    {
        Form = std::make_unique<Tform_Raum>(nullptr, nullptr);
        return *Form;
    }
    template <class T = TControl> T *C(const std::string &name) const
    {
        // The cast gives null for an unknown name and for a control of another class alike.
        auto *c = dynamic_cast<T *>(Form->FindComponent(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    std::string Text(const std::string &name) const { return C(name)->Caption.Get(); }

    std::unique_ptr<Tform_Raum> Form;
    int SavedLanguage = 1, SavedNorm = 1, SavedCount = 0;
};
