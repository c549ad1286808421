// Silent setters change the value and fire nothing; the handler is back afterwards.
#include "platform/FormHelpers.h"
#include "platform/TCheckBox.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TLabel.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "platform/TRadioButton.h"
#include "platform/TRadioGroup.h"
#include "platform/TScrollBar.h"
#include "platform/TStringGrid.h"

#include <gtest/gtest.h>

namespace {
// Checks the form helpers against real controls on an unshown form. The first test attaches one
// shared counter to seven controls, sets each through its silent helper and expects no event, then
// writes three of them directly to prove that the handlers are back. The others cover switching a
// control's state, clearing a grid selection and the classic style pass over a form's children.
TEST(FormHelpers, SilentSettersFireNothingAndLeaveTheHandlersAttached)
{
    TForm form(nullptr);
    auto *edit = form.Create<TEdit>("ed", &form, 0, 0, 50, 21);
    auto *memo = form.Create<TMemo>("memo", &form, 0, 30, 50, 40);
    auto *check = form.Create<TCheckBox>("chk", &form, 0, 80, 50, 17);
    auto *radio = form.Create<TRadioButton>("rb", &form, 0, 100, 50, 17);
    auto *group = form.Create<TRadioGroup>("rg", &form, 60, 0, 80, 80);
    auto *combo = form.Create<TComboBox>("cb", &form, 60, 90, 80, 21);
    auto *bar = form.Create<TScrollBar>("sb", &form, 60, 120, 80, 17);
    group->Items->Add("a");
    group->Items->Add("b");
    combo->Items->Add("x");
    combo->Items->Add("y");
    // Set before the handlers are attached. The range 0 to 10 is what later turns 25 into 10 and
    // -3 into 0.
    bar->SetParams(0, 0, 10);
    int events = 0;
    auto count = [&](TObject *) { ++events; };
    // The chained assignment gives each control the same handler, and all of them add to the one
    // counter.
    edit->OnChange = memo->OnChange = combo->OnChange = bar->OnChange = count;
    check->OnClick = radio->OnClick = group->OnClick = count;

    SetTextSilently(edit, "1.5");
    SetTextSilently(memo, "line 1\r\nline 2");
    SetCheckBoxSilently(check, true);
    SetRadioCheckedSilently(radio, true);
    SetRadioGroupIndexSilently(group, 1);
    SetComboIndexSilently(combo, 1);
    SetScrollPosSilently(bar, 25);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(edit->Text, "1.5");
    // The \r\n between the two parts counts as one line break.
    EXPECT_EQ(memo->Lines->Count, 2);
    EXPECT_TRUE(check->Checked);
    EXPECT_TRUE(radio->Checked);
    EXPECT_EQ(group->ItemIndex, 1);
    EXPECT_EQ(combo->ItemIndex, 1);
    EXPECT_EQ(bar->Position, 10); // clamped to the range
    SetScrollPosSilently(bar, -3);
    EXPECT_EQ(bar->Position, 0);

    edit->Text = "2";
    check->Checked = false;
    bar->Position = 4;
    // One event for each of the three direct writes, and none left over from the silent setters.
    EXPECT_EQ(events, 3);
}

TEST(FormHelpers, ControlStateAndGridSelection)
{
    TForm form(nullptr);
    auto *label = form.Create<TLabel>("lb", &form, 0, 0, 50, 13);
    // Mode 0 switches Visible and mode 1 switches Enabled, each to the value given last.
    SetControlState(label, 0, false);
    EXPECT_FALSE(label->Visible);
    SetControlState(label, 1, false);
    EXPECT_FALSE(label->Enabled);
    auto *grid = form.Create<TStringGrid>("grid", &form, 0, 20, 200, 100);
    grid->Row = 2;
    ClearGridSelection(grid);
    EXPECT_EQ(grid->Selection, (TGridRect{-1, -1, -1, -1}));
    // Clearing sets the selection to -1 throughout but must leave the current row at 2, for code
    // that still reads Row.
    EXPECT_EQ(grid->Row, 2);
}

TEST(FormHelpersDeathTest, AnUnknownControlStateModeEndsTheProgram)
{
    // The threadsafe style runs the test again in a fresh child process instead of only forking,
    // which suits a program where Qt may have started threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TForm form(nullptr);
    auto *label = form.Create<TLabel>("lb", &form, 0, 0, 50, 13);
    // The text is a regular expression matched against the error output, so the bars of the || are
    // escaped.
    EXPECT_DEATH(SetControlState(label, 2, true), "mode == 0 \\|\\| mode == 1");
}

TEST(FormHelpers, ClassicStyleMakesStaticTextsOpaqueAndPanelsKeepTheirColour)
{
    TForm form(nullptr);
    auto *text = form.Create<TStaticText>("st", &form, 0, 0, 50, 13);
    auto *panel = form.Create<TPanel>("panel", &form, 0, 20, 50, 50);
    text->Transparent = true;
    panel->ParentColor = true;
    // A colour of its own, so the last check can tell that switching ParentColor off did not reset
    // it.
    panel->Color = clRed;
    // Handed only the form, it reaches the controls placed on it and treats static texts and
    // panels differently.
    ApplyClassicFormStyle(&form);
    EXPECT_FALSE(text->Transparent);
    EXPECT_FALSE(panel->ParentColor);
    EXPECT_FALSE(panel->ParentBackground);
    EXPECT_EQ(panel->Color, clRed);
}
} // namespace
