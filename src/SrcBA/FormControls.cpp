#include "SrcBA/FormControls.h"

#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"
#include "platform/MessageBox.h"
#include "platform/TForm.h"
#include "platform/TMemo.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxInputErrorLines = 10;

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
