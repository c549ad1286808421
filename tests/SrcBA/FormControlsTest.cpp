// The silent setters, the memo limits, the input-error box and the form style.
#include "SrcBA/FormControls.h"
#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"
#include "platform/MessageBox.h"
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

class SettersForm : public TForm {
public:
    SettersForm() : TForm(nullptr)
    {
        auto count = [this](TObject *) { ++Events; };
        edit = Create<TEdit>("edit", this, 0, 0, 80, 20);
        memo = Create<TMemo>("memo", this, 0, 20, 200, 80);
        combo = Create<TComboBox>("combo", this, 0, 100, 80, 20);
        chk = Create<TCheckBox>("chk", this, 0, 120, 80, 20);
        rb = Create<TRadioButton>("rb", this, 0, 140, 80, 20);
        rg = Create<TRadioGroup>("rg", this, 0, 160, 80, 80);
        bar = Create<TScrollBar>("bar", this, 0, 240, 80, 20);
        for (const char *s : {"a", "b"}) {
            combo->Items->Add(s);
            rg->Items->Add(s);
        }
        bar->SetParams(5, 0, 10);
        edit->OnChange = memo->OnChange = combo->OnChange = bar->OnChange = count;
        chk->OnClick = rb->OnClick = rg->OnClick = count;
    }
    TEdit *edit;
    TMemo *memo;
    TComboBox *combo;
    TCheckBox *chk;
    TRadioButton *rb;
    TRadioGroup *rg;
    TScrollBar *bar;
    int Events = 0;
};

} // namespace

TEST(FormControls, SilentSettersChangeTheValueAndFireNothing)
{
    SettersForm f;
    SetTextSilently(f.edit, "1.5");
    SetTextSilently(f.memo, "a\r\nb");
    SetTextSilently(f.combo, "typed");
    SetCheckBoxSilently(f.chk, true);
    SetRadioCheckedSilently(f.rb, true);
    SetRadioGroupIndexSilently(f.rg, 1);
    SetComboIndexSilently(f.combo, 1);
    SetScrollPosSilently(f.bar, 7);
    EXPECT_EQ(f.Events, 0);
    EXPECT_EQ(f.edit->Text, "1.5");
    EXPECT_EQ(f.memo->Lines->Count, 2);
    EXPECT_TRUE(f.chk->Checked);
    EXPECT_TRUE(f.rb->Checked);
    EXPECT_EQ(f.rg->ItemIndex, 1);
    EXPECT_EQ(f.combo->ItemIndex, 1);
    EXPECT_EQ(f.bar->Position, 7);

    // The handlers are back afterwards: a change from code fires again.
    f.edit->Text = "2";
    f.chk->Checked = false;
    EXPECT_EQ(f.Events, 2);
}

TEST(FormControls, ScrollPositionIsClampedToTheRange)
{
    SettersForm f;
    SetScrollPosSilently(f.bar, 99);
    EXPECT_EQ(f.bar->Position, 10);
    SetScrollPosSilently(f.bar, -3);
    EXPECT_EQ(f.bar->Position, 0);
    EXPECT_EQ(f.Events, 0);
}

TEST(FormControls, ControlStateSetsVisibilityOrEnabling)
{
    SettersForm f;
    SetControlState(f.edit, 0, false);
    SetControlState(f.combo, 1, false);
    EXPECT_FALSE(f.edit->Visible);
    EXPECT_TRUE(f.edit->Enabled);
    EXPECT_FALSE(f.combo->Enabled);
    EXPECT_TRUE(f.combo->Visible);
}

TEST(FormControlsDeathTest, ControlStateWithAnotherModeEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SettersForm f;
    EXPECT_DEATH(SetControlState(f.edit, 2, true), "Assertion failed: mode == 0 \\|\\| mode == 1, file SrcBA/FormControls");
}

TEST(FormControls, ClearGridSelectionKeepsTheCurrentCell)
{
    TStringGrid grid(nullptr);
    grid.ColCount = 4;
    grid.RowCount = 4;
    grid.Col = 2;
    grid.Row = 3;
    ClearGridSelection(&grid);
    EXPECT_EQ(grid.Selection.Get(), (TGridRect{-1, -1, -1, -1}));
    EXPECT_FALSE(grid.HasSelection());
    EXPECT_EQ(grid.Col, 2);
    EXPECT_EQ(grid.Row, 3);
}

TEST(FormControls, ClassicStyleMakesPanelsOwnColouredAndStaticTextsOpaque)
{
    TForm form(nullptr);
    auto *panel = form.Create<TPanel>("panel", &form, 0, 0, 50, 50);
    auto *text = form.Create<TStaticText>("text", panel, 0, 0, 40, 20);
    auto *label = form.Create<TLabel>("label", &form, 0, 60, 40, 20);
    panel->ParentColor = true;
    panel->ParentBackground = true;
    text->Transparent = true;
    ApplyClassicFormStyle(&form);
    EXPECT_FALSE(panel->ParentColor);
    EXPECT_FALSE(panel->ParentBackground);
    EXPECT_FALSE(text->Transparent);
    EXPECT_TRUE(label->Transparent); // plain labels keep their transparency
}

TEST(FormControls, SetMemoTextAppliesTheLimits)
{
    struct Case {
        const char *text;
        int maxLength, maxLines;
        std::vector<std::string> lines;
        bool tooLong;
    };
    const Case cases[] = {
        {"", 90, 400, {}, false},
        {"one\r\ntwo", 90, 400, {"one", "two"}, false},
        {"abc def", 7, 10, {"abc def"}, false},          // exactly the maximum
        {"abc defg", 7, 10, {"abc", "defg"}, true},      // wrapped at the blank
        {"abcdefghij", 4, 10, {"abcd", "efgh", "ij"}, true}, // no blank: cut
        {"a\r\nb\r\nc", 90, 2, {"a", "b"}, false},       // only dropped lines: false
        {"abcdefghij", 4, 2, {"abcd", "efgh"}, true},    // pieces count as lines
    };
    for (const Case &c : cases) {
        TMemo memo(nullptr);
        int events = 0;
        memo.OnChange = [&](TObject *) { ++events; };
        EXPECT_EQ(SetMemoText(c.text, &memo, c.maxLength, c.maxLines), c.tooLong) << c.text;
        EXPECT_EQ(memo.Lines->Lines(), c.lines) << c.text;
        EXPECT_EQ(events, 0) << c.text;
    }
}

TEST(FormControls, LimitMemoTextRewritesOnlyWhenSomethingChanged)
{
    TMemo memo(nullptr);
    memo.Lines->Add("short");
    memo.Lines->Add("a line that is too long");
    int events = 0;
    memo.OnChange = [&](TObject *) { ++events; };
    EXPECT_TRUE(LimitMemoText(&memo, 10, 400));
    EXPECT_EQ(memo.Lines->Lines(), (std::vector<std::string>{"short", "a line", "that is", "too long"}));
    EXPECT_FALSE(LimitMemoText(&memo, 10, 400));
    EXPECT_EQ(memo.Lines->Count, 4);
    EXPECT_EQ(events, 0);
}

TEST(FormControls, InputErrorBoxShowsTheFirstTenMessages)
{
    std::vector<std::string> messages;
    for (int i = 1; i <= 12; ++i)
        messages.push_back("*  Field " + std::to_string(i) + "  :  bad");
    TForm form(nullptr);
    TMessageBoxScript boxes;
    ShowInputErrors(&form, "Room situation", messages);

    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Caption, "Form: Room situation");
    EXPECT_EQ(boxes.Last().Flags, MB_ICONERROR | MB_OK);
    std::string expected = GetLngText("ErrorInputDialog") + "\r\n\n";
    for (int i = 0; i < 10; ++i)
        expected += messages[static_cast<size_t>(i)] + "\n";
    EXPECT_EQ(boxes.Last().Text, expected + "\r\n\n");
    EXPECT_TRUE(form.Visible);

    ShowInputErrors(nullptr, "x", {});
    EXPECT_EQ(boxes.Last().Text, GetLngText("ErrorInputDialog") + "\r\n\n\r\n\n");
}
