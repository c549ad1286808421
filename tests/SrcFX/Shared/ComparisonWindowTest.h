#pragma once
// A comparison window opened from a folder of a shipped example project, as a double
// click on the folder opens it, with the shipped language table.
#include "ComparisonTestSupport.h"
#include "ExampleProjectFixture.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcBA/UTreeElement.h"
#include "SrcFX/Shared/ComparisonFrame.h"
#include "platform/AllControls.h"
#include "platform/MessageBox.h"

#include <string>
#include <vector>

class ComparisonWindowTest : public ComparisonTest, protected TExampleProject {
protected:
    void Open(const std::string &example)
    {
        ComparisonTest::SetUp();
        ASSERT_TRUE(OpenExample(::testing::UnitTest::GetInstance()->current_test_info()->name(), example));
    }
    void TearDown() override
    {
        CloseExample();
        RSVariantsCompared = HTWVariantsCompared = AWVariantsCompared = LWVariantsCompared = false;
        ComparisonTest::TearDown();
    }
    // The folder's window as a double click opens it.
    template <class W = TComparisonFrame> W *OpenFolder(int folderType)
    {
        TProjectNode *folder = FirstFolderOf(folderType);
        EXPECT_NE(folder, nullptr);
        if (!folder)
            return nullptr;
        OpenEditorForNode(Window, folder);
        return dynamic_cast<W *>(folder->Element()->OpenForm);
    }
    static void Select(TListBox *box, const std::vector<int> &entries)
    {
        box->ClearSelection();
        for (int i : entries)
            box->Selected[i] = true;
    }
    static std::vector<int> Selection(const TListBox *box)
    {
        std::vector<int> s;
        for (int i = 0; i < box->Items->Count(); ++i)
            if (box->Selected[i])
                s.push_back(i);
        return s;
    }
    static std::vector<std::string> Entries(const TListBox *box)
    {
        std::vector<std::string> e;
        for (int i = 0; i < box->Items->Count(); ++i)
            e.push_back(box->Items->Get(i));
        return e;
    }
    // The grid's data rows (below its header rows), the first `columns` cells of each.
    static std::vector<std::vector<std::string>> GridRows(const TStringGrid *g, int columns)
    {
        std::vector<std::vector<std::string>> rows;
        for (int r = g->FixedRows; r < g->RowCount; ++r) {
            std::vector<std::string> row;
            for (int c = 0; c < columns; ++c)
                row.push_back(g->Cells[c][r]);
            rows.push_back(row);
        }
        return rows;
    }
    // The clipboard's text as lines (each ends with CR LF).
    static std::vector<std::string> ClipboardLines();
};

inline std::vector<std::string> ComparisonWindowTest::ClipboardLines()
{
    const std::string text = Clipboard()->AsText;
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    EXPECT_EQ(at, text.size()) << "the last line ends with CR LF";
    return lines;
}
