// The print buttons of the double-wall and lift-shaft-wall editors: refused with
// pending changes, the data-input question after result errors, then one report of
// the editor's kind with the main window disabled while it runs.
#include "EditorFormTest.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcFX/AW/AW_Form.h"
#include "SrcFX/HTW/II_HTW_Form.h"
#include "SrcFX/LW/LW_Form.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "platform/MessageBox.h"

namespace {

struct TRun {
    int Kind;
    bool MainEnabled;
};

template <class TEditor, int &Count> class PrintButton : public EditorFormTest<TEditor, Count> {
protected:
    void SetUp() override
    {
        EditorFormTest<TEditor, Count>::SetUp();
        SavedHook = ReportEngineHooks.CreatePDFReport;
        // The recorder captures this fixture, so it must be taken out of the global hook before
        // the fixture dies.
        ReportEngineHooks.CreatePDFReport = [this] { Runs.push_back({ReportKind, MainWindow.Enabled()}); };
        MainForm = &MainWindow;
    }
    void TearDown() override
    {
        // MainForm points at a member of the fixture and would dangle in the next test if it
        // stayed set.
        MainForm = nullptr;
        ReportEngineHooks.CreatePDFReport = SavedHook;
        ResultErrorsHTW = ResultErrorsLW = 0;
        EditorFormTest<TEditor, Count>::TearDown();
    }
    // Clicks print with the editor pending or not and the kind's error flag set or not.
    void Press(bool pending, bool errors, std::uint8_t &errorFlag)
    {
        // Make replaces the form of the case before, so no button state carries over. The flag is
        // set after it, just before the click.
        TEditor &form = this->Make();
        form.ShowPendingState(pending);
        errorFlag = errors;
        form.btn_Print->OnClick(form.btn_Print);
    }
    void Check(int kind, std::uint8_t &errorFlag)
    {
        // With both pending and errors set, only the refusal appears. With errors alone, IDYES
        // gives one box and one run, IDNO one box and no run.
        const struct {
            bool pending, errors;
            int answer;
            const char *box;
            bool runs;
        } cases[] = {
            {true, false, IDOK, "NoValidFormData", false},
            {true, true, IDOK, "NoValidFormData", false},
            {false, true, IDNO, "DataInputWarning", false},
            {false, true, IDYES, "DataInputWarning", true},
            {false, false, IDOK, nullptr, true},
        };
        for (const auto &c : cases) {
            Runs.clear();
            TMessageBoxScript boxes{c.answer};
            Press(c.pending, c.errors, errorFlag);
            // This and the check of Runs below must be ASSERTs, since Last() and Runs[0] need an
            // entry.
            ASSERT_EQ(boxes.Count(), c.box ? 1 : 0) << c.pending << c.errors;
            if (c.box) {
                EXPECT_EQ(boxes.Last().Text, c.pending ? GetLngText(c.box) : GetLngTextLines(c.box));
            }
            ASSERT_EQ(Runs.size(), c.runs ? 1u : 0u) << c.pending << c.errors << c.answer;
            if (c.runs) {
                EXPECT_EQ(Runs[0].Kind, kind);
                EXPECT_FALSE(Runs[0].MainEnabled);
            }
            // Holds after refused clicks too, not just after a run.
            EXPECT_TRUE(MainWindow.Enabled());
        }
    }
    TForm MainWindow{nullptr};
    std::function<void()> SavedHook;
    std::vector<TRun> Runs;
};

using HTWPrintButton = PrintButton<Tform_HTW, OpenHTWFormCount>;
using LWPrintButton = PrintButton<Tform_LW, OpenLWFormCount>;

TEST_F(HTWPrintButton, RefusedWhilePendingAskedAfterErrorsElseTheDoubleWallReport) { Check(3, ResultErrorsHTW); }
TEST_F(LWPrintButton, RefusedWhilePendingAskedAfterErrorsElseTheLiftShaftWallReport) { Check(9, ResultErrorsLW); }

// One rule in the four editors: while changes are pending OK is shown and the print
// button gives its place to a greyed stand-in that says why nothing is printed; F1 is "?".
template <class TEditor, int &Count> class PendingButtons : public EditorFormTest<TEditor, Count> {
protected:
    void Check()
    {
        TEditor &form = this->Make();
        for (bool pending : {true, false, true}) {
            form.ShowPendingState(pending);
            EXPECT_EQ(form.btnUebernehmen->Visible.Get(), pending);
            EXPECT_EQ(form.btn_Print->Visible.Get(), !pending);
            EXPECT_EQ(form.btn_NoPrint->Visible.Get(), pending);
        }
        EXPECT_EQ(form.btn_NoPrint->Left.Get(), form.btn_Print->Left.Get());
        EXPECT_EQ(form.btn_NoPrint->Top.Get(), form.btn_Print->Top.Get());
        EXPECT_EQ(form.btn_NoPrint->Caption.Get(), form.btn_Print->Caption.Get());
        EXPECT_EQ(form.btn_NoPrint->Font->Color.Get(), clGrayText) << "it looks inactive";
        TMessageBoxScript boxes;
        form.btn_NoPrint->OnClick(form.btn_NoPrint);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().Text, GetLngText("NoValidFormData"));
        EXPECT_EQ(form.HelpButton, form.btn_Help) << "F1 presses the editor's own help button";
    }
};

using RaumPendingButtons = PendingButtons<Tform_Raum, OpenEditorCountRS>;
using AWPendingButtons = PendingButtons<Tform_AW, OpenAWEditorCount>;
using HTWPendingButtons = PendingButtons<Tform_HTW, OpenHTWFormCount>;
using LWPendingButtons = PendingButtons<Tform_LW, OpenLWFormCount>;

// The counter paired with each editor type must be that editor's own, because the base compares it
// with its saved value once the form is gone.
TEST_F(RaumPendingButtons, OkAndTheGreyedStandInWhilePending) { Check(); }
TEST_F(AWPendingButtons, OkAndTheGreyedStandInWhilePending) { Check(); }
TEST_F(HTWPendingButtons, OkAndTheGreyedStandInWhilePending) { Check(); }
TEST_F(LWPendingButtons, OkAndTheGreyedStandInWhilePending) { Check(); }

} // namespace
