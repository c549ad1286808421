// The double-wall editor on the example project: OK, bad input, Cancel, the close
// question and the open-editor limit.
#include "../Shared/EditorFormTest.h"
#include "../Shared/EveryAcceptCheck.h"
#include "../Shared/ExampleEditorTest.h"
#include "SrcFX/HTW/II_HTW_Form.h"
#include "SrcFX/HTW/II_HTW_Results.h"
#include "calc/CalcHTW.h"
#include "platform/KeyRefusal.h"
#include "platform/MessageBox.h"
#include "platform/TEdit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

namespace {

class HTWApplyTest : public ExampleEditorTest<Tform_HTW, OpenHTWFormCount, TData_HTW, NT_FOLDER_HTW> {
protected:
    // The open-editor limit is a global that one test switches off. Restoring it here also covers
    // a test that an ASSERT ends early.
    void TearDown() override
    {
        ExampleEditorTest::TearDown();
        LimitOpenEditors = true;
    }
    // Finds a control by its component name. An unknown name or a component that is no TControl
    // gives nullptr, so names must match the form's exactly.
    TControl *E(const std::string &name) const { return dynamic_cast<TControl *>(Editor->FindComponent(name)); }
    // Closing only queues the form's deletion, so the queued delete is carried out here before
    // looking at the element. True means the editor is gone and Editor must not be used again;
    // false means it stayed open, as after Cancel or refused input.
    bool CloseEditor()
    {
        Editor->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Element->OpenForm == nullptr;
    }
};

TEST_F(HTWApplyTest, OkAppliesAStoreyAndASituationAndRecalculates)
{
    EXPECT_FALSE(Editor->HasChanges()) << "a freshly opened example has nothing pending";
    EXPECT_EQ(std::string(Editor->Caption), Element->GetName());
    // Counted before the OK, because opening the example may already have calculated; only the
    // increase proves the recalculation.
    const int runs = Element->CalculationRuns();
    E("edit_Vo")->Text = "77";
    E("edit_Name")->Text = "Neue Doppelwand";
    Editor->combo_Situation->ItemIndex = 3;
    // Setting ItemIndex from code does not run the change handler, so it is called here as a
    // user's choice would.
    Editor->combo_Situation->OnChange(Editor->combo_Situation);
    Editor->grid_Flanks_H1->Cells[1][4] = "";
    EXPECT_TRUE(Editor->HasChanges());
    // The edits live in the form until OK; the element must still hold its old V2.
    EXPECT_NE(Element->Text(Row("V2")), "77") << "nothing applied yet";

    TMessageBoxScript boxes;
    Editor->btnUebernehmen->Click();
    EXPECT_EQ(boxes.Count(), 0) << (boxes.Count() ? boxes.Last().Text : "");
    EXPECT_FALSE(Editor->HasChanges());
    EXPECT_TRUE(Editor->btn_Print->Visible);
    EXPECT_EQ(Element->Text(Row("V2")), "77");
    EXPECT_EQ(Element->Int(Row("TYP_INSTAL")), 3);
    EXPECT_EQ(Element->Text(Row("F4H1_M")), "0") << "an empty flank mass means no flank";
    // The new name has to reach both the project tree and the editor's title, not just the
    // element.
    EXPECT_EQ(Node->Text, "Neue Doppelwand");
    EXPECT_EQ(std::string(Editor->Caption), "Neue Doppelwand");
    EXPECT_TRUE(Window->ProjectModified);
    EXPECT_GT(Element->CalculationRuns(), runs) << "the project was recalculated";
    ASSERT_FALSE(Shown.empty());
    EXPECT_EQ(Shown.back(), Node);
}

// What the example stores is what the editor keeps: an OK for a new name changes no other
// value. A stored evaluation the rating does not allow is unticked on load, and that shows
// as a pending change, so the OK that stores it is the user's.
TEST_F(HTWApplyTest, TheExampleIsKeptAndALoadThatUnticksTheEvaluationIsPending)
{
    // Turns a row of whatever storage type into text, so that two elements can be compared row by
    // row. Other storage kinds give an empty text on both sides and therefore count as equal.
    auto value = [](const TData_HTW &d, const TDataItem &row) {
        switch (ValueStorageOf(row.Type)) {
        case TValueStorage::Flag: return std::string(d.Flag(row.Index()) ? "1" : "0");
        case TValueStorage::Int: return std::to_string(d.Int(row.Index()));
        case TValueStorage::Text: return d.Text(row.Index());
        default: return std::string();
        }
    };
    for (int n = 0; n < Folder->Count(); ++n) {
        // The fixture has already opened the first element. For the others the old editor must be
        // fully deleted before the next one is opened and the three pointers are moved on.
        if (n > 0) {
            Editor->Close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            Node = Folder->Item(n);
            Element = dynamic_cast<TData_HTW *>(Node->Element());
            OpenEditorForNode(Window, Node);
            Editor = dynamic_cast<Tform_HTW *>(Element->OpenForm);
            ASSERT_NE(Editor, nullptr);
        }
        SCOPED_TRACE(Element->GetName());
        EXPECT_FALSE(Editor->HasChanges());
        // A full copy taken before the OK, since the OK writes into the element itself.
        const TData_HTW before = *Element;
        E("edit_Name")->Text = "umbenannt";
        TMessageBoxScript boxes;
        Editor->btnUebernehmen->Click();
        ASSERT_FALSE(Editor->HasChanges());
        for (const TDataItem &row : before.DataItems) {
            // NAME is the one row the test changes, and the end marker holds no value.
            if (!row.IsEnd() && row.Key != "NAME") {
                EXPECT_EQ(value(*Element, row), value(before, row)) << row.Key;
            }
        }
    }
    // Written straight into the element, past the editor, to imitate stored data: rating 1
    // together with a ticked evaluation is the combination that is not allowed. With rating 0 the
    // same tick survives the load and nothing is pending.
    Element->Int(Row("RESULT_RwC")) = 1;
    Element->Flag(Row("CHK_DIN")) = true;
    Editor->LoadFromData(*Element);
    EXPECT_TRUE(Editor->HasChanges());
    EXPECT_FALSE(Editor->chk_Evaluation->Checked);
    Element->Int(Row("RESULT_RwC")) = 0;
    Editor->LoadFromData(*Element);
    EXPECT_FALSE(Editor->HasChanges());
    EXPECT_TRUE(Editor->chk_Evaluation->Checked);
}

// Bad input: one box, the element keeps its values, the editor keeps the typed text.
TEST_F(HTWApplyTest, BadInputIsRefusedWithOneBoxAndKeptInTheEditor)
{
    const std::string before = Element->Text(Row("L2_D"));
    const struct {
        const char *edit, *text;
    } cases[] = {{"edit_Vu", "abc"}, {"edit_Vu", "1e400"}, {"edit_Su", "-5"}};
    // Each round puts three faults into the form: one storey field and two cells of the first wall
    // grid. All must be listed in the single box, where the thickness -0.2 appears for both houses
    // although only one grid was typed into.
    for (const auto &c : cases) {
        E(c.edit)->Text = c.text;
        Editor->grid_Wall1->Cells[1][2] = "-0.2";
        Editor->grid_Wall1->Cells[2][2] = "x";
        TMessageBoxScript boxes;
        Editor->btnUebernehmen->Click();
        ASSERT_EQ(boxes.Count(), 1) << c.text;
        EXPECT_EQ(boxes.Last().Caption, "Eingabefehler: " + Editor->WorkData.GetName());
        EXPECT_EQ(boxes.Last().Flags, MB_ICONERROR | MB_OK);
        // The fields by the captions the form shows, each wall by its house.
        for (const char *field :
             {"Kellergeschoss, ", "Haus 1, Kalksandstein, d [m]:  -0.2 ist zu klein: mindestens 0.0 m.",
              "Haus 1, Kalksandstein, ρ [kg/m³]:  „x“ ist keine Zahl.", "Haus 2, Kalksandstein, d [m]:  -0.2"})
            EXPECT_NE(boxes.Last().Text.find(field), std::string::npos) << boxes.Last().Text;
        // The message speaks of captions only; the internal row key must not leak into it.
        EXPECT_EQ(boxes.Last().Text.find("L2_D"), std::string::npos) << boxes.Last().Text;
        EXPECT_TRUE(Editor->HasChanges()) << c.text;
        EXPECT_EQ(std::string(E(c.edit)->Text), c.text);
        EXPECT_EQ(Element->Text(Row("L2_D")), before);
        // Makes this field valid again, so that the next round's storey error comes from its own
        // field. Without it the "1e400" left in edit_Vu would hide whether the -5 in edit_Su is
        // noticed.
        E(c.edit)->Text = "10";
    }
}

// A key the double wall's V refuses, a letter or an operator, is told at once at the field,
// and what is typed after it never joins into another number: "3*4,5" keeps 3, not 34.5.
TEST_F(HTWApplyTest, ARefusedKeyInAPlainNumberIsToldAtOnce)
{
    auto *v = dynamic_cast<TEdit *>(E("edit_Vu"));
    // A hidden or disabled field would not take the typed keys.
    v->Visible = true;
    v->Enabled = true;
    const std::string after =
        "Nach dem abgewiesenen „*“ wird auch „5“ nicht angenommen: sonst entstünde eine andere Zahl. "
        "Erst mit der Rücktaste korrigieren.";
    // In "3*4,5" the star is refused and everything after it as well, so only 3 remains. The
    // expected message is the one for the last key, 5, and it names the star as the cause.
    for (const auto &[typed, kept, said] :
         {std::tuple{"x", "", std::string("Hier steht nur eine Zahl: „x“ wird nicht angenommen.")},
          std::tuple{"*", "", std::string("Hier steht nur eine Zahl: „*“ wird nicht angenommen.")},
          std::tuple{"3*4,5", "3", after}}) {
        v->Text = "";
        // Clears the message of the previous round, which could otherwise pass for this one's.
        ForgetKeyRefusal();
        QTest::keyClicks(v, QString::fromLatin1(typed));
        EXPECT_EQ(LastKeyRefusal(), said) << typed;
        EXPECT_EQ(std::string(v->Text), kept) << typed;
        QTest::keyClick(v, Qt::Key_Home); // the next one is typed anew
    }
}

TEST_F(HTWApplyTest, AnEmptySpectrumTermUnderItsRatingIsRefused)
{
    Editor->chk_Rw1->Checked = true;
    // C is filled before the rating that uses it is chosen and emptied afterwards. That leaves a
    // chosen rating without its term, the state OK has to refuse.
    E("edit_C")->Text = "-1";
    Editor->rg_calcRwCCtr->ItemIndex = 1;
    E("edit_C")->Text = "";
    TMessageBoxScript boxes;
    Editor->btnUebernehmen->Click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text.rfind(GetLngText("MSGBOX_NoValid_C_HTW"), 0), 0u) << boxes.Last().Text;
    EXPECT_TRUE(Editor->HasChanges());
    // The refusal changes the form only: its rating drops to 0 while the element still stores 1.
    EXPECT_EQ(Editor->rg_calcRwCCtr->ItemIndex, 0) << "the rating fell back";
    EXPECT_EQ(Element->Int(Row("RESULT_RwC")), 1) << "the example rates R'w + C";
    EXPECT_EQ(Element->Text(Row("C")), "-2.0") << "the element keeps its value";
}

TEST_F(HTWApplyTest, AnUnlistedSituationIsRefusedOnOk)
{
    const int situation = Element->Int(Row("TYP_INSTAL"));
    // If the example already had situation 1, the comparison at the end could not tell a refusal
    // from an accepted OK.
    ASSERT_NE(situation, 1);
    E("edit_Vu")->Text = "10";
    // With this ground the situation set next is not on offer. As its change handler is not run,
    // the mismatch lasts until OK, which must check the pair itself.
    Editor->combo_Ground->ItemIndex = 1;
    Editor->combo_Situation->ItemIndex = 1; // set from code: no refresh yet
    TMessageBoxScript boxes;
    Editor->btnUebernehmen->Click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text, GetLngText("HTW_SelectionNotValid"));
    EXPECT_TRUE(Editor->HasChanges());
    EXPECT_EQ(Element->Int(Row("TYP_INSTAL")), situation);
}

TEST_F(HTWApplyTest, CancelNeverAsksAndDropsTheEdits)
{
    const std::string before = Element->Text(Row("V1"));
    E("edit_Vu")->Text = "123";
    TMessageBoxScript boxes;
    Editor->btnCancel->Click();
    // The form is deleted through the event queue, so the delete has to run before OpenForm can be
    // seen as null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(Element->OpenForm, nullptr);
    EXPECT_EQ(Element->Text(Row("V1")), before);
}

TEST_F(HTWApplyTest, CloseQuestionAnswers)
{
    const std::string before = Element->Text(Row("V1"));
    // Invalid on purpose: Cancel and No must not care about it, while Yes has to fail on it.
    E("edit_Vu")->Text = "abc";
    {
        // The script answers the boxes in the order given. Each one sits in its own block, so it
        // ends before the next is set up and its count starts at zero.
        TMessageBoxScript boxes{IDCANCEL};
        EXPECT_FALSE(CloseEditor());
        EXPECT_EQ(boxes.Count(), 1);
    }
    {
        // Yes tries to accept, which fails on "abc"; the second answer dismisses the error box.
        TMessageBoxScript boxes{IDYES, IDOK};
        EXPECT_FALSE(CloseEditor()) << "Yes with invalid data keeps the editor open";
        EXPECT_EQ(boxes.Count(), 2) << "the question, then the error box";
    }
    // No closes in spite of the invalid text and throws it away, so the element keeps its old V1.
    TMessageBoxScript boxes{IDNO};
    EXPECT_TRUE(CloseEditor());
    EXPECT_EQ(Element->Text(Row("V1")), before);
}

// Yes in the close question accepts as OK does: the results follow the new inputs.
TEST_F(HTWApplyTest, YesInTheCloseQuestionRecalculatesAsOkDoes)
{
    const int runs = Element->CalculationRuns();
    E("edit_Vu")->Text = "88";
    TMessageBoxScript boxes{IDYES};
    EXPECT_TRUE(CloseEditor());
    // Valid input brings up the question alone, with no error box behind it.
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(Element->Text(Row("V1")), "88");
    EXPECT_GT(Element->CalculationRuns(), runs);
    ASSERT_FALSE(Shown.empty());
    EXPECT_EQ(Shown.back(), Node);
}

TEST_F(HTWApplyTest, AFifthEditorIsRefused)
{
    std::vector<std::unique_ptr<TData_HTW>> more;
    std::vector<TForm *> forms;
    TMessageBoxScript boxes;
    // The fixture's own editor counts too, so this adds only as many as are needed to reach four.
    // The elements are held by pointer, which keeps their addresses fixed while the vector grows
    // under the open forms.
    while (OpenHTWFormCount < 4) {
        more.push_back(std::make_unique<TData_HTW>());
        forms.push_back(more.back()->MakeDialog(nullptr, nullptr));
        ASSERT_NE(forms.back(), nullptr);
    }
    TData_HTW fifth;
    EXPECT_EQ(fifth.MakeDialog(nullptr, nullptr), nullptr);
    // The count covers the whole test so far: the editors up to the fourth opened without a box,
    // and the fifth raised exactly one.
    ASSERT_EQ(boxes.Count(), 1);
    LimitOpenEditors = false;
    TForm *report = fifth.MakeDialog(nullptr, nullptr);
    EXPECT_NE(report, nullptr) << "the project report lifts the limit";
    // These forms are deleted by hand, and before the elements they were made from, which go only
    // at the end of the test.
    delete report;
    for (TForm *f : forms)
        delete f;
}

TEST_F(HTWApplyTest, EveryAcceptShowsAndStoresOneCalculationOfWhatWasTyped)
{
    TStringGrid *wall = Editor->grid_Wall1;
    // Finds the text for the label lb_Rw2_u among the results built from an element's numbers.
    // "(none)" makes a missing entry stand out in a failed comparison.
    auto rw2Lower = [](const TData_HTW &d) {
        for (const auto &[name, text] : HTWResultTexts(d.NumData, [](std::string_view k) { return GetLngText(k); }))
            if (name == "lb_Rw2_u")
                return text;
        return std::string("(none)");
    };
    // The typed cell, column 1 and row 2 of the first wall, is stored under L2_D, and three
    // different thicknesses are tried so that results left over from an earlier accept can show.
    // One reader takes the caption off the form and rw2Lower builds the same text from the
    // element, so display and data can be compared. The closing pairs tie stored keys to the edits
    // that show them.
    ExpectEveryAcceptShowsAndStoresOneCalculation<Tform_HTW, TData_HTW, &CalcHTW>(
        Window, Shown, Dir,
        {Editor,
         Node,
         TypingInto(wall, 1, 2),
         "L2_D",
         {"0.25", "0.16", "0.3"},
         [](const TData_HTW &d) { return d.NumData.Rw_EG; },
         [this] { return std::string(E("lb_Rw2_u")->Caption); },
         rw2Lower,
         {{"MTR1", "edit_mTr1"}, {"RW1", "edit_Rw1"}, {"MFM", "edit_mfm"}, {"K", "edit_K"}}});
}

} // namespace
