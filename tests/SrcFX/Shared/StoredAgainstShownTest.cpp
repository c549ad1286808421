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
    // The row's own Col and Row place its value in a shared grid, with the column index first, so
    // many rows can point to the same grid control.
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
    // Controls and rows are paired by index, so each control needs a row at the same position;
    // rows beyond the last control are not compared. A failed ASSERT here leaves only this helper,
    // and the calling test goes on.
    ASSERT_GE(rows.size(), controls.size()) << where;
    int compared = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const TDataItem &row = rows[i];
        const std::optional<std::string> shown = ShownText(controls[i], row);
        // Rows without a shown text and the end row have nothing to compare and do not count
        // towards the minimum below.
        if (!shown || row.IsEnd())
            continue;
        ++compared;
        EXPECT_EQ(TDataIO::ValueToText(row), *shown) << where << ": " << std::string(row.Key);
    }
    // Without this floor the check would pass on an empty control list or when no control is an
    // edit or a grid. At least 21 rows must really have been compared.
    EXPECT_GT(compared, 20) << where;
}

// One pass of the test: the first element in the folder of FolderType in the project Example is
// changed and saved. Result may be nullptr, which leaves out the check that the change moved a
// result.
struct TStoredCase {
    const char *Name, *Example;
    int FolderType;
    // The planner's change in the open editor.
    std::function<void(TElementEditorFrame &)> Change;
    // A calculated result the change moves, by its control.
    const char *Result;
};

// Writes one cell, column before row, and then marks the editor as modified explicitly instead of
// relying on the cell write to do it.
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
    // Also closes the project when an ASSERT has left the test body early. After a full pass
    // CloseExample has already run in the body, so it must cope with a second call.
    void TearDown() override { CloseExample(); }
};

TEST_F(StoredAgainstShownTest, StoredAgainstShownValuesAfterOkAndSave)
{
    const TStoredCase cases[] = {
        {"room situation", "Raumsituationen.son", NT_FOLDER_ROOMSIT,
         [](TElementEditorFrame &e) {
             // Column 1 is the thickness in metres and row 2 the core layer, so this makes the
             // separating wall 0.24 m thick and the next line makes the first flank 0.115 m.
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
        // The name differs from that of each example, so saving does not write over the file the
        // project was opened from.
        const std::string path = Dir + "/stored.son";
        TProjectNode *folder = FirstFolderOf(c.FolderType);
        ASSERT_NE(folder, nullptr);
        ASSERT_GT(folder->Count(), 0);
        TProjectNode *node = folder->Item(0);
        OpenEditorForNode(Window, node);
        // The cast gives null both when no form is open and when the open form is of another kind,
        // so the one check below covers both.
        auto *editor = dynamic_cast<TElementEditorFrame *>(node->Element()->OpenForm);
        ASSERT_NE(editor, nullptr);
        // Copied before the change, because the edit's text is replaced by the new result. For a
        // case without a Result the empty text is never compared.
        const std::string before = c.Result ? std::string(editor->ControlNamed<TEdit>(c.Result)->Text) : "";
        c.Change(*editor);
        // Has to exist before the click so that a box raised by OK is counted. The text of the
        // last box is read only if the count check fails, when there is one.
        TMessageBoxScript boxes;
        editor->btnUebernehmen->Click();
        ASSERT_EQ(boxes.Count(), 0) << boxes.Last().Text;
        ASSERT_FALSE(editor->HasChanges());
        if (c.Result) {
            EXPECT_NE(std::string(editor->ControlNamed<TEdit>(c.Result)->Text), before)
                << "the change moves the result";
        }
        // OK leaves the editor open, so its controls can still be compared with the rows just
        // stored.
        ExpectRowsHoldWhatIsShown(*editor, *node->Element(), "element");

        ASSERT_TRUE(SaveProjectFile(Window->ProjectNode(), path));
        std::unique_ptr<TProjectNode> saved = ReadProjectFile(path);
        ASSERT_NE(saved, nullptr);
        // The positions in the open project are used in the one read back, which relies on saving
        // to keep the order of folders and elements. The element belongs to the saved tree and
        // lives only as long as it.
        TTreeElement *reopened = saved->Item(folder->Index())->Item(node->Index())->Element();
        ASSERT_NE(reopened, nullptr);
        ExpectRowsHoldWhatIsShown(*editor, *reopened, "saved file");

        // Opened again, the editor shows what it showed before it closed.
        std::vector<std::optional<std::string>> shown;
        // The texts are copied now because the controls go away with the editor when it closes.
        for (std::size_t i = 0; i < editor->RowControls().size(); ++i)
            shown.push_back(ShownText(editor->RowControls()[i], RowsOf(node->Element())[i]));
        editor->btnCancelClick(nullptr);
        // The closed editor is deleted through a posted event, and no event loop runs here to
        // deliver it. Sending it by hand completes the deletion, so OpenForm can be checked for
        // null; the editor pointer is not to be used until it is set again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(node->Element()->OpenForm, nullptr);
        OpenEditorForNode(Window, node);
        editor = dynamic_cast<TElementEditorFrame *>(node->Element()->OpenForm);
        ASSERT_NE(editor, nullptr);
        // Filling the controls while opening must not count as a change by the user.
        EXPECT_FALSE(editor->HasChanges());
        // Controls that are neither edits nor grid cells gave nullopt both times, and two nullopts
        // compare equal.
        for (std::size_t i = 0; i < editor->RowControls().size(); ++i)
            EXPECT_EQ(ShownText(editor->RowControls()[i], RowsOf(node->Element())[i]), shown[i])
                << "reopened: " << std::string(RowsOf(node->Element())[i].Key);
        CloseExample();
    }
}

// The planner's room situation built from scratch, in German and in French: rooms
// 4.0 x 5.0 x 2.6 m side by side, a concrete separating wall 0.20 m of density 2300
// (m' 460) and four sand-lime flanks 0.15 m of density 2000 (m' 300), no linings.
TEST_F(StoredAgainstShownTest, RoomSituationBuiltFromScratchAgreesInEditorFileAndReopenedEditor)
{
    const int savedLanguage = LanguageIndex;
    // 1 is German and 3 French. The typed numbers and the expected texts use a decimal point in
    // both, so the language must not alter how a number is read or shown.
    for (int language : {1, 3}) {
        SCOPED_TRACE(language);
        LanguageIndex = language;
        ASSERT_TRUE(OpenExample("scratch", "Raumsituationen.son"));
        TProjectNode *folder = FirstFolderOf(NT_FOLDER_ROOMSIT);
        ASSERT_NE(folder, nullptr);
        // Answers with OK the modal dialogs that creating an element may open, which would
        // otherwise wait for a user. It is cleared right after the click so that later forms are
        // not answered by it.
        TForm::ModalHook = [](TForm &f) { f.ModalResult = mrOk; };
        Window->SelectNode(folder);
        Window->NodeNewClick(nullptr);
        TForm::ModalHook = nullptr;
        // The new element is taken to be the last one in its folder.
        TProjectNode *node = folder->Item(folder->Count() - 1);
        auto *editor = dynamic_cast<TElementEditorFrame *>(node->Element()->OpenForm);
        ASSERT_NE(editor, nullptr);
        for (const char *room : {"grid_Room1", "grid_Room2"}) {
            SetCell(*editor, room, 0, 1, "4.0");
            SetCell(*editor, room, 1, 1, "5.0");
            SetCell(*editor, room, 2, 1, "2.6");
        }
        // Each core layer is written as thickness|density. Only the R1 side of the flanks is
        // typed; the masses of the R2 side are checked further down as well.
        const std::pair<const char *, const char *> layers[] = {{"grid_SE", "0.20|2300"},
                                                                {"grid_F1R1", "0.15|2000"},
                                                                {"grid_F2R1", "0.15|2000"},
                                                                {"grid_F3R1", "0.15|2000"},
                                                                {"grid_F4R1", "0.15|2000"}};
        for (const auto &[grid, core] : layers) {
            const std::string c = core;
            // For "0.20|2300" the bar is at 4, so the first part is "0.20" and the rest from
            // position 5 is "2300".
            const std::size_t bar = c.find('|');
            // Rows 1 and 3 are the linings on either side of the core in row 2. Setting them to
            // zero removes what a new element may bring along, so the mass shown is that of the
            // core alone.
            for (int row : {1, 3}) {
                SetCell(*editor, grid, 1, row, "0.0");
                SetCell(*editor, grid, 2, row, "0");
            }
            SetCell(*editor, grid, 1, 2, c.substr(0, bar).c_str());
            SetCell(*editor, grid, 2, 2, c.substr(bar + 1).c_str());
        }
        TMessageBoxScript boxes;
        editor->btnUebernehmen->Click();
        ASSERT_EQ(boxes.Count(), 0) << boxes.Last().Text;
        ASSERT_FALSE(editor->HasChanges());
        // 0.20 x 2300 gives 460, shown with one decimal.
        EXPECT_EQ(std::string(editor->ControlNamed<TEdit>("edit_m_SE")->Text), "460.0");
        for (int n = 1; n <= 4; ++n)
            for (const char *room : {"R1", "R2"}) {
                // Runs from edit_m_F1R1 to edit_m_F4R2, eight edits, each showing 0.15 x 2000 =
                // 300.
                const std::string edit = "edit_m_F" + std::to_string(n) + room;
                EXPECT_EQ(std::string(editor->ControlNamed<TEdit>(edit)->Text), "300.0") << edit;
            }
        // Checked first because back() on an empty list is undefined.
        ASSERT_FALSE(Shown.empty()) << "the result panel shows the element";
        EXPECT_EQ(Shown.back(), node);
        ExpectRowsHoldWhatIsShown(*editor, *node->Element(), "element");
        const std::string path = Dir + "/scratch.son";
        ASSERT_TRUE(SaveProjectFile(Window->ProjectNode(), path));
        std::unique_ptr<TProjectNode> saved = ReadProjectFile(path);
        ASSERT_NE(saved, nullptr);
        ExpectRowsHoldWhatIsShown(*editor, *saved->Item(folder->Index())->Item(node->Index())->Element(), "saved file");
        CloseExample();
    }
    LanguageIndex = savedLanguage;
}

} // namespace
