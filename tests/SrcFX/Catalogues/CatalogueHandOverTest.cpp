// A construction taken from a catalogue into an editor shows at once what OK then
// shows and stores: the entry's name on the construction and its tab, the area mass,
// Rw and path values of the construction and its linings' values.
#include "../Shared/ElementRows.h"
#include "../Shared/ExampleProjectFixture.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UBTdataIO.h"
#include "SrcFX/Catalogues/I_Form_DBLight.h"
#include "SrcFX/Catalogues/I_Form_DBMassive.h"
#include "SrcFX/Shared/ElementEditorFrame.h"
#include "catalogues/CatalogueCommon.h"
#include "platform/AllControls.h"
#include "platform/MessageBox.h"
#include "platform/base/Paths.h"
#include "platform/base/TextUtil.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A control that shows a value of the construction: an edit, a tab's caption, or a grid cell.
struct TShownValue {
    // Name given to FindComponent, so it must match a component of the editor exactly.
    const char *Control;
    // Needed when Control names a grid; they address the cell as Cells[Col][Row]. The default -1
    // marks a control that is no grid, and Describe then prints no cell.
    int Col = -1, Row = -1;
};

// One hand-over: the example to open, the button and type that choose the catalogue, and the
// controls to compare. Values must not be empty, and its first item must be a value in which the
// example's construction and the last maker entry differ, because the test checks that this one
// changes.
struct THandOverCase {
    const char *Example;
    int FolderType;
    const char *Button, *TypeBox;
    int Type; // 0 massive, 1 lightweight catalogue
    const char *NameEdit, *Tab, *NameKey;
    std::vector<TShownValue> Values;
};

// Tries the grid first, then the tab, then a plain control, because each keeps its shown text
// elsewhere: a cell, Caption or Text. A name that is not found records a failure but does not stop
// the test: the casts of the null pointer give null and the result is an empty text.
std::string ShownText(TElementEditorFrame &editor, const TShownValue &v)
{
    TComponent *c = editor.FindComponent(v.Control);
    EXPECT_NE(c, nullptr) << v.Control;
    if (auto *grid = dynamic_cast<TStringGrid *>(c))
        return grid->Cells[v.Col][v.Row];
    if (auto *tab = dynamic_cast<TTabSheet *>(c))
        return tab->Caption;
    auto *control = dynamic_cast<TControl *>(c);
    return control ? std::string(control->Text) : std::string();
}

std::string Describe(const TShownValue &v)
{
    return std::string(v.Control) +
           (v.Col >= 0 ? " (" + std::to_string(v.Col) + "," + std::to_string(v.Row) + ")" : "");
}

// The last entry of the maker's catalogue, so that it differs from the example's construction.
void TakeLastMakerEntry(TForm &dialog)
{
    // A cast to a reference throws if another form opens, so a wrong dialog cannot pass unnoticed.
    auto &frame = dynamic_cast<TCatalogueDialogFrame &>(dialog);
    frame.btn_MakerDB_Load->Click();
    ASSERT_TRUE(frame.panel_Catalogue->Visible);
    frame.cb_Category->ItemIndex = frame.cb_Category->Items->Count - 1;
    ASSERT_TRUE(frame.cb_Category->OnChange);
    // The handler is called directly rather than relying on the index assignment to fire it. The
    // construction list is read only after it has run, since its count belongs to the chosen
    // category.
    frame.cb_Category->OnChange(frame.cb_Category);
    frame.cb_Construction->ItemIndex = frame.cb_Construction->Items->Count - 1;
    ASSERT_TRUE(frame.cb_Construction->OnChange);
    frame.cb_Construction->OnChange(frame.cb_Construction);
    // A failed ASSERT above returns from this function alone, so the entry is then not accepted
    // while the hook that called it carries on.
    frame.btn_Accept->Click();
}

class CatalogueHandOverTest : public ::testing::Test, protected TExampleProject {
protected:
    void SetUp() override
    {
        ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
        // Kept before the folder is replaced, so that TearDown can put it back for the tests that
        // follow.
        SavedProgram = ProgramFolder();
        SetProgramFolder(SONITUS_BIN_DIR);
        catalogues::SetCatalogueFiles(1);
    }
    void TearDown() override
    {
        // The hook refers to local variables of the test body and must not outlive it. Together
        // with CloseExample this also cleans up when an ASSERT ends the body in the middle of a
        // case.
        TForm::ModalHook = nullptr;
        CloseExample();
        SetProgramFolder(SavedProgram);
    }
    std::string SavedProgram;
};

TEST_F(CatalogueHandOverTest, TakenConstructionShowsWhatOkShowsAndStores)
{
    const THandOverCase cases[] = {
        {"Raumsituationen.son",
         NT_FOLDER_ROOMSIT,
         "btn_DB_SE",
         "comboTypeSE",
         0,
         "editName_SE",
         "ts_SepElement",
         "SE_NAME",
         {{"edit_m_SE"}, {"edit_Rs_SE"}, {"edit_RDd_SE"}, {"edit_dRDd_SE"}, {"edit_K_SE"}, {"grid_SE_VS1", 1, 1}}},
        {"Raumsituationen.son",
         NT_FOLDER_ROOMSIT,
         "btn_DB_F2R1",
         "comboTypeF2R1",
         0,
         "editName_F2R1",
         "ts_Flank2",
         "F2_NAME",
         {{"edit_m_F2R1"}, {"edit_R_F2R1"}, {"edit_F2_RFf"}, {"edit_F2_R"}, {"grid_F2_VS1", 1, 1}}},
        {"Aussenwaende.son",
         NT_FOLDER_AW,
         "btn_DB_AW",
         "comboTypeAW",
         0,
         "editName_AW",
         "ts_AW",
         "AW_NAME",
         {{"edit_m_AW"}, {"edit_Rw_AW"}, {"edit_RDd_AW"}, {"edit_dRDd_AW"}, {"grid_AW_VS", 1, 1}}},
        {"Aussenwaende.son",
         NT_FOLDER_AW,
         "btn_DB_AW",
         "comboTypeAW",
         1,
         "editName_AW",
         "ts_AW",
         "AW_NAME",
         {{"edit_RDd_AW"}, {"grid_AW_leicht", 0, 1}, {"edit_C_AW"}}},
    };
    for (const THandOverCase &c : cases) {
        SCOPED_TRACE(c.Button);
        // The example is opened anew for each case, so a construction stored by one case does not
        // become the starting point of the next.
        ASSERT_TRUE(OpenExample("handover", c.Example));
        TProjectNode *node = FirstFolderOf(c.FolderType)->Item(0);
        OpenEditorForNode(Window, node);
        auto *editor = dynamic_cast<TElementEditorFrame *>(node->Element()->OpenForm);
        ASSERT_NE(editor, nullptr);
        // The type must be set before the values are noted and the button is clicked, as it
        // decides which of the two catalogues opens.
        dynamic_cast<TComboBox *>(editor->FindComponent(c.TypeBox))->ItemIndex = c.Type;
        // Name and tab are appended at the end, so index 0 stays the first item of Values. The
        // lists before and taken follow the same order and are compared by index.
        std::vector<TShownValue> all = c.Values;
        all.push_back({c.NameEdit});
        all.push_back({c.Tab});
        std::vector<std::string> before;
        for (const TShownValue &v : all)
            before.push_back(ShownText(*editor, v));

        std::string entryName;
        // Runs while the click below is still in progress and plays the user's part in the modal
        // dialog. The entry's name is read here because the dialog is gone once Click returns.
        TForm::ModalHook = [&](TForm &dialog) {
            TakeLastMakerEntry(dialog);
            entryName = dynamic_cast<TCatalogueDialogFrame &>(dialog).cb_Construction->Text;
        };
        TMessageBoxScript boxes;
        dynamic_cast<TSpeedButton *>(editor->FindComponent(c.Button))->Click();
        TForm::ModalHook = nullptr;
        ASSERT_TRUE(editor->HasChanges());
        EXPECT_EQ(ShownText(*editor, {c.NameEdit}), entryName);
        EXPECT_EQ(int(dynamic_cast<TEdit *>(editor->FindComponent(c.NameEdit))->SelStart), 0) << "its beginning shows";
        // The tab names it with as many characters as a typed name may have.
        EXPECT_NE(ShownText(*editor, {c.Tab})
                      .find(Utf8Left(ShownText(*editor, {c.NameEdit}), TElementEditorFrame::kTabNameLength - 1)),
                  std::string::npos);
        // Without this check an entry with the same values would let the later comparison succeed
        // even if nothing had been taken over.
        EXPECT_NE(ShownText(*editor, {c.Values[0]}), before[0]) << "the entry has another area mass";
        // Noted between the hand-over and OK. After OK the same controls are read again and must
        // show the same texts, so OK may not recompute a value to something else.
        std::vector<std::string> taken;
        for (const TShownValue &v : all)
            taken.push_back(ShownText(*editor, v));

        editor->btnUebernehmen->Click();
        EXPECT_EQ(boxes.Count(), 0) << (boxes.Count() ? boxes.Last().Text : "");
        EXPECT_FALSE(editor->HasChanges());
        for (std::size_t i = 0; i < all.size(); ++i)
            EXPECT_EQ(taken[i], ShownText(*editor, all[i])) << Describe(all[i]) << " was " << before[i];
        // The last step leaves the controls and looks at the stored row of the element, which must
        // hold the name that the edit shows.
        const TDataItem *name = FindDataItem(RowsOf(node->Element()), c.NameKey);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(TDataIO::ValueToText(*name), ShownText(*editor, {c.NameEdit}));
        CloseExample();
    }
}

} // namespace
