#pragma once
// The external-wall editor in tests: the shipped language table, a form made
// offscreen, and its controls by name.
#include "../Shared/EditorFormTest.h"
#include "../Shared/ExampleProjectFixture.h"
#include "SrcFX/AW/AW_Form.h"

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

// Whether the editor writes the row's control itself when it loads: the geometry's
// derived areas and lengths, and the calculated values of the constructions and paths.
// Those rows read back what the editor derived, not what was stored.
inline bool AWShowsDerivedValue(const TDataItem &row)
{
    const std::string &name = row.ControlName().str();
    if (name.starts_with("grid_"))
        return row.Col == 1 && row.Row == 1 && name.find("VS") != std::string::npos;
    static const char *const kPrefixes[] = {"edit_Volume", "edit_Area_", "edit_L_F",  "edit_m_",
                                            "edit_Rw_",    "edit_C_",    "edit_CTR_", "edit_RDd_",
                                            "edit_dRDd_",  "edit_SWF",   "edit_SG"};
    for (const char *p : kPrefixes)
        if (name.starts_with(p))
            return true;
    // The path values of a flank: edit_F1_RFf .. edit_F4_R.
    return name.size() > 8 && name.starts_with("edit_F") && name[7] == '_';
}

// Every page of the editor once in front, as a user leafs through them, so that each has its size.
inline void ShowEveryAWPage(Tform_AW &form)
{
    for (TPageControl *pages : {form.pgctrl_AW, form.pgctrl_AWall, form.Flank[0].pgctrl, form.Flank[1].pgctrl,
                                form.Flank[2].pgctrl, form.Flank[3].pgctrl, form.pgctrl_Results})
        for (int p = 0; p < pages->PageCount; ++p) {
            if (auto *sheet = dynamic_cast<TTabSheet *>(pages->Parent.Get()))
                form.pgctrl_AW->ActivePage = sheet;
            pages->ActivePage = pages->Pages(p);
            QCoreApplication::processEvents();
        }
}

class AWFormTest : public EditorFormTest<Tform_AW, OpenAWEditorCount> {
protected:
    // The element copy buffers live for the whole run: an insert takes a valid copy.
    void SetUp() override
    {
        EditorFormTest::SetUp();
        ClearElementCopyBuffers();
    }
    void TearDown() override
    {
        EditorFormTest::TearDown();
        EditorStartPage = 206;
        OpenEditorsMinimised = false;
        LimitOpenEditors = true;
    }
};

// The example project's external walls, the first one open in its editor.
class AWExampleTest : public AWFormTest, protected TExampleProject {
protected:
    explicit AWExampleTest(std::string scratch) : Scratch(std::move(scratch)) {}
    void SetUp() override
    {
        AWFormTest::SetUp();
        ASSERT_TRUE(OpenExample(Scratch, "Aussenwaende.son"));
        Folder = FirstFolderOf(NT_FOLDER_AW);
        ASSERT_NE(Folder, nullptr);
        ASSERT_GT(Folder->Count(), 0);
        Open(Folder->Item(0));
    }
    void TearDown() override
    {
        CloseExample();
        AWFormTest::TearDown();
    }
    void Open(TProjectNode *node)
    {
        Node = node;
        Element = dynamic_cast<TData_AW *>(Node->Element());
        ASSERT_NE(Element, nullptr);
        OpenEditorForNode(Window, Node);
        Editor = dynamic_cast<Tform_AW *>(Element->OpenForm);
        ASSERT_NE(Editor, nullptr);
        Opened();
    }
    // What a test does with each editor it opens.
    virtual void Opened() {}

    std::string Scratch;
    TProjectNode *Folder = nullptr, *Node = nullptr;
    TData_AW *Element = nullptr;
    Tform_AW *Editor = nullptr;
};
