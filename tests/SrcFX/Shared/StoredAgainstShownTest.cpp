// Stored against shown values after OK and Save: for every kind of element, a change
// that moves the results, OK, and the saved file read back hold in each bound edit and
// grid cell the text the editor shows, as does the element reopened in its editor.
#include "ElementRows.h"
#include "ExampleProjectFixture.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UProjectIO.h"
#include "SrcFX/Shared/ElementEditorFrame.h"
#include "platform/AllControls.h"
#include "platform/MessageBox.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// What the row's control shows: an edit's text or the row's grid cell; nullopt for
// the other kinds of control (their rows hold codes, not texts).
std::optional<std::string> ShownText(const TControl *control, const TDataItem &row)
{
    if (auto *grid = dynamic_cast<const TStringGrid *>(control))
        return std::string(grid->Cells[row.Col][row.Row]);
    if (auto *edit = dynamic_cast<const TEdit *>(control))
        return std::string(edit->Text);
    return std::nullopt;
}

// Each bound row of the element that an edit or grid cell shows holds the shown text.
void ExpectRowsHoldWhatIsShown(const TElementEditorFrame &editor, const TTreeElement &element, const std::string &where)
{
    const std::vector<TControl *> &controls = editor.RowControls();
    const TDataItems &rows = RowsOf(&element);
    ASSERT_GE(rows.size(), controls.size()) << where;
    int compared = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const TDataItem &row = rows[i];
        const std::optional<std::string> shown = ShownText(controls[i], row);
        if (!shown || row.IsEnd())
            continue;
        ++compared;
        EXPECT_EQ(TDataIO::ValueToText(row), *shown) << where << ": " << std::string(row.Key);
    }
    EXPECT_GT(compared, 20) << where;
}

struct TStoredCase {
    const char *Name, *Example;
    int FolderType;
    // The planner's change in the open editor.
    std::function<void(TElementEditorFrame &)> Change;
    // A calculated result the change moves, by its control.
    const char *Result;
};

void SetCell(TElementEditorFrame &e, const char *grid, int col, int row, const char *text)
{
    e.ControlNamed<TStringGrid>(grid)->Cells[col][row] = text;
    e.SetModified();
}

class StoredAgainstShownTest : public ::testing::Test, protected TExampleProject {
protected:
    void SetUp() override
    {
        ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    }
    void TearDown() override { CloseExample(); }
};

TEST_F(StoredAgainstShownTest, StoredAgainstShownValuesAfterOkAndSave)
{
    const TStoredCase cases[] = {
        {"room situation", "Raumsituationen.son", NT_FOLDER_ROOMSIT,
         [](TElementEditorFrame &e) {
             SetCell(e, "grid_SE", 1, 2, "0.24");
             SetCell(e, "grid_F1R1", 1, 2, "0.115");
         },
         "edit_RDd_SE"},
        {"external wall", "Aussenwaende.son", NT_FOLDER_AW,
         [](TElementEditorFrame &e) { SetCell(e, "grid_AW", 1, 2, "0.115"); }, "edit_RDd_AW"},
        {"double wall", "Beispielprojekt.son", NT_FOLDER_HTW,
         [](TElementEditorFrame &e) { SetCell(e, "grid_Flanks_H1", 1, 1, "95.0"); }, nullptr},
        {"lift-shaft wall", "Beispielprojekt.son", NT_FOLDER_LW,
         [](TElementEditorFrame &e) { SetCell(e, "grid_SW1", 1, 2, "0.15"); }, nullptr},
    };
    for (const TStoredCase &c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(OpenExample("storedshown", c.Example));
        const std::string path = Dir + "/stored.son";
        TProjectNode *folder = FirstFolderOf(c.FolderType);
        ASSERT_NE(folder, nullptr);
        ASSERT_GT(folder->Count(), 0);
        TProjectNode *node = folder->Item(0);
        OpenEditorForNode(Window, node);
        auto *editor = dynamic_cast<TElementEditorFrame *>(node->Element()->OpenForm);
        ASSERT_NE(editor, nullptr);
        const std::string before = c.Result ? std::string(editor->ControlNamed<TEdit>(c.Result)->Text) : "";
        c.Change(*editor);
        TMessageBoxScript boxes;
        editor->btnUebernehmen->Click();
        ASSERT_EQ(boxes.Count(), 0) << boxes.Last().Text;
        ASSERT_FALSE(editor->HasChanges());
        if (c.Result)
            EXPECT_NE(std::string(editor->ControlNamed<TEdit>(c.Result)->Text), before)
                << "the change moves the result";
        ExpectRowsHoldWhatIsShown(*editor, *node->Element(), "element");

        ASSERT_TRUE(SaveProjectFile(Window->ProjectNode(), path));
        std::unique_ptr<TProjectNode> saved = ReadProjectFile(path);
        ASSERT_NE(saved, nullptr);
        TTreeElement *reopened = saved->Item(folder->Index())->Item(node->Index())->Element();
        ASSERT_NE(reopened, nullptr);
        ExpectRowsHoldWhatIsShown(*editor, *reopened, "saved file");

        // Opened again, the editor shows what it showed before it closed.
        std::vector<std::optional<std::string>> shown;
        for (std::size_t i = 0; i < editor->RowControls().size(); ++i)
            shown.push_back(ShownText(editor->RowControls()[i], RowsOf(node->Element())[i]));
        editor->btnCancelClick(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(node->Element()->OpenForm, nullptr);
        OpenEditorForNode(Window, node);
        editor = dynamic_cast<TElementEditorFrame *>(node->Element()->OpenForm);
        ASSERT_NE(editor, nullptr);
        EXPECT_FALSE(editor->HasChanges());
        for (std::size_t i = 0; i < editor->RowControls().size(); ++i)
            EXPECT_EQ(ShownText(editor->RowControls()[i], RowsOf(node->Element())[i]), shown[i])
                << "reopened: " << std::string(RowsOf(node->Element())[i].Key);
        CloseExample();
    }
}

} // namespace
