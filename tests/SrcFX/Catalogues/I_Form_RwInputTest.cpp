/*
 * Drives the dialog that proposes a reduced Rw with its C and Ctr and hands them back to three
 * edits of the calling form. The fixture supplies a host form with those edits; each test builds a
 * dialog on them, works its controls and then looks at the dialog, the edits or the host's
 * counters. Values travel back only when OK accepts them, so several tests check that the host is
 * untouched until then. Message boxes, the modal loop and the help viewer are run by test scripts,
 * so nothing waits for a user.
 */
#include "SrcFX/Catalogues/I_Form_RwInput.h"

#include "CatalogueHostForm.h"
#include "HelpViewerScript.h"
#include "SrcBA/LanguageTable.h"
#include "ClickTargets.h"
#include "platform/MessageBox.h"
#include "platform/base/Paths.h"
#include "TestFolders.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct RwInputFixture : ::testing::Test {
    TCatalogueHostForm host{CatalogueHostKind::Raum, 3};
    TEdit *rw = host.Edit("edit_R_F2R1"), *c = host.Edit("edit_C_F2R1"), *ctr = host.Edit("edit_CTR_F2R1");
};

TEST_F(RwInputFixture, ProposesTheDeductionAndShowsTheJunctionRemarksOnRequest)
{
    Tform_RwInput tall(&host, rw, c, ctr, 52.34L, 2, 1);
    // The 52.34 passed in is shown with one decimal, and the 10 dB deduction leads to the
    // proposal: 52.3 - 10 = 42.3.
    EXPECT_EQ(std::string(tall.lb_Rw->Caption), "Rw = 52.3 [dB]");
    EXPECT_EQ(std::string(tall.lb_R_corr->Caption), "-10 [dB]");
    EXPECT_EQ(std::string(tall.edit_RwNew->Text), "42.3");
    EXPECT_EQ(std::string(tall.edit_CNew->Text), "-1.6");
    EXPECT_EQ(std::string(tall.edit_CtrNew->Text), "-4.6");
    EXPECT_EQ(int(tall.Height), 460);
    EXPECT_TRUE(tall.memo_KorrDKij->Visible);
    EXPECT_TRUE(tall.lb_Inp4->Visible);
    EXPECT_GE(tall.Bevel21->Top + tall.Bevel21->Height, tall.memo_KorrDKij->Top + tall.memo_KorrDKij->Height)
        << "the frame takes in the junction band";
    EXPECT_EQ(std::string(tall.lb_Inp4->Caption), GetLngText("UserInp4a"));
    EXPECT_EQ(std::string(tall.Caption), GetLngText("User Input"));

    // These arguments give the layout without junction remarks, 360 high instead of 460. The label
    // and the memo still receive their texts while hidden.
    Tform_RwInput brick(&host, rw, c, ctr, 48.0L, 1, 0);
    EXPECT_EQ(int(brick.Height), 360);
    EXPECT_FALSE(brick.memo_KorrDKij->Visible);
    EXPECT_FALSE(brick.lb_Inp4->Visible);
    EXPECT_EQ(std::string(brick.lb_Inp4->Caption), GetLngText("UserInp4b"));
    EXPECT_EQ(std::string(brick.memo_KorrDKij->Text), GetLngTextLines("MEMO_DeltaKij_2"));
    EXPECT_TRUE(host.Changes.empty()) << "nothing reaches the caller before OK";
}

TEST_F(RwInputFixture, AFixedFrameWithoutTitleBarButtonsCentredOnTheScreen)
{
    Tform_RwInput dlg(&host, rw, c, ctr, 52.34L, 2, 1);
    EXPECT_EQ(dlg.BorderStyle.Get(), bsSingle);
    EXPECT_FALSE(dlg.CloseBox.Get());
    EXPECT_EQ(dlg.Position.Get(), poScreenCenter);
    const Qt::WindowFlags flags = dlg.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    dlg.Visible = true;
    // Minimum and maximum both equal the current size, which is what stops the shown window from
    // being resized.
    EXPECT_EQ(dlg.minimumSize(), dlg.size());
    EXPECT_EQ(dlg.maximumSize(), dlg.size());
    EXPECT_EQ(int(dlg.Height), 460);
}

TEST_F(RwInputFixture, OkHandsTheValuesBackThroughTheCallersHandlers)
{
    Tform_RwInput dlg(&host, rw, c, ctr, 52.34L, 2, 0);
    // An empty Ctr is a legal entry: OK accepts it and empties the caller's edit too.
    dlg.edit_CtrNew->Text = "";
    // The hook presses OK from inside ShowModal, where a user would otherwise have to. It is
    // static and so shared by all forms; clearing it right after the call keeps a later modal form
    // from being cast to this dialog type and clicked.
    TForm::ModalHook = [](TForm &f) { static_cast<Tform_RwInput &>(f).btn_Accept->Click(); };
    const TModalResult result = dlg.ShowModal();
    TForm::ModalHook = nullptr;
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(std::string(rw->Text), "42.3");
    EXPECT_EQ(std::string(c->Text), "-1.6");
    EXPECT_EQ(std::string(ctr->Text), "");
    // Three values go back, yet the host is refreshed and marked modified once, not once per
    // field.
    EXPECT_EQ(host.Changes["edit_R_F2R1"], 1);
    EXPECT_EQ(host.Refreshed, 1);
    EXPECT_EQ(host.Modified, 1);
}

TEST_F(RwInputFixture, RefusedValuesKeepTheDialogOpenWithTheEntries)
{
    TMessageBoxScript boxes;
    // The caller's edit starts empty, so a value written in spite of the refusal would show below.
    rw->Text = "";
    Tform_RwInput dlg(&host, rw, c, ctr, 52.34L, 2, 0);
    dlg.edit_RwNew->Text = "1000";
    dlg.edit_CNew->Text = "-1000";
    dlg.btn_Accept->Click();
    // One OK reports both bad fields, Rw before C: the first refusal does not end the checking.
    // Ctr still holds its proposal and raises no box.
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Shown()[0].Text.find(": Rw\r\n") != std::string::npos, true);
    EXPECT_EQ(boxes.Shown()[1].Text.find(": C\r\n") != std::string::npos, true);
    EXPECT_EQ(boxes.Last().Caption, GetLngText("Input"));
    EXPECT_EQ(dlg.ModalResult, mrNone);
    EXPECT_EQ(std::string(dlg.edit_RwNew->Text), "1000");
    EXPECT_EQ(std::string(rw->Text), "");
    EXPECT_EQ(host.Modified, 0);
}

TEST_F(RwInputFixture, HelpWithoutAManualSaysSoAndKeepsTheDialog)
{
    // A program folder without a manual (the build's has one, and a viewer may be installed).
    const std::string saved = ProgramFolder(), empty = MakeTestFolder("nohelp");
    // The program folder is process-wide, hence the saved value that is put back for the tests
    // that follow.
    SetProgramFolder(empty);
    TMessageBoxScript boxes;
    Tform_RwInput dlg(&host, rw, c, ctr, 52.34L, 2, 0);
    dlg.edit_RwNew->Text = "45";
    dlg.btn_Help->Click();
    ASSERT_EQ(boxes.Count(), 1);
    // Finding the message at position 0 means the box text starts with it; more text may follow.
    EXPECT_EQ(boxes.Last().Text.rfind(GetLngText("MSGBOX_NoHelpFile"), 0), 0u);
    EXPECT_EQ(dlg.ModalResult, mrNone);
    EXPECT_EQ(std::string(dlg.edit_RwNew->Text), "45");
    EXPECT_TRUE(host.Changes.empty());
    SetProgramFolder(saved);
    RemoveTestFolder(empty);
}

TEST_F(RwInputFixture, HelpOpensTheDialogsTopicAndKeepsTheDialog)
{
    TMessageBoxScript boxes;
    // Catches the request to open the topic, so the path can be compared without starting a
    // viewer.
    THelpViewerScript shell;
    Tform_RwInput dlg(&host, rw, c, ctr, 52.34L, 2, 0);
    dlg.edit_RwNew->Text = "45";
    dlg.btn_Help->Click();
    EXPECT_EQ(shell.Opened(), "Help/Topics/I_FormRwInput.pdf");
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(dlg.ModalResult, mrNone);
    EXPECT_EQ(std::string(dlg.edit_RwNew->Text), "45");
}

TEST_F(RwInputFixture, KeyFiltersOfTheThreeEdits)
{
    Tform_RwInput dlg(&host, rw, c, ctr, 52.34L, 2, 0);
    // The handler gets the key by reference and may rewrite it: a comma becomes a point, and 0
    // swallows the key. A minus is taken in C but not in Rw; in Rw, backspace (8) passes and Enter
    // (13) is swallowed.
    struct Case {
        TEdit *edit;
        TKeyChar in, out;
    };
    const Case cases[] = {
        {dlg.edit_RwNew, u',', u'.'}, {dlg.edit_RwNew, u'-', 0},     {dlg.edit_RwNew, u'7', u'7'},
        {dlg.edit_CNew, u'-', u'-'},  {dlg.edit_CtrNew, u',', u'.'}, {dlg.edit_CNew, u'a', 0},
        {dlg.edit_RwNew, 8, 8},       {dlg.edit_RwNew, 13, 0},       {dlg.edit_CNew, u'\u00e9', 0},
    };
    for (const auto &k : cases) {
        TKeyChar key = k.in;
        k.edit->OnKeyPress(k.edit, key);
        EXPECT_EQ(key, k.out) << std::string(k.edit->Name) << " " << int(k.in);
    }
}

// A click into C or Ctr puts the cursor there: the keys typed next go into the field
// clicked, not into the one that had the focus; no field lies under another control.
TEST_F(RwInputFixture, AClickPutsTheFocusIntoTheFieldItLandsOn)
{
    for (int junction : {0, 1}) {
        Tform_RwInput dlg(&host, rw, c, ctr, 52.34L, 2, junction);
        dlg.Visible = true;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        EXPECT_EQ(ControlsAClickMisses(dlg), std::vector<std::string>{}) << junction;
        // Focus starts in Rw, so a click that failed to move it would send the keys there and
        // spoil the 42.3 checked at the end.
        dlg.edit_RwNew->SetFocus();
        for (TEdit *field : {dlg.edit_CNew, dlg.edit_CtrNew}) {
            // The click goes to the window at the field's centre, not to the field itself, so Qt's
            // hit testing decides which control gets it. The keys likewise go to whichever widget
            // has the focus.
            QTest::mouseClick(dlg.windowHandle(), Qt::LeftButton, {}, field->mapTo(&dlg, field->rect().center()));
            // With the proposal selected, -9 replaces it instead of being inserted into it.
            field->SelectAll();
            QTest::keyClicks(QApplication::focusWidget(), "-9");
            EXPECT_EQ(std::string(field->Text), "-9") << field->Name.Get();
        }
        EXPECT_EQ(std::string(dlg.edit_RwNew->Text), "42.3");
    }
}

} // namespace
