// The room-situation editor on the example project: OK, Cancel, the close question and
// the main window's check for pending edits.
#include "../Shared/EveryAcceptCheck.h"
#include "../Shared/ExampleProjectFixture.h"
#include "RaumFormSupport.h"
#include "SrcBA/FormControls.h"
#include "SrcBA/PendingEdits.h"
#include "SrcBA/UProjectIO.h"
#include "platform/MessageBox.h"

#include <functional>
#include <memory>

namespace {

// Drives the room-situation editor through its own controls and checks what reaches the element,
// the project tree and the window. SetUp opens the example and the editor of the first element in
// its room-situation folder, which gives the tests Node, Element and Editor. A test types into
// controls found by name, presses OK, Cancel or the close box, and compares the element's stored
// texts with what the editor still shows. TMessageBoxScript records the boxes and supplies the
// answers. A closed form is deleted by a posted event, so that event has to be delivered before
// OpenForm is read or the editor is opened again.
class RaumApplyTest : public RaumFormTest, protected TExampleProject {
protected:
    void SetUp() override
    {
        RaumFormTest::SetUp();
        ASSERT_TRUE(OpenExample("raumapply", "Raumsituationen.son"));
        TProjectNode *folder = FirstFolderOf(NT_FOLDER_ROOMSIT);
        ASSERT_NE(folder, nullptr);
        Node = folder->Item(0);
        ASSERT_NE(Node, nullptr);
        Element = dynamic_cast<TData_Raum *>(Node->Element());
        ASSERT_NE(Element, nullptr);
        // Starts from false, so that the true expected after OK cannot be left over from loading
        // the project.
        Window->ProjectModified = false;
        OpenEditorForNode(Window, Node);
        // The cast also yields null for a form of another class. A failed ASSERT here ends SetUp,
        // and gtest then skips the test body but still runs TearDown.
        Editor = dynamic_cast<Tform_Raum *>(Element->OpenForm);
        ASSERT_NE(Editor, nullptr);
    }
    void TearDown() override
    {
        CloseExample();
        RaumFormTest::TearDown();
    }
    // Gives null when the form has no control of that name. The tests use the result unchecked, so
    // the name must be one the form really has. The search goes through the current Editor, which
    // must be set again after a reopening.
    TControl *E(const std::string &name) const { return dynamic_cast<TControl *>(Editor->FindComponent(name)); }
    // Closes the editor as the window's close box does; true when it went.
    bool CloseEditor()
    {
        // Close may be refused by the close question. If it is not, the form waits for its
        // deferred delete, which no running event loop delivers here, so it is sent by hand before
        // OpenForm is read.
        Editor->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Element->OpenForm == nullptr;
    }

    TProjectNode *Node = nullptr;
    TData_Raum *Element = nullptr;
    // Points to a form that goes away when it closes; a test that closes it must fetch the new one
    // from Element->OpenForm.
    Tform_Raum *Editor = nullptr;
};

TEST_F(RaumApplyTest, OkAppliesRecalculatesAndRenamesTheNodes)
{
    EXPECT_FALSE(Editor->HasChanges()) << "a freshly opened example has nothing pending";
    // The baseline for the run counter. The test asks for growth after OK, not for an exact number
    // of runs.
    const int runs = Element->CalculationRuns();
    const std::string storedName = Element->Text(RaumRowSE_NAME);
    // If the example already held this name, the comparisons after OK would prove nothing.
    ASSERT_NE(storedName, "Wohnungstrennwand neu");
    E("editName_SE")->Text = "Wohnungstrennwand neu";
    E("editName_F2R1")->Text = "Flanke neu";
    E("ed_RoomSituationName")->Text = "Neuer Name";
    dynamic_cast<TCheckBox *>(E("chk_F3"))->Checked = true; // flank 3 switched off
    EXPECT_TRUE(Editor->HasChanges());
    // The print button follows the pending state: hidden as soon as a field differs from the
    // element, visible again after OK.
    EXPECT_FALSE(Editor->btn_Print->Visible);
    EXPECT_EQ(Element->Text(RaumRowSE_NAME), storedName) << "nothing applied yet";

    // No answer is queued, since applying valid input must raise neither a question nor an error.
    // The message below reads Last() only when a box exists, and so prints the text of an
    // unexpected one.
    TMessageBoxScript boxes;
    Editor->btnUebernehmen->Click();
    EXPECT_EQ(boxes.Count(), 0) << (boxes.Count() ? boxes.Last().Text : "");
    EXPECT_FALSE(Editor->HasChanges());
    EXPECT_TRUE(Editor->btn_Print->Visible);
    EXPECT_EQ(Element->Text(RaumRowSE_NAME), "Wohnungstrennwand neu");
    EXPECT_EQ(Element->Text(RaumFlankRow(2, RaumFlankRowName)), "Flanke neu");
    EXPECT_EQ(Node->Text, "Neuer Name");
    EXPECT_EQ(std::string(Editor->Caption), "Neuer Name");
    // The children of an element's node are the separating element at 0, the flanks F1 to F4 at 1
    // to 4 and the results at 5, so Item(2) is F2. A switched-off flank shows the word for
    // inactive in place of its name.
    EXPECT_EQ(Node->Item(0)->Text, "Wohnungstrennwand neu");
    EXPECT_EQ(Node->Item(2)->Text, GetLngText("F2") + ": Flanke neu");
    EXPECT_EQ(Node->Item(3)->Text, GetLngText("F3") + ": " + GetLngText("Nonactive flank"));
    EXPECT_TRUE(Window->ProjectModified);
    EXPECT_GT(Element->CalculationRuns(), runs) << "the project was recalculated";
    // Shown collects the nodes whose results the window was told to show; the last one after OK
    // must be the edited element's.
    ASSERT_FALSE(Shown.empty());
    EXPECT_EQ(Shown.back(), Node);
}

// Bad input of every kind: one box naming the fields, the element keeps its values and
// the editor keeps the typed text.
TEST_F(RaumApplyTest, BadInputIsRefusedWithOneBoxAndKeptInTheEditor)
{
    // Read from the element instead of written out here, so the test holds for whatever value the
    // example stores.
    const std::string before =
        TDataIO::ValueToText(Element->DataItems[static_cast<std::size_t>(RowOf(*Element, "SE_KRw"))]);
    // Letters, a huge number, a number out of range, an empty field and an expression with an open
    // bracket. Complete expressions are valid input: 2*90 is read as 180.
    const char *texts[] = {"abc", "1e400", "-5000", "", "2*(3"};
    for (const char *bad : texts) {
        E("edit_K_SE")->Text = bad;
        // Cells takes the column first and then the row, so [0][1] is the first column of row 1,
        // the room length stored under R1_L.
        dynamic_cast<TStringGrid *>(E("grid_Room1"))->Cells[0][1] = bad;
        dynamic_cast<TStringGrid *>(E("grid_SE"))->Cells[4][2] = bad;
        TMessageBoxScript boxes;
        Editor->btnUebernehmen->Click();
        // Three fields are bad in each pass, yet they share one box. The script is new in each
        // pass, so the count starts from zero.
        ASSERT_EQ(boxes.Count(), 1) << bad;
        EXPECT_EQ(boxes.Last().Caption, "Eingabefehler: " + Editor->WorkData.GetName());
        EXPECT_EQ(boxes.Last().Flags, MB_ICONERROR | MB_OK);
        // The fields by the captions the form shows, not by their keys.
        EXPECT_NE(boxes.Last().Text.find("*  Raum 1, L [m]:  "), std::string::npos) << bad << "\n" << boxes.Last().Text;
        EXPECT_EQ(boxes.Last().Text.find("R1_L"), std::string::npos) << bad << "\n" << boxes.Last().Text;
        EXPECT_EQ(boxes.Last().Text.find("SE_KRw"), std::string::npos) << bad << "\n" << boxes.Last().Text;
        EXPECT_TRUE(Editor->HasChanges()) << bad;
        EXPECT_EQ(std::string(E("edit_K_SE")->Text), bad);
        EXPECT_EQ(TDataIO::ValueToText(Element->DataItems[static_cast<std::size_t>(RowOf(*Element, "SE_KRw"))]),
                  before);
        EXPECT_NE(Element->Text(RowOf(*Element, "R1_L")), bad);
    }
}

TEST_F(RaumApplyTest, TheErrorBoxListsAtMostTenLines)
{
    // Four flanks with two rooms each give 8 bad fields and the loop below adds 4, so 12 fields
    // are wrong, enough to pass the limit of ten.
    for (int n = 1; n <= 4; ++n)
        for (const char *p : {"R1", "R2"})
            dynamic_cast<TEdit *>(E(std::string("edit_C_F") + std::to_string(n) + p))->Text = "x";
    for (const char *name : {"edit_K_SE", "edit_RDd_SE", "edit_dRDd_SE", "edit_CI"})
        E(name)->Text = "x";
    TMessageBoxScript boxes;
    Editor->btnUebernehmen->Click();
    ASSERT_EQ(boxes.Count(), 1);
    // The full list keeps more than ten messages; the shortening happens in InputErrorText, which
    // is given the whole list again at the end.
    EXPECT_GT(CheckMessageList.size(), 10u);
    std::size_t lines = 0;
    for (std::size_t at = boxes.Last().Text.find("\n"); at != std::string::npos;
         at = boxes.Last().Text.find("\n", at + 1))
        ++lines;
    EXPECT_LE(lines, 10u + 4u) << boxes.Last().Text; // the heading and the closing blank lines
    EXPECT_EQ(boxes.Last().Text, InputErrorText(CheckMessageList));
}

TEST_F(RaumApplyTest, CloseQuestionDecidesByTheAnswer)
{
    // Change edits the name, Valid false also types a bad number, and Answer 0 queues no answer
    // because no question is expected. Yes with bad input leaves the editor open and the element
    // as it was.
    const struct {
        bool Change;
        int Answer;
        bool Valid, Closes, Applied, Asked;
    } cases[] = {
        {false, 0, true, true, false, false},       {true, IDNO, true, true, false, true},
        {true, IDCANCEL, true, false, false, true}, {true, IDYES, true, true, true, true},
        {true, IDYES, false, false, false, true},
    };
    for (const auto &c : cases) {
        // Read anew for each case, because the Yes case stores its edit: the case after it starts
        // from a name that already ends in " x".
        const std::string old = Element->Text(RaumRowSE_NAME);
        if (c.Change)
            E("editName_SE")->Text = old + " x";
        if (!c.Valid)
            E("edit_K_SE")->Text = "abc";
        TMessageBoxScript boxes;
        if (c.Answer)
            boxes.Answer(c.Answer);
        EXPECT_EQ(CloseEditor(), c.Closes) << c.Answer;
        EXPECT_EQ(Element->Text(RaumRowSE_NAME) != old, c.Applied) << c.Answer;
        const int questions = c.Asked ? 1 : 0;
        // Yes on bad input gives two boxes, 1 + 1: first the question, then the input error. That
        // is why the question is looked up as the first box shown.
        ASSERT_EQ(boxes.Count(), questions + (c.Valid ? 0 : 1)) << c.Answer;
        if (c.Asked) {
            EXPECT_EQ(boxes.Shown()[0].Text, GetLngTextLines("MSGBOX_Accept_new_data"));
            EXPECT_EQ(boxes.Shown()[0].Flags, MB_YESNOCANCEL | MB_ICONWARNING);
        }
        if (!c.Closes) {
            EXPECT_TRUE(Editor->HasChanges());
            // Called with the edit still pending; the unchanged box count below shows that this
            // way out does not ask.
            Editor->btnCancelClick(nullptr); // Cancel closes without a question
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(boxes.Count(), questions + (c.Valid ? 0 : 1));
            EXPECT_EQ(Element->OpenForm, nullptr);
        }
        // The editor is gone on both paths by now. Opening it again gives the next case a form
        // without pending edits.
        OpenEditorForNode(Window, Node);
        Editor = dynamic_cast<Tform_Raum *>(Element->OpenForm);
        ASSERT_NE(Editor, nullptr);
    }
}

TEST_F(RaumApplyTest, PendingEditsAreAppliedBeforeTheProjectGoes)
{
    E("editName_SE")->Text = "vor dem Speichern";
    TMessageBoxScript boxes{IDYES};
    // True tells the caller to go on. The editor stays open, with its edit applied and nothing
    // pending.
    EXPECT_TRUE(AcceptPendingEdits({Editor}));
    EXPECT_EQ(Element->Text(RaumRowSE_NAME), "vor dem Speichern");
    EXPECT_FALSE(Editor->HasChanges());
    // No goes on without the edit, which stays in the editor; Cancel stops.
    E("editName_SE")->Text = "nicht gespeichert";
    // One typed text serves both answers, since neither applies nor discards it. The stored name
    // is therefore still the one accepted with Yes above.
    for (int answer : {IDNO, IDCANCEL}) {
        boxes.Answer(answer);
        EXPECT_EQ(AcceptPendingEdits({Editor}), answer == IDNO) << answer;
        EXPECT_EQ(Element->Text(RaumRowSE_NAME), "vor dem Speichern");
        EXPECT_TRUE(Editor->HasChanges());
    }
}

// A code no entry of its list stands for (only a damaged file holds one) opens as the
// list's default, pending, so that OK stores what the user saw, without a word of the
// program's own keys.
TEST_F(RaumApplyTest, CodesADamagedFileHoldsOpenAsTheirDefaultAndPending)
{
    // Stored is what OK must write in place of the damaged code: 0 for five of the lists, -1 for
    // SPECIAL_RS, whose default is -1.
    const struct {
        const char *Key;
        int Damaged, Stored;
    } cases[] = {{"SE_TYPE", 5, 0},    {"F1_TYPE", 7, 0},      {"DINBuildingType", 9, 0},
                 {"RESULT_RwC", 7, 0}, {"RESULT_LnwCI", 3, 0}, {"SPECIAL_RS", 4, -1}};
    // Copied back before each case, so that one damaged row at a time is tested and no earlier
    // repair carries over.
    const TData_Raum original = *Element;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Key);
        *Element = original;
        const int row = RowOf(*Element, c.Key);
        // Written straight into the element, past the editor. For SE_TYPE the element then holds 5
        // while the list shows entry 0; this difference makes the editor pending, and OK stores
        // the 0.
        Element->Int(row) = c.Damaged;
        Editor->LoadFromData(*Element);
        EXPECT_TRUE(Editor->HasChanges());
        TMessageBoxScript boxes;
        Editor->btnUebernehmen->Click();
        for (const auto &box : boxes.Shown())
            EXPECT_EQ(box.Text.find(c.Key), std::string::npos) << box.Text;
        EXPECT_EQ(boxes.Count(), 0);
        EXPECT_FALSE(Editor->HasChanges());
        EXPECT_EQ(Element->Int(row), c.Stored);
    }
}

TEST_F(RaumApplyTest, DeletingTheElementClosesItsEditorWithoutAQuestion)
{
    E("editName_SE")->Text = "geändert";
    TMessageBoxScript boxes;
    // Unlike Close, this path drops the pending edit without asking, so no answer is queued.
    Element->CloseForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(Element->OpenForm, nullptr);
}

} // namespace

namespace {

TEST_F(RaumApplyTest, NewOpensTheEditorOnTheNewElement)
{
    TProjectNode *folder = Node->Parent();
    // Also the index of the element New adds, because it is appended at the end of the folder.
    const int before = folder->Count();
    // Takes the place of the user in the dialog New opens and answers OK. The hook is shared by
    // all forms, so it is removed right after the command.
    TForm::ModalHook = [](TForm &f) { f.ModalResult = mrOk; };
    Window->SelectNode(folder);
    Window->NodeNewClick(nullptr);
    TForm::ModalHook = nullptr;
    ASSERT_EQ(folder->Count(), before + 1);
    TProjectNode *added = folder->Item(before);
    auto *editor = dynamic_cast<Tform_Raum *>(added->Element()->OpenForm);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->TreeNode, added);
    EXPECT_EQ(editor->GetWorkName(), added->Element()->GetName());
    EXPECT_FALSE(editor->HasChanges());
    // Duplicate inserts the copy and leaves the editors as they are.
    Window->SelectNode(Node);
    Window->NodeCopyClick(nullptr);
    ASSERT_EQ(folder->Count(), before + 2);
    // The copy must come last and have no editor. Inserted further up, it would push the new
    // element, whose editor is open, to this index.
    EXPECT_EQ(folder->Item(before + 1)->Element()->OpenForm, nullptr);
}

} // namespace

namespace {

// Activating a normal editor selects its node and shows its results; a minimised one neither.
TEST_F(RaumApplyTest, ActivationShowsTheResultsOfTheEditorsElement)
{
    // Moves the selection away and empties the list, so that whatever is found below comes from
    // the activation handler called here.
    Window->SelectNode(Window->ProjectNode());
    Shown.clear();
    Editor->WindowState = wsMinimized;
    Editor->berechnet(nullptr);
    EXPECT_TRUE(Shown.empty());
    EXPECT_NE(Window->SelectedNode(), Node);
    Editor->WindowState = wsNormal;
    Editor->berechnet(nullptr);
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0], Node);
    EXPECT_EQ(Window->SelectedNode(), Node);
}

} // namespace

namespace {

// The shipped examples are what a new user opens first: no dialog and nothing pending.
TEST_F(RaumApplyTest, EveryExampleSituationOpensWithoutADialogAndUnchanged)
{
    // The fixture's editor goes first, so that the loop opens every element itself. Editor must
    // not be used after this, hence the local variable in the loop.
    Editor->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TProjectNode *folder = FirstFolderOf(NT_FOLDER_ROOMSIT);
    int modalRuns = 0;
    // Counts modal dialogs over the whole loop and is not reset per element, so one dialog also
    // fails the checks of the elements after it.
    TForm::ModalHook = [&](TForm &) { ++modalRuns; };
    TMessageBoxScript boxes;
    for (int i = 0; i < folder->Count(); ++i) {
        auto *element = dynamic_cast<TData_Raum *>(folder->Item(i)->Element());
        ASSERT_NE(element, nullptr);
        OpenEditorForNode(Window, folder->Item(i));
        auto *editor = dynamic_cast<Tform_Raum *>(element->OpenForm);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(modalRuns, 0) << element->GetName();
        EXPECT_EQ(boxes.Count(), 0) << element->GetName();
        EXPECT_FALSE(editor->HasChanges()) << element->GetName();
        editor->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TForm::ModalHook = nullptr;
}

} // namespace

namespace {

TEST_F(RaumApplyTest, EveryAcceptShowsAndStoresOneCalculationOfWhatWasTyped)
{
    auto *core = dynamic_cast<TStringGrid *>(E("grid_SE"));
    // The shared check gets the cell to type into with its row key (column 1, row 2 of grid_SE is
    // SE_L2_D), three thicknesses to try, and functions that read the result from the data, the
    // caption on the form and the text summarised from the data.
    ExpectEveryAcceptShowsAndStoresOneCalculation<Tform_Raum, TData_Raum, &CalcRaumSituation>(
        Window, Shown, Dir,
        {Editor,
         Node,
         TypingInto(core, 1, 2),
         "SE_L2_D",
         {"0.25", "0.16", "0.3"},
         [](const TData_Raum &d) { return d.NumData.RwPrime; },
         [this] { return std::string(dynamic_cast<TLabel *>(E("lb_Rw"))->Caption); },
         [](const TData_Raum &d) { return SummariseRaum(d.NumData, false).Rw; },
         // The values the editor derives, by the key of their row and the name of their edit.
         {{"SE_RDd", "edit_RDd_SE"}, {"SE_M", "edit_m_SE"}, {"F1_RFd", "edit_F1_RFd"}, {"F1_R_RES", "edit_F1_R"}}});
}

} // namespace
