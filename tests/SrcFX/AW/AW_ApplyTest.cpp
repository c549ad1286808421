// The external-wall editor on the example project: opening every wall, OK, Cancel,
// bad input, the close question and the element closing its editor.
#include "HelpViewerScript.h"
#include "AWFormSupport.h"
#include "../Shared/EveryAcceptCheck.h"
#include "../Shared/ExampleProjectFixture.h"
#include "SrcBA/FormControls.h"
#include "SrcBA/PendingEdits.h"
#include "SrcBA/UProjectIO.h"
#include "platform/MessageBox.h"
#include "platform/base/Numbers.h"

#include <QTest>
#include <functional>
#include <memory>

namespace {

// Every test starts with the first example wall open in its editor. Open() calls Opened() for each
// editor it makes, so the answer to a proposed Rw is also in place after a test reopens a wall.
class AWApplyTest : public AWExampleTest {
protected:
    AWApplyTest() : AWExampleTest("awapply") {}
    void SetUp() override
    {
        AWExampleTest::SetUp();
        // Starts from a cleared flag, so a test that finds it set knows that its own action did
        // it, and the Cancel test can expect it to stay false.
        Window->ProjectModified = false;
    }
    void Opened() override
    {
        // The user takes the Rw that the masonry check proposes.
        Editor->ProposeRw = [](TEdit *rw, TEdit *c, TEdit *ctr, long double proposal, int, bool) {
            // Takes the proposal with one decimal and gives C and Ctr fixed values, so the rows
            // filled this way do not vary between tests.
            rw->Text = FormatFixed(proposal, 7, 1);
            c->Text = "-1";
            ctr->Text = "-4";
        };
    }
    // Gives null when the form has no such component or it is no TControl. The tests use the
    // result directly, so each name passed here has to exist on the form.
    TControl *E(const std::string &name) const { return dynamic_cast<TControl *>(Editor->FindComponent(name)); }
    // Tells whether the editor really went. The form is deleted by a deferred event, and no event
    // loop runs here, so the event is sent by hand before OpenForm is looked at. False means that
    // the close was refused.
    bool CloseEditor()
    {
        Editor->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Element->OpenForm == nullptr;
    }
};

// Loading a wall must neither ask anything nor count as a change, and the controls must give back
// the values they were loaded with.
TEST_F(AWApplyTest, EveryExampleWallOpensWithItsValues)
{
    for (int i = 0; i < Folder->Count(); ++i) {
        // Made before the editor opens, so that a box shown while loading is counted.
        TMessageBoxScript boxes;
        Open(Folder->Item(i));
        EXPECT_EQ(boxes.Count(), 0) << i << (boxes.Count() ? boxes.Last().Text : "");
        EXPECT_FALSE(Editor->HasChanges()) << i;
        EXPECT_EQ(std::string(Editor->Caption), Element->GetName());
        // A range I to VI shows its own level, whatever level is stored.
        const int range = Element->Int(AWRowOf(*Element, "RESULT_LPB"));
        // Index 0 stands for 55 and index 5 for 55 + 5 * 5 = 80. From index 6 on the stored text
        // is shown.
        EXPECT_EQ(std::string(dynamic_cast<TEdit *>(E("edit_LA"))->Text),
                  range < 6 ? std::to_string(55 + 5 * range) : Element->Text(AWRowOf(*Element, "RESULT_La")));
        // Flanks are numbered from 1 here, while their situation rows follow each other from
        // AW_Sit_F1, hence the n - 1.
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(Editor->JunctionSituation(n), Element->Int(AWRow::AW_Sit_F1 + n - 1)) << i << " F" << n;
        // Reading the unchanged editor back gives the element's rows, but for the values
        // the editor derives.
        TData_AW back(*Element);
        // The form is read into a copy, so the element stays untouched as the reference for the
        // comparison.
        back.GetData(Editor);
        for (std::size_t r = 0; r < std::size_t(AWRow::Count); ++r)
            if (r != std::size_t(AWRow::AW_AREAS) && r != std::size_t(AWRow::AW_LINES) &&
                !AWShowsDerivedValue(Element->DataItems[r])) {
                EXPECT_EQ(TDataIO::ValueToText(back.DataItems[r]), TDataIO::ValueToText(Element->DataItems[r]))
                    << i << " " << std::string(Element->DataItems[r].Key);
            }
        // The area elements are a list of their own beside the rows, so the loop above does not
        // cover them.
        EXPECT_EQ(back.AreaElements, Element->AreaElements) << i;
    }
    // SetUp had already opened the first wall, and the loop opened it again. The count shows that
    // this made no second editor and that opening one wall does not close another.
    EXPECT_EQ(OpenAWEditorCount, Folder->Count());
}

// What a planner reads of a wall: its totals and each flank's path result.
std::vector<long double> WallResults(const TNumericData_AW &d)
{
    // The values are unrounded and in a fixed order, six totals and then the flanks, so two lists
    // can be compared exactly.
    std::vector<long double> r = {d.RwResultingAW, d.RwResultNet, d.DnTw,
                                  d.DeD,           d.KAL,         static_cast<long double>(d.RwRequired)};
    for (const auto &flank : d.Flank)
        r.push_back(flank.R_RES.Value);
    return r;
}

TEST_F(AWApplyTest, OkWithoutEditsKeepsEveryExampleWallsResults)
{
    for (int norm : {1, 2}) {
        const int oldNorm = CalcNorm;
        // CalcNorm is global and is put back after the walls. The checks in this loop are EXPECTs,
        // which do not leave the test, so the restoring line is reached even after a failure.
        CalcNorm = norm;
        for (int i = 0; i < Folder->Count(); ++i) {
            Open(Folder->Item(i));
            // The results to compare with have to come from the norm just set, not from an earlier
            // pass.
            Element->Calculate(Node);
            const std::vector<long double> before = WallResults(Element->NumData);
            const std::vector<std::string> rows = [&] {
                std::vector<std::string> texts;
                for (std::size_t r = 0; r < std::size_t(AWRow::Count); ++r)
                    texts.push_back(TDataIO::ValueToText(Element->DataItems[r]));
                return texts;
            }();
            EXPECT_FALSE(Editor->HasChanges()) << i;
            TMessageBoxScript boxes;
            Editor->btnUebernehmen->Click();
            EXPECT_EQ(boxes.Count(), 0) << i << (boxes.Count() ? boxes.Last().Text : "");
            // Compared exactly on purpose: a value rounded on its way through a control and back
            // would change a result here.
            EXPECT_EQ(WallResults(Element->NumData), before) << "norm " << norm << " wall " << i;
            // Only the derived values may be written in another form.
            for (std::size_t r = 0; r < rows.size(); ++r)
                if (!AWShowsDerivedValue(Element->DataItems[r]) && r != std::size_t(AWRow::AW_AREAS) &&
                    r != std::size_t(AWRow::AW_LINES)) {
                    EXPECT_EQ(TDataIO::ValueToText(Element->DataItems[r]), rows[r])
                        << i << " " << std::string(Element->DataItems[r].Key);
                }
        }
        CalcNorm = oldNorm;
    }
}

TEST_F(AWApplyTest, OkAppliesRecalculatesAndShowsTheResults)
{
    const int runs = Element->CalculationRuns();
    // The typed level must differ from the stored one, or nothing would show that it was applied:
    // 72, or 73 if the wall already has 72.
    const std::string level = Element->Text(AWRowOf(*Element, "RESULT_La")) == "72" ? "73" : "72";
    dynamic_cast<TComboBox *>(E("combo_LPB"))->ItemIndex = 7; // a typed level
    dynamic_cast<TComboBox *>(E("combo_LPB_F2"))->ItemIndex = 7;
    E("edit_LA")->Text = level;
    E("edit_LA_F2")->Text = "71";
    dynamic_cast<TCheckBox *>(E("chk_F3"))->Checked = !Element->Values.Flag(AWRowOf(*Element, "F3_CHK"));
    E("ed_AWName")->Text = "Neue Außenwand";
    E("editName_AW")->Text = "Ziegel neu";
    EXPECT_TRUE(Editor->HasChanges());
    EXPECT_NE(Element->Text(AWRowOf(*Element, "RESULT_La")), level) << "nothing applied yet";
    TMessageBoxScript boxes;
    Editor->btnUebernehmen->Click();
    EXPECT_EQ(boxes.Count(), 0) << (boxes.Count() ? boxes.Last().Text : "");
    EXPECT_FALSE(Editor->HasChanges());
    EXPECT_TRUE(Editor->btn_Print->Visible);
    EXPECT_EQ(Element->Text(AWRowOf(*Element, "RESULT_La")), level);
    EXPECT_EQ(Element->Text(AWRowOf(*Element, "F2_La")), "71");
    EXPECT_EQ(Element->NumData.RESULT_La, std::stoi(level));
    EXPECT_EQ(Node->Text, "Neue Außenwand");
    // The navigation nodes: the wall's construction, the flanks, a switched-off one by its number.
    for (int i = 0; i < Node->Count(); ++i) {
        // A child without an element counts as page 0 and matches neither page below.
        const int page = Node->Item(i)->Element() ? Node->Item(i)->Element()->PageCode : 0;
        // Page 203 is the node of flank 3. A set F3_CHK means that the flank is switched off, and
        // then the node shows its number and the text for an inactive flank instead of its name.
        if (page == 203) {
            EXPECT_EQ(Node->Item(i)->Text, Element->Values.Flag(AWRowOf(*Element, "F3_CHK"))
                                               ? GetLngText("F3") + ": " + GetLngText("Nonactive flank")
                                               : Element->Text(AWRowOf(*Element, "F3_MAINNAME")));
        }
        if (page == 200) {
            EXPECT_EQ(Node->Item(i)->Text, Element->Text(AWRow::AW_NAME));
        }
    }
    EXPECT_EQ(std::string(Editor->Caption), "Neue Außenwand");
    EXPECT_TRUE(Window->ProjectModified);
    EXPECT_GT(Element->CalculationRuns(), runs) << "the project was recalculated";
    // The editor shows the results of what was applied.
    EXPECT_EQ(std::string(dynamic_cast<TLabel *>(E("lb_Rwges"))->Caption),
              FormatFixed(Element->NumData.RwResultingAW, 7, 1));
    EXPECT_EQ(std::string(dynamic_cast<TLabel *>(E("lb_Rwres"))->Caption),
              FormatFixed(Element->NumData.RwResultNet, 7, 1));
    // The controls count the flanks from 1 and the array from 0, so edit_F3_R belongs to Flank[2].
    EXPECT_EQ(std::string(dynamic_cast<TEdit *>(E("edit_F3_R"))->Text),
              FormatFixed(Element->NumData.Flank[2].R_RES.Value, 7, 1));
    ASSERT_FALSE(Shown.empty());
    EXPECT_EQ(Shown.back(), Node);
}

// Cancel closes at once even with a change pending. It asks nothing, unlike Close(), and leaves
// both the element and the project's modified flag alone.
TEST_F(AWApplyTest, CancelDropsTheChanges)
{
    const std::string before = Element->Text(AWRowOf(*Element, "RESULT_La"));
    E("edit_LA")->Text = "70";
    TMessageBoxScript boxes;
    Editor->btnCancel->Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(Element->OpenForm, nullptr);
    EXPECT_EQ(Element->Text(AWRowOf(*Element, "RESULT_La")), before);
    EXPECT_FALSE(Window->ProjectModified);
}

// Cancel drops what is being typed: a click on it checks no cell first, so a value that
// would be refused neither asks anything nor holds the editor open.
TEST_F(AWApplyTest, ACancelClickDropsACellBeingTypedWithoutCheckingIt)
{
    // Only a real click in an active window moves the focus out of the grid. Calling Click() on
    // the button would skip the step this test is about, so the form is shown and waited for.
    Editor->Visible = true;
    Editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Editor->window()));
    auto *core = dynamic_cast<TStringGrid *>(E("grid_AW"));
    core->SetFocus();
    core->Col = 1;
    core->Row = 2;
    ASSERT_TRUE(core->hasFocus());
    core->SetEditText(1, 2, "5"); // beyond the thickness bound
    const std::string before = Element->Text(AWRowOf(*Element, "AW_L2_D"));
    TMessageBoxScript boxes;
    QTest::mouseClick(Editor->btnCancel, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(boxes.Count(), 0) << (boxes.Count() ? boxes.Last().Text : "");
    EXPECT_EQ(Element->OpenForm, nullptr);
    EXPECT_EQ(Element->Text(AWRowOf(*Element, "AW_L2_D")), before);
}

// Bad input of every kind: one box, the element keeps its values and the editor the typed text.
TEST_F(AWApplyTest, BadInputIsRefusedWithOneBoxAndKeptInTheEditor)
{
    const std::string area = Element->Text(AWRowOf(*Element, "AW_AREA"));
    const std::string level = Element->Text(AWRowOf(*Element, "RESULT_La"));
    // No number, a number far too large, a negative area, an open bracket, a level below 55 and a
    // letter as C.
    const struct {
        const char *Edit, *Text;
    } cases[] = {{"edit_Area_AW", "abc"},  {"edit_Area_AW", "1e400"}, {"edit_Area_AW", "-5"},
                 {"edit_Area_AW", "2*(3"}, {"edit_LA", "12"},         {"edit_C_AW", "x"}};
    // For the ranges, index 0 to 5, the editor shows the level of the range, so the bad level
    // needs the entry for typing one.
    dynamic_cast<TComboBox *>(E("combo_LPB"))->ItemIndex = 7; // a typed level
    for (const auto &c : cases) {
        const std::string old = E(c.Edit)->Text;
        E(c.Edit)->Text = c.Text;
        TMessageBoxScript boxes;
        Editor->btnUebernehmen->Click();
        ASSERT_EQ(boxes.Count(), 1) << c.Edit << " " << c.Text;
        EXPECT_EQ(boxes.Last().Flags, MB_ICONERROR | MB_OK);
        EXPECT_EQ(boxes.Last().Text, InputErrorText(CheckMessageList));
        EXPECT_TRUE(Editor->HasChanges());
        EXPECT_EQ(std::string(E(c.Edit)->Text), c.Text);
        EXPECT_EQ(Element->Text(AWRowOf(*Element, "AW_AREA")), area);
        EXPECT_EQ(Element->Text(AWRowOf(*Element, "RESULT_La")), level);
        // Put back so that the next case again has just one bad field.
        E(c.Edit)->Text = old;
    }
}

TEST_F(AWApplyTest, CloseQuestionDecidesByTheAnswer)
{
    // An unchanged editor closes without asking, so its answer is 0. No closes and drops the
    // change, Cancel keeps the editor open, and Yes applies and closes, unless the input is bad:
    // then the editor stays.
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
        // Read again for each case, because the case that answers Yes really changes the name.
        const std::string old = Element->Text(AWRow::NAME);
        if (c.Change)
            E("ed_AWName")->Text = old + " x";
        if (!c.Valid)
            E("edit_Area_AW")->Text = "abc";
        TMessageBoxScript boxes;
        if (c.Answer)
            boxes.Answer(c.Answer);
        EXPECT_EQ(CloseEditor(), c.Closes) << c.Answer;
        EXPECT_EQ(Element->Text(AWRow::NAME) != old, c.Applied) << c.Answer;
        const int questions = c.Asked ? 1 : 0;
        // Bad input adds its error box to the question, so Yes on an invalid editor gives 1 + 1 =
        // 2 boxes.
        ASSERT_EQ(boxes.Count(), questions + (c.Valid ? 0 : 1)) << c.Answer;
        if (c.Asked) {
            EXPECT_EQ(boxes.Shown()[0].Flags, MB_YESNOCANCEL | MB_ICONWARNING);
        }
        if (!c.Closes) {
            // An editor that stayed open is dismissed through Cancel, so that the Open below makes
            // a new one without the leftover text.
            Editor->btnCancelClick(nullptr);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(Element->OpenForm, nullptr);
        }
        Open(Node);
    }
}

// The element closes its own editor here. Unlike Editor->Close(), this must not ask about the
// unsaved name.
TEST_F(AWApplyTest, DeletingTheElementClosesItsEditorWithoutAQuestion)
{
    E("ed_AWName")->Text = "geändert";
    TMessageBoxScript boxes;
    Element->CloseForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(Element->OpenForm, nullptr);
}

// The rows are changed behind the editor's back. The refresh has to load them, and loaded values
// do not count as a change. Index 7 makes the stored 77 show instead of a range's level.
TEST_F(AWApplyTest, RefreshShowsTheElementAgain)
{
    Element->Int(AWRowOf(*Element, "RESULT_LPB")) = 7;
    Element->Text(AWRowOf(*Element, "RESULT_La")) = "77";
    Element->RefreshOpenForm();
    EXPECT_EQ(std::string(E("edit_LA")->Text), "77");
    EXPECT_FALSE(Editor->HasChanges());
}

TEST_F(AWApplyTest, NewOpensTheEditorOnTheNewElement)
{
    const int before = Folder->Count();
    // Answers the modal form that New brings up with OK. The hook is static, so it is cleared
    // right after the click and cannot answer forms of later tests.
    TForm::ModalHook = [](TForm &f) { f.ModalResult = mrOk; };
    Window->SelectNode(Folder);
    Window->NodeNewClick(nullptr);
    TForm::ModalHook = nullptr;
    ASSERT_EQ(Folder->Count(), before + 1);
    // New appends, so the old count is the index of the added node.
    TProjectNode *added = Folder->Item(before);
    auto *editor = dynamic_cast<Tform_AW *>(added->Element()->OpenForm);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->TreeNode, added);
    EXPECT_EQ(editor->WorkData.GetName(), added->Element()->GetName());
    EXPECT_FALSE(editor->HasChanges());
}

} // namespace

namespace {

TEST_F(AWApplyTest, HelpOpensTheManualsTopicOfTheActivePage)
{
    const int saved = LanguageIndex;
    const struct {
        TTabSheet *Page;
        int Language;
        const char *Opens;
    } cases[] = {{Editor->ts_AW_General, 1, "Help/Topics/AW_FormTab1.pdf"},
                 {Editor->ts_AW, 2, "Help/Topics/AW_FormTab2.pdf"},
                 {Editor->Flank[2].ts, 3, "Help/Topics/AW_FormTab3_fr.pdf"},
                 {Editor->ts_Results, 1, "Help/Topics/AW_FormTab4.pdf"}};
    for (const auto &c : cases) {
        LanguageIndex = c.Language;
        Editor->pgctrl_AW->ActivePage = c.Page;
        // A new script for each case, made before the click, so Opened() holds only what this
        // click opened.
        THelpViewerScript shell;
        Editor->btn_Help->Click();
        EXPECT_EQ(shell.Opened(), c.Opens);
    }
    LanguageIndex = saved;
}

// The note on area elements opens from its "?" and closes from the note itself.
TEST_F(AWApplyTest, AreaElementNoteOpensAndClosesItself)
{
    auto *help = dynamic_cast<TPanel *>(E("panel_HelpAreaElements"));
    auto *note = dynamic_cast<TPanel *>(E("panel_InfoAreaElements"));
    ASSERT_TRUE(help && note);
    EXPECT_FALSE(note->Visible);
    EXPECT_NE(std::string(dynamic_cast<TLabel *>(E("lb_InfoAreaElements"))->Caption).find("\r\n"), std::string::npos);
    // The note, its label and the panel that opened it must each close it. The opener's caption
    // changes between "?" and "X" along with the note.
    for (const char *closer : {"panel_InfoAreaElements", "lb_InfoAreaElements", "panel_HelpAreaElements"}) {
        help->OnClick(help);
        EXPECT_TRUE(note->Visible) << closer;
        EXPECT_EQ(std::string(help->Caption), "X");
        E(closer)->OnClick(E(closer));
        EXPECT_FALSE(note->Visible) << closer;
        EXPECT_EQ(std::string(help->Caption), "?");
    }
    // A press in any element table closes it too.
    help->OnClick(help);
    TStringGrid *lines = Editor->grid_AW_SubElements_Line;
    Editor->grid_AW_SubElements_MouseDown(lines, mbLeft, TShiftState(), 4, 40);
    EXPECT_FALSE(note->Visible);
    EXPECT_EQ(std::string(help->Caption), "?");
    // Opening and closing the note is no edit, so a later close would not ask about it.
    EXPECT_FALSE(Editor->HasChanges());
}

} // namespace

namespace {

TEST_F(AWApplyTest, EveryAcceptShowsAndStoresOneCalculationOfWhatWasTyped)
{
    auto *core = dynamic_cast<TStringGrid *>(E("grid_AW"));
    // Hands the shared check what is special to a wall: the grid cell to type in and the row it
    // fills, the values to type, the result as number, label and expected text, and pairs of a
    // derived row and the control that shows it.
    ExpectEveryAcceptShowsAndStoresOneCalculation<Tform_AW, TData_AW, &CalcAW>(
        Window, Shown, Dir,
        {Editor,
         Node,
         TypingInto(core, 1, 2),
         "AW_L2_D",
         {"0.25", "0.16", "0.3"},
         [](const TData_AW &d) { return d.NumData.RwResultNet; },
         [this] { return std::string(dynamic_cast<TLabel *>(E("lb_Rwres"))->Caption); },
         [](const TData_AW &d) { return FormatFixed(d.NumData.RwResultNet, 7, 1); },
         {{"AW_RDd", "edit_RDd_AW"}, {"AW_M", "edit_m_AW"}, {"F1_RFd", "edit_F1_RFd"}, {"F1_R_RES", "edit_F1_R"}}});
}

} // namespace
