#pragma once
// The editor of the first element in the example project's last folder of a kind, opened
// as a double click opens it, over a scratch settings folder.
#include "EditorFormTest.h"
#include "ExampleProjectFixture.h"

#include <gtest/gtest.h>

template <class TForm, int &OpenCount, class TData, int FolderType>
class ExampleEditorTest : public EditorFormTest<TForm, OpenCount>, protected TExampleProject {
protected:
    void SetUp() override
    {
        EditorFormTest<TForm, OpenCount>::SetUp();
        ASSERT_TRUE(
            OpenExample(::testing::UnitTest::GetInstance()->current_test_suite()->name(), "Beispielprojekt.son"));
        Folder = LastFolderOf(FolderType);
        ASSERT_NE(Folder, nullptr);
        ASSERT_GE(Folder->Count(), 1);
        Node = Folder->Item(0);
        Element = dynamic_cast<TData *>(Node->Element());
        ASSERT_NE(Element, nullptr);
        Window->ProjectModified = false;
        OpenEditorForNode(Window, Node);
        Editor = dynamic_cast<TForm *>(Element->OpenForm);
        ASSERT_NE(Editor, nullptr);
    }
    void TearDown() override
    {
        CloseExample();
        EditorFormTest<TForm, OpenCount>::TearDown();
    }
    int Row(const std::string &key) const { return FindDataItem(Element->DataItems, key)->Index(); }

    TProjectNode *Folder = nullptr, *Node = nullptr;
    TData *Element = nullptr;
    TForm *Editor = nullptr;
};
