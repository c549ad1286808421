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
#include "platform/TRichEdit.h"
#include "platform/TScrollBar.h"
#include "platform/TStringGrid.h"
#include "platform/base/Assert.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxInputErrorLines = 10;

template <class C> bool SetTextWithout(TControl *control, const std::string &text)
{
    auto *c = dynamic_cast<C *>(control);
    if (!c)
        return false;
    auto detached = DetachHandler(c->OnChange);
    c->Text = text;
    return true;
}

void SetMemoLines(TMemo *memo, const std::vector<std::string> &lines)
{
    auto detached = DetachHandler(memo->OnChange);
    memo->Lines->BeginUpdate();
    memo->Lines->Clear();
    for (const std::string &line : lines)
        memo->Lines->Add(line);
    memo->Lines->EndUpdate();
}

} // namespace

void SetCheckBoxSilently(TCheckBox *box, bool checked)
{
    auto detached = DetachHandler(box->OnClick);
    box->Checked = checked;
}

void SetRadioCheckedSilently(TRadioButton *button, bool checked)
{
    auto detached = DetachHandler(button->OnClick);
    button->Checked = checked;
}

void SetRadioCheckedSilently(TCheckBox *box, bool checked) { SetCheckBoxSilently(box, checked); }

void SetComboIndexSilently(TComboBox *combo, int index)
{
    auto detached = DetachHandler(combo->OnChange);
    combo->ItemIndex = index;
}

void SetRadioGroupIndexSilently(TRadioGroup *group, int index)
{
    auto detached = DetachHandler(group->OnClick);
    group->ItemIndex = index;
}

void SetTextSilently(TControl *control, const std::string &text)
{
    if (SetTextWithout<TEdit>(control, text) || SetTextWithout<TMemo>(control, text) ||
        SetTextWithout<TComboBox>(control, text) || SetTextWithout<TRichEdit>(control, text))
        return;
    control->Text = text;
}

void SetScrollPosSilently(TScrollBar *bar, int position)
{
    auto detached = DetachHandler(bar->OnChange);
    bar->Position = std::clamp(position, static_cast<int>(bar->Min), std::max<int>(bar->Min, bar->Max));
}

void SetControlState(TControl *control, int mode, bool value)
{
    SONITUS_ASSERT(mode == 0 || mode == 1);
    if (mode == 0)
        control->Visible = value;
    else
        control->Enabled = value;
}

void ClearGridSelection(TStringGrid *grid) { grid->Selection = TGridRect{-1, -1, -1, -1}; }

// Our grid always draws in the classic style and a label's colour is always its
// own, so panels and static texts are all there is to normalise.
void ApplyClassicFormStyle(TForm *form)
{
    for (int i = 0; i < form->ComponentCount; ++i) {
        TComponent *c = form->Components(i);
        if (auto *panel = dynamic_cast<TPanel *>(c)) {
            panel->ParentBackground = false;
            panel->ParentColor = false;
        } else if (auto *text = dynamic_cast<TStaticText *>(c)) {
            text->Transparent = false;
        }
    }
}

bool LimitMemoText(TMemo *memo, int maxLength, int maxLines)
{
    std::vector<std::string> lines = memo->Lines->Lines();
    const bool tooLong = LimitMemoLines(lines, maxLength, maxLines);
    if (lines != memo->Lines->Lines())
        SetMemoLines(memo, lines);
    return tooLong;
}

bool SetMemoText(const std::string &text, TMemo *memo, int maxLength, int maxLines)
{
    std::vector<std::string> lines = SplitMemoText(text);
    const bool tooLong = LimitMemoLines(lines, maxLength, maxLines);
    SetMemoLines(memo, lines);
    return tooLong;
}

std::string InputErrorText(const std::vector<std::string> &messages)
{
    std::string text = GetLngText("ErrorInputDialog") + "\r\n\n";
    const std::size_t n = std::min(messages.size(), kMaxInputErrorLines);
    for (std::size_t i = 0; i < n; ++i)
        text += messages[i] + "\n";
    return text + "\r\n\n";
}

void ShowInputErrors(TForm *form, const std::string &name, const std::vector<std::string> &messages)
{
    if (form) {
        form->Show();
        form->BringToFront();
    }
    AppMessageBox(InputErrorText(messages), "Form: " + name, MB_ICONERROR | MB_OK);
}
