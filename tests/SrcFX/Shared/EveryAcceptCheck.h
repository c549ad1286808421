#pragma once
// Every way of accepting an editor's pending edits (OK, Yes to the close question, Yes to
// the save path's question) calculates the element once from what was typed, shows that
// result in the editor and the main window, and the saved file holds what the editor shows.
#include "EditorFormTest.h"
#include "ExampleProjectFixture.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/PendingEdits.h"
#include "SrcBA/UProjectIO.h"
#include "platform/MessageBox.h"
#include "platform/TStringGrid.h"

#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

template <class Form, class Data> struct TEveryAcceptCase {
    Form *Editor;
    // A node of a folder at the project's top.
    TProjectNode *Node;
    // Types one value (one for each way of accepting) into the row of TypedKey.
    std::function<void(const std::string &value)> Type;
    const char *TypedKey;
    const char *Values[3];
    // A result of the calculation; the text the editor shows for it, and that text as
    // the element's numbers give it.
    std::function<long double(const Data &)> Result;
    std::function<std::string()> ShownResult;
    std::function<std::string(const Data &)> ResultText;
    // The rows that keep a result the editor shows: key, the edit that shows it.
    std::vector<std::pair<const char *, const char *>> ShownRows;
};

// Types into one cell of a grid as its cell editor does: the text, then the grid's edit event.
inline std::function<void(const std::string &)> TypingInto(TStringGrid *grid, int col, int row)
{
    return [grid, col, row](const std::string &text) {
        grid->Cells[col][row] = text;
        grid->OnSetEditText(grid, col, row, text);
    };
}

template <class Form, class Data, auto Calculate>
void ExpectEveryAcceptShowsAndStoresOneCalculation(TFElementeTree *window, std::vector<TProjectNode *> &shown,
                                                   const std::string &dir, const TEveryAcceptCase<Form, Data> &c)
{
    const std::string path = dir + "/saved.son";
    const struct {
        const char *Name;
        std::function<void(Form &)> Accept;
    } ways[] = {
        {"OK", [](Form &e) { e.btnUebernehmen->Click(); }},
        {"close question",
         [](Form &e) {
             TMessageBoxScript yes{IDYES};
             bool canClose = false;
             e.OnCloseQuery(&e, canClose);
         }},
        {"save question",
         [](Form &e) {
             TMessageBoxScript yes{IDYES};
             AcceptPendingEdits({&e});
         }},
    };
    auto *element = dynamic_cast<Data *>(c.Node->Element());
    ASSERT_NE(element, nullptr);
    for (std::size_t w = 0; w < std::size(ways); ++w) {
        SCOPED_TRACE(ways[w].Name);
        c.Type(c.Values[w]);
        ASSERT_TRUE(c.Editor->HasChanges());
        const int runs = element->CalculationRuns();
        const long long converted = element->RowsConverted(), workConverted = c.Editor->WorkData.RowsConverted();
        shown.clear();
        TMessageBoxScript boxes;
        ways[w].Accept(*c.Editor);
        EXPECT_EQ(boxes.Count(), 0) << (boxes.Count() ? boxes.Last().Text : "");
        EXPECT_FALSE(c.Editor->HasChanges());
        EXPECT_EQ(element->Text(RowOf(*element, c.TypedKey)), c.Values[w]);
        EXPECT_EQ(element->CalculationRuns(), runs + 1);
        Data fresh(*element);
        fresh.UpdateNumData();
        Calculate(fresh.NumData, CurrentCalcSettings());
        EXPECT_EQ(c.Result(*element), c.Result(fresh)) << "the element holds the calculation of what was typed";
        EXPECT_TRUE(element->NumData == fresh.NumData) << "the edited rows alone converted give the whole conversion";
        // One typed value (and the results it changed) is checked and converted, not the table.
        const long long rows = static_cast<long long>(element->KindRows().size());
        EXPECT_LT(element->RowsConverted() - converted, rows / 4);
        EXPECT_LT(c.Editor->WorkData.RowsConverted() - workConverted, rows / 4);
        ASSERT_FALSE(shown.empty()) << "the result panel was not refreshed";
        EXPECT_EQ(shown.back(), c.Node);
        EXPECT_EQ(c.ShownResult(), c.ResultText(*element));

        ASSERT_TRUE(SaveProjectFile(window->ProjectNode(), path));
        std::unique_ptr<TProjectNode> saved = ReadProjectFile(path);
        ASSERT_NE(saved, nullptr);
        ASSERT_LT(c.Node->Parent()->Index(), saved->Count());
        TProjectNode *folder = saved->Item(c.Node->Parent()->Index());
        ASSERT_LT(c.Node->Index(), folder->Count());
        auto *reopened = dynamic_cast<Data *>(folder->Item(c.Node->Index())->Element());
        ASSERT_NE(reopened, nullptr);
        for (const auto &[key, edit] : c.ShownRows)
            EXPECT_EQ(reopened->Text(RowOf(*reopened, key)),
                      std::string(dynamic_cast<TControl *>(c.Editor->FindComponent(edit))->Text))
                << key;
    }
}
