#pragma once
// An editor in tests: the shipped language table, a form made offscreen, its controls
// by name, and every editor it opened counted once at the end.
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UBTdataIO.h"
#include "platform/AllControls.h"
#include "platform/Application.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The index of the first row with the key; a failure, and 0, when there is none.
template <class TElement> int RowOf(const TElement &element, const std::string &key)
{
    const TDataItem *row = FindDataItem(element.DataItems, key);
    EXPECT_NE(row, nullptr) << key;
    return row ? row->Index() : 0;
}

// Every key has a text in each of the three languages.
inline void ExpectTextsInEveryLanguage(const std::vector<std::string> &keys)
{
    const TLanguageTable &table = LanguageTable();
    for (const std::string &key : keys) {
        ASSERT_TRUE(table.HasKey(key)) << key;
        for (int language = 1; language <= 3; ++language)
            EXPECT_FALSE(table.Find(key, language).empty()) << key << " " << language;
    }
}

// A caption as the user sees it: the text of a key ("" for none) and the fixed text after it.
struct TShownCaption {
    const char *Control, *Key, *After;
};

// The keys of the captions.
inline std::vector<std::string> KeysOf(std::span<const TShownCaption> captions)
{
    std::vector<std::string> keys;
    for (const TShownCaption &c : captions)
        if (*c.Key)
            keys.push_back(c.Key);
    return keys;
}

template <class TForm, int &OpenCount> class EditorFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
        SavedLanguage = LanguageIndex;
        SavedNorm = CalcNorm;
        SavedCount = OpenCount;
        // The layer copy buffers are the program's, shared by every editor and test.
        MassiveCopyBufferFilled = LiningCopyBufferFilled = LightweightCopyBufferFilled = false;
    }
    void TearDown() override
    {
        Form.reset();
        if (Frame) {
            Application->MainForm = nullptr;
            Frame.reset();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LanguageIndex = SavedLanguage;
        CalcNorm = SavedNorm;
        EXPECT_EQ(OpenCount, SavedCount) << "every editor counted once";
        OpenCount = SavedCount;
    }
    TForm &Make()
    {
        Form = std::make_unique<TForm>(nullptr, nullptr);
        return *Form;
    }
    // The editor as the program shows it: a child window in the main window's frame on a
    // 1280 x 800 screen, inside the frame's title bar and borders.
    TForm &MakeInMainFrame()
    {
        Form.reset();
        if (!Frame) {
            Frame = std::make_unique<::TForm>(nullptr);
            Frame->FormStyle = fsMDIForm;
            Frame->SetBounds(0, 0, 1280, 800);
            Application->MainForm = Frame.get();
            Frame->Visible = true;
        }
        return Make();
    }
    template <class T = TControl> T *C(const std::string &name) const
    {
        auto *c = dynamic_cast<T *>(Form->FindComponent(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    std::string Text(const std::string &name) const { return C(name)->Caption.Get(); }
    // Each control shows its caption in the current language.
    void ExpectShownCaptions(std::span<const TShownCaption> captions) const
    {
        for (const TShownCaption &c : captions)
            EXPECT_EQ(Text(c.Control), (*c.Key ? GetLngText(c.Key) : std::string()) + c.After)
                << c.Control << " " << LanguageIndex;
    }
    // No control of the form shows a caption still waiting for its text.
    void ExpectNoMissingCaption() const
    {
        for (int i = 0; i < Form->ComponentCount; ++i) {
            if (auto *c = dynamic_cast<TControl *>(Form->Components(i))) {
                EXPECT_NE(c->Caption.Get().rfind('#', 0), 0u) << c->Name.Get() << ": " << c->Caption.Get();
            }
        }
    }

    std::unique_ptr<::TForm> Frame; // the main window's frame, made by MakeInMainFrame
    std::unique_ptr<TForm> Form;
    int SavedLanguage = 1, SavedNorm = 1, SavedCount = 0;
};
