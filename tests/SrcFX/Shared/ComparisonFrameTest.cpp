// The comparison windows' frame: the lists and the buttons that move variants, the
// compared mark on the elements, opening, activation, closing, the print button, and
// the window following the project.
#include "ComparisonWindowTest.h"
#include "SrcBA/UProjectIO.h"
#include "SrcFX/LW/LW_Data.h"
#include "SrcFX/LW/LW_Form.h"
#include "SrcFX/LW/LW_FormVergleich.h"
#include "SrcFX/HTW/UHTWVergleich.h"
#include "platform/MessageBox.h"
#include "platform/base/Files.h"

#include <QTest>

namespace {

class ComparisonFrame : public ComparisonWindowTest {
protected:
    void SetUp() override
    {
        Open("Beispielprojekt.son");
        FillFolder(NT_FOLDER_LW, 5);
        TProjectNode *folder = FirstFolderOf(NT_FOLDER_LW);
        for (int i = 0; i < 5; ++i) {
            auto *e = static_cast<TData_LW *>(folder->Item(i)->Element());
            e->Text(0) = std::string(1, char('A' + i));
            folder->Item(i)->Text = e->Text(0);
            e->SetFlags(FLAG_REPORT); // another part's bit, which the moves keep
        }
        Window->ProjectModified = false;
        W = OpenFolder<Tform_LWVergleich>(NT_FOLDER_LW);
        ASSERT_NE(W, nullptr);
    }
    std::string Names(const TListBox *box) const
    {
        std::string s;
        for (const std::string &e : Entries(box))
            s += e;
        return s;
    }
    void Press(const std::string &button)
    {
        if (button == ">")
            W->btn_ProjectToDia->Click();
        else if (button == ">>")
            W->btn_AllToDiagram->Click();
        else if (button == "<")
            W->btn_DiaToProject->Click();
        else if (button == "<<")
            W->btn_AllToProject->Click();
        else if (button == "up")
            W->ud_Select->Step(btNext);
        else if (button == "down")
            W->ud_Select->Step(btPrev);
        else if (button == "refresh")
            FirstFolderOf(NT_FOLDER_LW)->Element()->ChildrenChanged();
    }
    Tform_LWVergleich *W = nullptr;
};

TEST_F(ComparisonFrame, MovesFollowTheirRulesAndTheMarksFollowTheLists)
{
    struct TStep {
        std::vector<int> SelectProject, SelectCompared;
        const char *Press, *Project, *Compared;
        std::vector<int> SelectedAfter;
    };
    const std::vector<std::vector<TStep>> cases = {
        // The 2nd and 4th go to the end of the compared list; ">>" then rebuilds in tree order.
        {{{1, 3}, {}, ">", "ACE", "BD", {}}, {{}, {}, ">>", "", "ABCDE", {}}},
        // Nothing selected: nothing moves.
        {{{}, {}, ">", "ABCDE", "", {}}, {{}, {}, "<", "ABCDE", "", {}}},
        // "<" appends to the project list until the next rebuild restores tree order.
        {{{}, {}, ">>", "", "ABCDE", {}},
         {{}, {3}, "<", "D", "ABCE", {}},
         {{}, {0}, "<", "DA", "BCE", {}},
         {{}, {}, "refresh", "AD", "BCE", {}},
         {{}, {}, "<<", "ABCDE", "", {}}},
        // Up on the first and down on the last keep order and selection; two selected are
        // deselected; a move keeps the entry selected until a rebuild brings tree order back.
        {{{}, {}, ">>", "", "ABCDE", {}},
         {{}, {0}, "up", "", "ABCDE", {0}},
         {{}, {4}, "down", "", "ABCDE", {4}},
         {{}, {1, 2}, "down", "", "ABCDE", {}},
         {{}, {}, "up", "", "ABCDE", {}},
         {{}, {2}, "up", "", "ACBDE", {1}},
         {{}, {1}, "up", "", "CABDE", {0}},
         {{}, {}, "refresh", "", "ABCDE", {}}},
    };
    TProjectNode *folder = FirstFolderOf(NT_FOLDER_LW);
    for (std::size_t n = 0; n < cases.size(); ++n) {
        Press("<<");
        for (const TStep &s : cases[n]) {
            if (!s.SelectProject.empty())
                Select(W->lbox_Project, s.SelectProject);
            if (!s.SelectCompared.empty())
                Select(W->lbox_Diagram, s.SelectCompared);
            Press(s.Press);
            const std::string at = "case " + std::to_string(n) + ", " + s.Press;
            EXPECT_EQ(Names(W->lbox_Project), s.Project) << at;
            EXPECT_EQ(Names(W->lbox_Diagram), s.Compared) << at;
            EXPECT_EQ(Selection(W->lbox_Diagram), s.SelectedAfter) << at;
            // The window's lists stand entry for entry behind the list boxes, and the table's
            // rows and the report list follow the compared list.
            ASSERT_EQ(W->ComparedVariants.size(), std::string(s.Compared).size()) << at;
            for (std::size_t i = 0; i < W->ComparedVariants.size(); ++i) {
                EXPECT_EQ(W->ComparedVariants[i]->GetName(), std::string(1, s.Compared[i])) << at;
                EXPECT_EQ(W->grid_Vgl->Cells[0][int(i) + 2], std::string(1, s.Compared[i])) << at;
                EXPECT_EQ(W->ReportVariants[i], W->ComparedVariants[i]) << at;
            }
            for (int i = 0; i < folder->Count(); ++i) {
                TTreeElement *e = folder->Item(i)->Element();
                const bool compared = std::string(s.Compared).find(e->GetName()) != std::string::npos;
                EXPECT_EQ(e->GetFlags(), compared ? FLAG_REPORT | FLAG_COMPARED : FLAG_REPORT) << at << e->GetName();
            }
            EXPECT_EQ(LWVariantsCompared, *s.Compared != '\0') << at;
            EXPECT_EQ(W->btn_Print->Visible.Get(), *s.Compared != '\0') << at;
        }
    }
}

TEST_F(ComparisonFrame, TheMarksAndTheirOrderOutliveTheWindowButNotTheFile)
{
    Select(W->lbox_Project, {0, 2, 3});
    Press(">");
    Select(W->lbox_Diagram, {2});
    Press("up");
    TProjectNode *folder = FirstFolderOf(NT_FOLDER_LW);
    W->btnCancel->Click();
    EXPECT_EQ(form_LWVergleich, nullptr);
    EXPECT_EQ(folder->Element()->OpenForm, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    W = OpenFolder<Tform_LWVergleich>(NT_FOLDER_LW);
    ASSERT_NE(W, nullptr);
    EXPECT_EQ(form_LWVergleich, W);
    // The order the planner gave them, until a rebuild of the open window brings tree order.
    EXPECT_EQ(Entries(W->lbox_Diagram), (std::vector<std::string>{"A", "D", "C"}));
    EXPECT_EQ(W->ReportVariants[1]->GetName(), "D");
    Press("refresh");
    EXPECT_EQ(Entries(W->lbox_Diagram), (std::vector<std::string>{"A", "C", "D"}));
    Select(W->lbox_Diagram, {2});
    Press("<");
    EXPECT_FALSE(Window->ProjectModified);

    // Saved with FLAGS = 0: the file opens with nothing compared.
    const std::string path = Dir + "/saved.son";
    ASSERT_TRUE(SaveProjectFile(Window->ProjectNode(), path));
    std::string text;
    ASSERT_EQ(ReadWholeFile(path, text), ReadResult::Ok);
    EXPECT_EQ(text.find("FLAGS = 256"), std::string::npos);
    EXPECT_EQ(text.find("FLAGS = 768"), std::string::npos);
    ASSERT_TRUE(Window->OpenProjectFile(path));
    EXPECT_EQ(form_LWVergleich, nullptr) << "the old project's window went with it";
    W = OpenFolder<Tform_LWVergleich>(NT_FOLDER_LW);
    ASSERT_NE(W, nullptr);
    EXPECT_TRUE(Entries(W->lbox_Diagram).empty());

    // A file whose element carries the mark opens with that element compared.
    const std::string marked = Dir + "/marked.son";
    const std::size_t at = text.find("BEGIN ELEMENT_LW");
    ASSERT_NE(at, std::string::npos);
    const std::size_t flags = text.find("FLAGS = 0", at);
    ASSERT_NE(flags, std::string::npos);
    text.replace(flags, 9, "FLAGS = 256");
    ASSERT_TRUE(WriteFileAtomic(marked, text));
    ASSERT_TRUE(Window->OpenProjectFile(marked));
    W = OpenFolder<Tform_LWVergleich>(NT_FOLDER_LW);
    ASSERT_NE(W, nullptr);
    EXPECT_EQ(Entries(W->lbox_Diagram), (std::vector<std::string>{"A"}));
}

TEST_F(ComparisonFrame, OneWindowPerKindWhichActivationAndClosingTieToItsFolder)
{
    TProjectNode *folder = FirstFolderOf(NT_FOLDER_LW);
    EXPECT_EQ(form_LWVergleich, W);
    EXPECT_EQ(W->Caption.Get(), GetLngText("Compare_FormTitle") + " " + GetLngText("Lift_Walls"));
    EXPECT_EQ(W->ClientWidth.Get(), 764);
    EXPECT_EQ(W->ClientHeight.Get(), 561);
    EXPECT_EQ(OpenFolder<Tform_LWVergleich>(NT_FOLDER_LW), W);
    Window->SelectNode(Window->ProjectNode());
    W->FormActivate(W);
    EXPECT_EQ(Window->SelectedNode(), folder);
    // Escape closes, as the close button does.
    W->Visible = true;
    QTest::keyClick(W, Qt::Key_Escape);
    EXPECT_EQ(form_LWVergleich, nullptr);
    EXPECT_EQ(folder->Element()->OpenForm, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The folder's CloseForm closes it too.
    W = OpenFolder<Tform_LWVergleich>(NT_FOLDER_LW);
    folder->Element()->CloseForm();
    EXPECT_EQ(form_LWVergleich, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing the project takes the window with it.
    W = OpenFolder<Tform_LWVergleich>(NT_FOLDER_LW);
    ASSERT_NE(form_LWVergleich, nullptr);
    CloseExample();
    EXPECT_EQ(form_LWVergleich, nullptr);
}

TEST_F(ComparisonFrame, TheWindowFollowsRenamesDeletionsAndNewElements)
{
    Press(">>");
    TProjectNode *folder = FirstFolderOf(NT_FOLDER_LW);
    // Renamed and accepted in the editor.
    OpenEditorForNode(Window, folder->Item(1));
    auto *editor = dynamic_cast<Tform_LW *>(folder->Item(1)->Element()->OpenForm);
    ASSERT_NE(editor, nullptr);
    editor->edit_Name->Text = "Neu";
    editor->btnUebernehmenClick(nullptr);
    EXPECT_EQ(Names(W->lbox_Diagram), "ANeuCDE");
    EXPECT_EQ(W->grid_Vgl->Cells[0][3], "Neu");
    editor->Close();
    // Deleted while compared: no row, no report entry is left of it.
    TTreeElement *deleted = folder->Item(2)->Element();
    Window->SelectNode(folder->Item(2));
    TMessageBoxScript yes{IDYES};
    Window->NodeDeleteClick(nullptr);
    EXPECT_EQ(Names(W->lbox_Diagram), "ANeuDE");
    EXPECT_EQ(W->grid_Vgl->RowCount.Get(), 2 + 4);
    EXPECT_EQ(std::count(W->ReportVariants.begin(), W->ReportVariants.end(), deleted), 0);
    // A new element stands in the project list at once.
    Window->NewElementInFolder(NT_FOLDER_LW);
    ASSERT_EQ(W->lbox_Project->Items->Count(), 1);
    EXPECT_EQ(W->lbox_Project->Items->Get(0), folder->Item(folder->Count() - 1)->Element()->GetName());
    // Every compared variant deleted: the table goes, the grey print button stays.
    while (folder->Count() > 1) {
        Window->SelectNode(folder->Item(0));
        yes.Answer(IDYES);
        Window->NodeDeleteClick(nullptr);
    }
    EXPECT_TRUE(W->ComparedVariants.empty());
    EXPECT_FALSE(W->grid_Vgl->Visible);
    EXPECT_FALSE(W->btn_Print->Visible);
    EXPECT_TRUE(W->btn_NoPrint->Visible);
    EXPECT_FALSE(LWVariantsCompared);
}

TEST_F(ComparisonFrame, AnEmptyFolderShowsAnEmptyComparison)
{
    CloseExample();
    ASSERT_TRUE(OpenExample("EmptyFolder", "Aussenwaende.son"));
    W = OpenFolder<Tform_LWVergleich>(NT_FOLDER_LW);
    ASSERT_NE(W, nullptr);
    EXPECT_EQ(FirstFolderOf(NT_FOLDER_LW)->Count(), 0);
    EXPECT_TRUE(Entries(W->lbox_Project).empty());
    EXPECT_TRUE(Entries(W->lbox_Diagram).empty());
    EXPECT_FALSE(W->btn_Print->Visible);
    EXPECT_FALSE(W->grid_Vgl->Visible);
    EXPECT_FALSE(LWVariantsCompared);
    Press(">>");
    Press("up");
    EXPECT_TRUE(W->ReportVariants.empty());
}

// The print button: a note when nothing is compared, else the kind's report with the main
// window disabled while it runs.
TEST_F(ComparisonFrame, PrintStartsTheKindsReportWithTheMainWindowDisabled)
{
    TForm main(nullptr);
    MainForm = &main;
    std::vector<std::pair<int, bool>> runs;
    const auto saved = ReportEngineHooks.CreatePDFReport;
    ReportEngineHooks.CreatePDFReport = [&] { runs.push_back({ReportKind, main.Enabled()}); };
    auto *htw = OpenFolder<Tform_HTWVergleich>(NT_FOLDER_HTW);
    ASSERT_NE(htw, nullptr);
    TMessageBoxScript boxes;
    EXPECT_FALSE(htw->btn_Print->Visible);
    htw->btn_NoPrint->Click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Caption, "Information");
    EXPECT_EQ(boxes.Last().Text, GetLngText("MSGBOX_NoVariantSelected"));
    EXPECT_EQ(boxes.Last().Flags, MB_ICONINFORMATION | MB_OK);
    EXPECT_TRUE(runs.empty());
    htw->btn_AllToDiagram->Click();
    ASSERT_TRUE(htw->btn_Print->Visible);
    htw->btn_Print->Click();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], std::make_pair(5, false));
    EXPECT_TRUE(main.Enabled());
    runs.clear();
    Press(">>");
    ASSERT_TRUE(W->btn_Print->Visible);
    W->btn_Print->Click();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], std::make_pair(kReportKindLWComparison, false));
    EXPECT_EQ(boxes.Count(), 1);
    ReportEngineHooks.CreatePDFReport = saved;
    MainForm = nullptr;
}

} // namespace

namespace {

// While an editor of the kind holds changes not yet applied, the folder opens no window:
// the editor comes to the front and a box says why.
TEST_F(ComparisonFrame, NoWindowWhileAnEditorOfTheKindHasPendingChanges)
{
    W->btnCancel->Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TForm frame(nullptr);
    frame.FormStyle = fsMDIForm;
    frame.SetBounds(0, 0, 1280, 800);
    Application->MainForm = &frame;
    MainForm = &frame;
    TProjectNode *folder = FirstFolderOf(NT_FOLDER_LW);
    OpenEditorForNode(Window, folder->Item(0));
    auto *editor = dynamic_cast<Tform_LW *>(folder->Item(0)->Element()->OpenForm);
    ASSERT_NE(editor, nullptr);
    editor->SetModified();
    ASSERT_TRUE(editor->HasChanges());
    {
        TMessageBoxScript boxes{IDOK};
        OpenEditorForNode(Window, folder);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().Caption, GetLngText("LW_ComponentName"));
        EXPECT_EQ(boxes.Last().Text, GetLngText("MSGBOX_data_changed"));
        EXPECT_EQ(boxes.Last().Flags, MB_ICONWARNING | MB_OK);
        EXPECT_EQ(folder->Element()->OpenForm, nullptr);
        EXPECT_EQ(form_LWVergleich, nullptr);
    }
    editor->ShowPendingState(false);
    OpenEditorForNode(Window, folder);
    EXPECT_NE(form_LWVergleich, nullptr);
    CloseExample();
    MainForm = nullptr;
    Application->MainForm = nullptr;
}

} // namespace
